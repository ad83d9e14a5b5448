#include "calc/convert/set_converter.h"

#include <algorithm>
#include <vector>

#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "shared/exception.h"

namespace calc {

namespace {

// Keeps the switches of a set being built in their building state and puts
// them back however the building ends.
class TBudowaZestawuKonwertera {
 public:
  explicit TBudowaZestawuKonwertera(TDataTransferSet& pZestaw) : FZestaw(pZestaw) {
    FZestaw.SetinitializingValues(true);
  }
  ~TBudowaZestawuKonwertera() { FZestaw.SetinitializingValues(false); }
  TBudowaZestawuKonwertera(const TBudowaZestawuKonwertera&) = delete;
  TBudowaZestawuKonwertera& operator=(const TBudowaZestawuKonwertera&) = delete;

 private:
  TDataTransferSet& FZestaw;
};

// The figures the loaded values brought in that the user typed over a
// worked-out position (a typed input holds anyway; held as an edit in
// progress it would be taken for the user's latest edit).
void ZbierzWpisaneNaWynikachKonwertera(TFormNode& pWezel, std::vector<TPoleFormularza*>& pPola) {
  for (TFormNode* child : pWezel.Childs()) {
    ZbierzWpisaneNaWynikachKonwertera(*child, pPola);
    if (!child->Is<TPoleFormularza>()) continue;
    auto* pole = static_cast<TPoleFormularza*>(child);
    if (pole->IsResultField() && TKonwerterZestawu::WpisanaZamiastObliczonej(*pole))
      pPola.push_back(pole);
  }
}

void PrzepiszWartoscPolaKonwertera(TPoleFormularza* pZrodlo, TPoleFormularza* pCel) {
  if (pZrodlo == nullptr || pCel == nullptr) return;
  pCel->SetAsVariant(pZrodlo->AsVariant());
}

}  // namespace

TZestawFormularzy& TKonwerterZestawu::Zrodlo() const {
  TZestawFormularzy* zestaw = FSourceZestaw.Zestaw();
  if (zestaw == nullptr) throw vaxo::Exception("Zestaw nie zawiera rozliczenia.");
  return *zestaw;
}

TZestawFormularzy& TKonwerterZestawu::Cel() const {
  TZestawFormularzy* zestaw = FTargetZestaw != nullptr ? FTargetZestaw->Zestaw() : nullptr;
  if (zestaw == nullptr)
    throw vaxo::Exception(std::string("Brak zestawu docelowego konwersji (") + __FILE__ + ":" +
                          std::to_string(__LINE__) + ")");
  return *zestaw;
}

vaxo::TDataTransfer_RodzajRozliczenia TKonwerterZestawu::RodzajZrodla() const {
  return FSourceZestaw.GetRodzajRozliczenia();
}

vaxo::TDataTransfer_RodzajRozliczenia TKonwerterZestawu::RodzajCelu() const {
  return FTargetZestaw != nullptr ? FTargetZestaw->GetRodzajRozliczenia() : vaxo::rrUndefined;
}

void TKonwerterZestawu::ZachowajWpisane(const std::vector<TPoleFormularza*>& pPola) {
  // A figure the user typed over a worked-out one holds against the
  // calculation as the user's edit in progress. Carried into the new
  // return it holds there the same way, beside every other one carried,
  // until the user edits something else: the writes that follow the loaded
  // values took the edit in progress from them.
  TGlobalSettings& gs = Cel().GlobalSettings();
  const bool autoClear = gs.AutoClearShortLock();
  gs.SetAutoClearShortLock(false);
  struct TPrzywroc {
    TGlobalSettings& gs;
    bool autoClear;
    ~TPrzywroc() { gs.SetAutoClearShortLock(autoClear); }
  } przywroc{gs, autoClear};
  for (TPoleFormularza* pole : pPola) {
    if (!WpisanaZamiastObliczonej(*pole)) continue;
    pole->SetShortLock(true);
    gs.SetShortLockField(pole);
  }
}

void TKonwerterZestawu::ZgloszKopie(TFormularz& pZrodlo) {
  if (FPoKopii) FPoKopii(pZrodlo);
}

vaxo::IPtr<vaxo::IDataTransferSet> TKonwerterZestawu::KonwertujDo(
    vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia) {
  Zrodlo();

  TDataTransferSet* target = NewDataTransferSet(pRodzajRozliczenia);
  // Held from here on: a failure below frees the half-built set.
  vaxo::IPtr<vaxo::IDataTransferSet> result(target->DataTransferSetIntf());
  struct TZapomnijCel {
    TDataTransferSet*& cel;
    ~TZapomnijCel() { cel = nullptr; }
  } zapomnij{FTargetZestaw};
  FTargetZestaw = target;
  {
    TBudowaZestawuKonwertera budowa(*target);
    target->SetCheckAllErrors(FSourceZestaw.GetCheckAllErrors());
    target->SetOPP_DefaultKRS(FSourceZestaw.GetOPP_DefaultKRS());
    target->SetOPP_DefaultName(FSourceZestaw.GetOPP_DefaultName());
    target->SetBuforDanychIdentyfikacyjnychAktywny(
        FSourceZestaw.GetBuforDanychIdentyfikacyjnychAktywny());
    target->SetAsystentAktywny(FSourceZestaw.GetAsystentAktywny());

    // The copies are loads of saved data, as when a saved return is
    // opened: nothing calculates on the way and every value loaded is
    // applied again once the set is complete.
    FPoWczytaniu.clear();
    FPotwierdzenieZeznania = false;
    target->SetLoadingData(true);
    ConvertForms();
    // Both persons again, now that every form is there to take their data.
    pugi::xml_document document;
    CopyNode(*Zrodlo().Podatnicy, *Cel().Podatnicy, document);
    target->SetLoadingData(false);
    TCalcPodatnik* malzonekZrodla = Zrodlo().Podatnicy->GetPodatnik(kdMal);
    TCalcPodatnik* malzonekCelu = Cel().Podatnicy->GetPodatnik(kdMal);
    if (malzonekZrodla != nullptr && malzonekCelu != nullptr) {
      PrzepiszWartoscPolaKonwertera(malzonekZrodla->MalzonekZmarl(), malzonekCelu->MalzonekZmarl());
      PrzepiszWartoscPolaKonwertera(malzonekZrodla->AdresTakiSamJakPodatnika(),
                                    malzonekCelu->AdresTakiSamJakPodatnika());
    }
    std::vector<TPoleFormularza*> wpisane;
    ZbierzWpisaneNaWynikachKonwertera(Cel(), wpisane);
    FWpisaneZamiastObliczonych.clear();
    const std::vector<std::function<void()>> poWczytaniu = std::move(FPoWczytaniu);
    FPoWczytaniu.clear();
    for (const auto& krok : poWczytaniu) krok();
    wpisane.insert(wpisane.end(), FWpisaneZamiastObliczonych.begin(),
                   FWpisaneZamiastObliczonych.end());
    FWpisaneZamiastObliczonych.clear();
    ZachowajWpisane(wpisane);
    // The persons' addresses as they now stand are the new set's reference,
    // not a change to carry from one person to the other.
    Cel().SetDodananoFormularz(true);
  }
  OpakujFormularzeCelu();
  target->UpdateCalculations();
  return result;
}

namespace {

// Every annex of the form without a wrapper gets the one its getter hands
// out for an annex loaded with the form, and so on down the annexes' own
// annexes: each is then held by the set like one the getter made.
void OpakujZalacznikiKonwertera(TDataTransferForm_& pWrapper) {
  constexpr auto kOstatni = static_cast<int>(TRodzajZalacznika::NIP7RachDzial);
  std::vector<TDataTransferForm_*> zalaczniki;
  for (int rodzaj = 0; rodzaj <= kOstatni; ++rodzaj)
    for (const TKogoDane kogo : {kdPod, kdMal})
      for (std::int32_t i = 0;; ++i) {
        TDataTransferForm_* annex =
            pWrapper.Zalacznik(static_cast<TRodzajZalacznika>(rodzaj), kogo, i, false);
        if (annex == nullptr) break;
        if (std::find(zalaczniki.begin(), zalaczniki.end(), annex) == zalaczniki.end())
          zalaczniki.push_back(annex);
      }
  for (TDataTransferForm_* annex : zalaczniki) OpakujZalacznikiKonwertera(*annex);
}

}  // namespace

void TKonwerterZestawu::OpakujFormularzeCelu() {
  // The program drops the forms of a new set that it does not show by
  // letting go of the wrappers it did not take: a form without one would
  // stay in the return unseen (a detached PIT/O still granting its relief).
  struct TPozycjaKonwertera {
    TPozycjaZestawu pozycja;
    bool indeksowana;
    bool zPotwierdzeniem;
  };
  using P = TPozycjaZestawu;
  static constexpr TPozycjaKonwertera kPozycje[] = {
      {P::PIT28, false, true},        {P::PIT36L, false, true},       {P::PIT38, false, true},
      {P::PIT39, false, true},        {P::PITCFC, true, true},        {P::PIT16A, false, true},
      {P::PIT19A, false, true},       {P::PITTPNew, true, true},      {P::PITOP, true, true},
      {P::OSDP, true, true},          {P::ZAP3, false, true},         {P::PIT11_23, true, false},
      {P::PIT11_24, true, false},     {P::PITR_18, true, false},      {P::PITR_19, true, false},
      {P::PIT40A11A_18, true, false}, {P::PIT40A11A_19, true, false}, {P::PIT8C_8, true, false},
      {P::PIT8C_9, true, false},
  };
  // The receipt views fill themselves from the receipt carried with the
  // form: only their number is taken from the source's wrapper.
  const auto widokiPotwierdzenia = [](const std::vector<TDataTransferForm_*>& pZrodla,
                                      std::size_t pIndeks, TDataTransferForm_& pCel) {
    if (pIndeks >= pZrodla.size() || pZrodla[pIndeks] == nullptr) return;
    const std::int32_t ile = pZrodla[pIndeks]->LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
    for (std::int32_t i = 0; i < ile; ++i)
      pCel.Zalacznik(TRodzajZalacznika::UPOA, kdUndef, i, true);
  };
  TDataTransferSet& cel = *FTargetZestaw;
  for (const vaxo::TKogoDanePIT wiersz : {vaxo::kogo_podatnika, vaxo::kogo_malzonka}) {
    for (const TPozycjaKonwertera& p : kPozycje) {
      const std::vector<TDataTransferForm_*>& zrodla = FSourceZestaw.Wrappery(p.pozycja, wiersz);
      for (std::int32_t i = 0;; ++i) {
        TDataTransferForm_* wrapper =
            p.indeksowana ? cel.GetIndeksowany(p.pozycja, wiersz, i, false)
                          : (i == 0 ? cel.GetPojedynczy(p.pozycja, wiersz, false) : nullptr);
        if (wrapper == nullptr) break;
        OpakujZalacznikiKonwertera(*wrapper);
        if (p.zPotwierdzeniem) widokiPotwierdzenia(zrodla, static_cast<std::size_t>(i), *wrapper);
      }
    }
    if (TDataTransferPITSkala* pit = cel.GetPITSkala(wiersz, false, vaxo::rp_Default)) {
      OpakujZalacznikiKonwertera(*pit);
      if (FPotwierdzenieZeznania)
        widokiPotwierdzenia(FSourceZestaw.Wrappery(TPozycjaZestawu::PITSkala, wiersz), 0, *pit);
    }
  }
}

void TKonwerterZestawu::ConvertForms() {
  CopyPersons();
  const vaxo::TDataTransfer_RodzajRozliczenia zrodlo = RodzajZrodla();
  const vaxo::TDataTransfer_RodzajRozliczenia cel = RodzajCelu();
  using vaxo::rrMalzonkowOsobno;
  using vaxo::rrMalzonkowRazem;
  using vaxo::rrOsobySamotnieWychowujacejDziecko;
  using vaxo::rrPodatnika;
  if (zrodlo == rrPodatnika && cel == rrMalzonkowRazem)
    ConvertIndividualToJoint();
  else if (zrodlo == rrOsobySamotnieWychowujacejDziecko && cel == rrMalzonkowRazem)
    ConvertSingleParentToJoint();
  else if (zrodlo == rrMalzonkowOsobno && cel == rrMalzonkowRazem)
    ConvertSeparateToJoint();
  else if (zrodlo == rrMalzonkowRazem && cel == rrMalzonkowOsobno)
    ConvertJointToSeparate();
  else if (zrodlo == rrMalzonkowRazem && cel == rrPodatnika)
    ConvertJointToIndividual();
  else if (zrodlo == rrMalzonkowRazem && cel == rrOsobySamotnieWychowujacejDziecko)
    ConvertJointToSingleParent();
  else if (zrodlo == rrPodatnika && cel == rrOsobySamotnieWychowujacejDziecko)
    ConvertIndividualToSingleParent();
  else if (zrodlo == rrPodatnika && cel == rrMalzonkowOsobno)
    ConvertIndividualToSeparate();
  else if (zrodlo == rrOsobySamotnieWychowujacejDziecko && cel == rrPodatnika)
    ConvertSingleParentToIndividual();
  else if (zrodlo == rrOsobySamotnieWychowujacejDziecko && cel == rrMalzonkowOsobno)
    ConvertSingleParentToSeparate();
  else if (zrodlo == rrMalzonkowOsobno && cel == rrPodatnika)
    ConvertSeparateToIndividual();
  else if (zrodlo == rrMalzonkowOsobno && cel == rrOsobySamotnieWychowujacejDziecko)
    ConvertSeparateToSingleParent();
  // Any other pair (equal kinds, a source without a kind) carries the
  // persons only.
}

void TKonwerterZestawu::CopyPersons() {
  pugi::xml_document document;
  CopyNode(*Zrodlo().Podatnicy->GetPodatnik(kdPod), *Cel().Podatnicy->GetPodatnik(kdPod), document);
  const auto malzonkowie = [](vaxo::TDataTransfer_RodzajRozliczenia k) {
    return k == vaxo::rrMalzonkowRazem || k == vaxo::rrMalzonkowOsobno;
  };
  if (malzonkowie(RodzajZrodla()) && malzonkowie(RodzajCelu()))
    CopyNode(*Zrodlo().Podatnicy->GetPodatnik(kdMal), *Cel().Podatnicy->GetPodatnik(kdMal),
             document);
}

void TKonwerterZestawu::CopyNode(TFormNode& pSource, TFormNode& pTarget,
                                 pugi::xml_document& pDocument) {
  pDocument.reset();
  SaveToNodeConvert(pSource, &pDocument, pugi::xml_node(), false);
  LoadFromElement(pTarget, pDocument.document_element());
}

bool TKonwerterZestawu::HasUserData(TFormNode* pNode) {
  if (pNode == nullptr) return false;
  if (pNode->Is<TPoleFormularza>()) {
    auto* pole = static_cast<TPoleFormularza*>(pNode);
    const bool wypelnione =
        pole->Is<TPFLogiczne>() ? static_cast<TPFLogiczne*>(pole)->Value() : !pole->Empty();
    if (wypelnione && (!pole->IsResultField() || pole->CalcLock())) return true;
  }
  for (TFormNode* child : pNode->Childs())
    if (child->Is<TPoleFormularza>() && HasUserData(child)) return true;
  return false;
}

}  // namespace calc
