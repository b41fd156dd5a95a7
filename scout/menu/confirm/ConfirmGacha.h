#pragma once

// The cost confirmation of a draw: the head text with the item and the price, the holding
// before and after, and one of three parts: can pay (the confirm button runs the draw
// callback), cannot pay (the error text; the shop button for premium hearts only) or out of
// period. Init once when the screen starts, then open it for each chosen draw.
//
// Template properties (besides the window's): "_obj_possible", "_obj_impossible",
// "_obj_timelimit", "_text_head", "_text_before", "_text_after", "_text_error", "_button_buy",
// "_button_shop", and for the event-item part "_itemIcon", "_normalConfirmObj",
// "_eventConfirmObj", "_button_event_exe", "_text_event", "_text_event_before",
// "_text_event_after". Children by path: "Dialog/heart_confirm",
// "Dialog/scoutPass_confirm".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/time/DateTime.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class TextUnit;
namespace GameLib {
class ScoutPlayData;
}

namespace Gacha {

class GachaData;
class GachaManager;

class ConfirmGacha : public ConfirmBase {
 public:
  // scout id, try count, scout count, item, amount paid, paid by the pass, first scout, kind.
  using DelegateFuncScout = std::function<void(
      int32_t a_scout_id, int32_t a_try_num, int32_t a_scout_num, int32_t a_need_item_id,
      int32_t a_need_num, bool a_is_free, bool a_is_sora, int32_t a_extra_type)>;
  static constexpr int32_t ITEM_NOVA_HEART = 1;
  static constexpr int32_t ITEM_FRIEND_POINT = 13;
  static constexpr int32_t ITEM_SCOUT_PASS = 20007;
  static constexpr int32_t kSoraScoutId = 999;

  void Init(DelegateFuncScout action);
  void InitSub();
  // A panel's draw of the older scene: the single or multi draw, paid with the first or the
  // second item; a free single of the scout pass costs nothing and says so. With the scene's
  // manager the item icon and, for an event item, the event part show too.
  void Open(GachaManager* manager, std::shared_ptr<GachaData> gacha_data, bool is_first_item,
            bool is_multi);
  // While open: a record that left its period shows the time-limit part alone.
  void UpdateData();
  // A free draw of the scout pass whose pass has ended closes with a message.
  void UpdateScoutPassTimeLimit(DateTime now, DateTime pass_end);
  bool IsScoutPass() const { return _is_scout_pass; }
  // The event part shown rather than the normal one.
  bool IsEventPart() const;
  ButtonAction* EventButton() const { return _button_event_exe.get(); }
  // A prepared draw of the heroine-hosted scout: its item and amount.
  void OpenAokawa(const GameLib::ScoutPlayData& play);
  static std::string GetItemUnitStr(int32_t item_id);

  // The part now shown: "possible", "impossible", "timelimit" or "".
  std::string ShownPart() const;
  ButtonAction* BuyButton() const { return _button_buy.get(); }
  ButtonAction* ShopButton() const { return _button_shop.get(); }

  std::string _set_text_head = "Use #NUM# #NAME#s to Scout!";
  std::string _set_text_error = "Not enough #NAME#s.";
  std::string _set_text_head2 = "Use #NUM# #NAME#s for a point Scout!";

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::string HeadText(const std::string& format, int32_t item_id, int64_t price) const;
  void ShowEventPart(GachaManager* manager, int32_t item_id, int64_t price);
  // The head text and the holding before and after.
  void ShowCost(int32_t item_id, int64_t price, bool scout_pass);
  // Out of period, cannot pay or can pay (the confirm button runs `run`); then opens.
  void ShowOutcome(bool in_period, int32_t item_id, int64_t price, std::function<void()> run);
  void ShowPart(engine::SceneObject* part);

  DelegateFuncScout _action;
  engine::ObjRef<engine::SceneObject> _obj_possible, _obj_impossible, _obj_timelimit;
  engine::ObjRef<TextUnit> _text_head, _text_before, _text_after, _text_error;
  engine::ObjRef<ButtonAction> _button_buy, _button_shop;
  engine::ObjRef<engine::SpriteRenderer> _itemIcon;
  engine::ObjRef<engine::SceneObject> _normalConfirmObj, _eventConfirmObj;
  engine::ObjRef<ButtonAction> _button_event_exe;
  engine::ObjRef<TextUnit> _text_event, _text_event_before, _text_event_after;
  std::shared_ptr<GachaData> _gacha_data;
  bool _is_scout_pass = false;
  int64_t _held = 0;
};

}  // namespace Gacha
