// A host of the library: built against the public header and linked to the
// shared library only.  It fills and reads back every table and single
// record, and catches the library's exception by type across the boundary.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "ZQ_TEKTRA_Interface.h"
#include "../expect_error.h"

using namespace ZQ_TEKTRA_Interface;

namespace {

// The loop index goes into one field of each table record, so reading the last slot back shows
// both that the value survived and that records are appended in the order of the calls. The three
// cross sections are told apart by their sizes and name instead.
TEST(Host, FillsAndReadsBackEveryTable) {
  auto m = std::make_unique<ZQ_Model>();
  // The path is set before the steel section because the section's name is read back with the
  // file's stem in front: "Halle.zqx" and "IPE 300" give "Halle_IPE 300".
  std::strcpy(m->modelName, "/home/user/Halle.zqx");
  m->SetSelectedModul("ZQ-VELK/S3");

  // Nineteen records fill indices 0 to 18. For supports this is the full table: the exception test
  // below shows that a twentieth SetSupport is refused.
  for (int i = 0; i < 19; ++i) {
    SSupport s;
    s.x = i;
    m->SetSupport(&s);
    SRoofSupport rs;
    rs.x = i;
    m->SetRoofSupport(&rs);
    SLoadTransfer lt;
    lt.dValue1 = i;
    m->SetLoadTransfer(&lt);
  }
  // One section of each kind is set, yet they are read back at indices 0, 1 and 2. The getters'
  // index therefore runs across concrete, timber and steel together and does not start again for
  // each kind.
  SCrossSectionConcreteTimber concrete;
  concrete.bx = 30.0;
  m->SetCrossectionConcrete(&concrete);
  SCrossSectionConcreteTimber timber;
  timber.bx = 12.0;
  m->SetCrossectionTimber(&timber);
  SCrossSectionSteel steel;
  std::strcpy(steel.Name, "IPE 300");
  m->SetCrossectionSteel(&steel);
  for (int i = 0; i < 499; ++i) {
    SLoading l;
    l.F = i;
    m->SetLoad(&l);
    SLoadingImposedDisplacement d;
    d.f = i;
    m->SetLoadDisplacement(&d);
  }
  for (int i = 0; i < 99; ++i) {
    SInternalForces f;
    f.dForces[0] = i;
    m->SetInternalForces(&f);
    SFootingLoading fl;
    fl.dN = i;
    m->SetFootingLoading(&fl);
  }
  for (int i = 0; i < 49; ++i) {
    SLoadCase lc;
    lc.loadCase = i;
    m->SetLoadCase(&lc);
  }

  SSupport s;
  // Index 18 is the last one filled. A table that dropped a record or stored it one slot off would
  // give another number than 18.
  m->GetSupport(18, &s);
  EXPECT_EQ(s.x, 18.0);
  SRoofSupport rs;
  m->GetRoofSupport(18, &rs);
  EXPECT_EQ(rs.x, 18.0);
  SLoadTransfer lt;
  m->GetLoadTranfer(18, &lt);
  EXPECT_EQ(lt.dValue1, 18.0);
  SCrossSectionConcreteTimber c;
  m->GetCrossectionConcrete(0, &c);
  EXPECT_EQ(c.bx, 30.0);
  // The record still holds the concrete width of 30 from the call before, so 12 can come only from
  // the timber section.
  m->GetCrossectionTimber(1, &c);
  EXPECT_EQ(c.bx, 12.0);
  SCrossSectionSteel st;
  m->GetCrossectionSteel(2, &st);
  EXPECT_STREQ(st.Name, "Halle_IPE 300");
  SLoading l;
  m->GetLoad(498, &l);
  EXPECT_EQ(l.F, 498.0);
  SLoadingImposedDisplacement d;
  m->GetLoadDisplacement(498, &d);
  EXPECT_EQ(d.f, 498.0);
  SInternalForces f;
  m->GetInternalForces(98, &f);
  EXPECT_EQ(f.dForces[0], 98.0);
  SFootingLoading fl;
  m->GetFootingLoading(98, &fl);
  EXPECT_EQ(fl.dN, 98.0);
  SLoadCase lc;
  m->GetLoadCase(48, &lc);
  EXPECT_EQ(lc.loadCase, 48);
}

// Sets one field per record, then reads it into a fresh record, so that the value compared must
// have passed through the model inside the shared library.
TEST(Host, SingleRecordsRoundTrip) {
  auto m = std::make_unique<ZQ_Model>();
  SControlValues cv;
  cv.annex = 0;
  m->SetControlValues(&cv);
  SMaterialConcrete mc;
  mc.fck = 30.0;
  m->SetMaterialConcrete(&mc);
  SMaterialReinforcement mr;
  mr.fyk = 550.0;
  m->SetMaterialReinforcement(&mr);
  SMaterialSteel ms;
  std::strcpy(ms.Name, "S355");
  m->SetMaterialSteel(&ms);
  SMaterialTimber mt;
  mt.Holzart = 2;
  m->SetMaterialTimber(&mt);
  SMaterialMasonry mm;
  // The level picks the masonry slot: the record stored with iLevel 1 is fetched below with the
  // index 1. The other materials have no index.
  mm.iLevel = 1;
  mm.fk = 4.0;
  m->SetMaterialMasonry(&mm);
  SFootingGeometry fg;
  fg.afu = 2.0;
  m->SetFootingGeometry(&fg);
  SRoofGeometry rg;
  rg.dachtyp = 2;
  m->SetRoofGeometry(&rg);
  SRoofLoading rl;
  rl.schneeZone = 3;
  m->SetRoofLoading(&rl);
  SWallGeometry wg;
  wg.pfeiler = 1;
  m->SetMasonryWallGeometry(&wg);
  STimberConnectionGeometry tg;
  std::strcpy(tg.szConnection, "ZQ-KELM/H1 Hanging");
  m->SetTimberConnectionGeometry(&tg);

  SControlValues cv2;
  m->GetControlValues(&cv2);
  EXPECT_EQ(cv2.annex, 0);
  SMaterialConcrete mc2;
  m->GetMaterialConcrete(&mc2);
  EXPECT_EQ(mc2.fck, 30.0);
  SMaterialReinforcement mr2;
  m->GetMaterialReinforcement(&mr2);
  EXPECT_EQ(mr2.fyk, 550.0);
  SMaterialSteel ms2;
  m->GetMaterialSteel(&ms2);
  EXPECT_STREQ(ms2.Name, "S355");
  SMaterialTimber mt2;
  m->GetMaterialTimber(&mt2);
  EXPECT_EQ(mt2.Holzart, 2);
  SMaterialMasonry mm2;
  m->GetMaterialMasonry(1, &mm2);
  EXPECT_EQ(mm2.fk, 4.0);
  SFootingGeometry fg2;
  m->GetFootingGeometry(&fg2);
  EXPECT_EQ(fg2.afu, 2.0);
  SRoofGeometry rg2;
  m->GetRoofGeometry(&rg2);
  EXPECT_EQ(rg2.dachtyp, 2);
  SRoofLoading rl2;
  m->GetRoofLoading(&rl2);
  EXPECT_EQ(rl2.schneeZone, 3);
  SWallGeometry wg2;
  m->GetMasonryWallGeometry(&wg2);
  EXPECT_EQ(wg2.pfeiler, 1);
  STimberConnectionGeometry tg2;
  m->GetTimberConnectionGeometry(&tg2);
  EXPECT_STREQ(tg2.szConnection, "ZQ-KELM/H1 Hanging");
}

TEST(Host, CatchesTheExceptionByType) {
  auto m = std::make_unique<ZQ_Model>();
  SSupport s;
  // Nineteen supports bring the table to its limit without an exception; the next call must fail
  // with code 1 and not overwrite a slot.
  for (int i = 0; i < 19; ++i) m->SetSupport(&s);
  ExpectError([&] { m->SetSupport(&s); }, 1, u"Too many supports in SetSupport");
  // Index 19 is one past the last valid index 18, the nearest value the range check has to refuse.
  ExpectError([&] { m->GetSupport(19, &s); }, 3, u"illegal index in GetSupport");
  // A plain try block is used here because the point is the handler that is chosen. If host and
  // library did not agree on the exception's type, the throw would pass the first handler and end
  // in the catch-all.
  try {
    // Both arguments are wrong on purpose. The text names the null pointer, so that check comes
    // before the one of the index.
    m->GetLoad(-1, nullptr);
    ADD_FAILURE();
  } catch (const ZQ_TEKTRA_Exception& e) {
    char16_t text[256];
    e.GetErrorTxt(text);
    EXPECT_EQ(Narrow(text), "null pointer in GetLoad");
  } catch (...) {
    ADD_FAILURE() << "not caught by type";
  }
}

}  // namespace

namespace {

// The catalogue the library read when it was loaded (the sample
// installation): an installed module's calculation starts, a missing one is
// code 4.  The stand-in starter logs into a file of the test's own.
TEST(Host, StartsInstalledModulesFromTheCatalogueReadAtLoad) {
  // mkstemp replaces the six X in place, so the name has to be a writable array and not a pointer
  // to a literal.
  char log[] = "/tmp/zqhostlog.XXXXXX";
  const int fd = ::mkstemp(log);
  ASSERT_GE(fd, 0);
  ::close(fd);
  ::setenv("ZQ_PROGRAM_LOG", log, 1);
  auto m = std::make_unique<ZQ_Model>();
  // The starter's log shows this path as "/Q/Projekte/Halle.zqx": the drive letter becomes a
  // folder below the drive root and the backslashes become slashes.
  std::strcpy(m->modelName, "Q:\\Projekte\\Halle.zqx");
  m->SetSelectedModul("ZQ-VELK/S9");
  ExpectError([&] { m->RunCalculation(false); }, 4, u"pInfo=NULL in RunCalculation");
  m->SetSelectedModul("ZQ-VELK/S2");
  m->RunDialog(true);
  std::ifstream in(log);
  std::string line;
  std::getline(in, line);
  // The first field of the log line, up to the first bar, is the program that was started; the
  // model's path follows further on in the same line.
  EXPECT_EQ(line.substr(0, line.find('|')), "tektra2005.exe");
  EXPECT_NE(line.find("/Q/Projekte/Halle.zqx"), std::string::npos) << line;
  ::unsetenv("ZQ_PROGRAM_LOG");
  std::remove(log);
}

// Module selection, result reading and node classification across the
// library's boundary, on the sample installation.
TEST(Host, SelectsModulesReadsResultsAndClassifiesNodes) {
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Modelle\\missing.zqx", 1, 3, 0, false, true, false, true);
  SModulInfos offered[100];
  // Four modules fit this model, so index 3 is the last record filled. GetRelevantModule then
  // picks one of them, S3, and not simply the first or the last.
  ASSERT_EQ(m->GetAllRelevantModuls(offered), 4);
  EXPECT_STREQ(offered[3].szModul, "ZQ-VELK/S4");
  SModulInfos best;
  ASSERT_EQ(m->GetRelevantModule(&best), 1);
  EXPECT_STREQ(best.szModul, "ZQ-VELK/S3");

  double x[8], y[8];
  char title[16];
  // The fourth argument, 8, matches the length of x and y. The title is filled even though no
  // curve is found, so a host can label an empty diagram.
  EXPECT_EQ(m->GetResultCurve(7, 0, 1, 8, x, y, title), 0);  // no model file: no curve
  EXPECT_STREQ(title, "My [kNm]");
  ExpectError([&] { m->GetResultCurve(13, 0, 1, 8, x, y, title); }, 5, u"GetCurves: wrong iMode");
  SFootingResults footing;
  EXPECT_EQ(m->GetResultsFooting(&footing), 0);

  // Two beams rise from the node to opposite sides, (1, 1) and (-1, 1), which is classified as a
  // ridge. Equal run and rise give the inclination of 45 degrees.
  STimberBeam rafters[2];
  rafters[0].dX = 1.0;
  rafters[0].dZ = 1.0;
  rafters[1].dX = -1.0;
  rafters[1].dZ = 1.0;
  rafters[1].bAttached = 1;
  STimberConnection node;
  node.nBeams = 2;
  // The connection only points to the caller's array. The inclination is written through this
  // pointer, which is why it can be read from rafters afterwards, and the array has to outlive the
  // call.
  node.pBeams = rafters;
  char label[256];
  EXPECT_TRUE(m->CheckNodeForConnections(&node, label));
  EXPECT_STREQ(label, "ZQ-KELM/H8 Ridge point");
  EXPECT_DOUBLE_EQ(rafters[0].dInclination, 45.0);
}

}  // namespace
