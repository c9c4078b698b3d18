#pragma once
// The list of the files opened or saved last, its entries in the File menu
// and its place in the settings store.

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

// Most recent first, at most kCount files, each once. The list is read from
// the settings store when made; a change is written back at once, or, while
// held, once the hold ends or the list goes.
class CRecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kCount = 4;

    explicit CRecentFiles(QObject* parent = nullptr);
    ~CRecentFiles() override;

    QStringList Files() const { return m_files; }
    // Puts the file first (absolute names, as the user opened or saved them).
    void Add(const QString& fileName);
    // Takes the file off the list, for instance when it can no longer be opened.
    void Remove(const QString& fileName);
    // While the program starts, changes are kept in memory: writing the
    // store takes milliseconds the first window should not wait for.
    // Ending the hold writes what is waiting.
    void Hold(bool hold);

    // A separator and one numbered entry per file, appended to `menu`; the
    // entries are shown only while they have a file.
    void AddToMenu(QMenu* menu);
    QList<QAction*> Actions() const { return m_actions; }

signals:
    // The user chose an entry of the menu.
    void openRequested(const QString& fileName);

private:
    void Store();
    void UpdateMenu();

    QStringList m_files;
    QList<QAction*> m_actions;
    QAction* m_separator = nullptr;
    bool m_hold = false;
    bool m_storePending = false;
};
