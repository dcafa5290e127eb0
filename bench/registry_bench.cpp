// One value read through CRegistry, as GetInstallDir and the template lookup
// read theirs: on the sample installation's registry file and on a file of
// 10,000 values (the installation folder beside them, and one of them); as a
// host reads a file that stands unchanged, and right after a file was written
// (read and parsed at every read until it has settled); and a key of 64,000
// value names that std::hash gives one value, against ordinary names.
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
#include "tests/std_hash_collisions.h"

namespace {

using namespace ZQ_TEKTRA_Interface;

constexpr int kValues = 10'000;

// A registry file in a folder of its own: the suite's start key and a key of
// 10,000 string values.
class LargeRegistryFile {
 public:
  LargeRegistryFile() {
    std::string templ = (std::filesystem::temp_directory_path() / "zqbench.XXXXXX").string();
    folder_ = ::mkdtemp(templ.data());
    std::ofstream out(path());
    out << "Windows Registry Editor Version 5.00\n\n"
        << "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
        << "\"QuarvelInstallDir\"=\"Q:\\\\Quarvel\"\n\n"
        << "[HKEY_CURRENT_USER\\software\\Quarvel\\Values]\n";
    for (int i = 0; i < kValues; ++i) out << "\"value" << i << "\"=\"text of value " << i << "\"\n";
  }
  ~LargeRegistryFile() { std::filesystem::remove_all(folder_); }
  std::string path() const { return (folder_ / "registry.reg").string(); }
  // A copy of `file` written now.
  std::string FreshCopy(const std::string& file) const {
    const std::filesystem::path copy = folder_ / "fresh.reg";
    std::ofstream(copy, std::ios::binary) << std::ifstream(file, std::ios::binary).rdbuf();
    return copy.string();
  }

 private:
  std::filesystem::path folder_;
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

// Two registry files of one key of 64,000 values: one of names that
// std::hash gives one value, one of ordinary names of the same characters
// (each name's last four of the next name's), so that both files have the
// same size.
class ValueNameFiles {
 public:
  static constexpr size_t kNames = 64'000;

  static const ValueNameFiles& Get() {
    static const ValueNameFiles files;
    return files;
  }
  std::string colliding_path() const { return (folder_ / "colliding.reg").string(); }
  std::string ordinary_path() const { return (folder_ / "ordinary.reg").string(); }
  const std::u16string& colliding_name() const { return colliding_.back(); }
  const std::u16string& ordinary_name() const { return ordinary_.back(); }
  // The names as built and of one std::hash value.
  bool collide() const {
    const std::hash<std::u16string> hash;
    return colliding_.size() == kNames &&
           std::all_of(colliding_.begin(), colliding_.end(), [&](auto& n) { return hash(n) == hash(colliding_[0]); });
  }

 private:
  ValueNameFiles() : colliding_(platform::testing_support::NamesOfOneStdHash(u"", kNames)) {
    std::string templ = (std::filesystem::temp_directory_path() / "zqbench.XXXXXX").string();
    folder_ = ::mkdtemp(templ.data());
    for (size_t i = 0; i < colliding_.size(); ++i)
      ordinary_.push_back(colliding_[i].substr(0, 4) + colliding_[(i + 1) % colliding_.size()].substr(4));
    Write(colliding_path(), colliding_);
    Write(ordinary_path(), ordinary_);
    WaitUntilSettled(colliding_path());
    WaitUntilSettled(ordinary_path());
  }
  ~ValueNameFiles() { std::filesystem::remove_all(folder_); }

  static void Write(const std::string& path, const std::vector<std::u16string>& names) {
    std::ofstream out(path, std::ios::binary);
    out << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\software\\Quarvel\\Names]\n";
    const platform::RegistryValue one{platform::kRegDword, {1, 0, 0, 0}};
    for (const std::u16string& name : names) out << platform::registry_internal::FormatValueLine(name, one) << '\n';
  }

  std::filesystem::path folder_;
  std::vector<std::u16string> colliding_;
  std::vector<std::u16string> ordinary_;
};

// Seconds to open the key of the registry file `path` and read one value;
// the file is parsed anew, being another file than the one read before.
double SecondsToOpenAndRead(const std::string& path, const std::u16string& name) {
  ::setenv(platform::kRegistryFileVariable, path.c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  CRegistry registry;
  uint32_t value = 0;
  if (!registry.Connect(RootKey::kCurrentUser, nullptr) || !registry.Open(u"software\\Quarvel\\Names", kKeyRead) ||
      !registry.ReadDWord(name.c_str(), value) || value != 1)
    return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration opens both files once; "colliding/ordinary" is the ratio of
// their times.
void BM_Open64000ValueKey_CollidingOverOrdinary(benchmark::State& state) {
  const ValueNameFiles& files = ValueNameFiles::Get();
  if (!files.collide()) {
    state.SkipWithError("std::hash is not the hash these names collide in");
    return;
  }
  double ordinary = 0, colliding = 0;
  for (auto _ : state) {
    const double o = SecondsToOpenAndRead(files.ordinary_path(), files.ordinary_name());
    const double c = SecondsToOpenAndRead(files.colliding_path(), files.colliding_name());
    if (o < 0 || c < 0) state.SkipWithError("value missing");
    ordinary += o;
    colliding += c;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ordinary_ms"] = 1000 * ordinary / n;
  state.counters["colliding_ms"] = 1000 * colliding / n;
  state.counters["colliding/ordinary"] = colliding / ordinary;
}
BENCHMARK(BM_Open64000ValueKey_CollidingOverOrdinary)->Unit(benchmark::kMillisecond);

}  // namespace
