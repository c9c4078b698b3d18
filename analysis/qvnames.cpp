/*
 * Moves item names between a configuration document and a spreadsheet CSV. Slots lists every name
 * as a NameSlot, the two panel names from PREFS first and then each item of the arrays Arrays
 * returns. All three public operations work from that list: FormatNamesCsv writes it out,
 * PlanNameImport matches CSV rows to it by upper-cased label and checks each row without touching
 * the document, and ApplyNameImport looks each planned change up by label again, skips labels it
 * does not find, and writes the new names.
 */
#include "qvnames.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <istream>
#include <map>
#include <type_traits>

#include "qvcsv.h"
#include "qvcsvread.h"
#include "qvdataarray.h"
#include "qvsafefile.h"
#include "qvtextenc.h"
#include "raduzududoc.h"

namespace qv {

namespace {

constexpr const char* kMasterPanelLabel = "PANEL_NAME_M";
constexpr const char* kSecondaryPanelLabel = "PANEL_NAME_S";

// One name of the configuration: an item of an array, or a panel name.
struct NameSlot {
    std::string label;
    const CQVDataArray* array = nullptr; // null for a panel name
    // An index into the vector Arrays() returns, so ApplyNameImport can reach a mutable array from
    // a slot built on the const document.
    int arrayNo = -1;                    // place in Arrays(); -1 for a panel name
    int index = 0;
    const char* panelName = nullptr;
    // Slots the panel does not have stay listed, so an import can say "not on this panel" instead
    // of "there is no item".
    bool exists = true;

    // A panel name has no array and reads from panelName instead.
    std::string Name() const { return array ? array->GetName(index) : std::string(panelName); }
    // Panel names always count as in use.
    bool InUse() const { return !array || array->IsValid(index); }
};

// The item arrays in record order.
template <class Doc>
auto Arrays(Doc& doc)
{
    using Array = std::conditional_t<std::is_const_v<Doc>, const CQVDataArray, CQVDataArray>;
    // Slots and ApplyNameImport both call this, so the order must stay the same for arrayNo from
    // one to index the other.
    return std::vector<Array*>{&doc.OpenClose(), &doc.RelayFunc(), &doc.Groups(),  &doc.Schedules(),
                               &doc.HolDates(),  &doc.HolScheds(), &doc.Inputs(),  &doc.Outputs(),
                               &doc.Users(),     &doc.Presets(),   &doc.Dimmers(), &doc.Diminps()};
}

// Every name slot, those the panel does not have included (marked).
std::vector<NameSlot> Slots(const CRADuzuduDoc& doc)
{
    std::vector<NameSlot> slots;
    // The panel names are pushed first, so the export lists them before any item.
    slots.push_back({kMasterPanelLabel, nullptr, -1, 0, doc.Record().PREFS.PANEL_NAME_M, true});
    slots.push_back({kSecondaryPanelLabel, nullptr, -1, 0, doc.Record().PREFS.PANEL_NAME_S, true});
    const auto arrays = Arrays(doc);
    for (std::size_t a = 0; a < arrays.size(); ++a)
        for (int i = 0; i < arrays[a]->GetCount(); ++i)
            slots.push_back({arrays[a]->GetLabel(i), arrays[a], static_cast<int>(a), i, nullptr, arrays[a]->Exists(i)});
    return slots;
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    // "  ab " gives first 2 and last 3, so the substring of length 2, "ab".
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Trailing blanks go, as the file reader drops them.
std::string WithoutTrailingBlanks(std::string s)
{
    // Only spaces are dropped; a trailing tab stays.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

bool Blank(const QVCsvRow& row)
{
    // A row with no fields at all counts as blank too.
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& f) { return Trimmed(f).empty(); });
}

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

} // namespace

bool QVNameImport::HasErrors() const
{
    return std::any_of(problems.begin(), problems.end(),
                       [](const QVNameProblem& p) { return p.kind == QVNameProblem::Error; });
}

std::string FormatNamesCsv(const CRADuzuduDoc& doc)
{
    std::string out = CsvRow({"Label", "Name", "In use"});
    for (const NameSlot& slot : Slots(doc))
        if (slot.exists)
            out += CsvRow({slot.label, RecordTextToUtf8(slot.Name()), slot.InUse() ? "yes" : "no"});
    return out;
}

QVNameImport PlanNameImport(const CRADuzuduDoc& doc, std::string_view csv, bool putInUse)
{
    QVNameImport plan;
    const std::vector<NameSlot> slots = Slots(doc);
    std::map<std::string, const NameSlot*> byLabel;
    // The map points into `slots`, which lives until the function returns.
    for (const NameSlot& slot : slots)
        byLabel[slot.label] = &slot;

    const QVCsvTable table = ReadCsv(csv);
    std::map<std::string, int> seen; // label -> first line
    bool first = true;
    for (const QVCsvRow& row : table.rows) {
        if (Blank(row))
            continue;
        // Only the first non-blank row can be a header, and only if its first cell reads "label"
        // in any case; blank rows were skipped, so fields[0] exists.
        const bool header = first && Upper(Trimmed(row.fields[0])) == "LABEL";
        first = false;
        if (header)
            continue;
        auto error = [&](const std::string& text) {
            plan.problems.push_back({QVNameProblem::Error, row.line, At(row.line) + text});
        };
        if (row.fields.size() < 2) {
            error("a row needs a label and a name, separated by a comma or semicolon");
            continue;
        }
        const std::string label = Upper(Trimmed(row.fields[0]));
        const auto slot = byLabel.find(label);
        if (label.empty()) {
            error("the label is empty");
            continue;
        }
        if (slot == byLabel.end()) {
            error("there is no item \"" + label + "\"");
            continue;
        }
        if (!slot->second->exists) {
            error(label + " is not on this panel");
            continue;
        }
        // Only labels that passed the checks above are recorded, and the line kept is that of the
        // first such row.
        const auto [previous, isNew] = seen.emplace(label, row.line);
        if (!isNew) {
            error(label + " is named again (first on line " + std::to_string(previous->second) + ")");
            continue;
        }
        std::string name, bad;
        // When `bad` starts with "U+", the message adds that the configuration cannot hold that
        // character.
        if (!Utf8ToRecordText(row.fields[1], &name, &bad)) {
            error("the name of " + label + " holds " + bad +
                  (bad.rfind("U+", 0) == 0 ? ", which the configuration cannot hold" : ""));
            continue;
        }
        // Trailing spaces go before the length check and the comparison, so "Lobby " in the CSV
        // matches a stored "Lobby".
        name = WithoutTrailingBlanks(std::move(name));
        if (name.size() > static_cast<std::size_t>(kNameMax)) {
            error("the name of " + label + " has " + std::to_string(name.size()) + " characters; at most " +
                  std::to_string(kNameMax) + " fit");
            continue;
        }
        const NameSlot& target = *slot->second;
        const std::string old = target.Name();
        // An unchanged name gives neither a change nor a problem, even for an item not in use.
        if (old == name)
            continue;
        if (!target.InUse() && !putInUse) {
            plan.problems.push_back({QVNameProblem::Skipped, row.line,
                                     At(row.line) + label + " is not in use; its name is skipped"});
            continue;
        }
        // Reached for an item not in use only when putInUse was given, so the change's flag is
        // true just for those.
        plan.changes.push_back({row.line, label, old, name, !target.InUse()});
    }
    // A CSV error is added after the row problems; rows read before it are still planned.
    if (table.errorLine != 0)
        plan.problems.push_back(
            {QVNameProblem::Error, table.errorLine, At(table.errorLine) + "not CSV: " + table.error});
    return plan;
}

bool ReadNamesFile(const std::string& path, std::string* text)
{
    // A names file larger than this is no list of names.
    constexpr std::size_t kMaxNamesFile = 16u << 20;
    const int fd = OpenForReading(path);
    if (fd < 0)
        return false;
    FdInBuf buf(fd);
    std::istream in(&buf);
    text->clear();
    char chunk[1 << 14];
    while (text->size() <= kMaxNamesFile && (in.read(chunk, sizeof chunk) || in.gcount() > 0))
        text->append(chunk, static_cast<std::size_t>(in.gcount()));
    // bad() tells a failed read from the end of the file.
    const bool ok = !in.bad() && text->size() <= kMaxNamesFile;
    ::close(fd);
    return ok;
}

void ApplyNameImport(CRADuzuduDoc& doc, const std::vector<QVNameChange>& changes)
{
    const std::vector<NameSlot> slots = Slots(doc);
    const auto arrays = Arrays(doc);
    for (const QVNameChange& change : changes) {
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const NameSlot& s) { return s.label == change.label; });
        if (slot == slots.end())
            continue;
        if (slot->arrayNo < 0) {
            QVPrefs& prefs = doc.Record().PREFS;
            // The slot label decides which of the two PREFS fields is written.
            SetText(change.label == kMasterPanelLabel ? prefs.PANEL_NAME_M : prefs.PANEL_NAME_S, change.newName);
            continue;
        }
        CQVDataArray& array = *arrays[static_cast<std::size_t>(slot->arrayNo)];
        // The item is put in use before its name is set.
        if (change.putInUse)
            array.SetValid(slot->index);
        array.SetName(slot->index, change.newName);
    }
}

} // namespace qv
