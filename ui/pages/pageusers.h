#pragma once
// "Access Control": the users of the panel's keypad, each with an access
// level and a four-digit password.

#include "formindexview.h"

class QComboBox;
class CEditFilter;

class CPageUsers : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int kListMaxHeight = 134; // pixels: the ten users
    static constexpr int IDC_LEVEL = 3103;
    static constexpr int IDC_PASSWORD = 3104;
    static constexpr int kLevelMaster = 0;

    explicit CPageUsers(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    bool StorePage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

private:
    QComboBox* m_level;
    CEditFilter* m_password;
};
