// The line-up board of the team edit: the 11 starter units standing on the pitch at the
// points of the deck's formation, the bench row and the cursors.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/deck/Deck2.h"
#include "data/deck/FormationMasterData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class BenchMember;
class TeamCharaUnit;
class TeamEditCards;

class TeamSelectEdit : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  static constexpr const char* kCharaUnitName = "Prefabs/Team/TeamCharaUnit";
  static constexpr float kUnitDepth = 3.0f;

  // `cards` gives the formation rows. Creates the units once.
  void InitDeckMember(const TeamEditCards* cards);
  // Full set-up for a deck: starters at the formation's points, then the bench.
  void SetupDeckData(const Deck2::DeckData& deck);
  // Refresh of the starters (new formation points, cards, position marks) and of the bench.
  void SetStamen(const Deck2::DeckData& deck);
  void SetBenchMenber(const Deck2::DeckData& deck);
  // Shows a card (null: empty) at a starter slot or bench place.
  void SetMemberDetail(std::shared_ptr<StdChara::CharaDataEx> card, int32_t slot);
  void SetBenchDetail(std::shared_ptr<StdChara::CharaDataEx> card, int32_t place);
  // The cursor of one place (q = -1 always from the scene); see the cursor rules.
  void SetSelectCursor(int32_t p, bool b, int32_t q, bool c);
  void SetSelectCursor2(int32_t p, bool b);
  void ClearCursor();

  TeamCharaUnit* GetStarter(int32_t slot) const;
  BenchMember* GetBench() const { return _benchCharaInfo.get(); }
  const GameLib::FormationMasterData::Node& GetFormationData() const { return _formationData; }

  engine::ObjRef<engine::SceneObject> _formationPosRoot;
  engine::ObjRef<engine::SceneObject> _benchCharaObj;
  // The starter units' template, instantiated under the pitch origin.
  std::string _charaUnitName = kCharaUnitName;

 private:
  void InitSub();
  void PlaceStarter(int32_t slot);
  // Position index (0..9) of a slot in the shown formation, -1 when unknown.
  int32_t SlotPositionIndex(int32_t slot) const;

  const TeamEditCards* _cards = nullptr;
  GameLib::FormationMasterData::Node _formationData;
  std::vector<engine::ObjRef<TeamCharaUnit>> _startingMemberList;
  engine::ObjRef<BenchMember> _benchCharaInfo;
};

}  // namespace Team
