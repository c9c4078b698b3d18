#pragma once
// The base of the scenario steps: one part of the "Create Scenario" dialog
// that creates its controls, places them, and stores its choices into the
// working set with its checks.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "codecombobox.h"
#include "fieldrows.h"
#include "qvscenario.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class CEditFilter;
class CScnDialog;

namespace qv {
class CRADuzuduDoc;
} // namespace qv

// The item drop-downs of the steps: "(none)" (code 0), then the items, coded
// as the record refers to them.
class CScnItemComboBox : public CCodeComboBox {
    Q_OBJECT
public:
    // The wizard creates what it picks: a code the list does not offer
    // selects "(none)", so the step asks for a choice.
    explicit CScnItemComboBox(QWidget* parent = nullptr) : CCodeComboBox(parent) { SetOfferedOnly(true); }

    // Inputs present on the panels, coded index + 1.
    void FillInputs(const qv::CRADuzuduDoc& doc);
    // All schedules, coded index + 1.
    void FillSchedules(const qv::CRADuzuduDoc& doc);
    // Relays present on the panels (1..48), then every group (101..132).
    void FillDevices(const qv::CRADuzuduDoc& doc);
};

// Steps are made for one run of a dialog and live as long as it. The dialog
// calls, on every step in order: CreateControls once, LayoutStep whenever
// the steps are placed, StoreStep for every check, and the On... handlers
// for every notification of any step control (each step picks its own ids).
class CScnGroup {
    Q_DECLARE_TR_FUNCTIONS(CScnGroup)
public:
    explicit CScnGroup(CScnDialog& dialog);
    virtual ~CScnGroup();
    CScnGroup(const CScnGroup&) = delete;
    CScnGroup& operator=(const CScnGroup&) = delete;

    virtual void CreateControls();
    // Places the controls from the running position y and advances it.
    virtual void LayoutStep(int& y);
    // Reads the controls into the working set and checks them; true when
    // all passed. Quiet or not, the marks are the same.
    virtual bool StoreStep(bool quiet);
    bool CheckStep() { return StoreStep(false); }
    virtual void OnEditChange(int id);
    virtual void OnButtonClick(int id);
    virtual void OnSelectionChange(int id);
    // Shows every field table of the step in its controls: once, after
    // CreateControls has made and filled them.
    void ShowRows() const;

protected:
    // Row geometry shared by all steps, in pixels.
    static constexpr int kLabelX = 20;
    static constexpr int kListX = 150;
    static constexpr int kListWidth = 210;
    static constexpr int kSelectionRow = 22;
    static constexpr int kNameRow = 25;
    static constexpr int kValueRow = 25;
    static constexpr int kSeparatorRow = 20;
    static constexpr int kLabelHeight = 17;
    static constexpr int kComboHeight = 21;
    static constexpr int kEditHeight = 21;

    CScnDialog& Dialog() const { return m_dialog; }
    qv::CRADuzuduDoc& Doc() const;
    qv::QVScenarioSet& Working() const;

    // Controls on the dialog's canvas, with their ids; edits, lists and
    // buttons report to the dialog.
    QLabel* AddLabel(int id, const QString& text);
    CEditFilter* AddEdit(int id);
    QComboBox* AddCombo(int id);
    CScnItemComboBox* AddItemCombo(int id);
    QPushButton* AddButton(int id, const QString& text);
    QFrame* AddSeparator(int id);
    // Makes the label lead to the control (Alt+its letter) and names the
    // control for screen readers.
    void Name(int labelId, int controlId, const QString& name) const;
    // Moves a control of the dialog; a missing control is skipped. Returns
    // the control's right edge: a control of fixed width keeps its width.
    int Place(int id, int x, int y, int width, int height) const;

    // The shared rows' places: a caption with an item list, "Name" with its
    // edit, a caption with a number edit and its unit, and a separating line.
    void PlaceSelectionRow(int labelId, int listId, int& y) const;
    void PlaceNameRow(int labelId, int editId, int& y) const;
    void PlaceValueRow(int labelId, int editId, int unitId, int& y) const;
    void PlaceSeparator(int id, int& y) const;

    // The step's fields of a working record: makes each row's caption,
    // control and unit on the canvas, in row order (which is the tab
    // order), and keeps their field table, whose edits get their limits.
    // Check lists and time entries are made by the step itself. The step
    // places the controls by id in LayoutStep and stores the table in
    // StoreStep; the table writes a row only when the user has edited its
    // control or it no longer shows what the table last showed in it.
    template <class Rec>
    CFieldTable* AddRows(std::vector<CRow<Rec>> rows, std::function<Rec*()> record)
    {
        std::vector<CField<Rec>> fields;
        fields.reserve(rows.size());
        for (CRow<Rec>& row : rows) {
            BuildRow(row.field.desc, row.look);
            fields.push_back(std::move(row.field));
        }
        return AddTable(MakeFieldTable<Rec>(std::move(fields), std::move(record)));
    }

    // The code of an item list's selected line (0 for "(none)").
    int SelectedCode(int listId) const;
    // The item data of a plain drop-down's selected line.
    int SelectedData(int listId) const;

private:
    void BuildRow(const CFieldDesc& desc, const CRowLook& look);
    CFieldTable* AddTable(std::unique_ptr<CFieldTable> table);

    CScnDialog& m_dialog;
    std::vector<std::unique_ptr<CFieldTable>> m_tables;
};

// The list row of a step's item: the working set's target index, shown as
// the list's code (index + 1, "(none)" for -1).
template <int qv::QVScenarioSet::*Target>
struct CScnTarget {
    using Record = qv::QVScenarioSet;
    static int Get(const Record& w) { return w.*Target + 1; }
    static void Set(Record& w, int code) { w.*Target = code - 1; }
};
// A step's item drop-down (the step fills it) over the working set's
// choice that `Access` reads and writes as the list's code.
template <class Access>
CRow<qv::QVScenarioSet> ScnCodeRow(int id, const QString& caption)
{
    CRowLook look;
    look.label = caption;
    return MakeRow<Access>({id, CFieldKind::Code, 0, 0, 0, 0, 0, nullptr}, look);
}
template <int qv::QVScenarioSet::*Target>
CRow<qv::QVScenarioSet> ScnTargetRow(int id, const QString& caption)
{
    return ScnCodeRow<CScnTarget<Target>>(id, caption);
}

// The name row of a step's item: "Name" and an edit of the record's name,
// which takes what the record's field holds.
template <auto Member>
auto ScnNameRow(int labelId, int editId)
{
    return TextRow<Member>(editId, QCoreApplication::translate("CScnGroup", "Name")).LabelId(labelId);
}

// The confirm row: "Create Scenario" and "Cancel", which the dialog owns.
class CScnOkCancel : public CScnGroup {
public:
    using CScnGroup::CScnGroup;
    void LayoutStep(int& y) override;
};

// A new step of a step kind of the scenario table (index 0..13).
std::unique_ptr<CScnGroup> MakeScnStep(int kind, CScnDialog& dialog);
