// The legal-basis and help pages of form elements, from a small document
// built for the cases and from the document the 2018 library carries.
#include "calc/transfer/legal_basis/legal_basis.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"
#include "support/transfer_test_models.h"
#include "support/transfer_test_set.h"

namespace calc::test::legal_basis {
namespace {

// Act U1: A (footnote F1, which has F2), B, C, then a table holding D; the
// footnotes; act U2: E, X, G (G begins with a gap of its own).
constexpr const char* kDokumentPodstawy = R"(<?xml version="1.0" encoding="utf-8"?>
<Dokument>
 <PodstawaPrawna>
  <ElemA EaGuid="{AAAAAAAA-0000-0000-0000-000000000001}" IdUstawy="U1"><R>TEKST</R><![CDATA[A1]]><![CDATA[{FFFFFFFF-0000-0000-0000-000000000001}]]></ElemA>
  <ElemB EaGuid="{AAAAAAAA-0000-0000-0000-000000000002}" IdUstawy="U1"><R>TEKST</R><![CDATA[A2]]></ElemB>
  <ElemC EaGuid="{AAAAAAAA-0000-0000-0000-000000000003}" IdUstawy="U1"><R>TEKST</R><![CDATA[A3]]></ElemC>
  <ElemT EaGuid="{AAAAAAAA-0000-0000-0000-0000000000AB}" IdUstawy="U1"><R>TABELA</R>
   <ElemD EaGuid="{AAAAAAAA-0000-0000-0000-000000000004}" IdUstawy="U1"><R>TEKST</R><![CDATA[A4]]></ElemD>
  </ElemT>
  <ElemP EaGuid="{AAAAAAAA-0000-0000-0000-0000000000FF}" IdUstawy="U1"><R>PRZYPIS</R><Childs>
   <ElemF1 EaGuid="{FFFFFFFF-0000-0000-0000-000000000001}" IdUstawy="U1"><![CDATA[Przypis 1]]><![CDATA[{FFFFFFFF-0000-0000-0000-000000000002}]]></ElemF1>
   <ElemF2 EaGuid="{FFFFFFFF-0000-0000-0000-000000000002}" IdUstawy="U1"><![CDATA[Przypis 2]]></ElemF2>
  </Childs></ElemP>
  <ElemE EaGuid="{BBBBBBBB-0000-0000-0000-000000000001}" IdUstawy="U2"><R>TEKST</R><![CDATA[B1]]></ElemE>
  <ElemX EaGuid="{BBBBBBBB-0000-0000-0000-000000000002}" IdUstawy="U2"><R>TEKST</R><![CDATA[B2]]></ElemX>
  <ElemG EaGuid="{BBBBBBBB-0000-0000-0000-000000000003}" IdUstawy="U2"><R>TEKST</R><![CDATA[(...) B3]]></ElemG>
 </PodstawaPrawna>
 <PlikiPomocy>
  <ElemH1 EaGuid="{CCCCCCCC-0000-0000-0000-000000000001}" IdUstawy="P"><R>TEKST</R><![CDATA[H1]]></ElemH1>
  <ElemH2 EaGuid="{CCCCCCCC-0000-0000-0000-000000000002}" IdUstawy="P"><R>TEKST</R><![CDATA[H2]]></ElemH2>
  <ElemH3 EaGuid="{CCCCCCCC-0000-0000-0000-000000000003}" IdUstawy="P"><R>TEKST</R><![CDATA[H3]]></ElemH3>
 </PlikiPomocy>
 <ReferPodstawa>
  <NPrzychod>
   <NAAAAAAAA-0000-0000-0000-000000000001 Condition="Dotyczy PIT36.PIT36PIT37.Przychod"/>
   <NAAAAAAAA-0000-0000-0000-000000000002><NAAAAAAAA-0000-0000-0000-000000000003/></NAAAAAAAA-0000-0000-0000-000000000002>
   <NBBBBBBBB-0000-0000-0000-000000000001 Condition="Nie dotyczy PIT37.PIT36PIT37.Przychod"/>
   <NAAAAAAAA-0000-0000-0000-000000000004 DynamicCondition="Nie dotyczy PIT36PIT37.CzymJestem.PIT36."/>
  </NPrzychod>
  <NPozycja>
   <NAAAAAAAA-0000-0000-0000-000000000002 Condition="Dotyczy PIT36.Lista.Pozycja"/>
  </NPozycja>
  <N12345678-ABCD-0000-0000-000000000000><NBBBBBBBB-0000-0000-0000-000000000002/></N12345678-ABCD-0000-0000-000000000000>
 </ReferPodstawa>
 <ReferPliki>
  <NPrzychod><NCCCCCCCC-0000-0000-0000-000000000002/></NPrzychod>
 </ReferPliki>
</Dokument>
)";

constexpr const char* kNaglowekPodstawy =
    "<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
    "charset=windows-1250\"><style>body { font: 12px verdana, sans-serif; line-height: 1.4; }div, "
    "sup { font: 10px verdana, sans-serif; line-height: 1.2; }table {   border: 1px solid black; "
    "border-top-style: none; }td { border-style: none; }</style> </head><body>";
constexpr const char* kNaglowekPomocy =
    "<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
    "charset=windows-1250\"><style>body { font: 12px verdana, sans-serif; line-height: 1.4 }div, "
    "sup { font: 10px verdana, sans-serif; line-height: 1.2 }table {   border: 1px solid black; "
    "border-top-style: none; }td { border-style: none; }</style> </head><body>";

std::string StronaPodstawyTestu(const std::string& ATresc) {
  return kNaglowekPodstawy + ATresc + "</body></html>";
}
std::string StronaPomocyTestu(const std::string& ATresc) {
  return kNaglowekPomocy + ATresc + "</body></html>";
}

const std::string kA = "{AAAAAAAA-0000-0000-0000-000000000001}";
const std::string kB = "{AAAAAAAA-0000-0000-0000-000000000002}";
const std::string kC = "{AAAAAAAA-0000-0000-0000-000000000003}";
const std::string kD = "{AAAAAAAA-0000-0000-0000-000000000004}";
const std::string kE = "{BBBBBBBB-0000-0000-0000-000000000001}";
const std::string kG = "{BBBBBBBB-0000-0000-0000-000000000003}";
const std::string kH1 = "{CCCCCCCC-0000-0000-0000-000000000001}";
const std::string kH3 = "{CCCCCCCC-0000-0000-0000-000000000003}";
const std::string kPrzypisyA = "<BR><BR><hr><div>Przypis 1<BR><BR>Przypis 2</div><br>";
const std::string kMiedzyAktami = "<BR><BR><hr><BR>";

struct PodstawaPrawna : ::testing::Test {
  TPodstawaPrawna dokument{kDokumentPodstawy};

  std::string Teksty(const std::string& AIdentyfikatory) const {
    return dokument.GetPodstawaPrawna("", AIdentyfikatory, nullptr);
  }
  std::string Elementu(const std::string& AElement, vaxo::IInterface* AObiekt = nullptr) const {
    return dokument.GetPodstawaPrawna(AElement, "", AObiekt);
  }
};

TEST_F(PodstawaPrawna, ReadsTextsFootnotesAndHelpInDocumentOrder) {
  // Tables are no texts, the texts inside them are; footnotes are apart.
  ASSERT_EQ(dokument.TekstyPrawne().size(), 7u);
  EXPECT_EQ(dokument.TekstyPrawne()[3].FData, "A4");
  EXPECT_EQ(dokument.TekstyPrawne()[0].FIdUstawy, "U1");
  EXPECT_EQ(dokument.TekstyPrawne()[0].FPrzypisyGuids, "{FFFFFFFF-0000-0000-0000-000000000001}");
  ASSERT_EQ(dokument.Przypisy().size(), 2u);
  EXPECT_EQ(dokument.Przypisy()[1].FData, "Przypis 2");
  EXPECT_EQ(dokument.TekstyPomocy().size(), 3u);
}

TEST_F(PodstawaPrawna, TextsOfOneActAreJoinedAndAGapIsMarked) {
  // Adjacent in the document: one break between them.
  EXPECT_EQ(Teksty(kB + "\n" + kC), StronaPodstawyTestu("A2<BR><BR>A3"));
  // D is two after B: the text between is marked as left out; the order of
  // the request, repetitions and letter case do not matter.
  EXPECT_EQ(Teksty("{aaaaaaaa-0000-0000-0000-000000000004}\r\n" + kB + "\n" + kB),
            StronaPodstawyTestu("A2<BR><BR>(...)<BR><BR>A4"));
  // A text with footnotes brings them, and the footnotes of its footnotes.
  EXPECT_EQ(Teksty(kA), StronaPodstawyTestu("A1" + kPrzypisyA));
}

TEST_F(PodstawaPrawna, TwoActsGiveTwoGroups) {
  EXPECT_EQ(Teksty(kC + "\n" + kE), StronaPodstawyTestu("A3" + kMiedzyAktami + "B1"));
  // The footnotes close their act's group.
  EXPECT_EQ(Teksty(kE + "\n" + kA + "\n" + kB),
            StronaPodstawyTestu("A1<BR><BR>A2" + kPrzypisyA + kMiedzyAktami + "B1"));
}

TEST_F(PodstawaPrawna, AGapNextToAGapOfTheTextShowsOnce) {
  // B1, gap, then a text that begins with a gap of its own.
  EXPECT_EQ(Teksty(kE + "\n" + kG), StronaPodstawyTestu("B1<BR><BR>(...) B3"));
}

TEST_F(PodstawaPrawna, NothingFoundGivesEmptyText) {
  EXPECT_EQ(Teksty("{00000000-0000-0000-0000-000000000000}"), "");
  EXPECT_EQ(Teksty("  \r\n "), "");
  EXPECT_EQ(Elementu("PIT36.PIT36PIT37.NieMaTakiego.Kwota"), "");
  // A footnote is no legal text of its own.
  EXPECT_EQ(Teksty("{FFFFFFFF-0000-0000-0000-000000000002}"), "");
}

TEST_F(PodstawaPrawna, ElementKeyAndForm) {
  EXPECT_EQ(TPodstawaPrawna::KluczElementu("PIT36.PIT36PIT37.Przychod.Kwota"), "NPrzychod");
  EXPECT_EQ(TPodstawaPrawna::KluczElementu("X."), "NX");
  EXPECT_EQ(TPodstawaPrawna::KluczElementu("PIT37.X."), "NPIT37");
  EXPECT_EQ(TPodstawaPrawna::KluczElementu("{12345678-ABCD-0000-0000-000000000000}"),
            "N12345678-ABCD-0000-0000-000000000000");
  EXPECT_EQ(TPodstawaPrawna::KluczElementu("Przychod"), "NPrzychod");
  EXPECT_EQ(TPodstawaPrawna::FormaElementu("PIT36.PIT36PIT37.Przychod.Kwota"),
            "PIT36.PIT36PIT37.Przychod");
  EXPECT_EQ(TPodstawaPrawna::FormaElementu("PIT36.Lista[1].Pozycja.Kwota"), "PIT36.Lista.Pozycja");
}

TEST_F(PodstawaPrawna, ConditionsOnTheElementsForm) {
  // PIT-36: A (for PIT-36 only), B with C below it, E (not for PIT-37); D
  // depends on a return that is not there.
  EXPECT_EQ(Elementu("PIT36.PIT36PIT37.Przychod.Kwota"),
            StronaPodstawyTestu("A1<BR><BR>A2<BR><BR>A3" + kPrzypisyA + kMiedzyAktami + "B1"));
  EXPECT_EQ(Elementu("PIT37.PIT36PIT37.Przychod.Kwota"), StronaPodstawyTestu("A2<BR><BR>A3"));
  // An element without a "." takes no reference with a condition.
  EXPECT_EQ(Elementu("Przychod"), StronaPodstawyTestu("A2<BR><BR>A3"));
  // Indexes of repeated parts do not count.
  EXPECT_EQ(Elementu("PIT36.Lista[1].Pozycja.Kwota"), StronaPodstawyTestu("A2"));
  EXPECT_EQ(Elementu("PIT37.Lista[1].Pozycja.Kwota"), "");
  EXPECT_EQ(Elementu("{12345678-abcd-0000-0000-000000000000}"), "");
  EXPECT_EQ(Elementu("{12345678-ABCD-0000-0000-000000000000}"), StronaPodstawyTestu("B2"));
}

TEST_F(PodstawaPrawna, AConditionOnTheKindOfReturnAsksTheReturnsForm) {
  using K = TRodzajFormularzaZestawu;
  wrappers::TModeleTransferu modele;
  TestSet set;
  vaxo::IPtr<vaxo::IDataTransferPITSkala> pit =
      WrapperAs<vaxo::IDataTransferPITSkala>(UtworzFormularzZestawu(*set.set, K::PITSkala, kdPod));
  ASSERT_TRUE(pit);
  const std::string bezD = StronaPodstawyTestu("A2<BR><BR>A3");
  const std::string zD = StronaPodstawyTestu("A2<BR><BR>A3<BR><BR>A4");

  // Not chosen yet: it is no PIT-36.
  EXPECT_EQ(Elementu("Przychod", pit.get()), zD);
  ASSERT_EQ(pit->SetCzyJestem(vaxo::jestem_PIT37), vaxo::S_OK);
  EXPECT_EQ(Elementu("PIT37.PIT36PIT37.Przychod.Kwota", pit.get()), zD);
  ASSERT_EQ(pit->SetCzyJestem(vaxo::jestem_PIT36), vaxo::S_OK);
  EXPECT_EQ(Elementu("PIT37.PIT36PIT37.Przychod.Kwota", pit.get()), bezD);
  // Another object than the return's form takes no such reference.
  EXPECT_EQ(Elementu("PIT37.PIT36PIT37.Przychod.Kwota", set.intf.get()), bezD);
}

TEST_F(PodstawaPrawna, HelpPages) {
  EXPECT_EQ(dokument.GetPlikiPomocy("PIT37.PIT36PIT37.Przychod.Kwota", "", nullptr),
            StronaPomocyTestu("H2"));
  EXPECT_EQ(dokument.GetPlikiPomocy("", kH3 + "\n" + kH1, nullptr),
            StronaPomocyTestu("H1<BR><BR>(...)<BR><BR>H3"));
  // Footnotes of legal texts named among the help texts follow the help.
  EXPECT_EQ(dokument.GetPlikiPomocy("", kH1 + "\n" + kA, nullptr),
            StronaPomocyTestu("H1" + kPrzypisyA));
  // Footnotes alone make no page; the legal-basis section is not searched.
  EXPECT_EQ(dokument.GetPlikiPomocy("", kA, nullptr), "");
  EXPECT_EQ(dokument.GetPlikiPomocy("PIT36.Lista.Pozycja.Kwota", "", nullptr), "");
}

TEST(PodstawaPrawnaDokument, ADocumentThatIsNoXmlIsRefused) {
  EXPECT_THROW(TPodstawaPrawna("<Dokument><PodstawaPrawna>"), vaxo::Exception);
  EXPECT_THROW(TPodstawaPrawna(""), vaxo::Exception);
  // Without the sections there is nothing to find, and no failure.
  const TPodstawaPrawna pusty("<Dokument/>");
  EXPECT_EQ(pusty.GetPodstawaPrawna("PIT37.X.Kwota", "", nullptr), "");
  EXPECT_EQ(pusty.GetPlikiPomocy("", kH1, nullptr), "");
}

// The library file carries the document of the PIT-36/PIT-37 positions.
struct LegalBasisOfLibraryFile : ::testing::Test {
  vaxo::Module library{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  GetPodstawaPrawnaFunc podstawa = nullptr;
  GetPlikiPomocyFunc pomoc = nullptr;

  void SetUp() override {
    ASSERT_TRUE(library.Loaded()) << library.LastError();
    ASSERT_TRUE(library.Bind("GetPodstawaPrawna", podstawa));
    ASSERT_TRUE(library.Bind("GetPlikiPomocy", pomoc));
  }
  std::string Podstawa(const char* AElement) const {
    return ReadTextResult(library, [&](char* b, std::size_t c, std::size_t* l) {
      return podstawa(b, c, l, AElement, "", nullptr);
    });
  }
  std::string Pomoc(const char* AElement) const {
    return ReadTextResult(library, [&](char* b, std::size_t c, std::size_t* l) {
      return pomoc(b, c, l, AElement, "", nullptr);
    });
  }
};

TEST_F(LegalBasisOfLibraryFile, APositionOfPIT37FindsTheArticlesItRestsOn) {
  // Employee costs of the taxpayer (PIT-37 row 36): the act, then its article
  // on the costs within the limit.
  const std::string koszty = Podstawa("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.Kwota");
  EXPECT_TRUE(koszty.starts_with("<!DOCTYPE html>")) << koszty;
  EXPECT_NE(koszty.find("o podatku dochodowym od osób fizycznych"), std::string::npos) << koszty;
  EXPECT_NE(koszty.find("<b>Art. 22 ust. 2.</b>"), std::string::npos) << koszty;
  EXPECT_NE(koszty.find("1335 zł"), std::string::npos) << koszty;
  EXPECT_NE(Pomoc("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.Kwota").find("stosunków pracy"),
            std::string::npos);

  // The tax by the scale brings the footnote on the amount reducing the tax.
  const std::string podatek = Podstawa("PIT36.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota");
  EXPECT_NE(podatek.find("<b>Art. 27 ust. 1.</b>"), std::string::npos) << podatek;
  EXPECT_NE(podatek.find("<hr><div>Kwota zmniejszająca podatek"), std::string::npos) << podatek;

  // The 1 % for an organisation; the correction rests on the other act.
  EXPECT_NE(Podstawa("PIT37.PIT36PIT37.KRSOPP.Tekst").find("<b>Art. 45c ust. 1.</b>"),
            std::string::npos);
  EXPECT_NE(Podstawa("PIT37.PIT36PIT37.CelZlozenia.KorektaZeznania.Logiczny").find("Art. 81"),
            std::string::npos);
  // Identification data rest on no article here.
  EXPECT_EQ(Podstawa("PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), "");
}

TEST(LegalBasisOfLibraryFiles, OnlyThe2018FileHasTheLookup) {
  const vaxo::Module lib2017(vaxo::testpaths::BinDir() + "/VaxoCalc2017Orvex_dla2018.so");
  ASSERT_TRUE(lib2017.Loaded()) << lib2017.LastError();
  EXPECT_EQ(lib2017.Symbol("GetPodstawaPrawna"), nullptr);
  EXPECT_EQ(lib2017.Symbol("GetPlikiPomocy"), nullptr);

  // The core linked into this test carries no document: the lookup fails
  // and says why, rather than answering that nothing applies.
  char page[16];
  std::size_t length = 0;
  EXPECT_EQ(::GetPodstawaPrawna(page, sizeof page, &length, "PIT37.X.Kwota", "", nullptr),
            kVaxoFailed);
  EXPECT_EQ(LastError(), "Biblioteka nie zawiera podstawy prawnej i plików pomocy.");
}

}  // namespace
}  // namespace calc::test::legal_basis
