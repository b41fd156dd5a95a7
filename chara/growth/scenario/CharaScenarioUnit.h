#pragma once

// One row of the scenario tab: a costume's favour stages or one character board's released
// scenes, each scene a line (CharaScenarioUnitParts) with its need, new, skill-up and lock
// marks and the play button.
//
// Row template fields: "_text_appearance_name", "_text_favor", "_bar_favor",
// "_obj_parts_parent". Line template fields: "_obj_middle", "_obj_tail",
// "_text_scenario_name", "_text_need_favor", "_button_play", "_obj_new", "_obj_lock",
// "_obj_skill_up".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/charamaster/CharaAppearanceDataM.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
namespace SpriteUtil {
class BarSpriteRenderer;
}
namespace StdChara {
class AppearanceUserData;
class CharaDataEx;
}  // namespace StdChara

namespace Chara {

class CharaScenarioUnitParts : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaScenarioUnitParts";

  // A favour stage's line.
  void Init(const CharaAppearanceDataM::AppearanceStageData& stage, bool last, int32_t index);
  // A board scene's line with the caller's need text.
  void Init(const std::string& adv_id, const std::string& need_text, bool last, int32_t index);
  void UpdateData();
  // The play button's press: the scene plays and comes back to this tab of the hub; once it has
  // started, an unread scene counts one less on the heroine's first card.
  void Play();

  const std::string& AdvId() const { return _adv_id; }
  int32_t NeedFavor() const { return _need_favor; }
  bool IsPlayable() const;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void InitCommon(bool last, int32_t index);

  engine::ObjRef<engine::SceneObject> _obj_middle, _obj_tail, _obj_new, _obj_lock, _obj_skill_up;
  engine::ObjRef<engine::TextLabel> _text_scenario_name, _text_need_favor;
  engine::ObjRef<ButtonAction> _button_play;
  std::string _adv_id;
  int32_t _need_favor = -1;
  int32_t _chara_id = -1;
};

class CharaScenarioUnit : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaScenarioUnit";

  // A costume row; returns its height.
  float Init(const StdChara::AppearanceUserData& costume);
  // A board row of released scene ids; returns its height.
  float Init(const std::vector<std::string>& adv_ids, const StdChara::CharaDataEx* card,
             const std::string& board_name);
  float UpdateData(const StdChara::CharaDataEx& card);
  float UpdateData(const StdChara::AppearanceUserData& costume);

  bool IsBoardRow() const { return !_board_name.empty(); }
  float Height() const { return _height; }
  std::vector<CharaScenarioUnitParts*> Lines() const;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  CharaScenarioUnitParts* AddLine(float& offset, bool last);
  void SetFavor(int32_t favor, int32_t max);

  engine::ObjRef<engine::TextLabel> _text_appearance_name, _text_favor;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_favor;
  engine::ObjRef<engine::SceneObject> _obj_parts_parent;
  float _height = 0.0f;
  // In the order added, by adv id.
  std::vector<std::pair<std::string, engine::ObjRef<CharaScenarioUnitParts>>> _parts_list;
  std::string _board_name;
};

}  // namespace Chara
