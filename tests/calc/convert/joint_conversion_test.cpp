// Joint filing of spouses entered and left: the joint return split into
// the spouses' returns and merged back, what each spouse's return takes of
// the children, donations and deductions, the tax of a merged return, and
// a merge that fails half-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/convert/set_converter.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"
#include "calc/forms/pit_skala/tax/tax_due.h"
#include "calc/forms/pito/children.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/donees.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/uspw/uspw.h"
#include "calc/forms/zap3/zap3.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_set.h"
#include "shared/exception.h"
#include "support/every_input_fill.h"
#include "support/joint_conversion_support.h"

namespace calc::test::konwerter_wspolny {

// ---------------------------------------------------------------------------
// Split and merge back

// Every input of a joint PIT-36 filled, both columns: the return with a
// PIT/B of each spouse, a PIT/O with six children and five donations of
// both spouses, a PIT/D, and two PIT-11 of each spouse; split into the
// spouses' returns and merged again, every input is where it was.
TEST(JointConversion, AJointReturnSplitAndMergedBackIsTheSame) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  std::vector<TFormularz*> forms = {pit};
  forms.push_back(pit->VaxoB->VaxoBOsoby(kdPod)->AddPITB());
  forms.push_back(pit->VaxoB->VaxoBOsoby(kdMal)->AddPITB());
  forms.push_back(pit->VaxoO->AddPITO());
  forms.push_back(pit->VaxoD->AddPITD());
  for (TKogoDane kogo : {kdPod, kdMal}) {
    forms.push_back(DodajWsp(zrodlo, "TPIT11", kogo, "24"));
    forms.push_back(DodajWsp(zrodlo, "TPIT11", kogo, "24"));
  }
  int k = 0;
  for (TFormularz* form : forms) {
    ASSERT_NE(form, nullptr) << zrodlo.z().LastErrorMessage();
    every_input::WypelnijPola(form, k);
  }
  // The fill ticks the strike-outs of the form's title; the return stays
  // an ordinary joint PIT-36.
  pit->PITSkala_SkresleniePIT36->SetValue(false);
  pit->PITSkala_SkresleniePIT36S->SetValue(false);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const std::string przed = SaveToXmlText(zrodlo.z());

  ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
  ASSERT_EQ(osobno.impl->GetRodzajRozliczenia(), vaxo::rrMalzonkowOsobno);
  TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
  TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  // Each spouse has PIT-36-only data (the PIT/B): two PIT-36.
  EXPECT_TRUE(podatnika->JestPIT36());
  EXPECT_TRUE(malzonka->JestPIT36());
  EXPECT_EQ(podatnika->VaxoB->VaxoBOsoby(kdPod)->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(malzonka->VaxoB->VaxoBOsoby(kdMal)->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(podatnika->VaxoD->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(malzonka->VaxoD->GetCountWithoutCalcInvok(), 0);
  EXPECT_EQ(FormularzeWsp(osobno, kdMal).size(), 3u);  // two PIT-11 and the return
  EXPECT_EQ(SaveToXmlText(zrodlo.z()), przed);

  ZestawWsp znowu(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  ASSERT_EQ(znowu.impl->GetRodzajRozliczenia(), vaxo::rrMalzonkowRazem);
  TPITSkala* wspolne = ZeznanieWsp(znowu, kdPod);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->PopFormPod, pfPIT36);
  EXPECT_EQ(wspolne->PopFormMal, pfPIT36);
  // What the split leaves behind by design: the document number, other
  // information, the annex counts and the PIT/D code (each new return
  // counts its own), the signatures, the note on the spouse's PIT/D, the
  // refund account (a PIT-36 has none), on the PIT/O the tax year, the "no
  // spouse's data" mark and the donees' addresses (the person's return
  // names the donee only); and the difference due of the extra child-relief
  // refund, which the joint return works out again. The persons'
  // identification and tax office on the forms follow the set's persons
  // (whom the fill leaves empty), which a conversion carries as they are.
  const std::set<std::string, std::less<>> pominiete = {
      "TPFTekst" /* NrDokumentu */,
      "TPITSkala_InneInformacje",
      "TPIT36_IloscPITB",
      "TPIT36PIT37_IloscPITD",
      "TPIT36PIT37_IloscPIT2K",
      "TPIT36_IloscPITM",
      "TPIT36PIT37_IloscPITO",
      "TPIT36_IloscPITZG",
      "TPIT36_IloscPITMIT",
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
      "TPITO_Rok",
      "TPITO_NieWypelniamDanychMalzonkaNaPITO",
      "TPITO_MiejscObdarowanego",
      "TPITO_UlicaObdarowanego",
      "TPITO_NrDomuObdarowanego",
      "TPITO_NrLokObdarowanego",
      "TPITO_KodPocztObdarowanego",
      "TPITO_PocztaObdarowanego",
      "TPIT37_PosiadaczRachunku",
      "TPIT37_KrajSiedzibyBankuOddz",
      "TPIT37_PelnyNumerRach",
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
}

// ---------------------------------------------------------------------------
// What each spouse's return takes

// The children go to the spouse who claims the relief (to both when both
// do, to the taxpayer when nobody does), the donations to the spouse who
// gave (a named donee without amounts to the taxpayer), and each spouse's
// own deductions to that spouse's PIT/O; merged again, each lands in its
// place on the joint PIT/O.
TEST(JointConversion, ChildrenDonationsAndDeductionsGoToTheSpouseTheyBelongTo) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
  ASSERT_NE(pit, nullptr);
  auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  ASSERT_NE(pito, nullptr);
  DzieckoWsp(*pito, 0, "Adam", true, false);
  DzieckoWsp(*pito, 1, "Barbara", false, true);
  DzieckoWsp(*pito, 2, "Cezary", true, true);
  DzieckoWsp(*pito, 3, "Dorota", false, false);
  DarowiznaWsp(*pito, 1, "Fundacja Łąka", 300 * kZl, 0);
  DarowiznaWsp(*pito, 2, "Caritas Śląsk", 0, 400 * kZl);
  DarowiznaWsp(*pito, 3, "Stowarzyszenie Żuraw", 0, 0);
  DarowiznaWsp(*pito, 4, "Hospicjum Ćma", 100 * kZl, 200 * kZl);
  pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)
      ->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE->SetValue(1000 * kZl);
  pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)
      ->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE->SetValue(2000 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
  TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
  TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  // "+": the relief claimed in the return's own column.
  EXPECT_EQ(DzieciWsp(podatnika), (std::vector<std::string>{"Adam+", "Cezary+", "Dorota"}));
  EXPECT_EQ(DzieciWsp(malzonka), (std::vector<std::string>{"Barbara+", "Cezary+"}));
  EXPECT_EQ(DarowiznyWsp(podatnika),
            (std::vector<std::string>{"Fundacja Łąka 300", "Stowarzyszenie Żuraw 0",
                                      "Hospicjum Ćma 100"}));
  EXPECT_EQ(DarowiznyWsp(malzonka),
            (std::vector<std::string>{"Caritas Śląsk 400", "Hospicjum Ćma 200"}));
  ASSERT_EQ(podatnika->VaxoO->GetCountWithoutCalcInvok(), 1);
  ASSERT_EQ(malzonka->VaxoO->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(IKZEWsp(PITOWsp(podatnika, 0), 1), 1000 * kZl);
  EXPECT_EQ(IKZEWsp(PITOWsp(podatnika, 0), 2), 0);
  EXPECT_EQ(IKZEWsp(PITOWsp(malzonka, 0), 1), 2000 * kZl);
  EXPECT_EQ(IKZEWsp(PITOWsp(malzonka, 0), 2), 0);

  // Back into joint filing: the spouse's children and donations join the
  // taxpayer's records of the same child and donee.
  ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
  ASSERT_NE(wspolne, nullptr);
  ASSERT_EQ(wspolne->VaxoO->GetCountWithoutCalcInvok(), 1);
  pito::TPITO* wspolny = PITOWsp(wspolne, 0);
  EXPECT_EQ(IKZEWsp(wspolny, 1), 1000 * kZl);
  EXPECT_EQ(IKZEWsp(wspolny, 2), 2000 * kZl);
  const auto ulga = [&](int nr, int kolumna) {
    return wspolny->GetPITO_DaneIdentyfikacyjneDziecka(nr)
        ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(kolumna)
        ->PITO_OdliczenieCalyRok->Value();
  };
  // Adam, Cezary, Dorota from the taxpayer; Barbara after them; Cezary's
  // spouse's relief in his own record.
  EXPECT_EQ(wspolny->GetPITO_DaneIdentyfikacyjneDziecka(0)->PITO_ImieDziecka->Value(), "Adam");
  EXPECT_EQ(wspolny->GetPITO_DaneIdentyfikacyjneDziecka(1)->PITO_ImieDziecka->Value(), "Cezary");
  EXPECT_EQ(wspolny->GetPITO_DaneIdentyfikacyjneDziecka(2)->PITO_ImieDziecka->Value(), "Dorota");
  EXPECT_EQ(wspolny->GetPITO_DaneIdentyfikacyjneDziecka(3)->PITO_ImieDziecka->Value(), "Barbara");
  EXPECT_TRUE(ulga(0, 1) && !ulga(0, 2));
  EXPECT_TRUE(ulga(1, 1) && ulga(1, 2));
  EXPECT_TRUE(!ulga(2, 1) && !ulga(2, 2));
  EXPECT_TRUE(!ulga(3, 1) && ulga(3, 2));
  EXPECT_TRUE(wspolny->GetPITO_DaneIdentyfikacyjneDziecka(3)->IstnialPrzedKonwersjaDlaMalzonka);
  EXPECT_TRUE(wspolny->GetPITO_DaneIdentyfikacyjneDziecka(1)->IstnialPrzedKonwersjaDlaPodatnika);
  const auto kwota = [&](int nr, int kolumna) -> Currency {
    auto* k = wspolny->InformacjaOObdarowanym(nr)
                  ->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(kolumna)
                  ->PITO_KwotaDarowizny;
    return k->Empty() ? 0 : k->Value() / kZl;
  };
  // Records 1 to 3 from the taxpayer: Łąka 300, Żuraw, Ćma 100 with the
  // spouse's 200; Caritas 400 of the spouse in record 4.
  EXPECT_EQ(wspolny->InformacjaOObdarowanym(3)->PITO_NazwaObdarowanego->Value(), "Hospicjum Ćma");
  EXPECT_EQ(kwota(3, 1), 100);
  EXPECT_EQ(kwota(3, 2), 200);
  EXPECT_EQ(wspolny->InformacjaOObdarowanym(4)->PITO_NazwaObdarowanego->Value(), "Caritas Śląsk");
  EXPECT_EQ(kwota(4, 1), 0);
  EXPECT_EQ(kwota(4, 2), 400);
}

// Seven children, all claimed by the spouse, on two joint PIT/O forms, and
// a donation of the spouse on the second: the spouse gets PIT/O no. 1 with
// children 1 to 6 and the donation, which finds a free record there, and
// PIT/O no. 2 with child 7; the taxpayer, with nothing on the PIT/O forms,
// gets none.
TEST(JointConversion, ASeventhChildGoesToASecondPITOOfTheSpouse) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
  ASSERT_NE(pit, nullptr);
  auto* pierwszy = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  auto* drugi = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  ASSERT_NE(pierwszy, nullptr);
  ASSERT_NE(drugi, nullptr);
  const std::vector<std::string> imiona = {"Adam",   "Barbara", "Cezary", "Dorota",
                                           "Edward", "Felicja", "Grażyna"};
  for (int i = 0; i < 6; ++i) DzieckoWsp(*pierwszy, i, imiona[i], false, true);
  DzieckoWsp(*drugi, 0, imiona[6], false, true);
  DarowiznaWsp(*drugi, 1, "Fundacja Łąka", 0, 250 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
  TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
  TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  EXPECT_EQ(podatnika->VaxoO->GetCountWithoutCalcInvok(), 0);
  ASSERT_EQ(malzonka->VaxoO->GetCountWithoutCalcInvok(), 2);
  std::vector<std::string> wPierwszym;
  for (auto* d : PITOWsp(malzonka, 0)->PITO_DaneIdentyfikacyjneDziecka)
    wPierwszym.push_back(d->PITO_ImieDziecka->Value());
  EXPECT_EQ(wPierwszym, std::vector<std::string>(imiona.begin(), imiona.begin() + 6));
  EXPECT_EQ(DzieciWsp(malzonka),
            (std::vector<std::string>{"Adam+", "Barbara+", "Cezary+", "Dorota+", "Edward+",
                                      "Felicja+", "Grażyna+"}));
  EXPECT_EQ(PITOWsp(malzonka, 1)->GetPITO_DaneIdentyfikacyjneDziecka(0)->PITO_ImieDziecka->Value(),
            "Grażyna");
  EXPECT_EQ(PITOWsp(malzonka, 0)->InformacjaOObdarowanym(1)->PITO_NazwaObdarowanego->Value(),
            "Fundacja Łąka");
  EXPECT_TRUE(PITOWsp(malzonka, 1)->InformacjaOObdarowanym(1)->DeepNull());
  EXPECT_EQ(DarowiznyWsp(malzonka), (std::vector<std::string>{"Fundacja Łąka 250"}));
}

// Joint into separate filing: each spouse's return has the person's own
// social and health contributions of the extra child-relief refund in its
// own column and the other spouse's in the other.
TEST(JointConversion, EachReturnHasBothSpousesContributionsOfTheExtraRefund) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
  ASSERT_NE(pit, nullptr);
  const auto skladki = [](TPITSkala* p, int kolumna) {
    return p->DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow
        ->Kolumna(kolumna)
        ->PIT36PIT37_SkladNaUbezpSpoleczIZdrow->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28;
  };
  skladki(pit, 1)->SetValue(300 * kZl);
  skladki(pit, 2)->SetValue(700 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
  TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
  TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  EXPECT_EQ(KwotaPolaWsp(skladki(podatnika, 1)), 300 * kZl);
  EXPECT_EQ(KwotaPolaWsp(skladki(podatnika, 2)), 700 * kZl);
  EXPECT_EQ(KwotaPolaWsp(skladki(malzonka, 1)), 700 * kZl);
  EXPECT_EQ(KwotaPolaWsp(skladki(malzonka, 2)), 300 * kZl);
}

// Taxpayer: other-sources revenue 50 000 zł, social contributions 5 000 zł;
// spouse: 20 000 zł and 2 000 zł. The tax due of the joint PIT-37 locked at
// 9 999 zł is the couple's, not the taxpayer's: split, each return works out
// its own, unlocked, and the check before the split names the position.
//   taxpayer  45 000 x 18 % = 8 100,00 - 556,02 = 7 543,98 zł, due 7 544 zł
//   spouse    18 000 x 18 % = 3 240,00 - 556,02 = 2 683,98 zł, due 2 684 zł
TEST(JointConversion, ALockedTaxDueIsWorkedOutAgainOnEachReturnOfTheSplit) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
  ASSERT_NE(pit, nullptr);
  DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
  DochodWsp(pit, 2, 20000 * kZl, 2000 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  TPFKwotowe* nalezny = pit->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  nalezny->SetCalcLockByUser(true);
  nalezny->SetValue(9999 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(nalezny->Value(), 9999 * kZl);
  // The return as the program holds it, with its items: the note names the
  // position by its number.
  IPtr<vaxo::IDataTransferPITSkala> wrapper;
  ASSERT_EQ(zrodlo.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT37, &wrapper),
            vaxo::S_OK);
  ASSERT_TRUE(wrapper);
  TKonwerterZestawu sprawdzenie(*zrodlo.impl);
  const std::string uwaga = sprawdzenie.CheckConversionTo(vaxo::rrMalzonkowOsobno, true);
  EXPECT_NE(uwaga.find("Kwoty zablokowane w zeznaniu wspólnym (poz. "), std::string::npos) << uwaga;
  EXPECT_EQ(uwaga.find("<poz"), std::string::npos) << uwaga;

  ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
  TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
  TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  TPFKwotowe* uPodatnika = podatnika->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  TPFKwotowe* uMalzonka = malzonka->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  EXPECT_FALSE(uPodatnika->CalcLockByUser());
  EXPECT_EQ(KwotaPolaWsp(uPodatnika), 7544 * kZl);
  EXPECT_FALSE(uMalzonka->CalcLockByUser());
  EXPECT_EQ(KwotaPolaWsp(uMalzonka), 2684 * kZl);
}

// A joint PIT-36: the taxpayer's advances 4 500 zł, the spouse's 3 000 zł,
// paid in full ("Tak"), so position 328 is 7 500 zł, locked there by the
// user. Split and merged back three times, 328 is never counted twice:
//   split     4 500 zł and 3 000 zł, each worked out, 4 500 + 3 000 = 7 500
//   merged    7 500 zł, worked out by the joint return
//   joint tax 45 000 + 18 000 = 63 000; half 31 500 x 18 % = 5 670,00
//             - 556,02 = 5 113,98; twice 10 227,96 zł, due 10 228 zł
//   to pay    10 228 - 7 500 = 2 728 zł
TEST(JointConversion, ALockedSumOfPaidAdvancesIsNotCountedTwiceByASplitAndMerge) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
  DochodWsp(pit, 2, 20000 * kZl, 2000 * kZl);
  pit->DochodyStosunekPracy->GetDochody(1)->PIT36PIT37_ZalSP->SetValue(4500 * kZl);
  pit->DochodyStosunekPracy->GetDochody(2)->PIT36PIT37_ZalSP->SetValue(3000 * kZl);
  TPIT36_SumaWplaconychZaliczek* wplacone = pit->KwDoZaplaty->PIT36_SumaWplaconychZaliczek;
  wplacone->PIT36_SumaWplaconychZaliczek_DodatkDzialan->Tak->Check();
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(KwotaPolaWsp(wplacone), 7500 * kZl);
  wplacone->SetCalcLockByUser(true);
  wplacone->SetValue(7500 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const auto wplaconeW = [](TPITSkala* p) {
    return KwotaPolaWsp(p->KwDoZaplaty->PIT36_SumaWplaconychZaliczek);
  };
  IPtr<vaxo::IDataTransferSet> obecny = zrodlo.intf;
  for (int runda = 0; runda < 3; ++runda) {
    ZestawWsp teraz(obecny);
    ZestawWsp osobno(KonwertujWsp(teraz, vaxo::rrMalzonkowOsobno));
    ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
    TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
    TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
    ASSERT_NE(podatnika, nullptr);
    ASSERT_NE(malzonka, nullptr);
    EXPECT_EQ(wplaconeW(podatnika), 4500 * kZl) << "round " << runda;
    EXPECT_EQ(wplaconeW(malzonka), 3000 * kZl) << "round " << runda;
    ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
    ASSERT_EQ(razem.intf->UpdateCalculations(), vaxo::S_OK);
    TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
    ASSERT_NE(wspolne, nullptr);
    EXPECT_EQ(wplaconeW(wspolne), 7500 * kZl) << "round " << runda;
    EXPECT_EQ(KwotaPolaWsp(wspolne->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty), 2728 * kZl)
        << "round " << runda;
    obecny = razem.intf;
  }
}

// A spouse whose only data on the joint PIT-36 are one monthly table (the
// advances paid, or the art. 30g tax due or paid; 600 zł in March) gets a
// PIT-36 of his own on the split, and the table with it; merged back it is
// the spouse's again.
TEST(JointConversion, ASpouseWithOnlyMonthlyTablesKeepsAPIT36) {
  using TTabela = TTabelaMiesieczna* (*)(TPITSkala&);
  const struct {
    const char* nazwa;
    TTabela tabela;
  } tabele[] = {
      {"advances paid",
       [](TPITSkala& p) -> TTabelaMiesieczna* {
         return p.PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(2);
       }},
      {"art. 30g tax due",
       [](TPITSkala& p) -> TTabelaMiesieczna* {
         return p.PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(2);
       }},
      {"art. 30g tax paid",
       [](TPITSkala& p) -> TTabelaMiesieczna* {
         return p.PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(2);
       }},
  };
  for (const auto& t : tabele) {
    SCOPED_TRACE(t.nazwa);
    ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
    TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
    ASSERT_NE(pit, nullptr);
    DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
    t.tabela(*pit)->GetKwotyWMiesiacach(3)->SetValue(600 * kZl);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
    ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
    TPITSkala* malzonka = ZeznanieWsp(osobno, kdMal);
    ASSERT_NE(malzonka, nullptr);
    EXPECT_FALSE(malzonka->JestPIT37());
    // The spouse's own return has the table as its taxpayer's.
    TTabelaMiesieczna* uMalzonka = nullptr;
    if (t.tabela == tabele[0].tabela)
      uMalzonka = malzonka->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(1);
    else if (t.tabela == tabele[1].tabela)
      uMalzonka = malzonka->PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(1);
    else
      uMalzonka = malzonka->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(1);
    EXPECT_EQ(KwotaPolaWsp(uMalzonka->GetKwotyWMiesiacach(3)), 600 * kZl);
    ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
    ASSERT_EQ(razem.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(KwotaPolaWsp(t.tabela(*ZeznanieWsp(razem, kdPod))->GetKwotyWMiesiacach(3)),
              600 * kZl);
  }
}

// Spouses filing separately, each with a payment order of his own signed on
// another day: merged, the joint return holds both orders; split and merged
// back twice, still those two.
TEST(JointConversion, BothSpousesPaymentOrdersAreKeptAndNeverDoubled) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowOsobno);
  const struct {
    TKogoDane kogo;
    const char* podpis;
  } osoby[] = {{kdPod, "Jan Żółtowski"}, {kdMal, "Jadwiga Żółtowska"}};
  for (const auto& o : osoby) {
    TPITSkala* pit = NoweZeznanieWsp(zrodlo, o.kogo, true);
    ASSERT_NE(pit, nullptr);
    DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
    auto* przelew = static_cast<TUSPW*>(pit->USPWy->AddUSPW());
    ASSERT_NE(przelew, nullptr);
    przelew->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis->SetValue(o.podpis);
  }
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const auto podpisy = [](TPITSkala* pit) {
    std::multiset<std::string> wynik;
    for (int i = 0; i < pit->USPWy->GetCountWithoutCalcInvok(); ++i)
      wynik.insert(static_cast<TUSPW*>(pit->USPWy->GetItem(i))
                       ->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis->Value());
    return wynik;
  };
  const std::multiset<std::string> oba = {"Jadwiga Żółtowska", "Jan Żółtowski"};
  ZestawWsp razem(KonwertujWsp(zrodlo, vaxo::rrMalzonkowRazem));
  ASSERT_EQ(razem.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(podpisy(ZeznanieWsp(razem, kdPod)), oba);
  IPtr<vaxo::IDataTransferSet> obecny = razem.intf;
  for (int runda = 0; runda < 2; ++runda) {
    ZestawWsp teraz(obecny);
    ZestawWsp osobno(KonwertujWsp(teraz, vaxo::rrMalzonkowOsobno));
    ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
    ZestawWsp znowu(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
    ASSERT_EQ(znowu.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(podpisy(ZeznanieWsp(znowu, kdPod)), oba) << "round " << runda;
    obecny = znowu.intf;
  }
}

// The taxpayer's choice of art. 27g that the extra refund of the child
// relief is worked out by the taxpayer ("obliczona samodzielnie") stays
// with the taxpayer's return whichever way the joint return is left.
TEST(JointConversion, TheChoiceToWorkOutTheExtraRefundAloneSurvivesLeavingJointFiling) {
  for (const auto cel : {vaxo::rrPodatnika, vaxo::rrMalzonkowOsobno}) {
    SCOPED_TRACE(static_cast<int>(cel));
    ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
    TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
    ASSERT_NE(pit, nullptr);
    DochodWsp(pit, 1, 30000 * kZl, 3000 * kZl);
    DochodWsp(pit, 2, 20000 * kZl, 2000 * kZl);
    const auto wybor = [](TPITSkala* p) {
      return p->DodatkowyZwrotZTytuluUlgiNaDzieci
          ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(1)
          ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
          ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
    };
    wybor(pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_TRUE(wybor(pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Value());
    ZestawWsp nowy(KonwertujWsp(zrodlo, cel));
    ASSERT_EQ(nowy.intf->UpdateCalculations(), vaxo::S_OK);
    TPITSkala* podatnika = ZeznanieWsp(nowy, kdPod);
    ASSERT_NE(podatnika, nullptr);
    EXPECT_TRUE(wybor(podatnika)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Value());
  }
}

// A ZAP-3 whose representative is named by NIP 526-025-02-74 has the word
// "PESEL" struck out (101); the strike-out goes with the form whichever way
// the return is converted, and back.
TEST(JointConversion, TheZap3StrikeOutOfTheRepresentativesPeselIsKept) {
  for (const auto cel : {vaxo::rrMalzonkowOsobno, vaxo::rrMalzonkowRazem}) {
    SCOPED_TRACE(static_cast<int>(cel));
    ZestawWsp zrodlo(vaxo::rrPodatnika);
    ASSERT_NE(NoweZeznanieWsp(zrodlo, kdPod, false), nullptr);
    auto* zap3 = static_cast<TZAP3*>(DodajWsp(zrodlo, "TZAP3", kdPod));
    ASSERT_NE(zap3, nullptr);
    zap3->ZAP3_NumerIDOsReprezentujacej->SetValue("5260250274");
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_TRUE(zap3->ZAP3_SkresleniePESELOsReprezentujacej->Value());
    // Struck out by the user as well: the strike-out is the user's own.
    zap3->ZAP3_SkresleniePESELOsReprezentujacej->SetValue(true);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ZestawWsp nowy(KonwertujWsp(zrodlo, cel));
    ASSERT_EQ(nowy.intf->UpdateCalculations(), vaxo::S_OK);
    ZestawWsp znowu(KonwertujWsp(nowy, vaxo::rrPodatnika));
    ASSERT_EQ(znowu.intf->UpdateCalculations(), vaxo::S_OK);
    for (ZestawWsp* s : {&nowy, &znowu}) {
      TCustomFormularzKogoData* form = s->z().FormularzOsoby("TZAP3", kdPod);
      ASSERT_NE(form, nullptr);
      auto* kopia = static_cast<TZAP3*>(form);
      EXPECT_EQ(kopia->ZAP3_NumerIDOsReprezentujacej->Value(), "5260250274");
      EXPECT_TRUE(kopia->ZAP3_SkresleniePESELOsReprezentujacej->Value());
      EXPECT_FALSE(kopia->ZAP3_SkreslenieNIPOsReprezentujacej->Value());
    }
  }
}

// ---------------------------------------------------------------------------
// Additions to the tax a return works out itself

// Taxpayer alone on a PIT-36: other-sources revenue 50 000 zł, social
// contributions 5 000 zł, and a PIT-40A/11A refunding 100 zł of health
// contributions, which the return adds to its tax (position 203):
//   income        50 000 - 5 000 = 45 000 zł
//   tax           45 000 x 18 % = 8 100,00 - 556,02 = 7 543,98 zł
//   with 203      7 543,98 + 100,00 = 7 643,98 zł, due 7 644 zł
// Into joint filing and back, three times, the return works the refund out
// again each time and never carries it as typed.
TEST(JointConversion, AdditionsWorkedOutFromARefundAreNotCarriedAsTyped) {
  ZestawWsp zrodlo(vaxo::rrPodatnika);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
  auto* pit40a = static_cast<TPIT40A11A*>(DodajWsp(zrodlo, "TPIT40A11A", kdPod));
  ASSERT_NE(pit40a, nullptr);
  pit40a->SkresleniePIT11A->SetValue(true);  // a PIT-40A
  pit40a->ZwrotSkladkaZdrowotna->SetValue(100 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const auto sprawdz = [](TPITSkala* p, const char* kiedy) {
    ASSERT_NE(p, nullptr) << kiedy;
    EXPECT_EQ(KwotaPolaWsp(p->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku), 100 * kZl)
        << kiedy;
    EXPECT_EQ(KwotaPolaWsp(p->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny),
              7644 * kZl)
        << kiedy;
  };
  sprawdz(pit, "before");
  IPtr<vaxo::IDataTransferSet> obecny = zrodlo.intf;
  for (int runda = 0; runda < 3; ++runda) {
    ZestawWsp teraz(obecny);
    ZestawWsp wspolny(KonwertujWsp(teraz, vaxo::rrMalzonkowRazem));
    ASSERT_EQ(wspolny.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(KwotaPolaWsp(
                  ZeznanieWsp(wspolny, kdPod)->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
              100 * kZl)
        << "joint, round " << runda;
    ZestawWsp znowu(KonwertujWsp(wspolny, vaxo::rrPodatnika));
    ASSERT_EQ(znowu.intf->UpdateCalculations(), vaxo::S_OK);
    sprawdz(ZeznanieWsp(znowu, kdPod), "back to individual");
    obecny = znowu.intf;
  }
}

// Spouses filing jointly on a PIT-36 with refunds of 100 zł (taxpayer) and
// 40 zł (spouse) on their PIT-40A/11A: the joint return adds 140 zł; split,
// each return adds its own person's refund only, and merged back 140 zł.
TEST(JointConversion, EachSpousesRefundStaysWithTheSpouseOnTheSplit) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
  DochodWsp(pit, 2, 20000 * kZl, 2000 * kZl);
  for (const auto& [kogo, zwrot] : {std::pair{kdPod, 100 * kZl}, std::pair{kdMal, 40 * kZl}}) {
    auto* pit40a = static_cast<TPIT40A11A*>(DodajWsp(zrodlo, "TPIT40A11A", kogo));
    ASSERT_NE(pit40a, nullptr);
    pit40a->SkresleniePIT11A->SetValue(true);  // a PIT-40A
    pit40a->ZwrotSkladkaZdrowotna->SetValue(zwrot);
  }
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(KwotaPolaWsp(pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku), 140 * kZl);
  for (int runda = 0; runda < 2; ++runda) {
    ZestawWsp osobno(KonwertujWsp(zrodlo, vaxo::rrMalzonkowOsobno));
    ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(
        KwotaPolaWsp(ZeznanieWsp(osobno, kdPod)->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
        100 * kZl);
    EXPECT_EQ(
        KwotaPolaWsp(ZeznanieWsp(osobno, kdMal)->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
        40 * kZl);
    ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
    ASSERT_EQ(razem.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(
        KwotaPolaWsp(ZeznanieWsp(razem, kdPod)->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
        140 * kZl);
  }
}

// ---------------------------------------------------------------------------
// The tax of a merged return

// Taxpayer: other-sources revenue 50 000 zł, social contributions 5 000 zł;
// spouse: 20 000 zł and 2 000 zł.
//   income            45 000 + 18 000 = 63 000 zł
//   half of it        31 500 zł
//   tax on the half   31 500 x 18 % = 5 670,00 - 556,02 (reducing amount,
//                     base between 13 000 and 85 528 zł) = 5 113,98 zł
//   joint tax         2 x 5 113,98 = 10 227,96 zł
// Filed separately each pays on their own income:
//   45 000 x 18 % - 556,02 = 7 543,98 zł; 18 000 x 18 % - 556,02 = 2 683,98 zł.
TEST(JointConversion, TheTaxOfMergedReturnsIsTheTaxOfTheJointReturn) {
  const Currency wspolnyPodatek = 1022796 * 100;
  ZestawWsp osobno(vaxo::rrMalzonkowOsobno);
  TPITSkala* podatnika = NoweZeznanieWsp(osobno, kdPod, false);
  TPITSkala* malzonka = NoweZeznanieWsp(osobno, kdMal, false);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  DochodWsp(podatnika, 1, 50000 * kZl, 5000 * kZl);
  DochodWsp(malzonka, 1, 20000 * kZl, 2000 * kZl);
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(podatnika->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), 754398 * 100);
  ASSERT_EQ(malzonka->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), 268398 * 100);

  ZestawWsp razem(vaxo::rrMalzonkowRazem);
  TPITSkala* bezposrednio = NoweZeznanieWsp(razem, kdPod, false);
  ASSERT_NE(bezposrednio, nullptr);
  DochodWsp(bezposrednio, 1, 50000 * kZl, 5000 * kZl);
  DochodWsp(bezposrednio, 2, 20000 * kZl, 2000 * kZl);
  ASSERT_EQ(razem.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(bezposrednio->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), wspolnyPodatek);

  ZestawWsp scalone(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  TPITSkala* wspolne = ZeznanieWsp(scalone, kdPod);
  ASSERT_NE(wspolne, nullptr);
  ASSERT_EQ(scalone.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_TRUE(wspolne->JestPIT37());
  EXPECT_TRUE(wspolne->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Value());
  EXPECT_EQ(wspolne->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), wspolnyPodatek);
  EXPECT_EQ(wspolne->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(),
            bezposrednio->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value());

  // Split again, each return pays its own tax once more.
  ZestawWsp znowu(KonwertujWsp(scalone, vaxo::rrMalzonkowOsobno));
  ASSERT_EQ(znowu.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_NE(ZeznanieWsp(znowu, kdPod), nullptr);
  ASSERT_NE(ZeznanieWsp(znowu, kdMal), nullptr);
  EXPECT_EQ(ZeznanieWsp(znowu, kdPod)->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(),
            754398 * 100);
  EXPECT_EQ(ZeznanieWsp(znowu, kdMal)->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(),
            268398 * 100);
}

// ---------------------------------------------------------------------------
// What the merge makes of texts and of a lone spouse's return

// Each spouse's ORD-ZU gives its reasons; the joint ORD-ZU keeps the
// taxpayer's and adds the spouse's after a comma when they say something
// else (letters a–z compared without their case, Polish letters with it).
TEST(JointConversion, TheJointCorrectionGivesTheReasonsOfBoth) {
  const struct {
    const char* podatnika;
    const char* malzonka;
    const char* wspolne;
  } przypadki[] = {
      {"Błąd w kwocie przychodu", "", "Błąd w kwocie przychodu"},
      {"", "Zmiana adresu", "Zmiana adresu"},
      {"Korekta ulgi", "KOREKTA ULGI", "Korekta ulgi"},
      {"Korekta ulgi", "Zmiana adresu", "Korekta ulgi, Zmiana adresu"},
      {"Żona", "żona", "Żona, żona"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.podatnika) + " | " + p.malzonka);
    ZestawWsp osobno(vaxo::rrMalzonkowOsobno);
    TPITSkala* podatnika = NoweZeznanieWsp(osobno, kdPod, false);
    TPITSkala* malzonka = NoweZeznanieWsp(osobno, kdMal, false);
    ASSERT_NE(podatnika, nullptr);
    ASSERT_NE(malzonka, nullptr);
    auto* zuPodatnika = static_cast<TORDZU*>(podatnika->ORDZUy->AddORDZU());
    auto* zuMalzonka = static_cast<TORDZU*>(malzonka->ORDZUy->AddORDZU());
    ASSERT_NE(zuPodatnika, nullptr);
    ASSERT_NE(zuMalzonka, nullptr);
    zuPodatnika->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(p.podatnika);
    zuMalzonka->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(p.malzonka);
    ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);

    ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
    TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
    ASSERT_NE(wspolne, nullptr);
    ASSERT_EQ(wspolne->ORDZUy->GetCountWithoutCalcInvok(), 1);
    auto* zu = static_cast<TORDZU*>(wspolne->ORDZUy->GetItem(0));
    EXPECT_EQ(zu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->Value(), p.wspolne);
  }
}

// Only the spouse files (a PIT-36): the joint return is a PIT-36 with the
// spouse's income in the spouse's column and the taxpayer's column empty;
// the tax due the spouse typed over on her own return is the joint
// return's to compute again. Spouse: other-sources revenue 20 000 zł,
// social contributions 2 000 zł; the tax due typed over at 3 000 zł.
TEST(JointConversion, OnlyTheSpousesReturnMakesTheSpousesSideOfTheJointOne) {
  ZestawWsp osobno(vaxo::rrMalzonkowOsobno);
  TPITSkala* malzonka = NoweZeznanieWsp(osobno, kdMal, true);
  ASSERT_NE(malzonka, nullptr);
  DochodWsp(malzonka, 1, 20000 * kZl, 2000 * kZl);
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
  TPFKwotowe* nalezny = malzonka->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  nalezny->SetCalcLockByUser(true);
  nalezny->SetValue(3000 * kZl);
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_TRUE(wspolne->JestPIT36());
  EXPECT_EQ(wspolne->PopFormPod, pfUndef);
  EXPECT_EQ(wspolne->PopFormMal, pfPIT36);
  const auto przychod = [&](int kolumna) {
    return wspolne->DochodyInneZrodla->GetDochody(kolumna)
        ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
  };
  EXPECT_TRUE(przychod(1)->Empty());
  EXPECT_EQ(przychod(2)->Value(), 20000 * kZl);
  TPFKwotowe* wspolny = wspolne->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  ASSERT_EQ(razem.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_FALSE(wspolny->CalcLockByUser());
  EXPECT_NE(KwotaPolaWsp(wspolny), 3000 * kZl);
}

// ---------------------------------------------------------------------------
// Into and out of joint filing from one person's filing

// Other-sources revenue 50 000 zł, social contributions 5 000 zł: income
// 45 000 zł.
//   individually      45 000 x 18 % = 8 100,00 - 556,02 = 7 543,98 zł
//   as single parent  half 22 500 x 18 % = 4 050,00 - 556,02 = 3 493,98 zł,
//                     twice: 6 987,96 zł
TEST(JointConversion, OnePersonsReturnBecomesTheTaxpayersSideOfTheJointOne) {
  struct Case {
    vaxo::TDataTransfer_RodzajRozliczenia kind;
    Currency tax;
  };
  for (const Case& przypadek : {Case{vaxo::rrPodatnika, 754398 * 100},
                                Case{vaxo::rrOsobySamotnieWychowujacejDziecko, 698796 * 100}}) {
    const auto kind = przypadek.kind;
    SCOPED_TRACE(static_cast<int>(kind));
    ZestawWsp zrodlo(kind);
    TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
    ASSERT_NE(pit, nullptr);
    DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
    pit->SetUPOData("Type=1\r\nStates=300\r\nzip=0");
    DodajWsp(zrodlo, "TPIT38", kdPod);
    // Single-parent filing takes no PIT-19A to begin with.
    if (kind == vaxo::rrPodatnika) DodajWsp(zrodlo, "TPIT19A", kdPod);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(pit->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), przypadek.tax);
    const std::string przed = SaveToXmlText(zrodlo.z());

    ZestawWsp razem(KonwertujWsp(zrodlo, vaxo::rrMalzonkowRazem));
    EXPECT_EQ(SaveToXmlText(zrodlo.z()), przed);
    TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
    ASSERT_NE(wspolne, nullptr);
    EXPECT_TRUE(wspolne->JestPIT37());
    // No receipt: the joint return is filed anew; the PIT-19A stays behind.
    EXPECT_EQ(wspolne->UPOData(), "");
    EXPECT_NE(razem.z().FormularzOsoby("TPIT38", kdPod), nullptr);
    EXPECT_EQ(razem.z().FormularzOsoby("TPIT19A", kdPod), nullptr);
    EXPECT_EQ(wspolne->PopFormPod, pfUndef);
    ASSERT_EQ(razem.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(wspolne->DochodyInneZrodla->GetDochody(1)
                  ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->Value(),
              50000 * kZl);
    EXPECT_TRUE(wspolne->DochodyInneZrodla->GetDochody(2)
                    ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->Empty());

    // Back to the person's own filing: the taxpayer's return as it was.
    ZestawWsp znowu(KonwertujWsp(razem, kind));
    TPITSkala* sam = ZeznanieWsp(znowu, kdPod);
    ASSERT_NE(sam, nullptr);
    EXPECT_TRUE(sam->JestPIT37());
    ASSERT_EQ(znowu.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(sam->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), przypadek.tax);
  }
}

// Out of joint filing into one person's filing the spouse's share stays
// behind: the spouse's forms and column. A taxpayer who filed a PIT-37
// before the merge gets a PIT-37 from a joint PIT-36.
TEST(JointConversion, LeavingJointFilingForOnePersonsKeepsTheTaxpayersShare) {
  ZestawWsp osobno(vaxo::rrMalzonkowOsobno);
  TPITSkala* podatnika = NoweZeznanieWsp(osobno, kdPod, false);
  TPITSkala* malzonka = NoweZeznanieWsp(osobno, kdMal, true);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  DochodWsp(podatnika, 1, 50000 * kZl, 5000 * kZl);
  DochodWsp(malzonka, 1, 20000 * kZl, 2000 * kZl);
  ASSERT_NE(malzonka->VaxoB->VaxoBOsoby(kdMal)->AddPITB(), nullptr);
  DodajWsp(osobno, "TPIT38", kdMal);
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawWsp razem(KonwertujWsp(osobno, vaxo::rrMalzonkowRazem));
  TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_TRUE(wspolne->JestPIT36());
  EXPECT_EQ(wspolne->PopFormPod, pfPIT37);
  EXPECT_EQ(wspolne->PopFormMal, pfPIT36);
  EXPECT_EQ(wspolne->VaxoB->VaxoBOsoby(kdMal)->GetCountWithoutCalcInvok(), 1);

  {
    TKonwerterZestawu konwerter(*razem.impl);
    ZestawWsp sam(konwerter.KonwertujDo(vaxo::rrPodatnika));
    EXPECT_EQ(FormularzeWsp(sam, kdMal).size(), 0u);
    TPITSkala* pit = ZeznanieWsp(sam, kdPod);
    ASSERT_NE(pit, nullptr);
    EXPECT_TRUE(pit->JestPIT37());
    EXPECT_EQ(pit->DochodyInneZrodla->GetDochody(1)
                  ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->Value(),
              50000 * kZl);
    EXPECT_TRUE(pit->DochodyInneZrodla->GetDochody(2)
                    ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->Empty());
  }
  // Into separate filing each spouse gets the form filed before.
  ZestawWsp znowu(KonwertujWsp(razem, vaxo::rrMalzonkowOsobno));
  ASSERT_NE(ZeznanieWsp(znowu, kdPod), nullptr);
  ASSERT_NE(ZeznanieWsp(znowu, kdMal), nullptr);
  EXPECT_TRUE(ZeznanieWsp(znowu, kdPod)->JestPIT37());
  EXPECT_TRUE(ZeznanieWsp(znowu, kdMal)->JestPIT36());
  EXPECT_NE(znowu.z().FormularzOsoby("TPIT38", kdMal), nullptr);
}

// ---------------------------------------------------------------------------
// Obstacles of joint filing, each with its text

TEST(JointConversion, WhatStandsInTheWayOfJointFilingAndOfLeavingIt) {
  const std::string naglowek = "W rozliczeniu występują dane uniemożliwiające rozliczenie ";
  struct Case {
    const char* name;
    vaxo::TDataTransfer_RodzajRozliczenia from, to;
    std::function<void(ZestawWsp&)> fill;
    std::string expected;
  };
  const Case cases[] = {
      {"individual with a PIT-19A and a PIT-36L", vaxo::rrPodatnika, vaxo::rrMalzonkowRazem,
       [](ZestawWsp& s) {
         DodajWsp(s, "TPIT19A", kdPod);
         DodajWsp(s, "TPIT36L", kdPod);
       },
       naglowek + "wspólne małżonków:\r\n - formularz PIT-36L,\r\n - formularz PIT-19A."},
      {"the spouse's PIT/B on the joint return", vaxo::rrMalzonkowRazem, vaxo::rrPodatnika,
       [](ZestawWsp& s) {
         TPITSkala* pit = NoweZeznanieWsp(s, kdPod, true);
         ASSERT_NE(pit->VaxoB->VaxoBOsoby(kdMal)->AddPITB(), nullptr);
       },
       naglowek + "indywidualne:\r\n - formularze małżonka."},
      {"the spouse's deduction on the joint PIT/O", vaxo::rrMalzonkowRazem,
       vaxo::rrOsobySamotnieWychowujacejDziecko,
       [](ZestawWsp& s) {
         TPITSkala* pit = NoweZeznanieWsp(s, kdPod, false);
         auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
         ASSERT_NE(pito, nullptr);
         pito->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdMal)
             ->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE->SetValue(1000 * kZl);
       },
       naglowek +
           "jako osoba samotnie wychowująca dzieci:\r\n - formularze wspólne z danymi małżonka."},
      {"the spouse's PIT-36L into joint filing", vaxo::rrMalzonkowOsobno, vaxo::rrMalzonkowRazem,
       [](ZestawWsp& s) { DodajWsp(s, "TPIT36L", kdMal); },
       naglowek + "wspólne małżonków:\r\n - formularz PIT-36L małżonka."},
      {"separate filing from joint filing loses nothing", vaxo::rrMalzonkowRazem,
       vaxo::rrMalzonkowOsobno,
       [](ZestawWsp& s) {
         DodajWsp(s, "TPIT38", kdMal);
         NoweZeznanieWsp(s, kdPod, true)->VaxoB->VaxoBOsoby(kdMal)->AddPITB();
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZestawWsp s(c.from);
    c.fill(s);
    TKonwerterZestawu konwerter(*s.impl);
    EXPECT_EQ(konwerter.CheckConversionTo(c.to, true), c.expected);
  }
}

// ---------------------------------------------------------------------------
// A merge that fails half-way

TEST(JointConversion, AFailedMergeLeavesBothSpousesReturnsAsTheyWere) {
  ZestawWsp osobno(vaxo::rrMalzonkowOsobno);
  TPITSkala* podatnika = NoweZeznanieWsp(osobno, kdPod, true);
  TPITSkala* malzonka = NoweZeznanieWsp(osobno, kdMal, true);
  ASSERT_NE(podatnika, nullptr);
  ASSERT_NE(malzonka, nullptr);
  int k = 0;
  for (TFormularz* form : {static_cast<TFormularz*>(podatnika), static_cast<TFormularz*>(malzonka),
                           podatnika->VaxoB->VaxoBOsoby(kdPod)->AddPITB(),
                           malzonka->VaxoB->VaxoBOsoby(kdMal)->AddPITB(),
                           podatnika->VaxoO->AddPITO(), malzonka->VaxoO->AddPITO()}) {
    ASSERT_NE(form, nullptr);
    every_input::WypelnijPola(form, k);
  }
  for (TPITSkala* pit : {podatnika, malzonka}) {
    pit->PITSkala_SkresleniePIT36->SetValue(false);
    pit->PITSkala_SkresleniePIT36S->SetValue(false);
  }
  ASSERT_EQ(osobno.intf->UpdateCalculations(), vaxo::S_OK);
  const std::string przed = SaveToXmlText(osobno.z());
  const std::string przedPodatnika = SaveToXmlText(*podatnika);
  const std::string przedMalzonka = SaveToXmlText(*malzonka);

  TKonwerterZestawu konwerter(*osobno.impl);
  bool przerwano = false;
  // The spouse's return fails once the taxpayer's is in the joint one.
  konwerter.SetPoKopiiFormularza([&](TFormularz& form) {
    if (&form == malzonka && !przerwano) {
      przerwano = true;
      throw vaxo::Exception("Awaria w połowie scalania");
    }
  });
  try {
    konwerter.KonwertujDo(vaxo::rrMalzonkowRazem);
    ADD_FAILURE() << "the merge went through";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Awaria w połowie scalania");
  }
  EXPECT_TRUE(przerwano);
  EXPECT_EQ(osobno.impl->GetRodzajRozliczenia(), vaxo::rrMalzonkowOsobno);
  EXPECT_EQ(SaveToXmlText(*podatnika), przedPodatnika);
  EXPECT_EQ(SaveToXmlText(*malzonka), przedMalzonka);
  EXPECT_EQ(SaveToXmlText(osobno.z()), przed);
  // The same converter then merges.
  ZestawWsp razem(konwerter.KonwertujDo(vaxo::rrMalzonkowRazem));
  ASSERT_NE(ZeznanieWsp(razem, kdPod), nullptr);
  EXPECT_EQ(ZeznanieWsp(razem, kdPod)->VaxoB->VaxoBOsoby(kdMal)->GetCountWithoutCalcInvok(), 1);
}

}  // namespace calc::test::konwerter_wspolny
