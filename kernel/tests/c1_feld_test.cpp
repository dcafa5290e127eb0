#include "c1_feld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "c1_exception.h"
#include "dump_capture.h"

namespace {

std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const C1Exception& e) {
    return e.Text();
  }
  return "no exception";
}

C1Feld Span(double l, double q1, double q2) {
  C1Feld f(l);
  f.Lasten.AddTrapezLast(1, 0, l, q1, q2, "", 1);
  return f;
}

TEST(C1Feld, LengthTestNamesTheOperation) {
  double a = 0, b = 0;
  const auto ops = [&](C1Feld& f) {
    return std::vector<std::pair<std::string, std::function<void()>>>{
        {"C1Feld::SetMB,  Feldl\xE4nge <= 0", [&] { f.SetMB(1, 1, 0); }},
        {"C1Feld::GetMB, FeldL\xE4nge <= 0", [&] { f.GetMB(1, 1); }},
        {"C1Feld::SetQ0, FeldL\xE4nge <= 0", [&] { f.SetQ0(1, 1, 0); }},
        {"C1Feld::GetQ0,  Feldl\xE4nge <= 0", [&] { f.GetQ0(1, 1); }},
        {"C1Feld::Nx,  Feldl\xE4nge <= 0", [&] { f.Nx(1, 0); }},
        {"C1Feld::Mx,  Feldl\xE4nge <= 0", [&] { f.Mx(1, 0, 0, 0); }},
        {"C1Feld::qx,  Feldl\xE4nge <= 0", [&] { f.qx(1, 0, 0, 0); }},
        {"C1Feld::Q0,  Feldl\xE4nge <= 0", [&] { f.Q0(1, a, b); }},
        {"C1Feld::MaxFeldMoment,  Feldl\xE4nge <= 0", [&] { f.MaxFeldMoment(1, 0, 0, 0, 0, a, b); }},
        {"C1Feld::QNullstelle,  Feldl\xE4nge <= 0", [&] { f.QNullstelle(1, 0, 0, 0, 1, 11, 0, 3); }},
        {"C1Feld::Lastglieder,  Feldl\xE4nge <= 0", [&] { f.Lastglieder(1, 1, 1, a, b); }},
        {"C1Feld::EinspM,  Feldl\xE4nge <= 0", [&] { f.EinspM(1, 1, 1, a, b); }},
        {"C1Feld::DelSchnittkraefte,  Feldl\xE4nge <= 0", [&] { f.DelSchnittkraefte(); }},
    };
  };
  // An infinite length fails too: every result would be NaN.
  for (double l : {0.0, 0.00009, -1.0, std::nan(""), HUGE_VAL}) {
    C1Feld f(l);
    for (auto& [text, op] : ops(f)) EXPECT_EQ(Message(op), text) << l;
  }
  // 0.0001 passes everywhere but in GetMB and SetQ0.
  C1Feld f(0.0001);
  for (auto& [text, op] : ops(f)) {
    const bool strict = text.find("GetMB") != std::string::npos || text.find("SetQ0") != std::string::npos;
    EXPECT_EQ(Message(op), strict ? text : "no exception") << text;
  }
}

TEST(C1Feld, EndValuesGrowInStepsOfFiveAndRefuseBadArguments) {
  C1Feld f(1.0);
  EXPECT_EQ(f.GetMaxLf(), 20);
  EXPECT_EQ(f.SetMB(27, 2, 3.5), 1);
  EXPECT_EQ(f.GetMaxLf(), 30);
  EXPECT_EQ(f.GetAnzLf(), 27);
  EXPECT_EQ(f.GetMB(27, 2), 3.5);
  EXPECT_EQ(f.GetMB(28, 2), 0.0);
  EXPECT_EQ(f.GetMB(27, 3), 0.0);
  EXPECT_EQ(f.SetQ0(1, 0, 1.0), 0);
  // A negative load case would write before the tables.
  EXPECT_EQ(f.SetMB(-1, 1, 9.0), 0);
  EXPECT_EQ(f.SetQ0(-5, 2, 9.0), 0);
  EXPECT_EQ(f.GetMB(-1, 1), 0.0);
  EXPECT_EQ(f.GetAnzLf(), 27);
  EXPECT_EQ(f.DelSchnittkraefte(), 1);
  EXPECT_EQ(f.GetMB(27, 2), 0.0);
  EXPECT_EQ(f.GetAnzLf(), 27);

  f.SetIy(0.001);
  EXPECT_EQ(f.GetIy(), 1.0);
  EXPECT_EQ(f.SetIy(-2), 0);
  EXPECT_EQ(f.SetE(21000), 1);
}

// Load terms of a uniform load: L = R = q l^2 / 4 (Clapeyron).
TEST(C1Feld, UniformLoadTermsAndFixedEndMoments) {
  const double q = 10, l = 6;
  const C1Feld f = Span(l, q, q);
  double L = 0, R = 0, MA = 0, MB = 0;
  f.Lastglieder(1, 1, 1, L, R);
  EXPECT_DOUBLE_EQ(L, q * l * l / 4);
  EXPECT_DOUBLE_EQ(R, q * l * l / 4);
  f.EinspM(1, 1, 1, MA, MB);
  EXPECT_DOUBLE_EQ(MA, -0.25 * 0.3333333 * q * l * l);
  EXPECT_DOUBLE_EQ(MB, MA);
  f.EinspM(1, 0, 1, MA, MB);
  EXPECT_EQ(MA, 0.0);
  EXPECT_DOUBLE_EQ(MB, -0.125 * q * l * l);  // propped cantilever q l^2 / 8
  f.EinspM(1, -1, 1, MA, MB);
  EXPECT_EQ(MA, 0.0);
  EXPECT_EQ(MB, 0.0);
  f.Lastglieder(1, 0, -1, L, R);
  EXPECT_EQ(L, 0.0);
  EXPECT_EQ(R, 0.0);
}

TEST(C1Feld, TriangularLoadTermsWithTheRoundedThird) {
  const double q = 12, l = 5;
  double L = 0, R = 0;
  Span(l, 0, q).Lastglieder(1, 1, 1, L, R);
  EXPECT_NEAR(R, (0.3333 - 0.2) * q * l * l, 1e-9);
  EXPECT_NEAR(L, (0.25 - 0.3333 + 0.2) * q * l * l, 1e-9);
  double L2 = 0, R2 = 0;
  Span(l, q, 0).Lastglieder(1, 1, 1, L2, R2);
  EXPECT_NEAR(L2, R, 1e-9);
  EXPECT_NEAR(R2, L, 1e-9);
}

// Simple beam under uniform load: reactions q l / 2, midspan moment q l^2 / 8.
TEST(C1Feld, SimpleBeamShearsMomentAndFieldMaximum) {
  const double q = 10, l = 5;
  C1Feld f = Span(l, q, q);
  double QA = 0, QB = 0;
  EXPECT_EQ(f.Q0(1, QA, QB), 0);
  EXPECT_DOUBLE_EQ(QA, q * l / 2);
  EXPECT_DOUBLE_EQ(QB, -q * l / 2);
  EXPECT_NEAR(f.Mx(1, 0, 0, l / 2), q * l * l / 8, 1e-12);
  double Mmax = 0, xMax = 0;
  EXPECT_EQ(f.SetSchnittkraefte(1, 0, 0, Mmax, xMax), 1);
  EXPECT_NEAR(xMax, l / 2, 1e-3);
  EXPECT_NEAR(Mmax, q * l * l / 8, 1e-4);
  EXPECT_DOUBLE_EQ(f.GetQ0(1, 1), q * l / 2);
  EXPECT_NEAR(f.qx(1, QA, QB, l), -q * l / 2, 1e-12);
}

TEST(C1Feld, PointAndMomentLoadsAtTheirEdges) {
  C1Feld f(4.0);
  f.Lasten.AddEinzelLast(1, 1.0, 8.0, "", 1);
  EXPECT_DOUBLE_EQ(f.qx(1, 6.0, -2.0, 1.0), 6.0);  // not yet at x = c
  EXPECT_DOUBLE_EQ(f.qx(1, 6.0, -2.0, 1.0 + 1e-9), -2.0);
  EXPECT_DOUBLE_EQ(f.Mx(1, 0, 0, 1.0), 8.0 * 1.0 * 3.0 / 4.0);  // P a b / l

  // A couple M at the end of a simple span: reactions -+M/l, so by statics
  // M(x) = -M x / l up to the couple (and the end shears agree).
  C1Feld m(4.0);
  m.Lasten.AddMomentLast(1, 4.0, 10.0, "");
  for (double x : {0.0, 1.0, 2.0, 3.9999, 4.0}) EXPECT_NEAR(m.Mx(1, 0, 0, x), -10.0 * x / 4.0, 1e-12) << x;
  double QA = 0, QB = 0;
  m.Q0(1, QA, QB);
  EXPECT_DOUBLE_EQ(QA, -2.5);
  EXPECT_DOUBLE_EQ(QB, -2.5);
}

// Cantilever moments: q l^2 / 2; a triangle q l^2 / 6 with its peak at the
// support and q l^2 / 3 with its peak at the free end; point P times arm.
TEST(C1Feld, CantileverMoments) {
  const double q = 6, l = 3;
  EXPECT_DOUBLE_EQ(Span(l, q, q).KragMoment(1, 1), -q * l * l / 2);
  EXPECT_DOUBLE_EQ(Span(l, q, q).KragMoment(1, 2), -q * l * l / 2);
  EXPECT_NEAR(Span(l, 0, q).KragMoment(1, 1), -q * l * l / 6, 1e-12);
  EXPECT_NEAR(Span(l, 0, q).KragMoment(1, 2), -q * l * l / 3, 1e-12);
  EXPECT_NEAR(Span(l, q, 0).KragMoment(1, 2), -q * l * l / 6, 1e-12);
  C1Feld f(l);
  f.Lasten.AddEinzelLast(1, 1.0, 5.0, "", 1);
  f.Lasten.AddMomentLast(1, 2.0, 4.0, "");
  EXPECT_DOUBLE_EQ(f.KragMoment(1, 1), -5.0 * 2.0 + 4.0);
  EXPECT_DOUBLE_EQ(f.KragMoment(1, 2), -5.0 * 1.0 - 4.0);
  EXPECT_EQ(f.KragMoment(1, 3), 0.0);
}

TEST(C1Feld, StiffnessLoadsNeedEAndIyOnlyInTheirLoadCase) {
  C1Feld f(5.0);
  f.SetIy(10000);
  f.Lasten.AddTempLast(2, 0, 5, 0.001, "");
  f.Lasten.AddTrapezLast(1, 0, 5, 1, 1, "", 1);
  double L = 0, R = 0;
  for (int artA : {0, 1, -1})
    EXPECT_EQ(Message([&] { f.Lastglieder(2, artA, 0, L, R); }), "C1Feld::Lastglieder; E  = 0");
  EXPECT_EQ(Message([&] { f.Lastglieder(1, 1, 1, L, R); }), "no exception");
  f.SetIy(0.5);
  f.SetE(21000);
  EXPECT_EQ(Message([&] { f.Lastglieder(2, 1, 1, L, R); }), "C1Feld::Lastglieder; Iy = 0");
  f.SetIy(10000);
  f.Lastglieder(2, 1, 1, L, R);
  EXPECT_DOUBLE_EQ(L, 3 * 0.001 * 21000 * 10000 * 0.0001);  // 3 E I kappa
  EXPECT_DOUBLE_EQ(R, L);
}

// A trapezoid without length carries nothing; its terms would be 0/0.
TEST(C1Feld, ZeroLengthLoadsAddNothing) {
  C1Feld f(4.0);
  f.Lasten.AddTrapezLast(1, 2.0, 0.0, 5.0, 5.0, "", 1);
  f.Lasten.AddNormalKraft(1, 1.0, 0.0, 3.0, 3.0, "");
  double L = 1, R = 1, MA = 1, MB = 1, QA = 1, QB = 1;
  f.Lastglieder(1, 1, 1, L, R);
  EXPECT_EQ(L, 0.0);
  EXPECT_EQ(R, 0.0);
  f.EinspM(1, 1, 1, MA, MB);
  EXPECT_EQ(MA, 0.0);
  f.Q0(1, QA, QB);
  EXPECT_EQ(QA, 0.0);
  EXPECT_EQ(f.Mx(1, 0, 0, 2.0), 0.0);
  EXPECT_EQ(f.Nx(1, 1.0), 0.0);
}

// A shear zero in the last sampling step of a search interval must be found:
// simple beam with a point load, M max = P a b / l under the load.
TEST(C1Feld, FieldMaximumUnderAPointLoadAnywhere) {
  const double l = 1.0, P = 10.0;
  for (double c : {0.5, (5 + 10.5 / 11) / 11, 0.95, 0.3}) {
    C1Feld f(l);
    f.Lasten.AddEinzelLast(1, c, P, "", 1);
    double Mmax = 0, xMax = 0;
    EXPECT_EQ(f.SetSchnittkraefte(1, 0, 0, Mmax, xMax), 1) << c;
    EXPECT_NEAR(Mmax, P * c * (l - c) / l, 0.01) << c;
    EXPECT_NEAR(xMax, c, 0.001) << c;
  }
  // Without a change of sign there is no zero.
  C1Feld f(2.0);
  double Mmax = 1, xMax = 1;
  EXPECT_EQ(f.MaxFeldMoment(1, 0, 0, 5, 5, Mmax, xMax), 0);
  EXPECT_EQ(Mmax, 0.0);
  EXPECT_EQ(f.QNullstelle(1, 5, 5, 0, 2, 0, 0, 3), -1.0);
}

TEST(C1Feld, AxialForceTheLastCoveringLoadWins) {
  C1Feld f(6.0);
  f.Lasten.AddNormalKraft(1, 0, 6, 10, 20, "");
  f.Lasten.AddNormalKraft(1, 2, 2, 5, 5, "");
  EXPECT_DOUBLE_EQ(f.Nx(1, 1.0), 10 + 10.0 / 6);
  EXPECT_DOUBLE_EQ(f.Nx(1, 3.0), 5.0);
  EXPECT_EQ(f.Nx(2, 3.0), 0.0);
}

TEST(C1Feld, Dump) {
  C1Feld f(2.0);
  f.SetIy(1234.5);
  f.SetMB(1, 1, -3.25);
  f.Lasten.AddEinzelLast(1, 1, 2, "", 1);
  const std::string text = CaptureDump([&](platform::TraceSink* s) { f.Dump(s); });
  EXPECT_EQ(text.rfind("\n\nC1Feld-Dump\nm_maxLf=20,  Iy=   1234.50,  E=      0.00\nLf= 0,  MB(", 0),
            0u);
  EXPECT_NE(text.find("Lf= 1,  MB(Lf).Anf=   -3.25,  MB(Lf).End=    0.00,  Q0(Lf).Anf=    0.00,"
                      "  Q0(Lf).End=    0.00\n"),
            std::string::npos);
  EXPECT_EQ(text.find("\nLf=20"), std::string::npos);
  EXPECT_NE(text.find("\nLf=19"), std::string::npos);
  EXPECT_NE(text.find("\nC1Last-Dump \nP -Last"), std::string::npos);
}

}  // namespace
