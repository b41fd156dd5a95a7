/*
 * Makes page buttons and grid cells report a stored number, a page or a heroine id, through the
 * callback given to Init. A cell needs Init before SetChara, because Init looks up the overlay and
 * the collider that SetChara switches. The setters then rewrite the stored number without binding
 * the tap again.
 */
#include "navi/status/PlayersbookUnits.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"

void PlayersbookPage::Init(std::function<void(int32_t page)> on_tap) {
  SetDecisionState(State::NONE);
  engine::ObjRef<PlayersbookPage> self(this);
  // The action reads _page when the tap comes, not when it is bound, so a later SetPage changes
  // what is reported. The button reference and the callback are both tested before use.
  SetActionFunction([self, on_tap = std::move(on_tap)] {
    if (self && on_tap) on_tap(self->_page);
  });
}

void PlayersbookPage::SetPage(int32_t page) {
  _page = page;
  _invalid_flg = false;
  engine::SetShown(_obj_select, false);
  if (TextUnit* text = _text_page.get()) text->SetText(std::to_string(page + 1));
}

void PlayersbookPage::SetSelect(int32_t page) {
  _invalid_flg = true;
  engine::SetShown(_obj_select, true);
  // With -1 the earlier _page stays as well as its number, so GetPage still returns it.
  if (page == -1) return;
  _page = page;
  if (TextUnit* text = _text_page.get()) text->SetText(std::to_string(page + 1));
}

void PlayersbookPage::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("objSelect", _obj_select);
  reader.Bind("textPage", _text_page);
}

void PlayersbookUnit::Init(std::function<void(int32_t chara_id)> on_tap) {
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetLayer("List", "middle", 30);
    if (engine::SpriteRenderer* renderer = icon->GetIconRenderer()) AddSpriteRenderer(renderer);
  }
  _not_get = gameObject()->Find("not_get");
  _collider = gameObject()->GetComponent<engine::CircleCollider2D>();
  SetDecisionState(State::NONE);
  engine::ObjRef<PlayersbookUnit> self(this);
  SetActionFunction([self, on_tap = std::move(on_tap)] {
    if (self && on_tap) on_tap(self->_chara_id);
  });
}

// SetChara undoes all three changes made here: the empty look, the hidden icon and the blocked
// flag.
void PlayersbookUnit::SetNone() {
  _chara_id = -1;
  engine::SetShown(_obj_none, true);
  if (ObjectIcon* icon = _icon.get()) icon->gameObject()->SetActive(false);
  _invalid_flg = true;
}

void PlayersbookUnit::SetChara(int32_t chara_id, bool owned) {
  _chara_id = chara_id;
  engine::SetShown(_obj_none, false);
  if (ObjectIcon* icon = _icon.get()) {
    icon->gameObject()->SetActive(true);
    icon->SetIcon(ObjectIcon::TYPE::CHARA, ObjectIcon::SIZE::SIZE_96, chara_id, 0, 0,
                  ObjectIcon::FRAME::TOUCH);
    const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
    // A missing master or name writes an empty text, so a reused cell does not keep the previous
    // heroine's name.
    icon->SetParam(ObjectIcon::PARAM::NAME, master && master->_name ? *master->_name : "");
  }
  // The flag is cleared for a not-owned heroine too; what keeps her from being touched is the
  // disabled collider below.
  _invalid_flg = false;
  if (engine::CircleCollider2D* collider = _collider.get()) collider->SetEnabled(owned);
  engine::SetShown(_not_get, !owned);
}

void PlayersbookUnit::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("objNone", _obj_none);
  reader.Bind("icon", _icon);
}

PITCH_REGISTER_COMPONENT(PlayersbookPage)
PITCH_REGISTER_COMPONENT(PlayersbookUnit)
