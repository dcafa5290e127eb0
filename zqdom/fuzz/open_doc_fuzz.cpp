// libFuzzer target: raw bytes as a document file.  OpenDoc accepts exactly
// what the parser accepts; an accepted document saves, and the saved file
// reads back as the same tree and saves to the same bytes again.
//
// Build with clang and run on a copy of the corpus (keep only inputs that
// found a fault in zqdom/fuzz/corpus):
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DPROJECT_SANITIZE=ON -DZQDOM_FUZZ=ON
//   cmake --build build/fuzz --target zqdom_fuzz
//   cp -r zqdom/fuzz/corpus /tmp/zqdom_corpus
//   build/fuzz/zqdom/zqdom_fuzz -max_total_time=60 /tmp/zqdom_corpus
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ZQDOMU.h"
#include "document.h"
#include "whole_file.h"
#include "xml_form.h"

namespace {

std::string Scratch(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("zqdom_fuzz_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto parsed = zqdom::ParseDocument(input);
  static const std::string in_file = Scratch("in.zqx");
  static const std::string out_file = Scratch("out.zqx");
  Check(platform::WriteFileAtomically(in_file, input));
  ZQDOM_HDOC doc = ZQDOM_OpenDoc(in_file.c_str());
  Check((doc != nullptr) == (parsed != nullptr));
  if (doc) {
    Check(ZQDOM_SaveDocAs(doc, out_file.c_str()) == 1);
    Check(ZQDOM_CloseDoc(doc) == 1);
    std::string saved;
    Check(platform::ReadWholeFile(out_file, saved));
    const auto reread = zqdom::ParseDocument(saved);
    Check(reread && zqdom::SameTree(*parsed, *reread));
    Check(zqdom::WriteDocument(*reread) == saved);
  }
  std::filesystem::remove(in_file);
  std::filesystem::remove(out_file);
  return 0;
}
