/*
 * Keeps one library set and the bindings that draw forms from it in step. SetZestaw passes a new
 * or released set through TakeOn, which forgets who filled the old forms before the change
 * observers run; TransferZestaw swaps in a converted set itself, after the bindings have dropped
 * their main forms. Setting the initializing flag reaches the current set and is remembered for
 * the next one TakeOn receives.
 */
#include "app/modules/library/zestaw_vaxo_calc.h"

#include <algorithm>

#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

void TNotifyEventList::Add(const void* Key, TEvent Event) {
  // A key already listed keeps its first event; replacing it takes a Remove before the Add.
  for (const auto& [key, e] : FList)
    if (key == Key) return;
  FList.emplace_back(Key, std::move(Event));
}

void TNotifyEventList::Remove(const void* Key) {
  std::erase_if(FList, [Key](const auto& entry) { return entry.first == Key; });
}

void TNotifyEventList::Notify(void* Sender) const {
  // An observer removed during the round is still called from the copy, and one added waits for
  // the next round.
  const auto copy = FList;
  for (const auto& [key, e] : copy)
    if (e) e(Sender);
}

TZestawVaxoCalc::TZestawVaxoCalc(const TVaxoUtilsGlobalRec& Library) : FLibrary(Library) {}

TZestawVaxoCalc::~TZestawVaxoCalc() {
  // The observers run while zestaw is still held, so they can reach the set through Sender; it is
  // released last.
  UnlockMainForms();
  FOnDestroyList.Notify(this);
  FErrorList.Clear();
  zestaw.reset();
}

vaxo::IPtr<vaxo::IDataTransferSet> TZestawVaxoCalc::NewDataTransferSet(std::uint8_t Kind) const {
  vaxo::IPtr<vaxo::IDataTransferSet> set = FLibrary.NewDataTransferSet(Kind);
  if (set) {
    set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
    set->SetBuforDanychIdentyfikacyjnychAktywny(true);
  }
  return set;
}

void TZestawVaxoCalc::TakeOn(vaxo::IPtr<vaxo::IDataTransferSet> Set) {
  zestaw = std::move(Set);
  FFilledBy.clear();
  if (zestaw) zestaw->SetinitializingValues(FInitializingValues);
  FOnZestawChangeList.Notify(this);
}

void TZestawVaxoCalc::SetZestaw(std::uint8_t Kind) {
  if (Kind == 0) {
    if (zestaw) TakeOn(nullptr);
    return;
  }
  // RR() gives 0 when the kind cannot be read, and such a set is replaced. Asking for 2 with a set
  // of kind 2 changes nothing and notifies nobody.
  if (zestaw && RR() != 0 && RR() == Kind) return;
  TakeOn(NewDataTransferSet(Kind));
}

void TZestawVaxoCalc::TransferZestaw(std::uint8_t Kind) {
  if (!FLibrary.CheckConvertRodzajRozliczenia || !FLibrary.TransformZestawToRodzajRozliczenia ||
      !zestaw)
    return;
  vaxo::IPtr<vaxo::IDataTransferSet> next = FLibrary.TransformZestaw(zestaw.get(), Kind);
  // Without a converted set the old one stays, and the bindings keep their forms.
  if (!next) return;
  for (TPolaFormulVaxoCalc* b : FPolaFormul) b->DropMainForm();
  zestaw = std::move(next);
  FFilledBy.clear();
  zestaw->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
  zestaw->SetBuforDanychIdentyfikacyjnychAktywny(true);
}

void TZestawVaxoCalc::CalcAll(bool CheckAllErrors) {
  if (!zestaw) return;
  // Setting the opposite first makes the second call a change of value, whatever the set held
  // before.
  zestaw->SetCheckAllErrors(!CheckAllErrors);
  zestaw->SetCheckAllErrors(CheckAllErrors);
  zestaw->UpdateCalculations();
}

void TZestawVaxoCalc::LockMainForms() {
  // These extra references outlast a replacement of the set, until UnlockMainForms.
  FStoreZestaw = zestaw;
  for (TPolaFormulVaxoCalc* b : FPolaFormul) FStoreForms.push_back(b->CachedMainForm());
}

void TZestawVaxoCalc::UnlockMainForms() {
  FStoreForms.clear();
  FStoreZestaw.reset();
}

void TZestawVaxoCalc::RemoveFormWithoutDataTransfer() {
  // Its answer is not read: a form left behind is only calculated with the
  // set, nothing the user could act on.
  if (zestaw) zestaw->RemoveFormWithoutDataTransfer();
  // A freed form's place may be taken by a new one.
  FFilledBy.clear();
}

std::uint8_t TZestawVaxoCalc::RR() const {
  if (!zestaw) return 0;
  vaxo::TDataTransfer_RodzajRozliczenia kind{};
  if (zestaw->GetRodzajRozliczenia(&kind) != vaxo::S_OK) return 0;
  return static_cast<std::uint8_t>(kind);
}

bool TZestawVaxoCalc::RozliczCzyje() const {
  bool inheritance = false;
  if (zestaw) zestaw->GetRozliczPrzedsiebiorstwoWSpadku(&inheritance);
  return inheritance;
}

void TZestawVaxoCalc::SetInitializingValues(bool v) {
  FInitializingValues = v;
  if (zestaw) zestaw->SetinitializingValues(v);
}

void TZestawVaxoCalc::AddPolaFormul(TPolaFormulVaxoCalc* Binding) {
  if (std::find(FPolaFormul.begin(), FPolaFormul.end(), Binding) == FPolaFormul.end())
    FPolaFormul.push_back(Binding);
}

void TZestawVaxoCalc::RemovePolaFormul(TPolaFormulVaxoCalc* Binding) {
  std::erase(FPolaFormul, Binding);
  std::erase_if(FFilledBy, [Binding](const auto& entry) { return entry.second == Binding; });
}

const TPolaFormulVaxoCalc* TZestawVaxoCalc::FilledBy(const vaxo::IDataTransferForm* Form) const {
  const auto it = FFilledBy.find(Form);
  return it == FFilledBy.end() ? nullptr : it->second;
}

void TZestawVaxoCalc::SetFilledBy(const vaxo::IDataTransferForm* Form,
                                  const TPolaFormulVaxoCalc* Binding) {
  if (Form != nullptr) FFilledBy[Form] = Binding;
}

}  // namespace app
