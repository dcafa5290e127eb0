// The material database handler's grade list over a database of 2000 grades
// (one norm of 2000 "Objekt" elements with their priorities, in reverse
// order, and a user database of 50 more): the list the concrete modules' id
// step builds anew on every lookup.  Then the same list over 20,000 grade
// names that std::hash gives one value, against ordinary names.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZQDOMU.h"
#include "mate_handler.h"
#include "tests/std_hash_collisions.h"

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
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i) {
      // Appended piece by piece: "C" + std::to_string(...) draws a false
      // -Wrestrict from GCC 12.
      std::string name = "C";
      ((name += std::to_string(i)) += '/') += std::to_string(i + 5);
      names.push_back(std::move(name));
    }
    Write(file, names, first);
  }
  // The grades of `names` at priorities from `first` on, written last first.
  void Write(const char* file, const std::vector<std::string>& names, int first) const {
    std::ofstream out(dir / file);
    out << "<zqdoc format=\"1\"><e n=\"ZQMate\"><e n=\"Kategorie\"><s n=\"Name\">Stahl</s></e>"
           "<e n=\"Kategorie\"><s n=\"Name\">Beton</s><e n=\"Gruppe\"><s n=\"Name\">Normalbeton</s>"
           "<e n=\"Norm\"><s n=\"Name\">EC2</s></e><e n=\"Norm\"><s n=\"Name\">EC2 NA (DE)</s>";
    for (size_t k = names.size(); k-- > 0;) {
      const int i = first + static_cast<int>(k);
      out << "<e n=\"Objekt\"><s n=\"Name\">" << Escaped(names[k]) << "</s><s n=\"Prioritaet\">" << i
          << "</s><e n=\"Eigenschaft\"><s n=\"Kurzname\">fck</s><d n=\"Wert01\">" << i << "</d></e></e>";
    }
    out << "</e></e></e></e></zqdoc>";
  }
  static std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '<') out += "&lt;";
      else if (c == '>') out += "&gt;";
      else if (c == '&') out += "&amp;";
      else if (c == '"') out += "&quot;";
      else out += c;
    }
    return out;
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

// A standard database of 20,000 grade names of one std::hash value, and one
// of ordinary names of the same bytes (each name's first half with the next
// name's second), with empty user databases.
struct CrowdedDatabases {
  static constexpr size_t kGrades = 20'000;
  CrowdedDatabases() {
    const std::vector<std::string> colliding = platform::testing_support::NamesOfOneStdHash(std::string_view(), kGrades);
    const std::hash<std::string> hash;
    fit = colliding.size() == kGrades &&
          std::all_of(colliding.begin(), colliding.end(), [&](auto& n) { return hash(n) == hash(colliding[0]); });
    std::vector<std::string> ordinary;
    for (size_t i = 0; i < colliding.size(); ++i)
      ordinary.push_back(colliding[i].substr(0, 8) + colliding[(i + 1) % colliding.size()].substr(8));
    const Databases& d = TheDatabases();
    d.Write("colliding.zqx", colliding, 0);
    d.Write("ordinary.zqx", ordinary, 0);
    d.Write("empty.zqx", std::vector<std::string>(), 0);
  }
  bool fit = false;
};

ZQDOM_HELEM OpenColliding() { return Open("colliding.zqx"); }
ZQDOM_HELEM OpenOrdinary() { return Open("ordinary.zqx"); }
ZQDOM_HELEM OpenEmpty() { return Open("empty.zqx"); }

double SecondsToList(mateHandler& handler, std::vector<std::u16string>& names) {
  const auto start = std::chrono::steady_clock::now();
  handler.CollectMaterialNames(u"Beton", u"Normalbeton", u"EC2 NA (DE)", names);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time is the colliding names' list; "colliding/ordinary" that time over
// the ordinary names' in the same iterations (aim at most 3).
void BM_CollectCollidingGradeNames(benchmark::State& state) {
  static const CrowdedDatabases crowded;
  if (!crowded.fit) {
    state.SkipWithError("std::hash is not the hash these names collide in");
    return;
  }
  mateHandler colliding({&OpenColliding, &OpenEmpty, &Close});
  mateHandler ordinary({&OpenOrdinary, &OpenEmpty, &Close});
  std::vector<std::u16string> names;
  double colliding_time = 0, ordinary_time = 0;
  for (auto _ : state) {
    const double c = SecondsToList(colliding, names);
    const bool listed = names.size() == CrowdedDatabases::kGrades;
    const double o = SecondsToList(ordinary, names);
    if (!listed || names.size() != CrowdedDatabases::kGrades) {
      state.SkipWithError("wrong list");
      break;
    }
    colliding_time += c;
    ordinary_time += o;
    state.SetIterationTime(c);
  }
  if (ordinary_time > 0) state.counters["colliding/ordinary"] = colliding_time / ordinary_time;
}
BENCHMARK(BM_CollectCollidingGradeNames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
