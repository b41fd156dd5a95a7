/*
 * Runs the steps of the draw production, each as a piece with its own animation units. Init loads
 * and dresses the units and hooks their play-end callbacks, SetActive starts or hides them, and
 * Update, where a piece has one, polls the current frame for sounds and movement. Inside a piece
 * the callbacks drive the sequence, such as a reveal passing to its loop, before the scene's
 * callback runs. Several pieces read ScoutProductionSaveData, so its entries must be in place
 * beforehand. Many callbacks capture the piece itself, so it must stay at its address while a
 * player can still call.
 */
#include "scout/draw/production/ScoutPieces.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "display/sound/AudioManager.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonScene.h"
#include "scout/draw/production/ScoutProductionSaveData.h"
#include "scout/draw/production/ScoutSlotTextures.h"

namespace {

// Matches the numbering of the scene nodes: 3 gives "03", as in "chara03_1", and 12 stays "12".
std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

engine::SceneObject* FindUnder(const SSPUnit& unit, const std::string& name) {
  return unit._obj ? CommonScene::GetFindGameObj(unit._obj.get(), name) : nullptr;
}

// The standard set-up ends with the shared production textures.
void SetupShared(const ScoutPieceKit& kit, SSPUnit& unit, const std::string& name,
                 float scale = 0.01f) {
  // The textures go on only after a successful set-up; a unit that failed to load is left empty.
  if (kit.Setup(unit, name, scale)) ApplySharedTextures(unit);
}

size_t EntryCount() {
  return ScoutProductionSaveData::GetInstance().GetProductionList().size();
}

}  // namespace

// ---- Scout_0 ----

engine::Routine Scout_0::Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func) {
  _end_func = std::move(end_func);
  SetupShared(kit, _atu_ssp_L, "scout_gekiatu_roop2");
  // The routine gives up the frame between loads, so this object has to live until the routine has
  // finished.
  co_await engine::NextFrame{};
  SetupShared(kit, _atu_ssp_R, "scout_gekiatu_roop2-2");
  co_await engine::NextFrame{};
  SetupShared(kit, _ssp, "scout_0");
  for (SSPUnit* close_up : {&_atu_ssp_L, &_atu_ssp_R}) {
    ScoutPieceKit::SetEnd(*close_up, [this](engine::SceneObject*) {
      EndAtuSSPCallback();
      return true;
    });
  }
  // _end_func is looked up when the play ends, and an empty one counts as true, which keeps the
  // object.
  ScoutPieceKit::SetEnd(
      _ssp, [this](engine::SceneObject* obj) { return _end_func ? _end_func(obj) : true; });
  for (SSPUnit* unit : {&_ssp, &_atu_ssp_L, &_atu_ssp_R}) {
    unit->UserDataCallback([this](const std::string& text) { SSPUserDataCallback(text); });
  }
  for (int n = 1; n <= SD_CHARA_NUM; ++n) {
    engine::SceneObject* focus = FindUnder(_ssp, "chara" + TwoDigits(n) + "_1");
    engine::SetShown(focus, false);
    // Slots count from 1 and the array from 0: "chara01_1" goes to index 0.
    _focusChara[static_cast<size_t>(n - 1)] = focus;
  }
  _blackBack = FindUnder(_ssp, "sc_black_1");
  engine::SetShown(_blackBack.get(), false);
  // Limits the work to slots that have both a node and an entry: 10 entries dress 10 slots, 15
  // entries dress 12.
  engine::Routine dress =
      DressSlotsByFrame(_ssp, std::min(EntryCount(), static_cast<size_t>(SD_CHARA_NUM)));
  co_await dress;
  if (_ssp._obj) _ssp.AnimationPlay(0, 1, -1, 0.0f);
  _call_se_frame = {4, 8, 13, 20, 27, 32, 38, 43, 47, 51, 55, 59};
  // Runs parallel to _call_se_frame; true means the sound of that frame is still to be played.
  _call_se_flg.assign(_call_se_frame.size(), true);
  ScoutPieceKit::Show(_ssp, false);
  // Set last, so Update stays idle during the frames over which the loading is spread.
  _isEndLoad = true;
}

// Starts no play of its own: the single pass was started at the end of Init, and the sound flags
// are not armed again.
void Scout_0::SetActive(bool active) {
  ScoutPieceKit::Show(_ssp, false);
  if (active) ScoutPieceKit::Show(_ssp, true);
}

void Scout_0::Update() {
  if (!_isEndLoad || !_ssp._obj || !_ssp._obj->activeInHierarchy()) return;
  const int frame = ScoutPieceKit::CurrentFrame(_ssp);
  for (size_t i = 0; i < _call_se_frame.size(); ++i) {
    // The flag matters when a frame lasts over several updates, as it does while a close-up pauses
    // the fall; without it the sound would repeat on each one.
    if (frame != _call_se_frame[i] || !_call_se_flg[i]) continue;
    // The two sounds alternate by position in the list: frame 4 (index 0) plays se_0090, frame 8
    // (index 1) plays se_0091.
    AudioManager::PlaySe(i % 2 == 1 ? "se_0091" : "se_0090", std::string("fall"));
    _call_se_flg[i] = false;
  }
}

// Trace for "chara07,L": the comma is at 7, the two characters before it give slot 7, entry 6 is
// tested for luck, and "L" picks the left close-up. Markers that arrive during a close-up are
// dropped.
void Scout_0::SSPUserDataCallback(const std::string& text) {
  if (_isFocus) return;
  const size_t comma = text.find(',');
  // A comma at position 0 or 1 would make the unsigned comma - 2 wrap around.
  if (comma == std::string::npos || comma < 2) return;
  const std::string digits = text.substr(comma - 2, 2);
  // Checked by hand because atoi turns text without digits into 0 and reports no error.
  if (digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9') return;
  const int slot = std::atoi(digits.c_str());
  if (slot < 1 || slot > SD_CHARA_NUM) return;
  if (!ScoutProductionSaveData::GetInstance().GetIsAtari(static_cast<size_t>(slot - 1))) return;
  // The fall stands still until EndAtuSSPCallback resumes it at the end of the close-up.
  _ssp.AnimationPause(true);
  engine::SetShown(_blackBack.get(), true);
  // The whole row is cleared because EndAtuSSPCallback leaves the previous focus object shown.
  for (auto& focus : _focusChara) engine::SetShown(focus.get(), false);
  engine::SetShown(_focusChara[static_cast<size_t>(slot - 1)].get(), true);
  // Any text other than exactly "L" after the comma selects the right close-up.
  SSPUnit& close_up = text.substr(comma + 1) == "L" ? _atu_ssp_L : _atu_ssp_R;
  ScoutPieceKit::Restart(close_up, 1);
  AudioManager::PlaySe("se_0082", std::string("atari_2"));
  _isFocus = true;
}

// Serves both close-ups, so it hides the two without asking which one played. Clearing _isFocus
// lets the next marker through.
void Scout_0::EndAtuSSPCallback() {
  _ssp.AnimationPause(false);
  engine::SetShown(_blackBack.get(), false);
  ScoutPieceKit::Show(_atu_ssp_L, false);
  ScoutPieceKit::Show(_atu_ssp_R, false);
  _isFocus = false;
}

void Scout_0::Delete() {
  _ssp.Delete();
  _atu_ssp_L.Delete();
  _atu_ssp_R.Delete();
}

// ---- Scout_Atari_1 ----

void Scout_Atari_1::Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func) {
  SetupShared(kit, _ssp, "scout_makasena");
  if (_ssp._obj) _ssp.AnimationPlay(0, 0, -1, 0.0f);
  ScoutPieceKit::Show(_ssp, false);
  SetEndFunc(std::move(end_func));
}

// Replaces the callback on the player itself, so the follow-up can be changed after Init. Without
// a player the new callback is dropped.
void Scout_Atari_1::SetEndFunc(ScoutPieceKit::EndFunc end_func) {
  ScoutPieceKit::SetEnd(_ssp, std::move(end_func));
}

void Scout_Atari_1::SetActive(bool active) {
  if (!active) {
    ScoutPieceKit::Show(_ssp, false);
    return;
  }
  AudioManager::PlaySe("se_0081", std::string("atari_1"));
  ScoutPieceKit::Restart(_ssp, 1);
}

// ---- Scout_Atari_2, Scout_Gekiatu_loop2 ----

void Scout_Atari_2::Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func) {
  SetupShared(kit, _ssp, "scout_gekiatu");
  SetupShared(kit, _ssp_loop, "scout_gekiatu_roop");
  // The opening's end starts the loop, and the caller's callback sits on the loop unit, so it runs
  // after both parts rather than after the opening.
  ScoutPieceKit::SetEnd(_ssp, [this](engine::SceneObject*) {
    ScoutPieceKit::Show(_ssp, false);
    ScoutPieceKit::Restart(_ssp_loop, LOOP_TIMES);
    return true;
  });
  ScoutPieceKit::SetEnd(_ssp_loop, std::move(end_func));
  ScoutPieceKit::Show(_ssp, false);
  ScoutPieceKit::Show(_ssp_loop, false);
}

void Scout_Atari_2::SetActive(bool active) {
  // Hidden in both cases, so that a restart during the loop does not leave it showing together
  // with the opening.
  ScoutPieceKit::Show(_ssp_loop, false);
  if (!active) {
    ScoutPieceKit::Show(_ssp, false);
    return;
  }
  AudioManager::PlaySe("se_0084", std::string("atari_2"));
  ScoutPieceKit::Restart(_ssp, 1);
}

void Scout_Atari_2::Delete() {
  _ssp.Delete();
  _ssp_loop.Delete();
}

void Scout_Gekiatu_loop2::Init(const ScoutPieceKit& kit) {
  SetupShared(kit, _ssp, "scout_gekiatu_roop2");
  ScoutPieceKit::Show(_ssp, false);
}

void Scout_Gekiatu_loop2::SetActive(bool active) {
  if (active)
    ScoutPieceKit::Restart(_ssp, 0);
  else
    ScoutPieceKit::Show(_ssp, false);
}

// ---- Scout_1 ----

engine::Routine Scout_1::Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc touch_end_func,
                   engine::Random& random) {
  _random = &random;
  SetupShared(kit, _ssp_bg, "scout_1_bg", 0.015f);
  if (_ssp_bg._obj) _ssp_bg.AnimationPlay(0, 0, -1, 0.0f);
  SetupShared(kit, _titan, "scout_titan");
  if (_titan._obj) {
    // Setup has just placed the unit at the origin, so the start position must be set after it.
    _titan._obj->SetLocalPosition({INIT_POS_X, INIT_POS_Y, 0});
    _titan.AnimationPlay(0, 0, -1, 0.0f);
  }
  SetupShared(kit, _fade, "scout_black_fade");
  // The waiting loop shows every heroine through the fast swap, without the shared textures.
  if (kit.Setup(_ssp, "scout_1")) {
    engine::Routine dress = DressSlotsQuickByFrame(
        _ssp, std::min(EntryCount(), static_cast<size_t>(Scout_0::SD_CHARA_NUM)));
    co_await dress;
  }
  SetupShared(kit, _corvo, "scout_corvo");
  ScoutPieceKit::SetEnd(_corvo, std::move(touch_end_func));
  // Brings the piece to its resting state, which includes stopping the two looping sounds.
  SetActive(false, false);
}

void Scout_1::SetActive(bool active, bool titan) {
  if (active) {
    ScoutPieceKit::Show(_ssp_bg, true);
    AudioManager::PlaySe("se_0089", std::string("loop_se2"), true);
    AudioManager::PlaySe("se_0085", std::string("loop_se1"), true);
    // The draw stands last in the test, so the random sequence advances only when a titan is
    // allowed and a lucky entry was drawn.
    if (titan && ScoutProductionSaveData::GetInstance().GetNowAtariLv() > 0 && _random &&
        _random->Range(0, 100) > 80) {
      // No position is set here: INIT_POS_X comes from Init, and Update moves on from the current
      // x.
      ScoutPieceKit::Restart(_titan, 0);
      _titan_se_flg = true;
    }
    ScoutPieceKit::Restart(_ssp, 0);
    ScoutPieceKit::Restart(_fade, 1);
  } else {
    AudioManager::StopSe("se_0085");
    AudioManager::StopSe("se_0089");
    ScoutPieceKit::Show(_titan, false);
    ScoutPieceKit::Show(_ssp, false);
    ScoutPieceKit::Show(_ssp_bg, false);
  }
  ScoutPieceKit::Show(_corvo, false);
}

void Scout_1::CallTouch() {
  AudioManager::PlaySe("se_0083", std::string("corvo"));
  ScoutPieceKit::Restart(_corvo, 1);
}

void Scout_1::Update() {
  // Also guarantees that _titan._obj exists for the lines below.
  if (!IsTitanShown()) return;
  const int f = ScoutPieceKit::CurrentFrame(_titan);
  const int e = ScoutPieceKit::LastFrame(_titan);
  engine::Vec3 p = _titan._obj->localPosition();
  // The run slows toward the end of each animation pass: with last frame 60 the step is 0.005 at
  // frame 0, 0.0025 at frame 30 and 0 at frame 60. The step is per call, not per second, and a
  // last frame of 0 skips the division.
  if (e > 0) p.x += (1.0f - static_cast<float>(f) / static_cast<float>(e)) * 0.01f * 0.5f;
  if (p.x > END_POS_X) p.x = RESTART_POS_X;
  p.z = 0;
  _titan._obj->SetLocalPosition(p);
  // Plays the sound once per pass, in its last 20 frames: with last frame 60, frames below 40 arm
  // the flag and the first update at 40 or later plays the sound and clears it.
  if (f < e - 20) {
    _titan_se_flg = true;
  } else if (_titan_se_flg) {
    AudioManager::PlaySe("se_0084", std::string("titan"));
    _titan_se_flg = false;
  }
}

bool Scout_1::IsTitanShown() const {
  return _titan._obj && _titan._obj->activeSelf();
}

float Scout_1::TitanX() const {
  return _titan._obj ? _titan._obj->localPosition().x : 0.0f;
}

void Scout_1::Delete() {
  _ssp.Delete();
  _fade.Delete();
  _ssp_bg.Delete();
  _titan.Delete();
  _corvo.Delete();
}

// ---- Scout_2 ----

void Scout_2::Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func) {
  _end_func = std::move(end_func);
  SetupShared(kit, _ssp_scout3, "scout_3");
  ScoutPieceKit::SetEnd(_ssp_scout3, [this](engine::SceneObject* obj) {
    // The loop is running before the scene's callback is called, so whatever that callback hides
    // or starts has the last word.
    ScoutPieceKit::Show(_ssp_scout3, false);
    ScoutPieceKit::Restart(_ssp_scout4, 0);
    return _end_func ? _end_func(obj) : true;
  });
  SetupShared(kit, _ssp_scout4, "scout_4");
  // Prepares the reveal if there is a current heroine. SetActive dresses both units again, as the
  // current one may have changed by then.
  if (const auto now = ScoutProductionSaveData::GetInstance().GetNowIndex()) {
    DressSlot(_ssp_scout3, 1, *now);
  }
}

// Shows one of each gold and silver pair and hides the other, so a unit reused for the next
// heroine does not keep the old emblem.
void Scout_2::ShowEmblem(SSPUnit& unit, bool atari, bool with_effect) {
  engine::SetShown(FindUnder(unit, "kakuho_gold"), atari);
  engine::SetShown(FindUnder(unit, "kakuho_silver"), !atari);
  if (!with_effect) return;
  engine::SetShown(FindUnder(unit, "effect_kirakira_g"), atari);
  engine::SetShown(FindUnder(unit, "effect_kirakira_s"), !atari);
}

// A false argument changes nothing; hiding the reveal is the job of ActiveFalse.
void Scout_2::SetActive(bool active) {
  if (!active || !_ssp_scout3._obj) return;
  const auto& state = ScoutProductionSaveData::GetInstance();
  // Slot 1 holds the heroine revealed.
  if (const auto now = state.GetNowIndex()) {
    DressSlot(_ssp_scout3, 1, *now);
    DressSlot(_ssp_scout4, 1, *now);
  }
  const bool atari = state.IsNowCharaAtari();
  ShowEmblem(_ssp_scout3, atari, false);
  ShowEmblem(_ssp_scout4, atari, true);
  // Armed again for each reveal, or the sound would play for the first heroine alone.
  _se_finish_flg = false;
  ScoutPieceKit::Restart(_ssp_scout3, 1);
}

void Scout_2::ActiveFalse() {
  ScoutPieceKit::Show(_ssp_scout3, false);
  ScoutPieceKit::Show(_ssp_scout4, false);
}

void Scout_2::Update() {
  if (!_ssp_scout3._obj || !_ssp_scout3._obj->activeSelf()) return;
  // Compares with "greater than", so a player that jumps from frame 18 to 21 still gets its sound;
  // the flag holds it to one.
  if (ScoutPieceKit::CurrentFrame(_ssp_scout3) > 19 && !_se_finish_flg) {
    AudioManager::PlaySe("se_0092", std::string("come_out_finish2"));
    _se_finish_flg = true;
  }
}

void Scout_2::Delete() {
  _ssp_scout3.Delete();
  _ssp_scout4.Delete();
}

// ---- Scout_3 ----

void Scout_3::Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func) {
  SetupShared(kit, _ssp_scout, "scout_5");
  ScoutPieceKit::SetEnd(_ssp_scout, std::move(end_func));
}

int Scout_3::FinaleAnimation(int scout_num) {
  return scout_num < 2 ? 1 : 0;
}

void Scout_3::SetActive(bool active) {
  if (!active) {
    ScoutPieceKit::Show(_ssp_scout, false);
    return;
  }
  if (!_ssp_scout._obj) return;
  const auto& state = ScoutProductionSaveData::GetInstance();
  // The heroines not drawn take the slots 1, 2, ... in entry order.
  std::vector<size_t> entries;
  // If entries 0, 3 and 4 were not drawn, slot 2 shows entry 3.
  for (const int32_t entry : state.GetNotGetProductionIndexList()) {
    entries.push_back(static_cast<size_t>(entry));
  }
  DressSlotsQuick(_ssp_scout, entries);
  ScoutPieceKit::Restart(_ssp_scout, 1, FinaleAnimation(state.GetScoutNum()));
}
