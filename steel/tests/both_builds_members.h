// The members of one section in both handle families, for the tables that
// the tests of both builds run: the database's section (an h member, and an
// i member over its profile) or an i member over a profile of the test's
// own.
#pragma once

#include <array>
#include <utility>
#include <vector>

#if defined(FRT_NARROW_BUILD)
#include "Ferrant.h"
#else
#include "FerrantG.h"
#endif
#include "JqxReg.h"

namespace both_builds {

// Where a section comes from: the standard database (folder, name), a
// generated shape (code and the seven values of JQX_PRO_GenerateProfile,
// cm), or wall lines that `build` adds to an empty profile.
struct Source {
  const char* folder = nullptr;
  const char* name = nullptr;
  int shape = -1;
  std::array<double, 7> dims{};
  void (*build)(int profile) = nullptr;
};

// Members with gamma_M0 = gamma_M1 = gamma, gamma_M2 1.25.
class Members {
 public:
  Members(const Source& src, const char* norm, double gamma) {
    if (src.folder) {
#if defined(FRT_NARROW_BUILD)
      h_ = FRT_hStart(JQX_STANDARD_DB, src.folder, src.name, norm, 0, gamma, gamma, 1.25);
#else
      h_ = FRT_hStart(JQX_STANDARD_DB, src.folder, src.name, norm, 0, gamma, gamma, 1.25, 0.0, "");
#endif
      profile_ = FRT_hGetIndexPro(h_);
    } else {
      profile_ = own_ = JQX_PRO_Create();
      const auto& d = src.dims;
      if (src.build) {
        src.build(own_);
      } else {
        JQX_PRO_GenerateProfile(own_, src.shape, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
      }
      JQX_PRO_Calculate(own_);
    }
#if defined(FRT_NARROW_BUILD)
    i_ = FRT_iStart(profile_, norm, 0, gamma, gamma, 1.25);
#else
    i_ = FRT_iStart(profile_, norm, 0, gamma, gamma, 1.25, 0.0, "");
#endif
  }
  ~Members() {
    FRT_iClose(i_);
    FRT_hClose(h_);
    if (own_) JQX_PRO_Delete(own_);
  }
  Members(const Members&) = delete;
  Members& operator=(const Members&) = delete;
  // (handle, i family) of each member.
  std::vector<std::pair<int, bool>> All() const {
    std::vector<std::pair<int, bool>> all{{i_, true}};
    if (h_) all.emplace_back(h_, false);
    return all;
  }

 private:
  int h_ = 0, i_ = 0, profile_ = 0, own_ = 0;
};

}  // namespace both_builds
