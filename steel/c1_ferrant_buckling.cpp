// Flexural buckling of the member: axial force alone by EN 1993-1-1 6.3.1
// or DIN 18800-2; with bending by DIN 18800-2 (the term delta n) or by the
// Eurocode interaction with lateral-torsional buckling switched off.
#include <algorithm>
#include <cmath>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kCalcB = "Calc_B";
constexpr double kNoMoment = 0.001;
constexpr double kNoCompression = -0.001;
constexpr double kShortest = 0.001;
constexpr double kDeltaNCap = 0.1;
// A given ideal moment this large leaves lateral-torsional buckling out.
constexpr double kNoLateralTorsional = 9999999.0;
// Utilisation of a member whose axial force reaches an elastic critical
// load: no interaction applies any more.
constexpr double kBeyondCritical = 999.0;

// The fields of one axis in the result record.
struct AxisFields {
  char FRT_ResBuckling::*curve;
  double FRT_ResBuckling::*lambda;
  double FRT_ResBuckling::*lambdaBar;
  double FRT_ResBuckling::*kappa;
  double FRT_ResBuckling::*utl;
  double FRT_ResBuckling::*dn;
};
constexpr AxisFields kY{&FRT_ResBuckling::Knicklinie_y, &FRT_ResBuckling::lambda_y,
                        &FRT_ResBuckling::lambdaBar_y,  &FRT_ResBuckling::kappa_y,
                        &FRT_ResBuckling::utl_y,        &FRT_ResBuckling::dn_y};
constexpr AxisFields kZ{&FRT_ResBuckling::Knicklinie_z, &FRT_ResBuckling::lambda_z,
                        &FRT_ResBuckling::lambdaBar_z,  &FRT_ResBuckling::kappa_z,
                        &FRT_ResBuckling::utl_z,        &FRT_ResBuckling::dn_z};

template <class Buckling>
void WriteAxis(FRT_ResBuckling& r, const AxisFields& f, const Buckling& b, double utl) {
  r.*f.curve = b.curve;
  r.*f.lambda = b.lambda;
  r.*f.lambdaBar = b.lambdaBar;
  r.*f.kappa = b.chi;
  r.*f.utl = utl;
}

// Curve, slenderness, reduction factor and utilisation of one axis.
void CopyAxis(FRT_ResBuckling& dest, const FRT_ResBuckling& src, const AxisFields& f) {
  dest.*f.curve = src.*f.curve;
  dest.*f.lambda = src.*f.lambda;
  dest.*f.lambdaBar = src.*f.lambdaBar;
  dest.*f.kappa = src.*f.kappa;
  dest.*f.utl = src.*f.utl;
}

// DIN 18800-2 (24): delta n = n (1 - n) kappa² lambdaBar², at most 0.1; an
// overloaded column (n above 1) gets no negative bonus.
double DeltaN(double n, double kappa, double lambdaBar) {
  return std::clamp(n * (1.0 - n) * kappa * kappa * lambdaBar * lambdaBar, 0.0, kDeltaNCap);
}

bool NothingToBuckle(double N, double sky, double skz) {
  return (sky < kShortest && skz < kShortest) || N > kNoCompression;
}

}  // namespace

int C1Ferrant::Calc_B(double fy, FRT_InternalForces* forces, double sky, double skz,
                      double beta_My, double beta_Mz, FRT_ResBuckling* res) {
  Ferrant::LastErrorState::Clear();
  if (!forces || !res) ThrowErrNo(Ferrant::kIllegalParameter, kCalcB);
  Ferrant::records::Clear(*res);
  if (CalcPlasticValues() == 0) ThrowErrNo(Ferrant::kIllegalProfil, kCalcB);
  if (norm_ == "DIN4114") ThrowErrNo(Ferrant::kIllegalNorm, kCalcB);
  // The check classifies the section for its own forces, whatever ran before.
  Ferrant::CheckForces(forces, kCalcB);
  Ferrant::CheckDesignStrength(fy, kCalcB);
  const CheckClassScope classScope(*this, ClassForCheck(fy, *forces, kCalcB));
  class4_ = EffectiveBasis(fy, *forces);
  const Class4Scope scope{class4_};
  // A member with nothing to buckle needs no resistances (1, cleared), also
  // where the section has none to give.
  const bool buckles = !NothingToBuckle(forces->N, sky, skz);
  RequireStabilityInput(kCalcB, fy, *forces, {sky, skz}, {beta_My, beta_Mz}, buckles);
  RequireMomentFactors(kCalcB, {beta_My, beta_Mz});
  RotateForces(forces);
  if (!buckles) return 1;
  // The checks below take the shift moments; the caller's record keeps
  // only its turn into the principal axes.
  FRT_InternalForces shifted = WithShiftMoments(*forces);
  forces = &shifted;
  const double my = std::fabs(forces->My);
  const double mz = std::fabs(forces->Mz);
  if (my < kNoMoment && mz < kNoMoment) {
    Calc_B0(fy, forces, res, sky, skz, beta_My, beta_Mz);
  } else if (my > kNoMoment && mz > kNoMoment) {
    Calc_B2(fy, forces, res, sky, skz, beta_My, beta_Mz);
  } else {
    Calc_B1(fy, forces, res, sky, skz, beta_My, beta_Mz);
  }
  // The record stays finite also when an overflowing utilisation is refused.
  const FRT_ResBuckling found = *res;
  Ferrant::KeepFinite(*res);
  Ferrant::CheckResults({found.utl, found.utl_y, found.utl_z}, kCalcB);
  return 1;
}

int C1Ferrant::Calc_B0(double fy, const FRT_InternalForces* forces, FRT_ResBuckling* res,
                       double sky, double skz, double, double) {
  const double nplD = GetNplRd(fy / Gamma1());
  const double N = std::fabs(forces->N);
  const AxisBuckling y = BucklingOfAxis('Y', sky, fy);
  const AxisBuckling z = BucklingOfAxis('Z', skz, fy);
  WriteAxis(*res, kY, y, N / (y.chi * nplD));
  WriteAxis(*res, kZ, z, N / (z.chi * nplD));
  res->utl = std::max(res->utl_y, res->utl_z);
  return 1;
}

int C1Ferrant::Calc_B1(double fy, const FRT_InternalForces* forces, FRT_ResBuckling* res,
                       double sky, double skz, double beta_My, double beta_Mz) {
  RequireBendingInteraction("Calc_B1");
  const bool aboutY = std::fabs(forces->My) >= std::fabs(forces->Mz);
  const AxisFields& fields = aboutY ? kY : kZ;

  if (norm_ == "DIN") {
    const double fd = fy / Gamma1();
    const double V = std::fabs(aboutY ? forces->Vz : forces->Vy);
    const double M = std::fabs(aboutY ? forces->My : forces->Mz);
    const double beta = aboutY ? beta_My : beta_Mz;
    const AxisBuckling b = BucklingOfAxis(aboutY ? 'Y' : 'Z', aboutY ? sky : skz, fy);
    const double resistance = aboutY ? GetMyRd(fd, 0.0, V) : GetMzRd(fd, 0.0, V);
    const double n = std::fabs(forces->N) / (b.chi * GetNplRd(fd));
    const double dn = DeltaN(n, b.chi, b.lambdaBar);
    const double utlM = beta * Utilisation(M, resistance) + n + dn;

    FRT_ResBuckling axial;
    Ferrant::records::Clear(axial);
    Calc_B0(fy, forces, &axial, sky, skz, beta_My, beta_Mz);
    *res = axial;
    WriteAxis(*res, fields, b, utlM);
    res->*fields.dn = dn;
    res->utl = std::max(utlM, axial.utl);
    return 1;
  }
  if (norm_ == "EC") {
    const FRT_ResLTBuckling interaction =
        InteractionWithoutLT(fy, forces, sky, skz, beta_My, beta_Mz);
    FRT_ResBuckling axial;
    Ferrant::records::Clear(axial);
    Calc_B0(fy, forces, &axial, sky, skz, beta_My, beta_Mz);
    *res = axial;
    CopyAxis(*res, interaction.buckling, fields);
    res->utl = std::max(interaction.buckling.utl, axial.utl);
  }
  return 1;
}

int C1Ferrant::Calc_B2(double fy, const FRT_InternalForces* forces, FRT_ResBuckling* res,
                       double sky, double skz, double beta_My, double beta_Mz) {
  RequireBendingInteraction("Calc_B2");
  if (norm_ == "DIN") {
    const double fd = fy / Gamma1();
    const AxisBuckling y = BucklingOfAxis('Y', sky, fy);
    const AxisBuckling z = BucklingOfAxis('Z', skz, fy);
    const double nplD = GetNplRd(fd);
    const double resistanceY = GetMyRd(fd, 0.0, std::fabs(forces->Vz));
    const double resistanceZ = GetMzRd(fd, 0.0, std::fabs(forces->Vy));
    const double N = std::fabs(forces->N);
    const double n0 = N / nplD;
    // 1 - N / N_cr of each axis.
    const double marginY = 1.0 - n0 * y.lambdaBar * y.lambdaBar;
    const double marginZ = 1.0 - n0 * z.lambdaBar * z.lambdaBar;
    const bool yGoverns = z.chi >= y.chi;
    const AxisBuckling& governing = yGoverns ? y : z;
    const double kMy = yGoverns ? 1.0 : marginZ / marginY;
    const double kMz = yGoverns ? marginY / marginZ : 1.0;
    const double n = N / (governing.chi * nplD);
    const double dn = DeltaN(n, governing.chi, governing.lambdaBar);
    const double uMy = Utilisation(std::fabs(forces->My), resistanceY);
    const double uMz = Utilisation(std::fabs(forces->Mz), resistanceZ);
    double utl = beta_Mz * uMz * kMz + beta_My * uMy * kMy + n + dn;
    // DIN 18800-2 El. 321 as well; the larger governs.
    const double el321 = N / (std::min(y.chi, z.chi) * nplD) +
                         BiaxialFactor(y, N / (y.chi * nplD), beta_My, Ferrant::kMy) * uMy +
                         BiaxialFactor(z, N / (z.chi * nplD), beta_Mz, Ferrant::kMz) * uMz;
    utl = std::max(utl, el321);
    if (!(marginY > 0.0) || !(marginZ > 0.0)) utl = kBeyondCritical;
    WriteAxis(*res, kY, y, utl);
    WriteAxis(*res, kZ, z, utl);
    res->dn_y = res->dn_z = dn;
    res->utl = utl;
    return 1;
  }
  if (norm_ == "EC") {
    *res = InteractionWithoutLT(fy, forces, sky, skz, beta_My, beta_Mz).buckling;
    res->dn_y = res->dn_z = 0.0;
  }
  return 1;
}

// DIN 18800-2 El. 321 (and the z axis of El. 323): k = 1 - n a with n = N
// / (kappa Npl,d) of the axis and a = lambdaBar (2 beta_M - 4) + (alpha_pl
// - 1), at most 0.8; k at most 1.5.  Only an axial force beyond a buckling
// resistance makes k negative: it must not let the moment relieve the
// check, so k stays at 0 or above.
double C1Ferrant::BiaxialFactor(const AxisBuckling& b, double n, double betaM, int moment) {
  const double a = std::min(0.8, b.lambdaBar * (2.0 * betaM - 4.0) + PlasticShapeFactor(moment) - 1.0);
  return std::clamp(1.0 - n * a, 0.0, 1.5);
}

FRT_ResLTBuckling C1Ferrant::InteractionWithoutLT(double fy, const FRT_InternalForces* forces,
                                                  double sky, double skz, double beta_My,
                                                  double beta_Mz) {
  const LTInputs in{sky, skz, beta_My, beta_Mz, beta_My, 0.5, 0.5, 0.0, 0.0,
                    kNoLateralTorsional, 2.0, kNoLateralTorsional, true};
  FRT_ResLTBuckling lt;
  Ferrant::records::Clear(lt);
  Calc_LT2(fy, forces, &lt, in, Ferrant::ltb::Buckling::kGiven);
  return lt;
}
