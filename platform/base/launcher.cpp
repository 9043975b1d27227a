/*
 * Finds the running program's folder and starts another program detached, through posix_spawn and
 * without a shell.
 */
#include "launcher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

extern char** environ;

namespace zorgant {

std::filesystem::path programFolder()
{
    std::error_code ec;
    // The /proc/self/exe link names the running executable; when it cannot be read, the current
    // directory stands in.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

bool startDetached(const std::filesystem::path& program)
{
    // The executable check lets a missing or non-runnable file return false before anything is
    // spawned.
    if (::access(program.c_str(), X_OK) != 0) return false;
    std::string name = program.string();
    std::vector<char*> argv{name.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // POSIX_SPAWN_SETSID puts the child in a session of its own.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, name.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) return false;
    // Nobody waits for the program; a quiet thread reaps it so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        // waitpid is retried only when a signal interrupted it.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace zorgant
