// The Date/Time and Astro Clock pages: time zones, formats, the city list and
// the coordinate checks.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>

#include "citytable.h"
#include "formtreeview.h"
#include "pageastroclock.h"
#include "pagedatetime.h"
#include "pagetestutil.h"
#include "qvids.h"
#include "pagetable.h"
#include "raduzuduview.h"
#include "uitestutil.h"

namespace {

using DateTimeFixture = PageFixture<CPageDateTime>;
using AstroFixture = PageFixture<CPageAstroClock>;

} // namespace

TEST(PageDateTime, TimeZoneIndexAndValue)
{
    struct Case {
        int stored;
        int index; // -1: no entry selected
        const char* text;
        int chosenBack; // stored once the user picks the line shown
    };
    const Case cases[] = {
        {-600, 6, "GMT-6   Central (US)", -600},
        {12, 12, "GMT       London, Casablanca", 0}, // a bare list index
        {1, 1, "GMT-11 Midway Is, Samoa", -1100},
        {530, 17, "GMT+5   Islamabad, Karachi", 500},
        {-330, 9, "GMT-3   Buenos Aires", -300},
        {-1200, 0, "GMT-12 Eniwetok, Kwajalein", -1200},
        {1200, 24, "GMT+12 Auckland, Fiji", 1200},
        {0, 12, "GMT       London, Casablanca", 0},
        // No entry stands for these.
        {1300, -1, "", 1300},
        {-2000, -1, "", -2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DateTimeFixture f([&](qv::CRADuzuduDoc& doc) { doc.Record().PREFS.TIME_ZONE = static_cast<int16_t>(c.stored); });
        auto* zone = f.Control<QComboBox>(CPageDateTime::IDC_TIME_ZONE);
        ASSERT_EQ(zone->count(), CPageDateTime::kZoneCount);
        EXPECT_EQ(zone->currentIndex(), c.index);
        EXPECT_EQ(zone->currentText(), QString::fromLatin1(c.text));
        // Looking keeps the stored value as it is ...
        ASSERT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(f.doc.Record().PREFS.TIME_ZONE, c.stored);
        if (c.index < 0)
            continue;
        // ... and choosing the zone shown stores it in whole hours.
        ChooseLine(zone, (c.index + 1) % CPageDateTime::kZoneCount);
        ASSERT_TRUE(f.page->ValidatePage(true));
        ChooseLine(zone, c.index);
        ASSERT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(f.doc.Record().PREFS.TIME_ZONE, c.chosenBack);
    }
}

TEST(PageDateTime, ChoicesAreStored)
{
    DateTimeFixture f;
    const qv::QVPrefs& prefs = f.doc.Record().PREFS;
    EXPECT_TRUE(f.Control<QRadioButton>(CPageDateTime::IDC_DATE_YMD + 1)->isChecked());
    EXPECT_TRUE(f.Control<QRadioButton>(CPageDateTime::IDC_TIME_AMPM)->isChecked());
    EXPECT_TRUE(f.Control<QCheckBox>(CPageDateTime::IDC_DST)->isChecked());
    EXPECT_EQ(f.Control<QCheckBox>(CPageDateTime::IDC_DST)->toolTip(), QStringLiteral("Enable Daylight Saving Time"));

    ClickCheckBox(f.Control<QRadioButton>(CPageDateTime::IDC_TIME_24));
    ClickCheckBox(f.Control<QRadioButton>(CPageDateTime::IDC_DATE_YMD + 2));
    ClickCheckBox(f.Control<QCheckBox>(CPageDateTime::IDC_DST));
    ChooseLine(f.Control<QComboBox>(CPageDateTime::IDC_TIME_ZONE), 7);
    EXPECT_TRUE(f.doc.IsModified());
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(prefs.TIME_24HR, 1);
    EXPECT_EQ(prefs.DATE_FMT, 2);
    EXPECT_EQ(prefs.USE_DST, 0);
    EXPECT_EQ(prefs.TIME_ZONE, -500);
}

// Values the controls show only after normalising (a bare zone index, flags
// other than 0 and 1) are kept while the user looks; a line or button the
// user picks is written, even the one already shown.
TEST(PageDateTime, OnlyAPickWritesANormalisedValue)
{
    struct Case {
        const char* name;
        std::function<void(DateTimeFixture&)> pick; // nothing: only looking
        int zone, dst, time24;
    };
    const auto pickZone = [](DateTimeFixture& f) { ChooseLine(f.Control<QComboBox>(CPageDateTime::IDC_TIME_ZONE), 7); };
    const Case cases[] = {
        {"looking", {}, 7, 2, 3},
        {"the zone shown picked again", pickZone, -500, 2, 3},
        {"DST clicked off and on", [](DateTimeFixture& f) {
             ClickCheckBox(f.Control<QCheckBox>(CPageDateTime::IDC_DST));
             ClickCheckBox(f.Control<QCheckBox>(CPageDateTime::IDC_DST));
         }, 7, 1, 3},
        {"24 hr clicked again", [](DateTimeFixture& f) {
             ClickCheckBox(f.Control<QRadioButton>(CPageDateTime::IDC_TIME_24));
         }, 7, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DateTimeFixture f([](qv::CRADuzuduDoc& doc) {
            doc.Record().PREFS.TIME_ZONE = 7; // a bare list index: GMT-5
            doc.Record().PREFS.USE_DST = 2;
            doc.Record().PREFS.TIME_24HR = 3;
        });
        EXPECT_EQ(f.Control<QComboBox>(CPageDateTime::IDC_TIME_ZONE)->currentIndex(), 7);
        EXPECT_TRUE(f.Control<QCheckBox>(CPageDateTime::IDC_DST)->isChecked());
        EXPECT_TRUE(f.Control<QRadioButton>(CPageDateTime::IDC_TIME_24)->isChecked());
        if (c.pick)
            c.pick(f);
        ASSERT_TRUE(f.page->ValidatePage(true));
        const qv::QVPrefs& prefs = f.doc.Record().PREFS;
        EXPECT_EQ(prefs.TIME_ZONE, c.zone);
        EXPECT_EQ(prefs.USE_DST, c.dst);
        EXPECT_EQ(prefs.TIME_24HR, c.time24);
        EXPECT_EQ(f.doc.IsModified(), static_cast<bool>(c.pick));
    }
}

// Loaded again after the record changed (Undo, Reload), the page shows a
// date format no button stands for with no button checked, and keeps it.
TEST(PageDateTime, ADateFormatNoButtonShowsIsKeptOnReload)
{
    DateTimeFixture f;
    ASSERT_TRUE(f.Control<QRadioButton>(CPageDateTime::IDC_DATE_YMD + 1)->isChecked());
    f.doc.Record().PREFS.DATE_FMT = 5;
    f.page->LoadPage();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(f.Control<QRadioButton>(CPageDateTime::IDC_DATE_YMD + i)->isChecked()) << i;
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().PREFS.DATE_FMT, 5);

    ClickCheckBox(f.Control<QRadioButton>(CPageDateTime::IDC_DATE_YMD));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Record().PREFS.DATE_FMT, 0);
}

// Controls still showing an older record (another window of the document
// stored a change since) write nothing back over it.
TEST(PageDateTime, ControlsShowingAnOlderRecordWriteNothing)
{
    DateTimeFixture f;
    qv::QVPrefs& prefs = f.doc.Record().PREFS;
    prefs.TIME_ZONE = 100;
    prefs.DATE_FMT = 0;
    prefs.TIME_24HR = 1;
    prefs.USE_DST = 0;
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(prefs.TIME_ZONE, 100);
    EXPECT_EQ(prefs.DATE_FMT, 0);
    EXPECT_EQ(prefs.TIME_24HR, 1);
    EXPECT_EQ(prefs.USE_DST, 0);
}

TEST(PageAstroClock, NewDocumentShowsAustin)
{
    AstroFixture f;
    auto* city = f.Control<QComboBox>(CPageAstroClock::IDC_CITY);
    EXPECT_EQ(city->count(), 259); // the empty entry and 258 cities
    EXPECT_EQ(city->currentText(), QStringLiteral("Austin TX"));
    EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LATITUDE)->text(), QStringLiteral("30.3"));
    EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LONGITUDE)->text(), QStringLiteral("-97.7"));
    EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LATITUDE)->toolTip(),
              QStringLiteral("Latitude (-90.0 to +90.0 degrees)"));
}

TEST(PageAstroClock, TypedCoordinatesMoveTheCity)
{
    struct Case {
        const char* latitude;
        const char* longitude;
        const char* city;
        int storedLat;
        int storedLong;
    };
    const Case cases[] = {
        {"21.3", "-157.8", "Honolulu HI", 213, -1578},
        {"38.95", "-77.0", "Washington DC", 390, -770}, // rounded to tenths, within 0.5 degree
        {"0", "0", "", 0, 0},
        {"45", "0", "", 450, 0}, // nothing within half a degree
        {"6x3.8", "-68.5", "Iqaluit NU Can.", 638, -685}, // a letter is not typed
    };
    for (const Case& c : cases) {
        AstroFixture f;
        TypeInto(f.Control<QLineEdit>(CPageAstroClock::IDC_LATITUDE), QString::fromLatin1(c.latitude));
        TypeInto(f.Control<QLineEdit>(CPageAstroClock::IDC_LONGITUDE), QString::fromLatin1(c.longitude));
        EXPECT_EQ(f.Control<QComboBox>(CPageAstroClock::IDC_CITY)->currentText(), QString::fromLatin1(c.city))
            << c.latitude;
        EXPECT_EQ(f.doc.Record().PREFS.ASTRO_LAT, c.storedLat) << c.latitude;
        EXPECT_EQ(f.doc.Record().PREFS.ASTRO_LONG, c.storedLong) << c.latitude;
        EXPECT_TRUE(f.doc.IsModified());
    }
}

TEST(PageAstroClock, ChoosingACitySetsItsCoordinates)
{
    AstroFixture f;
    auto* city = f.Control<QComboBox>(CPageAstroClock::IDC_CITY);
    int honolulu = 0;
    while (honolulu < CityRowCount() && QString::fromLatin1(CityTable()[honolulu].name) != QStringLiteral("Honolulu HI"))
        ++honolulu;
    ChooseLine(city, honolulu);
    EXPECT_EQ(city->currentText(), QStringLiteral("Honolulu HI"));
    EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LATITUDE)->text(), QStringLiteral("21.3"));
    EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LONGITUDE)->text(), QStringLiteral("-157.8"));
    EXPECT_EQ(f.doc.Record().PREFS.ASTRO_LAT, 213);
    ChooseLine(city, 0);
    EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LATITUDE)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LONGITUDE)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(city->currentIndex(), 0);
}

TEST(PageAstroClock, OutOfRangeLatitudeIsStoredButRefused)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    CRADuzuduView view(doc, NavigationTable());
    view.resize(1000, 700);
    view.show();
    QTreeWidget* tree = view.GetTreeView()->GetTree();
    auto click = [tree](const QString& text) {
        QTreeWidgetItem* item = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    };
    click(QStringLiteral("Astro Clock"));
    auto* page = qobject_cast<CPageAstroClock*>(view.GetCurrentPage());
    ASSERT_NE(page, nullptr);
    auto* latitude = FindControlAs<QLineEdit>(page, CPageAstroClock::IDC_LATITUDE);
    TypeInto(latitude, QStringLiteral("95"));
    EXPECT_EQ(doc.Record().PREFS.ASTRO_LAT, 950);
    EXPECT_EQ(latitude->palette().color(QPalette::Base), CFormValidate::MarkColor());

    MessageBoxCloser closer;
    click(QStringLiteral("Panel Names"));
    EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Latitude must be -90.0 to +90.0")}));
    EXPECT_EQ(view.GetCurrentPage(), page);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Astro Clock"));

    // A value far out of range is held at the field's limit, never wrapped.
    TypeInto(latitude, QStringLiteral("99999"));
    EXPECT_EQ(doc.Record().PREFS.ASTRO_LAT, 32767);
    auto* longitude = FindControlAs<QLineEdit>(page, CPageAstroClock::IDC_LONGITUDE);
    TypeInto(longitude, QStringLiteral("-99999"));
    EXPECT_EQ(doc.Record().PREFS.ASTRO_LONG, -32768);
    EXPECT_FALSE(page->ValidatePage(true));
    EXPECT_EQ(page->GetFirstMessageId(), qvid::IDS_LATITUDE);

    // A pasted text that does not read leaves the stored value as it was.
    PasteOver(latitude, QStringLiteral("1.2.3"));
    EXPECT_EQ(doc.Record().PREFS.ASTRO_LAT, 32767);

    TypeInto(latitude, QStringLiteral("-33.9"));
    TypeInto(longitude, QStringLiteral("151.2"));
    click(QStringLiteral("Panel Names"));
    EXPECT_EQ(closer.texts.size(), 1);
    EXPECT_NE(view.GetCurrentPage(), page);
    EXPECT_EQ(doc.Record().PREFS.ASTRO_LAT, -339);
    EXPECT_EQ(doc.Record().PREFS.ASTRO_LONG, 1512);
}

// A stored coordinate out of range (even one longer than the edit takes) is
// marked on loading but kept as it is while the user only looks.
TEST(PageAstroClock, AStoredCoordinateOutOfRangeIsKeptWhileLookedAt)
{
    struct Case {
        int latitude;
        int longitude;
        const char* latitudeShown;
    };
    const Case cases[] = {{950, -977, "95.0"}, {32767, -32768, nullptr}, {303, 1801, "30.3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        AstroFixture f([&c](qv::CRADuzuduDoc& doc) {
            doc.Record().PREFS.ASTRO_LAT = static_cast<int16_t>(c.latitude);
            doc.Record().PREFS.ASTRO_LONG = static_cast<int16_t>(c.longitude);
        });
        if (c.latitudeShown) {
            EXPECT_EQ(f.Control<QLineEdit>(CPageAstroClock::IDC_LATITUDE)->text(), QString::fromLatin1(c.latitudeShown));
        }
        // Marked, yet the page can be left: the user has edited nothing.
        EXPECT_TRUE(f.page->ValidatePage(true));
        EXPECT_TRUE(f.page->HasFailed());
        EXPECT_EQ(f.doc.Record().PREFS.ASTRO_LAT, c.latitude);
        EXPECT_EQ(f.doc.Record().PREFS.ASTRO_LONG, c.longitude);
        EXPECT_FALSE(f.doc.IsModified());
        // Nor is a coordinate another window stored since put back.
        f.doc.Record().PREFS.ASTRO_LAT = 123;
        EXPECT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(f.doc.Record().PREFS.ASTRO_LAT, 123);
    }
}
