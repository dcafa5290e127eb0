// Cross-section databases over an SQLite that does not take the options
// that guard a connection, as a library older than them answers.  This
// program's sqlite3_db_config stands in front of SQLite's own: it passes
// every call on unless a test names an option to answer otherwise.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdarg>
#include <filesystem>
#include <string>

#include "JqxReg.h"
#include "held_database.h"
#include "profile_database.h"

namespace {

// How the option under test is answered.
enum class Answer {
  kUnknown,   // SQLITE_ERROR, nothing reported back: a library older than it
  kNotTaken,  // SQLITE_OK, its state reported as it was
};

std::atomic<int> answeredOption{-1};
std::atomic<Answer> answer{Answer::kUnknown};

// SQLite answers `option` with `how` while the object lives.
class OlderSqlite {
 public:
  OlderSqlite(int option, Answer how) {
    answer = how;
    answeredOption = option;
  }
  ~OlderSqlite() { answeredOption = -1; }
  OlderSqlite(const OlderSqlite&) = delete;
  OlderSqlite& operator=(const OlderSqlite&) = delete;
};

}  // namespace

// The options this program sets: the lookaside arena (a buffer, its slot
// size and count) and on/off options (the setting, where to report it).
extern "C" int sqlite3_db_config(sqlite3* db, int op, ...) {
  using Config = int (*)(sqlite3*, int, ...);
  static const auto sqlite = reinterpret_cast<Config>(::dlsym(RTLD_NEXT, "sqlite3_db_config"));
  va_list arguments;
  va_start(arguments, op);
  int result = SQLITE_ERROR;
  if (op == SQLITE_DBCONFIG_LOOKASIDE) {
    void* buffer = va_arg(arguments, void*);
    const int size = va_arg(arguments, int);
    const int count = va_arg(arguments, int);
    result = sqlite(db, op, buffer, size, count);
  } else {
    const int on = va_arg(arguments, int);
    int* now = va_arg(arguments, int*);
    if (op != answeredOption) result = sqlite(db, op, on, now);
    else if (answer == Answer::kNotTaken) result = sqlite(db, op, -1, now);  // -1 reports without changing
  }
  va_end(arguments);
  return result;
}

namespace {

using namespace jqx::testing_support;

// A connection that is not in SQLite's defensive mode, or trusts the
// schema of the file, would run what a file others hand over holds: such a
// connection is not used.  The open of a file and of a new database and
// the save give -1, and the file stays as it was, nothing is created under
// a new name.  Before, the answer was not asked and the connection was
// used unguarded.  SQLite as it is opens and saves all of them.
class UnguardedConnection : public HeldDatabase {};

TEST_F(UnguardedConnection, IsNotUsed) {
  const struct {
    const char* name;
    int option;
    Answer how;
  } options[] = {
      {"defensive mode unknown", SQLITE_DBCONFIG_DEFENSIVE, Answer::kUnknown},
      {"defensive mode not taken", SQLITE_DBCONFIG_DEFENSIVE, Answer::kNotTaken},
      {"the untrusted schema unknown", SQLITE_DBCONFIG_TRUSTED_SCHEMA, Answer::kUnknown},
      {"the untrusted schema not taken", SQLITE_DBCONFIG_TRUSTED_SCHEMA, Answer::kNotTaken},
  };
  const std::string fresh = (folder_.path() / "fresh.jqz").string();
  for (const auto& o : options) {
    SCOPED_TRACE(o.name);
    const Bytes before = BytesOf(path_);
    {
      const OlderSqlite older(o.option, o.how);
      EXPECT_EQ(JQX_DB_Open(path_.c_str(), 0), -1);
      EXPECT_EQ(JQX_DB_Open("", 1), -1);
      EXPECT_EQ(JQX_DB_Save(db_, path_.c_str()), -1);
      EXPECT_EQ(JQX_DB_Save(db_, fresh.c_str()), -1);
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
      jqx::StatementBound bound;
      EXPECT_FALSE(jqx::GuardConnection(db, bound));
      sqlite3_close(db);
    }
    EXPECT_EQ(BytesOf(path_), before);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    const int opened = JQX_DB_Open(path_.c_str(), 0);
    EXPECT_GT(opened, 0);
    JQX_DB_Close(opened);
    const int created = JQX_DB_Open("", 1);
    EXPECT_GT(created, 0);
    JQX_DB_Close(created);
    EXPECT_EQ(JQX_DB_Save(db_, fresh.c_str()), 0);
    EXPECT_EQ(WhatSqliteReads(fresh), "\\A");
    std::filesystem::remove(fresh);
  }
}

}  // namespace
