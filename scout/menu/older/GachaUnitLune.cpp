/*
 * Fills one scout panel whose draws take one player or several, and whose box has a step-up and a
 * reset. Init stores the record, finds the child objects with FindObjects and then runs Build,
 * which sets prices, texts, press handlers and visibility from that record. UpdateAfterBoxReset
 * swaps the record and runs Build alone, so Build has to work on a panel that is already filled.
 * Draws and the two box dialogs go to the parent manager, which each of those presses checks for
 * null first.
 */
#include "scout/menu/older/GachaUnitLune.h"

#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "scout/menu/ScoutHelp.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/older/GachaData.h"
#include "scout/menu/older/GachaManager.h"
#include "ui/control/ButtonAction.h"

namespace Gacha {

void GachaUnitLune::Init(std::shared_ptr<GachaData> gacha_data, GachaManager* parent) {
  _gacha_data = std::move(gacha_data);
  _parent = parent;
  // Reserve skips a panel that is already prepared, so a new record has to drop the old pictures
  // and the flag to be loaded at all.
  _img_data_list.clear();
  _is_reserved = false;
  FindObjects();
  Build();
}

void GachaUnitLune::UpdateAfterBoxReset(std::shared_ptr<GachaData> gacha_data) {
  _gacha_data = std::move(gacha_data);
  Build();
}

void GachaUnitLune::FindObjects() {
  engine::SceneObject* offset = Offset();
  _sprite_left = ScoutPart<engine::SpriteRenderer>(gameObject(), "left");
  _sprite_right = ScoutPart<engine::SpriteRenderer>(gameObject(), "right");
  _disable = offset ? offset->Find("disable") : nullptr;
  _btn_box_step_up = ScoutPart<ButtonAction>(offset, "bottom_buttons/btn_update");
  _btn_box_reset = ScoutPart<ButtonAction>(offset, "bottom_buttons/btn_reset");
  _reset_btn_over_ray = offset ? offset->Find("bottom_buttons/btn_overlay") : nullptr;
  _button_detail = ScoutPart<ButtonAction>(offset, "bottom_buttons/btn_detail");
  _text_reset_num = ScoutPart<TextUnit>(offset, "_dytext_resetRemain");
  _text_limit = ScoutPart<TextUnit>(offset, "_dytext_limit");
  // The wording is taken from the label only while the base is empty. Build writes the filled-in
  // text to the same label, so reading it again on a later Init could lose the "999" that marks
  // where the number goes.
  if (TextUnit* text = _text_reset_num.get(); text && _reset_num_text_base.empty()) {
    _reset_num_text_base = text->_text;
  }
}

void GachaUnitLune::Build() {
  GachaData& data = *_gacha_data;
  engine::SceneObject* offset = Offset();
  // A record of 10 players per multi draw shows button_type2 with both buttons; 1 or less shows
  // button_type1, and the multi button stays null.
  const bool multi = data._multi_num > 1;
  engine::SceneObject* one = offset ? offset->Find("button_type1") : nullptr;
  engine::SceneObject* two = offset ? offset->Find("button_type2") : nullptr;
  engine::SetShown(one, !multi);
  engine::SetShown(two, multi);
  _button_parent_obj = multi ? two : one;
  engine::SceneObject* group = _button_parent_obj.get();
  _button_single = ScoutPart<ButtonAction>(group, "btn_1");
  _button_multi = multi ? ScoutPart<ButtonAction>(group, "btn_10") : nullptr;
  if (ButtonAction* single = _button_single.get()) {
    single->SetActionFunction([this] {
      if (_parent) _parent->ExeBuy(true, false);
    });
    SetPrice(single, data._single_price, ItemSprite(data._need_item_id));
  }
  if (ButtonAction* button = _button_multi.get()) {
    button->SetActionFunction([this] {
      if (_parent) _parent->ExeBuy(true, true);
    });
    SetPrice(button, data._multi_price, ItemSprite(data._need_item_id));
    _multi_num = ScoutPart<TextUnit>(button->gameObject(), "times");
    if (TextUnit* times = _multi_num.get()) times->SetText(std::to_string(data._multi_num));
  }
  if (ButtonAction* detail = _button_detail.get()) {
    detail->SetActionFunction([url = HelpQuery(data._help_url, true)] { OpenScoutHelpPage(url); });
  }
  // The press reads _gacha_data when it happens, so it passes the record held then; the detail
  // link above is fixed when Build runs.
  if (ButtonAction* step_up = _btn_box_step_up.get()) {
    step_up->SetActionFunction([this] {
      if (_parent) _parent->OpenDialogStepUpLune(this, _gacha_data);
    });
  }
  if (ButtonAction* reset = _btn_box_reset.get()) {
    reset->SetActionFunction([this] {
      if (_parent) _parent->OpenDialogResetLune(this, _gacha_data);
    });
  }
  const bool last = data._box_is_last_step;
  engine::SetShown(_btn_box_reset.get(), last);
  engine::SetShown(_text_reset_num.get(), last);
  engine::SetShown(_btn_box_step_up.get(), !last);
  if (TextUnit* text = _text_reset_num.get()) {
    text->SetText(
        GachaVer5Paths::Replace(_reset_num_text_base, "999", std::to_string(data._box_reset_num)));
  }
  // At the last step the cover also depends on the resets left: 0 left covers the button even when
  // resets are enabled. Before that step a count of 0 does not matter, only the enable flag does.
  const bool covered =
      last ? (data._box_reset_num <= 0 || !data._isEnableReset) : !data._isEnableReset;
  engine::SetShown(_reset_btn_over_ray.get(), covered);
  // With a limit of 3, a count of 2 keeps the buttons and a count of 3 swaps them for the disabled
  // object. A limit of 0 is closed from the start.
  const bool open = data._single_count < data._single_limit_count;
  engine::SetShown(group, open);
  engine::SetShown(_disable.get(), !open);
  SetPeriodText();
}

PITCH_REGISTER_COMPONENT(GachaUnitLune)

}  // namespace Gacha
