// Keyboard and screen-reader users: every control of every page has a name,
// and the Alt+letter mnemonics of a page are unique.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTreeWidget>

#include "accessibility.h"
#include "formpageview.h"
#include "formtreeview.h"
#include "pagetable.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "testutil.h"

namespace {

bool IsControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The edit or list of a drop-down, the header of a list: parts of the
// control that holds them, which screen readers announce with it.
bool IsPartOfAnotherControl(const QWidget* w, const QWidget* page)
{
    if (qobject_cast<const QHeaderView*>(w) || QByteArray(w->metaObject()->className()) == "QTableCornerButton")
        return true;
    for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

TEST(Accessibility, EveryControlOfEveryPageHasANameAndMnemonicsAreUnique)
{
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath("site.qv")));
    CRADuzuduView view(doc, NavigationTable());
    view.resize(900, 700);
    view.show();
    EXPECT_FALSE(view.GetTreeView()->GetTree()->accessibleName().isEmpty());
    for (CFormPageView* page : view.GetPages()) {
        ASSERT_TRUE(view.SetCurrentPage(page));
        const std::string caption = page->GetCaption().toStdString();
        for (const QWidget* w : page->findChildren<QWidget*>()) {
            if (!IsControl(w) || IsPartOfAnotherControl(w, page))
                continue;
            EXPECT_FALSE(w->accessibleName().isEmpty())
                << caption << ": control " << w->objectName().toStdString() << " (" << w->metaObject()->className()
                << ") has no accessible name";
        }
        const QString letters = MnemonicsOf(page);
        QSet<QChar> seen;
        for (const QChar c : letters) {
            EXPECT_FALSE(seen.contains(c)) << caption << ": mnemonic " << QString(c).toStdString() << " twice";
            EXPECT_FALSE(QStringLiteral("fevwh").contains(c)) << caption << ": mnemonic of a menu, " << QString(c).toStdString();
            seen.insert(c);
        }
        // Labels that name a control lead to it.
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->buddy()) {
                EXPECT_TRUE(page->isAncestorOf(label->buddy())) << caption;
            }
    }
}

} // namespace
