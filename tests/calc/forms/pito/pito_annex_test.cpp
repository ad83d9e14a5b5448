// The PIT/O annex as a whole: its place in the return's list and its
// number, the identification of the two persons with the switch that
// leaves the spouse's data out, which nodes take part in calculation on the
// first and on further annexes, the checks over the whole annex, the
// questions the return asks, and a filled annex saved and loaded back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pito/main_return.h"
#include "support/pito_test_support.h"

namespace calc::test::pito_zalacznik {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::ZeznanieZPITO;

// ---------------------------------------------------------------------------
// The list and the number

TEST(PITOZalacznik, TheReturnsListMakesTheAnnexAndNumbersItByItsPlace) {
  // The fixture comes with one annex attached, reachable as z.zal, so the two annexes added below
  // take the second and third places.
  ZeznanieZPITO z;
  ASSERT_NE(z.zal, nullptr);
  EXPECT_EQ(z.zal->ClassName(), "TPITO");
  EXPECT_EQ(z.zal->Caption(), "PIT/O");
  EXPECT_EQ(z.zal->Version(), "22");
  EXPECT_EQ(z.zal->GetKogoForm(), kdPod);
  EXPECT_EQ(z.zal->Rok->Value(), 2018);
  EXPECT_EQ(z.zal->PITO_NrZalacznika->Value(), 1);

  pito::TPITO* drugi = z.DodajPITO();
  pito::TPITO* trzeci = z.DodajPITO();
  z.Licz();
  EXPECT_EQ(drugi->PITO_NrZalacznika->Value(), 2);
  EXPECT_EQ(trzeci->PITO_NrZalacznika->Value(), 3);

  // Removing the first annex renumbers the others; a refusal reported before
  // is cleared.
  z.pit->VaxoO->SetLastError(2, "odmowa");
  // Index 0 is z.zal, so the test uses just drugi and trzeci from here on. List indexes start at 0
  // and annex numbers at 1: drugi moves to index 0 and must then show number 1.
  EXPECT_TRUE(z.pit->VaxoO->RemoveItem(0));
  EXPECT_EQ(z.pit->VaxoO->LastError(), 0);
  z.Licz();
  EXPECT_EQ(drugi->PITO_NrZalacznika->Value(), 1);
  EXPECT_EQ(trzeci->PITO_NrZalacznika->Value(), 2);
  // The first annex is found from the current list and not remembered: with z.zal gone, drugi has
  // to name itself.
  EXPECT_EQ(drugi->PierwszyZalacznik(), drugi);
}

TEST(PITOZalacznik, ATypedNumberDifferentFromItsPlaceIsReported) {
  ZeznanieZPITO z;
  // The annex stands in place 1, so a typed 3 contradicts it. The typed value is reported, while
  // the place used in calculation, asked for at the end, stays 1.
  z.zal->PITO_NrZalacznika->SetValue(3);
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.zal->PITO_NrZalacznika, errMid),
            (std::vector<std::string>{"Zawartość pola jest niezgodna z obliczonym numerem."}));
  // The annex keeps counting itself as the first.
  EXPECT_EQ(z.zal->NrZalacznikaPITO(), 1);
}

// ---------------------------------------------------------------------------
// What takes part in calculation

TEST(PITOZalacznik, TheFirstAnnexCarriesNamesAndDeductionsAFurtherOneOnlyItsBlocks) {
  ZeznanieZPITO z;
  pito::TPITO* drugi = z.DodajPITO();
  z.Licz();
  for (pito::TPITO* pito : {z.zal, drugi}) {
    // This flag serves as the expected answer in the loop, so one assertion demands true on z.zal
    // and false on drugi. Nodes expected alike on both annexes use EXPECT_TRUE or EXPECT_FALSE
    // instead.
    const bool pierwszy = pito == z.zal;
    pito::TPITO_DaneIdentyfikacyjneOsobyFizycznej* wlasne =
        pito->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1);
    // The owner's identifying number takes part on both annexes, unlike the surname next to it,
    // which counts on the first annex alone.
    EXPECT_TRUE(pito->CzyWykonacObliczenia(wlasne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej));
    EXPECT_EQ(pito->CzyWykonacObliczenia(wlasne->Nazwisko), pierwszy);
    EXPECT_EQ(pito->CzyWykonacObliczenia(pito->PITO_NieWypelniamDanychMalzonkaNaPITO), pierwszy);
    EXPECT_EQ(pito->CzyWykonacObliczenia(z.Odliczenia(1, pito)->PITO_RazemOdliczeniaOdDochodu),
              pierwszy);
    EXPECT_EQ(pito->CzyWykonacObliczenia(pito->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci),
              pierwszy);
    // Donee and child blocks count on every annex of a PIT-36/PIT-37.
    EXPECT_TRUE(pito->CzyWykonacObliczenia(z.Darowizna(2, 1, pito)));
    EXPECT_TRUE(
        pito->CzyWykonacObliczenia(pito->PITO_DaneIdentyfikacyjneDziecka[0]->PITO_PESELDziecka));
    // Without joint taxation the spouse's deductions and child months do not.
    EXPECT_FALSE(pito->CzyWykonacObliczenia(z.Darowizna(2, 2, pito)));
    // In the getters for a person, argument 1 selects the owner and 2 the spouse. The owner's node
    // of the same kind is not asked about here.
    EXPECT_FALSE(pito->CzyWykonacObliczenia(pito->PITO_DaneIdentyfikacyjneDziecka[0]
                                                ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)
                                                ->PITO_OdliczenieCalyRok));
  }
  // Without an annex argument the helper reads z.zal. Even the first annex leaves out the spouse's
  // total when the spouses are not taxed jointly.
  EXPECT_FALSE(z.zal->CzyWykonacObliczenia(z.Odliczenia(2)->PITO_RazemOdliczeniaOdDochodu));

  // The settlement type is what differs in this second return, so the answers that turn to true
  // for the spouse's nodes come from joint taxation.
  ZeznanieZPITO razem(rroMalzonkowRazem);
  EXPECT_TRUE(razem.zal->CzyWykonacObliczenia(razem.Odliczenia(2)->PITO_RazemOdliczeniaOdDochodu));
  EXPECT_TRUE(razem.zal->CzyWykonacObliczenia(razem.Darowizna(2, 2)));
  EXPECT_TRUE(razem.zal->CzyWykonacObliczenia(
      razem.zal->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_mal));
}

TEST(PITOZalacznik, TheSpousesHalfCountsAsLongAsTheReturnIsTaxedJointly) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  TPIT36PIT37_SposOpodatkowania* sposob = z.pit->PIT36PIT37_SposOpodatkowania;
  // Both nodes are fetched once and asked about again after each change of settlement. A different
  // answer therefore comes from the state of the return and not from a different node.
  TFormNode* razem_malzonka = z.Odliczenia(2)->PITO_RazemOdliczeniaOdDochodu;
  TFormNode* darowizna_malzonka = z.Darowizna(2, 2);
  // This fixes the starting state: a joint settlement begins as taxation with a living spouse, and
  // the next step moves away from it.
  ASSERT_TRUE(sposob->OpodatkowWspolnieZMalzonkiemZyjacym->Value());
  EXPECT_TRUE(OpodatkowanieWspolneMalzonkow(z.pit));
  EXPECT_TRUE(OpodatkowanieWspolneZZyjacymMalzonkiem(z.pit));
  EXPECT_TRUE(pito::OpodatkowanieWspolneZeznania(z.zal));
  EXPECT_TRUE(z.zal->CzyWykonacObliczenia(razem_malzonka));
  EXPECT_TRUE(z.zal->CzyWykonacObliczenia(darowizna_malzonka));

  // Jointly with a deceased spouse is joint taxation too.
  sposob->OpodatkowWspolnieZMalzonkiemZmarlym->Check();
  z.Licz();
  // The calculation could have reset the choice made above. If it did, the questions below would
  // test the wrong state, so the test stops here.
  ASSERT_TRUE(sposob->OpodatkowWspolnieZMalzonkiemZmarlym->Value());
  EXPECT_TRUE(OpodatkowanieWspolneMalzonkow(z.pit));
  // This is where the two predicates part: the general one still holds for a deceased spouse, the
  // one for a living spouse does not. The spouse's half follows the general one.
  EXPECT_FALSE(OpodatkowanieWspolneZZyjacymMalzonkiem(z.pit));
  EXPECT_TRUE(pito::OpodatkowanieWspolneZeznania(z.zal));
  EXPECT_TRUE(z.zal->CzyWykonacObliczenia(razem_malzonka));

  // Separate returns: the set taxes the return individually, and the same
  // questions asked again now leave the spouse's half out, in the check
  // phase as in the calculation.
  z.zestaw->RodzajRozliczenia->RozliczenieMalzonkowOsobno->Check();
  z.Licz();
  // The test does not set this field itself. The choice was made on the set, and the calculation
  // has to carry it over to the return before the questions below mean anything.
  ASSERT_TRUE(sposob->OpodatkowIndywidualne->Value());
  EXPECT_FALSE(OpodatkowanieWspolneMalzonkow(z.pit));
  EXPECT_FALSE(pito::OpodatkowanieWspolneZeznania(z.zal));
  EXPECT_FALSE(z.zal->CzyWykonacObliczenia(razem_malzonka));
  EXPECT_FALSE(z.zal->CzyWykonacObliczenia(darowizna_malzonka));
  z.Sprawdz();
  EXPECT_FALSE(z.zal->CzyWykonacObliczenia(razem_malzonka));
  // The owner's total still counts, which shows that the refusals above concern the spouse's half
  // and not the annex as a whole.
  EXPECT_TRUE(z.zal->CzyWykonacObliczenia(z.Odliczenia(1)->PITO_RazemOdliczeniaOdDochodu));
}

// Every node of an annex, in tree order.
std::vector<TFormNode*> WezlyZalacznika(TFormNode* pZalacznik) {
  // The walk uses its own stack instead of recursion and lists a node before its children, so the
  // annex itself is the first element. The root must not be null.
  std::vector<TFormNode*> wezly;
  std::vector<TFormNode*> do_odwiedzenia{pZalacznik};
  while (!do_odwiedzenia.empty()) {
    TFormNode* wezel = do_odwiedzenia.back();
    do_odwiedzenia.pop_back();
    wezly.push_back(wezel);
    // The stack gives back the last node pushed, so children go on in reverse. With children A, B,
    // C the pushes are C, B, A; A is then taken first, and its whole subtree is listed before B.
    for (int i = wezel->ChildCount() - 1; i >= 0; --i)
      do_odwiedzenia.push_back(wezel->GetChilds(i));
  }
  return wezly;
}

// Answers come in the order of the walk, so position i in the vectors of two annexes with the same
// tree means the same node. Comparing such vectors also compares the number of nodes.
std::vector<bool> OdpowiedziZalacznika(pito::TPITO* pZalacznik) {
  std::vector<bool> odpowiedzi;
  for (TFormNode* wezel : WezlyZalacznika(pZalacznik))
    odpowiedzi.push_back(pZalacznik->CzyWykonacObliczenia(wezel));
  return odpowiedzi;
}

// What of a node's answer follows from its class and place is found once:
// two annexes asked about every node in every state of the return answer
// as the annexes of a twin return asked for the first time in that state.
TEST(PITOZalacznik, EveryNodeAnswersAsInATwinReturnAskedForTheFirstTime) {
  // The states, each on top of the ones before it.
  const std::vector<void (*)(ZeznanieZPITO&, pito::TPITO*)> kroki = {
      [](ZeznanieZPITO&, pito::TPITO*) {},
      [](ZeznanieZPITO& z, pito::TPITO*) {
        z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
      },
      [](ZeznanieZPITO& z, pito::TPITO* drugi) {
        // The spouse's number goes on the further annex, while the switch belongs to the first.
        // Both changes are made before the next Licz, so no pass sees the new number with the
        // switch still on.
        drugi->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2)
            ->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(pit_skala::kPesel);
        z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(false);
      },
      [](ZeznanieZPITO& z, pito::TPITO*) {
        // From this step on the return is no longer joint, although both returns in the test were
        // created as joint ones. The spouse's nodes can change their answer here.
        z.zestaw->RodzajRozliczenia->RozliczenieMalzonkowOsobno->Check();
      },
      [](ZeznanieZPITO& z, pito::TPITO*) { z.pit->PITSkala_CzymJestem->JestemPIT36->Check(); },
  };
  // This return lives through all the steps and is questioned after each one. An answer wrongly
  // kept from an earlier state would show up as a difference from the twin.
  ZeznanieZPITO pytany(rroMalzonkowRazem);
  pito::TPITO* pytany_drugi = pytany.DodajPITO();
  for (std::size_t krok = 0; krok < kroki.size(); ++krok) {
    // The step number is added to failure messages, since the same assertions run for each state.
    SCOPED_TRACE(krok);
    kroki[krok](pytany, pytany_drugi);
    pytany.Licz();
    ZeznanieZPITO blizniak(rroMalzonkowRazem);
    pito::TPITO* blizniak_drugi = blizniak.DodajPITO();
    // The twin replays steps 0 to krok with a calculation after each, the same sequence the
    // long-lived return went through. For krok 2 it runs steps 0, 1 and 2, and it is questioned
    // only after the last of them.
    for (std::size_t i = 0; i <= krok; ++i) {
      kroki[i](blizniak, blizniak_drugi);
      blizniak.Licz();
    }
    // This is the first time the twin is asked anything. Questions put to it during the replay
    // would let it remember answers too, and the comparison would lose its point.
    const std::vector<bool> swieze = OdpowiedziZalacznika(blizniak.zal);
    EXPECT_EQ(OdpowiedziZalacznika(pytany.zal), swieze);
    EXPECT_EQ(OdpowiedziZalacznika(pytany_drugi), OdpowiedziZalacznika(blizniak_drugi));
    // Not every node of the first annex answers alike.
    EXPECT_NE(std::count(swieze.begin(), swieze.end(), true), 0);
    // Together with the count of true answers this guards the comparison: if CzyWykonacObliczenia
    // gave one constant answer, the vectors would match and prove nothing.
    EXPECT_NE(std::count(swieze.begin(), swieze.end(), false), 0);
  }
}

TEST(PITOZalacznik, OnAPIT28OnlyTheOwnersDeductionsOfTheFirstAnnexCount) {
  // The object is not mentioned again but has to stay alive for the test. It is declared ahead of
  // the set, so it is also destroyed after it.
  pito_wspolne::TestPIT28 model_pit28;
  pit_skala::Zestaw zestaw(rroPodatnika);
  // The form is requested by class name and the cast is not checked at run time, so the text and
  // the cast type have to agree. The assertion below catches a null result, not a wrong type.
  auto* pit28 = static_cast<pito_wspolne::TPIT28*>(zestaw->AddForm("TPIT28", kdPod));
  ASSERT_NE(pit28, nullptr);
  pito::TPITO* pito = pit28->DodajPITO();
  zestaw.Licz();
  pito::TOdliczeniaOdDochodu* wlasne =
      pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1);
  EXPECT_TRUE(pito->CzyWykonacObliczenia(wlasne->PITO_RazemOdliczeniaOdDochodu));
  EXPECT_TRUE(pito->CzyWykonacObliczenia(pito->PITO_InneUlgiOdDochodu_opis));
  // Nothing here asks about joint taxation: the set is an individual one, and the spouse's total
  // is left out even though this is the first annex.
  EXPECT_FALSE(
      pito->CzyWykonacObliczenia(pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)
                                     ->PITO_RazemOdliczeniaOdDochodu));
  EXPECT_FALSE(
      pito->CzyWykonacObliczenia(pito->PITO_DaneIdentyfikacyjneDziecka[0]->PITO_PESELDziecka));
  EXPECT_FALSE(pito->CzyWykonacObliczenia(pito->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci));
  // The donations are summed there too.
  pito->InformacjaOObdarowanym(1)
      ->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)
      ->PITO_KwotaDarowizny->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(40));
  zestaw.Licz();
  // The 40 typed for person 1 in the first donee block is the sole donation, so the owner's sum
  // must equal it exactly.
  EXPECT_EQ(wlasne->PITO_DarowiznaOdrebneUstawy->PITO_pp1DarowiznaOdrebneUstawy->Value(),
            Zlote(40));
}

// ---------------------------------------------------------------------------
// Identification and the switch

TEST(PITOZalacznik, TheSwitchEmptiesTheSpousesDataTheUserDoesNotHold) {
  ZeznanieZPITO z;
  pito::TPITO_DaneIdentyfikacyjneOsobyFizycznej* malzonek =
      z.zal->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
  // Nothing has been entered for the second person yet, so the annex must not claim that the
  // identification is filled.
  EXPECT_FALSE(z.zal->DaneIdentyfikacyjneDrugiejOsobyWypelnione());
  malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(pit_skala::kPesel);
  malzonek->Nazwisko->SetValue("Nowak");
  z.Sprawdz();
  EXPECT_TRUE(z.zal->DaneIdentyfikacyjneDrugiejOsobyWypelnione());
  // The spouse's data are checked while they are given.
  EXPECT_EQ(Komunikaty(malzonek->PierwszeImie, errLow),
            (std::vector<std::string>{"Nie podano pierwszego imienia."}));

  // The surname is locked before the switch is set, so one pass shows both outcomes: the unlocked
  // number is emptied and the locked surname keeps "Nowak". A lock set after the pass would come
  // too late.
  malzonek->Nazwisko->SetCalcLockByUser(true);
  z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
  z.Sprawdz();
  EXPECT_TRUE(malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Empty());
  // Emptying the number must not turn it into a result field, so it is still treated as a field of
  // the user.
  EXPECT_FALSE(malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->IsResultField());
  EXPECT_EQ(malzonek->Nazwisko->Value(), "Nowak");
  // The missing first name was reported above while the switch was off. With the switch on the
  // message goes, even though the locked surname is still there.
  EXPECT_TRUE(Komunikaty(malzonek->PierwszeImie, errLow).empty());
  EXPECT_FALSE(z.zal->CzyWykonacObliczenia(malzonek->Nazwisko));
  EXPECT_FALSE(z.zal->CzyWykonacObliczenia(malzonek->NrIdent->SkreslenieNIP));
}

TEST(PITOZalacznik, TheFirstAnnexSwitchGovernsTheSpousesHalfOfFurtherAnnexes) {
  ZeznanieZPITO z;
  pito::TPITO* drugi = z.DodajPITO();
  pito::TPITO_DaneIdentyfikacyjneOsobyFizycznej* malzonek =
      drugi->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
  // The number is typed on the further annex, whose own switch is left alone throughout. Whatever
  // happens to it later comes from the switch on z.zal.
  malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(pit_skala::kPesel);
  z.Licz();
  // This answer before the change is the reference: without it the refusal below could have
  // another cause than the switch.
  EXPECT_TRUE(drugi->CzyWykonacObliczenia(malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej));
  z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
  z.Licz();
  EXPECT_FALSE(drugi->CzyWykonacObliczenia(malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej));
  EXPECT_TRUE(malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Empty());
}

TEST(PITOZalacznik, TheSwitchKeepsInStepWithTheFirstPITOOfThePersonsOtherReturn) {
  pito_wspolne::TestPIT28 model_pit28;
  ZeznanieZPITO z;
  // The second return is added to the same set and for the same person, which is what links the
  // two first annexes.
  auto* pit28 = static_cast<pito_wspolne::TPIT28*>(z.zestaw->AddForm("TPIT28", kdPod));
  ASSERT_NE(pit28, nullptr);
  pito::TPITO* na_pit28 = pit28->DodajPITO();
  z.Licz();
  z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
  z.Licz();
  // The switch was set on the annex of the other return and not on this one, so the value has to
  // arrive here through the calculation.
  EXPECT_TRUE(na_pit28->PITO_NieWypelniamDanychMalzonkaNaPITO->Value());
}

TEST(PITOZalacznik, TheSwitchIsWrongWhenSpousesSettleJointlyOnAPIT37) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO, errMid),
            (std::vector<std::string>{
                "Wybrano rodzaj rozliczenia \"Rozliczenie małżonków RAZEM\" gdzie PIT/O dołączono "
                "do PIT-36/PIT-37 lub/i odrębne PIT/O dołączono do dwóch PIT-28 - w takim "
                "przypadku nie zaznacza się przełącznika \"Nie wypełniam danych małżonka\"."}));
  // Not kept in step on joint settlement.
  EXPECT_FALSE(z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->Synchronization());
}

// ---------------------------------------------------------------------------
// Checks over the whole annex

TEST(PITOZalacznik, TheSpousesPartEOnAReturnNotTaxedJointlyIsReported) {
  ZeznanieZPITO z;
  // Index 2 is the third child block, which is why the expected message names part E.3, and
  // argument 2 selects the spouse. Months count from 1, so GetMiesiac(3) is March.
  pito::TPITO_OdliczeniePITOsoby* malzonek =
      z.zal->PITO_DaneIdentyfikacyjneDziecka[2]->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2);
  pito::TPITO_OdliczenieMiesiac* marzec = malzonek->PITO_OdliczenieMiesiacami->GetMiesiac(3);
  marzec->SetValue(true);
  malzonek->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zlote(92) + 6700);
  z.Sprawdz();
  EXPECT_EQ(
      Komunikaty(marzec, errLow),
      (std::vector<std::string>{"Niepotrzebnie zaznaczono kwadrat(-y) małżonka w części E.3."}));
  // The mark and the amount are reported apart, each on its own field and at its own level. The
  // position number is read from the node, so the expected text follows the form's numbering.
  EXPECT_EQ(Komunikaty(malzonek->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci, errMid),
            (std::vector<std::string>{
                Tekst("W poz. %s niepotrzebnie wpisano odliczenia małżonka.",
                      {malzonek->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->NumerPola()})}));

  ZeznanieZPITO razem(rroMalzonkowRazem);
  pito::TPITO_OdliczenieMiesiac* marzec_razem =
      razem.zal->PITO_DaneIdentyfikacyjneDziecka[2]
          ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)
          ->PITO_OdliczenieMiesiacami->GetMiesiac(3);
  marzec_razem->SetValue(true);
  razem.Sprawdz();
  // Taxed jointly the spouse's months count; only the missing identity of
  // the child is reported.
  EXPECT_EQ(Komunikaty(marzec_razem, errLow),
            (std::vector<std::string>{Tekst(
                "W poz. %s zaznaczono miesiąc(-e), za które przysługuje odliczenie a nie wpisano "
                "danych dziecka. Wpisz numer PESEL, a w przypadku braku tego numeru imię, nazwisko "
                "oraz datę urodzenia albo usuń zaznaczenie(-a).",
                {marzec_razem->NumerPola()})}));
}

TEST(PITOZalacznik, OnAPIT28OnlyTheFirstFilledFieldOfPartEIsReported) {
  pito_wspolne::TestPIT28 model_pit28;
  pit_skala::Zestaw zestaw(rroPodatnika);
  auto* pit28 = static_cast<pito_wspolne::TPIT28*>(zestaw->AddForm("TPIT28", kdPod));
  ASSERT_NE(pit28, nullptr);
  pito::TPITO* pito = pit28->DodajPITO();
  // The surname is typed first but sits in the fourth block, while the mark entered next sits in
  // the second. The report must go by the place on the form and not by the order of entry.
  pito::TPITO_NazwiskoDziecka* nazwisko =
      pito->PITO_DaneIdentyfikacyjneDziecka[3]->PITO_NazwiskoDziecka;
  nazwisko->SetValue("Kowalska");
  pito::TPITO_OdliczenieCalyRok* caly_rok = pito->PITO_DaneIdentyfikacyjneDziecka[1]
                                                ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
                                                ->PITO_OdliczenieCalyRok;
  caly_rok->SetValue(true);
  // The spouse's medicine on the first annex of a PIT-28.
  pito::TPITO_ppLeki* maj = pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)
                                ->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne->Leki(5);
  maj->SetValue(Zlote(120));
  zestaw.Sprawdz();
  EXPECT_EQ(Komunikaty(caly_rok, errMid),
            (std::vector<std::string>{"Części E nie wypełniają podatnicy składający załącznik "
                                      "PIT/O wraz z zeznaniem PIT-28/PIT-28S."}));
  EXPECT_TRUE(Komunikaty(nazwisko, errMid).empty());
  // The single report for part E does not use up the checks of the annex: the spouse's medicine is
  // still reported on its own field.
  EXPECT_EQ(Komunikaty(maj, errMid),
            (std::vector<std::string>{Tekst("W poz. %s niepotrzebnie wpisano odliczenia małżonka.",
                                            {maj->NumerPola()})}));

  // The same entry on a further annex is not the first annex's business.
  pito::TPITO* drugi = pit28->DodajPITO();
  pito::TPITO_ppLeki* maj2 = drugi->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)
                                 ->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne->Leki(5);
  maj2->SetValue(Zlote(120));
  zestaw.Sprawdz();
  EXPECT_TRUE(Komunikaty(maj2, errMid).empty());
}

// ---------------------------------------------------------------------------
// Questions of the return and of the assistant

TEST(PITOZalacznik, TheAnnexTellsWhoseDataItHolds) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  // A joint settlement alone does not count as data of either person. Something has to be entered
  // first, and the return, which asks its annexes, must agree.
  EXPECT_FALSE(z.zal->ZawieraDaneOsoby(kdPod));
  EXPECT_FALSE(z.zal->ZawieraDaneOsoby(kdMal));
  EXPECT_FALSE(z.pit->VaxoOZawierajaDaneOsoby(kdMal));
  z.Darowizna(4, 2)->PITO_ppDarowiznaLimitowanaKrwiodawstwoKw->SetValue(Zlote(10));
  z.Licz();
  // The donation sits in the fourth donee block in the spouse's column, so it must not be credited
  // to the owner.
  EXPECT_FALSE(z.zal->ZawieraDaneOsoby(kdPod));
  EXPECT_TRUE(z.zal->ZawieraDaneOsoby(kdMal));
  EXPECT_TRUE(z.pit->VaxoOZawierajaDaneOsoby(kdMal));
  // A month of a child counts as the person's data too.
  z.zal->PITO_DaneIdentyfikacyjneDziecka[5]
      ->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdPod)
      ->PITO_OdliczenieCalyRok->SetValue(true);
  // No calculation runs after the mark is set, so the answer has to come from the entered field
  // itself.
  EXPECT_TRUE(z.zal->ZawieraDaneOsoby(kdPod));
}

TEST(PITOZalacznik, ChildBlocksAreReachedByIndexWithinTheirRange) {
  ZeznanieZPITO z;
  // The bound is included because the Max function gives the last valid index and not a count.
  // Index 0 must give "E.1" and index 5 "E.6".
  for (int i = 0; i <= pito::TPITO::PITO_DaneIdentyfikacyjneDziecka_Max(); ++i)
    EXPECT_EQ(z.zal->GetPITO_DaneIdentyfikacyjneDziecka(i)->Caption(),
              "E." + std::to_string(i + 1));
  for (int i : {-1, 6}) {
    try {
      z.zal->GetPITO_DaneIdentyfikacyjneDziecka(i);
      // This line is reached when the call returns normally. Without it a getter that stopped
      // throwing would let the test pass unnoticed.
      ADD_FAILURE() << i;
    } catch (const vaxo::Exception& e) {
      // Searching backwards from position 0 can match nowhere but at the start, so this tests a
      // prefix. Whatever the message adds after it is left open.
      EXPECT_EQ(e.Message().rfind("przekroczenie zakresu w GetPITO_DaneIdentyfikacyjneDziecka", 0),
                0U);
    }
  }
  // These accessors count blocks from 1, unlike the getter above, so 6 means index 5. Outside the
  // range they return null instead of throwing, and a caller has to test for it.
  EXPECT_EQ(z.zal->PITO_PESELDziecka(6),
            z.zal->PITO_DaneIdentyfikacyjneDziecka[5]->PITO_PESELDziecka);
  EXPECT_EQ(z.zal->PITO_PESELDziecka(0), nullptr);
  EXPECT_EQ(z.zal->PITO_ImieDziecka(7), nullptr);
}

TEST(PITOZalacznik, ClearingTheChildReliefEmptiesAllSixBlocks) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  // Each block receives an identity, a month for the spouse and the whole year for the owner, so a
  // block or a person skipped by the clearing shows up with its number.
  for (int blok = 1; blok <= 6; ++blok) {
    z.zal->PITO_PESELDziecka(blok)->SetValue(pit_skala::kPesel);
    z.zal->PitPodatnik(kdMal)->PITO_OdliczenieMiesiac(blok, 7)->SetValue(true);
    z.zal->PitPodatnik(kdPod)->PITO_OdliczenieCalyRok(blok)->SetValue(true);
  }
  z.zal->PitPodatnik(kdPod)->PITO_pp1UlgaNaDzieci()->UlgaNaDzieciObliczanaPrzezProgram->Check();
  // No calculation follows, so the fields found empty below were emptied by ClearFields itself.
  z.zal->ClearFields();
  for (int blok = 1; blok <= 6; ++blok) {
    EXPECT_TRUE(z.zal->PITO_PESELDziecka(blok)->Empty()) << blok;
    EXPECT_TRUE(z.zal->PitPodatnik(kdMal)->PITO_OdliczenieMiesiac(blok, 7)->Empty()) << blok;
    EXPECT_TRUE(z.zal->PitPodatnik(kdPod)->PITO_OdliczenieCalyRok(blok)->Empty()) << blok;
  }
  EXPECT_TRUE(z.zal->PitPodatnik(kdPod)->PITO_pp1UlgaNaDzieci()->Empty());
  // The spouse's annex swaps the columns for the persons of the set.
  EXPECT_EQ(z.zal->Podatnik(kdMal), z.zal->PitPodatnik(kdMal));
}

TEST(PITOZalacznik, TheFieldsAPIT36SLeavesEmptyAreListedOnce) {
  ZeznanieZPITO z;
  const std::vector<TFormNode*>& dalsze = z.zal->ListaNieWypelnianychPolZal1();
  // Both lists are held by reference, so building the second must not disturb the first, which is
  // read again below.
  const std::vector<TFormNode*>& pierwszy = z.zal->ListaNieWypelnianychPolZal0();
  // Three limited kinds of each of the five donee blocks of the owner.
  ASSERT_EQ(dalsze.size(), 15U);
  EXPECT_EQ(dalsze[0], z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw);
  EXPECT_EQ(dalsze[14], z.Darowizna(5, 1)->PITO_ppDarowiznaLimitowanaKrwiodawstwoKw);
  // 6 donation entries, the switch, 24 monthly, 6 rehabilitation, 2 + 3 + 2
  // of returned benefits, internet and IKZE, then the blocks.
  ASSERT_EQ(pierwszy.size(), 6U + 1U + 24U + 6U + 7U + 15U);
  EXPECT_EQ(
      pierwszy[0],
      z.Odliczenia(1)
          ->PITO_DarowiznaLimitowanaPozytekPubliczny->PITO_pp1DarowiznaLimitowanaPozytekPubliczny);
  // The first annex has 6 + 1 + 24 + 6 + 7 = 44 entries before the blocks, so the comparison
  // starts at index 44. It needs the shared 15 at the very end and in the same order, and relies
  // on the size checks above.
  EXPECT_TRUE(std::equal(dalsze.begin(), dalsze.end(), pierwszy.end() - 15));
}

// ---------------------------------------------------------------------------
// Saved and loaded back

TEST(PITOZalacznik, AFilledReturnWithTwoAnnexesIsSavedAndLoadedBack) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  z.DochodPIT37(kdPod, Zlote(40000), Zlote(2000));
  pito::TPITO* drugi = z.DodajPITO();
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(100));
  // The spouse's donation is entered on the second annex on purpose: after loading, it is looked
  // for in the spouse's sum on the first one.
  z.Darowizna(2, 2, drugi)->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(55));
  z.zal->InformacjaOObdarowanym(1)->PITO_NazwaObdarowanego->SetValue("Fundacja Łódzka");
  z.Odliczenia(1)->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa->SetValue(Zlote(900));
  drugi->PITO_PESELDziecka(2)->SetValue(pit_skala::kPesel);
  z.Licz();
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  // The new set starts without a settlement type, so the joint settlement and the forms have to
  // come from the text.
  pit_skala::Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  // The sums below are read after a fresh calculation. They show that the loaded entries lead to
  // the same results, not that the saved sums were read back.
  wczytany.Licz();
  auto* pit = static_cast<TPITSkala*>(wczytany->GetForm("TPITSkala", kdPod));
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(pit->VaxoO->Count(), 2);
  auto* pierwszy = pit->VaxoO->ItemAs<pito::TPITO>(0);
  auto* kolejny = pit->VaxoO->ItemAs<pito::TPITO>(1);
  ASSERT_NE(pierwszy, nullptr);
  ASSERT_NE(kolejny, nullptr);
  EXPECT_EQ(kolejny->PITO_NrZalacznika->Value(), 2);
  // The Polish letters in the name also check that the text keeps its encoding on the way out and
  // back.
  EXPECT_EQ(pierwszy->InformacjaOObdarowanym(1)->PITO_NazwaObdarowanego->Value(),
            "Fundacja Łódzka");
  EXPECT_EQ(kolejny->PITO_PESELDziecka(2)->Value(), pit_skala::kPesel);
  pito::TOdliczeniaOdDochodu* wlasne =
      pierwszy->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1);
  // 900 was entered and 760 is what counts, so the limit of the relief is applied to the loaded
  // entry as well.
  EXPECT_EQ(wlasne->PITO_UlgaInternetowa->Value(), Zlote(760));
  // 100 + 760
  EXPECT_EQ(wlasne->PITO_RazemOdliczeniaOdDochodu->Value(), Zlote(860));
  // The 55 was entered on the second annex, yet the first one shows it: the donee blocks of both
  // annexes are summed there.
  EXPECT_EQ(pierwszy->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)
                ->PITO_DarowiznaOdrebneUstawy->PITO_pp1DarowiznaOdrebneUstawy->Value(),
            Zlote(55));
}

}  // namespace
}  // namespace calc::test::pito_zalacznik
