/*
 * Generates a steel section in the cross-section library, reads back its values and outline, and
 * writes them onto the section element of a module document. WriteSteelSection finds that element
 * and hands it to WriteSteelProfile, which also stores the profile in the two databases whose
 * handles SteelDatabases holds. SaveAndEmbed comes last: it saves both databases, closes them and
 * puts the project file into the document. Profiles have to be added before that call, because it
 * resets both handles to -1.
 */
#include "steel_sections.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "JqxReg.h"
#include "document_access.h"
#include "registry.h"
#include "text1252.h"
#include "throw.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The byte places the module documents take the library's values from.
#define JQX_AT(T, f, o) static_assert(offsetof(T, f) == (o), #T "::" #f)
// This record must have exactly 192 bytes, while the extended shape record further down may be
// smaller. A library header with another layout stops the build here instead of shifting values at
// run time.
static_assert(sizeof(JqxSectionValues) == 192);
JQX_AT(JqxSectionValues, yS, 0x20);
JQX_AT(JqxSectionValues, zS, 0x28);
JQX_AT(JqxSectionValues, phi, 0x38);
JQX_AT(JqxSectionValues, yM, 0x40);
JQX_AT(JqxSectionValues, zM, 0x48);
JQX_AT(JqxSectionValues, A, 0x50);
JQX_AT(JqxSectionValues, It, 0x58);
JQX_AT(JqxSectionValues, ItBredt, 0x60);
JQX_AT(JqxSectionValues, Iz, 0x68);
JQX_AT(JqxSectionValues, Iy, 0x70);
JQX_AT(JqxSectionValues, Iww, 0x78);
JQX_AT(JqxSectionValues, Iyz, 0x80);
JQX_AT(JqxSectionValues, Iyw, 0x88);
JQX_AT(JqxSectionValues, Izw, 0x90);
JQX_AT(JqxSectionValues, I2, 0x98);
JQX_AT(JqxSectionValues, I1, 0xa0);
JQX_AT(JqxSectionValues, Iw, 0xa8);
static_assert(sizeof(JqxShapeValuesEx) <= 192);
JQX_AT(JqxShapeValuesEx, base.shape, 0x04);
JQX_AT(JqxShapeValuesEx, base.d1, 0x08);
JQX_AT(JqxShapeValuesEx, base.d2, 0x10);
JQX_AT(JqxShapeValuesEx, base.yS, 0x30);
JQX_AT(JqxShapeValuesEx, base.zS, 0x38);
JQX_AT(JqxShapeValuesEx, base.yM, 0x40);
JQX_AT(JqxShapeValuesEx, base.zM, 0x48);
JQX_AT(JqxShapeValuesEx, base.b1, 0x58);
JQX_AT(JqxShapeValuesEx, base.t1, 0x70);
JQX_AT(JqxShapeValuesEx, base.b2, 0x78);
JQX_AT(JqxShapeValuesEx, base.t2, 0x90);
static_assert(sizeof(JqxDrawingPoint) == 24);
JQX_AT(JqxDrawingPoint, y, 0);
JQX_AT(JqxDrawingPoint, z, 8);
#undef JQX_AT
// Contours are stored as the little-endian doubles of the machine.
static_assert(std::endian::native == std::endian::little);

constexpr const char* kFolder = "\\Hubvane";
constexpr const char* kFamily = "Hubvane";
// Applied to yS and zS separately: a centroid within 0.01 cm of the origin on both axes counts as
// centred and saves the move and second calculation.
constexpr double kCentringTolerance = 0.01;  // cm

std::string ProfileName(const SCrossSectionSteel& s) {
  return std::string(FieldText(s.Name));
}

// The user's cross-section database: "userProfil" below HKEY_CURRENT_USER
// software\Quarvel\StartSys; empty when not set.
std::string UserDatabasePath() {
  CRegistry reg;
  reg.Connect(RootKey::kCurrentUser, nullptr);
  reg.Open(u"software\\Quarvel\\StartSys", kKeyAllAccess);
  const std::u16string path = reg.GetStringValueOr(u"userProfil", u"");
  reg.Close();
  return ToStdString(path);
}

// The reference to the profile in the module's own attributes.
void WriteProfileReference(ZQDOM_HELEM e, const std::string& joined, const std::string& name,
                           const JqxShapeValuesEx& plates, const JqxDrawingPoint* points,
                           int count) {
  // The three groups name the same reference differently. An id outside them gets no reference
  // attributes here, but WriteSectionData still runs for it.
  if (joined == "VELKS1" || joined == "VELKS2" || joined == "ZARPS2") {
    ZQDOM_SetString(e, "strProfFamily", kFamily);
    ZQDOM_SetString(e, "strProfile", name.c_str());
    ZQDOM_SetInt(e, "profSelectionType", 0);
  } else if (joined == "ZARPS1") {
    ZQDOM_SetString(e, "profFamily", kFamily);
    ZQDOM_SetString(e, "profile", name.c_str());
    ZQDOM_SetInt(e, "profSelectionType", 0);
    ZQDOM_SetInt(e, "profilDrehen", 0);
  } else if (joined == "VELKS3" || joined == "VELKS4" || joined == "FOSKS1" || joined == "FOSKS2") {
    ZQDOM_SetInt(e, "iNorm", 31);
    ZQDOM_SetString(e, "profFamily", kFamily);
    ZQDOM_SetString(e, "profName", name.c_str());
    ZQDOM_SetInt(e, "profSelType", 0);
    ZQDOM_SetInt(e, "ptyp", plates.base.shape);
    ZQDOM_SetInt(e, "nContour", count);
    // With no outline points nContour is 0 and neither contour block is touched.
    if (count > 0) {
      std::vector<double> x(count), y(count);
      for (int k = 0; k < count; ++k) {
        x[k] = points[k].y;
        y[k] = points[k].z;
      }
      SetDoubleBlock(e, "contourX", x);
      SetDoubleBlock(e, "contourY", y);
    }
    // These values were read after the centring in WriteSteelProfile, so they belong to the moved
    // section, as the contour does.
    SetDouble(e, "schwerX", plates.base.yS);
    SetDouble(e, "schwerY", plates.base.zS);
    SetDouble(e, "schubX", plates.base.yM);
    SetDouble(e, "schubY", plates.base.zM);
    SetDouble(e, "rotAngle", 0.0);
    ZQDOM_SetInt(e, "bMirrorY", 0);
    ZQDOM_SetInt(e, "bMirrorZ", 0);
    ZQDOM_SetInt(e, "bVoute", 0);
    ZQDOM_SetInt(e, "nTeilung", 10);
  }
}

void WriteSectionData(ZQDOM_HELEM e, const std::string& name, const JqxSectionValues& v,
                      const JqxShapeValuesEx& p) {
  ZQDOM_HELEM data = ChildOrAdd(e, "profData");
  ZQDOM_SetString(data, "profName", name.c_str());
  ZQDOM_SetString(data, "folder", "");
  // The letters deliberately do not match: Ayy is the integral of y squared, which the library
  // calls Iz, and Azz is its Iy. Byy and Bzz likewise take I2 and I1. The shape code is cast to
  // double so that one loop can write the whole table.
  const struct {
    const char* attr;
    double value;
  } values[] = {
      {"A", v.A},       {"Ito", v.It},    {"Itg", v.ItBredt}, {"y0", v.yS},
      {"z0", v.zS},     {"Ayy", v.Iz},    {"Ayz", v.Iyz},     {"Azz", v.Iy},
      {"Ayw", v.Iyw},   {"Azw", v.Izw},   {"Aww", v.Iww},     {"phi", v.phi},
      {"ym", v.yM},     {"zm", v.zM},     {"Byy", v.I2},      {"Bzz", v.I1},
      {"Bww", v.Iw},    {"Ptyp", static_cast<double>(p.base.shape)},
      {"hs", p.base.d1}, {"ts", p.base.d2}, {"bo", p.base.b1}, {"to", p.base.t1},
      {"bu", p.base.b2}, {"tu", p.base.t2},
  };
  for (const auto& a : values) SetDouble(data, a.attr, a.value);
}

}  // namespace

// Cuts at the first ".zqx", not the last: "hall.zqx" gives "hall.temp.jqz", and so does
// "hall.zqx.zqx". A name without that ending is kept whole and gets the new one appended.
std::string ProjectFileName(const std::string& model_name) {
  const size_t cut = model_name.find(".zqx");
  return (cut == std::string::npos ? model_name : model_name.substr(0, cut)) + ".temp.jqz";
}

bool WriteSteelProfile(ZQDOM_HELEM element, const SCrossSectionSteel& s, const std::string& joined,
                       int user_db, int project_db) {
  // The library profile belongs to this function: the refusal path and the normal path both have
  // to delete it.
  const int profile = JQX_PRO_Create();
  JQX_PRO_Init(profile, 0);
  const double* v = s.values;
  // A shape the library refuses (unknown code, dimensions that do not fit
  // or are not finite) has no section values: nothing of it is stored.
  if (JQX_PRO_GenerateProfile(profile, s.iType, v[0], v[1], v[2], v[3], v[4], v[5], v[6]) != 0 ||
      JQX_PRO_Rotate(profile, s.dRotation) != 0 || JQX_PRO_Calculate(profile) != 1) {
    JQX_PRO_Delete(profile);
    return false;
  }

  // The modules take the section about its centroid.
  JqxSectionValues values{};
  JQX_PRO_GetResultTqs(profile, 0, &values);
  // The first read serves to find the centroid. With yS = 3.2 and zS = -1.5 the section moves by
  // -3.2 and +1.5; the move needs a new calculation before results are read again.
  if (std::fabs(values.yS) > kCentringTolerance || std::fabs(values.zS) > kCentringTolerance) {
    JQX_PRO_Move(profile, -values.yS, -values.zS);
    JQX_PRO_Calculate(profile);
  }
  // Read again in both cases, so that the stored values describe the section where it now stands.
  JQX_PRO_GetResultTqs(profile, 0, &values);
  JqxShapeValuesEx plates{};
  JQX_PRO_GetResultSqsEx(profile, &plates, 1);

  JqxDrawingPoint points[JQX_MAX_DRAWING_POINTS] = {};
  int count = 0;
  JQX_PRO_GetDrawingPoints(profile, points, &count);
  // The count comes from the library; the clamp keeps later loops inside the points array and
  // turns a negative count into 0.
  count = std::clamp(count, 0, JQX_MAX_DRAWING_POINTS);

  const std::string name = ProfileName(s);
  const std::string userPath = std::string(kFolder) + "\\" + name;
  // An entry of the same name is removed first, so that the current profile takes its place, and
  // the folder is made before the profile is added to it. For a profile "P1" the user path is
  // "\Hubvane\P1", while the project database holds it as "\P1" without a folder.
  JQX_DB_DeleteProject(user_db, userPath.c_str());
  JQX_DB_MakeFolder(user_db, kFolder);
  JQX_DB_AddProject(user_db, userPath.c_str(), profile);
  JQX_DB_AddProject(project_db, ("\\" + name).c_str(), profile);
  // Both databases hold copies.
  JQX_PRO_Delete(profile);

  WriteProfileReference(element, joined, name, plates, points, count);
  WriteSectionData(element, name, values, plates);
  return true;
}

// Gives 1 when the profile was written, and 0 for a null section, an element that is not found or
// a shape the library refuses.
int WriteSteelSection(ZQDOM_HDOC doc, int i, const SCrossSectionSteel* section, int user_db,
                      int project_db) {
  if (!section) return 0;
  const std::string joined = JoinedModuleId(doc);
  ZQDOM_HELEM element = FindSectionElement(doc, i, joined);
  if (!element) return 0;
  return WriteSteelProfile(element, *section, joined, user_db, project_db) ? 1 : 0;
}

SteelDatabases::SteelDatabases() {
  user = JQX_DB_Open(UserDatabasePath().c_str(), 0);
  project = JQX_DB_Open("", 1);
}

SteelDatabases::~SteelDatabases() { Close(); }

// A handle above -1 counts as open. Resetting both makes a second call harmless, such as the
// destructor's after SaveAndEmbed.
void SteelDatabases::Close() {
  if (user > -1) JQX_DB_Close(user);
  if (project > -1) JQX_DB_Close(project);
  user = project = -1;
}

int SteelDatabases::SaveAndEmbed(const ZQ_Model& m, int count, const std::string& joined) {
  // Without an open database there is nothing to save or embed; this counts as success and leaves
  // the document as it is.
  if (user <= -1 && project <= -1) return 1;
  if (user > -1) JQX_DB_Save(user, nullptr);
  const std::string modelName(FieldText(m.modelName));
  const std::string projectFile = ProjectFileName(modelName);
  // Must be noted before Close, which sets project to -1.
  const bool opened = project > -1;
  const bool saved = opened && JQX_DB_Save(project, projectFile.c_str()) == 0;
  Close();

  // The module reads its profiles from the project file: without it the
  // document is no input for the module.  A file of that name the save
  // refused (another database's, or no database) is left as it is, never
  // embedded, and finishing fails naming it.
  if (opened && !saved) {
    Throw(2, (u"Cross-section project file " + platform::Cp1252ToUtf16(projectFile) +
              u" not saved in FinshInputFromAD()")
                 .c_str());
  }
  ZQDOM_HELEM root = ZQDOM_GetRootElement(m.hDoc);
  if (!root) return 0;
  // A refused save has already thrown, so this returns just when the project database was never
  // open: the user's database is saved, but nothing is embedded.
  if (!saved) return 0;
  DeleteChildren(root, "dataFile");
  ZQDOM_StoreFileInAttr(ZQDOM_AddChildElement(root, "dataFile"), "jqzFile", projectFile.c_str(), 1);

  const std::string_view selected = FieldText(m.selectedModul);
  // These two modules take the path and file on the section element itself; the others take them
  // on its "profData" child, which WriteSectionData adds.
  const bool onElement = selected == "ZQ-VELK/S1" || selected == "ZQ-ZARP/S1";
  for (int i = 0; i < count; ++i) {
    ZQDOM_HELEM e = FindSectionElement(m.hDoc, i, joined);
    ZQDOM_HELEM target = onElement ? e : ZQDOM_FindFirstChild(e, "profData");
    ZQDOM_SetString(target, "DBPath", projectFile.c_str());
    ZQDOM_StoreFileInAttr(target, "jqzFile", projectFile.c_str(), 1);
  }
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
