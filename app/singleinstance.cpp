#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr quint32 kProtocol = 1;
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 10000; // the editor may be busy asking the user something
constexpr char kTaken = '1';

} // namespace

CSingleInstance::CSingleInstance(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
}

CSingleInstance::~CSingleInstance() = default;

QString CSingleInstance::ServerName()
{
    // Editors on different displays are different editors.
    QByteArray display = qgetenv("WAYLAND_DISPLAY") + '/' + qgetenv("DISPLAY") + '/' + qgetenv("QT_QPA_PLATFORM");
    const QString id = QString::fromLatin1(QCryptographicHash::hash(display, QCryptographicHash::Sha1).toHex().left(12));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/raduzudu-") + id;
}

bool CSingleInstance::HandOver(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kConnectMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kProtocol << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    // Taken only when the editor says so; otherwise this launch opens the files itself.
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(kAnswerMs))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

bool CSingleInstance::Listen()
{
    const QString name = ServerName();
    if (m_server->listen(name))
        return true;
    // A socket left behind by an editor that ended without tidying up.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(kConnectMs))
            return false;
        QLocalServer::removeServer(name);
        return m_server->listen(name);
    }
    return false;
}

void CSingleInstance::OnConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto stream = std::make_shared<QDataStream>(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, stream] {
            stream->startTransaction();
            quint32 protocol = 0;
            QStringList files;
            *stream >> protocol >> files;
            if (!stream->commitTransaction())
                return; // the rest is still on its way
            if (protocol != kProtocol) {
                socket->disconnectFromServer();
                return;
            }
            // The answer goes first: the launch waiting for it need not wait
            // for questions the files may bring up here.
            socket->putChar(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            emit filesReceived(files);
        });
    }
}
