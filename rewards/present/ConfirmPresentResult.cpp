#include "rewards/present/ConfirmPresentResult.h"

#include "data/object/ObjectData.h"
#include "display/anim/AnimationCallback.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "rewards/present/StdPresent.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace Present {

namespace {

void Show(const engine::ObjRef<engine::SceneObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace

void PresentReceived::FindParts() {
  // Pooled rows are copies: each finds the parts below its own object.
  engine::SceneObject* row = gameObject();
  engine::SceneObject* icon = row->Find("icon");
  engine::SceneObject* name = row->Find("name");
  _icon = icon ? icon->GetComponent<ObjectIcon>() : nullptr;
  _text_name = name ? name->GetComponent<TextUnit>() : nullptr;
  _obj_chara_rarityup = row->Find("rarityup");
  _obj_other_omake = row->Find("omake");
  _found = true;
}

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
  Show(_obj_chara_rarityup, chara && received && flag);
  Show(_obj_other_omake, !chara && flag);
  std::string name;
  if (chara) {
    name = object._object_name.value_or("");
  } else {
    name = StdPresent::GetPresentObjectName(object._type, object._id, object._num, object._extra);
  }
  if (_text_name) {
    _text_name->UseMarkup();  // names carry coloured tags
    _text_name->SetText(name);
  }
}

void ConfirmPresentResult::Init() {
  // The window draws over the scene's lists through its own camera; its rows through the
  // list's.
  Common::SetLayer(gameObject(), "Dialog");
  Show(_obj_effect, false);
  ScrollControlList* list = GetScrollList();
  engine::SceneObject* row_template = engine::Instantiate(kRowTemplate, _row_parent.get());
  if (list && row_template) {
    row_template->SetActive(false);
    // Other reward dialogs fill the same row template by hand; here each row carries its part.
    if (!row_template->GetComponent<PresentReceived>())
      row_template->AddComponent<PresentReceived>();
    const auto fill = [](ScrollControlListObject* row, const ScrollControlListObject::Data& data) {
      if (!row || !data) return;
      row->gameObject()->SetActive(true);
      Common::SetLayer(row->gameObject(), "ConfirmList");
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

void ConfirmPresentResult::CreateResultList(
    const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects,
    const std::vector<bool>& flags) {
  _rows.clear();
  std::vector<ScrollControlListObject::Data> data;
  for (size_t i = 0; i < objects.size(); ++i) {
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
  if (!_initialised) Init();
  On();
  CreateResultList(objects, flags);
  if (cut_in && _obj_effect) {
    engine::ObjRef<engine::SceneObject> effect = _obj_effect;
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
  reader.Bind("effect", _obj_effect);
  reader.Bind("effect", _anim_callback);
  reader.Bind("rowParent", _row_parent);
}

}  // namespace Present

PITCH_REGISTER_COMPONENT_AS(Present::PresentReceived, PresentReceived)
PITCH_REGISTER_COMPONENT_AS(Present::ConfirmPresentResult, ConfirmPresentResult)
PITCH_REGISTER_COMPONENT_AS(Present::PresentOverConfirm, PresentOverConfirm)
