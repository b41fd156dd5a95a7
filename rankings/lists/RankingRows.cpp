/*
 * Turns a server record into the texts and icon keys of one ranking row and puts them on the row's
 * scene objects. RankingRowData::FromRecord gathers the data, and SetData passes it on to
 * ShowRowIcon and SetObjText. The win-point row inherits that SetData and differs in which
 * template property fills its score object.
 */
#include "rankings/lists/RankingRows.h"

#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "rankings/lists/AnswerRead.h"
#include "rankings/lists/RankLabel.h"
#include "ui/control/ButtonAction.h"

namespace Ranking {

RankingRowData RankingRowData::FromRecord(const Dict& record, std::string rank,
                                          std::string_view score_key) {
  RankingRowData data;
  data._rank = std::move(rank);
  data._point = ReadText(record.Find(score_key)).value_or("-");
  const auto chara = ReadInt(record.Find("rental_chara_id"));
  if (chara && *chara != 0) {
    data._icon_id = static_cast<int32_t>(*chara);
    // Costume and pose stay unset when the record lacks them. HasIcon then fails even with a
    // heroine id, so the row shows no icon rather than a guessed one.
    if (auto costume = ReadInt(record.Find("rental_chara_costume")))
      data._icon_costume = static_cast<int32_t>(*costume);
    if (auto pose = ReadInt(record.Find("rental_chara_pose")))
      data._icon_pose = static_cast<int32_t>(*pose);
  }
  data._owner_name = ReadText(record.Find("owner_name")).value_or("-");
  data._owner_level = ReadText(record.Find("owner_level")).value_or("-");
  return data;
}

void SetObjText(engine::SceneObject* obj, const std::string& text) {
  if (!obj) return;
  // A TextUnit wins over a plain label; an object with neither keeps what it shows.
  if (auto* unit = obj->GetComponent<TextUnit>()) {
    unit->SetText(text);
  } else if (auto* label = obj->GetComponent<engine::TextLabel>()) {
    label->SetText(text);
  }
}

void SetButtonInvalid(ButtonAction* button, bool invalid) {
  if (!button) return;
  button->_invalid_flg = invalid;
  if (invalid) {
    button->ChangeStateInvalid();
  } else {
    button->ChangeStateNone();
  }
}

void ShowRowIcon(engine::SceneObject* holder, engine::ObjRef<engine::SceneObject>& icon,
                 const RankingRowData& data) {
  if (!holder || !data.HasIcon()) return;
  // The reference is the caller's own field, so the icon made here is kept and later calls reuse
  // it.
  if (!icon) {
    icon = engine::ObjRef<engine::SceneObject>(engine::Instantiate("Prefabs/Common/Icon", holder));
    if (!icon) return;
  }
  icon->SetActive(true);
  if (auto* object_icon = icon->GetComponent<ObjectIcon>()) {
    object_icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, *data._icon_id,
                         *data._icon_pose, *data._icon_costume, ObjectIcon::FRAME::NOT_TOUCH);
    object_icon->SetLayer("Default", "front", 10);
  }
  icon->SetLocalPosition({0, 0, 0});
  // Set on each call, so a reused icon also follows a holder whose layer has changed.
  Common::SetLayer(icon.get(), holder->layer());
}

void RankingEventRow::SetData(const RankingRowData& data) {
  ShowRowIcon(_icon.get(), _icon_obj, data);
  SetObjText(_ranking_no.get(), FormatRankText(data._rank));
  SetObjText(_name.get(), data._owner_name);
  SetObjText(_level.get(), data._owner_level);
  SetObjText(_point.get(), data._point);
}

void RankingEventRow::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _ranking_no, _icon, _name, _level, _point);
}

void RankingWinpointRow::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _ranking_no, _icon, _name, _level);
  // The score object has another property name here but lands in the same _point field, which the
  // inherited SetData writes to.
  reader.Bind("_win_point", _point);
}

}  // namespace Ranking

PITCH_REGISTER_COMPONENT_AS(Ranking::RankingEventRow, RankingEventRow)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingWinpointRow, RankingWinpointRow)
