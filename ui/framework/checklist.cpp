/*
 * Builds checkable lists whose lines keep their bit index as item data, and converts between their
 * check boxes and a 64-bit set. Fill comes first; SetChecks writes a set onto the lines,
 * ReadChecks reads it back while keeping the bits no line shows, and SetAll does both.
 */
#include "checklist.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "qvdataarray.h"
#include "qvtext.h"

namespace checklist {

namespace {

int IndexOf(const QListWidgetItem* line) { return line->data(Qt::UserRole).toInt(); }

} // namespace

void Fill(QListWidget* list, const qv::CQVDataArray& array)
{
    if (!list)
        return;
    const QSignalBlocker block(list);
    list->clear();
    for (int i = 0; i < array.GetCount(); ++i) {
        if (!array.Exists(i))
            continue;
        auto* line = new QListWidgetItem(ListText(array.GetListText(i, false)), list);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Unchecked);
        line->setData(Qt::UserRole, i);
    }
    list->setCurrentRow(-1);
}

void SetChecks(QListWidget* list, uint64_t bits)
{
    if (!list)
        return;
    const QSignalBlocker block(list);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* line = list->item(row);
        // For example, bits 0x20 (bit 5 set) check the line holding index 5.
        line->setCheckState((bits >> IndexOf(line)) & 1 ? Qt::Checked : Qt::Unchecked);
    }
}

uint64_t ListedBits(const QListWidget* list)
{
    uint64_t bits = 0;
    if (!list)
        return bits;
    for (int row = 0; row < list->count(); ++row)
        bits |= uint64_t{1} << IndexOf(list->item(row));
    return bits;
}

uint64_t ReadChecks(const QListWidget* list, uint64_t stored)
{
    uint64_t bits = stored & ~ListedBits(list);
    if (!list)
        return bits;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* line = list->item(row);
        if (line->checkState() == Qt::Checked)
            bits |= uint64_t{1} << IndexOf(line);
    }
    return bits;
}

uint64_t SetAll(QListWidget* list, bool checked, uint64_t stored)
{
    // All ones checks every line; reading back then keeps the stored bits that no line shows.
    SetChecks(list, checked ? ~uint64_t{0} : 0);
    return ReadChecks(list, stored);
}

} // namespace checklist
