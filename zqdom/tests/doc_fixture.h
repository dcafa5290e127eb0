// A scratch folder with documents made through the library's own file form.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZQDOMU.h"

namespace zqdom_test {

class DocFixture : public ::testing::Test {
 protected:
  DocFixture();
  ~DocFixture() override;

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // Writes `text` to the file `name` in the folder; returns its path.
  std::string WriteFile(const std::string& name, const std::string& text) const;
  // A new document holding only an empty root (its name UTF-8, as in the
  // file); closed by the fixture.
  ZQDOM_HDOC NewDoc(const std::string& root_name = "model", const std::string& name = "doc.zqx");
  std::string ReadFile(const std::string& path) const;
  // Names in the folder, sorted.
  std::string Listing() const;

 private:
  std::string dir_;
  std::vector<ZQDOM_HDOC> opened_;
};

}  // namespace zqdom_test
