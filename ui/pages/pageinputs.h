#pragma once
// "Inputs": what each low-voltage input is (switch, motion sensor, photocell,
// timed button), what it controls, its type's settings and its masking
// schedule.

#include "formindexview.h"
#include "qvrecord.h"

class QComboBox;
class QLabel;
class CEditFilter;
class CDateRangeGroup;
class CRlyGrpComboBox;
class CSchedTimeEditor;

class CPageInputs : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int IDC_TYPE = 2901;
    static constexpr int IDC_CONTROL = 2902;
    static constexpr int IDC_PRI_ON = 2903;
    static constexpr int IDC_PRI_OFF = 2904;
    static constexpr int IDC_MASKING = 2905;
    static constexpr int IDC_SWITCH_TYPE = 2931;
    static constexpr int IDC_ON_TIME = 2941;
    static constexpr int IDC_ON_TIME_UNIT = 2942;
    static constexpr int IDC_RANGE = 2951;
    static constexpr int IDC_ON_THRESH = 2961;
    static constexpr int IDC_ON_THRESH_UNIT = 2962;
    static constexpr int IDC_OFF_THRESH = 2971;
    static constexpr int IDC_OFF_THRESH_UNIT = 2972;
    static constexpr int IDC_OFF_DELAY = 2981;
    static constexpr int IDC_OFF_DELAY_UNIT = 2982;
    static constexpr int IDC_SENSOR_LEVEL = 2992;
    static constexpr int IDC_SENSOR_LEVEL_UNIT = 2993;
    static constexpr int IDC_DESIGN_LEVEL = 2995;
    static constexpr int IDC_DESIGN_LEVEL_UNIT = 2996;

    explicit CPageInputs(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    bool StorePage() override;
    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

protected:
    void OnInitialUpdate() override;

private:
    // The four photocell levels in the order they are shown and read.
    enum Level { LevelOn, LevelOff, LevelSensor, LevelDesign, LevelCount };
    static const int kLevelEdits[LevelCount];
    static const int kLevelUnits[LevelCount];

    qv::QVInputItem* CurrentInput() const;
    int SelectedType() const;
    int SelectedMasking() const;
    // Shows the controls of the selected type and the masking controls.
    void ShowControls();
    void OnMaskingChanged();
    void OnRangeChanged(int range);
    // The range the thresholds are shown in; one outside the table reads as percent.
    int ShownRange() const;
    void ShowLevels(const int percent[LevelCount]);
    // Stores the range of a photocell and checks its thresholds' order.
    bool StoreRangeAndCheckThresholds();
    // Reads a level in the shown range as a stored percentage.
    bool ReadLevel(int controlId, int& percent);
    // The four levels of a photocell as they are shown (OFF 0 shows as 1).

    QComboBox* m_type;
    CRlyGrpComboBox* m_control;
    QComboBox* m_masking;
    QComboBox* m_switchType;
    QComboBox* m_range;
    CEditFilter* m_onTime;
    CEditFilter* m_offDelay;
    CEditFilter* m_levels[LevelCount];
    QWidget* m_switchBox;
    QWidget* m_timedBox;
    QWidget* m_photocellBox;
    QWidget* m_maskBox;
    CSchedTimeEditor* m_editor;
    CDateRangeGroup* m_dates;
    int m_shownRange = 0;
};
