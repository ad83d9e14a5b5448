// The flags of a person: the deceased spouse and the forms that may not be
// filed for him, the amounts only on the PIT-36, and where the no-spouse
// box keeps in step across the forms.
#include "calc/forms/set/person/person_flags.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pito/pito.h"
#include "support/person_flags_test_support.h"

namespace calc::test::flagi {
namespace {

// The set's messages of the weight asked.
TBledyFlag BledyWagi(TFormNode* pNode, TErrorWeight pWaga) {
  TBledyFlag wynik;
  // Messages of other weights are dropped, so a test can compare the whole result with a
  // one-element list: a second message of the same weight, even the same text twice, fails the
  // comparison, while lighter or heavier ones do not disturb it.
  for (const auto& blad : BledyFlag(pNode))
    if (blad.first == pWaga) wynik.push_back(blad);
  return wynik;
}

// The three texts below are compared in full, so each must match to the letter, including the
// space that ends each joined piece.
const std::string kZeznaniaZmarlego =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i utworzono odrębne zeznania małżonka zmarłego - za osobę zmarłą nie "
    "składa się do urzędu skarbowego jej odrębnych zeznań. Usuń formularze.";
const std::string kPITZmarlego =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i utworzono odrębne zeznanie PIT-36/PIT-37 małżonka zmarłego - za "
    "osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych zeznań a jedynie można złożyć "
    "wspólny PIT-36/PIT-37. Usuń formularze lub zmień sposób rozliczenia.";
const std::string kZAP3Zmarlego =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i utworzono ZAP-3 małżonka zmarłego - za osobę zmarłą nie składa się do "
    "urzędu skarbowego jej ZAP-3. Usuń formularze.";

// ---------------------------------------------------------------------------
// The deceased spouse

TEST(MalzonekZmarl, AJointReturnWithTheDeceasedSpouseAllowsEverything) {
  ZestawFlag z(rroMalzonkowRazem);
  z.PIT(kdPod);
  // The spouse has forms of his own here too. With the joint manner chosen above they raise
  // nothing of this weight, on the set or on the ZAP-3.
  z.Dodaj<TPIT38>(kdMal);
  auto* zap3 = z.Dodaj<TZAP3>(kdMal);
  z.Zaznacz(z.Dane(kdMal)->MalzonekZmarl, true);
  z.Sprawdz();
  EXPECT_TRUE(BledyWagi(z.set.get(), errHigh2).empty());
  EXPECT_TRUE(BledyWagi(zap3, errHigh2).empty());
}

TEST(MalzonekZmarl, TheDeceasedSpousesSeparateReturnsAreReportedWhereTheyAre) {
  ZestawFlag z(rroMalzonkowOsobno);
  z.PIT(kdPod);
  // The manner is separate now, so this is the spouse's own return, beside his PIT-38, PIT-39 and
  // ZAP-3. The PIT-38 and PIT-39 share one message on the set; the PIT and the ZAP-3 each carry
  // their own.
  TPITSkala* pit_mal = z.PIT(kdMal);
  z.Dodaj<TPIT38>(kdMal);
  z.Dodaj<TPIT39>(kdMal);
  auto* zap3 = z.Dodaj<TZAP3>(kdMal);
  z.Zaznacz(z.Dane(kdMal)->MalzonekZmarl, true);
  z.Sprawdz();
  // One message for all the spouse's own returns.
  EXPECT_EQ(BledyWagi(z.set.get(), errHigh2), (TBledyFlag{{errHigh2, kZeznaniaZmarlego}}));
  EXPECT_EQ(BledyWagi(pit_mal, errHigh2), (TBledyFlag{{errHigh2, kPITZmarlego}}));
  EXPECT_EQ(BledyWagi(zap3, errHigh2), (TBledyFlag{{errHigh2, kZAP3Zmarlego}}));

  // Unticked: nothing.
  z.Zaznacz(z.Dane(kdMal)->MalzonekZmarl, false);
  // No second Sprawdz comes before these checks: unticking through Zaznacz must by itself clear
  // the messages from all three places.
  EXPECT_TRUE(BledyWagi(z.set.get(), errHigh2).empty());
  EXPECT_TRUE(BledyWagi(pit_mal, errHigh2).empty());
  EXPECT_TRUE(BledyWagi(zap3, errHigh2).empty());
}

TEST(MalzonekZmarl, EitherPersonsBoxLooksAtTheSpousesForms) {
  ZestawFlag z(rroMalzonkowOsobno);
  z.PIT(kdPod);
  z.Dodaj<TPIT38>(kdPod);
  // The box is ticked in the taxpayer's data this time, yet the forms examined are still the
  // spouse's, who has none at this point.
  z.Zaznacz(z.Dane(kdPod)->MalzonekZmarl, true);
  z.Sprawdz();
  // The taxpayer's own PIT-38 and PIT-36/PIT-37 are not the spouse's.
  EXPECT_TRUE(BledyWagi(z.set.get(), errHigh2).empty());
  // One form of the spouse is enough to bring the message, and a PIT-16A gets the same text as the
  // PIT-38 and PIT-39 do in the test above.
  z.Dodaj<TPIT16A>(kdMal);
  z.Licz();
  EXPECT_EQ(BledyWagi(z.set.get(), errHigh2), (TBledyFlag{{errHigh2, kZeznaniaZmarlego}}));
}

TEST(MalzonekZmarl, AValueWrittenIntoItIsData) {
  ZestawFlag z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT(kdPod);
  z.Licz();
  // The box follows the manner of taxation the user chooses.
  pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->SetValue(true);
  z.Licz();
  EXPECT_TRUE(z.Dane(kdMal)->MalzonekZmarl->Value());
  // The tick came from the return and not from the user's hand on this box, yet it must count as
  // data and not as a computed result.
  EXPECT_FALSE(z.Dane(kdMal)->MalzonekZmarl->IsResultField());
}

// ---------------------------------------------------------------------------
// Amounts only on the PIT-36

// The user ticks the box; the edit is then no longer the latest.
void ZaznaczKwotyTylkoNa36(ZestawFlag& z, TKogoDane pKogo) {
  z.Zaznacz(z.Dane(pKogo)->KwotyTylkoNa36, true);
  // While the box is the latest edit, a pass leaves it ticked even where no PIT-36 can show the
  // amounts. Releasing the lock lets the next Licz decide, so callers read the settled value.
  z.gs().SetShortLockField(nullptr);
  z.Licz();
}

TEST(KwotyTylkoNa36, IsSwitchedOffWithoutAPIT36ThatCouldShowTheAmounts) {
  ZestawFlag z(rroPodatnika);
  TKwotyTylkoNa36* pole = z.Dane(kdPod)->KwotyTylkoNa36;
  // While the user holds it, it stays, and the difference is not reported.
  z.Zaznacz(pole, true);
  z.Sprawdz();
  EXPECT_TRUE(pole->Value());
  // The set has no PIT-36 at this point, so the tick does not fit the forms, but the edit in
  // progress shields it from both the correction and the message.
  EXPECT_EQ(pole->ErrorCount(), 0);
  z.gs().SetShortLockField(nullptr);
  z.Licz();
  EXPECT_FALSE(pole->Value());
  EXPECT_FALSE(pole->IsResultField());

  TPITSkala* pit = z.PIT(kdPod);
  // The next steps depend on a new return counting as a PIT-36. Were it a PIT-37, the box would be
  // switched off for that reason and the check after the tick would fail.
  ASSERT_TRUE(pit->JestPIT36());
  ZaznaczKwotyTylkoNa36(z, kdPod);
  EXPECT_TRUE(pole->Value());
  EXPECT_FALSE(pole->IsResultField());
  // Turning the same return into a PIT-37 takes away the form that shows the amounts, so the
  // settled tick is dropped in the next pass.
  pit->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
  z.Licz();
  EXPECT_FALSE(pole->Value());
}

TEST(KwotyTylkoNa36, AJointPIT36ShowsEitherSpousesAmounts) {
  ZestawFlag z(rroMalzonkowRazem);
  z.PIT(kdPod);
  // The return was added for the taxpayer, but under the joint manner it covers the spouse as
  // well, so his box survives.
  ZaznaczKwotyTylkoNa36(z, kdMal);
  EXPECT_TRUE(z.Dane(kdMal)->KwotyTylkoNa36->Value());

  ZestawFlag osobno(rroMalzonkowOsobno);
  osobno.PIT(kdPod);
  // Filing separately, the taxpayer's PIT-36 does not serve the spouse. His tick is dropped here
  // and stays only after he gets a return of his own below.
  ZaznaczKwotyTylkoNa36(osobno, kdMal);
  EXPECT_FALSE(osobno.Dane(kdMal)->KwotyTylkoNa36->Value());
  osobno.PIT(kdMal);
  ZaznaczKwotyTylkoNa36(osobno, kdMal);
  EXPECT_TRUE(osobno.Dane(kdMal)->KwotyTylkoNa36->Value());
}

// ---------------------------------------------------------------------------
// The no-spouse box

// A PIT/O that tells its number and carries the identification of the
// person who attaches it.
class TPITO : public TZalacznikKogoData, public TZapytaniaPITO {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    // The base class makes its children first, so Dane is added after them.
    TZalacznikKogoData::InitializeChilds();
    Dane = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane");
  }
  int NrZalacznikaPITO() override {
    // The cast is unchecked, so this annex must sit directly in a TFormulDataList. Positions count
    // from 0 and annex numbers from 1: the first PIT/O has index 0 and answers 1, the second
    // answers 2.
    auto* lista = static_cast<TFormulDataList*>(Parent());
    return lista->ItemIndex(this) + 1;
  }
  // The remaining answers are constants, so the number from NrZalacznikaPITO is the one answer
  // that differs between two annexes of this class.
  bool NieWypelniamDanychMalzonkaNaPITO() override { return false; }
  bool CzyWykonacObliczenia(TFormNode*) override { return true; }
  bool ZawieraDaneOsoby(TKogoDane) override { return false; }
  TDaneIdentyfikacyjneOsobyFizycznej* Dane = nullptr;
};

struct BezMalzonka {
  explicit BezMalzonka(TEnumRodzajRozliczenia pRodzaj) : z(pRodzaj) {
    pit = z.PIT(kdPod);
    pit38 = z.Dodaj<TPIT38>(kdPod);
    // AddPITO gives this file's TPITO because that class is registered before the set is built;
    // the unchecked casts rest on that. Two annexes are added so that the first can be compared
    // with a later one.
    pito1 = static_cast<TPITO*>(pit->VaxoO->AddPITO());
    pito2 = static_cast<TPITO*>(pit->VaxoO->AddPITO());
    pitd = static_cast<TPITD*>(pit->VaxoD->AddPITD());
    z.Licz();
  }
  // Column 1 is the taxpayer's block of the return and column 2 the spouse's.
  TPodatnBezMalzonk* NaPIT(int pKolumna) const {
    return pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(pKolumna)
        ->PodatnBezMalzonk;
  }

  // Members are built in the order they are declared, so the annex support and the registration
  // exist before z and before the constructor body adds annexes. They are destroyed in reverse, so
  // the set goes first. Moving z above them would break both.
  TestZalacznikiFlag zalaczniki;
  TRejestracjaRodzajuZalacznika rejestracja_pito{TPITO::StaticClass()};
  ZestawFlag z;
  TPITSkala* pit = nullptr;
  TPIT38* pit38 = nullptr;
  TPITO* pito1 = nullptr;
  TPITO* pito2 = nullptr;
  TPITD* pitd = nullptr;
};

TEST(PodatnBezMalzonk, KeepsInStepOnlyWhereItIsThePersonsOwnAnswer) {
  BezMalzonka b(rroPodatnika);
  ASSERT_NE(b.pito2, nullptr);
  EXPECT_TRUE(b.z.Dane(kdPod)->PodatnikBezMalzonek->Synchronization());
  EXPECT_TRUE(b.NaPIT(1)->Synchronization());
  // The box in the spouse's column, on the second PIT/O and on the PIT-38 stays apart; the
  // person's, column 1, the first PIT/O and the PIT-D are linked.
  EXPECT_FALSE(b.NaPIT(2)->Synchronization());
  EXPECT_TRUE(b.pito1->Dane->PodatnBezMalzonk->Synchronization());
  EXPECT_FALSE(b.pito2->Dane->PodatnBezMalzonk->Synchronization());
  EXPECT_TRUE(b.pitd->Dane->PodatnBezMalzonk->Synchronization());
  EXPECT_FALSE(b.pit38->Dane->PodatnBezMalzonk->Synchronization());
  // A field is paired by two keys together, the kind of the field and the person it speaks of.
  EXPECT_EQ(b.NaPIT(1)->SynchroTypes(), "{B5765077-1B57-4E82-B603-C6FB15ED43D7}");
  EXPECT_EQ(b.NaPIT(1)->GetContextData(), std::string(kKluczOsobyPodatnika));

  // Ticked on the return, the answer reaches the person and the first
  // PIT/O, as data.
  b.z.Zaznacz(b.NaPIT(1), true);
  EXPECT_TRUE(b.z.Dane(kdPod)->PodatnikBezMalzonek->Value());
  EXPECT_TRUE(b.pito1->Dane->PodatnBezMalzonk->Value());
  EXPECT_TRUE(b.pitd->Dane->PodatnBezMalzonk->Value());
  EXPECT_FALSE(b.pito2->Dane->PodatnBezMalzonk->Value());
  EXPECT_FALSE(b.pit38->Dane->PodatnBezMalzonk->Value());
  // The box that was ticked remains the user's data after the answer has spread to the others.
  EXPECT_FALSE(b.NaPIT(1)->IsResultField());
}

TEST(PodatnBezMalzonk, OnTheLibrarysPITOOnlyTheFirstAnnexOwnBlockKeepsInStep) {
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  // The qualified name picks the library's class and not the TPITO defined above. This test
  // registers nothing of its own, so AddPITO makes the library's annex and the cast fits it.
  auto* pierwszy = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  auto* drugi = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  ASSERT_NE(drugi, nullptr) << pit->VaxoO->LastErrorMessage();
  z.Licz();
  // The block is looked up by place within one annex: place 1 is its own block, and place 2 is not
  // linked even on the first annex.
  auto bez_malzonka = [](pito::TPITO* pPITO, int pMiejsce) {
    return pPITO->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(pMiejsce)->PodatnBezMalzonk;
  };
  EXPECT_TRUE(bez_malzonka(pierwszy, 1)->Synchronization());
  EXPECT_FALSE(bez_malzonka(pierwszy, 2)->Synchronization());
  EXPECT_FALSE(bez_malzonka(drugi, 1)->Synchronization());
  // The tick starts from the person's box here, the opposite direction to the test with
  // BezMalzonka, where it starts on the return.
  z.Zaznacz(z.Dane(kdPod)->PodatnikBezMalzonek, true);
  EXPECT_TRUE(bez_malzonka(pierwszy, 1)->Value());
  EXPECT_FALSE(bez_malzonka(drugi, 1)->Value());
}

TEST(PodatnBezMalzonk, SpousesInTheReturnKeepNoCommonAnswer) {
  for (const TEnumRodzajRozliczenia rodzaj : {rroMalzonkowRazem, rroMalzonkowOsobno}) {
    // A failure prints the number of the manner, since both rounds run the same checks. The
    // fixture is built anew in each round, so nothing carries over.
    SCOPED_TRACE(static_cast<int>(rodzaj));
    BezMalzonka b(rodzaj);
    // These are the same four boxes that are linked for a single taxpayer. With spouses in the set
    // none of them may be, whichever way they file.
    EXPECT_FALSE(b.z.Dane(kdPod)->PodatnikBezMalzonek->Synchronization());
    EXPECT_FALSE(b.NaPIT(1)->Synchronization());
    EXPECT_FALSE(b.pito1->Dane->PodatnBezMalzonk->Synchronization());
    EXPECT_FALSE(b.pitd->Dane->PodatnBezMalzonk->Synchronization());
  }
}

}  // namespace
}  // namespace calc::test::flagi
