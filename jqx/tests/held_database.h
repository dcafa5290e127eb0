// Database files as other programs hold them or leave them behind, for the
// tests of opening and saving cross-section databases: another program's
// connection, a writer killed in its transaction, and the bytes an open
// must leave as they are.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JqxReg.h"
#include "scoped_environment.h"

namespace jqx::testing_support {

using platform::testing_support::TempFolder;

// A connection of another program, closed at the end of its scope.
class Connection {
 public:
  explicit Connection(const std::string& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << path;
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Exec(const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }
  // The first column of every row, joined by ' '; the error where SQLite
  // gives one.
  std::string Rows(const char* sql) {
    std::string rows;
    char* error = nullptr;
    auto add = [](void* out, int, char** values, char**) {
      auto& text = *static_cast<std::string*>(out);
      // Appended piece by piece: GCC 12 misreads "" + text as an overlap.
      if (!text.empty()) text += ' ';
      text += values[0] ? values[0] : "NULL";
      return 0;
    };
    if (sqlite3_exec(db_, sql, add, &rows, &error) != SQLITE_OK) rows = error ? error : "error";
    sqlite3_free(error);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

// What any SQLite reader finds in the file: its projects (keys), or what
// SQLite's full check reports.
inline std::string WhatSqliteReads(const std::string& path) {
  Connection reader(path);
  const std::string check = reader.Rows("PRAGMA integrity_check");
  return check == "ok" ? reader.Rows("SELECT CAST(key AS TEXT) FROM projects ORDER BY key") : check;
}

// Runs `sql` in a child that ends without committing or closing, as a
// killed program would: its journal or its log stays beside the file.
inline void KilledWriter(const std::string& path, const char* sql) {
  const pid_t child = ::fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    const bool ran = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                     sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    ::_exit(ran ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << sql;
}

// Every project's name grows by 1000 bytes (committed: the projects fill a
// page each), then every project gets a rotation that none may have, with a
// page cache of one page, which sends the changed pages into the file
// before the commit: the journal beside it is hot.
inline constexpr const char* kSpoilEveryProject =
    "UPDATE projects SET name = name || zeroblob(1000);"
    "PRAGMA cache_size = 1; BEGIN; UPDATE projects SET rotation = 1e999;";

// A database file "profiles.jqz" of another program's with the projects
// \OLD1 ... \OLD40 (several pages), and a database of this library's with
// the project \A, to be saved over it.
class HeldDatabase : public ::testing::Test {
 protected:
  HeldDatabase() {
    EXPECT_EQ(JQX_DB_AddProject(db_, "\\A", p_), 0);
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(JQX_DB_AddProject(old_db_, ("\\Old" + std::to_string(i)).c_str(), p_), 0);
    WriteOldFile();
    old_ = WhatSqliteReads(path_);
  }
  ~HeldDatabase() override {
    JQX_DB_Close(db_);
    JQX_DB_Close(old_db_);
    JQX_PRO_Delete(p_);
  }

  int Ipe300() {
    const int p = JQX_PRO_Create();
    EXPECT_EQ(JQX_PRO_GenerateProfile(p, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 1.5), 0);
    return p;
  }

  // The other program's file anew, nothing beside it.
  void WriteOldFile() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm", ".link"}) std::filesystem::remove(path_ + suffix);
    ASSERT_EQ(JQX_DB_Save(old_db_, path_.c_str()), 0);
  }

  const TempFolder folder_;
  const std::string path_ = (folder_.path() / "profiles.jqz").string();
  const int p_ = Ipe300();
  const int db_ = JQX_DB_Open("", 1);
  const int old_db_ = JQX_DB_Open("", 1);
  std::string old_;  // what SQLite reads in the file before the save
};

// What an open may find beside or inside a file that others may write:
// the file, its journal and its log stay byte for byte as they were,
// whatever the open answers.
struct Bytes {
  std::string file, journal, log;
  bool operator==(const Bytes&) const = default;
};

inline Bytes BytesOf(const std::string& path) {
  // A sparse file of a GiB is told by its size.
  auto read = [](const std::string& name) {
    std::error_code none;
    const auto size = std::filesystem::file_size(name, none);
    return !none && size > (1u << 24) ? "size " + std::to_string(size) : platform::testing_support::ReadAll(name);
  };
  return {read(path), read(path + "-journal"), read(path + "-wal")};
}

}  // namespace jqx::testing_support
