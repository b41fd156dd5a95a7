// The one-step command history of the team edit.
#include "team/edit/history/UndoRedoManager.h"

#include <algorithm>

void UndoRedoManager::Do(std::unique_ptr<ICommand> command) {
  if (!command) return;
  undo.clear();
  undo.push_back(std::move(command));
  // The flag is already set when the command runs.
  SetCanUndo(!undo.empty());
  undo.back()->Do();
  redo.clear();
  SetCanRedo(!redo.empty());
}

void UndoRedoManager::Do(std::function<void()> do_method, std::function<void()> undo_method) {
  Do(std::make_unique<Command>(std::move(do_method), std::move(undo_method)));
}

void UndoRedoManager::Undo() {
  Replay(undo, redo, &ICommand::Undo);
}

void UndoRedoManager::Redo() {
  Replay(redo, undo, &ICommand::Redo);
}

void UndoRedoManager::Replay(Stack& from, Stack& to, void (ICommand::*run)()) {
  if (from.empty()) return;
  std::unique_ptr<ICommand> command = std::move(from.back());
  from.pop_back();
  // Only the flag of `from` can change here, only that of `to` after the push.
  UpdateFlags();
  ((*command).*run)();
  to.push_back(std::move(command));
  UpdateFlags();
}

void UndoRedoManager::UpdateFlags() {
  SetCanUndo(!undo.empty());
  SetCanRedo(!redo.empty());
}

UndoRedoManager::HandlerId UndoRedoManager::SubscribeCanUndoChange(ChangeHandler handler) {
  return Subscribe(true, std::move(handler));
}

UndoRedoManager::HandlerId UndoRedoManager::SubscribeCanRedoChange(ChangeHandler handler) {
  return Subscribe(false, std::move(handler));
}

UndoRedoManager::HandlerId UndoRedoManager::Subscribe(bool undo_flag, ChangeHandler handler) {
  const HandlerId id = _next_id++;
  _subscriptions.push_back({id, undo_flag, std::move(handler)});
  return id;
}

void UndoRedoManager::Unsubscribe(HandlerId id) {
  std::erase_if(_subscriptions, [id](const Subscription& s) { return s.id == id; });
}

void UndoRedoManager::SetCanUndo(bool value) {
  if (canUndo == value) return;
  canUndo = value;
  Raise(true);
}

void UndoRedoManager::SetCanRedo(bool value) {
  if (canRedo == value) return;
  canRedo = value;
  Raise(false);
}

void UndoRedoManager::Raise(bool undo_flag) {
  // A handler may unsubscribe while being called: walk a copy.
  const std::vector<Subscription> subscriptions = _subscriptions;
  for (const Subscription& s : subscriptions)
    if (s.undo_flag == undo_flag && s.handler) s.handler(*this);
}
