// The steel member object behind every handle of the steel library: one
// cross-section (a JqxReg profile) prepared into a table of plate elements,
// with the norm, the partial factors and the material constants the checks
// read.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "FerrantRecords.h"
#include "JqxReg.h"
#include "ferrant_errno.h"
#include "ferrant_traits.h"
#include "jqx_handles.h"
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
  ~C1Ferrant() = default;
  C1Ferrant(const C1Ferrant&) = delete;
  C1Ferrant& operator=(const C1Ferrant&) = delete;

  // (Re)calculates the member's own profile: calculation, rotation by the
  // angle (the first time only), centring, preparation.
  void Calculate();
  // Appends a wall line (kind 0) or an eccentricity link (kind 1).
  void AddLine(int kind, double yA, double zA, double yE, double zE, double ta, double te,
               double r1, double r2, double r3, double r4);
  // Builds the element table from the calculated profile; 1.
  int PrepareCalculation();

  // Profile type of the current profile, asked of JqxReg anew; 0 unknown.
  int GetProfTyp() const;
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
  // E or G that is not positive.
  void SetAdditionalValues(const double* values, int count);
  // A letter 'a' to 'd' sets the curve; anything else leaves it.
  void SetBucklingCurves(char curveY, char curveZ);
  void SetLTBucklingCurve(char curve);

  int ProfileHandle() const { return profile_.Handle(); }
  const std::string& Norm() const { return norm_; }
  const std::string& Name() const { return name_; }
  int N() const { return n_; }
  double Gamma0() const { return gamma_[0]; }
  double Gamma1() const { return gamma_[1]; }
  double Gamma2() const { return gamma_[2]; }
  double Angle() const { return angle_; }
  double E() const { return E_; }
  double G() const { return G_; }
  double AdditionalLength() const { return additionalLength_; }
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
  bool HasShapeValues() const { return hasShape_; }
  int ProfileType() const { return profileType_; }
  bool IsThickWalled() const { return thickWalled_; }
  double LargestFilletRadius() const { return largestRadius_; }
  int WebIndex() const { return webIndex_; }
  int TopFlangeIndex() const { return topFlangeIndex_; }
  int BottomFlangeIndex() const { return bottomFlangeIndex_; }
  double TopFlangeWidth() const { return topWidth_; }
  double BottomFlangeWidth() const { return bottomWidth_; }

  // Plastic resistances at fy_ref = 235 / gamma0.  The member computes them
  // on the first request of a check; until then, and after every
  // recalculation of the profile, it holds none.
  bool HasPlasticValues() const { return plastic_.available; }

  // Divides a plate of a class-4 section into up to four parts across its
  // width, from end a, each effective or not (w relative to the width);
  // -> the number of parts, 0 when the plate stays whole.
  static int SplitEffectiveWidth(bool ba, bool be, const std::string& norm, bool coldFormed,
                                 double* w, bool* effective, double rho, double psi,
                                 double sigmaA, double sigmaE);

 private:
  struct PlasticValues {
    bool available = false;
    double fyRef = 0.0;
    std::array<double, 8> values{};  // Npl, Vpl,y, Vpl,z, Mpl,x, Mpl,y, Mpl,z, Mpl,xs, Mpl,w
  };
  // The last elastic result, at the build's capacity.
  struct StoredElasticResult {
    int32_t nElements = 0;
    double utl = 0.0;
    int32_t crossClass = 0;
    std::vector<FRT_ResElasticElement> element;
    FRT_ResElasticElement summary{};
    std::array<FRT_ResPlace, 3> place{};
  };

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
  void ClassifyByGeometry();
  void FindWebAndFlanges();
  void TraceElements();
  bool IsLink(int i) const { return jqxElements_[std::size_t(i)].link == 1; }
  bool SharesNode(int i, int j) const;

  const Traits& traits_;
  platform::TraceSink trace_;
  std::string tracePath_;
  Ferrant::JqxDatabase database_;
  Ferrant::JqxProfile profile_;
  std::string norm_;
  int n_ = 0;
  std::array<double, 3> gamma_{1.0, 1.0, 1.25};
  double angle_ = 0.0;
  bool rotated_ = false;
  double E_ = 210000.0;
  double G_ = 81000.0;
  double additionalLength_ = 0.0;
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
  double sinPhi_ = 0.0;
  double cosPhi_ = 1.0;
  int elementCount_ = 0;
  std::vector<FRT_ElementLagerung> elements_;
  std::vector<JqxElementValues> jqxElements_;

  StoredElasticResult lastElastic_;
  std::vector<double> lastValues_;
};
