#include "pageastroclock.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cstdint>
#include <limits>

#include "citytable.h"
#include "editfilter.h"
#include "qvids.h"
#include "qvlimits.h"
#include "raduzududoc.h"

namespace {

const char kCoordinateChars[] = "+-.0123456789";

constexpr int kFieldLow = std::numeric_limits<int16_t>::min();
constexpr int kFieldHigh = std::numeric_limits<int16_t>::max();

} // namespace

CPageAstroClock::CPageAstroClock(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Astro Clock"), parent)
{
    auto* grid = new QGridLayout;
    m_city = WithId(new QComboBox(this), IDC_CITY);
    auto* cityLabel = new QLabel(tr("City"), this);
    cityLabel->setBuddy(m_city);
    grid->addWidget(cityLabel, 0, 0);
    grid->addWidget(m_city, 0, 1);
    // A coordinate out of range is stored all the same (and the page cannot
    // be left that way); each passing edit moves the city.
    AddRows<qv::QVPrefs>(grid, {
        TenthsRow<&qv::QVPrefs::ASTRO_LAT>(IDC_LATITUDE, tr("Latitude"), qv::kAstroLatitude, qvid::IDS_LATITUDE)
            .StoredOutOfRange(kFieldLow, kFieldHigh)
            .Align(Qt::AlignLeft)
            .Into(&m_latitude),
        TenthsRow<&qv::QVPrefs::ASTRO_LONG>(IDC_LONGITUDE, tr("Longitude"), qv::kAstroLongitude, qvid::IDS_LONGITUDE)
            .StoredOutOfRange(kFieldLow, kFieldHigh)
            .Align(Qt::AlignLeft)
            .Into(&m_longitude),
    }, [this] { return &GetDocument().Record().PREFS; });
    for (CEditFilter* edit : {m_latitude, m_longitude}) {
        // The coordinate edits keep their natural width, and take a "+".
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        edit->SetAllowedChars(QString::fromLatin1(kCoordinateChars));
    }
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
    {
        const QSignalBlocker block(m_city);
        m_city->addItem(QString());
        const QVCity* table = CityTable();
        for (int row = 1; row < CityRowCount(); ++row)
            m_city->addItem(QString::fromLatin1(table[row].name));
        m_city->setMaxVisibleItems(kVisibleCities);
    }
    LoadPage();
}

void CPageAstroClock::LoadPage()
{
    CFormPageView::LoadPage();
    SelectNearestCity();
}

// The city list is the page's own: it follows the stored coordinates and
// is no field of the record.
void CPageAstroClock::SelectNearestCity()
{
    const qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    const QSignalBlocker block(m_city);
    m_city->setCurrentIndex(NearestCityRow(prefs.ASTRO_LAT / 10.0, prefs.ASTRO_LONG / 10.0));
}

// A city pick is the page's own: it types the city's coordinates for the user.
void CPageAstroClock::OnCityChosen(int row)
{
    if (row < 0 || row >= CityRowCount())
        return;
    const QVCity& city = CityTable()[row];
    SetReal(IDC_LATITUDE, city.latitude / 10.0, "%.1f");
    SetReal(IDC_LONGITUDE, city.longitude / 10.0, "%.1f");
    Touch(IDC_LATITUDE);
    Touch(IDC_LONGITUDE);
    MarkModified();
    OnCoordinatesChanged();
}

void CPageAstroClock::OnCoordinatesChanged()
{
    // The check stores what reads; only coordinates that pass move the city.
    if (ValidatePage(true))
        SelectNearestCity();
}
