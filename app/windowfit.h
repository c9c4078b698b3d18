#pragma once
// Placing a restored window on the screen.

#include <QRect>
#include <QSize>

// The frame rectangle moved, and shrunk where it is larger, so that it lies
// wholly inside `available`; never smaller than `minimum` (a screen smaller
// than that gets the minimum at its top left corner).
QRect FitToScreen(const QRect& frame, const QRect& available, const QSize& minimum);
