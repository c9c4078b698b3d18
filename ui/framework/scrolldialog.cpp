/*
 * Makes a dialog whose content sits in a scroll area. On first show, the content is fixed at its
 * preferred size and the dialog is sized to fit the screen. Each resize updates the scroll steps
 * and shows the size grip only when nothing needs scrolling. An application-wide event filter
 * scrolls with the wheel and PgUp/PgDn, turns Enter into moving to the next control, and keeps the
 * focused control in view. The content needs its layout before the first show, because its size is
 * fixed only once.
 */
#include "scrolldialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {

// angleDelta reports one standard wheel notch as 120.
constexpr int kWheelNotch = 120;
// Room left on the screen for the window frame, which is not known before
// the dialog is first shown.
constexpr int kFrameRoomWidth = 16;
constexpr int kFrameRoomHeight = 48;

// Keys that may move the focus: Tab, Backtab, Space, and letters or digits, which can act as
// mnemonics or keyboard search.
bool MovesFocusOrTypes(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Space)
        return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isLetterOrNumber();
}

} // namespace

CScrollDialog::CScrollDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false); // the dialog keeps its own grip
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_area = new QScrollArea(this);
    m_area->setFrameShape(QFrame::NoFrame);
    // The content keeps its own size instead of following the viewport, so a smaller dialog brings
    // up scroll bars.
    m_area->setWidgetResizable(false);
    // The area is no stop of its own: the dialog scrolls with PgUp / PgDn
    // and to the focused control, and the first Tab lands on a control.
    m_area->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget;
    m_area->setWidget(m_content);
    layout->addWidget(m_area);
    m_gripper = new CGripper(this);
    m_gripper->resize(m_gripper->sizeHint());
    m_area->viewport()->installEventFilter(this);
    // The application filter sees key presses of every widget before the widget does. The
    // destructor removes it, so it never calls a destroyed dialog.
    qApp->installEventFilter(this);
}

CScrollDialog::~CScrollDialog() { qApp->removeEventFilter(this); }

void CScrollDialog::SetDefaultButtons(QAbstractButton* ok, QAbstractButton* cancel)
{
    m_ok = ok;
    m_cancel = cancel;
}

void CScrollDialog::showEvent(QShowEvent* event)
{
    // Sized before the base class shows the window, so the dialog never appears at another size
    // first.
    if (!m_started)
        StartScrolling();
    QDialog::showEvent(event);
}

void CScrollDialog::StartScrolling()
{
    m_started = true;
    // Never below the content's minimum; after the fixed size is set, resizing the dialog no
    // longer changes the content.
    const QSize content = m_content->sizeHint().expandedTo(m_content->minimumSizeHint());
    m_content->setFixedSize(content);
    // No larger than the screen, so that content taller or wider than it
    // scrolls instead of running off the screen with the buttons.
    QSize size = content;
    if (const QScreen* s = screen()) {
        const QSize room = s->availableGeometry().size() - QSize(kFrameRoomWidth, kFrameRoomHeight);
        // For example, a 1920×1040 available area leaves room for 1904×992. Content of 800×1200
        // then gives an 800×992 dialog that scrolls vertically. The dialog is never made smaller
        // than its own minimum.
        size = size.boundedTo(room.expandedTo(minimumSizeHint()));
    }
    resize(size);
    m_area->horizontalScrollBar()->setValue(0);
    m_area->verticalScrollBar()->setValue(0);
    UpdateScrolling();
}

void CScrollDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    UpdateScrolling();
}

void CScrollDialog::UpdateScrolling()
{
    QScrollBar* v = m_area->verticalScrollBar();
    QScrollBar* h = m_area->horizontalScrollBar();
    v->setSingleStep(kLineStep);
    // Half the viewport per page, and at least 1. A 400 px viewport scrolls 200 px per PgUp or
    // PgDn.
    v->setPageStep(std::max(1, m_area->viewport()->height() / 2));
    h->setSingleStep(kHorzLine);
    h->setPageStep(kHorzPage);
    // Compares the content with the whole dialog. The grip shows only when the content fits both
    // ways and the dialog is not maximized.
    const int hRange = m_content->width() - width();
    const int vRange = m_content->height() - height();
    m_gripper->setVisible(hRange <= 0 && vRange <= 0 && !isMaximized());
    m_gripper->move(width() - m_gripper->width(), height() - m_gripper->height());
    // Kept above the scroll area, which would otherwise cover the corner.
    m_gripper->raise();
}

void CScrollDialog::ScrollVertically(int pixels)
{
    QScrollBar* v = m_area->verticalScrollBar();
    v->setValue(std::clamp(v->value() + pixels, v->minimum(), v->maximum()));
}

void CScrollDialog::EnsureFocusVisible()
{
    QWidget* w = QApplication::focusWidget();
    // Only controls inside the content can be scrolled to.
    if (!w || !m_content->isAncestorOf(w))
        return;
    QScrollBar* v = m_area->verticalScrollBar();
    const int top = w->mapTo(m_content, QPoint(0, 0)).y();
    const int bottom = top + w->height();
    const int shown = m_area->viewport()->height();
    if (top < v->value())
        v->setValue(top);
    else if (bottom > v->value() + shown)
        v->setValue(std::min(top, bottom - shown));
}

bool CScrollDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area->viewport() && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Only the vertical wheel part is used, and the event is consumed. One notch away from the
        // user (+120) scrolls up by 30 px.
        ScrollVertically(-delta * kWheelStep / kWheelNotch);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Only key presses of widgets in this dialog's own window are handled.
    if (!w || !w->isWidgetType() || w->window() != this || !isAncestorOf(w))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on OK reaches the button as usual.
        if (w == m_ok)
            return false;
        if (w == m_cancel) {
            reject();
            return true;
        }
        // Consumed so that Enter does not trigger the dialog's default button.
        focusNextChild();
        EnsureFocusVisible();
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const int page = m_area->verticalScrollBar()->pageStep();
        ScrollVertically(key->key() == Qt::Key_PageDown ? page : -page);
        // Consumed, so controls in the dialog never receive PgUp/PgDn.
        return true;
    }
    default:
        if (MovesFocusOrTypes(key))
            QTimer::singleShot(0, this, &CScrollDialog::EnsureFocusVisible);
        return false;
    }
}
