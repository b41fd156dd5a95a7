/*
 * Shows the extra rewards of a draw, as rows in a scrolling window and as an animated effect for a
 * single heroine. An entry is a map from key to number, and a key it lacks falls back to a
 * default. OmakeWindow makes one row per entry, and OmakePrefab fills that row by the entry's
 * type. Rows and effect both read the heroine through OmakeCharaOf, so they agree on pose and
 * costume.
 */
#include "scout/draw/result/OmakeWindow.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "data/item/ItemData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/draw/ScoutDrawResponse.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace ScoutResult {

namespace {

constexpr int32_t kTypeChara = 1;
constexpr int32_t kTypeItem = 2;

int32_t Get(const OmakeEntry& entry, const char* key, int32_t fallback) {
  const auto it = entry.find(key);
  return it == entry.end() ? fallback : it->second;
}

// Empty when there is no master row, so callers can set the text without a check of their own.
std::string CharaName(int32_t chara_id) {
  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  return master ? master->_name : std::string();
}

std::shared_ptr<const CharaAppearanceDataM> Costume(const OmakeChara& chara) {
  return GameLib::GameMgr::GetAppearanceData(chara.chara_id,
                                             StdChara::CharaFormat(chara.pose, chara.costume));
}

}  // namespace

// The id itself carries heroine, pose and costume, which CharaFormat takes apart. Separate "pose"
// and "costume" keys win over those parts, even with the value 0; without them the parts from the
// id stay.
OmakeChara OmakeCharaOf(const OmakeEntry& entry) {
  const Dict parts = StdChara::CharaFormat(Get(entry, "id", 0));
  OmakeChara chara{Scout::RecordInt(parts, "chara_id"), Scout::RecordInt(parts, "pose"),
                   Scout::RecordInt(parts, "costume")};
  chara.pose = Get(entry, "pose", chara.pose);
  chara.costume = Get(entry, "costume", chara.costume);
  return chara;
}

// An unknown name or costume is written as empty text, so nothing from an earlier entry remains on
// display.
void OmakeCharaEffect::SetData(const OmakeEntry& entry) {
  const OmakeChara chara = OmakeCharaOf(entry);
  if (_text_name) _text_name->SetText(CharaName(chara.chara_id));
  const auto costume = Costume(chara);
  if (_text_costume) _text_costume->SetText(costume ? costume->_name : std::string());
  if (_icon) {
    _icon->SetSprite(GameLib::GameAssetMgr::GetInstance()->Load2_chara_icon(
        chara.chara_id, chara.pose, chara.costume));
  }
}

// Turns false when UpdateAnime has switched the object off at the end of the animation.
bool OmakeCharaEffect::IsActiveAnime() const {
  return gameObject()->activeSelf();
}

engine::Routine OmakeCharaEffect::UpdateAnime() {
  // The effect can be destroyed while the routine is suspended, so after each wait it is reached
  // through this reference and not through this.
  engine::ObjRef<OmakeCharaEffect> self(this);
  // Gives the animator a frame to start; otherwise the wait below could see it not yet playing and
  // hide the effect at once.
  co_await engine::NextFrame{};
  co_await engine::WaitWhile{[&self] {
    return self && self->_anim && self->_anim->isPlaying() && self->_anim->normalizedTime() < 1.0f;
  }};
  // Reached when the animation has stopped or run through, and at once when there is no animator;
  // the reference is empty if the object has gone.
  if (self) self->gameObject()->SetActive(false);
}

void OmakeCharaEffect::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _anim, _icon, _text_name, _text_costume);
}

// Builds the row text from up to three parts. An "extra" of 2 to 7 shows as one to six stars, and
// other values show none. The costume name is added only when pose or costume differs from 0.
// Extra 3, name A, pose 1 and costume name B give "[★2]A(B)".
std::string OmakePrefab::CharaText(const std::string& name, const OmakeEntry& entry,
                                   const std::string& costume_name) {
  std::string text = name;
  const int32_t extra = Get(entry, "extra", 0);
  if (extra >= 2 && extra <= 7) text = "[★" + std::to_string(extra - 1) + "]" + text;
  const OmakeChara chara = OmakeCharaOf(entry);
  if (!costume_name.empty() && (chara.pose != 0 || chara.costume != 0)) {
    text += "(" + costume_name + ")";
  }
  return text;
}

// A single item shows its bare name; 3 gives the name followed by "×3".
std::string OmakePrefab::ItemText(const std::string& name, int32_t num) {
  return num == 1 ? name : name + "×" + std::to_string(num);
}

// An entry of another type leaves icon and text as the template has them. For an item, a lacking
// "num" counts as 1, so no quantity is shown.
void OmakePrefab::SetData(const OmakeEntry& entry) {
  const int32_t type = Get(entry, "type", 0);
  if (type == kTypeChara) {
    const OmakeChara chara = OmakeCharaOf(entry);
    if (_icon) {
      _icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, chara.chara_id,
                     chara.pose, chara.costume, ObjectIcon::FRAME::NOT_TOUCH);
    }
    const auto costume = Costume(chara);
    if (_text) {
      _text->SetText(
          CharaText(CharaName(chara.chara_id), entry, costume ? costume->_name : std::string()));
    }
  } else if (type == kTypeItem) {
    const int32_t item_id = Get(entry, "id", 0);
    const auto item = ItemManager::GetItemData(item_id);
    if (_icon) {
      _icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_76, item_id, 0, 0,
                     ObjectIcon::FRAME::NOT_TOUCH);
    }
    if (_text)
      _text->SetText(ItemText(item ? item->_item_name : std::string(), Get(entry, "num", 1)));
  }
}

void OmakePrefab::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _icon, _text);
}

void OmakeWindow::SetData(const std::vector<OmakeEntry>& list) {
  ScrollControlList* scroll = _scroll_control_list.get();
  // Resets the count before the new rows are added, so that it does not build on an earlier list.
  if (scroll) scroll->SetNum(0);
  if (auto* title = gameObject()->Find("Dialog/text_title_recieve")) {
    if (auto* text = title->GetComponent<TextUnit>()) text->SetText(kTitle);
  }
  // Without a list parent of their own, the rows go directly under the window.
  engine::SceneObject* parent = _obj_list_parent ? _obj_list_parent.get() : gameObject();
  for (const OmakeEntry& entry : list) {
    engine::SceneObject* row = engine::Instantiate(OmakePrefab::kTemplate, parent);
    if (!row) continue;
    // The window's list camera draws the rows by their layer.
    row->SetLayerRecursively(parent->layer());
    if (auto* prefab = row->GetComponent<OmakePrefab>()) prefab->SetData(entry);
    if (scroll) {
      // The place is asked for before AddNum, while the row is not yet part of the count.
      row->SetLocalPosition(scroll->GetListPos(-1));
      scroll->AddNum(row);
    }
  }
  // Done once after the loop, when the number of rows is final.
  if (ScrollControlListBar* bar = scroll ? scroll->GetBar() : nullptr) bar->SetScale();
}

// Counts the rows handed to the scroll list, so an entry whose row could not be created is not
// included; 0 without a scroll list.
int OmakeWindow::RowCount() const {
  return _scroll_control_list ? _scroll_control_list->GetNum() : 0;
}

void OmakeWindow::ReadProperties(const engine::PropertyReader& reader) {
  // The base reads its own properties here; without this call the parts that ConfirmBase binds
  // would stay unset.
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_list_parent, _scroll_control_list);
}

PITCH_REGISTER_COMPONENT(OmakeCharaEffect)
PITCH_REGISTER_COMPONENT(OmakePrefab)
PITCH_REGISTER_COMPONENT(OmakeWindow)

}  // namespace ScoutResult
