#include "chara/detail/training/ConfirmCharaTrainingResult.h"

#include "chara/detail/training/TrainingRules.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

constexpr const char* kTrainingBgm = "bgm_0012";
constexpr const char* kGamesPath = "result_status/status/status_4/_dytext_status";

void Show(const engine::ObjRef<engine::SceneObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
void Text(const engine::ObjRef<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// A value coloured by whether the training changed it.
void Marked(const engine::ObjRef<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetMarkedText(text);
}
bool NowOpening() {
  return OpeningTutorial::GetInstance()->IsNowOpening();
}

}  // namespace

void ConfirmCharaTrainingResult::Init(std::function<void()> end) {
  _end_callback = std::move(end);
  engine::ObjRef<ConfirmCharaTrainingResult> self(this);
  for (Layout* layout : {&_alone, &_plural}) {
    if (layout->root)
      if (engine::SceneObject* games = layout->root->Find(kGamesPath))
        layout->games = games->GetComponent<engine::TextLabel>();
    if (layout->ok) {
      layout->ok->SetDecisionState(ButtonAction::State::NONE);
      layout->ok->SetActionFunction([self] {
        if (self) self->ChangeTask(TASK::END);
      });
    }
  }
  if (_button_skip) {
    _button_skip->SetActionFunction([self] {
      if (self) self->Skip();
    });
    _button_skip->gameObject()->SetActive(false);
  }
  Show(_obj_staff_support, false);
  Show(_obj_sora_support, false);
  Show(_alone.root, false);
  Show(_plural.root, false);
  Off();
}

void ConfirmCharaTrainingResult::Open(const GameLib::TrainingData::TrainingResult& result,
                                      std::shared_ptr<StdChara::CharaDataEx> card,
                                      const std::vector<std::string>& names) {
  std::shared_ptr<StdChara::CharaDataEx> staff;
  if (result._staff_chara_id != -1 && GameLib::GameMgr::IsCreated())
    staff = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(result._staff_chara_id);
  Open(result, std::move(card), std::move(staff), names);
}

void ConfirmCharaTrainingResult::Open(const GameLib::TrainingData::TrainingResult& result,
                                      std::shared_ptr<StdChara::CharaDataEx> card,
                                      std::shared_ptr<StdChara::CharaDataEx> staff,
                                      const std::vector<std::string>& names) {
  if (!card) return;
  _resultData = result;
  _chara_data = std::move(card);
  _staff_data = std::move(staff);
  _menu_ssp_name = names;
  _exe_menu_index = 0;
  for (size_t p = 0; p < _before.size(); ++p) {
    const auto at = [&](const std::vector<int32_t>& list) {
      return p < list.size() ? int64_t{list[p]} : 0;
    };
    _before[p] = at(result._exe_chara_param);
    _after[p] = _before[p] + at(result._param_up);
  }
  _staff_support_flg = _staff_data != nullptr;
  if (_staff_support_flg)
    Text(_text_staff_name, _staff_data->_charaDataM ? _staff_data->_charaDataM->_name : "");
  _sora_support_flg = result._token_flg != 0;
  FillLayout(_staff_support_flg ? _plural : _alone);
  ChangeTask(TASK::START);
}

void ConfirmCharaTrainingResult::FillLayout(Layout& layout) {
  if (layout.type_parent)
    for (int32_t i = 0; i < layout.type_parent->childCount(); ++i)
      layout.type_parent->GetChild(i)->SetActive(i == _resultData._result);
  for (size_t p = 0; p < _after.size(); ++p) {
    const auto index = static_cast<int32_t>(p);
    Marked(layout.after[p], Training::ChangeColored(_after[p], _after[p] != _before[p]));
    Text(layout.max[p], "/" + std::to_string(_chara_data->GetParamMax(index)));
    Show(layout.at_max[p], _chara_data->IsBaseParamLimit(index, 0));
  }
  const int64_t games = int64_t{_resultData._leagueGameNumBefore} + _resultData._leagueGameNumUp;
  Marked(layout.games, Training::ChangeColored(games, games != _resultData._leagueGameNumBefore));
}

void ConfirmCharaTrainingResult::PlayStep(std::function<void()> done) {
  // The production's sprite animations are not drawn yet: each step ends a frame later.
  std::weak_ptr<bool> alive = _alive;
  StartRoutine([](std::weak_ptr<bool> alive, std::function<void()> done) -> engine::Routine {
    co_await engine::NextFrame{};
    if (alive.lock() && done) done();
  }(alive, std::move(done)));
}

void ConfirmCharaTrainingResult::ChangeTask(TASK task, bool force) {
  if (task == _task && !force) return;
  _task = task;
  engine::ObjRef<ConfirmCharaTrainingResult> self(this);
  switch (task) {
    case TASK::START:
      _play_bgm = AudioManager::GetPlayBgm();
      AudioManager::PlayBgm(kTrainingBgm, 0.5f, true);
      Show(_obj_staff_support, false);
      Show(_obj_sora_support, false);
      Show(_alone.root, false);
      Show(_plural.root, false);
      On();
      ChangeTask(_staff_support_flg ? TASK::STAFF_START : TASK::TRAINING_START);
      if (NowOpening()) {
        StartRoutine([]() -> engine::Routine {
          co_await engine::NextFrame{};
          SceneTutorialManager::GetInstance()->SetIsTutorialStop(true);
        }());
      }
      break;
    case TASK::STAFF_START:
      Show(_obj_staff_support, true);
      PlayStep([self] {
        if (self) self->StaffSupportEnd();
      });
      break;
    case TASK::STAFF_END:
      ChangeTask(TASK::TRAINING_START);
      break;
    case TASK::TRAINING_START:
      Show(_obj_staff_support, false);
      PlayStep([self] {
        if (self) self->AnimationAlready_TrainingStart();
      });
      break;
    case TASK::TRAINING_PRODUCTION:
      Show(_obj_sora_support, _sora_support_flg);
      PlayStep([self, index = _exe_menu_index] {
        // A skip has moved on; a late end of an earlier menu changes nothing.
        if (self && self->_task == TASK::TRAINING_PRODUCTION && self->_exe_menu_index == index)
          self->AnimationAlready_TrainingComp();
      });
      break;
    case TASK::TRAINING_END:
      Training::EnableBackKey(true);
      Show(_obj_sora_support, false);
      if (_button_skip) _button_skip->gameObject()->SetActive(false);
      ChangeTask(TASK::FINISH);
      break;
    case TASK::FINISH:
      Show(_alone.root, !_staff_support_flg);
      Show(_plural.root, _staff_support_flg);
      if (NowOpening()) SceneTutorialManager::GetInstance()->SetIsTutorialStop(false);
      break;
    case TASK::END:
      Off();
      if (_end_callback) _end_callback();
      if (_play_bgm) AudioManager::PlayBgm(*_play_bgm, 0.5f, true);
      break;
    case TASK::NONE:
      break;
  }
}

void ConfirmCharaTrainingResult::StaffSupportEnd() {
  if (_task == TASK::STAFF_START) ChangeTask(TASK::STAFF_END);
}

void ConfirmCharaTrainingResult::AnimationAlready_TrainingStart() {
  if (_task != TASK::TRAINING_START) return;
  if (_button_skip) _button_skip->gameObject()->SetActive(true);
  ChangeTask(TASK::TRAINING_PRODUCTION);
}

void ConfirmCharaTrainingResult::AnimationAlready_TrainingComp() {
  ++_exe_menu_index;
  if (_exe_menu_index < static_cast<int32_t>(_menu_ssp_name.size()))
    ChangeTask(TASK::TRAINING_PRODUCTION, true);
  else
    ChangeTask(TASK::TRAINING_END);
}

void ConfirmCharaTrainingResult::Skip() {
  if (NowOpening()) return;
  if (_task == TASK::TRAINING_START || _task == TASK::TRAINING_PRODUCTION)
    ChangeTask(TASK::TRAINING_END);
}

void ConfirmCharaTrainingResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("_obj_staff_support", _obj_staff_support);
  reader.Bind("_obj_sora_support", _obj_sora_support);
  reader.Bind("_text_staff_name", _text_staff_name);
  reader.Bind("_button_skip", _button_skip);
  reader.Bind("_obj_result_alone", _alone.root);
  reader.Bind("_obj_result_alone_type", _alone.type_parent);
  reader.BindList("_text_result_alone_param_after", _alone.after);
  reader.BindList("_text_result_alone_param_max", _alone.max);
  reader.BindList("_obj_result_alone_pram_max", _alone.at_max);
  reader.Bind("_button_result_alone_ok", _alone.ok);
  reader.Bind("_obj_result_plural", _plural.root);
  reader.Bind("_obj_result_plural_type", _plural.type_parent);
  reader.BindList("_text_result_plural_param_after", _plural.after);
  reader.BindList("_text_result_plural_param_max", _plural.max);
  reader.BindList("_obj_result_plural_pram_max", _plural.at_max);
  reader.Bind("_button_result_plural_ok", _plural.ok);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaTrainingResult)

}  // namespace Chara
