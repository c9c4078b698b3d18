#pragma once
// "Groups": the relays and dimming channels of each group, and the levels its
// dimmers go to.

#include "formindexview.h"
#include "qvrecord.h"
#include "groupdimmers.h"
#include "grouprelays.h"

class QListWidget;

class CPageGroups : public CFormIndexView, public CGroupRelays, public CGroupDimmers {
    Q_OBJECT
public:
    static constexpr int IDC_RELAY_BOX = 2402;
    static constexpr int IDC_RELAYS_ALL = 2403;
    static constexpr int IDC_RELAYS_NONE = 2404;
    static constexpr int IDC_RELAYS = 2405;
    static constexpr int IDC_DIMMER_BOX = 2411;
    static constexpr int IDC_DIMMERS_ALL = 2412;
    static constexpr int IDC_DIMMERS_NONE = 2413;
    static constexpr int IDC_DIMMERS = 2414;
    static constexpr int IDC_DIM_MODE = 2415;
    static constexpr int IDC_DIM_ON = 2416;
    static constexpr int IDC_DIM_OFF = 2417;

    explicit CPageGroups(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    // Keeps only the relays of the current group that the panel still has.
    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    qv::QVGroupItem* CurrentGroup() const;
    void OnSetAllRelays(bool checked);
    void OnSetAllDimmers(bool checked);

    QListWidget* m_relays;
    QListWidget* m_dimmers;
};
