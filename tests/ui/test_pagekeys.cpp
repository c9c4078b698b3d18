// The check message box carries the program's title, as every other box of
// the editor does; Tab treats a group of radio buttons as one stop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "formtreeview.h"
#include "scrolldialog.h"
#include "formvalidate.h"
#include "pagepanelnames.h"
#include "pagepaneltype.h"
#include "raduzududoc.h"
#include "pagetable.h"
#include "raduzuduview.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "qvstrings.h"
#include "uitestutil.h"

namespace {

class OneEditForm : public QWidget, public CFormValidate {
public:
    static constexpr int kEdit = 1000;
    OneEditForm() : CFormValidate(this)
    {
        auto* layout = new QVBoxLayout(this);
        auto* e = new QLineEdit(this);
        SetControlId(e, kEdit);
        layout->addWidget(e);
    }
};

} // namespace

TEST(CheckMessages, MessageBoxTitleIsTheProgramTitle)
{
    OneEditForm form;
    form.show();
    QString title;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&title] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->accept();
        }
    });
    closer.start();
    form.BeginChecks();
    form.AddError(OneEditForm::kEdit, qvid::IDS_HOUR_24);
    form.EndChecks(false);
    EXPECT_EQ(title, QStringLiteral("RIZOdevov"));
    EXPECT_EQ(AppTitle(), QStringLiteral("RIZOdevov"));
}

// Tab goes to the checked button of a radio group and then on to the next
// group; the arrow keys move within the group.
TEST(PageTabOrder, TabStopsOnceInEachRadioGroup)
{
    qv::CRADuzuduDoc doc; // 8 master relays, no secondary panel
    CRADuzuduView view(doc, NavigationTable());
    view.resize(800, 500);
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QWidget* tree = view.GetTreeView()->GetTree();
    CFormPageView* page = view.GetCurrentPage();
    ASSERT_EQ(page->GetCaption(), QStringLiteral("Panel Type"));
    const int order[] = {CPagePanelType::IDC_MASTER_4 + 1, CPagePanelType::IDC_SECONDARY_NONE,
                         CPagePanelType::IDC_BOARD_1,  CPagePanelType::IDC_BOARD_1 + 1,
                         CPagePanelType::IDC_BOARD_1 + 2, CPagePanelType::IDC_BOARD_1 + 3};
    tree->setFocus();
    for (int id : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ControlId(QApplication::focusWidget()), id);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tree);
    QTest::keyClick(tree, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ControlId(QApplication::focusWidget()), CPagePanelType::IDC_BOARD_1 + 3);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ControlId(QApplication::focusWidget()), CPagePanelType::IDC_SECONDARY_NONE);
}

// From a radio button that is not the checked one, Tab still goes on to the
// next group.
TEST(PageTabOrder, TabFromAnUncheckedRadioGoesToTheNextGroup)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    view.resize(800, 500);
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QWidget* radio = FindControl(view.GetCurrentPage(), CPagePanelType::IDC_MASTER_4 + 3);
    ASSERT_NE(radio, nullptr);
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Tab);
    EXPECT_EQ(ControlId(QApplication::focusWidget()), CPagePanelType::IDC_SECONDARY_NONE);
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), view.GetTreeView()->GetTree());
}

// A panel name of the full 19 characters is seen whole in its field.
TEST(PanelNamesLayout, AFullLengthNameIsSeenWhole)
{
    qv::CRADuzuduDoc doc;
    doc.SetPanelConfig(1, 1, 1); // the secondary name shows too
    CRADuzuduView view(doc, NavigationTable());
    view.resize(800, 500);
    view.show();
    ASSERT_TRUE(view.SetCurrentPage(view.FindPage(QStringLiteral("Panel Names"))));
    for (int id : {CPagePanelNames::IDC_MASTER_NAME, CPagePanelNames::IDC_SECONDARY_NAME}) {
        auto* edit = FindControlAs<QLineEdit>(view.GetCurrentPage(), id);
        ASSERT_NE(edit, nullptr);
        const auto cursor = [edit] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
        edit->clear();
        const int start = cursor().left();
        edit->setText(QString(19, QLatin1Char('W')));
        edit->setCursorPosition(19);
        EXPECT_LE(cursor().right(), edit->contentsRect().right()) << id;
        edit->setCursorPosition(0);
        EXPECT_EQ(cursor().left(), start) << id; // the text was not scrolled
    }
}

// A scrolling dialog whose content is taller than the screen opens no
// larger than the screen and scrolls, so its buttons stay reachable.
TEST(ScrollDialogSize, ContentTallerThanTheScreenScrolls)
{
    CScrollDialog dlg;
    auto* layout = new QVBoxLayout(dlg.GetContent());
    QWidget* tall = new QWidget(dlg.GetContent());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    tall->setMinimumSize(300, screen.height() * 2);
    layout->addWidget(tall);
    dlg.show();
    EXPECT_LE(dlg.frameGeometry().height(), screen.height());
    EXPECT_EQ(dlg.GetContent()->height(), tall->height() + layout->contentsMargins().top() +
                                              layout->contentsMargins().bottom());
    EXPECT_GT(dlg.GetScrollArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(dlg.GetGripper()->isHidden());
}
