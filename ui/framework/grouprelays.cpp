#include "grouprelays.h"

#include "checklist.h"
#include "raduzududoc.h"

namespace {

uint64_t Join(const uint32_t mask[2]) { return uint64_t{mask[0]} | (uint64_t{mask[1]} << 32); }

void Split(uint64_t bits, uint32_t mask[2])
{
    mask[0] = static_cast<uint32_t>(bits);
    mask[1] = static_cast<uint32_t>(bits >> 32);
}

} // namespace

void CGroupRelays::FillRelays(const qv::CRADuzuduDoc& doc, QListWidget* list)
{
    m_relayList = list;
    RefillRelays(doc);
}

void CGroupRelays::RefillRelays(const qv::CRADuzuduDoc& doc) { checklist::Fill(m_relayList, doc.RelayFunc()); }

void CGroupRelays::SetRelayChecks(const uint32_t mask[2]) { checklist::SetChecks(m_relayList, Join(mask)); }

void CGroupRelays::ReadRelayChecks(uint32_t mask[2]) const { Split(checklist::ReadChecks(m_relayList, Join(mask)), mask); }

void CGroupRelays::SetAllRelays(uint32_t mask[2], bool checked)
{
    Split(checklist::SetAll(m_relayList, checked, Join(mask)), mask);
}
