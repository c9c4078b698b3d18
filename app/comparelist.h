#pragma once
// The differences between the active document and a file as a list grouped
// by section, each changed line with its old and new value; activating a
// line opens its page and item in the document.

#include <QPointer>
#include <QTreeWidget>
#include <vector>

#include "qvcompare.h"

class CRADuzuduView;

class CCompareList : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "compareList";

    // Lists `changes` of the document shown in `view`.
    CCompareList(const std::vector<qv::QVChange>& changes, CRADuzuduView* view, QWidget* parent = nullptr);

    // Opens the page and item of a line; false when it names none that the
    // document's window has, or the current page does not let go.
    bool OpenLine(QTreeWidgetItem* line);

private:
    QPointer<CRADuzuduView> m_view;
};

// Opens the page that edits a change's section and item: the item's label
// ("S05" of "Schedule S05 \"Lobby\"") or the file's section and number
// ("SCHEDULE#5") for a setting the report does not show; a line of an
// installation-wide section by its `label`.
bool OpenChange(CRADuzuduView* view, const QString& section, const QString& item, const QString& label = QString());
