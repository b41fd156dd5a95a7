// The scroll list's recycled rows: a small pool rebound to the entries in and around the view.
#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/list/ScrollControlList.h"

void ScrollControlList::CreateBaseObject(engine::SceneObject* a_obj, int a_num,
                                         const DelegateFunc& a_init_callback,
                                         const DelegateFunc& a_update_callback) {
  if (!a_obj) return;
  for (int i = 0; i < a_num; ++i)
    AddBaseObject(engine::Instantiate(a_obj), a_init_callback, a_update_callback);
}

void ScrollControlList::AddBaseObject(engine::SceneObject* a_obj,
                                      const DelegateFunc& a_init_callback,
                                      const DelegateFunc& a_update_callback) {
  if (!a_obj) return;
  auto* row = a_obj->GetOrAddComponent<ScrollControlListObject>();
  row->SetInitCallback(a_init_callback);
  row->SetUpdateCallback(a_update_callback);
  const int slot = static_cast<int>(_list_objcet.size());
  row->SetIndex(slot);
  SetObjectParam(a_obj, slot);
  _list_objcet.emplace_back(row);
}

void ScrollControlList::SetBaseObjectList(const std::vector<Data>& a_object_list) {
  _object_list = a_object_list;
  _num = static_cast<int>(_object_list->size());
}

void ScrollControlList::RemoveBaseObject(const Data& a_target) {
  if (!_object_list) return;
  auto it = std::find(_object_list->begin(), _object_list->end(), a_target);
  if (it != _object_list->end()) _object_list->erase(it);
  _num = static_cast<int>(_object_list->size());
  SetListNoneActive(_num == 0);
}

void ScrollControlList::UpdateBaseObject(bool a_init, bool a_force) {
  int first_row = _focus_pos;
  if (_dir_y == 0 || _dir_y == 1) first_row -= _reverse_offset;
  first_row = std::max(0, first_row);

  const int data_count = _object_list ? static_cast<int>(_object_list->size()) : 0;
  const int pool = static_cast<int>(_list_objcet.size());
  std::vector<int> wanted;
  for (int i = 0; i < pool; ++i) {
    const int entry = first_row * _cols + i;
    if (entry >= data_count) break;
    wanted.push_back(entry);
  }

  // Rows that still show a wanted entry keep it and get no callback.
  std::vector<ScrollControlListObject*> kept(wanted.size(), nullptr);
  std::vector<ScrollControlListObject*> free_rows;
  for (const auto& ref : _list_objcet) {
    ScrollControlListObject* row = ref.get();
    if (!row) continue;
    const int index = row->index();
    if (!wanted.empty() && index >= wanted.front() && index <= wanted.back() &&
        !kept[index - wanted.front()]) {
      kept[index - wanted.front()] = row;
    } else {
      row->SetIndex(-1);
      free_rows.push_back(row);
    }
  }

  std::size_t next_free = 0;
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    ScrollControlListObject* row = kept[k];
    const bool fresh = row == nullptr;
    if (fresh) {
      if (next_free >= free_rows.size()) break;
      row = free_rows[next_free++];
    }
    const int entry = wanted[k];
    row->gameObject()->SetActive(true);
    row->SetIndex(entry);
    row->gameObject()->SetLocalPosition(GetListPos(entry));
    if (fresh || a_force) {
      const Data& data = (*_object_list)[static_cast<std::size_t>(entry)];
      if (a_init) row->InitData(data);
      row->UpdateData(data);
    }
  }
  for (; next_free < free_rows.size(); ++next_free)
    free_rows[next_free]->gameObject()->SetActive(false);
}

void ScrollControlList::UpdateFocus(bool a_force) {
  if (!_use_base_object) return;
  _out_range_disable = false;
  // Rows count from the content's rest place, which need not be zero.
  const float y = ScrollOffset().y;
  const int visible_row = _interval.y != 0.0f ? static_cast<int>(std::floor(y / _interval.y)) : 0;
  if (a_force || visible_row != _focus_pos) {
    _focus_pos = visible_row;
    UpdateBaseObject(true, false);
  }
}
