// The check message box carries the program's title, as every other box of
// the editor does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "formvalidate.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "qvstrings.h"
#include "uitestutil.h"

namespace {

// A widget that validates itself: CFormValidate is handed this same widget, and the one line edit
// is registered under kEdit so AddError can name it as the field at fault.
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

// A 5 ms timer polls for the modal message box raised by the failed checks, keeps its title and
// accepts it so that EndChecks(false) can return. Checking AppTitle() against the same literal
// ties the box's title to the program title.
TEST(ReviewShellChecks, MessageBoxTitleIsTheProgramTitle)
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
