// Opening a cross-section database while another user who may write into
// its folder puts other files under the names of the file and its journal:
// the open reads the files it checked, or nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "held_database.h"
#include "hostile_saves.h"
#include "profile.h"
#include "profile_database.h"

namespace {

using namespace jqx::testing_support;
using platform::testing_support::kNobody;
using platform::testing_support::kNogroup;
using platform::testing_support::Own;

// What a change of the file under a checked name does to the copy of it.
struct Change {
  const char* name;
  bool needs_root;
  std::function<void(const std::string& named)> make;
  bool copied;  // the copy goes through, of the checked bytes
};

class CheckedCopy : public ::testing::Test {
 protected:
  CheckedCopy() { EXPECT_EQ(::lstat(Write(named_, "the checked pages").c_str(), &checked_), 0); }

  std::string Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  const TempFolder folder_;
  const std::string named_ = (folder_.path() / "profiles.jqz-journal").string();
  const std::string copy_ = (folder_.path() / "copy").string();
  struct stat checked_ {};
};

// Between the check and the copy the name may come to open another file:
// the copy compares what it opened with what was checked (device, inode,
// owner, a regular file within the size an open reads) and refuses
// anything else without creating the copy.  Before, the copy took whatever
// the name opened then.
TEST_F(CheckedCopy, CopiesOnlyTheFileThatWasChecked) {
  const std::string other = (folder_.path() / "other").string();
  const Change changes[] = {
      {"nothing changed", false, [](const std::string&) {}, true},
      {"another file of the owner's renamed over the name", false,
       [&](const std::string& named) { std::filesystem::rename(Write(other, "other pages"), named); }, false},
      {"a second name of another file of the owner's put under the name", false,
       [&](const std::string& named) {
         // Written first: it does not take the inode the checked file frees.
         Write(other, "other pages");
         std::filesystem::remove(named);
         std::filesystem::create_hard_link(other, named);
       },
       false},
      {"the checked file moved away, a link to it under the name", false,
       [&](const std::string& named) {
         std::filesystem::rename(named, other);
         std::filesystem::create_symlink(other, named);
       },
       false},
      {"a FIFO under the name (not waited on)", false,
       [](const std::string& named) {
         std::filesystem::remove(named);
         ASSERT_EQ(::mkfifo(named.c_str(), 0600), 0);
       },
       false},
      {"the name removed", false, [](const std::string& named) { std::filesystem::remove(named); }, false},
      {"the file given to another user", true,
       [](const std::string& named) { ASSERT_TRUE(Own(named, kNobody, kNogroup, 0600)); }, false},
      {"the file grown past the largest an open reads", false,
       [](const std::string& named) {
         std::filesystem::resize_file(named, static_cast<std::uintmax_t>(jqx::kLargestDatabase) + 1);
       },
       false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && ::geteuid() != 0) continue;
    c.make(named_);
    EXPECT_EQ(jqx::CopyCheckedFile(named_, checked_, copy_), c.copied);
    EXPECT_EQ(std::filesystem::exists(copy_), c.copied);
    if (c.copied) {
      EXPECT_EQ(platform::testing_support::ReadAll(copy_), "the checked pages");
    }
    for (const std::string& name : {named_, other, copy_}) std::filesystem::remove(name);
    EXPECT_EQ(::lstat(Write(named_, "the checked pages").c_str(), &checked_), 0);
  }
}

// A transaction that turns every project to an angle none may have, left
// by a killed writer: the pages it changed are in the file, the old ones in
// its hot journal (a page cache of one page sends them into the file).
constexpr const char* kHotRotation = "PRAGMA cache_size = 1; BEGIN; UPDATE projects SET rotation = 1e999;";

// The database file of HeldDatabase, its projects a page each, and a hot
// journal that another user may put beside it: that of a copy in which all
// projects were turned by 45°.  Rolled back into the file, it makes that
// database, whole: the file would read with its projects turned.
class SwappedJournal : public HeldDatabase {
 protected:
  SwappedJournal() {
    MakeFiles();
    KilledWriter(other_, kHotRotation);
  }

  // The file anew, and the other database: a copy of it, its projects
  // turned.
  void MakeFiles() {
    WriteOldFile();
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(other_ + suffix);
    Connection(path_).Exec("UPDATE projects SET name = name || zeroblob(1000)");
    std::filesystem::copy_file(path_, other_);
    Connection(other_).Exec("UPDATE projects SET rotation = 45");
  }

  // The angle of \OLD1 in what was read; nothing where nothing was.
  static std::optional<double> AngleRead(const std::unique_ptr<jqx::ProfileDatabase>& db) {
    jqx::Profile old1;
    if (!db || !db->Load("\\Old1", old1)) return std::nullopt;
    return old1.Rotation();
  }

  // The other user's hot journal put under the name of the file's journal.
  void PutOtherJournal(bool other_owner) {
    if (other_owner) {
      ASSERT_TRUE(Own(other_ + "-journal", kNobody, kNogroup, 0644));
    }
    std::filesystem::rename(other_ + "-journal", path_ + "-journal");
  }

  const std::string other_ = (folder_.path() / "other.jqz").string();
};

// The open checks the journal and log beside the file (present, of the
// file's owner) before any connection opens the file, and reads later, by
// name: the read takes only the files checked.  A journal of another owner
// or another file, or one that came after the check, refuses the read, and
// nothing is written into the file or journal.  Before, the journal that
// stood there at the read was rolled back into the copy of the file and
// its pages read as the file's (all projects turned by 45°, the other
// user's journal too).  The read's connection to the file opens no
// journal: SQLite, run by root, gives a journal it opens to the file's
// owner, so that the next check would take another user's for the owner's.  Checked again,
// another user's journal is refused, one of the owner's read: the read
// refused is what kept its pages out.
TEST_F(SwappedJournal, AReadTakesOnlyTheJournalThatWasChecked) {
  const struct {
    const char* name;
    bool needs_root;
    bool own_hot_journal;  // the check finds the file's own hot journal
    bool other_owner;      // the journal put in its place is another user's
    std::optional<double> checked_again;
  } cases[] = {
      {"the file's own hot journal replaced by another user's", true, true, true, std::nullopt},
      {"the file's own hot journal replaced by another of the owner's", false, true, false, 45.0},
      {"a hot journal put beside the file after the check found none", false, false, false, 45.0},
      {"another user's hot journal put beside the file after the check found none", true, false, true,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && ::geteuid() != 0) continue;
    if (c.own_hot_journal) KilledWriter(path_, kHotRotation);
    const std::optional<jqx::CheckedDatabaseFile> checked = jqx::CheckDatabaseFile(path_);
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(checked->journal.has_value(), c.own_hot_journal);
    PutOtherJournal(c.other_owner);
    const Bytes before = BytesOf(path_);
    EXPECT_EQ(AngleRead(jqx::ProfileDatabase::ReadChecked(*checked)), std::nullopt);
    EXPECT_EQ(BytesOf(path_), before);
    struct stat journal {};
    ASSERT_EQ(::lstat((path_ + "-journal").c_str(), &journal), 0);
    EXPECT_EQ(journal.st_uid, c.other_owner ? kNobody : ::geteuid());
    const std::optional<jqx::CheckedDatabaseFile> again = jqx::CheckDatabaseFile(path_);
    EXPECT_EQ(again ? AngleRead(jqx::ProfileDatabase::ReadChecked(*again)) : std::nullopt, c.checked_again);
    EXPECT_EQ(BytesOf(path_), before);
    MakeFiles();
    KilledWriter(other_, kHotRotation);
  }
}

// The file itself replaced by another database after the check: in
// rollback mode with its own hot journal, and in write-ahead mode without a
// log (read from a private copy of the file).  The read refuses it;
// checked again, the other database (its projects turned) is read.
TEST_F(SwappedJournal, AReadTakesOnlyTheFileThatWasChecked) {
  for (const bool write_ahead : {false, true}) {
    SCOPED_TRACE(write_ahead ? "write-ahead mode without a log" : "rollback mode with its own hot journal");
    MakeFiles();
    if (write_ahead) {
      Connection(path_).Exec("PRAGMA journal_mode = WAL");
      Connection(other_).Exec("PRAGMA journal_mode = WAL");
    } else {
      KilledWriter(path_, kHotRotation);
    }
    const std::optional<jqx::CheckedDatabaseFile> checked = jqx::CheckDatabaseFile(path_);
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(checked->journal.has_value(), !write_ahead);
    EXPECT_FALSE(checked->log.has_value());
    std::filesystem::rename(other_, path_);
    if (!write_ahead) std::filesystem::remove(path_ + "-journal");
    const Bytes before = BytesOf(path_);
    EXPECT_EQ(AngleRead(jqx::ProfileDatabase::ReadChecked(*checked)), std::nullopt);
    EXPECT_EQ(BytesOf(path_), before);
    const std::optional<jqx::CheckedDatabaseFile> again = jqx::CheckDatabaseFile(path_);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(AngleRead(jqx::ProfileDatabase::ReadChecked(*again)), 45.0);
  }
}

// A journal that no transaction left hot: emptied (journal_mode TRUNCATE)
// or its header zeroed (PERSIST) after the commit.  The read takes it into
// the copy where it holds anything, and reads the database as committed.
TEST_F(HeldDatabase, AJournalThatIsNotHotIsReadAsCommitted) {
  for (const char* mode : {"TRUNCATE", "PERSIST"}) {
    SCOPED_TRACE(mode);
    Connection(path_).Exec(("PRAGMA journal_mode = " + std::string(mode) +
                            "; DELETE FROM projects WHERE key = CAST('\\OLD1' AS BLOB);")
                               .c_str());
    ASSERT_TRUE(std::filesystem::exists(path_ + "-journal"));
    const Bytes before = BytesOf(path_);
    const int file = JQX_DB_Open(path_.c_str(), 0);
    ASSERT_GT(file, 0);
    EXPECT_EQ(BytesOf(path_), before);
    const int q = JQX_PRO_Create();
    EXPECT_EQ(JQX_DB_GetProject(file, "Old1", q), -1);
    EXPECT_EQ(JQX_DB_GetProject(file, "Old2", q), 0);
    JQX_PRO_Delete(q);
    JQX_DB_Close(file);
    WriteOldFile();
  }
}

// A transaction committed into the log of a file in write-ahead mode by a
// writer killed before the log went into the file: every project turned by
// `angle`.
std::string TurnedInTheLog(int angle) {
  return "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE projects SET rotation = " +
         std::to_string(angle) + ";";
}

// The log works as the journal does: checked with the file, then read by
// SQLite under its name.  A log put in its place after the check (that of
// a copy of the file, all projects turned by 45°) is not read: the read
// refuses it and leaves it as it is, its owner too; the file's own log
// (30°) is read.  Before, the other log was read as the file's and, run by
// root, given to the file's owner.
TEST_F(SwappedJournal, AReadTakesOnlyTheLogThatWasChecked) {
  for (const bool other_owner : {false, true}) {
    SCOPED_TRACE(other_owner ? "another user's log" : "another log of the owner's");
    if (other_owner && ::geteuid() != 0) continue;
    MakeFiles();
    Connection(path_).Exec("PRAGMA journal_mode = WAL");
    std::filesystem::remove(other_);
    std::filesystem::copy_file(path_, other_);
    KilledWriter(path_, TurnedInTheLog(30).c_str());
    KilledWriter(other_, TurnedInTheLog(45).c_str());
    const std::optional<jqx::CheckedDatabaseFile> checked = jqx::CheckDatabaseFile(path_);
    ASSERT_TRUE(checked.has_value());
    ASSERT_TRUE(checked->log.has_value());
    EXPECT_EQ(AngleRead(jqx::ProfileDatabase::ReadChecked(*checked)), 30.0);
    if (other_owner) {
      ASSERT_TRUE(Own(other_ + "-wal", kNobody, kNogroup, 0644));
    }
    std::filesystem::rename(other_ + "-wal", path_ + "-wal");
    const Bytes before = BytesOf(path_);
    EXPECT_EQ(AngleRead(jqx::ProfileDatabase::ReadChecked(*checked)), std::nullopt);
    EXPECT_EQ(BytesOf(path_), before);
    struct stat log {};
    ASSERT_EQ(::lstat((path_ + "-wal").c_str(), &log), 0);
    EXPECT_EQ(log.st_uid, other_owner ? kNobody : ::geteuid());
    const std::optional<jqx::CheckedDatabaseFile> again = jqx::CheckDatabaseFile(path_);
    EXPECT_EQ(again ? AngleRead(jqx::ProfileDatabase::ReadChecked(*again)) : std::nullopt,
              other_owner ? std::nullopt : std::optional<double>(45.0));
  }
}

}  // namespace
