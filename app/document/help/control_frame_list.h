#pragma once
// The fields the form view draws with an edit frame, in the order the
// frames were given, each with its kind of frame.
#include <vector>

#include "app/controls/editing/edited_field.h"

namespace app {

class TFormulField;

struct TRControlFrameList {
  TFormulField* Field = nullptr;
  TControlFrame ControlFrame = cf_none;
};

class TControlFrameList {
 public:
  int Count() const { return static_cast<int>(FList.size()); }
  void Add(TFormulField* AField, TControlFrame AControlFrame) {
    FList.push_back({AField, AControlFrame});
  }
  // Changes the frame of the field's first entry, or appends one.
  void AddOrReplace(TFormulField* AField, TControlFrame AControlFrame);
  // Deletes the field's first entry.
  void Remove(TFormulField* AField);
  // -1 when absent.
  int IndexOf(const TFormulField* AField) const;
  const TRControlFrameList& GetItems(int index) const {
    return FList.at(static_cast<size_t>(index));
  }
  void SetItems(int index, const TRControlFrameList& Value) {
    FList.at(static_cast<size_t>(index)) = Value;
  }
  void Delete(int index) { FList.erase(FList.begin() + index); }

 private:
  std::vector<TRControlFrameList> FList;
};

}  // namespace app
