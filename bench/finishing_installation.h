// An installation of a benchmark's own (temporary folder) for input
// finishing: program-info documents and templates of the modules given, a
// drive C:\Modelle for the model file; and the timed loop over copies of a
// model.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document_writer.h"
#include "input_finishing.h"
#include "program_catalogue.h"

namespace ZQ_TEKTRA_Interface::bench {

// A fresh temporary folder ("<stem>.XXXXXX"): benchmark runs side by side
// (other build trees on the machine) never share one.  Empty when none can
// be made.
inline std::filesystem::path OwnTemporaryFolder(const char* stem) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + ".XXXXXX")).string();
  return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Each module: its code ("ZQ-VELK/B4") and the children of its template's
// "input" as document text.
inline std::unique_ptr<CProgDB> FinishingInstallation(
    const std::filesystem::path& root, const std::vector<std::pair<std::string, std::string>>& modules) {
  const std::filesystem::path drive = root / "drive";
  for (const char* folder : {"I/Inst/pi", "I/Inst/vorlagen", "C/Modelle"}) {
    std::filesystem::create_directories(drive / folder);
  }
  std::ofstream(root / "registry.reg") << "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
                                          "\"QuarvelInstallDir\"=\"I:\\\\Inst\"\n";
  ::setenv("ZQ_REGISTRY_FILE", (root / "registry.reg").c_str(), 1);
  ::setenv("ZQ_DRIVE_ROOT", drive.c_str(), 1);
  for (const auto& [code, input] : modules) {
    sample::SampleProgram p;
    p.code = code;
    p.progType = 1;
    const std::string family = code.substr(3, 4), variant = code.substr(8);
    sample::WriteDocument((drive / "I/Inst/pi" / (family + "_" + variant + ".pi")).string(),
                          sample::ProgramInfoDocument(p));
    std::ofstream(drive / "I/Inst/vorlagen" / ("ZQ-" + family + "_" + variant + " Vorbelegung.zqx"))
        << "<zqdoc format=\"1\"><e n=\"modul\"><s n=\"progname\">" << family << "</s><s n=\"modulename\">"
        << variant << "</s><e n=\"info\"/><e n=\"input\">" << input << "</e></e></zqdoc>\n";
  }
  return std::make_unique<CProgDB>(u"I:\\Inst");
}

// The steps change the model in place: every run starts from a copy.
inline void FinishCopies(benchmark::State& state, const CProgDB& catalogue, const ZQ_Model& source) {
  auto m = std::make_unique<ZQ_Model>();
  for (auto _ : state) {
    state.PauseTiming();
    *m = source;
    state.ResumeTiming();
    FinishInput(*m, catalogue, WriterSteps());
  }
}

}  // namespace ZQ_TEKTRA_Interface::bench
