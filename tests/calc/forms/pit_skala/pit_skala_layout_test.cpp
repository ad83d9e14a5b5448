// The tree of the PIT-36/PIT-37 against its layout: the root's ninety
// children in the printed order with their classes and captions, each in
// its named member, for both returns, filed individually and jointly; the
// columns of the spouses' pairs and their persons; what the return answers
// by its form kind.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Compares a table of expected children with the root of a calculated return, then checks the
// pairs, the kind and selected captions on returns of their own. Each test builds a Zestaw, takes
// a return from it with PIT(), and stops if there is none, since everything after dereferences it.
// The kind is switched through PITSkala_CzymJestem, where 1 is PIT-36 and 0 is PIT-37. Columns are
// numbered 1 and 2, while children are indexed from 0. Captions that mention other positions are
// expected with numbers read from those positions, not with fixed ones.
struct WierszUkladu {
  // Counts from 1, as the layout does; the test subtracts 1 to get the child's index.
  int nr;
  // Compared with ClassName() as text, so renaming a node's class means changing its row here.
  const char* klasa;
  const char* podpis;
  // A plain function pointer suffices because the lambdas of the table capture nothing. It gives
  // the member that should hold the child.
  TFormNode* (*pole)(TPITSkala&);
};

// The return type is spelled out so that the member's own pointer type converts to TFormNode*.
// Without it the lambda would return the derived pointer and would not convert to the type of
// pole.
#define POLE(Member) [](TPITSkala& p) -> TFormNode* { return p.Member; }

// The row's number picks the child, so a row added in the middle means renumbering those after it.
// Captions are compared in full, with their line breaks. Rows 87 and 88 share the caption "Vaxo
// TP"; only the class and the member tell them apart.
const WierszUkladu kUklad[] = {
    {1, "TPITSkala_CzymJestem", "Czym jestem", POLE(PITSkala_CzymJestem)},
    {2, "TPITSkala_AktualizacjaPolPIT36PIT37", "", POLE(PITSkala_AktualizacjaPolPIT36PIT37)},
    {3, "TPITSkala_SkresleniePIT36", "Skreśl: \"PIT-36\"", POLE(PITSkala_SkresleniePIT36)},
    {4, "TPITSkala_SkresleniePIT36S", "Skreśl: \"PIT-36S\"", POLE(PITSkala_SkresleniePIT36S)},
    {5, "TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku",
     "doliczenia na podstawie art. 44 ust. 7f i 7l ustawy dokonuje podatnik będący "
     "przedsiębiorstwem w spadku",
     POLE(PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku)},
    {6, "TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds",
     "Rok (w którym zmarły przedsiębiorca korzystał ze zwolnienia na podstawie art. 44 ust. 7a "
     "ustawy)",
     POLE(PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds)},
    {7, "TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania",
     "Dane identyfikacyjne małżonków", POLE(DaneIdentyfikacyjneOsobyFizycznej)},
    {8, "TPFTekst", "Nr dokumentu", POLE(NrDokumentu)},
    {9, "TPITSkala_Rok", "Rok", POLE(Rok)},
    {10, "TPIT36PIT37_SposOpodatkowania", "Wybór sposobu opodatkowania",
     POLE(PIT36PIT37_SposOpodatkowania)},
    {11, "TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow",
     "w sposób przewidziany w art. 29 ust. 4 ustawy",
     POLE(PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy)},
    {12, "TPITSkalaUrzadSkarbowy",
     "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a gdy "
     "zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
     "ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach "
     "opodatkowania osób zagranicznych)",
     POLE(UrzadSkarbowy)},
    {13, "TCelZlozeniaFormularza", "Cel złożenia formularza", POLE(CelZlozenia)},
    {14, "TDodatkoweInformacjeMalzonkow", "Dodatkowe informacje", POLE(DodatkoweInformacje)},
    {15, "TDochodyStosunekPracyMalzonkow",
     "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
     "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy",
     POLE(DochodyStosunekPracy)},
    {16, "TPIT36PIT37_EmerMalzonkow", "", POLE(DochodyEmerytura)},
    {17, "TPIT36_DGMalzonkow", "", POLE(DochodyDG)},
    {18, "TPIT36_DSPRMalzonkow", "", POLE(DochodyDSPR)},
    {19, "TPIT36PIT37_DzialOsobMalzonkow", "", POLE(DochodyDzialOsob)},
    {20, "TPIT36_NajemMalzonkow", "", POLE(DochodyNajem)},
    {21, "TPIT36PIT37_PrawaMalzonkow", "", POLE(DochodyPrawa)},
    {22, "TPIT36_OdplatZbycInnychRzeczyMalzonkow", "", POLE(DochodyOdplatZbycInnychRzeczy)},
    {23, "TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "",
     POLE(DzialNierejestrArt20Ust1baPakietMalzonkow)},
    {24, "TPIT36PIT37_InneZrodlaMalzonkow", "", POLE(DochodyInneZrodla)},
    {25, "TPIT36PIT37_RazemDochodyMalzonkow", "", POLE(RazemDochodyMalzonkow)},
    {26, "TPIT36_DochodMaloletnichDzieciMalzonkow", "", POLE(DochodMaloletnichDzieciMalzonkow)},
    {27, "TPIT36_StratyZLatUbieglychOpis",
     "Straty z lat ubiegłych (wymienić źródła):", POLE(PIT36_StratyZLatUbieglychOpis)},
    {28, "TOdliczeniaOdDochoduStratMalzonkow", "", POLE(OdliczeniaOdDochoduStratMalzonkow)},
    {29, "TOdliczeniaOdDochodu", "", POLE(OdliczeniaOdDochodu)},
    {30, "TOdliczeniaOdDochoduMalzonkow", "", POLE(OdliczeniaOdDochoduMalzonkow)},
    {31, "TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow", "",
     POLE(KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow)},
    {32, "TObliczeniePodatku", "", POLE(ObliczeniePodatku)},
    {33, "TObliczeniePodatkuMalzonkow", "", POLE(ObliczeniePodatkuMalzonkow)},
    {34, "TPIT36_OdliczeniaOdPodatku", "", POLE(OdliczeniaOdPodatku)},
    {35, "TPIT36_OdliczeniaOdPodatkuMalzonkow", "", POLE(OdliczeniaOdPodatkuMalzonkow)},
    {36, "TPIT36_ObliczenieZobowiazaniaPodatkowego", "", POLE(ObliczenieZobowiazaniaPodatkowego)},
    {37, "TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci", "", POLE(DodatkowyZwrotZTytuluUlgiNaDzieci)},
    {38, "TPIT36PIT37_KwDoZaplaty", "", POLE(KwDoZaplaty)},
    {39, "TPIT36_KwotaDoZaplatyMalzonkow", "", POLE(KwotaDoZaplatyMalzonkow)},
    {40, "TPIT36_ZryczPodDochArt44Ust1bMalzonkow", "", POLE(ZryczPodDochArt44Ust1bMalzonkow)},
    {41, "TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow", "",
     POLE(OdsetkiArt22eUst1Pkt4IUst2Malzonkow)},
    {42, "TPIT36_NaleznZalArt44Ust1MMalzonkow", "", POLE(PIT36_NaleznZalArt44Ust1MMalzonkow)},
    {43, "TPIT36_NaleznPodatekArt30gMMalzonkow", "", POLE(PIT36_NaleznPodatekArt30gMMalzonkow)},
    {44, "TPIT36_ZaplaconPodatekArt30gMMalzonkow", "", POLE(PIT36_ZaplaconPodatekArt30gMMalzonkow)},
    {45, "TPIT36_ZaplaconZalArt44Ust1MMalzonkow", "", POLE(PIT36_ZaplaconZalArt44Ust1MMalzonkow)},
    {46, "TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow", "",
     POLE(NalezneZalArt44Ust1a1cI7UstawyMalzonkow)},
    {47, "TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c", "Kwota dochodów (przychodów)",
     POLE(PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c)},
    {48, "TOPP", "", POLE(PITSkala_OPP)},
    {49, "TPITSkala_InneInformacje",
     "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)",
     POLE(PITSkala_InneInformacje)},
    {50, "TPIT36_IloscPITB", "PIT/B\r\n... należy podać liczbę załączników", POLE(PIT36_IloscPITB)},
    {51, "TPIT36PIT37_IloscPITD", "PIT/D\r\n... należy podać liczbę załączników",
     POLE(PIT36PIT37_IloscPITD)},
    {52, "TPIT36PIT37_IloscPIT2K", "PIT-2K\r\n... należy podać liczbę załączników",
     POLE(PIT36PIT37_IloscPIT2K)},
    {53, "TPIT36_IloscPITM", "PIT/M\r\n... należy podać liczbę załączników", POLE(PIT36_IloscPITM)},
    {54, "TPIT36PIT37_IloscPITO", "PIT/O\r\n... należy podać liczbę załączników",
     POLE(PIT36PIT37_IloscPITO)},
    {55, "TPIT36_IloscPITZG", "PIT/ZG\r\n... należy podać liczbę załączników",
     POLE(PIT36_IloscPITZG)},
    {56, "TPIT36_IloscPITMIT", "PIT/MIT\r\n... należy podać liczbę załączników",
     POLE(PIT36_IloscPITMIT)},
    {57, "TPIT36_IloscPITZ", "PIT/Z\r\n... należy podać liczbę załączników", POLE(PIT36_IloscPITZ)},
    {58, "TPIT36_IloscPITBR", "PIT/BR\r\n... należy podać liczbę załączników",
     POLE(PIT36_IloscPITBR)},
    {59, "TPIT36_IloscPITDS", "PIT/DS\r\n... należy podać liczbę załączników",
     POLE(PIT36_IloscPITDS)},
    {60, "TPIT36_IloscSSER", "SSE-R\r\n... należy podać liczbę załączników", POLE(PIT36_IloscSSER)},
    {61, "TPIT36_IloscSprOUstalaniuCeny",
     "Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej\r\n... należy podać "
     "liczbę załączników",
     POLE(PIT36_IloscSprOUstalaniuCeny)},
    {62, "TPIT36PIT37_CertyfikatRezydencji",
     "Certyfikat rezydencji\r\n... należy podać liczbę załączników",
     POLE(PIT36PIT37_CertyfikatRezydencji)},
    {63, "TPIT36PIT37_ZalacznikPITDDolacza", "Załącznik PIT/D dołącza do swojego zeznania",
     POLE(PIT36PIT37_ZalacznikPITDDolacza)},
    {64, "TPIT36PIT37_KodFormularzaDlaPITD",
     "Kod formularza, do którego został dołączony załącznik PIT/D",
     POLE(PIT36PIT37_KodFormularzaDlaPITD)},
    {65, "TPIT36PIT37_InforOZalacznikachDaneMalzonka",
     "Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został złożony "
     "załącznik PIT/D",
     POLE(PIT36PIT37_InforOZalacznikachDaneMalzonka)},
    {66, "TPIT37_OsobaZglaszajacaRachunek", "Osoba zgłaszająca rachunek",
     POLE(PIT37_OsobaZglaszajacaRachunek)},
    {67, "TPIT37_PosiadaczRachunku", "Posiadacz rachunku", POLE(PIT37_PosiadaczRachunku)},
    {68, "TPIT37_KrajSiedzibyBankuOddz", "Kraj siedziby banku (oddziału)",
     POLE(PIT37_KrajSiedzibyBankuOddz)},
    {69, "TPIT37_PelnyNumerRach", "Pełny numer rachunku", POLE(PIT37_PelnyNumerRach)},
    {70, "TPIT36PIT37_PosiadaWaznKDR", "Osoba posiadająca ważną KDR",
     POLE(PIT36PIT37_PosiadaWaznKDR)},
    {71, "TPITSkala_PodpisMalzonkow", "", POLE(PITSkala_PodpisMalzonkow)},
    {72, "TPITSkala_ImieINazwiskoPelnomocnika", "Imię i nazwisko oraz podpis pełnomocnika",
     POLE(PITSkala_ImieINazwiskoPelnomocnika)},
    {73, "TPIT36_ImieNazwPodpisZarzadcySukcesyj",
     "Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do podpisania "
     "zeznania w imieniu przedsiębiorstwa w spadku",
     POLE(PIT36_ImieNazwPodpisZarzadcySukcesyj)},
    {74, "TPIT36_VaxoBMalzonkow", "Vaxo B", POLE(VaxoB)},
    {75, "TPIT36_VaxoZMalzonkow", "Vaxo Z", POLE(VaxoZ)},
    {76, "TPIT36_VaxoD", "Vaxo D", POLE(VaxoD)},
    {77, "TPIT36_Vaxo2K", "Vaxo 2K", POLE(Vaxo2K)},
    {78, "TPIT36_VaxoMMalzonkow", "Vaxo M", POLE(VaxoM)},
    {79, "TPIT36_TVaxoO", "Vaxo O", POLE(VaxoO)},
    {80, "TPIT36_VaxoZGMalzonkow", "Vaxo ZG", POLE(VaxoZG)},
    {81, "TPIT36_SPRMTyMalzonkow", "SPR/MTy", POLE(SPRMTy)},
    {82, "TSSERyMalzonkow", "SSE-Ry", POLE(SSERy)},
    {83, "TORDZUy", "ORD-ZUy", POLE(ORDZUy)},
    {84, "TUSPWy", "USPWy", POLE(USPWy)},
    {85, "TPIT36_VaxoDSMalzonkow", "Vaxo DS", POLE(VaxoDS)},
    {86, "TPIT36_VaxoBRMalzonkow", "Vaxo BR", POLE(VaxoBR)},
    {87, "TPIT36_VaxoTPMalzonkow", "Vaxo TP", POLE(VaxoTP)},
    {88, "TPIT36_VaxoTPNewMalzonkow", "Vaxo TP", POLE(VaxoTPNew)},
    {89, "TPIT36_VaxoMITMalzonkow", "Vaxo MIT", POLE(VaxoMIT)},
    {90, "TPIT36_VaxoOSDPMalzonkow", "Vaxo OSPD", POLE(VaxoOSDP)},
};
#undef POLE

// A return of each kind, filed by one taxpayer or by spouses jointly.
class PITSkalaLayout
    : public ::testing::TestWithParam<std::tuple<bool /*PIT-36*/, TEnumRodzajRozliczenia>> {};

// Runs once for each combination of kind and settlement. The same table serves all of them, so
// neither the kind nor the settlement may add, drop, reorder or rename a child of the root.
TEST_P(PITSkalaLayout, RootHoldsTheNinetyChildrenOfTheLayoutInOrder) {
  const auto [pit36, rodzaj] = GetParam();
  Zestaw zestaw(rodzaj);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr) << zestaw->LastErrorMessage();
  // Set explicitly for both kinds, since a new return starts as a PIT-36 and the PIT-37 cases need
  // the switch.
  pit->PITSkala_CzymJestem->SetValue(pit36 ? 1 : 0);
  // The children are compared after a calculation, so the calculation must leave the tree and its
  // captions as the table has them.
  zestaw.Licz();

  // Stops the test on a wrong count, because the loop below reads children up to index 89.
  ASSERT_EQ(pit->ChildCount(), 90);
  // Checks the table itself: with a row missing, the loop would pass while one child went
  // unexamined.
  ASSERT_EQ(std::size(kUklad), 90u);
  for (const WierszUkladu& wiersz : kUklad) {
    SCOPED_TRACE(wiersz.nr);
    // Row 1 reads child 0 and row 90 reads child 89.
    TFormNode* dziecko = pit->GetChilds(wiersz.nr - 1);
    EXPECT_EQ(dziecko->ClassName(), wiersz.klasa);
    EXPECT_EQ(dziecko->Caption(), wiersz.podpis);
    // The parent link is checked from the child's side; being listed among the root's children
    // does not by itself prove it.
    EXPECT_EQ(dziecko->Parent(), pit);
    // Compares addresses: the named member must be this very node. A member pointing to another
    // node of the same class would pass the class check but fail here.
    EXPECT_EQ(wiersz.pole(*pit), dziecko);
  }
}

// Two kinds by two settlements give four cases.
INSTANTIATE_TEST_SUITE_P(KindAndSettlement, PITSkalaLayout,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(rroPodatnika, rroMalzonkowRazem)),
                         [](const ::testing::TestParamInfo<PITSkalaLayout::ParamType>& info) {
                           // The name is built from the parameters, for example PIT36Indywidualnie
                           // or PIT37Wspolnie. GoogleTest needs such names to be unique and made
                           // of letters and digits, so a further settlement type would need its
                           // own word here; at present everything other than rroPodatnika becomes
                           // "Wspolnie".
                           return std::string(std::get<0>(info.param) ? "PIT36" : "PIT37") +
                                  (std::get<1>(info.param) == rroPodatnika ? "Indywidualnie"
                                                                           : "Wspolnie");
                         });

// Every spouses' pair of the root has two columns, the filer's one first.
std::vector<TFormulKogoData*> ParyMalzonkow(TPITSkala* pit) {
  // Collects only direct children of the root, in their order; a pair nested deeper is not found.
  // The pointers are borrowed from the return and must not outlive it.
  std::vector<TFormulKogoData*> pary;
  for (TFormNode* dziecko : pit->Childs())
    if (dziecko->Is<TFormulKogoData>()) pary.push_back(static_cast<TFormulKogoData*>(dziecko));
  return pary;
}

TEST(PITSkalaPairs, ColumnsHoldTheFilerFirstAndTheOtherSpouseSecond) {
  for (const TKogoDane wlasciciel : {kdPod, kdMal}) {
    SCOPED_TRACE(static_cast<int>(wlasciciel));
    // Spouses filing separately have a return each, so the same test can take the filer's return
    // and the spouse's in turn.
    Zestaw zestaw(rroMalzonkowOsobno);
    TPITSkala* pit = zestaw.PIT(wlasciciel);
    ASSERT_NE(pit, nullptr) << zestaw->LastErrorMessage();
    const std::vector<TFormulKogoData*> pary = ParyMalzonkow(pit);
    // 41 of the ninety children are pairs. A wrong count is reported without stopping the test, so
    // the pairs that were found are still examined. A pair added to the root changes this number
    // as well as the table.
    EXPECT_EQ(pary.size(), 41u);
    for (TFormulKogoData* para : pary) {
      SCOPED_TRACE(std::string(para->ClassName()));
      // The pair as a whole belongs to the person whose return it is; only its columns are divided
      // between the two persons.
      EXPECT_EQ(para->KogoDane(), wlasciciel);
      ASSERT_EQ(para->ChildCount(), 2);
      // The expected order depends on the owner: on the spouse's return it is kdMal first and then
      // kdPod.
      const TKogoDane osoby[2] = {wlasciciel, InnaOsoba(wlasciciel)};
      for (int k = 0; k < 2; ++k) {
        void* out = nullptr;
        // The column is asked for its interface, not cast by class, because the columns of
        // different pairs have different classes. A successful call hands over a reference that
        // has to be released.
        ASSERT_EQ(para->GetChilds(k)->QueryInterface(IKogoDane::IID, &out), vaxo::S_OK);
        // The void pointer was filled for IKogoDane::IID, so it may be cast only to that
        // interface.
        auto* kolumna = static_cast<IKogoDane*>(out);
        EXPECT_EQ(kolumna->GetKogoDane(), osoby[k]);
        // Balances the reference from QueryInterface. The check between them does not leave the
        // function when it fails, so this line is still reached; an ASSERT there would skip it.
        kolumna->Release();
      }
    }
  }
}

TEST(PITSkalaPairs, ColumnCaptionsNameThePersonOrTheAnnex) {
  // Under individual filing the second column exists as well and has its captions; the settlement
  // does not remove it from the tree.
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(pit->DochodyStosunekPracy->GetDochody(1)->Caption(), "podatnik");
  EXPECT_EQ(pit->DochodyStosunekPracy->GetDochody(2)->Caption(), "małżonek");
  // True for the first column and false for the second, so code can ask a column whether it
  // belongs to the return's own filer.
  EXPECT_TRUE(pit->DochodyStosunekPracy->GetDochody(1)->PodatnikOnForm());
  EXPECT_FALSE(pit->DochodyStosunekPracy->GetDochody(2)->PodatnikOnForm());
  EXPECT_EQ(pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Caption(),
            "Dane podatnika");
  EXPECT_EQ(pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(2)->Caption(),
            "Dane małżonka");
  EXPECT_EQ(pit->VaxoZG->GetVaxoZG(1)->Caption(), "PIT/ZG podatnik");
  EXPECT_EQ(pit->VaxoZG->GetVaxoZG(2)->Caption(), "PIT/ZG malzonek");
  EXPECT_EQ(pit->VaxoM->GetVaxoM(2)->Caption(), "PIT/M małżonek");
  EXPECT_EQ(pit->SSERy->GetSSERy(2)->Caption(), "SSE-R małżonek");
  // Columns are numbered 1 and 2. Any loop over them has to stop at 2, since 3 throws instead of
  // giving null.
  EXPECT_THROW(pit->DochodyStosunekPracy->GetDochody(3), vaxo::Exception);
}

TEST(PITSkalaPairs, ByPersonOnTheSpousesReturnSwapsTheColumns) {
  Zestaw zestaw(rroMalzonkowOsobno);
  // On the spouse's own return the spouse is column 1. Column numbers and persons therefore do not
  // coincide, which the filer's return would not reveal.
  TPITSkala* pit = zestaw.PIT(kdMal);
  ASSERT_NE(pit, nullptr);
  TDochodyStosunekPracyMalzonkow* praca = pit->DochodyStosunekPracy;
  EXPECT_EQ(praca->GetDochody(1)->KogoDane(), kdMal);
  // GetDochody() takes a column and DochodyOsoby() a person: here person kdPod is found in column
  // 2 and kdMal in column 1.
  EXPECT_EQ(praca->DochodyOsoby(kdPod), praca->GetDochody(2));
  EXPECT_EQ(praca->DochodyOsoby(kdMal), praca->GetDochody(1));
  // A person the pair does not know gets the second column.
  EXPECT_EQ(praca->DochodyOsoby(kdUndef), praca->GetDochody(2));
  // The views: person 1 of the set is column 2 on the spouse's return.
  EXPECT_EQ(pit->Podatnik(kdPod), pit->PitPodatnik(2));
  EXPECT_EQ(pit->Podatnik(kdMal), pit->PitPodatnik(1));
  // A view leads to the pair's own column, not to a copy, so a value set through either is seen
  // through both.
  EXPECT_EQ(pit->PitPodatnik(1)->DochodyStosunekPracy(), praca->GetDochody(1));
}

TEST(PITSkalaKind, NewReturnIsAPIT36AndTheKindNamesTheReturn) {
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr);
  EXPECT_TRUE(pit->PITSkala_CzymJestem->JestemPIT36->Value());
  EXPECT_EQ(pit->Caption(), "PIT-36");
  EXPECT_EQ(pit->Version(), "25");
  EXPECT_EQ(pit->SymbolFormularza(), "PIT-36");

  // No calculation follows: the caption, version and symbol must answer from the current value of
  // the choice.
  pit->PITSkala_CzymJestem->SetValue(0);
  EXPECT_EQ(pit->Caption(), "PIT-37");
  EXPECT_EQ(pit->Version(), "24");
  EXPECT_EQ(pit->SymbolFormularza(), "PIT-37");

  // An unchosen kind reads as PIT-37.
  pit->PITSkala_CzymJestem->SetEmpty(true);
  EXPECT_EQ(pit->SymbolFormularza(), "PIT-37");
  EXPECT_EQ(pit->Version(), "24");
  // With no kind chosen both questions answer false, although the symbol and version are those of
  // the PIT-37. So "not a PIT-36" must not be taken to mean "is a PIT-37".
  EXPECT_FALSE(pit->JestPIT36());
  EXPECT_FALSE(pit->JestPIT37());

  EXPECT_FALSE(pit->IsKorekta());
  // The kind is still empty at this point, so being a correction does not depend on it.
  pit->CelZlozenia->KorektaZeznania->Check();
  EXPECT_TRUE(pit->IsKorekta());
}

// Looks at returns just created, with nothing typed and no calculation run, so the values are
// those set up with the return.
TEST(PITSkalaKind, NewPIT36ComputesTheForeignIncomeOfTheColumnsItMayFill) {
  for (const TEnumRodzajRozliczenia rodzaj : {rroPodatnika, rroMalzonkowRazem}) {
    Zestaw zestaw(rodzaj);
    TPITSkala* pit = zestaw.PIT(kdPod);
    ASSERT_NE(pit, nullptr);
    for (int k = 1; k <= 2; ++k) {
      SCOPED_TRACE(k);
      TObliczeniePodatkuOsoby* osoba = pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(k);
      TPIT36_ppDochodyOsiagnieteZaGranica* progresja =
          osoba->PIT36_DochodyOsiagnieteZaGranica->PIT36_ppDochodyOsiagnieteZaGranica;
      // Column 1 is expected to be set in both settlements, column 2 only in the joint one. Of the
      // four combinations only column 2 under rroPodatnika expects false.
      const bool oczekiwane = k == 1 || rodzaj == rroMalzonkowRazem;
      EXPECT_EQ(progresja->DochodyOsiagnieteZaGranicaPrzezProgram->Value(), oczekiwane);
      // The choice must also count as an initial value, not as an entry of the user. Where it is
      // not preset, the position has no initial value.
      EXPECT_EQ(progresja->IsInitialValue(), oczekiwane);
      EXPECT_EQ(osoba->PIT36_PodatekZaplaconyZaGranica->PIT36_pp1aPodatekZaplaconyZaGranica
                    ->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram->Value(),
                oczekiwane);
      // The tax paid abroad is a computed position only where the program's calculation is
      // switched on, so it follows the same condition as the choice itself.
      EXPECT_EQ(osoba->PIT36_PodatekZaplaconyZaGranica->PIT36_pp1PodatekZaplaconyZaGranica
                    ->IsResultField(),
                oczekiwane);
    }
  }
}

// A few positions inside the sections, with the captions that name
// positions of other sections and the person's word.
TEST(PITSkalaSections, CaptionsNamePositionsAndPersons) {
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr);
  TPIT36_OdliczeniaOdPodatkuOsoby* podatek2 =
      pit->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2);
  // The number in the caption comes from a position of the same column. The expected text asks
  // that position for it, so the test holds when the numbering moves.
  EXPECT_EQ(
      podatek2->PIT36_ZagraniczneSkladkaZdrowotna->Caption(),
      "w tym zagraniczne małżonka, o których mowa w art. 27b ust. 1 pkt 2 ustawy - w wysokości "
      "nieprzekraczającej kwoty z poz. " +
          podatek2->PIT36PIT37_SkladkaZdrowotna->NumerPola());
  EXPECT_EQ(pit->DochodyDSPR->GetDochody(1)->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR->Caption(),
            "Przychód podatnika nieprowadzącego ksiąg");
  // Column 2 puts the word for the spouse inside the sentence, while the next caption appends it
  // after a dash; the person's word has no single place in these texts.
  EXPECT_EQ(
      pit->DodatkoweInformacje->GetDodatkoweInformacje(2)->PIT36_RokZwolnieniaArt44Ust7a->Caption(),
      "Rok (w którym małżonek korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)");
  EXPECT_EQ(pit->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(2)
                ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy->Caption(),
            "w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek");
  TPIT36_SumaWplaconychZaliczek* wplacone = pit->KwDoZaplaty->PIT36_SumaWplaconychZaliczek;
  // This caption joins numbers from two sections: the position itself and the sum of due advances
  // in ObliczenieZobowiazaniaPodatkowego. Both must exist by the time the caption is asked for.
  EXPECT_EQ(
      wplacone->PIT36_SumaWplaconychZaliczek_DodatkDzialan->Caption(),
      "Czy kwota zaliczek FAKTYCZNIE ZAPŁACONYCH i pobranych przez płatników jest równa kwocie "
      "zaliczek NALEŻNYCH?\r\nJeśli tak, to do poz. " +
          wplacone->NumerPola() + " można przenieść kwotę z poz. " +
          pit->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek->NumerPola() +
          ".\r\n\r\nCzy przenieść tę kwotę?");
  TPIT36_NaleznZalArt44Ust1M* zaliczki = pit->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(1);
  EXPECT_EQ(
      zaliczki->GetKwotyWMiesiacach(3)->Caption(),
      "Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy\r\nIII / I kwartał\r\nNależna "
      "zaliczka");
  // Twelve months and the total, which is the last child, at index 12. Months are asked for from
  // 1, children from 0.
  EXPECT_EQ(zaliczki->ChildCount(), 13);
  EXPECT_EQ(zaliczki->GetChilds(12), zaliczki->PIT36_NaleznZalArt44Ust1Razem);
  EXPECT_EQ(
      pit->ZryczPodDochArt44Ust1bMalzonkow->GetZryczPodDoch(1)->GetKwotyWMiesiacach(3)->Caption(),
      "Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy\r\nIII\r\nKwota "
      "podatku");
}

// Form variables: named intermediate values, some only on PIT-36.
TEST(PITSkalaSections, FormVariablesFollowTheKindWhereTheirAnswerDoes) {
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr);
  TDochodyStosunekPracy* praca = pit->DochodyStosunekPracy->GetDochody(1);
  TPIT36_DG* dg = pit->DochodyDG->GetDochody(1);
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8* pkt2 =
      pit->DochodyDzialOsob->GetDochody(1)
          ->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8;
  // Both kinds are tried on one return, PIT-36 first, so the second pass also shows that the
  // answers change after a switch and are not fixed when the return is made.
  for (const bool pit36 : {true, false}) {
    SCOPED_TRACE(pit36);
    pit->PITSkala_CzymJestem->SetValue(pit36 ? 1 : 0);
    // The wage revenue is a form variable under both kinds, and the income from it under neither;
    // these two do not follow the kind.
    EXPECT_TRUE(praca->PIT36PIT37_PrzychSP->ZmiennaFormularza());
    EXPECT_FALSE(praca->PIT36PIT37_DochodSP->ZmiennaFormularza());
    // For business activity the answer follows the kind: true on a PIT-36 and false on a PIT-37,
    // for the revenue and for the sub-position below it.
    EXPECT_EQ(dg->PIT36_PrzychDG->ZmiennaFormularza(), pit36);
    EXPECT_EQ(dg->PIT36_PrzychDG->PIT36_DochodPITZArt44Ust7A->ZmiennaFormularza(), pit36);
    EXPECT_TRUE(pkt2->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw->ZmiennaFormularza());
    // The amount reducing the tax is common to both kinds, so it stays a form variable after the
    // switch.
    EXPECT_TRUE(pit->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek
                    ->PIT36PIT37_KwZmniejszajacaPodatek->ZmiennaFormularza());
    // Even a position nested inside the foreign tax section has to look at the kind of the whole
    // return, not just at its own column.
    EXPECT_EQ(
        pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(1)
            ->PIT36_PodatekZaplaconyZaGranica
            ->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon->ZmiennaFormularza(),
        pit36);
  }
}

}  // namespace
}  // namespace calc::test::pit_skala
