/*
 * Edits each relay's function as one of four vertical radio buttons, bound to the FUNC field of
 * the selected relay item.
 */
#include "pagerelayfunc.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "raduzududoc.h"

CPageRelayFunc::CPageRelayFunc(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Relay Function"), doc.RelayFunc(), INT_MAX, parent)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    // A function the page does not know checks no button and is kept on storing.
    AddItemRows(grid, doc.RelayFunc(),
                {
                    RadioRow<&qv::QVRelayItem::FUNC>(
                        IDC_NO_BLINK, tr("Function"),
                        {tr("No Blink"), tr("Blink"), tr("HID"), tr("Sweep on/off (ZidiV/Tarvik)")}, Qt::Vertical),
                });
    ItemLayout()->addLayout(grid);
    ItemLayout()->addStretch(1);
}

QString CPageRelayFunc::GetInfoText() const
{
    return tr("Defines relay names and custom relay behavior. The default setting of NO BLINK means that the relay "
              "will simply turn ON or OFF as commanded.");
}

// A new panel configuration can change which relays the document has, so the item list is built
// again.
void CPageRelayFunc::OnPanelChanged() { RefillItemList(); }
