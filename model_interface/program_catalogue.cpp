#include "program_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "ZQDOMU.h"
#include "cfile_system.h"
#include "module_code.h"
#include "paths.h"
#include "registry.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

std::u16string Text(ZQDOM_HELEM e, const char* attribute) {
  return platform::Cp1252ToUtf16(ZQDOM_GetString(e, attribute));
}

// The document's records as Windows-1252 names on this system.
std::string NativeName(std::u16string_view path) {
  const std::optional<std::string> native = platform::MapPathForRead(platform::Utf16ToUtf8(path));
  return native ? platform::Utf8ToCp1252(*native) : std::string();
}

void ReadAdditionalFiles(ZQDOM_HELEM files, ProgramInfo& info) {
  const int32_t num = std::clamp<int32_t>(ZQDOM_GetInt(files, "num"), 0, kMaxAdditionalFiles);
  info.additionalFileMasks.assign(static_cast<size_t>(num), u"");
  for (long i = 0; i < num; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "mask_%ld", i);
    info.additionalFileMasks[static_cast<size_t>(i)] = Text(files, name);
  }
}

// The record of one program-info document; null when the document does not
// open or lacks one of the required children.
std::unique_ptr<ProgramInfo> ReadProgramInfo(ZQDOM_HDOC doc) {
  const ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  const ZQDOM_HELEM interface = ZQDOM_FindFirstChild(root, "interface");
  const ZQDOM_HELEM icon = ZQDOM_FindFirstChild(root, "icon");
  const ZQDOM_HELEM files = ZQDOM_FindFirstChild(root, "additionalFiles");
  if (!root || !interface || !icon || !files) return nullptr;

  auto info = std::make_unique<ProgramInfo>();
  info->shortProgName = Text(root, "shortProgName");
  info->progName = Text(root, "progName");
  info->shortModuleName = Text(root, "shortModuleName");
  info->moduleName = Text(root, "moduleName");
  info->progGroup = Text(root, "progGroup");
  info->progGroupNew = Text(root, "progGroupNew");
  info->materialGroup = Text(root, "materialGroup");
  info->defaultTemplate = Text(root, "defaultTemplate");
  info->progType = ZQDOM_GetInt(root, "progType");
  info->bNeverDeleteWnds = ZQDOM_GetInt(root, "bNeverDeleteWnds");
  info->bOnlyForUpdate = ZQDOM_GetInt(root, "bOnlyForUpdate");
  info->bInvisiblePos = ZQDOM_GetInt(root, "bInvisiblePos");
  info->bModularisieren = ZQDOM_GetInt(root, "bModularisieren");
  info->bUserPlugIn = ZQDOM_GetInt(root, "bUserPlugIn");
  info->progVersion = ZQDOM_GetDouble(root, "progVersion");
  info->versionDoc = Text(root, "versionDoc");
  info->DLLName = Text(interface, "DLLName");
  info->ProcName = Text(interface, "ProcName");
  info->calcDLLName = Text(interface, "calcDLLName");
  info->calcProcName = Text(interface, "calcProcName");
  info->rtfDLLName = Text(interface, "rtfDLLName");
  info->rtfProcName = Text(interface, "rtfProcName");
  if (info->progType == 6) {
    info->plugInExe = Text(interface, "plugInExe");
    info->plugInExt = Text(interface, "plugInExt");
    info->plugInTemplate = Text(interface, "plugInTemplate");
    info->projectPath = Text(interface, "projectPath");
    info->bNoQuotation = ZQDOM_GetInt(interface, "bNoQuotation");
    info->bIncSubDir = ZQDOM_GetInt(interface, "bIncSubDir");
  }
  for (ZQDOM_HELEM menu = ZQDOM_FindFirstChild(root, "contextmenue"); menu;
       menu = ZQDOM_FindNextChild(menu, "contextmenue")) {
    info->contextMenuDescs.push_back(Text(menu, "desc"));
    info->contextMenuCommands.push_back(Text(menu, "command"));
  }
  ReadAdditionalFiles(files, *info);
  return info;
}

// Built while the library is loaded; nothing may leave a load-time
// constructor, so a failure leaves the catalogue empty.
std::unique_ptr<CProgDB>& Catalogue() {
  static std::unique_ptr<CProgDB> catalogue;
  return catalogue;
}

struct LoadCatalogue {
  LoadCatalogue() noexcept {
    try {
      Catalogue() = std::make_unique<CProgDB>();
    } catch (...) {
      Catalogue().reset();
    }
  }
} load_catalogue;

// A library name of a program-info document names a file of the
// installation's "prog" folder.  One with a path separator or ".."
// ("..\..\bin\sh", "C:\x.dll") or the folder itself (".") would have any
// file of the machine started, or taken as the installed module.  An empty
// name names no file and stays allowed.
bool IsProgramFileName(std::u16string_view name) {
  return name.find_first_of(u"\\/") == std::u16string_view::npos && name.find(u"..") == std::u16string_view::npos &&
         name != u".";
}

}  // namespace

int IsProgramAvailable(const ProgramInfo& info, std::u16string_view install_dir) {
  if (info.progType == 2 || info.progType == 6) return 0;
  if (!IsProgramFileName(info.DLLName) || !IsProgramFileName(info.calcDLLName)) return 0;
  if (info.progType != 0 || info.DLLName.empty()) return 1;
  // Without an installation folder there is no program folder to look in.
  if (install_dir.empty()) return 0;
  const std::u16string dll = std::u16string(install_dir) + u"\\prog\\" + info.DLLName;
  return CFileSystem().FileExists(dll) ? 1 : 0;
}

CProgDB::CProgDB() : CProgDB(GetInstallDir()) {}

CProgDB::CProgDB(std::u16string install_dir) : install_dir_(std::move(install_dir)) { Load(); }

CProgDB::~CProgDB() = default;

void CProgDB::Load() {
  // An installation folder that is not set is not the root folder.
  if (install_dir_.empty()) return;
  CFileSystem fs;
  for (const std::u16string& path : fs.GetDirectoryContents(install_dir_ + u"\\pi\\*.pi", 0)) {
    const std::string name = NativeName(path);
    if (name.empty()) continue;
    const ZQDOM_HDOC doc = ZQDOM_OpenDoc(name.c_str());
    if (!doc) continue;
    std::unique_ptr<ProgramInfo> info = ReadProgramInfo(doc);
    ZQDOM_CloseDoc(doc);
    if (info && IsProgramAvailable(*info, install_dir_) == 1 && info->bModularisieren != 0) Add(std::move(info));
  }
}

// On a key taken twice the higher version stays, on equal versions the one
// read first.
void CProgDB::Add(std::unique_ptr<ProgramInfo> info) {
  std::unique_ptr<ProgramInfo>& slot = records_[info->shortProgName + info->shortModuleName];
  if (!slot || info->progVersion > slot->progVersion) slot = std::move(info);
}

const ProgramInfo* CProgDB::Find(std::u16string_view family, std::u16string_view variant) const {
  const auto it = records_.find(std::u16string(family) + std::u16string(variant));
  return it == records_.end() ? nullptr : it->second.get();
}

const CProgDB& TheProgramCatalogue() {
  static const CProgDB empty{std::u16string()};
  return Catalogue() ? *Catalogue() : empty;
}

const ProgramInfo* FindProgramInfo(const CProgDB& catalogue, const char* module_code) {
  if (module_code == nullptr) return nullptr;
  const std::u16string code = platform::Cp1252ToUtf16(module_code);
  const auto [family, variant] = SplitModuleCode(std::u16string_view(code));
  return catalogue.Find(family, variant);
}

const ProgramInfo* FindProgramInfo(const char* module_code) {
  return FindProgramInfo(TheProgramCatalogue(), module_code);
}

}  // namespace ZQ_TEKTRA_Interface
