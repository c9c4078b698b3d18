#pragma once
// Watches the files of the open documents for changes made by other programs.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace qv {
class CRADuzuduDoc;
}

// Remembers, for each document, the contents of its file as last opened or
// saved (as a digest) and the contents the user was last told about, and
// reports a document whose file changed or went away. Writing the same
// bytes again is no change.
class CFileWatch : public QObject {
    Q_OBJECT
public:
    enum class DiskState { Same, Changed, Removed };

    explicit CFileWatch(QObject* parent = nullptr);

    // The document now holds what its file holds (after opening, saving or reloading).
    void Track(const qv::CRADuzuduDoc* doc, const QString& path);
    void Forget(const qv::CRADuzuduDoc* doc);
    bool IsTracked(const qv::CRADuzuduDoc* doc) const { return m_entries.contains(doc); }

    // The file now, against what the document was opened or saved from.
    DiskState State(const qv::CRADuzuduDoc* doc) const;
    // True when the file now differs from what the user was last told
    // about; the present contents count as told from then on.
    bool TakeNews(const qv::CRADuzuduDoc* doc);

    // While held (as the program starts), files are tracked but not yet
    // watched: the system's watch is set up on release, and a file that
    // changed in the meantime is reported then.
    void Hold(bool hold);

signals:
    // The file of `doc` changed or went away (reported once it has settled).
    void fileChanged(const qv::CRADuzuduDoc* doc);

private:
    struct Entry {
        QString path;
        QByteArray saved; // digest of the contents opened or saved, empty when missing
        QByteArray told;  // digest of the contents the user knows about
    };
    static QByteArray Digest(const QString& path);
    void OnPathChanged(const QString& path);
    void Report();
    void Rewatch(const QString& path);

    QFileSystemWatcher* Watcher();

    QFileSystemWatcher* m_watcher = nullptr; // made on first use
    bool m_held = false;
    QTimer* m_settle;
    QHash<const qv::CRADuzuduDoc*, Entry> m_entries;
    QSet<QString> m_changedPaths;
};
