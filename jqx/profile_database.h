// A database of named profiles (SQLite), held in memory while open: opening
// copies the file in, saving copies it back out, both through SQLite and
// its locks, so that other programs may hold the file meanwhile.  Projects
// live in folders; a name is "\folder\name", compared without regard to
// case.
#pragma once

#include <sys/stat.h>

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
// effects), every statement bounded by `bound`, which outlives it.  False
// where SQLite does not take defensive mode or the untrusted schema (a
// library older than the options does not know them): such a connection is
// not to be used.
[[nodiscard]] bool GuardConnection(sqlite3* db, StatementBound& bound);

// A database file as a connection is given it: the path with every link
// resolved, of a regular file, and its status.
struct DatabaseFile {
  std::string path;
  struct stat status;
};

// A database file as an open checked it, before any connection opened it:
// with the status of its journal and its log where they hold anything
// (each then of the file's owner and no larger than kLargestDatabase).
// Whoever may write into the folder may put other files under these names
// after the check; what the open reads by itself is still the files
// checked, or nothing.
struct CheckedDatabaseFile : DatabaseFile {
  std::optional<struct stat> journal, log;
};

// The file at `named` (native) with its journal and log, where an open
// reads it: a regular file of at most kLargestDatabase bytes, only regular
// files under the names of its journal, log and the log's index, its
// journal and log of its owner and no larger than kLargestDatabase.
std::optional<CheckedDatabaseFile> CheckDatabaseFile(const std::string& named);

// Copies the file that `from` opens (no link followed, a FIFO not waited
// on) to the new file `to` (mode 0600) where it is the file `checked`
// describes: the same device and inode, the same owner, a regular file of
// at most kLargestDatabase bytes.  False, `to` not created, where it is
// another; false, `to` removed, where the copy fails or the file changes
// while it is copied.
bool CopyCheckedFile(const std::string& from, const struct stat& checked, const std::string& to);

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
  // its journal or its log.  What the read takes is what was checked
  // (CheckDatabaseFile, then ReadChecked): another file under the name of
  // the file, its journal or its log since, or a journal or log that came
  // after the check, refuses it.  Refused too where SQLite does not guard the
  // connection (GuardConnection).
  static std::unique_ptr<ProfileDatabase> Open(std::string_view path);
  // The second half of Open, after CheckDatabaseFile: the database read from
  // the file checked, nothing where a name has come to open another file
  // (or journal, or log) since; the result has no file to be saved back to.
  static std::unique_ptr<ProfileDatabase> ReadChecked(const CheckedDatabaseFile& file);
  // A new empty database; nothing where SQLite does not guard its
  // connection.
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
  explicit ProfileDatabase(sqlite3* db) : db_(db) {}
  // The database over the connection `db`, which it takes over; nothing
  // (the connection closed) where the connection cannot be guarded.
  static std::unique_ptr<ProfileDatabase> Guarded(sqlite3* db);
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
