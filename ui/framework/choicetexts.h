#pragma once
// The lines of drop-downs that several pages and the scenario dialog offer
// for the same field of the record, written once.

#include <QStringList>

namespace qvchoices {

// `count` texts marked QT_TRANSLATE_NOOP(context, ...), translated in `context`.
QStringList TranslatedLines(const char* context, const char* const* texts, int count);

// A priority (PRI_ON, PRI_OFF of schedules, holiday schedules, inputs and
// dimmer inputs): the line index is the stored value.
QStringList Priorities();
// A switch input's type (INFO1 of a switch): the line index is the stored value.
QStringList SwitchTypes();

} // namespace qvchoices
