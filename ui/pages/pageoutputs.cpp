#include "pageoutputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "inpschcombobox.h"
#include "qvids.h"
#include "qvoutputtype.h"
#include "raduzududoc.h"

namespace {

constexpr int kToggleLine = 0;
constexpr int kMomentaryLine = 1;

} // namespace

CPageOutputs::CPageOutputs(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Outputs"), doc.Outputs(), kMaxListHeight, parent)
{
    auto* grid = new QGridLayout;
    // The type and what drives the output are the page's own: the type keeps
    // a normally-closed output normally closed, and the drive is one code made
    // of two fields.
    m_type = WithId(new QComboBox(this), IDC_TYPE);
    m_type->addItem(tr("Toggle"));
    m_type->addItem(tr("Momentary"));
    m_control = WithId(new CInpSchComboBox(this), IDC_CONTROL);
    ObserveChanges(m_type);
    ObserveChanges(m_control);
    auto* typeLabel = new QLabel(tr("Type"), this);
    typeLabel->setBuddy(m_type);
    auto* controlLabel = new QLabel(tr("Control"), this);
    controlLabel->setBuddy(m_control);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(m_type, 0, 1);
    grid->addWidget(controlLabel, 1, 0);
    grid->addWidget(m_control, 1, 1);
    AddItemRows(grid, doc.Outputs(),
                {
                    CheckRow<&qv::QVOutputItem::SWEEP>(IDC_SWEEP, tr("After-Hours sweep OFF")).Into(&m_sweep),
                });
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);
    ItemLayout()->addStretch(1);
}

QString CPageOutputs::GetInfoText() const
{
    return tr("Configure the dry-contact output relays to be controlled by an input or schedule.");
}

void CPageOutputs::OnInitialUpdate()
{
    m_control->Fill(GetDocument());
    CFormIndexView::OnInitialUpdate();
}

void CPageOutputs::OnPanelChanged() { RefillItemList(); }

void CPageOutputs::LoadPage()
{
    // Filled before the item is loaded, so an input or schedule put in use on
    // another page is found when the output names it.
    m_control->Fill(GetDocument());
    CFormIndexView::LoadPage();
}

void CPageOutputs::LoadItem()
{
    CFormIndexView::LoadItem();
    const qv::QVOutputItem* output = CurrentItem(GetDocument().Outputs());
    // Without an output (a panel without dry contacts) there is nothing to edit.
    for (QWidget* control : {Control(qvid::IDC_ITEM_NAME), static_cast<QWidget*>(m_type),
                             static_cast<QWidget*>(m_control), static_cast<QWidget*>(m_sweep)})
        control->setEnabled(output != nullptr);
    if (!output)
        return;
    m_type->setCurrentIndex(qv::IsMomentaryOutput(output->TYPE) ? kMomentaryLine : kToggleLine);
    m_control->SelectCode(qv::OutputRefCode(output->CONTROL, output->DEVICE));
}

bool CPageOutputs::StorePage()
{
    const bool ok = CFormIndexView::StorePage();
    qv::QVOutputItem* output = CurrentItem(GetDocument().Outputs());
    if (!output)
        return ok;
    // The drop-down offers toggle or momentary only; a normally-closed output
    // stays normally closed.
    output->TYPE = static_cast<uint8_t>(qv::OutputTypeToStore(output->TYPE, m_type->currentIndex() == kMomentaryLine));
    // What drives the output is written only when another line was picked.
    const int code = m_control->GetSelectedCode();
    if (code != qv::OutputRefCode(output->CONTROL, output->DEVICE)) {
        int control = 0;
        int device = 0;
        qv::SetOutputRef(code, control, device);
        output->CONTROL = static_cast<uint8_t>(control);
        output->DEVICE = static_cast<uint8_t>(device);
    }
    return ok;
}
