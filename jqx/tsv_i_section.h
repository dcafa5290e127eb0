// The partial internal forces method for I-sections (doubly or
// mono-symmetric, rolled with fillets or welded), after R. Kindmann and
// J. Frickel, "Elastische und plastische Querschnittstragfähigkeit",
// Ernst & Sohn 2002.
//
// The section is taken as three plates: the two flanges and the web.  The
// eight forces are split into forces of these plates:
//   - Vz is the web's shear; Vy and the secondary torsion Mxs are the flange
//     shears, the part of Vy of each flange fixed by the shear centre;
//   - primary torsion Mx is plate torsion, a shear stress of equal size in
//     every plate (each plate's share proportional to its plastic torsion
//     moment l·t²/2 · τR);
//   - Mz and the bimoment Mw are the flanges' bending in their own plane:
//     Mz = Mo + Mu (+ the web's small bending across its thickness) and
//     Mw = -ao·Mo + au·Mu with ao, au the distances of the flange centre
//     lines from the shear centre; the web's share of Mz is either in
//     proportion to its plastic moment or only what the flanges cannot
//     take, whichever carries more;
//   - N and My are shared by the flanges' normal forces and the web's normal
//     force and bending; this share is free and is chosen best (below).
// Each plate's yield strength is reduced for its shear stress,
// f·sqrt(1 - (τ/τR)²).  A flange carries its in-plane moment in its outer
// parts at full yield and its normal force in the core left in between, so
// the core's position fixes where the flange force acts.  The web carries
// (n² + |m| + |m_across|) <= 1, the rectangle's exact interaction for N
// and M, with the bending across its thickness added on the safe side.
//
// The utilisation is 1/λ, λ the largest factor on all forces at which such
// a split exists.  For a given λ the best N/My split is a concave problem in
// the web's normal force with closed-form pieces; λ itself is found as the
// root of that margin.  Fillets (the section's lumps) belong to the nearer
// flange, at their own places, so they count in N, My, Mz and Mw.
//
// Exact for every force alone (the plastic resistance of the plate model)
// and for the interaction of N, My, Vz, Vy; the bending of a flange about
// its own axis is left out, on the safe side.
#pragma once

#include <optional>
#include <vector>

#include "tsv_load.h"
#include "tsv_section.h"

namespace jqx {

// A flange with its fillets as a symmetric strip about the web line: what
// is left for the normal force once its outer parts carry a moment.
class TsvFlange {
 public:
  TsvFlange() = default;
  TsvFlange(double width, double thickness, double z);
  // One fillet on each side of the web at the distance e, each of area a.
  void AddLumpPair(double e, double z, double area);

  double Width() const { return width_; }
  double Thickness() const { return thickness_; }
  double Z() const { return z_; }  // centre line
  double PlateArea() const { return width_ * thickness_; }
  double Area() const;
  // In-plane plastic moment per unit yield strength.
  double PlasticModulus() const;

  struct Core {
    double area = -1;  // negative: the moment exceeds the flange
    double z = 0;      // where the core's normal force acts
  };
  // The core left when the outer parts carry the moment w·f (w >= 0).
  Core CoreFor(double w) const;

 private:
  struct Piece {
    double y1, y2, density, zDensity;  // on one side of the web, y1 < y2
  };
  void Split() const;

  double width_ = 0, thickness_ = 0, z_ = 0;
  struct Lump {
    double e, z, area;
  };
  std::vector<Lump> lumps_;
  mutable std::vector<Piece> pieces_;  // built on first use
};

struct TsvIGeometry {
  double yw = 0;              // web line
  TsvFlange top, bottom;      // top: smaller z
  double webZ1 = 0, webZ2 = 0, tw = 0;
  double ao = 0, au = 0;      // shear centre to the flange centre lines
  double torsionModulus = 0;  // Σ l·t²/2 of the plates

  // The I of the section, or nothing when it is not one (then the general
  // method applies).
  static std::optional<TsvIGeometry> Detect(const TsvSection& section);
};

// The plastic utilisation of an I-section; negative when the forces cannot
// be carried at all.
double TsvIUtilization(const TsvIGeometry& g, const TsvSection& section, double fyd,
                       const TsvLoad& load);

}  // namespace jqx
