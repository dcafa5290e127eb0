// Reads of the registry file through one parsed copy per process
// (registry_file.h: when a read uses it again, reads the file again or
// parses it again).
#include <sys/stat.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "registry_index.h"
#include "registry_text.h"
#include "whole_file.h"

namespace platform {
namespace {

using registry_internal::NormalisedKey;
using registry_internal::Parse;
using registry_internal::ParsedFile;

// What tells one state of the file from another without reading it.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// The change time cannot be set back by a caller, so a file whose change
// time lies a settle time in the past changes its stamp with any later write.
bool HasSettled(const FileStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now) - stamp.changed_ns >=
         std::chrono::duration_cast<std::chrono::nanoseconds>(kRegistrySettleTime).count();
}

// A text of the registry file and its keys (none when it does not parse).
struct ParsedRegistry {
  std::string text;
  int64_t modified_ns = 0;
  std::optional<RegistryKeys> keys;
};

// The registry file as last read for a read.
struct ReadCache {
  std::mutex mutex;
  std::string path;
  FileStamp stamp;
  bool reusable = false;  // without reading the file again
  std::shared_ptr<const ParsedRegistry> parsed;
};

ReadCache& TheReadCache() {
  static ReadCache cache;
  return cache;
}

std::atomic<uint64_t> file_reads{0};

std::shared_ptr<const RegistryKeys> KeysOf(const std::shared_ptr<const ParsedRegistry>& parsed) {
  if (!parsed || !parsed->keys) return nullptr;
  return {parsed, &*parsed->keys};
}

// The keys of the registry file as it reads now; null when it is missing,
// cannot be read or does not parse.
std::shared_ptr<const RegistryKeys> CurrentKeys() {
  const std::string path = RegistryFilePath();
  if (path.empty()) return nullptr;
  const std::optional<FileStamp> before = StampOf(path);
  if (!before) return nullptr;
  ReadCache& cache = TheReadCache();
  std::shared_ptr<const ParsedRegistry> previous;
  {
    std::lock_guard lock(cache.mutex);
    if (cache.path == path) {
      if (cache.reusable && cache.stamp == *before) return KeysOf(cache.parsed);
      previous = cache.parsed;
    }
  }
  file_reads.fetch_add(1, std::memory_order_relaxed);
  std::string text;
  if (!ReadWholeFile(path, text)) return nullptr;
  const std::optional<FileStamp> after = StampOf(path);
  const int64_t modified_ns = after ? after->modified_ns : before->modified_ns;
  std::shared_ptr<const ParsedRegistry> parsed;
  if (previous && previous->modified_ns == modified_ns && previous->text == text) {
    parsed = previous;  // a file that has not settled yet, read again as it was
  } else {
    auto fresh = std::make_shared<ParsedRegistry>();
    if (std::optional<ParsedFile> file = Parse(text)) fresh->keys = RegistryIndexBuilder::Build(*file, modified_ns);
    fresh->text = std::move(text);
    fresh->modified_ns = modified_ns;
    parsed = std::move(fresh);
  }
  std::lock_guard lock(cache.mutex);
  cache.path = path;
  cache.stamp = *before;
  // Changed while it was read: the text may be of either state.
  cache.reusable = after == before && HasSettled(*before);
  cache.parsed = parsed;
  return KeysOf(parsed);
}

}  // namespace

std::shared_ptr<const RegistryKey> FindRegistryKey(std::u16string_view key) {
  const std::shared_ptr<const RegistryKeys> keys = CurrentKeys();
  if (!keys) return nullptr;
  const RegistryKey* found = keys->Find(NormalisedKey(key));
  if (!found) return nullptr;
  return std::shared_ptr<const RegistryKey>(keys, found);
}

std::optional<RegistryKey> ReadRegistryKeyWithSubkeys(std::u16string_view key) {
  const std::shared_ptr<const RegistryKey> found = FindRegistryKey(key);
  if (!found) return std::nullopt;
  return *found;
}

uint64_t RegistryFileReads() { return file_reads.load(std::memory_order_relaxed); }

std::optional<std::vector<NamedRegistryValue>> ReadRegistryKey(std::u16string_view key) {
  std::optional<RegistryKey> k = ReadRegistryKeyWithSubkeys(key);
  if (!k) return std::nullopt;
  return std::move(k->values);
}

}  // namespace platform
