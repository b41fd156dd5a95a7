/*
 * Fills the header from the user data and keeps it current by polling. Init looks up the labels
 * and gauges once and draws everything; after that Update rereads motivation, money and level each
 * frame, so code that changes these values has no need to tell the header. The owner name is the
 * exception: it is drawn by Init and by calls to UpdateOwnerName. Texts and gauges missing from
 * the template are skipped by the small setters.
 */
#include "home/menu/MenuOwnerInfo.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "home/widgets/OwnerInfoDisp.h"
#include "social_data/gauge/MotivationManager.h"
#include "ui/control/ButtonAction2.h"

PITCH_REGISTER_COMPONENT(MenuOwnerInfo)

namespace {

constexpr const char* kOwnerInfoRoutine = "MenuOwnerInfoWindow";

template <class T>
engine::ObjRef<T> At(engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = root->Find(path);
  return obj ? obj->GetComponent<T>() : nullptr;
}

// A gauge is its picture scaled along x.
void SetFill(const engine::ObjRef<engine::SceneObject>& gauge, float fill) {
  // Only x changes, so the picture keeps its height; the clamp stops a value outside 0 to 1 from
  // stretching or mirroring it.
  if (!gauge) return;
  engine::Vec3 scale = gauge->localScale();
  scale.x = std::clamp(fill, 0.0f, 1.0f);
  gauge->SetLocalScale(scale);
}

void SetLabel(const engine::ObjRef<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetUnit(const engine::ObjRef<TextUnit>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void MenuOwnerInfo::Find() {
  // Init can run again on the same menu; the references and the button's action from the first
  // lookup are kept.
  if (_found) return;
  _found = true;
  engine::SceneObject* root = gameObject();
  _userNameObj = At<engine::TextLabel>(root, "OwnerName_bg/Text_OwnerName");
  _levelObj = At<engine::TextLabel>(root, "Lv/Text_Lv");
  _imageExp = root->Find("Lv/Gauge_bg/Gauge");
  _motivation._gauge = At<MotivationManager>(root, "Yaruki");
  _motivation._textNow = At<TextUnit>(root, "Yaruki/gauge/text_now");
  _motivation._textMax = At<TextUnit>(root, "Yaruki/gauge/text_max");
  _motivation._textResetTime = At<TextUnit>(root, "Yaruki/gauge/cure_yet/text_time");
  _motivation._imageMotivation = root->Find("Yaruki/Gauge");
  _goldObj = At<TextUnit>(root, "moneys/Text");
  _novaHeartObj = At<TextUnit>(root, "hearts/Text");
  _btnOwnerInfo = At<ButtonAction2>(root, "Lv");
  if (_btnOwnerInfo) _btnOwnerInfo->SetActionFunction([this] { OpenOwnerInfo(); });
}

void MenuOwnerInfo::OpenOwnerInfo() {
  // A second tap while the window's routine runs is ignored, so the windows do not stack.
  if (IsRoutineRunning(kOwnerInfoRoutine)) return;
  StartRoutine(OwnerRoom::OwnerInfoDisp::CreateCoroutine(), kOwnerInfoRoutine);
}

void MenuOwnerInfo::Init() {
  Find();
  UpdateOwnerName();
  // Resetting the level alone is enough to force a redraw, because UpdateLevel skips only when
  // both level and experience match.
  _shownLevel = -1;
  UpdateLevel();
  InitMotivation();
  UpdateMotivation();
  UpdateMoney();
}

void MenuOwnerInfo::InitMotivation() {
  MotivationManager* gauge = _motivation._gauge.get();
  // Without the widget only its own set-up is skipped; the rest of the header still works.
  if (!gauge) {
    engine::LogWarning("MenuOwnerInfo: the header has no action-point widget \"Yaruki\"");
    return;
  }
  gauge->Init();
  gauge->SetAccountItemData(
      static_cast<int32_t>(GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum()), -1);
}

void MenuOwnerInfo::UpdateLevel() {
  const int32_t level = UserData::GetOwnerLv();
  const int64_t exp = UserData::GetUserExp();
  // Called every frame, so the label and gauge are rebuilt only after a change. Experience is
  // compared too, since it moves the gauge within a level.
  if (level == _shownLevel && exp == _shownExp) return;
  _shownLevel = level;
  _shownExp = exp;
  SetLabel(_levelObj, "Lv " + std::to_string(level));
  using GameLib::GameMgr;
  // The gauge runs from this level's row to the next one's, so both must exist before either is
  // read.
  if (GameMgr::IsExistUserData(level) && GameMgr::IsExistUserData(level + 1)) {
    SetFill(_imageExp, ExpFill(exp, GameMgr::GetUserGrowData(level)._exp,
                               GameMgr::GetUserGrowData(level + 1)._exp));
  } else {
    // The top level: nothing more to gain.
    SetFill(_imageExp, 1.0f);
  }
}

void MenuOwnerInfo::UpdateOwnerName() {
  SetLabel(_userNameObj, UserData::GetOwnerName());
}

void MenuOwnerInfo::Update() {
  // Until Init has run there are no references to draw into.
  if (!_found) return;
  // Runs before the drawing below, so the header shows the figures it leaves behind.
  UserData::UpdateMotivation();
  UpdateMotivation();
  UpdateMoney();
  UpdateLevel();
}

float MenuOwnerInfo::ExpFill(int64_t exp, int64_t level_exp, int64_t next_level_exp) {
  // Equal or falling thresholds count as full, which also avoids dividing by zero. Otherwise, with
  // thresholds 100 and 300, 150 experience gives 50/200 = 0.25; experience below the level's own
  // threshold is clamped to 0.
  if (next_level_exp <= level_exp) return 1.0f;
  const double fill =
      static_cast<double>(exp - level_exp) / static_cast<double>(next_level_exp - level_exp);
  return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

std::string MenuOwnerInfo::MotivationRestText(int32_t now, int32_t max, TimeSpan to_next_point,
                                              int32_t interval_seconds) {
  // Motivation can stand above its maximum, and that counts as full as well.
  if (now >= max) return "0:00:00";
  return MotivationManager::TimeToFullText(to_next_point.WholeSeconds(), interval_seconds, now,
                                           max);
}

void MenuOwnerInfo::UpdateMotivation() {
  const int32_t now = UserData::GetMotivationNow();
  const int32_t max = UserData::GetMotivationMax();
  // The widget splits the value text: "now" then "/max".
  SetUnit(_motivation._textNow, std::to_string(now));
  SetUnit(_motivation._textMax, "/" + std::to_string(max));
  TimeSpan to_next;
  // With no next-point time the span keeps its default value.
  if (const auto next = UserData::GetMotivationTime()) to_next = TimeManager::DiffTime(*next);
  const auto interval = GameLib::Def::GetConstData("REC_ACT_TIME_INTERVAL");
  // A missing or unreadable constant becomes an interval of 0 instead of stopping the header.
  const int32_t interval_seconds = interval ? NumberText::ParseInt32(*interval).value_or(0) : 0;
  SetUnit(_motivation._textResetTime, MotivationRestText(now, max, to_next, interval_seconds));
  // 30 of 120 fills a quarter. A maximum of 0 or less shows a full gauge, and testing it first
  // keeps the division from meeting a zero.
  SetFill(_motivation._imageMotivation,
          now >= max || max <= 0 ? 1.0f : static_cast<float>(now) / static_cast<float>(max));
}

void MenuOwnerInfo::UpdateMoney() {
  if (_goldObj) _goldObj->SetText(std::to_string(UserData::GetGold()), 0, 1);
  // The hearts are held as an ordinary item, counted under the id "1", while gold comes straight
  // from the user data.
  if (_novaHeartObj)
    _novaHeartObj->SetText(std::to_string(UserItemHolder::GetInstance()->GetItemNum("1")), 0, 1);
}
