#pragma once
// An icon made only when it is first drawn or measured.

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <functional>

// Wraps the making of an icon (reading an image file, asking a style) so
// that it happens only when the icon is first needed; icons of controls
// that are never shown cost nothing, and none slows down the first frame
// unless it is on it.
class CLazyIconEngine : public QIconEngine {
public:
    using Maker = std::function<QIcon()>;
    explicit CLazyIconEngine(Maker make) : m_make(std::move(make)) {}

    static QIcon Make(Maker make) { return QIcon(new CLazyIconEngine(std::move(make))); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // Asking whether there is an icon must not make it (windows ask that of
    // their icon when they are created): an icon not made yet counts as one.
    bool isNull() override { return !m_make && m_icon.isNull(); }
    QString iconName() override { return Icon().name(); }
    QIconEngine* clone() const override { return new CLazyIconEngine(m_make); }
    QString key() const override { return QStringLiteral("CLazyIconEngine"); }

private:
    const QIcon& Icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    Maker m_make;
    QIcon m_icon;
};
