// The boundary records: defaults, copies and the one query of a record.
//
// Each copy constructor default-constructs and then assigns, so that a field
// the assignment keeps starts from its default instead of being left unset.
// Fixed texts are copied bounded (text_field.h).
#include <algorithm>
#include <cmath>

#include "ZQ_TEKTRA_Interface.h"
#include "text_field.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Copies a whole array member. Both parameters share T and N, so arrays of different length or
// element type do not compile, and a member that later grows is still copied to its end without a
// count to maintain here.
template <class T, std::size_t N>
void CopyArray(T (&dst)[N], const T (&src)[N]) {
  // In a self-assignment (a = a) both references name the same array, and std::copy forbids a
  // destination that starts inside its source range. The unary plus turns the arrays into
  // pointers, so the test compares addresses and not elements.
  if (+dst != +src) std::copy(src, src + N, dst);
}

// Sets each element to one value. T is deduced from the array and from the value and must agree:
// 0.0 fits an array of double, while a plain 0 would not compile. The constructors use it for
// arrays their initialiser lists leave out.
template <class T, std::size_t N>
void Fill(T (&dst)[N], T value) {
  std::fill(dst, dst + N, value);
}

}  // namespace

// --- SControlValues --------------------------------------------------------

SControlValues::SControlValues() : Code(1), annex(1) { Fill(dReserve, 0.0); }
// Delegating to the default constructor completes the object first, so the assignment works on
// defined values.
SControlValues::SControlValues(const SControlValues& o) : SControlValues() { *this = o; }
// The fields are listed by hand, so a new member needs an entry here as well as in the
// constructor. If it is missing here, a copy-constructed record silently holds the default and an
// assigned one keeps its old value. The const result allows a = b = c but not (a = b) = c.
const SControlValues& SControlValues::operator=(const SControlValues& o) {
  Code = o.Code;
  annex = o.annex;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SCrossSectionConcreteTimber -------------------------------------------

SCrossSectionConcreteTimber::SCrossSectionConcreteTimber()
    : iType(0), calcType(1), iSpare(0), x(0.0), l(0.0), hz(0.0), bx(0.0), hy(0.0),
      flanschbreite(0.0), flanschhoehe(0.0), lage(0), d1z(4.0), d2z(4.0), dx(4.0), dy(4.0) {
  Fill(dReserve, 0.0);
}
// The assignment below covers each member the constructor sets, the reserve included, so nothing
// of the defaults (calcType 1, the four distances of 4.0) survives in a copy.
SCrossSectionConcreteTimber::SCrossSectionConcreteTimber(const SCrossSectionConcreteTimber& o)
    : SCrossSectionConcreteTimber() {
  *this = o;
}
const SCrossSectionConcreteTimber& SCrossSectionConcreteTimber::operator=(
    const SCrossSectionConcreteTimber& o) {
  iType = o.iType;
  calcType = o.calcType;
  iSpare = o.iSpare;
  x = o.x;
  l = o.l;
  hz = o.hz;
  bx = o.bx;
  hy = o.hy;
  flanschbreite = o.flanschbreite;
  flanschhoehe = o.flanschhoehe;
  lage = o.lage;
  d1z = o.d1z;
  d2z = o.d2z;
  dx = o.dx;
  dy = o.dy;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SCrossSectionSteel -----------------------------------------------------

SCrossSectionSteel::SCrossSectionSteel()
    : dSpare(0.0), dRotation(0.0), Name{}, calcType(1), iType(0), haunchType(0) {
  // Name{} in the initialiser list already zeroes the text, which makes it an empty string; the
  // number arrays get their zeros here.
  Fill(values, 0.0);
  Fill(values2, 0.0);
  Fill(dReserve, 0.0);
}
SCrossSectionSteel::SCrossSectionSteel(const SCrossSectionSteel& o) : SCrossSectionSteel() {
  *this = o;
}
// dReserve is not carried over. If the target holds 7.0 in dReserve[0] and the source 3.0, the
// target still holds 7.0 after an assignment, while a copy-constructed record holds 0.0 from the
// default constructor. Code that stores something in the reserve cannot count on a copy to pass it
// on.
const SCrossSectionSteel& SCrossSectionSteel::operator=(const SCrossSectionSteel& o) {
  dSpare = o.dSpare;
  dRotation = o.dRotation;
  CopyText(Name, o.Name);
  calcType = o.calcType;
  iType = o.iType;
  CopyArray(values, o.values);
  haunchType = o.haunchType;
  CopyArray(values2, o.values2);
  return *this;
}

// --- SMaterialConcrete -------------------------------------------------------
// C20/25, EN 1992-1-1 Table 3.1: fctm = 0.30 fck^(2/3) = 2.2; G = Ecm / (2 (1 + 0.2)).

SMaterialConcrete::SMaterialConcrete()
    : fck(20.0), fctm(2.2), Ecm(30000.0), Ec0m(33000.0), G(12500.0), epsilon_c1(-2.0),
      epsilon_c2(-2.0), epsilon_c1u(-3.5), epsilon_c2u(-3.5), gamma_cg(1.5), gamma_ca(1.2),
      gamma_cgu(1.5), gamma_cau(1.2), gamma_cgf(1.35), gamma_caf(1.08), phi(1.66), mue(0.2),
      alpha_t(1e-05), gamma(25.0), gamma_u(24.0) {
  // The name and the numbers are independent fields that together describe one material, so a
  // change of the default class has to touch both. For example G = 30000 / (2 * 1.2) = 12500 is
  // stored as a number and does not follow a new Ecm. The strains are negative in compression and
  // given in per mille, -3.5 meaning -0.0035.
  CopyText(Name, "C20/25");
  Fill(dReserve, 0.0);
}
SMaterialConcrete::SMaterialConcrete(const SMaterialConcrete& o) : SMaterialConcrete() { *this = o; }
// Copies the stored numbers as they are and derives none of them anew, so an inconsistent source
// gives an equally inconsistent copy. dReserve keeps the target's values.
const SMaterialConcrete& SMaterialConcrete::operator=(const SMaterialConcrete& o) {
  CopyText(Name, o.Name);
  fck = o.fck;
  fctm = o.fctm;
  Ecm = o.Ecm;
  Ec0m = o.Ec0m;
  G = o.G;
  epsilon_c1 = o.epsilon_c1;
  epsilon_c2 = o.epsilon_c2;
  epsilon_c1u = o.epsilon_c1u;
  epsilon_c2u = o.epsilon_c2u;
  gamma_cg = o.gamma_cg;
  gamma_ca = o.gamma_ca;
  gamma_cgu = o.gamma_cgu;
  gamma_cau = o.gamma_cau;
  gamma_cgf = o.gamma_cgf;
  gamma_caf = o.gamma_caf;
  phi = o.phi;
  mue = o.mue;
  alpha_t = o.alpha_t;
  gamma = o.gamma;
  gamma_u = o.gamma_u;
  return *this;
}

// --- SMaterialReinforcement --------------------------------------------------

SMaterialReinforcement::SMaterialReinforcement()
    : fyk(500.0), ftk(550.0), E(200000.0), epsilon_yd(2.17), epsilon_szul(25.0), gamma_sg(1.15),
      gamma_sa(1.0), alpha_t(1e-05), gamma(78.5), duk(0) {
  // epsilon_yd belongs to the other defaults: fyk / gamma_sg / E = 500 / 1.15 / 200000 = 0.00217,
  // stored in per mille as 2.17. It is not recomputed, so whoever changes one of the three must
  // set it too.
  CopyText(Name, "BSt 500A");
  Fill(dReserve, 0.0);
}
SMaterialReinforcement::SMaterialReinforcement(const SMaterialReinforcement& o)
    : SMaterialReinforcement() {
  *this = o;
}
// duk, an integer beside the material numbers, is part of the copy; dReserve is not and stays as
// the target had it.
const SMaterialReinforcement& SMaterialReinforcement::operator=(const SMaterialReinforcement& o) {
  CopyText(Name, o.Name);
  fyk = o.fyk;
  ftk = o.ftk;
  E = o.E;
  epsilon_yd = o.epsilon_yd;
  epsilon_szul = o.epsilon_szul;
  gamma_sg = o.gamma_sg;
  gamma_sa = o.gamma_sa;
  alpha_t = o.alpha_t;
  gamma = o.gamma;
  duk = o.duk;
  return *this;
}

// --- SMaterialSteel -----------------------------------------------------------
// S235, EN 1993-1-1 Table 3.1 and 3.2.6, gamma_M of 6.1.  The fatigue factor
// defaults to 1.35, the largest of EN 1993-1-9 Table 3.1, so that a factor the
// host never set cannot relax a fatigue check.

SMaterialSteel::SMaterialSteel()
    : fyk(235.0), fykt(215.0), fuk(360.0), E(210000.0), G(81000.0), gamma_m(1.0), gamma_m1(1.0),
      gamma_m2(1.25), gamma_ma(1.0), gamma_ma1(1.0), gamma_ma2(1.25), gamma_mf(1.35),
      alpha_t(1.2e-05), gamma(78.5) {
  CopyText(Name, "C20/25");
  Fill(dReserve, 0.0);
}
SMaterialSteel::SMaterialSteel(const SMaterialSteel& o) : SMaterialSteel() { *this = o; }
// gamma_mf is taken over like the other factors, even when the source holds a value below 1.35:
// the cautious default guards only a record whose factor was never written. dReserve is left as it
// is in the target.
const SMaterialSteel& SMaterialSteel::operator=(const SMaterialSteel& o) {
  CopyText(Name, o.Name);
  fyk = o.fyk;
  fykt = o.fykt;
  fuk = o.fuk;
  E = o.E;
  G = o.G;
  gamma_m = o.gamma_m;
  gamma_m1 = o.gamma_m1;
  gamma_m2 = o.gamma_m2;
  gamma_ma = o.gamma_ma;
  gamma_ma1 = o.gamma_ma1;
  gamma_ma2 = o.gamma_ma2;
  gamma_mf = o.gamma_mf;
  alpha_t = o.alpha_t;
  gamma = o.gamma;
  return *this;
}

// --- SMaterialTimber ----------------------------------------------------------

SMaterialTimber::SMaterialTimber()
    : fmk(16.0), ft0k(10.0), ft90k(0.4), fc0k(17.0), fc90k(2.2), fvk(3.2), E0(8000.0), E90(270.0),
      G(500.0), gamma_mg(1.3), gamma_ma(1.0), rho(650.0), gamma(9.0), Holzart(0) {
  // The stiffness defaults hang together as in EN 338 for softwood: E90 is about E0 / 30 (8000 /
  // 30 = 267, stored as 270) and G is E0 / 16 = 500. They are plain numbers, so another default
  // class means replacing them together with the name.
  CopyText(Name, "C 16");
  Fill(dReserve, 0.0);
}
SMaterialTimber::SMaterialTimber(const SMaterialTimber& o) : SMaterialTimber() { *this = o; }
// Holzart travels with the strengths, so the copy stays a matching set; dReserve is again left to
// the target.
const SMaterialTimber& SMaterialTimber::operator=(const SMaterialTimber& o) {
  CopyText(Name, o.Name);
  fmk = o.fmk;
  ft0k = o.ft0k;
  ft90k = o.ft90k;
  fc0k = o.fc0k;
  fc90k = o.fc90k;
  fvk = o.fvk;
  E0 = o.E0;
  E90 = o.E90;
  G = o.G;
  gamma_mg = o.gamma_mg;
  gamma_ma = o.gamma_ma;
  rho = o.rho;
  gamma = o.gamma;
  Holzart = o.Holzart;
  return *this;
}

// --- SMaterialMasonry ---------------------------------------------------------

SMaterialMasonry::SMaterialMasonry()
    : iLevel(0), indexMrt(1), nameKlasse(4), iType(1), iGrpFk(1), fk(2.1), fvk0(0.08),
      fbtcal(0.1), gWall(12.0), gStucco(0.48), phi(1.5), E(1995.0), alphaT(8e-06),
      iRohdichte(0.0), EDecke(30000.0) {
  // E is 950 times fk, 950 * 2.1 = 1995, written out as a number. A host that sets another fk has
  // to set E itself, since neither the constructor nor the assignment links the two.
  CopyText(Name, "Hochlochziegel HLzA");
  Fill(dReserve, 0.0);
}
SMaterialMasonry::SMaterialMasonry(const SMaterialMasonry& o) : SMaterialMasonry() { *this = o; }
// Unlike the four material records above, this one passes its reserve values on, so here an
// assigned record also takes over dReserve from the source.
const SMaterialMasonry& SMaterialMasonry::operator=(const SMaterialMasonry& o) {
  CopyText(Name, o.Name);
  iLevel = o.iLevel;
  indexMrt = o.indexMrt;
  nameKlasse = o.nameKlasse;
  iType = o.iType;
  iGrpFk = o.iGrpFk;
  fk = o.fk;
  fvk0 = o.fvk0;
  fbtcal = o.fbtcal;
  gWall = o.gWall;
  gStucco = o.gStucco;
  phi = o.phi;
  E = o.E;
  alphaT = o.alphaT;
  iRohdichte = o.iRohdichte;
  EDecke = o.EDecke;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SModulInfos --------------------------------------------------------------

SModulInfos::SModulInfos()
    : szModul{}, szShortProgName{}, szShortModuleName{}, szProgName{}, iAvailable(1) {}
// Before the assignment runs, the four texts are empty and iAvailable is 1. A record that nobody
// filled therefore reads as available; code that means otherwise has to write 0.
SModulInfos::SModulInfos(const SModulInfos& o) : SModulInfos() { *this = o; }
// Source and target fields have the same size because both records have the same type, so a text
// that fits the source is not shortened by the copy.
const SModulInfos& SModulInfos::operator=(const SModulInfos& o) {
  CopyText(szModul, o.szModul);
  CopyText(szShortProgName, o.szShortProgName);
  CopyText(szShortModuleName, o.szShortModuleName);
  CopyText(szProgName, o.szProgName);
  iAvailable = o.iAvailable;
  return *this;
}

// --- SSupport -----------------------------------------------------------------

SSupport::SSupport() : x(0.0), cx(0.0), cy(0.0), cz(0.0), cmx(0.0), cmy(0.0), cmz(0.0), cwoelb(0.0) {
  Fill(dReserve, 0.0);
}
SSupport::SSupport(const SSupport& o) : SSupport() { *this = o; }
// Covers the position and the seven stiffness values but not dReserve: an assigned support keeps
// its own reserve, a copy-constructed one has zeros there.
const SSupport& SSupport::operator=(const SSupport& o) {
  x = o.x;
  cx = o.cx;
  cy = o.cy;
  cz = o.cz;
  cmx = o.cmx;
  cmy = o.cmy;
  cmz = o.cmz;
  cwoelb = o.cwoelb;
  return *this;
}

// --- SRoofSupport ---------------------------------------------------------------

SRoofSupport::SRoofSupport() : iArt(0), iBauteil(0), x(0.0), feder_cv(-1.0), feder_ch(-1.0) {
  // feder_cv and feder_ch start at -1.0 and not at 0.0, so an untouched value can be told from a
  // zero that was entered. Zeroing them along with the rest would lose that difference.
  Fill(dReserve, 0.0);
}
SRoofSupport::SRoofSupport(const SRoofSupport& o) : SRoofSupport() { *this = o; }
const SRoofSupport& SRoofSupport::operator=(const SRoofSupport& o) {
  iArt = o.iArt;
  iBauteil = o.iBauteil;
  x = o.x;
  feder_cv = o.feder_cv;
  feder_ch = o.feder_ch;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SLoading -----------------------------------------------------------------

SLoading::SLoading()
    : bEnd(1), iField(0), iType(0), LCGen{}, iDirection(0), loadCase(0), x(0.0), l(0.0), p1(0.0),
      p2(0.0), F(0.0), M(0.0) {
  // bEnd starts at 1, here and in SLoadingImposedDisplacement, so a fresh record carries the mark
  // already. Code that fills an entry which is not to carry it must clear the field itself.
  Fill(dReserve, 0.0);
}
SLoading::SLoading(const SLoading& o) : SLoading() { *this = o; }
// LCGen is a text inside the record and goes through the bounded copy, so source and target share
// no storage and can be changed independently afterwards.
const SLoading& SLoading::operator=(const SLoading& o) {
  bEnd = o.bEnd;
  iField = o.iField;
  iType = o.iType;
  CopyText(LCGen, o.LCGen);
  iDirection = o.iDirection;
  loadCase = o.loadCase;
  x = o.x;
  l = o.l;
  p1 = o.p1;
  p2 = o.p2;
  F = o.F;
  M = o.M;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SLoadingImposedDisplacement ------------------------------------------------

SLoadingImposedDisplacement::SLoadingImposedDisplacement()
    : bEnd(1), iNode(0), iDirection(0), loadCase(0), LCGen{}, f(0.0) {
  Fill(dReserve, 0.0);
}
SLoadingImposedDisplacement::SLoadingImposedDisplacement(const SLoadingImposedDisplacement& o)
    : SLoadingImposedDisplacement() {
  *this = o;
}
// Takes over bEnd with the rest: copying an entry to another place in a list also copies its mark,
// which may need setting again there.
const SLoadingImposedDisplacement& SLoadingImposedDisplacement::operator=(
    const SLoadingImposedDisplacement& o) {
  bEnd = o.bEnd;
  iNode = o.iNode;
  iDirection = o.iDirection;
  loadCase = o.loadCase;
  CopyText(LCGen, o.LCGen);
  f = o.f;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SLoadCase ------------------------------------------------------------------

SLoadCase::SLoadCase() : loadCase(0), iAction(0), iCategory(0), iAlternatveGrp(0), bNoSeperate(0) {
  Fill(dReserve, 0.0);
}
SLoadCase::SLoadCase(const SLoadCase& o) : SLoadCase() { *this = o; }
// Nothing is checked or renumbered: the copy has the same loadCase number as its source, so a
// duplicate within one list needs a new number from the caller.
const SLoadCase& SLoadCase::operator=(const SLoadCase& o) {
  loadCase = o.loadCase;
  iAction = o.iAction;
  iCategory = o.iCategory;
  iAlternatveGrp = o.iAlternatveGrp;
  bNoSeperate = o.bNoSeperate;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SInternalForces --------------------------------------------------------------

SInternalForces::SInternalForces() : iKLED(0) {
  // The zeros make a new set count as empty in IsEmpty until a component is written.
  Fill(dForces, 0.0);
  Fill(dReserve, 0.0);
}
SInternalForces::SInternalForces(const SInternalForces& o) : SInternalForces() { *this = o; }
const SInternalForces& SInternalForces::operator=(const SInternalForces& o) {
  iKLED = o.iKLED;
  CopyArray(dForces, o.dForces);
  CopyArray(dReserve, o.dReserve);
  return *this;
}
// Looks at the first 15 components and accepts each from -0.01 to 0.01, limits included: a single
// -0.01 among zeros still gives true, a single 0.02 gives false. The limit is absolute, in the
// unit the components are stored in. iKLED and dReserve play no part, so a set with only iKLED
// written is empty. The count 15 is fixed here and must not exceed the length of dForces.
bool SInternalForces::IsEmpty() const {
  // A NaN component is not "at most 0.01": such a set is not empty.
  return std::all_of(dForces, dForces + 15, [](double f) { return std::fabs(f) <= 0.01; });
}

// --- SLoadTransfer ------------------------------------------------------------------

SLoadTransfer::SLoadTransfer()
    : szName{}, szShortName{}, dValue1(0.0), dValue2(0.0), iValue1(0), iValue2(2), dFactor1(1.0),
      dFactor2(1.0), bFlag1(1), bFlag2(0), bFlag3(0), bFlag4(0) {
  // Not all defaults are zero: both factors are 1.0, which leaves a product unchanged, iValue2 is
  // 2 and bFlag1 is 1. Clearing the record to zeros is therefore not the same as constructing it.
  Fill(dReserve, 0.0);
}
SLoadTransfer::SLoadTransfer(const SLoadTransfer& o) : SLoadTransfer() { *this = o; }
// The reserve is not part of the assignment; the target's dReserve survives it.
const SLoadTransfer& SLoadTransfer::operator=(const SLoadTransfer& o) {
  CopyText(szName, o.szName);
  CopyText(szShortName, o.szShortName);
  dValue1 = o.dValue1;
  dValue2 = o.dValue2;
  iValue1 = o.iValue1;
  iValue2 = o.iValue2;
  dFactor1 = o.dFactor1;
  dFactor2 = o.dFactor2;
  bFlag1 = o.bFlag1;
  bFlag2 = o.bFlag2;
  bFlag3 = o.bFlag3;
  bFlag4 = o.bFlag4;
  return *this;
}

// --- SFootingGeometry -----------------------------------------------------------------

SFootingGeometry::SFootingGeometry()
    : berart(1), hfu(0.0), afu(0.0), bfu(0.0), ax(0.0), ay(0.0), kaus(0), anschluss(0), alo(0.0),
      alu(0.0), blo(0.0), blu(0.0), tkoe(0.0), akoe(0.0), bkoe(0.0), hkoe(0.0), kglatt(0),
      fertigteil_f(0), fertigteil_s(0), bedo(3.0), bedu(5.0), bedkoe(2.0), material(0),
      versatz(0.0), deckendicke(16.0), geschosshoehe(3.0), einspanngrad(50.0), wandabstand(4.0),
      sohldicke(12.0), biegesteif(1) {
  // Several fields start with usable figures, such as deckendicke 16.0 and geschosshoehe 3.0,
  // while the footing's own sizes hfu, afu and bfu are 0.0 and must come from the host.
  Fill(dReserve, 0.0);
}
SFootingGeometry::SFootingGeometry(const SFootingGeometry& o) : SFootingGeometry() { *this = o; }
const SFootingGeometry& SFootingGeometry::operator=(const SFootingGeometry& o) {
  berart = o.berart;
  hfu = o.hfu;
  afu = o.afu;
  bfu = o.bfu;
  ax = o.ax;
  ay = o.ay;
  kaus = o.kaus;
  anschluss = o.anschluss;
  alo = o.alo;
  alu = o.alu;
  blo = o.blo;
  blu = o.blu;
  tkoe = o.tkoe;
  akoe = o.akoe;
  bkoe = o.bkoe;
  hkoe = o.hkoe;
  kglatt = o.kglatt;
  fertigteil_f = o.fertigteil_f;
  fertigteil_s = o.fertigteil_s;
  bedo = o.bedo;
  bedu = o.bedu;
  bedkoe = o.bedkoe;
  material = o.material;
  versatz = o.versatz;
  deckendicke = o.deckendicke;
  geschosshoehe = o.geschosshoehe;
  einspanngrad = o.einspanngrad;
  wandabstand = o.wandabstand;
  sohldicke = o.sohldicke;
  biegesteif = o.biegesteif;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SFootingLoading ------------------------------------------------------------------

SFootingLoading::SFootingLoading()
    : iLC(0), dN(0.0), dHx(0.0), dHy(0.0), dMx(0.0), mx2(0.0), dMy(0.0), my2(0.0),
      flaeche_links(0.0), flaeche_rechts(0.0), linie_links(0.0), linie_rechts(0.0),
      linie_oben(0.0), linie_unten(0.0), vertikal(0.0), horizontal(0.0), moment1(0.0),
      moment2(0.0), vertikalB(0.0), horizontalB(0.0), momentB(0.0), typ(0), art(0),
      bezeichnung{}, g(0.0), h(0.0), d(0.0), q(0.0), vertikalC(0.0), moment1C(0.0), moment2C(0.0),
      y(0.0), z(0.0) {
  Fill(dReserve, 0.0);
}
SFootingLoading::SFootingLoading(const SFootingLoading& o) : SFootingLoading() { *this = o; }
// Copies values that may describe the same load in different ways, such as dMx beside moment1,
// without reconciling them; which of them count is not decided here.
const SFootingLoading& SFootingLoading::operator=(const SFootingLoading& o) {
  iLC = o.iLC;
  dN = o.dN;
  dHx = o.dHx;
  dHy = o.dHy;
  dMx = o.dMx;
  mx2 = o.mx2;
  dMy = o.dMy;
  my2 = o.my2;
  flaeche_links = o.flaeche_links;
  flaeche_rechts = o.flaeche_rechts;
  linie_links = o.linie_links;
  linie_rechts = o.linie_rechts;
  linie_oben = o.linie_oben;
  linie_unten = o.linie_unten;
  vertikal = o.vertikal;
  horizontal = o.horizontal;
  moment1 = o.moment1;
  moment2 = o.moment2;
  vertikalB = o.vertikalB;
  horizontalB = o.horizontalB;
  momentB = o.momentB;
  typ = o.typ;
  art = o.art;
  CopyText(bezeichnung, o.bezeichnung);
  g = o.g;
  h = o.h;
  d = o.d;
  q = o.q;
  vertikalC = o.vertikalC;
  moment1C = o.moment1C;
  moment2C = o.moment2C;
  y = o.y;
  z = o.z;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SRoofGeometry ----------------------------------------------------------------------
// Default pitch: rise 4 m over a run of 5 m, atan(4/5) = 38.66 degrees.

SRoofGeometry::SRoofGeometry()
    : dachtyp(0), bKehlbalken1(0), bKehlbalken2(0), aufhaengung1(0), aufhaengung2(0),
      l{5.0, 5.0}, lku{1.0, 1.0}, h{4.0, 4.0}, alpha{38.66, 38.66}, hKehlbalken1(0.0),
      hKehlbalken2(0.0), lh(0.0), lkh(0.0), lwt(0.0), lwf(0.0), hh(0.0), ln(0.0), hn(0.0), a(0.0),
      dhn(0.0), FirstpfetteTragend(0), LastBreiteAndereSeite(0.0) {
  // Index 0 and index 1 of l, lku, h and alpha start equal, giving a symmetric default.
  Fill(dReserve, 0.0);
}
SRoofGeometry::SRoofGeometry(const SRoofGeometry& o) : SRoofGeometry() { *this = o; }
// alpha is copied and not worked out from h and l. With h and l both changed to 5.0, alpha stays
// at 38.66 until someone writes 45.0, and the copy repeats whatever the source holds.
const SRoofGeometry& SRoofGeometry::operator=(const SRoofGeometry& o) {
  dachtyp = o.dachtyp;
  bKehlbalken1 = o.bKehlbalken1;
  bKehlbalken2 = o.bKehlbalken2;
  aufhaengung1 = o.aufhaengung1;
  aufhaengung2 = o.aufhaengung2;
  CopyArray(l, o.l);
  CopyArray(lku, o.lku);
  CopyArray(h, o.h);
  CopyArray(alpha, o.alpha);
  hKehlbalken1 = o.hKehlbalken1;
  hKehlbalken2 = o.hKehlbalken2;
  lh = o.lh;
  lkh = o.lkh;
  lwt = o.lwt;
  lwf = o.lwf;
  hh = o.hh;
  ln = o.ln;
  hn = o.hn;
  a = o.a;
  dhn = o.dhn;
  FirstpfetteTragend = o.FirstpfetteTragend;
  LastBreiteAndereSeite = o.LastBreiteAndereSeite;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SRoofLoading -------------------------------------------------------------------------

SRoofLoading::SRoofLoading()
    : g{}, ga{}, ga_krag{}, g_K1(0.0), q_K1(0.0), schneeZone(0), schneeGelaendeH(0.0),
      schneeZusatzBetrachtung(0), iWindZone(0), windGelKat(0), windHausL(0.0), windBauH(0.0),
      unterWindLU(0.0), unterWindRU(0.0) {
  // The empty braces on g, ga and ga_krag zero those arrays whole, so only the reserve is left to
  // fill.
  Fill(dReserve, 0.0);
}
SRoofLoading::SRoofLoading(const SRoofLoading& o) : SRoofLoading() { *this = o; }
const SRoofLoading& SRoofLoading::operator=(const SRoofLoading& o) {
  CopyArray(g, o.g);
  CopyArray(ga, o.ga);
  CopyArray(ga_krag, o.ga_krag);
  g_K1 = o.g_K1;
  q_K1 = o.q_K1;
  schneeZone = o.schneeZone;
  schneeGelaendeH = o.schneeGelaendeH;
  schneeZusatzBetrachtung = o.schneeZusatzBetrachtung;
  iWindZone = o.iWindZone;
  windGelKat = o.windGelKat;
  windHausL = o.windHausL;
  windBauH = o.windBauH;
  unterWindLU = o.unterWindLU;
  unterWindRU = o.unterWindRU;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- SWallGeometry ---------------------------------------------------------------------------

SWallGeometry::SWallGeometry()
    : geschossart(0), ausschnitt(0), nseitig(1), pfeiler(0), mauerwerk(0), decke_l_vorhanden{},
      decke_r_vorhanden{}, decke_l_ende{1, 1}, decke_r_ende{1, 1}, hoehe{3.0, 3.0, 3.0},
      dicke{16.0, 16.0, 16.0}, breite{3.0, 3.0, 3.0}, abst(3.0), a(17.5),
      decke_l_spannw{5.0, 5.0}, decke_r_spannw{5.0, 5.0}, decke_l_dicke{16.0, 16.0},
      decke_r_dicke{16.0, 16.0}, decke_l_breite{1.0, 1.0}, decke_r_breite{1.0, 1.0} {
  // The brace lists name each default singly. Should hoehe, dicke or breite gain a fourth element,
  // the language would set it to 0.0 and not to 3.0 or 16.0, so the list has to grow with the
  // array. The decke_*_vorhanden flags start at zero although spans, thicknesses and widths are
  // preset.
  Fill(dReserve, 0.0);
}
SWallGeometry::SWallGeometry(const SWallGeometry& o) : SWallGeometry() { *this = o; }
const SWallGeometry& SWallGeometry::operator=(const SWallGeometry& o) {
  geschossart = o.geschossart;
  ausschnitt = o.ausschnitt;
  nseitig = o.nseitig;
  pfeiler = o.pfeiler;
  mauerwerk = o.mauerwerk;
  CopyArray(decke_l_vorhanden, o.decke_l_vorhanden);
  CopyArray(decke_r_vorhanden, o.decke_r_vorhanden);
  CopyArray(decke_l_ende, o.decke_l_ende);
  CopyArray(decke_r_ende, o.decke_r_ende);
  CopyArray(hoehe, o.hoehe);
  CopyArray(dicke, o.dicke);
  CopyArray(breite, o.breite);
  abst = o.abst;
  a = o.a;
  CopyArray(decke_l_spannw, o.decke_l_spannw);
  CopyArray(decke_r_spannw, o.decke_r_spannw);
  CopyArray(decke_l_dicke, o.decke_l_dicke);
  CopyArray(decke_r_dicke, o.decke_r_dicke);
  CopyArray(decke_l_breite, o.decke_l_breite);
  CopyArray(decke_r_breite, o.decke_r_breite);
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- STimberBeam -----------------------------------------------------------------------------

STimberBeam::STimberBeam()
    : dX(0.0), dY(0.0), dZ(0.0), bAngleSense(1), bAttached(0), iValue(0), dWidth(0.0),
      dHeight(0.0), dRotation(0.0), dRole(-1.0), dInclination(0.0), iKind(0), bValid(1),
      pszName("") {
  // pszName starts as an empty string and not as null, so reading the name of a new beam is
  // defined. dRole starts at -1.0, which keeps an unset role apart from 0.0.
  Fill(dReserve, 0.0);
}
STimberBeam::STimberBeam(const STimberBeam& o) : STimberBeam() { *this = o; }
// Returns a plain reference, as the two connection records below do, where the records above
// return a const one. pszName is assigned directly and not through CopyText, so no field length
// limits it.
STimberBeam& STimberBeam::operator=(const STimberBeam& o) {
  dX = o.dX;
  dY = o.dY;
  dZ = o.dZ;
  bAngleSense = o.bAngleSense;
  bAttached = o.bAttached;
  iValue = o.iValue;
  dWidth = o.dWidth;
  dHeight = o.dHeight;
  dRotation = o.dRotation;
  dRole = o.dRole;
  dInclination = o.dInclination;
  iKind = o.iKind;
  bValid = o.bValid;
  pszName = o.pszName;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- STimberConnection -------------------------------------------------------------------------

STimberConnection::STimberConnection()
    : iValue1(0), iValue2(0), nBeams(0), bFlag1(0), bFlag2(0), bFlag3(0), bFlag4(0),
      pBeams(nullptr) {
  // nBeams 0 and a null pBeams belong together. Code that sets one must set the other, because the
  // count is the only measure here of how many beams may be read.
  Fill(dReserve, 0.0);
}
STimberConnection::STimberConnection(const STimberConnection& o) : STimberConnection() { *this = o; }
// Copies the pointer and not the beams. Both records then refer to the same beams: a change made
// through one shows in the other, and the beams must live as long as either record is used. A copy
// with beams of its own needs a new array from the caller.
STimberConnection& STimberConnection::operator=(const STimberConnection& o) {
  iValue1 = o.iValue1;
  iValue2 = o.iValue2;
  nBeams = o.nBeams;
  bFlag1 = o.bFlag1;
  bFlag2 = o.bFlag2;
  bFlag3 = o.bFlag3;
  bFlag4 = o.bFlag4;
  pBeams = o.pBeams;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

// --- STimberConnectionGeometry -------------------------------------------------------------------

STimberConnectionGeometry::STimberConnectionGeometry() : szConnection{}, dAngle1(0.0), dAngle2(0.0) {
  Fill(dReserve, 0.0);
}
STimberConnectionGeometry::STimberConnectionGeometry(const STimberConnectionGeometry& o)
    : STimberConnectionGeometry() {
  *this = o;
}
// szConnection lies inside the record, so this copy is independent of its source, unlike that of
// STimberConnection.
STimberConnectionGeometry& STimberConnectionGeometry::operator=(const STimberConnectionGeometry& o) {
  CopyText(szConnection, o.szConnection);
  dAngle1 = o.dAngle1;
  dAngle2 = o.dAngle2;
  CopyArray(dReserve, o.dReserve);
  return *this;
}

}  // namespace ZQ_TEKTRA_Interface
