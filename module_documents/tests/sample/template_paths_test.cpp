// Every template of the sample installation holds what the writers require
// of its module: the elements they look up but do not add, and one old
// entry in each list they replace.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ZQDOMU.h"
#include "document_access.h"
#include "paths.h"
#include "registry.h"
#include "sample_installation.h"

namespace ZQ_TEKTRA_Interface {
namespace {

struct Requirement {
  std::array<std::string_view, 12> modules;  // patterns as ModuleIdentity::Matches
  const char* path;                         // below the root, backslashes
  int count;                                // elements of the last name there
};

// clang-format off
const Requirement kRequirements[] = {
    {{"*"}, "info", 1},
    {{"*"}, "input", 1},
    {{"*"}, "input\\lastUeberlagerung", 1},
    {{"VELK/B1", "VELK/B2", "VELK/B3", "VELK/B4", "ZARP/B1", "ZARP/B2", "ZARP/B4", "ZARP/B5",
      "ZARP/S1", "MOXT/B1", "MOXT/B2"}, "input\\steu", 1},
    {{"ZARP/B3", "PRAV", "SOLK", "RIVO", "DORV"}, "input\\system", 1},
    {{"DORV"}, "input\\system\\Liniendaten", 4},
    {{"DORV"}, "input\\system\\MassLiniendaten", 2},
    {{"NUBE"}, "input\\wind\\last", 1},
    {{"VELK/S2", "ZARP/S2"}, "input\\ctrl", 1},
    {{"ZARP/B5"}, "input\\ausg", 1},
    // Lists the writers replace.
    {{"SOLK", "VELK/B*", "VELK/H1", "VELK/H2", "VELK/H3", "VELK/S1", "VELK/S2", "ZARP/B*",
      "ZARP/H*", "ZARP/S1", "ZARP/S2", "MOXT/B*"}, "input\\system\\field", 1},
    {{"FOSK", "VELK/S3", "VELK/S4"}, "input\\system\\field_0", 1},
    {{"VELK/B1", "VELK/B2", "VELK/B3"}, "input\\querschnitte\\quer", 1},
    // The members of the timber connections.
    {{"KELM/H1", "KELM/H7"}, "input\\balken_0", 1},
    {{"KELM/H1", "KELM/H7"}, "input\\balken_1", 1},
    {{"KELM/H2", "KELM/H10", "KELM/H4", "KELM/H5", "KELM/H6"}, "input\\balken", 1},
    {{"KELM/H5"}, "input\\blech", 1},
    {{"KELM/H3"}, "input\\Stuetze", 1},
    {{"KELM/H3"}, "input\\Riegel", 1},
    {{"KELM/H4"}, "input\\lasche", 1},
    {{"KELM/H6"}, "input\\strebe_0", 1},
    {{"KELM/H6"}, "input\\strebe_1", 1},
    {{"KELM/H6"}, "input\\anschluss", 1},
    {{"KELM/H8"}, "input\\Sparren_links", 1},
    {{"KELM/H8"}, "input\\Sparren_rechts", 1},
    {{"KELM/H8"}, "input\\Kehlbalken1", 1},
    {{"KELM/H8"}, "input\\Mittelpfette", 1},
    {{"KELM/H8"}, "input\\Fusspfette", 1},
    {{"KELM/H9"}, "input\\Stuetze1", 1},
    {{"KELM/H9"}, "input\\Stuetze2", 1},
    {{"KELM/H9"}, "input\\Schwelle", 1},
};
// clang-format on

bool Applies(const ModuleIdentity& id, const Requirement& r) {
  return r.modules[0] == "*" || id.MatchesAnyOf(r.modules);
}

// How many elements the path's last name has below its parent.
int CountAt(ZQDOM_HELEM root, const std::string& path) {
  ZQDOM_HELEM parent = root;
  std::string name = path;
  for (size_t cut; (cut = name.find('\\')) != std::string::npos; name = name.substr(cut + 1)) {
    parent = ZQDOM_FindFirstChild(parent, name.substr(0, cut).c_str());
  }
  int n = 0;
  for (ZQDOM_HELEM e = ZQDOM_FindFirstChild(parent, name.c_str()); e;
       e = ZQDOM_FindNextChild(e, name.c_str())) {
    ++n;
  }
  return n;
}

TEST(Templates, HoldWhatTheWritersRequire) {
  const std::string folder = SampleTemplateFolder();
  const auto templates = platform::ListDirectory(folder, "*Vorbelegung.zqx");
  ASSERT_FALSE(templates.empty()) << folder;
  for (const auto& t : templates) {
    ZQDOM_HDOC doc = ZQDOM_OpenDoc((folder + "/" + t.name).c_str());
    const auto id = ReadModuleIdentity(doc);
    ASSERT_TRUE(id) << t.name;
    for (const Requirement& r : kRequirements) {
      if (!Applies(*id, r)) continue;
      EXPECT_EQ(CountAt(id->root, r.path), r.count) << t.name << ": " << r.path;
    }
    ZQDOM_CloseDoc(doc);
  }
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
