#pragma once
// The power-on pages: a list of devices, each with the state it takes when
// power comes back (a fixed low state, its last state or a fixed high
// state), and three check boxes that set the state of the selected rows.

#include <vector>

#include "formpageview.h"
#include "poweronlist.h"
#include "qvrecord.h"
#include "qvsettingsrules.h"

class QCheckBox;

// The list is the field of the FIXED and STATE masks (a field-table row the
// page adds for its record): each load shows the record as it is, so Undo,
// Reload and another window of the document are never overwritten, and a
// store writes only the devices whose state the user changed. A panel
// change rebuilds the lines and keeps the states shown (devices no longer
// listed keep their settings).
class CPowerOnPage : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int kColumnBit = CPowerOnList::kColumnBit;
    static constexpr int kColumnState = CPowerOnList::kColumnState;
    static constexpr int kColumnDevice = CPowerOnList::kColumnDevice;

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
    using Row = CPowerOnList::Line;

    // The derived page adds the field of its masks:
    //     AddFields<Rec>({PowerOnField<&Rec::FIXED, &Rec::STATE>(listId)}, record);
    CPowerOnPage(qv::CRADuzuduDoc& doc, const QString& caption, const Setup& setup, QWidget* parent);

    // The devices present on the configured panels, in list order.
    virtual std::vector<Row> ListedRows() const = 0;

    void OnInitialUpdate() override;

private:
    // Rebuilds the lines for the devices present.
    void Rebuild();
    void RefreshChecks();
    void OnStateClicked(qv::PowerOnState state);

    CPowerOnList* m_list;
    QCheckBox* m_boxes[3]; // by qv::PowerOnState
};
