// Formulas of plate buckling by the reduced-stress method (EN 1993-1-5
// section 10) and what it takes from sections 4 to 6 and 8 and Annexes A
// and B, free of the member.  Lengths cm, forces kN, stresses kN/cm² unless
// said.
#pragma once

#include <vector>

namespace Ferrant::redstress {

// sigma_E = pi² E t² / (12 (1 - nu²) b²) at E = 21000 kN/cm², kN/cm².
double EulerStress(double t, double b);

// EN 1993-1-5 section 6: a web of depth hw and thickness tw between
// transverse stiffeners a apart, under a load spread over ss on a flange of
// thickness tf and width bf; E and fy in N/mm².
struct PatchLoading {
  double kF = 0.0;       // (6.6) case (a)
  double Fcr = 0.0;      // (6.5)
  double ly = 0.0;       // (6.10), at most a
  double Fy = 0.0;       // ly tw fy
  double lambdaF = 0.0;  // (6.4)
  double chiF = 0.0;     // (6.3)
  double Leff = 0.0;     // (6.2): chiF ly
};
PatchLoading PatchLoadingOfWeb(double hw, double tw, double tf, double bf, double a, double ss,
                               double E, double fy);

// EN 1993-1-5 section 8: (hw / tw) / (k E / fyf sqrt(Aw / Afc)), the ratio
// of the web's slenderness to its limit against flange-induced buckling; 0
// without a compression flange.
double FlangeInducedRatio(double hw, double tw, double Afc, double k, double E, double fy);

// EN 1993-1-5 Annex B (B.1): rho of the plate slenderness lambdaP with the
// imperfection alphaP and the plateau lambdaP0; 1 on the plateau.
double RhoAnnexB(double lambdaP, double alphaP, double lambdaP0);

// |critical / acting|, or 999999 ("never") for a stress that does not act.
double CriticalFactor(double critical, double acting);

// Annex B Table B.1: the plateau lambda_p0 of the transverse stress.
inline constexpr double kTransversePlateau = 0.80;

// EN 1993-1-5 (10.6) as the check takes it: the critical factor of the
// whole stress field from those of its longitudinal, transverse and shear
// parts.
double FieldCriticalFactor(double alphaX, double alphaZ, double alphaTau);

// EN 1993-1-5 (10.5) as a ratio: etaX, etaZ are sigma_x, sigma_z over
// rho fy / gamma_M1, etaTau is tau over chi_w fy / (gamma_M1 sqrt 3).  The
// cross term takes sigma_x where sigma_z acts, signed (compression
// positive): etaXAtZ; V = rhoX rhoZ when both compress, else 1 with the
// signed product (a tensile sigma_x adds).
double InteractionRatio(double etaX, double etaZ, double etaTau, double etaXAtZ, double rhoX,
                        double rhoZ);

// EN 1993-1-5 (4.13): the interpolation of plate-like rho and column-like
// chiC by xi = sigma_cr,p / sigma_cr,c - 1; taken only for 0 < xi < 1
// (outside, the caller keeps its value).
double ColumnLikeInterpolation(double rho, double chiC, double xi);

// EN 1993-1-5 5.2(1) and Table 5.1: eta (1.2 up to S460, then 1.0).
double ShearEta(double fy);
// Table 5.1: chi_w of the shear slenderness lambdaW; rigid end posts take
// 1.37 / (0.7 + lambdaW) from 1.08 on, non-rigid ones 0.83 / lambdaW.
double ChiW(double lambdaW, double eta, bool rigidEndPost);

// EN 1993-1-5 A.2.2: the elastic critical stress of a stiffener column of
// second moment Isl and area Asl (with its attached plate) on a plate of
// thickness t whose sub-panels b1, b2 (cm) it separates, length a; Ek the
// modulus in kN/cm².
double StiffenerCriticalStress(double Isl, double Asl, double t, double b1, double b2, double a,
                               double Ek);
// (A.4): the length from which the stiffener buckles in several waves.
double StiffenerWaveLength(double Isl, double t, double b1, double b2);

// A longitudinal stiffener as the plate's own buckling sees it: position
// from the compressed edge (cm), bending stiffness E I about the plate's
// mid-plane (kN cm²) and area (cm², the stiffener alone).
struct PlateStiffener {
  double y = 0.0, EI = 0.0, area = 0.0;
};

// An upper bound of the elastic critical stress (kN/cm², at the compressed
// edge) of a plate a long, b wide and t thick, simply supported on its four
// edges, under sigma(y) = sigma_c (1 - (1 - psi) y / b) with its
// longitudinal stiffeners: the least Rayleigh quotient, stiffeners
// included, of the buckled shapes of the same plate without them (m
// half-waves along it, a sine series across).  With stiffeners of no
// stiffness it is the unstiffened plate's sigma_cr; it grows with them.
// Ek in kN/cm².  Infinity where no shape buckles.
double StiffenedPlateRayleighStress(double a, double b, double t, double psi, double Ek,
                                    const std::vector<PlateStiffener>& stiffeners);

// EN 1993-1-5 A.3: k_tau of a web of depth b, thickness t and length a with
// longitudinal stiffeners of second moment sumIsl (taken as sumIsl / 3,
// 5.3(4) and A.3(1)), not more than the k_tau of any sub-panel of width W.
double StiffenedShearCoefficient(double a, double b, double t, double sumIsl,
                                 const std::vector<double>& subPanels);

// k_sigma,z of a plate a long and b wide under a transverse load spread
// over c, interpolated in the table of the check.  a, b or c below 0.01:
// error 15 (name "Calc_PB_Calc_kSigmaZ (Parameter a)" etc.); no interval:
// error 19.
double KSigmaZ(double a, double b, double c);

}  // namespace Ferrant::redstress
