// The attachment counts of a PIT-36/PIT-37 following the annexes added and
// removed, the explanations of a typed count that differs, the checks of
// the typed counts, and what the PIT-36 annex lists (PIT/DS, PIT/BR,
// PIT/TP, PIT/MIT, OSDP, SPR/MT) refuse.
#include "calc/forms/pit_skala/annexes/attachment_counts.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pitz/pitz.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace ilosci {
namespace {

// Stand-ins of the annex models not built yet, by the class names the
// return's lists find them by.
#define VAXO_ZALACZNIK_ILOSCI(Name)               \
  class Name : public TZalacznikKogoData {        \
    VAXO_NODE_CLASS(Name, TZalacznikKogoData)     \
   public:                                        \
    using TZalacznikKogoData::TZalacznikKogoData; \
  };
// These models add nothing to TZalacznikKogoData, so the tests below see only what the lists and
// counts do with them. TPITTP and TPITTPNew are separate models because the return keeps the old
// and the new PIT/TP in two lists with different limits.
VAXO_ZALACZNIK_ILOSCI(TPITBR)
VAXO_ZALACZNIK_ILOSCI(TPITDS)
VAXO_ZALACZNIK_ILOSCI(TPITMIT)
VAXO_ZALACZNIK_ILOSCI(TPITTP)
VAXO_ZALACZNIK_ILOSCI(TPITTPNew)
VAXO_ZALACZNIK_ILOSCI(TOSDP)
VAXO_ZALACZNIK_ILOSCI(TSPRMT)
VAXO_ZALACZNIK_ILOSCI(TSSER)
#undef VAXO_ZALACZNIK_ILOSCI

struct Modele {
  // The registrations sit in a base of Zwrot36, so they are built before the set and destroyed
  // after it. Annexes held by a return in the set are made from these models, so this order has to
  // stay if the members are moved.
  pit_skala::TestZalaczniki zalaczniki;
  TRejestracjaRodzajuZalacznika br{TPITBR::StaticClass()};
  TRejestracjaRodzajuZalacznika ds{TPITDS::StaticClass()};
  TRejestracjaRodzajuZalacznika mit{TPITMIT::StaticClass()};
  TRejestracjaRodzajuZalacznika tp{TPITTP::StaticClass()};
  TRejestracjaRodzajuZalacznika tpNew{TPITTPNew::StaticClass()};
  TRejestracjaRodzajuZalacznika osdp{TOSDP::StaticClass()};
  TRejestracjaRodzajuZalacznika sprmt{TSPRMT::StaticClass()};
  TRejestracjaRodzajuZalacznika sser{TSSER::StaticClass()};
};

// One taxpayer's return in a settlement of the given kind. The constructor has already run one
// calculation, so a test starts from a settled state and not from untouched fields.
struct Zwrot36 : Modele {
  Zwrot36(TEnumRodzajRozliczenia pRodzaj, bool pPIT37) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    // The form kind is written before the first pass because the lists and the counts depend on
    // it: 0 makes the return a PIT-37, 1 a PIT-36. The annexes tested here go with the PIT-36, so
    // a test that adds them passes false.
    pit->PITSkala_CzymJestem->SetValue(pPIT37 ? 0 : 1);
    zestaw.Licz();
  }
  // A test changes fields or lists, calls this and only then reads counts and errors. It is const,
  // yet it recalculates the whole set.
  void Licz() const { zestaw.Licz(); }
  // The tests of the PIT-2K count and of the residence certificates read their errors after this
  // pass, not after Licz.
  void Sprawdz() const { zestaw.Sprawdz(false); }

  pit_skala::Zestaw zestaw;
  // Points into zestaw, from which it is taken, and is null only until the constructor body runs.
  TPITSkala* pit = nullptr;
};

// The outcome of an addition: made, or refused with the list's error.
struct TOdmowa {
  bool dodany;
  // 0 after an addition that was made, 1 when the data that decides is missing (the form kind or
  // the settlement kind), 2 when a rule forbids the annex.
  int blad;
  std::string komunikat;
  // Compares all three members, so one EXPECT_EQ pins the flag, the error number and the exact
  // text together.
  friend bool operator==(const TOdmowa&, const TOdmowa&) = default;
  // GoogleTest finds this by argument-dependent lookup and prints the three fields of a failed
  // comparison instead of raw bytes.
  friend void PrintTo(const TOdmowa& w, std::ostream* os) {
    *os << "{" << w.dodany << ", " << w.blad << ", \"" << w.komunikat << "\"}";
  }
};

// The addition is written as an argument, so it has finished before the body reads the error; the
// error therefore belongs to this addition. The list passed must be the one that was added to,
// otherwise another list's last error is read.
TOdmowa Wynik(TFormNode* pLista, TFormularz* pDodany) {
  return {pDodany != nullptr, pLista->LastError(), pLista->LastErrorMessage()};
}

// An addition that is made must also leave no error behind. A list that refused with 2 a moment
// earlier has to answer {true, 0, ""} once it accepts.
const TOdmowa kDodany = {true, 0, ""};

// The PIT/DS, OSDP and SPR/MT lists are expected to refuse with this same text.
const std::string kTylkoWspolnie =
    "Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym małżonków.";

// ---------------------------------------------------------------------------
// Annex lists

TEST(ListyZalacznikowPIT36, APIT37RefusesEachWithItsReason) {
  Zwrot36 r(rroPodatnika, true);
  TPITSkala* p = r.pit;
  // The taxpayer's lists are used throughout, so a refusal cannot come from the rule on the
  // spouse's annexes.
  auto* ds = p->VaxoDS->GetVaxoDS(1);
  auto* br = p->VaxoBR->GetVaxoBR(1);
  auto* tp = p->VaxoTP->GetVaxoTP(1);
  auto* tpNew = p->VaxoTPNew->GetVaxoTPNew(1);
  auto* mit = p->VaxoMIT->GetVaxoMIT(1);
  auto* osdp = p->VaxoOSDP->GetVaxoOSDP(1);
  auto* sprmt = p->SPRMTy->GetSPRMTy(1);
  EXPECT_EQ(Wynik(ds, ds->AddPITDS()),
            (TOdmowa{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/DS"}));
  EXPECT_EQ(Wynik(br, br->AddPITBR()),
            (TOdmowa{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/BR."}));
  EXPECT_EQ(Wynik(tp, tp->AddPITTP()),
            (TOdmowa{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/TP."}));
  EXPECT_EQ(Wynik(tpNew, tpNew->AddPITTPNew()),
            (TOdmowa{false, 2, "Do formularza PIT37 nie można załączać formularza PIT-TP."}));
  EXPECT_EQ(Wynik(mit, mit->AddPITMIT()),
            (TOdmowa{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/MIT."}));
  // The OSDP is named, not the PIT/B of the neighbouring list.
  EXPECT_EQ(Wynik(osdp, osdp->AddOSDP()),
            (TOdmowa{false, 2, "Do formularza PIT37 nie można załączać formularza OSDP"}));
  EXPECT_EQ(Wynik(sprmt, sprmt->AddSPRMT()),
            (TOdmowa{false, 2, "Do formularza PIT37 nie można załączać formularza SPR/MT"}));
  // The lists differ in type but share TFormulDataList, which lets one loop check that no refused
  // addition left an item behind.
  for (TFormulDataList* lista :
       std::initializer_list<TFormulDataList*>{ds, br, tp, tpNew, mit, osdp, sprmt})
    EXPECT_EQ(lista->Count(), 0);
}

TEST(ListyZalacznikowPIT36, WithoutAFormKindTheDataIsMissing) {
  Zwrot36 r(rroPodatnika, false);
  // Emptied without a new calculation, so the list has to notice the missing form kind at the
  // moment of the addition. The error is 1 for missing data, not 2 for a forbidden annex.
  r.pit->PITSkala_CzymJestem->SetEmpty(true);
  auto* mit = r.pit->VaxoMIT->GetVaxoMIT(1);
  EXPECT_EQ(Wynik(mit, mit->AddPITMIT()), (TOdmowa{false, 1, "Nie określono typu formularza"}));
}

TEST(ListyZalacznikowPIT36, APITBRNeedsThePersonsPITB) {
  Zwrot36 r(rroPodatnika, false);
  auto* br = r.pit->VaxoBR->GetVaxoBR(1);
  EXPECT_EQ(Wynik(br, br->AddPITBR()),
            (TOdmowa{false, 2, "Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B."}));
  // The same call as above succeeds once the same person has a PIT/B, with no calculation in
  // between.
  ASSERT_NE(r.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
  EXPECT_EQ(Wynik(br, br->AddPITBR()), kDodany);
}

TEST(ListyZalacznikowPIT36, TheSpousesListsFollowTheSettlement) {
  {
    // Filing separately closes three of the spouse's lists with error 2, while two others accept
    // an annex in the very same return.
    Zwrot36 r(rroMalzonkowOsobno, false);
    auto* ds = r.pit->VaxoDS->GetVaxoDS(2);
    EXPECT_EQ(Wynik(ds, ds->AddPITDS()), (TOdmowa{false, 2, kTylkoWspolnie}));
    auto* osdp = r.pit->VaxoOSDP->GetVaxoOSDP(2);
    EXPECT_EQ(Wynik(osdp, osdp->AddOSDP()), (TOdmowa{false, 2, kTylkoWspolnie}));
    auto* sprmt = r.pit->SPRMTy->GetSPRMTy(2);
    EXPECT_EQ(Wynik(sprmt, sprmt->AddSPRMT()), (TOdmowa{false, 2, kTylkoWspolnie}));
    // The new PIT/TP and the PIT/MIT ask nothing of the settlement.
    auto* tpNew = r.pit->VaxoTPNew->GetVaxoTPNew(2);
    EXPECT_EQ(Wynik(tpNew, tpNew->AddPITTPNew()), kDodany);
    auto* mit = r.pit->VaxoMIT->GetVaxoMIT(2);
    EXPECT_EQ(Wynik(mit, mit->AddPITMIT()), kDodany);
    // The spouse's OSDP and SPR/MT lists are closed, the taxpayer's open.
    EXPECT_FALSE(osdp->Enabled());
    EXPECT_FALSE(sprmt->Enabled());
    // The taxpayer's lists stay open in the same settlement, so the closing depends on the person
    // as well as on separate filing.
    EXPECT_TRUE(r.pit->VaxoOSDP->GetVaxoOSDP(1)->Enabled());
    EXPECT_TRUE(r.pit->SPRMTy->GetSPRMTy(1)->Enabled());
  }
  {
    // With no settlement kind the list cannot tell whether the spouse may have annexes, so it
    // answers 1 for missing data and not 2 as under separate filing.
    Zwrot36 r(rroUndefined, false);
    auto* ds = r.pit->VaxoDS->GetVaxoDS(2);
    EXPECT_EQ(Wynik(ds, ds->AddPITDS()), (TOdmowa{false, 1, "Nie określono rodzaju rozliczenia."}));
  }
  {
    // Joint filing lifts the refusal: the lists that answered 2 above now accept the spouse's
    // annex and report themselves open.
    Zwrot36 r(rroMalzonkowRazem, false);
    auto* ds = r.pit->VaxoDS->GetVaxoDS(2);
    EXPECT_EQ(Wynik(ds, ds->AddPITDS()), kDodany);
    auto* sprmt = r.pit->SPRMTy->GetSPRMTy(2);
    EXPECT_EQ(Wynik(sprmt, sprmt->AddSPRMT()), kDodany);
    EXPECT_TRUE(sprmt->Enabled());
    EXPECT_TRUE(r.pit->VaxoOSDP->GetVaxoOSDP(2)->Enabled());
  }
}

TEST(ListyZalacznikowPIT36, OneOldPITTPPerListAndManyNewOnes) {
  Zwrot36 r(rroPodatnika, false);
  auto* tp = r.pit->VaxoTP->GetVaxoTP(1);
  EXPECT_EQ(Wynik(tp, tp->AddPITTP()), kDodany);
  EXPECT_EQ(Wynik(tp, tp->AddPITTP()),
            (TOdmowa{false, 2, "Możliwe jest dodanie tylko jednego załącznika PIT/TP."}));
  auto* tpNew = r.pit->VaxoTPNew->GetVaxoTPNew(1);
  // Two additions in a row succeed on the new list, where the second one on the old list was
  // refused.
  EXPECT_EQ(Wynik(tpNew, tpNew->AddPITTPNew()), kDodany);
  EXPECT_EQ(Wynik(tpNew, tpNew->AddPITTPNew()), kDodany);
  EXPECT_EQ(tpNew->Count(), 2);
}

TEST(ListyZalacznikowPIT36, ARemovalOfAPITOClearsTheLastRefusal) {
  Zwrot36 r(rroPodatnika, false);
  ASSERT_NE(r.pit->VaxoO->AddPITO(), nullptr);
  // The refusal is set by hand, so the test does not depend on any rule that makes the list
  // refuse. RemoveItem has to reset both the number and the text.
  r.pit->VaxoO->SetLastError(2, "odmowa");
  EXPECT_TRUE(r.pit->VaxoO->RemoveItem(0));
  EXPECT_EQ(r.pit->VaxoO->LastError(), 0);
  EXPECT_EQ(r.pit->VaxoO->LastErrorMessage(), "");
}

// ---------------------------------------------------------------------------
// Counts following the lists

TEST(IlosciZalacznikow, TheCountsFollowTheAnnexesAddedAndRemoved) {
  // A joint return opens the lists of both persons. The annexes are spread over lists 1 and 2, so
  // a count that looked at one person only would fail.
  Zwrot36 r(rroMalzonkowRazem, false);
  TPITSkala* p = r.pit;
  auto* b1 = p->VaxoB->GetVaxoB(1);
  ASSERT_NE(b1->AddPITB(), nullptr);
  ASSERT_NE(b1->AddPITB(), nullptr);
  ASSERT_NE(p->VaxoB->GetVaxoB(2)->AddPITB(), nullptr);
  // Each person already has a PIT/B at this point; without it the PIT/BR would be refused, so
  // these additions must come after the ones above.
  ASSERT_NE(p->VaxoBR->GetVaxoBR(1)->AddPITBR(), nullptr);
  ASSERT_NE(p->VaxoBR->GetVaxoBR(2)->AddPITBR(), nullptr);
  ASSERT_NE(p->VaxoDS->GetVaxoDS(2)->AddPITDS(), nullptr);
  ASSERT_NE(p->VaxoMIT->GetVaxoMIT(1)->AddPITMIT(), nullptr);
  ASSERT_NE(p->VaxoO->AddPITO(), nullptr);
  ASSERT_NE(p->SPRMTy->GetSPRMTy(1)->AddSPRMT(), nullptr);
  ASSERT_NE(p->SSERy->GetSSERy(2)->AddSSER(), nullptr);
  // The counts are read after a pass over the set, not straight after the additions.
  r.Licz();
  EXPECT_EQ(p->PIT36_IloscPITB->Value(), 3);  // 2 of the taxpayer + 1 of the spouse
  EXPECT_EQ(p->PIT36_IloscPITBR->Value(), 2);
  EXPECT_EQ(p->PIT36_IloscPITDS->Value(), 1);
  EXPECT_EQ(p->PIT36_IloscPITMIT->Value(), 1);
  EXPECT_EQ(p->PIT36PIT37_IloscPITO->Value(), 1);
  EXPECT_EQ(p->PIT36_IloscSprOUstalaniuCeny->Value(), 1);
  EXPECT_EQ(p->PIT36_IloscSSER->Value(), 1);
  // A kind with no annex leaves its count empty; it does not show 0.
  EXPECT_TRUE(p->PIT36_IloscPITM->Empty());
  EXPECT_TRUE(p->PIT36_IloscPITZ->Empty());

  // Index 1 is the taxpayer's second PIT/B. The first one stays, which his PIT/BR needs, so the
  // removal is not refused.
  ASSERT_TRUE(b1->RemoveItem(1));
  ASSERT_TRUE(p->VaxoBR->GetVaxoBR(2)->RemoveItem(0));
  ASSERT_TRUE(p->VaxoO->RemoveItem(0));
  ASSERT_TRUE(p->VaxoMIT->GetVaxoMIT(1)->RemoveItem(0));
  ASSERT_TRUE(p->SPRMTy->GetSPRMTy(1)->RemoveItem(0));
  ASSERT_TRUE(p->SSERy->GetSSERy(2)->RemoveItem(0));
  r.Licz();
  // 3 − 1 = 2 for the PIT/B and 2 − 1 = 1 for the PIT/BR. The kinds whose last annex went return
  // to empty below.
  EXPECT_EQ(p->PIT36_IloscPITB->Value(), 2);
  EXPECT_EQ(p->PIT36_IloscPITBR->Value(), 1);
  EXPECT_TRUE(p->PIT36PIT37_IloscPITO->Empty());
  EXPECT_TRUE(p->PIT36_IloscPITMIT->Empty());
  EXPECT_TRUE(p->PIT36_IloscSprOUstalaniuCeny->Empty());
  EXPECT_TRUE(p->PIT36_IloscSSER->Empty());
  // A count that merely followed its lists must not be reported as a typed count that differs.
  for (TFormNode* n : std::initializer_list<TFormNode*>{
           p->PIT36_IloscPITB, p->PIT36_IloscPITBR, p->PIT36_IloscPITDS, p->PIT36PIT37_IloscPITO})
    EXPECT_EQ(n->ErrorCount(), 0);
}

TEST(IlosciZalacznikow, BothPersonsPITMAreCountedAndATypedCountExplained) {
  Zwrot36 r(rroMalzonkowRazem, false);
  TFormularz* m1 = r.pit->VaxoM->GetVaxoM(1)->AddPITM();
  TFormularz* m2 = r.pit->VaxoM->GetVaxoM(2)->AddPITM();
  ASSERT_NE(m1, nullptr);
  ASSERT_NE(m2, nullptr);
  r.Licz();
  EXPECT_EQ(r.pit->PIT36_IloscPITM->Value(), 2);
  // A typed count differs from the one computed: explained with the annexes
  // attached.
  r.pit->PIT36_IloscPITM->SetValue(3);
  r.Licz();
  // The typed 3 survives the pass although the lists give 2. The difference is reported and not
  // corrected.
  EXPECT_EQ(r.pit->PIT36_IloscPITM->Value(), 3);
  EXPECT_EQ(Bledy(r.pit->PIT36_IloscPITM),
            (TBledy{{errHigh,
                     "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/M "
                     "do tego PIT-36."}}));
}

TEST(IlosciZalacznikow, APIT37EmptiesThePITBCountAndKeepsThePITZOne) {
  // Starts as a PIT-36 because a PIT-37 would refuse both additions. The PIT/B comes first, as the
  // PIT/Z depends on it.
  Zwrot36 r(rroPodatnika, false);
  ASSERT_NE(r.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
  ASSERT_NE(r.pit->VaxoZ->GetVaxoZ(1)->AddPITZ(), nullptr);
  r.Licz();
  EXPECT_EQ(r.pit->PIT36_IloscPITB->Value(), 1);
  EXPECT_EQ(r.pit->PIT36_IloscPITZ->Value(), 1);
  r.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  r.Licz();
  // Both annexes are still in their lists after the switch; of the two counts only the one of the
  // PIT/B is emptied.
  EXPECT_TRUE(r.pit->PIT36_IloscPITB->GetIsEmptyWithoutCalculation());
  EXPECT_FALSE(r.pit->PIT36_IloscPITZ->GetIsEmptyWithoutCalculation());
}

TEST(IlosciZalacznikow, ATypedCountWithoutAnyAnnexIsReported) {
  Zwrot36 r(rroPodatnika, false);
  // Typed and held as the user's.
  r.pit->PIT36PIT37_IloscPITO->SetValue(1);
  r.pit->PIT36PIT37_IloscPITO->SetCalcLockByUser(true);
  // Typed without the lock that the PIT/O count has. Both are reported alike, since neither kind
  // has an annex in the lists.
  r.pit->PIT36_IloscPITBR->SetValue(2);
  r.Licz();
  EXPECT_EQ(Bledy(r.pit->PIT36PIT37_IloscPITO),
            (TBledy{{errHigh,
                     "Podano liczbę załączników PIT/O a faktycznie nie załączono do zestawu "
                     "żadnego załącznika PIT/O."}}));
  EXPECT_EQ(Bledy(r.pit->PIT36_IloscPITBR),
            (TBledy{{errHigh,
                     "Podano liczbę załączników PIT/BR a faktycznie nie załączono do zestawu "
                     "żadnego załącznika PIT/BR."}}));
  // With an annex the count is the lists' again once released.
  ASSERT_NE(r.pit->VaxoO->AddPITO(), nullptr);
  // One PIT/O is attached now and 2 is typed, so the message changes from "none attached" to
  // "differs from the number attached".
  r.pit->PIT36PIT37_IloscPITO->SetValue(2);
  r.pit->PIT36PIT37_IloscPITO->SetCalcLockByUser(true);
  r.Licz();
  EXPECT_EQ(Bledy(r.pit->PIT36PIT37_IloscPITO),
            (TBledy{{errHigh,
                     "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/O "
                     "do tego PIT-36/PIT-36S."}}));
}

TEST(IlosciZalacznikow, TwoPITZOnAnIndividualReturnAreOneTooMany) {
  Zwrot36 r(rroPodatnika, false);
  // The message expected below applies to a taxpayer who is not taxed jointly, so the method of
  // taxation is marked first.
  r.pit->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->Check();
  ASSERT_NE(r.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
  ASSERT_NE(r.pit->VaxoZ->GetVaxoZ(1)->AddPITZ(), nullptr);
  // One list holds one PIT/Z; a second comes with a loaded return.
  TPIT36_VaxoZ* lista = r.pit->VaxoZ->GetVaxoZ(1);
  // AddItem puts the node straight into the list, past the check in AddPITZ that allows only one.
  lista->AddItem(MakeNode<::calc::TPITZ>(static_cast<TFormNode*>(lista), "PIT/Z", true));
  r.Licz();
  TPIT36_IloscPITZ* ilosc = r.pit->PIT36_IloscPITZ;
  EXPECT_EQ(ilosc->Value(), 2);
  // TOwned holds the message returned by the call while its text is compared.
  EXPECT_EQ(TOwned<TError>(ilosc->ValueNotEqualMessage())->Text(),
            "Można załączyć tylko jeden PIT/Z, jeśli podatnik nie rozlicza się razem z "
            "małżonkiem.");
  // 3 typed against 2 attached. The same limit of one PIT/Z is now reported on the field, with the
  // typed number in the text.
  ilosc->SetValue(3);
  r.Licz();
  EXPECT_EQ(Bledy(ilosc), (TBledy{{errLow, "W poz. " + ilosc->NumerPola() +
                                               " wpisano 3. Można załączyć tylko jeden PIT/Z, "
                                               "jeśli podatnik nie rozlicza się razem z "
                                               "małżonkiem."}}));
}

TEST(IlosciZalacznikow, ThePIT2KCountAsksForThePITDCount) {
  Zwrot36 r(rroPodatnika, true);
  r.pit->PIT36PIT37_IloscPIT2K->SetValue(1);
  r.Sprawdz();
  // The count just typed stands for this pass against the set's own count,
  // which the return has no PIT-2K for.
  EXPECT_EQ(Bledy(r.pit->PIT36PIT37_IloscPIT2K),
            (TBledy{{errMid,
                     "Podano liczbę załączników PIT-2K, a faktycznie nie dołączono do zestawu "
                     "załącznika PIT-2K."},
                    {errLow,
                     "Nie podano liczby załączników PIT/D a podano liczbę załączników PIT-2K."}}));
  // Typing the PIT/D count answers the second error. The first one belonged to the previous pass
  // and is gone as well, although no PIT-2K was attached.
  r.pit->PIT36PIT37_IloscPITD->SetValue(1);
  r.Sprawdz();
  EXPECT_EQ(r.pit->PIT36PIT37_IloscPIT2K->ErrorCount(), 0);
  // A PIT/D counted that the return has not.
  EXPECT_EQ(TOwned<TError>(r.pit->PIT36PIT37_IloscPITD->ValueNotEqualMessage())->Text(),
            "Podano liczbę załączników PIT/D, a faktycznie nie dołączono do zestawu załącznika "
            "PIT/D.");
}

TEST(IlosciZalacznikow, TheResidenceCertificatesFollowTheBoxesOfArt29) {
  Zwrot36 r(rroMalzonkowRazem, false);
  // The boxes of both spouses are marked below, so the return is set to joint taxation first.
  r.pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  auto* para = r.pit->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
  // The block of one person and the box inside it carry the same name, hence the repeated member
  // in the chain.
  TPFLogiczne* f1 = para->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(1)
                        ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
  TPFLogiczne* f2 = para->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(2)
                        ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
  f1->SetValue(true);
  f2->SetValue(true);
  TPIT36PIT37_CertyfikatRezydencji* certyfikaty = r.pit->PIT36PIT37_CertyfikatRezydencji;
  // Two boxes are marked and no number of certificates is given, so the first message asks for the
  // certificates or for the boxes to be cleared.
  r.Sprawdz();
  EXPECT_EQ(
      Bledy(certyfikaty),
      (TBledy{{errLow,
               "Obowiązek złożenia certyfikatu rezydencji ciąży na podatnikach mających miejsce "
               "zamieszkania w innym niż RP państwie UE lub państwie należącym do EOG, lub "
               "Konfederacji Szwajcarskiej (lub niepotrzebnie zaznaczono kwadrat w poz. " +
                   f1->NumerPola() + " i/lub " + f2->NumerPola() + ")."}}));
  // 1 certificate for 2 marked boxes is still too few, and the message changes to name the count.
  // With 2 for 2 the error goes.
  certyfikaty->SetValue(1);
  r.Sprawdz();
  EXPECT_EQ(Bledy(certyfikaty),
            (TBledy{{errLow, "Zaznaczono poz. " + f1->NumerPola() + " i " + f2->NumerPola() +
                                 " a wpisano tylko 1 certyfikat rezydencji w poz. " +
                                 certyfikaty->NumerPola() + "."}}));
  certyfikaty->SetValue(2);
  r.Sprawdz();
  EXPECT_EQ(certyfikaty->ErrorCount(), 0);
}

}  // namespace
}  // namespace ilosci
}  // namespace calc::test::rozliczenie
