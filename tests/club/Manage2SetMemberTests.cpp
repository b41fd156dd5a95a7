// The staff assignment screen against the sample club: the slots of a facility with their
// opening levels, the list's location marks, placing and freeing players in the held club
// record, the free-players toggle, the facility tabs and the scrolling list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/manage/Manage2Facility.h"
#include "club/manage/Manage2Manager.h"
#include "club/manage/Manage2Select.h"
#include "club/manage/Manage2SetMember.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/Deck2.h"
#include "display/icon/ObjectIcon.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/TapPoint.h"
#include "team/card/CharaDetailWindow.h"
#include "tests/club/ClubFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/list/ScrollControlList.h"

namespace {

using Manage2::Manage2Manager;
using Manage2::Manage2SetMember;
using DataType = GameLib::UserDataManager::DataType;

// Builds a card whose picture id follows from its man id, 103 giving 3103, and whose top level is
// 50, so only a card made at level 50 counts as full. The icon bundles are named by the same
// picture id.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t man_id, int32_t lv, int32_t company) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = man_id;
  card->_chara_id = 3000 + man_id;
  card->_lv = lv;
  card->_max_lv = 50;
  // The ability that the Office's bonus is worked out from: in the row test 30 gives +8 and 50
  // gives +13.
  card->_param[6] = company;
  return card;
}

// Sets up six players, one for each situation a list row can show, and walks through the scene to
// the staff screen. Tests act by pressing objects, then compare what the screen shows with the
// staff lists in the held record.
class Manage2SetMemberScene : public clubtest::ClubTest {
 protected:
  void SetUp() override {
    ClubTest::SetUp();
    // The flag is static and outlives the scene, so a test that turned it on would narrow the list
    // of the next one. It is reset here and again in TearDown.
    Manage2SetMember::_IsOnlyCanLocation = false;
    WriteMaster("manage_build_data_m");
    WriteMaster("manage_build_log_type_data_m");
    for (const char* path :
         {"web/manage/get_manage2_data.php", "web/manage/exe_manage2_extend.php"})
      Serve(path);
    RegisterWithoutStartChecks<Manage2Manager>("Manage2Manager");
    // The sample club: 101 on the office staff, 102 on the clubhouse staff.
    GameLib::GameMgr::CharaDataMap cards;
    // 103 and 106 are free, 104 is put in the deck and 105 on the expedition below. 103 has the
    // higher ability; 106 stands at the top level with an ability of 0.
    for (const auto& card : {Card(101, 10, 30), Card(102, 10, 30), Card(103, 10, 50),
                             Card(104, 10, 30), Card(105, 10, 30), Card(106, 50, 0)})
      cards.emplace(card->_man_id, card);
    const auto game = GameLib::GameMgr::GetInstance();
    game->SetCharaDataArray(cards);
    // Their icons held as loaded, so the scene's icon load ends without the picture server.
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "icon");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "icon");
    // Each bundle has to carry the very path that the card's picture id gives, or the load would
    // not find it held. All of them share the one small sprite, as these tests don't compare the
    // pictures.
    for (const auto& [man_id, card] : cards)
      GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_icon(card->_chara_id, 0, 0),
                               {sprite}),
          "Manage2SetMemberTests");
    // Puts 104 in the team with an empty bench, which blocks her from staff work.
    Deck2::DeckData deck;
    deck._member_list = std::vector<int32_t>{104};
    deck._bench_list = std::vector<int32_t>{};
    game->SetDeckData(1, deck);
    // Sends 105 on the expedition, the other reason for a block besides a staff post or a place in
    // the team.
    auto expedition = std::make_shared<GameLib::ExpeditionData::ExditionUserData>();
    expedition->UpdateMember({105});
    GameLib::UserDataManager::GetInstance()->SetData(DataType::EXPEDITION, expedition);
  }
  void TearDown() override {
    Manage2SetMember::_IsOnlyCanLocation = false;
    ClubTest::TearDown();
  }
  // Into the staff screen of the office, through the select and the facility view.
  Manage2SetMember* Enter() {
    // Three waits in a row: scene prepared, facility view ready, staff screen ready. Each press
    // needs the screen before it to be set up. The checks are EXPECTs because the function returns
    // a value, so the caller asserts the pointer it gets.
    Leave(Manage2Manager::SCENE_NAME);
    EXPECT_TRUE(StepUntil([] {
      auto* scene = Manage2Manager::Active();
      return scene && scene->IsPreparationEnd();
    }));
    // Taken anew on each call, since a test may leave and enter again, and then the earlier scene
    // pointer and mode pointer are no longer the ones to use.
    _scene = Manage2Manager::Active();
    if (!_scene) return nullptr;
    h.Step(2);
    auto* select =
        dynamic_cast<Manage2::Manage2Select*>(_scene->GetModeObject(Manage2Manager::Mode::Select));
    EXPECT_TRUE(Press(select->GetMainObject(), "Company"));
    EXPECT_TRUE(StepUntil([&] { return ModeReady(Manage2Manager::Mode::Facility); }));
    auto* view = dynamic_cast<Manage2::Manage2Facility*>(
        _scene->GetModeObject(Manage2Manager::Mode::Facility));
    // The staff button in the facility view's left panel opens the assignment screen for the
    // facility in view, here the Office.
    EXPECT_TRUE(Press(view->GetMainObject(),
                      "Scroll/ScrollList/Tab2/Window/Interface/left_area/btn_addstuff"));
    EXPECT_TRUE(StepUntil([&] { return ModeReady(Manage2Manager::Mode::SetMember); }));
    h.Step(2);
    return dynamic_cast<Manage2SetMember*>(_scene->GetModeObject(Manage2Manager::Mode::SetMember));
  }
  // Reads _scene without a check, so it may be called only after Enter has found the scene.
  bool ModeReady(Manage2Manager::Mode mode) const {
    return _scene->GetMode() == mode && _scene->IsEndSetupMode();
  }
  // The list row that shows the card; null when the card is not in the shown rows.
  static engine::SceneObject* Row(const Manage2SetMember& mode, int32_t man_id) {
    // Looks only at visible rows with a card, since the rows are pooled and get filled again as
    // the list changes. For that reason the tests ask for a row afresh after a change and do not
    // keep the pointer. A missing list also gives null.
    engine::SceneObject* list = mode.GetMainObject()->Find("Right/List/List/ListList");
    for (int i = 0; list && i < list->childCount(); ++i) {
      engine::SceneObject* row = list->GetChild(i);
      auto* unit = row->GetComponent<Manage2::ListUnit>();
      if (row->activeSelf() && unit && unit->GetCharaData() &&
          unit->GetCharaData()->_man_id == man_id)
        return row;
    }
    return nullptr;
  }
  // Reads the held record and not the screen, one number per slot, with -1 for an empty one.
  static std::vector<int32_t> Staff(int32_t type) {
    return Manage2Manager::ClubRecord()->GetCharaManIdList(type);
  }
  static engine::SceneObject* Slot(const Manage2SetMember& mode, int32_t index) {
    return mode.GetStaffUnit(index).GetMainObject();
  }

  // Set by Enter and not owned; null until then, or when the scene did not come up.
  Manage2Manager* _scene = nullptr;
};

// Goes through the three states of a slot in one facility, filled, empty and locked, and through
// the difference between the cursor and a slot that the player has really tapped.
TEST_F(Manage2SetMemberScene, ShowsTheFacilitySlotsWithTheirOpeningLevels) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  engine::SceneObject* screen = mode->GetMainObject();
  // The office stands at level 3: three slots at its top level, the third opening at 4.
  for (int32_t i = 0; i < Manage2SetMember::STAFF_SLOTS; ++i)
    EXPECT_EQ(Slot(*mode, i)->activeInHierarchy(), i < 3) << i;
  // Slot 0 holds 101 and shows her icon in place of the empty button; slot 1 is open but free;
  // slot 2 is closed.
  EXPECT_TRUE(Shown(Slot(*mode, 0), "Icon"));
  EXPECT_FALSE(Shown(Slot(*mode, 0), "btn_paneled_empty"));
  EXPECT_TRUE(Shown(Slot(*mode, 1), "btn_paneled_empty"));
  EXPECT_TRUE(Shown(Slot(*mode, 2), "Close"));
  EXPECT_EQ(Text(Slot(*mode, 2), "Close/Lv/0"), "4");
  EXPECT_TRUE(mode->GetStaffUnit(2).IsLocked());
  // The cursor on slot 0, yet the panel waits for a tap.
  EXPECT_EQ(mode->GetSelectIconIndex(), 0);
  EXPECT_TRUE(Shown(Slot(*mode, 0), "Cursor_c76"));
  EXPECT_TRUE(Shown(screen, "Right/List/NoSelectImg"));
  EXPECT_FALSE(Shown(screen, "Right/List/SelectedPlayer"));
  EXPECT_TRUE(Shown(screen, "Left/typeDisp/company"));
  EXPECT_FALSE(Shown(screen, "Left/typeDisp/stadium"));
  EXPECT_EQ(mode->GetMneuMarqueeString(), "Select the position, then tap the player to assign.");
  // A tap on a locked slot selects nothing.
  EXPECT_TRUE(Press(Slot(*mode, 2), ""));
  EXPECT_EQ(mode->GetSelectIconIndex(), 0);
  // Slot 0 already had the cursor, yet this tap is what brings up the player panel. The index
  // alone therefore does not tell whether a slot was tapped.
  EXPECT_TRUE(Press(Slot(*mode, 0), ""));
  EXPECT_TRUE(Shown(screen, "Right/List/SelectedPlayer"));
  EXPECT_FALSE(Shown(screen, "Right/List/NoSelectImg"));
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("club_staff").empty());
}

// One row per situation: staff of the Office, staff of another facility, free, in the team, on an
// expedition, and free with nothing to add.
TEST_F(Manage2SetMemberScene, RowsShowWhereEachPlayerIsAndWhatSheWouldAdd) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  // A null mark stands for a free player, and the checks below turn it into "no block shown" and
  // "button valid".
  struct Case {
    int32_t man_id;
    const char* mark;  // shown below "CantSelect", or null for a free player
    const char* value;
  };
  // Office level 3 (base 300): 30 of 99 adds ceil(7.27) = 8, 50 adds 13, 0 adds 0.
  const Case cases[] = {
      {101, "case_staff/company", "+8"}, {102, "case_staff/clubhouse", "+8"}, {103, nullptr, "+13"},
      {104, "case_teamMember", "+8"},    {105, "case_expedition", "+8"},      {106, nullptr, "+0"}};
  for (const Case& c : cases) {
    engine::SceneObject* row = Row(*mode, c.man_id);
    // Null would mean that the card is not among the visible rows, and the checks below read
    // through this pointer.
    ASSERT_TRUE(row) << c.man_id;
    // The parent object shows exactly when there is a reason for a block; the child below it then
    // says which one.
    EXPECT_EQ(Shown(row, "CantSelect"), c.mark != nullptr) << c.man_id;
    if (c.mark) {
      EXPECT_TRUE(Shown(row, std::string("CantSelect/") + c.mark)) << c.man_id;
    }
    EXPECT_FALSE(Shown(row, "CantSelect/case_injury")) << c.man_id;
    // A blocked row's button is marked invalid as well, so the mark and the button have to agree.
    EXPECT_EQ(row->Find("Icon")->GetComponent<ButtonAction>()->_invalid_flg, c.mark != nullptr)
        << c.man_id;
    EXPECT_EQ(Text(row, "ManageAbility/text_status_title"), "Gold") << c.man_id;
    // The value scales with the ability and rounds up: 30 gives 7.27 and so +8, and 50 gives 50/30
    // of that, 12.12, and so +13. Blocked players show their value too.
    EXPECT_EQ(Text(row, "ManageAbility/_dytext_count"), c.value) << c.man_id;
  }
  // 103 is at level 10 of 50, 106 at 50 of 50; the full card also drops the label for the next
  // level.
  EXPECT_FALSE(Shown(Row(*mode, 103), "Chara_name1/texts/text_LEVELMAX"));
  EXPECT_TRUE(Shown(Row(*mode, 106), "Chara_name1/texts/text_LEVELMAX"));
  EXPECT_FALSE(Shown(Row(*mode, 106), "Chara_name1/texts/_dytext_next"));
  // A blocked player cannot be placed, even by a call that bypasses her invalid button.
  mode->OnSelectCharaFunc(GameLib::GameMgr::GetInstance()->GetCharaData(104));
  // The cursor rests on slot 0 from the start, so if the call had been accepted, 104 would stand
  // there in place of 101.
  EXPECT_EQ(Staff(0), (std::vector<int32_t>{101, -1}));
}

// Follows one slot through replacing, a freeing that has no effect and a real one, then out of the
// scene, where the result is sent.
TEST_F(Manage2SetMemberScene, PlacingAndFreeingChangeTheHeldRecord) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  // Slot 0 holds 101: placing 103 there frees 101, whose row loses its staff mark.
  ASSERT_TRUE(Press(Row(*mode, 103), "Icon"));
  // No slot was tapped first: the player goes to slot 0, where the cursor starts, and takes the
  // place of the one who held it.
  EXPECT_EQ(Staff(0), (std::vector<int32_t>{103, -1}));
  EXPECT_FALSE(Shown(Row(*mode, 101), "CantSelect"));
  EXPECT_TRUE(Shown(Row(*mode, 103), "CantSelect/case_staff/company"));
  // The total is now that of 103 alone; the +8 of 101 left with her.
  EXPECT_EQ(Text(mode->GetMainObject(), "Left/_dytext_addition"), "+13");
  // Freeing an empty slot changes nothing; freeing slot 0 empties it.
  ASSERT_TRUE(Press(Slot(*mode, 1), ""));
  // The button acts on the selected slot, which is the empty slot 1 here, so 103 in slot 0 must
  // stay.
  ASSERT_TRUE(Press(mode->GetMainObject(), "Left/btn_do_empty"));
  EXPECT_EQ(Staff(0), (std::vector<int32_t>{103, -1}));
  ASSERT_TRUE(Press(Slot(*mode, 0), ""));
  ASSERT_TRUE(Press(mode->GetMainObject(), "Left/btn_do_empty"));
  EXPECT_EQ(Staff(0), (std::vector<int32_t>{-1, -1}));
  EXPECT_TRUE(Shown(Slot(*mode, 0), "btn_paneled_empty"));
  // With nobody left in the selected slot, the panel goes back to its picture for no selection.
  EXPECT_TRUE(Shown(mode->GetMainObject(), "Right/List/NoSelectImg"));
  // The back key returns to the facility view; leaving sends the changed staff.
  h.PressBack();
  EXPECT_TRUE(StepUntil([&] { return ModeReady(Manage2Manager::Mode::Facility); }));
  // Drops the fetch made on entry, so the single call expected after leaving is the staff sync.
  server.loopback().ClearRequests();
  Leave("ownerroom");
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }));
  const auto calls = server.Calls("/web/manage/get_manage2_data.php");
  ASSERT_EQ(calls.size(), 1u);
  // Both Office slots and the stadium's slot are empty, and 102 is still in the clubhouse.
  EXPECT_EQ(calls[0].Field("member"), "-1,-1|-1|102");
}

// The toggle keeps only the players who can be placed, follows each placing, and holds its state
// across visits.
TEST_F(Manage2SetMemberScene, TheFreeToggleNarrowsTheListAndOutlivesTheScene) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->GetShownList().size(), 6u);
  ASSERT_TRUE(Press(mode->GetMainObject(), "Right/btn_narrow"));
  EXPECT_TRUE(Shown(mode->GetMainObject(), "Right/btn_narrow/narrow-selected"));
  EXPECT_FALSE(Shown(mode->GetMainObject(), "Right/btn_narrow/narrow"));
  std::vector<int32_t> shown;
  for (const auto& card : mode->GetShownList()) shown.push_back(card->_man_id);
  // Sorted before comparing, as only the members of the list matter here and not their order.
  std::sort(shown.begin(), shown.end());
  // The other four are blocked: 101 and 102 as staff, 104 by the team, 105 by the expedition.
  EXPECT_EQ(shown, (std::vector<int32_t>{103, 106}));
  // Placing 103 takes her off the list.
  ASSERT_TRUE(Press(Row(*mode, 103), "Icon"));
  EXPECT_EQ(Row(*mode, 103), nullptr);
  // The size stays at two through a swap: 103 leaves the list as she becomes staff, and 101,
  // pushed out of slot 0, is free again. The list is then 101 and 106.
  ASSERT_EQ(mode->GetShownList().size(), 2u) << "101, freed from slot 0, joins";
  // The toggle stands on the next visit.
  Leave("ownerroom");
  // Waits until the other scene is up, so the second Enter starts a new club scene instead of
  // finding the old one.
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }));
  mode = Enter();
  ASSERT_TRUE(mode);
  EXPECT_TRUE(Manage2SetMember::_IsOnlyCanLocation);
  EXPECT_TRUE(Shown(mode->GetMainObject(), "Right/btn_narrow/narrow-selected"));
}

// Uses 20 cards, more than fit in the view, and reaches the end of the list first by flicks and
// then by a direct jump.
TEST_F(Manage2SetMemberScene, TheListScrollsThroughMoreCardsThanItsRows) {
  const auto game = GameLib::GameMgr::GetInstance();
  // A copy of the map, so the new cards count only once the whole map is set again, which has to
  // come before Enter.
  GameLib::GameMgr::CharaDataMap cards = game->GetCharaDataArray();
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "icon");
  auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "icon");
  for (int32_t man_id = 107; man_id <= 120; ++man_id) {
    cards.emplace(man_id, Card(man_id, 10, 30));
    // The added cards need held icons like the first six, or the scene's icon load would turn to
    // the picture server.
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
        GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_icon(3000 + man_id, 0, 0),
                             {sprite}),
        "Manage2SetMemberTests");
  }
  game->SetCharaDataArray(cards);
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  engine::SceneObject* content = mode->GetMainObject()->Find("Right/List/List/ListList");
  auto* list = content->GetComponent<ScrollControlList>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetNum(), 20);
  // The ids that the visible rows show at the moment of the call, read again after each scroll.
  const auto shown = [&] {
    std::vector<int32_t> ids;
    for (engine::SceneObject* row : content->children()) {
      auto* unit = row->GetComponent<Manage2::ListUnit>();
      if (row->activeSelf() && unit && unit->GetCharaData())
        ids.push_back(unit->GetCharaData()->_man_id);
    }
    return ids;
  };
  EXPECT_LE(content->childCount(), Manage2SetMember::LIST_ROWS) << "a pool, not a row a card";
  // Read from the screen's own list and not taken to be 120, since the order is up to the list.
  const int32_t last = mode->GetShownList().back()->_man_id;
  const auto top = shown();
  // The last card has to start out of view, or reaching it later would show nothing.
  EXPECT_EQ(std::count(top.begin(), top.end(), last), 0) << "the last card is out of view";
  // A player's flicks up over the rows' names bring up the later cards; the rows' buttons
  // still take taps over the list's touch area.
  std::string why;
  EXPECT_TRUE(engine::TapPointOf(*Row(*mode, top.front())->Find("btn_detail"), &why, true)) << why;
  for (int i = 0; i < 8 && !Row(*mode, last); ++i) {
    // Flicks 300 upwards along x 754, over the names. At most eight are tried, and the loop stops
    // once the last card has a row.
    h.Flick({754, 120}, {754, 420}, 6);
    h.Step(30);
  }
  EXPECT_TRUE(Row(*mode, last)) << "flicks over the list do not reach its end";
  list->SetPosY_fromRate(1.0f, false, true);
  h.Step(2);
  const auto bottom = shown();
  // Exactly one, so two pooled rows showing the same card would fail as well.
  EXPECT_EQ(std::count(bottom.begin(), bottom.end(), last), 1) << "scrolled to the end";
  // The first card has gone out of view, which shows that the rows moved on and that the view did
  // not just grow.
  EXPECT_EQ(std::count(bottom.begin(), bottom.end(), mode->GetShownList().front()->_man_id), 0);
}

// Changing the facility has to redraw tabs, slots and list rows together, and put the selection
// back.
TEST_F(Manage2SetMemberScene, TabsShowBuiltFacilitiesAndStartAtSlotZero) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  engine::SceneObject* tabs = mode->GetMainObject()->Find("Left/Tab");
  EXPECT_TRUE(Shown(tabs, "Tab_Company/On"));
  EXPECT_FALSE(Shown(tabs, "Tab_Company/Off"));
  EXPECT_TRUE(Shown(tabs, "Tab_ClubHouse/Off"));
  // Moves the selection to slot 1 first, so that the return to 0 after the tab change can be seen.
  ASSERT_TRUE(Press(Slot(*mode, 1), ""));
  ASSERT_TRUE(Press(tabs, "Tab_ClubHouse/Off"));
  // Facilities are numbered from 0: Office, stadium, clubhouse.
  EXPECT_EQ(_scene->GetSelectedFacility(), 2);
  EXPECT_EQ(mode->GetSelectIconIndex(), 0);
  EXPECT_TRUE(Shown(tabs, "Tab_ClubHouse/On"));
  EXPECT_TRUE(Shown(tabs, "Tab_Company/Off"));
  EXPECT_TRUE(Shown(mode->GetMainObject(), "Left/typeDisp/clubhouse"));
  // Clubhouse level 1: slot 0 holds 102, slots 1 and 2 open at 3 and 4.
  EXPECT_TRUE(Shown(Slot(*mode, 0), "Icon"));
  EXPECT_EQ(Text(Slot(*mode, 1), "Close/Lv/0"), "3");
  EXPECT_EQ(Text(Slot(*mode, 2), "Close/Lv/0"), "4");
  // The same row read "Gold" for the Office; the clubhouse brings experience, so the list must
  // have been redrawn for the new facility.
  EXPECT_EQ(Text(Row(*mode, 103), "ManageAbility/text_status_title"), "EXP");
}

// The second group of the reply's levels, "0,0", is the stadium's. The clubhouse at level 1 keeps
// its tab and serves as the comparison.
TEST_F(Manage2SetMemberScene, AFacilityNotBuiltHasNoTab) {
  // The stadium at level 0.
  server.Answer("/web/manage/get_manage2_data.php",
                R"({"res_code":0,"udres":{"14":"2\t0:101,-1|1:-1|2:102\t3,0|0,0|1,0",)"
                R"("16":"1\t2000000000\t"}})");
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  engine::SceneObject* tabs = mode->GetMainObject()->Find("Left/Tab");
  EXPECT_FALSE(Shown(tabs, "Tab_Studium"));
  EXPECT_TRUE(Shown(tabs, "Tab_ClubHouse"));
}

// Selection and placing are both called directly here, so it is the methods themselves that are
// tested and not the button's state.
TEST_F(Manage2SetMemberScene, ALockedSlotTakesNoOneWhoeverCalls) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  ASSERT_TRUE(Press(Slot(*mode, 1), ""));
  ASSERT_TRUE(mode->GetStaffUnit(2).IsLocked());
  // A call that bypasses the locked slot's invalid button keeps the selection where it was.
  mode->OnSelect(2);
  // Slot 1 was tapped before, so a value of 2 would mean that the locked slot had been taken.
  EXPECT_EQ(mode->GetSelectIconIndex(), 1);
  mode->OnSelectCharaFunc(GameLib::GameMgr::GetInstance()->GetCharaData(103));
  // 101 keeps slot 0 and 103 lands in slot 1, the last open slot chosen.
  EXPECT_EQ(Staff(0), (std::vector<int32_t>{101, 103})) << "placed in the open slot chosen";
}

// Checks the icon size in the rows, then opens two details and follows the key under which each
// portrait is loaded.
TEST_F(Manage2SetMemberScene, RowsShowLargeIconsAndEachDetailTakesANewPortraitKey) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  for (int32_t man_id : {101, 103}) {
    auto* icon = Row(*mode, man_id)->Find("Icon")->GetComponent<ObjectIcon>();
    ASSERT_TRUE(icon) << man_id;
    EXPECT_EQ(icon->size(), ObjectIconKinds::SIZE::SIZE_76) << man_id;
  }
  std::vector<std::string> keys;
  for (int32_t man_id : {103, 106}) {
    ASSERT_TRUE(Press(Row(*mode, man_id), "btn_detail")) << man_id;
    h.Step(2);
    // The window gives only its current key, so it is noted after each opening, before the next
    // one changes it.
    keys.push_back(Team::CharaDetailWindow::asset_key());
  }
  ASSERT_EQ(keys.size(), 2u);
  // rfind with a start of 0 can match only at the beginning, so this tests that the key starts
  // with the scene's own prefix.
  EXPECT_EQ(keys[0].rfind(std::string(Manage2Manager::ASSET_KEY) + "_ALKC_", 0), 0u) << keys[0];
  EXPECT_NE(keys[0], keys[1]) << "each opening its own key";
  // Compares the contents and the order: the manager holds these two keys as they were opened, and
  // no others.
  EXPECT_EQ(_scene->PortraitKeys().Keys(), keys) << "the manager's keys, released at its end";
}


// The screen stands above the common footer's band (0.7 high at the foot of the 6.4 high
// screen, 70 of 640 pixels), the list's view included, and each list row is as tall as the
// card icon it shows.
TEST_F(Manage2SetMemberScene, TheScreenStandsAboveTheFooterAndEachRowHoldsItsIcon) {
  Manage2SetMember* mode = Enter();
  ASSERT_TRUE(mode);
  engine::SceneObject* screen = mode->GetMainObject();
  // With 0 at mid-screen and y upwards, the band's top lies at -2.5.
  constexpr float kFooterTop = -3.2f + 0.7f;
  for (const char* path : {"Left/plate", "Right/plate", "Left/btn_do_empty",
                           "Right/List/SelectedPlayer/Normal", "Right/List/NoSelectImg"}) {
    engine::SceneObject* obj = screen->Find(path);
    ASSERT_TRUE(obj) << path;
    // Takes the sprites below each object as well as its own, so a child that hangs lower than its
    // parent is caught and named by its path. The small slack of 0.001 absorbs float rounding.
    for (auto* sprite : obj->GetComponentsInChildren<engine::SpriteRenderer>(true))
      EXPECT_GE(sprite->bounds().min().y, kFooterTop - 1e-3f)
          << sprite->gameObject()->Path() << " runs under the footer";
  }
  auto* camera = screen->Find("Right/List/List/list_camera")->GetComponent<engine::Camera>();
  ASSERT_TRUE(camera);
  // The camera's rect is a share of the screen counted from its foot, so the list may start no
  // lower than 70/640, about 0.109.
  EXPECT_GE(camera->rect().y, 70.0f / 640.0f - 1e-3f) << "the list's foot is under the footer";
  engine::SceneObject* row = Row(*mode, 101);
  ASSERT_TRUE(row);
  // The distance from one row to the next, which the row's plate must not exceed.
  const float interval =
      screen->Find("Right/List/List/ListList")->GetComponent<ScrollControlList>()->GetInterval().y;
  // The icon's picture as the art set draws a heroine's icon: 120 pixels at 100 a unit.
  auto* picture = row->Find("Icon/icon")->GetComponent<engine::SpriteRenderer>();
  // The sprite held for the tests is 4 pixels at 4 a unit, just 1 unit high. This one is 120 at
  // 100, so 1.2 units, and the row is measured with the larger picture.
  auto texture = engine::Texture::Create(120, 120, engine::Color::White(), "icon120");
  picture->SetSprite(
      engine::Sprite::Create(texture, {0, 0, 120, 120}, {0.5f, 0.5f}, 100.0f, "icon120"));
  const float icon = picture->bounds().size().y;
  const float plate = row->Find("Normal")->GetComponent<engine::SpriteRenderer>()->bounds().size().y;
  // Together with the next check this gives a chain: icon no higher than plate, plate no higher
  // than the row distance.
  EXPECT_GE(plate, icon) << "the icon overflows its row";
  EXPECT_GE(interval, plate) << "the rows overlap";
  // The top row is found through the shown list's first card, since 101 need not be the one on
  // top.
  engine::SceneObject* first = Row(*mode, mode->GetShownList().front()->_man_id);
  ASSERT_TRUE(first);
  // The orthographic size is half the view's height, so the camera's y plus that size is the upper
  // edge of what it draws.
  EXPECT_LE(first->Find("Normal")->GetComponent<engine::SpriteRenderer>()->bounds().max().y,
            camera->gameObject()->position().y + camera->orthographicSize() + 1e-3f)
      << "the first row's top is cut off";
}

}  // namespace
