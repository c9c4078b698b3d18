#include "fieldtable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <cmath>

#include "codecombobox.h"
#include "comboindex.h"
#include "editfilter.h"
#include "formvalidate.h"

namespace {

bool IsEditRow(const CFieldSpec& spec) { return spec.kind == CFieldKind::Int || spec.kind == CFieldKind::Tenths; }

} // namespace

void CFieldTable::Setup(CFormValidate& form) const
{
    for (int row = 0; row < RowCount(); ++row) {
        const CFieldSpec& spec = Spec(row);
        if (!IsEditRow(spec))
            continue;
        if (spec.maxChars > 0)
            form.LimitText(spec.controlId, spec.maxChars);
        auto* filter = qobject_cast<CEditFilter*>(form.Control(spec.controlId));
        if (filter && filter->GetAllowedChars().isEmpty()) {
            QString allowed = QStringLiteral("0123456789");
            if (spec.low < 0)
                allowed += QLatin1Char('-');
            if (spec.kind == CFieldKind::Tenths)
                allowed += QLatin1Char('.');
            filter->SetAllowedChars(allowed);
        }
    }
}

QString CFieldTable::FormatValue(const CFieldSpec& spec, int value)
{
    if (spec.kind == CFieldKind::Tenths)
        return QString::asprintf("%.1f", value / 10.0);
    return QString::number(value);
}

void CFieldTable::Show(CFormValidate& form) const
{
    if (!HasRecord())
        return;
    for (int row = 0; row < RowCount(); ++row) {
        const CFieldSpec& spec = Spec(row);
        const int value = Get(row);
        QWidget* control = form.Control(spec.controlId);
        switch (spec.kind) {
        case CFieldKind::Int:
        case CFieldKind::Tenths:
            form.SetText(spec.controlId, FormatValue(spec, value));
            break;
        case CFieldKind::ComboIndex:
            if (auto* combo = qobject_cast<QComboBox*>(control))
                SelectComboIndex(combo, value);
            break;
        case CFieldKind::Check:
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setChecked(spec.bit ? (static_cast<unsigned>(value) & spec.bit) != 0 : value != 0);
            break;
        case CFieldKind::Code:
            if (auto* combo = qobject_cast<CCodeComboBox*>(control))
                combo->SelectCode(value);
            break;
        }
    }
}

bool CFieldTable::ReadRow(CFormValidate& form, const CFieldSpec& spec, int stored, int& value)
{
    QWidget* control = form.Control(spec.controlId);
    switch (spec.kind) {
    case CFieldKind::Int: {
        int v = 0;
        if (!form.ReadInt(spec.controlId, v, spec.messageId) ||
            !form.CheckIntRange(spec.controlId, v, spec.messageId, spec.low, spec.high))
            return false;
        value = v;
        return true;
    }
    case CFieldKind::Tenths: {
        float v = 0;
        if (!form.ReadReal(spec.controlId, v, spec.messageId) ||
            !form.CheckRealRange(spec.controlId, v, spec.messageId, spec.low / 10.0f, spec.high / 10.0f))
            return false;
        value = static_cast<int>(std::floor(static_cast<double>(v) * 10.0 + 0.5));
        return true;
    }
    case CFieldKind::ComboIndex: {
        // A stored value that no line shows is kept.
        const auto* combo = qobject_cast<const QComboBox*>(control);
        value = combo && combo->currentIndex() >= 0 ? combo->currentIndex() : stored;
        return true;
    }
    case CFieldKind::Check: {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const bool on = button && button->isChecked();
        if (spec.bit)
            value = static_cast<int>(on ? (static_cast<unsigned>(stored) | spec.bit) : (static_cast<unsigned>(stored) & ~spec.bit));
        else
            value = on ? 1 : 0;
        return true;
    }
    case CFieldKind::Code: {
        const auto* combo = qobject_cast<const CCodeComboBox*>(control);
        value = combo ? combo->GetSelectedCode() : stored;
        return true;
    }
    }
    return false;
}

bool CFieldTable::Store(CFormValidate& form)
{
    if (!HasRecord())
        return true;
    bool ok = true;
    for (int row = 0; row < RowCount(); ++row) {
        const int stored = Get(row);
        int value = stored;
        if (ReadRow(form, Spec(row), stored, value))
            Set(row, value);
        else
            ok = false;
    }
    return ok;
}
