/*
 * Adds, scales and tests sets of internal forces, and folds one check result after another into a
 * running summary. The force arithmetic loops over one list of member pointers, so case numbers,
 * pattern and flags stay as they are. SetFromInternalForces starts a result from a force set;
 * Envelope then compares a result with the summary through two tables, one of utilisations and one
 * of extremes. The summary carries the state between folds, so its least values must be started
 * high before the first one.
 */
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "murvex_summary.h"

namespace Murvex {

namespace {

// The thirteen forces a load or a combination carries.
constexpr std::array<double SInternalForces::*, 13> kForces = {
    &SInternalForces::No,  &SInternalForces::Mo,  &SInternalForces::Qo,  &SInternalForces::Nu,
    &SInternalForces::Mu,  &SInternalForces::Qu,  &SInternalForces::Nf,  &SInternalForces::Mf,
    &SInternalForces::Qf,  &SInternalForces::MSu, &SInternalForces::QSu, &SInternalForces::MSf,
    &SInternalForces::QSf};

// A utilisation of the envelope with the fields that follow it into the
// summary when it governs, in the order the envelope takes them.
struct UtilisationGroup {
  // Must be listed in fields as well: copying it is what raises the value the next result has to
  // exceed.
  Sum utilisation;
  Gov governing;
  // The lists stay valid because the table is aggregate-initialised at namespace scope; filled in
  // by a constructor or an assignment they would dangle.
  std::initializer_list<Sum> fields;
};

// No field stands in two groups, so the rows cannot overwrite each other. The summary may
// therefore hold No from one result and Qo from another.
const UtilisationGroup kUtilisations[] = {
    {Sum::utlo, Gov::Utlo, {Sum::No, Sum::Mo, Sum::eo, Sum::phio, Sum::fdo, Sum::Nrdo, Sum::utlo}},
    {Sum::utlu, Gov::Utlu,
     {Sum::Nu, Sum::Mu, Sum::MSu, Sum::eu, Sum::eSu, Sum::phiu, Sum::phiSu, Sum::fdu, Sum::Nrdu,
      Sum::utlu}},
    {Sum::utlf, Gov::Utlf,
     {Sum::Nf, Sum::Mf, Sum::MSf, Sum::ef, Sum::eSf, Sum::phif, Sum::phiSf, Sum::fdf, Sum::Nrdf,
      Sum::utlf, Sum::hef, Sum::dOne, Sum::phiSimple, Sum::emf, Sum::emSf}},
    {Sum::utlPo, Gov::UtlPo, {Sum::Qo, Sum::VrdPo, Sum::fvdPo, Sum::utlPo}},
    {Sum::utlSo, Gov::UtlSo, {Sum::VrdSo, Sum::fvdSo, Sum::utlSo, Sum::iRuleSo}},
    {Sum::utlPu, Gov::UtlPu, {Sum::Qu, Sum::VrdPu, Sum::fvdPu, Sum::utlPu}},
    {Sum::utlSu, Gov::UtlSu, {Sum::QSu, Sum::VrdSu, Sum::fvdSu, Sum::utlSu, Sum::iRuleSu}},
    {Sum::utlPf, Gov::UtlPf, {Sum::Qf, Sum::VrdPf, Sum::fvdPf, Sum::utlPf}},
    {Sum::utlSf, Gov::UtlSf, {Sum::QSf, Sum::VrdSf, Sum::fvdSf, Sum::utlSf, Sum::iRuleSf}},
    {Sum::fireUtl, Gov::UtlFire,
     {Sum::fireN, Sum::fireM, Sum::fireAl6, Sum::fireOmega, Sum::fireMinT, Sum::fireMintL,
      Sum::fireUtl}},
    {Sum::t3Utl, Gov::UtlService3, {Sum::t3N, Sum::t3M, Sum::t3E, Sum::t3EAdm, Sum::t3Utl}},
    {Sum::edgeUtl, Gov::UtlEdge,
     {Sum::edgeN, Sum::edgeM, Sum::edgeE, Sum::edgeEAdm, Sum::edgeStrain, Sum::edgeUtl}},
    {Sum::l3Utl, Gov::UtlServiceL3, {Sum::l3N, Sum::l3M, Sum::l3E, Sum::l3EAdm, Sum::l3Utl}},
};

enum class Extreme { Greatest, Least, GreatestMagnitude };

// One extreme of the envelope: the result's value and partner, and where the
// summary keeps them.
struct ExtremeField {
  // GreatestMagnitude stores the absolute value, so the sign is lost in the summary.
  Extreme kind;
  Sum value;
  // Taken from the same result as the value; it is not an extreme itself.
  Sum partner;
  Sum summaryValue;
  Sum summaryPartner;
  Gov governing;
};

// Nu and Nf are tracked twice, once with Mu or Mf as partner and once with MSu or MSf.
constexpr ExtremeField kExtremes[] = {
    {Extreme::Greatest, Sum::No, Sum::Mo, Sum::maxNo, Sum::maxNo_Mo, Gov::MaxNo},
    {Extreme::Least, Sum::No, Sum::Mo, Sum::minNo, Sum::minNo_Mo, Gov::MinNo},
    {Extreme::Greatest, Sum::Mo, Sum::No, Sum::maxMo, Sum::maxMo_No, Gov::MaxMo},
    {Extreme::Least, Sum::Mo, Sum::No, Sum::minMo, Sum::minMo_No, Gov::MinMo},
    {Extreme::Greatest, Sum::Nu, Sum::Mu, Sum::maxNu, Sum::maxNu_Mu, Gov::MaxNu},
    {Extreme::Least, Sum::Nu, Sum::Mu, Sum::minNu, Sum::minNu_Mu, Gov::MinNu},
    {Extreme::Greatest, Sum::Mu, Sum::Nu, Sum::maxMu, Sum::maxMu_Nu, Gov::MaxMu},
    {Extreme::Least, Sum::Mu, Sum::Nu, Sum::minMu, Sum::minMu_Nu, Gov::MinMu},
    {Extreme::Greatest, Sum::Nf, Sum::Mf, Sum::maxNf, Sum::maxNf_Mf, Gov::MaxNf},
    {Extreme::Least, Sum::Nf, Sum::Mf, Sum::minNf, Sum::minNf_Mf, Gov::MinNf},
    {Extreme::Greatest, Sum::Mf, Sum::Nf, Sum::maxMf, Sum::maxMf_Nf, Gov::MaxMf},
    {Extreme::Least, Sum::Mf, Sum::Nf, Sum::minMf, Sum::minMf_Nf, Gov::MinMf},
    {Extreme::GreatestMagnitude, Sum::Qo, Sum::No, Sum::maxQo, Sum::maxQo_No, Gov::MaxQo},
    {Extreme::GreatestMagnitude, Sum::Qu, Sum::Nu, Sum::maxQu, Sum::maxQu_Nu, Gov::MaxQu},
    {Extreme::GreatestMagnitude, Sum::Qf, Sum::Nf, Sum::maxQf, Sum::maxQf_Nf, Gov::MaxQf},
    {Extreme::Greatest, Sum::Nu, Sum::MSu, Sum::maxNuS, Sum::maxNuS_MSu, Gov::MaxNuS},
    {Extreme::Least, Sum::Nu, Sum::MSu, Sum::minNuS, Sum::minNuS_MSu, Gov::MinNuS},
    {Extreme::Greatest, Sum::MSu, Sum::Nu, Sum::maxMSu, Sum::maxMSu_Nu, Gov::MaxMSu},
    {Extreme::Least, Sum::MSu, Sum::Nu, Sum::minMSu, Sum::minMSu_Nu, Gov::MinMSu},
    {Extreme::Greatest, Sum::Nf, Sum::MSf, Sum::maxNfS, Sum::maxNfS_MSf, Gov::MaxNfS},
    {Extreme::Least, Sum::Nf, Sum::MSf, Sum::minNfS, Sum::minNfS_MSf, Gov::MinNfS},
    {Extreme::Greatest, Sum::MSf, Sum::Nf, Sum::maxMSf, Sum::maxMSf_Nf, Gov::MaxMSf},
    {Extreme::Least, Sum::MSf, Sum::Nf, Sum::minMSf, Sum::minMSf_Nf, Gov::MinMSf},
    {Extreme::GreatestMagnitude, Sum::QSu, Sum::Nu, Sum::maxQSu, Sum::maxQSu_Nu, Gov::MaxQSu},
};

// Strict comparison: the first of equal values keeps its governing index.
bool Replaces(Extreme kind, double candidate, double held) {
  // The caller passes magnitudes already made positive. A NaN on either side compares false and
  // replaces nothing.
  switch (kind) {
    case Extreme::Greatest:
    case Extreme::GreatestMagnitude: return candidate > held;
    case Extreme::Least: return candidate < held;
  }
  return false;
}

}  // namespace

void SInternalForces::Init() {
  // Clears texts, flags and padding too, which works only while the record holds plain data
  // without owned members or virtual functions.
  std::memset(static_cast<void*>(this), 0, sizeof *this);
}

SInternalForces& SInternalForces::operator+=(const SInternalForces& other) {
  // Adding a record to itself doubles it, as each force is read before it is written.
  for (auto force : kForces) this->*force += other.*force;
  return *this;
}

SInternalForces& SInternalForces::AddScaled(const SInternalForces& other, double factor) {
  // With No at 100, other.No at 40 and a factor of 1.5, No becomes 160.
  for (auto force : kForces) this->*force += factor * other.*force;
  return *this;
}

SInternalForces& SInternalForces::operator*=(double factor) {
  for (auto force : kForces) this->*force *= factor;
  return *this;
}

bool SInternalForces::IsFinite() const {
  for (auto force : kForces)
    if (!std::isfinite(this->*force)) return false;
  return true;
}

bool SInternalForces::IsNonZero() const {
  // Exactly 0.001 counts as zero here, whereas HasLoad keeps it. A NaN also counts as zero;
  // IsFinite is the test that reports it.
  for (auto force : kForces)
    if (std::fabs(this->*force) > 0.001) return true;
  return false;
}

void SResult::Init() {
  std::memset(static_cast<void*>(this), 0, sizeof *this);
  // These fields do not start at zero. The least values of a summary are not among them;
  // StartLeastValues sets those.
  NBasementMax = 9999.0;
  iRuleSu = iRuleSo = iRuleSf = -1;
}

void SResult::SetFromInternalForces(const SInternalForces& f) {
  // Clears what an earlier use left behind, iIndex and iMate included, so those two must be set
  // after this call.
  Init();
  iKomb = f.iKomb;
  std::memcpy(strPattern, f.strPattern, kPatternChars);
  // The source holds 64 characters without a guaranteed terminator, so the result adds its own.
  strPattern[kPatternChars] = '\0';
  No = f.No, Nu = f.Nu, Nf = f.Nf;
  Qo = f.Qo, Qu = f.Qu, Qf = f.Qf;
  Mo = f.Mo, Mu = f.Mu, Mf = f.Mf;
  QSu = f.QSu, QSf = f.QSf, MSu = f.MSu, MSf = f.MSf;
}

void SResult::Envelope(SResult& summary) const {
  ResultSummary sink(summary);
  Envelope(sink);
}

void SResult::Envelope(SummarySink& summary) const {
  // Written without a comparison: the summary names the result folded last, not a governing one.
  summary.Set(Sum::iIndex, iIndex);
  summary.Set(Sum::iMate, iMate);

  for (const UtilisationGroup& group : kUtilisations) {
    // Negated so that a NaN is skipped as well. With 0.80 held, another 0.80 changes nothing and
    // 0.85 replaces the whole group.
    if (!(FieldOf(*this, group.utilisation) > summary.Get(group.utilisation))) continue;
    for (Sum f : group.fields) summary.Set(f, FieldOf(*this, f));
    summary.SetGov(group.governing, iIndex);
  }

  // Also without a comparison: the latest result with a basement check wins, and results without
  // one leave the values alone.
  if (iBasementDone > 0) {
    for (Sum f : {Sum::NBasementMax, Sum::NBasementMin, Sum::iBasementStatus})
      summary.Set(f, FieldOf(*this, f));
  }

  for (const ExtremeField& e : kExtremes) {
    double value = FieldOf(*this, e.value);
    // Must precede the comparison: with 10 held, a Qo of -12 is stored as 12.
    if (e.kind == Extreme::GreatestMagnitude) value = std::fabs(value);
    if (!Replaces(e.kind, value, summary.Get(e.summaryValue))) continue;
    // From a start of 9999, a result with No 150 and Mo -3 sets minNo to 150 and minNo_Mo to -3.
    summary.Set(e.summaryValue, value);
    summary.Set(e.summaryPartner, FieldOf(*this, e.partner));
    summary.SetGov(e.governing, iIndex);
  }
}

}  // namespace Murvex
