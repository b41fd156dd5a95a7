#pragma once

// A scout choice button: it carries one way to draw (the caller's record, the try and scout
// counts, the item and amount it costs, free or first scout) and hands them back on a press.
// Template property: "_costText" (the price label, left for the caller to write).

#include <cstdint>
#include <functional>

#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "ui/control/ButtonAction.h"

class TextUnit;

namespace Scout {

class ButtonScout : public ButtonAction {
 public:
  using ScoutFunc =
      std::function<void(const Dict& data, int32_t tryNum, int32_t scoutNum, int32_t needItemId,
                         int32_t needNum, bool isFree, bool isFirst)>;

  void SetScoutData(Dict data, int32_t tryNum, int32_t scoutNum, int32_t needItemId,
                    int32_t needNum, bool isFree, bool isFirst, ScoutFunc func);
  void onPress();

  void ReadProperties(const engine::PropertyReader& reader) override;

  Dict _data;
  int32_t _scoutNum = 10;
  int32_t _tryNum = 10;
  int32_t _needItemId = 10;
  int32_t _needNum = 10;
  bool _isFree = false;
  bool _isFirst = false;
  engine::ObjRef<TextUnit> _costText;
  ScoutFunc _func;
};

}  // namespace Scout
