#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/StdChara.h"
#include "engine/math/Math.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// The formation master "db/formation_data_m.dat": per formation its 11 slots (field position,
// place on the pitch drawing, line), ratings and display data. The master load builds it on
// its own thread and publishes it whole in the master store; a published master and its rows
// never change, so readers on any thread keep what they hold.
class FormationMasterData {
 public:
  static constexpr int32_t FORMATION_POSITION_NUM = 10;
  static constexpr int32_t FORMATION_MEMBER_NUM = 11;
  static constexpr int32_t FORMATION_ID_4_4_2_B = 10;
  static constexpr int32_t FORMATION_ID_3_2_5 = 11;
  static constexpr int32_t FORMATION_ID_2_6_2 = 12;
  static constexpr int32_t FORMATION_ID_4_2_4 = 13;
  static constexpr int32_t FORMATION_ID_4_3_3B = 16;

  // Field positions; position n has the id "position" + (n + 1).
  enum class FormationPosition : int32_t {
    INVALID = -1,
    RFW = 0,
    CFW = 1,
    LFW = 2,
    RMF = 3,
    CMF = 4,
    LMF = 5,
    RDF = 6,
    CDF = 7,
    LDF = 8,
    GK = 9,
  };

  // One formation. Slot n (1 to 11) is stored at index n - 1.
  class NODE {
   public:
    NODE() = default;
    // Every key optional; fails `status` on an integer key that is not a 32-bit integer
    // value, a non-text "img_name", a "formation_id" or coordinate that does not parse, or an
    // "lpos" whose first piece is shorter than two characters.
    NODE(const Dict& row, ReadStatus& status);

    int32_t GetFormationId() const { return _formation_id; }
    const std::string& GetTextInfo() const { return _text_info; }
    const std::string& GetFormationTypeStr() const { return _type; }
    // Slot 1..11; the empty text for any other slot number or a slot without an id.
    std::string GetPositionId_fromPositionIndex(int32_t slot) const;
    // Slot 1..11; NONE for any other slot number.
    StdChara::POSITION GetPosition_fromPositionIndex(int32_t slot) const;
    // Slot index 0..10: the field position its position id names; INVALID (logged) for an
    // index outside 0..10 or a slot without a readable position id.
    FormationPosition GetFormationPosition(int32_t slot_index) const;

    int32_t _formation_id = 0;
    int32_t _offence = 0;
    int32_t _defence = 0;
    std::string _type;
    int32_t _initial_flg = 0;
    int32_t _img_idx = 0;
    std::string _img_name;
    std::string _text_info;
    std::array<std::optional<std::string>, FORMATION_MEMBER_NUM> _postion_id_ary;
    std::array<engine::Vec2, FORMATION_MEMBER_NUM> _pos_ary;
    // The line of each slot; FW when the row does not say.
    std::array<StdChara::POSITION, FORMATION_MEMBER_NUM> _position_list = {};
  };
  using Node = std::shared_ptr<const NODE>;

  static constexpr const char* kTableName = "FormationMasterData";

  // The published master (an empty one before the master load).
  static std::shared_ptr<const FormationMasterData> Get();
  // The master load: appends one row per value in key order to the published master (it
  // never clears). A row that fails publishes nothing of this call and returns the failure.
  static ReadStatus SetData(const Dict& rows);

  // The first row with that id, or null.
  Node GetFormationDataNode(int32_t formation_id) const;
  // Every row by formation id; a later row with the same id replaces the earlier.
  std::map<int32_t, Node> GetFormationDataNode() const;
  const std::vector<Node>& GetNodeList() const { return _node_list; }

 private:
  std::vector<Node> _node_list;
};

}  // namespace GameLib
