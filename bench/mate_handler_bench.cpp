// The material database handler's grade list over a database of 2000 grades
// (one norm of 2000 "Objekt" elements with their priorities, in reverse
// order, and a user database of 50 more): the list the concrete modules' id
// step builds anew on every lookup.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZQDOMU.h"
#include "mate_handler.h"

namespace fs = std::filesystem;
using namespace ZQ_TEKTRA_Interface;

namespace {

struct Databases {
  Databases() {
    std::string pattern = (fs::temp_directory_path() / "zqmatebench.XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    Write("standard.zqx", 0, 2000);
    Write("user.zqx", 2000, 50);
  }
  ~Databases() { fs::remove_all(dir); }

  void Write(const char* file, int first, int count) const {
    std::ofstream out(dir / file);
    out << "<zqdoc format=\"1\"><e n=\"ZQMate\"><e n=\"Kategorie\"><s n=\"Name\">Stahl</s></e>"
           "<e n=\"Kategorie\"><s n=\"Name\">Beton</s><e n=\"Gruppe\"><s n=\"Name\">Normalbeton</s>"
           "<e n=\"Norm\"><s n=\"Name\">EC2</s></e><e n=\"Norm\"><s n=\"Name\">EC2 NA (DE)</s>";
    for (int i = first + count - 1; i >= first; --i) {
      out << "<e n=\"Objekt\"><s n=\"Name\">C" << i << "/" << i + 5 << "</s><s n=\"Prioritaet\">" << i
          << "</s><e n=\"Eigenschaft\"><s n=\"Kurzname\">fck</s><d n=\"Wert01\">" << i << "</d></e></e>";
    }
    out << "</e></e></e></e></zqdoc>";
  }

  fs::path dir;
};

Databases& TheDatabases() {
  static Databases d;
  return d;
}

ZQDOM_HELEM Open(const char* file) {
  return ZQDOM_GetRootElement(ZQDOM_OpenDoc((TheDatabases().dir / file).c_str()));
}
ZQDOM_HELEM OpenStandard() { return Open("standard.zqx"); }
ZQDOM_HELEM OpenUser() { return Open("user.zqx"); }
int Close(ZQDOM_HELEM) { return 1; }

void BM_CollectMaterialNames(benchmark::State& state) {
  mateHandler handler({&OpenStandard, &OpenUser, &Close});
  std::vector<std::u16string> names;
  for (auto _ : state) {
    benchmark::DoNotOptimize(handler.CollectMaterialNames(u"Beton", u"Normalbeton", u"EC2 NA (DE)", names));
  }
  if (names.size() != 2050) state.SkipWithError("wrong list");
  state.counters["grades"] = static_cast<double>(names.size());
}
BENCHMARK(BM_CollectMaterialNames)->Unit(benchmark::kMillisecond);

}  // namespace
