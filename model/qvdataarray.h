#pragma once
// Item arrays: one object per array section of the record, giving the pages,
// lists, report and wizard one way to count, label, test, clear and name items.

#include <string>

#include "qvdeviceref.h"
#include "qvrecord.h"

namespace qv {

// The panel configuration: the two panel types, the dimmer boards and the
// counts derived from them.
struct QVPanelConfig {
    int masterType = 1;      // 0..3: 4, 8, 16 or 24 relays
    int secondaryType = 0;   // 0..3: none, 8, 16 or 24 relays
    int dimmerBoards = 1;    // bit b: dimming board b+1 present
    int masterRelays = 8;
    int masterAux = 4;
    int masterDryContacts = 2;
    int secondaryRelays = 0;
    int secondaryAux = 0;
    int secondaryDryContacts = 0;

    // Recomputes the six counts from the two types.
    void DeriveCounts();
    // The INFO_FLAGS word of this configuration, keeping bits 12..31 of `old`.
    uint32_t InfoFlags(uint32_t old) const;
};

constexpr char kListBullet = '\x95'; // marks items in use in item lists (Windows-1252 bullet)

class CQVDataArray {
public:
    explicit CQVDataArray(std::string prefix = std::string()) : m_prefix(std::move(prefix)) {}
    virtual ~CQVDataArray() = default;
    CQVDataArray(const CQVDataArray&) = delete;
    CQVDataArray& operator=(const CQVDataArray&) = delete;

    virtual bool IsValid(int index) const;
    virtual bool Exists(int index) const;
    virtual void SetValid(int index);
    virtual void Clear(int index);
    void ClearAll();
    virtual int GetCount() const;
    virtual std::string GetName(int index) const;
    virtual void SetName(int index, const std::string& name);
    virtual std::string GetLabel(int index) const;
    // Label and name as shown in item lists; with the mark, in-use items begin
    // with a bullet and the others with two blanks.
    std::string GetListText(int index, bool withMark) const;

protected:
    std::string m_prefix;
};

// Common code of the twelve arrays: the items live in the record.
template <class Item, int N>
class CQVItemArray : public CQVDataArray {
public:
    CQVItemArray(Item* items, std::string prefix) : CQVDataArray(std::move(prefix)), m_items(items) {}

    bool IsValid(int index) const override { return InRange(index) && m_items[index].VALID == 1; }
    void SetValid(int index) override
    {
        if (InRange(index))
            m_items[index].VALID = 1;
    }
    void Clear(int index) override
    {
        if (!InRange(index))
            return;
        Item& it = m_items[index];
        it.VALID = 0;
        it.NAME[0] = '\0';
        ClearFields(it);
    }
    int GetCount() const override { return N; }
    std::string GetName(int index) const override { return InRange(index) ? m_items[index].NAME : std::string(); }
    void SetName(int index, const std::string& name) override
    {
        if (InRange(index))
            SetText(m_items[index].NAME, name);
    }

    Item& operator[](int index) { return m_items[index]; }
    const Item& operator[](int index) const { return m_items[index]; }

protected:
    static bool InRange(int index) { return index >= 0 && index < N; }
    // The item's cleared values other than VALID and NAME.
    virtual void ClearFields(Item& item) = 0;

    Item* m_items;
};

class CQVOpenClose : public CQVItemArray<QVOpenCloseItem, kOpenCloseCount> {
public:
    explicit CQVOpenClose(QVRecord& rec) : CQVItemArray(rec.OPEN_CLOSE, "OC") { ClearAll(); }
protected:
    void ClearFields(QVOpenCloseItem& item) override;
};

class CQVRelayFunc : public CQVItemArray<QVRelayItem, kRelayCount> {
public:
    CQVRelayFunc(QVRecord& rec, const QVPanelConfig& panel) : CQVItemArray(rec.RELAYS, ""), m_panel(panel) { ClearAll(); }
    bool Exists(int index) const override;
    std::string GetLabel(int index) const override;
protected:
    void ClearFields(QVRelayItem& item) override;
private:
    const QVPanelConfig& m_panel;
};

class CQVGroups : public CQVItemArray<QVGroupItem, kGroupCount> {
public:
    explicit CQVGroups(QVRecord& rec) : CQVItemArray(rec.GROUPS, "G") { ClearAll(); }
protected:
    void ClearFields(QVGroupItem& item) override;
};

class CQVSchedules : public CQVItemArray<QVScheduleItem, kScheduleCount> {
public:
    explicit CQVSchedules(QVRecord& rec) : CQVItemArray(rec.SCHEDULE, "S") { ClearAll(); }
protected:
    void ClearFields(QVScheduleItem& item) override;
};

class CQVHolDates : public CQVItemArray<QVHolidayItem, kHolidayCount> {
public:
    explicit CQVHolDates(QVRecord& rec) : CQVItemArray(rec.HOLIDAY, "H") { ClearAll(); }
protected:
    void ClearFields(QVHolidayItem& item) override;
};

class CQVHolScheds : public CQVItemArray<QVHolSchItem, kHolSchCount> {
public:
    explicit CQVHolScheds(QVRecord& rec) : CQVItemArray(rec.HOL_SCH, "HS") { ClearAll(); }
protected:
    void ClearFields(QVHolSchItem& item) override;
};

class CQVInputs : public CQVItemArray<QVInputItem, kInputCount> {
public:
    CQVInputs(QVRecord& rec, const QVPanelConfig& panel) : CQVItemArray(rec.INPUTS, ""), m_panel(panel) { ClearAll(); }
    bool Exists(int index) const override;
    std::string GetLabel(int index) const override;
protected:
    void ClearFields(QVInputItem& item) override;
private:
    const QVPanelConfig& m_panel;
};

class CQVOutputs : public CQVItemArray<QVOutputItem, kOutputCount> {
public:
    CQVOutputs(QVRecord& rec, const QVPanelConfig& panel) : CQVItemArray(rec.OUTPUTS, ""), m_panel(panel) { ClearAll(); }
    bool Exists(int index) const override;
    std::string GetLabel(int index) const override;
protected:
    void ClearFields(QVOutputItem& item) override;
private:
    const QVPanelConfig& m_panel;
};

class CQVUsers : public CQVItemArray<QVUserItem, kUserCount> {
public:
    explicit CQVUsers(QVRecord& rec) : CQVItemArray(rec.USERS, "U") { ClearAll(); }
protected:
    void ClearFields(QVUserItem& item) override;
};

class CQVPresets : public CQVItemArray<QVPresetItem, kPresetCount> {
public:
    explicit CQVPresets(QVRecord& rec) : CQVItemArray(rec.PRESETS, "PR") { ClearAll(); }
protected:
    void ClearFields(QVPresetItem& item) override;
};

class CQVDimmers : public CQVItemArray<QVDimmerItem, kDimmerCount> {
public:
    CQVDimmers(QVRecord& rec, const QVPanelConfig& panel) : CQVItemArray(rec.DIMMERS, ""), m_panel(panel) { ClearAll(); }
    bool Exists(int index) const override;
    std::string GetLabel(int index) const override;
protected:
    void ClearFields(QVDimmerItem& item) override;
private:
    const QVPanelConfig& m_panel;
};

class CQVDiminps : public CQVItemArray<QVDimInpItem, kDimInpCount> {
public:
    CQVDiminps(QVRecord& rec, const QVPanelConfig& panel) : CQVItemArray(rec.DIMINPS, ""), m_panel(panel) { ClearAll(); }
    bool Exists(int index) const override;
    std::string GetLabel(int index) const override;
protected:
    void ClearFields(QVDimInpItem& item) override;
private:
    const QVPanelConfig& m_panel;
};

} // namespace qv
