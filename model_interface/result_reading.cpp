// Result curves of the module families, read from the model's result
// document, and their extremes.
#include "result_reading.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"
#include "model_document.h"
#include "text_field.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {

// The id is "progname" and "modulename" joined without a separator, so the rows of kFamilies must
// spell the joined form. A document without a root element gives an empty id, which matches no row
// and so ends as a curve of 0 points.
std::string GetDocumentProgramId(ZQDOM_HDOC doc) {
  const ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  if (root == nullptr) return {};
  std::string id = ZQDOM_GetString(root, "progname");
  id += ZQDOM_GetString(root, "modulename");
  return id;
}

// Walks down one name per step and takes the first child of that name at each level, without going
// back to try a later sibling. "result\Extremals\My" takes three steps from the root; a missing
// step ends the walk with null, and an empty path gives the root itself.
ZQDOM_HELEM FindElementByPath(ZQDOM_HDOC doc, std::string_view path) {
  ZQDOM_HELEM elem = ZQDOM_GetRootElement(doc);
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  while (elem != nullptr && !path.empty()) {
    const std::size_t cut = path.find('\\');
    // For the last name `cut` is npos and substr takes all that is left. The copy into a
    // std::string supplies the terminating zero that a string_view does not have.
    elem = ZQDOM_FindFirstChild(elem, std::string(path.substr(0, cut)).c_str());
    // npos + 1 wraps to 0, so without the test the last name would stay in `path` and be looked up
    // again below the element just found.
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
  }
  return elem;
}

// Null in gives null out, so the chapter lookups can be nested and only the last result tested.
// Titles are compared whole and byte for byte, and the first match wins.
ZQDOM_HELEM FindChildByTitle(ZQDOM_HELEM elem, std::string_view title) {
  if (elem == nullptr || title.empty()) return nullptr;
  for (ZQDOM_HELEM child = ZQDOM_GetFirstChild(elem); child != nullptr; child = ZQDOM_GetNextChild(child)) {
    if (ZQDOM_GetString(child, "title") == title) return child;
  }
  return nullptr;
}

namespace {

// The length of every mode-indexed table; ReadResultCurve checks iMode against it before any table
// is read.
constexpr int kModes = 13;
constexpr int kMaximum = 1;
constexpr int kMinimum = 2;

// The values are the caller's iMode and at the same time the index into the ModeNames tables,
// kDefaultNames and kTitles. Inserting or reordering a mode means shifting every one of those
// tables, and the deflections must stay last for IsServiceability.
enum Mode {
  kFlexuralReinforcement = 0,
  kShearReinforcement = 1,
  kUtilisation = 2,
  kNormalForce = 3,
  kShearY = 4,
  kShearZ = 5,
  kTorsion = 6,
  kMomentY = 7,
  kMomentZ = 8,
  kWarping = 9,
  kDeflectionX = 10,
  kDeflectionY = 11,
  kDeflectionZ = 12,
};

// Element names used where a family gives none of its own. StateLines also takes them directly,
// for every mode but utilisation.
constexpr const char* kDefaultNames[kModes] = {"As", "asw", "ausn", "N",  "Qy", "Qz", "Mx",
                                               "My", "Mz",  "Mw",   "wx", "wy", "wz"};
// Units are written as single Latin-1 bytes (\xB2 is the superscript two), not UTF-8. The longest
// title, "Ausnutzung [-]", takes 14 characters and its zero, 15 of the 16 bytes in kTitleSize.
constexpr const char* kTitles[kModes] = {
    "As [cm\xB2]", "as [cm\xB2/m]", "Ausnutzung [-]", "N [kN]",  "Vy [kN]", "Vz [kN]", "Mx [kNm]",
    "My [kNm]",    "Mz [kNm]",      "Mw [kNm\xB2]",   "dx [cm]", "dy [cm]", "dz [cm]"};
// The caller's title buffer holds at least this many bytes.
constexpr std::size_t kTitleSize = 16;

bool IsServiceability(int mode) { return mode >= kDeflectionX; }

// What a family's document names for one request.  A locator may replace the
// title and the kind of extreme read (iMaxMin).
struct Request {
  ZQDOM_HDOC doc;
  // Already checked to lie in 0..kModes-1, so the locators index their tables without a test of
  // their own.
  int mode;
  // Read by StateLines alone; the other families give the same curve for every component.
  int component;
  // Starts as the caller's iMaxMin. ReadCurve is given this field and not the caller's argument,
  // which is how a locator's change takes effect.
  int maxMin;
  const char* title;
};

// A mode-indexed table of names; null where the family has none.
using ModeNames = const char* [kModes];

ZQDOM_HELEM ByPath(ZQDOM_HDOC doc, const std::string& path) { return FindElementByPath(doc, path); }

// "result\Extremals\<name>", the name per mode or the mode's default.
ZQDOM_HELEM Extremals(const Request& r, const ModeNames& names) {
  // With ConcreteBeam's table, mode 0 gives "result\Extremals\Biegebewehrung", while mode 7 has no
  // entry and falls back to "result\Extremals\My".
  const char* name = names[r.mode] != nullptr ? names[r.mode] : kDefaultNames[r.mode];
  return ByPath(r.doc, std::string("result\\Extremals\\") + name);
}

// Roof and the timber beams drawn as state lines: one curve per component.
ZQDOM_HELEM StateLines(Request& r) {
  static constexpr const char* kComponents[] = {"spl", "spr", "k1", "k2"};
  std::string path = "result\\ZustandsLinien\\Extremals\\";
  path += r.mode == kUtilisation ? "Bemessung" : kDefaultNames[r.mode];
  // A component outside 0..3 is no error: the path then stops at the mode's own element. Mode 7
  // with component 2 gives "result\ZustandsLinien\Extremals\My\k1".
  if (r.component >= 0 && r.component < 4) (path += '\\') += kComponents[r.component];
  return ByPath(r.doc, path);
}

ZQDOM_HELEM ConcreteBeam(Request& r) {
  // Entries left out at the end of a ModeNames initializer are null, so the modes from 2 on use
  // their default names.
  static constexpr ModeNames kNames = {"Biegebewehrung", "Schubbewehrung"};
  return Extremals(r, kNames);
}

ZQDOM_HELEM ContinuousConcreteBeam(Request& r) {
  static constexpr ModeNames kNames = {"Biegebemessung", "Schubbemessungz", nullptr, nullptr, nullptr, nullptr,
                                       nullptr,          nullptr,           nullptr, nullptr, nullptr, "Verformung",
                                       "Verformung"};
  // The deflection curve holds both directions: y as its minima, z as its
  // maxima.
  if (r.mode == kDeflectionY) r.maxMin = kMinimum;
  // The caller's choice of extreme is overridden for these two modes: asking for maximum or
  // minimum reads the same points. Both modes name the one element "Verformung", so this field is
  // all that tells the directions apart.
  if (r.mode == kDeflectionZ) r.maxMin = kMaximum;
  return Extremals(r, kNames);
}

ZQDOM_HELEM TimberBeam(Request& r) {
  static constexpr ModeNames kNames = {nullptr, nullptr, "Bemessung"};
  return Extremals(r, kNames);
}

ZQDOM_HELEM SingleSpanSteelBeam(Request& r) {
  static constexpr ModeNames kNames = {nullptr, nullptr, "Ausnutzung"};
  return Extremals(r, kNames);
}

// Steel members with results by path: utilisation, warping moment and
// deflections alike, the internal forces by the member's own axes.
ZQDOM_HELEM SteelByPath(const Request& r, const ModeNames& forces) {
  static constexpr ModeNames kCommon = {nullptr,
                                        nullptr,
                                        "result\\trag\\tensions\\max_utilisation_V",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        "result\\trag\\forces\\vault_moment_Mw",
                                        "result\\gebr\\deformation\\deformation_Vx",
                                        "result\\gebr\\deformation\\deformation_Vy",
                                        "result\\gebr\\deformation\\deformation_Vz"};
  // The member's own table goes first and the common one fills its gaps. The reinforcement modes 0
  // and 1 are null in both, which gives no element and so a curve of 0 points.
  const char* path = forces[r.mode] != nullptr ? forces[r.mode] : kCommon[r.mode];
  return path != nullptr ? ByPath(r.doc, path) : nullptr;
}

ZQDOM_HELEM SteelBeam(Request& r) {
  static constexpr ModeNames kForces = {nullptr,
                                        nullptr,
                                        nullptr,
                                        "result\\trag\\forces\\normal_force_N",
                                        "result\\trag\\forces\\shearing_force_Qy",
                                        "result\\trag\\forces\\shearing_force_Qz",
                                        "result\\trag\\forces\\torsional_moment_Mx",
                                        "result\\trag\\forces\\bending_moment_My",
                                        "result\\trag\\forces\\bending_moment_Mz"};
  return SteelByPath(r, kForces);
}

// A column's x runs along it, so its forces come in another order.
ZQDOM_HELEM SteelColumn(Request& r) {
  // The slots follow the axes x, y, z and not the mode names: kNormalForce (3) reads the shear
  // force Vx, and kShearZ (5) reads the normal force N.
  static constexpr ModeNames kForces = {nullptr,
                                        nullptr,
                                        nullptr,
                                        "result\\trag\\forces\\shearing_force_Vx",
                                        "result\\trag\\forces\\shearing_force_Vy",
                                        "result\\trag\\forces\\normal_force_N",
                                        "result\\trag\\forces\\bending_moment_Mx",
                                        "result\\trag\\forces\\bending_moment_My",
                                        "result\\trag\\forces\\torsional_moment_Mz"};
  // The titles must follow the exchanged slots, or mode 5 would show "Vz [kN]" over normal forces.
  // The other modes keep the titles of kTitles.
  if (r.mode == kNormalForce) r.title = "Vx [kN]";
  if (r.mode == kShearZ) r.title = "N [kN]";
  return SteelByPath(r, kForces);
}

// Continuous steel beams: result chapters found by their titles.
ZQDOM_HELEM ContinuousSteelBeam(Request& r) {
  // These are titles as they stand in the document, matched byte for byte; the umlaut is a single
  // Latin-1 byte.
  static constexpr ModeNames kCurves = {nullptr,
                                        nullptr,
                                        "Ausnutzung",
                                        "Normalkraft N",
                                        "Querkraft Vy",
                                        "Querkraft Vz",
                                        "Torsionsmoment Mx",
                                        "Biegemoment My",
                                        "Biegemoment Mz",
                                        "W\xF6lbmoment Mw",
                                        nullptr,
                                        "Verformung Y",
                                        "Verformung Z"};
  // Has to come before the lookups: FindChildByTitle takes a string_view, which must not be built
  // from a null pointer.
  if (kCurves[r.mode] == nullptr) return nullptr;
  const bool service = IsServiceability(r.mode);
  // Mode 7 goes through "result", "Tragsicherheit", "Extremal", "Schnittgrößen" to "Biegemoment
  // My"; mode 11 starts from "Gebrauchstauglichkeit" and takes the group "Verformungen".
  ZQDOM_HELEM chapter = FindChildByTitle(ByPath(r.doc, "result"), service ? "Gebrauchstauglichkeit" : "Tragsicherheit");
  ZQDOM_HELEM extremal = FindChildByTitle(chapter, "Extremal");
  // The last literal is split before "en" because a hex escape takes in every hex digit that
  // follows, and 'e' is one.
  ZQDOM_HELEM group = FindChildByTitle(extremal, r.mode == kUtilisation ? "Spannungen"
                                                 : service               ? "Verformungen"
                                                                         : "Schnittgr\xF6\xDF" "en");
  return FindChildByTitle(group, kCurves[r.mode]);
}

// Crane runway girders: likewise, one level less.
ZQDOM_HELEM CraneRunway(Request& r) {
  static constexpr ModeNames kCurves = {nullptr, nullptr, "Ausnutzung", "N",       "Vy",         "Vz",        "Mx",
                                        "My",    "Mz",    "Mw",         nullptr,   "Z-Richtung", "Y-Richtung"};
  // As in ContinuousSteelBeam, a null name must not reach FindChildByTitle.
  if (kCurves[r.mode] == nullptr) return nullptr;
  const bool service = IsServiceability(r.mode);
  ZQDOM_HELEM chapter =
      FindChildByTitle(ByPath(r.doc, "result"), service ? "Gebrauchstauglichkeit" : "Tragsicherheit S/V");
  ZQDOM_HELEM group = FindChildByTitle(chapter, r.mode == kUtilisation ? "Spannungen"
                                                : service               ? "Verformung"
                                                                        : "Schnittgr\xF6\xDF" "en");
  return FindChildByTitle(group, kCurves[r.mode]);
}

// Columns and walls that list the relevant internal forces: the first child
// of the first relevant set whose name begins with the mode's prefix.
ZQDOM_HELEM RelevantForces(Request& r) {
  static constexpr ModeNames kPrefixes = {nullptr, nullptr, nullptr, "Qx", "Qy", "N_", "Mx", "My"};
  const char* prefix = kPrefixes[r.mode];
  if (prefix == nullptr) return nullptr;
  const ZQDOM_HELEM set = ZQDOM_GetFirstChild(ByPath(r.doc, "result\\relevant"));
  for (ZQDOM_HELEM e = ZQDOM_GetFirstChild(set); e != nullptr; e = ZQDOM_GetNextChild(e)) {
    // Only the start of the name is compared, and the first match in document order wins. The
    // underscore in "N_" keeps out other names that merely begin with N.
    if (std::string_view(ZQDOM_GetElementName(e)).starts_with(prefix)) return e;
  }
  return nullptr;
}

using Locator = ZQDOM_HELEM (*)(Request&);

struct Family {
  const char* id;
  bool prefix;  // the id matches every program id that begins with it
  // Gets the request by reference and may change its title and maxMin; null means there is no
  // curve for the mode.
  Locator locate;
};

// The first row that matches the document's program id; "ZARPB3" keeps no
// curve elements (ReadColumnSections).
constexpr Family kFamilies[] = {
    {"TULP", true, StateLines},
    {"VELKH4", false, StateLines},
    {"VELKH5", false, StateLines},
    {"VELKH6", false, StateLines},
    {"VELKH7", false, StateLines},
    {"VELKH8", false, StateLines},
    {"VELKB1", false, ConcreteBeam},
    {"VELKB2", false, ConcreteBeam},
    {"VELKB3", false, ConcreteBeam},
    {"VELKB4", false, ContinuousConcreteBeam},
    {"VELKH1", false, TimberBeam},
    {"VELKH2", false, TimberBeam},
    {"VELKH3", false, TimberBeam},
    {"VELKS1", false, SingleSpanSteelBeam},
    {"VELKS2", false, SteelBeam},
    {"ZARPS2", false, SteelColumn},
    {"VELKS3", false, ContinuousSteelBeam},
    {"VELKS4", false, ContinuousSteelBeam},
    {"FOSKS1", false, CraneRunway},
    {"FOSKS2", false, CraneRunway},
    {"ZARPB1", false, RelevantForces},
    {"ZARPB2", false, RelevantForces},
    {"ZARPB4", false, RelevantForces},
    {"ZARPB5", false, RelevantForces},
    {"ZARPH", true, RelevantForces},
    {"ZARPS1", false, RelevantForces},
    {"MOXTB", true, RelevantForces},
};

// Ids without `prefix` must match in full: "VELKH41" would not find the row "VELKH4". No row's id
// begins with the id of a prefix row, so the order of the table matters only once a new row
// overlaps another.
const Family* FindFamily(std::string_view id) {
  for (const Family& f : kFamilies) {
    if (f.prefix ? id.starts_with(f.id) : id == f.id) return &f;
  }
  return nullptr;
}

// The bytes of a binary attribute; empty when it has none.
std::vector<unsigned char> BinaryValue(ZQDOM_HELEM elem, const char* attr) {
  // A negative length counts as 0, since the cast to size_t would otherwise turn it into a huge
  // allocation.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(0, ZQDOM_GetBinDataLength(elem, attr))));
  const int copied = ZQDOM_GetBinData(elem, attr, bytes.data(), static_cast<int>(bytes.size()));
  // Cut to what was really copied, so that callers can rely on size() when they check the data
  // against the points declared.
  bytes.resize(static_cast<std::size_t>(std::max(0, copied)));
  return bytes;
}

// Copies with memcpy because a byte buffer need not be aligned for T. `i` counts values of T, not
// bytes, and is not checked here: callers must have compared it with the buffer's size. The bytes
// are taken in the machine's own order.
template <class T>
T ValueAt(const std::vector<unsigned char>& bytes, std::size_t i) {
  T v;
  std::memcpy(&v, bytes.data() + i * sizeof(T), sizeof(T));
  return v;
}

// A stored point that is not finite: the module could not compute it, and
// the caller gets no number from the curve (the arrays stay zeroed).
template <class T>
void RequireFinitePoint(std::string_view curve, std::size_t point, std::initializer_list<T> values,
                        std::u16string_view operation) {
  // NaN and both infinities are refused. The message names the curve, the zero-based point and the
  // public operation that was called.
  for (const T v : values) {
    if (!std::isfinite(v)) {
      Throw(3, NotFiniteText(std::string(curve) + " point " + std::to_string(point), v, operation).c_str());
    }
  }
}

// The curve's title where it has one ("Biegemoment My"), else its name.
std::string CurveName(ZQDOM_HELEM curve) {
  const std::string title = ZQDOM_GetString(curve, "title");
  return title.empty() ? ZQDOM_GetElementName(curve) : title;
}

// A curve element: "dataLength" points of "type" 0 (x, value), 2 (x, a, b)
// or 3 (x, max, min) as 32-bit floats in "data".
int ReadCurve(ZQDOM_HELEM curve, int maxMin, int nMax, double* x, double* y, std::u16string_view operation) {
  const int type = ZQDOM_GetInt(curve, "type");
  const int n = ZQDOM_GetInt(curve, "dataLength");
  // A curve that is too long is an error and is not cut off; exactly nMax points still fit. The
  // test comes before anything is written to x and y.
  if (n > nMax) Throw(3, u"array to small in GetResultCurve");
  // Also keeps a negative count away from the casts to size_t below.
  if (n <= 0) return 0;
  // Floats per point, with 0 for an unknown type. Ten points of type 3 need 3 * 4 * 10 = 120 bytes
  // of data.
  const std::size_t stride = type == 0 ? 2 : (type == 2 || type == 3) ? 3 : 0;
  // Type 0 has a single value per point and is given out as the maximum; a request for its minimum
  // gets 0 points.
  if (stride == 0 || (type == 0 && maxMin == kMinimum)) return 0;
  const std::vector<unsigned char> data = BinaryValue(curve, "data");
  // A blob shorter than its declared points holds no curve.
  if (data.size() < stride * sizeof(float) * static_cast<std::size_t>(n)) return 0;
  const std::string name = CurveName(curve);
  // A pass of its own before the first write: a bad last point must not leave the earlier ones in
  // the caller's arrays. Every stored float is tested, so a bad minimum in type 3 also stops a
  // request for the maximum.
  for (int i = 0; i < n; ++i) {
    const std::size_t at = stride * static_cast<std::size_t>(i);
    for (std::size_t k = 0; k < stride; ++k) {
      RequireFinitePoint(name, static_cast<std::size_t>(i), {ValueAt<float>(data, at + k)}, operation);
    }
  }
  for (int i = 0; i < n; ++i) {
    const std::size_t at = stride * static_cast<std::size_t>(i);
    x[i] = ValueAt<float>(data, at);
    if (type == 0) {
      y[i] = ValueAt<float>(data, at + 1);
    } else if (type == 2) {
      // The two values of type 2 come in no set order, so they are compared at each point: a = -5
      // and b = 3 give 3 as maximum and -5 as minimum.
      const float a = ValueAt<float>(data, at + 1), b = ValueAt<float>(data, at + 2);
      y[i] = maxMin == kMaximum ? std::max(a, b) : std::min(a, b);
    } else {
      // Type 3 is chosen by position, without comparing. Point 4 starts at float 12, with its
      // maximum at 13 and its minimum at 14.
      y[i] = ValueAt<float>(data, at + (maxMin == kMaximum ? 1 : 2));
    }
  }
  return n;
}

// The reinforced concrete column "ZARPB3" keeps its section forces as binary
// doubles: positions in "Kote", one attribute per force.
int ReadColumnSections(const Request& r, int nMax, double* x, double* y, char* title,
                       std::u16string_view operation) {
  static constexpr ModeNames kForces = {nullptr, nullptr, nullptr, "N", "Vy", "Vx", "Mx", "My"};
  CopyText(title, kTitleSize, r.mode == kNormalForce || r.mode == kShearZ ? "Vx [kN]" : r.title);
  // The title is already set at this point, so a mode without a section force still returns one
  // along with 0 points.
  if (kForces[r.mode] == nullptr) return 0;
  const ZQDOM_HELEM sections = FindElementByPath(r.doc, "result\\Schnittgroessen");
  const std::vector<unsigned char> positions = BinaryValue(sections, "Kote");
  const std::vector<unsigned char> values = BinaryValue(sections, kForces[r.mode]);
  // The shorter attribute sets the count and an incomplete last double is dropped: 80 bytes of
  // positions and 75 of values give 75 / 8 = 9 points.
  const std::size_t n = std::min(positions.size(), values.size()) / sizeof(double);
  // A negative nMax is raised to 0 first; cast directly, it would become a huge limit and let any
  // count through.
  if (n > static_cast<std::size_t>(std::max(nMax, 0))) Throw(3, u"array to small in GetResultCurve");
  // Checked in full before the copy, as in ReadCurve, so the arrays stay zeroed when a point is
  // refused.
  for (std::size_t i = 0; i < n; ++i) {
    RequireFinitePoint(kForces[r.mode], i, {ValueAt<double>(positions, i), ValueAt<double>(values, i)}, operation);
  }
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = ValueAt<double>(positions, i);
    y[i] = ValueAt<double>(values, i);
  }
  return static_cast<int>(n);
}

// GetResultCurve for the operation named in its messages.
int ReadResultCurve(ZQ_Model& m, int iMode, int iComponent, int iMaxMin, int nMax, double* x, double* y, char* title,
                    std::u16string_view operation) {
  if (x == nullptr || y == nullptr || title == nullptr) Throw(3, u"null pointer in GetResultCurve");
  // All nMax entries are cleared before the other checks, so a later throw leaves zeros, and
  // entries past the returned count read 0.0.
  std::fill_n(x, std::max(nMax, 0), 0.0);
  std::fill_n(y, std::max(nMax, 0), 0.0);
  title[0] = '\0';
  // Must precede the Request below, which already indexes kTitles with iMode.
  if (iMode < 0 || iMode >= kModes) Throw(5, u"GetCurves: wrong iMode");
  if (iMaxMin != kMaximum && iMaxMin != kMinimum) Throw(5, u"GetCurves: wrong iMaxMin");

  Request r{ResultDocument(m), iMode, iComponent, iMaxMin, kTitles[iMode]};
  const std::string id = GetDocumentProgramId(r.doc);
  // Has to be tested before FindFamily: this id has no row there and would end as a document
  // without curves.
  if (id == "ZARPB3") return ReadColumnSections(r, nMax, x, y, title, operation);
  const Family* family = FindFamily(id);
  const ZQDOM_HELEM curve = family != nullptr ? family->locate(r) : nullptr;
  // Copied only after the locator has run, since it may have replaced the title. A program id of
  // no family still gets the mode's standard title, with 0 points.
  CopyText(title, kTitleSize, r.title);
  return curve != nullptr ? ReadCurve(curve, r.maxMin, nMax, x, y, operation) : 0;
}

}  // namespace

int ZQ_Model::GetResultCurve(int iMode, int iComponent, int iMaxMin, int nMax, double* x, double* y,
                             char* title) {
  return ReadResultCurve(*this, iMode, iComponent, iMaxMin, nMax, x, y, title, u"GetResultCurve");
}

double ZQ_Model::GetMaxMinResultValue(int iMode, int iComponent, int iMaxMin) {
  // The most points a curve may have here; a longer one throws the "array to small" error of
  // ReadCurve or ReadColumnSections.
  constexpr int kPoints = 1000;
  std::vector<double> x(kPoints), y(kPoints);
  char title[kTitleSize];
  const int n = ReadResultCurve(*this, iMode, iComponent, iMaxMin, kPoints, x.data(), y.data(), title,
                                u"GetMaxMinResultValue");
  // From 0.0: a maximum is never below it, a minimum never above.
  double extreme = 0.0;
  // Values of -4 and -2 give 0.0 as maximum and -4 as minimum. With no curve the loop does not run
  // and the result is 0.0 too, so the caller cannot tell that case from a true zero.
  for (int i = 0; i < n; ++i) extreme = iMaxMin == kMaximum ? std::max(extreme, y[i]) : std::min(extreme, y[i]);
  return extreme;
}

}  // namespace ZQ_TEKTRA_Interface
