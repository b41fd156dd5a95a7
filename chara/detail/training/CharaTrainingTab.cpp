#include "chara/detail/training/CharaTrainingTab.h"

#include "chara/detail/training/CharaTraining.h"
#include "chara/detail/training/ConfirmCharaTrainingBuy.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

class TrainingTab : public CharaDetailTab {
 public:
  explicit TrainingTab(CharaTraining* tab) : _tab(tab) {}
  void Setup(int32_t man_id, const std::optional<std::string>&) override {
    if (_tab) _tab->Setup(man_id);
  }
  void Open() override {
    if (_tab) _tab->Open();
  }
  void Close() override {
    if (_tab) _tab->Close();
  }
  void OnDestoryScene() override {
    if (_tab) _tab->OnDestoryScene();
  }

 private:
  engine::ObjRef<CharaTraining> _tab;
};

}  // namespace

std::unique_ptr<CharaDetailTab> MakeCharaTrainingTab(const CharaDetailTabContext& context) {
  engine::SceneObject* parent = context.parent ? context.parent : context.root;
  engine::SceneObject* made = engine::Instantiate(CharaTraining::TEMPLATE, parent);
  auto* tab = made ? made->GetComponent<CharaTraining>() : nullptr;
  if (!tab) {
    engine::LogError(std::string("CharaTraining: no tab from ") + CharaTraining::TEMPLATE);
    return nullptr;
  }
  made->SetName("CharaTrainingParent");
  engine::SceneObject* dialogs = context.root ? context.root : made;
  engine::SceneObject* buy = engine::Instantiate(CharaTraining::BUY_TEMPLATE, dialogs);
  tab->SetConfirmCharaTrainingBuy(buy ? buy->GetComponent<ConfirmCharaTrainingBuy>() : nullptr);
  tab->Init(context.sort_filter, context.update_routine, dialogs);
  tab->Close();
  return std::make_unique<TrainingTab>(tab);
}

}  // namespace Chara
