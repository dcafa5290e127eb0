// Both steel libraries loaded into one process at once (globally, the case
// in which a symbol of one could bind to the other): each keeps its own
// members, handles and last error over the one cross-section library, and
// the same member gives the same elastic utilisation through both.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>

#define FRT_ELEMENT_ENTRIES 150
#include "FerrantRecords.h"

namespace {

class Library {
 public:
  explicit Library(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_GLOBAL)) {}
  ~Library() {
    if (handle_) dlclose(handle_);
  }
  bool Loaded() const { return handle_ != nullptr; }
  template <class F>
  F* Get(const char* name) const {
    F* f = reinterpret_cast<F*>(dlsym(handle_, name));
    if (!f) ADD_FAILURE() << "no export " << name;
    return f;
  }

 private:
  void* handle_;
};

using StartG = int(const char*, const char*, const char*, const char*, int, double, double, double,
                   double, const char*);
using StartNarrow = int(const char*, const char*, const char*, const char*, int, double, double,
                        double);
using OnTheFlyNarrow = int(const char*, int, double, double, double);
using CloseFn = int(int);
using TextFn = int(char*);
using ElasticFn = int(int, double, FRT_InternalForces*, int, void*);
using AddLineFn = int(int, int, double, double, double, double, double, double, double, double,
                      double, double);

std::string LastError(const Library& lib) {
  char text[400] = {};
  lib.Get<TextFn>("FRT_hGetLastError")(text);
  return text;
}

// A comb of `plates` teeth on a back plate: 2 * plates - 1 plate elements.
void AddComb(const Library& lib, int handle, int teeth) {
  auto add = lib.Get<AddLineFn>("FRT_hAddLine");
  for (int k = 0; k < teeth; ++k) {
    ASSERT_EQ(add(handle, 0, 2.0 * k, 0.0, 2.0 * k, 5.0, 0.5, 0.5, 0, 0, 0, 0), 1);
    if (k + 1 < teeth) {
      ASSERT_EQ(add(handle, 0, 2.0 * k, 0.0, 2.0 * k + 2.0, 0.0, 0.5, 0.5, 0, 0, 0, 0), 1);
    }
  }
}

class BothLibraries : public ::testing::Test {
 protected:
  Library full{FERRANTG_LIBRARY};
  Library narrow{FERRANT_LIBRARY};
};

TEST_F(BothLibraries, LoadTogether) {
  ASSERT_TRUE(full.Loaded()) << dlerror();
  ASSERT_TRUE(narrow.Loaded()) << dlerror();
  EXPECT_NE(full.Get<void>("FRT_hStart"), narrow.Get<void>("FRT_hStart"));
}

TEST_F(BothLibraries, EachKeepsItsOwnLastErrorAndHandles) {
  ASSERT_TRUE(full.Loaded() && narrow.Loaded());
  // Refused norm in the narrow build only.
  EXPECT_EQ(narrow.Get<OnTheFlyNarrow>("FRT_hStartOnTheFly")("XX", 0, 1.0, 1.0, 1.25), 0);
  EXPECT_EQ(LastError(full), "NoError in function:  C1Ferrant::");
  EXPECT_EQ(LastError(narrow), "Illegal Norm in function:  C1Ferrant::ctor");

  const int g = full.Get<StartG>("FRT_hStart")(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0,
                                               1.1, 1.25, 0.0, "");
  ASSERT_GT(g, 0);
  // A handle of one library is unknown to the other.
  EXPECT_EQ(narrow.Get<CloseFn>("FRT_hClose")(g), 0);
  EXPECT_EQ(full.Get<CloseFn>("FRT_hClose")(g), 1);
}

// Both builds compute the same stresses over the same cross-section library.
TEST_F(BothLibraries, SameMemberSameElasticUtilisation) {
  ASSERT_TRUE(full.Loaded() && narrow.Loaded());
  const int g = full.Get<StartG>("FRT_hStart")(JQX_STANDARD_DB, "HEA", "HEA 200", "EC", 0, 1.0,
                                               1.1, 1.25, 0.0, "");
  const int n = narrow.Get<StartNarrow>("FRT_hStart")(JQX_STANDARD_DB, "HEA", "HEA 200", "EC", 0,
                                                      1.0, 1.1, 1.25);
  ASSERT_GT(g, 0);
  ASSERT_GT(n, 0) << LastError(narrow);
  FRT_InternalForces f{-300.0, 5.0, 20.0, 0.0, 40.0, 8.0, 0.0, 0.0};
  static FRT_ResElastic rg;  // 150 entries
  static double rn[7416 / sizeof(double)];  // the narrow record, 50 entries
  FRT_InternalForces fg = f, fn = f;
  ASSERT_EQ(full.Get<ElasticFn>("FRT_hCalcElastic")(g, 235.0, &fg, 0, &rg), 1);
  ASSERT_EQ(narrow.Get<ElasticFn>("FRT_hCalcElastic")(n, 235.0, &fn, 0, rn), 1);
  double utlNarrow;
  std::memcpy(&utlNarrow, reinterpret_cast<const char*>(rn) + 8, sizeof utlNarrow);
  EXPECT_GT(rg.utl, 0.3);
  EXPECT_NEAR(utlNarrow, rg.utl, 1e-12);
  full.Get<CloseFn>("FRT_hClose")(g);
  narrow.Get<CloseFn>("FRT_hClose")(n);
}

// Plate buckling with the effective section: the narrow build's export
// without the forced class 4 gives what the full build gives without it.
TEST_F(BothLibraries, SameEffectiveSectionPlateBuckling) {
  ASSERT_TRUE(full.Loaded() && narrow.Loaded());
  using EffG = int(int, double, const FRT_InternalForces*, double, bool, void*, void*, void*, bool);
  using EffNarrow = int(int, double, const FRT_InternalForces*, double, bool, void*, void*, void*);
  const int g = full.Get<StartG>("FRT_hStart")(JQX_STANDARD_DB, "IPE", "IPE 600", "EC", 0, 1.0,
                                               1.1, 1.25, 0.0, "");
  const int n = narrow.Get<StartNarrow>("FRT_hStart")(JQX_STANDARD_DB, "IPE", "IPE 600", "EC", 0,
                                                      1.0, 1.1, 1.25);
  ASSERT_GT(g, 0);
  ASSERT_GT(n, 0);
  // The web of IPE 600 under compression is class 4 (c/t 43 > 42).
  const FRT_InternalForces f{-1500.0, 0.0, 30.0, 0.0, 100.0, 0.0, 0.0, 0.0};
  static double rg[7 + 150], rn[7 + 50];
  ASSERT_EQ(full.Get<EffG>("FRT_hCalc_PlateBuckling_EffCrossection")(g, 235.0, &f, 300.0, false,
                                                                      nullptr, nullptr, rg, false),
            1)
      << LastError(full);
  ASSERT_EQ(narrow.Get<EffNarrow>("FRT_hCalc_PlateBuckling_EffCrossection")(n, 235.0, &f, 300.0,
                                                                             false, nullptr,
                                                                             nullptr, rn),
            1)
      << LastError(narrow);
  for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(rn[k], rg[k]) << k;
  EXPECT_GT(rn[0], 0.0);
  full.Get<CloseFn>("FRT_hClose")(g);
  narrow.Get<CloseFn>("FRT_hClose")(n);
}

// 50 plate elements: too many for the narrow build (error 7), accepted by
// the full build in the same process.
TEST_F(BothLibraries, FiftyPlatesOnlyInTheFullBuild) {
  ASSERT_TRUE(full.Loaded() && narrow.Loaded());
  using OnTheFlyG = int(const char*, int, double, double, double, double, const char*);
  const int g = full.Get<OnTheFlyG>("FRT_hStartOnTheFly")("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  const int n = narrow.Get<OnTheFlyNarrow>("FRT_hStartOnTheFly")("EC", 0, 1.0, 1.0, 1.25);
  ASSERT_GT(g, 0);
  ASSERT_GT(n, 0);
  AddComb(full, g, 25);
  AddComb(narrow, n, 25);
  // 25 teeth and 24 back plates: 49 elements fit both.
  EXPECT_EQ(narrow.Get<CloseFn>("FRT_hCalculate")(n), 1) << LastError(narrow);
  // One more plate: 50.
  auto addN = narrow.Get<AddLineFn>("FRT_hAddLine");
  auto addG = full.Get<AddLineFn>("FRT_hAddLine");
  ASSERT_EQ(addN(n, 0, 48.0, 5.0, 50.0, 5.0, 0.5, 0.5, 0, 0, 0, 0), 1);
  ASSERT_EQ(addG(g, 0, 48.0, 5.0, 50.0, 5.0, 0.5, 0.5, 0, 0, 0, 0), 1);
  EXPECT_EQ(narrow.Get<CloseFn>("FRT_hCalculate")(n), 0);
  EXPECT_EQ(LastError(narrow), "TooManyElements in function:  C1Ferrant::PrepareCalculation");
  EXPECT_EQ(full.Get<CloseFn>("FRT_hCalculate")(g), 1) << LastError(full);
  full.Get<CloseFn>("FRT_hClose")(g);
  narrow.Get<CloseFn>("FRT_hClose")(n);
}

}  // namespace
