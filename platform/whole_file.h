// Whole files in and out.  Names are native (UTF-8, '/').
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

// The counterpart of the platform's read-only attribute: a mode that gives
// the owner no write permission; other bits do not matter.  What holds this
// mode is listed read-only and never written over, by root neither (for whom
// the kernel would allow it), whoever owns it.
bool IsReadOnly(const struct stat& status);

// Whether the saving user may write over the existing file `path` (not a
// link) of status `status`.  A read-only file (IsReadOnly) is never written
// over.  Root may write any other; any other user needs the permission the
// kernel would give his effective ids, groups and capabilities to write the
// file itself: replacing a file by rename asks only for the folder's, so
// without this a user could replace another user's file that lies in a
// folder open to all.
bool MayWriteOver(const std::string& path, const struct stat& status);

// False when the file cannot be opened or read, or is not a regular file (a
// FIFO or a device is refused at once, never waited on).
bool ReadWholeFile(const std::string& path, std::string& bytes);

// Writes a temporary file in the same folder, flushes it to the disk,
// renames it over `path` and flushes the folder, so that readers see the old
// or the new content and never a part, and a save that succeeded survives a
// power loss.  On failure the old file stays and no temporary is left.  Any
// name the folder takes can be saved: the temporary's name has a bounded
// length (SaveTemporaryName).
//
// A new file is created as any: 0666 less the umask, owned by the saving
// user, with his group (the folder's in a setgid folder).  A replaced file's
// successor keeps its mode exactly (setuid, setgid and sticky bits too, the
// umask aside) and its owner and group where the saving user may give them:
// root both, another user the group where he belongs to it.  Where he may
// not, the new file is his, with his group: a user who may write another
// user's file (mode 0666, say) takes it over, and the owner keeps only what
// the kept mode gives the group and others (with 0666 he may still write it,
// and takes it back with his next save).  The temporary gets its owner,
// group and permissions before any data, so no one else can open it before
// that; the setuid and setgid bits, which a write would clear, follow the
// data.  The old file's POSIX access control list goes with it, mask
// included, and the group bits of its mode stay the mask; a file without
// one gets none, also in a folder whose default list would give it one.
// Where the list cannot be carried over, the successor gives the owning
// group what the list gave it (the owning group's entry within the mask,
// not the mask) and named users and groups nothing: a save never widens
// anyone's access.  Other extended attributes are not carried over.
//
// The file is replaced, not rewritten: its other hard links keep the old
// content (and the saved name then has a link of its own), and a program
// that holds the old file open goes on reading the old content, whole,
// until it opens the name again.  In a folder with the sticky bit the kernel
// lets only the file's owner, the folder's and root rename over a file: the
// save of another user fails there, the file as it was.
//
// A symbolic link is saved through, as editors do: the file it names (after
// every link on the way) is replaced, in its own folder, and the link stays.
// A link to nothing creates its target when the target's folder exists.
// Refused, the file as it was: an empty path or one that names a folder
// ("x/"), a loop of links or more than 40 (the kernel's MAXSYMLINKS), a
// link that cannot be read, anything but a regular file (a folder, a FIFO, a
// device), a file the saving user may not write over (MayWriteOver).
// Nothing is created beside anything but the file saved.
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
