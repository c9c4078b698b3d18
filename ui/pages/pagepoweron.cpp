/*
 * Lists each existing relay and each existing dry-contact output with a Last, Off or On choice for
 * when power returns. The choices are stored in the FIXED and STATE fields of the record's
 * POWER_ON.
 */
#include "pagepoweron.h"

#include "qvtext.h"
#include "raduzududoc.h"

CPagePowerOn::CPagePowerOn(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CPowerOnPage(doc, tr("Power-on Settings"),
                   {IDC_LIST, tr("Relay"), {tr("Last"), tr("Off"), tr("On")}, true, QStringLiteral("MDC3")}, parent)
{
    AddFields<qv::QVPowerOn>({PowerOnField<&qv::QVPowerOn::FIXED, &qv::QVPowerOn::STATE>(IDC_LIST)},
                             [this] { return &GetDocument().Record().POWER_ON; });
}

QString CPagePowerOn::GetInfoText() const
{
    return tr("Configure relay behavior when power is restored after an outage. Relays can be set to turn ON or OFF, "
              "or return to their LAST state.");
}

std::vector<CPowerOnPage::Row> CPagePowerOn::ListedRows() const
{
    // The relays that exist, then the dry-contact outputs that exist.
    std::vector<Row> rows;
    const qv::CRADuzuduDoc& doc = GetDocument();
    // A relay's row id is its index. Indexes the relay list reports as not existing get no row.
    for (int i = 0; i < doc.RelayFunc().GetCount(); ++i)
        if (doc.RelayFunc().Exists(i))
            rows.push_back({i, FromRecordText(doc.RelayFunc().GetLabel(i))});
    // Output n gets row id kPowerOnOutputBit + n, which keeps output rows apart from relay rows:
    // output 2 is kPowerOnOutputBit + 2.
    for (int n = 0; n < doc.Outputs().GetCount(); ++n)
        if (doc.Outputs().Exists(n))
            rows.push_back({qv::kPowerOnOutputBit + n, FromRecordText(doc.Outputs().GetLabel(n))});
    return rows;
}
