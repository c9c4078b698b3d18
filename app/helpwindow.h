#pragma once
// The user guide carried in the program, shown in a window of its own.

#include <QString>
#include <QWidget>
#include <vector>

class QTextBrowser;
class CFormPageView;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // The guide as HTML: getting started, one section per page in table
    // order (its caption and its own info text), files and reports, and
    // the command-line tool.
    static QString BuildGuide(const std::vector<CFormPageView*>& pages);
    // The anchor of a page's section.
    static QString PageAnchor(int pageIndex) { return QStringLiteral("page%1").arg(pageIndex); }

    // Shows the guide, at `anchor` or at its top.
    void ShowGuide(const QString& html, const QString& anchor = QString());
    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
