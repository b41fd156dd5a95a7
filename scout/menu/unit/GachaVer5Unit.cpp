/*
 * Fills the scout panel from the worked-out data of one set and keeps its moving parts current.
 * The constructor looks up the panel's parts by path once; Setup then copies a set's data into
 * them, each time another set is chosen. The two update methods read the data kept by the last
 * Setup, so before the first one they show no pass and no closing time. Picture changes run as a
 * routine outside the panel, which is why its handle is kept and stopped.
 */
#include "scout/menu/unit/GachaVer5Unit.h"
#include "engine/scene/Shown.h"
#include "scout/menu/ScoutHelp.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/GachaVer5DataManager.h"
#include "scout/menu/unit/GachaVer5UnitData.h"

namespace {

void InitUnitBtn(GachaVer5Btn& btn, engine::SceneObject* unit, const char* name) {
  engine::SceneObject* obj = unit->Find(std::string("scout_button/") + name);
  // A layout without this button is logged and the button stays uninitialised, while the rest of
  // the panel is still set up.
  if (!obj) {
    engine::LogError(std::string("GachaVer5Unit: no draw button \"") + name + "\"");
    return;
  }
  btn.Init(obj);
}

}  // namespace

GachaVer5Unit::GachaVer5Unit(engine::SceneObject* unit_obj) : _unitObj(unit_obj) {
  engine::SceneObject* unit = unit_obj;
  _mainImage = ScoutPart<engine::UIImage>(unit, "main_image");
  _backImage = ScoutPart<engine::UIImage>(unit, "back_image");
  InitUnitBtn(_gachaBtn_Single, unit, "btn_1scout");
  InitUnitBtn(_gachaBtn_Multi, unit, "btn_10scout");
  InitUnitBtn(_gachaBtn_Single2, unit, "btn_ticket_scout");
  InitUnitBtn(_gachaBtn_SingleDiscount, unit, "btn_discount_scout");
  InitUnitBtn(_gachaBtn_Sora, unit, "btn_scout_sora");
  _detailBtn = ScoutPart<ButtonAction2>(unit, "scout_about/btn_scout_about");
  _detailBtn2 = ScoutPart<ButtonAction2>(unit, "scout_about/btn_scout_contents");
  _scoutPassObject.Init(unit->Find("scout_button/btn_1scout/FreeScout/scoutPass"));
  _scoutCampaignObject.Init(unit->Find("scout_button/btn_1scout/FreeScout/FreeCampaignPass"));
  _detailText = ScoutPart<TextUnit>(unit, "_dytext_scoutDetail");
  _requiredNumText = ScoutPart<TextUnit>(unit, "_dytext_Required_number");
  _timeLimitText = ScoutPart<TextUnit>(unit, "_dytext_LimitTime");
  _imageSoldOut = ScoutPart<engine::UIImage>(unit, "scout_button/soldout");
  _objCompensation = unit->Find("scout_button/btn_10scout/compensation");
  _objEffectTwinkle = unit->Find("EffectTwincle");
  engine::SetShown(_objEffectTwinkle.get(), false);
  for (ButtonAction2* btn : {_detailBtn.get(), _detailBtn2.get()}) {
    if (!btn) engine::LogError("GachaVer5Unit: a detail button is missing");
  }
}

GachaVer5Unit::~GachaVer5Unit() {
  // The fade runs on the system behaviour, so it would carry on after this panel is gone unless
  // stopped here.
  _fade.Stop();
}

void GachaVer5Unit::Setup(std::shared_ptr<GachaVer5UnitData> unit_data,
                          const GachaVer5DataManager& manager) {
  // Without data the panel keeps showing the previous set.
  if (!unit_data) return;
  _unitData = std::move(unit_data);
  const GachaVer5UnitData& data = *_unitData;
  engine::UIImage* main = _mainImage.get();
  // The first picture goes in directly, since there is no old one to fade from; every later Setup
  // cross-fades.
  if (main && !main->sprite()) {
    main->SetSprite(data.GetMainSprite());
    engine::SetShown(_backImage.get(), false);
  } else {
    StartCrossFade(data.GetMainSprite());
  }
  // Kept for UpdateFreeScout, which uses it to leave the campaign badge alone.
  _scoutCampaignDataM = manager.GetScoutCampaignDataM();

  _gachaBtn_Single.Setup(data.GetGachaBtnData_Single(), false);
  _gachaBtn_Single2.Setup(data.GetGachaBtnData_Single2(), true);
  _gachaBtn_SingleDiscount.Setup(data.GetGachaBtnData_SingleDiscount(), false);
  _gachaBtn_Multi.Setup(data.GetGachaBtnData_Multi(), false);
  _gachaBtn_Sora.Setup(data.GetGachaBtnData_Sora(), false);

  if (engine::UIImage* sold_out = _imageSoldOut.get()) {
    if (data.IsSoldOut()) sold_out->SetSprite(data.GetSpriteSoldOut());
    engine::SetShown(sold_out, data.IsSoldOut());
  }

  // Both badges start hidden and at most one is switched on, the campaign taking precedence over
  // the pass. UpdateFreeScout, called right after, hides them again when the set has no free draw,
  // so this choice need not check for that.
  _scoutPassObject.SetActive(false);
  _scoutCampaignObject.SetActive(false);
  if (const ScoutCampaignDataM* campaign = _scoutCampaignDataM.get()) {
    _scoutCampaignObject.SetSprite(
        DelaySprite::GetSprite(campaign->_imgPath, campaign->_spriteName));
    _scoutCampaignObject.SetActive(true);
  } else if (GachaVer5UnitData::CanScoutPass()) {
    _scoutPassObject.SetActive(true);
  }
  UpdateFreeScout();

  engine::SetShown(_objCompensation.get(), data.IsCompensation());
  SetupDetailBtn(_detailBtn.get(), data.GetDetailUrl());
  SetupDetailBtn(_detailBtn2.get(), data.GetDetailUrl2());
  if (TextUnit* text = _detailText.get()) {
    // The text marks its line breaks with @, so "a@b" shows as two lines.
    text->SetText(GachaVer5Paths::Replace(data.GetDetailStr(), "@", "\n"));
  }
  if (TextUnit* text = _requiredNumText.get()) {
    // -1 means the set has no count and hides the text; a count of 0 is still shown.
    const bool counted = data.GetRequiredNum() != -1;
    if (counted) {
      text->UseMarkup();
      text->SetText(GachaVer5Paths::Replace(REQUIRED_NUM_STR, "#NUM#",
                                            std::to_string(data.GetRequiredNum())));
    }
    engine::SetShown(text, counted);
  }
  engine::SetShown(_timeLimitText.get(), data.IsUseTimeLimit());
  // Fills the text at once, so the panel does not show the previous set's time until the next
  // update.
  UpdateTimeLimit();
  engine::SetShown(_objEffectTwinkle.get(), data.IsTwincle());
}

void GachaVer5Unit::SetupDetailBtn(ButtonAction2* btn, const std::string& url) {
  SetupScoutDetailButton(btn, url, &_openDetail);
}

void GachaVer5Unit::UpdateFreeScout() {
  if (!_unitData || !_unitData->IsUseFreeScout()) {
    _scoutPassObject.SetActive(false);
    _scoutCampaignObject.SetActive(false);
    return;
  }
  // With a campaign row the badge set up by Setup stays as it is; only the pass badge has to
  // follow the user's state.
  if (_scoutCampaignDataM) return;
  _scoutPassObject.FollowUserPass();
}

std::string GachaVer5Unit::TimeLimitText(DateTime now, DateTime limit) {
  // Hours are not wrapped into days and seconds are dropped: with 1 day, 2 hours, 5 minutes and 40
  // seconds left, hours is 26 and minutes is 1565 % 60 = 5. A limit already passed is clamped to
  // zero, so no negative numbers appear.
  int64_t ticks = (limit - now).Ticks();
  if (ticks < 0) ticks = 0;
  const int64_t hours = ticks / TimeSpan::TicksPerHour;
  const int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
  std::string text = GachaVer5Paths::Replace(TIME_LIMIT_STR, "#HOUR#", std::to_string(hours));
  return GachaVer5Paths::Replace(std::move(text), "#MINUTE#", std::to_string(minutes));
}

void GachaVer5Unit::UpdateTimeLimit() {
  if (!_unitData || !_unitData->IsUseTimeLimit()) return;
  if (TextUnit* text = _timeLimitText.get()) {
    text->SetText(TimeLimitText(TimeManager::GetNowDateTime(), _unitData->GetTimeLimit()));
  }
}

void GachaVer5Unit::StartCrossFade(std::shared_ptr<engine::Sprite> sprite) {
  // Two fades at once would both write to the same pair of images, so the running one ends before
  // another starts.
  _fade.Stop();
  // On the system behaviour, so the fade does not hang on the panel's object.
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                                    : nullptr;
  // With nothing to run the fade on, the new picture is swapped in without one.
  if (!runner) {
    engine::LogError("GachaVer5Unit: no system behaviour to fade on");
    if (engine::UIImage* main = _mainImage.get()) main->SetSprite(std::move(sprite));
    return;
  }
  _fade = runner->StartRoutine(CrossFade(std::move(sprite)));
}

// Works on its own copies of the image references and asks them again after each wait, because the
// images can be destroyed between frames. The back image takes over the old picture first, then
// the main image gets the new one, and the back image fades out.
engine::Routine GachaVer5Unit::CrossFade(std::shared_ptr<engine::Sprite> sprite) {
  engine::ObjRef<engine::UIImage> main_ref = _mainImage;
  engine::ObjRef<engine::UIImage> back_ref = _backImage;
  if (engine::UIImage* back = back_ref.get()) {
    back->SetColor(engine::Color{1, 1, 1, 1});
    // Must come before the main image receives the new sprite, or the old picture would be lost.
    if (engine::UIImage* main = main_ref.get()) back->SetSprite(main->sprite());
    engine::SetShown(back, true);
  }
  engine::SetShown(main_ref.get(), false);
  co_await engine::NextFrame{};
  if (engine::UIImage* main = main_ref.get()) {
    main->SetSprite(std::move(sprite));
    engine::SetShown(main, true);
  }
  // Opacity falls from 0.9 at k = 1 to 0 at k = 10, one step a frame. Starting at 1 makes the last
  // step fully transparent, so hiding the image afterwards causes no jump.
  for (int32_t k = 1; k <= kFadeFrames; ++k) {
    engine::UIImage* back = back_ref.get();
    if (!back) co_return;
    back->SetColor(engine::Color{1, 1, 1, 1.0f - static_cast<float>(k) / kFadeFrames});
    co_await engine::NextFrame{};
  }
  engine::SetShown(back_ref.get(), false);
}
