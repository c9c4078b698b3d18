/*
 * Binds a relay list widget to the document's relay functions and moves a two-word relay set to
 * and from the list's checks, joining the two words into one value for the checklist helpers and
 * splitting the result back into them.
 */
#include "grouprelays.h"

#include "checklist.h"
#include "raduzududoc.h"

void CGroupRelays::FillRelays(const qv::CRADuzuduDoc &doc, QListWidget *list) {
  m_relayList = list;
  RefillRelays(doc);
}

void CGroupRelays::RefillRelays(const qv::CRADuzuduDoc &doc) {
  checklist::Fill(m_relayList, doc.RelayFunc());
}

void CGroupRelays::SetRelayChecks(const uint32_t mask[2]) {
  checklist::SetChecks(m_relayList, checklist::JoinWords(mask));
}

void CGroupRelays::ReadRelayChecks(uint32_t mask[2]) const {
  checklist::SplitWords(
      checklist::ReadChecks(m_relayList, checklist::JoinWords(mask)), mask);
}

void CGroupRelays::SetAllRelays(uint32_t mask[2], bool checked) {
  checklist::SplitWords(
      checklist::SetAll(m_relayList, checked, checklist::JoinWords(mask)),
      mask);
}
