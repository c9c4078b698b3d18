#include "toolbaricons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstring>
#include <functional>

#include "lazyicon.h"

namespace {

using Drawing = std::function<void(QPainter&)>; // draws on a 16 x 16 grid

const QColor kOutline(60, 60, 60);
const QColor kPaper(255, 255, 255);

void Page(QPainter& p, const QRectF& r)
{
    const qreal fold = 4;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void TextLines(QPainter& p, const QRectF& r, int lines)
{
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 0; i < lines; ++i)
        p.drawLine(QPointF(r.left() + 2, r.top() + 5.5 + 2 * i), QPointF(r.right() - 2, r.top() + 5.5 + 2 * i));
}

const struct {
    const char* name;
    Drawing draw;
} kDrawings[] = {
    {"document-new", [](QPainter& p) { Page(p, QRectF(3.5, 1.5, 9, 13)); }},
    {"document-open",
     [](QPainter& p) {
         p.setPen(QPen(QColor(150, 110, 20), 1));
         p.setBrush(QColor(240, 200, 80));
         p.drawRect(QRectF(1.5, 4.5, 13, 9));
         p.drawRect(QRectF(1.5, 3.5, 5, 1));
         p.setBrush(QColor(250, 220, 120));
         QPolygonF front;
         front << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
         p.drawPolygon(front);
     }},
    {"document-save",
     [](QPainter& p) {
         p.setPen(QPen(QColor(20, 50, 120), 1));
         p.setBrush(QColor(60, 100, 190));
         p.drawRect(QRectF(1.5, 1.5, 13, 13));
         p.setBrush(kPaper);
         p.drawRect(QRectF(3.5, 1.5, 9, 6));
         p.setBrush(QColor(200, 200, 200));
         p.drawRect(QRectF(4.5, 10.5, 7, 4));
     }},
    {"edit-cut",
     [](QPainter& p) {
         p.setPen(QPen(kOutline, 1.5));
         p.drawLine(QPointF(4, 1), QPointF(10.5, 11));
         p.drawLine(QPointF(12, 1), QPointF(5.5, 11));
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(QColor(190, 30, 30), 1.5));
         p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
         p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
     }},
    {"edit-copy",
     [](QPainter& p) {
         Page(p, QRectF(1.5, 1.5, 8, 10));
         Page(p, QRectF(6.5, 4.5, 8, 10));
         TextLines(p, QRectF(6.5, 4.5, 8, 10), 3);
     }},
    {"edit-paste",
     [](QPainter& p) {
         p.setPen(QPen(QColor(110, 70, 30), 1));
         p.setBrush(QColor(180, 130, 70));
         p.drawRect(QRectF(2.5, 2.5, 10, 12));
         p.setBrush(QColor(170, 170, 170));
         p.drawRect(QRectF(5.5, 1.5, 4, 2));
         Page(p, QRectF(7.5, 6.5, 7, 8));
     }},
    {"edit-delete",
     [](QPainter& p) {
         p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(4, 4), QPointF(12, 12));
         p.drawLine(QPointF(12, 4), QPointF(4, 12));
     }},
    {"document-print",
     [](QPainter& p) {
         Page(p, QRectF(4.5, 1.5, 7, 6));
         p.setPen(QPen(kOutline, 1));
         p.setBrush(QColor(150, 150, 150));
         p.drawRect(QRectF(1.5, 6.5, 13, 6));
         p.setBrush(kPaper);
         p.drawRect(QRectF(4.5, 10.5, 7, 4));
         p.setPen(QPen(QColor(60, 200, 60), 1));
         p.drawPoint(QPointF(12.5, 8.5));
     }},
    {"help-about",
     [](QPainter& p) {
         p.setPen(QPen(QColor(20, 60, 140), 1));
         p.setBrush(QColor(50, 110, 210));
         p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
         p.setPen(Qt::NoPen);
         p.setBrush(kPaper);
         p.drawEllipse(QRectF(7, 3.5, 2, 2));
         p.drawRect(QRectF(7, 6.5, 2, 6));
     }},
};

// Draws its picture at whatever size is asked for; greyed when disabled.
class CDrawnIconEngine : public QIconEngine {
public:
    explicit CDrawnIconEngine(const Drawing* draw) : m_draw(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(side / 16.0, side / 16.0);
            (*m_draw)(painter);
        }
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        }
        return pixmap;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16), QSize(32, 32)}; }
    QIconEngine* clone() const override { return new CDrawnIconEngine(m_draw); }
    QString key() const override { return QStringLiteral("CDrawnIconEngine"); }

private:
    const Drawing* m_draw;
};

} // namespace

namespace qvicons {

QIcon OwnIcon(const char* themeName)
{
    for (const auto& d : kDrawings) {
        if (std::strcmp(d.name, themeName) != 0)
            continue;
        return QIcon(new CDrawnIconEngine(&d.draw));
    }
    return QIcon();
}

QIcon Icon(const char* themeName)
{
    // The theme is looked up when the icon is first drawn, not at start-up.
    const QString name = QString::fromLatin1(themeName);
    return CLazyIconEngine::Make([name, own = OwnIcon(themeName)] { return QIcon::fromTheme(name, own); });
}

} // namespace qvicons
