#pragma once
// Drop-down lists whose line index is the stored value.

#include <QComboBox>
#include <QSignalBlocker>
#include <cstdint>

// Selects the line of a stored value; a value not offered selects no line.
inline void SelectComboIndex(QComboBox* combo, int value)
{
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
}

// Writes the selected line's index; with no line selected the stored value stays.
template <class Field>
void StoreComboIndex(const QComboBox* combo, Field& field)
{
    if (combo->currentIndex() >= 0)
        field = static_cast<Field>(combo->currentIndex());
}
