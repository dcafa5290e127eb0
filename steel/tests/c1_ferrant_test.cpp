// The steel member object: construction, calculation of its own profile,
// profile types, principal-axis rotation and the small setters.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "c1_ferrant.h"
#include "fail_hook.h"
#include "steel_test_support.h"

namespace {

using Ferrant::kFerrantGTraits;
using steel_test::Ipe300;
constexpr double kDeg = std::numbers::pi / 180.0;

std::unique_ptr<C1Ferrant> Generated(int shape, std::array<double, 7> dims, double angle = 0.0,
                                     const char* norm = "EC") {
  return std::make_unique<C1Ferrant>(kFerrantGTraits, norm, 0, 1.0, 1.1, 1.25, shape, dims, angle, "");
}

std::unique_ptr<C1Ferrant> OnTheFly(double angle = 0.0) {
  return std::make_unique<C1Ferrant>(kFerrantGTraits, "", "", "", "EC", 0, "", 1.0, 1.1, 1.25, angle);
}

TEST(C1Ferrant, NormIsUpperCasedAndSiaIsEc) {
  EXPECT_EQ(Generated(6, {20, 10, 0, 0, 0, 0, 0}, 0, "sia")->Norm(), "EC");
  EXPECT_EQ(Generated(6, {20, 10, 0, 0, 0, 0, 0}, 0, "din4114")->Norm(), "DIN4114");
  EXPECT_THROW(Generated(6, {20, 10, 0, 0, 0, 0, 0}, 0, "EC3"), Ferrant::Ferrant_ErrNo);
}

TEST(C1Ferrant, DefaultsOfANewMember) {
  auto m = OnTheFly();
  EXPECT_EQ(m->Gamma2(), 1.25);
  EXPECT_EQ(m->E(), 210000.0);
  EXPECT_EQ(m->G(), 81000.0);
  EXPECT_EQ(m->AdditionalLength(), 0.0);
  EXPECT_EQ(m->CurveY(), ' ');
  EXPECT_EQ(m->CurveLT(), ' ');
  EXPECT_FALSE(m->IsPrepared());
  EXPECT_FALSE(m->HasPlasticValues());
  EXPECT_EQ(m->WebIndex(), -1);
  EXPECT_EQ(m->LastValuesCount(), 0u);
  m->ResetLastValues();
  std::vector<double> out(101, 5.0);
  m->GetLastValues(out.data());
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[99], 0.0);
  EXPECT_EQ(out[100], 5.0);
}

TEST(C1Ferrant, MemberOverTheCallersProfileIsNamedAfterIt) {
  steel_test::Profile profile;
  profile.Line(-5, 0, 5, 0, 1.0);
  profile.Line(0, 0, 0, 10, 1.0);
  C1Ferrant m(kFerrantGTraits, profile.handle(), "AISC", 3, nullptr, false, 0.0, 1.0, 1.0, 45.0);
  EXPECT_EQ(m.Name(), "ipof_" + std::to_string(profile.handle()));
  EXPECT_EQ(m.N(), 3);
  EXPECT_EQ(m.Angle(), 45.0);
  // Never calculated, rotated or moved: the caller's centroid stays off the origin.
  JqxSectionValues sv{};
  JQX_PRO_GetResultTqs(profile.handle(), 0, &sv);
  EXPECT_GT(sv.zS, 1.0);
  EXPECT_NEAR(m.SectionValues().zS, sv.zS, 1e-12);
}

TEST(C1Ferrant, CurveLettersAToDOnly) {
  auto m = OnTheFly();
  m->SetBucklingCurves('b', 'B');
  EXPECT_EQ(m->CurveY(), 'b');
  EXPECT_EQ(m->CurveZ(), ' ');
  // Letters beyond 'd' would give the Euler curve: ignored like any other character.
  m->SetBucklingCurves('e', 'z');
  EXPECT_EQ(m->CurveY(), 'b');
  EXPECT_EQ(m->CurveZ(), ' ');
  m->SetBucklingCurves('\xE4', 'd');
  EXPECT_EQ(m->CurveY(), 'b');
  EXPECT_EQ(m->CurveZ(), 'd');
  m->SetLTBucklingCurve('a');
  m->SetLTBucklingCurve('{');
  EXPECT_EQ(m->CurveLT(), 'a');
}

TEST(C1Ferrant, ProfileTypeByShape) {
  struct Case {
    int shape;
    std::array<double, 7> dims;
    int type, fei;
  };
  const Case cases[] = {
      {0, {27.86, 0.71, 15, 1.07, 15, 1.07, 1.5}, 138, 6},
      {0, {27.86, 0.71, 15, 1.07, 12, 1.07, 1.5}, 130, 7},
      {2, {20, 0.8, 8, 1.2, 8, 1.2, 0}, 132, 11},
      {3, {10, 0.8, 12, 1.2, 0, 0, 0}, 133, 8},
      {4, {20, 0.8, 8, 1.2, 8, 1.2, 0}, 134, 31},
      {5, {10, 1.0, 6.5, 1.0, 0, 0, 0}, 135, 21},
      {6, {20, 10, 0, 0, 0, 0, 0}, 206, 0},
      {8, {21.9, 0.8, 0, 0, 0, 0, 0}, 108, 51},
      {9, {20, 0.8, 10, 0.8, 0, 0.8, 0}, 109, 41},
  };
  for (const Case& c : cases) {
    auto m = Generated(c.shape, c.dims);
    EXPECT_EQ(m->GetProfTyp(), c.type) << "shape " << c.shape;
    EXPECT_EQ(m->ProfileType(), c.type) << "shape " << c.shape;
    EXPECT_EQ(m->GetProfTypFei(), c.fei) << "shape " << c.shape;
  }
}

TEST(C1Ferrant, CalculateMovesTheCentroidToTheOrigin) {
  auto m = OnTheFly();
  m->AddLine(0, 10, 5, 30, 5, 1.0, 1.0, 0, 0, 0, 0);
  m->AddLine(0, 20, 5, 20, 25, 0.8, 0.8, 0, 0, 0, 0);
  m->Calculate();
  EXPECT_NEAR(m->SectionValues().yS, 0.0, 1e-9);
  EXPECT_NEAR(m->SectionValues().zS, 0.0, 1e-9);
  EXPECT_TRUE(m->IsPrepared());
}

TEST(C1Ferrant, RecalculationAfterFurtherLinesDoesNotTurnTheProfileAgain) {
  auto m = OnTheFly(90.0);
  m->AddLine(0, -10, 0, 10, 0, 1.0, 1.0, 0, 0, 0, 0);
  m->AddLine(0, 0, 0, 0, 12, 0.6, 0.6, 0, 0, 0, 0);
  m->Calculate();
  JqxElementValues e{};
  JQX_PRO_GetResultTqe(m->ProfileHandle(), 0, 0, &e);
  EXPECT_NEAR(e.ya, e.ye, 1e-9) << "the horizontal plate stands upright after 90 degrees";

  m->AddLine(0, -10, 12, 10, 12, 1.0, 1.0, 0, 0, 0, 0);
  m->Calculate();
  const int n = JQX_PRO_GetnTqe(m->ProfileHandle(), 0);
  int upright = 0;
  for (int i = 0; i < n; ++i) {
    JQX_PRO_GetResultTqe(m->ProfileHandle(), 0, i, &e);
    if (std::fabs(e.ya - e.ye) < 1e-9) ++upright;
  }
  EXPECT_EQ(upright, 4) << "both flanges (two elements each) upright, the web lying";
  EXPECT_NEAR(m->SectionValues().yS, 0.0, 1e-9);
  EXPECT_NEAR(m->SectionValues().zS, 0.0, 1e-9);
}

TEST(C1Ferrant, RecalculationForgetsTheElasticResultOfThePreviousSection) {
  // A welded I with slender flanges (c/t about 11): class 3 under My.
  auto m = OnTheFly();
  m->AddLine(0, -12, -20.5, 12, -20.5, 1.0, 1.0, 0, 0, 0, 0);
  m->AddLine(0, 0, -20.5, 0, 20.5, 0.8, 0.8, 0, 0, 0, 0);
  m->AddLine(0, -12, 20.5, 12, 20.5, 1.0, 1.0, 0, 0, 0, 0);
  m->Calculate();
  auto res = std::make_unique<FRT_ResElastic>();
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  FRT_InternalForces f{};
  f.My = 100.0;
  m->CalcElastic(235.0, &f, 0, r);
  ASSERT_EQ(m->GoverningClass(), 3);
  // A further plate makes another section: its bending resistance must not
  // follow the class of the old one, nor may plate buckling walk its entries.
  m->AddLine(0, -3, 20.5, -3, 30.5, 1.0, 1.0, 0, 0, 0, 0);
  m->Calculate();
  EXPECT_EQ(m->GoverningClass(), 0);
  EXPECT_EQ(m->LastElastic().nElements, 0);
  EXPECT_NEAR(m->GetMyRdEl(235.0), m->PlasticValue(Ferrant::kMy), 1e-9);
}

// A T of flange 20 x 1 and web 0.6 thick, their centre lines 20 apart,
// calculated: A = 20 + 19.5 x 0.6 cm², the web counted from the flange's
// face.  AddSecondFlange makes it an I of A = 40 + 19 x 0.6 cm².
std::unique_ptr<C1Ferrant> CalculatedT() {
  auto m = OnTheFly();
  m->AddLine(0, -10, 0, 10, 0, 1.0, 1.0, 0, 0, 0, 0);
  m->AddLine(0, 0, 0, 0, 20, 0.6, 0.6, 0, 0, 0, 0);
  m->Calculate();
  return m;
}
void AddSecondFlange(C1Ferrant& m) { m.AddLine(0, -10, 20, 10, 20, 1.0, 1.0, 0, 0, 0, 0); }
constexpr double kNplT = (20.0 + 19.5 * 0.6) * 23.5, kNplI = (40.0 + 19.0 * 0.6) * 23.5;

TEST(C1Ferrant, RecalculationComputesThePlasticValuesOfTheNewSection) {
  auto m = CalculatedT();
  ASSERT_TRUE(m->HasPlasticValues());
  EXPECT_NEAR(m->PlasticValue(Ferrant::kN), kNplT, 1e-6);
  AddSecondFlange(*m);
  m->Calculate();
  ASSERT_TRUE(m->HasPlasticValues());
  EXPECT_NEAR(m->PlasticValue(Ferrant::kN), kNplI, 1e-6);
}

TEST(C1Ferrant, AFailedRecalculationLeavesNoResistancesBehind) {
  auto m = CalculatedT();
  AddSecondFlange(*m);
  JQX_TEST_FailNext(JQX_FAIL_CALCULATE);
  EXPECT_THROW(m->Calculate(), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(steel_test::LastError(), steel_test::ErrorText("Illegal ProfCalculation", "ctor"));
  // The T's resistances must not be met by forces on the section that
  // failed: every resistance is an error, the plastic check no pass.
  EXPECT_FALSE(m->IsPrepared());
  EXPECT_FALSE(m->HasPlasticValues());
  EXPECT_THROW(m->GetMyRd(235.0, 0.0, 0.0), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(steel_test::LastError(), steel_test::ErrorText("Illegal Profil", "GetMyRdNV"));
  FRT_InternalForces f{};
  f.My = 10.0;
  EXPECT_LT(m->CalcTSV_Util(235.0, &f), 0.0);
  EXPECT_EQ(m->FindVerticalNeighbour(0), -1);
  // Calculated again, the member is whole.
  m->Calculate();
  EXPECT_EQ(m->ElementCount(), 5);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kN), kNplI, 1e-6);
}

TEST(C1Ferrant, AMissingWebIsTheBuildsFatalError) {
  // The narrow build numbers its fatal error 17.
  static constexpr Ferrant::FerrantTraits kNarrowFatal = [] {
    Ferrant::FerrantTraits t = kFerrantGTraits;
    t.fatalError = 17;
    return t;
  }();
  C1Ferrant m(kNarrowFatal, "", "", "", "EC", 0, "", 1.0, 1.0, 1.25, 0.0);
  m.AddLine(0, -10, 0, 10, 0, 1.0, 1.0, 0, 0, 0, 0);
  m.Calculate();
  ASSERT_EQ(m.WebIndex(), -1);
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_InternalForces f{};
  double lambdaW = 0.0, chiW = 0.0;
  EXPECT_THROW(m.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 100.0),
               Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(Ferrant::LastErrorState::Code(), 17);
  EXPECT_EQ(Ferrant::LastErrorState::Method(), "Calc_PBSchub");
}

TEST(C1Ferrant, AnElasticRecordIsReadOnlyWithinItsEntries) {
  auto m = Generated(0, {Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r});
  FRT_InternalForces f{};
  f.Vz = 100.0;
  auto elastic = std::make_unique<FRT_ResElastic>();
  m->CalcElastic(235.0, &f, 0, Ferrant::RefTo(*elastic));
  double lambdaW = 0.0, chiW = 0.0;
  const double eta = m->Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 100.0);
  // A count the caller spoiled: the entries beyond the record are never read.
  for (int count : {1000000, -3}) {
    elastic->nElements = count;
    const double spoiled = m->Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 100.0);
    if (count > 0) {
      EXPECT_EQ(spoiled, eta);
    }
  }
}

TEST(RotateForces, TurnsShearAndMomentsIntoThePrincipalAxes) {
  // Vy' = c Vy + s Vz, Vz' = c Vz - s Vy, My' = c My + s Mz, Mz' = c Mz - s My.
  const double phi = 30.0 * kDeg;
  FRT_InternalForces f{-50.0, 10.0, 0.0, 1.0, 0.0, 5.0, 2.0, 3.0};
  Ferrant::RotateIntoPrincipalAxes(phi, std::sin(phi), std::cos(phi), f);
  EXPECT_NEAR(f.Vy, 8.6603, 1e-4);
  EXPECT_NEAR(f.Vz, -5.0, 1e-12);
  EXPECT_NEAR(f.My, 2.5, 1e-12);
  EXPECT_NEAR(f.Mz, 4.3301, 1e-4);
  EXPECT_EQ(f.N, -50.0);
  EXPECT_EQ(f.Mx, 1.0);
  EXPECT_EQ(f.Mxs, 2.0);
  EXPECT_EQ(f.Mw, 3.0);

  FRT_InternalForces quarter{0, 1.0, 2.0, 0, 3.0, 4.0, 0, 0};
  Ferrant::RotateIntoPrincipalAxes(std::numbers::pi / 2, 1.0, 0.0, quarter);
  EXPECT_EQ(quarter.Vy, 2.0);
  EXPECT_EQ(quarter.Vz, -1.0);
  EXPECT_EQ(quarter.My, 4.0);
  EXPECT_EQ(quarter.Mz, -3.0);
}

TEST(RotateForces, BelowOneHundredthOfARadianNothingChanges) {
  FRT_InternalForces f{0, 10.0, 0.0, 0, 0.0, 5.0, 0, 0};
  Ferrant::RotateIntoPrincipalAxes(0.009, std::sin(0.009), std::cos(0.009), f);
  EXPECT_EQ(f.Vy, 10.0);
  EXPECT_EQ(f.Mz, 5.0);
  Ferrant::RotateIntoPrincipalAxes(0.01, std::sin(0.01), std::cos(0.01), f);
  EXPECT_NE(f.Vy, 10.0);
}

TEST(RotateForces, OnAnUnequalAngleTurnedToAThirtyDegreePrincipalAxis) {
  const std::array<double, 7> angle{15.0, 1.0, 10.0, 1.0, 0, 0, 0};  // L 150x100x10
  const double phi0 = Generated(5, angle)->SectionValues().phi;
  auto m = Generated(5, angle, 30.0 - phi0 / kDeg);
  ASSERT_NEAR(m->SectionValues().phi, 30.0 * kDeg, 1e-9);
  FRT_InternalForces f{0, 10.0, 0.0, 0, 0.0, 5.0, 0, 0};
  m->RotateForces(&f);
  EXPECT_NEAR(f.Vy, 8.6603, 1e-4);
  EXPECT_NEAR(f.Vz, -5.0, 1e-9);
  EXPECT_NEAR(f.My, 2.5, 1e-9);
  EXPECT_NEAR(f.Mz, 4.3301, 1e-4);
  m->RotateForces(nullptr);
}

// The checks turn the forces into the principal axes; the resistances they
// meet must lie about the same axes, whatever way the section is turned.
FRT_InternalForces InProfileAxes(const C1Ferrant& m, FRT_InternalForces principal) {
  const double phi = m.SectionValues().phi;
  Ferrant::RotateIntoPrincipalAxes(-phi, -std::sin(phi), std::cos(phi), principal);
  return principal;
}

TEST(PrincipalAxes, PlasticResistancesOfATurnedChannelAreItsOwn) {
  // A channel: its plastic values come from the search, not a closed form.
  const std::array<double, 7> channel{20.0, 0.6, 7.5, 1.0, 7.5, 1.0, 0.0};
  auto upright = Generated(2, channel);
  auto turned = Generated(2, channel, 30.0);
  ASSERT_NEAR(std::fabs(turned->SectionValues().phi), 30.0 * kDeg, 1e-6);
  for (int k : {Ferrant::kVy, Ferrant::kVz, Ferrant::kMy, Ferrant::kMz}) {
    EXPECT_NEAR(turned->PlasticValue(k), upright->PlasticValue(k), 1e-6 * upright->PlasticValue(k))
        << "component " << k;
  }
  // Flexural buckling with Mz about the weak axis, given in the profile's axes.
  FRT_InternalForces f{};
  f.N = -50.0;
  f.Mz = 3.0;
  FRT_InternalForces g = InProfileAxes(*turned, f);
  FRT_ResBuckling a, b;
  ASSERT_EQ(upright->Calc_B(235.0, &f, 3.0, 3.0, 1.0, 1.0, &a), 1);
  ASSERT_EQ(turned->Calc_B(235.0, &g, 3.0, 3.0, 1.0, 1.0, &b), 1);
  EXPECT_NEAR(b.utl, a.utl, 1e-6);
}

TEST(PrincipalAxes, ElasticResistanceOfATurnedSlenderI) {
  // The welded I with slender flanges (class 3 under My), upright and turned.
  const std::array<double, 7> welded{40.0, 0.8, 24.0, 1.0, 24.0, 1.0, 0.0};
  auto upright = Generated(0, welded);
  auto turned = Generated(0, welded, 30.0);
  FRT_InternalForces f{};
  f.My = 100.0;
  const FRT_InternalForces g = InProfileAxes(*turned, f);
  auto res = std::make_unique<FRT_ResElastic>();
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  upright->CalcElastic(235.0, &f, 0, r);
  turned->CalcElastic(235.0, &g, 0, r);
  ASSERT_EQ(upright->GoverningClass(), 3);
  ASSERT_EQ(turned->GoverningClass(), 3);
  const JqxSectionValues& s = upright->SectionValues();
  const double Wel = s.Iy / std::max(std::fabs(s.zMin), std::fabs(s.zMax));
  EXPECT_NEAR(turned->GetMyRdEl(235.0), Wel * 23.5 / 100.0, 1e-6);
  EXPECT_NEAR(turned->GetMzRdEl(235.0), upright->GetMzRdEl(235.0), 1e-6);
}

TEST(C1Ferrant, AdditionalValuesAreValidatedBeforeAnyIsTaken) {
  auto m = OnTheFly();
  const double v[3] = {205000.0, 79000.0, 12.5};
  m->SetAdditionalValues(v, 2);
  EXPECT_EQ(m->E(), 205000.0);
  EXPECT_EQ(m->G(), 79000.0);
  EXPECT_EQ(m->AdditionalLength(), 0.0);
  const double bad[3] = {190000.0, 75000.0, std::nan("")};
  EXPECT_THROW(m->SetAdditionalValues(bad, 3), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(m->E(), 205000.0);
  m->SetAdditionalValues(v, 7);  // beyond three: the first three
  EXPECT_EQ(m->AdditionalLength(), 12.5);
}

}  // namespace
