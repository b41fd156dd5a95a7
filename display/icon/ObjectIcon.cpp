// Set-up of the object icon's picture and its marks.

#include "display/icon/ObjectIcon.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/load/Resource.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/charamaster/CharaDataM.h"
#include "data/item/ItemData.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "data/skill/SkillData.h"
#include "display/ColorManager.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeCounter.h"

namespace {

// Every drawable of the object's tree (inactive ones too) takes the sorting order.
void OrderTree(engine::SceneObject* obj, int32_t order) {
  if (!obj) return;
  for (engine::Drawable* d : obj->GetComponentsInChildren<engine::Drawable>(true))
    d->SetSortingOrder(order);
}

// The plate is no larger than the icon's size (a full-size icon is ICON_SIDE wide): a small
// icon on a layout's full plate would otherwise reach into its row neighbours. A layout that
// gives a smaller plate keeps it.
void FitPlateToSize(const engine::SceneObject& icon, std::optional<float> rate) {
  engine::SceneObject* plate_obj = icon.Find("plate");
  const auto* plate = plate_obj ? plate_obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!plate) return;
  const engine::Vec2 laid = plate->drawSize();
  const float side = std::max(laid.x, laid.y);
  float scale = 1.0f;
  // A rate of 0.5 on a plate as wide as ICON_SIDE gives 0.5; on a plate half as wide it gives 1,
  // so the plate keeps its size. The scale is set outright, not multiplied into the old one, so
  // repeated calls do not shrink the plate further.
  if (rate && side > 0.0f) scale = std::min(1.0f, *rate * ObjectIconKinds::ICON_SIDE / side);
  const engine::Vec3 was = plate_obj->localScale();
  plate_obj->SetLocalScale({scale, scale, was.z});
}

// The layout gives an icon its plate: the picture at its size's scale is drawn no larger than
// the plate, so an icon set small in a row keeps its picture inside the row.
void FitPictureToPlate(engine::SceneObject& picture_obj, const engine::SceneObject& icon) {
  const engine::SceneObject* plate_obj = icon.Find("plate");
  const auto* plate = plate_obj ? plate_obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  const auto* picture = picture_obj.GetComponent<engine::SpriteRenderer>();
  if (!plate || !picture || !picture->sprite()) return;
  const engine::Vec3 room = plate->bounds().size();
  const engine::Vec3 drawn = picture->bounds().size();
  if (drawn.x <= 0.0f || drawn.y <= 0.0f) return;
  // One factor serves both axes, so the picture keeps its proportions. With room for 80 x 80 and a
  // picture drawn 100 x 90 the candidates are 1, 0.8 and 0.89, and 0.8 is taken. The 1 keeps a
  // small picture from being enlarged.
  const float fit = std::min({1.0f, room.x / drawn.x, room.y / drawn.y});
  const engine::Vec3 scale = picture_obj.localScale();
  if (fit < 1.0f) picture_obj.SetLocalScale({scale.x * fit, scale.y * fit, scale.z});
}

// Every started icon, for the shared refresh.
std::vector<engine::ObjRef<ObjectIcon>>& IconList() {
  // The references do not own the icons: one whose icon is gone reads as null, which UpdateIcon
  // skips and RemoveIcon clears out.
  static std::vector<engine::ObjRef<ObjectIcon>> list;
  return list;
}

}  // namespace

void ObjectIcon::ShowPart(const char* path, bool shown) const {
  engine::SetShown(gameObject()->Find(path), shown);
}

PITCH_REGISTER_COMPONENT(ObjectIcon)

void ObjectIcon::SetIcon(TYPE type, SIZE size, int32_t id, int32_t param0, int32_t param1,
                         FRAME frame) {
  engine::SceneObject* icon = gameObject()->Find("icon");
  if (!icon) {
    // A bare square in the layout: the picture would never show.
    engine::LogError("ObjectIcon: no \"icon\" part under " + gameObject()->Path());
    return;
  }
  // Stored before the resets below, because SetParam reads _type and SetFrame reads both _type and
  // _size.
  _type = type, _size = size, _frame = frame, _id = id, _param0 = param0, _param1 = param1;
  // An icon object can be set up again for another object, so the marks of the last one are
  // cleared first. Marks set before a SetIcon call are therefore lost.
  SetInjury(false);
  SetRarity(-1);
  SetCondition(-1);
  SetBack(false, false);
  // Also resets the kind that UpdateParam would refresh. The call leaves the parameter plate
  // itself shown, with its type pictures hidden first; SetParamActive(false) hides the plate.
  SetParam(PARAM::NONE, std::string());
  SetExpeditionActive(false);
  SetPosition(POSITION::NONE, -1);
  SetDeckParamActive(false);
  SetEventPointUpActive(false);
  SetTeamBtlPointUpActive(false);
  std::shared_ptr<engine::Sprite> sprite;
  const ObjectIconKinds::IconPicture picture = ObjectIconKinds::PictureOf(type, id);
  if (picture.kind == ObjectIconKinds::IconPicture::Kind::Chara)
    sprite = SpriteManager::SetSprite_CharaIcon(picture.id, param0, param1);
  else if (picture.kind == ObjectIconKinds::IconPicture::Kind::Item)
    sprite = SpriteManager::SetSprite_ItemIcon(picture.id);
  // For a picture kind other than Chara and Item the sprite is still empty here, which takes the
  // previous picture off the renderer.
  if (auto* renderer = icon->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
  const auto rate = ObjectIconKinds::SizeRate(size);
  if (rate) icon->SetLocalScale({*rate, *rate, 1.0f});
  // The order matters: the sprite and the size's scale come first because the picture is measured
  // as drawn, and the plate is fitted before the picture because its bounds are the room the
  // picture gets.
  FitPlateToSize(*gameObject(), rate);
  FitPictureToPlate(*icon, *gameObject());
  SetFrame(frame, param0, param1);
}

void ObjectIcon::SetIcon(std::shared_ptr<StdChara::CharaDataEx> card, SIZE size, FRAME frame,
                         bool timer) {
  _chara_data = std::move(card);
  // Read once, in Start, when the icon joins the refresh list; changing it later has no effect on
  // the shared timer.
  _timer = timer;
  const StdChara::CharaDataEx* shown = _chara_data.get();
  // Without a card the heroine id is -1 with pose and costume 0, so the marks are still reset and
  // the frame is still set.
  SetIcon(TYPE::CHARA_ICON, size, shown ? shown->_chara_id : -1, shown ? shown->_pose : 0,
          shown ? shown->_costume : 0, frame);
}

void ObjectIcon::SetIcon(const SkillData& skill, SIZE size, FRAME frame) {
  SetIcon(TYPE::SKILL, size, skill._skill_icon != -1 ? skill._skill_icon : skill._skill_category, 0,
          0, frame);
}

void ObjectIcon::SetIconTraining(int32_t trainingMenuId, SIZE size, FRAME frame) {
  SetIcon(TYPE::ITEM, size, ItemManager::TrainingMenuId2ItemId(trainingMenuId), 0, 0, frame);
}

void ObjectIcon::SetIconObject(int32_t objType, int64_t id, SIZE size, FRAME frame) {
  const TYPE type = ObjectIconKinds::ConvertObjectType(objType);
  if (objType == ObjectManager::OBJECT_TYPE_CHARA) {
    // The appearance id packs heroine, pose and costume into 64 bits, so it is split before
    // anything is narrowed to 32 bits. Other kinds carry a plain id, narrowed below.
    const auto a = ObjectIconKinds::SplitAppearanceId(id);
    SetIcon(type, size, a.chara_id, a.pose, a.costume, frame);
    return;
  }
  const auto shown = static_cast<int32_t>(id);
  SetIcon(type, size,
          objType == ObjectManager::OBJECT_TYPE_TRAINING ? ItemManager::TrainingMenuId2ItemId(shown)
                                                         : shown,
          0, 0, frame);
}

void ObjectIcon::SetIcon(const ItemManager::ItemData& item, SIZE size, FRAME frame) {
  SetIcon(TYPE::ITEM, size, item._item_id, 0, 0, frame);
}

void ObjectIcon::SetIcon(const ObjectManager::ObjectData& entry, SIZE size, FRAME frame) {
  SetIconObject(entry._type, entry._id, size, frame);
}

void ObjectIcon::SetIcon(const GameLib::ObjectData& reward, SIZE size, FRAME frame) {
  // Packs the look into one appearance id because SetIconObject takes a single id; it splits it
  // again into the same three parts.
  const int64_t id =
      reward._type == ObjectManager::OBJECT_TYPE_CHARA
          ? ObjectIconKinds::AppearanceId(reward._id, reward._chara_pose, reward._chara_costume)
          : reward._id;
  SetIconObject(reward._type, id, size, frame);
}

engine::SpriteRenderer* ObjectIcon::GetIconRenderer() const {
  engine::SceneObject* icon = gameObject()->Find("icon");
  return icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void ObjectIcon::SetFrame(FRAME frame, int32_t param0, int32_t param1) {
  // All nine slots of both folders are hidden first, so changing the size, frame or kind leaves no
  // earlier frame showing.
  for (const char* folder : {"frame", "frame_chara"})
    for (int slot = 0; slot < 9; ++slot)
      ShowPart((std::string(folder) + "/" + std::to_string(slot)).c_str(), false);
  // A size in place 1 with a frame in place 2 gives slot 1 * 3 + 2 = 5. Without a slot, all frames
  // stay hidden.
  const auto slot = ObjectIconKinds::FrameIndex(_size, frame);
  if (!slot) return;
  const bool chara = ObjectIconKinds::IsChara(_type);
  engine::SceneObject* shown =
      gameObject()->Find(std::string(chara ? "frame_chara/" : "frame/") + std::to_string(*slot));
  if (!shown) return;
  shown->SetActive(true);
  if (!chara) return;
  const std::string face = std::string("face") + ObjectIconKinds::FaceSizeName(_size) + "_back";
  // The heroine frame carries two face plates: "_back" for pose 0 with costume 0, "_back2" for any
  // other look. Exactly one of them is meant to show.
  const bool base_look = param0 == 0 && param1 == 0;
  engine::SetShown(shown->Find(face), base_look);
  engine::SetShown(shown->Find(face + "2"), !base_look);
}

void ObjectIcon::SetRarity(int32_t rarity) {
  engine::SceneObject* mark = gameObject()->Find("rarity");
  if (!mark) return;
  mark->SetActive(rarity != -1);
  // Returns before the sprite lookup, since -1 stands for no rarity.
  if (rarity == -1) return;
  if (auto* renderer = mark->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(SpriteManager::SetSprite(Resource::GetRarity(rarity)));
}

void ObjectIcon::SetCondition(int32_t band) {
  // Changes the marks only. Whether they go on following the card is held in _condition, which the
  // card form and HideCondition set.
  for (int32_t i = 0; i < 6; ++i) ShowPart(("condition/" + std::to_string(i)).c_str(), i == band);
}

void ObjectIcon::SetCondition(StdChara::CharaDataEx& card) {
  // Cards of other types leave the marks and _condition as they are.
  if (card.CharaType() != StdChara::CHARA_TYPE::PLAYER) return;
  if (card.IsInjury()) {
    // Stops UpdateParam from drawing a condition mark while the injury mark stands in for it.
    _condition = false;
    SetInjury(true);
    return;
  }
  // From here on UpdateParam works out the band again at each refresh.
  _condition = true;
  SetCondition(static_cast<int32_t>(StdChara::GetCondition(card.GetCondition())));
}

void ObjectIcon::HideCondition() {
  _condition = false;
  SetCondition(-1);
}

void ObjectIcon::SetInjury(bool shown) {
  ShowPart("injury", shown);
}
void ObjectIcon::SetInjury(StdChara::CharaDataEx& card) {
  SetInjury(card.GetInjury() != 0);
}
void ObjectIcon::SetRarity(const StdChara::CharaDataEx& card) {
  SetRarity(card._rarity);
}
void ObjectIcon::SetBackActive(bool shown) {
  ShowPart("back", shown);
}
void ObjectIcon::SetBack(bool /*captain*/, bool /*none*/) {
  if (engine::SceneObject* variants = gameObject()->Find("back_type"))
    for (int i = 0; i < variants->childCount(); ++i) variants->GetChild(i)->SetActive(false);
}
void ObjectIcon::SetExpeditionActive(bool shown) {
  ShowPart("expedition", shown);
}

void ObjectIcon::SetPosition(POSITION position, int32_t number) {
  const auto mark = ObjectIconKinds::PositionMarkIndex(position);
  for (int32_t i = 0; i < 4; ++i) {
    engine::SceneObject* obj = gameObject()->Find("position/" + std::to_string(i));
    engine::SetShown(obj, mark && *mark == i);
    // Only the chosen position's mark has its numbers set; the others are hidden as a whole.
    if (!obj || !mark || *mark != i) continue;
    // The goalkeeper mark has a single number child, "11", shown for number 10. For the other
    // three, number 6 shows child "7", and a number outside 0..9 shows none.
    if (i == 3) {
      engine::SetShown(obj->Find("11"), number == 10);
    } else {
      for (int32_t j = 0; j < 10; ++j)
        engine::SetShown(obj->Find(std::to_string(j + 1)), number == j);
    }
  }
  ShowPart("position_extra", false);
}

void ObjectIcon::SetPositionEx(const StdChara::CharaDataEx& /*card*/) {
  SetPosition(POSITION::NONE, -1);
}

void ObjectIcon::SetParam(PARAM kind, const std::string& text, std::optional<engine::Color> color) {
  // Kept even when the layout has no parameter plate, since UpdateParam and paramType() read it.
  _param_type = kind;
  engine::SceneObject* plate = gameObject()->Find("param");
  if (!plate) return;
  plate->SetActive(true);
  engine::SceneObject* types = plate->Find("type");
  for (int i = 0; types && i < types->childCount(); ++i) types->GetChild(i)->SetActive(false);
  engine::SceneObject* text_obj = plate->Find("text");
  engine::SetShown(text_obj, false);
  // Depends on the type stored by SetIcon, so that call has to come first. Other icons keep an
  // empty plate.
  if (!ObjectIconKinds::IsChara(_type)) return;
  // Text that does not start with a number gives 0, which means level 0 for a favourite and
  // nothing to show for a costume.
  const int32_t value = std::atoi(text.c_str());
  bool show_picture = true;
  if (kind == PARAM::FAVORITE) {
    if (engine::SceneObject* levels = plate->Find("favorite"))
      for (int j = 0; j < levels->childCount(); ++j) levels->GetChild(j)->SetActive(j == value);
  } else if (text_obj && (kind != PARAM::COSTUME || value > 0)) {
    text_obj->SetActive(true);
    if (auto* label = text_obj->GetComponent<engine::TextLabel>()) {
      label->SetRichText(true);  // the deck marks come coloured
      label->SetText(kind == PARAM::COSTUME ? "×" + text : text);
      const engine::Color fallback = color.value_or(engine::Color{0.243f, 0.012f, 0.102f, 1.0f});
      // CONDITION and INJURY have fixed colours that override the caller's; the other kinds use
      // the caller's or the default.
      label->SetColor(kind == PARAM::CONDITION ? engine::Color{0.922f, 0.251f, 0.58f, 1.0f}
                      : kind == PARAM::INJURY  ? engine::Color{0.7f, 0.0f, 0.0f, 1.0f}
                                               : fallback);
    }
  }
  if (kind == PARAM::COSTUME) show_picture = value > 0;
  const int32_t k = static_cast<int32_t>(kind);
  // The picture's child name is the kind's enum value, so renumbering PARAM would pick other
  // pictures from the layouts.
  if (types && k >= 0 && show_picture) engine::SetShown(types->Find(std::to_string(k)), true);
}

void ObjectIcon::SetParam(PARAM kind, StdChara::CharaDataEx& card) {
  const auto line = ObjectIconParam::CardParam(kind, card);
  // No line for this kind and card: the plate, the stored kind and the name label stay as they
  // were.
  if (!line) return;
  if (line->live) {
    // Remembered as well as applied, because Start sets the enabled state from this flag and would
    // otherwise switch off a refresh asked for earlier.
    _set_enabled = true;
    SetEnabled(true);
  }
  SetParam(line->kind, line->text,
           line->color ? std::optional<engine::Color>(ColorManager::GetColor(*line->color))
                       : std::nullopt);
  if (engine::SceneObject* name = gameObject()->Find("name"))
    if (auto* label = name->GetComponent<engine::TextLabel>())
      label->SetText(card._charaDataM ? card._charaDataM->_name : std::string());
}

// Called from the icon's own Update and from the shared UpdateIcon, so it may run twice close
// together; it only redraws from the card's present state. Without a card it does nothing.
void ObjectIcon::UpdateParam() {
  StdChara::CharaDataEx* card = _chara_data.get();
  if (!card) return;
  if (_condition) SetCondition(static_cast<int32_t>(StdChara::GetCondition(card->GetCondition())));
  engine::SceneObject* injury = gameObject()->Find("injury");
  // Only takes the mark away once the injury is over; a hidden mark is not brought up here.
  if (injury && injury->activeSelf()) injury->SetActive(card->GetInjury() != 0);
  // These two texts change with time, so the card form works them out anew. The other kinds keep
  // the text they were given.
  if (_param_type == PARAM::CONDITION || _param_type == PARAM::INJURY) SetParam(_param_type, *card);
}

void ObjectIcon::Start() {
  // Update is needed only for a live parameter text, so an icon without one starts disabled. The
  // shared refresh still reaches it through the list.
  SetEnabled(_set_enabled);
  if (!_is_update_list_add_flag) {
    AddIcon(this, _timer);
    _is_update_list_add_flag = true;
  }
}

void ObjectIcon::Update() {
  // Calls 1 to 30 return here; the 31st refreshes and starts the count again.
  if (++update_timer < 31) return;
  update_timer = 0;
  if (ObjectIconKinds::IsChara(_type)) UpdateParam();
}

void ObjectIcon::OnDestroy() {
  RemoveIcon(this);
}

void ObjectIcon::AddIcon(ObjectIcon* icon, bool timer) {
  auto& list = IconList();
  // An icon is listed at most once, so a refresh does not handle it twice.
  for (const auto& listed : list)
    if (listed.get() == icon) return;
  if (list.empty() && timer)
    TimeCounter::StartTimer("ObjectIcon", 1, &ObjectIcon::UpdateIcon, false);
  // Added after the timer check, which has to see the list as it was before this icon.
  list.emplace_back(icon);
}

void ObjectIcon::RemoveIcon(ObjectIcon* icon) {
  auto& list = IconList();
  // Entries whose icon is already gone are dropped along with the one asked for.
  std::erase_if(list, [icon](const engine::ObjRef<ObjectIcon>& listed) {
    return listed.get() == icon || !listed.get();
  });
}

void ObjectIcon::UpdateIcon() {
  const auto list = IconList();  // a refresh may add or remove icons
  for (const auto& listed : list) {
    ObjectIcon* icon = listed.get();
    if (!icon) {
      engine::LogInfo("icon:null");
      continue;
    }
    // An icon may have been set to an item or a skill since it was listed, so the kind is checked
    // at each refresh.
    if (ObjectIconKinds::IsChara(icon->_type)) icon->UpdateParam();
  }
}

size_t ObjectIcon::ListedIconCount() {
  return IconList().size();
}

void ObjectIcon::SetLayer(std::string layer, std::string sortingLayer, int32_t baseOrder) {
  _init_layer = std::move(layer);
  _init_sortiong_layer = std::move(sortingLayer);
  _init_base_sorting_order = baseOrder;
  InitLayer();
}

void ObjectIcon::OnEnable() {
  // Applies a layer setting that InitLayer had to put off while the icon was inactive.
  if (_init_update) InitLayer();
}

void ObjectIcon::InitLayer() {
  // Both names are checked before anything is changed, so a wrong one leaves the icon's layers and
  // orders untouched.
  if (engine::Layers::NameToLayer(_init_layer) < 0) return;
  const std::string& sorting = _init_sortiong_layer;
  if (sorting != "Default" && sorting != "front" && sorting != "middle" && sorting != "background")
    return;
  engine::SceneObject* self = gameObject();
  if (!self->activeInHierarchy()) {
    // Only the flag is set. The three stored values are read again on enabling, so the latest ones
    // count.
    _init_update = true;
    return;
  }
  _init_update = false;
  const int32_t b = _init_base_sorting_order;
  Common::SetLayer(self, _init_layer);
  for (engine::Drawable* d : self->GetComponentsInChildren<engine::Drawable>(true))
    d->SetSortingLayerName(sorting);
  // The whole tree gets the base order first, then the parts override it. Each later call covers a
  // smaller subtree, so "back/id" must follow "back" and "param/text" must follow "param", or the
  // parent's call would overwrite them. With base 30 the back is at 30, the frames at 39, the
  // picture at 40, the marks at 60 and their texts at 61.
  OrderTree(self, b);
  const auto order = [self](const std::string& path, int32_t value) {
    OrderTree(self->Find(path), value);
  };
  order("back", b);
  order("back/id", b + 1);
  order("icon", b + 10);
  order("frame", b + 9);
  order("frame_chara", b + 9);
  for (const char* mark :
       {"injury", "rarity", "condition", "param", "position", "position_extra", "expedition"})
    order(mark, b + 30);
  for (const char* part : {"deck_param", "event_point_up", "teambtl_pointUp"}) order(part, b + 30);
  for (const char* part :
       {"param/type", "param/text", "param/favorite", "deck_param/type", "deck_param/text"})
    order(part, b + 31);
  // The heroine frames: shadow below, face plates with the frame, the rest above the picture.
  if (engine::SceneObject* chara_frames = self->Find("frame_chara")) {
    // Replaces the single order given to "frame_chara" above, so it has to run after it. With base
    // 30 the shadow is at 38, a plate such as "face96_back" at 39 and the rest at 41, with the
    // picture between them at 40.
    for (engine::Drawable* d : chara_frames->GetComponentsInChildren<engine::Drawable>(true)) {
      const std::string& name = d->gameObject()->name();
      d->SetSortingOrder(name == "Shadow" ? b + 8
                         : name.starts_with("face") &&
                                 (name.ends_with("_back") || name.ends_with("_back2"))
                             ? b + 9
                             : b + 11);
    }
  }
}
