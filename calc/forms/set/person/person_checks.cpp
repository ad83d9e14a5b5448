// The person's checks across all his forms: whether his payers' forms ask
// for their cost kinds and the place of their amounts consistently, whether
// the contributions split between his returns were deducted in full,
// whether the split of his PIT-40A/11A refunds still fits his returns, and
// whether a return is missing for what his payers' forms show. No check
// changes a value.
#include <optional>
#include <string>
#include <vector>

#include "calc/engine/set/application_type.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_cost_groups.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_split_support.h"

namespace calc {
namespace {

using koszty_pit11::TGrupaKosztowPIT11;
using koszty_pit11::TRodzajKosztowGrupy;
using koszty_pit11::TWierszKosztowGrupy;

constexpr const char* kKosztyAutorskieRozne =
    "Przynajmniej na jednym formularzu otrzymanym od płatnika w ramach źródeł przychodów z praw "
    "autorskich i stosunku pracy w ramach praw autorskich (z wykazaną kwotą przychodu lub / i "
    "kosztów) wybór rodzaju kosztów uwzględnianych w rozliczeniu rocznym (50% czy faktyczne) jest "
    "RÓŻNY. Popraw wprowadzone dane!!!";
// %s takes the person. This text and the next differ only in the source of revenue; DoCheckErrors
// picks between them by the group's autorska flag.
constexpr const char* kWierszAutorskiRozny =
    "Przynajmniej na dwóch formularzach %s otrzymanych od płatnika w ramach źródła przychodów z "
    "praw autorskich (z wykazaną kwotą przychodu lub / i kosztów) wybór miejsca wykazania "
    "przychodów i kosztów na rozliczeniu rocznym (dolne czy górne poz. wiersza \"Prawa autorskie "
    "...\") jest RÓŻNY. Popraw wprowadzone dane!!!";
constexpr const char* kWierszPracyAutorskiejRozny =
    "Przynajmniej na dwóch formularzach %s otrzymanych od płatnika w ramach źródła przychodów z "
    "praw autorskich w ramach stosunku pracy (z wykazaną kwotą przychodu lub / i kosztów) wybór "
    "miejsca wykazania przychodów i kosztów na rozliczeniu rocznym (dolne czy górne poz. wiersza "
    "\"Należności ze stosunku: pracy ...\") jest RÓŻNY. Popraw wprowadzone dane!!!";
// Takes the person and the point of art. 13. The doubled %% prints one percent sign, as the text
// goes through the formatter.
constexpr const char* kKosztyDzialalnosciRozne =
    "Przynajmniej na dwóch formularzach %s otrzymanych od płatnika w ramach źródła przychodu z "
    "dział. wyk. osobiście - art. 13 pkt %d ustawy - z wykazaną kwotą przychodu lub / i kosztów "
    "wybór rodzaju kosztów uwzględnianych w rozliczeniu rocznym w części D PIT-36 / PIT-37 (20%% "
    "czy faktyczne) jest RÓŻNY. Popraw wprowadzone dane!!!";
// Point 6 has a text of its own with the number written in, so it takes the person alone.
constexpr const char* kKosztyArt13Pkt6Rozne =
    "Przynajmniej na jednym formularzu %s otrzymanym od płatnika w ramach źródła przychodu z "
    "dział. wyk. osobiście - art. 13 pkt 6 ustawy - z wykazaną kwotą przychodu lub / i kosztów "
    "wybór rodzaju kosztów uwzględnianych w rozliczeniu rocznym w części D PIT-36 / PIT-37 (20%% "
    "czy faktyczne) jest RÓŻNY. Popraw wprowadzone dane!!!";
// The first %s names the return or returns with a rest, the second those that could still take it.
// The health contribution text below uses the same order.
constexpr const char* kResztaSkladekZUS =
    "Uwaga: na zezn. %s nie udało się odliczyć całej kwoty składek na ubezpieczenia społeczne - "
    "możesz spróbować odliczyć pozostałą część na zezn. %s (jeśli takie składasz do urzędu).";
constexpr const char* kResztaSkladekZdrowotnych =
    "Uwaga: na zezn. %s nie udało się odliczyć całej kwoty składki na ubezpieczenie zdrowotne - "
    "możesz spróbować odliczyć pozostałą część na zezn. %s (jeśli takie składasz do urzędu).";
constexpr const char* kZmienionyPodzialOdliczen =
    "Dane dot. dochodów/przychodów %s uległy zmianie w wyniku czego uległ również zmianie podział "
    "odliczeń wykazanych na PIT-40A/11A w poz. %s. Przejdź do Asystenta aby program mógł "
    "zaktualizować istnienie odpowiednich formularzy na rozliczeniu.";
// %s takes the person and %m the amount of the yearly limit.
constexpr const char* kLimitKosztow50 =
    "Łączną kwotę kosztów uzyskania przychodów %s, dla których można zastosować 50%% koszty "
    "uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy, wykazanych na PIT-ach "
    "wejściowych otrzymanych od płatnika ograniczono do przysługującego limitu kosztów w "
    "wysokości %m.";

// The texts of the missing-return checks; the older build names the parts
// of the forms.
struct TKomunikatyBrakuZeznan {
  const char* E1Art20;  // revenue of art. 20 ust. 1
  // Used when the payers' forms have data but not the revenue that E1Art20 covers.
  const char* E1;
  // Used when data come from a PIT-40A and there is no PIT-OP either, which is why this text also
  // offers the PIT-OP.
  const char* E2;
  // The two sets differ in the number of %s here, two in kBrakZeznan and one in
  // kBrakZeznanZCzesciami, so the call has to pass its arguments by the same year flag that picks
  // the set.
  const char* PIT38;
};
// The texts are matched to the fields by position, so their order must follow the struct. In this
// set E1Art20 and E1 are the same text, and the distinction shows only in the set below.
constexpr TKomunikatyBrakuZeznan kBrakZeznan{
    "Na formularzu(-ach) %s PIT-11 i/lub PIT-40A/11A i/lub PIT-R i/lub PIT-8C w wersji 8 (w "
    "części dot. przychodów, o których mowa w art. 20 ust. 1 ustawy i/lub stypendium, o którym "
    "mowa w art. 21 ust. 1 pkt 40b ustawy) podano dane a nie utworzono formularza PIT-36 lub "
    "PIT-37. Dołącz formularz PIT-37 lub PIT-36 do rozliczenia!",
    "Na formularzu(-ach) %s PIT-11 i/lub PIT-40A/11A i/lub PIT-R i/lub PIT-8C w wersji 8 (w "
    "części dot. przychodów, o których mowa w art. 20 ust. 1 ustawy i/lub stypendium, o którym "
    "mowa w art. 21 ust. 1 pkt 40b ustawy) podano dane a nie utworzono formularza PIT-36 lub "
    "PIT-37. Dołącz formularz PIT-37 lub PIT-36 do rozliczenia!",
    "Na formularzu PIT-40A %s podano dane a nie utworzono formularza PIT-36 lub PIT-37 lub "
    "PIT-OP. Dołącz formularz PIT-37 lub PIT-36 lub PIT-OP do rozliczenia!",
    "Na formularzu(-ach) PIT-8C %s podano dane, które należy wykazać na PIT-38 a nie utworzono "
    "formularza PIT-38 %s. Dołącz formularz PIT-38 do rozliczenia!"};
constexpr TKomunikatyBrakuZeznan kBrakZeznanZCzesciami{
    "Na formularzu(-ach) PIT-11 i/lub PIT-40A/11A i/lub PIT-R i/lub PIT-8C (część D i/lub E) %s "
    "podano dane a nie utworzono formularza PIT-36. Dołącz formularz PIT-36 do rozliczenia!",
    "Na formularzu(-ach) PIT-11 i/lub PIT-40A/11A i/lub PIT-R i/lub PIT-8C (część E) %s podano "
    "dane a nie utworzono formularza PIT-36 lub PIT-37.",
    "Na formularzu PIT-40A %s podano dane a nie utworzono formularza PIT-36 lub PIT-37 lub "
    "PIT-OP. Dołącz formularz PIT-37 lub PIT-36 lub PIT-OP do rozliczenia!",
    "Na formularzu(-ach) PIT-8C %s podano dane w części F i/lub G a nie utworzono formularza "
    "PIT-38. Dołącz formularz PIT-38 do rozliczenia!"};
// Takes the person and the number of the position on the PIT-8C.
constexpr const char* kPIT8CBezPIT36 =
    "Na formularzu(-ach) PIT-8C %s podano dane w poz. %s a nie utworzono formularza PIT-36. "
    "Dołącz formularz PIT-36 do rozliczenia!";

// A field may be null, for instance when the form has no such position, and is then passed over.
// An entry counts by not being empty; its amount is not looked at, so an entered 0 counts too.
bool JestWpisSekcjiPIT11(std::initializer_list<TPoleFormularza*> pPola) {
  for (TPoleFormularza* pole : pPola)
    if (pole != nullptr && !pole->Empty()) return true;
  return false;
}

// The sections with entries of the person's PIT-11 forms.
std::vector<TDzialalnoscPIT11> DzialalnosciZWpisami(TCalcPodatnik* pOsoba, bool pCzynSpol) {
  // pCzynSpol chooses which of the two optional sections of an entry is gathered. Entries without
  // that section add nothing, and a person without the list of entries gets an empty result, so
  // callers need no test of their own.
  std::vector<TDzialalnoscPIT11> wynik;
  if (pOsoba->WpisyPIT11Dzialalnosci == nullptr) return wynik;
  for (const TWpisPIT11& wpis : pOsoba->WpisyPIT11Dzialalnosci->Wpisy()) {
    const std::optional<TDzialalnoscPIT11>& sekcja =
        pCzynSpol ? wpis.CzynnosciSpoleczne : wpis.Dzialalnosc;
    if (sekcja) wynik.push_back(*sekcja);
  }
  return wynik;
}

// A contribution deducted on a return and the entries it was deducted from.
struct TSkladkaZeznania {
  // nazwa is set even when the return does not exist, because the messages also name returns the
  // user could still add. The two pointers are set together or stay null together.
  std::string nazwa;
  TPFKwotowe* odliczona = nullptr;
  TPFKwotowe* wpisana = nullptr;
  // There is a rest when less was deducted than entered: 1000 entered and 800 deducted give true,
  // 1000 and 1000 false. A return that does not exist has no rest. Only the entered sum goes
  // through DoGrosza before the comparison.
  bool Reszta() const {
    return odliczona != nullptr &&
           podzial::Kwota(odliczona) < podzial::DoGrosza(podzial::Kwota(wpisana));
  }
};

// Gives PIT-37 for whatever is not marked as PIT-36, so also for a form with no kind chosen.
std::string NazwaPITSkala(TPITSkala* pPIT) {
  return pPIT->PITSkala_CzymJestem->JestemPIT36->Value() ? "PIT-36" : "PIT-37";
}

}  // namespace

// Runs the checks one after another, each in its own block with its own conditions, so a message
// from one does not stop the rest. Most messages go to the set; those about contributions go to
// the entry field on the return concerned.
void TCalcPodatnik::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  TZestawFormularzy* zestaw = Zestaw();
  // The messages and the other forms are reached through the set, so a person outside a set gets
  // only the base class checks.
  if (zestaw == nullptr) return;
  const std::string kogo = Opis(dekDopKogoCzego);
  // Shorthand for a middle-level message on the set itself, not tied to a field. The arguments
  // must match the placeholders of the text passed in.
  auto do_zestawu = [&](const char* pTekst, std::initializer_list<TFormatArg> pArgumenty) {
    zestaw->AddErr(errMid, TUserMsg{pTekst, {}}, pArgumenty);
  };

  // Cost kinds of the PIT-11 forms.
  if (PIT11Exists(nullptr)) {
    const std::vector<TGrupaKosztowPIT11> grupy = koszty_pit11::GrupyKosztowZWpisami(this);
    bool procentowe = false;
    bool inne = false;
    // The conditional picks which of the two flags is set, so after the loop each tells whether
    // such a group was seen at least once. The same form is used for the other pairs of flags
    // below.
    for (const TGrupaKosztowPIT11& grupa : grupy)
      (grupa.rodzaj == TRodzajKosztowGrupy::rkProcentowe ? procentowe : inne) = true;
    // Percentage and other costs together are reported at once, and the rows are compared only
    // when this conflict is absent.
    if (procentowe && inne) {
      zestaw->AddErr(errMid, TUserMsg{kKosztyAutorskieRozne, {}});
    } else {
      for (const bool autorska : {true, false}) {
        bool dolne = false;
        bool inny_wiersz = false;
        for (const TGrupaKosztowPIT11& grupa : grupy) {
          // Only groups with actual costs take part in the comparison of rows; groups with
          // percentage costs are passed over.
          if (grupa.autorska != autorska || grupa.rodzaj != TRodzajKosztowGrupy::rkFaktyczne)
            continue;
          (grupa.wiersz == TWierszKosztowGrupy::wkDolne ? dolne : inny_wiersz) = true;
        }
        // One group in the lower row and another elsewhere set both flags and give the message.
        // Two groups in the same row set one flag and give none.
        if (dolne && inny_wiersz)
          do_zestawu(autorska ? kWierszAutorskiRozny : kWierszPracyAutorskiejRozny, {kogo});
      }
    }
    const std::vector<TDzialalnoscPIT11> dzialalnosci = DzialalnosciZWpisami(this, false);
    const std::vector<TDzialalnoscPIT11> czynnosci = DzialalnosciZWpisami(this, true);
    // Each point of art. 13 is judged alone, so percentage costs under point 2 and actual costs
    // under point 4 do not conflict.
    for (const int punkt : {2, 4, 6, 8}) {
      bool procentowe_pkt = false;
      bool inne_pkt = false;
      auto zbierz = [&](const std::vector<TDzialalnoscPIT11>& pSekcje) {
        for (const TDzialalnoscPIT11& sekcja : pSekcje)
          if (sekcja.punkt == punkt) (sekcja.procentowe ? procentowe_pkt : inne_pkt) = true;
      };
      zbierz(dzialalnosci);
      // The entries for social duties are counted together with the ordinary sections of point 6
      // and under no other point.
      if (punkt == 6) zbierz(czynnosci);
      // A conflict needs both kinds under the same point. Two point 4 sections, one with
      // percentage costs and one without, set both flags and lead to the message with the number
      // 4.
      if (!procentowe_pkt || !inne_pkt) continue;
      if (punkt == 6)
        do_zestawu(kKosztyArt13Pkt6Rozne, {kogo});
      else
        do_zestawu(kKosztyDzialalnosciRozne, {kogo, punkt});
    }
  }

  // Contributions the returns could not take in full.
  if (zestaw->KomunikatyNaZakladcePodsumowaniaAktywne()) {
    TPITSkala* pit = PITSkala();
    TPIT28* pit28 = PIT28();
    TCustomFormularzKogoData* pit36l_form = PIT36L();
    // PIT36L() returns the general form type, so the class is tested before its own fields are
    // used. A form of another class is treated as no PIT-36L.
    auto* pit36l = pit36l_form != nullptr && pit36l_form->Is<TPIT36L>()
                       ? static_cast<TPIT36L*>(pit36l_form)
                       : nullptr;

    // The default names stay when the return does not exist, so the message can suggest filing
    // one.
    TSkladkaZeznania zus_skala{"PIT-36 / PIT-37"};
    TSkladkaZeznania zus_pit28{"PIT-28"};
    if (pit != nullptr) {
      TPIT36PIT37_SkladkaZUS* skladka =
          pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(KogoDane())->PIT36PIT37_SkladkaZUS;
      zus_skala = {NazwaPITSkala(pit), skladka, skladka->PIT36PIT37_ppSkladkaZUS};
    }
    if (pit28 != nullptr)
      zus_pit28 = {"PIT-28", pit28->PIT28_SkladkiZUS, pit28->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS};
    // Reports only when exactly one of the two returns has a rest. If both have one, neither can
    // take more from the other, and if none has, there is nothing to move. With 5000 entered and
    // 4000 deducted on a PIT-37 and no rest on the PIT-28, the message goes to the PIT-37 and
    // names the PIT-28.
    if (zus_skala.Reszta() != zus_pit28.Reszta()) {
      const TSkladkaZeznania& z_reszta = zus_skala.Reszta() ? zus_skala : zus_pit28;
      const TSkladkaZeznania& inna = zus_skala.Reszta() ? zus_pit28 : zus_skala;
      // wpisana is set here: a rest requires odliczona, and the two are filled together.
      z_reszta.wpisana->AddErr(errInfo, TUserMsg{kResztaSkladekZUS, {}},
                               {z_reszta.nazwa, inna.nazwa});
    }

    std::vector<TSkladkaZeznania> zdrowotne;
    TSkladkaZeznania zdr_skala{"PIT-36 / PIT-37"};
    if (pit != nullptr) {
      TPIT36PIT37_SkladkaZdrowotna* skladka =
          pit->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(KogoDane())
              ->PIT36PIT37_SkladkaZdrowotna;
      zdr_skala = {NazwaPITSkala(pit), skladka, skladka->PIT36PIT37_ppSkladkaZdrowotna};
    }
    // The vector takes a copy, so the record must be complete before it is added.
    zdrowotne.push_back(zdr_skala);
    TSkladkaZeznania zdr_pit28{"PIT-28"};
    if (pit28 != nullptr)
      zdr_pit28 = {"PIT-28", pit28->PIT28_SkladkaZdrowotna,
                   pit28->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna};
    zdrowotne.push_back(zdr_pit28);
    const TEnumRodzajRozliczenia rodzaj = zestaw->_RodzajRozliczenia();
    // The PIT-36L is left out for a joint settlement and for a single parent, so it is then
    // neither checked for a rest nor suggested as the place for one.
    if (rodzaj != rroOsobySamotnieWychowujacejDziecko && rodzaj != rroMalzonkowRazem) {
      TSkladkaZeznania zdr_pit36l{"PIT-36L"};
      if (pit36l != nullptr)
        zdr_pit36l = {"PIT-36L", pit36l->PIT36L_SkladkaZdrowotna,
                      pit36l->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna};
      zdrowotne.push_back(zdr_pit36l);
    }
    std::string z_reszta;
    std::string pozostale;
    // Points into zdrowotne, so nothing may be added to that vector once the loop below has
    // started.
    const TSkladkaZeznania* ostatnia = nullptr;
    int ile = 0;
    for (const TSkladkaZeznania& skladka : zdrowotne) {
      // Sorts the names into two comma-separated lists, returns with a rest and the others, a
      // missing return among the others.
      std::string& lista = skladka.Reszta() ? z_reszta : pozostale;
      if (!lista.empty()) lista += ", ";
      lista += skladka.nazwa;
      if (skladka.Reszta()) {
        ostatnia = &skladka;
        ++ile;
      }
    }
    // There must be a return with a rest and another that could take it. If the PIT-37 and the
    // PIT-28 have a rest and the PIT-36L does not, the lists are "PIT-37, PIT-28" and "PIT-36L",
    // and the single message goes to the PIT-28 as the last one with a rest.
    if (ile >= 1 && ile <= 2 && !pozostale.empty() && ostatnia != nullptr)
      ostatnia->wpisana->AddErr(errInfo, TUserMsg{kResztaSkladekZdrowotnych, {}},
                                {z_reszta, pozostale});
  }

  // The split of the PIT-40A/11A refunds no longer fits the returns.
  {
    // This local has the same name as the namespace podzial. The calls podzial::Kwota below still
    // reach the namespace, because a name before :: is looked up without regard to variables.
    TPodzialOdliczOdDochPrzychRazemPITWejsc* podzial = PodzialOdliczOdDochPrzychRazemPITWejsc;
    TPITSkala* pit = PITSkala();
    TPIT28* pit28 = PIT28();
    // An amount is assigned to the PIT-36/PIT-37, but the return is missing or has no PIT/O
    // attached in VaxoO, so the deduction has nowhere to go. The PIT-28 is tested in the same way
    // next.
    const bool bez_skali =
        podzial::Kwota(podzial->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37) > 0 &&
        (pit == nullptr || pit->VaxoO->Count() == 0);
    const bool bez_pit28 =
        podzial::Kwota(podzial->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28) > 0 &&
        (pit28 == nullptr || pit28->PIT28_VaxoO->Count() == 0);
    // The text sends the user to the assistant, so it appears only in the application type that
    // has one and not while the assistant is already running.
    if ((bez_skali || bez_pit28) && ApplicationType() == atAsystent && !zestaw->AsystentAktywny())
      do_zestawu(kZmienionyPodzialOdliczen,
                 {kogo, NumerPozycjiAnalitycznej(
                            "PIT40A11A.PIT40A11A_ZwrotPotracenieArt34Ust10Ust10b.Kwota")});
  }

  // The 50 % costs were cut to their yearly limit.
  if (CheckAllErrors() && Kwalifikuje() && Check1() && (PIT36Istnieje() || PIT37Istnieje()) &&
      PIT11Exists(nullptr) && F_2E8EBB10() && F_A1113B92())
    zestaw->AddErr(
        errInfo, TUserMsg{kLimitKosztow50, {}},
        {kogo, WartoscLimituPodatkowego(lpLimitRocznyKUPPrawaAutorskieIPokrewne, RokPodatkowy())});

  // The year's flag picks the set of texts. It is read again at the PIT-38 message, where the
  // number of arguments depends on it.
  const TKomunikatyBrakuZeznan& braki =
      ThisYear().KomunikatyBrakuZeznanZCzesciami ? kBrakZeznanZCzesciami : kBrakZeznan;

  // The PIT-36/PIT-37 is missing.
  if (!zestaw->AsystentAktywny() && Kwalifikuje() && Check1() && !PIT36Istnieje() &&
      !PIT37Istnieje()) {
    // The checks sit in a lambda called on the spot, so that return ends only this block and the
    // PIT-38 checks after it still run. At most one message comes out of it.
    [&] {
      // Comes first because this revenue has its own text; the more general tests are then
      // skipped.
      if (PrzychodArt20Ust1ZPIT8CLubPIT11()) {
        do_zestawu(braki.E1Art20, {kogo});
        return;
      }
      // Several PIT-R forms are judged by their summed-up test here, a single one by its own test
      // in the conditions below. The KilkaPITR() checks keep the two cases apart.
      const bool pitr_kwoty = KilkaPITR() && KwObowiazkiSpolNiezerowa();
      if (!JedenPIT40A()) {
        if (DaneZInformacjiPlatnikow() || pitr_kwoty ||
            (!KilkaPITR() && JedenPITR() && PITRLubPrzychodCzynnSpol()))
          do_zestawu(braki.E1, {kogo});
        return;
      }
      // Besides the PIT-40A there are other payers' forms with data, so the general text applies
      // and the one for a PIT-40A alone is not reached.
      if (!BrakFormularzyPlatnikow() && (DaneZFormularzyPlatnikow() || pitr_kwoty ||
                                         (!KilkaPITR() && JedenPITR() && PITRZKwotami()))) {
        do_zestawu(braki.E1, {kogo});
        return;
      }
      // What remains is the PIT-40A itself. An existing PIT-OP is enough for it, so that is asked
      // only here.
      if (!PITOPIstnieje() && PIT40AZDanymi()) do_zestawu(braki.E2, {kogo});
    }();
  }

  // The PIT-38 is missing.
  if (!zestaw->AsystentAktywny() && !PIT38Istnieje()) {
    std::vector<TPIT8C*> pit8c;
    PIT8CExists(&pit8c);
    for (TPIT8C* form : pit8c) {
      auto* papiery = form->PIT8C_InformPrzychodPapierWartoscAOpodatk;
      // The taxable choice counts when the revenue is subject to tax in whole or in part; with no
      // choice made the values are not read.
      const bool podlega = !papiery->Empty() && (papiery->PodlegaOpodatkCalosc->Value() ||
                                                 papiery->PodlegaOpodatkCzesc->Value());
      // Entries under art. 30b are enough by themselves. Entries for the disposal of securities
      // count only together with the taxable choice above.
      if (JestWpisSekcjiPIT11({form->PIT8C_PrzychodRazemArt30bUst2,
                               form->PIT8C_KosztUzyskPrzychRazemArt30bUst2,
                               form->PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2}) ||
          (podlega && JestWpisSekcjiPIT11({form->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19,
                                           form->PIT8C_KosztZbyciePapierWartoscArt19}))) {
        if (ThisYear().KomunikatyBrakuZeznanZCzesciami)
          do_zestawu(braki.PIT38, {kogo});
        else
          do_zestawu(braki.PIT38, {kogo, kogo});
        // One message is enough for the person, however many of his PIT-8C forms have such data.
        break;
      }
    }
  }

  // In the older build a PIT-37 does not carry the revenue of art. 20 ust. 1
  // a PIT-8C shows.
  if (ThisYear().KomunikatyBrakuZeznanZCzesciami && ApplicationType() == atPIT && Check1() &&
      PIT37Istnieje() && !PIT36Istnieje()) {
    std::vector<TPIT8C*> pit8c;
    PIT8CExists(&pit8c);
    for (TPIT8C* form : pit8c) {
      // The position may not exist on the form, so the pointer is tested before the entry.
      if (form->PIT8C_RazemPrzychodArt20Ust1 == nullptr ||
          form->PIT8C_RazemPrzychodArt20Ust1->Empty())
        continue;
      // Gives the position number of the first PIT-8C with such an entry; the loop then ends, so
      // the message appears once.
      do_zestawu(kPIT8CBezPIT36, {kogo, form->PIT8C_RazemPrzychodArt20Ust1->NumerPola()});
      break;
    }
  }
}

}  // namespace calc
