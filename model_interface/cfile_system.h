// Listing and testing files of the suite's folders, by Windows-form paths.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ_TEKTRA_Interface {

// File attributes of the platform that a listing can filter by.
inline constexpr uint32_t kFileAttributeReadOnly = 0x01;
inline constexpr uint32_t kFileAttributeDirectory = 0x10;
inline constexpr uint32_t kFileAttributeArchive = 0x20;

class CFileSystem {
 public:
  // The full path (directory part of the pattern + name) of every entry that
  // matches the pattern ("C:\x\pi\*.pi"), never "." or "..", ordered by name
  // regardless of case.  With a non-zero mask, entries sharing no attribute
  // with it are left out.  An entry is read-only by its mode, as saves judge
  // it (platform::IsReadOnly), whoever lists it.  Empty when nothing matches, the folder is missing
  // or the pattern is empty.
  std::vector<std::u16string> GetDirectoryContents(std::u16string_view pattern, uint32_t attribute_mask);
  // True when the path's status can be read.
  bool FileExists(std::u16string_view path);
  // Everything up to and including the last '\' or '/'; empty without one.
  static std::u16string GetDirectoryPart(std::u16string_view path);
};

}  // namespace ZQ_TEKTRA_Interface
