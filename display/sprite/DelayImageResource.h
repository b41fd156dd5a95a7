// The cache and loader of runtime image sheets (DelaySprite): sheets by image file name,
// tagged with the scene that last asked for them, and the loads in flight with their waiters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

namespace GameLib {
class AssetBundle;
}

class DelaySprite;

namespace DelaySpriteDetail {

class DelayImageResourceHolder {
 public:
  struct ResData {
    std::shared_ptr<engine::Texture> _tex;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _spriteList;
    int32_t _controlNumber = 0;
    std::shared_ptr<GameLib::AssetBundle> _asset;
  };

  void SetControlNumber(int32_t number) { _controlNumber = number; }
  int32_t ControlNumber() const { return _controlNumber; }
  bool IsHold(const std::string& file) const { return _holdData.contains(file); }
  // Null when the sheet is not held or lacks the name.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& file, const std::string& name) const;
  // Tags a held sheet with the current control number (the current scene keeps it).
  void Touch(const std::string& file);
  void Store(const std::string& file, ResData data);
  // Drops every sheet whose tag differs from `keep`.
  void Discard(int32_t keep);
  void Clear() { _holdData.clear(); }
  size_t size() const { return _holdData.size(); }

 private:
  std::map<std::string, ResData> _holdData;
  int32_t _controlNumber = 0;
};

class DelayImageResourceLoader {
 public:
  struct SpriteWaitData {
    std::string _spriteName;
    engine::ObjRef<DelaySprite> _caller;
  };

  explicit DelayImageResourceLoader(DelayImageResourceHolder& holder) : _dataHolder(holder) {}

  bool IsNowLoading() const { return _isNowLoading; }
  DelayImageResourceHolder& DataHolder() { return _dataHolder; }
  // Joins the load in flight for the sheet, or starts one on the runner.
  void Request(const std::string& file, SpriteWaitData waiter, engine::Component* runner);
  // Forgets loads in flight (their routines died with the old runner).
  void Reset();

  // "dsp_" + the base name of the image file (no folder, no extension) + ".dat" in `folder`;
  // empty (logged) when that base name is not a bare file name.
  static std::string BundlePath(const std::string& folder, const std::string& file);

 private:
  engine::Routine LoadImg(std::string file);
  // Ends the load of a sheet: removes its wait list and clears the flag when none is left.
  std::vector<SpriteWaitData> TakeWaiters(const std::string& file);
  // A load that ends without a sheet releases its waiters (they keep their pictures), so
  // later scenes do not wait for it and a later request starts a new load.
  void GiveUp(const std::string& file, const std::string& why);

  bool _isNowLoading = false;
  std::map<std::string, std::vector<SpriteWaitData>> _spriteWaitList;
  DelayImageResourceHolder& _dataHolder;
};

}  // namespace DelaySpriteDetail
