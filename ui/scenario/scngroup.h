#pragma once
// The base of the scenario steps: one part of the "Create Scenario" dialog
// that creates its controls, places them, and stores its choices into the
// working set with its checks.

#include <QCoreApplication>
#include <QString>
#include <memory>

#include "codecombobox.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class CEditFilter;
class CScnDialog;

namespace qv {
class CRADuzuduDoc;
struct QVScenarioSet;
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
    CEditFilter* AddEdit(int id, int limit, const QString& allowed = QString(), const QString& initial = QString());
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

    // The shared rows: a caption with an item list, "Name" with its edit,
    // a caption with a number edit and its unit, and a separating line.
    void CreateSelectionRow(int labelId, int listId, const QString& caption);
    // The name edit is called after its item ("Photocell name").
    void CreateNameRow(int labelId, int editId, const QString& item);
    // The value edit is called `name`, or after its caption when that is empty.
    void CreateValueRow(int labelId, int editId, int unitId, const QString& caption, const QString& unit,
                        int limit, const QString& initial, const QString& name = QString());
    void PlaceSelectionRow(int labelId, int listId, int& y) const;
    void PlaceNameRow(int labelId, int editId, int& y) const;
    void PlaceValueRow(int labelId, int editId, int unitId, int& y) const;
    void PlaceSeparator(int id, int& y) const;

    // The code of an item list's selected line (0 for "(none)").
    int SelectedCode(int listId) const;
    // The item data of a plain drop-down's selected line.
    int SelectedData(int listId) const;
    // An edit's text as a record name (at most 19 characters).
    void ReadName(int editId, char* name, int size) const;

private:
    CScnDialog& m_dialog;
};

// The confirm row: "Create Scenario" and "Cancel", which the dialog owns.
class CScnOkCancel : public CScnGroup {
public:
    using CScnGroup::CScnGroup;
    void LayoutStep(int& y) override;
};

// A new step of a step kind of the scenario table (index 0..13).
std::unique_ptr<CScnGroup> MakeScnStep(int kind, CScnDialog& dialog);
