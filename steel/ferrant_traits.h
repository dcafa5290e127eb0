// What sets the two builds of the steel library apart.  Both build the same
// member object and export frame; each shared library hands its traits to
// every member it creates and to its last-error text.
#pragma once

#include <array>

namespace Ferrant {

struct FerrantTraits {
  // Plate elements a member may have; the element-indexed tables and
  // records hold one entry more.
  int maxElements;
  // Error number that stands for any failure other than an error number.
  int fatalError;
  // Message of each error number; null where the number has none.
  std::array<const char*, 23> errorTexts;
  // Whether members write a trace file and rotate their own profile by the
  // Start angle.
  bool traces;
  bool rotates;
  // The buckling coefficients and imperfection factors of the norms "AISC"
  // and "CSA" replace the Eurocode values.
  bool aiscRules;
  // Stress ratios below -1 are taken as -1 by the buckling coefficients.
  bool kSigmaPsiFromMinusOne;
  // The closed-form plastic values of rolled I-sections count the fillets
  // (else they take the plates alone).
  bool closedFormFillets;
  // The plastic-value search scales a trial force up while its utilisation
  // is at most this.
  double plasticSearchLow;
  // A plastic utilisation that cannot be computed is an error (else it is
  // returned negative).
  bool tsvFailureIsError;
  // The psi term of k_sigma of an internal plate for 0 > psi > -1
  // (7.81 - term psi + 9.78 psi²).
  double kSigmaPsiTerm;
  // Section values, the shape code and the plastic utilisation come from
  // the extension calls of JqxReg (JqxExt*), the shape values from the
  // extended record with the corner radii; the profile type is the
  // extension's code (136 unequal or differently rounded I, 137 T).
  bool extensionLibrary;
  // How many of FRT_xSetAdditionalValues' values the member takes: 3 (E, G,
  // length), or 7 with the weld flag, h, e and the crane fatigue value.
  int additionalValues;
  // The root radius under a crane wheel: the member's recorded largest
  // corner radius (else that of the web's and the top flange's lines).
  bool craneRadiusRecorded;
  // The offset of the plate checks' stress ratio max / (min + offset).
  double stressRatioOffset;
  // The reduced-stress check of the narrow build: sigma_x the larger end
  // stress of either sign, and of the summary only what the crane web gives
  // (utlSigmaZ its patch-loading ratio).
  bool narrowRedStress;
  // The crane fatigue check of the narrow build verifies its ranges itself:
  // no range limits, no principal-stress combination, one equivalent range
  // when the ranges are scaled by a thickness ratio, the interaction sum in
  // the last values.
  bool narrowKranFat;
  // A section known by its shape dimensions, or with stacked flange plates,
  // takes its end zones from those dimensions (a flange ends at the web's
  // face and root, a web at the flanges'), and stacked flange plates act as
  // one plate of their summed thickness.
  bool shapeEndZones;
};

// The full build, libFerrantG.so.
inline constexpr FerrantTraits kFerrantGTraits{
    149,
    20,
    {"NoError", "Illegal Norm", "Illegal DataBase", "Illegal Profil", "Illegal ProfHandle",
     "Illegal ProfCalculation", "Illegal TSVCalculation", "TooManyElements", "Illegal Ksi",
     "Illegal InternalForce", "Illegal Gamma", "kIllegalPlateBuckling_L", "kNoFlangeTElement",
     "kNoFlangeBElement", "kNoWebElement", "kIllegalParameter", "kIllegalWLine",
     "kIllegalProfilType", "kIllegalStiffener", "kOtherError", "FatalError",
     "No class4 -> a new crossection is not necessary", "Too many stiffener in plate"},
    true,
    true,
    true,
    false,
    false,
    0.1,
    false,
    6.29,
    false,
    3,
    false,
    0.0001,
    false,
    false,
    false,
};

// The narrow build, libFerrant.so: 49 plate elements, no trace, no
// rotation, the older error numbers (17 the fatal one, no texts for 15 and
// 16) and the extension calls of JqxReg.
inline constexpr FerrantTraits kFerrantTraits{
    49,
    17,
    {"NoError", "Illegal Norm", "Illegal DataBase", "Illegal Profil", "Illegal ProfHandle",
     "Illegal ProfCalculation", "Illegal TSVCalculation", "TooManyElements", "Illegal Ksi",
     "Illegal InternalForce", "Illegal Gamma", "kIllegalPlateBuckling_L", "kNoFlangeTElement",
     "kNoFlangeBElement", "kNoWebElement", nullptr, nullptr, "FatalError"},
    false,
    false,
    false,
    true,
    true,
    0.01,
    true,
    6.25,
    true,
    7,
    true,
    0.001,
    true,
    true,
    true,
};

}  // namespace Ferrant
