// The bodies of the exports of both masonry libraries.  Frame<Variant> reads
// the host's records in the build's layout (typed records or arrays of
// doubles), finds the wall object of a handle and turns every failure into the
// export's result: an error number as the table of exports says, anything
// else (a kernel exception, out of memory) as error 1 "FatalError".  Nothing
// throws out of an export.
//
// A null pointer where a record, an output or a text buffer belongs gives 0,
// writes nothing and records error 1 "FatalError" with the method (the wall
// calculation: -1); an unknown handle is looked at first and records
// nothing.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "c1_material_stone.h"
#include "c1_murvex.h"
#include "murvex_error.h"
#include "murvex_registry.h"
#include "murvex_summary.h"
#include "murvex_variant.h"

namespace Murvex {

// The host's load-case record is the combination object's.
static_assert(sizeof(SLoadCase) == sizeof(C1KombX::SLoadCase));
static_assert(offsetof(SLoadCase, id) == offsetof(C1KombX::SLoadCase, id));
static_assert(offsetof(SLoadCase, kind) == offsetof(C1KombX::SLoadCase, kind));

// Room the host's buffers need; the public headers give the same numbers.
inline constexpr std::size_t kLastErrorSize = 80;      // at most 68 characters (message, class, method) and the null
inline constexpr std::size_t kSimpleTextSize = 96;     // the longest reason has 77 characters
inline constexpr std::size_t kLoadTextSize = 65;       // a load's description: 64 and the null
inline constexpr std::size_t kKombinationSize = 512;   // entries that would not fit are left out
inline constexpr std::size_t kMateNameSize = 64;       // the longest group name has 57 characters

namespace frame {

// Records the fatal error without letting the recording itself throw.
inline void RecordFatal(C1LastError& state, std::string_view method) noexcept {
  try {
    state.Set(FatalError, method);
  } catch (...) {
  }
}

// 0 with error 1 recorded: a null pointer the export cannot work without.
inline int Refuse(C1LastError& state, std::string_view method) noexcept {
  RecordFatal(state, method);
  return 0;
}

// body() -> int.  An error number was recorded where it was raised; it
// becomes `onError` (or its negation with bNegate).
template <class Body>
int Guard(C1LastError& state, std::string_view method, int onError, bool bNegate,
          Body&& body) noexcept {
  try {
    return body();
  } catch (Murvex_ErrNo code) {
    return bNegate ? -int(code) : onError;
  } catch (...) {
    RecordFatal(state, method);
    return bNegate ? -int(FatalError) : onError;
  }
}

template <class... P>
bool AllSet(P*... pointers) {
  return ((pointers != nullptr) && ...);
}

// body(C1Murvex&) -> int on the object of `handle`; 0 for an unknown handle,
// and 0 with error 1 where one of `pointers` (the host's records, outputs
// and buffers) is null.
template <class Body, class... P>
int OnWall(int handle, std::string_view method, Body&& body, P*... pointers) noexcept {
  return Guard(WallLastError(), method, 0, false, [&] {
    C1Murvex* wall = Walls().Find(handle);
    if (!wall) return 0;
    if (!AllSet(pointers...)) wall->SetError(FatalError, method);
    return body(*wall);
  });
}

inline void CopyText(std::string_view text, char* buffer) { CopyToHost(text, buffer); }

}  // namespace frame

template <class Variant>
struct Frame {
  static int Start(const char* norm, int iAnnex, double gM1, double gM2, double gM3) noexcept {
    return frame::Guard(WallLastError(), "ctor", 0, false, [&] {
      if (!norm) return frame::Refuse(WallLastError(), "ctor");
      auto wall = std::make_unique<C1Murvex>(Variant::kWall, norm, iAnnex, gM1, gM2, gM3);
      return Walls().Register(std::move(wall));
    });
  }

  static int Close(int handle) noexcept {
    return frame::Guard(WallLastError(), "dtor", 0, false,
                        [&] { return Walls().Close(handle) ? 1 : 0; });
  }

  static int GetLastError(char* text) noexcept {
    if (!text) return 0;
    return frame::Guard(WallLastError(), "GetLastError", 0, false, [&] {
      C1Murvex::GetLastError(text);
      return 1;
    });
  }

  static int SetGeom(int handle, int row, const void* host) noexcept {
    return SetRow<SGeom>(handle, row, host, "SetGeom", &C1Murvex::SetGeom);
  }
  static int SetFloor(int handle, int row, const void* host) noexcept {
    return SetRow<SFloor>(handle, row, host, "SetFloor", &C1Murvex::SetFloor);
  }
  static int SetMate(int handle, int row, const void* host) noexcept {
    return SetRow<SMate>(handle, row, host, "SetMate", &C1Murvex::SetMate);
  }

  static int SetLoadAdditional(int handle, const SLoadAdditional* host) noexcept {
    return frame::OnWall(
        handle, "SetLoadAdditional",
        [&](C1Murvex& wall) {
          SLoadAdditional load;
          std::memcpy(static_cast<void*>(&load), host, sizeof load);
          return wall.SetLoadAdditional(&load);
        },
        host);
  }

  static int SetLoadCase(int handle, const C1KombX::SLoadCase* host) noexcept {
    return frame::OnWall(
        handle, "SetLoadCase",
        [&](C1Murvex& wall) {
          C1KombX::SLoadCase lc;
          std::memcpy(&lc, host, sizeof lc);
          wall.GetKomb().AddLoadCase(lc.id, lc.kind);
          return 1;
        },
        host);
  }

  static int SetLoadCombination(int handle, const SLoadCombinationIn* host) noexcept {
    return frame::OnWall(
        handle, "SetLoadCombination",
        [&](C1Murvex& wall) {
          SLoadCombinationIn c;
          std::memcpy(static_cast<void*>(&c), host, sizeof c);
          // n beyond the record's arrays would read past them.
          if (c.n < 0 || c.n > kMaxCombinationEntries)
            wall.SetError(IllegalArray, "SetLoadCombination");
          wall.GetKomb().AddLoadCombination(c.iKind, c.n, c.iLoadCase, c.dFactor);
          return 1;
        },
        host);
  }

  // The summary is the host's SResult (typed build) or 167 doubles.
  static int CalcWall(int handle, int m1, int m2, int m3, int m4, const SChecks* checks,
                      const SFire* fire, const void* factors, void* wallData, double EAbove,
                      double EBelow, const void* system, void* summary) noexcept {
    return frame::Guard(WallLastError(), "CalcWall", 0, true, [&] {
      C1Murvex* wall = Walls().Find(handle);
      if (!wall) return 0;
      SChecks c;
      SFire f;
      SFactors fa;
      SWallData wd{};
      SSystem sy{};
      const bool bRead = frame::AllSet(checks, fire, summary) &&
                         ReadHostRecord<Variant>(factors, fa) &&
                         ReadHostRecord<Variant>(wallData, wd) &&
                         ReadHostRecord<Variant>(system, sy) && std::isfinite(EAbove) &&
                         std::isfinite(EBelow);
      if (!bRead) {
        wall->ClearResults();
        wall->SetError(FatalError, "CalcWall");
      }
      std::memcpy(&c, checks, sizeof c);
      std::memcpy(&f, fire, sizeof f);
      if constexpr (Variant::kLayout == RecordLayout::Typed) {
        ResultSummary sink(*static_cast<SResult*>(summary));
        wall->CalcWall(m1, m2, m3, m4, c, f, fa, wd, EAbove, EBelow, sy, sink);
      } else {
        ArraySummary sink(static_cast<double*>(summary));
        wall->CalcWall(m1, m2, m3, m4, c, f, fa, wd, EAbove, EBelow, sy, sink);
      }
      WriteHostRecord<Variant>(wd, wallData);
      return 1;
    });
  }

  static int CheckModeSimple(int handle, int unused1, int unused2, int m3, int wallCase,
                             const void* system, char* text) noexcept {
    return frame::OnWall(
        handle, "CheckModeSimple",
        [&](C1Murvex& wall) {
          // A refused call leaves no reason of an earlier call behind: 0 with
          // a text means "not allowed", 0 without one "not tested".
          frame::CopyText("", text);
          SSystem sy{};
          if (!ReadHostRecord<Variant>(system, sy)) wall.SetError(FatalError, "CheckModeSimple");
          std::string reason;
          const int result = wall.CheckModeSimple(unused1, unused2, m3, wallCase, sy, reason);
          frame::CopyText(reason, text);
          return result;
        },
        system, text);
  }

  static int GetNoLoad(int handle) noexcept {
    return frame::OnWall(handle, "GetNoLoad", [](C1Murvex& wall) { return wall.GetNoLoad(); });
  }

  static int GetLoad(int handle, int index, int* action, double* No, double* Nf, double* Nu,
                     double* Mo, double* Mf, double* Mu, double* Qo, double* Qf, double* Qu,
                     double* MSf, double* MSu, double* QSf, double* QSu, char* text) noexcept {
    return frame::OnWall(
        handle, "GetLoad",
        [&](C1Murvex& wall) {
          SInternalForces l;
          if (!wall.GetLoad(index, l)) {
            frame::CopyText("", text);
            return 0;
          }
          *action = l.iEinw;
          *No = l.No, *Nf = l.Nf, *Nu = l.Nu;
          *Mo = l.Mo, *Mf = l.Mf, *Mu = l.Mu;
          *Qo = l.Qo, *Qf = l.Qf, *Qu = l.Qu;
          *MSf = l.MSf, *MSu = l.MSu, *QSf = l.QSf, *QSu = l.QSu;
          frame::CopyText(std::string_view(l.strDesc, strnlen(l.strDesc, kLoadTextSize - 1)),
                          text);
          return 1;
        },
        action, No, Nf, Nu, Mo, Mf, Mu, Qo, Qf, Qu, MSf, MSu, QSf, QSu, text);
  }

  static int GetKombination(int handle, int index, char* text) noexcept {
    return frame::OnWall(
        handle, "GetKombination",
        [&](C1Murvex& wall) {
          std::string komb;
          const int result = wall.GetKombination(index, komb, kKombinationSize - 1);
          frame::CopyText(komb, text);
          return result;
        },
        text);
  }

  static int GetInternalForces(int handle, int index, double* No, double* Mo, double* Qo,
                               double* QSo, double* Nf, double* Mf, double* Qf, double* QSf,
                               double* Nu, double* Mu, double* Qu, double* QSu) noexcept {
    return frame::OnWall(
        handle, "GetInternalForces",
        [&](C1Murvex& wall) {
          SInternalForces f;
          if (!wall.GetInternalForces(index, f)) return 0;
          *No = f.No, *Mo = f.Mo, *Qo = f.Qo, *QSo = 0.0;  // no in-plane shear at the top
          *Nf = f.Nf, *Mf = f.Mf, *Qf = f.Qf, *QSf = f.QSf;
          *Nu = f.Nu, *Mu = f.Mu, *Qu = f.Qu, *QSu = f.QSu;
          return 1;
        },
        No, Mo, Qo, QSo, Nf, Mf, Qf, QSf, Nu, Mu, Qu, QSu);
  }

  static int TestFireProtectionTables(int handle, int iColumn, int iWallKind, int iVariant,
                                      double dAlpha, double dL, double dT,
                                      double* result) noexcept {
    return frame::OnWall(
        handle, "TestFireProtectionTables",
        [&](C1Murvex& wall) {
          *result = wall.TestFireProtectionTables(iColumn, iWallKind, iVariant, dAlpha, dL, dT);
          return 1;
        },
        result);
  }

  // 0, nothing written and error 1, for an input that is not a finite number.
  static int CalcShear(int handle, void* host) noexcept {
    return frame::OnWall(
        handle, "CalcShear",
        [&](C1Murvex& wall) {
          SShear s{};
          if (!ReadShearInputs(host, s)) wall.SetError(FatalError, "CalcShear");
          double fvkd, fvltd, tau, utl;
          wall.CalcShear(s.dV, s.dSigma, s.iAccidental, s.iInPlane, s.dDim1, s.dDim2, s.dFactor,
                         s.iPerpendOpen, fvkd, fvltd, tau, utl);
          s.outTau = 10.0 * tau;  // kN/cm² to N/mm²
          s.outFvdFriction = 10.0 * fvkd;
          s.outFvdTensile = 10.0 * fvltd;
          s.outUtl = utl;
          // A strength near the largest double leaves the range in N/mm²: no
          // strength the host can read, so no check that passes.
          if (!std::isfinite(s.outTau) || !std::isfinite(s.outFvdFriction) ||
              !std::isfinite(s.outFvdTensile)) {
            s.outTau = 10.0 * kUtilisationNotComputable;
            s.outFvdFriction = s.outFvdTensile = 0.0;
            s.outUtl = kUtilisationNotComputable;
          }
          WriteHostRecord<Variant>(s, host);
          return 1;
        },
        host);
  }

 private:
  // The inputs of a shear record; its outputs may hold anything before the call.
  static bool ReadShearInputs(const void* host, SShear& s) {
    if constexpr (Variant::kLayout == RecordLayout::Typed) {
      std::memcpy(static_cast<void*>(&s), host, sizeof s);
      s.outTau = s.outFvdFriction = s.outFvdTensile = s.outUtl = 0.0;
      return AllFinite(s);
    } else {
      double in[kDoubleCount<SShear>] = {};
      std::memcpy(in, host, 8 * sizeof(double));  // the eight inputs
      return FromDoubles(in, s);
    }
  }

  template <class R>
  static int SetRow(int handle, int row, const void* host, std::string_view method,
                    int (C1Murvex::*set)(int, const R*)) noexcept {
    return frame::OnWall(handle, method, [&](C1Murvex& wall) {
      R record{};
      const bool bRead = ReadHostRecord<Variant>(host, record);
      // A floor the host meant to give is missing all the same, also where
      // the record could not be read (the setter sees none).
      if constexpr (std::is_same_v<R, SFloor>)
        if (!bRead) wall.RefuseFloorRow(row, HostNamesFloor<Variant>(host));
      if (!host) wall.SetError(FatalError, method);
      // A record the layout refuses (a number that is not finite) is refused
      // by the setter with the row's error.
      return (wall.*set)(row, bRead ? &record : nullptr);
    });
  }
};

// The material catalogue, the same in both builds.  A null pointer gives 0
// and error 1, as the wall objects' exports do (MURAMate_GetLastError with a
// null buffer: 0, the error left to be read).
struct MateFrame {
  static int Start(const char* norm, int iAnnex) noexcept {
    return frame::Guard(MaterialLastError(), "Start", 0, false, [&] {
      if (!norm) return frame::Refuse(MaterialLastError(), "Start");
      return C1MaterialStone::Instance().Start(norm, iAnnex);
    });
  }

  static int GetLastError(char* text) noexcept {
    if (!text) return 0;
    return frame::Guard(MaterialLastError(), "GetLastError", 0, false, [&] {
      C1MaterialStone::GetLastError(text);
      return 1;
    });
  }

  static int GetGrpsNo() noexcept { return C1MaterialStone::Instance().GetGrpsNo(); }

  // Answers 1 also for a group the catalogue does not have (counts 0, name
  // empty), as hosts expect.
  static int GetGrp(int grp, char* name, int* nMortar, int* nClass, char* mortarNames[],
                    char* classNames[]) noexcept {
    if (!frame::AllSet(name, nMortar, nClass, mortarNames, classNames))
      return frame::Refuse(MaterialLastError(), "GetGrp");
    return frame::Guard(MaterialLastError(), "GetGrp", 0, false, [&] {
      C1MaterialStone::Instance().GetGrp(grp, name, nMortar, nClass, mortarNames, classNames);
      return 1;
    });
  }

  static int GetMaterialValues(int grp, int klasse, int slot, int spare, double* out) noexcept {
    if (!out) return frame::Refuse(MaterialLastError(), "GetMaterialValues");
    return frame::Guard(MaterialLastError(), "GetMaterialValues", 0, false, [&] {
      C1MaterialStone::Instance().GetMaterialValues(grp, klasse, slot, spare, out);
      return 1;
    });
  }
};

}  // namespace Murvex
