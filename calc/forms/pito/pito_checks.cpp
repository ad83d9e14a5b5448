// The checks the PIT/O makes over the whole annex. They run in the check
// phase (the calculation phase keeps no messages): data of the spouse in
// part E of a return not taxed jointly, and the parts a PIT-28 filer does
// not fill in.
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/engine/fields/field_selection.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {
namespace {

// Filled as the annex-wide checks see it: a yes/no field set, any other
// field not empty.
bool WypelnionePITO(TPoleFormularza* pPole) {
  // A yes/no field answered "no" counts as unfilled here, whereas WypelnionePoleZakresuPITO in
  // pito_scope.cpp counts it as filled. Without this branch a field merely set to "no" could bring
  // up a message about needless data.
  if (pPole->Is<TPFLogiczne>()) return static_cast<TPFLogiczne*>(pPole)->Value();
  return !pPole->Empty();
}

// The %s takes the number of the reported field. The scope messages carry the same sentence in
// kZakresOdliczeniaMalzonka, so a change of wording has to be made in both places.
constexpr const char* kNiepotrzebnieOdliczeniaMalzonka =
    "W poz. %s niepotrzebnie wpisano odliczenia małżonka.";
constexpr const char* kNiepotrzebnieInformacjeMalzonka =
    "W poz. %s niepotrzebnie określono dodatkowe informacje dotyczące odliczeń małżonka.";

// Names both variants in the years in which an enterprise in inheritance files its own returns, so
// that the messages fit the form of the year.
std::string SymbolPIT28ZWariantem() {
  return ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku ? "PIT-28/PIT-28S" : "PIT-28";
}

}  // namespace

void TPITO::DoCalculate() {
  TZalacznikKogoData::DoCalculate();
  // The base class calculates in both phases. The checks below only add messages, which the
  // calculation phase would drop, so they stop here.
  if (GlobalSettings().Calculation()) return;
  switch (RodzajZeznaniaGlownego(this)) {
    case rzPIT36:
    case rzPIT37:
      // Under joint taxation column 2 of part E is legitimate, so it is checked only when the
      // spouses are taxed separately.
      if (!OpodatkowanieWspolneZeznania(this)) SprawdzCzescEMalzonka();
      break;
    case rzPIT28:
      SprawdzCzescENaPIT28();
      SprawdzUlgeNaDzieciNaPIT28();
      // The two calls above run on whichever annex this is, because further annexes carry child
      // blocks too. The spouse's half of the deductions is examined on annex 1 alone, where the
      // deductions belong.
      if (NrZalacznikaPITO() == 1) SprawdzPolowePIT28Malzonka();
      break;
    case rzBrak:
      break;
  }
}

// Looks at column 2 of the six child blocks. A block gets at most one message for its ticked
// boxes, then one for each filled amount and one for a filled month count.
void TPITO::SprawdzCzescEMalzonka() {
  for (int nr = 1; nr <= kLiczbaDzieci; ++nr) {
    TPITO_OdliczeniePITOsoby* malzonek =
        PITO_DaneIdentyfikacyjneDziecka[nr - 1]->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2);
    // The whole-year mark goes before the months: if it is set, the message is attached to it and
    // the months are not looked at. Otherwise it goes to the month found, and a null result means
    // there is nothing to report. For block 2 the text ends in "części E.2".
    TPoleFormularza* zaznaczony = malzonek->PITO_OdliczenieCalyRok;
    if (!malzonek->PITO_OdliczenieCalyRok->Value())
      zaznaczony = malzonek->PITO_OdliczenieMiesiacami->FirstCheckedMounth();
    if (zaznaczony != nullptr)
      zaznaczony->AddErr(
          errLow, TUserMsg{"Niepotrzebnie zaznaczono kwadrat(-y) małżonka w części E.%s.", {}},
          {std::to_string(nr)});
    TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* przyslugujace =
        malzonek->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
    // The casts give the braced list one element type. The two fields are of different classes,
    // and the loop would not compile without a common pointer type.
    for (TPoleFormularza* pole :
         {static_cast<TPoleFormularza*>(przyslugujace),
          static_cast<TPoleFormularza*>(przyslugujace->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci)})
      if (WypelnionePITO(pole))
        pole->AddErr(errMid, TUserMsg{kNiepotrzebnieOdliczeniaMalzonka, {}}, {pole->NumerPola()});
    // The month count may be absent from a block, so the pointer is tested before the value is
    // read.
    TPITO_LiczbaMiesiecyUlgaNaDzieci* miesiace = malzonek->PITO_LiczbaMiesiecyUlgaNaDzieci;
    if (miesiace != nullptr && WypelnionePITO(miesiace))
      miesiace->AddErr(errMid, TUserMsg{kNiepotrzebnieInformacjeMalzonka, {}},
                       {miesiace->NumerPola()});
  }
}

// Gathers the fields of all six blocks into one list and then searches it. The order of the
// insertions therefore decides which field gets the message, and moving one of them can move the
// message.
void TPITO::SprawdzCzescENaPIT28() {
  // Only the first filled field of part E, in the printed order.
  std::vector<TPoleFormularza*> pola;
  for (TPITO_DaneIdentyfikacyjneDziecka* dziecko : PITO_DaneIdentyfikacyjneDziecka) {
    pola.insert(pola.end(), {dziecko->PITO_PESELDziecka, dziecko->PITO_ImieDziecka,
                             dziecko->PITO_NazwiskoDziecka, dziecko->PITO_DataUrDziecka});
    // Both columns' month counts and boxes come first, 13 boxes a column: the whole-year mark and
    // twelve months.
    for (int kolumna = 1; kolumna <= 2; ++kolumna) {
      TPITO_OdliczeniePITOsoby* osoba =
          dziecko->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(kolumna);
      if (osoba->PITO_LiczbaMiesiecyUlgaNaDzieci != nullptr)
        pola.push_back(osoba->PITO_LiczbaMiesiecyUlgaNaDzieci);
      pola.push_back(osoba->PITO_OdliczenieCalyRok);
      for (int miesiac = 1; miesiac <= 12; ++miesiac)
        pola.push_back(osoba->PITO_OdliczenieMiesiacami->GetMiesiac(miesiac));
    }
    // The allowed amounts need a loop of their own because they follow the boxes of both columns.
    // If the taxpayer's amount and the spouse's box for month 3 of one block are both filled, the
    // box is met first and gets the message.
    for (int kolumna = 1; kolumna <= 2; ++kolumna) {
      TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* przyslugujace =
          dziecko->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(kolumna)
              ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
      pola.insert(pola.end(),
                  {przyslugujace, przyslugujace->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci});
    }
  }
  for (TPoleFormularza* pole : pola)
    if (WypelnionePITO(pole)) {
      pole->AddErr(errMid,
                   TUserMsg{"Części E nie wypełniają podatnicy składający załącznik PIT/O wraz z "
                            "zeznaniem " +
                                SymbolPIT28ZWariantem() + ".",
                            {}});
      // One message is enough for the whole part, so the search ends at the first filled field.
      return;
    }
}

// Unlike the check of part E, this one reports each filled field under its own number. The order
// of the list only sets the order of the messages.
void TPITO::SprawdzUlgeNaDzieciNaPIT28() {
  TPITO_pp1UlgaNaDzieci* sposob = PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci;
  TPITO_pp3UlgaNaDzieci* warunek = PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci;
  std::vector<TPoleFormularza*> pola = {PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci};
  for (int kolumna = 1; kolumna <= 2; ++kolumna) {
    TPITO_UlgaNaDzieci* ulga =
        PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kolumna)->PITO_UlgaNaDzieci;
    pola.insert(pola.end(), {ulga, ulga->PITO_ppUlgaNaDzieci});
  }
  pola.insert(pola.end(), {sposob->PITO_pp1UlgaNaDzieci_pod, warunek->PITO_pp3UlgaNaDzieci_pod,
                           sposob->PITO_pp1UlgaNaDzieci_mal, warunek->PITO_pp3UlgaNaDzieci_mal});
  for (int kolumna = 1; kolumna <= 2; ++kolumna)
    pola.push_back(PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kolumna)
                       ->PITO_UlgaNaDzieci->PITO_pp2UlgaNaDzieci);
  // Built once before the loop, since only the field number put in place of %s differs from one
  // message to the next.
  const TUserMsg komunikat{
      "Poz. %s nie wypełniają podatnicy składający załącznik PIT/O wraz z "
      "zeznaniem " +
          SymbolPIT28ZWariantem() + ".",
      {}};
  for (TPoleFormularza* pole : pola)
    if (WypelnionePITO(pole)) pole->AddErr(errMid, komunikat, {pole->NumerPola()});
}

// Goes through column 2 in three groups with different messages: the entered amounts, the two
// totals and the additional choices. The spouse's child relief is left out because
// SprawdzUlgeNaDzieciNaPIT28 already covers both columns.
void TPITO::SprawdzPolowePIT28Malzonka() {
  TOdliczeniaOdDochodu* dochod = PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2);
  TOdliczeniaOdPodatku* podatek = PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2);
  TPITO_pp1Rehabilitacyjne* rehabilitacja = dochod->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  std::vector<TPoleFormularza*> wpisy;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) wpisy.push_back(rehabilitacja->Leki(miesiac));
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    wpisy.push_back(rehabilitacja->LekiDoOdliczenia(miesiac));
  wpisy.insert(wpisy.end(), {rehabilitacja->PITO_PiesAsystujacy,
                             rehabilitacja->PITO_SamochodOsobowy, rehabilitacja->PITO_Przewodnik,
                             rehabilitacja->PITO_OdliczeniaRehabilitacyjneBezLimitu});
  for (int nr = 1; nr <= 4; ++nr) wpisy.push_back(dochod->Wiersz(nr)->Wejscie());
  wpisy.insert(wpisy.end(),
               {dochod->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen,
                dochod->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa,
                dochod->PITO_Technologie->PITO_pp1Technologie,
                dochod->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE,
                dochod->PITO_InneUlgiOdDochodu->PITO_pp1InneUlgiOdDochodu,
                podatek->PITO_UlgaZaWyszkolenieUczniow->PITO_pp1UlgaZaWyszkolenieUczniow,
                podatek->PITO_SkladkiZUSAktywiz->PITO_pp1SkladkiZUSAktywiz,
                podatek->PITO_UlgaArt27g->PITO_pp1UlgaArt27g,
                podatek->PITO_InneUlgiOdPodatku->PITO_pp1InneUlgiOdPodatku});
  for (TPoleFormularza* pole : wpisy)
    if (WypelnionePITO(pole))
      pole->AddErr(errMid, TUserMsg{kNiepotrzebnieOdliczeniaMalzonka, {}}, {pole->NumerPola()});

  // A filled total gets a longer message of its own, which sends the user to a separate PIT/O
  // attached to the spouse's own return. It comes in addition to the messages on the single
  // entries.
  for (TPoleFormularza* razem :
       {static_cast<TPoleFormularza*>(dochod->PITO_RazemOdliczeniaOdDochodu),
        static_cast<TPoleFormularza*>(podatek->PITO_RazemOdliczeniaOdPodatku)})
    if (WypelnionePITO(razem))
      razem->AddErr(errMid,
                    TUserMsg{ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku
                                 ? "Nie należy wpisywać odliczeń małżonka, jeśli jest wypełniany "
                                   "PIT-28/PIT-28S! Osobny PIT/O należy dołączyć do oddzielnego "
                                   "zeznania małżonka PIT-28/PIT-28S, PIT-36/PIT-36S lub PIT-37!"
                                 : "Nie należy wpisywać odliczeń małżonka, jeśli jest wypełniany "
                                   "PIT-28! Osobny PIT/O należy dołączyć do oddzielnego zeznania "
                                   "małżonka PIT-28, PIT-36 lub PIT-37!",
                             {}});

  std::vector<TPoleFormularza*> informacje = {rehabilitacja->PITO_ppRehabNieObliczajAutomatem};
  // This field and the next one may be absent, so they join the list only when they exist. A null
  // pointer in the list would be dereferenced by WypelnionePITO.
  if (dochod->PITO_UlgaInternetowa->PITO_ppUlgaInternetowa != nullptr)
    informacje.push_back(dochod->PITO_UlgaInternetowa->PITO_ppUlgaInternetowa);
  if (dochod->PITO_OkresKorzystZUlgiInternet != nullptr)
    informacje.push_back(dochod->PITO_OkresKorzystZUlgiInternet);
  informacje.push_back(PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_mal);
  for (TPoleFormularza* pole : informacje)
    if (WypelnionePITO(pole))
      pole->AddErr(errMid, TUserMsg{kNiepotrzebnieInformacjeMalzonka, {}}, {pole->NumerPola()});
}

void TPITO::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  // The number is 0 outside a list. The test "numer < 2" below then picks the same fields as for
  // annex 1, while the checks for numbers above 1 and equal to 1 are both passed over.
  const int numer = NrZalacznikaPITO();
  TPITSkala* pit = ZeznanieSkala(this);
  TPIT28* pit28 = ZeznaniePIT28(this);
  // A PIT-36S or a PIT-28S (filed by an enterprise in inheritance) leaves
  // out what only a living person may claim. The variants exist from 2018
  // on.
  const std::vector<TFormNode*>& nie_wypelniane =
      numer < 2 ? FListaNieWypelnianychPolZal0 : FListaNieWypelnianychPolZal1;
  // The return counts as a PIT-36S when PIT-36 is struck out and PIT-36S is not. With both or
  // neither struck out there is no message. The null tests must stay ahead of the Value() calls,
  // which would otherwise go through a null pointer.
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku && pit != nullptr &&
      pit->PITSkala_SkresleniePIT36 != nullptr && pit->PITSkala_SkresleniePIT36S != nullptr &&
      pit->PITSkala_CzymJestem->JestemPIT36->Value() && pit->PITSkala_SkresleniePIT36->Value() &&
      !pit->PITSkala_SkresleniePIT36S->Value())
    AddErrorToFirstChecked(
        nie_wypelniane,
        TUserMsg{"Dołączono PIT/O do PIT-36S i wypełniono poz. %s - popraw dane.", {}});
  // The same strike-out test for the PIT-28, without the question of the form's kind, which is
  // needed only where PIT-36 and PIT-37 share one class.
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku && pit28 != nullptr &&
      pit28->PIT28_SkresleniePIT28 != nullptr && pit28->PIT28_SkresleniePIT28S != nullptr &&
      pit28->PIT28_SkresleniePIT28->Value() && !pit28->PIT28_SkresleniePIT28S->Value())
    AddErrorToFirstChecked(
        nie_wypelniane,
        TUserMsg{"Dołączono PIT/O do PIT-28S i wypełniono poz. %s - popraw dane.", {}});

  // A further annex still carries the identification numbers, so only surnames, first names and
  // birth dates are reported. Three loops list each kind of field for both columns before the next
  // kind.
  if (numer > 1) {
    std::vector<TPoleFormularza*> pola;
    for (int kolumna = 1; kolumna <= 2; ++kolumna)
      pola.push_back(DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(kolumna)->Nazwisko);
    for (int kolumna = 1; kolumna <= 2; ++kolumna)
      pola.push_back(DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(kolumna)->PierwszeImie);
    for (int kolumna = 1; kolumna <= 2; ++kolumna)
      pola.push_back(DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(kolumna)->DataUrodzenia);
    for (TPoleFormularza* pole : pola)
      if (!pole->Empty())
        pole->AddErr(errLow,
                     TUserMsg{"W kolejnych załącznikach PIT/O nie należy wypełniać poz. %s.", {}},
                     {pole->NumerPola()});
  }
  // The check walks the whole list by itself. Started from each annex, it would report the same
  // repetition several times.
  if (numer == 1 && pit != nullptr) SprawdzPowtorzoneDzieci();
}

void TPITO::SprawdzPowtorzoneDzieci() {
  const TUserMsg komunikat{
      "Wystąpiło powtórzenie danych - Podane dane identyfikacyjne dziecka powielają się z danymi "
      "wykazanymi w innej sekcji(-ach) na PIT/O. Popraw wprowadzone dane!",
      "Podane dane identyfikacyjne dziecka powielają się z danymi wykazanymi w innej sekcji. "
      "Popraw wprowadzone dane!"};
  // Holds the blocks not reported as repetitions. If blocks 1, 3 and 5 carry the same PESEL, block
  // 1 is kept, and 3 and 5 are each reported once against it.
  std::vector<TPITO_DaneIdentyfikacyjneDziecka*> wczesniejsze;
  for (TPITO* zalacznik : ZalacznikiListy()) {
    // Only annexes of the same person are compared, so a child named by both spouses is not a
    // repetition.
    if (zalacznik->KogoDane() != KogoDane()) continue;
    for (TPITO_DaneIdentyfikacyjneDziecka* blok : zalacznik->PITO_DaneIdentyfikacyjneDziecka) {
      TPoleFormularza* powtorzone = nullptr;
      // An equal PESEL settles the matter first. Empty ones never match, so blocks without a
      // number do not count as repetitions of each other.
      const std::string pesel = blok->PITO_PESELDziecka->Value();
      for (TPITO_DaneIdentyfikacyjneDziecka* inny : wczesniejsze)
        if (!pesel.empty() && pesel == inny->PITO_PESELDziecka->Value()) {
          powtorzone = blok->PITO_PESELDziecka;
          break;
        }
      // The second comparison needs at least one of the three fields filled, otherwise two blank
      // blocks would match. All three must be equal, blanks included: two blocks giving only the
      // same first name match, and so do blocks with the same name and date but different PESEL
      // numbers.
      const bool podano_nazwe = !blok->PITO_ImieDziecka->Empty() ||
                                !blok->PITO_NazwiskoDziecka->Empty() ||
                                !blok->PITO_DataUrDziecka->Empty();
      if (powtorzone == nullptr && podano_nazwe)
        for (TPITO_DaneIdentyfikacyjneDziecka* inny : wczesniejsze)
          if (blok->PITO_ImieDziecka->Value() == inny->PITO_ImieDziecka->Value() &&
              blok->PITO_NazwiskoDziecka->Value() == inny->PITO_NazwiskoDziecka->Value() &&
              blok->PITO_DataUrDziecka->Value() == inny->PITO_DataUrDziecka->Value()) {
            // The message goes to the first filled field of the three. As podano_nazwe holds, the
            // last branch is reached only with a birth date given.
            if (!blok->PITO_ImieDziecka->Empty())
              powtorzone = blok->PITO_ImieDziecka;
            else if (!blok->PITO_NazwiskoDziecka->Empty())
              powtorzone = blok->PITO_NazwiskoDziecka;
            else
              powtorzone = blok->PITO_DataUrDziecka;
            break;
          }
      // A block is either reported or kept for later comparisons, not both. Blank blocks are kept
      // too, but the conditions above prevent them from matching.
      if (powtorzone != nullptr)
        powtorzone->AddErr(errHigh2, komunikat);
      else
        wczesniejsze.push_back(blok);
    }
  }
}

}  // namespace calc::pito
