/*
 * Adds the compare, PDF-export and configuration-check commands to a main window and runs them on
 * the active document window. CAnalysisCommands puts two actions into the File menu and a
 * checkable one into the View menu, and creates the check dock only when it is first needed.
 * CCheckDock follows the active MDI child and listens to its view's edit, command-state and store
 * signals. It merges bursts of these signals into one deferred refresh, which reruns the check and
 * rebuilds the list only when the findings change. Activating a finding opens the page and item it
 * names, found through the kPages table.
 */
#include "analysiscommands.h"

#include <QAction>
#include <QMainWindow>
#include <algorithm>
#include <QDialog>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "childframe.h"
#include "comparelist.h"
#include "documentcommands.h"
#include "qvcheck.h"
#include "qvcompare.h"
#include "qvtext.h"
#include "raduzududoc.h"
#include "formpageview.h"
#include "raduzuduview.h"
#include "printmodule.h"

namespace {

// The page that edits each section a finding names.
const struct {
    // Section as a finding carries it, mapped to the page title that FindPage looks up; a section
    // missing from this table makes OpenFinding do nothing.
    const char* section;
    const char* page;
} kPages[] = {
    {"PREFS", "Astro Clock"},         {"OPEN_CLOSE", "Open/Close"},   {"GROUPS", "Groups"},
    {"SCHEDULE", "Schedules"},        {"HOL_SCH", "Holiday Schedules"}, {"HOLIDAY", "Holiday Dates"},
    {"INPUTS", "Inputs"},             {"OUTPUTS", "Outputs"},         {"USERS", "Access Control"},
    {"PRESETS", "Presets"},           {"DIMMING", "Demand Response"}, {"DIMMERS", "Dimmers"},
    {"DIMINPS", "Dimmer Inputs"},
};

// The dock's object name, and also the name PrepareRestore searches a saved layout for; the two
// uses must stay the same string.
constexpr char kCheckDockName[] = "checkDock";
// Column 0 of each row keeps the finding's section and item under these roles so that OpenFinding
// can read them back later.
constexpr int kSectionRole = Qt::UserRole;
constexpr int kItemRole = Qt::UserRole + 1;

} // namespace

CCheckDock::CCheckDock(QMainWindow* window) : QDockWidget(tr("Configuration Check"), window)
{
    setObjectName(QString::fromLatin1(kCheckDockName));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("checkSummary"));
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("checkFindings"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Item"), tr("Finding")});
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->setAccessibleName(tr("Findings of the configuration check"));
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    setWidget(body);
    // Giving focus to the dock passes it to the findings list. Activating a row there (Enter or
    // double-click) opens that finding by its row number.
    setFocusProxy(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenFinding(m_list->indexOfTopLevelItem(item)); });
}

// The connections to the previous child's view are dropped first, so a view no longer followed
// cannot trigger refreshes. A null child leaves none, and the Refresh call then empties the panel.
void CCheckDock::Follow(CChildFrame* child)
{
    for (const QMetaObject::Connection& c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_child = child;
    if (child) {
        // Edits, stores (the quiet checks as the user types included) and
        // page changes all pass through these.
        CRADuzuduView* view = child->GetView();
        m_connections << connect(view, &CRADuzuduView::documentModified, this, &CCheckDock::ScheduleRefresh);
        m_connections << connect(view, &CRADuzuduView::commandStateChanged, this, &CCheckDock::ScheduleRefresh);
        m_connections << connect(view, &CRADuzuduView::pageStored, this, &CCheckDock::ScheduleRefresh);
    }
    Refresh();
}

// The first signal of a burst queues one zero-delay call; later signals return here until it runs.
// The lambda checks the flag again because a direct Refresh in the meantime clears it, and the
// queued call then does nothing.
void CCheckDock::ScheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending)
            Refresh();
    });
}

namespace {

// Picks the pattern by count: n = 1 with "%1 error" gives "1 error", and n = 3 with "%1 errors"
// gives "3 errors".
QString Counted(int n, const QString& one, const QString& many) { return (n == 1 ? one : many).arg(n); }

// What identifies a finding from one check to the next.
QString FindingKey(const qv::QVFinding& f)
{
    // Severity, section, item, key and message are joined with '|', so a change in any of them
    // gives a different key and Refresh rebuilds the list.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(int(f.severity))
        .arg(QString::fromStdString(f.section))
        .arg(f.item)
        .arg(QString::fromStdString(f.key), FromRecordText(f.message));
}

} // namespace

void CCheckDock::Refresh()
{
    // Cleared first so that a refresh already queued by ScheduleRefresh is skipped once this one
    // has run.
    m_refreshPending = false;
    // With no document or a hidden dock, m_shown is emptied along with the list, so the next
    // visible refresh always rebuilds.
    if (!m_child || !isVisible()) {
        m_list->clear();
        m_shown.clear();
        m_summary->clear();
        return;
    }
    const std::vector<qv::QVFinding> findings = qv::CheckConfiguration(m_child->GetDocument());
    QStringList keys;
    int errors = 0;
    for (const qv::QVFinding& f : findings) {
        keys << FindingKey(f);
        // The bool adds 0 or 1. Every severity other than Error is counted as a warning by the
        // subtraction below.
        errors += f.severity == qv::QVFinding::Error;
    }
    const int warnings = static_cast<int>(findings.size()) - errors;
    m_summary->setText(findings.empty() ? tr("No errors or warnings.")
                                        : Counted(errors, tr("%1 error"), tr("%1 errors")) + QStringLiteral(", ") +
                                              Counted(warnings, tr("%1 warning"), tr("%1 warnings")));
    m_list->setAccessibleDescription(m_summary->text());
    // The item count matters when there are no findings: the keys are empty and so is m_shown
    // after a hidden refresh, but the list still needs its placeholder row.
    if (keys == m_shown && m_list->topLevelItemCount() > 0)
        return; // nothing moves under the user's eyes or a screen reader

    // The highlight stays on the finding it was on; when that one is gone,
    // on the row where it was.
    const int oldRow = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    // When the highlight is on the placeholder row, m_shown is empty and oldKey stays empty.
    const QString oldKey = oldRow >= 0 && oldRow < m_shown.size() ? m_shown.at(oldRow) : QString();
    // Blocks current-item signals from the clear, the refill and the setCurrentItem below until
    // the function returns.
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_shown = keys;
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const qv::QVFinding& f : findings) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setIcon(0, f.severity == qv::QVFinding::Error ? error : warning);
        row->setText(0, FromRecordText(f.where).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        row->setText(1, FromRecordText(f.message));
        row->setToolTip(1, QString::fromLatin1(qv::SeverityWord(f.severity)) + QStringLiteral(": ") + row->text(1));
        row->setData(0, kSectionRole, QString::fromStdString(f.section));
        row->setData(0, kItemRole, f.item);
    }
    if (findings.empty())
        new QTreeWidgetItem(m_list, {QString(), tr("No errors or warnings.")});
    if (oldRow < 0)
        return;
    int row = static_cast<int>(keys.indexOf(oldKey));
    if (row < 0)
        row = std::min(oldRow, m_list->topLevelItemCount() - 1);
    m_list->setCurrentItem(m_list->topLevelItem(row));
}

void CCheckDock::FocusFindings()
{
    show();
    raise();
    // A keyboard user arrives on a row instead of on an empty current item.
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus(Qt::OtherFocusReason);
}

void CCheckDock::OpenFinding(int row)
{
    QTreeWidgetItem* line = m_list->topLevelItem(row);
    // A row out of range gives a null item and nothing happens.
    if (!line || !m_child)
        return;
    const QString section = line->data(0, kSectionRole).toString();
    const int item = line->data(0, kItemRole).toInt();
    for (const auto& p : kPages) {
        if (section != QLatin1String(p.section))
            continue;
        CRADuzuduView* view = m_child->GetView();
        // A stored item number is passed on as one less, and item 0 becomes -1. The keyboard goes
        // to the page only when OpenPageItem succeeds.
        if (view->OpenPageItem(view->FindPage(QString::fromLatin1(p.page)), item > 0 ? item - 1 : -1))
            view->FocusPage();
        return;
    }
}

CAnalysisCommands::CAnalysisCommands(QMainWindow* window, CDocumentCommands* documents, QMenu* fileMenu,
                                     QAction* after, QMenu* viewMenu)
    : QObject(window), m_window(window), m_documents(documents)
{
    // The file dialogs are held in members, and CompareWith and ExportPdf call whatever is stored
    // there. The compare dialog ignores its second argument, while the PDF dialog takes it as the
    // proposed file name.
    m_compareDialog = [](QWidget* parent, const QString&) {
        return QFileDialog::getOpenFileName(parent, tr("Compare With"), QString(),
                                            tr("RADuzudu Documents (*.qv);;All Files (*)"));
    };
    m_pdfDialog = [](QWidget* parent, const QString& proposed) {
        return QFileDialog::getSaveFileName(parent, tr("Export Report as PDF"), proposed,
                                            tr("PDF Files (*.pdf)"));
    };

    // Wraps a command so that it runs on the active child at the time it is triggered. It does
    // nothing when there is none, and the command's bool result is dropped.
    auto onChild = [this](bool (CAnalysisCommands::*command)(CChildFrame*)) {
        return [this, command] {
            if (CChildFrame* child = m_documents->ActiveChild())
                (this->*command)(child);
        };
    };
    m_compare = new QAction(tr("Compare &With..."), this);
    m_compare->setObjectName(QStringLiteral("fileCompare"));
    m_compare->setStatusTip(tr("Show what differs between the active document and a file"));
    connect(m_compare, &QAction::triggered, this, onChild(&CAnalysisCommands::CompareWith));
    m_exportPdf = new QAction(tr("Export Report as P&DF..."), this);
    m_exportPdf->setObjectName(QStringLiteral("fileExportPdf"));
    m_exportPdf->setStatusTip(tr("Write the printed report of the active document to a PDF file"));
    connect(m_exportPdf, &QAction::triggered, this, onChild(&CAnalysisCommands::ExportPdf));
    const QList<QAction*> actions = fileMenu->actions();
    const int at = static_cast<int>(actions.indexOf(after));
    // Both actions go just after `after`, in this order. When `after` is missing or is the last
    // action, `before` is null and insertAction appends them at the end.
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
    fileMenu->insertAction(before, m_compare);
    fileMenu->insertAction(before, m_exportPdf);

    m_check = new QAction(tr("&Check Configuration"), this);
    m_check->setObjectName(QStringLiteral("viewCheck"));
    m_check->setStatusTip(tr("List what the panel cannot carry out as configured"));
    m_check->setCheckable(true);
    viewMenu->addAction(m_check);
    // Turning the panel on takes the keyboard there, as F6 does.
    connect(m_check, &QAction::triggered, this, [this](bool on) {
        // The triggered signal carries the new checked state. Checking creates the dock if needed,
        // shows it and focuses it.
        if (on)
            CheckDock()->FocusFindings();
        else
            CheckDock()->hide();
    });
}

CCheckDock* CAnalysisCommands::CheckDock()
{
    // The dock is made once, on first use, starting hidden in the bottom area.
    if (m_dock)
        return m_dock;
    m_dock = new CCheckDock(m_window);
    m_dock->hide();
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    // The menu entry follows the dock as its own toggle action would,
    // closing by its title bar included.
    m_dock->toggleViewAction()->setText(m_check->text());
    // The check state comes from isHidden rather than the signal's argument, so a dock tabbed
    // behind another keeps its menu check. Each change refreshes, which runs the check on showing
    // and empties the list on hiding.
    connect(m_dock, &QDockWidget::visibilityChanged, m_dock, [this](bool) {
        m_check->setChecked(!m_dock->isHidden());
        m_dock->Refresh();
    });
    connect(m_documents->MdiArea(), &QMdiArea::subWindowActivated, m_dock,
            [this](QMdiSubWindow* w) { m_dock->Follow(qobject_cast<CChildFrame*>(w)); });
    // subWindowActivated only reports later changes, so the window already active is followed
    // here.
    m_dock->Follow(m_documents->ActiveChild());
    return m_dock;
}

// Must run before the layout is restored. The dock's name is serialized as QDataStream writes a
// QString, and the saved bytes are searched for it. A match creates the dock so that the restore
// finds a dock with that object name to place.
void CAnalysisCommands::PrepareRestore(const QByteArray& state)
{
    // The layout names each dock by its object name, written as a string of
    // a data stream.
    QByteArray name;
    QDataStream out(&name, QIODevice::WriteOnly);
    out << QString::fromLatin1(kCheckDockName);
    if (state.contains(name))
        CheckDock();
}

bool CAnalysisCommands::CompareWith(CChildFrame* child)
{
    // An invalid current page stops the command before any dialog opens.
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    const QString name = m_compareDialog(m_window, QString());
    if (name.isEmpty())
        return false;
    // The other document lives only for this call; the comparison result holds the changes.
    qv::CRADuzuduDoc other;
    std::string error;
    if (!other.OnOpenDocument(ToDocPath(QFileInfo(name).absoluteFilePath()), &error)) {
        QMessageBox::warning(m_window, m_window->windowTitle(), tr("Failed to open document."),
                             QMessageBox::Ok);
        return false;
    }
    const std::vector<qv::QVChange> changes = qv::CompareConfigurations(child->GetDocument(), other);
    // The text of the last comparison is kept after the dialog closes.
    m_lastComparison = changes.empty() ? tr("The configurations are the same.")
                                       : FromRecordText(qv::FormatChangesText(changes));

    // A window beside the document, so that the user can open one difference
    // after another; Escape closes it.
    auto* dialog = new QDialog(m_window);
    // The dialog is modeless and deletes itself on close. Returning true means only that it is
    // open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("compareDialog"));
    dialog->setWindowTitle(tr("%1 compared with %2").arg(DocTitle(child->GetDocument()),
                                                                       QFileInfo(name).fileName()));
    auto* layout = new QVBoxLayout(dialog);
    if (changes.empty())
        layout->addWidget(new QLabel(m_lastComparison, dialog));
    auto* list = new CCompareList(changes, child->GetView(), dialog);
    // The list is made even without changes, but then stays hidden behind the label.
    list->setVisible(!changes.empty());
    layout->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The list belongs to this document window.
    connect(child, &QObject::destroyed, dialog, &QDialog::reject);
    dialog->resize(720, 480);
    dialog->show();
    list->setFocus();
    return true;
}

bool CAnalysisCommands::ExportPdf(CChildFrame* child)
{
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    QString name = m_pdfDialog(m_window, ProposedOutputName(child->GetDocument()) + QStringLiteral(".pdf"));
    if (name.isEmpty())
        return false;
    QString error;
    CPrintModule* module = PrintModule(&error);
    // PrintModule may return null with `error` set. Either failure shows the same box, with the
    // error text as its detail.
    if (!module || !module->WriteReportPdf(child->GetDocument(), name, &error)) {
        QMessageBox box(QMessageBox::Warning, m_window->windowTitle(),
                        tr("Cannot create the report file %1.").arg(QDir::toNativeSeparators(name)),
                        QMessageBox::Ok, m_window);
        box.setInformativeText(error);
        box.exec();
        return false;
    }
    m_window->statusBar()->showMessage(tr("PDF written to %1.").arg(QDir::toNativeSeparators(name)));
    return true;
}
