#include "tsv_i_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace jqx {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// ---------------------------------------------------------------- flange

TsvFlange::TsvFlange(double width, double thickness, double z)
    : width_(width), thickness_(thickness), z_(z) {}

void TsvFlange::AddLumpPair(double e, double z, double area) {
  lumps_.push_back({e, z, area});
  pieces_.clear();
}

double TsvFlange::Area() const {
  double a = PlateArea();
  for (const Lump& l : lumps_) a += 2 * l.area;
  return a;
}

// The strip on one side of the web as pieces of constant density (area per
// unit y).  A fillet is spread over a short piece centred on its centroid,
// which keeps its area and its moment about the web.
void TsvFlange::Split() const {
  std::vector<double> cuts{0.0, width_ / 2};
  struct Band {
    double y1, y2, density, z;
  };
  std::vector<Band> bands{{0.0, width_ / 2, thickness_, z_}};
  for (const Lump& l : lumps_) {
    const double half = std::max(std::min(0.5 * std::sqrt(l.area), l.e), 1e-9);
    bands.push_back({l.e - half, l.e + half, l.area / (2 * half), l.z});
    cuts.push_back(l.e - half);
    cuts.push_back(l.e + half);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  pieces_.clear();
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    Piece p{cuts[i], cuts[i + 1], 0, 0};
    const double mid = 0.5 * (p.y1 + p.y2);
    for (const Band& b : bands) {
      if (mid > b.y1 && mid < b.y2) p.density += b.density, p.zDensity += b.density * b.z;
    }
    if (p.density > 0) pieces_.push_back(p);
  }
}

double TsvFlange::PlasticModulus() const {
  if (pieces_.empty()) Split();
  double s = 0;
  for (const Piece& p : pieces_) s += p.density * (p.y2 * p.y2 - p.y1 * p.y1);
  return s;
}

// Outer parts |y| > y0 at full yield, tension on one side and compression on
// the other, carry w = 2∫ y dA; the core |y| < y0 is left for the normal
// force, acting at the core's centroid.
TsvFlange::Core TsvFlange::CoreFor(double w) const {
  if (pieces_.empty()) Split();
  double rest = w;
  size_t i = pieces_.size();
  double y0 = 0;
  while (i > 0) {
    const Piece& p = pieces_[i - 1];
    const double full = p.density * (p.y2 * p.y2 - p.y1 * p.y1);
    if (rest <= full) {
      y0 = std::sqrt(std::max(p.y1 * p.y1, p.y2 * p.y2 - rest / p.density));
      break;
    }
    rest -= full;
    --i;
  }
  if (i == 0) return rest <= 1e-12 * std::max(w, 1e-300) ? Core{0.0, z_} : Core{};
  Core core{0.0, 0.0};
  double moment = 0;
  for (size_t j = 0; j < i; ++j) {
    const Piece& p = pieces_[j];
    const double length = std::min(p.y2, y0) - p.y1;
    if (length <= 0) continue;
    core.area += 2 * p.density * length;
    moment += 2 * p.zDensity * length;
  }
  core.z = core.area > 0 ? moment / core.area : z_;
  return core;
}

// ---------------------------------------------------------------- detection

namespace {

struct Line {
  double at;      // y of a vertical, z of a horizontal plate
  double from, to;
  double t;
};

// Joins collinear pieces at one level into one; fails on gaps, overlaps or
// differing thickness.
bool Join(std::vector<Line> lines, double tol, Line& out) {
  std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.from < b.from; });
  out = lines.front();
  for (size_t i = 1; i < lines.size(); ++i) {
    if (std::abs(lines[i].from - out.to) > tol || std::abs(lines[i].t - out.t) > tol) return false;
    out.to = lines[i].to;
  }
  return true;
}

}  // namespace

std::optional<TsvIGeometry> TsvIGeometry::Detect(const TsvSection& s) {
  double size = 0;
  for (const TsvPlate& p : s.plates) {
    size = std::max({size, std::abs(p.ya - s.yS), std::abs(p.ye - s.yS), std::abs(p.za - s.zS),
                     std::abs(p.ze - s.zS)});
  }
  const double tol = 1e-6 * size + 1e-9;

  std::vector<Line> webs;
  std::vector<Line> flanges;
  for (const TsvPlate& p : s.plates) {
    if (p.link) continue;
    const double dy = p.ye - p.ya, dz = p.ze - p.za;
    if (std::hypot(dy, dz) <= tol) continue;
    if (std::abs(p.ta - p.te) > tol || !(p.ta > 0)) return std::nullopt;
    if (std::abs(dy) <= tol) {
      webs.push_back({p.ya, std::min(p.za, p.ze), std::max(p.za, p.ze), p.ta});
    } else if (std::abs(dz) <= tol) {
      flanges.push_back({p.za, std::min(p.ya, p.ye), std::max(p.ya, p.ye), p.ta});
    } else {
      return std::nullopt;
    }
  }
  if (webs.empty() || flanges.empty()) return std::nullopt;
  for (const Line& w : webs) {
    if (std::abs(w.at - webs.front().at) > tol) return std::nullopt;
  }
  std::sort(flanges.begin(), flanges.end(), [](const Line& a, const Line& b) { return a.at < b.at; });
  auto split = std::find_if(flanges.begin(), flanges.end(),
                            [&](const Line& f) { return f.at > flanges.front().at + tol; });
  if (split == flanges.end()) return std::nullopt;
  for (auto it = split; it != flanges.end(); ++it) {
    if (std::abs(it->at - split->at) > tol) return std::nullopt;  // a third level
  }
  Line web, top, bottom;
  if (!Join(webs, tol, web) || !Join({flanges.begin(), split}, tol, top) ||
      !Join({split, flanges.end()}, tol, bottom)) {
    return std::nullopt;
  }

  TsvIGeometry g;
  g.yw = web.at;
  g.tw = web.t;
  g.webZ1 = web.from;
  g.webZ2 = web.to;
  // Flanges centred on the web, the web reaching both and the centroid on
  // the web line: otherwise the plate forces below would not hold.
  for (const Line* f : {&top, &bottom}) {
    if (std::abs(0.5 * (f->from + f->to) - g.yw) > tol) return std::nullopt;
  }
  if (web.from < top.at - tol || web.to > bottom.at + tol ||
      web.from > top.at + top.t / 2 + tol || web.to < bottom.at - bottom.t / 2 - tol ||
      std::abs(s.yS - g.yw) > tol) {
    return std::nullopt;
  }
  g.top = TsvFlange(top.to - top.from, top.t, top.at);
  g.bottom = TsvFlange(bottom.to - bottom.from, bottom.t, bottom.at);

  // Fillets in pairs mirrored about the web, each pair to the nearer flange.
  std::vector<bool> used(s.lumps.size(), false);
  for (size_t i = 0; i < s.lumps.size(); ++i) {
    if (used[i]) continue;
    const TsvLump& a = s.lumps[i];
    if (!(a.area >= 0)) return std::nullopt;
    size_t j = i + 1;
    for (; j < s.lumps.size(); ++j) {
      const TsvLump& b = s.lumps[j];
      if (!used[j] && std::abs(a.z - b.z) <= tol && std::abs(a.area - b.area) <= tol * tol &&
          std::abs((a.y - g.yw) + (b.y - g.yw)) <= tol) {
        break;
      }
    }
    if (j == s.lumps.size()) return std::nullopt;
    used[i] = used[j] = true;
    TsvFlange& f = std::abs(a.z - top.at) <= std::abs(a.z - bottom.at) ? g.top : g.bottom;
    f.AddLumpPair(std::abs(a.y - g.yw), a.z, a.area);
  }

  const double hf = bottom.at - top.at;
  g.ao = s.zM - top.at;
  g.au = bottom.at - s.zM;
  if (!(g.ao > 0 && g.au > 0)) {
    // No usable shear centre given: the flanges' own one.
    const double io = top.t * std::pow(top.to - top.from, 3);
    const double iu = bottom.t * std::pow(bottom.to - bottom.from, 3);
    g.ao = hf * iu / (io + iu);
    g.au = hf - g.ao;
  }
  g.torsionModulus = 0.5 * ((web.to - web.from) * web.t * web.t + g.top.Width() * top.t * top.t +
                            g.bottom.Width() * bottom.t * bottom.t);
  return g;
}

// ---------------------------------------------------------------- utilisation

namespace {

// The web's admissible (normal force, moment) pairs: |M| <= Mp·(c - (N/Np)²).
struct WebRegion {
  double np, mp, c;
  double Bound() const { return np * std::sqrt(c); }
  double Moment(double n) const { return mp * (c - (n / np) * (n / np)); }
};

struct Lin {
  double a, b;  // a + b·x
  double At(double x) const { return a + b * x; }
};

// The largest width of the band of web moments that both flanges and the
// web allow, over the web's normal force: max of
// min(U1, U2, Mr) - max(L1, L2, -Mr), a concave function whose maximum lies
// at a crossing of two of its pieces or where a curved piece is flat.
double BestSlack(const WebRegion& w, const std::array<Lin, 2>& up, const std::array<Lin, 2>& low) {
  const double bound = w.np > 0 ? w.Bound() : 0;
  auto slack = [&](double x) {
    const double r = w.np > 0 ? w.Moment(x) : w.mp * w.c;
    return std::min({up[0].At(x), up[1].At(x), r}) - std::max({low[0].At(x), low[1].At(x), -r});
  };
  double cand[24];
  int n = 0;
  cand[n++] = -bound;
  cand[n++] = bound;
  cand[n++] = 0;
  auto crossing = [&](const Lin& p, const Lin& q) {
    if (p.b != q.b) cand[n++] = (q.a - p.a) / (p.b - q.b);
  };
  crossing(up[0], up[1]);
  crossing(low[0], low[1]);
  if (w.np > 0 && w.mp > 0) {
    const double k = w.mp / (w.np * w.np);  // Mr = mp·c - k·x²
    // Line meets ±Mr: k·x² ± (b·x + a) ∓ mp·c = 0.
    auto meet = [&](const Lin& l, double sign) {
      const double qa = k, qb = sign * l.b, qc = sign * l.a - w.mp * w.c;
      const double d = qb * qb - 4 * qa * qc;
      if (d < 0) return;
      const double r = std::sqrt(d);
      cand[n++] = (-qb + r) / (2 * qa);
      cand[n++] = (-qb - r) / (2 * qa);
    };
    for (const Lin& l : up) {
      meet(l, 1);                       // U = Mr
      cand[n++] = l.b / (2 * k);        // U + Mr flat
    }
    for (const Lin& l : low) {
      meet(l, -1);                      // L = -Mr
      cand[n++] = -l.b / (2 * k);       // Mr - L flat
    }
  }
  double best = -kInf;
  for (int i = 0; i < n; ++i) {
    if (std::isfinite(cand[i])) best = std::max(best, slack(std::clamp(cand[i], -bound, bound)));
  }
  return best;
}

class IMethod {
 public:
  IMethod(const TsvIGeometry& g, const TsvSection& s, double fyd, const TsvLoad& load)
      : g_(g), load_(load), f_(fyd), tauR_(fyd / std::sqrt(3.0)) {
    hf_ = g.ao + g.au;
    webH_ = g.webZ2 - g.webZ1;
    webA_ = webH_ * g.tw;
    webZ_ = 0.5 * (g.webZ1 + g.webZ2) - s.zS;
    zS_ = s.zS;
    const double tauT = std::abs(load.Mx) / g.torsionModulus;
    const double vo = (g.au * load.Vy + load.Mxs) / hf_;
    const double vu = (g.ao * load.Vy - load.Mxs) / hf_;
    tauWeb_ = std::abs(load.Vz) / webA_ + tauT;
    tauTop_ = std::abs(vo) / g.top.PlateArea() + tauT;
    tauBottom_ = std::abs(vu) / g.bottom.PlateArea() + tauT;
    const double area = webA_ + g.top.Area() + g.bottom.Area();
    mRef_ = f_ * area * hf_;
  }

  double Factor() const {
    double hi = kInf;
    for (double tau : {tauWeb_, tauTop_, tauBottom_}) {
      if (tau > 0) hi = std::min(hi, tauR_ / tau);
    }
    hi = std::min(hi, ResultantBound());
    return LargestFactor([this](double l) { return Margin(l); }, hi);
  }

 private:
  // A factor no admissible stress state can exceed: each resultant is at
  // most f·∫|lever| dA.
  double ResultantBound() const {
    const double area = webA_ + g_.top.Area() + g_.bottom.Area();
    const double bmax = std::max(g_.top.Width(), g_.bottom.Width()) / 2;
    const double zmax = std::max({std::abs(g_.top.Z() - zS_) + g_.top.Thickness(),
                                  std::abs(g_.bottom.Z() - zS_) + g_.bottom.Thickness(),
                                  std::abs(g_.webZ1 - zS_), std::abs(g_.webZ2 - zS_)});
    const double omax = std::max(g_.ao, g_.au) * bmax;
    double hi = kInf;
    auto limit = [&](double force, double cap) {
      if (force != 0) hi = std::min(hi, cap / std::abs(force));
    };
    limit(load_.N, f_ * area);
    limit(load_.My, f_ * area * zmax);
    limit(load_.Mz, f_ * area * bmax);
    limit(load_.Mw, f_ * area * omax);
    return hi;
  }

  // Positive while the forces times l can be split onto the plates.
  double Margin(double l) const {
    const double fw = f_ * ShearReduction(l * tauWeb_, tauR_);
    const double fo = f_ * ShearReduction(l * tauTop_, tauR_);
    const double fu = f_ * ShearReduction(l * tauBottom_, tauR_);
    const double mpwAcross = fw * webH_ * g_.tw * g_.tw / 4;

    // Mz: the web's share across its thickness.  Two shares, the better
    // one counting (each is an admissible split): in proportion to the
    // web's plastic moment against the flanges' (under Mw = 0), so that Mz
    // alone loads web and flanges fully at once; and only what the flanges
    // cannot take, so that a small Mz leaves the whole web to N and My (the
    // web's bending across its thickness costs it as much of its N-My
    // capacity as of its own, a far dearer place for Mz than the flanges).
    const double mzFlanges = std::min(fo * g_.top.PlasticModulus() * hf_ / g_.au,
                                      fu * g_.bottom.PlasticModulus() * hf_ / g_.ao);
    const double mzAll = mpwAcross + mzFlanges;
    const double lmz = l * load_.Mz;
    const double proportional = mzAll > 0 ? lmz * mpwAcross / mzAll : 0;
    const double least = std::copysign(std::max(0.0, std::abs(lmz) - mzFlanges), lmz);
    const double margin = MarginWith(l, fw, fo, fu, proportional);
    return least == proportional ? margin : std::max(margin, MarginWith(l, fw, fo, fu, least));
  }

  // The margin with the web taking mWebAcross of l·Mz across its thickness.
  double MarginWith(double l, double fw, double fo, double fu, double mWebAcross) const {
    const double npw = fw * webA_, mpw = fw * g_.tw * webH_ * webH_ / 4;
    const double mpwAcross = fw * webH_ * g_.tw * g_.tw / 4;
    const double mz = l * load_.Mz - mWebAcross, mw = l * load_.Mw;
    const double mo = (g_.au * mz - mw) / hf_;
    const double mu = (g_.ao * mz + mw) / hf_;

    double deficit = 0;  // how far a fixed share exceeds its plate
    const TsvFlange::Core co = Core(g_.top, mo, fo, deficit);
    const TsvFlange::Core cu = Core(g_.bottom, mu, fu, deficit);
    const double c = mpwAcross > 0 ? 1 - std::abs(mWebAcross) / mpwAcross : (mWebAcross == 0 ? 1 : -1);
    if (c < 0) deficit += -c * mRef_;
    if (deficit > 0) return -deficit / mRef_;

    // N and My: N_o + N_u + N_w = l·N and
    // N_o·zo + N_u·zu + N_w·zw + M_w = l·My (levers from the centroid).
    const double nco = fo * co.area, ncu = fu * cu.area;
    const double zo = co.z - zS_, zu = cu.z - zS_, d = zu - zo;
    const double p0 = l * (load_.N * zu - load_.My), p1 = webZ_ - zu;  // N_o·d = M_w + p0 + p1·N_w
    const double q0 = l * (load_.My - load_.N * zo), q1 = zo - webZ_;  // N_u·d = q0 + q1·N_w - M_w
    const std::array<Lin, 2> up{Lin{nco * d - p0, -p1}, Lin{q0 + ncu * d, q1}};
    const std::array<Lin, 2> low{Lin{-nco * d - p0, -p1}, Lin{q0 - ncu * d, q1}};
    return BestSlack({npw, mpw, c}, up, low) / mRef_;
  }

  static TsvFlange::Core Core(const TsvFlange& flange, double m, double f, double& deficit) {
    const double modulus = flange.PlasticModulus();
    if (std::abs(m) <= f * modulus) {
      TsvFlange::Core core = flange.CoreFor(f > 0 ? std::abs(m) / f : 0);
      core.area = std::max(core.area, 0.0);
      return core;
    }
    deficit += std::abs(m) - f * modulus;
    return {0.0, flange.Z()};
  }

  const TsvIGeometry& g_;
  const TsvLoad& load_;
  double f_, tauR_;
  double hf_ = 0, webH_ = 0, webA_ = 0, webZ_ = 0, zS_ = 0, mRef_ = 0;
  double tauWeb_ = 0, tauTop_ = 0, tauBottom_ = 0;
};

}  // namespace

double TsvIUtilization(const TsvIGeometry& g, const TsvSection& s, double fyd, const TsvLoad& load) {
  return UtilizationFromFactor(IMethod(g, s, fyd, load).Factor());
}

}  // namespace jqx
