#pragma once
// The rows of a navigation table: the one ordered list of the pages and
// group labels of the tree. The editor's own table lives with its pages.

class QString;
class CFormPageView;

namespace qv {
class CRADuzuduDoc;
}

struct CNavEntry;
using CPageFactory = CFormPageView* (*)(qv::CRADuzuduDoc& doc, const CNavEntry& entry);

// A positive level is a page at that level, made by `factory`. A level of 0
// or below is a label (no page) at minus that level. The table ends with a
// row of level 0 without caption.
struct CNavEntry {
    int level;
    const char* caption; // tree text of labels and of the pages built by the generic page
    const char* info;    // info line of the generic page
    CPageFactory factory;

    bool IsEnd() const { return level == 0 && caption == nullptr; }
    bool IsLabel() const { return !IsEnd() && level <= 0; }
    int TreeLevel() const { return level > 0 ? level : -level; }
    QString Caption() const;
    QString Info() const;
    // The translation context of captions and info lines.
    static constexpr const char* kContext = "Navigation";
};

// Factory of a page class that sets its own caption.
template <class Page>
CFormPageView* MakePage(qv::CRADuzuduDoc& doc, const CNavEntry&)
{
    return new Page(doc);
}
