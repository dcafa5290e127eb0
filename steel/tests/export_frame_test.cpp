// The export frame of libFerrantG.so: handle families, creation errors,
// setters and queries.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "fail_hook.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::Ipe300;
using steel_test::LastError;

// Builds the IPE 300 from its plate dimensions, without the database. Norm, gamma0 and trace go
// through unchecked, so a test can pass a bad value and see the start itself refuse it with handle
// 0.
int StartIpe300(double gamma0 = 1.0, const char* norm = "EC", const char* trace = "") {
  return FRT_hStartGenerateProfile(norm, 0, gamma0, 1.1, 1.25, 0, Ipe300::hw, Ipe300::tw, Ipe300::b,
                                   Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r, 0.0, trace);
}

class ExportFrame : public ::testing::Test {
 protected:
  // Reading the last error also resets it, so each test starts from "NoError" whatever the one
  // before left behind.
  void SetUp() override { LastError(); }
  // Many tests leave members open, and a failed ASSERT returns early. Both families are emptied
  // here, because closing one does not touch the other.
  void TearDown() override {
    FRT_hCloseAll();
    FRT_iCloseAll();
  }
};

TEST_F(ExportFrame, FamiliesNeverShareAHandle) {
  steel_test::Profile profile;
  profile.Line(-5, 0, 5, 0, 1.0);
  profile.Line(0, 0, 0, 10, 1.0);
  const int h = StartIpe300();
  const int i = FRT_iStart(profile.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  ASSERT_NE(i, 0);
  EXPECT_NE(h, i);
  // The i functions answer 0 for an h handle and must not act on it: the member still reports its
  // type three lines further down.
  EXPECT_EQ(FRT_iClose(h), 0);
  EXPECT_EQ(FRT_iGetProfTyp(h), 0);
  EXPECT_EQ(FRT_hGetIndexPro(i), 0);
  EXPECT_EQ(FRT_hGetProfTyp(h), 138);  // still alive
  EXPECT_EQ(FRT_hClose(h), 1);
  // A second close of the same handle finds no member and returns 0.
  EXPECT_EQ(FRT_hClose(h), 0);
  EXPECT_EQ(FRT_iGetIndexPro(i), profile.handle());
  // An unknown handle records nothing.
  EXPECT_EQ(LastError(), ErrorText("NoError", ""));
}

TEST_F(ExportFrame, CloseAllEndsOneFamilyOnly) {
  // Returns 1 with nothing open and 1 again below with two members open, so the result is a
  // success flag and not a count.
  EXPECT_EQ(FRT_hCloseAll(), 1);  // empty
  steel_test::Profile profile;
  profile.Line(-5, 0, 5, 0, 1.0);
  profile.Line(0, 0, 0, 10, 1.0);
  const int h1 = StartIpe300(), h2 = StartIpe300();
  const int i = FRT_iStart(profile.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  ASSERT_TRUE(h1 && h2 && i);
  EXPECT_EQ(FRT_hCloseAll(), 1);
  for (int h : {h1, h2}) {
    EXPECT_EQ(FRT_hGetProfTyp(h), 0);
    EXPECT_EQ(FRT_hGetIndexPro(h), 0);
    EXPECT_EQ(FRT_hClose(h), 0);
  }
  EXPECT_EQ(FRT_iGetIndexPro(i), profile.handle());
  EXPECT_EQ(FRT_iClose(i), 1);
}

TEST_F(ExportFrame, UnknownNormThenNoError) {
  EXPECT_EQ(StartIpe300(1.0, "BS"), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "ctor"));
  // The read above has already cleared the error, so the second read finds none.
  EXPECT_EQ(LastError(), ErrorText("NoError", ""));
  // A null norm is reported like an unknown one.
  EXPECT_EQ(FRT_hStartOnTheFly(nullptr, 0, 1.0, 1.0, 1.25, 0.0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "ctor"));
}

TEST_F(ExportFrame, GammaBelowOneThousandthIsRefusedOnHMembersOnly) {
  // The limit is inclusive and holds for all three factors at once: 0.001 passes, while 0.0009 in
  // the first one alone is refused.
  const int atLimit = FRT_hStartOnTheFly("EC", 0, 0.001, 0.001, 0.001, 0.0, "");
  EXPECT_NE(atLimit, 0);
  EXPECT_EQ(FRT_hStartOnTheFly("EC", 0, 0.0009, 1.0, 1.25, 0.0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Gamma", "ctor"));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN compares false with everything, so a bare "gamma < 0.001" would let it through. It has to
  // be refused as well.
  EXPECT_EQ(FRT_hStartOnTheFly("EC", 0, 1.0, nan, 1.25, 0.0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Gamma", "ctor"));

  steel_test::Profile profile;
  profile.Line(-5, 0, 5, 0, 1.0);
  profile.Line(0, 0, 0, 10, 1.0);
  // An i member starts even with gamma0 = 0. The price is paid later, when a check has to divide
  // by it.
  EXPECT_NE(FRT_iStart(profile.handle(), "EC", 0, 0.0, 1.0, 1.25, 0.0, ""), 0);
}

TEST_F(ExportFrame, AnAngleThatIsNoNumberIsRefusedWhereTheMemberTurnsItsProfile) {
  // JqxReg would turn every coordinate into NaN.
  for (double angle : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(FRT_hStartOnTheFly("EC", 0, 1.0, 1.1, 1.25, angle, ""), 0);
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "ctor"));
    // Shape 6 is a solid rectangle that needs two dimensions only, here 20 by 10. They are valid,
    // so the angle alone causes the refusal.
    EXPECT_EQ(FRT_hStartGenerateProfile("EC", 0, 1.0, 1.1, 1.25, 6, 20, 10, 0, 0, 0, 0, 0, angle, ""), 0);
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "ctor"));
  }
  // An i member only stores the angle.
  steel_test::Profile profile;
  profile.Line(-5, 0, 5, 0, 1.0);
  profile.Line(0, 0, 0, 10, 1.0);
  EXPECT_NE(FRT_iStart(profile.handle(), "EC", 0, 1.0, 1.0, 1.25,
                       std::numeric_limits<double>::quiet_NaN(), ""), 0);
}

TEST_F(ExportFrame, FactorsOfAnIMemberThatCannotServeFailTheChecksThatDivideByThem) {
  steel_test::Profile profile;
  profile.Line(-7.5, -15, 7.5, -15, 1.07);
  profile.Line(-7.5, 15, 7.5, 15, 1.07);
  profile.Line(0, -15, 0, 15, 0.71);
  // The elastic checks below need section values, so the profile is calculated before any i member
  // is started on it. Tests that only compare handles skip this step.
  JQX_PRO_Calculate(profile.handle());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Zero is accepted for an i member, but NaN is refused at the start already.
  EXPECT_EQ(FRT_iStart(profile.handle(), "EC", 0, 1.0, nan, 1.25, 0.0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Gamma", "ctor"));
  // Accepted at the start, but the web's shear-buckling limit 72 eps / (eta
  // gamma1 / gamma0) cannot be had from gamma1 = 0, nor fy / gamma0 from
  // gamma0 = 0: errors, never an infinite limit or a zero utilisation.
  auto res = std::make_unique<FRT_ResElastic>();
  FRT_InternalForces f{};
  f.N = -500.0;
  const int noGamma1 = FRT_iStart(profile.handle(), "EC", 0, 1.0, 0.0, 1.25, 0.0, "");
  ASSERT_NE(noGamma1, 0);
  EXPECT_EQ(FRT_iCalcElastic(noGamma1, 235.0, &f, 0, res.get()), 0);
  // The second part of the error names the step that gave up: the c/t limits for gamma1, the
  // stress check itself for gamma0 below.
  EXPECT_EQ(LastError(), ErrorText("Illegal Gamma", "SetMaxct"));
  const int noGamma0 = FRT_iStart(profile.handle(), "EC", 0, 0.0, 1.0, 1.25, 0.0, "");
  ASSERT_NE(noGamma0, 0);
  EXPECT_EQ(FRT_iCalcElastic(noGamma0, 235.0, &f, 0, res.get()), 0);
  // 235 / 0 is infinite and gets the same error as an infinite fy passed in directly.
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "CalcElastic"));
  // "DIN" has no shear-buckling limit here.
  const int din = FRT_iStart(profile.handle(), "DIN", 0, 1.0, 0.0, 1.25, 0.0, "");
  EXPECT_EQ(FRT_iCalcElastic(din, 235.0, &f, 0, res.get()), 1) << LastError();
}

TEST_F(ExportFrame, ShapeTypeIsCheckedBeforeGammaAndNorm) {
  // Norm "XX", gamma0 = 0 and shape 1 are all unacceptable, yet only the shape is reported. This
  // pins the order of the checks.
  EXPECT_EQ(FRT_hStartGenerateProfile("XX", 0, 0.0, 1, 1, 1, 20, 1, 10, 1, 10, 1, 0, 0.0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalProfilType", "ctor"));
  EXPECT_EQ(FRT_hStartGenerateProfile("EC", 0, 1, 1, 1, 10, 20, 1, 10, 1, 10, 1, 0, 0.0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalProfilType", "ctor"));
  // A shape JqxReg refuses leaves nothing to calculate.
  EXPECT_EQ(FRT_hStartGenerateProfile("EC", 0, 1, 1, 1, 0, -20, 1, 10, 1, 10, 1, 0, 0.0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal ProfCalculation", "ctor"));
}

TEST_F(ExportFrame, DatabaseErrors) {
  EXPECT_EQ(FRT_hStart("/nonexistent/standard.jqz", "IPE", "IPE 300", "EC", 0, 1, 1, 1.25, 0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal DataBase", "ctor"));
  EXPECT_EQ(FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 301", "EC", 0, 1, 1, 1.25, 0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "ctor"));
  // The norm is accepted in lower case, and a null trace name means no trace.
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "ec", 0, 1, 1, 1.25, 0, nullptr);
  ASSERT_NE(h, 0) << LastError();
  // The database profile gets the same type number as the one generated from dimensions.
  EXPECT_EQ(FRT_hGetProfTyp(h), 138);
  EXPECT_EQ(FRT_hGetProfTypFei(h), 6);
}

// The name forms FRT_hStart takes: the folder and the full profile name,
// joined by a backslash, without regard to case.
TEST_F(ExportFrame, ProfileNameForms) {
  struct Case {
    const char* folder;
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"HEA", "HEA 300", true},
      {"hea", "Hea 300", true},
      {"\\HEA\\", "HEA 300", true},
      {"", "HEA\\HEA 300", true},
      {"HEA", "300", false},
      {"", "HEA 300", false},
      {"HEA", "HEA  300", false},
  };
  for (const Case& c : cases) {
    const int h = FRT_hStart(JQX_STANDARD_DB, c.folder, c.name, "EC", 0, 1, 1, 1.25, 0, "");
    EXPECT_EQ(h != 0, c.found) << c.folder << "|" << c.name;
    // This read also clears the error, so a refused name cannot colour the next case.
    EXPECT_EQ(LastError(), c.found ? ErrorText("NoError", "") : ErrorText("Illegal Profil", "ctor"));
    if (h != 0) {
      EXPECT_EQ(FRT_hGetProfTyp(h), 138);
      FRT_hClose(h);
    }
  }
}

TEST_F(ExportFrame, ProfileLibraryFailuresBecomeErrors) {
  JQX_TEST_FailNext(JQX_FAIL_CREATE);
  EXPECT_EQ(FRT_hStartOnTheFly("EC", 0, 1, 1, 1.25, 0, ""), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "ctor"));
  // A generated profile is used here because its start includes the calculation. An on-the-fly
  // member calculates only when FRT_hCalculate is called.
  JQX_TEST_FailNext(JQX_FAIL_CALCULATE);
  EXPECT_EQ(StartIpe300(), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal ProfCalculation", "ctor"));
  // Disarms the hook so that no pending failure reaches a later test.
  JQX_TEST_FailNext(0);
}

TEST_F(ExportFrame, CloseDeletesTheProfileOfAnHMemberButNeverTheCallers) {
  const int h = StartIpe300();
  // Fetched while the member is open, since a closed handle answers 0. The positive line count
  // below proves the index is live, which gives the -1 after closing its meaning.
  const int own = FRT_hGetIndexPro(h);
  ASSERT_GT(JQX_PRO_GetnWLine(own), 0);
  EXPECT_EQ(FRT_hClose(h), 1);
  EXPECT_EQ(JQX_PRO_GetnWLine(own), -1);

  steel_test::Profile profile;
  profile.Line(-5, 0, 5, 0, 1.0);
  profile.Line(0, 0, 0, 10, 1.0);
  const int i = FRT_iStart(profile.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  EXPECT_EQ(FRT_iClose(i), 1);
  EXPECT_EQ(JQX_PRO_GetnWLine(profile.handle()), 2);
}

TEST_F(ExportFrame, OnTheFlyMemberIsBuiltFromLines) {
  const int h = FRT_hStartOnTheFly("DIN", 0, 1.0, 1.1, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  EXPECT_EQ(FRT_hCalculate(h), 0);  // nothing to calculate yet
  EXPECT_EQ(LastError(), ErrorText("Illegal ProfCalculation", "ctor"));
  // The coordinates and thicknesses would make a valid line, so the refusal comes from the second
  // argument, 2.
  EXPECT_EQ(FRT_hAddLine(h, 2, 0, 0, 10, 0, 1, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalWLine", "AddLine"));
  EXPECT_EQ(FRT_hAddLine(h, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0), 0);  // zero length
  EXPECT_EQ(LastError(), ErrorText("kIllegalWLine", "AddLine"));
  EXPECT_EQ(FRT_hAddLine(h, 0, -5, 0, 5, 0, 1, 1, 0, 0, 0, 0), 1);
  EXPECT_EQ(FRT_hAddLine(h, 0, 0, 0, 0, 20, 0.6, 0.6, 0, 0, 0, 0), 1);
  // Asked before the section is calculated: no resistances, and none kept
  // that the calculation would then have to live with.
  double plastic[8] = {};
  EXPECT_EQ(FRT_hGetPlasticValues(h, 235.0, plastic), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "GetPlasticValues"));
  EXPECT_EQ(FRT_hAddLine(h, 0, -5, 20, 5, 20, 1, 1, 0, 0, 0, 0), 1);
  EXPECT_EQ(FRT_hCalculate(h), 1) << LastError();
  // Npl = A fy of both flanges and the web between their faces.
  ASSERT_EQ(FRT_hGetPlasticValues(h, 235.0, plastic), 1) << LastError();
  // The web line runs from 0 to 20, but each flange, 1 thick and centred on its line, covers 0.5
  // of it, which leaves 19. A = 20 + 11.4 = 31.4 cm², times 23.5 kN/cm² gives 737.9 kN. The
  // refused lines add nothing.
  EXPECT_NEAR(plastic[0], (2 * 10 * 1.0 + 19.0 * 0.6) * 23.5, 1e-6);
  EXPECT_EQ(FRT_hGetProfTyp(h), 0);  // built from lines
  // Only h members are built from lines.
  EXPECT_EQ(FRT_hCalculate(h + 1000), 0);
}

TEST_F(ExportFrame, AdditionalValues) {
  const int h = StartIpe300();
  const double values[3] = {200000.0, 80000.0, 6.0};
  EXPECT_EQ(FRT_hSetAdditionalValues(h, values, 0), 1);
  // With a count of 0 the pointer is not needed, so null passes. With a count of 1 it is refused
  // below.
  EXPECT_EQ(FRT_hSetAdditionalValues(h, nullptr, 0), 1);
  EXPECT_EQ(FRT_hSetAdditionalValues(h, values, 2), 1);
  EXPECT_EQ(FRT_hSetAdditionalValues(h, nullptr, 1), 0);
  const double bad[2] = {std::numeric_limits<double>::infinity(), 80000.0};
  EXPECT_EQ(FRT_hSetAdditionalValues(h, bad, 2), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "SetAdditionalValues"));
  const double zeroG[2] = {210000.0, 0.0};
  EXPECT_EQ(FRT_hSetAdditionalValues(h, zeroG, 2), 0);
  EXPECT_EQ(FRT_iSetAdditionalValues(h, values, 3), 0);
}

TEST_F(ExportFrame, LastValuesOfAFreshMemberWriteNothing) {
  const int h = StartIpe300();
  // The sevens are markers: the call succeeds on a fresh member yet leaves them standing, so a
  // caller must initialise the array beforehand.
  double values[4] = {7, 7, 7, 7};
  EXPECT_EQ(FRT_hGetLastValues(h, values), 1);
  EXPECT_EQ(values[0], 7.0);
  EXPECT_EQ(FRT_hGetLastValues(h, nullptr), 0);
  EXPECT_EQ(FRT_iGetLastValues(h, values), 0);
}

TEST_F(ExportFrame, CurveLettersAreCheckedPerAxis) {
  const int h = StartIpe300();
  // Upper and lower case are both accepted, also mixed in one call.
  EXPECT_EQ(FRT_hSetBLines(h, 'b', 'B'), 1);
  EXPECT_EQ(FRT_hSetLTBLines(h, 'e'), 1);
  // The letters are valid, so the 0 comes from using an h handle with the i family.
  EXPECT_EQ(FRT_iSetBLines(h, 'a', 'a'), 0);
  EXPECT_EQ(FRT_iSetLTBLines(h, 'a'), 0);
}

TEST_F(ExportFrame, TraceGoesToTheGivenFileAndNowhereForNul) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "steel_trace_test";
  fs::create_directories(dir);
  const fs::path file = dir / "ipe300.txt";
  // A file left by an earlier run would satisfy the existence check below without any trace being
  // written.
  fs::remove(file);
  const int traced = StartIpe300(1.0, "EC", file.c_str());
  ASSERT_NE(traced, 0);
  // Closed before the file is read, so the content check does not depend on when the trace is
  // flushed.
  FRT_hClose(traced);
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(content.find("\nFRT_ElementLagerung\ni= 0, Name="), std::string::npos) << content;
  EXPECT_NE(content.find("m_iBlechOG="), std::string::npos) << content;

  const fs::path cwd = fs::current_path();
  // "NUL" is a device on Windows but an ordinary relative file name elsewhere. Working inside the
  // test folder makes such a file show up where the check below looks for it.
  fs::current_path(dir);
  const int quiet = StartIpe300(1.0, "EC", "NUL");
  const int empty = StartIpe300(1.0, "EC", "");
  fs::current_path(cwd);
  EXPECT_NE(quiet, 0);
  EXPECT_NE(empty, 0);
  EXPECT_FALSE(fs::exists(dir / "NUL"));
  fs::remove_all(dir);
}

// A read-only trace file (root could write it all the same) is left as it
// was; the member starts all the same, without a trace.
TEST_F(ExportFrame, AReadOnlyTraceFileIsLeftAlone) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "steel_read_only_trace_test";
  // A read-only file left by an aborted run would stop the next lines from writing the old trace.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "ipe300.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before write
  // permission is taken away.
  std::ofstream(file) << "old trace\n";
  fs::permissions(file, fs::perms(0444));
  const int h = StartIpe300(1.0, "EC", file.c_str());
  ASSERT_NE(h, 0);
  FRT_hClose(h);
  // The start must not gain access by changing the permissions, so they are compared as well as
  // the text.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
  std::ifstream in(file);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "old trace\n");
  fs::remove_all(dir);
}

}  // namespace
