/*
 * Starts programs with posix_spawn and collects their exit statuses. A child that the caller will
 * not wait for has its pid put in one process-wide list, guarded by a mutex, which every later
 * start sweeps without blocking; the others belong to the caller, who must pass the pid to
 * WaitForProcess.
 */
#include "process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

extern char** environ;

namespace platform {
namespace {

struct Unwaited {
  std::mutex mutex;
  std::vector<pid_t> pids;

  // Children still running at unload are left to the host process; the
  // finished ones are collected so that none stays a zombie.
  ~Unwaited() { Reap(); }

  void Reap() {
    std::lock_guard lock(mutex);
    std::erase_if(pids, [](pid_t pid) {
      int status = 0;
      const pid_t r = ::waitpid(pid, &status, WNOHANG);
      // 0 means still running and stays listed. A failure such as ECHILD will not get better, so
      // the pid goes; an interrupted call is tried again at the next sweep.
      return r == pid || (r < 0 && errno != EINTR);
    });
  }
};

Unwaited& Children() {
  static Unwaited children;
  return children;
}

}  // namespace

StartedProcess StartProcess(const std::vector<std::string>& argv, bool wait_later) {
  ReapFinishedChildren();
  StartedProcess started;
  if (argv.empty() || argv[0].empty()) {
    started.error = ENOENT;
    return started;
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // The program starts with no signal blocked or ignored, whatever the host
  // set for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  started.error = ::posix_spawn(&started.pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (started.error != 0) {
    started.pid = -1;
    return started;
  }
  // A pid the caller waits for must stay off the list: a sweep could collect it first, and
  // WaitForProcess would then answer -1.
  if (!wait_later) {
    std::lock_guard lock(Children().mutex);
    Children().pids.push_back(started.pid);
  }
  return started;
}

int WaitForProcess(pid_t pid) {
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  if (r != pid) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by SIGKILL (9) gives 137, as a shell reports it.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void ReapFinishedChildren() { Children().Reap(); }

}  // namespace platform
