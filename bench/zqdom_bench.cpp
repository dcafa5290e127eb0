// Speed of the document library: load and save of a result document of 50
// curves with 10,000 points each (the file size per second; aim at least
// 50 MB/s); the first open in a fresh process of a document of 10^5 small
// elements with four values each, against expat parsing the same bytes with
// empty callbacks (processor time; aim at most twice expat's, and at most 250
// bytes of resident memory per element); FindFirstChild among 2,000 and 20,000 siblings (aim at
// most 3 ns per sibling), and AddChildElement, whose time per call must not
// grow with the number of siblings.  One element of 10^6 values opens in at
// most three times the time of 10^6 sibling elements of the same names, and
// a new value on an element of 10^6 values costs about what it costs on one
// of 10, also when other elements' values follow its own.  An element of 10^5 values whose names std::hash crowds into one run
// of the name table opens in at most three times the time of one of
// ordinary names of the same length.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "ZQDOMU.h"

extern char** environ;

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

// Open and close, again and again; the file size per second.
void OpenRepeatedly(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
    if (!d) state.SkipWithError("not opened");
    ZQDOM_CloseDoc(d);
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}

void BM_LoadResultDocument(benchmark::State& state) { OpenRepeatedly(state, ResultDocument()); }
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

// The last of range(0) siblings: a full scan of the list; "per_sibling" is
// the time of one step.
void BM_FindFirstChild(benchmark::State& state) {
  ZQDOM_HDOC d = NewDoc(ScratchFile("siblings.zqx"));
  ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  const int64_t n = state.range(0);
  for (int64_t i = 0; i < n; ++i) ZQDOM_AddChildElement(root, ("field_" + std::to_string(i)).c_str());
  const std::string last = "field_" + std::to_string(n - 1);
  for (auto _ : state) benchmark::DoNotOptimize(ZQDOM_FindFirstChild(root, last.c_str()));
  ZQDOM_CloseDoc(d);
  state.counters["per_sibling"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FindFirstChild)->Arg(2000)->Arg(20000);

// ------------------------------------------- a document of many small elements

constexpr int kPoints = 100000;

// 10^5 points below "points", each with an int, two doubles and a short
// string (about 16 MB), as the library saves it.
std::string ManyElementsDocument() {
  static const std::string path = [] {
    const std::string p = ScratchFile("points.zqx");
    ZQDOM_HDOC d = NewDoc(p);
    ZQDOM_HELEM points = ZQDOM_AddChildElement(ZQDOM_GetRootElement(d), "points");
    for (int i = 0; i < kPoints; ++i) {
      ZQDOM_HELEM e = ZQDOM_AddChildElement(points, "point");
      ZQDOM_SetInt(e, "id", i + 1);
      ZQDOM_SetDouble(e, "x", i / 7.0);
      ZQDOM_SetDouble(e, "y", 1e4 - i / 3.0);
      ZQDOM_SetString(e, "label", ("Punkt " + std::to_string(i + 1)).c_str());
    }
    ZQDOM_SaveDoc(d);
    ZQDOM_CloseDoc(d);
    return p;
  }();
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Resident memory of the process in bytes.
double ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Processor time of the calling thread (user and system, page faults
// included), which other work on a busy machine does not stretch.
double CpuNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e9 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec);
}

// What a fresh process measures: the processor time of one task and the
// resident memory it leaves behind.
struct FirstRun {
  double nanoseconds = 0;
  double resident_bytes = 0;
};

// The tasks of a fresh process, named by ZQDOM_BENCH_TASK: "open" opens the
// file of ZQDOM_BENCH_FILE through the library, "expat" parses its bytes
// (already read) with expat and empty callbacks.
FirstRun RunTask(const std::string& task, const std::string& path) {
  FirstRun run;
  if (task == "open") {
    const double before = ResidentBytes();
    const double start = CpuNanoseconds();
    ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
    run.nanoseconds = CpuNanoseconds() - start;
    if (!d) return {};
    run.resident_bytes = ResidentBytes() - before;
  } else if (task == "expat") {
    const std::string bytes = ReadAll(path);
    const double start = CpuNanoseconds();
    XML_Parser p = XML_ParserCreate("UTF-8");
    XML_SetElementHandler(
        p, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(p, [](void*, const XML_Char*, int) {});
    const bool ok = XML_Parse(p, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(p);
    run.nanoseconds = CpuNanoseconds() - start;
    if (!ok) return {};
  }
  return run;
}

// In a process started by FirstRunInFreshProcess: runs its task, reports on
// stdout and ends before the benchmark's own main.
const bool kTaskProcess = [] {
  const char* task = std::getenv("ZQDOM_BENCH_TASK");
  const char* path = std::getenv("ZQDOM_BENCH_FILE");
  if (!task || !path) return false;
  const FirstRun run = RunTask(task, path);
  std::printf("%.0f %.0f\n", run.nanoseconds, run.resident_bytes);
  std::fflush(stdout);
  std::_Exit(run.nanoseconds > 0 ? 0 : 1);
}();

// Starts this program afresh for one task; the allocator and the page tables
// are then as a host's process meets them at its first open.
bool FirstRunInFreshProcess(const std::string& task, const std::string& path, FirstRun& run) {
  int out[2];
  if (::pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> env_text = {"ZQDOM_BENCH_TASK=" + task, "ZQDOM_BENCH_FILE=" + path};
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  char exe[] = "/proc/self/exe";
  char* argv[] = {exe, nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  ::close(out[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return false;
  }
  return std::sscanf(text.c_str(), "%lf %lf", &run.nanoseconds, &run.resident_bytes) == 2;
}

void FirstRunCase(benchmark::State& state, const std::string& task) {
  const std::string path = ManyElementsDocument();
  double resident = 0;
  for (auto _ : state) {
    FirstRun run;
    if (!FirstRunInFreshProcess(task, path, run)) {
      state.SkipWithError("the task failed");
      break;
    }
    state.SetIterationTime(run.nanoseconds * 1e-9);
    resident = run.resident_bytes;
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
  if (task == "open") state.counters["bytes_per_element"] = resident / kPoints;
}

// The first open of a process: reading, parsing and building the tree.
void BM_FirstOpenManyElements(benchmark::State& state) { FirstRunCase(state, "open"); }
BENCHMARK(BM_FirstOpenManyElements)->UseManualTime()->Unit(benchmark::kMillisecond);

// The yardstick: expat alone on the same bytes, in a fresh process as well.
void BM_FirstExpatEmptyCallbacks(benchmark::State& state) { FirstRunCase(state, "expat"); }
BENCHMARK(BM_FirstExpatEmptyCallbacks)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opens after the first, the allocator warm.
void BM_LoadManyElements(benchmark::State& state) { OpenRepeatedly(state, ManyElementsDocument()); }
BENCHMARK(BM_LoadManyElements)->Unit(benchmark::kMillisecond);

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

// --------------------------------------------- one element of many values

constexpr int kWide = 1000000;

// Built piece by piece: GCC 12 warns falsely (-Wrestrict) on "a" + text.
std::string Numbered(const char* prefix, int64_t i) {
  std::string name = prefix;
  name += std::to_string(i);
  return name;
}

// Writes the scratch file `name`: a document whose root element `root`
// holds `content` (lines as the library saves them); its path.
std::string RootDocument(const std::string& name, std::string_view root, std::string content) {
  const std::string p = ScratchFile(name);
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zqdoc format=\"1\">\n<e n=\"";
  text += root;
  text += "\">\n";
  content.insert(0, text);
  content += "</e>\n</zqdoc>\n";
  std::ofstream(p, std::ios::binary) << content;
  return p;
}

// 10^6 int values "a0", "a1", ... on the root element, as the library saves
// them (about 26 MB); with `siblings` the yardstick instead: 10^6 empty
// elements of the same names below the root.
std::string WideDocument(bool siblings) {
  const auto make = [](bool as_elements) {
    std::string text;
    for (int i = 0; i < kWide; ++i) {
      const std::string k = std::to_string(i);
      text += as_elements ? "  <e n=\"a" + k + "\"/>\n" : "  <i n=\"a" + k + "\">" + k + "</i>\n";
    }
    return RootDocument(as_elements ? "siblings.zqx" : "wide.zqx", "wide", std::move(text));
  };
  static const std::string wide = make(false);
  static const std::string yardstick = make(true);
  return siblings ? yardstick : wide;
}

void BM_OpenWideElement(benchmark::State& state) { OpenRepeatedly(state, WideDocument(false)); }
BENCHMARK(BM_OpenWideElement)->Unit(benchmark::kMillisecond);

void BM_OpenSiblingElements(benchmark::State& state) { OpenRepeatedly(state, WideDocument(true)); }
BENCHMARK(BM_OpenSiblingElements)->Unit(benchmark::kMillisecond);

// A value of a new name on an element of range(0) values, in the document of
// WideDocument both times (its 10^6 names and values make the same demands
// on the caches): the large element is its root; each call of the small
// case goes to a child of its own, so that every one meets 10 values.  With
// range(1) a child's value follows the root's values in memory, so that the
// root's values move to grow.
void BM_SetNewAttribute(benchmark::State& state) {
  const int64_t n = state.range(0);
  const int64_t calls = state.max_iterations;
  std::vector<std::string> names;
  for (int64_t i = 0; i < calls; ++i) names.push_back(Numbered("new", i));
  ZQDOM_HDOC d = ZQDOM_OpenDoc(WideDocument(false).c_str());
  if (!d) state.SkipWithError("not opened");
  ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  std::vector<ZQDOM_HELEM> elements;
  if (n == kWide) {
    elements.push_back(root);
    if (state.range(1)) ZQDOM_SetInt(ZQDOM_AddChildElement(root, "after"), "a0", 1);
  } else {
    for (int64_t i = 0; i < calls; ++i) {
      ZQDOM_HELEM e = ZQDOM_AddChildElement(root, "small");
      for (int64_t k = 0; k < n; ++k) ZQDOM_SetInt(e, Numbered("a", k).c_str(), 1);
      elements.push_back(e);
    }
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZQDOM_SetInt(elements[i % elements.size()], names[i].c_str(), 1));
    ++i;
  }
  ZQDOM_CloseDoc(d);
}
// 2^15 calls take the large element from 10^6 to 1,032,768 values, short of
// the 2^20 at which its index doubles (a cost spread over the 2^19 values
// added before it); a move of its values, once, is spread over them.
BENCHMARK(BM_SetNewAttribute)
    ->ArgNames({"values", "followed"})
    ->Args({10, 0})
    ->Args({kWide, 0})
    ->Args({kWide, 1})
    ->Iterations(1 << 15);

// --------------------------------------------- names chosen to collide

constexpr int kNames = 100000;

// The names "v0000000", "v0000001", ... in turn.
class NameCounter {
 public:
  std::string_view Next() {
    for (int i = 7; i > 0; --i) {  // the previous one, plus one
      if (text_[i] == 'f') {
        text_[i] = '0';
        continue;
      }
      text_[i] = text_[i] == '9' ? 'a' : static_cast<char>(text_[i] + 1);
      break;
    }
    return {text_, 8};
  }

 private:
  char text_[9] = "v000000/";  // the first Next gives "v0000000"
};

// kNames names of eight characters: ordinary ones, or those that std::hash
// (the same in every process), folded to 32 bits, sends into the first 256
// of the 2^18 slots a name table of 10^5 names has.  With linear probing
// these lie in one run at every size of the table from 2^8 on, so each new
// name walks past all before it, as names of one hash value would; found by
// trying names in turn, 2^10 a name instead of the 2^18 one slot would take.
std::vector<std::string> AttributeNames(bool colliding) {
  std::vector<std::string> names;
  NameCounter counter;
  while (names.size() < kNames) {
    const std::string_view name = counter.Next();
    const size_t h = std::hash<std::string_view>{}(name);
    if (!colliding || ((h ^ (h >> 32)) & ((1u << 18) - 1)) < 256) names.emplace_back(name);
  }
  return names;
}

// One element "names" of kNames int values (about 2.8 MB), the same bytes
// but for the names.
std::string NamesDocument(bool colliding) {
  const auto make = [](bool crowded) {
    const std::vector<std::string> names = AttributeNames(crowded);
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
      text += "  <i n=\"";
      text += names[i];
      text += "\">";
      text += std::to_string(i);
      text += "</i>\n";
    }
    const char* file = crowded ? "colliding_names.zqx" : "ordinary_names.zqx";
    return RootDocument(file, "names", std::move(text));
  };
  static const std::string crowded = make(true);
  static const std::string ordinary = make(false);
  return colliding ? crowded : ordinary;
}

// Processor time of one open; negative when the document did not open.
double OpenNanoseconds(const std::string& path) {
  const double start = CpuNanoseconds();
  ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
  const double time = CpuNanoseconds() - start;
  ZQDOM_CloseDoc(d);
  return d ? time : -1;
}

// The time is the colliding names' open; "ratio" that time over the open of
// ordinary names in the same iterations (aim at most 3).
void BM_OpenCollidingNames(benchmark::State& state) {
  const std::string colliding = NamesDocument(true);
  const std::string ordinary = NamesDocument(false);
  double colliding_time = 0, ordinary_time = 0;
  for (auto _ : state) {
    const double c = OpenNanoseconds(colliding);
    const double o = OpenNanoseconds(ordinary);
    if (c < 0 || o < 0) {
      state.SkipWithError("not opened");
      break;
    }
    colliding_time += c;
    ordinary_time += o;
    state.SetIterationTime(c * 1e-9);
  }
  if (ordinary_time > 0) state.counters["ratio"] = colliding_time / ordinary_time;
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(colliding));
}
BENCHMARK(BM_OpenCollidingNames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
