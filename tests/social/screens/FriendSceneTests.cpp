// The friend scene on the sample world's answers: the three tabs and their rows, the rental
// panel, searches answered from the lists or by the server, the actions on a user with their
// limit answers, the back key around the dialogs, and the screenshots of the lists and a dialog.

#include <gtest/gtest.h>

#include <cstdio>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonConfig.h"
#include "home/HomeScenes.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/friend/FriendInviteHooks.h"
#include "social/screens/friend/FriendManager.h"
#include "social_data/SocialDataComponents.h"
#include "social_data/friend/StdFriend.h"
#include "tests/social/screens/SocialSceneFixture.h"
#include "tests/support/SampleWorldFile.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"

namespace {

using namespace Friend;
using Kind = StdFriend::DialogType;

using testsupport::SampleFile;

// SetUp serves the sample answer for each of these names. A test that needs another reply calls
// AnswerWith with the same name, before the press that sends the request.
constexpr const char* kActions[] = {"exe_friend_applicate", "exe_friend_refuse",
                                    "exe_friend_permit",    "exe_friend_release",
                                    "exe_friend_withdraw",  "exe_friend_search"};

// Drives the real scene through its objects. A test enters with Enter(), presses objects found by
// their path under the manager, steps until IsBusy() clears and then reads labels, rows and the
// recorded requests. Two servers are involved: `server` answers the web requests and `info` the
// picture requests, so a test can hold back pictures while the data still arrives.
class FriendScene : public socialscreentest::SocialSceneTest {
 protected:
  void SetUp() override {
    SocialSceneTest::SetUp();
    // A test that changes this answer has to do so before the scene is entered, since the lists
    // and limits are already in place once the scene has started.
    AnswerSample("get_friend_data");
    for (const char* name : kActions) AnswerSample(name);
    RegisterWithoutStartChecks<FriendManager>("FriendManager");
  }
  void TearDown() override {
    // The friend lists and the selected user are static in StdFriend and outlive the scene, so
    // without this the next test could start with this test's lists.
    StdFriend::ClearFriendData();
    SocialSceneTest::TearDown();
  }
  void AnswerSample(const std::string& name) { Serve("web/friend/" + name + ".php"); }
  // The sample answer of a request with the first value of each key replaced.
  void AnswerWith(const std::string& name,
                  std::initializer_list<std::pair<std::string, std::string>> values) {
    // The edit is plain text, not JSON. A key must be followed by a colon and one space, and the
    // value is put in as given, so "3" becomes the number 3 and a string would have to bring its
    // own quotes.
    std::string body = SampleFile("answers/web/friend/" + name + ".php.json");
    for (const auto& [key, value] : values) {
      const std::string field = "\"" + key + "\": ";
      const auto at = body.find(field);
      // Ends only this helper, not the test: the test is marked as failed but goes on with the
      // answer served before.
      ASSERT_NE(at, std::string::npos) << key;
      // The old value runs up to the next comma or line end, so this suits numbers and short
      // strings but not a value that itself contains a comma.
      const auto end = body.find_first_of(",\n", at + field.size());
      body.replace(at + field.size(), end - at - field.size(), value);
    }
    server.Answer("/web/friend/" + name + ".php", body);
  }
  // The captains' icons of the sample answers and the rewards' item icon, held as loaded
  // (under a key of the test, so the scene's release keeps them), one colour per heroine.
  static void HoldIcons(std::initializer_list<int32_t> charas = {3001, 3002, 3003, 3004, 3005},
                        bool item = true) {
    auto assets = GameLib::GameAssetMgr::GetInstance();
    const auto sprite = [](engine::Color colour, const std::string& name = "icon") {
      auto texture = engine::Texture::Create(4, 4, colour, name);
      return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, name);
    };
    // Indexed by the heroine's id minus 3001, so 3003 takes the third colour. Ids given to
    // HoldIcons must therefore stay within 3001 to 3005; a further heroine needs a further colour
    // here.
    const engine::Color colours[] = {{0.9f, 0.6f, 0.7f, 1},
                                     {0.6f, 0.8f, 0.95f, 1},
                                     {0.7f, 0.9f, 0.6f, 1},
                                     {0.95f, 0.85f, 0.5f, 1},
                                     {0.8f, 0.7f, 0.95f, 1}};
    // Each heroine gets two bundles, pose 0 with costume 0 and pose 1 with costume 2, so the five
    // default ids make ten. The picture inside is named by IconName to match its pose and costume.
    for (int32_t chara : charas)
      for (const auto& [pose, costume] : {std::pair{0, 0}, std::pair{1, 2}})
        assets->AddLoadedBundle(
            GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
            GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_icon(chara, pose, costume),
                                 {sprite(colours[chara - 3001], IconName(pose, costume))}),
            "FriendSceneTests");
    // Passing false leaves the reward's picture out, so that the scene has to ask the picture
    // server for it.
    if (item)
      assets->AddLoadedBundle(GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
                              GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_item(1),
                                                   {sprite({0.95f, 0.8f, 0.3f, 1})}),
                              "FriendSceneTests");
  }
  // The name of a heroine icon's picture in its bundle.
  static std::string IconName(int32_t pose, int32_t costume) {
    char name[16];
    // Two digits each: pose 1 with costume 2 gives "icon_0102", which fits the buffer with its end
    // mark.
    std::snprintf(name, sizeof name, "icon_%02d%02d", pose, costume);
    return name;
  }
  // A picture bundle on the picture server whose body waits for info.ReleaseHeld().
  void ServeSlowly(const std::string& bundle_path, const std::string& picture = "icon") {
    // Any real PNG will do, as the tests check only that a picture is there, not which one. The
    // name it is packed under does matter: heroine icons pass IconName, items use the default
    // "icon".
    auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
    ASSERT_TRUE(png);
    const auto bundle = GameLib::AssetBundle::Pack({{picture + ".png", *png}});
    testsupport::LoopbackResponse slow(std::string(bundle.begin(), bundle.end()));
    slow.hold_after = 0;
    info.Serve("GET", PicturePath(bundle_path), slow);
  }
  // Builds the path in the form the picture server records it, so Asked can compare whole paths
  // and ServeSlowly answers the same address.
  static std::string PicturePath(const std::string& bundle_path) {
    return "/" + CommonConfig::PLATFORM_NAME + "/" + bundle_path + ".dat";
  }
  // Tells that a request has reached the server, answered or still held. Tests wait for this
  // before they check that the scene is waiting; otherwise the check could pass before anything
  // was asked.
  bool Asked(const std::string& bundle_path) const {
    for (const auto& request : info.Requests())
      if (request.path == PicturePath(bundle_path)) return true;
    return false;
  }
  // Takes null, and a missing icon, renderer or sprite gives false as well, so callers can pass
  // the result of Obj() directly.
  static bool HasPicture(engine::SceneObject* holder) {
    auto* icon = holder ? holder->GetComponentInChildren<ObjectIcon>() : nullptr;
    return icon && icon->GetIconRenderer() && icon->GetIconRenderer()->sprite();
  }
  FriendManager* Enter() {
    HoldIcons();
    // A scene entered before is still the manager until the new one replaces it.
    const engine::ObjRef<CommonManager> before(CommonManager::Instance());
    engine::LoadSceneAsync(FriendManager::SCENE_NAME);
    FriendManager* scene = nullptr;
    // Three things must hold: the manager is a FriendManager, the one from before is gone and the
    // new one has started. Without the check on `before`, a second Enter() in one test would at
    // once return the old, already started manager.
    const bool started = StepUntil([&scene, &before] {
      scene = dynamic_cast<FriendManager*>(CommonManager::Instance());
      return scene && !before && scene->IsStarted();
    });
    // EXPECT is used because an ASSERT cannot return from a function with a result. Callers get
    // null on a timeout and must assert on it themselves.
    EXPECT_TRUE(started);
    h.Step(2);
    return started ? scene : nullptr;
  }
  engine::SceneObject* Obj(const std::string& path) const {
    return CommonManager::Instance()->gameObject()->Find(path);
  }
  // A path that matches nothing counts as not shown, and so does an object under an inactive
  // parent. An expected false is therefore met by a mistyped path too; check the spelling when
  // adding one.
  bool Shown(const std::string& path) const {
    engine::SceneObject* obj = Obj(path);
    return obj && obj->activeInHierarchy();
  }
  std::string Label(const std::string& path) const {
    engine::SceneObject* obj = Obj(path);
    if (auto* unit = obj ? obj->GetComponent<TextUnit>() : nullptr) return unit->_text;
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // Runs the button's action directly, without a tap, but insists that the object is visible.
  // Tests that mean to press a hidden button call Action() on it themselves.
  void Press(const std::string& path) {
    engine::SceneObject* obj = Obj(path);
    ASSERT_NE(obj, nullptr) << path;
    ASSERT_TRUE(obj->activeInHierarchy()) << path;
    obj->GetComponent<ButtonAction>()->Action();
    h.Step(2);
  }
  // The built rows of a tab's panel, in list order.
  std::vector<engine::SceneObject*> Rows(const std::string& panel) const {
    std::vector<engine::SceneObject*> rows;
    // Only the row's own active flag counts, so the rows of a panel that is itself hidden are
    // still listed. A missing list gives an empty result, the same as a list without rows.
    if (engine::SceneObject* content = Obj(panel + "/List/List"))
      for (engine::SceneObject* child : content->children())
        if (child->activeSelf()) rows.push_back(child);
    return rows;
  }
  std::string RowName(engine::SceneObject* row) const {
    auto* label = row->Find("_dytext_challenge_name")->GetComponent<TextUnit>();
    return label ? label->_text : "";
  }
  void SelectTab(int tab) {
    // Tabs count from 0 here but from 1 in the object names: SelectTab(1) presses
    // TabList/Tab2/Off.
    Press("TabList/Tab" + std::to_string(tab + 1) + "/Off");
    h.Step(2);
  }
  // Types the text into the search dialog's field and presses the search.
  void Search(FriendManager* scene, const std::string& text) {
    // An open dialog is reused, so several searches can follow each other without closing it.
    if (!Shown("DialogSearch")) Press("SearchButton");
    ASSERT_TRUE(Shown("DialogSearch"));
    scene->SetSearchText(text);
    Press("DialogSearch/button_search");
    // A search answered from the lists leaves nothing to wait for; one that asks the server keeps
    // the scene busy until the answer is handled.
    ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
    h.Step(2);
  }
  size_t SearchCalls() const { return server.Calls("/web/friend/exe_friend_search.php").size(); }
};

TEST_F(FriendScene, TabsShowTheirRowsCountsAndTheRentalPanel) {
  FriendManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("friend_list"), "");

  auto rows = Rows("Panel_fellow");
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(RowName(rows[0]), "Rival Owner");
  // The counts must agree with the lists: 8 matches the rows just read, and the 1 on the third tab
  // matches the single sent request checked at the end.
  EXPECT_EQ(Label("TabList/Tab1/On/_dytext_friendCount"), "8");
  EXPECT_EQ(Label("TabList/Tab1/Off/_dytext_friendCount_max"), "30");
  EXPECT_EQ(Label("TabList/Tab3/On/_dytext_friendCount"), "1");
  EXPECT_EQ(Label("TabList/Tab3/On/_dytext_friendCount_max"), "10");
  EXPECT_TRUE(Shown("TabList/Tab2/Check")) << "two requests received";
  EXPECT_FALSE(Shown("TabList/Tab1/Check"));
  EXPECT_FALSE(rows[0]->Find("icon_new")->activeSelf());
  EXPECT_TRUE(rows[2]->Find("icon_new")->activeSelf());
  EXPECT_FALSE(Shown("InviteButton"));
  // The hidden button still hands its press to an installed invite screen, over the scene.
  std::vector<engine::SceneObject*> invited;
  // The hooks are shared by the whole program and this one refers to a local vector, so it must be
  // taken out again right after the press, before the test ends.
  Friend::FriendInviteHooks::Installed().open_invite = [&](engine::SceneObject* parent) {
    invited.push_back(parent);
  };
  // Called directly because Press() would refuse the hidden button.
  scene->_btnFriendInvite->Action();
  Friend::FriendInviteHooks::Installed().open_invite = nullptr;
  EXPECT_EQ(invited, std::vector<engine::SceneObject*>{scene->gameObject()});
  EXPECT_FALSE(Shown("InviteButton"));
  EXPECT_TRUE(Shown("Banner"));

  EXPECT_TRUE(Shown("RentalPanel/NotGot"));
  EXPECT_FALSE(Shown("RentalPanel/Got"));
  EXPECT_EQ(Label("RentalPanel/NotGot/_dytext_rental_point"), "1,240");
  EXPECT_EQ(Label("RentalPanel/NotGot/_dytext_rental_point_MAX"), "2,000");

  SelectTab(1);
  EXPECT_EQ(scene->TabType(), 1);
  EXPECT_FALSE(Shown("Panel_fellow"));
  rows = Rows("Panel_approve");
  ASSERT_EQ(rows.size(), 2u);
  // With 8 friends out of 30 there is room for more, so each received request offers its permit
  // button.
  for (engine::SceneObject* row : rows) EXPECT_TRUE(row->Find("friend_1")->activeSelf());
  SelectTab(2);
  ASSERT_EQ(Rows("Panel_apply").size(), 1u);
  EXPECT_EQ(RowName(Rows("Panel_apply")[0]), "Blue Harbour");
}

// Icons on their way hold the scene's start and an action's new rows; one the server lacks
// does not. The rows and both rewards then show their pictures, a reward of a type the panel
// draws as an item included.
TEST_F(FriendScene, TheStartAndAnActionWaitForTheirIcons) {
  // The items' pictures by the master's image ids, as the app installs them (here the same).
  Resource::SetItemImageLookup([](int32_t item_id) { return item_id; });
  // Clears the lookup in a destructor, so it is also removed when an ASSERT leaves the test early.
  struct Unset {
    ~Unset() { Resource::SetItemImageLookup(nullptr); }
  } unset;
  // Gives the next reward type 3 and item id 4, so its picture has another path than item 1 and
  // can be held and checked on its own.
  AnswerWith("get_friend_data",
             {{"rental_next_reward_type", "3"}, {"rental_next_reward_item_id", "4"}});
  const std::string harbour = GameLib::GameAssetMgr::GetPath_chara_icon(3001, 0, 0);
  const std::string reward = GameLib::GameAssetMgr::GetPath_item(1);
  const std::string next_reward = GameLib::GameAssetMgr::GetPath_item(4);
  ServeSlowly(harbour, IconName(0, 0));
  ServeSlowly(reward);
  ServeSlowly(next_reward);
  // The one picture that fails: the same heroine's second pose is answered with 404. The start
  // must get past it, and no error panel may come up for it.
  info.Serve("GET", PicturePath(GameLib::GameAssetMgr::GetPath_chara_icon(3001, 1, 2)),
             testsupport::LoopbackResponse("", 404));
  // Heroine 3001 and the item are left out so that their pictures come from the server. Enter()
  // cannot be used here, as it holds all the icons and waits for a start that is meant to be
  // blocked.
  HoldIcons({3002, 3003, 3004, 3005}, false);
  engine::LoadSceneAsync(FriendManager::SCENE_NAME);
  ASSERT_TRUE(StepUntil([&] { return Asked(harbour) && Asked(reward) && Asked(next_reward); }));
  // All three requests are out by now, so 30 further frames give the scene ample chance to start
  // too early.
  h.Step(30);
  auto* scene = dynamic_cast<FriendManager*>(CommonManager::Instance());
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->IsStarted()) << "the start waits for the icons on their way";
  info.ReleaseHeld();
  ASSERT_TRUE(StepUntil([scene] { return scene->IsStarted(); }));
  h.Step(2);
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
  auto rows = Rows("Panel_fellow");
  ASSERT_EQ(rows.size(), 8u);
  for (engine::SceneObject* row : rows) EXPECT_TRUE(HasPicture(row)) << RowName(row);
  EXPECT_TRUE(HasPicture(Obj("RentalPanel/NotGot")));
  EXPECT_TRUE(HasPicture(scene->_rental_next_icon_obj.get()));

  // A permit whose new friend's captain is on her way: the rows wait for her icon.
  const std::string newcomer = GameLib::GameAssetMgr::GetPath_chara_icon(3009, 1, 2);
  // AnswerWith changes just the first captain_chara_id in the answer, and rows[0] is the row
  // checked for it below. Heroine 3009 is not among the held icons, so the rows need a picture
  // that has yet to load.
  AnswerWith("exe_friend_permit", {{"captain_chara_id", "3009"}});
  ServeSlowly(newcomer, IconName(1, 2));
  SelectTab(1);
  Rows("Panel_approve")[0]->Find("friend_1")->GetComponent<ButtonAction>()->Action();
  h.Step(2);
  Press("DialogPermit/button_permit");
  ASSERT_TRUE(StepUntil([&] { return Asked(newcomer); }));
  h.Step(30);
  EXPECT_TRUE(scene->IsBusy()) << "the action waits for the new icons";
  info.ReleaseHeld();
  ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
  h.Step(2);
  SelectTab(0);
  rows = Rows("Panel_fellow");
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(HasPicture(rows[0])) << RowName(rows[0]);
}

TEST_F(FriendScene, AFullFriendsListHidesEveryPermitAndAReceivedRewardOnlyItsPart) {
  // A limit of 3 lies below the 8 friends listed, so the list counts as full; the second value
  // marks the rental reward as already received.
  AnswerWith("get_friend_data", {{"friend_max", "3"}, {"rental_reward_get_flg", "1"}});
  FriendManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(Shown("RentalPanel/Got"));
  EXPECT_FALSE(Shown("RentalPanel/NotGot"));
  SelectTab(1);
  const auto rows = Rows("Panel_approve");
  ASSERT_EQ(rows.size(), 2u);
  for (engine::SceneObject* row : rows) EXPECT_FALSE(row->Find("friend_1")->activeSelf());
  // The hidden button still opens the dialog when its action is run, so the dialog has to hide its
  // own permit button too.
  rows[0]->Find("friend_1")->GetComponent<ButtonAction>()->Action();
  h.Step(2);
  ASSERT_TRUE(Shown("DialogPermit"));
  EXPECT_FALSE(Shown("DialogPermit/button_permit"));
}

TEST_F(FriendScene, SearchesAnswerFromTheListsBeforeAskingTheServer) {
  FriendManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  const std::string own = std::to_string(UserData::GetUserId());
  const std::string not_found = FriendManager::NOT_FOUND_TEXT;
  const std::string related = FriendManager::RELATED_TEXT;
  struct Case {
    std::string text;
    bool asks_server;
    std::string hit;     // the hit's name, or empty for the no-hit part
    std::string notice;  // the no-hit text
  };
  // The order matters: 2003 comes last because its hit stays in the dialog for the screenshot and
  // the apply below, and because the last recorded search is the one whose target is checked.
  const Case cases[] = {
      {"", false, "", not_found},
      {own, false, "", not_found},
      {"12ab", false, "", not_found},
      {"2004", false, "Harbour Lions", ""},   // a friend: shown from the list
      {"2006", false, "Northern Stars", ""},  // a request received
      {"2007", false, "", related},           // a request sent
      {"2003", true, "Found Owner", ""},
  };
  for (const Case& c : cases) {
    const size_t before = SearchCalls();
    Search(scene, c.text);
    // The calls add up over the whole loop, so each case compares the count before and after its
    // own search.
    EXPECT_EQ(SearchCalls() - before, c.asks_server ? 1u : 0u) << c.text;
    EXPECT_TRUE(Shown("DialogSearch")) << c.text;
    EXPECT_EQ(Shown("DialogSearch/found(検索にユーザーがヒット)"), !c.hit.empty()) << c.text;
    if (c.hit.empty()) {
      EXPECT_EQ(Label("DialogSearch/notfound(検索にユーザーがヒットせず)/text_tab3_notice"),
                c.notice)
          << c.text;
    } else {
      EXPECT_EQ(Label("DialogSearch/found(検索にユーザーがヒット)/_dytext_challenge_name"), c.hit)
          << c.text;
    }
  }
  EXPECT_EQ(server.Calls("/web/friend/exe_friend_search.php").back().Field("target_user_id"),
            "2003");
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("friend_search"), "");

  // The hit's apply sends the request; the lists come back with the new sent request.
  Press("DialogSearch/found(検索にユーザーがヒット)/button_applicate");
  ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
  h.Step(2);
  const auto calls = server.Calls("/web/friend/exe_friend_applicate.php");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("target_user_id"), "2003");
  EXPECT_EQ(calls[0].Field("scene"), "3");
  EXPECT_FALSE(Shown("DialogSearch"));
  // One sent request became two: the count and the rows are taken from the lists in the apply's
  // answer.
  EXPECT_EQ(Label("TabList/Tab3/On/_dytext_friendCount"), "2");

  // After the search a tab change builds its list again.
  SelectTab(2);
  EXPECT_EQ(Rows("Panel_apply").size(), 2u);
}

TEST_F(FriendScene, ARowActionSendsOnceAndRebuildsTheList) {
  FriendManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  auto rows = Rows("Panel_fellow");
  ASSERT_EQ(rows.size(), 8u);
  rows[0]->Find("btn")->GetComponent<ButtonAction>()->Action();
  h.Step(2);
  ASSERT_TRUE(Shown("DialogRelease"));
  EXPECT_EQ(Label("DialogRelease/Dialog0/Set/_dytext_challenge_name"), "Rival Owner");
  EXPECT_EQ(Label("DialogRelease/Dialog0/Set/_dytext_owner_lv"), "12");
  // Kept as a pointer so the second press can be made whatever the dialog shows by then; Press()
  // would fail if it were already hidden.
  ButtonAction* release = Obj("DialogRelease/button_release")->GetComponent<ButtonAction>();
  release->Action();
  h.Step();
  release->Action();  // a second press while the first runs is dropped
  ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
  h.Step(2);
  const auto calls = server.Calls("/web/friend/exe_friend_release.php");
  // Two presses but one request: the second came while the scene was still busy with the first.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("target_user_id"), "2001");
  EXPECT_FALSE(Shown("DialogRelease"));
  rows = Rows("Panel_fellow");
  // The sample's canned answer to a release lists two friends left.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(RowName(rows[0]), "Harbour Lions");

  // The hidden dialog left no back-key entry behind: the back key now leaves the scene.
  h.PressBack();
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("HomeStandIn") != nullptr; }));
}

TEST_F(FriendScene, WithdrawKeepsTheUserSelectedAsNoLongerAsked) {
  FriendManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  SelectTab(2);
  Rows("Panel_apply")[0]->Find("btn")->GetComponent<ButtonAction>()->Action();
  h.Step(2);
  ASSERT_TRUE(Shown("DialogWithdraw"));
  // The withdraw dialog's confirming button is also named button_release; the dialog's path tells
  // the two apart.
  Press("DialogWithdraw/button_release");
  ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
  h.Step(2);
  // The selected user outlives the action: the id stays 2007 and only the invitation flag is
  // cleared, while the row itself is gone from the list.
  EXPECT_EQ(StdFriend::getFriendUserData()._user_id, 2007);
  EXPECT_FALSE(StdFriend::getFriendUserData()._is_invitation);
  EXPECT_TRUE(Rows("Panel_apply").empty());
}

TEST_F(FriendScene, LimitsPickTheLimitOrTheOverDialog) {
  struct Case {
    const char* result;
    const char* dialog;
    const char* text;  // the limit dialog's text, or the over dialog's shown part
  };
  // Results -10 and -100 share one dialog and differ only in its text, for the own or the other
  // user's full list. Result -1 leads to the over dialog, where a part is shown instead of a text.
  const Case cases[] = {
      {"-10", "DialogApplicateMax", FriendManager::OWN_LIST_FULL_TEXT},
      {"-100", "DialogApplicateMax", FriendManager::OTHER_LIST_FULL_TEXT},
      {"-1", "DialogOver", "FriendApplyMax"},
  };
  for (const Case& c : cases) {
    AnswerWith("exe_friend_applicate", {{"exe_result", c.result}});
    // Each case enters the scene anew, so a dialog left open by the case before cannot satisfy
    // this one's checks. The answer is set first, since the search and apply follow at once.
    FriendManager* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Search(scene, "2003");
    Press("DialogSearch/found(検索にユーザーがヒット)/button_applicate");
    ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
    h.Step(3);
    EXPECT_TRUE(Shown(c.dialog)) << c.result;
    if (std::string(c.dialog) == "DialogOver") {
      EXPECT_TRUE(Shown(std::string("DialogOver/DialogFriendApplyOver/") + c.text));
      // The two parts exclude each other: this one belongs to the user's own sent requests being
      // full, which the server did not report here.
      EXPECT_FALSE(Shown("DialogOver/DialogFriendApplyOver/MyApplyMax"));
    } else {
      EXPECT_EQ(Label(std::string(c.dialog) + "/text_confirm_disable_applicate"), c.text);
      // The pending dialog type is back to none once the dialog is up, so it will not be shown a
      // second time.
      EXPECT_EQ(StdFriend::getMaxDialogViewType(), StdFriend::MAX_DIALOG_NONE) << c.result;
      // Its close (or the back key) takes it down with its back-key entry.
      Press(std::string(c.dialog) + "/ButtonClose");
      h.Step(2);
      EXPECT_FALSE(Shown(c.dialog)) << c.result;
    }
  }
}

TEST_F(FriendScene, ApplyingWithTheSentRequestsFullShowsTheOverDialogAndSendsNothing) {
  // One request is already sent in the sample, so a limit of 1 is reached and the scene can refuse
  // by itself, without asking the server.
  AnswerWith("get_friend_data", {{"friend_apply_max", "1"}});
  FriendManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  Search(scene, "2003");
  Press("DialogSearch/found(検索にユーザーがヒット)/button_applicate");
  // Two frames are enough, as there is no request to wait for.
  h.Step(2);
  EXPECT_TRUE(server.Calls("/web/friend/exe_friend_applicate.php").empty());
  EXPECT_FALSE(Shown("DialogSearch"));
  EXPECT_TRUE(Shown("DialogOver/DialogFriendApplyOver/MyApplyMax"));
  EXPECT_FALSE(Shown("DialogOver/DialogFriendApplyOver/FriendApplyMax"));
  h.PressBack();
  h.Step(2);
  // A press of the back key takes down one layer: the dialog goes and the scene stays.
  EXPECT_FALSE(Shown("DialogOver")) << "the back key closes the over dialog first";
  EXPECT_EQ(engine::ActiveSceneName(), FriendManager::SCENE_NAME);
}

TEST_F(FriendScene, BackKeyClosesADialogAndTheFooterClearsTheStore) {
  FriendManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  Press("SearchButton");
  ASSERT_TRUE(Shown("DialogSearch"));
  h.PressBack();
  h.Step(2);
  EXPECT_FALSE(Shown("DialogSearch"));
  EXPECT_EQ(engine::ActiveSceneName(), FriendManager::SCENE_NAME);
  Press("header/btn_home");
  // Checked before the wait for the home scene, so it is the press that empties the store and not
  // the change of scene.
  EXPECT_TRUE(StdFriend::getFriendList().empty());
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("HomeStandIn") != nullptr; }));
}

}  // namespace
