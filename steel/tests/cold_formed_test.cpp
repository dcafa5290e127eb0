// Cold-formed members: the plate groups of the caller's description and
// the distortional buckling of their stiffeners (EN 1993-1-3 5.5.3) in the
// effective cross-section.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "c1_ferrant.h"
#include "steel_test_support.h"

namespace {

using steel_test::Forces;
using steel_test::LastError;

constexpr double kT = 0.2;

// A description: one element per wall line, groups of wall lines.
struct Description {
  std::vector<FRT_ColdFormedElement> elements;
  std::vector<std::vector<int32_t>> plates;
  std::vector<FRT_ColdFormedGroup> groups;
  FRT_ColdFormedData data{};

  void Element(double width, int wallLine, bool corner = false) {
    elements.push_back({width, corner ? 1 : 0, wallLine});
  }
  void Group(std::vector<int32_t> list, int kind, char part, double bp) {
    plates.push_back(std::move(list));
    FRT_ColdFormedGroup g{};
    g.iStiffenerKind = kind;
    g.cPart = part;
    g.bp = bp;
    groups.push_back(g);
  }
  const FRT_ColdFormedData* Data() {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      groups[g].plates = plates[g].data();
      groups[g].nPlates = int32_t(plates[g].size());
    }
    data.elements = elements.data();
    data.nElements = int32_t(elements.size());
    data.groups = groups.data();
    data.nGroups = int32_t(groups.size());
    data.t = kT;
    return &data;
  }
};

// Channel web 20 (line 0), flanges 6 (lines 1 top, 3 bottom), and with lips
// 1.5 (lines 2 top, 4 bottom), all 0.2 thick, flanges towards +y.
void Channel(steel_test::Profile& p, double lip) {
  p.Line(0, -10, 0, 10, kT);
  p.Line(0, -10, 6, -10, kT);
  if (lip > 0) p.Line(6, -10, 6, -10 + lip, kT);
  p.Line(0, 10, 6, 10, kT);
  if (lip > 0) p.Line(6, 10, 6, 10 - lip, kT);
}

// Lip, flange, web, flange, lip.
Description LippedChannel(double lipBp = 1.5) {
  Description d;
  for (int line = 0; line < 5; ++line) d.Element(line == 0 ? 20 : (line % 2 ? 6 : 1.5), line);
  d.Group({2}, 2, 0, lipBp);
  d.Group({1}, 0, 2, 6);
  d.Group({0}, 0, 1, 20);
  d.Group({3}, 0, 2, 6);
  d.Group({4}, 2, 0, lipBp);
  return d;
}

std::unique_ptr<C1Ferrant> Member(int profile) {
  return std::make_unique<C1Ferrant>(Ferrant::kFerrantGTraits, profile, "EC", 0, "", false, 1.0,
                                     1.0, 1.25, 0.0);
}

int ElementOfLine(const C1Ferrant& m, int line) {
  for (int i = 0; i < m.ElementCount(); ++i) {
    if (m.ElementValues(i).wallLine == line) return i;
  }
  return -1;
}

struct Build {
  C1Ferrant* eff = nullptr;
  double util = 0, eNy = 0, eNz = 0, A = 0, Iy = 0, Iz = 0;
  std::unique_ptr<FRT_ResElastic> res = std::make_unique<FRT_ResElastic>();
};

Build Effective(C1Ferrant& m, double N) {
  Build b;
  const FRT_InternalForces f = Forces(N);
  b.eff = m.Make_EffCrossection(235.0, &f, 1000.0, false, &b.util, Ferrant::RefTo(*b.res), &b.eNy,
                                &b.eNz, &b.A, &b.Iy, &b.Iz, nullptr, false, false);
  return b;
}

// ---- Plate groups -----------------------------------------------------------

TEST(ColdFormed, FiveGroupsWithNeighboursAndOtherFlanges) {
  steel_test::Profile p;
  Channel(p, 1.5);
  auto m = Member(p.handle());
  Description d = LippedChannel();
  m->SetColdFormedData(d.Data());
  m->PrepareColdFormedCalculation();
  ASSERT_EQ(m->GroupCount(), 5);
  for (int lip : {0, 4}) {
    const Ferrant::SGroup& g = m->Group(lip);
    const int flange = lip == 0 ? 1 : 3;
    EXPECT_TRUE((g.iGroupNachbar1 == flange && g.iGroupNachbar2 == -1) ||
                (g.iGroupNachbar2 == flange && g.iGroupNachbar1 == -1));
  }
  EXPECT_EQ(m->Group(1).iGroupOtherFlange, 3);
  EXPECT_EQ(m->Group(3).iGroupOtherFlange, 1);
  EXPECT_EQ(m->Group(2).iGroupOtherFlange, -1);
  EXPECT_EQ(m->Group(2).alpha, 1.57075);  // the web is vertical
  EXPECT_NEAR(m->Group(1).alpha, 0.0, 1e-12);
  // Group queries.
  EXPECT_EQ(m->FindPlateGroup(ElementOfLine(*m, 0)), 2);
  EXPECT_EQ(m->GetPreviousGroup(&m->Group(0)), nullptr);
  EXPECT_EQ(m->GetPreviousGroup(&m->Group(3)), &m->Group(2));
  EXPECT_EQ(m->Group(2).GetNotionalWidth(), 0.0);  // a plain group
  EXPECT_EQ(m->Group(0).GetFlatWidth(), 1.5);
  // Element nodes: the lip meets the flange at the flange's end.
  const int flange = ElementOfLine(*m, 1), lip = ElementOfLine(*m, 2), web = ElementOfLine(*m, 0);
  EXPECT_EQ(C1Ferrant::GetWallLineConnection(p.handle(), flange, lip), 2);
  EXPECT_EQ(C1Ferrant::GetWallLineConnection(p.handle(), lip, flange), 1);
  EXPECT_EQ(C1Ferrant::GetWallLineConnection(p.handle(), web, lip), 0);
}

TEST(ColdFormed, PlateNoGroupListsAndNotionalWidth) {
  steel_test::Profile p;
  Channel(p, 1.5);
  auto m = Member(p.handle());
  Description d;
  for (int line = 0; line < 5; ++line) d.Element(line == 0 ? 20 : 6, line);
  d.Group({1}, 2, 0, 6);
  d.groups.back().r = 0.4;
  d.groups.back().phi = 1.5707963267948966;
  m->SetColdFormedData(d.Data());
  m->PrepareColdFormedCalculation();
  EXPECT_EQ(m->FindPlateGroup(ElementOfLine(*m, 0)), -1);
  // bp of a stiffener plus r tan(phi / 2).
  EXPECT_NEAR(m->Group(0).GetNotionalWidth(), 6.0 + 0.4, 1e-12);
}

TEST(ColdFormed, DescriptionsThatCannotBeReadAreRefused) {
  steel_test::Profile p;
  // The top flange crosses the web: JqxReg makes two plate elements of it.
  p.Line(0, -10, 0, 10, kT);
  p.Line(-6, -10, 6, -10, kT);
  p.Line(0, 10, 6, 10, kT);
  auto m = Member(p.handle());
  const std::string refused = "PrepareColdFormedCalculation";
  struct Case {
    const char* what;
    void (*spoil)(Description&);
    std::string name;
  };
  const Case cases[] = {
      {"element count", [](Description& d) { d.data.nElements = 151; }, refused},
      {"negative count", [](Description& d) { d.data.nElements = -1; }, refused},
      {"plate index", [](Description& d) { d.plates[0][0] = 7; }, refused},
      {"wall line", [](Description& d) { d.elements[0].iWallLine = 9; }, refused},
      {"split line", [](Description& d) { d.elements[1].iWallLine = 1; }, refused},
      {"too many groups", [](Description& d) { d.data.nGroups = 151; }, refused},
      {"width", [](Description& d) { d.elements[0].width = NAN; }, refused},
      {"empty group", [](Description& d) { d.groups[0].nPlates = 0; },
       "PrepareColdFormedCalculation: Group has no plates"},
  };
  for (const Case& c : cases) {
    Description d;
    d.Element(20, 0);
    d.Element(6, 2);
    d.Group({0}, 0, 1, 20);
    d.Group({1}, 0, 2, 6);
    d.Data();
    c.spoil(d);
    m->SetColdFormedData(&d.data);
    try {
      m->PrepareColdFormedCalculation();
      ADD_FAILURE() << c.what;
    } catch (Ferrant::Ferrant_ErrNo code) {
      EXPECT_EQ(code, Ferrant::kOtherError) << c.what;
      EXPECT_EQ(LastError(), steel_test::ErrorText("kOtherError", c.name.c_str())) << c.what;
      EXPECT_LE(c.name.size(), 49u);
    }
  }
}

// ---- Effective widths of a cold-formed channel ---------------------------------

// Channel without stiffeners, web 20 x 0.2 (bp 20), flanges 6 x 0.2 (bp 6),
// S235, N only (EN 1993-1-5 4.4(2)): web lambda_p = 100 / 56.8 = 1.761, rho_w =
// 0.4970; flanges lambda_p = 30 / (28.4 sqrt(0.43)) = 1.611, rho_f = 0.5483.
// A - Aeff = 0.503 * 4 + 2 * 0.4517 * 1.2 = 3.096 cm²; the centroid moves
// towards the web by 0.470 cm (centre-line model).
TEST(ColdFormed, ChannelWithoutStiffeners) {
  steel_test::Profile p;
  Channel(p, 0);
  const int h = FRT_iStart(p.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, nullptr);
  double gross[23] = {};
  FRT_iGetTqsValues(h, gross);
  Description d;
  d.Element(20, 0);
  d.Element(6, 1);
  d.Element(6, 2);
  d.Group({1}, 0, 2, 6);
  d.Group({0}, 0, 1, 20);
  d.Group({2}, 0, 2, 6);
  ASSERT_EQ(FRT_iSetColdFormedData(h, reinterpret_cast<intptr_t>(d.Data())), 1);
  FRT_InternalForces f = Forces(-50.0);
  auto res = std::make_unique<FRT_ResElastic>();
  double u, eNy, eNz, A, Iy, Iz;
  const int eff = FRT_iMake_EffCrossection(h, 235.0, &f, 1000.0, false, &u, res.get(), &eNy, &eNz,
                                           &A, &Iy, &Iz, nullptr, false, false);
  ASSERT_NE(eff, 0) << LastError();
  EXPECT_NEAR(gross[0] - A, 3.096, 0.005);
  // The web lies at y = -yS of the gross section: the shift is towards it.
  EXPECT_NEAR(eNy, 0.470, 0.01);
  EXPECT_NEAR(eNz, 0.0, 1e-6);
  // 0 clears the description: the plain class-4 build (rho over the plate
  // lengths, the same here) no longer reads it.
  ASSERT_EQ(FRT_iSetColdFormedData(h, 0), 1);
  FRT_hClose(eff);
  FRT_iClose(h);
}

// EN 1993-1-3 (5.12).
TEST(ColdFormed, DistortionalReductionFactor) {
  EXPECT_EQ(Ferrant::DistortionalReduction(0.65), 1.0);
  EXPECT_NEAR(Ferrant::DistortionalReduction(1.0), 1.47 - 0.723, 1e-12);
  EXPECT_NEAR(Ferrant::DistortionalReduction(1.38), 0.66 / 1.38, 1e-12);
  EXPECT_NEAR(Ferrant::DistortionalReduction(1.38), 0.4783, 5e-5);
  EXPECT_EQ(Ferrant::DistortionalReduction(INFINITY), 0.0);
  EXPECT_EQ(Ferrant::DistortionalReduction(NAN), 0.0);
}

// EN 1993-1-3 (5.13b): k_sigma of a single edge fold, 0.5 up to bp,c / bp =
// 0.35, 0.5 + 0.83 ((r - 0.35)²)^0.333 up to 0.6 (0.8297 at 0.6; the cube
// root would give 0.8294), and Table 4.2 above.
TEST(ColdFormed, EdgeFoldBucklingFactor) {
  struct Case {
    double ratio, k;
  };
  for (const Case c : {Case{0.25, 0.5}, Case{0.35, 0.5}, Case{0.6, 0.8297}, Case{0.7, 0.43}}) {
    steel_test::Profile p;
    Channel(p, 1.5);
    auto m = Member(p.handle());
    Description d = LippedChannel(6.0 * c.ratio);
    m->SetColdFormedData(d.Data());
    m->PrepareColdFormedCalculation();
    const int lip = ElementOfLine(*m, 2);
    EXPECT_NEAR(m->CalcKSigmaEdgeFold(lip, 1, "EC", 1.0, 100.0, -10.0, -10.0), c.k, 5e-5) << c.ratio;
  }
}

// The lipped channel under N (S235, t 0.2): web rho 0.497; flanges (lambda_p
// 0.528) and lips (k_sigma 0.5 by (5.13b), lambda_p 0.374) whole.  Each
// edge stiffener is the lip 1.5 with the half flange 3 next to it: As = 0.9,
// b1 = (0.6 * 4.5 + 0.3 * 6) / 0.9 = 5.0 from the web, zS 0.25 below the
// flange, Is = 0.6 * 0.25² + 3 * 0.2³/12 + 0.2 * 1.5³/12 + 0.3 * 0.5² =
// 0.17075.  Spring (5.10b) with b1 = b2 = 5, hw 20, kf 1 (both flanges
// compressed): K = (E t³ / (4 (1 - nu²))) / (b1² hw + b1³ + 0.5 b1 b2 hw kf)
// = 46.154 / 875 = 0.052747; sigma_cr,s = 2 sqrt(K E Is) / As (5.15); chi_d
// by (5.12); the lip and the half flange beside it are chi_d t thick.
TEST(ColdFormed, LippedChannelDistortionalBuckling) {
  const double E = 21000.0;
  const double K = (E * kT * kT * kT / 3.64) / (25.0 * 20.0 + 125.0 + 0.5 * 25.0 * 20.0);
  EXPECT_NEAR(K, 0.052747, 5e-7);
  const double As = 0.9, Is = 0.6 * 0.0625 + 3 * 0.008 / 12 + 0.2 * 3.375 / 12 + 0.3 * 0.25;
  const double sigmaCrS = 2 * std::sqrt(K * E * Is) / As;
  const double chiD = Ferrant::DistortionalReduction(std::sqrt(23.5 / sigmaCrS));
  EXPECT_NEAR(chiD, 0.836, 0.001);

  steel_test::Profile p;
  Channel(p, 1.5);
  auto m = Member(p.handle());
  Description d = LippedChannel();
  m->SetColdFormedData(d.Data());
  const Build b = Effective(*m, -20.0);
  ASSERT_NE(b.eff, nullptr) << LastError();
  // The other flange's b2 is this stiffener's b1.
  EXPECT_NEAR(m->Group(1).bOtherFlange, 5.0, 0.02);
  EXPECT_NEAR(m->Group(3).bOtherFlange, 5.0, 0.02);
  // The lips and the flange halves beside them at chi_d t.
  const int profile = b.eff->ProfileHandle();
  int reduced = 0;
  for (int i = 0; i < JQX_PRO_GetnWLine(profile); ++i) {
    JqxWallLine w{};
    JQX_PRO_GetWLine(profile, i, &w);
    if (w.ta < kT - 1e-9) {
      EXPECT_NEAR(w.ta, chiD * kT, 0.005 * kT);
      ++reduced;
    }
  }
  EXPECT_EQ(reduced, 4);
  EXPECT_TRUE(m->Group(1).bPressure && m->Group(3).bPressure);
}

// A stiffener whose flange is neither horizontal nor vertical has no spring
// section (Is = 0): chi_d = 0, never NaN; its plates keep no thickness.
TEST(ColdFormed, InclinedFlangeGivesNoStiffener) {
  steel_test::Profile p;
  p.Line(0, -10, 0, 10, kT);
  p.Line(0, -10, 6, -12, kT);
  p.Line(6, -12, 6, -10.5, kT);
  p.Line(0, 10, 6, 12, kT);
  p.Line(6, 12, 6, 10.5, kT);
  auto m = Member(p.handle());
  Description d = LippedChannel();
  m->SetColdFormedData(d.Data());
  const Build b = Effective(*m, -20.0);
  ASSERT_NE(b.eff, nullptr) << LastError();
  EXPECT_TRUE(std::isfinite(b.A));
  const int profile = b.eff->ProfileHandle();
  int zero = 0;
  for (int i = 0; i < JQX_PRO_GetnWLine(profile); ++i) {
    JqxWallLine w{};
    JQX_PRO_GetWLine(profile, i, &w);
    if (w.kind == 0 && w.ta == 0.0) ++zero;
  }
  EXPECT_GE(zero, 2);
}

// Plate buckling with the effective section reports a description it cannot
// read under the description's own name.
TEST(ColdFormed, PlateBucklingKeepsTheDescriptionsError) {
  steel_test::Profile p;
  Channel(p, 0);
  const int h = FRT_iStart(p.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, nullptr);
  Description d;
  d.Element(20, 0);
  d.Group({5}, 0, 1, 20);
  ASSERT_EQ(FRT_iSetColdFormedData(h, reinterpret_cast<intptr_t>(d.Data())), 1);
  FRT_InternalForces f = Forces(-50.0);
  FRT_ResKranBuckling r{};
  EXPECT_EQ(FRT_iCalc_PlateBuckling_EffCrossection(h, 235.0, &f, 1000.0, false, nullptr, nullptr,
                                                   &r, false),
            0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("kOtherError", "PrepareColdFormedCalculation"));
  FRT_iClose(h);
}

}  // namespace
