/*
 * Shows and reads a photocell level in a range's units, converting the stored percentage with the
 * qv photocell functions. An unknown range falls back to the percent range, and a read checks
 * format and then bounds through the form.
 */
#include "photocelllevel.h"

#include <cmath>
#include <optional>

#include "editfilter.h"
#include "formvalidate.h"
#include "qvids.h"
#include "qvinputrules.h"
#include "qvphotocell.h"

namespace photocelllevel {

namespace {

const qv::QVPhotocellRange& RangeRow(int range)
{
    const qv::QVPhotocellRange* row = qv::PhotocellRange(range);
    // Any range that PhotocellRange does not know uses the percent range's row.
    return row ? *row : *qv::PhotocellRange(qv::kPhotocellPercentRange);
}

} // namespace

void SetupEdit(CFormValidate& form, int editId, int range)
{
    if (auto* filter = qobject_cast<CEditFilter*>(form.Control(editId)))
        filter->SetAllowedChars(RangeRow(range).decimal ? QStringLiteral(".0123456789") : QStringLiteral("0123456789"));
    form.LimitText(editId, qv::PhotocellEntryLimits(range).maxChars);
}

void Show(CFormValidate& form, int editId, int unitId, int range, int percent)
{
    const qv::QVPhotocellRange& row = RangeRow(range);
    // The range number is replaced as well, so the limits and the value match the fallback row.
    if (!qv::PhotocellRange(range))
        range = qv::kPhotocellPercentRange;
    SetupEdit(form, editId, range);
    form.SetText(editId, Text(range, percent));
    if (unitId)
        form.SetText(unitId, QString::fromLatin1(row.unit));
}

QString Text(int range, int percent)
{
    const qv::QVPhotocellRange& row = RangeRow(range);
    if (!qv::PhotocellRange(range))
        range = qv::kPhotocellPercentRange;
    const int value = qv::PhotocellDisplayValue(range, percent);
    // A decimal range holds tenths: a display value of 125 shows as "12.5".
    return row.decimal ? QString::asprintf("%.1f", value / 10.0) : QString::number(value);
}

bool Read(CFormValidate& form, int editId, int range, int& percent)
{
    const qv::QVPhotocellRange& row = RangeRow(range);
    if (!qv::PhotocellRange(range))
        range = qv::kPhotocellPercentRange;
    const qv::QVFieldLimits limits = qv::PhotocellEntryLimits(range);
    int value = 0;
    if (row.decimal) {
        float real = 0;
        // The bounds are in tenths too, so they are divided by 10 to compare them with the typed
        // decimal.
        if (!form.ReadReal(editId, real, row.messageId) ||
            !form.CheckRealRange(editId, real, row.messageId, limits.low / 10.0f, limits.high / 10.0f))
            return false;
        // Rounds half up to tenths: 12.34 becomes 123.4 plus 0.5, floored to 123.
        value = static_cast<int>(std::floor(static_cast<double>(real) * 10.0 + 0.5));
    } else if (!form.ReadInt(editId, value, row.messageId) ||
               !form.CheckIntRange(editId, value, row.messageId, limits.low, limits.high)) {
        return false;
    }
    // The percentage is written only here, after every check has passed.
    percent = qv::PhotocellPercent(range, value);
    return true;
}

bool CheckThresholdOrder(CFormValidate& form, int onId, int offId, int range)
{
    int on = 0;
    int off = 0;
    // A marked edit is not read again, so it adds no second error, and its value counts as
    // missing.
    const bool onRead = !form.IsMarked(onId) && Read(form, onId, range, on);
    const bool offRead = !form.IsMarked(offId) && Read(form, offId, range, off);
    if (qv::PhotocellThresholdsInOrder(onRead ? std::optional<int>(on) : std::nullopt,
                                       offRead ? std::optional<int>(off) : std::nullopt))
        return true;
    // One error, on the ON edit, whichever value is out of order.
    form.AddError(onId, qvid::IDS_OFF_ABOVE_ON);
    return false;
}

} // namespace photocelllevel
