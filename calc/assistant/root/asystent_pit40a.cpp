// The PIT-40A question: a person whose only income is a pension settled by
// the pension authority on a PIT-40A may file a PIT-OP instead of a PIT-37.
// The host is asked when the user leaves a page; the synchronisation then
// applies the answers.
#include <string>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/input_forms/input_forms_node.h"
#include "calc/assistant/messages/form_checks.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/return_access.h"
#include "calc/engine/money/amount.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit_skala/income/totals.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/tax/tax_computation.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// The PIT-11A part is struck out: the form is a PIT-40A.
bool AsyPIT40AHolder(THolder* holder) {
  // A form of another class, or no form at all, makes the cast null and the answer false. The
  // holder itself is dereferenced, so callers must pass a real one.
  auto* form = dynamic_cast<TPIT40A11A*>(holder->Form());
  return form != nullptr && form->SkresleniePIT11A != nullptr && form->SkresleniePIT11A->Value();
}

// This asks the form's own JestPIT11A and does not look at the strike-out box. It is therefore a
// separate test from AsyPIT40AHolder rather than its negation, and TestPIT40A uses both.
bool AsyPIT11AHolder(THolder* holder) {
  auto* form = dynamic_cast<TPIT40A11A*>(holder->Form());
  return form != nullptr && form->JestPIT11A();
}

// An amount position as a number; 0 for none.
Currency AsyKwotaPola(TPFKwotowe* pole) {
  // A missing position and an empty one both read as 0, so the comparisons in TestPIT40A treat an
  // unfilled box like an entered 0.
  return pole != nullptr && !pole->Empty() ? pole->Value() : Currency{0};
}

// czym starts as jestem_niewiem, so a form that does not offer the scale interface is answered
// with false.
bool AsyHolderJestPIT37(THolder* holder) {
  auto skala =
      vaxo::IPtr<vaxo::IDataTransferForm>(holder->Formularz()).As<vaxo::IDataTransferPITSkala>();
  vaxo::TDataTransfer_CzymJestem czym = vaxo::jestem_niewiem;
  if (skala) skala->GetCzyJestem(&czym);
  return czym == vaxo::jestem_PIT37;
}

// Only the presence of an entry matters here. Use AsyKwotaPola where the amount counts.
bool AsyPustePole(TFormNode* pole) { return pole == nullptr || pole->Empty(); }

// The PIT/O beside the PIT-37 takes over only the returned deductions of
// the PIT-40A.
bool PITOTylkoZwrotPotracen(pito::TPITO* pito, TKogoDane kogo, Currency zwrot) {
  // Without the part for deductions from income there is nowhere to find the returned benefits, so
  // the answer is false even when zwrot is 0.
  if (pito == nullptr || pito->PITO_OdliczeniaOdDochoduMalzonkow == nullptr) return false;
  pito::TOdliczeniaOdDochodu* dochod =
      pito->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kogo);
  if (dochod == nullptr) return false;
  TPFKwotowe* swiadczenia = dochod->PITO_ZwrotSwiadczen != nullptr
                                ? dochod->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen
                                : nullptr;
  // The returned benefits must equal zwrot exactly, and the total of deductions from income must
  // not exceed it. With zwrot 300 and benefits 300, a total of 300 passes, while 350 shows a
  // further 50 deducted and fails.
  if (AsyKwotaPola(swiadczenia) != zwrot ||
      AsyKwotaPola(dochod->PITO_RazemOdliczeniaOdDochodu) > zwrot)
    return false;
  // A PIT/O without the part for deductions from tax is as good as one where that part is empty; a
  // single filled position below it gives false.
  pito::TOdliczeniaOdPodatku* podatek =
      pito->PITO_OdliczeniaOdPodatkuMalzonkow != nullptr
          ? pito->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kogo)
          : nullptr;
  return podatek == nullptr || podatek->DeepEmpty();
}

}  // namespace

// Counts the direct items of FHolder only. A PIT-11A shares the kind THPIT40A11A, so the kind
// alone is not enough and the strike-out is tested as well.
std::int32_t TAsystent::IlePIT40A(TKogoDane kogo) const {
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < FHolder->Count(); ++i) {
    THolder* item = FHolder->GetItem(i);
    if (item->Kind() == THPIT40A11A && item->KogoForm() == kogo && AsyPIT40AHolder(item)) ++count;
  }
  return count;
}

// Decides whether the person may be asked about the PIT-OP. The checks run from the holders to the
// amounts, and the first that fails ends the method with false; true needs all of them to pass.
bool TAsystent::TestPIT40A(TKogoDane kogo) {
  THolder* pit40a = nullptr;
  for (std::int32_t i = 0; i < FHolder->Count(); ++i) {
    THolder* item = FHolder->GetItem(i);
    if (item->Kind() != THPIT40A11A || item->KogoForm() != kogo) continue;
    // One PIT-40A is the only combination allowed for the person. A second one finds pit40a
    // already set and fails, and so does a form of this kind that is a PIT-11A or is not struck
    // out as a PIT-40A.
    if (AsyPIT11AHolder(item) || pit40a != nullptr || !AsyPIT40AHolder(item)) return false;
    pit40a = item;
  }
  auto* form40a = pit40a != nullptr ? dynamic_cast<TPIT40A11A*>(pit40a->Form()) : nullptr;
  if (form40a == nullptr) return false;

  const TEnumRodzajRozliczenia kind = FHolder->GetRodzajRozliczenia();
  const bool joint = kind == rroMalzonkowRazem;
  // A joint return is held under the taxpayer, so the spouse's question looks there too; otherwise
  // each person's own return is taken.
  THolder* skala_holder = FHolder->PITSkala(joint ? kdPod : kogo);
  auto* skala = skala_holder != nullptr ? dynamic_cast<TPITSkala*>(skala_holder->Form()) : nullptr;
  if (skala == nullptr || !AsyHolderJestPIT37(skala_holder)) return false;

  const Currency zwrot = AsyKwotaPola(form40a->ZwrotPotracenieArt34Ust10Ust10b);
  // At most one annex is accepted, and it must be a PIT/O that holds nothing beyond the returned
  // deductions. With no annex this check is passed.
  if (skala_holder->Count() > 1) return false;
  if (skala_holder->Count() == 1) {
    THolder* annex = skala_holder->GetItem(0);
    if (annex->Kind() != THPITO ||
        !PITOTylkoZwrotPotracen(dynamic_cast<pito::TPITO*>(annex->Form()), kogo, zwrot))
      return false;
  }

  TPITSkalaPodatnik* osoba = skala->Podatnik(kogo);
  TPIT36PIT37_RazemDochody* razem = osoba != nullptr ? osoba->RazemDochody() : nullptr;
  const bool dochod_pusty = razem == nullptr || AsyPustePole(razem->PIT36PIT37_RazemDochod);
  // Only the presence of the two amounts is compared, not their size: the return's total income
  // and the pension on the PIT-40A must be both filled or both empty.
  if (dochod_pusty != AsyPustePole(form40a->PrzychodEmerytKraj)) return false;

  TPFKwotowe* doliczenia = skala->ObliczeniePodatku != nullptr
                               ? skala->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku
                               : nullptr;
  Currency zwrot_zdrowotnej = AsyKwotaPola(form40a->ZwrotSkladkaZdrowotna);
  if (joint) {
    // Both persons' returned contributions are added to the joint tax.
    zwrot_zdrowotnej = 0;
    // The persons are not told apart here. If one PIT-40A returns 40 and the other 25, the joint
    // additions to tax must be 65. A PIT-11A adds nothing, because AsyPIT40AHolder turns it down.
    for (std::int32_t i = 0; i < FHolder->Count(); ++i) {
      THolder* item = FHolder->GetItem(i);
      auto* other = dynamic_cast<TPIT40A11A*>(item->Form());
      if (item->Kind() == THPIT40A11A && other != nullptr && AsyPIT40AHolder(item))
        zwrot_zdrowotnej = AmountAdd(zwrot_zdrowotnej, AsyKwotaPola(other->ZwrotSkladkaZdrowotna));
    }
  }
  // The match must be exact, so anything else added to the tax rules the PIT-OP out. Two unfilled
  // positions agree as 0 and 0.
  if (zwrot_zdrowotnej != AsyKwotaPola(doliczenia)) return false;

  // Nothing of the input forms is to be deducted elsewhere.
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = FHolder->GetZestaw();
  vaxo::IPtr<vaxo::IPodatnik> podatnik =
      zestaw ? zestaw->GetPodatnik(vaxo::kogo_podatnika) : nullptr;
  if (!podatnik) return false;
  // Both amounts start at 0, so a missing interface compares equal to an amount of 0.
  auto rowne = [](vaxo::IPtr<vaxo::IDataTransferCurr> a, vaxo::IPtr<vaxo::IDataTransferCurr> b) {
    Currency x = 0;
    Currency y = 0;
    if (a) a->GetAsCurr(&x);
    if (b) b->GetAsCurr(&y);
    return x == y;
  };
  // Each pair sets a total from the input forms against the share deducted on the PIT-36/PIT-37. A
  // total of 500 with a share of 300 leaves 200 for another return, and the answer is false.
  return rowne(podatnik->GetRazemKwOdliczenOdDochPrzychPITWejsc(),
               podatnik->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37()) &&
         rowne(podatnik->GetRazemKwSkladekZUSPITWejsc(),
               podatnik->GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37()) &&
         rowne(podatnik->GetRazemKwSkladekZdrowotnychPITWejsc(),
               podatnik->GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37());
}

// Asks and stores the answer, without touching the forms; ZastosujOdpowiedziPIT40A acts on it
// later.
void TAsystent::ZapytajOPIT40A(TKogoDane kogo) {
  const std::string w = kogo == kdPod ? "dla podatnika" : "dla małżonka";
  const std::string tekst = "Wykazano dochody tylko na PIT-40A " + w + ".\r\n" +
                            "Czy utworzyć PIT-37 czy PIT-OP " + w + "?";
  // With no dialog interface the answer is 0, which ZastosujOdpowiedziPIT40A passes over because
  // it acts on 1 only.
  const std::uint8_t odpowiedz = FAsystentDialogsIntf ? FAsystentDialogsIntf->Pytanie(tekst) : 0;
  if (FObslugatorFormularzyWejsciowych != nullptr)
    FObslugatorFormularzyWejsciowych->OutputDialogResult[kogo] = odpowiedz;
}

void TAsystent::DoOnChangeBookmark() {
  const std::int32_t a = IlePIT40A(kdPod);
  const std::int32_t b = IlePIT40A(kdMal);
  if (a == 0 && b == 0) return;
  const bool individual = FHolder->GetRodzajRozliczenia() == rroPodatnika;
  TKontrolaFormularza kontrola;
  // With several PIT-40A of the taxpayer TestPIT40A cannot succeed, so no PIT-OP question can
  // follow for them. This call must stay ahead of the PIT-OP count below.
  if (individual && a > 1) kontrola.JakJestPITOPToUsun(FHolder.get(), kdPod);
  // Both tests are made before the first question, so the taxpayer's answer cannot change whether
  // the spouse is asked.
  bool x = TestPIT40A(kdPod);
  bool y = TestPIT40A(kdMal);
  // A PIT-OP already present in an individual settlement settles the choice. Clearing both flags
  // makes the method return below without asking.
  if (individual && (x || y) && kontrola.IleJestPITOP(FHolder.get(), kdPod) > 0) {
    x = false;
    y = false;
    kontrola.JakJestPITSkalaToUsun(FHolder.get(), kdPod);
  }
  if (!x && !y) return;
  FShowDialogAssigned = true;
  if (x) ZapytajOPIT40A(kdPod);
  if (y) {
    // ZastosujOdpowiedziPIT40A needs this flag to tell a spouse who chose 0 from one who was not
    // asked.
    FShowDialogMalAssigned = true;
    ZapytajOPIT40A(kdMal);
  }
  bool accept = true;
  // The notice goes out once, after both answers have been stored.
  NotifyChange(this, this, accept);
}

void TAsystent::ZastosujOdpowiedziPIT40A() {
  if (FObslugatorFormularzyWejsciowych == nullptr) return;
  const auto& odpowiedzi = FObslugatorFormularzyWejsciowych->OutputDialogResult;
  const TEnumRodzajRozliczenia kind = FHolder->GetRodzajRozliczenia();
  TKontrolaFormularza kontrola;
  for (TKogoDane p : {kdPod, kdMal}) {
    // An answer of 1 stands for the PIT-OP; any other value leaves this person's forms as they
    // are.
    if (odpowiedzi[p] != 1) continue;
    if (kind == rroPodatnika || kind == rroOsobySamotnieWychowujacejDziecko) {
      kontrola.JakJestPITSkalaToUsun(FHolder.get(), kdPod);
      // The existence test keeps a repeated synchronisation with the same answer from adding
      // another PIT-OP.
      if (!kontrola.CzyIstniejeFormularz_i_Dane(FHolder.get(), THPITOP, kdPod)) DodajPITOP(kdPod);
      continue;
    }
    for (std::int32_t i = 0; i < FHolder->Count(); ++i) {
      THolder* item = FHolder->GetItem(i);
      if (item->Kind() != THPIT40A11A) continue;
      if (AsyPIT40AHolder(item)) {
        if (!kontrola.CzyIstniejeFormularz_i_Dane(FHolder.get(), THPITOP, p)) DodajPITOP(p);
        // The joint PIT-37 stays while the spouse, asked too, chose it.
        const bool zostaje = p == kdPod && kind == rroMalzonkowRazem && FShowDialogMalAssigned &&
                             odpowiedzi[kdMal] == 0;
        // In a joint settlement with answers 1 for the taxpayer and 0 from a spouse who was asked,
        // zostaje is true and the PIT-37 stays. If the spouse also answered 1, or was not asked,
        // it is false.
        if (!zostaje) kontrola.JakJestPITSkalaToUsun(FHolder.get(), p);
      } else if (kind == rroMalzonkowOsobno) {
        // Reached by a form of this kind that is not a PIT-40A. In separate settlements its income
        // still needs a scale return, so one is requested with the create argument set to true.
        FHolder->FHolder(THPITSkala, p, true, 0, RequiredSkalaType(p, vaxo::rp_PIT37));
      }
    }
  }
}

}  // namespace calc::assistant
