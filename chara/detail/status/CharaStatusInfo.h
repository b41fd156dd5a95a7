#pragma once

// The paged status panel of one card: status, skills, fans, match record, profile and comment.
// A panel has the first n of those pages (the page objects placed on it); the page-switch
// button steps through them, never showing the fans page.
//
// Template fields (child paths, all optional): lists "_obj_info" (the pages in order),
// "_obj_info_num" (the five page-number marks), "_skill_slot" (learned-skill rows); single
// "_button", "_rarity_emblem", "_name", "_param", "_obj_rarity_max", "_obj_rarity_yet",
// "_text_rarity_next", "_condition" (an object holding the "icon_condition6".."1" icons),
// "_button_condition", "_button_injury", "_skill_apperance", "_skill_sub", "_skill_nova",
// the fans texts "_text_get_fan_this_month", "_text_get_fan_last_month",
// "_text_get_fan_total", "_text_chara_rank", "_text_contribute_rank", the record texts
// "_text_record_game", "_text_record_get_point", "_text_record_get_point_ave",
// "_text_record_shoot", "_text_record_goal_ave", the profile texts "_text_profile_name",
// "_text_profile_nickname", "_text_profile_age", "_text_profile_height",
// "_text_profile_weight", "_text_profile_size", "_text_profile_birthday",
// "_text_profile_blood", "_text_profile_birthplace", "_text_profile_hobby",
// "_text_profile_voice_actor", and the comment "_text_chara_text".

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/detail/status/CharaStatusInfoSkillUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
namespace League {
class LeagueCharaSd;
}
class PresetCondition;
class PresetName;
class PresetParam;
class RarityEmblem;

namespace Chara {

class CharaStatusInfo : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaStatusInfo";
  enum PAGE : int32_t { STATUS = 0, SKILL = 1, FAN = 2, RECORD = 3, PROFILE = 4, COMMENT = 5 };
  static constexpr int32_t kMaxPages = 6;
  static constexpr int32_t kCommentLineLength = 16;

  // appearance_key: the card's costume as four digits; page_switch: whether the button shows.
  void Init(int32_t chara_id, const std::string& appearance_key, bool page_switch);
  // The page-switch button steps to the next page; it is shown only when `shown`.
  void InitPageSwitch(bool shown);
  // Fills every page the panel has, then shows `page`.
  void SetParam(std::shared_ptr<StdChara::CharaDataEx> card, int32_t page);
  void ChangeInfo(int32_t page);
  void UpdateProfileData(int32_t chara_id);
  // The small heroine's animation, league and uniform bundles under `asset_key`: the animations
  // and league bundle on `runner`, the uniform on the central manager's system object.
  void LoadResource(int32_t chara_id, const std::string& uniform_id, engine::Component* runner,
                    const std::string& asset_key);
  // Remakes the small heroine from her loaded bundles, hidden; nothing before LoadResource.
  void SetSdChara(int32_t chara_id, const std::string& appearance_key);
  void ReleaseSSP();
  bool IsResourceLoad() const { return _resource_load; }
  League::LeagueCharaSd* LeagueChara() const { return _league_chara.get(); }

  int32_t PageCount() const { return static_cast<int32_t>(_obj_info.size()); }
  int32_t CurrentPage() const { return _index; }
  const std::vector<engine::ObjRef<CharaStatusInfoSkillUnit>>& skill_slot() const {
    return _skill_slot;
  }
  // The first learned-skill row showing the record with that id; null when none does.
  CharaStatusInfoSkillUnit* GetSkillUnit_fromManId(int32_t man_id) const;
  ButtonAction* PageButton() const { return _button.get(); }

  // Rank points still needed for the next rarity, "-" at the top or without a growth row.
  static std::string NextRarityText(const StdChara::CharaDataEx& card);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void SetStatusPage(StdChara::CharaDataEx& card);
  void SetSkillPage(StdChara::CharaDataEx& card);
  void SetFanPage();
  void SetRecordPage(const StdChara::CharaDataEx& card);
  void ClearProfile(const StdChara::CharaDataEx& card);
  void StartProfile();
  void PlayRecordFigure();
  void ShowFigureNextFrame();

  std::vector<engine::ObjRef<engine::SceneObject>> _obj_info, _obj_info_num;
  std::optional<std::array<int32_t, kMaxPages>> _status_num_obj;
  engine::ObjRef<ButtonAction> _button, _button_condition, _button_injury;
  engine::ObjRef<RarityEmblem> _rarity_emblem;
  engine::ObjRef<PresetName> _name;
  engine::ObjRef<PresetParam> _param;
  engine::ObjRef<engine::SceneObject> _obj_rarity_max, _obj_rarity_yet, _condition;
  PresetCondition* _condition_icons = nullptr;
  engine::ObjRef<engine::TextLabel> _text_rarity_next;
  engine::ObjRef<CharaStatusInfoSkillUnit> _skill_apperance, _skill_nova;
  engine::ObjRef<CharaStatusInfoSkillUnitSubSkill> _skill_sub;
  std::vector<engine::ObjRef<CharaStatusInfoSkillUnit>> _skill_slot;
  engine::ObjRef<engine::TextLabel> _text_get_fan_this_month, _text_get_fan_last_month,
      _text_get_fan_total, _text_chara_rank, _text_contribute_rank;
  engine::ObjRef<engine::TextLabel> _text_record_game, _text_record_get_point,
      _text_record_get_point_ave, _text_record_shoot, _text_record_goal_ave;
  engine::ObjRef<engine::TextLabel> _text_profile_name, _text_profile_nickname, _text_profile_age,
      _text_profile_height, _text_profile_weight, _text_profile_size, _text_profile_birthday,
      _text_profile_blood, _text_profile_birthplace, _text_profile_hobby, _text_profile_voice_actor;
  engine::ObjRef<engine::TextLabel> _text_chara_text;
  engine::ObjRef<League::LeagueCharaSd> _league_chara;
  bool _resource_load = false;

  int32_t _index = -1;
  int32_t _chara_id = 0;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
};

}  // namespace Chara
