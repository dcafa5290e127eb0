// Builds the sample installation from the program table:
//   <out>/registry.reg                       the registry, installation on Q:
//   <out>/drive/Q/Quarvel/pi/<code>.pi       one program-info document per line
//   <out>/drive/Q/Quarvel/prog/<library>     the libraries the lines name
//   <out>/drive/Q/Quarvel/Vorlagen/          the template folder
//   <out>/drive/Q/Quarvel/user/profiles.jqz  the user's cross-section database, empty
// Usage: make_sample_installation <program table> <out>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>

#include "JqxReg.h"
#include "document_writer.h"

namespace fs = std::filesystem;
using namespace ZQ_TEKTRA_Interface::sample;

namespace {

// A backslash in a value is escaped twice, for C++ and for the registry format: four here are two
// in the file and one in the value. The paths must match the folders main creates below
// drive/Q/Quarvel.
constexpr const char* kRegistry =
    "Windows Registry Editor Version 5.00\n"
    "\n"
    "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
    "\"QuarvelInstallDir\"=\"Q:\\\\Quarvel\"\n"
    "\"userProfil\"=\"Q:\\\\Quarvel\\\\user\\\\profiles.jqz\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\software\\Quarvel\\ini\\Start]\n"
    "\"VorlagenDir\"=\"Q:\\\\Quarvel\\\\Vorlagen\"\n";

// "ZQ-VELK/S2" -> "VELK_S2.pi", "ZQ-iTOV" -> "iTOV.pi".
std::string DocumentName(const std::string& code) {
  // A '/' left in the name would point into a subfolder that main does not create. A code of fewer
  // than three characters makes substr throw, which ends the run through main's handler.
  std::string name = code.substr(3);
  for (char& c : name)
    if (c == '/') c = '_';
  return name + ".pi";
}

// An empty database of the cross-section library.
void WriteEmptyProfileDatabase(const fs::path& path) {
  const int db = JQX_DB_Open("", 1);
  // Success is 0 here, unlike ZQDOM_SaveDoc, where WriteDocument expects 1. The database is closed
  // before the throw below, so a failed save does not leave it open.
  const bool saved = JQX_DB_Save(db, path.string().c_str()) == 0;
  JQX_DB_Close(db);
  if (!saved) throw std::runtime_error(path.string() + ": cannot be written");
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sample_installation <program table> <out>\n";
    return 2;
  }
  try {
    const fs::path out = argv[2];
    const fs::path install = out / "drive" / "Q" / "Quarvel";
    // Clearing pi first drops the documents of programs no longer in the table; the other folders
    // keep what they hold.
    fs::remove_all(install / "pi");
    for (const char* folder : {"pi", "prog", "Vorlagen", "user"}) fs::create_directories(install / folder);
    // Several rows may name the same library; the set has each one written once.
    std::set<std::string> libraries;
    for (const SampleProgram& p : ReadProgramTable(argv[1])) {
      const fs::path document = install / "pi" / DocumentName(p.code);
      if (!WriteDocument(document.string(), ProgramInfoDocument(p)))
        throw std::runtime_error(document.string() + ": cannot be written");
      // An empty name would leave the path at the prog folder itself, which cannot be opened as a
      // file.
      for (const std::string& library : {p.DLLName, p.calcDLLName})
        if (!library.empty()) libraries.insert(library);
    }
    for (const std::string& library : libraries)
      WriteText(install / "prog" / library, "stand-in library of the sample installation\n");
    WriteEmptyProfileDatabase(install / "user" / "profiles.jqz");
    WriteText(out / "registry.reg", kRegistry);
  } catch (const std::exception& e) {
    std::cerr << "make_sample_installation: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
