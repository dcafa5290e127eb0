/*
 * Offers a Windows-style registry object over a registry kept in a file, which the platform
 * functions read and write. Connect picks a root, then Open or CreateKey picks a key below it, and
 * the value, enumeration and subtree calls work on that key. The open key is no handle but a
 * remembered root, name and access mask, from which a path is built and looked up anew at each
 * read. Operations return a bool and leave the reason of a failure in m_dwError. Asynchronous
 * change watches run on a thread of their own, which lives until the object closes, is destroyed
 * or finds that the watched file is no longer the current one.
 */
#include "registry.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <iterator>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "case_fold.h"
#include "paths.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Connect indexes this table with the number of the RootKey, so the order here must stay that of
// the enumeration.
constexpr const char16_t* kRootNames[] = {
    u"HKEY_CLASSES_ROOT",     u"HKEY_CURRENT_USER",   u"HKEY_LOCAL_MACHINE", u"HKEY_USERS",
    u"HKEY_PERFORMANCE_DATA", u"HKEY_CURRENT_CONFIG", u"HKEY_DYN_DATA",
};

std::u16string LocalComputerName() {
  char name[261] = {};
  // The array is zeroed and its last byte held back, so a name cut short by the call still ends. A
  // failure gives an empty name rather than an error.
  if (::gethostname(name, sizeof name - 1) != 0) return u"";
  return platform::Utf8ToUtf16(name);
}

// Text of a value's bytes: UTF-16LE up to the first zero character.
std::u16string TextOf(const uint8_t* data, size_t length) {
  std::u16string text;
  for (size_t i = 0; i < length; i += 2) {
    // An odd last byte counts as the low half of a character: 41 00 42 gives "AB".
    const char16_t c = static_cast<char16_t>(data[i] | (i + 1 < length ? data[i + 1] << 8 : 0));
    if (c == 0) break;
    text += c;
  }
  return text;
}

bool ParseDecimal(std::u16string_view text, int32_t& out) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return false;
    ascii += static_cast<char>(c);
  }
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  // std::from_chars takes a leading '-' but no '+', so the plus is skipped by hand. The whole text
  // must be the number: "+12" gives 12, while "", " 12", "12a" and 2147483648 are refused and
  // leave `out` as it was.
  if (first != last && *first == '+') ++first;
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || end != last || first == last) return false;
  out = n;
  return true;
}

// The platform's file time: 100 ns steps since 1601.
uint64_t FileTime(int64_t ns_since_1970) {
  constexpr uint64_t k1601To1970 = 116444736000000000;
  // One second after 1970 is 1000000000 ns, so 10000000 steps, giving 116444736010000000. A time
  // before 1970 wraps in the cast and wraps back in the sum, so it comes out right too.
  return k1601To1970 + static_cast<uint64_t>(ns_since_1970 / 100);
}

// The first four bytes, little-endian; fewer are zero-extended.
uint32_t LittleEndian(const std::vector<uint8_t>& bytes) {
  uint32_t n = 0;
  // The bytes 34 12 give 0x1234, and no bytes at all give 0. Bytes after the fourth are ignored,
  // so a caller that minds them must check the size first, as ReadDWord does.
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i) n |= uint32_t{bytes[i]} << (8 * i);
  return n;
}

// The key rights an access mask grants.  The registry file is the user's own,
// so MAXIMUM_ALLOWED grants every right.
uint32_t KeyRights(uint32_t access) {
  // A generic read right adds nothing here, which is enough because RequireRights is asked for
  // writing rights alone; the reading calls need just an open key.
  uint32_t rights = access & kKeyAllAccess;
  if ((access & kGenericWrite) != 0) rights |= kKeyWrite;
  if ((access & (kGenericAll | kMaximumAllowed)) != 0) rights |= kKeyAllAccess;
  return rights;
}

// What a subtree replaced or removed below the open key asks of it: its
// values and keys are written anew.
constexpr uint32_t kSubtreeRights = kKeySetValue | kKeyCreateSubKey;

bool IsEventFd(int fd) {
  // The kernel shows an eventfd's link under this name, while a closed descriptor has no link and
  // fails in readlink. The zeroed array with one byte held back ends the text, as readlink does
  // not.
  char target[64] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  return fd >= 0 && ::readlink(link.c_str(), target, sizeof target - 1) > 0 &&
         std::string_view(target) == "anon_inode:[eventfd]";
}

void Signal(int fd) {
  // An eventfd takes eight-byte integers and adds them to its counter, which makes it readable for
  // whoever polls it.
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
}

// A subkey's trailing '\' (which Open accepts) is left out of the path, so
// that names joined to it stay one level down.
std::u16string KeyBelow(const std::u16string& root, std::u16string_view subkey) {
  while (!subkey.empty() && subkey.back() == u'\\') subkey.remove_suffix(1);
  // With the root HKEY_CURRENT_USER, "a\b\" gives "HKEY_CURRENT_USER\a\b", and both "" and "\"
  // give the root itself.
  return subkey.empty() ? root : root + u"\\" + std::u16string(subkey);
}

// The zero-terminated UTF-16 strings of a block, up to the empty one.
std::vector<std::u16string> SplitMultiString(const std::vector<uint8_t>& bytes) {
  std::vector<std::u16string> strings;
  std::u16string current;
  // Characters are taken in pairs of bytes, so an odd last byte is dropped. "a", zero, "b", zero,
  // zero gives {"a", "b"}, and whatever follows the empty string is not read.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (c != 0) {
      current += c;
    } else if (current.empty()) {
      return strings;
    } else {
      strings.push_back(std::move(current));
      current.clear();
    }
  }
  // A block that stops without its closing zero still yields its last string.
  if (!current.empty()) strings.push_back(std::move(current));
  return strings;
}

}  // namespace

// The change watches of one registry object: an inotify instance on the
// registry file's folder and a thread that, at each change of the file,
// signals the events of the watches pending then and lets go of them.  What
// the instance queued before a watch was armed is taken first, so that a
// watch sees only the changes after it.
class CRegistry::Watcher {
 public:
  // Null, with the platform's error number in `error`, when the system
  // refuses a part of it.
  static std::unique_ptr<Watcher> Start(uint32_t& error) {
    // The constructor is private, so std::make_unique can't be used. From here on an early return
    // runs the destructor, which copes with a watcher that has no thread or no wake_ yet.
    std::unique_ptr<Watcher> watcher(new Watcher);
    if (!watcher->watch_.valid()) {
      error = watcher->watch_.error();
      return nullptr;
    }
    watcher->wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (watcher->wake_ < 0) {
      error = platform::ErrorNumberOf(errno);
      return nullptr;
    }
    try {
      // The thread starts last, when the members it uses are set. It holds a bare pointer, which
      // stays good because the object is on the heap and its destructor joins the thread before
      // the members go.
      watcher->thread_ = std::thread([w = watcher.get()] { w->Run(); });
    } catch (const std::system_error&) {  // no thread to be had
      error = platform::kErrorNoSystemResources;
      return nullptr;
    }
    return watcher;
  }

  // Ends the pending watches, signalling them.
  ~Watcher() {
    if (thread_.joinable()) {
      {
        // The flag must be set before the wake-up, or the thread could wake, find it unset and
        // poll on. The lock has to be released before the join, since Run takes the same mutex on
        // its way out.
        std::lock_guard lock(mutex_);
        stopping_ = true;
      }
      Signal(wake_);
      thread_.join();
    }
    // The thread has ended or never ran, so no lock is needed. Waiters are signalled here so that
    // closing the registry does not leave them waiting for good.
    SignalPending();
    if (wake_ >= 0) ::close(wake_);
  }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  bool IsCurrent() {
    std::lock_guard lock(mutex_);
    return watch_.IsCurrent();
  }

  // A watch of its own for the caller's event (a copy, so that the caller
  // may close theirs first; a started program does not inherit it).
  uint32_t Add(int event) {
    // The copy belongs to the watcher from here on and is closed by SignalPending, or below if it
    // can't be stored.
    const int copy = ::fcntl(event, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return platform::ErrorNumberOf(errno);
    std::lock_guard lock(mutex_);
    // The order matters: queued changes go to the watches already pending, and the new one joins
    // the list afterwards. Pushed first, it would be signalled for a change made before it was
    // armed.
    if (watch_.TakeChanges()) SignalPending();  // changes before this call
    try {
      pending_.push_back(copy);
    } catch (...) {
      ::close(copy);
      // The exception goes on to Guarded in NotifyChange, which reports it as an error number.
      throw;
    }
    return platform::kErrorSuccess;
  }

 private:
  Watcher() = default;

  void Run() {
    for (;;) {
      pollfd fds[2] = {{watch_.fd(), POLLIN, 0}, {wake_, POLLIN, 0}};
      // The wait is done without the mutex, so that Add and IsCurrent can get in while nothing
      // happens. An interrupted wait just goes round the loop once more.
      if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      // A watch is good for one signal: its copy is closed and forgotten, and the caller must ask
      // again to hear of the next change.
      if (watch_.TakeChanges()) SignalPending();
    }
  }

  // With the mutex held, or with the thread ended.
  void SignalPending() {
    for (const int event : pending_) {
      Signal(event);
      ::close(event);
    }
    pending_.clear();
  }

  std::mutex mutex_;
  platform::RegistryChangeWatch watch_;  // read and changed under the mutex
  std::vector<int> pending_;             // the events' copies, under the mutex
  bool stopping_ = false;                // under the mutex
  // Wakes the thread out of its poll for the destructor; -1 until it is made.
  int wake_ = -1;
  std::thread thread_;
};

CRegistry::CRegistry() { ResetKeyInfo(); }

CRegistry::~CRegistry() {
  EndWatches();
  if (connected_) Close();
  ResetKeyInfo();
}

// Leaves connected_ and the watcher alone, so the callers deal with those themselves. The error
// number is cleared as well.
void CRegistry::ResetKeyInfo() {
  open_ = false;
  open_root_.clear();
  open_access_ = 0;
  m_dwError = 0;
  m_strComputerName.clear();
  m_strKeyName.clear();
  m_strRootKeyName.clear();
  m_info = {};
}

// Destroying the watcher signals its pending events and waits for its thread to end.
void CRegistry::EndWatches() { watcher_.reset(); }

// Failures of the class library inside an operation (here: memory) end it
// with error 1064 instead of leaving it.
template <class F>
bool CRegistry::Guarded(F&& body) {
  try {
    // What the body changed before a throw stays changed. Open, for one, clears open_ first, so a
    // throw in its lookup leaves no key open.
    return body();
  } catch (...) {
    m_dwError = kErrorExceptionInService;
    return false;
  }
}

bool CRegistry::Done(uint32_t error) {
  // Setting the error and giving the result in one call lets operations be chained with &&: the
  // first step to fail stores its number, and the steps after it, which would overwrite it, don't
  // run.
  m_dwError = error;
  return error == platform::kErrorSuccess;
}

bool CRegistry::RequireRoot() {
  if (!connected_) m_dwError = kErrorInvalidHandle;
  return connected_;
}

bool CRegistry::RequireOpenKey() {
  if (!open_) m_dwError = kErrorInvalidHandle;
  return open_;
}

bool CRegistry::RequireRights(uint32_t rights) {
  // A key opened with kKeySetValue alone may have its values written, but fails a demand for
  // kSubtreeRights, which needs kKeyCreateSubKey too. Done returns false here, so the right side
  // of the || sets the error and ends the check.
  return RequireOpenKey() && ((KeyRights(open_access_) & rights) == rights || Done(kErrorAccessDenied));
}

void CRegistry::KeyOpened(const char16_t* subkey, uint32_t access) {
  open_ = true;
  m_strKeyName = subkey;
  // The root is copied because a later Connect changes m_strRootKeyName while this key stays open.
  open_root_ = m_strRootKeyName;
  open_access_ = access;
}

// Goes below the root connected now, which may differ from that of the open key; Open, CreateKey
// and LoadKey use it.
std::u16string CRegistry::RootPath(std::u16string_view subkey) const { return KeyBelow(m_strRootKeyName, subkey); }

// The open key keeps the root it was opened below, whatever is connected
// since.
std::u16string CRegistry::KeyPath(std::u16string_view subkey) const {
  const std::u16string key = KeyBelow(open_root_, m_strKeyName);
  // An empty subkey stands for the open key itself.
  return subkey.empty() ? key : key + u"\\" + std::u16string(subkey);
}

const ClassRecord* CRegistry::GetRuntimeClass() const {
  static constexpr ClassRecord kRecord{"CRegistry", sizeof(CRegistry)};
  return &kRecord;
}

void CRegistry::Serialize(std::iostream& /*archive*/) {}
void CRegistry::AssertValid() const {}
void CRegistry::Dump(std::ostream& /*context*/) const {}

bool CRegistry::Close() {
  EndWatches();
  open_ = false;
  // Without a connection the error number and names stay as they are; with one, ResetKeyInfo
  // clears them. Either way the call succeeds.
  if (!connected_) return true;
  connected_ = false;
  ResetKeyInfo();
  return true;
}

bool CRegistry::Connect(RootKey root, const char16_t* computer) {
  return Guarded([&] {
    const auto index = static_cast<size_t>(root);
    // A number outside the table is refused before it is used as an index.
    if (index >= std::size(kRootNames)) return Done(kErrorInvalidHandle);
    const bool local_only = root == RootKey::kClassesRoot || root == RootKey::kCurrentUser;
    // Any computer name, even an empty one, is refused, and the root connected before stays
    // connected. The error number depends on the root.
    if (computer != nullptr) {
      m_dwError = local_only ? kErrorInvalidHandle : kErrorBadNetPath;
      return false;
    }
    m_dwError = 0;
    // An open key is not closed by this: it stays below its old root until Open, CreateKey or
    // Close.
    connected_ = true;
    m_strComputerName = LocalComputerName();
    m_strRootKeyName = kRootNames[index];
    return true;
  });
}

bool CRegistry::CreateKey(const char16_t* subkey, const char16_t* /*class_text*/, uint32_t /*options*/,
                          uint32_t access, const void* /*security_attributes*/, uint32_t* disposition) {
  if (subkey == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    // The key open before is given up first, so a failed call leaves none open.
    open_ = false;
    if (!RequireRoot()) return false;
    bool created = false;
    if (!Done(platform::CreateRegistryKey(RootPath(subkey), &created))) return false;
    // m_info is not refreshed here as it is in Open; a caller who wants the new key's counts calls
    // QueryInfo.
    KeyOpened(subkey, access);
    if (disposition) *disposition = created ? kCreatedNewKey : kOpenedExistingKey;
    return true;
  });
}

bool CRegistry::DeleteKey(const char16_t* subkey) {
  if (subkey == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    std::u16string_view last(subkey);
    // A name with a '\' is taken from the connected root, not from the open key: "a\b\c" opens
    // "a\b" and deletes "c" there, and "a\b" is the open key afterwards. A plain name is deleted
    // below the key already open.
    if (const size_t slash = last.rfind(u'\\'); slash != std::u16string_view::npos) {
      const std::u16string kept = m_strKeyName;
      if (!Open(std::u16string(last.substr(0, slash)).c_str(), kKeyAllAccess)) {
        m_strKeyName = kept;
        return false;
      }
      last.remove_prefix(slash + 1);
    }
    return RequireOpenKey() && Done(platform::DeleteRegistryKey(KeyPath(last)));
  });
}

bool CRegistry::DeleteValue(const char16_t* name) {
  if (name == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] { return RequireRights(kKeySetValue) && Done(platform::DeleteRegistryValue(KeyPath(), name)); });
}

std::shared_ptr<const platform::RegistryKey> CRegistry::ReadOpenKey() {
  if (!RequireOpenKey()) return nullptr;
  std::shared_ptr<const platform::RegistryKey> key = platform::FindRegistryKey(KeyPath());
  // The key was removed after it was opened. open_ stays set, so a later read works again if a key
  // of that path comes back.
  if (!key) m_dwError = kErrorKeyDeleted;
  return key;
}

bool CRegistry::EnumKey(uint32_t index, std::u16string& name, std::u16string& class_text) {
  return Guarded([&] {
    const std::shared_ptr<const platform::RegistryKey> key = ReadOpenKey();
    if (!key) return false;
    // Callers count up from 0 until this error. The key is looked up anew in each call, so subkeys
    // added or removed in between can shift the indexes.
    if (index >= key->subkeys.size()) return Done(kErrorNoMoreItems);
    name = key->subkeys[index];
    class_text.clear();
    // This is the time of the open key, not of the subkey just named.
    m_info.m_ftLastWrite = FileTime(key->last_write_ns);
    return Done(0);
  });
}

bool CRegistry::EnumValue(uint32_t index, std::u16string& name, uint32_t* type, uint8_t* data, uint32_t* length) {
  if (length == nullptr && data != nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    const std::shared_ptr<const platform::RegistryKey> key = ReadOpenKey();
    if (!key) return false;
    if (index >= key->values.size()) return Done(kErrorNoMoreItems);
    const platform::NamedRegistryValue& v = key->values[index];
    name = v.name;
    // The name is already set at this point, even if the data then proves too long for the buffer.
    // Without a length, just the name and type are given.
    if (length != nullptr) return CopyValue(v.value, type, data, length);
    if (type) *type = v.value.type;
    return Done(0);
  });
}

bool CRegistry::FlushKey() { return RequireOpenKey() && Done(0); }

std::shared_ptr<const platform::RegistryValue> CRegistry::ReadValue(const char16_t* name) {
  const std::shared_ptr<const platform::RegistryKey> key = ReadOpenKey();
  if (!key) return nullptr;
  // The pointer aims at the value but shares ownership of the whole key, so the value lives as
  // long as the caller holds it.
  if (const platform::RegistryValue* value = key->Find(name)) return {key, value};
  m_dwError = kErrorFileNotFound;
  return nullptr;
}

bool CRegistry::CopyValue(const platform::RegistryValue& value, uint32_t* type, uint8_t* data, uint32_t* length) {
  const auto size = static_cast<uint32_t>(value.data.size());
  // A null buffer asks for the size, and that also ends in kErrorMoreData. For a value of 10 bytes
  // and a *length of 4 nothing is copied, *length becomes 10 and the type is not written; a second
  // call with room for 10 succeeds. `length` must not be null, which both callers check.
  if (data == nullptr || *length < size) {
    *length = size;
    return Done(kErrorMoreData);
  }
  std::copy(value.data.begin(), value.data.end(), data);
  *length = size;
  if (type) *type = value.type;
  return Done(0);
}

bool CRegistry::ReadBinary(const char16_t* name, std::vector<uint8_t>& bytes) {
  if (name == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    const std::shared_ptr<const platform::RegistryValue> value = ReadValue(name);
    if (!value) return false;
    // The type is not looked at: a value of another type gives its raw bytes.
    bytes = value->data;
    return Done(0);
  });
}

bool CRegistry::ReadDWord(const char16_t* name, uint32_t& out) {
  if (name == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    const std::shared_ptr<const platform::RegistryValue> value = ReadValue(name);
    if (!value) return false;
    // Size decides here, not type. Shorter values are zero-extended, so the bytes 10 27 give
    // 10000.
    if (value->data.size() > 4) return Done(kErrorMoreData);
    out = LittleEndian(value->data);
    return Done(0);
  });
}

bool CRegistry::GetKeySecurity(uint32_t /*information*/, void* descriptor, uint32_t* length) {
  if (descriptor == nullptr || length == nullptr) return Done(kErrorInvalidParameter);
  return RequireOpenKey() && Done(kErrorNotSupported);
}

bool CRegistry::ReadString(const char16_t* name, std::u16string& text) {
  text.clear();
  return Guarded([&] {
    // Twice the room it may fill, zeroed, so that the text always ends.
    uint8_t buffer[2 * kReadStringLimit] = {};
    uint32_t type = platform::kRegSz;
    uint32_t length = kReadStringLimit;
    // The limit counts bytes, not characters. A longer value fails with kErrorMoreData and leaves
    // the text empty, and a null name is refused by QueryValue.
    if (!QueryValue(name, &type, buffer, &length)) return false;
    text = TextOf(buffer, length);
    return true;
  });
}

bool CRegistry::ReadMultiString(const char16_t* name, std::vector<std::u16string>& strings) {
  if (name == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    const std::shared_ptr<const platform::RegistryValue> value = ReadValue(name);
    if (!value) return false;
    strings = SplitMultiString(value->data);
    return Done(0);
  });
}

bool CRegistry::Read(const char16_t* name, std::vector<std::u16string>& strings) {
  return name == nullptr ? Done(kErrorInvalidParameter) : ReadMultiString(name, strings);
}

bool CRegistry::Read(const char16_t* name, std::u16string& text) {
  // The check comes before ReadString clears the text, so here a null name leaves the caller's
  // text as it was.
  return name == nullptr ? Done(kErrorInvalidParameter) : ReadString(name, text);
}

bool CRegistry::Read(const char16_t* name, uint32_t& value) {
  return name == nullptr ? Done(kErrorInvalidParameter) : ReadDWord(name, value);
}

bool CRegistry::Read(const char16_t* name, std::vector<uint8_t>& bytes) {
  return name == nullptr ? Done(kErrorInvalidParameter) : ReadBinary(name, bytes);
}

// A host path of a hive file as a native one: 2 (to read) or 3 (to write)
// when it has no place here.
bool CRegistry::WithHivePath(const char16_t* file, bool for_write, std::string& native) {
  const std::string windows = platform::Utf16ToUtf8(file);
  const std::optional<std::string> mapped = for_write ? platform::MapPath(windows) : platform::MapPathForRead(windows);
  // An empty mapping counts as none, and `native` is then left alone.
  if (!mapped || mapped->empty()) return Done(for_write ? kErrorPathNotFound : kErrorFileNotFound);
  native = *mapped;
  return true;
}

bool CRegistry::LoadKey(const char16_t* subkey, const char16_t* file) {
  if (subkey == nullptr || file == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    std::string native;
    // Needs a connected root but no open key, and loads below that root. UnloadKey, by contrast,
    // takes its name below the open key.
    return RequireRoot() && WithHivePath(file, false, native) &&
           Done(platform::LoadRegistryTree(RootPath(subkey), native));
  });
}

bool CRegistry::NotifyChange(int event, uint32_t /*filter*/, bool /*watch_subtree*/, bool asynchronous) {
  return Guarded([&] {
    if (!RequireOpenKey()) return false;
    // The synchronous form ignores the event and holds the calling thread in Wait. In both forms
    // the filter and the subtree flag have no effect.
    if (!asynchronous) {
      platform::RegistryChangeWatch watch;
      if (!watch.valid()) return Done(watch.error());
      return Done(watch.Wait(-1) ? 0 : kErrorInvalidHandle);
    }
    if (!IsEventFd(event)) return Done(kErrorInvalidParameter);
    // Another registry file now (or its folder gone): the watches of the
    // old one end.
    if (watcher_ && !watcher_->IsCurrent()) EndWatches();
    uint32_t error = 0;
    // One watcher serves all the asynchronous watches of this object and is started by the first.
    // If the start fails watcher_ stays null, so the next call tries again.
    if (!watcher_ && !(watcher_ = Watcher::Start(error))) return Done(error);
    return Done(watcher_->Add(event));
  });
}

bool CRegistry::Open(const char16_t* subkey, uint32_t access) {
  if (subkey == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    open_ = false;
    if (!RequireRoot()) return false;
    if (!platform::FindRegistryKey(RootPath(subkey))) return Done(kErrorFileNotFound);
    KeyOpened(subkey, access);
    // Fills m_info for the new key. Its result is dropped and the error set to 0 after it, so Open
    // succeeds even if the key vanishes in between; the next read then reports that.
    QueryInfo();
    return Done(0);
  });
}

bool CRegistry::QueryInfo() {
  return Guarded([&] {
    const std::shared_ptr<const platform::RegistryKey> key = ReadOpenKey();
    if (!key) return false;
    // All the figures come from one lookup and are put in place together, so a failed call leaves
    // the old m_info whole.
    KeyInformation info;
    info.m_nSubKeys = static_cast<uint32_t>(key->subkeys.size());
    info.m_nValues = static_cast<uint32_t>(key->values.size());
    info.m_nMaxSubKeyNameLen = key->max_subkey_name;
    info.m_nMaxValueNameLen = key->max_value_name;
    info.m_nMaxValueLen = key->max_value_bytes;
    info.m_ftLastWrite = FileTime(key->last_write_ns);
    m_info = std::move(info);
    return Done(0);
  });
}

bool CRegistry::QueryValue(const char16_t* name, uint32_t* type, uint8_t* data, uint32_t* length) {
  if (name == nullptr || length == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    const std::shared_ptr<const platform::RegistryValue> value = ReadValue(name);
    return value && CopyValue(*value, type, data, length);
  });
}

bool CRegistry::ReplaceKey(const char16_t* subkey, const char16_t* new_file, const char16_t* old_file) {
  if (subkey == nullptr || new_file == nullptr || old_file == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    std::string new_native, old_native;
    // Rights come first, then both paths, so the tree is not touched unless all of them hold. The
    // old file is mapped for writing, as the replaced contents go there.
    return RequireRights(kSubtreeRights) && WithHivePath(new_file, false, new_native) &&
           WithHivePath(old_file, true, old_native) &&
           Done(platform::ReplaceRegistryTree(KeyPath(subkey), new_native, old_native));
  });
}

bool CRegistry::RestoreKey(const char16_t* file, uint32_t /*flags*/) {
  if (file == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    std::string native;
    return RequireRights(kSubtreeRights) && WithHivePath(file, false, native) &&
           Done(platform::RestoreRegistryTree(KeyPath(), native));
  });
}

bool CRegistry::SaveKey(const char16_t* file, const void* /*security_attributes*/) {
  if (file == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    std::string native;
    // Saving only reads the key, so no writing rights are asked for.
    return RequireOpenKey() && WithHivePath(file, true, native) &&
           Done(platform::SaveRegistryTree(KeyPath(), native));
  });
}

bool CRegistry::WriteBinary(const char16_t* name, const std::vector<uint8_t>& bytes) {
  return SetValue(name, platform::kRegBinary, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool CRegistry::WriteDWord(const char16_t* name, uint32_t value) {
  // The bytes are laid out low to high whatever the machine's own order, as LittleEndian reads
  // them: 10000 becomes 10 27 00 00.
  const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
  return SetValue(name, platform::kRegDword, bytes, sizeof bytes);
}

bool CRegistry::SetKeySecurity(uint32_t /*information*/, const void* descriptor) {
  if (descriptor == nullptr) return Done(kErrorInvalidParameter);
  return RequireOpenKey() && Done(kErrorNotSupported);
}

bool CRegistry::WriteString(const char16_t* name, const char16_t* text) {
  if (text == nullptr) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    const std::vector<uint8_t> bytes = platform::StringValueBytes(text);
    return SetValue(name, platform::kRegSz, bytes.data(), static_cast<uint32_t>(bytes.size()));
  });
}

bool CRegistry::WriteMultiString(const char16_t* name, const std::vector<std::u16string>& strings) {
  // An empty string or a zero inside one would end the list early when read back: {"a", "", "b"}
  // would return as {"a"}. Such lists are refused whole.
  auto ends_early = [](const std::u16string& s) { return s.empty() || s.find(u'\0') != std::u16string::npos; };
  if (std::any_of(strings.begin(), strings.end(), ends_early)) return Done(kErrorInvalidParameter);
  return Guarded([&] {
    std::vector<uint8_t> bytes;
    for (const std::u16string& s : strings) {
      const std::vector<uint8_t> one = platform::StringValueBytes(s);
      bytes.insert(bytes.end(), one.begin(), one.end());
    }
    // The zero character that closes the block. An empty list is stored as these two bytes alone,
    // which SplitMultiString reads as no strings.
    bytes.push_back(0);
    bytes.push_back(0);
    return SetValue(name, platform::kRegMultiSz, bytes.data(), static_cast<uint32_t>(bytes.size()));
  });
}

bool CRegistry::SetValue(const char16_t* name, uint32_t type, const uint8_t* data, uint32_t length) {
  // The Write calls all end here, so the name is checked in this one place. Null data is fine with
  // length 0, which an empty vector may pass.
  if (name == nullptr || (data == nullptr && length > 0) || !platform::IsValidValueName(name))
    return Done(kErrorInvalidParameter);
  return Guarded([&] {
    if (!RequireRights(kKeySetValue)) return false;
    const platform::RegistryValue value{type, std::vector<uint8_t>(data, data + length)};
    // The platform call tells just success or failure, so each failed write is reported as
    // kErrorCantWrite.
    return Done(platform::WriteRegistryValue(KeyPath(), name, value) ? 0 : kErrorCantWrite);
  });
}

bool CRegistry::Write(const char16_t* name, const std::u16string& text) {
  // Passing the text as a pointer ends it at its first zero character.
  return name == nullptr ? Done(kErrorInvalidParameter) : WriteString(name, text.c_str());
}

bool CRegistry::Write(const char16_t* name, const std::vector<std::u16string>& strings) {
  return name == nullptr ? Done(kErrorInvalidParameter) : WriteMultiString(name, strings);
}

bool CRegistry::Write(const char16_t* name, uint32_t value) {
  return name == nullptr ? Done(kErrorInvalidParameter) : WriteDWord(name, value);
}

bool CRegistry::Write(const char16_t* name, const std::vector<uint8_t>& bytes) {
  return name == nullptr ? Done(kErrorInvalidParameter) : WriteBinary(name, bytes);
}

bool CRegistry::UnloadKey(const char16_t* subkey) {
  if (subkey == nullptr) return Done(kErrorInvalidParameter);
  return Guarded(
      [&] { return RequireRights(kSubtreeRights) && Done(platform::UnloadRegistryTree(KeyPath(subkey))); });
}

std::u16string CRegistry::GetStringValueOr(const char16_t* name, std::u16string_view fallback) {
  std::u16string text;
  if (name == nullptr) {
    m_dwError = kErrorInvalidParameter;
    return std::u16string(fallback);
  }
  // An empty stored text is returned as it is. The fallback covers each failure, a text over
  // ReadString's limit included, and m_dwError tells which it was.
  return ReadString(name, text) ? text : std::u16string(fallback);
}

int32_t CRegistry::GetIntValueOr(const char16_t* name, int32_t fallback) {
  if (name == nullptr) {
    m_dwError = kErrorInvalidParameter;
    return fallback;
  }
  std::shared_ptr<const platform::RegistryValue> v;
  if (!Guarded([&] { return (v = ReadValue(name)) != nullptr && Done(0); })) return fallback;
  if (v->type == platform::kRegSz || v->type == platform::kRegExpandSz) {
    int32_t n = fallback;
    // Text that is no decimal number gives the fallback, though m_dwError is 0 because the value
    // itself was read.
    return ParseDecimal(TextOf(v->data.data(), v->data.size()), n) ? n : fallback;
  }
  // Other types are read by their first four bytes: FF FF FF FF gives -1 and an empty value gives
  // 0. Longer data is not refused here, unlike in ReadDWord.
  return static_cast<int32_t>(LittleEndian(v->data));
}

std::u16string GetInstallDir() {
  CRegistry registry;
  // The results of Connect and Open need no check: if either fails no key is open, the read below
  // fails and the directory comes back empty.
  registry.Connect(RootKey::kCurrentUser, nullptr);
  registry.Open(u"software\\Quarvel\\StartSys", kKeyAllAccess);
  std::u16string dir = registry.GetStringValueOr(u"QuarvelInstallDir", u"");
  registry.Close();
  return dir;
}

}  // namespace ZQ_TEKTRA_Interface
