// Runs a step in a fresh, empty working directory and tells whether the
// directory is still empty afterwards: the objects trace to the null device,
// which must never become a file.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

template <class Step>
bool LeavesNoFile(const char* tag, Step step) {
  namespace fs = std::filesystem;
  const fs::path before = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / (std::string(tag) + "_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  step();
  const bool empty = fs::is_empty(dir);
  fs::current_path(before);
  fs::remove_all(dir);
  return empty;
}
