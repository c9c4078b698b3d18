#pragma once
// "Panel Type": relays of the master and secondary panel and the installed
// dimming boards.

#include "formpageview.h"

class QButtonGroup;
class QCheckBox;

class CPagePanelType : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_MASTER_4 = 1101;    // 1101..1104: 4, 8, 16, 24 relays
    static constexpr int IDC_SECONDARY_NONE = 1105; // 1105..1108: none, 8, 16, 24 relays
    static constexpr int IDC_BOARD_1 = 1111;     // 1111..1114: dimming boards 1..4
    static constexpr int kBoards = 4;

    explicit CPagePanelType(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    // The controls show the document's panel configuration; a click changes
    // it at once to what they show.
    void OnChoiceClicked();

    QButtonGroup* m_masterGroup;
    QCheckBox* m_boardChecks[kBoards] = {};
    QButtonGroup* m_secondaryGroup;
};
