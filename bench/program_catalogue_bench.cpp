// Reading the program catalogue, as the interface library does when it is
// loaded: 200 program-info documents, each module's library present.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "document_writer.h"
#include "program_catalogue.h"
#include "text1252.h"

namespace {

using namespace ZQ_TEKTRA_Interface;

class Installation {
 public:
  // Both folders must exist before the loop, as an ofstream creates no folders and would fail
  // without a message.
  explicit Installation(int programs) {
    std::string templ = (std::filesystem::temp_directory_path() / "zqbench.XXXXXX").string();
    folder_ = ::mkdtemp(templ.data());
    std::filesystem::create_directories(folder_ / "pi");
    std::filesystem::create_directories(folder_ / "prog");
    for (int i = 0; i < programs; ++i) {
      char code[16], dll[16];
      std::snprintf(code, sizeof code, "ZQ-F%03d/S1", i);
      std::snprintf(dll, sizeof dll, "f%d.dll", i);
      // A one-byte file takes the place of the library; its name, f0.dll for program 0, is the one
      // the document below gives.
      std::ofstream(folder_ / "prog" / dll) << "x";
      sample::WriteDocument((folder_ / "pi" / (std::to_string(i) + ".pi")).string(),
                            sample::ProgramInfoDocument({code, "Program " + std::to_string(i), 0, dll,
                                                         "calc.dll", "Calc"}));
    }
  }
  ~Installation() { std::filesystem::remove_all(folder_); }
  std::u16string dir() const { return platform::Utf8ToUtf16(folder_.string()); }

 private:
  std::filesystem::path folder_;
};

void BM_LoadCatalogue200(benchmark::State& state) {
  const Installation installation(200);
  for (auto _ : state) {
    // Constructed and destroyed in each iteration, so the timing covers the destructor as well as
    // the loading.
    CProgDB db(installation.dir());
    // A catalogue that left programs out could load faster; the check marks such a run as an error
    // instead of reporting its time.
    if (db.size() != 200) state.SkipWithError("not every program entered");
    benchmark::DoNotOptimize(db.size());
  }
}
BENCHMARK(BM_LoadCatalogue200)->Unit(benchmark::kMillisecond);

}  // namespace
