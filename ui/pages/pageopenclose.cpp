#include "pageopenclose.h"

#include <QVBoxLayout>

#include "raduzududoc.h"
#include "timeblockfields.h"

CPageOpenClose::CPageOpenClose(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Open/Close"), doc.OpenClose(), kMaxListHeight, parent)
{
    // The times and days are the page's own editor (the schedules' one); an
    // open or close time cannot refer to another one.
    m_fields = new CTimeBlockFields(*this, false, tr("Start"), tr("End"));
    ItemLayout()->addLayout(m_fields->Layout());
    ItemLayout()->addStretch(1);
}

QString CPageOpenClose::GetInfoText() const
{
    return tr("Schedules may be mapped to one of four Open/Close time schedules. This allows for easy changes to "
              "ON/OFF schedules should facility hours change.");
}

void CPageOpenClose::OnInitialUpdate()
{
    m_fields->ApplyPrefs(GetDocument());
    CFormIndexView::OnInitialUpdate();
}

void CPageOpenClose::LoadPage()
{
    m_fields->ApplyPrefs(GetDocument());
    CFormIndexView::LoadPage();
}

void CPageOpenClose::LoadItem()
{
    CFormIndexView::LoadItem();
    if (const qv::QVOpenCloseItem* item = CurrentItem(GetDocument().OpenClose()))
        m_fields->Load(item->TIME);
}

bool CPageOpenClose::StorePage()
{
    bool ok = CFormIndexView::StorePage();
    if (qv::QVOpenCloseItem* item = CurrentItem(GetDocument().OpenClose()))
        ok = m_fields->Store(item->TIME) && ok;
    return ok;
}
