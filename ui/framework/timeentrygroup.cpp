/*
 * Builds one row of controls that enters either a clock time (minutes after midnight, with an
 * AM/PM edit in 12-hour display) or a signed offset in minutes, and reads it back through the
 * owner's CFormValidate. SetMode, Set24Hour and SetValue keep the mode, the clock flag and the two
 * values, and call Display, which writes the text into the controls by their ids (the base plus
 * the k* offsets). Read checks only the fields of the current mode and keeps the value only when
 * all of them pass. User edits are passed on through edited().
 */
#include "timeentrygroup.h"

#include <QCoreApplication>

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "qvtimerules.h"
#include "editfilter.h"
#include "formvalidate.h"
#include "qvcontrols.h"
#include "qvids.h"

namespace {

// "hh:mm" is five characters.
constexpr int kClockLength = 5;
constexpr int kAmPmLength = 2;
// "%+d" of the largest offset, 999, gives "+999", which is four characters.
constexpr int kOffsetLength = 4;
constexpr int kMinutesPerDay = 1440;

} // namespace

CTimeEntryGroup::CTimeEntryGroup(CFormValidate& validator, QWidget* parent, int idBase)
    : QObject(parent), m_validator(validator), m_base(idBase)
{
    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_time = new CEditFilter(parent);
    m_ampm = new CEditFilter(parent);
    m_offsetLabel = new QLabel(tr("Offset:"), parent);
    m_offsetEdit = new CEditFilter(parent);
    m_minutesLabel = new QLabel(tr("min."), parent);
    // Screen readers name the edits; a page with two times names them apart.
    m_time->setAccessibleName(QCoreApplication::translate("CTimeEntryGroup", "Time"));
    m_ampm->setAccessibleName(QCoreApplication::translate("CTimeEntryGroup", "AM or PM"));
    m_offsetEdit->setAccessibleName(QCoreApplication::translate("CTimeEntryGroup", "Offset in minutes"));
    SetControlId(m_time, m_base + kTimeEdit);
    SetControlId(m_ampm, m_base + kAmPmEdit);
    SetControlId(m_offsetLabel, m_base + kOffsetLabel);
    SetControlId(m_offsetEdit, m_base + kOffsetEdit);
    SetControlId(m_minutesLabel, m_base + kMinutesLabel);
    // Widths are counted in digit widths, so they follow the font.
    const int digitWidth = m_time->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_time->setFixedWidth(digitWidth * 8);
    m_ampm->setFixedWidth(digitWidth * 6);
    m_offsetEdit->setFixedWidth(digitWidth * 7);
    for (QWidget* w : {static_cast<QWidget*>(m_time), static_cast<QWidget*>(m_ampm),
                       static_cast<QWidget*>(m_offsetLabel), static_cast<QWidget*>(m_offsetEdit),
                       static_cast<QWidget*>(m_minutesLabel)})
        m_layout->addWidget(w);
    m_layout->addStretch(1);

    // The time edit goes through OnTimeEdited so that it is normalised to its template before
    // edited() is raised; the other edits raise it directly.
    connect(m_time, &QLineEdit::textEdited, this, &CTimeEntryGroup::OnTimeEdited);
    connect(m_ampm, &QLineEdit::textEdited, this, &CTimeEntryGroup::edited);
    connect(m_offsetEdit, &QLineEdit::textEdited, this, &CTimeEntryGroup::edited);
    // In ModeNone every control is hidden, but the else branch of Display still writes "+0" into
    // the hidden offset edit.
    Display();
}

CTimeEntryGroup::Mode CTimeEntryGroup::ModeForType(int type)
{
    if (qv::IsClockType(type))
        return ModeClock;
    return qv::IsOffsetType(type) ? ModeOffset : ModeNone;
}

CTimeEntryGroup* CTimeEntryGroup::Find(const QWidget* owner, int idBase)
{
    if (!owner)
        return nullptr;
    // Only direct children are searched, and the first group in child order with that base wins.
    for (CTimeEntryGroup* group : owner->findChildren<CTimeEntryGroup*>(Qt::FindDirectChildrenOnly))
        if (group->m_base == idBase)
            return group;
    return nullptr;
}

void CTimeEntryGroup::SetName(const QString& time)
{
    m_time->setAccessibleName(time);
    // For example, "Start time" gives "Start time AM or PM".
    m_ampm->setAccessibleName(tr("%1 AM or PM").arg(time));
    m_offsetEdit->setAccessibleName(tr("%1 offset in minutes").arg(time));
}

void CTimeEntryGroup::Set24Hour(bool is24)
{
    m_24hour = is24;
    Display();
}

void CTimeEntryGroup::SetMode(int mode)
{
    // An unchanged mode keeps what the user typed, even when it does not read.
    if (mode == m_mode)
        return;
    m_mode = mode;
    Display();
}

void CTimeEntryGroup::SetValue(int value)
{
    // In ModeNone the value goes to the clock.
    if (m_mode == ModeOffset) {
        m_offset = value;
        m_clock = 0;
    } else {
        m_clock = value;
        m_offset = 0;
    }
    Display();
}

void CTimeEntryGroup::Display()
{
    // The filters and the template are set again on every call, so each display starts from the
    // same input rules.
    m_offsetEdit->SetAllowedChars(QStringLiteral("+-0123456789"));
    m_time->SetAllowedChars(QStringLiteral("0123456789:"));
    m_time->SetTemplate(QStringLiteral("00:00"));
    m_time->NormalizeToTemplate();
    m_time->setMaxLength(kClockLength);
    m_ampm->SetAllowedChars(QStringLiteral("AaPpMm"));

    const bool clock = m_mode == ModeClock;
    const bool offset = m_mode == ModeOffset;
    m_time->setVisible(clock);
    m_ampm->setVisible(clock && !m_24hour);
    m_offsetLabel->setVisible(offset);
    m_offsetEdit->setVisible(offset);
    m_minutesLabel->setVisible(offset);

    if (clock) {
        // A stored time outside the day (a damaged or foreign file) shows as
        // it is, so that it fails its check instead of passing as another time.
        int hours = m_clock / 60;
        const int minutes = m_clock % 60;
        if (!m_24hour) {
            m_ampm->setMaxLength(kAmPmLength);
            // AM or PM is taken from the 24-hour hour before it is converted: 780 gives hours 13,
            // "PM", then ((13+11)%12)+1 = 1, so "01:00"; 0 gives "AM" and "12:00".
            m_validator.SetText(m_base + kAmPmEdit, hours < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
            if (m_clock >= 0 && m_clock < kMinutesPerDay)
                hours = ((hours + 11) % 12) + 1;
        }
        m_validator.SetText(m_base + kTimeEdit, QString::asprintf("%.2d:%.2d", hours, minutes));
    } else {
        // A stored offset beyond the range shows in full, so that it fails its
        // check instead of passing cut to four characters.
        const QString text = QString::asprintf("%+d", m_offset);
        // The length limit grows to fit the text, so -12345 gets six characters.
        m_offsetEdit->setMaxLength(std::max<int>(kOffsetLength, text.size()));
        m_validator.SetText(m_base + kOffsetEdit, text);
    }
}

bool CTimeEntryGroup::Read(int& value)
{
    // With no entry, the value is always 0 and the read passes.
    if (m_mode == ModeNone) {
        value = 0;
        return true;
    }
    if (m_mode == ModeOffset) {
        const int id = m_base + kOffsetEdit;
        int offset = 0;
        // The text must first read as an integer and then lie within -999 to 999, each step with
        // the offset message.
        if (!m_validator.ReadInt(id, offset, qvid::IDS_OFFSET) ||
            !m_validator.CheckIntRange(id, offset, qvid::IDS_OFFSET, -kOffsetMax, kOffsetMax))
            return false;
        m_offset = offset;
        value = offset;
        return true;
    }

    // Failures are collected in ok rather than returned at once, so the AM/PM, hour and minute
    // checks each report their own error in one pass.
    bool ok = true;
    bool pm = false;
    int hourLow = 0;
    int hourHigh = 23;
    int hourMessage = qvid::IDS_HOUR_24;
    if (!m_24hour) {
        hourLow = 1;
        hourHigh = 12;
        hourMessage = qvid::IDS_HOUR_12;
        const QString ap = m_ampm->text();
        // "A", "p", "AM" and "pm" pass; an empty text, "X" or "AMX" fails.
        const QChar first = ap.isEmpty() ? QChar() : ap[0].toUpper();
        const bool firstOk = first == QLatin1Char('A') || first == QLatin1Char('P');
        const bool secondOk = ap.size() < 2 || ap[1].toUpper() == QLatin1Char('M');
        if (!firstOk || !secondOk || ap.size() > 2) {
            m_validator.AddError(m_base + kAmPmEdit, qvid::IDS_AM_PM);
            ok = false;
        }
        pm = first == QLatin1Char('P');
    }
    const int id = m_base + kTimeEdit;
    const QString t = m_time->text();
    // Hours and minutes are read at positions 0 and 3, matching the "00:00" template.
    const int hour = CEditFilter::TwoDigitsAt(t, 0);
    if (!CheckDigitSlots(m_validator, id, hour, hourMessage, hourLow, hourHigh)) {
        ok = false;
    }
    const int minute = CEditFilter::TwoDigitsAt(t, 3);
    if (!CheckDigitSlots(m_validator, id, minute, qvid::IDS_MINUTE, 0, 59)) {
        ok = false;
    }
    if (!ok)
        return false;
    // In 12-hour display, hour % 12 turns 12 into 0: "12:30 PM" gives 30+720 = 750, "12:05 AM"
    // gives 5. In 24-hour display, "13:45" gives 825.
    m_clock = m_24hour ? hour * 60 + minute : (hour % 12) * 60 + minute + (pm ? 720 : 0);
    value = m_clock;
    return true;
}

void CTimeEntryGroup::OnTimeEdited()
{
    m_time->NormalizeToTemplate();
    emit edited();
}
