// Writing a number into its place objects: right or left packing, commas, the sign and the
// digit switches.
#include "display/widget/NumericObj.h"

#include "display/ChildPath.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

// Turns a number into text and spreads its characters over prepared place objects. Both SetNum
// forms end in UpdateNum, which picks one of two packings, and these show or hide each place
// through ShowChar. Awake resolves the configured paths, then Startup collects places if there are
// still none and redraws, so a value set before that is kept and shown.
void NumericObj::SetNum(int64_t num, engine::SceneObject* sign) {
  SetNum(std::to_string(num), sign);
}

void NumericObj::SetNum(std::string_view num, engine::SceneObject* sign) {
  _val = std::string(num);
  // The sign is replaced on every call, so a call without one leaves no sign to move.
  _obj_sign = sign;
  UpdateNum();
}

void NumericObj::UpdateNum() {
  if (_left_packing) {
    PackLeft();
  } else {
    PackRight();
  }
}

void NumericObj::ShowChar(engine::SceneObject* place, char c) {
  if (!place) return;
  if (c >= '0' && c <= '9') {
    SetNumObj(place, c - '0');
  } else {
    place->SetActive(false);
  }
}

void NumericObj::PackRight() {
  const int32_t length = static_cast<int32_t>(_val.size());
  const int32_t places = placeCount();
  // Place 0 takes the last character: "1234" puts 4 in place 0 and 1 in place 3. With too few
  // places the leading characters are dropped.
  for (int32_t p = 0; p < length && p < places; ++p)
    ShowChar(_num_obj_ary[static_cast<size_t>(p)].get(), _val[static_cast<size_t>(length - 1 - p)]);
  for (int32_t p = length; p < places; ++p) ClearNumObj(_num_obj_ary[static_cast<size_t>(p)].get());

  if (length >= 1 && !_comma_obj_ary.empty()) {
    for (auto& comma : _comma_obj_ary)
      if (comma) comma->SetActive(false);
    // One comma per full group of three below the first digit: 3 characters give 0, 4 give 1 and 7
    // give 2.
    const size_t shown = static_cast<size_t>((length - 1) / 3);
    for (size_t i = 0; i < shown && i < _comma_obj_ary.size(); ++i)
      if (_comma_obj_ary[i]) _comma_obj_ary[i]->SetActive(true);
  }

  if (_obj_sign) {
    // The sign's own position is remembered once, before the first move, because later calls would
    // read a place's position instead.
    if (!_sign_position) {
      _default_sign_position = _obj_sign->position();
      _sign_position = true;
    }
    // The sign goes to the first place the number leaves free, or back to its remembered position
    // when every place is used.
    engine::SceneObject* beyond =
        length < places ? _num_obj_ary[static_cast<size_t>(length)].get() : nullptr;
    _obj_sign->SetWorldPosition(beyond ? beyond->position() : _default_sign_position);
  }
}

void NumericObj::PackLeft() {
  const int32_t length = static_cast<int32_t>(_val.size());
  const int32_t places = placeCount();
  for (int32_t i = length - 1; i >= 0; --i) {
    // The last character lands in the last place: 2 characters in 5 places fill indexes 3 and 4.
    // Once the index drops below 0 the remaining leading characters have no place.
    const int32_t p = places - length + i;
    if (p < 0) break;
    ShowChar(_num_obj_ary[static_cast<size_t>(p)].get(), _val[static_cast<size_t>(i)]);
  }
}

void NumericObj::Startup() {
  if (_num_obj_ary.empty()) {
    engine::SceneObject* self = gameObject();
    const int count = self->childCount();
    std::string power = "1";
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i, power += '0') names.push_back(power);
    // Places are listed in child order, not sorted by name, so the children's order decides which
    // index each one gets.
    for (engine::SceneObject* child : self->children()) {
      for (const std::string& name : names) {
        if (child->name() == name) {
          _num_obj_ary.emplace_back(child);
          break;
        }
      }
    }
  }
  UpdateNum();
}

void NumericObj::SetActive(bool flag) {
  gameObject()->SetActive(flag);
}

engine::SceneObject* NumericObj::GetNumObjcet(int32_t index) const {
  if (index < 0 || index >= placeCount()) return nullptr;
  return _num_obj_ary[static_cast<size_t>(index)].get();
}

void NumericObj::SetNumObj(engine::SceneObject* place, int32_t digit) {
  if (!place) return;
  // A place hidden for a "-" or "," earlier shows again once it holds a digit.
  place->SetActive(true);
  ClearNumObj(place);
  if (engine::SceneObject* pic = place->Find(std::to_string(digit))) pic->SetActive(true);
}

void NumericObj::ClearNumObj(engine::SceneObject* place) {
  if (!place) return;
  for (engine::SceneObject* child : place->children()) child->SetActive(false);
}

void NumericObj::ResolvePaths() {
  auto resolve = [this](const std::string& path) {
    return FindChildOrLog(*gameObject(), path, "NumericObj");
  };
  // Each path adds an entry whatever the lookup returns, which keeps the later indexes in step
  // with the configured list.
  for (const std::string& path : _place_paths) _num_obj_ary.emplace_back(resolve(path));
  for (const std::string& path : _comma_paths) _comma_obj_ary.emplace_back(resolve(path));
  if (!_sign_path.empty()) _obj_sign = resolve(_sign_path);
  // Emptied so that another call would not append the same places twice.
  _place_paths.clear();
  _comma_paths.clear();
}

void NumericObj::Awake() {
  ResolvePaths();
  Startup();
}

void NumericObj::ReadProperties(const engine::PropertyReader& reader) {
  _place_paths = reader.GetStringList("places");
  _comma_paths = reader.GetStringList("commas");
  _sign_path = reader.GetString("sign", "");
  _left_packing = reader.GetBool("leftPacking", false);
}

PITCH_REGISTER_COMPONENT(NumericObj)
