// A growable array of trivially copyable records in one block from
// malloc/realloc.  A large block grows and shrinks where it lies (the kernel
// moves its pages instead of the records being copied), and ShrinkToFit
// leaves no spare room, so a document read once holds no slack.
#pragma once

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace zqdom {

template <class T>
class PodBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  PodBuffer() = default;
  PodBuffer(PodBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  PodBuffer& operator=(PodBuffer&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~PodBuffer() { std::free(data_); }

  size_t size() const { return size_; }
  size_t HeldBytes() const { return capacity_ * sizeof(T); }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }

  // Room for `n` more records at the end, uninitialised; throws
  // std::bad_alloc (nothing changed) when there is no memory.
  T* Append(size_t n) {
    if (n > capacity_ - size_) Grow(n);
    T* added = data_ + size_;
    size_ += n;
    return added;
  }
  void PushBack(const T& record) { *Append(1) = record; }
  void AppendCopy(const T* records, size_t n) {
    if (n) std::memcpy(Append(n), records, n * sizeof(T));
  }

  void ShrinkToFit() {
    if (size_ == capacity_) return;
    if (size_ == 0) {
      *this = PodBuffer();
      return;
    }
    if (T* shrunk = static_cast<T*>(std::realloc(data_, size_ * sizeof(T)))) {
      data_ = shrunk;
      capacity_ = size_;
    }
  }

 private:
  void Grow(size_t n) {
    constexpr size_t kMax = ~size_t{0} / sizeof(T);
    if (n > kMax - size_) throw std::bad_alloc();
    size_t capacity = capacity_ < 16 ? 16 : capacity_ + capacity_ / 2;
    if (capacity > kMax || capacity < size_ + n) capacity = size_ + n;
    T* grown = static_cast<T*>(std::realloc(data_, capacity * sizeof(T)));
    if (!grown) throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
  }

  // Maps the pages of a large block's new room in one go: filling them
  // page fault by page fault costs more than the filling itself.  Only a
  // hint; without it the pages come as they are touched.
  void Prefault(size_t from) const {
    constexpr uintptr_t kPage = 4096;
    const auto begin = reinterpret_cast<uintptr_t>(data_ + from);
    const auto end = reinterpret_cast<uintptr_t>(data_ + capacity_);
    const uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
    const uintptr_t last = end & ~(kPage - 1);
    if (last > first + (kPage << 4)) ::madvise(reinterpret_cast<void*>(first), last - first, 23);
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace zqdom
