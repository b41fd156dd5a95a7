#pragma once

// The scout screen's two-page rarity dialog: the explanation page and the rarity-up page, the
// page buttons flipping between them and the close buttons and back key closing the dialog.

#include <optional>

#include "core/BackButtonInterface.h"
#include "engine/scene/Component.h"
#include "team/widget/AboutRarityConfirm.h"

// The rarity-up page: its button "btn_about_rarity" goes back to the explanation page.
class RarityUpConfirm : public AboutRarityConfirm {
 public:
  explicit RarityUpConfirm(engine::SceneObject* obj)
      : AboutRarityConfirm(obj, "btn_about_rarity", "RarityUpConfirm") {}
};

class RarityDialog : public engine::Component, public BackButtonInterface {
 public:
  // Finds "about_rarity_confirm", "rarity_up_confirm" and "Mask" and wires the page buttons.
  void Init();
  // Always opens on the explanation page.
  void Open();
  void Close();
  bool IsOpen() const;
  void BackButtonFunc() override { Close(); }

  std::optional<AboutRarityConfirm> _aboutRarityConfirm;
  std::optional<RarityUpConfirm> _rarityUpConfirm;
};
