// Single member loads and imposed displacements in each module family's
// load list: its element names, codes and value slots.
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "document_access.h"
#include "entry_values.h"
#include "saturating.h"
#include "text_field.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Load lists: L1 and L2 "lasten" of "last", L3 input\impact\BauZustand of
// "load", L4 input\impact of "load", L5 "loads" of "load_%i".
enum class LoadList { kNone, kL1, kL2, kL3, kL4, kL5 };
// Displacement lists: D1 and D2 "lasten" of "last", D3 "impact" of "load",
// D4 "loads" of "load_%d".
enum class DisplacementList { kNone, kD1, kD2, kD3, kD4 };

template <class Group>
struct ModuleGroup {
  Group group;
  // The list does not own its names. Their arrays live as long as the namespace-scope tables
  // below, so a row built in a shorter-lived object must not be kept beyond it.
  std::initializer_list<std::string_view> modules;
};

// Loads and displacements are grouped separately, so a module may change company: VELK/B1 shares a
// load layout with ZARP/B1 but not a displacement layout. ZARP/B3, VELK/S1 and SOLK stand only in
// this table, FOSK/S1 and FOSK/S2 only in the next.
const ModuleGroup<LoadList> kLoadLists[] = {
    {LoadList::kL1, {"ZARP/B1", "ZARP/B2", "ZARP/B4", "ZARP/B5", "ZARP/H1", "ZARP/H2", "ZARP/S1",
                     "MOXT/B1", "MOXT/B2", "VELK/B1", "VELK/B2", "VELK/B3"}},
    {LoadList::kL2, {"VELK/B4", "VELK/H1", "VELK/H2", "VELK/H3"}},
    {LoadList::kL3, {"ZARP/B3"}},
    {LoadList::kL4, {"ZARP/S2", "VELK/S1", "VELK/S2"}},
    {LoadList::kL5, {"VELK/S3", "VELK/S4", "SOLK"}},
};

const ModuleGroup<DisplacementList> kDisplacementLists[] = {
    {DisplacementList::kD1, {"ZARP/B1", "ZARP/B2", "ZARP/B4", "ZARP/B5", "ZARP/H1", "ZARP/H2",
                             "ZARP/S1", "MOXT/B1", "MOXT/B2"}},
    {DisplacementList::kD2,
     {"VELK/B1", "VELK/B2", "VELK/B3", "VELK/B4", "VELK/H1", "VELK/H2", "VELK/H3"}},
    {DisplacementList::kD3, {"VELK/S2", "ZARP/S2"}},
    {DisplacementList::kD4, {"VELK/S3", "VELK/S4", "FOSK/S1", "FOSK/S2"}},
};

// The first matching row wins. A module in no row yields kNone, which both enumerations must
// therefore have.
template <class Group, std::size_t N>
Group GroupOf(const ModuleIdentity& id, const ModuleGroup<Group> (&table)[N]) {
  for (const auto& row : table) {
    if (id.MatchesAnyOf(row.modules)) return row.group;
  }
  return Group::kNone;
}

// The host's directions 0, 1, 2 as the beam modules count them.
int BeamDirectionCode(int direction) {
  // Host 0 becomes 1, 1 becomes 2 and 2 becomes 0. Other numbers pass through unchanged.
  constexpr int kCode[] = {1, 2, 0};
  return direction >= 0 && direction <= 2 ? kCode[direction] : direction;
}

void WriteL1(const ModuleIdentity& id, ZQDOM_HELEM input, const SLoading& ld) {
  ZQDOM_HELEM last = ZQDOM_AddChildElement(ChildOrAdd(input, "lasten"), "last");
  // These starting values are what a load type unknown to the switch is written with.
  int art = ld.iType, direction = BeamDirectionCode(ld.iDirection);
  double q1 = ld.p1, q2 = ld.p2, la = ld.x, ll = ld.l;
  switch (ld.iType) {
    // Self-weight carries no values of its own. Direction 2 is already in the module's counting,
    // and art 11 is the mark by which RemoveTransferredLoads finds the entry again.
    case 0: art = 11, direction = 2, q1 = q2 = la = ll = 0.0; break;
    case 1: art = 0; break;
    case 2: art = 1; break;
    // A point entry has room for both actions: the force goes into q1, the moment into q2, and the
    // unused one is zeroed.
    case 3: art = 10, q2 = 0.0, q1 = ld.F; break;
    // M = 12 gives q2 = -12. For the ZARP family the line after the switch turns it back to 12
    // when the load has host direction 1, which is module direction 2.
    case 4: art = 10, q1 = 0.0, q2 = -ld.M; break;
    default: break;
  }
  // The column modules count moments about their own axis the other way.
  if (id.family == "ZARP" && art == 10 && direction == 2) q2 = -q2;
  ZQDOM_SetInt(last, "art", art);
  ZQDOM_SetInt(last, "feld", ld.iField);
  if (!id.MatchesAny({"VELK/B1", "VELK/B2", "VELK/B3"})) ZQDOM_SetInt(last, "richtung", direction);
  ZQDOM_SetInt(last, "einwirkung", ld.loadCase);
  SetDoubles(last, {{"q1", q1}, {"q2", q2}, {"la", la}, {"ll", ll}});
}

// Returns 0 when the load is left out and 1 when it is written; WriteMemberLoad hands this on to
// its caller.
int WriteL2(const ModuleIdentity& id, ZQDOM_HELEM input, const SLoading& ld) {
  if (ld.iDirection == 0) return 0;  // these modules carry no axial loads
  // Swaps 1 and 2. This is not BeamDirectionCode: host direction 2 becomes 1 here but 0 there.
  const int direction = ld.iDirection == 1 ? 2 : ld.iDirection == 2 ? 1 : ld.iDirection;
  ZQDOM_HELEM last = ZQDOM_AddChildElement(ChildOrAdd(input, "lasten"), "last");
  int art = ld.iType, code = direction;
  double qa = ld.p1, qe = ld.p2, la = ld.x, ll = ld.l;
  switch (ld.iType) {
    case 0:
      // Self-weight shares art 2 with the distributed loads, so art cannot tell it apart;
      // "lastfallEG" below does that.
      art = 2, code = 1, la = ll = 0.0;
      qa = qe = id.Slashed() == "VELK/B4" ? 25.0 : 5.0;
      break;
    // Both ends get p1: p1 = 4 and p2 = 9 are written as qa = 4 and qe = 4.
    case 1: art = 2, qe = ld.p1; break;
    case 2: art = 2; break;
    case 3: art = 3, qa = ld.F, qe = 0.0; break;
    case 4: art = 3, qa = 0.0, qe = -ld.M; break;
    default: break;
  }
  ZQDOM_SetInt(last, "art", art);
  ZQDOM_SetInt(last, "feld", ld.iField);
  ZQDOM_SetInt(last, "richtung", code);
  ZQDOM_SetInt(last, "einwirkung", ld.loadCase);
  SetDoubles(last, {{"qa", qa}, {"qe", qe}, {"la", la}, {"ll", ll}});
  // RemoveTransferredLoads deletes by this attribute, so the two must change together.
  if (ld.iType == 0) ZQDOM_SetInt(last, "lastfallEG", 1);
  return 1;
}

// The entry of the steel beam and column modules (L3 to L5).
void WriteLoadEntry(ZQDOM_HELEM e, const SLoading& ld, LoadList list, std::string_view module) {
  int ltype = ld.iType, direction = ld.iDirection;
  double val0 = ld.p1, val1 = ld.p2, offset = ld.x, length = ld.l;
  const bool atStart = list == LoadList::kL3;  // construction stages take point loads at 0
  switch (ld.iType) {
    case 0:
      // Direction 2 is the host's own number here, because these modules take directions without
      // recoding. Type 11 is what the removal looks for.
      ltype = 11, val1 = 0.0, length = 0.0, direction = 2;
      val0 = list == LoadList::kL5 ? 78.5 : 0.0;
      if (atStart) offset = 0.0;
      break;
    case 1: ltype = 0, val1 = 0.0; break;
    case 2: ltype = 1; break;
    case 3: ltype = 10, val0 = ld.F, val1 = 0.0; if (atStart) offset = 0.0; break;
    case 4:
      // VELK/S1 takes the moment with the opposite sign: M = 12 is written as -12 there and as 12
      // for the other modules.
      ltype = 10, val0 = 0.0, val1 = module == "VELK/S1" ? -ld.M : ld.M;
      if (atStart) offset = 0.0;
      break;
    default: break;
  }
  // For the construction stages WriteMemberLoad has already set "lc" on the new entry.
  if (list != LoadList::kL3) ZQDOM_SetInt(e, "lc", ld.loadCase);
  ZQDOM_SetInt(e, "ltype", ltype);
  // The host counts fields from 1, the entry from 0: field 3 becomes node 2. A plain subtraction
  // would be undefined for the lowest int.
  ZQDOM_SetInt(e, "node", SaturatingAdd(ld.iField, -1));
  ZQDOM_SetInt(e, "direction", direction);
  ZQDOM_SetInt(e, "bHasDirection", 1);
  SetDoubles(e, {{"offset", offset}, {"length", length}, {"ey", 0.0}, {"ez", 0.0}, {"val0", val0},
                 {"val1", val1}, {"val2", 0.0}, {"val3", 0.0}, {"val4", 0.0}, {"val5", 0.0}});
  // Where RenumberToActions has run, "lc" holds the action's number and this text the load case's
  // former one.
  if (list != LoadList::kL3) ZQDOM_SetString(e, "LCGen", std::string(FieldText(ld.LCGen)).c_str());
}

// The next entry of a "loads" list, named by its count.
ZQDOM_HELEM AddCountedEntry(ZQDOM_HELEM list) {
  // The count is also the next free number: with two entries, 0 and 1, the new one gets number 2.
  // It is raised only once the element exists.
  const int n = ZQDOM_GetInt(list, "numOfLoads");
  ZQDOM_HELEM e = ZQDOM_AddChildElement(list, NumberedName("load", n).c_str());
  if (e) ZQDOM_SetInt(list, "numOfLoads", SaturatingAdd(n, 1));
  return e;
}

// The attributes of a steel-module entry, by type, so that an entry can be
// moved to another number.
constexpr const char* kEntryInts[] = {"lc", "ltype", "node", "direction", "bHasDirection"};
// Together with kEntryInts and "LCGen" this must name every attribute that WriteLoadEntry and
// WriteImposedDisplacement put on an entry. One missing here would be lost when the list is
// renumbered.
constexpr const char* kEntryDoubles[] = {"offset", "length", "ey", "ez", "val0", "val1",
                                         "val2", "val3", "val4", "val5"};

// Holds values instead of the element, because the element is deleted before its copy is pasted.
// The names point at the constants above.
struct EntryCopy {
  std::vector<std::pair<const char*, int>> ints;
  std::vector<std::pair<const char*, double>> doubles;
  std::string lcgen;
  bool hasLcgen = false;
};

EntryCopy CopyEntry(ZQDOM_HELEM e) {
  EntryCopy c;
  // An empty text counts as absent. A displacement entry, which has just val0 of the doubles, thus
  // does not come back with nine more.
  auto present = [e](const char* a) { return *ZQDOM_GetString(e, a) != '\0'; };
  for (const char* a : kEntryInts) {
    if (present(a)) c.ints.emplace_back(a, ZQDOM_GetInt(e, a));
  }
  for (const char* a : kEntryDoubles) {
    if (present(a)) c.doubles.emplace_back(a, ZQDOM_GetDouble(e, a));
  }
  c.hasLcgen = present("LCGen");
  c.lcgen = ZQDOM_GetString(e, "LCGen");
  return c;
}

void PasteEntry(ZQDOM_HELEM e, const EntryCopy& c) {
  for (const auto& [a, v] : c.ints) ZQDOM_SetInt(e, a, v);
  for (const auto& [a, v] : c.doubles) SetDouble(e, a, v);
  if (c.hasLcgen) ZQDOM_SetString(e, "LCGen", c.lcgen.c_str());
}

// Self-weight entries ("ltype" 11) leave a "loads" list; the others close up
// from number 0 in their order.
void RemoveSelfWeightEntries(ZQDOM_HELEM loads) {
  if (!loads) return;
  const int n = ZQDOM_GetInt(loads, "numOfLoads");
  // All entries are looked up before the first is deleted. Numbers without an element are skipped,
  // so gaps close as well.
  std::vector<ZQDOM_HELEM> entries;
  for (int i = 0; i < n; ++i) {
    ZQDOM_HELEM e = ZQDOM_FindFirstChild(loads, NumberedName("load", i).c_str());
    if (e) entries.push_back(e);
  }
  std::vector<EntryCopy> kept;
  for (ZQDOM_HELEM e : entries) {
    // The copy must be taken before the deletion. Kept entries are deleted too, because the number
    // is part of the element's name. With types 11, 0 and 5 under numbers 0, 1 and 2, the last two
    // return as 0 and 1 and the count becomes 2.
    if (ZQDOM_GetInt(e, "ltype") != 11) kept.push_back(CopyEntry(e));
    ZQDOM_DeleteElement(e);
  }
  int number = 0;
  for (const EntryCopy& c : kept) {
    PasteEntry(ZQDOM_AddChildElement(loads, NumberedName("load", number++).c_str()), c);
  }
  // AddCountedEntry numbers from this count, so it has to match the entries left.
  ZQDOM_SetInt(loads, "numOfLoads", number);
}

void DeleteMatching(ZQDOM_HELEM list, const char* entry, const char* attr, int value) {
  DeleteChildrenIf(list, entry, [&](ZQDOM_HELEM e) { return ZQDOM_GetInt(e, attr) == value; });
}

}  // namespace

// Asks the same table as the writer, so the answer and the writing cannot drift apart.
bool WritesMemberLoads(const ModuleIdentity& id) { return GroupOf(id, kLoadLists) != LoadList::kNone; }

bool WritesImposedDisplacements(const ModuleIdentity& id) {
  return GroupOf(id, kDisplacementLists) != DisplacementList::kNone;
}

// Called once per load, with `first` set for the first one so that old entries go. Returns 0
// without an input element or a load, or when WriteL2 leaves an axial load out. A module without a
// load list still returns 1.
int WriteMemberLoad(ZQDOM_HDOC doc, const SLoading* load, bool first) {
  const auto id = ReadModuleIdentity(doc);
  ZQDOM_HELEM input = id ? id->Input() : nullptr;
  if (!input || !load) return 0;
  if (first) DeleteChildren(input, "lasten");

  const LoadList list = GroupOf(*id, kLoadLists);
  const std::string module = id->Slashed();
  ZQDOM_HELEM entry = nullptr;
  switch (list) {
    case LoadList::kNone: return 1;
    case LoadList::kL1: WriteL1(*id, input, *load); return 1;
    case LoadList::kL2: return WriteL2(*id, input, *load);
    case LoadList::kL3: {
      // The construction stage is looked up, not created; without it the load is passed over and
      // the call still returns 1.
      ZQDOM_HELEM stages = ChildPath(input, {"impact", "BauZustand"});
      if (!stages) return 1;
      entry = ZQDOM_AddChildElement(stages, "load");
      ZQDOM_SetInt(entry, "lc", load->loadCase);
      break;
    }
    case LoadList::kL4: {
      // Set with each load, but only on a "ctrl" element looked up in the document; none is added
      // here.
      ZQDOM_SetInt(ZQDOM_FindFirstChild(input, "ctrl"), "LKManuell", 1);
      if (first) DeleteChildren(input, "impact");
      entry = ZQDOM_AddChildElement(ChildOrAdd(input, "impact"), "load");
      break;
    }
    case LoadList::kL5: {
      // The count is an attribute of "loads" and goes with it, so the list below starts again at
      // 0.
      if (first) DeleteChildren(input, "loads");
      ZQDOM_HELEM loads = ZQDOM_FindFirstChild(input, "loads");
      if (!loads) {
        loads = ZQDOM_AddChildElement(input, "loads");
        ZQDOM_SetInt(loads, "numOfLoads", 0);
      }
      entry = AddCountedEntry(loads);
      break;
    }
  }
  if (entry) WriteLoadEntry(entry, *load, list, module);
  return 1;
}

int WriteImposedDisplacement(ZQDOM_HDOC doc, const SLoadingImposedDisplacement* d, bool first) {
  const auto id = ReadModuleIdentity(doc);
  ZQDOM_HELEM input = id ? id->Input() : nullptr;
  if (!input || !d) return 0;
  const DisplacementList group = GroupOf(*id, kDisplacementLists);
  // These are the same elements WriteMemberLoad fills for modules that take both kinds of load.
  const char* listName = group == DisplacementList::kD3   ? "impact"
                         : group == DisplacementList::kD4 ? "loads"
                                                          : "lasten";
  // Clears the whole list, member loads included. Where both kinds share a list, whichever writer
  // runs second must not be given `first`, or it removes what the other wrote.
  if (first) DeleteChildren(input, listName);
  ZQDOM_HELEM list = ChildOrAdd(input, listName);

  switch (group) {
    case DisplacementList::kNone: return 1;
    case DisplacementList::kD1:
    case DisplacementList::kD2: {
      const bool d1 = group == DisplacementList::kD1;
      ZQDOM_HELEM last = ZQDOM_AddChildElement(list, "last");
      // Type 5 marks a displacement here and in "ltype" below. It differs from the self-weight's
      // 11, so RemoveTransferredLoads leaves these entries in place.
      ZQDOM_SetInt(last, "art", 5);
      ZQDOM_SetInt(last, "feld", d->iNode);
      ZQDOM_SetInt(last, "richtung", d1 ? BeamDirectionCode(d->iDirection) : d->iDirection);
      ZQDOM_SetInt(last, "einwirkung", d->loadCase);
      // The first group reverses the host's direction 0: f = 3 is written as q1 = -3 with
      // "richtung" 1. The second group keeps both sign and direction.
      SetDouble(last, "q1", d1 && d->iDirection == 0 ? -d->f : d->f);
      return 1;
    }
    case DisplacementList::kD3:
    case DisplacementList::kD4: {
      const bool counted = group == DisplacementList::kD4;
      const int n = ZQDOM_GetInt(list, "numOfLoads");
      // Only the "loads" list numbers its entries; those in "impact" all share one name.
      ZQDOM_HELEM e =
          ZQDOM_AddChildElement(list, counted ? NumberedName("load", n).c_str() : "load");
      ZQDOM_SetInt(e, "lc", d->loadCase);
      ZQDOM_SetInt(e, "ltype", 5);
      ZQDOM_SetInt(e, "node", SaturatingAdd(d->iNode, -1));
      ZQDOM_SetInt(e, "direction", d->iDirection);
      SetDouble(e, "val0", d->f);
      ZQDOM_SetInt(e, "bHasDirection", 1);
      // A failed addition must not raise the count, or the numbering would have a gap.
      if (counted && e) ZQDOM_SetInt(list, "numOfLoads", SaturatingAdd(n, 1));
      ZQDOM_SetString(e, "LCGen", std::string(FieldText(d->LCGen)).c_str());
      return 1;
    }
  }
  return 1;
}

// Takes out the self-weight entries and leaves other loads. It goes by the load group alone, so
// modules that take only displacements are not changed.
void RemoveTransferredLoads(ZQDOM_HDOC doc) {
  const auto id = ReadModuleIdentity(doc);
  ZQDOM_HELEM input = id ? id->Input() : nullptr;
  if (!input) return;
  switch (GroupOf(*id, kLoadLists)) {
    case LoadList::kL1:
      DeleteMatching(ZQDOM_FindFirstChild(input, "lasten"), "last", "art", 11);
      break;
    case LoadList::kL2:
      // Deleting by art 2 would take the ordinary distributed loads along.
      DeleteMatching(ZQDOM_FindFirstChild(input, "lasten"), "last", "lastfallEG", 1);
      break;
    case LoadList::kL3:
      DeleteMatching(ChildPath(input, {"impact", "BauZustand"}), "load", "ltype", 11);
      break;
    case LoadList::kL4:
      DeleteMatching(ZQDOM_FindFirstChild(input, "impact"), "load", "ltype", 11);
      break;
    // This list is numbered, so the remaining entries must be renamed and recounted; in the others
    // a plain deletion is enough.
    case LoadList::kL5: RemoveSelfWeightEntries(ZQDOM_FindFirstChild(input, "loads")); break;
    case LoadList::kNone: break;
  }
}

}  // namespace ZQ_TEKTRA_Interface
