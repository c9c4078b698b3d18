#pragma once
// The power-on pages: a list of devices, each with the state it takes when
// power comes back (a fixed low state, its last state or a fixed high
// state), and three check boxes that set the state of the selected rows.

#include <vector>

#include "formpageview.h"
#include "qvrecord.h"
#include "qvsettingsrules.h"

class QCheckBox;
class QTableWidget;

// The page edits a working copy of the FIXED and STATE masks. The copy is
// taken from the record each time the page is loaded, so that Undo, Reload
// and another window of the document are never overwritten by an older copy;
// a panel change keeps it (devices no longer listed keep their settings),
// and storing writes it back.
class CPowerOnPage : public CFormPageView {
    Q_OBJECT
public:
    // Columns of the list: the device's bit (hidden), its state, its label.
    static constexpr int kColumnBit = 0;
    static constexpr int kColumnState = 1;
    static constexpr int kColumnDevice = 2;

    bool StorePage() override;
    void OnPanelChanged() override;
    void LoadPage() override;

protected:
    // What differs between the pages. The three check boxes take the ids
    // after the list's: the fixed low state, the last state, the fixed high state.
    struct Setup {
        int listId;
        QString deviceTitle;
        QString stateText[3]; // by qv::PowerOnState
        bool showTitles;      // the column titles above the list
        QString widestDevice; // a device line at least as wide as any the list shows
    };
    struct Row {
        int bit;
        QString label;
    };

    CPowerOnPage(qv::CRADuzuduDoc& doc, const QString& caption, const Setup& setup, QWidget* parent);

    // The devices present on the configured panels, in list order.
    virtual std::vector<Row> ListedRows() const = 0;
    // The masks as the record holds them, and back.
    virtual qv::QVPowerOn ReadRecord() const = 0;
    virtual void WriteRecord(const qv::QVPowerOn& masks) = 0;

    void OnInitialUpdate() override;

private:
    // Rebuilds the rows from the working copy; the selection mark stays on
    // its device, and no row is selected.
    void Rebuild();
    void RefreshChecks();
    void OnStateClicked(qv::PowerOnState state);
    int BitOfRow(int row) const;

    Setup m_setup;
    QTableWidget* m_list;
    QCheckBox* m_boxes[3]; // by qv::PowerOnState
    qv::QVPowerOn m_masks{};
};
