// The date range group: loading, the check box, and storing in the three date formats.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <array>

#include "daterangegroup.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "uiformutil.h"

namespace {

using Range = std::array<uint8_t, 4>;

struct DateForm : CheckedForm {
    // Bind chooses which check box the group shows, "All Year" when wholeYear is true and "One
    // day" when false. SetDateFormat sets the field order: format 1 reads "0229" as month then
    // day, format 2 reads "3112" as day then month. show() comes last so that isVisible() can
    // report the hidden edits.
    DateForm(bool wholeYear, int format) : dates(*this, this)
    {
        Body()->addLayout(dates.Layout());
        dates.Bind(wholeYear);
        dates.SetDateFormat(format);
        show();
    }
    QLineEdit* Edit(int id) const { return FindControlAs<QLineEdit>(this, id); }
    QCheckBox* Check() const { return FindControlAs<QCheckBox>(this, CDateRangeGroup::IDC_CHECK); }

    CDateRangeGroup dates;
};

} // namespace

TEST(DateRangeGroup, StoresWhatIsTyped)
{
    struct Case {
        bool wholeYear;
        int format;
        Range loaded;
        const char* start; // typed from the first position; nullptr leaves the field
        const char* end;
        bool ok;
        // Expected output when ok is true; cases that fail leave it empty because the 99s are
        // checked instead.
        Range stored;
        // The first message id of the check run, or 0 when nothing failed.
        int message;
    };
    const Case cases[] = {
        {true, 1, {1, 1, 12, 31}, "0229", "0301", true, {2, 29, 3, 1}, 0},
        {true, 1, {1, 1, 12, 31}, "0230", nullptr, false, {}, qvid::IDS_DAY_29},
        {true, 1, {1, 1, 12, 31}, "0431", nullptr, false, {}, qvid::IDS_DAY_30},
        {true, 1, {1, 1, 12, 31}, "0132", nullptr, false, {}, qvid::IDS_DAY_31},
        {true, 1, {1, 1, 12, 31}, "1301", nullptr, false, {}, qvid::IDS_MONTH},
        {true, 1, {1, 1, 12, 31}, "0000", nullptr, false, {}, qvid::IDS_MONTH},
        // With a bad month the day is tested against 31.
        {true, 1, {1, 1, 12, 31}, nullptr, "1332", false, {}, qvid::IDS_MONTH},
        {true, 2, {1, 1, 12, 31}, "3112", "0102", true, {12, 31, 2, 1}, 0},
        {true, 2, {1, 1, 12, 31}, "1231", nullptr, false, {}, qvid::IDS_MONTH},
        {true, 0, {1, 1, 12, 31}, "1225", "1226", true, {12, 25, 12, 26}, 0},
        // "All Year" as loaded leaves the stored range as it is (below,
        // chosen it stores zeros); "One day" takes the end from the start.
        {true, 1, {0, 5, 0, 0}, nullptr, nullptr, true, {99, 99, 99, 99}, 0},
        {false, 1, {7, 4, 7, 4}, "0705", nullptr, true, {7, 5, 7, 5}, 0},
        {false, 1, {7, 4, 7, 6}, nullptr, "0708", true, {7, 4, 7, 8}, 0},
    };
    for (const Case& c : cases) {
        DateForm form(c.wholeYear, c.format);
        form.dates.Load(c.loaded.data());
        if (c.start)
            TypeFromStart(form.Edit(CDateRangeGroup::IDC_START), QString::fromLatin1(c.start));
        if (c.end)
            TypeFromStart(form.Edit(CDateRangeGroup::IDC_END), QString::fromLatin1(c.end));
        const std::string label = std::string(c.start ? c.start : "-") + " " + (c.end ? c.end : "-");
        // Filled with 99s so the test can see whether Store wrote anything. A failing Store must
        // leave these untouched, and so must "All Year" left as it was loaded.
        Range out = {99, 99, 99, 99};
        // Opens a check run so that GetFirstMessageId reports the first message raised by this
        // Store.
        form.BeginChecks();
        const bool ok = form.dates.Store(out.data());
        EXPECT_EQ(ok, c.ok) << label;
        EXPECT_EQ(form.GetFirstMessageId(), c.message) << label;
        if (c.ok)
            EXPECT_EQ(out, c.stored) << label;
        else
            EXPECT_EQ(out, (Range{99, 99, 99, 99})) << label;
    }
}

TEST(DateRangeGroup, AllYearHidesTheDatesAndUncheckingShowsTheWholeYear)
{
    DateForm form(true, 1);
    int edits = 0;
    // Counts edited signals; a single click on the check box must raise exactly one.
    QObject::connect(&form.dates, &CDateRangeGroup::edited, [&] { ++edits; });
    const Range none = {0, 0, 0, 0};
    form.dates.Load(none.data());
    EXPECT_TRUE(form.Check()->isChecked());
    EXPECT_EQ(form.Check()->text(), QStringLiteral("All Year"));
    EXPECT_FALSE(form.Edit(CDateRangeGroup::IDC_START)->isVisible());
    EXPECT_FALSE(form.Edit(CDateRangeGroup::IDC_END)->isVisible());

    // Unchecking "All Year" shows both edits filled with the whole year, as 01/01 and 12/31 in
    // format 1.
    QTest::mouseClick(form.Check(), Qt::LeftButton);
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(form.Edit(CDateRangeGroup::IDC_START)->isVisible());
    EXPECT_TRUE(form.Edit(CDateRangeGroup::IDC_END)->isVisible());
    EXPECT_EQ(form.Edit(CDateRangeGroup::IDC_START)->text(), QStringLiteral("01/01"));
    EXPECT_EQ(form.Edit(CDateRangeGroup::IDC_END)->text(), QStringLiteral("12/31"));
}

TEST(DateRangeGroup, AllYearChosenStoresZerosAndAsLoadedKeepsTheRange)
{
    DateForm form(true, 1);
    // Zero months with non-zero days still load as "All Year", so the check box starts checked.
    const Range stray = {0, 5, 0, 9}; // a whole year with stray days
    form.dates.Load(stray.data());
    Range out = stray;
    // Store keeps the loaded bytes, stray days included, while the box stays as it was loaded.
    ASSERT_TRUE(form.dates.Store(out.data()));
    EXPECT_EQ(out, stray);

    const Range spring = {3, 1, 5, 31};
    form.dates.Load(spring.data());
    // Loading a real range unchecks the box, so this click checks it. Once "All Year" is chosen,
    // Store writes four zeros.
    QTest::mouseClick(form.Check(), Qt::LeftButton);
    ASSERT_TRUE(form.Check()->isChecked());
    out = spring;
    ASSERT_TRUE(form.dates.Store(out.data()));
    EXPECT_EQ(out, (Range{0, 0, 0, 0}));
}

TEST(DateRangeGroup, OneDayHidesOnlyTheEnd)
{
    DateForm form(false, 2);
    // Equal start and end load as "One day" with the box checked. Only the start edit shows, in
    // day/month order for format 2.
    const Range day = {12, 25, 12, 25};
    form.dates.Load(day.data());
    EXPECT_EQ(form.Check()->text(), QStringLiteral("One day"));
    EXPECT_TRUE(form.Check()->isChecked());
    EXPECT_TRUE(form.Edit(CDateRangeGroup::IDC_START)->isVisible());
    EXPECT_FALSE(form.Edit(CDateRangeGroup::IDC_END)->isVisible());
    EXPECT_EQ(form.Edit(CDateRangeGroup::IDC_START)->text(), QStringLiteral("25/12"));
}
