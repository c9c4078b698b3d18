#include "singleinstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "instancemodule.h"

namespace {

constexpr quint32 kProtocol = 1;
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 10000; // the editor may be busy asking the user something
constexpr char kTaken = '1';
// Far more file names than any launch hands over; a peer sending more is
// not a launch of this editor.
constexpr qsizetype kMaxMessage = 1 << 20;

enum class CParsed { Incomplete, Corrupt, Complete };

// A hand-over message: the protocol number, then the list of file names.
// The list is read name by name so that a wrong count cannot ask for more
// memory than the message holds.
CParsed ParseHandOver(const QByteArray& data, QStringList& files)
{
    QDataStream in(data);
    quint32 protocol = 0;
    quint32 count = 0;
    in >> protocol >> count;
    if (in.status() != QDataStream::Ok)
        return CParsed::Incomplete;
    if (protocol != kProtocol || count > kMaxMessage / sizeof(quint32))
        return CParsed::Corrupt;
    files.clear();
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        in >> name;
        if (in.status() == QDataStream::ReadPastEnd)
            return CParsed::Incomplete;
        if (in.status() != QDataStream::Ok)
            return CParsed::Corrupt;
        files << name;
    }
    return CParsed::Complete;
}

// True when an editor answers on `name`.
bool Answers(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(kConnectMs);
}

} // namespace

CSingleInstance::CSingleInstance(QObject* parent) : QObject(parent) {}

// The server removes its socket file as it closes.
CSingleInstance::~CSingleInstance() = default;

QString CSingleInstance::ServerName() { return InstanceServerName(); }

bool CSingleInstance::PeerIsThisUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return descriptor >= 0 &&
           ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

bool CSingleInstance::HandOver(const QStringList& files)
{
    const QString name = ServerName();
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    // The file names go to an editor of this user, or nowhere.
    if (!PeerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kProtocol << files;
    socket.write(message);
    const QDeadlineTimer deadline(kAnswerMs);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    // Taken only when the editor says so; otherwise this launch opens the files itself.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
        return false;
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == kTaken;
}

bool CSingleInstance::Listen()
{
    if (m_server)
        return true;
    const QString name = ServerName();
    if (name.isEmpty())
        return false;
    // A socket left behind by an editor that ended without tidying up is
    // replaced; one that answers belongs to a running editor. Anything else
    // under the name is left alone. (Listening itself would not tell: with
    // access options the server binds elsewhere and renames its socket over
    // whatever has the name.)
    const QByteArray path = QFile::encodeName(name);
    struct stat existing {};
    if (::lstat(path.constData(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode) || Answers(name) || !QLocalServer::removeServer(name))
            return false;
    }
    auto* server = new QLocalServer(this);
    // The socket itself is this user's alone, as is its folder.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
    return true;
}

void CSingleInstance::OnConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Only this user's launches may hand over files.
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A launch that connects and never finishes its message is let go.
        QTimer::singleShot(kAnswerMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        auto buffer = std::make_shared<QByteArray>();
        auto read = [this, socket, buffer] {
            buffer->append(socket->read(kMaxMessage + 1 - buffer->size()));
            QStringList files;
            const CParsed parsed =
                buffer->size() > kMaxMessage ? CParsed::Corrupt : ParseHandOver(*buffer, files);
            if (parsed == CParsed::Incomplete && socket->state() == QLocalSocket::ConnectedState)
                return;
            // Done with this launch: closing must not come back here.
            socket->disconnect(this);
            if (parsed == CParsed::Complete) {
                // The answer goes first: the launch waiting for it need not
                // wait for questions the files may bring up here.
                socket->write(&kTaken, 1);
                socket->flush();
                socket->disconnectFromServer();
            } else {
                socket->abort();
            }
            socket->deleteLater();
            if (parsed == CParsed::Complete)
                emit filesReceived(files);
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, this, read);
        if (socket->bytesAvailable() > 0)
            read();
    }
}
