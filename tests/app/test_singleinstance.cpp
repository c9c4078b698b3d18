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
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(Dir("runtime")).entryList({"raduzudu-*"}, QDir::System).isEmpty(), 20000);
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
    QTRY_COMPARE_WITH_TIMEOUT(FirstRecentFile(), file, 20000);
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
    QTRY_COMPARE_WITH_TIMEOUT(received, QStringList({file}), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 20000);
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
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "only this user may hand over files";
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
        QTRY_VERIFY_WITH_TIMEOUT(::recv(fd, &answer, 1, MSG_DONTWAIT) == 0, 5000);
        ::close(fd);
        EXPECT_EQ(received, 0) << c.what;
    }
    // A real launch after them is served.
    QProcess client;
    client.setProcessEnvironment(m_env);
    const QString file = QString::fromStdString(m_dir.File("after.qv"));
    client.start(QStringLiteral(RADUZUDU_PROGRAM), {file});
    QTRY_COMPARE_WITH_TIMEOUT(received, 1, 20000);
    EXPECT_EQ(files, QStringList({file}));
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 20000);
    EXPECT_EQ(client.exitCode(), 0);
}
