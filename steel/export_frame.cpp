#include "export_frame.h"

#include <cstring>
#include <string>

namespace Ferrant::frame {

int Close(const FerrantTraits& traits, Family family, int handle) noexcept {
  return Guard(traits, "dtor", [&] { return Registries().Close(family, handle) ? 1 : 0; });
}

int CloseAll(const FerrantTraits& traits, Family family) noexcept {
  return Guard(traits, "dtor", [&] {
    Registries().CloseAll(family);
    return 1;
  });
}

int GetLastError(const FerrantTraits& traits, char* text) noexcept {
  if (!text) return 0;
  return Guard(traits, "GetLastErrorText", [&] {
    const std::string message = GetLastErrorText(traits);
    std::memcpy(text, message.c_str(), message.size() + 1);
    return 1;
  });
}

int GetLastValues(const FerrantTraits& traits, Family family, int handle, double* values) noexcept {
  return OnMember(traits, family, handle, "GetLastValues", [&](C1Ferrant& m) {
    if (!values) return 0;
    m.GetLastValues(values);
    return 1;
  });
}

int GetIndexPro(const FerrantTraits& traits, Family family, int handle) noexcept {
  return OnMember(traits, family, handle, "GetIndexPro",
                  [](C1Ferrant& m) { return m.ProfileHandle(); });
}

int SetAdditionalValues(const FerrantTraits& traits, Family family, int handle,
                        const double* values, int count) noexcept {
  return OnMember(traits, family, handle, "SetAdditionalValues", [&](C1Ferrant& m) {
    m.SetAdditionalValues(values, count);
    return 1;
  });
}

int GetProfTyp(const FerrantTraits& traits, Family family, int handle) noexcept {
  return OnMember(traits, family, handle, "GetProfTyp",
                  [](C1Ferrant& m) { return m.GetProfTyp(); });
}

int GetProfTypFei(const FerrantTraits& traits, Family family, int handle) noexcept {
  return OnMember(traits, family, handle, "GetProfTypFei",
                  [](C1Ferrant& m) { return m.GetProfTypFei(); });
}

int SetBLines(const FerrantTraits& traits, Family family, int handle, char curveY,
              char curveZ) noexcept {
  return OnMember(traits, family, handle, "SetBLines", [&](C1Ferrant& m) {
    m.SetBucklingCurves(curveY, curveZ);
    return 1;
  });
}

int SetLTBLines(const FerrantTraits& traits, Family family, int handle, char curve) noexcept {
  return OnMember(traits, family, handle, "SetLTBLines", [&](C1Ferrant& m) {
    m.SetLTBucklingCurve(curve);
    return 1;
  });
}

}  // namespace Ferrant::frame
