/*
 * Plays the training result as a chain of tasks. Open stores the result, the cards and the
 * animation names, fills one of two layouts and enters START. ChangeTask then leads through the
 * staff scene if there is a staff heroine, the start animation, the menu animations and FINISH,
 * where the ok button leads to END and the end callback. Some tasks move on at once inside
 * ChangeTask; others wait for an animation's end, whose handler checks _task so that a late call
 * does nothing. Init comes before Open, because it starts the asset loads and makes the view the
 * animations play in.
 */
#include "chara/detail/training/ConfirmCharaTrainingResult.h"

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/training/TrainingRules.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaDataM.h"
#include "display/anim/AnimationCallback.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/SpriteManager.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using Parts::Text;

constexpr const char* kTrainingBgm = "bgm_0012";
constexpr const char* kGamesPath = "result_status/status/status_4/_dytext_status";
constexpr const char* kVoiceGroup = "training";
// The production draws above the dialog's frame and texts.
constexpr int32_t kSspOrder = 7040;

// A value coloured by whether the training changed it.
void Marked(const engine::ObjRef<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetMarkedText(text);
}
bool NowOpening() {
  return OpeningTutorial::GetInstance()->IsNowOpening();
}

// A heroine in a costume with a face and no line.
void ShowHeroine(NaviChara* navi, const StdChara::CharaDataEx& card, StdChara::FACE face) {
  if (!navi) return;
  navi->SetChara(card, static_cast<int32_t>(face), false);
  navi->HideWindow();
}

}  // namespace

void ConfirmCharaTrainingResult::Init(engine::Component* runner, const std::string& ctrl_key,
                                      std::function<void()> end) {
  _end_callback = std::move(end);
  // The buttons and animations keep these closures, so each one tests the reference before it
  // calls into the dialog.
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
    // Stays hidden until AnimationAlready_TrainingStart shows it.
    _button_skip->gameObject()->SetActive(false);
  }
  if (_animation_result_alone)
    _animation_result_alone->SetCallbackAnimationFinish([self] {
      if (self) self->StaffSupportEnd();
    });
  engine::SetShown(_obj_staff_support, false);
  engine::SetShown(_obj_sora_support, false);
  engine::SetShown(_alone.root, false);
  engine::SetShown(_plural.root, false);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  engine::Component* loader = runner ? runner : this;
  // The suffix gives these loads a key of their own, so OnDestroy can release them without
  // releasing what is held under ctrl_key itself.
  _production_key = ctrl_key + PRODUCTION_KEY_SUFFIX;
  assets->StartLoadAsset_Bg(loader, _bg_id, _production_key);
  assets->StartLoadAsset_Ssp(loader, SSP_ID, _production_key);
  assets->StartLoadAsset_CharaVoice(loader, DIRECTOR_CHARA_ID, -1, _production_key, {});
  // Made once; a second Init keeps the view it finds.
  if (!_ssp_view_obj && _obj_ssp_parent) {
    _ssp_view_obj = SSPUnit::CreateSSPViewObj(_obj_ssp_parent.get());
    if (_ssp_view_obj) _ssp_view_obj->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  Off();
}

// The key is empty if Init never ran, and then there is nothing to release.
void ConfirmCharaTrainingResult::OnDestroy() {
  if (!_production_key.empty() && GameLib::GameAssetMgr::IsCreated()) {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(_production_key);
  }
  ConfirmBase::OnDestroy();
}

// Finds the staff card for the other Open. An id of -1, or a heroine the user does not own, gives
// a null staff card and so the layout for one heroine.
void ConfirmCharaTrainingResult::Open(const GameLib::TrainingData::TrainingResult& result,
                                      std::shared_ptr<StdChara::CharaDataEx> card,
                                      const std::vector<std::string>& names) {
  std::shared_ptr<StdChara::CharaDataEx> staff;
  if (result._staff_chara_id != -1 && GameLib::GameMgr::IsCreated())
    staff = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(result._staff_chara_id);
  Open(result, std::move(card), std::move(staff), names);
}

// Does nothing without a card. Otherwise it resets the state of the previous run and starts the
// chain, so the same dialog can be opened again and again.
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
  // A value missing from a short list counts as 0. With 120 before and a gain of 15 the value
  // after is 135; the sum is done in 64 bits, so it cannot overflow.
  for (size_t p = 0; p < _before.size(); ++p) {
    const auto at = [&](const std::vector<int32_t>& list) {
      return p < list.size() ? int64_t{list[p]} : 0;
    };
    _before[p] = at(result._exe_chara_param);
    _after[p] = _before[p] + at(result._param_up);
  }
  SetupBackground();
  _staff_support_flg = _staff_data != nullptr;
  if (_staff_support_flg) {
    ShowHeroine(_navi_chara_staff.get(), *_staff_data, StdChara::FACE::FUN);
    Text(_text_staff_name, _staff_data->_charaDataM ? _staff_data->_charaDataM->_name : "");
    if (auto* mark = _obj_staff_rarity ? _obj_staff_rarity->GetComponent<engine::SpriteRenderer>()
                                       : nullptr)
      mark->SetSprite(SpriteManager::SetSprite(Resource::GetRarity(_staff_data->_rarity)));
  }
  _sora_support_flg = result._token_flg != 0;
  ShowHeroine(_alone.chara.get(), *_chara_data, StdChara::FACE::BASIC);
  if (_staff_support_flg) {
    ShowHeroine(_plural.chara.get(), *_chara_data, StdChara::FACE::BASIC);
    ShowHeroine(_plural.staff.get(), *_staff_data, StdChara::FACE::BASIC);
  }
  // FINISH picks the layout to show by the same flag, so the one filled here is the one that
  // appears.
  FillLayout(_staff_support_flg ? _plural : _alone);
  // After a finished run _task is END, so the check for a repeated task in ChangeTask lets START
  // through.
  ChangeTask(TASK::START);
}

// The child of type_parent whose index equals the result number is shown and the others are
// hidden, so the order of these children in the template must follow the result numbers. A number
// outside their range hides them all.
void ConfirmCharaTrainingResult::FillLayout(Layout& layout) {
  if (layout.type_parent)
    for (int32_t i = 0; i < layout.type_parent->childCount(); ++i)
      layout.type_parent->GetChild(i)->SetActive(i == _resultData._result);
  for (size_t p = 0; p < _after.size(); ++p) {
    const auto index = static_cast<int32_t>(p);
    Marked(layout.after[p], Training::ChangeColored(_after[p], _after[p] != _before[p]));
    Text(layout.max[p], "/" + std::to_string(_chara_data->GetParamMax(index)));
    engine::SetShown(layout.at_max[p], _chara_data->IsBaseParamLimit(index, 0));
  }
  // Widened before the addition, so two large counts cannot overflow. With 8 games before and 2
  // gained the label shows 10, coloured as changed; with 0 gained it shows 8, unchanged.
  const int64_t games = int64_t{_resultData._leagueGameNumBefore} + _resultData._leagueGameNumUp;
  Marked(layout.games, Training::ChangeColored(games, games != _resultData._leagueGameNumBefore));
}

void ConfirmCharaTrainingResult::SetupBackground() {
  const auto sprites = GameLib::GameAssetMgr::GetInstance()->LoadAll2_bg(_bg_id);
  // An empty sprite list leaves the background as it was.
  if (_obj_bg && !sprites.empty()) _obj_bg->SetSprite(sprites.front());
}

// Loads the named animation into the unit and plays it, with end as the step to run when it
// finishes. False means that nothing is playing; both callers then run that step themselves, or
// the chain would stand still.
bool ConfirmCharaTrainingResult::PlaySsp(SSPUnit& unit, const char* name, const char* clip,
                                         void (ConfirmCharaTrainingResult::*end)()) {
  const engine::SceneObject* animation =
      GameLib::GameAssetMgr::GetInstance()->Load2_ssp(SSP_ID, name);
  if (!animation || !_ssp_view_obj) {
    engine::LogWarning(std::string("training result: no animation ") + name + " in " + SSP_ID);
    return false;
  }
  unit.LoadFile_fromResourceObj(animation, false, _ssp_view_obj.get());
  if (!unit._ssspr) return false;
  unit.SetLayer(_obj_ssp_parent.get());
  for (auto* part : unit._ssspr->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    part->SetSortingLayerName("front");
    part->SetSortingOrder(kSspOrder);
  }
  engine::ObjRef<ConfirmCharaTrainingResult> self(this);
  // end is a pointer to a member function, so it is called on the dialog behind the reference, and
  // only while that dialog still exists.
  unit._ssspr->SetPlayEndCallback([self, end](engine::SceneObject*) {
    if (self) (self.get()->*end)();
    return true;
  });
  // The named clip, else the first.
  const bool played = (clip && unit._ssspr->IndexOfAnimation(clip) >= 0)
                          ? unit.AnimationPlay(std::string(clip), 1, -1, 0.0f)
                          : unit.AnimationPlay(0, 1, -1, 0.0f);
  // A unit that does not play is deleted at once, so nothing loaded is left in the view.
  if (!played) unit.Delete();
  return played;
}

// Hides the view for one frame, then shows it and plays the director's voice. It keeps its own
// reference to the view and tests it after the wait, because the view can be destroyed in that
// frame.
engine::Routine ConfirmCharaTrainingResult::SspErrorCoroutine() {
  engine::ObjRef<engine::SceneObject> view = _ssp_view_obj;
  if (view) view->SetActive(false);
  co_await engine::NextFrame{};
  if (!view) co_return;
  view->SetActive(true);
  AudioManager::PlayVoice(DIRECTOR_CHARA_ID, DIRECTOR_VOICE, std::string(kVoiceGroup));
}

// Runs when FINISH shows the layout. Result 1 takes the line for RESULT_TRAINING, and every other
// result the one for RESULT_TRAINING_GOOD.
void ConfirmCharaTrainingResult::React(Layout& layout) {
  const int32_t place = _resultData._result == 1
                            ? static_cast<int32_t>(NaviCharaDefs::PLACE_ID::RESULT_TRAINING)
                            : static_cast<int32_t>(NaviCharaDefs::PLACE_ID::RESULT_TRAINING_GOOD);
  if (NaviChara* navi = layout.chara.get()) {
    navi->SetChara(_chara_data->_chara_id, _chara_data->_pose, _chara_data->_costume,
                   static_cast<int32_t>(StdChara::FACE::BASIC), false, true);
    const auto lines = SerifDataManager::GetInstance()->GetSerifData(_chara_data->_chara_id, place);
    // Without a line for the result she stands without one.
    if (!lines.empty() && lines.front()) navi->SetCommentReaction(*lines.front());
  }
  // ReadProperties binds a staff heroine only for the plural layout, so the layout for one heroine
  // skips this step.
  if (NaviChara* staff = layout.staff.get(); staff && GameLib::GameMgr::IsCreated())
    if (const auto card =
            GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(_resultData._staff_chara_id))
      ShowHeroine(staff, *card, StdChara::FACE::BASIC);
}

// Enters a task and runs its step. Steps that need no wait call ChangeTask again from inside, so
// _task is set before the switch and may already be further on when a nested call returns.
// Entering the current task again does nothing without force, which keeps a repeated ok press from
// running END twice.
void ConfirmCharaTrainingResult::ChangeTask(TASK task, bool force) {
  if (task == _task && !force) return;
  _task = task;
  engine::ObjRef<ConfirmCharaTrainingResult> self(this);
  switch (task) {
    case TASK::START:
      // Read before the training music starts, because END uses it to bring back what was playing.
      _play_bgm = AudioManager::GetPlayBgm();
      AudioManager::PlayBgm(kTrainingBgm, 0.5f, true);
      engine::SetShown(_obj_staff_support, false);
      engine::SetShown(_obj_sora_support, false);
      engine::SetShown(_alone.root, false);
      engine::SetShown(_plural.root, false);
      On();
      ChangeTask(_staff_support_flg ? TASK::STAFF_START : TASK::TRAINING_START);
      if (NowOpening()) {
        // The lambda captures nothing, because the closure itself is gone by the time the routine
        // resumes on the next frame.
        StartRoutine([]() -> engine::Routine {
          co_await engine::NextFrame{};
          SceneTutorialManager::GetInstance()->SetIsTutorialStop(true);
        }());
      }
      break;
    case TASK::STAFF_START:
      // Its animation's end leads on.
      engine::SetShown(_obj_staff_support, true);
      // Without the animation no finish callback will come, so the chain has to be moved on from
      // here.
      if (!_animation_result_alone) ChangeTask(TASK::STAFF_END);
      break;
    case TASK::STAFF_END:
      ChangeTask(TASK::TRAINING_START);
      break;
    case TASK::TRAINING_START:
      engine::SetShown(_obj_staff_support, false);
      // If the start animation cannot play, its end step is called directly and the break skips
      // SspErrorCoroutine, so the director's voice is not heard either.
      if (!PlaySsp(_ssp_sora, SSP_START, SSP_START_CLIP,
                   &ConfirmCharaTrainingResult::AnimationAlready_TrainingStart)) {
        AnimationAlready_TrainingStart();
        break;
      }
      StartRoutine(SspErrorCoroutine());
      break;
    case TASK::TRAINING_PRODUCTION: {
      // Shown for a training paid with hearts, and hidden again at TRAINING_END.
      engine::SetShown(_obj_sora_support, _sora_support_flg);
      const size_t index = static_cast<size_t>(_exe_menu_index);
      const std::string name = index < _menu_ssp_name.size() ? _menu_ssp_name[index] : "";
      // A menu without its animation moves on at once.
      if (!PlaySsp(_ssp_training, name.c_str(), nullptr,
                   &ConfirmCharaTrainingResult::AnimationAlready_TrainingComp))
        AnimationAlready_TrainingComp();
      break;
    }
    case TASK::TRAINING_END:
      // Turns on the back key that the training request turned off. A skip passes through here as
      // well, so both ways share the same clean-up.
      Training::EnableBackKey(true);
      engine::SetShown(_obj_sora_support, false);
      // A skip can come while an animation is still playing, so both units are removed before the
      // result is shown. _task has already changed, so an end callback that still arrives is
      // ignored.
      _ssp_training.Delete();
      _ssp_sora.Delete();
      if (_button_skip) _button_skip->gameObject()->SetActive(false);
      ChangeTask(TASK::FINISH);
      break;
    case TASK::FINISH:
      engine::SetShown(_alone.root, !_staff_support_flg);
      engine::SetShown(_plural.root, _staff_support_flg);
      React(_staff_support_flg ? _plural : _alone);
      if (NowOpening()) SceneTutorialManager::GetInstance()->SetIsTutorialStop(false);
      break;
    case TASK::END:
      NaviChara::StopNaviVoice();
      // Deleting again also covers an END that was reached without passing TRAINING_END.
      _ssp_training.Delete();
      _ssp_sora.Delete();
      Off();
      // Comes after Off, so whatever the owner opens from the callback finds this dialog already
      // closed.
      if (_end_callback) _end_callback();
      if (_play_bgm) AudioManager::PlayBgm(*_play_bgm, 0.5f, true);
      break;
    case TASK::NONE:
      break;
  }
}

// Counts only while the staff scene is running; a finish reported in another task is ignored.
void ConfirmCharaTrainingResult::StaffSupportEnd() {
  if (_task == TASK::STAFF_START) ChangeTask(TASK::STAFF_END);
}

// Reached from the end of the start animation, or straight from ChangeTask when that animation
// cannot play. Only from here on is the skip button visible.
void ConfirmCharaTrainingResult::AnimationAlready_TrainingStart() {
  if (_task != TASK::TRAINING_START) return;
  if (_button_skip) _button_skip->gameObject()->SetActive(true);
  ChangeTask(TASK::TRAINING_PRODUCTION);
}

void ConfirmCharaTrainingResult::AnimationAlready_TrainingComp() {
  // A skip has moved on; a late end of a menu changes nothing.
  if (_task != TASK::TRAINING_PRODUCTION) return;
  // With two names the index goes from 0 to 1, which plays the second, and then to 2, which is no
  // longer below the size and ends the production. With no names the first call already ends it.
  ++_exe_menu_index;
  // The next menu is the same task again, so force is needed here; without it ChangeTask would
  // return early and the chain would stop after the first menu.
  if (_exe_menu_index < static_cast<int32_t>(_menu_ssp_name.size()))
    ChangeTask(TASK::TRAINING_PRODUCTION, true);
  else
    ChangeTask(TASK::TRAINING_END);
}

// Does nothing during the opening tutorial. Otherwise the remaining animations are dropped and the
// result comes up at once; its numbers were filled in by Open, so a skip loses none of them.
void ConfirmCharaTrainingResult::Skip() {
  if (NowOpening()) return;
  if (_task == TASK::TRAINING_START || _task == TASK::TRAINING_PRODUCTION)
    ChangeTask(TASK::TRAINING_END);
}

void ConfirmCharaTrainingResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_bg, _obj_ssp_parent, _obj_staff_support, _navi_chara_staff,
                   _obj_staff_rarity, _animation_result_alone, _obj_sora_support, _text_staff_name,
                   _button_skip);
  // Both layouts use the same struct but have different property names, so each field is bound by
  // hand. A field added to Layout needs a line in both groups, unless only one of them has it, as
  // with the staff heroine.
  reader.Bind("_obj_result_alone", _alone.root);
  reader.Bind("_obj_result_alone_type", _alone.type_parent);
  reader.Bind("_navi_chara_result_alone", _alone.chara);
  reader.BindList("_text_result_alone_param_after", _alone.after);
  reader.BindList("_text_result_alone_param_max", _alone.max);
  reader.BindList("_obj_result_alone_pram_max", _alone.at_max);
  reader.Bind("_button_result_alone_ok", _alone.ok);
  reader.Bind("_obj_result_plural", _plural.root);
  reader.Bind("_obj_result_plural_type", _plural.type_parent);
  reader.Bind("_navi_chara_result_plural", _plural.chara);
  reader.Bind("_navi_chara_result_plural_staff", _plural.staff);
  reader.BindList("_text_result_plural_param_after", _plural.after);
  reader.BindList("_text_result_plural_param_max", _plural.max);
  reader.BindList("_obj_result_plural_pram_max", _plural.at_max);
  reader.Bind("_button_result_plural_ok", _plural.ok);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaTrainingResult)

}  // namespace Chara
