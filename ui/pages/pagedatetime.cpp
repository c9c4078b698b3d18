#include "pagedatetime.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

#include "qvtimerules.h"
#include "raduzududoc.h"

namespace {

// The entries keep their inner blanks: the panel shows them in columns.
const char* const kZones[CPageDateTime::kZoneCount] = {
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-12 Eniwetok, Kwajalein"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-11 Midway Is, Samoa"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-10 Hawaii"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-9   Alaska"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-8   Pacific (US)"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-7   Mountain (US)"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-6   Central (US)"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-5   Eastern (US)"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-4   Atlantic (Canada)"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-3   Buenos Aires"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-2   Mid-Atlantic"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT-1   Azores"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT       London, Casablanca"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+1   Berlin, Paris, Rome"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+2   Athens, Cairo"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+3   Moscow, Kuwait"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+4   Abu Dhabi, Baku"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+5   Islamabad, Karachi"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+6   Almaty, Dhaka"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+7   Bangkok, Hanoi"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+8   Beijing, Taipei"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+9   Tokyo,Osaka, Seoul"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+10 Sydney,Guam, Hobart"),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+11 Magadan, Solomon Is."),
    QT_TRANSLATE_NOOP("CPageDateTime", "GMT+12 Auckland, Fiji"),
};

// The stored time zone of each line: hours x 100.
constexpr std::array<int, CPageDateTime::kZoneCount> kZoneValues = [] {
    std::array<int, CPageDateTime::kZoneCount> values{};
    for (int index = 0; index < CPageDateTime::kZoneCount; ++index)
        values[static_cast<std::size_t>(index)] = CPageDateTime::ZoneValue(index);
    return values;
}();

// Any nonzero TIME_24HR is the 24-hour clock.
int TimeFormatButton(int stored) { return stored != 0 ? 1 : 0; }

} // namespace

CPageDateTime::CPageDateTime(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Date/Time"), parent)
{
    // Only a choice the user made is written, even the one already shown: a
    // stored value that no control shows as it is (a time zone between whole
    // hours or given as a bare list index, a flag other than 0 or 1, a date
    // format no button stands for) is kept until the user picks one for it,
    // and controls left showing an older record (another window stored a
    // change since) write nothing.
    const auto prefs = [this] { return &GetDocument().Record().PREFS; };
    auto* dateGrid = new QGridLayout;
    auto* timeGrid = new QGridLayout;
    AddRows<qv::QVPrefs>(dateGrid, {
        RadioRow<&qv::QVPrefs::DATE_FMT>(IDC_DATE_YMD, tr("Date Format"),
                                         {tr("YYYY-MM-DD"), tr("MM/DD/YYYY"), tr("DD/MM/YYYY")}, Qt::Vertical),
    }, prefs);
    AddRows<qv::QVPrefs>(timeGrid, {
        RadioRow<&qv::QVPrefs::TIME_24HR>(IDC_TIME_AMPM, tr("Time Format"), {tr("AM/PM"), tr("24 hr")}, Qt::Vertical)
            .ShownAs(&TimeFormatButton)
            .Align(Qt::AlignTop),
    }, prefs);
    auto* formats = new QHBoxLayout;
    formats->addLayout(dateGrid);
    formats->addLayout(timeGrid);
    formats->addStretch(1);
    BodyLayout()->addLayout(formats);

    auto* grid = new QGridLayout;
    const QStringList zones = Lines(kZones);
    QComboBox* zone = nullptr;
    AddRows<qv::QVPrefs>(grid, {
        CheckRow<&qv::QVPrefs::USE_DST>(IDC_DST, tr("Enable DST")),
        MappedRow<&qv::QVPrefs::TIME_ZONE>(IDC_TIME_ZONE, tr("Time Zone:"), zones, kZoneValues, &qv::TimeZoneIndex)
            .Into(&zone),
    }, prefs);
    zone->setMaxVisibleItems(kZoneCount);
    grid->setColumnStretch(2, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
}

QString CPageDateTime::GetInfoText() const
{
    return tr("Configure preferences for date/time display formats, and time zone of site.");
}

int CPageDateTime::ZoneIndex(int timeZone)
{
    return qv::TimeZoneIndex(timeZone);
}

void CPageDateTime::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
}
