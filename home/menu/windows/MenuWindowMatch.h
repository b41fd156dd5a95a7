#pragma once

// The match window: four picture tiles (league, event leagues, exhibitions, team battle) from
// the menu data's match tiles. A slot without a usable tile shows its closed look; event tiles
// carry a badge until the user takes part and a lock below the event's owner level; a tile
// whose period ends while the window is open closes on the next frame.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/time/DateTime.h"
#include "home/menu/windows/MenuWindowBase.h"

class MenuMatchData;

class MenuWindowMatch : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowMatch";

  struct UnOpenData {
    std::string _texture;
    std::string _strTitle;
    std::string _strDetail;
  };

  class MatchBtn {
   public:
    MatchBtn() = default;
    explicit MatchBtn(engine::SceneObject* slot);
    void Init(std::shared_ptr<MenuMatchData> data, const UnOpenData* un_open, DateTime now);
    // Closes the slot when its tile left its period at `now`.
    void CheckPeriod(DateTime now);
    void ShowPicture(const std::shared_ptr<engine::Sprite>& sprite) const;
    void ShowEntryPicture() const;
    const std::shared_ptr<MenuMatchData>& GetMenuMatchData() const { return _menuMatchData; }
    ButtonAction2* Button() const { return _btn.get(); }

   private:
    void SetClosed();
    void InitEvent(DateTime now);
    void SetTexts(const std::string& title, const std::string& detail) const;

    std::shared_ptr<MenuMatchData> _menuMatchData;
    const UnOpenData* _unOpenData = nullptr;
    std::string _transition;
    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<ButtonAction2> _btn;
    engine::ObjRef<engine::TextLabel> _textLock;
    std::string _lockFormat;
    engine::ObjRef<engine::TextLabel> _textDetail;
    engine::ObjRef<engine::TextLabel> _textTitle;
    engine::ObjRef<engine::SceneObject> _exclamationObj;
  };

  // A plain tile's press: the scene of its "scene://" address; a board address
  // "lumenboard%<n>" also stores board event n.
  static void LoadPlainTarget(const std::string& transition);
  static void LoadEventTarget(const std::string& transition, int32_t event_id);

  void Update() override;

 protected:
  void Init() override;
  engine::Routine OpenCoroutine() override;

 private:
  engine::Routine SetupExhibitionCoroutine();

  MatchBtn _btnLocalLeague, _btnEventLeague, _btnExhibition, _btnTeamBtl;
  engine::ObjRef<ButtonAction2> _btnReturn;
};
