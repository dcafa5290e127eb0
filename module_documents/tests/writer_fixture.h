// Small module documents written by the tests themselves: a root with
// "progname" and "modulename" and the elements a case needs, given as
// backslash paths ("input\\system\\field_0").
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "JqxReg.h"
#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"
#include "scoped_environment.h"

namespace ZQ_TEKTRA_Interface {

class WriterTest : public ::testing::Test {
 public:
  ~WriterTest() override {
    for (ZQDOM_HDOC d : docs_) ZQDOM_CloseDoc(d);
  }

  // A document for family/variant holding the elements of `paths` (each
  // path's missing elements are added, first children of each name).
  ZQDOM_HDOC NewDoc(const std::string& family, const std::string& variant,
                    std::initializer_list<const char*> paths = {"info", "input\\system"}) {
    const std::string file = folder_.str() + "/doc" + std::to_string(docs_.size()) + ".zqx";
    folder_.Write("doc" + std::to_string(docs_.size()) + ".zqx",
                  "<zqdoc format=\"1\"><e n=\"module\"/></zqdoc>");
    ZQDOM_HDOC doc = ZQDOM_OpenDoc(file.c_str());
    EXPECT_TRUE(doc);
    docs_.push_back(doc);
    ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
    ZQDOM_SetString(root, "progname", family.c_str());
    ZQDOM_SetString(root, "modulename", variant.c_str());
    for (const char* p : paths) Make(doc, p);
    return doc;
  }

  // The element at the path, added where missing.
  static ZQDOM_HELEM Make(ZQDOM_HDOC doc, const std::string& path) {
    ZQDOM_HELEM e = ZQDOM_GetRootElement(doc);
    for (const std::string& name : Split(path)) {
      ZQDOM_HELEM c = ZQDOM_FindFirstChild(e, name.c_str());
      e = c ? c : ZQDOM_AddChildElement(e, name.c_str());
    }
    return e;
  }

  // The element at the path (first children), null when missing.
  static ZQDOM_HELEM At(ZQDOM_HDOC doc, const std::string& path) {
    ZQDOM_HELEM e = ZQDOM_GetRootElement(doc);
    for (const std::string& name : Split(path)) e = ZQDOM_FindFirstChild(e, name.c_str());
    return e;
  }

  static bool Has(ZQDOM_HELEM e, const char* attr) {
    return e && ZQDOM_GetString(e, attr) != std::string() ;
  }

  // Every child of that name, in document order.
  static std::vector<ZQDOM_HELEM> Children(ZQDOM_HELEM parent, const char* name) {
    std::vector<ZQDOM_HELEM> out;
    for (ZQDOM_HELEM c = ZQDOM_FindFirstChild(parent, name); c; c = ZQDOM_FindNextChild(c, name)) {
      out.push_back(c);
    }
    return out;
  }

  static int ChildCount(ZQDOM_HELEM parent) {
    int n = 0;
    for (ZQDOM_HELEM c = ZQDOM_GetFirstChild(parent); c; c = ZQDOM_GetNextChild(c)) ++n;
    return n;
  }

  static std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < path.size()) {
      size_t cut = path.find('\\', start);
      if (cut == std::string::npos) cut = path.size();
      parts.push_back(path.substr(start, cut - start));
      start = cut + 1;
    }
    return parts;
  }

  platform::testing_support::TempFolder folder_;
  std::vector<ZQDOM_HDOC> docs_;
};

// A model on the heap (half a megabyte) with its document.
inline std::unique_ptr<ZQ_Model> NewModel(ZQDOM_HDOC doc, const char* selected = "") {
  auto m = std::make_unique<ZQ_Model>();
  m->hDoc = doc;
  m->SetSelectedModul(selected);
  return m;
}

// Whether the cross-section database file holds the project.
inline bool DatabaseHolds(const std::string& file, const std::string& project) {
  const int db = JQX_DB_Open(file.c_str(), 0);
  const int p = JQX_PRO_Create();
  const bool found = JQX_DB_GetProject(db, project.c_str(), p) == 0;
  JQX_PRO_Delete(p);
  JQX_DB_Close(db);
  return found;
}

}  // namespace ZQ_TEKTRA_Interface
