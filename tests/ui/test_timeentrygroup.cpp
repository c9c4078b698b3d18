// The time entry group: display and reading in both clock modes and as an offset.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "editfilter.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "timeentrygroup.h"
#include "uiformutil.h"

namespace {

// Control ids of the group start at kBase, and Edit(offset) looks a control up by kBase plus its
// offset within the group.
constexpr int kBase = CTimeEntryGroup::kBaseFirst;

// The group is given the form both for its checks and as parent, and its layout is added to the
// form's body so its edits can be shown and typed into.
struct GroupForm : CheckedForm {
    GroupForm() : group(*this, this, kBase) { Body()->addLayout(group.Layout()); }
    QLineEdit* Edit(int offset) const { return FindControlAs<QLineEdit>(this, kBase + offset); }

    CTimeEntryGroup group;
};

} // namespace

TEST(TimeEntryGroup, ReadsWhatIsTyped)
{
    // ok, value, message and markedCount are what Read is expected to return, store, report first
    // and mark for the typed text.
    struct Case {
        bool is24;
        int mode;
        const char* time;   // typed from the start of the time edit
        const char* ampm;   // typed over the AM/PM edit
        const char* offset; // typed over the offset edit
        bool ok;
        int value;
        int message;     // first message on failure
        int markedCount; // controls marked
    };
    const int clock = CTimeEntryGroup::ModeClock;
    const int offset = CTimeEntryGroup::ModeOffset;
    // Worked values: 24-hour "0930" is 9*60+30=570; 12-hour "1205" AM is 5, because 12 AM counts
    // as hour 0; "0145" PM is 13*60+45=825. The AM/PM text is taken in either case and as a single
    // letter, 59 is the largest minute, and offsets from -999 to +999 are read.
    const Case cases[] = {
        {true, clock, "0930", "", "", true, 570, 0, 0},
        {true, clock, "2359", "", "", true, 1439, 0, 0},
        {true, clock, "0000", "", "", true, 0, 0, 0},
        {true, clock, "2500", "", "", false, 0, qvid::IDS_HOUR_24, 1},
        {true, clock, "1070", "", "", false, 0, qvid::IDS_MINUTE, 1},
        {true, clock, "1059", "", "", true, 659, 0, 0},
        {true, clock, "1060", "", "", false, 0, qvid::IDS_MINUTE, 1},
        {false, clock, "1205", "AM", "", true, 5, 0, 0},
        {false, clock, "1205", "PM", "", true, 725, 0, 0},
        {false, clock, "0145", "p", "", true, 825, 0, 0},
        {false, clock, "0145", "a", "", true, 105, 0, 0},
        {false, clock, "0145", "am", "", true, 105, 0, 0},
        {false, clock, "0145", "pm", "", true, 825, 0, 0},
        {false, clock, "0145", "aM", "", true, 105, 0, 0},
        {false, clock, "0145", "PP", "", false, 0, qvid::IDS_AM_PM, 1},
        {false, clock, "0145", "", "", false, 0, qvid::IDS_AM_PM, 1},
        {false, clock, "0015", "AM", "", false, 0, qvid::IDS_HOUR_12, 1},
        {false, clock, "1300", "PM", "", false, 0, qvid::IDS_HOUR_12, 1},
        // Every field is checked: the AM/PM text fails first, the hour is marked too.
        {false, clock, "0015", "M", "", false, 0, qvid::IDS_AM_PM, 2},
        {true, offset, "", "", "+999", true, 999, 0, 0},
        {true, offset, "", "", "-999", true, -999, 0, 0},
        {false, offset, "", "", "15", true, 15, 0, 0},
        {true, offset, "", "", "9999", false, 0, qvid::IDS_OFFSET, 1},
        {true, offset, "", "", "", false, 0, qvid::IDS_OFFSET, 1},
        {true, offset, "", "", "-", false, 0, qvid::IDS_OFFSET, 1},
        {true, offset, "", "", "1-2", false, 0, qvid::IDS_OFFSET, 1},
    };
    // A fresh form for each case keeps marks and messages from a previous case out of the counts.
    for (const Case& c : cases) {
        GroupForm form;
        form.group.Set24Hour(c.is24);
        form.group.SetMode(c.mode);
        form.show();
        // Only the edits shown in the chosen mode are typed into, and the AM/PM edit only in
        // 12-hour mode.
        if (c.mode == clock) {
            TypeFromStart(form.Edit(CTimeEntryGroup::kTimeEdit), QString::fromLatin1(c.time));
            if (!c.is24)
                TypeInto(form.Edit(CTimeEntryGroup::kAmPmEdit), QString::fromLatin1(c.ampm));
        } else {
            TypeInto(form.Edit(CTimeEntryGroup::kOffsetEdit), QString::fromLatin1(c.offset));
        }
        const std::string label = std::string(c.time) + "|" + c.ampm + "|" + c.offset;
        // The sentinel shows that a failed Read leaves the value it was given untouched.
        int value = -12345;
        form.BeginChecks();
        EXPECT_EQ(form.group.Read(value), c.ok) << label;
        EXPECT_EQ(value, c.ok ? c.value : -12345) << label;
        EXPECT_EQ(form.GetFirstMessageId(), c.message) << label;
        EXPECT_EQ(form.GetMarkedCount(), c.markedCount) << label;
    }
}

TEST(TimeEntryGroup, ShowsTheModeAndValue)
{
    struct Case {
        bool is24;
        int mode;
        int value;
        const char* time;
        const char* ampm;
        const char* offset;
        bool timeShown, ampmShown, offsetShown;
    };
    // Worked values: 825 in 12-hour mode shows as 01:45 PM, 5 shows as 12:05 AM, and an offset of
    // 0 is shown with its sign as "+0". A null text means that edit's text is not checked.
    const Case cases[] = {
        {false, CTimeEntryGroup::ModeClock, 825, "01:45", "PM", nullptr, true, true, false},
        {false, CTimeEntryGroup::ModeClock, 5, "12:05", "AM", nullptr, true, true, false},
        {true, CTimeEntryGroup::ModeClock, 825, "13:45", nullptr, nullptr, true, false, false},
        {true, CTimeEntryGroup::ModeOffset, -20, nullptr, nullptr, "-20", false, false, true},
        {true, CTimeEntryGroup::ModeOffset, 0, nullptr, nullptr, "+0", false, false, true},
        {true, CTimeEntryGroup::ModeNone, 0, nullptr, nullptr, nullptr, false, false, false},
        // An offset out of range from the file is shown whole (and then refused).
        {true, CTimeEntryGroup::ModeOffset, 1200, nullptr, nullptr, "+1200", false, false, true},
    };
    for (const Case& c : cases) {
        GroupForm form;
        form.group.Set24Hour(c.is24);
        form.group.SetMode(c.mode);
        form.group.SetValue(c.value);
        form.show();
        if (c.time) {
            EXPECT_EQ(form.Edit(CTimeEntryGroup::kTimeEdit)->text(), QString::fromLatin1(c.time));
        }
        if (c.ampm) {
            EXPECT_EQ(form.Edit(CTimeEntryGroup::kAmPmEdit)->text(), QString::fromLatin1(c.ampm));
        }
        if (c.offset) {
            EXPECT_EQ(form.Edit(CTimeEntryGroup::kOffsetEdit)->text(), QString::fromLatin1(c.offset));
        }
        EXPECT_EQ(form.Edit(CTimeEntryGroup::kTimeEdit)->isVisible(), c.timeShown) << c.value;
        EXPECT_EQ(form.Edit(CTimeEntryGroup::kAmPmEdit)->isVisible(), c.ampmShown) << c.value;
        EXPECT_EQ(form.Edit(CTimeEntryGroup::kOffsetEdit)->isVisible(), c.offsetShown) << c.value;
        // The offset and minutes labels are expected to follow the offset edit and show only in
        // offset mode.
        EXPECT_EQ(FindControl(&form, kBase + CTimeEntryGroup::kOffsetLabel)->isVisible(), c.offsetShown);
        EXPECT_EQ(FindControl(&form, kBase + CTimeEntryGroup::kMinutesLabel)->isVisible(), c.offsetShown);
        int value = 0;
        form.BeginChecks();
        // Read is expected to succeed in every case but the 1200 offset, ModeNone included.
        EXPECT_EQ(form.group.Read(value), c.value != 1200) << c.value;
    }
}

TEST(TimeEntryGroup, PastedTimeIsNormalisedAndRefused)
{
    GroupForm form;
    form.group.Set24Hour(true);
    form.group.SetMode(CTimeEntryGroup::ModeClock);
    form.show();
    int edits = 0;
    // The count shows that one paste raises exactly one edited signal.
    QObject::connect(&form.group, &CTimeEntryGroup::edited, [&] { ++edits; });
    QLineEdit* time = form.Edit(CTimeEntryGroup::kTimeEdit);
    // The pasted "1a:7" is expected to come out as "10:70", which Read then refuses for its minute
    // and marks.
    PasteOver(time, QStringLiteral("1a:7"));
    EXPECT_EQ(time->text(), QStringLiteral("10:70"));
    EXPECT_EQ(edits, 1);
    int value = 0;
    form.BeginChecks();
    EXPECT_FALSE(form.group.Read(value));
    EXPECT_EQ(form.GetFirstMessageId(), qvid::IDS_MINUTE);
    EXPECT_TRUE(form.IsPainted(time));
}

// Setting the same mode again must not reload the value: "25" typed over 07:00 (420) has to stay
// as "25:00".
TEST(TimeEntryGroup, UnchangedModeKeepsWhatWasTyped)
{
    GroupForm form;
    form.group.Set24Hour(true);
    form.group.SetMode(CTimeEntryGroup::ModeClock);
    form.group.SetValue(420);
    form.show();
    TypeFromStart(form.Edit(CTimeEntryGroup::kTimeEdit), QStringLiteral("25"));
    form.group.SetMode(CTimeEntryGroup::ModeClock);
    EXPECT_EQ(form.Edit(CTimeEntryGroup::kTimeEdit)->text(), QStringLiteral("25:00"));
}
