// Result curves of every module family, their extremes and the lookups they
// use, read from the result documents of fixtures/result_documents.txt.
//
// Curve values are stored as 32-bit floats and come back widened to double:
// they are compared with float literals widened the same way (IEEE 754:
// 0.1f = 0.100000001490116119384765625).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expect_error.h"
#include "result_documents.h"
#include "result_reading.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

struct Curve {
  int n = 0;
  std::vector<double> x, y;
  std::string title;
};

Curve Read(ResultModel& model, int mode, int component, int maxMin, int nMax = 200) {
  Curve c;
  c.x.assign(static_cast<std::size_t>(nMax), -1.0);
  c.y.assign(static_cast<std::size_t>(nMax), -1.0);
  char title[16] = "x";
  c.n = model->GetResultCurve(mode, component, maxMin, nMax, c.x.data(), c.y.data(), title);
  c.title = title;
  c.x.resize(static_cast<std::size_t>(c.n));
  c.y.resize(static_cast<std::size_t>(c.n));
  return c;
}

using Values = std::vector<double>;

struct CurveCase {
  const char* file;
  int mode, component, maxMin;
  Values x, y;  // empty: no curve
  const char* title;
};

TEST(ResultCurve, EveryFamilyFindsItsCurves) {
  const CurveCase cases[] = {
      // Roof: the member's own curve below the quantity; another component
      // the quantity's element itself.
      {"TULP.zqx", 7, 1, 1, {0, 2.5, 5}, {0, 6.25, 0}, "My [kNm]"},
      {"TULP.zqx", 7, 3, 2, {0, 1.5, 3}, {0, -0.75, 0}, "My [kNm]"},
      {"TULP.zqx", 7, 4, 1, {0}, {9}, "My [kNm]"},
      {"TULP.zqx", 2, 1, 1, {0, 2.5, 5}, {0, 0.75f, 0}, "Ausnutzung [-]"},
      {"TULP.zqx", 12, 1, 2, {0, 2.5, 5}, {0, -0.25, 0}, "dz [cm]"},
      {"TULP.zqx", 5, 2, 1, {}, {}, "Vz [kN]"},
      {"VELKB1.zqx", 0, 0, 1, {0, 2, 4}, {0, 3.25, 0}, "As [cm\xB2]"},
      // Type 2: the larger of the two values as maximum, the smaller as minimum.
      {"VELKB1.zqx", 1, 0, 1, {1.5, 3}, {4, 2.5}, "as [cm\xB2/m]"},
      {"VELKB1.zqx", 1, 0, 2, {1.5, 3}, {-3, -0.5}, "as [cm\xB2/m]"},
      // Type 0 holds maxima only.
      {"VELKB1.zqx", 7, 0, 1, {0, 2, 4}, {0, 48.5, 0}, "My [kNm]"},
      {"VELKB1.zqx", 7, 0, 2, {}, {}, "My [kNm]"},
      // One deflection curve: y as its minima, z as its maxima, whatever the
      // caller asks.
      {"VELKB4.zqx", 12, 0, 2, {0, 2.5, 5}, {0, 1.5, 0}, "dz [cm]"},
      {"VELKB4.zqx", 11, 0, 1, {0, 2.5, 5}, {0, -0.75, 0}, "dy [cm]"},
      {"VELKB4.zqx", 0, 0, 2, {0, 5, 10}, {0, -4.5, 0}, "As [cm\xB2]"},
      {"VELKB4.zqx", 1, 0, 1, {0, 10}, {3.5, 3.5}, "as [cm\xB2/m]"},
      {"VELKH1.zqx", 2, 0, 2, {0, 2, 4}, {0, 0.5, 0}, "Ausnutzung [-]"},
      {"VELKS1.zqx", 2, 0, 1, {0, 2.5, 5}, {0, 0.1f, 0}, "Ausnutzung [-]"},
      {"VELKS1.zqx", 7, 0, 1, {0, 1.25, 2.5, 3.75, 5}, {0, 46.875, 62.5, 46.875, 0}, "My [kNm]"},
      {"VELKS2.zqx", 7, 0, 2, {0, 5, 10}, {-100, 0, -100}, "My [kNm]"},
      {"VELKS2.zqx", 3, 0, 1, {0, 10}, {-10, -10}, "N [kN]"},
      {"VELKS2.zqx", 2, 0, 1, {0, 10}, {0.25, 0.25}, "Ausnutzung [-]"},
      {"VELKS2.zqx", 12, 0, 1, {0, 5, 10}, {0, 2, 0}, "dz [cm]"},
      {"VELKS2.zqx", 0, 0, 1, {}, {}, "As [cm\xB2]"},
      // A column's x runs along it: its normal force stands at mode 5.
      {"ZARPS2.zqx", 3, 0, 1, {0, 3}, {5, 5}, "Vx [kN]"},
      {"ZARPS2.zqx", 5, 0, 2, {0, 3}, {-300, -300}, "N [kN]"},
      {"ZARPS2.zqx", 7, 0, 1, {}, {}, "My [kNm]"},
      {"VELKS3.zqx", 7, 0, 1, {0, 4, 8}, {0, 20, 0}, "My [kNm]"},
      {"VELKS3.zqx", 9, 0, 2, {0}, {-0.5}, "Mw [kNm\xB2]"},
      {"VELKS3.zqx", 2, 0, 1, {0, 8}, {0.75, 0.75}, "Ausnutzung [-]"},
      {"VELKS3.zqx", 12, 0, 1, {0, 4, 8}, {0, 0.5, 0}, "dz [cm]"},
      {"VELKS3.zqx", 11, 0, 1, {}, {}, "dy [cm]"},
      {"VELKS3.zqx", 10, 0, 1, {}, {}, "dx [cm]"},
      {"FOSKS1.zqx", 7, 0, 1, {0, 3, 6}, {0, 150, 0}, "My [kNm]"},
      {"FOSKS1.zqx", 2, 0, 1, {0, 6}, {0.875, 0.875}, "Ausnutzung [-]"},
      // The crane runway's y deflection is its "Z-Richtung"; z its "Y-Richtung".
      {"FOSKS1.zqx", 12, 0, 1, {0, 3, 6}, {0, 0.8f, 0}, "dz [cm]"},
      {"FOSKS1.zqx", 11, 0, 1, {}, {}, "dy [cm]"},
      // The first set of relevant forces only.
      {"ZARPB1.zqx", 7, 0, 1, {0, 3}, {35, -20}, "My [kNm]"},
      {"ZARPB1.zqx", 3, 0, 1, {0, 3}, {12, 12}, "N [kN]"},
      {"ZARPB1.zqx", 5, 0, 1, {0, 3}, {-850, -820}, "Vz [kN]"},
      {"ZARPB1.zqx", 4, 0, 1, {}, {}, "Vy [kN]"},
      {"ZARPB1.zqx", 2, 0, 1, {}, {}, "Ausnutzung [-]"},
      // Binary doubles, whatever the extreme.
      {"ZARPB3.zqx", 3, 0, 2, {0, 1.5, 3}, {-850.5, -840.25, -830}, "Vx [kN]"},
      {"ZARPB3.zqx", 5, 0, 1, {0, 1.5, 3}, {10, 10, 10}, "Vx [kN]"},
      {"ZARPB3.zqx", 6, 0, 1, {0, 1.5}, {5, 2.5}, "Mx [kNm]"},
      {"ZARPB3.zqx", 4, 0, 1, {}, {}, "Vy [kN]"},
      {"ZARPB3.zqx", 2, 0, 1, {}, {}, "Ausnutzung [-]"},
      {"BAXTG3.zqx", 7, 0, 1, {}, {}, "My [kNm]"},
  };
  for (const CurveCase& c : cases) {
    ResultModel model(c.file);
    const Curve curve = Read(model, c.mode, c.component, c.maxMin);
    const std::string what = std::string(c.file) + " mode " + std::to_string(c.mode) + " component " +
                             std::to_string(c.component) + " extreme " + std::to_string(c.maxMin);
    EXPECT_EQ(curve.x, c.x) << what;
    EXPECT_EQ(curve.y, c.y) << what;
    EXPECT_EQ(curve.title, c.title) << what;
  }
}

TEST(ResultCurve, ZeroesTheCallersArraysFirst) {
  ResultModel model("VELKB1.zqx");
  std::vector<double> x(10, -1.0), y(10, -1.0);
  char title[16];
  EXPECT_EQ(model->GetResultCurve(7, 0, 2, 10, x.data(), y.data(), title), 0);
  EXPECT_EQ(x, std::vector<double>(10, 0.0));
  EXPECT_EQ(y, std::vector<double>(10, 0.0));
  EXPECT_STREQ(title, "My [kNm]");
}

TEST(ResultCurve, BadRequests) {
  ResultModel model("VELKS1.zqx");
  double x[4], y[4];
  char title[16];
  for (int mode : {-1, 13}) {
    ExpectError([&] { model->GetResultCurve(mode, 0, 1, 4, x, y, title); }, 5, u"GetCurves: wrong iMode");
  }
  for (int maxMin : {0, 3}) {
    ExpectError([&] { model->GetResultCurve(2, 0, maxMin, 4, x, y, title); }, 5, u"GetCurves: wrong iMaxMin");
  }
  // Checked before a document is opened.
  EXPECT_EQ(model->hDoc, nullptr);
  x[0] = 7.0;
  ExpectError([&] { model->GetResultCurve(2, 0, 1, 4, nullptr, y, title); }, 3, u"null pointer in GetResultCurve");
  ExpectError([&] { model->GetResultCurve(2, 0, 1, 4, x, nullptr, title); }, 3, u"null pointer in GetResultCurve");
  ExpectError([&] { model->GetResultCurve(2, 0, 1, 4, x, y, nullptr); }, 3, u"null pointer in GetResultCurve");
  EXPECT_EQ(x[0], 7.0);
}

// Curves a module could not have written: more points than the caller has
// room for, a blob shorter than its points, a negative count, an unknown
// type.
TEST(ResultCurve, CurvesAreNotTrusted) {
  ResultModel model("curves.zqx");
  ExpectError([&] { Read(model, 7, 0, 1, 100); }, 3, u"array to small in GetResultCurve");
  const Curve full = Read(model, 7, 0, 1, 120);
  EXPECT_EQ(full.n, 120);
  EXPECT_EQ(full.y.back(), 2.0);
  EXPECT_EQ(Read(model, 8, 0, 1).n, 0);  // "dataLength" 5, two points of data
  EXPECT_EQ(Read(model, 6, 0, 1).n, 0);  // "dataLength" -3
  EXPECT_EQ(Read(model, 3, 0, 1).n, 0);  // "type" 7
}

// A stored point that is not finite gives the caller no number, whichever
// of its values is read: both readers throw code 3 with a text of their own
// and the caller's arrays stay zeroed.
TEST(ResultCurve, APointThatIsNotFiniteIsRefused) {
  struct Case {
    const char* file;
    int mode, maxMin;
    const char* what;  // "<curve> point <i> = <value>"
  };
  const Case cases[] = {
      {"nonfinite.zqx", 7, 1, "My point 1 = inf"},
      {"nonfinite.zqx", 7, 2, "My point 1 = inf"},  // the minimum -1 beside it
      {"nonfinite.zqx", 5, 1, "Qz point 1 = nan"},
      {"nonfinite.zqx", 4, 2, "Qy point 1 = inf"},  // its position
      {"nonfinite.zqx", 12, 1, "wz point 1 = -inf"},
      {"ZARPB3nonfinite.zqx", 3, 2, "N point 1 = nan"},
      {"ZARPB3nonfinite.zqx", 5, 1, "Vx point 1 = inf"},
  };
  for (const Case& c : cases) {
    ResultModel model(c.file);
    std::vector<double> x(10, -1.0), y(10, -1.0);
    char title[16];
    const std::string what = std::string(c.file) + " mode " + std::to_string(c.mode);
    const std::u16string text = platform::Cp1252ToUtf16(std::string(c.what) + " is not a finite number in ");
    ExpectError([&] { model->GetResultCurve(c.mode, 0, c.maxMin, 10, x.data(), y.data(), title); }, 3,
                text + u"GetResultCurve");
    EXPECT_EQ(x, std::vector<double>(10, 0.0)) << what;
    EXPECT_EQ(y, std::vector<double>(10, 0.0)) << what;
    ExpectError([&] { model->GetMaxMinResultValue(c.mode, 0, c.maxMin); }, 3, text + u"GetMaxMinResultValue");
  }
  // What is not read is not refused: a curve of maxima asked for its minima,
  // the finite curves of the same documents.
  ResultModel beam("nonfinite.zqx");
  EXPECT_EQ(Read(beam, 12, 0, 2).n, 0);
  ResultModel column("ZARPB3nonfinite.zqx");
  EXPECT_EQ(Read(column, 6, 0, 1).y, (Values{5, 2.5}));
  EXPECT_EQ(column->GetMaxMinResultValue(6, 0, 1), 5.0);
}

TEST(ResultCurve, BinaryForcesCheckedAgainstTheCallersRoom) {
  ResultModel model("ZARPB3.zqx");
  ExpectError([&] { Read(model, 3, 0, 1, 2); }, 3, u"array to small in GetResultCurve");
  EXPECT_EQ(Read(model, 3, 0, 1, 3).n, 3);
}

TEST(ResultCurve, AModelFileThatCannotBeOpenedHasNoCurves) {
  ResultModel model("missing.zqx");
  EXPECT_EQ(Read(model, 7, 0, 1).n, 0);
  EXPECT_EQ(model->hDoc, nullptr);
}

// The readers open the model file once and keep it.
TEST(ResultCurve, TheFirstOpenedDocumentStays) {
  ResultModel model("VELKS1.zqx");
  EXPECT_EQ(Read(model, 7, 0, 1).n, 5);
  const ZQDOM_HDOC first = model->hDoc;
  ASSERT_NE(first, nullptr);
  CopyText(model->modelName, ResultDocumentPath("VELKB1.zqx").c_str());
  EXPECT_EQ(Read(model, 7, 0, 1).n, 5);
  EXPECT_EQ(model->hDoc, first);
}

TEST(ResultCurve, ExtremesStartFromZero) {
  ResultModel model("curves.zqx");
  // Qz: maxima -1 and -0.5, minima -4 and -3.
  EXPECT_EQ(model->GetMaxMinResultValue(5, 0, 1), 0.0);
  EXPECT_EQ(model->GetMaxMinResultValue(5, 0, 2), -4.0);
  ExpectError([&] { model->GetMaxMinResultValue(2, 0, 4); }, 5, u"GetCurves: wrong iMaxMin");
  ResultModel beam("VELKS1.zqx");
  EXPECT_EQ(beam->GetMaxMinResultValue(7, 0, 1), 62.5);
  EXPECT_EQ(beam->GetMaxMinResultValue(5, 0, 2), -50.0);
  EXPECT_EQ(beam->GetMaxMinResultValue(2, 0, 1), static_cast<double>(0.1f));
}

// Every program id of a row of the family table reads the row's layout: the
// fixture of the row relabelled gives the fixture's largest value; an id of
// no row (or not matching a prefix row) reads nothing.
TEST(ResultCurve, EveryProgramIdOfAFamilyRowReadsItsLayout) {
  struct Case {
    const char* fixture;
    const char* progname;
    const char* modulename;
    int mode, component;
    double largest;  // 0: no curve
  };
  const Case cases[] = {
      {"TULP.zqx", "TULP", "H6", 7, 1, 6.25},  // prefix row
      {"TULP.zqx", "TULP", "", 7, 1, 6.25},
      {"TULP.zqx", "TUL", "", 7, 1, 0.0},
      {"TULP.zqx", "VELK", "H4", 7, 1, 6.25},
      {"TULP.zqx", "VELK", "H5", 7, 1, 6.25},
      {"TULP.zqx", "VELK", "H6", 7, 1, 6.25},
      {"TULP.zqx", "VELK", "H7", 7, 1, 6.25},
      {"TULP.zqx", "VELK", "H8", 7, 1, 6.25},
      {"TULP.zqx", "VELK", "H9", 7, 1, 0.0},
      {"VELKB1.zqx", "VELK", "B2", 0, 0, 3.25},
      {"VELKB1.zqx", "VELK", "B3", 0, 0, 3.25},
      {"VELKB1.zqx", "VELK", "B6", 0, 0, 0.0},
      {"VELKH1.zqx", "VELK", "H2", 2, 0, 0.625},
      {"VELKH1.zqx", "VELK", "H3", 2, 0, 0.625},
      {"VELKS3.zqx", "VELK", "S4", 7, 0, 20.0},
      {"VELKS3.zqx", "VELK", "S5", 7, 0, 0.0},
      {"FOSKS1.zqx", "FOSK", "S2", 7, 0, 150.0},
      {"FOSKS1.zqx", "FOSK", "S3", 7, 0, 0.0},
      {"ZARPB1.zqx", "ZARP", "B2", 7, 0, 35.0},
      {"ZARPB1.zqx", "ZARP", "B4", 7, 0, 35.0},
      {"ZARPB1.zqx", "ZARP", "B5", 7, 0, 35.0},
      {"ZARPB1.zqx", "ZARP", "H1", 7, 0, 35.0},  // prefix row
      {"ZARPB1.zqx", "ZARP", "H9", 7, 0, 35.0},
      {"ZARPB1.zqx", "ZARP", "S1", 7, 0, 35.0},
      {"ZARPB1.zqx", "MOXT", "B1", 7, 0, 35.0},  // prefix row
      {"ZARPB1.zqx", "MOXT", "B2", 7, 0, 35.0},
      {"ZARPB1.zqx", "ZARP", "B6", 7, 0, 0.0},
      {"ZARPB1.zqx", "ZARP", "S3", 7, 0, 0.0},
      {"ZARPB1.zqx", "MOXT", "M1", 7, 0, 0.0},
  };
  for (const Case& c : cases) {
    auto m = std::make_unique<ZQ_Model>();
    CopyText(m->modelName, Relabelled(c.fixture, c.progname, c.modulename).c_str());
    EXPECT_EQ(m->GetMaxMinResultValue(c.mode, c.component, 1), c.largest)
        << c.fixture << " as " << c.progname << c.modulename;
    ZQDOM_CloseDoc(m->hDoc);
  }
}

TEST(DocumentLookups, ProgramIdPathAndTitle) {
  const ZQDOM_HDOC doc = ZQDOM_OpenDoc(ResultDocumentPath("VELKS3.zqx").c_str());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(GetDocumentProgramId(doc), "VELKS3");
  EXPECT_EQ(GetDocumentProgramId(nullptr), "");

  const ZQDOM_HELEM result = FindElementByPath(doc, "result");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(FindElementByPath(doc, "result\\"), result);
  EXPECT_EQ(FindElementByPath(doc, ""), ZQDOM_GetRootElement(doc));
  EXPECT_EQ(FindElementByPath(doc, "result\\none"), nullptr);
  EXPECT_EQ(FindElementByPath(doc, "modul\\result"), nullptr);  // the root's name is not part of it
  EXPECT_EQ(FindElementByPath(nullptr, "result"), nullptr);

  // The first child of the title, past a chapter of another title.
  const ZQDOM_HELEM chapter = FindChildByTitle(result, "Tragsicherheit");
  ASSERT_NE(chapter, nullptr);
  EXPECT_STREQ(ZQDOM_GetString(chapter, "title"), "Tragsicherheit");
  EXPECT_EQ(FindChildByTitle(result, "Tragsicherheit S/V"), nullptr);
  EXPECT_EQ(FindChildByTitle(result, ""), nullptr);
  EXPECT_EQ(FindChildByTitle(nullptr, "Tragsicherheit"), nullptr);
  ZQDOM_CloseDoc(doc);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
