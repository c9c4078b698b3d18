// File > Export Names... and Import Names...: the preview list, the rows
// that are refused, the choice to put items in use, and one undo step.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "apptest.h"
#include "namescommands.h"
#include "qvdataarray.h"
#include "qvnames.h"

namespace {

using apptest::ShellTest;

// Fixture that runs File > Export Names... and Import Names... with their file dialogs and preview
// replaced by hooks, so no window waits for a user; m_previews counts how often the preview hook
// ran during the last Import.
class NamesCommands : public ShellTest {
protected:
    // Opens a copy of `fixture` as the active document.
    void OpenCopy(const std::string& fixture)
    {
        // The fixture is copied under the name site.qv into the test folder, so the test edits the
        // copy and the fixture stays as it was.
        const QString path = Copy(fixture, "site.qv");
        ASSERT_TRUE(m_frame->OpenDocumentFile(path));
        ASSERT_NE(Active(), nullptr);
    }
    // Imports `csv` through File > Import Names...; `look` sees the preview
    // before `accept` decides whether OK is clicked.
    void Import(const std::string& csv, bool accept, const std::function<void(CNamesImportDialog&)>& look = {})
    {
        // The CSV is written to names.csv, and the file chooser hook returns that path without
        // showing a dialog.
        qvtest::WriteFile(m_dir.File("names.csv"), csv);
        m_frame->Names()->SetImportDialog([this](QWidget*, const QString&) { return File("names.csv"); });
        // Reset here so each Import counts only its own previews; the tests expect exactly 1 after
        // each call.
        m_previews = 0;
        // The hook takes the place of the modal preview: its return value decides whether the
        // import is applied, true applying it and false leaving the document as it was.
        m_frame->Names()->SetPreview([this, accept, look](CNamesImportDialog& dialog) {
            ++m_previews;
            if (look)
                look(dialog);
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QPushButton* button = buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            // A disabled button is treated as a cancel without clicking; an import that changes
            // nothing leaves OK disabled, so nothing is applied and no undo step is made.
            if (!button->isEnabled())
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
            // Only a click on OK leaves the dialog Accepted; a click on Cancel gives Rejected and
            // so false.
            return dialog.result() == QDialog::Accepted;
        });
        Trigger(QStringLiteral("fileImportNames"));
    }
    // Gathers one column of the top-level rows in list order; the change list holds the label in
    // column 0, the old name in column 1 and the new name in column 2.
    static QStringList Column(QTreeWidget* list, int column)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(column);
        return out;
    }
    static QStringList Problems(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    qv::CRADuzuduDoc& Doc() const { return Active()->GetDocument(); }
    int m_previews = 0;
};

TEST_F(NamesCommands, ExportThenImportChangesNothing)
{
    OpenCopy("full.qv");
    m_frame->Names()->SetExportDialog([this](QWidget*, const QString&) { return File("names.csv"); });
    Trigger(QStringLiteral("fileExportNames"));
    const std::string csv = qvtest::ReadFile(m_dir.File("names.csv"));
    // The exported file must match FormatNamesCsv byte for byte, so re-importing it shows no
    // change.
    EXPECT_EQ(csv, qv::FormatNamesCsv(Doc()));
    const std::string before = qvtest::FromLine2(Doc().StoreToString());
    Import(csv, true, [](CNamesImportDialog& dialog) {
        EXPECT_EQ(dialog.ChangeList()->topLevelItemCount(), 0);
        EXPECT_EQ(dialog.ProblemList()->count(), 0);
        EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    });
    EXPECT_EQ(m_previews, 1);
    EXPECT_EQ(qvtest::FromLine2(Doc().StoreToString()), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Action(cmd::kEditUndo)->isEnabled());
}

TEST_F(NamesCommands, PreviewThenOneUndoStep)
{
    OpenCopy("site.qv");
    const std::string oldMr01 = Doc().RelayFunc().GetName(0);
    const std::string oldG01 = Doc().Groups().GetName(0);
    ASSERT_TRUE(Doc().RelayFunc().IsValid(0));
    ASSERT_TRUE(Doc().Groups().IsValid(0));
    // The new name for MR01 is UTF-8 with an accented letter and the euro sign; the preview shows
    // it decoded to QString.
    Import("Label;Name\r\nMR01;\"Caf\xC3\xA9 \xE2\x82\xAC\"\r\nG01;Hall\r\n", true, [&](CNamesImportDialog& dialog) {
        EXPECT_EQ(Column(dialog.ChangeList(), 0), (QStringList{"MR01", "G01"}));
        EXPECT_EQ(Column(dialog.ChangeList(), 1),
                  (QStringList{QString::fromStdString(oldMr01), QString::fromStdString(oldG01)}));
        EXPECT_EQ(Column(dialog.ChangeList(), 2), (QStringList{QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), "Hall"}));
    });
    // The document keeps each of those two characters as a single byte, so the stored name differs
    // from the UTF-8 bytes of the CSV.
    EXPECT_EQ(Doc().RelayFunc().GetName(0), "Caf\xE9 \x80");
    EXPECT_EQ(Doc().Groups().GetName(0), "Hall");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Active()->isWindowModified());

    // One Undo takes back both names.
    ASSERT_TRUE(Action(cmd::kEditUndo)->isEnabled());
    Trigger(cmd::kEditUndo);
    EXPECT_EQ(Doc().RelayFunc().GetName(0), oldMr01);
    EXPECT_EQ(Doc().Groups().GetName(0), oldG01);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(NamesCommands, SpreadsheetVariantsShowTheSameChange)
{
    // Four spellings of one row: quoted with a header and an extra column, no header with only a
    // line feed, a byte order mark with a semicolon header, and a lowercase label padded with
    // spaces, trailing spaces in the name and no final line end; each must preview as G01 to Hall
    // "A".
    const char* const variants[] = {
        "\"Label\",\"Name\",\"In use\"\r\n\"G01\",\"Hall \"\"A\"\"\",\"yes\"\r\n",
        "G01,\"Hall \"\"A\"\"\"\n",
        "\xEF\xBB\xBFLabel;Name\r\nG01;\"Hall \"\"A\"\"\"\r\n",
        "\xEF\xBB\xBF g01 ;\"Hall \"\"A\"\"  \";no",
    };
    OpenCopy("site.qv");
    for (const char* csv : variants) {
        SCOPED_TRACE(csv);
        // Cancelled each time, so every variant is previewed against the same unchanged document.
        Import(csv, false, [](CNamesImportDialog& dialog) {
            EXPECT_EQ(Column(dialog.ChangeList(), 0), (QStringList{"G01"}));
            EXPECT_EQ(Column(dialog.ChangeList(), 2), (QStringList{"Hall \"A\""}));
            EXPECT_EQ(dialog.ProblemList()->count(), 0);
        });
        EXPECT_EQ(m_previews, 1);
    }
}

TEST_F(NamesCommands, CancelAppliesNothing)
{
    OpenCopy("site.qv");
    const std::string before = qvtest::FromLine2(Doc().StoreToString());
    Import("MR01,Other\r\n", false);
    EXPECT_EQ(m_previews, 1);
    EXPECT_EQ(qvtest::FromLine2(Doc().StoreToString()), before);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(NamesCommands, RefusedRowsAreListedWithTheirLinesAndLeftOut)
{
    struct Case {
        const char* name;
        std::string csv;
        QStringList problems;
        QStringList changed; // labels still imported
    };
    // Each bad row is paired with a good G01 row, so the problem is listed with its line number
    // (counted from 1) while G01 still appears among the changes.
    const Case cases[] = {
        {"a name longer than its field", "MR01,12345678901234567890\r\nG01,ok\r\n",
         {"line 1: the name of MR01 has 20 characters; at most 19 fit"}, {"G01"}},
        {"a label the panel does not have", "MR20,x\r\nG01,ok\r\n", {"line 1: MR20 is not on this panel"}, {"G01"}},
        {"a duplicated label", "G01,ok\r\nG01,again\r\n", {"line 2: G01 is named again (first on line 1)"}, {"G01"}},
        {"a malformed row", "G01,ok\r\nMR01\r\n",
         {"line 2: a row needs a label and a name, separated by a comma or semicolon"}, {"G01"}},
        {"a character the configuration cannot hold", "MR01,\"\xE4\xB8\xAD\"\r\nG01,ok\r\n",
         {"line 1: the name of MR01 holds U+4E2D, which the configuration cannot hold"}, {"G01"}},
    };
    OpenCopy("site.qv");
    const std::string before = qvtest::FromLine2(Doc().StoreToString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked at and cancelled: nothing is applied.
        Import(c.csv, false, [&](CNamesImportDialog& dialog) {
            EXPECT_EQ(Problems(dialog.ProblemList()), c.problems);
            EXPECT_EQ(Column(dialog.ChangeList(), 0), c.changed);
        });
        EXPECT_EQ(qvtest::FromLine2(Doc().StoreToString()), before);
        EXPECT_FALSE(Doc().IsModified());
    }
    // Accepted: the rows that can be imported are.
    Import(cases[0].csv, true);
    EXPECT_EQ(Doc().Groups().GetName(0), "ok");
    EXPECT_NE(Doc().RelayFunc().GetName(0), "12345678901234567890");
}

TEST_F(NamesCommands, ItemsNotInUseArePutInUseOnlyWithTheCheckBox)
{
    OpenCopy("site.qv");
    // Index 31 is G32, as labels count from 1 and indexes from 0.
    ASSERT_FALSE(Doc().Groups().IsValid(31));
    // Without the check box the row becomes a problem line and the change list is empty, so the
    // import leaves the group unused.
    Import("G32,Spare\r\n", true, [](CNamesImportDialog& dialog) {
        EXPECT_EQ(dialog.ChangeList()->topLevelItemCount(), 0);
        EXPECT_EQ(Problems(dialog.ProblemList()), (QStringList{"line 1: G32 is not in use; its name is skipped"}));
    });
    EXPECT_FALSE(Doc().Groups().IsValid(31));

    Import("G32,Spare\r\n", true, [](CNamesImportDialog& dialog) {
        // The click is aimed 5 pixels from the left at half height, where the check box's
        // indicator is, and the preview is then rebuilt with G32 among the changes.
        QTest::mouseClick(dialog.PutInUse(), Qt::LeftButton, {}, QPoint(5, dialog.PutInUse()->height() / 2));
        EXPECT_TRUE(dialog.PutInUse()->isChecked());
        EXPECT_EQ(Column(dialog.ChangeList(), 0), (QStringList{"G32"}));
        EXPECT_EQ(dialog.ProblemList()->count(), 0);
    });
    EXPECT_TRUE(Doc().Groups().IsValid(31));
    EXPECT_EQ(Doc().Groups().GetName(31), "Spare");
}

} // namespace
