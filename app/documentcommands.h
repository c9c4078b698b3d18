#pragma once
// The life of the documents in the main window: new, open, save, save as,
// close and reload, the questions before a document is closed or replaced on
// disk, and what the editor does when another program changes or removes an
// open file.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class CChildFrame;
class CFileWatch;
struct CNavEntry;

namespace qv {
class CRADuzuduDoc;
}

// The document's title, as its windows show it.
QString DocTitle(const qv::CRADuzuduDoc& doc);
// The name proposed for a file made from the document (a report, a PDF): its
// title without the configuration's own extension, so that accepting the
// proposal cannot put the new file over the configuration.
QString ProposedOutputName(const qv::CRADuzuduDoc& doc);

// A file name as the document keeps it, and back.
std::string ToDocPath(const QString& fileName);
QString FromDocPath(const std::string& path);
// A warning box over `parent` with the program's title: `text`, and
// `detail` (a reason, a file name) below it.
void ShowWarning(QWidget* parent, const QString& text, const QString& detail = QString());
// A save dialog with the given filters and default suffix; empty when cancelled.
QString AskSaveName(QWidget* parent, const QString& caption, const QString& proposed, const QStringList& filters,
                    const QString& suffix);

// Keeps the document windows of one area and the files behind them: each
// command returns whether it did what it was asked. Questions and messages
// are shown over `window`; what the main window shows of the documents (its
// caption, its commands, its own links to a new window) follows the signals.
class CDocumentCommands : public QObject {
    Q_OBJECT
public:
    // Asks the user for a file name, proposing one; an empty result cancels.
    using FileNameDialog = std::function<QString(QWidget* parent, const QString& proposed)>;

    CDocumentCommands(QWidget* window, QMdiArea* area);
    ~CDocumentCommands() override;

    // The file dialogs; tests put their own in place.
    void SetOpenDialog(FileNameDialog dialog) { m_openDialog = std::move(dialog); }
    void SetSaveDialog(FileNameDialog dialog) { m_saveDialog = std::move(dialog); }
    // The pages of document windows opened from now on (null: the editor's own).
    void SetNavigationTable(const CNavEntry* table) { m_navTable = table; }
    const CNavEntry* NavigationTable() const { return m_navTable; }

    CChildFrame* NewDocument();
    // Asks for a file name and opens it; null when cancelled or unreadable.
    CChildFrame* Open();
    // Opens a file in a new window, or activates the window that already shows it.
    CChildFrame* OpenDocumentFile(const QString& fileName);
    bool SaveDocument(CChildFrame* child);
    bool SaveDocumentAs(CChildFrame* child);
    // Closes every window of the document, after asking to save it.
    bool CloseDocument(CChildFrame* child);
    // Another window on the document of `child`.
    CChildFrame* NewWindow(CChildFrame* child);
    // Asks to save every modified document; false when the user cancelled.
    bool SaveAllModified();
    // Closes every document window without asking (the user has been asked).
    void CloseAll();
    // Deletes every document window, closed ones still waiting for deletion
    // included, without asking: the main window is going.
    void DeleteAll();
    // Reads the document's file anew into it; false (and a message) when
    // the file can no longer be read, and the document stays as it was.
    bool ReloadDocument(CChildFrame* child);
    // While the program starts, the open files are not yet watched; a change
    // in the meantime is reported when the hold ends.
    void HoldWatch(bool hold);

    CChildFrame* ActiveChild() const;
    QList<CChildFrame*> Children() const;
    QList<CChildFrame*> FramesOf(const qv::CRADuzuduDoc& doc) const;
    QMdiArea* MdiArea() const { return m_area; }

signals:
    // A document window was made; the main window links its view to itself.
    void frameAdded(CChildFrame* child);
    // The titles of document windows changed (name, number or modified mark).
    void titlesChanged();
    // What the commands can act on may have changed.
    void commandsChanged();
    // The file was opened or saved under this (absolute) name.
    void fileUsed(const QString& fileName);
    // The file could not be opened.
    void fileUnreadable(const QString& fileName);

private:
    CChildFrame* AddFrame(const std::shared_ptr<qv::CRADuzuduDoc>& doc);
    // Asks to save the document of `child` when it is modified; false when the user cancelled.
    bool SaveModified(CChildFrame* child);
    bool CanCloseFrame(CChildFrame* child);
    bool SaveTo(CChildFrame* child, const QString& fileName);
    void UpdateDocumentFrames(const qv::CRADuzuduDoc& doc);
    // Keeps the windows of one document in step when the user moves between them.
    void OnChildActivated(QMdiSubWindow* window);
    // The file of `doc` changed on disk: says so once and offers to reload.
    void OnFileChanged(const qv::CRADuzuduDoc* doc);
    // The document's file is gone or no configuration any more: the document
    // counts as modified until it is saved.
    void MarkOnlyCopy(CChildFrame* child);
    // Asks whether to read the changed file anew; true when it was.
    bool OfferReload(CChildFrame* child);

    QWidget* m_window;
    QMdiArea* m_area;
    CFileWatch* m_fileWatch;
    const CNavEntry* m_navTable = nullptr;
    int m_untitledCount = 0;
    bool m_closingWithoutAsking = false;
    // The document window the user was last in, and its document.
    QPointer<CChildFrame> m_lastActive;
    std::weak_ptr<qv::CRADuzuduDoc> m_lastActiveDoc;
    FileNameDialog m_openDialog;
    FileNameDialog m_saveDialog;
};
