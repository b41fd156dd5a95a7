/*
 * Runs a name change from the input page to the success or failure page. Create instantiates the
 * template and Init finds its parts and wires the buttons; Setup has to come after Init, because
 * it uses the input page made there. A press on the change button starts a routine that sends the
 * name and reports back through two callbacks, which store the name and show success, or show the
 * refusal. The owner and team dialogs differ only in template, request type and where the name is
 * read and stored.
 */
#include "social/screens/account/NameChangeDialog.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "home/menu/MenuOwnerInfo.h"
#include "home/menu/MenuVer5.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction2.h"
#include "ui/input/InputTextField.h"

namespace {

using NameChange::StdNameChange;

// Returns null, after logging the path, when the template can't be instantiated, so callers of
// Create have to check the result.
template <class Dialog>
std::unique_ptr<Dialog> Make(const char* path) {
  engine::SceneObject* obj = engine::Instantiate(path);
  if (!obj) {
    engine::LogError(std::string("NameChangeDialog: no template ") + path);
    return nullptr;
  }
  auto dialog = std::make_unique<Dialog>();
  // Kept out of the constructor because it reaches the virtual Type(), which only the finished
  // derived object can answer.
  dialog->Init(obj);
  return dialog;
}

}  // namespace

// --- input page --------------------------------------------------------------------------------

void NameChangeDialog::InputPage::Init(engine::SceneObject* obj, StdNameChange::Type type,
                                       Func success, FailedFunc failed) {
  _obj = obj;
  _type = type;
  _successFunc = std::move(success);
  _failedFunc = std::move(failed);
  FindObj();
  if (!_btnChange) return;
  // A weak pointer, since the page refers to the button and the button's action would otherwise
  // keep the page alive. It works only on a page already owned by a shared_ptr, as the dialog's
  // FindObj arranges.
  std::weak_ptr<InputPage> weak = weak_from_this();
  _btnChange->SetActionFunction([weak] {
    const auto self = weak.lock();
    // A change already running keeps the field off: the press waits for its answer.
    if (!self || !self->IsFieldEnabled()) return;
    GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
        self->ChangeNameCoroutine(), "ChangeNameCoroutine");
  });
}

void NameChangeDialog::InputPage::FindObj() {
  _inputField = Common::GetFindGameObjComponent_formPath<InputTextField>(_obj.get(),
                                                                         "Canvas/Input/InputField");
  _btnChange =
      Common::GetFindGameObjComponent_formPath<ButtonAction2>(_obj.get(), "Canvas/Input/btnChange");
}

void NameChangeDialog::InputPage::Setup(const std::string& current_name) {
  if (_inputField) _inputField->SetText(current_name);
}

void NameChangeDialog::InputPage::SetActive(bool flag) {
  if (_obj) _obj->SetActive(flag);
}

bool NameChangeDialog::InputPage::IsFieldEnabled() const {
  return _inputField && _inputField->enabled();
}

// Ends in one of three ways: an accepted name calls the success callback, a refusal calls the
// failure callback with the answer's message or FAILED_MESSAGE, and no answer calls neither.
engine::Routine NameChangeDialog::InputPage::ChangeNameCoroutine() {
  // Held for the routine's life: the dialog may go while the request runs.
  const auto self = shared_from_this();
  if (!_inputField) co_return;
  engine::ObjRef<InputTextField> field = _inputField;
  // The disabled field doubles as the busy mark that the press handler tests, so a second press
  // can't send a second request.
  field->SetEnabled(false);
  const std::string name = field->GetText();
  auto loader = std::make_shared<HttpLoader>();
  StdNameChange::Start(*loader, name, _type);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(StdNameChange::REQUEST_KEY);
  if (StdNameChange::IsAccepted(response)) {
    if (_successFunc) _successFunc();
  } else if (response && _failedFunc) {
    _failedFunc(StdNameChange::ErrorMessage(response).value_or(FAILED_MESSAGE));
  }
  // A request without an answer has shown the request layer's panel; the page stays.
  if (field) field->SetEnabled(true);
}

// --- dialog ------------------------------------------------------------------------------------

void NameChangeDialog::Init(engine::SceneObject* obj) {
  _obj = obj;
  FindObj();
}

void NameChangeDialog::FindObj() {
  engine::SceneObject* root = _obj.get();
  engine::SceneObject* canvas = Common::GetFindGameObj_formPath(root, "Canvas_dialog");
  _successPageObj = Common::GetFindGameObj_formPath(root, "SuccessPage");
  _failedPageObj = Common::GetFindGameObj_formPath(root, "FailedPage");
  _textFailed = Common::GetFindGameObjComponent_formPath<TextUnit>(_failedPageObj.get(),
                                                                   "Canvas/text_title_recieve");
  _btnClose =
      Common::GetFindGameObjComponent_formPath<ButtonAction2>(canvas, "window_dialog/btn_close");
  // The page must be in its shared_ptr before Init runs, because Init takes a weak pointer to it.
  _inputPage = std::make_shared<InputPage>();
  // The success callback is stored in the page itself, so a shared_ptr captured there would make
  // the page own itself and never be freed. The plain pointer holds because the running routine
  // keeps the page alive during the call.
  InputPage* page = _inputPage.get();
  // The page's callbacks find the dialog through its object: a dialog gone drops them.
  engine::ObjRef<engine::SceneObject> owner = _obj;
  page->Init(
      Common::GetFindGameObj_formPath(root, "InputPage"), Type(),
      [this, owner, page] {
        if (!owner) return;
        Store(page->Field() ? page->Field()->GetText() : std::string());
        Success();
      },
      [this, owner](const std::string& message) {
        if (owner) Failed(message);
      });
}

// Gives the close button its normal meaning, hiding the whole dialog, and replaces whatever action
// Failed had set.
void NameChangeDialog::CloseHides() {
  if (!_btnClose) return;
  engine::ObjRef<engine::SceneObject> obj = _obj;
  _btnClose->SetActionFunction([obj] {
    if (obj) obj->SetActive(false);
  });
}

// Brings a dialog left on any page back to the input page with the stored name, so the same object
// can be shown again.
void NameChangeDialog::Setup() {
  _inputPage->Setup(CurrentName());
  _inputPage->SetActive(true);
  if (_successPageObj) _successPageObj->SetActive(false);
  if (_failedPageObj) _failedPageObj->SetActive(false);
  CloseHides();
}

void NameChangeDialog::SetActive(bool flag) {
  if (_obj) _obj->SetActive(flag);
}

// The close button is left alone here, so after Setup it hides the dialog from this page.
void NameChangeDialog::Success() {
  if (_successPageObj) _successPageObj->SetActive(true);
  _inputPage->SetActive(false);
}

// While the failure page shows, the close button means "back": the first press returns to the
// input page and restores the normal action, and the next one hides the dialog. Setup isn't run on
// the way back, so the refused text stays in the field for correction.
void NameChangeDialog::Failed(const std::string& message) {
  if (_textFailed) _textFailed->SetText(message);
  if (_failedPageObj) _failedPageObj->SetActive(true);
  _inputPage->SetActive(false);
  if (!_btnClose) return;
  _btnClose->SetActionFunction([this, owner = _obj] {
    if (!owner) return;
    if (_failedPageObj) _failedPageObj->SetActive(false);
    _inputPage->SetActive(true);
    CloseHides();
  });
}

// --- the two names -----------------------------------------------------------------------------

std::unique_ptr<OwnerNameChangeDialog> OwnerNameChangeDialog::Create() {
  return Make<OwnerNameChangeDialog>(TEMPLATE);
}

std::string OwnerNameChangeDialog::CurrentName() const {
  return UserData::GetOwnerName();
}

void OwnerNameChangeDialog::Store(const std::string& name) const {
  UserData::SetOwnerName(name);
  // The name is stored by now; the rest only refreshes the menu's display. It is skipped without a
  // game manager, with a menu of another type or with no owner info.
  if (!GameLib::GameMgr::IsCreated()) return;
  auto* menu = dynamic_cast<MenuVer5*>(GameLib::GameMgr::GetInstance()->GetMenu());
  if (MenuOwnerInfo* info = menu ? menu->GetOwnerInfo() : nullptr) info->UpdateOwnerName();
}

std::unique_ptr<TeamNameChangeDialog> TeamNameChangeDialog::Create() {
  return Make<TeamNameChangeDialog>(TEMPLATE);
}

std::string TeamNameChangeDialog::CurrentName() const {
  return UserData::GetTeamName();
}

// Only the stored name changes; unlike the owner name, no menu display is refreshed here.
void TeamNameChangeDialog::Store(const std::string& name) const {
  UserData::SetTeamName(name);
}
