// One running editor: a second launch hands its files to the first, two
// real processes on the offscreen platform.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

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
