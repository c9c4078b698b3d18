// Times `check` over many files as raduzudu-cli runs it: 1,000 copies of the
// full configuration fixture on disk, read only, read and checked on one
// thread, and read and checked on two. Goals: checking takes at most 1.2 x
// the time of reading alone (processor time, which other programs on a
// shared machine disturb less than the clock), and two threads at most
// 0.6 x the wall time of one. Each figure is the median of several
// interleaved runs.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qvbatch.h"
#include "qvcheck.h"
#include "raduzududoc.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    double wall = 0, cpu = 0; // seconds
};

// Reads every file, and with `check` checks it and makes its text as the
// command prints it.
Times Run(const std::vector<std::string>& files, unsigned threads, bool check)
{
    std::vector<std::size_t> sizes(files.size());
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    qv::RunInOrder(
        files.size(), threads,
        [&](std::size_t i) {
            qv::CRADuzuduDoc doc;
            if (!doc.OnOpenDocument(files[i])) {
                std::fprintf(stderr, "cannot read %s\n", files[i].c_str());
                std::exit(1);
            }
            sizes[i] = check ? qv::FormatFindingsText(qv::CheckConfiguration(doc)).size()
                             : static_cast<std::size_t>(doc.Record().PREFS.INFO_FLAGS);
        },
        [&](std::size_t) {});
    const Times times{std::chrono::duration<double>(Clock::now() - start).count(),
                      static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
    std::size_t total = 0;
    for (std::size_t s : sizes)
        total += s;
    if (total == 0)
        std::fprintf(stderr, "(nothing computed)\n");
    return times;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int copies = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    std::ifstream in(RADUZUDU_BENCH_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("raduzudu-batchbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> files;
    for (int i = 0; i < copies; ++i) {
        files.push_back((dir / ("site" + std::to_string(i) + ".qv")).string());
        std::ofstream(files.back(), std::ios::binary) << text.str();
    }
    Run(files, 1, true); // files into the page cache, code into memory

    std::vector<double> readCpu, checkCpu, readWall, checkWall, check2Wall;
    for (int r = 0; r < rounds; ++r) {
        const Times read = Run(files, 1, false), check = Run(files, 1, true), check2 = Run(files, 2, true);
        readCpu.push_back(read.cpu);
        readWall.push_back(read.wall);
        checkCpu.push_back(check.cpu);
        checkWall.push_back(check.wall);
        check2Wall.push_back(check2.wall);
    }
    std::filesystem::remove_all(dir);

    const double checkRatio = Median(checkCpu) / Median(readCpu);
    const double coreRatio = Median(check2Wall) / Median(checkWall);
    std::printf("%d copies of full.qv, median of %d runs\n", copies, rounds);
    std::printf("| run | processor time | wall time | ratio | goal |\n|---|---|---|---|---|\n");
    std::printf("| read only, 1 thread | %.0f ms | %.0f ms | | |\n", Median(readCpu) * 1000, Median(readWall) * 1000);
    std::printf("| check, 1 thread | %.0f ms | %.0f ms | %.2f (processor time to reading) | at most 1.20 |\n",
                Median(checkCpu) * 1000, Median(checkWall) * 1000, checkRatio);
    std::printf("| check, 2 threads | | %.0f ms | %.2f (wall time to 1 thread) | at most 0.60 |\n",
                Median(check2Wall) * 1000, coreRatio);
    const bool met = checkRatio <= 1.2 && coreRatio <= 0.6;
    std::printf("%s\n", met ? "goals met" : "goals NOT met");
    return met ? 0 : 1;
}
