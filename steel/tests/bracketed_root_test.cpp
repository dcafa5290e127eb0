// Brent's method on a bracket against functions whose roots are known in
// closed form (or as a published constant).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "bracketed_root.h"

namespace {

using Ferrant::roots::FindRoot;
using Ferrant::roots::Probe;
using Ferrant::roots::Root;
using Ferrant::roots::Settings;

constexpr double kTolerance = 1e-12;

// Each probe carries 2 x, so that the point returned can be checked to come
// with what was found there.
struct Counted {
  std::function<double(double)> f;
  int calls = 0;
  Probe<double> operator()(double x) {
    ++calls;
    return {x, f(x), 2.0 * x, true};
  }
};

Root<double> Solve(Counted& fn, double from, double to, double firstStep, int cap = 100) {
  const Probe<double> a = fn(from);
  const Probe<double> c = fn(to);
  return FindRoot(std::ref(fn), a, c, firstStep, Settings{kTolerance, cap});
}

// x³ - 2 (root 2^(1/3)), 2 - x³ (the same root, falling), cos x - x (the
// Dottie number 0.7390851332151606416553...), and a step from +1 to -1 at
// 0.3 (no interpolation helps: bisection down to the tolerance).  Each to
// the tolerance in few probes, from either end.
TEST(BracketedRoot, ClosedFormRootsToTheTolerance) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    double from, to, root;
    int mostProbes;
  };
  const double cubeRoot2 = std::cbrt(2.0);
  const Case cases[] = {
      {"x^3 - 2", [](double x) { return x * x * x - 2.0; }, 0.0, 2.0, cubeRoot2, 12},
      {"2 - x^3", [](double x) { return 2.0 - x * x * x; }, 0.0, 2.0, cubeRoot2, 12},
      {"cos x - x", [](double x) { return std::cos(x) - x; }, 0.0, 0.5 * std::numbers::pi,
       0.7390851332151606, 8},
      {"step at 0.3", [](double x) { return x < 0.3 ? 1.0 : -1.0; }, 0.0, 1.0, 0.3, 45},
  };
  for (const Case& c : cases) {
    for (bool reversed : {false, true}) {
      const std::string at = std::string(c.name) + (reversed ? " from the right" : " from the left");
      Counted fn{c.f};
      const double from = reversed ? c.to : c.from, to = reversed ? c.from : c.to;
      // A first step beyond the bracket: the midpoint instead.
      const Root<double> root = Solve(fn, from, to, 10.0);
      EXPECT_TRUE(root.converged) << at;
      EXPECT_NEAR(root.best.x, c.root, 2 * kTolerance) << at;
      EXPECT_EQ(root.best.at, 2.0 * root.best.x) << at;
      EXPECT_EQ(root.probes, fn.calls - 2) << at;
      EXPECT_LE(root.probes, c.mostProbes) << at;
    }
  }
}

// The first probe lands where the caller's guess puts it, where that lies
// strictly inside the bracket, else at its midpoint: x³ - 2 from 1 towards
// 2, the Newton step -f / f' = 1 / 3 lands at 4/3.
TEST(BracketedRoot, FirstStepAsGuessed) {
  struct Case {
    double step, firstX;
  };
  const Case cases[] = {{1.0 / 3.0, 1.0 + 1.0 / 3.0}, {-0.2, 1.5}, {0.0, 1.5}, {1.0, 1.5}, {5.0, 1.5}};
  for (const Case& c : cases) {
    Counted fn{[](double x) { return x * x * x - 2.0; }};
    double first = 0.0;
    auto recording = [&](double x) {
      if (fn.calls == 2) first = x;
      return fn(x);
    };
    const Probe<double> a = fn(1.0), far = fn(2.0);
    const Root<double> root = FindRoot(recording, a, far, c.step, Settings{kTolerance, 100});
    EXPECT_EQ(first, c.firstX) << "step " << c.step;
    EXPECT_NEAR(root.best.x, std::cbrt(2.0), 2 * kTolerance) << "step " << c.step;
  }
}

// The far end known by its sign alone (an estimate of its value) is never
// the answer, even where its estimate is smaller than every probe's value.
TEST(BracketedRoot, FarEndKnownBySignAlone) {
  Counted fn{[](double x) { return x * x * x - 2.0; }};
  const Probe<double> a = fn(0.0);
  const Probe<double> far{2.0, 1e-9, 0.0, false};
  const Root<double> root = FindRoot(std::ref(fn), a, far, 10.0, Settings{kTolerance, 100});
  EXPECT_TRUE(root.converged);
  EXPECT_NEAR(root.best.x, std::cbrt(2.0), 2 * kTolerance);
  EXPECT_TRUE(root.best.probed);
}

// At the cap the search ends with the bracket's best point: the probed end
// of the last bracket with the smaller |f|, with what was found there,
// also where that is not the last probe.  A
// step of -1 to the right of 0.3 and 0.5 to its left, on [0, 1], two
// probes: the midpoint 0.5 (f -1), then the secant through (0, 0.5) and
// (0.5, -1), 1/6 (f 0.5); the bracket [1/6, 0.5], its best end 1/6.
TEST(BracketedRoot, CapReturnsTheBracketsBestPoint) {
  Counted fn{[](double x) { return x < 0.3 ? 0.5 : -1.0; }};
  const Root<double> capped = Solve(fn, 0.0, 1.0, 10.0, 2);
  EXPECT_FALSE(capped.converged);
  EXPECT_EQ(capped.probes, 2);
  EXPECT_DOUBLE_EQ(capped.best.x, 1.0 / 6.0);
  EXPECT_EQ(capped.best.f, 0.5);
  EXPECT_EQ(capped.best.at, 2.0 * capped.best.x);
  EXPECT_TRUE(capped.best.probed);
  // One probe: the midpoint 0.5 (f -1) is worse than the start 0 (f 0.5),
  // which stays the bracket's best point although the finder did not
  // probe it last.
  Counted once{fn.f};
  const Root<double> first = Solve(once, 0.0, 1.0, 10.0, 1);
  EXPECT_FALSE(first.converged);
  EXPECT_EQ(first.probes, 1);
  EXPECT_EQ(first.best.x, 0.0);
  EXPECT_EQ(first.best.f, 0.5);
  EXPECT_EQ(first.best.at, 0.0);
  // Without the cap the same search ends at the step.
  Counted free{fn.f};
  const Root<double> root = Solve(free, 0.0, 1.0, 10.0);
  EXPECT_TRUE(root.converged);
  EXPECT_NEAR(root.best.x, 0.3, 2 * kTolerance);
}

}  // namespace
