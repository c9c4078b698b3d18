// The holiday pages: standard holiday bits and descriptions, a holiday's year
// and "One day" range, and a holiday schedule's ON and OFF times.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "daterangegroup.h"
#include "pageholdates.h"
#include "pageholsch.h"
#include "pagestdhol.h"
#include "pagetestutil.h"
#include "qvids.h"
#include "timeentrygroup.h"
#include "uitestutil.h"

namespace {

constexpr int kOnTime = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit;
constexpr int kOnOffset = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetEdit;
constexpr int kOffTime = CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kTimeEdit;

// Ticks or unticks a line of a check list: click it, then Space.
void ToggleLine(QListWidget* list, int row)
{
    ClickCell(list, row, 0);
    QTest::keyClick(list, Qt::Key_Space);
}

} // namespace

// The record starts with only bit 25 set. Ticking rows 7 and 10 must set exactly the two bits
// those rows stand for, 19 and 9, and drop bit 25 once the page writes the list back.
TEST(PageStdHol, CheckedRowsSetTheirBitsAndNoOther)
{
    // Bit 25 is outside every holiday row, so it can only survive if the page keeps bits it does
    // not show.
    PageFixture<CPageStdHol> f([](qv::CRADuzuduDoc& doc) { doc.Record().AUTO_HOL.ENABLE = 1u << 25; });
    auto* list = f.Control<QListWidget>(CPageStdHol::IDC_HOLIDAY_LIST);
    ASSERT_EQ(list->count(), 21);
    EXPECT_EQ(list->item(7)->text(), QStringLiteral("Memorial Day weekend"));
    EXPECT_EQ(list->item(10)->text(), QStringLiteral("Labor Day"));

    ToggleLine(list, 7);
    ToggleLine(list, 10);
    EXPECT_TRUE(f.doc.IsModified());
    // ValidatePage(true) is what writes the ticked rows into AUTO_HOL.ENABLE. Before it, only the
    // modified flag has changed.
    ASSERT_TRUE(f.page->ValidatePage(true));
    // Bit 25 belongs to no holiday and is dropped.
    EXPECT_EQ(f.doc.Record().AUTO_HOL.ENABLE, (1u << 19) | (1u << 9));

    // Loading shows the record's bits again.
    f.doc.Record().AUTO_HOL.ENABLE = 1u << 2;
    // LoadPage rebuilds every check from the record. Bit 2 maps to row 1 alone, so the loop
    // expects exactly one ticked row.
    f.page->LoadPage();
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->item(row)->checkState() == Qt::Checked, row == 1) << row;
}

// A bit no holiday stands for is kept while the user only looks, or puts
// the checks back as they were.
TEST(PageStdHol, LookingKeepsABitNoHolidayStandsFor)
{
    // Bit 2 is a holiday row and bit 25 is not. Both must be kept when the list ends up as loaded.
    PageFixture<CPageStdHol> f([](qv::CRADuzuduDoc& doc) { doc.Record().AUTO_HOL.ENABLE = (1u << 25) | (1u << 2); });
    auto* list = f.Control<QListWidget>(CPageStdHol::IDC_HOLIDAY_LIST);
    // Validating with no change at all leaves the stored bits exactly as they were, bit 25
    // included.
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().AUTO_HOL.ENABLE, (1u << 25) | (1u << 2));
    // Ticking and then unticking the same row brings the checks back to the loaded state. Unlike
    // the first test, where a real change drops bit 25, the unknown bit is still kept here.
    ToggleLine(list, 7);
    ToggleLine(list, 7);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().AUTO_HOL.ENABLE, (1u << 25) | (1u << 2));
}

TEST(PageStdHol, DescriptionFollowsTheSelectedRow)
{
    PageFixture<CPageStdHol> f;
    auto* list = f.Control<QListWidget>(CPageStdHol::IDC_HOLIDAY_LIST);
    auto* description = f.Control<QLabel>(CPageStdHol::IDC_DESCRIPTION);
    // The label fills only once a row is selected. The page starts with no current row.
    EXPECT_TRUE(description->text().isEmpty()); // nothing selected yet
    // Row 2 is the weekday near December 31, and its text points at the New Year's Day weekday
    // row.
    ClickCell(list, 2, 0);
    EXPECT_EQ(description->text(),
              QStringLiteral("Selects weekday closest to December 31 if that date is a Saturday or Sunday. If January 1 "
                             "is a Saturday, this will be observed on Thursday.\n\nUse in combination with New Year's "
                             "Day weekday."));
    // Row 19 carries the same closing hint, pointing at the Christmas Day weekday row.
    ClickCell(list, 19, 0);
    EXPECT_TRUE(description->text().endsWith(QStringLiteral("\n\nUse in combination with Christmas Day weekday.")));
    ClickCell(list, 13, 0);
    EXPECT_EQ(description->text(), QStringLiteral("Selects November 11 each year as a holiday."));
    // Selecting is not an edit.
    EXPECT_FALSE(f.doc.IsModified());
}

// DATE_RANGE holds start month, start day, end month, end day. {1, 1, 3, 1} is 1/1 to 3/1, so the
// two dates differ and "One day" starts unticked.
TEST(PageHolDates, OneDayStoresTheStartAsTheEnd)
{
    using Fixture = PageFixture<CPageHolDates>;
    Fixture f([](qv::CRADuzuduDoc& doc) {
        const uint8_t range[4] = {1, 1, 3, 1};
        std::copy(range, range + 4, doc.HolDates()[0].DATE_RANGE);
        doc.HolDates().SetValid(0);
    });
    auto* oneDay = f.Control<QCheckBox>(CDateRangeGroup::IDC_CHECK);
    EXPECT_EQ(oneDay->text().remove(QLatin1Char('&')), QStringLiteral("One day"));
    EXPECT_FALSE(oneDay->isChecked());
    // Ticking "One day" hides the end date field. Only the start is left to type.
    ClickCheckBox(oneDay);
    EXPECT_FALSE(f.Control<QLineEdit>(CDateRangeGroup::IDC_END)->isVisibleTo(f.page.get()));
    // "0704" typed into the start reads as month 7, day 4.
    TypeFromStart(f.Control<QLineEdit>(CDateRangeGroup::IDC_START), QStringLiteral("0704"));
    ChooseLine(f.Control<QComboBox>(CPageHolDates::IDC_SCHEDULE), 3);
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVHolidayItem& h = f.doc.HolDates()[0];
    // With "One day" ticked, the end bytes are written as a copy of the start, which gives {7, 4,
    // 7, 4}.
    EXPECT_EQ(std::vector<int>(h.DATE_RANGE, h.DATE_RANGE + 4), std::vector<int>({7, 4, 7, 4}));
    EXPECT_EQ(h.SCHEDULE, 3);
}

// Each case builds a fresh page on a holiday with year 26. It then acts on the year field and
// checks the shown text, the result of ValidatePage, and the year stored afterwards.
TEST(PageHolDates, YearTakesTwoDigitsAndMustReadUnlessNotInUse)
{
    struct Case {
        const char* name;
        bool inUse;
        std::function<void(QLineEdit*)> act;
        bool ok;
        QString shown;
        int year; // stored afterwards
    };
    // The field accepts only two digits, so the third key of "100" is lost and 10 is stored. A
    // failing case keeps the stored 26. The last case empties the field with clear(), which sends
    // no keystrokes, unlike TypeInto in the case before it; the holiday stays not in use and the
    // empty year is not checked.
    const Case cases[] = {
        {"100 cannot be typed", true, [](QLineEdit* e) { TypeFromStart(e, QStringLiteral("100")); }, true,
         QStringLiteral("10"), 10},
        {"typing puts a new holiday in use", false, [](QLineEdit* e) { TypeFromStart(e, QStringLiteral("31")); },
         true, QStringLiteral("31"), 31},
        {"empty year fails", true, [](QLineEdit* e) { TypeInto(e, QString()); }, false, QString(), 26},
        {"empty year of a holiday not in use passes", false, [](QLineEdit* e) { e->clear(); }, true, QString(), 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture<CPageHolDates> f([&c](qv::CRADuzuduDoc& doc) {
            qv::QVHolidayItem& h = doc.HolDates()[0];
            h.YEAR = 26;
            // Start 12/24 and end 12/26 differ, so "One day" is unticked in every case.
            const uint8_t range[4] = {12, 24, 12, 26};
            std::copy(range, range + 4, h.DATE_RANGE);
            if (c.inUse)
                doc.HolDates().SetValid(0);
        });
        auto* year = f.Control<QLineEdit>(CPageHolDates::IDC_YEAR);
        EXPECT_EQ(year->text(), QStringLiteral("26"));
        c.act(year);
        EXPECT_EQ(year->text(), c.shown);
        // Only the in-use empty year should fail. Its failure must name the year field and the
        // year message.
        EXPECT_EQ(f.page->ValidatePage(true), c.ok);
        if (!c.ok) {
            EXPECT_EQ(f.page->GetFirstFailId(), CPageHolDates::IDC_YEAR);
            EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_YEAR);
        }
        // After a pass the typed year is stored. After a failure the record still holds 26.
        EXPECT_EQ(f.doc.HolDates()[0].YEAR, c.year);
    }
}

TEST(PageHolDates, YearShowsTwoDigits)
{
    PageFixture<CPageHolDates> f([](qv::CRADuzuduDoc& doc) {
        // Only holiday 1 gets a year here, so the page has to switch items to show it.
        doc.HolDates()[1].YEAR = 7;
        doc.HolDates().SetValid(1);
    });
    // Switching items may raise a message box. The closer dismisses it so the click does not
    // block.
    MessageBoxCloser closer;
    ClickCell(f.page->GetItemList(), 1, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    // Year 7 is padded to two digits when shown.
    EXPECT_EQ(f.Control<QLineEdit>(CPageHolDates::IDC_YEAR)->text(), QStringLiteral("07"));
}

TEST(PageHolSch, TimeTypeChoosesTheEntryAndTheStoredTime)
{
    using Fixture = PageFixture<CPageHolSch>;
    auto prepare = [](qv::CRADuzuduDoc& doc) {
        // With 24-hour display, ON = 480 minutes shows as 08:00 (480 / 60 = 8). OFF = 1020 would
        // be 17:00.
        doc.Record().PREFS.TIME_24HR = 1;
        qv::QVHolSchItem& s = doc.HolScheds()[0];
        s.ON_TYPE = qv::TT_CLOCK;
        s.ON = 480;
        s.OFF_TYPE = qv::TT_CLOCK;
        s.OFF = 1020;
        doc.HolScheds().SetValid(0);
    };
    Fixture f(prepare);
    auto* onType = f.Control<QComboBox>(CPageHolSch::IDC_ON_TYPE);
    // The ON type combo offers four lines. ChooseLine below passes time-type values as row
    // indexes, so the rows follow time-type order.
    ASSERT_EQ(onType->count(), 4);
    EXPECT_EQ(f.Control<QLineEdit>(kOnTime)->text(), QStringLiteral("08:00"));
    // The priority was never set in the record and shows as "Normal".
    EXPECT_EQ(f.Control<QComboBox>(CPageHolSch::IDC_PRI_ON)->currentText(), QStringLiteral("Normal"));

    // A sunset type swaps the clock entry for an offset entry.
    ChooseLine(onType, qv::TT_SUNSET);
    auto* offset = f.Control<QLineEdit>(kOnOffset);
    EXPECT_TRUE(offset->isVisibleTo(f.page.get()));
    EXPECT_FALSE(f.Control<QLineEdit>(kOnTime)->isVisibleTo(f.page.get()));
    // The typed offset -30 is stored in ON itself, beside ON_TYPE. OFF is untouched and keeps
    // 1020.
    TypeInto(offset, QStringLiteral("-30"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.HolScheds()[0].ON_TYPE, qv::TT_SUNSET);
    EXPECT_EQ(f.doc.HolScheds()[0].ON, -30);
    EXPECT_EQ(f.doc.HolScheds()[0].OFF, 1020);

    // The "(none)" type hides every entry, and saving stores ON = 0.
    ChooseLine(onType, qv::TT_UNDEFINED);
    EXPECT_FALSE(offset->isVisibleTo(f.page.get()));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.HolScheds()[0].ON_TYPE, qv::TT_UNDEFINED);
    EXPECT_EQ(f.doc.HolScheds()[0].ON, 0);
}

// ON_TYPE 5 and OFF_TYPE 200 match no line of the combo, so it shows no selection (-1). No entry
// is shown for either time.
TEST(PageHolSch, ATimeTypeNoLineOffersIsKeptWithItsValue)
{
    // Types no line offers, as a damaged file may hold them: open #2 and 200.
    PageFixture<CPageHolSch> f([](qv::CRADuzuduDoc& doc) {
        qv::QVHolSchItem& s = doc.HolScheds()[0];
        s.ON_TYPE = 5;
        s.ON = 123;
        s.OFF_TYPE = 200;
        s.OFF = -77;
        doc.HolScheds().SetValid(0);
    });
    f.page->LoadPage();
    EXPECT_EQ(f.Control<QComboBox>(CPageHolSch::IDC_ON_TYPE)->currentIndex(), -1);
    EXPECT_FALSE(f.Control<QLineEdit>(kOnTime)->isVisibleTo(f.page.get()));
    EXPECT_FALSE(f.Control<QLineEdit>(kOnOffset)->isVisibleTo(f.page.get()));
    // A priority change counts as an edit to the item, so ValidatePage really writes it. Even so,
    // the unknown types and their values 123 and -77 come back unchanged.
    ChooseLine(f.Control<QComboBox>(CPageHolSch::IDC_PRI_ON), 2); // an edit elsewhere on the item
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVHolSchItem& s = f.doc.HolScheds()[0];
    EXPECT_EQ(s.PRI_ON, 2);
    EXPECT_EQ(s.ON_TYPE, 5);
    EXPECT_EQ(s.ON, 123);
    EXPECT_EQ(s.OFF_TYPE, 200);
    EXPECT_EQ(s.OFF, -77);
}

// A time the user did not touch writes nothing, even when the record has
// taken another value since it was shown (another window stored it); a
// time the user typed is written.
TEST(PageHolSch, UntouchedTimeIsNotWrittenBackWhileAnEditedOneIs)
{
    PageFixture<CPageHolSch> f([](qv::CRADuzuduDoc& doc) {
        qv::QVHolSchItem& s = doc.HolScheds()[0];
        s.ON_TYPE = qv::TT_CLOCK;
        // 600 minutes shows as 10:00 (600 / 60 = 10).
        s.ON = 600;
        s.OFF_TYPE = qv::TT_SUNSET;
        s.OFF = -30;
        doc.HolScheds().SetValid(0);
    });
    f.page->LoadPage();
    EXPECT_EQ(f.Control<QLineEdit>(kOnTime)->text(), QStringLiteral("10:00"));
    // The record changes behind the page. The ON field still shows 10:00, which is 600.
    f.doc.HolScheds()[0].ON = 700; // stored by another window since
    // Editing only the priority makes the item edited without touching either time.
    ChooseLine(f.Control<QComboBox>(CPageHolSch::IDC_PRI_ON), 2);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.HolScheds()[0].PRI_ON, 2);
    // The untouched ON field writes nothing, so the newer 700 survives instead of reverting to the
    // shown 600.
    EXPECT_EQ(f.doc.HolScheds()[0].ON, 700);
    EXPECT_EQ(f.doc.HolScheds()[0].OFF, -30);

    // Typing "+45" into the OFF offset entry stores 45. ON, untouched, still holds 700.
    TypeInto(f.Control<QLineEdit>(CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kOffsetEdit), QStringLiteral("+45"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.HolScheds()[0].OFF, 45);
    EXPECT_EQ(f.doc.HolScheds()[0].ON, 700);
}

// The ON time is sunrise, so it uses the offset entry. The OFF time is a clock time of 1020.
TEST(PageHolSch, OffTimeIsCheckedOnlyOnceTheOnTimeReads)
{
    PageFixture<CPageHolSch> f([](qv::CRADuzuduDoc& doc) {
        doc.Record().PREFS.TIME_24HR = 1;
        qv::QVHolSchItem& s = doc.HolScheds()[0];
        s.ON_TYPE = qv::TT_SUNRISE;
        s.OFF_TYPE = qv::TT_CLOCK;
        s.OFF = 1020;
        doc.HolScheds().SetValid(0);
    });
    auto* offTime = f.Control<QLineEdit>(kOffTime);
    // Hour 25 cannot be a 24-hour time, so the OFF entry is bad from here on.
    TypeFromStart(offTime, QStringLiteral("25"));
    // A lone "-" does not read as an offset. The ON check fails first and the OFF check is
    // skipped, which is why the OFF entry ends up unmarked.
    TypeInto(f.Control<QLineEdit>(kOnOffset), QStringLiteral("-"));
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_OFFSET);
    EXPECT_FALSE(f.page->IsMarked(kOffTime));

    // Once the ON offset reads as +15, the OFF entry is checked and fails with the 24-hour
    // message.
    TypeInto(f.Control<QLineEdit>(kOnOffset), QStringLiteral("+15"));
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstFailId(), kOffTime);
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_HOUR_24);
    // Even though the page fails, the ON value that read is written. OFF keeps 1020 because its
    // entry failed.
    EXPECT_EQ(f.doc.HolScheds()[0].ON, 15); // the ON time that read is kept
    EXPECT_EQ(f.doc.HolScheds()[0].OFF, 1020);
}

// A year longer than its field shows whole and fails its own check; looking
// at it keeps it, editing the holiday means mending it first.
TEST(PageHolDates, OverLongStoredYearShowsWholeAndBlocksOnlyOnceEdited)
{
    PageFixture<CPageHolDates> f([](qv::CRADuzuduDoc& doc) {
        qv::QVHolidayItem& h = doc.HolDates()[0];
        // 150 does not fit the two-digit year. The range 7/4 to 7/4 is one day.
        h.YEAR = 150;
        const uint8_t range[4] = {7, 4, 7, 4};
        std::copy(range, range + 4, h.DATE_RANGE);
        doc.HolDates().SetValid(0);
    });
    MessageBoxCloser closer;
    auto* year = f.Control<QLineEdit>(CPageHolDates::IDC_YEAR);
    // The stored year is shown whole, not cut to two digits.
    EXPECT_EQ(year->text(), QStringLiteral("150"));
    // With no edit, validation still passes. It marks the year field and records the year message,
    // and it leaves both the record and the modified flag alone.
    EXPECT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_YEAR);
    EXPECT_TRUE(f.page->IsMarked(CPageHolDates::IDC_YEAR));
    EXPECT_EQ(f.doc.HolDates()[0].YEAR, 150);
    EXPECT_FALSE(f.doc.IsModified());

    // A schedule change makes the holiday edited, so the bad year now blocks.
    ChooseLine(f.Control<QComboBox>(CPageHolDates::IDC_SCHEDULE), 2);
    EXPECT_FALSE(f.page->ValidatePage(false));
    // Exactly one message box is raised, and it carries the year range text.
    EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Year must be 00 to 99")}));
    EXPECT_EQ(f.doc.HolDates()[0].YEAR, 150);
    // The schedule is still written, even though the year fails and stays 150.
    EXPECT_EQ(f.doc.HolDates()[0].SCHEDULE, 2);
}

// A time with no entry keeps what is stored; choosing "(none)" stores 0.
TEST(PageHolSch, TimeWithoutEntryIsKeptUntilItsTypeIsChosen)
{
    PageFixture<CPageHolSch> f([](qv::CRADuzuduDoc& doc) {
        qv::QVHolSchItem& s = doc.HolScheds()[0];
        // The "(none)" type with a stored 30, and an unoffered type 7 with a stored 17. Neither
        // time has an entry on the page.
        s.ON_TYPE = qv::TT_UNDEFINED;
        s.ON = 30;
        s.OFF_TYPE = 7; // no line offers it
        s.OFF = 17;
        doc.HolScheds().SetValid(0);
    });
    // With no edit, both values and the unknown type survive, and the document stays unmodified.
    ASSERT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.HolScheds()[0].ON, 30);
    EXPECT_EQ(f.doc.HolScheds()[0].OFF_TYPE, 7);
    EXPECT_EQ(f.doc.HolScheds()[0].OFF, 17);
    EXPECT_FALSE(f.doc.IsModified());

    auto* onType = f.Control<QComboBox>(CPageHolSch::IDC_ON_TYPE);
    // Choosing clock and then "(none)" is a real choice of type. It stores ON = 0, while OFF, left
    // alone, keeps 17.
    ChooseLine(onType, qv::TT_CLOCK);
    ChooseLine(onType, qv::TT_UNDEFINED);
    ASSERT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.HolScheds()[0].ON, 0);
    EXPECT_EQ(f.doc.HolScheds()[0].OFF, 17);
}

// The dates of a holiday are checked only while it is in use (a typed date
// puts it in use), and after its year, whose message comes first.
TEST(PageHolDates, DatesAreCheckedOnlyInUseAndAfterTheYear)
{
    // Each case starts from a holiday whose range is all zeros. It optionally types a start date,
    // then checks the first message, which fields are marked, and the stored range.
    struct Case {
        const char* name;
        bool inUse;
        int year;
        const char* typed; // into the start date, or nullptr
        int firstMessage;  // 0: passes
        std::vector<int> marked;
        std::vector<int> stored;
    };
    // When not in use, 00/00 is not checked. A typed date still gets stored as start and end. When
    // in use, 00/00 fails on the month at the start field. With year 150, both fields are marked
    // but the year message is reported first.
    const Case cases[] = {
        {"not in use: 00/00 is not checked", false, 26, nullptr, 0, {}, {0, 0, 0, 0}},
        {"not in use: a typed date is stored", false, 26, "0704", 0, {}, {7, 4, 7, 4}},
        {"in use: 00/00 fails", true, 26, nullptr, qvid::IDS_MONTH, {CDateRangeGroup::IDC_START}, {0, 0, 0, 0}},
        {"in use: the year's message comes first", true, 150, nullptr, qvid::IDS_YEAR,
         {CPageHolDates::IDC_YEAR, CDateRangeGroup::IDC_START}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture<CPageHolDates> f([&c](qv::CRADuzuduDoc& doc) {
            doc.HolDates()[0].YEAR = static_cast<uint8_t>(c.year);
            if (c.inUse)
                doc.HolDates().SetValid(0);
        });
        // An all-zero range has equal start and end, so "One day" loads ticked.
        EXPECT_TRUE(f.Control<QCheckBox>(CDateRangeGroup::IDC_CHECK)->isChecked()); // one day, 00/00
        if (c.typed)
            TypeFromStart(f.Control<QLineEdit>(CDateRangeGroup::IDC_START), QString::fromLatin1(c.typed));
        // The return value is not checked here. The first message id, where 0 means a pass,
        // already tells pass from fail.
        f.page->ValidatePage(true);
        EXPECT_EQ(f.page->GetFirstMessageId(), c.firstMessage);
        // Each of the two fields must be marked exactly when the case lists it.
        for (int id : {CPageHolDates::IDC_YEAR, CDateRangeGroup::IDC_START})
            EXPECT_EQ(f.page->IsMarked(id), std::count(c.marked.begin(), c.marked.end(), id) == 1) << id;
        const uint8_t* range = f.doc.HolDates()[0].DATE_RANGE;
        EXPECT_EQ(std::vector<int>(range, range + 4), c.stored);
    }
}
