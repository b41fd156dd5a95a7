/*
 * Runs an endless slideshow on two sprite objects: the front picture waits, fades out over the
 * back one, then both are given their next pictures. AddBannerData feeds the list and sets up the
 * first pair, and StartBanner launches WaitCoroutine, which does one wait and fade and then starts
 * itself again. With two or more entries the index rests on the picture at the back, the one the
 * next ChangeBanner brings to the front.
 */
#include "home/menu/banners/BannerManager.h"

#include <utility>

#include "display/motion/TransUnit2D.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Easing.h"

PITCH_REGISTER_COMPONENT(BannerManager)

namespace {

constexpr const char* kRoutine = "BannerManager";

void ShowOn(engine::SceneObject* obj, const std::string& path, engine::Color color) {
  auto* renderer = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  renderer->SetSprite(SpriteManager::SetSprite(path, 0));
  renderer->SetColor(color);
}

}  // namespace

void BannerManager::ReadProperties(const engine::PropertyReader& reader) {
  _front_name = reader.GetString("front", _front_name);
  _back_name = reader.GetString("back", _back_name);
}

void BannerManager::Awake() {
  // The names are looked up once, here, so a name changed afterwards does not move the pictures to
  // other objects.
  _obj_front = gameObject()->Find(_front_name);
  _obj_back = gameObject()->Find(_back_name);
  if (!_obj_front || !_obj_back)
    engine::LogWarning("BannerManager: no \"" + _front_name + "\" or \"" + _back_name + "\"");
}

void BannerManager::AddBannerData(Resource::KIND kind, std::string_view file, int32_t wait_ms,
                                  int32_t fade_ms) {
  AddBannerData(Resource::GetPath(Resource::Banner, kind) + std::string(file), wait_ms, fade_ms);
}

void BannerManager::AddBannerData(std::string path, int32_t wait_ms, int32_t fade_ms) {
  _bunner_list.push_back({std::move(path), wait_ms, fade_ms});
  // The first entry shows at once; the second makes the pair front and back.
  if (_bunner_list.size() == 1) {
    // With one entry the next entry is the same one, so front and back both show it.
    ChangeBanner();
  } else if (_bunner_list.size() == 2) {
    // Front takes entry 0 and back entry 1, then the index moves to 1, ready for the first change.
    ChangeBanner();
    NextBanner();
  }
}

const BannerManager::BannerData* BannerManager::At(size_t offset) const {
  if (_bunner_list.empty()) return nullptr;
  // The pointer leads into the vector, so it holds only until the next AddBannerData, which may
  // move the entries.
  return &_bunner_list[(_bunner_index + offset) % _bunner_list.size()];
}

const BannerManager::BannerData* BannerManager::GetNowData() const {
  return At(0);
}
const BannerManager::BannerData* BannerManager::GetNextData() const {
  return At(1);
}
const BannerManager::BannerData* BannerManager::GetBackData() const {
  // Going forward by size - 1 is one step back with wrap-around: of 3 entries at index 0, (0 + 2)
  // % 3 gives 2.
  return _bunner_list.empty() ? nullptr : At(_bunner_list.size() - 1);
}

void BannerManager::NextBanner() {
  if (_bunner_list.empty()) return;
  _bunner_index = (_bunner_index + 1) % _bunner_list.size();
}

TransUnit2D* BannerManager::GetTrans() {
  // Looked up on first use and kept; while none is found, each call tries again.
  if (!_trans_front && _obj_front) _trans_front = _obj_front->GetComponent<TransUnit2D>();
  return _trans_front.get();
}

void BannerManager::ChangeBanner() {
  const BannerData* now = GetNowData();
  if (!now) return;
  ShowOn(_obj_front.get(), now->_path, engine::Color::White());
  if (TransUnit2D* trans = GetTrans()) {
    // The motion unit holds its own colour, which a finished fade leaves transparent, so it is
    // stopped and set back to white along with the sprite.
    trans->FadeStop(_obj_front.get());
    trans->SetColor(engine::Color::White());
  }
  ShowOn(_obj_back.get(), GetNextData()->_path, engine::Color::White());
}

void BannerManager::StartBanner() {
  if (_bunner_list.empty() || _active_coroutine) return;
  _active_coroutine = true;
  StartRoutine(WaitCoroutine(), kRoutine);
}

void BannerManager::StopBanner() {
  // The index is left alone, so a later StartBanner goes on with the same entry.
  if (!_active_coroutine) return;
  StopRoutine(kRoutine);
  _active_coroutine = false;
}

engine::Routine BannerManager::WaitCoroutine() {
  // A copy, because entries added during the waits below could move the vector's contents.
  const BannerData now = *GetNowData();
  co_await engine::WaitSeconds{static_cast<float>(now._wait_time) / 1000.0f};
  TransUnit2D* trans = GetTrans();
  if (trans) {
    trans->Fade(_obj_front.get(), 1.0f, 0.0f, static_cast<float>(now._fade_time) / 1000.0f,
                static_cast<int32_t>(engine::EaseType::easeOutSine), 0);
    auto* renderer = _obj_front ? _obj_front->GetComponent<engine::SpriteRenderer>() : nullptr;
    // The unit computes the fade; its colour is carried over to the sprite once a frame.
    while (trans->IsFade()) {
      if (renderer) renderer->SetColor(trans->GetColor(_obj_front.get()));
      co_await engine::WaitFrames{1};
    }
    // The loop ends before copying the fade's last colour, so it is copied once more.
    if (renderer) renderer->SetColor(trans->GetColor(_obj_front.get()));
  } else {
    engine::LogWarning("BannerManager: the front picture has no motion unit to fade");
  }
  ChangeBanner();
  NextBanner();
  // Must be cleared before StartBanner, which returns at once while it is set and would end the
  // show.
  _active_coroutine = false;
  StartBanner();
}
