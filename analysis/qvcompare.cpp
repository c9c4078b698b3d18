#include "qvcompare.h"

#include <cstring>
#include <map>
#include <utility>

#include "qvcsv.h"
#include "qvfile.h"
#include "qvreport.h"
#include "qvschema.h"
#include "qvtextenc.h"
#include "raduzududoc.h"

namespace qv {

const char* const kUnreportedSection = "Settings not in the report";

namespace {

// A line of a report block; a label that occurs more than once in a block
// (the day lines of a time block) is told apart by its occurrence.
struct KeyLine {
    std::string label;
    std::string value;
};

struct Block {
    std::string heading; // what identifies the item; empty for the section's own lines
    std::string title;   // the item as the report heads it
    std::string name;    // item name, or the state of a part of an item
    std::vector<KeyLine> keys;
    std::string itemHeading; // the whole item's heading and title, for its parts
    std::string itemTitle;
};

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

struct Section {
    std::string title;
    std::vector<Block> blocks; // blocks[0] holds the section's own lines
};

std::vector<Section> ReportSections(const CRADuzuduDoc& doc)
{
    std::vector<QVReportEntry> entries;
    CQVReport report(&doc, false);
    report.SetEntrySink(&entries);
    report.Build();
    std::vector<Section> sections;
    for (QVReportEntry& e : entries) {
        switch (e.kind) {
        case QVReportEntry::Section:
            sections.push_back({std::move(e.text), {Block{}}});
            break;
        case QVReportEntry::Item: {
            if (sections.empty())
                break;
            std::vector<Block>& blocks = sections.back().blocks;
            // A heading that starts with a blank is a part of the item before
            // it (a preset's action, a dimmer input's switch).
            if (!e.text.empty() && e.text[0] == ' ' && blocks.size() > 1) {
                const std::string owner = blocks.back().itemHeading;
                const std::string ownerTitle = blocks.back().itemTitle;
                const std::string part = Trimmed(e.text);
                blocks.push_back({owner + " / " + part, ownerTitle + ", " + part, Trimmed(e.id), {}, owner, ownerTitle});
            } else {
                const std::string heading = Trimmed(e.text + ' ' + e.id);
                std::string title = heading;
                if (!e.value.empty())
                    title += " \"" + e.value + "\"";
                blocks.push_back({heading, title, std::move(e.value), {}, heading, title});
            }
            break;
        }
        case QVReportEntry::Key:
            if (!sections.empty())
                sections.back().blocks.back().keys.push_back({std::move(e.text), std::move(e.value)});
            break;
        }
    }
    return sections;
}

std::string ItemTitle(const Block& block) { return block.title; }

// Labels with their occurrence number, so that repeated labels pair up in order.
std::vector<std::pair<std::string, const KeyLine*>> Keyed(const std::vector<KeyLine>& keys)
{
    std::map<std::string, int> seen;
    std::vector<std::pair<std::string, const KeyLine*>> out;
    for (const KeyLine& k : keys)
        out.emplace_back(k.label + '\n' + std::to_string(seen[k.label]++), &k);
    return out;
}

void CompareBlocks(const std::string& section, const Block& a, const Block& b, std::vector<QVChange>& out)
{
    const std::string item = a.heading.empty() ? std::string() : ItemTitle(b);
    if (a.name != b.name)
        out.push_back({QVChange::Changed, section, item, "Name", a.name, b.name});
    const auto before = Keyed(a.keys);
    const auto after = Keyed(b.keys);
    std::map<std::string, const KeyLine*> afterByKey(after.begin(), after.end());
    std::map<std::string, const KeyLine*> beforeByKey(before.begin(), before.end());
    for (const auto& [key, line] : before) {
        const auto it = afterByKey.find(key);
        if (it == afterByKey.end())
            out.push_back({QVChange::Changed, section, item, line->label, line->value, "(none)"});
        else if (it->second->value != line->value)
            out.push_back({QVChange::Changed, section, item, line->label, line->value, it->second->value});
    }
    for (const auto& [key, line] : after)
        if (beforeByKey.find(key) == beforeByKey.end())
            out.push_back({QVChange::Changed, section, item, line->label, "(none)", line->value});
}

void CompareSections(const Section& a, const Section& b, std::vector<QVChange>& out)
{
    CompareBlocks(a.title, a.blocks[0], b.blocks[0], out);
    std::map<std::string, const Block*> inB;
    for (std::size_t i = 1; i < b.blocks.size(); ++i)
        inB[b.blocks[i].heading] = &b.blocks[i];
    std::map<std::string, const Block*> inA;
    for (std::size_t i = 1; i < a.blocks.size(); ++i)
        inA[a.blocks[i].heading] = &a.blocks[i];
    // Items in the order the second report lists them, removed ones where
    // the first report had them.
    std::size_t ia = 1, ib = 1;
    while (ia < a.blocks.size() || ib < b.blocks.size()) {
        if (ia < a.blocks.size() && !inB.count(a.blocks[ia].heading)) {
            out.push_back({QVChange::Removed, a.title, ItemTitle(a.blocks[ia]), {}, {}, {}});
            ++ia;
        } else if (ib < b.blocks.size() && !inA.count(b.blocks[ib].heading)) {
            out.push_back({QVChange::Added, a.title, ItemTitle(b.blocks[ib]), {}, {}, {}});
            ++ib;
        } else if (ib < b.blocks.size()) {
            CompareBlocks(a.title, *inA[b.blocks[ib].heading], b.blocks[ib], out);
            ++ib;
            ++ia;
        } else {
            ++ia;
        }
    }
}

std::size_t FieldBytes(const QVKeyDesc& key)
{
    if (key.Code() == VT_TEXT)
        return static_cast<std::size_t>(key.Count()) + 1;
    return key.ElementSize() * static_cast<std::size_t>(key.IsArray() ? key.Count() : 1);
}

bool ItemInUse(const QVRecord& rec, const QVSectionDesc& sec, int item)
{
    return !sec.HasValidFlag() || LoadNumber(SectionBase(rec, sec, item) + sec.keys[0].offset, VT_VALID) != 0;
}

// Keys that differ but change no report line: found by making each change
// alone in a copy of `a` and comparing the reports.
void CompareUnreported(const CRADuzuduDoc& a, const CRADuzuduDoc& b, std::vector<QVChange>& out)
{
    const std::vector<std::string> baseLines = [&] {
        CQVReport r(&a, false);
        r.Build();
        return r.GetLines();
    }();
    CRADuzuduDoc probe;
    probe.Record() = a.Record();
    probe.SetPanelConfig(a.GetPanel().masterType, a.GetPanel().secondaryType, a.GetPanel().dimmerBoards);
    for (const QVSectionDesc* sec = Schema(); sec->name; ++sec) {
        const int items = sec->IsArray() ? sec->itemCount : 1;
        for (int item = 0; item < items; ++item) {
            // Only items in use in both count: the others are not in the files.
            if (!ItemInUse(a.Record(), *sec, item) || !ItemInUse(b.Record(), *sec, item))
                continue;
            const uint8_t* pa = SectionBase(a.Record(), *sec, item);
            const uint8_t* pb = SectionBase(b.Record(), *sec, item);
            for (const QVKeyDesc* k = sec->keys; k->name; ++k) {
                if (k->Code() == VT_VALID || std::memcmp(pa + k->offset, pb + k->offset, FieldBytes(*k)) == 0)
                    continue;
                const std::string before = FormatKeyValue(pa + k->offset, *k);
                const std::string after = FormatKeyValue(pb + k->offset, *k);
                if (before == after)
                    continue; // bytes past a text's end
                uint8_t* field = SectionBase(probe.Record(), *sec, item) + k->offset;
                std::memcpy(field, pb + k->offset, FieldBytes(*k));
                CQVReport r(&probe, false);
                r.Build();
                std::memcpy(field, pa + k->offset, FieldBytes(*k));
                if (r.GetLines() != baseLines)
                    continue; // the report shows it
                std::string where = sec->name;
                if (sec->IsArray())
                    where += "#" + std::to_string(item + 1);
                out.push_back({QVChange::Changed, kUnreportedSection, where, k->name, before, after});
            }
        }
    }
}

const char* KindWord(QVChange::Kind kind)
{
    switch (kind) {
    case QVChange::Added:
        return "added";
    case QVChange::Removed:
        return "removed";
    default:
        return "changed";
    }
}

} // namespace

std::vector<QVChange> CompareConfigurations(const CRADuzuduDoc& a, const CRADuzuduDoc& b)
{
    std::vector<QVChange> changes;
    const std::vector<Section> sa = ReportSections(a);
    const std::vector<Section> sb = ReportSections(b);
    // Both reports have the same sections in the same order.
    for (std::size_t i = 0; i < sa.size() && i < sb.size(); ++i)
        CompareSections(sa[i], sb[i], changes);
    CompareUnreported(a, b, changes);
    return changes;
}

std::string FormatChangesText(const std::vector<QVChange>& changes)
{
    std::string out;
    std::string lastHeading;
    for (const QVChange& c : changes) {
        // A name's line break or tab is shown escaped, so that it cannot
        // break a line of the output or forge another.
        const std::string heading = EscapeControls(c.item.empty() ? c.section : c.section + ": " + c.item);
        if (c.kind != QVChange::Changed) {
            out += heading + " (" + KindWord(c.kind) + ")\n";
            lastHeading.clear();
            continue;
        }
        if (heading != lastHeading)
            out += heading + "\n";
        lastHeading = heading;
        out += "  " + EscapeControls(c.label) + ": " + EscapeControls(c.before) + " -> " + EscapeControls(c.after) + "\n";
    }
    return out;
}

std::string FormatChangesCsv(const std::vector<QVChange>& changes)
{
    // Names and values hold the record's Windows-1252 texts; CSV is UTF-8.
    std::string out = CsvRow({"Change", "Section", "Item", "Label", "Old", "New"});
    for (const QVChange& c : changes)
        out += RecordTextToUtf8(CsvRow({KindWord(c.kind), c.section, c.item, c.label, c.before, c.after}));
    return out;
}

} // namespace qv
