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
};

}  // namespace Ferrant
