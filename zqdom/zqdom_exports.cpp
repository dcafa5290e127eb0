// The exported operations.  Handles carry numbers, never addresses: a
// document handle is the document's number from a counter, an element handle
// the document's number in the upper and the element's number in the lower
// 32 bits.  Both are looked up in tables, so a null, stale or foreign handle
// finds nothing.  The table of documents has its own lock and each document
// one more, so calls on different documents run side by side.
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ZQDOMU.h"
#include "document.h"
#include "paths.h"
#include "text1252.h"
#include "whole_file.h"
#include "xml_form.h"

// C linkage keeps the names unmangled, and the attribute keeps them visible when the library is
// built with hidden symbols by default.
#define ZQDOM_EXPORT extern "C" __attribute__((visibility("default")))

namespace zqdom {
namespace {

static_assert(sizeof(uintptr_t) >= 8, "element handles hold two 32-bit numbers");

// Shared by the table and the calls at work on it, so a document taken out of the table lives
// until the last such call lets go.
struct OpenDocument {
  // Set by DocumentTable::Add. 0 is never given out and stands for no document.
  uint32_t number = 0;
  std::mutex mutex;
  bool closed = false;  // set under `mutex` once the handle is gone
  std::unique_ptr<Document> tree;
  // Where ZQDOM_SaveDoc writes; a successful ZQDOM_SaveDocAs changes it.
  std::string file_name;  // Windows-1252, as given
};

class DocumentTable {
 public:
  // 0 when the numbers are exhausted (never reused).
  uint32_t Add(std::shared_ptr<OpenDocument> document) {
    std::lock_guard lock(mutex_);
    // Stopping here keeps next_ from wrapping round to 0 and then to numbers that old handles may
    // still carry.
    if (next_ == UINT32_MAX) return 0;
    // Written before the document enters the table, from where other threads can reach it and
    // build element handles from the number.
    document->number = next_++;
    const uint32_t number = document->number;
    documents_.emplace(number, std::move(document));
    return number;
  }
  // Returns a shared pointer so that the table's lock is released before the document's own is
  // taken; a long save then holds up only calls on its own document.
  std::shared_ptr<OpenDocument> Find(uint32_t number) {
    std::lock_guard lock(mutex_);
    const auto it = documents_.find(number);
    return it == documents_.end() ? nullptr : it->second;
  }
  std::shared_ptr<OpenDocument> Remove(uint32_t number) {
    std::lock_guard lock(mutex_);
    const auto it = documents_.find(number);
    if (it == documents_.end()) return nullptr;
    // Moved out before the erase, so the document is not destroyed under the table's lock but
    // later, by whoever holds the last pointer.
    std::shared_ptr<OpenDocument> document = std::move(it->second);
    documents_.erase(it);
    return document;
  }

 private:
  std::mutex mutex_;
  uint32_t next_ = 1;
  std::unordered_map<uint32_t, std::shared_ptr<OpenDocument>> documents_;
};

// Never destroyed: a host may still call during its own static destruction.
DocumentTable& Documents() {
  // Initialised once even if several threads make the first call together.
  static auto* table = new DocumentTable;
  return *table;
}

ZQDOM_HDOC DocumentHandle(uint32_t number) {
  // Number 0, which Add returns when the numbers run out, becomes the null handle, so
  // ZQDOM_OpenDoc reports failure without a test of its own.
  return reinterpret_cast<ZQDOM_HDOC>(static_cast<uintptr_t>(number));
}
ZQDOM_HELEM ElementHandle(const OpenDocument& d, ElementId e) {
  // Lets the callers below pass on the result of a tree search unchecked: no element becomes a
  // null handle.
  if (e == kNoElement) return nullptr;
  // Document 3 and element 5 give 0x0000000300000005. The number is widened before the shift,
  // since shifting a 32-bit value by 32 is undefined.
  return reinterpret_cast<ZQDOM_HELEM>((static_cast<uintptr_t>(d.number) << 32) | e);
}
uint32_t DocumentNumber(ZQDOM_HDOC h) {
  const auto v = reinterpret_cast<uintptr_t>(h);
  // An element handle passed as a document handle has a non-zero upper half, so it is above
  // UINT32_MAX and becomes 0, which finds nothing.
  return v > UINT32_MAX ? 0 : static_cast<uint32_t>(v);
}

// Runs `f` on the open document of a handle under its lock; `none` for a
// handle that finds nothing.  No exception leaves the library.
template <class R, class F>
R WithDocument(uint32_t number, R none, F f) {
  try {
    const std::shared_ptr<OpenDocument> d = number ? Documents().Find(number) : nullptr;
    if (!d) return none;
    std::lock_guard lock(d->mutex);
    // Another thread may close the document between Find and this lock. Its tree is then gone, and
    // `closed` is what tells.
    return d->closed ? none : f(*d);
  } catch (...) {
    return none;
  }
}

template <class R, class F>
R WithElement(ZQDOM_HELEM h, R none, F f) {
  const auto v = reinterpret_cast<uintptr_t>(h);
  // A document handle passed as an element handle has an upper half of 0 and ends here as no
  // document.
  return WithDocument(static_cast<uint32_t>(v >> 32), none, [&](OpenDocument& d) {
    const auto e = static_cast<ElementId>(v);
    // The element number comes from the caller, so it is checked against this tree before `f` uses
    // it.
    return d.tree->Contains(e) ? f(d, *d.tree, e) : none;
  });
}

// Attribute readers: `none` for a missing attribute or name.
template <class R, class F>
R WithAttribute(ZQDOM_HELEM h, const char* attr, R none, F f) {
  if (!attr) return none;
  return WithElement(h, none, [&](OpenDocument&, Document& tree, ElementId e) {
    Attribute a;
    return tree.FindAttribute(e, attr, a) ? f(a) : none;
  });
}

// Setters: 1 once the attribute holds `value`.
int SetAttribute(ZQDOM_HELEM h, const char* attr, const Attribute& value) {
  // A result of 0 means a null name, a handle that finds nothing or an exception on the way.
  if (!attr) return 0;
  return WithElement(h, 0, [&](OpenDocument&, Document& tree, ElementId e) {
    tree.SetAttribute(e, attr, value);
    return 1;
  });
}

Attribute IntValue(int value) {
  Attribute a;
  a.type = AttributeType::kInt;
  a.int_value = value;
  return a;
}

// Text results live here until the thread's next call.
const char* Result(std::string text) {
  // One buffer per thread, so text results of different threads do not disturb each other. On one
  // thread the second result replaces the first, so a host that needs both must copy the first.
  thread_local std::string result;
  result = std::move(text);
  return result.c_str();
}

// Paths come in Windows form ("C:\\x\\a.zqx", Windows-1252).  Reads forgive
// letter case as the platform does, writes take the path as it is; a drive
// path without a drive root reads nothing and writes nothing.
bool ReadFromPath(const char* path, std::string& bytes) {
  const std::optional<std::string> native = platform::MapPathForRead(platform::Cp1252ToUtf8(path));
  return native && platform::ReadWholeFile(*native, bytes);
}

// Callers hold the document's lock, so the text written shows a single state of the tree.
bool Save(OpenDocument& d, const char* path) {
  const std::optional<std::string> native = platform::MapPath(platform::Cp1252ToUtf8(path));
  // The tree is turned into text only once the path has mapped to something.
  return native && platform::WriteFileAtomically(*native, WriteDocument(*d.tree));
}

// From `first` on along the siblings.
ElementId FindWithAttr(const Document& tree, ElementId first, const char* attr, const char* text) {
  // The name is looked up once for the whole run of siblings instead of once for each.
  const NameId name = tree.FindName(attr);
  Attribute a;
  for (ElementId c = first; c; c = tree.Next(c)) {
    // Binary values are skipped, so they never match, whatever their bytes.
    if (!tree.FindAttribute(c, name, a) || a.IsBinary()) continue;
    // Strings are compared in place; other types go through Text(), the form ZQDOM_GetString
    // returns, so a text read from there finds its element again.
    if (a.type == AttributeType::kString ? a.bytes == text : a.Text() == text) return c;
  }
  return kNoElement;
}

}  // namespace
}  // namespace zqdom

using namespace zqdom;

ZQDOM_EXPORT ZQDOM_HDOC ZQDOM_OpenDoc(const char* path) {
  if (!path) return nullptr;
  try {
    std::string bytes;
    if (!ReadFromPath(path, bytes)) return nullptr;
    auto d = std::make_shared<OpenDocument>();
    d->tree = ParseDocument(bytes);
    if (!d->tree) return nullptr;
    // Needs no lock, as no other thread can reach the document before Add on the next line. Every
    // failure up to here leaves the table unchanged.
    d->file_name = path;
    return DocumentHandle(Documents().Add(std::move(d)));
  } catch (...) {
    return nullptr;
  }
}

ZQDOM_EXPORT int ZQDOM_SaveDoc(ZQDOM_HDOC doc) {
  return WithDocument(DocumentNumber(doc), 0,
                      [](OpenDocument& d) { return Save(d, d.file_name.c_str()) ? 1 : 0; });
}

ZQDOM_EXPORT int ZQDOM_SaveDocAs(ZQDOM_HDOC doc, const char* path) {
  if (!path) return 0;
  return WithDocument(DocumentNumber(doc), 0, [&](OpenDocument& d) {
    if (!Save(d, path)) return 0;
    // Changed only after the file is written, so after a failed attempt ZQDOM_SaveDoc still goes
    // to the old place.
    d.file_name = path;
    return 1;
  });
}

ZQDOM_EXPORT int ZQDOM_CloseDoc(ZQDOM_HDOC doc) {
  const uint32_t number = DocumentNumber(doc);
  try {
    // Leaving the table comes first, so no new call can find the document. A call that found it
    // earlier either finishes before the lock below is granted or sees `closed` after it. Of two
    // closes at the same time, one gets the pointer and the other returns 0.
    const std::shared_ptr<OpenDocument> d = number ? Documents().Remove(number) : nullptr;
    if (!d) return 0;
    // Declared after `d`, so the mutex is unlocked before the document that contains it can be
    // destroyed.
    std::lock_guard lock(d->mutex);  // waits for a call still working on it
    d->closed = true;
    // Frees the tree at once, even if a waiting call still holds the shared OpenDocument.
    d->tree.reset();
    return 1;
  } catch (...) {
    return 0;
  }
}

ZQDOM_EXPORT const char* ZQDOM_GetCompleteFileName(ZQDOM_HDOC doc) {
  // The argument Result({}) is evaluated first and empties the thread's buffer, so a handle that
  // finds nothing yields an empty string and not null. The same holds for the other text results.
  return WithDocument(DocumentNumber(doc), Result({}),
                      [](OpenDocument& d) { return Result(d.file_name); });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_GetRootElement(ZQDOM_HDOC doc) {
  return WithDocument(DocumentNumber(doc), ZQDOM_HELEM{},
                      [](OpenDocument& d) { return ElementHandle(d, d.tree->Root()); });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_FindFirstChild(ZQDOM_HELEM elem, const char* name) {
  if (!name) return nullptr;
  return WithElement(elem, ZQDOM_HELEM{}, [&](OpenDocument& d, Document& tree, ElementId e) {
    return ElementHandle(d, tree.FindChild(e, name));
  });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_FindNextChild(ZQDOM_HELEM elem, const char* name) {
  if (!name) return nullptr;
  return WithElement(elem, ZQDOM_HELEM{}, [&](OpenDocument& d, Document& tree, ElementId e) {
    // `elem` is the sibling to go on from, not the parent, so the search runs through the parent's
    // children with `e` as its starting point. The root has no parent and thus no next child.
    const ElementId parent = tree.Parent(e);
    return parent ? ElementHandle(d, tree.FindChild(parent, name, e)) : nullptr;
  });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_GetFirstChild(ZQDOM_HELEM elem) {
  return WithElement(elem, ZQDOM_HELEM{}, [](OpenDocument& d, Document& tree, ElementId e) {
    return ElementHandle(d, tree.FirstChild(e));
  });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_GetNextChild(ZQDOM_HELEM elem) {
  return WithElement(elem, ZQDOM_HELEM{}, [](OpenDocument& d, Document& tree, ElementId e) {
    return ElementHandle(d, tree.Next(e));
  });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_GetParentElement(ZQDOM_HELEM elem) {
  return WithElement(elem, ZQDOM_HELEM{}, [](OpenDocument& d, Document& tree, ElementId e) {
    return ElementHandle(d, tree.Parent(e));
  });
}

ZQDOM_EXPORT const char* ZQDOM_GetElementName(ZQDOM_HELEM elem) {
  return WithElement(elem, Result({}), [](OpenDocument&, Document& tree, ElementId e) {
    return Result(std::string(tree.Name(e)));
  });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_FindFirstChildWithAttr(ZQDOM_HELEM elem, const char* attr,
                                                      const char* text) {
  if (!attr || !text) return nullptr;
  return WithElement(elem, ZQDOM_HELEM{}, [&](OpenDocument& d, Document& tree, ElementId e) {
    // Looks at direct children only, not at deeper levels.
    return ElementHandle(d, FindWithAttr(tree, tree.FirstChild(e), attr, text));
  });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_FindNextChildWithAttr(ZQDOM_HELEM elem, const char* attr,
                                                     const char* text) {
  if (!attr || !text) return nullptr;
  return WithElement(elem, ZQDOM_HELEM{}, [&](OpenDocument& d, Document& tree, ElementId e) {
    // Begins with the sibling after `elem`, so a host that passes each result back in steps
    // through the matches without meeting the same one twice.
    return ElementHandle(d, FindWithAttr(tree, tree.Next(e), attr, text));
  });
}

ZQDOM_EXPORT ZQDOM_HELEM ZQDOM_AddChildElement(ZQDOM_HELEM elem, const char* name) {
  if (!name) return nullptr;
  return WithElement(elem, ZQDOM_HELEM{}, [&](OpenDocument& d, Document& tree, ElementId e) {
    return ElementHandle(d, tree.AddChild(e, name));
  });
}

ZQDOM_EXPORT int ZQDOM_DeleteElement(ZQDOM_HELEM elem) {
  return WithElement(elem, 0, [](OpenDocument&, Document& tree, ElementId e) {
    // 0 stands both for a handle that finds nothing and for a deletion the tree declines.
    return tree.Delete(e) ? 1 : 0;
  });
}

ZQDOM_EXPORT const char* ZQDOM_GetString(ZQDOM_HELEM elem, const char* attr) {
  return WithAttribute(elem, attr, Result({}), [](const Attribute& a) { return Result(a.Text()); });
}

ZQDOM_EXPORT int ZQDOM_GetInt(ZQDOM_HELEM elem, const char* attr) {
  // A missing attribute and a stored 0 look the same to the caller; ZQDOM_GetDouble behaves
  // likewise.
  return WithAttribute(elem, attr, 0, [](const Attribute& a) { return a.Int(); });
}

ZQDOM_EXPORT double ZQDOM_GetDouble(ZQDOM_HELEM elem, const char* attr) {
  return WithAttribute(elem, attr, 0.0, [](const Attribute& a) { return a.Double(); });
}

ZQDOM_EXPORT int ZQDOM_GetBinDataLength(ZQDOM_HELEM elem, const char* attr) {
  return WithAttribute(elem, attr, 0, [](const Attribute& a) {
    // The cast fits, because the parser, ZQDOM_SetBinData and ZQDOM_StoreFileInAttr each hold the
    // size to INT_MAX.
    return a.IsBinary() ? static_cast<int>(a.bytes.size()) : 0;
  });
}

ZQDOM_EXPORT int ZQDOM_GetBinData(ZQDOM_HELEM elem, const char* attr, void* buffer,
                                  int capacity) {
  return WithAttribute(elem, attr, 0, [&](const Attribute& a) {
    // Tested before the buffer, so an empty value returns 0 even with a null buffer, and -1 is
    // left to mean that there are bytes but no room for them.
    if (!a.IsBinary() || a.bytes.empty()) return 0;
    // A negative capacity is ruled out before the cast, which would turn it into a huge size. Ten
    // bytes for a capacity of 8 give -1 and nothing is copied, not even a part.
    if (!buffer || capacity < 0 || a.bytes.size() > static_cast<size_t>(capacity)) return -1;
    std::memcpy(buffer, a.bytes.data(), a.bytes.size());
    return static_cast<int>(a.bytes.size());
  });
}

ZQDOM_EXPORT int ZQDOM_SetString(ZQDOM_HELEM elem, const char* attr, const char* value) {
  if (!value) return 0;
  Attribute a;
  // Ends at the first NUL, so a text set here cannot hold one, the same rule the parser enforces.
  // No type is set, which counts on Attribute starting out as a string.
  a.bytes = value;
  return SetAttribute(elem, attr, a);
}

ZQDOM_EXPORT int ZQDOM_SetInt(ZQDOM_HELEM elem, const char* attr, int value) {
  return SetAttribute(elem, attr, IntValue(value));
}

ZQDOM_EXPORT int ZQDOM_SetDouble(ZQDOM_HELEM elem, const char* attr, double value) {
  Attribute a;
  a.type = AttributeType::kDouble;
  a.double_value = value;
  return SetAttribute(elem, attr, a);
}

ZQDOM_EXPORT int ZQDOM_SetBinData(ZQDOM_HELEM elem, const char* attr, int length,
                                  const void* data, int /*flag*/) {
  // Length 0 is accepted with null data and stores an empty value.
  if (length < 0 || (length > 0 && !data)) return 0;
  Attribute a;
  a.type = AttributeType::kBinary;
  a.bytes = std::string_view(static_cast<const char*>(data), static_cast<size_t>(length));
  return SetAttribute(elem, attr, a);
}

ZQDOM_EXPORT int ZQDOM_SetIntByPath(ZQDOM_HDOC doc, const char* path, const char* attr,
                                    int value) {
  if (!path || !attr) return 0;
  return WithDocument(DocumentNumber(doc), 0, [&](OpenDocument& d) {
    Document& tree = *d.tree;
    ElementId e = tree.Root();
    std::string_view rest = path;
    // Names in the path lie below the root, whose own name is not part of it: "a\b" means child a
    // of the root, then its child b. An empty path means the root itself, and a trailing backslash
    // changes nothing. No element is created, so a missing step ends the loop with none and the
    // call returns 0.
    while (e && !rest.empty()) {
      const size_t cut = rest.find('\\');
      e = tree.FindChild(e, rest.substr(0, cut));
      // The last name needs its own case: npos + 1 wraps to 0, and the rest would be the same text
      // again.
      rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    }
    if (!e) return 0;
    tree.SetAttribute(e, attr, IntValue(value));
    return 1;
  });
}

ZQDOM_EXPORT int ZQDOM_StoreFileInAttr(ZQDOM_HELEM elem, const char* attr, const char* path,
                                       int /*flag*/) {
  if (!path) return 0;
  // The reading happens outside WithDocument and its catch, so it needs one of its own.
  try {
    // Read before taking the document's lock: the file may be large.
    std::string bytes;
    // The limit keeps the length within the int that the binary getters return.
    if (!ReadFromPath(path, bytes) || bytes.size() > INT_MAX) return 0;
    Attribute a;
    a.type = AttributeType::kFile;
    a.bytes = bytes;
    // The path as the caller gave it, not the native one it was mapped to; WriteDocument puts it
    // into the file attribute.
    a.file_name = path;
    return SetAttribute(elem, attr, a);
  } catch (...) {
    return 0;
  }
}
