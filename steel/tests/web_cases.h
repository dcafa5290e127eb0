// Hand cases of webs, worked from the clauses and shared by the tests of
// both builds: the shear areas of EN 1993-1-1 6.2.6(3) ("EC") and of DIN
// 18800-1 Table 16 ("DIN"), eta_3 of the EC plate buckling check (EN
// 1993-1-5 5.1(2), 5.2, 5.3, Table 5.1), and the class of a web on the
// neutral axis (EN 1993-1-1 Table 5.2, DIN 18800-1 Table 15).
// Include after the build's own header (FerrantG.h, or Ferrant.h where
// FRT_NARROW_BUILD is defined) and JqxReg.h.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace web_cases {

inline const double kRoot3 = std::sqrt(3.0);

// A profile of the standard database (folder, name), or, with folder null,
// a welded doubly symmetric I generated as shape 0: clear web hw x tw,
// flanges b x tf, no fillets (cm).
struct Section {
  const char* folder;
  const char* name;
  double hw, tw, b, tf;
};

inline constexpr Section kWeldedI500{nullptr, "welded I 500x250x16/10", 46.8, 1.0, 25.0, 1.6};
inline constexpr Section kWeldedI1000{nullptr, "welded I 1000x300x20/8", 96.0, 0.8, 30.0, 2.0};
inline constexpr Section kHeb300{"HEB", "HEB 300", 0, 0, 0, 0};
inline constexpr Section kRhs50x30x4{"RHS", "RHS 50x30x4", 0, 0, 0, 0};
inline constexpr Section kShs100x6{"SHS", "SHS 100x100x6.3", 0, 0, 0, 0};
inline constexpr Section kIpe400{"IPE", "IPE 400", 0, 0, 0, 0};
inline constexpr Section kHea600{"HEA", "HEA 600", 0, 0, 0, 0};

// A member of the build under test over the section, gamma_M0 1.0 (handle
// 0 when it cannot be opened).  The narrow build has no generated shapes of
// its own: it takes an i member over a JqxReg profile of the test's.
class Member {
 public:
  Member(const Section& s, const char* norm, double gammaM1) {
#ifdef FRT_NARROW_BUILD
    if (s.folder) {
      handle_ = FRT_hStart(JQX_STANDARD_DB, s.folder, s.name, norm, 0, 1.0, gammaM1, 1.25);
      return;
    }
    profile_ = JQX_PRO_Create();
    JQX_PRO_GenerateProfile(profile_, 0, s.hw, s.tw, s.b, s.tf, s.b, s.tf, 0.0);
    JQX_PRO_Calculate(profile_);
    handle_ = FRT_iStart(profile_, norm, 0, 1.0, gammaM1, 1.25);
#else
    handle_ = s.folder ? FRT_hStart(JQX_STANDARD_DB, s.folder, s.name, norm, 0, 1.0, gammaM1, 1.25, 0.0, nullptr)
                       : FRT_hStartGenerateProfile(norm, 0, 1.0, gammaM1, 1.25, 0, s.hw, s.tw, s.b, s.tf,
                                                   s.b, s.tf, 0.0, 0.0, nullptr);
#endif
  }
  ~Member() {
    if (profile_ < 0) {
      FRT_hClose(handle_);
      return;
    }
    FRT_iClose(handle_);
    JQX_PRO_Delete(profile_);
  }
  Member(const Member&) = delete;
  Member& operator=(const Member&) = delete;
  int handle() const { return handle_; }
  // The export of the member's family.
  template <class F>
  F Of(F h, F i) const {
    return profile_ < 0 ? h : i;
  }

 private:
  int handle_ = 0;
  int profile_ = -1;
};

// EN 10210-2: A = 2 t (b + h - 2 t) - (4 - pi)(ro² - ri²), ro = 1.5 t, ri = t
// (cm²).
inline double HotFinishedRhsArea(double h, double b, double t) {
  const double ro = 1.5 * t, ri = t;
  return 2.0 * t * (b + h - 2.0 * t) - (4.0 - std::numbers::pi) * (ro * ro - ri * ri);
}

// HEB 300 after EN 10365: A 149.1 cm², b 30, tf 1.9, tw 1.1, r 2.7 cm; EN
// 1993-1-1 6.2.6(3)(a): Av = A - 2 b tf + (tw + 2 r) tf = 47.45 cm².
inline const double kHeb300Av = 149.1 - 2.0 * 30.0 * 1.9 + (1.1 + 2.0 * 2.7) * 1.9;

// Vpl,z and Vpl,y (kN) at the strength fy itself; Vy below 0: not checked.
struct ShearArea {
  const char* norm;
  Section section;
  double fy;
  double Vz, Vy;
};

inline const double kRhsA = HotFinishedRhsArea(5.0, 3.0, 0.4);      // 5.588 cm²
inline const double kShsA = HotFinishedRhsArea(10.0, 10.0, 0.63);   // 23.19 cm²

inline const ShearArea kShearAreas[] = {
    // EN 1993-1-1 6.2.6(3)(f): A h / (b + h) parallel to the depth, A b /
    // (b + h) parallel to the width: 71.59 and 42.96 kN (2 (h - t) t gave
    // 75.43).
    {"EC", kRhs50x30x4, 355.0, kRhsA * 5.0 / 8.0 * 35.5 / kRoot3, kRhsA * 3.0 / 8.0 * 35.5 / kRoot3},
    {"EC", kShs100x6, 355.0, kShsA / 2.0 * 35.5 / kRoot3, kShsA / 2.0 * 35.5 / kRoot3},
    // "DIN": the webs alone, 2 (h - t) t.
    {"DIN", kRhs50x30x4, 355.0, 2.0 * 4.6 * 0.4 * 35.5 / kRoot3, 2.0 * 2.6 * 0.4 * 35.5 / kRoot3},
    // EN 1993-1-1 6.2.6(3)(a), the root radius counted: 972.5 kN.
    {"EC", kHeb300, 355.0, kHeb300Av * 35.5 / kRoot3, -1.0},
    // DIN 18800-1 Table 16: (h - t) s = 28.1 x 1.1 cm².
    {"DIN", kHeb300, 355.0, 28.1 * 1.1 * 35.5 / kRoot3, -1.0},
    // EN 1993-1-1 6.2.6(3)(d): eta hw tw, eta of EN 1993-1-5 5.1(2) as the
    // library takes it: 1.2 up to 356 N/mm², 1.05 above.
    {"EC", kWeldedI500, 235.0, 1.2 * 46.8 * 1.0 * 23.5 / kRoot3, -1.0},
    {"EC", kWeldedI500, 460.0, 1.05 * 46.8 * 1.0 * 46.0 / kRoot3, -1.0},
};

// eta_3 of FRT_xCalc_PlateBuckling_EffCrossection, S235, gamma_M0 1.0.
struct WebShear {
  Section section;
  double gammaM1, a, V;  // -, cm, kN
  double eta3;
};

// EN 1993-1-5 5.3(3) and Table 5.1 (non-rigid end post): chi_w of a web
// hw x tw (cm) S235 between stiffeners a apart, k_tau of Annex A.3.
inline double ChiW(double hw, double tw, double a) {
  const double alpha = a / hw;
  const double kTau = alpha >= 1.0 ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha);
  const double lambdaW = hw / (37.4 * tw * std::sqrt(kTau));
  return lambdaW < 0.83 / 1.2 ? 1.2 : 0.83 / lambdaW;
}

inline const WebShear kWebShear[] = {
    // hw / tw = 46.8 <= 72 eps / eta = 60: no shear buckling, eta_3 = V /
    // Vpl,Rd with Av = eta hw tw (EN 1993-1-5 5.1(2), EN 1993-1-1 6.2.6):
    // Vpl,Rd = 762.0 kN.
    {kWeldedI500, 1.0, 93.6, 0.0, 0.0},
    {kWeldedI500, 1.0, 93.6, 762.0, 762.0 / (1.2 * 46.8 * 1.0 * 23.5 / kRoot3)},    // 1.000
    {kWeldedI500, 1.0, 93.6, 1905.0, 1905.0 / (1.2 * 46.8 * 1.0 * 23.5 / kRoot3)},  // 2.500
    {kHeb300, 1.0, 100.0, 2000.0, 2000.0 / (kHeb300Av * 23.5 / kRoot3)},           // 3.108
    // hw / tw = 120 > 60: Vbw,Rd = chi_w fyw hw t / (sqrt 3 gamma_M1) (EN
    // 1993-1-5 5.2(1)); a / hw 0.5: lambda_w 0.637 < 0.83 / eta, chi_w =
    // eta: 0.26392 (eta gamma_M1 / gamma_M0 on fy / gamma_M1 gave 0.23992).
    {kWeldedI1000, 1.1, 48.0, 300.0,
     300.0 * kRoot3 * 1.1 / (ChiW(96.0, 0.8, 48.0) * 23.5 * 96.0 * 0.8)},
    // a / hw 10, gamma_M1 1.2: lambda_w 1.383, chi_w = 0.83 / lambda_w =
    // 0.600: 0.5758 (lambda_w from fy / gamma_M1 gave 0.5256).
    {kWeldedI1000, 1.2, 960.0, 300.0,
     300.0 * kRoot3 * 1.2 / (ChiW(96.0, 0.8, 960.0) * 23.5 * 96.0 * 0.8)},
};

// Mz alone on a deep I: the web lies on the neutral axis, one face
// compressed and the other in tension, and carries no stress of its own;
// EN 1993-1-1 Table 5.2 and DIN 18800-1 Table 15 rate each plate from its
// own stresses, so it limits nothing (compressed, the webs would be class
// 3: IPE 400 c/t = (400 - 27 - 42) / 8.6 = 38.5 > 38 eps at S235, HEA 600
// c/t = (590 - 50 - 54) / 13 = 37.4 > 38 eps = 30.9 at S355; under "DIN"
// 37 e).  The flanges, c/t 4.8 and 4.7, are class 1, and the cross-section
// check keeps the plastic reserve about z: Mz / (Wpl,z fy) under "EC" with
// Wpl,z of EN 10365, 229 and 1156 cm³.
struct NeutralAxis {
  const char* norm;
  Section section;
  double fy, Mz, WplZ;
};

inline const NeutralAxis kNeutralAxis[] = {
    {"EC", kIpe400, 235.0, 40.0, 229.0},
    {"EC", kHea600, 355.0, 300.0, 1156.0},
    {"DIN", kIpe400, 240.0, 40.0, 229.0},
    {"DIN", kHea600, 360.0, 300.0, 1156.0},
};

inline void CheckNeutralAxis() {
  for (const NeutralAxis& c : kNeutralAxis) {
    const std::string label = std::string(c.norm) + " " + c.section.name;
    Member m(c.section, c.norm, 1.0);
    ASSERT_GT(m.handle(), 0) << label;
    FRT_InternalForces f{};
    f.Mz = c.Mz;
    FRT_ResElastic elastic{};
    ASSERT_EQ(m.Of(FRT_hCalcElastic, FRT_iCalcElastic)(m.handle(), c.fy, &f, 0, &elastic), 1) << label;
    EXPECT_EQ(elastic.crossClass, 1) << label;
    double u = 0.0;
    ASSERT_EQ(m.Of(FRT_hCalcPlastic, FRT_iCalcPlastic)(m.handle(), c.fy, &f, &u), 1) << label;
    if (std::string(c.norm) == "EC") {
      EXPECT_NEAR(u, c.Mz * 100.0 / (c.WplZ * c.fy / 10.0), 0.02 * u) << label;
    } else {
      // Plastic, whatever the shape factor counts up to (DIN 18800-1 El.
      // 755: at most 1.25): below the elastic utilisation.
      EXPECT_LT(u, 0.85 * elastic.utl) << label;
    }
  }
}

// All tables through the exports of the build under test.
inline void CheckShearAreas() {
  for (const ShearArea& c : kShearAreas) {
    const std::string label = std::string(c.norm) + " " + c.section.name + " fy " + std::to_string(c.fy);
    Member m(c.section, c.norm, 1.0);
    ASSERT_GT(m.handle(), 0) << label;
    double v[8] = {};
    ASSERT_EQ(m.Of(FRT_hGetPlasticValues, FRT_iGetPlasticValues)(m.handle(), c.fy, v), 1) << label;
    EXPECT_NEAR(v[2], c.Vz, 0.002 * c.Vz) << label;
    if (c.Vy >= 0.0) {
      EXPECT_NEAR(v[1], c.Vy, 0.002 * c.Vy) << label;
    }
  }
}

inline void CheckWebShear() {
  for (const WebShear& c : kWebShear) {
    const std::string label = std::string(c.section.name) + " V " + std::to_string(c.V) +
                              " gammaM1 " + std::to_string(c.gammaM1);
    Member m(c.section, "EC", c.gammaM1);
    ASSERT_GT(m.handle(), 0) << label;
    FRT_InternalForces f{};
    f.Vz = c.V;
    FRT_ResKranBuckling r{};
    const auto check = m.Of(FRT_hCalc_PlateBuckling_EffCrossection, FRT_iCalc_PlateBuckling_EffCrossection);
#ifdef FRT_NARROW_BUILD
    ASSERT_EQ(check(m.handle(), 235.0, &f, c.a, false, nullptr, nullptr, &r), 1) << label;
#else
    ASSERT_EQ(check(m.handle(), 235.0, &f, c.a, false, nullptr, nullptr, &r, false), 1) << label;
#endif
    EXPECT_NEAR(r.utlTau, c.eta3, 0.001 * c.eta3 + 1e-12) << label;
    // Without moments, eta_1 bar stays below Mf,Rd / Mpl,Rd: the interaction
    // of 7.1(1) is eta_3 itself.
    EXPECT_NEAR(r.utlInteraction, c.eta3, 0.001 * c.eta3 + 1e-12) << label;
  }
}

}  // namespace web_cases
