// Fatigue: stress ranges of one detail against its detail category (EN
// 1993-1-9 7.2.1, 8), the damage-equivalence factors of crane classes (EN
// 1991-3 Table 2.12) and the crane runway girder's ranges at the wheel (EN
// 1993-6 5.7, 9).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kFat = "Calc_Fat";
constexpr const char* kKranFat = "Calc_KranFat";
// The hex escape is the single Latin-1 byte of the umlaut. It ends at the s, which is no hex
// digit; a letter from a to f there would be read as part of it.
constexpr const char* kBadClass = "Calc_Fat: unzul\xE4ssige Schadensklasse";

// EN 1991-3 Table 2.12: lambda of normal and of shear stresses, classes S0
// to S9.
constexpr std::array<double, 10> kLambdaSigma{0.198, 0.250, 0.315, 0.397, 0.500,
                                              0.630, 0.794, 1.000, 1.260, 1.587};
// Both rows double the damage from class to class: the normal row follows 2^((class - 7) / 3), the
// shear row 2^((class - 7) / 5), matching the exponents of the damage sum. Class 7 therefore
// leaves a range as it is.
constexpr std::array<double, 10> kLambdaTau{0.379, 0.436, 0.500, 0.575, 0.660,
                                            0.758, 0.871, 1.000, 1.149, 1.320};

// Ranges below this (kN/cm²) count as none.
constexpr double kNoRange = 0.001;

// EN 1993-1-9 7.2.1(1): the compressive part of a range counts with 0.6.
double ReducedRange(double a, double b) {
  // The order of a and b does not matter. 100 and -50 give 100 + 0.6 * 50 = 130; -20 and -120 lie
  // wholly in compression and give 0.6 * 100 = 60.
  const double hi = std::max(a, b), lo = std::min(a, b);
  if (lo >= 0.0) return hi - lo;
  if (hi <= 0.0) return 0.6 * (hi - lo);
  return hi + 0.6 * -lo;
}

// sinh²x / (sinh 2x - 2x), x > 0, without the cancellation of small x or
// the overflow of large x.
double EccentricityShape(double x) {
  // Below 0.5 the two terms of the denominator nearly cancel, so their difference is summed as a
  // series. The result grows like 0.75 / x towards zero, which is why x must be positive.
  if (x < 0.5) {
    // sinh 2x - 2x = sum (2x)^(2k+1) / (2k+1)!, k >= 1.
    const double y = 2.0 * x, y2 = y * y;
    // The first term is y³/3!; each pass multiplies by the next two factors of the factorial, so k
    // = 1 leads to y⁵/5!.
    double term = y * y2 / 6.0, sum = 0.0;
    for (int k = 1; k < 12; ++k) {
      sum += term;
      term *= y2 / ((2.0 * k + 2.0) * (2.0 * k + 3.0));
    }
    const double s = std::sinh(x);
    return s * s / sum;
  }
  // Divided through by e^2x.
  const double u = std::exp(-2.0 * x);
  // For large x, u vanishes and the quotient settles at 0.5 where sinh itself would overflow.
  return 0.25 * (1.0 - u) * (1.0 - u) / (0.5 * (1.0 - u * u) - 2.0 * x * u);
}

// A thickness the caller's local-stress record gives, else the element's.
double RecordOr(double recorded, double own) { return recorded > 0.01 ? recorded : own; }

double Thinner(const FRT_ElementLagerung& e) { return std::min(e.ta, e.te); }

}  // namespace

void C1Ferrant::Calc_KranFatLambda(int iClass, double* lambdaSigma, double* lambdaTau) {
  Ferrant::CheckPointer(lambdaSigma, "Calc_KranFatLambda");
  Ferrant::CheckPointer(lambdaTau, "Calc_KranFatLambda");
  if (iClass < 0 || iClass > 9) ThrowErrNo(Ferrant::kIllegalParameter, kBadClass);
  *lambdaSigma = kLambdaSigma[std::size_t(iClass)];
  *lambdaTau = kLambdaTau[std::size_t(iClass)];
}

// Stresses come in and go out in N/mm², while the work between is in kN/cm². Limits are tested on
// the raw ranges first; then follow the compression reduction, the mode, the size ratio, the
// factors and the comparison with the resistance. Failures are thrown, so the return value is 1
// whenever there is one.
int C1Ferrant::Calc_Fat(double sxMax, double sxMin, double syMax, double syMin, double szMax,
                        double szMin, double dTau, double dTauWheel, double fSigma, double fTau,
                        double fSigmaLoc, double fTauLoc, double gammaMf, int detailCat,
                        double /*unused*/, bool bReduceCompression, int iMode, double kNum,
                        double kDen, FRT_ResKranFat* res) {
  Ferrant::CheckPointer(res, kFat);
  for (double s : {sxMax, sxMin, syMax, syMin, szMax, szMin, dTau, dTauWheel}) {
    Ferrant::CheckFinite(s, kFat);
  }
  Ferrant::CheckResults({kNum, kDen}, kFat);
  // A negative factor would report a failing range as a pass.
  for (double f : {fSigma, fTau, fSigmaLoc, fTauLoc}) {
    if (!(std::isfinite(f) && f >= 0.0)) ThrowErrNo(Ferrant::kIllegalParameter, kFat);
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  // Infinity needs its own test, since it would make the resistance zero.
  if (!(gammaMf >= 0.001) || !std::isfinite(gammaMf)) ThrowErrNo(Ferrant::kIllegalGamma, kFat);
  if (detailCat <= 0 || iMode < 0 || iMode > 2) ThrowErrNo(Ferrant::kIllegalParameter, kFat);
  RequirePlasticValues(kFat);

  const double sx[2] = {0.1 * sxMax, 0.1 * sxMin};
  const double sy[2] = {0.1 * syMax, 0.1 * syMin};
  const double sz[2] = {0.1 * szMax, 0.1 * szMin};
  double dx = std::fabs(sx[0] - sx[1]);
  double dy = std::fabs(sy[0] - sy[1]);
  double dz = std::fabs(sz[0] - sz[1]);
  double dt = std::fabs(0.1 * dTau);
  double dtw = std::fabs(0.1 * dTauWheel);

  // 1.5 fyd,ref whatever the grade: conservative for the higher grades.
  const double limit = 1.5 * 0.1 * FyRef();
  // The shear limit follows from the normal one by the von Mises ratio. With a reference strength
  // of 235 N/mm² the limits are 35.25 and 20.35 kN/cm².
  const double tauLimit = limit / std::sqrt(3.0);
  if (dx > limit) ThrowErrNo(Ferrant::kIllegalParameter, "Calc_Fat: delta Sigmax > 1.5fy");
  if (dy > limit) ThrowErrNo(Ferrant::kIllegalParameter, "Calc_Fat: delta Sigmay > 1.5fy");
  if (dz > limit) ThrowErrNo(Ferrant::kIllegalParameter, "Calc_Fat: delta Sigmaz > 1.5fy");
  if (dt > tauLimit) ThrowErrNo(Ferrant::kIllegalParameter, "Calc_Fat: delta Tau > 1.5fy/sqrt(3)");
  if (dtw > tauLimit) {
    ThrowErrNo(Ferrant::kIllegalParameter, "Calc_Fat: delta Tau(Radlast) > 1.5fy/sqrt(3)");
  }

  // The reduction needs the signed extremes, not the ranges already formed. Calc_KranFat passes
  // finished ranges with a minimum of zero and leaves it off.
  if (bReduceCompression) {
    dx = ReducedRange(sx[0], sx[1]);
    dy = ReducedRange(sy[0], sy[1]);
    dz = ReducedRange(sz[0], sz[1]);
  }
  // Mode 0 checks normal stresses alone, mode 1 shear alone; mode 2 keeps both and merges x and
  // shear further down.
  if (iMode == 1) dx = dy = dz = 0.0;
  if (iMode == 0) dt = dtw = 0.0;
  // The ratio carries a plate stress over to another thickness: 1.0 over 0.8 raises each range by
  // 1.25. If either value is 0.01 or less, the ranges stay unscaled.
  if (kDen > 0.01 && kNum > 0.01) {
    const double k = kNum / kDen;
    for (double* d : {&dx, &dy, &dz, &dt, &dtw}) *d *= k;
  }
  dx *= fSigma;
  dy *= fSigma;
  dz *= fSigmaLoc;
  dt *= fTau;
  if (iMode == 2) {
    // The principal stress range of the factored x and shear ranges, each
    // with its own damage-equivalence factor.
    dx = 0.5 * (dx + std::sqrt(dx * dx + 4.0 * dt * dt));
    // The shear is now part of dx and must not count twice. Ranges of 6 and 4 give 0.5 * (6 +
    // sqrt(36 + 64)) = 8; only the wheel's shear remains in tau.
    dt = 0.0;
  }
  // The wheel's shear changes sign as the wheel passes: its range is twice
  // the stress.
  const double tau = dt + 2.0 * fTauLoc * dtw;

  // Category 80 with a partial factor of 1.15 gives 6.96 kN/cm².
  const double R = 0.1 * detailCat / gammaMf;
  const double ux = dx / R, uy = dy / R, uz = dz / R, ut = tau / R;
  const double umax = std::max({ux, uy, uz, ut});
  Ferrant::CheckResults({10.0 * dx, 10.0 * dz, 10.0 * tau, umax}, kFat);

  // Nothing from here on throws, so a failed call leaves res as it was. The y range has no stress
  // entry in res, only its utilisation in value[4].
  res->value[0] = 10.0 * dx;
  res->value[1] = 10.0 * dz;
  res->value[2] = 10.0 * tau;
  res->value[3] = ux;
  res->value[4] = uy;
  res->value[5] = uz;
  res->value[6] = ut;
  res->value[7] = umax;
  // Slot 6 hands on the y range that res cannot hold. The size test lets Calc_Fat run on its own
  // before the value list has been set up.
  if (lastValues_.size() == 100) {
    lastValues_[6] = dy;
    lastValues_[8] = 0.0;
  }
  return 1;
}

// Bending stress of the web in kN/cm² from a wheel standing off its line, with F in kN and lengths
// in cm.
double C1Ferrant::EccentricityStress(double F, double railHead) const {
  const double a = 100.0 * additionalLength_;  // web stiffener spacing, m -> cm
  if (!(a > 0.0)) ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
  const FRT_ElementLagerung& web = elements_[std::size_t(webIndex_)];
  const FRT_ElementLagerung& flange = elements_[std::size_t(topFlangeIndex_)];
  const double tw = Thinner(web), tf = Thinner(flange);
  const double hw = web.c + web.da + web.de - tf;
  // Torsion constant of the top flange as a plain plate; the rail adds nothing to it.
  const double It = topWidth_ * tf * tf * tf / 3.0;
  // These conditions keep the divisions and the square root below defined and give
  // EccentricityShape its positive argument.
  if (!(tw > 0.0 && hw > 0.0 && It > 0.0 && railHead >= 0.0)) {
    ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
  }
  // EN 1993-6 5.7.3 (5.13): the wheel at e = br / 4 off the web.
  const double x = std::numbers::pi * hw / a;
  const double eta = std::sqrt(0.75 * a * tw * tw * tw / It * EccentricityShape(x));
  // A quarter of the rail head is the lever arm: 100 kN on a 5 cm head gives 125 kNcm.
  const double T = 0.25 * railHead * F;
  const double sigmaT = 6.0 * T * eta * std::tanh(eta) / (a * tw * tw);
  Ferrant::CheckResults({sigmaT}, kKranFat);
  return sigmaT;
}

// Builds the nominal ranges at one location from the girder's stresses and the wheel's local ones,
// then verifies them through VerifyKranFatNarrow or Calc_Fat. Locations 1 and 2 are at the web, 3
// to 5 at the bottom flange; elsewhere, or without crane data, the given stresses are checked with
// no local part.
int C1Ferrant::Calc_KranFat(double sigMax, double sigMin, double tauMax, double tauMin,
                            double gammaMf, int iLocation, int iClass, int detailCat, int iMode,
                            double kNum, double kDen, const FRT_KranData* kranData,
                            const FRT_ResKranLocal* kranLocal, FRT_ResKranFat* res) {
  Ferrant::CheckPointer(res, kKranFat);
  // Cleared ahead of the remaining checks, so that a failed call does not leave an earlier result
  // in the record.
  Ferrant::records::Clear(*res);
  Ferrant::LastErrorState::Clear();
  if (norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, kKranFat);
  if (iClass < 0 || iClass > 9) ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
  for (double s : {sigMax, sigMin, tauMax, tauMin}) Ferrant::CheckFinite(s, kKranFat);
  // Must precede the branches below, which already write single slots of the list.
  ResetLastValues();

  double lambdaSigma = 0.0, lambdaTau = 0.0, lambdaSigmaLoc = 0.0, lambdaTauLoc = 0.0;
  Calc_KranFatLambda(iClass, &lambdaSigma, &lambdaTau);
  // More wheels pass a point of the web per crane crossing: a higher class
  // for the local stresses.
  int shifted = iClass;
  if (kranData) {
    const int wheels = kranData->nWheels;
    // Class 5 with four wheels becomes 7, raising the local normal factor from 0.630 to 1.000. The
    // cap at 9 keeps the index inside the tables: class 8 with six wheels would reach 11.
    shifted += wheels > 4 ? 3 : wheels == 4 ? 2 : wheels >= 2 ? 1 : 0;
  }
  Calc_KranFatLambda(std::min(shifted, 9), &lambdaSigmaLoc, &lambdaTauLoc);

  double dsx = 0.1 * std::fabs(sigMax - sigMin);
  const double dt = 0.1 * std::fabs(tauMax - tauMin);
  double soy = 0.0, sz = 0.0, tw = 0.0;

  FRT_ResKranLocal local;
  if (kranLocal) {
    // A copy, because Calc_KranLocal writes to the record and the caller's is const.
    local = *kranLocal;
  } else {
    Ferrant::records::Clear(local);
  }
  if (kranData) Calc_KranLocal(kranData, &local, kranLocal != nullptr);
  const double leff = local.leff, F = local.F;

  const bool hasWebAndFlange = webIndex_ >= 0 && topFlangeIndex_ >= 0;
  const bool atWeb = kranData && hasWebAndFlange &&
                     ((iLocation == 1 && kDen > 0.01) || iLocation == 2);
  const bool atBottomFlange = kranData && bottomFlangeIndex_ >= 0 && iLocation >= 3 &&
                              iLocation <= 5;
  double thickness = kNum;
  // The web stress of location 1 with the wheel off the web's line (narrow
  // build, its seventh additional value).
  double szOffset = 0.0;
  if (atWeb) {
    // Both locations spread the wheel of a top-flange rail over the web.
    if (kranData->mode != 0) ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
    const double tww = RecordOr(kranLocal ? local.t[0][0] : 0.0, Thinner(Element(webIndex_)));
    thickness = tww;
    if (iLocation == 1) {
      const double tf = RecordOr(kranLocal ? local.t[1][0] : 0.0, Thinner(Element(topFlangeIndex_)));
      // The flange thickness is taken off on both sides: 30 cm less twice 1.5 cm leaves 27 cm, and
      // 100 kN on a 1 cm web then gives 3.70 kN/cm².
      const double spread = leff - 2.0 * tf;
      if (!(spread > 0.0)) ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
      sz = F / (spread * tww);
      szOffset = sz * WheelOffsetFactor(kranData->bfr, kDen);
      // Doubled only after WheelOffsetFactor has used the single value; both verifications below
      // receive the doubled one.
      kDen *= 2.0;
      lastValues_[3] = spread;
    } else {
      const double r = traits_.craneRadiusRecorded
                           ? largestRadius_
                           : std::max(GetMaxCornerRadius(topFlangeIndex_), GetMaxCornerRadius(webIndex_));
      const double spread = 2.0 * r + leff;
      if (!(spread > 0.0)) ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
      sz = F / (spread * tww);
      // Taken from the wheel pressure alone, so it must stand before the eccentricity stress is
      // added to sz.
      tw = 0.2 * sz;  // EN 1993-6 5.7.2
      lastValues_[3] = leff;
      if (iClass >= 3) {
        const double sigmaT = EccentricityStress(F, kranData->nTip);
        if (iMode != 1) {
          // Keeps the pressure apart from the bending while sz still holds it alone.
          if (std::fabs(sigmaT) > kNoRange) lastValues_[15] = 10.0 * sz;
          lastValues_[16] = 10.0 * sigmaT;
        }
        sz += sigmaT;
      }
      szOffset = sz;
    }
    lastValues_[4] = F;
  } else if (atBottomFlange) {
    // Locations 3, 4 and 5 map to the record's points 0, 1 and 2.
    const std::size_t p = std::size_t(iLocation - 3);
    soy = 0.1 * std::max(std::fabs(local.sigmaOy[p][0]), std::fabs(local.sigmaOy[p][1]));
    // Local longitudinal bending adds to the girder's own range and so shares its global factor;
    // sz stays zero at the bottom flange.
    dsx += 0.1 * std::max(std::fabs(local.sigmaOx[p][0]), std::fabs(local.sigmaOx[p][1]));
    thickness = RecordOr(kranLocal ? local.t[p][1] : 0.0, Thinner(Element(bottomFlangeIndex_)));
  }

  if (traits_.narrowKranFat) {
    return VerifyKranFatNarrow({dsx, soy, sz, szOffset, dt, tw},
                               {lambdaSigma, lambdaTau, lambdaSigmaLoc, lambdaTauLoc}, gammaMf,
                               iLocation, detailCat, iMode, thickness, kDen, res);
  }
  // The ranges go in as maxima with zero minima, converted back to N/mm².
  Calc_Fat(10.0 * dsx, 0.0, 10.0 * soy, 0.0, 10.0 * sz, 0.0, 10.0 * dt, 10.0 * tw, lambdaSigma,
           lambdaTau, lambdaSigmaLoc, lambdaTauLoc, gammaMf, detailCat, 0.0, false, iMode,
           thickness, kDen, res);

  std::vector<double>& v = lastValues_;
  if (iMode != 1) {
    // These slots keep the nominal ranges, before the size ratio and the factors that Calc_Fat
    // applies to its own copies.
    v[20] = 10.0 * dsx;
    v[21] = 10.0 * soy;
    v[17] = 10.0 * sz;
  }
  if (iMode != 0) {
    v[22] = 10.0 * dt;
    v[23] = 10.0 * tw;
  }
  v[0] = iLocation;
  v[1] = (dsx >= kNoRange || soy >= kNoRange || sz >= kNoRange) ? lambdaSigma : 0.0;
  v[2] = dt >= kNoRange ? lambdaTau : 0.0;
  v[18] = sz >= kNoRange ? lambdaSigmaLoc : 0.0;
  v[19] = tw >= kNoRange ? lambdaTauLoc : 0.0;
  v[5] = res->value[0];
  v[7] = res->value[1];
  v[9] = res->value[2];
  // The last of the five is the largest utilisation, which slot 24 repeats.
  for (int i = 0; i < 5; ++i) v[10 + std::size_t(i)] = res->value[3 + i];
  v[24] = res->value[7];
  return 1;
}

// Lever rule for a wheel off the middle. At e7 = bfr / 2 the factor is exactly 1; with bfr = 10,
// kDen = 0.5 and e7 = 2.5 it is 2 * (0.75 * 10.5 + 0.25) / 11 = 1.48. A value up to 0.001 counts
// as not given.
double C1Ferrant::WheelOffsetFactor(double bfr, double kDen) const {
  const double e7 = seventhValue_;
  if (!(e7 > 0.001)) return 1.0;
  if (!(bfr > 0.001)) ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
  return 2.0 * ((1.0 - e7 / bfr) * (kDen + bfr) + 0.5 * kDen) / (2.0 * kDen + bfr);
}

int C1Ferrant::VerifyKranFatNarrow(FatigueRanges r, const std::array<double, 4>& lambda,
                                   double gammaMf, int iLocation, int detailCat, int iMode,
                                   double kNum, double kDen, FRT_ResKranFat* res) {
  Ferrant::CheckResults({kNum, kDen}, kKranFat);
  if (!(gammaMf >= 0.001) || !std::isfinite(gammaMf)) ThrowErrNo(Ferrant::kIllegalGamma, kKranFat);
  if (detailCat <= 0 || iMode < 0 || iMode > 2) ThrowErrNo(Ferrant::kIllegalParameter, kKranFat);
  const auto [lambdaSigma, lambdaTau, lambdaSigmaLoc, lambdaTauLoc] = lambda;
  // The ranges arrive by value, so dropping those the mode excludes does not touch the caller's.
  if (iMode != 0 && iMode != 2) r.dsx = r.soy = r.sz = r.szOffset = 0.0;
  if (iMode != 1 && iMode != 2) r.dt = r.tw = 0.0;
  // EN 1993-1-9 Table 8.1 with the size effect of the thickness ratio: one
  // equivalent range of the scaled ranges.
  const bool scaled = kDen > 0.01 && kNum > 0.01;
  double E0 = 0.0;
  if (scaled) {
    const double k = kNum / kDen;
    r.dsx *= k, r.soy *= k, r.dt *= k, r.tw *= k;
    // The offset stress replaces sz only in the scaled case; without scaling the centred one is
    // verified.
    r.sz = r.szOffset * k;
    // Equivalent range before any damage factor; it serves the check and the test for a present
    // range, not the utilisation.
    E0 = std::hypot(r.dsx + r.soy + r.sz, r.tw, r.dt);
  }
  std::vector<double>& v = lastValues_;
  // Unlike the other path, these slots hold the ranges after the size ratio.
  if (iMode != 1) v[20] = 10.0 * r.dsx, v[21] = 10.0 * r.soy, v[17] = 10.0 * r.sz;
  if (iMode != 0) v[22] = 10.0 * r.dt, v[23] = 10.0 * r.tw;

  double xf = lambdaSigma * r.dsx, yf = lambdaSigma * r.soy, zf = lambdaSigmaLoc * r.sz;
  double tauf = lambdaTau * r.dt + 2.0 * lambdaTauLoc * r.tw;
  const double R = 0.1 * detailCat / gammaMf;
  double E = 0.0, x = 0.0, y = 0.0, z = 0.0, t = 0.0, utlMax = 0.0, S = 0.0;
  if (scaled) {
    E = std::hypot(xf + yf + zf, tauf);
    utlMax = S = E / R;
    // The single equivalent range stands for all components, so their stresses and ratios are
    // reported as zero and only the total utilisation is filled.
    xf = yf = zf = tauf = 0.0;
  } else {
    x = xf / R, y = yf / R, z = zf / R, t = tauf / R;
    utlMax = std::max({x, y, z, t});
    // EN 1993-1-9 (8.3) as the damage sum of the detail.
    S = x * x * x + y * y * y + z * z * z + std::pow(t, 5.0);
  }
  Ferrant::CheckResults({E0, E, utlMax, S}, kKranFat);
  const double out[8] = {10.0 * xf, 10.0 * zf, 10.0 * tauf, x, y, z, t, utlMax};
  std::copy(std::begin(out), std::end(out), res->value);

  v[0] = iLocation;
  // E0 contains the shear too, so a scaled check with shear alone still reports the normal factor.
  const bool noNormal = std::fabs(r.dsx) < kNoRange && std::fabs(r.soy) < kNoRange &&
                        std::fabs(r.sz) < kNoRange && std::fabs(E0) < kNoRange;
  v[1] = noNormal ? 0.0 : lambdaSigma;
  v[2] = std::fabs(r.dt) < kNoRange ? 0.0 : lambdaTau;
  v[5] = out[0];
  v[6] = 10.0 * yf;
  v[7] = out[1];
  v[8] = 10.0 * E;
  v[9] = out[2];
  for (int i = 0; i < 5; ++i) v[10 + std::size_t(i)] = out[3 + i];
  v[18] = std::fabs(r.sz) < kNoRange ? 0.0 : lambdaSigmaLoc;
  v[19] = std::fabs(r.tw) < kNoRange ? 0.0 : lambdaTauLoc;
  v[24] = S;
  return 1;
}

int C1Ferrant::Calc_KranFatInteraktion(double a, double b, double c, double d, double* out) {
  Ferrant::CheckPointer(out, kKranFat);
  *out = 0.0;
  Ferrant::LastErrorState::Clear();
  if (norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, kKranFat);
  for (double r : {a, b, c, d}) Ferrant::CheckResults({r}, kKranFat);
  // EN 1993-1-9 (8.3) on magnitudes: a ratio given with a sign must not
  // lower the sum.
  const auto cube = [](double r) { return std::fabs(r * r * r); };
  const double sum = cube(a) + cube(b) + cube(c) + std::pow(std::fabs(d), 5.0);
  Ferrant::CheckResults({sum}, kKranFat);
  *out = sum;
  return 1;
}
