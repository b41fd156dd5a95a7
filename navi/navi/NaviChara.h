#pragma once

// The speaking heroine of many screens: a layered portrait beside a typing message window,
// with an optional name label and tap balloon. She speaks the lines of the screen's place
// whose conditions hold now, group after group with one line drawn by weight from each,
// answers taps on her with voiced reactions and motions, and plays celebration effects. The
// whole navigator is a touch button whose press runs the tap reaction. A static registry
// lists the navigators that show a heroine, so that a scene switch hides them all.
//
// Template properties (besides the button's): "chara" (the CharaBase), "msg" (the Message),
// "textName" (a TextUnit), "tapMessage" (a ButtonAction), "messageLine". The effect objects
// lie at the paths of EffectPath below the navigator.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/line/SerifData.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "navi/navi/NaviCharaDefs.h"
#include "ui/control/ButtonAction.h"

class CharaBase;
class Message;
class TextUnit;
namespace StdChara {
class CharaDataEx;
}

class NaviChara : public ButtonAction {
 public:
  using PLACE_ID = NaviCharaDefs::PLACE_ID;
  using CONDITION_ID = NaviCharaDefs::CONDITION_ID;
  using ACTION = NaviCharaDefs::ACTION;
  using EFFECT = NaviCharaDefs::EFFECT;
  using COMMENT_DATA = NaviCharaDefs::COMMENT_DATA;
  using CharaLoadData = NaviCharaDefs::CharaLoadData;
  using Line = std::shared_ptr<GameLib::SerifData>;
  using Lines = std::vector<Line>;
  using Cards = std::map<int32_t, std::shared_ptr<StdChara::CharaDataEx>>;

  static constexpr int32_t _default_wait = 1000;
  static constexpr const char* bundle_loead_key = "SerifAssetBundleKey";
  static constexpr const char* kVoiceGroup = "navi_chara";

  // A placement of a borrowed navigator on one page.
  struct TransformSetup {
    engine::Vec3 _localPosition{0.0f, 0.0f, 0.0f};
    engine::Vec3 _localScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 _localEulerAngles{0.0f, 0.0f, 0.0f};
    engine::Vec3 _charaLocalPosition{0.0f, -2.0f, 0.0f};
    engine::Vec2 _charaLoaclScale{0.8f, 0.8f};
    int32_t _layer = 0;

    void SetupByNaviChara(const NaviChara& navi);
    void Execution(NaviChara& navi) const;
  };

  // --- the heroine ---
  void SetChara(int32_t chara_id, int32_t pose, int32_t costume, int32_t face, bool dere,
                bool update);
  void SetChara(const StdChara::CharaDataEx& card, int32_t face, bool dere);
  int32_t GetChara() const;
  int32_t GetPose() const;
  int32_t GetCostume() const;
  CharaBase* GetCharaBase() const { return _chara.get(); }
  Message* GetMessage() const { return _msg.get(); }
  void ShowChara();
  void HideChara();
  void ShowWindow();
  void HideWindow();
  int32_t GetMessageLine() const { return _message_line; }
  void set_is_tap(bool flag) { _is_tap = flag; }

  // --- the lines of a screen ---
  // The comment groups of the place and its tap lines (navigator master unless the place is
  // the home or the treatment and a heroine is given). FAVOR and INJURY test the cards of the
  // dictionary, holding when there is none.
  void SetSerifForList(int32_t place, int32_t chara_id, const Cards* cards);
  void AddCommentData(const Lines& lines);
  void AddCommentData(int32_t order, int32_t rate, int32_t chara, int32_t face, bool dere,
                      std::string name, std::string comment, bool mouth_anim, int32_t wait,
                      int32_t action);
  // One drawn comment of a group; -1 the group after the one shown last.
  void UpdateComment(int32_t order);
  void SetTapCommentData(const Lines& lines);
  void TapAction();

  // --- one-off lines, reactions, voice ---
  void SetComment(const GameLib::SerifData& line, bool repeat, bool voice);
  void SetComment(const std::string& name, const std::string& text, bool mouth_anim, int32_t chara,
                  int32_t face, bool dere, int32_t wait, int32_t action,
                  const std::optional<GameLib::SerifData::SerifVoiceData>& voice_data, bool repeat,
                  bool voice);
  void SetCommentNext(const std::string& name, const std::string& text, bool mouth_anim,
                      int32_t chara, int32_t face, bool dere, int32_t wait, int32_t action);
  void SetCommentReaction(const GameLib::SerifData& line);
  void SetCommentReaction(int32_t chara, int32_t face, bool mouth_anim, bool dere, int32_t action,
                          const std::optional<GameLib::SerifData::SerifVoiceData>& voice_data,
                          bool voice);
  bool PlayNaviVoice(int32_t chara_id, int32_t voice_id, std::function<void()> finish);
  static void StopNaviVoice();
  // Lips for a voice someone else starts: marks a reaction, waits up to `wait_frames` for a
  // navigator voice to play, flaps the lips while it plays, then ends the reaction and its
  // motion. The heroine and voice are the caller's for the record; the wait reads the group.
  engine::Routine ReactionCoroutine(int32_t chara_id, int32_t voice_id, int32_t wait_frames);
  void SetAction(int32_t action);

  // --- effects ---
  void SetEffect(EFFECT effect, bool sound);
  void StopEffect(EFFECT effect);
  void StopEffectAll(bool create);
  static const char* EffectPath(EFFECT effect);

  // --- static ---
  // FAVOR and INJURY hold without a card (they read its injury, which refreshes it).
  static bool IsSerifCondition(const GameLib::SerifData& line, StdChara::CharaDataEx* card,
                               bool& is_tap);
  static Line LotSerifData(const Lines& lines);
  static bool LoadSerifData(engine::Component* runner, std::vector<CharaLoadData> entries);
  static bool IsLoadingSerifData() { return _is_loading; }
  static void ReleaseAssetSerifData();
  static void DisableChara();
  // The navigators that show a heroine now (destroyed ones read null).
  static const std::vector<engine::ObjRef<NaviChara>>& RegisteredNavigators() {
    return _navi_chara_list;
  }

  void Start() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<CharaBase> _chara;
  engine::ObjRef<Message> _msg;
  bool _mouse_anim = true;
  engine::ObjRef<TextUnit> _text_name;
  int32_t _message_line = 22;
  std::map<int32_t, std::vector<COMMENT_DATA>> _comment_data;
  int32_t _comment_order = -1;
  COMMENT_DATA _comment_data_now;
  struct TapLine {
    Line serif_data;
    int32_t count = 0;  // the tap period
  };
  // By line id, in the order stored.
  std::vector<std::pair<int32_t, TapLine>> _tap_comment_data;
  int32_t _tap_count = 0;
  engine::ObjRef<ButtonAction> _tap_message;
  bool _is_tap = true;
  bool _reaction = false;
  int32_t _pose = 0;
  int32_t _costume = 0;
  std::optional<std::map<EFFECT, engine::ObjRef<engine::SceneObject>>> _obj_effect;

  static inline std::vector<engine::ObjRef<NaviChara>> _navi_chara_list;
  static inline bool _is_loading = false;

 private:
  friend class NaviCharaPreload;

  void Register();
  // ClearSpriteCache, InitBase (no update), InitFace (update), SetDere. A heroine given as an
  // eight-digit appearance code brings her own pose and costume; none (0) keeps the portrait.
  void Redraw(int32_t chara, int32_t face, bool dere);
  void ShowMessage(const std::string& text, std::function<void()> on_end);
  void ShowName(const std::string& name);
  void StopCommentRoutines();
  std::string CommentText(const std::string& text) const;
  void FillEffects();
  engine::Routine NextComment(int32_t wait);
  engine::Routine AgainComment(int32_t wait);
  engine::Routine WaitAfterComment(int32_t wait);
  engine::Routine EffectCoroutine(EFFECT effect, bool sound);
  static engine::Routine LoadAssetSerifData(engine::Component* runner,
                                            std::vector<CharaLoadData> entries);
};
