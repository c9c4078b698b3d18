#pragma once
// The list of the power-on pages: one line per device with the state it
// takes when power comes back (Last, a fixed low or a fixed high state).

#include <QString>
#include <QTableWidget>
#include <set>
#include <vector>

#include "qvrecord.h"
#include "qvsettingsrules.h"

// The list shows the states of a whole set of devices (FIXED and STATE, the
// devices listed or not); its lines are the devices present. A field-table
// row (CFieldKind::PowerOn) puts the record's masks in and writes back the
// states the user changed.
class CPowerOnList : public QTableWidget {
    Q_OBJECT
public:
    // Columns: the device's bit (hidden), its state, its label.
    static constexpr int kColumnBit = 0;
    static constexpr int kColumnState = 1;
    static constexpr int kColumnDevice = 2;

    struct Line {
        int bit;
        QString label;
    };

    // stateText by qv::PowerOnState; widestDevice: a device line at least
    // as wide as any the list shows.
    CPowerOnList(const QString (&stateText)[3], const QString& deviceTitle, bool showTitles,
                 const QString& widestDevice, QWidget* parent);

    // The states shown, of every device of the set.
    const qv::QVPowerOn& States() const { return m_states; }
    void SetStates(const qv::QVPowerOn& states);
    // Rebuilds the lines, keeping the states; the selection mark stays on
    // its device, and no line is selected.
    void SetLines(const std::vector<Line>& lines);
    // The states of the selected lines.
    std::set<qv::PowerOnState> SelectedStates() const;
    // Sets the state of every selected line; false when none is selected.
    bool SetSelectedState(qv::PowerOnState state);

private:
    int BitOfRow(int row) const;
    QString StateText(int bit) const;

    QString m_stateText[3];
    qv::QVPowerOn m_states{};
};
