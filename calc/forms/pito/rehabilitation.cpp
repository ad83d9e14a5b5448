/*
 * Works out one person's rehabilitation deduction on an annex: what was spent goes in, the
 * deductible amounts and their sum come out. The rehabilitation node creates its children, both
 * the expense fields and the matching deduction fields, and each deduction field reaches its
 * expense through the parent. Medicine is settled month by month in a shared routine, while the
 * assistance dog, the car and the guide share one capping method and differ only in small
 * overrides. Expenses without a limit have no deduction field and enter the sum as typed. The cap
 * is applied per annex, then the person's total over the annexes of the set is checked when
 * reporting.
 */
#include "calc/forms/pito/rehabilitation.h"

#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/format/message_format.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {
namespace {

// Calendar order matters: both month loops read this table at month - 1, so month 1 gives
// "styczeń" and month 12 "grudzień". The same names appear in the captions of the expense and of
// its deduction.
constexpr const char* kNazwyMiesiecyLekow[12] = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                                 "maj",      "czerwiec",    "lipiec",   "sierpień",
                                                 "wrzesień", "październik", "listopad", "grudzień"};

// The person's rehabilitation details on an annex.
TPITO_pp1Rehabilitacyjne* RehabilitacjaOsoby(TPITO* pPITO, TKogoDane pOsoba) {
  // Nothing on this path is tested for null, so the annex must already have its whole subtree
  // built when it is passed in.
  return pPITO->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(pOsoba)
      ->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
}

// An age in years as the captions write it ("16." or, in the older years,
// "16").
std::string WiekWPodpisie(int pLata) {
  // For 16 this gives "16." or "16". The text has no trailing space, so the caption that follows
  // it has to start with one, as " roku życia" does.
  return std::to_string(pLata) + (ThisYear().WiekLiczebnikiemPorzadkowym ? "." : "");
}

}  // namespace

// ---------------------------------------------------------------------------
// Medicine

void TPITO_ppLekiDoOdliczenia::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this) || ZeznanieGlowne(this) == nullptr) return;
  // The cast is unchecked and holds because InitializeChilds creates these fields directly under
  // the rehabilitation node. Under any other parent it would be undefined behaviour.
  auto* rehabilitacja = static_cast<TPITO_pp1Rehabilitacyjne*>(Parent());
  // The routine gets both the month's expense field and this field, along with the limit for a
  // single month in the tax year. The "do not calculate automatically" field is handed over as a
  // node and is not consulted here. Miesiac has to be 1 to 12 by now, since Leki throws otherwise.
  calc::ObliczOdliczenieLeki(
      rehabilitacja->Leki(Miesiac), this, rehabilitacja->PITO_ppRehabNieObliczajAutomatem,
      ZeznanieGlowne(this), Miesiac, CheckAllErrors(),
      GetContextKind(TNodeKind::nkZestawFormularzy), KogoDane(),
      KwotaLimituPodatkowego(lpLimitMiesiecznyWydatekNaLeki, RokPodatkowy()));
}

void TPITO_ppLekiDoOdliczenia::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The result is dropped on purpose of the cast: error checking takes no branch on it, so the
  // call counts only for what it does itself.
  static_cast<void>(WezelLiczony(this));
}

// ---------------------------------------------------------------------------
// The three capped items

void TPITO_WydatekRehabilitacyjnyDoOdliczenia::DoCalculate() {
  // Shared by the dog, car and guide fields, which supply the expense, the limit, the texts and
  // the matching field on another annex through overrides. With a limit of 1000, an expense of 800
  // gives 800, one of 1000 gives 1000 without a message, and one of 1500 gives 1000 with a notice.
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this) || ZeznanieGlowne(this) == nullptr) return;
  TPFKwotowe* wydatek = Wydatek();
  const Currency limit = KwotaLimituPodatkowego(Limit(), RokPodatkowy());
  const std::string tekst_limitu = GlobalSettings().LimitPodatkowyAsText(Limit(), RokPodatkowy());
  const TKogoDane osoba = KogoDane();
  if (wydatek->Empty()) {
    // An empty expense leaves the deduction empty rather than zero, whereas an entered 0 takes the
    // next branch and gives 0.
    SetEmpty(true);
  } else if (wydatek->Value() <= limit) {
    SetValue(wydatek->Value());
  } else {
    SetValue(limit);
    // The notice is attached to the expense field, where the amount was typed, not to this one. It
    // comes before the reporting test below, so it is issued in either mode.
    wydatek->AddInfo(TUserMsg{KomunikatPrzycieciaDoLimitu(), {}},
                     {osoba == kdPod ? "podatnika" : "małżonka", tekst_limitu});
  }
  // The person's items on all annexes of the set: only when reporting (see
  // the medicine).
  if (GlobalSettings().Calculation()) return;
  // Adds up the deductions, already capped on their own annexes, and not the raw expenses. With a
  // limit of 1000, annexes giving 700 and 600 pass separately, but their total of 1300 raises the
  // error. The values are left as they are; only the message is added.
  Currency razem = 0;
  for (TPITO* pito : ZalacznikiPITOZestawu(this))
    razem = AmountAdd(razem, TakiSamNaInnymZalaczniku(RehabilitacjaOsoby(pito, osoba))->Value());
  if (razem > limit)
    wydatek->AddErr(errMid, TUserMsg{KomunikatPrzekroczeniaLimitu(), {}},
                    {tekst_limitu, osoba == kdPod ? "podatnik" : "małżonek"});
}

TPFKwotowe* TPITO_PiesAsystujacyDoOdliczenia::Wydatek() const {
  return static_cast<TPITO_pp1Rehabilitacyjne*>(Parent())->PITO_PiesAsystujacy;
}

const char* TPITO_PiesAsystujacyDoOdliczenia::KomunikatPrzycieciaDoLimitu() const {
  // The first placeholder takes the person in the genitive ("podatnika" or "małżonka") and the
  // second the limit. The arguments are positional, so a reworded text must keep this order, here
  // and in the car and guide versions.
  return "Skorygowano odliczenia rehabilitacyjne %s dotyczące psa asystującego do limitu %s zł.";
}

const char* TPITO_PiesAsystujacyDoOdliczenia::KomunikatPrzekroczeniaLimitu() const {
  // The order is reversed compared with the notice about the cut: the limit comes first, then the
  // person in the nominative ("podatnik" or "małżonek").
  return "Odliczenia rehabilitacyjne dotyczące psa asystującego przekraczają %s zł - z "
         "wprowadzonych danych wynika, że łącznie na wszystkich PIT/O %s chce odliczyć więcej niż "
         "limit.";
}

TPFKwotowe* TPITO_PiesAsystujacyDoOdliczenia::TakiSamNaInnymZalaczniku(
    TPITO_pp1Rehabilitacyjne* pRehabilitacja) const {
  // Returns the deduction field, not the expense, so that the total over the annexes compares
  // amounts after the cap. The car and guide overrides must keep to the same choice.
  return pRehabilitacja->PITO_PiesAsystujacyDoOdliczenia;
}

TPFKwotowe* TPITO_SamochodOsobowyDoOdliczenia::Wydatek() const {
  return static_cast<TPITO_pp1Rehabilitacyjne*>(Parent())->PITO_SamochodOsobowy;
}

const char* TPITO_SamochodOsobowyDoOdliczenia::KomunikatPrzycieciaDoLimitu() const {
  return "Skorygowano odliczenia rehabilitacyjne %s dotyczące samochodu osobowego do limitu %s "
         "zł.";
}

const char* TPITO_SamochodOsobowyDoOdliczenia::KomunikatPrzekroczeniaLimitu() const {
  return "Odliczenia rehabilitacyjne dotyczące samochodu osobowego przekraczają %s zł - z "
         "wprowadzonych danych wynika, że łącznie na wszystkich PIT/O %s chce odliczyć więcej niż "
         "limit.";
}

TPFKwotowe* TPITO_SamochodOsobowyDoOdliczenia::TakiSamNaInnymZalaczniku(
    TPITO_pp1Rehabilitacyjne* pRehabilitacja) const {
  return pRehabilitacja->PITO_SamochodOsobowyDoOdliczenia;
}

TPFKwotowe* TPITO_PrzewodnikDoOdliczenia::Wydatek() const {
  return static_cast<TPITO_pp1Rehabilitacyjne*>(Parent())->PITO_Przewodnik;
}

const char* TPITO_PrzewodnikDoOdliczenia::KomunikatPrzycieciaDoLimitu() const {
  return "Skorygowano odliczenia rehabilitacyjne %s dotyczące przewodnika do limitu %s zł.";
}

const char* TPITO_PrzewodnikDoOdliczenia::KomunikatPrzekroczeniaLimitu() const {
  return "Odliczenia rehabilitacyjne dotyczące przewodnika przekraczają %s zł - z wprowadzonych "
         "danych wynika, że łącznie na wszystkich PIT/O %s chce odliczyć więcej niż limit.";
}

TPFKwotowe* TPITO_PrzewodnikDoOdliczenia::TakiSamNaInnymZalaczniku(
    TPITO_pp1Rehabilitacyjne* pRehabilitacja) const {
  return pRehabilitacja->PITO_PrzewodnikDoOdliczenia;
}

void TPITO_ppRehabNieObliczajAutomatem::DoCalculate() {
  TPFLogiczne::DoCalculate();
  static_cast<void>(WezelLiczony(this));
}

// ---------------------------------------------------------------------------
// The rehabilitation input

void TPITO_pp1Rehabilitacyjne::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string w = SlowoPolowy(this);
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    TPITO_ppLeki* leki = MakeNode<TPITO_ppLeki>(
        this, "Kwota (" + w + ") wydana na leki (" + kNazwyMiesiecyLekow[miesiac - 1] + ")");
    // The month is set only after MakeNode returns, so nothing that runs while the node is being
    // created can rely on it. The array slot is month - 1, which Leki undoes on reading.
    leki->Miesiac = miesiac;
    PITO_ppLeki[miesiac - 1] = leki;
  }
  PITO_PiesAsystujacy = MakeNode<TPITO_PiesAsystujacy>(
      this, "Kwota (" + w +
                ") wydana na utrzymanie psa asystującego, o którym mowa w ustawie o rehabilitacji "
                "zawodowej");
  PITO_SamochodOsobowy = MakeNode<TPITO_SamochodOsobowy>(
      this, "Kwota (" + w +
                ") wydana na używanie samochodu osobowego, stanowiącego własność (współwłasność) "
                "osoby niepełnosprawnej lub podatnika mającego na utrzymaniu osobę niepełnosprawną "
                "albo dziecko niepełnosprawne, które nie ukończyło " +
                WiekWPodpisie(16) + " roku życia");
  PITO_Przewodnik = MakeNode<TPITO_Przewodnik>(
      this, "Kwota (" + w +
                ") wydana na opłacenie przewodników osób niewidomych I lub II grupy inwalidztwa "
                "oraz osób z niepełnosprawnością narządu ruchu zaliczonych do I grupy "
                "inwalidztwa");
  // Used twice in the long caption below. The "do lat 16" there is a plain number in a different
  // phrase, so it does not go through WiekWPodpisie.
  const std::string wiek25 = WiekWPodpisie(25);
  PITO_OdliczeniaRehabilitacyjneBezLimitu = MakeNode<TPITO_OdliczeniaRehabilitacyjneBezLimitu>(
      this,
      "Kwota (" + w + ") wydana na:" +
          "\r\n- adaptację i wyposażenie mieszkań oraz budynków mieszkalnych stosownie do potrzeb "
          "wynikających z niepełnosprawności;"
          "\r\n- przystosowanie pojazdów mechanicznych do potrzeb wynikających z "
          "niepełnosprawności;"
          "\r\n- zakup i naprawę indywidualnego sprzętu, urządzeń i narzędzi technicznych "
          "niezbędnych w rehabilitacji oraz ułatwiających wykonywanie czynności życiowych, "
          "stosownie do potrzeb wynikających z niepełnosprawności, z wyjątkiem sprzętu "
          "gospodarstwa domowego;"
          "\r\n- zakup wydawnictw i materiałów (pomocy) szkoleniowych, stosownie do potrzeb "
          "wynikających z niepełnosprawności;"
          "\r\n- odpłatność za pobyt na turnusie rehabilitacyjnym;"
          "\r\n- odpłatność za pobyt na leczeniu w zakładzie lecznictwa uzdrowiskowego, za pobyt w "
          "zakładzie rehabilitacji leczniczej, zakładach opiekuńczo-leczniczych i "
          "pielęgnacyjno-opiekuńczych oraz odpłatność za zabiegi rehabilitacyjne;"
          "\r\n- opiekę pielęgniarską w domu nad osobą niepełnosprawną w okresie przewlekłej "
          "choroby uniemożliwiającej poruszanie się oraz usługi opiekuńcze świadczone dla osób "
          "niepełnosprawnych zaliczonych do I grupy inwalidztwa;"
          "\r\n- opłacenie tłumacza języka migowego;"
          "\r\n- kolonie i obozy dla dzieci i młodzieży niepełnosprawnej oraz dzieci osób "
          "niepełnosprawnych, które nie ukończyły " +
          wiek25 +
          " roku życia;"
          "\r\n- odpłatny, konieczny przewóz na niezbędne zabiegi leczniczo-rehabilitacyjne osoby "
          "niepełnosprawnej – karetką transportu sanitarnego lub osoby niepełnosprawnej, "
          "zaliczonej do I lub II grupy inwalidztwa, oraz dzieci niepełnosprawnych do lat 16 – "
          "również innymi środkami transportu niż karetka transportu sanitarnego;"
          "\r\n- odpłatne przejazdy środkami transportu publicznego związane z pobytem: na "
          "turnusie rehabilitacyjnym, w zakładzie lecznictwa uzdrowiskowego, w zakładzie "
          "rehabilitacji leczniczej, zakładach opiekuńczo-leczniczych i "
          "pielęgnacyjno-opiekuńczych, na koloniach i obozach dla dzieci i młodzieży "
          "niepełnosprawnej oraz dzieci osób niepełnosprawnych, które nie ukończyły " +
          wiek25 + " roku życia.");
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    // Each deduction carries the same month number as its expense, and that number is the only
    // link between the two: the calculation looks the expense up with Leki(Miesiac).
    TPITO_ppLekiDoOdliczenia* kwota = MakeNode<TPITO_ppLekiDoOdliczenia>(
        this, std::string("Kwota do odliczenia (") + kNazwyMiesiecyLekow[miesiac - 1] + ")");
    kwota->Miesiac = miesiac;
    PITO_ppLekiDoOdliczenia[miesiac - 1] = kwota;
  }
  PITO_PiesAsystujacyDoOdliczenia =
      MakeNode<TPITO_PiesAsystujacyDoOdliczenia>(this, "Do odliczenia");
  PITO_SamochodOsobowyDoOdliczenia =
      MakeNode<TPITO_SamochodOsobowyDoOdliczenia>(this, "Do odliczenia");
  PITO_PrzewodnikDoOdliczenia = MakeNode<TPITO_PrzewodnikDoOdliczenia>(this, "Do odliczenia");
  PITO_ppRehabNieObliczajAutomatem =
      MakeNode<TPITO_ppRehabNieObliczajAutomatem>(this, "Nie obliczaj automatycznie");
}

TPITO_ppLeki* TPITO_pp1Rehabilitacyjne::Leki(int pMiesiac) const {
  // Months count from 1, so 0 and 13 throw instead of reading outside the twelve-element array.
  if (pMiesiac < 1 || pMiesiac > 12) throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  return PITO_ppLeki[pMiesiac - 1];
}

TPITO_ppLekiDoOdliczenia* TPITO_pp1Rehabilitacyjne::LekiDoOdliczenia(int pMiesiac) const {
  if (pMiesiac < 1 || pMiesiac > 12) throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  return PITO_ppLekiDoOdliczenia[pMiesiac - 1];
}

void TPITO_pp1Rehabilitacyjne::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this) || ZeznanieGlowne(this) == nullptr) return;
  // Starts as an empty Variant and adds the fields as Variants, so an empty field is not turned
  // into a zero here before it reaches VarAdd.
  Variant suma;
  for (TPITO_ppLekiDoOdliczenia* kwota : PITO_ppLekiDoOdliczenia)
    suma = VarAdd(suma, kwota->AsVariant());
  // The casts to the common base are needed because a braced list must have one element type, and
  // these four pointers differ. The last one is an expense field, added in full as it has no cap;
  // the other three are the capped deductions, so the raw expenses must not be added as well.
  for (TPoleFormularza* pole :
       {static_cast<TPoleFormularza*>(PITO_PiesAsystujacyDoOdliczenia),
        static_cast<TPoleFormularza*>(PITO_SamochodOsobowyDoOdliczenia),
        static_cast<TPoleFormularza*>(PITO_PrzewodnikDoOdliczenia),
        static_cast<TPoleFormularza*>(PITO_OdliczeniaRehabilitacyjneBezLimitu)})
    suma = VarAdd(suma, pole->AsVariant());
  SetAsVariant(suma);
}

}  // namespace calc::pito
