// The Access Control page: user #1 is always a master user, and a password
// must be four digits that no other user in use has.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "pagetestutil.h"
#include "pageusers.h"
#include "qvids.h"
#include "uitestutil.h"

namespace {

using UsersFixture = PageFixture<CPageUsers>;

// Users in use with the passwords given (index = user number - 1).
std::function<void(qv::CRADuzuduDoc&)> UsersWith(std::vector<std::pair<int, int>> users)
{
    return [users](qv::CRADuzuduDoc& doc) {
        for (const auto& [index, password] : users) {
            doc.Users()[index].PASSWORD = static_cast<uint16_t>(password);
            doc.Users().SetValid(index);
        }
    };
}

QLineEdit* Password(const UsersFixture& f) { return f.Control<QLineEdit>(CPageUsers::IDC_PASSWORD); }

void SelectUser(const UsersFixture& f, int index) { ClickCell(f.page->GetItemList(), index, 0); }

// An edit of the current user: a letter typed into its name.
void EditName(const UsersFixture& f)
{
    auto* name = f.Control<QLineEdit>(qvid::IDC_ITEM_NAME);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("x"));
}

} // namespace

TEST(PageUsers, FirstUserIsAlwaysMaster)
{
    UsersFixture f([](qv::CRADuzuduDoc& doc) {
        doc.Users()[0].USERLEVEL = 2;
        doc.Users()[1].USERLEVEL = 2;
        UsersWith({{0, 1}, {1, 2}})(doc);
    });
    MessageBoxCloser closer;
    auto* level = f.Control<QComboBox>(CPageUsers::IDC_LEVEL);
    EXPECT_EQ(level->currentText(), QStringLiteral("Master"));
    EXPECT_FALSE(level->isEnabled());
    // Shown as a master user, the stored level is written back as it was.
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Users()[0].USERLEVEL, 2);
    EXPECT_FALSE(f.doc.IsModified());

    SelectUser(f, 1);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    EXPECT_TRUE(level->isEnabled());
    EXPECT_EQ(level->currentText(), QStringLiteral("View-Only"));
    ChooseLine(level, 1);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Users()[1].USERLEVEL, 1);
}

TEST(PageUsers, DigitsOverwriteTheFourSlots)
{
    UsersFixture f(UsersWith({{0, 0}}));
    QLineEdit* password = Password(f);
    EXPECT_EQ(password->text(), QStringLiteral("0000"));
    TypeFromStart(password, QStringLiteral("7"));
    EXPECT_EQ(password->text(), QStringLiteral("7000"));
    QTest::keyClicks(password, QStringLiteral("123"));
    EXPECT_EQ(password->text(), QStringLiteral("7123"));
    QTest::keyClicks(password, QStringLiteral("9")); // no slot left
    EXPECT_EQ(password->text(), QStringLiteral("7123"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Users()[0].PASSWORD, 7123);

    // Loading shows four digits.
    f.doc.Users()[0].PASSWORD = 42;
    f.page->LoadPage();
    EXPECT_EQ(password->text(), QStringLiteral("0042"));
}

TEST(PageUsers, PasswordInUseIsRefusedBothWays)
{
    UsersFixture f(UsersWith({{0, 1111}, {1, 2222}}));
    MessageBoxCloser closer;
    SelectUser(f, 1);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    // Marked while typing.
    TypeFromStart(Password(f), QStringLiteral("1111"));
    EXPECT_EQ(f.page->GetFirstFailId(), CPageUsers::IDC_PASSWORD);
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_PASSWORD_IN_USE);
    EXPECT_TRUE(f.page->IsMarked(CPageUsers::IDC_PASSWORD));
    // Leaving the user is refused.
    SelectUser(f, 0);
    EXPECT_EQ(f.page->GetCurrentItem(), 1);
    EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Password already in use")}));
}

TEST(PageUsers, FirstOfTwoEqualPasswordsFailsWhenRevisited)
{
    UsersFixture f(UsersWith({{0, 5555}, {1, 5555}}));
    // Marked as loaded; it holds the user once the user is edited.
    EXPECT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_PASSWORD_IN_USE);
    EditName(f);
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_PASSWORD_IN_USE);
}

TEST(PageUsers, UnusedUsersAreNotCompared)
{
    // User 3 is not in use and holds user 1's password.
    UsersFixture f([](qv::CRADuzuduDoc& doc) {
        UsersWith({{0, 1111}})(doc);
        doc.Users()[2].PASSWORD = 1111;
    });
    MessageBoxCloser closer;
    EXPECT_TRUE(f.page->ValidatePage(true));
    SelectUser(f, 2);
    ASSERT_EQ(f.page->GetCurrentItem(), 2);
    EXPECT_TRUE(f.page->ValidatePage(true));
    SelectUser(f, 0);
    EXPECT_EQ(f.page->GetCurrentItem(), 0);
    EXPECT_TRUE(closer.texts.isEmpty());
}

TEST(PageUsers, DeletingAUserFreesItsPassword)
{
    UsersFixture f(UsersWith({{1, 4321}, {2, 4321}}));
    MessageBoxCloser closer;
    SelectUser(f, 2);
    ASSERT_EQ(f.page->GetCurrentItem(), 2);
    EditName(f);
    EXPECT_FALSE(f.page->ValidatePage(true));
    SelectUser(f, 1);
    EXPECT_EQ(f.page->GetCurrentItem(), 2); // refused while the clash stands

    f.page->DeleteItem();
    EXPECT_FALSE(f.doc.Users().IsValid(2));
    EXPECT_EQ(Password(f)->text(), QStringLiteral("0000"));
    SelectUser(f, 1);
    EXPECT_EQ(f.page->GetCurrentItem(), 1);
    EXPECT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Users()[1].PASSWORD, 4321);
}

TEST(PageUsers, PasswordThatDoesNotReadKeepsTheStoredOne)
{
    UsersFixture f(UsersWith({{0, 1234}}));
    TypeInto(Password(f), QString());
    EXPECT_FALSE(f.page->ValidatePage(true));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_PASSWORD);
    EXPECT_EQ(f.doc.Users()[0].PASSWORD, 1234);
}

TEST(PageUsers, AUserComingIntoUseStartsAtLimitedHoweverTheDocumentWasMade)
{
    struct Case {
        const char* name;
        std::function<void(qv::CRADuzuduDoc&)> make;
    };
    const Case cases[] = {
        {"a new document", [](qv::CRADuzuduDoc&) {}},
        {"an opened file",
         [](qv::CRADuzuduDoc& doc) {
             ASSERT_TRUE(doc.LoadFromString("; QV configuration\r\n[USERS#1]\r\nNAME = \"Owner\"\r\nPASSWORD = 1\r\n"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsersFixture f(c.make);
        f.page->LoadPage();
        SelectUser(f, 2);
        ASSERT_EQ(f.page->GetCurrentItem(), 2);
        TypeInto(f.Control<QLineEdit>(qvid::IDC_ITEM_NAME), QStringLiteral("Night guard"));
        TypeFromStart(Password(f), QStringLiteral("2468"));
        ASSERT_TRUE(f.doc.Users().IsValid(2));
        EXPECT_EQ(f.Control<QComboBox>(CPageUsers::IDC_LEVEL)->currentText(), QStringLiteral("Limited"));
        ASSERT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(f.doc.Users()[2].USERLEVEL, 1);
        EXPECT_EQ(f.doc.Users()[2].PASSWORD, 2468);
    }
}

// A stored password longer than the field shows whole and fails its own
// check; it is kept, and holds the user only once the user is edited. It
// never clashes, cut, with another user's password.
TEST(PageUsers, OverLongStoredPasswordShowsWholeAndBlocksOnlyOnceEdited)
{
    UsersFixture f(UsersWith({{0, 1234}, {1, 12345}}));
    MessageBoxCloser closer;
    SelectUser(f, 1);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    EXPECT_EQ(Password(f)->text(), QStringLiteral("12345"));
    EXPECT_TRUE(f.page->ValidatePage(false)); // looking: marked, not holding
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_PASSWORD);
    EXPECT_TRUE(f.page->IsMarked(CPageUsers::IDC_PASSWORD));
    EXPECT_EQ(f.doc.Users()[1].PASSWORD, 12345);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_TRUE(closer.texts.isEmpty());

    // Back on the first user the field takes four characters again.
    SelectUser(f, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 0);
    EXPECT_EQ(Password(f)->text(), QStringLiteral("1234"));
    EXPECT_EQ(Password(f)->maxLength(), 4);

    // Once the user is edited, the bad password must be mended first.
    SelectUser(f, 1);
    EditName(f);
    EXPECT_FALSE(f.page->ValidatePage(false));
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_PASSWORD);
    EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Password must be 0000 to 9999")}));
    EXPECT_EQ(f.doc.Users()[1].PASSWORD, 12345);
    TypeFromStart(Password(f), QStringLiteral("4321"));
    EXPECT_TRUE(f.page->ValidatePage(false));
    EXPECT_EQ(f.doc.Users()[1].PASSWORD, 4321);
}
