#pragma once

// The shared now-loading indicator: made on first use in the current scene from its template,
// it holds the kind, size and texts the template shows, and switches itself off after
// MaxAppearSecond seconds.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class Indicator : public engine::Component {
 public:
  enum class INDICATOR_TYPE : int32_t { NONE = 0, TYPE1 = 1, TYPE2 = 2 };
  enum class INDICATOR_SUBTYPE : int32_t { HORIZON = 0, SMALL = 1, NORMAL = 2, LARGE = 3 };
  enum class INDICATOR_STATUS : int32_t { NONE = 0, APPEAR = 1 };
  static constexpr float MaxAppearSecond = 180.0f;
  static constexpr const char* kTemplate = "Prefabs/Common/NowLoading";

  // The shared indicator, made again when its object went with its scene; its object is
  // activated. Null (logged) when the template cannot be built.
  static Indicator* GetIndicator();

  void ExeClear();
  INDICATOR_TYPE Type() const { return _type; }
  // Ignored while shown.
  void SetType(INDICATOR_TYPE type);
  INDICATOR_SUBTYPE SubType() const { return _sub_type; }
  // Only while not shown, and only for TYPE2.
  void SetSubType(INDICATOR_SUBTYPE sub_type);
  const std::string& Title() const { return _title; }
  void SetTitle(std::string title) { _title = std::move(title); }
  const std::string& Message() const { return _message; }
  void SetMessage(std::string message) { _message = std::move(message); }
  // The kind unless shown; each text unless none.
  void SetIndicator(INDICATOR_TYPE type, std::optional<std::string> title,
                    std::optional<std::string> message);

  void StartIndicator();
  void StopIndicator();
  bool IsAppear() const { return _status == INDICATOR_STATUS::APPEAR; }
  // Tenths of a second since the start.
  int32_t Time() const { return _time; }

 private:
  engine::Routine TimeOut();

  static inline engine::ObjRef<Indicator> _indicator;
  INDICATOR_TYPE _type = INDICATOR_TYPE::NONE;
  INDICATOR_SUBTYPE _sub_type = INDICATOR_SUBTYPE::NORMAL;
  INDICATOR_STATUS _status = INDICATOR_STATUS::NONE;
  std::string _title;
  std::string _message;
  int32_t _time = 0;
};
