/*
 * Builds the banners of the scout list and slides them between rest and chosen positions. The
 * control passes creation to the manager, which has the factory instantiate the template and then
 * keeps the banner with its set id. Choosing a banner resets the others before selecting it. Both
 * states end in `StartMove`, which runs the slide on the game's system behaviour and holds one
 * handle per banner, so a new slide replaces the old one.
 */
#include "scout/menu/banner/GachaVer5Banner.h"

#include <string>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "ui/control/ButtonAction2.h"

void GachaVer5BannerData::Init(int32_t set_id, std::shared_ptr<engine::Sprite> sprite,
                               BtnAction btn_action) {
  _setId = set_id;
  _sprite = std::move(sprite);
  _btnAction = std::move(btn_action);
}

GachaVer5Banner::~GachaVer5Banner() {
  // The slide runs on the system behaviour, not on the banner, so it would otherwise go on after
  // the banner is destroyed.
  _moveCoroutine.Stop();
}

// Both arguments must be non-null, as they are used unchecked; a missing image, button or effect
// is tolerated.
void GachaVer5Banner::Init(engine::SceneObject* obj,
                           std::shared_ptr<GachaVer5BannerData> banner_data) {
  _obj = obj;
  _bannerData = std::move(banner_data);
  _image = obj->GetComponent<engine::UIImage>();
  _btn = obj->GetComponent<ButtonAction2>();
  if (engine::UIImage* image = _image.get()) image->SetSprite(_bannerData->GetSprite());
  _effectObj = obj->FindDeep("banner_effect");
  if (engine::SceneObject* effect = _effectObj.get()) effect->SetActive(false);
  // The button's closure holds the data weakly: it does not keep the data alive, and a press after
  // the data is gone does nothing.
  std::weak_ptr<GachaVer5BannerData> data = _bannerData;
  AddAction([data] {
    if (const auto held = data.lock()) {
      if (held->GetBtnAction()) held->GetBtnAction()(held.get());
    }
  });
}

// Measured on the image's own object; 0 when the image or its rect is missing.
float GachaVer5Banner::GetWidth() const {
  const engine::UIImage* image = _image.get();
  const auto* rect = image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->size().x : 0.0f;
}

float GachaVer5Banner::GetHeight() const {
  const engine::UIImage* image = _image.get();
  const auto* rect = image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->size().y : 0.0f;
}

void GachaVer5Banner::AddAction(std::function<void()> func) {
  if (ButtonAction2* btn = _btn.get()) btn->AddActionFunction(std::move(func));
}

void GachaVer5Banner::StateSelect() {
  if (ButtonAction2* btn = _btn.get()) btn->SetActive(false);
  if (engine::SceneObject* effect = _effectObj.get()) effect->SetActive(true);
  StartMove(BANNER_END_POS_X);
}

void GachaVer5Banner::StateReset() {
  _moveCoroutine.Stop();
  engine::SceneObject* obj = _obj.get();
  // The exact comparison works because a finished slide back lands on exactly 0: its last step
  // adds the whole distance to the start.
  if (!obj || obj->localPosition().x == BANNER_START_POS_X) return;
  if (ButtonAction2* btn = _btn.get()) btn->SetActive(true);
  if (engine::SceneObject* effect = _effectObj.get()) effect->SetActive(false);
  StartMove(BANNER_START_POS_X);
}

void GachaVer5Banner::StartMove(float end_x) {
  _moveCoroutine.Stop();
  engine::SceneObject* obj = _obj.get();
  if (!obj) return;
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("GachaVer5Banner: no system behaviour to slide on");
    return;
  }
  // Starts from the current position, so a banner turned back in mid-slide does not jump.
  _moveCoroutine = runner->StartRoutine(MoveCoroutine(obj->localPosition().x, end_x));
}

engine::Routine GachaVer5Banner::MoveCoroutine(float start_x, float end_x) {
  // The banner may go while it slides; the reference is checked each frame.
  engine::ObjRef<engine::SceneObject> obj = _obj;
  co_await engine::NextFrame{};
  for (int32_t k = 1; k <= MOVE_FRAME; ++k) {
    engine::SceneObject* target = obj.get();
    if (!target) co_return;
    // From 0 to -0.36 in 5 frames the steps are -0.072, -0.144, -0.216, -0.288 and -0.36. Dividing
    // as float matters, since integer division would give 0 until the last step.
    const float x = start_x + static_cast<float>(k) / MOVE_FRAME * (end_x - start_x);
    target->SetLocalPosition(engine::Vec3{x, 0.0f, 0.0f});
    if (k < MOVE_FRAME) co_await engine::NextFrame{};
  }
}

std::shared_ptr<GachaVer5Banner> GachaVer5BannerFactory::Create(
    std::shared_ptr<GachaVer5BannerData> data) {
  engine::SceneObject* obj = engine::Instantiate(kTemplate, _parent.get());
  if (!obj) {
    engine::LogError(std::string("GachaVer5BannerFactory: \"") + kTemplate + "\" gives no banner");
    return nullptr;
  }
  auto banner = std::make_shared<GachaVer5Banner>();
  banner->Init(obj, std::move(data));
  return banner;
}

std::shared_ptr<GachaVer5Banner> GachaVer5BannerManager::CreateAdd(
    int32_t set_id, std::shared_ptr<engine::Sprite> sprite,
    GachaVer5BannerData::BtnAction btn_action) {
  auto data = std::make_shared<GachaVer5BannerData>();
  data->Init(set_id, std::move(sprite), std::move(btn_action));
  std::shared_ptr<GachaVer5Banner> banner = _factory.Create(std::move(data));
  // A banner that could not be made is not listed, so looking up its id later gives null.
  if (banner) _banners.emplace_back(set_id, banner);
  return banner;
}

std::shared_ptr<GachaVer5Banner> GachaVer5BannerManager::GetGachaVer5Banner(int32_t set_id) const {
  // With a repeated set id the banner created first is found.
  for (const auto& [id, banner] : _banners) {
    if (id == set_id) return banner;
  }
  return nullptr;
}

// Banners are compared by pointer. With null, which an unknown set id also leads to, the whole
// list goes to rest and nothing is chosen.
void GachaVer5BannerControll::SelectBanner(const std::shared_ptr<GachaVer5Banner>& banner) {
  for (const auto& [id, other] : _manager.GetGachaVer5BannerDic()) {
    if (other != banner) other->StateReset();
  }
  if (banner) banner->StateSelect();
}
