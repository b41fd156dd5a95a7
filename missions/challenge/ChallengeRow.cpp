/*
 * Fills one challenge row from its data, keeps its time left running and collects its reward.
 * SetData stores the data, sets up both buttons and chooses between the completed and the open
 * look; after that Update rewrites the time while the countdown flag is set. The receive button
 * leads through PushReceiveBtn and Recieve to a web request, whose end comes back in
 * SuccessRecieve and is passed on to the scene manager. Callbacks hold an object reference to the
 * row and test it, because the row may be gone when they run.
 */
#include "missions/challenge/ChallengeRow.h"

#include <algorithm>

#include "data/campaign/DurationPass.h"
#include "data/chara/CharaKeys.h"
#include "data/user/UserDataManager.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "missions/MissionParts.h"
#include "missions/challenge/ChallengeDialogs.h"
#include "missions/challenge/ChallengeRules.h"
#include "missions/challenge/ChallengeSceneManager.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"

// --- gauge ------------------------------------------------------------------------------------

int32_t ChallengeProgress::Percentage(int64_t value, int64_t target) {
  // Also keeps the division below from a zero target.
  if (target <= 0) return 100;
  const float per = static_cast<float>(value) / static_cast<float>(target) * 100.0f;
  // Clamped before the cast, since a float beyond the int range cannot be converted. 199 of 200
  // gives 99.5 and so 99, which keeps the gauge short of full; 5 of 4 gives 125 and so 100.
  return static_cast<int32_t>(std::clamp(per, 0.0f, 100.0f));
}

void ChallengeProgress::SetPer(int32_t per) {
  // The value is kept even when no bar is bound. 40 sets the x scale to 40 / 100 = 0.4 and leaves
  // y and z as they were.
  _per = std::clamp(per, 0, 100);
  if (engine::SceneObject* bar = _bar_gauge.get()) {
    engine::Vec3 scale = bar->localScale();
    scale.x = static_cast<float>(_per) / SCALE_RATE;
    bar->SetLocalScale(scale);
  }
}

void ChallengeProgress::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_bar_gauge", _bar_gauge);
}

PITCH_REGISTER_COMPONENT(ChallengeProgress)

namespace Challenge {

namespace {

// Text that does not parse as a number counts as 0.
int64_t ToInt(const std::string& text) {
  return NumberText::ParseInt64(text).value_or(0);
}

std::string Two(int value) {
  return StdChara::FormatDigits(value, 2);
}

// The text may be drawn by either component, so whichever the object carries is coloured.
void SetColor(engine::SceneObject* obj, engine::Color color) {
  if (!obj) return;
  if (auto* unit = obj->GetComponent<TextUnit>()) unit->SetColor(color);
  if (auto* label = obj->GetComponent<engine::TextLabel>()) label->SetColor(color);
}

}  // namespace

void ChallengeRow::SetChallengeSceneManager(ChallengeSceneManager* manager) {
  _challenge_scene_manager = manager;
}

void ChallengeRow::SetData(const ChallengeRowData& data) {
  engine::ObjRef<ChallengeRow> self(this);
  if (_recieve_btn) {
    _recieve_btn->SetDecisionState(ButtonAction::State::NONE);
    // PushReceiveBtn empties this action, so SetData has to put it back each time.
    _recieve_btn->SetActionFunction([self] {
      if (self) self->PushReceiveBtn();
    });
  }
  _row_data = data;
  // The forced completed look changes only this copy: with that flag a row at 3 of 10 shows
  // "10/10", while _row_data keeps the real value and check.
  ChallengeRowData shown = data;
  if (_complete_draw_flg) {
    shown._clear_chk = 1;
    shown._value = shown._clear_value;
  }
  Missions::SetText(_no.get(), shown._challenge_id);
  std::string name = shown._challenge_name;
  const int64_t id = ToInt(shown._challenge_id);
  if (id == ChallengeSceneManager::NH_PASS_1 || id == ChallengeSceneManager::NH_PASS_2) {
    const auto passes = GameLib::UserDataManager::GetInstance()->Get<DurationPassManager>(
        GameLib::UserDataManager::DataType::DURATION_PASS);
    const auto pass = passes ? passes->GetDurationPass(id == ChallengeSceneManager::NH_PASS_1
                                                           ? DurationPass::PassId::NHPass_1
                                                           : DurationPass::PassId::NHPass_2)
                             : nullptr;
    if (pass) {
      // The division drops the part day and the 1 counts it as a whole one: 36 hours left give 1 +
      // 1 = 2 days, and 5 hours give 0 + 1 = 1.
      const int64_t days =
          (pass->EndTime() - TimeManager::GetNowDateTime()).Ticks() / TimeSpan::TicksPerDay + 1;
      name += "　後<color=#ff8000>" + std::to_string(days) + "日</color>有効";
    }
  }
  Missions::SetMarkedText(_name.get(), name);

  const int64_t value = ToInt(shown._value);
  const int64_t target = ToInt(shown._clear_value);
  Missions::SetText(_value.get(), shown._value + "/" + shown._clear_value);
  if (shown._clear_chk == 0) {
    engine::SetShown(_complete.get(), false);
    engine::SetShown(_uncomplete.get(), true);
    // Just one of the two buttons shows on an open row: receive once the target is met, detail
    // before that.
    const bool reached = value >= target;
    if (_recieve_btn) _recieve_btn->gameObject()->SetActive(reached);
    if (_detail_btn) _detail_btn->gameObject()->SetActive(!reached);
    if (_progress) _progress->SetPer(ChallengeProgress::Percentage(value, target));
  } else {
    engine::SetShown(_complete.get(), true);
    engine::SetShown(_uncomplete.get(), false);
    if (_progress) _progress->SetPer(100);
  }

  // Gold shows as the gold icon, items as item icons; a heroine's name stands alone.
  const auto size = static_cast<ObjectIcon::SIZE>(_icon_size);
  // The reward's type code is replaced in _row_data by the icon type, which the detail dialog and
  // the reward animation read later. The data passed to SetData must therefore carry the
  // unconverted code. Code 1 passes through unchanged as the heroine's icon type.
  switch (_row_data._icon_type) {
    case 3:
      _row_data._icon_type = static_cast<int32_t>(ObjectIcon::TYPE::G);
      _row_data._icon_id = 0;
      Missions::SetText(_item_name.get(), shown._item_name + "×" + shown._icon_num);
      break;
    case 1:
      Missions::SetText(_item_name.get(), shown._item_name);
      break;
    default:
      _row_data._icon_type = static_cast<int32_t>(ObjectIcon::TYPE::ITEM);
      Missions::SetText(_item_name.get(), shown._item_name + "×" + shown._icon_num);
      break;
  }
  if (_icon) {
    const bool chara = _row_data._icon_type == 1;
    // Pose and costume count for a heroine alone; other icons get 0 for both, whatever the data
    // holds.
    _icon->SetIcon(static_cast<ObjectIcon::TYPE>(_row_data._icon_type), size, _row_data._icon_id,
                   chara ? _row_data._icon_pose : 0, chara ? _row_data._icon_costume : 0,
                   ObjectIcon::FRAME::NOT_TOUCH);
    if (chara) _icon->SetRarity(_row_data._icon_extra_data);
  }
  if (_detail_btn) {
    _detail_btn->SetDecisionState(ButtonAction::State::NONE);
    _detail_btn->SetActionFunction([self] {
      if (self) self->OpenDetailDialog();
    });
  }
  if (shown._haveEndTime) {
    // ShowEndTime reads the end from _row_data, so the data must be stored before this call.
    ShowEndTime(TimeManager::GetNowDateTime());
  } else {
    Missions::SetText(_end_time.get(), "");
    // Without this a row filled again with data that has no end would go on counting to its old
    // one.
    _count_down_flg = false;
    engine::SetShown(_draw_time_obj.get(), false);
  }
  engine::SetShown(_new_obj.get(), shown._new_flg);
}

void ChallengeRow::ShowEndTime(DateTime now) {
  const TimeSpan rest = _row_data._end_time - now;
  // With exactly 24 hours left the date shows, and with a second less the countdown does. An end
  // already past gives a negative rest and takes the countdown path too, where it is handled. The
  // choice is made only when SetData runs, so a row showing its date does not turn into a
  // countdown by itself.
  if (rest.Ticks() < TimeSpan::TicksPerDay) {
    _count_down_flg = true;
    CountDown(now);
    return;
  }
  _count_down_flg = false;
  if (_draw_time_obj)
    engine::SetShown(CommonScene::GetFindGameObj(_draw_time_obj.get(), "text_time_limit"), false);
  const DateTime end = _row_data._end_time;
  Missions::SetText(_end_time.get(),
                    "Until: " + Two(end.Year()) + "/" + Two(end.Month()) + "/" + Two(end.Day()));
  SetColor(_end_time.get(), engine::Color::White());
  if (engine::SceneObject* label = _end_time.get()) {
    engine::Vec3 at = label->localPosition();
    at.x -= 1.0f;
    label->SetLocalPosition(at);
  }
}

void ChallengeRow::CountDown(DateTime now) {
  const TimeSpan rest = _row_data._end_time - now;
  // Past the end the detail button goes and Update stops calling, after the text is written one
  // last time. The receive button stays as SetData left it.
  if (rest.Ticks() < 0) {
    if (_detail_btn) _detail_btn->gameObject()->SetActive(false);
    _count_down_flg = false;
  }
  Missions::SetText(_end_time.get(), CountdownText(rest));
  SetColor(_end_time.get(), engine::Color{1.0f, 1.0f, 0.0f, 1.0f});
}

void ChallengeRow::Update() {
  if (_count_down_flg) CountDown(TimeManager::GetNowDateTime());
}

void ChallengeRow::OpenDetailDialog() {
  ChallengeSceneManager* manager = _challenge_scene_manager.get();
  ChallengeDetail* dialog = manager ? manager->GetChallengeDetail() : nullptr;
  // Without a manager or a dialog the press does nothing; past this point the manager is known to
  // exist, as the dialog came from it.
  if (!dialog) return;
  ChallengeDetail::DetailData detail;
  detail.challenge_id = static_cast<int32_t>(ToInt(_row_data._challenge_id));
  detail.challenge_text = _row_data._challenge_name;
  detail.detail_text = _row_data._detail_message;
  detail.icon_id = _row_data._icon_id;
  detail.icon_type = _row_data._icon_type;
  detail.icon_pose = _row_data._icon_pose;
  detail.icon_costume = _row_data._icon_costume;
  detail.name = _row_data._item_name + "×" + _row_data._icon_num;
  if (_row_data._haveEndTime) {
    const DateTime end = _row_data._end_time;
    detail.end_date =
        Two(end.Month()) + "/" + Two(end.Day()) + " " + Two(end.Hour()) + ":" + Two(end.Minute());
  }
  // A challenge with no type row still opens the dialog, with its scene fields left at their
  // defaults.
  if (const auto type = manager->GetChallengeTypeDataM(detail.challenge_id)) {
    detail.scene_name = type->_scene_name;
    detail.scene_path = type->_scene_path;
    detail.scene_name2 = type->_scene_name2;
    detail.scene_path2 = type->_scene_path2;
  }
  dialog->SetData(detail);
}

void ChallengeRow::PushReceiveBtn() {
  // The button is disarmed before the request goes out, so a second press cannot ask for the same
  // stage twice.
  if (_recieve_btn) {
    _recieve_btn->SetActive(false);
    _recieve_btn->SetActionFunction([] {});
  }
  Recieve();
}

void ChallengeRow::Recieve() {
  ChallengeSceneManager* manager = _challenge_scene_manager.get();
  const int32_t id = static_cast<int32_t>(ToInt(_row_data._challenge_id));
  if (manager) manager->SetDrawNewFlg(id, true);
  Dict fields;
  fields.Set("challenge_id", Value(id));
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("ChallengeRecieve",
                     Common::GetWebServerURL(ChallengeSceneManager::RECIEVE_URL), &fields);
  engine::ObjRef<ChallengeRow> self(this);
  // Set before the request starts, so that its end always finds the callback in place. The row is
  // tested first because its list may have been rebuilt in the meantime.
  loader->SetCmpCallback([self](HttpLoader& done) {
    if (self) self->SuccessRecieve(done.IsError());
  });
  loader->StartRequest();
  // The back key stays off while the request runs. SuccessRecieve turns it on again after a
  // failure or when there is no reward window to play.
  Missions::SetBackKey(false);
}

void ChallengeRow::SuccessRecieve(bool failed) {
  ChallengeSceneManager* manager = _challenge_scene_manager.get();
  if (failed) {
    // The server kept the stage: the row comes back as it was, collectable again.
    Missions::SetBackKey(true);
    if (manager) manager->UpdateList(_row_data._challenge_type);
    return;
  }
  if (ChallengeRecieveReward* reward = manager ? manager->GetChallengeRecieveReward() : nullptr) {
    // The icon type here is the one SetData converted, so it can be drawn without another look at
    // the reward code.
    reward->StartAnime({_row_data._icon_type, _row_data._icon_id, _row_data._item_name,
                        _row_data._icon_num, _row_data._icon_pose, _row_data._icon_costume,
                        _row_data._icon_extra_data});
  } else {
    Missions::SetBackKey(true);
  }
  AnalyticsHelper::Send_user_challange_complete(_row_data._challenge_id);
  if (manager) manager->AfterRecieve(_row_data._challenge_type, _row_data._challenge_id);
}

// Changes the look alone: _row_data keeps its value and check, and the target is written on both
// sides, as in "10/10".
void ChallengeRow::ChangeComplete() {
  engine::SetShown(_complete.get(), true);
  engine::SetShown(_uncomplete.get(), false);
  if (_progress) _progress->SetPer(100);
  Missions::SetText(_value.get(), _row_data._clear_value + "/" + _row_data._clear_value);
  Missions::SetText(_end_time.get(), "");
  // Otherwise the next Update would write the time back into the text just cleared.
  _count_down_flg = false;
}

void ChallengeRow::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _progress, _icon);
  _icon_size = reader.GetInt("_icon_size", _icon_size);
  PITCH_BIND_PARTS(reader, _no, _name, _item_name, _value, _complete, _uncomplete, _end_time,
                   _draw_time_obj, _detail_btn, _recieve_btn, _new_obj);
  // SetData reads this flag and the icon size, so the properties must be read before the row is
  // filled.
  _complete_draw_flg = reader.GetBool("_complete_draw_flg", _complete_draw_flg);
}

PITCH_REGISTER_COMPONENT(ChallengeRow)

}  // namespace Challenge
