// The board scene's special items: the use and convert pop-ups, their requests with the
// charges, the stripe effect and the check for a card that has just reached the top rarity.

#include "board/scene/LumenBoardManager.h"
#include "board/windows/ConfirmSpecialItem.h"
#include "board/windows/EffectShowStripeText.h"
#include "board/windows/SNovaPromotion.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/master/InstallMasterFile.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "net/codec/CastMethod.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard {

namespace {

// Returns null before the game manager exists, as well as when the lookup finds nothing, so
// callers must test the result before reading it.
std::shared_ptr<StdChara::CharaDataEx> HeroineCard(int32_t chara_id) {
  if (!GameLib::GameMgr::IsCreated()) return nullptr;
  return GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id);
}

// An id without item data gives an empty string, so the effect then shows a blank first line
// instead of failing.
std::string ItemName(int32_t id) {
  const auto item = ItemManager::GetItemData(id);
  return item ? item->_item_name : std::string();
}

// Cards below this rarity have no cost, whatever the table holds.
constexpr auto kNova = static_cast<int32_t>(StdChara::RARITY::NOVA);

}  // namespace

// A row is stored only when the status still holds after both reads, so a row with a bad rarity or
// cost leaves no half-read entry behind.
LumenBoardManager::CostTable LumenBoardManager::ReadSNovaCostMaster() {
  CostTable costs;
  GameLib::ReadInstallMasterRows(SNOVA_COST_MASTER_DATA, [&](const Dict& row, ReadStatus& status) {
    const int32_t rarity = CastMethod::GetInt(row, "rarity", 0, status);
    const int64_t cost = CastMethod::GetLong(row, "cost", 0, status);
    if (status) costs[rarity] = cost;
  });
  return costs;
}

// The rarity test comes before the lookup, so a stray row for a lower rarity can't make a card
// eligible. With a table holding just kNova at 500, a kNova card gives 500, while a lower card and
// a higher one both give -1. Callers must keep -1 apart from 0, which is a valid cost.
int64_t LumenBoardManager::SNovaCost(const CostTable& costs, const StdChara::CharaDataEx* card) {
  if (!card || card->_rarity < kNova) return -1;
  const auto it = costs.find(card->_rarity);
  return it == costs.end() ? -1 : it->second;
}

int64_t LumenBoardManager::GetSNovaCost() const {
  return SNovaCost(_SNovaCostDic, HeroineCard(_charaId).get());
}

// Numbers are sent as decimal text. The charges come in by value and are moved into the field, so
// the caller can hand over a temporary without a copy.
Dict LumenBoardManager::SpecialItemFields(int32_t chara_id, int32_t board_number,
                                          std::string charges, int32_t item_id, int32_t man_id,
                                          int32_t num) {
  Dict fields;
  fields.Set("chara_id", Value(std::to_string(chara_id)));
  fields.Set("board_number", Value(std::to_string(board_number)));
  fields.Set("charge_info", Value(std::move(charges)));
  fields.Set("item_id", Value(std::to_string(item_id)));
  fields.Set("man_id", Value(std::to_string(man_id)));
  fields.Set("num", Value(std::to_string(num)));
  return fields;
}

void LumenBoardManager::ShowUseItemWindow(int32_t item_id) {
  if (!_confirmUseItem) return;
  _confirmUseItem->SetData(item_id);
  _confirmUseItem->On();
}

void LumenBoardManager::HideUseItemWindow() {
  if (_confirmUseItem && _confirmUseItem->IsActive()) _confirmUseItem->Off();
}

void LumenBoardManager::ShowCnvItemWindow(int32_t item1_id, int32_t item2_id) {
  if (!_confirmCnvItem) return;
  _confirmCnvItem->SetData(_charaId, item1_id, item2_id);
  _confirmCnvItem->On();
}

void LumenBoardManager::HideCnvItemWindow() {
  if (_confirmCnvItem && _confirmCnvItem->IsActive()) _confirmCnvItem->Off();
}

// Both flags drop before the routine starts, so a window polling them can't take the true left by
// an earlier use for the end of this one.
void LumenBoardManager::ExeUseCharaItem(int32_t item_id, int32_t count) {
  _isEndLoadUseItem = false;
  _isEndEffect = false;
  StartRoutine(ExeSpecialItemCoroutine(false, item_id, count, 0));
}

// Shares the routine with the use path. The second item's id isn't sent; it serves to name the
// received item in the effect.
void LumenBoardManager::ExeCnvCharaItem(int32_t item1_id, int32_t count, int32_t item2_id,
                                        int32_t /*count2*/) {
  _isEndLoadUseItem = false;
  _isEndEffect = false;
  StartRoutine(ExeSpecialItemCoroutine(true, item1_id, count, item2_id));
}

// Runs one request from start to end: lock the back key, copy the card, send, wait, then show the
// result. Both exits must give the back key back and leave both end flags true.
engine::Routine LumenBoardManager::ExeSpecialItemCoroutine(bool convert, int32_t item_id,
                                                           int32_t count, int32_t item2_id) {
  SetBackKey(false);
  co_await engine::NextFrame{};
  _charaDataBeforeUseItem = HeroineCard(_charaId);
  // A copy of the card's values, not another pointer to it: if the answer updates the shared card
  // in place, the old values would be lost and no promotion could be detected.
  const auto before = _charaDataBeforeUseItem
                          ? std::make_shared<StdChara::CharaDataEx>(*_charaDataBeforeUseItem)
                          : nullptr;
  // The charges go with this request and are not sent again.
  Dict fields =
      SpecialItemFields(_charaId, _boardNumber, _chargeDic.makeChargeStr(_charaId, -1, -1), item_id,
                        before ? before->_man_id : -1, count);
  // Must follow the building of the fields, because the charge text is made from the records this
  // clears.
  ClearChargeData(_charaId);
  if (convert) ShowBoardInfo();
  auto loader = PostBoardRequest(convert ? EXE_CNV_ITEM_URL : EXE_USE_ITEM_URL, std::move(fields));
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // Swaps the live card for the copy taken before the request, so that EndItemUseEffect compares
  // old values with new ones.
  _charaDataBeforeUseItem = before;
  _charaDataAfterUseItem = HeroineCard(_charaId);
  // Set for success and failure alike, so whoever waits for the request is released either way.
  _isEndLoadUseItem = true;
  if (!loader->GetResponceData(REQUEST_KEY)) {
    // The request layer has shown the failure: nothing was used or received.
    engine::LogError(std::string("LumenBoardManager: the special item ") +
                     (convert ? "convert" : "use") + " request failed");
    HideCnvItemWindow();
    HideUseItemWindow();
    ShowBoardInfo();
    // No effect plays on this path, so nothing else would raise the flag.
    _isEndEffect = true;
    SetBackKey(true);
    co_return;
  }
  // The new card, items and gold come through the shared records.
  if (convert) {
    HideCnvItemWindow();
    ShowItemEffect(ItemName(item2_id), "Received!");
  } else {
    HideUseItemWindow();
    ShowItemEffect(ItemName(item_id), "has been used.");
  }
  while (!_isEndEffect) co_await engine::NextFrame{};
  SetBackKey(true);
}

// Redraws the board's figures first, then plays the two lines. Without an effect object it goes
// straight to the end step; otherwise the item routine would wait forever on _isEndEffect.
void LumenBoardManager::ShowItemEffect(const std::string& line1, const std::string& line2) {
  ShowBoardInfo();
  EffectShowStripeText* effect = _itemUseAnmGameObj.get();
  if (!effect) {
    EndItemUseEffect();
    return;
  }
  // The effect may finish after the scene has gone, so the callback holds a reference it can test
  // rather than a bare this.
  engine::ObjRef<LumenBoardManager> self(this);
  effect->Play(line1, line2, ITEM_USE_SE, [self] {
    if (self) self->EndItemUseEffect();
  });
}

// Ends the stripe and decides what follows: either the flag is raised at once, or the promotion
// effect starts and raises it through its callback.
void LumenBoardManager::EndItemUseEffect() {
  if (_itemUseAnmGameObj) _itemUseAnmGameObj->gameObject()->SetActive(false);
  auto* runner = GameLib::GameMgr::IsCreated()
                     ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                     : nullptr;
  // Without a runner the promotion can't play, so the wait ends here just as it does for a card
  // that wasn't promoted.
  if (!runner || !IsSNovaPromotion(_charaDataBeforeUseItem.get(), _charaDataAfterUseItem.get())) {
    _isEndEffect = true;
    return;
  }
  // The item routine ends (the back key returns) as the pop-up opens.
  engine::ObjRef<LumenBoardManager> self(this);
  // Started on the system behaviour instead of this component, so the routine isn't tied to the
  // board manager; the callback therefore checks that the manager still exists.
  runner->StartRoutine(
      StartSNovaEffectCoroutine(_leagueCharaEffect, _sNovaAnmObj2, _charaId, [self] {
        if (self) self->_isEndEffect = true;
      }));
}

}  // namespace LumenBoard
