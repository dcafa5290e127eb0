// Stand-in for the suite's programs of the sample installation (the
// calculation starter Pelkar.exe and the main program tektra2005.exe): it
// appends one line "name|arg1|arg2|..." to the file named by
// $ZQ_PROGRAM_LOG (stderr without it).  $ZQ_STANDIN_DELAY_MS delays the line,
// $ZQ_STANDIN_EXIT gives the exit code.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (const char* delay = std::getenv("ZQ_STANDIN_DELAY_MS"))
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
  std::string line = argc > 0 ? argv[0] : "";
  line = line.substr(line.find_last_of('/') + 1);
  for (int i = 1; i < argc; ++i) line += std::string("|") + argv[i];
  line += '\n';
  const char* log = std::getenv("ZQ_PROGRAM_LOG");
  const int fd = log ? ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : 2;
  if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 99;
  if (fd != 2) ::close(fd);
  const char* code = std::getenv("ZQ_STANDIN_EXIT");
  return code ? std::atoi(code) : 0;
}
