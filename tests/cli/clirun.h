#pragma once
// Runs raduzudu-cli as a user does, through the shell.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "testutil.h"

namespace clitest {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool in `dir` with the given arguments (already quoted for the
// shell), and `tail` after them (a pipe, another redirection); a run that
// hangs is stopped after 20 seconds.
inline Result RunCli(const qvtest::TempDir& dir, const std::string& args, const std::string& tail = "")
{
    const std::string out = dir.File("stdout.txt"), err = dir.File("stderr.txt");
    const std::string cmd = "cd '" + dir.Path().string() + "' && timeout -k 1 20 '" + RADUZUDU_CLI + "' " + args +
                            " 2>'" + err + "'" + (tail.empty() ? " >'" + out + "'" : tail);
    // Run by bash with pipefail: a pipe's status is the tool's.
    const std::string script = dir.Path().string() + ".sh";
    qvtest::WriteFile(script, cmd + "\n");
    const int raw = std::system(("bash -o pipefail '" + script + "'").c_str());
    std::filesystem::remove(script);
    Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, qvtest::ReadFile(out), qvtest::ReadFile(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

// A shell word.
inline std::string Q(const std::string& s) { return "'" + s + "'"; }

} // namespace clitest
