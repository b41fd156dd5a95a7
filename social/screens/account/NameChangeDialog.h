// The settings window's two name dialogs: the owner name and the team name, one design with an
// input page, a success page and a failure page over one request.
#pragma once

// A dialog is a plain object over its template's object. The change routine runs on the game
// manager's persistent behaviour, so it ends even when the dialog is hidden meanwhile; the
// field is off while it runs and on again after any answer (or none). A refused name keeps the
// stored one. Paths: "Canvas_dialog/window_dialog/btn_close", "InputPage" with
// "Canvas/Input/InputField" (an InputTextField) and "Canvas/Input/btnChange", "SuccessPage",
// "FailedPage" with "Canvas/text_title_recieve".

#include <functional>
#include <memory>
#include <string>

#include "data/namechange/StdNameChange.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction2;
class InputTextField;
class TextUnit;

class NameChangeDialog {
 public:
  static constexpr const char* FAILED_MESSAGE =
      "\u30FBName too long\n\u30FBNo name entered\n\u30FBEmoji/unsupported characters "
      "used\n\u30FBForbidden words used";
  static constexpr const char* USE_DELAY_SPRITE_PATH_ARY[] = {"common/hotaru.png",
                                                              "common/c32_ui_v5.png"};

  class InputPage : public std::enable_shared_from_this<InputPage> {
   public:
    using Func = std::function<void()>;
    using FailedFunc = std::function<void(const std::string& message)>;

    void Init(engine::SceneObject* obj, NameChange::StdNameChange::Type type, Func success,
              FailedFunc failed);
    void FindObj();
    void Setup(const std::string& current_name);
    void SetActive(bool flag);
    bool IsFieldEnabled() const;
    InputTextField* Field() const { return _inputField.get(); }

    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<InputTextField> _inputField;
    engine::ObjRef<ButtonAction2> _btnChange;
    Func _successFunc;
    FailedFunc _failedFunc;

   private:
    engine::Routine ChangeNameCoroutine();
    NameChange::StdNameChange::Type _type = NameChange::StdNameChange::Type::OWNER;
  };

  virtual ~NameChangeDialog() = default;
  void Init(engine::SceneObject* obj);
  void FindObj();
  void Setup();
  void SetActive(bool flag);
  engine::SceneObject* GetObj() const { return _obj.get(); }
  void Success();
  void Failed(const std::string& message);
  InputPage* Page() const { return _inputPage.get(); }

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::SceneObject> _successPageObj;
  engine::ObjRef<engine::SceneObject> _failedPageObj;
  engine::ObjRef<TextUnit> _textFailed;
  engine::ObjRef<ButtonAction2> _btnClose;

 protected:
  virtual NameChange::StdNameChange::Type Type() const = 0;
  virtual std::string CurrentName() const = 0;
  // Stores an accepted name where it belongs and shows it.
  virtual void Store(const std::string& name) const = 0;
  void CloseHides();

  std::shared_ptr<InputPage> _inputPage;
};

class OwnerNameChangeDialog : public NameChangeDialog {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Other/Dialog_change_ownername";
  static std::unique_ptr<OwnerNameChangeDialog> Create();

 protected:
  NameChange::StdNameChange::Type Type() const override {
    return NameChange::StdNameChange::Type::OWNER;
  }
  std::string CurrentName() const override;
  void Store(const std::string& name) const override;
};

class TeamNameChangeDialog : public NameChangeDialog {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Other/Dialog_change_teamname";
  static std::unique_ptr<TeamNameChangeDialog> Create();

 protected:
  NameChange::StdNameChange::Type Type() const override {
    return NameChange::StdNameChange::Type::TEAM;
  }
  std::string CurrentName() const override;
  void Store(const std::string& name) const override;
};
