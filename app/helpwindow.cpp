#include "helpwindow.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "formpageview.h"

namespace {

QString Paragraphs(const QStringList& texts)
{
    QString html;
    for (const QString& text : texts)
        html += QStringLiteral("<p>") + text + QStringLiteral("</p>\n");
    return html;
}

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("RADuzudu Help"));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

QString CHelpWindow::BuildGuide(const std::vector<CFormPageView*>& pages)
{
    QString html = QStringLiteral("<h1>%1</h1>\n").arg(tr("RADuzudu Help"));
    html += QStringLiteral("<p><a href=\"#start\">%1</a> &middot; <a href=\"#pages\">%2</a> &middot; "
                           "<a href=\"#files\">%3</a> &middot; <a href=\"#cli\">%4</a></p>\n")
                .arg(tr("Getting started"), tr("The pages"), tr("Files and reports"), tr("The command-line tool"));

    html += QStringLiteral("<h2><a name=\"start\"></a>%1</h2>\n").arg(tr("Getting started"));
    html += Paragraphs({
        tr("RADuzudu edits the configuration of a lighting-control relay panel installation off line: one "
           "master panel, an optional secondary panel, dimming boards, their inputs, outputs, groups, "
           "schedules, holidays, presets and users."),
        tr("Each open configuration has its own window. The tree on the left lists the pages; the selected "
           "page is shown on the right. Start with <b>Panel Type</b>, so that the lists of the other pages "
           "offer exactly the relays, inputs and boards the installation has."),
        tr("Every entry is checked when you leave its page or item, save or print. An entry out of range "
           "turns light red, the status bar says why, and the page stays until it is corrected."),
        tr("Keys: Tab and Shift+Tab move through a page and on to the tree; Page Down and Page Up go to the "
           "next and previous page; Ctrl+Z and Ctrl+Y undo and redo (in a text field, its typing first); "
           "F1 opens this guide at the current page. The status bar describes the control that has the "
           "focus."),
    });

    html += QStringLiteral("<h2><a name=\"pages\"></a>%1</h2>\n").arg(tr("The pages"));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const CFormPageView* page = pages[i];
        html += QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>\n")
                    .arg(PageAnchor(static_cast<int>(i)), page->GetCaption().toHtmlEscaped());
        const QString info = page->GetInfoText().trimmed();
        if (!info.isEmpty())
            html += Paragraphs({info.toHtmlEscaped()});
        if (page->CanDeleteItem() || page->inherits("CFormIndexView"))
            html += Paragraphs({tr("Choose an item in the list to edit it. Edit &gt; Delete Item clears the "
                                   "current item; items not in use are left out of the file and the report.")});
    }

    html += QStringLiteral("<h2><a name=\"files\"></a>%1</h2>\n").arg(tr("Files and reports"));
    html += Paragraphs({
        tr("A configuration is saved as a readable text file with the extension <b>.qv</b>. File &gt; Save "
           "checks the current page first and never leaves a half-written file behind. When another "
           "program changes or removes an open file, you are told once and may reload it or keep your "
           "version; a save never silently replaces a file that changed on disk."),
        tr("File &gt; Save Report As writes a report of the whole configuration: a CSV file when the name "
           "ends in .csv, a text file otherwise. File &gt; Print and Print Preview print the text report."),
        tr("Opening a file that is already open brings its window forward. Starting the editor again, "
           "from the desktop or the command line, opens the files in the editor already running."),
    });

    html += QStringLiteral("<h2><a name=\"cli\"></a>%1</h2>\n").arg(tr("The command-line tool"));
    html += Paragraphs({tr("<b>raduzudu-cli</b> reads and writes configurations exactly as the editor does:")});
    html += QStringLiteral("<pre>raduzudu-cli new OUT.qv\n"
                           "raduzudu-cli resave IN.qv OUT.qv\n"
                           "raduzudu-cli report IN.qv OUT [--csv]\n"
                           "raduzudu --print FILE.qv</pre>\n");
    html += Paragraphs({tr("<b>report</b> writes CSV when OUT ends in .csv or with --csv, text otherwise; "
                           "OUT - is standard output. <b>raduzudu --print</b> prints the report of a file on "
                           "the default printer.")});
    return html;
}

void CHelpWindow::ShowGuide(const QString& html, const QString& anchor)
{
    m_browser->setHtml(html);
    show();
    raise();
    activateWindow();
    if (anchor.isEmpty())
        m_browser->verticalScrollBar()->setValue(0);
    else
        m_browser->scrollToAnchor(anchor);
}
