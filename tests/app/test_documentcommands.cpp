// The document commands in a window of their own, without the editor's main
// window: what they tell the window through their signals.

#include <QMainWindow>
#include <QMdiArea>
#include <QSignalSpy>

#include "apptest.h"
#include "documentcommands.h"

using apptest::MessageBoxAnswer;

namespace {

class DocumentCommands : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the window exists before the area is
    // parented to it, and the area before the commands are given it.
    DocumentCommands() : m_area(new QMdiArea(&m_window)), m_documents(&m_window, m_area)
    {
        apptest::IsolateSettings(m_dir);
        m_window.setCentralWidget(m_area);
        // Save As gets no real dialog: the hook returns m_saveName, which stays empty until a test
        // sets it.
        m_documents.SetSaveDialog([this](QWidget*, const QString&) { return m_saveName; });
        m_window.show();
    }
    ~DocumentCommands() override
    {
        // The documents go first, while the window and area they live in still exist;
        // apptest::DeleteClosed runs after them.
        m_documents.DeleteAll();
        apptest::DeleteClosed();
    }
    // Tests change and remove only this copy in the test's own folder, never the fixture itself.
    QString Copy(const std::string& fixture, const std::string& name)
    {
        const std::string path = m_dir.File(name);
        qvtest::WriteFile(path, qvtest::ReadFile(qvtest::DataPath(fixture)));
        return QString::fromStdString(path);
    }

    qvtest::TempDir m_dir;
    QMainWindow m_window;
    QMdiArea* m_area;
    CDocumentCommands m_documents;
    QString m_saveName;
};

} // namespace

TEST_F(DocumentCommands, OpenSaveAndAFailedOpenAreReportedToTheWindow)
{
    // The spies are attached before anything is opened, so each count starts at zero.
    QSignalSpy used(&m_documents, &CDocumentCommands::fileUsed);
    QSignalSpy unreadable(&m_documents, &CDocumentCommands::fileUnreadable);
    QSignalSpy added(&m_documents, &CDocumentCommands::frameAdded);

    const QString path = Copy("full.qv", "site.qv");
    CChildFrame* child = m_documents.OpenDocumentFile(path);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(m_documents.ActiveChild(), child);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.at(0).at(0).value<CChildFrame*>(), child);
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(used.at(0).at(0).toString(), path);

    // Opening it again shows the same window and counts as a use.
    EXPECT_EQ(m_documents.OpenDocumentFile(path), child);
    // No second frame is added, but fileUsed goes from 1 to 2.
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(used.size(), 2);

    m_saveName = QString::fromStdString(m_dir.File("copy.qv"));
    // The name comes from m_saveName through the dialog hook; the third fileUsed carries it, and
    // the title becomes its file name only.
    ASSERT_TRUE(m_documents.SaveDocumentAs(child));
    ASSERT_EQ(used.size(), 3);
    EXPECT_EQ(used.at(2).at(0).toString(), m_saveName);
    EXPECT_EQ(child->GetDocument().GetTitle(), "copy.qv");

    {
        // Ok answers the error box of the failed open, and exactly one box is expected.
        MessageBoxAnswer ok(QMessageBox::Ok);
        EXPECT_EQ(m_documents.OpenDocumentFile(QString::fromStdString(m_dir.File("missing.qv"))), nullptr);
        EXPECT_EQ(ok.Texts().size(), 1);
    }
    ASSERT_EQ(unreadable.size(), 1);
    EXPECT_EQ(unreadable.at(0).at(0).toString(), QString::fromStdString(m_dir.File("missing.qv")));
    // A failed open adds no child, so the one frame from the first open is all there is.
    EXPECT_EQ(m_documents.Children().size(), 1);
}

// A file removed behind the editor's back makes closing ask, even before the
// removal was noticed, and Save writes it anew.
TEST_F(DocumentCommands, ARemovedFileIsOnlyInTheEditorUntilSaved)
{
    const QString path = Copy("full.qv", "site.qv");
    CChildFrame* child = m_documents.OpenDocumentFile(path);
    ASSERT_NE(child, nullptr);
    ASSERT_FALSE(child->GetDocument().IsModified());
    // The document is still unmodified when its file goes, so only the removal can make closing
    // ask.
    ASSERT_TRUE(QFile::remove(path));

    {
        MessageBoxAnswer cancel(QMessageBox::Cancel);
        // Cancel keeps the document open and CloseDocument reports false.
        EXPECT_FALSE(m_documents.CloseDocument(child));
        EXPECT_EQ(cancel.Texts(), QStringList({"Save changes to site.qv?"}));
    }
    // Asking marked the document modified, and the cancelled close wrote nothing.
    EXPECT_TRUE(child->GetDocument().IsModified());
    EXPECT_FALSE(QFile::exists(path));

    MessageBoxAnswer save(QMessageBox::Save);
    // Save writes the file anew before the document closes.
    EXPECT_TRUE(m_documents.CloseDocument(child));
    // Closed frames are deleted here, so Children is empty afterwards.
    apptest::DeleteClosed();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(m_documents.Children().isEmpty());
}
