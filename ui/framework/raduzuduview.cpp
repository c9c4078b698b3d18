#include "raduzuduview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <algorithm>

#include "arraylistbox.h"
#include "formindexview.h"
#include "formpageview.h"
#include "formtreeview.h"
#include "layoutbatch.h"
#include "navtable.h"
#include "pagehost.h"
#include "qvdataarray.h"

namespace {

// Editing keys that belong to the focused control even where the menus bind them.
bool IsEditingKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
        return mods == Qt::ControlModifier;
    case Qt::Key_Insert:
        return mods == Qt::ControlModifier || mods == Qt::ShiftModifier;
    case Qt::Key_Delete:
        return mods == Qt::ShiftModifier;
    default:
        return false;
    }
}

// Undo (Ctrl+Z) and redo (Ctrl+Y, Ctrl+Shift+Z) go to the focused field
// while it has typing of its own to take back or repeat; after that they
// undo and redo the document's changes. Returns whether the field takes the key.
bool FieldTakesUndoKey(QWidget* w, const QKeyEvent* key, bool* isUndoKey)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool undo = key->key() == Qt::Key_Z && mods == Qt::ControlModifier;
    const bool redo = (key->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
                      (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
    *isUndoKey = undo || redo;
    if (!*isUndoKey)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return !edit->isReadOnly() && (undo ? edit->isUndoAvailable() : edit->isRedoAvailable());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        return !edit->isReadOnly() && (undo ? edit->document()->isUndoAvailable() : edit->document()->isRedoAvailable());
    if (auto* edit = qobject_cast<QTextEdit*>(w))
        return !edit->isReadOnly() && (undo ? edit->document()->isUndoAvailable() : edit->document()->isRedoAvailable());
    return false;
}

bool HasNoModifier(const QKeyEvent* key) { return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

// A group of radio buttons is one Tab stop, its checked button; the arrow
// keys move within the group.
bool IsOtherRadioOfGroup(const QWidget* w)
{
    const auto* radio = qobject_cast<const QRadioButton*>(w);
    if (!radio || radio->isChecked())
        return false;
    if (const QButtonGroup* group = radio->group())
        return group->exclusive() && group->checkedButton();
    if (!radio->autoExclusive() || !radio->parentWidget())
        return false;
    for (const QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && !other->group() && other->isChecked())
            return true;
    return false;
}

// The controls of a page that Tab visits, in focus-chain order.
std::vector<QWidget*> TabControls(QWidget* page)
{
    std::vector<QWidget*> list;
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || w->focusProxy())
            continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !IsOtherRadioOfGroup(w))
            list.push_back(w);
    }
    return list;
}

} // namespace

CRADuzuduView::CRADuzuduView(qv::CRADuzuduDoc& doc, const CNavEntry* table, QWidget* parent)
    : QWidget(parent), m_doc(doc)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The divider between tree and page is a splitter handle the user can drag.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("viewSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_treeView = new CFormTreeView(*this, m_splitter);
    m_pageArea = new CPageHost(m_splitter);
    m_splitter->addWidget(m_treeView);
    m_splitter->addWidget(m_pageArea);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    layout->addWidget(m_splitter);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { emit treeWidthChanged(GetTreeWidth()); });

    m_doc.AddView(this);
    BuildTree(table);
    SetTreeWidth(DefaultTreeWidth());
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (IsOnPage(now))
            m_lastPageFocus = now;
    });
    m_treeView->GetTree()->setFocus(Qt::OtherFocusReason);
}

CRADuzuduView::~CRADuzuduView()
{
    qApp->removeEventFilter(this);
    m_doc.RemoveView(this);
    // The pages go with the widgets; nothing may switch pages on the way.
    m_treeView->GetTree()->blockSignals(true);
    m_current = nullptr;
    m_pages.clear();
    m_allPages.clear();
}

void CRADuzuduView::BuildTree(const CNavEntry* table)
{
    for (const CNavEntry* row = table; row && !row->IsEnd(); ++row) {
        if (row->IsLabel() || !row->factory) {
            m_treeView->InsertEntry(row->TreeLevel(), row->Caption(), -1);
            continue;
        }
        m_rows.push_back(row);
        m_pages.push_back(nullptr);
        m_treeView->InsertEntry(row->TreeLevel(), row->Caption(), static_cast<int>(m_rows.size()) - 1);
    }
}

CFormPageView* CRADuzuduView::BuildPage(std::size_t slot) const
{
    // Pages are built on first use: a window opens as fast as one page
    // can be shown, and costs memory only for the pages visited.
    auto* self = const_cast<CRADuzuduView*>(this);
    CFormPageView* page = m_rows[slot]->factory(m_doc, *m_rows[slot]);
    page->SetMainView(self);
    page->setEnabled(false);
    m_pageArea->AddPage(page);
    connect(page, &CFormPageView::statusMessage, self, &CRADuzuduView::statusMessage);
    connect(page, &CFormPageView::documentModified, self, &CRADuzuduView::documentModified);
    connect(page, &CFormPageView::commandStateChanged, self, &CRADuzuduView::commandStateChanged);
    connect(page, &CFormPageView::pageStored, self, [self, page](bool quiet) {
        if (!quiet)
            self->ForgetTyping(page);
        emit self->pageStored(page, quiet);
    });
    page->InitialisePage();
    if (auto* index = qobject_cast<CFormIndexView*>(page))
        index->GetItemList()->addActions(m_itemListActions);
    m_pages[slot] = page;
    return page;
}

CFormPageView* CRADuzuduView::PageAt(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_pages.size()))
        return nullptr;
    const auto at = static_cast<std::size_t>(slot);
    return m_pages[at] ? m_pages[at] : BuildPage(at);
}

int CRADuzuduView::SlotOf(const CFormPageView* page) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return page && it != m_pages.end() ? static_cast<int>(it - m_pages.begin()) : -1;
}

const std::vector<CFormPageView*>& CRADuzuduView::GetPages() const
{
    for (int slot = 0; slot < static_cast<int>(m_pages.size()); ++slot)
        PageAt(slot);
    m_allPages = m_pages;
    return m_allPages;
}

void CRADuzuduView::ForgetTyping(CFormPageView* page)
{
    // What a field holds is now in the record: its own undo starts from
    // here, and earlier typing is taken back through the document's steps.
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (!edit->isUndoAvailable() && !edit->isRedoAvailable())
            continue;
        const int cursor = edit->cursorPosition();
        const QSignalBlocker block(edit);
        edit->setText(edit->text());
        edit->setCursorPosition(cursor);
    }
    for (QPlainTextEdit* edit : page->findChildren<QPlainTextEdit*>())
        edit->document()->clearUndoRedoStacks();
}

bool CRADuzuduView::ValidateCurrentPage(bool quiet) { return m_current ? m_current->ValidatePage(quiet) : true; }

void CRADuzuduView::ReloadCurrentPage()
{
    if (!m_current)
        return;
    m_current->ClearUserEdited();
    m_current->LoadPage();
    m_current->ValidatePage(true);
    emit commandStateChanged();
}

bool CRADuzuduView::CanDeleteItem() const { return m_current && m_current->CanDeleteItem(); }

void CRADuzuduView::OnDeleteItem()
{
    if (!CanDeleteItem())
        return;
    QString label;
    if (const auto* index = qobject_cast<const CFormIndexView*>(m_current))
        label = QString::fromStdString(index->GetArray().GetLabel(index->GetCurrentItem()));
    emit aboutToDeleteItem();
    m_current->DeleteItem();
    m_current->ValidatePage(true);
    RecordChange(label.isEmpty() ? tr("Delete Item") : tr("Delete Item") + QLatin1Char(' ') + label);
    emit commandStateChanged();
    emit itemDeleted(label);
}

void CRADuzuduView::AddItemListAction(QAction* action)
{
    m_itemListActions << action;
    for (CFormPageView* page : m_pages)
        if (auto* index = qobject_cast<CFormIndexView*>(page))
            index->GetItemList()->addAction(action);
}

void CRADuzuduView::RecordChange(const QString& text) { emit changeRecorded(m_current, text); }

void CRADuzuduView::OnPanelChanged()
{
    // The page list runs in reverse table order, and so does this walk.
    // Pages not built yet take the panel as it is when they are built.
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        if (*it)
            (*it)->PanelChanged();
    emit panelConfigChanged();
    emit commandStateChanged();
}

bool CRADuzuduView::CheckBeforeSave() { return ValidateCurrentPage(false); }

bool CRADuzuduView::OpenPageItem(CFormPageView* page, int index)
{
    if (!page || !SetCurrentPage(page))
        return false;
    if (auto* items = qobject_cast<CFormIndexView*>(page); items && index >= 0) {
        CArrayListBox* list = items->GetItemList();
        const int at = list->LineOf(index);
        if (at >= 0)
            list->setCurrentRow(at);
    }
    return true;
}

bool CRADuzuduView::SetCurrentPage(CFormPageView* page)
{
    if (!page)
        return false;
    if (page == m_current)
        return true;
    if (m_current && !m_current->ValidatePage(false))
        return false;
    if (m_current)
        m_current->setEnabled(false);
    {
        const CLayoutBatch batch(page); // showing and loading lay the page out once
        page->setEnabled(true);
        m_pageArea->SetCurrentPage(page);
        m_current = page;
        m_treeView->SelectPage(page);
        page->ClearUserEdited();
        page->LoadPage();
        page->ValidatePage(true); // values already out of range are marked at once
    }
    emit commandStateChanged();
    return true;
}

bool CRADuzuduView::GoToNextPage(bool forward)
{
    const int slot = SlotOf(m_current);
    if (slot < 0)
        return false;
    CFormPageView* next = PageAt(slot + (forward ? 1 : -1));
    if (!next || !SetCurrentPage(next))
        return false;
    m_treeView->GetTree()->setFocus(Qt::OtherFocusReason);
    return true;
}

CFormPageView* CRADuzuduView::FindPage(const QString& caption) const
{
    for (std::size_t slot = 0; slot < m_rows.size(); ++slot)
        if (m_rows[slot]->Caption() == caption)
            return PageAt(static_cast<int>(slot));
    return nullptr;
}

bool CRADuzuduView::IsInTree(const QWidget* w) const
{
    const QWidget* tree = m_treeView->GetTree();
    return w && (w == tree || tree->isAncestorOf(w));
}

bool CRADuzuduView::IsOnPage(const QWidget* w) const { return w && m_current && m_current->isAncestorOf(w); }

void CRADuzuduView::FocusTree() { m_treeView->GetTree()->setFocus(Qt::OtherFocusReason); }

void CRADuzuduView::FocusPage()
{
    QWidget* target = nullptr;
    const std::vector<QWidget*> controls = m_current ? TabControls(m_current) : std::vector<QWidget*>();
    if (m_lastPageFocus && IsOnPage(m_lastPageFocus) && m_lastPageFocus->isVisible() && m_lastPageFocus->isEnabled())
        target = m_lastPageFocus;
    else if (!controls.empty())
        target = controls.front();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        FocusTree();
}

int CRADuzuduView::GetTreeWidth() const { return m_splitter->sizes().value(0); }

void CRADuzuduView::SetTreeWidth(int width)
{
    const int total = std::max(m_splitter->width(), width + m_pageArea->minimumSizeHint().width() + 1);
    m_splitter->setSizes({width, std::max(1, total - width - m_splitter->handleWidth())});
}

int CRADuzuduView::DefaultTreeWidth() const { return std::max<int>(kTreeWidth, m_treeView->CaptionsWidth()); }

bool CRADuzuduView::OwnsWidget(const QWidget* w) const { return w && w->window() == window() && isAncestorOf(w); }

void CRADuzuduView::MoveFocus(QWidget* from, bool forward)
{
    QWidget* tree = m_treeView->GetTree();
    const std::vector<QWidget*> controls = m_current ? TabControls(m_current) : std::vector<QWidget*>();
    QWidget* target = tree;
    const bool inTree = from == tree || tree->isAncestorOf(from);
    if (!controls.empty()) {
        // A control inside another control (the edit of a drop-down) counts as that control.
        auto it = controls.end();
        for (QWidget* w = from; w && it == controls.end(); w = w->parentWidget())
            it = std::find(controls.begin(), controls.end(), w);
        if (!inTree && it == controls.end() && m_current->isAncestorOf(from)) {
            // A control that is no Tab stop itself (a radio button that is
            // not the checked one): go on from its place in the chain.
            target = tree;
            for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
                 w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
                if (w == m_current)
                    break;
                if (std::find(controls.begin(), controls.end(), w) != controls.end()) {
                    target = w;
                    break;
                }
            }
        } else if (inTree || it == controls.end()) {
            target = forward ? controls.front() : controls.back();
        } else if (forward) {
            target = it + 1 != controls.end() ? *(it + 1) : tree;
        } else {
            target = it != controls.begin() ? *(it - 1) : tree;
        }
    }
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool CRADuzuduView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWidgetType() || !OwnsWidget(w))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* tree = m_treeView->GetTree();
    const bool inTree = w == tree || tree->isAncestorOf(w);
    // Keys not taken by a control travel up through its parents, so only the
    // current page and what lies inside it count as "on a page".
    const bool onPage = m_current && (w == m_current || m_current->isAncestorOf(w));

    if (type == QEvent::ShortcutOverride) {
        // Accepting the override hands the key to the focused control instead of a menu shortcut.
        bool isUndoKey = false;
        const bool fieldTakes = FieldTakesUndoKey(w, key, &isUndoKey);
        if (onPage && isUndoKey && !fieldTakes) {
            // Kept from the field, which would claim the key even with
            // nothing to undo: the menu's Undo or Redo gets it.
            event->ignore();
            return true;
        }
        if (onPage && (isUndoKey || IsEditingKey(key))) {
            event->accept();
            return true;
        }
        return false;
    }

    switch (key->key()) {
    case Qt::Key_Tab:
        if (!HasNoModifier(key))
            return false;
        MoveFocus(w, true);
        return true;
    case Qt::Key_Backtab:
        MoveFocus(w, false);
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (!HasNoModifier(key))
            return false;
        GoToNextPage(key->key() == Qt::Key_PageDown);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!inTree || !HasNoModifier(key))
            return false;
        GoToNextPage(key->key() == Qt::Key_Down);
        return true;
    default:
        return false;
    }
}
