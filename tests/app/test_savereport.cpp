// Save Report As: the form follows the file's extension alone, a file that
// cannot be created is named in a message, and the open configuration is
// never overwritten by its report.

#include <filesystem>
#include <sstream>

#include "apptest.h"
#include "qvreport.h"

using apptest::MessageBoxAnswer;

// reportName is what the save dialog is answered with, and proposedReport is the name it offered.
class SaveReport : public apptest::ShellTest {};

TEST_F(SaveReport, ExtensionChoosesTextOrCsv)
{
    ASSERT_NE(m_frame->OpenDocumentFile(Copy("full.qv", "site.qv")), nullptr);
    const qv::CRADuzuduDoc& doc = Active()->GetDocument();
    std::string expected[2];
    for (bool csv : {false, true}) {
        // The expected contents come straight from the report in both forms, plain text and CSV,
        // and are then compared byte for byte.
        qv::CQVReport report(&doc, csv);
        report.Build();
        std::ostringstream out;
        ASSERT_TRUE(report.WriteLines(out));
        expected[csv] = out.str();
    }
    // If both forms were equal, the loop could not tell which form was chosen.
    ASSERT_NE(expected[0], expected[1]);

    const struct {
        const char* name;
        bool csv;
    } cases[] = {{"report.txt", false}, {"report.csv.txt", false}, {"REPORT.CSV", true},
                 {"report.Csv", true},  {"report", false},         {"report.csvx", false}};
    for (const auto& c : cases) {
        reportName = File(c.name);
        Trigger(QString::number(qvid::ID_SAVE_REPORT));
        EXPECT_EQ(proposedReport, "site"); // not the configuration file itself
        EXPECT_TRUE(qvtest::ReadFile(reportName.toStdString()) == expected[c.csv]) << c.name;
    }
}

TEST_F(SaveReport, AFileThatCannotBeCreatedIsNamed)
{
    m_frame->NewDocument();
    // The folder does not exist, so the file cannot be created: one box must name the path, and no
    // file may be left behind.
    reportName = File("no-such-folder/report.txt");
    MessageBoxAnswer ok(QMessageBox::Ok);
    Trigger(QString::number(qvid::ID_SAVE_REPORT));
    ASSERT_EQ(ok.Texts().size(), 1);
    EXPECT_TRUE(ok.Texts().at(0).contains(reportName)) << ok.Texts().at(0).toStdString();
    EXPECT_FALSE(QFile::exists(reportName));
}

TEST_F(SaveReport, CancellingTheDialogWritesNothing)
{
    m_frame->NewDocument();
    // An empty answer stands for cancelling the dialog: no box appears, and the offered name is
    // the new document's title.
    reportName.clear();
    MessageBoxAnswer none(QMessageBox::Ok);
    Trigger(QString::number(qvid::ID_SAVE_REPORT));
    EXPECT_EQ(proposedReport, "RADuzudu1");
    EXPECT_TRUE(none.Texts().isEmpty());
}

TEST_F(SaveReport, NeverOverTheOpenConfiguration)
{
    const QString site = Copy("full.qv", "site.qv");
    ASSERT_NE(m_frame->OpenDocumentFile(site), nullptr);
    const std::string before = qvtest::ReadFile(site.toStdString());
    // The symbolic link and the hard link both reach the open configuration under another name;
    // each of the three names must be refused, with the reason in the box's details, and the file
    // must stay byte for byte the same.
    std::filesystem::create_symlink(site.toStdString(), m_dir.File("link.qv"));
    std::filesystem::create_hard_link(site.toStdString(), m_dir.File("hard.qv"));
    for (const QString& name : {site, File("link.qv"), File("hard.qv")}) {
        SCOPED_TRACE(name.toStdString());
        reportName = name;
        MessageBoxAnswer ok(QMessageBox::Ok);
        Trigger(QString::number(qvid::ID_SAVE_REPORT));
        ASSERT_EQ(ok.Texts().size(), 1);
        EXPECT_TRUE(ok.Texts().at(0).contains(name)) << ok.Texts().at(0).toStdString();
        EXPECT_TRUE(ok.Details().at(0).contains("the configuration file the report is made from"))
            << ok.Details().at(0).toStdString();
        EXPECT_TRUE(qvtest::ReadFile(site.toStdString()) == before);
    }
    // Refusing did not replace the link with a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir.File("link.qv")));
}
