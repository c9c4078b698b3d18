#include "openreason.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

#include "qvsafefile.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("OpenReason", text); }

} // namespace

QString OpenFailureReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Tr("The file does not exist.");
    if (!info.exists())
        return Tr("The file is a link to a file that does not exist.");
    if (info.isDir())
        return Tr("This is a folder, not a file.");
    if (!info.isFile())
        return Tr("This is not a regular file (a device, a pipe or a socket).");
    // Looked at the way the document reads it: without waiting, and no
    // further than the start (a pipe, /proc/kmsg or a huge file must not
    // keep the user waiting for the reason).
    const int fd = qv::OpenForReading(QFile::encodeName(path).toStdString());
    if (fd < 0) {
        if (errno == EFBIG)
            return Tr("The file is larger than any configuration (more than %1 MiB).").arg(qv::kMaxConfigBytes >> 20);
        if (errno == EACCES || errno == EPERM)
            return Tr("Permission denied.");
        if (errno == EINVAL)
            return Tr("This is not a regular file (a device, a pipe or a socket).");
        return QString::fromLocal8Bit(qv::ErrnoText(errno).c_str());
    }
    QByteArray start(4096, Qt::Uninitialized);
    ssize_t got;
    do {
        got = ::read(fd, start.data(), static_cast<std::size_t>(start.size()));
    } while (got < 0 && errno == EINTR);
    const int err = errno;
    ::close(fd);
    if (got < 0) {
        if (err == EAGAIN || err == EWOULDBLOCK)
            return Tr("The file cannot be read without waiting (it is no stored file).");
        return QString::fromLocal8Bit(qv::ErrnoText(err).c_str());
    }
    start.truncate(got);
    // The reader looks at the first line that is not empty.
    while (!start.isEmpty() && (start.front() == '\r' || start.front() == '\n'))
        start.remove(0, 1);
    if (start.isEmpty())
        return Tr("The file is empty.");
    if (!start.startsWith("; QV "))
        return Tr("This is not a RADuzudu configuration (its first line does not begin with \"; QV \").");
    return QString();
}
