/*
 * Adds File menu commands that write the active document's item names to a CSV file and read them
 * back. Export checks the current page, asks for a file name, refuses the document's own file and
 * writes through WriteFileSafely. Import reads the file and shows CNamesImportDialog, which plans
 * the import with PlanNameImport and plans again whenever its check box changes. Only after the
 * preview is accepted does ImportNames apply the dialog's Changes(), mark the document modified,
 * record one undo step and reload every window of the document. The file dialogs and the preview
 * are std::function members, so they can be replaced.
 */
#include "namescommands.h"

#include <QAction>
#include <QMainWindow>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "childframe.h"
#include "documentcommands.h"
#include "qvsafefile.h"
#include "qvtext.h"
#include "raduzududoc.h"
#include "raduzuduview.h"

// m_doc is a reference, so the document must outlive the dialog. The CSV text is moved in and kept
// so that Refresh can plan again from it each time the check box changes.
CNamesImportDialog::CNamesImportDialog(const qv::CRADuzuduDoc& doc, std::string csv, const QString& fileName,
                                       QWidget* parent)
    : QDialog(parent), m_doc(doc), m_csv(std::move(csv))
{
    setObjectName(QStringLiteral("namesImportDialog"));
    setWindowTitle(tr("Import Names from %1").arg(fileName));
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("namesSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_changes = new QTreeWidget(this);
    m_changes->setObjectName(QStringLiteral("namesChanges"));
    m_changes->setHeaderLabels({tr("Label"), tr("Old name"), tr("New name")});
    m_changes->setRootIsDecorated(false);
    m_changes->setAccessibleName(tr("Names that change"));
    layout->addWidget(m_changes, 3);

    m_problems = new QListWidget(this);
    m_problems->setObjectName(QStringLiteral("namesProblems"));
    m_problems->setAccessibleName(tr("Rows that are not imported"));
    layout->addWidget(m_problems, 1);

    m_putInUse = new QCheckBox(tr("&Put items not in use in use"), this);
    m_putInUse->setObjectName(QStringLiteral("namesPutInUse"));
    m_putInUse->setToolTip(
        tr("A name for an item not in use puts that item in use; otherwise the row is skipped"));
    layout->addWidget(m_putInUse);
    // Each toggle runs Refresh, which plans again, so the lists, the summary and Changes() always
    // match the check box as shown.
    connect(m_putInUse, &QCheckBox::toggled, this, &CNamesImportDialog::Refresh);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The renamed Ok button still emits accepted. Refresh enables it only while the plan has at
    // least one change.
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    resize(560, 440);
    // This runs last because Refresh reads m_putInUse and fills every widget made above.
    Refresh();
}

void CNamesImportDialog::Refresh()
{
    // The plan is rebuilt from the kept CSV text and replaces the previous one, so nothing from an
    // earlier check box state remains.
    m_import = qv::PlanNameImport(m_doc, m_csv, m_putInUse->isChecked());
    m_changes->clear();
    for (const qv::QVNameChange& c : m_import.changes) {
        // Names on one line each: a line break shows as a blank.
        auto* row = new QTreeWidgetItem(
            m_changes, {QString::fromStdString(c.label), ListText(c.oldName), ListText(c.newName)});
        if (c.putInUse)
            row->setToolTip(0, tr("Not in use: the import puts it in use"));
    }
    // Columns are sized only after all rows are in, so the widest name sets each width.
    m_changes->header()->resizeSections(QHeaderView::ResizeToContents);
    m_problems->clear();
    int errors = 0;
    for (const qv::QVNameProblem& p : m_import.problems) {
        m_problems->addItem(QString::fromStdString(p.text));
        // Only problems of kind Error are counted for the summary; problems of other kinds are
        // listed but not counted. For example, three problems with two errors give "2 row(s)
        // cannot be imported".
        errors += p.kind == qv::QVNameProblem::Error ? 1 : 0;
    }
    // The problem list is hidden when the plan reports no problems.
    m_problems->setVisible(!m_import.problems.empty());
    QString summary = tr("%n name(s) change.", nullptr, static_cast<int>(m_import.changes.size()));
    if (errors > 0)
        summary += QLatin1Char(' ') +
                   tr("%n row(s) cannot be imported and are left out; the list below names them.",
                                  nullptr, errors);
    m_summary->setText(summary);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_import.changes.empty());
}

CNamesCommands::CNamesCommands(QMainWindow* window, CDocumentCommands* documents, QMenu* fileMenu, QAction* after)
    : QObject(window), m_window(window), m_documents(documents)
{
    // One filter string is captured by value in both file dialogs.
    const QString filter = tr("CSV Files (*.csv);;All Files (*)");
    m_exportDialog = [filter](QWidget* parent, const QString& proposed) {
        return QFileDialog::getSaveFileName(parent, tr("Export Names"), proposed, filter);
    };
    // The open dialog ignores the proposed name and starts with no file chosen.
    m_importDialog = [filter](QWidget* parent, const QString&) {
        return QFileDialog::getOpenFileName(parent, tr("Import Names"), QString(), filter);
    };
    m_preview = [](CNamesImportDialog& dialog) { return dialog.exec() == QDialog::Accepted; };

    // Wraps a member command in a slot that runs it on the active child frame. It does nothing
    // when no document is active, and it drops the command's bool result.
    auto onChild = [this](bool (CNamesCommands::*command)(CChildFrame*)) {
        return [this, command] {
            if (CChildFrame* child = m_documents->ActiveChild())
                (this->*command)(child);
        };
    };
    m_export = new QAction(tr("Export Na&mes..."), this);
    m_export->setObjectName(QStringLiteral("fileExportNames"));
    m_export->setStatusTip(tr("Write the names of the active document's items to a CSV file"));
    connect(m_export, &QAction::triggered, this, onChild(&CNamesCommands::ExportNames));
    m_import = new QAction(tr("&Import Names..."), this);
    m_import->setObjectName(QStringLiteral("fileImportNames"));
    m_import->setStatusTip(tr("Set the names of the active document's items from a CSV file"));
    connect(m_import, &QAction::triggered, this, onChild(&CNamesCommands::ImportNames));
    const QList<QAction*> actions = fileMenu->actions();
    const int at = static_cast<int>(actions.indexOf(after));
    // Both actions go just before the action that follows `after`. For example, if `after` is at
    // index 2 of 5, both go before index 3. If `after` is last or not in the menu, `before` is
    // null and insertAction appends them. Inserting both before the same action keeps Export above
    // Import.
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
    fileMenu->insertAction(before, m_export);
    fileMenu->insertAction(before, m_import);
}

bool CNamesCommands::ExportNames(CChildFrame* child)
{
    CRADuzuduView* view = child->GetView();
    // The export stops when the current page does not validate.
    if (!view->ValidateCurrentPage(false))
        return false;
    const qv::CRADuzuduDoc& doc = child->GetDocument();
    const QString name = m_exportDialog(m_window, ProposedOutputName(doc) + QStringLiteral(" names.csv"));
    if (name.isEmpty())
        return false;
    // The chosen name is made absolute before it is converted to the document's path form, so the
    // same-file check compares full paths.
    const std::string path = ToDocPath(QFileInfo(name).absoluteFilePath());
    std::string error;
    // The check runs only for a document that has a path, and it compares files with SameFile
    // rather than comparing the strings. Writing the names over the configuration itself is
    // refused.
    if (!doc.GetPathName().empty() && qv::SameFile(doc.GetPathName(), path)) {
        error = "It is the configuration file itself.";
    } else {
        const std::string csv = qv::FormatNamesCsv(doc);
        // Success comes from the stream state after the whole CSV text is written. On failure,
        // WriteFileSafely fills `error` for the warning below.
        if (qv::WriteFileSafely(path, [&csv](std::ostream& out) { return static_cast<bool>(out << csv); }, &error))
            return true;
    }
    // The warning shows only the file's name, followed by the reason on a line of its own.
    QMessageBox::warning(m_window, m_window->windowTitle(),
                         tr("The names could not be written to %1.").arg(QFileInfo(name).fileName()) +
                             QLatin1Char('\n') + QString::fromStdString(error));
    return false;
}

bool CNamesCommands::ImportNames(CChildFrame* child)
{
    CRADuzuduView* view = child->GetView();
    // Typing not yet stored is stored first, so that it is not overwritten
    // and stays a step of its own.
    if (!view->ValidateCurrentPage(false))
        return false;
    const QString name = m_importDialog(m_window, QString());
    if (name.isEmpty())
        return false;
    std::string csv;
    // A file that cannot be read stops the import before any dialog shows, and the document is
    // left as it was.
    if (!qv::ReadNamesFile(ToDocPath(QFileInfo(name).absoluteFilePath()), &csv)) {
        QMessageBox::warning(m_window, m_window->windowTitle(),
                             tr("%1 cannot be read as a names file.").arg(QFileInfo(name).fileName()));
        return false;
    }
    qv::CRADuzuduDoc& doc = child->GetDocument();
    CNamesImportDialog dialog(doc, std::move(csv), QFileInfo(name).fileName(), m_window);
    // Cancelling the preview, or accepting a plan with no changes, returns false and leaves the
    // document untouched. ImportNames checks for empty itself because the preview can be replaced.
    if (!m_preview(dialog) || dialog.Changes().empty())
        return false;
    qv::ApplyNameImport(doc, dialog.Changes());
    // The modified flag is set before the signal and the undo record, so both see the document as
    // changed.
    doc.SetModifiedFlag(true);
    // The windows, the check and the plan follow the change as they follow
    // an edit; the whole import is one step that Undo takes back.
    emit view->documentModified();
    view->RecordChange(tr("Import Names"));
    // Every window of the document shows the new names.
    for (CChildFrame* frame : m_documents->FramesOf(doc))
        frame->GetView()->ReloadCurrentPage();
    // True only when names were applied.
    return true;
}
