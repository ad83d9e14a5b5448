// The PIT/ZG columns of the flat-taxed returns on their own returns: part
// C.3 on a PIT-38 and part C.4 on a PIT-39 ask for their amounts (0,00 when
// there were none), the other columns say where they belong, two annexes of
// one country name the return, and the returns are loaded back with their
// annexes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pit39/pit39.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pitzg_flat_returns {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;

// Checks what a PIT-38 and a PIT-39 report on the columns of an attached PIT/ZG, and what survives
// a round trip through XML text. A test builds its return with Zeznanie, hangs annexes on it with
// Dodaj, and runs Sprawdz or Licz before it reads errors, because typing a value alone
// recalculates nothing here. The prompts below are compared word for word; the one on write-offs
// is expected only on a PIT-39, the other three on both returns.
const std::string kBrakPrzychodu =
    "Nie podano kwoty przychodu z zagranicy. Jeśli przychodu nie było, wpisz 0,00.";
const std::string kBrakKosztow =
    "Nie podano kwoty kosztów uzyskania przychodu z zagranicy. Jeśli kosztów uzyskania "
    "przychodu nie było, wpisz 0,00.";
const std::string kBrakOdpisow =
    "Nie podano sumy odpisów amortyzacyjnych. Jeśli kwoty odpisów amortyzacyjnych nie było, "
    "wpisz 0,00.";
const std::string kBrakPodatku =
    "Nie podano kwoty podatku zapłaconego za granicą. Jeśli nie zapłacono podatku za granicą, "
    "wpisz 0,00.";

// A taxpayer's return of class T in a set, the class registered as a kind
// of the set while the object lives.
template <typename T>
struct Zeznanie {
  // pKlasa must name the same class as T: the form is made from the string and then cast to T
  // without a check.
  explicit Zeznanie(const char* pKlasa) : zestaw(rroPodatnika) {
    pit = static_cast<T*>(zestaw->AddForm(pKlasa, kdPod));
  }
  // Must stay above zestaw. Members are built in the order of declaration and destroyed in
  // reverse, so the class is registered before AddForm asks for it by name and remains registered
  // until the set is gone.
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<T>()};
  Zestaw zestaw;
  // Points at the form added to zestaw and is not freed here; use it only while this object lives.
  T* pit = nullptr;
};

// Sets the country and does not recalculate, so several annexes can be added before a single Licz
// or Sprawdz looks at them together.
TPITZG* Dodaj(TVaxoZG* pLista, const char* pPanstwo) {
  auto* zg = static_cast<TPITZG*>(pLista->AddPITZG());
  EXPECT_NE(zg, nullptr);
  zg->Panstwo->SetValue(pPanstwo);
  return zg;
}

TEST(PITZGZeznaniaLiniowe, OnAPIT38PartC3AsksForItsAmounts) {
  Zeznanie<TPIT38> z("TPIT38");
  TPITZG* zg = Dodaj(z.pit->InnePrzychody->VaxoZG, "Niemcy");
  TPITZG_DochodPapiery* dochod = zg->PIT38->PITZG_DochodPapiery;
  // Nothing but the country has been typed, so attaching the annex is by itself enough to be asked
  // for all three amounts.
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(dochod->PITZG_ppBPrzychPapiery), (TBledy{{errLow, kBrakPrzychodu}}));
  EXPECT_EQ(Bledy(dochod->PITZG_ppBKosztyPapiery), (TBledy{{errLow, kBrakKosztow}}));
  EXPECT_EQ(Bledy(zg->PIT38->PITZG_PodatekPapiery), (TBledy{{errLow, kBrakPodatku}}));
  // The C.4 column of a PIT-39 asks nothing here.
  EXPECT_EQ(Bledy(zg->PIT39->PITZG_DochodNieruchomosci->PITZG_ppBPrzychNieruchomosci), TBledy{});

  // A typed 0 is an answer, unlike an empty field: it clears each prompt, and the income becomes
  // an assigned 0 instead of staying unassigned.
  dochod->PITZG_ppBPrzychPapiery->SetValue(0);
  dochod->PITZG_ppBKosztyPapiery->SetValue(0);
  zg->PIT38->PITZG_PodatekPapiery->SetValue(0);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(dochod->PITZG_ppBPrzychPapiery), TBledy{});
  EXPECT_EQ(Bledy(dochod->PITZG_ppBKosztyPapiery), TBledy{});
  EXPECT_EQ(Bledy(zg->PIT38->PITZG_PodatekPapiery), TBledy{});
  // Revenue 0, costs 0: an income of 0.
  EXPECT_EQ(dochod->AsVariant().IsUnassigned(), false);
  EXPECT_EQ(dochod->Value(), 0);
}

TEST(PITZGZeznaniaLiniowe, OnAPIT39PartC4AsksForItsAmountsAndC3SaysWhereItBelongs) {
  Zeznanie<TPIT39> z("TPIT39");
  // A PIT-39 holds its annex list directly on the form, while a PIT-38 keeps it under
  // InnePrzychody.
  TPITZG* zg = Dodaj(z.pit->PIT39_VaxoZG, "Niemcy");
  TPITZG_DochodNieruchomosci* dochod = zg->PIT39->PITZG_DochodNieruchomosci;
  // Only the C.3 tax is filled.
  zg->PIT38->PITZG_PodatekPapiery->SetValue(Zlote(10));
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(dochod->PITZG_ppBPrzychNieruchomosci), (TBledy{{errLow, kBrakPrzychodu}}));
  EXPECT_EQ(Bledy(dochod->PITZG_ppBKosztyNieruchomosci), (TBledy{{errLow, kBrakKosztow}}));
  EXPECT_EQ(Bledy(dochod->PITZG_ppBSumaOdpisowAmort), (TBledy{{errLow, kBrakOdpisow}}));
  EXPECT_EQ(Bledy(zg->PIT39->PITZG_PodatekNieruchomosci), (TBledy{{errLow, kBrakPodatku}}));
  // The same C.3 tax field that is required on a PIT-38 is an error here once filled, and the
  // heavier errHigh falls on the filled field itself.
  EXPECT_EQ(Bledy(zg->PIT38->PITZG_PodatekPapiery),
            (TBledy{{errHigh,
                     "Jeśli wypełniono część C.3 na PIT/ZG, załącznik PIT/ZG dołącza się do "
                     "zeznania PIT-38."}}));
  // Revenue 300 000, costs 250 000, write-offs 20 000: 300 000 − 250 000 +
  // 20 000 = 70 000.
  dochod->PITZG_ppBPrzychNieruchomosci->SetValue(Zlote(300000));
  dochod->PITZG_ppBKosztyNieruchomosci->SetValue(Zlote(250000));
  dochod->PITZG_ppBSumaOdpisowAmort->SetValue(Zlote(20000));
  // A tax of 0 satisfies the fourth prompt. The 10 zł typed in C.3 is still there and takes no
  // part in the C.4 income.
  zg->PIT39->PITZG_PodatekNieruchomosci->SetValue(0);
  z.zestaw.Sprawdz();
  EXPECT_EQ(dochod->Value(), Zlote(70000));
  EXPECT_EQ(Bledy(dochod->PITZG_ppBPrzychNieruchomosci), TBledy{});
  EXPECT_EQ(Bledy(zg->PIT39->PITZG_PodatekNieruchomosci), TBledy{});
}

TEST(PITZGZeznaniaLiniowe, TwoAnnexesOfOneCountryNameTheReturn) {
  {
    // Each block has its own Zeznanie, so the PIT-38 set and its registration are gone before the
    // PIT-39 is built.
    Zeznanie<TPIT38> z("TPIT38");
    TPITZG* pierwszy = Dodaj(z.pit->InnePrzychody->VaxoZG, "Czechy");
    TPITZG* drugi = Dodaj(z.pit->InnePrzychody->VaxoZG, "CZECHY");
    // Licz is enough for this message; the duplicate is found without the full check that the
    // missing amounts are tested with.
    z.zestaw.Licz();
    const std::string tekst =
        "Istnieje już PIT/ZG załączony do PIT-38 z taką samą nazwą państwa uzyskania dochodu - "
        "kwoty z jednego kraju należy podawać łącznie.";
    EXPECT_EQ(Bledy(pierwszy->Panstwo), (TBledy{{errMid, tekst}}));
    // The repeated country is reported on both annexes, not only on the one added later.
    EXPECT_EQ(Bledy(drugi->Panstwo), (TBledy{{errMid, tekst}}));
  }
  {
    Zeznanie<TPIT39> z("TPIT39");
    TPITZG* pierwszy = Dodaj(z.pit->PIT39_VaxoZG, "Czechy");
    Dodaj(z.pit->PIT39_VaxoZG, "czechy");
    z.zestaw.Licz();
    EXPECT_EQ(Bledy(pierwszy->Panstwo),
              (TBledy{{errMid,
                       "Istnieje już PIT/ZG załączony do PIT-39 z taką samą nazwą państwa "
                       "uzyskania dochodu - kwoty z jednego kraju należy podawać łącznie."}}));
  }
}

// Looks at the set's children and at their children, no deeper, and returns the first object whose
// real type is T, or null when there is none. Each child is tried before its own children.
template <typename T>
T* PierwszeZeznanie(TFormNode* pZestaw) {
  for (TFormNode* wezel : pZestaw->Childs()) {
    if (auto* znaleziony = dynamic_cast<T*>(wezel)) return znaleziony;
    for (TFormNode* dziecko : wezel->Childs())
      if (auto* znaleziony = dynamic_cast<T*>(dziecko)) return znaleziony;
  }
  return nullptr;
}

TEST(PITZGZeznaniaLiniowe, TheReturnsAreLoadedBackWithTheirAnnexes) {
  // Both returns live to the end of the test, so TPIT38 and TPIT39 are still registered when the
  // saved texts are read back. Ending either earlier would take its class away before loading.
  Zeznanie<TPIT38> z38("TPIT38");
  Dodaj(z38.pit->InnePrzychody->VaxoZG, "Niemcy")->PIT38->PITZG_PodatekPapiery->SetValue(Zlote(12));
  Zeznanie<TPIT39> z39("TPIT39");
  Dodaj(z39.pit->PIT39_VaxoZG, "Austria");
  Dodaj(z39.pit->PIT39_VaxoZG, "Włochy");

  // No form is added to this set by hand, so the PIT-38 found in it can only have come from the
  // text.
  Zestaw wczytany38(rroUndefined);
  LoadFromXmlText(*wczytany38.set, SaveToXmlText(*z38.zestaw.set));
  TPIT38* pit38 = PierwszeZeznanie<TPIT38>(wczytany38.set.get());
  ASSERT_NE(pit38, nullptr);
  // The count is asserted, not merely expected, because the next line takes item 0.
  ASSERT_EQ(pit38->InnePrzychody->VaxoZG->Count(), 1);
  auto* zg = pit38->InnePrzychody->VaxoZG->ItemAs<TPITZG>(0);
  ASSERT_NE(zg, nullptr);
  EXPECT_EQ(zg->Panstwo->Value(), "Niemcy");
  EXPECT_EQ(zg->PIT38->PITZG_PodatekPapiery->Value(), Zlote(12));

  Zestaw wczytany39(rroUndefined);
  LoadFromXmlText(*wczytany39.set, SaveToXmlText(*z39.zestaw.set));
  TPIT39* pit39 = PierwszeZeznanie<TPIT39>(wczytany39.set.get());
  ASSERT_NE(pit39, nullptr);
  ASSERT_EQ(pit39->PIT39_VaxoZG->Count(), 2);
  // Austria was added first and Włochy second, so item 1 shows that the order of the annexes is
  // kept, as well as the letter outside ASCII.
  EXPECT_EQ(pit39->PIT39_VaxoZG->ItemAs<TPITZG>(1)->Panstwo->Value(), "Włochy");
}

}  // namespace
}  // namespace calc::test::pitzg_flat_returns
