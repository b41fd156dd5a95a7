/*
 * Draws one side of the node window: the panel that fits the node's state and the picture,
 * category and text of its first reward. SetData picks the panel, lets it fill itself and then
 * passes the reward to SetReward. LookOf turns a reward into plain values, which SetReward puts on
 * the scene objects. Init has to run before SetData, since the panels and the category text need
 * the manager.
 */
#include "board/windows/node/LMBoardNodeWindowSide.h"

#include "assets/load/GameAssetMgr.h"
#include "board/BoardHooks.h"
#include "board/graph/GraphNodeBehaviour.h"
#include "board/scene/LumenBoardManager.h"
#include "board/windows/node/LMBoardNodeWindowPanels.h"
#include "board/windows/node/LMBoardNodeWindowSideUnlocked.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard {

namespace {

// An unknown id gives an empty name, so the reward text then holds only the count.
std::string ItemName(int64_t item_id) {
  const auto row = ItemManager::GetItemData(static_cast<int32_t>(item_id));
  return row ? row->_item_name : std::string();
}

}  // namespace

// Works out image name, category number and text without touching the scene; scenario titles come
// through the callback. A type 3 reward of 50 gives category 3 and the name of item 4 followed by
// " ×50".
LMBoardNodeWindowSide::RewardLook LMBoardNodeWindowSide::LookOf(
    const ObjectManager::ObjectData& item, const TitleOf& title) {
  const std::string count = " \u00d7" + Common::GetValueCommaStr(item._num);
  const std::string image = CharaGraphResourceHolder::ItemImageName(item);
  switch (item._type) {
    case 1: {
      // The id packs heroine, pose and costume together. The image name stays empty because
      // SetReward loads her icon by these three parts, not from the sheet.
      const StdChara::CharaPoseCostume look = StdChara::SplitPackedId(static_cast<int32_t>(item._id));
      const auto master = GameLib::GameMgr::GetCharaMasterData(look._charaId);
      const auto costume =
          GameLib::GameMgr::GetCharaAppearanceDataM(look._charaId, look._pose, look._costume);
      return {"", 1,
              (master && master->_name ? *master->_name : std::string()) + "@Outfit: " +
                  (costume ? costume->_name : std::string())};
    }
    case 2: {
      // An item that stands for gold, hearts or rental points takes their category.
      const int32_t category = ItemManager::IsPositionChangeItem(static_cast<int32_t>(item._id))
                                   ? 2
                               : item._id == 13 ? 10
                               : item._id == 4  ? 3
                               : item._id == 1  ? 5
                                                : 2;
      return {image, category, ItemName(item._id) + count};
    }
    case 3:
      return {image, 3, ItemName(4) + count};
    case 5:
      return {image, 5, ItemName(1) + count};
    case 6:
      // With _extra at 3 the text is "Chapter 3@" and the title; without a title callback it ends
      // at the "@".
      return {image, 6,
              "Chapter " + std::to_string(item._extra) + "@" +
                  (title ? title(std::to_string(item._id)) : std::string())};
    case 7:
      return {image, 7, ItemName(item._id) + count};
    case 8:
      return {image, 8, "Stamina +" + Common::GetValueCommaStr(item._num)};
    case 10:
      return {image, 10, ItemName(13) + count};
    default:
      // A type not listed above keeps its own number as the category and has no picture.
      return {"", item._type, "Explanation"};
  }
}

void LMBoardNodeWindowSide::Init(LumenBoardManager* manager) {
  _manager = engine::ObjRef<LumenBoardManager>(manager);
  if (_lock) _lock->Init(manager);
  if (_release) _release->Init(manager);
  if (_unlock) _unlock->Init(manager);
  if (_closeBtn) {
    // The back key's entry of the window closes it, so both take one path.
    engine::ObjRef<LumenBoardManager> owner(manager);
    // The button goes through the manager instead of hiding this side itself, and does nothing
    // once the manager is gone.
    _closeBtn->SetActionFunction([owner] {
      if (!owner) return;
      BackButtonInterfaceClass::InvokeBackButtonFunc(
          {owner.get(), LumenBoardManager::HIDE_NODE_WINDOW_ACTION, [owner] {
             if (owner) owner->HideNodeInfoWindow();
           }});
    });
  }
}

// Sets all four parts on each call, so a panel shown for an earlier node does not stay beside the
// new one.
void LMBoardNodeWindowSide::ShowPanels(bool locked, bool released, bool unlocked,
                                       bool unrelease) {
  if (_lock) _lock->gameObject()->SetActive(locked);
  if (_release) _release->gameObject()->SetActive(released);
  if (_unlock) _unlock->gameObject()->SetActive(unlocked);
  if (_unreleaseObj) _unreleaseObj->SetActive(unrelease);
}

void LMBoardNodeWindowSide::SetData(CharaGraph::NodeInfo* nodeInfo,
                                    const engine::SpriteSheet* spriteAry) {
  if (!nodeInfo) return;
  switch (nodeInfo->State()) {
    case CharaGraph::NodeState::RELEASED:
      ShowPanels(false, true, false, false);
      if (_release) _release->SetData(nodeInfo);
      break;
    case CharaGraph::NodeState::UNLOCKED: {
      // An unlocked node has two looks: the charge panel when it can be charged, else the plain
      // unreleased object, which needs no data.
      const bool charge = nodeInfo->canChargeNode();
      ShowPanels(false, false, charge, !charge);
      if (charge && _unlock) _unlock->SetData(nodeInfo);
      break;
    }
    case CharaGraph::NodeState::LOCKED:
      ShowPanels(true, false, false, false);
      if (_lock) _lock->SetData(nodeInfo);
      break;
  }
  // A node without reward keeps what the reward part showed before.
  if (const ObjectManager::ObjectData* head = nodeInfo->HeadItemData()) SetReward(*head, spriteAry);
}

void LMBoardNodeWindowSide::SetReward(const ObjectManager::ObjectData& item,
                                      const engine::SpriteSheet* spriteAry) {
  // Turns the optional hook and its optional result into a plain string: a missing hook or an
  // unknown scenario gives an empty title.
  const RewardLook look = LookOf(item, [](const std::string& advId) {
    const auto& title = BoardHooks::Get().scenario_title;
    const auto found = title ? title(advId) : std::nullopt;
    return found ? *found : std::string();
  });
  // Heroine rewards have a renderer of their own; one of the two is shown and the other hidden, so
  // an old picture does not remain.
  const bool chara = item._type == 1;
  if (_spriteObj) _spriteObj->gameObject()->SetActive(!chara);
  if (_charaIconSpriteRenderer) _charaIconSpriteRenderer->gameObject()->SetActive(chara);
  if (chara && _charaIconSpriteRenderer) {
    const StdChara::CharaPoseCostume who = StdChara::SplitPackedId(static_cast<int32_t>(item._id));
    _charaIconSpriteRenderer->SetSprite(GameLib::GameAssetMgr::GetInstance()->Load2_chara_icon(
        who._charaId, who._pose, who._costume));
  } else if (_spriteObj) {
    // A picture the sheet lacks shows none.
    _spriteObj->SetSprite(look.image.empty() || !spriteAry ? nullptr
                                                           : spriteAry->Find("icon_" + look.image));
  }
  // Without a manager the category is blanked, so it does not keep the text of the reward before.
  if (_category)
    _category->SetText(_manager ? _manager->GetItemCategory(look.categoryType) : std::string());
  if (_explain) _explain->SetText2(look.explain);
}

void LMBoardNodeWindowSide::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_spriteObj", _spriteObj);
  // The template's key differs from the field's name here, so renaming the field must leave the
  // key alone.
  reader.Bind("_charaIconSpriteObj", _charaIconSpriteRenderer);
  PITCH_BIND_PARTS(reader, _category, _explain, _closeBtn, _release, _lock, _unlock, _unreleaseObj);
}

PITCH_REGISTER_COMPONENT(LMBoardNodeWindowSide)

}  // namespace LumenBoard
