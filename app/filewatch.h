#pragma once
// Watches the files of the open documents for changes made by other programs.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include "qvsafefile.h"

class QFileSystemWatcher;
class QTimer;

namespace qv {
class CRADuzuduDoc;
}

// Remembers, for each document, its file as last opened or saved (which file
// it was and a digest of the bytes the document read or wrote) and the
// contents the user was last told about, and reports a document whose file
// changed, went away or became something that is no configuration. Writing
// the same bytes again into the same file is no change. The file is never
// read in a way that could wait, and no further than any configuration goes.
class CFileWatch : public QObject {
    Q_OBJECT
public:
    enum class DiskState {
        Same,
        Changed,         // other contents, or another file under the name
        Removed,
        NotConfiguration // a pipe, device or folder, too large, or unreadable
    };

    explicit CFileWatch(QObject* parent = nullptr);

    // The document now holds what its file held as `stamp` says (after
    // opening, saving or reloading). A change made since then is reported.
    void Track(const qv::CRADuzuduDoc* doc, const QString& path, const qv::FileStamp& stamp);
    void Forget(const qv::CRADuzuduDoc* doc);
    bool IsTracked(const qv::CRADuzuduDoc* doc) const { return m_entries.contains(doc); }

    // The file now, against what the document was opened or saved from;
    // `reason` says why it is no configuration.
    DiskState State(const qv::CRADuzuduDoc* doc, QString* reason = nullptr) const;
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
        qv::FileStamp saved; // the file as opened or saved
        qv::FileStamp told;  // the contents the user knows about
    };
    static qv::FileStamp Stamp(const QString& path);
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
