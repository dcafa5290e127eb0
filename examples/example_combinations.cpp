// Prints the load combinations the kernel generates for a permanent load G,
// a category-A imposed load Q and wind W, in every design situation.
#include <cstdio>
#include <memory>
#include <string>

#include "c1_exception.h"
#include "c1_komb.h"
#include "text1252.h"

namespace {

// nr ties a table row to the kernel: main registers the action under it, and Symbol finds the row
// again by it.
struct Action {
  int nr;
  char cArt;
  int kind;  // row of the factor table: 1 "Wohnhaus", 4 "Windlasten"
  const char* symbol;
  const char* desc;  // Windows-1252
};

constexpr Action kActions[] = {
    {1, 'G', 0, "G", "Eigengewicht"},
    {2, 'Q', 1, "Q", "Nutzlast Kategorie A (Wohnr\xE4ume)"},
    {3, 'Q', 4, "W", "Wind"},
};

std::string Utf8(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Padded while one byte is still one character, then converted.
std::string Column(std::string cp1252, std::size_t width) {
  // Padding comes before conversion because an umlaut becomes two bytes in UTF-8, which a printf
  // width would count as two columns. Text already longer than width stays whole.
  if (cp1252.size() < width) cp1252.resize(width, ' ');
  return Utf8(cp1252);
}

// Goes from the load case in a combination to its action number and then to the table's symbol; a
// number not in the table gives "?".
const char* Symbol(const C1Komb& komb, int slot) {
  const int nr = komb.GetEinwOfLastfall(slot);
  for (const Action& a : kActions)
    if (a.nr == nr) return a.symbol;
  return "?";
}

// "1.35 G + 1.50 Q + 0.90 W" with ksi times the upper or the lower factor.
std::string Formula(const C1Komb& komb, const C1Komb::SLastKomb& c, bool upper) {
  std::string text;
  // The kernel's arrays are read from 1 up to and including Anz.
  for (int i = 1; i <= c.Anz; ++i) {
    const double f = c.ksi[i] * (upper ? c.ga_o[i] : c.ga_u[i]);
    // An action whose product is zero is left out of the text: ksi 0.6 with factor 1.5 prints as
    // 0.90, ksi 0 prints nothing.
    if (f == 0.0) continue;
    char term[64];
    std::snprintf(term, sizeof term, "%s%.2f %s", text.empty() ? "" : " + ", f,
                  Symbol(komb, c.Lf[i]));
    text += term;
  }
  // Reached with empty text when every term was skipped, so the column still shows a value.
  return text.empty() ? "0" : text;
}

}  // namespace

int main() {
  try {
    auto komb = std::make_unique<C1Komb>(C1KombVariant::MurvexG());
    const C1SicherheitsbeiwerteEinw& t = komb->GetSicherheitsbeiwerte();
    std::printf("Actions\n");
    for (const Action& a : kActions) {
      komb->SetEinwirkung(a.nr, a.cArt, a.kind, 1, a.desc, 0, false, false, false);
      komb->SetLastfall(a.nr, 1);
      // Only the Q branch reads row, and its kinds 1 and 4 pass through unchanged.
      const int row = a.kind == 0 ? 1 : a.kind;
      if (a.cArt == 'G')
        std::printf("  %s  %s gamma %.2f / %.2f\n", a.symbol, Column(a.desc, 34).c_str(),
                    t.GetGamma_go(), t.GetGamma_gu());
      else
        std::printf("  %s  %s gamma %.2f / %.2f  psi0 %.1f  psi1 %.1f  psi2 %.1f\n", a.symbol,
                    Column(a.desc, 34).c_str(), t.GetGamma_qo(), t.GetGamma_qu(), t.GetKsi(row, 1),
                    t.GetKsi(row, 2), t.GetKsi(row, 3));
    }
    komb->SetArt1(true);
    komb->SetArt2(true);
    komb->SetArt3(true);
    komb->SetArt4(true);
    komb->SetArt5(true);
    // Runs after the actions and the design situations are set; the loop below reads its results.
    komb->Calc(2, 0);

    std::printf("\nCombinations (full rules; upper factors, then lower)\n");
    for (int k = 1; k <= komb->GetLastKombAnz(); ++k) {
      const C1Komb::SLastKomb& c = *komb->GetLastKombPtr(k);
      // The number k is still used up here, so later combinations keep the kernel's numbering.
      if (c.Art == 0) {
        std::printf("  %2d  (equal to an earlier one, left out)\n", k);
        continue;
      }
      std::printf("  %2d  %s %-34s | %s\n", k, Column(C1Komb::GetArtName(c.Art), 28).c_str(),
                  Formula(*komb, c, true).c_str(), Formula(*komb, c, false).c_str());
    }
    std::printf(
        "\nNo accidental action is defined, so the accidental situation has no\n"
        "combination; wind drops out where its psi2 of 0 applies.\n");
    return 0;
  } catch (const C1Exception& e) {
    std::fprintf(stderr, "%s\n", Utf8(e.Text()).c_str());
    return 1;
  }
}
