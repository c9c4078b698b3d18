// The Inputs page: photocell levels shown and read in their range's units,
// the range change, the controls of each input type and of masking, and
// the rule that an input never edited never keeps the user on the page.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "daterangegroup.h"
#include "pageinputs.h"
#include "pagetestutil.h"
#include "qvids.h"
#include "qvstrings.h"
#include "schedtimeeditor.h"
#include "timeentrygroup.h"
#include "uitestutil.h"

namespace {

using InputsFixture = PageFixture<CPageInputs>;
using P = CPageInputs;

// The TYPE code of a photocell input, and also the line of the type drop-down that picks it. The
// tests choose that line and expect TYPE to read back as this value.
constexpr int kPhotocell = 2;

QComboBox* Combo(const InputsFixture& f, int id) { return f.Control<QComboBox>(id); }
QLineEdit* Edit(const InputsFixture& f, int id) { return f.Control<QLineEdit>(id); }
// Reads the text of whatever control the id finds, so the unit labels are checked the same way as
// the threshold edits.
QString Text(const InputsFixture& f, int id) { return GetControlText(FindControl(f.page.get(), id)); }

// A new photocell input on the first line, its range chosen by the user.
void MakePhotocell(InputsFixture& f, int range)
{
    // The type goes first. The range drop-down is shown only for a photocell, so choosing a range
    // before the type would act on a hidden control.
    ChooseLine(Combo(f, P::IDC_TYPE), kPhotocell);
    ChooseLine(Combo(f, P::IDC_RANGE), range);
}

} // namespace

TEST(PageInputs, ThresholdsAreShownAndReadInTheirRangeUnits)
{
    // Each case is typed in its range's units. storedOn and storedOff are the percentages expected
    // in INFO1 and INFO2, and shownOn is the text after those percentages are loaded back. The
    // passing cases fit a straight line from the range's bottom (0%) to its top (100%). For
    // example, 400 fc on 50-750 is (400-50)/(750-50) = 50%. And 15.0 fc on 0.3-30 is 49.49%,
    // stored as 49, which loads back as 0.3 + 0.49*29.7 = 14.853, shown as 14.9.
    struct Case {
        const char* name;
        int range;
        const char* on;
        const char* off;
        int messageId;        // 0: the page passes
        int storedOn;         // percent, when it passes
        int storedOff;
        const char* shownOn;  // after loading the item again
        const char* unit;
    };
    // A value below the bottom is accepted and stored as 0%: 10 on 30-3000 loads back as 30. Only
    // a value above the top is refused. Where ON is both above the top and above OFF, as with 3001
    // against 300, the range message is the one reported.
    const Case cases[] = {
        {"0.3-30 fc, ON 15.0", 1, "15.0", "30.0", 0, 49, 100, "14.9", "fc"},
        {"30-3000 fc, ON below the bottom", 3, "10", "3000", 0, 0, 100, "30", "fc"},
        {"0-100%", 0, "40", "41", 0, 40, 41, "40", "%"},
        {"50-750 fc", 5, "400", "750", 0, 50, 100, "400", "fc"},
        {"200-2500 fc", 6, "200", "1350", 0, 0, 50, "200", "fc"},
        {"1000-7500 fc", 7, "4250", "7500", 0, 50, 100, "4250", "fc"},
        {"0-100% above the top", 0, "101", "50", qvid::IDS_THRESHOLD_PERCENT, 0, 0, "", ""},
        {"0.3-30 fc above the top", 1, "30.1", "30.0", qvid::IDS_THRESHOLD_30FC, 0, 0, "", ""},
        {"3-300 fc above the top", 2, "301", "300", qvid::IDS_THRESHOLD_300FC, 0, 0, "", ""},
        {"30-3000 fc above the top", 3, "3001", "300", qvid::IDS_THRESHOLD_3000FC, 0, 0, "", ""},
        {"60-6000 fc, ON 7000", 4, "7000", "6000", qvid::IDS_THRESHOLD_6000FC, 0, 0, "", ""},
        {"50-750 fc above the top", 5, "751", "750", qvid::IDS_THRESHOLD_750FC, 0, 0, "", ""},
        {"200-2500 fc above the top", 6, "2501", "2500", qvid::IDS_THRESHOLD_2500FC, 0, 0, "", ""},
        {"1000-7500 fc above the top", 7, "7501", "7500", qvid::IDS_THRESHOLD_7500FC, 0, 0, "", ""},
        {"ON 40% and OFF 40%", 0, "40", "40", qvid::IDS_OFF_ABOVE_ON, 0, 0, "", ""},
        {"ON above OFF", 2, "200", "100", qvid::IDS_OFF_ABOVE_ON, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so no input stored by one case is seen by the next.
        InputsFixture f;
        MakePhotocell(f, c.range);
        TypeInto(Edit(f, P::IDC_ON_THRESH), QString::fromLatin1(c.on));
        TypeInto(Edit(f, P::IDC_OFF_THRESH), QString::fromLatin1(c.off));
        const bool ok = f.page->ValidatePage(true);
        // Read only when the page passes. A failing case checks just the field and message
        // reported.
        const qv::QVInputItem& in = f.doc.Inputs()[0];
        if (c.messageId != 0) {
            EXPECT_FALSE(ok);
            // Every refused case names the ON edit as its first failing field, including the two
            // where the fault is the ON/OFF order.
            EXPECT_EQ(f.page->GetFirstFailId(), P::IDC_ON_THRESH);
            EXPECT_EQ(f.page->GetFirstMessageId(), c.messageId);
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_EQ(in.TYPE, kPhotocell);
        EXPECT_EQ(in.RANGE, c.range);
        EXPECT_EQ(in.INFO1, c.storedOn);
        EXPECT_EQ(in.INFO2, c.storedOff);
        // Loading again makes the edit show what the stored percentage converts back to, not the
        // text that was typed.
        f.page->LoadPage();
        EXPECT_EQ(Text(f, P::IDC_ON_THRESH), QString::fromLatin1(c.shownOn));
        EXPECT_EQ(Text(f, P::IDC_ON_THRESH_UNIT), QString::fromLatin1(c.unit));
    }
    // The message texts are pinned once for two of the ids the cases expect.
    EXPECT_EQ(LoadString(qvid::IDS_THRESHOLD_6000FC), QStringLiteral("Threshold must be 60-6000fc"));
    EXPECT_EQ(LoadString(qvid::IDS_OFF_ABOVE_ON), QStringLiteral("OFF must be higher than ON"));
}

TEST(PageInputs, RangeChangeKeepsThePercentages)
{
    InputsFixture f;
    MakePhotocell(f, 0);
    TypeInto(Edit(f, P::IDC_ON_THRESH), QStringLiteral("50"));
    TypeInto(Edit(f, P::IDC_OFF_THRESH), QStringLiteral("60"));
    // Moving to the new range re-expresses the same percentages in the new units. On 3-300 fc, 50%
    // is 3 + 0.5*297 = 151.5, shown as 152, and 60% is 181.2, shown as 181.
    ChooseLine(Combo(f, P::IDC_RANGE), 2); // "3-300 fc", through "0.3-30 fc"
    EXPECT_EQ(Text(f, P::IDC_ON_THRESH), QStringLiteral("152"));
    EXPECT_EQ(Text(f, P::IDC_OFF_THRESH), QStringLiteral("181"));
    // The percentages themselves survive the range change untouched. Only the shown text was
    // converted.
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVInputItem& in = f.doc.Inputs()[0];
    EXPECT_EQ(in.RANGE, 2);
    EXPECT_EQ(in.INFO1, 50);
    EXPECT_EQ(in.INFO2, 60);
}

TEST(PageInputs, RangeChangeWithABadThresholdIsRefused)
{
    InputsFixture f;
    // Range 3 is 30-3000 fc, so an OFF of 3001 lies above its top.
    MakePhotocell(f, 3);
    TypeInto(Edit(f, P::IDC_OFF_THRESH), QStringLiteral("3001"));
    // Set up before the range change, whose refusal raises a message box. The texts the closer
    // collects are checked below.
    MessageBoxCloser closer;
    ChooseLine(Combo(f, P::IDC_RANGE), 5);
    // The refused change is undone: the drop-down goes back to the old range, and the typed OFF
    // text is left as it was.
    EXPECT_EQ(Combo(f, P::IDC_RANGE)->currentIndex(), 3);
    EXPECT_EQ(Text(f, P::IDC_OFF_THRESH), QStringLiteral("3001"));
    ASSERT_FALSE(closer.texts.isEmpty());
    EXPECT_EQ(closer.texts.first(), QStringLiteral("Threshold must be 30-3000fc"));
    EXPECT_EQ(f.page->GetFirstFailId(), P::IDC_OFF_THRESH);
}

TEST(PageInputs, EachTypeShowsItsOwnControls)
{
    struct Case {
        int type;
        bool switchType, photocell, onTime;
    };
    const Case cases[] = {
        {0, true, false, false}, {1, false, false, false}, {2, false, true, false},
        {3, false, false, true}, {4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        InputsFixture f;
        ChooseLine(Combo(f, P::IDC_TYPE), c.type);
        // isVisible is true only when the control and all its parents are shown, so a control
        // inside a hidden group counts as not shown.
        auto shown = [&f](int id) { return FindControl(f.page.get(), id)->isVisible(); };
        EXPECT_EQ(shown(P::IDC_SWITCH_TYPE), c.switchType);
        for (int id : {P::IDC_RANGE, P::IDC_ON_THRESH, P::IDC_ON_THRESH_UNIT, P::IDC_OFF_THRESH, P::IDC_OFF_DELAY,
                       P::IDC_OFF_DELAY_UNIT, P::IDC_SENSOR_LEVEL, P::IDC_DESIGN_LEVEL_UNIT})
            EXPECT_EQ(shown(id), c.photocell) << id;
        EXPECT_EQ(shown(P::IDC_ON_TIME), c.onTime);
        EXPECT_EQ(shown(P::IDC_ON_TIME_UNIT), c.onTime);
        // Masking "None" hides the whole masking schedule.
        for (int id : {CSchedTimeEditor::IDC_FIRST_TYPE, CSchedTimeEditor::IDC_DAYS_TYPE,
                       CSchedTimeEditor::IDC_DAY_LIST, CDateRangeGroup::IDC_CHECK})
            EXPECT_FALSE(shown(id)) << id;
    }
}

TEST(PageInputs, MaskingShowsTheMaskingSchedule)
{
    // Masking off with an undefined days pattern starts masking on weekdays
    // once switched on; looking leaves the pattern as it is.
    InputsFixture f([](qv::CRADuzuduDoc& doc) {
        // An undefined days pattern, so the test can see what switching masking on picks for it.
        doc.Inputs()[0].MASK.DAYS_TYPE = qv::DT_UNDEFINED;
        // 24-hour entry, so "0730" below reads as 07:30.
        doc.Record().PREFS.TIME_24HR = 1;
    });
    // Loading the page by itself leaves the undefined pattern in the record.
    EXPECT_EQ(f.doc.Inputs()[0].MASK.DAYS_TYPE, qv::DT_UNDEFINED);
    auto shown = [&f](int id) { return FindControl(f.page.get(), id)->isVisible(); };
    ChooseLine(Combo(f, P::IDC_MASKING), 1);
    EXPECT_EQ(Combo(f, P::IDC_MASKING)->currentText(), QStringLiteral("ON + OFF"));
    for (int id : {CSchedTimeEditor::IDC_FIRST_TYPE, CSchedTimeEditor::IDC_SECOND_TYPE, CSchedTimeEditor::IDC_DAYS_TYPE,
                   CSchedTimeEditor::IDC_HOLIDAY, CSchedTimeEditor::IDC_DAY_LIST, CDateRangeGroup::IDC_CHECK})
        EXPECT_TRUE(shown(id)) << id;
    EXPECT_EQ(Combo(f, CSchedTimeEditor::IDC_DAYS_TYPE)->currentText(), QStringLiteral("Mon-Fri"));
    // The masking types include the open and close times.
    EXPECT_EQ(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE)->count(), CSchedTimeEditor::kTypeCount);
    auto* days = f.Control<QTableWidget>(CSchedTimeEditor::IDC_DAY_LIST);
    EXPECT_EQ(days->horizontalHeaderItem(1)->text(), QStringLiteral("Start"));
    EXPECT_EQ(days->horizontalHeaderItem(2)->text(), QStringLiteral("End"));

    ChooseLine(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_CLOCK);
    // The time edit of the first time group is found by adding the edit's offset to the group's
    // base id.
    const int onTime = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit;
    EXPECT_TRUE(shown(onTime));
    TypeFromStart(Edit(f, onTime), QStringLiteral("0730"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVInputItem& in = f.doc.Inputs()[0];
    EXPECT_EQ(in.MASK_TYPE, 1);
    EXPECT_EQ(in.MASK.ON_TYPE, qv::TT_CLOCK);
    // 07:30 is stored as 7*60 + 30 = 450 minutes.
    EXPECT_EQ(in.MASK.ON[1], 450);
    // Storing a real edit marks the input in use.
    EXPECT_EQ(in.VALID, 1);

    // Masking off again hides every masking control, the time edit too.
    ChooseLine(Combo(f, P::IDC_MASKING), 0);
    EXPECT_FALSE(shown(onTime));
    EXPECT_FALSE(shown(CSchedTimeEditor::IDC_DAY_LIST));
}

TEST(PageInputs, NewPhotocellAndTimedInputs)
{
    InputsFixture f;
    MakePhotocell(f, 0);
    // A new photocell starts at ON 0% and OFF 1%.
    EXPECT_EQ(Text(f, P::IDC_ON_THRESH), QStringLiteral("0"));
    EXPECT_EQ(Text(f, P::IDC_OFF_THRESH), QStringLiteral("1"));
    EXPECT_EQ(Text(f, P::IDC_ON_THRESH_UNIT), QStringLiteral("%"));
    ChooseLine(Combo(f, P::IDC_RANGE), 1);
    // Those percentages are re-expressed in the new range: 1% of 0.3-30 fc is 0.3 + 0.297 = 0.597,
    // shown as 0.6.
    EXPECT_EQ(Text(f, P::IDC_ON_THRESH), QStringLiteral("0.3")); // the bottom of 0.3-30 fc
    EXPECT_EQ(Text(f, P::IDC_OFF_THRESH), QStringLiteral("0.6"));
    EXPECT_EQ(Text(f, P::IDC_ON_THRESH_UNIT), QStringLiteral("fc"));

    ChooseLine(Combo(f, P::IDC_TYPE), 3);
    TypeInto(Edit(f, P::IDC_ON_TIME), QStringLiteral("1000"));
    // The fourth digit does not go in, so the field holds 100 rather than 1000.
    EXPECT_EQ(Text(f, P::IDC_ON_TIME), QStringLiteral("100"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Inputs()[0].INFO1, 100);
    EXPECT_EQ(f.doc.Inputs()[0].RANGE, 0); // a timed input keeps no photocell data
    // Zero is an accepted timed-ON value. An empty field is not, and it reports IDS_TIMED_ON.
    TypeInto(Edit(f, P::IDC_ON_TIME), QStringLiteral("0"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Inputs()[0].INFO1, 0);
    TypeInto(Edit(f, P::IDC_ON_TIME), QString());
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_TIMED_ON);
}

TEST(PageInputs, OnlyAnInputInUseKeepsTheUserOnThePage)
{
    for (bool inUse : {false, true}) {
        SCOPED_TRACE(inUse ? "in use" : "never edited");
        InputsFixture f([inUse](qv::CRADuzuduDoc& doc) {
            doc.Record().PREFS.TIME_24HR = 1;
            qv::QVInputItem& in = doc.Inputs()[0];
            in.MASK_TYPE = 1;
            in.MASK.ON_TYPE = qv::TT_CLOCK;
            // VALID is the only difference between the two runs.
            in.VALID = inUse ? 1 : 0;
        });
        const int onTime = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit;
        // Typed into an input in use; shown so in one never edited.
        if (inUse)
            TypeFromStart(Edit(f, onTime), QStringLiteral("25"));
        else
            Edit(f, onTime)->setText(QStringLiteral("25:00"));
        // The bad hour keeps the user on the page only when the input is in use.
        EXPECT_EQ(f.page->ValidatePage(true), !inUse);
        // Either way the bad fields are marked and reported.
        EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_HOUR_24);
        EXPECT_TRUE(f.page->IsMarked(onTime));
        // VALID is unchanged in both runs. The refused run stores nothing, and the passing run
        // does not mark the never-edited input as in use.
        EXPECT_EQ(f.doc.Inputs()[0].VALID, inUse ? 1 : 0);
    }
}

TEST(PageInputs, ListsTheInputsOfThePanel)
{
    InputsFixture f;
    auto labels = [&f] {
        QStringList texts;
        for (int row = 0; row < f.page->GetItemList()->count(); ++row)
            texts << f.page->GetItemList()->item(row)->text().trimmed().left(4).trimmed();
        return texts;
    };
    // 8 master relays, no secondary panel.
    EXPECT_EQ(labels().first(), QStringLiteral("MI01"));
    EXPECT_TRUE(labels().contains(QStringLiteral("MI08")));
    EXPECT_FALSE(labels().contains(QStringLiteral("SI01")));
    // With this configuration the list gains the secondary inputs, up to SI08.
    f.doc.SetPanelConfig(1, 1, 1);
    f.page->PanelChanged();
    EXPECT_TRUE(labels().contains(QStringLiteral("SI08")));
    // With this configuration the list loses MI05 and SI01.
    f.doc.SetPanelConfig(0, 0, 1);
    f.page->PanelChanged();
    EXPECT_FALSE(labels().contains(QStringLiteral("MI05")));
    EXPECT_FALSE(labels().contains(QStringLiteral("SI01")));
}

// Looking at an input writes nothing back: whatever the page normalises for
// showing (a masking days type, an OFF of 0, another type's leftovers, a
// group not in use, a bad masking time while masking is off) stays in the
// record exactly as it was loaded, and the document stays unmodified.
TEST(PageInputs, LookingAtAnInputWritesNothing)
{
    struct Case {
        const char* name;
        // Each case changes only the second input, and the fixture then marks that input in use.
        std::function<void(qv::QVInputItem&)> make;
    };
    const Case cases[] = {
        {"masking None with no days type",
         [](qv::QVInputItem& i) {
             i.TYPE = 1;
             i.MASK.DAYS_TYPE = qv::DT_UNDEFINED;
         }},
        {"masking on, weekdays without day bits, Tuesday apart",
         [](qv::QVInputItem& i) {
             i.TYPE = 1;
             i.MASK_TYPE = 1;
             i.MASK.ON_TYPE = qv::TT_CLOCK;
             i.MASK.OFF_TYPE = qv::TT_CLOCK;
             i.MASK.DAYS_TYPE = qv::DT_MONFRI;
             i.MASK.ON[1] = 480;
             i.MASK.ON[2] = 500;
             i.MASK.OFF[1] = 1020;
             i.MASK.DATE_RANGE[1] = 5; // a whole year with a stray day
         }},
        {"photocell OFF of 0",
         [](qv::QVInputItem& i) {
             i.TYPE = kPhotocell;
             i.RANGE = 3;
             // INFO2 is left at 0, which the page shows as an OFF of 1 without storing it.
             i.INFO3 = 5;
             i.SENSORLVL = 25;
         }},
        {"switch with a photocell's leftovers",
         [](qv::QVInputItem& i) {
             i.INFO1 = 2;
             i.INFO2 = 7;
             i.RANGE = 3;
         }},
        {"group not in use", [](qv::QVInputItem& i) { i.DEVICE = 102; }},
        {"bad masking time while masking is off",
         [](qv::QVInputItem& i) {
             i.MASK.ON_TYPE = qv::TT_CLOCK;
             i.MASK.DAYS_TYPE = qv::DT_MONFRI;
             i.MASK.ON[1] = 1500;
         }},
        {"timed-ON beyond its field", [](qv::QVInputItem& i) {
             i.TYPE = 3;
             i.INFO1 = 1500;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputsFixture f([&c](qv::CRADuzuduDoc& doc) {
            c.make(doc.Inputs()[1]);
            doc.Inputs().SetValid(1);
        });
        // Any message box raised while looking would show up in the closer's texts, which must
        // stay empty.
        MessageBoxCloser closer;
        // A full copy taken before the page touches the item.
        const qv::QVInputItem before = f.doc.Inputs()[1];
        ClickCell(f.page->GetItemList(), 1, 0);
        ASSERT_EQ(f.page->GetCurrentItem(), 1);
        // Loading again, so normalising for display happens a second time before the check.
        f.page->LoadPage();
        // Storing without an edit must still pass, and must change nothing.
        EXPECT_TRUE(f.page->ValidatePage(false));
        // Leaving item 1 for item 0 is the step that would write item 1 back.
        ClickCell(f.page->GetItemList(), 0, 0);
        EXPECT_EQ(f.page->GetCurrentItem(), 0);
        // A byte-wise comparison catches a change to any field of the item at once.
        EXPECT_EQ(std::memcmp(&before, &f.doc.Inputs()[1], sizeof before), 0);
        EXPECT_FALSE(f.doc.IsModified());
        EXPECT_TRUE(closer.texts.isEmpty());
    }
}

TEST(PageInputs, SwitchingMaskingOnStartsFromTheWeekdays)
{
    InputsFixture f([](qv::CRADuzuduDoc& doc) {
        doc.Inputs()[0].MASK.DAYS_TYPE = qv::DT_UNDEFINED;
        // Item 0 is already in use, so this case concerns the days pattern rather than the in-use
        // flag.
        doc.Inputs().SetValid(0);
    });
    ChooseLine(Combo(f, P::IDC_MASKING), 1);
    EXPECT_EQ(Combo(f, CSchedTimeEditor::IDC_DAYS_TYPE)->currentText(), QStringLiteral("Mon-Fri"));
    ASSERT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.Inputs()[0].MASK_TYPE, 1);
    EXPECT_EQ(f.doc.Inputs()[0].MASK.DAYS_TYPE, qv::DT_MONFRI);
    // 0x3E sets bits 1 to 5, the day bits stored with Mon-Fri here.
    EXPECT_EQ(f.doc.Inputs()[0].MASK.DAYS, 0x3E);
}

TEST(PageInputs, PhotocellOffOfZeroShowsAsOneAndIsWrittenOnlyWhenEdited)
{
    InputsFixture f([](qv::CRADuzuduDoc& doc) {
        doc.Inputs()[0].TYPE = kPhotocell;
        doc.Inputs().SetValid(0);
    });
    // The stored OFF of 0 is shown as 1.
    EXPECT_EQ(Text(f, P::IDC_OFF_THRESH), QStringLiteral("1"));
    ASSERT_TRUE(f.page->ValidatePage(false));
    // Without an edit, storing leaves the 0 as it was.
    EXPECT_EQ(f.doc.Inputs()[0].INFO2, 0);
    TypeInto(Edit(f, P::IDC_OFF_THRESH), QStringLiteral("50"));
    ASSERT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.Inputs()[0].INFO2, 50);
    // Editing OFF stores OFF alone, and the untouched ON stays at 0.
    EXPECT_EQ(f.doc.Inputs()[0].INFO1, 0);
}

// A masking time typed wrong and then hidden by setting masking back to
// "None" neither holds the user nor reaches the record.
TEST(PageInputs, HiddenMaskingNeverBlocksAndKeepsItsStoredTimes)
{
    InputsFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVInputItem& i = doc.Inputs()[0];
        i.TYPE = 1;
        i.MASK_TYPE = 1;
        i.MASK.ON_TYPE = qv::TT_CLOCK;
        i.MASK.DAYS_TYPE = qv::DT_MONFRI;
        i.MASK.DAYS = 0x3E;
        i.MASK.ON[1] = 480;
        // No 24-hour preference is set, so the time edit takes 12-hour entry and "13" is refused
        // with IDS_HOUR_12.
        doc.Inputs().SetValid(0);
    });
    MessageBoxCloser closer;
    auto* time = Edit(f, CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit);
    // isVisibleTo asks about the page alone, so the check holds whether or not the page's window
    // is on screen.
    ASSERT_TRUE(time->isVisibleTo(f.page.get()));
    TypeFromStart(time, QStringLiteral("13"));
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_HOUR_12);

    ChooseLine(Combo(f, P::IDC_MASKING), 0);
    EXPECT_FALSE(time->isVisibleTo(f.page.get()));
    // Once the bad time is hidden, the page passes without a message.
    EXPECT_TRUE(f.page->ValidatePage(false));
    EXPECT_TRUE(closer.texts.isEmpty());
    EXPECT_EQ(f.doc.Inputs()[0].MASK_TYPE, 0);
    // MASK_TYPE is stored as None, while the earlier masking time of 480 stays in the record
    // untouched.
    EXPECT_EQ(f.doc.Inputs()[0].MASK.ON[1], 480);
}

// A new type starts its settings from what its own controls show: nothing
// of the old type's INFO fields or range is read as a setting of the new one.
TEST(PageInputs, ANewTypeStartsFromItsOwnSettings)
{
    struct Case {
        const char* name;
        std::function<void(qv::QVInputItem&)> make;
        int newType;
        int shownId;         // a control of the new type
        const char* shown;   // and what it shows
        // The INFO values expected after storing the new type.
        int info1, info2, info3;
    };
    const Case cases[] = {
        {"photocell to switch",
         [](qv::QVInputItem& i) {
             i.TYPE = kPhotocell;
             i.RANGE = 3;
             i.INFO1 = 40;
             i.INFO2 = 60;
             i.INFO3 = 5;
         },
         0, P::IDC_SWITCH_TYPE, "Momentary NO", 0, 0, 0},
        {"switch to timed",
         [](qv::QVInputItem& i) { i.INFO1 = 3; }, 3, P::IDC_ON_TIME, "0", 0, 0, 0},
        {"timed to photocell",
         [](qv::QVInputItem& i) {
             i.TYPE = 4;
             i.INFO1 = 45;
         },
         kPhotocell, P::IDC_ON_THRESH, "0", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputsFixture f([&c](qv::CRADuzuduDoc& doc) {
            c.make(doc.Inputs()[0]);
            doc.Inputs().SetValid(0);
        });
        ChooseLine(Combo(f, P::IDC_TYPE), c.newType);
        EXPECT_EQ(Text(f, c.shownId), QString::fromLatin1(c.shown));
        ASSERT_TRUE(f.page->ValidatePage(false)) << f.page->GetFirstMessageId();
        const qv::QVInputItem& in = f.doc.Inputs()[0];
        EXPECT_EQ(in.TYPE, c.newType);
        // The range is reset to 0 in every case, including the photocell one, whose range line was
        // never chosen.
        EXPECT_EQ(in.RANGE, 0);
        EXPECT_EQ(in.INFO1, c.info1);
        EXPECT_EQ(in.INFO2, c.info2);
        EXPECT_EQ(in.INFO3, c.info3);
    }
}

// Every bad field of an input is marked, the masking times and dates alike,
// and "OFF must be higher than ON" is reported before the masking schedule.
TEST(PageInputs, ThresholdOrderComesBeforeTheMaskingAndEveryBadFieldIsMarked)
{
    InputsFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVInputItem& i = doc.Inputs()[0];
        i.TYPE = kPhotocell;
        i.INFO1 = 40;
        // An OFF equal to ON counts as not higher, so the order check fails.
        i.INFO2 = 40;
        i.MASK_TYPE = 1;
        i.MASK.ON_TYPE = qv::TT_CLOCK;
        i.MASK.DAYS_TYPE = qv::DT_MONFRI;
        i.MASK.ON[1] = 1500; // hour 25
        // A date range that the date group refuses, since its start field is expected to be
        // marked.
        const uint8_t range[4] = {13, 1, 12, 31};
        std::copy(range, range + 4, i.MASK.DATE_RANGE);
        doc.Inputs().SetValid(0);
    });
    const qv::QVInputItem before = f.doc.Inputs()[0];
    // The result is not used here. HasFailed and the marks are checked instead.
    f.page->ValidatePage(true);
    EXPECT_TRUE(f.page->HasFailed());
    // The threshold order message comes before the masking time and date errors, which are marked
    // but not reported first.
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_OFF_ABOVE_ON);
    for (int id : {static_cast<int>(P::IDC_ON_THRESH), CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit,
                   static_cast<int>(CDateRangeGroup::IDC_START)})
        EXPECT_TRUE(f.page->IsMarked(id)) << id;
    // A failed store leaves the whole record exactly as it was loaded.
    EXPECT_EQ(std::memcmp(&before, &f.doc.Inputs()[0], sizeof before), 0);
}
