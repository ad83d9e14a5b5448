// The advances modules as a host reaches them: the advances of each return
// answered through the library file's interfaces, the returns read back
// through their maps, and the answers rebuilt from the returns by a new
// assistant. Amounts are in units of 1/10000 zł.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "shared/assistant_interfaces.h"
#include "support/advances_host.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

class AdvancesModules : public vaxo::testhost::AdvancesHost {
 protected:
  // A lump-sum activity of the person taxed at 8,5 % on 40 000,00.
  void Ryczalt(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
    ASSERT_EQ(asystent->GetDGRyczalt()->Add(kogo, true, &dg), vaxo::S_OK);
    Tak(dg->GetDzialalnoscJednoosobowa());
    Tekst(dg->GetRodzajDzialal(), "Wynajem łodzi");
    Kwota(dg->GetStawka8Podatnik()->GetBezZwolnienia(), 40000 * kZl);
  }
  void MalzonekZmarl() {
    vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
    ASSERT_TRUE(malzonek);
    ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  }
};

// Employment and a business on the scale of one taxpayer (art. 27 ust. 1
// and art. 44 ust. 1 of the act, 2018): the advance of each source goes to
// its row of the PIT-36 and the monthly advances of the business to the
// table of art. 44 ust. 1, whose total the return adds.
//   employment advance (47)                                =  4 500,00
//   business advance due (57)                              =  9 000,00
//   advances of the person (97) 4 500 + 9 000              = 13 500,00
//   monthly business advances 12 × 750                     =  9 000,00
TEST_F(AdvancesModules, ScaleAdvancesOfEachSourceAreSummedIntoThePit36) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 60000 * kZl);
  Dzialalnosc(false);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  vaxo::IPtr<vaxo::IZaliczkiSkalaCol> col = asystent->GetZaliczkiSkala();
  ASSERT_EQ(col->GetItemCount(), 1);
  EXPECT_TRUE(col->Exist(vaxo::kogo_podatnika));
  EXPECT_FALSE(col->Exist(vaxo::kogo_malzonka));
  auto item = Element<vaxo::IZaliczkiSkala>(col, 0);
  ASSERT_TRUE(item);
  // The sub-positions of the advance due belong to the 2017 return only.
  auto podpozycje = item->GetDzialGosp().As<vaxo::IZaliczkiDzialGospPodpozycje>();
  ASSERT_TRUE(podpozycje);
  EXPECT_FALSE(podpozycje->GetSumaNaleznychZaliczek());
  EXPECT_FALSE(podpozycje->GetZaliczkiMetodaUproszczona());
  Kwota(item->GetStosunekPracy()->GetZaliczka(), 4500 * kZl);
  Kwota(item->GetDzialGosp()->GetZaliczkaNalezna(), 9000 * kZl);
  for (vaxo::TMiesiac m = 1; m <= 12; ++m) Kwota(item->GetZaliczkiArt44ust1(m), 750 * kZl);
  EXPECT_FALSE(item->GetZaliczkiArt44ust1(0));
  EXPECT_FALSE(item->GetZaliczkiArt44ust1(13));

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "47"), 4500 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "57"), 9000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "97"), 13500 * kZl);
  for (const char* poz : {"219", "224", "243", "248"})
    EXPECT_EQ(Pozycja(skala.get(), poz), 750 * kZl) << poz;
  EXPECT_EQ(Pozycja(skala.get(), "249"), 9000 * kZl);
  // Read back: the sources' amounts as the return shows them, the total
  // the return adds.
  EXPECT_EQ(Odczyt(item->GetStosunekPracy()->GetPrzychod()), 60000 * kZl);
  EXPECT_EQ(Odczyt(item->GetDzialGosp()->GetPrzychod()), 120000 * kZl);
  EXPECT_EQ(Odczyt(item->GetDzialGosp()->GetDochod()), 75000 * kZl);
  EXPECT_EQ(Odczyt(item->GetDzialGosp()->GetZaliczka()), 9000 * kZl);
  EXPECT_EQ(Odczyt(item->GetZaliczkiArt44ust1Razem()), 9000 * kZl);
  EXPECT_TRUE(item->GetZaliczkiArt44ust1Razem()->GetIsResult());
  EXPECT_FALSE(item->GetDzialGosp()->GetPrzychod()->GetEnabled());
  EXPECT_TRUE(item->GetDzialGosp()->GetPrzychod()->GetReadOnly());
}

// The advance of the employment is the employment module's too: the first
// domestic employment of the person takes it over (3 210,00).
TEST_F(AdvancesModules, EmploymentAdvanceIsCopiedIntoTheEmploymentModule) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK);
  auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
  ASSERT_TRUE(item);
  Kwota(item->GetStosunekPracy()->GetZaliczka(), 3210 * kZl);
  auto praca = Element<vaxo::IStosunekPracy>(asystent->GetStosunekPracy(), 0);
  ASSERT_TRUE(praca);
  EXPECT_EQ(Odczyt(praca->GetZaliczka()), 3210 * kZl);
  EXPECT_EQ(Pozycja(Skala(vaxo::kogo_podatnika).get(), "39"), 3210 * kZl);
}

// Two domestic employments of one person with advances of 2 000,00 and
// 1 500,00 (39 = 3 500,00): the advance typed in the advances module is the
// person's total, so the employments' answers add up to it and the form
// holds it. Typed below what the other employment alone took, it is refused
// and everything stays as it was.
TEST_F(AdvancesModules, TheEmploymentAdvanceTypedForSeveralEmploymentsIsTheirTotal) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  Praca(vaxo::kogo_podatnika, 20000 * kZl);
  auto pierwsza = Element<vaxo::IStosunekPracy>(asystent->GetStosunekPracy(), 0);
  auto druga = Element<vaxo::IStosunekPracy>(asystent->GetStosunekPracy(), 1);
  ASSERT_TRUE(pierwsza);
  ASSERT_TRUE(druga);
  Kwota(pierwsza->GetZaliczka(), 2000 * kZl);
  Kwota(druga->GetZaliczka(), 1500 * kZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK);
  auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(Odczyt(item->GetStosunekPracy()->GetZaliczka()), 3500 * kZl);  // 2 000 + 1 500

  Kwota(item->GetStosunekPracy()->GetZaliczka(), 7000 * kZl);
  EXPECT_EQ(Odczyt(pierwsza->GetZaliczka()), 5500 * kZl);  // 7 000 − 1 500
  EXPECT_EQ(Odczyt(druga->GetZaliczka()), 1500 * kZl);
  EXPECT_EQ(Pozycja(Skala(vaxo::kogo_podatnika).get(), "39"), 7000 * kZl);  // 5 500 + 1 500

  // 1 000,00 is less than the 1 500,00 of the second employment alone.
  ASSERT_TRUE(item->GetStosunekPracy()->GetZaliczka());
  EXPECT_EQ(item->GetStosunekPracy()->GetZaliczka()->SetAsVariant(vaxo::TAsyAmount{1000 * kZl}),
            vaxo::S_OK);
  EXPECT_EQ(Odczyt(item->GetStosunekPracy()->GetZaliczka()), 7000 * kZl);
  EXPECT_EQ(Odczyt(pierwsza->GetZaliczka()), 5500 * kZl);
  EXPECT_EQ(Odczyt(druga->GetZaliczka()), 1500 * kZl);
  EXPECT_EQ(Pozycja(Skala(vaxo::kogo_podatnika).get(), "39"), 7000 * kZl);
  ASSERT_FALSE(dialogs->Komunikaty.empty());
  EXPECT_NE(dialogs->Komunikaty.back().find("Stosunek pracy"), std::string::npos)
      << dialogs->Komunikaty.back();
}

// The paid advances and their yes / no: "Nie" lets the user's own sum
// (10 000,00) reach position 328 and clears "Tak"; "Tak" clears "Nie" and
// the return adds the sum up from the advances due (9 000,00); "Nie" again
// clears "Tak" and empties the sum.
TEST_F(AdvancesModules, PaidAdvancesFollowTheirYesNoAnswer) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(false);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK);
  auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
  ASSERT_TRUE(item);
  Kwota(item->GetDzialGosp()->GetZaliczkaNalezna(), 9000 * kZl);
  Tak(item->GetZaliczkiWplacone_DodatkDzialan_Nie());
  Kwota(item->GetZaliczkiWplacone(), 10000 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  EXPECT_EQ(Pozycja(skala.get(), "328"), 10000 * kZl);
  const char* const kPytanie =
      "PIT36.PIT36PIT37.PIT36_SumaWplaconychZaliczek.PIT36_SumaWplaconychZaliczek_DodatkDzialan.";
  EXPECT_TRUE(AnalitycznaLogiczna(skala.get(), std::string(kPytanie) + "Nie.Logiczny"));
  EXPECT_FALSE(AnalitycznaLogiczna(skala.get(), std::string(kPytanie) + "Tak.Logiczny"));
  Tak(item->GetZaliczkiWplacone_DodatkDzialan_Tak());
  EXPECT_FALSE(item->GetZaliczkiWplacone_DodatkDzialan_Nie()->GetValue());
  skala = Skala(vaxo::kogo_podatnika);
  EXPECT_TRUE(AnalitycznaLogiczna(skala.get(), std::string(kPytanie) + "Tak.Logiczny"));
  EXPECT_FALSE(AnalitycznaLogiczna(skala.get(), std::string(kPytanie) + "Nie.Logiczny"));
  EXPECT_EQ(Pozycja(skala.get(), "328"), 9000 * kZl);
  Tak(item->GetZaliczkiWplacone_DodatkDzialan_Nie());
  EXPECT_FALSE(item->GetZaliczkiWplacone_DodatkDzialan_Tak()->GetValue());
  EXPECT_TRUE(item->GetZaliczkiWplacone()->GetIsNull());
}

// The PIT-36L of a business at the flat rate (art. 30c ust. 1 of the act,
// 2018): the advance due of the year and the monthly advances.
//   income 120 000 − 45 000 = 75 000,00; tax 19 % × 75 000 = 14 250,00 (43)
//   advance due (17)                                       = 14 400,00
//   advances of the year (53)                              = 14 400,00
//   overpaid 14 400 − 14 250 (55)                          =    150,00
//   monthly advances 12 × 1 200 (86)                       = 14 400,00
TEST_F(AdvancesModules, Pit36lAdvancesReachTheirPositions) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(true);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  vaxo::IPtr<vaxo::IZaliczkiPIT36LCol> col = asystent->GetZaliczkiPIT36L();
  ASSERT_EQ(col->GetItemCount(), 1);
  EXPECT_EQ(asystent->GetZaliczkiSkala()->GetItemCount(), 0);
  auto item = Element<vaxo::IZaliczkiPIT36L>(col, 0);
  ASSERT_TRUE(item);
  // The yes / no of a typed sum paid and the advance's sub-positions belong
  // to the 2017 return only.
  auto wplacone = item.As<vaxo::IZaliczkiPIT36LWplacone>();
  ASSERT_TRUE(wplacone);
  EXPECT_FALSE(wplacone->GetZaliczkiWplacone_DodatkDzialan_Tak());
  EXPECT_FALSE(item->GetDzialGosp().As<vaxo::IZaliczkiDGLiniowkaPodpozycje>()->Getpp1ZaliczkaDG());
  Kwota(item->GetDzialGosp()->GetZaliczkaNalezna(), 14400 * kZl);
  for (vaxo::TMiesiac m = 1; m <= 12; ++m) Kwota(item->GetZaliczkiArt44ust1(m), 1200 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPIT36L> pit36l = PIT36L(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit36l);
  EXPECT_EQ(Pozycja(pit36l.get(), "17"), 14400 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "43"), 14250 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "53"), 14400 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "55"), 150 * kZl);
  for (const char* poz : {"56", "61", "80", "85"})
    EXPECT_EQ(Pozycja(pit36l.get(), poz), 1200 * kZl) << poz;
  EXPECT_EQ(Odczyt(item->GetDzialGosp()->GetDochod()), 75000 * kZl);
  EXPECT_EQ(Odczyt(item->GetZaliczkiArt44ust1(7)), 1200 * kZl);
}

// The PIT-28 of a person whose advances item has no answer is still made;
// the monthly lump-sum advances go to 126 … 136 and 138, the sum paid
// (3 050,00 = 11 × 250 + 300) to 123 with the answer "Nie".
TEST_F(AdvancesModules, Pit28AdvancesReachTheirPositions) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZaliczkiPIT28Col> col = asystent->GetZaliczkiPIT28();
  vaxo::IPtr<vaxo::IZaliczkiPIT28> item;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->GetRyczalt(1)->SetAsVariant(vaxo::TAsyVariant{}), vaxo::S_OK);
  ASSERT_TRUE(PIT28(vaxo::kogo_podatnika));
  for (vaxo::TMiesiac m = 1; m <= 11; ++m) Kwota(item->GetRyczalt(m), 250 * kZl);
  Kwota(item->GetRyczalt(12), 300 * kZl);
  Tak(item->GetZaliczkiWplacone_DodatkDzialan_Nie());
  Kwota(item->GetZaliczkiWplacone(), 3050 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28 = PIT28(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit28);
  for (const char* poz : {"126", "131", "136"}) EXPECT_EQ(Pozycja(pit28.get(), poz), 250 * kZl);
  EXPECT_EQ(Pozycja(pit28.get(), "138"), 300 * kZl);
  EXPECT_EQ(Pozycja(pit28.get(), "123"), 3050 * kZl);
  const std::string pytanie =
      "PIT28.PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.";
  EXPECT_TRUE(AnalitycznaLogiczna(pit28.get(), pytanie + "Nie.Logiczny"));
  EXPECT_FALSE(AnalitycznaLogiczna(pit28.get(), pytanie + "Tak.Logiczny"));
  Tak(item->GetZaliczkiWplacone_DodatkDzialan_Tak());
  EXPECT_FALSE(item->GetZaliczkiWplacone_DodatkDzialan_Nie()->GetValue());
  pit28 = PIT28(vaxo::kogo_podatnika);
  EXPECT_TRUE(AnalitycznaLogiczna(pit28.get(), pytanie + "Tak.Logiczny"));
  EXPECT_FALSE(AnalitycznaLogiczna(pit28.get(), pytanie + "Nie.Logiczny"));
  Tak(item->GetZaliczkiWplacone_DodatkDzialan_Nie());
  EXPECT_FALSE(item->GetZaliczkiWplacone_DodatkDzialan_Tak()->GetValue());
}

// A PIT-38 item with no month answered makes no PIT-38; one month (190,00
// in March) makes it.
TEST_F(AdvancesModules, Pit38AdvancesMakeTheReturnOnlyWithAnAmount) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZaliczkiPIT38> item;
  ASSERT_EQ(asystent->GetZaliczkiPIT38()->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->GetPodatekArt44ust1b(2)->SetAsVariant(vaxo::TAsyVariant{}), vaxo::S_OK);
  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, false, &pit38), vaxo::S_OK);
  EXPECT_FALSE(pit38);
  Kwota(item->GetPodatekArt44ust1b(3), 190 * kZl);
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, false, &pit38), vaxo::S_OK);
  ASSERT_TRUE(pit38);
  EXPECT_EQ(Odczyt(item->GetPodatekArt44ust1b(3)), 190 * kZl);
}

// A new assistant over the same return rebuilds every advances module from
// the forms and gives back the answers typed before. The first assistant
// stays, as the host's view of the forms would: forms nobody holds leave the
// return.
TEST_F(AdvancesModules, ModulesRebuiltFromTheFormsGiveBackTheirAnswers) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 60000 * kZl);
  Dzialalnosc(false);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK);
  {
    auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
    ASSERT_TRUE(item);
    Kwota(item->GetStosunekPracy()->GetZaliczka(), 4500 * kZl);
    Kwota(item->GetDzialGosp()->GetZaliczkaNalezna(), 9000 * kZl);
    Kwota(item->GetZaliczkiArt44ust1(5), 800 * kZl);
    vaxo::IPtr<vaxo::IZaliczkiPIT28> pit28;
    ASSERT_EQ(asystent->GetZaliczkiPIT28()->Add(vaxo::kogo_podatnika, &pit28), vaxo::S_OK);
    Kwota(pit28->GetRyczalt(4), 420 * kZl);
    vaxo::IPtr<vaxo::IZaliczkiPIT39> pit39;
    ASSERT_EQ(asystent->GetZaliczkiPIT39()->Add(vaxo::kogo_podatnika, &pit39), vaxo::S_OK);
    Kwota(pit39->GetPodatekArt44ust1b(9), 3800 * kZl);
  }
  const vaxo::IPtr<vaxo::IAsystent> pierwszy = asystent;
  Attach();
  vaxo::IPtr<vaxo::IZaliczkiSkalaCol> skala = asystent->GetZaliczkiSkala();
  ASSERT_EQ(skala->GetItemCount(), 1);
  auto item = Element<vaxo::IZaliczkiSkala>(skala, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetKogo(), vaxo::kogo_podatnika);
  EXPECT_EQ(Odczyt(item->GetStosunekPracy()->GetZaliczka()), 4500 * kZl);
  EXPECT_EQ(Odczyt(item->GetDzialGosp()->GetZaliczkaNalezna()), 9000 * kZl);
  EXPECT_EQ(Odczyt(item->GetZaliczkiArt44ust1(5)), 800 * kZl);
  EXPECT_TRUE(item->GetZaliczkiArt44ust1(6)->GetEmpty());
  auto pit28 = Element<vaxo::IZaliczkiPIT28>(asystent->GetZaliczkiPIT28(), 0);
  ASSERT_TRUE(pit28);
  EXPECT_EQ(Odczyt(pit28->GetRyczalt(4)), 420 * kZl);
  auto pit39 = Element<vaxo::IZaliczkiPIT39>(asystent->GetZaliczkiPIT39(), 0);
  ASSERT_TRUE(pit39);
  EXPECT_EQ(Odczyt(pit39->GetPodatekArt44ust1b(9)), 3800 * kZl);
  EXPECT_EQ(asystent->GetZaliczkiPIT38()->GetItemCount(), 0);
  EXPECT_EQ(asystent->GetZaliczkiPIT36L()->GetItemCount(), 0);
}

// The same for the PIT-36L: the advance due and a month (1 150,00).
TEST_F(AdvancesModules, Pit36lModuleRebuiltFromTheFormGivesBackItsAnswers) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(true);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK);
  {
    auto item = Element<vaxo::IZaliczkiPIT36L>(asystent->GetZaliczkiPIT36L(), 0);
    ASSERT_TRUE(item);
    Kwota(item->GetDzialGosp()->GetZaliczkaNalezna(), 14250 * kZl);
    Kwota(item->GetZaliczkiArt44ust1(11), 1150 * kZl);
  }
  const vaxo::IPtr<vaxo::IAsystent> pierwszy = asystent;
  Attach();
  auto item = Element<vaxo::IZaliczkiPIT36L>(asystent->GetZaliczkiPIT36L(), 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(Odczyt(item->GetDzialGosp()->GetZaliczkaNalezna()), 14250 * kZl);
  EXPECT_EQ(Odczyt(item->GetZaliczkiArt44ust1(11)), 1150 * kZl);
}

// Deleting an unregistered activity empties the other-sources advance of
// the person's scale advances (250,00); the employment advance stays.
TEST_F(AdvancesModules, DeletingAnUnregisteredActivityEmptiesTheOtherSourcesAdvance) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 30000 * kZl);
  vaxo::IPtr<vaxo::IDzialalnoscNierejestrowana> nierej;
  ASSERT_EQ(asystent->GetDzialalnoscNierejestrowana()->AddPolska(vaxo::kogo_podatnika, &nierej),
            vaxo::S_OK);
  Kwota(nierej->GetPrzychod(), 5000 * kZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK);
  auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
  ASSERT_TRUE(item);
  Kwota(item->GetInneZrodla()->GetZaliczka(), 250 * kZl);
  Kwota(item->GetStosunekPracy()->GetZaliczka(), 1800 * kZl);
  nierej.reset();
  ASSERT_EQ(asystent->GetDzialalnoscNierejestrowana()->DeleteAt(0), vaxo::S_OK);
  EXPECT_TRUE(item->GetInneZrodla()->GetZaliczka()->GetEmpty());
  EXPECT_EQ(Odczyt(item->GetStosunekPracy()->GetZaliczka()), 1800 * kZl);
}

// ---- Messages ----

const char* const kZmarlyModul =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie "
    "składa się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne "
    "zeznania.\n";

// Each message of the advances modules, raised by the smallest fixture:
// the refused deletions (shown through the host's dialogs, the item stays)
// and the deceased spouse's separate advances (on the item).
using TWynik = std::pair<vaxo::IPtr<vaxo::IAsyNode>, vaxo::IPtr<vaxo::IAsyCollection>>;
struct TKomunikatCase {
  const char* name;
  vaxo::TDataTransfer_RodzajRozliczenia kind;
  // Builds the fixture and returns the item concerned with its collection.
  std::function<TWynik(vaxo::IAsystent&)> build;
  // The item is deleted and the message is the dialog's; otherwise the
  // message is the item's own.
  bool usun;
  const char* message;
};

TEST_F(AdvancesModules, EachMessageIsRaisedByItsFixture) {
  const TKomunikatCase cases[] = {
      {"scale advances needed by an employment", vaxo::rrPodatnika,
       [this](vaxo::IAsystent& a) {
         Praca(vaxo::kogo_podatnika, 20000 * kZl);
         a.WygenerujZaliczki();
         vaxo::IPtr<vaxo::IAsyCollection> col = a.GetZaliczkiSkala();
         return TWynik{Element<vaxo::IAsyNode>(col, 0), col};
       },
       true,
       "Nie można usunąć modułu \"Zaliczki - skala podatnika\" - podanie tych danych jest "
       "wymagane jak istnieją inne moduły dot. opodatkowania wg skali podatkowej."},
      {"PIT-36L advances needed by a flat-rate business", vaxo::rrPodatnika,
       [this](vaxo::IAsystent& a) {
         Dzialalnosc(true);
         a.WygenerujZaliczki();
         vaxo::IPtr<vaxo::IAsyCollection> col = a.GetZaliczkiPIT36L();
         return TWynik{Element<vaxo::IAsyNode>(col, 0), col};
       },
       true,
       "Nie można usunąć modułu \"Zaliczki - PIT-36L podatnika\" - podanie tych danych jest "
       "wymagane jak istnieją inne moduły dot. opodatkowania wg liniówki."},
      {"PIT-28 advances needed by a lump sum paid on the revenue", vaxo::rrPodatnika,
       [this](vaxo::IAsystent& a) {
         Ryczalt(vaxo::kogo_podatnika);
         auto zwolnienie =
             Element<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt>(a.GetZwolnienieRyczalt(), 0);
         EXPECT_TRUE(zwolnienie);
         if (zwolnienie) Tak(zwolnienie->GetNie());
         a.WygenerujZaliczki();
         vaxo::IPtr<vaxo::IAsyCollection> col = a.GetZaliczkiPIT28();
         return TWynik{Element<vaxo::IAsyNode>(col, 0), col};
       },
       true,
       "Nie można usunąć modułu \"Zaliczki - PIT-28 podatnika\" - podanie tych danych jest "
       "wymagane jak istnieją inne moduły ryczałtowe."},
      {"deceased spouse's PIT-39 advances", vaxo::rrMalzonkowOsobno,
       [this](vaxo::IAsystent& a) {
         MalzonekZmarl();
         vaxo::IPtr<vaxo::IZaliczkiPIT39> item;
         EXPECT_EQ(a.GetZaliczkiPIT39()->Add(vaxo::kogo_malzonka, &item), vaxo::S_OK);
         Kwota(item->GetPodatekArt44ust1b(6), 500 * kZl);
         return TWynik{vaxo::IPtr<vaxo::IAsyNode>(item.get()), a.GetZaliczkiPIT39()};
       },
       false, kZmarlyModul},
      {"deceased spouse's PIT-28 advances", vaxo::rrMalzonkowOsobno,
       [this](vaxo::IAsystent& a) {
         MalzonekZmarl();
         vaxo::IPtr<vaxo::IZaliczkiPIT28> item;
         EXPECT_EQ(a.GetZaliczkiPIT28()->Add(vaxo::kogo_malzonka, &item), vaxo::S_OK);
         Kwota(item->GetRyczalt(2), 80 * kZl);
         return TWynik{vaxo::IPtr<vaxo::IAsyNode>(item.get()), a.GetZaliczkiPIT28()};
       },
       false, kZmarlyModul},
  };
  for (const TKomunikatCase& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs->Komunikaty.clear();
    Start(c.kind);
    auto [item, col] = c.build(*asystent);
    ASSERT_TRUE(item);
    if (c.usun) {
      EXPECT_EQ(item->Delete(), vaxo::S_OK);
      ASSERT_EQ(dialogs->Komunikaty.size(), 1u);
      EXPECT_EQ(dialogs->Komunikaty[0], c.message);
      EXPECT_EQ(col->GetItemCount(), 1);
    } else {
      EXPECT_EQ(Komunikaty(item.get()), c.message);
      EXPECT_TRUE(dialogs->Komunikaty.empty());
    }
  }
}

// The taxpayer's own PIT-39 advances raise no deceased-spouse message.
TEST_F(AdvancesModules, TaxpayersAdvancesRaiseNoDeceasedSpouseMessage) {
  Start(vaxo::rrMalzonkowOsobno);
  MalzonekZmarl();
  vaxo::IPtr<vaxo::IZaliczkiPIT39> item;
  ASSERT_EQ(asystent->GetZaliczkiPIT39()->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  Kwota(item->GetPodatekArt44ust1b(6), 500 * kZl);
  EXPECT_EQ(Komunikaty(item.get()), "");
}

// Without the lump-sum data the PIT-28 advances go, and with the art. 21
// answer for the whole revenue they go as well. A deleted node goes with the
// host's last reference to it.
TEST_F(AdvancesModules, Pit28AdvancesGoWhenNoLumpSumIsPaid) {
  Start(vaxo::rrPodatnika);
  Ryczalt(vaxo::kogo_podatnika);
  auto zwolnienie =
      Element<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt>(asystent->GetZwolnienieRyczalt(), 0);
  ASSERT_TRUE(zwolnienie);
  Tak(zwolnienie->GetTakOdCalosciPrzychodow());
  vaxo::IPtr<vaxo::IZaliczkiPIT28> item;
  ASSERT_EQ(asystent->GetZaliczkiPIT28()->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_EQ(item->Delete(), vaxo::S_OK);
  item.reset();
  EXPECT_TRUE(dialogs->Komunikaty.empty());
  EXPECT_EQ(asystent->GetZaliczkiPIT28()->GetItemCount(), 0);
}

}  // namespace
