// Whole files in and out.  Names are native (UTF-8, '/').
#pragma once

#include <string>
#include <string_view>

namespace platform {

// False when the file cannot be opened or read, or is not a regular file.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// Writes a temporary file in the same folder, flushes it to the disk and
// renames it over `path`, so that readers see the old or the new content and
// never a part.  On failure the old file stays and no temporary is left.  A
// new file gets the usual permissions (0666 less the umask), a replaced one
// keeps its own.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform
