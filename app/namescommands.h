#pragma once
// File > Export Names... and Import Names...: the names of a site's items to
// and from a spreadsheet's CSV file. An import is shown first as a list of
// what it changes and becomes one step of the undo history.

#include <QDialog>
#include <QObject>
#include <functional>
#include <string>

#include "qvnames.h"

class QAction;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QMenu;
class QTreeWidget;
class CChildFrame;
class QMainWindow;
class CDocumentCommands;

namespace qv {
class CRADuzuduDoc;
}

// What an import would change (label, old name, new name), the rows that
// cannot be imported with their line numbers, and the choice to put items
// not in use in use. Accepting applies nothing by itself: the caller takes
// Changes().
class CNamesImportDialog : public QDialog {
    Q_OBJECT
public:
    CNamesImportDialog(const qv::CRADuzuduDoc& doc, std::string csv, const QString& fileName, QWidget* parent);

    const std::vector<qv::QVNameChange>& Changes() const { return m_import.changes; }
    QTreeWidget* ChangeList() const { return m_changes; }
    QListWidget* ProblemList() const { return m_problems; }
    QCheckBox* PutInUse() const { return m_putInUse; }

private:
    // Plans the import again for the state of the check box and shows it.
    void Refresh();

    const qv::CRADuzuduDoc& m_doc;
    std::string m_csv;
    qv::QVNameImport m_import;
    QTreeWidget* m_changes;
    QListWidget* m_problems;
    QLabel* m_summary;
    QCheckBox* m_putInUse;
    QDialogButtonBox* m_buttons;
};

class CNamesCommands : public QObject {
    Q_OBJECT
public:
    using FileNameDialog = std::function<QString(QWidget* parent, const QString& proposed)>;
    // Runs the preview dialog; true when the user accepted it.
    using PreviewDialog = std::function<bool(CNamesImportDialog& dialog)>;

    // Adds "Export Names..." and "Import Names..." to the file menu after
    // `after`; the commands act on the active document of `documents`.
    CNamesCommands(QMainWindow* window, CDocumentCommands* documents, QMenu* fileMenu, QAction* after);

    // The commands that need an open document.
    QList<QAction*> DocumentActions() const { return {m_export, m_import}; }

    // The file dialogs and the preview; tests put their own in place.
    void SetExportDialog(FileNameDialog dialog) { m_exportDialog = std::move(dialog); }
    void SetImportDialog(FileNameDialog dialog) { m_importDialog = std::move(dialog); }
    void SetPreview(PreviewDialog preview) { m_preview = std::move(preview); }

    bool ExportNames(CChildFrame* child);
    bool ImportNames(CChildFrame* child);

private:
    QMainWindow* m_window;
    CDocumentCommands* m_documents;
    QAction* m_export;
    QAction* m_import;
    FileNameDialog m_exportDialog;
    FileNameDialog m_importDialog;
    PreviewDialog m_preview;
};
