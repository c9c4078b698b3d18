#pragma once
// Checking a configuration for what the panel cannot carry out as meant:
// references to relays, groups, presets and items that do not exist or are
// not in use, settings that contradict each other, and items that do
// nothing. Each finding names the item in report terms.

#include <string>
#include <vector>

namespace qv {

class CRADuzuduDoc;

struct QVFinding {
    enum Severity { Error, Warning };
    Severity severity;
    std::string section; // file section of the item or setting ("SCHEDULE")
    int item;            // item number from 1; 0 for a section without items
    std::string key;     // file key the finding is about
    std::string where;   // the item in report terms: `Schedule S05 "Lobby"`
    std::string message; // a plain sentence
};

// Every finding, in the order of the file's sections and items; the
// site's sun times last.
std::vector<QVFinding> CheckConfiguration(const CRADuzuduDoc& doc);

bool HasErrors(const std::vector<QVFinding>& findings);
// "ERROR Schedule S05 "Lobby": ..." lines.
std::string FormatFindingsText(const std::vector<QVFinding>& findings);
const char* SeverityWord(QVFinding::Severity severity); // "ERROR" or "WARNING"

// The label of the item a finding is about ("S05"); empty for a setting.
std::string FindingItemLabel(const CRADuzuduDoc& doc, const QVFinding& finding);
// The items that have an error in `after` they did not have in `before`:
// after deleting an item, those still referring to it. Labels in the
// findings' order, each once.
std::vector<std::string> NewErrorItems(const CRADuzuduDoc& doc, const std::vector<QVFinding>& before,
                                       const std::vector<QVFinding>& after);

} // namespace qv
