/*
 * Puts a schedule time editor and a date range group for one time block into one vertical layout,
 * and passes Load, Store and the document's date and 24-hour preferences to both. A date edit
 * marks the owner page modified and revalidates it.
 */
#include "timeblockfields.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "daterangegroup.h"
#include "formpageview.h"
#include "raduzududoc.h"
#include "schedtimeeditor.h"

CTimeBlockFields::CTimeBlockFields(CFormPageView& owner, bool openCloseTypes, const QString& firstTitle,
                                   const QString& secondTitle)
    : QObject(&owner), m_owner(owner)
{
    m_editor = new CSchedTimeEditor(owner);
    m_editor->Bind(openCloseTypes, firstTitle, secondTitle);
    m_dates = new CDateRangeGroup(owner, &owner);
    m_dates->Bind(true);
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addLayout(m_editor->Layout());
    m_layout->addLayout(m_dates->Layout());
    connect(m_dates, &CDateRangeGroup::edited, this, [this] {
        m_owner.MarkModified();
        m_owner.ValidatePage(true);
    });
}

void CTimeBlockFields::ApplyPrefs(const qv::CRADuzuduDoc& doc)
{
    const qv::QVPrefs& prefs = doc.Record().PREFS;
    m_dates->SetDateFormat(prefs.DATE_FMT);
    m_dates->Display();
    m_editor->Set24Hour(prefs.TIME_24HR != 0);
    // Rebuilt so that the day list shows its times in the new 12- or 24-hour form.
    m_editor->RebuildDayList();
}

void CTimeBlockFields::Load(const qv::QVTimeBlock& block)
{
    m_editor->Load(block);
    m_dates->Load(block.DATE_RANGE);
}

bool CTimeBlockFields::Store(qv::QVTimeBlock& block)
{
    // A failing time hides date errors until the time is mended.
    return m_editor->Store(block) && m_dates->Store(block.DATE_RANGE);
}
