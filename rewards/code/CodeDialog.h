#pragma once

// The promotion code window: for a menu group with several campaigns the campaign list, for
// one campaign (or the one chosen) the code input page with its rewards; the first opening
// fetches the user's counts of every campaign ("web/code/get_code_data.php"). A code is sent
// as typed ("web/code/exe_code.php"); the server alone judges it: an error shows in the input's
// placeholder, a success as the reward banner, and a used-up campaign shows its completion
// text instead of the input. The code text of the master is never shown or logged.
//
// Window "Prefabs/codeInput_forPC/Canvas_codeInput": "window_dialog/ButtonClose",
// "window_dialog/select" (list page: "Text_title_sub", "contents/btn_set"), "window_dialog/input"
// (input page: "InputField", "btn_ok", "Text_title_sub", "window", "resultInfo" with "banner"
// and its "_dytext", "Text_complete"). Rows "Prefabs/codeInput_forPC/CodeInputListRow" (button
// with the label "Text") and "Prefabs/codeInput_forPC/CodeInputRewardListRow" ("Text").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/object/ObjectManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "rewards/code/CodeDataManager.h"

class ButtonAction;
class CanvasScrollControll;
class InputTextField;
class TextUnit;

class CodeDialog {
 public:
  static constexpr const char* kTemplate = "Prefabs/codeInput_forPC/Canvas_codeInput";
  static constexpr const char* kListRow = "Prefabs/codeInput_forPC/CodeInputListRow";
  static constexpr const char* kRewardRow = "Prefabs/codeInput_forPC/CodeInputRewardListRow";
  static constexpr const char* GET_URL = "web/code/get_code_data.php";
  static constexpr const char* EXE_URL = "web/code/exe_code.php";
  static constexpr const char* LOAD_KEY = "CodeDialogLoadCoroutine";
  static constexpr const char* PLACE_HOLDER_TEXT = "Please input your serial code or password.";
  static constexpr const char* REWARD_TEXT = "You've received a special reward!\n(#NAME#)";

  class CodeInputDialog {
   public:
    // The campaign's rewards, one row each, in the canvas list "Scroll View" of "window".
    class RewardList {
     public:
      void Init(engine::SceneObject* obj);
      void Setup(const std::vector<ObjectManager::ObjectData>& rewards);
      const std::vector<engine::ObjRef<engine::SceneObject>>& Rows() const {
        return _rewardListRowList;
      }

     private:
      engine::ObjRef<engine::SceneObject> _obj;
      engine::ObjRef<CanvasScrollControll> _canvasScrollControll;
      std::vector<engine::ObjRef<engine::SceneObject>> _rewardListRowList;
    };

    void Init(engine::SceneObject* page);
    void Setup(std::shared_ptr<CodeDataContainer> campaign);
    void SetupComplete();
    void SetActive(bool shown);
    // Runs the entry on the game manager's persistent behaviour.
    void Send();
    engine::Routine SendCoroutine();
    bool IsSending() const { return _sending; }

    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<InputTextField> _inputField;
    engine::ObjRef<ButtonAction> _btnOk;
    engine::ObjRef<TextUnit> _titleText;
    RewardList _rewardList;
    engine::ObjRef<engine::SceneObject> _resultInfoObj;
    engine::ObjRef<TextUnit> _bannerText;
    engine::ObjRef<engine::SceneObject> _textComplete;
    std::shared_ptr<CodeDataContainer> _codeDataContainer;

   private:
    bool _sending = false;
  };

  class CodeListDialog {
   public:
    using BtnFunc = std::function<void(std::shared_ptr<CodeDataContainer>)>;
    void Init(engine::SceneObject* page, BtnFunc action);
    void Setup(const std::vector<std::shared_ptr<CodeDataContainer>>& campaigns);
    void SetActive(bool shown);
    size_t ShownRows() const;

    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<engine::SceneObject> _rowParent;
    std::vector<engine::ObjRef<engine::SceneObject>> _rows;
    std::vector<std::shared_ptr<CodeDataContainer>> _campaigns;
    BtnFunc _btnFunc;
  };

  explicit CodeDialog(CodeDataManager& manager) : _codeDataManager(manager) {}
  ~CodeDialog();

  engine::Routine OpenCoroutine(int32_t group_id);
  engine::Routine LoadCoroutine();
  void OpenListDialog(const std::vector<std::shared_ptr<CodeDataContainer>>& campaigns);
  void OpenCodeInputDialog(std::shared_ptr<CodeDataContainer> campaign);
  void Close();
  bool IsOpen() const;

  CodeInputDialog& Input() { return _codeInputDialog; }
  CodeListDialog& List() { return _codeListDialog; }
  engine::SceneObject* Object() const { return _obj.get(); }

 private:
  void FindObj();
  void CloseToClose();
  // The reward pictures of every campaign, under LOAD_KEY (never released: the rows reuse them).
  void StartRewardLoads(engine::Component* runner);

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<ButtonAction> _btnClose;
  CodeInputDialog _codeInputDialog;
  CodeListDialog _codeListDialog;
  CodeDataManager& _codeDataManager;
};

namespace Rewards {

// The menu's campaigns: on this platform and in period, rebuilt from the master once its next
// refresh time has come.
CodeDataManager& CodeCampaigns();
std::vector<int32_t> CodeGroups();
// Opens the code window of the group on the game manager's persistent behaviour.
void OpenCodeWindow(int32_t group_id);
CodeDialog* OpenedCodeWindow();

}  // namespace Rewards
