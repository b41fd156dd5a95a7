/*
 * Fills the reward detail window in one of two layouts, chosen by the node's type. Each branch
 * shows its own parts and hides those of the other, so one window can serve different rewards in
 * turn. The branches only gather the name and the explanation; the code after them writes both to
 * the text nodes the layouts share.
 */
#include "league/select/windows/RewardDetail.h"

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "data/league/reward/RewardNode.h"
#include "display/icon/ObjectIcon.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/Utf8.h"
#include "foundation/common/Common.h"
#include "league/select/windows/RewardPictures.h"
#include "navi/navi/NaviChara.h"

namespace League2Select {
namespace {

constexpr int32_t kRewardPortraitFace = 1;

}  // namespace

bool FillRewardDetail(engine::SceneObject& window, const RewardNode& node,
                      const RewardDetailLook& look) {
  // For a heroine the three ids are character, pose and costume; for other rewards the first is
  // the item id.
  const auto ids = node.CreateIconIdAry();
  engine::SceneObject* texts = window.Find("item_name/texts");
  engine::SceneObject* rarity = texts ? texts->Find("Rarity") : nullptr;
  engine::SceneObject* large_icon = window.Find("large_icon");
  engine::SceneObject* navi_obj = window.Find("NaviChara");
  std::string name;
  std::string explain;
  if (node.IsType_Chara()) {
    const auto master = GameLib::GameMgr::GetCharaMasterData(ids[0]);
    if (master) name = master->_name.value_or("");
    if (const auto costume = GameLib::GameMgr::GetCharaAppearanceDataM(ids[0], ids[1], ids[2]))
      explain = costume->_name;
    if (auto* navi = navi_obj ? navi_obj->GetComponent<NaviChara>() : nullptr)
      navi->SetChara(ids[0], ids[1], ids[2], kRewardPortraitFace, false, false);
    engine::SetShown(navi_obj, true);
    if (rarity) {
      // The caller's rarity wins, then the master row's; -1 is passed on when there is neither.
      const int32_t shown = look.chara_rarity.value_or(master ? master->_rarity : -1);
      if (auto* renderer = rarity->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(SpriteManager::SetSprite(Resource::GetRarity(shown)));
      // Characters are counted, not bytes: with a base of 1.0, a name of four characters puts x at
      // 1.0 + 4 * 0.493 = 2.972.
      engine::Vec3 p = rarity->localPosition();
      // Always from the stored start, so one heroine's name does not shift the next.
      p.x = look.rarity_base_x +
            static_cast<float>(engine::SplitCharacters(name).size()) * kRarityStepPerChar;
      rarity->SetLocalPosition(p);
      rarity->SetActive(true);
    }
    engine::SetShown(large_icon, false);
  } else {
    const auto item = ItemManager::GetItemData(ids[0]);
    // This return must stay ahead of the first write to the window, or false would no longer mean
    // that nothing changed.
    if (!item) return false;
    name = item->_item_name;
    explain = item->_item_text;
    SetRewardIcon(large_icon ? large_icon->Find("animation_base/Icon") : nullptr, node,
                  ObjectIconKinds::SIZE::SIZE_120, ObjectIconKinds::FRAME::NOT_TOUCH);
    engine::SetShown(rarity, false);
    engine::SetShown(navi_obj, false);
    engine::SetShown(large_icon, true);
  }
  if (texts) {
    Common::SetFindTextVal(texts, "_dytext_name", name);
    Common::SetFindTextVal(texts, "_dytext_type", look.type_name);
    auto* text = texts->Find("_dytext_explain");
    auto* unit = text ? text->GetComponent<TextUnit>() : nullptr;
    // A costume name is never wrapped, even when the look asks for wrapping.
    if (unit && look.wrap_item_text && !node.IsType_Chara()) {
      unit->SetText3(explain, 50, 0);
    } else {
      Common::SetFindTextVal(texts, "_dytext_explain", explain);
    }
  }
  return true;
}

}  // namespace League2Select
