#pragma once
// The report as a list of text lines, and the page arithmetic of its printed
// form. Nothing here draws: the editor only draws what these numbers say.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CRADuzuduDoc;

// A list of report lines; subclasses fill it in Build.
class CTextReport {
public:
    explicit CTextReport(const CRADuzuduDoc* doc = nullptr);
    virtual ~CTextReport();
    CTextReport(const CTextReport&) = delete;
    CTextReport& operator=(const CTextReport&) = delete;

    // Appends the whole report to the line list; the base adds nothing.
    virtual void Build();
    // Appends the text cut at every line feed, one line per piece; the piece
    // after the last line feed is always added, even when empty.
    void AddText(const std::string& line);
    void AddText(std::string&& line);
    const std::vector<std::string>& GetLines() const { return m_lines; }
    const CRADuzuduDoc* GetDocument() const { return m_doc; }
    // Writes every line followed by CR LF, the last one included; false when
    // the stream reports an error.
    bool WriteLines(std::ostream& out) const;

protected:
    // AddText for text that is not kept: each line is made in place.
    void AddTextView(std::string_view text);
    // Makes room for `count` lines at once, so that a long report does not
    // move its lines again and again while it grows.
    void ReserveLines(std::size_t count) { m_lines.reserve(count); }

private:
    const CRADuzuduDoc* m_doc;
    std::vector<std::string> m_lines;
};

// Page arithmetic of the printed report (no drawing): all integers in device units.
// Rows of one line height from the top of the printable area: header at
// row 2, rule at row 3.5, body from row 5, at least two rows free below.
struct QVPrintLayout {
    int lineHeight = 0, leftMargin = 0, rightEdge = 0, lineCount = 0, linesPerPage = 0;

    // The layout for `lineCount` lines on a page of the given printable size.
    // A page too short for any body row still gets one line per page, and a
    // line height below 1 counts as 1, so that no page count divides by zero.
    static QVPrintLayout Compute(int lineCount, int dpiX, int lineHeight, int printableWidth, int printableHeight);
    int PageCount() const;                  // at least 1
    int FirstLine(int page) const;          // page is 1-based
    int LastLine(int page) const;           // -1 when the page has no body line
    int HeaderTop() const;                  // 2 * lineHeight
    int RuleY() const;                      // 2*lh + (3*lh)/2
    int LineTop(int line, int page) const;  // (line - first + 5) * lineHeight
};

// The report font's height for a vertical resolution: negative, so that it
// selects the character height of 10 points.
int PrintFontHeight(int dpiY);
// The header text: the path when not empty and at most 68 characters, else the title.
std::string PrintHeaderText(const std::string& pathName, const std::string& title);
// "Page %d"
std::string PrintPageText(int page);

} // namespace qv
