#pragma once

// The scene "bingo": the user's bingo cards by period. Sends "web/bingo/get_bingo_data.php"
// once when it starts, then plays card after card the stamps of the cells, the lines and the
// completions that this very answer cleared, each followed by the rewards received. Afterwards
// the arrows step through the shown period's cards and the thumbnails switch periods.
//
// Layout: "Prefabs/Bingo/Bingo", whose root carries this component.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "missions/bingo/BingoData.h"

class ButtonAction;
class NaviChara;

namespace Bingo {

class BingoOne;
class BingoThumbnail;
class BingoDetailDialog;
class BingoRewardListDialog;
class BingoRewardReceiveDialog;

class BingoManager : public CommonManager {
 public:
  enum DIR : int32_t { RIGHT = 1, LEFT = -1 };
  static constexpr const char* SCENE_NAME = "bingo";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Bingo/Bingo";
  static constexpr const char* ASSET_KEY = "Bingo";
  static constexpr const char* GET_URL = "web/bingo/get_bingo_data.php";
  static constexpr const char* REQUEST_KEY = "exe_corabo_user";
  static constexpr const char* CARD_TEMPLATE = "Prefabs/Bingo/BingoOne";
  static constexpr const char* TITLE_TEMPLATE = "Prefabs/Bingo/BingoSlideObj";
  static constexpr const char* THUMBNAIL_TEMPLATE = "Prefabs/Bingo/BingoThumbnail";
  static constexpr int32_t PANEL_MAX = 9;
  static constexpr int32_t NAVI_CHARA_ID = 9;
  static constexpr int32_t NAVI_PLACE = 110;
  static constexpr float SLIDE_TIME = 0.6f;
  static constexpr float SLIDE_RANGE = 12.0f;
  static constexpr float THUMBNAIL_STEP = 1.45f;

  static BingoManager* Active();

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;

  engine::Routine GetOpenResponseDataCoroutine();
  engine::Routine RewardAnimation();
  void CreateBingoPrefab();
  void SelectThumbnail(int32_t bingo_idex);
  engine::Routine SlideChange(int32_t next_index, int32_t slide_dir, bool is_get_reward_after);
  engine::Routine SlideChangeBingo(int32_t next_index, int32_t slide_dir, bool is_get_reward_after);
  engine::Routine SlideChangePeriod(int32_t next_bingo_index, int32_t slide_dir,
                                    bool is_get_reward_after);
  void UpdateArrowActive();
  void SkipUnit(const std::vector<std::shared_ptr<BingoUnitData>>& unit_data_list);
  void SkipLine();
  void SkipComp();
  // The previous and the next card of the shown card's period, wrapping round.
  int32_t PreviousCard() const;
  int32_t NextCard() const;
  // The card `step` places on within the current card's period, wrapping round it.
  int32_t StepCard(int32_t step) const;

  // "Until: M/d" and "H:m" of an end "yyyy-MM-dd HH:mm:ss"; none for a text that is no time.
  static std::optional<std::pair<std::string, std::string>> EndTexts(const std::string& end_date);
  static std::string CardTitle(const BingoData& card);

  const OpenResponseData* State() const { return _open_response_data.get(); }
  NaviChara* Navigator() const { return _navi_chara.get(); }
  int32_t NowIndex() const { return _now_bingo_data_index; }
  BingoOne* NowCard() const { return _bingo_prefab_now.get(); }
  bool IsEndRewardAnimation() const { return _isEndRewardAnimation; }
  bool IsSlide() const { return _is_slide; }
  BingoThumbnail* Thumbnail(int32_t period_id) const;
  BingoDetailDialog* DetailDialog() const { return _detail_dialog.get(); }
  BingoRewardListDialog* RewardDialog() const { return _reward_dialog.get(); }
  BingoRewardReceiveDialog* ReceiveDialog() const { return _reward_receive_dialog.get(); }

 private:
  using Holder = std::shared_ptr<std::optional<std::shared_ptr<engine::Texture>>>;

  void QueueRewardIcons(int32_t bingo_index);
  void QueueThumbnail(std::map<std::string, Holder>& holders, const std::string& path);
  void CreateThumbnails();
  void SetupArrows();
  void WritePeriodEnd(const BingoPeriodData* period);
  void ShowCardArea(bool shown);
  void SetSkipAction(std::function<void()> action);
  engine::Routine OpenReceiveDialog(std::vector<std::shared_ptr<const RewardData>> rewards,
                                    int32_t kind);
  engine::Routine WaitForCard(engine::Routine routine);
  engine::Routine Slide(int32_t next_bingo_index, int32_t slide_dir, bool is_get_reward_after,
                        bool period_change);
  static void Place(engine::SceneObject* obj, float x);

  bool _is_startup_cmp = false;
  std::shared_ptr<OpenResponseData> _open_response_data;
  engine::ObjRef<BingoRewardListDialog> _reward_dialog;
  engine::ObjRef<BingoDetailDialog> _detail_dialog;
  engine::ObjRef<BingoRewardReceiveDialog> _reward_receive_dialog;
  engine::ObjRef<engine::SceneObject> _text_period_day;
  engine::ObjRef<engine::SceneObject> _text_period_time;
  std::vector<std::pair<int32_t, engine::ObjRef<BingoThumbnail>>> _thumbnail_dic;
  std::map<std::string, Holder> _img_data_list;
  std::map<std::string, Holder> _select_img_data_list;
  engine::ObjRef<ButtonAction> _btn_right;
  engine::ObjRef<ButtonAction> _btn_left;
  engine::ObjRef<ButtonAction> _skip_button;
  engine::ObjRef<NaviChara> _navi_chara;
  int32_t _now_bingo_data_index = 0;
  engine::ObjRef<BingoOne> _bingo_prefab_now;
  engine::ObjRef<BingoOne> _bingo_prefab_next;
  engine::ObjRef<engine::SceneObject> _period_slide_obj_now;
  engine::ObjRef<engine::SceneObject> _period_slide_obj_next;
  bool _is_skip_anim = false;
  bool _isEndRewardAnimation = false;
  bool _is_slide = false;
};

void RegisterBingoScene();

}  // namespace Bingo
