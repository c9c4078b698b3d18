#include "qvstyle.h"

#include <QApplication>
#include <QLineF>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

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
    if (bar && widget && qobject_cast<const QMainWindow*>(widget->parentWidget()) && BaseIsFusion() &&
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

bool CQVStyle::BaseIsFusion() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

namespace {

// The outline that the painter's stroker makes of a line from `a` through
// `b` to `c` with a pen `width` wide with square caps and a bevel join: the
// two sides of the line, each turning at the corner either straight across
// (a bevel, on the outer side) or back through the corner point itself (on
// the inner side, and wherever the turn is sharp), filled with the winding
// rule.
QPainterPath StrokeOutline(QPointF a, QPointF b, QPointF c, qreal width)
{
    auto unit = [](QPointF v) {
        const qreal length = std::sqrt(QPointF::dotProduct(v, v));
        return length > 0 ? v / length : QPointF();
    };
    auto cross = [](QPointF u, QPointF v) { return u.x() * v.y() - u.y() * v.x(); };
    const qreal h = width / 2;
    const QPointF d1 = unit(b - a), d2 = unit(c - b);
    // The stroker's side first: to the right of the line on the screen.
    const QPointF n1(d1.y() * h, -d1.x() * h), n2(d2.y() * h, -d2.x() * h);
    const QPointF start = a - d1 * h, end = c + d2 * h;
    // The corner on one side, coming from `from` along the previous edge and
    // leaving along the next one towards `to`.
    auto corner = [&](QPointF from, QPointF prevEnd, QPointF nextStart, QPointF to, QPolygonF& outline) {
        outline << prevEnd;
        const QLineF prev(from, prevEnd), next(nextStart, to);
        const bool crossing = prev.intersects(next, nullptr) == QLineF::BoundedIntersection;
        // The short cut across the corner turns more than a right angle
        // from the previous edge.
        const QPointF shortCut = nextStart - prevEnd, along = prevEnd - from;
        const bool sharp = !(cross(shortCut, along) <= 0 && QPointF::dotProduct(shortCut, along) >= 0);
        if (crossing || sharp)
            outline << b;
        outline << nextStart;
    };
    // The points in the stroker's order: along one side, around the square
    // end, back along the other side and around the square start.
    QPolygonF outline;
    outline << a + n1;
    corner(a + n1, b + n1, b + n2, c + n2, outline);
    outline << c + n2 << end + n2 << end - n2 << c - n2;
    corner(c - n2, b - n2, b - n1, a - n1, outline);
    outline << a - n1 << start - n1 << start + n1 << a + n1;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

} // namespace

void CQVStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const auto* box = element == PE_IndicatorCheckBox ? qstyleoption_cast<const QStyleOptionButton*>(option) : nullptr;
    if (!box || !(box->state & State_On) || (box->state & State_NoChange) || !BaseIsFusion()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The box as the base style draws it, then its check mark.
    QStyleOptionButton empty(*box);
    empty.state = (empty.state & ~State_On) | State_Off;
    QProxyStyle::drawPrimitive(element, &empty, painter, widget);

    // The base style's mark: a line through three points of the box, 13 to
    // 20 per cent of its height wide (1.5 pixels at 96 dpi where that fits),
    // moved a little left and down, in the text colour darkened.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    const QRect rect = option->rect.adjusted(0, 0, -1, -1);
    const qreal scale = option->fontMetrics.fontDpi() / 96.0;
    const qreal padding = 1 + rect.width() * 0.13;
    const qreal height = rect.height();
    const qreal width = std::min(std::max(1.5 * scale, 0.13 * height), 0.20 * height);
    painter->translate(-0.8 * scale, 0.5 * scale);
    const QPointF origin = rect.topLeft();
    const QPainterPath mark = StrokeOutline(origin + QPointF(padding + height * 0.11, height * 0.47),
                                            origin + QPointF(height * 0.5, height - padding),
                                            origin + QPointF(height - padding, padding), width);
    painter->fillPath(mark, option->palette.text().color().darker(120));
    painter->restore();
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
