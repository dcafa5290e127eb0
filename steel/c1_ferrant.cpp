/*
 * Sets up a steel member from a database project, a profile the caller holds or a generated shape,
 * and keeps its settings. Each public constructor first runs the private one, which resets the
 * state through Init, then stores norm, factors and trace path before any calculation needs them.
 * Calculate takes an own profile through calculation, rotation, centring and preparation, while a
 * caller's profile is only prepared. The setters check their input before they store it, and
 * failures are thrown through ThrowErrNo.
 */
#include "c1_ferrant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "frt_record_ops.h"
#include "text1252.h"

using Ferrant::ThrowErrNo;

namespace Ferrant {

void RotateIntoPrincipalAxes(double phi, double s, double c, FRT_InternalForces& f) {
  // Negated, so that a NaN angle leaves the forces as they are.
  if (!(std::fabs(phi) >= 0.01)) return;
  // Each new component needs both old ones, so they are read from a copy. A quarter turn (s = 1, c
  // = 0) gives Vy = old Vz and Vz = -old Vy.
  const FRT_InternalForces old = f;
  f.Vy = c * old.Vy + s * old.Vz;
  f.Vz = c * old.Vz - s * old.Vy;
  f.My = c * old.My + s * old.Mz;
  f.Mz = c * old.Mz - s * old.My;
}

}  // namespace Ferrant

namespace {

constexpr const char* kCtor = "ctor";
// The least modulus of elasticity or shear modulus (N/mm²) a member takes:
// far below any structural material, far above what squares out of range.
constexpr double kLeastModulus = 10.0;
constexpr const char* kAcceptedNorms[] = {"EC", "DIN", "DIN4114", "AISC", "CSA"};

// Profile type by JqxReg shape code; the I-section (code 0) is told apart
// further by its flanges.
constexpr std::pair<int, int> kProfileTypeOfShape[] = {
    {2, 132}, {3, 133}, {4, 134}, {5, 135}, {6, 206}, {8, 108}, {9, 109},
};
constexpr int kDoublySymmetricI = 138;
constexpr int kOtherI = 130;

// Profile type to the code of the second family.
constexpr std::pair<int, int> kProfTypFei[] = {
    {108, 51}, {109, 41}, {130, 7}, {132, 11}, {133, 8}, {134, 31},
    {135, 21}, {136, 7},  {137, 8}, {138, 6},
};

constexpr bool IsGeneratedShape(int shape) { return shape == 0 || (shape >= 2 && shape <= 9); }

// Lower case only: 'A' is not accepted as a curve.
bool IsBucklingCurve(char c) { return c >= 'a' && c <= 'd'; }

const char* OrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

// The public constructors delegate here. Once this one has finished, the object counts as
// constructed, so a throw in their bodies still runs the destructor.
C1Ferrant::C1Ferrant(const Traits& traits) : traits_(traits) {
  Init();
  Ferrant::LastErrorState::Clear();
}

C1Ferrant::C1Ferrant(const Traits& traits, const char* dbPath, const char* folder,
                     const char* name, const char* norm, int n, const char* tracePath,
                     double gamma0, double gamma1, double gamma2, double angle)
    : C1Ferrant(traits) {
  name_ = OrEmpty(name);
  SetTracePath(tracePath);
  SetGammas(gamma0, gamma1, gamma2, true);
  // Only builds that rotate read the angle in Calculate; the others store it unchecked.
  if (traits_.rotates && !std::isfinite(angle)) ThrowErrNo(Ferrant::kIllegalParameter, kCtor);
  angle_ = angle;
  SetNorm(norm);
  n_ = n;

  const std::string path = OrEmpty(dbPath);
  // There are no wall lines yet, so nothing is calculated; the caller adds them and then calls
  // Calculate.
  if (path.empty()) {
    if (!profile_.CreateOwn()) ThrowErrNo(Ferrant::kIllegalProfil, kCtor);
    return;
  }
  if (!database_.Open(path.c_str())) ThrowErrNo(Ferrant::kIllegalDataBase, kCtor);
  if (!profile_.CreateOwn()) ThrowErrNo(Ferrant::kIllegalProfil, kCtor);
  // The key is folder\name, so name_ must be set by now; a null folder leaves "\name".
  const std::string project = std::string(OrEmpty(folder)) + "\\" + name_;
  if (JQX_DB_GetProject(database_.Handle(), project.c_str(), profile_.Handle()) == -1) {
    ThrowErrNo(Ferrant::kIllegalProfil, kCtor);
  }
  Calculate();
}

C1Ferrant::C1Ferrant(const Traits& traits, int profile, const char* norm, int n,
                     const char* tracePath, bool effective, double gamma0, double gamma1,
                     double gamma2, double angle)
    : C1Ferrant(traits) {
  profile_.UseCallers(profile);
  // Without the minimum, a factor of 0 or below passes here; only non-finite ones are refused.
  SetGammas(gamma0, gamma1, gamma2, false);
  angle_ = angle;
  n_ = n;
  SetTracePath(tracePath);
  effective_ = effective;
  SetNorm(norm);
  char name[32];
  std::snprintf(name, sizeof name, "ipof_%d", profile);
  name_ = name;
  // These steps stand in for Calculate, which would recalculate, turn and move a profile that
  // belongs to the caller. The trace path must be set before.
  OpenTrace();
  PrepareCalculation();
  if (!effective_) CalcPlasticValues();
}

C1Ferrant::C1Ferrant(const Traits& traits, const char* norm, int n, double gamma0, double gamma1,
                     double gamma2, int shape, const std::array<double, 7>& dims, double angle,
                     const char* tracePath)
    : C1Ferrant(traits) {
  // Code 1 is refused along with everything outside 0 to 9, before a profile is created.
  if (!IsGeneratedShape(shape)) ThrowErrNo(Ferrant::kIllegalProfilType, kCtor);
  SetGammas(gamma0, gamma1, gamma2, true);
  if (traits_.rotates && !std::isfinite(angle)) ThrowErrNo(Ferrant::kIllegalParameter, kCtor);
  angle_ = angle;
  SetTracePath(tracePath);
  SetNorm(norm);
  n_ = n;
  if (!profile_.CreateOwn()) ThrowErrNo(Ferrant::kIllegalProfil, kCtor);
  // A refused shape leaves the profile empty; its calculation then fails.
  JQX_PRO_GenerateProfile(profile_.Handle(), shape, dims[0], dims[1], dims[2], dims[3], dims[4],
                          dims[5], dims[6]);
  Calculate();
}

void C1Ferrant::Init() {
  trace_.Close();
  tracePath_.clear();
  norm_.clear();
  name_.clear();
  n_ = 0;
  gamma_ = {1.0, 1.0, 1.25};
  angle_ = 0.0;
  rotated_ = false;
  E_ = 210000.0;
  G_ = 81000.0;
  additionalLength_ = 0.0;
  weld_ = false;
  weldH_ = weldE_ = seventhValue_ = 0.0;
  effective_ = false;
  plastic_ = {};
  curveY_ = curveZ_ = curveLT_ = ' ';
  hasShape_ = false;
  profileType_ = 0;
  thickWalled_ = false;
  largestRadius_ = 0.0;
  webIndex_ = topFlangeIndex_ = bottomFlangeIndex_ = -1;
  topWidth_ = bottomWidth_ = 0.0;
  section_ = {};
  shape_ = {};
  shapeRadii_ = {};
  sinPhi_ = 0.0;
  cosPhi_ = 1.0;
  elementCount_ = 0;
  // One entry more than the build's element limit, for the element table and the stored elastic
  // result alike.
  const std::size_t entries = std::size_t(traits_.maxElements) + 1;
  elements_.assign(entries, FRT_ElementLagerung{});
  jqxElements_.clear();
  ForgetPreparedStresses();
  plasticReserve_ = false;
  lastElastic_ = {};
  lastElastic_.element.assign(entries, FRT_ResElasticElement{});
  lastValues_.clear();
  Ferrant::LastErrorState::ClearCode();
}

void C1Ferrant::SetGammas(double gamma0, double gamma1, double gamma2, bool checkMinimum) {
  for (double g : {gamma0, gamma1, gamma2}) {
    // Written so that NaN fails too.
    const bool refused = !std::isfinite(g) || (checkMinimum && !(g >= 0.001));
    if (refused) ThrowErrNo(Ferrant::kIllegalGamma, kCtor);
  }
  // Reached only when all three factors passed, so a refusal leaves the old ones in place.
  gamma_ = {gamma0, gamma1, gamma2};
}

void C1Ferrant::SetNorm(const char* norm) {
  std::string upper = platform::ToUpper1252(OrEmpty(norm));
  // "SIA" runs under the rules of "EC", and Norm() then reports "EC". A null norm becomes an empty
  // string and is refused below.
  if (upper == "SIA") upper = "EC";
  if (std::find(std::begin(kAcceptedNorms), std::end(kAcceptedNorms), upper) ==
      std::end(kAcceptedNorms)) {
    ThrowErrNo(Ferrant::kIllegalNorm, kCtor);
  }
  norm_ = upper;
  // The flag must change together with norm_, since IsDin answers from it alone.
  din_ = norm_ == "DIN";
}

void C1Ferrant::SetTracePath(const char* tracePath) {
  // A null path keeps the present one; an empty string replaces it.
  if (tracePath) tracePath_ = tracePath;
}

void C1Ferrant::OpenTrace() {
  // An empty path or the null device opens nothing.
  if (traits_.traces) {
    trace_.Open(tracePath_);
  } else {
    trace_.Close();
  }
}

void C1Ferrant::Calculate() {
  const int profile = profile_.Handle();
  // An effective section describes the section it was made from.
  DiscardEffCrossection();
  // Resistances, the element table and the stored elastic result (with the
  // class that selects the bending resistances) describe the previous
  // section: none of them may survive into the new one, nor outlive a
  // calculation that fails.
  plastic_ = {};
  elementCount_ = 0;
  jqxElements_.clear();
  ForgetPreparedStresses();
  Ferrant::ElasticResultRef stored = Ferrant::RefTo(lastElastic_);
  Ferrant::records::ClearElastic(stored);
  // Here 0 means failure, whereas Rotate and Move below report failure by a value other than 0.
  if (JQX_PRO_Calculate(profile) == 0) ThrowErrNo(Ferrant::kIllegalProfCalculation, kCtor);
  OpenTrace();
  // JqxReg keeps the rotation with the profile: a recalculation after
  // further lines must not turn it again.
  if (traits_.rotates && !rotated_) {
    // A turn or move that would carry the section beyond double range is
    // refused by JqxReg; the section cannot be calculated then.
    if (JQX_PRO_Rotate(profile, angle_) != 0) ThrowErrNo(Ferrant::kIllegalProfCalculation, kCtor);
    // Set even for an angle too small to need the recalculation below, so a later Calculate skips
    // the rotation entirely.
    rotated_ = true;
    if (std::fabs(angle_) > 0.1) JQX_PRO_Calculate(profile);
  }
  JqxSectionValues values{};
  ReadSectionValues(values);
  // The section is shifted by the negative centroid, which puts the centroid at the origin: yS =
  // 3, zS = 0 moves it by (-3, 0). Offsets up to 0.01 stay. The values were read after the
  // rotation because turning changes them, and a move calls for another calculation before the
  // preparation reads the profile.
  if (std::fabs(values.yS) > 0.01 || std::fabs(values.zS) > 0.01) {
    if (JQX_PRO_Move(profile, -values.yS, -values.zS) != 0) {
      ThrowErrNo(Ferrant::kIllegalProfCalculation, kCtor);
    }
    JQX_PRO_Calculate(profile);
  }
  PrepareCalculation();
  CalcPlasticValues();
}

void C1Ferrant::AddLine(int kind, double yA, double zA, double yE, double zE, double ta,
                        double te, double r1, double r2, double r3, double r4) {
  // Checked before the narrowing to char, where 256 would turn into 0 and pass as a wall line.
  if (kind != 0 && kind != 1) ThrowErrNo(Ferrant::kIllegalWLine, "AddLine");
  JqxWallLine line{};
  line.kind = static_cast<char>(kind);
  line.yA = yA;
  line.zA = zA;
  line.yE = yE;
  line.zE = zE;
  line.ta = ta;
  line.te = te;
  line.r1 = r1;
  line.r2 = r2;
  line.r3 = r3;
  line.r4 = r4;
  // The prepared stress points no longer fit once a line is added. The element table is not
  // rebuilt here, so Calculate must follow before the checks see the new line.
  ForgetPreparedStresses();
  if (JQX_PRO_AddWLine(profile_.Handle(), line) == -1) ThrowErrNo(Ferrant::kIllegalWLine, "AddLine");
}

int C1Ferrant::GetProfTyp() const {
  // Such builds tell the types apart by their own rules; the shape table below serves the others.
  if (traits_.extensionLibrary) return NarrowProfileType();
  JqxShapeValues shape{};
  if (JQX_PRO_GetResultSqs(profile_.Handle(), &shape) < 0) return 0;
  if (shape.shape == 0) {
    // Root radii play no part in this comparison, only the flange widths and thicknesses.
    const bool symmetric = Ferrant::IsEqual(shape.b1, shape.b2) && Ferrant::IsEqual(shape.t1, shape.t2);
    return symmetric ? kDoublySymmetricI : kOtherI;
  }
  for (const auto& [code, type] : kProfileTypeOfShape) {
    if (code == shape.shape) return type;
  }
  return 0;
}

int C1Ferrant::GetProfTypFei() const {
  // Reads the type stored by the preparation and does not ask JqxReg again, so before preparation
  // the result is 0. A type without an entry, such as 206, gives 0 too.
  for (const auto& [type, code] : kProfTypFei) {
    if (type == profileType_) return code;
  }
  return 0;
}

void C1Ferrant::RotateForces(FRT_InternalForces* forces) const {
  if (forces) Ferrant::RotateIntoPrincipalAxes(section_.phi, sinPhi_, cosPhi_, *forces);
}

void C1Ferrant::ResetLastValues() { lastValues_.assign(100, 0.0); }

void C1Ferrant::GetLastValues(double* out) const {
  // The buffer must hold LastValuesCount() doubles: 100 after ResetLastValues, none on a new
  // member.
  if (out) std::copy(lastValues_.begin(), lastValues_.end(), out);
}

void C1Ferrant::SetAdditionalValues(const double* values, int count) {
  // A count below 1 changes nothing, even with a null pointer, so this test comes before the
  // pointer check.
  if (count < 1) return;
  if (!values) ThrowErrNo(Ferrant::kIllegalParameter, "SetAdditionalValues");
  // Values beyond those this build takes are neither checked nor stored.
  const int given = std::min(count, traits_.additionalValues);
  for (int i = 0; i < given; ++i) {
    // E and G divide; below a physical floor the slenderness of any member
    // leaves double range.  The length only scales.
    const bool refused = !std::isfinite(values[i]) || (i < 2 && !(values[i] >= kLeastModulus));
    if (refused) ThrowErrNo(Ferrant::kIllegalParameter, "SetAdditionalValues");
  }
  // Assignment starts only after the whole loop has passed, so a refusal leaves the member
  // unchanged. A count of 2 sets E and G and keeps the earlier length and weld values.
  E_ = values[0];
  if (given >= 2) G_ = values[1];
  if (given >= 3) additionalLength_ = values[2];
  if (given >= 4) weld_ = values[3] != 0.0;
  if (given >= 5) weldH_ = values[4];
  if (given >= 6) weldE_ = values[5];
  if (given >= 7) seventhValue_ = values[6];
}

void C1Ferrant::SetBucklingCurves(char curveY, char curveZ) {
  // The axes are judged separately: 'b' with a blank sets y and leaves z. A blank does not bring
  // back the automatic choice once a letter is set.
  if (IsBucklingCurve(curveY)) curveY_ = curveY;
  if (IsBucklingCurve(curveZ)) curveZ_ = curveZ;
}

void C1Ferrant::SetLTBucklingCurve(char curve) {
  if (IsBucklingCurve(curve)) curveLT_ = curve;
}

int C1Ferrant::CopyLastElasticResult(Ferrant::ElasticResultRef out) const {
  Ferrant::records::ClearElastic(out);
  out.nElements = lastElastic_.nElements;
  out.utl = lastElastic_.utl;
  out.crossClass = lastElastic_.crossClass;
  // The caller's record and the stored one may differ in length; entries of out beyond the shorter
  // stay as cleared above.
  const std::size_t entries = std::min(out.element.size(), lastElastic_.element.size());
  for (std::size_t i = 0; i < entries; ++i) {
    Ferrant::records::Copy(out.element[i], lastElastic_.element[i]);
  }
  Ferrant::records::Copy(out.summary, lastElastic_.summary);
  out.placeSigma = lastElastic_.placeSigma;
  out.placeTau = lastElastic_.placeTau;
  out.placeSigmaV = lastElastic_.placeSigmaV;
  return 1;
}
