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
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "c1_kombx.h"
#include "murvex_design.h"
#include "murvex_error.h"
#include "murvex_records.h"
#include "murvex_results.h"
#include "murvex_utilisation.h"
#include "murvex_summary.h"
#include "murvex_variant.h"
#include "trace_sink.h"

class C1Murvex {
 public:
  static constexpr int kGeomRows = 3;    // 0 the wall above, 1 this wall, 2 the wall below
  static constexpr int kFloorRows = 3;   // 0 the top node, 2 the bottom node
  // Lies between the nodes: no calculation reads it, so it may hold no floor.
  static constexpr int kFloorRowBetween = 1;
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
  // is not finite raises IllegalRow with the method's name; so does a floor
  // row with a floor on either side and a negative modulus, or on a present
  // side a negative span, width, slab, g or q or a negative far-end code (2
  // and more: fixed), and a floor in row kFloorRowBetween.
  // Result 1.
  int SetGeom(int row, const Murvex::SGeom* geom);
  int SetFloor(int row, const Murvex::SFloor* floor);
  int SetMate(int row, const Murvex::SMate* mate);
  // A floor row the host gave and that was refused (also before it reached
  // SetFloor; bFloor: the record named a floor on either side): CalcWall and
  // CheckModeSimple refuse the wall, IllegalRow naming the row, until the
  // row is set validly.  Row kFloorRowBetween counts only with a floor.
  void RefuseFloorRow(int row, bool bFloor);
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
  // Eccentricity |M|/|N| in cm (99999 without an axial force); with bLimit
  // capped as the floor's share of a node moment is: 0.45·t, annex code 1
  // t/3.
  double CalcExzentrizitaet(double M, double N, bool bLimit) const;
  // |M|/|N| without a limit; 0 where there is neither a moment nor an axial
  // force (both at most 0.001), 99999 for a moment without axial force.
  double LoadEccentricity(double M, double N) const;
  // The eccentricity at the top or the bottom of the wall that the axial
  // check takes: annex code 1 capped at t/3, every other code without a
  // limit (LoadEccentricity).
  double EndEccentricity(double M, double N) const;
  // The moment N·e back from that eccentricity, with the sign of M.
  double CalcMomentAusE(double M, double N, bool bLimit) const;
  // Base moment from the base fixity of floor row 2 under the axial force S.
  double CalcEinspannMoment(double S) const;
  // Bottom end code under the base fixity of floor row 2: a degree of fixity
  // (negative code) when it exceeds 1 %, else `code`.
  int FixityEndCode(int code) const;

  // Characteristic internal forces of every load (c1_murvex_forces.cpp).
  //
  // Fills the list of loads, one record per load registered with the
  // combination object, and the wall state the checks read; writes the output
  // slots of the wall data.  m3 storey position (0 top, 2 lowest), m4 wind
  // model (2: pressure and suction as one load), the moduli of the walls above
  // and below (N/mm²).  Error 12 for a wall without a positive, finite
  // height, thickness and length, for moduli that are not finite, and for a
  // load whose kind none of the caller's load cases has.  Returns 1.
  int CalcSchnittgr(int row, int m3, int m4, double EAbove, double EBelow);
  // The load case of sub-index `sub` of an action (the combination object's).
  int SetLastfall(int action, int sub) { return komb_.GetLastfall(action, sub); }
  std::span<const Murvex::SInternalForces> Loads() const { return loads_; }

  // Combination variants (c1_murvex_variants.cpp).
  //
  // A combination of n load cases stands for 2^n variants, one per choice of
  // the upper ('1') or lower ('0') factor of each load case; the pattern holds
  // that choice at the position of each load-case number.
  static constexpr int kPatternLength = C1Komb::kMaxLf;  // positions 0 .. 79
  using Pattern = std::array<char, kPatternLength>;
  // The most variants one calculation checks with one material row, all
  // combinations together: 2^24, some seconds (time grows linearly, memory
  // does not).  A caller's combination has at most 20 entries, 2^20
  // variants of its own.
  static constexpr std::int64_t kMaxVariants = std::int64_t(1) << 24;

  // Design forces of combination k under a pattern (a position beyond the
  // pattern counts as '0'); 0, `forces` untouched, for an unknown k.
  int CalcSchnittgrKomb(int k, std::string_view pattern, Murvex::SInternalForces& forces) const;
  // The n-th variant (from 1) of the combinations of the design situations
  // of `mode` (1 ultimate and accidental, 2 serviceability, 3 all): 0 with
  // its combination, 80-character pattern and forces; 1, combination 0 and
  // an empty pattern, when there are fewer than n.
  int CalcSchnittgrUeberlagerung(std::int64_t n, int mode, int& k, std::string& pattern,
                                 Murvex::SInternalForces& forces) const;
  // Number of variants of `mode`, saturating instead of overflowing.
  std::int64_t VariantCount(int mode) const;

  // Design checks of every variant with one material row
  // (c1_murvex_checks.cpp): m2 method, m3 storey position, m4 wind model, lf
  // the larger span of the top floors (m).  One result per variant, in the
  // order of the variants, each handed to `visit` as it is checked.  More
  // variants than kMaxVariants: error 11 before any check.  A utilisation
  // that is not a number counts as 999.  Returns 1.
  //
  // A result is not kept: the queries read only its combination and variant,
  // which the position in the list gives.  Whole records are kept while the
  // trace is open (its report lists them) or when asked for.
  using ResultVisitor = std::function<void(Murvex::SResult&)>;
  int CalcMWNachweis(int row, int m2, int m3, int m4, double lf, const ResultVisitor& visit = {});
  void KeepResultRecords(bool bKeep) { keepRecords_ = bKeep; }
  // The whole records of the last row checked, when kept; else empty.
  std::span<const Murvex::SResult> Results() const { return records_; }
  // The combination number and the whole factor pattern of result i (a
  // record keeps only the first 64 positions); 0 and empty for an index out
  // of range.
  int ResultKombination(int i) const;
  std::string ResultPattern(int i) const;

  // Fire resistance of a combination that holds the fire action
  // (c1_murvex_fire.cpp); 1 when the check ran, 0 when not due.  Error 10
  // for a fourth fire input other than 0.
  int CalcMWFire(int row, int m2, int m3, int m4, double lf, const Murvex::SInternalForces& forces,
                 Murvex::SResult& result);
  // Factor ω of the masonry for the fire check of annex code 1; error 9 for
  // a material row it cannot rate.
  double CalcFireOmega(int row);
  // The whole design of the wall (c1_murvex_calc.cpp).  m1 0 designs with
  // material row 0, else tries the rows in turn; m2 0 simplified, 1 general
  // method; m3 storey position; m4 wind model.  The records are copied into
  // the object; the wall data comes back with its outputs, the results are
  // folded into the summary (either layout).  Result 1; failures raise and
  // leave no results (no loads, no results: the queries answer as before
  // any calculation) and the summary and wall data as they were.
  int CalcWall(int m1, int m2, int m3, int m4, const Murvex::SChecks& checks,
               const Murvex::SFire& fire, const Murvex::SFactors& factors,
               Murvex::SWallData& wallData, double EAbove, double EBelow,
               const Murvex::SSystem& system, Murvex::SummarySink& summary);
  // Drops the loads and results of the last calculation, as a calculation
  // refused before it reaches CalcWall does: the queries then answer as
  // before the first calculation.
  void ClearResults();
  // The combination object made ready for the loads of a calculation with
  // the records set: reset, the factor table of the factors, the built-in
  // actions (wind by model m4) or the caller's load cases and combinations
  // (error 13 for those refused).
  void StartCombinations(int m4);
  // Whether the simplified method may be used (c1_murvex_simple.cpp): 1 and
  // an empty text, or 0 and the last condition that refuses it.
  // A basement wall under earth pressure (m3 2, earth pressure in the last
  // calculation's wall data) is run by the simplified method first: the
  // method holds for it only where the basement rule applies and its
  // axial forces lie within the rule's limits (EN 1996-3 4.5).
  int CheckModeSimple(int unused1, int unused2, int m3, int wallCase, const Murvex::SSystem& system,
                      std::string& text);
  // What the basement rule said of the last calculation's results (the row
  // kept): the status of the results that ran it (-1: none did) and whether
  // any design load lay below the least required or above the greatest
  // admissible one.
  struct BasementVerdict {
    int status = -1;
    bool bBelowMin = false;
    bool bAboveMax = false;
    void Add(const Murvex::SResult& r);
  };

  // Result queries of the last calculation (c1_murvex_queries.cpp); 0 and
  // nothing written (text emptied) for an index outside the lists.
  int GetLoad(int index, Murvex::SInternalForces& load) const;
  // Stops before an entry that would make the text longer than maxChars.
  int GetKombination(int index, std::string& text, std::size_t maxChars) const;
  // The forces of result `index`, recomputed from the characteristic loads.
  int GetInternalForces(int index, Murvex::SInternalForces& forces) const;
  int GetNoResult() const { return resultCount_; }
  // The fire-resistance table of the annex code for material row 0 (zeros
  // when unset): a required thickness or length in cm.
  double TestFireProtectionTables(int iColumn, int iWallKind, int iVariant, double dAlpha,
                                  double dL, double dT) const;

  // The records of a wall calculation, copied into the object before the
  // checks read them (check switches, fire inputs, factors, wall data,
  // system options).
  void SetCalcRecords(const Murvex::SChecks& checks, const Murvex::SFire& fire,
                      const Murvex::SFactors& factors, const Murvex::SWallData& wallData,
                      const Murvex::SSystem& system);

  // Design checks of one combination variant; each writes its fields of the
  // result record and leaves the others as they are.  Arguments: material
  // row, method m2 (0 simplified, 1 general, other: neither), storey
  // position m3 (0 top, 2 lowest), m4, lf the larger span of the top floor
  // row (m).  Every utilisation written is finite: what cannot be computed
  // is kUtilisationNotComputable.
  //
  // Axial force with bending (c1_murvex_nm.cpp): at the top (place 0) or the
  // bottom (any other place), and in the middle.
  void CalcMWNM(int place, int row, int m2, int m3, int m4, double lf,
                const Murvex::SInternalForces& forces, Murvex::SResult& result);
  void CalcPhiM(int row, int m2, int m3, int m4, double lf, const Murvex::SInternalForces& forces,
                Murvex::SResult& result);
  // The design reaction of the floors at the top node in the variant being
  // checked (kN): the share of the axial force that bears on the floors'
  // bearing depth (CalcPhiM).  CalcMWNachweis sets it for each variant.
  void SetVariantFloorReaction(double R) { variantFloorReaction_ = R; }
  // Shear out of the plane at the top and the bottom, in the plane at the
  // middle and the bottom (c1_murvex_shear.cpp).
  void CalcMWSchub(int row, int m2, int m3, int m4, double lf,
                   const Murvex::SInternalForces& forces, Murvex::SResult& result);
  // Stand-alone shear check of a section d1 × d2 (cm) with material row 0:
  // design shear force V (kN), compressive stress sigma (kN/cm²), section
  // factor c.  Outputs in kN/cm²; returns 1.
  int CalcShear(double V, double sigma, int iAccidental, int iInPlane, double d1, double d2,
                double c, int iPerpendOpen, double& fvkd, double& fvltd, double& tau,
                double& utl);
  // Serviceability for the design situation Art (3 characteristic,
  // 4 frequent; others nothing) (c1_murvex_service.cpp).
  void CalcMWGebrauch(int art, int row, int m2, int m3, int m4, double lf,
                      const Murvex::SInternalForces& forces, Murvex::SResult& result);
  // Basement-wall rule; returns the status it wrote into the result (0: the
  // rule applies and the limits hold values; otherwise the rule does not
  // apply and the ordinary checks must run).
  // Where it applies it also writes its verdict as utlf, the larger of the
  // least required axial force over Nf and Nf over the greatest admissible.
  int CalcKellerwand(int row, int m2, int m3, int m4, const Murvex::SInternalForces& forces,
                     Murvex::SResult& result);
  // Factor β of the least required axial force for cross walls bc apart (m)
  // in a basement of clear height hs (m), units of overlap ratio lol/hu.
  double BasementBeta(double bc, double hs, double overlapRatio) const;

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
  const Murvex::SChecks& Checks() const { return checks_; }
  const Murvex::SFire& Fire() const { return fire_; }
  const Murvex::SFactors& Factors() const { return factors_; }
  const Murvex::SWallData& WallData() const { return wallData_; }
  const Murvex::SSystem& System() const { return system_; }
  void SetWallState(const SWallState& state) { wall_ = state; }

 private:
  void Init();
  void OpenTrace();
  Murvex::C1MurvexDesign Design();
  // Combination record of result `index` and the whole factor pattern of its
  // variant; null for an index outside the results or an unknown combination.
  const C1Komb::SLastKomb* ResultCombination(int index, std::string& pattern) const;
  // Combination number and variant (from 1) of result i; false outside the
  // results.
  bool ResultVariant(int i, int& k, std::int64_t& j) const;
  // Steps of the wall calculation (c1_murvex_calc.cpp).
  void DefineActions(int m4);
  void SimplifiedMethodForces(int m3);
  void DesignMaterialRows(int m1, int m2, int m3, int m4, double lf, Murvex::SummarySink& summary);
  // Material rows a calculation tries (the unset ones are skipped), and the
  // first of them that is set (0 when none is).
  int RowsTried(int m1) const { return m1 == 0 ? 1 : rowsInUse_; }
  int FirstRowTried(int m1) const;
  // IllegalRow for a wall, bearing or material row tried whose numbers
  // describe no masonry wall.
  void RequireMeaningfulWall(int m1);
  void TraceReport();
  double BaseFixity() const;
  // IllegalRow, "<method> (floor row r refused)", while a floor row stands
  // refused.
  void RequireFloorRows(std::string_view method);
  int FloorSides(int row) const;
  double ShearStrength(int row, double A, const Murvex::SInternalForces& forces, int place,
                       bool bInPlane);
  bool InPlaneShearFlag(int m3) const;

  struct WallLoads;  // what one derivation of the loads reads
  // The actions of the loads: the built-in ones, or those of the caller's
  // load cases.
  const Murvex::WallLoadActions& LoadActions() const;
  // Registration of one load with the combination object.
  int ActionOf(const Murvex::LoadAction& action);
  // floorTop: the reaction of the floors at the top node that the load's
  // axial force holds (kN).
  void AddLoad(int action, int lf, const char* text, Murvex::SInternalForces forces, bool always,
               double floorTop = 0.0);
  // A load of the extra live loads or in the plane: its load case is
  // registered, and the load added, unless it has no load and the actions
  // register no load case without one.
  void AddLoadOf(int action, int sub, const char* text, const Murvex::SInternalForces& forces);
  // Characteristic forces of the entries of one combination, and a variant's
  // sum of them.
  // floorSums, where given: the floor reactions at the top node of each entry.
  void EntrySums(const C1Komb::SLastKomb& komb, std::vector<Murvex::SInternalForces>& sums,
                 std::vector<double>* floorSums = nullptr) const;
  // A variant's factored sum of the entries' floor reactions.
  static double VariantFloorReaction(const C1Komb::SLastKomb& komb, std::span<const double> sums,
                                     std::string_view pattern);
  static void VariantPattern(const C1Komb::SLastKomb& komb, std::int64_t j, Pattern& pattern);
  static void SumVariant(const C1Komb::SLastKomb& komb,
                         std::span<const Murvex::SInternalForces> sums, std::string_view pattern,
                         Murvex::SInternalForces& forces);
  // The sums of SumVariant for the variants of one combination in their
  // order.  A variant takes the factors of its leading entries from the one
  // before, so the sum is carried on from the first entry whose factor
  // differs: the same terms added in the same order, bit for bit the sum
  // from zero, at about two entries per variant instead of all.
  class RunningSums {
   public:
    void Start(int anz);
    const Murvex::SInternalForces& Next(const C1Komb::SLastKomb& komb,
                                        std::span<const Murvex::SInternalForces> sums,
                                        std::string_view pattern);

   private:
    std::vector<Murvex::SInternalForces> prefix_;  // [i]: the sum of entries 1 .. i
    std::vector<char> upper_;                      // [i]: entry i took its upper factor
    int valid_ = 0;                                // prefix_[0 .. valid_] hold
  };
  void CheckVariant(int art, int row, int m2, int m3, int m4, double lf,
                    const Murvex::SInternalForces& forces, Murvex::SResult& result);
  void TraceLoads();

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
  std::array<bool, kFloorRows> floorRefused_{};  // refused since last set validly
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
  std::vector<double> loadFloorTop_;  // per load: its floor reaction at the top node (kN)
  double variantFloorReaction_ = 0.0;
  // The results of the last row checked, in the order of the variants: the
  // variants of combination `komb` are results first .. first + 2^Anz - 1.
  struct VariantRun {
    int first;
    int komb;
  };
  std::vector<VariantRun> runs_;
  int resultCount_ = 0;
  BasementVerdict basement_;
  bool keepRecords_ = false;
  std::vector<Murvex::SResult> records_;  // only while kept
};
