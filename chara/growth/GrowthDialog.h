#pragma once

// A growth page's pop-up: while open it holds exactly one back-key entry, so the back key, its
// own close buttons and the requests' close actions all close it along the same path (the
// entry leaves the back key together with any entry above it). Hidden with its page while
// open (the hub shows another tab), it gives its entry up until the page shows again.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class BackButtonInterfaceClass;
class ButtonAction;

namespace Chara::Growth {

class GrowthDialog : public engine::Component {
 public:
  // Registers the entry when the dialog holds none, then shows it.
  void Open();
  // Fires the entry when the dialog holds one, else only hides it.
  void Close();
  bool IsOpen() const;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Runs at every opening before the dialog shows (a sound, a portrait).
  virtual void OnOpen() {}

 private:
  void CloseSub();
  void RegisterBackKey();

  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  // Open while its page is hidden: the entry comes back with the page.
  bool _suspended = false;
};

// A help page: its texts and pictures are template content; "_btnClose" closes it.
class HelpDialog : public GrowthDialog {
 public:
  void Init();
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<ButtonAction> _btnClose;
};

// A help dialog made from its template on first use at the scene's top level, so it opens
// whatever page is shown.
class HelpDialogOpener {
 public:
  explicit HelpDialogOpener(std::string path) : _path(std::move(path)) {}
  void Open();
  HelpDialog* Get() const { return _helpDialog.get(); }

 private:
  std::string _path;
  engine::ObjRef<HelpDialog> _helpDialog;
};

void LinkGrowthDialogComponents();

}  // namespace Chara::Growth
