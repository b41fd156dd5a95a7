#pragma once

// The story stage: a character slot (a heroine portrait or a story item picture, placed,
// moved, shaken and hopping through its motion holder), the background and the fade plane.
// Each is a template component type; the slot's template is "Prefabs/Adv/AdvChara".

#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "story/player/StdAdv.h"

class AdvItem;
class CharaBase;
class TransUnit2D;

namespace Adv {

// Template properties: "_chara" (the layered portrait, CharaBase), "_item" (the item picture).
class AdvChara : public engine::Component {
 public:
  using Callback = std::function<void()>;
  enum class TYPE : int32_t { NONE = -1, CHARA = 0, ITEM = 1 };

  static constexpr float BASE_LINE_CHARA = -4.2f;
  static constexpr float BASE_LINE_ITEM = 0.7f;
  static constexpr const char* LAYER = "Scroll";

  // CHARA: `chara` the packed appearance id, `param` the face (last two digits) with the
  // blush layer for 100 to 199. ITEM: `chara` the story item id.
  void Init(TYPE type, int32_t chara, int32_t param);
  void InitChara(int32_t chara, int32_t face, bool dere);
  // The item picture from the data cache entry of its URL; a picture missing there shows
  // nothing (logged), the slot still counts as an item.
  void InitItem(int32_t item_id);
  void Delete();
  void SetPos(StdAdv::POS pos, bool update);
  // From the stage position (NONE: where the slot stands) to another, leaning on the way.
  void Move(StdAdv::POS from_pos, StdAdv::POS to_pos, float time, Callback callback);
  // Between two points, y relative to the base line; the stage position is kept.
  void Move(float from_x, float from_y, float to_x, float to_y, float time, Callback callback);
  void MoveComp();
  void Jump(Callback callback);
  void JumpComp();
  void Shake(float power);
  void ShakeComp();
  void SetDere(bool dere);
  void SetMouthAnim(bool on);

  TYPE GetCharaType() const { return _type; }
  StdAdv::POS GetPos() const { return _pos; }
  float BaseLine() const { return _base_line; }
  int32_t GetId() const;
  int32_t GetFace() const;
  engine::SceneObject* GetSceneObject() const;
  TransUnit2D* GetTrans() const { return _trans.get(); }
  CharaBase* GetPortrait() const { return _chara.get(); }
  AdvItem* GetItem() const { return _item.get(); }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void StartMove(engine::Vec2 from, engine::Vec2 to, float time, Callback callback);
  void ToStageLayer();

  engine::ObjRef<CharaBase> _chara;
  engine::ObjRef<AdvItem> _item;
  engine::ObjRef<TransUnit2D> _trans;
  TYPE _type = TYPE::NONE;
  StdAdv::POS _pos = StdAdv::POS::NONE;
  float _base_line = 0.0f;
};

// The background: the first sprite of the sheet "bg/bg_NNNN". Template property: "_trans"
// (the object's own motion holder when not given).
class AdvBg : public engine::Component {
 public:
  // Nothing for -1 or the id shown.
  void SetBg(int32_t bg);
  int32_t GetBg() const { return _bg; }
  void Shake(float power);
  void ShakeComp();
  TransUnit2D* GetTrans() const { return _trans.get(); }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TransUnit2D> _trans;
  int32_t _bg = -1;
};

// The full-screen fade plane over the stage. Template property: "_trans" (the object's own
// motion holder when not given).
class AdvFade : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // From transparent to the opaque colour (a is not used: a fade out ends opaque).
  void FadeOut(float r, float g, float b, float a, float time, Callback callback);
  // From the last fade out's colour, opaque, to transparent (black before any).
  void FadeIn(float time, Callback callback);
  // A running fade jumps to its end colour.
  void FadeComp();
  bool IsRunning() const { return _running; }
  engine::Color GetColor() const { return _color; }

  void Awake() override;
  void LateUpdate() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::SpriteRenderer* Renderer() const;

  engine::ObjRef<TransUnit2D> _trans;
  engine::Color _color{0.0f, 0.0f, 0.0f, 0.0f};
  bool _running = false;
};

}  // namespace Adv
