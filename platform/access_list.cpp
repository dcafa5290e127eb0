#include "access_list.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr const char* kAttribute = "system.posix_acl_access";

// The attribute's layout (little-endian, the kernel's posix_acl_xattr): a
// 4-byte version 2, then entries of a 2-byte tag, 2-byte permissions and a
// 4-byte user or group id.
constexpr uint32_t kVersion = 2;
constexpr size_t kHeaderSize = 4, kEntrySize = 8;
enum Tag : uint16_t { kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10, kOther = 0x20 };

uint16_t Read16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

uint32_t Read32(const std::string& b, size_t at) {
  return Read16(b, at) | static_cast<uint32_t>(Read16(b, at + 2)) << 16;
}

// The permissions of the first entry with the tag; none where there is none.
std::optional<unsigned> Permissions(const std::string& b, uint16_t tag) {
  for (size_t at = kHeaderSize; at + kEntrySize <= b.size(); at += kEntrySize)
    if (Read16(b, at) == tag) return Read16(b, at + 2) & 07u;
  return std::nullopt;
}

}  // namespace

bool AccessList::OfFile(const std::string& path, std::optional<AccessList>& list) {
  list.reset();
  std::string bytes;
  for (int attempt = 0;; ++attempt) {
    const ssize_t size = ::lgetxattr(path.c_str(), kAttribute, nullptr, 0);
    if (size < 0) return errno == ENODATA || errno == ENOTSUP;  // none, or a list we cannot read
    if (size == 0) return true;
    bytes.resize(static_cast<size_t>(size));
    const ssize_t n = ::lgetxattr(path.c_str(), kAttribute, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.resize(static_cast<size_t>(n));
      break;
    }
    if (errno != ERANGE || attempt == 3) return false;  // grown in between: again, a few times
  }
  if (bytes.size() < kHeaderSize || (bytes.size() - kHeaderSize) % kEntrySize != 0 || Read32(bytes, 0) != kVersion)
    return false;
  // Only the mask makes a list extended: the kernel requires it beside
  // every named user or group.
  if (Permissions(bytes, kMask)) list = AccessList(std::move(bytes));
  return true;
}

unsigned AccessList::OwningGroupPermissions() const {
  return Permissions(bytes_, kGroupObj).value_or(0) & Permissions(bytes_, kMask).value_or(0);
}

bool AccessList::ApplyTo(int fd) const { return ::fsetxattr(fd, kAttribute, bytes_.data(), bytes_.size(), 0) == 0; }

bool RemoveAccessList(int fd) {
  return ::fremovexattr(fd, kAttribute) == 0 || errno == ENODATA || errno == ENOTSUP;
}

mode_t ModeWithoutList(mode_t mode, const std::optional<AccessList>& old) {
  if (!old) return mode;
  return (mode & ~static_cast<mode_t>(S_IRWXG)) | static_cast<mode_t>(old->OwningGroupPermissions() << 3);
}

}  // namespace platform
