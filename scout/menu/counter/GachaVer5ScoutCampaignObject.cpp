/*
 * Holds a badge object and its picture, both found by Init; a null or vanished object turns the
 * later calls into no-ops.
 */
#include "scout/menu/counter/GachaVer5ScoutCampaignObject.h"

#include "engine/draw/components/UIImage.h"
#include "scout/menu/ScoutPart.h"

void GachaVer5ScoutCampaignObject::Init(engine::SceneObject* obj) {
  _obj = obj;
  _imageMain = ScoutPart<engine::UIImage>(obj, "MainImage");
}

void GachaVer5ScoutCampaignObject::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::UIImage* image = _imageMain.get()) image->SetSprite(std::move(sprite));
}

void GachaVer5ScoutCampaignObject::SetActive(bool active) {
  if (engine::SceneObject* obj = _obj.get()) obj->SetActive(active);
}
