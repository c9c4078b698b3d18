#pragma once
// Runs a program as a user would, optionally as another (unprivileged) user,
// and always within a time limit: a hang is a failure, never a stuck test.

#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testutil.h"

namespace clitest {

struct Result {
    int status = -1; // exit status; -1 when it did not exit normally
    bool timedOut = false;
    std::string out, err;
};

// The user the "ordinary user" cases run as, or -1 when this process cannot
// take that identity (it is not root, or there is no such user).
inline uid_t OrdinaryUser()
{
    if (::geteuid() != 0)
        return static_cast<uid_t>(-1);
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_uid : static_cast<uid_t>(-1);
}

// Runs `argv` with standard output and error going to files in `dir`; as
// `uid` (with that user's group and no others) unless it is -1.
inline Result Run(const qvtest::TempDir& dir, const std::vector<std::string>& argv, uid_t uid = static_cast<uid_t>(-1),
                  int seconds = 20)
{
    const std::string outName = dir.File(".stdout"), errName = dir.File(".stderr");
    const int out = ::open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = ::open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    gid_t gid = 0;
    if (uid != static_cast<uid_t>(-1))
        if (const passwd* pw = ::getpwuid(uid))
            gid = pw->pw_gid;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (uid != static_cast<uid_t>(-1) &&
            (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(126);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out);
    ::close(err);
    Result r;
    const std::optional<int> raw = qvtest::WaitBounded(pid, seconds);
    r.timedOut = !raw;
    if (raw && WIFEXITED(*raw))
        r.status = WEXITSTATUS(*raw);
    r.out = qvtest::ReadFile(outName);
    r.err = qvtest::ReadFile(errName);
    ::unlink(outName.c_str());
    ::unlink(errName.c_str());
    return r;
}

} // namespace clitest
