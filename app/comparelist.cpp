/*
 * Builds a three-column tree of differences from a list of changes. Consecutive changes of one
 * section go under a bold section line, and changes of one item go under an item line within it.
 * Every line keeps its section, item and label strings in data roles of column 0. Activating a
 * line hands those strings to OpenChange, which picks a page of the view in one of three ways: by
 * the file's section key for unreported settings, by an array label that appears among the item's
 * words, or by a table of installation-wide sections.
 */
#include "comparelist.h"

#include <QHeaderView>
#include <QRegularExpression>

#include "formindexview.h"
#include "qvtext.h"
#include "raduzuduview.h"

namespace {

// These roles let a line be opened from its own data, without walking up to its parents or reading
// its shown text.
constexpr int kSectionRole = Qt::UserRole;
constexpr int kItemRole = Qt::UserRole + 1;
constexpr int kLabelRole = Qt::UserRole + 2;

// The page of each report section that is no list of items; a line that
// another page edits is named by its label.
const struct {
    const char* section;
    // OpenChange takes the first entry that matches, so the entries with a label must come before
    // the null one of their section: "Astro clock" meets its own entry before the catch-all entry
    // that opens "Date/Time".
    const char* label; // null: every other line of the section
    const char* page;
} kSectionPages[] = {
    {"System preferences", "Master panel name", "Panel Names"},
    {"System preferences", "Secondary panel name", "Panel Names"},
    {"System preferences", "Astro clock", "Astro Clock"},
    {"System preferences", nullptr, "Date/Time"},
    {"Power-on settings", nullptr, "Power-on Settings"},
    {"After-Hours Sweep", nullptr, "After-Hours Sweep"},
    {"Blink Alert", nullptr, "Blink Alert"},
    {"Automatic Holidays", nullptr, "Standard Holidays"},
    {"Demand response", nullptr, "Demand Response"},
};

// The page of each file section, for settings the report does not show.
const struct {
    // Matched against the capitals of a key, so "SCHEDULE#5" finds "SCHEDULE" and opens the
    // "Schedules" page.
    const char* section;
    const char* page;
} kFilePages[] = {
    {"PREFS", "Date/Time"},          {"POWER_ON", "Power-on Settings"}, {"DIMPOWERON", "Dimmer Power-on Settings"},
    {"SWEEP", "After-Hours Sweep"},  {"BLINK_ALERT", "Blink Alert"},    {"AUTO_HOL", "Standard Holidays"},
    {"OPEN_CLOSE", "Open/Close"},    {"RELAYS", "Relay Function"},      {"GROUPS", "Groups"},
    {"SCHEDULE", "Schedules"},       {"HOLIDAY", "Holiday Dates"},      {"HOL_SCH", "Holiday Schedules"},
    {"INPUTS", "Inputs"},            {"OUTPUTS", "Outputs"},            {"USERS", "Access Control"},
    {"PRESETS", "Presets"},          {"DIMMING", "Demand Response"},    {"DIMMERS", "Dimmers"},
    {"DIMINPS", "Dimmer Inputs"},
};

// Opens `page` and its item `index` (see CRADuzuduView::OpenPageItem) and
// gives the page the focus.
bool OpenPageItem(CRADuzuduView* view, CFormPageView* page, int index)
{
    // When the view reports failure, the focus stays where it was.
    if (!view->OpenPageItem(page, index))
        return false;
    page->setFocus();
    return true;
}

// Line breaks become spaces so that record text fits on one row; section names are compared in
// this form when lines are grouped.
QString Text(const std::string& s) { return FromRecordText(s).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

} // namespace

bool OpenChange(CRADuzuduView* view, const QString& section, const QString& item, const QString& label)
{
    // The list holds the view through a QPointer, so a closed view arrives here as null and
    // nothing opens.
    if (!view)
        return false;
    if (section == QLatin1String(qv::kUnreportedSection)) {
        // "SCHEDULE#5", or "PREFS" for a section of one.
        static const QRegularExpression key(QStringLiteral("^([A-Z_]+)(?:#(\\d+))?$"));
        // "SCHEDULE#5" captures "SCHEDULE" and "5"; "PREFS" leaves the second capture empty; lower
        // case or other characters fail the match and return false.
        const QRegularExpressionMatch m = key.match(item);
        if (!m.hasMatch())
            return false;
        // The key counts items from 1 and the page from 0, so "#5" opens item 4; without a number,
        // -1 opens only the page. A section missing from the table opens nothing.
        for (const auto& p : kFilePages)
            if (m.captured(1) == QLatin1String(p.section))
                return OpenPageItem(view, view->FindPage(QString::fromLatin1(p.page)),
                                    m.captured(2).isEmpty() ? -1 : m.captured(2).toInt() - 1);
        return false;
    }
    if (!item.isEmpty()) {
        // The item's label is a word of its title; labels differ between arrays.
        const QStringList words = item.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        // Only pages that are lists of items are searched, in the view's order and from item 0 up,
        // so a label shared by two arrays opens the earlier page.
        for (CFormPageView* page : view->GetPages()) {
            auto* items = qobject_cast<CFormIndexView*>(page);
            if (!items)
                continue;
            const qv::CQVDataArray& array = items->GetArray();
            for (int i = 0; i < array.GetCount(); ++i)
                if (words.contains(QString::fromStdString(array.GetLabel(i))))
                    return OpenPageItem(view, page, i);
        }
        // An item found in no array opens nothing; the section table is not tried for it.
        return false;
    }
    // Lines with no item belong to installation-wide sections and are found by section and, where
    // the table has one, by label.
    for (const auto& p : kSectionPages)
        if (section == QLatin1String(p.section) && (!p.label || label == QLatin1String(p.label)))
            return OpenPageItem(view, view->FindPage(QString::fromLatin1(p.page)), -1);
    return false;
}

CCompareList::CCompareList(const std::vector<qv::QVChange>& changes, CRADuzuduView* view, QWidget* parent)
    : QTreeWidget(parent), m_view(view)
{
    setObjectName(QString::fromLatin1(kObjectName));
    setColumnCount(3);
    setHeaderLabels({tr("Setting"), tr("Old value"), tr("New value")});
    setAccessibleName(tr("Differences"));
    setAlternatingRowColors(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->resizeSection(0, 280);
    header()->resizeSection(1, 170);

    // The last section and item lines made; only consecutive changes share them, so a section that
    // comes back after another gets a second top-level line.
    QTreeWidgetItem* section = nullptr;
    QTreeWidgetItem* item = nullptr;
    for (const qv::QVChange& c : changes) {
        const QString sectionText = Text(c.section);
        const QString itemText = Text(c.item);
        if (!section || section->text(0) != sectionText) {
            section = new QTreeWidgetItem(this, {sectionText});
            QFont bold = section->font(0);
            bold.setBold(true);
            section->setFont(0, bold);
            section->setData(0, kSectionRole, sectionText);
            section->setFirstColumnSpanned(true);
            // Cleared so that an item of the same name in the new section gets a line of its own.
            item = nullptr;
        }
        // Each line gets the three roles, with its first column as label (empty when there are no
        // texts), and a tooltip per column so that cut-off values can still be read.
        auto line = [&](QTreeWidgetItem* parentLine, const QStringList& texts) {
            auto* l = new QTreeWidgetItem(parentLine, texts);
            l->setData(0, kSectionRole, sectionText);
            l->setData(0, kItemRole, itemText);
            l->setData(0, kLabelRole, texts.value(0));
            for (int col = 0; col < 3; ++col)
                l->setToolTip(col, l->text(col));
            return l;
        };
        // An added or removed item is one line with no children; clearing the item makes any
        // following change to it start a new item line.
        if (c.kind == qv::QVChange::Added) {
            line(section, {itemText, tr("(not in use)"), tr("added")});
            item = nullptr;
            continue;
        }
        if (c.kind == qv::QVChange::Removed) {
            line(section, {itemText, tr("in use"), tr("removed")});
            item = nullptr;
            continue;
        }
        // A change with no item hangs under its section; one with an item goes under an item line,
        // which is reused while consecutive changes name the same item.
        QTreeWidgetItem* owner = section;
        if (!itemText.isEmpty()) {
            if (!item || item->text(0) != itemText) {
                item = line(section, {itemText});
                // The item line has only a title, so it spans all three columns; its label role is
                // the item text.
                item->setFirstColumnSpanned(true);
            }
            owner = item;
        }
        line(owner, {Text(c.label), Text(c.before), Text(c.after)});
    }
    // Every group starts open, and the first section is current so the keyboard has a starting
    // point.
    expandAll();
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
    // Enter and a double-click both activate a line.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* l) { OpenLine(l); });
}

bool CCompareList::OpenLine(QTreeWidgetItem* line)
{
    // A null line or a view that has gone yields false.
    if (!line || !m_view)
        return false;
    return OpenChange(m_view, line->data(0, kSectionRole).toString(), line->data(0, kItemRole).toString(),
                      line->data(0, kLabelRole).toString());
}
