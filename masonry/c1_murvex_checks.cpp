// The design checks of every combination variant with one material row: one
// result per variant, in the order of the variants, handed on as it is
// checked; the list keeps only where each combination's variants begin.
#include <algorithm>
#include <cstring>

#include "c1_murvex.h"
#include "murvex_utilisation.h"

using namespace Murvex;

namespace {

// Every utilisation a result may carry.
constexpr double SResult::*kUtilisations[] = {
    &SResult::utlo,  &SResult::utlu,  &SResult::utlf,    &SResult::utlPo, &SResult::utlPu,
    &SResult::utlPf, &SResult::utlSo, &SResult::utlSu,   &SResult::utlSf, &SResult::fireUtl,
    &SResult::t3Utl, &SResult::edgeUtl, &SResult::l3Utl};

}  // namespace

void C1Murvex::CheckVariant(int art, int row, int m2, int m3, int m4, double lf,
                            const SInternalForces& f, SResult& r) {
  switch (art) {
    case 1:
    case 2: {
      // The basement-wall rule stands in for the strength checks only where
      // it applies; otherwise the wall is checked as any other.
      const bool bBasement =
          m2 == 0 && m3 == 2 && wallData_.iEarth == 1 && CalcKellerwand(row, m2, m3, m4, f, r) == 0;
      if (!bBasement) {
        CalcMWNM(0, row, m2, m3, m4, lf, f, r);
        CalcMWNM(1, row, m2, m3, m4, lf, f, r);
        CalcPhiM(row, m2, m3, m4, lf, f, r);
        CalcMWSchub(row, m2, m3, m4, lf, f, r);
      }
      CalcMWFire(row, m2, m3, m4, lf, f, r);
      break;
    }
    case 3:
    case 4:
    case 5: CalcMWGebrauch(art, row, m2, m3, m4, lf, f, r); break;
    default: break;  // equilibrium: the forces only
  }
  for (double SResult::*u : kUtilisations) r.*u = CheckedUtilisation(r.*u);
}

int C1Murvex::CalcMWNachweis(int row, int m2, int m3, int m4, double lf,
                             const ResultVisitor& visit) {
  runs_.clear();
  resultCount_ = 0;
  records_.clear();
  records_.shrink_to_fit();
  const std::int64_t count = VariantCount(3);
  if (count > kMaxVariants) SetError(TooManyVariants, "CalcMWNachweis");

  const bool bTrace = trace_.IsOpen();
  const bool bKeep = keepRecords_ || bTrace;  // the trace's report lists every record
  if (bKeep) records_.reserve(std::size_t(count));
  if (bTrace && variant_.traceLoads) {
    trace_.Print("\nCalcMWNachweis: Schnittgr\xF6\xDF" "en charakteristisch\n");
    for (std::size_t i = 0; i < loads_.size(); ++i) {
      const SInternalForces& f = loads_[i];
      trace_.Print(
          "i=%3d, iEinw=%2d, Lf=%2d:  No=%6.2lf, Mo=%6.2lf, Qo=%6.2lf,  Nf=%6.2lf, Mf=%6.2lf, "
          "Qf=%6.2lf,  Nu=%6.2lf, Mu=%6.2lf, Qu=%6.2lf,   MSf=%6.2lf, QSf=%6.2lf,  MSu=%6.2lf, "
          "QSu=%6.2lf  \n",
          int(i), f.iEinw, f.iLf, f.No, f.Mo, f.Qo, f.Nf, f.Mf, f.Qf, f.Nu, f.Mu, f.Qu, f.MSf,
          f.QSf, f.MSu, f.QSu);
    }
  }
  if (bTrace) trace_.Print("\nCalcMWNachweis: Schnittgr\xF6\xDF" "en kombinationsweise\n");

  // Combination by combination: the characteristic forces of its entries are
  // summed once, each variant only weighs them.
  std::vector<SInternalForces> sums;
  std::vector<double> floorSums;
  RunningSums running;
  Pattern pattern;
  SInternalForces f;
  for (int k = 1; k <= komb_.GetLastKombAnz(); ++k) {
    const C1Komb::SLastKomb& c = *komb_.GetLastKombPtr(k);
    if (c.Art == 0) continue;
    EntrySums(c, sums, &floorSums);
    const bool bAccidental = komb_.KombHatAEinwirkung(k);
    const bool bFire = komb_.KombHatBrandlast(k);
    const std::int64_t variants = std::int64_t(1) << std::max(c.Anz, 0);
    runs_.push_back({resultCount_, k});
    running.Start(c.Anz);
    for (std::int64_t j = 1; j <= variants; ++j) {
      VariantPattern(c, j, pattern);
      const std::string_view patternText(pattern.data(), pattern.size());
      f = running.Next(c, sums, patternText);
      variantFloorReaction_ = VariantFloorReaction(c, floorSums, patternText);
      // Finite loads whose weighted sum leaves the range of doubles: no
      // check could weigh it, and a switched-off check must not pass it on.
      if (!f.IsFinite()) SetError(UnknownLoadKind, "CalcMWNachweis");
      f.iKomb = k;
      std::memcpy(f.strPattern, pattern.data(), kPatternChars);
      f.bAccidental = bAccidental;
      f.bFire = bFire;
      if (bTrace)
        trace_.Print(
            "iZaehler-1=%3d, iKomb=%2d:%.10s10,  No=%6.2lf, Nf=%6.2lf, Nu=%6.2lf,   Mo=%6.2lf, "
            "Mf=%6.2lf, Mu=%6.2lf,  Qo=%6.2lf, Qf=%6.2lf, Qu=%6.2lf,  Msu=%6.2lf, Qsu=%6.2lf, "
            "Msf=%6.2lf, Qsf=%6.2lf \n",
            resultCount_, k, pattern.data(), f.No, f.Nf, f.Nu, f.Mo, f.Mf, f.Mu, f.Qo,
            f.Qf, f.Qu, f.MSu, f.QSu, f.MSf, f.QSf);

      SResult r;
      r.SetFromInternalForces(f);
      r.iIndex = resultCount_;
      r.iMate = row;
      CheckVariant(c.Art, row, m2, m3, m4, lf, f, r);
      ++resultCount_;
      if (visit) visit(r);
      if (bKeep) records_.push_back(r);
    }
  }
  return 1;
}
