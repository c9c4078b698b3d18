/*
 * Builds the program's user manual and shows it: a guide read from the program's resources gets
 * one generated section per page and a table of keyboard shortcuts, then appears in a browser with
 * a contents tree on the left and a find field above. BuildGuide and ShortcutsOf produce the HTML,
 * and ShowGuide loads it, refills the tree from the h2 and h3 headings that Headings finds, widens
 * the tree pane so every heading fits, and scrolls to an anchor. PrintableManual runs the same
 * heading scan to put a nested contents list at the top of a standalone page. Finding keeps its
 * place in the browser's own cursor, so each FindNext goes on from the last match.
 */
#include "helpwindow.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <QVBoxLayout>

#include "formpageview.h"

namespace {

// BuildGuide puts the page sections in place of this marker; a guide without it gets them appended
// at its end.
constexpr char kPagesMark[] = "<!-- PAGES -->";
// Each tree item keeps its heading's anchor under this role; both the tree's selection handler and
// ShowGuide read it back.
constexpr int kAnchorRole = Qt::UserRole;

// The texts go in unescaped, so callers escape plain text first; BuildGuide escapes page info but
// passes translated strings that already hold entities such as &gt;.
QString Paragraphs(const QStringList& texts)
{
    QString html;
    for (const QString& text : texts)
        html += QStringLiteral("<p>") + text + QStringLiteral("</p>\n");
    return html;
}

// The written chapters, kept as a resource beside the code.
QString Chapters()
{
    // A resource that cannot be opened gives an empty string, and the manual is then only the
    // title, the generated page sections and the keys.
    QFile file(QStringLiteral(":/help/guide.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Headings of the guide with their anchors: level (2 or 3), anchor, text.
struct Heading {
    int level;
    QString anchor;
    QString text;
};

QList<Heading> Headings(const QString& html)
{
    // Only headings written exactly as <h2><a name="x"></a>Text</h2> (or h3) are found, which is
    // the form BuildGuide writes. The \1 makes the closing tag's level match the opening one, and
    // the lazy (.*?) with DotMatchesEverything lets a heading span lines yet stop at its own end
    // tag.
    static const QRegularExpression heading(
        QStringLiteral("<h([23])><a name=\"([^\"]+)\"></a>(.*?)</h\\1>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<Heading> list;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The heading's inner HTML passes through a document so that tags and entities drop out;
        // simplified() then folds runs of whitespace and newlines into single spaces.
        QTextDocument plain;
        plain.setHtml(m.captured(3));
        list.push_back({m.captured(1).toInt(), m.captured(2), plain.toPlainText().simplified()});
    }
    return list;
}

} // namespace

// Qt::Window makes this a top-level window of its own that is still a child of `parent`, so it is
// deleted together with it.
CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)), m_contents(new QTreeWidget(this)),
      m_find(new QLineEdit(this)), m_findStatus(new QLabel(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("RADuzudu Help"));
    m_browser->setObjectName(QString::fromLatin1(kBrowser));
    // With external opening off, links are not handed to the desktop; anchors inside the manual
    // still work.
    m_browser->setOpenExternalLinks(false);
    m_browser->setAccessibleName(tr("User's manual"));

    m_contents->setObjectName(QString::fromLatin1(kContents));
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);
    m_contents->setAccessibleName(tr("Contents"));
    m_contents->header()->setStretchLastSection(true);

    m_find->setObjectName(QString::fromLatin1(kFind));
    m_find->setClearButtonEnabled(true);
    m_find->setPlaceholderText(tr("Find in the manual"));
    m_find->setToolTip(tr("Type to find; Enter or F3 finds the next place, Shift+F3 the one before"));
    auto* findLabel = new QLabel(tr("&Find:"), this);
    findLabel->setBuddy(m_find);
    m_findStatus->setObjectName(QString::fromLatin1(kFindStatus));

    auto* findRow = new QHBoxLayout;
    findRow->setContentsMargins(6, 6, 6, 0);
    findRow->addWidget(findLabel);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_findStatus);
    // The contents start at 200 px and the browser at 520 px, and all extra width goes to the
    // browser (stretch on index 1). Neither pane can collapse to nothing. ShowGuide may widen the
    // contents later.
    auto* splitter = new QSplitter(this);
    m_splitter = splitter;
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 520});
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(findRow);
    layout->addWidget(splitter, 1);
    resize(760, 560);

    // Choosing a heading scrolls the browser to its anchor. ShowGuide blocks this signal while it
    // selects an item itself.
    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            m_browser->scrollToAnchor(item->data(0, kAnchorRole).toString());
    });
    // Typing finds from the top; Enter and F3 go on from there.
    connect(m_find, &QLineEdit::textEdited, this, [this] {
        // Going back to the start on each edit means a longer text is searched again from the top,
        // so typing one more letter can still match at the same place instead of skipping past it.
        m_browser->moveCursor(QTextCursor::Start);
        FindNext();
    });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    auto* next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, [this] { FindNext(); });
    auto* previous = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previous, &QShortcut::activated, this, [this] { FindNext(true); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });
    // close() only hides the window, because no delete-on-close flag is set, so ShowHelp reuses
    // the same object next time.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

// Example: an entry "Cu&t\tCtrl+X" with no real shortcut gives ("Ctrl+X", "Cut"), and "&Open..."
// with Ctrl+O gives ("Ctrl+O", "Open"). Real shortcuts take precedence over the text after the
// tab. An action that has neither is left out.
QList<CHelpWindow::Shortcut> CHelpWindow::ShortcutsOf(const QList<QAction*>& actions)
{
    QList<Shortcut> list;
    for (const QAction* a : actions) {
        QString text = a->text();
        QString keys = QKeySequence::listToString(a->shortcuts(), QKeySequence::NativeText);
        // Some entries show keys that their control takes directly ("Cu&t\tCtrl+X").
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            if (keys.isEmpty())
                keys = text.mid(tab + 1);
            text.truncate(tab);
        }
        if (keys.isEmpty())
            continue;
        // This takes out each & that is not followed by another &: "&Save" becomes "Save", and
        // "A&&B" loses only its second & and shows as "A&B".
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        text.remove(QStringLiteral("..."));
        list.push_back({keys, text});
    }
    return list;
}

// Page sections are anchored page0, page1, … by index into `pages`, so an anchor a caller computes
// must index the same vector. Captions and info texts are escaped. Pages that can delete items, or
// whose class is CFormIndexView (checked by class name), also get the note on deleting.
QString CHelpWindow::BuildGuide(const std::vector<CFormPageView*>& pages, const QList<Shortcut>& shortcuts)
{
    QString pageSections = QStringLiteral("<h2><a name=\"pages\"></a>%1</h2>\n").arg(tr("The pages"));
    pageSections += Paragraphs({tr("The pages in the order of the tree, each with the line it shows at its top.")});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const CFormPageView* page = pages[i];
        pageSections += QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>\n")
                            .arg(PageAnchor(static_cast<int>(i)), page->GetCaption().toHtmlEscaped());
        const QString info = page->GetInfoText().trimmed();
        if (!info.isEmpty())
            pageSections += Paragraphs({info.toHtmlEscaped()});
        if (page->CanDeleteItem() || page->inherits("CFormIndexView"))
            pageSections += Paragraphs({tr("Choose an item in the list to edit it. Edit &gt; Delete Item (the "
                                           "Delete key in the list) clears the current item; items not in use are "
                                           "left out of the file and the report.")});
    }

    QString keys = QStringLiteral("<h2><a name=\"keys\"></a>%1</h2>\n<table cellpadding=\"3\">\n")
                       .arg(tr("Keyboard shortcuts"));
    // The menu shortcuts come first, then the keys that pages and windows handle themselves, which
    // no menu action carries.
    QList<Shortcut> all = shortcuts;
    all += {
        {tr("Tab, Shift+Tab"), tr("Move through a page and on to the tree")},
        {tr("Page Down, Page Up"), tr("Go to the next or the previous page")},
        {tr("F1"), tr("Open this manual, at the current page when a page has the focus, at the week plan in its "
                                  "window")},
        {tr("F6, Shift+F6"), tr("Move between the tree, the page and the check panel")},
        {tr("Enter"), tr("On a finding of the check or a line of a comparison: open its page and item; on a "
                         "scenario: open its dialog")},
        {tr("Escape"), tr("Close the Week Plan or this manual")},
        {tr("Ctrl+F, F3, Shift+F3"), tr("In this manual: go to the find field, find the next or the previous place")},
    };
    for (const Shortcut& s : all)
        keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(s.first.toHtmlEscaped(), s.second.toHtmlEscaped());
    keys += QStringLiteral("</table>\n");

    QString html = QStringLiteral("<h1>%1</h1>\n").arg(tr("RADuzudu User's Manual"));
    QString chapters = Chapters();
    const qsizetype mark = chapters.indexOf(QLatin1String(kPagesMark));
    // sizeof kPagesMark - 1 is the marker's length without its closing NUL, so exactly the marker
    // text is replaced.
    if (mark >= 0)
        chapters.replace(mark, qsizetype(sizeof kPagesMark - 1), pageSections);
    else
        chapters += pageSections;
    return html + chapters + keys;
}

// `inner` records whether an h3 list is open. Example: h2 A, h3 a1, h3 a2, h2 B gives A, <ul> a1
// a2 </ul>, B, and the final line closes the outer list. An h3 that comes before any h2 opens a
// nested list right away.
QString CHelpWindow::PrintableManual(const QString& guide)
{
    QString contents = QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(tr("Contents"));
    bool inner = false;
    for (const Heading& h : Headings(guide)) {
        if (h.level == 3 && !inner)
            contents += QStringLiteral("<ul>\n");
        else if (h.level == 2 && inner)
            contents += QStringLiteral("</ul>\n");
        inner = h.level == 3;
        contents += QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n").arg(h.anchor, h.text.toHtmlEscaped());
    }
    contents += inner ? QStringLiteral("</ul>\n</ul>\n") : QStringLiteral("</ul>\n");
    QString body = guide;
    const qsizetype afterTitle = body.indexOf(QLatin1String("</h1>"));
    // +6 steps over "</h1>" and the newline BuildGuide writes after it, so the list follows the
    // title; a guide with no title gets the list at its very start.
    body.insert(afterTitle < 0 ? 0 : afterTitle + 6, contents);
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>body { font-family: sans-serif; max-width: 46em; margin: 2em auto; }\n"
                          "h2 { page-break-before: always; } pre { background: #f4f4f4; padding: 0.5em; }</style>\n"
                          "</head><body>\n")
               .arg(tr("RADuzudu User's Manual")) +
           body + QStringLiteral("</body></html>\n");
}

// An h3 becomes a child of the last h2 seen; an h3 that comes before any h2 goes at the top level.
void CHelpWindow::FillContents(const QString& html)
{
    m_contents->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const Heading& h : Headings(html)) {
        QTreeWidgetItem* item = h.level == 3 && chapter ? new QTreeWidgetItem(chapter) : new QTreeWidgetItem(m_contents);
        item->setText(0, h.text);
        item->setData(0, kAnchorRole, h.anchor);
        if (h.level == 2)
            chapter = item;
    }
}

void CHelpWindow::ShowGuide(const QString& html, const QString& anchor)
{
    m_browser->setHtml(html);
    FillContents(html);
    // The contents show every heading whole.
    // (Measured over every heading: the view's own hint counts only the rows on screen.)
    int want = 0;
    // Example: an h3 row has depth 2 (its h2 parent plus the root's decoration), so its width is
    // the text's advance plus two indentations. The widest row, plus the frame on both sides and a
    // 12 px margin, is the width wanted.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        int depth = 1; // the root's decoration
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        want = std::max(want, m_contents->fontMetrics().horizontalAdvance((*it)->text(0)) +
                                  depth * m_contents->indentation());
    }
    want += 2 * m_contents->frameWidth() + 12;
    // The contents pane only grows, never shrinks, and the browser keeps at least 200 px of what
    // is left.
    if (QList<int> sizes = m_splitter->sizes(); sizes.size() == 2 && sizes[0] < want) {
        const int total = sizes[0] + sizes[1];
        m_splitter->setSizes({want, std::max(total - want, 200)});
    }
    // Raising and activating brings back a window that was already open but lay behind others or
    // was hidden.
    show();
    raise();
    activateWindow();
    if (anchor.isEmpty()) {
        m_browser->verticalScrollBar()->setValue(0);
        return;
    }
    m_browser->scrollToAnchor(anchor);
    // The contents show where the manual is open.
    const QList<QTreeWidgetItem*> found = m_contents->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found)
        if (item->data(0, kAnchorRole).toString() == anchor) {
            const QSignalBlocker quiet(m_contents);
            m_contents->setCurrentItem(item);
            m_contents->scrollToItem(item);
        }
}

// An empty find text clears the status and finds nothing. When the first search fails, the cursor
// jumps to the start (or to the end when going backward) and searches once more, so "Not found"
// appears only when the text occurs nowhere in the manual.
bool CHelpWindow::FindNext(bool backward)
{
    const QString text = m_find->text();
    if (text.isEmpty()) {
        m_findStatus->clear();
        return false;
    }
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_browser->find(text, flags);
    if (!found) {
        // Round the end (or the start) once.
        m_browser->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = m_browser->find(text, flags);
    }
    m_findStatus->setText(found ? QString() : tr("Not found"));
    return found;
}
