/*
 * Wraps the shared screen helpers with the club's log tag and adds the card icon and the recycled
 * row pools. The part functions look a path up under a root and pass over a missing part, so a
 * template may leave parts out. A card pool is a plain row pool whose entries are cast back to
 * cards before the caller's fill sees them.
 */
#include "club/ClubParts.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "display/ScreenParts.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace Club {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path) {
  return ScreenParts::Find(root, path, "club");
}

void Show(const engine::SceneObject* root, std::string_view path, bool shown) {
  if (engine::SceneObject* obj = Find(root, path)) obj->SetActive(shown);
}

void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text) {
  ScreenParts::SetText(Find(root, path), text, &TextUnit::SetText2, "club");
}

void SetBackKey(bool enable) {
  ScreenParts::SetBackKey(enable);
}

bool RunPersistent(engine::Routine routine) {
  return ScreenParts::RunPersistent(std::move(routine), "club");
}

// Falls back to the number when the master or its name is missing: id 3001 then reads "No. 3001".
std::string CardName(const StdChara::CharaDataEx& card) {
  const auto master = GameLib::GameMgr::GetCharaMasterData(card._chara_id);
  return master && master->_name ? *master->_name : "No. " + std::to_string(card._chara_id);
}

void ShowCardIcon(engine::SceneObject* icon, const std::shared_ptr<StdChara::CharaDataEx>& card,
                  ObjectIconKinds::SIZE size, ObjectIconKinds::FRAME frame) {
  if (!icon || !card) return;
  if (auto* object_icon = icon->GetComponent<ObjectIcon>()) {
    object_icon->SetIcon(card, size, frame);
    object_icon->SetInjury(false);
    object_icon->SetRarity(card->_rarity);
  }
  engine::SceneObject* name = icon->Find("_dytext_name");
  if (!name) return;
  // The label is switched both ways, because a recycled icon may still carry the state of the card
  // it showed before.
  const bool held = GameLib::GameAssetMgr::GetInstance()->Load2_chara_icon(
                        card->_chara_id, card->_pose, card->_costume) != nullptr;
  name->SetActive(!held);
  if (!held) SetText(icon, "_dytext_name", CardName(*card));
}

bool MakeCardRowPool(ScrollControlList& list, const char* row_template, engine::SceneObject* parent,
                     int32_t count, const std::function<void(engine::SceneObject&)>& prepare,
                     CardRowFill fill) {
  // The cast from void is unchecked, so the list's entries must have been stored as
  // StdChara::CharaDataEx pointers.
  return MakeRowPool(
      list, row_template, parent, count, prepare,
      [fill = std::move(fill)](engine::SceneObject& row, const std::shared_ptr<void>& entry) {
        if (fill) fill(row, std::static_pointer_cast<StdChara::CharaDataEx>(entry));
      });
}

bool MakeRowPool(ScrollControlList& list, const char* row_template, engine::SceneObject* parent,
                 int32_t count, const std::function<void(engine::SceneObject&)>& prepare,
                 RowFill fill) {
  engine::SceneObject* row = engine::Instantiate(row_template, parent);
  if (!row) {
    engine::LogError(std::string("Club: no row template ") + row_template);
    return false;
  }
  // Hidden and prepared before the list gets it as its model, so components added by `prepare` are
  // in place by then.
  row->SetActive(false);
  if (prepare) prepare(*row);
  // Serves as both callbacks of CreateBaseObject, so a row is filled whole whichever one runs. A
  // null entry leaves the row untouched; otherwise the row is switched on here, since its original
  // is hidden.
  const auto each = [fill = std::move(fill)](ScrollControlListObject* pooled,
                                             const ScrollControlListObject::Data& data) {
    if (!pooled || !data) return;
    pooled->gameObject()->SetActive(true);
    CommonScene::SetLayer(pooled->gameObject(), "List");
    if (fill) fill(*pooled->gameObject(), data);
  };
  list.SetNum(0);
  list.SetUseBaseObject(true);
  list.SetReverseOffset(1);
  list.CreateBaseObject(row, count, each, each);
  return true;
}

}  // namespace Club
