// The Relay Function, Groups and Outputs pages: relay functions, group
// members and levels, and what drives each output, driven through the
// pages' controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <array>
#include <functional>

#include "formtreeview.h"
#include "inpschcombobox.h"
#include "pagegroups.h"
#include "pageoutputs.h"
#include "pagerelayfunc.h"
#include "pagetable.h"
#include "pagetestutil.h"
#include "qvids.h"
#include "qvstrings.h"
#include "raduzuduview.h"
#include "testutil.h"
#include "uitestutil.h"

namespace {

using GroupsFixture = PageFixture<CPageGroups>;
using OutputsFixture = PageFixture<CPageOutputs>;

// Chooses the drop-down line that carries `code`, with the keyboard.
void ChooseCode(QComboBox* combo, int code)
{
    // The first line first: it lets go of a line of a code not offered.
    ChooseLine(combo, 0);
    const int line = combo->findData(code);
    ASSERT_GE(line, 0) << "code " << code << " not listed";
    ChooseLine(combo, line);
}

} // namespace

TEST(PageRelayFunc, RadioButtonsStoreTheFunction)
{
    PageFixture<CPageRelayFunc> f;
    const char* const tips[] = {"Relay does not have Blink Warning", "Relay has Blink Warning",
                                "Relay has Blink Warning but does not blink",
                                "Relay controls a sweep switch (Tarvik switch)"};
    for (int func = 0; func < 4; ++func) {
        auto* radio = f.Control<QRadioButton>(CPageRelayFunc::IDC_NO_BLINK + func);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->toolTip(), QString::fromLatin1(tips[func]));
    }
    EXPECT_TRUE(f.Control<QRadioButton>(CPageRelayFunc::IDC_NO_BLINK)->isChecked());
    ClickCheckBox(f.Control<QRadioButton>(CPageRelayFunc::IDC_HID));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.RelayFunc()[0].FUNC, 2);
    EXPECT_EQ(f.doc.RelayFunc()[0].VALID, 1);
    EXPECT_TRUE(f.doc.IsModified());
}

TEST(PageGroups, RelaysNoLongerPresentStayInTheGroup)
{
    GroupsFixture f([](qv::CRADuzuduDoc& doc) {
        doc.SetPanelConfig(1, 0, 1); // 8 master relays
        doc.Groups()[0].RELAYS[0] = 0x81; // MR01 and MR08
        doc.Groups().SetValid(0);
    });
    EXPECT_EQ(f.Control<QListWidget>(CPageGroups::IDC_RELAYS)->count(), 8);
    f.doc.SetPanelConfig(0, 0, 1); // 4 master relays
    f.page->PanelChanged();
    EXPECT_EQ(f.Control<QListWidget>(CPageGroups::IDC_RELAYS)->count(), 4);
    f.page->LoadPage(); // the page is shown again
    ASSERT_TRUE(f.page->ValidatePage(true));
    // MR08 is no longer listed, and so is not the user's to change here:
    // it comes back ticked when the panel grows again.
    EXPECT_EQ(f.doc.Groups()[0].RELAYS[0], 0x81u);
    EXPECT_EQ(f.doc.Groups()[0].RELAYS[1], 0u);
    EXPECT_FALSE(f.doc.IsModified());
}

TEST(PageGroups, PanelChangeWhileHiddenLeavesTheRecordAlone)
{
    // Another page (the scenario wizard) may have changed the group since
    // this page was left: its list must not be written back.
    GroupsFixture f;
    f.page->hide();
    f.doc.Groups()[0].RELAYS[0] = 0x06;
    f.doc.SetPanelConfig(3, 0, 1);
    f.page->PanelChanged();
    EXPECT_EQ(f.doc.Groups()[0].RELAYS[0], 0x06u);
}

TEST(PageGroups, SelectAllAndClearAll)
{
    GroupsFixture f([](qv::CRADuzuduDoc& doc) { doc.SetPanelConfig(1, 2, 1); }); // 8 master, 16 secondary
    ASSERT_EQ(f.Control<QListWidget>(CPageGroups::IDC_RELAYS)->count(), 24);
    f.Control<QPushButton>(CPageGroups::IDC_RELAYS_ALL)->click();
    const qv::QVGroupItem& g = f.doc.Groups()[0];
    EXPECT_EQ(g.RELAYS[0], 0xFF0000FFu); // MR01-MR08 and SR01-SR08
    EXPECT_EQ(g.RELAYS[1], 0x000000FFu); // SR09-SR16
    EXPECT_EQ(g.VALID, 1);
    f.Control<QPushButton>(CPageGroups::IDC_DIMMERS_ALL)->click();
    EXPECT_EQ(g.DIMMERS, 0xFFu); // dimming board 1
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(g.RELAYS[0], 0xFF0000FFu);
    f.Control<QPushButton>(CPageGroups::IDC_RELAYS_NONE)->click();
    f.Control<QPushButton>(CPageGroups::IDC_DIMMERS_NONE)->click();
    EXPECT_EQ(g.RELAYS[0] | g.RELAYS[1] | g.DIMMERS, 0u);
}

TEST(PageGroups, TickingARelayKeepsNoSelection)
{
    GroupsFixture f;
    auto* list = f.Control<QListWidget>(CPageGroups::IDC_RELAYS);
    ClickCell(list, 2, 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // A click on the check box ticks the relay.
    const QRect line = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(line.left() + 10, line.center().y()));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Groups()[0].RELAYS[0], 0x02u);
    EXPECT_EQ(f.doc.Groups()[0].VALID, 1);
}

// Clicks the check box of a line of a check list.
static void TickLine(QListWidget* list, int row)
{
    const QRect line = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(line.left() + 10, line.center().y()));
}

TEST(PageGroups, TickingOneLineStoresExactlyItsBit)
{
    struct Case {
        const char* name;
        int list;
        int row;
        uint32_t relays0, relays1, dimmers;
    };
    const Case cases[] = {
        {"relay MR02", CPageGroups::IDC_RELAYS, 1, 0x2, 0, 0},
        {"relay SR24, the last of a full secondary panel", CPageGroups::IDC_RELAYS, 31, 0, 0x8000, 0},
        {"dimmer DM13", CPageGroups::IDC_DIMMERS, 2, 0, 0, 0x4},
        {"dimmer DM48, the last of board 4", CPageGroups::IDC_DIMMERS, 31, 0, 0, 0x80000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupsFixture f([](qv::CRADuzuduDoc& doc) { doc.SetPanelConfig(1, 3, 0xF); }); // 8 + 24 relays, 4 boards
        auto* list = f.Control<QListWidget>(c.list);
        ASSERT_EQ(list->count(), 32);
        list->scrollToItem(list->item(c.row));
        TickLine(list, c.row);
        ASSERT_EQ(list->item(c.row)->checkState(), Qt::Checked);
        ASSERT_TRUE(f.page->ValidatePage(true));
        const qv::QVGroupItem& g = f.doc.Groups()[0];
        EXPECT_EQ(g.RELAYS[0], c.relays0);
        EXPECT_EQ(g.RELAYS[1], c.relays1);
        EXPECT_EQ(g.DIMMERS, c.dimmers);
    }
}

// "Select All" writes the group at once; ticks that then bring the list
// back to what was loaded are still the user's and are stored.
TEST(PageGroups, TicksBackAfterSelectAllAreStored)
{
    GroupsFixture f([](qv::CRADuzuduDoc& doc) {
        doc.SetPanelConfig(1, 0, 1); // 8 master relays
        doc.Groups()[0].RELAYS[0] = 0x01;
        doc.Groups().SetValid(0);
    });
    auto* list = f.Control<QListWidget>(CPageGroups::IDC_RELAYS);
    ASSERT_EQ(list->count(), 8);
    f.Control<QPushButton>(CPageGroups::IDC_RELAYS_ALL)->click();
    ASSERT_EQ(f.doc.Groups()[0].RELAYS[0], 0xFFu);
    for (int row = 1; row < 8; ++row)
        TickLine(list, row);
    ASSERT_EQ(list->item(7)->checkState(), Qt::Unchecked);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Groups()[0].RELAYS[0], 0x01u);
}

// A list the user has not touched does not put its set back over one that
// was stored since (by another window of the document), even when another
// field of the group is edited and stored.
TEST(PageGroups, UntouchedListKeepsASetStoredSince)
{
    GroupsFixture f([](qv::CRADuzuduDoc& doc) {
        doc.SetPanelConfig(1, 0, 1);
        doc.Groups()[0].RELAYS[0] = 0x01;
        doc.Groups()[0].DIMMERS = 0x02;
        doc.Groups().SetValid(0);
    });
    TypeInto(f.Control<QLineEdit>(CPageGroups::IDC_DIM_ON), QStringLiteral("50"));
    f.doc.Groups()[0].RELAYS[0] = 0x06;
    f.doc.Groups()[0].DIMMERS = 0x08;
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Groups()[0].DIMON, 50);
    EXPECT_EQ(f.doc.Groups()[0].RELAYS[0], 0x06u);
    EXPECT_EQ(f.doc.Groups()[0].DIMMERS, 0x08u);
}

TEST(PageGroups, DimmersOfABoardAddedOnPanelTypeCanBeGrouped)
{
    GroupsFixture f([](qv::CRADuzuduDoc& doc) {
        doc.SetPanelConfig(1, 0, 0x1);
        doc.Groups()[0].DIMMERS = 0x1; // DM11
        doc.Groups().SetValid(0);
    });
    auto* dimmers = f.Control<QListWidget>(CPageGroups::IDC_DIMMERS);
    ASSERT_EQ(dimmers->count(), 8);
    f.page->hide(); // the board is added on Panel Type
    f.doc.SetPanelConfig(1, 0, 0x3);
    f.page->PanelChanged();
    f.page->show();
    f.page->LoadPage();
    ASSERT_EQ(dimmers->count(), 16);
    EXPECT_EQ(dimmers->item(8)->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("DM21"));
    EXPECT_EQ(dimmers->item(0)->checkState(), Qt::Checked);
    TickLine(dimmers, 9); // DM22
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Groups()[0].DIMMERS, 0x201u);

    // The board taken away again: its channel leaves the list but stays in
    // the group, since the user did not untick it.
    f.page->hide();
    f.doc.SetPanelConfig(1, 0, 0x1);
    f.page->PanelChanged();
    f.page->show();
    f.page->LoadPage();
    EXPECT_EQ(dimmers->count(), 8);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Groups()[0].DIMMERS, 0x201u);
}

// The check lists show only the relays of the panel and the channels of the
// boards fitted; a tick, an untick or "Select All"/"Clear All" changes the
// bits of listed lines, and every bit no line shows is kept as loaded.
TEST(PageGroups, TicksKeepTheBitsTheListsDoNotShow)
{
    struct Case {
        const char* name;
        std::function<void(CPageGroups&)> act;
        uint32_t relays0, relays1, dimmers;
    };
    constexpr uint32_t kRelays0 = 0x00000F01u; // MR01, and MR09-MR12 beyond 8 relays
    constexpr uint32_t kRelays1 = 0x00010000u; // bit 48: no relay at all
    constexpr uint32_t kDimmers = 0x0000FF01u; // DM11, and board 2 not fitted
    const auto tick = [](int id, int row) {
        return [id, row](CPageGroups& page) { TickLine(FindControlAs<QListWidget>(&page, id), row); };
    };
    const auto button = [](int id) {
        return [id](CPageGroups& page) { FindControlAs<QPushButton>(&page, id)->click(); };
    };
    const Case cases[] = {
        {"nothing done", [](CPageGroups&) {}, kRelays0, kRelays1, kDimmers},
        {"tick MR02", tick(CPageGroups::IDC_RELAYS, 1), kRelays0 | 0x2, kRelays1, kDimmers},
        {"untick MR01", tick(CPageGroups::IDC_RELAYS, 0), kRelays0 & ~1u, kRelays1, kDimmers},
        {"tick DM12", tick(CPageGroups::IDC_DIMMERS, 1), kRelays0, kRelays1, kDimmers | 0x2},
        {"untick DM11", tick(CPageGroups::IDC_DIMMERS, 0), kRelays0, kRelays1, kDimmers & ~1u},
        {"Select All relays", button(CPageGroups::IDC_RELAYS_ALL), kRelays0 | 0xFF, kRelays1, kDimmers},
        {"Clear All relays", button(CPageGroups::IDC_RELAYS_NONE), kRelays0 & ~0xFFu, kRelays1, kDimmers},
        {"Clear All dimmers", button(CPageGroups::IDC_DIMMERS_NONE), kRelays0, kRelays1, kDimmers & ~0xFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupsFixture f([](qv::CRADuzuduDoc& doc) {
            qv::QVGroupItem& g = doc.Groups()[0];
            g.RELAYS[0] = kRelays0;
            g.RELAYS[1] = kRelays1;
            g.DIMMERS = kDimmers;
            doc.Groups().SetValid(0);
            doc.SetPanelConfig(1, 0, 0x1); // 8 master relays, dimming board 1
        });
        ASSERT_EQ(f.Control<QListWidget>(CPageGroups::IDC_RELAYS)->count(), 8);
        ASSERT_EQ(f.Control<QListWidget>(CPageGroups::IDC_DIMMERS)->count(), 8);
        c.act(*f.page);
        ASSERT_TRUE(f.page->ValidatePage(true));
        const qv::QVGroupItem& g = f.doc.Groups()[0];
        EXPECT_EQ(g.RELAYS[0], c.relays0);
        EXPECT_EQ(g.RELAYS[1], c.relays1);
        EXPECT_EQ(g.DIMMERS, c.dimmers);
    }
}

// A hand-written file whose group G01 holds DM21 of a board that nothing else
// in it configures: opening adds the board, so the channel is listed and
// ticked, and looking at the group writes nothing back.
TEST(PageGroups, LookingAtADimmerOfAnUnconfiguredBoardKeepsIt)
{
    const std::string source = qvtest::DataPath("groupdimmers.qv");
    qvtest::TempDir dir;
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(source));
    CRADuzuduView view(doc, NavigationTable());
    view.resize(1000, 700);
    view.show();
    QTreeWidget* tree = view.GetTreeView()->GetTree();
    auto click = [tree](const QString& text) {
        QTreeWidgetItem* item = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    };

    MessageBoxCloser closer;
    click(QStringLiteral("Groups"));
    auto* page = qobject_cast<CPageGroups*>(view.GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ClickCell(page->GetItemList(), 0, 0);
    ASSERT_EQ(page->GetCurrentItem(), 0);
    auto* dimmers = FindControlAs<QListWidget>(page, CPageGroups::IDC_DIMMERS);
    EXPECT_EQ(dimmers->count(), 16);
    const auto ticked = [dimmers](const QString& label) {
        const auto found = dimmers->findItems(label, Qt::MatchStartsWith);
        return !found.isEmpty() && found.first()->checkState() == Qt::Checked;
    };
    EXPECT_TRUE(ticked(QStringLiteral("DM11")));
    EXPECT_TRUE(ticked(QStringLiteral("DM21")));

    click(QStringLiteral("Outputs")); // leaving stores the page
    EXPECT_NE(view.GetCurrentPage(), page);
    EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(doc.Groups()[0].DIMMERS, 0x101u);
    EXPECT_FALSE(doc.IsModified());

    const std::string saved = dir.File("saved.qv");
    std::string error;
    ASSERT_TRUE(doc.OnSaveDocument(saved, &error)) << error;
    // The panel recorded in the file grows by the board the group needs;
    // every other line is as it was.
    std::string expected = qvtest::FromLine2(qvtest::ReadFile(source));
    const std::string flags = "INFO_FLAGS = 0x00000112";
    const std::size_t at = expected.find(flags);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, flags.size(), "INFO_FLAGS = 0x00000312");
    EXPECT_EQ(qvtest::FromLine2(qvtest::ReadFile(saved)), expected);
}

TEST(PageGroups, DimLevelOutOfRangeKeepsTheOldLevel)
{
    GroupsFixture f([](qv::CRADuzuduDoc& doc) { doc.Groups()[0].DIMON = 80; });
    // Each keystroke is checked (and a level that reads is stored), so the
    // whole text goes in at once.
    PasteOver(f.Control<QLineEdit>(CPageGroups::IDC_DIM_ON), QStringLiteral("101"));
    TypeInto(f.Control<QLineEdit>(CPageGroups::IDC_DIM_OFF), QStringLiteral("7"));
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstFailId(), CPageGroups::IDC_DIM_ON);
    EXPECT_EQ(LoadString(f.page->GetFirstMessageId()), QStringLiteral("Dim Level must be 0% to 100%"));
    EXPECT_EQ(f.doc.Groups()[0].DIMON, 80);
    EXPECT_EQ(f.doc.Groups()[0].DIMOFF, 7);
    ChooseLine(f.Control<QComboBox>(CPageGroups::IDC_DIM_MODE), 3);
    TypeInto(f.Control<QLineEdit>(CPageGroups::IDC_DIM_ON), QStringLiteral("100"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Groups()[0].DIMON, 100);
    EXPECT_EQ(f.doc.Groups()[0].DIMMODE, 3);
}

TEST(PageOutputs, ControlStoresInputOrSchedule)
{
    OutputsFixture f([](qv::CRADuzuduDoc& doc) {
        doc.Schedules().SetValid(4); // S05
        doc.Inputs().SetValid(2);    // MI03
    });
    f.page->LoadPage();
    auto* control = f.Control<QComboBox>(CPageOutputs::IDC_CONTROL);
    struct Case {
        int code;
        int control;
        int device;
    };
    for (const Case& c : {Case{105, 1, 5}, Case{3, 0, 3}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.code);
        ChooseCode(control, c.code);
        ASSERT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(f.doc.Outputs()[0].CONTROL, c.control);
        EXPECT_EQ(f.doc.Outputs()[0].DEVICE, c.device);
        f.page->LoadPage();
        EXPECT_EQ(control->currentData().toInt(), c.code);
    }
    ClickCheckBox(f.Control<QCheckBox>(CPageOutputs::IDC_SWEEP));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Outputs()[0].SWEEP, 1);
    EXPECT_EQ(f.doc.Outputs()[0].VALID, 1);
}

TEST(PageOutputs, NormallyClosedOutputsStayNormallyClosed)
{
    struct Case {
        int stored;
        const char* shown;
        int chosenLine; // -1: left alone
        int expected;
    };
    const Case cases[] = {
        {0, "Toggle", -1, 0},   {1, "Toggle", -1, 1},   {2, "Momentary", -1, 2}, {3, "Momentary", -1, 3},
        {1, "Toggle", 1, 3},    {3, "Momentary", 0, 1}, {0, "Toggle", 1, 2},     {2, "Momentary", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " line " + std::to_string(c.chosenLine));
        OutputsFixture f([&c](qv::CRADuzuduDoc& doc) {
            doc.Outputs()[0].TYPE = static_cast<uint8_t>(c.stored);
            doc.Outputs().SetValid(0);
        });
        auto* type = f.Control<QComboBox>(CPageOutputs::IDC_TYPE);
        EXPECT_EQ(type->currentText(), QString::fromLatin1(c.shown));
        if (c.chosenLine >= 0)
            ChooseLine(type, c.chosenLine);
        ASSERT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(f.doc.Outputs()[0].TYPE, c.expected);
    }
}

TEST(PageOutputs, BrowsingAndSavingKeepsTheOutputTypes)
{
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(RADUZUDU_TEST_DATA "/full.qv"));
    std::array<int, qv::kOutputCount> before{};
    for (int i = 0; i < qv::kOutputCount; ++i)
        before[static_cast<std::size_t>(i)] = doc.Outputs()[i].TYPE;
    ASSERT_NE(std::find(before.begin(), before.end(), 1), before.end());
    ASSERT_NE(std::find(before.begin(), before.end(), 3), before.end());
    {
        CRADuzuduView view(doc, NavigationTable());
        view.resize(900, 700);
        view.show();
        for (CFormPageView* page : view.GetPages()) {
            auto* outputs = dynamic_cast<CPageOutputs*>(page);
            if (!outputs)
                continue;
            ASSERT_TRUE(view.SetCurrentPage(outputs));
            // Every output is visited once; leaving each stores it.
            for (int row = 0; row < outputs->GetItemList()->count(); ++row)
                outputs->GetItemList()->setCurrentRow(row);
            ASSERT_EQ(outputs->GetItemList()->count(), qv::kOutputCount);
        }
        ASSERT_TRUE(view.SetCurrentPage(view.GetPages().front()));
    }
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("saved.qv")).toStdString();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    qv::CRADuzuduDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    for (int i = 0; i < qv::kOutputCount; ++i) {
        EXPECT_EQ(again.Outputs()[i].TYPE, before[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(again.Outputs()[i].CONTROL, doc.Outputs()[i].CONTROL) << i;
    }
}

TEST(PageOutputs, NothingToEditWithoutDryContacts)
{
    OutputsFixture f;
    EXPECT_TRUE(f.Control<QComboBox>(CPageOutputs::IDC_TYPE)->isEnabled());
    f.doc.SetPanelConfig(0, 0, 1); // 4 relays: no dry contact
    f.page->PanelChanged();
    EXPECT_EQ(f.page->GetItemList()->count(), 0);
    EXPECT_EQ(f.page->GetCurrentItem(), -1);
    for (int id : {qvid::IDC_ITEM_NAME, CPageOutputs::IDC_TYPE, CPageOutputs::IDC_CONTROL, CPageOutputs::IDC_SWEEP})
        EXPECT_FALSE(FindControl(f.page.get(), id)->isEnabled()) << id;
    EXPECT_TRUE(f.page->ValidatePage(true));
    f.doc.SetPanelConfig(1, 0, 1);
    f.page->PanelChanged();
    ASSERT_GT(f.page->GetItemList()->count(), 0);
    ClickCell(f.page->GetItemList(), 0, 0);
    EXPECT_EQ(f.page->GetCurrentItem(), 0);
    EXPECT_TRUE(f.Control<QComboBox>(CPageOutputs::IDC_TYPE)->isEnabled());
}

// An output driven by a control kind the page does not offer shows it as
// such and keeps it until another line is picked.
TEST(PageOutputs, ControlKindNotOfferedIsKeptUntilChanged)
{
    OutputsFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVOutputItem& o = doc.Outputs()[0];
        o.TYPE = 1;
        o.CONTROL = 2;
        o.DEVICE = 5;
        doc.Outputs().SetValid(0);
        doc.Inputs().SetValid(4); // MI05: what a kind of 0 would name
    });
    f.page->LoadPage();
    auto* control = f.Control<QComboBox>(CPageOutputs::IDC_CONTROL);
    EXPECT_EQ(control->currentText(), QStringLiteral("205 (no such item)"));
    ASSERT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.Outputs()[0].CONTROL, 2);
    EXPECT_EQ(f.doc.Outputs()[0].DEVICE, 5);
    EXPECT_EQ(f.doc.Outputs()[0].TYPE, 1);
    EXPECT_FALSE(f.doc.IsModified());

    ChooseCode(control, 5);
    ASSERT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.Outputs()[0].CONTROL, 0);
    EXPECT_EQ(f.doc.Outputs()[0].DEVICE, 5);
}
