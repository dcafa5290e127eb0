/*
 * Lists folder entries and tests paths for callers that use UTF-16 names, converting to UTF-8 for
 * the platform layer and back, with the pattern's directory part split off first and put in front
 * of each name found.
 */
#include "cfile_system.h"

#include <optional>

#include "paths.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {

std::vector<std::u16string> CFileSystem::GetDirectoryContents(std::u16string_view pattern,
                                                              uint32_t attribute_mask) {
  std::vector<std::u16string> paths;
  const std::u16string directory = GetDirectoryPart(pattern);
  const std::u16string name_pattern(pattern.substr(directory.size()));
  // A bare pattern skips the path mapping and is listed with an empty folder name.
  std::optional<std::string> folder = directory.empty()
                                          ? std::optional<std::string>("")
                                          : platform::MapPathForRead(platform::Utf16ToUtf8(directory));
  if (!folder) return paths;
  for (const platform::DirectoryEntry& e :
       platform::ListDirectory(*folder, platform::Utf16ToUtf8(name_pattern))) {
    const uint32_t attributes = (e.directory ? kFileAttributeDirectory : kFileAttributeArchive) |
                                (e.read_only ? kFileAttributeReadOnly : 0);
    // One shared bit is enough: a read-only folder (0x11) passes mask 0x01 or 0x10, but not 0x20.
    if (attribute_mask != 0 && (attributes & attribute_mask) == 0) continue;
    paths.push_back(directory + platform::Utf8ToUtf16(e.name));
  }
  return paths;
}

bool CFileSystem::FileExists(std::u16string_view path) {
  return platform::PathExists(platform::Utf16ToUtf8(path));
}

std::u16string CFileSystem::GetDirectoryPart(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"\\/");
  // Keeping the separator lets the caller cut the name pattern off by length.
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

}  // namespace ZQ_TEKTRA_Interface
