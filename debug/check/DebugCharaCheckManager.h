// A developer scene comparing one heroine sprite drawn from four texture resolutions, shown
// at the same size one at a time.
#pragma once

// Template properties: "scroll" (the carousel whose selected page gives the sprites their
// render layer), "page" (the page set up; 0), "charaParent", "buttons" and "texts" (one per
// test sprite, four each). The textures lie under "Texture/_Test/".

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class ScrollControl;
class TextUnit;

class DebugCharaCheckManager : public CommonManager {
 public:
  static constexpr const char* kSceneName = "debug_chara_check";
  static constexpr const char* kLayoutTemplate = "Prefabs/Debug/DebugCharaCheckScene";
  static constexpr const char* kTexturePath = "Texture/_Test/";

  struct TestSprite {
    std::string_view name;
    std::string_view scale;  // each texture's enlargement undone
  };
  static constexpr std::array<TestSprite, 4> kTestSprites{{{"00010000x1", "1.000"},
                                                           {"00010000x1.25", "0.800"},
                                                           {"00010000x1.6", "0.625"},
                                                           {"00010000x2", "0.500"}}};

  // Its textures come with the program: neither the install nor a log-in is needed.
  DebugCharaCheckManager() {
    _install_start = false;
    _check_login = false;
  }

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Init() override;
  void Preparation() override {}

  void Initialize(int32_t page);
  void UpdateChara(int32_t index);

  engine::ObjRef<ScrollControl> _scroll;
  int32_t _page = 0;
  std::map<int32_t, bool> _page_init;
  engine::ObjRef<engine::SceneObject> _obj_chara;
  std::vector<engine::ObjRef<ButtonAction>> _button_list;
  std::vector<engine::ObjRef<TextUnit>> _text_list;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_list;
};

void RegisterDebugCharaCheckComponents();
