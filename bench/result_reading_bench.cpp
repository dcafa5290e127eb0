// Reading results back: one long curve, and the dump of a roof's results
// (four members, nine quantities each, both extremes).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"

using namespace ZQ_TEKTRA_Interface;

namespace {

// A file name in a fresh temporary folder: runs side by side (other build
// trees on the machine) never share one.
std::string OwnTemporaryFile(const std::string& name) {
  // On success pattern holds the folder's real name; on failure the result is an empty string.
  std::string pattern = (std::filesystem::temp_directory_path() / "zqresultbench.XXXXXX").string();
  return ::mkdtemp(pattern.data()) != nullptr ? pattern + "/" + name : std::string();
}

// Removes the file and its folder.
void RemoveTemporaryFile(const std::string& file) {
  // The whole parent folder goes, so pass only names that came from OwnTemporaryFile. File system
  // errors land in ec, which is ignored, instead of being thrown.
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(file).parent_path(), ec);
}

// A result document of the family with curves of `points` points below
// each of the paths.
std::string WriteResults(const std::string& name, const char* progname, const char* modulename,
                         const std::vector<std::string>& paths, int points) {
  const std::string file = OwnTemporaryFile(name);
  // ZQDOM_OpenDoc is given a file name, so a minimal document with the modul root is written
  // first.
  std::ofstream(file) << "<zqdoc format=\"1\"><e n=\"modul\"/></zqdoc>\n";
  const ZQDOM_HDOC doc = ZQDOM_OpenDoc(file.c_str());
  const ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  ZQDOM_SetString(root, "progname", progname);
  ZQDOM_SetString(root, "modulename", modulename);
  std::vector<float> data;
  // Three floats a point, stored one point after the other: i = 1000 gives about 1, 9 and -1.
  for (int i = 0; i < points; ++i) {
    const float x = 0.001f * static_cast<float>(i);
    data.insert(data.end(), {x, x * (10.0f - x), -x});
  }
  for (const std::string& path : paths) {
    ZQDOM_HELEM e = root;
    // Walks the path part by part: for result\Extremals\My, 19 characters long, the cuts are 6, 16
    // and 19, and start = 20 then ends the loop. min turns npos into the length for the last part.
    for (std::size_t start = 0; start <= path.size();) {
      const std::size_t cut = std::min(path.find('\\', start), path.size());
      const std::string part = path.substr(start, cut - start);
      ZQDOM_HELEM child = ZQDOM_FindFirstChild(e, part.c_str());
      // An existing child is reused, so that paths with a common beginning share its elements
      // instead of each adding a result element of its own.
      e = child != nullptr ? child : ZQDOM_AddChildElement(e, part.c_str());
      start = cut + 1;
    }
    ZQDOM_SetInt(e, "type", 3);
    // dataLength counts points, whereas ZQDOM_SetBinData below is given bytes: 100 points are 300
    // floats, or 1200 bytes.
    ZQDOM_SetInt(e, "dataLength", points);
    ZQDOM_SetBinData(e, "data", static_cast<int>(data.size() * sizeof(float)), data.data(), 1);
  }
  // Saved before closing, since the caller gets only the file name and the model starts from that.
  ZQDOM_SaveDocAs(doc, file.c_str());
  ZQDOM_CloseDoc(doc);
  return file;
}

std::unique_ptr<ZQ_Model> ModelOf(const std::string& file, const char* modul) {
  auto m = std::make_unique<ZQ_Model>();
  std::snprintf(m->modelName, sizeof m->modelName, "%s", file.c_str());
  m->SetSelectedModul(modul);
  return m;
}

}  // namespace

static void BM_GetResultCurve(benchmark::State& state) {
  const int points = 10000;
  const std::string file = WriteResults("zq_bench_VELKS1.zqx", "VELK", "S1", {"result\\Extremals\\My"}, points);
  auto m = ModelOf(file, "ZQ-VELK/S1");
  std::vector<double> x(points), y(points);
  char title[16];
  for (auto _ : state) {
    benchmark::DoNotOptimize(m->GetResultCurve(7, 0, 1, points, x.data(), y.data(), title));
  }
  ZQDOM_CloseDoc(m->hDoc);
  RemoveTemporaryFile(file);
}
BENCHMARK(BM_GetResultCurve)->Unit(benchmark::kMicrosecond);

static void BM_DumpResultsOfRoof(benchmark::State& state) {
  std::vector<std::string> paths;
  // Thirteen quantities by four members make 52 paths, such as
  // result\ZustandsLinien\Extremals\Mx\spl.
  for (const char* quantity : {"Mx", "My", "Mz", "Mw", "N", "Qy", "Qz", "wx", "wy", "wz", "As", "asw", "Bemessung"}) {
    for (const char* member : {"spl", "spr", "k1", "k2"}) {
      paths.push_back(std::string("result\\ZustandsLinien\\Extremals\\") + quantity + "\\" + member);
    }
  }
  const std::string file = WriteResults("zq_bench_TULP.zqx", "TULP", "H1", paths, 100);
  auto m = ModelOf(file, "ZQ-TULP/H1");
  // Writing to /dev/null keeps the formatting of the dump in the timing but leaves out the disk.
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) m->DumpResults(sink);
  std::fclose(sink);
  ZQDOM_CloseDoc(m->hDoc);
  RemoveTemporaryFile(file);
}
BENCHMARK(BM_DumpResultsOfRoof)->Unit(benchmark::kMillisecond);
