// The SSE-R information: its tax on the scale and at 19 %, the aid and its
// limit, the income and tax under the rules of 31 December 2000, its
// checks, and where a return takes it.
#include "calc/forms/sse/sser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::sser {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zeznanie;

// An amount in złoty and grosze: Kw(361, 99) is 361,99 zł.
constexpr Currency Kw(std::int64_t pZlote, std::int64_t pGrosze) {
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

std::optional<Currency> KwotaSSER(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// A taxpayer's PIT-36 with one SSE-R.
struct InformacjaSSER {
  explicit InformacjaSSER(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : z(pRodzaj) {
    z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
    z.zestaw.Licz();
    sser = Dodaj(1);
  }
  TSSER* Dodaj(int pKolumna) const {
    auto* nowa = static_cast<TSSER*>(z.pit->SSERy->GetSSERy(pKolumna)->AddSSER());
    EXPECT_NE(nowa, nullptr);
    return nowa;
  }
  void Licz() const { z.zestaw.Licz(); }
  void Sprawdz() const { z.zestaw.Sprawdz(false); }
  Zeznanie z;
  TSSER* sser = nullptr;
};

// The user holds the taxation form on the flat rate.
void NaLiniowym(TFormaOpodatkowaniaSSER* pForma) {
  pForma->Liniowy->SetValue(true);
  pForma->SetCalcLockByUser(true);
}

TEST(SSER, TheTaxToMeasureTheAidIsOnTheScaleOfThePIT36) {
  InformacjaSSER p;
  TSSER* s = p.sser;
  s->SSER_DochodSSENaPodstZezwolenia->SetValue(Zlote(100000));
  p.Licz();
  TSSER_PodatekOdDochodu* podatek = s->SSER_PodatekOdDochodu;
  EXPECT_TRUE(podatek->SSER_pp1PodatekOdDochodu->Skala->Value());
  EXPECT_TRUE(s->SSER_InformacjaOSkaladajacym->Fizycznych->Value());
  EXPECT_EQ(KwotaSSER(s->SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty), Zlote(100000));
  // R(100 000) = 556,02 − 556,02 × (100 000 − 85 528) / 41 472 = 556,02 − 194,03 = 361,99
  EXPECT_EQ(KwotaSSER(podatek->SSER_KwZmniejszajacaPodatekDlaDochodu), Kw(361, 99));
  // (100 000 − 85 528) × 32 % + 85 528 × 18 % − 361,99 = 4 631,04 + 15 395,04 − 361,99
  EXPECT_EQ(KwotaSSER(podatek), Kw(19664, 9));

  s->SSER_DochodSSENaPodstZezwolenia->SetValue(Zlote(50000));
  p.Licz();
  // 50 000 × 18 % − 556,02 = 9 000 − 556,02
  EXPECT_EQ(KwotaSSER(podatek), Kw(8443, 98));
  // 5 000 × 18 % − 1 440 = −540: no tax, never a negative one.
  s->SSER_DochodSSENaPodstZezwolenia->SetValue(Zlote(5000));
  p.Licz();
  EXPECT_EQ(KwotaSSER(podatek->SSER_KwZmniejszajacaPodatekDlaDochodu), Zlote(1440));
  EXPECT_EQ(KwotaSSER(podatek), 0);
}

TEST(SSER, TheTaxOnTheBaseIsOnTheScaleInWholeZloty) {
  InformacjaSSER p;
  TSSER* s = p.sser;
  s->SSER_DochodInnaDzialalnosc->SetValue(Zlote(100000));
  p.Licz();
  EXPECT_EQ(KwotaSSER(s->SSER_Dochod), Zlote(100000));
  EXPECT_EQ(KwotaSSER(s->SSER_PodstawaOpodatkowania), Zlote(100000));
  EXPECT_EQ(KwotaSSER(s->SSER_Podatek->SSER_KwZmniejszajacaPodatek), Kw(361, 99));
  // 4 631,04 + 15 395,04 − 361,99 = 19 664,09, in whole złoty 19 664
  EXPECT_EQ(KwotaSSER(s->SSER_Podatek), Zlote(19664));
  // Deductions above the tax are cut to it: 25 000 > 19 664.
  s->SSER_OdliczeniaOdPodatku->SSER_ppOdliczeniaOdPodatku->SetValue(Zlote(25000));
  s->SSER_NaleznyPodatek->SetValue(Zlote(3000));
  p.Licz();
  EXPECT_EQ(KwotaSSER(s->SSER_OdliczeniaOdPodatku), Zlote(19664));
  EXPECT_EQ(KwotaSSER(s->SSER_PodatekPrzyUwzglZwolnien), 0);  // 19 664 − 19 664
  // 3 000 − 0
  EXPECT_EQ(KwotaSSER(s->SSER_PodatekNaRachFunduszuStrefowego), Zlote(3000));
}

TEST(SSER, TheFlatRateIsNineteenPerCent) {
  InformacjaSSER p;
  TSSER* s = p.sser;
  NaLiniowym(s->SSER_PodatekOdDochodu->SSER_pp1PodatekOdDochodu);
  NaLiniowym(s->SSER_Podatek->SSER_pp1Podatek);
  s->SSER_DochodSSENaPodstZezwolenia->SetValue(Zlote(1000));
  s->SSER_DochodInnaDzialalnosc->SetValue(Kw(1000, 50));
  p.Licz();
  EXPECT_EQ(KwotaSSER(s->SSER_PodatekOdDochodu), Zlote(190));  // 1 000 × 19 %
  // 1 000,50 → base 1 001 (whole złoty); 1 001 × 19 % = 190,19 → 190
  EXPECT_EQ(KwotaSSER(s->SSER_PodstawaOpodatkowania), Zlote(1001));
  EXPECT_EQ(KwotaSSER(s->SSER_Podatek), Zlote(190));
}

// The aid: totals, intensity, maximum and the proposal of the aid to use.
void WypelnijPomoc(TSSER* s) {
  s->SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo->SetValue(Zlote(30000));
  s->SSER_UlgaPodatekOdNieruchomosciRokPodatkowy->SetValue(Zlote(5000));
  s->SSER_InnaPomocRokZlozeniaInformacji->SetValue(Zlote(1000));
  s->SSER_InnaPomoc->SetValue("dotacja gminy Łódź");
  s->SSER_KosztZakupSrodkowTrwalych->SetValue(Zlote(150000));
  s->SSER_KosztWniesionyWklad->SetValue(Zlote(50000));
  s->SSER_MaxIntensywnoscPomocy->SetValue(50);
  s->SSER_DochodSSENaPodstZezwolenia->SetValue(Zlote(100000));
}

TEST(SSER, AidNotReachingItsLimitExemptsAllTheZoneIncome) {
  InformacjaSSER p;
  TSSER* s = p.sser;
  WypelnijPomoc(s);
  p.Licz();
  EXPECT_EQ(KwotaSSER(s->SSER_LacznaWartoscPomocyWOkresieOdDo), Zlote(30000));
  EXPECT_EQ(KwotaSSER(s->SSER_LacznaWartoscPomocyRokPodatkowy), Zlote(5000));
  EXPECT_EQ(KwotaSSER(s->SSER_LacznaWartoscPomocyRokZlozeniaInformacji), Zlote(1000));
  EXPECT_EQ(KwotaSSER(s->SSER_LacznaWartoscKosztow), Zlote(200000));  // 150 000 + 50 000
  // (30 000 + 5 000 + 1 000) × 100 / 200 000 = 18,00 %
  EXPECT_DOUBLE_EQ(static_cast<double>(s->SSER_IntensywnoscPomocy->Value()), 18.0);
  EXPECT_EQ(KwotaSSER(s->SSER_MaxWartoscPomocy), Zlote(100000));  // 50 % × 200 000
  TSSER_WartoscPomocyDoWykorzystania* doWykorzystania = s->SSER_WartoscPomocyDoWykorzystania;
  // 100 000 − 36 000
  EXPECT_EQ(KwotaSSER(doWykorzystania->SSER_ppWartoscPomocyDoWykorzystania), Zlote(64000));
  // Only a proposal: the position itself is the user's.
  EXPECT_EQ(KwotaSSER(doWykorzystania), std::nullopt);
  doWykorzystania->SetValue(Zlote(64000));
  p.Licz();
  // T = 19 664,09 (the scale tax on 100 000) ≤ A = 64 000
  EXPECT_EQ(KwotaSSER(s->SSER_DopuszczalnaPomoc), Kw(44335, 91));  // 64 000 − 19 664,09
  EXPECT_EQ(KwotaSSER(s->SSER_PodatekPrzekrIntensywnoscPomocy), 0);
  EXPECT_EQ(KwotaSSER(s->SSER_PodatekOdDochoduZwolnionego), Kw(19664, 9));
  EXPECT_EQ(KwotaSSER(s->SSER_DochodZwolniony), Zlote(100000));
}

TEST(SSER, AidReachingItsLimitExemptsTheIncomeInProportionToTheExemptTax) {
  InformacjaSSER p;
  TSSER* s = p.sser;
  WypelnijPomoc(s);
  s->SSER_WartoscPomocyDoWykorzystania->SetValue(Zlote(10000));
  s->SSER_InformacjaOPrzedsiebiorcy->Duzym->SetValue(true);
  p.Licz();
  EXPECT_EQ(KwotaSSER(s->SSER_DopuszczalnaPomoc), 0);
  // 19 664,09 − 10 000
  EXPECT_EQ(KwotaSSER(s->SSER_PodatekPrzekrIntensywnoscPomocy), Kw(9664, 9));
  EXPECT_EQ(KwotaSSER(s->SSER_PodatekOdDochoduZwolnionego), Zlote(10000));
  // 10 000 × 100 000 / 19 664,09 + 0 = 50 854,12 (below the zone income)
  EXPECT_EQ(KwotaSSER(s->SSER_DochodZwolniony), Kw(50854, 12));
  // A large enterprise: the zone income not exempt, 100 000 − 50 854,12.
  EXPECT_EQ(KwotaSSER(s->SSER_DochodNieobjetyRozliczeniem), Kw(49145, 88));
  // Exempt by 40 % under the rules of 2000: 49 145,88 × 40 % = 19 658,352
  s->SSER_WielkoscZwolnieniaProcentowo->SetValue(40);
  s->SSER_StrataRokPodatkowy->SetValue(Zlote(1000));
  s->SSER_StrataInnaDzialalnosc->SetValue(Zlote(500));
  s->SSER_UlgaOdDochodu->SSER_ppUlgaOdDochodu->SetValue(Zlote(2000));
  s->SSER_KwotaZwiekszajacaPodstOpodatkowania->SetValue(Zlote(300));
  p.Licz();
  EXPECT_EQ(KwotaSSER(s->SSER_DochodJakiBylbyMozliwyDoZwolnienia), Kw(19658, 35));
  // 49 145,88 − 19 658,35
  EXPECT_EQ(KwotaSSER(s->SSER_DochodJakiNiePodlegalbyZwolnieniu), Kw(29487, 53));
  // (1 − 40 %) × 1 000
  EXPECT_EQ(KwotaSSER(s->SSER_StrataNiePrzypisanaDoDochodu), Zlote(600));
  // 29 487,53 − (500 + 600) = 28 387,53
  EXPECT_EQ(KwotaSSER(s->SSER_Dochod), Kw(28387, 53));
  EXPECT_EQ(KwotaSSER(s->SSER_StrataPrzedZmniejszeniamiZwiekszeniami), 0);
  EXPECT_EQ(KwotaSSER(s->SSER_UlgaOdDochodu), Zlote(2000));
  // 28 387,53 − 2 000 + 300 = 26 687,53 → 26 688
  EXPECT_EQ(KwotaSSER(s->SSER_PodstawaOpodatkowania), Zlote(26688));
  EXPECT_EQ(KwotaSSER(s->SSER_Strata), 0);
  // 26 688 × 18 % − 556,02 = 4 803,84 − 556,02 = 4 247,82 → 4 248
  EXPECT_EQ(KwotaSSER(s->SSER_Podatek), Zlote(4248));
}

TEST(SSER, PastLossesAreCutToTheZoneIncomeAndAnEmptyFormComputesNothing) {
  InformacjaSSER p;
  TSSER* s = p.sser;
  p.Licz();
  for (TPFKwotowe* pole : std::initializer_list<TPFKwotowe*>{
           s->SSER_LacznaWartoscPomocyWOkresieOdDo, s->SSER_LacznaWartoscKosztow,
           s->SSER_PodatekOdDochodu, s->SSER_DopuszczalnaPomoc, s->SSER_Dochod,
           s->SSER_PodstawaOpodatkowania, s->SSER_Podatek})
    EXPECT_EQ(KwotaSSER(pole), std::nullopt) << pole->ClassName();
  EXPECT_TRUE(s->SSER_IloscSSEA->Empty());
  // No aid at all: nothing exempt.
  EXPECT_EQ(KwotaSSER(s->SSER_DochodZwolniony), 0);

  s->SSER_PoniesioneStratyNieodliczoneWSSER->SSER_ppPoniesioneStratyNieodliczoneWSSER->SetValue(
      Zlote(5000));
  s->SSER_DochodSSENaPodstZezwolenia->SetValue(Zlote(3000));
  // Aid totals without costs: no intensity.
  s->SSER_InnaPomocRokPodatkowy->SetValue(Zlote(700));
  p.Sprawdz();
  EXPECT_EQ(KwotaSSER(s->SSER_PoniesioneStratyNieodliczoneWSSER), Zlote(3000));
  EXPECT_EQ(KwotaSSER(s->SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty), 0);  // 3 000 − 3 000
  EXPECT_EQ(Bledy(s->SSER_PoniesioneStratyNieodliczoneWSSER),
            (TBledy{{errInfo,
                     "Równowartość strat poniesionych na tej działalności nieodliczonych w "
                     "informacjach SSE-R składanych za poprzednie lata podatkowe (tj. kwota "
                     "5000,00 zł) została ograniczona do wartości wykazanej w poz. " +
                         s->SSER_DochodSSENaPodstZezwolenia->NumerPola() + "."}}));
  EXPECT_DOUBLE_EQ(static_cast<double>(s->SSER_IntensywnoscPomocy->Value()), 0.0);
  EXPECT_FALSE(s->SSER_IntensywnoscPomocy->Empty());
}

// A message of the checks: what is filled, the field it lands on and its text.
struct PrzypadekSSER {
  const char* nazwa;
  void (*wypelnij)(TSSER*);
  TFormNode* (*pole)(TSSER*);
  TErrorWeight waga;
  std::string (*tekst)(TSSER*);
};

std::string Tekst(const char* pTekst) { return pTekst; }

const PrzypadekSSER kPrzypadkiSSER[] = {
    {"no period start", [](TSSER*) {},
     [](TSSER* s) -> TFormNode* { return s->SSER_ZaRokPodatkowyOd; }, errLow,
     [](TSSER*) { return Tekst("Nie podano daty \"Od\"."); }},
    {"period end before its start",
     [](TSSER* s) {
       s->SSER_ZaRokPodatkowyOd->SetValue(DateSerial(2018, 12, 31));
       s->SSER_ZaRokPodatkowyDo->SetValue(DateSerial(2018, 1, 1));
     },
     [](TSSER* s) -> TFormNode* { return s->SSER_ZaRokPodatkowyDo; }, errMid,
     [](TSSER*) {
       return Tekst("Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane.");
     }},
    {"no enterprise size", [](TSSER*) {},
     [](TSSER* s) -> TFormNode* { return s->SSER_InformacjaOPrzedsiebiorcy; }, errLow,
     [](TSSER*) {
       return Tekst(
           "Nie podano czy składana informacja dotyczy przedsiębiorcy będącego w dniu "
           "wejścia w życie ustawy małym / średnim / dużym przedsiębiorcą.");
     }},
    {"no zone code", [](TSSER*) {},
     [](TSSER* s) -> TFormNode* { return s->SSER_KodStrefyEkonomicznejDG; }, errLow,
     [](TSSER*) {
       return Tekst(
           "Nie podano kodu strefy ekonomicznej, na której terenie podatnik prowadzi "
           "działalność gospodarczą.");
     }},
    {"no permit number", [](TSSER*) {},
     [](TSSER* s) -> TFormNode* { return s->SSER_NumerZezwolenia; }, errLow,
     [](TSSER*) { return Tekst("Nie podano numeru zezwolenia."); }},
    {"no automotive answer", [](TSSER*) {},
     [](TSSER* s) -> TFormNode* { return s->SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5; }, errLow,
     [](TSSER*) {
       return Tekst(
           "Nie podano czy podatnik prowadzi działalność w sektorze motoryzacyjnym w "
           "rozumieniu art. 5 ust. 5 ustawy.");
     }},
    {"other aid without its description",
     [](TSSER* s) { s->SSER_InnaPomocRokPodatkowy->SetValue(Zlote(10)); },
     [](TSSER* s) -> TFormNode* { return s->SSER_InnaPomoc; }, errLow,
     [](TSSER*) { return Tekst("Nie wymieniono innych form pomocy."); }},
    {"other aid described without amounts",
     [](TSSER* s) { s->SSER_InnaPomoc->SetValue("ulga w opłacie"); },
     [](TSSER* s) -> TFormNode* { return s->SSER_InnaPomocRokZlozeniaInformacji; }, errLow,
     [](TSSER* s) {
       return "Wymieniono inne formy pomocy a nie podano kwot w poz. " +
              s->SSER_InnaPomocWOkresieOdDo->NumerPola() + " - " +
              s->SSER_InnaPomocRokZlozeniaInformacji->NumerPola() + ".";
     }},
    {"a proposal of the aid to use not copied",
     [](TSSER* s) { s->SSER_InnaPomocRokPodatkowy->SetValue(Zlote(10)); },
     [](TSSER* s) -> TFormNode* { return s->SSER_WartoscPomocyDoWykorzystania; }, errLow,
     [](TSSER*) { return Tekst("Nie wpisano wartości pomocy do wykorzystania."); }},
    {"exemption both as an amount and a percentage",
     [](TSSER* s) {
       s->SSER_WielkoscZwolnieniaKwotowo->SetValue(Zlote(100));
       s->SSER_WielkoscZwolnieniaProcentowo->SetValue(10);
     },
     [](TSSER* s) -> TFormNode* { return s->SSER_WielkoscZwolnieniaKwotowo; }, errLow,
     [](TSSER*) {
       return Tekst(
           "Podano wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na "
           "podstawie przepisów o specjalnych strefach ekonomicznych w brzmieniu "
           "obowiązującym w dniu 31 grudnia 2000 r. zarówno kwotowo jak i procentowo. "
           "Nie wypełnia się jednocześnie obu pozycji.");
     }},
    {"reliefs above the income",
     [](TSSER* s) {
       s->SSER_DochodInnaDzialalnosc->SetValue(Zlote(1000));
       s->SSER_UlgaOdDochodu->SSER_ppUlgaOdDochodu->SetValue(Zlote(1500));
     },
     [](TSSER* s) -> TFormNode* { return s->SSER_UlgaOdDochodu->SSER_ppUlgaOdDochodu; }, errInfo,
     [](TSSER*) {
       return Tekst(
           "Kwotę ulgi od dochodu/przychodu (tj. kwotę 1500,00 zł) skorygowano do "
           "wysokości dochodu.");
     }},
    {"a partnership's NIP that fails its check",
     [](TSSER* s) { s->SSER_DaneSpolkiIAdresSiedziby1->SSER_NIPSpolki->SetValue("1234567890"); },
     [](TSSER* s) -> TFormNode* { return s->SSER_DaneSpolkiIAdresSiedziby1->SSER_NIPSpolki; },
     errMid, [](TSSER*) { return Tekst("Wpisano błędny NIP."); }},
    {"a partnership without its NIP",
     [](TSSER* s) { s->SSER_DaneSpolkiIAdresSiedziby2->SSER_NazwaPelnaSpolki->SetValue("Żuraw"); },
     [](TSSER* s) -> TFormNode* { return s->SSER_DaneSpolkiIAdresSiedziby2->SSER_NIPSpolki; },
     errLow, [](TSSER*) { return Tekst("Nie podano identyfikatora podatkowego NIP spółki."); }},
    {"a partnership without its share",
     [](TSSER* s) { s->SSER_DaneSpolkiIAdresSiedziby2->SSER_NazwaPelnaSpolki->SetValue("Żuraw"); },
     [](TSSER* s) -> TFormNode* { return s->SSER_DaneSpolkiIAdresSiedziby2->SSER_Udzial; }, errLow,
     [](TSSER*) { return Tekst("Nie podano udziału (w %)."); }},
    {"a partnership without its seat",
     [](TSSER* s) { s->SSER_DaneSpolkiIAdresSiedziby2->SSER_NazwaPelnaSpolki->SetValue("Żuraw"); },
     [](TSSER* s) -> TFormNode* {
       return s->SSER_DaneSpolkiIAdresSiedziby2->SSER_AdresSiedzibySpolki;
     },
     errLow, [](TSSER*) { return Tekst("Nie podano adresu siedziby spółki."); }},
    {"a partnership without its name",
     [](TSSER* s) { s->SSER_DaneSpolkiIAdresSiedziby1->SSER_Udzial->SetValue(20); },
     [](TSSER* s) -> TFormNode* {
       return s->SSER_DaneSpolkiIAdresSiedziby1->SSER_NazwaPelnaSpolki;
     },
     errLow, [](TSSER*) { return Tekst("Nie podano nazwy pełnej."); }},
    {"a share above 100",
     [](TSSER* s) { s->SSER_DaneSpolkiIAdresSiedziby1->SSER_Udzial->SetValue(100.5L); },
     [](TSSER* s) -> TFormNode* { return s->SSER_DaneSpolkiIAdresSiedziby1->SSER_Udzial; }, errMid,
     [](TSSER*) { return Tekst("Wpisany procent udziału przekracza 100."); }},
    {"a count of SSE/A without any", [](TSSER* s) { s->SSER_IloscSSEA->SetValue(2); },
     [](TSSER* s) -> TFormNode* { return s->SSER_IloscSSEA; }, errHigh,
     [](TSSER*) {
       return Tekst(
           "Podano liczbę załączników SSE/A a faktycznie nie załączono do zestawu "
           "żadnego załącznika SSE/A.");
     }},
    {"a count of SSE-R/A other than attached",
     [](TSSER* s) {
       s->SSERAy->AddSSERA();
       s->SSER_IloscSSERA->SetValue(3);
     },
     [](TSSER* s) -> TFormNode* { return s->SSER_IloscSSERA; }, errHigh,
     [](TSSER*) {
       return Tekst(
           "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
           "SSE-R/A do tego SSE-R.");
     }},
};

class SSERKontrole : public ::testing::TestWithParam<PrzypadekSSER> {};

TEST_P(SSERKontrole, TheMessageLandsOnItsField) {
  InformacjaSSER p;
  GetParam().wypelnij(p.sser);
  p.Sprawdz();
  TFormNode* pole = GetParam().pole(p.sser);
  const TBledy bledy = Bledy(pole);
  EXPECT_NE(std::find(bledy.begin(), bledy.end(),
                      std::make_pair(GetParam().waga, GetParam().tekst(p.sser))),
            bledy.end())
      << GetParam().nazwa << ": " << ::testing::PrintToString(bledy);
}

INSTANTIATE_TEST_SUITE_P(Informacja, SSERKontrole, ::testing::ValuesIn(kPrzypadkiSSER));

TEST(SSER, MissingDataAreAskedForOnlyUnderTheFullCheck) {
  InformacjaSSER p;
  p.sser->SSER_DaneSpolkiIAdresSiedziby2->SSER_NazwaPelnaSpolki->SetValue("Żuraw");
  p.Licz();
  EXPECT_EQ(p.sser->SSER_NumerZezwolenia->ErrorCount(), 0);
  EXPECT_EQ(p.sser->SSER_DaneSpolkiIAdresSiedziby2->SSER_NIPSpolki->ErrorCount(), 0);
  // A wrong share is told on every check.
  p.sser->SSER_DaneSpolkiIAdresSiedziby1->SSER_Udzial->SetValue(-1);
  p.Licz();
  EXPECT_EQ(Bledy(p.sser->SSER_DaneSpolkiIAdresSiedziby1->SSER_Udzial),
            (TBledy{{errMid, "Wpisany procent udziału nie może być ujemny."}}));
}

TEST(SSER, TheSubmitterIsComposedFromTheIdentification) {
  const char separator = LibraryDateSeparator();
  const std::string format = LibraryShortDateFormat();
  SetLibraryDateFormatSettings('-', "dd-MM-yyyy");
  InformacjaSSER p;
  TDaneIdentyfikacyjneOsobyFizycznej* dane =
      p.sser->SSER_DaneSkladajacego->DaneIdentyfikacyjneOsobyFizycznej;
  EXPECT_EQ(dane->Nazwisko->Caption(), "Nazwa pełna / Nazwisko");
  p.Licz();
  EXPECT_TRUE(p.sser->SSER_DaneSkladajacego->Empty());
  dane->Nazwisko->SetValue("Żółkiewska");
  dane->PierwszeImie->SetValue("Zofia");
  dane->DataUrodzenia->SetValue(DateSerial(1970, 3, 9));
  p.Licz();
  EXPECT_EQ(p.sser->SSER_DaneSkladajacego->Value(), "Żółkiewska Zofia, 09-03-1970");
  SetLibraryDateFormatSettings(separator, format);
}

TEST(SSER, OnlyAPIT36TakesItAndCountsThoseOfBothSpouses) {
  // A PIT-37 takes none, without a word.
  Zeznanie pit37;
  pit37.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  pit37.zestaw.Licz();
  TPIT36_SSERy* lista37 = pit37.pit->SSERy->GetSSERy(1);
  EXPECT_EQ(lista37->AddSSER(), nullptr);
  EXPECT_EQ(lista37->LastError(), 0);
  EXPECT_EQ(lista37->Count(), 0);

  InformacjaSSER p(rroMalzonkowRazem);
  p.Dodaj(2);
  p.Dodaj(2);
  p.Licz();
  EXPECT_EQ(p.z.pit->SSERy->SSERyOsoby(kdPod)->Count(), 1);
  EXPECT_EQ(p.z.pit->SSERy->SSERyOsoby(kdMal)->Count(), 2);
  EXPECT_EQ(p.z.pit->SSERy->SSERyOsoby(kdMal)->ItemAs<TSSER>(0)->GetKogoForm(), kdMal);
  // The return counts them all: 1 + 2.
  EXPECT_EQ(p.z.pit->PIT36_IloscSSER->Value(), 3);
}

}  // namespace
}  // namespace calc::test::sser
