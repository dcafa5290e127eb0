// The stress points of one prepared section.  A point's stresses are linear
// in the internal forces, so what the cross-section library derives from the
// geometry (its stresses per unit force) is asked once per point and section;
// a force set then costs a few multiply-adds per point.
#pragma once

#include <bit>
#include <cstddef>
#include <vector>

#include "JqxReg.h"

namespace Ferrant {

class PreparedPoints {
 public:
  static constexpr std::size_t kForces = 8;

  struct Point {
    int fibre = 0;
    double xl = 0.0;
    bool valid = false;  // false: the library could not give the point
    // Bit k set where the unit stress of force k is not zero.
    unsigned char sigmaTerms = 0, tauTerms = 0;
    JqxExtPoint unit{};  // sigma and tau per unit force, in the library's order
  };

  // The stress under finite forces in the library's order: the sum of the
  // terms in the library's order.  A zero term adds an exact zero to the sum
  // (the product of zero with a finite force), so leaving it out changes no
  // bit of the sum.
  static double Sum(unsigned terms, const double (&unit)[kForces], const double* forces) {
    double v = 0.0;
    for (; terms != 0; terms &= terms - 1) {
      const int k = std::countr_zero(terms);
      v += unit[k] * forces[k];
    }
    return v;
  }

  // Forgets every point: the section changed.
  void Clear() { byElement_.clear(); }

  // The point of element, fibre and x/l, prepared by prepare(JqxExtPoint&)
  // -> bool the first time it is asked for.  element must be a valid index.
  template <class Prepare>
  const Point& Find(int element, int fibre, double xl, Prepare&& prepare) {
    const std::size_t e = static_cast<std::size_t>(element);
    if (e >= byElement_.size()) byElement_.resize(e + 1);
    Element& slot = byElement_[e];
    std::vector<Point>& points = slot.points;
    // An element has a few dozen points at most: a linear search beats a
    // map.  A check asks for the points in the order it asked the first
    // time, so the search starts after the point found last.
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t at = slot.next + k;
      if (at >= n) at -= n;
      const Point& p = points[at];
      if (p.fibre == fibre && p.xl == xl) {
        slot.next = at + 1;
        return p;
      }
    }
    slot.next = n + 1;  // the new point's successor: the first, after wrapping
    Point p;
    p.fibre = fibre;
    p.xl = xl;
    p.valid = prepare(p.unit);
    if (p.valid) {
      p.sigmaTerms = TermsOf(p.unit.sigma);
      p.tauTerms = TermsOf(p.unit.tau);
    }
    points.push_back(p);
    return points.back();
  }

 private:
  static unsigned char TermsOf(const double (&unit)[kForces]) {
    unsigned char terms = 0;
    for (std::size_t k = 0; k < kForces; ++k)
      if (unit[k] != 0.0) terms = static_cast<unsigned char>(terms | (1u << k));
    return terms;
  }

  struct Element {
    std::vector<Point> points;
    std::size_t next = 0;  // where the next search starts
  };
  std::vector<Element> byElement_;
};

}  // namespace Ferrant
