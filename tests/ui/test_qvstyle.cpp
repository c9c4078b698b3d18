// The program's style leaves the drawing of controls to its base style:
// the toolbar and the check marks look exactly as the base style draws them.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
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

namespace {

// A check box indicator of `size` pixels in `state`, drawn with `style`.
QImage DrawIndicator(QStyle* style, const QPalette& palette, int size, QStyle::State state)
{
    QImage image(size + 6, size + 6, QImage::Format_ARGB32_Premultiplied);
    image.fill(palette.window().color());
    QStyleOptionButton option;
    option.rect = QRect(3, 3, size, size);
    option.palette = palette;
    option.state = state;
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    return image;
}

} // namespace

// Pixel for pixel at every indicator size a screen may ask for, in light
// and dark palettes, enabled, pressed, disabled and with the focus.
TEST(QVStyle, ACheckMarkLooksAsTheBaseStyleDrawsIt)
{
    auto* own = qobject_cast<CQVStyle*>(QApplication::style());
    ASSERT_NE(own, nullptr);
    std::unique_ptr<QStyle> base(QStyleFactory::create(own->baseStyle()->name()));
    ASSERT_NE(base, nullptr);
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    const QStyle::State on = QStyle::State_Enabled | QStyle::State_On;
    for (const QPalette& palette : {QApplication::palette(), dark})
        for (QStyle::State state :
             {on, on | QStyle::State_Sunken, QStyle::State(QStyle::State_On), on | QStyle::State_HasFocus})
            for (int size = 10; size <= 32; ++size) {
                SCOPED_TRACE(size);
                EXPECT_EQ(DrawIndicator(own, palette, size, state), DrawIndicator(base.get(), palette, size, state));
            }
}
