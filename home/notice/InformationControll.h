// The entry to the notice list: a screen makes one, opens it and polls IsOpen until it closes.
#pragma once

// Open marks the notices seen, reads the read record, puts the window
// "Prefabs/Information_v570/Canvas_information" over the scene and starts the dialog on it;
// the dialog's close calls Close, which saves the read record and stops the loads. Keep the
// controller until IsOpen turns false (also after the window went with its scene); dropping it
// earlier closes the window.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "home/notice/InfoListDataM.h"

class InformationDataManager;
class InformationDialog;
class InformationLoader;

class InformationControll {
 public:
  static constexpr const char* kWindowTemplate = "Prefabs/Information_v570/Canvas_information";
  using TabCallback = std::function<void(const std::vector<InfoListDataM>& notices,
                                         const std::vector<InfoListBannerDataM>& banners)>;

  InformationControll();
  ~InformationControll();
  InformationControll(const InformationControll&) = delete;
  InformationControll& operator=(const InformationControll&) = delete;

  // Nothing while open.
  void Open();
  bool IsOpen() const { return _isOpen; }
  void Close();
  // Loads the tab when needed, then hands its notices and the banners to `callback`; after a
  // failed load shows the error and closes the dialog.
  engine::Routine CallBackAfterLoadCoroutine(int32_t tab, TabCallback callback);

  InformationDataManager& GetInformationDataManager() { return *_informationDataManager; }
  InformationLoader& GetInformationLoader() { return *_informationLoader; }
  // Seen now: the last-seen time, the unread count and the boot day of the user data (opening
  // the list, and a badge's help button).
  static void MarkNoticesSeen();
  InformationDialog* GetInformationDialog() const { return _informationDialog.get(); }

 private:
  std::unique_ptr<InformationDialog> _informationDialog;
  std::shared_ptr<InformationDataManager> _informationDataManager;
  std::unique_ptr<InformationLoader> _informationLoader;
  bool _isOpen = false;
};
