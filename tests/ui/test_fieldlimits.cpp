// The limits of a field are written once, in the model: the pages and the
// scenario dialog take what the model's limits say (timed-ON, OFF delay and
// the photocell thresholds on the Inputs page and in the dialog alike). The limits are found as a user
// finds them, from the controls: an edit's text limit, whether its top and
// bottom pass, and the message one past the top gives.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "pagebacklight.h"
#include "pageblinkalert.h"
#include "pagediminps.h"
#include "pagedimmers.h"
#include "pagegroups.h"
#include "pageidletimeout.h"
#include "pageinputs.h"
#include "pagepresets.h"
#include "pagetestutil.h"
#include "qvdimrules.h"
#include "qvids.h"
#include "qvlimits.h"
#include "qvphotocell.h"
#include "qvscenario.h"
#include "raduzududoc.h"
#include "scndialog.h"
#include "scninputs.h"
#include "scnrlygrp.h"
#include "scnschedule.h"
#include "uitestutil.h"

namespace {

using P = CPageInputs;

constexpr int kTimedOnOff = 3;
constexpr int kPhotocell = 2;
// "Photo ON / Sch OFF / Ovride SW": a photocell, a schedule and a timed switch.
constexpr int kScenarioWithPhotoAndTimed = 3;
constexpr int kPhotoList = 10301;
constexpr int kTimedList = 10101;
constexpr int kPhotoName = 10303;
constexpr int kTimedName = 10103;

// The form under test, as the probes see it: a check run and its result.
struct Form {
    std::function<bool()> check;     // runs the checks; true when all pass
    std::function<int()> firstMessage;
};

QString ValueText(int value, bool tenths)
{
    return tenths ? QString::asprintf("%.1f", value / 10.0) : QString::number(value);
}

// The edit takes the field's number of characters; its top passes, and one
// past the top (pasted with the text limit lifted, since it cannot be typed)
// fails with the field's message. The edit is left showing the top.
void ExpectTop(const Form& form, QLineEdit* edit, const qv::QVFieldLimits& limits, int messageId, bool tenths = false)
{
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), limits.maxChars);
    const int maxLength = edit->maxLength();
    edit->setMaxLength(32767);
    PasteOver(edit, ValueText(limits.high + 1, tenths));
    EXPECT_FALSE(form.check());
    EXPECT_EQ(form.firstMessage(), messageId);
    edit->setMaxLength(maxLength);
    PasteOver(edit, ValueText(limits.high, tenths));
    EXPECT_EQ(edit->text(), ValueText(limits.high, tenths)); // it fits
    EXPECT_TRUE(form.check()) << form.firstMessage();
}

// The edit takes the field's number of characters and its bottom passes.
void ExpectBottom(const Form& form, QLineEdit* edit, const qv::QVFieldLimits& limits, bool tenths = false)
{
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), limits.maxChars);
    PasteOver(edit, ValueText(limits.low, tenths));
    EXPECT_TRUE(form.check()) << form.firstMessage();
}

TEST(FieldLimits, TheInputsPageTakesWhatTheModelSays)
{
    PageFixture<CPageInputs> f;
    const Form form{[&] { return f.page->ValidatePage(true); }, [&] { return f.page->GetFirstMessageId(); }};
    auto edit = [&](int id) { return f.Control<QLineEdit>(id); };

    ChooseLine(f.Control<QComboBox>(P::IDC_TYPE), kTimedOnOff);
    {
        SCOPED_TRACE("timed-ON");
        ExpectTop(form, edit(P::IDC_ON_TIME), qv::kInputTimedOn, qvid::IDS_TIMED_ON);
        ExpectBottom(form, edit(P::IDC_ON_TIME), qv::kInputTimedOn);
    }

    ChooseLine(f.Control<QComboBox>(P::IDC_TYPE), kPhotocell);
    {
        SCOPED_TRACE("OFF delay");
        ExpectTop(form, edit(P::IDC_OFF_DELAY), qv::kInputOffDelay, qvid::IDS_OFF_DELAY);
        ExpectBottom(form, edit(P::IDC_OFF_DELAY), qv::kInputOffDelay);
    }
    // The thresholds in each range: the top on OFF and the bottom on ON, so
    // that OFF stays above ON.
    for (int range = 0; range < qv::kPhotocellRangeCount; ++range) {
        SCOPED_TRACE("thresholds in range " + std::to_string(range));
        ChooseLine(f.Control<QComboBox>(P::IDC_RANGE), range);
        ASSERT_EQ(f.Control<QComboBox>(P::IDC_RANGE)->currentIndex(), range);
        const qv::QVPhotocellRange& row = *qv::PhotocellRange(range);
        const qv::QVFieldLimits limits = qv::PhotocellEntryLimits(range);
        ExpectTop(form, edit(P::IDC_OFF_THRESH), limits, row.messageId, row.decimal);
        ExpectBottom(form, edit(P::IDC_ON_THRESH), limits, row.decimal);
        for (int id : {P::IDC_SENSOR_LEVEL, P::IDC_DESIGN_LEVEL})
            EXPECT_EQ(edit(id)->maxLength(), limits.maxChars);
    }
}

// The dimming levels of a group and of a preset's dim step, and a dimmer
// switch's ON time, take what the model says.
TEST(FieldLimits, TheDimmingPagesTakeWhatTheModelSays)
{
    {
        SCOPED_TRACE("group levels");
        PageFixture<CPageGroups> f;
        const Form form{[&] { return f.page->ValidatePage(true); }, [&] { return f.page->GetFirstMessageId(); }};
        for (int id : {CPageGroups::IDC_DIM_ON, CPageGroups::IDC_DIM_OFF}) {
            ExpectTop(form, f.Control<QLineEdit>(id), qv::kDimLevel, qvid::IDS_DIM_LEVEL);
            ExpectBottom(form, f.Control<QLineEdit>(id), qv::kDimLevel);
        }
    }
    {
        SCOPED_TRACE("preset dim level");
        PageFixture<CPagePresets> f;
        f.page->LoadPage(); // the view fills the item lists when the page becomes current
        ChooseLine(f.Control<QComboBox>(CPagePresets::IDC_ACTION), qv::PA_DIM);
        const Form form{[&] { return f.page->ValidatePage(true); }, [&] { return f.page->GetFirstMessageId(); }};
        ExpectTop(form, f.Control<QLineEdit>(CPagePresets::IDC_LEVEL), qv::kDimLevel, qvid::IDS_DIM_LEVEL);
        ExpectBottom(form, f.Control<QLineEdit>(CPagePresets::IDC_LEVEL), qv::kDimLevel);
    }
    {
        SCOPED_TRACE("dimmer switch ON time");
        PageFixture<CPageDiminps> f;
        ChooseLine(f.Control<QComboBox>(CPageDiminps::IDC_TYPE), CPageDiminps::kTypeTimedOnOff);
        const Form form{[&] { return f.page->ValidatePage(true); }, [&] { return f.page->GetFirstMessageId(); }};
        ExpectTop(form, f.Control<QLineEdit>(CPageDiminps::IDC_ON_TIME), qv::kDimInpOnTime, qvid::IDS_TIMED_ON);
        ExpectBottom(form, f.Control<QLineEdit>(CPageDiminps::IDC_ON_TIME), qv::kDimInpOnTime);
    }
}

// A page's number edit takes what the model's limits of its field say.
template <class Page>
void ExpectPageEdit(PageFixture<Page>& f, int id, const qv::QVFieldLimits& limits, int messageId, bool tenths = false)
{
    f.page->LoadPage(); // every other field shows its stored value, which passes
    const Form form{[&] { return f.page->ValidatePage(true); }, [&] { return f.page->GetFirstMessageId(); }};
    ExpectTop(form, f.template Control<QLineEdit>(id), limits, messageId, tenths);
    ExpectBottom(form, f.template Control<QLineEdit>(id), limits, tenths);
}

TEST(FieldLimits, TheSettingPagesTakeWhatTheModelSays)
{
    {
        PageFixture<CPageBacklight> f;
        const struct {
            int id;
            const qv::QVFieldLimits& limits;
            int messageId;
        } cases[] = {
            {CPageBacklight::IDC_ON_LEVEL, qv::kBacklightLevel, qvid::IDS_ON_LEVEL},
            {CPageBacklight::IDC_DIM_LEVEL, qv::kBacklightLevel, qvid::IDS_DIM_LEVEL},
            {CPageBacklight::IDC_ON_TIME, qv::kBacklightTime, qvid::IDS_ON_TIME},
            {CPageBacklight::IDC_DIM_TIME, qv::kBacklightTime, qvid::IDS_DIM_TIME},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("backlight " + std::to_string(c.id));
            ExpectPageEdit(f, c.id, c.limits, c.messageId);
        }
    }
    {
        SCOPED_TRACE("blink alert");
        PageFixture<CPageBlinkAlert> f;
        ExpectPageEdit(f, CPageBlinkAlert::IDC_WARN_TIME, qv::kBlinkWarnTime, qvid::IDS_BLINK_WARNING);
        ExpectPageEdit(f, CPageBlinkAlert::IDC_EXT_TIME, qv::kBlinkOverrideTime, qvid::IDS_BLINK_OVERRIDE);
    }
    {
        SCOPED_TRACE("idle timeout");
        PageFixture<CPageIdleTimeout> f;
        ExpectPageEdit(f, CPageIdleTimeout::IDC_UI_TIMEOUT, qv::kIdleTimeout, qvid::IDS_IDLE_TIMEOUT);
    }
    {
        SCOPED_TRACE("dimmer channel");
        PageFixture<CPageDimmers> f;
        ASSERT_TRUE(f.Control<QLineEdit>(CPageDimmers::IDC_DTOFF_TIME)->isEnabled()) << "no dimmer channel to edit";
        ExpectPageEdit(f, CPageDimmers::IDC_DTOFF_LEVEL, qv::kDimLevel, qvid::IDS_DIM_LEVEL);
        ExpectPageEdit(f, CPageDimmers::IDC_DTOFF_TIME, qv::kDimToOffTime, qvid::IDS_DIM_TO_OFF);
        ExpectPageEdit(f, CPageDimmers::IDC_FADE_DOWN, qv::kDimRate, qvid::IDS_FADE_DOWN, true);
        ExpectPageEdit(f, CPageDimmers::IDC_RAMP_UP, qv::kDimRate, qvid::IDS_RAMP_UP, true);
    }
}

// The scenario dialog with every other step chosen, so that the only
// failure is the one a probe makes.
TEST(FieldLimits, TheScenarioDialogTakesWhatTheModelSays)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    qv::QVScenarioSet set;
    set.Reset(kScenarioWithPhotoAndTimed - 1);
    CScnDialog dialog(doc, set, nullptr, [](const QString&) {});
    dialog.show();
    auto choose = [&](int listId, int code) {
        auto* combo = FindControlAs<QComboBox>(&dialog, listId);
        ASSERT_NE(combo, nullptr) << listId;
        ChooseLine(combo, combo->findData(code));
    };
    choose(kPhotoList, 1);
    choose(kTimedList, 2);
    choose(CScnSch::IDC_LIST, 1);
    choose(CScnRlyGrp::IDC_LIST, 1);
    const Form form{[&] { return !dialog.HasFailed(); }, [&] { return dialog.GetFirstMessageId(); }};
    ASSERT_TRUE(form.check()) << form.firstMessage();
    auto edit = [&](int id) { return FindControlAs<QLineEdit>(&dialog, id); };

    {
        SCOPED_TRACE("timed-ON");
        ExpectTop(form, edit(CScnSwTimed::IDC_TIME), qv::kInputTimedOn, qvid::IDS_TIMED_ON);
        ExpectBottom(form, edit(CScnSwTimed::IDC_TIME), qv::kInputTimedOn);
    }
    {
        SCOPED_TRACE("OFF delay");
        ExpectTop(form, edit(CScnPhoto::IDC_DELAY), qv::kInputOffDelay, qvid::IDS_OFF_DELAY);
        ExpectBottom(form, edit(CScnPhoto::IDC_DELAY), qv::kInputOffDelay);
    }
    auto* range = FindControlAs<QComboBox>(&dialog, CScnPhoto::IDC_RANGE);
    ASSERT_NE(range, nullptr);
    for (int r = 0; r < qv::kPhotocellRangeCount; ++r) {
        SCOPED_TRACE("thresholds in range " + std::to_string(r));
        ChooseLine(range, r);
        ASSERT_EQ(range->currentIndex(), r);
        const qv::QVPhotocellRange& row = *qv::PhotocellRange(r);
        const qv::QVFieldLimits limits = qv::PhotocellEntryLimits(r);
        ExpectTop(form, edit(CScnPhoto::IDC_OFF), limits, row.messageId, row.decimal);
        ExpectBottom(form, edit(CScnPhoto::IDC_ON), limits, row.decimal);
    }
    // The names take what an item name of the record holds.
    for (int id : {kPhotoName, kTimedName, CScnSch::IDC_NAME, CScnRlyGrp::IDC_NAME}) {
        ASSERT_NE(edit(id), nullptr) << id;
        EXPECT_EQ(edit(id)->maxLength(), qv::kNameMax) << id;
    }
}

} // namespace
