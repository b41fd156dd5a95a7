/*
 * Shows one of two rarity pages at a time inside a single dialog object. Init wires the buttons
 * once, Open registers with the back key and resets to the explanation page, and Close undoes both
 * the registration and the display.
 */
#include "scout/menu/rarity/RarityDialog.h"

#include <string>

#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "scout/menu/ScoutPart.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/fit/BoxCollider2DFitStretch.h"
#include "ui/window/DialogLayer.h"

namespace {

BackButtonCtrl* BackKeys() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

// A missing page is only logged here; the null still goes on to the page's constructor.
engine::SceneObject* Page(engine::SceneObject* dialog, const char* path) {
  engine::SceneObject* page = dialog->Find(path);
  if (!page) engine::LogError(std::string("RarityDialog: no \"") + path + "\"");
  return page;
}

}  // namespace

void RarityDialog::Init() {
  engine::SceneObject* dialog = gameObject();
  _aboutRarityConfirm.emplace(Page(dialog, "about_rarity_confirm"));
  _rarityUpConfirm.emplace(Page(dialog, "rarity_up_confirm"));
  if (auto* mask = ScoutPart<BoxCollider2DFitStretch>(dialog, "Mask")) {
    mask->Update_FitColliderSize();
  }
  _aboutRarityConfirm->AddCloseBtnAction([this] { Close(); });
  _aboutRarityConfirm->AddBtnAction([this] {
    _aboutRarityConfirm->SetActive(false);
    _rarityUpConfirm->SetActive(true);
  });
  _rarityUpConfirm->AddCloseBtnAction([this] { Close(); });
  _rarityUpConfirm->AddBtnAction([this] {
    _aboutRarityConfirm->SetActive(true);
    _rarityUpConfirm->SetActive(false);
  });
}

void RarityDialog::Open() {
  // The filled optional doubles as the mark that Init has run, so the button actions are not added
  // a second time on later openings.
  if (!_aboutRarityConfirm) Init();
  if (BackButtonCtrl* back = BackKeys()) back->AddTarget(*this);
  gameObject()->SetActive(true);
  DialogLayer::Raise(gameObject());
  _aboutRarityConfirm->SetActive(true);
  _rarityUpConfirm->SetActive(false);
}

void RarityDialog::Close() {
  // Closing by a page button must take the entry off too, or the back key would still be aimed at
  // a hidden dialog.
  if (BackButtonCtrl* back = BackKeys()) back->RemoveTarget(*this);
  gameObject()->SetActive(false);
}

bool RarityDialog::IsOpen() const {
  return gameObject()->activeSelf();
}

PITCH_REGISTER_COMPONENT(RarityDialog)
