// The input forms the host adds and removes through the root, and the
// conversion to a spouses' settlement a form of the spouse needs first.
#include <string_view>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/root/asystent.h"
#include "calc/convert/set_converter.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"

namespace calc::assistant {
namespace {

// Adds input forms for a person, or removes them by index, through the tree of holders. An add
// first makes sure that a set exists and, for kdMal, that it is a spouses' settlement, asking the
// user and converting the set if not. It then looks for the first free index, has the holder made
// there and marks it as not created by the assistant. A PITR can also live inside a PIT11, whose
// holder is then its parent. A refused question or a missing holder ends an add with false.
constexpr const char* kKonwersjaNaMalzonkow =
    "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO.";
constexpr const char* kKonwersjaNaOsobno =
    "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO.";

// The set holds a form of that kind of the person at index.
bool AsyFormAtIndex(vaxo::IDataTransferSet& set, THolderKind kind, vaxo::TKogoDanePIT kogo,
                    std::int32_t index, bool version_23) {
  // Only presence matters: the pointer the getter fills is tested and dropped on return. A kind
  // without a case reports no form, so the search in DodajFormularz stops at index 0 for it.
  switch (kind) {
    case THPIT11: {
      vaxo::IPtr<vaxo::IDataTransferPIT11> r;
      if (version_23)
        set.GetPIT11_23(kogo, index, false, &r);
      else
        set.GetPIT11_24(kogo, index, false, &r);
      return static_cast<bool>(r);
    }
    case THPITR: {
      vaxo::IPtr<vaxo::IDataTransferPITR> r;
      set.GetPITR_19(kogo, index, false, &r);
      return static_cast<bool>(r);
    }
    case THPIT40A11A: {
      vaxo::IPtr<vaxo::IDataTransferPIT40A11A> r;
      set.GetPIT40A11A_19(kogo, index, false, &r);
      return static_cast<bool>(r);
    }
    case THPIT8C: {
      vaxo::IPtr<vaxo::IDataTransferPIT8C> r;
      set.GetPIT8C_9(kogo, index, false, &r);
      return static_cast<bool>(r);
    }
    case THPITOP: {
      vaxo::IPtr<vaxo::IDataTransferPITOP> r;
      set.GetPITOP(kogo, index, false, &r);
      return static_cast<bool>(r);
    }
    default:
      return false;
  }
}

}  // namespace

bool TAsystent::CheckRequiredConversionForMalzonek() {
  const TEnumRodzajRozliczenia current = FHolder->GetRodzajRozliczenia();
  if (current == rroMalzonkowRazem || current == rroMalzonkowOsobno) return true;
  FHolder->UpdateAvaibleRodzajRozliczenia();
  const auto& available = FHolder->AvaibleRodzajRozliczenia();
  // 2 stands for refusal and stays if no dialogs object is set or neither settlement is available.
  // 0 leads to rrMalzonkowRazem and 1 to rrMalzonkowOsobno; larger values return false before
  // anything is released or converted.
  std::uint8_t answer = 2;
  if (available.contains(rroMalzonkowRazem)) {
    if (FAsystentDialogsIntf)
      answer = FAsystentDialogsIntf->PytanieOKonwersje(kKonwersjaNaMalzonkow, true, true);
  } else if (available.contains(rroMalzonkowOsobno)) {
    if (FAsystentDialogsIntf)
      answer = FAsystentDialogsIntf->PytanieOKonwersje(kKonwersjaNaOsobno, true, false);
  }
  if (answer > 1) return false;
  FHolder->ReleaseFormsCreatedByAssistant();
  auto* set = ImplOf<TDataTransferSet>(FHolder->GetZestaw().get());
  if (set == nullptr) return false;
  TKonwerterZestawu converter(*set);
  vaxo::IPtr<vaxo::IDataTransferSet> converted =
      converter.KonwertujDo(answer == 0 ? vaxo::rrMalzonkowRazem : vaxo::rrMalzonkowOsobno);
  if (!converted) return false;
  FHolder->SetZestaw(converted.get());
  return true;
}

bool TAsystent::DodajFormularz(THolderKind kind, TKogoDane kogo, bool version_23) {
  if (!FHolder->GetZestaw()) return false;
  if (kogo == kdMal && !CheckRequiredConversionForMalzonek()) return false;
  // Fetched only after the conversion check, which may have put another set into the holder; a
  // pointer taken earlier could refer to the old one.
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = FHolder->GetZestaw();
  const vaxo::TKogoDanePIT who = THolder::Convert(kogo);
  // With forms at 0 and 1 the search ends at 2, and the holder is made there. A gap is filled
  // first: with forms at 0 and 2 the new one gets 1.
  std::int32_t index = 0;
  while (AsyFormAtIndex(*zestaw, kind, who, index, version_23)) ++index;
  THolder* holder = FHolder->FHolder(kind, kogo, true, index, vaxo::rp_Default);
  if (holder == nullptr) return false;
  // The user's own form: the synchronisation keeps it.
  holder->MarkFormsNotCreatedByAssistant();
  return true;
}

bool TAsystent::DodajPIT11(std::string_view version, TKogoDane kogo) {
  // Only the exact text 23 selects GetPIT11_23 in the search; other text leads to GetPIT11_24.
  return DodajFormularz(THPIT11, kogo, version == "23");
}

bool TAsystent::DodajPITR(TKogoDane kogo) { return DodajFormularz(THPITR, kogo, false); }

bool TAsystent::DodajPIT40A11A(TKogoDane kogo) { return DodajFormularz(THPIT40A11A, kogo, false); }

bool TAsystent::DodajPIT8C(TKogoDane kogo) { return DodajFormularz(THPIT8C, kogo, false); }

bool TAsystent::DodajPITOP(TKogoDane kogo) { return DodajFormularz(THPITOP, kogo, false); }

bool TAsystent::DodajPITRdoPIT11(TKogoDane kogo, std::int32_t index) {
  THolder* pit11 = FHolder->FHolder(THPIT11, kogo, false, index, vaxo::rp_Default);
  if (pit11 == nullptr) return false;
  // The nested PITR sits at index 0 with kdUndef, since kogo and index already name the PIT11
  // around it; UsunPITRzPIT11 looks it up with the same pair.
  THolder* pitr = pit11->FHolder(THPITR, kdUndef, true, 0, vaxo::rp_Default);
  if (pitr == nullptr) return false;
  pitr->MarkFormsNotCreatedByAssistant();
  return true;
}

void TAsystent::UsunFormularz(THolderKind kind, TKogoDane kogo, std::int32_t index) {
  if (index < 0) return;
  if (THolder* holder = FHolder->FHolder(kind, kogo, false, index, vaxo::rp_Default))
    FHolder->Remove(holder);
}

void TAsystent::UsunPITRzPIT11(TKogoDane kogo, std::int32_t index) {
  if (index < 0) return;
  THolder* pit11 = FHolder->FHolder(THPIT11, kogo, false, index, vaxo::rp_Default);
  THolder* pitr =
      pit11 != nullptr ? pit11->FHolder(THPITR, kdUndef, false, 0, vaxo::rp_Default) : nullptr;
  // Removed through the PIT11's holder, its parent, not through the root's; the PIT11 itself
  // stays.
  if (pitr != nullptr) pit11->Remove(pitr);
}

void TAsystent::UsunPITSkala(TKogoDane kogo, std::int32_t index) {
  UsunFormularz(THPITSkala, kogo, index);
}

}  // namespace calc::assistant
