// The fields checked are every double of the records the writers read,
// except the reserves nobody reads.
#include "finite_input.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The doubles of one field: a single one or a fixed array.
std::span<const double> Doubles(const double& v) { return {&v, 1}; }
// Taking the array by reference keeps its length N, so the span covers each element. The overload
// is picked by the field's type, which lets the tables below list single doubles and arrays in the
// same way.
template <std::size_t N>
std::span<const double> Doubles(const double (&v)[N]) {
  return v;
}

// Pairs a field's name with a function that finds its numbers in a record. One loop can then check
// records of quite different shape, and the name is at hand for the message.
template <class R>
struct Field {
  const char* name;
  // The span points into the record passed in and owns nothing, so it may be used only while that
  // record lives.
  std::span<const double> (*values)(const R&);
};

// The name in the message and the member read come from the same token and cannot drift apart. The
// lambda captures nothing, so it converts to a plain function pointer and the tables can be
// constexpr. A double is checked only if it is listed in its table, so a new member that a writer
// reads needs an entry here.
#define FIELD(R, f) Field<R>{#f, [](const R& r) { return Doubles(r.f); }}

// The order of entries is the order of checking: with both x and cz not finite in one row, the
// message names x.
constexpr Field<SSupport> kSupport[] = {FIELD(SSupport, x),   FIELD(SSupport, cx),  FIELD(SSupport, cy),
                                        FIELD(SSupport, cz),  FIELD(SSupport, cmx), FIELD(SSupport, cmy),
                                        FIELD(SSupport, cmz), FIELD(SSupport, cwoelb)};
constexpr Field<SRoofSupport> kRoofSupport[] = {FIELD(SRoofSupport, x), FIELD(SRoofSupport, feder_cv),
                                                FIELD(SRoofSupport, feder_ch)};
using SSection = SCrossSectionConcreteTimber;
// Serves the concrete and the timber sections alike, since both tables of the model hold this one
// record type.
constexpr Field<SSection> kSection[] = {
    FIELD(SSection, x),  FIELD(SSection, l),   FIELD(SSection, hz),  FIELD(SSection, bx),
    FIELD(SSection, hy), FIELD(SSection, flanschbreite), FIELD(SSection, flanschhoehe),
    FIELD(SSection, d1z), FIELD(SSection, d2z), FIELD(SSection, dx), FIELD(SSection, dy)};
// Whether an entry stands for one double or for an array is not stated here; Doubles settles it,
// and the message gets an element index only for more than one element.
constexpr Field<SCrossSectionSteel> kSteelSection[] = {
    FIELD(SCrossSectionSteel, dRotation), FIELD(SCrossSectionSteel, values), FIELD(SCrossSectionSteel, values2)};
constexpr Field<SLoading> kLoad[] = {FIELD(SLoading, x),  FIELD(SLoading, l), FIELD(SLoading, p1),
                                     FIELD(SLoading, p2), FIELD(SLoading, F), FIELD(SLoading, M)};
constexpr Field<SLoadingImposedDisplacement> kDisplacement[] = {FIELD(SLoadingImposedDisplacement, f)};
constexpr Field<SInternalForces> kInternalForces[] = {FIELD(SInternalForces, dForces)};
// A row is checked in full, whichever of these fields its kind of load makes use of, so a field
// without meaning for a load must still hold a finite number such as 0.
constexpr Field<SFootingLoading> kFootingLoad[] = {
    FIELD(SFootingLoading, dN),          FIELD(SFootingLoading, dHx),
    FIELD(SFootingLoading, dHy),         FIELD(SFootingLoading, dMx),
    FIELD(SFootingLoading, mx2),         FIELD(SFootingLoading, dMy),
    FIELD(SFootingLoading, my2),         FIELD(SFootingLoading, flaeche_links),
    FIELD(SFootingLoading, flaeche_rechts), FIELD(SFootingLoading, linie_links),
    FIELD(SFootingLoading, linie_rechts), FIELD(SFootingLoading, linie_oben),
    FIELD(SFootingLoading, linie_unten), FIELD(SFootingLoading, vertikal),
    FIELD(SFootingLoading, horizontal),  FIELD(SFootingLoading, moment1),
    FIELD(SFootingLoading, moment2),     FIELD(SFootingLoading, vertikalB),
    FIELD(SFootingLoading, horizontalB), FIELD(SFootingLoading, momentB),
    FIELD(SFootingLoading, g),           FIELD(SFootingLoading, h),
    FIELD(SFootingLoading, d),           FIELD(SFootingLoading, q),
    FIELD(SFootingLoading, vertikalC),   FIELD(SFootingLoading, moment1C),
    FIELD(SFootingLoading, moment2C),    FIELD(SFootingLoading, y),
    FIELD(SFootingLoading, z)};
// This and the next three material tables are applied to each model that is checked, whatever it
// is built of. A NaN left in the timber record therefore stops a concrete model too.
constexpr Field<SMaterialConcrete> kConcrete[] = {
    FIELD(SMaterialConcrete, fck),         FIELD(SMaterialConcrete, fctm),
    FIELD(SMaterialConcrete, Ecm),         FIELD(SMaterialConcrete, Ec0m),
    FIELD(SMaterialConcrete, G),           FIELD(SMaterialConcrete, epsilon_c1),
    FIELD(SMaterialConcrete, epsilon_c2),  FIELD(SMaterialConcrete, epsilon_c1u),
    FIELD(SMaterialConcrete, epsilon_c2u), FIELD(SMaterialConcrete, gamma_cg),
    FIELD(SMaterialConcrete, gamma_ca),    FIELD(SMaterialConcrete, gamma_cgu),
    FIELD(SMaterialConcrete, gamma_cau),   FIELD(SMaterialConcrete, gamma_cgf),
    FIELD(SMaterialConcrete, gamma_caf),   FIELD(SMaterialConcrete, phi),
    FIELD(SMaterialConcrete, mue),         FIELD(SMaterialConcrete, alpha_t),
    FIELD(SMaterialConcrete, gamma),       FIELD(SMaterialConcrete, gamma_u)};
constexpr Field<SMaterialReinforcement> kReinforcement[] = {
    FIELD(SMaterialReinforcement, fyk),          FIELD(SMaterialReinforcement, ftk),
    FIELD(SMaterialReinforcement, E),            FIELD(SMaterialReinforcement, epsilon_yd),
    FIELD(SMaterialReinforcement, epsilon_szul), FIELD(SMaterialReinforcement, gamma_sg),
    FIELD(SMaterialReinforcement, gamma_sa),     FIELD(SMaterialReinforcement, alpha_t),
    FIELD(SMaterialReinforcement, gamma)};
constexpr Field<SMaterialSteel> kSteel[] = {
    FIELD(SMaterialSteel, fyk),       FIELD(SMaterialSteel, fykt),     FIELD(SMaterialSteel, fuk),
    FIELD(SMaterialSteel, E),         FIELD(SMaterialSteel, G),        FIELD(SMaterialSteel, gamma_m),
    FIELD(SMaterialSteel, gamma_m1),  FIELD(SMaterialSteel, gamma_m2), FIELD(SMaterialSteel, gamma_ma),
    FIELD(SMaterialSteel, gamma_ma1), FIELD(SMaterialSteel, gamma_ma2), FIELD(SMaterialSteel, gamma_mf),
    FIELD(SMaterialSteel, alpha_t),   FIELD(SMaterialSteel, gamma)};
constexpr Field<SMaterialTimber> kTimber[] = {
    FIELD(SMaterialTimber, fmk),      FIELD(SMaterialTimber, ft0k),     FIELD(SMaterialTimber, ft90k),
    FIELD(SMaterialTimber, fc0k),     FIELD(SMaterialTimber, fc90k),    FIELD(SMaterialTimber, fvk),
    FIELD(SMaterialTimber, E0),       FIELD(SMaterialTimber, E90),      FIELD(SMaterialTimber, G),
    FIELD(SMaterialTimber, gamma_mg), FIELD(SMaterialTimber, gamma_ma), FIELD(SMaterialTimber, rho),
    FIELD(SMaterialTimber, gamma)};
// Applied to three records, one for each level, so its messages carry a row index, as in
// "materialMasonry[2].fk".
constexpr Field<SMaterialMasonry> kMasonry[] = {
    FIELD(SMaterialMasonry, fk),      FIELD(SMaterialMasonry, fvk0),   FIELD(SMaterialMasonry, fbtcal),
    FIELD(SMaterialMasonry, gWall),   FIELD(SMaterialMasonry, gStucco), FIELD(SMaterialMasonry, phi),
    FIELD(SMaterialMasonry, E),       FIELD(SMaterialMasonry, alphaT), FIELD(SMaterialMasonry, iRohdichte),
    FIELD(SMaterialMasonry, EDecke)};
// The component tables from here on describe single records of the model. They are checked without
// regard to the selected module, so a wall model also needs finite numbers in its footing and roof
// records.
constexpr Field<SFootingGeometry> kFooting[] = {
    FIELD(SFootingGeometry, hfu),          FIELD(SFootingGeometry, afu),
    FIELD(SFootingGeometry, bfu),          FIELD(SFootingGeometry, ax),
    FIELD(SFootingGeometry, ay),           FIELD(SFootingGeometry, alo),
    FIELD(SFootingGeometry, alu),          FIELD(SFootingGeometry, blo),
    FIELD(SFootingGeometry, blu),          FIELD(SFootingGeometry, tkoe),
    FIELD(SFootingGeometry, akoe),         FIELD(SFootingGeometry, bkoe),
    FIELD(SFootingGeometry, hkoe),         FIELD(SFootingGeometry, bedo),
    FIELD(SFootingGeometry, bedu),         FIELD(SFootingGeometry, bedkoe),
    FIELD(SFootingGeometry, versatz),      FIELD(SFootingGeometry, deckendicke),
    FIELD(SFootingGeometry, geschosshoehe), FIELD(SFootingGeometry, einspanngrad),
    FIELD(SFootingGeometry, wandabstand),  FIELD(SFootingGeometry, sohldicke)};
constexpr Field<SRoofGeometry> kRoof[] = {
    FIELD(SRoofGeometry, l),     FIELD(SRoofGeometry, lku),          FIELD(SRoofGeometry, h),
    FIELD(SRoofGeometry, alpha), FIELD(SRoofGeometry, hKehlbalken1), FIELD(SRoofGeometry, hKehlbalken2),
    FIELD(SRoofGeometry, lh),    FIELD(SRoofGeometry, lkh),          FIELD(SRoofGeometry, lwt),
    FIELD(SRoofGeometry, lwf),   FIELD(SRoofGeometry, hh),           FIELD(SRoofGeometry, ln),
    FIELD(SRoofGeometry, hn),    FIELD(SRoofGeometry, a),            FIELD(SRoofGeometry, dhn),
    FIELD(SRoofGeometry, LastBreiteAndereSeite)};
constexpr Field<SRoofLoading> kRoofLoading[] = {
    FIELD(SRoofLoading, g),           FIELD(SRoofLoading, ga),          FIELD(SRoofLoading, ga_krag),
    FIELD(SRoofLoading, g_K1),        FIELD(SRoofLoading, q_K1),        FIELD(SRoofLoading, schneeGelaendeH),
    FIELD(SRoofLoading, windHausL),   FIELD(SRoofLoading, windBauH),    FIELD(SRoofLoading, unterWindLU),
    FIELD(SRoofLoading, unterWindRU)};
constexpr Field<SWallGeometry> kWall[] = {
    FIELD(SWallGeometry, hoehe),          FIELD(SWallGeometry, dicke),          FIELD(SWallGeometry, breite),
    FIELD(SWallGeometry, abst),           FIELD(SWallGeometry, a),              FIELD(SWallGeometry, decke_l_spannw),
    FIELD(SWallGeometry, decke_r_spannw), FIELD(SWallGeometry, decke_l_dicke),  FIELD(SWallGeometry, decke_r_dicke),
    FIELD(SWallGeometry, decke_l_breite), FIELD(SWallGeometry, decke_r_breite)};
// The connection's text field is not listed, because only numbers can fail this check.
constexpr Field<STimberConnectionGeometry> kConnection[] = {FIELD(STimberConnectionGeometry, dAngle1),
                                                            FIELD(STimberConnectionGeometry, dAngle2)};

#undef FIELD

// "loads[3].p1", "wallGeometry.hoehe[1]": an index only where there is a
// choice.
std::string Place(const char* table, int row, const char* field, std::size_t element, std::size_t elements) {
  // Row 3, field "p1" and one element give "loads[3].p1"; row -1, field "hoehe" and element 1 of
  // several give "wallGeometry.hoehe[1]". The order of the three appends below is the order in the
  // message.
  std::string place = table;
  // Appended piece by piece: "[" + std::to_string(...) draws a false
  // -Wrestrict from GCC 12.
  if (row >= 0) ((place += '[') += std::to_string(row)) += ']';
  // The field is null for slab points, where the table itself is the array of numbers: row 7 gives
  // "slabPointX[7]".
  if (field != nullptr) (place += ".") += field;
  if (elements > 1) ((place += '[') += std::to_string(element)) += ']';
  return place;
}

// Does not return, so the first bad number ends the whole check and later ones are not reported.
// Code 3 tells a refused input from the code 2 that RunStep uses for a number failing inside a
// writer.
[[noreturn]] void Refuse(const std::string& place, double value) {
  Throw(3, NotFiniteText(place, value, u"FinshInputFromAD").c_str());
}

// One record; row -1 for a single record of the model.
template <class R, std::size_t N>
void RequireFinite(const char* table, int row, const R& record, const Field<R> (&fields)[N]) {
  // The template takes the record type from both the record and the table, so pairing a record
  // with another type's table does not compile.
  for (const Field<R>& field : fields) {
    const std::span<const double> values = field.values(record);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // isfinite rejects NaN and both infinities in one test. The place is put together only on
      // failure, so a good model builds no strings here.
      if (!std::isfinite(values[i])) Refuse(Place(table, row, field.name, i, values.size()), values[i]);
    }
  }
}

// The rows in use of a table, whatever a host wrote into its counter.
template <class R, std::size_t Slots, std::size_t N>
void RequireFinite(const char* table, const R (&rows)[Slots], int32_t counter, const Field<R> (&fields)[N]) {
  // The clamp keeps the loop inside the array: a counter of -5 checks no row, and one beyond Slots
  // checks exactly Slots rows. Rows at or above the counter may hold anything, since they are not
  // looked at.
  const int n = std::clamp(counter, 0, static_cast<int>(Slots));
  // The extra row argument selects the overload for a single record, so this is no recursion.
  for (int i = 0; i < n; ++i) RequireFinite(table, i, rows[i], fields);
}

// Slab points stand at their own number, from 1.
void RequireFiniteSlabPoints(const char* table, const double (&points)[2000], int32_t highest) {
  // Index 0 is not a point and 1999 is the last slot of 2000, hence the upper bound. A highest
  // number of 4 checks points 1 to 4, including numbers in between that the host never set; 0
  // checks nothing.
  const int n = std::clamp(highest, 0, 1999);
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(points[i])) Refuse(Place(table, i, nullptr, 0, 1), points[i]);
  }
}

}  // namespace

// FinishInput calls this before it opens the template, so a refused model has no document opened
// for it. The calls run in order and stop at the first bad number: a NaN in both a support and a
// load is reported for the support.
void RequireFiniteInput(const ZQ_Model& m) {
  RequireFinite("supports", m.supports, m.nSupports, kSupport);
  RequireFinite("roofSupports", m.roofSupports, m.nRoofSupports, kRoofSupport);
  // The concrete, timber and steel tables share the counter nSections. With two sections, rows 0
  // and 1 are checked in all three tables, so the rows of the materials not used must be finite as
  // well.
  RequireFinite("sectionsConcrete", m.sectionsConcrete, m.nSections, kSection);
  RequireFinite("sectionsTimber", m.sectionsTimber, m.nSections, kSection);
  RequireFinite("sectionsSteel", m.sectionsSteel, m.nSections, kSteelSection);
  RequireFinite("loads", m.loads, m.nLoads, kLoad);
  RequireFinite("displacements", m.displacements, m.nDisplacements, kDisplacement);
  RequireFinite("internalForces", m.internalForces, m.nInternalForces, kInternalForces);
  RequireFinite("footingLoadings", m.footingLoadings, m.nFootingLoads, kFootingLoad);
  // Both coordinates use the same highest point number, so x and y are checked over the same
  // range; all x values come before the first y.
  RequireFiniteSlabPoints("slabPointX", m.slabPointX, m.nSlabPoints);
  RequireFiniteSlabPoints("slabPointY", m.slabPointY, m.nSlabPoints);
  // Row -1 leaves the index out of the message, as in "materialConcrete.fck".
  RequireFinite("materialConcrete", -1, m.materialConcrete, kConcrete);
  RequireFinite("materialReinforcement", -1, m.materialReinforcement, kReinforcement);
  RequireFinite("materialSteel", -1, m.materialSteel, kSteel);
  RequireFinite("materialTimber", -1, m.materialTimber, kTimber);
  // The three levels have no counter, so all of them are checked even when fewer are in use.
  for (int level = 0; level < 3; ++level) RequireFinite("materialMasonry", level, m.materialMasonry[level], kMasonry);
  RequireFinite("footingGeometry", -1, m.footingGeometry, kFooting);
  RequireFinite("wallGeometry", -1, m.wallGeometry, kWall);
  RequireFinite("roofGeometry", -1, m.roofGeometry, kRoof);
  RequireFinite("roofLoading", -1, m.roofLoading, kRoofLoading);
  RequireFinite("timberConnectionGeometry", -1, m.timberConnectionGeometry, kConnection);
}

}  // namespace ZQ_TEKTRA_Interface
