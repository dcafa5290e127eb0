#include "profile_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "file_system.h"
#include "paths.h"
#include "text1252.h"
#include "whole_file.h"

namespace jqx {

int StatementBound::OnProgress(void* context) {
  auto& bound = *static_cast<StatementBound*>(context);
  return ++bound.checks_ * kStepsPerCheck > kMostSteps ? 1 : 0;
}

int StatementBound::OnStatement(unsigned /*event*/, void* context, void* /*statement*/, void* /*sql*/) {
  // Each run of a statement starts its own count: a connection held open
  // for long never piles up the work of the statements before.
  static_cast<StatementBound*>(context)->checks_ = 0;
  return 0;
}

namespace {

// Sets one of SQLite's on/off options of the connection; true where SQLite
// took it and reports the option `on` afterwards.  A library older than the
// option does not know it (SQLITE_ERROR) and reports nothing.
bool SetOption(sqlite3* db, int option, bool on) {
  int now = -1;
  return sqlite3_db_config(db, option, on ? 1 : 0, &now) == SQLITE_OK && now == (on ? 1 : 0);
}

}  // namespace

bool GuardConnection(sqlite3* db, StatementBound& bound) {
  if (!SetOption(db, SQLITE_DBCONFIG_DEFENSIVE, true) || !SetOption(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, false))
    return false;
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementBound::OnStatement, &bound);
  sqlite3_progress_handler(db, StatementBound::kStepsPerCheck, &StatementBound::OnProgress, &bound);
  return true;
}

namespace {

constexpr const char* kSchema =
    "CREATE TABLE folders(key TEXT PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE projects(key TEXT PRIMARY KEY, name TEXT NOT NULL, folder TEXT NOT NULL,"
    " shape INTEGER NOT NULL, v0 REAL, v1 REAL, v2 REAL, v3 REAL, v4 REAL, v5 REAL, v6 REAL,"
    " rotation REAL NOT NULL, dy REAL NOT NULL, dz REAL NOT NULL, model INTEGER NOT NULL);"
    "CREATE TABLE lines(project TEXT NOT NULL, idx INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " ya REAL, za REAL, ye REAL, ze REAL, ta REAL, te REAL, r1 REAL, r2 REAL, r3 REAL, r4 REAL,"
    " grp BLOB NOT NULL, PRIMARY KEY(project, idx));";
constexpr int kNoShape = -1;

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return s_ != nullptr; }
  sqlite3_stmt* get() const { return s_; }
  Statement& Bind(int i, const std::string& v) {
    sqlite3_bind_blob(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, double v) {
    sqlite3_bind_double(s_, i, v);
    return *this;
  }
  Statement& Bind(int i, int v) {
    sqlite3_bind_int(s_, i, v);
    return *this;
  }
  int Step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
  bool Run() { return Step() == SQLITE_DONE; }
  double Real(int c) const { return sqlite3_column_double(s_, c); }
  int Int(int c) const { return sqlite3_column_int(s_, c); }
  long long Int64(int c) const { return sqlite3_column_int64(s_, c); }
  std::string Text(int c) const {
    const void* p = sqlite3_column_blob(s_, c);
    return p ? std::string(static_cast<const char*>(p), sqlite3_column_bytes(s_, c)) : std::string();
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Copies the whole database from one connection to another, in one
// transaction of the destination.  A step that gave up (the destination
// busy) leaves it as it was, and is a failure although finishing succeeds.
bool Copy(sqlite3* from, sqlite3* to) {
  sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
  if (!b) return false;
  const int step = sqlite3_backup_step(b, -1);
  return sqlite3_backup_finish(b) == SQLITE_OK && step == SQLITE_DONE;
}

// How long a file connection waits for another connection's lock on the
// file (a transaction in progress) before it gives up.
constexpr int kBusyWaitMs = 1000;

// What SQLite keeps beside a database file under the file's name: the
// rollback journal, the write-ahead log and the log's index.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// The file at `named` where it is a regular file: the path with every link
// resolved (at most 40 in all, as the kernel follows them) and its status.
std::optional<DatabaseFile> FindDatabaseFile(const std::string& named) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(named.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  DatabaseFile file{resolved.get(), {}};
  if (::lstat(file.path.c_str(), &file.status) != 0 || !S_ISREG(file.status.st_mode)) return std::nullopt;
  return file;
}

// False where anything but a regular file stands under a companion's name
// of the file: every SQLite connection opens those, following a link and
// waiting on a FIFO.
bool CompanionsAreFiles(const DatabaseFile& file) {
  for (const char* suffix : kCompanions) {
    struct stat st {};
    if (::lstat((file.path + suffix).c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno != ENOENT) return false;
  }
  return true;
}

// Removes the file a failed save created, where it is still that empty file.
void RemoveIfStillEmpty(const DatabaseFile& file) {
  struct stat now {};
  if (::lstat(file.path.c_str(), &now) == 0 && now.st_ino == file.status.st_ino && now.st_size == 0)
    ::unlink(file.path.c_str());
}

// Whether `now`, the status of what opened under a checked name, is the
// file `checked` describes: the same file (device and inode: nothing else
// renamed or linked in under the name meanwhile), of the same owner, still
// a regular file and no larger than an open reads.
bool IsTheCheckedFile(const struct stat& now, const struct stat& checked) {
  return S_ISREG(now.st_mode) && now.st_dev == checked.st_dev && now.st_ino == checked.st_ino &&
         now.st_uid == checked.st_uid && now.st_size <= kLargestDatabase;
}

// The system's file layer for the connections that read a checked file
// (ReadingLayer::Reading names it, for the thread that reads).  It never
// opens the file's rollback journal: SQLite takes a journal that it finds
// beside the file but cannot open for a hot one, and the private copy
// takes only the journal checked.  It opens the log only where the log's
// name still names the log checked, before and after the open.  SQLite,
// run by root, gives every journal and log it opens to the file's owner:
// one that another user put there after the check would pass the next
// check, and its pages would be read as the file's.
class ReadingLayer {
 public:
  // Its name for sqlite3_open_v2; null where SQLite would not take it.
  static const char* Name() {
    static const char* const name = [] {
      system_ = sqlite3_vfs_find(nullptr);
      if (!system_) return static_cast<const char*>(nullptr);
      layer_ = *system_;
      layer_.zName = "jqx-reading";
      layer_.pNext = nullptr;
      layer_.xOpen = &Open;
      return sqlite3_vfs_register(&layer_, 0) == SQLITE_OK ? layer_.zName : nullptr;
    }();
    return name;
  }

  // While it lives, the reading connections of this thread are of `file`.
  class Reading {
   public:
    explicit Reading(const CheckedDatabaseFile& file) : outer_(std::exchange(file_, &file)) {}
    ~Reading() { file_ = outer_; }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    const CheckedDatabaseFile* outer_;
  };

 private:
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* opened) {
    const bool log = (flags & SQLITE_OPEN_WAL) != 0;
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) || (log && !NamesTheLog(name))) return Refuse(file);
    const int result = system_->xOpen(system_, name, file, flags, opened);
    if (result != SQLITE_OK || !log || NamesTheLog(name)) return result;
    file->pMethods->xClose(file);
    return Refuse(file);
  }
  static bool NamesTheLog(const char* name) {
    struct stat now {};
    return file_ && file_->log && ::lstat(name, &now) == 0 && IsTheCheckedFile(now, *file_->log);
  }
  static int Refuse(sqlite3_file* file) {
    file->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }

  static inline sqlite3_vfs* system_ = nullptr;
  static inline sqlite3_vfs layer_{};
  static inline thread_local const CheckedDatabaseFile* file_ = nullptr;
};

// A connection to a database file, closed with the object; null when the
// file could not be opened, the name has come to mean another file since
// it was checked, or the connection cannot be guarded.  SQLite follows no
// link in the (resolved) name.  A reading connection goes through
// ReadingLayer: it answers SQLITE_READONLY_ROLLBACK for any journal beside
// the file that no writer holds, and reads only the log checked.
class FileConnection {
 public:
  enum Use { kRead, kWrite };

  FileConnection(const DatabaseFile& file, Use use) {
    struct stat now {};
    const char* vfs = use == kRead ? ReadingLayer::Name() : nullptr;
    const int flags = use == kRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if ((use == kRead && !vfs) ||
        sqlite3_open_v2(file.path.c_str(), &db_, flags | SQLITE_OPEN_NOFOLLOW, vfs) != SQLITE_OK ||
        ::lstat(file.path.c_str(), &now) != 0 || now.st_dev != file.status.st_dev ||
        now.st_ino != file.status.st_ino || !GuardConnection(db_, bound_)) {
      sqlite3_close(std::exchange(db_, nullptr));
      return;
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
  }
  ~FileConnection() { sqlite3_close(db_); }
  FileConnection(const FileConnection&) = delete;
  FileConnection& operator=(const FileConnection&) = delete;
  sqlite3* get() const { return db_; }

 private:
  StatementBound bound_;
  sqlite3* db_ = nullptr;
};

// The status of the file's companion `suffix`; none where there is none
// (or it is empty: nothing SQLite would read).
std::optional<struct stat> Companion(const DatabaseFile& file, const char* suffix) {
  struct stat st {};
  if (::lstat((file.path + suffix).c_str(), &st) != 0 || st.st_size == 0) return std::nullopt;
  return st;
}

// The file with its journal and log, where they (as far as they hold
// anything) are of the file's owner and no larger than kLargestDatabase: a
// journal or log that another user left beside a file he does not own
// would otherwise be rolled back into it or read as its pages.  Asked
// before any connection opens the file: SQLite, run by root, gives every
// journal and log it opens to the file's owner.
std::optional<CheckedDatabaseFile> OwnCompanions(const DatabaseFile& file) {
  CheckedDatabaseFile checked{file, Companion(file, "-journal"), Companion(file, "-wal")};
  for (const std::optional<struct stat>& companion : {checked.journal, checked.log})
    if (companion && (companion->st_uid != file.status.st_uid || companion->st_size > kLargestDatabase))
      return std::nullopt;
  return checked;
}

// How a read of the database's pages through a connection ended.
enum class Read { kDone, kHotJournal, kFailed };

// The database's pages as SQLite reads them through `db`, in one read
// transaction, into `image` (allocated by SQLite): a log applied, a hot
// journal rolled back where the connection may write.  kFailed also for a
// database larger than kLargestDatabase, which is not read.
Read ReadPages(sqlite3* db, unsigned char*& image, sqlite3_int64& size) {
  if (!Exec(db, "BEGIN")) return Read::kFailed;
  const std::optional<long long> bytes = [db]() -> std::optional<long long> {
    Statement count(db, "PRAGMA page_count");
    if (count.Step() != SQLITE_ROW) return std::nullopt;
    Statement page(db, "PRAGMA page_size");
    if (page.Step() != SQLITE_ROW) return std::nullopt;
    return count.Int64(0) * page.Int64(0);
  }();
  const bool hot = !bytes && sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK;
  if (bytes && *bytes > 0 && *bytes <= kLargestDatabase) image = sqlite3_serialize(db, "main", &size, 0);
  Exec(db, "ROLLBACK");
  return image ? Read::kDone : hot ? Read::kHotJournal : Read::kFailed;
}

// A folder of this process's own (mode 0700), removed with the object.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code none;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(none);
    std::string name = (none ? std::filesystem::path("/tmp") : temporary) / "jqxopen.XXXXXX";
    if (::mkdtemp(name.data())) path_ = name;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A descriptor of `path` (no link followed, a FIFO not waited on) where it
// opens the file `checked`, its status in `now`; -1 otherwise.  Whoever may
// write into the folder may put another file under the name between the
// check and the open: what counts is the file opened, not its name.
int OpenTheCheckedFile(const std::string& path, const struct stat& checked, struct stat& now) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 && (::fstat(fd, &now) != 0 || !IsTheCheckedFile(now, checked))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Copies all of `in` (of status `before`) to `out`; false where it is not
// read whole or changes while it is copied.
bool CopyContent(int in, const struct stat& before, int out) {
  long long total = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    total += n;
    if (total > before.st_size || ::write(out, buffer, static_cast<size_t>(n)) != n) return false;
  }
  struct stat after {};
  return total == before.st_size && ::fstat(in, &after) == 0 && after.st_size == before.st_size &&
         after.st_mtim.tv_sec == before.st_mtim.tv_sec && after.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

}  // namespace

bool CopyCheckedFile(const std::string& from, const struct stat& checked, const std::string& to) {
  struct stat before {};
  const int in = OpenTheCheckedFile(from, checked, before);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  bool copied = out >= 0 && CopyContent(in, before, out);
  ::close(in);
  if (out >= 0 && ::close(out) != 0) copied = false;
  if (!copied && out >= 0) ::unlink(to.c_str());
  return copied;
}

namespace {

// The pages of the file read from a private copy of it, of its journal too
// where `journal` (a journal stands beside the file): the journal rolled
// back into the copy where it is hot, the file and the journal left as they
// are (another reader or writer of the file rolls it back itself, under its
// locks).  Only the file and journal that were checked are copied; a
// journal that holds anything but came after the check is not read, an
// empty one (never hot) stays out of the copy.  A file with a log is not
// read so: the copy would miss the log's transactions.  The result is
// checked as any database is: a journal of another database makes a copy
// that is no whole database.
Read ReadPrivateCopy(const CheckedDatabaseFile& file, bool journal, unsigned char*& image, sqlite3_int64& size) {
  if (file.log || (journal && !file.journal && Companion(file, "-journal"))) return Read::kFailed;
  const PrivateFolder folder;
  if (folder.path().empty()) return Read::kFailed;
  const std::string copy = folder.path() + "/database";
  if (!CopyCheckedFile(file.path, file.status, copy) ||
      (journal && file.journal && !CopyCheckedFile(file.path + "-journal", *file.journal, copy + "-journal")))
    return Read::kFailed;
  const std::optional<DatabaseFile> copied = FindDatabaseFile(copy);
  if (!copied) return Read::kFailed;
  const FileConnection db(*copied, FileConnection::kWrite);
  return db.get() ? ReadPages(db.get(), image, size) : Read::kFailed;
}

// The header's file format versions (write, read) at kFormatVersions and
// the byte after: kRollbackFormat with a rollback journal, kWriteAheadFormat
// with a write-ahead log.
constexpr sqlite3_int64 kFormatVersions = 18;
constexpr unsigned char kRollbackFormat = 1;
constexpr unsigned char kWriteAheadFormat = 2;

// Whether the file's header marks it as a database in write-ahead mode;
// false where the name no longer opens the checked file.
bool InWriteAheadMode(const DatabaseFile& file) {
  unsigned char header[kFormatVersions + 2] = {};
  struct stat now {};
  const int fd = OpenTheCheckedFile(file.path, file.status, now);
  const bool read = fd >= 0 && ::read(fd, header, sizeof header) == static_cast<ssize_t>(sizeof header);
  if (fd >= 0) ::close(fd);
  return read && header[kFormatVersions] == kWriteAheadFormat && header[kFormatVersions + 1] == kWriteAheadFormat;
}

// The database's pages as SQLite reads them in the file, writing nothing
// into the file, its journal or its log.  A file in write-ahead mode
// without a log is read from a copy (a read-only connection would leave an
// empty log and its index behind), one with a log through a read-only
// connection, which applies the log; so is a file in rollback mode, whose
// journal, where one stands beside it, is taken into a copy and rolled back
// there where it is hot.  The journal and log are those found at the
// check (ReadingLayer).
Read ReadDatabaseFile(const CheckedDatabaseFile& file, unsigned char*& image, sqlite3_int64& size) {
  if (InWriteAheadMode(file) && !file.log) return ReadPrivateCopy(file, file.journal.has_value(), image, size);
  Read read = Read::kFailed;
  {
    const ReadingLayer::Reading reading(file);
    const FileConnection db(file, FileConnection::kRead);
    if (db.get()) read = ReadPages(db.get(), image, size);
  }
  return read == Read::kHotJournal ? ReadPrivateCopy(file, true, image, size) : read;
}

std::string JournalMode(sqlite3* db) {
  Statement mode(db, "PRAGMA journal_mode");
  return mode.Step() == SQLITE_ROW ? mode.Text(0) : std::string();
}

// Writes the database `from` into the file through SQLite, as one of its
// transactions: under SQLite's locks and through its journal or log, so
// that another connection, a log not yet written back to the file and a
// journal that a killed writer left are all taken into account, and every
// reader finds the old or the new database whole.  A connection in the
// middle of a transaction is waited for a while, then the file is left.
bool WriteDatabase(sqlite3* from, const DatabaseFile& file) {
  const FileConnection to(file, FileConnection::kWrite);
  if (!to.get()) return false;
  // What SQLite does not read as a database (its header followed by other
  // bytes, say) stays as it is; an empty file is an empty database.
  if (Statement schema(to.get(), "SELECT count(*) FROM sqlite_master"); schema.Step() != SQLITE_ROW) return false;
  // The log lies under the file's name: a second name (a hard link) may
  // have a log of its own, which no connection through this one sees.
  if (file.status.st_nlink > 1 && JournalMode(to.get()) == "wal") return false;
  // The journal's removal, which commits, reaches the disk too: a save that
  // succeeded is not rolled back after a power loss.
  return Exec(to.get(), "PRAGMA synchronous = EXTRA") && Copy(from, to.get());
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == '\\') s.remove_prefix(1);
  while (!s.empty() && s.back() == '\\') s.remove_suffix(1);
  return std::string(s);
}

// A transaction rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(sqlite3* db) : db_(db) { Exec(db_, "BEGIN"); }
  ~Transaction() {
    if (db_) Exec(db_, "ROLLBACK");
  }
  bool Commit() { return Exec(std::exchange(db_, nullptr), "COMMIT"); }

 private:
  sqlite3* db_;
};

}  // namespace

std::optional<std::string> FolderKey(std::string_view folder) {
  const std::string f = Trimmed(folder);
  if (f.find('\0') != std::string::npos) return std::nullopt;
  if (f.empty()) return std::string();
  // Appended rather than "\\" + text, which GCC 12 misreads as an overlap.
  std::string key(1, '\\');
  key += platform::ToUpper1252(f);
  return key;
}

std::optional<ProjectName> ParseProjectName(std::string_view name) {
  const std::string n = Trimmed(name);
  const size_t cut = n.rfind('\\');
  ProjectName p;
  p.display = cut == std::string::npos ? n : n.substr(cut + 1);
  if (p.display.empty() || n.find('\0') != std::string::npos) return std::nullopt;
  p.folderKey = *FolderKey(cut == std::string::npos ? std::string() : n.substr(0, cut));
  p.key = p.folderKey + "\\" + platform::ToUpper1252(p.display);
  return p;
}

std::unique_ptr<ProfileDatabase> ProfileDatabase::CreateEmpty() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<ProfileDatabase> d = Guarded(db);
  if (!d || !d->CreateSchema()) return nullptr;
  return d;
}

namespace {

// The schema of a database as SQLite lists it (its tables, indexes, views
// and triggers: type, name, table and statement, in the order of their
// names), each entry one text; nothing where SQLite cannot read it.
std::optional<std::vector<std::string>> SchemaOf(sqlite3* db) {
  Statement list(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name");
  std::vector<std::string> entries;
  int step = SQLITE_ROW;
  while ((step = list.Step()) == SQLITE_ROW) {
    std::string entry;
    for (int c = 0; c < 4; ++c)
      entry += (sqlite3_column_type(list.get(), c) == SQLITE_NULL ? std::string("\x1e") : list.Text(c)) + '\x1f';
    entries.push_back(std::move(entry));
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return entries;
}

// Whether the database holds the library's own schema and nothing else:
// its three tables, each created as the library creates it, and their key
// indexes.  The file's own SQL then never runs in the host: no view (a
// recursive one never ends), no trigger (run by every add and saved back),
// no index over an expression and no CHECK constraint (evaluated by the
// integrity check), and a damaged column name is no table of the library's.
bool HasOwnSchema(sqlite3* db) {
  static const std::optional<std::vector<std::string>> own = [] {
    sqlite3* empty = nullptr;
    std::optional<std::vector<std::string>> schema;
    if (sqlite3_open_v2(":memory:", &empty, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK && Exec(empty, kSchema))
      schema = SchemaOf(empty);
    sqlite3_close(empty);
    return schema;
  }();
  return own && SchemaOf(db) == own;
}

// The images that SQLite's full check found whole lately.  The check
// depends on the bytes alone and costs more than the rest of opening a
// small database: a file opened again and again unchanged (the standard
// database, once for every steel member) is checked once.
class WholeImages {
 public:
  static WholeImages& Instance() {
    static WholeImages images;
    return images;
  }
  bool Contains(std::string_view image) {
    const std::lock_guard lock(mutex_);
    return std::find(images_.begin(), images_.end(), image) != images_.end();
  }
  void Add(std::string_view image) {
    if (image.size() > kLargest) return;
    const std::lock_guard lock(mutex_);
    if (images_.size() == kCount) images_.pop_front();
    images_.emplace_back(image);
  }

 private:
  static constexpr size_t kCount = 4;
  static constexpr size_t kLargest = size_t{4} << 20;
  std::mutex mutex_;
  std::deque<std::string> images_;
};

// Whether SQLite finds the database (of that image) whole.  The full check,
// not the quick one: only the full check compares every index with its
// table, and an index that misses rows makes projects unreadable, an added
// one vanish, and a save would write the damage back.
bool IsWhole(sqlite3* db, std::string_view image) {
  if (WholeImages::Instance().Contains(image)) return true;
  Statement check(db, "PRAGMA integrity_check(1)");
  const bool whole = check.Step() == SQLITE_ROW && check.Text(0) == "ok";
  if (whole) WholeImages::Instance().Add(image);
  return whole;
}

}  // namespace

// The image (allocated by SQLite; the database takes it over) becomes the
// in-memory database at once, without a schema built only to be replaced:
// opening the standard database is then a read of a small file.  Null for
// an image that is no whole profile database.
std::unique_ptr<ProfileDatabase> ProfileDatabase::FromImage(unsigned char* image, long long size) {
  if (!image || size <= kFormatVersions + 1) {
    sqlite3_free(image);
    return nullptr;
  }
  // The pages of a file in write-ahead mode, its log applied, are a
  // database like any other; in memory there is no log to read.
  for (sqlite3_int64 i : {kFormatVersions, kFormatVersions + 1})
    if (image[i] == kWriteAheadFormat) image[i] = kRollbackFormat;
  // Still the image as it was read when it is checked: nothing is written
  // before.
  const std::string_view bytes(reinterpret_cast<const char*>(image), static_cast<size_t>(size));
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_free(image);
    sqlite3_close(db);
    return nullptr;
  }
  // Without the connection's lookaside arena (some 120 KB allocated and freed
  // with each connection) opening and closing a database costs no growing and
  // trimming of the heap; these short-lived connections run few statements.
  // Its answer is not asked: a connection that keeps its arena only costs
  // those allocations and reads and guards the same.
  sqlite3_db_config(db, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 0, 0);
  std::unique_ptr<ProfileDatabase> d = Guarded(db);
  if (!d) {
    sqlite3_free(image);
    return nullptr;
  }
  // The connection owns the image from here on, also when it refuses it.
  const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
  if (sqlite3_deserialize(db, "main", image, size, size, flags) != SQLITE_OK) return nullptr;
  // The pages lie in memory already; a page cache of its own would only
  // copy them.
  Exec(db, "PRAGMA cache_size = 2");
  if (!HasOwnSchema(db) || !IsWhole(db, bytes)) return nullptr;
  return d;
}

std::unique_ptr<ProfileDatabase> ProfileDatabase::Open(std::string_view path) {
  if (path.empty() || platform::IsNullDevice(path)) return nullptr;
  const std::optional<std::string> mapped = platform::MapPathForRead(platform::Cp1252ToUtf8(path));
  if (!mapped) return nullptr;
  const std::optional<CheckedDatabaseFile> file = CheckDatabaseFile(*mapped);
  if (!file) return nullptr;
  std::unique_ptr<ProfileDatabase> d = ReadChecked(*file);
  if (d) d->origin_ = *mapped;
  return d;
}

std::unique_ptr<ProfileDatabase> ProfileDatabase::ReadChecked(const CheckedDatabaseFile& file) {
  // Read through SQLite under its lock: another program's transaction in
  // progress is not read, its log of committed ones is, what a killed
  // writer left is rolled back (in a copy).
  sqlite3_int64 size = 0;
  unsigned char* image = nullptr;
  ReadDatabaseFile(file, image, size);
  return FromImage(image, size);
}

std::unique_ptr<ProfileDatabase> ProfileDatabase::Guarded(sqlite3* db) {
  std::unique_ptr<ProfileDatabase> d(new ProfileDatabase(db));
  return GuardConnection(db, d->bound_) ? std::move(d) : nullptr;
}

std::optional<CheckedDatabaseFile> CheckDatabaseFile(const std::string& named) {
  // Only a regular file is read, and without waiting: a FIFO would hold the
  // host for ever.
  const std::optional<DatabaseFile> file = FindDatabaseFile(named);
  if (!file || !CompanionsAreFiles(*file) || file->status.st_size > kLargestDatabase) return std::nullopt;
  return OwnCompanions(*file);
}

ProfileDatabase::~ProfileDatabase() { sqlite3_close(db_); }

bool ProfileDatabase::CreateSchema() { return Exec(db_, kSchema); }

bool ProfileDatabase::Save(std::string_view path) {
  const std::string named =
      path.empty() ? origin_ : platform::MapPath(platform::Cp1252ToUtf8(path)).value_or(std::string());
  if (named.empty() || (!path.empty() && platform::IsNullDevice(path))) return false;
  // A name without a file gets an empty one first, created as a document is
  // (through at most 40 links, in the folder of the last, never beside a
  // device); the database then goes into it as into any file.
  struct stat named_status {};
  const bool create = ::stat(named.c_str(), &named_status) != 0;
  if (create && (errno != ENOENT || !platform::WriteFileAtomically(named, {}))) return false;
  const std::optional<DatabaseFile> file = FindDatabaseFile(named);
  if (!file) return false;
  const bool saved = CompanionsAreFiles(*file) && OwnCompanions(*file) &&
                     platform::MayWriteOver(file->path, file->status) && WriteDatabase(db_, *file);
  if (!saved && create) RemoveIfStillEmpty(*file);
  return saved;
}

bool ProfileDatabase::FolderExists(const std::string& key) const {
  if (key.empty()) return true;
  Statement s(db_, "SELECT 1 FROM folders WHERE key = ?");
  s.Bind(1, key);
  return s.Step() == SQLITE_ROW;
}

bool ProfileDatabase::MakeFolder(std::string_view folder) {
  const std::string f = Trimmed(folder);
  if (f.empty() || f.find('\0') != std::string::npos) return false;
  // Parents first, so that every prefix of a folder exists.
  for (size_t cut = f.find('\\'); ; cut = f.find('\\', cut + 1)) {
    const std::string part = cut == std::string::npos ? f : f.substr(0, cut);
    Statement s(db_, "INSERT OR IGNORE INTO folders(key, name) VALUES(?, ?)");
    if (!s.Bind(1, *FolderKey(part)).Bind(2, "\\" + part).Run()) return false;
    if (cut == std::string::npos) return true;
  }
}

bool ProfileDatabase::Delete(std::string_view name) {
  const std::optional<ProjectName> p = ParseProjectName(name);
  if (!p) return false;
  Transaction t(db_);
  Statement d(db_, "DELETE FROM projects WHERE key = ?");
  if (!d.Bind(1, p->key).Run() || sqlite3_changes(db_) == 0) return false;
  Statement l(db_, "DELETE FROM lines WHERE project = ?");
  return l.Bind(1, p->key).Run() && t.Commit();
}

bool ProfileDatabase::Add(std::string_view name, const Profile& profile) {
  const std::optional<ProjectName> p = ParseProjectName(name);
  if (!p || !FolderExists(p->folderKey)) return false;
  Transaction t(db_);
  Statement dl(db_, "DELETE FROM lines WHERE project = ?");
  if (!dl.Bind(1, p->key).Run()) return false;
  Statement s(db_,
              "INSERT OR REPLACE INTO projects(key, name, folder, shape, v0, v1, v2, v3, v4, v5, v6,"
              " rotation, dy, dz, model) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  s.Bind(1, p->key).Bind(2, p->display).Bind(3, p->folderKey);
  const auto& shape = profile.Shape();
  s.Bind(4, shape ? shape->code : kNoShape);
  for (int i = 0; i < 7; ++i) s.Bind(5 + i, shape ? shape->dimensions[i] : 0.0);
  s.Bind(12, profile.Rotation()).Bind(13, profile.Moved().y).Bind(14, profile.Moved().z);
  s.Bind(15, static_cast<int>(profile.Model()));
  if (!s.Run()) return false;
  for (int i = 0; !shape && i < static_cast<int>(profile.Lines().size()); ++i) {
    const JqxWallLine& l = profile.Lines()[i];
    Statement li(db_,
                 "INSERT INTO lines(project, idx, kind, ya, za, ye, ze, ta, te, r1, r2, r3, r4, grp)"
                 " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    li.Bind(1, p->key).Bind(2, i).Bind(3, static_cast<int>(l.kind));
    const double v[] = {l.yA, l.zA, l.yE, l.zE, l.ta, l.te, l.r1, l.r2, l.r3, l.r4};
    for (int k = 0; k < 10; ++k) li.Bind(4 + k, v[k]);
    if (!li.Bind(14, profile.Group(i)).Run()) return false;
  }
  return t.Commit();
}

bool ProfileDatabase::Load(std::string_view name, Profile& profile) const {
  const std::optional<ProjectName> p = ParseProjectName(name);
  if (!p) return false;
  Statement s(db_, "SELECT shape, v0, v1, v2, v3, v4, v5, v6, rotation, dy, dz, model FROM projects WHERE key = ?");
  if (s.Bind(1, p->key).Step() != SQLITE_ROW) return false;
  Profile loaded;
  const int shape = s.Int(0);
  if (shape != kNoShape) {
    ShapeDimensions v;
    for (int i = 0; i < 7; ++i) v[i] = s.Real(1 + i);
    if (!loaded.Generate(shape, v)) return false;
  } else {
    Statement l(db_,
                "SELECT kind, ya, za, ye, ze, ta, te, r1, r2, r3, r4, grp FROM lines WHERE project = ?"
                " ORDER BY idx");
    l.Bind(1, p->key);
    int step = SQLITE_ROW;
    while ((step = l.Step()) == SQLITE_ROW) {
      const int kind = l.Int(0);
      if (kind != 0 && kind != 1) return false;  // not cut down to a char that happens to fit
      JqxWallLine w{};
      w.kind = static_cast<char>(kind);
      double* f[] = {&w.yA, &w.zA, &w.yE, &w.zE, &w.ta, &w.te, &w.r1, &w.r2, &w.r3, &w.r4};
      for (int k = 0; k < 10; ++k) *f[k] = l.Real(1 + k);
      const int i = loaded.AddLine(w);
      if (i < 0 || !loaded.SetGroup(i, l.Text(11))) return false;
    }
    if (step != SQLITE_DONE) return false;  // interrupted: not all of its lines
  }
  const int model = s.Int(11);
  if (model != 0 && model != 1) return false;
  // A file edited by hand may hold anything; the calls refuse these too.
  for (int c : {8, 9, 10})
    if (!std::isfinite(s.Real(c))) return false;
  if (!loaded.Rotate(s.Real(8)) || !loaded.Move(s.Real(9), s.Real(10))) return false;
  loaded.SetModel(static_cast<PlateModel>(model));
  profile = std::move(loaded);
  return true;
}

}  // namespace jqx
