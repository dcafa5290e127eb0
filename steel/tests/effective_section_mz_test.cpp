// The class-4 cross-section check (FRT_hCalcPlastic / FRT_iCalcPlastic,
// "EC") under bending about the weak axis and all forces together: each
// plate's effective width from its own membrane stresses, psi and k_sigma
// (EN 1993-1-5 4.4, Tables 4.1 and 4.2), against hand values and an
// effective section computed apart from EN 1993-1-5 4.3, 4.4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "FerrantG.h"
#include "JqxReg.h"
#include "steel_test_support.h"

namespace {

using steel_test::Forces;
using steel_test::LastError;

double Plastic(int h, FRT_InternalForces f, double fy = 355.0, bool iFamily = false) {
  double u = -1.0;
  EXPECT_EQ((iFamily ? FRT_iCalcPlastic : FRT_hCalcPlastic)(h, fy, &f, &u), 1) << LastError();
  return u;
}

// ---- Hand cases ---------------------------------------------------------------

// Welded I (shape 0), web 60 x 0.8, flanges 40 x 1.2, S355 (eps 0.8136).
// Mz 250 alone: the outstands on the compressed side have their tips in
// compression and the web junction at zero: psi = 0, k_sigma = 0.57 (EN
// 1993-1-5 Table 4.2, free edge in compression), c/t = 19.6 / 1.2 = 16.33,
// lambda_p = 16.33 / (28.4 0.8136 sqrt 0.57) = 0.936, rho = (0.936 - 0.188)
// / 0.936² = 0.854 (4.4(2)): 2 x 2.87 x 1.2 cm² lost at the tips, the
// centroid 0.93 cm towards the tension side, Iz,eff = 10305 cm⁴, the tension
// tip 19.07 cm away: 25000 / (10305 / 19.07) / 35.5 = 1.303 (with c = 20
// from the web's mid-plane 1.328).  The library takes the outstand from the
// web's mid-plane and lets psi follow the effective section (4.4(4), NOTE
// 1), with the web rated from its own (mid-plane) stresses: 1.343, on the
// safe side of both.  The gross section gave 1.100, the web cut as if compressed.
// N -600, My 100, Mz 150: the compressed tips psi 0.23 (k_sigma 0.525,
// rho 0.827) and 0.05 (0.560, 0.848), the web psi 0.18 (k_sigma 6.65, rho
// 0.684), N e_N added (EN 1993-1-1 (6.44)): 1.03 to 1.05 by hand, the web
// of 61.2 between the flanges' mid-planes 1.056 (0.882 before).
TEST(EffectiveSectionUnderMz, WeldedIHandCases) {
  struct Case {
    double N, My, Mz, low, high;
  };
  const Case cases[] = {{0, 0, 250, 1.30, 1.35}, {-600, 100, 150, 1.03, 1.06}};
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, 60, 0.8, 40, 1.2, 40, 1.2, 0,
                                          0.0, nullptr);
  const int profile = JQX_PRO_Create();
  ASSERT_GE(profile, 0);
  ASSERT_EQ(JQX_PRO_GenerateProfile(profile, 0, 60, 0.8, 40, 1.2, 40, 1.2, 0), 0);
  JQX_PRO_Calculate(profile);
  const int i = FRT_iStart(profile, "EC", 0, 1.0, 1.0, 1.25, 0.0, nullptr);
  ASSERT_NE(i, 0) << LastError();
  for (const Case& c : cases) {
    for (bool iFamily : {false, true}) {
      const double u = Plastic(iFamily ? i : h, Forces(c.N, c.My, c.Mz), 355.0, iFamily);
      EXPECT_GE(u, c.low) << c.N << " " << c.My << " " << c.Mz << " i " << iFamily;
      EXPECT_LE(u, c.high) << c.N << " " << c.My << " " << c.Mz << " i " << iFamily;
    }
    // The sign of Mz mirrors the section.
    EXPECT_NEAR(Plastic(h, Forces(c.N, c.My, -c.Mz)), Plastic(h, Forces(c.N, c.My, c.Mz)), 1e-9);
  }
  FRT_hClose(h);
  FRT_iClose(i);
  JQX_PRO_Delete(profile);
}

// ---- An effective section computed apart ------------------------------------

// A plate of the centre-line model: a rectangle along (y0, z0) - (y1, z1).
struct Rect {
  double y0, z0, y1, z1, t;
};

struct Props {
  double A = 0, y = 0, z = 0, Iy = 0, Iz = 0, Iyz = 0;
};

Props PropsOf(const std::vector<Rect>& rects) {
  Props p;
  double Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
  for (const Rect& r : rects) {
    const double L = std::hypot(r.y1 - r.y0, r.z1 - r.z0);
    if (L <= 0) continue;
    const double cy = (r.y1 - r.y0) / L, cz = (r.z1 - r.z0) / L, a = L * r.t;
    const double ym = 0.5 * (r.y0 + r.y1), zm = 0.5 * (r.z0 + r.z1);
    p.A += a;
    Sy += a * zm;
    Sz += a * ym;
    // Own second moments of the rectangle (length along c, thickness across).
    const double along = r.t * L * L * L / 12, across = L * r.t * r.t * r.t / 12;
    Iyy += a * zm * zm + along * cz * cz + across * cy * cy;
    Izz += a * ym * ym + along * cy * cy + across * cz * cz;
    Iyz += a * ym * zm + (along - across) * cy * cz;
  }
  p.y = Sz / p.A;
  p.z = Sy / p.A;
  p.Iy = Iyy - p.A * p.z * p.z;
  p.Iz = Izz - p.A * p.y * p.y;
  p.Iyz = Iyz - p.A * p.y * p.z;
  return p;
}

// kN/cm², compression negative: N at the gross centroid (y0, z0), the
// moments My (compressing -z... as the library: sigma = My z / Iy - Mz y /
// Iz for principal axes) about the section's own centroid.
struct Load {
  double N, My, Mz, y0, z0;
  double At(const Props& p, double y, double z) const {
    const double my = 100 * My + N * (z0 - p.z), mz = 100 * Mz - N * (y0 - p.y);
    const double dy = y - p.y, dz = z - p.z, det = p.Iy * p.Iz - p.Iyz * p.Iyz;
    return N / p.A + (my * (p.Iz * dz - p.Iyz * dy) + mz * (p.Iyz * dz - p.Iy * dy)) / det;
  }
};

// A plate that may buckle: from its supported edge S (or first edge of an
// internal plate) to its other edge E, with c its width.
struct Plate {
  double yS, zS, yE, zE, t;
  bool outstand;  // E is a free edge
};

double KSigmaInternal(double psi) {  // EN 1993-1-5 Table 4.1
  if (psi > 0) return 8.2 / (1.05 + psi);
  if (psi > -1) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
  return 5.98 * (1 - psi) * (1 - psi);
}

// The effective pieces of a plate at the edge stresses sS, sE (fractions of
// the width from S, as [from, to] intervals).
std::vector<std::pair<double, double>> EffectivePieces(const Plate& p, double sS, double sE,
                                                       double fy) {
  const double c = std::hypot(p.yE - p.yS, p.zE - p.zS);
  if (sS >= 0 && sE >= 0) return {{0, 1}};
  const bool sIsMax = sS <= sE;  // S carries sigma_1, the larger compression
  const double s1 = std::min(sS, sE), s2 = std::max(sS, sE);
  const double psi = s2 / s1;
  const double eps = std::sqrt(235 / fy);
  double k, rho;
  auto lambda = [&](double kk) { return c / p.t / (28.4 * eps * std::sqrt(kk)); };
  if (!p.outstand) {
    k = KSigmaInternal(psi);
    const double l = lambda(k);
    rho = l <= 0.5 + std::sqrt(0.085 - 0.055 * psi) ? 1 : (l - 0.055 * (3 + psi)) / (l * l);
  } else {
    // Table 4.2: the free edge in compression (upper part) or the
    // supported edge (lower part).
    if (!sIsMax) {
      k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    } else {
      k = psi >= 1 ? 0.43 : psi > 0 ? 0.578 / (psi + 0.34) : psi > -1 ? 1.7 - 5 * psi + 17.1 * psi * psi : 23.8;
    }
    const double l = lambda(k);
    rho = l <= 0.748 ? 1 : (l - 0.188) / (l * l);
  }
  rho = std::min(rho, 1.0);
  if (rho >= 1) return {{0, 1}};
  // Compressed share of the width, measured from the sigma_1 edge.
  const double bc = psi < 0 ? 1 / (1 - psi) : 1;
  std::vector<std::pair<double, double>> fromMax;  // from the sigma_1 edge
  if (!p.outstand) {
    if (psi >= 1) {
      fromMax = {{0, 0.5 * rho}, {1 - 0.5 * rho, 1}};
    } else if (psi >= 0) {
      const double be1 = 2 * rho / (5 - psi);
      fromMax = {{0, be1}, {be1 + 1 - rho, 1}};
    } else {
      const double beff = rho * bc;
      fromMax = {{0, 0.4 * beff}, {bc - 0.6 * beff, 1}};
    }
  } else if (sIsMax) {  // supported edge in compression: beff at the support
    fromMax = {{0, rho * bc}};
    if (psi < 0) fromMax.push_back({bc, 1});
  } else {  // free edge in compression: the tip (1 - rho) bc is lost
    fromMax = {{(1 - rho) * bc, 1}};
  }
  std::vector<std::pair<double, double>> pieces;
  for (auto [a, b] : fromMax) {
    if (sIsMax) pieces.push_back({a, b});
    else pieces.push_back({1 - b, 1 - a});
  }
  return pieces;
}

// EN 1993-1-5 4.3(5), 4.4(4) NOTE 1: the effective section of all forces
// together, psi of each step from the section of the step before, until the
// second moments settle; then the largest elastic stress at a corner of the
// effective plates (EN 1993-1-1 (6.44)) over fy.
double ReferenceUtilisation(const std::vector<Rect>& fixed, const std::vector<Plate>& plates,
                            const FRT_InternalForces& f, double fy) {
  std::vector<Rect> gross = fixed;
  for (const Plate& p : plates) gross.push_back({p.yS, p.zS, p.yE, p.zE, p.t});
  const Props g = PropsOf(gross);
  const Load load{f.N, f.My, f.Mz, g.y, g.z};
  Props current = g;
  std::vector<Rect> section = gross;
  for (int step = 0; step < 20; ++step) {
    section = fixed;
    for (const Plate& p : plates) {
      const double sS = load.At(current, p.yS, p.zS), sE = load.At(current, p.yE, p.zE);
      for (auto [a, b] : EffectivePieces(p, sS, sE, fy)) {
        section.push_back({p.yS + a * (p.yE - p.yS), p.zS + a * (p.zE - p.zS),
                           p.yS + b * (p.yE - p.yS), p.zS + b * (p.zE - p.zS), p.t});
      }
    }
    const Props next = PropsOf(section);
    const bool settled = std::fabs(next.Iy - current.Iy) < 1e-6 * next.Iy &&
                         std::fabs(next.Iz - current.Iz) < 1e-6 * next.Iz;
    current = next;
    if (settled) break;
  }
  double largest = 0;
  for (const Rect& r : section) {
    const double L = std::hypot(r.y1 - r.y0, r.z1 - r.z0);
    if (L <= 0) continue;
    const double ny = -(r.z1 - r.z0) / L * r.t / 2, nz = (r.y1 - r.y0) / L * r.t / 2;
    for (double y : {r.y0, r.y1}) {
      const double z = y == r.y0 ? r.z0 : r.z1;
      for (int side : {-1, 1}) {
        largest = std::max(largest, std::fabs(load.At(current, y + side * ny, z + side * nz)));
      }
    }
  }
  return largest / (fy / 10);
}

struct Shape {
  std::vector<Rect> fixed;    // never buckles (over a web or in a corner)
  std::vector<Plate> plates;  // EN 1993-1-1 Table 5.2 widths c
  std::vector<Rect> lines;    // the wall lines the library takes
};

// Welded I: flanges bf x tf, web hw x tw between the flanges' inner faces;
// outstands c = (bf - tw) / 2 from the web's faces.
Shape WeldedI(double bf, double tf, double hw, double tw) {
  const double zf = (hw + tf) / 2, a = tw / 2, b = bf / 2;
  Shape s;
  for (double z : {-zf, zf}) {
    s.fixed.push_back({-a, z, a, z, tf});
    s.plates.push_back({a, z, b, z, tf, true});
    s.plates.push_back({-a, z, -b, z, tf, true});
    s.lines.push_back({-b, z, b, z, tf});
  }
  s.plates.push_back({0, -hw / 2, 0, hw / 2, tw, false});
  s.lines.push_back({0, -zf, 0, zf, tw});
  return s;
}

// Welded box: flanges b x tf and webs h x tw, mid-planes b and h apart,
// each wall line whole to the corner (as the cross-section library counts
// a corner); flanges c = b - tw between the webs' faces, webs c = h - tf
// between the flanges' faces.
Shape Box(double b, double tf, double h, double tw) {
  const double y = b / 2, z = h / 2;
  Shape s;
  for (double zf : {-z, z}) {
    s.plates.push_back({-y + tw / 2, zf, y - tw / 2, zf, tf, false});
    s.fixed.push_back({-y, zf, -y + tw / 2, zf, tf});
    s.fixed.push_back({y - tw / 2, zf, y, zf, tf});
    s.lines.push_back({-y, zf, y, zf, tf});
  }
  for (double yw : {-y, y}) {
    s.plates.push_back({yw, -z + tf / 2, yw, z - tf / 2, tw, false});
    s.fixed.push_back({yw, -z, yw, -z + tf / 2, tw});
    s.fixed.push_back({yw, z - tf / 2, yw, z, tw});
    s.lines.push_back({yw, -z, yw, z, tw});
  }
  return s;
}

int Member(const Shape& s) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, nullptr);
  for (const Rect& r : s.lines) FRT_hAddLine(h, 0, r.y0, r.z0, r.y1, r.z1, r.t, r.t, 0, 0, 0, 0);
  EXPECT_EQ(FRT_hCalculate(h), 1) << LastError();
  return h;
}

// The library against the section computed apart: not more than 2 % below
// it; at most 7 % above (it takes the plates' widths between mid-planes,
// 1 to 3 % wider than c, and psi below -1 as -1).  Only where the section
// is class 4: below the class-3 limit raised for the actual stress (EN
// 1993-1-1 5.5.2(9)) the gross section holds.  False when it is not.
bool ExpectAgreement(const Shape& s, FRT_InternalForces f, double fy) {
  const int h = Member(s);
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_hCalcElastic(h, fy, &f, 0, elastic.get());
  if (elastic->crossClass != 4) {
    FRT_hClose(h);
    return false;
  }
  double gross[23] = {};
  FRT_hGetTqsValues(h, gross);
  std::vector<Rect> all = s.fixed;
  for (const Plate& p : s.plates) all.push_back({p.yS, p.zS, p.yE, p.zE, p.t});
  EXPECT_NEAR(PropsOf(all).A, gross[0], 1e-6 * gross[0]);  // the same gross section
  const double u = Plastic(h, f, fy);
  const double ref = ReferenceUtilisation(s.fixed, s.plates, f, fy);
  EXPECT_GE(u / ref, 0.98) << (s.lines.size() == 3 ? "I " : "box ") << s.lines[0].t << " " << s.lines.back().t << " N " << f.N << " My " << f.My << " Mz " << f.Mz << ": " << u
                           << " against " << ref;
  EXPECT_LE(u / ref, 1.07) << "N " << f.N << " My " << f.My << " Mz " << f.Mz << ": " << u
                           << " against " << ref;
  FRT_hClose(h);
  return true;
}

TEST(EffectiveSectionUnderMz, HandCaseAgreesWithTheSectionComputedApart) {
  const Shape s = WeldedI(40, 1.2, 60, 0.8);
  EXPECT_NEAR(ReferenceUtilisation(s.fixed, s.plates, Forces(0, 0, 250), 355), 1.31, 0.015);
  EXPECT_TRUE(ExpectAgreement(s, Forces(0, 0, 250), 355));
  EXPECT_TRUE(ExpectAgreement(s, Forces(-600, 100, 150), 355));
}

// Box 40 x 60 (flanges 1.0, webs 0.6): under Mz the webs are the compressed
// flanges of that axis (internal, psi 1) and the flanges are bent.
TEST(EffectiveSectionUnderMz, BoxAgreesWithTheSectionComputedApart) {
  const Shape s = Box(40, 1.0, 60, 0.6);
  for (const FRT_InternalForces& f :
       {Forces(0, 0, 400), Forces(-500, 0, 300), Forces(-300, 200, 250), Forces(0, 500, -350)}) {
    EXPECT_TRUE(ExpectAgreement(s, f, 355));
  }
}

// Random welded I and box sections with slender plates under N, My and Mz
// together (a fixed seed: the same cases every run).
TEST(EffectiveSectionUnderMz, RandomSectionsAgreeWithTheSectionComputedApart) {
  std::mt19937 random(50);
  auto in = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  int compared[2] = {0, 0};
  for (int k = 0; k < 24; ++k) {
    const bool box = k % 2 == 1;
    const double fy = k % 4 < 2 ? 355 : 235;
    const Shape s = box ? Box(in(30, 50), in(0.6, 1.0), in(40, 80), in(0.5, 0.8))
                        : WeldedI(in(30, 50), in(1.0, 1.6), in(50, 90), in(0.5, 0.8));
    const FRT_InternalForces f = Forces(-in(200, 1500), in(-600, 600), in(-300, 300));
    if (ExpectAgreement(s, f, fy)) ++compared[box];
  }
  EXPECT_GE(compared[0], 5);
  EXPECT_GE(compared[1], 5);
}

}  // namespace
