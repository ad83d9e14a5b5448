#include "app/document/source/parsed_definition.h"

#include <typeindex>
#include <unordered_map>

#include "app/document/source/qrd_reader.h"

namespace app {
namespace {

using TMakeElement = std::unique_ptr<TSourceElement> (*)();

template <typename T>
std::unique_ptr<TSourceElement> MakeSourceElement() {
  return std::make_unique<T>();
}

// A new element of the same kind as e; nil for a kind the reader does not make.
std::unique_ptr<TSourceElement> NewElementOfKind(const TSourceElement& e) {
  static const std::unordered_map<std::type_index, TMakeElement> kinds = {
      {typeid(TSourceData), &MakeSourceElement<TSourceData>},
      {typeid(TSourceColors), &MakeSourceElement<TSourceColors>},
      {typeid(TSourceSheet), &MakeSourceElement<TSourceSheet>},
      {typeid(TSourceLine), &MakeSourceElement<TSourceLine>},
      {typeid(TSourceRectangle), &MakeSourceElement<TSourceRectangle>},
      {typeid(TSourceEllipse), &MakeSourceElement<TSourceEllipse>},
      {typeid(TSourceBackground), &MakeSourceElement<TSourceBackground>},
      {typeid(TSourceText), &MakeSourceElement<TSourceText>},
      {typeid(TSourceField), &MakeSourceElement<TSourceField>},
      {typeid(TSourceCheckBox), &MakeSourceElement<TSourceCheckBox>},
      {typeid(TSourcePicture), &MakeSourceElement<TSourcePicture>},
  };
  const auto it = kinds.find(typeid(e));
  return it == kinds.end() ? nullptr : it->second();
}

}  // namespace

TParsedDefinition::~TParsedDefinition() = default;

std::shared_ptr<const TParsedDefinition> TParsedDefinition::Read(const QStringList& S,
                                                                 int DefPageNum) {
  TPictureRegistrationLog log;
  TSourceElementList list;
  struct TFreeSources {
    TSourceElementList& list;
    ~TFreeSources() { list.DestroySources(); }
  } free{list};
  ReadQRDSource(&S, &list, DefPageNum);
  std::shared_ptr<TParsedDefinition> d(new TParsedDefinition());
  d->FRegistrations = log.Take();
  d->FElements.reserve(static_cast<std::size_t>(list.Count()));
  d->FPictureNames.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    if (!NewElementOfKind(*list.GetSource(i))) return nullptr;
  }
  for (int i = 0; i < list.Count(); ++i) {
    std::unique_ptr<TSourceElement> e(list.GetSource(i));
    list.SetSource(i, nullptr);
    // The uses this reading took end here, as when its form closes; each
    // copy takes them again.
    d->FPictureNames.push_back(e->PictureName);
    if (!e->PictureName.isEmpty()) UnregisterPicture(e->PictureName);
    e->PictureName.clear();
    d->FElements.push_back(std::move(e));
  }
  list.Clear();
  return d;
}

void TParsedDefinition::CopyTo(TSourceElementList& List) const {
  for (const TPictureRegistration& r : FRegistrations)
    RegisterPicture(r.HexData, r.PictureType, r.PictureName);
  for (std::size_t i = 0; i < FElements.size(); ++i) {
    const TSourceElement& from = *FElements[i];
    std::unique_ptr<TSourceElement> e = NewElementOfKind(from);
    from.AssignTo(*e);
    e->PictureName = FPictureNames[i];
    e->Aliases = from.Aliases;
    e->CorrectList.Assign(from.CorrectList);
    e->Fields = from.Fields;
    e->IdAkapitu = from.IdAkapitu;
    e->IdGR = from.IdGR;
    e->PustePolaPrzekreslone = from.PustePolaPrzekreslone;
    List.Add(e.release());
  }
}

}  // namespace app
