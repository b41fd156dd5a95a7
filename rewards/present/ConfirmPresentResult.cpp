/*
 * Shows a list of received gifts in pooled, scrolling rows. Open prepares the window on first use,
 * turns it on, wraps each object with its flag in a Row and hands the rows to the scroll list. The
 * list then calls back to fill a pooled object, whose PresentReceived component writes the icon,
 * name and marks. Because the same few objects serve the whole list, each fill must set or clear
 * what an earlier gift may have left. For heroines the row also reads the player's card to show
 * rarity progress.
 */
#include "rewards/present/ConfirmPresentResult.h"

#include <cstdlib>

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/object/ObjectData.h"
#include "display/anim/AnimationCallback.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonText.h"
#include "rewards/present/StdPresent.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace Present {

// Runs once per row object. _found is set even if some parts are absent, so a layout without the
// optional marks is not searched again on each fill.
void PresentReceived::FindParts() {
  // Pooled rows are copies: each finds the parts below its own object.
  engine::SceneObject* row = gameObject();
  engine::SceneObject* icon = row->Find("icon");
  engine::SceneObject* name = row->Find("name");
  _icon = icon ? icon->GetComponent<ObjectIcon>() : nullptr;
  _text_name = name ? name->GetComponent<TextUnit>() : nullptr;
  _obj_chara_rarityup = row->Find("rarityup");
  _obj_other_omake = row->Find("omake");
  _obj_chara = row->Find("chara");
  _obj_chara_rarity = row->Find("chara/rarity");
  _obj_chara_rarityup_ok = row->Find("chara/rarityup_ok");
  _obj_chara_rarityup_ng = row->Find("chara/rarityup_ng");
  const auto text = [row](const char* path) -> TextUnit* {
    engine::SceneObject* obj = row->Find(path);
    return obj ? obj->GetComponent<TextUnit>() : nullptr;
  };
  _text_chara_next_rarityup = text("chara/rarityup_ok/next");
  _text_chara_plus_ok = text("chara/rarityup_ok/plus");
  _text_chara_plus_ng = text("chara/rarityup_ng/plus");
  _found = true;
}

// Called again whenever a pooled row takes another gift, so visibility is written for both
// outcomes, not only switched on.
void PresentReceived::Init(const GameLib::ObjectData& object, bool flag, bool received) {
  if (!_found) FindParts();
  const bool chara = object._type == 1;
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetLayer("ConfirmList", "front", 111);
    // A received heroine is shown by her id as the record gives it.
    if (chara && received)
      icon->SetIconObject(object._type, object._id, ObjectIcon::SIZE::SIZE_96,
                          ObjectIcon::FRAME::NOT_TOUCH);
    else
      icon->SetIcon(object, ObjectIcon::SIZE::SIZE_96, ObjectIcon::FRAME::NOT_TOUCH);
    if (chara) icon->SetRarity(object._extra);
  }
  // The one flag has two meanings: on a received heroine it shows the rarity-up mark, on anything
  // else the bonus mark. A heroine shown ahead gets neither.
  engine::SetShown(_obj_chara_rarityup, chara && received && flag);
  engine::SetShown(_obj_other_omake, !chara && flag);
  std::string name;
  engine::SetShown(_obj_chara, chara);
  if (chara) {
    // A received heroine's id is packed; one shown ahead carries her look in the object.
    const StdChara::CharaPoseCostume look =
        received
            ? StdChara::SplitPackedId(object._id)
            : StdChara::CharaPoseCostume{object._id, object._chara_pose, object._chara_costume};
    name = object._object_name.value_or("");
    // Pose 0 with costume 0 is the plain look and adds nothing. Otherwise the costume follows in
    // square brackets, as in "Name[Costume]", provided its master exists.
    if (look._pose != 0 || look._costume != 0) {
      if (const auto costume =
              GameLib::GameMgr::GetCharaAppearanceDataM(look._charaId, look._pose, look._costume))
        name += "[" + costume->_name + "]";
    }
    if (received) {
      ShowProgress(look._charaId);
    } else {
      const auto master = GameLib::GameMgr::GetCharaMasterData(look._charaId);
      // An _extra of -1 means that the object gives no rarity of its own. With _extra 4 the sprite
      // is for 4; with -1 and a master rarity of 3 it is for 3; with no master either, -1 is
      // passed on.
      SetRarity(object._extra != -1 ? object._extra : master ? master->_rarity : -1);
      engine::SetShown(_obj_chara_rarityup_ok, false);
      engine::SetShown(_obj_chara_rarityup_ng, false);
    }
  } else {
    name = StdPresent::GetPresentObjectName(object._type, object._id, object._num, object._extra);
  }
  if (_text_name) {
    _text_name->UseMarkup();  // names carry coloured tags
    _text_name->SetText(name);
  }
}

// Needs the parts to be found already: before Init has run, the rarity reference is empty and the
// call does nothing.
void PresentReceived::SetRarity(int32_t rarity) {
  auto* renderer =
      _obj_chara_rarity ? _obj_chara_rarity->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer) renderer->SetSprite(SpriteManager::SetSprite(Resource::GetRarity(rarity)));
}

void PresentReceived::ShowProgress(int32_t chara_id) {
  // A game manager that does not exist yet is treated like a missing card, so the row can still be
  // drawn without progress.
  const auto card = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id)
                        : nullptr;
  const auto set = [](const engine::ObjRef<TextUnit>& label, const std::string& text) {
    if (label) label->SetText(text);
  };
  // Both parts are hidden and their labels emptied, so a reused row does not keep the points of
  // the heroine it showed before.
  if (!card) {
    engine::SetShown(_obj_chara_rarityup_ok, false);
    engine::SetShown(_obj_chara_rarityup_ng, false);
    for (const auto* label :
         {&_text_chara_next_rarityup, &_text_chara_plus_ok, &_text_chara_plus_ng})
      set(*label, "");
    return;
  }
  SetRarity(card->_rarity);
  const int32_t next = StdChara::GetNextRarityExp(card->_rank_exp);
  // Both values are widened to 64 bits before subtracting, so the difference cannot overflow. The
  // sign is dropped: going from 300 to 350 gives 50, shown as "+50".
  const int64_t gained = std::llabs(static_cast<int64_t>(card->_rank_exp) -
                                    static_cast<int64_t>(card->_prev_rank_exp));
  const std::string plus = "(<color=#FFDD00>+" + std::to_string(gained) + "</color> FPt)";
  // GetNextRarityExp answers -1 when there is no higher rarity. Then only the "ng" part shows,
  // with the gained points alone; otherwise the "ok" part shows both the points still needed and
  // those gained. The labels of the hidden part are emptied.
  const bool top = next == -1;
  engine::SetShown(_obj_chara_rarityup_ok, !top);
  engine::SetShown(_obj_chara_rarityup_ng, top);
  for (const auto* label : {&_text_chara_plus_ok, &_text_chara_plus_ng})
    if (*label) (*label)->UseMarkup();
  set(_text_chara_next_rarityup, top ? std::string() : CommonText::GetValueCommaStr(next));
  set(_text_chara_plus_ok, top ? std::string() : plus);
  set(_text_chara_plus_ng, top ? plus : std::string());
}

// Builds the pool of rows and ends with the window off, so a caller that runs it directly still
// has to open the window. _initialised is set even when the list or template is missing, so Open
// does not repeat the setup or the error.
void ConfirmPresentResult::Init() {
  // The window draws over the scene's lists through its own camera; its rows through the
  // list's.
  Common::SetLayer(gameObject(), "Dialog");
  engine::SetShown(_obj_effect, false);
  ScrollControlList* list = GetScrollList();
  engine::SceneObject* row_template = engine::Instantiate(kRowTemplate, _row_parent.get());
  if (list && row_template) {
    // The template is only a model for the pooled copies and must not appear as a row itself.
    row_template->SetActive(false);
    // Other reward dialogs fill the same row template by hand; here each row carries its part.
    if (!row_template->GetComponent<PresentReceived>())
      row_template->AddComponent<PresentReceived>();
    // The copies come from a template that was switched off, so each fill switches its row on. The
    // cast relies on CreateResultList putting nothing but Row objects into the list's data. The
    // final true marks these gifts as received, which makes heroine ids be read as packed.
    const auto fill = [](ScrollControlListObject* row, const ScrollControlListObject::Data& data) {
      if (!row || !data) return;
      row->gameObject()->SetActive(true);
      Common::SetLayer2(row->gameObject(), engine::Layers::NameToLayer("ConfirmList"));
      const auto* entry = static_cast<const Row*>(data.get());
      if (auto* cell = row->gameObject()->GetComponent<PresentReceived>())
        cell->Init(*entry->object, entry->flag, true);
    };
    list->SetNum(0);
    list->SetUseBaseObject(true);
    list->SetReverseOffset(1);
    list->CreateBaseObject(row_template, kPoolRows, fill, fill);
  } else {
    engine::LogError("ConfirmPresentResult: no row list or row template");
  }
  _initialised = true;
  Off();
}

// Replaces the previous contents completely. _rows and the list's data share the same Row objects,
// and GetContentNum() counts _rows, so it is right even when there is no scroll list.
void ConfirmPresentResult::CreateResultList(
    const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects,
    const std::vector<bool>& flags) {
  _rows.clear();
  std::vector<ScrollControlListObject::Data> data;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Missing flags count as false: three objects with the flags true, false give rows with true,
    // false, false.
    auto row = std::make_shared<Row>(Row{objects[i], i < flags.size() && flags[i]});
    _rows.push_back(row);
    data.push_back(row);
  }
  if (ScrollControlList* list = GetScrollList()) {
    list->SetNum(0);
    list->SetBaseObjectList(data);
    list->UpdatePos();
    list->UpdateBaseObject(true, true);
  }
}

void ConfirmPresentResult::Open(const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects,
                                const std::vector<bool>& flags, bool cut_in) {
  // Init must come before On(), because it ends by turning the window off.
  if (!_initialised) Init();
  On();
  CreateResultList(objects, flags);
  if (cut_in && _obj_effect) {
    engine::ObjRef<engine::SceneObject> effect = _obj_effect;
    // The callback holds its own copy of the reference instead of this, and tests it again when
    // the animation ends, as the effect may be gone by then.
    if (_anim_callback)
      _anim_callback->SetCallbackAnimationFinish([effect] {
        if (effect) effect->SetActive(false);
      });
    _obj_effect->SetActive(true);
    AudioManager::PlaySe("se_0107");
  }
}

void ConfirmPresentResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  // The same property is bound twice on purpose: once as the object to switch on and off, once as
  // the AnimationCallback that reports its end.
  reader.Bind("effect", _obj_effect);
  reader.Bind("effect", _anim_callback);
  reader.Bind("rowParent", _row_parent);
}

}  // namespace Present

// The components are registered under names without the namespace, and these are the names by
// which layouts refer to them.
PITCH_REGISTER_COMPONENT_AS(Present::PresentReceived, PresentReceived)
PITCH_REGISTER_COMPONENT_AS(Present::ConfirmPresentResult, ConfirmPresentResult)
PITCH_REGISTER_COMPONENT_AS(Present::PresentOverConfirm, PresentOverConfirm)
