#pragma once
// The schedule steps of a scenario: the schedule slot to overwrite, its
// name, the days it runs and its ON and OFF times (a clock time or a sun
// time with an offset, by step).

#include <cstdint>
#include <memory>

#include "scngroup.h"

class QListWidget;
class CTimeEntryGroup;
class QLayout;

class CScnSch : public CScnGroup {
public:
    enum RowKind { RowNone = 0, RowClock = 1, RowSun = 2 };

    static constexpr int IDC_LIST = 10501;
    static constexpr int IDC_NAME = 10503;
    static constexpr int IDC_DAYS = 10505;
    static constexpr int IDC_DAY_LIST = 10506;

    // Kinds and captions of row 0 (ON) and row 1 (OFF).
    CScnSch(CScnDialog& dialog, RowKind on, const char* onCaption, RowKind off, const char* offCaption);
    ~CScnSch() override;

    void CreateControls() override;
    void LayoutStep(int& y) override;
    bool StoreStep(bool quiet) override;
    void OnSelectionChange(int id) override;

private:
    void CreateTimeRow(int row);
    void PlaceTimeRow(int row, int& y) const;
    bool FullWeek() const;
    // The time type of row 0 (ON) or 1 (OFF) by the step's kind of row.
    uint8_t TimeType(int row) const;
    uint8_t CheckedDays() const;

    CFieldTable* m_targetRows = nullptr;
    CFieldTable* m_nameRows = nullptr;
    CFieldTable* m_daysRows = nullptr;
    CFieldTable* m_timeRows[2] = {nullptr, nullptr};
    RowKind m_kind[2];
    const char* m_caption[2];
    std::unique_ptr<QLayout> m_timeLayout[2]; // the groups' row layouts; the dialog places the edits itself
    QListWidget* m_dayList = nullptr;
};

// Clock OFF only.
class CScnSchedOff : public CScnSch {
public:
    explicit CScnSchedOff(CScnDialog& dialog);
};

// Clock ON and clock OFF.
class CScnSchedOnOff : public CScnSch {
public:
    explicit CScnSchedOnOff(CScnDialog& dialog);
};

// Sunset ON, clock OFF.
class CScnSchedSetOff : public CScnSch {
public:
    explicit CScnSchedSetOff(CScnDialog& dialog);
};

// Sunset ON, sunrise OFF.
class CScnSchedSetRise : public CScnSch {
public:
    explicit CScnSchedSetRise(CScnDialog& dialog);
};
