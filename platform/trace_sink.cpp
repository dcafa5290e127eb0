#include "trace_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <string>

#include "file_system.h"
#include "paths.h"
#include "text1252.h"

namespace platform {

bool TraceSink::Open(std::string_view path) {
  Close();
  if (path.empty() || IsNullDevice(path)) return false;
  // A drive path lies below the drive root; without one it has no place here.
  const std::optional<std::string> native = MapPath(Cp1252ToUtf8(path));
  if (!native) return false;
  // Without O_NONBLOCK a FIFO nobody reads would hold the caller here for
  // ever; opened so, it fails at once (ENXIO).  Writes then block as usual.
  const int fd = ::open(native->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 || !(file_ = ::fdopen(fd, "w"))) {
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
