#pragma once

// The skip-with-a-ticket dialog of the division confirm window: the ticket and its count, the
// sure participation reward, and the skip button (or the lack message).

#include <memory>

#include "engine/scene/Component.h"
#include "league/select/windows/division/SkipDialogContent.h"

class League2DivisionDataM;

namespace League2Select {

class SubWnd_DivisionConfirm;

class League2GameSkipConfirm : public engine::Component {
 public:
  void SetGameSkipConfirmData(SubWnd_DivisionConfirm& window,
                              std::shared_ptr<League2DivisionDataM> division);
  void Show();
  void Hide();
  const SkipDialogContent& Content() const { return _content; }

 private:
  SubWnd_DivisionConfirm* _subWnd = nullptr;
  std::shared_ptr<League2DivisionDataM> _divisionData;
  SkipDialogContent _content;
};

}  // namespace League2Select
