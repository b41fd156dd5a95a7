/*
 * Writes one activity log entry into a list row. SetLog finds the icon through Init on first use,
 * then fills the texts and looks up the heroine's card.
 */
#include "club/manage/LogListUnit.h"

#include <string>

#include "club/ClubParts.h"
#include "club/manage/Manage2Facility.h"
#include "core/game/GameMgr.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/SceneObject.h"

namespace Manage2 {

void LogListUnit::Init() {
  engine::SceneObject* icon = Club::Find(gameObject(), "Icon");
  _objectIcon = engine::ObjRef<ObjectIcon>(icon ? icon->GetComponent<ObjectIcon>() : nullptr);
  _isInitEnd = true;
}

void LogListUnit::SetLog(const ManageCharaActLogData& logData) {
  if (!_isInitEnd) Init();
  engine::SceneObject* row = gameObject();
  // A pooled row is filled again for other entries, so the day line's visibility is set on each
  // call; ShowsDay decides it by comparing with the entry above.
  Club::Show(row, "_dytext_day", logData.ShowsDay());
  Club::SetText(row, "_dytext_day", logData._act_day);
  Club::SetText(row, "_dytext_time", logData._act_time);
  Club::SetText(row, "_dytext_msg1", logData._act_message_01);
  Club::SetText(row, "_dytext_msg2", logData._act_message_02);
  Club::SetText(row, "_dytext_msg3", logData._act_message_03);
  // A heroine the user no longer owns leaves the icon empty.
  const auto card =
      GameLib::GameMgr::IsCreated()
          ? GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(logData._logDataI._chara_id)
          : nullptr;
  // The switch works both ways, so a row whose icon was hidden for one entry shows it again for
  // the next.
  if (ObjectIcon* icon = _objectIcon.get()) icon->gameObject()->SetActive(card != nullptr);
  if (card)
    Club::ShowCardIcon(_objectIcon->gameObject(), card, ObjectIconKinds::SIZE::SIZE_76,
                       ObjectIconKinds::FRAME::NOT_TOUCH);
}

}  // namespace Manage2
