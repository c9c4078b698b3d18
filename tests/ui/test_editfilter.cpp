// Typing into the filtered edit: allowed characters and template rules.

#include <gtest/gtest.h>

#include <QTest>

#include "editfilter.h"
#include "uiformutil.h"

namespace {

constexpr char kBackspace = '\b';

// Sends each character as a key; '\b' is Backspace.
void TypeKeys(CEditFilter& edit, const char* keys)
{
    for (const char* k = keys; *k; ++k) {
        if (*k == kBackspace)
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(&edit, QString(QLatin1Char(*k)));
    }
}

} // namespace

TEST(EditFilter, TypingFollowsAllowedCharactersAndTemplate)
{
    struct Case {
        const char* shape;
        const char* allowed;
        const char* start;
        int caret;
        const char* keys;
        const char* text;
        int caretAfter;
    };
    const Case cases[] = {
        // A colon right-aligns the digits typed before it.
        {"00:00", "0123456789:", "00:00", 0, "9:30", "09:30", 5},
        {"00:00", "0123456789:", "00:00", 0, "7:", "07:00", 3},
        {"00:00", "0123456789:", "00:00", 0, "1234", "12:34", 5},
        {"00:00", "0123456789:", "00:00", 0, "12:5", "12:50", 4},
        // Digits past the last slot are dropped, so are characters not allowed.
        {"00:00", "0123456789:", "12:34", 5, "9", "12:34", 5},
        {"00:00", "0123456789:", "00:00", 0, "a1", "10:00", 1},
        // Backspace deletes nothing; it moves back to the previous digit slot.
        {"00:00", "0123456789:", "12:34", 5, "\b", "12:34", 4},
        {"00:00", "0123456789:", "12:34", 5, "\b\b\b", "12:34", 1},
        {"00:00", "0123456789:", "12:34", 3, "\b9", "19:34", 2},
        // A text out of shape is normalised before a key is applied.
        {"00:00", "0123456789:", "1", 1, "5", "15:00", 2},
        // Dates with a slash; four-digit passwords.
        {"00/00", "0123456789/", "00/00", 0, "1/5", "01/50", 4},
        {"0000", "0123456789", "0000", 0, "12", "1200", 2},
        {"0000", "0123456789", "0000", 0, "12345", "1234", 4},
        {"0000", "0123456789", "9876", 4, "\b\b5", "9856", 3},
        // Without a template only the allowed set applies.
        {"", "+-.0123456789", "", 0, "4a5.2", "45.2", 4},
    };
    for (const Case& c : cases) {
        CEditFilter edit;
        edit.SetAllowedChars(QString::fromLatin1(c.allowed));
        edit.SetTemplate(QString::fromLatin1(c.shape));
        edit.setText(QString::fromLatin1(c.start));
        edit.setCursorPosition(c.caret);
        TypeKeys(edit, c.keys);
        const QString label = QStringLiteral("%1 <- %2").arg(c.start, c.keys);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text)) << label.toStdString();
        EXPECT_EQ(edit.cursorPosition(), c.caretAfter) << label.toStdString();
    }
}

TEST(EditFilter, TypedChangesAreReportedAsEdits)
{
    CEditFilter edit;
    edit.SetTemplate(QStringLiteral("00:00"));
    edit.setText(QStringLiteral("00:00"));
    edit.setCursorPosition(0);
    QStringList edits;
    QObject::connect(&edit, &QLineEdit::textEdited, [&](const QString& t) { edits << t; });
    QTest::keyClicks(&edit, QStringLiteral("7:"));
    EXPECT_EQ(edits, QStringList({QStringLiteral("70:00"), QStringLiteral("07:00")}));
}

TEST(EditFilter, PastedTextIsNormalisedToTheTemplate)
{
    CEditFilter edit;
    edit.SetAllowedChars(QStringLiteral("0123456789:"));
    edit.SetTemplate(QStringLiteral("00:00"));
    edit.setText(QStringLiteral("00:00"));
    PasteOver(&edit, QStringLiteral("1a:7"));
    EXPECT_EQ(edit.text(), QStringLiteral("1a:7")); // pasting bypasses the filter
    edit.NormalizeToTemplate();
    EXPECT_EQ(edit.text(), QStringLiteral("10:70"));
    EXPECT_EQ(CEditFilter::Normalized(QStringLiteral("123:456"), QStringLiteral("00:00")), QStringLiteral("12:04"));
}
