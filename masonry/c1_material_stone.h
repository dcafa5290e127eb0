// The catalogue of masonry units and mortars a host reads to fill a material
// row: 27 material groups, 12 strength classes, 7 mortar groups and the
// tables of the characteristic compressive strength fk.  One instance per
// process, built at library load; it takes no part in the wall calculation.
// Start and the queries may run in several threads at once: Start refills
// the tables under an exclusive lock, the queries read them under a shared
// one (the accessors Norm, Annex and Group read without it).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "trace_sink.h"

class C1MaterialStone {
 public:
  static constexpr int kMortarSlots = 10;
  static constexpr int kMaterialValues = 13;

  // One kind of masonry unit with the mortars it may be laid in (slots, -1
  // for none, always the first slots used) and its range of strength classes.
  struct MateGroups {
    std::string name;
    std::int32_t iGrpFk;
    // Rule for the calculated tensile strength of the units: 0 hollow blocks,
    // 1 perforated units and units with grip holes, 2 solid units
    // (DIN EN 1996-1-1/NA), 3 autoclaved aerated concrete and free values.
    std::int32_t SteinArt;
    std::int32_t MrtGruppen[kMortarSlots];
    std::int32_t iKlasseMin;
    std::int32_t iKlasseMax;
    std::int32_t Type;
    double Wichte;          // kN/m³
    double Rohdichte;       // 1000 kg/m³

    MateGroups() { Init(); }
    MateGroups(std::string_view name, int iGrpFk, int SteinArt, int iKlasseMin, int iKlasseMax,
               std::initializer_list<int> mortars, int Type, double Wichte, double Rohdichte);
    void Init();
    int MortarCount() const;
    int ClassCount() const { return iKlasseMax - iKlasseMin + 1; }
  };

  C1MaterialStone();
  ~C1MaterialStone() = default;
  C1MaterialStone(const C1MaterialStone&) = delete;
  C1MaterialStone& operator=(const C1MaterialStone&) = delete;

  // The process-wide catalogue.
  static C1MaterialStone& Instance();

  // Refills the tables and takes the norm ("EC", or "SIA" as "EC", any case);
  // another norm raises IllegalNorm with "ctor", the tables still filled.
  int Start(std::string_view norm, int annex);
  // The last-error text into the host's buffer, then the state is cleared.
  static void GetLastError(char* text);
  int GetGrpsNo() const;
  // 0 for a group out of range (counts 0, name empty, name arrays untouched).
  int GetGrp(int grp, char* name, int* nMortar, int* nClass, char* const mortarNames[kMortarSlots],
             char* const classNames[]) const;
  // The 13 material values of a group, class position and mortar slot; 0 and
  // nothing written for an index the group does not have.
  int GetMaterialValues(int grp, int klasse, int slot, int spare, double* out);

  const std::string& Norm() const { return norm_; }
  int Annex() const { return annex_; }
  const MateGroups& Group(int grp) const { return groups_[grp]; }

 private:
  void InitMaterialGroups();
  void OpenTrace();
  [[noreturn]] static void SetError(int code, std::string_view method);
  static void ClearError();
  int FkColumn(const MateGroups& group, int slot) const;
  int GroupCount() const { return int(groups_.size()); }

  mutable std::shared_mutex mutex_;
  platform::TraceSink trace_;
  bool traceOpened_ = false;
  std::string norm_;
  std::int32_t annex_ = 1;
  std::vector<MateGroups> groups_;
  std::vector<std::string> mortarNames_;
  std::vector<std::string> classNames_;
};
