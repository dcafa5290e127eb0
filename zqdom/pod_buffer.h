// A growable array of trivially copyable records in one block, from malloc
// (a large block grows where it lies, the kernel moving its pages instead of
// the records being copied).  A reservation for many records takes a mapping
// of its own that asks for huge pages: filling it then costs a page fault
// per 2 MiB instead of per 4 KiB, and reading a large document is mostly
// filling fresh memory.  ShrinkToFit leaves no spare room, so a document
// read once holds no slack.
#pragma once

#include <sys/mman.h>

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
  PodBuffer(PodBuffer&& other) noexcept { Swap(other); }
  PodBuffer& operator=(PodBuffer&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~PodBuffer() { Release(); }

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

  // Room for `n` records in all, when it takes a large block: only the pages
  // used will be filled, so a generous estimate costs address space, not
  // memory, and saves moving the records as they grow.  A hint: without the
  // memory nothing changes.
  void Reserve(size_t n) {
    if (n > capacity_ && n <= (~size_t{0} >> 1) / sizeof(T) && n * sizeof(T) >= kMappedFrom) {
      MoveToMapping(n);
    }
  }

  void ShrinkToFit() {
    if (size_ == capacity_) return;
    if (size_ == 0) {
      PodBuffer().Swap(*this);
    } else if (!mapped_) {
      if (T* shrunk = static_cast<T*>(std::realloc(data_, size_ * sizeof(T)))) {
        data_ = shrunk;
        capacity_ = size_;
      }
    } else if (const size_t bytes = PageRound(size_ * sizeof(T)); bytes < MappedBytes()) {
      ::mremap(data_, MappedBytes(), bytes, 0);  // in place: cannot fail
      capacity_ = bytes / sizeof(T);
    }
  }

 private:
  // Reservations of this size and more are mappings of their own.
  static constexpr size_t kMappedFrom = size_t{2} << 20;
  static constexpr size_t kPage = 4096;

  static size_t PageRound(size_t bytes) { return (bytes + kPage - 1) & ~(kPage - 1); }
  size_t MappedBytes() const { return PageRound(capacity_ * sizeof(T)); }

  void Grow(size_t n) {
    constexpr size_t kMax = (~size_t{0} >> 1) / sizeof(T);
    if (n > kMax - size_) throw std::bad_alloc();
    size_t capacity = capacity_ < 16 ? 16 : capacity_ + capacity_ / 2;
    if (capacity > kMax || capacity < size_ + n) capacity = size_ + n;
    if (mapped_) {
      const size_t bytes = PageRound(capacity * sizeof(T));
      void* p = ::mremap(data_, MappedBytes(), bytes, MREMAP_MAYMOVE);
      if (p == MAP_FAILED) throw std::bad_alloc();
      data_ = static_cast<T*>(p);
      capacity_ = bytes / sizeof(T);
    } else {
      T* grown = static_cast<T*>(std::realloc(data_, capacity * sizeof(T)));
      if (!grown) throw std::bad_alloc();
      data_ = grown;
      capacity_ = capacity;
    }
  }

  // The records moved into a new mapping of at least `capacity` records.
  bool MoveToMapping(size_t capacity) {
    const size_t bytes = PageRound(capacity * sizeof(T));
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    ::madvise(p, bytes, MADV_HUGEPAGE);  // only a hint; the kernel may decline
    if (size_) std::memcpy(p, data_, size_ * sizeof(T));
    Release();
    data_ = static_cast<T*>(p);
    capacity_ = bytes / sizeof(T);
    mapped_ = true;
    return true;
  }

  void Release() {
    if (mapped_) {
      ::munmap(data_, MappedBytes());
    } else {
      std::free(data_);
    }
  }

  void Swap(PodBuffer& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(mapped_, other.mapped_);
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool mapped_ = false;  // a mapping of MappedBytes(), else from malloc
};

}  // namespace zqdom
