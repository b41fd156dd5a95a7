#pragma once

// The bingo scene's windows and small parts: the goal detail of a cell with up to two jumps,
// the reward list of a card, the received-rewards dialog and their rows, and the period
// thumbnail that selects a period.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "missions/bingo/BingoData.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ButtonAction2;
class TextUnit;

namespace Bingo {

class BingoDetailDialog : public ConfirmBase {
 public:
  static constexpr const char* SKILL_MIXER = "skill_mixer";
  static constexpr const char* SKILL_MIXER_CLOSED_LABEL = "Sales";
  static constexpr const char* SKILL_MIXER_CLOSED_SCENE = "manage2";

  void Open(std::shared_ptr<BingoUnitData> bingo_unit_data);
  void FindObj();
  void TransitionAction1();
  void TransitionAction2();
  // Drops "scene://"; the closed skill mixer leads to the club scene; only scenes a player is
  // sent to open.
  static void TransitionActionSub(const std::string& scenePath);
  // The address a jump opens, none for an empty path or a scene that is not a player's.
  static std::optional<std::string> JumpTarget(const std::string& scenePath);
  static std::string JumpLabel(const std::string& scenePath, const std::string& name);
  // The goal's message as the window shows it: each "@" one blank.
  static std::string MessageText(std::string message);

  const std::shared_ptr<BingoUnitData>& Shown() const { return _bingo_unit_data; }

 private:
  engine::ObjRef<engine::SceneObject> _icon;
  engine::ObjRef<engine::SceneObject> _text_message;
  engine::ObjRef<engine::SceneObject> _text_detail_message;
  engine::ObjRef<engine::SceneObject> _text_reward;
  engine::ObjRef<engine::SceneObject> _text_challenge_now;
  engine::ObjRef<ButtonAction2> _btnTransition;
  engine::ObjRef<engine::SceneObject> _btnTransitionText;
  engine::ObjRef<ButtonAction2> _btnTransition2;
  engine::ObjRef<engine::SceneObject> _btnTransitionText2;
  std::shared_ptr<BingoUnitData> _bingo_unit_data;
};

// One row of the reward list.
class BingoReward : public engine::Component {
 public:
  void FindObj();
  void SetData(const RewardData& reward_data);

 private:
  engine::ObjRef<engine::SceneObject> _icon_obj;
  engine::ObjRef<engine::SceneObject> _text_message;
  engine::ObjRef<engine::SceneObject> _text_reward;
  engine::ObjRef<engine::SceneObject> _clear_obj;
  engine::ObjRef<engine::SceneObject> _not_clear_obj;
};

// The present box's received-present row (icon, heroine name and rarity, or name and count)
// drawn into a received-rewards row; true when it drew the row. Until the present box installs
// it, the row draws its own icon and text.
using PresentReceivedHook =
    std::function<bool(engine::SceneObject* row, const GameLib::ObjectData& reward)>;
void SetPresentReceivedHook(PresentReceivedHook hook);

// One row of the received-rewards dialog.
class BingoReceiveReward : public engine::Component {
 public:
  void FindObj();
  void SetData(const RewardData& reward_data);

 private:
  engine::ObjRef<engine::SceneObject> _icon_obj;
  engine::ObjRef<engine::SceneObject> _text_reward;
};

class BingoRewardListDialog : public ConfirmBase {
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Bingo/BingoRewardRow";
  static constexpr const char* COMPLETED_TEXT = "Completed!";

  void Init(const std::shared_ptr<BingoData>& bingo_data);
  void Open();
  void FindObj();
  void InitScrollList(const std::shared_ptr<BingoData>& bingo_data);
  // The rows of the list in its order, whether pooled or not.
  std::vector<std::shared_ptr<void>> Entries() const { return _entries; }

 private:
  bool _is_first = true;
  engine::ObjRef<engine::SceneObject> _icon_obj;
  engine::ObjRef<engine::SceneObject> _clear_obj;
  engine::ObjRef<engine::SceneObject> _no_clear_obj;
  engine::ObjRef<engine::SceneObject> _text_reward;
  engine::ObjRef<engine::SceneObject> _text_challenge;
  std::vector<std::shared_ptr<void>> _entries;
};

class BingoRewardReceiveDialog : public ConfirmBase {
 public:
  enum REWARD_TYPE : int32_t { PANEL = 0, LINE = 1, COMP = 2 };
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Bingo/BingoReceiveRewardRow";
  static constexpr int32_t POOL_SIZE = 9;
  static constexpr const char* CLOSE_SE = "se_0001";

  void Init(const std::vector<std::shared_ptr<const RewardData>>& reward_data_list,
            int32_t reward_type);
  void Open();
  void FindObj();
  void InitScrollList(const std::vector<std::shared_ptr<const RewardData>>& reward_data_list);
  size_t EntryCount() const { return _entry_count; }

 private:
  bool _is_first = true;
  engine::ObjRef<engine::SceneObject> _panel_reward_obj;
  engine::ObjRef<engine::SceneObject> _line_reward_obj;
  engine::ObjRef<engine::SceneObject> _comp_reward_obj;
  size_t _entry_count = 0;
};

class BingoThumbnail : public engine::Component {
 public:
  using SelectThumbnailFunc = std::function<void(int32_t bingo_index)>;

  void Init(std::shared_ptr<engine::Sprite> select_sprite,
            std::shared_ptr<engine::Sprite> no_select_sprite, int32_t bingo_index,
            SelectThumbnailFunc func);
  void Select(bool is_select);
  void SetOtherThumbnail(std::vector<engine::ObjRef<BingoThumbnail>> other_list);
  void FindObj();
  // The touch area that takes the thumbnail's taps.
  void SetTouchable(bool on);
  bool IsSelected() const;
  int32_t BingoIndex() const { return _bingo_index; }

 private:
  SelectThumbnailFunc _thumbnail_func;
  engine::ObjRef<engine::SceneObject> _select_img_obj;
  engine::ObjRef<engine::SceneObject> _no_select_img_obj;
  std::vector<engine::ObjRef<BingoThumbnail>> _other_list;
  int32_t _bingo_index = 0;
};

}  // namespace Bingo
