#include "profile_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "file_system.h"
#include "paths.h"
#include "text1252.h"
#include "whole_file.h"

namespace jqx {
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
  std::string Text(int c) const {
    const void* p = sqlite3_column_blob(s_, c);
    return p ? std::string(static_cast<const char*>(p), sqlite3_column_bytes(s_, c)) : std::string();
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Copies the whole database from one connection to another.
bool Copy(sqlite3* from, sqlite3* to) {
  sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
  if (!b) return false;
  sqlite3_backup_step(b, -1);
  return sqlite3_backup_finish(b) == SQLITE_OK;
}

// True for a file under `path` (links followed) that holds something other
// than a database: a save leaves such a file as it is, as SQLite does when
// asked to write into it.  An empty file is a database not yet written.
bool HoldsOtherData(const std::string& path) {
  static constexpr char kHeader[] = "SQLite format 3";  // and its terminator: 16 bytes
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;  // none there, or the save's own checks refuse it
  char head[sizeof kHeader] = {};
  struct stat st {};
  const bool other = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                     (::pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head) ||
                      std::memcmp(head, kHeader, sizeof head) != 0);
  ::close(fd);
  return other;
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
  std::unique_ptr<ProfileDatabase> d(new ProfileDatabase(db));
  if (!d->CreateSchema()) return nullptr;
  return d;
}

// A file of another kind (or none) has not the three tables.
static bool HasProfileTables(sqlite3* db) {
  Statement check(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('folders','projects','lines')");
  return check.Step() == SQLITE_ROW && check.Int(0) == 3;
}

// The file's bytes become the in-memory database at once, without a schema
// built only to be replaced: opening the standard database is then a read of
// a small file.  Null when the bytes are no database this can take as it is
// (a journal in write-ahead mode, say).
std::unique_ptr<ProfileDatabase> ProfileDatabase::FromImage(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  auto* image = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
  if (!image) return nullptr;
  std::memcpy(image, bytes.data(), bytes.size());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_free(image);
    sqlite3_close(db);
    return nullptr;
  }
  // Without the connection's lookaside arena (some 120 KB allocated and freed
  // with each connection) opening and closing a database costs no growing and
  // trimming of the heap; these short-lived connections run few statements.
  sqlite3_db_config(db, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 0, 0);
  std::unique_ptr<ProfileDatabase> d(new ProfileDatabase(db));
  // The connection owns the image from here on, also when it refuses it.
  const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
  if (sqlite3_deserialize(db, "main", image, size, size, flags) != SQLITE_OK) return nullptr;
  // The pages lie in memory already; a page cache of its own would only
  // copy them.
  Exec(db, "PRAGMA cache_size = 2");
  if (!HasProfileTables(db)) return nullptr;
  return d;
}

std::unique_ptr<ProfileDatabase> ProfileDatabase::Open(std::string_view path) {
  if (path.empty() || platform::IsNullDevice(path)) return nullptr;
  const std::optional<std::string> mapped = platform::MapPathForRead(platform::Cp1252ToUtf8(path));
  if (!mapped) return nullptr;
  const std::string& native = *mapped;
  // Only a regular file is read, and without waiting: a FIFO would hold the
  // host for ever.
  std::string bytes;
  if (!platform::ReadWholeFile(native, bytes)) return nullptr;
  std::unique_ptr<ProfileDatabase> d = FromImage(bytes);
  if (!d) {
    // The slow road through SQLite's own reading of the file.
    sqlite3* file = nullptr;
    const bool opened = sqlite3_open_v2(native.c_str(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    d = opened ? CreateEmpty() : nullptr;
    const bool ok = d && Copy(file, d->db_) && HasProfileTables(d->db_);  // replaces the empty schema
    sqlite3_close(file);
    if (!ok) return nullptr;
  }
  d->origin_ = native;
  return d;
}

ProfileDatabase::~ProfileDatabase() { sqlite3_close(db_); }

bool ProfileDatabase::CreateSchema() { return Exec(db_, kSchema); }

bool ProfileDatabase::Save(std::string_view path) {
  const std::string named =
      path.empty() ? origin_ : platform::MapPath(platform::Cp1252ToUtf8(path)).value_or(std::string());
  if (named.empty() || (!path.empty() && platform::IsNullDevice(path))) return false;
  if (HoldsOtherData(named)) return false;
  // The database's image goes to disk as a document does: written beside
  // the target and renamed over it.  SQLite writing into the file by its
  // name would put a journal beside it and open whatever the name had come
  // to mean after the checks (a link or a device put there in between).
  sqlite3_int64 size = 0;
  unsigned char* image = sqlite3_serialize(db_, "main", &size, 0);
  if (!image) return false;
  const bool ok =
      platform::WriteFileAtomically(named, std::string_view(reinterpret_cast<const char*>(image), size_t(size)));
  sqlite3_free(image);
  return ok;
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
    while (l.Step() == SQLITE_ROW) {
      const int kind = l.Int(0);
      if (kind != 0 && kind != 1) return false;  // not cut down to a char that happens to fit
      JqxWallLine w{};
      w.kind = static_cast<char>(kind);
      double* f[] = {&w.yA, &w.zA, &w.yE, &w.zE, &w.ta, &w.te, &w.r1, &w.r2, &w.r3, &w.r4};
      for (int k = 0; k < 10; ++k) *f[k] = l.Real(1 + k);
      const int i = loaded.AddLine(w);
      if (i < 0 || !loaded.SetGroup(i, l.Text(11))) return false;
    }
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
