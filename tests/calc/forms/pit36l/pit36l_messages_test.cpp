// Each message of a PIT-36L, raised by a small return: the cuts of the
// deductions from income and from the tax, the IKZE limit, the research
// and development relief against its PIT/BR, the flat-rate taxes and the
// footnote of their difference, the annex counts, the refusals of the
// annex lists, the positions a variant must leave empty, the strike-outs,
// the signature and the checks of the monthly advances and of the art. 30g
// tax. Every message is looked for after the full check of the set, where
// the user sees it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitbr/pitbr.h"
#include "calc/forms/pitz/pitz.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l_komunikaty {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;

// Grosze as an amount: Grosze(3055) is 30,55 zł.
constexpr Currency Grosze(std::int64_t pGrosze) { return pGrosze * kCurrencyUnitsPerZloty / 100; }

// A taxpayer's PIT-36L with a PIT/B: revenue and costs in Poland.
struct Maly {
  // Builds the set for the taxpayer's return, adds the PIT-36L for kdPod and hangs a PIT/B on it.
  // Every case starts from this state, so its income is pPrzychod − pKoszty in whole złoty: 50 000
  // and 20 000 give 30 000. Amounts with grosze need Grosze instead.
  Maly(std::int64_t pPrzychod, std::int64_t pKoszty) : zestaw(rroPodatnika) {
    pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
    // The PIT/B does more than carry the income: the PIT/BR list refuses an annex while there is
    // no PIT/B, so DodajPITBR depends on this step having been done.
    pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    // The revenue and the costs go to the positions for Poland on the PIT/B. The PIT-36L takes
    // them over when the set is checked, so no case types its income on the return itself.
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(pPrzychod));
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(pKoszty));
  }
  // A PIT/BR whose costs left from earlier years (typed) make its total to
  // deduct.
  TPITBR* DodajPITBR(std::int64_t pKoszty) const {
    // The list hands back a null pointer when it refuses the annex, and its last message then says
    // why, so that message is printed with the failure.
    auto* pitbr = static_cast<TPITBR*>(pit->PIT36L_VaxoBR->AddPITBR());
    EXPECT_NE(pitbr, nullptr) << pit->PIT36L_VaxoBR->LastErrorMessage();
    // EXPECT_NE records a failure and goes on, unlike ASSERT_NE, which cannot be used in a
    // function that returns a value. The amount is therefore written only when there is an annex
    // to write it to.
    if (pitbr != nullptr)
      pitbr->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst->SetValue(Zlote(pKoszty));
    return pitbr;
  }
  // Reads the first PIT/BR of the list, the one the messages call "pierwszy PIT/BR". Meant for
  // cases whose ustaw has already called DodajPITBR.
  TPITBR* PITBR() const { return static_cast<TPITBR*>(pit->PIT36L_VaxoBR->GetItem(0)); }
  // A value the user holds against the computed one.
  static void Wpisz(TABSLiczba* pPole, int pLiczba) {
    // The annex counts are figures the program works out itself, for example 1 after one PIT/BR is
    // added. The lock marks the typed number as the user's, so that the check has a wrong count to
    // complain about.
    pPole->SetValue(pLiczba);
    pPole->SetCalcLockByUser(true);
  }

  // The set is constructed before the constructor's body runs, and the two pointers below are
  // filled from it there. They refer to forms made through the set, and nothing here deletes them.
  Zestaw zestaw;
  TPIT36L* pit = nullptr;
  TPITB* pitb = nullptr;
};

// One row of the table: how to spoil a small return and what must then be found on it. The rows
// outlive the returns, which are built one per row, so whatever concerns a form is a function of
// Maly& and not a stored pointer.
struct Komunikat {
  // Shown through SCOPED_TRACE, so a failure names the row it came from.
  const char* opis;
  std::int64_t przychod;
  std::int64_t koszty;
  // Runs before the check and types what raises the message. It may be empty when the revenue and
  // costs alone are enough.
  std::function<void(Maly&)> ustaw;
  // Gives the node whose messages are searched. It is often not the field that was typed in: a cut
  // may be reported on the sum above it, and a missing choice on the choice itself.
  std::function<TFormNode*(Maly&)> gdzie;
  // Compared exactly: the right text with another weight does not count as found.
  TErrorWeight waga;
  // Called after the check and compared with the whole message. It is a function because many
  // texts quote position numbers, which are read from the form.
  std::function<std::string(Maly&)> tekst;
};

// The position number as the form gives it, so that the expected texts hold no fixed numbers. The
// cast is unchecked: pass only nodes that are form fields.
std::string N(TFormNode* pPole) { return static_cast<TPoleFormularza*>(pPole)->NumerPola(); }

// The opening shared by the three messages on the IKZE cut. The space at its end matters, since
// each row appends its own ending directly to it.
const std::string kIKZE = "Kwotę wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) ";

// Income 15 = revenue − costs; the tax 43 = 19 % of it.
const Komunikat kKomunikaty[] = {
    // 27a = 35 000 above 15 = 30 000.
    {"social contributions cut", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(35000)); },
     [](Maly& m) { return m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS; }, errInfo,
     [](Maly&) {
       return std::string(
           "Kwotę składek na ubezpieczenia społeczne (tj. kwotę 35\u00A0000,00 zł) skorygowano do "
           "wysokości dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 "
           "ust. 1 pkt 63b ustawy, straty z lat ubiegłych i straty nieodliczone przez zmarłego "
           "przedsiębiorcę.");
     }},
    // Revenue from the PIT/B (13a) without the advance due (17).
    {"business advance missing", 50000, 20000, [](Maly&) {},
     [](Maly& m) { return m.pit->PIT36L_ZaliczkaDG; }, errLow,
     [](Maly&) {
       // An empty ustaw suffices: the revenue from the constructor already calls for an advance,
       // and a typed 0 would be an answer where an empty field is not.
       return std::string(
           "Podano przychód, a nie podano kwoty należnej zaliczki. Jeśli należnej zaliczki nie "
           "było, wpisz 0.");
     }},
    // The sources of past losses named (24) without their amount (25).
    {"past losses without their amount", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_StratyZLatUbieglych_zrodla->SetValue("DG 2016"); },
     [](Maly& m) { return m.pit->PIT36L_StratyZLatUbieglych; }, errLow,
     [](Maly&) {
       // The text allows for both mistakes, an amount left out or sources named needlessly, and it
       // is looked for on the amount although the row typed only the sources.
       return std::string(
           "Nie wpisano kwoty strat z lat ubiegłych lub niepotrzebnie wymieniono źródła "
           "powstania strat.");
     }},
    // 29a = 4 000 above 15 = 3 000, nothing else deducted.
    {"IKZE cut to the income", 5000, 2000,
     [](Maly& m) {
       // 4 000 is below the yearly limit of 5 331,60, so it is the income of 3 000 that cuts here.
       // With no other deduction in the way the message has its short ending.
       m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE->SetValue(Zlote(4000));
     },
     [](Maly& m) { return m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE; }, errInfo,
     [](Maly&) { return kIKZE + "skorygowano do wysokości dochodu."; }},
    // 29a = 2 500 above 3 000 − 27 (1 000) = 2 000.
    {"IKZE cut to the income left", 5000, 2000,
     [](Maly& m) {
       // 2 500 would fit in the whole income of 3 000. It is the 1 000 of contributions, leaving 2
       // 000, that brings the cut and the longer ending listing what was deducted first.
       m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(1000));
       m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE->SetValue(Zlote(2500));
     },
     [](Maly& m) { return m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE; }, errInfo,
     [](Maly&) {
       return kIKZE +
              "skorygowano do wysokości dochodu pomniejszonego o dochód zwolniony od podatku na "
              "podstawie art. 21 ust. 1 pkt 63b ustawy, straty z lat ubiegłych, straty "
              "nieodliczone przez zmarłego przedsiębiorcę i składki na ubezpieczenia społeczne.";
     }},
    // 29a = 6 000 above the 2018 limit of 5 331,60.
    {"IKZE cut to the limit", 50000, 20000,
     [](Maly& m) {
       // The income of 30 000 leaves ample room for 6 000, so only the limit can cut. The limit is
       // printed without a thousands separator, unlike the typed amounts quoted in other messages.
       m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE->SetValue(Zlote(6000));
     },
     [](Maly& m) { return m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE; }, errInfo,
     [](Maly&) { return kIKZE + "skorygowano do wysokości limitu 5331,60 zł."; }},
    // 30a = 30 000 equal to the income left.
    {"other deductions equal to the income", 50000, 20000,
     [](Maly& m) {
       // The message comes already when the amount equals the income left, 30 000 = 30 000, and
       // not just above it. The IKZE limit behaves otherwise: an amount equal to that limit raises
       // nothing, as the next test shows.
       m.pit->PIT36L_InneOdliczenNiewymPowyzej->PIT36L_ppInneOdliczenNiewymPowyzej->SetValue(
           Zlote(30000));
     },
     [](Maly& m) { return m.pit->PIT36L_InneOdliczenNiewymPowyzej; }, errInfo,
     [](Maly&) {
       return std::string(
           "Inne odliczenia skorygowano do wysokości dochodu pomniejszonego o dochód zwolniony "
           "od podatku na podstawie art. 21 ust. 1 pkt 63b ustawy, straty z lat ubiegłych, "
           "straty nieodliczone przez zmarłego przedsiębiorcę, składki na ubezpieczenia "
           "społeczne i wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE).");
     }},
    // 47a = 6 000 above 46 = 30 000 × 19 % = 5 700.
    {"health contribution cut to the tax", 50000, 20000,
     [](Maly& m) {
       // Typed in the component 47a but reported on the sum 47. The text quotes the 6 000 that was
       // typed, not the 5 700 left after the cut.
       m.pit->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna->SetValue(Zlote(6000));
     },
     [](Maly& m) { return m.pit->PIT36L_SkladkaZdrowotna; }, errInfo,
     [](Maly& m) {
       return "Skorygowano kwotę składek na ubezpieczenie zdrowotne (tj. kwotę 6\u00A0000,00 zł) "
              "do wysokości podatku z poz. " +
              N(m.pit->PIT36L_Podatek) + ".";
     }},
    // 49c typed without a way of working the relief out.
    {"relief without its way", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_UlgaArt27g->PIT36L_ppUlgaArt27g->SetValue(Zlote(100)); },
     [](Maly& m) { return m.pit->PIT36L_UlgaArt27g->PIT36L_pp1UlgaArt27g; }, errLow,
     [](Maly&) {
       // Looked for on the choice of the way and not on the amount, because the choice is what the
       // filer still has to make.
       return std::string(
           "Nie wybrano sposobu obliczenia ulgi, o której mowa w art. 27g ustawy (przez program "
           "/ samodzielnie).");
     }},
    // 49c = 10 000 above 46 − 47 = 5 700 − 0.
    {"relief cut to the tax", 50000, 20000,
     [](Maly& m) {
       // Choosing the taxpayer's own calculation answers the message of the row before, so the 10
       // 000 counts as given and what remains is the cut to 5 700.
       TPIT36L_UlgaArt27g* ulga = m.pit->PIT36L_UlgaArt27g;
       ulga->PIT36L_pp1UlgaArt27g->UlgaAbolicyjnaObliczonaSamodzielnie->SetValue(true);
       ulga->PIT36L_ppUlgaArt27g->SetValue(Zlote(10000));
     },
     [](Maly& m) { return m.pit->PIT36L_UlgaArt27g; }, errInfo,
     [](Maly&) {
       return std::string(
           "Skorygowano kwotę ulgi, o której mowa w art. 27g ustawy (tj. kwotę 10\u00A0000,00 zł) "
           "do wysokości podatku pomniejszonego o kwotę składek na ubezpieczenie zdrowotne.");
     }},
    // 50a = 5 700 equal to the tax left.
    {"other deductions from the tax equal to the tax", 50000, 20000,
     [](Maly& m) {
       // As with the deductions from income, equality is enough: 5 700 against a tax of 5 700,
       // with neither a health contribution nor the relief taken off before it.
       m.pit->PIT36L_InneOdliczenOdPodatkNiewymPowyzej->PIT36L_ppInneOdliczenOdPodatkNiewymPowyzej
           ->SetValue(Zlote(5700));
     },
     [](Maly& m) { return m.pit->PIT36L_InneOdliczenOdPodatkNiewymPowyzej; }, errInfo,
     [](Maly&) {
       return std::string(
           "Skorygowano kwotę innych odliczeń od podatku (tj. kwotę 5\u00A0700,00 zł) do "
           "wysokości podatku pomniejszonego o składki na ubezpieczenie zdrowotne i ulgę, o "
           "której mowa w art. 27g ustawy.");
     }},
    // 112a = 130,55 above 111a = 100,00.
    {"tax paid abroad cut to the flat-rate tax", 50000, 20000,
     [](Maly& m) {
       // Only the first component of 111 and of 112 is filled, so the comparison is between 130,55
       // and 100,00 alone.
       m.pit->PIT36L_ZryczPodObliczOdPrzychPozaRP->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP->SetValue(
           Zlote(100));
       m.pit->PIT36L_PodatekZaplZaGranicaArt30aUst9->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9
           ->SetValue(Grosze(13055));
     },
     [](Maly& m) { return m.pit->PIT36L_PodatekZaplZaGranicaArt30aUst9; }, errInfo,
     [](Maly& m) {
       // Three positions are quoted: the sum 112, its component 112a that was cut, and 111a that
       // sets the bound. Both amounts are below a thousand and so need no separator.
       TPIT36L_PodatekZaplZaGranicaArt30aUst9* p112 = m.pit->PIT36L_PodatekZaplZaGranicaArt30aUst9;
       return "Przy obliczaniu wartości w poz. " + N(p112) + " skorygowano kwotę z poz. " +
              N(p112->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9) +
              " (tj. kwotę 130,55 zł) do wysokości kwoty z poz. " +
              N(m.pit->PIT36L_ZryczPodObliczOdPrzychPozaRP
                    ->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP) +
              " (tj. kwoty 100,00 zł).";
     }},
    // 111a = 100,00 less 112a = 30,55: 113 = 69,45, with grosze.
    {"flat-rate difference with grosze", 50000, 20000,
     [](Maly& m) {
       // Here the foreign tax is within the flat-rate tax, so nothing is cut. The note is raised
       // by the difference itself, which keeps its 45 grosze.
       m.pit->PIT36L_ZryczPodObliczOdPrzychPozaRP->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP->SetValue(
           Zlote(100));
       m.pit->PIT36L_PodatekZaplZaGranicaArt30aUst9->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9
           ->SetValue(Grosze(3055));
     },
     [](Maly& m) { return m.pit->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica; }, errInfo,
     [](Maly&) {
       return std::string(
           "Kwota została obliczona z uwzględnieniem przypisu 5) - szczegóły w tekście pomocy "
           "dołączonym do pola.");
     }},
    // 33a "Tak": 32 = 10 000 (the PIT/BR's 12 000 up to the business income
    // 10 000), 31 = 10 000 − 1 000 = 9 000: 33 = 9 000.
    {"R&D deduction cut to the income", 20000, 10000,
     [](Maly& m) {
       m.DodajPITBR(12000);
       // These contributions make the difference between this row and the next one. Without them
       // 31 would be 10 000, the same as 32, and there would be nothing to limit.
       m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(1000));
       m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk
           ->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->SetValue(true);
     },
     [](Maly& m) { return m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk; }, errInfo,
     [](Maly& m) {
       // The wording tells of a limit: first the position the amount was taken from (32), then the
       // one that held it down (31).
       return "Program obliczył maksymalną kwotę (tj. kwotę z poz. " +
              N(m.pit->PIT36L_KwKosztKwalifikWykazNaPITBR) + " ograniczył do limitu z poz. " +
              N(m.pit->PIT36L_DochodPoOdliczeniach) + ").";
     }},
    // 33a "Tak": 32 = 12 000 within 31 = 30 000.
    {"R&D deduction copied", 50000, 20000,
     [](Maly& m) {
       // With an income of 30 000 neither bound bites: the PIT/BR's 12 000 passes whole into 32
       // and from there into 33, hence "przepisał" instead of "ograniczył".
       m.DodajPITBR(12000);
       m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk
           ->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->SetValue(true);
     },
     [](Maly& m) { return m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk; }, errInfo,
     [](Maly& m) {
       return "Program obliczył maksymalną kwotę (tj. przepisał kwotę z poz. " +
              N(m.pit->PIT36L_KwKosztKwalifikWykazNaPITBR) + ").";
     }},
    {"R&D deduction not given", 50000, 20000,
     [](Maly& m) {
       // "Nie" leaves the amount to the filer, and none is typed. An empty 33 beside a filled 32
       // is taken as an oversight until an explicit 0,00 is entered.
       m.DodajPITBR(12000);
       m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk
           ->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Nie->SetValue(true);
     },
     [](Maly& m) { return m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk; }, errLow,
     [](Maly& m) {
       return "Nie podano kwoty odliczenia z tytułu kosztów kwalifikowanych w roku podatkowym "
              "pomimo wypełnienia poz. " +
              N(m.pit->PIT36L_KwKosztKwalifikWykazNaPITBR) +
              ". Jeśli kwota nie podlega odliczeniu w roku podatkowym, wpisz 0,00.";
     }},
    // 33 typed 40 000 above 31 = 30 000.
    {"R&D deduction above the income", 50000, 20000,
     [](Maly& m) {
       // The PIT/BR gives 32 a value, yet the bound tested here is 31: 40 000 stands against an
       // income of 30 000.
       m.DodajPITBR(12000);
       TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk* p33 =
           m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk;
       // With "Nie" the figure is the filer's own, so the 40 000 is reported as a grave error
       // where the program's own figure would have been limited to 31.
       p33->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Nie->SetValue(true);
       p33->SetValue(Zlote(40000));
     },
     [](Maly& m) { return m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk; }, errHigh,
     [](Maly& m) {
       return "Odliczenie nie może przekroczyć kwoty z poz. " +
              N(m.pit->PIT36L_DochodPoOdliczeniach) + ".";
     }},
    {"R&D deduction without a choice", 50000, 20000, [](Maly& m) { m.DodajPITBR(12000); },
     [](Maly& m) {
       // A PIT/BR with neither "Tak" nor "Nie" marked. The message belongs to the pair of boxes, a
       // child of 33, and quotes the number of that child.
       return m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk
           ->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan;
     },
     errLow,
     [](Maly& m) {
       return "Nie dokonano wyboru w poz. " +
              N(m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk
                    ->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan) +
              ".";
     }},
    {"costs carried on without a PIT/BR", 50000, 20000,
     [](Maly& m) {
       // "Tak" asks the program to work out 34, which it draws from the PIT/BR. The set has none,
       // so the request itself is reported.
       m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
           ->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->SetValue(
               true);
     },
     [](Maly& m) { return m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8; }, errLow,
     [](Maly& m) {
       return "Nie załączono PIT/BR - program nie może obliczyć kwoty w poz. " +
              N(m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8) + ".";
     }},
    {"costs carried on worked out", 50000, 20000,
     [](Maly& m) {
       // The message is about how 34 is worked out and quotes no amount. The amount is checked in
       // the next test, where 12 000 − 9 000 gives 3 000.
       m.DodajPITBR(12000);
       m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
           ->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->SetValue(
               true);
     },
     [](Maly& m) { return m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8; }, errInfo,
     [](Maly& m) {
       // The minuend's number is read from the PIT/BR and the others from the PIT-36L. PITBR() can
       // be used here because ustaw has added the annex.
       return "Program obliczył kwotę w poz. " +
              N(m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8) +
              " jako różnicę kwot z poz. " + N(m.PITBR()->PITBR_LacznaKwPodlegOdlicz) +
              " z pierwszego PIT/BR i poz. " + N(m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk) +
              " z PIT-36L/PIT-36LS.";
     }},
    {"costs carried on not given", 50000, 20000,
     [](Maly& m) {
       // The counterpart of the deduction not given: "Nie" passes 34 to the filer, who has typed
       // nothing. This text quotes no position number.
       m.DodajPITBR(12000);
       m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
           ->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Nie->SetValue(
               true);
     },
     [](Maly& m) { return m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8; }, errLow,
     [](Maly&) {
       return std::string(
           "Nie podano kwoty kosztów kwalifikowanych do odliczenia w latach następnych zgodnie z "
           "art. 26e ust. 8 ustawy. Jeśli kwota nie będzie odliczana, wpisz 0,00.");
     }},
    {"costs carried on without a choice", 50000, 20000, [](Maly& m) { m.DodajPITBR(12000); },
     [](Maly& m) {
       // The set-up is the same as for the deduction without a choice. One PIT/BR left unanswered
       // opens two questions, and this row looks at the second, under 34.
       return m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
           ->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan;
     },
     errLow,
     [](Maly& m) {
       return "Nie dokonano wyboru w poz. " +
              N(m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
                    ->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan) +
              ".";
     }},
    {"refund asked for without a PIT/BR", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea->SetValue(true); },
     [](Maly& m) { return m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea; }, errLow,
     [](Maly& m) {
       // First of three rows on the box and the amount of the refund, which have to go together:
       // here the box is marked with no annex at all.
       return "Zaznaczono kwadrat w poz. " +
              N(m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea) +
              " a nie dołączono do zestawu PIT/BR.";
     }},
    {"refund asked for without its amount", 50000, 20000,
     [](Maly& m) {
       // Now the annex is there and the box is marked, but the PIT/BR position for the refund is
       // empty. The 12 000 of costs does not stand in for it.
       m.DodajPITBR(12000);
       m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea->SetValue(true);
     },
     [](Maly& m) { return m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea; }, errLow,
     [](Maly& m) {
       return "Zaznaczono kwadrat w poz. " +
              N(m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea) +
              " a na pierwszym PIT/BR nie podano kwoty w poz. " +
              N(m.PITBR()->PITBR_KwArt26eaUst1I2) + ".";
     }},
    {"refund amount without the box", 50000, 20000,
     [](Maly& m) { m.DodajPITBR(12000)->PITBR_KwArt26eaUst1I2->SetValue(Zlote(100)); },
     [](Maly& m) { return m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea; }, errLow,
     [](Maly& m) {
       // The reverse case: 100 on the PIT/BR and no mark on the return. This text has a comma
       // before "a", which the two before it lack, and the comparison notices it.
       return "Nie zaznaczono kwadratu w poz. " +
              N(m.pit->PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea) +
              ", a na pierwszym PIT/BR podano kwotę w poz. " + N(m.PITBR()->PITBR_KwArt26eaUst1I2) +
              ".";
     }},
    {"PIT/BR count differs", 50000, 20000,
     [](Maly& m) {
       // One annex is attached and the count is held at 2. Without the lock the program's own
       // count would agree with the list.
       m.DodajPITBR(12000);
       Maly::Wpisz(m.pit->PIT36L_IloscPITBR, 2);
     },
     [](Maly& m) { return m.pit->PIT36L_IloscPITBR; }, errHigh,
     [](Maly&) {
       return std::string(
           "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/BR do tego "
           "PIT-36L/PIT-36LS.");
     }},
    {"PIT/DS count without a PIT/DS", 50000, 20000,
     [](Maly& m) { Maly::Wpisz(m.pit->PIT36L_IloscPITDS, 1); },
     [](Maly& m) { return m.pit->PIT36L_IloscPITDS; }, errHigh,
     [](Maly&) {
       // A count of 1 with nothing attached is as grave as a wrong PIT/BR count, but has a wording
       // of its own.
       return std::string(
           "Podano liczbę załączników PIT/DS a faktycznie nie załączono do zestawu żadnego "
           "załącznika PIT/DS.");
     }},
    {"SPR/MT count without a statement", 50000, 20000,
     [](Maly& m) { Maly::Wpisz(m.pit->PIT36L_IloscSprOUstalaniuCeny, 1); },
     [](Maly& m) { return m.pit->PIT36L_IloscSprOUstalaniuCeny; }, errLow,
     [](Maly&) {
       // The weight is errLow here, while the counts for PIT/DS and PIT/MIT raise errHigh. Evening
       // them out would break this row.
       return std::string(
           "Podano liczbę załączników sprawozdań o realizacji uznanej metody ustalania ceny "
           "transakcyjnej a faktycznie nie załączono do zestawu żadnego załącznika SPR/MT.");
     }},
    {"PIT/MIT count without a PIT/MIT", 50000, 20000,
     [](Maly& m) { Maly::Wpisz(m.pit->PIT36L_IloscPITMIT, 1); },
     [](Maly& m) { return m.pit->PIT36L_IloscPITMIT; }, errHigh,
     [](Maly&) {
       // Close to the PIT/DS text but not the same: there is a comma after "PIT/MIT" and no
       // "żadnego". A text shared between the two rows would not match both.
       return std::string(
           "Podano liczbę załączników PIT/MIT, a faktycznie nie załączono do zestawu załącznika "
           "PIT/MIT.");
     }},
    {"signature on paper", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_PodpisPodatnika->SetValue("Jan Wójcik"); },
     [](Maly& m) { return m.pit->PIT36L_PodpisPodatnika; }, errMid,
     [](Maly&) {
       return std::string("Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis.");
     }},
    {"no title struck out", 50000, 20000, [](Maly&) {},
     [](Maly& m) { return m.pit->PIT36L_SkresleniePIT36L; }, errHigh,
     [](Maly&) { return std::string("Nie skreślono żadnego z \"PIT-36L\" i \"PIT-36LS\"."); }},
    {"both titles struck out", 50000, 20000,
     [](Maly& m) {
       // As a loaded file may hold them: each box written past its partner.
       m.pit->PIT36L_SkresleniePIT36L->TPFLogiczne::SetValue(true);
       // The qualified call goes straight to the base class and skips any override, so marking
       // this box leaves the other marked. The plain SetValue used in the rows below would not do
       // for this state.
       m.pit->PIT36L_SkresleniePIT36LS->TPFLogiczne::SetValue(true);
     },
     [](Maly& m) { return m.pit->PIT36L_SkresleniePIT36L; }, errHigh,
     [](Maly&) { return std::string("Skreślono jednocześnie \"PIT-36L\" i \"PIT-36LS\"."); }},
    // A PIT-36LS with the contributions of a PIT-36L.
    {"PIT-36LS with PIT-36L positions", 50000, 20000,
     [](Maly& m) {
       // Striking out one title leaves the other in force, so this return is a PIT-36LS, and the
       // contributions belong to the title struck out.
       m.pit->PIT36L_SkresleniePIT36L->SetValue(true);
       m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(1000));
     },
     [](Maly& m) { return m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS; }, errHigh,
     [](Maly& m) {
       // Two positions are listed though one was typed: the component 27a and the sum 27 that the
       // program fills from it. The message is looked for on the first of them.
       return "Skreślono \"PIT-36L\" i wypełniono poz. " +
              N(m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS) + ", " +
              N(m.pit->PIT36L_SkladkiZUS) + " - popraw dane.";
     }},
    // A PIT-36L with the loss of a deceased entrepreneur.
    {"PIT-36L with PIT-36LS positions", 50000, 20000,
     [](Maly& m) {
       // The mirror of the row before: with PIT-36LS struck out, the position for a deceased
       // entrepreneur's loss has no place on the return.
       m.pit->PIT36L_SkresleniePIT36LS->SetValue(true);
       m.pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds
           ->SetValue(Zlote(1000));
     },
     [](Maly& m) {
       return m.pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds
           ->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds;
     },
     errHigh,
     [](Maly& m) {
       // Again the typed component comes first and its sum second, in the same form as for the
       // other title.
       return "Skreślono \"PIT-36LS\" i wypełniono poz. " +
              N(m.pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds
                    ->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds) +
              ", " + N(m.pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds) + " - popraw dane.";
     }},
    // 17 = 1 000 with no monthly advances.
    {"monthly advances missing", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_ZaliczkaDG->SetValue(Zlote(1000)); },
     [](Maly& m) { return m.pit->PIT36L_NaleznZalArt44Ust1Pkt1M[0]; }, errLow,
     [](Maly& m) {
       // The twelve months stand in two runs on the form, indexes 0 to 5 and 6 to 11, so the text
       // gives the first and last number of each run.
       const TKwotyMiesieczne& k = m.pit->PIT36L_NaleznZalArt44Ust1Pkt1M;
       return "Nie wypełniono części zawierającej poz. " + N(k[0]) + "-" + N(k[5]) + " i " +
              N(k[6]) + "-" + N(k[11]) +
              " - należnych zaliczek miesięcznych/kwartalnych z działalności gospodarczej.";
     }},
    // 17 = 1 000, the months 900.
    {"monthly advances differ", 50000, 20000,
     [](Maly& m) {
       // The months are compared with 17 and 22 together. Here that is 900, all in the third
       // month, against 1 000 + 0.
       m.pit->PIT36L_ZaliczkaDG->SetValue(Zlote(1000));
       m.pit->PIT36L_NaleznZalArt44Ust1Pkt1M[2]->SetValue(Zlote(900));
     },
     [](Maly& m) { return m.pit->PIT36L_NaleznZalArt44Ust1Pkt1M[0]; }, errLow,
     [](Maly& m) {
       // Names the total of the months on one side and the two yearly positions on the other,
       // though 22 is empty in this case.
       return "Suma należnych zaliczek podatnika z poz. " +
              N(m.pit->PIT36L_NaleznZalArt44Ust1Pkt1Razem) + " różni się od sumy kwot z poz. " +
              N(m.pit->PIT36L_ZaliczkaDG) + " i poz. " + N(m.pit->PIT36L_ZaliczkaDSPR) + ".";
     }},
    // 17 and 22 empty, June (61) = 100.
    {"monthly advances without 17 and 22", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_NaleznZalArt44Ust1Pkt1M[5]->SetValue(Zlote(100)); },
     [](Maly& m) { return m.pit->PIT36L_NaleznZalArt44Ust1Pkt1M[0]; }, errLow,
     [](Maly& m) {
       // Just the sixth month is filled, but the message is looked for on the first, where the
       // messages about the whole table of months are expected.
       const TKwotyMiesieczne& k = m.pit->PIT36L_NaleznZalArt44Ust1Pkt1M;
       return "Wykazano należne zaliczki podatnika w części zawierającej poz. " + N(k[0]) + "-" +
              N(k[5]) + " i " + N(k[6]) + "-" + N(k[11]) + " a nie podano kwoty w poz. " +
              N(m.pit->PIT36L_ZaliczkaDG) + " i/lub poz. " + N(m.pit->PIT36L_ZaliczkaDSPR) + ".";
     }},
    {"art. 30g tax without PIT/MIT", 50000, 20000,
     [](Maly& m) { m.pit->PIT36L_NaleznPodatekArt30gM[0]->SetValue(Zlote(100)); },
     [](Maly& m) { return m.pit->PIT36L_NaleznPodatekArt30gRazem; }, errLow,
     [](Maly&) {
       // One month of the tax is typed and the message is looked for on the total, in contrast to
       // the advances, where it is the first month.
       return std::string(
           "Podano kwoty należnego i/lub zapłaconego podatku, o którym mowa w art. 30g ustawy a "
           "nie załączono PIT/MIT.");
     }},
};

// Each row gets its own return, is spoiled, checked and searched. To cover a new message it is
// enough to add a row to the table.
TEST(PIT36LKomunikaty, EachMessageIsRaisedWhereItBelongs) {
  for (const Komunikat& k : kKomunikaty) {
    SCOPED_TRACE(k.opis);
    // A new return for each row, so no value, lock or annex passes from one case to the next.
    Maly m(k.przychod, k.koszty);
    // ASSERT leaves the whole test and not just this turn of the loop: after a failure here the
    // remaining rows are not run. EXPECT_TRUE at the end lets them go on.
    ASSERT_NE(m.pit, nullptr);
    k.ustaw(m);
    // The check comes before gdzie and tekst, so the messages and the quoted position numbers both
    // belong to the return after recalculation.
    m.zestaw.Sprawdz();
    TFormNode* wezel = k.gdzie(m);
    ASSERT_NE(wezel, nullptr);
    const std::string tekst = k.tekst(m);
    bool jest = false;
    // One message with both the right weight and the right text is enough. Others on the same node
    // are let through, since a small return may deserve several.
    for (const auto& [waga, t] : Bledy(wezel)) jest = jest || (waga == k.waga && t == tekst);
    // On a failure the whole list of the node is printed, which shows at once whether the text,
    // the weight or the place was wrong.
    EXPECT_TRUE(jest) << "expected: " << tekst << "\nfound:\n"
                      << ::testing::PrintToString(Bledy(wezel));
  }
}

// The figures behind the messages: each cut leaves the amount the law
// allows.
TEST(PIT36LKomunikaty, TheCutsLeaveTheAllowedAmounts) {
  {
    SCOPED_TRACE("IKZE to the limit");
    Maly m(50000, 20000);
    m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE->SetValue(Zlote(6000));
    m.zestaw.Sprawdz();
    // The sum holds the cut amount, 533 160 grosze = 5 331,60 zł.
    EXPECT_EQ(m.pit->PIT36L_WplatyNaKontoIKZE->Value(), Grosze(533160));
    // The amount before the limit is kept apart and still shows the 6 000 that was typed, so the
    // cut loses nothing of the entry.
    EXPECT_EQ(m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_WplatyNaKontoIKZEPrzedLimitem->Value(),
              Zlote(6000));
  }
  {
    SCOPED_TRACE("IKZE equal to the limit");
    Maly m(50000, 20000);
    TPIT36L_ppWplatyNaKontoIKZE* p29a = m.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE;
    // Exactly the limit, to pin the boundary: a cut is reported above 5 331,60 and not at it.
    p29a->SetValue(Grosze(533160));
    m.zestaw.Sprawdz();
    EXPECT_EQ(m.pit->PIT36L_WplatyNaKontoIKZE->Value(), Grosze(533160));
    // Stricter than the search in the table: the field must carry no message of any weight.
    EXPECT_EQ(Bledy(p29a), TBledy{});
  }
  {
    SCOPED_TRACE("R&D: 33 = 31, 34 = 12 000 − 9 000");
    Maly m(20000, 10000);
    m.DodajPITBR(12000);
    // Brings 31 down to 10 000 − 1 000 = 9 000, below the 10 000 of position 32, so that 33 has to
    // follow 31.
    m.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(1000));
    TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk* p33 =
        m.pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk;
    p33->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->SetValue(true);
    TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8* p34 =
        m.pit->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8;
    p34->PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->SetValue(true);
    m.zestaw.Sprawdz();
    // 32: the PIT/BR's 12 000 up to the business income 10 000.
    EXPECT_EQ(m.pit->PIT36L_KwKosztKwalifikWykazNaPITBR->Value(), Zlote(10000));
    // The smaller of 32 = 10 000 and 31 = 9 000.
    EXPECT_EQ(p33->Value(), Zlote(9000));
    // 34 starts from the PIT/BR's full 12 000 and not from 32, which was already held to 10 000:
    // the difference is 3 000, where 32 would have given 1 000.
    EXPECT_EQ(p34->Value(), Zlote(3000));
    // 41 = 31 − 33 = 0.
    EXPECT_EQ(m.pit->PIT36L_DochodDoOpodatkowania->Value(), Zlote(0));
    // "Nie" afterwards empties the amount the program computed.
    p33->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Nie->SetValue(true);
    // The choice changes the figures only after the set is worked through again, hence a second
    // check before reading them.
    m.zestaw.Sprawdz();
    // Empty and not zero: a zero would be an answer, while an empty 33 makes the program ask for
    // the amount. 41 then returns to the full 9 000 of position 31.
    EXPECT_TRUE(p33->Empty());
    EXPECT_EQ(m.pit->PIT36L_DochodDoOpodatkowania->Value(), Zlote(9000));
  }
  {
    SCOPED_TRACE("flat-rate taxes and the footnote");
    Maly m(50000, 20000);
    // Typed first: the program leaves a text alone while it is being typed.
    m.pit->PIT36L_InneInformacje->SetValue("tel. 600 100 200");
    TPIT36L_ZryczPodObliczOdPrzychPozaRP* p111 = m.pit->PIT36L_ZryczPodObliczOdPrzychPozaRP;
    TPIT36L_PodatekZaplZaGranicaArt30aUst9* p112 = m.pit->PIT36L_PodatekZaplZaGranicaArt30aUst9;
    // Both components get the same 100,00 and 30,55, so any difference in the result comes from
    // the way each is rounded: the first keeps its grosze, the second goes to whole złoty.
    p111->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP->SetValue(Zlote(100));
    p112->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9->SetValue(Grosze(3055));
    p111->PIT36L_pp2ZryczPodObliczOdPrzychPozaRP->SetValue(Zlote(100));
    p112->PIT36L_pp2PodatekZaplZaGranicaArt30aUst9->SetValue(Grosze(3055));
    m.zestaw.Sprawdz();
    // 113 = (100,00 − 30,55) + (100,00 − 30,55 = 69,45 → 69) = 138,45.
    EXPECT_EQ(m.pit->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica->Value(), Grosze(13845));
    // 46 = 5 700 = 52; 114 = 5 700 + 138,45 = 5 838,45.
    EXPECT_EQ(m.pit->PIT36L_KwotaDoZaplaty->Value(), Grosze(583845));
    // The sentence is built with the number of the position's amount looked up by its path, so it
    // follows the form's numbering.
    const std::string zdanie =
        "Kwotę w poz. " +
        NumerPozycjiAnalitycznej("PIT36L.PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica.Kwota") +
        " obliczono z zastosowaniem przypisu 5).";
    // The program adds its sentence after the filer's own text, parted by one space, and does not
    // replace that text.
    EXPECT_EQ(m.pit->PIT36L_InneInformacje->Value(), "tel. 600 100 200 " + zdanie);
    // 112b = 30,45: 69,55 → 70, no grosze beyond part one: the sentence stays.
    p112->PIT36L_pp2PodatekZaplZaGranicaArt30aUst9->SetValue(Grosze(3045));
    m.zestaw.Sprawdz();
    // 69,45 + 70 = 139,45. Together with the 69,45 → 69 above, this shows rounding to the nearest
    // złoty, from both sides of the half.
    EXPECT_EQ(m.pit->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica->Value(), Grosze(13945));
    // Without grosze the sentence goes and the filer's text stays.
    p112->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9->SetValue(Zlote(30));
    m.zestaw.Sprawdz();
    // 100,00 − 30,00 = 70 in the first component and the rounded 70 in the second.
    EXPECT_EQ(m.pit->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica->Value(), Zlote(140));
    // The comparison is exact, so the space that parted the sentence from the text must go with
    // it.
    EXPECT_EQ(m.pit->PIT36L_InneInformacje->Value(), "tel. 600 100 200");
  }
}

// Follows the lists through refusals and accepted additions in one return. The order of the steps
// matters, since each one relies on the annexes left by those before it.
TEST(PIT36LKomunikaty, TheAnnexListsRefuseWhatThePIT36LCannotHold) {
  // Maly is not used here because it brings a PIT/B with it, and the first refusal needs a return
  // without one.
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr);
  TPIT36L_VaxoBR* br = pit->PIT36L_VaxoBR;
  EXPECT_EQ(br->AddPITBR(), nullptr);
  // A refusal is told in three ways: the null pointer, a code and a text. The code goes back to 0
  // once an addition succeeds, as checked below.
  EXPECT_EQ(br->LastError(), 2);
  EXPECT_EQ(br->LastErrorMessage(),
            "Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B.");
  ASSERT_NE(pit->PIT36L_VaxoB->AddPITB(), nullptr);
  ASSERT_NE(br->AddPITBR(), nullptr);
  EXPECT_EQ(br->LastError(), 0);
  // The dependence holds in the other direction too: while a PIT/BR is attached, its PIT/B cannot
  // be removed. The count afterwards shows that the refusal left the list as it was.
  EXPECT_FALSE(pit->PIT36L_VaxoB->RemoveItem(0));
  EXPECT_EQ(pit->PIT36L_VaxoB->LastErrorMessage(),
            "Załącznik PIT/BR nie może istnieć bez załącznika PIT/B.");
  EXPECT_EQ(pit->PIT36L_VaxoB->Count(), 1);
  // The OSDP lists are kept per person: kdPod leads to list 1 and kdMal to list 2. Comparing the
  // pointers shows that both ways of asking reach the same object.
  TPIT36L_VaxoOSDP* osdp = pit->VaxoOSDP->VaxoOSDPOsoby(kdPod);
  EXPECT_EQ(osdp, pit->VaxoOSDP->GetVaxoOSDP(1));
  EXPECT_EQ(pit->VaxoOSDP->VaxoOSDPOsoby(kdMal), pit->VaxoOSDP->GetVaxoOSDP(2));
  ASSERT_NE(osdp->AddOSDP(), nullptr);
  // The second addition to the same person's list is refused, and the reason is read from that
  // list.
  EXPECT_EQ(osdp->AddOSDP(), nullptr);
  EXPECT_EQ(osdp->LastErrorMessage(), "Możliwe jest dodanie tylko jednego załącznika OSDP.");
  // A recalculation without the messages is enough for the annex counts. The count of 1 is the
  // program's own, as nothing was typed or locked here.
  zestaw.Licz();
  EXPECT_EQ(pit->PIT36L_IloscPITBR->Value(), 1);
}

// The message belongs to the annex but depends on a box of the return, so the test sets the two
// against each other and then searches part C for it.
TEST(PIT36LKomunikaty, APITZPartCWithoutBox11IsMisplaced) {
  Maly m(50000, 20000);
  auto* pitz = static_cast<TPITZ*>(m.pit->PIT36L_VaxoZ->AddPITZ());
  ASSERT_NE(pitz, nullptr);
  TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f* boks =
      m.pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f;
  // An unmarked box held by the lock, so that the amount typed on the PIT/Z below cannot lead the
  // program to mark it and remove the contradiction.
  boks->SetValue(false);
  boks->SetCalcLockByUser(true);
  // The add-back typed in part C though the box says there is none.
  pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PITZ_KwotaSplatyKredytuPodatkowego
      ->SetValue(Zlote(5000));
  m.zestaw.Sprawdz();
  const std::string tekst =
      "Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36L "
      "kwadrat w poz. " +
      boks->NumerPola() + " - popraw wprowadzone dane.";
  // Told once, on the first position of part C that is filled.
  int ile = 0;
  // Walks a node and everything below it. It is a std::function captured by reference because a
  // lambda declared with auto could not call itself by name.
  std::function<void(TFormNode*)> licz = [&](TFormNode* pWezel) {
    // Counts messages by weight and text together, as the table's search does, but goes on after
    // the first match so that repeats show.
    for (const auto& [waga, t] : Bledy(pWezel))
      if (waga == errMid && t == tekst) ++ile;
    for (TFormNode* dziecko : pWezel->Childs()) licz(dziecko);
  };
  // Starts from the head of part C, which is itself counted, so it does not matter which of its
  // positions carries the message.
  licz(pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy);
  // Exactly one: zero would mean the contradiction went unnoticed, and two or more that it was
  // repeated on further filled positions.
  EXPECT_EQ(ile, 1);
}

}  // namespace
}  // namespace calc::test::pit36l_komunikaty
