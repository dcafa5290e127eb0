// A database of named profiles (SQLite), held in memory while open: opening
// copies the file in, saving copies it back out.  Projects live in folders;
// a name is "\folder\name", compared without regard to case.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "profile.h"

struct sqlite3;

namespace jqx {

class ProfileDatabase {
 public:
  // The file at path (Windows-1252), or nothing when it cannot be read as a
  // profile database.
  static std::unique_ptr<ProfileDatabase> Open(std::string_view path);
  static std::unique_ptr<ProfileDatabase> CreateEmpty();
  ~ProfileDatabase();

  // path empty: back to the file it was opened from.  Saved as a document
  // is (platform::WriteFileAtomically: through at most 40 links, over a
  // regular file or as a new one, never over a read-only file - root
  // included - nor one the saving user may not write); anything else is
  // refused and stays as it was.
  bool Save(std::string_view path);
  bool MakeFolder(std::string_view folder);
  bool Add(std::string_view name, const Profile& profile);
  bool Delete(std::string_view name);
  bool Load(std::string_view name, Profile& profile) const;

 private:
  explicit ProfileDatabase(sqlite3* db) : db_(db) {}
  static std::unique_ptr<ProfileDatabase> FromImage(std::string_view bytes);
  bool CreateSchema();
  bool FolderExists(const std::string& key) const;

  sqlite3* db_;
  std::string origin_;  // native path it was opened from
};

// "\a\b\name" or "a\b\name" -> folder key "\A\B" and project key
// "\A\B\NAME" (upper case); nothing for an empty name.
struct ProjectName {
  std::string folderKey, key, display;
};
std::optional<ProjectName> ParseProjectName(std::string_view name);
std::optional<std::string> FolderKey(std::string_view folder);

}  // namespace jqx
