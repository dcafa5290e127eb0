// Starting the suite's programs: the command lines, their argument vectors,
// and the stand-in programs of the sample installation started for real.
#include "program_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstring>
#include <thread>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"
#include "expect_error.h"
#include "message_box.h"
#include "other_roots.h"
#include "paths.h"
#include "registry_file.h"
#include "scoped_environment.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using platform::testing_support::OtherRootNames;
using platform::testing_support::ReadAll;
using platform::testing_support::ScopedEnvironment;
using platform::testing_support::TempFolder;

// Splits a command line by the platform's rules (CommandLineToArgvW):
// blanks separate; quotes group and are dropped; 2n backslashes before a
// quote give n and the quote groups, 2n+1 give n and a literal quote; other
// backslashes are literal; the program name ends at its closing quote or
// first blank.
std::vector<std::string> SplitWindowsCommandLine(const std::string& line) {
  std::vector<std::string> args;
  size_t i = 0;
  std::string program;
  if (!line.empty() && line[0] == '"') {
    const size_t close = line.find('"', 1);
    program = line.substr(1, close - 1);
    i = close == std::string::npos ? line.size() : close + 1;
  } else {
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') program += line[i++];
  }
  args.push_back(program);
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string arg;
    bool quoted = false;
    while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
      size_t backslashes = 0;
      while (i < line.size() && line[i] == '\\') ++backslashes, ++i;
      if (i < line.size() && line[i] == '"') {
        arg.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          arg += '"';
        } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          arg += '"';
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        arg.append(backslashes, '\\');
        if (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) arg += line[i++];
      }
    }
    args.push_back(arg);
  }
  return args;
}

TEST(WindowsCommandLine, SplitsAsThePlatformDoes) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitWindowsCommandLine(R"(a.exe "b c" d\\"e f" g\"h)"), (V{"a.exe", "b c", "d\\e f", "g\"h"}));
  EXPECT_EQ(SplitWindowsCommandLine(R"("C:\P Q\a.exe" x\y)"), (V{"C:\\P Q\\a.exe", "x\\y"}));
}

ProgramInfo Calc(const char16_t* dll, const char16_t* proc) {
  ProgramInfo info;
  info.calcDLLName = dll;
  info.calcProcName = proc;
  return info;
}

// The command line of the example and the argument vector it stands for:
// the same arguments, paths below the drive root.
TEST(ProgramStart, CalculationCommandOfTheExample) {
  ScopedEnvironment root(platform::kDriveRootVariable, "/r");
  const LaunchCommand c = CalculationCommand(u"C:\\S", Calc(u"m.dll", u"Calc"), "C:\\P\\a.zqx");
  EXPECT_EQ(c.text, "C:\\S\\prog\\Pelkar.exe C:\\S\\prog\\m.dll  Calc \"C:\\P\\a.zqx\"");
  const std::vector<std::string> windows = SplitWindowsCommandLine(c.text);
  EXPECT_EQ(windows, (std::vector<std::string>{"C:\\S\\prog\\Pelkar.exe", "C:\\S\\prog\\m.dll", "Calc", "C:\\P\\a.zqx"}));
  EXPECT_EQ(c.argv, (std::vector<std::string>{"/r/C/S/prog/Pelkar.exe", "/r/C/S/prog/m.dll", "Calc", "/r/C/P/a.zqx"}));
}

TEST(ProgramStart, EmptyProcedureBlanksAndUmlauts) {
  ScopedEnvironment root(platform::kDriveRootVariable, "/r");
  const LaunchCommand c = CalculationCommand(u"C:\\S", Calc(u"m.dll", u""), "C:\\P\\Halle \xC4 1.zqx");
  EXPECT_EQ(c.text, "C:\\S\\prog\\Pelkar.exe C:\\S\\prog\\m.dll   \"C:\\P\\Halle \xC4 1.zqx\"");
  EXPECT_EQ(c.argv, (std::vector<std::string>{"/r/C/S/prog/Pelkar.exe", "/r/C/S/prog/m.dll",
                                              "/r/C/P/Halle \xC3\x84 1.zqx"}));
  const LaunchCommand d = DialogCommand(u"C:\\S", "C:\\P\\a b.zqx");
  EXPECT_EQ(d.text, "C:\\S\\prog\\tektra2005.exe \"C:\\P\\a b.zqx\"");
  EXPECT_EQ(d.argv, (std::vector<std::string>{"/r/C/S/prog/tektra2005.exe", "/r/C/P/a b.zqx"}));
  // A command far beyond 260 characters is not cut.
  const std::string long_name = "C:\\P\\" + std::string(400, 'x') + ".zqx";
  EXPECT_EQ(DialogCommand(u"C:\\S", long_name).argv[1], "/r/C/P/" + std::string(400, 'x') + ".zqx");
}

// A model file without a place here reaches the program as the Windows text
// it is, never as a native path from this machine's root ("//server/x.zqx"
// would be /server/x.zqx there).
TEST(ProgramStart, AModelFileWithoutAPlaceHereGoesAsWindowsText) {
  ScopedEnvironment root(platform::kDriveRootVariable, "/r");
  struct Case {
    const char* model;
    const char* argument;
  } cases[] = {
      {"\\\\server\\x.zqx", "\\\\server\\x.zqx"}, {"//server/x.zqx", "\\\\server\\x.zqx"},
      {"/\\server/x.zqx", "\\\\server\\x.zqx"},   {"//?/C:/x.zqx", "\\\\?\\C:\\x.zqx"},
      {"\\P\\x.zqx", "\\P\\x.zqx"},                {"/P/x.zqx", "/P/x.zqx"},
      {"C:/P/x.zqx", "/r/C/P/x.zqx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialogCommand(u"C:\\S", c.model).argv.back(), c.argument) << c.model;
    EXPECT_EQ(CalculationCommand(u"C:\\S", Calc(u"m.dll", u"Calc"), c.model).argv.back(), c.argument) << c.model;
  }
  ScopedEnvironment no_drive(platform::kDriveRootVariable, nullptr);
  EXPECT_EQ(DialogCommand(u"C:\\S", "C:/P/x.zqx").argv.back(), "C:\\P\\x.zqx");
}

// The stand-in programs of the sample installation log into a file of the
// test's own; message boxes are recorded.
class SampleStart : public ::testing::Test {
 protected:
  SampleStart() {
    previous_ = platform::SetMessageBoxHook([this](const std::string& text, const std::string& caption, unsigned f) {
      boxes_.push_back(caption + ": " + text);
      flags_ = f;
      return platform::kIdOk;
    });
  }
  ~SampleStart() override { platform::SetMessageBoxHook(std::move(previous_)); }

  std::string Log() const { return ReadAll(log_); }
  // The log once it has `lines` lines (the programs started without waiting
  // write it when they get to it).
  std::string LogOf(size_t lines) const {
    for (int i = 0; i < 1000; ++i) {
      const std::string text = Log();
      if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Log();
  }
  static std::string Native(const char* windows) { return platform::MapPathForRead(windows).value_or("?"); }

  std::unique_ptr<ZQ_Model> Model(const char* module) {
    auto model = std::make_unique<ZQ_Model>();
    std::strcpy(model->modelName, "Q:\\Projekte\\Halle 1.zqx");
    model->SetSelectedModul(module);
    return model;
  }

  TempFolder folder_;
  std::string log_ = folder_.str() + "/programs.log";
  ScopedEnvironment log_env_{"ZQ_PROGRAM_LOG", log_};
  std::vector<std::string> boxes_;
  unsigned flags_ = 0;
  platform::MessageBoxHook previous_;
};

TEST_F(SampleStart, RunCalculationStartsTheStarterOnTheModulesLibrary) {
  Model("ZQ-VELK/S2")->RunCalculation(true);
  EXPECT_EQ(LogOf(1), "Pelkar.exe|" + Native("Q:\\Quarvel\\prog\\velkcalc.dll") +
                          "|CalcVelkS2|" + Native("Q:\\Projekte\\Halle 1.zqx") + "\n");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(SampleStart, ACalculationInsideTheMainProgramStartsOnlyTheMainProgram) {
  Model("ZQ-TULP/H1")->RunCalculation(false);
  EXPECT_EQ(LogOf(1), "tektra2005.exe|" + Native("Q:\\Projekte\\Halle 1.zqx") + "\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Log(), "tektra2005.exe|" + Native("Q:\\Projekte\\Halle 1.zqx") + "\n");
}

TEST_F(SampleStart, RunDialogWaitsOnlyWhenAsked) {
  ScopedEnvironment delay("ZQ_STANDIN_DELAY_MS", "1000");
  const auto model = Model("ZQ-VELK/S2");
  model->RunDialog(false);
  EXPECT_EQ(Log(), "") << "returned before the program wrote";
  EXPECT_EQ(LogOf(1).size(), std::string("tektra2005.exe|" + Native("Q:\\Projekte\\Halle 1.zqx") + "\n").size());
  model->RunDialog(true);
  const std::string log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << "the program ended before RunDialog returned";
}

TEST_F(SampleStart, ExitCodesAndFailedStarts) {
  ScopedEnvironment exit_code("ZQ_STANDIN_EXIT", "3");
  const LaunchCommand dialog = DialogCommand(u"Q:\\Quarvel", "Q:\\a.zqx");
  EXPECT_EQ(LaunchProgramAndWait(dialog, 0), 3);
  EXPECT_NE(LaunchProgram(dialog, 0), 0);
  const LaunchCommand missing = DialogCommand(u"Q:\\Elsewhere", "Q:\\a.zqx");
  EXPECT_EQ(LaunchProgramAndWait(missing, 0), -1);
  EXPECT_EQ(LaunchProgram(missing, 0), 0);
  EXPECT_EQ(boxes_, (std::vector<std::string>(2, "Error: No such file or directory")));
  EXPECT_EQ(flags_, platform::kMbOk | platform::kMbIconInformation);
}

TEST_F(SampleStart, AMissingMainProgramIsShownAndRunDialogReturns) {
  TempFolder other;
  other.Write("registry.reg",
              "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n\"QuarvelInstallDir\"=\"Q:\\\\Nowhere\"\n");
  ScopedEnvironment registry(platform::kRegistryFileVariable, other.str() + "/registry.reg");
  Model("ZQ-VELK/S2")->RunDialog(true);
  Model("ZQ-VELK/S2")->RunCalculation(false);
  EXPECT_EQ(boxes_, (std::vector<std::string>(2, "Error: No such file or directory")));
  ScopedEnvironment no_drive(platform::kDriveRootVariable, nullptr);
  Model("ZQ-VELK/S2")->RunDialog(false);
  EXPECT_EQ(boxes_.size(), 3u);
  EXPECT_EQ(Log(), "");
}

// Without an absolute installation folder nothing is started, neither a
// program relative to the host's current folder (here the sample's drive Q,
// where "Quarvel\prog" holds the programs) nor one from this machine's root,
// also not through a share's or a device's name ("//tmp/..."): the start
// fails as for a missing program.
TEST_F(SampleStart, NothingStartsWithoutAnAbsoluteInstallationFolder) {
  const std::filesystem::path installation = Native("Q:\\Quarvel");
  std::vector<std::string> installs = {"", "Quarvel", ".\\Quarvel"};
  for (const std::string& other : OtherRootNames(installation.string())) installs.push_back(other);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(installation.parent_path());
  for (const std::string& install : installs) {
    std::string value;
    for (char c : install) value += c == '\\' ? std::string("\\\\") : std::string(1, c);
    TempFolder other;
    other.Write("registry.reg",
                "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n\"QuarvelInstallDir\"=\"" + value + "\"\n");
    ScopedEnvironment registry(platform::kRegistryFileVariable, other.str() + "/registry.reg");
    boxes_.clear();
    Model("ZQ-VELK/S2")->RunDialog(true);
    Model("ZQ-VELK/S2")->RunDialog(false);
    Model("ZQ-VELK/S2")->RunCalculation(false);
    Model("ZQ-TULP/H1")->RunCalculation(false);  // inside the main program
    EXPECT_EQ(boxes_, (std::vector<std::string>(4, "Error: No such file or directory"))) << install;
    EXPECT_TRUE(DialogCommand(platform::Utf8ToUtf16(install), "Q:\\a.zqx").argv[0].empty()) << install;
  }
  std::filesystem::current_path(old);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Log(), "");
}

TEST_F(SampleStart, RunCalculationWithoutACatalogueRecordThrowsCode4) {
  ExpectError([&] { Model("ZQ-VELK/S9")->RunCalculation(false); }, 4, u"pInfo=NULL in RunCalculation");
  ExpectError([&] { Model("")->RunCalculation(false); }, 4, u"pInfo=NULL in RunCalculation");
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
