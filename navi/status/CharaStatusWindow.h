#pragma once

// The status window of one player card: five pages in a ring (main, skills, game record,
// profile, comment) behind one next-page button. A page is made the first time it is shown;
// every change runs on the central manager's persistent object, so it outlives the caller's
// own routines, behind a transparent busy mask.
//
// Templates: "Prefabs/Chara/CharaDetail/CharaStatus/CharaStatusWindow" (with the button
// "btn_change_status_page") and one per page (see `PageTemplate`).

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "navi/status/CharaStatusPageBase.h"

class ButtonAction;

namespace CharaStatusWindow {

class CharaStatusWindow {
 public:
  enum class PageType : int32_t {
    Main = 0,
    Skill = 1,
    GameRecord = 2,
    Profile = 3,
    Comment = 4,
    End = 5
  };
  using Card = std::shared_ptr<StdChara::CharaDataEx>;
  static constexpr const char* kTemplate =
      "Prefabs/Chara/CharaDetail/CharaStatus/CharaStatusWindow";
  static const char* PageTemplate(PageType type);
  // The page after `type` in the ring; Main after Comment.
  static PageType NextPage(PageType type);

  CharaStatusWindow() = default;
  ~CharaStatusWindow();
  CharaStatusWindow(const CharaStatusWindow&) = delete;
  CharaStatusWindow& operator=(const CharaStatusWindow&) = delete;

  void Init(engine::SceneObject* scene_object, std::string asset_key);
  void Open();
  void Close();
  void SetupToTopPage(Card card);
  // The page the user left the window on.
  void SetupToNowPage(Card card);
  void SetupToTargetPage(Card card, PageType type);
  bool IsEndLoad() const { return _isEndLoad; }
  void SetActiveChangeBtn(bool shown);
  // Raises the window's sorting orders, and those of the pages made later, over a caller's
  // screen that draws high.
  void SetOffsetOrder(int32_t offset);

  PageType GetNowPageType() const { return _nowPageType; }
  // Null while the page has not been made.
  CharaStatusPage::CharaStatusPageBase* GetPage(PageType type) const;
  engine::SceneObject* GetSceneObject() const { return _sceneObject.get(); }

 private:
  CharaStatusPage::CharaStatusPageBase* CreatePage(PageType type);
  void ChangePage(PageType type);
  engine::Routine ChangePageCoroutine(PageType type, Card card);

  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<ButtonAction> _btnNextPage;
  std::map<PageType, std::unique_ptr<CharaStatusPage::CharaStatusPageBase>> _charaStatusPageDic;
  PageType _nowPageType = PageType::Main;
  std::string _assetKey;
  Card _charaDataEx;
  bool _isEndLoad = false;
  int32_t _orderOffset = 0;
  // Page changes run on the manager's object and may outlive the window.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// What callers hold: makes the window from its template under a parent.
class CharaStatusWindowController {
 public:
  using PageType = CharaStatusWindow::PageType;
  using Card = CharaStatusWindow::Card;

  CharaStatusWindowController() : _charaStatusWindow(std::make_unique<CharaStatusWindow>()) {}

  // False (logged) when the template cannot be made.
  bool Init(engine::SceneObject* parent, std::string asset_key);
  void Open() { _charaStatusWindow->Open(); }
  void Close() { _charaStatusWindow->Close(); }
  void SetupToTopPage(Card card) { _charaStatusWindow->SetupToTopPage(std::move(card)); }
  void SetupToNowPage(Card card) { _charaStatusWindow->SetupToNowPage(std::move(card)); }
  void SetupToTargetPage(Card card, PageType type) {
    _charaStatusWindow->SetupToTargetPage(std::move(card), type);
  }
  bool IsEndLoad() const { return _charaStatusWindow->IsEndLoad(); }
  void SetActiveChangeBtn(bool shown) { _charaStatusWindow->SetActiveChangeBtn(shown); }
  void SetOffsetOrder(int32_t offset) { _charaStatusWindow->SetOffsetOrder(offset); }
  CharaStatusWindow& Window() { return *_charaStatusWindow; }

 private:
  std::unique_ptr<CharaStatusWindow> _charaStatusWindow;
};

}  // namespace CharaStatusWindow
