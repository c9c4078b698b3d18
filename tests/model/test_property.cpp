// Round trip of random records: whatever a record holds, saving and reading
// it back gives the same record for every item in use, items not in use come
// back reset, and a second save gives the same text.
//
// Texts are stored into the random record through SetText, the way the
// reader and the pages store them: no trailing blank and nothing after a NUL.
// The generated names contain no NUL, so only trailing blanks are dropped.
// The seed is fixed and printed; RADUZUDU_PROPERTY_SEED=n runs another one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "qvfile.h"
#include "qvschema.h"
#include "testutil.h"

using namespace qv;
using qvtest::FirstDifference;
using qvtest::FromLine2;

namespace {

// Every character a text may hold: the escaped control characters, every
// printable ASCII character and the upper half of the code page.
std::string Alphabet()
{
    std::string a = "\t\n\r";
    for (int c = 0x20; c <= 0xFF; ++c)
        a.push_back(static_cast<char>(c));
    return a;
}

class RandomRecords {
public:
    explicit RandomRecords(uint32_t seed) : m_gen(seed), m_alphabet(Alphabet()) {}

    // A record with every key of every section and item random within its
    // width; `sweep` > 0 fills the texts with consecutive slices of the
    // alphabet instead, so that every character is written at least once.
    std::unique_ptr<QVRecord> Next(bool sweep)
    {
        auto rec = std::make_unique<QVRecord>();
        ResetToDefaults(*rec);
        std::size_t next = 0;
        for (const QVSectionDesc* s = Schema(); s->name; ++s) {
            const int items = s->IsArray() ? s->itemCount : 1;
            for (int i = 0; i < items; ++i) {
                uint8_t* base = SectionBase(*rec, *s, i);
                for (const QVKeyDesc* k = s->keys; k->name; ++k) {
                    uint8_t* p = base + k->offset;
                    if (k->Code() == VT_TEXT) {
                        std::string text;
                        const std::size_t len = m_gen() % (k->Count() + 1);
                        for (std::size_t n = 0; n < len; ++n)
                            text.push_back(sweep ? m_alphabet[next++ % m_alphabet.size()]
                                                 : m_alphabet[m_gen() % m_alphabet.size()]);
                        SetText(reinterpret_cast<char*>(p), k->Count(), text);
                    } else if (k->Code() == VT_BOOL || k->Code() == VT_VALID) {
                        *p = static_cast<uint8_t>(m_gen() % 2);
                    } else {
                        const std::size_t n = k->ElementSize() * (k->IsArray() ? k->Count() : 1);
                        for (std::size_t b = 0; b < n; ++b)
                            p[b] = static_cast<uint8_t>(m_gen());
                    }
                }
            }
        }
        return rec;
    }

private:
    std::mt19937 m_gen;
    std::string m_alphabet;
};

// What a read of the saved record must give: the single sections and the
// items in use as they were, every other item at its defaults.
std::unique_ptr<QVRecord> Expected(const QVRecord& saved)
{
    auto rec = std::make_unique<QVRecord>();
    ResetToDefaults(*rec);
    for (const QVSectionDesc* s = Schema(); s->name; ++s) {
        const int items = s->IsArray() ? s->itemCount : 1;
        for (int i = 0; i < items; ++i) {
            const uint8_t* from = SectionBase(saved, *s, i);
            if (s->HasValidFlag() && from[s->keys[0].offset] != 1)
                continue;
            std::memcpy(SectionBase(*rec, *s, i), from, s->itemSize);
        }
    }
    return rec;
}

uint32_t Seed()
{
    const char* env = std::getenv("RADUZUDU_PROPERTY_SEED");
    return env ? static_cast<uint32_t>(std::strtoul(env, nullptr, 10)) : 20261212u;
}

TEST(QVFileProperty, RandomRecordsSurviveSaveAndRead)
{
    const uint32_t seed = Seed();
    std::cout << "random record seed: " << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    RandomRecords gen(seed);
    CQVFile file;
    int inUse = 0, notInUse = 0;
    for (int round = 0; round < 200; ++round) {
        const auto rec = gen.Next(round < 4);
        const std::string text = CQVFile::WriteToString(*rec);
        auto back = std::make_unique<QVRecord>();
        ASSERT_TRUE(file.Read(*back, text)) << "seed " << seed << " round " << round;
        ASSERT_EQ(FirstDifference(*back, *Expected(*rec)), "") << "seed " << seed << " round " << round;
        ASSERT_EQ(FromLine2(CQVFile::WriteToString(*back)), FromLine2(text)) << "seed " << seed << " round " << round;
        for (const QVSectionDesc* s = Schema(); s->name; ++s)
            for (int i = 0; i < s->itemCount; ++i)
                ++(SectionBase(*rec, *s, i)[s->keys[0].offset] == 1 ? inUse : notInUse);
    }
    // Both kinds of item were met many times.
    EXPECT_GT(inUse, 1000);
    EXPECT_GT(notInUse, 1000);
}

} // namespace
