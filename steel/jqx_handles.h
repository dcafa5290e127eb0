// Cross-section library handles a member holds, released when the member
// (or a constructor that fails half-way) lets go of them.
#pragma once

#include "JqxReg.h"

namespace Ferrant {

// A database the member opened itself.
class JqxDatabase {
 public:
  JqxDatabase() = default;
  ~JqxDatabase() { Close(); }
  JqxDatabase(const JqxDatabase&) = delete;
  JqxDatabase& operator=(const JqxDatabase&) = delete;

  // False when the database cannot be opened.
  bool Open(const char* path) {
    Close();
    handle_ = JQX_DB_Open(path, 0);
    return handle_ >= 0;
  }
  void Close() {
    if (handle_ >= 0) JQX_DB_Close(handle_);
    handle_ = -1;
  }
  bool IsOpen() const { return handle_ >= 0; }
  int Handle() const { return handle_; }

 private:
  int handle_ = -1;
};

// The profile a member works on: its own (deleted with the member) or the
// caller's (never deleted).
class JqxProfile {
 public:
  JqxProfile() = default;
  ~JqxProfile() { Release(); }
  JqxProfile(const JqxProfile&) = delete;
  JqxProfile& operator=(const JqxProfile&) = delete;

  // A new empty profile of the member's own; false when the library refuses.
  bool CreateOwn() {
    Release();
    handle_ = JQX_PRO_Create();
    owned_ = handle_ >= 0;
    return owned_ && JQX_PRO_Init(handle_, 0) == 0;
  }
  void UseCallers(int handle) {
    Release();
    handle_ = handle;
  }
  int Handle() const { return handle_; }
  bool IsOwned() const { return owned_; }
  // The profile another operation made for this member: deleted with it.
  void TakeOwnership() { owned_ = handle_ >= 0; }

 private:
  void Release() {
    if (owned_) JQX_PRO_Delete(handle_);
    owned_ = false;
    handle_ = 0;
  }

  int handle_ = 0;
  bool owned_ = false;
};

}  // namespace Ferrant
