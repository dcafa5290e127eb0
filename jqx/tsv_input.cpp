#include "tsv_input.h"

#include <algorithm>

namespace jqx {

std::optional<TsvSection> MakeTsvSection(Profile& profile) {
  const Calculation* c = profile.Calculated();
  if (!c) return std::nullopt;
  TsvSection t;
  const auto& elements = c->topology.Elements();
  for (size_t i = 0; i < elements.size(); ++i) {
    const PlateElement& e = elements[i];
    const ElementSection& es = c->section.Elements()[i];
    TsvPlate p;
    // The material range: overlaps at joints already removed.
    const double s0 = std::clamp(es.s0, -e.length, 2 * e.length), s1 = std::max(s0, es.s1);
    const Point a = e.a + s0 * e.u, b = e.a + s1 * e.u;
    p.ya = a.y, p.za = a.z, p.ye = b.y, p.ze = b.z;
    p.ta = e.link ? 0 : std::max(0.0, e.ThicknessAt(s0));
    p.te = e.link ? 0 : std::max(0.0, e.ThicknessAt(s1));
    p.link = e.link;
    // The warping ordinate runs linearly along the element, also over the
    // trimmed or extended ends.
    p.wa = es.wa + (es.wb - es.wa) * s0 / e.length;
    p.we = es.wa + (es.wb - es.wa) * s1 / e.length;
    const std::string& g = profile.Group(e.line);
    std::copy_n(g.begin(), std::min(g.size(), p.group.size() - 1), p.group.begin());
    t.plates.push_back(p);
  }
  for (const Lump& l : c->section.Lumps()) t.lumps.push_back({l.p.y, l.p.z, l.area});
  t.closed = c->section.HasClosedCells();
  // One open part: the trimmed plates no longer meet at their ends, so the
  // sectorial coordinate comes from the joined centre lines.
  t.warping = !t.closed && c->topology.PartCount() == 1;
  if (const auto& shape = profile.Shape()) {
    t.shape = static_cast<TsvShape>(shape->code);
    const JqxShapeValues& r = shape->record.base;
    t.d1 = r.d1, t.d2 = r.d2, t.b1 = r.b1, t.t1 = r.t1, t.b2 = r.b2, t.t2 = r.t2, t.r = r.r;
  }
  const JqxSectionValues& sv = c->section.Values();
  t.yS = sv.yS, t.zS = sv.zS, t.yM = sv.yM, t.zM = sv.zM, t.phi = sv.phi, t.A = sv.A;
  t.Iy = sv.Iy, t.Iz = sv.Iz, t.Iyz = sv.Iyz, t.It = sv.It, t.Iw = sv.Iw;
  return t;
}

}  // namespace jqx
