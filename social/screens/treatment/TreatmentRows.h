// The rows of the treatment scene's three lists, and the alternative log row.
#pragma once

// A row is set up by Init each time the list binds it to a record (recycled rows too), and
// the own and friend rows count the remaining injury down every frame until it is healed.
// Template properties (paths): "_icon", "_button" and the texts named as the fields. The lists
// recycle copies of the scene's row, so a row finds its parts below itself when it wakes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class ObjectIcon;
class TextUnit;

namespace StdChara {
class CharaDataEx;
}

namespace Treatment {

// The child paths a row's template names, kept so a copy resolves its own parts.
class RowPaths {
 public:
  void Read(const engine::PropertyReader& reader, std::initializer_list<const char*> keys);
  const std::string& Of(const std::string& key) const;

 private:
  std::map<std::string, std::string> _paths;
};

class TreatmentInjuryFriend;
class TreatmentInjuryLog;
class TreatmentInjurySelf;
class TreatmentManager;

class TreatmentListItemSelf : public engine::Component {
 public:
  void Awake() override;
  void Init(TreatmentManager* manager, TreatmentInjurySelf* record);
  bool IsCure() const { return _is_cure; }
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<TextUnit> _chara_name_text;
  engine::ObjRef<TextUnit> _injury_time_text;
  engine::ObjRef<TextUnit> _use_token_text;
  engine::ObjRef<TreatmentManager> _treatment_manager;
  TreatmentInjurySelf* _treatment_injury_self = nullptr;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
  bool _is_tutorial = false;
  bool _is_cure = false;
  RowPaths _paths;
};

class TreatmentListItemFriend : public engine::Component {
 public:
  void Awake() override;
  void Init(TreatmentManager* manager, TreatmentInjuryFriend* record);
  bool IsCure() const { return _is_cure; }
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<TextUnit> _owner_name_text;
  engine::ObjRef<TextUnit> _chara_name_text;
  engine::ObjRef<TextUnit> _injury_time_text;
  engine::ObjRef<TextUnit> _use_act_text;
  engine::ObjRef<TreatmentManager> _treatment_manager;
  TreatmentInjuryFriend* _treatment_injury_friend = nullptr;
  bool _is_cure = false;
  RowPaths _paths;
};

class TreatmentListItemLog : public engine::Component {
 public:
  void Awake() override;
  void Init(TreatmentManager* manager, TreatmentInjuryLog* record);
  // 0 lets the button send a request; any other state makes it invalid.
  void SetFriendState();
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<TextUnit> _owner_name_text;
  engine::ObjRef<TextUnit> _friend_state_text;
  engine::ObjRef<TextUnit> _treatment_time_text;
  engine::ObjRef<TreatmentManager> _treatment_manager;
  TreatmentInjuryLog* _treatment_inijury_log = nullptr;
  RowPaths _paths;
};

// No list of the scene fills it; a layout may place it.
class TreatmentLogUnit : public engine::Component {
 public:
  using DelegateFriendCallback = std::function<void(int32_t owner_id)>;

  void Init(DelegateFriendCallback callback);
  void SetChara(int32_t chara_id, int32_t pose, int32_t costume);
  void SetOwner(int32_t owner_id, const std::string& name, const std::string& time, int32_t state);
  void SetState(int32_t state);
  int32_t GetOwnerId() const { return _owner_id; }
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_time;
  engine::ObjRef<TextUnit> _text_state;
  engine::ObjRef<ButtonAction> _button_friend;
  int32_t _owner_id = -1;
};

// The heroine icon of the rows and dialogs, on the layers of where it is shown.
void SetCharaIcon(ObjectIcon* icon, int32_t chara_id, int32_t pose, int32_t costume,
                  const char* layer, const char* sorting_layer, int32_t order);

}  // namespace Treatment
