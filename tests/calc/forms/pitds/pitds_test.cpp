// The PIT/DS annex: the person's part of joint branches, the totals of all
// the person's annexes on the first one, which reach the PIT-36 branch
// positions, the missing-data checks of the branches, and a saved annex
// loaded back.
#include "calc/forms/pitds/pitds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// An amount in złoty and grosze: Kw(333, 33) is 333,33 zł.
constexpr Currency Kw(std::int64_t pZlote, std::int64_t pGrosze) {
  // The integer division gives the units of one grosz, so it is exact only while the units of a
  // złoty are a multiple of 100. The grosze are added after the złoty, so a negative amount is
  // written as -(Kw(1000, 50)): Kw(-1000, 50) would be −999,50.
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

// Keeps an empty position apart from one that holds zero. Many expectations turn on that
// difference: a total with nothing behind it must be std::nullopt, while 700 − 700 must be 0.
std::optional<Currency> KwotaDS(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// A return ready to take PIT/DS annexes. Entries are made through the pointers it hands out and
// take effect only after Licz() or Sprawdz(), so each change in a test is followed by one of them
// before anything is read.
struct ZeznanieDS {
  ZeznanieDS() {
    // The return is marked as a PIT-36 and calculated once before an annex is added, so every test
    // starts from a settled form of that kind.
    z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
    z.zestaw.Licz();
  }
  TPITDS* Dodaj() const {
    // Annexes are appended to the same list in the order of the calls, and that order decides
    // which one is the first and carries the totals. The null check is an EXPECT because the fatal
    // ASSERT macros cannot be used in a function that returns a value.
    auto* pitds = static_cast<TPITDS*>(z.pit->VaxoDS->GetVaxoDS(1)->AddPITDS());
    EXPECT_NE(pitds, nullptr);
    return pitds;
  }
  // The PIT-36 side of the same person: the totals of the annexes added by Dodaj() are expected to
  // arrive here.
  TPIT36_DSPR* DSPR() const { return z.pit->DochodyDSPR->GetDochody(1); }
  void Licz() const { z.zestaw.Licz(); }
  // The full check also brings the computed positions up to date, so tests read totals straight
  // after it without calling Licz() first. Messages on missing data are expected only after this
  // call.
  void Sprawdz() const { z.zestaw.Sprawdz(false); }
  Zeznanie z;
};

// Picks a block of the person's own branches, counted from 0, so Sam(ds, 2) is the third block of
// the annex.
TPITDS_DaneDotyczaceDSPRIndywid* Sam(TPITDS* pAnnex, int i = 0) {
  return pAnnex->PITDS_DaneDotyczaceDSPRIndywid[i];
}
// The same for the joint blocks, where the entered amounts are those of all partners and the
// person's part is computed from the share.
TPITDS_DaneDotyczaceDSPRWspolLubSp* Wspolny(TPITDS* pAnnex, int i = 0) {
  return pAnnex->PITDS_DaneDotyczaceDSPRWspolLubSp[i];
}

TEST(PITDS, TheTotalsOfTheFirstAnnexReachThePIT36Branches) {
  ZeznanieDS p;
  TPITDS* ds = p.Dodaj();
  Sam(ds)->PITDS_PrzychDSPRIndywid->SetValue(Zlote(20000));
  Sam(ds)->PITDS_KosztyDSPRIndywid->SetValue(Zlote(15000));
  // The second block gets costs alone. It must show its own loss and still add its 1 000,50 to the
  // total costs, independently of the first block, which has an income.
  Sam(ds, 1)->PITDS_KosztyDSPRIndywid->SetValue(Kw(1000, 50));
  TPITDS_DaneDotyczaceDSPRWspolLubSp* w = Wspolny(ds);
  w->PITDS_PrzychDSPRWspolLubSp->SetValue(Zlote(1000));
  w->PITDS_KosztyDSPRWspolLubSp->SetValue(Zlote(600));
  // Three decimals are chosen so that a share cut to two would show: 1 000 × 33,33 % would be
  // 333,30 instead of 333,33, and 600 × 33,33 % would be 199,98 instead of 199,998, which rounds
  // to 200,00.
  w->PITDS_UdzialDSPRWspolLubSp->SetValue(33.333L);
  p.Sprawdz();
  EXPECT_EQ(KwotaDS(Sam(ds)->PITDS_DochodStrataDSPRIndywid), Zlote(5000));  // 20 000 − 15 000
  // Costs without revenue: a loss of the branch.
  EXPECT_EQ(KwotaDS(Sam(ds, 1)->PITDS_DochodStrataDSPRIndywid), -(Kw(1000, 50)));
  EXPECT_EQ(KwotaDS(w->PITDS_PrzychDSPRPodatnika), Kw(333, 33));  // 1 000 × 33,333 % = 333,33
  EXPECT_EQ(KwotaDS(w->PITDS_KosztyDSPRPodatnika), Zlote(200));   // 600 × 33,333 % = 199,998
  EXPECT_EQ(KwotaDS(w->PITDS_DochodStrataDSPRWspolLubSp), Zlote(400));  // 1 000 − 600
  EXPECT_EQ(KwotaDS(w->PITDS_DochodStrataDSPRPodatnika), Kw(133, 33));  // 333,33 − 200,00
  // 20 000,00 + 333,33 = 20 333,33; 15 000,00 + 1 000,50 + 200,00 = 16 200,50
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznyPrzych), Kw(20333, 33));
  EXPECT_EQ(KwotaDS(ds->PITDS_LaczneKoszty), Kw(16200, 50));
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznyDochod), Kw(4132, 83));  // 20 333,33 − 16 200,50
  // With an income in the total the loss stays empty rather than 0,00. Both positions are filled
  // together only when revenue equals costs.
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznaStrata), std::nullopt);
  EXPECT_EQ(ds->PITDS_LacznaLiczbaPITDS->Value(), 1);
  EXPECT_EQ(ds->PITDS_Rok->Value(), 2018);
  // The share of three decimals is kept and announced.
  EXPECT_EQ(Bledy(w->PITDS_UdzialDSPRWspolLubSp),
            (TBledy{{errInfo, "W poz. " + w->PITDS_UdzialDSPRWspolLubSp->NumerPola() +
                                  " dopuszczono wprowadzenie udziału podatnika z dowolną ilością "
                                  "miejsc po przecinku (w celu wykonania dokładnych obliczeń), a "
                                  "wysyłka do systemu e-Deklaracje zaokrągla tę wartość do dwóch "
                                  "miejsc po przecinku."}}));
  // The PIT-36 branch positions take the totals.
  EXPECT_EQ(KwotaDS(p.DSPR()->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR), Kw(20333, 33));
  // The costs include the 1 000,50 of the branch without revenue, so the main form receives the
  // total over all blocks and not just those with an income.
  EXPECT_EQ(KwotaDS(p.DSPR()->PIT36_KosztyDSPR), Kw(16200, 50));
  EXPECT_EQ(KwotaDS(p.DSPR()->PIT36_DochodDSPR), Kw(4132, 83));
}

TEST(PITDS, EqualTotalsGiveZeroIncomeAndZeroLossAndEmptySectionsNoTotals) {
  ZeznanieDS p;
  TPITDS* ds = p.Dodaj();
  p.Licz();
  // Nothing entered: the totals stay empty, not 0,00.
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznyPrzych), std::nullopt);
  EXPECT_EQ(KwotaDS(ds->PITDS_LaczneKoszty), std::nullopt);
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznyDochod), std::nullopt);
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznaStrata), std::nullopt);
  Sam(ds)->PITDS_PrzychDSPRIndywid->SetValue(Zlote(700));
  Sam(ds)->PITDS_KosztyDSPRIndywid->SetValue(Zlote(700));
  p.Licz();
  // An empty position would fail here, since std::nullopt does not equal 0. Equal totals must
  // write a real zero into both the income and the loss.
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznyDochod), 0);  // 700 − 700
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznaStrata), 0);
  // Only the revenue changes; the costs of 700 still stand from the step before. The recalculation
  // must therefore also clear the income, which held 0, and not merely fill in the loss.
  Sam(ds)->PITDS_PrzychDSPRIndywid->SetValue(Zlote(500));
  p.Licz();
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznyDochod), std::nullopt);
  EXPECT_EQ(KwotaDS(ds->PITDS_LacznaStrata), Zlote(200));  // 700 − 500
}

TEST(PITDS, TheFirstAnnexCarriesTheTotalsOfAllAndAFurtherOneIsToldOff) {
  ZeznanieDS p;
  TPITDS* pierwszy = p.Dodaj();
  TPITDS* drugi = p.Dodaj();
  Sam(pierwszy)->PITDS_PrzychDSPRIndywid->SetValue(Zlote(10000));
  Sam(pierwszy)->PITDS_KosztyDSPRIndywid->SetValue(Zlote(4000));
  // The third block is used on the second annex, so the totals come out right only if the sum runs
  // over the blocks of every annex and not over the first block of each.
  Sam(drugi, 2)->PITDS_PrzychDSPRIndywid->SetValue(Zlote(3000));
  Sam(drugi, 2)->PITDS_KosztyDSPRIndywid->SetValue(Zlote(1000));
  // An amount typed into a total of the second annex must be reported and otherwise ignored: the
  // first annex still shows 13 000, not 13 099.
  drugi->PITDS_LacznyPrzych->SetValue(Zlote(99));
  p.Sprawdz();
  EXPECT_EQ(KwotaDS(pierwszy->PITDS_LacznyPrzych), Zlote(13000));  // 10 000 + 3 000
  EXPECT_EQ(KwotaDS(pierwszy->PITDS_LaczneKoszty), Zlote(5000));   // 4 000 + 1 000
  EXPECT_EQ(KwotaDS(p.DSPR()->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR), Zlote(13000));
  EXPECT_EQ(KwotaDS(p.DSPR()->PIT36_KosztyDSPR), Zlote(5000));
  EXPECT_EQ(pierwszy->PITDS_LacznaLiczbaPITDS->Value(), 2);
  // Unlike the totals, the number of annexes is filled in on each annex, so the second one shows 2
  // as well.
  EXPECT_EQ(drugi->PITDS_LacznaLiczbaPITDS->Value(), 2);
  EXPECT_EQ(Bledy(drugi->PITDS_LacznyPrzych),
            (TBledy{{errLow, "Poz. " + drugi->PITDS_LacznyPrzych->NumerPola() +
                                 " wypełnia się tylko na pierwszym PIT/DS."}}));
  // The documentation questions are answered on the first annex only.
  drugi->ObowSporzElemDokumPodatkArt25aUst2d->Nie->Check();
  p.Sprawdz();
  // The answer is ticked on the option, but the message is expected on the question that holds it,
  // whose position number the text quotes.
  EXPECT_EQ(Bledy(drugi->ObowSporzElemDokumPodatkArt25aUst2d),
            (TBledy{{errLow, "Poz. " + drugi->ObowSporzElemDokumPodatkArt25aUst2d->NumerPola() +
                                 " wypełnia się tylko na pierwszym PIT/DS."}}));

  // Removing the first makes the former second compute the totals.
  drugi->PITDS_LacznyPrzych->ResetValue();
  TPIT36_VaxoDS* lista = p.z.pit->VaxoDS->GetVaxoDS(1);
  // The position in the list is looked up rather than assumed. The removal is an ASSERT because
  // every later expectation depends on it, and pierwszy is not touched after this line.
  ASSERT_TRUE(lista->RemoveItem(lista->ItemIndex(pierwszy)));
  p.Licz();
  EXPECT_EQ(KwotaDS(drugi->PITDS_LacznyPrzych), Zlote(3000));
  EXPECT_EQ(KwotaDS(drugi->PITDS_LacznyDochod), Zlote(2000));  // 3 000 − 1 000
  // The main form has to follow the removal too: the 10 000 of the removed annex must be gone from
  // its revenue, leaving only the 3 000 of the remaining one.
  EXPECT_EQ(KwotaDS(p.DSPR()->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR), Zlote(3000));
  EXPECT_EQ(drugi->PITDS_LacznaLiczbaPITDS->Value(), 1);
}

TEST(PITDS, ACountTypedAgainstTheAnnexesIsReported) {
  ZeznanieDS p;
  TPITDS* ds = p.Dodaj();
  // One value breaks two rules at once: 100 differs from the single annex attached, and its three
  // digits exceed the limit of two characters.
  ds->PITDS_LacznaLiczbaPITDS->SetValue(100);
  p.Sprawdz();
  const std::string poz = ds->PITDS_LacznaLiczbaPITDS->NumerPola();
  // The whole list of messages is compared, so anything beyond these two would fail as well. The
  // mismatch weighs more than the length.
  EXPECT_EQ(Bledy(ds->PITDS_LacznaLiczbaPITDS),
            (TBledy{{errHigh,
                     "Podano liczbę składanych załączników PIT/DS niezgodną z ilością faktycznie "
                     "załączonych."},
                    {errLow, "W poz. " + poz +
                                 " tekst jest zbyt długi. Maksymalna długość tekstu to 2 zn."}}));
  // Emptying the position as a user would must not bring the computed 1 back. The check then asks
  // for the number, and neither of the two earlier messages may remain.
  ds->PITDS_LacznaLiczbaPITDS->SetAsText(std::string());
  p.Sprawdz();
  EXPECT_EQ(Bledy(ds->PITDS_LacznaLiczbaPITDS),
            (TBledy{{errLow, "Nie podano łącznej liczby składanych załączników PIT/DS."}}));
}

// A PIT-36L holds one plain list of PIT/DS: every annex counts its length,
// as on a PIT-36, and the full check has nothing to ask for.
TEST(PITDS, OnAPIT36LTheCountIsTheLengthOfItsList) {
  // Declared before the set, so it is destroyed after it: the registration of the PIT-36L kind
  // lasts as long as the forms held in zestaw.
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr);
  auto* pierwszy = static_cast<TPITDS*>(pit->PIT36L_VaxoDS->AddPITDS());
  auto* drugi = static_cast<TPITDS*>(pit->PIT36L_VaxoDS->AddPITDS());
  zestaw.Sprawdz(false);
  for (TPITDS* ds : {pierwszy, drugi}) {
    EXPECT_EQ(ds->PITDS_LacznaLiczbaPITDS->Value(), 2);
    // Checked besides the value because an empty number is what the full check asks for; a
    // computed 2 has to count as filled in.
    EXPECT_FALSE(ds->PITDS_LacznaLiczbaPITDS->Empty());
    EXPECT_EQ(Bledy(ds->PITDS_LacznaLiczbaPITDS), TBledy{});
  }
  // Removing one leaves one.
  ASSERT_TRUE(pit->PIT36L_VaxoDS->RemoveItem(pit->PIT36L_VaxoDS->ItemIndex(pierwszy)));
  zestaw.Sprawdz(false);
  // The remaining annex must recount after the removal although nothing on the annex itself was
  // changed.
  EXPECT_EQ(drugi->PITDS_LacznaLiczbaPITDS->Value(), 1);
}

// A message of the checks of a branch: the field it lands on and its text.
struct PrzypadekDS {
  const char* nazwa;
  // Plain function pointers suffice because the lambdas below capture nothing. The annex is passed
  // in when the case runs, since fields can be reached only once an annex exists.
  void (*wypelnij)(TPITDS*);
  TPoleFormularza* (*pole)(TPITDS*);
  TErrorWeight waga;
  // The text is built from the annex, not stored, because some messages quote the numbers of its
  // positions.
  std::string (*tekst)(TPITDS*);
};

// Expected texts take the position number from the field itself, so a renumbering of the form does
// not require editing them.
std::string Poz(TPoleFormularza* pPole) { return pPole->NumerPola(); }

// A row fills one field only, which makes the block incomplete, and names one of the messages that
// follow. A single entry may cause several: a size of 3 alone leads to messages on the place, the
// kind and the number, so it appears in three rows.
const PrzypadekDS kPrzypadkiDS[] = {
    {"place only: revenue and costs",
     [](TPITDS* d) { Sam(d)->PITDS_MiejsceProwadzeniaDSPRIndywid->SetValue("Łódź"); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_PrzychDSPRIndywid; }, errLow,
     [](TPITDS*) -> std::string { return "Nie podano przychodu i kosztów uzyskania przychodu."; }},
    {"size only: the place", [](TPITDS* d) { Sam(d)->PITDS_RozmiarDSPRIndywid->SetValue(3); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_MiejsceProwadzeniaDSPRIndywid; },
     errLow,
     [](TPITDS*) -> std::string { return "Nie podano miejsca prowadzenia działu (adresu)."; }},
    {"size only: the kind", [](TPITDS* d) { Sam(d)->PITDS_RozmiarDSPRIndywid->SetValue(3); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_RodzajDSPRIndywid; }, errLow,
     [](TPITDS*) -> std::string { return "Nie podano rodzaju produkcji."; }},
    {"size only: the number", [](TPITDS* d) { Sam(d)->PITDS_RozmiarDSPRIndywid->SetValue(3); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_NrDSPRIndywid; }, errLow,
     [](TPITDS*) -> std::string { return "Nie podano numeru działu."; }},
    {"place only: the size",
     [](TPITDS* d) { Sam(d)->PITDS_MiejsceProwadzeniaDSPRIndywid->SetValue("Łódź"); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_RozmiarDSPRIndywid; }, errLow,
     [](TPITDS*) -> std::string { return "Nie podano rozmiaru."; }},
    {"negative size", [](TPITDS* d) { Sam(d)->PITDS_RozmiarDSPRIndywid->SetValue(-2); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_RozmiarDSPRIndywid; }, errLow,
     [](TPITDS* d) -> std::string {
       // A size of −2 is an entry, so it is answered by a message on its sign and not by the one
       // for a missing size.
       return "W poz. " + Poz(Sam(d)->PITDS_RozmiarDSPRIndywid) + " wpisano ujemny rozmiar.";
     }},
    {"costs without revenue",
     [](TPITDS* d) { Sam(d)->PITDS_KosztyDSPRIndywid->SetValue(Zlote(5)); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_PrzychDSPRIndywid; }, errLow,
     [](TPITDS* d) -> std::string {
       // The message lands on the field to be filled in, here the revenue, though it quotes the
       // numbers of both. The advice to enter 0,00 relies on zero being distinct from empty.
       return "Podano koszty uzyskania przychodu w poz. " + Poz(Sam(d)->PITDS_KosztyDSPRIndywid) +
              " a nie podano kwoty przychodu w poz. " + Poz(Sam(d)->PITDS_PrzychDSPRIndywid) +
              ". Jeśli przychodu nie było, wpisz 0,00.";
     }},
    {"revenue without costs",
     [](TPITDS* d) { Sam(d)->PITDS_PrzychDSPRIndywid->SetValue(Zlote(5)); },
     [](TPITDS* d) -> TPoleFormularza* { return Sam(d)->PITDS_KosztyDSPRIndywid; }, errLow,
     [](TPITDS* d) -> std::string {
       return "Podano przychód w poz. " + Poz(Sam(d)->PITDS_PrzychDSPRIndywid) +
              " a nie podano kwoty kosztów uzyskania przychodu w poz. " +
              Poz(Sam(d)->PITDS_KosztyDSPRIndywid) +
              ". Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00.";
     }},
    {"joint share only: joint revenue and costs",
     [](TPITDS* d) { Wspolny(d)->PITDS_UdzialDSPRWspolLubSp->SetValue(50); },
     [](TPITDS* d) -> TPoleFormularza* { return Wspolny(d)->PITDS_PrzychDSPRWspolLubSp; }, errLow,
     [](TPITDS*) -> std::string {
       // The share alone marks the joint block as in use. With both amounts missing the message
       // sits on the revenue and names the two together, unlike the rows where just one is
       // missing.
       return "Nie podano przychodu i kosztów uzyskania przychodu wspólnych / spółki.";
     }},
    {"joint place only: the share",
     [](TPITDS* d) { Wspolny(d)->PITDS_MiejsceProwadzeniaDSPRWspolLubSp->SetValue("Łódź"); },
     [](TPITDS* d) -> TPoleFormularza* { return Wspolny(d)->PITDS_UdzialDSPRWspolLubSp; }, errLow,
     [](TPITDS*) -> std::string { return "Nie podano udziału podatnika (w %)."; }},
    {"joint costs without joint revenue",
     [](TPITDS* d) { Wspolny(d)->PITDS_KosztyDSPRWspolLubSp->SetValue(Zlote(5)); },
     [](TPITDS* d) -> TPoleFormularza* { return Wspolny(d)->PITDS_PrzychDSPRWspolLubSp; }, errLow,
     [](TPITDS* d) -> std::string {
       // The joint pair is judged on the entered amounts of all partners, not on the person's
       // computed parts, so the numbers quoted are those of the joint positions.
       return "Podano łączne koszty uzyskania przychodu (wspólne / spółki) w poz. " +
              Poz(Wspolny(d)->PITDS_KosztyDSPRWspolLubSp) +
              " a nie podano łącznego przychodu (wspólnego / spółki) w poz. " +
              Poz(Wspolny(d)->PITDS_PrzychDSPRWspolLubSp) +
              ". Jeśli wspólnicy / spółka nie osiągnęli łącznego przychodu, wpisz 0,00.";
     }},
    {"joint revenue without joint costs",
     [](TPITDS* d) { Wspolny(d)->PITDS_PrzychDSPRWspolLubSp->SetValue(Zlote(5)); },
     [](TPITDS* d) -> TPoleFormularza* { return Wspolny(d)->PITDS_KosztyDSPRWspolLubSp; }, errLow,
     [](TPITDS* d) -> std::string {
       return "Podano łączny przychód (wspólny / spółki) w poz. " +
              Poz(Wspolny(d)->PITDS_PrzychDSPRWspolLubSp) +
              " a nie podano łącznych kosztów uzyskania przychodu (wspólnych / spółki) w poz. " +
              Poz(Wspolny(d)->PITDS_KosztyDSPRWspolLubSp) +
              ". Jeśli wspólnicy / spółka nie mieli łącznych kosztów uzyskania przychodu, wpisz "
              "0,00.";
     }},
};

// Each row runs as a separate test with its own return, so the entries of one case cannot
// influence another.
class PITDSKontrole : public ::testing::TestWithParam<PrzypadekDS> {};

TEST_P(PITDSKontrole, TheMessageLandsOnItsField) {
  ZeznanieDS p;
  TPITDS* ds = p.Dodaj();
  GetParam().wypelnij(ds);
  p.Sprawdz();
  TPoleFormularza* pole = GetParam().pole(ds);
  const TBledy bledy = Bledy(pole);
  // The message is searched for instead of comparing whole lists, since a field may carry others
  // caused by the same entry. Weight and text are matched as a pair: the right text with another
  // weight fails.
  EXPECT_NE(
      std::find(bledy.begin(), bledy.end(), std::make_pair(GetParam().waga, GetParam().tekst(ds))),
      bledy.end())
      << GetParam().nazwa;
}

// The generated tests are named by index, which is why the assertion above prints nazwa to tell
// the failing row.
INSTANTIATE_TEST_SUITE_P(Dzialy, PITDSKontrole, ::testing::ValuesIn(kPrzypadkiDS));

TEST(PITDS, TheShareOutsideItsRangeIsReportedWithoutTheFullCheck) {
  ZeznanieDS p;
  TPITDS* ds = p.Dodaj();
  TPITDS_UdzialDSPRWspolLubSp* udzial = Wspolny(ds)->PITDS_UdzialDSPRWspolLubSp;
  // Range errors appear after Licz() alone, with the medium weight, while missing data waits for
  // the full check. The values −1 and 100,5 lie just outside the two ends of the range.
  udzial->SetValue(-1);
  p.Licz();
  EXPECT_EQ(Bledy(udzial), (TBledy{{errMid, "Wpisany procent udziału nie może być ujemny."}}));
  udzial->SetValue(100.5L);
  p.Licz();
  EXPECT_EQ(Bledy(udzial), (TBledy{{errMid, "Wpisany procent udziału przekracza 100."}}));
  // Exactly 100 is still allowed. The zero count also proves that the message about 100,5 is
  // withdrawn on recalculation.
  udzial->SetValue(100);
  p.Licz();
  EXPECT_EQ(udzial->ErrorCount(), 0);
}

TEST(PITDS, TheFormEndsWithTheTwoQuestionsOnTheDocumentation) {
  ZeznanieDS p;
  TPITDS* ds = p.Dodaj();
  // The 2018 form has no statement of art. 25a ust. 7.
  EXPECT_EQ(ds->OswiadDokumPodatkArt25aUst7, nullptr);
  const TChildNodes dzieci = ds->Childs();
  // Must stop the test when there are too few children: the size is unsigned, so size() - 3 would
  // wrap round to a huge index.
  ASSERT_GE(dzieci.size(), 3U);
  // Positions are counted from the end, so fields added earlier in the form do not disturb the
  // test, while anything added after the questions does.
  EXPECT_EQ(dzieci[dzieci.size() - 3], ds->PITDS_LacznaStrata);
  EXPECT_EQ(dzieci[dzieci.size() - 2], ds->ObowSporzElemDokumPodatkArt25aUst2d);
  EXPECT_EQ(dzieci.back(), ds->ObowSporzElemDokumPodatkArt25aUst2bPkt2);
}

TEST(PITDS, ASavedAnnexIsLoadedBackWithItsTotals) {
  ZeznanieDS p;
  TPITDS* ds = p.Dodaj();
  Sam(ds)->PITDS_MiejsceProwadzeniaDSPRIndywid->SetValue("Skierniewice");
  Sam(ds)->PITDS_PrzychDSPRIndywid->SetValue(Zlote(8000));
  Sam(ds)->PITDS_KosztyDSPRIndywid->SetValue(Zlote(2500));
  // The third joint block is filled and the ones before it are left empty, so loading must put the
  // values back at the same index rather than close the gap.
  Wspolny(ds, 2)->PITDS_PrzychDSPRWspolLubSp->SetValue(Zlote(3000));
  Wspolny(ds, 2)->PITDS_KosztyDSPRWspolLubSp->SetValue(Zlote(1000));
  Wspolny(ds, 2)->PITDS_UdzialDSPRWspolLubSp->SetValue(25);
  p.Licz();
  const std::string tekst = SaveToXmlText(*p.z.zestaw.set);

  // The second set starts without a kind of settlement or any entries from the first, so the
  // values read below come from the saved text.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  // The totals are read after a calculation over the loaded entries, so they also show that the
  // amounts and the share came back usable as input.
  wczytany.Licz();
  // Guards the access to item 0 below, and shows that loading neither loses the annex nor adds an
  // extra one beside it.
  ASSERT_EQ(pit->VaxoDS->GetVaxoDS(1)->Count(), 1);
  auto* ds2 = pit->VaxoDS->GetVaxoDS(1)->ItemAs<TPITDS>(0);
  ASSERT_NE(ds2, nullptr);
  EXPECT_EQ(Sam(ds2)->PITDS_MiejsceProwadzeniaDSPRIndywid->Value(), "Skierniewice");
  EXPECT_EQ(KwotaDS(Wspolny(ds2, 2)->PITDS_PrzychDSPRPodatnika), Zlote(750));  // 3 000 × 25 %
  // 8 000 + 750 = 8 750; 2 500 + 250 = 2 750
  EXPECT_EQ(KwotaDS(ds2->PITDS_LacznyPrzych), Zlote(8750));
  EXPECT_EQ(KwotaDS(ds2->PITDS_LaczneKoszty), Zlote(2750));
  EXPECT_EQ(KwotaDS(ds2->PITDS_LacznyDochod), Zlote(6000));  // 8 750 − 2 750
  // The link to the main form must work after loading too: 2 500 of own costs and 25 % of 1 000
  // arrive there as 2 750.
  EXPECT_EQ(KwotaDS(pit->DochodyDSPR->GetDochody(1)->PIT36_KosztyDSPR), Zlote(2750));
}

}  // namespace
}  // namespace calc::test::pit_skala
