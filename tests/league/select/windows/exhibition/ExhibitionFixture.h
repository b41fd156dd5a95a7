/*
 * Builds the exhibition select scene for tests and offers helpers to read and tap it. SetUp fixes
 * the action points and holds the captains' icons first. A test then calls OpenExhibitions,
 * appends rows with AddExhibition and calls Rebuild, which starts the select window again over the
 * changed list. The action points live in UserData and outlast a test, so TearDown sets them to 99
 * of 99 after each one.
 */
#pragma once

// The select scene in exhibition mode with its real exhibition windows: exhibitions (with
// reward rows) put straight into the scene's list, the action points set, the captains'
// icons held as loaded.

#include <memory>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2DeckData.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "tests/league/select/windows/LeagueWindowsFixture.h"
#include "tests/support/pictures/HeldPictures.h"
#include "ui/control/ButtonAction.h"

namespace selecttest {

using League2Select::SubWnd_ExhibitionSelect;

class ExhibitionTest : public LeagueWindowsTest {
 protected:
  void SetUp() override {
    LeagueWindowsTest::SetUp();
    // With 30 of 50, a cost up to 30 can be played, while a cost of 31 to 50 is short of points
    // but still within the maximum.
    SetAp(30, 50);
    testsupport::HoldCharaIcons({3001, 3002, 3003}, testsupport::PlainSprite("chara"),
                                "ExhibitionTests");
  }
  void TearDown() override {
    SetAp(99, 99);
    LeagueWindowsTest::TearDown();
  }
  static void SetAp(int32_t now, int32_t max) {
    UserData::UpdSetUserData(Dict{{"act", now}, {"act_max", max}});
  }

  // An exhibition with reward texts (win, join, manual).
  std::shared_ptr<Exhibition2DataM> AddExhibition(int32_t id, int32_t use_act,
                                                  const std::string& win = "",
                                                  const std::string& join = "",
                                                  const std::string& manual = "") {
    auto row = std::make_shared<Exhibition2DataM>();
    row->_exhibition_id = id;
    row->_use_act = use_act;
    row->_name = "Exhibition " + std::to_string(id);
    auto reward = std::make_shared<Exhibition2RewardDataM>();
    ReadStatus status;
    // Rewards go in as text, entries parted by "|" with three numbers each: "3,0,200|5,0,1" holds
    // two rewards.
    reward->SetData_fromMetaObj(Dict{{"exhibition_id", id},
                                     {"reward_win", win},
                                     {"reward_join", join},
                                     {"reward_manual", manual}},
                                status);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this method must
    // return the row.
    EXPECT_TRUE(status) << status.error();
    row->SetRewardData(reward);
    // The list and the caller share one row, so a test can pass the returned pointer straight to
    // SetSelectExhibition.
    manager->Data()._exhibition_data_m_list.push_back(row);
    return row;
  }
  // Deck 1 with the user's card 11 as captain: what the lineup deck window hands the start.
  static std::shared_ptr<League2DeckData> CaptainDeck() {
    auto deck = League2DeckData::Create();
    deck->_deck_id = 1;
    auto node = std::make_shared<League2DeckNode>();
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 11;
    card->_user_id = UserData::GetUserId();
    card->_captain = 1;
    node->_chara_man_id = 11;
    node->SetCharaDataEx(card);
    deck->AddNode(node);
    return deck;
  }
  // Exhibition mode, settled on the exhibition select window.
  void OpenExhibitions() {
    Open({"1"});
    // A failure ends only this helper; the calling test runs on.
    ASSERT_EQ(manager->ActiveSubWnd(), &SelectWnd());
  }
  void Rebuild() {
    SelectWnd().StartWnd();
    h.Step(2);
  }
  SubWnd_ExhibitionSelect& SelectWnd() {
    return *manager->GetSubWndClass<SubWnd_ExhibitionSelect>();
  }
  template <class T>
  T& Wnd() {
    return *manager->GetSubWndClass<T>();
  }
  static std::string TextOf(engine::SceneObject* base, const std::string& path) {
    engine::SceneObject* obj = base ? base->Find(path) : nullptr;
    auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return text ? text->_text : "<none>";
  }
  static bool Shown(engine::SceneObject* base, const std::string& path) {
    engine::SceneObject* obj = base ? base->Find(path) : nullptr;
    // An active object under a hidden parent counts as not shown. A missing one also gives false,
    // so false alone does not tell hidden from absent.
    return obj && obj->activeInHierarchy();
  }
  static void Tap(engine::SceneObject* base, const std::string& path) {
    engine::SceneObject* obj = base ? base->Find(path) : nullptr;
    ASSERT_NE(obj, nullptr) << path;
    auto* button = obj->GetComponent<ButtonAction>();
    ASSERT_NE(button, nullptr) << path;
    // Runs the button's action directly; no touch position or collider takes part.
    button->Action();
  }
};

}  // namespace selecttest
