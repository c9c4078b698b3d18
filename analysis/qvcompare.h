#pragma once
// Comparing two configurations in the report's terms: which items were
// added or removed, and for every changed section or item the lines whose
// value changed, in the report's section order. Settings the report does
// not show are compared too, named by their file keys.

#include <string>
#include <vector>

namespace qv {

class CRADuzuduDoc;

struct QVChange {
    enum Kind { Added, Removed, Changed };
    Kind kind;
    std::string section; // report section title
    std::string item;    // item as the report heads it ("Schedule S05 \"Lobby\""), empty for a section
    std::string label;   // changed line (empty for an added or removed item)
    std::string before;
    std::string after;
};

// What changed from `a` to `b`; empty when they are the same configuration.
std::vector<QVChange> CompareConfigurations(const CRADuzuduDoc& a, const CRADuzuduDoc& b);

// The changes as text: one heading line per changed section or item, then
// "  label: old -> new" lines.
std::string FormatChangesText(const std::vector<QVChange>& changes);
// The changes as CSV rows: change, section, item, label, old, new.
std::string FormatChangesCsv(const std::vector<QVChange>& changes);

// The title under which settings that no report line shows are listed.
extern const char* const kUnreportedSection;

} // namespace qv
