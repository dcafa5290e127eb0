// The material table's form: a line the generator cannot read stops the
// build with its line number, never a silently shorter database.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "material_table.h"
#include "scoped_environment.h"

namespace ZQ_TEKTRA_Interface::sample {
namespace {

using platform::testing_support::TempFolder;

// Writes the table to a temporary file, reads it, and returns the error message, or an empty
// string when the table was accepted. Other exception types pass through and fail the test.
std::string ErrorOf(const std::string& table) {
  TempFolder folder;
  const std::string path = folder.Write("t.tsv", table).string();
  try {
    ReadMaterialTable(path);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(MaterialTable, MalformedLinesAreRefusedWithTheirNumber) {
  const std::string head = "block\tBeton\tNormalbeton\tEC2|EC2 NA (DE)\nproperty\tfck\tDruckfestigkeit\tF/L2\tMN/m\xC2\xB2\n";
  EXPECT_NE(ErrorOf("grade\tC20/25\tfck=20\n").find(":1: no block"), std::string::npos);
  EXPECT_NE(ErrorOf(head + "grade\tC20/25\tfctm=2.2\n").find(":3: no property 'fctm'"), std::string::npos);
  EXPECT_NE(ErrorOf(head + "grade\tC20/25\tfck\n").find(":3: 'fck' is no name=value"), std::string::npos);
  EXPECT_NE(ErrorOf(head + "grades\tC20/25\n").find(":3: expected"), std::string::npos);
  // The euro sign and the dash exist in Windows-1252; the emoji after them does not, and it makes
  // the line unreadable.
  EXPECT_NE(ErrorOf(head + "grade\tC20/25 \xE2\x82\xAC\xE2\x80\x94\xF0\x9F\x98\x80\n").find("Windows-1252"),
            std::string::npos);
  // Shows that the head itself is valid, so the errors above come from the appended line.
  EXPECT_EQ(ErrorOf(head + "grade\tC20/25\tfck=20\n"), "");
}

TEST(MaterialTable, GradesGoBelowEachNormOfTheirBlockInFileOrder) {
  TempFolder folder;
  const std::string path = folder
                               .Write("t.tsv",
                                      "block\tStahl\tBaustahl\tA|B\nproperty\tfyk\tStreckgrenze \tF/L2\tMN/m\xC2\xB2\n"
                                      "property\tArt\tArt\t\t\nfixed\tArt=x fyk=1\ngrade\tS235\tfyk=235\ngrade\tS355\t\n")
                               .string();
  const std::vector<MaterialGrade> grades = ReadMaterialTable(path);
  // Two grades times two norms; both entries of S235 come before those of S355.
  ASSERT_EQ(grades.size(), 4u);
  EXPECT_EQ(grades[0].norm, "A");
  EXPECT_EQ(grades[1].norm, "B");
  EXPECT_EQ(grades[3].name, "S355");
  // Counts within the norm, hence 1 and not the list index 3.
  EXPECT_EQ(grades[3].priority, 1);
  // One value per property in the order of the property lines, although the fixed line names Art
  // first.
  ASSERT_EQ(grades[0].values.size(), 2u);
  EXPECT_EQ(std::get<double>(grades[0].values[0].value), 235.0);  // the grade's own value wins
  EXPECT_EQ(grades[0].values[0].unit, "MN/m\xB2");
  EXPECT_EQ(std::get<std::string>(grades[0].values[1].value), "x");
  // S355 gives no fyk, so the fixed value 1 applies.
  EXPECT_EQ(std::get<double>(grades[3].values[0].value), 1.0);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface::sample
