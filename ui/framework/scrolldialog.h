#pragma once
// A resizable dialog whose content scrolls when the dialog is smaller than it,
// with a size grip in the lower right corner while nothing scrolls.

#include <QDialog>

class QAbstractButton;
class QScrollArea;
#include <QSizeGrip>

// The size grip in the lower right corner of a scrolling dialog.
using CGripper = QSizeGrip;

// Dialogs put their controls into GetContent() (give it a layout). The size
// the content has when the dialog starts is the size it keeps; the dialog can
// then be made smaller (scroll bars appear) or larger.
class CScrollDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLineStep = 8;    // pixels per vertical line step
    static constexpr int kWheelStep = 30;  // pixels per wheel notch
    static constexpr int kHorzLine = 1;
    static constexpr int kHorzPage = 8;

    explicit CScrollDialog(QWidget* parent = nullptr);
    ~CScrollDialog() override;

    QWidget* GetContent() const { return m_content; }
    QScrollArea* GetScrollArea() const { return m_area; }
    CGripper* GetGripper() const { return m_gripper; }
    // Enter on OK confirms, Enter on Cancel cancels; Enter elsewhere moves on.
    void SetDefaultButtons(QAbstractButton* ok, QAbstractButton* cancel);
    // Scrolls vertically just enough to show the focused control.
    void EnsureFocusVisible();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The start of the dialog: content size fixed, positions at 0.
    void StartScrolling();
    // Step sizes, grip visibility and place after a size change.
    void UpdateScrolling();
    void ScrollVertically(int pixels);

    QScrollArea* m_area;
    QWidget* m_content;
    CGripper* m_gripper;
    QAbstractButton* m_ok = nullptr;
    QAbstractButton* m_cancel = nullptr;
    bool m_started = false;
};
