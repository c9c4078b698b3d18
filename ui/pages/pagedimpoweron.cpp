/*
 * Builds the dimmer power-on page on the shared power-on page: one list offering Last, Zero and
 * Max, stored through the FIXED and STATE members of the record's DIMPOWERON, whose rows are the
 * existing dimming channels with their record names.
 */
#include "pagedimpoweron.h"

#include "qvtext.h"
#include "raduzududoc.h"

CPageDimPowerOn::CPageDimPowerOn(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CPowerOnPage(doc, tr("Dimmer Power-on Settings"),
                   {IDC_LIST,
                    tr("Dimmer"),
                    {tr("Last"), tr("Zero"), tr("Max")},
                    false,
                    QStringLiteral("DM44 MMMMMMMMMMMMMMMMMMM")},
                   parent)
{
    // The lambda fetches the record each time the field is read or stored, so the field follows
    // whatever record the document holds then.
    AddFields<qv::QVDimPowerOn>({PowerOnField<&qv::QVDimPowerOn::FIXED, &qv::QVDimPowerOn::STATE>(IDC_LIST)},
                                [this] { return &GetDocument().Record().DIMPOWERON; });
}

QString CPageDimPowerOn::GetInfoText() const
{
    return tr("Configure dimmer level when power is restored after an outage, for dimmers that are not controlled "
              "by a photocell. Dimmers can be set to ZERO or MAXimum, or return to their LAST state.");
}

std::vector<CPowerOnPage::Row> CPageDimPowerOn::ListedRows() const
{
    // The channels of the dimming boards present, each with its name.
    std::vector<Row> rows;
    const qv::CQVDimmers& dimmers = GetDocument().Dimmers();
    // Every slot is tried and missing channels are skipped, so a row carries its channel number n,
    // not its place in the list.
    for (int n = 0; n < dimmers.GetCount(); ++n)
        if (dimmers.Exists(n))
            rows.push_back({n, FromRecordText(dimmers.GetListText(n, false))});
    return rows;
}
