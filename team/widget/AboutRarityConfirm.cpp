// The rarity explanation page of the rarity dialog.
#include "team/widget/AboutRarityConfirm.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

// A missing page, a missing child and a child without a ButtonAction2 all end in the same log line
// and a null result, so the constructor still completes and the page merely lacks that button.
ButtonAction2* PageButton(engine::SceneObject* page, const char* path, const char* owner) {
  engine::SceneObject* obj = page ? page->Find(path) : nullptr;
  ButtonAction2* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr;
  if (!button) engine::LogError(std::string(owner) + ": no button \"" + path + "\"");
  return button;
}

}  // namespace

AboutRarityConfirm::AboutRarityConfirm(engine::SceneObject* obj)
    : AboutRarityConfirm(obj, "btn_about_rarityUp", "AboutRarityConfirm") {}

// The public constructor delegates here, so both kinds of page share one lookup; only the page
// button's path varies, while "btn_close" is fixed.
AboutRarityConfirm::AboutRarityConfirm(engine::SceneObject* obj, const char* btn_path,
                                       const char* owner)
    : _obj(obj),
      _btn(PageButton(obj, btn_path, owner)),
      _closeBtn(PageButton(obj, "btn_close", owner)) {}

void AboutRarityConfirm::AddBtnAction(ButtonAction2::DelegateFunc btnAction) {
  // With no button the action is dropped without a message, as the constructor has already logged
  // the gap.
  if (ButtonAction2* button = _btn.get()) button->AddActionFunction(std::move(btnAction));
}

void AboutRarityConfirm::AddCloseBtnAction(ButtonAction2::DelegateFunc btnAction) {
  if (ButtonAction2* button = _closeBtn.get()) button->AddActionFunction(std::move(btnAction));
}

void AboutRarityConfirm::SetActive(bool active) {
  if (engine::SceneObject* page = _obj.get()) page->SetActive(active);
}
