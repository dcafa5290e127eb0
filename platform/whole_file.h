// Whole files in and out.  Names are native (UTF-8, '/').
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

// False when the file cannot be opened or read, or is not a regular file (a
// FIFO or a device is refused at once, never waited on).
bool ReadWholeFile(const std::string& path, std::string& bytes);

// Writes a temporary file in the same folder, flushes it to the disk,
// renames it over `path` and flushes the folder, so that readers see the old
// or the new content and never a part, and a save that succeeded survives a
// power loss.  On failure the old file stays and no temporary is left.  A new
// file gets the usual permissions (0666 less the umask), a replaced one keeps
// its own.  Any name the folder takes can be saved: the temporary's name has
// a bounded length (SaveTemporaryName).
//
// A symbolic link is saved through, as editors do: the file it names (after
// every link on the way) is replaced, in its own folder, and the link stays.
// A link to nothing creates its target when the target's folder exists; a
// loop of links is refused.  A file whose mode gives its owner no write
// permission (the platform's read-only attribute) is refused too, also to
// root, and so is anything but a regular file.
//
// A process killed during a save leaves its temporary behind.  Each save
// removes from its folder the temporaries of this machine (host name) whose
// process is gone and which are older than kStaleTemporaryAge; those of
// other machines sharing the folder, of live processes and the younger ones
// stay.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

inline constexpr std::chrono::seconds kStaleTemporaryAge{3600};

// The name of the temporary of a save: ".zqsave-<16 hex digits of this
// machine>-<process id>-<number>.tmp", at most 50 bytes.
std::string SaveTemporaryName(pid_t pid, unsigned number);

}  // namespace platform
