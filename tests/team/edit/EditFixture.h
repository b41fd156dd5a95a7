/*
 * Small builders turn a few numbers into the cards, skills, formations and decks that the
 * team-edit code works on, and two fakes replace its card source and its screen. A test fills the
 * public containers of FakeCards, passes it to the code it runs and can go on changing or reading
 * them afterwards. RecordingView works the other way round: what the edit code tells the screen
 * ends up in its members, which a test compares with the deck. A FakeCards lookup for an unknown
 * id answers null, -1 or false.
 */
#pragma once

// Sample cards, formations and skills for the team-edit tests, the cards source that holds
// them, and a screen that records what the operations tell it.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/deck/Deck2.h"
#include "data/skill/SkillData.h"
#include "team/edit/deck/TeamEditCards.h"
#include "team/edit/deck/TeamEditView.h"

namespace edittest {

// The tests fill this with designated initializers, which C++ accepts only in declaration order,
// so moving a field can stop them from compiling.
struct CardSpec {
  int32_t man_id = 0;
  int32_t shoot = 0, dribble = 0, pass = 0, technic = 0;
  int32_t lv = 1;
  int32_t rarity = 1;
  int32_t chara_id = 0;  // 0: the card id
  int32_t favorite = 0;
  int32_t skill_id = 0;  // 0: no skill
  int32_t aptitude = 0;  // at every position
};

inline std::shared_ptr<StdChara::CharaDataEx> MakeCard(const CardSpec& spec) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = spec.man_id;
  // Cards without a chara_id use their man_id for it, so {.man_id = 9} becomes character 9 and two
  // such cards never share a character.
  card->_chara_id = spec.chara_id ? spec.chara_id : spec.man_id;
  card->_lv = spec.lv;
  card->_rarity = spec.rarity;
  card->_favorite = spec.favorite;
  card->_param = {{0, spec.shoot}, {1, spec.dribble}, {2, spec.pass}, {3, spec.technic}};
  // The keys position1 to position10 are the same ids MakeFormation writes into slots, so a slot's
  // position id finds an entry on the card.
  for (int p = 1; p <= 10; ++p) card->_proper["position" + std::to_string(p)] = spec.aptitude;
  card->_now_appearance_user_data = std::make_shared<StdChara::AppearanceUserData>();
  card->_now_appearance_user_data->_skill_id = spec.skill_id;
  return card;
}

// Skill kinds: 0 pass, 1 pass cut, 2 shoot, 4 sliding, 5 tackle, 6 dribble, 7 catch.
inline std::shared_ptr<SkillData> MakeActiveSkill(int32_t skill_id, int32_t skill_type,
                                                  int32_t val) {
  // Category and cost are fixed, so skills made here differ only in id, type and val.
  const Dict row{{"skill_id", skill_id},
                 {"skill_category", 0},
                 {"skill_type", skill_type},
                 {"val", val},
                 {"cost", 3}};
  ReadStatus status;
  return SkillData::CreateSkillData(&row, status);
}

// A formation whose slot i plays the position id "position" + positions[i].
inline GameLib::FormationMasterData::Node MakeFormation(int32_t formation_id,
                                                        const std::vector<int>& positions,
                                                        const std::string& type = "") {
  // Only the id, the type and the position ids are set; a test that needs slot points fills
  // _pos_ary itself.
  auto node = std::make_shared<GameLib::FormationMasterData::NODE>();
  node->_formation_id = formation_id;
  node->_type = type;
  // The double bound cuts a list that is too long and leaves the remaining slots as NODE created
  // them when it is too short.
  for (size_t i = 0; i < positions.size() && i < node->_postion_id_ary.size(); ++i)
    node->_postion_id_ary[i] = "position" + std::to_string(positions[i]);
  return node;
}
// 4-4-2: forwards in slots 0-1, midfield 2-5, defence 6-9, the keeper in slot 10.
inline const std::vector<int> k442 = {1, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10};
// 3-4-3: forwards 0-2, midfield 3-6, defence 7-9, keeper 10.
inline const std::vector<int> k343 = {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10};

class FakeCards : public Team::TeamEditCards {
 public:
  CharaList GetCards() const override { return cards; }
  bool IsExpeditionMember(int32_t man_id) const override { return expedition.count(man_id) > 0; }
  // -1 means no entry, which keeps 0 usable as a real type.
  int32_t GetCharaManageType(int32_t man_id) const override {
    const auto it = manage.find(man_id);
    return it == manage.end() ? -1 : it->second;
  }
  // erase gives the number of entries removed, so a first release answers true and a repeat
  // answers false.
  bool RemoveExpeditionMember(int32_t man_id) override { return expedition.erase(man_id) > 0; }
  bool RemoveManageChara(int32_t man_id) override { return manage.erase(man_id) > 0; }
  GameLib::FormationMasterData::Node GetFormation(int32_t formation_id) const override {
    const auto it = formations.find(formation_id);
    return it == formations.end() ? nullptr : it->second;
  }
  std::shared_ptr<SkillData> GetSkill(int32_t skill_id) const override {
    const auto it = skills.find(skill_id);
    return it == skills.end() ? nullptr : it->second;
  }

  CharaList cards;
  std::set<int32_t> expedition;
  std::map<int32_t, int32_t> manage;
  std::map<int32_t, GameLib::FormationMasterData::Node> formations;
  std::map<int32_t, std::shared_ptr<SkillData>> skills;
};

// Keeps the board's places as the operations showed them, to compare with the deck.
class RecordingView : public Team::TeamEditView {
 public:
  // The key joins kind and index, so starter 2 and bench place 2 stay apart. A later report for a
  // place overwrites the earlier one: this is the latest state, not a history.
  void ShowPlace(int32_t index, Team::POSITION_TYPE kind, int32_t man_id) override {
    shown[{static_cast<int32_t>(kind), index}] = man_id;
  }
  void PlaySe(const char* se_name) override { sounds.emplace_back(se_name); }
  void SetUndoRedoObjActive(bool flag) override { undo_panel = flag; }
  std::map<std::pair<int32_t, int32_t>, int32_t> shown;
  std::vector<std::string> sounds;
  bool undo_panel = false;
};

// The lists are kept at the length given, without padding to 11 starters or 7 bench places. An
// empty list is still a list that is present, not a missing one.
inline Deck2::DeckData MakeDeck(int32_t deck_id, int32_t formation_id, std::vector<int32_t> members,
                                std::vector<int32_t> bench) {
  Deck2::DeckData deck;
  deck._deck_id = deck_id;
  deck._formation_id = formation_id;
  deck._member_list = std::move(members);
  deck._bench_list = std::move(bench);
  return deck;
}

}  // namespace edittest
