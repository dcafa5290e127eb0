// Every check of both families, called through an h member and through an i
// member over the same profile, gives byte-identical records; an effective
// section made through either family is an h member.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "steel_test_support.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies the object representation, padding too, so T must be trivially copyable and a record must
// start from known bytes. An array argument deduces T as the whole array, so all its elements are
// appended.
template <class T>
void Append(Bytes& bytes, const T& value) {
  const auto* p = reinterpret_cast<const unsigned char*>(&value);
  bytes.insert(bytes.end(), p, p + sizeof(T));
}

// One check pair: run(handle, hFamily, bytes) calls the h or the i export
// and appends what it wrote; returns the export's result.
struct CheckPair {
  const char* name;
  // The flag chooses the export and says nothing about the handle, which lets Compare pass a
  // handle of the wrong family on purpose.
  std::function<int(int, bool, Bytes&)> run;
};

// The export of the family.
template <class F>
F Of(bool hFamily, F h, F i) {
  // Both exports deduce the same F, so a pair whose signatures differ does not compile.
  return hFamily ? h : i;
}

// Returns a fresh record for each call, because the checks take the forces through a non-const
// pointer; members not set here are zero.
FRT_InternalForces BeamColumn() {
  FRT_InternalForces f{};
  f.N = -300.0;
  f.My = 60.0;
  f.Mz = 4.0;
  f.Vz = 48.0;
  return f;
}

// Compare runs these in table order on the same two members. An entry must return 1 for a handle
// of its own family and 0 for one of the other, and must append the outputs it wants compared.
const CheckPair kMemberChecks[] = {
    {"CalcElastic",
     [](int m, bool h, Bytes& b) {
       // make_unique value-initialises the record, so both runs start alike and a member that the
       // check leaves alone does not differ by chance.
       auto r = std::make_unique<FRT_ResElastic>();
       FRT_InternalForces f = BeamColumn();
       const int rc = Of(h, FRT_hCalcElastic, FRT_iCalcElastic)(m, 235.0, &f, 0, r.get());
       Append(b, *r);
       return rc;
     }},
    {"CalcCt",
     [](int m, bool h, Bytes& b) {
       const double s[3] = {-120.0, -100.0, -80.0}, e[3] = {60.0, 50.0, 40.0};
       // The six outputs share one array so that a single Append covers them; the zeros make an
       // output that is not written equal in both runs.
       double out[6] = {};
       const int rc = Of(h, FRT_hCalcCt, FRT_iCalcCt)(m, 1, -300.0, 235.0, s, e, 0.0, &out[0],
                                                      &out[1], &out[2], &out[3], &out[4], &out[5]);
       Append(b, out);
       return rc;
     }},
    {"CalcPlastic",
     [](int m, bool h, Bytes& b) {
       FRT_InternalForces f = BeamColumn();
       double u = 0.0;
       const int rc = Of(h, FRT_hCalcPlastic, FRT_iCalcPlastic)(m, 235.0, &f, &u);
       Append(b, u);
       return rc;
     }},
    {"GetPlasticValues",
     [](int m, bool h, Bytes& b) {
       double v[8] = {};
       const int rc = Of(h, FRT_hGetPlasticValues, FRT_iGetPlasticValues)(m, 355.0, v);
       Append(b, v);
       return rc;
     }},
    {"GetTqsValues",
     [](int m, bool h, Bytes& b) {
       double v[23] = {};
       const int rc = Of(h, FRT_hGetTqsValues, FRT_iGetTqsValues)(m, v);
       Append(b, v);
       return rc;
     }},
    {"GetDimensions (the eleven both give)",
     [](int m, bool h, Bytes& b) {
       double v[15] = {};
       const int rc = Of(h, FRT_hGetDimensions, FRT_iGetDimensions)(m, v);
       // Only the first eleven doubles (88 bytes) are compared; the other four slots of the buffer
       // are left out, so a difference there does not fail the test.
       double first[11];
       std::memcpy(first, v, sizeof first);
       Append(b, first);
       return rc;
     }},
    {"CalcBuckling",
     [](int m, bool h, Bytes& b) {
       FRT_ResBuckling r;
       // A local record without an initialiser holds whatever the stack held. Without the memset,
       // two records with equal members could still differ in their bytes.
       std::memset(&r, 0, sizeof r);  // padding included
       FRT_InternalForces f = BeamColumn();
       const int rc =
           Of(h, FRT_hCalcBuckling, FRT_iCalcBuckling)(m, 235.0, &f, 5.0, 4.0, 0.95, 0.9, &r);
       Append(b, r);
       // The forces are appended after the call, so any change the check makes to them has to be
       // the same in both families.
       Append(b, f);
       return rc;
     }},
    {"CalcLTBuckling",
     [](int m, bool h, Bytes& b) {
       FRT_ResLTBuckling r;
       std::memset(&r, 0, sizeof r);  // padding included
       FRT_InternalForces f = BeamColumn();
       const int rc = Of(h, FRT_hCalcLTBuckling, FRT_iCalcLTBuckling)(
           m, 235.0, &f, 5.0, 5.0, 0.95, 0.95, 0.95, 1.0, 1.0, 1.127, 0.0, 0.0, 2.0, 0.0, &r);
       Append(b, r);
       Append(b, f);
       return rc;
     }},
    {"CalcDrehbettung",
     [](int m, bool h, Bytes& b) {
       double c = 0.0;
       const int rc =
           Of(h, FRT_hCalcDrehbettung, FRT_iCalcDrehbettung)(m, 210000.0, 10.0, 1.0, 3, 50, 80, &c);
       Append(b, c);
       return rc;
     }},
    {"CalcRyRzRw",
     [](int m, bool h, Bytes& b) {
       double r[3] = {};
       const int rc = Of(h, FRT_hCalcRyRzRw, FRT_iCalcRyRzRw)(m, &r[0], &r[1], &r[2]);
       Append(b, r);
       return rc;
     }},
    {"CalcFat",
     [](int m, bool h, Bytes& b) {
       FRT_ResKranFat r;
       std::memset(&r, 0, sizeof r);  // padding included
       const int rc = Of(h, FRT_hCalcFat, FRT_iCalcFat)(m, 100, -50, 30, 0, 20, -5, 15, 4, 0.8, 0.9,
                                                        0.7, 0.6, 1.15, 71, 0.0, true, 2, 1.2,
                                                        1.0, &r);
       Append(b, r);
       return rc;
     }},
    {"Calc_KranFatLambda",
     [](int m, bool h, Bytes& b) {
       double l[2] = {};
       const int rc = Of(h, FRT_hCalc_KranFatLambda, FRT_iCalc_KranFatLambda)(m, 5, &l[0], &l[1]);
       Append(b, l);
       return rc;
     }},
    {"CalcKranFatInteraktion",
     [](int m, bool h, Bytes& b) {
       double out = 0.0;
       const int rc = Of(h, FRT_hCalcKranFatInteraktion, FRT_iCalcKranFatInteraktion)(
           m, 0.3, 0.4, 0.5, 0.6, &out);
       Append(b, out);
       return rc;
     }},
};

// A wheel of 100 kN on a rail with a 6 cm head.
FRT_KranData Wheel() {
  // The braces zero the members that are not assigned below, so both runs pass the same wheel
  // data.
  FRT_KranData d{};
  d.F1 = d.F2 = 100.0;
  d.spacing = 3.6;
  d.nWheels = 2;
  d.bfr = 10.0;
  d.hr = 8.0;
  d.Ir = 1000.0;
  d.nTip = 6.0;
  return d;
}

const CheckPair kCraneChecks[] = {
    {"CalcKranLocal",
     [](int m, bool h, Bytes& b) {
       FRT_KranData d = Wheel();
       FRT_ResKranLocal r;
       std::memset(&r, 0, sizeof r);  // padding included
       const int rc = Of(h, FRT_hCalcKranLocal, FRT_iCalcKranLocal)(m, &d, &r, false);
       Append(b, r);
       return rc;
     }},
    {"Calc_bEff",
     [](int m, bool h, Bytes& b) {
       double w = 0.0, f = 0.0;
       // Starts at a value other than 0 and is appended as well, so the flag is compared along
       // with the two widths.
       int computed = -1;
       const int rc = Of(h, FRT_hCalc_bEff, FRT_iCalc_bEff)(m, 0, 0, 0, 1.0, &w, &f, &computed);
       Append(b, w);
       Append(b, f);
       Append(b, computed);
       return rc;
     }},
    {"Calc_PlateBuckling_RedStress",
     [](int m, bool h, Bytes& b) {
       FRT_KranData d = Wheel();
       auto r = std::make_unique<FRT_ResKranBuckling>();
       FRT_InternalForces f{};
       f.My = 250.0;
       f.Vz = 120.0;
       const int rc = Of(h, FRT_hCalc_PlateBuckling_RedStress, FRT_iCalc_PlateBuckling_RedStress)(
           m, 235.0, &f, 300.0, false, true, &d, nullptr, r.get());
       Append(b, *r);
       return rc;
     }},
    {"Calc_PlateBuckling_EffCrossection",
     [](int m, bool h, Bytes& b) {
       FRT_KranData d = Wheel();
       auto r = std::make_unique<FRT_ResKranBuckling>();
       FRT_InternalForces f{};
       f.N = -800.0;
       f.My = 250.0;
       f.Vz = 120.0;
       const int rc =
           Of(h, FRT_hCalc_PlateBuckling_EffCrossection, FRT_iCalc_PlateBuckling_EffCrossection)(
               m, 235.0, &f, 300.0, false, &d, nullptr, r.get(), false);
       Append(b, *r);
       return rc;
     }},
    {"Make_EffCrossection: the same section, always an h handle",
     [](int m, bool h, Bytes& b) {
       FRT_InternalForces f{};
       f.N = -800.0;
       f.My = 100.0;
       auto r = std::make_unique<FRT_ResElastic>();
       double v[6] = {};
       // Here the export returns a handle, not a status. The number itself is not appended, since
       // each run makes a section of its own; what is compared is the data read back from it.
       const int eff = Of(h, FRT_hMake_EffCrossection, FRT_iMake_EffCrossection)(
           m, 235.0, &f, 300.0, true, &v[0], r.get(), &v[1], &v[2], &v[3], &v[4], &v[5], nullptr,
           false, false);
       Append(b, *r);
       Append(b, v);
       double tqs[23] = {};
       // Read through the h export whichever family made the section, because the result is
       // expected to be an h member.
       FRT_hGetTqsValues(eff, tqs);
       Append(b, tqs);
       // Turns the handle into the 1 or 0 that Compare expects: 1 only if the h family knows the
       // new section and the i family does not. A refused call that returns handle 0 gives 0,
       // which serves the check with a foreign handle.
       return int(eff != 0 && FRT_hGetIndexPro(eff) != 0 && FRT_iGetIndexPro(eff) == 0);
     }},
    {"CalcKranFat with the last values",
     [](int m, bool h, Bytes& b) {
       FRT_KranData d = Wheel();
       FRT_ResKranFat r;
       std::memset(&r, 0, sizeof r);  // padding included
       const int rc = Of(h, FRT_hCalcKranFat, FRT_iCalcKranFat)(m, 80, -20, 30, -30, 1.15, 2, 4, 80,
                                                                2, 0, 1.0, &d, nullptr, &r);
       double last[100] = {};
       // Has to follow CalcKranFat on the same handle, since it fetches the values which that
       // calculation left behind.
       Of(h, FRT_hGetLastValues, FRT_iGetLastValues)(m, last);
       Append(b, r);
       Append(b, last);
       return rc;
     }},
};

class BothFamilies : public ::testing::Test {
 protected:
  // The tests do not close their handles, nor the effective sections made on the way. Closing both
  // families here also covers a test that an ASSERT ended early.
  void TearDown() override {
    FRT_hCloseAll();
    FRT_iCloseAll();
  }
  // Runs every pair on h member `h` and on an i member over its profile.
  template <std::size_t N>
  void Compare(int h, const CheckPair (&pairs)[N]) {
    // A failed ASSERT leaves only this function, not the test that called it, so Compare should
    // stay the last step of a test.
    ASSERT_NE(h, 0);
    // The i member shares the profile of h, so both see the same geometry. Norm and gamma values
    // are fixed here and must match those the caller started h with (EC, 1.0, 1.1, 1.25), or the
    // records would differ for that reason alone.
    const int i = FRT_iStart(FRT_hGetIndexPro(h), "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
    ASSERT_NE(i, 0);
    const double additional[3] = {210000.0, 81000.0, 3.0};
    // Both members get the same additional values before the first check runs.
    FRT_hSetAdditionalValues(h, additional, 3);
    FRT_iSetAdditionalValues(i, additional, 3);
    for (const CheckPair& pair : pairs) {
      Bytes hBytes, iBytes;
      const int hResult = pair.run(h, true, hBytes);
      const int iResult = pair.run(i, false, iBytes);
      // Equal results are not enough: two refusals with untouched records would also match, so the
      // h call must succeed, and the next line then holds the i call to the same result.
      EXPECT_EQ(hResult, 1) << pair.name << ": " << steel_test::LastError();
      EXPECT_EQ(iResult, hResult) << pair.name;
      EXPECT_TRUE(hBytes == iBytes) << pair.name;
      // A handle of the other family is unknown.
      Bytes unused;
      // Gives the i handle to the h export; the opposite mix is not tried. The bytes are thrown
      // away, only the result counts.
      EXPECT_EQ(pair.run(i, true, unused), 0) << pair.name;
    }
  }
};

TEST_F(BothFamilies, MemberChecksOfAnIpe300) {
  Compare(FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, ""),
          kMemberChecks);
}

TEST_F(BothFamilies, CraneChecksOfAWeldedGirder) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  // Three wall lines form an I-section: two flanges 30 wide, 102 apart, and a web between them.
  FRT_hAddLine(h, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, 0, 0, 0, 102, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, -15, 102, 15, 102, 2, 2, 0, 0, 0, 0);
  // The section must be calculated before Compare takes its profile for the i member.
  ASSERT_EQ(FRT_hCalculate(h), 1);
  Compare(h, kCraneChecks);
}

// Plate buckling by the DIN method reads the stored elastic result of the
// member it runs on.
TEST_F(BothFamilies, DinPlateBuckling) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "DIN", 0, 1.1, 1.1, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  // Compare is not used here: it starts its i member under EC and has no step that stores an
  // elastic result first.
  const int i = FRT_iStart(FRT_hGetIndexPro(h), "DIN", 0, 1.1, 1.1, 1.25, 0.0, "");
  ASSERT_NE(i, 0);
  FRT_InternalForces f = BeamColumn();
  auto elastic = std::make_unique<FRT_ResElastic>();
  // Each member needs its own elastic run, as the stored result belongs to the member. The output
  // buffer is shared because its content is not compared.
  ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, elastic.get()), 1);
  // The forces are set anew before the next call in case the previous one changed them.
  f = BeamColumn();
  ASSERT_EQ(FRT_iCalcElastic(i, 235.0, &f, 0, elastic.get()), 1);
  auto hr = std::make_unique<FRT_ResPlateBuckling>();
  auto ir = std::make_unique<FRT_ResPlateBuckling>();
  f = BeamColumn();
  ASSERT_EQ(FRT_hCalcPlateBuckling(h, 235.0, &f, 5.0, 5.0, 100.0, 0.0, 0.0, hr.get()), 1);
  ASSERT_EQ(FRT_iCalcPlateBuckling(i, 235.0, &f, 5.0, 5.0, 100.0, 0.0, 0.0, ir.get()), 1);
  // Compares the whole records, padding included; both were value-initialised by make_unique.
  EXPECT_EQ(std::memcmp(hr.get(), ir.get(), sizeof *hr), 0);
}

}  // namespace
