// Field rows: the caption, control and unit one row makes, their tab order,
// and the row kinds and "shown when" conditions, through the pages that use
// them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "formpageview.h"
#include "pageahsweep.h"
#include "pagebacklight.h"
#include "pagedimmers.h"
#include "pagegroups.h"
#include "pageholsch.h"
#include "pageoutputs.h"
#include "pagepanelnames.h"
#include "pagerelayfunc.h"
#include "pageusers.h"
#include "pagetable.h"
#include "pagetestutil.h"
#include "qvstrings.h"
#include "raduzududoc.h"
#include "raduzuduview.h"

namespace {

// The ids of `ids` in the order Tab visits them on `page`.
template <class Page>
std::vector<int> TabOrder(const PageFixture<Page>& f, const std::vector<int>& ids)
{
    std::vector<int> order;
    QWidget* w = f.page.get();
    do {
        w = w->nextInFocusChain();
        const int id = ControlId(w);
        if (std::find(ids.begin(), ids.end(), id) != ids.end() && w->focusPolicy() & Qt::TabFocus)
            order.push_back(id);
    } while (w != f.page.get());
    return order;
}

struct TabCase {
    const char* name;
    std::vector<int> ids; // in the order the rows give them
};

template <class Page>
void ExpectTabOrder(const TabCase& c)
{
    SCOPED_TRACE(c.name);
    PageFixture<Page> f;
    EXPECT_EQ(TabOrder(f, c.ids), c.ids);
}

// Item drop-downs are made by their rows, so Tab still runs in row order,
// also around the hand-written fields between rows.
TEST(FieldRows, TabRunsInRowOrder)
{
    ExpectTabOrder<CPageBacklight>({"Backlight",
                                    {CPageBacklight::IDC_ON_LEVEL, CPageBacklight::IDC_DIM_LEVEL,
                                     CPageBacklight::IDC_ON_TIME, CPageBacklight::IDC_DIM_TIME}});
    ExpectTabOrder<CPageDimmers>({"Dimmers",
                                  {CPageDimmers::IDC_DIM_TO_OFF, CPageDimmers::IDC_DTOFF_LEVEL,
                                   CPageDimmers::IDC_DTOFF_TIME, CPageDimmers::IDC_RELAY, CPageDimmers::IDC_FADE_DOWN,
                                   CPageDimmers::IDC_RAMP_UP, CPageDimmers::IDC_PHOTOCELL,
                                   CPageDimmers::IDC_TASK_LEVEL, CPageDimmers::IDC_RL_SWITCH,
                                   CPageDimmers::IDC_RL_MODE, CPageDimmers::IDC_RL_RATE}});
    ExpectTabOrder<CPageHolSch>({"Holiday Schedules",
                                 {CPageHolSch::IDC_CONTROL, CPageHolSch::IDC_PRI_ON, CPageHolSch::IDC_PRI_OFF,
                                  CPageHolSch::IDC_ON_TYPE, CPageHolSch::IDC_OFF_TYPE}});
    ExpectTabOrder<CPageOutputs>(
        {"Outputs", {CPageOutputs::IDC_TYPE, CPageOutputs::IDC_CONTROL, CPageOutputs::IDC_SWEEP}});
    ExpectTabOrder<CPageUsers>({"Access Control", {CPageUsers::IDC_LEVEL, CPageUsers::IDC_PASSWORD}});
    ExpectTabOrder<CPageGroups>(
        {"Groups", {CPageGroups::IDC_DIM_MODE, CPageGroups::IDC_DIM_ON, CPageGroups::IDC_DIM_OFF}});
    ExpectTabOrder<CPageAHSweep>({"After-Hours Sweep",
                                  {CPageAHSweep::IDC_SWEEP_NUM, CPageAHSweep::IDC_SWEEP_INT,
                                   CPageAHSweep::IDC_SWEEP_TYPE}});
}

// No two controls of a page that show lie over each other: rows and the
// hand-written lines between them take lines of their own.
TEST(FieldRows, NoTwoShownControlsOverlap)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    CRADuzuduView view(doc, NavigationTable());
    view.resize(1000, 760);
    view.show();
    for (CFormPageView* page : view.GetPages()) {
        ASSERT_TRUE(view.SetCurrentPage(page));
        SCOPED_TRACE(page->GetCaption().toStdString());
        std::vector<QWidget*> shown;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (ControlId(w) != 0 && w->isVisible() && w != page)
                shown.push_back(w);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                QWidget* a = shown[i];
                QWidget* b = shown[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                const QRect ra(a->mapTo(page, QPoint(0, 0)), a->size());
                const QRect rb(b->mapTo(page, QPoint(0, 0)), b->size());
                EXPECT_FALSE(ra.intersects(rb)) << ControlId(a) << " and " << ControlId(b);
            }
    }
}

// A row's caption leads to its control, and caption, control and unit sit on
// one line, in that order.
TEST(FieldRows, CaptionControlAndUnitShareALine)
{
    PageFixture<CPageBacklight> f;
    const struct {
        int id;
        const char* caption;
        const char* unit;
    } rows[] = {{CPageBacklight::IDC_ON_LEVEL, "On level", "%"},
                {CPageBacklight::IDC_DIM_LEVEL, "Dim level", "%"},
                {CPageBacklight::IDC_ON_TIME, "On time", "minutes"},
                {CPageBacklight::IDC_DIM_TIME, "Dim time", "minutes"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        auto* edit = f.Control<QLineEdit>(row.id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->toolTip(), LoadString(row.id));
        const QLabel* caption = nullptr;
        const QLabel* unit = nullptr;
        for (const QLabel* label : f.page->findChildren<QLabel*>()) {
            const bool sameLine = label->geometry().center().y() > edit->geometry().top() &&
                                  label->geometry().center().y() < edit->geometry().bottom();
            if (label->buddy() == edit)
                caption = label;
            else if (sameLine && label->text() == QLatin1String(row.unit))
                unit = label;
        }
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(caption->text().remove(QLatin1Char('&')), QLatin1String(row.caption));
        EXPECT_LT(caption->geometry().right(), edit->geometry().left());
        EXPECT_GT(unit->geometry().left(), edit->geometry().right());
    }
}

// Radio rows: a stored function no button stands for checks none and is kept;
// a click writes the button's index.
TEST(FieldRows, RadioRowKeepsAFunctionItDoesNotKnow)
{
    PageFixture<CPageRelayFunc> f([](qv::CRADuzuduDoc& doc) { doc.RelayFunc()[0].FUNC = 7; });
    for (int button = 0; button < 4; ++button)
        EXPECT_FALSE(f.Control<QRadioButton>(CPageRelayFunc::IDC_NO_BLINK + button)->isChecked());
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.RelayFunc()[0].FUNC, 7);
    EXPECT_FALSE(f.doc.IsModified());

    ClickCheckBox(f.Control<QRadioButton>(CPageRelayFunc::IDC_BLINK));
    EXPECT_TRUE(f.doc.IsModified());
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.RelayFunc()[0].FUNC, 1);
}

// Text rows: a name whose bytes the editor cannot hold as they are is kept
// byte for byte until the user edits it.
TEST(FieldRows, TextRowWritesOnlyAnEditedText)
{
    PageFixture<CPagePanelNames> f([](qv::CRADuzuduDoc& doc) {
        std::strcpy(doc.Record().PREFS.PANEL_NAME_M, "North\x81\x8D");
    });
    auto* master = f.Control<QLineEdit>(CPagePanelNames::IDC_MASTER_NAME);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->maxLength(), qv::kNameMax);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_STREQ(f.doc.Record().PREFS.PANEL_NAME_M, "North\x81\x8D");

    master->setFocus();
    QTest::keyClick(master, Qt::Key_End);
    QTest::keyClicks(master, QStringLiteral(" Z"));
    EXPECT_TRUE(f.doc.IsModified());
    ASSERT_TRUE(f.page->ValidatePage(true));
    const std::string stored = f.doc.Record().PREFS.PANEL_NAME_M;
    EXPECT_EQ(stored.substr(0, 5), "North");
    EXPECT_EQ(stored.size(), std::strlen("North\x81\x8D Z"));
    EXPECT_EQ(stored.substr(stored.size() - 2), " Z");
}

// A record with a switch and a level for the "shown when" rows.
struct Switched {
    uint8_t ON;
    uint8_t LEVEL;
};

class SwitchedPage : public CFormPageView {
public:
    static constexpr int kOn = 9001;
    static constexpr int kLevel = 9002;
    static constexpr int kMessage = 30100;

    explicit SwitchedPage(qv::CRADuzuduDoc& doc) : CFormPageView(doc, QStringLiteral("Switched"))
    {
        auto* grid = new QGridLayout;
        AddRows<Switched>(grid,
                          {
                              CheckRow<&Switched::ON>(kOn, QStringLiteral("On")),
                              IntRow<&Switched::LEVEL>(kLevel, QStringLiteral("Level"), 0, 50, kMessage, 3)
                                  .Unit(QStringLiteral("%"))
                                  .ShownWhen(kOn, [](int on) { return on != 0; }),
                          },
                          [this] { return &record; });
        BodyLayout()->addLayout(grid);
    }
    Switched record{0, 80};
};

// A row shown after another row's value: hidden (with caption and unit) while
// the switch is off, so its bad stored level neither holds the page nor is
// written; shown at the user's click, and then checked.
TEST(FieldRows, ShownWhenAnotherRowHasAValue)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    SwitchedPage page(doc);
    page.InitialisePage();
    page.show();
    page.LoadPage();
    auto* level = FindControlAs<QLineEdit>(&page, SwitchedPage::kLevel);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isHidden());
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("%") || label->buddy() == level) {
            EXPECT_TRUE(label->isHidden()) << label->text().toStdString();
        }
    }
    EXPECT_TRUE(page.ValidatePage(true));

    ClickCheckBox(FindControlAs<QCheckBox>(&page, SwitchedPage::kOn));
    EXPECT_FALSE(level->isHidden());
    EXPECT_FALSE(page.ValidatePage(true)); // the level of 80 is out of range now it shows
    EXPECT_EQ(page.GetFirstFailId(), SwitchedPage::kLevel);
    EXPECT_EQ(page.record.ON, 1);
    EXPECT_EQ(page.record.LEVEL, 80);
}

} // namespace
