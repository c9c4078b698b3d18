#include "openreason.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::OpenError && !info.isReadable())
            return Tr("Permission denied.");
        return file.errorString();
    }
    // The reader looks at the first line that is not empty.
    QByteArray start = file.read(4096);
    while (!start.isEmpty() && (start.front() == '\r' || start.front() == '\n'))
        start.remove(0, 1);
    if (start.isEmpty())
        return Tr("The file is empty.");
    if (!start.startsWith("; QV "))
        return Tr("This is not a RADuzudu configuration (its first line does not begin with \"; QV \").");
    return QString();
}
