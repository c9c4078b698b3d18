// The document: new, open with the panel raised to its items, save safely,
// the save check of the views and the panel change notification.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <streambuf>
#include <sys/stat.h>
#include <sstream>
#include <string>
#include <vector>

#include "qvschema.h"
#include "raduzududoc.h"
#include "testutil.h"

using namespace qv;
using qvtest::DataPath;
using qvtest::FailAfter;
using qvtest::FromLine2;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace {

// Counts the document's calls to each view; allowSave decides what CheckBeforeSave answers.
class FakeView : public CQVDocView {
public:
    void OnPanelChanged() override { ++panelChanges; }
    bool CheckBeforeSave() override
    {
        ++checks;
        return allowSave;
    }
    int panelChanges = 0;
    int checks = 0;
    bool allowSave = true;
};

TEST(Document, ConstructedAndNew)
{
    CRADuzuduDoc doc;
    // Before OnNewDocument the panel is master type 1 with 8 relays, and INFO_FLAGS is 0x112,
    // which encodes that same panel.
    EXPECT_EQ(doc.GetPanel().masterType, 1);
    EXPECT_EQ(doc.GetPanel().masterRelays, 8);
    EXPECT_EQ(doc.Record().PREFS.INFO_FLAGS, 0x112u);
    doc.SetModifiedFlag();
    // OnNewDocument clears the modified flag and INFO_FLAGS, but the panel stays 1, 0, 1 as
    // constructed.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Record().PREFS.INFO_FLAGS, 0u); // reset after the panel was set
    EXPECT_EQ(doc.GetPanel().masterType, 1);
    EXPECT_EQ(doc.GetPanel().secondaryType, 0);
    EXPECT_EQ(doc.GetPanel().dimmerBoards, 1);
    EXPECT_STREQ(doc.Record().PREFS.PANEL_NAME_M, "MASTER PANEL");
    // The nine arrays are cleared after the reset: cleared values, not reset ones.
    EXPECT_EQ(doc.Record().SCHEDULE[0].TIME.DAYS_TYPE, DT_MONFRI);
    EXPECT_EQ(doc.Record().USERS[0].USERLEVEL, 1);
    EXPECT_EQ(doc.Record().INPUTS[0].MASK.DAYS_TYPE, DT_MONFRI);
    EXPECT_EQ(doc.Record().DIMINPS[0].PRI_ON[0], 0); // not among the nine
    // The new document must store exactly as the new.qv fixture, apart from the first line, which
    // carries the time of writing.
    EXPECT_EQ(FromLine2(doc.StoreToString()), FromLine2(ReadFile(DataPath("new.qv"))));
}

// An item not in use holds the same values in an opened document as in a
// new one, so that it comes into use the same way (a user at "Limited").
TEST(Document, ItemsNotInUseStartAsInANewDocument)
{
    CRADuzuduDoc fresh;
    fresh.OnNewDocument();
    CRADuzuduDoc opened;
    // Only USERS#1 and SCHEDULE#2 appear in the text, so every other item must equal its
    // counterpart in a new document.
    ASSERT_TRUE(opened.LoadFromString("; QV test\r\n[USERS#1]\r\nPASSWORD = 1\r\n[SCHEDULE#2]\r\nDEVICE = 1\r\n"));
    EXPECT_EQ(opened.Record().USERS[2].USERLEVEL, 1);
    int compared = 0;
    // Compares byte for byte each item whose VALID is not 1; the count guards against a loop that
    // compared nothing.
    auto same = [&compared](const char* section, const auto& opened, const auto& fresh) {
        for (std::size_t i = 0; i < std::size(opened); ++i) {
            if (opened[i].VALID == 1)
                continue;
            ++compared;
            EXPECT_EQ(std::memcmp(&opened[i], &fresh[i], sizeof opened[i]), 0) << section << " item " << i + 1;
        }
    };
    const QVRecord& a = opened.Record();
    const QVRecord& b = fresh.Record();
    same("OPEN_CLOSE", a.OPEN_CLOSE, b.OPEN_CLOSE);
    same("RELAYS", a.RELAYS, b.RELAYS);
    same("GROUPS", a.GROUPS, b.GROUPS);
    same("SCHEDULE", a.SCHEDULE, b.SCHEDULE);
    same("HOLIDAY", a.HOLIDAY, b.HOLIDAY);
    same("HOL_SCH", a.HOL_SCH, b.HOL_SCH);
    same("INPUTS", a.INPUTS, b.INPUTS);
    same("OUTPUTS", a.OUTPUTS, b.OUTPUTS);
    same("USERS", a.USERS, b.USERS);
    same("PRESETS", a.PRESETS, b.PRESETS);
    same("DIMMERS", a.DIMMERS, b.DIMMERS);
    same("DIMINPS", a.DIMINPS, b.DIMINPS);
    EXPECT_GT(compared, 400);
    // The items in use are as the file has them.
    EXPECT_EQ(a.USERS[0].USERLEVEL, 0);
    EXPECT_EQ(a.SCHEDULE[1].TIME.DAYS_TYPE, 0);
    // The others are not written.
    EXPECT_EQ(opened.StoreToString().find("[USERS#3]"), std::string::npos);
}

TEST(Document, NewSavedAndReopenedNeedsTheSmallestPanel)
{
    TempDir dir;
    CRADuzuduDoc doc;
    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("new.qv")));
    CRADuzuduDoc back;
    ASSERT_TRUE(back.OnOpenDocument(dir.File("new.qv")));
    // The new document stored INFO_FLAGS 0 and needs nothing, so reopening raises it only to the
    // smallest panel: 0, 0, 0, flags 0x011.
    EXPECT_EQ(back.GetPanel().masterType, 0);
    EXPECT_EQ(back.GetPanel().secondaryType, 0);
    EXPECT_EQ(back.GetPanel().dimmerBoards, 0);
    EXPECT_EQ(back.Record().PREFS.INFO_FLAGS, 0x011u);
    EXPECT_EQ(back.GetPathName(), dir.File("new.qv"));
}

struct PanelCase {
    const char* what;
    std::string body;
    int master, secondary, boards;
    uint32_t flags;
};

TEST(Document, OpenRaisesThePanel)
{
    // INFO_FLAGS holds master type plus one in bits 0..3, secondary type plus one in bits 4..7 and
    // the board count in bits 8..11; 0x112 is 1, 0, 1. Opening raises each part to what the items
    // in use need and keeps a larger value, so 0xF44 stays 3, 3, 15.
    const PanelCase cases[] = {
        {"flags and MR20", "[PREFS]\r\nINFO_FLAGS = 0x00000112\r\n[RELAYS#20]\r\nFUNC = 0\r\n", 3, 0, 1, 0x114},
        {"flags and DM11", "[PREFS]\r\nINFO_FLAGS = 0x00000642\r\n[DIMMERS#1]\r\nDIMTOOFF = 1\r\n", 1, 3, 7, 0x742},
        {"high bits dropped", "[PREFS]\r\nINFO_FLAGS = 0xABCDE112\r\n", 1, 0, 1, 0x112},
        {"SR03", "[RELAYS#27]\r\nFUNC = 1\r\n", 0, 1, 0, 0x021},
        {"MR05", "[RELAYS#5]\r\nFUNC = 1\r\n", 1, 0, 0, 0x012},
        {"MR09", "[RELAYS#9]\r\nFUNC = 1\r\n", 2, 0, 0, 0x013},
        {"MAX5", "[INPUTS#53]\r\nTYPE = 1\r\n", 3, 0, 0, 0x014},
        {"MAX3", "[INPUTS#51]\r\nTYPE = 1\r\n", 1, 0, 0, 0x012},
        {"SAX5", "[INPUTS#59]\r\nTYPE = 1\r\n", 0, 3, 0, 0x041},
        {"MDC1", "[OUTPUTS#1]\r\nTYPE = 1\r\n", 1, 0, 0, 0x012},
        {"MDC3", "[OUTPUTS#3]\r\nTYPE = 1\r\n", 3, 0, 0, 0x014},
        {"SDC2", "[OUTPUTS#5]\r\nTYPE = 1\r\n", 0, 1, 0, 0x021},
        {"SR17", "[RELAYS#41]\r\nFUNC = 1\r\n", 0, 3, 0, 0x041},
        {"group mask bit 40", "[GROUPS#1]\r\nRELAYS = 0 0x00000100\r\n", 0, 3, 0, 0x041},
        {"group not in use", "[GROUPS#1]\r\n", 0, 0, 0, 0x011},
        // A group's dimmers need their boards as its relays need their panel.
        {"group dimmer DM21", "[GROUPS#1]\r\nDIMMERS = 0x00000100\r\n", 0, 0, 2, 0x211},
        {"group dimmers DM18 and DM48", "[GROUPS#2]\r\nDIMMERS = 0x80000080\r\n", 0, 0, 9, 0x911},
        {"flags and group dimmer DM31", "[PREFS]\r\nINFO_FLAGS = 0x00000112\r\n[GROUPS#1]\r\nDIMMERS = 0x00010000\r\n",
         1, 0, 5, 0x512},
        {"sweep relay 10", "[SWEEP]\r\nRELAYS = 0x00000200 0\r\n", 2, 0, 0, 0x013},
        {"DI21 and DM41", "[DIMINPS#5]\r\nTYPE = 1\r\n[DIMMERS#25]\r\nRLRATE = 1\r\n", 0, 0, 10, 0xA11},
        {"MI20 does not count", "[INPUTS#20]\r\nTYPE = 1\r\n", 0, 0, 0, 0x011},
        {"secondary from bits 4..7, not 8..11", "[PREFS]\r\nINFO_FLAGS = 0x00000531\r\n", 0, 2, 5, 0x531},
        {"MR04", "[RELAYS#4]\r\nFUNC = 1\r\n", 0, 0, 0, 0x011},
        {"MR08", "[RELAYS#8]\r\nFUNC = 1\r\n", 1, 0, 0, 0x012},
        {"MR16", "[RELAYS#16]\r\nFUNC = 1\r\n", 2, 0, 0, 0x013},
        {"MR17", "[RELAYS#17]\r\nFUNC = 1\r\n", 3, 0, 0, 0x014},
        {"MAX2", "[INPUTS#50]\r\nTYPE = 1\r\n", 0, 0, 0, 0x011},
        {"MAX4", "[INPUTS#52]\r\nTYPE = 1\r\n", 1, 0, 0, 0x012},
        {"MDC2", "[OUTPUTS#2]\r\nTYPE = 1\r\n", 1, 0, 0, 0x012},
        {"SR01", "[RELAYS#25]\r\nFUNC = 1\r\n", 0, 1, 0, 0x021},
        {"SR08", "[RELAYS#32]\r\nFUNC = 1\r\n", 0, 1, 0, 0x021},
        {"SR09", "[RELAYS#33]\r\nFUNC = 1\r\n", 0, 2, 0, 0x031},
        {"SR16", "[RELAYS#40]\r\nFUNC = 1\r\n", 0, 2, 0, 0x031},
        {"SAX1", "[INPUTS#55]\r\nTYPE = 1\r\n", 0, 1, 0, 0x021},
        {"SAX4", "[INPUTS#58]\r\nTYPE = 1\r\n", 0, 1, 0, 0x021},
        {"SDC1", "[OUTPUTS#4]\r\nTYPE = 1\r\n", 0, 1, 0, 0x021},
        {"SDC3", "[OUTPUTS#6]\r\nTYPE = 1\r\n", 0, 3, 0, 0x041},
        {"DM08 on board 1", "[DIMMERS#8]\r\nRLRATE = 1\r\n", 0, 0, 1, 0x111},
        {"DM09 on board 2", "[DIMMERS#9]\r\nRLRATE = 1\r\n", 0, 0, 2, 0x211},
        {"DI04 on board 1", "[DIMINPS#4]\r\nTYPE = 1\r\n", 0, 0, 1, 0x111},
        {"flags larger than need", "[PREFS]\r\nINFO_FLAGS = 0x00000F44\r\n", 3, 3, 15, 0xF44},
    };
    // Master relays 1..4 fit type 0, 5..8 type 1, 9..16 type 2 and beyond that type 3; the
    // secondary panel counts the same way from RELAYS#25.
    for (const PanelCase& c : cases) {
        CRADuzuduDoc doc;
        ASSERT_TRUE(doc.LoadFromString("; QV test\r\n" + c.body)) << c.what;
        EXPECT_EQ(doc.GetPanel().masterType, c.master) << c.what;
        EXPECT_EQ(doc.GetPanel().secondaryType, c.secondary) << c.what;
        EXPECT_EQ(doc.GetPanel().dimmerBoards, c.boards) << c.what;
        // Bits above the 12 panel bits are dropped on open, as 0xABCDE112 reads back as 0x112.
        EXPECT_EQ(doc.Record().PREFS.INFO_FLAGS, c.flags) << c.what;
    }
}

// Only groups in use count, as for their relays.
TEST(Document, RequiredConfigSkipsDimmersOfGroupsNotInUse)
{
    // RequiredConfig reads only the record. Group 3 is not VALID, so its board-4 dimmers are
    // ignored, leaving the 2 boards that group 4 needs.
    auto rec = std::make_unique<QVRecord>();
    ResetToDefaults(*rec);
    rec->GROUPS[3].DIMMERS = 0xFF000000; // board 4, group not in use
    rec->GROUPS[4].VALID = 1;
    rec->GROUPS[4].DIMMERS = 0x00000200; // DM22
    EXPECT_EQ(CRADuzuduDoc::RequiredConfig(*rec).dimmerBoards, 2);
}

TEST(Document, SetPanelConfigNotifiesOnlyOnChange)
{
    CRADuzuduDoc doc;
    FakeView a, b;
    doc.AddView(&a);
    doc.AddView(&b);
    doc.Record().PREFS.INFO_FLAGS = 0xFFF00112;
    // The low bits of 0x112 already say 1, 0, 1, so no view is notified.
    doc.SetPanelConfig(1, 0, 1); // same low bits: nothing happens
    EXPECT_EQ(a.panelChanges, 0);
    doc.SetPanelConfig(3, 2, 9);
    EXPECT_EQ(a.panelChanges, 1);
    EXPECT_EQ(b.panelChanges, 1);
    // 3, 2, 9 encode as 0x934 in the low 12 bits (4, 3, 9), while the high 0xFFF00 bits set before
    // are kept.
    EXPECT_EQ(doc.Record().PREFS.INFO_FLAGS, 0xFFF00934u);
    EXPECT_EQ(doc.GetPanel().masterRelays, 24);
    EXPECT_EQ(doc.GetPanel().secondaryRelays, 16);
    EXPECT_EQ(doc.GetPanel().secondaryAux, 4);
    EXPECT_EQ(doc.GetPanel().secondaryDryContacts, 2);
    // A removed view gets no further notice, while the remaining one counts its second.
    doc.RemoveView(&a);
    doc.SetPanelConfig(0, 0, 0);
    EXPECT_EQ(a.panelChanges, 1);
    EXPECT_EQ(b.panelChanges, 2);
}

TEST(Document, ShrinkingThePanelKeepsItems)
{
    CRADuzuduDoc doc;
    doc.SetPanelConfig(3, 0, 1);
    // Index 20 is the 21st relay, beyond the smallest panel. Shrinking hides it from Exists but
    // keeps it valid and stored as RELAYS#21.
    doc.RelayFunc().SetValid(20);
    doc.SetPanelConfig(0, 0, 1);
    EXPECT_FALSE(doc.RelayFunc().Exists(20));
    EXPECT_TRUE(doc.RelayFunc().IsValid(20));
    EXPECT_NE(doc.StoreToString().find("[RELAYS#21]"), std::string::npos);
}

TEST(Document, FirstViewCanRefuseTheSave)
{
    TempDir dir;
    CRADuzuduDoc doc;
    FakeView first, second;
    // The first view refuses, so the second is never asked, the file is not created and the
    // document stays modified.
    first.allowSave = false;
    doc.AddView(&first);
    doc.AddView(&second);
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(dir.File("x.qv")));
    EXPECT_EQ(first.checks, 1);
    EXPECT_EQ(second.checks, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.qv")));
    first.allowSave = true;
    EXPECT_TRUE(doc.OnSaveDocument(dir.File("x.qv")));
    EXPECT_FALSE(doc.IsModified());
}

TEST(Document, FullFixtureOpensAndSavesUnchanged)
{
    TempDir dir;
    CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(DataPath("full.qv")));
    EXPECT_EQ(doc.GetPanel().masterType, 3);
    EXPECT_EQ(doc.GetPanel().secondaryType, 3);
    EXPECT_EQ(doc.GetPanel().dimmerBoards, 15);
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("full.qv")));
    EXPECT_EQ(FromLine2(ReadFile(dir.File("full.qv"))), FromLine2(ReadFile(DataPath("full.qv"))));
}

TEST(Document, FailedOpenLeavesTheDocumentAlone)
{
    TempDir dir;
    CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(DataPath("full.qv")));
    // A text the loader refuses. Through this, the missing file and the folder, the document must
    // keep full.qv's path, values and panel.
    WriteFile(dir.File("bad.qv"), "[PREFS]\r\nDATE_FMT = 0\r\n");
    std::string error;
    EXPECT_FALSE(doc.OnOpenDocument(dir.File("bad.qv"), &error));
    EXPECT_EQ(error, "Failed to open document.");
    EXPECT_FALSE(doc.OnOpenDocument(dir.File("missing.qv"), &error));
    EXPECT_FALSE(doc.OnOpenDocument(dir.Path().string(), &error)); // a folder
    EXPECT_EQ(doc.GetPathName(), DataPath("full.qv"));
    EXPECT_EQ(doc.Record().PREFS.DATE_FMT, 2);
    EXPECT_EQ(doc.GetPanel().masterType, 3);
}

// Saves `doc` over a copy of full.qv with the output failing after each byte
// count in `limits`: every failed save must leave the old file as it was, the
// document modified and no temporary file behind. Then a save that works.
void ExpectFailedSavesHarmless(CRADuzuduDoc& doc, const std::vector<std::size_t>& limits)
{
    TempDir dir;
    const std::string target = dir.File("site.qv");
    const std::string previous = ReadFile(DataPath("full.qv"));
    WriteFile(target, previous);

    for (std::size_t limit : limits) {
        // Marked modified before each try, so a failed save can be seen to leave the flag set.
        doc.SetModifiedFlag();
        // Each save writes through a FailAfter that fails once limit bytes have passed.
        doc.SetOutputFilter([limit](std::streambuf& t) { return std::make_unique<FailAfter>(t, limit); });
        std::string error;
        const bool saved = doc.OnSaveDocument(target, &error);
        // Only the target may be in the folder; a count above 1 means a temporary file was left
        // behind.
        const auto files = std::distance(std::filesystem::directory_iterator(dir.Path()), {});
        // One report for the first bad byte count, not thousands.
        if (saved || error.empty() || !doc.IsModified() || ReadFile(target) != previous || files != 1) {
            ADD_FAILURE() << "save failing after " << limit << " bytes: saved " << saved << ", error \"" << error
                          << "\", modified " << doc.IsModified() << ", files in the folder " << files;
            return;
        }
    }
    doc.SetOutputFilter({});
    const std::string expected = doc.StoreToString();
    ASSERT_TRUE(doc.OnSaveDocument(target));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(FromLine2(ReadFile(target)), FromLine2(expected));
}

std::vector<std::size_t> Every(std::size_t size)
{
    // Counts 0 to size-1; each is short of the whole text, so every save given one of these must
    // fail.
    std::vector<std::size_t> all(size);
    for (std::size_t n = 0; n < size; ++n)
        all[n] = n;
    return all;
}

TEST(Document, FailedSaveAtEveryByteKeepsThePreviousFile)
{
    CRADuzuduDoc doc;
    doc.OnNewDocument();
    ExpectFailedSavesHarmless(doc, Every(doc.StoreToString().size()));
}

TEST(Document, FailedSaveOfASmallConfigurationAtEveryByte)
{
    // full.qv cut down to the first two items of every array: every kind of
    // key and escape, in a few kilobytes.
    CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(DataPath("full.qv")));
    // keys[0] is VALID in every array section, so zeroing it from the third item on takes all but
    // two items out of use.
    for (const QVSectionDesc* s = Schema(); s->name; ++s)
        for (int i = 2; i < s->itemCount; ++i)
            SectionBase(doc.Record(), *s, i)[s->keys[0].offset] = 0;
    const std::size_t size = doc.StoreToString().size();
    // Keeps the cut-down text large enough to hold every kind of key the fixture has.
    ASSERT_GT(size, 4000u);
    ExpectFailedSavesHarmless(doc, Every(size));
}

TEST(Document, FailedSaveOfTheFullFixture)
{
    // The text reaches the file in one write, so every byte count takes the
    // same path; the ends and a prime stride through the middle stand for all.
    CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(DataPath("full.qv")));
    const std::size_t size = doc.StoreToString().size();
    std::vector<std::size_t> limits;
    for (std::size_t n = 0; n < size; ++n)
        if (n < 64 || n + 64 >= size || n % 997 == 0)
            limits.push_back(n);
    ExpectFailedSavesHarmless(doc, limits);
}

TEST(Document, WriterReportsAFailingStream)
{
    CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(DataPath("full.qv")));
    const std::size_t size = doc.StoreToString().size();
    std::stringbuf sink;
    // Store must report false whenever the stream fails before the end; the same sink collects
    // every attempt.
    for (std::size_t limit : {std::size_t(0), std::size_t(1), size / 2, size - 1}) {
        FailAfter fail(sink, limit);
        std::ostream out(&fail);
        EXPECT_FALSE(doc.Store(out)) << limit;
    }
    // Exactly size bytes fit, so this Store must succeed.
    FailAfter enough(sink, size);
    std::ostream out(&enough);
    EXPECT_TRUE(doc.Store(out));
}

TEST(Document, SaveToAnImpossiblePlaceFails)
{
    TempDir dir;
    CRADuzuduDoc doc;
    doc.SetModifiedFlag();
    std::string error;
    // The error must name the path. A folder as target fails the same way, and the document stays
    // modified throughout.
    EXPECT_FALSE(doc.OnSaveDocument(dir.File("no/such/folder/x.qv"), &error));
    EXPECT_NE(error.find("no/such/folder/x.qv"), std::string::npos) << error;
    EXPECT_FALSE(doc.OnSaveDocument(dir.Path().string(), &error)); // a folder
    EXPECT_TRUE(doc.IsModified());
}

TEST(Document, SaveKeepsPermissionsAndFollowsLinks)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string real = dir.File("real.qv");
    WriteFile(real, "old");
    // Owner read and write only. The save through the link must keep these bits on the real file
    // and leave the link a link.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    fs::create_symlink(real, dir.File("link.qv"));
    CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("link.qv")));
    EXPECT_TRUE(fs::is_symlink(dir.File("link.qv")));
    EXPECT_NE(ReadFile(real), "old");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace

namespace {

TEST(Document, ReadOnlyFileIsNotReplaced)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string target = dir.File("locked.qv");
    WriteFile(target, "old");
    // Read-only for all. The save must fail with an error saying so, leave the old text and create
    // no temporary file.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    CRADuzuduDoc doc;
    doc.SetModifiedFlag();
    std::string error;
    EXPECT_FALSE(doc.OnSaveDocument(target, &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
}

// A pipe that never ends would keep the reader waiting: only plain files open.
TEST(Document, OnlyPlainFilesOpen)
{
    TempDir dir;
    const std::string fifo = dir.File("pipe.qv");
    // A FIFO with no writer; opening it must fail instead of waiting. /dev/zero, a device that
    // never ends, must fail too.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CRADuzuduDoc doc;
    std::string error;
    EXPECT_FALSE(doc.OnOpenDocument(fifo, &error));
    EXPECT_EQ(error, "Failed to open document.");
    EXPECT_FALSE(doc.OnOpenDocument("/dev/zero", &error));
}

} // namespace
