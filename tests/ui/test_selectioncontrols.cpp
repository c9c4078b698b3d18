// Drop-down lists of device codes and the relay and dimmer check lists: which
// items they list for the panel, and what a stored code falls back to.

#include <gtest/gtest.h>

#include <QListWidget>
#include <utility>
#include <vector>

#include "groupdimmers.h"
#include "grouprelays.h"
#include "inpschcombobox.h"
#include "isvisiblecombobox.h"
#include "raduzududoc.h"
#include "rlygrpcombobox.h"
#include "uiformutil.h"

#include <QTest>

namespace {

using Lines = std::vector<std::pair<QString, int>>;

Lines LinesOf(const QComboBox& combo)
{
    Lines lines;
    for (int i = 0; i < combo.count(); ++i)
        lines.emplace_back(combo.itemText(i), combo.itemData(i).toInt());
    return lines;
}

struct NewDoc {
    NewDoc() { doc.OnNewDocument(); }
    qv::CRADuzuduDoc doc;
};

class RelayGroupPage : public CGroupRelays, public CGroupDimmers {};

} // namespace

TEST(SelectionControls, RelayGroupListShowsPresentRelaysAndItemsInUse)
{
    NewDoc d;
    d.doc.SetPanelConfig(0, 0, 1); // 4 master relays, no secondary panel
    d.doc.Groups().SetValid(1);
    d.doc.Groups().SetName(1, "Lobby");
    d.doc.Groups().SetName(2, "Unused"); // named, but not in use
    d.doc.Presets().SetValid(0);
    CRlyGrpComboBox combo;
    combo.Fill(d.doc);
    const Lines expected = {{"(none)", 0}, {"MR01 ", 1}, {"MR02 ", 2},  {"MR03 ", 3},
                            {"MR04 ", 4},  {"G02 Lobby", 102}, {"PR01 ", 201}};
    EXPECT_EQ(LinesOf(combo), expected);
    EXPECT_EQ(combo.maxVisibleItems(), 20);

    CRlyGrpComboBox noPresets;
    noPresets.SetWithoutPresets(true);
    noPresets.Fill(d.doc);
    EXPECT_EQ(LinesOf(noPresets), Lines(expected.begin(), expected.end() - 1));
}

// A stored code the list does not offer is shown on a line that names it and
// says why, stays selected (and given back) through refills, and goes away
// once the user picks another line.
TEST(SelectionControls, CodeNotOfferedIsShownAndKeptUntilAnotherLineIsPicked)
{
    struct Case {
        const char* name;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"group not in use", 102, "G02 (not in use)"},
        {"relay beyond the master panel", 20, "MR20 (not on this panel)"},
        {"relay of a missing secondary panel", 26, "SR02 (not on this panel)"},
        {"preset not in use", 203, "PR03 (not in use)"},
        {"code that names no item", 77, "77 (no such item)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDoc d;
        d.doc.SetPanelConfig(1, 0, 1); // 8 master relays, no secondary panel
        d.doc.Groups().SetValid(4);
        CRlyGrpComboBox combo;
        combo.Fill(d.doc);
        const int offered = combo.count();
        combo.SelectCode(c.code);
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.text));
        EXPECT_EQ(combo.GetSelectedCode(), c.code);
        EXPECT_EQ(combo.count(), offered + 1);

        // A refill (the page shown again) keeps it ...
        combo.Fill(d.doc);
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.text));
        EXPECT_EQ(combo.GetSelectedCode(), c.code);

        // ... and picking another line lets go of it.
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_End);
        EXPECT_EQ(combo.GetSelectedCode(), 105);
        EXPECT_EQ(combo.count(), offered);
        EXPECT_EQ(combo.findText(QString::fromLatin1(c.text)), -1);
    }
}

TEST(SelectionControls, CodeThatComesIntoUseTakesItsOwnLine)
{
    NewDoc d;
    CRlyGrpComboBox combo;
    combo.Fill(d.doc);
    combo.SelectCode(103);
    EXPECT_EQ(combo.currentText(), QStringLiteral("G03 (not in use)"));
    d.doc.Groups().SetValid(2);
    d.doc.Groups().SetName(2, "Hall");
    combo.Fill(d.doc);
    EXPECT_EQ(combo.currentText(), QStringLiteral("G03 Hall"));
    EXPECT_EQ(combo.GetSelectedCode(), 103);
    EXPECT_EQ(combo.findText(QStringLiteral("G03 (not in use)")), -1);
    combo.SelectCode(0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("(none)"));
}

TEST(SelectionControls, InputScheduleListNamesWhyAnItemIsNotOffered)
{
    NewDoc d; // 8 master relays: MI01..MI08 and MAX1..MAX4, no secondary panel
    CInpSchComboBox combo;
    combo.Fill(d.doc);
    combo.SelectCode(2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("MI02 (not in use)"));
    combo.SelectCode(30);
    EXPECT_EQ(combo.currentText(), QStringLiteral("SI06 (not on this panel)"));
    combo.SelectCode(109);
    EXPECT_EQ(combo.currentText(), QStringLiteral("S09 (not in use)"));
    EXPECT_EQ(combo.count(), 2); // "(none)" and the one line of the stored code
}

TEST(SelectionControls, InputScheduleAndPresentItemLists)
{
    NewDoc d;
    d.doc.Inputs().SetValid(2);
    d.doc.Inputs().SetValid(49);
    d.doc.Schedules().SetValid(5);
    d.doc.Schedules().SetName(5, "Night");
    CInpSchComboBox inpSch;
    inpSch.Fill(d.doc);
    const Lines expected = {{"(none)", 0}, {"MI03 ", 3}, {"MAX2 ", 50}, {"S06 Night", 106}};
    EXPECT_EQ(LinesOf(inpSch), expected);

    d.doc.SetPanelConfig(1, 0, 5); // dimming boards 1 and 3
    CIsVisibleComboBox dimmers;
    dimmers.Bind(&d.doc.Dimmers());
    dimmers.Fill();
    ASSERT_EQ(dimmers.count(), 17);
    EXPECT_EQ(dimmers.itemText(1), QStringLiteral("DM11 "));
    EXPECT_EQ(dimmers.itemData(8).toInt(), 8);
    EXPECT_EQ(dimmers.itemText(9), QStringLiteral("DM31 "));
    EXPECT_EQ(dimmers.itemData(9).toInt(), 17);
}

TEST(SelectionControls, CheckListsSetOnlyTheBitsOfListedRelaysAndDimmers)
{
    NewDoc d; // 8 master relays, no secondary panel, dimming board 1
    QListWidget relayList;
    QListWidget dimmerList;
    RelayGroupPage page;
    page.FillRelays(d.doc, &relayList);
    page.FillDimmers(d.doc, &dimmerList);
    ASSERT_EQ(relayList.count(), 8);
    EXPECT_EQ(relayList.item(7)->text(), QStringLiteral("MR08 "));
    EXPECT_EQ(relayList.currentRow(), -1);
    ASSERT_EQ(dimmerList.count(), 8);

    const uint32_t all[2] = {0xFFFFFFFFu, 0xFFFFu};
    page.SetRelayChecks(all);
    // MR09 and relay 33 are not on this panel: their bits stay as they were.
    uint32_t read[2] = {0x100, 1};
    page.ReadRelayChecks(read);
    EXPECT_EQ(read[0], 0x1FFu);
    EXPECT_EQ(read[1], 1u);

    const uint32_t some[2] = {0x5u, 0};
    page.SetRelayChecks(some);
    EXPECT_EQ(relayList.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(relayList.item(1)->checkState(), Qt::Unchecked);
    relayList.item(1)->setCheckState(Qt::Checked); // the user ticks MR02
    page.ReadRelayChecks(read);
    EXPECT_EQ(read[0], 0x107u);
    page.SetAllRelays(read, false);
    EXPECT_EQ(read[0], 0x100u);
    EXPECT_EQ(read[1], 1u);

    uint32_t dims = 0x100; // DM21 of board 2, which is not fitted
    page.SetAllDimmers(dims, true);
    EXPECT_EQ(dims, 0x1FFu);
    page.SetDimmerChecks(0x80000001u);
    dims = 0x80000000u | 0xFFu;
    page.ReadDimmerChecks(dims);
    EXPECT_EQ(dims, 0x80000001u);
}
