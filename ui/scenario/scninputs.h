#pragma once
// The input steps of a scenario: switch, timed switch, motion sensor,
// photocell and external input. Each chooses the input slot to overwrite,
// names it and sets what its kind needs.

#include "scngroup.h"

// What the input steps share: the input list, the name, the working record
// and target they fill, and the test that one input serves one step only.
class CScnInp : public CScnGroup {
public:
    // Which working record a step fills.
    enum Slot { SlotSwitch, SlotMotion, SlotPhoto, SlotExternal };

    // `base` is the step's first id: caption base, list base+1, "Name"
    // base+2, name edit base+3.
    CScnInp(CScnDialog& dialog, int base, const char* caption, int messageId, Slot slot);

    void CreateControls() override;
    bool StoreStep(bool quiet) override;
    void OnSelectionChange(int id) override;
    // The caption and the drop-down of inputs present on the panels.
    virtual void CreateItemSelect(int labelId, int listId, const QString& caption);

protected:
    int ListId() const { return m_base + 1; }
    int NameId() const { return m_base + 3; }
    // The kind's own fields of the working record; true when they passed.
    virtual bool StoreFields(qv::QVInputItem& rec) = 0;
    void PlaceItemRows(int& y) const;
    qv::QVInputItem& Record() const;
    // Adds the kind's own rows over the working record (stored by StoreRows).
    void AddFieldRows(std::vector<CRow<qv::QVInputItem>> rows);
    bool StoreFieldRows();

private:
    int& Target() const;
    CRow<qv::QVScenarioSet> TargetRow(int listId, const QString& caption) const;

    CFieldTable* m_targetRows = nullptr;
    CFieldTable* m_nameRows = nullptr;
    CFieldTable* m_fieldRows = nullptr;
    int m_base;
    const char* m_caption;
    int m_messageId;
    Slot m_slot;
};

class CScnSwitch : public CScnInp {
public:
    explicit CScnSwitch(CScnDialog& dialog);
    void CreateControls() override;
    void LayoutStep(int& y) override;

protected:
    bool StoreFields(qv::QVInputItem& rec) override;
};

class CScnSwTimed : public CScnInp {
public:
    static constexpr int IDC_TIME = 10105;

    explicit CScnSwTimed(CScnDialog& dialog);
    void CreateControls() override;
    void LayoutStep(int& y) override;

protected:
    bool StoreFields(qv::QVInputItem& rec) override;
};

class CScnMotion : public CScnInp {
public:
    explicit CScnMotion(CScnDialog& dialog);
    void CreateControls() override;
    void LayoutStep(int& y) override;

protected:
    bool StoreFields(qv::QVInputItem& rec) override;
};

// The photocell: range, ON and OFF thresholds in the range's units (stored
// as percentages of its span) and the OFF delay.
class CScnPhoto : public CScnInp {
public:
    static constexpr int IDC_RANGE = 2951;
    static constexpr int IDC_ON = 2961;
    static constexpr int IDC_ON_UNIT = 2962;
    static constexpr int IDC_OFF = 2971;
    static constexpr int IDC_OFF_UNIT = 2972;
    static constexpr int IDC_DELAY = 2981;

    explicit CScnPhoto(CScnDialog& dialog);
    void CreateControls() override;
    void LayoutStep(int& y) override;
    void OnSelectionChange(int id) override;
    int GetRange() const { return m_range; }

protected:
    bool StoreFields(qv::QVInputItem& rec) override;

private:
    // Allowed characters, length and unit of both thresholds.
    void ApplyRangeFormat();
    // Re-expresses the thresholds in the range chosen in the list, or puts
    // the list back when a threshold does not read in the current range.
    void ChangeRange();

    int m_range = 0;
};

// An external input: a switch of a chosen kind.
class CScnInput : public CScnInp {
public:
    static constexpr int IDC_TYPE = 10405;

    explicit CScnInput(CScnDialog& dialog);
    void CreateControls() override;
    void LayoutStep(int& y) override;

protected:
    bool StoreFields(qv::QVInputItem& rec) override;
};
