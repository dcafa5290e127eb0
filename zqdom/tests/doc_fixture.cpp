/*
 * Gives a test its own scratch folder and deletes it with all it holds afterwards. New documents
 * start as small XML files written there and opened through the library, and their handles are
 * kept so that they can be closed before the folder goes.
 */
#include "doc_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zqdom_test {

DocFixture::DocFixture() {
  std::string pattern = ::testing::TempDir() + "zqdom_XXXXXX";
  // mkdtemp replaces the six X in place, so it needs a writable buffer.
  dir_ = ::mkdtemp(pattern.data());
}

DocFixture::~DocFixture() {
  for (ZQDOM_HDOC d : opened_) ZQDOM_CloseDoc(d);  // harmless when closed already
  std::filesystem::remove_all(dir_);
}

std::string DocFixture::WriteFile(const std::string& name, const std::string& text) const {
  // The unnamed stream closes at the end of this statement, so the text is on file before a caller
  // opens the path.
  std::ofstream(Path(name), std::ios::binary) << text;
  return Path(name);
}

ZQDOM_HDOC DocFixture::NewDoc(const std::string& root_name, const std::string& name) {
  const std::string path =
      WriteFile(name, "<zqdoc format=\"1\"><e n=\"" + root_name + "\"/></zqdoc>");
  ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
  EXPECT_TRUE(d) << path;
  opened_.push_back(d);
  return d;
}

std::string DocFixture::ReadFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string DocFixture::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order; sorted, two listings can be compared as strings.
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& n : names) out += n + " ";
  return out;
}

}  // namespace zqdom_test
