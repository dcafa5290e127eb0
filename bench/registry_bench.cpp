// One value read through CRegistry, as GetInstallDir and the template lookup
// read theirs: on the sample installation's registry file and on a file of
// 10,000 values (the installation folder beside them, and one of them); as a
// host reads a file that stands unchanged, and right after a file was written
// (read and parsed at every read until it has settled); and a key of 64,000
// value names that std::hash gives one value, against ordinary names; and a
// key 100,000 levels deep against a file of ordinary keys of the same size.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "registry.h"
#include "registry_text.h"
#include "text1252.h"
#include "tests/scoped_environment.h"
#include "tests/std_hash_collisions.h"

namespace {

using namespace ZQ_TEKTRA_Interface;

constexpr int kValues = 10'000;

// A registry file in a folder of its own: the suite's start key and a key of
// 10,000 string values.
class LargeRegistryFile {
 public:
  LargeRegistryFile() {
    std::ofstream out(path());
    out << "Windows Registry Editor Version 5.00\n\n"
        << "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
        << "\"QuarvelInstallDir\"=\"Q:\\\\Quarvel\"\n\n"
        << "[HKEY_CURRENT_USER\\software\\Quarvel\\Values]\n";
    for (int i = 0; i < kValues; ++i) out << "\"value" << i << "\"=\"text of value " << i << "\"\n";
  }
  std::string path() const { return (folder_.path() / "registry.reg").string(); }
  // A copy of `file` written now.
  std::string FreshCopy(const std::string& file) const {
    const std::filesystem::path copy = folder_.path() / "fresh.reg";
    std::ofstream(copy, std::ios::binary) << std::ifstream(file, std::ios::binary).rdbuf();
    return copy.string();
  }

 private:
  platform::testing_support::TempFolder folder_;
};

const LargeRegistryFile& Large() {
  static const LargeRegistryFile file;
  return file;
}

const std::string& LargeFile() {
  static const std::string path = Large().path();
  return path;
}

// Reads reuse a parsed file only once it has stood unchanged for the settle
// time; the benchmark measures that state, a host's usual one.
void WaitUntilSettled(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return;
  const auto changed = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(st.st_ctim.tv_sec) + std::chrono::nanoseconds(st.st_ctim.tv_nsec)));
  std::this_thread::sleep_until(changed + platform::kRegistrySettleTime + std::chrono::milliseconds(100));
}

enum class FileState { kSettled, kJustWritten };

void ReadOneValue(benchmark::State& state, const std::string& original, const char16_t* key, const char16_t* name,
                  FileState file_state = FileState::kSettled) {
  const std::string file = file_state == FileState::kSettled ? original : Large().FreshCopy(original);
  ::setenv(platform::kRegistryFileVariable, file.c_str(), 1);
  if (file_state == FileState::kSettled) WaitUntilSettled(file);
  CRegistry registry;
  if (!registry.Connect(RootKey::kCurrentUser, nullptr) || !registry.Open(key, kKeyAllAccess)) {
    state.SkipWithError("key missing");
    return;
  }
  std::u16string text;
  for (auto _ : state) {
    if (!registry.ReadString(name, text)) state.SkipWithError("value missing");
    benchmark::DoNotOptimize(text.data());
  }
}

void BM_ReadInstallDir_SampleFile(benchmark::State& state) {
  ReadOneValue(state, SAMPLE_REGISTRY_FILE, u"software\\Quarvel\\StartSys", u"QuarvelInstallDir");
}
BENCHMARK(BM_ReadInstallDir_SampleFile);

void BM_ReadInstallDir_10000ValueFile(benchmark::State& state) {
  ReadOneValue(state, LargeFile(), u"software\\Quarvel\\StartSys", u"QuarvelInstallDir");
}
BENCHMARK(BM_ReadInstallDir_10000ValueFile);

void BM_ReadOneOf10000Values(benchmark::State& state) {
  ReadOneValue(state, LargeFile(), u"software\\Quarvel\\Values", u"value9999");
}
BENCHMARK(BM_ReadOneOf10000Values);

void BM_ReadInstallDir_SampleFileJustWritten(benchmark::State& state) {
  ReadOneValue(state, SAMPLE_REGISTRY_FILE, u"software\\Quarvel\\StartSys", u"QuarvelInstallDir",
               FileState::kJustWritten);
}
BENCHMARK(BM_ReadInstallDir_SampleFileJustWritten);

void BM_ReadInstallDir_10000ValueFileJustWritten(benchmark::State& state) {
  ReadOneValue(state, LargeFile(), u"software\\Quarvel\\StartSys", u"QuarvelInstallDir", FileState::kJustWritten);
}
BENCHMARK(BM_ReadInstallDir_10000ValueFileJustWritten)->Unit(benchmark::kMillisecond);

// Each read after a change of the file (written in place, the two texts
// alternating): the file is read and parsed at every read.
void BM_ReadInstallDir_10000ValueFileAfterEachChange(benchmark::State& state) {
  const std::string file = Large().FreshCopy(LargeFile());
  std::string texts[2];
  texts[0] = std::string(std::istreambuf_iterator<char>(std::ifstream(file, std::ios::binary).rdbuf()), {});
  texts[1] = texts[0] + "\"changed\"=\"1\"\n";
  ::setenv(platform::kRegistryFileVariable, file.c_str(), 1);
  CRegistry registry;
  if (!registry.Connect(RootKey::kCurrentUser, nullptr) ||
      !registry.Open(u"software\\Quarvel\\StartSys", kKeyAllAccess)) {
    state.SkipWithError("key missing");
    return;
  }
  std::u16string text;
  size_t round = 0;
  for (auto _ : state) {
    std::ofstream(file, std::ios::binary) << texts[++round % 2];
    if (!registry.ReadString(u"QuarvelInstallDir", text)) state.SkipWithError("value missing");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ReadInstallDir_10000ValueFileAfterEachChange)->Unit(benchmark::kMillisecond);

// The DWORD value 1 of a key of a registry file.
struct ValueInFile {
  std::string path;
  std::u16string key;
  std::u16string name;
};

// Two registry files of the same size: one of a shape that a slow index
// would take long over, and one of ordinary keys and names.
struct FilePair {
  explicit FilePair(void (*write)(FilePair&)) { write(*this); }
  std::string File(const char* name) const { return (folder.path() / name).string(); }

  platform::testing_support::TempFolder folder;
  ValueInFile odd;
  ValueInFile ordinary;
  std::string unfit;  // why the odd file is not of its shape; empty when it is
};

// Writes a registry file of that text after the header line; its size.
size_t WriteRegistryFile(const std::string& path, const std::string& body) {
  const std::string text = "Windows Registry Editor Version 5.00\n" + body;
  std::ofstream(path, std::ios::binary) << text;
  WaitUntilSettled(path);
  return text.size();
}

std::string ValueLine(const std::u16string& name) {
  return platform::registry_internal::FormatValueLine(name, {platform::kRegDword, {1, 0, 0, 0}}) + '\n';
}

// Two files of one key of 64,000 values: names that std::hash gives one
// value, and ordinary names of the same characters (each name's last four of
// the next name's).
void WriteValueNameFiles(FilePair& pair) {
  constexpr size_t kNames = 64'000;
  const std::u16string key = u"software\\Quarvel\\Names";
  const std::vector<std::u16string> colliding = platform::testing_support::NamesOfOneStdHash(u"", kNames);
  const std::hash<std::u16string> hash;
  if (colliding.size() != kNames ||
      !std::all_of(colliding.begin(), colliding.end(), [&](auto& n) { return hash(n) == hash(colliding[0]); })) {
    pair.unfit = "std::hash is not the hash these names collide in";
    return;
  }
  std::vector<std::u16string> ordinary;
  for (size_t i = 0; i < colliding.size(); ++i)
    ordinary.push_back(colliding[i].substr(0, 4) + colliding[(i + 1) % colliding.size()].substr(4));
  pair.odd = {pair.File("colliding.reg"), key, colliding.back()};
  pair.ordinary = {pair.File("ordinary.reg"), key, ordinary.back()};
  const auto write = [&](const ValueInFile& file, const std::vector<std::u16string>& names) {
    std::string body = "\n[HKEY_CURRENT_USER\\" + platform::Utf16ToUtf8(key) + "]\n";
    for (const std::u16string& name : names) body += ValueLine(name);
    WriteRegistryFile(file.path, body);
  };
  write(pair.odd, colliding);
  write(pair.ordinary, ordinary);
}

// One key 100,000 levels deep, and sections of ordinary keys of five levels;
// each key holds one value.
void WriteDeepKeyFiles(FilePair& pair) {
  constexpr size_t kLevels = 100'000;
  const auto section = [](const std::u16string& key) {
    return platform::registry_internal::SectionHeader(u"HKEY_CURRENT_USER\\" + key) + '\n' + ValueLine(u"v");
  };
  pair.odd = {pair.File("deep.reg"), u"software\\Quarvel\\Deep", u"v"};
  for (size_t i = 0; i < kLevels; ++i) pair.odd.key += u"\\k";
  const size_t size = WriteRegistryFile(pair.odd.path, section(pair.odd.key));
  std::string body;
  std::u16string key;
  for (size_t i = 0; body.size() < size; ++i) {
    key = u"software\\Quarvel\\Keys\\key" + platform::Utf8ToUtf16(std::to_string(i));
    body += section(key);
  }
  pair.ordinary = {pair.File("ordinary.reg"), key, u"v"};
  WriteRegistryFile(pair.ordinary.path, body);
}

// Seconds to open the key and read the value; the file is parsed anew, being
// another file than the one read before.
double SecondsToOpenAndRead(const ValueInFile& v) {
  ::setenv(platform::kRegistryFileVariable, v.path.c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  CRegistry registry;
  uint32_t value = 0;
  if (!registry.Connect(RootKey::kCurrentUser, nullptr) || !registry.Open(v.key.c_str(), kKeyRead) ||
      !registry.ReadDWord(v.name.c_str(), value) || value != 1)
    return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration opens both files once; "<odd>/ordinary" is the ratio of
// their times.
void OpenBothFiles(benchmark::State& state, const FilePair& files, const std::string& odd_label) {
  if (!files.unfit.empty()) {
    state.SkipWithError(files.unfit.c_str());
    return;
  }
  double ordinary = 0, odd = 0;
  for (auto _ : state) {
    const double o = SecondsToOpenAndRead(files.ordinary);
    const double d = SecondsToOpenAndRead(files.odd);
    if (o < 0 || d < 0) state.SkipWithError("value missing");
    ordinary += o;
    odd += d;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ordinary_ms"] = 1000 * ordinary / n;
  state.counters[odd_label + "_ms"] = 1000 * odd / n;
  state.counters[odd_label + "/ordinary"] = odd / ordinary;
}

void BM_Open64000ValueKey_CollidingOverOrdinary(benchmark::State& state) {
  static const FilePair files(WriteValueNameFiles);
  OpenBothFiles(state, files, "colliding");
}
BENCHMARK(BM_Open64000ValueKey_CollidingOverOrdinary)->Unit(benchmark::kMillisecond);

void BM_Open100000LevelKey_DeepOverOrdinary(benchmark::State& state) {
  static const FilePair files(WriteDeepKeyFiles);
  OpenBothFiles(state, files, "deep");
}
BENCHMARK(BM_Open100000LevelKey_DeepOverOrdinary)->Unit(benchmark::kMillisecond);

}  // namespace
