// Save Report As: the form follows the file's extension alone, and a file
// that cannot be created is named in a message.

#include <sstream>

#include "apptest.h"
#include "qvreport.h"

using apptest::MessageBoxAnswer;

class SaveReport : public apptest::ShellTest {};

TEST_F(SaveReport, ExtensionChoosesTextOrCsv)
{
    ASSERT_NE(m_frame->OpenDocumentFile(Copy("full.qv", "site.qv")), nullptr);
    const qv::CRADuzuduDoc& doc = Active()->GetDocument();
    std::string expected[2];
    for (bool csv : {false, true}) {
        qv::CQVReport report(&doc, csv);
        report.Build();
        std::ostringstream out;
        ASSERT_TRUE(report.WriteLines(out));
        expected[csv] = out.str();
    }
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
    reportName.clear();
    MessageBoxAnswer none(QMessageBox::Ok);
    Trigger(QString::number(qvid::ID_SAVE_REPORT));
    EXPECT_EQ(proposedReport, "RADuzudu1");
    EXPECT_TRUE(none.Texts().isEmpty());
}
