#include "trace_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_system.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(TraceSink, NullDeviceNamesAreRecognised) {
  for (const char* p : {"NUL", "nul", "Nul:", "C:\\temp\\NUL.txt", "\\\\.\\NUL", "x/nul.log", "NUL "}) {
    EXPECT_TRUE(IsNullDevice(p)) << p;
  }
  for (const char* p : {"", "NULL", "null.txt", "C:\\NULx\\a.txt", "annul"}) {
    EXPECT_FALSE(IsNullDevice(p)) << p;
  }
}

// Opening "NUL" in a fresh folder must leave the folder empty.
TEST(TraceSink, TracingToNowhereCreatesNoFile) {
  const fs::path dir = fs::temp_directory_path() / "trace_sink_null_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  for (const char* p : {"NUL", "nul", "", "sub\\NUL"}) {
    TraceSink sink(p);
    EXPECT_FALSE(sink.IsOpen());
    sink.Print("%s %d\n", "never", 1);
  }
  fs::current_path(old);
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}

TEST(TraceSink, WritesFormattedLinesToAFile) {
  const fs::path file = fs::temp_directory_path() / "trace_sink_test.txt";
  {
    TraceSink sink(file.string());
    ASSERT_TRUE(sink.IsOpen());
    sink.Print("N = %8.2f kN\n", -300.0);
    sink.Write("Feldl\xE4nge\n");
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "N =  -300.00 kN\nFeldl\xE4nge\n");
  fs::remove(file);
}

TEST(TraceSink, UnopenablePathTracesNowhere) {
  TraceSink sink("/nonexistent-folder/x/trace.txt");
  EXPECT_FALSE(sink.IsOpen());
  sink.Print("%d", 1);
}

TEST(FileSystem, NativePathTurnsBackslashesAndConvertsText) {
  EXPECT_EQ(NativePath("Projekte\\St\xFCtze.txt"), "Projekte/Stütze.txt");
}

}  // namespace
}  // namespace platform
