// The system behaviour pages: the after-hours sweep, blink alert, backlight
// and power-on settings, driven through their controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <functional>

#include "pageahsweep.h"
#include "pagebacklight.h"
#include "pageblinkalert.h"
#include "pagedimpoweron.h"
#include "pageidletimeout.h"
#include "pagepoweron.h"
#include "pagescenarios.h"
#include "pagestdhol.h"
#include "pagetestutil.h"
#include "qvids.h"
#include "qvstrings.h"
#include "timeentrygroup.h"
#include "uitestutil.h"

namespace {

using SweepFixture = PageFixture<CPageAHSweep>;
using PowerFixture = PageFixture<CPagePowerOn>;

// These are the widget ids of the time entry group's controls on this page: its first base plus
// each control's offset. They are listed in the order of the Shown array below.
constexpr int kTime = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit;
constexpr int kAmPm = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kAmPmEdit;
constexpr int kOffsetLabel = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetLabel;
constexpr int kOffset = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetEdit;
constexpr int kMinutes = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kMinutesLabel;

// Reads the texts of one column from the top row down. Every row must have an item in that column,
// since each one is read without a null check.
QStringList Column(const QTableWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

} // namespace

// Shown as 1, a stored interval of 0 is written back as 0 until the user
// edits the interval; so is a start time that "(disabled)" does not show.
TEST(PageAHSweep, StoredIntervalZeroShowsAsOneAndIsKeptUntilEdited)
{
    SweepFixture f([](qv::CRADuzuduDoc& doc) {
        // Type 0 with a time of 45: the record keeps the time although nothing on the page shows
        // it.
        doc.Record().SWEEP.SWEEP_INT = 0;
        doc.Record().SWEEP.SWEEP_TYPE = 0;
        doc.Record().SWEEP.SWEEP_TIME = 45;
    });
    auto* interval = f.Control<QLineEdit>(CPageAHSweep::IDC_SWEEP_INT);
    f.page->LoadPage();
    EXPECT_EQ(interval->text(), QStringLiteral("1"));
    // Validating the untouched page stores nothing new. The shown 1 does not replace the 0, and
    // the document stays unmodified.
    EXPECT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_INT, 0);
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_TIME, 45);
    EXPECT_FALSE(f.doc.IsModified());

    // Typing the digit that was already shown counts as an edit, so from here the interval is
    // stored as 1. The hidden time is still kept.
    TypeInto(interval, QStringLiteral("1"));
    EXPECT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_INT, 1);
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_TIME, 45);
}

TEST(PageAHSweep, IntervalMustBeOneTo120)
{
    // Each case gives the typed text, whether the page accepts it, and what the record holds
    // afterwards. A rejected value leaves the record's 30, and the empty text is rejected like 0
    // and 121.
    const struct {
        const char* typed;
        bool ok;
        int stored;
    } cases[] = {{"0", false, 30}, {"121", false, 30}, {"1", true, 1}, {"120", true, 120}, {"", false, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SweepFixture f([](qv::CRADuzuduDoc& doc) { doc.Record().SWEEP.SWEEP_INT = 30; });
        // Each keystroke is checked (and a value that passes is stored), so
        // the whole text goes in at once.
        PasteOver(f.Control<QLineEdit>(CPageAHSweep::IDC_SWEEP_INT), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.page->ValidatePage(true), c.ok);
        // A failed store names the interval both as the first failing control and through its
        // message.
        if (!c.ok) {
            EXPECT_EQ(f.page->GetFirstFailId(), CPageAHSweep::IDC_SWEEP_INT);
            EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_SWEEP_INTERVAL);
        }
        EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_INT, c.stored);
    }
}

TEST(PageAHSweep, StartTypeShowsItsTimeControls)
{
    // Visible: time, AM/PM, "Offset:", offset, "min.".
    using Shown = std::array<bool, 5>;
    // Type 0 shows no time controls. Type 1 shows the time, and AM/PM only on a 12-hour clock.
    // Types 2 and 5 show the offset with its two labels instead.
    const struct {
        int type;
        bool is24;
        Shown shown;
    } cases[] = {
        {0, false, {false, false, false, false, false}}, {0, true, {false, false, false, false, false}},
        {1, false, {true, true, false, false, false}},   {1, true, {true, false, false, false, false}},
        {2, false, {false, false, true, true, true}},    {5, true, {false, false, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.is24 ? " 24-hour" : " 12-hour"));
        SweepFixture f([&c](qv::CRADuzuduDoc& doc) {
            doc.Record().PREFS.TIME_24HR = c.is24;
            doc.Record().SWEEP.SWEEP_TYPE = c.type == 0 ? 1 : 0; // the user changes it
        });
        ChooseLine(f.Control<QComboBox>(CPageAHSweep::IDC_SWEEP_TYPE), c.type);
        Shown shown{};
        const int ids[] = {kTime, kAmPm, kOffsetLabel, kOffset, kMinutes};
        for (int i = 0; i < 5; ++i)
            shown[i] = f.Control<QWidget>(ids[i])->isVisibleTo(f.page.get());
        EXPECT_EQ(shown, c.shown);
        // This holds only because the starting type differs from the chosen one.
        EXPECT_TRUE(f.doc.IsModified());
    }
}

TEST(PageAHSweep, StoresTypeAndTime)
{
    // With type 3 the stored 15 is an offset, shown with its sign as +15.
    SweepFixture f([](qv::CRADuzuduDoc& doc) {
        doc.Record().PREFS.TIME_24HR = 0;
        doc.Record().SWEEP.SWEEP_TYPE = 3;
        doc.Record().SWEEP.SWEEP_TIME = 15;
    });
    EXPECT_EQ(f.Control<QLineEdit>(kOffset)->text(), QStringLiteral("+15"));
    ChooseLine(f.Control<QComboBox>(CPageAHSweep::IDC_SWEEP_TYPE), 1);
    // Typing 1030 and then PM gives 10:30 PM, stored as minutes after midnight: 22 × 60 + 30 =
    // 1350.
    TypeFromStart(f.Control<QLineEdit>(kTime), QStringLiteral("1030"));
    TypeInto(f.Control<QLineEdit>(kAmPm), QStringLiteral("PM"));
    // The chosen line's index, 4, is what SWEEP_NUM receives.
    ChooseLine(f.Control<QComboBox>(CPageAHSweep::IDC_SWEEP_NUM), 4);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_TYPE, 1);
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_TIME, 22 * 60 + 30);
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_NUM, 4);

    // Changing to type 0 clears the stored time, unlike a record that was already of type 0 and
    // left alone.
    ChooseLine(f.Control<QComboBox>(CPageAHSweep::IDC_SWEEP_TYPE), 0);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().SWEEP.SWEEP_TIME, 0);
}

TEST(PageAHSweep, RelayListFollowsButtonsTicksAndPanelChanges)
{
    SweepFixture f([](qv::CRADuzuduDoc& doc) { doc.Record().SWEEP.RELAYS[0] = 0x5; });
    auto* list = f.Control<QListWidget>(CPageAHSweep::IDC_RELAY_LIST);
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);

    // The buttons write the record at once, without a store: first all eight bits of the shown
    // relays, 0xFF, then none.
    f.Control<QPushButton>(CPageAHSweep::IDC_SELECT_ALL)->click();
    EXPECT_EQ(f.doc.Record().SWEEP.RELAYS[0], 0xFFu);
    EXPECT_TRUE(f.doc.IsModified());
    f.Control<QPushButton>(CPageAHSweep::IDC_CLEAR_ALL)->click();
    EXPECT_EQ(f.doc.Record().SWEEP.RELAYS[0], 0u);

    // A tick not yet stored survives the panel growing to 16 relays.
    ClickCell(list, 3, 0);
    QTest::keyClick(list, Qt::Key_Space);
    // This configuration gives the panel 16 relays; PanelChanged rebuilds the list with the
    // unstored tick kept.
    f.doc.SetPanelConfig(2, 0, 1);
    f.page->PanelChanged();
    ASSERT_EQ(list->count(), 16);
    EXPECT_EQ(list->item(3)->checkState(), Qt::Checked);
    // Select all now covers 16 bits, 0xFFFF, and the second word stays clear.
    f.Control<QPushButton>(CPageAHSweep::IDC_SELECT_ALL)->click();
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().SWEEP.RELAYS[0], 0xFFFFu);
    EXPECT_EQ(f.doc.Record().SWEEP.RELAYS[1], 0u);
}

// Another page (Undo, the scenario wizard) may change the sweep while this
// page is not shown: a panel change then must not write the old ticks back.
TEST(PageAHSweep, PanelChangeWhileHiddenLeavesTheRecordAlone)
{
    SweepFixture f([](qv::CRADuzuduDoc& doc) { doc.Record().SWEEP.RELAYS[0] = 0x5; });
    // While hidden, the page must not write its list back on a panel change, so the 0x30 set
    // behind it stays.
    f.page->hide();
    f.doc.Record().SWEEP.RELAYS[0] = 0x30;
    f.doc.SetPanelConfig(2, 0, 1);
    f.page->PanelChanged();
    EXPECT_EQ(f.doc.Record().SWEEP.RELAYS[0], 0x30u);
    f.page->show();
    f.page->LoadPage();
    EXPECT_EQ(f.Control<QListWidget>(CPageAHSweep::IDC_RELAY_LIST)->item(4)->checkState(), Qt::Checked);
}

// A click on a relay's line changes exactly its bit; relays the list does
// not show (beyond the 8 relays of the panel, or no relay at all) keep theirs.
TEST(PageAHSweep, TickingOneRelayStoresExactlyItsBit)
{
    struct Case {
        const char* name;
        uint32_t before0, before1;
        int row;
        uint32_t after0, after1;
    };
    // Row 5 is bit 5 of the first word. 0x800 is bit 11, past the 8 shown relays; 0x10000 in the
    // second word is bit 48 overall; 0x01000000 is bit 24. None of these may change when one shown
    // line is toggled.
    const Case cases[] = {
        {"tick MR06 of an empty sweep", 0, 0, 5, 1u << 5, 0},
        {"tick MR06 beside MR12 and bit 48", 0x800, 0x10000, 5, 0x800 | 1u << 5, 0x10000},
        {"untick MR01 beside SR01", 0x01000001, 0, 0, 0x01000000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SweepFixture f([&c](qv::CRADuzuduDoc& doc) {
            doc.Record().SWEEP.RELAYS[0] = c.before0;
            doc.Record().SWEEP.RELAYS[1] = c.before1;
        });
        auto* list = f.Control<QListWidget>(CPageAHSweep::IDC_RELAY_LIST);
        ASSERT_EQ(list->count(), 8);
        const Qt::CheckState was = list->item(c.row)->checkState();
        const QRect line = list->visualItemRect(list->item(c.row));
        // The click lands 10 pixels inside the line's left edge. The ASSERT_NE that follows stops
        // the case if the click did not toggle the line.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(line.left() + 10, line.center().y()));
        ASSERT_NE(list->item(c.row)->checkState(), was);
        ASSERT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(f.doc.Record().SWEEP.RELAYS[0], c.after0);
        EXPECT_EQ(f.doc.Record().SWEEP.RELAYS[1], c.after1);
    }
}

// On the system pages a number is checked as it is typed: a bad value is
// marked at once, and putting it right takes the mark and the message away.
TEST(SystemPages, EachNumberIsCheckedAsItIsTyped)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFormPageView>(qv::CRADuzuduDoc&)> make;
        int id;
        const char* bad;
        int message;
        const char* good;
    };
    // Each case gives a bad value and a good one for a number, with the message the bad one must
    // raise. The factory builds the page fresh for each case.
    const Case cases[] = {
        {"blink warning", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageBlinkAlert>(d); },
         CPageBlinkAlert::IDC_WARN_TIME, "16", qvid::IDS_BLINK_WARNING, "9"},
        {"blink override", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageBlinkAlert>(d); },
         CPageBlinkAlert::IDC_EXT_TIME, "121", qvid::IDS_BLINK_OVERRIDE, "120"},
        {"idle timeout", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageIdleTimeout>(d); },
         CPageIdleTimeout::IDC_UI_TIMEOUT, "121", qvid::IDS_IDLE_TIMEOUT, "30"},
        {"backlight on level", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageBacklight>(d); },
         CPageBacklight::IDC_ON_LEVEL, "101", qvid::IDS_ON_LEVEL, "100"},
        {"backlight dim time", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageBacklight>(d); },
         CPageBacklight::IDC_DIM_TIME, "101", qvid::IDS_DIM_TIME, "5"},
        {"sweep interval", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageAHSweep>(d); },
         CPageAHSweep::IDC_SWEEP_INT, "121", qvid::IDS_SWEEP_INTERVAL, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::CRADuzuduDoc doc;
        doc.OnNewDocument();
        std::unique_ptr<CFormPageView> page = c.make(doc);
        // The page is set up, shown and loaded, in that order, before anything is typed.
        page->InitialisePage();
        page->show();
        page->LoadPage();
        QStringList status;
        // The connection is made after LoadPage, so status holds only the messages raised by the
        // typing.
        QObject::connect(page.get(), &CFormPageView::statusMessage, [&status](const QString& t) { status << t; });
        auto* edit = FindControlAs<QLineEdit>(page.get(), c.id);
        ASSERT_NE(edit, nullptr);
        TypeInto(edit, QString::fromLatin1(c.bad));
        // The mark comes while typing, before any ValidatePage call.
        EXPECT_TRUE(page->IsMarked(c.id));
        ASSERT_FALSE(status.isEmpty());
        EXPECT_EQ(status.last(), LoadString(c.message));
        TypeInto(edit, QString::fromLatin1(c.good));
        EXPECT_FALSE(page->IsMarked(c.id));
        EXPECT_EQ(page->GetMarkedCount(), 0);
        // Mending the value replaces the message with the ready text, and the edit leaves the
        // document modified.
        EXPECT_EQ(status.last(), LoadString(qvid::IDS_READY));
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST(PageBlinkAlert, WarningPeriodTakesTwoDigitsUpTo15)
{
    // A typed 150 is cut to its first two digits and accepted as 15. A typed 16 fits in two digits
    // but is over the limit, so the record keeps its 5. A typed 0 is accepted.
    const struct {
        const char* typed;
        const char* shown;
        bool ok;
        int stored;
    } cases[] = {{"15", "15", true, 15}, {"16", "16", false, 5}, {"150", "15", true, 15}, {"0", "0", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PageFixture<CPageBlinkAlert> f([](qv::CRADuzuduDoc& doc) { doc.Record().BLINK_ALERT.WARN_TIME = 5; });
        f.page->LoadPage();
        auto* edit = f.Control<QLineEdit>(CPageBlinkAlert::IDC_WARN_TIME);
        EXPECT_EQ(edit->text(), QStringLiteral("5"));
        PasteOver(edit, QString::fromLatin1(c.typed)); // at once, as above
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(f.page->ValidatePage(true), c.ok);
        if (!c.ok) {
            EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_BLINK_WARNING);
        }
        EXPECT_EQ(f.doc.Record().BLINK_ALERT.WARN_TIME, c.stored);
    }
}

TEST(PageBacklight, ChecksFireInTheirOrder)
{
    PageFixture<CPageBacklight> f;
    f.page->LoadPage();
    const struct {
        int id;
        int message;
    } order[] = {{CPageBacklight::IDC_ON_LEVEL, qvid::IDS_ON_LEVEL},
                 {CPageBacklight::IDC_DIM_LEVEL, qvid::IDS_DIM_LEVEL},
                 {CPageBacklight::IDC_ON_TIME, qvid::IDS_ON_TIME},
                 {CPageBacklight::IDC_DIM_TIME, qvid::IDS_DIM_TIME}};
    // All four values are made bad before any store.
    for (const auto& o : order)
        TypeInto(f.Control<QLineEdit>(o.id), QStringLiteral("101"));
    // Every bad edit is marked; the first in order is reported. Mending it
    // brings the next one forward.
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i].id);
        EXPECT_FALSE(f.page->ValidatePage(true));
        EXPECT_EQ(f.page->GetFirstFailId(), order[i].id);
        EXPECT_EQ(f.page->GetFirstMessageId(), order[i].message);
        // The marked count falls by one with each mended control: 4, 3, 2, then 1.
        EXPECT_EQ(f.page->GetMarkedCount(), static_cast<int>(std::size(order) - i));
        TypeInto(f.Control<QLineEdit>(order[i].id), QStringLiteral("100"));
    }
    // With all four mended, the store succeeds and writes 100 to each of the four settings.
    EXPECT_TRUE(f.page->ValidatePage(true));
    const qv::QVPrefs& p = f.doc.Record().PREFS;
    EXPECT_EQ(std::vector<int>({p.BL_ON_LEVEL, p.BL_DIM_LEVEL, p.BL_ON_TIME, p.BL_DIM_TIME}),
              std::vector<int>({100, 100, 100, 100}));
}

TEST(PagePowerOn, ListsPresentRelaysThenPresentOutputs)
{
    // This configuration gives the master panel 8 relays, MR01 to MR08, as the expected list
    // shows.
    PowerFixture f([](qv::CRADuzuduDoc& doc) { doc.SetPanelConfig(1, 0, 1); });
    auto* list = f.Control<QTableWidget>(CPagePowerOn::IDC_LIST);
    // The bit column stays hidden; it carries each row's bit number in Qt::UserRole.
    EXPECT_TRUE(list->isColumnHidden(CPagePowerOn::kColumnBit));
    QStringList expected;
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("MR%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int n = 0; n < f.doc.Outputs().GetCount(); ++n)
        if (f.doc.Outputs().Exists(n))
            expected << QStringLiteral("MDC%1").arg(n + 1);
    EXPECT_GT(expected.size(), 8); // the master panel has dry contacts
    EXPECT_EQ(Column(list, CPagePowerOn::kColumnDevice), expected);
    // Row 8, the first output, stands for bit 48, which is bit 16 of the second word.
    EXPECT_EQ(list->item(8, CPagePowerOn::kColumnBit)->data(Qt::UserRole).toInt(), 48);
}

TEST(PagePowerOn, CheckBoxesShowTheStatesOfTheSelectedRows)
{
    PowerFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVPowerOn& p = doc.Record().POWER_ON;
        p.FIXED[0] = 0x7; // MR01, MR02 off, MR03 on
        p.STATE[0] = 0x4;
        p.FIXED[1] = 0x10000; // MDC1 off
    });
    auto* list = f.Control<QTableWidget>(CPagePowerOn::IDC_LIST);
    auto* off = f.Control<QCheckBox>(CPagePowerOn::IDC_OFF);
    auto* last = f.Control<QCheckBox>(CPagePowerOn::IDC_LAST);
    auto* on = f.Control<QCheckBox>(CPagePowerOn::IDC_ON);
    // FIXED set with STATE clear shows Off, and FIXED with STATE shows On. FIXED clear shows Last,
    // as MR04 does.
    EXPECT_EQ(Column(list, CPagePowerOn::kColumnState).mid(0, 4),
              QStringList({QStringLiteral("Off"), QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Last")}));
    for (QCheckBox* box : {off, last, on})
        EXPECT_FALSE(box->isEnabled()); // no row selected

    ClickCell(list, 0, CPagePowerOn::kColumnDevice);
    EXPECT_EQ(off->checkState(), Qt::Checked);
    EXPECT_EQ(last->checkState(), Qt::Unchecked);
    // Control-clicks add rows 1 and 2 to the selection. Two Off rows and one On row make Off and
    // On partly checked, and none is Last.
    ClickCell(list, 1, CPagePowerOn::kColumnDevice, Qt::ControlModifier);
    ClickCell(list, 2, CPagePowerOn::kColumnDevice, Qt::ControlModifier);
    EXPECT_EQ(off->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(on->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(last->checkState(), Qt::Unchecked);
    for (QCheckBox* box : {off, last, on})
        EXPECT_TRUE(box->isEnabled());

    // Ticking Last sets every selected row to Last, and the boxes then show that single state.
    ClickCheckBox(last);
    EXPECT_EQ(Column(list, CPagePowerOn::kColumnState).mid(0, 3),
              QStringList({QStringLiteral("Last"), QStringLiteral("Last"), QStringLiteral("Last")}));
    EXPECT_EQ(off->checkState(), Qt::Unchecked);
    EXPECT_EQ(last->checkState(), Qt::Checked);
    EXPECT_EQ(on->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.doc.IsModified());
    // The record changes only when the page is stored.
    EXPECT_EQ(f.doc.Record().POWER_ON.FIXED[0], 0x7u);
    ASSERT_TRUE(f.page->ValidatePage(true));
    // Last clears both the FIXED and the STATE bits of the three selected relays.
    EXPECT_EQ(f.doc.Record().POWER_ON.FIXED[0], 0u);
    EXPECT_EQ(f.doc.Record().POWER_ON.STATE[0], 0u);
    EXPECT_EQ(f.doc.Record().POWER_ON.FIXED[1], 0x10000u); // MDC1 untouched

    // The selection still holds rows 0 to 2, so On sets their FIXED and STATE bits: 0x7 in both
    // words.
    ClickCheckBox(on);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().POWER_ON.FIXED[0], 0x7u);
    EXPECT_EQ(f.doc.Record().POWER_ON.STATE[0], 0x7u);
}

TEST(PagePowerOn, RebuildKeepsTheMarkOnTheSameDevice)
{
    PowerFixture f;
    auto* list = f.Control<QTableWidget>(CPagePowerOn::IDC_LIST);
    ClickCell(list, 8, CPagePowerOn::kColumnDevice); // MDC1 after MR01..MR08
    ASSERT_EQ(list->item(8, CPagePowerOn::kColumnDevice)->text(), QStringLiteral("MDC1"));
    ClickCheckBox(f.Control<QCheckBox>(CPagePowerOn::IDC_ON));

    f.doc.SetPanelConfig(2, 1, 1); // 16 master relays and a secondary panel
    f.page->PanelChanged();
    // After the rebuild, the current row follows MDC1 to wherever it now stands, and the state set
    // before the rebuild is shown there.
    const int row = list->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->item(row, CPagePowerOn::kColumnDevice)->text(), QStringLiteral("MDC1"));
    EXPECT_EQ(list->item(row, CPagePowerOn::kColumnState)->text(), QStringLiteral("On")); // the working copy is kept
    // The rows are new: none is selected, so the check boxes rest.
    EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
    // With no row selected, the check boxes are disabled again.
    EXPECT_FALSE(f.Control<QCheckBox>(CPagePowerOn::IDC_ON)->isEnabled());
    EXPECT_TRUE(Column(list, CPagePowerOn::kColumnDevice).contains(QStringLiteral("SR08")));
}

// Both power-on pages take their working copy from the record at each load:
// a change made under the page (Undo, Reload, another window) is what it
// shows and what it stores, never an older copy of its own.
TEST(PowerOnPages, EachLoadShowsAndStoresTheRecordAsItIsNow)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFormPageView>(qv::CRADuzuduDoc&)> make;
        int list, lowBox, highBox;
        const char* low;
        const char* high;
        std::function<uint32_t&(qv::CRADuzuduDoc&, bool state)> word; // the first word of FIXED or STATE
    };
    // In both FIXED and STATE, bit 0 of the first word is the first row and bit 1 is the second.
    const Case cases[] = {
        {"Power-on Settings", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPagePowerOn>(d); },
         CPagePowerOn::IDC_LIST, CPagePowerOn::IDC_OFF, CPagePowerOn::IDC_ON, "Off", "On",
         [](qv::CRADuzuduDoc& d, bool state) -> uint32_t& {
             return state ? d.Record().POWER_ON.STATE[0] : d.Record().POWER_ON.FIXED[0];
         }},
        {"Dimmer Power-on Settings", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageDimPowerOn>(d); },
         CPageDimPowerOn::IDC_LIST, CPageDimPowerOn::IDC_ZERO, CPageDimPowerOn::IDC_MAX, "Zero", "Max",
         [](qv::CRADuzuduDoc& d, bool state) -> uint32_t& {
             return state ? d.Record().DIMPOWERON.STATE : d.Record().DIMPOWERON.FIXED;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::CRADuzuduDoc doc;
        doc.OnNewDocument();
        std::unique_ptr<CFormPageView> page = c.make(doc);
        page->InitialisePage();
        page->resize(800, 600);
        page->show();
        page->LoadPage();
        auto* list = FindControlAs<QTableWidget>(page.get(), c.list);
        ASSERT_NE(list, nullptr);
        ClickCell(list, 0, CPowerOnPage::kColumnDevice);
        ClickCheckBox(FindControlAs<QCheckBox>(page.get(), c.highBox));
        EXPECT_EQ(list->item(0, CPowerOnPage::kColumnState)->text(), QString::fromLatin1(c.high));
        ASSERT_TRUE(page->ValidatePage(true));
        // Setting the first row high stores its bit in both words: FIXED 1 and STATE 1.
        EXPECT_EQ(c.word(doc, false), 1u);
        EXPECT_EQ(c.word(doc, true), 1u);

        // The record goes back under the page, as Undo does it.
        c.word(doc, false) = 0;
        c.word(doc, true) = 0;
        page->LoadPage();
        // LoadPage takes the zeroed record, so both rows show Last. The store then writes zeros
        // rather than the page's earlier copy.
        EXPECT_EQ(Column(list, CPowerOnPage::kColumnState).mid(0, 2), QStringList({"Last", "Last"}));
        ASSERT_TRUE(page->ValidatePage(true));
        EXPECT_EQ(c.word(doc, false), 0u);
        EXPECT_EQ(c.word(doc, true), 0u);

        // Another window stores the second device's fixed low state.
        c.word(doc, false) = 2;
        page->LoadPage();
        // FIXED bit 1 with STATE bit 1 clear is the low state for the second row.
        EXPECT_EQ(list->item(1, CPowerOnPage::kColumnState)->text(), QString::fromLatin1(c.low));
        ClickCell(list, 0, CPowerOnPage::kColumnDevice);
        ClickCheckBox(FindControlAs<QCheckBox>(page.get(), c.lowBox));
        ASSERT_TRUE(page->ValidatePage(true));
        // Setting the first row low adds FIXED bit 0 to the 2 stored by the other window, giving
        // 3. STATE stays 0.
        EXPECT_EQ(c.word(doc, false), 3u);
        EXPECT_EQ(c.word(doc, true), 0u);
        EXPECT_EQ(list->item(0, CPowerOnPage::kColumnState)->text(), QString::fromLatin1(c.low));
    }
}

// Information texts as corrected: said once, meaning what they say, spelt right.
TEST(InformationTexts, AreTheCorrectedOnes)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFormPageView>(qv::CRADuzuduDoc&)> make;
        const char* says;
        const char* never;
    };
    const Case cases[] = {
        {"Dimmer Power-on Settings", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageDimPowerOn>(d); },
         "Configure dimmer level when power is restored after an outage, for dimmers that are not controlled by a "
         "photocell.",
         "restored when power is restored"},
        {"Idle Timeout", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageIdleTimeout>(d); },
         "after a period of inactivity.", "period of activity"},
        {"Standard Holidays", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageStdHol>(d); },
         "are automatically adjusted", "automatcially"},
        {"Scenarios", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageScenarios>(d); },
         "templates of common lighting configurations.", "configuraitons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::CRADuzuduDoc doc;
        // The page is only constructed; its info text is read without a new document,
        // InitialisePage or LoadPage.
        const QString text = c.make(doc)->GetInfoText();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.says))) << text.toStdString();
        // The wrong wording must be gone, not merely joined by the right one.
        EXPECT_FALSE(text.contains(QString::fromLatin1(c.never)));
    }
}

// A store writes only the lines the user changed: a line left alone keeps
// both its bits as they are (a "Last" with its STATE bit set, a state
// another window stored since), and the relays that do not exist on the
// panel keep theirs.
TEST(PagePowerOn, WritesOnlyTheLinesTheUserChanged)
{
    PowerFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVPowerOn& p = doc.Record().POWER_ON;
        p.FIXED[0] = 0x00F00004; // MR03 off; MR21..MR24 (not on an 8-relay panel) fixed
        p.STATE[0] = 0x00A00003; // MR01, MR02 Last with a STATE bit; MR22, MR24 on
        p.FIXED[1] = 0x00000300; // SR09, SR10 (no secondary panel)
        p.STATE[1] = 0x00000100;
    });
    auto* list = f.Control<QTableWidget>(CPagePowerOn::IDC_LIST);
    // Row 7 is the last relay line, so MR21..MR24, SR09 and SR10 have no lines in the list.
    ASSERT_EQ(list->item(7, CPagePowerOn::kColumnDevice)->text(), QStringLiteral("MR08"));
    // Looking writes nothing.
    ASSERT_TRUE(f.page->ValidatePage(true));
    // A store with no line changed keeps the STATE bits of MR01 and MR02, even though those lines
    // show as Last.
    EXPECT_EQ(f.doc.Record().POWER_ON.STATE[0], 0x00A00003u);

    // Another window sets MR05 On and SR09 Last.
    f.doc.Record().POWER_ON.FIXED[0] |= 0x10;
    f.doc.Record().POWER_ON.STATE[0] |= 0x10;
    f.doc.Record().POWER_ON.FIXED[1] = 0x00000200;
    // MR02 set On, MR03 set On and back to Off, MR08 set Off.
    ClickCell(list, 1, CPagePowerOn::kColumnDevice);
    ClickCheckBox(f.Control<QCheckBox>(CPagePowerOn::IDC_ON));
    ClickCell(list, 2, CPagePowerOn::kColumnDevice);
    ClickCheckBox(f.Control<QCheckBox>(CPagePowerOn::IDC_ON));
    ClickCheckBox(f.Control<QCheckBox>(CPagePowerOn::IDC_OFF));
    ClickCell(list, 7, CPagePowerOn::kColumnDevice);
    ClickCheckBox(f.Control<QCheckBox>(CPagePowerOn::IDC_OFF));
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVPowerOn& p = f.doc.Record().POWER_ON;
    // FIXED keeps its 0x00F00000 and gains MR02 0x2, MR03 0x4, MR05 0x10 from the other window and
    // MR08 0x80, together 0x00F00096.
    EXPECT_EQ(p.FIXED[0], 0x00F00096u);
    // STATE keeps its 0x00A00000 and MR01's 0x1, and gains MR02 0x2 and MR05 0x10, together
    // 0x00A00013. MR03 and MR08 stay clear, since both are Off.
    EXPECT_EQ(p.STATE[0], 0x00A00013u);
    // The second word holds what the other window stored; the page wrote none of it.
    EXPECT_EQ(p.FIXED[1], 0x00000200u);
    EXPECT_EQ(p.STATE[1], 0x00000100u);
}
