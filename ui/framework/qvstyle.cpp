/*
 * Wraps the desktop's current style in a proxy that changes two answers and leaves every other one
 * to the base; Install puts it in place for the whole application.
 */
#include "qvstyle.h"

#include <QApplication>
#include <QPointer>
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

QIcon CQVStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // The option does not outlive this call: the icon is asked for without it.
    (void)option;
    // Guarded pointers, because the icon is made later, at first draw, when the base style or the
    // widget may be gone; then the application style is asked instead.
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
