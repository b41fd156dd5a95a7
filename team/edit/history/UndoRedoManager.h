// The one-step command history of the team edit: the last change can be taken back and
// applied again; a new change drops whatever step was kept.
#pragma once

#include <functional>
#include <memory>
#include <vector>

// One recorded change: applied, taken back, applied again.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Do() = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
};

class UndoRedoManager {
 public:
  // Raised with the manager when CanUndo (respectively CanRedo) really changes.
  using ChangeHandler = std::function<void(UndoRedoManager& sender)>;
  using HandlerId = int;

  // A command made of two calls: Do and Redo run the first, Undo the second.
  class Command : public ICommand {
   public:
    Command(std::function<void()> do_method, std::function<void()> undo_method)
        : doMethod(std::move(do_method)), undoMethod(std::move(undo_method)) {}
    void Do() override { Invoke(doMethod); }
    void Undo() override { Invoke(undoMethod); }
    void Redo() override { Invoke(doMethod); }

   private:
    static void Invoke(const std::function<void()>& method) {
      if (method) method();
    }
    std::function<void()> doMethod;
    std::function<void()> undoMethod;
  };

  // Records the command in place of any earlier step and runs its Do.
  void Do(std::unique_ptr<ICommand> command);
  void Do(std::function<void()> do_method, std::function<void()> undo_method);
  // Nothing (and no event) without a step to take back, respectively to apply again.
  void Undo();
  void Redo();

  bool CanUndo() const { return canUndo; }
  bool CanRedo() const { return canRedo; }

  HandlerId SubscribeCanUndoChange(ChangeHandler handler);
  HandlerId SubscribeCanRedoChange(ChangeHandler handler);
  void Unsubscribe(HandlerId id);

 private:
  struct Subscription {
    HandlerId id;
    bool undo_flag;
    ChangeHandler handler;
  };
  using Stack = std::vector<std::unique_ptr<ICommand>>;
  void Replay(Stack& from, Stack& to, void (ICommand::*run)());
  void UpdateFlags();
  void SetCanUndo(bool value);
  void SetCanRedo(bool value);
  void Raise(bool undo_flag);
  HandlerId Subscribe(bool undo_flag, ChangeHandler handler);

  // Each holds at most one command.
  Stack undo;
  Stack redo;
  bool canUndo = false;
  bool canRedo = false;
  std::vector<Subscription> _subscriptions;
  HandlerId _next_id = 1;
};
