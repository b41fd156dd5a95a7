#pragma once

// The list of one challenge tab: each challenge's current stage from the user's record as one
// row, receivable first, then not yet reached, then completed, each group by challenge id.
// `ChallengeDaily`, `ChallengeTotal` and `ChallengeNova` are the three tabs' lists.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "missions/challenge/ChallengeMasters.h"
#include "missions/challenge/ChallengeRow.h"

class ScrollControlList;

namespace Challenge {

class ChallengeSceneManager;

class ChallengeTabList : public engine::Component {
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Challenge/ChallengeRow";
  using TypeMap = std::map<int32_t, std::shared_ptr<const ChallengeTypeDataM>>;

  explicit ChallengeTabList(int32_t tab) : _tab(tab) {}

  void SetChallengeSceneManager(ChallengeSceneManager* manager);
  // True when a row is receivable. `daily_end` is the end of the daily rows' time.
  bool InitItemList(const ChallengeCondiitonDataMFactoryByType& factory, const TypeMap& types,
                    const Dict& user_records, std::optional<DateTime> daily_end = std::nullopt);
  void ResetList();
  void ChangeScrollList(bool open_view, bool scroll_top);
  int32_t GetClearNum() const { return static_cast<int32_t>(_obj_recieve.size()); }
  int32_t GetNoClearNum() const {
    return static_cast<int32_t>(_obj_not_clear.size() + _obj_recieve.size());
  }
  // The rows in the order shown.
  std::vector<ChallengeRow*> Rows() const;
  int32_t Tab() const { return _tab; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::SceneObject* InitRecord(const ChallengeCondiitonDataM& stage,
                                  const ChallengeTypeDataM* type, const Value& record,
                                  bool completed, std::optional<DateTime> daily_end);
  void ChangeScrollDrawObj(const std::vector<engine::ObjRef<engine::SceneObject>>& rows);
  static void ChangeScrollNoDrawObj(const std::vector<engine::ObjRef<engine::SceneObject>>& rows);

  int32_t _tab;
  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _parent;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_clear;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_not_clear;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_recieve;
  engine::ObjRef<ChallengeSceneManager> _challenge_scene_manager;
};

class ChallengeDaily : public ChallengeTabList {
 public:
  ChallengeDaily() : ChallengeTabList(0) {}
};

class ChallengeTotal : public ChallengeTabList {
 public:
  ChallengeTotal() : ChallengeTabList(1) {}
};

class ChallengeNova : public ChallengeTabList {
 public:
  ChallengeNova() : ChallengeTabList(2) {}
};

}  // namespace Challenge
