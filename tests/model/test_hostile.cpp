// Hostile input for the reader: damaged, foreign, huge and absurd files each
// open or fail cleanly, leave the record in a known state, and cost memory
// in proportion to their longest line, never to their size.
//
// This program counts every allocation (see the replaced operator new
// below), so it is built on its own, apart from the other model tests.

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <ios>
#include <istream>
#include <memory>
#include <new>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "qvfile.h"
#include "qvschema.h"
#include "raduzududoc.h"
#include "testutil.h"

// ---------------------------------------------------------------------------
// Allocation counting: live bytes of the whole program and their peak.

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* CountedAlloc(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        return nullptr;
    const std::size_t live = g_live += malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void CountedFree(void* p)
{
    if (!p)
        return;
    g_live -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t n)
{
    if (void* p = CountedAlloc(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedFree(p); }

using namespace qv;
using qvtest::FirstDifference;

namespace {

// Peak of the bytes allocated while `work` runs, above what was live before.
std::size_t PeakDuring(const std::function<void()>& work)
{
    const std::size_t before = g_live.load();
    g_peak = before;
    work();
    return g_peak.load() - before;
}

// A stream made of pieces, each repeated a number of times, produced as it is
// read: a file of any size without holding it in memory.
class LazyBuf : public std::streambuf {
public:
    struct Piece {
        std::string text;
        std::size_t times;
    };
    explicit LazyBuf(std::vector<Piece> pieces) : m_pieces(std::move(pieces)) {}
    std::size_t Delivered() const { return m_delivered; }

protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override
    {
        std::streamsize got = 0;
        while (got < n && Skip()) {
            const Piece& p = m_pieces[m_index];
            const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n - got), p.text.size() - m_offset);
            p.text.copy(s + got, take, m_offset);
            m_offset += take;
            got += static_cast<std::streamsize>(take);
            if (m_offset == p.text.size()) {
                m_offset = 0;
                ++m_done;
            }
        }
        m_delivered += static_cast<std::size_t>(got);
        return got;
    }
    int_type underflow() override
    {
        // Only sgetn is used by the reader; a single character is still served.
        if (!Skip())
            return traits_type::eof();
        m_one = m_pieces[m_index].text[m_offset];
        setg(&m_one, &m_one, &m_one + 1);
        if (++m_offset == m_pieces[m_index].text.size()) {
            m_offset = 0;
            ++m_done;
        }
        ++m_delivered;
        return traits_type::to_int_type(m_one);
    }

private:
    // Moves past finished pieces; false at the end of the stream.
    bool Skip()
    {
        while (m_index < m_pieces.size() && (m_done >= m_pieces[m_index].times || m_pieces[m_index].text.empty())) {
            ++m_index;
            m_done = 0;
            m_offset = 0;
        }
        return m_index < m_pieces.size();
    }

    std::vector<Piece> m_pieces;
    std::size_t m_index = 0;
    std::size_t m_done = 0;   // repetitions of the current piece finished
    std::size_t m_offset = 0; // within the current repetition
    std::size_t m_delivered = 0;
    char m_one = 0;
};

// Reads what `buf` produces, counting the bytes allocated meanwhile.
struct LazyRead {
    bool ok = false;
    std::size_t peak = 0;
    std::unique_ptr<QVRecord> rec = std::make_unique<QVRecord>();
};

LazyRead ReadLazily(LazyBuf& buf)
{
    LazyRead r;
    std::istream in(&buf);
    CQVFile file;
    r.peak = PeakDuring([&] { r.ok = file.Read(*r.rec, in); });
    return r;
}

std::unique_ptr<QVRecord> Defaults()
{
    auto rec = std::make_unique<QVRecord>();
    ResetToDefaults(*rec);
    return rec;
}

const std::string kHead = "; QV configuration\r\n";
const std::size_t kTenMB = 10u << 20;

// One hostile file: must it open, and what must the record hold afterwards
// (the defaults changed by `expect`)?
struct HostileCase {
    const char* what;
    std::string text;
    bool opens;
    std::function<void(QVRecord&)> expect;
};

std::string Junk(std::size_t n, unsigned seed, bool withLineEnds)
{
    std::mt19937 gen(seed);
    std::string s;
    s.reserve(n);
    while (s.size() < n) {
        // Control characters and bytes above 0x7F never form a name, so junk
        // like this can only be skipped.
        unsigned char c = static_cast<unsigned char>(gen() % 160);
        c = c < 32 ? c : static_cast<unsigned char>(c + 96);
        if (!withLineEnds && (c == '\r' || c == '\n'))
            continue;
        s.push_back(static_cast<char>(c));
    }
    return s;
}

std::vector<HostileCase> Cases()
{
    std::string duplicates = kHead;
    for (int i = 0; i < 5000; ++i)
        duplicates += "[SCHEDULE#7]\r\nDEVICE = " + std::to_string(i) + "\r\nPRI_ON = " + std::to_string(i % 4) + "\r\n";
    std::string nuls = kHead + std::string(1000, '\0') + "\r\n" + std::string("DATE\0_FMT = 2\r\n", 15) +
                       std::string("TIME_ZONE\0=\0-5\0\0\r\n", 18);

    return {
        {"empty file", "", false, nullptr},
        {"only line ends", "\r\n\n\r\r\n", false, nullptr},
        {"first line without the mark", "QV configuration\r\n[PREFS]\r\nDATE_FMT = 2\r\n", false, nullptr},
        {"mark not at the start", " ; QV x\r\n", false, nullptr},
        {"mark cut short", "; QV", false, nullptr},
        {"NUL before the mark", std::string("\0; QV x\r\n", 9), false, nullptr},
        {"binary file", "\x7F" "ELF\x02\x01\x01" + std::string(100000, '\0'), false, nullptr},
        {"NUL bytes act as blanks and end names", nuls, true,
         [](QVRecord& r) { r.PREFS.TIME_ZONE = -5; }},
        {"binary junk after the mark is skipped", kHead + Junk(1 << 20, 7, true), true, nullptr},
        {"junk without line ends is one skipped line", kHead + Junk(1 << 20, 8, false) + "\r\nDATE_FMT = 0\r\n", true,
         [](QVRecord& r) { r.PREFS.DATE_FMT = 0; }},
        {"10 MB text value is cut to its length", kHead + "INFO_TEXT = \"" + std::string(kTenMB, 'A') + "\"\r\nDATE_FMT = 2\r\n",
         true,
         [](QVRecord& r) {
             SetText(r.PREFS.INFO_TEXT, std::string(kInfoTextMax, 'A'));
             r.PREFS.DATE_FMT = 2;
         }},
        {"10 MB number saturates", kHead + "[AUTO_HOL]\r\nENABLE = " + std::string(kTenMB, '9') + "\r\n", true,
         [](QVRecord& r) { r.AUTO_HOL.ENABLE = 0xFFFFFFFF; }},
        {"10 MB of backslashes", kHead + "[RELAYS#1]\r\nNAME = \"" + std::string(kTenMB, '\\') + "\r\n", true,
         [](QVRecord& r) {
             r.RELAYS[0].VALID = 1;
             SetText(r.RELAYS[0].NAME, std::string(kNameMax, '\\'));
         }},
        {"10 MB of brackets selects nothing", kHead + "[RELAYS#2]\r\n" + std::string(kTenMB, '[') + "\r\nFUNC = 1\r\n", true,
         nullptr},
        {"no final line end", kHead + "[RELAYS#3]\r\nFUNC = 2", true,
         [](QVRecord& r) {
             r.RELAYS[2].VALID = 1;
             r.RELAYS[2].FUNC = 2;
         }},
        {"cut inside a text", kHead + "[RELAYS#4]\r\nNAME = \"Lob", true,
         [](QVRecord& r) {
             r.RELAYS[3].VALID = 1;
             SetText(r.RELAYS[3].NAME, "Lob");
         }},
        {"cut inside a header", kHead + "[RELAYS#4]\r\nFUNC = 1\r\n[RELA", true,
         [](QVRecord& r) {
             r.RELAYS[3].VALID = 1;
             r.RELAYS[3].FUNC = 1;
         }},
        {"huge item number", kHead + "[RELAYS#1]\r\n[RELAYS#99999999999999999999]\r\nFUNC = 1\r\n", true, nullptr},
        {"item number past 2^64", kHead + "[RELAYS#18446744073709551617]\r\nFUNC = 1\r\n", true, nullptr},
        {"negative item number", kHead + "[RELAYS#1]\r\n[RELAYS#-1]\r\nFUNC = 1\r\n", true, nullptr},
        {"hex item number past the count", kHead + "[RELAYS#0x31]\r\nFUNC = 1\r\n", true, nullptr},
        {"numbers past every width", kHead +
             "DATE_FMT = 256\r\nTIME_ZONE = 32768\r\nASTRO_LAT = -32769\r\nDST_SPRING = 65537\r\n"
             "INFO_FLAGS = 0x100000112\r\n[INPUTS#1]\r\nINFO1 = 99999999999999999999\r\n"
             "INFO2 = -99999999999999999999\r\n[AUTO_HOL]\r\nENABLE = 0xFFFFFFFFFFFFFFFFFFFFFFFF\r\n"
             "[USERS#1]\r\nPASSWORD = 4294967297\r\n",
         true,
         [](QVRecord& r) {
             r.PREFS.DATE_FMT = 0;
             r.PREFS.TIME_ZONE = -32768;
             r.PREFS.ASTRO_LAT = 32767;
             r.PREFS.DST_SPRING = 1;
             r.PREFS.INFO_FLAGS = 0x112;
             r.INPUTS[0].VALID = 1;
             r.INPUTS[0].INFO1 = 0xFFFF;
             r.INPUTS[0].INFO2 = 0;
             r.AUTO_HOL.ENABLE = 0xFFFFFFFF;
             r.USERS[0].VALID = 1;
             r.USERS[0].PASSWORD = 1;
         }},
        {"0x with no digits and a lone minus", kHead + "TIME_ZONE = 0x\r\nASTRO_LONG = -\r\n[USERS#2]\r\nPASSWORD = 0X\r\n", true,
         [](QVRecord& r) {
             r.PREFS.TIME_ZONE = 0;
             r.PREFS.ASTRO_LONG = 0;
             r.USERS[1].VALID = 1;
         }},
        {"unclosed parenthesis", kHead + "[SCHEDULE#1]\r\nON = (1 2\r\nOFF = (\r\n[RELAYS#5]\r\nNAME = (\"x\"\r\n", true,
         [](QVRecord& r) {
             r.SCHEDULE[0].VALID = 1;
             r.SCHEDULE[0].TIME.ON[0] = 1;
             r.SCHEDULE[0].TIME.ON[1] = 2;
         }},
        {"thousands of duplicate keys: the last wins", duplicates, true,
         [](QVRecord& r) {
             r.SCHEDULE[6].VALID = 1;
             r.SCHEDULE[6].DEVICE = static_cast<uint8_t>(4999);
             r.SCHEDULE[6].PRI_ON = 3;
         }},
    };
}

TEST(HostileInput, EachOpensOrFailsCleanly)
{
    for (const HostileCase& c : Cases()) {
        auto rec = std::make_unique<QVRecord>();
        CQVFile file;
        std::size_t peak = 0;
        bool ok = false;
        peak = PeakDuring([&] { ok = file.Read(*rec, c.text); });
        EXPECT_EQ(ok, c.opens) << c.what;

        // Memory follows the longest line (a text, a token and the line may
        // each hold it, and a growing string briefly holds old and new).
        std::size_t longest = 0, start = 0;
        for (std::size_t i = 0; i <= c.text.size(); ++i)
            if (i == c.text.size() || c.text[i] == '\r' || c.text[i] == '\n') {
                longest = std::max(longest, i - start);
                start = i + 1;
            }
        EXPECT_LE(peak, 6 * longest + (256u << 10)) << c.what << ": longest line " << longest;

        // The document refuses exactly what the reader refuses, and keeps
        // what it held before.
        CRADuzuduDoc doc;
        doc.Record().PREFS.DATE_FMT = 2;
        EXPECT_EQ(doc.LoadFromString(c.text), c.opens) << c.what;
        if (!c.opens) {
            EXPECT_EQ(doc.Record().PREFS.DATE_FMT, 2) << c.what;
            continue;
        }
        auto expected = Defaults();
        if (c.expect)
            c.expect(*expected);
        EXPECT_EQ(FirstDifference(*rec, *expected), "") << c.what;
    }
}

TEST(HostileInput, MemoryDoesNotGrowWithTheFile)
{
    // 16 MB of short lines, produced while they are read.
    LazyBuf buf({{kHead, 1}, {"[RELAYS#9]\r\nFUNC = 3\r\n; a comment line of no interest\r\n", 320000}, {"[PREFS]\r\nDATE_FMT = 2", 1}});
    const LazyRead r = ReadLazily(buf);
    ASSERT_TRUE(r.ok);
    EXPECT_GT(buf.Delivered(), 16u << 20);
    EXPECT_LT(r.peak, 64u << 10) << "bytes held while reading " << buf.Delivered();
    EXPECT_EQ(r.rec->RELAYS[8].FUNC, 3);
    EXPECT_EQ(r.rec->PREFS.DATE_FMT, 2);
}

TEST(HostileInput, MemoryFollowsTheLongestLine)
{
    // One 10 MB line in a 30 MB stream: the line is held, the rest is not.
    LazyBuf buf({{kHead, 1},
                 {"[PREFS]\r\nINFO_TEXT = \"", 1},
                 {"0123456789", kTenMB / 10},
                 {"\"\r\n", 1},
                 {"; short line\r\n", (20u << 20) / 14}});
    const LazyRead r = ReadLazily(buf);
    ASSERT_TRUE(r.ok);
    EXPECT_GT(buf.Delivered(), 30u << 20);
    EXPECT_GT(r.peak, kTenMB);
    EXPECT_LT(r.peak, 6 * kTenMB);
    EXPECT_EQ(std::string(r.rec->PREFS.INFO_TEXT).size(), static_cast<std::size_t>(kInfoTextMax));
}

// Delivers a good beginning of a file, then fails the way a file stream
// does when the disk or the network share fails.
class BrokenBuf : public std::streambuf {
public:
    explicit BrokenBuf(std::string good) : m_good(std::move(good)) {}

protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override
    {
        if (m_pos == m_good.size())
            throw std::ios_base::failure("error reading the file");
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n), m_good.size() - m_pos);
        m_good.copy(s, take, m_pos);
        m_pos += take;
        return static_cast<std::streamsize>(take);
    }

private:
    std::string m_good;
    std::size_t m_pos = 0;
};

TEST(HostileInput, ReadErrorFailsTheOpen)
{
    // Half a file read is not the file: opening fails and the document keeps
    // what it had.
    CRADuzuduDoc doc;
    doc.Record().PREFS.DATE_FMT = 2;
    BrokenBuf buf(kHead + "[RELAYS#1]\r\nFUNC = 1\r\n");
    std::istream in(&buf);
    EXPECT_FALSE(doc.Load(in));
    EXPECT_EQ(doc.Record().PREFS.DATE_FMT, 2);
    EXPECT_EQ(doc.Record().RELAYS[0].VALID, 0);
}

TEST(HostileInput, ForeignFileIsRefusedWithoutReadingItAll)
{
    // A large file with no line end that is not a configuration: refused at
    // once, neither read to its end nor held in memory.
    LazyBuf buf({{"PK\x03\x04", 1}, {std::string(4096, 'x'), 25600}});
    const LazyRead r = ReadLazily(buf);
    EXPECT_FALSE(r.ok);
    EXPECT_LE(buf.Delivered(), 1u << 16);
    EXPECT_LT(r.peak, 1u << 20);
}

} // namespace
