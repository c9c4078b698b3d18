// Where a running editor listens: plain file-system calls, shared by the
// program (to tell whether an editor may be running) and the instance
// module (to listen and to connect).

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "instancemodule.h"

namespace {

// A folder that this user owns and no one else may enter or write into, and
// no link: nobody else can put a socket there or take one away.
bool IsOwnFolder(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The folder for the socket: the runtime folder when it is this user's
// alone, else a 0700 folder of this user in the temporary folder; empty
// when neither can be had (another user made that one first).
QString SocketFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && IsOwnFolder(runtime))
        return QFile::decodeName(runtime);
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/raduzudu-" + QByteArray::number(::geteuid());
    if (::mkdir(own.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QString();
    return IsOwnFolder(own) ? QFile::decodeName(own) : QString();
}

} // namespace

QString InstanceServerName()
{
    const QString folder = SocketFolder();
    if (folder.isEmpty())
        return QString();
    // Editors on different displays are different editors.
    QByteArray display = qgetenv("WAYLAND_DISPLAY") + '/' + qgetenv("DISPLAY") + '/' + qgetenv("QT_QPA_PLATFORM");
    const QString id = QString::fromLatin1(QCryptographicHash::hash(display, QCryptographicHash::Sha1).toHex().left(12));
    return folder + QStringLiteral("/raduzudu-%1-%2").arg(::geteuid()).arg(id);
}

bool InstanceMayBeRunning()
{
    const QString name = InstanceServerName();
    struct stat st {};
    return !name.isEmpty() && ::lstat(QFile::encodeName(name).constData(), &st) == 0;
}
