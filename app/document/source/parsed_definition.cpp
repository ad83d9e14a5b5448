/*
 * Reads a definition's text into elements owned by the pattern and gives them to forms as copies
 * or shared. Read lets a temporary list hold the elements until all are known to be copyable, then
 * takes them over one by one. Both ways of handing out register the recorded pictures first.
 */
#include "app/document/source/parsed_definition.h"

#include "app/document/source/qrd_reader.h"

namespace app {

TParsedDefinition::~TParsedDefinition() {
  // The pattern took no picture use, so its elements give none up.
  for (const std::unique_ptr<TSourceElement>& e : FElements) e->PictureName.clear();
}

std::shared_ptr<const TParsedDefinition> TParsedDefinition::Read(const QStringList& S,
                                                                 int DefPageNum) {
  TPictureRegistrationLog log;
  TSourceElementList list;
  // Stands before the reading, so that a throw or the early return below still runs DestroySources
  // on whatever the list holds.
  struct TFreeSources {
    TSourceElementList& list;
    ~TFreeSources() { list.DestroySources(); }
  } free{list};
  ReadQRDSource(&S, &list, DefPageNum);
  std::shared_ptr<TParsedDefinition> d(new TParsedDefinition());
  d->FRegistrations = log.Take();
  d->FElements.reserve(static_cast<std::size_t>(list.Count()));
  d->FShown.reserve(static_cast<std::size_t>(list.Count()));
  // All elements are checked before the first is moved, so on a refusal the list is still their
  // one owner.
  for (int i = 0; i < list.Count(); ++i) {
    if (!NewSourceElementOfKind(*std::as_const(list).GetSource(i))) return nullptr;
  }
  for (int i = 0; i < list.Count(); ++i) {
    std::unique_ptr<TSourceElement> e(list.GetSource(i));
    // The slot is emptied at once because e owns the element now; otherwise the guard would reach
    // it a second time.
    list.SetSource(i, nullptr);
    // The uses this reading took end here, as when its form closes; each
    // form that shows the pattern takes them again.
    if (!e->PictureName.isEmpty()) {
      UnregisterPicture(e->PictureName);
      d->FPictureNames.push_back(e->PictureName);
    }
    // The plain pointer stays valid after the move below, which moves the owner and not the
    // element.
    d->FShown.push_back(e.get());
    d->FElements.push_back(std::move(e));
  }
  list.Clear();
  return d;
}

void TParsedDefinition::RegisterPictures() const {
  for (const TPictureRegistration& r : FRegistrations)
    RegisterPicture(r.HexData, r.PictureType, r.PictureName);
}

void TParsedDefinition::CopyTo(TSourceElementList& List) const {
  RegisterPictures();
  for (const std::unique_ptr<TSourceElement>& from : FElements)
    List.Add(CopySourceElement(*from).release());
}

void TParsedDefinition::ShareTo(TSourceElementList& List) const {
  RegisterPictures();
  List.AddShared(shared_from_this(), FShown, FPictureNames);
}

}  // namespace app
