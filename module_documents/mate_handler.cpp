#include "mate_handler.h"

#include <exception>
#include <functional>
#include <unordered_map>

#include "ZQMateU.h"
#include "keyed_hash.h"
#include "message_box.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Children of `parent` whose "Name" is `name`.
template <class F>
void ForEachNamed(ZQDOM_HELEM parent, const std::string& name, F&& f) {
  for (ZQDOM_HELEM c = ZQDOM_FindFirstChildWithAttr(parent, "Name", name.c_str()); c;
       c = ZQDOM_FindNextChildWithAttr(c, "Name", name.c_str())) {
    f(c);
  }
}

}  // namespace

MaterialDatabaseSource MaterialDatabaseLibrary() {
  return {&ZQMATE_OpenStandard, &ZQMATE_OpenUser, &ZQMATE_Close};
}

mateHandler::mateHandler(MaterialDatabaseSource source) noexcept : source_(source) {
  try {
    OpenStandard(true);
    OpenUser(true);
  } catch (const std::exception&) {
    // A database that cannot be had stays closed; the id writer tries again.
  }
}

mateHandler::~mateHandler() {
  OpenStandard(false);
  OpenUser(false);
}

void mateHandler::Open(bool open, ZQDOM_HELEM& handle, ZQDOM_HELEM (*opener)(), int (*closer)(ZQDOM_HELEM)) {
  if (open && !handle) {
    handle = opener();
  } else if (!open && handle) {
    closer(handle);
    handle = nullptr;
  }
}

void mateHandler::OpenStandard(bool open) {
  const std::lock_guard lock(mutex_);
  Open(open, standard_, source_.open_standard, source_.close);
}

void mateHandler::OpenUser(bool open) {
  const std::lock_guard lock(mutex_);
  Open(open, user_, source_.open_user, source_.close);
}

ZQDOM_HELEM mateHandler::Standard() const {
  const std::lock_guard lock(mutex_);
  return standard_;
}

ZQDOM_HELEM mateHandler::User() const {
  const std::lock_guard lock(mutex_);
  return user_;
}

int mateHandler::CollectMaterialNames(const std::u16string& category, const std::u16string& group,
                                      const std::u16string& norm, std::vector<std::u16string>& out) {
  std::u16string fixed_norm = norm;
  FixNormName(fixed_norm);
  const std::string cat8 = platform::Utf16ToCp1252(category);
  const std::string group8 = platform::Utf16ToCp1252(group);
  const std::string norm8 = platform::Utf16ToCp1252(fixed_norm);

  int count = 0;
  // Grade name (8-bit) -> position.  The names come from the database files:
  // hashed under the process's key, so that names a file chose to share one
  // std::hash value do not make every insertion a walk through them all.
  std::unordered_map<std::string, int, platform::KeyedStringHash, std::equal_to<>> priorities;
  std::vector<std::string> order;                    // first-seen order, for a stable box order
  std::unique_lock lock(mutex_);
  for (ZQDOM_HELEM database : {standard_, user_}) {
    if (!database) break;  // the user database counts only behind an open standard one
    ForEachNamed(database, cat8, [&](ZQDOM_HELEM c) {
      ForEachNamed(c, group8, [&](ZQDOM_HELEM g) {
        ForEachNamed(g, norm8, [&](ZQDOM_HELEM n) {
          for (ZQDOM_HELEM o = ZQDOM_FindFirstChild(n, "Objekt"); o; o = ZQDOM_FindNextChild(o, "Objekt")) {
            std::string name = ZQDOM_GetString(o, "Name");
            const bool given = *ZQDOM_GetString(o, "Prioritaet") != '\0';
            const int priority = given ? ZQDOM_GetInt(o, "Prioritaet") : count;
            if (priority >= 0 && priority <= kMaxMaterialPriority && priority >= count) count = priority + 1;
            const auto [it, inserted] = priorities.insert_or_assign(std::move(name), priority);
            if (inserted) order.push_back(it->first);
          }
        });
      });
    });
  }

  lock.unlock();  // the boxes below may run a host's hook

  out.assign(static_cast<size_t>(count), std::u16string());
  for (const std::string& name : order) {
    const int priority = priorities[name];
    if (priority >= 0 && priority < count) {
      out[static_cast<size_t>(priority)] = platform::Cp1252ToUtf16(name);
    } else {
      platform::ShowMessageBox(u"mateHandler: priority mismatch!", u"ZQ_TEKTRA_Interface", platform::kMbOk);
    }
  }
  return count;
}

mateHandler& TheMateHandler() {
  static mateHandler handler;
  return handler;
}

namespace {
// The handler opens the databases when the library is loaded.
[[maybe_unused]] const bool opened_at_load = (TheMateHandler(), true);
}  // namespace

void FixNormName(std::u16string& norm) {
  const size_t at = norm.find(u"DIN 1045-I");
  if (at != std::u16string::npos) norm[at + 9] = u'1';
}

}  // namespace ZQ_TEKTRA_Interface
