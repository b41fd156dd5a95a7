// The uniform setting dialog: the uniforms offered (unlocked, or locked but in their open
// time), the pull-down's row marks, the lock message, the block fetched only when stale, and OK
// sending a changed colour only.

#include <memory>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/settings/LeagueSettingDataLocal.h"
#include "data/user/UserDataManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "league/select/settings/LeagueUniformSettingDialog.h"
#include "tests/league/select/SelectFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace selecttest {
namespace {

using League2Select::LeagueUniformSettingDialog;
using DataType = GameLib::UserDataManager::DataType;

constexpr const char* kGetPath = "/web/league2/get_league_setting2.php";
constexpr const char* kSetPath = "/web/league2/exe_set_uniform_setting.php";
// Compact seconds far ahead: a fresh block.
constexpr const char* kFresh = "2000000000";

// The picture item is derived from the colour, so colour 3 gets item 903, and the lock message
// from the name, so Gold gets "Win Gold". Tests rely on both when they prepare pictures and check
// texts.
Value Row(int32_t colour, const char* name, int32_t unlock_type, const char* start,
          const char* end) {
  return Value(Dict{{"uniform_color_type_id", colour},
                    {"name", name},
                    {"img_item_id", 900 + colour},
                    {"unlock_type", unlock_type},
                    {"start_time", start},
                    {"end_time", end},
                    {"lock_msg", std::string("Win ") + name}});
}

class UniformSettingDialogTest : public SelectTest {
 protected:
  // The tables, pictures and answers are all in place before a dialog is opened. The manager is
  // checked first because the tests use it later.
  void SetUp() override {
    SelectTest::SetUp();
    ASSERT_TRUE(Mgr());
    // Red and blue unlocked; gold locked but open now; silver locked and not yet open; green
    // locked with no unlock type.
    ASSERT_TRUE(GameLib::LeagueMasterTables::SetUniformDataM(
        Dict{{"0", Row(0, "Red", 0, "", "")},
             {"1", Row(3, "Blue", 0, "", "")},
             {"2", Row(7, "Gold", 1, "2000-01-01 00:00:00", "2099-12-31 23:59:59")},
             {"3", Row(8, "Silver", 1, "2098-01-01 00:00:00", "2099-12-31 23:59:59")},
             {"4", Row(9, "Green", 0, "2000-01-01 00:00:00", "2099-12-31 23:59:59")}}));
    // The item pictures held as loaded, so that the dialog's loads end at once.
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "item");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "item");
    // Pictures are prepared for the three colours that the dialog will offer. Item numbers here
    // must follow the same 900 plus colour rule as Row, or the dialog would look for other
    // pictures.
    for (int32_t colour : {0, 3, 7}) {
      GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_item(900 + colour), {sprite}),
          "UniformTests");
    }
    // The get answer carries a result code and no settings, so a test that fetches still works
    // from the table and the block it set up.
    server.Answer(kGetPath, R"({"res_code":0})");
    server.Answer(kSetPath, R"({"res_code":0})");
    h.MakeScene("settings_stand_in", [this] { h.MakeCamera(); });
    ASSERT_TRUE(h.LoadScene("settings_stand_in"));
  }
  void TearDown() override {
    // The master tables sit in a shared instance, so rows left there would be seen by whichever
    // test runs next.
    GameLib::MasterTables::Instance().Clear();
    SelectTest::TearDown();
  }
  // Puts a settings block with a chosen expiry and colour into the user data. For kFresh and
  // colour 3 the text is AJ[1,2000000000,"0#3","1\t3"]. The \t comes from a raw string, so the
  // parser receives a backslash and a t, and JSON reads them as a tab.
  void HoldBlock(const std::string& expiry, int colour) {
    auto block = std::make_shared<LeagueSettingDataLocal>();
    ReadStatus status;
    block->SetData_formAJStr("AJ[1," + expiry + R"(,"0#3","1\t)" + std::to_string(colour) + "\"]",
                             status);
    ASSERT_TRUE(status.ok());
    GameLib::UserDataManager::GetInstance()->SetData(DataType::LEAGUE_SETTING_DATA_LOCAL, block);
  }
  // A block must be held before this is called, since the dialog decides from it whether to fetch.
  // The return waits for top_obj to become active, so a fetch made while opening is already
  // counted by then.
  LeagueUniformSettingDialog* Open() {
    auto* made = LeagueUniformSettingDialog::Create(nullptr, nullptr);
    EXPECT_NE(made, nullptr);
    if (!made) return nullptr;
    dialog = made;
    top = made->gameObject()->Find("top_obj");
    made->StartDlg(true);
    EXPECT_TRUE(StepUntil([&] { return top->activeSelf(); }));
    return made;
  }
  // The root is passed in because some buttons are found from top_obj and others inside one
  // pull-down row.
  void Tap(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* obj = root->Find(path);
    ASSERT_NE(obj, nullptr) << path;
    obj->GetComponent<ButtonAction>()->Action();
  }
  std::string Text(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* obj = root->Find(path);
    auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return text ? text->_text : "<none>";
  }
  // Copies the child pointers as they are at the time of the call. They belong to the dialog's
  // tree and must not be kept beyond it.
  std::vector<engine::SceneObject*> Rows() {
    const auto& kids = top->Find("uniform_scrollview/Scroll View/Viewport/Content")->children();
    return {kids.begin(), kids.end()};
  }

  engine::ObjRef<LeagueUniformSettingDialog> dialog;
  engine::SceneObject* top = nullptr;
};

// A uniform without a picture item (id 0, which names no item) asks for no picture.
TEST_F(UniformSettingDialogTest, AUniformWithoutAPictureItemAsksForNone) {
  Dict red = Row(0, "Red", 0, "", "").AsDict();
  red.Set("img_item_id", Value(0));
  // Replaces the rows from SetUp. Blue is the held colour, so Red, the row with item 0, is offered
  // without being the one shown as selected.
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetUniformDataM(
      Dict{{"0", Value(red)}, {"1", Row(3, "Blue", 0, "", "")}}));
  HoldBlock(kFresh, 3);
  Open();
  EXPECT_EQ(Text(top, "window_dialog/window_uniform/uniform_selected/Text"), "Blue");
  for (const auto& request : pictures.server.Requests())
    EXPECT_EQ(request.path.find("item_00000000"), std::string::npos) << request.path;
  EXPECT_EQ(Panel(), nullptr);
  h.PressBack();
  ASSERT_TRUE(StepUntil([&] { return !dialog; })) << "closed by the back key";
}

TEST_F(UniformSettingDialogTest, OffersUnlockedAndOpenUniformsWithTheirMarks) {
  // The held colour 3 is Blue, which decides the row marked as selected below.
  HoldBlock(kFresh, 3);
  testsupport::Screenshot shot{h.engine()};
  Open();
  EXPECT_TRUE(server.Calls(kGetPath).empty()) << "a fresh block is not fetched";
  EXPECT_EQ(Text(top, "window_dialog/window_uniform/uniform_selected/Text"), "Blue");
  Tap(top, "window_dialog/window_uniform");
  h.Step(2);
  EXPECT_NE(shot.Save("league_uniform_setting_dialog"), "");
  struct Expect {
    const char* name;
    bool selected, select, locked;
  };
  // Each row carries exactly one mark: selected for the held colour, select for an unlocked one
  // that can be chosen, and locked for one that is offered merely because its time is open. The
  // rows keep the order of the master table.
  const std::vector<Expect> expected{
      {"Red", false, true, false}, {"Blue", true, false, false}, {"Gold", false, false, true}};
  const auto rows = Rows();
  // Stops the test on a wrong count, because the loop indexes expected by row and rows[2] is used
  // after it.
  ASSERT_EQ(rows.size(), expected.size()) << "silver is not open yet, green has no unlock type";
  for (size_t i = 0; i < rows.size(); ++i) {
    const Expect& e = expected[i];
    EXPECT_EQ(Text(rows[i], "Text"), e.name);
    EXPECT_EQ(rows[i]->Find("selected")->activeSelf(), e.selected) << e.name;
    EXPECT_EQ(rows[i]->Find("select")->activeSelf(), e.select) << e.name;
    EXPECT_EQ(rows[i]->Find("locked")->activeSelf(), e.locked) << e.name;
  }
  // Gold's lock message opens from its icon; the back key closes it first.
  Tap(rows[2], "locked/icon");
  engine::SceneObject* lock = top->Find("lock_msg_dlg");
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(Text(lock, "window/window_txt/Text_openConditions"), "Win Gold");
  h.PressBack();
  // A frame is run so that the back press is handled before its effect is checked. The pull-down
  // must still be open afterwards, which shows that one press closes one layer.
  h.Step(1);
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(top->Find("uniform_scrollview")->activeSelf());
  // Choosing red closes the pull-down; the next back key ends the dialog without sending.
  Tap(rows[0], "select");
  EXPECT_FALSE(top->Find("uniform_scrollview")->activeSelf());
  EXPECT_EQ(Text(top, "window_dialog/window_uniform/uniform_selected/Text"), "Red");
  h.PressBack();
  h.Step(1);
  ASSERT_TRUE(StepUntil([&] { return !dialog; })) << "auto destroy";
  // Red was chosen over the held Blue, so a change did exist; leaving by the back key must drop
  // it.
  EXPECT_TRUE(server.Calls(kSetPath).empty());
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
}

TEST_F(UniformSettingDialogTest, OkSendsOnlyAChangedColour) {
  struct Case {
    const char* expiry;
    int held;
    int row;  // the pull-down row chosen, -1 for none
    const char* button;
    size_t fetches;
    std::string sent;  // "" for no set request
  };
  // The first case presses OK with Blue unchanged, so nothing is sent. The second has an expired
  // block, so one fetch is made, and row 0 changes colour 3 to 0, which is sent. The third picks
  // Blue over Red but closes, so the choice is dropped.
  const Case cases[] = {
      {kFresh, 3, -1, "btn_yes", 0, ""},
      {"0", 3, 0, "btn_yes", 1, "0"},
      {kFresh, 0, 1, "btn_close", 0, ""},
      // A held colour no uniform has shows colour 0, which then counts as a change.
      {kFresh, 5, -1, "btn_yes", 0, "0"},
  };
  for (const Case& c : cases) {
    // The server's list of calls grows over the cases, so the counts are compared with those taken
    // before the dialog opened.
    const size_t fetched = server.Calls(kGetPath).size();
    const size_t set = server.Calls(kSetPath).size();
    HoldBlock(c.expiry, c.held);
    Open();
    EXPECT_EQ(server.Calls(kGetPath).size() - fetched, c.fetches) << c.expiry;
    if (c.row >= 0) {
      Tap(top, "window_dialog/window_uniform");
      // The row is looked up after the pull-down is opened, and at() throws if the row is missing
      // instead of reading past the end.
      Tap(Rows().at(static_cast<size_t>(c.row)), "select");
    }
    Tap(top, std::string("window_dialog/") + c.button);
    ASSERT_TRUE(StepUntil([&] { return !dialog; }));
    const auto sets = server.Calls(kSetPath);
    if (c.sent.empty()) {
      EXPECT_EQ(sets.size(), set) << c.held << " " << c.button;
    } else {
      // The count has to hold before back() is read, or the colour might come from an earlier
      // case's request.
      ASSERT_EQ(sets.size(), set + 1) << c.held;
      EXPECT_EQ(sets.back().Field("select_league_uniform_color_type"), c.sent);
    }
  }
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
}

}  // namespace
}  // namespace selecttest
