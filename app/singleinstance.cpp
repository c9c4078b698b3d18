#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr quint32 kProtocol = 1;
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 10000; // the editor may be busy asking the user something
constexpr char kTaken = '1';
// Far more file names than any launch hands over; a peer sending more is
// not a launch of this editor.
constexpr qsizetype kMaxMessage = 1 << 20;

// A descriptor closed when it goes out of scope.
struct CFd {
    explicit CFd(int fd) : fd(fd) {}
    ~CFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int fd;
};

// The socket address of `path`; false when the name is too long for one.
bool Address(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Waits until `fd` is ready for `events` or `ms` have passed.
bool WaitFor(int fd, short events, int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// A socket connected to the editor listening on `path`, or -1 when none
// answers within `ms`.
int ConnectTo(const QByteArray& path, int ms)
{
    sockaddr_un address;
    if (!Address(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // A local connect waits only while the listener's queue is full; the
    // send timeout bounds that wait, and every later write.
    timeval limit{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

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

// One later launch talking to this editor: its socket, closed with it.
class CHandOverConnection : public QObject {
public:
    CHandOverConnection(int fd, QObject* parent)
        : QObject(parent), m_fd(fd), m_notifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
    {
        // A launch that connects and never finishes its message is let go.
        QTimer::singleShot(kAnswerMs, this, &CHandOverConnection::Drop);
    }
    ~CHandOverConnection() override
    {
        m_notifier->setEnabled(false);
        ::close(m_fd);
    }
    QSocketNotifier* Notifier() const { return m_notifier; }

    // Reads what has arrived; true and the names once the whole message is in.
    bool Read(QStringList& files)
    {
        bool ended = false;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                m_buffer.append(chunk, n);
                if (m_buffer.size() > kMaxMessage)
                    return Drop(), false;
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                break;
            }
        }
        switch (ParseHandOver(m_buffer, files)) {
        case CParsed::Complete:
            // The answer goes first: the launch waiting for it need not wait
            // for questions the files may bring up here.
            ::send(m_fd, &kTaken, 1, MSG_NOSIGNAL);
            Drop();
            return true;
        case CParsed::Incomplete:
            if (ended)
                Drop();
            return false;
        case CParsed::Corrupt:
            break;
        }
        Drop();
        return false;
    }

    void Drop()
    {
        m_notifier->setEnabled(false);
        deleteLater();
    }

private:
    int m_fd;
    QSocketNotifier* m_notifier;
    QByteArray m_buffer;
};

} // namespace

CSingleInstance::CSingleInstance(QObject* parent) : QObject(parent) {}

CSingleInstance::~CSingleInstance()
{
    if (m_fd < 0)
        return;
    delete m_notifier;
    ::close(m_fd);
    // The socket file goes with the editor, unless another one has bound
    // its own under the name since.
    struct stat now {};
    if (::lstat(m_path.constData(), &now) == 0 && now.st_dev == m_dev && now.st_ino == m_ino)
        ::unlink(m_path.constData());
}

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
    const CFd socket(ConnectTo(QFile::encodeName(ServerName()), kConnectMs));
    if (socket.fd < 0)
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kProtocol << files;
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t n = ::send(socket.fd, message.constData() + sent, static_cast<std::size_t>(message.size() - sent),
                                 MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    // Taken only when the editor says so; otherwise this launch opens the files itself.
    char answer = 0;
    for (;;) {
        if (!WaitFor(socket.fd, POLLIN, kAnswerMs))
            return false;
        const ssize_t n = ::recv(socket.fd, &answer, 1, 0);
        if (n < 0 && errno == EINTR)
            continue;
        return n == 1 && answer == kTaken;
    }
}

bool CSingleInstance::Bind(const QByteArray& path)
{
    sockaddr_un address;
    if (!Address(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    // Only this user's launches may talk to the editor.
    struct stat bound {};
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::lstat(path.constData(), &bound) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        ::unlink(path.constData());
        errno = 0;
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_dev = bound.st_dev;
    m_ino = bound.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CSingleInstance::OnConnection);
    return true;
}

bool CSingleInstance::Listen()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(ServerName());
    if (Bind(path))
        return true;
    if (errno != EADDRINUSE)
        return false;
    // A socket left behind by an editor that ended without tidying up is
    // replaced; one that answers belongs to a running editor. Anything
    // else under the name is left alone.
    const CFd probe(ConnectTo(path, kConnectMs));
    struct stat existing {};
    if (probe.fd >= 0 || ::lstat(path.constData(), &existing) != 0 || !S_ISSOCK(existing.st_mode))
        return false;
    ::unlink(path.constData());
    return Bind(path);
}

void CSingleInstance::OnConnection()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // nothing more waiting
        }
        auto* connection = new CHandOverConnection(fd, this);
        connect(connection->Notifier(), &QSocketNotifier::activated, connection, [this, connection] {
            QStringList files;
            if (connection->Read(files))
                emit filesReceived(files);
        });
    }
}
