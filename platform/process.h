// Starting programs: an argument vector, no shell, no inherited descriptors
// beyond standard input, output and error.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

struct StartedProcess {
  pid_t pid = -1;
  int error = 0;  // errno of a failed start, 0 when started
};

// Starts argv[0] (a native path, not searched along PATH) with argv.  Children
// started with `wait_later` false are not waited for by the caller: they are
// reaped at the next start and when the library is unloaded.
StartedProcess StartProcess(const std::vector<std::string>& argv, bool wait_later);

// Waits for a child started with `wait_later` true; its exit code, 128 + the
// signal number when a signal ended it, -1 when it cannot be waited for.
int WaitForProcess(pid_t pid);

// Collects every finished child that nobody waits for.
void ReapFinishedChildren();

}  // namespace platform
