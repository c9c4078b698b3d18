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

constexpr int kMomentaryLine = 1;

// The type as the drop-down shows it: toggle or momentary. Storing a line
// keeps a normally-closed output normally closed.
struct COutputTypeLine {
    using Record = qv::QVOutputItem;
    static int Get(const Record& r) { return qv::IsMomentaryOutput(r.TYPE) ? kMomentaryLine : 0; }
    static void Set(Record& r, int line) { r.TYPE = static_cast<uint8_t>(qv::OutputTypeToStore(r.TYPE, line == kMomentaryLine)); }
};

// What drives the output: one item code made of two fields.
struct COutputDrive {
    using Record = qv::QVOutputItem;
    static int Get(const Record& r) { return qv::OutputRefCode(r.CONTROL, r.DEVICE); }
    static void Set(Record& r, int code)
    {
        int control = 0;
        int device = 0;
        qv::SetOutputRef(code, control, device);
        r.CONTROL = static_cast<uint8_t>(control);
        r.DEVICE = static_cast<uint8_t>(device);
    }
};

} // namespace

CPageOutputs::CPageOutputs(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Outputs"), doc.Outputs(), kMaxListHeight, parent)
{
    auto* grid = new QGridLayout;
    AddItemRows(grid, doc.Outputs(),
                {
                    ComboRowOf<COutputTypeLine>(IDC_TYPE, tr("Type"), {tr("Toggle"), tr("Momentary")}).Into(&m_type),
                    CodeRowOf<COutputDrive>(IDC_CONTROL, tr("Control"), &m_control),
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
}
