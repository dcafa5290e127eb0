// No finished document of the sample installation holds an entry the host
// did not give.  The templates mark their old entries with load case (and
// action) 99 and the material names "alt0" to "alt29"; a host model with
// supports, load cases, member loads, an imposed displacement, footing loads,
// connection forces, a section and a material of the module's kind is
// finished for every module, and none of these marks may be left in the
// saved document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <string>

#include "ZQ_TEKTRA_Interface.h"
#include "paths.h"
#include "sample_installation.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// "ZQ-VELK_S2 Vorbelegung.zqx" -> "ZQ-VELK/S2", "ZQ-iTOV Vorbelegung.zqx" -> "ZQ-iTOV".
std::string ModuleOfTemplate(std::string name) {
  name.erase(name.find(" Vorbelegung.zqx"));
  if (const size_t cut = name.find('_'); cut != std::string::npos) name[cut] = '/';
  return name;
}

// The model's material by the variant's letter: B concrete, S steel, H and T
// timber, M masonry; the component kind by the family.
struct ModelKind {
  int material;
  int component;
};

ModelKind KindOf(const std::string& code) {
  const std::string family = code.substr(3, 4);
  const char letter = code.size() > 8 ? code[8] : 'B';
  const int material = letter == 'S' ? 1 : letter == 'H' || letter == 'T' ? 2 : letter == 'M' ? 3 : 0;
  const int component = family == "ZARP" ? 1 : family == "MOXT" ? 2 : family == "SOLK" ? 4 : 3;
  return {material, component};
}

// IPE 300 (EN 10365), clear web height between the flanges.
constexpr double kIpe300[7] = {27.86, 0.71, 15.0, 1.07, 15.0, 1.07, 1.5};

void Describe(ZQ_Model& m, const ModelKind& kind) {
  SControlValues ec;
  m.SetControlValues(&ec);
  for (double x : {0.0, 5.0}) {
    SSupport s;
    s.x = x;
    m.SetSupport(&s);
  }
  if (kind.material == 1) {
    SCrossSectionSteel s;
    std::strcpy(s.Name, "IPE 300");
    std::memcpy(s.values, kIpe300, sizeof kIpe300);
    m.SetCrossectionSteel(&s);
    SMaterialSteel steel;
    std::strcpy(steel.Name, "S235");
    m.SetMaterialSteel(&steel);
  } else {
    SCrossSectionConcreteTimber s;
    s.bx = 30.0, s.hy = 60.0, s.x = 0.0, s.l = 5.0;
    if (kind.material == 2) {
      m.SetCrossectionTimber(&s);
      SMaterialTimber timber;  // C 16
      m.SetMaterialTimber(&timber);
    } else {
      m.SetCrossectionConcrete(&s);
      SMaterialConcrete concrete;
      std::strcpy(concrete.Name, "C20/25");
      m.SetMaterialConcrete(&concrete);
    }
  }
  for (int n : {1, 2}) {
    SLoadCase c;
    c.loadCase = n;
    c.iAction = 1;
    c.iCategory = n == 1 ? 0 : 2;
    m.SetLoadCase(&c);
  }
  SLoading selfWeight;
  selfWeight.iType = 0;
  selfWeight.loadCase = 1;
  m.SetLoad(&selfWeight);
  SLoading imposed;
  imposed.iType = 1;
  imposed.iDirection = 2;
  imposed.iField = 1;
  imposed.loadCase = 2;
  imposed.l = 5.0;
  imposed.p1 = imposed.p2 = 2.0;
  m.SetLoad(&imposed);
  SFootingLoading footing;
  footing.iLC = 1;
  footing.dN = 250.0;
  m.SetFootingLoading(&footing);
  SInternalForces connection;  // of a timber connection
  connection.iKLED = 2;
  for (int k = 0; k < 15; ++k) connection.dForces[k] = 10.0 + k;
  m.SetInternalForces(&connection);
  SLoadingImposedDisplacement settlement;
  settlement.iNode = 2;
  settlement.iDirection = 2;
  settlement.loadCase = 2;
  settlement.f = 0.01;
  m.SetLoadDisplacement(&settlement);
}

// The marks of the templates' old entries: an element text "99" or "alt<n>".
bool IsOldMark(std::string_view value) {
  if (value == "99") return true;
  if (value.size() < 4 || value.substr(0, 3) != "alt") return false;
  return std::all_of(value.begin() + 3, value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FinishedDocuments : public ::testing::Test {
 protected:
  OwnSampleDrive drive_{"Projekte/old"};
};

TEST_F(FinishedDocuments, HoldNoEntryTheHostDidNotGive) {
  const std::string folder = SampleTemplateFolder();
  const auto templates = platform::ListDirectory(folder, "*Vorbelegung.zqx");
  ASSERT_FALSE(templates.empty()) << folder;
  for (const auto& t : templates) {
    const std::string code = ModuleOfTemplate(t.name);
    const std::string file = "C:\\Projekte\\old\\" + t.name;
    auto m = std::make_unique<ZQ_Model>();
    const ModelKind kind = KindOf(code);
    m->SetNewModelFromAD(file.c_str(), kind.material, kind.component, 0, false, false, false, true);
    m->SetSelectedModul(code.c_str());
    Describe(*m, kind);
    try {
      m->FinshInputFromAD();
    } catch (const ZQ_TEKTRA_Exception& e) {
      ADD_FAILURE() << code << ": input finishing threw code " << e.GetErrorCode();
      continue;
    }
    const std::string text = ReadText(*platform::MapPath(file));
    ASSERT_FALSE(text.empty()) << code;
    for (size_t open = text.find('>'); open != std::string::npos; open = text.find('>', open + 1)) {
      const size_t close = text.find('<', open);
      if (close == std::string::npos) break;
      const std::string_view value(text.data() + open + 1, close - open - 1);
      if (!IsOldMark(value)) continue;
      ADD_FAILURE() << code << " holds the template's entry " << value << " in\n"
                    << text.substr(open > 100 ? open - 100 : 0, 120);
    }
  }
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
