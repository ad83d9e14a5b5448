// The modules of the tax paid abroad, of the small deductions, of the other
// deductions and of the abolition relief as a host reaches them: answers in
// through the library file's interfaces, the returns and their PIT/O
// annexes read back through their maps.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;
using vaxo::testhost::kZmarlyMalzonekKwota;

const char* const kZmarlyDane =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i podano dane na module \"##NazwaFormatkiAsystent##\" trafiające na "
    "odrębne zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego "
    "jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.\n";
// The two items of the taxpayer part of the PIT/O's choice of the
// abolition relief's method.
const char* const kPrzezProgram =
    "PITO.PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_pod."
    "UlgaArt27gObliczanaPrzezProgram.Logiczny";
const char* const kSamodzielnie =
    "PITO.PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_pod."
    "UlgaArt27gObliczanaSamodzielnie.Logiczny";
const char* const kBrakKwotyInternet =
    "Nie podano kwoty do odliczenia od podatku wg skali lub/i od ryczałtu.\n";

class AbroadAndSmallDeductions : public vaxo::testhost::AssistantLibraryHost {
 protected:
  template <typename Col, typename Item>
  vaxo::IPtr<Item> Dodaj(const vaxo::IPtr<Col>& col, vaxo::TKogoDanePIT kogo) {
    EXPECT_TRUE(col);
    vaxo::IPtr<Item> item;
    if (col) {
      EXPECT_EQ(col->Add(kogo, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
    }
    return item;
  }
  vaxo::IPtr<vaxo::IDataTransferForm> PITOSkali(vaxo::TKogoDanePIT kogo) {
    return Zalacznik(Skala(kogo).get(), 0);
  }
  void MalzonekZmarl() {
    vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
    ASSERT_TRUE(malzonek);
    ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  }
};

// ---- Tax paid abroad ----

// Without a foreign business item asking for it a person's collection is
// not needed: the add answers nil and leaves nothing behind (the node made
// for it is gone again, and the host must not be handed it).
TEST_F(AbroadAndSmallDeductions, TaxAbroadWithoutABusinessItemIsNotKept) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaCol> col = asystent->GetPodatekZaplaconyZaGranica();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranica> osoba;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &osoba), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_FALSE(osoba);
  EXPECT_EQ(col->GetItemCount(), 0);
  EXPECT_EQ(set->FormCount(), 0);
}

// ---- Internet relief (art. 26 ust. 1 pkt 6a: at most 760 zł a year) ----

// Income 50 000,00 zł from employment; the internet expenses entered, the
// relief deducted (position 23 of PIT/O).
struct TInternetCase {
  const char* name;
  vaxo::Currency wydatki;
  vaxo::Currency odliczenie;
};

TEST_F(AbroadAndSmallDeductions, InternetReliefIsDeductedUpTo760) {
  const TInternetCase cases[] = {
      {"within the limit", 500 * kZl, 500 * kZl},             // 500,00 ≤ 760 → 500,00
      {"at the limit", 760 * kZl, 760 * kZl},                 // 760,00 → 760,00
      {"above the limit", 1200 * kZl + 50 * kGr, 760 * kZl},  // 1 200,50 → 760,00
  };
  for (const TInternetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrPodatnika);
    Praca(vaxo::kogo_podatnika, 50000 * kZl);
    auto item =
        Dodaj<vaxo::IInternetCol, vaxo::IInternet>(asystent->GetInternet(), vaxo::kogo_podatnika);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetKogo(), vaxo::kogo_podatnika);
    Kwota(item->GetSkala(), c.wydatki);
    vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
    ASSERT_TRUE(pito);
    EXPECT_EQ(Podpozycja(pito.get(), "23", 1), c.wydatki);
    EXPECT_EQ(Pozycja(pito.get(), "23"), c.odliczenie);
    EXPECT_EQ(Pozycja(pito.get(), "32"), c.odliczenie);
  }
}

TEST_F(AbroadAndSmallDeductions, InternetHoldsOneItemPerPersonAndTwoAtMost) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IInternetCol> col = asystent->GetInternet();
  ASSERT_TRUE(col);
  auto pod = Dodaj<vaxo::IInternetCol, vaxo::IInternet>(col, vaxo::kogo_podatnika);
  ASSERT_TRUE(pod);
  auto again = Dodaj<vaxo::IInternetCol, vaxo::IInternet>(col, vaxo::kogo_podatnika);
  EXPECT_FALSE(again);
  EXPECT_EQ(col->GetItemCount(), 1);
}

// A spouse's relief of 300 zł: in the joint settlement it takes the
// spouse's column (24) of the taxpayer's PIT/O; in the separate one the
// taxpayer column (23) of the PIT/O of the spouse's own return.
TEST_F(AbroadAndSmallDeductions, SpousesInternetReliefGoesToTheColumnOfTheSettlement) {
  for (const bool razem : {true, false}) {
    SCOPED_TRACE(razem ? "jointly" : "separately");
    Start(razem ? vaxo::rrMalzonkowRazem : vaxo::rrMalzonkowOsobno);
    Praca(vaxo::kogo_podatnika, 40000 * kZl);
    Praca(vaxo::kogo_malzonka, 30000 * kZl);
    auto mal =
        Dodaj<vaxo::IInternetCol, vaxo::IInternet>(asystent->GetInternet(), vaxo::kogo_malzonka);
    ASSERT_TRUE(mal);
    Kwota(mal->GetSkala(), 300 * kZl);
    EXPECT_TRUE(dialogs->Konwersje.empty()) << "the settlement kind stands";
    if (razem) {
      vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
      ASSERT_TRUE(pito);
      EXPECT_EQ(Pozycja(pito.get(), "24"), 300 * kZl);
      EXPECT_EQ(Pozycja(pito.get(), "23"), -1);
    } else {
      EXPECT_FALSE(PITOSkali(vaxo::kogo_podatnika));
      vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_malzonka);
      ASSERT_TRUE(pito);
      EXPECT_EQ(Pozycja(pito.get(), "23"), 300 * kZl);
    }
  }
}

// The relief used the year before: the yes/no goes with the amount; said
// without any amount it is reported on the scale amount.
TEST_F(AbroadAndSmallDeductions, InternetUsedTheYearBeforeWantsAnAmount) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 50000 * kZl);
  auto item =
      Dodaj<vaxo::IInternetCol, vaxo::IInternet>(asystent->GetInternet(), vaxo::kogo_podatnika);
  ASSERT_TRUE(item);
  Tak(item->GetKorzystalRokPoprzedni());
  EXPECT_EQ(Komunikaty(item->GetSkala().get()), kBrakKwotyInternet);
  Kwota(item->GetSkala(), 400 * kZl);
  EXPECT_EQ(Komunikaty(item->GetSkala().get()), "");
  vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
  ASSERT_TRUE(pito);
  EXPECT_TRUE(AnalitycznaLogiczna(
      pito.get(), "PITO.Podatnik.PITO_UlgaInternetowa.PITO_ppUlgaInternetowa.Logiczny"));
}

// ---- IKZE (art. 26 ust. 1 pkt 2b: in 2018 at most 5 331,60 zł) ----

struct TIKZECase {
  const char* name;
  vaxo::Currency wplaty;
  vaxo::Currency odliczenie;
};

TEST_F(AbroadAndSmallDeductions, IKZEPaymentsAreDeductedUpToTheLimitOf2018) {
  const TIKZECase cases[] = {
      {"within the limit", 4000 * kZl, 4000 * kZl},                    // 4 000,00
      {"at the limit", 5331 * kZl + 60 * kGr, 5331 * kZl + 60 * kGr},  // 5 331,60
      {"above the limit", 6000 * kZl, 5331 * kZl + 60 * kGr},          // 6 000 → 5 331,60
  };
  for (const TIKZECase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrPodatnika);
    Praca(vaxo::kogo_podatnika, 80000 * kZl);
    auto item = Dodaj<vaxo::IIKZECol, vaxo::IIKZE>(asystent->GetIKZE(), vaxo::kogo_podatnika);
    ASSERT_TRUE(item);
    Kwota(item->GetSkala(), c.wplaty);
    vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
    ASSERT_TRUE(pito);
    EXPECT_EQ(Podpozycja(pito.get(), "27", 0), c.wplaty);
    EXPECT_EQ(Pozycja(pito.get(), "27"), c.odliczenie);
  }
}

// The linear IKZE goes to the person's own PIT-36L (position 29), not to a
// PIT/O, and asks for the taxpayer's own settlement from a single parent's.
TEST_F(AbroadAndSmallDeductions, LinearIKZEGoesToThePIT36LAndAsksForAnOwnSettlement) {
  Start(vaxo::rrPodatnika);
  auto item = Dodaj<vaxo::IIKZECol, vaxo::IIKZE>(asystent->GetIKZE(), vaxo::kogo_podatnika);
  ASSERT_TRUE(item);
  Kwota(item->GetLiniowka(), 3000 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit);
  EXPECT_EQ(Podpozycja(pit.get(), "29", 0), 3000 * kZl);
  EXPECT_FALSE(Skala(vaxo::kogo_podatnika));

  Start(vaxo::rrOsobySamotnieWychowujacejDziecko);
  dialogs->Konwersja = 2;
  item = Dodaj<vaxo::IIKZECol, vaxo::IIKZE>(asystent->GetIKZE(), vaxo::kogo_podatnika);
  ASSERT_TRUE(item);
  dialogs->Konwersje.clear();
  item->GetLiniowka()->SetAsVariant(vaxo::TAsyAmount{3000 * kZl});
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(dialogs->Konwersje[0], "Wymagana jest konwersja na rozliczenie INDYWIDUALNE.");
  EXPECT_TRUE(item->GetLiniowka()->GetEmpty()) << "refused, the answer takes its old value back";
}

// ---- New technology, apprentices, activation contributions ----

// A spouse's new-technology amount asks the single taxpayer for the
// spouses' settlement. (From the separate settlement the module asks for
// the joint one as well, but the root keeps a separate settlement without
// asking.)
TEST_F(AbroadAndSmallDeductions, SpousesNewTechnologyAmountAsksForTheSpousesSettlement) {
  Start(vaxo::rrPodatnika);
  dialogs->Konwersja = 2;
  auto tech = Dodaj<vaxo::INoweTechnologieCol, vaxo::INoweTechnologie>(
      asystent->GetNoweTechnologie(), vaxo::kogo_malzonka);
  ASSERT_TRUE(tech);
  dialogs->Konwersje.clear();
  tech->GetKwota()->SetAsVariant(vaxo::TAsyAmount{1000 * kZl});
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(dialogs->Konwersje[0],
            "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO.");
}

// The relief for training apprentices and the activation contributions
// are deducted from tax: 1 000 zł and 250 zł of the taxpayer on the scale
// (positions 34 and 36 of PIT/O; the tax of 60 000 zł is far above them).
TEST_F(AbroadAndSmallDeductions, ApprenticesAndActivationContributionsGoToTaxDeductions) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 60000 * kZl);
  auto uczniowie = Dodaj<vaxo::IWyszkolUczniowCol, vaxo::IWyszkolUczniow>(
      asystent->GetWyszkolUczniow(), vaxo::kogo_podatnika);
  auto aktywizacja = Dodaj<vaxo::ISkladkiSpolGospCol, vaxo::ISkladkiSpolGosp>(
      asystent->GetSkladkiSpolGosp(), vaxo::kogo_podatnika);
  ASSERT_TRUE(uczniowie);
  ASSERT_TRUE(aktywizacja);
  Kwota(uczniowie->GetSkala(), 1000 * kZl);
  Kwota(aktywizacja->GetSkala(), 250 * kZl);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
  ASSERT_TRUE(pito);
  EXPECT_EQ(Podpozycja(pito.get(), "34", 0), 1000 * kZl);
  EXPECT_EQ(Podpozycja(pito.get(), "36", 0), 250 * kZl);
}

// ---- Other deductions ----

// Both spouses' scale descriptions go to the one description of the
// taxpayer's PIT/O; the item later in the collection (the spouse's) stays.
// A description alone is written too.
TEST_F(AbroadAndSmallDeductions, OtherDeductionsShareOneDescriptionPerAnnex) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  Praca(vaxo::kogo_malzonka, 30000 * kZl);
  vaxo::IPtr<vaxo::IInneOdliczeniaOdDochoduCol> col = asystent->GetInneOdliczeniaOdDochodu();
  auto pod = Dodaj<vaxo::IInneOdliczeniaOdDochoduCol, vaxo::IInneOdliczeniaOdDochodu>(
      col, vaxo::kogo_podatnika);
  auto mal = Dodaj<vaxo::IInneOdliczeniaOdDochoduCol, vaxo::IInneOdliczeniaOdDochodu>(
      col, vaxo::kogo_malzonka);
  ASSERT_TRUE(pod);
  ASSERT_TRUE(mal);
  Tekst(pod->GetOpisSkala(), "Wydatki na cele mieszkaniowe");
  vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
  ASSERT_TRUE(pito);
  EXPECT_EQ(TekstPozycji(pito.get(), "29"), "Wydatki na cele mieszkaniowe");
  Kwota(pod->GetKwotaSkala(), 700 * kZl);
  Kwota(mal->GetKwotaSkala(), 200 * kZl);
  Tekst(mal->GetOpisSkala(), "Darowizna na rzecz kościoła");
  pito = PITOSkali(vaxo::kogo_podatnika);
  EXPECT_EQ(Podpozycja(pito.get(), "30", 0), 700 * kZl);
  EXPECT_EQ(Podpozycja(pito.get(), "31", 0), 200 * kZl);
  EXPECT_EQ(TekstPozycji(pito.get(), "29"), "Darowizna na rzecz kościoła");
}

// A PIT-36L amount of the spouse asks for the separate settlement even
// from the joint one; of the taxpayer alone, for his own settlement from a
// single parent's.
TEST_F(AbroadAndSmallDeductions, OtherDeductionsOnThePIT36LAskForTheirSettlement) {
  struct TCase {
    vaxo::TDataTransfer_RodzajRozliczenia kind;
    vaxo::TKogoDanePIT kogo;
    const char* question;
  };
  const TCase cases[] = {
      {vaxo::rrMalzonkowRazem, vaxo::kogo_malzonka,
       "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO."},
      {vaxo::rrMalzonkowRazem, vaxo::kogo_podatnika,
       "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO."},
      {vaxo::rrOsobySamotnieWychowujacejDziecko, vaxo::kogo_podatnika,
       "Wymagana jest konwersja na rozliczenie INDYWIDUALNE."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.question);
    Start(c.kind);
    dialogs->Konwersja = 2;
    auto item = Dodaj<vaxo::IInneOdliczeniaOdPodatkuCol, vaxo::IInneOdliczeniaOdPodatku>(
        asystent->GetInneOdliczeniaOdPodatku(), c.kogo);
    ASSERT_TRUE(item);
    dialogs->Konwersje.clear();
    item->GetPIT36L_ppInneOdliczenOdPodatkNiewymPowyzej()->SetAsVariant(
        vaxo::TAsyAmount{100 * kZl});
    ASSERT_EQ(dialogs->Konwersje.size(), 1u);
    EXPECT_EQ(dialogs->Konwersje[0], c.question);
  }
}

// ---- Abolition relief (art. 27g) ----

// Income 100 000 zł; the relief the taxpayer worked out himself, 1 500 zł,
// is deducted as given: the cap of 1 360 zł belongs to later years, the
// act of 2018 has none. Contributions concerning it 200 zł (41b).
TEST_F(AbroadAndSmallDeductions, AbolitionReliefComputedByTheTaxpayerIsWritten) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 100000 * kZl);
  auto item = Dodaj<vaxo::IUlgaAbolicyjnaCol, vaxo::IUlgaAbolicyjna>(asystent->GetUlgaAbolicyjna(),
                                                                     vaxo::kogo_podatnika);
  ASSERT_TRUE(item);
  Tak(item->GetSposobSkalaSamodzielnie());
  Kwota(item->GetSkladkSpolecznDotUlgArt27gSkala(), 200 * kZl);
  Kwota(item->GetKwotaSkala(), 1500 * kZl);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
  ASSERT_TRUE(pito);
  EXPECT_TRUE(AnalitycznaLogiczna(pito.get(), kSamodzielnie));
  EXPECT_FALSE(AnalitycznaLogiczna(pito.get(), kPrzezProgram));
  EXPECT_EQ(Analityczna(pito.get(),
                        "PITO.Podatnik.PITO_UlgaArt27g.PITO_ppSkladkSpolecznDotUlgArt27g.Kwota"),
            200 * kZl);
  EXPECT_EQ(Analityczna(pito.get(), "PITO.Podatnik.PITO_UlgaArt27g.PITO_pp1UlgaArt27g.Kwota"),
            1500 * kZl);
  EXPECT_EQ(Pozycja(pito.get(), "41"), 1500 * kZl);
  EXPECT_TRUE(item->GetSposobSkalaSamodzielnie()->GetValue());
  EXPECT_FALSE(item->GetSposobSkalaPrzezProgram()->GetValue());
}

// Both methods said: only the program's item is chosen, and both answers
// show what the form holds afterwards.
TEST_F(AbroadAndSmallDeductions, AbolitionBothMethodsChoosesTheProgram) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 100000 * kZl);
  auto item = Dodaj<vaxo::IUlgaAbolicyjnaCol, vaxo::IUlgaAbolicyjna>(asystent->GetUlgaAbolicyjna(),
                                                                     vaxo::kogo_podatnika);
  ASSERT_TRUE(item);
  Tak(item->GetSposobSkalaSamodzielnie());
  Tak(item->GetSposobSkalaPrzezProgram());
  vaxo::IPtr<vaxo::IDataTransferForm> pito = PITOSkali(vaxo::kogo_podatnika);
  ASSERT_TRUE(pito);
  EXPECT_TRUE(AnalitycznaLogiczna(pito.get(), kPrzezProgram));
  EXPECT_FALSE(AnalitycznaLogiczna(pito.get(), kSamodzielnie));
  EXPECT_TRUE(item->GetSposobSkalaPrzezProgram()->GetValue());
  EXPECT_FALSE(item->GetSposobSkalaSamodzielnie()->GetValue());
}

// A linear answer of the taxpayer alone: a single parent is asked for his
// own settlement, spouses jointly for the separate one.
TEST_F(AbroadAndSmallDeductions, AbolitionLinearAnswersAskForTheirSettlement) {
  struct TCase {
    vaxo::TDataTransfer_RodzajRozliczenia kind;
    const char* question;
  };
  const TCase cases[] = {
      {vaxo::rrOsobySamotnieWychowujacejDziecko,
       "Wymagana jest konwersja na rozliczenie INDYWIDUALNE."},
      {vaxo::rrMalzonkowRazem, "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.question);
    Start(c.kind);
    dialogs->Konwersja = 2;
    auto item = Dodaj<vaxo::IUlgaAbolicyjnaCol, vaxo::IUlgaAbolicyjna>(
        asystent->GetUlgaAbolicyjna(), vaxo::kogo_podatnika);
    ASSERT_TRUE(item);
    dialogs->Konwersje.clear();
    item->GetKwotaLiniowka()->SetAsVariant(vaxo::TAsyAmount{500 * kZl});
    ASSERT_EQ(dialogs->Konwersje.size(), 1u);
    EXPECT_EQ(dialogs->Konwersje[0], c.question);
  }
}

// ---- The deceased spouse ----

// Each module's lump-sum answer of a deceased spouse would go to the
// spouse's separate return: the message of each, on the answer concerned.
struct TZmarlyCase {
  const char* name;
  // Adds the spouse's item, gives one answer and returns it with its
  // message expected.
  std::function<vaxo::IPtr<vaxo::IAsyNode>(AbroadAndSmallDeductions&, vaxo::IAsystent&)> give;
  const char* message;
};

TEST_F(AbroadAndSmallDeductions, DeceasedSpousesSeparateDataIsReportedByEachModule) {
  auto kwota = [](const vaxo::IPtr<vaxo::IAsyCurrency>& answer) {
    EXPECT_EQ(answer->SetAsVariant(vaxo::TAsyAmount{100 * kZl}), vaxo::S_OK);
    return vaxo::IPtr<vaxo::IAsyNode>(answer.get());
  };
  const TZmarlyCase cases[] = {
      {"internet",
       [&](AbroadAndSmallDeductions&, vaxo::IAsystent& a) {
         vaxo::IPtr<vaxo::IInternet> item;
         a.GetInternet()->Add(vaxo::kogo_malzonka, &item);
         return kwota(item->GetRyczalt());
       },
       kZmarlyMalzonekKwota},
      {"IKZE linear",
       [&](AbroadAndSmallDeductions&, vaxo::IAsystent& a) {
         vaxo::IPtr<vaxo::IIKZE> item;
         a.GetIKZE()->Add(vaxo::kogo_malzonka, &item);
         return kwota(item->GetLiniowka());
       },
       kZmarlyMalzonekKwota},
      {"apprentices",
       [&](AbroadAndSmallDeductions&, vaxo::IAsystent& a) {
         vaxo::IPtr<vaxo::IWyszkolUczniow> item;
         a.GetWyszkolUczniow()->Add(vaxo::kogo_malzonka, &item);
         return kwota(item->GetRyczalt());
       },
       kZmarlyMalzonekKwota},
      {"activation contributions",
       [&](AbroadAndSmallDeductions&, vaxo::IAsystent& a) {
         vaxo::IPtr<vaxo::ISkladkiSpolGosp> item;
         a.GetSkladkiSpolGosp()->Add(vaxo::kogo_malzonka, &item);
         return kwota(item->GetRyczalt());
       },
       kZmarlyMalzonekKwota},
      {"other deductions, description",
       [&](AbroadAndSmallDeductions&, vaxo::IAsystent& a) {
         vaxo::IPtr<vaxo::IInneOdliczeniaOdDochodu> item;
         a.GetInneOdliczeniaOdDochodu()->Add(vaxo::kogo_malzonka, &item);
         EXPECT_EQ(item->GetOpisRyczalt()->SetAsVariant(std::string("Ulga")), vaxo::S_OK);
         return vaxo::IPtr<vaxo::IAsyNode>(item->GetOpisRyczalt().get());
       },
       kZmarlyDane},
      {"abolition, method",
       [&](AbroadAndSmallDeductions&, vaxo::IAsystent& a) {
         vaxo::IPtr<vaxo::IUlgaAbolicyjna> item;
         a.GetUlgaAbolicyjna()->Add(vaxo::kogo_malzonka, &item);
         EXPECT_EQ(item->GetSposobRyczaltSamodzielnie()->SetValue(true), vaxo::S_OK);
         return vaxo::IPtr<vaxo::IAsyNode>(item->GetSposobRyczaltSamodzielnie().get());
       },
       kZmarlyDane},
  };
  for (const TZmarlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrMalzonkowOsobno);
    MalzonekZmarl();
    vaxo::IPtr<vaxo::IAsyNode> answer = c.give(*this, *asystent);
    ASSERT_TRUE(answer);
    EXPECT_EQ(Komunikaty(answer.get()), c.message);
  }
}

// A spouse's scale amounts go to the joint return: no message for them.
TEST_F(AbroadAndSmallDeductions, DeceasedSpousesScaleAmountsAreNotReported) {
  Start(vaxo::rrMalzonkowRazem);
  MalzonekZmarl();
  auto item = Dodaj<vaxo::IWyszkolUczniowCol, vaxo::IWyszkolUczniow>(asystent->GetWyszkolUczniow(),
                                                                     vaxo::kogo_malzonka);
  ASSERT_TRUE(item);
  Kwota(item->GetSkala(), 100 * kZl);
  EXPECT_EQ(Komunikaty(item->GetSkala().get()), "");
}

}  // namespace
