#pragma once

// What the exhibition windows need from the social and ranking screens above them, installed
// in app/SystemWiring.cpp; the stand-ins log and do nothing.

#include <cstdint>
#include <string>

#include "core/HookSlot.h"
#include "engine/EngineFwd.h"

namespace League2Select {

class ExhibitionHooks : public GameLib::HookSlot<ExhibitionHooks> {
 public:
  virtual ~ExhibitionHooks() = default;
  // Makes the object a help button opening that page in the in-game web view.
  virtual void SetHelpUrl(engine::SceneObject& button, const std::string& url);
  // The event the ranking scene opens on first.
  virtual void SetRankingEventInitId(int32_t event_id);
};

}  // namespace League2Select
