// Runs a dump into a trace file of its own and returns what was written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "trace_sink.h"

template <class Fn>
std::string CaptureDump(Fn&& dump) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     (std::string("kernel_dump_") + info->name() + "_" +
                                      std::to_string(::getpid()) + ".txt");
  {
    platform::TraceSink sink(path.string());
    dump(&sink);
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::filesystem::remove(path);
  return text.str();
}
