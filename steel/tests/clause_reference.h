// Design values written from the clauses alone, for the matrix tests of the
// steel checks: EN 1993-1-1 6.2, 6.3.1 to 6.3.3 with Annex B, EN 1993-1-5 4,
// 5 and Annex A, DIN 18800-1 El. 749 to 758, DIN 18800-2 El. 304 to 323 and
// DIN 18800-3 Table 1.  Nothing here calls the library: sections are built
// from their plates and the plastic resistances come from a fibre model.
//
// Units: cm, cm², kN, kNcm inside; N/mm² for strengths (fy / 10 = kN/cm²).
// Signs as the library's: N tension positive, sigma = N/A + My z/Iy - Mz y/Iz
// with z downward (DIN 18800 and the library's convention).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace clause_ref {

inline constexpr double kE = 210000.0;  // N/mm², EN 1993-1-1 3.2.6
inline constexpr double kG = 81000.0;   // N/mm²
inline constexpr double kPi = 3.14159265358979;

inline double Eps(double fy) { return std::sqrt(235.0 / fy); }

// ---- Sections built from rectangles ----------------------------------------

// A rectangle of the section: centre (y, z), extent along y (by) and z (bz).
// shearZ / shearY: part of the shear area of Vz / Vy (EN 1993-1-1 6.2.8(3)
// reduces its yield strength).
struct Rect {
  double y, z, by, bz;
  bool shearZ = false, shearY = false;
};

struct Fibre {
  double y, z, A;
  bool shearZ, shearY;
};

struct Section {
  std::vector<Rect> rects;
  std::vector<Fibre> points;  // concentrated areas (root fillets), no shear
  // Filled by Finish(): centroidal values.
  double A = 0, yS = 0, zS = 0, Iy = 0, Iz = 0, Iyz = 0;
  double It = 0, Iw = 0;
  double Avz = 0, Avy = 0;  // shear areas, EN 1993-1-1 6.2.6(3)
  double zExt = 0, yExt = 0;  // largest distances of the outline from the centroid
  bool circular = false;     // fibres on a ring: extreme fibre exact
  double ringR = 0, ringT = 0;
  std::vector<Fibre> fibres;  // about the centroid

  void Finish(int n = 16) {
    A = 0;
    double sy = 0, sz = 0;
    for (const Rect& r : rects) {
      const double a = r.by * r.bz;
      A += a, sy += a * r.y, sz += a * r.z;
    }
    for (const Fibre& p : points) A += p.A, sy += p.A * p.y, sz += p.A * p.z;
    yS = sy / A, zS = sz / A;
    Iy = Iz = Iyz = 0;
    fibres.clear();
    for (const Rect& r : rects) {
      const double a = r.by * r.bz, dy = r.y - yS, dz = r.z - zS;
      Iy += r.by * r.bz * r.bz * r.bz / 12 + a * dz * dz;
      Iz += r.bz * r.by * r.by * r.by / 12 + a * dy * dy;
      Iyz += a * dy * dz;
      zExt = std::max(zExt, std::abs(dz) + r.bz / 2);
      yExt = std::max(yExt, std::abs(dy) + r.by / 2);
      const int ny = r.by >= r.bz ? n : std::max(2, int(n * r.by / r.bz) / 2 * 2);
      const int nz = r.bz > r.by ? n : std::max(2, int(n * r.bz / r.by) / 2 * 2);
      for (int i = 0; i < ny; ++i)
        for (int k = 0; k < nz; ++k)
          fibres.push_back({dy - r.by / 2 + (i + 0.5) * r.by / ny,
                            dz - r.bz / 2 + (k + 0.5) * r.bz / nz, a / (ny * nz), r.shearZ,
                            r.shearY});
    }
    for (const Fibre& p : points) {
      const double dy = p.y - yS, dz = p.z - zS;
      Iy += p.A * dz * dz, Iz += p.A * dy * dy, Iyz += p.A * dy * dz;
      fibres.push_back({dy, dz, p.A, false, false});
    }
  }
  double WelY() const { return Iy / zExt; }
  double WelZ() const { return Iz / yExt; }
};

// Doubly symmetric I: clear web hw, web tw, flanges b x tf, root radius r
// (0 welded).  EN 1993-1-1 6.2.6(3)(a), (d).
inline Section ISection(double hw, double tw, double b, double tf, double r) {
  Section s;
  const double zf = (hw + tf) / 2;
  s.rects = {{0, -zf, b, tf, false, true}, {0, zf, b, tf, false, true}, {0, 0, tw, hw, true, false}};
  if (r > 0) {
    const double a = (1 - kPi / 4) * r * r, d = 0.2234 * r;
    for (int sy : {-1, 1})
      for (int sz : {-1, 1}) s.points.push_back({sy * (tw / 2 + d), sz * (hw / 2 - d), a, false, false});
  }
  s.Finish();
  const double h = hw + 2 * tf;
  s.Avz = r > 0 ? std::max(s.A - 2 * b * tf + (tw + 2 * r) * tf, hw * tw) : hw * tw;
  s.Avy = 2 * b * tf;
  // Torsion constant: plates b t³ / 3, and for rolled sections the root
  // fillets by the usual correction (2 alpha D⁴ - 0.42 tf⁴, as the
  // producers' tables take it: IPE 300 20.1 cm⁴).  Warping: Iz (h - tf)² / 4.
  s.It = (2 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3;
  if (r > 0) {
    const double alpha = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                         0.0725 * tw * tw / (tf * tf);
    const double D = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
    s.It += 2 * alpha * std::pow(D, 4) - 0.42 * std::pow(tf, 4);
  }
  s.Iw = s.Iz * (h - tf) * (h - tf) / 4;
  return s;
}

// Rectangular hollow section with sharp corners: depth h (along z), width b,
// webs tw, flanges tf.  EN 1993-1-1 6.2.6(3)(f): Av = A h / (b + h) for Vz.
inline Section Rhs(double h, double b, double tw, double tf) {
  Section s;
  const double zf = (h - tf) / 2, yw = (b - tw) / 2, hw = h - 2 * tf;
  s.rects = {{0, -zf, b, tf, false, true}, {0, zf, b, tf, false, true},
             {-yw, 0, tw, hw, true, false}, {yw, 0, tw, hw, true, false}};
  s.Finish();
  s.Avz = s.A * h / (b + h);
  s.Avy = s.A * b / (b + h);
  const double hm = h - tf, bm = b - tw;  // Bredt
  s.It = 4 * hm * hm * bm * bm / (2 * hm / tw + 2 * bm / tf);
  s.Iw = 0;
  return s;
}

// T: flange b x tf on top (negative z), stem of height hs below it, ts thick.
inline Section TSection(double hs, double ts, double b, double tf) {
  Section s;
  s.rects = {{0, -tf / 2, b, tf, false, true}, {0, hs / 2, ts, hs, true, false}};
  s.Finish();
  s.Avz = (hs + tf) * ts;
  s.Avy = b * tf;
  s.It = (b * tf * tf * tf + hs * ts * ts * ts) / 3;
  return s;
}

// Angle, corner top left: vertical leg h x tv, horizontal leg b x th.
inline Section Angle(double h, double tv, double b, double th) {
  Section s;
  s.rects = {{tv / 2, h / 2, tv, h, true, false}, {tv + (b - tv) / 2, th / 2, b - tv, th, false, true}};
  s.Finish();
  s.Avz = h * tv;
  s.Avy = b * th;
  s.It = (h * tv * tv * tv + (b - tv) * th * th * th) / 3;
  return s;
}

// Solid rectangle h (along z) x b.  6.2.6(3)(h): Av = A.
inline Section Solid(double h, double b) {
  Section s;
  s.rects = {{0, 0, b, h, true, true}};
  s.Finish(16);
  s.Avz = s.Avy = s.A;
  return s;
}

// Circular hollow section, outer diameter D, wall t: a ring of fibres.
inline Section Chs(double D, double t) {
  Section s;
  const double ro = D / 2, ri = ro - t;
  s.circular = true, s.ringR = ro, s.ringT = t;
  s.A = kPi * (ro * ro - ri * ri);
  s.Iy = s.Iz = kPi / 4 * (std::pow(ro, 4) - std::pow(ri, 4));
  s.zExt = s.yExt = ro;
  const int nPhi = 64, nR = 2;
  for (int i = 0; i < nPhi; ++i)
    for (int k = 0; k < nR; ++k) {
      const double phi = 2 * kPi * (i + 0.5) / nPhi, rm = ri + (k + 0.5) * t / nR;
      const double a = 2 * kPi * rm * (t / nR) / nPhi;
      s.fibres.push_back({rm * std::cos(phi), rm * std::sin(phi), a, true, true});
    }
  s.Avz = s.Avy = 2 * s.A / kPi;  // 6.2.6(3)(g)
  const double rm = ro - t / 2;
  s.It = 2 * kPi * rm * rm * rm * t;
  return s;
}

// ---- Plastic resistance of the fibre model (EN 1993-1-1 6.2.1(6)) ----------

// Largest load factor lambda with lambda (N, My, Mz) inside the plastic
// interaction surface (forces kN, kNm), yield strength f (kN/cm²) on every
// fibre and fShear on the fibres of the shear areas.  Lower-bound duality:
// lambda = min over u with u.F = 1 of sum A f |u.(1, z, -y)|, a convex
// function of two free parameters, minimised by nested golden sections.
inline double PlasticFactor(const Section& s, double N, double My, double Mz, double f,
                            double fShearZ, double fShearY) {
  double ly = 0, lz = 0;
  for (const Fibre& p : s.fibres) ly += p.A * std::abs(p.z), lz += p.A * std::abs(p.y);
  ly /= s.A, lz /= s.A;
  const double F[3] = {N, My * 100 / ly, Mz * 100 / lz};
  const double norm2 = F[0] * F[0] + F[1] * F[1] + F[2] * F[2];
  if (norm2 <= 0) return 1e300;
  double f0[3] = {F[0] / norm2, F[1] / norm2, F[2] / norm2};
  // Two unit vectors across F.
  double e1[3], e2[3];
  {
    const double nrm = std::sqrt(norm2);
    const double d[3] = {F[0] / nrm, F[1] / nrm, F[2] / nrm};
    const int k = std::abs(d[0]) < 0.6 ? 0 : 1;
    double a[3] = {0, 0, 0};
    a[k] = 1;
    const double dot = a[0] * d[0] + a[1] * d[1] + a[2] * d[2];
    for (int i = 0; i < 3; ++i) e1[i] = a[i] - dot * d[i];
    const double n1 = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
    for (double& v : e1) v /= n1;
    e2[0] = d[1] * e1[2] - d[2] * e1[1];
    e2[1] = d[2] * e1[0] - d[0] * e1[2];
    e2[2] = d[0] * e1[1] - d[1] * e1[0];
  }
  auto g = [&](double sP, double tP) {
    const double u0 = f0[0] + sP * e1[0] + tP * e2[0];
    const double u1 = (f0[1] + sP * e1[1] + tP * e2[1]) / ly;
    const double u2 = (f0[2] + sP * e1[2] + tP * e2[2]) / lz;
    double sum = 0;
    for (const Fibre& p : s.fibres) {
      const double fp = p.shearZ ? std::min(f, fShearZ) : p.shearY ? std::min(f, fShearY) : f;
      sum += p.A * fp * std::abs(u0 + u1 * p.z - u2 * p.y);
    }
    return sum;
  };
  const double R = 12.0 / std::sqrt(norm2);
  const double gr = (std::sqrt(5.0) - 1) / 2;
  auto golden = [&](auto&& fn, double lo, double hi, int iters) {
    double a = hi - gr * (hi - lo), b = lo + gr * (hi - lo);
    double fa = fn(a), fb = fn(b);
    for (int i = 0; i < iters; ++i) {
      if (fa < fb) {
        hi = b, b = a, fb = fa, a = hi - gr * (hi - lo), fa = fn(a);
      } else {
        lo = a, a = b, fa = fb, b = lo + gr * (hi - lo), fb = fn(b);
      }
    }
    return std::min(fa, fb);
  };
  auto inner = [&](double sP) { return golden([&](double tP) { return g(sP, tP); }, -R, R, 30); };
  return golden(inner, -R, R, 30);
}

// The plastic shape factor alpha_pl = Mpl / Mel about y or z.
inline double AlphaPl(const Section& s, bool aboutY) {
  const double mpl = PlasticFactor(s, 0, aboutY ? 1 : 0, aboutY ? 0 : 1, 1, 1, 1);  // kNm at 1 kN/cm²
  return mpl / ((aboutY ? s.WelY() : s.WelZ()) / 100);
}

// DIN 18800-1 El. 755: no plastic moment above 1.25 Mel.  The factor by
// which a moment about that axis is scaled before the plastic interaction,
// so that each moment alone meets 1.25 Mel exactly.
inline double DinMomentScale(const Section& s, bool aboutY) {
  return std::max(1.0, AlphaPl(s, aboutY) / 1.25);
}

// Plastic utilisation of (N, Vy, Vz, My, Mz) at fyd (N/mm²): the inverse of
// the load factor by which all forces together reach the resistance; shear
// by 6.2.6 (Vpl = Av fyd / sqrt 3) and 6.2.8 ((1 - rho) fy on the shear area
// from V > 0.5 Vpl, rho = (2 V / Vpl - 1)²).
inline double PlasticUtil(const Section& s, double fyd, double N, double Vy, double Vz, double My,
                          double Mz) {
  const double f = fyd / 10;
  const double vplz = s.Avz * f / std::sqrt(3.0), vply = s.Avy * f / std::sqrt(3.0);
  const double shear = std::max(std::abs(Vz) / vplz, std::abs(Vy) / vply);
  const bool bending = std::abs(N) + std::abs(My) + std::abs(Mz) > 0;
  if (!bending) return shear;
  auto fits = [&](double lam) {
    if (lam * shear > 1) return false;
    auto red = [&](double v, double vpl) {
      const double r = lam * std::abs(v) / vpl;
      return r <= 0.5 ? f : (1 - (2 * r - 1) * (2 * r - 1)) * f;
    };
    return PlasticFactor(s, N, My, Mz, f, red(Vz, vplz), red(Vy, vply)) >= lam;
  };
  const double free = PlasticFactor(s, N, My, Mz, f, f, f);
  if (shear * free <= 0.5) return 1 / free;
  double lo = 0, hi = free;
  for (int i = 0; i < 22; ++i) {
    const double mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return 1 / lo;
}

// Elastic utilisation, EN 1993-1-1 6.2.1(5) without shear: the largest
// |sigma| / fyd over the outline (corners of the plates, the ring).
inline double ElasticUtil(const Section& s, double fyd, double N, double My, double Mz) {
  const double f = fyd / 10;
  const double det = s.Iy * s.Iz - s.Iyz * s.Iyz;
  // sigma = N/A + a z + b y with sum sigma A z = My and -sum sigma A y = Mz
  // (axes through the centroid, not necessarily principal).
  const double my = My * 100, mz = Mz * 100;
  const double a = (my * s.Iz + mz * s.Iyz) / det, b = (-mz * s.Iy - my * s.Iyz) / det;
  auto sigma = [&](double y, double z) { return N / s.A + a * z + b * y; };
  double m = 0;
  if (s.circular) {
    for (int i = 0; i < 720; ++i) {
      const double phi = 2 * kPi * i / 720;
      m = std::max(m, std::abs(sigma(s.ringR * std::cos(phi), s.ringR * std::sin(phi))));
    }
    return m / f;
  }
  for (const Rect& r : s.rects)
    for (int sy : {-1, 1})
      for (int sz : {-1, 1})
        m = std::max(m, std::abs(sigma(r.y - s.yS + sy * r.by / 2, r.z - s.zS + sz * r.bz / 2)));
  return m / f;
}

// ---- Plate slenderness and effective widths, EN 1993-1-5 4.4 ----------------

// Table 4.2: outstand, tip in compression; psi the ratio of the edge
// stresses (supported edge over tip).
inline double KSigmaOutstandTip(double psi) { return 0.57 - 0.21 * psi + 0.07 * psi * psi; }

inline double Rho(double ct, double fy, double kSigma, bool internal, double psi) {
  const double lp = ct / (28.4 * Eps(fy) * std::sqrt(kSigma));
  if (internal) {
    if (lp <= 0.5 + std::sqrt(0.085 - 0.055 * psi)) return 1.0;
    return std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp));
  }
  if (lp <= 0.748) return 1.0;
  return std::min(1.0, (lp - 0.188) / (lp * lp));
}

// ---- Flexural buckling, EN 1993-1-1 6.3.1 and DIN 18800-2 El. 304 ----------

inline double Alpha(char curve) {
  switch (curve) {
    case 'a': return 0.21;
    case 'b': return 0.34;
    case 'c': return 0.49;
    default: return 0.76;
  }
}

// (6.49); DIN 18800-2 (4) is the same curve up to lambdaBar 3.
inline double Chi(double lb, char curve) {
  if (lb <= 0.2) return 1.0;
  const double phi = 0.5 * (1 + Alpha(curve) * (lb - 0.2) + lb * lb);
  return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lb * lb)));
}

// lambdaBar = sqrt(A fy / Ncr), Ncr = pi² E I / L² (L m, I cm⁴, A cm²).
inline double LambdaBar(double A, double I, double L, double fy) {
  const double Ncr = kPi * kPi * kE / 10 * I / (L * 100 * L * 100);
  return std::sqrt(A * fy / 10 / Ncr);
}

// ---- Lateral-torsional buckling -----------------------------------------

// Elastic critical moment of a doubly symmetric section on fork supports
// (kNm), DIN 18800-2 El. 311 (19): M_ki = zeta N_ki,z (sqrt(c² + 0.25 zp²)
// + 0.5 zp), c² = (Iw + G It L² / (pi² E)) / Iz; zp the load's ordinate from
// the shear centre (cm, negative above it).  zeta = C1, zp = 0: the closed
// form of EN 1993-1-1 6.3.2.2's Mcr.
inline double Mcr(const Section& s, double L, double zeta, double zp = 0.0) {
  const double Lc = L * 100, E = kE / 10, G = kG / 10;
  const double Nz = kPi * kPi * E * s.Iz / (Lc * Lc);
  const double c2 = (s.Iw + G * s.It * Lc * Lc / (kPi * kPi * E)) / s.Iz;
  return zeta * Nz * (std::sqrt(c2 + 0.25 * zp * zp) + 0.5 * zp) / 100;
}

// EN 1993-1-1 6.3.2.3 (6.57): lambdaLT,0 = 0.4, beta = 0.75, f = 1.
inline double ChiLTRolled(double lb, char curve) {
  if (lb <= 0.4) return 1.0;
  const double phi = 0.5 * (1 + Alpha(curve) * (lb - 0.4) + 0.75 * lb * lb);
  return std::min({1.0, 1 / (lb * lb), 1 / (phi + std::sqrt(phi * phi - 0.75 * lb * lb))});
}
// 6.3.2.2 (6.56), the general case.
inline double ChiLTGeneral(double lb, char curve) { return Chi(lb, curve); }

// DIN 18800-2 El. 311 (18): kappa_M = (1 / (1 + lambdaBar_M^2n))^(1/n), 1 up
// to 0.4.
inline double KappaM(double lb, double n) {
  if (lb <= 0.4) return 1.0;
  return std::pow(1 / (1 + std::pow(lb, 2 * n)), 1 / n);
}

// ---- Annex B, Method 2 ------------------------------------------------------

struct K {
  double yy, yz, zy, zz;
};

// Table B.1 (members not susceptible to torsional deformations) and B.2
// (susceptible; only kzy differs), plastic (classes 1, 2) or elastic (3, 4)
// columns.  ny = N / (chi_y NRk / gM1), nz likewise; rhs: kzz of the
// rectangular hollow section rows.
inline K AnnexB(bool tableB2, bool plastic, bool rhs, double lby, double lbz, double ny,
                double nz, double cmy, double cmz, double cmlt) {
  K k{};
  if (plastic) {
    k.yy = cmy * (1 + std::min(lby - 0.2, 0.8) * ny);
    k.zz = rhs ? cmz * (1 + std::min(lbz - 0.2, 0.8) * nz)
               : cmz * (1 + std::min(2 * lbz - 0.6, 1.4) * nz);
    k.yz = 0.6 * k.zz;
    k.zy = 0.6 * k.yy;
    if (tableB2) {
      const double a = 1 - 0.1 * lbz * nz / (cmlt - 0.25), b = 1 - 0.1 * nz / (cmlt - 0.25);
      k.zy = lbz < 0.4 ? std::min(0.6 + lbz, a) : std::max(a, b);
    }
  } else {
    k.yy = cmy * (1 + std::min(0.6 * lby, 0.6) * ny);
    k.zz = cmz * (1 + std::min(0.6 * lbz, 0.6) * nz);
    k.yz = k.zz;
    k.zy = 0.8 * k.yy;
    if (tableB2)
      k.zy = std::max(1 - 0.05 * lbz * nz / (cmlt - 0.25), 1 - 0.05 * nz / (cmlt - 0.25));
  }
  return k;
}

// ---- Shear buckling, EN 1993-1-5 5.2, 5.3, Table 5.1, Annex A.3 ------------

inline double KTau(double aOverHw) {
  const double r = 1 / (aOverHw * aOverHw);
  return aOverHw >= 1 ? 5.34 + 4 * r : 4 + 5.34 * r;
}
// chi_w, rigid end post.
inline double ChiW(double lw, double eta) {
  if (lw < 0.83 / eta) return eta;
  if (lw < 1.08) return 0.83 / lw;
  return 1.37 / (0.7 + lw);
}

// ---- DIN 18800-3 Table 1 -----------------------------------------------------

// Plate supported on both edges under sigma with edge ratio psi: kappa =
// c (1 / lambdaBar_P - 0.22 / lambdaBar_P²) <= 1, c = 1.25 - 0.12 psi <= 1.25.
inline double KappaDinInternal(double lb, double psi) {
  const double c = std::min(1.25, 1.25 - 0.12 * psi);
  if (lb <= 0.673) return 1.0;
  return std::min(1.0, c * (1 / lb - 0.22 / (lb * lb)));
}
// sigma_e = pi² E / (12 (1 - 0.09)) (t / b)² = 189800 (t / b)² N/mm².
inline double SigmaE(double b, double t) { return 189800.0 * (t / b) * (t / b); }

}  // namespace clause_ref
