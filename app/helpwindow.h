#pragma once
// The user's manual carried in the program, shown in a window of its own
// with its contents beside it and a find field above it. The same text,
// written out whole, is the printable manual in docs/.

#include <QPair>
#include <QString>
#include <QWidget>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QSplitter;
class QTextBrowser;
class QTreeWidget;
class CFormPageView;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // Object names of the window's parts.
    static constexpr char kBrowser[] = "helpBrowser";
    static constexpr char kContents[] = "helpContentsList";
    static constexpr char kFind[] = "helpFind";
    static constexpr char kFindStatus[] = "helpFindStatus";

    // A key and what it does, for the manual's list of keyboard shortcuts.
    using Shortcut = QPair<QString, QString>;

    explicit CHelpWindow(QWidget* parent = nullptr);

    // The manual's body as HTML: the written chapters (a resource of the
    // program) with one section per page in table order (its caption and
    // its own info text) after "Getting started", and the keyboard
    // shortcuts last: those of `shortcuts` and the keys of the pages and
    // windows.
    static QString BuildGuide(const std::vector<CFormPageView*>& pages, const QList<Shortcut>& shortcuts = {});
    // The key shortcuts of menu commands, with the command's words.
    static QList<Shortcut> ShortcutsOf(const QList<QAction*>& actions);
    // The whole manual as one HTML document with its contents list at the
    // top, for reading on paper.
    static QString PrintableManual(const QString& guide);
    // The anchor of a page's section.
    static QString PageAnchor(int pageIndex) { return QStringLiteral("page%1").arg(pageIndex); }

    // Shows the guide, at `anchor` or at its top.
    void ShowGuide(const QString& html, const QString& anchor = QString());
    QTextBrowser* Browser() const { return m_browser; }
    QTreeWidget* Contents() const { return m_contents; }
    QLineEdit* FindField() const { return m_find; }
    // Finds the find field's text after the cursor (before it when
    // `backward`), going round the end; false when the text is nowhere.
    bool FindNext(bool backward = false);

private:
    void FillContents(const QString& html);

    QTextBrowser* m_browser;
    QTreeWidget* m_contents;
    QLineEdit* m_find;
    QLabel* m_findStatus;
    QSplitter* m_splitter;
};
