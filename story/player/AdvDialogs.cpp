/*
 * Fills the windows shown at the end of a story and wires their buttons. Each Init writes the
 * texts, chooses which parts show and sets the button actions; opening is a separate step, through
 * On or the window's own Open. The verdict and reward windows end Init closed. The re-select
 * window leads to a scene change instead, either back into a story with the chosen index or to the
 * shop. Button actions that touch their window hold an ObjRef to it and test it before use.
 */
#include "story/player/AdvDialogs.h"

#include "core/game/GameMgr.h"
#include "data/object/ObjectData.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/Strings.h"
#include "story/StoryHooks.h"
#include "story/player/AdvManager.h"
#include "story/player/StdAdv.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/scene/FadeManager.h"

namespace Adv {

namespace {

void SetCount(TextUnit* text, const std::string& value) {
  if (text) text->SetText(value, 0, 1);
}

}  // namespace

// --- the verdict ------------------------------------------------------------------------------

const std::string& ConfirmAdvChoiceResult::MESSAGE_DATA(RESULT result) {
  // Raw texts: the "＠" marks stand for line breaks and "#NAME#" for the user's name, so what goes
  // on screen must come from VerdictText. The strings are static, which keeps the returned
  // reference valid.
  static const std::string good = "＠Congratulations!＠This looks like a good step forward♪";
  static const std::string bad =
      "Sorry, #NAME#. It looks like that was wrong.＠You can't leave things like this... why "
      "not＠try again?";
  return result == RESULT::GOOD ? good : bad;
}

std::string ConfirmAdvChoiceResult::VerdictText(RESULT result) {
  std::string text = MESSAGE_DATA(result);
  // Both the full-width and the plain mark become breaks before the name goes in, so an "@" inside
  // the user's own name is left as typed.
  engine::ReplaceAll(text, "＠", "\n");
  engine::ReplaceAll(text, "@", "\n");
  engine::ReplaceAll(text, "#NAME#", UserData::GetOwnerName());
  return text;
}

void ConfirmAdvChoiceResult::Init(RESULT result, DelegateFunc callback) {
  _result = result;
  SetFunctionDisable(std::move(callback));
  engine::SetShown(_obj_good.get(), result == RESULT::GOOD);
  engine::SetShown(_obj_bad.get(), result == RESULT::BAD);
  engine::ObjRef<ConfirmAdvChoiceResult> self(this);
  // Both buttons get the same action although one part is hidden, so whichever is on view closes
  // the window, and the closing is what reports back through the callback.
  for (ButtonAction* button : {_good_button.get(), _bad_button.get()}) {
    if (!button) continue;
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([self] {
      if (self) self->Off();
    });
  }
  // Only the text of the part on view is written; the hidden part keeps what it had.
  TextUnit* text = result == RESULT::BAD ? _bad_text.get() : _good_text.get();
  if (text) text->SetText(VerdictText(result));
  Off();
}

void ConfirmAdvChoiceResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_good, _obj_bad, _good_button, _bad_button, _good_text, _bad_text);
}

PITCH_REGISTER_COMPONENT(ConfirmAdvChoiceResult)

// --- the re-select offer -------------------------------------------------------------------------

void ConfirmAdvReSelect::Init(int64_t cost) {
  // Having exactly the cost is enough: 50 hearts against a cost of 50 show the OK part with 0
  // left, while 49 show the shortage part.
  const int64_t hearts = GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum();
  engine::SetShown(_obj_ok.get(), hearts >= cost);
  engine::SetShown(_obj_ng.get(), hearts < cost);
  SetCount(_text_nova_heart_before.get(), std::to_string(hearts));
  SetCount(_text_nova_heart_after.get(), std::to_string(hearts - cost));
  SetCount(_text_cost.get(), std::to_string(cost));
  if (_text_button_cost) _text_button_cost->SetText("-" + std::to_string(cost), 0, 1);
  engine::ObjRef<ConfirmAdvReSelect> self(this);
  if (_button_ok) {
    _button_ok->SetDecisionState(ButtonAction::State::NONE);
    _button_ok->SetActionFunction([self] {
      if (!self) return;
      // The id goes into the static first because the next run of the scene reads it there, and
      // LoadLevel leaves it alone when its last argument is empty. The index and id are read at
      // the press, so Init may run before Open has set them.
      StdAdv::_adv_id = self->_adv_id;
      if (AdvManager* player = AdvManager::Active()) {
        player->LoadLevel(StdAdv::SCENE_NAME, self->_select_index, "");
      }
    });
  }
  if (_button_ng) {
    _button_ng->SetDecisionState(ButtonAction::State::NONE);
    // Goes straight to the FadeManager, not through the player's LoadLevel, so no choice is
    // recorded and no end-of-story windows run.
    _button_ng->SetActionFunction(
        [] { FadeManager::GetInstance()->LoadLevel(SHOP_SCENE, 0.2f, -0.2f, false); });
  }
}

void ConfirmAdvReSelect::Open(int32_t select_index, const std::string& adv_id,
                              engine::SceneObject* hidden) {
  _select_index = select_index;
  _adv_id = adv_id;
  engine::ObjRef<engine::SceneObject> target(hidden);
  // The two callbacks mirror each other, so the hidden object comes back however the window is
  // closed. They must be in place before On.
  SetFunctionEnable([target] { engine::SetShown(target.get(), false); });
  SetFunctionDisable([target] { engine::SetShown(target.get(), true); });
  On();
}

void ConfirmAdvReSelect::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_ok, _obj_ng, _text_nova_heart_before, _text_nova_heart_after,
                   _text_cost, _text_button_cost, _button_ok, _button_ng);
}

PITCH_REGISTER_COMPONENT(ConfirmAdvReSelect)

}  // namespace Adv

// --- the reward list ---------------------------------------------------------------------------

void ConfirmAdvReward::Init(const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects,
                            const std::optional<std::string>& head,
                            const std::optional<std::string>& bottom) {
  SetText(head, bottom);
  ScrollControlList* list = GetScrollList();
  if (list) {
    // The count restarts at zero because every row in use is added again below, reused ones
    // included.
    list->SetNum(0);
    if (_scroll_list_camera) _scroll_list_camera->SetTarget(list);
  }
  engine::SceneObject* parent = _content ? _content.get() : gameObject();
  Adv::StoryHooks& hooks = Adv::StoryHooks::Get();
  int32_t index = 0;
  for (const auto& object : objects) {
    // A null object or a row that cannot be made does not advance the index, so the rows stay
    // without gaps: A, null, B fill rows 0 and 1.
    if (!object) continue;
    // A row is made only where none is left from an earlier call. The index never passes the
    // list's size, so an appended row lands exactly at the index.
    if (static_cast<std::size_t>(index) >= _create_list.size() || !_create_list[index]) {
      engine::SceneObject* row = hooks.MakeRewardRow(parent);
      if (!row) continue;
      if (static_cast<std::size_t>(index) < _create_list.size()) {
        _create_list[index] = row;
      } else {
        _create_list.emplace_back(row);
      }
    }
    engine::SceneObject* row = _create_list[index].get();
    row->SetActive(true);
    if (list) {
      list->SetObjectParam(row, index);
      list->AddNum(row);
    } else {
      // Without a scroll list the rows are stacked downwards by hand: row 2 sits at y = -1.9.
      row->SetLocalPosition({0.0f, -ROW_SPACING * static_cast<float>(index), -0.01f});
    }
    hooks.FillRewardRow(row, *object);
    ++index;
  }
  _content_num = index;
  // Rows left over from a longer earlier list are hidden, not destroyed: after 5 rows, a call with
  // 3 objects switches off rows 3 and 4 for later use.
  for (std::size_t i = static_cast<std::size_t>(index); i < _create_list.size(); ++i) {
    if (_create_list[i]) _create_list[i]->SetActive(false);
  }
  if (list && list->GetBar()) list->GetBar()->SetScale();
  Off();
}

void ConfirmAdvReward::SetText(const std::optional<std::string>& head,
                               const std::optional<std::string>& bottom) {
  SetTextHead(head);
  SetTextBottom(bottom);
}

void ConfirmAdvReward::SetTextHead(const std::optional<std::string>& head) {
  // No value keeps the present text, whereas an empty string is written and replaces it.
  if (head && _text_head) _text_head->SetText(*head);
}

void ConfirmAdvReward::SetTextBottom(const std::optional<std::string>& bottom) {
  if (bottom && _text_bottom) _text_bottom->SetText(*bottom);
}

void ConfirmAdvReward::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _scroll_list_camera, _text_head, _text_bottom, _content);
}

PITCH_REGISTER_COMPONENT(ConfirmAdvReward)
