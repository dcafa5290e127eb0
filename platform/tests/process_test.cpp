/*
 * Starts real shells through StartProcess and judges them by their exit codes, which carry what
 * the child saw of its arguments, descriptors and signals. The last test instead asks the kernel
 * whether ended children are still there to collect. It needs AwaitEnd before each check, since a
 * child still running could not be reaped yet.
 */
#include "process.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform {
namespace {

// Gives -1 when the start fails, which no expected exit code here equals.
int RunToEnd(const std::vector<std::string>& argv) {
  const StartedProcess p = StartProcess(argv, true);
  EXPECT_EQ(p.error, 0) << std::strerror(p.error);
  return p.error == 0 ? WaitForProcess(p.pid) : -1;
}

TEST(Process, ArgumentsPassAsTheyAreWithoutAShell) {
  // Blanks, quotes and shell characters reach the program as one argument each.
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "test \"$1\" = 'a b \"c\" $HOME;*' && exit 7", "sh", "a b \"c\" $HOME;*"}), 7);
  // Death by a signal is reported as a shell does it: 128 + 9 = 137.
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "kill -9 $$"}), 128 + 9);
}

TEST(Process, AMissingProgramGivesTheSystemsError) {
  const StartedProcess p = StartProcess({"/nonexistent/Pelkar.exe", "x"}, true);
  EXPECT_EQ(p.error, ENOENT);
  EXPECT_STREQ(std::strerror(p.error), "No such file or directory");
  EXPECT_EQ(StartProcess({}, false).error, ENOENT);
}

TEST(Process, DescriptorsAboveStandardErrorAreClosed) {
  const int fd = ::open("/dev/null", O_RDONLY);  // inheritable on purpose
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::dup2(fd, 50), 50);
  // The shell looks into its own descriptor table; test gives 1 when the entry is missing.
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "test -e /proc/$$/fd/50"}), 1);
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "test -e /proc/$$/fd/2"}), 0);
  ::close(50);
  ::close(fd);
}

TEST(Process, ProgramsStartWithoutTheHostsBlockedOrIgnoredSignals) {
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGTERM);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &block, &old), 0);
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGINT, &ignore, &previous);
  // A blocked or ignored signal would let the program live on.
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "kill -TERM $$; exit 0"}), 128 + SIGTERM);
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "kill -INT $$; exit 0"}), 128 + SIGINT);
  ::sigaction(SIGINT, &previous, nullptr);
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// Until the child has ended, without collecting it.
void AwaitEnd(pid_t pid) {
  for (int i = 0; i < 400; ++i) {
    siginfo_t info{};
    // WNOWAIT leaves the ended child collectable. With WNOHANG a child still running also returns
    // 0, so only si_pid, zeroed above, tells the two apart. Gives up after 400 rounds of 5 ms,
    // about two seconds.
    if (::waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool Collected(pid_t pid) {
  int status = 0;
  errno = 0;
  // ECHILD means that the child was reaped earlier. One still waiting would be collected by this
  // very call, which then returns its pid and so gives false.
  return ::waitpid(pid, &status, WNOHANG) == -1 && errno == ECHILD;
}

TEST(Process, ChildrenNobodyWaitsForAreReapedAtTheNextStart) {
  const StartedProcess first = StartProcess({"/bin/sh", "-c", "exit 0"}, false);
  ASSERT_EQ(first.error, 0);
  AwaitEnd(first.pid);
  const StartedProcess second = StartProcess({"/bin/sh", "-c", "exit 0"}, true);
  EXPECT_TRUE(Collected(first.pid));
  EXPECT_EQ(WaitForProcess(second.pid), 0);

  const StartedProcess third = StartProcess({"/bin/sh", "-c", "exit 0"}, false);
  AwaitEnd(third.pid);
  ReapFinishedChildren();
  EXPECT_TRUE(Collected(third.pid));
}

}  // namespace
}  // namespace platform
