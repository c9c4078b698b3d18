#pragma once
// The program's widget style: the desktop's style with the few changes
// every window of the program needs.

#include <QProxyStyle>

// - Drop-down lists open as lists that honour their maximum number of
//   visible lines (some styles open non-editable drop-downs as a pop-up
//   menu as tall as the screen, whatever limit is set).
// - The style's standard icons are made only when first drawn.
// - The main window's toolbar is drawn as the base style draws it, with its
//   border lines filled rather than stroked: a stroked line with a
//   translucent colour as long as the window is wide makes the painter start
//   helper threads to blend it.
// - The check mark of a checked check box is drawn as the base style draws
//   it, as a filled outline rather than a stroked line: stroking it needs
//   the maths library's angle functions, whose code and tables would
//   otherwise be read in for the first window's few check marks.
class CQVStyle : public QProxyStyle {
    Q_OBJECT
public:
    CQVStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Puts this style in place for the whole application (once).
    static void Install();

private:
    bool BaseIsFusion() const;
};
