#pragma once
// "Create Scenario": one scrolling dialog that asks, step below step, for
// everything a scenario needs, and fills the scenario's working set.

#include <functional>
#include <memory>
#include <vector>

#include "formvalidate.h"
#include "scrolldialog.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class CScnGroup;

namespace qv {
class CRADuzuduDoc;
struct QVScenarioSet;
} // namespace qv

// The dialog owns its steps and forwards every notification of a step
// control to all of them in order. After each edit it checks quietly (marks
// and the status bar); Create Scenario checks loudly and closes only when
// every step passed. Cancel leaves the working set unused.
class CScnDialog : public CScrollDialog, public CFormValidate {
    Q_OBJECT
public:
    static constexpr int kDialogId = 2304;
    static constexpr int IDC_CREATE = 1; // "Create Scenario"
    static constexpr int IDC_CANCEL = 2;
    static constexpr int kFirstStepId = 257; // step controls have ids above the template's
    static constexpr int kWidth = 400;
    static constexpr int kMinHeight = 100;
    static constexpr int kMaxHeight = 700;

    // Builds the steps of the working set's scenario and their controls;
    // status texts go to `status`.
    CScnDialog(qv::CRADuzuduDoc& doc, qv::QVScenarioSet& working, QWidget* parent = nullptr,
               std::function<void(const QString&)> status = {});
    ~CScnDialog() override;

    qv::CRADuzuduDoc& GetDocument() const { return m_doc; }
    qv::QVScenarioSet& GetWorkingSet() const { return m_working; }
    // The parent of every step control; positions are in its pixels.
    QWidget* Canvas() const { return m_canvas; }
    bool Is24Hour() const;

    // Places the steps from the top and fits the dialog's height to them.
    void LayoutSteps();
    // Stores every step and marks what fails, in the status bar only.
    void Refresh();
    // Stores and checks every step, reporting the first failure in a
    // message box; true when all passed.
    bool CheckSteps();

    // Step controls announce their edits, clicks and choices here.
    void Watch(QLineEdit* edit);
    void Watch(QComboBox* combo);
    void Watch(QAbstractButton* button);

private:
    void OnEditChange(int id);
    void OnButtonClick(int id);
    void OnSelectionChange(int id);
    void OnCreate();

    qv::CRADuzuduDoc& m_doc;
    qv::QVScenarioSet& m_working;
    QWidget* m_canvas;
    QPushButton* m_create = nullptr;
    QPushButton* m_cancel = nullptr;
    std::vector<std::unique_ptr<CScnGroup>> m_steps;
};
