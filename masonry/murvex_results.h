// The library's internal currency: the internal forces of one load or
// combination, and the check results of one combination variant (also the
// host's summary record of MurvexG).  Both are declared in MurvexRecords.h
// with their operations (murvex_records.h); here their sizes and layouts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "murvex_records.h"

namespace Murvex {

// PatternAt uses the same limit as a literal 64, so the two must change together.
inline constexpr int kPatternChars = 64;
inline constexpr int kDescriptionChars = 65;

// Length of iGov in the host's record; a new governing slot needs a layout change there too.
inline constexpr int kGoverningIndexes = 38;

// Governing-index slots of the summary, in record order.
enum class Gov : std::uint8_t {
  // The numeric value is both the index into iGov and the input of the arithmetic in GovElement,
  // so entries cannot be reordered freely.
  MaxNo, MinNo, MaxMo, MinMo, MaxQo,
  // Slots 5 to 9 must repeat the order of slots 0 to 4, because GovElement pairs them by the
  // remainder of a division by 5.
  MaxNu, MinNu, MaxMu, MinMu, MaxQu,
  MaxNf, MinNf, MaxMf, MinMf, MaxQf,
  MaxNuS, MinNuS, MaxMSu, MinMSu, MaxQSu,
  // Four entries, not five: this group has no shear extreme, so it ends at slot 23.
  MaxNfS, MinNfS, MaxMSf, MinMSf,
  // Holds slot 24 so that Utlo stays at 25. No envelope row writes it, and GovElement gives it no
  // element.
  Reserved,
  // Runs o, f, u, whereas the Sum fields run o, u, f; a slot cannot be derived from a field's
  // position.
  Utlo, Utlf, Utlu, UtlPo, UtlPf, UtlPu, UtlSo, UtlSf, UtlSu,
  // Slots 34 to 37, which GovElement maps to elements 154 to 157, just below hef at 158.
  UtlFire, UtlService3, UtlEdge, UtlServiceL3,
};
// Catches an entry added or removed without adjusting the array length.
static_assert(int(Gov::UtlServiceL3) + 1 == kGoverningIndexes);

static_assert(sizeof(SInternalForces::strPattern) == kPatternChars);
static_assert(sizeof(SInternalForces::strDesc) == kDescriptionChars);
static_assert(sizeof(SResult::iGov) / sizeof(std::int32_t) == kGoverningIndexes);

static_assert(sizeof(SInternalForces) == 248);
MURVEX_FIELD_AT(SInternalForces, iEinw, 0);
MURVEX_FIELD_AT(SInternalForces, iLf, 4);
// Thirteen doubles run from here without a gap: 8 + 13 * 8 = 112, where iKomb starts.
MURVEX_FIELD_AT(SInternalForces, No, 8);
MURVEX_FIELD_AT(SInternalForces, Mo, 16);
MURVEX_FIELD_AT(SInternalForces, Qo, 24);
MURVEX_FIELD_AT(SInternalForces, Nu, 32);
MURVEX_FIELD_AT(SInternalForces, Mu, 40);
MURVEX_FIELD_AT(SInternalForces, Qu, 48);
MURVEX_FIELD_AT(SInternalForces, Nf, 56);
MURVEX_FIELD_AT(SInternalForces, Mf, 64);
MURVEX_FIELD_AT(SInternalForces, Qf, 72);
MURVEX_FIELD_AT(SInternalForces, MSu, 80);
MURVEX_FIELD_AT(SInternalForces, QSu, 88);
MURVEX_FIELD_AT(SInternalForces, MSf, 96);
MURVEX_FIELD_AT(SInternalForces, QSf, 104);
MURVEX_FIELD_AT(SInternalForces, iKomb, 112);
// Ends at 116 + 64 = 180, directly against the flags, so reading it as a terminated string could
// run on into them.
MURVEX_FIELD_AT(SInternalForces, strPattern, 116);
MURVEX_FIELD_AT(SInternalForces, bAccidental, 180);
MURVEX_FIELD_AT(SInternalForces, bFire, 181);
MURVEX_FIELD_AT(SInternalForces, bThird, 182);
// Fills the record to its last byte: 183 + 65 = 248.
MURVEX_FIELD_AT(SInternalForces, strDesc, 183);

static_assert(sizeof(SResult) == 1280);
MURVEX_FIELD_AT(SResult, iIndex, 0);
MURVEX_FIELD_AT(SResult, iMate, 4);
MURVEX_FIELD_AT(SResult, iKomb, 8);
// The 64 characters and their terminator take bytes 12 to 76; No follows at 80, the next multiple
// of eight.
MURVEX_FIELD_AT(SResult, strPattern, 12);
// The forces are grouped by kind here and by section in SInternalForces, so they must be copied by
// name, never as a block.
MURVEX_FIELD_AT(SResult, No, 80);
MURVEX_FIELD_AT(SResult, Nu, 88);
MURVEX_FIELD_AT(SResult, Nf, 96);
MURVEX_FIELD_AT(SResult, Qo, 104);
MURVEX_FIELD_AT(SResult, Qu, 112);
MURVEX_FIELD_AT(SResult, Qf, 120);
MURVEX_FIELD_AT(SResult, Mo, 128);
MURVEX_FIELD_AT(SResult, Mu, 136);
MURVEX_FIELD_AT(SResult, Mf, 144);
MURVEX_FIELD_AT(SResult, QSu, 152);
MURVEX_FIELD_AT(SResult, QSf, 160);
MURVEX_FIELD_AT(SResult, MSu, 168);
MURVEX_FIELD_AT(SResult, MSf, 176);
MURVEX_FIELD_AT(SResult, eo, 184);
MURVEX_FIELD_AT(SResult, eu, 192);
MURVEX_FIELD_AT(SResult, ef, 200);
MURVEX_FIELD_AT(SResult, eSu, 208);
MURVEX_FIELD_AT(SResult, eSf, 216);
MURVEX_FIELD_AT(SResult, phio, 224);
MURVEX_FIELD_AT(SResult, phiu, 232);
MURVEX_FIELD_AT(SResult, phif, 240);
MURVEX_FIELD_AT(SResult, phiSu, 248);
MURVEX_FIELD_AT(SResult, phiSf, 256);
MURVEX_FIELD_AT(SResult, Nrdo, 264);
MURVEX_FIELD_AT(SResult, Nrdu, 272);
MURVEX_FIELD_AT(SResult, Nrdf, 280);
MURVEX_FIELD_AT(SResult, fdo, 288);
MURVEX_FIELD_AT(SResult, fdu, 296);
MURVEX_FIELD_AT(SResult, fdf, 304);
MURVEX_FIELD_AT(SResult, utlo, 312);
MURVEX_FIELD_AT(SResult, utlu, 320);
MURVEX_FIELD_AT(SResult, utlf, 328);
// This field and the next four enter the summary with utlf; the array of doubles keeps them apart
// from it, at 158 to 162.
MURVEX_FIELD_AT(SResult, hef, 336);
MURVEX_FIELD_AT(SResult, dOne, 344);
MURVEX_FIELD_AT(SResult, phiSimple, 352);
MURVEX_FIELD_AT(SResult, emf, 360);
MURVEX_FIELD_AT(SResult, emSf, 368);
MURVEX_FIELD_AT(SResult, NBasementMax, 376);
MURVEX_FIELD_AT(SResult, NBasementMin, 384);
// Not a summary field: Envelope reads it to decide whether the basement values are copied, but
// does not pass it on.
MURVEX_FIELD_AT(SResult, iBasementDone, 392);
MURVEX_FIELD_AT(SResult, iBasementStatus, 396);
MURVEX_FIELD_AT(SResult, VrdPo, 400);
MURVEX_FIELD_AT(SResult, VrdPu, 408);
MURVEX_FIELD_AT(SResult, VrdPf, 416);
MURVEX_FIELD_AT(SResult, fvdPo, 424);
MURVEX_FIELD_AT(SResult, fvdPu, 432);
MURVEX_FIELD_AT(SResult, fvdPf, 440);
MURVEX_FIELD_AT(SResult, utlPo, 448);
MURVEX_FIELD_AT(SResult, utlPu, 456);
MURVEX_FIELD_AT(SResult, utlPf, 464);
MURVEX_FIELD_AT(SResult, VrdSo, 472);
MURVEX_FIELD_AT(SResult, VrdSu, 480);
MURVEX_FIELD_AT(SResult, VrdSf, 488);
MURVEX_FIELD_AT(SResult, fvdSo, 496);
MURVEX_FIELD_AT(SResult, fvdSu, 504);
MURVEX_FIELD_AT(SResult, fvdSf, 512);
MURVEX_FIELD_AT(SResult, utlSo, 520);
MURVEX_FIELD_AT(SResult, utlSu, 528);
MURVEX_FIELD_AT(SResult, utlSf, 536);
// Three ints end at 556, leaving four bytes of padding before fireN. The array of doubles orders
// them So, Su, Sf instead.
MURVEX_FIELD_AT(SResult, iRuleSu, 544);
MURVEX_FIELD_AT(SResult, iRuleSo, 548);
MURVEX_FIELD_AT(SResult, iRuleSf, 552);
MURVEX_FIELD_AT(SResult, fireN, 560);
MURVEX_FIELD_AT(SResult, fireM, 568);
MURVEX_FIELD_AT(SResult, fireAl6, 576);
MURVEX_FIELD_AT(SResult, fireOmega, 584);
MURVEX_FIELD_AT(SResult, fireMinT, 592);
MURVEX_FIELD_AT(SResult, fireMintL, 600);
MURVEX_FIELD_AT(SResult, fireUtl, 608);
MURVEX_FIELD_AT(SResult, t3N, 616);
MURVEX_FIELD_AT(SResult, t3M, 624);
MURVEX_FIELD_AT(SResult, t3E, 632);
MURVEX_FIELD_AT(SResult, t3EAdm, 640);
MURVEX_FIELD_AT(SResult, t3Utl, 648);
MURVEX_FIELD_AT(SResult, edgeN, 656);
MURVEX_FIELD_AT(SResult, edgeM, 664);
MURVEX_FIELD_AT(SResult, edgeE, 672);
MURVEX_FIELD_AT(SResult, edgeEAdm, 680);
// Precedes edgeUtl here but follows it in the array of doubles, at 71 against 70.
MURVEX_FIELD_AT(SResult, edgeStrain, 688);
MURVEX_FIELD_AT(SResult, edgeUtl, 696);
MURVEX_FIELD_AT(SResult, l3N, 704);
MURVEX_FIELD_AT(SResult, l3M, 712);
MURVEX_FIELD_AT(SResult, l3E, 720);
MURVEX_FIELD_AT(SResult, l3EAdm, 728);
MURVEX_FIELD_AT(SResult, l3Utl, 736);
// From here to iGov lie 24 pairs of value and partner, one pair for each row of kExtremes: 48
// doubles, 384 bytes. Init leaves them zero, and Envelope reads them from the summary, not from
// the result being folded.
MURVEX_FIELD_AT(SResult, maxNo, 744);
MURVEX_FIELD_AT(SResult, maxNo_Mo, 752);
MURVEX_FIELD_AT(SResult, minNo, 760);
MURVEX_FIELD_AT(SResult, minNo_Mo, 768);
MURVEX_FIELD_AT(SResult, maxMo, 776);
MURVEX_FIELD_AT(SResult, maxMo_No, 784);
MURVEX_FIELD_AT(SResult, minMo, 792);
MURVEX_FIELD_AT(SResult, minMo_No, 800);
MURVEX_FIELD_AT(SResult, maxQo, 808);
MURVEX_FIELD_AT(SResult, maxQo_No, 816);
// The Nf block comes before the Nu block here, while Gov numbers Nu first.
MURVEX_FIELD_AT(SResult, maxNf, 824);
MURVEX_FIELD_AT(SResult, maxNf_Mf, 832);
MURVEX_FIELD_AT(SResult, minNf, 840);
MURVEX_FIELD_AT(SResult, minNf_Mf, 848);
MURVEX_FIELD_AT(SResult, maxMf, 856);
MURVEX_FIELD_AT(SResult, maxMf_Nf, 864);
MURVEX_FIELD_AT(SResult, minMf, 872);
MURVEX_FIELD_AT(SResult, minMf_Nf, 880);
MURVEX_FIELD_AT(SResult, maxQf, 888);
MURVEX_FIELD_AT(SResult, maxQf_Nf, 896);
MURVEX_FIELD_AT(SResult, maxNu, 904);
MURVEX_FIELD_AT(SResult, maxNu_Mu, 912);
MURVEX_FIELD_AT(SResult, minNu, 920);
MURVEX_FIELD_AT(SResult, minNu_Mu, 928);
MURVEX_FIELD_AT(SResult, maxMu, 936);
MURVEX_FIELD_AT(SResult, maxMu_Nu, 944);
MURVEX_FIELD_AT(SResult, minMu, 952);
MURVEX_FIELD_AT(SResult, minMu_Nu, 960);
MURVEX_FIELD_AT(SResult, maxQu, 968);
MURVEX_FIELD_AT(SResult, maxQu_Nu, 976);
MURVEX_FIELD_AT(SResult, maxNfS, 984);
MURVEX_FIELD_AT(SResult, maxNfS_MSf, 992);
MURVEX_FIELD_AT(SResult, minNfS, 1000);
MURVEX_FIELD_AT(SResult, minNfS_MSf, 1008);
MURVEX_FIELD_AT(SResult, maxMSf, 1016);
MURVEX_FIELD_AT(SResult, maxMSf_Nf, 1024);
MURVEX_FIELD_AT(SResult, minMSf, 1032);
MURVEX_FIELD_AT(SResult, minMSf_Nf, 1040);
MURVEX_FIELD_AT(SResult, maxNuS, 1048);
MURVEX_FIELD_AT(SResult, maxNuS_MSu, 1056);
MURVEX_FIELD_AT(SResult, minNuS, 1064);
MURVEX_FIELD_AT(SResult, minNuS_MSu, 1072);
MURVEX_FIELD_AT(SResult, maxMSu, 1080);
MURVEX_FIELD_AT(SResult, maxMSu_Nu, 1088);
MURVEX_FIELD_AT(SResult, minMSu, 1096);
MURVEX_FIELD_AT(SResult, minMSu_Nu, 1104);
MURVEX_FIELD_AT(SResult, maxQSu, 1112);
MURVEX_FIELD_AT(SResult, maxQSu_Nu, 1120);
// Closes the record: 1128 + 38 * 4 = 1280.
MURVEX_FIELD_AT(SResult, iGov, 1128);

}  // namespace Murvex
