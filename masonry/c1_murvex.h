// The masonry wall object behind each handle: the design standard and the
// masonry's partial factors given at start, the caller's rows of geometry,
// floors and materials, the records of the last wall calculation, the
// embedded combination object, the caller's additional loads and the results.
// Failures are recorded in the process-wide last-error state and thrown as
// Murvex_ErrNo.
//
// One class serves both deliverables; what differs is the WallVariant given
// at construction (material rows, size of the combination table, whether the
// caller may give its own loads).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "c1_kombx.h"
#include "murvex_design.h"
#include "murvex_error.h"
#include "murvex_records.h"
#include "murvex_results.h"
#include "murvex_variant.h"
#include "trace_sink.h"

class C1Murvex {
 public:
  static constexpr int kGeomRows = 3;    // 0 the wall above, 1 this wall, 2 the wall below
  static constexpr int kFloorRows = 3;   // 0 the top node, 2 the bottom node
  static constexpr int kMaxMateRows = 30;

  // Values of the wall derived by the characteristic internal forces and read
  // by the node moments and the checks.
  struct SWallState {
    double h = 0.0;        // storey height (m)
    double hClear = 0.0;   // clear height (m)
    double t = 0.0;        // thickness (cm)
    double l = 0.0;        // length (m)
    int codeBottom = 2;    // end codes of the wall beam, see CalcEinfeldTraeger
    int codeTop = 2;
    double E = 0.0;        // modulus for the node moments (N/mm²)
  };

  // Throws IllegalGamma (gamma_M1 or gamma_M2 below 0.001, or a factor that
  // is not a number) before IllegalNorm (neither "EC" nor "SIA").
  C1Murvex(const Murvex::WallVariant& variant, std::string_view norm, int iAnnex, double gM1,
           double gM2, double gM3);
  C1Murvex(const C1Murvex&) = delete;
  C1Murvex& operator=(const C1Murvex&) = delete;

  // Input rows.  A row index out of range, a missing record or a number that
  // is not finite raises IllegalRow with the method's name; result 1.
  int SetGeom(int row, const Murvex::SGeom* geom);
  int SetFloor(int row, const Murvex::SFloor* floor);
  int SetMate(int row, const Murvex::SMate* mate);
  // 1 when stored; 0 when ignored: no load value of at least 0.001 in
  // magnitude, a value that is not finite, or a build without caller loads.
  int SetLoadAdditional(const Murvex::SLoadAdditional* load);

  C1KombX& GetKomb() { return komb_; }
  int GetNoLoad() const { return int(loads_.size()); }

  // The last-error state of all wall objects.
  static void GetLastError(char* text);
  static void ClearError();
  [[noreturn]] void SetError(Murvex::Murvex_ErrNo code, std::string_view method);
  bool IsNotAnnex1(int group) const { return Murvex::IsNotAnnex1(annex_, group); }

  // Design values of a material row (0.0 for a row never set), in kN/cm².
  double CalcFd(int row, double A, const Murvex::SInternalForces& forces, bool bReduced);
  double CalcFvd(int row, double A, const Murvex::SInternalForces& forces, int place, bool bInPlane,
                 double* fvltd, double* fvkd);
  double CalcE(int row, const Murvex::SInternalForces& forces);
  double CalcSk(double h, double e);

  // Node moments, the wall as a one-span beam, eccentricities
  // (c1_murvex_beam.cpp).
  //
  // One step of moment distribution at a wall/floor node with the members
  // upper leg, lower leg, left span, right span; writes 0.0, the floor
  // reaction R and the moments of the upper and the lower leg.  Returns 1.
  int CalcKnotenMoment(double lUpper, double lLower, double lLeft, double lRight, double qLeft,
                       double qRight, int codeLeft, int codeRight, double IUpper, double ILower,
                       double ILeft, double IRight, double EUpper, double ELower, double ELeft,
                       double ERight, double Mext, double& zero, double& R, double& MUpper,
                       double& MLower) const;
  // The wall between its bottom (end 1) and top (end n) under one trapezoidal
  // and one point load; 0, all results zero, when the beam cannot be solved.
  int CalcEinfeldTraeger(double L, int code1, int coden, bool bSoften, double q1, double q2,
                         double P, double a, double b, double& xField, double& MField, double& M1,
                         double& Mn, double& Q1, double& Qn) const;
  // Eccentricity |M|/|N| in cm; with bLimit capped at what the section takes.
  double CalcExzentrizitaet(double M, double N, bool bLimit) const;
  // The moment N·e back from that eccentricity, with the sign of M.
  double CalcMomentAusE(double M, double N, bool bLimit) const;
  // Base moment from the base fixity of floor row 2 under the axial force S.
  double CalcEinspannMoment(double S) const;
  // Bottom end code under the base fixity of floor row 2: a degree of fixity
  // (negative code) when it exceeds 1 %, else `code`.
  int FixityEndCode(int code) const;

  // What the wall holds.
  const Murvex::WallVariant& Variant() const { return variant_; }
  const std::string& Norm() const { return norm_; }
  int Annex() const { return annex_; }
  const Murvex::SPartialFactors& Gamma() const { return gamma_; }
  // A row that was set, else null (also for an index out of range).
  const Murvex::SGeom* Geom(int row) const;
  const Murvex::SFloor* Floor(int row) const;
  const Murvex::SMate* Mate(int row) const;
  int RowsInUse() const { return rowsInUse_; }
  std::span<const Murvex::SLoadAdditional> AdditionalLoads() const { return additional_; }
  const SWallState& WallState() const { return wall_; }
  void SetWallState(const SWallState& state) { wall_ = state; }

 private:
  void Init();
  void OpenTrace();
  Murvex::C1MurvexDesign Design();
  double BaseFixity() const;

  Murvex::WallVariant variant_;
  platform::TraceSink trace_;
  std::string norm_;
  int annex_ = 0;
  Murvex::SPartialFactors gamma_;
  std::array<Murvex::SGeom, kGeomRows> geom_{};
  std::array<Murvex::SFloor, kFloorRows> floor_{};
  std::array<Murvex::SMate, kMaxMateRows> mate_{};
  Murvex::SSystem system_{};
  Murvex::SFactors factors_{};
  Murvex::SWallData wallData_{};
  Murvex::SFire fire_{};
  std::array<bool, kGeomRows> geomSet_{};
  std::array<bool, kFloorRows> floorSet_{};
  std::array<bool, kMaxMateRows> mateSet_{};
  Murvex::SChecks checks_{};
  C1KombX komb_;
  int m2_ = 0;  // method, storey position and wind model of the last calculation
  int m3_ = 1;
  int m4_ = 0;
  SWallState wall_;
  int rowsInUse_ = 0;
  std::vector<Murvex::SLoadAdditional> additional_;
  std::vector<Murvex::SInternalForces> loads_;
  std::vector<Murvex::SResult> results_;
};
