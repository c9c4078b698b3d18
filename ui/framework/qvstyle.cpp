#include "qvstyle.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include "lazyicon.h"

CQVStyle::CQVStyle() : QProxyStyle(QApplication::style() ? QApplication::style()->name() : QString()) {}

int CQVStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void CQVStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const auto* bar = element == CE_ToolBar ? qstyleoption_cast<const QStyleOptionToolBar*>(option) : nullptr;
    // The one toolbar along the top of the main window, in the default style.
    if (bar && widget && qobject_cast<const QMainWindow*>(widget->parentWidget()) &&
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
        bar->toolBarArea == Qt::TopToolBarArea && (bar->state & State_Horizontal) &&
        (bar->positionOfLine == QStyleOptionToolBar::End || bar->positionOfLine == QStyleOptionToolBar::OnlyOne)) {
        const QRect r = option->rect;
        const QColor window = option->palette.window().color();
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, window.lighter(104));
        gradient.setColorAt(1, window);
        painter->fillRect(r, gradient);
        // A light line along the top, and a light line under a shadow line
        // at the bottom, blending into the window below.
        const QColor light(255, 255, 255, 90);
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
        painter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), QColor(0, 0, 0, 60));
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon CQVStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // The option does not outlive this call: the icon is asked for without it.
    (void)option;
    QPointer<QStyle> base = baseStyle();
    QPointer<QWidget> owner = const_cast<QWidget*>(widget);
    return CLazyIconEngine::Make([base, standardIcon, owner] {
        QStyle* style = base ? base.data() : QApplication::style();
        return style->standardIcon(standardIcon, nullptr, owner.data());
    });
}

void CQVStyle::Install()
{
    if (!qobject_cast<CQVStyle*>(QApplication::style()))
        QApplication::setStyle(new CQVStyle);
}
