#pragma once
// A writer killed between any two steps of its work: the write runs in a child process
// that kills itself after the n-th step, as a kill or a power cut would stop it.
#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/binary_record.h"

namespace zorgant::testing {

namespace detail {
inline int stepsLeft = 0;
inline void killAtStep(WriteStep)
{
    if (--stepsLeft == 0) ::raise(SIGKILL);
}
}  // namespace detail

enum class WriteEnd { Killed, Finished, Failed };

// Runs the write in a child that is killed after `steps` steps of file replacement.
inline WriteEnd killedAfter(int steps, const std::function<void()>& write)
{
    const pid_t child = ::fork();
    if (child == 0) {
        detail::stepsLeft = steps;
        setWriteStepHook(detail::killAtStep);
        try {
            write();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return WriteEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? WriteEnd::Finished : WriteEnd::Failed;
}

}  // namespace zorgant::testing
