// The module of the persons' identification data: reading the taxpayer
// list back, writing it and keeping the two persons' flags in step.
#include "calc/assistant/modules/identification/dane_identyfikacyjne_col.h"

#include <utility>
#include <vector>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/modules/identification/dane_identyfikacyjne.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/return_access.h"
#include "calc/forms/pit_skala/header/identification.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/person/person_identification.h"
#include "calc/forms/set/person/person_node.h"

namespace calc::assistant {
namespace {

// An answer and the taxpayer-list position it stands for.
using TPozycjaOsoby = std::pair<TAsyField*, TPoleFormularza*>;

// UpdateItem reads through this table and UpdateForms_Direct writes through it, so a pair added
// here works in both directions. A position may be null, and both callers skip such pairs.
std::vector<TPozycjaOsoby> PozycjeOsoby(TAsyDaneIdentyfikacyjne& item, TCalcPodatnik& osoba) {
  TDaneIdentyfikacyjnePodatnika* d = osoba.DaneIdentyfikacyjne;
  // An empty table makes the callers' loops do nothing, so neither needs its own test for this
  // node.
  if (d == nullptr) return {};
  // The separation flag and the PIT/O flag are missing on purpose: they do not belong to the
  // taxpayer list, and both callers handle them separately. The office and its joint return switch
  // hang on the person, not on the identification node.
  return {
      {item.NrIdent(), d->NrIdent},
      {item.Nazwisko(), d->Nazwisko},
      {item.Imie(), d->PierwszeImie},
      {item.DataUrodzenia(), d->DataUrodzenia},
      {item.Kraj(), d->Kraj},
      {item.Wojewodztwo(), d->Wojewodztwo},
      {item.Powiat(), d->Powiat},
      {item.Gmina(), d->Gmina},
      {item.Ulica(), d->Ulica},
      {item.NrDomu(), d->NrDomu},
      {item.NrLokalu(), d->NrLokalu},
      {item.Miescowosc(), d->Miejscowosc},
      {item.KodPocztowy(), d->KodPocztowy},
      {item.Poczta(), d->Poczta},
      {item.UrzadSkarbowy(), osoba.UrzadSkarbowy},
      {item.Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow(),
       osoba.Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków},
      {item.PodatnikBezMalzonek(), d->PodatnikBezMalzonek},
      {item.MalzonekZmarl(), d->MalzonekZmarl},
      {item.BrakWspolnMajatkow(), d->BrakWspolnMajatkow},
      {item.AdresZamieszMalzonkTakiSamJakPodatn(), d->AdresZamieszMalzonkTakiSamJakPodatn},
  };
}

// The first PIT/D annex of the return.
TPITD* PierwszyPITD(const THZestaw* holder) {
  // Stays null when no annex matches, so callers must test the result.
  TPITD* found = nullptr;
  AnyHolderBelow(holder, [&](THolder* h) {
    if (h->Kind() != THPITD) return false;
    // A holder of the right kind whose form is absent or of another class gives null here and does
    // not count as found.
    found = dynamic_cast<TPITD*>(h->Form());
    return found != nullptr;
  });
  return found;
}

// The person's first PIT/O annex.
pito::TPITO* PierwszyPITOOsoby(const THZestaw* holder, TKogoDane kogo) {
  pito::TPITO* found = nullptr;
  AnyHolderBelow(holder, [&](THolder* h) {
    // PIT/O is matched by person as well as by kind, whereas the PIT/D search takes no person: the
    // two persons share that annex.
    if (h->Kind() != THPITO || h->KogoForm() != kogo) return false;
    found = dynamic_cast<pito::TPITO*>(h->Form());
    return found != nullptr;
  });
  return found;
}

// A PIT/O or PIT/D annex names the person among the spouses.
bool AneksWymieniaOsobe(const THZestaw* holder, TKogoDane kogo) {
  // The owner of a PIT/O is not compared with kogo, because the spouse can be named on the
  // taxpayer's annex. The person is looked up inside each form instead.
  return AnyHolderBelow(holder, [&](THolder* h) {
    if (h->Kind() == THPITO) {
      auto* pito = dynamic_cast<pito::TPITO*>(h->Form());
      TFormNode* dane = pito != nullptr && pito->DaneIdentyfikacyjne != nullptr
                            ? pito->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(kogo)
                            : nullptr;
      // A section that exists but is wholly empty does not name anybody, so this annex gives no
      // match.
      return dane != nullptr && !dane->DeepNull();
    }
    if (h->Kind() == THPITD) {
      auto* pitd = dynamic_cast<TPITD*>(h->Form());
      TFormNode* dane = pitd != nullptr && pitd->PITD_DaneIdentyfikacyjne != nullptr
                            ? pitd->PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(kogo)
                            : nullptr;
      return dane != nullptr && !dane->DeepNull();
    }
    return false;
  });
}

// The joint PIT-36/PIT-37 says that the spouse lives at the taxpayer's
// address.
bool AdresMalzonkaJakPodatnika(const THZestaw* holder) {
  // The joint return is held under the taxpayer, so the holder is fetched for kdPod and the
  // spouse's section is then taken from within that form.
  THolder* skala = holder != nullptr ? holder->PITSkala(kdPod) : nullptr;
  auto* form = skala != nullptr ? dynamic_cast<TPITSkala*>(skala->Form()) : nullptr;
  if (form == nullptr || form->DaneIdentyfikacyjneOsobyFizycznej == nullptr) return false;
  auto* malzonek = form->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(kdMal);
  TAdresZKrajem* adres = malzonek != nullptr ? malzonek->AdresZamieszkania : nullptr;
  // A gap anywhere on the way to the switch counts as not set.
  return adres != nullptr && adres->AdresZamieszMalzonkTakiSamJakPodatn != nullptr &&
         adres->AdresZamieszMalzonkTakiSamJakPodatn->Value();
}

// The using declaration keeps the inherited Add overloads visible; the override below would
// otherwise hide them.
class TDaneIdentyfikacyjneColFacade : public TAsyCollectionFacade<vaxo::IDaneIdentyfikacyjneCol> {
 public:
  using TAsyCollectionFacade<vaxo::IDaneIdentyfikacyjneCol>::Add;
  vaxo::HResult Add(vaxo::TKogoDane_transfer Kogo,
                    vaxo::IPtr<vaxo::IDaneIdentyfikacyjne>* Result) noexcept override {
    // The method is noexcept, so the work runs inside RunInterfaceCall, which supplies the result
    // code.
    return RunInterfaceCall([&] {
      // Asking twice for the same person gives the same item, since the collection's Add returns
      // an existing one.
      TAsyDaneIdentyfikacyjne* item = Col().Add(THolder::Convert(Kogo));
      // The caller may pass a null Result; the item is added all the same.
      if (Result != nullptr) *Result = IntfOf<vaxo::IDaneIdentyfikacyjne>(item);
    });
  }

 protected:
  ~TDaneIdentyfikacyjneColFacade() = default;

 private:
  // Unchecked cast, valid because NewAsyDaneIdentyfikacyjneCol pairs this facade with that
  // collection class.
  TAsyDaneIdentyfikacyjneCol& Col() noexcept {
    return static_cast<TAsyDaneIdentyfikacyjneCol&>(this->Node());
  }
};

}  // namespace

TAsyDaneIdentyfikacyjneCol* NewAsyDaneIdentyfikacyjneCol(TSysNode* parent) {
  return NewNode<TNodeObject<TAsyDaneIdentyfikacyjneCol, TDaneIdentyfikacyjneColFacade>>(parent);
}

// Items made through this factory start with kdUndef, so a lookup for kdPod or kdMal does not find
// them as such. Add(kogo) uses its own factory to set the person from the start.
TAsyCollection::TItemFactory TAsyDaneIdentyfikacyjneCol::ItemClass() {
  return [](TAsyCollection* parent) { return NewAsyDaneIdentyfikacyjne(parent, kdUndef); };
}

TAsyDaneIdentyfikacyjne* TAsyDaneIdentyfikacyjneCol::GetItemByKogo(TKogoDane kogo) const {
  return static_cast<TAsyDaneIdentyfikacyjne*>(FirstItemOf(kogo));
}

// Keeps one item per person: a second call for kdMal returns the first kdMal item unchanged.
TAsyDaneIdentyfikacyjne* TAsyDaneIdentyfikacyjneCol::Add(TKogoDane kogo) {
  if (TAsyDaneIdentyfikacyjne* existing = GetItemByKogo(kogo)) return existing;
  TAsystent* root = Asystent();
  // While the assistant is being reconstructed the flag is not copied from the other person.
  // Having no root counts as not reconstructing.
  const bool copy_separation = root == nullptr || !root->Reconstruction();
  TAsyDaneIdentyfikacyjne* other = GetItemByKogo(kogo == kdPod ? kdMal : kdPod);
  return static_cast<TAsyDaneIdentyfikacyjne*>(
      AddItem([kogo, copy_separation, other](TAsyCollection* parent) {
        TAsyDaneIdentyfikacyjne* item = NewAsyDaneIdentyfikacyjne(parent, kogo);
        // The flag is copied before the factory returns, so the new item agrees with the other
        // person's from the outset. If the taxpayer's is set when kdMal is added, the spouse's
        // item starts with it set; NotifyChange keeps the two equal afterwards.
        if (copy_separation && other != nullptr)
          item->PITD_OrzeczenieSeparacji()->SetAsVariant(
              other->PITD_OrzeczenieSeparacji()->GetAsVariant());
        return item;
      }));
}

void TAsyDaneIdentyfikacyjneCol::ClearLocks(TAsyDaneIdentyfikacyjne* item) {
  if (item != nullptr) item->ClearLocks();
}

// Decides whether Update makes an item for a person who has none. The holder must exist, as it is
// used below without a test; Update checks it before calling.
bool TAsyDaneIdentyfikacyjneCol::OsobaMaDane(TKogoDane kogo) const {
  const THZestaw* holder = Holder();
  TCalcPodatnik* osoba = PodatnikOf(holder, kogo);
  if (osoba != nullptr &&
      ((osoba->DaneIdentyfikacyjne != nullptr && !osoba->DaneIdentyfikacyjne->DeepNull()) ||
       (osoba->UrzadSkarbowy != nullptr && !osoba->UrzadSkarbowy->DeepNull())))
    return true;
  // On a joint return the same address switch can be the only trace of the spouse, so it is enough
  // by itself to call for an item.
  if (kogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowRazem &&
      AdresMalzonkaJakPodatnika(holder))
    return true;
  return AneksWymieniaOsobe(holder, kogo);
}

// Reads one person's answers from the return. Missing annexes and null positions leave the
// matching answers untouched.
void TAsyDaneIdentyfikacyjneCol::UpdateItem(TAsyDaneIdentyfikacyjne& item) {
  const THZestaw* holder = Holder();
  if (TCalcPodatnik* osoba = PodatnikOf(holder, item.Kogo())) {
    for (const auto& [answer, pole] : PozycjeOsoby(item, *osoba))
      if (pole != nullptr) answer->Update(pole, true);
    // Done after the loop, so it has the last word over any enabled state set by the updates.
    item.MalzonekZmarl()->SetEnabled(true);
  }
  // Both persons' items read the same PIT/D flag.
  if (TPITD* pitd = PierwszyPITD(holder); pitd != nullptr && pitd->PITD_OrzeczenieSeparacji)
    item.PITD_OrzeczenieSeparacji()->Update(pitd->PITD_OrzeczenieSeparacji, true);
  if (pito::TPITO* pito = PierwszyPITOOsoby(holder, item.Kogo());
      pito != nullptr && pito->PITO_NieWypelniamDanychMalzonkaNaPITO != nullptr)
    item.PITO_NieWypelniamDanychMalzonkaNaPITO()->Update(
        pito->PITO_NieWypelniamDanychMalzonkaNaPITO, true);
  item.SetInitialized(true);
}

void TAsyDaneIdentyfikacyjneCol::Update() {
  if (Holder() != nullptr && Holder()->GetZestaw()) {
    // The taxpayer goes first, so when both items are made here the kdPod item precedes the kdMal
    // one. UpdateForms_Direct depends on item order for the separation flag.
    for (TKogoDane kogo : {kdPod, kdMal}) {
      TAsyDaneIdentyfikacyjne* item = GetItemByKogo(kogo);
      // An item is made only when the return holds something about the person, but one that
      // already exists is updated even if the return has nothing.
      if (item == nullptr && OsobaMaDane(kogo)) item = Add(kogo);
      if (item != nullptr) UpdateItem(*item);
    }
  }
  TAsyCollection::Update();
}

// The reverse of UpdateItem: the answers are written into the taxpayer list and the annexes that
// exist. No annex is made here.
void TAsyDaneIdentyfikacyjneCol::UpdateForms_Direct() {
  const THZestaw* holder = Holder();
  TPITD* pitd = PierwszyPITD(holder);
  bool first = true;
  // The loop walks a copy, so a change to the collection during the writing cannot invalidate it.
  for (TSubNode* node : std::vector<TSubNode*>(Items())) {
    auto* item = static_cast<TAsyDaneIdentyfikacyjne*>(node);
    if (TCalcPodatnik* osoba = PodatnikOf(holder, item->Kogo()))
      for (const auto& [answer, pole] : PozycjeOsoby(*item, *osoba))
        if (pole != nullptr) answer->UpdateField(pole, false, false);
    // There is one PIT/D flag for two items, so only the first item writes it. Otherwise the
    // second would overwrite it; NotifyChange normally keeps both equal.
    if (first && pitd != nullptr && pitd->PITD_OrzeczenieSeparacji != nullptr)
      item->PITD_OrzeczenieSeparacji()->UpdateField(pitd->PITD_OrzeczenieSeparacji, false, false);
    if (pito::TPITO* pito = PierwszyPITOOsoby(holder, item->Kogo());
        pito != nullptr && pito->PITO_NieWypelniamDanychMalzonkaNaPITO != nullptr)
      item->PITO_NieWypelniamDanychMalzonkaNaPITO()->UpdateField(
          pito->PITO_NieWypelniamDanychMalzonkaNaPITO, false, false);
    first = false;
  }
}

// Brings the other person's switches into line before the change is passed on. Separation is
// copied both ways. The office switch only clears: ticking it for kdPod clears it for kdMal, while
// unticking it leaves the other as it was.
void TAsyDaneIdentyfikacyjneCol::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  // Setting the partner's answer can bring a notification back here; the flag keeps that one from
  // being mirrored in turn.
  if (ItemCount() > 1 && !ChangeNotificationProcessing()) {
    TAsyDaneIdentyfikacyjne* pod = GetItemByKogo(kdPod);
    TAsyDaneIdentyfikacyjne* mal = GetItemByKogo(kdMal);
    if (pod != nullptr && mal != nullptr) {
      SetChangeNotificationProcessing(true);
      try {
        if (Node == pod->PITD_OrzeczenieSeparacji())
          mal->PITD_OrzeczenieSeparacji()->SetAsVariant(
              pod->PITD_OrzeczenieSeparacji()->GetAsVariant());
        else if (Node == mal->PITD_OrzeczenieSeparacji())
          pod->PITD_OrzeczenieSeparacji()->SetAsVariant(
              mal->PITD_OrzeczenieSeparacji()->GetAsVariant());
        // Only one of the two offices is the joint return's.
        else if (Node == pod->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow() &&
                 pod->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->Value())
          mal->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->Clear();
        else if (Node == mal->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow() &&
                 mal->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->Value())
          pod->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->Clear();
      } catch (...) {
        // Without this reset an exception would leave the mirroring switched off for good.
        SetChangeNotificationProcessing(false);
        throw;
      }
      SetChangeNotificationProcessing(false);
    }
  }
  // Runs for every notification, nested ones included, so the base still learns of changes that
  // were not mirrored.
  TAsyCollection::NotifyChange(Sender, Node, Accept);
}

// Only a joint settlement is ever altered. One person's BrakWspolnMajatkow is enough:
// rroMalzonkowRazem then becomes rroMalzonkowOsobno, and any other value comes back as given.
TEnumRodzajRozliczenia TAsyDaneIdentyfikacyjneCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia value) {
  if (value != rroMalzonkowRazem) return value;
  for (TSubNode* node : Items())
    if (static_cast<TAsyDaneIdentyfikacyjne*>(node)->BrakWspolnMajatkow()->Value())
      return rroMalzonkowOsobno;
  return value;
}

void TAsyDaneIdentyfikacyjneCol::CheckErrors() {
  TAsyCollection::CheckErrors();
  TAsyDaneIdentyfikacyjne* pod = GetItemByKogo(kdPod);
  TAsyDaneIdentyfikacyjne* mal = GetItemByKogo(kdMal);
  if (pod == nullptr || mal == nullptr) return;
  // Two blank identifiers would compare as equal, so both must be filled in before they are
  // compared.
  if (pod->NrIdent()->Empty() || mal->NrIdent()->Empty()) return;
  // The message goes on the spouse's answer alone, so one duplicate is reported once.
  if (pod->NrIdent()->GetAsVariant() == mal->NrIdent()->GetAsVariant())
    mal->NrIdent()->UserMessageCls()->Add(
        "Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same.",
        vaxo::err_Mid);
}

}  // namespace calc::assistant
