#include "filewatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHashFunctions>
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
        if (Digest(it->path) != it->saved)
            OnPathChanged(it->path);
    }
}

QByteArray CFileWatch::Digest(const QString& path)
{
    QFile file(path);
    // Read straight into the block: no buffer of the file's own.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    // A change check, not a signature: a fast 64-bit hash chained over the
    // file's blocks, with its length (a cryptographic hash took half a
    // millisecond of every start for a typical configuration).
    size_t hash = 0;
    quint64 length = 0;
    QByteArray block(16 * 1024, Qt::Uninitialized);
    for (qint64 n; (n = file.read(block.data(), block.size())) > 0;) {
        hash = qHashBits(block.constData(), static_cast<size_t>(n), hash);
        length += static_cast<quint64>(n);
    }
    if (file.error() != QFileDevice::NoError)
        return QByteArrayLiteral("e"); // there but unreadable: a change, not a removal
    QByteArray digest;
    digest.append(reinterpret_cast<const char*>(&hash), sizeof hash);
    digest.append(reinterpret_cast<const char*>(&length), sizeof length);
    // An empty file still differs from a missing one.
    return digest + QByteArrayLiteral("f");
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

void CFileWatch::Track(const qv::CRADuzuduDoc* doc, const QString& path)
{
    Forget(doc);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray digest = Digest(absolute);
    m_entries.insert(doc, Entry{absolute, digest, digest});
    Rewatch(absolute);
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

CFileWatch::DiskState CFileWatch::State(const qv::CRADuzuduDoc* doc) const
{
    const auto it = m_entries.find(doc);
    if (it == m_entries.end())
        return DiskState::Same;
    const QByteArray now = Digest(it->path);
    if (now == it->saved)
        return DiskState::Same;
    return now.isEmpty() ? DiskState::Removed : DiskState::Changed;
}

bool CFileWatch::TakeNews(const qv::CRADuzuduDoc* doc)
{
    const auto it = m_entries.find(doc);
    if (it == m_entries.end())
        return false;
    const QByteArray now = Digest(it->path);
    if (now == it->told)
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
