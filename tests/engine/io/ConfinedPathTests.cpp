// Names that arrive as data never reach a file outside their folder: the helper's rules, links
// leading out, and its users (templates, text resources, sprites), each giving its fallback
// with one log line.

#include "engine/io/ConfinedPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// An ofstream creates no folders, so the parents are made first. Binary mode stores the text byte
// for byte, and an existing file is truncated.
void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Puts each log line on its own row, so that a failed count shows what was logged.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// root/ is the resources folder; outside/ holds what no name may reach.
//   root/templates/Ok.json       root/templates/Out.json -> outside/secret.json
//   root/templates/Nest.json     (a child template "../../outside/secret")
//   root/Texts/inside.txt        root/Texts/out.txt -> outside/secret.txt
//   root/Pics/ok.png             root/Pics/out.png -> outside/pic.png
//   root/Pics/sheet.png          root/Pics/sheet.json -> outside/sheet.json
//   root/Linked -> outside       root/Alias -> root/Texts
//   root/Loop -> root/Loop       root/Broken -> outside/none
class ConfinedPathTest : public ::testing::Test {
 protected:
  // Builds the tree drawn above, targets before the links to them. The first Write creates
  // outside/, which the copy of pic.png needs, since copy_file makes no folder. The root is
  // switched once the tree is complete, and the error log is emptied last so that each test starts
  // from zero lines.
  void SetUp() override {
    const std::string picture = std::string(PITCH_RESOURCES_DIR) + "/Texture/Parts/gauge.png";
    Write(outside + "/secret.json", R"({"name": "Secret"})");
    Write(outside + "/secret.txt", "secret");
    Write(outside + "/sheet.json",
          R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 1, "h": 1}]})");
    fs::copy_file(picture, outside + "/pic.png");
    Write(root + "/templates/Ok.json", R"({"name": "Ok"})");
    Write(root + "/templates/Nest.json",
          R"({"name": "Nest", "children": [{"template": "../../outside/secret"}]})");
    Write(root + "/Texts/inside.txt", "inside");
    // No Write puts a file in Pics, so the folder has to be made here before the copies.
    fs::create_directories(root + "/Pics");
    fs::copy_file(picture, root + "/Pics/ok.png");
    fs::copy_file(picture, root + "/Pics/sheet.png");
    fs::create_symlink(outside + "/secret.json", root + "/templates/Out.json");
    fs::create_symlink(outside + "/secret.txt", root + "/Texts/out.txt");
    fs::create_symlink(outside + "/pic.png", root + "/Pics/out.png");
    // sheet.png is a real file inside the root and its description alone leads out, so a refused
    // sheet shows that the second file is checked as well.
    fs::create_symlink(outside + "/sheet.json", root + "/Pics/sheet.json");
    fs::create_directory_symlink(outside, root + "/Linked");
    fs::create_directory_symlink(root + "/Texts", root + "/Alias");
    // A link's target isn't looked at when the link is made, so a link to itself is possible.
    // Following it fails with an error instead of reaching a file.
    fs::create_symlink(root + "/Loop", root + "/Loop");
    // outside/none is not created. The name must be refused for where the link points, although
    // nothing exists there.
    fs::create_symlink(outside + "/none", root + "/Broken");
    engine::Resources::SetRoot(root);
    h.ClearErrors();
  }
  // The root is a setting shared beyond this fixture, so the value from before SetUp goes back for
  // the tests that follow.
  void TearDown() override { engine::Resources::SetRoot(_old_root); }

  testsupport::Harness h;
  testsupport::TempFolder folder;
  // Both paths are built from folder, so folder has to stay declared above them: members are
  // initialised in order of declaration.
  const std::string root = folder / "root";
  const std::string outside = folder / "outside";

 private:
  // Read while the fixture is constructed, which is before SetUp changes the root.
  std::string _old_root = engine::Resources::Root();
};

// Every name must give nullopt and exactly one log line, which starts with the user's label, here
// "Probe".
TEST_F(ConfinedPathTest, RefusesEveryNameThatCouldLeaveTheFolder) {
  // The entries cover climbing, absolute paths, backslashes, an embedded NUL, length and links.
  // "Texts/../.." steps back to the root and then one above it. The NUL entry gives its length, 16
  // + 1 + 14 = 31 bytes; without it the string would end at the NUL and become the plain name
  // "Texts/inside.txt". The long name is one byte over the limit.
  const std::string hostile[] = {
      "..",
      "../outside/secret.txt",
      "Texts/../../outside/secret.txt",
      "Texts/../..",
      "/etc/passwd",
      "//etc/passwd",
      "..\\outside\\secret.txt",
      "Texts\\..\\..\\outside",
      std::string("Texts/inside.txt\0/../../outside", 31),
      std::string(engine::kMaxConfinedNameBytes + 1, 'a'),
      "Linked",
      "Linked/secret.txt",
      "Linked/not/there/yet.png",
      "Texts/out.txt",
      "Loop/x",
      "Broken",
  };
  for (const std::string& name : hostile) {
    h.ClearErrors();
    EXPECT_EQ(engine::ConfinedPath(root, name, "Probe"), std::nullopt) << name;
    const auto errors = h.errors();
    // Stops the test here unless there is one line, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << name << "\n" << Joined(errors);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind("Probe: refused the name \"", 0), 0u) << errors[0];
    EXPECT_EQ(errors[0].find('\0'), std::string::npos) << "the NUL is shown escaped";
  }
}

// An accepted name comes back as root + "/" + name, character for character: "./" and "//" are not
// tidied, and the empty name gives the root with a slash after it.
TEST_F(ConfinedPathTest, KeepsPlainNamesInsideTheFolder) {
  // Two dots matter only as a whole path part, so "x..y" and "..." pass. A missing file is no
  // reason to refuse, and Alias is a link that stays within the root.
  const std::string plain[] = {
      "Texts/inside.txt",  "",         "./Texts/inside.txt", "Texts//inside.txt",
      "not/yet/there.png", "x..y/...", "Alias/inside.txt",
  };
  for (const std::string& name : plain) {
    EXPECT_EQ(engine::ConfinedPath(root, name, "Probe"), root + "/" + name) << name;
  }
  // A resources folder reached through a link is still the folder.
  fs::create_directory_symlink(root, folder / "root-link");
  EXPECT_TRUE(engine::ConfinedPath(folder / "root-link", "Texts/inside.txt", "Probe"));
  EXPECT_TRUE(h.errors().empty()) << Joined(h.errors());
}

// A bare name has no separator of either kind, no NUL, and is neither empty nor "." nor "..".
TEST_F(ConfinedPathTest, BareNamesAreOneEntryOfTheirFolder) {
  struct Case {
    std::string name;
    bool bare;
  };
  // "..." is an ordinary file name, unlike its two shorter neighbours. The NUL case passes 3 + 1 +
  // 4 = 8 bytes so that the part after the NUL is kept.
  const Case cases[] = {
      {"voice_01.ogg", true}, {"x..y", true},
      {"...", true},          {"", false},
      {".", false},           {"..", false},
      {"se/hit", false},      {"/hit", false},
      {"a\\b", false},        {std::string("hit\0.ogg", 8), false},
  };
  for (const Case& c : cases) {
    h.ClearErrors();
    EXPECT_EQ(engine::IsBareName(c.name, "Probe"), c.bare) << c.name;
    const auto errors = h.errors();
    // An accepted name logs nothing and a refused one logs once, which also makes errors[0] below
    // valid.
    ASSERT_EQ(errors.size(), c.bare ? 0u : 1u) << c.name << "\n" << Joined(errors);
    if (!c.bare) {
      EXPECT_EQ(errors[0].find('\0'), std::string::npos) << "the NUL is shown escaped";
    }
  }
  // Without a user the check stays silent.
  h.ClearErrors();
  EXPECT_FALSE(engine::IsBareName(".."));
  EXPECT_TRUE(h.errors().empty()) << Joined(h.errors());
}

TEST_F(ConfinedPathTest, ResourcesTemplatesAndSpritesGiveTheirFallbackWithOneLine) {
  // One library serves all the sprite cases and the repeat after the loop, which depends on it
  // remembering a refusal.
  engine::SpriteLibrary sprites;
  struct Case {
    const char* what;
    // Makes one lookup and returns true if that gave its fallback: null, nothing, false or an
    // empty result, depending on the function.
    std::function<bool()> refused;
  };
  const Case cases[] = {
      {"template climbing out", [] { return !engine::Instantiate("../../outside/secret"); }},
      {"template link out", [] { return !engine::Instantiate("Out"); }},
      {"template probe of a link out", [] { return !engine::TemplateExists("Out"); }},
      {"template outside the templates folder", [] { return !engine::Instantiate("../Texts/x"); }},
      {"nested template climbing out", [] { return !engine::Instantiate("Nest"); }},
      {"text climbing out", [] { return !engine::Resources::LoadText("../outside/secret"); }},
      {"text link out", [] { return !engine::Resources::LoadText("Texts/out"); }},
      {"text file lookup", [] { return engine::Resources::FindText("Texts/out").empty(); }},
      {"exists", [] { return !engine::Resources::Exists("Linked/secret.txt"); }},
      {"path of", [] { return engine::Resources::PathOf("/etc/passwd").empty(); }},
      {"list through a link", [] { return engine::Resources::List("Linked").empty(); }},
      {"sprite climbing out", [&] { return !sprites.LoadSprite("../outside/pic"); }},
      {"sprite link out", [&] { return !sprites.LoadSprite("Pics/out"); }},
      {"texture by absolute path", [&] { return !sprites.LoadTexture(outside + "/pic"); }},
      {"sheet whose description leads out", [&] { return !sprites.LoadSheet("Pics/sheet"); }},
  };
  for (const Case& c : cases) {
    h.ClearErrors();
    EXPECT_TRUE(c.refused()) << c.what;
    // One line each, also for Nest, where the outer template is fine and its child is what gets
    // refused.
    EXPECT_EQ(h.errors().size(), 1u) << c.what << "\n" << Joined(h.errors());
  }

  // A refused sprite stays refused without logging again.
  h.ClearErrors();
  // The loop has already asked this library for "Pics/out", so this is the second request for it.
  EXPECT_FALSE(sprites.LoadSprite("Pics/out"));
  EXPECT_TRUE(h.errors().empty()) << Joined(h.errors());

  // What stays inside still loads; a listing leaves out the link that leads out.
  EXPECT_NE(engine::Instantiate("Ok"), nullptr);
  EXPECT_EQ(engine::Resources::LoadText("Texts/inside"), "inside");
  EXPECT_NE(sprites.LoadSprite("Pics/ok"), nullptr);
  EXPECT_TRUE(h.errors().empty()) << Joined(h.errors());
  EXPECT_EQ(engine::Resources::List("Pics", ".png"),
            (std::vector<std::string>{"ok.png", "sheet.png"}));
  // Pics holds two links that lead out, but sheet.json lacks the ".png" ending asked for, so
  // out.png alone accounts for the line.
  EXPECT_EQ(h.errors().size(), 1u) << Joined(h.errors());
}

}  // namespace
