/*
 * Declares the view side of the owner's choice screens. Viewer holds the top page, the list page
 * and the dialog controller, and switches between the two pages. Data goes down through Init and
 * Setup as unit rows or candidate containers, while taps come back up through std::function
 * actions that the owner installs with the SetAction methods. The shared InternalManager is passed
 * to Init as a shared_ptr but held in weak_ptr fields, so the views do not keep it alive and have
 * to lock it before use.
 */
#pragma once

// The owner's choice pages: the viewer with the top page (one widget per unit, the opening
// dialog, the registration telop, the help) and the character list of a unit with the
// candidate's detail and the decide dialog. Objects are found by path in the scene object and
// in the templates "Prefabs/MyStamem/...".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "missions/owners_choice/MyStaMemData.h"
#include "navi/navi/NaviChara.h"

class BackButtonInterfaceClass;

namespace MyStaMem {

// A forward declaration is enough here, since the header names the manager only inside shared_ptr
// and weak_ptr. A source file that calls into it needs the full type.
class InternalManager;

namespace Viewer {

// A page or dialog: open with a back-key entry whose action closes it; the close buttons
// fire the same entry.
class Page : public std::enable_shared_from_this<Page> {
 public:
  virtual ~Page() = default;
  void Open();
  void Close();
  // The hook for changing how a page closes: Open and Close are not virtual, so a subclass method
  // of the same name would be bypassed when called through a Page pointer. DecideDialog and
  // CharaListPage override this one.
  virtual void CloseSub();
  bool IsOpen() const;
  engine::SceneObject* Object() const { return _sceneObject.get(); }

 protected:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
};

class HelpDialog : public Page {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/MyStamem/HelpDialog";
  void Init(engine::SceneObject* obj);
};

class DialogController {
 public:
  void Init(std::shared_ptr<InternalManager> context, engine::SceneObject* parent);
  void OpenHelpDialog();
  // Returns null until a help dialog has been created, because _helpDialog starts empty. The
  // controller keeps ownership.
  HelpDialog* Help() const { return _helpDialog.get(); }

 private:
  std::weak_ptr<InternalManager> _internalManager;
  std::shared_ptr<HelpDialog> _helpDialog;
  engine::ObjRef<engine::SceneObject> _objParent;
};

namespace TopPage {

namespace Unit {

// Namespace and class share the name, so code in TopPage has to write Unit::Unit.
class Unit {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/MyStamem/Unit";
  void Init(engine::SceneObject* obj, const MyStaMemUnitDataM& row);
  // The two actions carry different payloads: opening a unit passes its whole row, opening the
  // list passes the id alone. Unlike OpenUnitDialog, this class has no field that stores an
  // action.
  void SetActionOpenUnit(std::function<void(const MyStaMemUnitDataM&)> action);
  void SetActionOpenCharaListPage(std::function<void(int32_t unit_id)> action);
  void Setup(DataManager& data);
  // Static because the name depends on the position alone. CharaUnit declares a separate function
  // of the same name for its own rows.
  static std::string GetSpritePosition(int32_t position);
  engine::SceneObject* Object() const { return _sceneObject.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  // Held by value, so the widget has its own copy of the row and does not follow later changes to
  // the source.
  MyStaMemUnitDataM _myStaMemUnitDataM;
};

}  // namespace Unit

class OpenUnitDialog : public Page {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/MyStamem/OpenUnitDialog";
  void Init(engine::SceneObject* obj);
  void SetActionOpenUnit(std::function<void(int32_t unit_id)> action);
  void Setup(const MyStaMemUnitDataM& row);
  // Whether the decide button takes taps.
  bool IsDecideValid() const;

 private:
  std::string _strDetail;
  MyStaMemUnitDataM _myStaMemUnitDataM;
  // Empty until SetActionOpenUnit has run. Calling an empty std::function throws, so it has to be
  // tested or set first.
  std::function<void(int32_t)> _actionOpenUnit;
};

class RegisterTelop {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/MyStamem/RegisterTelop";
  void Init(engine::SceneObject* obj);
  void Setup(const MyStaMemListDataContainer& container);
  // Static, with the telop passed as a shared_ptr by value: the routine can then keep the object
  // alive across its waits, which a bare this pointer could not do.
  static engine::Routine AnimCoroutine(std::shared_ptr<RegisterTelop> telop);
  bool IsShown() const;
  bool IsDropping() const;
  // Raises a flag and does nothing else; the telop goes away when the code that reads _isEnd acts
  // on it, not during this call.
  void PressClose() { _isEnd = true; }

 private:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  std::string _strDetail;
  bool _isEnd = false;
};

// Not a Page, unlike the character list: it has its own Open and Close and inherits no back-key
// entry or CloseSub.
class TopPage {
 public:
  void Init(engine::SceneObject* page, std::shared_ptr<InternalManager> context,
            DialogController* dialogs);
  void InitUnit();
  void Setup();
  void SetupUnitOne(int32_t unit_id);
  void Open();
  void Close();
  void OpenOpenUnitDialog(const MyStaMemUnitDataM& row);
  void AnimTelop(const Container& container);
  // Replaces any earlier action. The parameter is taken by value and moved, so a temporary lambda
  // is not copied again.
  void SetActionOpenCharaListPage(std::function<void(int32_t)> action) {
    _actionOpenCharaListPage = std::move(action);
  }
  // The footer's campaign line at `now`.
  static std::string CampaignMessage(DateTime end, DateTime now);
  Unit::Unit* GetUnit(int32_t unit_id);
  OpenUnitDialog* GetOpenUnitDialog() const { return _openUnitDialog.get(); }
  RegisterTelop* GetRegisterTelop() const { return _registerTelop.get(); }
  engine::SceneObject* Object() const { return _sceneObject.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<engine::SceneObject> _objUnitParent;
  // A vector of pairs rather than a map: it keeps insertion order and does not reject a duplicate
  // id, and finding a unit by id takes a linear scan.
  std::vector<std::pair<int32_t, std::shared_ptr<Unit::Unit>>> _unitDic;
  std::shared_ptr<RegisterTelop> _registerTelop;
  std::shared_ptr<OpenUnitDialog> _openUnitDialog;
  std::weak_ptr<InternalManager> _internalManager;
  // Non-owning and null until set. Viewer declares its controller before its top page, so on
  // destruction the controller goes after the page.
  DialogController* _dialogController = nullptr;
  std::function<void(int32_t)> _actionOpenCharaListPage;
};

}  // namespace TopPage

class CharaDetail : public Page {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/MyStamem/CharaDetail";
  void Init(engine::SceneObject* obj);
  void SetActionDecide(std::function<void(const Container&)> action);
  void Setup(const Container& container, ::NaviChara* navi);
  void SetupNaviChara(::NaviChara* navi);

 private:
  engine::ObjRef<engine::SceneObject> _objNaviCharaParent;
  ::NaviChara::TransformSetup _naviCharaTransformSetup;
  // A copy of the candidate on show, of the type that the decide action takes, so the dialog does
  // not depend on the list row it came from.
  Container _myStaMemListDataContainer;
  std::function<void(const Container&)> _actionDecide;
};

namespace CharaListPage {

class CharaUnit {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/MyStamem/charaListUnit";
  void Init(engine::SceneObject* obj);
  void SetActionDetail(std::function<void(const Container&)> action);
  void Setup(const Container& container);
  void SetActive(bool shown);
  static std::string GetSpritePosition(int32_t position);
  // The reference points into this row, so it is valid while the row lives and shows new contents
  // after the next Setup. Copy the container to keep it longer.
  const Container& GetContainer() const { return _myStaMemListDataContainer; }
  engine::SceneObject* Object() const { return _sceneObject.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  Container _myStaMemListDataContainer;
  std::function<void(const Container&)> _actionDetail;
};

class DecideDialog : public Page {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/MyStamem/DecideDialog";
  void Init(engine::SceneObject* obj);
  void SetActionDecide(std::function<void(int32_t, const Container&)> action);
  void SetActionOpenCharaDetail(std::function<void(const Container&)> action) {
    _actionOpenCharaDetail = std::move(action);
  }
  void Setup(int32_t unit_id, const Container& container, DataManager& data, ::NaviChara* navi);
  void SetupNaviChara(::NaviChara* navi);
  // OpenDialog and CloseDialog stand beside Page's Open and Close and do not replace them; both
  // pairs can be called on this type, so choose deliberately.
  void OpenDialog();
  void CloseDialog(bool reopen_detail);
  void CloseSub() override;
  bool IsDecideValid() const;

 private:
  engine::ObjRef<engine::SceneObject> _objNaviCharaParent;
  ::NaviChara::TransformSetup _naviCharaTransformSetup;
  std::string _strTime;
  // Kept together with the container because the decide action takes both the unit id and the
  // candidate.
  int32_t _unitId = 0;
  Container _myStaMemListDataContainer;
  bool _isOpenDetail = false;
  std::function<void(const Container&)> _actionOpenCharaDetail;
  std::function<void(int32_t, const Container&)> _actionDecide;
};

class CharaListPage : public Page {
 public:
  void Init(engine::SceneObject* page, std::shared_ptr<InternalManager> context,
            DialogController* dialogs);
  // Static and given just the context and the unit id, so loading can start without a page
  // instance. Filling the widgets is the separate step Setup, which takes the same id.
  static engine::Routine LoadCoroutine(std::shared_ptr<InternalManager> context, int32_t unit_id);
  void Setup(int32_t unit_id);
  // Recommended first, then by favourite position (FW, MF, DF, GK, none), then by list id.
  static bool SortMyStaMemListData(const Container& a, const Container& b);
  // Loads the candidate's standing picture, then shows her detail.
  void OpenDetail(const Container& container);
  void OpenDecideDialog(const Container& container);
  // The page holds no reference to Viewer, so leaving it for another page goes through this
  // action.
  void SetActionBack(std::function<void()> action) { _actionBack = std::move(action); }
  void CloseSub() override;
  const std::vector<std::shared_ptr<CharaUnit>>& Rows() const { return _charaUnitList; }
  CharaDetail* Detail() const { return _charaDetail.get(); }
  DecideDialog* Decide() const { return _decideDialog.get(); }

 private:
  std::weak_ptr<InternalManager> _internalManager;
  DialogController* _dialogController = nullptr;
  // The weak reference lets the page be destroyed while the picture loads, so it must be locked
  // again after a wait. It is typed as Page because that is what enable_shared_from_this yields
  // here; reaching ShowDetail needs a downcast. The container is passed by value since the
  // caller's reference may be gone when the routine resumes.
  static engine::Routine OpenDetailCoroutine(std::weak_ptr<Page> page, Container container);
  void ShowDetail(const Container& container);

  std::vector<std::shared_ptr<CharaUnit>> _charaUnitList;
  std::shared_ptr<CharaDetail> _charaDetail;
  std::shared_ptr<DecideDialog> _decideDialog;
  engine::ObjRef<engine::SceneObject> _objCharaUnitParent;
  // OpenDecideDialog receives a container without a unit id, while DecideDialog::Setup wants both;
  // the page remembers the id for this.
  int32_t _unitId = 0;
  std::function<void()> _actionBack;
};

}  // namespace CharaListPage

class Viewer {
 public:
  static constexpr const char* TOP_PAGE_PATH = "Canvas/scaler/ownersChoice_main";
  static constexpr const char* LIST_PAGE_PATH = "Canvas/scaler/ownersChoice_selectChar";

  void Init(engine::SceneObject* scene_object, std::shared_ptr<InternalManager> context);
  void Open();
  // Fills the top page alone. The list page has its own Setup, which needs a unit id.
  void Setup() { _topPage.Setup(); }
  void ChangeToTopPage();
  void ChangeToCharaListPage(int32_t unit_id);
  TopPage::TopPage& GetTopPage() { return _topPage; }
  CharaListPage::CharaListPage& GetCharaListPage() { return *_charaListPage; }
  DialogController& GetDialogController() { return _dialogController; }

 private:
  // Both objects arrive as shared_ptr by value, so the routine can hold them over the page change
  // instead of relying on the scene to keep them.
  static engine::Routine ChangeRoutine(std::shared_ptr<Viewer> viewer,
                                       std::shared_ptr<InternalManager> context, int32_t unit_id);

  engine::ObjRef<engine::SceneObject> _sceneObject;
  std::weak_ptr<InternalManager> _internalManager;
  DialogController _dialogController;
  TopPage::TopPage _topPage;
  // Page derives from enable_shared_from_this, so the list page must be owned by a shared_ptr,
  // whereas the top page can be a plain member. Creating it with the viewer lets GetCharaListPage
  // dereference it even before Init.
  std::shared_ptr<CharaListPage::CharaListPage> _charaListPage =
      std::make_shared<CharaListPage::CharaListPage>();

 public:
  // Viewer does not derive from enable_shared_from_this, so whoever creates it has to store its
  // shared_ptr here. Until then lock() gives null, and ChangeRoutine needs a real shared_ptr.
  std::weak_ptr<Viewer> _self;
};

}  // namespace Viewer

}  // namespace MyStaMem
