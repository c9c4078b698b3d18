#include "filewatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// Another program's save comes as several events (truncate, write, rename):
// the file is looked at once they have stopped for this long.
constexpr int kSettleMs = 150;

} // namespace

CFileWatch::CFileWatch(QObject* parent) : QObject(parent), m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &CFileWatch::Report);
}

QFileSystemWatcher* CFileWatch::Watcher()
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &CFileWatch::OnPathChanged);
        // A removed file that comes back shows up in its folder.
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &CFileWatch::OnPathChanged);
    }
    return m_watcher;
}

void CFileWatch::Hold(bool hold)
{
    if (hold == m_held)
        return;
    m_held = hold;
    if (hold)
        return;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        Rewatch(it->path);
        // Changed before the watch was set up: reported as if seen by it.
        if (!Stamp(it->path).SameFile(it->saved))
            OnPathChanged(it->path);
    }
}

qv::FileStamp CFileWatch::Stamp(const QString& path)
{
    // Never waits (a pipe, a device, /proc/kmsg) and stops at the largest
    // configuration: a file grown to gigabytes is told by its size alone.
    return qv::StampOf(QFile::encodeName(path).toStdString());
}

void CFileWatch::Rewatch(const QString& path)
{
    if (m_held)
        return;
    QFileSystemWatcher* watcher = Watcher();
    // A file replaced by a rename is a new file, which the watcher has lost.
    if (QFileInfo::exists(path) && !watcher->files().contains(path))
        watcher->addPath(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!watcher->directories().contains(folder))
        watcher->addPath(folder);
}

void CFileWatch::Track(const qv::CRADuzuduDoc* doc, const QString& path, const qv::FileStamp& stamp)
{
    Forget(doc);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_entries.insert(doc, Entry{absolute, stamp, stamp});
    if (m_held)
        return;
    Rewatch(absolute);
    // A change between the document's read or write and the watch set up
    // just now reaches no watcher: it is looked for once, here.
    if (!Stamp(absolute).SameFile(stamp))
        OnPathChanged(absolute);
}

void CFileWatch::Forget(const qv::CRADuzuduDoc* doc)
{
    const auto it = m_entries.find(doc);
    if (it == m_entries.end())
        return;
    const QString path = it->path;
    m_entries.erase(it);
    for (const Entry& other : std::as_const(m_entries))
        if (other.path == path)
            return;
    if (m_watcher)
        m_watcher->removePath(path);
}

CFileWatch::DiskState CFileWatch::State(const qv::CRADuzuduDoc* doc, QString* reason) const
{
    const auto it = m_entries.find(doc);
    if (it == m_entries.end())
        return DiskState::Same;
    const qv::FileStamp now = Stamp(it->path);
    if (now.SameFile(it->saved))
        return DiskState::Same;
    using Kind = qv::FileStamp::Kind;
    switch (now.kind) {
    case Kind::Missing:
        return DiskState::Removed;
    case Kind::Regular:
        return DiskState::Changed;
    case Kind::NotRegular:
        if (reason)
            *reason = tr("it is no longer a file but a folder, a device, a pipe or a socket");
        break;
    case Kind::TooLarge:
        if (reason)
            *reason = tr("it is larger than any configuration (more than %1 MiB)").arg(qv::kMaxConfigBytes >> 20);
        break;
    case Kind::Unreadable:
        if (reason)
            *reason = tr("it cannot be read, or not without waiting");
        break;
    }
    return DiskState::NotConfiguration;
}

bool CFileWatch::TakeNews(const qv::CRADuzuduDoc* doc)
{
    const auto it = m_entries.find(doc);
    if (it == m_entries.end())
        return false;
    const qv::FileStamp now = Stamp(it->path);
    if (now.SameContents(it->told))
        return false;
    it->told = now;
    return true;
}

void CFileWatch::OnPathChanged(const QString& path)
{
    m_changedPaths << path;
    m_settle->start();
}

void CFileWatch::Report()
{
    const QSet<QString> changed = std::exchange(m_changedPaths, {});
    QList<const qv::CRADuzuduDoc*> docs;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString& path = it.value().path;
        if (changed.contains(path) || changed.contains(QFileInfo(path).absolutePath())) {
            Rewatch(path);
            docs << it.key();
        }
    }
    for (const qv::CRADuzuduDoc* doc : docs)
        if (m_entries.contains(doc)) // a question about an earlier one may have closed it
            emit fileChanged(doc);
}
