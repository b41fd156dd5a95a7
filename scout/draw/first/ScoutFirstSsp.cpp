/*
 * Plays one animation unit and reacts to its progress and its end. Play starts the player, Update
 * polls its frame for a one-time timed call, and the play-end callback set in Init leads to
 * OnPlayEnd, which can start a next unit before the end callback runs. That player callback holds
 * a weak reference to _self, so it does nothing once this object is gone.
 */
#include "scout/draw/first/ScoutFirstSsp.h"

#include "engine/scene/SceneObject.h"
#include "scout/draw/production/ScoutPieceKit.h"

namespace Scout {

ScoutFirstSsp::ScoutFirstSsp() : _self(std::make_shared<ScoutFirstSsp*>(this)) {}

bool ScoutFirstSsp::Init(const ScoutPieceKit& kit, const std::string& name,
                         engine::SceneObject* view) {
  _loop_num = 0;
  _active_after_stop_flg = true;
  if (!kit.Setup(_ssp, name, 0.01f, view) || !_ssp._ssspr) return false;
  std::weak_ptr<ScoutFirstSsp*> self = _self;
  _ssp._ssspr->SetPlayEndCallback([self](engine::SceneObject*) {
    if (const auto unit = self.lock()) (*unit)->OnPlayEnd();
    return true;
  });
  return true;
}

void ScoutFirstSsp::Play() {
  _ssp.AnimationPlay(0, _loop_num, -1, 0.0f);
  _animation_flg = true;
}

void ScoutFirstSsp::SetActive(bool active) {
  if (_ssp._obj) _ssp.SetActive(active);
}

bool ScoutFirstSsp::IsShown() const {
  return _ssp._obj && _ssp._obj->activeSelf();
}

void ScoutFirstSsp::SetTexture(const std::string& material,
                               const std::shared_ptr<engine::Texture>& texture) {
  _ssp.SetTexture(material, texture);
}

void ScoutFirstSsp::SetPosZ(float z) {
  if (_ssp._obj) _ssp.SetPos_Z(z);
}

void ScoutFirstSsp::Delete() {
  _ssp.Delete();
  _end_func = nullptr;
}

void ScoutFirstSsp::ResetEndFunc() {
  _end_func = nullptr;
  _chained = false;
}

void ScoutFirstSsp::SetCallNextSspOnPlayEnd(bool keep_shown) {
  _active_after_stop_flg = keep_shown;
  _chained = true;
}

void ScoutFirstSsp::SetFuncRateTime(std::function<void()> func, float rate, float range) {
  _call_func = CallFuncRateTime{std::move(func), rate, range, false};
}

void ScoutFirstSsp::ResetFuncRateTime() {
  if (_call_func) _call_func->_call_flg = false;
}

void ScoutFirstSsp::Update() {
  if (!_animation_flg || !_call_func || _call_func->_call_flg || !_ssp._ssspr) return;
  const int last = _ssp._ssspr->LastFrame();
  if (last <= 0) return;
  const float at = static_cast<float>(_ssp._ssspr->CurrentFrame()) / static_cast<float>(last);
  // With rate 0.5, range 0.1 and last frame 60, frame 30 (0.5) fires and frame 20 (0.33) does not.
  // The window must be wide enough for a poll to land in it.
  if (at < _call_func->_rate - _call_func->_rate_range ||
      at > _call_func->_rate + _call_func->_rate_range) {
    return;
  }
  // Both flags change before the call, so a Play or a new timed call made inside func keeps its
  // own state.
  _call_func->_call_flg = true;
  _animation_flg = false;
  // Copied: the call may set a new one.
  const std::function<void()> func = _call_func->_func;
  if (func) func();
}

void ScoutFirstSsp::OnPlayEnd() {
  // Cleared first, because a Play from the chain or the callback must be able to raise it again.
  _animation_flg = false;
  // Copied: the callback may replace itself.
  const EndFunc end = _end_func;
  if (_chained) {
    SetActive(_active_after_stop_flg);
    if (_next_ssp) {
      _next_ssp->SetActive(true);
      _next_ssp->Play();
    }
  }
  if (end) end();
}

}  // namespace Scout
