// The plastic utilisation of any thin-walled section given by its plates
// (channels, T, Z, angles, hollow sections, sections built from lines).
//
// The plates are cut into strips along their length and into two layers
// across their thickness; fillets are single fibres.  Each plate first
// takes its shear stress:
//   - Vy, Vz and a torque T are spread onto the plates as forces along their
//     centre lines, V_i = A_i·(α·e_y + β·e_z + γ·m_i) (m_i the plate line's
//     lever about the shear centre), the split with the least Σ V_i²/A_i
//     that meets the three resultants;  T is Mxs for open sections and
//     Mx + Mxs for closed ones;
//   - Mx of an open section (and Mxs where the plates give no lever, as in
//     angles and T) is plate torsion, an equal shear stress in every plate;
// and the shear stresses of one plate add up, τ = |V_i|/A_i + τ_torsion.
// A second split of the same resultants, the one with the least largest
// plate stress (every plate that helps at the same stress, the plates'
// plastic shear resistance), is tried too where it lowers that stress, and
// the smaller utilisation of the two holds (not for the torque of closed
// cells, whose plates cannot work apart).
// The bimoment Mw of an open section is an elastic warping stress
// Mw·ω/Σω²dA (ω the sectorial coordinate about the shear centre, made free
// of N, My and Mz).  Each fibre then has f·sqrt(1 - (τ/τR)²) - |σ_w| left,
// and the largest factor on N, My and Mz that these fibres carry follows
// from the plastic neutral axis: by duality it is the least over all axes
// of Σ A·f_i·|distance| per unit of the force's work, a convex, piecewise
// linear function of two parameters whose least value lies at an axis
// through two fibres; it is found exactly by walking from such axis to
// axis, each step a weighted median.
//
// Exact (up to the strips) for N, My and Mz together, with the plates'
// yield reduced for their shear, and for Vy, Vz alone; a lower bound, so on
// the safe side, for shear with the other forces (neither split need be the
// best one for them), for torsion (plate
// torsion, or for closed cells the shear-flow split above, which stays
// below Bredt's) and for the bimoment (an elastic warping stress).  Closed
// sections under a bimoment, or a force the plates cannot take at all,
// give a negative result.
#pragma once

#include "tsv_load.h"
#include "tsv_section.h"

namespace jqx {

// The plastic utilisation by the strip model; negative when it cannot be
// computed (see above).
double TsvGeneralUtilization(const TsvSection& section, double fyd, const TsvLoad& load);

}  // namespace jqx
