#pragma once

// The skill rows of the status window's skill page belong to the character screens above
// this library (`CharaStatusInfoSkillUnit` and its sub-skill form); `app/SystemWiring.cpp`
// installs them. The stand-in leaves a row as its template shows it.

#include <memory>

#include "core/HookSlot.h"
#include "engine/EngineFwd.h"

class SkillData;
namespace StdChara {
class CharaDataEx;
class CharaSkillData;
}  // namespace StdChara

namespace CharaStatusWindow {

class StatusSkillRowHooks : public GameLib::HookSlot<StatusSkillRowHooks> {
 public:
  virtual ~StatusSkillRowHooks() = default;

  // A skill record or none (the locked look); with a card, the sealed mark when the card may
  // not use it.
  virtual void SetParam(engine::SceneObject* /*row*/, std::shared_ptr<SkillData> /*skill*/,
                        const StdChara::CharaDataEx* /*card*/) {}
  // A learned skill or none (the locked look).
  virtual void SetSkillPanelParam(engine::SceneObject* /*row*/,
                                  const StdChara::CharaSkillData* /*learned*/,
                                  const StdChara::CharaDataEx& /*card*/) {}
  // The worn costume's sub skill, on the sub-skill row.
  virtual void SetSubSkillParam(engine::SceneObject* /*row*/, std::shared_ptr<SkillData> /*skill*/,
                                const StdChara::CharaDataEx& /*card*/) {}
};

}  // namespace CharaStatusWindow
