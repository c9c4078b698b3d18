#pragma once
// What the start-up benchmarks share: the moment of the first frame of the
// main window, and the memory the process holds then.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace qvbench {

// Monotonic clock in nanoseconds; the same clock in every process, so a
// launcher can hand its start time to the program it starts.
inline long long NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Resident memory of this process in KiB (VmRSS).
inline long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Once the first paint of a window has been handled, prints
// "first-frame <ms since launch> <rss KiB> <width>x<height>" (the size of
// the window) and quits. The launch time comes
// from the environment (RADUZUDU_BENCH_LAUNCH_NS, set by the launcher). With
// QVBENCH_SMAPS=FILE the process's memory map (/proc/self/smaps) at that
// moment goes to FILE, to see where the memory is.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch()
    {
        if (const char* launch = std::getenv("RADUZUDU_BENCH_LAUNCH_NS"))
            m_launchNs = std::atoll(launch);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window itself may get no paint of its own where its children
        // cover it: the first paint of anything in it starts the frame.
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            const QSize size = static_cast<QWidget*>(watched)->window()->size();
            // The rest of the window paints in the same pass; report after it.
            QTimer::singleShot(0, [this, size] {
                const double ms = m_launchNs ? (NowNs() - m_launchNs) / 1e6 : 0.0;
                std::printf("first-frame %.3f %ld %dx%d\n", ms, ResidentKiB(), size.width(), size.height());
                if (const char* dump = std::getenv("QVBENCH_SMAPS")) {
                    std::ifstream in("/proc/self/smaps");
                    std::ofstream out(dump);
                    out << in.rdbuf();
                }
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return false;
    }

private:
    long long m_launchNs = 0;
    bool m_seen = false;
};

} // namespace qvbench
