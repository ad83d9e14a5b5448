// The root of the assistant's tree: the return it fills, the refresh of the
// modules from the forms and the synchronisation after each change.
#include "calc/assistant/root/asystent.h"

#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/messages/form_checks.h"
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_col.h"
#include "calc/assistant/modules/identification/dane_identyfikacyjne_col.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/exception.h"

namespace calc::assistant {
namespace {

// Clears a flag when the scope ends, also after an error.
class TAsyFlagScope {
 public:
  explicit TAsyFlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TAsyFlagScope() { FFlag = false; }
  TAsyFlagScope(const TAsyFlagScope&) = delete;
  TAsyFlagScope& operator=(const TAsyFlagScope&) = delete;

 private:
  bool& FFlag;
};

const char* ConversionText(TEnumRodzajRozliczenia kind) {
  switch (kind) {
    case rroPodatnika:
      return "Wymagana jest konwersja na rozliczenie INDYWIDUALNE.";
    case rroMalzonkowRazem:
      return "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO.";
    case rroMalzonkowOsobno:
      return "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO.";
    default:
      return "";
  }
}

// The person's PIT-36/PIT-37 holds PIT-36 data in the given part.
bool HoldsPIT36Data(THolder* holder, TKogoDane part) {
  auto* skala = holder != nullptr ? dynamic_cast<TPITSkala*>(holder->Form()) : nullptr;
  return skala != nullptr && !skala->BrakDanychPIT36(part == kdMal ? 2 : 1);
}

}  // namespace

TAsystent::TAsystent() : FHolder(std::make_unique<THZestaw>(nullptr)) {}

TAsystent::~TAsystent() = default;

vaxo::IPtr<vaxo::IDataTransferSet> TAsystent::GetZestaw() const { return FHolder->GetZestaw(); }

void TAsystent::SetZestaw(vaxo::IDataTransferSet* pZestaw) {
  if (pZestaw != nullptr && ImplOf<TDataTransferSet>(pZestaw) == nullptr)
    throw vaxo::Exception(
        "Nieprawidłowe rzutowanie: zestaw formularzy nie pochodzi z tej biblioteki.");
  FReconstruction = !FHolder->GetZestaw();
  // Answers left from a return held before are no answers for this one.
  FDiscardAnswers = FReconstruction && FAnswersGiven;
  if (pZestaw != nullptr) FAnswersGiven = true;
  FHolder->SetZestaw(pZestaw);
}

void TAsystent::ReleseZestaw() { FHolder->SetZestaw(nullptr); }

TEnumRodzajRozliczenia TAsystent::RequiredRodzajRozliczenia() {
  TEnumRodzajRozliczenia result = FHolder->GetRodzajRozliczenia();
  result = TAsyNode::RequiredRodzajRozliczenia(result);
  result = TAsyNode::RequiredRodzajRozliczenia(result);
  if (result == rroMalzonkowRazem) {
    for (std::int32_t i = 0; i < FHolder->Count(); ++i) {
      const THolderKind kind = FHolder->GetItem(i)->Kind();
      if (kind == THPIT16A || kind == THPIT19A) return rroMalzonkowOsobno;
    }
  }
  return result;
}

vaxo::TPITSkalaRodzajPowiazan TAsystent::RequiredSkalaType(TKogoDane pKD,
                                                           vaxo::TPITSkalaRodzajPowiazan pValue) {
  const TEnumRodzajRozliczenia kind = FHolder->GetRodzajRozliczenia();
  const bool joint = kind == rroMalzonkowRazem;
  if (pKD == kdPod || joint) {
    THolder* holder = FHolder->PITSkala(kdPod);
    if (HoldsPIT36Data(holder, kdPod) || (joint && HoldsPIT36Data(holder, kdMal)))
      return vaxo::rp_PIT36;
  } else if (HoldsPIT36Data(FHolder->PITSkala(kdMal), kdPod)) {
    return vaxo::rp_PIT36;
  }
  return TAsyNode::RequiredSkalaType(pKD, pValue);
}

void TAsystent::DiscardAnswers() {
  for (TAsyNode* module : ModuleOrder())
    if (auto* col = dynamic_cast<TAsyCollection*>(module)) col->DiscardItems();
}

void TAsystent::RefreshModules() {
  for (TAsyNode* module : ModuleOrder()) module->Update();
}

void TAsystent::Update() {
  FHolder->UpdateAvaibleRodzajRozliczenia();
  if (!FHolder->GetZestaw()) return;
  {
    TAsyFlagScope updating(FInNodesUpdating);
    if (FReconstruction && FDiscardAnswers) DiscardAnswers();
    FDiscardAnswers = false;
    TAsyNode::Update();
    // The child relief is rebuilt from the forms as a whole; what it held
    // goes without emptying the forms it is rebuilt from.
    if (FReconstruction && FUlgaNaDzieci != nullptr) FUlgaNaDzieci->DiscardItems();
    RefreshModules();
    if (FPodatekZaplaconyZaGranica != nullptr) FPodatekZaplaconyZaGranica->UtworzBrakujacePodatki();
  }
  FReconstruction = false;
  bool accept = true;
  NotifyChange(this, this, accept);
}

bool TAsystent::SettlementAccepted() {
  const TEnumRodzajRozliczenia required = RequiredRodzajRozliczenia();
  FTargetRR = required;
  const TEnumRodzajRozliczenia current = FHolder->GetRodzajRozliczenia();
  if (required == current) return true;
  if (current == rroMalzonkowOsobno) {
    FTargetRR = rroMalzonkowOsobno;
    return true;
  }
  std::uint8_t answer = 3;
  const bool malzonkowie = required == rroMalzonkowRazem || required == rroMalzonkowOsobno;
  const bool razem = required == rroMalzonkowRazem;
  if (FAsystentDialogsIntf)
    answer = FAsystentDialogsIntf->PytanieOKonwersje(ConversionText(required), malzonkowie, razem);
  // An answer the question did not offer is refused: the answers need
  // another kind (a PIT-36L has no place in a joint return).
  switch (answer) {
    case 0:
      if (!razem) return false;
      FTargetRR = rroMalzonkowRazem;
      return true;
    case 1:
      if (!malzonkowie) return false;
      FTargetRR = rroMalzonkowOsobno;
      return true;
    case 2:
      return false;
    default:
      return true;
  }
}

void TAsystent::RewriteForms() {
  // As the program does: what the new kind cannot hold is named and nothing
  // is converted. The return is checked as the answers left it, before the
  // forms are emptied to be written again.
  const TEnumRodzajRozliczenia current = FHolder->GetRodzajRozliczenia();
  if (FTargetRR != rroUndefined && current != FTargetRR) {
    if (auto* set = ImplOf<TDataTransferSet>(FHolder->GetZestaw().get())) {
      TKonwerterZestawu converter(*set);
      const vaxo::TDataTransfer_RodzajRozliczenia kind = THolder::Convert(FTargetRR);
      const std::string przeszkody = converter.ObstaclesTo(kind, true);
      if (!przeszkody.empty()) {
        if (FAsystentDialogsIntf)
          FAsystentDialogsIntf->Komunikat(TKonwerterZestawu::ObstaclesText(przeszkody, kind));
        FTargetRR = current;
      }
    }
  }
  FHolder->ReleaseFormsCreatedByAssistant();
  // A form the host still holds stays in the return with what the modules
  // wrote into it; it gets its holder back so that they empty it as well.
  FHolder->Populate();
  ClearForms();
  FHolder->ReleaseAllEmptyForms();
  if (FTargetRR != rroUndefined && current != FTargetRR) {
    auto* set = ImplOf<TDataTransferSet>(FHolder->GetZestaw().get());
    if (set != nullptr) {
      TKonwerterZestawu converter(*set);
      vaxo::IPtr<vaxo::IDataTransferSet> converted =
          converter.KonwertujDo(THolder::Convert(FTargetRR));
      if (converted) FHolder->SetZestaw(converted.get());
    }
  }
  UpdateForms();
}

void TAsystent::Synchronize() {
  TAsyFlagScope updating(FInNodesUpdating);
  ClearUserMessages();
  RewriteForms();
  if (FDaneIdentyfikacyjne != nullptr) FDaneIdentyfikacyjne->UpdateForms_Direct();
  CheckErrors();
  // A person with more than one PIT-40A keeps one PIT-OP less.
  TKontrolaFormularza kontrola;
  for (TKogoDane kogo : {kdPod, kdMal})
    if (IlePIT40A(kogo) > 1) kontrola.JakJestPITOPToUsun(FHolder.get(), kogo);
  if (FShowDialogAssigned) ZastosujOdpowiedziPIT40A();
  if (TAsyField* modified = FModifiedField) modified->UpdateField(nullptr, false, true);
  FModifiedField = nullptr;
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = FHolder->GetZestaw();
  if (zestaw) zestaw->UpdateCalculations();
  RefreshModules();
  if (auto* set = ImplOf<TDataTransferSet>(zestaw.get()); set != nullptr && set->Zestaw())
    set->Zestaw()->InvalidateBranch();
}

void TAsystent::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  DodajZwolnieniaRyczaltu();
  if (!FHolder->GetZestaw()) return;
  TRootNode::NotifyChange(Sender, Node, Accept);
  if (Accept && !FInNodesUpdating) Accept = SettlementAccepted();
  if (Accept && State() == osActive && !FInNodesUpdating) Synchronize();
}

}  // namespace calc::assistant
