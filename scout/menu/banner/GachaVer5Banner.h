#pragma once

// The rows of the scout list: one picture per scout set that slides out to the left while its
// set is chosen. The banner template is "Prefabs/GachaVer5/GachaBanner" (an image, a
// `ButtonAction2` and a descendant "banner_effect").

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction2;

class GachaVer5BannerData {
 public:
  using BtnAction = std::function<void(GachaVer5BannerData*)>;

  void Init(int32_t set_id, std::shared_ptr<engine::Sprite> sprite, BtnAction btn_action);
  int32_t GetSetId() const { return _setId; }
  const std::shared_ptr<engine::Sprite>& GetSprite() const { return _sprite; }
  const BtnAction& GetBtnAction() const { return _btnAction; }

 private:
  int32_t _setId = 0;
  std::shared_ptr<engine::Sprite> _sprite;
  BtnAction _btnAction;
};

class GachaVer5Banner {
 public:
  static constexpr int32_t MOVE_FRAME = 5;
  static constexpr float BANNER_START_POS_X = 0.0f;
  static constexpr float BANNER_END_POS_X = -0.36f;

  ~GachaVer5Banner();
  // Puts the sprite on the image, hides the selection effect, and makes the button call the
  // data's action with the data.
  void Init(engine::SceneObject* obj, std::shared_ptr<GachaVer5BannerData> banner_data);
  engine::SceneObject* GetObj() const { return _obj.get(); }
  float GetWidth() const;
  float GetHeight() const;
  const std::shared_ptr<GachaVer5BannerData>& GetBannerData() const { return _bannerData; }
  void AddAction(std::function<void()> func);

  // Chosen: not pressable, effect shown, sliding out.
  void StateSelect();
  // At rest: pressable, no effect, sliding back (nothing when already at rest).
  void StateReset();

 private:
  void StartMove(float end_x);
  engine::Routine MoveCoroutine(float start_x, float end_x);

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::UIImage> _image;
  engine::ObjRef<ButtonAction2> _btn;
  std::shared_ptr<GachaVer5BannerData> _bannerData;
  engine::ObjRef<engine::SceneObject> _effectObj;
  engine::RoutineHandle _moveCoroutine;
};

class GachaVer5BannerFactory {
 public:
  static constexpr const char* kTemplate = "Prefabs/GachaVer5/GachaBanner";
  // Banners are made under `parent`.
  explicit GachaVer5BannerFactory(engine::SceneObject* parent = nullptr) : _parent(parent) {}
  // None (logged) when the template gives no banner object.
  std::shared_ptr<GachaVer5Banner> Create(std::shared_ptr<GachaVer5BannerData> data);

 private:
  engine::ObjRef<engine::SceneObject> _parent;
};

class GachaVer5BannerManager {
 public:
  explicit GachaVer5BannerManager(engine::SceneObject* parent = nullptr) : _factory(parent) {}
  std::shared_ptr<GachaVer5Banner> CreateAdd(int32_t set_id, std::shared_ptr<engine::Sprite> sprite,
                                             GachaVer5BannerData::BtnAction btn_action);
  std::shared_ptr<GachaVer5Banner> GetGachaVer5Banner(int32_t set_id) const;
  // In the order of creation.
  const std::vector<std::pair<int32_t, std::shared_ptr<GachaVer5Banner>>>& GetGachaVer5BannerDic()
      const {
    return _banners;
  }
  int32_t GetCount() const { return static_cast<int32_t>(_banners.size()); }

 private:
  std::vector<std::pair<int32_t, std::shared_ptr<GachaVer5Banner>>> _banners;
  GachaVer5BannerFactory _factory;
};

class GachaVer5BannerControll {
 public:
  explicit GachaVer5BannerControll(engine::SceneObject* parent = nullptr) : _manager(parent) {}
  std::shared_ptr<GachaVer5Banner> CreateBanner(int32_t set_id,
                                                std::shared_ptr<engine::Sprite> sprite,
                                                GachaVer5BannerData::BtnAction btn_action) {
    return _manager.CreateAdd(set_id, std::move(sprite), std::move(btn_action));
  }
  // Every other banner to rest, then this one chosen.
  void SelectBanner(const std::shared_ptr<GachaVer5Banner>& banner);
  void SelectBanner(int32_t set_id) { SelectBanner(_manager.GetGachaVer5Banner(set_id)); }
  GachaVer5BannerManager& GetGachaVer5BannerManager() { return _manager; }

 private:
  GachaVer5BannerManager _manager;
};
