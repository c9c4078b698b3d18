#pragma once
// Item views that tell a screen reader about their current line only while
// they have the keyboard focus.

#include <QAbstractItemView>

// The list and table views announce every change of their current line as
// a focus event, even while another control has the focus: refilling a
// list for a new page or a new choice elsewhere would make a screen reader
// jump to a line the user is not on. Without the focus, the change is made
// as the item view base makes it, unannounced.
template <class View>
class CFocusAnnounced : public View {
public:
    using View::View;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (this->hasFocus())
            View::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
};
