#pragma once
// TUnwrappedFormIndex: which forms of a set's collection no listed wrapper
// shows, by model class in the collection's order. Every new form of a set
// first asks for such a form (one loaded with the return is wrapped rather
// than doubled); a walk over the collection and the wrappers for each ask
// made a set of N forms cost N^2.
//
// The index follows the collection by the forms' identifiers, which a tree
// hands out once: a form added since the last ask is found from the end of
// the collection (forms are only ever appended), and one freed since is
// dropped when its identifier no longer names a node. The wrappers tell it
// when they are listed and unlisted, with the identifier of the form they
// showed then: a wrapper that lost its form meanwhile (the form was freed)
// is still counted off the right form.
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace calc {

class TDataTransferForm;
class TFormulDataList;
class TFormularz;

class TUnwrappedFormIndex {
 public:
  // AWrapper became listed; false when it was listed already.
  bool Listed(const TDataTransferForm* AWrapper);
  // AWrapper left the list; false when it was not listed.
  bool Unlisted(const TDataTransferForm* AWrapper) noexcept;
  // AWrapper is listed (the list's membership without a search of it).
  bool IsListed(const TDataTransferForm* AWrapper) const {
    return FListed.find(AWrapper) != FListed.end();
  }
  // Every wrapper left the list.
  void Clear() noexcept;
  // The collection indexed so far was freed: its identifiers mean nothing
  // any more, and every listed wrapper lost its form with it.
  void CollectionFreed() noexcept;

  // The first form of the class (in the collection's order) that no listed
  // wrapper shows and that AAccept accepts; nullptr when there is none.
  TFormularz* First(TFormulDataList& ACollection, std::string_view AClass,
                    const std::function<bool(TFormularz&)>& AAccept);

 private:
  struct TKnown {
    std::string_view Class;  // the model's class name (static text)
    std::uint64_t Order = 0;
  };

  // Forms appended since the last ask become known, in the collection's
  // order. A collection other than the one indexed starts the index afresh.
  void Follow(TFormulDataList& ACollection);
  void Wrapped(int AId);
  void Unwrapped(int AId) noexcept;
  // The collection's forms are known no more (the wrappers still are).
  void Forget() noexcept;

  const TFormulDataList* FCollection = nullptr;
  std::uint64_t FNextOrder = 0;
  std::unordered_map<int, TKnown> FKnown;
  // By class: the known forms no listed wrapper shows, by order.
  std::map<std::string_view, std::map<std::uint64_t, int>, std::less<>> FUnwrapped;
  // Listed wrapper -> the identifier of its form when it was listed (0: no
  // form of a collection).
  std::unordered_map<const TDataTransferForm*, int> FListed;
  // Form identifier -> how many listed wrappers show it.
  std::unordered_map<int, int> FWrapCount;
};

}  // namespace calc
