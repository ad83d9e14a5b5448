/*
 * Finds the person whose payers' forms feed a position of the return and adds the sum of chosen
 * form fields to that position as one calculated item. Each rule starts from the position alone:
 * PodatnikZbierajacy turns it into a person node, PrzenosiInformacje judges that node, and the
 * forms are then listed and summed, or their kept records asked for a sum. Nothing is stored here
 * between calls and no rule removes an earlier item, so the calculated items of a position have to
 * be cleared before its rules run again, as TPozycjaZInformacji::DoCalculate does.
 */
#include "calc/forms/pit_skala/income/info_return_rules.h"

#include "calc/engine/set/form_set_queries.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

// The versions of the input forms whose art. 20 ust. 1 revenue the return
// takes (the forms of the year; in the years whose person queries do not
// tell versions apart every version is taken).
constexpr std::string_view kWersjaPIT8CArt20 = "8";
constexpr std::string_view kWersjaPIT11Art20 = "24";

TZapytaniaOsoby* PodatnikZbierajacy(const TFormNode* pPozycja) {
  TPITSkala* pit = PITSkalaWezla(pPozycja);
  if (pit == nullptr) return nullptr;
  const TKogoDane osoba = KogoDanePrzodka(pPozycja);
  // The filing mode matters only for the other person's column. On a return filed alone the own
  // column resolves to its person and the spouse's column gives nullptr; filed jointly, both
  // resolve, each to its own person.
  if (osoba != pit->KogoDane()) {
    TFormSetQueries* zestaw = FormSetOf(pPozycja);
    if (zestaw == nullptr || zestaw->_RodzajRozliczenia() != rroMalzonkowRazem) return nullptr;
  }
  return OsobaZestawu(pPozycja, osoba);
}

// The null test comes first, so the result of PodatnikZbierajacy can be passed in untested. A
// caller may use the person node only after this has returned true.
bool PrzenosiInformacje(TZapytaniaOsoby* pPodatnik) {
  return pPodatnik != nullptr && pPodatnik->InformacjePlatnikaIstotne() &&
         (pPodatnik->PIT36Istnieje() || pPodatnik->PIT37Istnieje());
}

void DodajPozycjeInformacji(TPoleFormularza* pPozycja, const Variant& pSuma,
                            const std::string& pOpis) {
  if (!pSuma.IsUnassigned()) pPozycja->SumatorAdd(pSuma, pOpis, true);
}

void RegulaPIT11(TPoleFormularza* pPozycja, const TPolaInformacji<TPIT11>& pPola,
                 const std::string& pOpis) {
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(pPozycja);
  if (!PrzenosiInformacje(podatnik) || !podatnik->PIT11Istnieje()) return;
  std::vector<TPIT11*> formularze;
  FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT11, &formularze);
  bool dane = false;
  // The data mark follows filled fields, not the amount: one form with 0.00 and one with an empty
  // field still give an item of 0.00, while forms with only empty fields give none.
  const Variant suma = SumaPolInformacji(formularze, pPola, &dane);
  if (dane) DodajPozycjeInformacji(pPozycja, suma, pOpis);
}

void RegulaWpisowPIT11(TPoleFormularza* pPozycja, TZakresWpisowPIT11 pZakres,
                       std::optional<Variant> TWpisPIT11::*pPole) {
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(pPozycja);
  if (!PrzenosiInformacje(podatnik) || !podatnik->PIT11Istnieje()) return;
  // The records supply both the sum and its data mark, so no form list is built here as in
  // RegulaPIT11. The scope picks the records and pPole the member summed.
  TWpisyPIT11Osoby* wpisy = WpisyPIT11(podatnik, pZakres);
  if (wpisy == nullptr) return;
  const TSumaWpisowPIT11 suma = wpisy->Suma(pPole);
  if (suma.Dane) DodajPozycjeInformacji(pPozycja, suma.Suma, kOpisDanePIT11);
}

std::vector<TPIT40A11A*> FormularzeRodzaju(TZapytaniaOsoby* pPodatnik,
                                           TRodzajInformacjiZUS pRodzaj) {
  std::vector<TPIT40A11A*> wszystkie;
  FormularzePlatnika(pPodatnik, TFormularzePlatnikaOsoby::PIT40A11A, &wszystkie);
  std::vector<TPIT40A11A*> rodzaju;
  // PIT-40A and PIT-11A share one form type and one list, so the kind can only be told by asking
  // each form after the whole list is fetched.
  for (TPIT40A11A* formularz : wszystkie)
    if (pRodzaj == TRodzajInformacjiZUS::PIT40A ? formularz->JestPIT40A() : formularz->JestPIT11A())
      rodzaju.push_back(formularz);
  return rodzaju;
}

bool IstniejeFormularzRodzaju(TZapytaniaOsoby* pPodatnik, TRodzajInformacjiZUS pRodzaj) {
  return pRodzaj == TRodzajInformacjiZUS::PIT40A ? pPodatnik->PIT40AIstnieje()
                                                 : pPodatnik->PIT11AIstnieje();
}

Variant SumaZFormularzyRodzaju(TZapytaniaOsoby* pPodatnik, TRodzajInformacjiZUS pRodzaj,
                               TPoleFormularza* (*pPole)(TPIT40A11A*)) {
  bool dane = false;
  // The single position is wrapped in a list of one so that the shared summing can be used; a null
  // pointer from pPole is skipped there like an empty field.
  const Variant suma = SumaPolInformacji<TPIT40A11A>(
      FormularzeRodzaju(pPodatnik, pRodzaj),
      [pPole](TPIT40A11A* pForm) { return std::vector<TPoleFormularza*>{pPole(pForm)}; }, &dane);
  return dane ? suma : Variant();
}

void RegulaPIT40A11A(TPoleFormularza* pPozycja, TRodzajInformacjiZUS pRodzaj,
                     TPoleFormularza* (*pPole)(TPIT40A11A*), const std::string& pOpis) {
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(pPozycja);
  if (!PrzenosiInformacje(podatnik) || !IstniejeFormularzRodzaju(podatnik, pRodzaj)) return;
  DodajPozycjeInformacji(pPozycja, SumaZFormularzyRodzaju(podatnik, pRodzaj, pPole), pOpis);
}

void DodajPrzychodyInnychZrodelZPIT11IPIT8C(TPoleFormularza* pPozycja) {
  RegulaPIT11(pPozycja, [](TPIT11* pForm) {
    return std::vector<TPoleFormularza*>{
        pForm->NalSpoldzielnia->Przychod, pForm->NalAreszt->Przychod, pForm->SwZFunduszow->Przychod,
        pForm->UmowaAktywiz->Przychod, pForm->InneZrodla->PrzychodInneZrodlaKraj};
  });

  // The art. 20 ust. 1 revenue needs no PIT-11 of the domestic scope and no
  // filled position: its total is taken whenever it has a value.
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(pPozycja);
  // RegulaPIT11 reports nothing back, and its early return ends only that rule, so the person gate
  // has to be passed again before the second item.
  if (!PrzenosiInformacje(podatnik)) return;
  std::vector<TPIT8C*> pit8c;
  // The version argument narrows this list, and the PIT-11 list below, while the plain rule above
  // reads the person's PIT-11 forms with no version given.
  FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT8C, &pit8c, kWersjaPIT8CArt20);
  std::vector<TPIT11*> pit11;
  FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT11, &pit11, kWersjaPIT11Art20);
  Variant suma = SumaPolInformacji<TPIT8C>(pit8c, [](TPIT8C* pForm) {
    return std::vector<TPoleFormularza*>{pForm->PIT8C_RazemPrzychodArt20Ust1};
  });
  suma = VarAdd(suma, SumaPolInformacji<TPIT11>(pit11, [](TPIT11* pForm) {
                  // Only the forms of the years that report such revenue have the total.
                  return std::vector<TPoleFormularza*>{pForm->PIT11_RazemPrzychodArt20Ust1};
                }));
  // All three parts go into one item: PIT-8C totals of 300.00 and 200.00, no PIT-11 total and a
  // scholarship amount of 50.00 give 550.00. A scholarship amount alone is enough for the item to
  // be added.
  suma =
      VarAdd(suma, podatnik->KwotaOsoby(TKwotaOsoby::WyplStypendiumArt21Ust1Pkt40b)->AsVariant());
  DodajPozycjeInformacji(pPozycja, suma, kOpisDanePIT8CLubPIT11);
}

}  // namespace calc
