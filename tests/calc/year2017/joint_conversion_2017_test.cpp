// Joint filing of spouses entered and left with last year's forms: the
// older PIT/TP of each spouse, the periods of the internet relief and the
// donees' addresses on PIT/O, the proxy's name, and what the user typed
// over the settlement of a joint return.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/donees.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "support/every_input_fill.h"
#include "support/joint_conversion_support.h"

namespace calc::test::konwerter_wspolny {
namespace {

pito::TPITO_OkresKorzystZUlgiInternet* OkresInternetu2017(pito::TPITO* pito, int kolumna) {
  return pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(kolumna)
      ->PITO_OkresKorzystZUlgiInternet;
}

// "1" or "2", the period chosen; "" when none is.
std::string Okres2017(pito::TPITO* pito, int kolumna) {
  pito::TPITO_OkresKorzystZUlgiInternet* okres = OkresInternetu2017(pito, kolumna);
  std::string wybrane;
  if (okres->ZaRokUbiegly->Value()) wybrane += "1";
  if (okres->ZaLataPoprzRokUbiegly->Value()) wybrane += "2";
  return wybrane;
}

void Adres2017(pito::TPITO_InformacjaOObdarowanymIDarowiznie* darowizna,
               const std::string& miejscowosc) {
  darowizna->PITO_MiejscObdarowanego->SetValue(miejscowosc);
  darowizna->PITO_UlicaObdarowanego->SetValue("Źródlana");
  darowizna->PITO_NrDomuObdarowanego->SetValue("7");
  darowizna->PITO_NrLokObdarowanego->SetValue("3");
  darowizna->PITO_KodPocztObdarowanego->SetValue("30-001");
  darowizna->PITO_PocztaObdarowanego->SetValue(miejscowosc);
}

// The donees of the person's PIT/O forms with their towns and own amounts,
// "name|town amount".
std::vector<std::string> Obdarowani2017(TPITSkala* pit) {
  std::vector<std::string> obdarowani;
  for (int i = 0; pit != nullptr && i < pit->VaxoO->GetCountWithoutCalcInvok(); ++i)
    for (auto* d : PITOWsp(pit, i)->PITO_InformacjaOObdarowanymIDarowiznie) {
      if (d->DeepNull()) continue;
      auto* kwota = d->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)->PITO_KwotaDarowizny;
      obdarowani.push_back(d->PITO_NazwaObdarowanego->Value() + "|" +
                           d->PITO_MiejscObdarowanego->Value() + " " +
                           std::to_string(kwota->Empty() ? 0 : kwota->Value() / kZl));
    }
  return obdarowani;
}

}  // namespace

// Every input of a joint PIT-36 of last year filled, both columns: the
// return with a PIT/B and the older PIT/TP of each spouse, a PIT/O with
// the donees' addresses and the periods of the internet relief, a PIT/D,
// and two PIT-11 of each spouse; split into the spouses' returns and merged
// again, every input is where it was.
TEST(JointConversion2017, AJointReturnSplitAndMergedBackIsTheSame) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  std::vector<TFormularz*> forms = {pit};
  forms.push_back(pit->VaxoB->VaxoBOsoby(kdPod)->AddPITB());
  forms.push_back(pit->VaxoB->VaxoBOsoby(kdMal)->AddPITB());
  forms.push_back(pit->VaxoTP->VaxoTPOsoby(kdPod)->AddPITTP());
  forms.push_back(pit->VaxoTP->VaxoTPOsoby(kdMal)->AddPITTP());
  forms.push_back(pit->VaxoO->AddPITO());
  forms.push_back(pit->VaxoD->AddPITD());
  for (TKogoDane kogo : {kdPod, kdMal}) {
    forms.push_back(DodajWsp(zrodlo, "TPIT11", kogo));
    forms.push_back(DodajWsp(zrodlo, "TPIT11", kogo));
  }
  int k = 0;
  for (TFormularz* form : forms) {
    ASSERT_NE(form, nullptr) << zrodlo.z().LastErrorMessage();
    every_input::WypelnijPola(form, k);
  }
  // Each spouse used the internet relief in another period.
  pito::TPITO* pito = PITOWsp(pit, 0);
  OkresInternetu2017(pito, 1)->ZaRokUbiegly->Check();
  OkresInternetu2017(pito, 2)->ZaLataPoprzRokUbiegly->Check();
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const std::string przed = SaveToXmlText(zrodlo.z());

  ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
  TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
  TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  EXPECT_TRUE(podatnika->JestPIT36());
  EXPECT_TRUE(malzonka->JestPIT36());
  EXPECT_EQ(podatnika->VaxoTP->VaxoTPOsoby(kdPod)->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(malzonka->VaxoTP->VaxoTPOsoby(kdMal)->GetCountWithoutCalcInvok(), 1);
  ASSERT_NE(PITOWsp(podatnika, 0), nullptr);
  ASSERT_NE(PITOWsp(malzonka, 0), nullptr);
  EXPECT_EQ(Okres2017(PITOWsp(podatnika, 0), 1), "1");
  EXPECT_EQ(Okres2017(PITOWsp(malzonka, 0), 1), "2");
  EXPECT_EQ(SaveToXmlText(zrodlo.z()), przed);

  ZestawWsp znowu(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  TPITSkala* wspolne = ZeznanieWsp(znowu, kdPod);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->VaxoTP->VaxoTPOsoby(kdMal)->GetCountWithoutCalcInvok(), 1);
  // What the split leaves behind by design, as in the current year (the
  // annex counts, the signatures, the PIT/O's year and "no spouse's data"
  // mark, the proxy's name, which last year's returns do not carry from
  // one to another), and what the set's persons decide.
  const std::set<std::string, std::less<>> pominiete = {
      "TPFTekst" /* NrDokumentu */,
      "TPITSkala_InneInformacje",
      "TPIT36_IloscPITB",
      "TPIT36PIT37_IloscPITD",
      "TPIT36PIT37_IloscPIT2K",
      "TPIT36_IloscPITM",
      "TPIT36PIT37_IloscPITO",
      "TPIT36_IloscPITZG",
      "TPIT36_IloscPITTP",
      "TPIT36_IloscPITZ",
      "TPIT36_IloscPITBR",
      "TPIT36_IloscPITDS",
      "TPIT36_IloscSSER",
      "TPIT36_IloscSprOUstalaniuCeny",
      "TPIT36PIT37_CertyfikatRezydencji",
      "TPIT36PIT37_ZalacznikPITDDolacza",
      "TPIT36PIT37_KodFormularzaDlaPITD",
      "TPIT36PIT37_InforOZalacznikachDaneMalzonka",
      "TPITSkala_PodpisMalzonkow",
      "TPITSkala_ImieINazwiskoPelnomocnika",
      "TPITO_Rok",
      "TPITO_NieWypelniamDanychMalzonkaNaPITO",
      "TPIT36PIT37_ppPrzyslugKwRoznicy",
      "TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania",
      "TPITSkalaUrzadSkarbowy",
      "TDaneIdentyfikacyjneOsobyFizycznej",
      "TDaneIdentOsFiz"};
  int porownane = 0;
  for (TKogoDane kogo : {kdPod, kdMal})
    for (TFormularz* form : FormularzeWsp(zrodlo, kogo))
      porownane += TeSameWejsciaWsp(form, OdpowiednikWsp(znowu, zrodlo, form), pominiete);
  EXPECT_GT(porownane, 1000);
  EXPECT_EQ(Okres2017(PITOWsp(wspolne, 0), 1), "1");
  EXPECT_EQ(Okres2017(PITOWsp(wspolne, 0), 2), "2");
}

// A donation goes to each spouse's PIT/O with the donee's address; a donee
// known only by the address, without amounts, is the taxpayer's.
TEST(JointConversion2017, TheSplitCarriesTheDoneesAddress) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
  ASSERT_NE(pit, nullptr);
  auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  ASSERT_NE(pito, nullptr);
  DarowiznaWsp(*pito, 1, "Fundacja Łąka", 300 * kZl, 0);
  Adres2017(pito->InformacjaOObdarowanym(1), "Kraków");
  DarowiznaWsp(*pito, 2, "Caritas Śląsk", 0, 400 * kZl);
  Adres2017(pito->InformacjaOObdarowanym(2), "Katowice");
  Adres2017(pito->InformacjaOObdarowanym(3), "Łódź");
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
  EXPECT_EQ(Obdarowani2017(ZeznanieWsp(osobno, kdPod)),
            (std::vector<std::string>{"Fundacja Łąka|Kraków 300", "|Łódź 0"}));
  EXPECT_EQ(Obdarowani2017(ZeznanieWsp(osobno, kdMal)),
            (std::vector<std::string>{"Caritas Śląsk|Katowice 400"}));
  pito::TPITO* malzonka = PITOWsp(ZeznanieWsp(osobno, kdMal), 0);
  ASSERT_NE(malzonka, nullptr);
  auto* darowizna = malzonka->InformacjaOObdarowanym(1);
  EXPECT_EQ(darowizna->PITO_UlicaObdarowanego->Value(), "Źródlana");
  EXPECT_EQ(darowizna->PITO_NrDomuObdarowanego->Value(), "7");
  EXPECT_EQ(darowizna->PITO_NrLokObdarowanego->Value(), "3");
  EXPECT_EQ(darowizna->PITO_KodPocztObdarowanego->Value(), "30-001");
  EXPECT_EQ(darowizna->PITO_PocztaObdarowanego->Value(), "Katowice");
}

// The spouse's donation to a donee the taxpayer did not give to takes a
// record of the joint PIT/O with the donee's address.
TEST(JointConversion2017, AMergedSpousesDonationKeepsTheDoneesAddress) {
  ZestawWsp osobno(vaxo::rrMalzonkowOsobno);
  TPITSkala* podatnika = NoweZeznanieWsp(osobno, kdPod, false);
  TPITSkala* malzonka = NoweZeznanieWsp(osobno, kdMal, false);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  auto* pitoPodatnika = static_cast<pito::TPITO*>(podatnika->VaxoO->AddPITO());
  auto* pitoMalzonka = static_cast<pito::TPITO*>(malzonka->VaxoO->AddPITO());
  ASSERT_NE(pitoPodatnika, nullptr);
  ASSERT_NE(pitoMalzonka, nullptr);
  DarowiznaWsp(*pitoPodatnika, 1, "Fundacja Łąka", 300 * kZl, 0);
  Adres2017(pitoPodatnika->InformacjaOObdarowanym(1), "Kraków");
  DarowiznaWsp(*pitoMalzonka, 1, "Caritas Śląsk", 400 * kZl, 0);
  Adres2017(pitoMalzonka->InformacjaOObdarowanym(1), "Katowice");
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  pito::TPITO* wspolny = PITOWsp(ZeznanieWsp(razem, kdPod), 0);
  ASSERT_NE(wspolny, nullptr);
  auto* darowizna = wspolny->InformacjaOObdarowanym(2);
  EXPECT_EQ(darowizna->PITO_NazwaObdarowanego->Value(), "Caritas Śląsk");
  EXPECT_EQ(darowizna->PITO_MiejscObdarowanego->Value(), "Katowice");
  EXPECT_EQ(darowizna->PITO_UlicaObdarowanego->Value(), "Źródlana");
  EXPECT_EQ(darowizna->PITO_KodPocztObdarowanego->Value(), "30-001");
  EXPECT_EQ(wspolny->InformacjaOObdarowanym(1)->PITO_MiejscObdarowanego->Value(), "Kraków");
}

// An individual's PIT-36 with the older PIT/TP becomes the taxpayer's side
// of a joint return, the PIT/TP with it.
TEST(JointConversion2017, AnIndividualsOlderPITTPStaysWithTheTaxpayer) {
  ZestawWsp zrodlo(vaxo::rrPodatnika);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  TFormularz* tp = pit->VaxoTP->VaxoTPOsoby(kdPod)->AddPITTP();
  ASSERT_NE(tp, nullptr) << zrodlo.z().LastErrorMessage();
  int k = 0;
  every_input::WypelnijPola(tp, k);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp razem(KonwertujWsp(zrodlo, vaxo::rrMalzonkowRazem));
  TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->VaxoTP->VaxoTPOsoby(kdMal)->GetCountWithoutCalcInvok(), 0);
  ASSERT_EQ(wspolne->VaxoTP->VaxoTPOsoby(kdPod)->GetCountWithoutCalcInvok(), 1);
  EXPECT_GT(TeSameWejsciaWsp(tp, wspolne->VaxoTP->VaxoTPOsoby(kdPod)->GetItem(0)), 10);
}

// Last year's returns carry no proxy's name from one return to another:
// the joint return keeps the taxpayer's, and the spouses' returns split
// from it name none.
TEST(JointConversion2017, TheProxysNameStaysOnTheReturnItWasGivenOn) {
  ZestawWsp osobno(vaxo::rrMalzonkowOsobno);
  TPITSkala* podatnika = NoweZeznanieWsp(osobno, kdPod, false);
  TPITSkala* malzonka = NoweZeznanieWsp(osobno, kdMal, false);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  podatnika->PITSkala_ImieINazwiskoPelnomocnika->SetValue("Zdzisław Gęś");
  malzonka->PITSkala_ImieINazwiskoPelnomocnika->SetValue("Jadwiga Żmuda");
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->PITSkala_ImieINazwiskoPelnomocnika->Value(), "Zdzisław Gęś");

  ZestawWsp znowu(KonwertujWsp(razem, vaxo::rrMalzonkowOsobno));
  ASSERT_NE(ZeznanieWsp(znowu, kdPod), nullptr);
  ASSERT_NE(ZeznanieWsp(znowu, kdMal), nullptr);
  EXPECT_TRUE(ZeznanieWsp(znowu, kdPod)->PITSkala_ImieINazwiskoPelnomocnika->Empty());
  EXPECT_TRUE(ZeznanieWsp(znowu, kdMal)->PITSkala_ImieINazwiskoPelnomocnika->Empty());
}

// A value locked over the settlement of a joint return of last year's
// forms (on its PIT-37 also the amount to pay and the overpayment, on its
// PIT-36 also the tax after deductions) is the couple's: split, neither
// return takes it, and each works its own out.
// Taxpayer: other-sources revenue 50 000 zł, social contributions 5 000 zł:
//   income                 50 000 - 5 000 = 45 000 zł
//   tax                    45 000 x 18 % = 8 100,00 - 556,02 = 7 543,98 zł
//   tax due, to pay        7 544 zł (no advances), no overpayment
// Spouse: other-sources revenue 20 000 zł, social contributions 2 000 zł:
//   income                 20 000 - 2 000 = 18 000 zł
//   tax                    18 000 x 18 % = 3 240,00 - 556,02 = 2 683,98 zł
//   tax after deductions   2 683,98 zł (nothing deducted)
TEST(JointConversion2017, ALockedValueOverTheOlderSettlementIsWorkedOutAgainOnTheSplit) {
  struct Case {
    const char* name;
    bool pit36;
    TPoleFormularza* (*pole)(TPITSkala&);
    Currency podatnika;
    Currency malzonka;
  };
  // -1: the spouse's own value is not checked here, only that it is not
  // the locked one.
  const Case cases[] = {
      {"PIT-37, amount to pay", false,
       [](TPITSkala& p) -> TPoleFormularza* { return p.KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty; },
       7544 * kZl, -1},
      {"PIT-37, overpayment", false,
       [](TPITSkala& p) -> TPoleFormularza* { return p.KwDoZaplaty->PIT36PIT37_Nadplata; }, 0, -1},
      {"PIT-36, tax after deductions", true,
       [](TPITSkala& p) -> TPoleFormularza* {
         return p.OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach;
       },
       754398 * 100, 268398 * 100},
  };
  const auto kwota = [](TPoleFormularza* pole) -> Currency {
    EXPECT_TRUE(pole != nullptr && pole->Is<TPFKwotowe>());
    if (pole == nullptr || !pole->Is<TPFKwotowe>() || pole->Empty()) return 0;
    return static_cast<TPFKwotowe*>(pole)->Value();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
    TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, c.pit36);
    ASSERT_NE(pit, nullptr);
    DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
    DochodWsp(pit, 2, 20000 * kZl, 2000 * kZl);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    TPoleFormularza* wpisane = c.pole(*pit);
    ASSERT_NE(wpisane, nullptr);
    ASSERT_TRUE(wpisane->Is<TPFKwotowe>());
    wpisane->SetCalcLockByUser(true);
    static_cast<TPFKwotowe*>(wpisane)->SetValue(1234 * kZl);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(kwota(wpisane), 1234 * kZl);

    ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
    ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
    TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
    TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
    ASSERT_NE(podatnika, nullptr);
    ASSERT_NE(malzonka, nullptr);
    // The spouse has nothing only a PIT-36 holds: a PIT-37.
    EXPECT_EQ(podatnika->JestPIT36(), c.pit36);
    EXPECT_TRUE(malzonka->JestPIT37());
    EXPECT_FALSE(c.pole(*podatnika)->CalcLockByUser());
    EXPECT_EQ(kwota(c.pole(*podatnika)), c.podatnika);
    EXPECT_FALSE(c.pole(*malzonka)->CalcLockByUser());
    if (c.malzonka >= 0)
      EXPECT_EQ(kwota(c.pole(*malzonka)), c.malzonka);
    else
      EXPECT_NE(kwota(c.pole(*malzonka)), 1234 * kZl);
  }
}

}  // namespace calc::test::konwerter_wspolny
