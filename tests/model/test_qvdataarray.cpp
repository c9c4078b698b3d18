// Item arrays: labels, existence by panel configuration, cleared values, list texts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qvitemref.h"
#include "raduzududoc.h"

using namespace qv;

namespace {

// Labels are built by position within each array. Relays and inputs take 24 master items and then
// 24 secondary ones. Inputs then add 6 MAX and 6 SAX items, and outputs add 3 MDC and 3 SDC.
// Dimmers run in blocks of 8 per board and dim inputs in blocks of 4, so the label reads board
// then channel. For example, dimmer index 31 is board 31/8+1 = 4, channel 31%8+1 = 8, giving DM48,
// and dim input 15 is board 4, channel 4, giving DI44.
TEST(DataArray, Labels)
{
    CRADuzuduDoc doc;
    // The array is held by reference, so every case points into the one doc declared above and
    // stays valid only while that doc lives.
    struct Case {
        const CQVDataArray& array;
        int index;
        const char* label;
    } cases[] = {
        {doc.OpenClose(), 0, "OC01"}, {doc.OpenClose(), 3, "OC04"},   {doc.RelayFunc(), 0, "MR01"},
        {doc.RelayFunc(), 23, "MR24"}, {doc.RelayFunc(), 24, "SR01"}, {doc.RelayFunc(), 47, "SR24"},
        {doc.Groups(), 31, "G32"},     {doc.Schedules(), 63, "S64"},  {doc.HolDates(), 98, "H99"},
        {doc.HolScheds(), 0, "HS01"},  {doc.Inputs(), 23, "MI24"},    {doc.Inputs(), 24, "SI01"},
        {doc.Inputs(), 47, "SI24"},    {doc.Inputs(), 48, "MAX1"},    {doc.Inputs(), 53, "MAX6"},
        {doc.Inputs(), 54, "SAX1"},    {doc.Inputs(), 59, "SAX6"},    {doc.Outputs(), 0, "MDC1"},
        {doc.Outputs(), 2, "MDC3"},    {doc.Outputs(), 3, "SDC1"},    {doc.Outputs(), 5, "SDC3"},
        {doc.Users(), 9, "U10"},       {doc.Presets(), 31, "PR32"},   {doc.Dimmers(), 0, "DM11"},
        {doc.Dimmers(), 7, "DM18"},    {doc.Dimmers(), 8, "DM21"},    {doc.Dimmers(), 31, "DM48"},
        {doc.Diminps(), 0, "DI11"},    {doc.Diminps(), 3, "DI14"},    {doc.Diminps(), 4, "DI21"},
        {doc.Diminps(), 15, "DI44"},
    };
    // Any label that is wrong fails on its own line without stopping the rest of the table.
    for (const Case& c : cases)
        EXPECT_EQ(c.array.GetLabel(c.index), c.label);
}

// The counts agree with the label scheme. Relays are 24+24 = 48, inputs are 24+24+6+6 = 60,
// outputs are 3+3 = 6, dimmers are 4 boards of 8 = 32 and dim inputs are 4 boards of 4 = 16.
TEST(DataArray, Counts)
{
    CRADuzuduDoc doc;
    EXPECT_EQ(doc.OpenClose().GetCount(), 4);
    EXPECT_EQ(doc.RelayFunc().GetCount(), 48);
    EXPECT_EQ(doc.Groups().GetCount(), 32);
    EXPECT_EQ(doc.Schedules().GetCount(), 64);
    EXPECT_EQ(doc.HolDates().GetCount(), 99);
    EXPECT_EQ(doc.HolScheds().GetCount(), 4);
    EXPECT_EQ(doc.Inputs().GetCount(), 60);
    EXPECT_EQ(doc.Outputs().GetCount(), 6);
    EXPECT_EQ(doc.Users().GetCount(), 10);
    EXPECT_EQ(doc.Presets().GetCount(), 32);
    EXPECT_EQ(doc.Dimmers().GetCount(), 32);
    EXPECT_EQ(doc.Diminps().GetCount(), 16);
}

// Each existing label is followed by one blank, so no existing item gives "" and every expected
// string in the table below ends in a blank.
std::string Existing(const CQVDataArray& a)
{
    std::string s;
    for (int i = 0; i < a.GetCount(); ++i)
        if (a.Exists(i))
            s += a.GetLabel(i) + " ";
    return s;
}

// The table shows how the panel settings choose which items exist. Master 1 gives 8 relays, 8
// inputs, 4 MAX and MDC1-2, while master 0 gives 4 relays, 4 inputs, 2 MAX and no outputs.
// Secondary 1 adds 8 SR, 8 SI, 4 SAX and SDC1-2. The boards value acts as a bit set: 5 is binary
// 101, which selects boards 1 and 3 (DM1x, DM3x, DI1x, DI3x).
TEST(DataArray, ExistsFollowsThePanel)
{
    struct Case {
        int master, secondary, boards;
        const char* relays;
        const char* inputs;
        const char* outputs;
        const char* dimmers;
        const char* diminps;
    } cases[] = {
        {1, 0, 1, "MR01 MR02 MR03 MR04 MR05 MR06 MR07 MR08 ",
         "MI01 MI02 MI03 MI04 MI05 MI06 MI07 MI08 MAX1 MAX2 MAX3 MAX4 ", "MDC1 MDC2 ",
         "DM11 DM12 DM13 DM14 DM15 DM16 DM17 DM18 ", "DI11 DI12 DI13 DI14 "},
        {0, 0, 0, "MR01 MR02 MR03 MR04 ", "MI01 MI02 MI03 MI04 MAX1 MAX2 ", "", "", ""},
        {0, 1, 5, "MR01 MR02 MR03 MR04 SR01 SR02 SR03 SR04 SR05 SR06 SR07 SR08 ",
         "MI01 MI02 MI03 MI04 SI01 SI02 SI03 SI04 SI05 SI06 SI07 SI08 MAX1 MAX2 SAX1 SAX2 SAX3 SAX4 ",
         "SDC1 SDC2 ",
         "DM11 DM12 DM13 DM14 DM15 DM16 DM17 DM18 DM31 DM32 DM33 DM34 DM35 DM36 DM37 DM38 ",
         "DI11 DI12 DI13 DI14 DI31 DI32 DI33 DI34 "},
    };
    for (const Case& c : cases) {
        CRADuzuduDoc doc;
        // A fresh doc is used for each case, so only this configuration decides what exists.
        doc.SetPanelConfig(c.master, c.secondary, c.boards);
        EXPECT_EQ(Existing(doc.RelayFunc()), c.relays);
        EXPECT_EQ(Existing(doc.Inputs()), c.inputs);
        EXPECT_EQ(Existing(doc.Outputs()), c.outputs);
        EXPECT_EQ(Existing(doc.Dimmers()), c.dimmers);
        EXPECT_EQ(Existing(doc.Diminps()), c.diminps);
    }
    // The largest configuration makes the last item of every panel-bound array exist. Indexes just
    // past either end give false instead of failing.
    CRADuzuduDoc doc;
    doc.SetPanelConfig(3, 3, 15);
    EXPECT_TRUE(doc.RelayFunc().Exists(47));
    EXPECT_TRUE(doc.Inputs().Exists(59));
    EXPECT_TRUE(doc.Outputs().Exists(5));
    EXPECT_TRUE(doc.Dimmers().Exists(31));
    EXPECT_FALSE(doc.RelayFunc().Exists(48));
    EXPECT_FALSE(doc.RelayFunc().Exists(-1));
    EXPECT_TRUE(doc.Groups().Exists(31));
}

// Each item is first filled with the byte 0x5A, so a field only passes if Clear actually writes
// it. Clear does not simply zero the item. PRI_ON, PRI_OFF, USERLEVEL and RLRATE come back as 1,
// DAYS_TYPE as DT_MONFRI and DIMON as 100, and the remaining checked fields come back as 0.
TEST(DataArray, ClearGivesClearedValues)
{
    CRADuzuduDoc doc;
    QVRecord& r = doc.Record();
    std::memset(&r.SCHEDULE[2], 0x5A, sizeof r.SCHEDULE[2]);
    std::memset(&r.USERS[1], 0x5A, sizeof r.USERS[1]);
    std::memset(&r.DIMINPS[0], 0x5A, sizeof r.DIMINPS[0]);
    std::memset(&r.DIMMERS[0], 0x5A, sizeof r.DIMMERS[0]);
    std::memset(&r.INPUTS[7], 0x5A, sizeof r.INPUTS[7]);
    std::memset(&r.GROUPS[4], 0x5A, sizeof r.GROUPS[4]);
    // Each Clear touches only the one item whose index it is given. The other bytes of the record
    // keep whatever they held.
    doc.Schedules().Clear(2);
    doc.Users().Clear(1);
    doc.Diminps().Clear(0);
    doc.Dimmers().Clear(0);
    doc.Inputs().Clear(7);
    doc.Groups().Clear(4);

    const QVScheduleItem& s = r.SCHEDULE[2];
    EXPECT_EQ(s.VALID, 0);
    EXPECT_STREQ(s.NAME, "");
    EXPECT_EQ(s.DEVICE, 0);
    EXPECT_EQ(s.PRI_ON, 1);
    EXPECT_EQ(s.PRI_OFF, 1);
    EXPECT_EQ(s.TIME.DAYS_TYPE, DT_MONFRI);
    EXPECT_EQ(s.TIME.DAYS, 0);
    EXPECT_EQ(s.TIME.ON[6], 0);
    EXPECT_EQ(s.TIME.DATE_RANGE[3], 0);
    EXPECT_EQ(r.USERS[1].USERLEVEL, 1);
    EXPECT_EQ(r.USERS[1].PASSWORD, 0);
    // Every switch of the dim input is checked, not only the first, since the cleared values apply
    // per switch.
    for (int k = 0; k < kDimInpSwitches; ++k) {
        EXPECT_EQ(r.DIMINPS[0].PRI_ON[k], 1);
        EXPECT_EQ(r.DIMINPS[0].PRI_OFF[k], 1);
        EXPECT_EQ(r.DIMINPS[0].INFO[k], 0);
    }
    EXPECT_EQ(r.DIMMERS[0].RLRATE, 1);
    EXPECT_EQ(r.DIMMERS[0].PHOTO, 0);
    EXPECT_EQ(r.INPUTS[7].PRI_ON, 1);
    EXPECT_EQ(r.INPUTS[7].MASK.DAYS_TYPE, DT_MONFRI);
    EXPECT_EQ(r.INPUTS[7].INFO1, 0);
    EXPECT_EQ(r.GROUPS[4].DIMON, 100);
    EXPECT_EQ(r.GROUPS[4].RELAYS[1], 0u);
    EXPECT_EQ(r.GROUPS[4].DIMMERS, 0u);
}

// Clearing a group does not rewrite the references to it elsewhere in the record. The schedule
// still holds code 103 and still reads as that group.
TEST(DataArray, ClearingLeavesReferencesAlone)
{
    CRADuzuduDoc doc;
    doc.Groups().SetValid(2);
    doc.Schedules().SetValid(0);
    // 103 is 100 plus group index 2 plus 1, which is group G03.
    doc.Record().SCHEDULE[0].DEVICE = 103;
    doc.Groups().Clear(2);
    EXPECT_FALSE(doc.Groups().IsValid(2));
    EXPECT_EQ(doc.Record().SCHEDULE[0].DEVICE, 103);
    EXPECT_EQ(DeviceRefText(doc.Record().SCHEDULE[0].DEVICE), "Group G03");
}

// A name is cut to 19 characters. List text is the label, a blank and the name. With the bullet
// flag set, an item not in use gets two leading blanks and an item in use gets the single
// kListBullet character.
TEST(DataArray, NamesAndListText)
{
    CRADuzuduDoc doc;
    doc.Schedules().SetName(0, "Lobby lights on a long day"); // cut to 19
    EXPECT_EQ(doc.Schedules().GetName(0), "Lobby lights on a l");
    EXPECT_EQ(doc.Schedules().GetListText(0, false), "S01 Lobby lights on a l");
    EXPECT_EQ(doc.Schedules().GetListText(0, true), "  S01 Lobby lights on a l");
    doc.Schedules().SetValid(0);
    EXPECT_EQ(doc.Schedules().GetListText(0, true), std::string(1, kListBullet) + "S01 Lobby lights on a l");
    // With an empty name the list text still keeps the blank after the label.
    EXPECT_EQ(doc.Inputs().GetListText(50, false), "MAX3 ");
    EXPECT_EQ(doc.Schedules().GetName(64), "");
    doc.Schedules().SetValid(64); // out of range: nothing happens
    EXPECT_FALSE(doc.Schedules().IsValid(64));
}

// The code ranges are as follows. 0 is a valid "UNDEFINED". 1-48 name relays at index code-1,
// 101-132 name groups at index code-101, and 201-232 name presets at index code-201. Every other
// code, including -1 and the gaps 49-100, 133-200 and above 232, is invalid, with index 0.
TEST(DeviceRef, TextValidityAndWhatItNames)
{
    using K = DeviceKind;
    struct Case {
        int code;
        const char* text;
        bool valid;
        DeviceKind kind;
        int index;
    } cases[] = {
        {0, "UNDEFINED", true, K::None, 0},           {1, "Relay MR01", true, K::Relay, 0},
        {24, "Relay MR24", true, K::Relay, 23},       {25, "Relay SR01", true, K::Relay, 24},
        {48, "Relay SR24", true, K::Relay, 47},       {49, "INVALID (49)", false, K::Invalid, 0},
        {100, "INVALID (100)", false, K::Invalid, 0}, {101, "Group G01", true, K::Group, 0},
        {132, "Group G32", true, K::Group, 31},       {133, "INVALID (133)", false, K::Invalid, 0},
        {200, "INVALID (200)", false, K::Invalid, 0}, {201, "Preset PR01", true, K::Preset, 0},
        {232, "Preset PR32", true, K::Preset, 31},    {233, "INVALID (233)", false, K::Invalid, 0},
        {255, "INVALID (255)", false, K::Invalid, 0}, {-1, "INVALID (-1)", false, K::Invalid, 0},
    };
    for (const Case& c : cases) {
        // The trace labels each failure with the code being checked.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DeviceRefText(c.code), c.text);
        EXPECT_EQ(IsValidDeviceRef(c.code), c.valid);
        const DeviceRef ref = DecodeDeviceRef(c.code);
        EXPECT_EQ(ref.kind, c.kind);
        EXPECT_EQ(ref.index, c.index);
    }
    // Making a reference is the inverse of reading one.
    EXPECT_EQ(RelayRef(24), 25);
    EXPECT_EQ(GroupRef(2), 103);
    EXPECT_EQ(PresetRef(31), 232);
}

// What a reference field offers, in order, and why it does not offer a code.
TEST(ItemRefs, OfferedCodesAndWhyOthersAreNot)
{
    CRADuzuduDoc doc;
    doc.OnNewDocument(); // 8 master relays, no secondary panel, dimming board 1
    doc.Groups().SetValid(1);
    doc.Presets().SetValid(0);
    doc.Inputs().SetValid(49); // MAX2
    doc.Schedules().SetValid(5);

    // Only relays that exist (1-8 here) and groups and presets in use are offered, in code order.
    // Group index 1 gives 102 and preset index 0 gives 201. With false, the list is the same
    // without 201, the one preset code here.
    const CItemRefs devices = CItemRefs::RelayGroupPreset(doc, true);
    const std::vector<int> offered = {1, 2, 3, 4, 5, 6, 7, 8, 102, 201};
    EXPECT_EQ(devices.OfferedCodes(), offered);
    EXPECT_EQ(CItemRefs::RelayGroupPreset(doc, false).OfferedCodes(), std::vector<int>(offered.begin(), offered.end() - 1));

    struct Case {
        int code;
        RefState state;
        const char* label;
    };
    // Label gives the item label even for items not on the panel or not in use. Code 0 and codes
    // that name nothing get their plain number instead.
    const Case cases[] = {
        {0, RefState::None, "0"},         {8, RefState::Offered, "MR08"},
        {9, RefState::NotOnPanel, "MR09"}, {26, RefState::NotOnPanel, "SR02"},
        {49, RefState::Unknown, "49"},    {103, RefState::NotInUse, "G03"},
        {201, RefState::Offered, "PR01"}, {232, RefState::NotInUse, "PR32"},
        {233, RefState::Unknown, "233"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(devices.StateOf(c.code), c.state);
        EXPECT_EQ(devices.Label(c.code), c.label);
    }

    // In this list an input is coded as its index plus 1 (MAX2, index 49, is 50) and a schedule as
    // 100 plus index plus 1 (index 5 is 106). MI03 exists but is not in use. SI06 is not on the
    // panel because there is no secondary panel.
    const CItemRefs drivers = CItemRefs::InputSchedule(doc);
    EXPECT_EQ(drivers.OfferedCodes(), std::vector<int>({50, 106}));
    EXPECT_EQ(drivers.StateOf(3), RefState::NotInUse);
    EXPECT_EQ(drivers.StateOf(30), RefState::NotOnPanel); // SI06
    EXPECT_EQ(drivers.StateOf(109), RefState::NotInUse);
    // With an empty name, the line text is the label followed by one blank.
    EXPECT_EQ(drivers.LineText(106), "S06 ");

    // After OnNewDocument only dimming board 1 exists, so 8 dimmers are offered. Code 9 is index
    // 8, which is DM21, the first dimmer of board 2.
    const CItemRefs dimmers = CItemRefs::Present(doc.Dimmers());
    EXPECT_EQ(dimmers.OfferedCodes().size(), 8u);
    EXPECT_EQ(dimmers.StateOf(9), RefState::NotOnPanel); // DM21
    EXPECT_EQ(dimmers.Label(9), "DM21");
}

} // namespace
