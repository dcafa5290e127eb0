// Cross-section databases that other SQLite connections hold, or leave
// behind, while the library opens and saves them; damaged databases.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "JqxReg.h"
#include "held_database.h"
#include "hostile_saves.h"
#include "profile_database.h"
#include "scoped_environment.h"

namespace {

using namespace jqx::testing_support;

// Another program's connection and what it leaves beside the file: the
// save goes through SQLite's own locks and files, so that every reader
// then finds the saved database, whole - the holder too, whose log or
// journal would otherwise be applied to the new file ("database disk image
// is malformed").  The library opens the file afterwards.
struct Holder {
  const char* name;
  std::function<std::unique_ptr<Connection>(const std::string& path)> hold;
};

// A holder: another program's connection that ran `sql` and stays open.
auto Running(const char* sql) {
  return [sql](const std::string& path) {
    auto c = std::make_unique<Connection>(path);
    c->Exec(sql);
    return c;
  };
}

TEST_F(HeldDatabase, ASaveGoesThroughWhatOtherConnectionsKeep) {
  const Holder holders[] = {
      {"a connection in write-ahead mode with committed frames not yet in the file",
       Running("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
               "UPDATE projects SET rotation = 45;")},
      {"a connection in rollback mode that read the file and waits",
       [](const std::string& path) {
         auto c = std::make_unique<Connection>(path);
         EXPECT_EQ(c->Rows("SELECT count(*) FROM projects"), "40");
         return c;
       }},
      {"a hot journal of a killed writer",
       [](const std::string& path) {
         KilledWriter(path, kSpoilEveryProject);
         EXPECT_TRUE(std::filesystem::exists(path + "-journal"));
         return nullptr;
       }},
      {"a journal that is not hot (empty)",
       [](const std::string& path) {
         std::ofstream(path + "-journal");
         return nullptr;
       }},
      {"the log of a killed writer in write-ahead mode, the file removed",
       [](const std::string& path) {
         KilledWriter(path, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; DELETE FROM projects;");
         EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
         std::filesystem::remove(path);
         return nullptr;
       }},
  };
  for (const Holder& h : holders) {
    SCOPED_TRACE(h.name);
    std::unique_ptr<Connection> holder = h.hold(path_);
    ASSERT_EQ(JQX_DB_Save(db_, path_.c_str()), 0);
    EXPECT_EQ(WhatSqliteReads(path_), "\\A");
    if (holder) {
      EXPECT_EQ(holder->Rows("SELECT CAST(key AS TEXT) FROM projects"), "\\A");
      // What the holder writes afterwards lands in the saved database.
      holder->Exec("UPDATE projects SET rotation = 30");
      holder.reset();
    }
    const int again = JQX_DB_Open(path_.c_str(), 0);
    EXPECT_GT(again, 0);
    const int q = JQX_PRO_Create();
    EXPECT_EQ(JQX_DB_GetProject(again, "A", q), 0);
    JQX_PRO_Delete(q);
    JQX_DB_Close(again);
    WriteOldFile();
  }
}

// A connection in the middle of its own transaction holds the file: the
// save waits for it a while, then gives -1 and leaves the file as SQLite
// reads it; once the transaction ends, the save goes through.  A file in
// write-ahead mode with a second name (a hard link) has a log of each name,
// which no connection sees together: refused too.
TEST_F(HeldDatabase, ASaveLeavesAFileInUseAsItIs) {
  const Holder holders[] = {
      {"a write in write-ahead mode, not committed",
       Running("PRAGMA journal_mode = WAL; BEGIN; UPDATE projects SET rotation = 45;")},
      {"a write in rollback mode, not committed",
       Running("BEGIN IMMEDIATE; UPDATE projects SET rotation = 45;")},
      {"a read in rollback mode, not ended",
       Running("BEGIN; SELECT count(*) FROM projects;")},
      {"write-ahead mode and a second name",
       [](const std::string& path) {
         Connection(path).Exec("PRAGMA journal_mode = WAL");
         std::filesystem::create_hard_link(path, path + ".link");
         return nullptr;
       }},
  };
  for (const Holder& h : holders) {
    SCOPED_TRACE(h.name);
    std::unique_ptr<Connection> holder = h.hold(path_);
    EXPECT_EQ(JQX_DB_Save(db_, path_.c_str()), -1);
    if (holder) {
      EXPECT_EQ(holder->Rows("SELECT count(*) FROM projects"), "40");
      holder.reset();  // rolled back
    }
    EXPECT_EQ(WhatSqliteReads(path_), old_);
    std::filesystem::remove(path_ + ".link");
    EXPECT_EQ(JQX_DB_Save(db_, path_.c_str()), 0);
    EXPECT_EQ(WhatSqliteReads(path_), "\\A");
    WriteOldFile();
  }
}

// The file is written in place: every name of it (hard links) reads the
// saved database, and its owner, group and mode stay.
TEST_F(HeldDatabase, ASaveKeepsTheFileItsNamesAndItsOwner) {
  const std::string link = path_ + ".link";
  std::filesystem::create_hard_link(path_, link);
  if (::geteuid() == 0) {
    using namespace platform::testing_support;
    ASSERT_TRUE(Own(path_, kNobody, kNogroup, 0640));
  }
  struct stat before {};
  ASSERT_EQ(::stat(path_.c_str(), &before), 0);
  ASSERT_EQ(JQX_DB_Save(db_, path_.c_str()), 0);
  EXPECT_EQ(WhatSqliteReads(link), "\\A");
  struct stat after {};
  ASSERT_EQ(::stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(platform::testing_support::Names(folder_.path()),
            (std::set<std::string>{"profiles.jqz", "profiles.jqz.link"}));
}

// A writer killed in the middle of its transaction leaves pages of it in
// the file and the old ones in its journal: the library reads the database
// as SQLite does, as it was before that transaction.
TEST_F(HeldDatabase, OpensWhatAKilledWriterLeftAsItWasCommitted) {
  KilledWriter(path_, kSpoilEveryProject);
  const int file = JQX_DB_Open(path_.c_str(), 0);
  ASSERT_GT(file, 0);
  const int q = JQX_PRO_Create();
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(JQX_DB_GetProject(file, ("Old" + std::to_string(i)).c_str(), q), 0) << i;
  JQX_PRO_Delete(q);
  JQX_DB_Close(file);
  EXPECT_EQ(WhatSqliteReads(path_), old_);
}

// Damage that SQLite's full check finds is refused on opening (-1), in
// either journal mode: an index that misses rows of its table (projects
// there could not be read, added ones would not be found, and a save would
// write the damage back) and a page of other bytes.
TEST_F(HeldDatabase, ADamagedDatabaseDoesNotOpen) {
  const struct {
    const char* name;
    const char* sql;
  } damages[] = {
      // The projects' key index takes the folders' one (no row) and the
      // other way round: every page still in use once, "row 1 missing from
      // index" for each project.
      {"an index without the table's rows",
       "PRAGMA writable_schema = ON;"
       "UPDATE sqlite_master SET rootpage = (SELECT sum(rootpage) FROM sqlite_master WHERE name IN"
       " ('sqlite_autoindex_folders_1', 'sqlite_autoindex_projects_1')) - rootpage"
       " WHERE name IN ('sqlite_autoindex_folders_1', 'sqlite_autoindex_projects_1');"},
      // The projects' table begins at the page of the lines' (no row).
      {"a table at another table's page",
       "PRAGMA writable_schema = ON;"
       "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'lines')"
       " WHERE name = 'projects';"},
  };
  for (const bool wal : {false, true}) {
    for (const auto& d : damages) {
      SCOPED_TRACE(testing::Message() << d.name << (wal ? ", write-ahead mode" : ""));
      {
        Connection c(path_);
        if (wal) c.Exec("PRAGMA journal_mode = WAL");
        c.Exec(d.sql);
      }
      EXPECT_NE(WhatSqliteReads(path_), old_);
      EXPECT_EQ(JQX_DB_Open(path_.c_str(), 0), -1);
      WriteOldFile();
    }
  }
}

// A database of the library's own (the file holds nothing else) is all an
// open accepts: the file's own SQL never runs in the host.  Before, a view
// over an endless recursive query opened and the next read never
// returned, a trigger ran with every add and was saved back, an expression
// index or a CHECK constraint made the integrity check of the open itself
// take seconds to a minute, and a damaged column name opened, refused every
// add and read, and was saved on.
TEST_F(HeldDatabase, AnOpenRunsNoneOfTheFilesOwnSql) {
  // Changes the statement of the projects' table in the schema.
  auto table = [](const std::string& from, const std::string& to) {
    return "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, '" + from + "', '" + to +
           "') WHERE name = 'projects';";
  };
  const struct {
    const char* name;
    std::string sql;
  } files[] = {
      {"a recursive view under the projects' name",
       "DROP TABLE projects; CREATE VIEW projects AS"
       " WITH RECURSIVE r(key) AS (SELECT 1 UNION ALL SELECT key + 1 FROM r) SELECT key FROM r;"},
      {"a trigger", "CREATE TRIGGER slow AFTER INSERT ON projects BEGIN SELECT 1; END;"},
      {"an index over an expression", "CREATE INDEX twice ON projects(rotation * 2);"},
      {"a further index", "CREATE INDEX names ON projects(name);"},
      {"a further table", "CREATE TABLE notes(text);"},
      {"a CHECK constraint", table("model INTEGER NOT NULL", "model INTEGER NOT NULL CHECK(model >= 0)")},
      {"a damaged column name", table("rotation REAL", "rotatjon REAL")},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    Connection(path_).Exec(f.sql.c_str());
    const Bytes before = BytesOf(path_);
    EXPECT_EQ(JQX_DB_Open(path_.c_str(), 0), -1);
    EXPECT_EQ(BytesOf(path_), before);
    WriteOldFile();
  }
}

// Journals and logs that are not the file's own are refused (-1) and left
// as they are, with the file: a hot journal of another database (rolled
// back into the file it makes no whole database - before, the file was
// destroyed and the journal gone), the log of another database beside a
// file in write-ahead mode (before, the open wrote its pages into the
// file), the file's own journal or log once another user owns it, and a
// file or log larger than the open reads (a sparse 1 GiB file cost 1 GiB
// of memory and 42 s before -1).  The file's own hot journal is rolled back
// in a copy: the open reads the database as it was committed and still
// writes nothing.
TEST_F(HeldDatabase, AnOpenLeavesJournalsAndLogsOfOthersAsTheyAre) {
  const bool root = ::geteuid() == 0;
  const std::string other = (folder_.path() / "other.jqz").string();
  // What a writer killed in another database left: the hot journal of a
  // database of another kind (a table of 200 large rows), the log of one of
  // this library's with 200 projects.
  auto left_in_other = [&](const char* suffix) {
    std::filesystem::remove(other);
    if (std::string(suffix) == "-journal") {
      std::ofstream(other).close();
      Connection(other).Exec("CREATE TABLE t(x); WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r"
                             " WHERE n < 200) INSERT INTO t SELECT zeroblob(1000) FROM r;");
      KilledWriter(other, "PRAGMA cache_size = 1; BEGIN; UPDATE t SET x = zeroblob(1001);");
    } else {
      const int db = JQX_DB_Open("", 1);
      for (int i = 1; i <= 200; ++i) EXPECT_EQ(JQX_DB_AddProject(db, ("\\Other" + std::to_string(i)).c_str(), p_), 0);
      EXPECT_EQ(JQX_DB_Save(db, other.c_str()), 0);
      JQX_DB_Close(db);
      KilledWriter(other,
                   "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE projects SET rotation = 45;");
    }
    std::filesystem::rename(other + suffix, path_ + suffix);
  };
  auto write_ahead = [&] { Connection(path_).Exec("PRAGMA journal_mode = WAL"); };
  auto owned_by_nobody = [&](const char* suffix) {
    ASSERT_EQ(::chown((path_ + suffix).c_str(), platform::testing_support::kNobody, static_cast<gid_t>(-1)), 0);
  };
  const struct {
    const char* name;
    bool needs_root;
    std::function<void()> make;
  } cases[] = {
      {"a hot journal of another database", false, [&] { left_in_other("-journal"); }},
      {"a log of another database", false,
       [&] {
         write_ahead();
         left_in_other("-wal");
       }},
      {"the file's own hot journal, owned by another user", true,
       [&] {
         KilledWriter(path_, kSpoilEveryProject);
         owned_by_nobody("-journal");
       }},
      {"the file's own log, owned by another user", true,
       [&] {
         KilledWriter(path_, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; DELETE FROM projects;");
         owned_by_nobody("-wal");
       }},
      {"a sparse file of 1 GiB", false, [&] { std::filesystem::resize_file(path_, 1ull << 30); }},
      {"a sparse log of 1 GiB", false,
       [&] {
         write_ahead();
         std::ofstream(path_ + "-wal").close();
         std::filesystem::resize_file(path_ + "-wal", 1ull << 30);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && !root) continue;
    c.make();
    const Bytes before = BytesOf(path_);
    EXPECT_EQ(JQX_DB_Open(path_.c_str(), 0), -1);
    EXPECT_EQ(BytesOf(path_), before);
    WriteOldFile();
  }
  // The file's own hot journal, of the file's owner.
  KilledWriter(path_, kSpoilEveryProject);
  const Bytes before = BytesOf(path_);
  ASSERT_FALSE(before.journal.empty());
  const int file = JQX_DB_Open(path_.c_str(), 0);
  ASSERT_GT(file, 0);
  EXPECT_EQ(BytesOf(path_), before);
  const int q = JQX_PRO_Create();
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(JQX_DB_GetProject(file, ("Old" + std::to_string(i)).c_str(), q), 0) << i;
  JQX_PRO_Delete(q);
  JQX_DB_Close(file);
}

// Another program's connection that holds the file while it is opened:
// the open reads what that program committed (also what is still in its
// log), not what it has under way, and writes nothing.
TEST_F(HeldDatabase, AnOpenReadsWhatOthersCommittedAndWritesNothing) {
  const struct {
    const char* name;
    const char* sql;
    bool old1_deleted;  // committed: the open reads it
  } holders[] = {
      {"a commit in write-ahead mode, still in the log",
       "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
       " DELETE FROM projects WHERE key = CAST('\\OLD1' AS BLOB);",
       true},
      {"a write in rollback mode under way",
       "BEGIN IMMEDIATE; DELETE FROM projects WHERE key = CAST('\\OLD1' AS BLOB);", false},
  };
  for (const auto& h : holders) {
    SCOPED_TRACE(h.name);
    {
      Connection holder(path_);
      holder.Exec(h.sql);
      const Bytes before = BytesOf(path_);
      const int file = JQX_DB_Open(path_.c_str(), 0);
      ASSERT_GT(file, 0);
      EXPECT_EQ(BytesOf(path_), before);
      const int q = JQX_PRO_Create();
      EXPECT_EQ(JQX_DB_GetProject(file, "Old1", q), h.old1_deleted ? -1 : 0);
      EXPECT_EQ(JQX_DB_GetProject(file, "Old2", q), 0);
      JQX_PRO_Delete(q);
      JQX_DB_Close(file);
    }
    WriteOldFile();
  }
}

// Every statement on a guarded connection ends: one that would run on for
// ever is interrupted.
TEST(GuardedConnection, EndsAStatementThatRunsOn) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  jqx::StatementBound bound;
  ASSERT_TRUE(jqx::GuardConnection(db, bound));
  EXPECT_EQ(sqlite3_exec(db, "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT count(*) FROM r",
                         nullptr, nullptr, nullptr),
            SQLITE_INTERRUPT);
  // The next statement runs as any.
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

}  // namespace
