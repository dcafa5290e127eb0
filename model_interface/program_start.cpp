#include "program_start.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "ZQ_TEKTRA_Interface.h"
#include "message_box.h"
#include "paths.h"
#include "process.h"
#include "registry.h"
#include "text1252.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The native form of a path of the command.  A path without a place here (a
// drive path without a drive root, a share) goes as Windows text, its
// separators '\': as written, "//server/x.zqx" would name a file from this
// machine's root to the program.
std::string NativeArgument(std::u16string_view windows_path) {
  std::string utf8 = platform::Utf16ToUtf8(windows_path);
  if (std::optional<std::string> native = platform::MapPathForRead(utf8)) return std::move(*native);
  std::replace(utf8.begin(), utf8.end(), '/', '\\');
  return utf8;
}

std::u16string ProgramFolder(std::u16string_view install_dir) { return std::u16string(install_dir) + u"\\prog\\"; }

// A program of the installation's "prog" folder; empty, so that nothing
// starts and the start fails as for a missing program, when the installation
// folder is not absolute: a program is never looked for from the host's
// current folder or this machine's root.
std::string NativeProgram(std::u16string_view install_dir, std::u16string_view program) {
  if (!platform::IsAbsolutePath(platform::Utf16ToUtf8(install_dir))) return "";
  return platform::MapPathForRead(platform::Utf16ToUtf8(ProgramFolder(install_dir) + std::u16string(program)))
      .value_or("");
}

// A text field of the model, which may lack its terminator.
std::string_view Field(const char (&field)[256]) { return {field, strnlen(field, sizeof field)}; }

void ReportFailedStart(int error) {
  platform::ShowMessageBox(platform::Cp1252ToUtf16(std::strerror(error)), u"Error",
                           platform::kMbOk | platform::kMbIconInformation);
}

int Launch(const LaunchCommand& command, bool wait) {
  const platform::StartedProcess started = platform::StartProcess(command.argv, wait);
  if (started.error != 0) {
    ReportFailedStart(started.error);
    return wait ? -1 : 0;
  }
  return wait ? platform::WaitForProcess(started.pid) : 1;
}

}  // namespace

LaunchCommand CalculationCommand(std::u16string_view install_dir, const ProgramInfo& info,
                                 std::string_view model_name) {
  const std::u16string starter = ProgramFolder(install_dir) + u"Pelkar.exe";
  const std::u16string library = ProgramFolder(install_dir) + info.calcDLLName;
  const std::u16string model = platform::Cp1252ToUtf16(model_name);
  LaunchCommand command;
  command.text = platform::Utf16ToCp1252(starter + u" " + library + u"  " + info.calcProcName + u" \"" + model + u"\"");
  command.argv = {NativeProgram(install_dir, u"Pelkar.exe"), NativeArgument(library)};
  if (!info.calcProcName.empty()) command.argv.push_back(platform::Utf16ToUtf8(info.calcProcName));
  command.argv.push_back(NativeArgument(model));
  return command;
}

LaunchCommand DialogCommand(std::u16string_view install_dir, std::string_view model_name) {
  const std::u16string program = ProgramFolder(install_dir) + u"tektra2005.exe";
  const std::u16string model = platform::Cp1252ToUtf16(model_name);
  LaunchCommand command;
  command.text = platform::Utf16ToCp1252(program + u" \"" + model + u"\"");
  command.argv = {NativeProgram(install_dir, u"tektra2005.exe"), NativeArgument(model)};
  return command;
}

int LaunchProgram(const LaunchCommand& command, int /*show_state*/) { return Launch(command, false); }

int LaunchProgramAndWait(const LaunchCommand& command, int /*show_state*/) { return Launch(command, true); }

void ZQ_Model::RunCalculation(bool /*bWait*/) {
  const std::string module(Field(selectedModul));
  const ProgramInfo* info = FindProgramInfo(module.c_str());
  if (info == nullptr) Throw(4, u"pInfo=NULL in RunCalculation");
  if (info->calcProcName == u"calcFunc") {
    RunDialog(false);
    return;
  }
  LaunchProgram(CalculationCommand(GetInstallDir(), *info, Field(modelName)), 0);
}

void ZQ_Model::RunDialog(bool bWait) {
  const LaunchCommand command = DialogCommand(GetInstallDir(), Field(modelName));
  if (bWait) {
    LaunchProgramAndWait(command, 0);
  } else {
    LaunchProgram(command, 0);
  }
}

}  // namespace ZQ_TEKTRA_Interface
