// The program catalogue: which of the suite's design modules are installed
// and how each is started, read once from the program-info documents
// ("pi\*.pi" below the installation folder).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "keyed_hash.h"

namespace ZQ_TEKTRA_Interface {

// One program-info document.  Texts are UTF-16, converted from the document's
// Windows-1252 text.
struct ProgramInfo {
  std::u16string shortProgName;
  std::u16string progName;
  std::u16string shortModuleName;
  std::u16string moduleName;
  std::u16string progGroup;
  std::u16string progGroupNew;
  std::u16string materialGroup;
  std::u16string defaultTemplate;
  std::u16string plugInExt;       // plug-ins (progType 6) only
  std::u16string plugInExe;
  std::u16string plugInTemplate;
  std::u16string projectPath;
  std::u16string versionDoc;
  std::vector<std::u16string> additionalFileMasks{u"%s.rtf"};
  std::vector<std::u16string> contextMenuDescs;
  std::vector<std::u16string> contextMenuCommands;
  std::u16string calcDLLName;
  std::u16string calcProcName;
  std::u16string rtfDLLName;
  std::u16string rtfProcName;
  std::u16string DLLName;
  std::u16string ProcName;
  int32_t progType = 0;
  int32_t bNeverDeleteWnds = 0;
  int32_t bInvisiblePos = 0;
  int32_t bModularisieren = 0;
  int32_t bUserPlugIn = 0;
  int32_t bNoQuotation = 0;       // plug-ins only
  int32_t bIncSubDir = 0;         // plug-ins only
  int32_t bOnlyForUpdate = 0;
  double progVersion = 0.01;
};

// "num" of the additional files is taken between 0 and this.
inline constexpr int32_t kMaxAdditionalFiles = 1000;

// 1 when the module can be used from the installation: never for progType 2
// (a tool) or 6 (a plug-in); for progType 0 only when its DLLName is empty or
// names a file of the folder "prog"; always for the other types.  Never when
// DLLName or calcDLLName is more than a file name (a path separator, "..",
// or "."): the module is then not available.
int IsProgramAvailable(const ProgramInfo& info, std::u16string_view install_dir);

class CProgDB {
 public:
  // The catalogue of the suite's installation folder (GetInstallDir).
  CProgDB();
  // The catalogue of another installation folder.
  explicit CProgDB(std::u16string install_dir);
  virtual ~CProgDB();
  CProgDB(const CProgDB&) = delete;
  CProgDB& operator=(const CProgDB&) = delete;

  // The record keyed family + variant (letter case counts), or null.
  const ProgramInfo* Find(std::u16string_view family, std::u16string_view variant) const;
  size_t size() const { return records_.size(); }

 private:
  void Load();
  void Add(std::unique_ptr<ProgramInfo> info);

  std::u16string install_dir_;
  // Keyed by names from the documents: hashed under the process's key.
  std::unordered_map<std::u16string, std::unique_ptr<ProgramInfo>, platform::KeyedStringHash, std::equal_to<>>
      records_;
};

// The catalogue built when the library was loaded; empty when that failed.
const CProgDB& TheProgramCatalogue();

// The catalogue record of a module code ("ZQ-VELK/S2" -> family VELK, variant
// S2; "ZQ-iTOV" -> iTOV, no variant), or null.
const ProgramInfo* FindProgramInfo(const char* module_code);
const ProgramInfo* FindProgramInfo(const CProgDB& catalogue, const char* module_code);

}  // namespace ZQ_TEKTRA_Interface
