/*
 * Runs the sale dialog for the items of one skill in two steps, choosing a number and confirming
 * it. Open loads the item and the held count, the stepper feeds UpdateNum, the select button leads
 * to ExeConfirm, and ExeBuyCoroutine sends the request. The steps share _item_data, _max_num and
 * _buy_num, so the price shown and the number sent come from the same values.
 */
#include "chara/detail/skill/ConfirmCharaSkillBuy.h"

#include <algorithm>
#include <charconv>

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/training/TrainingWeb.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/skill/SkillData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "team/widget/SkillRarityEmblem.h"

namespace {

// Names the request when it is sent and finds its answer afterwards, so both uses need the same
// text.
constexpr const char* kKey = "exe_chara_skill_buy";

void SetText(engine::SceneObject* parent, const char* path, const std::string& text) {
  engine::SceneObject* obj = parent ? parent->Find(path) : nullptr;
  if (auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr) label->SetText(text);
}

// Reads the code from its text form, so "12" gives 12. A missing entry gives 0, which the caller
// takes as success.
int32_t ErrorCode(const Dict& response) {
  const Value* value = response.Find("error");
  if (!value) return 0;
  const std::string text = value->ToText();
  int32_t out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

}  // namespace

PITCH_REGISTER_COMPONENT(CharaSkillPlusMuinus)

namespace Chara {

void ConfirmCharaSkillBuy::Init(std::function<void()> after_sale) {
  _afterSaleAction = std::move(after_sale);
  // The button may outlive the dialog, so its action holds a checked reference instead of this.
  engine::ObjRef<ConfirmCharaSkillBuy> self(this);
  Parts::Bind(_button_select_num, [self] {
    if (self) self->ExeConfirm();
  });
  InitSale();
}

void ConfirmCharaSkillBuy::Open(std::shared_ptr<SkillData> skill) {
  _skill_data = std::move(skill);
  if (!_skill_data) return;
  _item_data = ItemManager::GetItemData(_skill_data->_item_id);
  if (_spriteSkillIcon && _item_data)
    _spriteSkillIcon->SetSprite(
        GameLib::GameAssetMgr::GetInstance()->Load2_item(_item_data->_image_id));
  SetText(_obj_select_skill.get(), "_dytext_item", _skill_data->_skill_name);
  // The item holder is keyed by the id as text. This count caps what can be sold.
  _max_num = UserItemHolder::GetInstance()->GetItemNum(std::to_string(_skill_data->_item_id));
  _buy_num = 0;
  if (_plus_minus) {
    engine::ObjRef<ConfirmCharaSkillBuy> self(this);
    engine::ObjRef<CharaSkillPlusMuinus> counter = _plus_minus;
    _plus_minus->Init(1, 1, _max_num, [self, counter] {
      if (self && counter) self->UpdateNum(counter->GetConvert());
    });
  }
  Stop();
  // Puts the dialog back on the number step, as ExeConfirm may have left it on the confirm step
  // the last time.
  if (_obj_select_num) _obj_select_num->SetActive(true);
  if (_obj_buy_confirm) _obj_buy_confirm->SetActive(false);
  On();
}

bool ConfirmCharaSkillBuy::UpdateNum(int32_t count) {
  // Tested before the clamp, which needs an upper bound not below 0. With 5 held, a count of 2
  // shows 5 → 3, and a count of 7 is cut to 5 and shows 5 → 0.
  if (_max_num < 1) return false;
  _buy_num = std::clamp(count, 0, _max_num);
  engine::SceneObject* num =
      _obj_select_skill ? _obj_select_skill->Find("_dytext_item_num") : nullptr;
  if (auto* label = num ? num->GetComponent<engine::TextLabel>() : nullptr)
    label->SetMarkedText("(Remaining: " + std::to_string(_max_num) + " \u2192 <color=#FFDD00>" +
                         std::to_string(_max_num - _buy_num) + "</color>)");
  return true;
}

void ConfirmCharaSkillBuy::ExeConfirm() {
  if (_obj_select_num) _obj_select_num->SetActive(false);
  if (_obj_buy_confirm) _obj_buy_confirm->SetActive(true);
  // Widened before multiplying, since 50,000 gold times 50,000 items would overflow 32 bits. A
  // missing item or a negative value counts as 0 gold.
  const int64_t gold =
      static_cast<int64_t>(_item_data ? std::max(_item_data->_g_ball, 0) : 0) * _buy_num;
  for (size_t i = 0; i < _obj_buy_skill.size(); ++i) {
    engine::SceneObject* line = _obj_buy_skill[i].get();
    if (!line) continue;
    // One kind of item is sold at a time, so only the first line is filled and the others are
    // hidden.
    line->SetActive(i == 0);
    if (i != 0) continue;
    if (engine::SceneObject* emblem = line->Find("skill_rarity_emblem"))
      if (auto* icon = emblem->GetComponent<SkillRarityEmblem>())
        icon->SetType(_skill_data, true, SkillRarityEmblem::ICON_TYPE::SMALL);
    SetText(line, "_dytext_item",
            (_item_data ? _item_data->_item_name : std::string()) + " \u00D7 " +
                std::to_string(_buy_num));
    SetText(line, "_dytext_gold", Common::GetValueCommaStr(gold));
  }
  if (_text_buy_total_price) _text_buy_total_price->SetText(Common::GetValueCommaStr(gold));
}

// Needs _item_data, which is what CanSell reports on.
engine::Routine ConfirmCharaSkillBuy::ExeBuyCoroutine() {
  // The dialog can be destroyed during the wait. The weak pointer then no longer locks, and the
  // routine ends without touching a member.
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  _isLoading = true;
  Dict form;
  form.Set("item_id", _item_data->_item_id);
  form.Set("num", _buy_num);
  auto loader = Training::Send(kKey, EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData(kKey);
  int32_t error = 0;
  std::string message;
  if (response) {
    error = ErrorCode(*response);
    if (const Value* text = response->Find("error_messsage")) message = text->ToText();
  }
  // Runs before the outcomes are told apart, so a failed or refused sale triggers it too.
  if (_afterSaleAction) _afterSaleAction();
  Training::EndIndicator();
  if (!response) {
    // The request layer has shown its panel; nothing was sold.
    Off();
    Training::EnableBackKey(true);
  } else if (error != 0) {
    Off();
    if (_errorAction) _errorAction(message);
    Training::EnableBackKey(true);
  } else {
    CloseAfterEffect();
  }
  _isLoading = false;
}

void ConfirmCharaSkillBuy::ReadProperties(const engine::PropertyReader& reader) {
  SaleConfirm::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_select_num, _obj_select_skill, _obj_buy_confirm, _obj_buy_skill,
                   _button_select_num, _plus_minus, _text_buy_total_price, _spriteSkillIcon);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaSkillBuy)

}  // namespace Chara
