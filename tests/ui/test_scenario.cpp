// The Scenarios page and the "Create Scenario" dialog, driven as a user
// would: every scenario run end to end, and the steps' checks, lists and
// conversions.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QScrollArea>
#include <QTimer>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "pagescenarios.h"
#include "pagetestutil.h"
#include "qvids.h"
#include "qvscenario.h"
#include "qvstrings.h"
#include "scndialog.h"
#include "scninputs.h"
#include "scnrlygrp.h"
#include "scnschedule.h"
#include "timeentrygroup.h"
#include "testutil.h"
#include "uitestutil.h"

namespace {

using ScnFixture = PageFixture<CPageScenarios>;

// Control ids of each input step's list and name edit. Each step has its own hundred, and its name
// edit sits two above its list.
constexpr int kSwitchList = 10001;
constexpr int kSwitchName = 10003;
constexpr int kTimedList = 10101;
constexpr int kTimedName = 10103;
constexpr int kMotionList = 10201;
constexpr int kMotionName = 10203;
constexpr int kPhotoList = 10301;
constexpr int kPhotoName = 10303;
constexpr int kInputList = 10401;
constexpr int kInputName = 10403;
// Time-row ids are a row base plus the field's offset inside CTimeEntryGroup. The first row is the
// ON time and the second the OFF time, as the accessible names checked further down confirm.
constexpr int kOnTime = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit;
constexpr int kOffTime = CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kTimeEdit;
constexpr int kOffAmPm = CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kAmPmEdit;
constexpr int kOnOffset = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetEdit;

// The items the table-driven run chooses.
constexpr int kSwitchInput = 2;  // MI03
constexpr int kMotionInput = 4;  // MI05
constexpr int kPhotoInput = 6;   // MI07
constexpr int kExtInput = 49;    // MAX2
// Record indices are zero-based. The lists' codes are these plus one for inputs, schedules and
// relays, and 101 plus the index for groups.
constexpr int kSchedule = 9;     // S10
constexpr int kRelay = 3;        // MR04
constexpr int kGroup = 1;        // G02

// A dialog shown without a modal loop, with its own working set.
struct DialogFixture {
    // The document is reset to a new one before prepare runs, so each test seeds only what it
    // needs. The working set is reset to the zero-based scenario number. Status messages the
    // dialog sends are collected in order, so tests can read the latest one with last().
    explicit DialogFixture(int number, const std::function<void(qv::CRADuzuduDoc&)>& prepare = {})
    {
        doc.OnNewDocument();
        if (prepare)
            prepare(doc);
        set.Reset(number - 1);
        dialog = std::make_unique<CScnDialog>(doc, set, nullptr, [this](const QString& t) { status << t; });
        // The dialog is shown and made the active window so that key clicks and focus checks reach
        // it without a modal loop.
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    template <class T>
    T* Control(int id) const
    {
        return FindControlAs<T>(dialog.get(), id);
    }
    QLineEdit* Edit(int id) const { return Control<QLineEdit>(id); }

    qv::CRADuzuduDoc doc;
    qv::QVScenarioSet set;
    std::unique_ptr<CScnDialog> dialog;
    QStringList status;
};

// Chooses the line of a code in a step's list with the keyboard.
void ChooseCode(const QWidget* owner, int listId, int code)
{
    // The ASSERTs return from this void helper at once, so a missing list or code never leads to
    // ChooseLine acting on a null combo or on line -1.
    auto* combo = FindControlAs<QComboBox>(owner, listId);
    ASSERT_NE(combo, nullptr) << listId;
    const int line = combo->findData(code);
    ASSERT_GE(line, 0) << "code " << code;
    ChooseLine(combo, line);
}

// Ticks or unticks a line of a check list: click it, then Space.
void ToggleLine(QListWidget* list, int row)
{
    // The click makes the row current and gives the list focus; Space then toggles that current
    // row's check.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::keyClick(list, Qt::Key_Space);
}

// Clicks a line of a list, scrolled into view first.
void ClickRow(QListWidget* list, int row)
{
    // Scrolling first keeps the row's cell inside the viewport, which is where ClickCell clicks.
    list->scrollToItem(list->item(row));
    ClickCell(list, row, 0);
}

// Looks up a row by the index kept in its UserRole data rather than by position. Returns -1 when
// no row carries that index.
int RowOfIndex(QListWidget* list, int index)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == index)
            return row;
    return -1;
}

void ClickButton(const QWidget* owner, int id)
{
    auto* button = FindControlAs<QAbstractButton>(owner, id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Runs a scenario from the page: selects its line, clicks Create and lets
// `drive` work the modal dialog. A dialog still open afterwards is
// cancelled, so a failing drive never hangs the test.
void RunFromPage(ScnFixture& f, int number, const std::function<void(CScnDialog&)>& drive)
{
    // Rows hold the zero-based scenario index in UserRole. Header rows match no number, so only
    // the scenario's own row becomes current.
    QListWidget* list = f.Control<QListWidget>(CPageScenarios::IDC_LIST);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == number - 1)
            list->setCurrentRow(row);
    bool ran = false;
    // The zero-delay shot is queued before the click. It fires inside the event loop that runs
    // while the Create click is handled, which is where the modal dialog becomes active. Without a
    // modal dialog it returns, and ran stays false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CScnDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ran = true;
        drive(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    ClickButton(f.page.get(), CPageScenarios::IDC_CREATE);
    EXPECT_TRUE(ran) << "no dialog for scenario " << number;
}

// Which items of the record differ between two copies.
std::set<std::string> ChangedItems(const qv::QVRecord& a, const qv::QVRecord& b)
{
    std::set<std::string> changed;
    // Compares element by element with memcmp, so any byte change in an item counts as a change.
    // Labels are one-based (index 0 becomes "#1"), the same as Label() makes.
    auto compare = [&changed](const char* name, const auto& x, const auto& y, int count) {
        for (int i = 0; i < count; ++i)
            if (std::memcmp(&x[i], &y[i], sizeof x[i]) != 0)
                changed.insert(std::string(name) + "#" + std::to_string(i + 1));
    };
    compare("RELAYS", a.RELAYS, b.RELAYS, qv::kRelayCount);
    compare("GROUPS", a.GROUPS, b.GROUPS, qv::kGroupCount);
    compare("SCHEDULE", a.SCHEDULE, b.SCHEDULE, qv::kScheduleCount);
    compare("INPUTS", a.INPUTS, b.INPUTS, qv::kInputCount);
    compare("OPEN_CLOSE", a.OPEN_CLOSE, b.OPEN_CLOSE, qv::kOpenCloseCount);
    compare("HOLIDAY", a.HOLIDAY, b.HOLIDAY, qv::kHolidayCount);
    compare("HOL_SCH", a.HOL_SCH, b.HOL_SCH, qv::kHolSchCount);
    compare("OUTPUTS", a.OUTPUTS, b.OUTPUTS, qv::kOutputCount);
    compare("USERS", a.USERS, b.USERS, qv::kUserCount);
    compare("PRESETS", a.PRESETS, b.PRESETS, qv::kPresetCount);
    compare("DIMMERS", a.DIMMERS, b.DIMMERS, qv::kDimmerCount);
    compare("DIMINPS", a.DIMINPS, b.DIMINPS, qv::kDimInpCount);
    // Every byte before OPEN_CLOSE is compared as a single "settings" block. DIMMING is compared
    // on its own.
    const std::size_t head = offsetof(qv::QVRecord, OPEN_CLOSE);
    if (std::memcmp(&a, &b, head) != 0)
        changed.insert("settings");
    if (std::memcmp(&a.DIMMING, &b.DIMMING, sizeof a.DIMMING) != 0)
        changed.insert("DIMMING");
    return changed;
}

std::string Label(const char* section, int index) { return std::string(section) + "#" + std::to_string(index + 1); }

} // namespace

TEST(ScenarioPage, ListsTwoHeadersAndTwentyFourScenarios)
{
    ScnFixture f;
    QListWidget* list = f.Control<QListWidget>(CPageScenarios::IDC_LIST);
    auto* create = f.Control<QPushButton>(CPageScenarios::IDC_CREATE);
    auto* description = f.Control<QLabel>(CPageScenarios::IDC_DESCRIPTION);
    // 26 rows: two headers at rows 0 and 7, six outdoor scenarios at rows 1-6 and eighteen indoor
    // ones at rows 8-25. Row 15 is therefore scenario 7 + 7 = 14.
    ASSERT_EQ(list->count(), 26);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Outdoor"));
    EXPECT_EQ(list->item(7)->text(), QStringLiteral("Indoor"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("    Photocell ON/OFF"));
    EXPECT_EQ(list->item(25)->text(), QStringLiteral("    Master Override Ext Input"));
    for (int row = 0; row < list->count(); ++row) {
        if (row != 0 && row != 7) {
            EXPECT_TRUE(list->item(row)->text().startsWith(QStringLiteral("    "))) << row;
        }
    }
    // With no scenario chosen, Create stays disabled.
    EXPECT_FALSE(create->isEnabled());
    EXPECT_EQ(create->toolTip(), QStringLiteral("Create the scenario"));
    EXPECT_TRUE(f.page->GetInfoText().startsWith(QStringLiteral("Create programming for inputs")));

    // Scenario 14 (row 15) holds a line break.
    ClickRow(list, 15);
    EXPECT_TRUE(create->isEnabled());
    EXPECT_TRUE(description->text().contains(QStringLiteral("Lights\nturn ON")));
    QTest::keyClick(list, Qt::Key_Down); // scenario 15
    EXPECT_EQ(description->text(), QStringLiteral("Schedule ON/OFF control."));
    // A header row clears the description and disables Create again.
    ClickRow(list, 7); // "Indoor"
    EXPECT_TRUE(description->text().isEmpty());
    EXPECT_FALSE(create->isEnabled());
}

// Every scenario with fixed choices: exactly its inputs, schedule and relay
// or group change, with the priorities, time types, function and device of
// the scenario table. Odd scenarios use relay MR04, even ones group G02 of
// MR01 and MR02.
TEST(ScenarioPage, EveryScenarioWritesItsItemsAndNothingElse)
{
    // What one record input must hold after the run: its index, TYPE and ON/OFF priorities.
    struct InputWant {
        int index;
        int type;
        int priOn;
        int priOff;
    };
    struct Case {
        int number;
        std::vector<InputWant> inputs;
        int onType; // -1: no schedule
        int offType;
        int schedPriOn;
        int schedPriOff;
        int func; // relay function of the relay or of the group's relays
    };
    const InputWant sw{kSwitchInput, 0, 1, 1};
    const InputWant timed{kSwitchInput, 3, 1, 1};
    const InputWant motion{kMotionInput, 1, 1, 1};
    const InputWant photo{kPhotoInput, 2, 1, 1};
    // Copies an input want with other priorities. For example, with(photo, 1, 0) is the photocell
    // at TYPE 2 with PRI_ON 1 and PRI_OFF 0.
    auto with = [](InputWant in, int on, int off) {
        in.priOn = on;
        in.priOff = off;
        return in;
    };
    const Case cases[] = {
        {1, {photo}, -1, 0, 0, 0, 0},
        {2, {with(photo, 1, 0)}, 1, 1, 0, 1, 0},
        {3, {with(photo, 1, 0), timed}, 0, 1, 1, 1, 0},
        {4, {}, 3, 2, 1, 1, 0},
        {5, {}, 3, 1, 1, 1, 0},
        {6, {timed}, 3, 1, 1, 1, 0},
        {7, {sw}, -1, 0, 0, 0, 0},
        {8, {motion}, -1, 0, 0, 0, 0},
        {9, {sw, with(motion, 0, 1)}, -1, 0, 0, 0, 0},
        {10, {photo}, 1, 1, 0, 2, 0},
        {11, {photo, with(timed, 2, 1)}, 1, 1, 0, 2, 0},
        {12, {motion, with(photo, 0, 1)}, -1, 0, 0, 0, 0},
        {13, {sw, with(photo, 0, 1)}, -1, 0, 0, 0, 0},
        {14, {sw, with(motion, 0, 1), with(photo, 0, 1)}, -1, 0, 0, 0, 0},
        {15, {}, 1, 1, 1, 1, 0},
        {16, {with(timed, 2, 1)}, 1, 1, 1, 1, 0},
        {17, {sw}, 1, 1, 1, 1, 1},
        {18, {sw}, 0, 1, 1, 1, 1},
        {19, {}, 1, 1, 1, 1, 3},
        {20, {}, 0, 1, 1, 1, 3},
        {21, {sw}, 1, 1, 2, 1, 0},
        {22, {motion}, 1, 1, 2, 0, 0},
        {23, {with(sw, 3, 1)}, -1, 0, 0, 0, 0},
        {24, {{kExtInput, 0, 3, 1}}, -1, 0, 0, 0, 0},
    };
    // The table must hold one case per scenario, so a scenario added later cannot go untested.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(qv::kScenarioCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scenario " << c.number);
        ScnFixture f;
        // Scenario 2 uses group G02 (code 102), while scenario 3 uses relay MR04 (code 4).
        const bool useGroup = c.number % 2 == 0;
        // A snapshot taken before the run, so that ChangedItems can show the run touched nothing
        // beyond the wanted items.
        const qv::QVRecord before = f.doc.Record();
        RunFromPage(f, c.number, [&](CScnDialog& dlg) {
            // Each input step the scenario may show, with the code to choose (index plus one) and
            // a name to type.
            const struct {
                int list, name, code;
                const char* text;
            } inputs[] = {{kSwitchList, kSwitchName, kSwitchInput + 1, "Sw"},
                          {kTimedList, kTimedName, kSwitchInput + 1, "Timed"},
                          {kMotionList, kMotionName, kMotionInput + 1, "Mo"},
                          {kPhotoList, kPhotoName, kPhotoInput + 1, "Ph"},
                          {kInputList, kInputName, kExtInput + 1, "Ex"}};
            for (const auto& in : inputs) {
                // Steps the dialog for this scenario does not hold are skipped, so one driver can
                // serve all 24 scenarios.
                if (!FindControl(&dlg, in.list))
                    continue;
                ChooseCode(&dlg, in.list, in.code);
                TypeInto(FindControlAs<QLineEdit>(&dlg, in.name), QString::fromLatin1(in.text));
            }
            // 45 minutes here is what the type-3 inputs must show in INFO1 further down.
            if (auto* minutes = FindControlAs<QLineEdit>(&dlg, CScnSwTimed::IDC_TIME))
                TypeInto(minutes, QStringLiteral("45"));
            if (auto* kind = FindControlAs<QComboBox>(&dlg, CScnInput::IDC_TYPE))
                ChooseLine(kind, 3); // "Toggle NC"
            if (FindControl(&dlg, CScnSch::IDC_LIST)) {
                ChooseCode(&dlg, CScnSch::IDC_LIST, kSchedule + 1);
                TypeInto(FindControlAs<QLineEdit>(&dlg, CScnSch::IDC_NAME), QStringLiteral("Sched"));
            }
            // The same device code is used later to check DEVICE on every written input and
            // schedule.
            ChooseCode(&dlg, CScnRlyGrp::IDC_LIST, useGroup ? 101 + kGroup : kRelay + 1);
            if (useGroup) {
                auto* relays = FindControlAs<QListWidget>(&dlg, CScnRlyGrp::IDC_RELAYS);
                // Ticking relay indices 0 and 1 is expected to give the group's RELAYS[0] the
                // value 3 (bits 0 and 1).
                ToggleLine(relays, RowOfIndex(relays, 0));
                ToggleLine(relays, RowOfIndex(relays, 1));
            }
            TypeInto(FindControlAs<QLineEdit>(&dlg, CScnRlyGrp::IDC_NAME), QStringLiteral("Dev"));
            ClickButton(&dlg, CScnDialog::IDC_CREATE);
            // If the dialog is still open, a check failed, and the first message id is printed to
            // show which one.
            EXPECT_FALSE(dlg.isVisible()) << dlg.GetFirstMessageId();
        });
        const qv::QVRecord& rec = f.doc.Record();
        EXPECT_TRUE(f.doc.IsModified());
        const int device = useGroup ? 101 + kGroup : kRelay + 1;

        std::set<std::string> want;
        // Each wanted input is checked field by field, and its label goes into the set of items
        // expected to change.
        for (const InputWant& in : c.inputs) {
            want.insert(Label("INPUTS", in.index));
            const qv::QVInputItem& item = rec.INPUTS[in.index];
            SCOPED_TRACE(Label("INPUTS", in.index));
            EXPECT_EQ(item.VALID, 1);
            EXPECT_EQ(item.TYPE, in.type);
            EXPECT_EQ(item.PRI_ON, in.priOn);
            EXPECT_EQ(item.PRI_OFF, in.priOff);
            EXPECT_EQ(item.DEVICE, device);
            if (in.type == 3) {
                EXPECT_EQ(item.INFO1, 45);
            }
            // The external input keeps the "Toggle NC" line as INFO1 3.
            if (in.index == kExtInput) {
                EXPECT_EQ(item.INFO1, 3);
            }
            // Photocell inputs keep the dialog's starting thresholds of 10 and 90.
            if (in.type == 2) {
                EXPECT_EQ(item.INFO1, 10);
                EXPECT_EQ(item.INFO2, 90);
            }
        }
        // An onType of -1 marks a scenario without a schedule step. In that case SCHEDULE#10 must
        // not appear among the changes.
        if (c.onType >= 0) {
            want.insert(Label("SCHEDULE", kSchedule));
            const qv::QVScheduleItem& s = rec.SCHEDULE[kSchedule];
            EXPECT_EQ(s.VALID, 1);
            EXPECT_STREQ(s.NAME, "Sched");
            EXPECT_EQ(s.TIME.ON_TYPE, c.onType);
            EXPECT_EQ(s.TIME.OFF_TYPE, c.offType);
            EXPECT_EQ(s.PRI_ON, c.schedPriOn);
            EXPECT_EQ(s.PRI_OFF, c.schedPriOff);
            EXPECT_EQ(s.DEVICE, device);
            // Without any days chosen, the schedule is Mon-Fri with DAYS 62.
            EXPECT_EQ(s.TIME.DAYS_TYPE, qv::DT_MONFRI);
            EXPECT_EQ(s.TIME.DAYS, 62);
            if (c.offType == qv::TT_CLOCK) {
                EXPECT_EQ(s.TIME.OFF[1], 17 * 60);
            }
            if (c.onType == qv::TT_CLOCK) {
                EXPECT_EQ(s.TIME.ON[1], c.number == 2 ? 17 * 60 : 8 * 60);
            }
        }
        // A group run changes the group and both ticked relays, whose FUNC is set. A relay run
        // changes only MR04.
        if (useGroup) {
            want.insert(Label("GROUPS", kGroup));
            want.insert(Label("RELAYS", 0));
            want.insert(Label("RELAYS", 1));
            const qv::QVGroupItem& g = rec.GROUPS[kGroup];
            EXPECT_STREQ(g.NAME, "Dev");
            EXPECT_EQ(g.RELAYS[0], 3u);
            EXPECT_EQ(rec.RELAYS[0].FUNC, c.func);
            EXPECT_EQ(rec.RELAYS[1].FUNC, c.func);
        } else {
            want.insert(Label("RELAYS", kRelay));
            EXPECT_STREQ(rec.RELAYS[kRelay].NAME, "Dev");
            EXPECT_EQ(rec.RELAYS[kRelay].VALID, 1);
            EXPECT_EQ(rec.RELAYS[kRelay].FUNC, c.func);
        }
        // Exact set equality: any item written beyond the wanted ones fails the run, and so does
        // any wanted item left unchanged.
        EXPECT_EQ(ChangedItems(before, rec), want);
    }
}

TEST(ScenarioPage, CancelLeavesTheConfigurationAndItsFlag)
{
    ScnFixture f;
    // From line 2: the first line is the time of writing.
    const std::string before = qvtest::FromLine2(f.doc.StoreToString());
    // The page's own status messages are collected, separately from the dialog's.
    QStringList status;
    QObject::connect(f.page.get(), &CFormPageView::statusMessage, [&status](const QString& t) { status << t; });
    RunFromPage(f, 7, [](CScnDialog& dlg) {
        ChooseCode(&dlg, kSwitchList, 1);
        ChooseCode(&dlg, CScnRlyGrp::IDC_LIST, 1);
        ClickButton(&dlg, CScnDialog::IDC_CANCEL);
    });
    EXPECT_EQ(qvtest::FromLine2(f.doc.StoreToString()), before);
    EXPECT_FALSE(f.doc.IsModified());
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last(), QStringLiteral("Ready"));

    // The same choices with Create instead of Cancel show that the "Ready" status above came from
    // cancelling.
    RunFromPage(f, 7, [](CScnDialog& dlg) {
        ChooseCode(&dlg, kSwitchList, 1);
        ChooseCode(&dlg, CScnRlyGrp::IDC_LIST, 1);
        ClickButton(&dlg, CScnDialog::IDC_CREATE);
    });
    EXPECT_EQ(status.last(), QStringLiteral("Scenario saved"));
}

TEST(ScenarioDialog, OpensWithEveryListMarkedAndChecksBeforeClosing)
{
    // Nothing is chosen yet, so every required list is marked from the start. The status shows the
    // first failing check.
    DialogFixture f(14); // switch, motion, photocell, relay/group
    EXPECT_EQ(f.dialog->windowTitle(), QStringLiteral("Switch ON / Motion-Photo OFF"));
    for (int id : {kSwitchList, kMotionList, kPhotoList, CScnRlyGrp::IDC_LIST})
        EXPECT_TRUE(f.dialog->IsMarked(id)) << id;
    ASSERT_FALSE(f.status.isEmpty());
    EXPECT_EQ(f.status.last(), QStringLiteral("Must select a switch input"));

    // A Create click while checks fail shows the first message in a box, which the closer records
    // and dismisses. The dialog stays open, and focus goes to the first marked list.
    MessageBoxCloser closer;
    ClickButton(f.dialog.get(), CScnDialog::IDC_CREATE);
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(closer.texts, QStringList{QStringLiteral("Must select a switch input")});
    EXPECT_EQ(f.dialog->focusWidget(), f.Control<QWidget>(kSwitchList));
}

TEST(ScenarioDialog, SameInputTwiceMarksBothLists)
{
    DialogFixture f(13); // switch, photocell
    // Code 3 in both the switch and the photocell list is the same input, INPUTS[2], so both lists
    // are marked.
    ChooseCode(f.dialog.get(), kSwitchList, 3);
    ChooseCode(f.dialog.get(), kPhotoList, 3);
    EXPECT_TRUE(f.dialog->IsMarked(kSwitchList));
    EXPECT_TRUE(f.dialog->IsMarked(kPhotoList));
    EXPECT_EQ(f.dialog->GetFirstMessageId(), qvid::IDS_INPUT_TWICE);
    // Choosing a different input in one list clears the marks on both.
    ChooseCode(f.dialog.get(), kPhotoList, 4);
    EXPECT_FALSE(f.dialog->IsMarked(kSwitchList));
    EXPECT_FALSE(f.dialog->IsMarked(kPhotoList));
}

TEST(ScenarioDialog, ChoosingAnItemShowsItsName)
{
    DialogFixture f(16, [](qv::CRADuzuduDoc& doc) {
        qv::SetText(doc.Record().INPUTS[1].NAME, "Door");
        qv::SetText(doc.Record().SCHEDULE[4].NAME, "Night");
    });
    // Code 2 is INPUTS[1] and code 5 is SCHEDULE[4], so their seeded names appear in the name
    // edits. Code 0 chooses no item and clears the name.
    ChooseCode(f.dialog.get(), kTimedList, 2);
    EXPECT_EQ(f.Edit(kTimedName)->text(), QStringLiteral("Door"));
    ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 5);
    EXPECT_EQ(f.Edit(CScnSch::IDC_NAME)->text(), QStringLiteral("Night"));
    ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 0);
    EXPECT_TRUE(f.Edit(CScnSch::IDC_NAME)->text().isEmpty());
    // Timed-ON minutes: three digits at most, 0 accepted.
    TypeInto(f.Edit(CScnSwTimed::IDC_TIME), QStringLiteral("1000"));
    EXPECT_EQ(f.Edit(CScnSwTimed::IDC_TIME)->text(), QStringLiteral("100"));
    TypeInto(f.Edit(CScnSwTimed::IDC_TIME), QString());
    EXPECT_TRUE(f.dialog->IsMarked(CScnSwTimed::IDC_TIME));
    TypeInto(f.Edit(CScnSwTimed::IDC_TIME), QStringLiteral("0"));
    EXPECT_FALSE(f.dialog->IsMarked(CScnSwTimed::IDC_TIME));
}

// Choosing an item loads its name into the working set as well as into the
// edit: a name typed over it is kept, and choosing an item without a name
// leaves no earlier name behind. Untouched fields keep the step's starting
// values.
TEST(ScenarioDialog, ChoosingAnItemPutsItsNameInTheWorkingSet)
{
    DialogFixture f(16, [](qv::CRADuzuduDoc& doc) {
        qv::QVRecord& rec = doc.Record();
        qv::SetText(rec.INPUTS[1].NAME, "Door");
        qv::SetText(rec.SCHEDULE[4].NAME, "Night");
        rec.GROUPS[2].VALID = 1;
        qv::SetText(rec.GROUPS[2].NAME, "Lobby");
        qv::SetText(rec.RELAYS[1].NAME, "B");
    });
    // Each case chooses a named item and then an unnamed one in the same list. The stored lambda
    // reads the name the working set holds for that step.
    const struct {
        const char* step;
        int list, name;
        int namedCode;
        const char* loaded;
        int unnamedCode; // an item without a name
        // Group code 103 is GROUPS[2] and relay code 2 is RELAYS[1]. Both share the relay/group
        // list, so the relay case also replaces the group choice.
        std::function<std::string()> stored;
    } cases[] = {
        {"input", kTimedList, kTimedName, 2, "Door", 3, [&] { return std::string(f.set.switchRec.NAME); }},
        {"schedule", CScnSch::IDC_LIST, CScnSch::IDC_NAME, 5, "Night", 6,
         [&] { return std::string(f.set.schedRec.NAME); }},
        {"group", CScnRlyGrp::IDC_LIST, CScnRlyGrp::IDC_NAME, 103, "Lobby", 104,
         [&] { return std::string(f.set.groupRec.NAME); }},
        {"relay", CScnRlyGrp::IDC_LIST, CScnRlyGrp::IDC_NAME, 2, "B", 3,
         [&] { return std::string(f.set.relayRec.NAME); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ChooseCode(f.dialog.get(), c.list, c.namedCode);
        EXPECT_EQ(f.Edit(c.name)->text(), QString::fromLatin1(c.loaded));
        EXPECT_EQ(c.stored(), c.loaded);
        TypeInto(f.Edit(c.name), QStringLiteral("Typed"));
        EXPECT_EQ(c.stored(), "Typed");
        ChooseCode(f.dialog.get(), c.list, c.unnamedCode);
        EXPECT_TRUE(f.Edit(c.name)->text().isEmpty());
        EXPECT_EQ(c.stored(), "");
    }
    // Fields this test never touches keep the step's starting values.
    EXPECT_EQ(f.set.switchRec.INFO1, 60);
    EXPECT_EQ(f.set.schedRec.TIME.DAYS_TYPE, qv::DT_MONFRI);
}

TEST(ScenarioDialog, ClockRowsInTwelveHourDisplay)
{
    struct Case {
        const char* name;
        const char* time;
        const char* ampm;
        int message; // 0: passes
        int minutes;
    };
    // The minutes expected in the OFF time. For example, "1205" with "am" gives 0*60 + 5 = 5, and
    // "0630" with "P" gives 18*60 + 30 = 1110. A nonzero message means the check fails and no
    // minutes are read.
    const Case cases[] = {
        {"default 05:00 PM", nullptr, nullptr, 0, 17 * 60},
        {"a single P is PM", "0630", "P", 0, 18 * 60 + 30},
        {"12:05 AM", "1205", "am", 0, 5},
        {"hour 13", "1300", "PM", qvid::IDS_HOUR_12, 0},
        {"PA", "0500", "PA", qvid::IDS_AM_PM, 0},
        {"minute 60", "0560", "PM", qvid::IDS_MINUTE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh dialog, so the default times are checked again and no earlier
        // typing is carried over.
        DialogFixture f(15);
        EXPECT_EQ(f.Edit(kOnTime)->text(), QStringLiteral("08:00"));
        EXPECT_EQ(f.Edit(kOffTime)->text(), QStringLiteral("05:00"));
        EXPECT_EQ(f.Edit(kOffAmPm)->text(), QStringLiteral("PM"));
        if (c.time)
            TypeFromStart(f.Edit(kOffTime), QString::fromLatin1(c.time));
        if (c.ampm)
            TypeInto(f.Edit(kOffAmPm), QString::fromLatin1(c.ampm));
        // Choosing the schedule and the relay makes the dialog store and check the step. Only
        // after that does GetFirstMessageId reflect the typed time.
        ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 1);
        ChooseCode(f.dialog.get(), CScnRlyGrp::IDC_LIST, 1);
        EXPECT_EQ(f.dialog->GetFirstMessageId(), c.message);
        if (c.message == 0) {
            // Mon-Fri days 1 and 5 get the OFF time, and day 0 stays empty. The ON time of 08:00
            // AM is 480 minutes on a weekday.
            EXPECT_EQ(f.set.schedRec.TIME.OFF[1], c.minutes);
            EXPECT_EQ(f.set.schedRec.TIME.OFF[5], c.minutes);
            EXPECT_EQ(f.set.schedRec.TIME.OFF[0], 0);
            EXPECT_EQ(f.set.schedRec.TIME.ON[3], 8 * 60);
        }
    }
}

TEST(ScenarioDialog, TwentyFourHourClockStartsAtFivePm)
{
    // With a 24-hour clock, the OFF default shows as 17:00 and there is no AM/PM field.
    DialogFixture f(15, [](qv::CRADuzuduDoc& doc) { doc.Record().PREFS.TIME_24HR = 1; });
    EXPECT_EQ(f.Edit(kOffTime)->text(), QStringLiteral("17:00"));
    EXPECT_TRUE(f.Edit(kOffAmPm)->isHidden());
    TypeFromStart(f.Edit(kOffTime), QStringLiteral("24"));
    EXPECT_TRUE(f.dialog->IsMarked(kOffTime));
    // The hour is marked, but the status still names the missing schedule. Once a schedule is
    // chosen, the status changes to the 24-hour message.
    EXPECT_EQ(f.status.last(), LoadString(qvid::IDS_SELECT_SCHEDULE));
    ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 1);
    EXPECT_EQ(f.status.last(), LoadString(qvid::IDS_HOUR_24));
}

// Both times are checked on every store: two bad times are both marked.
TEST(ScenarioDialog, TwoBadTimesAreBothMarked)
{
    DialogFixture f(15, [](qv::CRADuzuduDoc& doc) { doc.Record().PREFS.TIME_24HR = 1; });
    // The schedule is chosen first, so that each of the two edits that follow is stored and
    // checked against both times.
    ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 1);
    TypeFromStart(f.Edit(kOnTime), QStringLiteral("25"));
    TypeFromStart(f.Edit(kOffTime), QStringLiteral("26"));
    EXPECT_TRUE(f.dialog->IsMarked(kOnTime));
    EXPECT_TRUE(f.dialog->IsMarked(kOffTime));
    EXPECT_EQ(f.dialog->GetFirstMessageId(), qvid::IDS_HOUR_24);
}

TEST(ScenarioDialog, FullWeekShowsTheDaysAndKeepsTheWeekdays)
{
    DialogFixture f(15);
    auto* days = f.Control<QListWidget>(CScnSch::IDC_DAY_LIST);
    auto* daysType = f.Control<QComboBox>(CScnSch::IDC_DAYS);
    EXPECT_TRUE(days->isHidden());
    // Showing the day list makes the content 100 pixels taller, and all seven days (127) get the
    // ON time.
    const int heightBefore = f.dialog->GetContent()->height();
    ChooseLine(daysType, 2); // "Full Week"
    EXPECT_FALSE(days->isHidden());
    EXPECT_EQ(f.dialog->GetContent()->height(), heightBefore + 100);
    EXPECT_EQ(f.set.schedRec.TIME.DAYS, 127);
    EXPECT_EQ(f.set.schedRec.TIME.ON[0], 8 * 60);

    // Only Saturday ticked: Monday to Friday stay, Sunday goes.
    for (int row = 0; row < days->count(); ++row)
        if (row != 5)
            ToggleLine(days, row);
    // 126 is 127 with only bit 0 cleared. Day 0 loses its ON time, while day 6 keeps 8:00.
    ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 1); // a store after the ticks
    EXPECT_EQ(f.set.schedRec.TIME.DAYS, 126);
    EXPECT_EQ(f.set.schedRec.TIME.ON[0], 0);
    EXPECT_EQ(f.set.schedRec.TIME.ON[6], 8 * 60);

    // Going back to Mon-Fri hides the list, restores the height and sets DAYS to 62. Day 6's time
    // is cleared.
    ChooseLine(daysType, 0); // "Mon-Fri" again: no time left on Saturday
    EXPECT_TRUE(days->isHidden());
    EXPECT_EQ(f.dialog->GetContent()->height(), heightBefore);
    EXPECT_EQ(f.set.schedRec.TIME.DAYS, 62);
    EXPECT_EQ(f.set.schedRec.TIME.ON[6], 0);
}

TEST(ScenarioDialog, SunRowsStoreTheirOffsetInTheFirstDay)
{
    // A sun row stores its signed offset in day 0 only, and days 1-6 stay 0.
    DialogFixture f(4); // sunset ON, sunrise OFF
    EXPECT_EQ(f.Edit(kOnOffset)->text(), QStringLiteral("+0"));
    TypeInto(f.Edit(kOnOffset), QStringLiteral("-30"));
    ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 1);
    const qv::QVTimeBlock& t = f.set.schedRec.TIME;
    EXPECT_EQ(t.ON_TYPE, qv::TT_SUNSET);
    EXPECT_EQ(t.OFF_TYPE, qv::TT_SUNRISE);
    EXPECT_EQ(t.ON[0], -30);
    for (int day = 1; day < 7; ++day)
        EXPECT_EQ(t.ON[day], 0) << day;
    // The edit keeps all four characters of "9999", but the check rejects the value with the
    // offset message.
    TypeInto(f.Edit(kOnOffset), QStringLiteral("9999"));
    EXPECT_EQ(f.Edit(kOnOffset)->text(), QStringLiteral("9999"));
    EXPECT_EQ(f.dialog->GetFirstMessageId(), qvid::IDS_OFFSET);
}

// Every edit of a time row can be read whole: nothing lies over it, and it
// holds its widest text.
TEST(ScenarioDialog, TimeRowsKeepTheirEditsClear)
{
    // For each time row: the edit must end before the control after it, and that control must lie
    // inside the canvas. The caret after the widest text must also lie inside the edit.
    struct Case {
        const char* name;
        int number;
        int edit;  // the edit of the row
        int after; // what follows it on the row
        const char* widest;
    };
    const Case cases[] = {
        {"sunset offset and its unit", 4, kOnOffset, CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kMinutesLabel,
         "-999"},
        {"sunrise offset and its unit", 4, CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kOffsetEdit,
         CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kMinutesLabel, "-999"},
        {"clock time and AM/PM", 15, kOffTime, kOffAmPm, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f(c.number);
        // Geometry is compared within the edit's parent, the canvas, so both widgets use the same
        // coordinates.
        QWidget* canvas = f.Edit(c.edit)->parentWidget();
        auto* edit = f.Edit(c.edit);
        QWidget* after = FindControlAs<QWidget>(canvas, c.after);
        ASSERT_NE(after, nullptr);
        ASSERT_TRUE(edit->isVisibleTo(f.dialog.get()) && after->isVisibleTo(f.dialog.get()));
        EXPECT_LT(edit->geometry().right(), after->geometry().left());
        EXPECT_LE(after->geometry().right(), canvas->width());
        // The text area of the edit takes its widest text.
        TypeInto(edit, QString::fromLatin1(c.widest));
        // The caret rectangle after typing shows where the text ends. If it lies past the edit's
        // width, part of the text would be hidden.
        const QRect text = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LE(text.right(), edit->width()) << "text ends at " << text.right() << " in " << edit->width();
    }
}

TEST(ScenarioDialog, PhotocellThresholdsByRange)
{
    DialogFixture f(1);
    QLineEdit* on = f.Edit(CScnPhoto::IDC_ON);
    QLineEdit* off = f.Edit(CScnPhoto::IDC_OFF);
    auto* range = f.Control<QComboBox>(CScnPhoto::IDC_RANGE);
    auto* unit = f.Control<QLabel>(CScnPhoto::IDC_ON_UNIT);
    EXPECT_EQ(on->text(), QStringLiteral("10"));
    EXPECT_EQ(off->text(), QStringLiteral("90"));
    EXPECT_EQ(unit->text(), QStringLiteral(" %"));
    EXPECT_EQ(range->itemText(5), QStringLiteral("50-750 fc"));
    EXPECT_EQ(range->itemText(7), QStringLiteral("1000-7500 fc"));

    // 0-100% to 30-3000 fc re-expresses both thresholds.
    range->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(range, Qt::Key_Down);
    EXPECT_EQ(on->text(), QStringLiteral("327"));
    EXPECT_EQ(off->text(), QStringLiteral("2703"));
    EXPECT_EQ(unit->text(), QStringLiteral(" fc"));
    EXPECT_EQ(on->maxLength(), 4);

    // 0.3-30 fc: decimals, stored as percentages of 3..300 tenths.
    ChooseLine(range, 1);
    // 1.5 fc is 15 tenths: (15 − 3) / 297 × 100 gives 4. 20 fc is 200 tenths: (200 − 3) / 297 ×
    // 100 gives 66.
    TypeInto(on, QStringLiteral("1.5"));
    TypeInto(off, QStringLiteral("20"));
    ChooseCode(f.dialog.get(), kPhotoList, 1);
    EXPECT_EQ(f.set.photoRec.RANGE, 1);
    EXPECT_EQ(f.set.photoRec.INFO1, 4);
    EXPECT_EQ(f.set.photoRec.INFO2, 66);
    EXPECT_FALSE(f.dialog->IsMarked(CScnPhoto::IDC_ON));

    // OFF not above ON.
    TypeInto(off, QStringLiteral("1.5"));
    EXPECT_TRUE(f.dialog->IsMarked(CScnPhoto::IDC_ON));
    EXPECT_EQ(f.status.last(), LoadString(qvid::IDS_OFF_ABOVE_ON));

    // A threshold beyond the range refuses a range change.
    TypeInto(on, QStringLiteral("31"));
    {
        // With 31 fc in the 0.3-30 fc range, the range change is refused. The box shows the 30 fc
        // limit, the range stays at 1 and the threshold text is unchanged.
        MessageBoxCloser closer;
        ChooseLine(range, 1); // Home selects range 0 first
        EXPECT_EQ(closer.texts.value(0), LoadString(qvid::IDS_THRESHOLD_30FC));
    }
    EXPECT_EQ(range->currentIndex(), 1);
    EXPECT_EQ(on->text(), QStringLiteral("31"));
}

// "OFF must be higher than ON" compares only thresholds that read: an empty
// one fails with its own message and is not taken as 0.
TEST(ScenarioDialog, AThresholdThatFailsIsNotComparedWithTheOther)
{
    DialogFixture f(1);
    // Choosing the photocell and the relay makes the checks pass first. The only failure is then
    // the one made by emptying OFF.
    ChooseCode(f.dialog.get(), kPhotoList, 1);
    ChooseCode(f.dialog.get(), CScnRlyGrp::IDC_LIST, 1);
    ASSERT_FALSE(f.dialog->HasFailed());
    TypeInto(f.Edit(CScnPhoto::IDC_OFF), QString());
    EXPECT_TRUE(f.dialog->IsMarked(CScnPhoto::IDC_OFF));
    EXPECT_FALSE(f.dialog->IsMarked(CScnPhoto::IDC_ON));
    EXPECT_EQ(f.dialog->GetFirstMessageId(), qvid::IDS_THRESHOLD_PERCENT);
    // Only OFF is marked: the empty value is not compared with ON as if it were 0.
    EXPECT_EQ(f.dialog->GetMarkedCount(), 1);
    // Both read again: the rule applies.
    TypeInto(f.Edit(CScnPhoto::IDC_OFF), QStringLiteral("5"));
    EXPECT_TRUE(f.dialog->IsMarked(CScnPhoto::IDC_ON));
    EXPECT_EQ(f.dialog->GetFirstMessageId(), qvid::IDS_OFF_ABOVE_ON);
}

TEST(ScenarioDialog, PhotocellRangesFiveToSevenUseTheirOwnScale)
{
    DialogFixture f(1);
    auto* range = f.Control<QComboBox>(CScnPhoto::IDC_RANGE);
    ChooseCode(f.dialog.get(), kPhotoList, 1);
    ChooseCode(f.dialog.get(), CScnRlyGrp::IDC_LIST, 1);
    // Range 7 spans 1000-7500 fc, so 10% is 1000 + 0.1 × 6500 = 1650 and 90% is 6850.
    ChooseLine(range, 7); // 1000-7500 fc: 10 % and 90 %
    EXPECT_EQ(f.Edit(CScnPhoto::IDC_ON)->text(), QStringLiteral("1650"));
    EXPECT_EQ(f.Edit(CScnPhoto::IDC_OFF)->text(), QStringLiteral("6850"));
    TypeInto(f.Edit(CScnPhoto::IDC_OFF), QStringLiteral("8000"));
    EXPECT_EQ(f.dialog->GetFirstMessageId(), qvid::IDS_THRESHOLD_7500FC);
    TypeInto(f.Edit(CScnPhoto::IDC_OFF), QStringLiteral("7500"));
    EXPECT_FALSE(f.dialog->HasFailed());
    // 7500 fc is the top of the range and is stored as 100, while ON stays at 10.
    EXPECT_EQ(f.set.photoRec.RANGE, 7);
    EXPECT_EQ(f.set.photoRec.INFO1, 10);
    EXPECT_EQ(f.set.photoRec.INFO2, 100);
    // The OFF delay takes two digits, 0-99, as on the Inputs page.
    TypeInto(f.Edit(CScnPhoto::IDC_DELAY), QStringLiteral("100"));
    EXPECT_EQ(f.Edit(CScnPhoto::IDC_DELAY)->text(), QStringLiteral("10"));
    EXPECT_FALSE(f.dialog->HasFailed());
    TypeInto(f.Edit(CScnPhoto::IDC_DELAY), QString());
    EXPECT_EQ(f.dialog->GetFirstMessageId(), qvid::IDS_OFF_DELAY);
}

TEST(ScenarioDialog, GroupShowsItsRelaysAndCreatesThem)
{
    DialogFixture f(17, [](qv::CRADuzuduDoc& doc) {
        qv::QVRecord& rec = doc.Record();
        rec.GROUPS[2].VALID = 1;
        qv::SetText(rec.GROUPS[2].NAME, "Lobby");
        // Seeds a group with relays and a dimming mode. The test then checks which of these values
        // Create keeps and which it replaces.
        rec.GROUPS[2].RELAYS[0] = 0x7; // MR01-MR03
        rec.GROUPS[2].DIMMODE = 3;
        rec.RELAYS[0] = qv::QVRelayItem{"A", 1, 2};
        rec.RELAYS[1] = qv::QVRelayItem{"B", 1, 0};
    });
    auto* box = f.Control<QGroupBox>(CScnRlyGrp::IDC_RELAYS_BOX);
    auto* relays = f.Control<QListWidget>(CScnRlyGrp::IDC_RELAYS);
    EXPECT_TRUE(box->isHidden());
    const int heightBefore = f.dialog->GetContent()->height();

    // Choosing group code 103 (GROUPS[2]) shows its relay box, adds 173 pixels to the content and
    // loads the group's name and relay bits.
    ChooseCode(f.dialog.get(), CScnRlyGrp::IDC_LIST, 103);
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(relays->isHidden());
    EXPECT_EQ(f.dialog->GetContent()->height(), heightBefore + 173);
    EXPECT_EQ(f.Edit(CScnRlyGrp::IDC_NAME)->text(), QStringLiteral("Lobby"));
    EXPECT_EQ(f.set.groupRec.RELAYS[0], 0x7u);

    // Select All is stored only on the next store, which choosing the schedule triggers.
    ClickButton(f.dialog.get(), CScnRlyGrp::IDC_SELECT_ALL);
    ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 1);
    EXPECT_EQ(f.set.groupRec.RELAYS[0], 0xFFu); // the eight relays of the panel
    ClickButton(f.dialog.get(), CScnRlyGrp::IDC_CLEAR_ALL);
    // After Clear All, ticking rows 0-2 leaves relays MR01-MR03, the same bits as the seed.
    for (int row : {0, 1, 2})
        ToggleLine(relays, row);

    ChooseCode(f.dialog.get(), kSwitchList, 1);
    ClickButton(f.dialog.get(), CScnDialog::IDC_CREATE);
    ASSERT_FALSE(f.dialog->isVisible());
    // The test writes the working set into the record itself before checking the record.
    qv::WriteScenario(f.doc.Record(), f.set);
    const qv::QVRecord& rec = f.doc.Record();
    // The seeded DIMMODE of 3 comes out as 0, and the name Lobby is kept. All three relays are put
    // in use with the blink function.
    EXPECT_EQ(rec.GROUPS[2].DIMMODE, 0);
    EXPECT_STREQ(rec.GROUPS[2].NAME, "Lobby");
    for (int r : {0, 1, 2}) {
        EXPECT_EQ(rec.RELAYS[r].VALID, 1) << r;
        EXPECT_EQ(rec.RELAYS[r].FUNC, qv::kRelayFuncBlink) << r;
    }
    EXPECT_STREQ(rec.RELAYS[0].NAME, "A");
    EXPECT_STREQ(rec.RELAYS[2].NAME, ""); // put in use by the scenario

    // Back to a relay: the group's rows go and the dialog shrinks.
    f.dialog->show();
    ChooseCode(f.dialog.get(), CScnRlyGrp::IDC_LIST, 2);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(f.Edit(CScnRlyGrp::IDC_NAME)->text(), QStringLiteral("B"));
    EXPECT_EQ(f.dialog->GetContent()->height(), heightBefore);
}

TEST(ScenarioDialog, WidthIsFixedAndHeightBounded)
{
    DialogFixture f(11);
    // The width is pinned to kWidth whatever is asked for. The height is clamped between
    // kMinHeight and kMaxHeight, and a height in between (300) is kept.
    EXPECT_EQ(f.dialog->width(), CScnDialog::kWidth);
    f.dialog->resize(600, 300);
    EXPECT_EQ(f.dialog->width(), CScnDialog::kWidth);
    EXPECT_EQ(f.dialog->height(), 300);
    f.dialog->resize(200, 2000);
    EXPECT_EQ(f.dialog->width(), CScnDialog::kWidth);
    EXPECT_EQ(f.dialog->height(), CScnDialog::kMaxHeight);
    f.dialog->resize(400, 10);
    EXPECT_EQ(f.dialog->height(), CScnDialog::kMinHeight);
    EXPECT_EQ(f.dialog->GetScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Create Scenario and Cancel end the tab order.
    QWidget* create = f.Control<QWidget>(CScnDialog::IDC_CREATE);
    EXPECT_EQ(create->nextInFocusChain(), f.Control<QWidget>(CScnDialog::IDC_CANCEL));
}

// Every scenario's dialog by keyboard and screen reader: the first step's
// first control has the focus, every control has a name, and every caption
// and button has an Alt+letter of its own.
TEST(ScenarioDialog, EveryDialogIsNamedAndReachableByKeyboard)
{
    // Matches an & not preceded by another &, and captures the letter after it. "&&" is an escaped
    // ampersand and never counts. In "&Schedule", the letter is S.
    const QRegularExpression mnemonic(QStringLiteral("(^|[^&])&([^&])"));
    for (int number = 1; number <= qv::kScenarioCount; ++number) {
        SCOPED_TRACE(number);
        DialogFixture f(number);
        // Waits up to five seconds for focus to land. Focus is only set once the shown window is
        // active.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 5000));
        QWidget* first = nullptr;
        // The first combo among the canvas's direct children is the first step's first control.
        for (QWidget* w : f.dialog->Canvas()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (qobject_cast<QComboBox*>(w)) {
                first = w;
                break;
            }
        EXPECT_EQ(QApplication::focusWidget(), first);
        QSet<QChar> letters;
        for (QWidget* w : f.dialog->Canvas()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QString text;
            // Only labels with a buddy count, because only those move focus with their Alt+letter.
            // Letters are compared in lower case, so "&S" and "&s" clash.
            if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            // Where the captions use up the letters, Cancel goes without:
            // Escape does what it does.
            if (!text.isEmpty() && !(ControlId(w) == CScnDialog::IDC_CANCEL && !mnemonic.match(text).hasMatch())) {
                const QRegularExpressionMatch m = mnemonic.match(text);
                QString all;
                for (const QChar c : letters)
                    all += c;
                ASSERT_TRUE(m.hasMatch()) << text.toStdString() << " [" << all.toStdString() << "]";
                const QChar letter = m.captured(2).at(0).toLower();
                EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
                letters.insert(letter);
            }
            // Every interactive control, labelled or not, must carry an accessible name.
            const bool control = qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w);
            if (control) {
                EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
            }
        }
    }
}

TEST(ScenarioDialog, ControlsAreNamedAfterWhatTheyHold)
{
    DialogFixture f(11); // schedule, photocell, override switch
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {CScnSch::IDC_LIST, "Schedule"},   {CScnSch::IDC_NAME, "Schedule name"}, {kPhotoName, "Photocell name"},
        {kPhotoList, "Photocell"},         {CScnPhoto::IDC_ON, "ON Threshold"},  {CScnPhoto::IDC_OFF, "OFF Threshold"},
        {CScnPhoto::IDC_DELAY, "OFF Delay"}, {CScnPhoto::IDC_RANGE, "Photocell range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = f.Control<QWidget>(c.id);
        ASSERT_NE(w, nullptr);
        // A drop-down reads out its line as its name on this desktop and
        // is named by its label's relation; the edits read their names.
        if (qobject_cast<QComboBox*>(w))
            EXPECT_EQ(w->accessibleName(), QString::fromLatin1(c.name));
        else
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QString::fromLatin1(c.name));
    }
    // The two times differ in name, and their captions lead to them.
    DialogFixture clock(15); // schedule ON/OFF by the clock
    for (int id : {kOnTime, kOffTime}) {
        QWidget* w = clock.Control<QWidget>(id);
        ASSERT_NE(w, nullptr);
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        EXPECT_EQ(name, id == kOnTime ? QStringLiteral("ON time") : QStringLiteral("OFF time"));
        bool led = false;
        // A label whose buddy is the time edit leads to it, so the caption's Alt+letter reaches
        // the edit.
        for (const QLabel* label : clock.dialog->findChildren<QLabel*>())
            led = led || label->buddy() == w;
        EXPECT_TRUE(led) << name.toStdString();
    }
}

// Writes the two pictures of the guide: QV_SCREENSHOT_DIR names the folder.
TEST(ScenarioDialog, DISABLED_Screenshots)
{
    // The DISABLED_ prefix keeps this out of normal runs. It runs only when disabled tests are
    // asked for, and it writes into the current folder unless the variable is set.
    const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR", QDir::currentPath());
    {
        DialogFixture f(11);
        ChooseCode(f.dialog.get(), CScnSch::IDC_LIST, 1);
        ChooseCode(f.dialog.get(), kPhotoList, 7);
        // The 100 ms wait lets pending layout and paint events run before grab().
        QTest::qWait(100);
        ASSERT_TRUE(f.dialog->grab().save(dir + "/scenario-11.png"));
    }
    {
        DialogFixture f(17, [](qv::CRADuzuduDoc& doc) {
            doc.Record().GROUPS[1].VALID = 1;
            qv::SetText(doc.Record().GROUPS[1].NAME, "Corridors");
            // 0x16 sets bits 1, 2 and 4, the same relays the loop below names.
            doc.Record().GROUPS[1].RELAYS[0] = 0x16;
            for (int r : {1, 2, 4})
                qv::SetText(doc.Record().RELAYS[r].NAME, "Corridor " + std::to_string(r));
        });
        ChooseCode(f.dialog.get(), CScnRlyGrp::IDC_LIST, 102);
        // The view is scrolled so the Create button is inside the grabbed picture.
        f.dialog->GetScrollArea()->ensureWidgetVisible(f.Control<QWidget>(CScnDialog::IDC_CREATE));
        QTest::qWait(100);
        ASSERT_TRUE(f.dialog->grab().save(dir + "/scenario-group.png"));
    }
}
