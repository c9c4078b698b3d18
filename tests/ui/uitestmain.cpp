// main() of the UI tests: a QApplication on the offscreen platform, with the
// settings store kept inside the build tree.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "qvstyle.h"

int main(int argc, char** argv)
{
    // Test discovery runs this program without the test's environment.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QString base = QDir::currentPath() + "/uitest-home";
    QDir().mkpath(base + "/config");
    QDir().mkpath(base + "/runtime");
    QFile::setPermissions(base + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", (base + "/config").toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", (base + "/runtime").toLocal8Bit().constData(), 1);

    QApplication app(argc, argv);
    CQVStyle::Install(); // the program's own style, as the editor runs
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
