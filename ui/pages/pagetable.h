#pragma once
// The editor's navigation table: its 26 pages and three group labels in tree
// order. A page registers here by naming its class in its row.

#include "navtable.h"

// The editor's 29 rows and the end row.
const CNavEntry* NavigationTable();

// Factory of the generic page: the row's caption and info line.
CFormPageView* MakeGenericPage(qv::CRADuzuduDoc& doc, const CNavEntry& entry);
