// Names of a file of this machine from roots that have no place here.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace platform::testing_support {

// The native file `native` ("/tmp/x/a.zqx") named from the root of the
// current drive ("\tmp\x\a.zqx"), and as a share or a device: two leading
// separators in every mix ("\\tmp\x\a.zqx", "//tmp/x/a.zqx", "/\tmp\x\a.zqx",
// "\/tmp/x/a.zqx") and the device prefixes "\\?\" and "//?/".  Taken as
// native paths, most of them reach the file.
inline std::vector<std::string> OtherRootNames(const std::string& native) {
  std::string windows = native;
  std::replace(windows.begin(), windows.end(), '/', '\\');
  const std::string rest = native.substr(1), windows_rest = windows.substr(1);
  return {windows,
          "\\\\" + windows_rest,
          "//" + rest,
          "/\\" + windows_rest,
          "/\\" + rest,
          "\\/" + rest,
          "//" + windows_rest,
          "\\\\?\\" + windows_rest,
          "//?/" + rest,
          "//./" + rest};
}

}  // namespace platform::testing_support
