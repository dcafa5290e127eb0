// The exported C interface of JqxReg over the profile store.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "JqxReg.h"
#include "profile_store.h"
#include "stresses.h"
#include "c_interface.h"
#include "tsv_input.h"

// Gives a definition an unmangled C name and keeps it visible to the host even when the library is
// compiled with hidden visibility.
#define JQX_EXPORT extern "C" __attribute__((visibility("default")))

namespace jqx {
namespace {

// JQX_PRO_Calculate and JQX_PRO_GetSpan do not follow this pair: they return 1 for success and 0
// for failure.
constexpr int kOk = 0, kFail = -1;
// The only section-value set: the whole profile.
constexpr int kWholeProfile = 0;

ProfileStore& Store() { return ProfileStore::Instance(); }
Profile* FindProfile(int h) { return Store().Profiles().Find(h); }
ProfileDatabase* FindDatabase(int h) { return Store().Databases().Find(h); }

// Null for an unknown handle, for a set other than 0 and for a failed calculation alike. The first
// call after a change runs the calculation, which allocates, so callers stay inside Guard. The
// result belongs to the profile and must not be kept beyond the call.
const Calculation* Calculated(int profile, int set) {
  Profile* p = set == kWholeProfile ? FindProfile(profile) : nullptr;
  return p ? p->Calculated() : nullptr;
}

// Accepts a null calculation, so the result of Calculated can be passed in untested.
bool ValidElement(const Calculation* c, int element) {
  return c && element >= 0 && element < static_cast<int>(c->topology.Elements().size());
}

// Catches what the standard library may throw (allocation) at the C edge.
template <class F>
auto Guard(decltype(std::declval<F>()()) failure, F&& f) noexcept {
  // Guard is noexcept: an exception leaving it would terminate the host process, so the caller
  // gets its own failure value instead (-1, 0 or an empty optional).
  try {
    return f();
  } catch (...) {
    return failure;
  }
}

}  // namespace

// The element index is not checked here; callers run ValidElement first. One index serves both the
// topology's and the section's element lists.
bool FillElementValues(int profile, const Calculation& c, int element, JqxElementValues* out) {
  const PlateElement& e = c.topology.Elements()[element];
  const ElementSection& es = c.section.Elements()[element];
  JqxElementValues v{};
  v.nodeA = e.nodeA, v.nodeB = e.nodeB;
  v.ta = e.ta, v.te = e.te;
  v.element = element, v.profile = profile, v.wallLine = e.line, v.part = e.part;
  v.ya = e.a.y, v.ye = e.b.y, v.za = e.a.z, v.ze = e.b.z;
  // The section names an element's ends a and b, the exported record a and e, so wb goes to we.
  v.wa = es.wa, v.we = es.wb;
  v.area = es.area;
  v.length = e.length;
  v.link = e.link ? 1 : 0;
  v.r1 = e.r[0], v.r2 = e.r[1], v.r3 = e.r[2], v.r4 = e.r[3];
  *out = v;
  return true;
}

// Unit stresses of a point, or nothing for bad arguments.  Both exported
// interfaces call these two, so they catch at the C edge themselves.
std::optional<UnitStresses> PointStresses(int profile, int element, int fibre, double xl) {
  return Guard(std::optional<UnitStresses>{}, [&]() -> std::optional<UnitStresses> {
    const Calculation* c = Calculated(profile, kWholeProfile);
    // The x/l test is written as a negated range so that NaN, for which every comparison is false,
    // is refused too.
    if (!ValidElement(c, element) || fibre < -1 || fibre > 1 || !(xl >= 0 && xl <= 1)) return std::nullopt;
    return UnitStressesAt(c->topology.Elements()[element], c->section.Elements()[element], c->section.Values(),
                          fibre, xl);
  });
}

double Utilization(int profile, double fyd, const TsvForces& forces) {
  return Guard(-1.0, [&] {
    Profile* p = FindProfile(profile);
    // !(fyd > 0) catches zero, negative values and NaN; infinity passes it and needs the second
    // test.
    if (!p || !(fyd > 0) || !std::isfinite(fyd)) return -1.0;
    for (double f : forces)
      if (!std::isfinite(f)) return -1.0;
    const std::optional<TsvSection> section = MakeTsvSection(*p);
    if (!section) return -1.0;
    const double u = TsvUtilization(*section, fyd, forces);
    return std::isfinite(u) ? u : -1.0;
  });
}

}  // namespace jqx

using namespace jqx;

// Databases --------------------------------------------------------------

JQX_EXPORT int JQX_DB_Open(const char* path, int mode) {
  // Mode 0 opens an existing database; mode 1 creates an empty one and accepts only an empty path.
  // Any other combination leaves db null and gives -1.
  return Guard(kFail, [&] {
    if (!path) return kFail;
    std::unique_ptr<ProfileDatabase> db;
    if (mode == 0) db = ProfileDatabase::Open(path);
    else if (mode == 1 && *path == '\0') db = ProfileDatabase::CreateEmpty();
    return db ? Store().Databases().Add(std::move(db)) : kFail;
  });
}

JQX_EXPORT int JQX_DB_Save(int db, const char* path) {
  return Guard(kFail, [&] {
    ProfileDatabase* d = FindDatabase(db);
    return d && d->Save(path ? path : "") ? kOk : kFail;
  });
}

// Handle numbers are not issued again, so closing the same one twice fails instead of closing a
// newer database.
JQX_EXPORT int JQX_DB_Close(int db) { return Store().Databases().Remove(db) ? kOk : kFail; }

JQX_EXPORT int JQX_DB_GetProject(int db, const char* name, int profile) {
  return Guard(kFail, [&] {
    ProfileDatabase* d = FindDatabase(db);
    Profile* p = FindProfile(profile);
    return d && p && name && d->Load(name, *p) ? kOk : kFail;
  });
}

JQX_EXPORT int JQX_DB_AddProject(int db, const char* name, int profile) {
  return Guard(kFail, [&] {
    ProfileDatabase* d = FindDatabase(db);
    Profile* p = FindProfile(profile);
    return d && p && name && d->Add(name, *p) ? kOk : kFail;
  });
}

JQX_EXPORT int JQX_DB_DeleteProject(int db, const char* name) {
  return Guard(kFail, [&] {
    ProfileDatabase* d = FindDatabase(db);
    return d && name && d->Delete(name) ? kOk : kFail;
  });
}

JQX_EXPORT int JQX_DB_MakeFolder(int db, const char* folder) {
  return Guard(kFail, [&] {
    ProfileDatabase* d = FindDatabase(db);
    return d && folder && d->MakeFolder(folder) ? kOk : kFail;
  });
}

// Profiles ---------------------------------------------------------------

JQX_EXPORT int JQX_PRO_Create(void) {
  return Guard(kFail, [] {
    if (Store().TakeFailure(JQX_FAIL_CREATE)) return kFail;
    return Store().Profiles().Add(std::make_unique<Profile>());
  });
}

// Empties the profile but keeps its handle: lines, groups, generated shape, rotation, move and
// plate model all go back to their initial state.
JQX_EXPORT int JQX_PRO_Init(int profile, int mode) {
  if (Store().TakeFailure(JQX_FAIL_INIT)) return kFail;
  Profile* p = FindProfile(profile);
  if (!p || mode != 0) return kFail;
  p->Clear();
  return kOk;
}

JQX_EXPORT int JQX_PRO_Delete(int profile) { return Store().Profiles().Remove(profile) ? kOk : kFail; }

JQX_EXPORT int JQX_PRO_GenerateProfile(int profile, int shape, double v0, double v1, double v2, double v3,
                                       double v4, double v5, double v6) {
  return Guard(kFail, [&] {
    Profile* p = FindProfile(profile);
    // The new shape replaces the lines and groups, while rotation, move and plate model stay as
    // set. If no shape can be generated, the profile is left as it was.
    return p && p->Generate(shape, {v0, v1, v2, v3, v4, v5, v6}) ? kOk : kFail;
  });
}

JQX_EXPORT int JQX_PRO_AddWLine(int profile, JqxWallLine line) {
  return Guard(kFail, [&] {
    Profile* p = FindProfile(profile);
    // Returns the index of the new line, so 0 is a success for the first one. Adding a line to a
    // generated shape ends its shape record, and JQX_PRO_GetResultSqsEx then fails.
    return p ? p->AddLine(line) : kFail;
  });
}

JQX_EXPORT int JQX_PRO_SetWLineGroup(int profile, int line, const char* group) {
  return Guard(kFail, [&] {
    Profile* p = FindProfile(profile);
    // SetGroup refuses names of JQX_GROUP_NAME_SIZE characters or more, which leaves room for the
    // terminator that JQX_PRO_GetWLineGroup copies.
    return p && group && p->SetGroup(line, group) ? kOk : kFail;
  });
}

JQX_EXPORT int JQX_PRO_GetWLine(int profile, int line, JqxWallLine* out) {
  Profile* p = FindProfile(profile);
  if (!p || !out || line < 0 || line >= static_cast<int>(p->Lines().size())) return kFail;
  *out = p->Lines()[line];
  return kOk;
}

JQX_EXPORT int JQX_PRO_GetnWLine(int profile) {
  Profile* p = FindProfile(profile);
  return p ? static_cast<int>(p->Lines().size()) : kFail;
}

JQX_EXPORT int JQX_PRO_Rotate(int profile, double angleDeg) {
  Profile* p = FindProfile(profile);
  if (!p || !std::isfinite(angleDeg)) return kFail;
  // Sets the angle rather than adding to it: 30 followed by 30 leaves 30 degrees. An angle that
  // takes the placement out of the finite range is undone and reported as a failure.
  return p->Rotate(angleDeg) ? kOk : kFail;
}

JQX_EXPORT int JQX_PRO_Move(int profile, double dy, double dz) {
  Profile* p = FindProfile(profile);
  if (!p || !std::isfinite(dy) || !std::isfinite(dz)) return kFail;
  // Adds to the earlier moves, unlike JQX_PRO_Rotate: dy of 1 twice gives 2. Existing results are
  // shifted along instead of being calculated again.
  return p->Move(dy, dz) ? kOk : kFail;
}

JQX_EXPORT int JQX_PRO_SetCalcType(int profile, int part, int model, int options) {
  Profile* p = FindProfile(profile);
  // The model must be checked before the cast below, which would accept any integer.
  if (!p || part != -1 || (model != 0 && model != 1) || options != 0) return kFail;
  p->SetModel(static_cast<PlateModel>(model));
  return kOk;
}

JQX_EXPORT int JQX_PRO_Calculate(int profile) {
  return Guard(0, [&] {
    if (Store().TakeFailure(JQX_FAIL_CALCULATE)) return 0;
    // Calling this first is optional, since the queries calculate on demand. A failure is
    // remembered as well: repeating the call returns 0 without a new attempt until the profile
    // changes.
    return Calculated(profile, kWholeProfile) ? 1 : 0;
  });
}

JQX_EXPORT int JQX_PRO_GetnTqs(int profile) {
  return Guard(kFail, [&] {
    const Calculation* c = Calculated(profile, kWholeProfile);
    return c ? c->topology.PartCount() : kFail;
  });
}

JQX_EXPORT int JQX_PRO_GetnTqe(int profile, int set) {
  return Guard(kFail, [&] {
    const Calculation* c = Calculated(profile, set);
    return c ? static_cast<int>(c->topology.Elements().size()) : kFail;
  });
}

JQX_EXPORT int JQX_PRO_GetResultTqe(int profile, int set, int element, JqxElementValues* out) {
  return Guard(kFail, [&] {
    const Calculation* c = Calculated(profile, set);
    if (!ValidElement(c, element) || !out) return kFail;
    FillElementValues(profile, *c, element, out);
    return kOk;
  });
}

// Lists the elements that share a node with one end of the given element, 0 for node A and 1 for
// node B. With index -1 and a null list it only counts, so a caller can size the list before
// fetching it. If the others are {2, 7}, the result is 2, index 1 writes 7 and index 2 fails.
JQX_EXPORT int JQX_PRO_GetTqeConn(int profile, int set, int element, int end, int index, int* list) {
  return Guard(kFail, [&] {
    const Calculation* c = Calculated(profile, set);
    if (!ValidElement(c, element) || (end != 0 && end != 1) || index < -1) return kFail;
    const PlateElement& e = c->topology.Elements()[element];
    std::vector<int> others;
    for (int j : c->topology.AtNode(end == 0 ? e.nodeA : e.nodeB))
      if (j != element) others.push_back(j);
    const int count = static_cast<int>(others.size());
    if (index == -1) {
      if (list) std::copy(others.begin(), others.end(), list);
    } else {
      if (index >= count || !list) return kFail;
      list[0] = others[index];
    }
    return count;
  });
}

JQX_EXPORT int JQX_PRO_GetResultTqs(int profile, int set, JqxSectionValues* out) {
  return Guard(kFail, [&] {
    const Calculation* c = Calculated(profile, set);
    if (!c || !out) return kFail;
    *out = c->section.Values();
    return kOk;
  });
}

JQX_EXPORT int JQX_PRO_GetResultSqsEx(int profile, void* out, int extended) {
  return Guard(kFail, [&] {
    Profile* p = FindProfile(profile);
    if (!p || !out || (extended != 0 && extended != 1)) return kFail;
    const std::optional<JqxShapeValuesEx> r = p->ShapeRecord();
    if (!r) return kFail;
    // The short form copies only the leading bytes, so JqxShapeValuesEx must begin with the layout
    // of JqxShapeValues.
    std::memcpy(out, &*r, extended ? sizeof(JqxShapeValuesEx) : sizeof(JqxShapeValues));
    return kOk;
  });
}

JQX_EXPORT int JQX_PRO_GetResultSqs(int profile, JqxShapeValues* out) {
  return JQX_PRO_GetResultSqsEx(profile, out, 0);
}

JQX_EXPORT int JQX_PRO_GetWLineGroup(int profile, int element, char* name) {
  return Guard(kFail, [&] {
    Profile* p = FindProfile(profile);
    const Calculation* c = p ? p->Calculated() : nullptr;
    if (!ValidElement(c, element) || !name) return kFail;
    // The argument is an element index, not a wall line index; the element's line leads to the
    // group.
    const std::string& g = p->Group(c->topology.Elements()[element].line);
    std::memcpy(name, g.c_str(), g.size() + 1);
    return kOk;
  });
}

JQX_EXPORT int JQX_PRO_GetSpan(int profile, int set, int element, int fibre, double xl, double* out,
                               const double* forces) {
  return Guard(0, [&] {
    if (set != kWholeProfile || !out || !forces) return 0;
    const std::optional<UnitStresses> u = PointStresses(profile, element, fibre, xl);
    if (!u) return 0;
    const double sigma = Combine(u->sigma, forces), tau = Combine(u->tau, forces);
    // Finite unit stresses can still overflow once multiplied by large forces; out is then left
    // untouched.
    if (!std::isfinite(sigma) || !std::isfinite(tau)) return 0;
    out[0] = sigma;
    out[1] = tau;
    return 1;
  });
}

JQX_EXPORT int JQX_PRO_GetDrawingPoints(int profile, JqxDrawingPoint* points, int* count) {
  return Guard(kFail, [&] {
    Profile* p = FindProfile(profile);
    if (!p || !points || !count) return kFail;
    const std::vector<std::vector<Point>> outline = p->Outline();
    // An outline beyond the finite range is no drawing: nothing is written.
    for (const std::vector<Point>& loop : outline)
      for (const Point& q : loop)
        if (!std::isfinite(q.y) || !std::isfinite(q.z)) {
          *count = 0;
          return kFail;
        }
    int n = 0;
    bool complete = true;
    for (const std::vector<Point>& loop : outline) {
      // The size is tested before repeated corners are dropped: with 10 places left, a loop of 12
      // corners is refused even if 3 of them repeat.
      if (n + static_cast<int>(loop.size()) > JQX_MAX_DRAWING_POINTS) {
        complete = false;
        break;
      }
      for (size_t k = 0; k < loop.size(); ++k) {
        // The first corner is never skipped, because its flag 1 marks the start of a loop.
        if (k > 0 && std::abs(loop[k].y - loop[k - 1].y) < 1e-12 && std::abs(loop[k].z - loop[k - 1].z) < 1e-12)
          continue;  // repeated corner
        points[n++] = {loop[k].y, loop[k].z, k == 0 ? 1 : 0, 0};
      }
    }
    *count = n;
    // When a loop does not fit, the loops before it are still delivered with their count, although
    // the call reports failure.
    return complete ? kOk : kFail;
  });
}

JQX_EXPORT double JQX_TSV_Utilization(int profile, int set, double fyd, const double* forces) {
  return Guard(-1.0, [&] {
    if (set != kWholeProfile || !forces) return -1.0;
    TsvForces f;
    // Reads f.size() values, so the caller's array must hold at least that many.
    std::copy_n(forces, f.size(), f.begin());
    return Utilization(profile, fyd, f);
  });
}
