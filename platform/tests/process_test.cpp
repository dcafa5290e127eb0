#include "process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform {
namespace {

int RunToEnd(const std::vector<std::string>& argv) {
  const StartedProcess p = StartProcess(argv, true);
  EXPECT_EQ(p.error, 0) << std::strerror(p.error);
  return p.error == 0 ? WaitForProcess(p.pid) : -1;
}

TEST(Process, ArgumentsPassAsTheyAreWithoutAShell) {
  // Blanks, quotes and shell characters reach the program as one argument each.
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "test \"$1\" = 'a b \"c\" $HOME;*' && exit 7", "sh", "a b \"c\" $HOME;*"}), 7);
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
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "test -e /proc/$$/fd/50"}), 1);
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "test -e /proc/$$/fd/2"}), 0);
  ::close(50);
  ::close(fd);
}

TEST(Process, ChildrenNobodyWaitsForAreReaped) {
  const StartedProcess p = StartProcess({"/bin/sh", "-c", "exit 0"}, false);
  ASSERT_EQ(p.error, 0);
  // Until the child has ended, without collecting it.
  for (int i = 0; i < 400; ++i) {
    siginfo_t info{};
    if (::waitid(P_PID, p.pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == p.pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ReapFinishedChildren();
  int status = 0;
  errno = 0;
  EXPECT_EQ(::waitpid(p.pid, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace platform
