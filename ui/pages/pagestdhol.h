#pragma once
// "Standard Holidays": which of the built-in yearly holidays the facility
// observes.

#include "formpageview.h"

class QLabel;
class QListWidget;

class CPageStdHol : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_HOLIDAY_LIST = 2601;
    static constexpr int IDC_DESCRIPTION = 2602;

    explicit CPageStdHol(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    void ShowDescription();

    QListWidget* m_list;
    QLabel* m_description;
};
