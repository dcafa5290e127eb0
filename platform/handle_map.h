// Objects behind int handles, shared by the threads of a host.  The map's
// own lock guards the table only: a lookup hands out the object, and calls on
// one object from several threads at once remain the host's to serialise.
// Objects leave the table under the lock and are destroyed after it, so a
// destructor that calls into another library never runs under this lock.
// A lookup repeated on the same handle (a calculation asks for its profile
// per plate and point) is answered from the calling thread's last hit
// without taking the lock, as long as no object has left the table since.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// The calling thread's last successful lookup, shared by every map of a
// library: a map is known to it by a number never given twice, so that a map
// built where a destroyed one lay is not taken for it.
struct HandleHit {
  std::uint64_t map = 0;
  int handle = 0;
  std::uint64_t removals = 0;
  void* object = nullptr;
};
HandleHit& ThreadsHandleHit();
std::uint64_t NewHandleMapId();

template <class T>
class HandleMap {
 public:
  explicit HandleMap(std::size_t buckets = 0) : objects_(buckets) {}
  HandleMap(const HandleMap&) = delete;
  HandleMap& operator=(const HandleMap&) = delete;

  // Registers `object` under pick(isOpen), which runs under the lock and
  // returns the handle (isOpen(h) tells whether h is taken); `refused` when
  // there is no object or pick returns `refused`.
  template <class Pick>
  int Add(std::unique_ptr<T> object, int refused, Pick&& pick) {
    if (!object) return refused;
    const std::unique_lock lock(mutex_);
    const int handle = pick([this](int h) { return objects_.contains(h); });
    if (handle != refused) objects_.emplace(handle, std::move(object));
    return handle;
  }

  // Null for a handle that is not open.
  T* Find(int handle) const {
    // Read before the lookup: a removal during it only makes the hit stale.
    const std::uint64_t removals = removals_.load(std::memory_order_acquire);
    HandleHit& hit = ThreadsHandleHit();
    if (hit.map == id_ && hit.handle == handle && hit.removals == removals) {
      return static_cast<T*>(hit.object);
    }
    T* object = nullptr;
    {
      const std::shared_lock lock(mutex_);
      const auto it = objects_.find(handle);
      if (it != objects_.end()) object = it->second.get();
    }
    if (object) hit = HandleHit{id_, handle, removals, object};
    return object;
  }

  // Unregisters the object; the caller destroys it.  Null when not open.
  std::unique_ptr<T> Take(int handle) {
    std::unique_ptr<T> object;
    const std::unique_lock lock(mutex_);
    const auto it = objects_.find(handle);
    if (it == objects_.end()) return object;
    removals_.fetch_add(1, std::memory_order_acq_rel);
    object = std::move(it->second);
    objects_.erase(it);
    return object;
  }

  // Unregisters every object; the caller destroys them.
  std::vector<std::unique_ptr<T>> TakeAll() {
    std::vector<std::unique_ptr<T>> all;
    const std::unique_lock lock(mutex_);
    removals_.fetch_add(1, std::memory_order_acq_rel);
    all.reserve(objects_.size());
    for (auto& entry : objects_) all.push_back(std::move(entry.second));
    objects_.clear();
    return all;
  }

  // The handle of an object of the map; `none` when it is not there.
  int HandleOf(const T* object, int none) const {
    const std::shared_lock lock(mutex_);
    for (const auto& [handle, held] : objects_) {
      if (held.get() == object) return handle;
    }
    return none;
  }

  std::size_t Size() const {
    const std::shared_lock lock(mutex_);
    return objects_.size();
  }

 private:
  const std::uint64_t id_ = NewHandleMapId();
  std::atomic<std::uint64_t> removals_{0};
  mutable std::shared_mutex mutex_;
  std::unordered_map<int, std::unique_ptr<T>> objects_;
};

}  // namespace platform
