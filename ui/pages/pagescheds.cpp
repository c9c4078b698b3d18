#include "pagescheds.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "rlygrpcombobox.h"
#include "raduzududoc.h"
#include "timeblockfields.h"

namespace {

const char* const kPriorities[] = {QT_TRANSLATE_NOOP("CPageScheds", "Low"), QT_TRANSLATE_NOOP("CPageScheds", "Normal"),
                                   QT_TRANSLATE_NOOP("CPageScheds", "High"),
                                   QT_TRANSLATE_NOOP("CPageScheds", "Master")};
constexpr int kNormal = 1;

} // namespace

CPageScheds::CPageScheds(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Schedules"), doc.Schedules(), INT_MAX, parent)
{
    auto* grid = new QGridLayout;
    m_control = WithId(new CRlyGrpComboBox(this), IDC_CONTROL);
    m_priOn = WithId(new QComboBox(this), IDC_PRI_ON);
    m_priOff = WithId(new QComboBox(this), IDC_PRI_OFF);
    for (QComboBox* combo : {m_priOn, m_priOff}) {
        for (const char* name : kPriorities)
            combo->addItem(tr(name));
        combo->setCurrentIndex(kNormal);
    }
    grid->addWidget(new QLabel(tr("Control"), this), 0, 0);
    grid->addWidget(m_control, 0, 1);
    grid->addWidget(new QLabel(tr("ON priority"), this), 1, 0);
    grid->addWidget(m_priOn, 1, 1);
    grid->addWidget(new QLabel(tr("OFF priority"), this), 2, 0);
    grid->addWidget(m_priOff, 2, 1);
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);

    m_fields = new CTimeBlockFields(*this, true, tr("On"), tr("Off"));
    ItemLayout()->addLayout(m_fields->Layout());
    ItemLayout()->addStretch(1);

    AddItemFields(doc.Schedules(), {
        CodeField<&qv::QVScheduleItem::DEVICE>(IDC_CONTROL),
        ComboField<&qv::QVScheduleItem::PRI_ON>(IDC_PRI_ON),
        ComboField<&qv::QVScheduleItem::PRI_OFF>(IDC_PRI_OFF),
    });
}

QString CPageScheds::GetInfoText() const
{
    return tr("Define schedules to automatically turn relays or groups ON or OFF at specific times of the day.");
}

void CPageScheds::OnInitialUpdate()
{
    m_control->Fill(GetDocument());
    m_fields->ApplyPrefs(GetDocument());
    CFormIndexView::OnInitialUpdate();
}

void CPageScheds::LoadPage()
{
    // The control list is refilled before the item is loaded, so a group or
    // preset put in use on another page is found when the item names it.
    m_control->Fill(GetDocument());
    m_fields->ApplyPrefs(GetDocument());
    CFormIndexView::LoadPage();
}

void CPageScheds::LoadItem()
{
    CFormIndexView::LoadItem();
    const int current = GetCurrentItem();
    if (current < 0)
        return;
    m_fields->Load(GetDocument().Schedules()[current].TIME);
}

bool CPageScheds::StorePage()
{
    bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    if (current < 0)
        return ok;
    ok = m_fields->Store(GetDocument().Schedules()[current].TIME) && ok;
    return ok;
}
