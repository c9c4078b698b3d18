/*
 * Shows and reads a four-byte month/day range through a check box and two template-shaped edits.
 * Load turns the stored bytes into m_range and the check state, Display writes the texts through
 * the validator in the current format, and Store reads them back, checking each date before
 * anything is written. SetDateFormat takes effect only at the next Display, while Bind calls
 * Display itself.
 */
#include "daterangegroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "editfilter.h"
#include "formvalidate.h"
#include "qvcontrols.h"
#include "qvids.h"

namespace {

constexpr int kDateLength = 5;

} // namespace

CDateRangeGroup::CDateRangeGroup(CFormValidate& validator, QWidget* parent) : QObject(parent), m_validator(validator)
{
    m_layout = new QGridLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_check = new QCheckBox(parent);
    m_startLabel = new QLabel(tr("Start"), parent);
    m_start = new CEditFilter(parent);
    m_endLabel = new QLabel(tr("End"), parent);
    m_end = new CEditFilter(parent);
    SetControlId(m_check, IDC_CHECK);
    SetControlId(m_startLabel, IDC_START_LABEL);
    SetControlId(m_start, IDC_START);
    SetControlId(m_endLabel, IDC_END_LABEL);
    SetControlId(m_end, IDC_END);
    // Eight widths of '0' give room for the five characters of a date such as "00/00".
    const int width = m_start->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8;
    m_start->setFixedWidth(width);
    m_end->setFixedWidth(width);
    m_layout->addWidget(m_check, 0, 0, 1, 2);
    m_layout->addWidget(m_startLabel, 1, 0);
    m_layout->addWidget(m_start, 1, 1);
    m_layout->addWidget(m_endLabel, 2, 0);
    m_layout->addWidget(m_end, 2, 1);
    m_layout->setColumnStretch(2, 1);

    connect(m_check, &QCheckBox::clicked, this, &CDateRangeGroup::OnCheckClicked);
    connect(m_start, &QLineEdit::textEdited, this, &CDateRangeGroup::OnDateEdited);
    connect(m_end, &QLineEdit::textEdited, this, &CDateRangeGroup::OnDateEdited);
    // Until Load is called the group shows the defaults of m_range, 1 January to 31 December.
    Bind(true);
}

int CDateRangeGroup::MonthLength(int month)
{
    static constexpr int kLengths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 31, the widest day range.
    return month >= 1 && month <= 12 ? kLengths[month - 1] : 31;
}

CDateRangeGroup* CDateRangeGroup::Find(const QObject* owner, const QWidget* checkBox)
{
    if (!owner || !checkBox)
        return nullptr;
    // findChildren searches recursively, so a group whose parent is a widget nested inside owner
    // is found too.
    for (CDateRangeGroup* group : owner->findChildren<CDateRangeGroup*>())
        if (group->m_check == checkBox)
            return group;
    return nullptr;
}

void CDateRangeGroup::Bind(bool wholeYearAllowed)
{
    m_wholeYearAllowed = wholeYearAllowed;
    m_check->setText(wholeYearAllowed ? tr("All Year") : tr("One day"));
    Display();
}

void CDateRangeGroup::SetDateFormat(int format) { m_format = format; }

void CDateRangeGroup::Load(const uint8_t range[4])
{
    for (int i = 0; i < 4; ++i)
        m_range[i] = range[i];
    if (m_wholeYearAllowed) {
        // Either month being zero means the whole year: 0,0,0,0 or 3,1,0,0 both load checked.
        m_checked = !(range[0] != 0 && range[2] != 0);
        m_loadedWholeYear = m_checked;
        if (m_checked) {
            // A whole year shows as 1 January to 31 December once unchecked.
            m_range[0] = 1;
            m_range[1] = 1;
            m_range[2] = 12;
            m_range[3] = 31;
        }
    } else {
        // One day means start equals end: 5,4,5,4 loads checked, 5,4,5,9 does not.
        m_checked = range[0] == range[2] && range[1] == range[3];
    }
    Display();
}

QString CDateRangeGroup::DateText(int month, int day) const
{
    // Month 3, day 7 shows as "07/03" in format 2, "03/07" in format 1 and "03-07" in format 0.
    return DayFirst() ? QString::asprintf("%.2d%c%.2d", day, Separator().toLatin1(), month)
                      : QString::asprintf("%.2d%c%.2d", month, Separator().toLatin1(), day);
}

void CDateRangeGroup::Display()
{
    // The allowed characters and template are set again on each Display because the separator
    // depends on m_format.
    const QString shape = QStringLiteral("00") + Separator() + QStringLiteral("00");
    for (CEditFilter* e : {m_start, m_end}) {
        e->SetAllowedChars(QStringLiteral("0123456789") + Separator());
        e->SetTemplate(shape);
        e->setMaxLength(kDateLength);
    }
    m_check->setChecked(m_checked);
    m_validator.SetText(IDC_START, DateText(m_range[0], m_range[1]));
    m_validator.SetText(IDC_END, DateText(m_range[2], m_range[3]));
    UpdateVisibility();
}

void CDateRangeGroup::UpdateVisibility()
{
    const bool showStart = !(m_wholeYearAllowed && m_checked);
    const bool showEnd = !m_checked;
    m_startLabel->setVisible(showStart);
    m_start->setVisible(showStart);
    m_endLabel->setVisible(showEnd);
    m_end->setVisible(showEnd);
}

bool CDateRangeGroup::ReadDate(int controlId, int& month, int& day)
{
    const QString t = m_validator.GetText(controlId);
    // The digit pairs sit at 0 and 3 around the separator at 2; a pair that is not two digits
    // gives -1, which CheckDigitSlots reports as an error.
    const int first = CEditFilter::TwoDigitsAt(t, 0);
    const int second = CEditFilter::TwoDigitsAt(t, 3);
    month = DayFirst() ? second : first;
    day = DayFirst() ? first : second;
    bool ok = true;
    if (!CheckDigitSlots(m_validator, controlId, month, qvid::IDS_MONTH, 1, 12)) {
        ok = false;
    }
    // A bad month leaves the day to be tested against 31.
    const int length = ok ? MonthLength(month) : 31;
    // The day message names the month's length: month 4 gives 30 and IDS_DAY_30, month 2 gives 29
    // and IDS_DAY_29.
    const int dayMessage = length == 29 ? qvid::IDS_DAY_29 : length == 30 ? qvid::IDS_DAY_30 : qvid::IDS_DAY_31;
    if (!CheckDigitSlots(m_validator, controlId, day, dayMessage, 1, length)) {
        ok = false;
    }
    return ok;
}

bool CDateRangeGroup::Store(uint8_t range[4])
{
    if (m_wholeYearAllowed && m_checked) {
        // A whole year as it was loaded (any range with a zero month) is
        // kept as it is; one the user chose is stored as 0, 0, 0, 0.
        if (!m_loadedWholeYear)
            for (int i = 0; i < 4; ++i)
                range[i] = 0;
        return true;
    }
    int startMonth = 0, startDay = 0, endMonth = 0, endDay = 0;
    bool ok = ReadDate(IDC_START, startMonth, startDay);
    if (m_checked) {
        endMonth = startMonth;
        endDay = startDay;
    } else {
        // ReadDate comes before && ok so the end date is still checked, and its error added, after
        // a bad start date.
        ok = ReadDate(IDC_END, endMonth, endDay) && ok;
    }
    if (!ok)
        return false;
    // m_range and `range` change only after every date read passes, so a failed Store leaves both
    // as they were.
    m_range[0] = static_cast<uint8_t>(startMonth);
    m_range[1] = static_cast<uint8_t>(startDay);
    m_range[2] = static_cast<uint8_t>(endMonth);
    m_range[3] = static_cast<uint8_t>(endDay);
    for (int i = 0; i < 4; ++i)
        range[i] = m_range[i];
    return true;
}

void CDateRangeGroup::OnCheckClicked()
{
    // Only visibility follows the click; the date texts stay, so unchecking brings back what the
    // edits held.
    m_checked = m_check->isChecked();
    UpdateVisibility();
    emit edited();
}

void CDateRangeGroup::OnDateEdited()
{
    // Both edits are reshaped because textEdited may follow a paste or cut that broke the template
    // shape.
    m_start->NormalizeToTemplate();
    m_end->NormalizeToTemplate();
    emit edited();
}
