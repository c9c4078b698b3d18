// The line list and the page arithmetic of the printed report.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "textreport.h"

namespace {

using qv::CTextReport;
using qv::QVPrintLayout;
using Lines = std::vector<std::string>;

// Only line feeds split the text, so one AddText call can add several lines. An empty text still
// adds one empty line, and a trailing line feed leaves an empty last line.
TEST(TextReport, AddTextCutsAtEveryLineFeed)
{
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {"\n=== X ===\n", {"", "=== X ===", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n", {"a\r", ""}}, // only line feeds cut
    };
    for (const Case& c : cases) {
        CTextReport r;
        r.AddText(c.text);
        EXPECT_EQ(r.GetLines(), c.lines) << c.text;
    }
}

TEST(TextReport, LinesAccumulateBeyondOneBlock)
{
    CTextReport r;
    // Each call without a line feed adds exactly one line, so 200 calls give 200 entries. Index 63
    // and index 199 must still hold their own numbers.
    for (int i = 0; i < 200; ++i)
        r.AddText(std::to_string(i));
    ASSERT_EQ(r.GetLines().size(), 200u);
    EXPECT_EQ(r.GetLines()[63], "63");
    EXPECT_EQ(r.GetLines()[199], "199");
}

TEST(TextReport, WriteLinesEndsEveryLineWithCrLf)
{
    CTextReport r;
    // A fresh report has no document, and the base Build adds no lines. Writing then produces
    // nothing and still succeeds.
    EXPECT_EQ(r.GetDocument(), nullptr);
    r.Build(); // the base adds nothing
    std::ostringstream empty;
    EXPECT_TRUE(r.WriteLines(empty));
    EXPECT_EQ(empty.str(), "");

    r.AddText("\nA\n");
    r.AddText("  B");
    std::ostringstream out;
    EXPECT_TRUE(r.WriteLines(out));
    // "\nA\n" adds "", "A" and "", and "  B" adds a fourth line. Each of the four ends with CR LF,
    // and leading spaces are kept.
    EXPECT_EQ(out.str(), "\r\nA\r\n\r\n  B\r\n");
}

TEST(TextReport, WriteLinesKeepsLongAndManyLinesWhole)
{
    CTextReport r;
    std::string expected;
    const std::string longLine(40000, 'x');
    for (int i = 0; i < 3000; ++i) {
        // One 40000-character line sits among 3000 short ones. The output must match character for
        // character.
        const std::string line = i == 1500 ? longLine : "line " + std::to_string(i);
        r.AddText(line);
        expected += line + "\r\n";
    }
    std::ostringstream out;
    EXPECT_TRUE(r.WriteLines(out));
    // EXPECT_TRUE on == keeps a failure from printing both strings of over 100000 characters.
    EXPECT_TRUE(out.str() == expected);
}

// Accepts a fixed number of bytes, then refuses like a full disk.
class FullDiskBuf : public std::streambuf {
public:
    explicit FullDiskBuf(std::streamsize room) : m_room(room) {}
    std::string text;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        // Only the room left is taken. Once it reaches 0, xsputn returns a short count, and the
        // ostream sets badbit.
        const std::streamsize take = std::min(n, m_room);
        text.append(s, static_cast<std::size_t>(take));
        m_room -= take;
        return take;
    }
    // Single characters written through overflow fail as well.
    int_type overflow(int_type) override { return traits_type::eof(); }

private:
    std::streamsize m_room;
};

TEST(TextReport, WriteLinesReportsAFailingStream)
{
    CTextReport r;
    r.AddText("x");
    std::ostringstream bad;
    // The stream is already bad before writing, so WriteLines must return false.
    bad.setstate(std::ios::badbit);
    EXPECT_FALSE(r.WriteLines(bad));

    for (int i = 0; i < 5000; ++i)
        r.AddText("a line of the report");
    // 5001 lines of up to 22 bytes each, CR LF included, need about 110000 bytes. The 50000 bytes
    // of room run out partway through.
    FullDiskBuf full(50000);
    std::ostream out(&full);
    EXPECT_FALSE(r.WriteLines(out));
    EXPECT_TRUE(out.bad());
}

// A 600 dpi page of 4800 x 6600 device units with 50-unit lines:
// (6600 - 350) / 50 = 125 body lines.
QVPrintLayout Page(int lines) { return QVPrintLayout::Compute(lines, 600, 50, 4800, 6600); }

TEST(PrintLayout, GeometryOfOnePage)
{
    const QVPrintLayout l = Page(10);
    EXPECT_EQ(l.linesPerPage, 125);
    EXPECT_EQ(l.leftMargin, 300);
    EXPECT_EQ(l.rightEdge, 4500);
    EXPECT_EQ(l.HeaderTop(), 100);
    EXPECT_EQ(l.RuleY(), 175);
    // With 601 dpi the margin is still 300, since 601 / 2 rounds down.
    EXPECT_EQ(QVPrintLayout::Compute(1, 601, 51, 5000, 6600).RuleY(), 102 + 76);
    EXPECT_EQ(QVPrintLayout::Compute(1, 601, 51, 5000, 6600).leftMargin, 300);
    // Row 5 times the 50-unit line height is 250.
    EXPECT_EQ(l.LineTop(0, 1), 250); // the first body line sits at row 5
}

TEST(PrintLayout, PagesAndTheirLines)
{
    struct Case {
        int lines, pages, page, first, last;
    } cases[] = {
        {0, 1, 1, 0, -1},      // an empty report still prints one page, without body lines
        {1, 1, 1, 0, 0},
        {125, 1, 1, 0, 124},   // exactly one page full
        {126, 2, 2, 125, 125}, // one more line: a second page with one line
        {300, 3, 2, 125, 249},
        {300, 3, 3, 250, 299},
        {300, 3, 4, 375, -1},  // past the last page
    };
    for (const Case& c : cases) {
        const QVPrintLayout l = Page(c.lines);
        // Page p starts at line (p - 1) * 125 and ends at the report's last line or 124 lines
        // later. LastLine gives -1 when the page holds no line, as with page 4 of 300 lines
        // starting at 375.
        EXPECT_EQ(l.PageCount(), c.pages) << c.lines;
        EXPECT_EQ(l.FirstLine(c.page), c.first) << c.lines << " p" << c.page;
        EXPECT_EQ(l.LastLine(c.page), c.last) << c.lines << " p" << c.page;
        if (c.last >= 0) {
            // Every page places its first body line at the same top, 250.
            EXPECT_EQ(l.LineTop(c.first, c.page), 250) << c.lines << " p" << c.page;
        }
    }
}

TEST(PrintLayout, PageShorterThanEightLinesStillHoldsOneLine)
{
    // Below 400 units, (height - 350) / 50 is 0 or less, for example (399 - 350) / 50 = 0.
    // linesPerPage is raised to 1, so 3 lines take 3 pages.
    for (int height : {0, 100, 350, 399}) {
        const QVPrintLayout l = QVPrintLayout::Compute(3, 600, 50, 4800, height);
        EXPECT_EQ(l.linesPerPage, 1) << height;
        EXPECT_EQ(l.PageCount(), 3) << height;
        EXPECT_EQ(l.LastLine(3), 2) << height;
    }
    EXPECT_EQ(QVPrintLayout::Compute(3, 600, 50, 4800, 400).linesPerPage, 1);
    // (400 - 350) / 50 = 1 and (450 - 350) / 50 = 2.
    EXPECT_EQ(QVPrintLayout::Compute(3, 600, 50, 4800, 450).linesPerPage, 2);
    // A zero line height from a broken device must not divide by zero either.
    const QVPrintLayout zero = QVPrintLayout::Compute(3, 600, 0, 4800, 6600);
    EXPECT_GE(zero.linesPerPage, 1);
    EXPECT_GE(zero.PageCount(), 1);
}

TEST(PrintLayout, FontHeightHeaderAndPageTexts)
{
    // The height is ten points at the given dpi, negated and cut to an integer: 600 * 10 / 72 =
    // 83.3 gives -83.
    EXPECT_EQ(qv::PrintFontHeight(600), -83);
    EXPECT_EQ(qv::PrintFontHeight(72), -10);
    EXPECT_EQ(qv::PrintFontHeight(96), -13);

    const std::string p68 = "/" + std::string(67, 'a');
    const std::string p69 = "/" + std::string(68, 'a');
    // A path of 68 characters is printed as it is. One of 69 gives way to the title, and so does
    // an empty path.
    EXPECT_EQ(qv::PrintHeaderText(p68, "Title"), p68);
    EXPECT_EQ(qv::PrintHeaderText(p69, "Title"), "Title");
    EXPECT_EQ(qv::PrintHeaderText("", "Untitled"), "Untitled");
    EXPECT_EQ(qv::PrintPageText(12), "Page 12");
}

} // namespace
