// The design of one wall: actions and factors into the combination object,
// the characteristic forces of every load, the combinations, the checks of
// every variant for one material row or for the rows in turn until one
// passes, the envelope into the host's summary, and a report to the trace.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <initializer_list>
#include <span>

#include "c1_murvex.h"
#include "murvex_utilisation.h"

using namespace Murvex;

namespace {

// One built-in action of the wall.
struct BuiltInAction {
  int nr;
  char cArt;
  int kind;  // row of the combination factors
  const char* desc;
  int group;
  bool fire;
};

// Built-in actions, in the order they are defined: the permanent and live
// loads, the wind by model (m4 = 2: one action "Wind"), and the fire action
// when a fire-resistance class is asked for.
struct BuiltInActions {
  std::initializer_list<BuiltInAction> loads;
  BuiltInAction windOne;       // m4 = 2
  BuiltInAction windPressure;  // otherwise
  BuiltInAction windSuction;
  BuiltInAction fire;
};

// The imposed load of the floors is one action of category 'Q', which keeps
// the load cases of its arrangements apart: each arrangement (left, right,
// both) is a choice of its factors within every combination, none of them
// only accompanying another.
const BuiltInActions kFullBuildActions{
    {{1, 'G', 1, "st\xE4ndig", 0, false}, {2, 'Q', 1, "Nutzlast", 0, false}},
    {4, 'S', 2, "Wind", 0, false},
    {4, 'S', 2, "Winddruck", 1, false},
    {5, 'S', 2, "Winddsog ", 1, false},
    {6, 'A', 0, "Brandschutz", 0, true},
};

const BuiltInActions kNarrowBuildActions{
    {{1, 'G', 1, "st\xE4ndig", 0, false}, {2, 'Q', 1, "Nutzlast", 0, false}},
    {3, 'S', 2, "Wind", 0, false},
    {3, 'S', 2, "Winddruck", 1, false},
    {4, 'S', 2, "Winddsog ", 1, false},
    {5, 'A', 0, "Brandschutz", 0, true},
};

void Define(C1Komb& komb, const BuiltInAction& a, bool bUse) {
  komb.SetEinwirkung(a.nr, a.cArt, a.kind, 1, a.desc, a.group, a.fire, false, false);
  komb.SetEinwirkungUse(a.nr, bUse);
}

C1SicherheitsbeiwerteEinw FactorTable(const SFactors& f) {
  C1SicherheitsbeiwerteEinw t;
  t.SetGamma_go(f.gG);
  t.SetGamma_qo(f.gQ);
  t.SetGamma_z(f.gFurther);
  t.SetGamma_gu(1.0);
  t.SetGamma_qu(0.0);
  t.SetAnz(2);
  t.SetDesc(1, "Nutzlast Kategorie A");
  t.SetKsi(1, 1, f.psi0Live);
  t.SetKsi(1, 2, f.psi1Live);
  t.SetKsi(1, 3, f.psi2Live);
  t.SetDesc(2, "Windlast");
  t.SetKsi(2, 1, f.psi0Wind);
  t.SetKsi(2, 2, f.psi1Wind);
  t.SetKsi(2, 3, f.psi2Wind);
  return t;
}

// Partial factors of the actions of at least 1 and combination factors
// between 0 and 1 (EN 1990 A1.2): a zeroed record would design the wall
// without its live loads.
bool FactorsInRange(const SFactors& f) {
  if (!(f.gG >= 1.0 && f.gQ >= 1.0)) return false;
  for (double psi : {f.psi0Live, f.psi1Live, f.psi2Live, f.psi0Wind, f.psi1Wind, f.psi2Wind})
    if (!(psi >= 0.0 && psi <= 1.0)) return false;
  return true;
}

// The utilisations that decide whether a material row passes; the
// serviceability ones do not count.
constexpr double SResult::* kStrengthUtilisations[] = {
    &SResult::utlu,  &SResult::utlo,  &SResult::utlf,  &SResult::utlPu,  &SResult::utlPo,
    &SResult::utlPf, &SResult::utlSu, &SResult::utlSo, &SResult::utlSf, &SResult::fireUtl};

constexpr double SResult::* kServiceUtilisations[] = {&SResult::t3Utl, &SResult::edgeUtl,
                                                     &SResult::l3Utl};

bool ResultFails(const SResult& r) {
  // Outside the basement-wall limits (or limits that are no numbers).  Only a
  // result the rule was run for has limits: the status of any other result is
  // the 0 its initialisation left, with the placeholder limits 0 and 9999 kN.
  if (r.iBasementDone == 1 && r.iBasementStatus == 0 &&
      !(r.Nf >= r.NBasementMin && r.Nf <= r.NBasementMax))
    return true;
  for (auto utl : kStrengthUtilisations)
    if (UtilisationFails(r.*utl)) return true;
  return false;
}

// A utilisation that is no finite number must neither pass a row nor be
// passed over by the envelope, whose comparisons skip NaN.
void CheckUtilisations(SResult& r) {
  for (auto utl : kStrengthUtilisations) r.*utl = CheckedUtilisation(r.*utl);
  for (auto utl : kServiceUtilisations) r.*utl = CheckedUtilisation(r.*utl);
}

}  // namespace

int C1Murvex::CalcWall(int m1, int m2, int m3, int m4, const SChecks& checks, const SFire& fire,
                       const SFactors& factors, SWallData& wallData, double EAbove, double EBelow,
                       const SSystem& system, SummarySink& summary) {
  // The loads and results of the call before belong to other inputs and to
  // the combinations this call rebuilds; a call refused or failing on the
  // way has none of its own.  Either way a host must not read them as this
  // call's: they go first, and what a failing call built goes with it.
  ClearResults();
  struct ClearUnlessDone {
    C1Murvex& wall;
    bool bDone = false;
    ~ClearUnlessDone() {
      if (!bDone) wall.ClearResults();
    }
  } results{*this};
  // Any other method would let the checks follow neither and report the
  // axial force with bending as passed with utilisation 0.
  if (m2 != 0 && m2 != 1) SetError(FatalError, "CalcWall");
  if (!FactorsInRange(factors)) SetError(FatalError, "CalcWall");
  RequireFloorRows("CalcWall");
  m2_ = m2;
  m3_ = m3;
  m4_ = m4;
  SetCalcRecords(checks, fire, factors, wallData, system);
  RequireMeaningfulWall(m1);

  StartCombinations(m4);
  // The loads take the unit weight and the modulus of the first row tried:
  // an unset row 0 would drop the wall's own weight and its node moments.
  CalcSchnittgr(FirstRowTried(m1), m3, m4, EAbove, EBelow);
  if (m2 == 0) SimplifiedMethodForces(m3);
  for (const SInternalForces& load : loads_)
    if (load.IsNonZero()) komb_.SetEinwirkungUse(load.iEinw, true);
  komb_.SetArt1(true);
  komb_.SetArt2(true);
  komb_.SetArt3(true);
  komb_.SetArt4(true);
  komb_.SetArt5(false);
  komb_.Calc(2, 3);
  komb_.Dump(&trace_);

  const SFloor* top = Floor(0);
  const double lf = top ? LongerSpan(*top) : 0.0;
  DesignMaterialRows(m1, m2, m3, m4, lf, summary);
  wallData = wallData_;
  TraceReport();
  results.bDone = true;
  return 1;
}

namespace {

// The ranges within which the numbers of a material row describe masonry
// (N/mm², kN/m³, kN/m²): a strength above zero, none beyond 1000 N/mm², no
// negative weight or creep.  Outside them the checks would divide by
// nothing or leave the range of doubles.  Lower limits the strengths
// raise an error of their own for (fbtcal, dE: error 9) are left to them.
struct MateRange {
  double SMate::*field;
  double lowest;  // the value must exceed it (fk) or reach it
  bool bAbove;
  double highest;
};

constexpr double kNoLimit = -std::numeric_limits<double>::infinity();

constexpr MateRange kMateRanges[] = {
    {&SMate::fk, 0.0, true, 1000.0},       {&SMate::fvk0, 0.0, false, 1000.0},
    {&SMate::fbtcal, kNoLimit, false, 1000.0}, {&SMate::dWichte, 0.0, false, 1000.0},
    {&SMate::dPlaster, 0.0, false, 1000.0},  {&SMate::dCreep, 0.0, false, 100.0},
    {&SMate::dE, kNoLimit, false, 1.0e7},
};

bool InRange(const SMate& mate, const MateRange& r) {
  const double v = mate.*r.field;
  return (r.bAbove ? v > r.lowest : v >= r.lowest) && v <= r.highest;
}

}  // namespace

// A wall thinner than 1 cm or thicker than 10 m, a storey higher than
// 1000 m or a wall longer than 10 km is no masonry wall; nor is a floor
// bearing at a negative depth or deeper than the wall is thick.  (A wall
// without positive dimensions is refused with error 12 as before.)
void C1Murvex::RequireMeaningfulWall(int m1) {
  const SGeom* self = Geom(1);
  if (self) {
    const double t = self->dThickness;
    if ((t > 0.0 && t < 1.0) || t > 1000.0 || self->dHeight > 1000.0 || self->dLength > 10000.0)
      SetError(IllegalRow, "CalcWall (geometry row 1 refused)");
    const double a = system_.dBearing;
    if (a < 0.0 || (t > 0.0 && a > t)) SetError(IllegalRow, "CalcWall (bearing refused)");
  }
  for (int row = 0; row < RowsTried(m1); ++row) {
    const SMate* mate = Mate(row);
    if (!mate) continue;
    for (const MateRange& r : kMateRanges)
      if (!InRange(*mate, r)) {
        char method[48];
        std::snprintf(method, sizeof method, "CalcWall (material row %d refused)", row);
        SetError(IllegalRow, method);
      }
  }
}

void C1Murvex::ClearResults() {
  loads_.clear();
  loadFloorTop_.clear();
  runs_.clear();
  resultCount_ = 0;
  records_.clear();
  basement_ = {};
}

void C1Murvex::BasementVerdict::Add(const SResult& r) {
  if (r.iBasementDone != 1) return;
  status = r.iBasementStatus;
  if (status != 0) return;
  bBelowMin = bBelowMin || !(r.Nf >= r.NBasementMin);
  bAboveMax = bAboveMax || !(r.Nf <= r.NBasementMax);
}

void C1Murvex::StartCombinations(int m4) {
  komb_.Init();
  komb_.SetSicherheitsbeiwerte(FactorTable(factors_));
  DefineActions(m4);
}

void C1Murvex::DefineActions(int m4) {
  if (komb_.IsExplicit()) {
    // Load cases become actions 1 to 49; any other id has no action.
    for (const C1KombX::SLoadCase& lc : komb_.LoadCases())
      if (lc.id < 0 || lc.id >= C1Komb::kMaxEinw - 1) SetError(RefusedLoadCases, "TransformDataToC1Komb");
    // A combination of any other kind has no design situation: no check would
    // look at it, and a design of nothing would read as passed.
    for (const C1KombX::SLoadCombination& c : komb_.LoadCombinations())
      if (c.kind < 1 || c.kind > 7) SetError(RefusedLoadCases, "TransformDataToC1Komb");
    if (komb_.TransformDataToC1Komb() < 0) SetError(RefusedLoadCases, "TransformDataToC1Komb");
    return;
  }
  const BuiltInActions& actions = variant_.callerLoads ? kFullBuildActions : kNarrowBuildActions;
  for (const BuiltInAction& a : actions.loads) Define(komb_, a, a.cArt == 'G');
  if (m4 == 2) {
    Define(komb_, actions.windOne, false);
    Define(komb_, actions.windSuction, false);
  } else {
    Define(komb_, actions.windPressure, false);
    Define(komb_, actions.windSuction, false);
  }
  if (fire_.iColumn != 0) Define(komb_, actions.fire, true);
}

// The simplified method takes no floor moments; annex code 1 also no shear,
// and a basement wall's middle force follows the fill.
void C1Murvex::SimplifiedMethodForces(int m3) {
  const bool bBasement = m3 == 2 && wallData_.iEarth == 1;
  const double h = wall_.h;
  for (SInternalForces& load : loads_) {
    load.Mo = load.Mu = load.Mf = 0.0;
    if (annex_ == 1) load.Qo = load.Qu = load.Qf = 0.0;
    if (bBasement && h > 0.0)
      load.Nf = load.Nu + (load.No - load.Nu) * 0.5 * wallData_.dFillHeight / h;
  }
}

int C1Murvex::FirstRowTried(int m1) const {
  for (int row = 0; row < RowsTried(m1); ++row)
    if (Mate(row)) return row;
  return 0;
}

// Each result is judged and folded into the envelope as it is checked.  The
// summary takes the results of the row kept only: every row folds into a copy
// of it, and the copy of the last row tried is written back once all rows
// are done, so that a row that fails on the way leaves no trace in it, and a
// calculation that fails leaves the summary as the host gave it.  Each copy
// starts its least values at 9999.  A row that has failed with another row
// to come will not be kept: the rest of its results are checked (their
// errors count) but not folded.
void C1Murvex::DesignMaterialRows(int m1, int m2, int m3, int m4, double lf, SummarySink& summary) {
  int lastRow = -1;
  for (int row = 0; row < RowsTried(m1); ++row)
    if (Mate(row)) lastRow = row;
  std::unique_ptr<SummarySink> rowSummary;
  for (int row = 0; row <= lastRow; ++row) {
    if (!Mate(row)) continue;
    rowSummary = summary.Copy();
    StartLeastValues(*rowSummary);
    basement_ = {};
    bool bFails = false;
    CalcMWNachweis(row, m2, m3, m4, lf, [&](SResult& r) {
      r.iMate = row;
      CheckUtilisations(r);
      basement_.Add(r);
      bFails = bFails || ResultFails(r);
      if (!bFails || row == lastRow) r.Envelope(*rowSummary);
    });
    if (!bFails) break;
  }
  if (!rowSummary) SetError(MissingMaterial, "CalcWall");
  summary.Assign(*rowSummary);
}

void C1Murvex::TraceReport() {
  if (!trace_.IsOpen()) return;
  auto any = [](std::initializer_list<double> values) {
    return std::any_of(values.begin(), values.end(), [](double v) { return v >= 0.001; });
  };
  trace_.Print("\nNormalkraft + Moment\n");
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const SResult& r = records_[i];
    if (!any({r.utlo, r.utlu, r.utlf})) continue;
    trace_.Print(
        "index=%3d, No=%7.2lf, Mo=%6.2lf, eo=%5.2lf, phio=%5.2lf, fd0=%5.2lf,  Nrdo=%7.2lf, "
        "utlo=%7.2lf || Nu=%7.2lf, Mu=%6.2lf, eu=%5.2lf, phiu=%5.2lf, fdu=%5.2lf, Nrdu=%7.2lf, "
        "utl7=%5.2lf ||  Nf=%7.2lf, Mf=%6.2lf, ef=%5.2lf, phif=%5.2lf,  fdf=%5.2lf,  "
        "Nrdf=%7.2lf, utlf=%7.2lf\n",
        int(i), r.No, r.Mo, r.eo, r.phio, r.fdo, r.Nrdo, r.utlo, r.Nu, r.Mu, r.eu, r.phiu, r.fdu,
        r.Nrdu, r.utlu, r.Nf, r.Mf, r.ef, r.phif, r.fdf, r.Nrdf, r.utlf);
  }
  trace_.Print("\nSchub\n");
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const SResult& r = records_[i];
    if (!any({r.utlPo, r.utlSo, r.utlPu, r.utlSu, r.utlPf, r.utlSf})) continue;
    trace_.Print(
        "index=%3d, Qo=%6.2lf, VrdPo=%6.2lf, utlPo=%7.2lf, VrdSo=%6.2lf, utlSo=%7.2lf,   "
        "Qu=%6.2lf, VrdPu=%6.2lf, utlPu=%7.2lf, QSu=%7.2lf, VrdSu=%6.2lf, utlSu=%7.2lf,  "
        "Qf=%6.2lf, VrdPf=%6.2lf, utlPf=%6.2lf, QSf=%7.2lf,  VrdSf=%6.2lf, utlSf=%7.2lf\n",
        int(i), r.Qo, r.VrdPo, r.utlPo, r.VrdSo, r.utlSo, r.Qu, r.VrdPu, r.utlPu, r.QSu, r.VrdSu,
        r.utlSu, r.Qf, r.VrdPf, r.utlPf, r.QSf, r.VrdSf, r.utlSf);
  }
  trace_.Print("\nBrandschutz\n");
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const SResult& r = records_[i];
    if (!any({r.fireUtl})) continue;
    trace_.Print(
        "index=%3d, N=%7.2lf, M=%6.2lf, omega=%6.2lf, al6=%6.2lf, minT=%6.2lf, mintL=%6.2lf, "
        "utl%7.2lf\n",
        int(i), r.fireN, r.fireM, r.fireOmega, r.fireAl6, r.fireMinT, r.fireMintL, r.fireUtl);
  }
  trace_.Print("\nGebrauchstauglichkeit (char. e<t/3)\n");
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const SResult& r = records_[i];
    if (!any({r.t3Utl})) continue;
    trace_.Print("index=%3d, N=%7.2lf, M=%6.2lf, e=%6.2lf, zul.e=%6.2lf, utl%7.2lf\n", int(i),
                 r.t3N, r.t3M, r.t3E, r.t3EAdm, r.t3Utl);
  }
  trace_.Print("\nGebrauchstauglichkeit (char. Randdehnung bei Scheiben<10-4\n");
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const SResult& r = records_[i];
    if (!any({r.edgeUtl})) continue;
    trace_.Print(
        "index=%3d, N=%7.2lf, M=%6.2lf, e=%6.2lf, zul.e=%6.2lf, Dehnung=%7.4lf, utl%7.2lf\n",
        int(i), r.edgeN, r.edgeM, r.edgeE, r.edgeEAdm, r.edgeStrain, r.edgeUtl);
  }
  trace_.Print("\nGebrauchstauglichkeit (h\xE4ufig. e<l/3 bei Scheiben)\n");
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const SResult& r = records_[i];
    if (!any({r.l3Utl})) continue;
    trace_.Print("index=%3d, N=%7.2lf, M=%6.2lf, e=%6.2lf, zul.e=%6.2lf, utl%7.2lf\n", int(i),
                 r.l3N, r.l3M, r.l3E, r.l3EAdm, r.l3Utl);
  }
}
