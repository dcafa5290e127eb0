/*
 * Maps Windows-form paths to native ones and lists folders. MapPath works on the text alone, and
 * the answers for reading start from its result: MapPathForRead tests it on disk and, when it is
 * missing, walks it component by component, listing a folder through ListDirectory for a name that
 * is not there as spelled. A path without a place here travels as nullopt through these steps, so
 * a caller must test for it before use. Nothing is kept between calls; an answer reflects the disk
 * at that moment and can be outdated by the time it is used.
 */
#include "paths.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "case_fold.h"
#include "whole_file.h"

namespace platform {
namespace {

bool IsDrivePath(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' &&
         ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool Exists(const std::string& native) {
  struct stat st;
  return ::stat(native.c_str(), &st) == 0;
}

// The platform's wildcards in fnmatch form: '[' is an ordinary character
// there, and "*.*" also matches names without a dot.
std::string FnmatchPattern(std::string_view pattern) {
  if (pattern == "*.*") return "*";
  std::string out;
  for (char c : pattern) {
    if (c == '[') {
      // A bracket expression holding only '[' matches that character itself: "a[1].pi" becomes
      // "a[[]1].pi", where the ']' left over is ordinary.
      out += "[[]";
    } else {
      out += c;
    }
  }
  return out;
}

// Empty pieces are dropped, so "/x//pi/" gives "x" and "pi"; the slashes at either end are lost
// and callers put them back themselves.
std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

// The first entry of `folder` that names `component` regardless of case.
std::optional<std::string> FindFolded(const std::string& folder, const std::string& component) {
  const std::u16string want = FoldCaseUtf8(component);
  for (const DirectoryEntry& e : ListDirectory(folder, "*")) {
    if (FoldCaseUtf8(e.name) == want) return e.name;
  }
  return std::nullopt;
}

}  // namespace

bool IsShareOrDevicePath(std::string_view windows_path) {
  return windows_path.size() >= 2 && IsSeparator(windows_path[0]) && IsSeparator(windows_path[1]);
}

std::optional<std::string> MapPath(std::string_view windows_path) {
  // "\x" names the root of the current drive, and a share or a device is
  // another machine's or the platform's: none has a place here, and this
  // machine's root is not theirs.
  if (IsShareOrDevicePath(windows_path) || (!windows_path.empty() && windows_path.front() == '\\'))
    return std::nullopt;
  std::string path(windows_path);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!IsDrivePath(path)) return path;
  const char* root = std::getenv(kDriveRootVariable);
  if (root == nullptr || *root == '\0') return std::nullopt;
  std::string out(root);
  if (out.back() != '/') out += '/';
  out += static_cast<char>(path[0] >= 'a' ? path[0] - 0x20 : path[0]);
  // The platform resolves "." and ".." itself, and ".." at a drive's root
  // stays there ("C:\..\x" is "C:\x").
  std::vector<std::string> kept;
  for (std::string& part : SplitComponents(std::string_view(path).substr(2))) {
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (part != ".") {
      kept.push_back(std::move(part));
    }
  }
  for (const std::string& part : kept) out += '/' + part;
  // A trailing separator survives only behind a component: with the root "/d", "c:\a\..\b\" gives
  // "/d/C/b/", while "c:\" gives "/d/C".
  if (!kept.empty() && path.back() == '/') out += '/';
  return out;
}

bool IsAbsolutePath(std::string_view windows_path) {
  // A drive letter alone is not enough: "C:x" and "C:" lack the separator after the colon and are
  // not absolute.
  return (!windows_path.empty() && windows_path.front() == '/' && !IsShareOrDevicePath(windows_path)) ||
         (IsDrivePath(windows_path) && windows_path.size() > 2 &&
          (windows_path[2] == '\\' || windows_path[2] == '/'));
}

std::optional<std::string> MapPathForRead(std::string_view windows_path) {
  std::optional<std::string> mapped = MapPath(windows_path);
  // A path that exists as spelled wins over entries differing only in case, and needs no listing.
  if (!mapped || mapped->empty() || Exists(*mapped)) return mapped;
  const bool absolute = mapped->front() == '/';
  std::string out = absolute ? "/" : "";
  bool found = true;  // every component so far exists
  for (const std::string& part : SplitComponents(*mapped)) {
    std::string next = part;
    // Below a missing component nothing can be looked up, so the rest keeps its spelling. "." and
    // ".." are taken as they are, since ListDirectory never returns them.
    if (found && part != "." && part != "..") {
      const std::string folder = out.empty() ? "." : out;
      const std::string as_is = (out.empty() || out.back() == '/' ? out : out + '/') + part;
      if (!Exists(as_is)) {
        std::optional<std::string> match = FindFolded(folder, part);
        if (match) {
          next = *match;
        } else {
          found = false;
        }
      }
    }
    if (!out.empty() && out.back() != '/') out += '/';
    out += next;
  }
  if (mapped->back() == '/' && out.back() != '/') out += '/';
  return out;
}

bool PathExists(std::string_view windows_path) {
  const std::optional<std::string> native = MapPathForRead(windows_path);
  return native && !native->empty() && Exists(*native);
}

std::vector<DirectoryEntry> ListDirectory(const std::string& native_folder, std::string_view pattern) {
  std::vector<DirectoryEntry> entries;
  if (pattern.empty()) return entries;
  DIR* dir = ::opendir(native_folder.empty() ? "." : native_folder.c_str());
  if (dir == nullptr) return entries;
  const std::string glob = FnmatchPattern(pattern);
  const std::string prefix =
      native_folder.empty() || native_folder.back() == '/' ? native_folder : native_folder + '/';
  while (const dirent* d = ::readdir(dir)) {
    const std::string name = d->d_name;
    if (name == "." || name == "..") continue;
    // FNM_NOESCAPE makes '\' an ordinary character; without FNM_PERIOD, '*' also matches names
    // that begin with a dot.
    if (::fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) != 0)
      continue;
    DirectoryEntry e;
    e.name = name;
    struct stat st;
    const std::string full = prefix + name;
    // An entry whose status cannot be read, such as a link to nothing, is still listed, with both
    // flags false.
    if (::stat(full.c_str(), &st) == 0) {
      e.directory = S_ISDIR(st.st_mode);
      // The mode, not what the caller may do: root may write anything, and
      // saves refuse what is listed read-only here.
      e.read_only = IsReadOnly(st);
    }
    entries.push_back(std::move(e));
  }
  ::closedir(dir);
  // readdir promises no order; sorting is what makes FindFolded's first match predictable.
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return FoldedLess(a.name, b.name); });
  return entries;
}

}  // namespace platform
