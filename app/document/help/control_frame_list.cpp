#include "app/document/help/control_frame_list.h"

namespace app {

void TControlFrameList::AddOrReplace(TFormulField* AField, TControlFrame AControlFrame) {
  const int i = IndexOf(AField);
  if (i >= 0)
    FList[static_cast<size_t>(i)].ControlFrame = AControlFrame;
  else
    Add(AField, AControlFrame);
}

void TControlFrameList::Remove(TFormulField* AField) {
  const int i = IndexOf(AField);
  if (i >= 0) Delete(i);
}

int TControlFrameList::IndexOf(const TFormulField* AField) const {
  for (size_t i = 0; i < FList.size(); ++i)
    if (FList[i].Field == AField) return static_cast<int>(i);
  return -1;
}

}  // namespace app
