// A host that designs the members of a building in parallel: 16 threads open,
// calculate and close steel members (both handle families), cross-sections,
// profile databases, masonry walls and structural models at once, read the
// masonry catalogue and the material databases while they are restarted,
// and provoke errors of their own.
// Every result must equal the one computed before the threads start, and
// every thread must read back its own last error.  The program also runs
// under ThreadSanitizer, which fails it on any data race.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FerrantG.h"
#include "JqxReg.h"
#include "MurvexG.h"
#include "ZQ_TEKTRA_Interface.h"
#include "mate_handler.h"
#include "message_box.h"
#include "registry_file.h"
#include "sample_wall_host.h"
#include "scoped_environment.h"

namespace {

constexpr int kThreads = 16;
constexpr int kRounds = 6;

// Runs body(thread index) in kThreads threads at once and returns the
// number of failed comparisons.
int InThreads(const std::function<int(int)>& body) {
  std::atomic<int> failures{0};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Start together, so that the calls overlap.
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      failures.fetch_add(body(t));
    });
  }
  for (std::thread& thread : threads) thread.join();
  return failures.load();
}

// ---- Steel members and cross-sections ---------------------------------------

// An IPE 300 of the standard database under N and My, by flexural buckling
// at 4 m and the elastic check.
struct SteelResult {
  double elastic = -1.0;
  double buckling = -1.0;
  double section = -1.0;  // Iy of the JqxReg profile

  bool operator==(const SteelResult&) const = default;
};

FRT_InternalForces Forces() {
  FRT_InternalForces f{};
  f.N = -300.0;
  f.My = 40.0;
  return f;
}

SteelResult CheckMember(int handle, bool hFamily) {
  SteelResult r;
  FRT_InternalForces f = Forces();
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_ResBuckling buckling{};
  const bool ok = hFamily ? FRT_hCalcElastic(handle, 235.0, &f, 0, elastic.get()) &&
                                FRT_hCalcBuckling(handle, 235.0, &f, 4.0, 4.0, 1.0, 1.0, &buckling)
                          : FRT_iCalcElastic(handle, 235.0, &f, 0, elastic.get()) &&
                                FRT_iCalcBuckling(handle, 235.0, &f, 4.0, 4.0, 1.0, 1.0, &buckling);
  if (!ok) return r;
  r.elastic = elastic->utl;
  r.buckling = buckling.utl;
  const int profile = hFamily ? FRT_hGetIndexPro(handle) : FRT_iGetIndexPro(handle);
  JqxSectionValues v{};
  if (JQX_PRO_GetResultTqs(profile, 0, &v) == 0) r.section = v.Iy;
  return r;
}

// An h member read from the database.
SteelResult DatabaseMember() {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  const SteelResult r = h ? CheckMember(h, true) : SteelResult{};
  FRT_hClose(h);
  return r;
}

// An h member generating its shape (IPE 300 without fillet).
SteelResult GeneratedMember() {
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.1, 1.25, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 0,
                                          0.0, "");
  const SteelResult r = h ? CheckMember(h, true) : SteelResult{};
  FRT_hClose(h);
  return r;
}

// An i member over a profile the host loads from the database itself.
SteelResult CallersProfileMember() {
  SteelResult r;
  const int profile = JQX_PRO_Create();
  const int db = JQX_DB_Open(JQX_STANDARD_DB, 0);
  if (JQX_DB_GetProject(db, "IPE\\IPE 300", profile) == 0 && JQX_PRO_Calculate(profile) != 0) {
    const int i = FRT_iStart(profile, "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
    if (i) r = CheckMember(i, false);
    FRT_iClose(i);
  }
  JQX_DB_Close(db);
  JQX_PRO_Delete(profile);
  return r;
}

// A profile of wall lines: the plastic utilisation of a welded I.
double WallLineProfile() {
  const int p = JQX_PRO_Create();
  const double lines[3][5] = {
      {-10, -20, 10, -20, 2.0}, {-10, 20, 10, 20, 2.0}, {0, -20, 0, 20, 1.0}};
  for (const auto& l : lines) {
    JqxWallLine w{};
    w.yA = l[0], w.zA = l[1], w.yE = l[2], w.zE = l[3], w.ta = w.te = l[4];
    JQX_PRO_AddWLine(p, w);
  }
  double u = -1.0;
  if (JQX_PRO_Calculate(p) != 0) {
    const double forces[8] = {-500, 5, 2, 0.5, 80, 10, 0, 0};
    u = JQX_TSV_Utilization(p, 0, 23.5, forces);
  }
  JQX_PRO_Delete(p);
  return u;
}

std::string SteelLastError() {
  char text[FRT_LAST_ERROR_SIZE] = {};
  FRT_hGetLastError(text);
  return text;
}

// Two errors that name different functions: a refused modulus and a
// buckling length that is no number.
void SteelErrorA(int h) {
  const double values[2] = {1.0, 81000.0};
  FRT_hSetAdditionalValues(h, values, 2);
}
void SteelErrorB(int h) {
  FRT_InternalForces f = Forces();
  FRT_ResBuckling r{};
  FRT_hCalcBuckling(h, 235.0, &f, NAN, 4.0, 1.0, 1.0, &r);
}

TEST(Threads, SteelMembersAndSectionsOpenCalculateAndClose) {
  const SteelResult database = DatabaseMember();
  const SteelResult generated = GeneratedMember();
  const SteelResult callers = CallersProfileMember();
  const double plastic = WallLineProfile();
  ASSERT_GT(database.elastic, 0.0);
  ASSERT_GT(generated.buckling, 0.0);
  ASSERT_GT(callers.section, 0.0);
  ASSERT_GT(plastic, 0.0);

  const int failures = InThreads([&](int) {
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
      failed += DatabaseMember() != database;
      failed += GeneratedMember() != generated;
      failed += CallersProfileMember() != callers;
      failed += WallLineProfile() != plastic;
    }
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

TEST(Threads, EachThreadReadsItsOwnSteelError) {
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.1, 1.25, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 0,
                                          0.0, "");
  ASSERT_NE(h, 0);
  SteelErrorA(h);
  const std::string a = SteelLastError();
  SteelErrorB(h);
  const std::string b = SteelLastError();
  ASSERT_NE(a, b);
  ASSERT_FALSE(a.empty());
  FRT_hClose(h);

  const int failures = InThreads([&](int t) {
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
      const int own = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.1, 1.25, 0, 27.86, 0.71, 15, 1.07, 15,
                                                1.07, 0, 0.0, "");
      (t % 2 ? SteelErrorB : SteelErrorA)(own);
      std::this_thread::yield();  // let the other threads record theirs
      failed += SteelLastError() != (t % 2 ? b : a);
      failed += FRT_hClose(own) != 1;
    }
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

// ---- Masonry walls and the catalogue ---------------------------------------

// The sample wall designed on a wall object of its own: the governing
// utilisation at the middle of the wall; -1 on failure.
double DesignSampleWall(const SampleWall& wall) {
  const int h = wall.Open();
  Murvex::SResult summary;
  const int result = wall.Calc(h, 0, &summary);
  MURA_Close(h);
  return result == 1 ? summary.utlf : -1.0;
}

std::string WallLastError() {
  char text[MURA_LAST_ERROR_SIZE] = {};
  MURA_GetLastError(text);
  return text;
}

// Two errors of wall objects: an unknown norm, a geometry row out of range.
void WallErrorA() { MURA_Close(MURA_Start("XX", 0, 1.5, 1.3, 1.0)); }
void WallErrorB() {
  const int h = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
  const Murvex::SGeom geom{2.75, 24.0, 1.0, 0, 0.0};
  MURA_SetGeom(h, 7, &geom);
  MURA_Close(h);
}

// Group 10 of the catalogue: its name, counts and material values.
std::string CatalogueEntry() {
  char name[MURA_MATE_NAME_SIZE] = {};
  char mortarBuffers[MURA_MATE_MORTARS][MURA_MATE_NAME_SIZE];
  char classBuffers[MURA_MATE_CLASSES][MURA_MATE_NAME_SIZE];
  char* mortars[MURA_MATE_MORTARS];
  char* classes[MURA_MATE_CLASSES];
  for (int i = 0; i < MURA_MATE_MORTARS; ++i) mortars[i] = mortarBuffers[i];
  for (int i = 0; i < MURA_MATE_CLASSES; ++i) classes[i] = classBuffers[i];
  int nMortar = 0, nClass = 0;
  MURAMate_GetGrp(10, name, &nMortar, &nClass, mortars, classes);
  double v[MURA_MATE_VALUES] = {};
  MURAMate_GetMaterialValues(10, 4, 2, 0, v);
  std::string entry = std::string(name) + " " + std::to_string(MURAMate_GetGrpsNo()) + " " +
                      std::to_string(nMortar) + " " + std::to_string(nClass);
  for (double x : v) {
    entry += ' ';
    entry += std::to_string(x);
  }
  return entry;
}

TEST(Threads, WallsOpenCalculateAndCloseWhileTheCatalogueRestarts) {
  const SampleWall wall;
  const double utilisation = DesignSampleWall(wall);
  ASSERT_GT(utilisation, 0.0);
  const std::string entry = CatalogueEntry();

  const int failures = InThreads([&](int t) {
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
      failed += DesignSampleWall(wall) != utilisation;
      // Two threads restart the catalogue while the others read it.
      if (t < 2) failed += MURAMate_Start("EC", 1) != 1;
      failed += CatalogueEntry() != entry;
    }
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

TEST(Threads, EachThreadReadsItsOwnWallError) {
  WallErrorA();
  const std::string a = WallLastError();
  WallErrorB();
  const std::string b = WallLastError();
  ASSERT_NE(a, b);

  const int failures = InThreads([&](int t) {
    int failed = 0;
    for (int round = 0; round < kRounds * 2; ++round) {
      (t % 2 ? WallErrorB : WallErrorA)();
      std::this_thread::yield();
      failed += WallLastError() != (t % 2 ? b : a);
    }
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

// ---- Opening and closing alone ----------------------------------------------

// Members, walls and profiles opened and closed as fast as the libraries
// allow: the handle tables change under every thread at once.
TEST(Threads, HandlesOpenAndCloseInTightLoops) {
  const int failures = InThreads([](int t) {
    int failed = 0;
    for (int round = 0; round < 20; ++round) {
      const int member = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.1, 1.25, 0, 27.86, 0.71, 15, 1.07, 15,
                                                   1.07, 0, 0.0, "");
      const int wall = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
      const int profile = JQX_PRO_Create();
      failed += member == 0 || wall == 0 || profile < 0;
      // Alternate the order of closing, so that tables shrink in every order.
      if (t % 2) {
        failed += FRT_hClose(member) != 1;
        failed += MURA_Close(wall) != 1;
        failed += JQX_PRO_Delete(profile) != 0;
      } else {
        failed += JQX_PRO_Delete(profile) != 0;
        failed += MURA_Close(wall) != 1;
        failed += FRT_hClose(member) != 1;
      }
    }
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

// ---- Structural models and the message box ---------------------------------

// A model filled until its support table is full: the code of the
// exception and the supports read back.
int FillModel() {
  using namespace ZQ_TEKTRA_Interface;
  auto model = std::make_unique<ZQ_Model>();
  auto copy = std::make_unique<ZQ_Model>();
  int code = 0;
  try {
    for (int i = 0; i < 100; ++i) {
      SSupport s;
      s.x = i;
      model->SetSupport(&s);
    }
  } catch (const ZQ_TEKTRA_Exception& e) {
    code = e.GetErrorCode();
  }
  *copy = *model;
  SSupport last;
  copy->GetSupport(18, &last);
  return code * 100 + int(last.x);
}

TEST(Threads, ModelsAreBuiltAndCopied) {
  const int expected = FillModel();
  ASSERT_EQ(expected, 118);  // code 1 (table full) after 19 supports
  const int failures = InThreads([&](int) {
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) failed += FillModel() != expected;
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

// Models finished in parallel threads share the material database handler:
// while two threads close and open the standard database again, the others
// read whole grade lists (the sample installation's 9 concrete grades) or,
// while it is closed, none.
TEST(Threads, MaterialGradeListsWhileTheDatabaseReopens) {
  using ZQ_TEKTRA_Interface::TheMateHandler;
  const int failures = InThreads([](int t) {
    int failed = 0;
    for (int round = 0; round < kRounds * 4; ++round) {
      if (t < 2) {
        TheMateHandler().OpenStandard(round % 2 == 1);
        continue;
      }
      std::vector<std::u16string> names;
      const int n = TheMateHandler().CollectMaterialNames(u"Beton", u"Normalbeton", u"EC2 NA (DE)", names);
      failed += !(n == 0 || (n == 9 && names[4] == u"C30/37"));
    }
    return failed;
  });
  TheMateHandler().OpenStandard(true);
  EXPECT_EQ(failures, 0);
  std::vector<std::u16string> names;
  EXPECT_EQ(TheMateHandler().CollectMaterialNames(u"Beton", u"Normalbeton", u"EC2 NA (DE)", names), 9);
}

// ---- The registry file ---------------------------------------------------

// The sample installation's folder, as every thread finds it, the parsed
// registry file shared among them.
TEST(Threads, RegistryReadsShareTheParsedFile) {
  auto install_dir = [] {
    const std::shared_ptr<const platform::RegistryKey> key =
        platform::FindRegistryKey(u"HKEY_CURRENT_USER\\software\\Quarvel\\StartSys");
    const platform::RegistryValue* value = key ? key->Find(u"QuarvelInstallDir") : nullptr;
    return value ? value->data : std::vector<uint8_t>{};
  };
  const std::vector<uint8_t> expected = install_dir();
  ASSERT_FALSE(expected.empty());
  const int failures = InThreads([&](int) {
    int failed = 0;
    for (int round = 0; round < kRounds * 100; ++round) failed += install_dir() != expected;
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

// Two threads write a counter each while the others read both: a read finds
// the key whole, and never a counter older than one it has seen.
TEST(Threads, RegistryReadsWhileTheFileIsRewritten) {
  constexpr char16_t kKey[] = u"HKEY_CURRENT_USER\\software\\Quarvel\\Counters";
  constexpr uint32_t kWrites = 30;
  const platform::testing_support::TempFolder folder;
  const std::string file =
      folder.Write("registry.reg", "[HKEY_CURRENT_USER\\software\\Quarvel\\Counters]\n\"fixed\"=\"same\"\n"
                                   "\"c0\"=dword:00000000\n\"c1\"=dword:00000000\n")
          .string();
  const platform::testing_support::ScopedEnvironment env(platform::kRegistryFileVariable, file);
  std::atomic<int> writers_done{0};
  const int failures = InThreads([&](int t) {
    int failed = 0;
    if (t < 2) {
      const std::u16string name = t == 0 ? u"c0" : u"c1";
      for (uint32_t i = 1; i <= kWrites; ++i) {
        const platform::RegistryValue n{platform::kRegDword, {uint8_t(i), 0, 0, 0}};
        failed += !platform::WriteRegistryValue(kKey, name, n);
      }
      writers_done.fetch_add(1);
      return failed;
    }
    uint32_t seen[2] = {0, 0};
    for (bool last = false; !last;) {
      last = writers_done.load() == 2;  // a read after both writers ended sees their last values
      const std::shared_ptr<const platform::RegistryKey> key = platform::FindRegistryKey(kKey);
      const platform::RegistryValue* fixed = key ? key->Find(u"FIXED") : nullptr;
      if (!fixed || fixed->data != platform::StringValueBytes(u"same")) return failed + 1;
      for (int c = 0; c < 2; ++c) {
        const platform::RegistryValue* counter = key->Find(c == 0 ? u"c0" : u"c1");
        if (!counter || counter->data.size() != 4) return failed + 1;
        failed += counter->data[0] < seen[c];
        seen[c] = counter->data[0];
      }
    }
    return failed + (seen[0] != kWrites) + (seen[1] != kWrites);
  });
  EXPECT_EQ(failures, 0);
}

// Boxes shown while other threads install hooks: every box reaches a hook
// that was installed, never a half-replaced one.
TEST(Threads, MessageBoxHooksAreReplacedWhileBoxesShow) {
  std::atomic<int> shown{0};
  const platform::MessageBoxHook counting = [&](const std::string&, const std::string&, unsigned) {
    shown.fetch_add(1);
    return platform::kIdOk;
  };
  const platform::MessageBoxHook previous = platform::SetMessageBoxHook(counting);
  const int failures = InThreads([&](int t) {
    int failed = 0;
    for (int round = 0; round < kRounds * 4; ++round) {
      if (t < 2) platform::SetMessageBoxHook(counting);
      failed += platform::ShowMessageBox("text", "caption") != platform::kIdOk;
    }
    return failed;
  });
  platform::SetMessageBoxHook(previous);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(shown.load(), kThreads * kRounds * 4);
}

}  // namespace
