// Partial safety factors and combination factors per action kind, the table
// a combination object holds by value.
#pragma once

#include <array>
#include <string>

class C1SicherheitsbeiwerteEinw {
 public:
  static constexpr int kZeilen = 50;  // action kinds 1 to 49; row 0 takes no part

  C1SicherheitsbeiwerteEinw();

  // Setters answer 1, or 0 for a value that is not finite (nothing stored).
  int SetAnz(int n);
  int SetGamma_go(double v);
  int SetGamma_gu(double v);
  int SetGamma_qo(double v);
  int SetGamma_qu(double v);
  int SetGamma_z(double v);
  // column 1 psi0 (ksi0), 2 psi1 (ksi), 3 psi2 (k2); 0 for a row outside
  // 1..49, a column outside 1..3 or a value that is not finite.
  int SetKsi(int row, int column, double v);
  int SetDesc(int row, const std::string& desc);

  double GetGamma_go() const { return gamma_go_; }
  double GetGamma_gu() const { return gamma_gu_; }
  double GetGamma_qo() const { return gamma_qo_; }
  double GetGamma_qu() const { return gamma_qu_; }
  // Permanent factors of the equilibrium situation.
  double GetGamma_g_equ_o() const { return gamma_g_equ_o_; }
  double GetGamma_g_equ_u() const { return gamma_g_equ_u_; }
  // Quasi-permanent overrides; a value above 0.01 replaces the factor.
  double GetGamma_go_qs() const { return gamma_go_qs_; }
  double GetGamma_gu_qs() const { return gamma_gu_qs_; }
  double GetGamma_qo_qs() const { return gamma_qo_qs_; }
  double GetGamma_qu_qs() const { return gamma_qu_qs_; }
  // 0.0 for a row outside 1..49 or a column outside 1..3.
  double GetKsi(int row, int column) const;
  // Empty for a row outside 1..49.
  std::string GetDesc(int row) const;
  // Whether row 1..49 has combination factors: a row of the starting table
  // or one given by SetKsi.  A row never given is no row of zeros but none.
  bool HatBeiwerte(int row) const;

 private:
  static bool IsRow(int row) { return row >= 1 && row < kZeilen; }

  int n_ = 3;  // rows of a listing; kept and copied only
  std::array<std::array<double, 4>, kZeilen> psi_{};
  std::array<std::string, kZeilen> desc_;
  std::array<bool, kZeilen> gesetzt_{};
  double gamma_go_ = 1.35;
  double gamma_gu_ = 1.0;
  double gamma_qo_ = 1.5;
  double gamma_qu_ = 0.0;
  double gamma_x_ = 1.0;  // further partial factors, kept and copied only
  double gamma_y_ = 1.0;
  double gamma_z_ = 1.0;
  double gamma_g_equ_o_ = 1.1;
  double gamma_g_equ_u_ = 0.9;
  double gamma_go_qs_ = 0.0;
  double gamma_gu_qs_ = 0.0;
  double gamma_qo_qs_ = 0.0;
  double gamma_qu_qs_ = 0.0;
};
