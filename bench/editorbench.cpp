// The editor's speed against a bare Qt Widgets program, in one run: cold
// start to the first frame, memory at the first frame, and page and item
// switches with their paint. The start-ups are of editorstart (the program
// itself with a first-frame watch) and barewindow, built beside this one.
//
//   editorbench [--launches N] [--rounds N] FILE.qv   measure and print the table
//   editorbench switch ROUNDS FILE.qv                 (internal) time the switches in one editor window

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "arraylistbox.h"
#include "childframe.h"
#include "firstframe.h"
#include "formindexview.h"
#include "formpageview.h"
#include "mainframe.h"
#include "raduzuduapp.h"
#include "raduzuduview.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Stats {
    double median = 0, p95 = 0, max = 0, paints = 0;
    std::size_t count = 0;
};

Stats Summarise(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.count = v.size();
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    s.p95 = v[std::min(v.size() - 1, static_cast<std::size_t>(std::ceil(0.95 * v.size())) - 1)];
    s.max = v.back();
    return s;
}

double Median(std::vector<double> v) { return Summarise(std::move(v)).median; }

// Runs a program with the launch time in its environment and returns what
// it printed on standard output.
std::string Run(const std::vector<std::string>& args)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("RADUZUDU_BENCH_LAUNCH_NS", std::to_string(qvbench::NowNs()).c_str(), 1);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (rc == 0)
        waitpid(pid, nullptr, 0);
    return text;
}

// "first-frame MS KIB WxH" of one launch; false when the program printed
// none. The window's size goes to SIZE when asked for.
bool FirstFrame(const std::vector<std::string>& args, double& ms, double& kib, std::string* size = nullptr)
{
    const std::string text = Run(args);
    const auto at = text.find("first-frame ");
    if (at == std::string::npos)
        return false;
    char wxh[32] = "";
    const int n = std::sscanf(text.c_str() + at, "first-frame %lf %lf %31s", &ms, &kib, wxh);
    if (size)
        *size = wxh;
    return n >= 2;
}

// Posted layout and paint requests, handled as the event loop would.
void Flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Counts the paint events widgets get, to show that a timed switch
// includes its paint.
struct PaintCounter : QObject {
    long long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
PaintCounter* g_paints = nullptr;

double TimeMs(const std::function<void()>& step)
{
    const long long start = qvbench::NowNs();
    step();
    Flush();
    return (qvbench::NowNs() - start) / 1e6;
}

// One line per kind of switch; the paints are those since the last line.
void PrintStats(const char* name, const Stats& s)
{
    const double paints = s.count ? static_cast<double>(g_paints->paints) / s.count : 0;
    std::printf("%s %zu %.3f %.3f %.3f %.1f\n", name, s.count, s.median, s.p95, s.max, paints);
    g_paints->paints = 0;
}

// Child: page switches over every page and item switches over every item
// of every item page, each several rounds; prints one stats line each.
int RunSwitches(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = std::max(1, std::atoi(argv[2]));
    CRADuzuduApp shell;
    if (shell.InitInstance({QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[3])}) >= 0)
        return 1;
    CMainFrame* frame = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<CMainFrame*>(w))
            frame = f;
    auto* child = frame ? frame->findChild<CChildFrame*>() : nullptr;
    if (!child || !QTest::qWaitForWindowExposed(frame))
        return 1;
    CRADuzuduView* view = child->GetView();
    Flush();
    PaintCounter counter;
    g_paints = &counter;
    qApp->installEventFilter(&counter);

    const std::vector<CFormPageView*>& pages = view->GetPages();
    std::vector<double> pageTimes;
    for (int r = 0; r < rounds; ++r)
        for (std::size_t i = 1; i <= pages.size(); ++i)
            pageTimes.push_back(TimeMs([&] { view->SetCurrentPage(pages[i % pages.size()]); }));
    PrintStats("page-switch", Summarise(pageTimes));

    for (CFormPageView* page : pages) {
        auto* indexPage = dynamic_cast<CFormIndexView*>(page);
        if (!indexPage)
            continue;
        view->SetCurrentPage(page);
        Flush();
        counter.paints = 0;
        QListWidget* list = indexPage->GetItemList();
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r)
            for (int row = 1; row <= list->count(); ++row)
                times.push_back(TimeMs([&] { list->setCurrentRow(row % list->count()); }));
        std::string name = "item-switch:" + page->GetCaption().toStdString();
        std::replace(name.begin(), name.end(), ' ', '_'); // one word on the line
        PrintStats(name.c_str(), Summarise(times));
    }
    return 0;
}

int RunAll(int argc, char** argv)
{
    int launches = 31;
    int rounds = 10;
    std::string file;
    CLI::App cli("Times the editor's start-up, memory and page and item switches against a bare Qt "
                 "Widgets program, and prints the table with the goals.",
                 "editorbench");
    cli.add_option("--launches", launches, "start-ups of each program (default 31)")->check(CLI::PositiveNumber);
    cli.add_option("--rounds", rounds, "rounds of switches (default 10)")->check(CLI::PositiveNumber);
    cli.add_option("FILE", file, "the configuration to open (.qv)")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string bare = (fs::path(self).parent_path() / "barewindow").string();
    const std::string editor = (fs::path(self).parent_path() / "editorstart").string();

    // Settings and copies of the file (each copy is a document of its own)
    // in a folder of this run.
    const fs::path dir = fs::temp_directory_path() / ("editorbench-" + std::to_string(getpid()));
    fs::create_directories(dir / "config");
    fs::create_directories(dir / "runtime");
    fs::permissions(dir / "runtime", fs::perms::owner_all);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    // The editors started here listen in a folder of their own, never
    // handing their files to an editor running on this desktop.
    setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<std::string> copies;
    for (int i = 1; i <= 3; ++i) {
        const fs::path copy = dir / ("doc" + std::to_string(i) + ".qv");
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        copies.push_back(copy.string());
    }

    // The bare window opens at the size the editor's window opens at on this
    // screen, so that both paint and hold a frame of the same size.
    std::string windowSize;
    {
        double ms = 0, kib = 0;
        if (!FirstFrame({editor, copies[0]}, ms, kib, &windowSize) || windowSize.empty()) {
            std::fprintf(stderr, "editorbench: the editor did not show its first frame\n");
            return 1;
        }
    }

    // Cold start, interleaved so that the machine's load falls on both alike.
    std::vector<double> bareMs, bareKiB, editorMs, editorKiB;
    std::map<int, std::vector<double>> docsKiB;
    for (int i = 0; i < launches; ++i) {
        double ms = 0, kib = 0;
        if (FirstFrame({bare, windowSize}, ms, kib))
            bareMs.push_back(ms), bareKiB.push_back(kib);
        if (FirstFrame({editor, copies[0]}, ms, kib))
            editorMs.push_back(ms), editorKiB.push_back(kib);
        if (i < 5) {
            for (int docs = 2; docs <= 3; ++docs) {
                std::vector<std::string> args{editor};
                args.insert(args.end(), copies.begin(), copies.begin() + docs);
                if (FirstFrame(args, ms, kib))
                    docsKiB[docs].push_back(kib);
            }
        }
    }
    if (bareMs.empty() || editorMs.empty() || docsKiB[3].empty()) {
        std::fprintf(stderr, "editorbench: a program did not show its first frame\n");
        return 1;
    }

    // Switches, in an editor process of their own.
    std::map<std::string, Stats> switches;
    const std::string text = Run({self, "switch", std::to_string(rounds), copies[0]});
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? text.size() : end + 1;
        char name[256];
        Stats s;
        if (std::sscanf(line.c_str(), "%255s %zu %lf %lf %lf %lf", name, &s.count, &s.median, &s.p95, &s.max,
                        &s.paints) == 6)
            switches[name] = s;
    }
    fs::remove_all(dir);
    if (switches.empty()) {
        std::fprintf(stderr, "editorbench: the switch run failed\n");
        return 1;
    }

    const double bareStart = Median(bareMs), editorStart = Median(editorMs);
    const double bareMiB = Median(bareKiB) / 1024, oneMiB = Median(editorKiB) / 1024;
    const double threeMiB = Median(docsKiB[3]) / 1024;
    const double perDoc = (threeMiB - oneMiB) / 2;
    bool met = true;
    auto verdict = [&met](bool ok) {
        met = met && ok;
        return ok ? "yes" : "NO";
    };

    std::printf("Editor against a bare Qt Widgets program (%d launches each, %d rounds of switches; both windows "
                "%s)\n\n",
                launches, rounds, windowSize.c_str());
    std::printf("| measure | bare | editor | goal | met |\n|---|---|---|---|---|\n");
    std::printf("| cold start to first frame, median | %.1f ms | %.1f ms (%.2f x) | <= 1.5 x | %s |\n", bareStart,
                editorStart, editorStart / bareStart, verdict(editorStart <= 1.5 * bareStart));
    std::printf("| memory at first frame, one document | %.1f MiB | %.1f MiB (+%.1f) | <= +4.0 MiB | %s |\n", bareMiB,
                oneMiB, oneMiB - bareMiB, verdict(oneMiB - bareMiB <= 4.0));
    std::printf("| memory per further document | | +%.2f MiB (3 documents: %.1f MiB) | <= +1.5 MiB | %s |\n",
                perDoc, threeMiB, verdict(perDoc <= 1.5));
    std::printf("\n| switch (with its paint) | count | widgets painted | median | p95 | max | goal | met |\n"
                "|---|---|---|---|---|---|---|---|\n");
    for (const auto& [name, s] : switches) {
        std::string label = name;
        std::replace(label.begin(), label.end(), '_', ' ');
        std::printf("| %s | %zu | %.0f | %.2f ms | %.2f ms | %.2f ms | < 8 / < 16 ms | %s |\n", label.c_str(), s.count,
                    s.paints, s.median, s.p95, s.max, verdict(s.median < 8 && s.p95 < 16));
    }
    std::printf("\nAll goals met: %s\n", met ? "yes" : "no");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "switch" && argc == 4)
        return RunSwitches(argc, argv);
    return RunAll(argc, argv);
}
