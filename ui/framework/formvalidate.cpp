#include "formvalidate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "msgbox.h"
#include "multilineedit.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "qvstrings.h"

namespace {

constexpr char kSavedPalette[] = "qvPaletteBeforeMark";
constexpr char kSavedDescription[] = "qvDescriptionBeforeMark";
// The text limit of an edit while it shows a longer value.
constexpr char kOwnLimit[] = "qvOwnTextLimit";

// The limit an edit has of its own, also while it shows a longer value.
int OwnLimit(const QLineEdit* e)
{
    const QVariant own = e->property(kOwnLimit);
    return own.isValid() ? own.toInt() : e->maxLength();
}

bool IsEditControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Skips an optional sign; returns its position after.
int SkipSign(const QString& t) { return !t.isEmpty() && (t[0] == '+' || t[0] == '-') ? 1 : 0; }

} // namespace

CFormValidate::CFormValidate(QWidget* owner) : m_owner(owner) {}

QWidget* CFormValidate::Control(int controlId) const { return FindControl(m_owner, controlId); }

void CFormValidate::ShowStatus(const QString& text) const
{
    if (m_statusSink)
        m_statusSink(text);
}

void CFormValidate::Paint(int controlId, bool marked, int messageId) const
{
    QWidget* w = Control(controlId);
    if (!w)
        return;
    Describe(w, marked ? LoadString(messageId) : QString());
    if (!IsEditControl(w))
        return; // only edit controls show the mark colour
    if (marked) {
        if (w->property(kSavedPalette).isValid())
            return;
        // Keep a palette the page set itself, so unmarking brings it back.
        w->setProperty(kSavedPalette, w->testAttribute(Qt::WA_SetPalette) ? QVariant::fromValue(w->palette()) : QVariant(0));
        QPalette p = w->palette();
        p.setColor(QPalette::Base, MarkColor());
        p.setColor(QPalette::Text, MarkTextColor());
        p.setColor(QPalette::PlaceholderText, MarkTextColor());
        w->setPalette(p);
    } else {
        const QVariant saved = w->property(kSavedPalette);
        if (!saved.isValid())
            return;
        w->setPalette(saved.typeId() == QMetaType::QPalette ? saved.value<QPalette>() : QPalette());
        w->setProperty(kSavedPalette, QVariant());
    }
}

void CFormValidate::Touch(int controlId)
{
    if (controlId != 0 && !IsTouched(controlId))
        m_touched.push_back(controlId);
}

bool CFormValidate::IsTouched(int controlId) const
{
    return std::find(m_touched.begin(), m_touched.end(), controlId) != m_touched.end();
}

void CFormValidate::Describe(QWidget* w, const QString& message)
{
    // A screen reader hears why the control failed as its description, and
    // its own description (its hint) again once it passes. The toolkit has
    // no invalid-entry state to set, so the failure is said in words; the
    // property marks it for anyone who asks.
    const QVariant saved = w->property(kSavedDescription);
    if (!message.isEmpty()) {
        if (!saved.isValid())
            w->setProperty(kSavedDescription, w->accessibleDescription());
        w->setAccessibleDescription(message);
        w->setProperty(kInvalidEntry, true);
    } else if (saved.isValid()) {
        w->setAccessibleDescription(saved.toString());
        w->setProperty(kSavedDescription, QVariant());
        w->setProperty(kInvalidEntry, QVariant());
    }
}

bool CFormValidate::IsMarked(int controlId) const
{
    for (int i = 0; i < m_markedCount; ++i)
        if (m_marked[i] == controlId)
            return true;
    return false;
}

void CFormValidate::BeginChecks()
{
    for (int i = 0; i < m_markedCount; ++i)
        Paint(m_marked[i], false);
    m_markedCount = 0;
    m_firstFailId = 0;
    m_firstMessageId = 0;
    ShowStatus(LoadString(qvid::IDS_READY));
}

void CFormValidate::AddError(int controlId, int messageId)
{
    if (m_firstFailId == 0) {
        m_firstFailId = controlId;
        m_firstMessageId = messageId;
    }
    if (m_markedCount < kMaxMarked && !IsMarked(controlId)) {
        m_marked[m_markedCount++] = controlId;
        Paint(controlId, true, messageId);
    }
}

void CFormValidate::EndChecks(bool quiet)
{
    if (m_firstFailId == 0)
        return;
    const QString text = LoadString(m_firstMessageId);
    ShowStatus(text);
    if (quiet)
        return;
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, m_owner);
    KeepTitleWhole(box);
    box.exec();
    if (m_owner) {
        m_owner->activateWindow();
        m_owner->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget* w = Control(m_firstFailId)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
}

bool CFormValidate::CheckIntRange(int controlId, int value, int messageId, int low, int high)
{
    if (value >= low && value <= high)
        return true;
    AddError(controlId, messageId);
    return false;
}

bool CFormValidate::CheckRealRange(int controlId, float value, int messageId, float low, float high)
{
    if (value >= low && value <= high)
        return true;
    AddError(controlId, messageId);
    return false;
}

bool CFormValidate::ReadInt(int controlId, int& value, int messageId)
{
    const QString t = GetText(controlId);
    int pos = SkipSign(t);
    const bool negative = pos == 1 && t[0] == '-';
    long long v = 0;
    bool ok = pos < t.size();
    for (; ok && pos < t.size(); ++pos) {
        if (!IsDigit(t[pos])) {
            ok = false;
            break;
        }
        v = v * 10 + (t[pos].unicode() - '0');
        // Too many digits for an int: refuse instead of wrapping around.
        if (v > static_cast<long long>(INT_MAX) + 1)
            ok = false;
    }
    if (ok) {
        v = negative ? -v : v;
        ok = v >= INT_MIN && v <= INT_MAX;
    }
    if (!ok) {
        AddError(controlId, messageId);
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

bool CFormValidate::ReadReal(int controlId, float& value, int messageId)
{
    const QString t = GetText(controlId);
    int pos = SkipSign(t);
    const int start = pos;
    int digits = 0;
    bool point = false;
    bool ok = pos < t.size();
    for (; ok && pos < t.size(); ++pos) {
        if (IsDigit(t[pos]))
            ++digits;
        else if (t[pos] == '.' && !point)
            point = true;
        else
            ok = false;
    }
    if (!ok || (digits == 0 && !point)) {
        AddError(controlId, messageId);
        return false;
    }
    // A lone decimal point reads as 0.
    const QString number = digits == 0 ? QStringLiteral("0") : t.mid(start);
    bool converted = false;
    const float magnitude = number.toFloat(&converted);
    if (!converted) { // more digits than a float holds
        AddError(controlId, messageId);
        return false;
    }
    value = start == 1 && t[0] == '-' ? -magnitude : magnitude;
    return true;
}

void CFormValidate::SetText(int controlId, const QString& text)
{
    QWidget* w = Control(controlId);
    if (!w)
        return;
    // A value longer than its field shows whole, so that it fails its own
    // check instead of being cut; a value that fits brings the field's own
    // limit back.
    auto* e = qobject_cast<QLineEdit*>(w);
    const int limit = e ? OwnLimit(e) : 0;
    if (e && text.size() > limit) {
        e->setProperty(kOwnLimit, limit);
        e->setMaxLength(static_cast<int>(text.size()));
    }
    if (GetControlText(w) != text) {
        m_settingText = true;
        SetControlText(w, text);
        m_settingText = false;
    }
    if (e && text.size() <= limit && e->property(kOwnLimit).isValid()) {
        e->setMaxLength(limit);
        e->setProperty(kOwnLimit, QVariant());
    }
}

void CFormValidate::SetInt(int controlId, int value, const char* format)
{
    SetText(controlId, QString::asprintf(format ? format : "%d", value));
}

void CFormValidate::SetReal(int controlId, double value, const char* format)
{
    SetText(controlId, QString::asprintf(format ? format : "%f", value));
}

void CFormValidate::LimitText(int controlId, int characters)
{
    QWidget* w = Control(controlId);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A longer text already shown stays whole until a value that fits replaces it.
        if (e->text().size() > characters) {
            e->setProperty(kOwnLimit, characters);
            e->setMaxLength(static_cast<int>(e->text().size()));
        } else {
            e->setProperty(kOwnLimit, QVariant());
            e->setMaxLength(characters);
        }
    }
    else if (auto* m = qobject_cast<CMultiLineEdit*>(w))
        m->SetMaxLength(characters);
}

QString CFormValidate::GetText(int controlId) const { return GetControlText(Control(controlId)); }
