/*
 * Builds item pages on the page view: a list bound to an array of items, and beside it the current
 * item's name edit above the page's own controls. m_current is the item every field table reads
 * and writes, so it is set before each LoadItem, which clears the edit marks, shows the name and
 * shows the fields. A change of selection first validates the old item and goes back to it when
 * that fails. The name is written to the array as it is typed and again on each store.
 */
#include "formindexview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "arraylistbox.h"
#include "layoutbatch.h"
#include "qvdataarray.h"
#include "qvids.h"
#include "qvrecord.h"
#include "qvtext.h"
#include "raduzuduview.h"

CFormIndexView::CFormIndexView(qv::CRADuzuduDoc& doc, const QString& caption, qv::CQVDataArray& array,
                               int maxListHeight, QWidget* parent)
    : CFormPageView(doc, caption, parent), m_array(array), m_maxListHeight(maxListHeight)
{
    auto* row = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    // The list is bound to the page's array. Its current item becomes m_current only in
    // OnListSelectionChanged, OnInitialUpdate and RefillItemList.
    m_list = WithId(new CArrayListBox(this), qvid::IDC_ITEM_LIST);
    m_list->setAccessibleName(tr("%1 items").arg(caption));
    m_list->Bind(&m_array);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    AddAnchor(m_list, false, true);
    // The list takes the height there is, up to its maximum; below that
    // maximum the rest stays empty.
    listColumn->addWidget(m_list, 1);
    if (maxListHeight != INT_MAX)
        listColumn->addStretch(0);
    row->addLayout(listColumn);

    m_itemBody = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Name"), this));
    m_nameEdit = WithId(new QLineEdit(this), qvid::IDC_ITEM_NAME);
    m_nameEdit->setMaxLength(qv::kNameMax);
    nameRow->addWidget(m_nameEdit, 1);
    m_itemBody->addLayout(nameRow);
    row->addLayout(m_itemBody, 1);
    BodyLayout()->addLayout(row, 1);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CFormIndexView::OnListSelectionChanged);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CFormIndexView::OnListContextMenu);
    connect(m_nameEdit, &QLineEdit::textEdited, this, &CFormIndexView::OnNameEdited);
}

int CFormIndexView::ScaledListHeight(int formPixels, int lineHeight, int frameWidth)
{
    // The form gives lines of 13 pixels inside a 2-pixel frame. The lines are scaled to
    // lineHeight, rounding up, and the real frame is added. Example: 56 form pixels leave 52,
    // which is four lines; at lineHeight 17 that gives (884 + 12) / 13 = 68, plus 2 for a 1-pixel
    // frame, so 70.
    const int formLines = formPixels - 2 * kFormListFrame;
    return (formLines * lineHeight + kFormLineHeight - 1) / kFormLineHeight + 2 * frameWidth;
}

void CFormIndexView::ApplyListSize()
{
    // The form's heights are for its own 13-pixel lines; the list shows as
    // many lines of the font in use, so that a short list needs no scroll bar.
    const int line = m_list->LineHeight();
    const int frame = m_list->frameWidth();
    const int most = m_maxListHeight == INT_MAX ? INT_MAX : ScaledListHeight(m_maxListHeight, line, frame);
    if (most != INT_MAX)
        m_list->setMaximumHeight(most);
    // A list with a maximum never gets a minimum above that maximum; a list without one keeps at
    // least eight lines.
    m_list->setMinimumHeight(std::min(most, kMinListLines * line + 2 * frame));
    // Nor is it squeezed narrower than an item's label and the start of its name.
    const QFontMetrics metrics = m_list->fontMetrics();
    m_list->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("\u2022S00 ")) +
                            kMinListNameChars * metrics.averageCharWidth() +
                            m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list) + 2 * frame);
}

void CFormIndexView::OnInitialUpdate()
{
    // The base sets the title and marks the page as set up. The list is sized only once it is
    // filled, from the line height it reports.
    CFormPageView::OnInitialUpdate();
    m_list->Fill();
    ApplyListSize();
    m_current = m_list->GetCurrentItem();
    LoadItem();
}

bool CFormIndexView::StorePage()
{
    // The name edit's text is written first, so the array holds it even when a field table then
    // fails.
    if (m_current >= 0)
        m_array.SetName(m_current, ToRecordText(m_nameEdit->text()));
    return CFormPageView::StorePage();
}

void CFormIndexView::LoadPage()
{
    // The list is refilled as well; LoadItem, run inside the refill, clears the edit marks and
    // shows the fields.
    RefillItemList();
}

void CFormIndexView::RefillItemList()
{
    const CLayoutBatch batch(this);
    m_list->Refill();
    m_current = m_list->GetCurrentItem();
    LoadItem();
    // The current item may have changed, and with it whether Delete Item is enabled.
    emit commandStateChanged();
}

void CFormIndexView::DeleteItem()
{
    if (m_current < 0)
        return;
    m_list->ClearItem(m_current);
    CFormPageView::MarkModified(); // the document only: the cleared item stays unused
    const CLayoutBatch batch(this);
    LoadItem();
}

bool CFormIndexView::CanDeleteItem() const { return m_current >= 0 && m_array.IsValid(m_current); }

void CFormIndexView::MarkModified()
{
    // Any edit of a field marks the current item used before the document is marked modified.
    if (m_current >= 0)
        m_list->MarkUsed(m_current);
    CFormPageView::MarkModified();
}

void CFormIndexView::LoadItem()
{
    ClearUserEdited(); // another item, or the same one afresh
    m_name = m_current >= 0 ? FromRecordText(m_array.GetName(m_current)) : QString();
    SetText(qvid::IDC_ITEM_NAME, m_name);
    ShowFields();
}

void CFormIndexView::OnListSelectionChanged()
{
    const int index = m_list->GetCurrentItem();
    // Restoring the old selection below fires this handler again with the same index, and that
    // call ends here.
    if (index == m_current)
        return;
    // The old item is checked loudly. When it fails, the list goes back to it and its controls
    // keep what the user typed.
    if (m_current >= 0 && !ValidatePage(false)) {
        m_list->SelectItem(m_current);
        return;
    }
    m_current = index;
    const CLayoutBatch batch(this);
    LoadItem();
    // The new item is checked quietly at once, so its failing values are already marked.
    ValidatePage(true);
    emit commandStateChanged();
}

void CFormIndexView::OnNameEdited()
{
    if (m_current < 0)
        return;
    m_name = m_nameEdit->text();
    // Written on each keystroke, so the item's line is refreshed at once; StorePage writes it
    // again.
    m_array.SetName(m_current, ToRecordText(m_name));
    MarkModified(); // marks the item used and refreshes its line
}

QMenu* CFormIndexView::CreateItemMenu()
{
    auto* menu = new QMenu(this);
    QAction* del = menu->addAction(tr("Delete Item"));
    del->setData(qvid::ID_DELETE_ITEM);
    del->setEnabled(CanDeleteItem());
    connect(del, &QAction::triggered, this, &CFormIndexView::RunDeleteItem);
    return menu;
}

void CFormIndexView::OnListContextMenu(const QPoint& pos)
{
    QListWidgetItem* line = m_list->itemAt(pos);
    if (!line)
        return;
    // Selecting the line follows the item rules; a refused change keeps the old item.
    m_list->setCurrentItem(line);
    // The line's item number is held in Qt::UserRole. When the list refused the change, the
    // current item differs and no menu opens.
    if (m_list->GetCurrentItem() != line->data(Qt::UserRole).toInt())
        return;
    QMenu* menu = CreateItemMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_list->viewport()->mapToGlobal(pos));
}

void CFormIndexView::RunDeleteItem()
{
    // The main view's delete command is used when there is one. Otherwise the page deletes the
    // item, checks it quietly and updates its commands itself.
    if (CRADuzuduView* view = GetMainView()) {
        view->OnDeleteItem();
        return;
    }
    if (CanDeleteItem()) {
        DeleteItem();
        ValidatePage(true);
        emit commandStateChanged();
    }
}
