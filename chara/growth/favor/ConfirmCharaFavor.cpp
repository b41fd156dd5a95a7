/*
 * Drives a favour dialog as a set of five views, one per STATE. Change starts a routine that fills
 * the wanted view from the card's current data and only then makes it the visible one. ExeTransfer
 * and ExeUseItem differ in the form they build; both hand it to ExeCoroutine, which waits for the
 * answer and moves to RESULT. From there the animation callbacks lead on to SCENARIO or close the
 * dialog. Init has to run before Open, since all states look the card up by the id it stores.
 * Routines can outlast the dialog, so they watch _alive across their waits.
 */
#include "chara/growth/favor/ConfirmCharaFavor.h"

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/training/TrainingWeb.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/favor/FavorPanels.h"
#include "chara/growth/favor/FavorRules.h"
#include "chara/growth/scenario/CharaScenario.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "display/anim/AnimationCallback.h"
#include "display/icon/ObjectIcon.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "foundation/record/NumberText.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

// BuildItemList starts the item loads and polls for their end under this one key, so both calls
// have to use it.
constexpr const char* kAssetKey = "CharaManager";
// The distance between rows: the first three sit at y 0, -0.95 and -1.9.
constexpr float kItemRowStepY = 0.95f;

// The holder is asked by the id as text, hence the conversion.
int32_t Held(int32_t item_id) {
  return UserItemHolder::GetInstance()->GetItemNum(std::to_string(item_id));
}

}  // namespace

// Wires the buttons and the animation ends, then leaves the dialog hidden until Open. The close
// function is passed on to the base class.
void ConfirmCharaFavor::Init(int32_t man_id, DelegateFunc close) {
  _man_id = man_id;
  // The callbacks capture this reference and test it first, so a press or an animation end that
  // arrives after the dialog is gone does nothing.
  engine::ObjRef<ConfirmCharaFavor> self(this);
  auto to = [self](STATE state) {
    return [self, state] {
      if (self) self->Change(state);
    };
  };
  // The amount is read at the press, not when the button is bound, because the stepper moves in
  // between.
  Parts::Bind(_button_favor_convert, [self] {
    if (self && self->_favor_plus_minus) self->ExeTransfer(self->_favor_plus_minus->GetConvert());
  });
  Parts::Bind(_button_favor_to_item_select, to(STATE::SELECT_ITEM));
  Parts::Bind(_button_select_to_favor, to(STATE::FAVOR_TO_FAVOR));
  Parts::Bind(_button_use_to_item_select, to(STATE::SELECT_ITEM));
  Parts::Bind(_button_use_to_favor, to(STATE::FAVOR_TO_FAVOR));
  if (_charaCostumePointPlusMinus)
    _charaCostumePointPlusMinus->Init([self] {
      // Both values are read at the press: a list row sets _use_item_id later, just before it asks
      // for USE_ITEM.
      if (self && self->_charaCostumePointPlusMinus)
        self->ExeUseItem(self->_use_item_id, self->_charaCostumePointPlusMinus->GetValue());
    });
  if (_callback_result)
    _callback_result->SetCallbackAnimationFinish([self] {
      if (self) self->OnResultEnd();
    });
  if (_callback_scenario)
    _callback_scenario->SetCallbackAnimationFinish([self] {
      if (self) self->OnScenarioEnd();
    });
  engine::SetShown(_obj_result, false);
  engine::SetShown(_obj_scenario, false);
  Off();
  SetFunctionDisable(std::move(close));
}

void ConfirmCharaFavor::Open(const std::string& appearance) {
  _to_appearance = appearance;
  // Clears the flag of an earlier exchange, so that its unlock view cannot follow the next result.
  _is_open_scenario = false;
  // The panel's own Init keeps the stepper value while there is something to move, so a new
  // opening has to zero it here. Coming back from the item views does not pass here and leaves the
  // value alone.
  if (_favor_plus_minus) _favor_plus_minus->SetConvert(0);
  Change(STATE::FAVOR_TO_FAVOR);
  // Over the costume tab's list, which its own camera draws.
  CommonScene::SetLayer2(gameObject(), engine::Layers::NameToLayer("Dialog"), "ConfirmList");
  On();
}

// The routine runs on the system scene behaviour if there is one, else on the dialog. Hosted
// outside the dialog it can outlive it, which is why ChangeCoroutine takes its own hold on _alive.
void ConfirmCharaFavor::Change(STATE state) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (mgr && mgr->GetSystemScenebehaviour())
    mgr->GetSystemScenebehaviour()->StartRoutine(ChangeCoroutine(state));
  else
    StartRoutine(ChangeCoroutine(state));
}

// Falls back to the raw costume key when the card or the master row is not found, so the views
// have some text to show.
std::string ConfirmCharaFavor::CostumeName() const {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  const auto row =
      card ? GameLib::GameMgr::GetAppearanceData(card->_chara_id, _to_appearance) : nullptr;
  return row ? row->_name : _to_appearance;
}

// Contents come first, visibility last. While SELECT_ITEM loads its rows, the previous view stays
// up and GetState still reports the previous state. Without a card it logs and changes neither.
engine::Routine ConfirmCharaFavor::ChangeCoroutine(STATE state) {
  // Taken before the first wait: this local lives in the routine, so it can still be asked once
  // the dialog's members are gone.
  std::weak_ptr<bool> alive = _alive;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (!card) {
    engine::LogError("ConfirmCharaFavor: no card " + std::to_string(_man_id));
    co_return;
  }
  // Looked up again on each change, so RESULT prints what the card holds by then and not the
  // figure from the opening.
  const Favor::CostumeFavor target = Favor::FavorOf(*card, _to_appearance);
  switch (state) {
    case STATE::FAVOR_TO_FAVOR: {
      Growth::SetText(_text_favor_appearance, "Outfit: " + CostumeName());
      // Items are offered only below the maximum: 950 of 1000 allows them, 1000 of 1000 does not.
      _is_favor_item_use = target.favor < target.max;
      const Favor::CostumeFavor base = Favor::FavorOf(*card, Favor::kDefaultCostume);
      engine::ObjRef<ConfirmCharaFavor> self(this);
      // With the default costume at 1200 of 1000 and the target at 950 of 1000, the excess is 200
      // but the target lacks 50, so the stepper runs from 0 to 50.
      if (_favor_plus_minus)
        _favor_plus_minus->Init(base.favor, target.favor, 0,
                                Favor::MovableFavor(*card, _to_appearance), [self] {
                                  if (self) self->UpdateFavorToFavor();
                                });
      // The panel's Init already ends in this call through its callback. The direct call covers a
      // missing panel, where the convert button has to be off.
      UpdateFavorToFavor();
      engine::SetShown(_obj_base, true);
      break;
    }
    case STATE::SELECT_ITEM: {
      engine::Routine build = BuildItemList();
      co_await build;
      // The dialog may have been destroyed during the load; no member may be touched before this
      // test.
      if (!alive.lock()) co_return;
      engine::SetShown(_obj_base, true);
      break;
    }
    case STATE::USE_ITEM: {
      Growth::SetText(_text_use_appearance, "Outfit: " + CostumeName());
      // The icon object is made on the first visit and reused; later visits only set another item
      // on it.
      if (!_use_icon && _obj_use_icon) {
        engine::SceneObject* made = engine::Instantiate("Prefabs/Common/Icon", _obj_use_icon.get());
        _use_icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
      }
      if (_use_icon)
        _use_icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_120, _use_item_id, 0, 0,
                           ObjectIcon::FRAME::NOT_TOUCH);
      const auto item = ItemManager::GetItemData(_use_item_id);
      // An unknown item counts as 0 points. ItemUseMax then returns 0, so the stepper has no range
      // and the use button stays hidden.
      const int32_t effect = item ? item->_effect : 0;
      if (_text_use_item_name)
        _text_use_item_name->SetMarkedText((item ? item->_item_name : std::string()) +
                                           "(<color=#FFFF00>Outfit P+" + std::to_string(effect) +
                                           "</color>)");
      if (_charaCostumePointPlusMinus)
        _charaCostumePointPlusMinus->Setup(Held(_use_item_id), effect, target.favor, target.max);
      engine::SetShown(_obj_base, true);
      break;
    }
    case STATE::RESULT:
      Growth::SetText(_text_result_appearance, CostumeName() + "\nOutfit Pts:");
      Growth::SetText(_text_result_favor, Common::GetValueCommaStr(target.favor));
      engine::SetShown(_obj_base, false);
      break;
    case STATE::SCENARIO:
      Growth::SetText(_text_scenario, " Scenario unlocked!");
      engine::SetShown(_obj_base, false);
      break;
  }
  _state = state;
  // Five comparisons with one state leave exactly one view shown, whichever view was up before.
  engine::SetShown(_obj_favor_to_favor, state == STATE::FAVOR_TO_FAVOR);
  engine::SetShown(_obj_select_item, state == STATE::SELECT_ITEM);
  engine::SetShown(_obj_use_item, state == STATE::USE_ITEM);
  engine::SetShown(_obj_result, state == STATE::RESULT);
  engine::SetShown(_obj_scenario, state == STATE::SCENARIO);
  co_await engine::NextFrame{};
}

// The first call creates a row for each held item, waits for the assets and then fills the rows.
// Later calls only lay out the existing rows again and return without waiting.
engine::Routine ConfirmCharaFavor::BuildItemList() {
  std::weak_ptr<bool> alive = _alive;
  float y = 0.0f;
  if (!_item_list_made) {
    // Set before the wait, so that a second call during the load does not create the rows twice.
    _item_list_made = true;
    GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
    if (mgr) mgr->StartIndicatorPanel(0.0f);
    auto assets = GameLib::GameAssetMgr::GetInstance();
    engine::Component* runner =
        mgr && mgr->GetSystemScenebehaviour()
            ? static_cast<engine::Component*>(mgr->GetSystemScenebehaviour())
            : this;
    for (const auto& item :
         ItemManager::GetItemData_fromCategory({ItemManager::CATEGORY::CHARA_FAVOR})) {
      if (!item || Held(item->_item_id) < 1) continue;
      engine::SceneObject* made =
          _obj_item_list ? engine::Instantiate(CharaFavorItemUnit::TEMPLATE, _obj_item_list.get())
                         : nullptr;
      auto* row = made ? made->GetComponent<CharaFavorItemUnit>() : nullptr;
      // All rows come from the same template and parent, so one failure ends the loop. Rows made
      // before it are still loaded and filled.
      if (!row) {
        engine::LogError(std::string("ConfirmCharaFavor: no row from ") +
                         CharaFavorItemUnit::TEMPLATE);
        break;
      }
      made->SetLocalPosition({0.0f, -y, 0.0f});
      y += kItemRowStepY;
      assets->StartLoadAsset_Item(runner, item->_item_id, kAssetKey);
      // The map finds a row by item id but sorts by id; _item_order keeps the order in which the
      // items were listed, and the layout follows that.
      _select_item_unit[item->_item_id] = row;
      _item_order.push_back(item->_item_id);
    }
    while (alive.lock() && !assets->IsEndLoadAsset(kAssetKey)) co_await engine::NextFrame{};
    // The wait also ends when the dialog is gone, so this has to be ruled out before the rows are
    // reached through members.
    if (!alive.lock()) co_return;
    // Filled only now because a row's Init sets its icon, which needs the assets loaded above.
    for (const int32_t id : _item_order)
      if (const auto& row = _select_item_unit[id]) row->Init(id, this);
    // Fetched again, since the manager seen before the wait may no longer exist.
    if ((mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
    co_return;
  }
  // Rows are made once: the ones of items no longer held hide, the rest close up.
  for (const int32_t id : _item_order) {
    const auto& row = _select_item_unit[id];
    if (!row) continue;
    const bool held = Held(id) >= 1;
    // With rows A, B and C and B used up, B hides and takes no step, so C moves from -1.9 to
    // -0.95.
    row->gameObject()->SetActive(held);
    if (!held) continue;
    row->gameObject()->SetLocalPosition({0.0f, -y, 0.0f});
    y += kItemRowStepY;
    row->UpdateData();
  }
}

// Called by the move panel after each redraw. The convert button and its disabled counterpart are
// exclusive: one shows above 0 points, the other at 0.
void ConfirmCharaFavor::UpdateFavorToFavor() {
  const bool convert = _favor_plus_minus && _favor_plus_minus->IsConvert();
  if (_button_favor_convert) _button_favor_convert->gameObject()->SetActive(convert);
  engine::SetShown(_obj_favor_convert, !convert);
  if (_button_favor_to_item_select) _button_favor_to_item_select->SetActive(_is_favor_item_use);
}

// Sends nothing below 1 point. The "transfer" field marks this request; an item gift carries
// "item_id" and "num" in its place.
void ConfirmCharaFavor::ExeTransfer(int32_t points) {
  if (points < 1) return;
  Dict form;
  form.Set("man_id", _man_id);
  form.Set("appearance", _to_appearance);
  form.Set("transfer", points);
  StartRoutine(ExeCoroutine(std::move(form)));
}

void ConfirmCharaFavor::ExeUseItem(int32_t item_id, int32_t count) {
  if (count < 1) return;
  Dict form;
  form.Set("man_id", _man_id);
  form.Set("appearance", _to_appearance);
  form.Set("item_id", item_id);
  form.Set("num", count);
  StartRoutine(ExeCoroutine(std::move(form)));
}

engine::Routine ConfirmCharaFavor::ExeCoroutine(Dict form) {
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  // The form is a by-value parameter, so it lives in the routine's frame and the pointer stays
  // valid over the waits below.
  auto loader = Training::Send("exe", EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData("exe");
  if (!response) {
    // The panel has shown the failure; the view stays and the back key works again.
    Training::EnableBackKey(true);
    co_return;
  }
  if (const Value* result = response->Find("result")) {
    // Only a positive number counts as an unlock: "2" sets the flag, "0" or text that is no
    // integer clears it. An answer without "result" leaves it as it was.
    const auto unlocked = NumberText::ParseInt32(result->ToText());
    _is_open_scenario = unlocked && *unlocked > 0;
  }
  // The favour moved: the scenario tab fetches its records again.
  CharaScenario::NeedLoadData(true);
  Change(STATE::RESULT);
  co_await engine::NextFrame{};
}

// The back key stays off from the request to the end of the last view's animation.
void ConfirmCharaFavor::OnResultEnd() {
  // The back key is left off on this path; OnScenarioEnd turns it on and closes the dialog
  // instead.
  if (_is_open_scenario) {
    Change(STATE::SCENARIO);
    return;
  }
  Training::EnableBackKey(true);
  Off();
}

void ConfirmCharaFavor::OnScenarioEnd() {
  Training::EnableBackKey(true);
  Off();
}

void ConfirmCharaFavor::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_base, _obj_favor_to_favor, _text_favor_appearance,
                   _button_favor_convert, _obj_favor_convert, _button_favor_to_item_select,
                   _favor_plus_minus, _obj_select_item, _button_select_to_favor, _obj_item_list,
                   _obj_use_item, _obj_use_icon, _text_use_appearance, _text_use_item_name,
                   _button_use_to_item_select, _button_use_to_favor, _charaCostumePointPlusMinus,
                   _obj_result, _text_result_appearance, _text_result_favor, _obj_scenario,
                   _text_scenario, _callback_result, _callback_scenario);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaFavor)

}  // namespace Chara
