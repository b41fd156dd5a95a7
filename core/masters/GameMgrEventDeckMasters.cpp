// The game manager's lookups of the heroine master rows and the formation tables: the master
// load publishes them in data/, these forward.

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/deck/FormationMasterData.h"
#include "data/deck/FormationReleaseData.h"

namespace GameLib {

std::shared_ptr<const CharaMasterData> GameMgr::GetCharaMasterData(int32_t chara_id) {
  return CharaMasterData::GetCharaMasterData(chara_id);
}

std::shared_ptr<const FormationMasterData> GameMgr::GetFormationMasterData() {
  return FormationMasterData::Get();
}

// The map is returned by value, so it stays valid and unchanged if the master table is replaced
// later, and edits to it do not reach the table. GetFormationMasterData shares the data without
// that copy.
std::map<int32_t, FormationMasterData::Node> GameMgr::GetFormationDataAry() {
  return FormationMasterData::Get()->GetFormationDataNode();
}

std::shared_ptr<const Deck2::FormationReleaseData> GameMgr::GetFormationReleaseData(
    int32_t formation_id) {
  return Deck2::FormationReleaseData::GetFormationReleaseData(formation_id);
}

// Hands out the shared table itself, read-only, rather than a copy. A caller that iterates over it
// should keep the pointer for the whole loop, since that is what holds the table in memory.
std::shared_ptr<const CharaMasterData::Table> GameMgr::GetCharaMasterDataArray() {
  return CharaMasterData::GetCharaMasterDataArray();
}

std::shared_ptr<const Deck2::FormationReleaseData::Table> GameMgr::GetFormationReleaseDataAry() {
  return Deck2::FormationReleaseData::GetFormationReleaseDataAry();
}

// The one call in this group that takes rows in instead of handing them out. The read status goes
// back unchanged, so the caller has to decide what a failed read means.
ReadStatus GameMgr::SetFormationReleaseData(const Dict* rows) {
  return Deck2::FormationReleaseData::SetFormationReleaseData(rows);
}

}  // namespace GameLib
