#include "c1_sicherheitsbeiwerte.h"

#include <cmath>

namespace {

struct Zeile {
  const char* desc;
  double ksi0, ksi, k2;
};

// The rows every table starts with.  Rows 1 to 6 are the classic table
// (with category C's psi2 at 0.6, EN 1990 Table A1.1); snow above 1000 m and
// storage areas (category E) have their own rows, as their psi1 and psi2 lie
// above every other row's.
constexpr Zeile kVorgabe[] = {
    {"Wohnhaus", 0.7, 0.5, 0.3},
    {"Versammlungsraum", 0.8, 0.8, 0.6},
    {"Verkaufsraum", 0.8, 0.8, 0.8},
    {"Windlasten", 0.6, 0.5, 0.0},
    {"Schneelasten", 0.7, 0.2, 0.0},
    {"alle anderen Lasten", 0.8, 0.7, 0.5},
    {"Schneelasten \xFC""ber NN +1000 m", 0.7, 0.5, 0.2},
    {"Lagerr\xE4ume", 1.0, 0.9, 0.8},
};

int Store(double& field, double v) {
  if (!std::isfinite(v)) return 0;
  field = v;
  return 1;
}

}  // namespace

C1SicherheitsbeiwerteEinw::C1SicherheitsbeiwerteEinw() {
  int row = 1;
  for (const Zeile& z : kVorgabe) {
    desc_[row] = z.desc;
    psi_[row] = {0.0, z.ksi0, z.ksi, z.k2};
    gesetzt_[row] = true;
    ++row;
  }
}

int C1SicherheitsbeiwerteEinw::SetAnz(int n) {
  n_ = n;
  return 1;
}

int C1SicherheitsbeiwerteEinw::SetGamma_go(double v) { return Store(gamma_go_, v); }
int C1SicherheitsbeiwerteEinw::SetGamma_gu(double v) { return Store(gamma_gu_, v); }
int C1SicherheitsbeiwerteEinw::SetGamma_qo(double v) { return Store(gamma_qo_, v); }
int C1SicherheitsbeiwerteEinw::SetGamma_qu(double v) { return Store(gamma_qu_, v); }
int C1SicherheitsbeiwerteEinw::SetGamma_z(double v) { return Store(gamma_z_, v); }

int C1SicherheitsbeiwerteEinw::SetKsi(int row, int column, double v) {
  if (!IsRow(row) || column < 1 || column > 3) return 0;
  if (!Store(psi_[row][column], v)) return 0;
  gesetzt_[row] = true;
  return 1;
}

bool C1SicherheitsbeiwerteEinw::HatBeiwerte(int row) const { return IsRow(row) && gesetzt_[row]; }

int C1SicherheitsbeiwerteEinw::SetDesc(int row, const std::string& desc) {
  if (!IsRow(row)) return 0;
  desc_[row] = desc;
  return 1;
}

double C1SicherheitsbeiwerteEinw::GetKsi(int row, int column) const {
  if (!IsRow(row) || column < 1 || column > 3) return 0.0;
  return psi_[row][column];
}

std::string C1SicherheitsbeiwerteEinw::GetDesc(int row) const {
  return IsRow(row) ? desc_[row] : std::string();
}
