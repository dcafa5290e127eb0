// The suite's "bStandAlone" flag: "1" while a host works with the library,
// afterwards as it was found.
#include "ZQ_TEKTRA_Interface.h"
#include "registry.h"

namespace ZQ_TEKTRA_Interface {
namespace {

constexpr char16_t kTektraKey[] = u"software\\Quarvel\\Tektra2005";
constexpr char16_t kStandAlone[] = u"bStandAlone";

// Registry failures stay inside: the host sees no error from either end.
void WriteStandAlone(const char16_t* text) noexcept {
  try {
    CRegistry registry;
    registry.Connect(RootKey::kCurrentUser, nullptr);
    registry.Open(kTektraKey, kKeyAllAccess);
    registry.WriteString(kStandAlone, text);
    registry.Close();
  } catch (...) {
  }
}

}  // namespace

ZQ_ProjectCenter::ZQ_ProjectCenter() : iStandAloneSaved(0) {
  try {
    CRegistry registry;
    registry.Connect(RootKey::kCurrentUser, nullptr);
    registry.Open(kTektraKey, kKeyAllAccess);
    iStandAloneSaved = registry.GetIntValueOr(kStandAlone, 0);
    registry.WriteString(kStandAlone, u"1");
    registry.Close();
  } catch (...) {
  }
}

ZQ_ProjectCenter::~ZQ_ProjectCenter() { WriteStandAlone(iStandAloneSaved == 1 ? u"1" : u"0"); }

}  // namespace ZQ_TEKTRA_Interface
