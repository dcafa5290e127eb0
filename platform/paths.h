// Windows paths as the hosts and the registry give them ("C:\x\pi\a.pi")
// turned into paths of this system, and folder listings.
//
// '\' becomes '/'; a drive path "X:\rest" lives below the folder named by
// $ZQ_DRIVE_ROOT, as $ZQ_DRIVE_ROOT/X/rest (letter in upper case), its "."
// and ".." resolved inside the drive and clamped at its root as the platform
// does ("C:\..\..\x" is $ZQ_DRIVE_ROOT/C/x).  Without that variable a drive
// path has no place here: it counts as missing, and nothing is ever written
// at '/'.  A path from the root of the current drive ("\x"), of a share or
// of a device (IsShareOrDevicePath) has no place here either.  A native path
// ("/x") and a relative one ("x\y", from the current folder) are taken as
// they are.
// Reads and existence tests forgive letter case the way the platform does;
// writes take the path as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr const char* kDriveRootVariable = "ZQ_DRIVE_ROOT";

// True for a path that begins with two separators, '\' and '/' in any mix:
// a share ("\\server\x", "//server/x") or a device ("\\?\C:\x", "//?/C:/x",
// "\\.\x").  The platform takes '/' for '\', so none of them is a native
// path from this machine's root.
bool IsShareOrDevicePath(std::string_view windows_path);

// The native path (UTF-8) of a Windows-form path (UTF-8), not looking at the
// disk; nullopt for a drive path without a drive root and for a path from a
// root that is not a drive's ("\x", a share or a device).
std::optional<std::string> MapPath(std::string_view windows_path);

// True for a path that names its place without the current folder: a drive
// path "X:\..." or "X:/...", or a native path "/..." (not a share's).
bool IsAbsolutePath(std::string_view windows_path);

// As MapPath; when that path does not exist, each component missing from its
// folder is replaced by the first entry whose name matches it regardless of
// letter case (in listing order).
std::optional<std::string> MapPathForRead(std::string_view windows_path);

// True when the path (with MapPathForRead) names something whose status can
// be read.
bool PathExists(std::string_view windows_path);

struct DirectoryEntry {
  std::string name;  // as the file system holds it
  bool directory = false;
  bool read_only = false;  // IsReadOnly (whole_file.h), links followed
};

// The entries of a native folder whose names match a wildcard pattern of the
// platform ('*' any run, '?' one character, letter case ignored, "*.*" every
// name), without "." and "..", ordered by FoldedLess.  Empty when the folder
// cannot be read or the pattern is empty.
std::vector<DirectoryEntry> ListDirectory(const std::string& native_folder, std::string_view pattern);

}  // namespace platform
