// The in-match substitution pop-up "League/ConfirmMemberChange": the pitch tiles laid out like
// the formation, the four bench slots, the count of changes left, the reset and close buttons
// and, in an event league, the event-point window whose changed groups pulse. Its rules are
// `MemberChange`; the match scene opens it and keeps what it reserved when it closes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/substitution/MemberChange.h"
#include "match/presentation/substitution/MemberChangeUnit.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

class TextUnit;

namespace LeagueGame2 {

class MemberChangeBenchUnit;

// Template parts, bound by path: "_button_reset", "_text_left" (the count), "_obj_list_parent"
// (parent of the pitch tiles, made from "League/MemberChangeUnit" on demand) and "_bench" (the
// four bench slots in bench order); below the window's object "Dialog/event_point_window" with
// its five labels and the camera "Dialog Camera" (found anywhere below; the main camera stands
// in without one). The close button and the rest are the pop-up base's properties.
class MemberChangeWindow : public ConfirmBase {
 public:
  static constexpr const char* TEMPLATE = "League/ConfirmMemberChange";

  // Wires the buttons, shows the event-point window only in an event league, keeps the
  // formation slots and closes the window, which runs `on_close` once already.
  void Init(const MemberChangeLeague* league, std::vector<const FormationData*> position_data,
            std::function<void()> on_close);
  // Refreshes from all the side's players and shows the window; `on_hide` runs when it hides.
  void Open(const std::vector<Chara*>& players, std::function<void()> on_hide);
  bool IsOpen() const { return IsActive(); }
  // The rules behind the window; after changing them directly, `Refresh` redraws.
  MemberChange& GetRules() { return _rules; }
  void Refresh();
  // Reset button: every reservation is given back.
  void ExeReset();
  // The pitch tile of a member index, once made; null otherwise.
  MemberChangeUnit* GetUnit(int32_t member_index) const;
  MemberChangeBenchUnit* GetBenchSlot(int32_t bench_index) const;
  engine::Camera* GetCamera() const { return _drag.camera.get(); }

  // As the pop-up base, except during the opening tutorial: then it is shown without an
  // entry on the back key.
  void On() override;
  using ConfirmBase::On;
  void Awake() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ExeReserve(int32_t bench_index, int32_t field_index);
  void SetTextLeft();
  void SetSpecialParam();
  // Each event-point label with how it shows its group; nothing outside an event league.
  void ForEachEventLabel(
      const std::function<void(TextUnit&, const MemberChangeEventPoints::Label&)>& f) const;
  TextUnit* FindLabel(const std::string& path) const;

  MemberChange _rules;
  MemberChangeDrag _drag;
  const MemberChangeLeague* _league = nullptr;
  std::function<void()> _on_close;
  engine::ObjRef<engine::SceneObject> _obj_list_parent;
  engine::ObjRef<engine::SceneObject> _event_point_window;
  engine::ObjRef<ButtonAction> _button_reset;
  engine::ObjRef<TextUnit> _text_left;
  std::vector<engine::ObjRef<MemberChangeBenchUnit>> _bench;
  std::map<int32_t, engine::ObjRef<MemberChangeUnit>> _unit_list;
};

}  // namespace LeagueGame2
