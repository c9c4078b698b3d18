// The editor program.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "raduzuduapp.h"

// Starts the editor. On Unix with no display variable set, only command lines that IsWindowless
// accepts may go on, running on Qt's offscreen platform; any other exits with status 1.
// InitInstance returns a status of zero or more to end at once, or a negative value to run the
// event loop.
int main(int argc, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a desktop session only the window-free commands can run.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (!CRADuzuduApp::IsWindowless(arguments)) {
            std::fprintf(stderr, "raduzudu: no display found; the editor needs a desktop session.\n");
            return 1;
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
#endif
    QApplication app(argc, argv);
    CRADuzuduApp shell;
    shell.UseSingleInstance(true);
    const int status = shell.InitInstance(QApplication::arguments());
    return status >= 0 ? status : app.exec();
}
