// Lateral-torsional buckling of the member: axial force alone (flexural-
// torsional buckling), axial force with My by DIN 18800-2, biaxial bending
// by DIN 18800-2 or by EN 1993-1-1 6.3.3 with the Annex B factors, and one
// moment without axial force.
#include <algorithm>
#include <cmath>
#include <string>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"
#include "interaction_factors.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kCalcLT = "Calc_LT";
constexpr double kNoForce = 0.001;
constexpr double kNoTorsion = 0.01;
constexpr double kShortest = 0.001;
// Ideal moments at or below this are no usable moment.
constexpr double kNoIdealMoment = 0.01;
// A given ideal moment from this on lets every profile type through.
constexpr double kAnyProfileMoment = 999999.0;
// Axial force below which the Eurocode interaction counts the member as
// not compressed.
constexpr double kEcNoCompression = -0.01;
// The smallest equivalent uniform moment factor C_m of EN 1993-1-1 Table B.3.
constexpr double kSmallestMomentFactor = 0.4;
// Relative tolerance of a square hollow section's depth against its width.
constexpr double kSquareTolerance = 1e-6;
// I-section with unequal flanges or fillets (narrow build's type).
constexpr int kRolledIOther = Ferrant::kProfileNarrowI;
constexpr int kDoublySymmetricI = Ferrant::kProfileRolledI;
constexpr int kHollowRectangle = Ferrant::kProfileRHS;
constexpr int kHollowCircle = Ferrant::kProfileCHS;

using Ferrant::ltb::Buckling;
using Ferrant::ltb::LTCase;

// Which case the forces make: an axial force alone, with My, with Mz or
// both moments, or a moment without axial force (both moments go to the
// biaxial case).
LTCase CaseOf(const FRT_InternalForces& f) {
  const double N = std::fabs(f.N), my = std::fabs(f.My), mz = std::fabs(f.Mz);
  if (N > kNoForce) {
    if (my < kNoForce && mz < kNoForce) return LTCase::kAxial;
    if (my > kNoForce && mz < kNoForce) return LTCase::kAxialMy;
    return LTCase::kBiaxial;
  }
  if (my >= kNoForce && mz >= kNoForce) return LTCase::kBiaxial;
  return LTCase::kOneMoment;
}

bool IsHollow(int type) { return type == kHollowCircle || type == kHollowRectangle; }

bool CarriesTorsion(const FRT_InternalForces& f) {
  return std::fabs(f.Mx) >= kNoTorsion || std::fabs(f.Mxs) >= kNoTorsion ||
         std::fabs(f.Mw) >= kNoTorsion;
}

// The axial force a case counts: tension counts as none.
double CompressionOf(double N) { return N > 0.0 ? 0.0 : std::fabs(N); }

void WriteHead(FRT_ResLTBuckling& r, double utl, double lambdaK, double lambdaM, double kappaM,
               double kappaN, char letter) {
  r.utl = utl;
  r.lambda_K = lambdaK;
  r.lambda_M = lambdaM;
  r.kappa_M = kappaM;
  r.kappa_N = kappaN;
  r.Knicklinie = letter;
}

}  // namespace

int C1Ferrant::Calc_LT(double fy, FRT_InternalForces* forces, double sky, double skz,
                       double beta_My, double beta_Mz, double beta_lt, double beta0, double betaZ,
                       double ksi, double zp, double teta, double n, double Mkiy,
                       FRT_ResLTBuckling* res) {
  Ferrant::LastErrorState::Clear();
  if (!forces || !res) ThrowErrNo(Ferrant::kIllegalParameter, kCalcLT);
  Ferrant::records::Clear(*res);
  if (CalcPlasticValues() == 0) ThrowErrNo(Ferrant::kIllegalProfil, kCalcLT);
  if (!(ksi > 0.0)) ThrowErrNo(Ferrant::kIllegalKsi, kCalcLT);
  const int type = profileType_;
  if (type != kRolledIOther && type != kDoublySymmetricI && !IsHollow(type)) {
    ThrowErrNo(Ferrant::kIllegalProfil, kCalcLT);
  }
  if (CarriesTorsion(*forces)) ThrowErrNo(Ferrant::kIllegalInternalForce, kCalcLT);
  if (norm_ == "DIN4114") ThrowErrNo(Ferrant::kIllegalNorm, kCalcLT);
  // The check classifies the section for its own forces, whatever ran before.
  Ferrant::CheckForces(forces, kCalcLT);
  Ferrant::CheckDesignStrength(fy, kCalcLT);
  const CheckClassScope classScope(*this, ClassForCheck(fy, *forces, kCalcLT));
  class4_ = EffectiveBasis(fy, *forces);
  const Class4Scope scope{class4_};
  // The resistances are required once the case has something to check.
  RequireStabilityInput(kCalcLT, fy, *forces, {sky, skz, teta},
                        {beta_My, beta_Mz, beta_lt, ksi, zp, n, Mkiy}, false);
  RequireMomentFactors(kCalcLT, {beta_My, beta_Mz, beta_lt});
  // Length factors divide; the DIN exponent is a root.
  if (!(beta0 > 0.0) || !(betaZ > 0.0) || !std::isfinite(beta0) || !std::isfinite(betaZ) ||
      (norm_ == "DIN" && !(n > 0.0))) {
    ThrowErrNo(Ferrant::kIllegalParameter, kCalcLT);
  }
  RotateForces(forces);
  // The checks below take the shift moments; the caller's record keeps
  // only its turn into the principal axes.
  FRT_InternalForces shifted = WithShiftMoments(*forces);
  forces = &shifted;

  const LTInputs in{sky, skz, beta_My, beta_Mz, beta_lt, beta0, betaZ, ksi, zp, teta, n,
                    std::fabs(Mkiy)};
  const LTCase c = CaseOf(*forces);
  // What has nothing to check needs no resistance of the section.
  const Buckling buckling = LateralBuckling(c, *forces, in, fy);
  if (buckling == Buckling::kNone) return 1;
  RequireMemberBasis(kCalcLT);
  const int result = [&] {
    switch (c) {
      case LTCase::kAxial: return Calc_LT0(fy, forces, res, in);
      case LTCase::kAxialMy: return Calc_LT1(fy, forces, res, in, buckling);
      case LTCase::kBiaxial: return Calc_LT2(fy, forces, res, in, buckling);
      case LTCase::kOneMoment: break;
    }
    return Calc_Kipp(fy, forces, res, in, buckling);
  }();
  // The record stays finite also when an overflowing utilisation is refused.
  const FRT_ResLTBuckling found = *res;
  Ferrant::KeepFinite(*res);
  Ferrant::CheckResults({found.utl, found.buckling.utl}, kCalcLT);
  return result;
}

int C1Ferrant::Calc_LT0(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                        const LTInputs& in) {
  const TorsionalBuckling tb = FlexuralTorsional(fy, in, "Calc_LT0");
  const char letter = GetBucklingCurve('Z', fy);
  const double chi = CalcChi(letter, tb.lambdaBarK, 0.0);
  const double utl = std::fabs(forces->N) / (chi * GetNplRd(fy / Gamma1()));
  WriteHead(*res, utl, tb.lambdaBarK, 0.0, 0.0, chi, letter);
  LTInputs traced = in;
  traced.Mkiy = 0.0;
  TraceLTBuckling("Calc_LT0", forces, res, fy, traced);
  return 1;
}

int C1Ferrant::Calc_LT1(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                        const LTInputs& in, Buckling buckling) {
  RequireBendingInteraction("Calc_LT1");
  if (norm_ != "DIN") {
    // The moment factor of lateral-torsional buckling is C_my here.
    LTInputs moved = in;
    moved.beta_Mz = in.beta_lt;
    moved.beta_lt = in.beta_My;
    const int result = Calc_LT2(fy, forces, res, moved, buckling);
    TraceLTBuckling("Calc_LT1", forces, res, fy, in);
    return result;
  }
  const double fd = fy / Gamma1();
  const TorsionalBuckling tb = FlexuralTorsional(fy, in, "Calc_LT1");
  const char letter = GetLTBucklingCurve(fy);
  const double chi = CalcChi(letter, tb.lambdaBarK, 0.0);
  const double mki = IdealMoment(buckling, in, tb.NKi, tb.c2, "Calc_LT1");
  const double lambdaM = std::sqrt(GetMplyRd(fy) / mki);
  const double kappaM = CalcChiLT(lambdaM, in.n, letter);
  const double resistance = GetMyRd(fd, 0.0, std::fabs(forces->Vz));
  const double nplD = GetNplRd(fd);
  const double N = std::fabs(forces->N);
  const double ay = std::min(0.9, 0.15 * tb.lambdaBarK * in.beta_My - 0.15);
  const double ky = std::clamp(1.0 - N / (chi * nplD) * ay, 0.0, 1.0);
  const double chiN = forces->N > 0.0 ? 1.0 : chi;
  const double utl = N / (chiN * nplD) + ky * Utilisation(std::fabs(forces->My), kappaM * resistance);
  WriteHead(*res, utl, tb.lambdaBarK, lambdaM, kappaM, chiN, letter);
  TraceLTBuckling("Calc_LT1", forces, res, fy, in);
  return 1;
}

int C1Ferrant::Calc_LT2(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                        const LTInputs& in, Buckling buckling) {
  if (buckling == Buckling::kRefused) ThrowErrNo(Ferrant::kIllegalProfil, "Calc_LT2");
  if (CarriesTorsion(*forces)) ThrowErrNo(Ferrant::kIllegalInternalForce, "Calc_LT2");
  RequireBendingInteraction("Calc_LT2");
  if (norm_ == "DIN") return Calc_LT2Din(fy, forces, res, in, buckling);
  return Calc_LT2Ec(fy, forces, res, in, buckling);
}

int C1Ferrant::Calc_LT2Din(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                           const LTInputs& in, Buckling buckling) {
  const double fd = fy / Gamma1();
  const double N = CompressionOf(forces->N);
  const AxisBuckling y = BucklingOfAxis('Y', in.sky, fy);
  const TorsionalBuckling tb = FlexuralTorsional(fy, in, "Calc_LT2");
  const double chiZ = CalcChi(GetBucklingCurve('Z', fy), tb.lambdaBarK, 0.0);
  const double mki = IdealMoment(buckling, in, tb.NKi, tb.c2, "Calc_LT2");

  const double nplD = GetNplRd(fd);
  const double lambdaM = std::sqrt(GetMplyRd(fy) / mki);
  const char letter = GetLTBucklingCurve(fy);
  const double kappaM = CalcChiLT(lambdaM, in.n, letter);
  const double resistanceY = GetMyRd(fd, 0.0, std::fabs(forces->Vz));
  const double resistanceZ = GetMzRd(fd, 0.0, std::fabs(forces->Vy));
  // DIN 18800-2 El. 323: k_y with chi of the y axis; k_z with beta_M,z and
  // alpha_pl,z of the section.  Only an axial force beyond a buckling
  // resistance turns a factor negative; it must not let the moment relieve
  // the check: no factor below 0.
  const double ay = std::min(0.9, 0.15 * tb.lambdaBarK * in.beta_My - 0.15);
  const double ky = std::clamp(1.0 - N / (y.chi * nplD) * ay, 0.0, 1.0);
  AxisBuckling z;
  z.lambdaBar = tb.lambdaBarK;
  z.chi = chiZ;
  const double kz = BiaxialFactor(z, N / (chiZ * nplD), in.beta_Mz, Ferrant::kMz);
  const double chiN = forces->N > 0.0 ? 1.0 : chiZ;
  const double utl = N / (chiN * nplD) +
                     ky * Utilisation(std::fabs(forces->My), kappaM * resistanceY) +
                     kz * Utilisation(std::fabs(forces->Mz), resistanceZ);
  WriteHead(*res, utl, tb.lambdaBarK, lambdaM, kappaM, chiN, letter);
  TraceLTBuckling("Calc_LT2", forces, res, fy, in);
  return 1;
}

int C1Ferrant::Calc_LT2Ec(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                          const LTInputs& in, Buckling buckling) {
  FRT_InternalForces f = *forces;
  // The flexural buckling check counts every compression it reaches (from
  // 0.001 kN on); here, without compression, one moment is lateral-
  // torsional buckling alone, and biaxial bending keeps the interaction
  // with no axial force.
  if (!in.torsionFree && f.N > kEcNoCompression) {
    if (std::fabs(f.Mz) < kNoForce) {
      LTInputs moved = in;
      moved.beta_lt = in.beta_My;
      return Calc_Kipp(fy, forces, res, moved, buckling);
    }
    f.N = 0.0;
  }
  const double fd = fy / Gamma1();
  const double nplD = GetNplRd(fd);
  const double resistanceY = GetMyRdEl(fd);
  const double resistanceZ = GetMzRdEl(fd);
  const AxisBuckling y = BucklingOfAxis('Y', in.sky, fy);
  const AxisBuckling z = BucklingOfAxis('Z', in.skz, fy);
  const char letter = GetLTBucklingCurve(fy);
  double lambdaLT = 0.0, chiLT = 1.0;
  if (!in.torsionFree) {
    const TorsionalBuckling tb = FlexuralTorsional(fy, in, "Calc_LT2");
    const double mki = IdealMoment(buckling, in, tb.NKi, tb.c2, "Calc_LT2");
    lambdaLT = std::sqrt(GetMplyRd(fy) / mki);
    chiLT = CalcChiLT(lambdaLT, in.n, letter);
  }

  // EN 1993-1-1 6.3.3(1), (4): Table B.1 for a member not susceptible to
  // torsional deformations, Table B.2 for one that buckles laterally.
  namespace ia = Ferrant::interaction;
  const ia::Basis basis{MemberClass() >= 3, profileType_ == kHollowRectangle,
                        in.torsionFree ? ia::Table::kB1 : ia::Table::kB2};
  // Table B.2 divides by C_mLT - 0.25; between 0.25 and the smallest factor
  // of Table B.3 (0.4) its k_zy drops far below 0 and would relieve eta_z.
  if (basis.table == ia::Table::kB2 && !(in.beta_lt >= kSmallestMomentFactor)) {
    ThrowErrNo(Ferrant::kIllegalParameter, "Calc_LT2");
  }
  const double N = std::fabs(f.N);
  const double ny = N / (y.chi * nplD);
  const double nz = N / (z.chi * nplD);
  const double kyy = ia::Kyy(basis, y.lambdaBar, ny, in.beta_My);
  const double kyz = ia::Kyz(basis, z.lambdaBar, nz, in.beta_Mz);
  const double kzy = ia::Kzy(basis, {y.lambdaBar, ny, in.beta_My}, {z.lambdaBar, nz, in.beta_Mz},
                             in.beta_lt);
  const double kzz = ia::Kzz(basis, z.lambdaBar, nz, in.beta_Mz);
  // EN 1993-1-1 (6.61) and (6.62).
  const double uMy = Utilisation(std::fabs(f.My), chiLT * resistanceY);
  const double uMz = Utilisation(std::fabs(f.Mz), resistanceZ);
  const double etaY = ny + kyy * uMy + kyz * uMz;
  const double etaZ = nz + kzy * uMy + kzz * uMz;
  const double utl = std::max(etaY, etaZ);

  WriteHead(*res, utl, std::max(y.lambdaBar, z.lambdaBar), lambdaLT, chiLT,
            std::min(y.chi, z.chi), letter);
  FRT_ResBuckling& b = res->buckling;
  b.utl = utl;
  b.Knicklinie_y = y.curve;
  b.Knicklinie_z = z.curve;
  b.lambda_y = y.lambda;
  b.lambdaBar_y = y.lambdaBar;
  b.kappa_y = y.chi;
  b.utl_y = etaY;
  b.lambda_z = z.lambda;
  b.lambdaBar_z = z.lambdaBar;
  b.kappa_z = z.chi;
  b.utl_z = etaZ;
  TraceLTBuckling("Calc_LT2", forces, res, fy, in);
  return 1;
}

int C1Ferrant::Calc_Kipp(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                         const LTInputs& in, Buckling buckling) {
  RequireBendingInteraction("Calc_Kipp");
  const double fd = fy / Gamma1();
  const double N = CompressionOf(forces->N);
  const double L = 100.0 * in.skz;
  double c2 = 0.0, zM = 0.0;
  CalcMcrTerms(L, in.beta0, in.betaZ, in.teta, &c2, &zM);
  // Lateral bending over the length itself.
  const double nKiZ = Ferrant::ltb::EulerLoadZ(E_, PrincipalIz(), L);
  const double mki = IdealMoment(buckling, in, nKiZ, c2, "Calc_Kipp");
  const char letter = GetLTBucklingCurve(fy);
  const double lambdaM = std::sqrt(GetMplyRd(fy) / mki);
  const double kappaM = CalcChiLT(lambdaM, in.n, letter);
  const double resistanceY = GetMyRd(fd, N, std::fabs(forces->Vz));
  // Mz takes its plain resistance: it does not buckle laterally.
  const double resistanceZ = GetMzRd(fd, N, std::fabs(forces->Vy));
  const double utl = Utilisation(std::fabs(forces->My), kappaM * resistanceY) +
                     Utilisation(std::fabs(forces->Mz), resistanceZ);
  if (!std::isfinite(utl)) ThrowErrNo(Ferrant::kIllegalParameter, "Calc_Kipp");
  WriteHead(*res, utl, 0.0, lambdaM, kappaM, 0.0, letter);
  TraceLTBuckling("Calc_Kipp", forces, res, fy, in);
  return 1;
}

// ---- Terms ---------------------------------------------------------------

int C1Ferrant::CalcMcrTerms(double L, double beta0, double betaZ, double teta, double* c2,
                            double* zM) const {
  const Ferrant::ltb::SectionTerms s = LTSectionTerms();
  if (c2) *c2 = Ferrant::ltb::IdealMomentC2(s, L, beta0, betaZ, teta);
  if (zM) *zM = s.zM;
  return 1;
}

double C1Ferrant::CalcLambdaKi(double L, double beta0, double betaZ, double c2, double zM) const {
  Ferrant::ltb::SectionTerms s = LTSectionTerms();
  s.zM = zM;
  return Ferrant::ltb::LambdaKi(s, L, beta0, betaZ, c2);
}

double C1Ferrant::CalcMki(double ksi, double N, double zp, double c2) const {
  return Ferrant::ltb::IdealMoment(ksi, N, zp, c2);
}

double C1Ferrant::CalcChiLT(double lambdaBar, double n, char letter) const {
  if (norm_ == "EC") {
    // EN 1993-1-1 6.3.2.3 holds for rolled and equivalent welded sections;
    // hollow sections and sections built from wall lines take 6.3.2.2.
    const double alpha = GetAlpha(letter);
    return profileType_ != 0 && !IsHollow(profileType_)
               ? Ferrant::ltb::ChiLTRolled(lambdaBar, alpha)
               : Ferrant::ltb::ChiLTGeneral(lambdaBar, alpha);
  }
  // DIN 18800-2 El. 311: welded sections take n = 2.0 (rolled 2.5); a
  // larger exponent would be unsafe for them.
  if (norm_ == "DIN") return Ferrant::ltb::KappaMDin(lambdaBar, IsWelded() ? std::min(n, 2.0) : n);
  return 0.0;
}

char C1Ferrant::GetLTBucklingCurve(double fy) const {
  if (curveLT_ > ' ') return curveLT_;
  if (norm_ == "DIN") return GetBucklingCurve('Z', fy);
  if (norm_ != "EC") return 'd';
  if (IsHollow(profileType_)) return Ferrant::ltb::kEcLTCurveOther;
  if (profileType_ != 0) {
    const double h = shape_.t1 + shape_.d1 + shape_.t2;
    const double b = std::max(shape_.b1, shape_.b2);
    // Without flanges the section counts as deep.
    return b > 0.0 ? Ferrant::ltb::EcLTCurveOfI(h, b, IsWelded()) : 'c';
  }
  const double extentY = section_.yMax - section_.yMin;
  const double extentZ = section_.zMax - section_.zMin;
  return extentY > 0.0 ? Ferrant::ltb::EcLTCurveOfExtents(extentZ, extentY) : 'b';
}

C1Ferrant::TorsionalBuckling C1Ferrant::FlexuralTorsional(double fy, const LTInputs& in,
                                                          const char* method) const {
  const double L = 100.0 * in.skz;
  TorsionalBuckling tb;
  double zM = 0.0;
  CalcMcrTerms(L, in.beta0, in.betaZ, in.teta, &tb.c2, &zM);
  const double lambdaKi = CalcLambdaKi(L, in.beta0, in.betaZ, tb.c2, zM);
  // A negative root (shear centre off the centroid with betaZ above beta0)
  // or a vanishing length leaves no slenderness.
  if (!std::isfinite(lambdaKi) || !(lambdaKi > 0.0)) {
    ThrowErrNo(Ferrant::kIllegalParameter, method);
  }
  tb.lambdaBarK = lambdaKi / Ferrant::ltb::Lambda1(E_, fy);
  tb.NKi = Ferrant::ltb::IdealBucklingLoad(E_, section_.A, lambdaKi);
  return tb;
}

// Whether the member buckles laterally, asked once for the case of the
// forces:
// - nothing over a length below 1 mm (the axial case computes from 1 mm
//   on), nor under tension alone;
// - a doubly symmetric I-section always, its ideal moment computed unless
//   given;
// - a rectangular hollow section bent by My about its major axis likewise:
//   EN 1993-1-1 6.3.2.1(2) exempts square and circular hollow sections
//   only, and DIN 18800-2 El. 309 a hollow section only up to h / b = 10 /
//   lambdaBar_z;
// - any other hollow section never, except that the biaxial interaction
//   takes a given ideal moment (a circular one from 999999 kNm on, which
//   is how the flexural buckling check runs it without lateral-torsional
//   buckling); nor does any hollow section under axial force alone, whose
//   flexural buckling is Calc_B's;
// - any other section (the I-section with unequal flanges; other shapes
//   reach the biaxial case from the flexural buckling check only) needs its
//   ideal moment given, and the biaxial interaction takes it from 999999
//   kNm on (also an axial force with My outside "DIN", which that
//   interaction checks).
Buckling C1Ferrant::LateralBuckling(LTCase c, const FRT_InternalForces& f, const LTInputs& in,
                                    double fy) const {
  const int type = profileType_;
  const bool given = in.Mkiy > 0.0;
  if (c == LTCase::kAxial) {
    if (in.skz < kShortest || f.N > kNoForce || IsHollow(type)) return Buckling::kNone;
    return Buckling::kComputed;
  }
  if (in.skz <= kShortest) return Buckling::kNone;
  // Its own ideal moment, unless one is given.
  if (type == kDoublySymmetricI || (type == kHollowRectangle && HollowRectangleBucklesLaterally(f, in, fy))) {
    return given ? Buckling::kGiven : Buckling::kComputed;
  }
  if (IsHollow(type) && !(c == LTCase::kBiaxial && given)) return Buckling::kNone;
  const bool interaction =
      c == LTCase::kBiaxial || (c == LTCase::kAxialMy && norm_ != "DIN");
  if (!interaction) return given ? Buckling::kGiven : Buckling::kNeedsGiven;
  return type == kHollowRectangle || in.Mkiy >= kAnyProfileMoment ? Buckling::kGiven : Buckling::kRefused;
}

bool C1Ferrant::HollowRectangleBucklesLaterally(const FRT_InternalForces& f, const LTInputs& in,
                                                double fy) const {
  // Depth and width in the plane of My: the forces are turned into the
  // principal axes, y the major one.
  const double h = std::max(shape_.h, shape_.b), b = std::min(shape_.h, shape_.b);
  const bool square = h - b <= kSquareTolerance * h;
  // Bent about its minor axis a section cannot buckle laterally.
  if (std::fabs(f.My) < kNoForce || square || !(PrincipalIy() > PrincipalIz())) return false;
  // The rule is EN 1993-1-1's and DIN 18800-2's; the other norms check no
  // hollow section for it.
  if (norm_ == "EC") return true;
  if (norm_ != "DIN") return false;
  const double iz = std::sqrt(PrincipalIz() / section_.A);
  const double lambdaBarZ = in.betaZ * 100.0 * in.skz / iz / Ferrant::ltb::Lambda1(E_, fy);
  return Ferrant::ltb::DinHollowNeedsCheck(h, b, lambdaBarZ);
}

double C1Ferrant::IdealMoment(Buckling buckling, const LTInputs& in, double N, double c2,
                              const char* method) const {
  const std::string name(method);
  if (buckling != Buckling::kGiven && buckling != Buckling::kComputed) {
    ThrowErrNo(Ferrant::kIllegalProfil,
               name + ": Mki is computed for doubly symmetric sections only, give Mkiy");
  }
  const double mki = buckling == Buckling::kGiven ? in.Mkiy : CalcMki(in.ksi, N, in.zp, c2);
  // A vanishing one (given so, or computed for a load far above the shear
  // centre) leaves no slenderness.
  if (!(std::fabs(mki) > kNoIdealMoment)) {
    ThrowErrNo(Ferrant::kIllegalParameter, name + ": ideal moment Mki at or below 0.01 kNm");
  }
  return mki;
}

void C1Ferrant::TraceLTBuckling(const char* name, const FRT_InternalForces* forces,
                                const FRT_ResLTBuckling* res, double fy, const LTInputs& in) {
  if (!trace_.IsOpen()) return;
  trace_.Print("\n%s\n", std::string(81, '-').c_str());
  trace_.Print("Biegedrillknicken %s\n", name);
  trace_.Print("N=%10.2lf,  My=%10.2lf,  Mz=%10.2lf,  fyk=%8.2lf\n", forces->N, forces->My,
               forces->Mz, fy);
  trace_.Print("sky=%6.2lf, skz=%6.2lf, beta_My=%6.2lf,  beta_Mz=%6.2lf,  beta_lt=%6.2lf,  "
               "beta0=%6.2lf,  betaZ=%6.2lf\n",
               in.sky, in.skz, in.beta_My, in.beta_Mz, in.beta_lt, in.beta0, in.betaZ);
  trace_.Print("ksi=%6.2lf, zp =%6.2lf, teta   =%9.2lf,  n=%6.2lf,  Mkiy=%8.2lf\n", in.ksi, in.zp,
               in.teta, in.n, in.Mkiy);
  trace_.Print("Knicklinie=%c,  lambda_K=%5.2lf, lambda_M=%5.2lf,  kappa_M=%5.2lf,  "
               "kappa_N=%5.2lf,  utl=%5.2lf\n",
               res->Knicklinie, res->lambda_K, res->lambda_M, res->kappa_M, res->kappa_N, res->utl);
}
