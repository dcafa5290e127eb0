// Builds the standard profile database from the data file of published
// dimensions: every profile goes through the shape generator and is stored
// as "\series\name".
//
//   jqx_make_standard_db <data file> <database file>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JqxReg.h"

namespace {

constexpr double kCmPerMm = 0.1;
// Hot-finished hollow sections: outer corner radius per wall thickness; the
// generator takes the inner radius (t) from it.
constexpr double kHotFinishedOuterRadius = 1.5;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  std::stringstream s(line);
  for (std::string x; std::getline(s, x, ';');) f.push_back(x);
  return f;
}

// Shape code and seven generator values (cm) of one data line; code -1 when
// the line is malformed.
int Shape(const std::vector<std::string>& f, double v[7]) {
  std::vector<double> mm;
  for (size_t i = 3; i < f.size(); ++i) mm.push_back(std::stod(f[i]) * kCmPerMm);
  if (f[0] == "I" && mm.size() == 5) {
    const double h = mm[0], b = mm[1], tw = mm[2], tf = mm[3], r = mm[4];
    const double values[7] = {h - 2 * tf, tw, b, tf, b, tf, r};
    std::copy(values, values + 7, v);
    return 0;
  }
  if (f[0] == "CHS" && mm.size() == 2) {
    const double values[7] = {mm[0], mm[1], 0, 0, 0, 0, 0};
    std::copy(values, values + 7, v);
    return 8;
  }
  if (f[0] == "RHS" && mm.size() == 3) {
    const double h = mm[0], b = mm[1], t = mm[2];
    const double values[7] = {h, t, b, t, 0, t, kHotFinishedOuterRadius * t};
    std::copy(values, values + 7, v);
    return 9;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data file> <database file>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1]);
  const int db = JQX_DB_Open("", 1);
  const int profile = JQX_PRO_Create();
  if (!in || db < 0 || profile < 0) return 1;
  int lineNo = 0, stored = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Fields(line);
    double v[7] = {};
    const int code = f.size() >= 4 ? Shape(f, v) : -1;
    const std::string name = f.size() >= 3 ? "\\" + f[1] + "\\" + f[2] : "";
    if (code < 0 || JQX_PRO_Init(profile, 0) != 0 ||
        JQX_PRO_GenerateProfile(profile, code, v[0], v[1], v[2], v[3], v[4], v[5], v[6]) != 0 ||
        JQX_PRO_Calculate(profile) != 1 || JQX_DB_MakeFolder(db, f[1].c_str()) != 0 ||
        JQX_DB_AddProject(db, name.c_str(), profile) != 0) {
      std::fprintf(stderr, "%s:%d: cannot store \"%s\"\n", argv[1], lineNo, line.c_str());
      return 1;
    }
    ++stored;
  }
  std::remove(argv[2]);
  if (JQX_DB_Save(db, argv[2]) != 0) return 1;
  JQX_DB_Close(db);
  JQX_PRO_Delete(profile);
  std::printf("%d profiles in %s\n", stored, argv[2]);
  return 0;
}
