/*
 * Fits a restored window's frame inside the available area: the size is clamped first, then the
 * position, and the minimum size wins over a smaller screen.
 */
#include "windowfit.h"

#include <algorithm>

QRect FitToScreen(const QRect& frame, const QRect& available, const QSize& minimum)
{
    const int width = std::max(std::min(frame.width(), available.width()), minimum.width());
    const int height = std::max(std::min(frame.height(), available.height()), minimum.height());
    // Clamping x after the width keeps the right edge in: a 400-wide frame at x 900 on a 1000-wide
    // area moves to 600. Applying the left bound last puts an oversized minimum at the left edge.
    const int x = std::max(available.left(), std::min(frame.left(), available.left() + available.width() - width));
    const int y = std::max(available.top(), std::min(frame.top(), available.top() + available.height() - height));
    return QRect(x, y, width, height);
}
