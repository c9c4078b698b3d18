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
#include <QAccessible>
#include <QRegularExpression>
#include <QGroupBox>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

#include "accessibility.h"
#include "formpageview.h"
#include "formtreeview.h"
#include "pagetable.h"
#include "qvcontrols.h"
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

bool HasMnemonic(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("(^|[^&])&[^&]"))); }

// Captions that repeat in frames of their own (Switch A to F) cannot all
// have a letter; the frame's letter leads into them.
bool InFrameWithMnemonic(const QWidget* w, const QWidget* page)
{
    for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(p); box && HasMnemonic(box->title()))
            return true;
    return false;
}

// The Inputs page has more captions than the letters of their words can
// serve once the menus' letters are kept free: these stay without one (Tab
// reaches them). Any other caption without a letter is a fault.
bool OutOfLetters(const CFormPageView* page, const QString& text)
{
    static const QStringList inputs = {"Offset:", "Start", "End", "Mask end", "Days of week", "All Year"};
    return page->GetCaption() == QStringLiteral("Inputs") && inputs.contains(text);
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
        // Labels that name a control lead to it, and every one of them and
        // every button has its Alt+letter.
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->buddy()) {
                EXPECT_TRUE(page->isAncestorOf(label->buddy())) << caption;
                EXPECT_TRUE(HasMnemonic(label->text()) || InFrameWithMnemonic(label, page) ||
                            OutOfLetters(page, label->text()))
                    << caption << ": label " << label->text().toStdString() << " [" << letters.toStdString() << "]";
            }
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (!button->text().isEmpty() && !qobject_cast<const QToolButton*>(button)) {
                EXPECT_TRUE(HasMnemonic(button->text()) || InFrameWithMnemonic(button, page) ||
                            OutOfLetters(page, button->text()))
                    << caption << ": button " << button->text().toStdString();
            }
    }
}

// Two times on one page are told apart by their names, as a screen reader
// reads them.
TEST(Accessibility, TimeFieldsSayWhichTimeTheyHold)
{
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath("site.qv")));
    CRADuzuduView view(doc, NavigationTable());
    view.show();
    ASSERT_TRUE(view.SetCurrentPage(view.FindPage(QStringLiteral("Holiday Schedules"))));
    const struct {
        int id;
        const char* name;
    } cases[] = {{600, "ON time"}, {603, "ON time AM or PM"}, {606, "ON time offset in minutes"},
                 {610, "OFF time"}, {613, "OFF time AM or PM"}, {616, "OFF time offset in minutes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = FindControl(view.GetCurrentPage(), c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QString::fromLatin1(c.name));
    }
}

} // namespace
