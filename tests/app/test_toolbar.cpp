// The toolbar: every button stays, with an icon, and greys when it cannot act.

#include <gtest/gtest.h>

#include <QToolBar>
#include <QToolButton>

#include "apptest.h"

namespace {

class Toolbar : public apptest::ShellTest {
protected:
    QToolBar* Bar() const { return m_frame->findChild<QToolBar*>(QStringLiteral("toolBar")); }
    // The toolbar's entries from left to right: a button's command id, or "|".
    QStringList Entries() const
    {
        QStringList entries;
        for (QAction* a : Bar()->actions()) {
            if (!Bar()->widgetForAction(a) || !Bar()->widgetForAction(a)->isVisible())
                continue;
            if (a->isSeparator()) {
                entries << QStringLiteral("|");
            } else if (auto* button = qobject_cast<QToolButton*>(Bar()->widgetForAction(a))) {
                entries << button->defaultAction()->objectName();
            }
        }
        return entries;
    }
    QToolButton* Button(const QString& id) const
    {
        for (QToolButton* b : Bar()->findChildren<QToolButton*>())
            if (b->defaultAction() && b->defaultAction()->objectName() == id)
                return b;
        return nullptr;
    }
};

const QStringList kEntries = {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, "|", cmd::kEditCut, cmd::kEditCopy,
                              cmd::kEditPaste, QString::number(qvid::ID_DELETE_ITEM), "|", cmd::kFilePrint, "|",
                              cmd::kAppAbout};

} // namespace

TEST_F(Toolbar, KeepsEveryButtonAndGreysWhatCannotAct)
{
    struct Step {
        const char* name;
        bool documentOpen;
    };
    for (const Step& step : {Step{"document open", true}, Step{"no document", false}, Step{"open again", true}}) {
        SCOPED_TRACE(step.name);
        if (step.documentOpen)
            m_frame->NewDocument();
        else
            Trigger(cmd::kFileClose);
        QApplication::processEvents();
        ASSERT_EQ(m_frame->ActiveChild() != nullptr, step.documentOpen);
        EXPECT_EQ(Entries(), kEntries);
        EXPECT_EQ(Button(cmd::kFileSave)->isEnabled(), step.documentOpen);
        EXPECT_EQ(Button(cmd::kFilePrint)->isEnabled(), step.documentOpen);
        EXPECT_TRUE(Button(cmd::kFileNew)->isEnabled());
        EXPECT_TRUE(Button(cmd::kFileOpen)->isEnabled());
        EXPECT_TRUE(Button(cmd::kAppAbout)->isEnabled());
        // The File menu still leaves out what needs a document.
        EXPECT_EQ(Action(cmd::kFileSave)->isVisible(), step.documentOpen);
    }
}

TEST_F(Toolbar, EveryButtonShowsAnIcon)
{
    m_frame->NewDocument();
    QApplication::processEvents();
    int buttons = 0;
    for (QToolButton* b : Bar()->findChildren<QToolButton*>()) {
        if (!b->defaultAction())
            continue; // the toolbar's own extension button
        ++buttons;
        SCOPED_TRACE(b->defaultAction()->objectName().toStdString());
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(b->icon().isNull());
        // The icon draws something, greyed or not.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage image = b->icon().pixmap(QSize(16, 16), mode).toImage();
            ASSERT_FALSE(image.isNull());
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            EXPECT_TRUE(drawn);
        }
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    EXPECT_EQ(buttons, 9);
}
