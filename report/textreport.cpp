#include "textreport.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::size_t kFirstLines = 64;     // room reserved before the first line
constexpr std::size_t kMaxHeaderPath = 68;  // longer paths give way to the title

} // namespace

CTextReport::CTextReport(const CRADuzuduDoc* doc) : m_doc(doc) { m_lines.reserve(kFirstLines); }

CTextReport::~CTextReport() = default;

void CTextReport::Build() {}

void CTextReport::AddText(const std::string& line)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = line.find('\n', start);
        if (lf == std::string::npos) {
            m_lines.emplace_back(line, start);
            return;
        }
        m_lines.emplace_back(line, start, lf - start);
        start = lf + 1;
    }
}

void CTextReport::AddText(std::string&& line)
{
    if (line.find('\n') == std::string::npos)
        m_lines.push_back(std::move(line));
    else
        AddText(static_cast<const std::string&>(line));
}

bool CTextReport::WriteLines(std::ostream& out) const
{
    // Unformatted output straight into the stream's buffer; a short write
    // marks the stream bad like any failed write.
    const std::ostream::sentry ready(out);
    if (!ready)
        return false;
    std::streambuf* buf = out.rdbuf();
    for (const std::string& line : m_lines) {
        const auto size = static_cast<std::streamsize>(line.size());
        if (buf->sputn(line.data(), size) != size || buf->sputn("\r\n", 2) != 2) {
            out.setstate(std::ios::badbit);
            return false;
        }
    }
    out.flush();
    return static_cast<bool>(out);
}

QVPrintLayout QVPrintLayout::Compute(int lineCount, int dpiX, int lineHeight, int printableWidth, int printableHeight)
{
    QVPrintLayout l;
    l.lineHeight = std::max(lineHeight, 1);
    l.lineCount = std::max(lineCount, 0);
    l.linesPerPage = std::max((printableHeight - 7 * l.lineHeight) / l.lineHeight, 1);
    l.leftMargin = dpiX / 2;
    l.rightEdge = printableWidth - l.leftMargin;
    return l;
}

int QVPrintLayout::PageCount() const
{
    const int perPage = std::max(linesPerPage, 1);
    return std::max((lineCount + perPage - 1) / perPage, 1);
}

int QVPrintLayout::FirstLine(int page) const { return (page - 1) * linesPerPage; }

int QVPrintLayout::LastLine(int page) const
{
    const int first = FirstLine(page);
    const int last = std::min(lineCount - 1, page * linesPerPage - 1);
    return (first < 0 || last < first) ? -1 : last;
}

int QVPrintLayout::HeaderTop() const { return 2 * lineHeight; }

int QVPrintLayout::RuleY() const { return 2 * lineHeight + (3 * lineHeight) / 2; }

int QVPrintLayout::LineTop(int line, int page) const { return (line - FirstLine(page) + 5) * lineHeight; }

int PrintFontHeight(int dpiY) { return -(dpiY * 10 / 72); }

std::string PrintHeaderText(const std::string& pathName, const std::string& title)
{
    return (!pathName.empty() && pathName.size() <= kMaxHeaderPath) ? pathName : title;
}

std::string PrintPageText(int page) { return "Page " + std::to_string(page); }

} // namespace qv
