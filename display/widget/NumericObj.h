// A number shown by prepared place objects with digit children, commas and a sign.
#pragma once

// A number drawn with prepared child objects: one place object per decimal place ("1", "10",
// "100", ... under the number object), each holding ten digit pictures "0" to "9". Packs to
// the right (ones in place 0) or to the left, shows comma objects between groups of three and
// moves an optional sign object next to the number.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class NumericObj : public engine::Component {
 public:
  void SetNum(int64_t num, engine::SceneObject* sign = nullptr);
  void SetNum(std::string_view num, engine::SceneObject* sign = nullptr);
  void SetLeftPacking(bool flag) { _left_packing = flag; }
  void UpdateNum();
  // Collects the place objects when none are set, then redraws.
  void Startup();
  void SetActive(bool flag);
  // None past the end.
  engine::SceneObject* GetNumObjcet(int32_t index) const;
  // Shows the place object with only its digit child `digit`.
  static void SetNumObj(engine::SceneObject* place, int32_t digit);
  // Hides every digit of the place object.
  static void ClearNumObj(engine::SceneObject* place);

  const std::string& val() const { return _val; }
  int32_t placeCount() const { return static_cast<int32_t>(_num_obj_ary.size()); }

  void Awake() override;
  // "places" and "commas" (paths of child objects, first place / first comma first),
  // "sign" (path of the sign object), "leftPacking".
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<engine::ObjRef<engine::SceneObject>> _num_obj_ary;
  std::vector<engine::ObjRef<engine::SceneObject>> _comma_obj_ary;

 private:
  void PackRight();
  void PackLeft();
  // A place shows a digit character, and is hidden for any other one ("-", ",").
  static void ShowChar(engine::SceneObject* place, char c);
  void ResolvePaths();

  std::string _val;
  bool _left_packing = false;
  engine::ObjRef<engine::SceneObject> _obj_sign;
  bool _sign_position = false;
  engine::Vec3 _default_sign_position;
  std::vector<std::string> _place_paths;
  std::vector<std::string> _comma_paths;
  std::string _sign_path;
};
