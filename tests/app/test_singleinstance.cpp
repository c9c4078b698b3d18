// One running editor: a second launch hands its files to the first, two
// real processes on the offscreen platform.

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <cstring>
#include <functional>
#include <optional>
#include <grp.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apptest.h"
#include "singleinstance.h"

namespace {

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A runtime folder and settings store of this test alone, so that
        // no other editor or test shares the socket.
        QDir().mkpath(Dir("runtime"));
        QFile::setPermissions(Dir("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(Dir("config"));
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        m_env.insert("XDG_RUNTIME_DIR", Dir("runtime"));
        m_env.insert("XDG_CONFIG_HOME", Dir("config"));
    }
    void TearDown() override
    {
        if (m_first.state() != QProcess::NotRunning) {
            m_first.kill();
            m_first.waitForFinished(5000);
        }
    }
    QString Dir(const char* name) const { return QString::fromStdString(m_dir.File(name)); }
    // Starts the first editor and waits until it listens.
    void StartFirst()
    {
        m_first.setProcessEnvironment(m_env);
        m_first.start(QStringLiteral(RADUZUDU_PROGRAM), {});
        ASSERT_TRUE(m_first.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QDir(Dir("runtime")).entryList({"raduzudu-*"}, QDir::System).isEmpty(); }, 20000));
    }
    int RunSecond(const QStringList& args, QString* errors = nullptr)
    {
        QProcess second;
        second.setProcessEnvironment(m_env);
        second.start(QStringLiteral(RADUZUDU_PROGRAM), args);
        if (!second.waitForFinished(30000)) {
            second.kill();
            return -1;
        }
        if (errors)
            *errors = QString::fromLocal8Bit(second.readAllStandardError());
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }
    // The first entry of the first editor's recent-file list.
    QString FirstRecentFile() const
    {
        QSettings settings(Dir("config") + "/Velmora Building Automation/RADuzudu.conf", QSettings::IniFormat);
        return settings.value("Recent File List/File1").toString();
    }

    qvtest::TempDir m_dir;
    QProcessEnvironment m_env;
    QProcess m_first;
};

// The runtime folder of this process pointed at `folder` while it lives.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QString& folder) : m_old(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_old); }

private:
    QByteArray m_old;
};

// A raw local socket at `path`: connected (or bound, for a socket left
// behind), -1 on failure.
int RawSocket(const QString& path, bool bindOnly)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const auto* a = reinterpret_cast<const sockaddr*>(&address);
    if (fd >= 0 && (bindOnly ? ::bind(fd, a, sizeof address) : ::connect(fd, a, sizeof address)) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

TEST_F(SingleInstance, ASecondLaunchOpensItsFileInTheFirst)
{
    StartFirst();
    const QString file = QString::fromStdString(m_dir.File("handed.qv"));
    qvtest::WriteFile(file.toStdString(), qvtest::ReadFile(qvtest::DataPath("site.qv")));
    // A relative name is the second launch's own folder's.
    QProcess second;
    second.setProcessEnvironment(m_env);
    second.setWorkingDirectory(QFileInfo(file).absolutePath());
    second.start(QStringLiteral(RADUZUDU_PROGRAM), {"handed.qv"});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FirstRecentFile() == file; }, 20000));
    EXPECT_EQ(m_first.state(), QProcess::Running);
}

TEST_F(SingleInstance, PrintInASecondLaunchStillRunsThere)
{
    StartFirst();
    // A file that cannot be read: nothing reaches any printer, and the
    // answer comes from the second launch itself.
    QString errors;
    const QString missing = QString::fromStdString(m_dir.File("missing.qv"));
    EXPECT_EQ(RunSecond({"--print", missing}, &errors), 1);
    EXPECT_TRUE(errors.startsWith(missing + ": Failed to open document.")) << errors.toStdString();
}

TEST_F(SingleInstance, WithoutARunningEditorNothingIsHandedOver)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Dir("runtime").toLocal8Bit());
    EXPECT_FALSE(CSingleInstance::HandOver({"/nowhere.qv"}));
    CSingleInstance server;
    ASSERT_TRUE(server.Listen());
    QStringList received;
    QObject::connect(&server, &CSingleInstance::filesReceived, [&](const QStringList& files) { received = files; });
    // This process answers through its event loop, so the program hands over.
    QProcess client;
    client.setProcessEnvironment(m_env);
    const QString file = QString::fromStdString(m_dir.File("x.qv"));
    client.start(QStringLiteral(RADUZUDU_PROGRAM), {file});
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == QStringList({file}); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(client.exitCode(), 0);
    qputenv("XDG_RUNTIME_DIR", runtime);
}

TEST_F(SingleInstance, ASocketLeftBehindIsReplacedAndTheFileGoesWithTheEditor)
{
    const RuntimeFolder runtime(Dir("runtime"));
    const QString name = CSingleInstance::ServerName();
    // An editor that ended without tidying up: a bound socket nobody listens on.
    const int stale = RawSocket(name, true);
    ASSERT_GE(stale, 0);
    ::close(stale);
    ASSERT_TRUE(QFileInfo::exists(name));
    {
        CSingleInstance server;
        ASSERT_TRUE(server.Listen());
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 077, 0u) << "only this user may hand over files";
        // While it listens, a second editor does not.
        CSingleInstance second;
        EXPECT_FALSE(second.Listen());
    }
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST_F(SingleInstance, AMessageThatIsNotAHandOverIsDroppedAndLaterLaunchesStillGetThrough)
{
    const RuntimeFolder runtime(Dir("runtime"));
    CSingleInstance server;
    ASSERT_TRUE(server.Listen());
    int received = 0;
    QStringList files;
    QObject::connect(&server, &CSingleInstance::filesReceived, [&](const QStringList& names) {
        ++received;
        files = names;
    });
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray hugeCount;
    {
        QDataStream out(&hugeCount, QIODevice::WriteOnly);
        out << quint32(1) << quint32(0xFFFFFFF0); // a list claiming four thousand million names
    }
    QByteArray otherProtocol;
    {
        QDataStream out(&otherProtocol, QIODevice::WriteOnly);
        out << quint32(7) << QStringList{"/x.qv"};
    }
    QByteArray cutShort;
    {
        QDataStream out(&cutShort, QIODevice::WriteOnly);
        out << quint32(1) << QStringList{"/some/file.qv"};
        cutShort.chop(3);
    }
    const Case cases[] = {
        {"a list count larger than the message", hugeCount},
        {"another protocol", otherProtocol},
        {"a message cut short, then the peer leaves", cutShort},
        {"text", QByteArray("GET / HTTP/1.0\r\n\r\n")},
    };
    for (const Case& c : cases) {
        const int fd = RawSocket(CSingleInstance::ServerName(), false);
        ASSERT_GE(fd, 0) << c.what;
        ASSERT_EQ(::send(fd, c.bytes.constData(), static_cast<std::size_t>(c.bytes.size()), MSG_NOSIGNAL),
                  c.bytes.size());
        ::shutdown(fd, SHUT_WR);
        // The editor closes the connection without an answer.
        char answer = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return ::recv(fd, &answer, 1, MSG_DONTWAIT) == 0; }, 5000));
        ::close(fd);
        EXPECT_EQ(received, 0) << c.what;
    }
    // A real launch after them is served.
    QProcess client;
    client.setProcessEnvironment(m_env);
    const QString file = QString::fromStdString(m_dir.File("after.qv"));
    client.start(QStringLiteral(RADUZUDU_PROGRAM), {file});
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == 1; }, 20000));
    EXPECT_EQ(files, QStringList({file}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(client.exitCode(), 0);
}

namespace {

// An environment variable of this process set to `value` while it lives.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvVar()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

constexpr uid_t kOther = 65534; // "nobody"

} // namespace

// The socket goes only where no one else can reach it: never into a runtime
// folder that is not this user's alone, never under a name someone else
// could have taken first.
TEST_F(SingleInstance, TheSocketLivesOnlyInAFolderOfThisUserAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make folders of another user";
    const QString tmp = Dir("tmp");
    QDir().mkpath(tmp);
    const QString own = tmp + QStringLiteral("/raduzudu-%1").arg(::geteuid());
    struct Case {
        const char* name;
        std::function<QByteArray()> runtime; // makes the runtime folder; its name
        bool ownTaken;                       // another user made this user's folder in the temporary folder first
    };
    const auto folder = [this](const char* name, uid_t owner, mode_t mode) {
        const QString path = Dir(name);
        QDir().mkpath(path);
        ::chown(QFile::encodeName(path).constData(), owner, owner);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return QFile::encodeName(path);
    };
    const Case cases[] = {
        {"the runtime folder is another user's", [&] { return folder("theirs", kOther, 0700); }, false},
        {"the runtime folder is open to everyone", [&] { return folder("open", ::geteuid(), 0777); }, false},
        {"the runtime folder is missing", [this] { return QFile::encodeName(Dir("missing")); }, false},
        {"the runtime folder is a link to one of this user",
         [this] {
             ::symlink(QFile::encodeName(Dir("runtime")).constData(), QFile::encodeName(Dir("link")).constData());
             return QFile::encodeName(Dir("link"));
         },
         false},
        {"no runtime folder, and another user took this user's folder first", [] { return QByteArray(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(own).removeRecursively();
        if (c.ownTaken) {
            QDir().mkpath(own);
            ::chown(QFile::encodeName(own).constData(), kOther, kOther);
        }
        const EnvVar runtime("XDG_RUNTIME_DIR", c.runtime());
        const EnvVar temp("TMPDIR", QFile::encodeName(tmp));
        const QString name = CSingleInstance::ServerName();
        CSingleInstance server;
        if (c.ownTaken) {
            EXPECT_TRUE(name.isEmpty()) << name.toStdString();
            EXPECT_FALSE(server.Listen());
            EXPECT_FALSE(CSingleInstance::HandOver({"/some/file.qv"}));
            continue;
        }
        EXPECT_EQ(QFileInfo(name).absolutePath(), own);
        EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("raduzudu-%1-").arg(::geteuid())))
            << name.toStdString();
        ASSERT_TRUE(server.Listen());
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, ::geteuid());
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(QFileInfo::exists(name));
    }
}

// A listener of another user under the editor's name (as root could put
// there) gets no file name: the launch opens its files itself.
TEST_F(SingleInstance, ALaunchFacingAListenerOfAnotherUserHandsNothingOver)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    const RuntimeFolder runtime(Dir("runtime"));
    const QString name = CSingleInstance::ServerName();
    const int fd = RawSocket(name, true);
    ASSERT_GE(fd, 0);
    ::chmod(QFile::encodeName(name).constData(), 0777);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The listener's user is the one that calls listen().
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOther) != 0 || ::setuid(kOther) != 0 || ::listen(fd, 4) != 0)
            ::_exit(2);
        ::write(report[1], "l", 1);
        qint64 received = 0;
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 3000) <= 0)
                break;
            const int c = ::accept(fd, nullptr, nullptr);
            char buf[4096];
            pollfd q{c, POLLIN, 0};
            while (::poll(&q, 1, 1000) > 0) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                received += n;
            }
            ::close(c);
        }
        ::_exit(received == 0 ? 0 : 1);
    }
    ::close(fd);
    char listening = 0;
    ASSERT_EQ(::read(report[0], &listening, 1), 1) << "the other user could not listen";
    EXPECT_FALSE(CSingleInstance::HandOver({"/home/someone/secret-site.qv"}));
    const std::optional<int> status = qvtest::WaitBounded(pid, 10);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "file names reached the other user";
    ::close(report[0]);
    ::close(report[1]);
}

// A connection from another user's process (one that could reach the socket
// all the same) is dropped unheard.
TEST_F(SingleInstance, TheEditorTakesNothingFromAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    const RuntimeFolder runtime(Dir("runtime"));
    CSingleInstance server;
    ASSERT_TRUE(server.Listen());
    int received = 0;
    QObject::connect(&server, &CSingleInstance::filesReceived, [&](const QStringList&) { ++received; });
    QByteArray message;
    {
        QDataStream out(&message, QIODevice::WriteOnly);
        out << quint32(1) << QStringList{"/tmp/planted.qv"};
    }
    const QByteArray path = QFile::encodeName(CSingleInstance::ServerName());
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Another user as far as the socket's peer check goes (the effective
        // user), still passing the file permissions (the file system user).
        if (::setresuid(0, kOther, 0) != 0 || (::setfsuid(0), ::setfsuid(0)) != 0)
            ::_exit(2);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(3);
        ::send(s, message.constData(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL);
        char answer = 0;
        pollfd p{s, POLLIN, 0};
        const bool taken = ::poll(&p, 1, 5000) > 0 && ::recv(s, &answer, 1, 0) == 1 && answer == '1';
        ::_exit(taken ? 1 : 0);
    }
    int status = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 15000));
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) >= 2)
        GTEST_SKIP() << "cannot connect as another user here (" << WEXITSTATUS(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the editor answered another user";
    QTest::qWait(100);
    EXPECT_EQ(received, 0);
}
