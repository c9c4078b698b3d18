#include "pagerelayfunc.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "radiobox.h"
#include "raduzududoc.h"

CPageRelayFunc::CPageRelayFunc(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Relay Function"), doc.RelayFunc(), INT_MAX, parent)
{
    const CRadioBox box = MakeRadioBox(
        this, tr("Function"), {tr("No Blink"), tr("Blink"), tr("HID"), tr("Sweep on/off (ZidiV/Tarvik)")},
        IDC_NO_BLINK, Qt::Vertical);
    m_function = box.group;
    for (QAbstractButton* button : m_function->buttons())
        ObserveChanges(button);
    ItemLayout()->addWidget(box.box);
    ItemLayout()->addStretch(1);
}

QString CPageRelayFunc::GetInfoText() const
{
    return tr("Defines relay names and custom relay behavior. The default setting of NO BLINK means that the relay "
              "will simply turn ON or OFF as commanded.");
}

void CPageRelayFunc::OnPanelChanged() { RefillItemList(); }

void CPageRelayFunc::LoadItem()
{
    CFormIndexView::LoadItem();
    const int current = GetCurrentItem();
    const int func = current >= 0 ? GetDocument().RelayFunc()[current].FUNC : -1;
    // A function the page does not know checks no button and is kept on storing.
    const QSignalBlocker block(m_function);
    m_function->setExclusive(false);
    for (QAbstractButton* button : m_function->buttons())
        button->setChecked(m_function->id(button) == func);
    m_function->setExclusive(true);
}

bool CPageRelayFunc::StorePage()
{
    const bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    if (current >= 0 && m_function->checkedId() >= 0)
        GetDocument().RelayFunc()[current].FUNC = static_cast<uint8_t>(m_function->checkedId());
    return ok;
}
