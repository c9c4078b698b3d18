// The toolbar: every button stays, with an icon, and greys when it cannot act.

#include <gtest/gtest.h>

#include <QDir>
#include <QToolBar>
#include <QToolButton>

#include "apptest.h"
#include "toolbaricons.h"

namespace {

class Toolbar : public apptest::ShellTest {
protected:
    QToolBar* Bar() const { return m_frame->findChild<QToolBar*>(QStringLiteral("toolBar")); }
    // The toolbar's entries from left to right: a button's command id, or "|".
    QStringList Entries() const
    {
        QStringList entries;
        for (QAction* a : Bar()->actions()) {
            if (!Bar()->widgetForAction(a) || !Bar()->widgetForAction(a)->isVisible())
                continue;
            if (a->isSeparator()) {
                entries << QStringLiteral("|");
            } else if (auto* button = qobject_cast<QToolButton*>(Bar()->widgetForAction(a))) {
                entries << button->defaultAction()->objectName();
            }
        }
        return entries;
    }
    QToolButton* Button(const QString& id) const
    {
        for (QToolButton* b : Bar()->findChildren<QToolButton*>())
            if (b->defaultAction() && b->defaultAction()->objectName() == id)
                return b;
        return nullptr;
    }
};

const QStringList kEntries = {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, "|", cmd::kEditCut, cmd::kEditCopy,
                              cmd::kEditPaste, QString::number(qvid::ID_DELETE_ITEM), "|", cmd::kFilePrint, "|",
                              cmd::kAppAbout};

} // namespace

TEST_F(Toolbar, KeepsEveryButtonAndGreysWhatCannotAct)
{
    struct Step {
        const char* name;
        bool documentOpen;
    };
    for (const Step& step : {Step{"document open", true}, Step{"no document", false}, Step{"open again", true}}) {
        SCOPED_TRACE(step.name);
        if (step.documentOpen)
            m_frame->NewDocument();
        else
            Trigger(cmd::kFileClose);
        QApplication::processEvents();
        ASSERT_EQ(m_frame->ActiveChild() != nullptr, step.documentOpen);
        EXPECT_EQ(Entries(), kEntries);
        EXPECT_EQ(Button(cmd::kFileSave)->isEnabled(), step.documentOpen);
        EXPECT_EQ(Button(cmd::kFilePrint)->isEnabled(), step.documentOpen);
        EXPECT_TRUE(Button(cmd::kFileNew)->isEnabled());
        EXPECT_TRUE(Button(cmd::kFileOpen)->isEnabled());
        EXPECT_TRUE(Button(cmd::kAppAbout)->isEnabled());
        // The File menu still leaves out what needs a document.
        EXPECT_EQ(Action(cmd::kFileSave)->isVisible(), step.documentOpen);
    }
}

TEST_F(Toolbar, EveryButtonShowsAnIcon)
{
    m_frame->NewDocument();
    QApplication::processEvents();
    int buttons = 0;
    for (QToolButton* b : Bar()->findChildren<QToolButton*>()) {
        if (!b->defaultAction())
            continue; // the toolbar's own extension button
        ++buttons;
        SCOPED_TRACE(b->defaultAction()->objectName().toStdString());
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(b->icon().isNull());
        // The icon draws something, greyed or not.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage image = b->icon().pixmap(QSize(16, 16), mode).toImage();
            ASSERT_FALSE(image.isNull());
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            EXPECT_TRUE(drawn);
        }
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    EXPECT_EQ(buttons, 9);
}

namespace {

// Whether anything is drawn on `image`.
bool Drawn(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// Puts an icon theme in place while it lives: `name` in a folder of the
// test's own, with the given icons as one-colour 16 x 16 pictures.
class ThemeInPlace {
public:
    ThemeInPlace(const QString& name, const QStringList& icons, QColor colour)
        : m_paths(QIcon::themeSearchPaths()), m_name(QIcon::themeName())
    {
        const QString root = QString::fromStdString(m_dir.File("icons"));
        const QString actions = root + QLatin1Char('/') + name + QStringLiteral("/16x16/actions");
        QDir().mkpath(actions);
        QFile index(root + QLatin1Char('/') + name + QStringLiteral("/index.theme"));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=Test\nDirectories=16x16/actions\n\n"
                        "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QPixmap picture(16, 16);
        picture.fill(colour);
        for (const QString& icon : icons)
            picture.save(actions + QLatin1Char('/') + icon + QStringLiteral(".png"));
        QIcon::setThemeSearchPaths({root});
        QIcon::setThemeName(name);
    }
    ~ThemeInPlace()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_name);
    }

private:
    qvtest::TempDir m_dir;
    QStringList m_paths;
    QString m_name;
};

const char* const kIconNames[] = {"document-new", "document-open", "document-save", "document-print",
                                  "edit-cut",     "edit-copy",     "edit-paste",    "edit-delete",
                                  "help-contents", "help-about"};

} // namespace

// Without the icon in the desktop's theme, an icon is the program's own
// picture from its resources, drawn as such.
TEST(ToolbarIcons, WithoutAThemeIconTheProgramsPictureIsShown)
{
    ThemeInPlace theme(QStringLiteral("empty"), {}, Qt::red);
    for (const char* name : kIconNames) {
        SCOPED_TRACE(name);
        const QString file = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
        ASSERT_TRUE(QFile::exists(file));
        const QImage own = QIcon(file).pixmap(QSize(16, 16)).toImage();
        EXPECT_TRUE(Drawn(own));
        EXPECT_EQ(qvicons::Icon(name).pixmap(QSize(16, 16)).toImage(), own);
        EXPECT_TRUE(Drawn(qvicons::Icon(name).pixmap(QSize(32, 32), QIcon::Disabled).toImage()));
    }
}

// The desktop's theme comes first where it has the icon.
TEST(ToolbarIcons, TheDesktopThemesIconComesFirst)
{
    ThemeInPlace theme(QStringLiteral("desktop"), {QStringLiteral("document-save")}, Qt::red);
    const QImage save = qvicons::Icon("document-save").pixmap(QSize(16, 16)).toImage();
    ASSERT_FALSE(save.isNull());
    EXPECT_EQ(QColor(save.pixel(8, 8)), QColor(Qt::red));
    // An icon the theme does not have is still the program's own.
    EXPECT_EQ(qvicons::Icon("document-open").pixmap(QSize(16, 16)).toImage(),
              QIcon(QStringLiteral(":/icons/document-open.svg")).pixmap(QSize(16, 16)).toImage());
}
