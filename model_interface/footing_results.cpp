// Results of the footing modules (BAXT G1 to G9), copied from the result
// document into the host's record; nothing is computed.  A missing element
// or attribute reads as 0.0 (the document library's null element).
#include <initializer_list>
#include <string>
#include <string_view>

#include "ZQ_TEKTRA_Interface.h"
#include "model_document.h"
#include "result_reading.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Calls are nested without checks in between: a missing parent gives a null element, which is
// passed on as the parent of the next lookup.
ZQDOM_HELEM Child(ZQDOM_HELEM e, const char* name) { return ZQDOM_FindFirstChild(e, name); }

// Ties a member of the host's record to the attribute it is read from, so each variant below is a
// list of pairs instead of a run of assignments.
template <class Record>
struct Field {
  double Record::*field;
  const char* attr;
};

template <class Record>
void Read(ZQDOM_HELEM e, Record& record, std::initializer_list<Field<Record>> fields) {
  // Each listed field is overwritten, with 0.0 when its attribute is missing, so no value from an
  // earlier call survives in it. Fields not listed keep what the host's record held.
  for (const Field<Record>& f : fields) record.*(f.field) = ZQDOM_GetDouble(e, f.attr);
}

using R = SFootingResults;

// The elements below "result" that the variants read.
struct FootingDocument {
  ZQDOM_HELEM geometrie, bodenmechanik, bemessung, bewehrung, gebrauch, standsicherheit;
  ZQDOM_HELEM gleiten, kippen, sohldruck, lage;

  // The last four elements are looked up below bodenmechanik, so that one has to be found first.
  // Elements a variant does not have stay null and do no harm until read.
  explicit FootingDocument(ZQDOM_HDOC doc) {
    const ZQDOM_HELEM result = FindElementByPath(doc, "result");
    geometrie = Child(result, "geometrie");
    bodenmechanik = Child(result, "bodenmechanik");
    bemessung = Child(result, "bemessung");
    bewehrung = Child(result, "bewehrung");
    gebrauch = Child(result, "gebrauch");
    standsicherheit = Child(result, "standsicherheit");
    gleiten = Child(bodenmechanik, "gleiten");
    kippen = Child(bodenmechanik, "kippen");
    sohldruck = Child(bodenmechanik, "sohldruck");
    lage = Child(bodenmechanik, "lage");
  }
};

void ReadSliding(const FootingDocument& d, R& r) {
  Read<R>(d.gleiten, r,
          {{&R::gleitenEinwirkung, "einwirkung"}, {&R::gleitenWiderstand, "widerstand"},
           {&R::gleitenAusnutzung, "ausnutzung"}});
}

void ReadTilting(ZQDOM_HELEM e, SFootingTilting& t) {
  Read<SFootingTilting>(e, t, {{&SFootingTilting::mstb, "mstb"}, {&SFootingTilting::mdst, "mdst"},
                               {&SFootingTilting::gamma, "gamma"}});
}

// The attribute for the steel area depends on the face, "asu" or "aso", and is therefore passed
// in, while the other two names are fixed. The strip starts zeroed and is returned whole, so the
// caller's slot is replaced completely.
SFootingStrip Strip(ZQDOM_HELEM e, const char* asAttr, bool staggered) {
  SFootingStrip s{};
  s.bGestaffelt = staggered;
  Read<SFootingStrip>(e, s, {{&SFootingStrip::moment, "moment"}, {&SFootingStrip::as, asAttr},
                             {&SFootingStrip::breite, "breite"}});
  return s;
}

// The eight strips of one face, staggered; or strip 0 alone when the face is
// reinforced uniformly ("konstant").
void ReadStrips(ZQDOM_HELEM face, const char* asAttr, SFootingStrip (&strips)[8]) {
  // The second half runs backwards: slot 3 holds "streifen4", but slot 4 holds "streifen8" and
  // slot 7 "streifen5". Sorting the names would hand the host the right values in the wrong slots.
  static constexpr const char* kStrips[8] = {"streifen1", "streifen2", "streifen3", "streifen4",
                                             "streifen8", "streifen7", "streifen6", "streifen5"};
  // The presence of "gestaffelt" alone decides; a null handle counts as false.
  if (const ZQDOM_HELEM staggered = Child(face, "gestaffelt")) {
    for (int i = 0; i < 8; ++i) strips[i] = Strip(Child(staggered, kStrips[i]), asAttr, true);
  } else {
    // Slots 1 to 7 are not touched here. The false flag in slot 0 tells the host that this strip
    // stands for the whole face.
    strips[0] = Strip(Child(face, "konstant"), asAttr, false);
  }
}

// Rectangular footings.
void ReadG1ToG4(const FootingDocument& d, R& r) {
  Read<R>(d.geometrie, r, {{&R::laenge, "laenge"}, {&R::breite, "breite"}});
  ReadSliding(d, r);
  Read<R>(d.sohldruck, r,
          {{&R::sohldruckVorh, "vorhsigma"}, {&R::sohldruckZul, "zulsigma"}, {&R::sohldruckAusnutzung, "ausnutzung"}});
  using E = SFootingEccentricity;
  // Each pair joins an element name with the block of the record it fills, and r.*block picks that
  // block, so one list of attributes serves all four.
  for (const auto& [name, block] : {std::pair{"e6x", &R::e6x}, std::pair{"e6y", &R::e6y},
                                    std::pair{"e3x", &R::e3x}, std::pair{"e3y", &R::e3y}}) {
    Read<E>(Child(d.kippen, name), r.*block,
            {{&E::normalkraft, "normalkraft"}, {&E::moment, "moment"}, {&E::ausmitte, "ausmitte"},
             {&E::ausnutzung, "ausnutzung"}});
  }
  for (const auto& [name, block] : {std::pair{"links", &R::lageLinks}, std::pair{"rechts", &R::lageRechts},
                                    std::pair{"oben", &R::lageOben}, std::pair{"unten", &R::lageUnten}}) {
    ReadTilting(Child(d.lage, name), r.*block);
  }
  const ZQDOM_HELEM x = Child(d.bewehrung, "hauptx"), y = Child(d.bewehrung, "haupty");
  ReadStrips(Child(x, "unten"), "asu", r.xUnten);
  ReadStrips(Child(x, "oben"), "aso", r.xOben);
  ReadStrips(Child(y, "unten"), "asu", r.yUnten);
  ReadStrips(Child(y, "oben"), "aso", r.yOben);
  const ZQDOM_HELEM transverse = Child(d.bewehrung, "quertrag");
  // These strips are not staggered, and both directions take their steel from "asu".
  r.quertragX = Strip(Child(transverse, "x"), "asu", false);
  r.quertragY = Strip(Child(transverse, "y"), "asu", false);
  Read<R>(Child(d.bewehrung, "stanz"), r, {{&R::vsd, "vsd"}, {&R::vrdct, "vrdct"}, {&R::vrdmax, "vrdmax"}});
}

// Circular footings.
void ReadG5(const FootingDocument& d, R& r) {
  Read<R>(d.geometrie, r, {{&R::dicke, "dicke"}, {&R::radius, "radius"}});
  ReadSliding(d, r);
  // The same three fields as for G1 to G4, but this variant's document names the attributes
  // differently, so the lists cannot be shared.
  Read<R>(d.sohldruck, r,
          {{&R::sohldruckVorh, "sigma"}, {&R::sohldruckZul, "zul_sigma"}, {&R::sohldruckAusnutzung, "ausnutzungsgrad"}});
  using E = SFootingEccentricity;
  for (const auto& [name, block] : {std::pair{"g", &R::kippenG}, std::pair{"gq", &R::kippenGq}}) {
    // Read into a zeroed block and then assigned whole, so members without an attribute here, such
    // as ausnutzung, become 0. ReadG1ToG4 reads straight into the record and leaves its unlisted
    // members alone.
    E e{};
    Read<E>(Child(d.kippen, name), e,
            {{&E::normalkraft, "vertikal"}, {&E::moment, "moment"}, {&E::ausmitte, "ausmitte"},
             {&E::ausnutzungsgrad, "ausnutzungsgrad"}, {&E::zul_ausmitte, "zul_ausmitte"}});
    r.*block = e;
  }
  ReadTilting(Child(d.lage, "rechts"), r.lageRechtsG5);
  Read<R>(d.bemessung, r,
          {{&R::vertikal, "vertikal"}, {&R::moment, "moment"}, {&R::horizontal, "horizontal"},
           {&R::sigma0, "sigma0"}, {&R::sigma1, "sigma1"}, {&R::vorh_as, "vorh_as"}});
}

// Footings with a fixed column.
void ReadG6(const FootingDocument& d, R& r) {
  Read<R>(d.geometrie, r, {{&R::laenge, "laenge"}, {&R::breite, "breite"}, {&R::dicke, "dicke"}});
  Read<R>(d.gebrauch, r,
          {{&R::m_alpha, "m_alpha"}, {&R::ausnutzung_ma, "ausnutzung_ma"}, {&R::grenzmoment, "grenzmoment"},
           {&R::ausnutzung_mu, "ausnutzung_mu"}});
  // This element uses the same attribute names as "gebrauch" above; the separate Stand fields keep
  // one result from overwriting the other.
  Read<R>(d.standsicherheit, r, {{&R::grenzmomentStand, "grenzmoment"}, {&R::ausnutzung_muStand, "ausnutzung_mu"}});
  Read<R>(d.bemessung, r,
          {{&R::normalkraftG6, "normalkraft"}, {&R::momentG6, "moment"}, {&R::bewehrung, "bewehrung"},
           {&R::mindestbewehrung, "mindestbewehrung"}});
}

// Strip footings under walls.
void ReadG7ToG9(const FootingDocument& d, char variant, R& r) {
  // Soil pressure stands directly on "bodenmechanik" in these variants, not on its child
  // "sohldruck".
  Read<R>(d.bodenmechanik, r,
          {{&R::sohldruckVorh, "sigma_vorhanden"}, {&R::sohldruckZul, "sigma_zulaessig"},
           {&R::sohldruckAusnutzung, "ausnutzungsgrad"}});
  Read<R>(d.geometrie, r, {{&R::breiteWand, "breite"}});
  Read<R>(d.bemessung, r,
          {{&R::normalkraftWand, "normalkraft"}, {&R::momentWand, "moment"}, {&R::querkraft, "querkraft"},
           {&R::as1_fund, "as1_fund"}, {&R::as2_fund, "as2_fund"}, {&R::asw, "asw"}});
  // G8 and G9 read momentWand a second time from an attribute of their own. This must follow the
  // general read, which would otherwise put "moment" back in its place. A missing attribute leaves
  // 0.0, not the first value.
  if (variant == '8') {
    Read<R>(d.bemessung, r,
            {{&R::momentWand, "moment_fundament"}, {&R::moment_oben, "moment_oben"}, {&R::as1_wand, "as1_wand"},
             {&R::as2_wand, "as2_wand"}});
  } else if (variant == '9') {
    Read<R>(d.bemessung, r,
            {{&R::momentWand, "mittenmoment"}, {&R::sohlmoment, "sohlmoment"}, {&R::as1_sohle, "as1_sohle"},
             {&R::as2_sohle, "as2_sohle"}});
  }
}

}  // namespace

// Returns 0 with the record untouched when the document is not from a BAXT program, else 1. The 1
// does not say that fields were filled: a BAXT id without G1 to G9 also gives it.
int ZQ_Model::GetResultsFooting(SFootingResults* pResults) {
  RequirePointer(pResults, u"null pointer in GetResultsFooting");
  const ZQDOM_HDOC doc = ResultDocument(*this);
  const std::string id = GetDocumentProgramId(doc);
  if (!std::string_view(id).starts_with("BAXT")) return 0;

  // The prefix test guarantees four characters, so substr cannot throw; a bare "BAXT" gives an
  // empty variant. "BAXTG8" gives "G8" and goes to ReadG7ToG9 with '8'. The view points into id,
  // which must outlive it.
  const std::string_view variant = std::string_view(id).substr(4, 2);
  if (variant.size() == 2 && variant[0] == 'G' && variant[1] >= '1' && variant[1] <= '9') {
    const FootingDocument d(doc);
    switch (variant[1]) {
      case '5': ReadG5(d, *pResults); break;
      case '6': ReadG6(d, *pResults); break;
      case '7': case '8': case '9': ReadG7ToG9(d, variant[1], *pResults); break;
      default: ReadG1ToG4(d, *pResults); break;
    }
  }
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
