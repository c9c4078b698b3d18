/*
 * Runs the document commands of a multi-window area: new, open, save, reload and close for
 * documents whose windows are CChildFrame sub-windows, where several windows may show one document
 * and share one undo history. Every window is made by AddFrame, which connects the close check,
 * the shared history and the renumbering of titles. A file watch keeps the disk state of each
 * opened or saved file. Saving, closing and the watch's change signal consult that state before
 * replacing a file, or mark the editor's copy as the only one. The flag m_closingWithoutAsking
 * lets bulk closes pass the per-window close check.
 */
#include "documentcommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

#include "childframe.h"
#include "docundo.h"
#include "filewatch.h"
#include "msgbox.h"
#include "openreason.h"
#include "qvstrings.h"
#include "raduzududoc.h"
#include "raduzuduview.h"

namespace {

// A message with its reason on a second line, when there is one.
QString WithReason(const QString& text, const QString& reason)
{
    // With an empty reason the text comes back as it is, with no trailing line break.
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

} // namespace

QString DocTitle(const qv::CRADuzuduDoc& doc) { return QString::fromStdString(doc.GetTitle()); }

QString ProposedOutputName(const qv::CRADuzuduDoc& doc)
{
    // "plant.QV" or "plant.qv" proposes "plant"; any other ending is kept.
    QString proposed = DocTitle(doc);
    if (proposed.endsWith(QLatin1String(".qv"), Qt::CaseInsensitive))
        proposed.chop(3);
    return proposed;
}

// QFile's encodeName and decodeName are a matching pair, so file names pass between QString and
// the document's std::string paths in the local file-name encoding.
std::string ToDocPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

QString FromDocPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

QString AskSaveName(QWidget* parent, const QString& caption, const QString& proposed, const QStringList& filters,
                    const QString& suffix)
{
    QFileDialog dialog(parent, caption, proposed);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A name typed without an ending gets this suffix; a cancelled dialog returns an empty string.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

CDocumentCommands::CDocumentCommands(QWidget* window, QMdiArea* area)
    : QObject(window), m_window(window), m_area(area), m_fileWatch(new CFileWatch(this))
{
    // Open and Save As ask through these members. Open proposes nothing; Save As proposes the
    // document's path, or its title when it was never saved.
    m_openDialog = [](QWidget* p, const QString& proposed) {
        return QFileDialog::getOpenFileName(p, tr("Open"), proposed, tr("RADuzudu Files (*.qv);;All Files (*)"));
    };
    m_saveDialog = [](QWidget* p, const QString& proposed) {
        return AskSaveName(p, tr("Save As"), proposed, {tr("RADuzudu Files (*.qv)"), tr("All Files (*)")},
                           QStringLiteral("qv"));
    };
    connect(m_fileWatch, &CFileWatch::fileChanged, this, &CDocumentCommands::OnFileChanged);
    connect(m_area, &QMdiArea::subWindowActivated, this, &CDocumentCommands::OnChildActivated);
}

CDocumentCommands::~CDocumentCommands() = default;

// Null when no window is active or the active one is not a document window.
CChildFrame* CDocumentCommands::ActiveChild() const { return qobject_cast<CChildFrame*>(m_area->currentSubWindow()); }

QList<CChildFrame*> CDocumentCommands::Children() const
{
    QList<CChildFrame*> children;
    for (QMdiSubWindow* window : m_area->subWindowList())
        if (auto* child = qobject_cast<CChildFrame*>(window))
            children << child;
    return children;
}

// Matches by document address, not by file path, so only windows of that very document are
// returned.
QList<CChildFrame*> CDocumentCommands::FramesOf(const qv::CRADuzuduDoc& doc) const
{
    QList<CChildFrame*> frames;
    for (CChildFrame* child : Children())
        if (&child->GetDocument() == &doc)
            frames << child;
    return frames;
}

CChildFrame* CDocumentCommands::AddFrame(const std::shared_ptr<qv::CRADuzuduDoc>& doc)
{
    // A null m_navTable makes the window use the editor's own table.
    auto* child = new CChildFrame(doc, m_navTable);
    // Ctrl+W is the File menu's Close: the window menu of a document window
    // must not claim it too, or the key would do nothing.
    for (QAction* a : child->systemMenu()->actions()) {
        // Only Ctrl+W is taken off each action; its other shortcuts stay.
        QList<QKeySequence> keys = a->shortcuts();
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0)
            a->setShortcuts(keys);
    }
    child->SetCloseCheck([this](CChildFrame* frame) { return CanCloseFrame(frame); });
    m_area->addSubWindow(child);
    CRADuzuduView* view = child->GetView();
    // The windows of one document share its undo history.
    std::shared_ptr<CDocUndo> undo;
    // Every window of a document gets its history from an existing window or from the new one made
    // here, so whichever is found is the shared one.
    for (CChildFrame* other : FramesOf(*doc))
        if (other != child && other->GetUndoPtr())
            undo = other->GetUndoPtr();
    if (!undo) {
        undo = std::make_shared<CDocUndo>(*doc);
        // A weak pointer, so that the connection does not keep the document alive once its windows
        // are gone; after that the signal changes nothing.
        connect(undo.get(), &CDocUndo::modifiedChanged, this, [this, weak = std::weak_ptr<qv::CRADuzuduDoc>(doc)] {
            if (const auto d = weak.lock())
                UpdateDocumentFrames(*d);
        });
        // Connected once per history rather than once per window, so each change reaches
        // commandsChanged once.
        connect(undo.get(), &CDocUndo::stateChanged, this, &CDocumentCommands::commandsChanged);
        connect(undo->Stack(), &QUndoStack::indexChanged, this, &CDocumentCommands::commandsChanged);
    }
    child->SetUndo(undo);
    undo->AttachView(view);
    connect(view, &CRADuzuduView::documentModified, this, [this, child] { UpdateDocumentFrames(child->GetDocument()); });
    emit frameAdded(child);
    // The windows left on the document are numbered anew.
    connect(child, &QObject::destroyed, this, [this, weak = std::weak_ptr<qv::CRADuzuduDoc>(doc), raw = doc.get()] {
        if (const auto d = weak.lock())
            UpdateDocumentFrames(*d);
        else
            m_fileWatch->Forget(raw);
        emit commandsChanged();
    });
    child->showMaximized();
    m_area->setActiveSubWindow(child);
    // Numbers all windows of the document: a second window on "a.qv" makes the titles "a.qv:1" and
    // "a.qv:2".
    UpdateDocumentFrames(*doc);
    emit commandsChanged();
    return child;
}

CChildFrame* CDocumentCommands::NewDocument()
{
    auto doc = std::make_shared<qv::CRADuzuduDoc>();
    doc->OnNewDocument();
    // The counter only grows within a session, so untitled documents never share a name, even
    // after earlier ones are closed.
    doc->SetTitle(QStringLiteral("RADuzudu%1").arg(++m_untitledCount).toStdString());
    return AddFrame(doc);
}

CChildFrame* CDocumentCommands::Open()
{
    const QString name = m_openDialog(m_window, QString());
    return name.isEmpty() ? nullptr : OpenDocumentFile(name);
}

CChildFrame* CDocumentCommands::OpenDocumentFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // A missing file has an empty canonical path, so it never matches an open document and goes on
    // to the read, which reports the failure.
    const QString canonical = info.canonicalFilePath();
    for (CChildFrame* child : Children()) {
        const std::string& path = child->GetDocument().GetPathName();
        if (!canonical.isEmpty() && !path.empty() && QFileInfo(FromDocPath(path)).canonicalFilePath() == canonical) {
            m_area->setActiveSubWindow(child);
            emit fileUsed(info.absoluteFilePath());
            // Opening it again is how users look for a newer copy.
            if (m_fileWatch->State(&child->GetDocument()) == CFileWatch::DiskState::Changed) {
                // The pending news is taken before asking, as OnFileChanged also does, before the
                // reload is offered.
                m_fileWatch->TakeNews(&child->GetDocument());
                OfferReload(child);
            }
            return child;
        }
    }
    auto doc = std::make_shared<qv::CRADuzuduDoc>();
    // On a failed read no window is made and the new document is released.
    if (!doc->OnOpenDocument(ToDocPath(info.absoluteFilePath()))) {
        emit fileUnreadable(info.absoluteFilePath());
        ShowWarning(m_window, WithReason(tr("Failed to open document."), OpenFailureReason(info.absoluteFilePath())),
                    QDir::toNativeSeparators(info.absoluteFilePath()));
        return nullptr;
    }
    doc->SetTitle(info.fileName().toStdString());
    // Reading the file must not leave the document marked as changed.
    doc->SetModifiedFlag(false);
    emit fileUsed(info.absoluteFilePath());
    CChildFrame* child = AddFrame(doc);
    // Tracking starts from the stamp of the copy just read, so later changes on disk are measured
    // against it.
    m_fileWatch->Track(doc.get(), info.absoluteFilePath(), doc->GetDiskStamp());
    return child;
}

bool CDocumentCommands::SaveTo(CChildFrame* child, const QString& fileName)
{
    qv::CRADuzuduDoc& doc = child->GetDocument();
    // What is typed in this window goes into the record first; the other
    // windows of the document then show the record, so that their own check
    // before the save cannot write an older copy of a page back.
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    for (CChildFrame* other : FramesOf(doc))
        if (other != child)
            other->GetView()->ReloadCurrentPage();
    const QFileInfo info(fileName);
    // Another program's version of the file, or whatever it put in the
    // file's place, is never replaced unasked.
    const QString current = doc.GetPathName().empty() ? QString() : FromDocPath(doc.GetPathName());
    // A document that was never saved has no disk copy to protect, so it counts as unchanged.
    const CFileWatch::DiskState disk = current.isEmpty() ? CFileWatch::DiskState::Same : m_fileWatch->State(&doc);
    // The question is asked only when saving over the document's own file; Save As to another name
    // goes ahead.
    if (QFileInfo(current).absoluteFilePath() == info.absoluteFilePath() &&
        (disk == CFileWatch::DiskState::Changed || disk == CFileWatch::DiskState::NotConfiguration)) {
        QMessageBox box(QMessageBox::Warning, AppTitle(),
                        tr("%1 was changed on disk by another program since it was opened or saved.\n"
                           "Replace it with your version?")
                            .arg(DocTitle(doc)),
                        QMessageBox::Yes | QMessageBox::No, m_window);
        box.button(QMessageBox::Yes)->setText(tr("&Replace"));
        box.button(QMessageBox::No)->setText(tr("Do &Not Save"));
        box.setDefaultButton(QMessageBox::No);
        box.setInformativeText(QDir::toNativeSeparators(info.absoluteFilePath()));
        KeepTitleWhole(box);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    std::string error;
    if (!doc.OnSaveDocument(ToDocPath(info.absoluteFilePath()), &error)) {
        // Without a reason the current page refused the save and has said why.
        if (!error.empty())
            ShowWarning(m_window, WithReason(tr("Failed to save document."), QString::fromLocal8Bit(error.c_str())),
                        QDir::toNativeSeparators(info.absoluteFilePath()));
        return false;
    }
    // Tracking moves to the new path and stamp, so the next comparison is against this save.
    m_fileWatch->Track(&doc, info.absoluteFilePath(), doc.GetDiskStamp());
    doc.SetTitle(info.fileName().toStdString());
    // The history records this point as the saved state, so undoing back to it clears the modified
    // mark.
    if (child->GetUndo())
        child->GetUndo()->SetClean();
    emit fileUsed(info.absoluteFilePath());
    UpdateDocumentFrames(doc);
    return true;
}

bool CDocumentCommands::SaveDocument(CChildFrame* child)
{
    const std::string& path = child->GetDocument().GetPathName();
    // A document that was never saved takes the Save As route.
    if (path.empty())
        return SaveDocumentAs(child);
    return SaveTo(child, FromDocPath(path));
}

bool CDocumentCommands::SaveDocumentAs(CChildFrame* child)
{
    const qv::CRADuzuduDoc& doc = child->GetDocument();
    // The page is checked before the dialog, so that nothing is asked in vain.
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    // The dialog opens on the current file, or on the title for a new document.
    const QString proposed = doc.GetPathName().empty() ? DocTitle(doc) : FromDocPath(doc.GetPathName());
    const QString name = m_saveDialog(m_window, proposed);
    // A cancelled dialog returns false and saves nothing.
    return !name.isEmpty() && SaveTo(child, name);
}

bool CDocumentCommands::SaveModified(CChildFrame* child)
{
    const qv::CRADuzuduDoc& doc = child->GetDocument();
    // A configuration gone from the disk lives only here, reported or not yet.
    if (!doc.IsModified() && !doc.GetPathName().empty()) {
        const CFileWatch::DiskState disk = m_fileWatch->State(&doc);
        if (disk == CFileWatch::DiskState::Removed || disk == CFileWatch::DiskState::NotConfiguration)
            MarkOnlyCopy(child);
    }
    if (!doc.IsModified())
        return true;
    m_area->setActiveSubWindow(child);
    QMessageBox box(QMessageBox::Warning, AppTitle(), tr("Save changes to %1?").arg(DocTitle(doc)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    box.setDefaultButton(QMessageBox::Save);
    // Every answer has its Alt+letter.
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Don't Save"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    KeepTitleWhole(box);
    // Save succeeds only if the save does; Escape and closing the box count as Cancel through the
    // default branch.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveDocument(child);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool CDocumentCommands::CanCloseFrame(CChildFrame* child)
{
    // Set by CloseDocument, CloseAll and DeleteAll while they close windows themselves.
    if (m_closingWithoutAsking)
        return true;
    // Another window keeps the document open, so there is nothing to save
    // yet; what was typed in this one stays with the document.
    if (FramesOf(child->GetDocument()).size() > 1)
        return child->GetView()->ValidateCurrentPage(false);
    return SaveModified(child);
}

bool CDocumentCommands::CloseDocument(CChildFrame* child)
{
    // Asked once for the document; after that all of its windows close without asking each one.
    if (!SaveModified(child))
        return false;
    m_closingWithoutAsking = true;
    for (CChildFrame* frame : FramesOf(child->GetDocument()))
        frame->close();
    m_closingWithoutAsking = false;
    return true;
}

bool CDocumentCommands::SaveAllModified()
{
    // Each document is asked once however many windows it has; the first refusal stops the loop
    // and leaves later documents unasked.
    QList<const qv::CRADuzuduDoc*> asked;
    for (CChildFrame* child : Children()) {
        if (asked.contains(&child->GetDocument()))
            continue;
        asked << &child->GetDocument();
        if (!SaveModified(child))
            return false;
    }
    return true;
}

void CDocumentCommands::CloseAll()
{
    m_closingWithoutAsking = true;
    // Closes every window with no question about unsaved changes.
    m_area->closeAllSubWindows();
    m_closingWithoutAsking = false;
}

void CDocumentCommands::DeleteAll()
{
    // Windows going one by one activate each other: nothing is to be
    // stored or shown anew on the way out.
    disconnect(m_area, nullptr, this, nullptr);
    m_closingWithoutAsking = true;
    for (CChildFrame* child : m_area->findChildren<CChildFrame*>())
        delete child;
}

// The new window shares the document and, through AddFrame, its undo history.
CChildFrame* CDocumentCommands::NewWindow(CChildFrame* child) { return AddFrame(child->GetDocumentPtr()); }

void CDocumentCommands::HoldWatch(bool hold) { m_fileWatch->Hold(hold); }

void ShowWarning(QWidget* parent, const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Warning, AppTitle(), text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    KeepTitleWhole(box);
    box.exec();
}

void CDocumentCommands::OnFileChanged(const qv::CRADuzuduDoc* doc)
{
    // No windows left means the document was closed meanwhile.
    const QList<CChildFrame*> frames = FramesOf(*doc);
    if (frames.isEmpty())
        return;
    // Not in the middle of another question: ask when that one is answered.
    if (QApplication::activeModalWidget()) {
        // Retried every 300 ms while a modal widget is open; the pointer is used only while the
        // watch still tracks it, so a document closed in the meantime is dropped.
        QTimer::singleShot(300, this, [this, doc] {
            if (m_fileWatch->IsTracked(doc))
                OnFileChanged(doc);
        });
        return;
    }
    // Nothing new to report since the last time the news was taken.
    if (!m_fileWatch->TakeNews(doc))
        return;
    QString reason;
    switch (m_fileWatch->State(doc, &reason)) {
    case CFileWatch::DiskState::Same:
        return;
    case CFileWatch::DiskState::Removed:
        // Until it is saved, the configuration exists only in the editor.
        MarkOnlyCopy(frames.front());
        ShowWarning(m_window, tr("%1 was removed from the disk by another program.\nSave writes it anew.").arg(DocTitle(*doc)),
                    QDir::toNativeSeparators(FromDocPath(doc->GetPathName())));
        return;
    case CFileWatch::DiskState::NotConfiguration:
        MarkOnlyCopy(frames.front());
        ShowWarning(m_window, tr("%1 on disk is no longer a configuration: %2.\nYour version stays open; Save asks before "
                       "replacing what is there now.")
                        .arg(DocTitle(*doc), reason),
                    QDir::toNativeSeparators(FromDocPath(doc->GetPathName())));
        return;
    case CFileWatch::DiskState::Changed:
        OfferReload(frames.front());
        return;
    }
}

void CDocumentCommands::MarkOnlyCopy(CChildFrame* child)
{
    qv::CRADuzuduDoc& doc = child->GetDocument();
    // No step of the history is what the disk holds any more: undoing back
    // to the state last saved must not clear the mark.
    if (child->GetUndo())
        child->GetUndo()->ForgetClean();
    // Already modified: the titles show it already.
    if (doc.IsModified())
        return;
    doc.SetModifiedFlag(true);
    UpdateDocumentFrames(doc);
}

bool CDocumentCommands::OfferReload(CChildFrame* child)
{
    const qv::CRADuzuduDoc& doc = child->GetDocument();
    m_area->setActiveSubWindow(child);
    // The warning about losing changes appears only when there are changes to lose.
    const QString question = doc.IsModified() ? tr("Reload it and lose your changes, or keep your version?")
                                              : tr("Reload it, or keep your version?");
    QMessageBox box(QMessageBox::Question, AppTitle(),
                    tr("%1 was changed on disk by another program.").arg(DocTitle(doc)) + QLatin1Char('\n') + question,
                    QMessageBox::Yes | QMessageBox::No, m_window);
    box.button(QMessageBox::Yes)->setText(tr("&Reload"));
    box.button(QMessageBox::No)->setText(tr("&Keep My Version"));
    // Enter keeps the user's version; the reload has to be chosen.
    box.setDefaultButton(QMessageBox::No);
    box.setInformativeText(QDir::toNativeSeparators(FromDocPath(doc.GetPathName())));
    KeepTitleWhole(box);
    if (box.exec() != QMessageBox::Yes)
        return false;
    return ReloadDocument(child);
}

bool CDocumentCommands::ReloadDocument(CChildFrame* child)
{
    qv::CRADuzuduDoc& doc = child->GetDocument();
    const QString path = FromDocPath(doc.GetPathName());
    // A document that was never saved has nothing to reload from.
    if (path.isEmpty())
        return false;
    // A failed read leaves the document as it was.
    if (!doc.OnOpenDocument(doc.GetPathName())) {
        ShowWarning(m_window, WithReason(tr("Failed to open document."), OpenFailureReason(path)), QDir::toNativeSeparators(path));
        return false;
    }
    doc.SetModifiedFlag(false);
    // Every window shows the new record, and the history is reset because its steps belong to the
    // content just replaced.
    for (CChildFrame* frame : FramesOf(doc))
        frame->GetView()->ReloadCurrentPage();
    if (child->GetUndo())
        child->GetUndo()->Reset();
    // Tracking restarts from the stamp just read.
    m_fileWatch->Track(&doc, path, doc.GetDiskStamp());
    UpdateDocumentFrames(doc);
    emit commandsChanged();
    return true;
}

void CDocumentCommands::UpdateDocumentFrames(const qv::CRADuzuduDoc& doc)
{
    const QList<CChildFrame*> frames = FramesOf(doc);
    int number = 0;
    for (CChildFrame* frame : frames)
        frame->UpdateTitle(frames.size() > 1 ? ++number : 0);
    emit titlesChanged();
}

void CDocumentCommands::OnChildActivated(QMdiSubWindow* window)
{
    // The area reports no window while a dialog or another program has the
    // focus; the user is still in the same window then.
    auto* child = qobject_cast<CChildFrame*>(window);
    // A null window while a dialog has focus, or the same window activated again, changes nothing.
    if (child && child != m_lastActive) {
        // Locked from a weak pointer because the previous window's document may have been closed
        // since.
        const auto lastDoc = m_lastActiveDoc.lock();
        // Leaving a window stores what passes the check on its page; a
        // window of a document edited elsewhere shows the record anew.
        if (m_lastActive && m_lastActive->GetView() && FramesOf(m_lastActive->GetDocument()).size() > 1)
            m_lastActive->GetView()->ValidateCurrentPage(true);
        // The page is reloaded when other windows may have edited the document, or when the window
        // left showed the same document, as when a second window on it was just closed.
        if (child->GetView() && (FramesOf(child->GetDocument()).size() > 1 || lastDoc.get() == &child->GetDocument()))
            child->GetView()->ReloadCurrentPage();
        m_lastActive = child;
        m_lastActiveDoc = child->GetDocumentPtr();
    }
    // Sent on every activation, including the null one, so command states follow the current
    // window.
    emit commandsChanged();
}
