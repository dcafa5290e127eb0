// Load elements of the continuous beam and the two load collections: C1Last
// holds the loads of one span in span coordinates, C1LastTr those of a whole
// beam in beam coordinates (each load naming the span its position refers to).
//
// Units: positions and lengths m, line loads kN/m, forces kN, moments kNm,
// settlements cm, temperature load as an imposed curvature 1/m.
#pragma once

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class TraceSink;
}

// Every load element starts with Feld, Lf and Zusatz.  Feld: in a beam load
// the span the position refers to (0 or outside the spans: a beam position),
// in a settlement the support (beam load) or the span end 1/2 (span load).
// Zusatz is carried for the caller and read by no calculation.
struct C1NormalKraft {
  int Feld = 0, Lf = 0, Zusatz = 0;
  double a = 0, b = 0, N1 = 0, N2 = 0;
  std::string Text;
};

struct C1TrapezLast {
  int Feld = 0, Lf = 0, Zusatz = 0;
  double a = 0, b = 0, q1 = 0, q2 = 0;
  std::string Text;
  int Flag = 1;
};

struct C1EinzelLast {
  int Feld = 0, Lf = 0, Zusatz = 0;
  double c = 0, P = 0;
  std::string Text;
  int Flag = 1;
};

struct C1MomentLast {
  int Feld = 0, Lf = 0, Zusatz = 0;
  double d = 0, M = 0;
  std::string Text;
};

struct C1TempLast {
  int Feld = 0, Lf = 0, Zusatz = 0;
  double a = 0, b = 0, Ke = 0;
  std::string Text;
};

struct C1StsLast {
  int Feld = 0, Lf = 0, Zusatz = 0;
  double s = 0;
  std::string Text;
};

// Start and end value of one quantity of a span for one load case.
struct C1Stuetzkraft {
  double Anf = 0;
  double End = 0;
};

// Whether an element carries a load: values up to 1e-6 in magnitude count as
// zero; a temperature load always counts.
bool HatLast(const C1NormalKraft& e);
bool HatLast(const C1TrapezLast& e);
bool HatLast(const C1EinzelLast& e);
bool HatLast(const C1MomentLast& e);
bool HatLast(const C1TempLast& e);
bool HatLast(const C1StsLast& e);

// The elements of one type in the order they were added, with a lazily built
// order by load case so that the calculations reach the loads of one load
// case without walking all of them (a beam solves every load case in turn).
template <class T>
class C1LastListe {
 public:
  int Anzahl() const { return static_cast<int>(items_.size()); }
  const std::vector<T>& Elemente() const { return items_; }
  void Anhaengen(T e) {
    items_.push_back(std::move(e));
    dirty_ = true;
  }
  // Access for edits; the load-case order is rebuilt on the next use.
  std::vector<T>& Bearbeiten() {
    dirty_ = true;
    return items_;
  }
  template <class Pred>
  void EntferneWenn(Pred pred) {
    std::erase_if(items_, pred);
    dirty_ = true;
  }
  void Leeren() {
    items_.clear();
    dirty_ = true;
  }

  // Calls fn for every element of load case Lf, in collection order.  The
  // range found is remembered: the same case again, or the next one, starts
  // where it stands, so that a beam solving its cases in turn reads each
  // span's loads front to back instead of searching them afresh.
  template <class Fn>
  void FuerLf(int Lf, Fn&& fn) const {
    Ordne();
    if (!gefunden_ || Lf != lastLf_) Suche(Lf);
    for (int pos = von_; pos < bis_; ++pos) fn(items_[Index(pos)]);
  }

 private:
  int Index(int pos) const { return byLf_.empty() ? pos : byLf_[pos]; }
  int LfAn(int pos) const { return items_[Index(pos)].Lf; }

  // The range von_ to bis_ of load case Lf in load-case order.
  void Suche(int Lf) const {
    const int n = Anzahl();
    int lo = 0, hi = n;
    if (gefunden_ && Lf > lastLf_) lo = bis_;  // behind the last case found
    if (gefunden_ && Lf < lastLf_) hi = von_;  // or before it
    if (lo < hi && LfAn(lo) < Lf) {
      while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (LfAn(mid) < Lf) lo = mid + 1;
        else hi = mid;
      }
    }
    int end = lo;
    while (end < n && LfAn(end) == Lf) ++end;
    gefunden_ = true, lastLf_ = Lf, von_ = lo, bis_ = end;
  }

  // byLf_ stays empty while the elements already run in load-case order,
  // which is the rule when a beam spreads loads added case by case.
  void Ordne() const {
    if (!dirty_) return;
    dirty_ = false;
    gefunden_ = false;
    byLf_.clear();
    const auto less = [](const T& x, const T& y) { return x.Lf < y.Lf; };
    if (std::is_sorted(items_.begin(), items_.end(), less)) return;
    byLf_.resize(items_.size());
    std::iota(byLf_.begin(), byLf_.end(), 0);
    std::stable_sort(byLf_.begin(), byLf_.end(),
                     [this](int x, int y) { return items_[x].Lf < items_[y].Lf; });
  }

  std::vector<T> items_;
  mutable std::vector<int> byLf_;
  mutable bool dirty_ = false;
  // The range of the last load case asked for.
  mutable bool gefunden_ = false;
  mutable int lastLf_ = 0, von_ = 0, bis_ = 0;
};

// The loads of one span, in span coordinates.  Getters number the elements
// from 1 within their type; index 0 and indices beyond the count give 0.
class C1Last {
 public:
  int AddNormalKraft(int Lf, double a, double b, double N1, double N2, const std::string& text);
  int AddTrapezLast(int Lf, double a, double b, double q1, double q2, const std::string& text,
                    int Flag);
  int AddEinzelLast(int Lf, double c, double P, const std::string& text, int Flag);
  int AddMomentLast(int Lf, double d, double M, const std::string& text);
  int AddTempLast(int Lf, double a, double b, double Ke, const std::string& text);
  // Feld: the span end, 1 start and 2 end.
  int AddStsLast(int Lf, int Feld, double s, const std::string& text);

  int GetNormalKraft(int i, int& Lf, double& a, double& b, double& N1, double& N2,
                     std::string& text) const;
  int GetTrapezLast(int i, int& Lf, double& a, double& b, double& q1, double& q2,
                    std::string& text, int& Flag) const;
  int GetEinzelLast(int i, int& Lf, double& c, double& P, std::string& text, int& Flag) const;
  int GetMomentLast(int i, int& Lf, double& d, double& M, std::string& text) const;
  int GetTempLast(int i, int& Lf, double& a, double& b, double& Ke, std::string& text) const;
  int GetStsLast(int i, int& Lf, int& Feld, double& s, std::string& text) const;

  // The largest of the six element counts.
  int GetMaxAnz() const;
  int RemoveAll();
  void Dump(platform::TraceSink* out, const std::string& name) const;

  const C1LastListe<C1NormalKraft>& NormalKraefte() const { return normal_; }
  const C1LastListe<C1TrapezLast>& TrapezLasten() const { return trapez_; }
  const C1LastListe<C1EinzelLast>& EinzelLasten() const { return einzel_; }
  const C1LastListe<C1MomentLast>& MomentLasten() const { return moment_; }
  const C1LastListe<C1TempLast>& TempLasten() const { return temp_; }
  const C1LastListe<C1StsLast>& StsLasten() const { return sts_; }

 protected:
  C1LastListe<C1NormalKraft> normal_;
  C1LastListe<C1TrapezLast> trapez_;
  C1LastListe<C1EinzelLast> einzel_;
  C1LastListe<C1MomentLast> moment_;
  C1LastListe<C1TempLast> temp_;
  C1LastListe<C1StsLast> sts_;
};

// The loads of a beam, in beam coordinates.  Feld names the span the position
// is measured from (a support for settlements); Zusatz travels with the load.
class C1LastTr : public C1Last {
 public:
  int AddNormalKraft(int Lf, int Feld, double a, double b, double N1, double N2,
                     const std::string& text, int Zusatz);
  int AddTrapezLast(int Lf, int Feld, double a, double b, double q1, double q2,
                    const std::string& text, int Flag, int Zusatz);
  int AddEinzelLast(int Lf, int Feld, double c, double P, const std::string& text, int Flag,
                    int Zusatz);
  int AddMomentLast(int Lf, int Feld, double d, double M, const std::string& text, int Zusatz);
  int AddTempLast(int Lf, int Feld, double a, double b, double Ke, const std::string& text,
                  int Zusatz);
  // Feld: the support, 1 = first support.
  int AddStsLast(int Lf, int Feld, double s, const std::string& text, int Zusatz);

  int GetNormalKraft(int i, int& Lf, int& Feld, double& a, double& b, double& N1, double& N2,
                     std::string& text, int& Zusatz) const;
  int GetTrapezLast(int i, int& Lf, int& Feld, double& a, double& b, double& q1, double& q2,
                    std::string& text, int& Flag, int& Zusatz) const;
  int GetEinzelLast(int i, int& Lf, int& Feld, double& c, double& P, std::string& text,
                    int& Flag, int& Zusatz) const;
  int GetMomentLast(int i, int& Lf, int& Feld, double& d, double& M, std::string& text,
                    int& Zusatz) const;
  int GetTempLast(int i, int& Lf, int& Feld, double& a, double& b, double& Ke,
                  std::string& text, int& Zusatz) const;
  int GetStsLast(int i, int& Lf, int& Feld, double& s, std::string& text, int& Zusatz) const;

  void RemoveLf(int Lf);
  void RemoveLfNormalKraft(int Lf);
  void RemoveLfTrapezLast(int Lf);
  void RemoveLfEinzelLast(int Lf);
  void RemoveLfMomentLast(int Lf);
  void RemoveLfTempLast(int Lf);
  void RemoveLfStsLast(int Lf);

  void RemoveAllNormalKraft();
  void RemoveAllTrapezLast();
  void RemoveAllEinzelLast();
  void RemoveAllMomentLast();
  void RemoveAllTempLast();
  void RemoveAllStsLast();

  // Follows the removal of span k from the beam: loads of span k go, those of
  // later spans move down one span; settlements keep theirs, but supports
  // beyond k move down one.
  void DeleteFeld(int k);

  // Appends copies of the trapezoidal and point loads of Lf to the caller's
  // arrays; returns the number of point loads of the whole collection.
  int GetLastenLf(int Lf, std::vector<C1TrapezLast>& trapez,
                  std::vector<C1EinzelLast>& einzel) const;

  void Dump(platform::TraceSink* out, const std::string& name) const;
};
