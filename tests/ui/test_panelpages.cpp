// The panel setup pages: panel type, panel names and site info.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "formtreeview.h"
#include "multilineedit.h"
#include "pagepanelnames.h"
#include "pagepaneltype.h"
#include "pagesiteinfo.h"
#include "qvcontrols.h"
#include "raduzududoc.h"
#include "pagetable.h"
#include "raduzuduview.h"
#include "uitestutil.h"

namespace {

// A document set up as a new one before any page reads it, so each page sees the defaults a new
// file gets, such as "MASTER PANEL" as the master name and no secondary panel.
struct NewDoc {
    NewDoc() { doc.OnNewDocument(); }
    qv::CRADuzuduDoc doc;
};

// The NewDoc base is built before the page member, so the page receives a document that has
// already been through OnNewDocument. The page is sized and shown so that clicks, keys and focus
// land on real, visible controls.
template <class Page>
struct ShownPage : NewDoc {
    ShownPage() : page(doc)
    {
        page.InitialisePage();
        page.resize(600, 400);
        page.show();
    }
    Page page;
};

// The cast to the common button base lets one helper read radio buttons and check boxes alike.
bool Checked(QWidget* page, int id) { return FindControlAs<QAbstractButton>(page, id)->isChecked(); }

} // namespace

TEST(PagePanelType, ShowsTheDocumentsPanel)
{
    NewDoc d;
    d.doc.SetPanelConfig(2, 3, 5);
    CPagePanelType page(d.doc);
    page.InitialisePage();
    // With the panel set to (2, 3, 5), only the third and eighth of the eight ids counted from
    // IDC_MASTER_4 are expected checked. The streamed index names the one that fails.
    const bool expected[] = {false, false, true, false, false, false, false, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Checked(&page, CPagePanelType::IDC_MASTER_4 + i), expected[i]) << i;
    EXPECT_TRUE(Checked(&page, 1111));
    EXPECT_FALSE(Checked(&page, 1112));
    EXPECT_TRUE(Checked(&page, 1113));
    EXPECT_FALSE(Checked(&page, 1114));
    EXPECT_EQ(FindControl(&page, 1104)->toolTip(), QStringLiteral("Master panel has 24 relays"));
    EXPECT_EQ(FindControl(&page, 1105)->toolTip(), QStringLiteral("Secondary panel not present"));
    EXPECT_EQ(FindControlAs<QCheckBox>(&page, 1114)->text(), QStringLiteral("DM41"));
    // Filling the controls from the document is no edit.
    EXPECT_FALSE(d.doc.IsModified());
}

TEST(PagePanelType, EachClickSetsThePanelAtOnce)
{
    // Each row gives the control clicked, then the master type, secondary type and dimmer board
    // count the document must hold right after that click.
    struct Case {
        int id;
        int master, secondary, boards;
    };
    // The clicks run in order on one page, so each row depends on the ones before it. For example,
    // 1112 gives three boards the first time, yet zero once 1101 and 1105 have changed the panel.
    const Case clicks[] = {
        {1104, 3, 0, 1}, {1107, 3, 2, 1}, {1112, 3, 2, 3}, {1111, 3, 2, 2},
        {1101, 0, 2, 2}, {1105, 0, 0, 2}, {1112, 0, 0, 0}, // all boards off
    };
    ShownPage<CPagePanelType> p;
    for (const Case& c : clicks) {
        QTest::mouseClick(FindControl(&p.page, c.id), Qt::LeftButton);
        const qv::QVPanelConfig& panel = p.doc.GetPanel();
        EXPECT_EQ(panel.masterType, c.master) << c.id;
        EXPECT_EQ(panel.secondaryType, c.secondary) << c.id;
        EXPECT_EQ(panel.dimmerBoards, c.boards) << c.id;
        // The stored info flags must follow the panel on every click, not only when the page is
        // validated.
        EXPECT_EQ(p.doc.Record().PREFS.INFO_FLAGS, panel.InfoFlags(0)) << c.id;
    }
    EXPECT_TRUE(p.doc.IsModified());
    EXPECT_TRUE(p.page.ValidatePage(true));
}

TEST(PagePanelType, ShrinkingThePanelKeepsItemsInUse)
{
    ShownPage<CPagePanelType> p;
    QTest::mouseClick(FindControl(&p.page, 1104), Qt::LeftButton);
    p.doc.RelayFunc().SetValid(19); // MR20
    p.doc.Dimmers().SetValid(0);
    QTest::mouseClick(FindControl(&p.page, 1102), Qt::LeftButton);
    QTest::mouseClick(FindControl(&p.page, 1111), Qt::LeftButton);
    // Items past the smaller panel stop existing yet stay valid, so their settings are kept and
    // still written out by StoreToString.
    EXPECT_FALSE(p.doc.RelayFunc().Exists(19));
    EXPECT_TRUE(p.doc.RelayFunc().IsValid(19));
    EXPECT_FALSE(p.doc.Dimmers().Exists(0));
    EXPECT_TRUE(p.doc.Dimmers().IsValid(0));
    // Read back, the file's items raise the panel again.
    qv::CRADuzuduDoc reread;
    ASSERT_TRUE(reread.LoadFromString(p.doc.StoreToString()));
    EXPECT_EQ(reread.GetPanel().masterType, 3);
}

TEST(PagePanelNames, LoadsLimitsAndStoresBothNames)
{
    ShownPage<CPagePanelNames> p;
    auto* master = FindControlAs<QLineEdit>(&p.page, CPagePanelNames::IDC_MASTER_NAME);
    auto* secondary = FindControlAs<QLineEdit>(&p.page, CPagePanelNames::IDC_SECONDARY_NAME);
    // These are the new-document defaults; the secondary field is filled even though it is hidden.
    EXPECT_EQ(master->text(), QStringLiteral("MASTER PANEL"));
    EXPECT_EQ(secondary->text(), QStringLiteral("SECONDARY PANEL"));
    EXPECT_TRUE(secondary->isHidden()); // no secondary panel on a new document
    EXPECT_TRUE(FindControl(&p.page, CPagePanelNames::IDC_SECONDARY_LABEL)->isHidden());
    EXPECT_EQ(master->toolTip(), QStringLiteral("Name of master panel (0-19 characters)"));
    EXPECT_FALSE(p.doc.IsModified());

    master->clear();
    // Twenty-five characters are typed and the field stops at nineteen, "North Building Main", the
    // 0-19 limit its tooltip gives. Those keystrokes alone mark the document modified.
    QTest::keyClicks(master, QStringLiteral("North Building Main Panel"));
    EXPECT_EQ(master->text(), QStringLiteral("North Building Main"));
    EXPECT_TRUE(p.doc.IsModified());
    // setText skips the keyboard. On validation the é and € become the Windows-1252 bytes 0xE9 and
    // 0x80, and the hidden field is stored like a shown one.
    secondary->setText(QString::fromUtf8("Annex \u00e9 \u20ac"));
    ASSERT_TRUE(p.page.ValidatePage(false));
    EXPECT_STREQ(p.doc.Record().PREFS.PANEL_NAME_M, "North Building Main");
    EXPECT_STREQ(p.doc.Record().PREFS.PANEL_NAME_S, "Annex \xE9 \x80"); // kept while hidden
}

TEST(PagePanelNames, SecondaryNameFollowsThePanelType)
{
    NewDoc d;
    // The whole view is built with every page, so a click on the type page has to reach a
    // different page, the names page.
    CRADuzuduView view(d.doc, NavigationTable());
    view.resize(800, 500);
    view.show();
    CFormPageView* type = view.GetCurrentPage();
    CFormPageView* names = view.FindPage(QStringLiteral("Panel Names"));
    auto* secondary = FindControlAs<QLineEdit>(names, CPagePanelNames::IDC_SECONDARY_NAME);
    QTest::mouseClick(FindControl(type, 1106), Qt::LeftButton);
    EXPECT_FALSE(secondary->isHidden());
    // Switching pages checks the current page first; the name is typed while the names page is
    // current.
    ASSERT_TRUE(view.SetCurrentPage(names));
    secondary->setFocus();
    secondary->selectAll();
    QTest::keyClicks(secondary, QStringLiteral("Annex"));
    // Leaving the names page stores the typed name in the document, as the last check shows.
    // Hiding and showing the field afterwards keeps both the shown text and the stored name.
    ASSERT_TRUE(view.SetCurrentPage(type));
    QTest::mouseClick(FindControl(type, 1105), Qt::LeftButton);
    EXPECT_TRUE(secondary->isHidden());
    QTest::mouseClick(FindControl(type, 1106), Qt::LeftButton);
    EXPECT_FALSE(secondary->isHidden());
    EXPECT_EQ(secondary->text(), QStringLiteral("Annex"));
    EXPECT_STREQ(d.doc.Record().PREFS.PANEL_NAME_S, "Annex");
}

TEST(PageSiteInfo, LineBreaksAreKeptAndReadBack)
{
    ShownPage<CPageSiteInfo> p;
    auto* edit = FindControlAs<CMultiLineEdit>(&p.page, CPageSiteInfo::IDC_SITE_TEXT);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Main St"));
    // Return shows as one line feed in the edit but is stored as CR LF, as the record check below
    // shows.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("Door 3"));
    EXPECT_TRUE(p.doc.IsModified());
    ASSERT_TRUE(p.page.ValidatePage(false));
    EXPECT_STREQ(p.doc.Record().PREFS.INFO_TEXT, "Main St\r\nDoor 3");

    // A second document read from the stored text shows the break as a single line feed again, and
    // loading it is no edit.
    NewDoc second;
    ASSERT_TRUE(second.doc.LoadFromString(p.doc.StoreToString()));
    CPageSiteInfo reread(second.doc);
    reread.InitialisePage();
    EXPECT_EQ(GetControlText(FindControl(&reread, CPageSiteInfo::IDC_SITE_TEXT)), QStringLiteral("Main St\nDoor 3"));
    EXPECT_FALSE(second.doc.IsModified());
}

TEST(PageSiteInfo, AnEditKeepsTheLineBreaksOfTheLoadedText)
{
    // Texts with bare line feeds keep them when one line is edited; texts
    // with CR LF (or none) get CR LF.
    struct Case {
        // The site text as put into the record, then as expected once an "x" is typed at its very
        // end and the page is validated.
        const char* loaded;
        const char* stored;
    } const cases[] = {
        {"A\nB", "A\nBx"},
        {"A\r\nB", "A\r\nBx"},
        {"AB", "ABx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        NewDoc d;
        qv::SetText(d.doc.Record().PREFS.INFO_TEXT, c.loaded);
        CPageSiteInfo page(d.doc);
        page.InitialisePage();
        page.show();
        auto* edit = FindControlAs<CMultiLineEdit>(&page, CPageSiteInfo::IDC_SITE_TEXT);
        edit->setFocus();
        // The cursor goes to the end so the typed x follows the last line.
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_X);
        ASSERT_TRUE(page.ValidatePage(true));
        EXPECT_STREQ(d.doc.Record().PREFS.INFO_TEXT, c.stored);
    }
}

TEST(PageSiteInfo, TakesNoMoreThanTwoHundredCharacters)
{
    ShownPage<CPageSiteInfo> p;
    auto* edit = FindControlAs<CMultiLineEdit>(&p.page, CPageSiteInfo::IDC_SITE_TEXT);
    edit->setFocus();
    // After 199 characters only one more stored byte fits in the 200. So Return, which would need
    // two, is refused, and of "yz" only the y is taken: 199 + 1 = 200.
    QTest::keyClicks(edit, QString(199, QLatin1Char('x')));
    QTest::keyClick(edit, Qt::Key_Return); // a line break takes two characters of the stored text
    EXPECT_EQ(edit->toPlainText().size(), 199);
    QTest::keyClicks(edit, QStringLiteral("yz"));
    EXPECT_EQ(edit->toPlainText(), QString(199, QLatin1Char('x')) + QLatin1Char('y'));

    // A pasted text is cut at the limit, line breaks counted as stored.
    edit->clear();
    // Here 190 characters come before the paste of "12\n34\n5678". Counted as stored, "12", CR LF,
    // "34", CR LF take 8 bytes and reach 198, so only "56" of the last line fits. The edit then
    // shows 198 characters while the record holds 200.
    QTest::keyClicks(edit, QString(190, QLatin1Char('a')));
    QApplication::clipboard()->setText(QStringLiteral("12\n34\n5678"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->toPlainText(), QString(190, QLatin1Char('a')) + QStringLiteral("12\n34\n56"));
    ASSERT_TRUE(p.page.ValidatePage(true));
    const std::string stored = p.doc.Record().PREFS.INFO_TEXT;
    EXPECT_EQ(stored.size(), 200u); // nothing of it cut by the record
}

// A text shown and not edited is never written, whatever its line breaks:
// the edit shows a bare CR or mixed breaks as line feeds, and the record
// keeps them as they were, also when another window stored a text since.
TEST(PageSiteInfo, AnUntouchedTextStaysByteForByte)
{
    const char* const texts[] = {"A\rB", "A\r\nB\nC", "A\n\r\nB", "", "no breaks"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        NewDoc d;
        qv::SetText(d.doc.Record().PREFS.INFO_TEXT, text);
        CPageSiteInfo page(d.doc);
        page.InitialisePage();
        page.show();
        ASSERT_TRUE(page.ValidatePage(true));
        EXPECT_STREQ(d.doc.Record().PREFS.INFO_TEXT, text);
        EXPECT_FALSE(d.doc.IsModified());

        // The record is changed behind the page's back; validating the still untouched page must
        // leave the new text in place.
        qv::SetText(d.doc.Record().PREFS.INFO_TEXT, "Stored elsewhere");
        ASSERT_TRUE(page.ValidatePage(true));
        EXPECT_STREQ(d.doc.Record().PREFS.INFO_TEXT, "Stored elsewhere");
    }
}
