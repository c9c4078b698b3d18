#pragma once
// The base of the item pages: an item list, the item's name and the current
// item, with the rules for changing and deleting items.

#include <QString>
#include <climits>

#include "formpageview.h"

class QHBoxLayout;
class QLineEdit;
class QMenu;
class CArrayListBox;

#include "qvdataarray.h"

// Maximum heights (pixels) of the item lists of the pages whose lists are
// short; the other index pages let the list grow with the page.
namespace qvlist {
constexpr int kMaxHeightOpenClose = 56;
constexpr int kMaxHeightOutputs = 82;
constexpr int kMaxHeightHolSchedules = 70;
constexpr int kMaxHeightUsers = 134;
constexpr int kMaxHeightDiminps = 212;
constexpr int kMaxHeightDimmers = 420;
constexpr int kMaxHeightPresets = 420;
} // namespace qvlist

class CFormIndexView : public CFormPageView {
    Q_OBJECT
public:
    CFormIndexView(qv::CRADuzuduDoc& doc, const QString& caption, qv::CQVDataArray& array,
                   int maxListHeight = INT_MAX, QWidget* parent = nullptr);

    bool StorePage() override;
    void LoadPage() override;
    void DeleteItem() override;
    bool CanDeleteItem() const override;
    void MarkModified() override;
    void LoadItem() override;

    int GetCurrentItem() const { return m_current; }
    qv::CQVDataArray& GetArray() const { return m_array; }
    CArrayListBox* GetItemList() const { return m_list; }
    // The pop-up menu of the item list ("Delete Item"), built for the
    // current state; the caller owns it.
    QMenu* CreateItemMenu();

protected:
    void OnInitialUpdate() override;
    // Adds a field table over the current item of the page's array (no
    // record while no item is current).
    template <class Item, int N>
    CFieldTable* AddItemFields(qv::CQVItemArray<Item, N>& array, std::vector<CField<Item>> rows)
    {
        return AddFields<Item>(std::move(rows), [this, &array]() -> Item* {
            return m_current >= 0 && m_current < N ? &array[m_current] : nullptr;
        });
    }
    // Controls that edit the current item go here, below the name.
    QVBoxLayout* ItemLayout() const { return m_itemBody; }
    // Refills the list (keeping the item when it is still listed) and makes
    // the selected line's item current; for pages whose items depend on the panel.
    void RefillItemList();

private:
    void OnListSelectionChanged();
    void OnNameEdited();
    void OnListContextMenu(const QPoint& pos);
    void RunDeleteItem();

    qv::CQVDataArray& m_array;
    CArrayListBox* m_list;
    QLineEdit* m_nameEdit;
    QVBoxLayout* m_itemBody;
    QString m_name;
    int m_current = -1;
};
