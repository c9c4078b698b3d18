/*
 * Binds a dimmer list widget to the document's dimming channels and moves a 32-bit channel set
 * between the list's checks and a caller's mask through the checklist helpers.
 */
#include "groupdimmers.h"

#include "checklist.h"
#include "raduzududoc.h"

void CGroupDimmers::FillDimmers(const qv::CRADuzuduDoc& doc, QListWidget* list)
{
    m_dimmerList = list;
    RefillDimmers(doc);
}

void CGroupDimmers::RefillDimmers(const qv::CRADuzuduDoc& doc) { checklist::Fill(m_dimmerList, doc.Dimmers()); }

void CGroupDimmers::SetDimmerChecks(uint32_t mask) { checklist::SetChecks(m_dimmerList, mask); }

void CGroupDimmers::ReadDimmerChecks(uint32_t& mask) const
{
    // The current mask is passed in, and the result is narrowed back to the 32-bit set.
    mask = static_cast<uint32_t>(checklist::ReadChecks(m_dimmerList, mask));
}

void CGroupDimmers::SetAllDimmers(uint32_t& mask, bool checked)
{
    mask = static_cast<uint32_t>(checklist::SetAll(m_dimmerList, checked, mask));
}
