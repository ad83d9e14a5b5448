// The deduction modules of PIT/O as a host reaches them: answers in through
// the library file's interfaces, the return and its annexes read back
// through their maps.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "support/assistant_host_fixture.h"

namespace {

const char* const kZmarlyMalzonek =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i podano kwotę na module \"##NazwaFormatkiAsystent##\" trafiającą na "
    "odrębne zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego "
    "jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.\n";

using vaxo::testhost::kOdlGr;
using vaxo::testhost::kOdlZl;

class DeductionModules : public vaxo::testhost::AssistantHostTest {};

// ---- Refund of wrongly received benefits (art. 26 ust. 1 pkt 5) ----

// The refund paid back is deducted in full, up to the income: 1 250,50 zł
// from an income of 30 000,00. The spouse's refund
// in the joint settlement takes the spouse's column of the taxpayer's
// PIT/O: 800,00.
TEST_F(DeductionModules, RefundOfBenefitsFillsBothColumnsOfTheJointPITO) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 30000 * kOdlZl);
  Praca(vaxo::kogo_malzonka, 20000 * kOdlZl);
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczenCol> col =
      asystent->GetZwrotNienalezniePobranychSwiadczen();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen> pod;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &pod), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(pod);
  EXPECT_EQ(pod->GetKogo(), vaxo::kogo_podatnika);
  Kwota(pod->GetSkala(), 1250 * kOdlZl + 50 * kOdlGr);
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen> mal;
  ASSERT_EQ(col->Add(vaxo::kogo_malzonka, &mal), vaxo::S_OK);
  ASSERT_TRUE(mal);
  Kwota(mal->GetSkala(), 800 * kOdlZl);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(skala.get(), 0);
  ASSERT_TRUE(pito);
  EXPECT_EQ(Pozycja(pito.get(), "21"), 1250 * kOdlZl + 50 * kOdlGr);
  EXPECT_EQ(Pozycja(pito.get(), "22"), 800 * kOdlZl);
  // Row 32 and 33, the deductions from income of each column.
  EXPECT_EQ(Pozycja(pito.get(), "32"), 1250 * kOdlZl + 50 * kOdlGr);
  EXPECT_EQ(Pozycja(pito.get(), "33"), 800 * kOdlZl);

  // A second add for the person gives the same item.
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen> again;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &again), vaxo::S_OK);
  EXPECT_EQ(again, pod);
  EXPECT_EQ(col->GetItemCount(), 2);

  // Emptying the answer empties the row. The host lets go of the forms
  // first: a form it holds outlives the assistant's rewrite.
  pito.reset();
  skala.reset();
  ASSERT_EQ(pod->GetSkala()->SetAsVariant(vaxo::TAsyVariant{}), vaxo::S_OK);
  pito = Zalacznik(Skala(vaxo::kogo_podatnika).get(), 0);
  EXPECT_EQ(Pozycja(pito.get(), "21"), -1);
  EXPECT_EQ(Pozycja(pito.get(), "22"), 800 * kOdlZl);
}

// A lump-sum refund made only of addends the calculation put in makes no
// PIT-28 of its own; the same addend typed by the user does.
TEST_F(DeductionModules, OnlyATypedRefundMakesItsForms) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen> pod;
  ASSERT_EQ(asystent->GetZwrotNienalezniePobranychSwiadczen()->Add(vaxo::kogo_podatnika, &pod),
            vaxo::S_OK);
  ASSERT_TRUE(pod);
  ASSERT_EQ(pod->GetRyczalt()->SetSumator(SumaWyliczona({{"Zwrot zasiłku", "400"}})), vaxo::S_OK);
  EXPECT_FALSE(PIT28(vaxo::kogo_podatnika));
  EXPECT_EQ(set->FormCount(), 0);

  vaxo::TStringList wpis;
  wpis.Add("Zwrot zasiłku");
  wpis.Add("400");
  wpis.Add("0");
  vaxo::TStringList wpisy;
  wpisy.Add(wpis.CommaText());
  ASSERT_EQ(pod->GetRyczalt()->SetSumator(wpisy.CommaText()), vaxo::S_OK);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(PIT28(vaxo::kogo_podatnika).get(), 0);
  ASSERT_TRUE(pito);
  EXPECT_EQ(Podpozycja(pito.get(), "21", 0), 400 * kOdlZl);
}

// The deceased spouse's lump-sum refund would go to a separate return.
TEST_F(DeductionModules, DeceasedSpousesLumpSumRefundIsReported) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
  ASSERT_TRUE(malzonek);
  ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen> mal;
  ASSERT_EQ(asystent->GetZwrotNienalezniePobranychSwiadczen()->Add(vaxo::kogo_malzonka, &mal),
            vaxo::S_OK);
  ASSERT_TRUE(mal);
  Kwota(mal->GetSkala(), 100 * kOdlZl);
  EXPECT_EQ(Komunikaty(mal->GetSkala().get()), "");
  Kwota(mal->GetRyczalt(), 100 * kOdlZl);
  EXPECT_EQ(Komunikaty(mal->GetRyczalt().get()), kZmarlyMalzonek);
}

// ---- Rehabilitation relief (art. 26 ust. 1 pkt 6, ust. 7a) ----

// Income 60 000,00 (revenue alone entered). Each of the flat-limited
// expenses is deducted up to 2 280,00 (ust. 7a pkt 7, 8 and 14); medicines
// above 100,00 a month (pkt 12); the rest in full.
//   assistance dog   2 500,00 → 2 280,00
//   own car          3 000,00 → 2 280,00
//   guide            1 000,00 → 1 000,00
//   without limit      700,00 →   700,00
//   medicines, March   250,00 →   150,00
//   together                     6 410,00
TEST_F(DeductionModules, RehabilitationExpensesAreCappedByItem) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 60000 * kOdlZl);
  vaxo::IPtr<vaxo::IRehabilitacjaCol> col = asystent->GetRehabilitacja();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IRehabilitacjaForma> pod;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &pod), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(pod);
  EXPECT_EQ(pod->GetKogo(), vaxo::kogo_podatnika);
  vaxo::IPtr<vaxo::IRehabilitacja> skala_rehab = pod->GetSkala();
  ASSERT_TRUE(skala_rehab);
  EXPECT_FALSE(skala_rehab->GetLeki(0));
  EXPECT_FALSE(skala_rehab->GetLeki(13));
  Kwota(skala_rehab->GetPies(), 2500 * kOdlZl);
  Kwota(skala_rehab->GetSamochod(), 3000 * kOdlZl);
  Kwota(skala_rehab->GetPrzewodnik(), 1000 * kOdlZl);
  Kwota(skala_rehab->GetNielimitowane(), 700 * kOdlZl);
  Kwota(skala_rehab->GetLeki(3), 250 * kOdlZl);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(skala.get(), 0);
  ASSERT_TRUE(pito);
  // Sub-positions of row 19: the switch, then each month's medicines and
  // their deductible part, the dog, the car, the guide, the rest, the sum.
  EXPECT_EQ(Podpozycja(pito.get(), "19", 5), 250 * kOdlZl);
  EXPECT_EQ(Podpozycja(pito.get(), "19", 6), 150 * kOdlZl);
  EXPECT_EQ(Podpozycja(pito.get(), "19", 25), 2500 * kOdlZl);
  EXPECT_EQ(Podpozycja(pito.get(), "19", 26), 3000 * kOdlZl);
  EXPECT_EQ(Podpozycja(pito.get(), "19", 27), 1000 * kOdlZl);
  EXPECT_EQ(Podpozycja(pito.get(), "19", 28), 700 * kOdlZl);
  EXPECT_EQ(Pozycja(pito.get(), "19"), 6410 * kOdlZl);
  EXPECT_EQ(Pozycja(pito.get(), "32"), 6410 * kOdlZl);
  // The deductible part worked out by the form comes back into the answer.
  vaxo::IPtr<vaxo::IAsyCurrency> marzec = skala_rehab->GetLekiDoOdliczenia(3);
  ASSERT_TRUE(marzec);
  const vaxo::TAsyVariant v = marzec->GetAsVariant();
  const auto* amount = std::get_if<vaxo::TAsyAmount>(&v);
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->Units, 150 * kOdlZl);

  // A second add for the person gives the same item.
  vaxo::IPtr<vaxo::IRehabilitacjaForma> again;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &again), vaxo::S_OK);
  EXPECT_EQ(again, pod);
  EXPECT_EQ(col->GetItemCount(), 1);
}

// The spouse's scale expenses in the joint settlement take the spouse's
// column (row 20) of the taxpayer's PIT/O: car 2 000,00, under its cap.
// An item whose answers are all empty makes no form.
TEST_F(DeductionModules, SpousesRehabilitationInTheJointSettlement) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IRehabilitacjaForma> mal;
  ASSERT_EQ(asystent->GetRehabilitacja()->Add(vaxo::kogo_malzonka, &mal), vaxo::S_OK);
  ASSERT_TRUE(mal);
  EXPECT_FALSE(Skala(vaxo::kogo_podatnika));
  Praca(vaxo::kogo_podatnika, 40000 * kOdlZl);
  Praca(vaxo::kogo_malzonka, 30000 * kOdlZl);
  Kwota(mal->GetSkala()->GetSamochod(), 2000 * kOdlZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(skala.get(), 0);
  ASSERT_TRUE(pito);
  EXPECT_EQ(Pozycja(pito.get(), "19"), -1);
  EXPECT_EQ(Pozycja(pito.get(), "20"), 2000 * kOdlZl);
}

// The deceased spouse's lump-sum expenses are reported amount by amount.
TEST_F(DeductionModules, DeceasedSpousesLumpSumRehabilitationIsReported) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
  ASSERT_TRUE(malzonek);
  ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::IRehabilitacjaForma> mal;
  ASSERT_EQ(asystent->GetRehabilitacja()->Add(vaxo::kogo_malzonka, &mal), vaxo::S_OK);
  ASSERT_TRUE(mal);
  Kwota(mal->GetRyczalt()->GetPies(), 500 * kOdlZl);
  ASSERT_EQ(mal->GetRyczalt()->GetRehabNieObliczajAutomatem()->SetValue(true), vaxo::S_OK);
  EXPECT_EQ(Komunikaty(mal->GetRyczalt()->GetPies().get()), kZmarlyMalzonek);
  EXPECT_EQ(Komunikaty(mal->GetRyczalt()->GetPrzewodnik().get()), "");
  EXPECT_EQ(Komunikaty(mal->GetRyczalt()->GetRehabNieObliczajAutomatem().get()), "");
}

// ---- Donations (art. 26 ust. 1 pkt 9, ust. 6) ----

// An employment entered with its revenue alone: income 50 000,00. The
// donations for public-benefit purposes, religious worship and blood
// donation together are deducted up to 6 % of it, 3 000,00; those under
// separate acts in full.
//   public benefit, Fundacja „Słoneczko”  4 000,00 → 3 000,00 (the cap)
//   separate acts, Parafia św. Józefa       500,00 →   500,00
//   together                                          3 500,00
TEST_F(DeductionModules, DonationsAboveTheSixPercentLimit) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 50000 * kOdlZl);
  vaxo::IPtr<vaxo::IDarowiznaCol> col = asystent->GetDarowizny();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IDarowizna> fundacja;
  ASSERT_EQ(col->Add(&fundacja), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(fundacja);
  Tekst(fundacja->GetNazwaObdarowanego(), "Fundacja „Słoneczko”");
  Tekst(fundacja->GetKrajObdarowanego(), "Polska");
  Kwota(fundacja->GetPodatnikSkala()->GetDarowiznaLimitowanaPozytekPublicznyKw(), 4000 * kOdlZl);
  vaxo::IPtr<vaxo::IDarowizna> parafia;
  ASSERT_EQ(col->Add(&parafia), vaxo::S_OK);
  Tekst(parafia->GetNazwaObdarowanego(), "Parafia św. Józefa");
  Tekst(parafia->GetKrajObdarowanego(), "Polska");
  Kwota(parafia->GetPodatnikSkala()->GetDarowiznaOdrebneUstawyKw(), 500 * kOdlZl);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(skala->ChildFormCount(), 1);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(skala.get(), 0);
  ASSERT_TRUE(pito);
  // Section D.1 and D.2: the donee and the taxpayer's amounts by kind.
  EXPECT_EQ(TekstPozycji(pito.get(), "101"), "Fundacja „Słoneczko”");
  EXPECT_EQ(TekstPozycji(pito.get(), "102"), "Polska");
  EXPECT_EQ(Podpozycja(pito.get(), "104", 0), 4000 * kOdlZl);
  EXPECT_EQ(TekstPozycji(pito.get(), "111"), "Parafia św. Józefa");
  EXPECT_EQ(Podpozycja(pito.get(), "114", 3), 500 * kOdlZl);
  EXPECT_EQ(Pozycja(pito.get(), "11"), 3000 * kOdlZl);
  EXPECT_EQ(Pozycja(pito.get(), "17"), 500 * kOdlZl);
  EXPECT_EQ(Pozycja(pito.get(), "32"), 3500 * kOdlZl);
}

// Six donations fill the five sections of the first PIT/O and the first
// section of a second one. A donation with lump-sum amounts as well goes
// also to a PIT/O under the PIT-28.
TEST_F(DeductionModules, SixDonationsTakeTwoAnnexesAndLumpSumAmountsThePIT28) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 50000 * kOdlZl);
  vaxo::IPtr<vaxo::IDarowiznaCol> col = asystent->GetDarowizny();
  const std::vector<std::string> nazwy = {"Hospicjum Św. Łazarza", "Schronisko „Łapa”",
                                          "Fundacja Żółw",         "Stowarzyszenie Ćma",
                                          "Klub Źródło",           "Bank Żywności"};
  vaxo::IPtr<vaxo::IDarowizna> pierwsza;
  for (std::size_t i = 0; i < nazwy.size(); ++i) {
    vaxo::IPtr<vaxo::IDarowizna> item;
    ASSERT_EQ(col->Add(&item), vaxo::S_OK);
    ASSERT_TRUE(item);
    Tekst(item->GetNazwaObdarowanego(), nazwy[i]);
    Tekst(item->GetKrajObdarowanego(), "Polska");
    Kwota(item->GetPodatnikSkala()->GetDarowiznaLimitowanaPozytekPublicznyKw(),
          static_cast<vaxo::Currency>(100 * (i + 1)) * kOdlZl);
    if (i == 0) pierwsza = item;
  }
  EXPECT_EQ(col->GetItemCount(), 6);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(skala->ChildFormCount(), 2);
  vaxo::IPtr<vaxo::IDataTransferForm> pierwszy = Zalacznik(skala.get(), 0);
  vaxo::IPtr<vaxo::IDataTransferForm> drugi = Zalacznik(skala.get(), 1);
  EXPECT_EQ(TekstPozycji(pierwszy.get(), "141"), "Klub Źródło");
  EXPECT_EQ(Podpozycja(pierwszy.get(), "144", 0), 500 * kOdlZl);
  EXPECT_EQ(TekstPozycji(drugi.get(), "101"), "Bank Żywności");
  EXPECT_EQ(Podpozycja(drugi.get(), "104", 0), 600 * kOdlZl);
  EXPECT_EQ(TekstPozycji(drugi.get(), "111"), "");

  Kwota(pierwsza->GetPodatnikRyczalt()->GetDarowiznaLimitowanaKrwiodawstwoKw(), 130 * kOdlZl);
  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28 = PIT28(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit28);
  vaxo::IPtr<vaxo::IDataTransferForm> pito28 = Zalacznik(pit28.get(), 0);
  ASSERT_TRUE(pito28);
  EXPECT_EQ(TekstPozycji(pito28.get(), "101"), "Hospicjum Św. Łazarza");
  EXPECT_EQ(Podpozycja(pito28.get(), "104", 2), 130 * kOdlZl);
  EXPECT_EQ(TekstPozycji(pierwszy.get(), "101"), "Hospicjum Św. Łazarza");
}

// In the joint settlement a donation of the spouse alone goes to the
// taxpayer's PIT/O with the spouse's amounts in the second column.
TEST_F(DeductionModules, SpousesDonationTakesTheSecondColumnOfTheSection) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 40000 * kOdlZl);
  Praca(vaxo::kogo_malzonka, 30000 * kOdlZl);
  vaxo::IPtr<vaxo::IDarowizna> item;
  ASSERT_EQ(asystent->GetDarowizny()->Add(&item), vaxo::S_OK);
  ASSERT_TRUE(item);
  Tekst(item->GetNazwaObdarowanego(), "Caritas Diecezji Łódzkiej");
  Tekst(item->GetKrajObdarowanego(), "Polska");
  Kwota(item->GetMalzonekSkala()->GetDarowiznaLimitowanaKultReligijnyKw(), 300 * kOdlZl);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(Skala(vaxo::kogo_podatnika).get(), 0);
  ASSERT_TRUE(pito);
  EXPECT_EQ(TekstPozycji(pito.get(), "101"), "Caritas Diecezji Łódzkiej");
  EXPECT_EQ(Pozycja(pito.get(), "104"), -1);
  EXPECT_EQ(Podpozycja(pito.get(), "105", 1), 300 * kOdlZl);
  // Spouse's income 30 000,00, 6 % of it 1 800,00:
  // the 300,00 is deducted in full in the spouse's row 14.
  EXPECT_EQ(Pozycja(pito.get(), "14"), 300 * kOdlZl);
}

// The deceased spouse's lump-sum donation is reported; the spouse's scale
// amounts are not.
TEST_F(DeductionModules, DeceasedSpousesLumpSumDonationIsReported) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
  ASSERT_TRUE(malzonek);
  ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::IDarowizna> item;
  ASSERT_EQ(asystent->GetDarowizny()->Add(&item), vaxo::S_OK);
  ASSERT_TRUE(item);
  Tekst(item->GetNazwaObdarowanego(), "Fundacja Ósemka");
  Kwota(item->GetMalzonekSkala()->GetDarowiznaLimitowanaPozytekPublicznyKw(), 100 * kOdlZl);
  Kwota(item->GetMalzonekRyczalt()->GetDarowiznaLimitowanaPozytekPublicznyKw(), 100 * kOdlZl);
  EXPECT_EQ(Komunikaty(item->GetMalzonekSkala()->GetDarowiznaLimitowanaPozytekPublicznyKw().get()),
            "");
  EXPECT_EQ(
      Komunikaty(item->GetMalzonekRyczalt()->GetDarowiznaLimitowanaPozytekPublicznyKw().get()),
      kZmarlyMalzonek);
  EXPECT_EQ(Komunikaty(item->GetMalzonekRyczalt()->GetDarowiznaOdrebneUstawyKw().get()), "");
}

// On a return without forms of the user's own, a donation without amounts
// does not ask for the donee.
TEST_F(DeductionModules, DonationWithoutAmountsHasItsDoneeDisabled) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDarowizna> item;
  ASSERT_EQ(asystent->GetDarowizny()->Add(&item), vaxo::S_OK);
  ASSERT_TRUE(item);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK);
  EXPECT_FALSE(item->GetNazwaObdarowanego()->GetEnabled());
  EXPECT_FALSE(item->GetKrajObdarowanego()->GetEnabled());
  Kwota(item->GetPodatnikSkala()->GetDarowiznaOdrebneUstawyKw(), 50 * kOdlZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK);
  EXPECT_TRUE(item->GetNazwaObdarowanego()->GetEnabled());
}

// A second assistant over the return rebuilds the answers from the PIT/O:
// the donation with both persons' columns, the spouse's rehabilitation
// from the second column and the taxpayer's refund.
TEST_F(DeductionModules, AnswersAreRebuiltFromThePITO) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 40000 * kOdlZl);
  Praca(vaxo::kogo_malzonka, 30000 * kOdlZl);
  vaxo::IPtr<vaxo::IDarowizna> darowizna;
  ASSERT_EQ(asystent->GetDarowizny()->Add(&darowizna), vaxo::S_OK);
  Tekst(darowizna->GetNazwaObdarowanego(), "Fundacja Żak");
  Tekst(darowizna->GetKrajObdarowanego(), "Polska");
  Kwota(darowizna->GetPodatnikSkala()->GetDarowiznaLimitowanaPozytekPublicznyKw(), 200 * kOdlZl);
  Kwota(darowizna->GetMalzonekSkala()->GetDarowiznaOdrebneUstawyKw(), 70 * kOdlZl);
  vaxo::IPtr<vaxo::IRehabilitacjaForma> rehab;
  ASSERT_EQ(asystent->GetRehabilitacja()->Add(vaxo::kogo_malzonka, &rehab), vaxo::S_OK);
  Kwota(rehab->GetSkala()->GetPrzewodnik(), 900 * kOdlZl);
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen> zwrot;
  ASSERT_EQ(asystent->GetZwrotNienalezniePobranychSwiadczen()->Add(vaxo::kogo_podatnika, &zwrot),
            vaxo::S_OK);
  Kwota(zwrot->GetSkala(), 450 * kOdlZl);

  vaxo::IAsystent* raw = nullptr;
  calc::RaiseIfFailed(lib, create_asystent(&raw));
  vaxo::IPtr<vaxo::IAsystent> drugi = vaxo::IPtr<vaxo::IAsystent>::Adopt(raw);
  ASSERT_EQ(drugi->SetZestaw(set.get()), vaxo::S_OK);
  ASSERT_EQ(drugi->Update(), vaxo::S_OK);

  vaxo::IPtr<vaxo::IDarowiznaCol> darowizny = drugi->GetDarowizny();
  ASSERT_EQ(darowizny->GetItemCount(), 1);
  vaxo::IPtr<vaxo::IAsyNode> node;
  ASSERT_EQ(darowizny->GetItem(0, &node), vaxo::S_OK);
  vaxo::IPtr<vaxo::IDarowizna> odbudowana = node.As<vaxo::IDarowizna>();
  ASSERT_TRUE(odbudowana);
  const vaxo::TAsyVariant nazwa = odbudowana->GetNazwaObdarowanego()->GetAsVariant();
  ASSERT_TRUE(std::holds_alternative<std::string>(nazwa));
  EXPECT_EQ(std::get<std::string>(nazwa), "Fundacja Żak");
  EXPECT_EQ(Odczyt(odbudowana->GetPodatnikSkala()->GetDarowiznaLimitowanaPozytekPublicznyKw()),
            200 * kOdlZl);
  EXPECT_EQ(Odczyt(odbudowana->GetMalzonekSkala()->GetDarowiznaOdrebneUstawyKw()), 70 * kOdlZl);

  vaxo::IPtr<vaxo::IRehabilitacjaCol> rehabilitacja = drugi->GetRehabilitacja();
  ASSERT_EQ(rehabilitacja->GetItemCount(), 1);
  vaxo::IPtr<vaxo::IRehabilitacjaForma> rehab_mal;
  ASSERT_EQ(rehabilitacja->Add(vaxo::kogo_malzonka, &rehab_mal), vaxo::S_OK);
  EXPECT_EQ(Odczyt(rehab_mal->GetSkala()->GetPrzewodnik()), 900 * kOdlZl);
  EXPECT_EQ(rehabilitacja->GetItemCount(), 1);

  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczenCol> zwroty =
      drugi->GetZwrotNienalezniePobranychSwiadczen();
  ASSERT_EQ(zwroty->GetItemCount(), 1);
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen> zwrot_pod;
  ASSERT_EQ(zwroty->Add(vaxo::kogo_podatnika, &zwrot_pod), vaxo::S_OK);
  EXPECT_EQ(Odczyt(zwrot_pod->GetSkala()), 450 * kOdlZl);
}

}  // namespace
