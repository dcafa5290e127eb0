// The stream the calculation objects write their trace and dump lines to.
// A sink opened on an empty path or on the null device traces nowhere: no
// file is created and Print returns before any formatting.
#pragma once

#include <cstdio>
#include <string_view>

namespace platform {

class TraceSink {
 public:
  TraceSink() = default;
  explicit TraceSink(std::string_view path_cp1252) { Open(path_cp1252); }
  ~TraceSink() { Close(); }
  TraceSink(const TraceSink&) = delete;
  TraceSink& operator=(const TraceSink&) = delete;

  // Opens (truncating) the file; false, and tracing nowhere, when the path is
  // empty, the null device, cannot be opened - a user other than root cannot
  // open a file he may not write - or names a read-only file (IsReadOnly,
  // whole_file.h; root included), which then stays as it was.
  bool Open(std::string_view path_cp1252);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Write(std::string_view text);
  void Flush();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace platform
