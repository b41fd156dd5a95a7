// DelaySprite: a picture taken from an image sheet loaded at run time from the data folder.
#pragma once

// A component that shows the sprite `_spriteName` of the sheet `_imgFileName` on its object's
// sprite renderer and screen-space image. Sheets are read from
// "<data>/data/DelaySprite/dsp_<base name>.dat" (asset bundles), one routine per sheet on the
// runner given to Init, kept while scenes ask for them and dropped at the first scene start
// that no longer does. Scenes wait during their start-up while isNowLoading.
// Template properties: "imgFileName", "spriteName".

#include <cstdint>
#include <memory>
#include <string>

#include "display/sprite/DelayImageResource.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

class DelaySprite : public engine::Component {
 public:
  static void Init(engine::Component* runner);
  static std::string GetDirectory();
  static std::shared_ptr<engine::Sprite> GetSprite(const std::string& file,
                                                   const std::string& name);
  static void RequestLoadImg(const std::string& file);
  static void RequestLoadImg(const std::string& file, const std::string& name, DelaySprite* caller);
  static bool isNowLoading();
  static void StartNewScene();
  static void DiscardPrevSceneResource();
  static void EndScene() {}
  static void LoadingEndInScene() {}
  // The sheets held now (tests, the debug view).
  static size_t HeldSheetCount();

  // Puts the sprite on the object's sprite renderer and screen-space image, where there are.
  void LoadEndImgCallback(const std::shared_ptr<engine::Sprite>& sprite);

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _imgFileName;
  std::string _spriteName;

 private:
  static inline engine::ObjRef<engine::Component> _runner;
  static inline DelaySpriteDetail::DelayImageResourceHolder _dataHolder;
  static inline DelaySpriteDetail::DelayImageResourceLoader _resLoader{_dataHolder};
  static inline int32_t _sceneNumber = 0;
};
