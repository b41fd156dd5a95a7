// The half-time formation map: 11 field slots placed by the match's formation and 4 bench
// slots, the line-up they show with its start-up copy and one-step undo copy, the user's taps
// (swap or detail mode) and the field players' bonus totals.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/deck/FormationMasterData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/halftime/CharaObj.h"
#include "match/presentation/lineup/MemberChangeData.h"

class Dict;

namespace Team {
class CharaDetailWindow;
class TeamCharaDetail;
}  // namespace Team

namespace LeagueHalfTime2 {

// What the map needs of the half-time scene manager.
class CharaMemberMapRoot {
 public:
  struct FoundCard {
    std::shared_ptr<StdChara::CharaDataEx> card;
    // The card's start index; -1 when none.
    int32_t index = -1;
  };
  virtual FoundCard GetFindCharaDataEx(const std::string& global_man_id) const = 0;
  virtual bool IsEnableFieldPositionChange() const = 0;
  virtual void SetActiveUndoButton(bool active) = 0;
  // The scene's refresh (map, stamina button, hearts).
  virtual void UpdateUI() = 0;
  virtual std::shared_ptr<engine::Sprite> GetUISprite(std::string_view sheet,
                                                      std::string_view name) = 0;
  // The match is a team battle: the slots show the team-battle bonus, else the event bonus.
  virtual bool IsTeamBtl() const = 0;
  virtual int32_t GetCalcEventBonusPoint(const CharaHT& chara) const = 0;
  virtual int32_t GetCalcTeamBtlBonusPoint(const CharaHT& chara) const = 0;
  // A new asset key for the detail window; older keys past the limit are released.
  virtual std::string GenerateLoadingKeyAndRelease() = 0;

 protected:
  ~CharaMemberMapRoot() = default;
};

class CharaMemberMapObj : public engine::Component, public CharaObjOwner {
 public:
  static constexpr int32_t CHARA_MEMBER_MAX = 15;
  static constexpr int32_t CHARA_FIELD_NUM = 11;
  static constexpr int32_t BENCH_CHANGE_NUM = 3;

  // Builds and places the 15 slots from `slot_template` (copied; the template stays as it
  // is). `scene` holds "PlayerDetailWindow" and "selected_player" when the layout has them.
  // False (logged) when the formation master has no row of that id: no slot is built then.
  bool Setup(CharaMemberMapRoot* root, engine::SceneObject* scene, int32_t formation_id,
             engine::SceneObject* slot_template);
  // Reads the players and the line-up of the saved match (the parsed "play_data_str").
  // False (logged, nothing changed) without a "player_ary" record.
  bool SetData_fromLeagueGameDataPlayerAry(const Dict& play_data);
  // Replaces the player records after a stamina recovery; each new record goes on the slot
  // that shows that player now. The slots need ReloadMemberChangeData then.
  bool UpdateChara_fromLeagueGameDataPlayerAry(const Dict& play_data);
  // Shows a line-up: change statuses follow from it, new-entrant marks are cleared.
  void LoadMemberChangeData(const MemberChangeData& data);
  // Shows the current line-up again, keeping the marks of this visit's entrants.
  void ReloadMemberChangeData();
  MemberChangeData& GetMemberChangeData() { return _member_change_data; }
  MemberChangeData CreateMemberChangeData() const { return _member_change_data; }

  // Icons by global man id, from whatever loaded them; slots then set up their images.
  void SetupImage(std::map<std::string, std::shared_ptr<engine::Sprite>> icons);

  CharaHT* GetFindCharaHT(const std::string& global_man_id) const;
  CharaObj* GetFindCharaObj_fromGlobalManId(const std::string& global_man_id) const;
  CharaObj* GetFindCharaObj_fromIndex(int32_t index) const;
  int32_t GetMemberChangeLimitNum() const;
  void SetSelectMode_Change(bool change);
  bool IsSelectModeChange() const { return _is_select_mode_change; }
  CharaObj* GetSelectCharaObj() const { return _select_chara_obj.get(); }
  void SelectChara(CharaObj* slot);
  void ResetSelect();
  void BackupMemberChangeData();
  void RestorMemberChangeData();
  void ResetChangeData();
  bool HasUndo() const { return !_member_change_backup_list.empty(); }
  void UpdateUI();
  void StartCharaDetailWindow(const CharaHT& chara, int32_t formation_pos);
  const std::vector<engine::ObjRef<CharaObj>>& GetCharaObjList() const { return _chara_obj_list; }
  const GameLib::FormationMasterData::Node& GetFormationNode() const { return _formation_node; }
  int32_t GetEventBonusPointTotal() const { return _event_bonus_point_total; }
  int32_t GetTeamBtlBonusPointTotal() const { return _team_btl_bonus_point_total; }
  // The slot's position 0..9 in the formation (the detail panels' aptitude); -1 for a bench
  // slot or a slot without a readable position.
  int32_t GetFormationPosition(const CharaObj& slot) const;

  // CharaObjOwner
  void OnClickCharaIcon(CharaObj& slot) override;
  void OnPressedClickCharaIcon(CharaObj& slot) override;
  std::shared_ptr<engine::Sprite> GetIconSprite(const CharaHT& chara) override;
  std::shared_ptr<engine::Sprite> GetUISprite(std::string_view sheet,
                                              std::string_view name) override;
  Bonus GetBonus(const CharaHT& chara) override;

 private:
  // The players of "player_ary" whose cards the scene knows; none without the record.
  std::optional<std::vector<std::shared_ptr<CharaHT>>> ReadPlayers(const Dict& play_data) const;
  std::shared_ptr<CharaHT> FindShared(const std::string& global_man_id) const;
  void RestoreNewEntrantMarks();
  void OnClickSwap(CharaObj& tapped);
  void OnClickDetail(CharaObj& tapped);
  bool IsIconChangeOk(const CharaObj* selected, const CharaObj& candidate) const;
  void SwapSlots(CharaObj& selected, CharaObj& tapped);
  void UpdateTotals();

  CharaMemberMapRoot* _root = nullptr;
  engine::ObjRef<engine::SceneObject> _filed_chara_base_obj;
  engine::ObjRef<engine::SceneObject> _bench_chara_base_obj;
  std::vector<std::shared_ptr<CharaHT>> _chara_data_list;
  std::vector<engine::ObjRef<CharaObj>> _chara_obj_list;
  GameLib::FormationMasterData::Node _formation_node;
  engine::ObjRef<CharaObj> _select_chara_obj;
  std::map<std::string, std::shared_ptr<engine::Sprite>> _icon_sprite_dic;
  MemberChangeData _member_change_data;
  MemberChangeData _startup_member_change_data;
  std::vector<MemberChangeData> _member_change_backup_list;
  engine::ObjRef<Team::CharaDetailWindow> _chara_detail_window;
  engine::ObjRef<Team::TeamCharaDetail> _team_chara_detail;
  int32_t _event_bonus_point_total = 0;
  int32_t _team_btl_bonus_point_total = 0;
  engine::ObjRef<engine::SceneObject> _total_bonus_point_obj;
  bool _is_select_mode_change = false;
};

}  // namespace LeagueHalfTime2
