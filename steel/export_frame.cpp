/*
 * Implements the bodies of the exported calls once for every product family: a call names its
 * traits, family and handle, OnMember finds the member and runs a lambda on it, and the lambda
 * forwards to C1Ferrant. Calls that need no member run under Guard instead. The exported calls are
 * noexcept, so an exception from a check has to end inside OnMember or Guard; one that got past
 * them would terminate the process. Many lambdas return 1 for done and 0 for refused, but some
 * return the queried value or the check's own return code.
 */
#include "export_frame.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "export_frame_x.h"
#include "rotational_restraint.h"

namespace Ferrant::frame {

int Close(const FerrantTraits& traits, Family family, int handle) noexcept {
  return Guard(traits, "dtor", [&] { return Registries().Close(family, handle) ? 1 : 0; });
}

int CloseAll(const FerrantTraits& traits, Family family) noexcept {
  // Returns 1 whether or not the family had open members, whereas Close returns 0 when the
  // registry reports that it closed nothing.
  return Guard(traits, "dtor", [&] {
    Registries().CloseAll(family);
    return 1;
  });
}

int GetLastError(const FerrantTraits& traits, char* text) noexcept {
  // Tested ahead of Guard, so a null buffer gives a plain 0 and the stored message is not even
  // read.
  if (!text) return 0;
  return Guard(traits, "GetLastErrorText", [&] {
    const std::string message = GetLastErrorText(traits);
    // Copies the terminating zero too, so an empty message still writes one byte. The buffer's
    // size is not known here: the caller must provide room for the whole text.
    std::memcpy(text, message.c_str(), message.size() + 1);
    return 1;
  });
}

int GetLastValues(const FerrantTraits& traits, Family family, int handle, double* values) noexcept {
  return OnMember(traits, family, handle, "GetLastValues", [&](C1Ferrant& m) {
    // A null array is answered with 0 and no exception, unlike the calls that use CheckPointer.
    if (!values) return 0;
    m.GetLastValues(values);
    return 1;
  });
}

int GetIndexPro(const FerrantTraits& traits, Family family, int handle) noexcept {
  // The return value is the profile handle itself, so it must not be read as a 1 or 0 success
  // flag.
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

int CalcCt(const FerrantTraits& traits, Family family, int handle, int element, double N,
           double fyd, const double* sigmaStart, const double* sigmaEnd, double* ct,
           double* limit1, double* limit2, double* limit3, double* limit3b,
           double* shearLimit) noexcept {
  return OnMember(traits, family, handle, "Calc_ct", [&](C1Ferrant& m) {
    // The stress arrays come before N and fyd in the member's method but after them in this
    // signature; keep the order when either changes.
    return m.Calc_ct(element, sigmaStart, sigmaEnd, N, fyd, ct, limit1, limit2, limit3, limit3b,
                     shearLimit);
  });
}

int CalcPlastic(const FerrantTraits& traits, Family family, int handle, double fy,
                const FRT_InternalForces* forces, double* utilisation) noexcept {
  return OnMember(traits, family, handle, "CalcTSV_Util", [&](C1Ferrant& m) {
    // Tested before the calculation, so a null pointer costs no work. If CalcTSV_Util throws, the
    // assignment does not happen and the caller's value stays as it was.
    CheckPointer(utilisation, "CalcTSV_Util");
    *utilisation = m.CalcTSV_Util(fy, forces);
    return 1;
  });
}

int GetPlasticValues(const FerrantTraits& traits, Family family, int handle, double fy,
                     double* values) noexcept {
  return OnMember(traits, family, handle, "GetPlasticValues", [&](C1Ferrant& m) {
    m.GetPlasticValues(fy, values);
    return 1;
  });
}

namespace {

// A section modulus; 0 where the fibre lies on the axis.
double Modulus(double I, double distance) { return distance != 0.0 ? I / distance : 0.0; }

}  // namespace

int GetTqsValues(const FerrantTraits& traits, Family family, int handle, double* values) noexcept {
  return OnMember(traits, family, handle, "GetTqsValues", [&](C1Ferrant& m) {
    CheckPointer(values, "GetTqsValues");
    const JqxSectionValues& s = m.SectionValues();
    const double e1 = s.yMin, e2 = s.yMax, e3 = s.zMin, e4 = s.zMax;
    // The position in this list is the interface: callers read 23 doubles by index. The moduli at
    // 7 to 10 belong to zMax, zMin, yMax and yMin, and phi stands at both 4 and 14. Distances keep
    // their sign, so Iy = 1000 with zMin = -10 gives a modulus of -100.
    const std::array<double, 23> list{
        s.A,           s.Iy,           s.Iz,           s.Iw,   s.phi,  s.It,
        s.ItBredt,     Modulus(s.Iy, e4), Modulus(s.Iy, e3), Modulus(s.Iz, e2), Modulus(s.Iz, e1),
        s.yS,          s.zS,           s.reserved48,   s.phi,  s.yM,   s.zM,
        e2,            e1,             e4,             e3,     s.I1,   s.I2};
    std::copy(list.begin(), list.end(), values);
    return 1;
  });
}

int GetDimensions(const FerrantTraits& traits, Family family, int handle, double* dims,
                  int zeros) noexcept {
  return OnMember(traits, family, handle, "GetDimensions", [&](C1Ferrant& m) {
    CheckPointer(dims, "GetDimensions");
    // A profile without shape values returns 0 and leaves dims untouched.
    if (!m.HasShapeValues()) return 0;
    const JqxShapeValues& s = m.ShapeValues();
    const std::array<double, 11> list{s.yS, s.zS, s.yM, s.zM, s.d1, s.d2, s.h, s.b1, s.t1, s.b2, s.t2};
    std::copy(list.begin(), list.end(), dims);
    // The caller's array must hold 11 + zeros doubles: with zeros = 4, entries 11 to 14 are set to
    // 0. A count of zero or less writes nothing.
    std::fill_n(dims + list.size(), zeros, 0.0);
    return 1;
  });
}

int IsDickwandig(const FerrantTraits& traits, Family family, int handle) noexcept {
  return OnMember(traits, family, handle, "IsDickwandig",
                  [](C1Ferrant& m) { return int(m.ShapeValues().thickWalled); });
}

int GetElementValues(const FerrantTraits& traits, Family family, int handle, int element,
                     FRT_ElementLagerung* out) noexcept {
  return OnMember(traits, family, handle, "GetElementValues", [&](C1Ferrant& m) {
    CheckPointer(out, "GetElementValues");
    // Valid indices run from 0 to ElementCount() - 1; with five elements, 5 is refused. The
    // refusal is a 0 without an exception, and out is not written.
    if (element < 0 || element >= m.ElementCount()) return 0;
    *out = m.Element(element);
    return 1;
  });
}

int CalcBuckling(const FerrantTraits& traits, Family family, int handle, double fy,
                 FRT_InternalForces* forces, double sky, double skz, double beta_My,
                 double beta_Mz, FRT_ResBuckling* res) noexcept {
  return OnMember(traits, family, handle, "Calc_B", [&](C1Ferrant& m) {
    return m.Calc_B(fy, forces, sky, skz, beta_My, beta_Mz, res);
  });
}

int CalcLTBuckling(const FerrantTraits& traits, Family family, int handle, double fy,
                   FRT_InternalForces* forces, const C1Ferrant::LTInputs& in,
                   FRT_ResLTBuckling* res) noexcept {
  return OnMember(traits, family, handle, "Calc_LT", [&](C1Ferrant& m) {
    // Unpacks the inputs into the positional order of Calc_LT. Two arguments of the same type that
    // change places would still compile, so check the order against the declaration when adding
    // one.
    return m.Calc_LT(fy, forces, in.sky, in.skz, in.beta_My, in.beta_Mz, in.beta_lt, in.beta0,
                     in.betaZ, in.ksi, in.zp, in.teta, in.n, in.Mkiy, res);
  });
}

int CalcDrehbettung(const FerrantTraits& traits, Family family, int handle, double E, double I,
                    double a, int nSpans, double cA, double cP, double* c) noexcept {
  constexpr const char* kName = "CalcDrehbettung";
  // The member is left unnamed because the result depends on the arguments alone; the handle still
  // has to go through OnMember's lookup.
  return OnMember(traits, family, handle, kName, [&](C1Ferrant&) {
    for (double v : {E, I, a, cA, cP}) {
      // CheckFinite is not used here because it reports kIllegalInternalForce, and these values
      // are parameters, not forces.
      if (!std::isfinite(v)) ThrowErrNo(kIllegalParameter, kName);
    }
    if (!c) ThrowErrNo(kIllegalParameter, kName);
    *c = DeckingRotationalRestraint(E, I, a, nSpans, cA, cP);
    return 1;
  });
}

// Maps a plate type to one of three result groups, both vertical types sharing group 2. Any other
// type gives -1, which a caller has to rule out before using the result as an index.
int FlatResultGroup(int32_t typ) {
  switch (typ) {
    case kPlateTopFlange: return 0;
    case kPlateBottomFlange: return 1;
    case kPlateVerticalNegative:
    case kPlateVerticalPositive: return 2;
    default: return -1;
  }
}

}  // namespace Ferrant::frame
