/*
 * Watches the folder of the resolved registry file through inotify, so that a file replaced by a
 * rename is still noticed under its name. The constructor either sets up the descriptor or leaves
 * an error code. Wait then sleeps in poll and lets TakeChanges drain the queue and pick out events
 * that matter.
 */
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

#include "registry_edit.h"

namespace platform {

using registry_internal::Folder;
using registry_internal::ResolvedRegistryPath;

RegistryChangeWatch::RegistryChangeWatch() {
  const std::string path = ResolvedRegistryPath();
  if (path.empty()) {
    error_ = kErrorFileNotFound;
    return;
  }
  path_ = path;
  name_ = path.substr(path.rfind('/') + 1);  // npos + 1: the whole path
  const int fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (fd < 0) {
    error_ = ErrorNumberOf(errno);
    return;
  }
  constexpr uint32_t kChanges = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF;
  if (::inotify_add_watch(fd, Folder(path).c_str(), kChanges) < 0) {
    error_ = ErrorNumberOf(errno);
    ::close(fd);
    return;
  }
  inotify_ = fd;
}

RegistryChangeWatch::~RegistryChangeWatch() {
  if (inotify_ >= 0) ::close(inotify_);
}

bool RegistryChangeWatch::Wait(int stop_fd) {
  if (inotify_ < 0) return false;
  for (;;) {
    pollfd fds[2] = {{inotify_, POLLIN, 0}, {stop_fd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // The stop descriptor is looked at first, so a stop wins over a change that arrives with it.
    if (fds[1].revents != 0) return false;
    // Events for other files in the folder yield false here, and the wait goes on.
    if (TakeChanges()) return true;
  }
}

bool RegistryChangeWatch::TakeChanges() {
  if (inotify_ < 0) return false;
  alignas(inotify_event) char buffer[4096];
  bool changed = false;
  for (;;) {
    const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // The descriptor does not block, so an empty queue ends the loop with EAGAIN.
    if (n <= 0) return changed;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      // The folder itself going, or events lost, may hide the change; a
      // folder gone is watched no more.
      if ((e->mask & (IN_DELETE_SELF | IN_IGNORED)) != 0) lost_ = true;
      if ((e->mask & (IN_DELETE_SELF | IN_IGNORED | IN_Q_OVERFLOW)) != 0) changed = true;
      // len counts the padding zeros too, hence the comparison as a C string.
      if (e->len > 0 && name_ == e->name) changed = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
}

bool RegistryChangeWatch::IsCurrent() const { return valid() && !lost_ && ResolvedRegistryPath() == path_; }

}  // namespace platform
