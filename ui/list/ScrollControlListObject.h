// A pooled row of a scroll list: the entry it shows and the screen's fill callbacks.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

// The component on each recycled row of a ScrollControlList. The list rebinds the row to the
// entries that come into view and runs the callbacks with that entry's data object.
class ScrollControlListObject : public engine::Component {
 public:
  // Data objects belong to the screen; the list only passes them on.
  using Data = std::shared_ptr<void>;
  using DelegateFunc = std::function<void(ScrollControlListObject* a_self, const Data& a_object)>;

  int index() const { return _index; }
  void SetIndex(int a_index) { _index = a_index; }

  void SetObjectParam(Data a_object_param) { _object_param = std::move(a_object_param); }
  const Data& GetObjectParam() const { return _object_param; }

  void SetInitCallback(DelegateFunc a_init_callback) {
    _init_callback = std::move(a_init_callback);
  }
  void SetUpdateCallback(DelegateFunc a_update_callback) {
    _update_callback = std::move(a_update_callback);
  }

  void InitData(const Data& a_object) {
    if (_init_callback) _init_callback(this, a_object);
  }
  void UpdateData(const Data& a_object) {
    if (_update_callback) _update_callback(this, a_object);
  }

 private:
  Data _object_param;
  DelegateFunc _init_callback;
  DelegateFunc _update_callback;
  int _index = -1;  // -1: free
};
