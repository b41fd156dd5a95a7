#pragma once

// The story balloon: the speaker's name, the balloon picture of the row's kind and frame, the
// line typed into it, the wait mark, and the buttons that hide and bring back the balloon.
// The balloon is a touch button whose press goes to the story player; other scenes borrow it
// as a display (SetBalloon, SetMessageText, SetName).
//
// Template properties (besides the button's): "_text_name" (name label), "_text_message"
// (the label the line is typed on), "_obj_balloon" (20 pictures: kinds NORMAL, JAGGY, FLUFFY,
// MIND for each of the frames none, left, centre, right, own: picture (kind - 2) + 4 x frame),
// "_obj_wait", "_btn_close_player", "_btn_close_owner", "_btn_open".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "story/player/StdAdv.h"
#include "ui/control/ButtonAction.h"
#include "ui/text/Message.h"

class TextUnit;

namespace Adv {

class AdvChara;

// What the balloon asks of the scene it plays in (the story player).
class AdvMessageOwner {
 public:
  virtual ~AdvMessageOwner() = default;
  // The frame of the current row; -1 keeps the frame.
  virtual int32_t GetFuchi() const = 0;
  virtual void SetCharaMouse(bool on, AdvChara* slot) = 0;
  // Goes on to the next row (a row without a line goes on by itself).
  virtual void Next() = 0;
  // The tap on the balloon.
  virtual void Action() = 0;
  virtual bool GetSkip() const = 0;
  virtual bool finish_flg() const = 0;
};

class AdvMessage : public ButtonAction {
 public:
  using Callback = std::function<void()>;
  using WordMap = Message::WordMap;

  static constexpr int32_t LINE_WIDTH = 37;
  static constexpr int32_t FRAME_NUM = 5;
  static constexpr int32_t KIND_NUM = 4;
  static constexpr int32_t FRAME_OWN = 4;

  // Shows the balloon of a kind and frame (-1: the story player's frame) and returns the kind
  // it took (AUTO becomes the face's kind).
  StdAdv::BALLOON_TYPE SetBalloon(StdAdv::BALLOON_TYPE type, int32_t face, int32_t frame);
  // Sets the line (none shows the empty line): typed one unit a frame unless at once; the
  // callback runs when the typing reaches the end. Lines with "@" break there and are not
  // wrapped, others wrap at LINE_WIDTH font sizes.
  void SetMessageText(const std::optional<std::string>& text, bool centering, bool at_once,
                      Callback callback);
  // "#NAME#" and "#TEAM_NAME#" become the owner's and the team's names.
  void SetName(const std::optional<std::string>& name);

  // A row's line, name, kind and centring; shown by MessageStart once its command completed.
  void Next(AdvChara* slot, const std::optional<std::string>& line,
            const std::optional<std::string>& name, StdAdv::BALLOON_TYPE balloon, bool centering);
  // Shows the row's balloon, name and line; a row without a line of its own shows the last
  // line again and goes on to the next row.
  void MessageStart(AdvChara* slot);
  void MessageEnd();
  // Shows the whole line at once.
  void Comp();
  void Action() override;

  void AddBallonCloseFunc(DelegateFunc callback);
  void AddBallonOpenFunc(DelegateFunc callback);
  bool IsMessageWait() const;
  StdAdv::BALLOON_TYPE GetBalloon() const { return _balloon_type; }
  int32_t GetFuchi() const { return _fuchi; }
  std::string GetName() const;
  void SetNameVisible(bool visible);
  void SetWaitIcon(bool visible);
  bool IsWaitIcon() const;
  void SetReplaceWordMap(std::shared_ptr<const WordMap> map) { _replace_word_map = std::move(map); }
  const std::optional<std::string>& GetMessageText() const { return _message_text; }
  bool IsCentering() const { return _isCentering; }
  Message* GetMessage() const { return _message.get(); }
  // The text now shown on the line's label.
  std::string ShownText() const;

  void Awake() override;
  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  AdvMessageOwner* Owner() const;

  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_message;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_balloon;
  engine::ObjRef<Message> _message;
  engine::ObjRef<engine::SceneObject> _obj_wait;
  engine::ObjRef<ButtonAction> _btn_close_player;
  engine::ObjRef<ButtonAction> _btn_close_owner;
  engine::ObjRef<ButtonAction> _btn_open;

  bool _message_update = false;
  bool _isCentering = false;
  std::string _name;
  std::optional<std::string> _message_text;
  StdAdv::BALLOON_TYPE _balloon_type = StdAdv::BALLOON_TYPE::NORMAL;
  int32_t _fuchi = 0;
  std::shared_ptr<const WordMap> _replace_word_map;
};

}  // namespace Adv
