// The scout history from the scout screen's button: fetched once, rows with the heroine's
// names, rarity and time, the note with the limit, the back key, and the icons of a long
// history loaded in batches while the window is open (and no further once it closes).

#include <set>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaMasters.h"
#include "foundation/record/Json.h"
#include "scout/menu/log/ScoutLog.h"
#include "scout/menu/log/ScoutLogRecord.h"
#include "tests/scout/menu/ScoutScreenFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

constexpr const char* kLog = "/web/scout_log/get_scout_log.php";

// A history of `players` draws of one player each, heroines 3001 to 3003 in turn, newest
// first.
std::string History(int players) {
  // Ids fall from 900 while the heroines repeat 3001, 3002, 3003, so row 4 is id 896 with heroine
  // 3002. The doubled backslashes leave the two-character escapes \t and \r in the JSON text, and
  // the JSON reader turns them into the real separators.
  std::string actions;
  for (int i = 0; i < players; ++i) {
    const int chara = 3001 + i % 3;
    actions += (i ? "\\t" : "") + std::to_string(900 - i) + "\\rScout " + std::to_string(i) +
               "\\r1," + std::to_string(chara) + ",3\\r2025-05-01 09:00:00";
  }
  // In the raw string \n is likewise a JSON escape and not a line break. The last line sets the
  // limit to 20 whatever the number of players, so the limit in the note and the count of rows can
  // differ.
  return R"({"res_code":0,"response_data":"1\n)" + actions + R"(\n20"})";
}

// Drives the history through the real scout screen: a test sets the server's answer, enters the
// screen, opens the log by its button and then reads the scene objects by path.
class ScoutLogWindow : public scouttest::ScoutScreen {
 protected:
  void SetUp() override {
    // The base screen is set up first, and the heroine tables are filled after it, before a test
    // enters the screen.
    ScoutScreen::SetUp();
    // The heroines' names and costumes of the sample world.
    for (const auto& [file, set] :
         {std::pair{"masters/chara_data_m.json", &CharaMasters::SetCharaDataM},
          std::pair{"masters/chara_appearance_data_m.json", &CharaMasters::SetAppearanceData}}) {
      // Each sample file is parsed and handed to its own setter. A file that does not parse or is
      // refused stops the set-up here with its name, rather than later as rows with wrong names.
      const std::optional<Value> rows = Json::Parse(scouttest::SampleFile(file));
      ASSERT_TRUE(rows && rows->IsDict()) << file;
      ASSERT_TRUE(set(*rows->TryGetDict()).ok()) << file;
    }
  }
  // The heroines' icons held as loaded, so their loads end at once.
  static void HoldIcons() {
    using Mgr = GameLib::GameAssetMgr;
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "icon");
    for (int32_t chara : {3001, 3002, 3003}) {
      // Two pose and costume pairs for each of three heroines make six bundles. The sprite's name
      // carries the pair, while the path carries the heroine as well. A sample row with another
      // pair would not find its icon among these.
      for (auto [pose, costume] : {std::pair{0, 0}, std::pair{1, 2}}) {
        std::shared_ptr<engine::Sprite> sprite =
            engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 8.0f,
                                   "icon_" + StdChara::CharaFormat(pose, costume));
        // Registered under the path built by GetPath_chara_icon, so the key has the same form as
        // the asset manager's own icon paths.
        Mgr::GetInstance()->AddLoadedBundle(
            Mgr::ASSET_TYPE_CHARA_ICON,
            GameLib::AssetBundle(Mgr::GetPath_chara_icon(chara, pose, costume),
                                 std::vector<std::shared_ptr<engine::Sprite>>{sprite}),
            "ScoutLogTests");
      }
    }
  }
  // Runs the button's action directly, then steps frames until the window reports open, because
  // the first opening has to wait for the reply and the first icons.
  void OpenLog() {
    Obj("btn_scoutHistory")->GetComponent<ButtonAction2>()->Action();
    ASSERT_TRUE(StepUntil([] { return Log() && Log()->IsOpen(); }));
  }
  static ScoutLog* Log() { return Screen().GetScoutLog(); }
  // The history's window part at a path below "window".
  static engine::SceneObject* Window(const std::string& path) {
    // There may be no viewer yet, and then the answer is null just as for a path that is not
    // found.
    const ScoutLogViewer* viewer = Log()->GetViewer();
    return viewer ? viewer->GetSceneObject()->Find("window/" + path) : nullptr;
  }
  static std::string WindowText(const std::string& path) {
    engine::SceneObject* obj = Window(path);
    return obj ? obj->GetComponent<TextUnit>()->_text : "<none>";
  }
  // Counts only children that are switched on, in their order under the list. A missing list
  // parent gives an empty result too.
  static std::vector<engine::SceneObject*> ShownRows() {
    std::vector<engine::SceneObject*> rows;
    engine::SceneObject* parent =
        Window("recordWindow/recordList/mask/Scroll View/Viewport/Content/listParent");
    if (!parent) return rows;
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->GetChild(i)->activeSelf()) rows.push_back(parent->GetChild(i));
    }
    return rows;
  }
  static std::string RowText(engine::SceneObject* row, const char* path) {
    return row->Find(path)->GetComponent<TextUnit>()->_text;
  }
};

TEST_F(ScoutLogWindow, TheHistoryButtonShowsTheSampleHistoryAndTheBackKeyKeepsIt) {
  server.Answer(kLog, scouttest::SampleFile("answers/web/scout_log/get_scout_log.php.json"));
  // The icons are held before the screen is entered, so they are in place by the time the history
  // asks for them.
  HoldIcons();
  Enter();
  OpenLog();
  EXPECT_EQ(WindowText("Text"),
            "*Acquisitions are shown newest first.\n*Only the past 50 will be shown.");
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 6u) << "three actions of three, one and two players";
  // An empty name or costume here means that the text is not checked for that row. Rarity and
  // scout name are compared for all six.
  struct Expect {
    const char* name;
    const char* costume;
    int32_t rarity;
    const char* scout;
  } const expected[] = {
      {"Aoi", "Club kit", 5, "Kickoff Scout"},
      {"Beni", "", 4, "Kickoff Scout"},
      {"", "", 3, "Kickoff Scout"},
      {"Aoi", "Summer kit", 6, "Spring Scout"},
      {"Beni", "", 2, "Friend Scout"},
      {"", "", 2, "Friend Scout"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // The expected text comes from the same function the test below pins with literal values, so
    // this line checks which rarity a row got and not how it is worded.
    EXPECT_EQ(RowText(rows[i], "rarityName"), ScoutLogRecord::RarityText(expected[i].rarity));
    EXPECT_EQ(RowText(rows[i], "scoutName"), expected[i].scout);
    if (*expected[i].name) {
      EXPECT_EQ(RowText(rows[i], "names/name"), expected[i].name);
    }
    if (*expected[i].costume) {
      EXPECT_EQ(RowText(rows[i], "names/costumeName"), expected[i].costume);
    }
  }
  EXPECT_EQ(RowText(rows[0], "scoutTime"), "2025/05/01\n09:40");
  EXPECT_TRUE(rows[0]->Find("icon/iconMain")->activeSelf()) << "the held icon shows";
  {
    // The shot is made before the frame is stepped and saved after it. The inner block ends it
    // before the test goes on.
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("scout_log").empty());
  }

  // The back key must close the window without losing the rows: the second opening shows six again
  // with the call count still at one.
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  EXPECT_FALSE(Log()->IsOpen());
  OpenLog();
  EXPECT_EQ(ShownRows().size(), 6u);
  EXPECT_EQ(server.Calls(kLog).size(), 1u) << "the history is fetched once";
  Window("btn_close")->GetComponent<ButtonAction2>()->Action();
  EXPECT_FALSE(Log()->IsOpen());
  // Pressed once more with the window already closed, since an entry left behind by the close
  // button would be run now.
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  EXPECT_FALSE(Log()->IsOpen()) << "the close button took the back-key entry with it";
}

// Picture and star number are both one below the stored rarity: 5 gives "rarity_4" and "★4", and
// the lowest, 1, gives 0. The name is looked up in the shared rarity table, so renaming a rarity
// there does not break this test.
TEST(ScoutLogRows, RarityTextAndPicture) {
  const auto& names = StdChara::RARITY_NAME();
  struct Case {
    int32_t rarity;
    const char* sprite;
    std::string text;
  } const cases[] = {
      {5, "rarity_4", "★4 " + names.at(StdChara::RARITY::FANTASISTA)},
      {1, "rarity_0", "★0 " + names.at(StdChara::RARITY::ARBEIT)},
      {14, "rarity_13", "★13 " + names.at(StdChara::RARITY::S_NOVA)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoutLogRecord::RaritySpriteName(c.rarity), c.sprite);
    EXPECT_EQ(ScoutLogRecord::RarityText(c.rarity), c.text);
  }
}

// With 45 rows the first 30 are loaded for the opening, which leaves 15 for the frames after it: a
// batch of 10 and a last one of 5.
TEST_F(ScoutLogWindow, ALongHistoryLoadsItsIconsInBatchesWhileOpen) {
  server.Answer(kLog, History(45));
  HoldIcons();
  Enter();
  OpenLog();
  // Kept as a reference so that the later checks read the current count, through the closing and
  // the second opening.
  const ScoutLogLoader& loader = Log()->GetLoader();
  EXPECT_EQ(loader.GetLoadedRecordNum(), 30u) << "the first thirty before the window opens";
  EXPECT_TRUE(loader.IsNeedUpdateLoad());
  EXPECT_EQ(WindowText("Text"),
            "*Acquisitions are shown newest first.\n*Only the past 20 will be shown.");

  // Closed at once: the loading stops where it was.
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  // Twenty frames would be more than enough for the 15 rows left, so a count still at 30 shows
  // that nothing is loaded while the window is closed.
  h.Step(20);
  EXPECT_EQ(loader.GetLoadedRecordNum(), 30u);
  EXPECT_TRUE(loader.IsNeedUpdateLoad());

  OpenLog();
  // Starts from the count at reopening and adds a value only when it changes, so the list holds
  // the steps of the loading and not one entry per frame.
  std::vector<size_t> seen{loader.GetLoadedRecordNum()};
  int frames = 0;
  // The count is noted before the end is tested, so the final 45 is recorded even if loading
  // finishes in that same frame.
  ASSERT_TRUE(StepUntil([&] {
    ++frames;
    if (loader.GetLoadedRecordNum() != seen.back()) seen.push_back(loader.GetLoadedRecordNum());
    return !loader.IsNeedUpdateLoad();
  }));
  EXPECT_EQ(seen, (std::vector<size_t>{30, 40, 45})) << "a batch after row 39, then the end";
  EXPECT_GE(frames, 15) << "one row a frame";
  EXPECT_EQ(server.Calls(kLog).size(), 1u);
}

// The middle line of the reply is empty, yet the limit is still read from the third line and shown
// in the note. No icons need to be held, and the loader has nothing left to do.
TEST_F(ScoutLogWindow, AnEmptyHistoryShowsTheNoteAndNoRows) {
  server.Answer(kLog, R"({"res_code":0,"response_data":"1\n\n30"})");
  Enter();
  OpenLog();
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_EQ(WindowText("Text"),
            "*Acquisitions are shown newest first.\n*Only the past 30 will be shown.");
  EXPECT_FALSE(Log()->GetLoader().IsNeedUpdateLoad());
}

}  // namespace
