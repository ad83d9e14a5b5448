// What the annex lists of a PIT-36/PIT-37 refuse: PIT/B, PIT/ZG, PIT/Z and
// PIT/M only with a PIT-36 and the spouse's only on a joint return, one PIT/Z
// after the person's PIT/B and one PIT/M per person, one PIT/D and one PIT-2K
// in the set and a PIT-2K only beside a PIT/D, no last PIT/B while a PIT/Z or
// PIT/BR needs it, no last PIT/D while a PIT-2K needs it; and the information
// on a PIT/D attached to another return.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

// A PIT/BR with nothing of its own.
class TPITBR : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITBR, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
};

struct ZwrotZZalacznikami {
  ZwrotZZalacznikami(TEnumRodzajRozliczenia pRodzaj, bool pPIT37) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->SetValue(pPIT37 ? 0 : 1);
    zestaw.Licz();
  }

  // The models outlive the set.
  pit_skala::TestZalaczniki zalaczniki;
  TRejestracjaRodzajuZalacznika pitbr{TPITBR::StaticClass()};
  pit_skala::Zestaw zestaw;
  TPITSkala* pit = nullptr;
};

// The outcome of an addition: the annex made, or the list's refusal.
struct TWynik {
  bool dodany;
  int blad;
  std::string komunikat;
  friend bool operator==(const TWynik&, const TWynik&) = default;
  friend void PrintTo(const TWynik& w, std::ostream* os) {
    *os << "{" << w.dodany << ", " << w.blad << ", \"" << w.komunikat << "\"}";
  }
};

template <typename TLista>
TWynik Wynik(TLista* pLista, TFormularz* pDodany) {
  return {pDodany != nullptr, pLista->LastError(), pLista->LastErrorMessage()};
}

const TWynik kDodany = {true, 0, ""};

TEST(ListyZalacznikow, ThePIT36AnnexesRefuseAPIT37) {
  ZwrotZZalacznikami r(rroPodatnika, true);
  auto* b = r.pit->VaxoB->GetVaxoB(1);
  EXPECT_EQ(Wynik(b, b->AddPITB()),
            (TWynik{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/B"}));
  auto* zg = r.pit->VaxoZG->GetVaxoZG(1);
  EXPECT_EQ(Wynik(zg, zg->AddPITZG()),
            (TWynik{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/ZG"}));
  auto* m = r.pit->VaxoM->GetVaxoM(1);
  EXPECT_EQ(Wynik(m, m->AddPITM()),
            (TWynik{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/M."}));
  auto* z = r.pit->VaxoZ->GetVaxoZ(1);
  EXPECT_EQ(Wynik(z, z->AddPITZ()),
            (TWynik{false, 2, "Do formularza PIT37 nie można załączać formularza PIT/Z."}));
  EXPECT_EQ(b->Count(), 0);
}

TEST(ListyZalacznikow, WithoutAFormKindNothingIsAdded) {
  ZwrotZZalacznikami r(rroPodatnika, false);
  r.pit->PITSkala_CzymJestem->SetEmpty(true);
  auto* b = r.pit->VaxoB->GetVaxoB(1);
  EXPECT_EQ(Wynik(b, b->AddPITB()), (TWynik{false, 1, "Nie określono typu formularza"}));
}

TEST(ListyZalacznikow, TheSpousesAnnexesNeedJointFiling) {
  {
    ZwrotZZalacznikami r(rroMalzonkowOsobno, false);
    auto* b = r.pit->VaxoB->GetVaxoB(2);
    EXPECT_EQ(Wynik(b, b->AddPITB()),
              (TWynik{false, 2,
                      "Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym "
                      "małżonków."}));
  }
  {
    ZwrotZZalacznikami r(rroUndefined, false);
    auto* zg = r.pit->VaxoZG->GetVaxoZG(2);
    EXPECT_EQ(Wynik(zg, zg->AddPITZG()), (TWynik{false, 1, "Nie określono rodzaju rozliczenia."}));
  }
  {
    ZwrotZZalacznikami r(rroMalzonkowRazem, false);
    auto* b = r.pit->VaxoB->GetVaxoB(2);
    EXPECT_EQ(Wynik(b, b->AddPITB()), kDodany);
    auto* m = r.pit->VaxoM->GetVaxoM(2);
    EXPECT_EQ(Wynik(m, m->AddPITM()), kDodany);
  }
}

TEST(ListyZalacznikow, APITZFollowsThePersonsPITBAndIsOnlyOne) {
  ZwrotZZalacznikami r(rroMalzonkowRazem, false);
  auto* z = r.pit->VaxoZ->GetVaxoZ(1);
  EXPECT_EQ(Wynik(z, z->AddPITZ()),
            (TWynik{false, 2, "Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B."}));
  // The spouse's PIT/B does not open the taxpayer's PIT/Z.
  ASSERT_NE(r.pit->VaxoB->GetVaxoB(2)->AddPITB(), nullptr);
  EXPECT_EQ(Wynik(z, z->AddPITZ()).dodany, false);
  ASSERT_NE(r.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
  EXPECT_EQ(Wynik(z, z->AddPITZ()), kDodany);
  EXPECT_EQ(Wynik(z, z->AddPITZ()),
            (TWynik{false, 2, "Możliwe jest dodanie tylko jednego załącznika PIT/Z."}));
  EXPECT_EQ(z->Count(), 1);
}

TEST(ListyZalacznikow, OnePITMPerPerson) {
  ZwrotZZalacznikami r(rroPodatnika, false);
  auto* m = r.pit->VaxoM->GetVaxoM(1);
  EXPECT_EQ(Wynik(m, m->AddPITM()), kDodany);
  EXPECT_EQ(
      Wynik(m, m->AddPITM()),
      (TWynik{false, 2, "Dla każdego z podatników można dołączyć maksymalnie 1 załącznik PIT/M."}));
}

TEST(ListyZalacznikow, TheLastPITBStaysWhileAPITZOrPITBRNeedsIt) {
  ZwrotZZalacznikami r(rroPodatnika, false);
  auto* b = r.pit->VaxoB->GetVaxoB(1);
  ASSERT_NE(b->AddPITB(), nullptr);
  ASSERT_NE(r.pit->VaxoZ->GetVaxoZ(1)->AddPITZ(), nullptr);
  EXPECT_FALSE(b->RemoveItem(0));
  EXPECT_EQ(b->LastErrorMessage(), "Załącznik PIT/Z nie może istnieć bez załącznika PIT/B.");
  EXPECT_EQ(b->Count(), 1);

  ASSERT_TRUE(r.pit->VaxoZ->GetVaxoZ(1)->RemoveItem(0));
  ASSERT_NE(r.pit->VaxoBR->GetVaxoBR(1)->AddPITBR(), nullptr);
  EXPECT_FALSE(b->RemoveItem(0));
  EXPECT_EQ(b->LastError(), 2);
  EXPECT_EQ(b->LastErrorMessage(), "Załącznik PIT/BR nie może istnieć bez załącznika PIT/B.");

  // A second PIT/B may go.
  ASSERT_NE(b->AddPITB(), nullptr);
  EXPECT_TRUE(b->RemoveItem(1));
  EXPECT_EQ(b->LastError(), 0);
  ASSERT_TRUE(r.pit->VaxoBR->GetVaxoBR(1)->RemoveItem(0));
  EXPECT_TRUE(b->RemoveItem(0));
}

TEST(ListyZalacznikow, OnePITDAndOnePIT2KInTheSet) {
  pit_skala::TestZalaczniki zalaczniki;
  pit_skala::Zestaw zestaw(rroMalzonkowOsobno);
  TPITSkala* pit1 = zestaw.PIT(kdPod);
  TPITSkala* pit2 = zestaw.PIT(kdMal);
  zestaw.Licz();
  // A PIT-2K goes only beside the return's PIT/D; the refusal sends the
  // user to the PIT/D, or to the return that holds it.
  EXPECT_EQ(Wynik(pit1->Vaxo2K, pit1->Vaxo2K->AddPIT2K()),
            (TWynik{false, 2, "Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D."}));
  EXPECT_EQ(Wynik(pit1->VaxoD, pit1->VaxoD->AddPITD()), kDodany);
  EXPECT_EQ(Wynik(pit2->Vaxo2K, pit2->Vaxo2K->AddPIT2K()),
            (TWynik{false, 2,
                    "Załącznik PIT-2K należy dodać do tego samego zeznania do którego załączono "
                    "PIT/D."}));
  EXPECT_EQ(Wynik(pit2->VaxoD, pit2->VaxoD->AddPITD()),
            (TWynik{false, 2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT/D"}));
  EXPECT_EQ(Wynik(pit1->Vaxo2K, pit1->Vaxo2K->AddPIT2K()), kDodany);
  EXPECT_EQ(Wynik(pit1->Vaxo2K, pit1->Vaxo2K->AddPIT2K()),
            (TWynik{false, 2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K."}));

  EXPECT_FALSE(pit1->VaxoD->RemoveItem(0));
  EXPECT_EQ(pit1->VaxoD->LastErrorMessage(),
            "Załącznik PIT-2K nie może istnieć bez załącznika PIT/D.");
  EXPECT_EQ(pit1->VaxoD->Count(), 1);
  ASSERT_TRUE(pit1->Vaxo2K->RemoveItem(0));
  EXPECT_TRUE(pit1->VaxoD->RemoveItem(0));
}

// ---------------------------------------------------------------------------
// A PIT/D attached to another return

TEST(InformacjaOPITD, AFormCodeAsksWhoAttachedThePITDAndTheReverse) {
  ZwrotZZalacznikami r(rroPodatnika, true);
  TPIT36PIT37_ZalacznikPITDDolacza* dolacza = r.pit->PIT36PIT37_ZalacznikPITDDolacza;
  TPIT36PIT37_KodFormularzaDlaPITD* kod = r.pit->PIT36PIT37_KodFormularzaDlaPITD;
  kod->PIT28->SetValue(true);
  r.zestaw.Sprawdz(false);
  const std::string tekst = "W poz. " + kod->NumerPola() +
                            " zaznaczono jeden z kwadratów, a nie określono zaznaczenia w poz. " +
                            dolacza->NumerPola() + ".";
  EXPECT_EQ(Bledy(dolacza), (TBledy{{errLow, tekst}}));
  EXPECT_TRUE(Bledy(kod).empty());

  kod->SetEmpty(true);
  dolacza->Malzonek->SetValue(true);
  r.zestaw.Sprawdz(false);
  EXPECT_TRUE(Bledy(dolacza).empty());
  EXPECT_EQ(Bledy(kod), (TBledy{{errLow, "W poz. " + dolacza->NumerPola() +
                                             " zaznaczono jeden z kwadratów, a nie określono "
                                             "zaznaczenia w poz. " +
                                             kod->NumerPola() + "."}}));

  // Not under the ordinary check, and not with the return's own PIT/D.
  r.zestaw->SetCheckAllErrors(false);
  r.zestaw.Licz();
  EXPECT_TRUE(Bledy(kod).empty());
  ASSERT_NE(r.pit->VaxoD->AddPITD(), nullptr);
  r.zestaw.Sprawdz(false);
  EXPECT_TRUE(Bledy(kod).empty());
}

}  // namespace
}  // namespace calc::test::rozliczenie
