#pragma once
// Entry of a photocell level (threshold or task level) in the units of a
// photocell range: the edit's allowed characters, limit and text, its unit
// label, and the check that reads it back as a stored percentage.

#include <QString>

class CFormValidate;

namespace photocelllevel {

// Sets up the edit for the range: a decimal point only for the decimal
// range, and the range's text limit.
void SetupEdit(CFormValidate& form, int editId, int range);
// Sets up the edit for the range, shows the stored percentage in range units and
// puts "%" or "fc" in the unit label (unitId 0 for none).
void Show(CFormValidate& form, int editId, int unitId, int range, int percent);
// The text Show puts in the edit for a stored percentage.
QString Text(int range, int percent);
// Reads the edit in the range's units: 0 up to the range's top (a decimal
// for the decimal range), with the range's message. On success `percent`
// is the stored percentage; on failure it is left alone.
bool Read(CFormValidate& form, int editId, int range, int& percent);
// "OFF must be higher than ON" over the two threshold edits as they read in
// the range; an edit already marked as failing is not compared. Adds the
// failure on the ON edit; true when they are in order.
bool CheckThresholdOrder(CFormValidate& form, int onId, int offId, int range);

} // namespace photocelllevel
