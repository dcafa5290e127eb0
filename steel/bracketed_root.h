// Brent's method on a bracket: the root of a function whose sign differs
// at the bracket's ends, to a tolerance in x, in a capped number of probes.
// Inverse quadratic or secant interpolation where it stays safely inside
// the bracket, else bisection, so that the bracket always shrinks.
//
// The far end of the bracket may be known by its sign alone (its value an
// estimate that interpolation may use until the end is reached); it is then
// never taken as the answer.  Each probe carries what the caller found
// there (At), so that the point returned comes with it.
#pragma once

#include <cmath>

namespace Ferrant::roots {

// A point of the function: x, f(x), what the caller found there, and
// whether it was probed (not, for a far end known by its sign alone).
template <class At>
struct Probe {
  double x = 0.0, f = 0.0;
  At at{};
  bool probed = true;
};

struct Settings {
  double tolerance = 0.0;  // in x
  int maxProbes = 0;       // probes the finder may make
};

template <class At>
struct Root {
  // Within the tolerance of the root or, at the cap, the bracket's best
  // point (the probed end of smaller |f|).
  Probe<At> best;
  // The probe before it on the last secant (for the slope there).
  Probe<At> previous;
  int probes = 0;  // made by the finder
  bool converged = false;
};

// ---- The steps, on plain values -------------------------------------------
struct Point {
  double x, f;
};
// The step d and the one before it, e.
struct Steps {
  double d, e;
};

// Brent's tolerance at x: 2 eps |x| + tolerance / 2.
double ToleranceAt(double x, double tolerance);
// b is the root within tol: the bracket [b, c] is that narrow, f(b) is 0, or
// the secant through a and b, sloped as the function runs across the
// bracket, puts the root within tol / 2 of b.
bool Converged(Point a, Point b, Point c, double tol, bool falling);
// The next step from b (a the previous point, c the bracket's other end).
Steps NextStep(Point a, Point b, Point c, double tol, Steps last);
// b plus the step, at least tol towards c.
double NextX(Point b, Point c, double tol, const Steps& step);

// The root between a (probed) and c, the bracket's other end, whose f has
// the other sign; the first probe at a.x + firstStep (a guess: where it
// would not land strictly inside the bracket, the midpoint).  probe(x) returns the
// Probe<At> at x.
template <class At, class ProbeAt>
Root<At> FindRoot(ProbeAt&& probe, Probe<At> a, Probe<At> c, double firstStep,
                  const Settings& settings) {
  const auto at = [](const Probe<At>& p) { return Point{p.x, p.f}; };
  const bool falling = (c.x - a.x) * (c.f - a.f) < 0.0;
  const double towardsC = (c.x > a.x ? 1.0 : -1.0) * firstStep;
  if (!(towardsC > 0.0 && towardsC < std::fabs(c.x - a.x))) firstStep = 0.5 * (c.x - a.x);
  Root<At> root;
  Probe<At> b = probe(a.x + firstStep);
  ++root.probes;
  if ((b.f > 0.0) != (a.f > 0.0)) c = a;
  Steps step{b.x - a.x, b.x - a.x};
  for (;;) {
    if ((b.f > 0.0) == (c.f > 0.0)) {
      c = a;
      step.d = step.e = b.x - a.x;
    }
    // b the better end; a far end not yet probed never takes its place.
    if (std::fabs(c.f) < std::fabs(b.f) && c.probed) {
      a = b, b = c, c = a;
    }
    const double tol = ToleranceAt(b.x, settings.tolerance);
    root.converged = Converged(at(a), at(b), at(c), tol, falling);
    if (root.converged || root.probes >= settings.maxProbes) break;
    step = NextStep(at(a), at(b), at(c), tol, step);
    const double x = NextX(at(b), at(c), tol, step);
    a = b;
    b = probe(x);
    ++root.probes;
  }
  root.best = b;
  root.previous = a;
  return root;
}

}  // namespace Ferrant::roots
