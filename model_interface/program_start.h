// Starting the suite's programs: the calculation starter on a module's
// calculation library, and the main program on the model file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program_catalogue.h"

namespace ZQ_TEKTRA_Interface {

// A program start: the command line as the suite writes it (Windows-1252,
// for messages), and the argument vector it stands for (native paths,
// argv[0] the program).  No shell ever reads the command line.
struct LaunchCommand {
  std::string text;
  std::vector<std::string> argv;
};

// install\prog\Pelkar.exe install\prog\<calcDLLName>  <calcProcName> "<model>"
// argv: the starter, the calculation library, calcProcName (left out when
// empty), the model file.
LaunchCommand CalculationCommand(std::u16string_view install_dir, const ProgramInfo& info,
                                 std::string_view model_name);
// install\prog\tektra2005.exe "<model>"; argv: the main program, the model file.
// Without an absolute installation folder ("C:\x" or "/x") argv[0] of either
// command is empty: nothing starts, and the start fails as for a missing
// program.
LaunchCommand DialogCommand(std::u16string_view install_dir, std::string_view model_name);

// Start the command; a failed start shows the system's text in a message box
// captioned "Error".  LaunchProgram: non-zero when started; it does not wait.
// LaunchProgramAndWait: the exit code, -1 when the program did not start.
// The show state has no meaning here (no windows).
int LaunchProgram(const LaunchCommand& command, int show_state);
int LaunchProgramAndWait(const LaunchCommand& command, int show_state);

}  // namespace ZQ_TEKTRA_Interface
