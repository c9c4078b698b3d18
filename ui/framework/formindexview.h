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

// maxListHeight: the item list's maximum height as the page's form gives
// it, in pixels of 13-pixel lines within a 2-pixel frame (56 is four lines);
// the list is made as many real lines high, in the font in use. INT_MAX
// lets the list grow with the page.
class CFormIndexView : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int kFormLineHeight = 13;
    static constexpr int kFormListFrame = 2;
    static constexpr int kMinListLines = 8;     // a list that grows is never squeezed below this
    static constexpr int kMinListNameChars = 8; // the list is at least this wide beyond an item's label

    // The real height of a list given in form pixels, for this line height and frame width.
    static int ScaledListHeight(int formPixels, int lineHeight, int frameWidth);

    CFormIndexView(qv::CRADuzuduDoc& doc, const QString& caption, qv::CQVDataArray& array,
                   int maxListHeight = INT_MAX, QWidget* parent = nullptr);

    bool StorePage() override;
    void LoadPage() override;
    void DeleteItem() override;
    bool CanDeleteItem() const override;
    void MarkModified() override;
    void LoadItem() override;

    int GetCurrentItem() const { return m_current; }
    // The current item of the page's array, nullptr while none is current.
    template <class Item, int N>
    Item* CurrentItem(qv::CQVItemArray<Item, N>& array) const
    {
        return m_current >= 0 && m_current < N ? &array[m_current] : nullptr;
    }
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
        return AddFields<Item>(std::move(rows), [this, &array] { return CurrentItem(array); });
    }
    // Adds field rows (see AddRows) over the current item of the page's array.
    template <class Item, int N>
    CFieldTable* AddItemRows(QGridLayout* grid, qv::CQVItemArray<Item, N>& array, std::vector<CRow<Item>> rows)
    {
        return AddRows<Item>(grid, std::move(rows), [this, &array] { return CurrentItem(array); });
    }
    // Adds field rows (see AddRows) over a time block of the current item
    // (its schedule times and date range).
    template <class Item, int N>
    CFieldTable* AddItemBlockRows(QGridLayout* grid, qv::CQVItemArray<Item, N>& array, qv::QVTimeBlock Item::*block,
                                  std::vector<CRow<qv::QVTimeBlock>> rows)
    {
        return AddRows<qv::QVTimeBlock>(grid, std::move(rows), [this, &array, block]() -> qv::QVTimeBlock* {
            Item* item = CurrentItem(array);
            return item ? &(item->*block) : nullptr;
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

    void ApplyListSize();

    qv::CQVDataArray& m_array;
    int m_maxListHeight;
    CArrayListBox* m_list;
    QLineEdit* m_nameEdit;
    QVBoxLayout* m_itemBody;
    QString m_name;
    int m_current = -1;
};
