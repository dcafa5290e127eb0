// Characteristic internal forces of the wall: one record per load, at the top
// (o), middle (f) and bottom (u) of the wall, each registered with an action
// and a load case of the combination object.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

enum { kLeft, kRight };

template <class R>
R RowOrZero(const R* row) {
  return row ? *row : R{};
}

double SecondMoment(double lengthM, double tCm) { return 100.0 * lengthM * tCm * tCm * tCm / 12.0; }

// One floor node with its absent sides zeroed and its extra loads per m of
// the adjacent wall turned into loads of that wall.
struct Node {
  double L[2], d[2], b[2], g[2], q[2], I[2];
  int code[2];
  double NG, NQ, MG, MQ;
  int form;
  double E;

  Node(const SFloor& row, double lAdjacent) {
    const SFloor f = PresentSides(row);
    const double span[2] = {f.dSpanLeft, f.dSpanRight};
    const double slab[2] = {f.dSlabLeft, f.dSlabRight};
    const double width[2] = {f.dWidthLeft, f.dWidthRight};
    const double gl[2] = {f.dGLeft, f.dGRight};
    const double ql[2] = {f.dQLeft, f.dQRight};
    const int far[2] = {f.iFarEndLeft, f.iFarEndRight};
    for (int s : {kLeft, kRight}) {
      I[s] = 100.0 * width[s] * slab[s] * slab[s] * slab[s] / 12.0;
      L[s] = span[s];
      d[s] = slab[s];
      b[s] = width[s];
      g[s] = gl[s];
      q[s] = ql[s];
      code[s] = far[s];
    }
    NG = f.dNG * lAdjacent;
    NQ = f.dNQ * lAdjacent;
    MG = f.dMG * lAdjacent;
    MQ = f.dMQ * lAdjacent;
    form = f.iForm;
    E = f.dE;
  }

  double MaxSpan() const { return std::max(L[kLeft], L[kRight]); }
  double MaxSlab() const { return std::max(d[kLeft], d[kRight]); }
};

// Eccentricity of the floors in the simplified form (m): 5 % of the
// difference of the spans, at most t/300.
double FloorEccentricity(const Node& n, double t) {
  return std::min(0.05 * std::fabs(n.L[kLeft] - n.L[kRight]), 0.00333 * t);
}

// The line loads of one pass at the two nodes and the extra node loads that
// go with them; S0 is what the base fixity carries besides (the wall weight
// in the permanent pass).
struct FloorPass {
  double wT[2];
  double wB[2];
  double MT, MB, NT, NB;
  double S0;
};

// A force in the plane of the wall at height z above the base.
SInternalForces InPlaneForce(double H, double z, double h) {
  SInternalForces f;
  f.QSu = H;
  f.MSu = H * z;
  if (z - h / 2.0 > 0.01) {
    f.QSf = H;
    f.MSf = H * (z - h / 2.0);
  }
  return f;
}

void CopyText(char (&to)[kDescriptionChars], const char* text) {
  std::snprintf(to, sizeof to, "%s", text);
}

}  // namespace

// Everything one derivation reads, gathered once.
struct C1Murvex::WallLoads {
  const C1Murvex& wall;
  int m3;
  double hA, h, hB, t, l;
  double IA, Iw, IB;
  double EAbove, E, EBelow;
  Node T, B;
  int codeTop, codeBottom;
  double eT, eB;
  double W;

  // The node moment of one floor pass at both nodes: EN 1996-1-1 Annex C by
  // moment distribution (form 0) or N·e (the simplified form).
  SInternalForces FloorLoad(const FloorPass& p) const;
  // The wall as a one-span beam between its bottom and top.
  SInternalForces Beam(double q1, double q2, double P, double a, double b, bool bSoften) const;
};

SInternalForces C1Murvex::WallLoads::FloorLoad(const FloorPass& p) const {
  double N = 0.0, Mo = 0.0, Mu = 0.0, zero = 0.0, upper = 0.0, lower = 0.0;
  if (T.form == 0) {
    const double f = hA > 0.01 ? 0.5 : 0.66;
    wall.CalcKnotenMoment(0.5 * hA, f * h, T.L[kLeft], T.L[kRight], p.wT[kLeft], p.wT[kRight],
                          T.code[kLeft], T.code[kRight], IA, Iw, T.I[kLeft], T.I[kRight], EAbove,
                          E, T.E, T.E, p.MT, zero, N, upper, lower);
    Mo = lower;
  } else {
    N = p.wT[kLeft] + p.wT[kRight];
    Mo = N * eT + p.MT;
    if (m3 != 0) Mu = Mo = 0.5 * Mo;
  }

  if (B.form == 0 && hB > 0.01) {
    double R = 0.0;
    wall.CalcKnotenMoment(0.5 * h, 0.5 * hB, B.L[kLeft], B.L[kRight], p.wB[kLeft], p.wB[kRight],
                          B.code[kLeft], B.code[kRight], Iw, IB, B.I[kLeft], B.I[kRight], E,
                          EBelow, B.E, B.E, p.MB, zero, R, upper, lower);
    Mu += upper;
  } else if (B.form == 0) {
    Mu += wall.CalcEinspannMoment(p.S0 + N + p.NT + p.NB);
  } else {
    Mu += (p.wB[kLeft] + p.wB[kRight]) * eB + p.MB;
  }

  if (IsSet(wall.system_.bNoFloorMoment)) Mo = Mu = 0.0;

  SInternalForces r;
  r.No = r.Nf = r.Nu = N;
  r.Mo = Mo;
  r.Mu = Mu;
  r.Mf = (Mo + Mu) / 2.0;
  r.Qo = r.Qu = r.Qf = codeTop > 0 ? (Mo - Mu) / h : 0.0;
  return r;
}

SInternalForces C1Murvex::WallLoads::Beam(double q1, double q2, double P, double a, double b,
                                          bool bSoften) const {
  SInternalForces r;
  if (q1 == 0.0 && q2 == 0.0 && P == 0.0) return r;
  double x = 0.0, M1 = 0.0, Mn = 0.0, Q1 = 0.0, Qn = 0.0, Mf = 0.0;
  wall.CalcEinfeldTraeger(h, codeBottom, codeTop, bSoften, q1, q2, P, a, b, x, Mf, M1, Mn, Q1, Qn);
  r.Qo = Qn;
  r.Qu = Q1;
  r.Mo = Mn;
  r.Mu = M1;
  r.Mf = Mf;
  return r;
}

const WallLoadActions& C1Murvex::LoadActions() const {
  return komb_.IsExplicit() ? variant_.callerActions : variant_.actions;
}

int C1Murvex::ActionOf(const LoadAction& a) {
  const int action = LoadActions().byKind ? komb_.GetEinwOfLoadKind(a.number) : a.number;
  if (action < 0) SetError(UnknownLoadKind, "CalcSchnittgr");
  return action;
}

void C1Murvex::AddLoad(int action, int lf, const char* text, SInternalForces forces, bool always,
                       double floorTop) {
  // A load so large that its forces leave the range of doubles has no
  // forces the checks could weigh.
  if (!forces.IsFinite()) SetError(UnknownLoadKind, "CalcSchnittgr");
  forces.iEinw = action;
  forces.iLf = lf;
  CopyText(forces.strDesc, text);
  if (always || forces.IsNonZero()) {
    loads_.push_back(forces);
    loadFloorTop_.push_back(floorTop);
  }
}

void C1Murvex::AddLoadOf(int action, int sub, const char* text, const SInternalForces& forces) {
  if (!LoadActions().registerEmpty && forces.IsFinite() && !forces.IsNonZero()) return;
  AddLoad(action, SetLastfall(action, sub), text, forces, false);
}

int C1Murvex::CalcSchnittgr(int row, int m3, int m4, double EAbove, double EBelow) {
  const SGeom above = RowOrZero(Geom(0));
  const SGeom self = RowOrZero(Geom(1));
  const SGeom below = RowOrZero(Geom(2));
  // Every force below divides by or scales with these: a wall without them
  // has no forces to derive.
  for (double v : {self.dHeight, self.dThickness, self.dLength})
    if (!(std::isfinite(v) && v > 0.0)) SetError(UnknownLoadKind, "CalcSchnittgr");
  if (!std::isfinite(EAbove) || !std::isfinite(EBelow)) SetError(UnknownLoadKind, "CalcSchnittgr");

  const double E = 10.0 * CalcE(row, SInternalForces{});
  const SMate mate = RowOrZero(Mate(row));
  const double a = system_.dBearing;

  WallLoads w{*this,
              m3,
              m3 == 0 ? 0.0 : above.dHeight,
              self.dHeight,
              m3 == 2 ? 0.0 : below.dHeight,
              self.dThickness,
              self.dLength,
              SecondMoment(above.dLength, above.dThickness),
              self.dThickness > a ? SecondMoment(self.dLength, a)
                                  : SecondMoment(self.dLength, self.dThickness),
              SecondMoment(below.dLength, below.dThickness),
              EAbove,
              E,
              EBelow,
              Node(RowOrZero(Floor(0)), above.dLength),
              Node(RowOrZero(Floor(2)), below.dLength),
              2,
              2,
              0.0,
              0.0,
              0.0};

  // Support codes of the wall beam: fixed in the floors, free or pinned at a
  // top without a wall above, a degree of fixity at the base of the lowest
  // storey.
  if (w.hA < 0.001) w.codeTop = w.T.MaxSpan() < 0.01 ? 0 : 1;
  if (above.dPinned != 0.0) w.codeTop = w.codeBottom = 1;
  if (m3 == 2 && w.B.form == 0) w.codeBottom = FixityEndCode(w.codeBottom);
  const double hClear = w.h - 0.01 * w.T.MaxSlab();
  // A top slab as thick as the storey leaves no wall: the checks divide by
  // its clear height.
  if (!(hClear > 0.0)) SetError(UnknownLoadKind, "CalcSchnittgr");
  wall_ = SWallState{w.h, hClear, w.t, w.l, w.codeBottom, w.codeTop, E};

  // Signs: towards the left span at the top, towards the right one at the
  // bottom; at a base without a wall below the full t/300.
  w.eT = FloorEccentricity(w.T, w.t);
  if (w.T.L[kRight] > w.T.L[kLeft]) w.eT = -w.eT;
  w.eB = w.hB < 0.001 ? 0.00333 * w.t : FloorEccentricity(w.B, w.t);
  if (w.B.L[kLeft] > w.B.L[kRight]) w.eB = -w.eB;

  loads_.clear();
  loadFloorTop_.clear();
  w.W = hClear * w.l * (mate.dWichte * 0.01 * w.t + 2.0 * mate.dPlaster);

  const WallLoadActions& acts = LoadActions();
  const Node& T = w.T;
  const Node& B = w.B;

  // Permanent loads.
  {
    const int action = ActionOf(acts.permanent);
    const int lf = SetLastfall(action, acts.permanent.sub);
    SInternalForces weight;
    weight.Nf = w.W / 2.0;
    weight.Nu = w.W;
    AddLoad(action, lf, "Wandgewicht (incl. Putz)", weight, false);
  }
  {
    const int action = ActionOf(acts.permanent);
    const int lf = SetLastfall(action, acts.permanent.sub);
    const FloorPass p{{T.g[kLeft] * T.b[kLeft], T.g[kRight] * T.b[kRight]},
                      {B.g[kLeft] * B.b[kLeft], B.g[kRight] * B.b[kRight]},
                      T.MG, B.MG, T.NG, B.NG, w.W};
    const SInternalForces floors = w.FloorLoad(p);
    AddLoad(action, lf, "st\xE4ndige Last aus Decken", floors, false, floors.No);
  }
  {
    const int action = ActionOf(acts.permanent);
    const int lf = SetLastfall(action, acts.permanent.sub);
    SInternalForces extra;
    extra.No = extra.Nf = extra.Nu = T.NG;
    AddLoad(action, lf, "Zus\xE4tzliche st\xE4ndige Lasten", extra, false);
  }

  // Live loads of the floors, each side on its own; a side without load is
  // not registered at all.
  for (int side : {kLeft, kRight}) {
    const double wT = T.q[side] * T.b[side];
    const double wB = B.q[side] * B.b[side];
    if (std::max(wT, wB) < 0.001) continue;
    const LoadAction& la = side == kLeft ? acts.liveLeft : acts.liveRight;
    const int action = ActionOf(la);
    const int lf = SetLastfall(action, la.sub);
    FloorPass p{{0.0, 0.0}, {0.0, 0.0}, T.MQ, B.MQ, T.NQ, B.NQ, 0.0};
    p.wT[side] = wT;
    p.wB[side] = wB;
    const SInternalForces floors = w.FloorLoad(p);
    AddLoad(action, lf, "Nutzlast aus Decken", floors, false, floors.No);
  }
  {
    SInternalForces extra;
    extra.No = extra.Nf = extra.Nu = T.NQ;
    extra.Mo = T.MQ;
    extra.Mu = B.MQ;
    extra.Mf = (extra.Mo + extra.Mu) / 2.0;
    extra.Qo = extra.Qu = extra.Qf = w.codeTop > 0 ? (extra.Mo - extra.Mu) / w.h : 0.0;
    AddLoadOf(ActionOf(acts.liveOther), acts.liveOther.sub, "Zus\xE4tzliche Nutzlasten", extra);
  }

  // Wind on the face of the wall, from the height of slot 5 to the top.
  {
    const SWallData& d = wallData_;
    const double v = d.iWind != 0 ? d.dVelocityPressure : 0.0;
    double wp = v * d.dWindWidth * d.dPressureCoeff;
    double ws = v * d.dWindWidth * d.dSuctionCoeff;
    const bool bOneWind = m4 == 2;
    if (bOneWind) {
      wp = wp > 0.0 ? wp + std::fabs(ws) : wp - std::fabs(ws);
      ws = 0.0;
    }
    wallData_.outWindPressure = wp;
    wallData_.outWindSuction = ws;
    const double from = d.dWindFrom, over = w.h - d.dWindFrom;
    {
      const int action = ActionOf(acts.windPressure);
      const int lf = SetLastfall(action, acts.windPressure.sub);
      AddLoad(action, lf, bOneWind ? "Wind" : "Winddruck", w.Beam(wp, wp, 0.0, from, over, true),
              false);
    }
    if (!bOneWind) {
      const int action = ActionOf(acts.windSuction);
      const int lf = SetLastfall(action, acts.windSuction.sub);
      AddLoad(action, lf, "Windsog", w.Beam(ws, ws, 0.0, from, over, true), false);
    }
  }

  // Earth pressure from the base up to the fill height.
  {
    SWallData& d = wallData_;
    const bool bEarth = d.iEarth != 0;
    const double gamma = bEarth ? d.dSoilWeight : 0.0;
    const double pg = bEarth ? d.dSurchargeG : 0.0;
    const double pq = bEarth ? d.dSurchargeQ : 0.0;
    const double hf = d.dFillHeight, K = d.dEarthCoeff;
    const double gBase = (pg * K + gamma * K * hf) * w.l;
    const double gTop = pg * K * w.l;
    const double q = pq * K * w.l;
    d.outEarthTopG = gTop;
    d.outEarthBaseG = gBase;
    d.outEarthTopQ = d.outEarthBaseQ = q;
    {
      const int action = ActionOf(acts.permanent);
      AddLoad(action, action, "Erddruck (st\xE4ndige Lasten)", w.Beam(gBase, gTop, 0.0, 0.0, hf, false),
              false);
    }
    AddLoadOf(ActionOf(acts.liveOther), acts.liveOther.sub, "Erddruck (Nutzlasten)",
              w.Beam(q, q, 0.0, 0.0, hf, false));
  }

  // Horizontal point loads out of the plane.
  {
    const SWallData& d = wallData_;
    const bool bOn = d.iHorizontal != 0;
    const double z = bOn ? d.dHHeight : 0.0;
    {
      const int action = ActionOf(acts.permanent);
      AddLoad(action, action, "st\xE4ndige Lasten infolge 'allgemeiner Lasten'",
              w.Beam(0.0, 0.0, bOn ? d.dHG : 0.0, z, 0.0, false), false);
    }
    AddLoadOf(ActionOf(acts.liveOther), acts.liveOther.sub,
              "Nutzlasten infolge 'allgemeiner Lasten'",
              w.Beam(0.0, 0.0, bOn ? d.dHQ : 0.0, z, 0.0, false));
  }

  // Forces in the plane of the wall.
  {
    const SWallData& d = wallData_;
    struct Force {
      double H, z;
      const char* text;
    };
    const Force forces[4] = {
        {d.dInPlaneG, d.dInPlaneGHeight, "st\xE4ndige Last in Scheibenrichtung"},
        {d.dInPlaneQ, d.dInPlaneQHeight, "Nutzlast in Scheibenrichtung"},
        {d.dInPlaneWindP, d.dInPlaneWindPHeight, "Winddruck in Scheibenrichtung"},
        {d.dInPlaneWindS, d.dInPlaneWindSHeight, "Windsog in Scheibenrichtung"}};
    for (int i = 0; i < acts.inPlaneCount; ++i) {
      const InPlaneAction& ip = acts.inPlane[i];
      if (ip.force < 0) {
        SetLastfall(ip.action, ip.sub);
        continue;
      }
      const Force& f = forces[ip.force];
      AddLoadOf(ip.action, ip.sub, f.text, InPlaneForce(f.H, f.z, w.h));
    }
  }

  // The virtual load that puts the fire action into its combinations.
  if (fire_.iColumn != 0) {
    const int action = ActionOf(acts.fire);
    const int lf = SetLastfall(action, acts.fire.sub);
    SInternalForces f;
    f.Nu = 0.01;
    f.bFire = 1;
    AddLoad(action, lf, "virtuelle Last f\xFCr Brandschutz", f, true);
  }

  // The caller's additional loads, each on its own action.
  for (std::size_t i = 0; i < additional_.size(); ++i) {
    const SLoadAdditional& add = additional_[i];
    const LoadAction to = add.iEinw == acts.alias.number ? acts.alias.to : LoadAction{add.iEinw, 1};
    // A load on an action the combination object does not have would take
    // part in no combination, and the wall would pass without it.
    const C1Komb::SEinwirkung* einw = komb_.GetEinwirkung(to.number);
    if (to.number < 1 || !einw || einw->cArt == ' ') SetError(UnknownLoadKind, "CalcSchnittgr");
    const int lf = SetLastfall(to.number, to.sub);
    if (lf <= 0) SetError(UnknownLoadKind, "CalcSchnittgr");
    SInternalForces f;
    switch (add.iType) {
      case 0:
        if (add.x >= 0.9 * w.h) f.No = add.P;
        if (add.x >= 0.4 * w.h) f.Nf = add.P;
        f.Nu = add.P;
        if (add.iEccentric != 0) {
          f.Mo = f.No * w.eT;
          f.Mu = f.Nu * w.eB;
          f.Mf = (f.Mo + f.Mu) / 2.0;
        }
        break;
      case 1: {
        double x = 0.0, M1 = 0.0, Mn = 0.0, Q1 = 0.0, Qn = 0.0, Mf = 0.0;
        CalcEinfeldTraeger(w.h, w.codeBottom, w.codeTop, false, add.q1, add.q2, add.P, add.x,
                           add.dLength, x, Mf, M1, Mn, Q1, Qn);
        f.Qo = Qn, f.Qu = Q1, f.Qf = (Qn + Q1) / 2.0;
        f.Mo = Mn, f.Mu = M1, f.Mf = (Mn + M1) / 2.0;
        break;
      }
      case 2: {
        double x = 0.0, M1 = 0.0, Mn = 0.0, Q1 = 0.0, Qn = 0.0, Mf = 0.0;
        CalcEinfeldTraeger(w.h, 1, 1, false, add.q1, add.q2, add.P, add.x, add.dLength, x, Mf, M1,
                           Mn, Q1, Qn);
        f.QSu = Q1, f.QSf = (Qn + Q1) / 2.0;
        f.MSu = M1, f.MSf = (Mn + M1) / 2.0;
        break;
      }
      default: break;
    }
    char text[kDescriptionChars];
    std::snprintf(text, sizeof text, "zus. Last %d", int(i));
    AddLoad(to.number, lf, text, f, true);
  }

  TraceLoads();
  return 1;
}

void C1Murvex::TraceLoads() {
  if (!trace_.IsOpen()) return;
  trace_.Print("\nSchnittgr\xF6\xDF" "en:\n");
  for (const SInternalForces& f : loads_)
    trace_.Print(
        " iEinw=%d, Lf=%2d,  No=%6.2lf, Nf=%6.2lf, Nu=%6.2lf,   Mo=%6.2lf, Mf=%6.2lf, "
        "Mu=%6.2lf,  Qo=%6.2lf, Qf=%6.2lf, Qu=%6.2lf, Msu=%6.2lf, Qsu=%6.2lf, Msf=%6.2lf, "
        "Qsf=%6.2lf, Brand=%d,  desc=%20s\n",
        f.iEinw, f.iLf, f.No, f.Nf, f.Nu, f.Mo, f.Mf, f.Mu, f.Qo, f.Qf, f.Qu, f.MSu, f.QSu, f.MSf,
        f.QSf, int(f.bFire), f.strDesc);
}
