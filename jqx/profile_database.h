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

// What an open reads into memory at most: the database, and each of the
// file, its journal and its log.
inline constexpr long long kLargestDatabase = 64ll << 20;

// The work a statement may do: a connection guarded with it (GuardConnection)
// interrupts a statement after kMostSteps steps of SQLite's machine, so
// that no statement holds the host for long.
class StatementBound {
 public:
  static constexpr int kStepsPerCheck = 1000;
  static constexpr long long kMostSteps = 100'000'000;
  static int OnProgress(void* bound);
  static int OnStatement(unsigned event, void* bound, void* statement, void* sql);

 private:
  long long checks_ = 0;  // checks since the running statement began
};

// Prepares a connection for files that others hand over: SQLite's defensive
// mode (no writes to the schema or to pages by SQL), the file's schema not
// trusted (its views, triggers and indexes call no function with side
// effects), every statement bounded by `bound`, which outlives it.
void GuardConnection(sqlite3* db, StatementBound& bound);

class ProfileDatabase {
 public:
  // The file at path (Windows-1252), or nothing when it cannot be read as a
  // whole profile database: the library's own three tables and their key
  // indexes, nothing else (no view, trigger, index or other table; every
  // table as the library creates it, column by column), which SQLite's
  // integrity check finds whole.  Read as SQLite reads it, through a
  // read-only connection: a log of another program's committed transactions
  // included, a transaction in progress waited for a while.  What a killed
  // writer left is rolled back in a private copy of the file and its
  // journal, never in the file.  Refused without waiting: anything but a
  // regular file, a file with anything but regular files under the names of
  // its journal or log, a hot journal or a log of another owner than the
  // file's, and a file, journal or log larger than kLargestDatabase (or a
  // database SQLite reads as larger).  Nothing is written into the file,
  // its journal or its log.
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
  // second name or another page size, one with a journal or log of another
  // owner than the file's, and what Open refuses without waiting.
  bool Save(std::string_view path);
  bool MakeFolder(std::string_view folder);
  bool Add(std::string_view name, const Profile& profile);
  bool Delete(std::string_view name);
  bool Load(std::string_view name, Profile& profile) const;

 private:
  explicit ProfileDatabase(sqlite3* db) : db_(db) { GuardConnection(db_, bound_); }
  static std::unique_ptr<ProfileDatabase> FromImage(unsigned char* image, long long size);
  bool CreateSchema();
  bool FolderExists(const std::string& key) const;

  StatementBound bound_;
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
