/*
 * Holds report lines and writes them to a stream, and computes the printed report's page
 * arithmetic. AddText splits text at line feeds into the line list, and WriteLines copies that
 * list through a reusable block straight into the stream buffer. QVPrintLayout turns a line count
 * and page size into lines per page and the positions of each row.
 */
#include "textreport.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

constexpr std::size_t kFirstLines = 64;     // room reserved before the first line
constexpr std::size_t kWriteBlock = 16384;  // bytes handed to the stream at once
// Compared with std::string::size, so a path of exactly 68 characters still prints.
constexpr std::size_t kMaxHeaderPath = 68;  // longer paths give way to the title

} // namespace

CTextReport::CTextReport(const CRADuzuduDoc* doc) : m_doc(doc) { m_lines.reserve(kFirstLines); }

CTextReport::~CTextReport() = default;

void CTextReport::Build() {}

void CTextReport::AddText(const std::string& line) { AddTextView(line); }

void CTextReport::AddText(std::string&& line)
{
    // Text without a line feed is moved into the list whole; anything else is split by
    // AddTextView.
    if (line.find('\n') == std::string::npos)
        m_lines.push_back(std::move(line));
    else
        AddTextView(line);
}

void CTextReport::AddTextView(std::string_view text)
{
    for (;;) {
        const std::size_t lf = text.find('\n');
        if (lf == std::string_view::npos) {
            // The piece after the last line feed is always added: "a\n" gives the lines "a" and
            // "".
            m_lines.emplace_back(text);
            return;
        }
        m_lines.emplace_back(text.substr(0, lf));
        text.remove_prefix(lf + 1);
    }
}

bool CTextReport::WriteLines(std::ostream& out) const
{
    // Lines are gathered into blocks and handed to the stream buffer as
    // unformatted output; a short write marks the stream bad like any
    // failed write.
    const std::ostream::sentry ready(out);
    if (!ready)
        return false;
    std::streambuf* buf = out.rdbuf();
    std::vector<char> block(kWriteBlock);
    std::size_t used = 0;
    // `used` is reset before the write, so after a failed flush the block is not resent.
    auto flush = [&]() {
        const auto size = static_cast<std::streamsize>(used);
        used = 0;
        return buf->sputn(block.data(), size) == size;
    };
    for (const std::string& line : m_lines) {
        // The 2 is room for the CR LF that follows every line.
        if (used + line.size() + 2 > block.size()) {
            if (!flush()) {
                out.setstate(std::ios::badbit);
                return false;
            }
            // After the flush the block is empty; a line longer than it grows the block once, so
            // each line is still one copy.
            if (line.size() + 2 > block.size())
                block.resize(line.size() + 2);
        }
        std::memcpy(block.data() + used, line.data(), line.size());
        used += line.size();
        block[used++] = '\r';
        block[used++] = '\n';
    }
    if (used && !flush()) {
        out.setstate(std::ios::badbit);
        return false;
    }
    // Flushes the stream itself, so a failure in its own buffer also shows in the result.
    out.flush();
    return static_cast<bool>(out);
}

QVPrintLayout QVPrintLayout::Compute(int lineCount, int dpiX, int lineHeight, int printableWidth, int printableHeight)
{
    QVPrintLayout l;
    l.lineHeight = std::max(lineHeight, 1);
    l.lineCount = std::max(lineCount, 0);
    // Seven rows go to the header, rule, gap and bottom margin: height 1000 and line height 20
    // give (1000 - 140) / 20 = 43 lines.
    l.linesPerPage = std::max((printableHeight - 7 * l.lineHeight) / l.lineHeight, 1);
    l.leftMargin = dpiX / 2;
    l.rightEdge = printableWidth - l.leftMargin;
    return l;
}

int QVPrintLayout::PageCount() const
{
    const int perPage = std::max(linesPerPage, 1);
    // Rounds up: 100 lines at 43 per page give 3 pages; 0 lines still give 1.
    return std::max((lineCount + perPage - 1) / perPage, 1);
}

int QVPrintLayout::FirstLine(int page) const { return (page - 1) * linesPerPage; }

int QVPrintLayout::LastLine(int page) const
{
    const int first = FirstLine(page);
    const int last = std::min(lineCount - 1, page * linesPerPage - 1);
    // Page 3 of 100 lines at 43 per page runs from 86 to min(99, 128) = 99; a page of 0 or past
    // the end gives -1.
    return (first < 0 || last < first) ? -1 : last;
}

int QVPrintLayout::HeaderTop() const { return 2 * lineHeight; }

int QVPrintLayout::RuleY() const { return 2 * lineHeight + (3 * lineHeight) / 2; }

// The first line of each page lands on row 5, below the rule.
int QVPrintLayout::LineTop(int line, int page) const { return (line - FirstLine(page) + 5) * lineHeight; }

// At 600 dpi this gives -(6000 / 72) = -83, integer division rounding toward zero.
int PrintFontHeight(int dpiY) { return -(dpiY * 10 / 72); }

std::string PrintHeaderText(const std::string& pathName, const std::string& title)
{
    return (!pathName.empty() && pathName.size() <= kMaxHeaderPath) ? pathName : title;
}

std::string PrintPageText(int page) { return "Page " + std::to_string(page); }

} // namespace qv
