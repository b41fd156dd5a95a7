/*
 * Fills one window with a single reward, in a layout chosen by the record's type. The Open that
 * takes ids looks up the display record and hands it to the other Open, which first hides the
 * portrait, the large icon and the badge, then lets ShowHeroine or ShowIcon fill in what the type
 * needs, and last opens the window. That reset comes first because the same window can be opened
 * again for a different reward.
 */
#include "rewards/dialog/ConfirmRewardDetail.h"

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "display/icon/ObjectIcon.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/Utf8.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "ui/control/ButtonAction.h"

namespace {

constexpr int64_t kProbability = 10000;
// The badge stands right of the name: this far per character, from this start.
constexpr float kBadgePerCharacter = 0.493f;
constexpr float kBadgeStart = -2.11f;

}  // namespace

void ConfirmRewardDetail::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("rewardRarity", _reward_rarity);
}

engine::SceneObject* ConfirmRewardDetail::Part(const char* name) const {
  return Common::GetFindGameObj(gameObject(), name);
}

// Without a display record the window still opens: an empty record that carries only the type goes
// to the other form, so the type still picks the layout and the name falls back to an empty text.
void ConfirmRewardDetail::Open(int32_t type, int32_t id, int64_t count, int32_t extra,
                               const std::string& kind, CloseCallback on_close) {
  const auto record = GameLib::GameMgr::GetObjectData2(type, id, count, extra, kProbability);
  if (!record) {
    engine::LogError("ConfirmRewardDetail: object type " + std::to_string(type) +
                     " has no display record");
    GameLib::ObjectData empty;
    empty._type = type;
    Open(empty, kind, std::move(on_close));
    return;
  }
  Open(*record, kind, std::move(on_close));
}

void ConfirmRewardDetail::Open(const GameLib::ObjectData& record, const std::string& kind,
                               CloseCallback on_close) {
  // Looked up by path only when the template property has not bound it, and before
  // HideRewardRarity, which does nothing without the reference.
  if (!_reward_rarity) _reward_rarity = Common::GetFindGameObj_formPath(gameObject(), kBadgePath);
  engine::SetShown(Part("large_icon"), false);
  engine::SetShown(Part("NaviChara"), false);
  HideRewardRarity();
  Common::SetFindTextVal(gameObject(), "_dytext_type", kind, 0);
  switch (record._type) {
    case ObjectManager::OBJECT_TYPE_CHARA:
      ShowHeroine(record);
      break;
    case ObjectManager::OBJECT_TYPE_ITEM:
    case ObjectManager::OBJECT_TYPE_G:
    case ObjectManager::OBJECT_TYPE_VC:
      ShowIcon(record);
      break;
    default:
      // These types return before the close button is set up, so on_close is not called for them
      // from here.
      On();
      return;
  }
  if (engine::SceneObject* close_obj = Part("Close")) {
    if (ButtonAction* close = close_obj->GetComponent<ButtonAction>()) {
      engine::ObjRef<ConfirmRewardDetail> self(this);
      engine::ObjRef<ButtonAction> button(close);
      // The window and the button are held as checked references, since either may be gone when
      // the press arrives. on_close runs after Off and does not depend on the window still
      // existing; the button is reset last, and only if it survived the callback.
      close->SetActionFunction([self, button, on_close] {
        if (ConfirmRewardDetail* window = self.get()) window->Off();
        if (on_close) on_close();
        if (ButtonAction* pressed = button.get()) pressed->ResetState();
      });
    }
  }
  On();
}

void ConfirmRewardDetail::ShowHeroine(const GameLib::ObjectData& record) {
  // The character id comes from the attached character data when there is any; otherwise the
  // record's own id stands in for it.
  const int32_t chara_id = record._chara_data ? record._chara_data->_chara_id : record._id;
  if (engine::SceneObject* portrait = Part("NaviChara")) {
    if (NaviChara* navi = portrait->GetComponent<NaviChara>()) {
      navi->SetChara(chara_id, record._chara_pose, record._chara_costume,
                     static_cast<int32_t>(StdChara::FACE::BASIC), false, false);
      navi->ShowChara();
    } else {
      engine::LogError("ConfirmRewardDetail: \"NaviChara\" has no navigator");
    }
  }
  const std::string name = record._object_name.value_or("");
  Common::SetFindTextVal(gameObject(), "_dytext_name", name, 0);
  // This lookup takes the record's id together with pose and costume, not the chara_id used for
  // the portrait. When nothing is found the explanation label is left as it was.
  const auto costume = GameLib::GameMgr::GetCharaAppearanceDataM(record._id, record._chara_pose,
                                                                 record._chara_costume);
  if (costume)
    Common::SetFindTextVal(gameObject(), "_dytext_explain", "【" + costume->_name + "】", 0);
  // An _extra of -1 means the reward has no rarity to show, and the badge stays hidden as Open
  // left it.
  if (record._extra != -1) {
    SetRewardRarity(record._extra);
    // Counts characters, not bytes, because a Japanese character takes several bytes in UTF-8 and
    // would push the badge too far right. A name of 4 characters gives 4 * 0.493 - 2.11 = -0.138,
    // one of 6 gives 0.848.
    const auto characters = static_cast<float>(engine::SplitCharacters(name).size());
    SetRewardRarityPosition(characters * kBadgePerCharacter + kBadgeStart);
  }
}

void ConfirmRewardDetail::ShowIcon(const GameLib::ObjectData& record) {
  engine::SceneObject* group = Part("large_icon");
  engine::SetShown(group, true);
  engine::SceneObject* icon_obj = group ? Common::GetFindGameObj(group, "Icon") : nullptr;
  if (ObjectIcon* icon = icon_obj ? icon_obj->GetComponent<ObjectIcon>() : nullptr) {
    // Gold and premium hearts have icon types of their own; the remaining type that Open sends
    // here is the item.
    const ObjectIcon::TYPE type = record._type == ObjectManager::OBJECT_TYPE_G ? ObjectIcon::TYPE::G
                                  : record._type == ObjectManager::OBJECT_TYPE_VC
                                      ? ObjectIcon::TYPE::VC
                                      : ObjectIcon::TYPE::ITEM;
    icon->SetIcon(type, ObjectIcon::SIZE::SIZE_120, record._id, 0, 0, ObjectIcon::FRAME::NOT_TOUCH);
  }
  Common::SetFindTextVal(gameObject(), "_dytext_name", record._object_name.value_or(""), 0);
  // Only items carry an explanation; for gold and hearts without item data the label is emptied,
  // so no text of an earlier reward remains.
  Common::SetFindTextVal(gameObject(), "_dytext_explain",
                         record._item_data ? record._item_data->_item_text : std::string(), 0);
}

void ConfirmRewardDetail::SetRewardRarity(int32_t rarity) {
  engine::SceneObject* badge = _reward_rarity.get();
  if (!badge) return;
  // -1 hides the badge instead of asking for a sprite, the same meaning it has in ShowHeroine.
  if (rarity == -1) {
    badge->SetActive(false);
    return;
  }
  badge->SetActive(true);
  if (auto* renderer = badge->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(SpriteManager::SetSprite(Resource::GetRarity(rarity)));
}

void ConfirmRewardDetail::SetRewardRarity(const StdChara::CharaDataEx& card) {
  SetRewardRarity(card._rarity);
}

void ConfirmRewardDetail::SetRewardRarityPosition(float x) {
  engine::SceneObject* badge = _reward_rarity.get();
  if (!badge) return;
  // Only x changes; the height and depth set in the template are kept.
  engine::Vec3 position = badge->localPosition();
  position.x = x;
  badge->SetLocalPosition(position);
}

void ConfirmRewardDetail::HideRewardRarity() {
  if (engine::SceneObject* badge = _reward_rarity.get()) badge->SetActive(false);
}

PITCH_REGISTER_COMPONENT(ConfirmRewardDetail)
