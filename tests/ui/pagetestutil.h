#pragma once
// Helpers of the page tests: a new document with one page set up on screen,
// and clicks into item views.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QTest>
#include <functional>
#include <memory>

#include "arraylistbox.h"
#include "qvcontrols.h"
#include "raduzududoc.h"
#include "uiformutil.h"

// A new document, changed by `prepare`, and one page of it set up and shown.
template <class Page>
struct PageFixture {
    explicit PageFixture(const std::function<void(qv::CRADuzuduDoc&)>& prepare = {})
    {
        doc.OnNewDocument();
        if (prepare)
            prepare(doc);
        page = std::make_unique<Page>(doc);
        page->InitialisePage();
        page->resize(800, 600);
        page->show();
    }
    template <class T>
    T* Control(int id) const
    {
        return FindControlAs<T>(page.get(), id);
    }

    qv::CRADuzuduDoc doc;
    std::unique_ptr<Page> page;
};

// Clicks a check box on its box, which sits at the left of a wide control.
inline void ClickCheckBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// Clicks a cell of an item view, as a user would.
inline void ClickCell(QAbstractItemView* view, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QRect rect = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, rect.center());
}
