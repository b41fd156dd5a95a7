#pragma once

// The select scene walked from the division confirm window through the rental choice to the
// lineup: the user's decks of own cards, a rental offer of one friend's player and a league
// opponent answered by the matching.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/Deck2.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/records/League2DeckData.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "league/select/lineup/SelectTeamEdit.h"
#include "league/select/lineup/SubWnd_GameStarting.h"
#include "league/select/lineup/SubWnd_RentalSelect.h"
#include "league/select/lineup/SubWnd_TeamEdit.h"
#include "league/select/lineup/TeamEditNode.h"
#include "league/select/lineup/TeamEditTeam.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/league/select/windows/LeagueWindowsFixture.h"
#include "tests/support/pictures/HeldPictures.h"
#include "ui/control/ButtonAction.h"

namespace selecttest {

using GameLib::LeagueMasterTables;
using League2Select::SelectTeamEdit;
using League2Select::SubWnd_GameStarting;
using League2Select::SubWnd_RentalSelect;
using League2Select::SubWnd_TeamEdit;
using League2Select::TeamEditNode;
using League2Select::TeamEditTeam;

inline constexpr const char* kRentalAnswerPath = "/web/league2/get_rental_data.php";
inline constexpr const char* kMatchingPath = "/web/league2/exe_matching_league_game.php";
inline constexpr const char* kStartLeaguePath = "/web/league2/exe_start_league.php";

// The packed card record of the rental and matching answers.
inline std::string PackedCard(int32_t user_id, int32_t man_id, int32_t chara_id) {
  return std::to_string(user_id) + "," + std::to_string(man_id) + "," + std::to_string(chara_id) +
         ",0,7,30,5000,0,0,50,640,470,380,330,1000,800,800,800,800,"
         "0\\t0\\t10\\t0\\t0\\t1\\t0\\t-1\\t-1,,1,15,0,0,0,0,0,0,0,0,0,0";
}

class LineupTest : public LeagueWindowsTest {
 protected:
  static constexpr int32_t kFriend = 2001;
  static constexpr int32_t kRentalCard = 601;
  static constexpr int32_t kEnemy = 9100;

  void SetUp() override {
    LeagueWindowsTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadSampleLeague({2}));
    server.Answer(kRentalAnswerPath,
                  std::string(R"({"res_code":0,"friend_user_id_ary":{"0":"2001"},)") +
                      R"("rental_user_data_ary":{"0":{"owner_user_id":2001,"owner_type":0,)" +
                      R"("owner_lv":24,"owner_name":"Mika","captain_chara_id":3001}},)" +
                      R"("rental_chara_data_ary":{"0":{"n":")" +
                      PackedCard(kFriend, kRentalCard, 3009) + R"("}}})");
    server.Answer(kMatchingPath, MatchingAnswer());
    HoldIcons({3001, 3009, 3011, 3012});
    HoldUniform(SubWnd_GameStarting::DEFAULT_UNIFORM_ID);
    // The figure animations, as the scene's start-up load finds them in the install.
    for (const auto& bundle : League2Select::Main_League2Select::CharaSspBundles())
      ASSERT_TRUE(
          testsupport::AddSspPack(std::string("ssp5/") + bundle.ssp_id, {bundle.name}, "LineupTests"));
  }

  static std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return testsupport::PlainSprite(name);
  }
  // A uniform's two body pictures held as loaded; their textures are named "<id>/uniform_0N".
  static void HoldUniform(const std::string& uniform_id) {
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_UNIFORM,
        GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_uniform3(uniform_id),
                             {Picture(uniform_id + "/uniform_00", "uniform_00"),
                              Picture(uniform_id + "/uniform_01", "uniform_01")}),
        "LineupTests");
  }
  static std::shared_ptr<engine::Sprite> Picture(const std::string& texture_name,
                                                 const std::string& name) {
    return testsupport::PlainSprite(name, texture_name);
  }
  // The heroines' icons, standing pictures and league faces held as loaded, so that the
  // windows' loads end at once (faces left out for `faceless`).
  static void HoldIcons(const std::vector<int32_t>& chara_ids, bool faceless = false) {
    for (int32_t chara_id : chara_ids) {
      const std::string face = std::to_string(chara_id) + "/sd_face_0";
      testsupport::HoldBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE,
          GameLib::GameAssetMgr::GetPath_chara_league(chara_id),
          faceless ? std::vector<std::shared_ptr<engine::Sprite>>{Picture("chara")}
                   : std::vector<std::shared_ptr<engine::Sprite>>{
                         Picture(face + "0", "sd_face_00"), Picture(face + "1", "sd_face_01")},
          "LineupTests");
    }
    const auto sprite = Picture("chara");
    testsupport::HoldCharaIcons(chara_ids, sprite, "LineupTests");
    testsupport::HoldCharaStanding(chara_ids, sprite, "LineupTests");
  }

  // Opponent 9100 with cards 1 and 2 (a null entry between them); its deck names card 3 too,
  // which was not sent.
  static std::string MatchingAnswer() {
    return std::string(R"({"res_code":0,"enemy_chara_data":{"a":{"n":")") +
           PackedCard(kEnemy, 1, 3011) + R"("},"b":null,"c":{"n":")" + PackedCard(kEnemy, 2, 3012) +
           R"("}},)" + R"("enemy_deck_data":{"formation_id":0,"node_list":[)" +
           R"({"deck_index":0,"user_id":9100,"chara_man_id":1,"owner_user_id":9100,"owner_id_type":2},)" +
           R"({"deck_index":1,"user_id":9100,"chara_man_id":3,"owner_user_id":9100,"owner_id_type":2},)" +
           R"({"deck_index":2,"user_id":9100,"chara_man_id":2,"owner_user_id":9100,"owner_id_type":2}]},)" +
           R"("enemy_user_data":{"owner_user_id":9100,"owner_type":1,"owner_lv":-1,)" +
           R"("owner_name":"Academy","owner_team_name":"Owls","captain_chara_id":3011}})";
  }

  // An own card of the user, a player heroine.
  std::shared_ptr<StdChara::CharaDataEx> OwnCard(int32_t man_id) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = man_id;
    card->_user_id = UserData::GetUserId();
    card->_chara_id = 3000 + man_id;
    HoldIcons({card->_chara_id}, faceless.count(card->_chara_id) > 0);
    cards[man_id] = card;
    return card;
  }
  // Deck `id`: starters `members` (then free starter slots up to 11) and bench `bench`.
  void GiveDeck(int32_t id, std::vector<int32_t> members, std::vector<int32_t> bench) {
    Deck2::DeckData deck;
    deck._deck_id = id;
    for (int32_t man_id : members) {
      if (man_id > 0) OwnCard(man_id);
    }
    for (int32_t man_id : bench) {
      if (man_id > 0) OwnCard(man_id);
    }
    members.resize(11, -1);
    deck._member_list = members;
    deck._bench_list = bench;
    Mgr()->SetDeckData(id, deck);
    GameLib::GameMgr::CharaDataMap map;
    for (const auto& [man_id, card] : cards) map[man_id] = card;
    Mgr()->SetCharaDataArray(map);
  }

  SubWnd_RentalSelect& RentalWnd() { return *manager->GetSubWndClass<SubWnd_RentalSelect>(); }
  SubWnd_TeamEdit& TeamEditWnd() { return *manager->GetSubWndClass<SubWnd_TeamEdit>(); }
  SubWnd_GameStarting& OptionsWnd() { return *manager->GetSubWndClass<SubWnd_GameStarting>(); }
  SelectTeamEdit& Carousel() { return *TeamEditWnd().GetSelectTeamEdit(); }
  TeamEditTeam& Panel() { return *Carousel().GetActiveTeamEditTeam(); }

  // Division 2 of league 1, confirmed, its rental chosen: the lineup stands.
  void ToLineup() {
    ASSERT_NO_FATAL_FAILURE(ToRental());
    ChooseRental();
  }
  // Division 2 of league 1, confirmed: the rental window stands.
  void ToRental() {
    Open({});
    const auto division = AddDivision(AddLeague(1), 2, 1, true);
    LeagueWnd().SetSelectDivision(division);
    ASSERT_TRUE(Settled(&ConfirmWnd()));
    ConfirmWnd().SetSelectOK();
    ASSERT_TRUE(Settled(&RentalWnd()));
  }
  void ChooseRental() {
    engine::SceneObject* row =
        RentalWnd().gameObject()->Find("RentalList/Rental/List/List")->children()[0];
    Tap(row, "btn_rental_submit");
    ASSERT_TRUE(Settled(&TeamEditWnd()));
  }
  void ToOptions() {
    TeamEditWnd().SetSelectOK();
    ASSERT_TRUE(Settled(&OptionsWnd()));
  }

  // Fires the object's button as a tap would.
  static void Tap(engine::SceneObject* base, const std::string& path) {
    engine::SceneObject* obj = path.empty() ? base : base->Find(path);
    ASSERT_NE(obj, nullptr) << path;
    auto* button = obj->GetComponent<ButtonAction>();
    ASSERT_NE(button, nullptr) << path;
    button->Action();
  }
  static bool Shown(engine::SceneObject* base, const std::string& path) {
    engine::SceneObject* obj = base->Find(path);
    return obj && obj->activeInHierarchy();
  }
  static std::string Text(engine::SceneObject* base, const std::string& path) {
    engine::SceneObject* obj = base->Find(path);
    auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return text ? text->_text : "<none>";
  }
  // Card ids of the shown panel's icons, in icon order (-1 for an empty slot).
  std::vector<int32_t> PanelCards() {
    std::vector<int32_t> ids;
    for (TeamEditNode* icon : Panel().GetTeamEditNodeList())
      ids.push_back(icon->GetDeckNode()->GetCharaManId());
    return ids;
  }

  std::map<int32_t, std::shared_ptr<StdChara::CharaDataEx>> cards;
  // Heroines whose league bundle has no faces.
  std::set<int32_t> faceless;
};

}  // namespace selecttest
