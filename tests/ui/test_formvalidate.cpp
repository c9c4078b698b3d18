// Reading numbers, range checks, error marks and the report of the first failure.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QApplication>
#include <QWidget>
#include <cmath>

#include "formpageview.h"
#include "formvalidate.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "qvstrings.h"
#include "raduzududoc.h"
#include "uitestutil.h"

namespace {

constexpr int kFirstEdit = 1000;
// 25 edits is more than the 20 controls one check marks (kMaxMarked), so the marking limit can be
// reached.
constexpr int kEdits = 25;
constexpr int kCheck = 2000;

// A small form: 25 edits and a check box, checked by a CFormValidate.
class TestForm : public QWidget, public CFormValidate {
public:
    // The form hands itself to CFormValidate; its controls are then reached by the ids set below.
    TestForm() : CFormValidate(this)
    {
        auto* layout = new QVBoxLayout(this);
        for (int i = 0; i < kEdits; ++i) {
            auto* e = new QLineEdit(this);
            SetControlId(e, kFirstEdit + i);
            layout->addWidget(e);
        }
        auto* c = new QCheckBox(this);
        SetControlId(c, kCheck);
        layout->addWidget(c);
        // Status messages are collected so tests can check the last one the status line was given.
        SetStatusSink([this](const QString& t) { status << t; });
    }
    QLineEdit* Edit(int i) { return FindControlAs<QLineEdit>(this, kFirstEdit + i); }
    // An edit counts as marked when its Base colour is the mark colour; an unmarked edit keeps its
    // own palette.
    bool IsPainted(int i) { return Edit(i)->palette().color(QPalette::Base) == MarkColor(); }

    QStringList status;
};

} // namespace

TEST(FormValidate, ReadIntAcceptsOnlySignAndDigits)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // The limits are int's: -2147483648 is written as -2147483647 - 1 because 2147483648 alone
    // does not fit an int literal, and one past the top fails rather than wrapping.
    const Case cases[] = {
        {"0", true, 0},          {"+5", true, 5},         {"-999", true, -999},   {"007", true, 7},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"", false, 0},          {"-", false, 0},         {"+", false, 0},        {"1a", false, 0},
        {" 1", false, 0},        {"1 ", false, 0},        {"1.5", false, 0},      {"--1", false, 0},
        {"2147483648", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh form so no mark or first failure carries over.
        TestForm form;
        form.Edit(0)->setText(QString::fromLatin1(c.text));
        int value = 12345;
        // BeginChecks before each read resets the first failure, so GetFirstMessageId is 0 after a
        // passing read.
        form.BeginChecks();
        EXPECT_EQ(form.ReadInt(kFirstEdit, value, qvid::IDS_OFFSET), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 12345) << c.text; // untouched on failure
        EXPECT_EQ(form.GetFirstMessageId(), c.ok ? 0 : qvid::IDS_OFFSET) << c.text;
    }
}

TEST(FormValidate, ReadRealAcceptsOneDecimalPoint)
{
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Either side of the point may be empty, and a lone "." reads as 0; commas and exponents are
    // refused, and a value far past float's largest (about 3.4e38) fails.
    const Case cases[] = {
        {"1.5", true, 1.5f}, {"-0.25", true, -0.25f}, {"+10", true, 10.0f}, {".", true, 0.0f},
        {"3.", true, 3.0f},  {".5", true, 0.5f},      {"", false, 0},       {"-", false, 0},
        {"1.2.3", false, 0}, {"1,5", false, 0},       {"e5", false, 0},     {"1e5", false, 0},
        {"100000000000000000000000000000000000000000000000000", false, 0}, // beyond a float
    };
    for (const Case& c : cases) {
        TestForm form;
        form.Edit(0)->setText(QString::fromLatin1(c.text));
        float value = 42.0f;
        form.BeginChecks();
        EXPECT_EQ(form.ReadReal(kFirstEdit, value, qvid::IDS_FADE_DOWN), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.ok ? c.value : 42.0f) << c.text;
    }
}

TEST(FormValidate, RangeChecksIncludeTheirLimits)
{
    TestForm form;
    form.BeginChecks();
    EXPECT_TRUE(form.CheckIntRange(kFirstEdit, -999, qvid::IDS_OFFSET, -999, 999));
    EXPECT_TRUE(form.CheckIntRange(kFirstEdit, 999, qvid::IDS_OFFSET, -999, 999));
    EXPECT_TRUE(form.CheckRealRange(kFirstEdit, 10.0f, qvid::IDS_RAMP_UP, 0.0f, 10.0f));
    // Passing checks leave no failure behind.
    EXPECT_FALSE(form.HasFailed());
    EXPECT_FALSE(form.CheckRealRange(kFirstEdit + 1, 10.1f, qvid::IDS_RAMP_UP, 0.0f, 10.0f));
    EXPECT_FALSE(form.CheckIntRange(kFirstEdit + 2, 1000, qvid::IDS_OFFSET, -999, 999));
    // The first failure is the one reported; both are marked.
    EXPECT_EQ(form.GetFirstFailId(), kFirstEdit + 1);
    EXPECT_EQ(form.GetFirstMessageId(), qvid::IDS_RAMP_UP);
    EXPECT_TRUE(form.IsPainted(1));
    EXPECT_TRUE(form.IsPainted(2));
    EXPECT_FALSE(form.IsPainted(0));
}

namespace {

// A page whose 25 fields must all hold numbers.
class NumbersPage : public CFormPageView {
public:
    // Every edit starts at "1", a valid number, so only the texts the test sets can fail.
    explicit NumbersPage(qv::CRADuzuduDoc& doc) : CFormPageView(doc, QStringLiteral("Numbers"))
    {
        for (int i = 0; i < kEdits; ++i)
            BodyLayout()->addWidget(WithId(new QLineEdit(QStringLiteral("1"), this), kFirstEdit + i));
        SetStatusSink([this](const QString& t) { status << t; });
    }
    bool StorePage() override
    {
        bool ok = CFormPageView::StorePage();
        for (int i = 0; i < kEdits; ++i) {
            int value = 0;
            // ReadInt is called before && ok so every field is read after one fails; with ok &&
            // ReadInt the rest would be skipped and only the first marked.
            ok = ReadInt(kFirstEdit + i, value, qvid::IDS_MINUTE) && ok;
        }
        return ok;
    }
    bool IsPainted(int i)
    {
        return FindControl(this, kFirstEdit + i)->palette().color(QPalette::Base) == MarkColor();
    }
    QStringList status;
};

} // namespace

TEST(FormValidate, AtMostTwentyControlsAreMarkedButThePageFails)
{
    qv::CRADuzuduDoc doc;
    NumbersPage page(doc);
    page.InitialisePage();
    for (int i = 0; i < kEdits; ++i)
        FindControlAs<QLineEdit>(&page, kFirstEdit + i)->setText(QStringLiteral("x"));
    page.MarkModified(); // as typing does: failures now hold the user
    EXPECT_FALSE(page.ValidatePage(true));
    // With 25 failing fields the count stops at kMaxMarked: edits 0-19 are coloured, 20-24 fail
    // unpainted.
    EXPECT_EQ(page.GetMarkedCount(), CFormValidate::kMaxMarked);
    EXPECT_TRUE(page.IsPainted(19));
    EXPECT_FALSE(page.IsPainted(20)); // the 21st failing control is not coloured
    EXPECT_EQ(page.GetFirstFailId(), kFirstEdit);
    // The status shows the first failure's message, IDS_MINUTE's.
    EXPECT_EQ(page.status.last(), QStringLiteral("Minute must be 0 to 59"));

    // The next check starts clean: only the field that still fails is marked.
    for (int i = 0; i < kEdits; ++i)
        FindControlAs<QLineEdit>(&page, kFirstEdit + i)->setText(i == 20 ? QStringLiteral("x") : QStringLiteral("2"));
    EXPECT_FALSE(page.ValidatePage(true));
    // Only edit 20 fails now, and the new check has cleared the earlier marks, so edit 0 loses its
    // colour.
    EXPECT_FALSE(page.IsPainted(0));
    EXPECT_TRUE(page.IsPainted(20));

    FindControlAs<QLineEdit>(&page, kFirstEdit + 20)->setText(QStringLiteral("3"));
    EXPECT_TRUE(page.ValidatePage(true));
    EXPECT_FALSE(page.IsPainted(20));
    // A passing page puts "Ready" back on the status line.
    EXPECT_EQ(page.status.last(), QStringLiteral("Ready"));
}

TEST(FormValidate, OnlyEditControlsTakeTheMarkColour)
{
    TestForm form;
    form.BeginChecks();
    // AddError on a check box records the failure but leaves its Base colour alone.
    form.AddError(kCheck, qvid::IDS_SELECT_INPUT);
    auto* check = FindControl(&form, kCheck);
    EXPECT_NE(check->palette().color(QPalette::Base), CFormValidate::MarkColor());
    EXPECT_TRUE(form.HasFailed());
}

TEST(FormValidate, UnmarkingKeepsThePalettePageSetItself)
{
    TestForm form;
    QPalette own = form.Edit(3)->palette();
    own.setColor(QPalette::Base, Qt::yellow);
    form.Edit(3)->setPalette(own);
    form.BeginChecks();
    form.AddError(kFirstEdit + 3, qvid::IDS_MINUTE);
    EXPECT_TRUE(form.IsPainted(3));
    // Clearing the mark must bring back the page's own yellow, not the theme's default.
    form.BeginChecks();
    EXPECT_EQ(form.Edit(3)->palette().color(QPalette::Base), QColor(Qt::yellow));
}

namespace {

// Contrast ratio of two colours by their relative luminance (WCAG 2).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Each 0-1 channel is made linear: divided by 12.92 at or below 0.04045, the 2.4 power
        // curve above.
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Brighter luminance over darker, each plus 0.05: black on white gives 1.05 / 0.05 = 21, two
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(FormValidate, MarkedTextIsReadableInLightAndDarkThemes)
{
    // The application palette is saved and put back at the end so later tests keep their theme.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    QPalette light = original;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    // The mark colour is the same in both themes, so the text colour must suit it; 4.5 is the WCAG
    // AA minimum for normal text.
    for (const auto& [name, theme] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
        SCOPED_TRACE(name);
        QApplication::setPalette(theme);
        TestForm form;
        form.BeginChecks();
        form.AddError(kFirstEdit, qvid::IDS_MINUTE);
        const QPalette marked = form.Edit(0)->palette();
        // Both Active and Inactive groups: a marked edit in a window without focus must stay
        // readable.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(marked.color(group, QPalette::Base), CFormValidate::MarkColor());
            EXPECT_GE(Contrast(marked.color(group, QPalette::Base), marked.color(group, QPalette::Text)), 4.5);
        }
        form.BeginChecks(); // unmarked, the theme's own colours again
        // After BeginChecks the text colour is the theme's again, so the mark's text colour does
        // not linger.
        EXPECT_EQ(form.Edit(0)->palette().color(QPalette::Text), theme.color(QPalette::Text));
    }
    QApplication::setPalette(original);
}

TEST(FormValidate, LoudCheckShowsPlainMessageBoxAndFocusesFailingControl)
{
    TestForm form;
    form.show();
    // The form is made the active window so the focus move to the failing control can take effect.
    QApplication::setActiveWindow(&form);
    form.Edit(0)->setFocus();
    MessageBoxCloser closer;
    form.BeginChecks();
    form.AddError(kFirstEdit + 4, qvid::IDS_HOUR_24);
    form.AddError(kFirstEdit + 5, qvid::IDS_MINUTE);
    // EndChecks(false) shows one plain box with one button for the first failure only, and moves
    // focus to that control (edit 4), not the later one.
    form.EndChecks(false);
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts[0], QStringLiteral("Hour must be 0 to 23"));
    EXPECT_EQ(closer.icons[0], QMessageBox::NoIcon);
    EXPECT_EQ(closer.buttons[0], 1);
    EXPECT_EQ(form.focusWidget(), form.Edit(4));
    EXPECT_EQ(form.status.last(), QStringLiteral("Hour must be 0 to 23"));
}

TEST(FormValidate, SetTextChangesOnlyDifferentTexts)
{
    TestForm form;
    int changes = 0;
    QObject::connect(form.Edit(0), &QLineEdit::textChanged, [&changes] { ++changes; });
    form.SetInt(kFirstEdit, 7, "%.2d");
    EXPECT_EQ(form.Edit(0)->text(), QStringLiteral("07"));
    // SetText with the text already shown emits no textChanged, so changes stays at 1 from SetInt,
    // whose "%.2d" turned 7 into "07".
    form.SetText(kFirstEdit, QStringLiteral("07"));
    EXPECT_EQ(changes, 1);
    form.SetReal(kFirstEdit, 2.5, "%.1f");
    EXPECT_EQ(form.Edit(0)->text(), QStringLiteral("2.5"));
    form.LimitText(kFirstEdit, 3);
    form.Edit(0)->clear();
    // LimitText caps typing: of "12345" only "123" is kept.
    QTest::keyClicks(form.Edit(0), QStringLiteral("12345"));
    EXPECT_EQ(form.Edit(0)->text(), QStringLiteral("123"));
}

// A value longer than its field's limit is shown whole, never cut; the next
// value that fits brings the limit back, and typing keeps to it.
TEST(FormValidate, LongerValuesShowWholeAndTheLimitComesBack)
{
    TestForm form;
    form.LimitText(kFirstEdit, 4);
    // SetInt writes 12345 whole even though the limit is 4.
    form.SetInt(kFirstEdit, 12345);
    EXPECT_EQ(form.Edit(0)->text(), QStringLiteral("12345"));
    form.LimitText(kFirstEdit, 4); // set up again while the long value shows
    EXPECT_EQ(form.Edit(0)->text(), QStringLiteral("12345"));
    // A value that fits brings back maxLength 4, so typing "987654" stops at "9876".
    form.SetInt(kFirstEdit, 42);
    EXPECT_EQ(form.Edit(0)->maxLength(), 4);
    form.Edit(0)->clear();
    QTest::keyClicks(form.Edit(0), QStringLiteral("987654"));
    EXPECT_EQ(form.Edit(0)->text(), QStringLiteral("9876"));
}

TEST(StringTable, MessagesTooltipsAndReady)
{
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {30100, "Hour must be 0 to 23"},
        {30108, "Day must be 1 to 31"},
        {30115, "Dim Level must be 0% to 100%"},
        {30131, "Fade-Down time must be 0.0 to 10.0 mins"},
        {30135, "Threshold must be 1000-7500fc"},
        {30200, "Must select a switch input"},
        {30206, "Same input selected more than once"},
        {57345, "Ready"},
        {402, "Item name (0-19 characters)"},
        {1105, "Secondary panel not present"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadString(c.id), QString::fromUtf8(c.text)) << c.id;
    // Both blocks, 30100-30135 and 30200-30206, have a text for every id, and 30136 just past the
    // first block has none.
    for (int id = 30100; id <= 30135; ++id)
        EXPECT_FALSE(LoadString(id).isEmpty()) << id;
    for (int id = 30200; id <= 30206; ++id)
        EXPECT_FALSE(LoadString(id).isEmpty()) << id;
    EXPECT_TRUE(LoadString(30136).isEmpty());
    EXPECT_TRUE(LoadString(1111).isEmpty()); // a control without hint
}

TEST(ControlIds, IdNameAndTooltip)
{
    QWidget owner;
    auto* e = new QLineEdit(&owner);
    // SetControlId also names the widget "ctl" plus the id and loads the id's string as its
    // tooltip; FindControl gives nullptr for an id no child has.
    SetControlId(e, 402);
    EXPECT_EQ(ControlId(e), 402);
    EXPECT_EQ(e->objectName(), QStringLiteral("ctl402"));
    EXPECT_EQ(e->toolTip(), QStringLiteral("Item name (0-19 characters)"));
    EXPECT_EQ(FindControl(&owner, 402), e);
    EXPECT_EQ(FindControl(&owner, 403), nullptr);
}

// A screen reader hears why a control failed: its description is the
// message while it fails, and its own description again once it passes.
TEST(FormValidate, FailingControlsCarryTheirMessageAsDescription)
{
    TestForm form;
    // Edit 0 has a description of its own, so the test can see it come back once the failure
    // clears.
    form.Edit(0)->setAccessibleDescription(QStringLiteral("Hours of the day"));
    form.BeginChecks();
    form.AddError(kFirstEdit, qvid::IDS_HOUR_24);
    form.AddError(kFirstEdit + 1, qvid::IDS_MINUTE);
    form.AddError(kCheck, qvid::IDS_MINUTE); // not coloured, still described
    form.EndChecks(true);
    const struct {
        QWidget* control;
        int message;
    } failing[] = {{form.Edit(0), qvid::IDS_HOUR_24}, {form.Edit(1), qvid::IDS_MINUTE},
                   {FindControl(&form, kCheck), qvid::IDS_MINUTE}};
    for (const auto& f : failing) {
        SCOPED_TRACE(f.control->objectName().toStdString());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.control);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Description), LoadString(f.message));
        // kInvalidEntry is set true on each failing control, the check box included.
        EXPECT_TRUE(f.control->property(CFormValidate::kInvalidEntry).toBool());
    }
    EXPECT_FALSE(form.Edit(2)->property(CFormValidate::kInvalidEntry).toBool());

    form.BeginChecks();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Edit(0))->text(QAccessible::Description),
              QStringLiteral("Hours of the day"));
    // Edit 1 had no description of its own, so it returns to empty.
    EXPECT_EQ(form.Edit(1)->accessibleDescription(), QString());
    for (const auto& f : failing)
        EXPECT_FALSE(f.control->property(CFormValidate::kInvalidEntry).isValid());
}
