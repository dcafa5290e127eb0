// The DIN 18800 paths by hand: the b/t verdict of DIN 18800-1 and what it
// decides (plastic reserve, plastic or elastic resistances).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "c1_ferrant.h"
#include "steel_test_support.h"

namespace {

using steel_test::LastError;
using steel_test::Forces;

// S355 under DIN 18800: fy,k = 360 N/mm², gamma_M = 1.1.
constexpr double kFyk355 = 360.0;
constexpr double kFyd355 = kFyk355 / 1.1;

// A welded doubly symmetric I-girder (no root fillets) of the h family,
// gamma_M = 1.1; dimensions in cm.
class Girder {
 public:
  Girder(double hw, double tw, double b, double tf, const char* norm = "DIN")
      : h_(FRT_hStartGenerateProfile(norm, 0, 1.1, 1.1, 1.25, 0, hw, tw, b, tf, b, tf, 0.0, 0.0, "")),
        hw_(hw), tw_(tw), b_(b), tf_(tf) {}
  ~Girder() { FRT_hClose(h_); }
  Girder(const Girder&) = delete;
  Girder& operator=(const Girder&) = delete;
  int h() const { return h_; }
  double Height() const { return hw_ + 2 * tf_; }
  // By hand (cm⁴, cm³, cm²).
  double Iy() const {
    const double d = 0.5 * (hw_ + tf_);
    return tw_ * hw_ * hw_ * hw_ / 12 + 2 * (b_ * tf_ * tf_ * tf_ / 12 + b_ * tf_ * d * d);
  }
  double Wel() const { return Iy() / (0.5 * Height()); }
  double A() const { return hw_ * tw_ + 2 * b_ * tf_; }
  // The moment (kNm) that gives sigma (N/mm²) at the web's edges.
  double MomentForWebEdgeStress(double sigma) const { return 0.1 * sigma * Iy() / (0.5 * hw_) / 100; }

  std::unique_ptr<FRT_ResElastic> Elastic(double fy, FRT_InternalForces f, int reserve = 1) const {
    auto r = std::make_unique<FRT_ResElastic>();
    EXPECT_EQ(FRT_hCalcElastic(h_, fy, &f, reserve, r.get()), 1) << LastError();
    return r;
  }
  int Web(const FRT_ResElastic& r) const {
    for (int i = 0; i < r.nElements; ++i) {
      if (r.element[i].typ == 3 || r.element[i].typ == 4) return i;
    }
    return -1;
  }

 private:
  int h_;
  double hw_, tw_, b_, tf_;
};

// DIN 18800-1 Tables 12, 15 and 18 on a welded S355 girder, web 1200 x 8
// (c/t = 150), flanges 400 x 25 (outstand c/t = (400 - 8) / 2 / 25 = 7.84).
// Web in bending (psi = -1, alpha = 0.5): elastic-elastic 133 sqrt(240 /
// (sigma1 gamma_M)), elastic-plastic 37 / 0.5 sqrt(240 / 360) = 60.4,
// plastic-plastic 32 / 0.5 sqrt(240 / 360) = 52.3.  Flange in uniform
// compression: elastic-plastic 11 sqrt(240 / 360) = 8.98, plastic-plastic
// 9 sqrt(240 / 360) = 7.35: class 2.
TEST(DinVerdict, WeldedS355GirderByTables12To18) {
  Girder g(120.0, 0.8, 40.0, 2.5);
  ASSERT_NE(g.h(), 0);
  const double e = std::sqrt(240.0 / kFyk355);
  // sigma1 = 150 N/mm² at the web's edges: 133 sqrt(240 / 165) = 160.4 >
  // 150, elastic-elastic holds (the former scaling sqrt(fyd / sigma1) gave
  // 196.2, 22 % more).
  auto r = g.Elastic(kFyk355, Forces(0.0, g.MomentForWebEdgeStress(150.0)));
  const int web = g.Web(*r);
  ASSERT_GE(web, 0);
  const FRT_ResElasticElement& w = r->element[web];
  EXPECT_NEAR(w.ct, 150.0, 1e-9);
  EXPECT_NEAR(w.limit3, 133 * std::sqrt(240 / (150.0 * 1.1)), 0.1);
  EXPECT_EQ(w.limit3b, w.limit3);
  EXPECT_NEAR(w.limit2, 74 * e, 1e-9);
  EXPECT_NEAR(w.limit1, 64 * e, 1e-9);
  EXPECT_EQ(w.crossClass, 3);
  EXPECT_EQ(r->crossClass, 3);
  for (int i = 0; i < r->nElements; ++i) {
    if (r->element[i].typ != 1 && r->element[i].typ != 2) continue;
    if (r->element[i].sigma > 0.0) continue;  // the flange in tension is not rated
    EXPECT_NEAR(r->element[i].ct, 7.84, 1e-9) << i;
    EXPECT_NEAR(r->element[i].limit2, 11 * e, 1e-9) << i;
    EXPECT_NEAR(r->element[i].limit1, 9 * e, 1e-9) << i;
    EXPECT_EQ(r->element[i].crossClass, 2) << i;
  }
  // El. 750: no plastic reserve beyond Table 15; the utilisation is the
  // extreme fibre's sigma / fyd.
  const double sigmaMax = 150.0 * 0.5 * g.Height() / 60.0;
  EXPECT_NEAR(r->summary.utlSigma, sigmaMax / kFyd355, 1e-3);
  EXPECT_NEAR(r->utl, sigmaMax / kFyd355, 1e-3);

  // sigma1 = 250 N/mm²: 133 sqrt(240 / 275) = 124.2 < 150, beyond elastic-
  // elastic: class 4, the plate check of DIN 18800-3 is required.
  r = g.Elastic(kFyk355, Forces(0.0, g.MomentForWebEdgeStress(250.0)));
  EXPECT_EQ(r->element[web].crossClass, 4);
  EXPECT_EQ(r->crossClass, 4);
  EXPECT_NEAR(r->element[web].limit3, 133 * std::sqrt(240 / 275.0), 0.1);

  // A web of 20 mm (c/t = 60 <= 60.4) meets elastic-plastic: class 2, and
  // the reserve alpha_pl = 1.14 of El. 750 applies.
  Girder stocky(120.0, 2.0, 40.0, 2.5);
  const double M = stocky.MomentForWebEdgeStress(150.0);
  r = stocky.Elastic(kFyk355, Forces(0.0, M));
  EXPECT_EQ(r->crossClass, 2);
  const double sigma = M * 100 / stocky.Wel();  // kN/cm²
  EXPECT_NEAR(r->summary.utlSigma, sigma / 1.14 / (kFyd355 / 10), 1e-3);
}

// The member checks take Mel,d = Wel fyd when the plates do not meet Table
// 15 (DIN 18800-2 El. 314 with the elastic-elastic method), and the plastic
// check reports the elastic utilisation there (DIN 18800-1 7.5.3): 0.477
// elastic, where the plastic resistance alone would give 0.437.
TEST(DinVerdict, SlenderWebTakesTheElasticResistance) {
  Girder g(120.0, 0.8, 40.0, 2.5);
  const double My = g.MomentForWebEdgeStress(150.0);
  const double MelD = g.Wel() * kFyd355 / 1000.0;  // kNm
  FRT_InternalForces f = Forces(0.0, My);
  auto r = g.Elastic(kFyk355, f);
  ASSERT_EQ(r->crossClass, 3);

  double u = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(g.h(), kFyk355, &f, &u), 1);
  EXPECT_NEAR(u, My / MelD, 1e-3);
  EXPECT_NEAR(u, 0.4775, 5e-4);
  Girder ec(120.0, 0.8, 40.0, 2.5, "EC");
  double plastic = 0.0;
  FRT_hCalcPlastic(ec.h(), kFyk355, &f, &plastic);
  const double Wpl = 40 * 2.5 * 122.5 + 0.8 * 120 * 120 / 4;
  EXPECT_NEAR(plastic, My / (Wpl * kFyd355 / 1000), 2e-3);
  EXPECT_LT(plastic, u);

  // El. 314 with N = -10 kN over short lengths (kappa = 1, delta n = 0):
  // N / Npl,d + M / Mel,d.
  FRT_ResBuckling b;
  FRT_InternalForces g1 = Forces(-10.0, My);
  ASSERT_EQ(FRT_hCalcBuckling(g.h(), kFyk355, &g1, 0.001, 0.001, 1.0, 1.0, &b), 1);
  EXPECT_NEAR(b.utl_y, 10.0 / (g.A() * kFyd355 / 10) + My / MelD, 1e-3);
  // With a stocky web the plastic moment stands.
  Girder stocky(120.0, 2.0, 40.0, 2.5);
  stocky.Elastic(kFyk355, f);
  FRT_InternalForces g2 = Forces(-10.0, My);
  double values[8] = {};
  FRT_hGetPlasticValues(stocky.h(), kFyd355, values);
  ASSERT_EQ(FRT_hCalcBuckling(stocky.h(), kFyk355, &g2, 0.001, 0.001, 1.0, 1.0, &b), 1);
  EXPECT_NEAR(b.utl_y, 10.0 / values[0] + My / values[4], 1e-3);
}

}  // namespace
