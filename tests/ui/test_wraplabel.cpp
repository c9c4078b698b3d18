// A word-wrapped label that remembers its heights answers as a plain one,
// also after what the heights depend on has changed.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

#include "wraplabel.h"

namespace {

// The widths a layout asks for again and again (fewer than the label keeps),
// then others that push the first ones out.
const int kWidths[] = {282, 608, 622, 282, 608, 622, 30, 1000, 100, 282};

// Asks both labels for the height at each width, in that order.
void ExpectSameHeights(const CWrapLabel& own, const QLabel& plain)
{
    for (int width : kWidths)
        EXPECT_EQ(own.heightForWidth(width), plain.heightForWidth(width)) << width;
}

} // namespace

TEST(WrapLabel, AnswersAsAPlainLabelAfterEveryChange)
{
    const QString info = QStringLiteral(
        "Define the number of relays in the master and secondary panels, and the installed dimmer boards. A "
        "maximum of 4 dimming boards are available to control 32 dimming channels.");
    const struct {
        const char* change;
        std::function<void(QLabel&)> apply;
    } changes[] = {
        {"text", [&info](QLabel& l) { l.setText(info); }},
        {"indent", [](QLabel& l) { l.setIndent(25); }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(5, 3, 40, 7); }},
        {"margin", [](QLabel& l) { l.setMargin(9); }},
        {"font",
         [](QLabel& l) {
             QFont font = l.font();
             font.setPointSize(font.pointSize() + 6);
             font.setBold(true);
             l.setFont(font);
         }},
        {"shorter text", [](QLabel& l) { l.setText(QStringLiteral("Two words")); }},
        {"line breaks", [](QLabel& l) { l.setText(QStringLiteral("First line\nsecond line\n\nfourth")); }},
        {"rich text",
         [](QLabel& l) {
             l.setTextFormat(Qt::RichText);
             l.setText(QStringLiteral("<b>Bold</b> and more words to wrap"));
         }},
        {"markup shown as text", [](QLabel& l) { l.setTextFormat(Qt::PlainText); }},
        {"no wrapping", [](QLabel& l) { l.setWordWrap(false); }},
        {"empty", [](QLabel& l) { l.setText(QString()); }},
    };
    CWrapLabel own;
    QLabel plain;
    plain.setWordWrap(true);
    EXPECT_TRUE(own.wordWrap());
    ExpectSameHeights(own, plain);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply(own);
        c.apply(plain);
        ExpectSameHeights(own, plain);
    }
}
