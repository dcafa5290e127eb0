// Speed of the document library: load and save of a result document of 50
// curves with 10,000 points each (the file size per second; aim at least
// 50 MB/s), FindFirstChild among 2,000 siblings, and AddChildElement, whose
// time per call must not grow with the number of siblings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ZQDOMU.h"

namespace {

// A folder of its own, removed at exit.
std::string ScratchFile(const std::string& name) {
  static const struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("zqdom_bench_" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
  } folder;
  return (folder.path / name).string();
}

// A document holding only an empty root, open.
ZQDOM_HDOC NewDoc(const std::string& path) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fputs("<zqdoc format=\"1\"><e n=\"model\"/></zqdoc>", f);
    std::fclose(f);
  }
  return ZQDOM_OpenDoc(path.c_str());
}

// Curves as the design modules write them: "type" 3, "dataLength" n and
// "data" of 3n floats (position, maximum, minimum).
std::string ResultDocument() {
  static const std::string path = [] {
    const std::string p = ScratchFile("result.zqx");
    ZQDOM_HDOC d = NewDoc(p);
    ZQDOM_HELEM extremals =
        ZQDOM_AddChildElement(ZQDOM_AddChildElement(ZQDOM_GetRootElement(d), "result"), "Extremals");
    constexpr int kPoints = 10000;
    std::vector<float> data(3 * kPoints);
    for (int c = 0; c < 50; ++c) {
      for (int i = 0; i < kPoints; ++i) {
        data[3 * i] = 0.001f * i;
        data[3 * i + 1] = 1.0f / (1 + i + c);
        data[3 * i + 2] = -0.5f * i / (1 + c);
      }
      ZQDOM_HELEM curve = ZQDOM_AddChildElement(extremals, ("curve" + std::to_string(c)).c_str());
      ZQDOM_SetInt(curve, "type", 3);
      ZQDOM_SetInt(curve, "dataLength", kPoints);
      ZQDOM_SetBinData(curve, "data", static_cast<int>(data.size() * sizeof(float)), data.data(), 1);
    }
    ZQDOM_SaveDoc(d);
    ZQDOM_CloseDoc(d);
    return p;
  }();
  return path;
}

void BM_LoadResultDocument(benchmark::State& state) {
  const std::string path = ResultDocument();
  for (auto _ : state) {
    ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
    if (!d) state.SkipWithError("not opened");
    ZQDOM_CloseDoc(d);
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_LoadResultDocument)->Unit(benchmark::kMillisecond);

void BM_SaveResultDocument(benchmark::State& state) {
  const std::string path = ResultDocument();
  ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
  const std::string copy = ScratchFile("copy.zqx");
  for (auto _ : state) {
    if (ZQDOM_SaveDocAs(d, copy.c_str()) != 1) state.SkipWithError("not saved");
  }
  ZQDOM_CloseDoc(d);
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_SaveResultDocument)->Unit(benchmark::kMillisecond);

// The last of 2,000 siblings: a full scan of the list.
void BM_FindFirstChild(benchmark::State& state) {
  ZQDOM_HDOC d = NewDoc(ScratchFile("siblings.zqx"));
  ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  for (int i = 0; i < 2000; ++i) ZQDOM_AddChildElement(root, ("field_" + std::to_string(i)).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(ZQDOM_FindFirstChild(root, "field_1999"));
  ZQDOM_CloseDoc(d);
}
BENCHMARK(BM_FindFirstChild);

// One more child under a parent that already has range(0) children.
void BM_AddChildElement(benchmark::State& state) {
  ZQDOM_HDOC d = NewDoc(ScratchFile("add.zqx"));
  ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  for (int64_t i = 0; i < state.range(0); ++i) ZQDOM_AddChildElement(root, "load");
  for (auto _ : state) benchmark::DoNotOptimize(ZQDOM_AddChildElement(root, "load"));
  ZQDOM_CloseDoc(d);
  state.SetComplexityN(state.range(0));
}
// A fixed count of calls keeps the document (and the memory) bounded.
BENCHMARK(BM_AddChildElement)
    ->RangeMultiplier(8)
    ->Range(64, 1 << 18)
    ->Iterations(1 << 17)
    ->Complexity(benchmark::o1);

}  // namespace
