#include "pagedatetime.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "comboindex.h"
#include "radiobox.h"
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

} // namespace

CPageDateTime::CPageDateTime(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Date/Time"), parent)
{
    const CRadioBox dates = MakeRadioBox(this, tr("Date Format"),
                                         {tr("YYYY-MM-DD"), tr("MM/DD/YYYY"), tr("DD/MM/YYYY")}, IDC_DATE_YMD,
                                         Qt::Vertical);
    const CRadioBox times = MakeRadioBox(this, tr("Time Format"), {tr("AM/PM"), tr("24 hr")}, IDC_TIME_AMPM, Qt::Vertical);
    m_dateGroup = dates.group;
    m_timeGroup = times.group;
    for (QButtonGroup* group : {m_dateGroup, m_timeGroup})
        for (QAbstractButton* button : group->buttons())
            ObserveChanges(button);
    auto* formats = new QHBoxLayout;
    formats->addWidget(dates.box);
    formats->addWidget(times.box, 0, Qt::AlignTop);
    formats->addStretch(1);
    BodyLayout()->addLayout(formats);

    m_dst = WithId(new QCheckBox(tr("Enable DST"), this), IDC_DST);
    ObserveChanges(m_dst);
    BodyLayout()->addWidget(m_dst);

    auto* zoneRow = new QHBoxLayout;
    m_zone = WithId(new QComboBox(this), IDC_TIME_ZONE);
    for (const char* zone : kZones)
        m_zone->addItem(tr(zone));
    m_zone->setMaxVisibleItems(kZoneCount);
    ObserveChanges(m_zone);
    zoneRow->addWidget(new QLabel(tr("Time Zone:"), this));
    zoneRow->addWidget(m_zone);
    zoneRow->addStretch(1);
    BodyLayout()->addLayout(zoneRow);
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

void CPageDateTime::LoadPage()
{
    CFormPageView::LoadPage();
    const qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    m_dateFormat = prefs.DATE_FMT;
    m_timeFormat = prefs.TIME_24HR ? 1 : 0;
    m_useDst = prefs.USE_DST != 0;
    m_zoneIndex = ZoneIndex(prefs.TIME_ZONE);
    // A date format no button stands for checks none and is kept on storing.
    CheckRadio(m_dateGroup, m_dateFormat);
    CheckRadio(m_timeGroup, m_timeFormat);
    m_dst->setChecked(m_useDst);
    SelectComboIndex(m_zone, m_zoneIndex);
}

void CPageDateTime::ReadControls()
{
    m_dateFormat = m_dateGroup->checkedId();
    m_timeFormat = m_timeGroup->checkedId();
    m_useDst = m_dst->isChecked();
    m_zoneIndex = m_zone->currentIndex();
}

bool CPageDateTime::StorePage()
{
    const bool ok = CFormPageView::StorePage();
    ReadControls();
    qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    // Only a choice the user made is written, even the line that was
    // already shown: a stored value that no control shows as it is (a time
    // zone between whole hours or given as a bare list index, a flag other
    // than 0 or 1, a date format no button stands for) is kept until the
    // user picks a line for it, and controls left showing an older record
    // (another window saved since) write nothing.
    const auto picked = [this](int firstId, int count) {
        for (int id = firstId; id < firstId + count; ++id)
            if (IsTouched(id))
                return true;
        return false;
    };
    if (m_timeFormat >= 0 && picked(IDC_TIME_AMPM, 2))
        prefs.TIME_24HR = m_timeFormat == 1 ? 1 : 0;
    if (picked(IDC_DST, 1))
        prefs.USE_DST = m_useDst ? 1 : 0;
    if (m_dateFormat >= 0 && picked(IDC_DATE_YMD, 3))
        prefs.DATE_FMT = static_cast<uint8_t>(m_dateFormat);
    if (m_zoneIndex >= 0 && picked(IDC_TIME_ZONE, 1))
        prefs.TIME_ZONE = static_cast<int16_t>(ZoneValue(m_zoneIndex));
    return ok;
}
