// Load cases into actions (Einwirkungen): modules that superpose loads
// themselves gather the load cases of one alternative group or of one
// category into one action; every action carries the module's group,
// category and duration-class codes.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document_access.h"
#include "text_field.h"
#include "throw.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Modules that gather load cases into actions.
constexpr std::array<std::string_view, 17> kGroupingModules = {
    "ZQ-VELK/S2", "ZQ-VELK/S3", "ZQ-VELK/S4", "ZQ-ZARP/S2", "ZQ-ZARP/B3", "ZQ-FOSK/S1",
    "ZQ-FOSK/S2", "ZQ-BAXT/G1", "ZQ-BAXT/G2", "ZQ-BAXT/G3", "ZQ-BAXT/G4", "ZQ-BAXT/G5",
    "ZQ-BAXT/G6", "ZQ-BAXT/G7", "ZQ-BAXT/G8", "ZQ-BAXT/G9", "ZQ-RIVO/B1"};
// Grouping modules whose member loads and displacements name actions.
constexpr std::array<std::string_view, 4> kRenumberingModules = {"ZQ-VELK/S2", "ZQ-VELK/S3",
                                                                 "ZQ-VELK/S4", "ZQ-ZARP/S2"};

struct ActionCodes {
  int duration;  // "indexKLED"
  int category;  // "indexKategorie"
};
// By the load case's category 0 to 16; categories 11 and 14 have none.
constexpr int kNoCode = -1;
constexpr std::array<ActionCodes, 17> kCodesByCategory = {{
    {2, 0}, {2, 0}, {3, 1}, {2, 1}, {1, 2}, {2, 3}, {1, 4}, {3, 5}, {3, 6},
    {3, 7}, {2, 8}, {kNoCode, kNoCode}, {3, 9}, {3, 10}, {kNoCode, kNoCode}, {3, 13}, {3, 14}}};

constexpr char16_t kWrongCategory[] = u"wrong loadcategory in WriteLoadCasesToZQX";

template <std::size_t N>
bool IsOneOf(std::string_view code, const std::array<std::string_view, N>& set) {
  return std::find(set.begin(), set.end(), code) != set.end();
}

// The actions of the model's load cases: which slot each load case joined
// and the load-case list of each heading slot.
struct ActionPlan {
  std::vector<int> head;                 // slot of the load case heading each slot's action
  std::vector<std::string> lists;        // per heading slot
  std::map<int, int> actionOfLoadCase;   // load-case number -> heading load-case number
};

ActionPlan PlanActions(const SLoadCase* cases, int n, bool grouping) {
  ActionPlan plan;
  plan.head.resize(n);
  plan.lists.resize(n);
  for (int i = 0; i < n; ++i) {
    const SLoadCase& c = cases[i];
    plan.head[i] = i;
    if (grouping && c.iAction != 0) {
      const bool alternative = c.iAlternatveGrp > 0;
      int j = 0;
      while (j < i && !(alternative ? cases[j].iAlternatveGrp == c.iAlternatveGrp
                                    : cases[j].iCategory == c.iCategory && cases[j].iAction != 0)) {
        ++j;
      }
      // A load case that joined another action brings the newcomer along, so
      // that every member of an action stands in its head's list.
      if (j < i) plan.head[i] = plan.head[j];
      AppendIntToList(c.loadCase, plan.lists[plan.head[i]]);
    }
    plan.actionOfLoadCase[c.loadCase] = cases[plan.head[i]].loadCase;
  }
  return plan;
}

// The member loads' and displacements' load-case numbers become action
// numbers; the old number stays as text.  Numbers of no load case stay.
template <class Record>
void RenumberToActions(Record* records, int n, const std::map<int, int>& actions) {
  for (Record& r : std::span(records, static_cast<std::size_t>(n))) {
    const int old = r.loadCase;
    const auto it = actions.find(old);
    if (it != actions.end()) r.loadCase = it->second;
    char text[16];
    std::snprintf(text, sizeof text, "%d", old);
    CopyText(r.LCGen, text);
  }
}

}  // namespace

bool RenumbersToActions(std::string_view selected_module) {
  return IsOneOf(selected_module, kRenumberingModules);
}

void AppendIntToList(int number, std::string& list) {
  char text[16];
  std::snprintf(text, sizeof text, list.empty() ? "%d" : ",%d", number);
  list += text;
}

bool MapLoadCaseToActionCodes(const ZQ_Model&, const SLoadCase& c, bool grouping, int& duration,
                              int& group, int& category) {
  if (c.iAction == 0) {
    duration = group = category = 0;
    return true;
  }
  group = 1;
  duration = kNoCode;
  if (c.iCategory >= 0 && c.iCategory < static_cast<int>(kCodesByCategory.size())) {
    duration = kCodesByCategory[c.iCategory].duration;
    category = kCodesByCategory[c.iCategory].category;
  }
  if (grouping) {
    if (c.iAction == 1 && c.iAlternatveGrp > 0) group = 2;
    if (c.iAction == 2) group = 3;
  }
  return duration != kNoCode;
}

int WriteLoadCasesToZQX(ZQ_Model& m) {
  ZQDOM_HELEM superposition =
      ChildPath(ZQDOM_GetRootElement(m.hDoc), {"input", "lastUeberlagerung"});
  if (!superposition) return 0;

  const std::string_view selected = FieldText(m.selectedModul);
  const bool grouping = IsOneOf(selected, kGroupingModules);
  const bool renumbering = RenumbersToActions(selected);
  const int n = std::clamp(m.nLoadCases, 0, static_cast<int>(std::size(m.loadCases)));
  const ActionPlan plan = PlanActions(m.loadCases, n, grouping);

  // Every action's codes are checked before the document or the model
  // changes, so that a corrected model can be finished again.
  std::vector<int> heads;
  for (int i = 0; i < n; ++i) {
    if (plan.head[i] == i) heads.push_back(i);
  }
  for (int i : heads) {
    int duration = 0, group = 0, category = 0;
    if (!MapLoadCaseToActionCodes(m, m.loadCases[i], grouping, duration, group, category)) {
      Throw(2, kWrongCategory);
    }
  }

  DeleteChildren(superposition, "einwirkungen");
  ZQDOM_HELEM actions = ZQDOM_AddChildElement(superposition, "einwirkungen");
  if (!actions) return 0;
  DeleteChildren(superposition, "lastfaelle");
  ZQDOM_HELEM loadCases = ZQDOM_AddChildElement(superposition, "lastfaelle");

  if (grouping) {
    for (int i = 0; i < n; ++i) {
      ZQDOM_HELEM e = ZQDOM_AddChildElement(loadCases, "lastfall");
      ZQDOM_SetInt(e, "lf", m.loadCases[i].loadCase);
      ZQDOM_SetInt(e, "einw", m.loadCases[plan.head[i]].loadCase);
    }
  }
  if (renumbering) {
    RenumberToActions(m.loads, std::clamp(m.nLoads, 0, static_cast<int>(std::size(m.loads))),
                      plan.actionOfLoadCase);
    RenumberToActions(m.displacements,
                      std::clamp(m.nDisplacements, 0, static_cast<int>(std::size(m.displacements))),
                      plan.actionOfLoadCase);
  }

  for (int i : heads) {
    const SLoadCase& c = m.loadCases[i];
    int duration = 0, group = 0, category = 0;
    MapLoadCaseToActionCodes(m, c, grouping, duration, group, category);
    ZQDOM_HELEM e = ZQDOM_AddChildElement(actions, "einwirkung");
    ZQDOM_SetInt(e, "einw", c.loadCase);
    ZQDOM_SetString(e, "lastfaelle", plan.lists[i].c_str());
    ZQDOM_SetInt(e, "indexGruppe", group);
    ZQDOM_SetInt(e, "indexGruppeHHHH", group);
    ZQDOM_SetInt(e, "indexKategorie", category);
    ZQDOM_SetInt(e, "indexKLED", duration);
    ZQDOM_SetInt(e, "einwNichtAufteilen", c.bNoSeperate != 0 ? 1 : 0);
    ZQDOM_SetInt(e, "alternativgruppe", c.iAlternatveGrp);
  }
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
