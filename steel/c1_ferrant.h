// The steel member object behind every handle of the steel library: one
// cross-section (a JqxReg profile) prepared into a table of plate elements,
// with the norm, the partial factors and the material constants the checks
// read.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FerrantRecords.h"
#include "JqxReg.h"
#include "check_input.h"
#include "effective_section.h"
#include "elastic_result.h"
#include "ferrant_errno.h"
#include "ferrant_traits.h"
#include "jqx_handles.h"
#include "ltb_terms.h"
#include "plastic_distribution.h"
#include "prepared_points.h"
#include "resistance_basis.h"
#include "trace_sink.h"

namespace Ferrant {

// Plate types of the element table.
enum PlateType : int32_t {
  kPlateOther = 0,
  kPlateTopFlange = 1,
  kPlateBottomFlange = 2,
  kPlateVerticalNegative = 3,
  kPlateVerticalPositive = 4,  // also the web of a single-web section
  kPlateFurtherTop = 5,
  kPlateFurtherBottom = 6,
  kPlateLink = 7,
};

// The plate type that a wall-line group name gives (its first three
// characters, case-sensitive); 0 when it gives none.
int PlateTypeOfGroup(const char* group);

// Turns Vy, Vz, My, Mz into the principal axes of angle phi (rad), s and c
// being its sine and cosine; below 0.01 rad nothing changes.
void RotateIntoPrincipalAxes(double phi, double s, double c, FRT_InternalForces& forces);

// The closed-form St Venant torsion constant (cm⁴) of a rolled doubly
// symmetric I-section: clear web height hw, web thickness tw, flange width b,
// flange thickness tf and fillet radius r (cm).
double RolledITorsionConstant(double hw, double tw, double b, double tf, double r);

// Profile types the checks treat by closed forms.
inline constexpr int kProfileCHS = 108;
inline constexpr int kProfileRHS = 109;
inline constexpr int kProfileAngle = 135;
inline constexpr int kProfileRolledI = 138;
inline constexpr int kProfileOtherI = 130;  // I-section with unequal flanges
// The narrow build's I-section whose flanges or root radii differ.
inline constexpr int kProfileNarrowI = 136;
inline constexpr int kProfileSolid = 206;

// Indices of the plastic values (and of the forces, N to Mw).
enum PlasticComponent : int { kN = 0, kVy, kVz, kMx, kMy, kMz, kMxs, kMw };

// The eight forces in JqxReg's order: N, My, Mz, Mw, Vy, Vz, Mx, Mxs.
std::array<double, 8> JqxForces(const FRT_InternalForces& f);

// The fields of a reduced-stress result record of either build's size.
struct KranBucklingRef {
  double& utlSigmaX;
  double& utlSigmaZ;
  double& utlTau;
  double& utlInteraction;
  double& FyLy;
  double& Leff;
  double& utlFlangeInd;
  std::span<double> utl;
};
template <class Result>
KranBucklingRef RefToKranBuckling(Result& r) {
  return {r.utlSigmaX, r.utlSigmaZ, r.utlTau, r.utlInteraction, r.FyLy,
          r.Leff,      r.utlFlangeInd, std::span<double>(r.utl)};
}

// A plate's compressed share alpha in the plastic stress distribution under
// a check's forces, and which edges of its clear width that distribution
// compresses.
struct PlasticShare {
  double alpha = 1.0;
  plastic::Edges edges{true, true};
};

// A longitudinal stiffener of a plate element: its position from the
// element's start (cm), its own area (cm²), second moment about its own
// centroid (cm⁴) and the distance of that centroid from the plate's
// mid-plane (cm).
struct Stiffener {
  int plate = -1;
  double pos = 0.0, area = 0.0, inertia = 0.0, ecc = 0.0;
};

}  // namespace Ferrant

class C1Ferrant {
 public:
  using Traits = Ferrant::FerrantTraits;

  // Over the profile folder\name of the database at dbPath, calculated and
  // prepared; with an empty dbPath an empty profile of its own, to be built
  // with AddLine and then calculated.
  C1Ferrant(const Traits& traits, const char* dbPath, const char* folder, const char* name,
            const char* norm, int n, const char* tracePath, double gamma0, double gamma1,
            double gamma2, double angle);
  // Over a profile the caller holds (or another operation made: effective),
  // prepared as it is: never calculated, rotated, moved or deleted.
  C1Ferrant(const Traits& traits, int profile, const char* norm, int n, const char* tracePath,
            bool effective, double gamma0, double gamma1, double gamma2, double angle);
  // Over a generated shape (code 0 or 2 to 9, seven dimensions in cm),
  // calculated and prepared.
  C1Ferrant(const Traits& traits, const char* norm, int n, double gamma0, double gamma1,
            double gamma2, int shape, const std::array<double, 7>& dims, double angle,
            const char* tracePath);
  // Parent and effective section let go of each other, in either order.
  ~C1Ferrant();
  C1Ferrant(const C1Ferrant&) = delete;
  C1Ferrant& operator=(const C1Ferrant&) = delete;

  // (Re)calculates the member's own profile: calculation, rotation by the
  // angle (the first time only), centring, preparation.  The plastic values
  // and the stored elastic result of the previous section are dropped.
  void Calculate();
  // Appends a wall line (kind 0) or an eccentricity link (kind 1).
  void AddLine(int kind, double yA, double zA, double yE, double zE, double ta, double te,
               double r1, double r2, double r3, double r4);
  // Builds the element table from the calculated profile; 1.
  int PrepareCalculation();

  // Profile type of the current profile, asked of JqxReg anew; 0 unknown.
  int GetProfTyp() const;
  // The calls into the cross-section library that differ by build
  // (c1_ferrant_section_calls.cpp).  Section values; false on failure.
  bool ReadSectionValues(JqxSectionValues& out) const;
  // Standard-shape values and the four corner radii of the extended record
  // (zeros in the full build); false when the profile has no standard shape.
  bool ReadShapeValues(JqxShapeValues& out, std::array<double, 4>& radii) const;
  // Plastic utilisation at fyd (N/mm²); negative when it cannot be computed.
  double PlasticUtilisation(double fyd, const FRT_InternalForces& f) const;
  // sigma and tau (N/mm²) of element i at fibre and x/l under forces in
  // JqxReg's order; false when they cannot be had.
  bool StressAt(int i, int fibre, double xl, const std::array<double, 8>& jqxForces,
                double out[2]) const;
  // The full build's stresses per unit force of a point, from JqxReg; false
  // when it cannot give them.
  bool UnitStressesOf(int i, int fibre, double xl, JqxExtPoint& point) const;
  // Forgets what was derived from the section as it was: its stress points
  // and the last plastic distribution.
  void ForgetPreparedStresses() const {
    preparedPoints_.Clear();
    lastShares_ = {};
    plasticSection_ = {};
  }
  // The prepared profile type in the codes of the second family.
  int GetProfTypFei() const;
  void RotateForces(FRT_InternalForces* forces) const;
  bool IsNodeContinued(int element, int node) const;
  int FindVerticalNeighbour(int element) const;

  void ResetLastValues();
  void GetLastValues(double* out) const;
  std::size_t LastValuesCount() const { return lastValues_.size(); }

  // values[0] E, values[1] G, values[2] the additional length, as many as
  // count says.  Refuses (error 15, nothing changed) non-finite values and an
  // E or G below 10 N/mm².
  void SetAdditionalValues(const double* values, int count);
  // A letter 'a' to 'd' sets the curve; anything else leaves it.
  void SetBucklingCurves(char curveY, char curveZ);
  void SetLTBucklingCurve(char curve);

  int ProfileHandle() const { return profile_.Handle(); }
  const std::string& Norm() const { return norm_; }
  // The norm is "DIN" (asked per stress point: kept as a flag).
  bool IsDin() const { return din_; }
  const std::string& Name() const { return name_; }
  int N() const { return n_; }
  double Gamma0() const { return gamma_[0]; }
  double Gamma1() const { return gamma_[1]; }
  double Gamma2() const { return gamma_[2]; }
  double Angle() const { return angle_; }
  double E() const { return E_; }
  double G() const { return G_; }
  double AdditionalLength() const { return additionalLength_; }
  // The narrow build's further additional values: the weld flag, h and e of
  // the crane-rail weld check and the value the crane fatigue check reads.
  bool WeldFlag() const { return weld_; }
  double WeldH() const { return weldH_; }
  double WeldE() const { return weldE_; }
  double SeventhValue() const { return seventhValue_; }
  char CurveY() const { return curveY_; }
  char CurveZ() const { return curveZ_; }
  char CurveLT() const { return curveLT_; }
  bool IsEffective() const { return effective_; }
  bool OwnsDatabase() const { return database_.IsOpen(); }
  bool HasTrace() const { return trace_.IsOpen(); }
  platform::TraceSink& Trace() { return trace_; }

  // Prepared values.
  bool IsPrepared() const { return elementCount_ > 0; }
  int ElementCount() const { return elementCount_; }
  const FRT_ElementLagerung& Element(int i) const { return elements_.at(std::size_t(i)); }
  const JqxSectionValues& SectionValues() const { return section_; }
  const JqxShapeValues& ShapeValues() const { return shape_; }
  // Corner radii of the extended shape record (top left, top right, bottom
  // left, bottom right); zeros in the full build.
  const std::array<double, 4>& ShapeRadii() const { return shapeRadii_; }
  const Traits& BuildTraits() const { return traits_; }
  // The error of a failure without a number of its own in this build:
  // "kOtherError" where the build has that text, else its fatal error.
  int NoProfileError() const {
    return traits_.errorTexts[Ferrant::kOtherError] ? int(Ferrant::kOtherError) : traits_.fatalError;
  }
  bool HasShapeValues() const { return hasShape_; }
  int ProfileType() const { return profileType_; }
  bool IsThickWalled() const { return thickWalled_; }
  double LargestFilletRadius() const { return largestRadius_; }
  int WebIndex() const { return webIndex_; }
  int TopFlangeIndex() const { return topFlangeIndex_; }
  int BottomFlangeIndex() const { return bottomFlangeIndex_; }
  double TopFlangeWidth() const { return topWidth_; }
  double BottomFlangeWidth() const { return bottomWidth_; }
  // An I-section of standard shape without root fillets counts as welded:
  // it takes the welded rows of the buckling curves.
  bool IsWelded() const;
  // An I-section of standard shape, either flange arrangement.
  bool IsISection() const {
    return profileType_ == Ferrant::kProfileRolledI || profileType_ == Ferrant::kProfileOtherI ||
           profileType_ == Ferrant::kProfileNarrowI;
  }

  // ---- Plate buckling coefficients -----------------------------------------
  // k_sigma of a plate with `kind` supported edges (2 internal, any other an
  // outstand whose supported edge is the more compressed) at stress ratio
  // psi, and k_tau at aspect ratio alpha; under "AISC" and "CSA" those
  // norms' k_sigma from the edge stresses sigmaA, sigmaE.  1.
  int CalcKSigma(int kind, int i, const std::string& norm, double* kSigma, double* kTau,
                 double psi, double alpha, double sigmaA, double sigmaE) const;

  // ---- Width-to-thickness classification -----------------------------------
  // Classifies element i from its edge stresses (N/mm², fibres -1, 0, +1)
  // into entry i of res and, when it governs, into the summary; share,
  // where given, is the plate's in the plastic stress distribution under
  // the forces.  0 for a thick-walled section (nothing written), else 1.
  int SetMaxct(int i, const double* start, const double* end, Ferrant::ElasticResultRef res,
               double N, double fyd,
               std::optional<Ferrant::PlasticShare> share = std::nullopt) const;
  // The same for one element into the six outputs (c/t, the limits of
  // classes 1, 2, 3, the raised class-3 limit, the shear limit).  1.
  int Calc_ct(int i, const double* start, const double* end, double N, double fyd, double* ct,
              double* limit1, double* limit2, double* limit3, double* limit4,
              double* shearLimit) const;
  // The limits of element i for one fibre with edge stresses sMin <= sMax.
  int CalcGrenzct(int i, bool freeEdgeMoreCompressed, double* limit1, double* limit2,
                  double* limit3, double* limit4, double N, double fyd, double sMin,
                  double sMax,
                  std::optional<Ferrant::PlasticShare> share = std::nullopt) const;
  // The compressed share of every element's clear width in the plastic
  // stress distribution of the section under the forces (profile axes) at
  // fyd, with the edges it compresses; empty where that distribution cannot
  // be had (warping, no material, a thick-walled section).
  std::optional<std::vector<Ferrant::PlasticShare>> PlasticCompressedShares(
      const FRT_InternalForces& f, double fyd) const;
  // The same, computed anew.
  std::optional<std::vector<Ferrant::PlasticShare>> ComputeCompressedShares(
      const FRT_InternalForces& f, double fyd) const;

  // ---- Elastic stresses ------------------------------------------------------
  // Stresses, utilisations and classes of every plate element under the
  // forces into res, and into the member's stored copy.  1.
  int CalcElastic(double fy, const FRT_InternalForces* forces, int allowPlasticReserve,
                  Ferrant::ElasticResultRef res);
  // The same evaluation for a check's own use: the stored copy and the
  // plastic-reserve choice stay as they are.
  void EvaluateElastic(double fy, const FRT_InternalForces* forces,
                       Ferrant::ElasticResultRef res) const;
  // Merges one stress point of element i into res.  1.
  int CalcElementStress(int i, int fibre, double sigma, double tau, Ferrant::ElasticResultRef res,
                        double xl, double fyd) const;
  // The DIN plastic reserve of doubly symmetric I-sections; 0 when a warping
  // force excludes it, else 1.
  int CheckDinPlasticReserve(const FRT_InternalForces& forces, Ferrant::ElasticResultRef res,
                             double fyd) const;
  const Ferrant::ElasticResult& LastElastic() const { return lastElastic_; }
  // The stored elastic result into out (as many entries as both hold); 1.
  int CopyLastElasticResult(Ferrant::ElasticResultRef out) const;
  // The class the last elastic check found; 0 before any.
  int GoverningClass() const { return lastElastic_.crossClass; }
  // The class the member checks bend and buckle by: during a member check
  // the class that check found for its own forces, else that of the last
  // elastic check (0 before any).  Both take the plates at fy itself (EN
  // 1993-1-1 5.5.2(10)): the class-3 limit raised for the actual stress
  // (5.5.2(9)) does not count; under "DIN" the limits hold for the actual
  // stress already (the b/t verdict of DIN 18800-1).
  int MemberClass() const;
  // The class at fy of the plates of an elastic result; 0 for none.
  static int ClassAtYield(const Ferrant::ElasticResult& r);
  // Classifies the section under a member check's own forces (profile
  // axes), whatever ran before; nothing is stored.  Forces whose stresses
  // cannot be computed are refused under the check's name.
  int ClassForCheck(double fy, const FRT_InternalForces& f, const char* method) const;
  // Holds a member check's own class for the length of the check.
  class CheckClassScope {
   public:
    CheckClassScope(C1Ferrant& m, int cls) : m_(m) { m_.checkClass_ = cls; }
    ~CheckClassScope() { m_.checkClass_.reset(); }
    CheckClassScope(const CheckClassScope&) = delete;
    CheckClassScope& operator=(const CheckClassScope&) = delete;

   private:
    C1Ferrant& m_;
  };
  bool AllowsPlasticReserve() const { return plasticReserve_; }

  // ---- Plastic values ----------------------------------------------------------
  // Plastic resistances at fy_ref = 235 / gamma0 about the principal axes
  // (the axes the checks turn the forces into), computed once per profile:
  // by the Start functions and, failing that, on the first request of a
  // check.  A recalculation of the profile discards them.
  bool HasPlasticValues() const { return plastic_.available; }
  // 1 when the plastic values are available, 0 when they cannot be computed.
  int CalcPlasticValues();
  // The plastic value of force component k (1 Vy to 7 Mw) at fy_ref, by
  // scaling a trial force until the plastic utilisation is moderate.
  double FindPlasticValue(int k) const;
  double FyRef() const { return plastic_.fyRef; }
  // Plastic value k (0 Npl to 7 Mpl,w) at fy_ref; 0 while there are none.
  double PlasticValue(int k) const { return plastic_.values.at(std::size_t(k)); }
  // The eight plastic values at the strength fy (N/mm²) into values.
  void GetPlasticValues(double fy, double* values);
  // The cross-section check of the forces at fy / gamma0 on the basis its
  // class under them gives (BasisOfClass): the plastic utilisation, the
  // elastic one, or the elastic one of the effective section for these
  // forces.  Negative when it cannot be computed; where the section has no
  // basis or its effective section cannot be built, the reason stays in
  // the last error.
  double CalcTSV_Util(double fy, const FRT_InternalForces* forces);
  // What the section resists forces with when its plates take the class
  // sectionClass under them (0: none rated), for the cross-section check or
  // the member checks' resistances: the one decision of both.
  Ferrant::ResistanceBasis BasisOfClass(int sectionClass, Ferrant::ResistanceBasis::Use use) const;
  // The basis of the member checks' resistances: that of the class the
  // check found for its own forces (MemberClass), the effective one only
  // with the effective section the member holds for the check (none
  // without it).
  Ferrant::ResistanceBasis MemberBasis() const;
  // Design resistances at the design strength fyd (N/mm²).
  double GetNplRd(double fyd);
  double GetVplyRd(double fyd);
  double GetVplzRd(double fyd);
  double GetMplyRd(double fyd);
  // Plastic moments reduced for the axial force N and the shear force V of
  // the plane (Vz for y, Vy for z), magnitudes.
  double GetMyRdNV(double fyd, double N, double V);
  double GetMzRdNV(double fyd, double N, double V);
  // Plastic or elastic moment by norm and the class of the last elastic check.
  double GetMyRdEl(double fyd);
  double GetMzRdEl(double fyd);
  double GetMyRd(double fyd, double N, double V);
  double GetMzRd(double fyd, double N, double V);

  // ---- Buckling curves -----------------------------------------------------------
  // The flexural buckling curve of axis 'y' or 'z' (either case): the letter
  // the caller set, else the automatic choice for a steel of yield strength
  // fy (N/mm²).
  char GetBucklingCurve(char axis, double fy) const;
  double GetAlpha(char curve) const;
  // chi at relative slenderness lambdaBar with dAlpha added to the curve's
  // imperfection factor.  A NaN slenderness: error 15.
  double CalcChi(char curve, double lambdaBar, double dAlpha) const;

  // Divides a plate of a class-4 section into up to four parts across its
  // width, from end a, each effective or not (w relative to the width);
  // -> the number of parts, 0 when the plate stays whole.
  static int SplitEffectiveWidth(bool ba, bool be, const std::string& norm, bool coldFormed,
                                 double* w, bool* effective, double rho, double psi,
                                 double sigmaA, double sigmaE);

  // ---- Flexural buckling (c1_ferrant_buckling.cpp).  Turns the caller's
  // forces into the principal axes in place; 1 or throws.
  int Calc_B(double fy, FRT_InternalForces* forces, double sky, double skz, double beta_My,
             double beta_Mz, FRT_ResBuckling* res);

  // ---- Lateral-torsional buckling (c1_ferrant_lt.cpp).  The twelve
  // numbers after the forces, as the check's trace prints them.
  struct LTInputs {
    double sky, skz;                  // m
    double beta_My, beta_Mz, beta_lt; // moment factors
    double beta0, betaZ;              // length factors of warping and lateral bending
    double ksi;                       // moment distribution factor of the ideal moment
    double zp;                        // cm, ordinate of the load
    double teta;                      // kNcm/cm, rotational restraint
    double n;                         // exponent of the DIN kappa_M
    double Mkiy;                      // kNm, given ideal moment; 0 computes it
    // A member not susceptible to torsional deformations (the flexural
    // buckling check): chi_LT = 1 and Table B.1 of EN 1993-1-1 Annex B.
    bool torsionFree = false;
  };
  // Turns the caller's forces into the principal axes in place; 1, or throws
  // (also where no usable ideal moment can be had).
  int Calc_LT(double fy, FRT_InternalForces* forces, double sky, double skz, double beta_My,
              double beta_Mz, double beta_lt, double beta0, double betaZ, double ksi, double zp,
              double teta, double n, double Mkiy, FRT_ResLTBuckling* res);
  // c² (cm²) and the shear-centre ordinate (cm) of the length L (cm).
  int CalcMcrTerms(double L, double beta0, double betaZ, double teta, double* c2, double* zM) const;
  double CalcLambdaKi(double L, double beta0, double betaZ, double c2, double zM) const;
  double CalcMki(double ksi, double N, double zp, double c2) const;
  double CalcChiLT(double lambdaBar, double n, char letter) const;
  // The letter the caller set, else the norm's choice for a steel of fy.
  char GetLTBucklingCurve(double fy) const;

  // ---- Plate buckling by the DIN method (c1_ferrant_pb.cpp), over the
  // elements of the last elastic check.
  template <class ResPlateBuckling>
  int Calc_PB(double fy, const FRT_InternalForces* forces, double sky, double skz, double L,
              double kSigma, double kTau, ResPlateBuckling* res);
  // sigma and tau (N/mm²) of the largest magnitude at both ends of the
  // element's clear width; 0 for a link or a field without width.
  int CalcElementEndStresses(int i, const FRT_InternalForces* forces, double* sigmaA,
                             double* sigmaE, double* tauA, double* tauE);
  int Calc_PB_Kappa(int kind, double* kappa, double* kappaTau, double lambdaP, double lambdaTau,
                    double psi) const;

  // ---- Shear buckling of the web (c1_ferrant_pb.cpp): eta_3 from the
  // element entries of an elastic result.
  template <class ResElastic>
  double Calc_PBSchub(const FRT_InternalForces* forces, const ResElastic* elastic,
                      double* lambdaW, double* chiW, double fy, double a) {
    if (!elastic) Ferrant::ThrowErrNo(Ferrant::kIllegalParameter, "Calc_PBSchub");
    // A caller's count beyond the record's entries must not lead past them.
    const int count = std::clamp(elastic->nElements, 0, static_cast<int>(std::size(elastic->element)));
    return WebShearBuckling(forces, std::data(elastic->element), count, lambdaW, chiW, fy, a);
  }

  // ---- Crane runway girders (c1_ferrant_crane.cpp) --------------------------
  // Local stresses under a crane wheel into res (stresses N/mm², lengths cm):
  // mode 0 a wheel on the top flange (EN 1993-6 5.7), mode 1 on the bottom
  // flange (EN 1993-6 5.8 and 6.7); other modes compute nothing.  res is
  // cleared first unless bKeep, which takes the element indices already in
  // res and makes them the member's web / flange indices for good.  0 for
  // null crane data (res cleared unless bKeep), else 1; refusals throw.
  int Calc_KranLocal(const FRT_KranData* kranData, FRT_ResKranLocal* res, bool bKeep);
  // Shear-lag effective width of flange element elem (EN 1993-1-5 3.2, 3.3)
  // at the effective span L (m), location 0 sagging, 1 hogging, 2 end
  // support, 3 cantilever; mode > 10 elastic (3.2.2, factor = sigma2 /
  // sigma1), else elastic-plastic (3.3).  *width (cm) starts as the full
  // width b0 and *factor as 1.0; 1 when the width is reduced, else 0.
  int Calc_bEff(int elem, int mode, int location, double L, double* width, double* factor);
  // The two fillet welds of a crane rail on the top flange (narrow build;
  // EN 1993-1-8 4.5.3.3, the wheel pressure of EN 1993-6 5.7): a the throat
  // (cm), Hy the transverse force (kN), qx the longitudinal shear (kN/cm),
  // Vz the girder's shear force (kN), magnitudes.  result[6]: utilisation,
  // R, w1, w2, T (kN/cm²), the wheel load F (kN).  0 without crane data or
  // for a wheel not on the top flange (nothing written), else 1.
  int Calc_KranSchieneSchweissnaht(double a, double Hy, double qx, double Vz,
                                   const FRT_KranData* kranData, double* result);
  // Design shear strength of a fillet weld fvw,d (kN/cm², EN 1993-1-8
  // (4.4)) for the member's reference steel.
  double WeldDesignStrength() const;
  // The largest corner radius (cm) of plate element `element`, 0.0 for none
  // or an index outside the elements.
  double GetMaxCornerRadius(int element) const;
  // Asymmetry (Wagner) coefficients about the centroid: ry, rz (cm) and rw.
  void CalcRyRzRw(double* ry, double* rz, double* rw) const;
  // Design wheel forces of a load group (EN 1991-3 Table 2.2 and further
  // combinations): out[0] vertical, out[1] longitudinal, out[2] transverse
  // (kN).  1; 0 for a null pointer or a result out of double range.
  static int GenerateKranLoad(const FRT_KranLoadInput* input, double* out);

  // ---- Fatigue (c1_ferrant_fatigue.cpp) -------------------------------------
  // Stress ranges of one detail against its category detailCat (N/mm²) after
  // EN 1993-1-9: the x, y, z ranges from their extremes, dTau the shear
  // range and dTauWheel the wheel's shear stress (N/mm²); iMode 0 normal
  // stresses, 1 shear, 2 the principal stress of the x range with the
  // shear; bReduceCompression counts compressive parts with 0.6 (7.2.1);
  // kNum / kDen (both above 0.01) scales every range; fSigma on x and y,
  // fSigmaLoc on z, fTau on dTau, fTauLoc on twice dTauWheel.  res: the
  // factored ranges (N/mm²), the four ratios to detailCat / gammaMf and the
  // largest.  1 or throws; res is written only on success.
  int Calc_Fat(double sxMax, double sxMin, double syMax, double syMin, double szMax, double szMin,
               double dTau, double dTauWheel, double fSigma, double fTau, double fSigmaLoc,
               double fTauLoc, double gammaMf, int detailCat, double unused,
               bool bReduceCompression, int iMode, double kNum, double kDen, FRT_ResKranFat* res);
  // EN 1991-3 Table 2.12: lambda of normal and of shear stresses of class
  // S0 to S9.
  static void Calc_KranFatLambda(int iClass, double* lambdaSigma, double* lambdaTau);
  // Crane runway fatigue at iLocation (1 web under the stiff bearing, 2 web
  // under the wheel, 3 to 5 the bottom flange at the root, the wheel, the
  // tip; other: the global ranges alone) for crane class iClass; fills res
  // and the 100 last values.  1 or throws.
  int Calc_KranFat(double sigMax, double sigMin, double tauMax, double tauMin, double gammaMf,
                   int iLocation, int iClass, int detailCat, int iMode, double kNum, double kDen,
                   const FRT_KranData* kranData, const FRT_ResKranLocal* kranLocal,
                   FRT_ResKranFat* res);
  // a³ + b³ + c³ + d⁵ (EN 1993-1-9 (8.3)) into out.  1 or throws.
  int Calc_KranFatInteraktion(double a, double b, double c, double d, double* out);
  // The narrow build's crane fatigue verification of the ranges (kN/cm²):
  // x, y (bottom flange), z, z with the wheel off the web's line, shear,
  // wheel shear.
  struct FatigueRanges {
    double dsx, soy, sz, szOffset, dt, tw;
  };
  int VerifyKranFatNarrow(FatigueRanges r, const std::array<double, 4>& lambda, double gammaMf,
                          int iLocation, int detailCat, int iMode, double kNum, double kDen,
                          FRT_ResKranFat* res);
  // F' / F of a wheel at the seventh additional value from the web's line
  // over a rail foot bfr wide, kDen the flange thickness; 1 for none.
  double WheelOffsetFactor(double bfr, double kDen) const;

  // ---- Plate buckling by the reduced-stress method (EN 1993-1-5 section 10;
  // c1_ferrant_redstress.cpp, c1_ferrant_stiffened.cpp).  Every plate
  // element under the forces, the crane web also under the wheel (patch
  // loading, section 6, and flange-induced buckling, section 8); plates with
  // stiffeners after Annex A.  fy N/mm², a the panel length (cm).  1 or
  // throws; the result is cleared first.
  template <class ResKranBuckling>
  int Calc_PB_RedStress(double fy, const FRT_InternalForces* forces, double a,
                        bool bPlasticFlange, bool bHotRolled, const FRT_KranData* kranData,
                        const FRT_ResKranLocal* kranLocal, ResKranBuckling* result) {
    Ferrant::CheckPointer(result, "Calc_PB_RedStress");
    return RunRedStress(fy, forces, a, bPlasticFlange, bHotRolled, kranData, kranLocal,
                        Ferrant::RefToKranBuckling(*result));
  }

  // Appends a longitudinal stiffener to plate element `plate` (at most 150
  // per member: error 7; a plate outside the elements or a value that is not
  // finite: error 15).  Stiffeners stay with the member.
  void AddStiffener(int plate, double pos, double area, double inertia, double ecc);
  const std::vector<Ferrant::Stiffener>& Stiffeners() const { return stiffeners_; }
  // k_sigma,z of a plate a long and b wide under a load spread over c (cm).
  static double Calc_PB_Calc_kSigmaZ(double a, double b, double c);

  // What one plate of the reduced-stress check gives.
  struct RedStressPlate {
    double rhoX = 1.0, rhoZ = 1.0, chiW = 1.0;
    double alphaCr = 999999.0, alphaCrX = 999999.0, alphaCrZ = 999999.0, alphaCrTau = 999999.0;
    double etaX = 0.0, etaZ = 0.0, etaTau = 0.0, utl = 0.0;
    double FyLy = 0.0, Leff = 0.0, flangeInd = 0.0;
  };
  // The arguments of one reduced-stress check.
  struct RedStressInput {
    double fy = 0.0;
    const FRT_InternalForces* forces = nullptr;
    double a = 0.0;
    bool plasticFlange = false, hotRolled = false;
    const FRT_KranData* kranData = nullptr;
  };
  // The crane web under the wheel: its transverse stress and what patch
  // loading and flange-induced buckling give.
  struct CraneWebLoad {
    bool active = false;
    double sigmaZ = 0.0, Leff = 0.0, FyLy = 0.0, flangeInd = 0.0, patchRatio = 0.0;
  };
  CraneWebLoad CraneWebUnderWheel(const RedStressInput& in, const FRT_ResKranLocal* kranLocal);
  // Plate element i: 1 when checked (out filled), 0 when skipped.
  int Calc_PB_RedStressPlate(int i, const RedStressInput& in, const CraneWebLoad& crane,
                             RedStressPlate& out);

  // ---- Cold-formed plate groups (c1_ferrant_coldformed.cpp) ------------------
  // The caller's description (kept by address, read at every effective-
  // section build); null clears it.
  void SetColdFormedData(const FRT_ColdFormedData* data) { coldFormedData_ = data; }
  bool IsColdFormed() const { return coldFormedData_ != nullptr; }
  // Reads and checks the description into the plate groups; error 19.
  void PrepareColdFormedCalculation();
  // The first group listing element `element`; -1 none.
  int FindPlateGroup(int element) const;
  // The group stored before g; null for the first, a lone or a foreign one.
  const Ferrant::SGroup* GetPreviousGroup(const Ferrant::SGroup* g) const;
  // 1 when element b meets element a at a's start, 2 at its end, 0 not at all.
  static int GetWallLineConnection(int profile, int a, int b);
  // The first two flange groups take each other's bp as bOtherFlange.
  void PairFlangeWidths();
  int GroupCount() const { return static_cast<int>(groups_.size()); }
  const Ferrant::SGroup& Group(int g) const { return groups_.at(std::size_t(g)); }
  const Ferrant::ColdFormedPlate& ColdFormedElement(int i) const {
    return cfPlates_.at(std::size_t(i));
  }
  const JqxElementValues& ElementValues(int i) const { return jqxElements_.at(std::size_t(i)); }

  // ---- Effective widths (c1_ferrant_effwidth.cpp) ----------------------------
  // Adds plate element i to newProfile: whole, or divided into effective
  // walls and ineffective eccentricity links after EN 1993-1-5 4.4 and 4.5.4
  // (AISC / CSA: Winter's formula).  tRed and records say where a reduced
  // thickness goes.  True when a piece became a link.
  bool AddEffectivePlate(int i, int newProfile, int iteration, int elementClass,
                         Ferrant::EffectiveWork& work, Ferrant::PieceMap& map,
                         const std::vector<double>& tRed,
                         const std::vector<Ferrant::StiffenerPlateRecord>& records, bool onlyLast,
                         bool onlyFirst, double fy, double a, double width, double sigmaA,
                         double sigmaE);
  // k_sigma of plate i; a plate of an edge stiffener after EN 1993-1-3 (5.13b).
  double CalcKSigmaEdgeFold(int i, int nc, const std::string& norm, double psi, double alpha,
                            double sigmaA, double sigmaE) const;

  // ---- Distortional buckling of stiffeners (c1_ferrant_distortional.cpp) ------
  // chi_d of every stiffener group (EN 1993-1-3 5.5.3) into tRed and
  // lambda_p_red of work, with up to iterationLimit + 1 passes each.
  void MakeColdFormedCrossection(int iterationLimit, Ferrant::EffectiveWork& work, double fy,
                                 double a);
  // sigma_cr,s (kN/cm²) of stiffener group g over the stiffener profile.
  double CalcStiffenerSpring(int g, int profile, double* As, double* b1, double* b2,
                             double* K);

  // ---- Effective cross-section (c1_ferrant_effective.cpp) ---------------------
  // The class-4 effective section after EN 1993-1-5 4.3 (Part of the
  // member's own state: cached without rebuild).  Throws on failure.
  C1Ferrant* Make_EffCrossection(double fy, const FRT_InternalForces* forces, double a,
                                 bool bPlastic, double* utilPlastic, Ferrant::ElasticResultRef res,
                                 double* eNy, double* eNz, double* Aeff, double* Iyeff,
                                 double* Izeff, const char* tracePath, bool bForceClass4,
                                 bool bRebuild);
  // One effective section built for the forces F by iteration (EN 1993-1-5
  // 4.3), neither cached nor owned by the member: the section, the shift of
  // its centroid (the member's minus its own, cm) and F with the moments N
  // e_N of that shift.
  struct EffectiveBuild {
    std::unique_ptr<C1Ferrant> section;
    double eNy = 0.0, eNz = 0.0;
    FRT_InternalForces forces{};
  };
  // res receives the member's stresses and classes under F (or holds them
  // already, evaluated), a plate of class 3 only by the raised limit
  // counting as class 4 (it is reduced); the section is made with
  // tracePath.  Throws when it cannot be built.
  EffectiveBuild BuildEffectiveSection(double fy, const FRT_InternalForces& F, double a,
                                       const char* tracePath, Ferrant::ElasticResultRef res,
                                       bool evaluated = false);
  // The membrane (mid-plane) normal stresses of plate i at the ends of its
  // straight part under F, N/mm², compression negative: what its effective
  // width is built from.
  void MembraneEndStresses(int i, const FRT_InternalForces& F, double* sigmaA,
                           double* sigmaE) const;
  // The ownership of an effective section this member built and still
  // holds; null when it holds none such.
  std::unique_ptr<C1Ferrant> ReleaseEffCrossection(const C1Ferrant* object);
  // Drops the cached effective section: destroyed when the member owns it,
  // else (a handle holds it) only detached.
  void DiscardEffCrossection();
  C1Ferrant* EffCrossection() const { return effCrossection_; }
  C1Ferrant* Parent() const { return parent_; }
  void TraceCrossSection(int profile, const char* text, const std::vector<int>* map);
  // Of an effective section: the member element each of its elements came
  // from (-1 for a link or none).
  int SourceElement(int j) const {
    return j >= 0 && j < int(sourceElements_.size()) ? sourceElements_[std::size_t(j)] : -1;
  }

  // ---- EC plate buckling with the effective section (c1_ferrant_pb_effective.cpp)
  // eta_1 on the effective section, eta_3 of the web, patch loading and
  // flange-induced buckling under a crane wheel, combined after EN 1993-1-5
  // section 7.  1 or throws; the result is cleared first.
  template <class ResKranBuckling>
  int Calc_PB_EffCrossection(double fy, double a, const FRT_InternalForces* forces, bool bPlastic,
                             const FRT_KranData* kranData, const FRT_ResKranLocal* kranLocal,
                             ResKranBuckling* result, bool bForceClass4) {
    Ferrant::CheckPointer(result, "Calc_PB_EffCrossection");
    return RunPbEffective(fy, a, forces, bPlastic, kranData, kranLocal,
                          Ferrant::RefToKranBuckling(*result), bForceClass4);
  }
  // M_f,Rd / M_pl,Rd of EN 1993-1-5 7.1(1): the plastic moment of the
  // flanges alone (the smaller flange at the distance of the flange
  // centroids) over the member's My,pl; 0 without a pair of flanges.
  double FlangeMomentShare();
  // What member buckling of a class-4 section takes from the effective
  // section the member holds (EN 1993-1-1 6.3.1.1 (6.48), 6.3.2.1 (6.55),
  // 6.3.3): A_eff, W_eff about both principal axes and the moments N e_N of
  // its shift (kNm, magnitudes).
  struct Class4Basis {
    bool active = false;
    double A = 0.0, Wy = 0.0, Wz = 0.0, dMy = 0.0, dMz = 0.0;
  };
  // Clears the basis when a check ends, however it ends.
  struct Class4Scope {
    Class4Basis& basis;
    ~Class4Scope() { basis = {}; }
  };
  // Active for an "EC" member of class 4 at fy (the last elastic check)
  // whose cached effective section was built at this fy.
  Class4Basis EffectiveBasis(double fy, const FRT_InternalForces& forces) const;
  // The shifts of the cached effective section (cm).
  double ENyStored() const { return eNyStored_; }
  double ENzStored() const { return eNzStored_; }

 private:
  int RunPbEffective(double fy, double a, const FRT_InternalForces* forces, bool bPlastic,
                     const FRT_KranData* kranData, const FRT_ResKranLocal* kranLocal,
                     Ferrant::KranBucklingRef res, bool bForceClass4);
  int RunRedStress(double fy, const FRT_InternalForces* forces, double a, bool bPlasticFlange,
                   bool bHotRolled, const FRT_KranData* kranData,
                   const FRT_ResKranLocal* kranLocal, Ferrant::KranBucklingRef res);
    void StiffenedRedStress(const RedStressInput& in, Ferrant::KranBucklingRef res, double& utlMax, int& governing);
  // sigma_T (kN/cm²) of EN 1993-6 5.7.3 under the wheel F (kN) on a rail
  // head railHead (cm) wide, the web stiffeners the additional length apart.
  double EccentricityStress(double F, double railHead) const;
  void KranLocalTop(const FRT_KranData& d, FRT_ResKranLocal& res, bool keep);
  void KranLocalBottom(const FRT_KranData& d, FRT_ResKranLocal& res, bool keep);
  // Refuses (error 15) an index the caller gave for a crane check that is no
  // element of one of the plate types.
  void RequireCraneElement(int index, std::initializer_list<int> types) const;
  // The web (element[0][0]) and top flange (element[1][0]) of a caller's
  // local record, where >= 0, become the member's; null changes nothing.
  void AdoptCraneElements(const FRT_ResKranLocal* kranLocal);

 private:
  struct PlasticValues {
    bool available = false;
    double fyRef = 0.0;
    std::array<double, 8> values{};  // Npl, Vpl,y, Vpl,z, Mpl,x, Mpl,y, Mpl,z, Mpl,xs, Mpl,w
  };

  // Buckling about one principal axis.
  struct AxisBuckling {
    char curve = ' ';
    double lambda = 0.0;     // 100 sk / i
    double lambdaBar = 0.0;  // lambda / lambda_1
    double chi = 0.0;
  };
  // Columns of the six result arrays of DIN plate buckling.
  struct PlateBucklingArrays {
    double* utl;
    double* kSigma;
    double* kTau;
    double* kappaPK;
    double* kappaK;
    double* kappaP;
    int entries;
  };
  // One field of DIN plate buckling: in, the field's geometry and stresses;
  // out, the factors and the utilisation.
  struct PlateField {
    int kind = 0;  // supported edges: 1 outstand, 2 internal
    double c = 0.0, t = 0.0;
    double sigmaA = 0.0, sigmaE = 0.0, tauA = 0.0, tauE = 0.0;
    double kSigma = 0.0, kTau = 0.0;
    double kappaPK = 0.0, kappaK = 0.0, kappaP = 0.0, utl = 0.0;
  };

  // Shared by the buckling checks (c1_ferrant_stability.cpp).  The member
  // checks need the section's resistances; the plate check stands on the
  // stresses alone and checks the very plates that refuse them, and a check
  // that first decides whether anything is to be checked passes false and
  // requires the resistances itself.
  void RequireStabilityInput(const char* method, double fy, const FRT_InternalForces& forces,
                             std::initializer_list<double> lengths,
                             std::initializer_list<double> factors,
                             bool needsResistances = true) const;
  static void RequireMomentFactors(const char* method, std::initializer_list<double> factors);
  // A norm without a check of bending in a stability case: error 1.
  void RequireBendingInteraction(const char* method) const;
  // Whether the checks turn the forces: the principal axes lie 0.01 rad or
  // more off the axes of the profile.
  bool TurnsForces() const { return std::fabs(section_.phi) >= 0.01; }
  double PrincipalIy() const;
  double PrincipalIz() const;
  Ferrant::ltb::SectionTerms LTSectionTerms() const;
  // demand / resistance; a resistance that is gone fails any demand.
  static double Utilisation(double demand, double resistance);
  AxisBuckling BucklingOfAxis(char axis, double sk, double fy);

  // The three cases of Calc_B by the moments acting, for a member that
  // buckles (Calc_B has answered the others).
  int Calc_B0(double fy, const FRT_InternalForces* forces, FRT_ResBuckling* res, double sky,
              double skz, double beta_My, double beta_Mz);
  int Calc_B1(double fy, const FRT_InternalForces* forces, FRT_ResBuckling* res, double sky,
              double skz, double beta_My, double beta_Mz);
  int Calc_B2(double fy, const FRT_InternalForces* forces, FRT_ResBuckling* res, double sky,
              double skz, double beta_My, double beta_Mz);
  // k_y or k_z of DIN 18800-2 El. 321 for the axis b at the axial ratio n.
  double BiaxialFactor(const AxisBuckling& b, double n, double betaM, int moment);
  // The interaction of EN 1993-1-1 6.3.3 that flexural buckling runs for a
  // member not susceptible to torsional deformations (Table B.1).
  FRT_ResLTBuckling InteractionWithoutLT(double fy, const FRT_InternalForces* forces, double sky,
                                          double skz, double beta_My, double beta_Mz);

  // The cases take the one answer of LateralBuckling for their forces.
  int Calc_LT0(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
               const LTInputs& in);
  int Calc_LT1(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
               const LTInputs& in, Ferrant::ltb::Buckling buckling);
  int Calc_LT2(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
               const LTInputs& in, Ferrant::ltb::Buckling buckling);
  int Calc_LT2Din(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                  const LTInputs& in, Ferrant::ltb::Buckling buckling);
  int Calc_LT2Ec(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                 const LTInputs& in, Ferrant::ltb::Buckling buckling);
  int Calc_Kipp(double fy, const FRT_InternalForces* forces, FRT_ResLTBuckling* res,
                const LTInputs& in, Ferrant::ltb::Buckling buckling);
  // Slenderness of flexural-torsional buckling about z over L = 100 skz and
  // its ideal load; the ideal moment (0 when none can be had).
  struct TorsionalBuckling {
    double c2 = 0.0, lambdaBarK = 0.0, NKi = 0.0;
  };
  TorsionalBuckling FlexuralTorsional(double fy, const LTInputs& in, const char* method) const;
  // Whether the member buckles laterally in case c under the forces f with
  // the given ideal moment in.Mkiy, and whence its ideal moment: the one
  // rule, asked once per check before anything else is required of the
  // section.
  Ferrant::ltb::Buckling LateralBuckling(Ferrant::ltb::LTCase c, const FRT_InternalForces& f,
                                         const LTInputs& in, double fy) const;
  // A rectangular hollow section bent by My about its major axis.
  bool HollowRectangleBucklesLaterally(const FRT_InternalForces& f, const LTInputs& in,
                                       double fy) const;
  // The ideal moment (kNm) the verdict names: given, or computed from the
  // ideal load N (kN) and c² (cm²); refused with the case's name where
  // none can be had.
  double IdealMoment(Ferrant::ltb::Buckling buckling, const LTInputs& in, double N, double c2,
                     const char* method) const;
  void TraceLTBuckling(const char* name, const FRT_InternalForces* forces,
                       const FRT_ResLTBuckling* res, double fy, const LTInputs& in);

  int RunPlateBuckling(double fy, const FRT_InternalForces* forces, double sky, double skz,
                       double L, double kSigma, double kTau, const PlateBucklingArrays& res);
  int Calc_PB_Field(int i, PlateField& field, double fy, double N, double sky, double skz,
                    double L);
  // Whether plate i under the edge stresses of its field lies beyond the
  // elastic-elastic grenz(b/t) of DIN 18800-1 and so needs a plate check.
  bool NeedsDinPlateCheck(int i, double sigmaA, double sigmaE, double N, double fyd) const;
  // The mean shear stress (N/mm², magnitude) over the clear width of plate i.
  double MeanFieldShear(int i, const FRT_InternalForces& forces) const;
  // The shear stress (kN/cm², magnitude) of plate i in the reduced-stress
  // check: the larger of endTau, the largest at its ends, and its mean.
  double RedStressShear(int i, const FRT_InternalForces& forces, double endTau) const;
  // Whether plate i is the member's one web and joins both flanges: it
  // carries the whole Vz.
  bool IsSoleWeb(int i) const;
  // Whether the web's wall line starts at the top flange (z grows downwards).
  // The fillet radius between a flange and its web (cm).
  double RootRadius(int flange, int web) const;
  bool WebStartsAtTop() const;
  double WebShearBuckling(const FRT_InternalForces* forces, const FRT_ResElasticElement* entries,
                          int count, double* lambdaW, double* chiW, double fy, double a);

  int NarrowProfileType() const;

  explicit C1Ferrant(const Traits& traits);
  void Init();
  void SetGammas(double gamma0, double gamma1, double gamma2, bool checkMinimum);
  void SetNorm(const char* norm);
  void SetTracePath(const char* tracePath);
  void OpenTrace();

  // Steps of PrepareCalculation.
  void DoPrepare();
  void ReadProfile();
  void ReplaceRolledITorsionConstant();
  void FillElementRecord(int i);
  void TypeFromGroup(int i);
  void ClassifyPlates();
  void ClassifyByGeometry();
  void ShapeEndZones(const JqxExtGroupData& top, const JqxExtGroupData& bottom);
  void OutstandEndZones();
  bool IsCornerPlate(int i) const;
  double RoundedRhsClearWidth(int i) const;
  std::vector<int32_t> WebNodes() const;
  void FindWebAndFlanges();
  void TraceElements();
  bool IsLink(int i) const { return jqxElements_[std::size_t(i)].link == 1; }

  // Steps of the checks.
  // Stresses, utilisations and classes of every plate element into res
  // (cleared by the caller); nothing is kept.
  void EvaluateSection(const FRT_InternalForces& f, double fyd, Ferrant::ElasticResultRef res) const;
  void EvaluateElement(int i, const std::array<double, 8>& forces, Ferrant::ElasticResultRef res,
                       double N, double fyd, std::optional<Ferrant::PlasticShare> share) const;
  bool FreeEdgeMoreCompressed(int i, double sa, double sb) const;
  // Whether the plastic distribution compresses the free edge of outstand i.
  bool PlasticTipCompressed(int i, const Ferrant::PlasticShare& share) const;
  // The case of the limits of classes 1 and 2: the compressed share and
  // whether an outstand's free edge is the more compressed (tip in
  // compression).
  struct PlasticCase {
    double alpha;
    bool tipCompressed;
  };
  void DinLimits(int i, bool freeEdge, PlasticCase plastic, double psi, double fyd, double sMin,
                 double limits[4]) const;
  static double DinE(double fyd);
  double EcEpsilon(double fyd) const;
  static void DinPlasticLimits(bool outstand, PlasticCase plastic, double e, double limits[4]);
  static void EcPlasticLimits(bool outstand, PlasticCase plastic, double eps, double limits[4]);
  void PlasticOnlyLimits(int i, const Ferrant::PlasticShare& share, double fyd,
                         double limits[4]) const;
  void EcLimits(int i, bool freeEdge, PlasticCase plastic, double psi, double ct, double fyd,
                double sMin, double sMax, double limits[4]) const;
  double ShearLimit(double fyd) const;
  void RequirePlasticValues(const char* method);
  double DesignValue(int k, double fyd, const char* method);
  bool ClosedFormPlasticValues(double f);
  void RolledIPlasticValues(double f);
  void HollowSectionShearAreas(double f);
  double WebShearFloor(double fy, double fs) const;
  void TracePlasticValues(const char* head);
  // The ratio first: the product of a resistance and fyd may overflow.
  double Scaled(int k, double fyd) const { return plastic_.values[std::size_t(k)] * (fyd / plastic_.fyRef); }
  double ReducedMoment(int moment, int shear, double fyd, double N, double V);
  bool BendsPlastically() const;
  double MomentByClass(int moment, double fyd, const char* method);
  // The elastic section modulus (cm³) about the principal axis of kMy or
  // kMz, the axes the checks turn the forces into.
  double ElasticModulus(int moment) const;
  // The elastic section modulus (cm³) of a moment (My, Mz) in the profile's
  // own axes, as JqxReg takes forces: about the moment's own axis.
  double ElasticModulusAlong(double My, double Mz) const;
  // 1 / the largest stress over the plates' corners under the stress
  // gradient (gy, gz) (1/cm³) of a unit moment: its modulus, cm³.
  double PlateCornerModulus(double gy, double gz) const;
  // Whether the plastic shape factor counts at most 1.25 (DIN 18800-1 El. 755).
  bool CapsShapeFactor() const { return din_; }
  // The plastic moment kMy or kMz at fyd, under "DIN" at most 1.25 Mel.
  double PlasticMoment(int moment, double fyd) const;
  // The plastic utilisation u of forces f at fyd with the moments' shape
  // factor capped (DIN 18800-1 El. 755), see FRT_hCalcPlastic.
  double CappedPlasticUtilisation(double u, double fyd, const FRT_InternalForces& f) const;
  // 1.25 Mel (kNm) at fyd about the axis of the moment (My, Mz), profile axes.
  double CappedMoment(double My, double Mz, double fyd) const;
  // alpha_pl = Mpl / Mel about the axis of kMy or kMz, at most 1.25, of a
  // section that bends plastically; 1 otherwise (DIN 18800-2 El. 321, 323).
  double PlasticShapeFactor(int moment);
  double SolidRectangleUtilisation(double u, const FRT_InternalForces& f, double fyd);
  double HollowRectangleShearUtilisation(const FRT_InternalForces& f, double fyd);
  // Whether the norm rates the plates of this section into classes.
  bool HasClasses() const;
  // The basis of the cross-section check under the forces, from the class
  // they give the plates (the class-3 limit raised for the actual stress
  // counts, EN 1993-1-1 5.5.2(9)); elastic holds their elastic result.
  Ferrant::ResistanceBasis CrossSectionBasis(const FRT_InternalForces& f, double fyd,
                                             Ferrant::ElasticResult& elastic) const;
  // The elastic result of the forces into elastic, as the cross-section
  // check reports it; the member's stored result stays as it is.
  void EvaluateForCheck(const FRT_InternalForces& f, double fyd, Ferrant::ElasticResult& elastic) const;
  // memberResult: the member's own result of f (EvaluateForCheck), taken
  // over as the start of the effective section.
  double EffectiveUtilisation(double fy, double fyd, const FRT_InternalForces& f,
                              Ferrant::ElasticResult& memberResult);
  // MemberBasis, refused under method where there is none.
  Ferrant::ResistanceBasis RequireMemberBasis(const char* method) const;
  bool SharesNode(int i, int j) const;

  const Traits& traits_;
  platform::TraceSink trace_;
  std::string tracePath_;
  Ferrant::JqxDatabase database_;
  Ferrant::JqxProfile profile_;
  std::string norm_;
  bool din_ = false;
  int n_ = 0;
  std::array<double, 3> gamma_{1.0, 1.0, 1.25};
  double angle_ = 0.0;
  bool rotated_ = false;
  double E_ = 210000.0;
  double G_ = 81000.0;
  double additionalLength_ = 0.0;
  bool weld_ = false;
  double weldH_ = 0.0;
  double weldE_ = 0.0;
  double seventhValue_ = 0.0;
  std::string name_;
  bool effective_ = false;
  PlasticValues plastic_;
  char curveY_ = ' ';
  char curveZ_ = ' ';
  char curveLT_ = ' ';

  // Filled by the preparation.
  bool hasShape_ = false;
  int profileType_ = 0;
  bool thickWalled_ = false;
  double largestRadius_ = 0.0;
  int webIndex_ = -1;
  int topFlangeIndex_ = -1;
  int bottomFlangeIndex_ = -1;
  double topWidth_ = 0.0;
  double bottomWidth_ = 0.0;
  JqxSectionValues section_{};
  JqxShapeValues shape_{};
  std::array<double, 4> shapeRadii_{};
  double sinPhi_ = 0.0;
  double cosPhi_ = 1.0;
  int elementCount_ = 0;
  std::vector<FRT_ElementLagerung> elements_;
  std::vector<JqxElementValues> jqxElements_;
  // The prepared stress points of the current section, by element, fibre
  // and x/l (both builds).
  mutable Ferrant::PreparedPoints preparedPoints_;
  // A section whose stresses are asked for once per point (an effective
  // section built for one check): each stress in one library call, not
  // prepared for later force sets.
  bool directStresses_ = false;
  // The compressed shares of the plastic distribution asked for last, by its
  // forces and strength: the member checks of one force set ask for the
  // elastic check's again.
  struct SharesOf {
    bool valid = false;
    double N = 0.0, My = 0.0, Mz = 0.0, fyd = 0.0;
    std::optional<std::vector<Ferrant::PlasticShare>> shares;
  };
  mutable SharesOf lastShares_;
  // The plates of the section for its plastic distributions, prepared on
  // first use, and the element of each.
  struct PlasticSection {
    std::optional<Ferrant::plastic::Section> plates;
    std::vector<int> of;
  };
  mutable PlasticSection plasticSection_;

  bool plasticReserve_ = false;
  Ferrant::ElasticResult lastElastic_;
  // Set for the length of one member check: the class of its own forces.
  std::optional<int> checkClass_;
  std::vector<double> lastValues_;
  std::vector<Ferrant::Stiffener> stiffeners_;

  // Cold-formed description and its plate groups.
  const FRT_ColdFormedData* coldFormedData_ = nullptr;
  std::vector<Ferrant::SGroup> groups_;
  std::vector<Ferrant::ColdFormedPlate> cfPlates_;
  double cfThickness_ = 0.0;
  // The cached effective section (owned here until a handle takes it), the
  // object an effective section was made from, and the cache's key.
  C1Ferrant* effCrossection_ = nullptr;
  std::unique_ptr<C1Ferrant> ownedEff_;
  C1Ferrant* parent_ = nullptr;
  double eNyStored_ = 0.0, eNzStored_ = 0.0;
  double effFy_ = 0.0, effPanel_ = 0.0;
  std::vector<int> sourceElements_;
  // The last class-4 cross-section check (EffectiveUtilisation): the same
  // forces on the same section at the same strength give its result again
  // without building the effective section anew.
  struct LastEffectiveCheck {
    bool valid = false;
    double fy = 0.0, gamma0 = 0.0, utilisation = 0.0;
    FRT_InternalForces forces{};
    JqxSectionValues section{};
    int profile = -1, elements = 0;
  };
  LastEffectiveCheck lastEffectiveCheck_;
  // Set for the length of one buckling check of a class-4 section.
  Class4Basis class4_;
  // Turns the check's forces (in principal axes) into those of the
  // effective section: |M| + |N e_N|.
  FRT_InternalForces WithShiftMoments(const FRT_InternalForces& f) const;
};

template <class ResPlateBuckling>
int C1Ferrant::Calc_PB(double fy, const FRT_InternalForces* forces, double sky, double skz,
                       double L, double kSigma, double kTau, ResPlateBuckling* res) {
  if (!res) Ferrant::ThrowErrNo(Ferrant::kIllegalParameter, "Calc_PB");
  const PlateBucklingArrays arrays{res->utl,     res->kSigma, res->kTau,
                                   res->kappaPK, res->kappaK, res->kappaP,
                                   static_cast<int>(std::size(res->utl))};
  return RunPlateBuckling(fy, forces, sky, skz, L, kSigma, kTau, arrays);
}
