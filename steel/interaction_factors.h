// Interaction factors of EN 1993-1-1 Annex B (method 2).  6.3.3(1), (4):
// Table B.1 for members not susceptible to torsional deformations (hollow
// sections, or lateral-torsional buckling prevented: chi_LT = 1), Table B.2
// for members susceptible to them, whose k_yy, k_yz and k_zz are those of
// Table B.1 and whose k_zy has its own rule for every section.  n = N_Ed /
// (chi · N_Rd) of the axis; Cm the equivalent uniform moment factor.  The
// elastic column serves cross-section classes 3 and 4, the plastic column
// classes 1 and 2; the rectangular hollow section has rows of its own.
#pragma once

namespace Ferrant::interaction {

enum class Table { kB1, kB2 };

struct Basis {
  bool elastic = false;          // class 3 or 4
  bool hollowRectangle = false;  // rectangular or square hollow section
  Table table = Table::kB2;
};

// One axis's terms: relative slenderness, n and its moment factor Cm.
struct Axis {
  double lambdaBar = 0.0, n = 0.0, cm = 1.0;
};

double Kyy(const Basis& b, double lambdaBar, double n, double cm);
double Kzz(const Basis& b, double lambdaBar, double n, double cm);
double Kyz(const Basis& b, double lambdaBar, double n, double cm);
// Table B.1: 0.6 k_yy (plastic) or 0.8 k_yy (elastic) of the y axis;
// Table B.2: from lambdaBar_z and n_z, dividing by C_mLT - 0.25.
double Kzy(const Basis& b, const Axis& y, const Axis& z, double cmLT);

}  // namespace Ferrant::interaction
