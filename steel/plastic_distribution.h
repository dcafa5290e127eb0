// The plastic stress distribution of a thin-walled section under an axial
// force and bending: every fibre at +-f, the neutral axis placed so that the
// section carries the axial force and turned so that its moment points as
// the applied one does.  It gives the compressed share alpha of each plate
// that the plastic width-to-thickness limits take (EN 1993-1-1 Table 5.2,
// DIN 18800-1 Tables 15 and 18).
//
// Each plate is the area between its two faces (a trapezoid, split into two
// triangles), not its centre line: the compressed area is then piecewise
// quadratic in the axis' offset, which is solved exactly, and the plastic
// moment turns strictly with the axis, so that a small moment about the weak
// axis turns the axis a little and never by a jump.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Ferrant::plastic {

// One straight plate: its ends (cm) in the section's axes, its thickness at
// each end (cm) and the stretch of its length, as shares 0 to 1 from end a,
// whose compressed share is asked for (the clear width between its end
// zones).
struct Plate {
  double ya = 0.0, za = 0.0, ye = 0.0, ze = 0.0;
  double ta = 0.0, te = 0.0;
  double from = 0.0, to = 1.0;
};

// The applied actions: N (kN, compression negative), My and Mz (kNm) as the
// cross-section library defines them (sigma = My (Iz z - Iyz y) / det +
// Mz (Iyz z - Iy y) / det), the centroid (cm), the second moments (cm^4) and
// the strength f (kN/cm²).
struct Actions {
  double N = 0.0, My = 0.0, Mz = 0.0;
  double yS = 0.0, zS = 0.0;
  double Iy = 0.0, Iz = 0.0, Iyz = 0.0;
  double f = 0.0;
};

// Whether the edge of a plate's stretch towards its end a (start) and the
// one towards its end e (end) lie on the compressed side: an outstand's
// tip is in compression or in tension in the distribution that gives its
// share.
struct Edges {
  bool start = false, end = false;
};

// A distribution found: the compressed share of each plate's stretch (0 to
// 1, in plate order; a plate counts as compressed where its more compressed
// face is) and which edges of the stretch that compresses, the angle of the
// axis' normal towards the tension side (rad, from y towards z), its offset
// from the centroid along that normal (cm) and how many directions of the
// axis were tried.
struct Distribution {
  std::vector<double> shares;
  std::vector<Edges> edges;
  double theta = 0.0, offset = 0.0;
  int turns = 0;
};

// The plates of one member's section, prepared once: the distribution of
// each new force set starts from the last one's angle, and bending about a
// principal axis finds its offset in a table of the compressed area.  Not
// for concurrent use (one per member).
class Section {
 public:
  Section(std::span<const Plate> plates, double yS, double zS, double Iy, double Iz, double Iyz);

  // The distribution under N (kN), My, Mz (kNm) at strength f (kN/cm²);
  // empty only where none can be had (no material, no strength, forces
  // that are not finite).
  std::optional<Distribution> Distribute(double N, double My, double Mz, double f);

  double Area() const { return area_; }

 private:
  // The compressed area as a function of the offset in one direction:
  // sorted breakpoints, the area at each and the quadratic that follows it.
  struct AreaTable {
    double theta = 0.0;
    std::vector<double> at, area, slope, curvature;
  };
  struct Triangle {
    std::array<double, 3> y, z;  // relative to the centroid
    double area, gy, gz;         // area and its first moments
  };
  struct Sorted {
    std::array<double, 3> s;
    std::array<std::uint8_t, 3> vertex;
  };
  struct Evaluation {
    double theta, offset, My, Mz;
  };

  void Turn(double theta);
  double Offset(double target, double start) const;
  double TableOffset(const AreaTable& table, double target) const;
  // The table of the principal direction the elastic axis' normal lies on
  // (either sense), with the axis' angle; none where it lies on neither.
  const AreaTable* PrincipalTable(double thetaElastic, double* theta);
  std::optional<Distribution> Remember(Distribution d, std::optional<double> slope);
  AreaTable BuildTable(double theta);
  Evaluation Evaluate(double theta, double target, double start, const AreaTable* table);
  // The shares and compressed edges of every plate for the axis at angle
  // theta and offset d into out.
  void Shares(double theta, double d, Distribution& out) const;
  // Every plate wholly compressed, or wholly in tension.
  void Uniform(bool compressed, Distribution& out) const;

  std::vector<Plate> plates_;
  std::vector<Triangle> triangles_;
  std::vector<Sorted> turned_;  // the triangles seen across the current axis
  double yS_, zS_, Iy_, Iz_, Iyz_;
  double area_ = 0.0, gy_ = 0.0, gz_ = 0.0;
  double lo_ = 0.0, hi_ = 0.0;  // extreme ordinates of the current axis
  std::vector<AreaTable> tables_;
  std::optional<double> lastTheta_;
  double lastSlope_ = 1.0;
};

// The compressed shares for one force set, on a section prepared for it.
std::optional<std::vector<double>> CompressedShares(std::span<const Plate> plates,
                                                    const Actions& a);

}  // namespace Ferrant::plastic
