/*
 * Spreads the home address of the taxpayer and of the spouse over the set's address fields and
 * reports a spouse's address given where none belongs. DoCalculate collects the set, both persons'
 * own data and the taxpayer's return in a TStan, then takes one of three paths: the assistant's,
 * the one after a form was added, or the one after an edit. The first two capture FPodAdr and
 * FMalAdr as records and hand them to Rozdziel; the last copies straight from field to field
 * through KopiujPole. Fields are paired by their synchronization key and their person, and
 * addresses that are not residences stay out. The writes of a pass must not start another one,
 * which FDziala prevents.
 */
#include "calc/forms/set/address_sync.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {

// The order is a contract: TAdresRec::Czesc, PolaSekcjiAdresu, PolaAdresuOsoby and RekordAdresu
// follow the same positions, and DoCheckErrors picks parts by number (0 is Kraj, 9 is Poczta). A
// part moved here alone would pair keys with the wrong values.
const std::array<std::string_view, 10> kKluczeCzesciAdresu = {
    TKraj::kKluczRodzaju,     TWojewodztwo::kKluczRodzaju, TPowiat::kKluczRodzaju,
    TGmina::kKluczRodzaju,    TUlica::kKluczRodzaju,       TNrDomu::kKluczRodzaju,
    TNrLokalu::kKluczRodzaju, TMiejscowosc::kKluczRodzaju, TKodPocztowy::kKluczRodzaju,
    TPoczta::kKluczRodzaju,
};

// The key of the same-address box is not in the table, so a change of the box is not taken for a
// change of an address part.
bool JestKluczemCzesciAdresu(std::string_view pKluczRodzaju) {
  return std::find(kKluczeCzesciAdresu.begin(), kKluczeCzesciAdresu.end(), pKluczRodzaju) !=
         kKluczeCzesciAdresu.end();
}

// Finds the key's position and returns the member at that position: TUlica's key stands at 4, so
// the result is &Ulica. The pointer leads into this record and lasts no longer than it does.
const Variant* TAdresRec::Czesc(std::string_view pKluczRodzaju) const {
  const Variant* czesci[] = {&Kraj,   &Wojewodztwo, &Powiat,      &Gmina,       &Ulica,
                             &NrDomu, &NrLokalu,    &Miejscowosc, &KodPocztowy, &Poczta};
  for (std::size_t i = 0; i < kKluczeCzesciAdresu.size(); ++i)
    if (kKluczeCzesciAdresu[i] == pKluczRodzaju) return czesci[i];
  // The box's key ends here too; Rozdziel relies on that and writes the box in a separate step.
  return nullptr;
}

namespace {

// Null stands both for no node and for a node that is not a field, so callers can pass the changed
// node or a list entry unchecked and test the result once.
TPoleFormularza* PoleAdresowe(TFormNode* pNode) {
  return pNode != nullptr && pNode->Is<TPoleFormularza>() ? static_cast<TPoleFormularza*>(pNode)
                                                          : nullptr;
}

// The parts stand in the order of kKluczeCzesciAdresu, since they are later picked by number.
TPolaAdresu PolaSekcjiAdresu(TAdresZKrajem* pAdres) {
  return {pAdres->Kraj,        pAdres->Wojewodztwo, pAdres->Powiat,   pAdres->Gmina,
          pAdres->Ulica,       pAdres->NrDomu,      pAdres->NrLokalu, pAdres->Miejscowosc,
          pAdres->KodPocztowy, pAdres->Poczta};
}

// Same order as PolaSekcjiAdresu, so that an address in a person's own data can be compared or
// copied position by position.
TPolaAdresu PolaAdresuOsoby(TDaneIdentyfikacyjnePodatnika* pDane) {
  return {pDane->Kraj,   pDane->Wojewodztwo, pDane->Powiat,      pDane->Gmina,       pDane->Ulica,
          pDane->NrDomu, pDane->NrLokalu,    pDane->Miejscowosc, pDane->KodPocztowy, pDane->Poczta};
}

std::string TekstPolaAdresu(TPoleFormularza* pPole) { return pPole->AsVariant().AsString(); }

// Only the ten parts count; the state of the same-address box does not make an address filled.
bool AdresPusty(const TPolaAdresu& pAdres) {
  return std::all_of(pAdres.begin(), pAdres.end(),
                     [](TPoleFormularza* pole) { return TekstPolaAdresu(pole).empty(); });
}

// Compares the texts, part by part. Two blank addresses are equal, which callers have to allow
// for: WlasnyAdresMalzonka tests for blank first.
bool AdresyRowne(const TPolaAdresu& pPierwszy, const TPolaAdresu& pDrugi) {
  for (std::size_t i = 0; i < pPierwszy.size(); ++i)
    if (TekstPolaAdresu(pPierwszy[i]) != TekstPolaAdresu(pDrugi[i])) return false;
  return true;
}

// Takes the values before anything is distributed, so that writing the fields later cannot change
// what is still to be written.
TAdresRec RekordAdresu(const TPolaAdresu& pAdres, TPFLogiczne* pPrzelacznik) {
  TAdresRec rekord;
  rekord.Kraj = pAdres[0]->AsVariant();
  rekord.Wojewodztwo = pAdres[1]->AsVariant();
  rekord.Powiat = pAdres[2]->AsVariant();
  rekord.Gmina = pAdres[3]->AsVariant();
  rekord.Ulica = pAdres[4]->AsVariant();
  rekord.NrDomu = pAdres[5]->AsVariant();
  rekord.NrLokalu = pAdres[6]->AsVariant();
  rekord.Miejscowosc = pAdres[7]->AsVariant();
  rekord.KodPocztowy = pAdres[8]->AsVariant();
  rekord.Poczta = pAdres[9]->AsVariant();
  rekord.AdresMalzonkaTakiSam = pPrzelacznik->AsVariant();
  return rekord;
}

// The spouse's own data hold an address of their own: one not empty and not
// the taxpayer's. While the same-address box is on it stays as typed, since
// it is the spouse's address again once the box is cleared.
bool WlasnyAdresMalzonka(TDaneIdentyfikacyjnePodatnika* pPodatnika,
                         TDaneIdentyfikacyjnePodatnika* pMalzonka) {
  // With the taxpayer at Polna 5, a blank address or Polna 5 again gives false; Polna 7 gives
  // true, as one differing part is enough.
  const TPolaAdresu adres_malzonka = PolaAdresuOsoby(pMalzonka);
  return !AdresPusty(adres_malzonka) && !AdresyRowne(adres_malzonka, PolaAdresuOsoby(pPodatnika));
}

// A field of an address section (not of a person's own data).
bool PoleSekcjiAdresu(const TFormNode* pPole) {
  // Only the direct parent is looked at, so a field nested deeper in an address section does not
  // count.
  return pPole->Parent() != nullptr && pPole->Parent()->Is<TAdres>();
}

// The field lies in no address that is not a residence (with
// pDuszpasterski, also not in the place of pastoral functions). Only such a
// field is the source of a copy, and only such a field receives one: the
// others hold addresses of their own that a person's address must not
// overwrite or empty.
bool WAdresieZamieszkaniaOsoby(const TFormNode* pPole, bool pDuszpasterski) {
  if (LezyWSekcji(pPole, kKlasaAdresuDoKorespondencjiZAP3) ||
      LezyWSekcji(pPole, kKlasaSpolkiKontrolowanejPITCFC))
    return false;
  return !pDuszpasterski || !LezyWSekcji(pPole, kKlasaAdresuDuszpasterskiegoPIT19A);
}

// The spouse's field of the switch key: the box of the spouse section.
bool JestPrzelacznikiemAdresu(const TFormNode* pPole) {
  return pPole->Is<TAdresZamieszMalzonkTakiSamJakPodatn>();
}

// Gives a short lock back for the duration of a scope.
class TZwolnienieBlokadyAdresu {
 public:
  // Takes note only of a field found locked. A null or unlocked field leaves FPole null, so the
  // destructor does not lock something that was open before.
  explicit TZwolnienieBlokadyAdresu(TFormNode* pPole)
      : FPole(pPole != nullptr && pPole->ShortLock() ? pPole : nullptr) {
    if (FPole != nullptr) FPole->SetShortLock(false);
  }
  ~TZwolnienieBlokadyAdresu() {
    if (FPole != nullptr) FPole->SetShortLock(true);
  }
  // A copy would set the lock again at its own end, while the original scope is still at work.
  TZwolnienieBlokadyAdresu(const TZwolnienieBlokadyAdresu&) = delete;
  TZwolnienieBlokadyAdresu& operator=(const TZwolnienieBlokadyAdresu&) = delete;

 private:
  TFormNode* FPole;
};

}  // namespace

// ---------------------------------------------------------------------------
// The state of the set

TAdresSynchro::TStan TAdresSynchro::Stan() const {
  // Filled in stages, with an early return when a stage has nothing to go on, so callers test
  // zestaw, dane_podatnika or pit before using what depends on them. Once wspolny_pit is set both
  // address sections are set as well, which is why the code reads the spouse's box straight after
  // testing wspolny_pit.
  TStan stan;
  stan.zestaw = GetContextClass<TZestawFormularzy>();
  if (stan.zestaw == nullptr || stan.zestaw->Podatnicy == nullptr) return stan;
  stan.dane_podatnika = stan.zestaw->Podatnicy->GetPodatnik(kdPod)->DaneIdentyfikacyjne;
  stan.dane_malzonka = stan.zestaw->Podatnicy->GetPodatnik(kdMal)->DaneIdentyfikacyjne;
  TCustomFormularzKogoData* pit = stan.zestaw->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod);
  if (pit == nullptr || !pit->Is<TPITSkala>()) return stan;
  stan.pit = static_cast<TPITSkala*>(pit);
  stan.wspolny_pit = stan.zestaw->RodzajRozliczenia->RozliczenieMalzonkowRazem->Value();
  TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania* dane =
      stan.pit->DaneIdentyfikacyjneOsobyFizycznej;
  stan.sekcja_podatnika = dane->DaneIdentyfikacyjneOsoby(kdPod)->AdresZamieszkania;
  stan.sekcja_malzonka = dane->DaneIdentyfikacyjneOsoby(kdMal)->AdresZamieszkania;
  return stan;
}

// ---------------------------------------------------------------------------
// Copies

void TAdresSynchro::Przypisz(TPoleFormularza* pPole, const Variant& pWartosc) {
  // A field that is not synchronized is emptied rather than skipped, so it does not keep an
  // earlier copy. The result mark is cleared in both cases.
  if (pPole->Synchronizowane())
    pPole->SetAsVariant(pWartosc);
  else
    pPole->SetEmpty(true);
  pPole->SetIsResultField(false);
}

void TAdresSynchro::KopiujPole(TPoleFormularza* pZrodlo, TKogoDane pOsoba,
                               const TFormNode* pPomin) {
  // Writes the value of one field into the fields with the same key. pOsoba limits the targets to
  // one person, with kdUndef meaning anybody's; pPomin leaves out whatever lies inside that node.
  // A source without a key, or outside a set, copies nothing.
  TZestawFormularzy* zestaw = GetContextClass<TZestawFormularzy>();
  const std::string klucz = pZrodlo->SynchroTypes();
  if (zestaw == nullptr || klucz.empty()) return;
  const Variant wartosc = pZrodlo->AsVariant();
  // Writing a field never changes the list, but a copy keeps the walk safe.
  const std::vector<TFormNode*> lista = zestaw->ListaDanychAdresowych();
  for (TFormNode* node : lista) {
    TPoleFormularza* pole = PoleAdresowe(node);
    // The source is passed over, and the place of pastoral functions is never a target, even where
    // a caller accepts it as a source.
    if (pole == nullptr || pole == pZrodlo || !WAdresieZamieszkaniaOsoby(pole, true)) continue;
    if (pPomin != nullptr && pPomin->ZawieraObiekt(pole)) continue;
    if (pOsoba != kdUndef && pole->KogoDane() != pOsoba) continue;
    if (pole->SynchroTypes() == klucz) Przypisz(pole, wartosc);
  }
}

void TAdresSynchro::KopiujAdres(const TPolaAdresu& pAdres, TKogoDane pOsoba,
                                const TFormNode* pPomin) {
  // Blank parts are copied as well, so a flat number left from an earlier address does not survive
  // next to a new street.
  for (TPoleFormularza* pole : pAdres) KopiujPole(pole, pOsoba, pPomin);
}

// ---------------------------------------------------------------------------
// Capture and distribution

void TAdresSynchro::Rozdziel(const TStan& pStan, const TAdresRec& pPodatnika,
                             const TAdresRec& pMalzonka, bool pPrzelacznikRzadzacy,
                             bool pPrzelacznikZRekordu) {
  // Null unless the return is joint; then no section is held back and the spouse's fields are
  // filled like the others.
  const TFormNode* sekcja = pStan.wspolny_pit ? pStan.sekcja_malzonka : nullptr;
  const std::vector<TFormNode*> lista = pStan.zestaw->ListaDanychAdresowych();
  for (TFormNode* node : lista) {
    TPoleFormularza* pole = PoleAdresowe(node);
    if (pole == nullptr || !WAdresieZamieszkaniaOsoby(pole, true)) continue;
    const TKogoDane osoba = pole->KogoDane();
    // A field of nobody's address has no record to take.
    if (osoba != kdPod && osoba != kdMal) continue;
    // The person of the field alone decides the record, whichever form the field lies on.
    const TAdresRec& rekord = osoba == kdPod ? pPodatnika : pMalzonka;
    const std::string klucz = pole->SynchroTypes();
    // While the box is on, the spouse's part of the return is left as the
    // user left it: blank, or with what the user typed there (which the
    // check then reports), never filled with an address nobody typed there.
    const bool pusta_sekcja =
        osoba == kdMal && sekcja != nullptr && sekcja->ZawieraObiekt(pole) && pPrzelacznikRzadzacy;
    // The section held back keeps its address parts only; its box still gets a value below.
    if (!pusta_sekcja)
      if (const Variant* czesc = rekord.Czesc(klucz)) Przypisz(pole, *czesc);
    if (klucz != TAdresZamieszMalzonkTakiSamJakPodatn::kKluczRodzaju) continue;
    // With the box taken from the records, both persons' boxes are written. Otherwise only the
    // spouse's are, from the box in the spouse's own data, and the taxpayer's stay as they are.
    if (pPrzelacznikZRekordu)
      Przypisz(pole, rekord.AdresMalzonkaTakiSam);
    else if (osoba == kdMal)
      Przypisz(pole, pStan.dane_malzonka->AdresZamieszMalzonkTakiSamJakPodatn->AsVariant());
  }
}

// Used after a form was added: the persons' own data are the source, and the fields of the new
// form receive the addresses already known.
void TAdresSynchro::PrzechwycIRozdziel(const TStan& pStan, TFormNode* pZmienione) {
  TDaneIdentyfikacyjnePodatnika* p = pStan.dane_podatnika;
  TDaneIdentyfikacyjnePodatnika* m = pStan.dane_malzonka;
  FPodAdr = RekordAdresu(PolaAdresuOsoby(p), p->AdresZamieszMalzonkTakiSamJakPodatn);
  TPFLogiczne* przelacznik_sekcji =
      pStan.wspolny_pit ? pStan.sekcja_malzonka->AdresZamieszMalzonkTakiSamJakPodatn : nullptr;
  // The taxpayer's record stands in for the spouse's only if the box on the return is on and no
  // differing spouse's address exists, either by the set's own test or in the spouse's data. A
  // differing address is captured as it is, so the distribution cannot replace it with the
  // taxpayer's.
  if (przelacznik_sekcji != nullptr && przelacznik_sekcji->Value() &&
      !pStan.zestaw->AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika() &&
      !WlasnyAdresMalzonka(p, m))
    FMalAdr = FPodAdr;
  else
    FMalAdr = RekordAdresu(PolaAdresuOsoby(m), m->AdresZamieszMalzonkTakiSamJakPodatn);
  bool rzadzacy = false;
  // When the box on the return is the very thing that changed, its own value counts, since the box
  // in the spouse's data is written only later, by PoZmianie or Rozdziel.
  if (przelacznik_sekcji != nullptr)
    rzadzacy = pZmienione == przelacznik_sekcji ? przelacznik_sekcji->Value()
                                                : m->AdresZamieszMalzonkTakiSamJakPodatn->Value();
  Rozdziel(pStan, FPodAdr, FMalAdr, rzadzacy, false);
}

// First brings the spouse's own data in line with the box, then captures both records and
// distributes them. The order matters: records taken earlier would spread the spouse's address
// from before the change.
void TAdresSynchro::SciezkaAsystenta(const TStan& pStan, TFormNode* pZmienione) {
  TDaneIdentyfikacyjnePodatnika* p = pStan.dane_podatnika;
  TDaneIdentyfikacyjnePodatnika* m = pStan.dane_malzonka;
  const TPolaAdresu adres_p = PolaAdresuOsoby(p);
  const TPolaAdresu adres_m = PolaAdresuOsoby(m);
  TPFLogiczne* przelacznik_m = m->AdresZamieszMalzonkTakiSamJakPodatn;
  if (pStan.wspolny_pit && przelacznik_m->Value() && AdresPusty(adres_m)) {
    for (std::size_t i = 0; i < adres_p.size(); ++i) {
      // Skipping is harmless, as this branch runs only when the whole spouse's address is blank
      // and nothing old can remain.
      if (adres_p[i]->Empty()) continue;
      adres_m[i]->SetAsVariant(Variant::FromString(TekstPolaAdresu(adres_p[i])));
      adres_m[i]->SetIsResultField(false);
    }
  } else if (pStan.wspolny_pit && pZmienione == przelacznik_m && !przelacznik_m->Value() &&
             AdresyRowne(adres_p, adres_m)) {
    // Only a box switched off takes back the copied address: one switched
    // on over an address equal to the taxpayer's keeps it.
    for (TPoleFormularza* pole : adres_m) {
      pole->SetEmpty(true);
      pole->SetIsResultField(false);
    }
  }
  FPodAdr = RekordAdresu(adres_p, p->AdresZamieszMalzonkTakiSamJakPodatn);
  if (pStan.wspolny_pit && przelacznik_m->Value() && AdresyRowne(adres_p, adres_m)) {
    FMalAdr = FPodAdr;
    // The copied record carries the taxpayer's box, which need not be on; without this line the
    // spouse's boxes would take that value. Example: the taxpayer lives at Polna 5, the spouse's
    // data are blank and the box is on. The spouse's data get Polna 5, the addresses are equal,
    // and the record goes out with the box on.
    FMalAdr.AdresMalzonkaTakiSam = Variant::FromBoolean(true);
  } else {
    FMalAdr = RekordAdresu(adres_m, przelacznik_m);
  }
  Rozdziel(pStan, FPodAdr, FMalAdr, pStan.wspolny_pit && przelacznik_m->Value(), true);
}

// ---------------------------------------------------------------------------
// After an edit

bool TAdresSynchro::RegulaWspolnegoAdresu(const TStan& pStan, TFormNode* pZmienione) {
  // The rules for an edit while the spouse's address is declared the same. False means the box is
  // off and PoZmianie goes on to its general rule; true ends the edit there, even if nothing was
  // copied.
  TZestawFormularzy* zestaw = pStan.zestaw;
  if (!zestaw->AdresZamieszMalzonkTakiSamJakPodatn()) return false;
  TDaneIdentyfikacyjnePodatnika* p = pStan.dane_podatnika;
  TDaneIdentyfikacyjnePodatnika* m = pStan.dane_malzonka;
  TPoleFormularza* pole = PoleAdresowe(pZmienione);
  const bool kind_adresu = pole != nullptr && JestKluczemCzesciAdresu(pole->SynchroTypes());

  if (zestaw->AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika()) {
    // The lock of the changed field is lifted until the end of this block and then set again.
    TZwolnienieBlokadyAdresu zwolnienie(pZmienione);
    if (kind_adresu && PoleSekcjiAdresu(pole) && WAdresieZamieszkaniaOsoby(pole, false))
      KopiujPole(pole, pole->KogoDane(), nullptr);
    // Asked again because the copy just made may have removed the difference; only then does the
    // taxpayer's address go to the spouse's fields. The spouse's own data are left out.
    if (zestaw->AdresZamieszMalzonkTakiSamJakPodatn() &&
        !zestaw->AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika())
      KopiujAdres(PolaAdresuOsoby(p), kdMal, m);
  }

  // Read after the block above, whose copies can change the answer.
  const bool rozny = zestaw->AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika();
  if (pole != nullptr && m->ZawieraObiekt(pole)) {
    // A change of the spouse's identity says nothing about the address, so it spreads the spouse's
    // own address and not the taxpayer's.
    const bool tozsamosc = pole == m->Nazwisko || pole == m->PierwszeImie ||
                           pole == m->DataUrodzenia || pole == m->NrIdent;
    if (!tozsamosc && !rozny) {
      KopiujAdres(PolaAdresuOsoby(p), kdMal, m);
    } else {
      // With the box on, the spouse's section of the return is left out, so that it is not filled
      // with an address nobody typed there.
      const bool przelacznik = pStan.sekcja_malzonka->AdresZamieszMalzonkTakiSamJakPodatn->Value();
      KopiujAdres(PolaAdresuOsoby(m), kdMal, przelacznik ? pStan.sekcja_malzonka : nullptr);
    }
  } else if (!rozny && kind_adresu && WAdresieZamieszkaniaOsoby(pole, false)) {
    TZwolnienieBlokadyAdresu zwolnienie(pole);
    // One address serves both, so the part goes to both persons' fields (kdUndef), except the
    // spouse's section of the return.
    KopiujPole(pole, kdUndef, pStan.sekcja_malzonka);
  } else if (kind_adresu && PoleSekcjiAdresu(pole) && WAdresieZamieszkaniaOsoby(pole, false)) {
    // The addresses differ here, so the part stays with the person it was typed for.
    KopiujPole(pole, pole->KogoDane(), nullptr);
  }
  return true;
}

// A chain of cases from the narrowest to the widest, in which the first that applies ends the
// work. The order is needed: the box and the spouse's section would otherwise fall under the
// general rules, which do not leave that section alone.
void TAdresSynchro::PoZmianie(const TStan& pStan, TFormNode* pZmienione) {
  TPoleFormularza* pole = PoleAdresowe(pZmienione);
  const bool kind_adresu = pole != nullptr && JestKluczemCzesciAdresu(pole->SynchroTypes());
  TAdresZKrajem* sekcja_m = pStan.sekcja_malzonka;
  TPFLogiczne* przelacznik_sekcji =
      sekcja_m != nullptr ? sekcja_m->AdresZamieszMalzonkTakiSamJakPodatn : nullptr;

  // The user switched the spouse's box on the taxpayer's return.
  if (przelacznik_sekcji != nullptr && pZmienione == przelacznik_sekcji) {
    if (przelacznik_sekcji->Value()) {
      // Blanks the section, since an address in it while the box is on is reported by
      // DoCheckErrors. Parts that are not synchronized keep what they hold.
      for (TPoleFormularza* czesc : PolaSekcjiAdresu(sekcja_m)) {
        if (!czesc->Synchronizowane()) continue;
        czesc->SetEmpty(true);
        czesc->SetIsResultField(false);
      }
      KopiujAdres(PolaSekcjiAdresu(pStan.sekcja_podatnika), kdMal, sekcja_m);
    } else if (!pStan.zestaw->AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika()) {
      // Cleared: the spouse's own address, kept while the box was on, is
      // the spouse's address again, on the return too.
      if (WlasnyAdresMalzonka(pStan.dane_podatnika, pStan.dane_malzonka))
        KopiujAdres(PolaAdresuOsoby(pStan.dane_malzonka), kdMal, pStan.dane_malzonka);
      else
        KopiujAdres(PolaSekcjiAdresu(sekcja_m), kdMal, nullptr);
    }
    // Done for both states of the box, whether or not an address was copied, because the other
    // paths read the box from the spouse's own data.
    Przypisz(pStan.dane_malzonka->AdresZamieszMalzonkTakiSamJakPodatn,
             Variant::FromBoolean(przelacznik_sekcji->Value()));
    return;
  }

  // Typed into the spouse's address of a joint return whose box is on: the
  // spouse's address elsewhere follows what is typed there, or the
  // taxpayer's while nothing is.
  if (pStan.wspolny_pit && przelacznik_sekcji->Value() && pole != nullptr &&
      sekcja_m->ZawieraObiekt(pole) && !JestPrzelacznikiemAdresu(pole)) {
    // The whole address is sent, not just the changed part, so that a change of source leaves no
    // mixture of the two: after the last typed part is deleted, all ten come from the taxpayer's
    // section.
    const TPolaAdresu zrodlo = AdresPusty(PolaSekcjiAdresu(sekcja_m))
                                   ? PolaSekcjiAdresu(pStan.sekcja_podatnika)
                                   : PolaSekcjiAdresu(sekcja_m);
    KopiujAdres(zrodlo, kdMal, sekcja_m);
    return;
  }

  // A spouse's address typed on a form or in his own data.
  if (kind_adresu && pole->KogoDane() == kdMal && WAdresieZamieszkaniaOsoby(pole, false)) {
    // An enclosing address section is the source if there is one; the spouse's own data are tried
    // only after that.
    if (auto* adres = pole->GetContextClass<TAdresZKrajem>()) {
      KopiujAdres(PolaSekcjiAdresu(adres), kdMal, nullptr);
      return;
    }
    if (pStan.dane_malzonka->ZawieraObiekt(pole)) {
      // With the box on, the section of the return is not filled from the spouse's own data.
      const bool pominiety = pStan.wspolny_pit && przelacznik_sekcji->Value();
      KopiujAdres(PolaAdresuOsoby(pStan.dane_malzonka), kdMal, pominiety ? sekcja_m : nullptr);
      return;
    }
  }

  if (RegulaWspolnegoAdresu(pStan, pZmienione)) return;

  // Any other address typed: the same person's address everywhere.
  if (!kind_adresu) return;
  // A field with an address key that sits directly in neither an address section nor a person's
  // own data does not spread.
  const bool adres_osoby =
      PoleSekcjiAdresu(pole) ||
      (pole->Parent() != nullptr && pole->Parent()->Is<TDaneIdentyfikacyjnePodatnika>());
  // Here the place of pastoral functions is also refused as a source, and the copy stays with the
  // same person.
  if (adres_osoby && WAdresieZamieszkaniaOsoby(pole, true))
    KopiujPole(pole, pole->KogoDane(), nullptr);
}

// ---------------------------------------------------------------------------
// The node's steps

void TAdresSynchro::DoCalculate() {
  // The base step runs on each call; the synchronization only during a calculation and not while a
  // pass is under way, since its own writes could lead back here.
  TFormNode::DoCalculate();
  if (!GlobalSettings().Calculation() || FDziala) return;
  FDziala = true;
  // Clears FDziala on every way out, the early returns included; a flag left set would stop all
  // later passes.
  struct TKoniec {
    bool& dziala;
    ~TKoniec() { dziala = false; }
  } koniec{FDziala};

  const TStan stan = Stan();
  if (stan.zestaw == nullptr || stan.dane_podatnika == nullptr) return;
  // The spouse's identity is read, so that an edit of it brings the rules
  // that look at the spouse's own data.
  TDaneIdentyfikacyjnePodatnika* m = stan.dane_malzonka;
  for (TFormNode* pole : std::initializer_list<TFormNode*>{m->NrIdent, m->DataUrodzenia,
                                                           m->Nazwisko, m->PierwszeImie})
    pole->Empty();
  // The field being edited, which the paths compare with the boxes. It may be null; PoleAdresowe
  // accepts that.
  TFormNode* zmienione = GlobalSettings().ShortLockField();

  // Tested before the added form, so an active assistant leaves the DodananoFormularz flag set for
  // a later pass.
  if (stan.zestaw->AsystentAktywny()) {
    SciezkaAsystenta(stan, zmienione);
    return;
  }
  if (stan.zestaw->DodananoFormularz()) {
    // Read for the same reason as the identity above, so that a later edit of an address brings
    // this step back.
    for (TFormNode* pole : std::vector<TFormNode*>(stan.zestaw->ListaDanychAdresowych()))
      pole->Empty();
    PrzechwycIRozdziel(stan, zmienione);
    // Cleared only after the distribution; from then on edits go through PoZmianie.
    stan.zestaw->SetDodananoFormularz(false);
    return;
  }
  PoZmianie(stan, zmienione);
}

// Reports two contradictions in the spouse's section of the taxpayer's return: an address given
// although the box says it is the same, and address data given in a settlement with a deceased
// spouse. Without such a return there is nothing to check.
void TAdresSynchro::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  const TStan stan = Stan();
  if (stan.pit == nullptr) return;
  const TPolaAdresu adres = PolaSekcjiAdresu(stan.sekcja_malzonka);
  // Gives the first filled field in the order listed, so one error is shown however many parts are
  // filled. Null entries are skipped, which the post office below depends on.
  auto pierwsze_wypelnione = [](auto&& pPola) -> TPoleFormularza* {
    for (TPoleFormularza* pole : pPola)
      if (pole != nullptr && !TekstPolaAdresu(pole).empty()) return pole;
    return nullptr;
  };

  if (stan.zestaw->AdresZamieszMalzonkTakiSamJakPodatn())
    if (TPoleFormularza* pole = pierwsze_wypelnione(adres))
      pole->AddErr(errHigh,
                   TUserMsg{"Zaznaczono przełącznik \"Aktualny adres zamieszkania małżonka jest "
                            "taki sam jak podatnika, więc nie chcę wykazywać go jeszcze raz\" i "
                            "podano adres małżonka - popraw dane.",
                            {}});

  if (!ThisYear().AdresMalzonkaZmarlegoZglaszany || !stan.pit->OpodatkowanieZMalzonkiemZmarlym())
    return;
  // The error goes to the country if it is filled, then to the box if it is on, then to the first
  // other filled part. With no country, the box on and a street typed, it lands on the box.
  TPoleFormularza* pole = pierwsze_wypelnione(std::array{adres[0]});
  TPFLogiczne* przelacznik = stan.sekcja_malzonka->AdresZamieszMalzonkTakiSamJakPodatn;
  if (pole == nullptr && przelacznik->Value()) pole = przelacznik;
  if (pole == nullptr) {
    // The post office counts only on a PIT-36.
    TPoleFormularza* poczta = stan.pit->JestPIT36() ? adres[9] : nullptr;
    pole = pierwsze_wypelnione(std::array{adres[1], adres[2], adres[3], adres[4], adres[5],
                                          adres[6], adres[7], adres[8], poczta});
  }
  if (pole != nullptr)
    pole->AddErr(errHigh,
                 TUserMsg{"Danych dotyczących adresu małżonka nie podaje się, jeśli wybrano "
                          "sposób opodatkowania \"w sposób przewidziany dla wdów i wdowców\".",
                          {}});
}

}  // namespace calc
