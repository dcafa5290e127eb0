// Both masonry libraries loaded into one process at once (globally, the
// case in which a symbol of one could bind to the other): each keeps its own
// objects, handles and last-error state, and the sample wall gives the same
// utilisations through both.  The sample carries live load on its left floors
// only: MurvexG takes the floors of each side as an action of their own,
// Murvex both sides as one.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "MurvexG.h"
#include "sample_wall_host.h"

namespace {

using Murvex::SFloor;
using Murvex::SGeom;
using Murvex::SMate;
using Murvex::SResult;

// A library and its exports by name.
class Library {
 public:
  explicit Library(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_GLOBAL)) {}
  ~Library() {
    if (handle_) dlclose(handle_);
  }
  bool Loaded() const { return handle_ != nullptr; }
  template <class F>
  F* Get(const char* name) const {
    return reinterpret_cast<F*>(dlsym(handle_, name));
  }

 private:
  void* handle_;
};

// The narrower build's array sizes and summary elements (Murvex.h, whose
// prototypes cannot share a translation unit with MurvexG.h's).
enum : int {
  kGeomDoubles = 5, kFloorDoubles = 21, kMateDoubles = 15, kFactorsDoubles = 9,
  kWallDataDoubles = 30, kSystemDoubles = 11, kSummaryDoubles = 167,
  kSumNo = 1, kSumUtlo = 30, kSumUtlu = 31, kSumUtlf = 32, kSumUtlPo = 39, kSumUtlPu = 40,
  kSumUtlSu = 49, kSumUtlSf = 50, kSumT3Utl = 65
};

using StartFn = int(const char*, int, double, double, double);
using CloseFn = int(int);
using TextFn = int(char*);
using SetRowFn = int(int, int, const void*);
using CalcWallFn = int(int, int, int, int, int, const void*, const void*, const void*, void*,
                       double, double, const void*, void*);
using InitFn = void(SResult*);
using MateValuesFn = int(int, int, int, int, double*);

struct Sample {
  SGeom geom{2.75, 24.0, 1.0, 0, 0.0};
  SFloor floor{};
  SMate mate{};
  Murvex::SFactors factors{1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
  Murvex::SWallData wallData{};
  Murvex::SSystem system{};
  Murvex::SChecks checks{1, 1, 1, 1};
  Murvex::SFire fire{};

  explicit Sample(const Library& lib) {
    SampleWallFloor(&floor);
    floor.dQRight = 0.0;  // live load on the left only: the two builds number sides apart
    double v[MURA_MATE_VALUES];
    lib.Get<MateValuesFn>("MURAMate_GetMaterialValues")(10, 4, 2, 0, v);
    SampleWallMate(v, &mate);
    SampleWallData(&wallData);
    SampleWallSystem(&system);
  }
};


class BothLibraries : public ::testing::Test {
 protected:
  Library g{MURVEXG_LIBRARY};
  Library n{MURVEX_LIBRARY};

  void SetUp() override {
    ASSERT_TRUE(g.Loaded()) << dlerror();
    ASSERT_TRUE(n.Loaded()) << dlerror();
  }

  static std::string LastError(const Library& lib) {
    char text[MURA_LAST_ERROR_SIZE];
    lib.Get<TextFn>("MURA_GetLastError")(text);
    return text;
  }
};

TEST_F(BothLibraries, KeepTheirOwnStateAndHandles) {
  const int hg = g.Get<StartFn>("MURA_Start")("EC", 0, 1.5, 1.3, 1.0);
  ASSERT_NE(hg, 0);
  const SGeom geom{2.75, 24.0, 1.0, 0, 0.0};
  EXPECT_EQ(g.Get<SetRowFn>("MURA_SetGeom")(hg, 3, &geom), 0);
  EXPECT_EQ(LastError(n), "NoError in function:  C1Murvex::");
  EXPECT_EQ(LastError(g), " in function:  C1Murvex::SetGeom");
  EXPECT_EQ(n.Get<CloseFn>("MURA_Close")(hg), 0);  // no object of Murvex
  EXPECT_EQ(g.Get<CloseFn>("MURA_Close")(hg), 1);
  EXPECT_EQ(n.Get<void>("MURA_SetLoadCase"), nullptr);
  EXPECT_NE(g.Get<void>("_ZN6Murvex7SResult4InitEv"), nullptr);
  // Objects left open go with their library.
  EXPECT_NE(g.Get<StartFn>("MURA_Start")("EC", 0, 1.5, 1.3, 1.0), 0);
  EXPECT_NE(n.Get<StartFn>("MURA_Start")("EC", 0, 1.5, 1.3, 1.0), 0);
}

TEST_F(BothLibraries, SampleWallGivesTheSameUtilisations) {
  const Sample s(g);
  const int hg = g.Get<StartFn>("MURA_Start")("EC", 0, 1.5, 1.3, 1.0);
  for (int row = 0; row < 3; ++row) g.Get<SetRowFn>("MURA_SetGeom")(hg, row, &s.geom);
  g.Get<SetRowFn>("MURA_SetFloor")(hg, 0, &s.floor);
  g.Get<SetRowFn>("MURA_SetFloor")(hg, 2, &s.floor);
  g.Get<SetRowFn>("MURA_SetMate")(hg, 0, &s.mate);
  SResult summary;
  g.Get<InitFn>("_ZN6Murvex7SResult4InitEv")(&summary);
  Murvex::SWallData wallData = s.wallData;
  ASSERT_EQ(g.Get<CalcWallFn>("MURA_CalcWall")(hg, 0, 1, 1, 1, &s.checks, &s.fire, &s.factors,
                                                &wallData, 0.0, 0.0, &s.system, &summary),
            1);

  const double geom[kGeomDoubles] = {2.75, 24.0, 1.0, 0, 0};
  double floor[kFloorDoubles] = {1, 1, 5, 5, 20, 20, 1, 1, 1, 1, 6.5,
                                      6.5, 2, 0, 0, 0, 0, 0, 0, 30000, 0};
  const SMate& m = s.mate;
  const double mate[kMateDoubles] = {double(m.iKlasse), double(m.iMrtGrp), m.fk, m.fvk0,
                                          m.fbtcal, m.dWichte, m.dPlaster, m.dCreep, m.dE,
                                          m.dAfterE, double(m.iGrpFk), double(m.Type),
                                          m.dRohdichte, double(m.iFireGrp), m.dUnitStrength};
  const double factors[kFactorsDoubles] = {1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
  double wall[kWallDataDoubles] = {1, 0.65, 0.8, -0.5, 1.0};
  const double system[kSystemDoubles] = {2, 0, 0, 24.0, 0, 0, 23.8, 24.8, 12.5, 0, 0};
  double sum[kSummaryDoubles] = {};
  const int hn = n.Get<StartFn>("MURA_Start")("EC", 0, 1.5, 1.3, 1.0);
  for (int row = 0; row < 3; ++row) n.Get<SetRowFn>("MURA_SetGeom")(hn, row, geom);
  n.Get<SetRowFn>("MURA_SetFloor")(hn, 0, floor);
  n.Get<SetRowFn>("MURA_SetFloor")(hn, 2, floor);
  n.Get<SetRowFn>("MURA_SetMate")(hn, 0, mate);
  ASSERT_EQ(n.Get<CalcWallFn>("MURA_CalcWall")(hn, 0, 1, 1, 1, &s.checks, &s.fire, factors, wall,
                                                0.0, 0.0, system, sum),
            1);

  EXPECT_GT(summary.utlo, 0.0);
  EXPECT_DOUBLE_EQ(sum[kSumUtlo], summary.utlo);
  EXPECT_DOUBLE_EQ(sum[kSumUtlu], summary.utlu);
  EXPECT_DOUBLE_EQ(sum[kSumUtlf], summary.utlf);
  EXPECT_DOUBLE_EQ(sum[kSumUtlPo], summary.utlPo);
  EXPECT_DOUBLE_EQ(sum[kSumUtlPu], summary.utlPu);
  EXPECT_DOUBLE_EQ(sum[kSumUtlSu], summary.utlSu);
  EXPECT_DOUBLE_EQ(sum[kSumUtlSf], summary.utlSf);
  EXPECT_DOUBLE_EQ(sum[kSumT3Utl], summary.t3Utl);
  EXPECT_DOUBLE_EQ(sum[kSumNo], summary.No);
  EXPECT_DOUBLE_EQ(wall[16], wallData.outWindPressure);
  g.Get<CloseFn>("MURA_Close")(hg);
  n.Get<CloseFn>("MURA_Close")(hn);
}

}  // namespace
