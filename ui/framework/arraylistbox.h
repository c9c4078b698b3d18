#pragma once
// The item list of an index page: one line per present item of an item
// array, with the used mark, label and name.

#include <QListWidget>

#include "focusannounce.h"

namespace qv {
class CQVDataArray;
}

class CArrayListBox : public CFocusAnnounced<QListWidget> {
    Q_OBJECT
public:
    static constexpr int kLineHeight = 13; // pixels, at least

    explicit CArrayListBox(QWidget* parent = nullptr);

    void Bind(qv::CQVDataArray* array) { m_array = array; }
    qv::CQVDataArray* GetArray() const { return m_array; }
    // One line per present item, then the first line selected.
    void Fill();
    // Fills again and keeps the selected item when it is still listed.
    void Refill();
    // Selects the line of this item; no line when it is not listed.
    void SelectItem(int index);
    // The item index of the selected line, -1 when none.
    int GetCurrentItem() const;
    // The line of an item, -1 when not listed.
    int LineOf(int index) const;
    // Rebuilds the text of this item's line.
    void RefreshItem(int index);
    void MarkUsed(int index);
    void ClearItem(int index);
    // The height of one line in the list's font.
    int LineHeight() const;

private:
    QString LineText(int index) const;

    qv::CQVDataArray* m_array = nullptr;
};
