/*
 * Fills the pages of one card's status panel and shows one of them at a time. SetParam keeps the
 * card, writes the pages the panel has and ends in ChangeInfo, which settles the index and
 * switches the page objects and number marks. Profile and comment texts arrive later: ChangeInfo
 * starts a routine on the manager's system scene behaviour, which waits for the heroine's profile
 * and calls UpdateProfileData. Init comes first where number marks are wanted, because ChangeInfo
 * leaves them alone until Init has set the mark table.
 */
#include "chara/detail/status/CharaStatusInfo.h"

#include <cmath>
#include <cstdio>

#include "chara/detail/ViewParts.h"
#include "chara/detail/status/CharaStatusInfoSkillUnit.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charamaster/RarityData.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/widget/RarityEmblem.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "navi/league/LeagueCharaSd.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Chara {

namespace {

// Page index to its page-number mark: the fans and record pages share one.
constexpr std::array<int32_t, CharaStatusInfo::kMaxPages> kPageMark = {0, 1, 2, 2, 3, 4};
constexpr int32_t kAverageDigits = 4;
// The profile file is read in a frame or two; a heroine missing from it must not keep the
// indicator up for ever.
constexpr int32_t kProfileWaitFrames = 90;

using Parts::Text;

// A decimal without trailing zeros: 2.5 as "2.5", 3 as "3".
std::string Decimal(double value) {
  char buf[32];
  // The fixed four decimals put a point in the text, and that stops the zero trimming: 10 prints
  // as "10.0000", shrinks to "10." and ends as "10", not "1".
  std::snprintf(buf, sizeof buf, "%.4f", value);
  std::string text(buf);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0".
  return text == "-0" ? "0" : text;
}

void LoadScene(const std::string& address) {
  if (FadeManager* fade = FadeManager::GetInstance()) fade->LoadLevel(address, 0.2f, -0.2f, false);
}

// The panel reference is taken by value so that it lives in the coroutine across the waits; it is
// tested again before use because the panel may be gone by then.
engine::Routine ProfileRoutine(engine::ObjRef<CharaStatusInfo> panel, int32_t chara_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr) co_return;
  if (!mgr->GetCharaProfData(chara_id)) {
    // The indicator goes up only when the profile is not held yet, and the loop reaches
    // EndIndicatorPanel both on arrival and on timeout.
    mgr->StartIndicatorPanel(0.5f);
    mgr->ReadCharaProfDataRequest(chara_id);
    // The profile is checked before each wait, so one that is there at once costs no frame. The
    // limit counts frames: 90 are 1.5 seconds at 60 frames a second.
    for (int32_t frame = 0; frame < kProfileWaitFrames && !mgr->GetCharaProfData(chara_id); ++frame)
      co_await engine::NextFrame{};
    mgr->EndIndicatorPanel();
    if (!mgr->GetCharaProfData(chara_id)) {
      engine::LogError("CharaStatusInfo: no profile of heroine " + std::to_string(chara_id));
      co_return;
    }
  }
  if (panel) panel->UpdateProfileData(chara_id);
}

}  // namespace

// Prepares the panel without choosing a page; that is left to SetParam. The profile is requested
// here already, so that it may be at hand when its page is opened.
void CharaStatusInfo::Init(int32_t chara_id, const std::string& appearance_key, bool page_switch) {
  _chara_id = chara_id;
  for (const auto& mark : _obj_info_num) engine::SetShown(mark, false);
  // Having this table is what lets ChangeInfo touch the number marks.
  if (!_status_num_obj) _status_num_obj = kPageMark;
  InitPageSwitch(page_switch);
  if (GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated())
    mgr->ReadCharaProfDataRequest(chara_id);
  SetSdChara(chara_id, appearance_key);
}

void CharaStatusInfo::InitPageSwitch(bool shown) {
  if (!_button) return;
  engine::ObjRef<CharaStatusInfo> self(this);
  _button->SetDecisionState(ButtonAction::State::NONE);
  // The button keeps this function, so it holds a checked reference instead of a bare this.
  // Stepping past the end is left to ChangeInfo: with six pages the presses go 0, 1, 3, 4, 5 and
  // back to 0.
  _button->SetActionFunction([self] {
    if (self) self->ChangeInfo(self->_index + 1);
  });
  _button->gameObject()->SetActive(shown);
}

void CharaStatusInfo::SetParam(std::shared_ptr<StdChara::CharaDataEx> card, int32_t page) {
  _chara_data = std::move(card);
  // Without a card the old one is already dropped, but the pages keep their texts and the current
  // page stays.
  if (!_chara_data) {
    engine::LogError("CharaStatusInfo: SetParam without a card");
    return;
  }
  StdChara::CharaDataEx& c = *_chara_data;
  // The profile pages ask for this card's heroine, also on a panel never Init.
  _chara_id = c._chara_id;
  // Page objects are counted, not named, so they must be placed in PAGE order: a panel with four
  // gets status, skills, fans and record, and its profile texts are never cleared here.
  const int32_t n = PageCount();
  if (n > STATUS) SetStatusPage(c);
  if (n > SKILL) SetSkillPage(c);
  if (n > FAN) SetFanPage();
  if (n > RECORD) SetRecordPage(c);
  if (n > PROFILE) ClearProfile(c);
  if (n > COMMENT) Text(_text_chara_text, "");
  // Must stay last: it may start the profile routine, whose texts the clearing above would
  // otherwise wipe.
  ChangeInfo(page);
}

std::string CharaStatusInfo::NextRarityText(const StdChara::CharaDataEx& card) {
  const auto row = GameLib::GameMgr::GetGrowRarityData(card._rarity);
  // With a growth limit of 12000 and 3500 rank points the text stands for 8500. The limit is
  // widened to 64 bits before the subtraction.
  if (!row || row->_rarity >= StdChara::ConstInt(GameLib::Def::MAX_CHARA_RARITY)) return "-";
  return Common::GetValueCommaStr(static_cast<int64_t>(row->_exp_max) - card._rank_exp);
}

void CharaStatusInfo::SetStatusPage(StdChara::CharaDataEx& card) {
  if (_rarity_emblem) _rarity_emblem->SetRarity(card);
  if (_name) _name->SetParam(card);
  if (_param) {
    static const std::vector<int32_t> kParams = {0, 1, 2, 3, 4};
    _param->SetParam(card, true, false, -1, &kParams);
    // The favour limit comes from the base costume "0000", whichever costume is worn, and is 0
    // when that costume or its master data is missing.
    const int32_t now = card.favor();
    const auto base = card._appearance_data.find("0000");
    const int32_t cap = base != card._appearance_data.end() && base->second && base->second->_dataM
                            ? base->second->_dataM->MaxFavor()
                            : 0;
    const bool below = now < cap;
    // At or above the limit the value serves as its own maximum, so the gauge is full: 60 with a
    // limit of 100 gives 60 of 100, while 120 gives 120 of 120.
    _param->SetFavorGauge(now, below ? cap : now, 0, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL,
                          below, true);
  }
  engine::SetShown(_obj_rarity_max, false);
  engine::SetShown(_obj_rarity_yet, true);
  Text(_text_rarity_next, NextRarityText(card));

  // An injury swaps the condition icons and their button for the treatment button; the two sets
  // never show together.
  const bool injured = card.GetInjury() != 0;
  if (_button_injury) {
    _button_injury->SetDecisionState(ButtonAction::State::NONE);
    _button_injury->SetActionFunction([] { LoadScene("treatment"); });
    _button_injury->gameObject()->SetActive(injured);
  }
  if (_condition) {
    // The icon component is added and set up once, then reused for later cards.
    if (!_condition_icons) {
      _condition_icons = _condition->GetOrAddComponent<PresetCondition>();
      _condition_icons->SetupFindConditionObj();
    }
    _condition_icons->SetCondition(card);
    _condition->SetActive(!injured);
  }
  if (_button_condition) {
    _button_condition->SetDecisionState(ButtonAction::State::NONE);
    _button_condition->SetActionFunction([] {
      // Set before the load is requested, so the next scene finds it already set.
      StdChara::_footer_return = true;
      LoadScene("chara_list%1");
    });
    _button_condition->gameObject()->SetActive(!injured);
  }
}

void CharaStatusInfo::SetSkillPage(StdChara::CharaDataEx& card) {
  // Without data for the worn costume both rows receive a null skill.
  const auto& now = card._now_appearance_user_data;
  if (_skill_apperance)
    _skill_apperance->SetParam(now ? GameLib::GameMgr::GetSkillData(now->_skill_id) : nullptr,
                               &card);
  if (_skill_sub)
    _skill_sub->SetParam(now ? GameLib::GameMgr::GetSkillData(now->_sub_skill_id) : nullptr, &card);
  // Rows beyond the learned skills get a null record and show the lock: with five rows and three
  // skills, the last two are locked.
  for (size_t i = 0; i < _skill_slot.size(); ++i)
    if (_skill_slot[i])
      _skill_slot[i]->SetSkillPanelParam(
          i < card._lern_skill.size() ? &card._lern_skill[i] : nullptr, &card);
  // The null card makes SkillRowParts::Show leave this row's seal untouched.
  if (_skill_nova) _skill_nova->SetParam(card._nova_skill, nullptr);
}

void CharaStatusInfo::SetFanPage() {
  // The fan counts are not sent to this client.
  for (const auto* label : {&_text_get_fan_this_month, &_text_get_fan_last_month,
                            &_text_get_fan_total, &_text_chara_rank, &_text_contribute_rank})
    Text(*label, "?");
}

void CharaStatusInfo::SetRecordPage(const StdChara::CharaDataEx& card) {
  // League and exhibition figures are added in 64 bits, so the sum cannot overflow a 32-bit
  // integer.
  const int64_t games = static_cast<int64_t>(card._league_game) + card._exhibition_game;
  const int64_t points = static_cast<int64_t>(card._league_get_point) + card._exhibition_get_point;
  const int64_t shots = static_cast<int64_t>(card._league_shoot) + card._exhibition_shoot;
  Text(_text_record_game, Common::GetValueCommaStr(games));
  Text(_text_record_get_point, Common::GetValueCommaStr(points));
  Text(_text_record_shoot, Common::GetValueCommaStr(shots));
  Text(_text_record_get_point_ave, Decimal(Common::Average(points, games, kAverageDigits)));
  // Turns the ratio into a percentage with two decimals: 3 points from 8 shots give 0.375, then
  // 3750, then 37.5. Rounding removes the floating-point noise of the multiplication.
  const double rate = std::round(Common::Average(points, shots, kAverageDigits) * 10000.0) / 100.0;
  Text(_text_record_goal_ave, Decimal(rate));
  PlayRecordFigure();
}

// The name is on the card and can show at once; the other texts are blanked so that the previous
// heroine's details do not stand there while the profile loads.
void CharaStatusInfo::ClearProfile(const StdChara::CharaDataEx& card) {
  Text(_text_profile_name, card._charaDataM ? card._charaDataM->_name : std::string());
  for (const auto* label :
       {&_text_profile_nickname, &_text_profile_age, &_text_profile_height, &_text_profile_weight,
        &_text_profile_size, &_text_profile_birthday, &_text_profile_blood,
        &_text_profile_birthplace, &_text_profile_hobby, &_text_profile_voice_actor})
    Text(*label, "");
}

void CharaStatusInfo::ChangeInfo(int32_t page) {
  const int32_t n = PageCount();
  // Any page outside the panel becomes the first one, which also makes the page button wrap
  // around.
  int32_t index = page < 0 || page >= n ? 0 : page;
  // The fans page is passed over for the record page, or for the first page on a panel that ends
  // with the fans.
  if (index == FAN) index = RECORD < n ? RECORD : 0;
  _index = index;
  for (int32_t i = 0; i < n; ++i) engine::SetShown(_obj_info[i], i == _index);
  if (_status_num_obj)
    for (int32_t p = 0; p < kMaxPages; ++p) {
      // Fans and record share mark 2, and the later page in the loop decides it. On the record
      // page, page 2 hides the mark and page 3 shows it again; this works only because the fans
      // page is never current.
      const auto mark = static_cast<size_t>((*_status_num_obj)[p]);
      if (mark < _obj_info_num.size()) engine::SetShown(_obj_info_num[mark], p == _index);
    }
  if (_index == PROFILE || _index == COMMENT) StartProfile();
  if (_index == RECORD) ShowFigureNextFrame();
}

void CharaStatusInfo::StartProfile() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr || !mgr->GetSystemScenebehaviour()) return;
  // Run on the system behaviour, the wait does not hang on this panel's life, hence the checked
  // reference passed along.
  mgr->GetSystemScenebehaviour()->StartRoutine(
      ProfileRoutine(engine::ObjRef<CharaStatusInfo>(this), _chara_id));
}

void CharaStatusInfo::UpdateProfileData(int32_t chara_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const GameLib::CharaProfData* prof = mgr ? mgr->GetCharaProfData(chara_id) : nullptr;
  if (!prof) return;
  // Only the page showing now is written. If the user has moved to another page meanwhile, nothing
  // happens, and coming back starts the routine again.
  if (_index == COMMENT) {
    Text(_text_chara_text, Common::CreateLineText(prof->_comment, kCommentLineLength));
  } else if (_index == PROFILE) {
    Text(_text_profile_name,
         _chara_data && _chara_data->_charaDataM ? _chara_data->_charaDataM->_name : std::string());
    Text(_text_profile_nickname, prof->_nickname);
    Text(_text_profile_age, prof->_age);
    Text(_text_profile_height, prof->_hight);
    Text(_text_profile_weight, prof->_weight);
    Text(_text_profile_size, prof->_size);
    Text(_text_profile_birthday, prof->_birthday);
    Text(_text_profile_blood, prof->_blood);
    Text(_text_profile_birthplace, prof->_birthplace);
    Text(_text_profile_hobby, prof->_hobby);
    Text(_text_profile_voice_actor, prof->_voice_actor);
  }
}

CharaStatusInfoSkillUnit* CharaStatusInfo::GetSkillUnit_fromManId(int32_t man_id) const {
  for (const auto& row : _skill_slot) {
    // Rows are matched on the record copy they took in SetSkillPanelParam; a locked row holds none
    // and is passed over.
    const StdChara::CharaSkillData* record = row ? row->CharaSkillData() : nullptr;
    if (record && record->_man_id == man_id) return row.get();
  }
  return nullptr;
}

void CharaStatusInfo::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(
      reader, _obj_info, _obj_info_num, _skill_slot, _button, _button_condition, _button_injury,
      _rarity_emblem, _name, _param, _obj_rarity_max, _obj_rarity_yet, _condition,
      _text_rarity_next, _skill_apperance, _skill_sub, _skill_nova, _text_get_fan_this_month,
      _text_get_fan_last_month, _text_get_fan_total, _text_chara_rank, _text_contribute_rank,
      _text_record_game, _text_record_get_point, _text_record_get_point_ave, _text_record_shoot,
      _text_record_goal_ave, _text_profile_name, _text_profile_nickname, _text_profile_age,
      _text_profile_height, _text_profile_weight, _text_profile_size, _text_profile_birthday,
      _text_profile_blood, _text_profile_birthplace, _text_profile_hobby, _text_profile_voice_actor,
      _text_chara_text, _league_chara);
}

PITCH_REGISTER_COMPONENT(CharaStatusInfo)

}  // namespace Chara
