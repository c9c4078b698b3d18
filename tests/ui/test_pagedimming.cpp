// The dimming pages: Presets, Dimmer Inputs, Dimmers, Demand Response and
// Dimmer Power-on Settings, driven through their controls and checked in
// the record.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cstring>

#include "codecombobox.h"
#include "pagedimmers.h"
#include "pagediminps.h"
#include "pagedimparms.h"
#include "pagedimpoweron.h"
#include "pagepresets.h"
#include "pagetestutil.h"
#include "qvdimrules.h"
#include "qvids.h"
#include "qvstrings.h"
#include "uitestutil.h"

namespace {

using Steps = std::array<int, qv::kPresetSteps>;

// Copies the first qv::kPresetSteps bytes of one per-step field (ACTION, DEVICE or LEVEL) into a
// std::array, so a whole row of steps compares in one EXPECT_EQ and prints readably when it fails.
// The field must hold at least that many bytes.
Steps StepsOf(const uint8_t* field)
{
    Steps s{};
    for (int k = 0; k < qv::kPresetSteps; ++k)
        s[static_cast<std::size_t>(k)] = field[k];
    return s;
}

// Combo, Edit and Shown wrap the fixture's Control lookup. The "template" keyword is needed
// because Control is a member template of a dependent type.
template <class Fixture>
QComboBox* Combo(const Fixture& f, int id)
{
    return f.template Control<QComboBox>(id);
}
template <class Fixture>
QLineEdit* Edit(const Fixture& f, int id)
{
    return f.template Control<QLineEdit>(id);
}
template <class Fixture>
bool Shown(const Fixture& f, int id)
{
    // isVisibleTo(page) asks only whether the page itself hides the control. The answer therefore
    // does not depend on whether the test window is on screen.
    return f.template Control<QWidget>(id)->isVisibleTo(f.page.get());
}

// A preset page as the view shows it: its lists are filled when it becomes current.
struct PresetFixture : PageFixture<CPagePresets> {
    // After the base fixture builds the page, LoadPage is called, as the view does when the page
    // becomes current. Without it the item lists stay unfilled, which is the state
    // APageNotYetShownKeepsTheSteps checks with a bare PageFixture.
    explicit PresetFixture(const std::function<void(qv::CRADuzuduDoc&)>& prepare = {}) : PageFixture(prepare)
    {
        page->LoadPage();
    }
};

} // namespace

// Steps 2 and 5 get actions and steps 1, 3 and 4 stay "None". Storing closes the gaps, so On lands
// in step 1 and Dim in step 2, and the reloaded controls follow them.
TEST(PagePresets, ActionsMoveUpOnStoreAndTheItemIsShownAgain)
{
    PresetFixture f;
    // Action 2: "On" for MR03 with "Normal" priority; action 5: "Dim" DM12 to 55 %.
    ChooseLine(Combo(f, CPagePresets::IDC_ACTION + 1), qv::PA_ON);
    // Choosing On shows the device and priority controls and hides the dimmer and preset ones.
    // Choosing Dim below shows the dimmer and level controls instead.
    EXPECT_TRUE(Shown(f, CPagePresets::IDC_DEVICE + 1));
    EXPECT_TRUE(Shown(f, CPagePresets::IDC_PRIORITY + 1));
    EXPECT_FALSE(Shown(f, CPagePresets::IDC_DIMMER + 1));
    EXPECT_FALSE(Shown(f, CPagePresets::IDC_PRESET + 1));
    ChooseLine(Combo(f, CPagePresets::IDC_DEVICE + 1), 3);
    ChooseLine(Combo(f, CPagePresets::IDC_PRIORITY + 1), 2);
    ChooseLine(Combo(f, CPagePresets::IDC_ACTION + 4), qv::PA_DIM);
    EXPECT_TRUE(Shown(f, CPagePresets::IDC_DIMMER + 4));
    EXPECT_TRUE(Shown(f, CPagePresets::IDC_LEVEL + 4));
    EXPECT_FALSE(Shown(f, CPagePresets::IDC_DEVICE + 4));
    ChooseLine(Combo(f, CPagePresets::IDC_DIMMER + 4), 2);
    TypeInto(Edit(f, CPagePresets::IDC_LEVEL + 4), QStringLiteral("55"));
    // Editing a step already marks the preset as in use, before any store.
    EXPECT_TRUE(f.doc.Presets().IsValid(0));

    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVPresetItem& item = f.doc.Presets()[0];
    // For the On step, LEVEL holds the priority line (2). For the Dim step it holds the percent
    // (55). DEVICE holds the line chosen in each step's device or dimmer combo.
    EXPECT_EQ(StepsOf(item.ACTION), (Steps{qv::PA_ON, qv::PA_DIM, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StepsOf(item.DEVICE), (Steps{3, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StepsOf(item.LEVEL), (Steps{2, 55, 0, 0, 0, 0, 0, 0}));
    // The page shows the moved actions.
    EXPECT_EQ(Combo(f, CPagePresets::IDC_ACTION)->currentText(), QStringLiteral("On"));
    // The expected texts end in a space after the code because no name is set.
    EXPECT_EQ(Combo(f, CPagePresets::IDC_DEVICE)->currentText(), QStringLiteral("MR03 "));
    EXPECT_EQ(Combo(f, CPagePresets::IDC_PRIORITY)->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(Combo(f, CPagePresets::IDC_ACTION + 1)->currentText(), QStringLiteral("Dim"));
    EXPECT_EQ(Combo(f, CPagePresets::IDC_DIMMER + 1)->currentText(), QStringLiteral("DM12 "));
    EXPECT_EQ(Edit(f, CPagePresets::IDC_LEVEL + 1)->text(), QStringLiteral("55"));
    EXPECT_TRUE(Shown(f, CPagePresets::IDC_DIMMER + 1));
    // Step 5 now holds "None", so its dimmer and level controls are hidden again.
    EXPECT_EQ(Combo(f, CPagePresets::IDC_ACTION + 4)->currentText(), QStringLiteral("None"));
    EXPECT_FALSE(Shown(f, CPagePresets::IDC_DIMMER + 4));
    EXPECT_FALSE(Shown(f, CPagePresets::IDC_LEVEL + 4));
}

TEST(PagePresets, PresetStepsDimLevelsAndTheRelayList)
{
    // Preset 1 is marked in use to show that even a preset in use is never offered as a
    // relay/group device. Group 0 in use makes "G01 " the last line of that list.
    PresetFixture f([](qv::CRADuzuduDoc& doc) {
        doc.Presets().SetValid(1); // a preset in use is still never a relay/group line
        doc.Groups().SetValid(0);
    });
    auto* device = f.Control<CCodeComboBox>(CPagePresets::IDC_DEVICE);
    // Every line of the device list is checked, not just the first few, so a "PR" line anywhere
    // fails the test.
    for (int line = 0; line < device->count(); ++line)
        EXPECT_FALSE(device->itemText(line).startsWith(QStringLiteral("PR"))) << device->itemText(line).toStdString();
    EXPECT_EQ(device->itemText(device->count() - 1), QStringLiteral("G01 "));

    // Choosing Preset shows the preset combo and hides the priority combo.
    ChooseLine(Combo(f, CPagePresets::IDC_ACTION), qv::PA_PRESET);
    EXPECT_TRUE(Shown(f, CPagePresets::IDC_PRESET));
    EXPECT_FALSE(Shown(f, CPagePresets::IDC_PRIORITY));
    ChooseLine(Combo(f, CPagePresets::IDC_PRESET), 3);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Presets()[0].DEVICE[0], 203);
    f.page->LoadItem();
    EXPECT_EQ(Combo(f, CPagePresets::IDC_PRESET)->currentText(), QStringLiteral("PR03 "));

    // A dim level beyond 100 % is refused and nothing moves.
    ChooseLine(Combo(f, CPagePresets::IDC_ACTION + 2), qv::PA_OFF_DIM);
    TypeInto(Edit(f, CPagePresets::IDC_LEVEL + 2), QStringLiteral("101"));
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstFailId(), CPagePresets::IDC_LEVEL + 2);
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_DIM_LEVEL);
    EXPECT_EQ(f.doc.Presets()[0].ACTION[1], 0);
}

// A preset only looked at keeps its actions where they are, and the device
// and level of an action "None"; the gaps close once the user edits it.
TEST(PagePresets, ActionsMoveUpOnlyWhenThePresetIsEdited)
{
    // Step 1 is "None" but holds a stray device 7 and level 9. Step 2 is On and step 5 is Dim.
    // Preset 1 is also put in use so the item list has a second row to click away to.
    PresetFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVPresetItem& item = doc.Presets()[0];
        const uint8_t actions[] = {0, qv::PA_ON, 0, 0, qv::PA_DIM, 0, 0, 0};
        const uint8_t devices[] = {7, 3, 0, 0, 2, 0, 0, 0};
        const uint8_t levels[] = {9, 2, 0, 0, 55, 0, 0, 0};
        std::copy(std::begin(actions), std::end(actions), item.ACTION);
        std::copy(std::begin(devices), std::end(devices), item.DEVICE);
        std::copy(std::begin(levels), std::end(levels), item.LEVEL);
        doc.Presets().SetValid(0);
        doc.Presets().SetValid(1);
    });
    // A byte copy of the whole item, kept so the later memcmp can prove nothing at all was
    // written.
    const qv::QVPresetItem before = f.doc.Presets()[0];
    f.page->LoadItem();
    ASSERT_TRUE(f.page->ValidatePage(true));
    // Moving to item 1 and back loads and checks the preset without any edit. The record must stay
    // byte-identical and the document unmodified.
    ClickCell(f.page->GetItemList(), 1, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    ClickCell(f.page->GetItemList(), 0, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 0);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(std::memcmp(&f.doc.Presets()[0], &before, sizeof before), 0);
    EXPECT_FALSE(f.doc.IsModified());

    // Changing the priority of step 2 counts as an edit of the preset. On moves to step 1 with
    // LEVEL 3, Dim moves to step 2, and the stray 7 and 9 of the "None" step are dropped.
    ChooseLine(Combo(f, CPagePresets::IDC_PRIORITY + 1), 3); // "High"
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVPresetItem& item = f.doc.Presets()[0];
    EXPECT_EQ(StepsOf(item.ACTION), (Steps{qv::PA_ON, qv::PA_DIM, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StepsOf(item.DEVICE), (Steps{3, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StepsOf(item.LEVEL), (Steps{3, 55, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Combo(f, CPagePresets::IDC_PRIORITY)->currentText(), QStringLiteral("High"));
}

// A step given a new action stores the device and level its controls show
// for that action: "(none)" and 0 unless the user picks others, never a
// value the step held under its old action (a stray value under "None", or
// a relay code that would name a dimmer).
TEST(PagePresets, ANewActionStoresWhatItsControlsShow)
{
    // Each case loads step 1 with one action, device and level, picks another action, and states
    // the device and level expected to be stored.
    struct Case {
        const char* name;
        int action, device, level; // step 1 as loaded
        int newAction;
        int device2, level2; // step 1 as stored
    };
    const Case cases[] = {
        {"None with strays to Dim", qv::PA_NONE, 7, 9, qv::PA_DIM, 0, 0},
        {"None with strays to On", qv::PA_NONE, 7, 9, qv::PA_ON, 0, 0},
        {"On to Dim", qv::PA_ON, 3, 2, qv::PA_DIM, 0, 0},
        {"On to Preset", qv::PA_ON, 3, 2, qv::PA_PRESET, 0, 0},
        {"Dim to Toggle", qv::PA_DIM, 2, 55, qv::PA_TOGGLE, 0, 0},
        {"Preset to Off->Dim", qv::PA_PRESET, 203, 0, qv::PA_OFF_DIM, 0, 0},
        {"On to Off keeps the relay and priority", qv::PA_ON, 3, 2, qv::PA_OFF, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetFixture f([&c](qv::CRADuzuduDoc& doc) {
            qv::QVPresetItem& item = doc.Presets()[0];
            item.ACTION[0] = static_cast<uint8_t>(c.action);
            item.DEVICE[0] = static_cast<uint8_t>(c.device);
            item.LEVEL[0] = static_cast<uint8_t>(c.level);
            doc.Presets().SetValid(0);
        });
        // The action combo's line index is passed as the PA_ code, so the test relies on the list
        // order matching those codes.
        ChooseLine(Combo(f, CPagePresets::IDC_ACTION), c.newAction);
        ASSERT_TRUE(f.page->ValidatePage(true));
        const qv::QVPresetItem& item = f.doc.Presets()[0];
        // In every case the new action is stored. Device and level are 0 except for On to Off,
        // where the relay and the priority carry over.
        EXPECT_EQ(item.ACTION[0], c.newAction);
        EXPECT_EQ(item.DEVICE[0], c.device2);
        EXPECT_EQ(item.LEVEL[0], c.level2);
    }
}

// A stored dim level the check refuses is marked and kept while the preset
// is only looked at; once the user edits the preset it holds them on it.
TEST(PagePresets, AStoredLevelBeyondTheRangeBlocksOnlyAfterAnEdit)
{
    // Step 1 is Dim with a stored level of 150, beyond the range the check accepts. Step 2 is On
    // with priority 2, so the preset can be edited without touching step 1.
    PresetFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVPresetItem& item = doc.Presets()[0];
        item.ACTION[0] = qv::PA_DIM;
        item.DEVICE[0] = 1;
        item.LEVEL[0] = 150;
        item.ACTION[1] = qv::PA_ON;
        item.DEVICE[1] = 3;
        item.LEVEL[1] = 2;
        doc.Presets().SetValid(0);
    });
    // The out-of-range level is shown exactly as stored, not clipped.
    EXPECT_EQ(Edit(f, CPagePresets::IDC_LEVEL)->text(), QStringLiteral("150"));
    // While the preset is only looked at, the check passes but marks the level edit, and the 150
    // stays in the record.
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_TRUE(f.page->IsMarked(CPagePresets::IDC_LEVEL));
    EXPECT_EQ(f.doc.Presets()[0].LEVEL[0], 150);
    EXPECT_FALSE(f.doc.IsModified());

    ChooseLine(Combo(f, CPagePresets::IDC_PRIORITY + 1), 3); // "High"
    // After the edit, the stored 150 blocks the check at step 1's edit. Step 2's new priority (3)
    // is already in the record even though the check failed.
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstFailId(), CPagePresets::IDC_LEVEL);
    EXPECT_EQ(f.doc.Presets()[0].LEVEL[0], 150);
    EXPECT_EQ(f.doc.Presets()[0].LEVEL[1], 3);

    // Once a level within range is typed, the check passes and stores it.
    TypeInto(Edit(f, CPagePresets::IDC_LEVEL), QStringLiteral("100"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Presets()[0].LEVEL[0], 100);
}

// A page set up but never made current has not filled its item lists yet:
// checking it then writes none of the steps it shows.
TEST(PagePresets, APageNotYetShownKeepsTheSteps)
{
    // A bare PageFixture, without the LoadPage call, models a page set up but never made current.
    PageFixture<CPagePresets> f([](qv::CRADuzuduDoc& doc) {
        qv::QVPresetItem& item = doc.Presets()[0];
        const uint8_t actions[] = {qv::PA_ON, qv::PA_DIM, qv::PA_PRESET, 0, 0, 0, 0, 0};
        const uint8_t devices[] = {3, 2, 203, 0, 0, 0, 0, 0};
        const uint8_t levels[] = {2, 55, 0, 0, 0, 0, 0, 0};
        std::copy(std::begin(actions), std::end(actions), item.ACTION);
        std::copy(std::begin(devices), std::end(devices), item.DEVICE);
        std::copy(std::begin(levels), std::end(levels), item.LEVEL);
        doc.Presets().SetValid(0);
    });
    const qv::QVPresetItem before = f.doc.Presets()[0];
    // Checking this page must leave every byte of the preset as it was and the document
    // unmodified.
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(std::memcmp(&f.doc.Presets()[0], &before, sizeof before), 0);
    EXPECT_FALSE(f.doc.IsModified());
}

TEST(PageDiminps, TimedOnOnlyNeedsAnOnTimeOfAtMostThreeDigits)
{
    PageFixture<CPageDiminps> f;
    // The default type shows the temporary-priority box and hides the ON-time controls.
    // Timed-ON-Only swaps them.
    EXPECT_TRUE(Shown(f, CPageDiminps::IDC_TEMP_PRIORITY));
    EXPECT_FALSE(Shown(f, CPageDiminps::IDC_ON_TIME));
    ChooseLine(Combo(f, CPageDiminps::IDC_TYPE), CPageDiminps::kTypeTimedOnOnly);
    EXPECT_TRUE(Shown(f, CPageDiminps::IDC_ON_TIME));
    EXPECT_TRUE(Shown(f, CPageDiminps::IDC_ON_TIME_UNIT));
    EXPECT_FALSE(Shown(f, CPageDiminps::IDC_TEMP_PRIORITY));

    QLineEdit* onTime = Edit(f, CPageDiminps::IDC_ON_TIME);
    // The ON-time edit takes at most three characters, so "12345" is cut to "123".
    TypeInto(onTime, QStringLiteral("12345"));
    EXPECT_EQ(onTime->text(), QStringLiteral("123"));
    TypeInto(onTime, QString());
    {
        // The closer lives in this block only. Called with false, the check shows its message box,
        // which the closer records and closes.
        MessageBoxCloser closer;
        EXPECT_FALSE(f.page->ValidatePage(false));
        EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Timed-ON must be 0-999 mins")}));
    }
    EXPECT_EQ(f.page->GetFirstFailId(), CPageDiminps::IDC_ON_TIME);

    TypeInto(onTime, QStringLiteral("45"));
    ChooseLine(Combo(f, CPageDiminps::IDC_DEVICE), 2);
    ClickCheckBox(f.Control<QCheckBox>(CPageDiminps::IDC_TEMP_PRIORITY + 1));
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVDimInpItem& item = f.doc.Diminps()[0];
    EXPECT_EQ(item.TYPE[0], CPageDiminps::kTypeTimedOnOnly);
    EXPECT_EQ(item.INFO[0], 45);
    EXPECT_EQ(item.DEVICE[0], 2);
    EXPECT_EQ(item.INFO[1], 1); // "Temp. priority" of a plain switch
    EXPECT_TRUE(f.doc.Diminps().IsValid(0));
}

TEST(PageDiminps, AnInputNotInUseShowsNormalPriorities)
{
    // Input 1 is not in use but stores PRI_ON 3 and PRI_OFF 0 for every switch.
    PageFixture<CPageDiminps> f([](qv::CRADuzuduDoc& doc) {
        for (int k = 0; k < qv::kDimInpSwitches; ++k) {
            doc.Diminps()[1].PRI_ON[k] = 3;
            doc.Diminps()[1].PRI_OFF[k] = 0;
        }
    });
    ClickCell(f.page->GetItemList(), 1, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    for (int k = 0; k < qv::kDimInpSwitches; ++k) {
        SCOPED_TRACE(k);
        // Both combos show "Normal" whatever is stored for an input not in use.
        EXPECT_EQ(Combo(f, CPageDiminps::IDC_PRI_ON + k)->currentText(), QStringLiteral("Normal"));
        EXPECT_EQ(Combo(f, CPageDiminps::IDC_PRI_OFF + k)->currentText(), QStringLiteral("Normal"));
    }
}

// Switch values no control shows as stored (a temporary priority of 5, an
// ON time beyond three digits) and the priorities of an input not in use
// stay as they are while the user only looks; each is written once the user
// edits its control or the input.
TEST(PageDiminps, LookingKeepsInfoAndPrioritiesAsStored)
{
    // Switch 1 is a plain switch with INFO 5, switch 2 is Switch-ON with INFO 2, and switch 3 is
    // Timed-ON/OFF with an ON time of 1500. Input 1 is not in use but stores priorities 3 and 0.
    PageFixture<CPageDiminps> f([](qv::CRADuzuduDoc& doc) {
        qv::QVDimInpItem& item = doc.Diminps()[0];
        item.TYPE[0] = CPageDiminps::kTypeSwitch;
        item.INFO[0] = 5;
        item.TYPE[1] = 3; // Switch-ON
        item.INFO[1] = 2;
        item.TYPE[2] = CPageDiminps::kTypeTimedOnOff;
        item.INFO[2] = 1500;
        doc.Diminps().SetValid(0);
        for (int k = 0; k < qv::kDimInpSwitches; ++k) {
            doc.Diminps()[1].PRI_ON[k] = 3;
            doc.Diminps()[1].PRI_OFF[k] = 0;
        }
    });
    const qv::QVDimInpItem before0 = f.doc.Diminps()[0];
    const qv::QVDimInpItem before1 = f.doc.Diminps()[1];
    auto* tempA = f.Control<QCheckBox>(CPageDiminps::IDC_TEMP_PRIORITY);
    // A stored INFO of 5 shows as a ticked box.
    EXPECT_TRUE(tempA->isChecked());
    // The stored 1500 is shown in full, although typing in this edit is held to three digits.
    EXPECT_EQ(Edit(f, CPageDiminps::IDC_ON_TIME + 2)->text(), QStringLiteral("1500"));

    ClickCell(f.page->GetItemList(), 1, 0); // DI12, not in use
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    EXPECT_EQ(Combo(f, CPageDiminps::IDC_PRI_ON)->currentText(), QStringLiteral("Normal"));
    ClickCell(f.page->GetItemList(), 0, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 0);
    ASSERT_TRUE(f.page->ValidatePage(true));
    // Moving away and back with no edit leaves both items byte-identical and the document
    // unmodified.
    EXPECT_EQ(std::memcmp(&f.doc.Diminps()[0], &before0, sizeof before0), 0);
    EXPECT_EQ(std::memcmp(&f.doc.Diminps()[1], &before1, sizeof before1), 0);
    EXPECT_FALSE(f.doc.IsModified());

    // Clicked twice, the box writes what it shows; the other switches keep theirs.
    ClickCheckBox(tempA);
    // After two clicks the box shows ticked, as before, yet the click counts as an edit: INFO[0]
    // becomes 1 instead of 5. Switch-ON's INFO[1] of 2 is left alone.
    ClickCheckBox(tempA);
    ASSERT_TRUE(tempA->isChecked());
    // Once the input is edited, every one of its fields is checked, so switch 3's stored 1500 now
    // fails until a valid time is typed.
    EXPECT_FALSE(f.page->ValidatePage(true)); // the ON time of 1500 is now the user's to put right
    TypeInto(Edit(f, CPageDiminps::IDC_ON_TIME + 2), QStringLiteral("15"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Diminps()[0].INFO[0], 1);
    EXPECT_EQ(f.doc.Diminps()[0].INFO[1], 2);
    EXPECT_EQ(f.doc.Diminps()[0].INFO[2], 15);

    // Naming DI12 puts it in use with the "Normal" priorities it shows.
    ClickCell(f.page->GetItemList(), 1, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    // Naming the input puts it in use. Its switches then store the "Normal" priorities the combos
    // showed, which is 1 for both PRI_ON and PRI_OFF.
    TypeInto(f.Control<QLineEdit>(qvid::IDC_ITEM_NAME), QStringLiteral("Foyer"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_TRUE(f.doc.Diminps().IsValid(1));
    for (int k = 0; k < qv::kDimInpSwitches; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.doc.Diminps()[1].PRI_ON[k], 1);
        EXPECT_EQ(f.doc.Diminps()[1].PRI_OFF[k], 1);
    }
}

// A new type shows its INFO control from nothing, and that is what is written.
TEST(PageDiminps, ANewTypeWritesTheInfoItShows)
{
    // Switch 1 is Timed-ON-Only with 30 minutes and switch 2 is a plain switch with its box
    // ticked. Each then gets a different type.
    PageFixture<CPageDiminps> f([](qv::CRADuzuduDoc& doc) {
        qv::QVDimInpItem& item = doc.Diminps()[0];
        item.TYPE[0] = CPageDiminps::kTypeTimedOnOnly;
        item.INFO[0] = 30;
        item.TYPE[1] = CPageDiminps::kTypeSwitch;
        item.INFO[1] = 1;
        doc.Diminps().SetValid(0);
    });
    ChooseLine(Combo(f, CPageDiminps::IDC_TYPE), CPageDiminps::kTypeSwitch);
    // The new Switch type starts with the box unticked rather than reading the old ON time of 30
    // as a flag. Likewise the new Timed type shows "0" rather than the old flag of 1.
    EXPECT_FALSE(f.Control<QCheckBox>(CPageDiminps::IDC_TEMP_PRIORITY)->isChecked());
    ChooseLine(Combo(f, CPageDiminps::IDC_TYPE + 1), CPageDiminps::kTypeTimedOnOff);
    EXPECT_EQ(Edit(f, CPageDiminps::IDC_ON_TIME + 1)->text(), QStringLiteral("0"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    // The stored INFO values follow what the controls show: 0 for both switches.
    EXPECT_EQ(f.doc.Diminps()[0].INFO[0], 0);
    EXPECT_EQ(f.doc.Diminps()[0].INFO[1], 0);
}

TEST(PageDimmers, FadeRatesAreStoredInTenths)
{
    // Each case types a fade or ramp time, expects the check to pass or fail, and gives the tenths
    // stored and the text shown after a reload.
    struct Case {
        const char* name;
        int id;
        const char* typed;
        bool ok;
        int stored;      // FADEDNTM or FADEUPTM after the store
        const char* shown;
        int messageId;
    };
    // Times are stored in tenths of a minute. "2.36" rounds to 24 and shows as "2.4", and "10"
    // stores 100 and shows as "10.0". Values above 10.0 are refused with that field's message.
    const Case cases[] = {
        {"fade-down 2.36", CPageDimmers::IDC_FADE_DOWN, "2.36", true, 24, "2.4", 0},
        {"fade-down 10.1", CPageDimmers::IDC_FADE_DOWN, "10.1", false, 0, "10.1", qvid::IDS_FADE_DOWN},
        {"ramp-up 10", CPageDimmers::IDC_RAMP_UP, "10", true, 100, "10.0", 0},
        {"ramp-up 10.1", CPageDimmers::IDC_RAMP_UP, "10.1", false, 0, "10.1", qvid::IDS_RAMP_UP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture<CPageDimmers> f;
        QLineEdit* edit = Edit(f, c.id);
        edit->setMaxLength(8); // the text limit is not what is checked here
        TypeInto(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.page->ValidatePage(true), c.ok);
        if (!c.ok) {
            EXPECT_EQ(f.page->GetFirstFailId(), c.id);
            EXPECT_EQ(LoadString(c.messageId), c.id == CPageDimmers::IDC_FADE_DOWN
                                                   ? QStringLiteral("Fade-Down time must be 0.0 to 10.0 mins")
                                                   : QStringLiteral("Ramp-Up time must be 0.0 to 10.0 mins"));
            EXPECT_EQ(f.page->GetFirstMessageId(), c.messageId);
        }
        // A refused time leaves the new document's 0 in the record.
        const qv::QVDimmerItem& item = f.doc.Dimmers()[0];
        EXPECT_EQ(c.id == CPageDimmers::IDC_FADE_DOWN ? item.FADEDNTM : item.FADEUPTM, c.stored);
        f.page->LoadItem();
        // After reloading, a refused value shows the stored 0 as "0.0".
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.ok ? c.shown : "0.0"));
    }
}

TEST(PageDimmers, TaskLevelIsShownInThePhotocellsRange)
{
    struct Case {
        int range;
        const char* shown; // a task level of 10 %
        const char* unit;
        const char* above; // one past the range's top
        int messageId;
        const char* top;
    };
    // "shown" is what a stored task level of 10 looks like once that range's photocell is chosen.
    // "top" is the highest value accepted in the range, and "above" is one step past it.
    const Case cases[] = {
        {1, "3.3", "fc", "30.1", qvid::IDS_THRESHOLD_30FC, "30.0"},
        {2, "33", "fc", "301", qvid::IDS_THRESHOLD_300FC, "300"},
        {3, "327", "fc", "3001", qvid::IDS_THRESHOLD_3000FC, "3000"},
        {4, "654", "fc", "6001", qvid::IDS_THRESHOLD_6000FC, "6000"},
        {5, "120", "fc", "751", qvid::IDS_THRESHOLD_750FC, "750"},
        {6, "430", "fc", "2501", qvid::IDS_THRESHOLD_2500FC, "2500"},
        {7, "1650", "fc", "7501", qvid::IDS_THRESHOLD_7500FC, "7500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        PageFixture<CPageDimmers> f([&c](qv::CRADuzuduDoc& doc) {
            qv::QVInputItem& input = doc.Inputs()[c.range]; // input number range + 1
            // A TYPE of 2 with a RANGE puts the input in the photocell list at line range + 1. The
            // tests below pick that line and expect PHOTO to store the same number.
            input.TYPE = 2;
            input.RANGE = static_cast<uint8_t>(c.range);
            doc.Inputs().SetValid(c.range);
            doc.Dimmers()[0].TASKLVL = 10;
            doc.Dimmers().SetValid(0);
        });
        QLineEdit* task = Edit(f, CPageDimmers::IDC_TASK_LEVEL);
        auto* unit = f.Control<QLabel>(CPageDimmers::IDC_TASK_UNIT);
        // With no photocell the level shows as a percent.
        EXPECT_EQ(task->text(), QStringLiteral("10"));
        EXPECT_EQ(unit->text(), QStringLiteral("%"));

        // Choosing the photocell switches the task level to the range's unit and converts the
        // shown value.
        ChooseLine(Combo(f, CPageDimmers::IDC_PHOTOCELL), c.range + 1);
        EXPECT_EQ(f.page->GetTaskRange(), c.range);
        EXPECT_EQ(task->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(unit->text(), QString::fromLatin1(c.unit));
        // The value one past the top fits the edit's text limit, so the refusal comes from the
        // range check and its own message, not from the typing limit.
        TypeInto(task, QString::fromLatin1(c.above));
        EXPECT_EQ(task->text(), QString::fromLatin1(c.above)); // fits the text limit
        EXPECT_FALSE(f.page->ValidatePage(true));
        EXPECT_EQ(f.page->GetFirstFailId(), CPageDimmers::IDC_TASK_LEVEL);
        EXPECT_EQ(f.page->GetFirstMessageId(), c.messageId);
        TypeInto(task, QString::fromLatin1(c.top));
        ASSERT_TRUE(f.page->ValidatePage(true));
        // The top of every range is stored as a TASKLVL of 100.
        EXPECT_EQ(f.doc.Dimmers()[0].TASKLVL, 100);
        EXPECT_EQ(f.doc.Dimmers()[0].PHOTO, c.range + 1);
    }
}

TEST(PageDimmers, APhotocellChangeWithABadLevelIsRefused)
{
    // Input 3 (index 2) is offered as a photocell with range 3.
    PageFixture<CPageDimmers> f([](qv::CRADuzuduDoc& doc) {
        doc.Inputs()[2].TYPE = 2;
        doc.Inputs()[2].RANGE = 3;
        doc.Inputs().SetValid(2);
    });
    QLineEdit* task = Edit(f, CPageDimmers::IDC_TASK_LEVEL);
    TypeInto(task, QStringLiteral("150"));
    MessageBoxCloser closer;
    QComboBox* photo = Combo(f, CPageDimmers::IDC_PHOTOCELL);
    // activated is emitted by hand because setCurrentIndex alone emits only currentIndexChanged,
    // not the signal a user's pick sends.
    photo->setCurrentIndex(3);
    emit photo->activated(3);
    // A typed level of 150 does not pass the percent check, so the photocell change is refused
    // with the percent message. The combo goes back to "(none)" while the level and its "%" unit
    // stay as they were.
    EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Threshold must be 0-100%")}));
    EXPECT_EQ(Combo(f, CPageDimmers::IDC_PHOTOCELL)->currentText(), QStringLiteral("(none)"));
    EXPECT_EQ(f.page->GetTaskRange(), 0);
    EXPECT_EQ(task->text(), QStringLiteral("150"));
    EXPECT_EQ(f.Control<QLabel>(CPageDimmers::IDC_TASK_UNIT)->text(), QStringLiteral("%"));
}

TEST(PageDimmers, EditingIsDisabledWhileNoDimmerExists)
{
    // A panel configuration with no dimmer board leaves the page with no dimmer to show.
    PageFixture<CPageDimmers> f([](qv::CRADuzuduDoc& doc) { doc.SetPanelConfig(1, 0, 0); });
    // The listed control ids, together with the item name edit, must all follow the item's
    // presence: disabled with no dimmer, enabled again once a board appears.
    const int ids[] = {3501, 3502, 3503, 3504, 3505, 3506, 3507, 3508, 3510, 3511, 3512, qvid::IDC_ITEM_NAME};
    EXPECT_EQ(f.page->GetItemList()->count(), 0);
    EXPECT_EQ(f.page->GetCurrentItem(), -1);
    for (int id : ids)
        EXPECT_FALSE(f.Control<QWidget>(id)->isEnabled()) << id;
    // With no item, the check still passes.
    EXPECT_TRUE(f.page->ValidatePage(true));

    f.doc.SetPanelConfig(1, 0, 0x2); // board 2: DM21..DM28
    f.page->PanelChanged();
    EXPECT_EQ(f.page->GetItemList()->count(), 8);
    // Board 2's dimmers follow the eight of board 1, so its first dimmer, DM21, is item 8.
    EXPECT_EQ(f.page->GetCurrentItem(), 8);
    for (int id : ids)
        EXPECT_TRUE(f.Control<QWidget>(id)->isEnabled()) << id;
}

TEST(PageDimParms, NewConfigurationAndLevelLimits)
{
    struct Case {
        const char* typed;
        bool ok;
        int stored;
    };
    // 101 and -1 are refused and the stored 90 is kept. 100 and 0 are the limits and are both
    // stored.
    const Case cases[] = {{"101", false, 90}, {"-1", false, 90}, {"100", true, 100}, {"0", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PageFixture<CPageDimParms> f;
        f.page->LoadPage();
        EXPECT_EQ(Edit(f, CPageDimParms::IDC_LEVEL)->text(), QStringLiteral("90"));
        EXPECT_EQ(Combo(f, CPageDimParms::IDC_INPUT)->currentText(), QStringLiteral("(none)"));
        // PasteOver puts in a whole text at once, including "-1".
        PasteOver(Edit(f, CPageDimParms::IDC_LEVEL), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.page->ValidatePage(true), c.ok);
        if (!c.ok) {
            EXPECT_EQ(f.page->GetFirstFailId(), CPageDimParms::IDC_LEVEL);
            EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_DIM_LEVEL);
        }
        // A refused level keeps the stored one.
        EXPECT_EQ(f.doc.Record().DIMMING.DEMANDPCT, c.stored);
    }
}

TEST(PageDimParms, InputListHoldsThePresentInputsInUseOrNot)
{
    // DEMANDINP of 3 should select the line for MI03.
    PageFixture<CPageDimParms> f([](qv::CRADuzuduDoc& doc) { doc.Record().DIMMING.DEMANDINP = 3; });
    f.page->LoadPage();
    QComboBox* input = Combo(f, CPageDimParms::IDC_INPUT);
    int present = 0;
    for (int i = 0; i < qv::kInputCount; ++i)
        present += f.doc.Inputs().Exists(i) ? 1 : 0;
    // The list holds "(none)" plus every present input, whether in use or not, so the count
    // follows Exists, not the in-use marks.
    EXPECT_EQ(input->count(), 1 + present); // "(none)", then the present inputs, none in use
    EXPECT_TRUE(input->currentText().startsWith(QStringLiteral("MI03")));
    ChooseLine(input, 5);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().DIMMING.DEMANDINP, 5);
}

namespace {

using PowerOnFixture = PageFixture<CPageDimPowerOn>;

QTableWidget* PowerOnList(const PowerOnFixture& f) { return f.Control<QTableWidget>(CPageDimPowerOn::IDC_LIST); }

// ColumnTexts collects the text of one column, row by row. It expects every cell of that column to
// hold an item.
QStringList ColumnTexts(QTableWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

// The check states of "Zero", "Last" and "Max", and whether they are enabled.
struct Boxes {
    Qt::CheckState zero, last, max;
    bool enabled;
    bool operator==(const Boxes& o) const
    {
        return zero == o.zero && last == o.last && max == o.max && enabled == o.enabled;
    }
};
// This operator lets gtest print a Boxes value when an EXPECT_EQ on it fails.
std::ostream& operator<<(std::ostream& os, const Boxes& b)
{
    return os << "{" << b.zero << "," << b.last << "," << b.max << (b.enabled ? ", enabled}" : ", disabled}");
}

// Only the Zero box's enabled state is read. The tests assume all three boxes are enabled or
// disabled together.
Boxes BoxesOf(const PowerOnFixture& f)
{
    auto* zero = f.Control<QCheckBox>(CPageDimPowerOn::IDC_ZERO);
    return {zero->checkState(), f.Control<QCheckBox>(CPageDimPowerOn::IDC_LAST)->checkState(),
            f.Control<QCheckBox>(CPageDimPowerOn::IDC_MAX)->checkState(), zero->isEnabled()};
}

} // namespace

TEST(PageDimPowerOn, ListsTheDimmersOfThePresentBoards)
{
    PowerOnFixture f([](qv::CRADuzuduDoc& doc) {
        // With boards 1 and 3, the list holds 16 rows. DM32 is row 9, and bit 17 of the masks,
        // since board 3's bits start at 16.
        doc.SetPanelConfig(1, 0, 0x5); // boards 1 and 3
        doc.Dimmers().SetName(17, "Stage");
        doc.Record().DIMPOWERON.FIXED = 1u << 17;
    });
    const QStringList names = ColumnTexts(PowerOnList(f), CPageDimPowerOn::kColumnDevice);
    ASSERT_EQ(names.size(), 16);
    QStringList labels;
    for (const QString& name : names)
        labels << name.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(labels, QStringList({"DM11", "DM12", "DM13", "DM14", "DM15", "DM16", "DM17", "DM18", "DM31", "DM32",
                                   "DM33", "DM34", "DM35", "DM36", "DM37", "DM38"}));
    EXPECT_EQ(names[9], QStringLiteral("DM32 Stage"));
    // A FIXED bit with a clear STATE bit shows "Zero". A clear FIXED bit shows "Last".
    EXPECT_EQ(PowerOnList(f)->item(9, CPageDimPowerOn::kColumnState)->text(), QStringLiteral("Zero"));
    EXPECT_EQ(PowerOnList(f)->item(0, CPageDimPowerOn::kColumnState)->text(), QStringLiteral("Last"));
}

TEST(PageDimPowerOn, CheckBoxesShowTheSettingsOfTheSelection)
{
    PowerOnFixture f([](qv::CRADuzuduDoc& doc) {
        // DM11 Max, DM12 Last (with a stray STATE bit), DM13 Zero, DM14 Max.
        doc.Record().DIMPOWERON.FIXED = 0b1101;
        // Bit by bit: FIXED and STATE both set means Max, FIXED alone means Zero, and no FIXED bit
        // means Last, whatever STATE holds.
        doc.Record().DIMPOWERON.STATE = 0b1011;
    });
    f.page->LoadPage();
    QTableWidget* list = PowerOnList(f);
    // With nothing selected, all three boxes are unticked and disabled.
    EXPECT_EQ(BoxesOf(f), (Boxes{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, false}));
    ClickCell(list, 0, CPageDimPowerOn::kColumnDevice);
    EXPECT_EQ(BoxesOf(f), (Boxes{Qt::Unchecked, Qt::Unchecked, Qt::Checked, true}));
    ClickCell(list, 1, CPageDimPowerOn::kColumnDevice, Qt::ControlModifier);
    // When the selected dimmers differ on a setting, its box is partly checked. It is fully
    // checked only when all of them agree.
    EXPECT_EQ(BoxesOf(f), (Boxes{Qt::Unchecked, Qt::PartiallyChecked, Qt::PartiallyChecked, true}));
    ClickCell(list, 2, CPageDimPowerOn::kColumnDevice, Qt::ControlModifier);
    EXPECT_EQ(BoxesOf(f), (Boxes{Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::PartiallyChecked, true}));

    // "Last" on the two Max dimmers clears both their bits.
    ClickCell(list, 0, CPageDimPowerOn::kColumnDevice);
    ClickCell(list, 3, CPageDimPowerOn::kColumnDevice, Qt::ControlModifier);
    ClickCheckBox(f.Control<QCheckBox>(CPageDimPowerOn::IDC_LAST));
    EXPECT_EQ(BoxesOf(f), (Boxes{Qt::Unchecked, Qt::Checked, Qt::Unchecked, true}));
    EXPECT_EQ(ColumnTexts(list, CPageDimPowerOn::kColumnState).mid(0, 4),
              QStringList({"Last", "Last", "Zero", "Last"}));
    EXPECT_TRUE(f.doc.IsModified());
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().DIMPOWERON.FIXED, 0b0100u);
    EXPECT_EQ(f.doc.Record().DIMPOWERON.STATE, 0b0010u);

    // "Zero" sets FIXED and clears STATE.
    ClickCell(list, 1, CPageDimPowerOn::kColumnDevice);
    // Zero on DM12 sets FIXED bit 1 (0b0110) and clears its stray STATE bit, leaving STATE at 0.
    ClickCheckBox(f.Control<QCheckBox>(CPageDimPowerOn::IDC_ZERO));
    EXPECT_EQ(BoxesOf(f), (Boxes{Qt::Checked, Qt::Unchecked, Qt::Unchecked, true}));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().DIMPOWERON.FIXED, 0b0110u);
    EXPECT_EQ(f.doc.Record().DIMPOWERON.STATE, 0b0000u);
}

TEST(PageDimPowerOn, APanelChangeKeepsTheWorkingMasks)
{
    // Boards 1 and 2 give 16 rows. Row 9 is DM22, which is bit 9.
    PowerOnFixture f([](qv::CRADuzuduDoc& doc) { doc.SetPanelConfig(1, 0, 0x3); });
    QTableWidget* list = PowerOnList(f);
    ASSERT_EQ(list->rowCount(), 16);
    ClickCell(list, 9, CPageDimPowerOn::kColumnDevice); // DM22
    ClickCheckBox(f.Control<QCheckBox>(CPageDimPowerOn::IDC_MAX));

    f.doc.SetPanelConfig(1, 0, 0x1);
    // Dropping board 2 removes its rows and the selection and disables the boxes. The Max setting
    // for DM22 is still stored in both masks.
    f.page->PanelChanged();
    EXPECT_EQ(list->rowCount(), 8);
    EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(BoxesOf(f).enabled, false);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().DIMPOWERON.FIXED, 1u << 9);
    EXPECT_EQ(f.doc.Record().DIMPOWERON.STATE, 1u << 9);

    f.doc.SetPanelConfig(1, 0, 0x3);
    f.page->PanelChanged();
    // Bringing board 2 back shows DM22's kept Max setting again.
    EXPECT_EQ(list->item(9, CPageDimPowerOn::kColumnState)->text(), QStringLiteral("Max"));
}

TEST(PagePresets, ADimmerOfAMissingBoardIsKeptUntilChanged)
{
    PresetFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVPresetItem& item = doc.Presets()[0];
        item.ACTION[0] = qv::PA_DIM;
        // Dimmer codes count from 1, so 11 is the third dimmer of board 2.
        item.DEVICE[0] = 11; // DM23: board 2 is not configured
        item.LEVEL[0] = 60;
        doc.Presets().SetValid(0);
    });
    f.page->LoadItem();
    QComboBox* dimmer = Combo(f, CPagePresets::IDC_DIMMER);
    // A dimmer on a board the panel lacks is still shown, with a note, and stored unchanged while
    // only looked at.
    EXPECT_EQ(dimmer->currentText(), QStringLiteral("DM23 (not on this panel)"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Presets()[0].DEVICE[0], 11);

    // Chosen by the user, "(none)" is stored.
    dimmer->setCurrentIndex(0);
    // activated is emitted by hand so this counts as the user's pick. That pick stores 0 for
    // "(none)".
    emit dimmer->activated(0);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Presets()[0].DEVICE[0], 0);
}

// With its board taken away, a page with no item left shows its disabled
// controls empty, not the values of the item shown last.
TEST(DimmingPages, NoItemLeftShowsEmptyControls)
{
    // Each case names a page, a factory for it, and a fill that gives the first item values in
    // every kind of control.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFormIndexView>(qv::CRADuzuduDoc&)> make;
        std::function<void(qv::CRADuzuduDoc&)> fill; // the first item, with values
    };
    const Case cases[] = {
        {"Dimmers", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageDimmers>(d); },
         [](qv::CRADuzuduDoc& d) {
             qv::QVDimmerItem& item = d.Dimmers()[0];
             item.DIMTOOFF = 1;
             item.DTOFFLVL = 40;
             item.DTOFFTM = 30;
             item.FADEDNTM = 25;
             item.RELAY = 1;
             item.TASKLVL = 70;
             item.RLMODE = 2;
             d.Dimmers().SetName(0, "Stage");
             d.Dimmers().SetValid(0);
         }},
        {"Dimmer Inputs", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageDiminps>(d); },
         [](qv::CRADuzuduDoc& d) {
             qv::QVDimInpItem& item = d.Diminps()[0];
             item.TYPE[0] = 2; // Timed-ON-Only
             item.INFO[0] = 45;
             item.TYPE[1] = 0;
             item.INFO[1] = 1; // temporary priority
             item.DEVICE[1] = 2;
             item.PRI_ON[2] = 3;
             d.Diminps().SetName(0, "Door");
             d.Diminps().SetValid(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::CRADuzuduDoc doc;
        doc.OnNewDocument();
        c.fill(doc);
        // The page is built after the fill and then initialised, shown and loaded in that order,
        // so item 0 is current with its values showing.
        std::unique_ptr<CFormIndexView> page = c.make(doc);
        page->InitialisePage();
        page->show();
        page->LoadPage();
        ASSERT_EQ(page->GetCurrentItem(), 0);
        ASSERT_EQ(FindControlAs<QLineEdit>(page.get(), qvid::IDC_ITEM_NAME)->text().isEmpty(), false);

        // Removing every board leaves no item, so the current item becomes -1.
        doc.SetPanelConfig(1, 0, 0);
        page->PanelChanged();
        ASSERT_EQ(page->GetCurrentItem(), -1);
        QWidget* area = page->GetItemList()->parentWidget();
        int looked = 0;
        // Line edits inside combo boxes are skipped here. The combo loop below already checks
        // their text.
        for (QLineEdit* edit : area->findChildren<QLineEdit*>()) {
            if (edit->parentWidget() && qobject_cast<QComboBox*>(edit->parentWidget()))
                continue;
            ++looked;
            EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString() << " shows " << edit->text().toStdString();
        }
        for (QComboBox* combo : area->findChildren<QComboBox*>()) {
            ++looked;
            EXPECT_TRUE(combo->currentText().isEmpty()) << combo->objectName().toStdString() << " shows "
                                                        << combo->currentText().toStdString();
        }
        for (QCheckBox* box : area->findChildren<QCheckBox*>()) {
            ++looked;
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        }
        // Requiring more than ten controls checked keeps the test from passing when the searches
        // find nothing.
        EXPECT_GT(looked, 10);
        // With no item left, the check must still pass.
        EXPECT_TRUE(page->ValidatePage(true));
    }
}
