#pragma once

// The medal exchange "exchange_medal": the goods of one exchange period at a time with the
// user's medals and the host's line, paging between periods, sorting and filtering per period,
// the heroine detail and one exchange per confirmation. The first scene parameter, a medal's
// item id, picks the first period paid with it.
//
// Layout "Prefabs/MedalExchange/MedalExchange" (the paths below are looked up at the end of
// the start-up); rows "Prefabs/MedalExchange/MedalExchangeRow".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "shop/exchange/MedalExchangeData.h"
#include "sortfilter/SortFilterController.h"

class ButtonAction;
class ScrollControlList;
class TextUnit;

namespace MedalExchange {

class MedalExchangeDetail;
class MedalExchangeDialog;

class MedalExchangeManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "exchange_medal";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/MedalExchange/MedalExchange";
  static constexpr const char* ASSET_KEY = "MedalExchange";
  static constexpr const char* ICON_IMAGE_FILE_NAME = "scout/scout_icon_Delay.png";
  static constexpr const char* GET_URL = "web/medal_exchange/get_medal_exchange_data.php";
  static constexpr const char* EXE_URL = "web/medal_exchange/exe_medal_exchange_data.php";
  static constexpr int32_t kPoolRows = 9;
  static constexpr int32_t kSortStartTimeDesc = 2002;
  static constexpr int32_t kPlaceChara = 6;
  static constexpr int32_t kPlaceItem = 7;

  // The home menu's announce list loses exchanged goods (the home sits above the shop; the
  // app installs it). Base: nothing.
  static std::function<void(int32_t period_id, int32_t goods_id)>& RemoveInformHook();

  void InitScene() override;
  bool IsStartSceneOK() override;
  void DestoryScene() override;

  void ExeBuy(const MedalExchangeItemDataM& goods);
  void OpenDialogExchange(const MedalExchangeItemDataM& goods);
  void OpenDetail(const MedalExchangeItemDataM& goods);
  void ChangePeriod(int32_t target, bool forward);
  void BuyAnimOff();

  int32_t ShownIndex() const { return _medal_data_index; }
  const std::vector<ContainerPtr>& Shown() const { return _disp_medal_exchange_item_data_list; }
  bool IsBusy() const { return _is_buy_coroutine || _is_change_period_coroutine; }
  MedalExchangeDataManager& Data() { return _medal_exchange_data_manager; }
  MedalExchangeDialog* Dialog() const { return _dialog_exchange.get(); }
  const std::string& ResultText() const;

 private:
  engine::Routine GetOpenResponseDataCoroutine();
  // The sort dialog's set-up, on the scene's own object: it ends with the scene.
  engine::Routine InitSortViewCoroutine();
  engine::Routine ChangePeriodCoroutine(int32_t target, bool forward);
  engine::Routine BuyCoroutine(std::shared_ptr<MedalExchangeItemDataM> goods);
  engine::Routine WatchDialog(bool detail);
  engine::Routine Coroutine_LoadSprite(MedalExchangePeriodData* period);
  MedalExchangePeriodData* GetMedalExchangeData_ProccessToFind(int32_t start, bool forward);
  void findObj();
  void InitDisp();
  void InitScrol();
  void RebuildList(bool restore);
  void ShowSorted(const SortFilter::ObjectList& kept);
  void UpdateScrollList();
  void UpdateDispItemData();

  bool _is_startup_cmp = false;
  bool _is_sort_view_ready = false;
  bool _is_buy_coroutine = false;
  bool _is_change_period_coroutine = false;
  bool _pool_made = false;
  int32_t _medal_data_index = 0;
  MedalExchangeDataManager _medal_exchange_data_manager;
  StartResponseData _response;
  std::vector<ContainerPtr> _disp_medal_exchange_item_data_list;
  SortFilter::SortFilterController _sortFilterController;
  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _dialog_base_obj;
  engine::ObjRef<engine::SceneObject> _obj_sort;
  engine::ObjRef<TextUnit> _text_sort;
  engine::ObjRef<MedalExchangeDialog> _dialog_exchange;
  engine::ObjRef<MedalExchangeDetail> _chara_detail;
  engine::ObjRef<TextUnit> _text_serif;
  engine::ObjRef<TextUnit> _text_item_num;
  engine::ObjRef<engine::SpriteRenderer> _item_icon_sprite;
  engine::ObjRef<engine::SpriteRenderer> _item_icon_sprite_2;
  engine::ObjRef<engine::SceneObject> _anim_exe_buy;
  engine::ObjRef<TextUnit> _text_recieve;
  engine::ObjRef<ButtonAction> _btn_next;
  engine::ObjRef<ButtonAction> _btn_prev;
};

void RegisterMedalExchangeScene();

}  // namespace MedalExchange
