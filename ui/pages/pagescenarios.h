#pragma once
// "Scenarios": picks one of 24 templates of common lighting arrangements and
// creates its inputs, schedule and relay or group through one dialog.

#include "formpageview.h"
#include "qvscenario.h"

class QLabel;
class QListWidget;
class QPushButton;

class CPageScenarios : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_LIST = 2301;
    static constexpr int IDC_CREATE = 2302;
    static constexpr int IDC_DESCRIPTION = 2303;
    static constexpr int IDS_SCENARIO_SAVED = 30002;

    explicit CPageScenarios(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;
    // Runs a scenario (row of the scenario table): its dialog, and after
    // Create Scenario the writing of its items. True when it was written.
    bool RunScenario(int row);
    // The working set of the last run.
    const qv::QVScenarioSet& GetWorkingSet() const { return m_working; }

protected:
    void OnInitialUpdate() override;

private:
    void OnSelectionChanged();
    void OnCreate();
    // The scenario row of the selected line, -1 for a header or none.
    int SelectedScenario() const;

    QListWidget* m_list;
    QPushButton* m_create;
    QLabel* m_description;
    qv::QVScenarioSet m_working;
};
