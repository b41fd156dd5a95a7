// The game manager's cards swapped for copies while the team edit runs.
#include "team/edit/scene/CardCopies.h"

#include "data/chara/CharaDataEx.h"

namespace Team {

void CardCopies::Install() {
  auto mgr = GameLib::GameMgr::GetInstance();
  // A second Install keeps the originals, not the copies.
  if (!_installed) _saveCharaDataList = mgr->GetCharaDataArray();
  GameLib::GameMgr::CharaDataMap copies;
  for (const auto& [man_id, card] : _saveCharaDataList)
    copies.emplace(man_id, card ? card->Clone() : nullptr);
  mgr->SetCharaDataArray(std::move(copies));
  _installed = true;
}

void CardCopies::Restore() {
  if (!_installed) return;
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(std::move(_saveCharaDataList));
  _saveCharaDataList.clear();
  _installed = false;
}

}  // namespace Team
