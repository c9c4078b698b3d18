#include "pageastroclock.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "citytable.h"
#include "editfilter.h"
#include "qvids.h"
#include "raduzududoc.h"

namespace {

const char kCoordinateChars[] = "+-.0123456789";

// Tenths of a degree as stored: rounded, and held within the field's range
// so that a value still refused by the checks cannot wrap around.
int16_t ToTenths(float degrees)
{
    const double tenths = std::floor(static_cast<double>(degrees) * 10.0 + 0.5);
    const double low = std::numeric_limits<int16_t>::min();
    const double high = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(std::min(std::max(tenths, low), high));
}

} // namespace

CPageAstroClock::CPageAstroClock(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Astro Clock"), parent)
{
    auto* grid = new QGridLayout;
    m_city = WithId(new QComboBox(this), IDC_CITY);
    m_latitude = WithId(new CEditFilter(this), IDC_LATITUDE);
    m_longitude = WithId(new CEditFilter(this), IDC_LONGITUDE);
    grid->addWidget(new QLabel(tr("City"), this), 0, 0);
    grid->addWidget(m_city, 0, 1);
    grid->addWidget(new QLabel(tr("Latitude"), this), 1, 0);
    grid->addWidget(m_latitude, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Longitude"), this), 2, 0);
    grid->addWidget(m_longitude, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);

    connect(m_city, QOverload<int>::of(&QComboBox::activated), this, &CPageAstroClock::OnCityChosen);
    connect(m_latitude, &QLineEdit::textEdited, this, &CPageAstroClock::OnCoordinatesChanged);
    connect(m_longitude, &QLineEdit::textEdited, this, &CPageAstroClock::OnCoordinatesChanged);
}

QString CPageAstroClock::GetInfoText() const
{
    return tr("Configure latitude and longitude of site to automatically determine sunrise and sunset times. ");
}

void CPageAstroClock::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LimitText(IDC_LATITUDE, qv::kAstroLatitude.maxChars);
    LimitText(IDC_LONGITUDE, qv::kAstroLongitude.maxChars);
    {
        const QSignalBlocker block(m_city);
        m_city->addItem(QString());
        const QVCity* table = CityTable();
        for (int row = 1; row < CityRowCount(); ++row)
            m_city->addItem(QString::fromLatin1(table[row].name));
        m_city->setMaxVisibleItems(kVisibleCities);
    }
    LoadPage();
    m_latitude->SetAllowedChars(QString::fromLatin1(kCoordinateChars));
    m_longitude->SetAllowedChars(QString::fromLatin1(kCoordinateChars));
}

void CPageAstroClock::LoadPage()
{
    CFormPageView::LoadPage();
    const qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    SetReal(IDC_LATITUDE, prefs.ASTRO_LAT / 10.0, "%.1f");
    SetReal(IDC_LONGITUDE, prefs.ASTRO_LONG / 10.0, "%.1f");
    SelectNearestCity();
}

void CPageAstroClock::SelectNearestCity()
{
    const qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    const QSignalBlocker block(m_city);
    m_city->setCurrentIndex(NearestCityRow(prefs.ASTRO_LAT / 10.0, prefs.ASTRO_LONG / 10.0));
}

void CPageAstroClock::OnCityChosen(int row)
{
    if (row < 0 || row >= CityRowCount())
        return;
    const QVCity& city = CityTable()[row];
    SetReal(IDC_LATITUDE, city.latitude / 10.0, "%.1f");
    SetReal(IDC_LONGITUDE, city.longitude / 10.0, "%.1f");
    MarkModified();
    OnCoordinatesChanged();
}

void CPageAstroClock::OnCoordinatesChanged()
{
    MarkModified();
    // The check stores what reads; only coordinates that pass move the city.
    if (ValidatePage(true))
        SelectNearestCity();
}

bool CPageAstroClock::StoreCoordinate(int controlId, int messageId, const qv::QVFieldLimits& limits, int16_t& field)
{
    float degrees = 0;
    if (!ReadReal(controlId, degrees, messageId))
        return false; // the field keeps its value
    // Stored also when out of range; the page cannot be left that way.
    field = ToTenths(degrees);
    return CheckRealRange(controlId, degrees, messageId, limits.low / 10.0f, limits.high / 10.0f);
}

// The coordinates are the page's own: stored even when out of range (the
// page cannot be left that way), and those that pass move the city.
bool CPageAstroClock::StorePage()
{
    bool ok = CFormPageView::StorePage();
    qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    ok = StoreCoordinate(IDC_LATITUDE, qvid::IDS_LATITUDE, qv::kAstroLatitude, prefs.ASTRO_LAT) && ok;
    ok = StoreCoordinate(IDC_LONGITUDE, qvid::IDS_LONGITUDE, qv::kAstroLongitude, prefs.ASTRO_LONG) && ok;
    return ok;
}
