// Objects behind int handles: handles come from a counter starting at 1 and
// are never reused, so a stale handle can never reach a newer object.  Safe
// for calls on different handles from different threads.
#pragma once

#include <memory>

#include "handle_map.h"

namespace jqx {

template <class T>
class HandleTable {
 public:
  // The new handle, or -1 when the counter is exhausted (refused rather than
  // reused).
  int Add(std::unique_ptr<T> object) {
    return objects_.Add(std::move(object), kRefused, [this](auto) {
      return next_ == kLastHandle ? kRefused : next_++;
    });
  }
  T* Find(int handle) const { return objects_.Find(handle); }
  // Destroys the object once it has left the table.
  bool Remove(int handle) { return objects_.Take(handle) != nullptr; }

 private:
  static constexpr int kLastHandle = 0x7fffffff;
  static constexpr int kRefused = -1;
  int next_ = 1;  // guarded by the map's lock (Add runs the counter under it)
  platform::HandleMap<T> objects_;
};

}  // namespace jqx
