#include "trace_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <string>

#include "file_system.h"
#include "paths.h"
#include "text1252.h"
#include "whole_file.h"

namespace platform {

bool TraceSink::Open(std::string_view path) {
  Close();
  if (path.empty() || IsNullDevice(path)) return false;
  // A drive path lies below the drive root; without one it has no place here.
  const std::optional<std::string> native = MapPath(Cp1252ToUtf8(path));
  if (!native) return false;
  // Without O_NONBLOCK a FIFO nobody reads would hold the caller here for
  // ever; opened so, it fails at once (ENXIO).  Writes then block as usual.
  // The file is written in place, so opening it for writing is the kernel's
  // judgment whether this user may write it (MayWriteOver asks the same of
  // saves that replace a file).  An existing file is truncated only once it
  // is known not to be read-only (root may open one for writing all the
  // same); a new one is ours whatever mode the umask gives it.
  constexpr int kWrite = O_WRONLY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(native->c_str(), kWrite);
  const bool created = fd < 0 && errno == ENOENT;
  if (created) fd = ::open(native->c_str(), kWrite | O_CREAT, 0666);
  if (fd < 0) return false;
  struct stat st {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || (!created && IsReadOnly(st)) ||
      (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) ||
      flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 || !(file_ = ::fdopen(fd, "w"))) {
    ::close(fd);
    return false;
  }
  return true;
}

void TraceSink::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void TraceSink::Print(const char* format, ...) {
  if (!file_) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file_, format, args);
  va_end(args);
}

void TraceSink::Write(std::string_view text) {
  if (file_) std::fwrite(text.data(), 1, text.size(), file_);
}

void TraceSink::Flush() {
  if (file_) std::fflush(file_);
}

}  // namespace platform
