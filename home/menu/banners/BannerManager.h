#pragma once

// A list of banner pictures shown one after another: the front picture waits, fades away to
// the back one, which then comes to the front. Placed by scene data on an object with the
// sprite objects "front" and "back" (property names "front" and "back" to choose others); it
// does nothing until fed and started.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/load/Resource.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class TransUnit2D;

class BannerManager : public engine::Component {
 public:
  struct BannerData {
    std::string _path;
    int32_t _wait_time = 0;  // milliseconds
    int32_t _fade_time = 0;  // milliseconds
  };

  // The banner folder of the kind, followed by the file name.
  void AddBannerData(Resource::KIND kind, std::string_view file, int32_t wait_ms = kDefaultWait,
                     int32_t fade_ms = kDefaultFade);
  void AddBannerData(std::string path, int32_t wait_ms = kDefaultWait,
                     int32_t fade_ms = kDefaultFade);
  // The front shows the current entry opaque, the back the next one.
  void ChangeBanner();
  void NextBanner();
  const BannerData* GetNowData() const;
  const BannerData* GetNextData() const;
  const BannerData* GetBackData() const;
  void StartBanner();
  void StopBanner();
  bool IsBannerCoroutine() const { return _active_coroutine; }
  TransUnit2D* GetTrans();
  size_t GetIndex() const { return _bunner_index; }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  static constexpr int32_t kDefaultWait = 3000;
  static constexpr int32_t kDefaultFade = 1000;

 private:
  const BannerData* At(size_t offset) const;
  engine::Routine WaitCoroutine();

  std::vector<BannerData> _bunner_list;
  size_t _bunner_index = 0;
  std::string _front_name = "front", _back_name = "back";
  engine::ObjRef<engine::SceneObject> _obj_front, _obj_back;
  engine::ObjRef<TransUnit2D> _trans_front;
  bool _active_coroutine = false;
};
