// The program's style draws what it takes over exactly as the base style.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

#include "qvstyle.h"

namespace {

// A main window with `lines` rows of toolbars at the top, drawn with `style`.
QImage DrawToolbars(QStyle* style, const QPalette& palette, int lines)
{
    QMainWindow window;
    window.setStyle(style);
    window.setPalette(palette);
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            window.addToolBarBreak();
        QToolBar* bar = window.addToolBar(QStringLiteral("Bar %1").arg(i));
        bar->setStyle(style);
        bar->setMovable(false);
        bar->addAction(QStringLiteral("Action"));
        bar->addSeparator();
    }
    window.resize(640, 200);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.grab().toImage();
}

} // namespace

TEST(QVStyle, TheMainToolbarLooksAsTheBaseStyleDrawsIt)
{
    auto* own = qobject_cast<CQVStyle*>(QApplication::style());
    ASSERT_NE(own, nullptr);
    std::unique_ptr<QStyle> base(QStyleFactory::create(own->baseStyle()->name()));
    ASSERT_NE(base, nullptr);
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(55, 55, 55));
    for (const QPalette& palette : {QApplication::palette(), dark}) {
        for (int lines : {1, 2}) {
            SCOPED_TRACE(lines);
            const QImage expected = DrawToolbars(base.get(), palette, lines);
            const QImage drawn = DrawToolbars(own, palette, lines);
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(drawn, expected);
        }
    }
}
