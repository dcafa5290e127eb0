// The plastic utilisation's view of a calculated profile.
#pragma once

#include "profile.h"
#include "tsv_section.h"

namespace jqx {

// Nothing when the profile cannot be calculated.
std::optional<TsvSection> MakeTsvSection(Profile& profile);

}  // namespace jqx
