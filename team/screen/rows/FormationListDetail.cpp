// The formation list row.
#include "team/screen/rows/FormationListDetail.h"

#include "data/deck/FormationReleaseData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamScreen.h"

namespace Team {

// The result is compared with the object names below "list_title", so it has to match a diagram's
// name exactly.
std::string FormationListDetail::DiagramName(const std::string& type) {
  return type == "4-4-2A" ? "4-4-2" : type;
}

// League formations ignore owner_lv. Any other id falls back to the level text: id 14 with
// owner_lv 20 gives "Unlocks at Manager Level 20".
std::string FormationListDetail::ReleaseText(int32_t formation_id, int32_t owner_lv) {
  switch (formation_id) {
    case 10:
      return "Clear the Local League to unlock!";
    case 11:
      return "Clear the Lumen League to unlock!";
    case 12:
      return "Clear the Rampage League to unlock!";
    case 13:
    case 16:
      return "Clear the Academy League to unlock!";
    default:
      return "Unlocks at Manager Level " + std::to_string(owner_lv);
  }
}

// Call this before SetFormationDetail, which looks for its diagram in the list built here. The
// list is cleared first, so a second call does not add the diagrams twice, and without
// "list_title" it ends up empty.
void FormationListDetail::Setup() {
  _formationList.clear();
  engine::SceneObject* title = gameObject()->Find("list_title");
  if (!title) return;
  for (engine::SceneObject* diagram : title->children()) _formationList.emplace_back(diagram);
}

// Fills the row in two passes: first as a selectable or selected row, then, if the host reports
// the formation as not released, the lock is laid over that. A null formation is stored but leaves
// the display as it was.
void FormationListDetail::SetFormationDetail(GameLib::FormationMasterData::Node formation) {
  _formation = std::move(formation);
  if (!_formation) return;
  const std::string name = DiagramName(_formation->GetFormationTypeStr());
  for (const auto& diagram : _formationList) {
    if (!diagram) continue;
    const bool match = diagram->name() == name;
    diagram->SetActive(match);
    // The row takes its id only from a matching diagram. Type "4-4-2A" becomes "4-4-2" and shows
    // that diagram, while the id still comes from the formation itself.
    if (match) {
      _formationId = _formation->GetFormationId();
      _formationType = name;
    }
  }
  // Only the deck's current formation is marked here; other rows keep the button state they
  // already have.
  if (_screen && _screen->Editor().GetFormationId() == _formationId) ShowSelected(true);
  if (_formationText) _formationText->SetText2(_formation->GetTextInfo());
  if (_btnSelect) _btnSelect->SetActionFunction([this] { OnSelect(); });
  // The release state comes from the screen and its host, so without a screen the row stops here
  // and is not locked.
  if (!_screen) return;
  const auto release = _screen->GetFormationReleaseData(_formationId);
  // The lock display is reset first, so a released formation returns below with no condition text
  // and no mask.
  if (_releaseText) {
    _releaseText->SetText("");
    _releaseText->gameObject()->SetActive(false);
  }
  if (_cannotSelectMask) _cannotSelectMask->SetActive(false);
  if (_screen->Host().IsFormationReleased(_formationId)) return;
  if (_cannotSelectMask) _cannotSelectMask->SetActive(true);
  if (_releaseText) {
    _releaseText->gameObject()->SetActive(true);
    // Without a release record the level is passed as 0; it matters only for ids that use the
    // level text.
    _releaseText->SetText(ReleaseText(_formationId, release ? release->_owner_lv : 0));
  }
  // Both buttons go, even if ShowSelected(true) ran above. _lockFlg then keeps later selection
  // updates from bringing either of them back through ShowSelected.
  if (_btnSelect) _btnSelect->gameObject()->SetActive(false);
  if (_btnSelected) _btnSelected->SetActive(false);
  _lockFlg = true;
}

void FormationListDetail::SetSelectFormationBtnStat(int32_t formation_id) {
  if (_lockFlg) return;
  ShowSelected(formation_id == _formationId);
}

void FormationListDetail::ReleaseSelectFormation() {
  if (_lockFlg) return;
  ShowSelected(false);
}

// The two buttons are exclusive: exactly one is meant to be visible on an unlocked row. Callers
// check _lockFlg first where a locked row could be reached.
void FormationListDetail::ShowSelected(bool selected) {
  if (_btnSelect) _btnSelect->gameObject()->SetActive(!selected);
  if (_btnSelected) _btnSelected->SetActive(selected);
}

// Reached through _btnSelect, which a locked row hides, so no lock check is made here. The row
// marks itself as selected after telling the screen.
void FormationListDetail::OnSelect() {
  if (_screen) _screen->SelectFormation(_formationId);
  ShowSelected(true);
}

void FormationListDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _formationText, _btnSelect, _btnSelected, _cannotSelectMask,
                   _releaseText, _formationList);
}

PITCH_REGISTER_COMPONENT(FormationListDetail)

}  // namespace Team
