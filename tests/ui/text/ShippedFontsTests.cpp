// The fonts the application ships under the names its screens ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"
#include "engine/text/Font.h"
#include "tests/support/TempFolder.h"
#include "ui/input/InputTextField.h"
#include "ui/text/ShippedFonts.h"

namespace {

class ShippedFontsTest : public ::testing::Test {
 protected:
  ~ShippedFontsTest() override { engine::Resources::SetRoot(PITCH_RESOURCES_DIR); }

  void Table(const std::string& json) {
    std::filesystem::create_directories(folder / "Fonts");
    std::ofstream(folder / "Fonts/fonts.json") << json;
    engine::Resources::SetRoot(folder.path());
  }

  testsupport::TempFolder folder;
  engine::Fonts fonts;
};

// The screens' name opens the shipped font, not the default.
TEST_F(ShippedFontsTest, TheNameTheScreensAskForIsAShippedFont) {
  EXPECT_EQ(ShippedFonts::Register(fonts), 1);
  ASSERT_TRUE(fonts.Get(InputTextField::kFont));
  EXPECT_EQ(fonts.Get(InputTextField::kFont)->name(), InputTextField::kFont);
}

// A font inside the resources or from the system; one whose file does not open, a broken
// entry or a table that does not read leaves its name on the default font.
TEST_F(ShippedFontsTest, AFontThatDoesNotOpenKeepsTheDefault) {
  std::filesystem::create_directories(folder / "Fonts");
  std::filesystem::copy_file(engine::Fonts::kDefaultPath, folder / "Fonts/own.ttc");
  Table(std::string(R"({"System": {"path": ")") + engine::Fonts::kDefaultPath +
        R"("}, "Own": {"path": "Fonts/own.ttc", "face": 1}, "Missing": {"path": "Fonts/none.ttf"},
            "Outside": {"path": "../x.ttf"}, "Bare": {}})");
  EXPECT_EQ(ShippedFonts::Register(fonts), 2);
  EXPECT_EQ(fonts.Get("System")->name(), "System");
  EXPECT_EQ(fonts.Get("Own")->name(), "Own");
  for (const char* name : {"Missing", "Outside", "Bare"})
    EXPECT_EQ(fonts.Get(name)->name(), engine::Fonts::kDefaultName) << name;

  Table("{ not json");
  engine::Fonts fresh;
  EXPECT_EQ(ShippedFonts::Register(fresh), 0);
}

}  // namespace
