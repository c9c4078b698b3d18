#pragma once
// The program's widget style: the desktop's style with the few changes
// every window of the program needs.

#include <QProxyStyle>

// - Drop-down lists open as lists that honour their maximum number of
//   visible lines (some styles open non-editable drop-downs as a pop-up
//   menu as tall as the screen, whatever limit is set).
// - The style's standard icons are made only when first drawn.
// Everything else, every control included, is drawn by the base style.
class CQVStyle : public QProxyStyle {
    Q_OBJECT
public:
    CQVStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Puts this style in place for the whole application (once).
    static void Install();
};
