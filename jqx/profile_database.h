// A database of named profiles (SQLite), held in memory while open: opening
// copies the file in, saving copies it back out, both through SQLite and
// its locks, so that other programs may hold the file meanwhile.  Projects
// live in folders; a name is "\folder\name", compared without regard to
// case.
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
  // whole profile database (SQLite's integrity check).  Read as SQLite
  // reads it: a log of another program's committed transactions included,
  // what a killed writer left rolled back, a transaction in progress waited
  // for a while.  Refused without waiting: anything but a regular file,
  // and a file with anything but regular files under the names of its
  // journal or log.
  static std::unique_ptr<ProfileDatabase> Open(std::string_view path);
  static std::unique_ptr<ProfileDatabase> CreateEmpty();
  ~ProfileDatabase();

  // path empty: back to the file it was opened from.  Written into the file
  // (through at most 40 links, a regular file or a new one, never a
  // read-only file - root included - nor one the saving user may not
  // write) as one SQLite transaction, which keeps to other connections'
  // locks, logs and journals.  Refused and left as SQLite reads it: a file
  // SQLite does not read as a database, one that another connection's
  // transaction holds longer than a second, one in write-ahead mode with a
  // second name or another page size, and what Open refuses without
  // waiting.
  bool Save(std::string_view path);
  bool MakeFolder(std::string_view folder);
  bool Add(std::string_view name, const Profile& profile);
  bool Delete(std::string_view name);
  bool Load(std::string_view name, Profile& profile) const;

 private:
  explicit ProfileDatabase(sqlite3* db) : db_(db) {}
  static std::unique_ptr<ProfileDatabase> FromImage(unsigned char* image, long long size);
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
