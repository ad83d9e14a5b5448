/*
 * Holds what the wrappers of attachments do beyond naming their kind. PIT/B and PIT/Z settle
 * between them how long a tied PIT/B lives, US/PW reads and sets its page through the model
 * registry, and UPO-A refills its positions from the stored receipt text after a recalculation.
 */
#include "calc/transfer/wrappers/annex_wrappers.h"

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/forms.h"
#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/upo/upo_receipt.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/model_access.h"
#include "shared/exception.h"

namespace calc {

// ---------------------------------------------------------------------------
// PIT/B and PIT/Z

void TDataTransferPITB::BeforeRelease() noexcept {
  // A count of 2 means one reference besides the one being let go; the code below acts only when a
  // PIT/Z is tied to this PIT/B.
  if (!AutoFree() || FLockMainRelease || RefCount() != 2) return;
  auto* holder = dynamic_cast<TDataTransferForm_*>(ParentForm());
  if (holder == nullptr) return;
  TDataTransferForm_::TListaZalacznikow* list = holder->ListaZawierajaca(this);
  if (list == nullptr || list->Wrappery.size() < 2 || list->Wrappery.front() != this) return;
  TDataTransferPITZ* tied = nullptr;
  for (TDataTransferForm* child : holder->ChildForms())
    if (auto* z = dynamic_cast<TDataTransferPITZ*>(child); z != nullptr && z->PITB() == this) {
      tied = z;
      break;
    }
  if (tied == nullptr) return;
  if (dynamic_cast<TDataTransferPITSkala*>(holder) != nullptr) {
    // The holder's PIT/Z will be given the next PIT/B when this one ends.
    DropReference();
  } else if (dynamic_cast<TDataTransferPIT36L*>(holder) != nullptr) {
    // The flag makes a nested BeforeRelease return at once while SetPITB drops the hold on this
    // PIT/B.
    FLockMainRelease = true;
    tied->SetPITB(nullptr);
    FLockMainRelease = false;
  }
}

void TDataTransferPITZ::BeforeDestruction() noexcept {
  TDataTransferForm_::BeforeDestruction();
  FPITB_DoTegoPITZ.reset();
}

void TDataTransferPIT2K::BeforeDestruction() noexcept {
  TDataTransferForm_::BeforeDestruction();
  FPITD_DoTegoPIT2K.reset();
}

// ---------------------------------------------------------------------------
// US/PW

namespace {

// A result that is not null has at least two options, so callers use items 0 and 1 without a check
// of their own.
TPFEnum* StronyPolecenia(TFormularz* AForm) {
  if (AForm == nullptr) return nullptr;
  const TStronyUSPWModelu* strony = TRejestrDostepuDoModeli::Biblioteki().Strony(AForm);
  if (strony == nullptr) return nullptr;
  TPFEnum* option = strony->Strony(AForm);
  return option != nullptr && option->EnumCount() >= 2 ? option : nullptr;
}

}  // namespace

vaxo::TDataTransfer_CzyJestem TDataTransferUSPW::GetCzyJestem() {
  TPFEnum* option = StronyPolecenia(Formularz());
  if (option == nullptr) return vaxo::jestem_niewim;
  // Page 1 is tested first and wins if both are marked.
  if (option->GetItems(0)->Value()) return vaxo::jestem_USPW1;
  if (option->GetItems(1)->Value()) return vaxo::jestem_USPW2;
  return vaxo::jestem_niewim;
}

void TDataTransferUSPW::SetCzyJestem(vaxo::TDataTransfer_CzyJestem Value) {
  // Any other value is ignored before the form is looked at, so it does not throw even for an
  // order without pages.
  if (Value != vaxo::jestem_niewim && Value != vaxo::jestem_USPW1 && Value != vaxo::jestem_USPW2)
    return;
  if (StronyPolecenia(Formularz()) == nullptr)
    throw vaxo::Exception("Polecenie przelewu nie ma wyboru odcinka.");
  UstawStrone(Value != vaxo::jestem_USPW1);
}

void TDataTransferUSPW::UstawStrone(bool ADruga) {
  if (TPFEnum* option = StronyPolecenia(Formularz())) option->GetItems(ADruga ? 1 : 0)->Check();
}

// ---------------------------------------------------------------------------
// UPO-A

void TDataTransferUPOA::UpdateCalculations() {
  TDataTransferForm_::UpdateCalculations();
  try {
    std::string stored;
    if (TDataTransferItem* own = FindItemByAnalytic("UPOA.UpoData")) stored = own->GetAsString();
    if (stored.empty()) {
      if (ParentForm() != nullptr)
        stored = ParentForm()->GetUPOData();
      else
        stored = FUPOData;
    }
    // FZastosowano is needed because FZastosowaneUPOData starts empty: without it a first run with
    // empty text would look already applied.
    if (FZastosowano && stored == FZastosowaneUPOData) return;

    vaxo::TStringList entries;
    // When nothing is current, entries stays empty and the positions are still set from it.
    const std::string current = ExtractCurrentUPO(stored);
    if (!current.empty()) {
      vaxo::TStringList parts;
      parts.SetStrictDelimiter(true);
      parts.SetCommaText(current);
      FillUPOFields(entries, parts.Values("XML"), parts.Values("UPO"),
                    KodyUrzedowSkarbowych_v4() + KodyUrzedowSkarbowych_v3(), "", false);
    }
    // One refusal does not stop the loop: the other positions are still filled, and only the
    // record of success is withheld, so the next call tries again.
    bool whole = true;
    for (std::int32_t i = 0; i < ItemCount(); ++i) {
      TDataTransferItem* item = GetItem(i);
      if (item->GetnrPola() == 0) continue;
      auto* position = dynamic_cast<TDataTransferStringWithoutPF*>(item);
      if (position == nullptr || !position->SetResult(entries.Values(item->GetSymbol())))
        whole = false;
    }
    if (!whole) return;
    FZastosowaneUPOData = stored;
    FZastosowano = true;
  } catch (...) {
    // A receipt that cannot be read leaves the positions as they were.
  }
}

}  // namespace calc
