/*
 * Keeps error lines and a list of children for each object and links the objects into a tree
 * through FParent. A child registered by AttachToParent holds one reference on its parent and
 * gives it back in its destructor. Counting, reading and clearing errors run up the parent chain,
 * while AddError writes to the object's own lines alone.
 */
#include "app/framework/interfaced/kelt2_objects.h"

#include <algorithm>

namespace app {

TKelt2MainObjectState::TKelt2MainObjectState(TKelt2MainObjectState* Parent, bool noParentRef)
    : FParent(Parent), noParentRef(noParentRef) {}

TKelt2MainObjectState::~TKelt2MainObjectState() {
  FErrors.clear();
  if (attached_ && FParent != nullptr) FParent->RemoveObj(this);
  FObjList.clear();
}

void TKelt2MainObjectState::AttachToParent() {
  if (FParent != nullptr && !noParentRef && !attached_) {
    attached_ = true;
    FParent->AddObj(this);
  }
}

int TKelt2MainObjectState::AddObj(TKelt2MainObjectState* obj) {
  StateAddRef();
  FObjList.push_back(obj);
  return static_cast<int>(FObjList.size()) - 1;
}

void TKelt2MainObjectState::RemoveObj(TKelt2MainObjectState* obj) {
  const auto it = std::find(FObjList.begin(), FObjList.end(), obj);
  if (it == FObjList.end()) return;
  // The entry goes first, because StateRelease may free this object and no member may be touched
  // after it.
  FObjList.erase(it);
  StateRelease();
}

TKelt2MainObjectState* TKelt2MainObjectState::GetObjects(int index) const {
  if (index < 0 || index >= ObjectCount())
    throw vaxo::Exception("Indeks listy obiektów poza zakresem (" + std::string(__FILE__) + ":" +
                          std::to_string(__LINE__) + ")");
  return FObjList[static_cast<std::size_t>(index)];
}

void TKelt2MainObjectState::AddError(int ErrID, const QStringList& texts) {
  const QString line = QString::number(ErrID) + u'=' + texts.join(u' ');
  if (FErrors.contains(line, Qt::CaseInsensitive)) return;
  FErrors.append(line);
}

std::int32_t TKelt2MainObjectState::CountErrors() const {
  std::int32_t count = static_cast<std::int32_t>(FErrors.size());
  if (FParent != nullptr) count += FParent->CountErrors();
  return count;
}

void TKelt2MainObjectState::ClearErrors() {
  FErrors.clear();
  if (FParent != nullptr) FParent->ClearErrors();
}

// Own lines come first, then the parent's: with 2 own and 3 inherited lines, index 3 becomes index
// 1 of the parent. The check against CountErrors also ensures that FParent is not null when the
// call is passed on.
std::int32_t TKelt2MainObjectState::ErrorCode(std::int32_t Index) const {
  if (Index < 0 || Index >= CountErrors()) return 0;
  const auto own = static_cast<std::int32_t>(FErrors.size());
  if (Index < own) {
    const QString& line = FErrors[Index];
    bool ok = false;
    const int code = line.left(line.indexOf(u'=')).toInt(&ok);
    return ok ? code : 0;
  }
  return FParent->ErrorCode(Index - own);
}

}  // namespace app
