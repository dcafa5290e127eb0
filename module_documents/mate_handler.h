// The material database handler: holds the suite's standard and user
// material databases open and builds the grade lists by which some modules
// identify a concrete or a reinforcing steel (a grade's position in the list).
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "ZQDOMU.h"

namespace ZQ_TEKTRA_Interface {

// Where the databases come from: the material database library, or a
// stand-in of the tests.
struct MaterialDatabaseSource {
  ZQDOM_HELEM (*open_standard)();
  ZQDOM_HELEM (*open_user)();
  int (*close)(ZQDOM_HELEM);
};
MaterialDatabaseSource MaterialDatabaseLibrary();

// Grade positions above this are refused like negative ones: the list is
// sized by the highest position, so a stray number must not size it.
inline constexpr int kMaxMaterialPriority = 100000;

class mateHandler {
 public:
  // Opens both databases; a database that cannot be opened stays closed.
  // Never throws.
  explicit mateHandler(MaterialDatabaseSource source = MaterialDatabaseLibrary()) noexcept;
  ~mateHandler();
  mateHandler(const mateHandler&) = delete;
  mateHandler& operator=(const mateHandler&) = delete;

  // Opens (true) a closed database or closes (false) an open one; otherwise
  // nothing happens.
  void OpenStandard(bool open);
  void OpenUser(bool open);

  // The grade names of category\group\norm of both databases (the user
  // database only while the standard one is open), each at the position its
  // "Prioritaet" gives; a grade without one goes after the highest position
  // taken so far, a grade met again takes its later position.  Positions no
  // grade names stay empty.  A position below 0 or above
  // kMaxMaterialPriority places nothing and shows the box
  // "mateHandler: priority mismatch!".  Returns the list's size.
  int CollectMaterialNames(const std::u16string& category, const std::u16string& group,
                           const std::u16string& norm, std::vector<std::u16string>& out);

  ZQDOM_HELEM Standard() const;
  ZQDOM_HELEM User() const;

 private:
  static void Open(bool open, ZQDOM_HELEM& handle, ZQDOM_HELEM (*opener)(), int (*closer)(ZQDOM_HELEM));

  MaterialDatabaseSource source_;
  // Models finished in several threads share the handler: its calls take
  // turns, so that no database is closed or opened under a walk.
  mutable std::mutex mutex_;
  ZQDOM_HELEM standard_ = nullptr;
  ZQDOM_HELEM user_ = nullptr;
};

// The library's one handler, opened when the library is loaded.
mateHandler& TheMateHandler();

// The module documents write DIN 1045-1 as "DIN 1045-I"; the databases name
// the norm "DIN 1045-1".  Corrects the first "DIN 1045-I" in the text.
void FixNormName(std::u16string& norm);

}  // namespace ZQ_TEKTRA_Interface
