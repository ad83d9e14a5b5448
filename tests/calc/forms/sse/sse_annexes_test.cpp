// The SSE/A and SSE-R/A annexes of an SSE-R: their numbers among the
// SSE-R's annexes, the limit of 99, their checks, and an SSE-R saved and
// loaded back with its annexes.
#include "calc/forms/sse/sse_annexes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/sse/sser.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::sse_annexes {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using pit_skala::Zeznanie;

// A taxpayer's PIT-36 with one SSE-R.
struct ZalacznikiSSE {
  // The return is made a PIT-36 and recalculated before the SSE-R is added to its first group.
  // EXPECT_NE is used because a fatal ASSERT cannot be used in a constructor; a null sser is
  // therefore recorded as a failure and the test carries on.
  ZalacznikiSSE() {
    z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
    z.zestaw.Licz();
    sser = static_cast<TSSER*>(z.pit->SSERy->GetSSERy(1)->AddSSER());
    EXPECT_NE(sser, nullptr);
  }
  void Licz() const { z.zestaw.Licz(); }
  // The false turns the identification messages off, so a test sees the checks it is about without
  // filling in identification data first.
  void Sprawdz() const { z.zestaw.Sprawdz(false); }
  Zeznanie z;
  TSSER* sser = nullptr;
};

// Weight and text must both match exactly, but other messages on the node are ignored. Tests that
// must exclude extra messages compare the whole list from Bledy instead.
bool MaBlad(TFormNode* pWezel, TErrorWeight pWaga, const std::string& pTekst) {
  const TBledy bledy = Bledy(pWezel);
  return std::find(bledy.begin(), bledy.end(), std::make_pair(pWaga, pTekst)) != bledy.end();
}

const char* const kNiezgodnaSSEA =
    "Podano liczbę składanych załączników SSE/A niezgodną z ilością faktycznie załączonych.";
const char* const kFormatSSEA =
    "Nieprawidłowy format danych - należy podać kolejny numer załącznika w ogólnej liczbie "
    "składanych załączników SSE/A, tj. XX/YY.";

// A number is the annex's place and the total of its own kind, both in two digits: the second of
// three is "02/03". The two kinds are counted apart, so the only SSE-R/A is "01/01" beside three
// SSE/A.
TEST(SSEAnnexes, AnnexesAreNumberedByTheirPlaceAndCountedOnTheSSER) {
  ZalacznikiSSE p;
  TSSEA* a1 = p.sser->SSEAy->AddSSEA();
  TSSEA* a2 = p.sser->SSEAy->AddSSEA();
  TSSEA* a3 = p.sser->SSEAy->AddSSEA();
  TSSERA* ra = p.sser->SSERAy->AddSSERA();
  p.Sprawdz();
  EXPECT_EQ(a1->SSEA_NrZalacznika->Value(), "01/03");
  EXPECT_EQ(a2->SSEA_NrZalacznika->Value(), "02/03");
  EXPECT_EQ(a3->SSEA_NrZalacznika->Value(), "03/03");
  EXPECT_EQ(ra->SSERA_NrZalacznika->Value(), "01/01");
  EXPECT_EQ(p.sser->SSER_IloscSSEA->Value(), 3);
  EXPECT_EQ(p.sser->SSER_IloscSSERA->Value(), 1);
  EXPECT_EQ(a1->Caption(), "SSE/A");
  EXPECT_EQ(a1->Version(), "2");
  EXPECT_EQ(ra->Caption(), "SSE-R/A");
  EXPECT_EQ(ra->Version(), "3");
  EXPECT_EQ(Bledy(a1->SSEA_NrZalacznika), TBledy{});

  // A number typed over the computed one: only the SSE-R's rule tells it.
  a1->SSEA_NrZalacznika->SetValue("02/03");
  p.Sprawdz();
  // "02/03" is well formed and has the right total, but a1 stands first, so the typed value
  // differs from the expected "01/03". Comparing the whole list proves that the format message is
  // absent.
  EXPECT_EQ(Bledy(a1->SSEA_NrZalacznika), (TBledy{{errMid, kNiezgodnaSSEA}}));
  // A number of the wrong shape draws the format message too.
  for (const char* numer : {"1/3", "01-03"}) {
    // The first value lacks the leading zeros and the second has the wrong separator. MaBlad is
    // used since the format message need not be the only one.
    a1->SSEA_NrZalacznika->SetValue(numer);
    p.Sprawdz();
    EXPECT_TRUE(MaBlad(a1->SSEA_NrZalacznika, errMid, kFormatSSEA)) << numer;
  }
  // Removing the first renumbers the others.
  ASSERT_TRUE(p.sser->SSEAy->RemoveItem(0));
  // Items are indexed from zero, so a1 has just been removed and must not be used from here on.
  // The other two move up one place and the total falls to 2, hence "01/02" and "02/02" after the
  // recalculation.
  p.Licz();
  EXPECT_EQ(a2->SSEA_NrZalacznika->Value(), "01/02");
  EXPECT_EQ(a3->SSEA_NrZalacznika->Value(), "02/02");
  EXPECT_EQ(p.sser->SSER_IloscSSEA->Value(), 2);
}

TEST(SSEAnnexes, AnSSERTakesAtMostNinetyNineAnnexesOfAKind) {
  ZalacznikiSSE p;
  TSSERA* ostatni = nullptr;
  // ASSERT stops at the first refusal and prints its index, because ostatni is dereferenced after
  // the loop.
  for (int i = 0; i < kMaksZalacznikowSSE; ++i) {
    ostatni = p.sser->SSERAy->AddSSERA();
    ASSERT_NE(ostatni, nullptr) << i;
  }
  // The hundredth annex is refused with a null result while LastError stays 0, so a caller has to
  // test the pointer. The count below shows that the refused call added nothing.
  EXPECT_EQ(p.sser->SSERAy->AddSSERA(), nullptr);
  EXPECT_EQ(p.sser->SSERAy->LastError(), 0);
  p.Licz();
  EXPECT_EQ(p.sser->SSERAy->Count(), 99);
  EXPECT_EQ(ostatni->SSERA_NrZalacznika->Value(), "99/99");
}

// A message of the checks of an annex block: what is filled, where the
// message lands and its text.
struct PrzypadekBloku {
  const char* nazwa;
  // Receives the fixture as well as both annexes, because one case changes the SSE-R itself rather
  // than an annex.
  void (*wypelnij)(ZalacznikiSSE&, TSSEA*, TSSERA*);
  // Picks the node after the annexes exist. The lambdas in the table spell out the TFormNode*
  // return type because a lambda returning a derived pointer would not convert to this function
  // pointer.
  TFormNode* (*pole)(TSSEA*, TSSERA*);
  TErrorWeight waga;
  const char* tekst;
};

// Blocks are numbered from 1 here and stored from 0, so block 26 is element 25. The number is not
// range-checked: n must be at least 1 and no greater than the size of the array. The two helpers
// below follow the same rule.
TSSERA_RozliczenieZdyskontowanejWartosciKosztow* Koszt(TSSERA* r, int n = 1) {
  return r->SSERA_RozliczenieZdyskontowanejWartosciKosztow[n - 1];
}
TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej* Pomoc(TSSERA* r, int n = 1) {
  return r->SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[n - 1];
}
TSSEA_DaneSpolkiIAdresSiedziby* Spolka(TSSEA* a, int n = 1) {
  return a->SSEA_DaneSpolkiIAdresSiedziby[n - 1];
}

// Filling one field of a block makes the rest of that block required. Using block 26 rather than
// the first shows that the rule is not tied to block 1; the aid and partnership fillers do the
// same with blocks 6 and 7.
void TylkoWartoscKosztu(ZalacznikiSSE&, TSSEA*, TSSERA* r) {
  Koszt(r, 26)->SSERA_WartoscKosztu->SetValue(Zlote(12000));
}
void TylkoWartoscPomocy(ZalacznikiSSE&, TSSEA*, TSSERA* r) {
  Pomoc(r, 6)->SSERA_WartoscUdzielonejPomocy->SetValue(Zlote(800));
}
void TylkoNazwaSpolki(ZalacznikiSSE&, TSSEA* a, TSSERA*) {
  Spolka(a, 7)->SSEA_NazwaPelnaSpolki->SetValue("Spółka Żeglarska");
}

// Several cases share a filler and differ in the field they look at, so one filled value is shown
// to ask for several others. The NIP 1234567890 is wrong because its weighted sum is 230, which
// leaves 10 modulo 11, and no single check digit can equal 10.
const PrzypadekBloku kPrzypadkiBlokow[] = {
    {"cost value only: the month", TylkoWartoscKosztu,
     [](TSSEA*, TSSERA* r) -> TFormNode* { return Koszt(r, 26)->SSERA_OkresObjeciaPomocaMiesiac; },
     errLow, "Nie podano miesiąca poniesienia kosztu kwalifikującego się do objęcia pomocą."},
    {"cost value only: the year", TylkoWartoscKosztu,
     [](TSSEA*, TSSERA* r) -> TFormNode* { return Koszt(r, 26)->SSERA_OkresObjeciaPomocaRok; },
     errLow, "Nie podano roku poniesienia kosztu kwalifikującego się do objęcia pomocą."},
    {"cost value only: the discounted value", TylkoWartoscKosztu,
     [](TSSEA*, TSSERA* r) -> TFormNode* { return Koszt(r, 26)->SSERA_ZdyskontowanaWartoscKosztu; },
     errLow, "Nie podano zdyskontowanej wartości kosztu na dzień uzyskania zezwolenia."},
    {"cost value only: the kind", TylkoWartoscKosztu,
     [](TSSEA*, TSSERA* r) -> TFormNode* { return Koszt(r, 26)->SSERA_RodzajKosztu; }, errLow,
     "Nie podano rodzaju kosztu."},
    {"aid value only: the legal basis", TylkoWartoscPomocy,
     [](TSSEA*, TSSERA* r) -> TFormNode* {
       return Pomoc(r, 6)->SSERA_PodstawaPrawnaUdzieleniaPomocy;
     },
     errLow, "Nie podano podstawy prawnej udzielenia pomocy."},
    {"aid value only: the day", TylkoWartoscPomocy,
     [](TSSEA*, TSSERA* r) -> TFormNode* { return Pomoc(r, 6)->SSERA_DzienUdzieleniaPomocy; },
     errLow, "Nie podano dnia udzielenia pomocy."},
    {"aid value only: the kind of tax", TylkoWartoscPomocy,
     [](TSSEA*, TSSERA* r) -> TFormNode* { return Pomoc(r, 6)->SSERA_RodzajPodatku; }, errLow,
     "Nie podano rodzaju podatku lub innego wsparcia objętego pomocą."},
    {"aid kind only: the value",
     [](ZalacznikiSSE&, TSSEA*, TSSERA* r) {
       // The reverse of the cases above: the kind is filled and the value is missing, so the
       // requirement works from either side.
       Pomoc(r)->SSERA_RodzajPodatku->SetValue("podatek od nieruchomości");
     },
     [](TSSEA*, TSSERA* r) -> TFormNode* { return Pomoc(r)->SSERA_WartoscUdzielonejPomocy; },
     errLow, "Nie podano wartości udzielonej pomocy."},
    {"partnership name only: the NIP", TylkoNazwaSpolki,
     [](TSSEA* a, TSSERA*) -> TFormNode* { return Spolka(a, 7)->SSEA_NIPSpolki; }, errLow,
     "Nie podano identyfikatora podatkowego NIP spółki."},
    {"partnership name only: the zone code", TylkoNazwaSpolki,
     [](TSSEA* a, TSSERA*) -> TFormNode* { return Spolka(a, 7)->SSEA_KodStrefyDGSpolki; }, errLow,
     "Nie podano kodu strefy, na której terenie spółka prowadzi działalność gospodarczą na "
     "podstawie zezwolenia wydanego przed dniem 01.01.2001 r."},
    {"partnership name only: the share", TylkoNazwaSpolki,
     [](TSSEA* a, TSSERA*) -> TFormNode* { return Spolka(a, 7)->SSEA_Udzial; }, errLow,
     "Nie podano udziału (w %)."},
    {"a wrong NIP of a partnership",
     [](ZalacznikiSSE&, TSSEA* a, TSSERA*) { Spolka(a)->SSEA_NIPSpolki->SetValue("1234567890"); },
     [](TSSEA* a, TSSERA*) -> TFormNode* { return Spolka(a)->SSEA_NIPSpolki; }, errMid,
     "Wpisano błędny NIP."},
    {"an SSE-R/A of a medium enterprise",
     [](ZalacznikiSSE& p, TSSEA*, TSSERA*) {
       // The size of the enterprise is set on the SSE-R, while the message is expected on the
       // SSE-R/A node as a whole, not on one of its fields.
       p.sser->SSER_InformacjaOPrzedsiebiorcy->Srednim->SetValue(true);
     },
     [](TSSEA*, TSSERA* r) -> TFormNode* { return r; }, errLow,
     "Załącznik SSE-R/A nie dotyczy małych i średnich przedsiębiorców."},
};

class SSEBlokiKontrole : public ::testing::TestWithParam<PrzypadekBloku> {};

// Both annexes are added whatever the case needs, since the filler and the picker take both. The
// failure text lists the messages actually found on the node.
TEST_P(SSEBlokiKontrole, TheMessageLandsOnItsField) {
  ZalacznikiSSE p;
  TSSEA* a = p.sser->SSEAy->AddSSEA();
  TSSERA* r = p.sser->SSERAy->AddSSERA();
  GetParam().wypelnij(p, a, r);
  p.Sprawdz();
  TFormNode* pole = GetParam().pole(a, r);
  EXPECT_TRUE(MaBlad(pole, GetParam().waga, GetParam().tekst))
      << GetParam().nazwa << ": " << ::testing::PrintToString(Bledy(pole));
}

INSTANTIATE_TEST_SUITE_P(Bloki, SSEBlokiKontrole, ::testing::ValuesIn(kPrzypadkiBlokow));

TEST(SSEAnnexes, AnEmptyBlockAsksForNothingAndAWrongMonthIsToldWithoutTheFullCheck) {
  ZalacznikiSSE p;
  TSSERA* r = p.sser->SSERAy->AddSSERA();
  p.Sprawdz();
  // Nothing was filled in this block, so its fields must have no messages even after the check;
  // the requirements start with the first value entered.
  for (TFormNode* pole : Koszt(r)->Childs()) EXPECT_EQ(pole->ErrorCount(), 0) << pole->ClassName();
  // A large enterprise's SSE-R/A is in place.
  p.sser->SSER_InformacjaOPrzedsiebiorcy->Duzym->SetValue(true);
  p.Sprawdz();
  EXPECT_FALSE(
      MaBlad(r, errLow, "Załącznik SSE-R/A nie dotyczy małych i średnich przedsiębiorców."));

  // A second, fresh fixture on which Sprawdz is not called, so the month's message can come only
  // from Licz.
  ZalacznikiSSE q;
  TSSERA* r2 = q.sser->SSERAy->AddSSERA();
  TSSERA_OkresObjeciaPomocaMiesiac* miesiac = Koszt(r2)->SSERA_OkresObjeciaPomocaMiesiac;
  // The values just outside 1 to 12. Zero is an entered value here, not an empty field, and is
  // reported like 13. Setting 12 afterwards shows that the upper limit is accepted and that the
  // message goes away.
  for (int m : {13, 0}) {
    miesiac->SetValue(m);
    q.Licz();
    EXPECT_EQ(Bledy(miesiac), (TBledy{{errMid, "Wprowadzony miesiąc nie jest prawidłowy."}})) << m;
  }
  miesiac->SetValue(12);
  q.Licz();
  EXPECT_EQ(miesiac->ErrorCount(), 0);
}

TEST(SSEAnnexes, AnSSERIsSavedAndLoadedBackWithItsAnnexes) {
  ZalacznikiSSE p;
  p.sser->SSER_NumerZezwolenia->SetValue("12/ŁSSE/2000");
  p.sser->SSER_DochodSSENaPodstZezwolenia->SetValue(Zlote(50000));
  // Data goes into different annexes and different blocks, so a load that mixed up their order or
  // their block numbers would be caught.
  TSSEA* a1 = p.sser->SSEAy->AddSSEA();
  TSSEA* a2 = p.sser->SSEAy->AddSSEA();
  TSSERA* r = p.sser->SSERAy->AddSSERA();
  Spolka(a1)->SSEA_NazwaPelnaSpolki->SetValue("Źródło sp. j.");
  Spolka(a2, 7)->SSEA_AdresSiedzibySpolki->SetValue("Wałbrzych, ul. Długa 1");
  Koszt(r, 3)->SSERA_WartoscKosztu->SetValue(Zlote(7500));
  p.Licz();
  const std::string tekst = SaveToXmlText(*p.z.zestaw.set);

  // The target is made with rroUndefined, not with the kind of the saved set. Its return is looked
  // up only after the load and asserted, since the rest of the test depends on it.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  // Recalculated before the tax, the annex numbers and the counts are read, so these are tested as
  // results of the loaded data.
  wczytany.Licz();
  ASSERT_EQ(pit->SSERy->GetSSERy(1)->Count(), 1);
  auto* sser = pit->SSERy->GetSSERy(1)->ItemAs<TSSER>(0);
  ASSERT_NE(sser, nullptr);
  EXPECT_EQ(sser->SSER_NumerZezwolenia->Value(), "12/ŁSSE/2000");
  // 50 000 × 18 % − 556,02 = 8 443,98
  EXPECT_EQ(sser->SSER_PodatekOdDochodu->Value(), Zlote(8443) + 98 * 100);
  ASSERT_EQ(sser->SSEAy->Count(), 2);
  ASSERT_EQ(sser->SSERAy->Count(), 1);
  auto* b1 = sser->SSEAy->ItemAs<TSSEA>(0);
  auto* b2 = sser->SSEAy->ItemAs<TSSEA>(1);
  auto* rb = sser->SSERAy->ItemAs<TSSERA>(0);
  // ItemAs results are checked together before use, as the lines below dereference all three.
  ASSERT_TRUE(b1 != nullptr && b2 != nullptr && rb != nullptr);
  EXPECT_EQ(Spolka(b1)->SSEA_NazwaPelnaSpolki->Value(), "Źródło sp. j.");
  EXPECT_EQ(Spolka(b2, 7)->SSEA_AdresSiedzibySpolki->Value(), "Wałbrzych, ul. Długa 1");
  EXPECT_EQ(Koszt(rb, 3)->SSERA_WartoscKosztu->Value(), Zlote(7500));
  EXPECT_EQ(b2->SSEA_NrZalacznika->Value(), "02/02");
  EXPECT_EQ(sser->SSER_IloscSSEA->Value(), 2);
  EXPECT_EQ(sser->SSER_IloscSSERA->Value(), 1);
  // The loaded annex must still belong to the taxpayer for whom the SSE-R was made.
  EXPECT_EQ(b1->GetKogoForm(), kdPod);
}

}  // namespace
}  // namespace calc::test::sse_annexes
