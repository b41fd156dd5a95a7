#pragma once

// The free-scout campaign badge of the single-draw button: the campaign's picture on
// "MainImage".

#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class GachaVer5ScoutCampaignObject {
 public:
  void Init(engine::SceneObject* obj);
  void SetSprite(std::shared_ptr<engine::Sprite> sprite);
  void SetActive(bool active);

 private:
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::UIImage> _imageMain;
};
