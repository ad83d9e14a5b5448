// The amounts a PIT-36/PIT-37 takes from the pension authority's forms
// PIT-40A and PIT-11A of a person: the pension advance and the sickness
// benefits. They come as items the calculation adds to the position's adding
// machine, so the user still sees them and may add his own.
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"

#include <vector>

#include "calc/engine/set/form_set_queries.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/income/info_return_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// Which of the two forms a PIT-40A/11A is read as; a form that is neither
// is never read.
enum class TRodzajInformacjiEmerytalnej { PIT40A, PIT11A };

bool JestInformacjaRodzaju(TPIT40A11A* pForm, TRodzajInformacjiEmerytalnej pRodzaj) {
  return pRodzaj == TRodzajInformacjiEmerytalnej::PIT40A ? pForm->JestPIT40A()
                                                         : pForm->JestPIT11A();
}

// Adds to the position's adding machine the sum of one amount over the
// person's forms of the kind, described pOpis. Only for the return's own
// person, or for either spouse when the spouses file jointly; only when the
// person has payers' forms that matter, a PIT-36 or PIT-37 and a form of the
// kind, and some form of the kind holds the amount.
void DodajZInformacjiEmerytalnej(TPoleFormularza* pPozycja, TRodzajInformacjiEmerytalnej pRodzaj,
                                 TPoleFormularza* (*pKwota)(TPIT40A11A*), const char* pOpis) {
  const TKogoDane osoba = OsobaWezla(pPozycja);
  TFormSetQueries* zestaw = FormSetOf(pPozycja);
  if (osoba != ZeznanieWezla(pPozycja).KogoDane() &&
      (zestaw == nullptr || zestaw->_RodzajRozliczenia() != rroMalzonkowRazem))
    return;
  TZapytaniaOsoby* podatnik = OsobaZestawu(pPozycja, osoba);
  if (podatnik == nullptr || !podatnik->InformacjePlatnikaIstotne() ||
      !(podatnik->PIT36Istnieje() || podatnik->PIT37Istnieje()))
    return;
  const bool jest = pRodzaj == TRodzajInformacjiEmerytalnej::PIT40A ? podatnik->PIT40AIstnieje()
                                                                    : podatnik->PIT11AIstnieje();
  if (!jest) return;
  std::vector<TPIT40A11A*> formularze;
  FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT40A11A, &formularze);
  Variant suma;
  bool wypelniona = false;
  for (TPIT40A11A* formularz : formularze) {
    if (!JestInformacjaRodzaju(formularz, pRodzaj)) continue;
    TPoleFormularza* kwota = pKwota(formularz);
    wypelniona = wypelniona || !kwota->Empty();
    suma = VarAdd(suma, kwota->AsVariant());
  }
  if (wypelniona && !suma.IsUnassigned()) pPozycja->SumatorAdd(suma, pOpis, true);
}

TPoleFormularza* ZaliczkaZNadplatyPIT40A(TPIT40A11A* pForm) {
  return pForm->ZaliczkaNaPodatekZNadplZapl;
}
TPoleFormularza* ZaliczkaEmerytalnaPIT11A(TPIT40A11A* pForm) { return pForm->ZaliczkaEmerytKraj; }
TPoleFormularza* ZasilekPienieznyPIT11A(TPIT40A11A* pForm) {
  return pForm->PrzychodZasilekPieniezny;
}

}  // namespace

void TPIT36PIT37_ZalEmer::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  const std::string emerytury =
      "Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 "
      "ustawy\r\n";
  if (pit.JestPIT36())
    SetCaption(emerytury + "Należna zaliczka, w tym zaliczka pobrana przez płatnika");
  else if (pit.JestPIT37())
    SetCaption(emerytury + "Zaliczka pobrana przez płatnika");
  if (!FazaObliczen(this)) return;
  Sumator()->ClearCalculated(this, ID());
  DodajZInformacjiEmerytalnej(this, TRodzajInformacjiEmerytalnej::PIT40A, &ZaliczkaZNadplatyPIT40A,
                              "Dane z PIT-40A");
  DodajZInformacjiEmerytalnej(this, TRodzajInformacjiEmerytalnej::PIT11A, &ZaliczkaEmerytalnaPIT11A,
                              "Dane z PIT-11A");
}

void TPIT36PIT37_ppKrajPrzychInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT36())
    SetCaption(
        "Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych i w podpolach "
        "powyższych\r\n(wybierz właściwe podpole)");
  else if (pit.JestPIT37())
    SetCaption("Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych");
  if (!FazaObliczen(this)) return;
  Sumator()->ClearCalculated(this, ID());
  DodajZInformacjiEmerytalnej(this, TRodzajInformacjiEmerytalnej::PIT11A, &ZasilekPienieznyPIT11A,
                              "Dane z PIT-11A");
  DodajPrzychodyInnychZrodelZPIT11IPIT8C(this);
}

// The caption of the business revenue increased for lost investment reliefs
// follows its column, as the person of a column is known only in the tree.
void TPIT36_pp2PrzychDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetCaption("Kwoty zwiększające przychód z tytułu utraty przez " + SlowoOsobyKolumny(this) +
             " prawa do ulg inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 "
             "listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z późn. zm.)");
}

}  // namespace calc
