#pragma once
// The library set behind one open return: the holder owns the library's
// data-transfer set, creates it for a settlement kind, replaces or converts
// it when the kind changes, runs the full calculation, keeps the errors the
// library reports for the set as a whole, and knows the form bindings that
// draw their library forms from it, telling them when the set is replaced
// or the holder goes. The main window keeps one per return.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/modules/library/library_error_list.h"
#include "shared/data_transfer_set.h"

namespace app {

class TPolaFormulVaxoCalc;
class TVaxoUtilsGlobalRec;

// Observers, each filed under the object that registered it; an observer is
// listed once per key.
class TNotifyEventList {
 public:
  using TEvent = std::function<void(void* Sender)>;
  void Add(const void* Key, TEvent Event);
  void Remove(const void* Key);
  int Count() const { return static_cast<int>(FList.size()); }
  // Calls a copy of the list, so observers may unregister during the call.
  void Notify(void* Sender) const;

 private:
  std::vector<std::pair<const void*, TEvent>> FList;
};

class TZestawVaxoCalc {
 public:
  // Library: where sets are made; observed, it must outlive the holder.
  explicit TZestawVaxoCalc(const TVaxoUtilsGlobalRec& Library);
  ~TZestawVaxoCalc();
  TZestawVaxoCalc(const TZestawVaxoCalc&) = delete;
  TZestawVaxoCalc& operator=(const TZestawVaxoCalc&) = delete;

  // Kind 0 releases the set; 1 to 4 make a set of that kind unless the set
  // has it already.
  void SetZestaw(std::uint8_t Kind);
  // Converts the set into one of another kind; nothing without the
  // library's conversion entries or when the library gives no set.
  void TransferZestaw(std::uint8_t Kind);
  void CalcAll(bool CheckAllErrors);
  void LockMainForms();
  void UnlockMainForms();
  // Frees the library forms that no program form holds any more: a form
  // taken out of the return stays in the set until asked.
  void RemoveFormWithoutDataTransfer();

  vaxo::IDataTransferSet* Zestaw() const { return zestaw.get(); }
  const vaxo::IPtr<vaxo::IDataTransferSet>& ZestawPtr() const { return zestaw; }
  // The set's kind; 0 without a set.
  std::uint8_t RR() const;
  std::uint8_t RodzajRozliczenia() const { return RR(); }
  bool RozliczCzyje() const;
  bool TrwaTransfer() const { return FTrwaTransfer; }
  void SetTrwaTransfer(bool v) { FTrwaTransfer = v; }
  void SetInitializingValues(bool v);
  const TVaxoUtilsGlobalRec& Library() const { return FLibrary; }

  void AddOnZestawChange(const void* Key, TNotifyEventList::TEvent e) {
    FOnZestawChangeList.Add(Key, std::move(e));
  }
  void RemoveOnZestawChange(const void* Key) { FOnZestawChangeList.Remove(Key); }
  void AddOnDestroy(const void* Key, TNotifyEventList::TEvent e) {
    FOnDestroyList.Add(Key, std::move(e));
  }
  void RemoveOnDestroy(const void* Key) { FOnDestroyList.Remove(Key); }
  void AddPolaFormul(TPolaFormulVaxoCalc* Binding);
  void RemovePolaFormul(TPolaFormulVaxoCalc* Binding);
  const std::vector<TPolaFormulVaxoCalc*>& PolaFormul() const { return FPolaFormul; }
  // Returns of one kind of one person are worked out in the same library
  // form: it holds the data of the binding that wrote the whole of it
  // last; nil when none has since the set was made.
  const TPolaFormulVaxoCalc* FilledBy(const vaxo::IDataTransferForm* Form) const;
  void SetFilledBy(const vaxo::IDataTransferForm* Form, const TPolaFormulVaxoCalc* Binding);

  // Errors of the set as a whole, under number 0.
  TLibraryErrorList FErrorList;

 private:
  void TakeOn(vaxo::IPtr<vaxo::IDataTransferSet> Set);
  vaxo::IPtr<vaxo::IDataTransferSet> NewDataTransferSet(std::uint8_t Kind) const;

  const TVaxoUtilsGlobalRec& FLibrary;
  TNotifyEventList FOnZestawChangeList;
  TNotifyEventList FOnDestroyList;
  std::vector<TPolaFormulVaxoCalc*> FPolaFormul;
  // Observed both ways: a form is forgotten with its set, a binding when it
  // leaves the holder.
  std::unordered_map<const vaxo::IDataTransferForm*, const TPolaFormulVaxoCalc*> FFilledBy;
  std::vector<vaxo::IPtr<vaxo::IDataTransferForm>> FStoreForms;
  vaxo::IPtr<vaxo::IDataTransferSet> FStoreZestaw;
  bool FTrwaTransfer = false;
  bool FInitializingValues = true;
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw;
};

}  // namespace app
