// The assistant's root as a host drives it through the library file: the
// identification answered, a PIT-11 added and filled, the return the root
// makes of them, the answers given back by an assistant made over the same
// return, the split of the input forms' deductions and the host's dialogs
// in the order the root asks them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/exports/assistant_exports.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/assistant_interfaces.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace {

using vaxo::IPtr;

constexpr vaxo::Currency AsyZl(std::int64_t zlote) { return zlote * 10000; }
constexpr vaxo::Currency AsyGr(std::int64_t grosze) { return grosze * 100; }

// A host that writes down every question the assistant puts, in order, and
// gives the answers it was told to.
class TAsyRecordingHost : public vaxo::TInterfacedObject<vaxo::IAsystentDialogs> {
 public:
  std::vector<std::string> Calls;
  std::uint8_t Konwersja = 3;
  std::uint8_t PIT40A = 0;

  void Zarezerwowana1() noexcept override { Calls.push_back("1"); }
  std::uint8_t PytanieOKonwersje(std::string_view tekst, bool malzonkowie,
                                 bool razem) noexcept override {
    Calls.push_back("2:" + std::string(tekst) + (malzonkowie ? ":M" : ":-") + (razem ? "R" : "-"));
    return Konwersja;
  }
  bool PytanieTakNie(std::string_view tekst) noexcept override {
    Calls.push_back("3:" + std::string(tekst));
    return false;
  }
  std::uint8_t PytanieWybor(std::string_view tekst) noexcept override {
    Calls.push_back("4:" + std::string(tekst));
    return 0;
  }
  void Komunikat(std::string_view tekst) noexcept override {
    Calls.push_back("5:" + std::string(tekst));
  }
  std::uint8_t PytanieOOsobe(std::string_view tekst, vaxo::TKogoDanePIT) noexcept override {
    Calls.push_back("6:" + std::string(tekst));
    return 0;
  }
  void Zarezerwowana7() noexcept override { Calls.push_back("7"); }
  std::uint8_t Pytanie(std::string_view tekst) noexcept override {
    Calls.push_back("8:" + std::string(tekst));
    return PIT40A;
  }
};

class AssistantRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib.Loaded()) << lib.LastError();
    ASSERT_TRUE(lib.Bind("CreateAsystent", create_asystent));
    ASSERT_TRUE(lib.Bind("CreateDataTransferSet", create_set));
  }

  IPtr<vaxo::IAsystent> NewAsystent() {
    vaxo::IAsystent* raw = nullptr;
    calc::RaiseIfFailed(lib, create_asystent(&raw));
    return IPtr<vaxo::IAsystent>::Adopt(raw);
  }
  IPtr<vaxo::IDataTransferSet> NewSet(vaxo::TDataTransfer_RodzajRozliczenia kind) {
    vaxo::IDataTransferSet* raw = nullptr;
    calc::RaiseIfFailed(lib, create_set(&raw, kind));
    return IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }
  // An assistant over the set, with the host's dialogs, brought up to date.
  // The host shares the identification data among the set's forms.
  IPtr<vaxo::IAsystent> AsystentNad(vaxo::IDataTransferSet* set) {
    EXPECT_EQ(set->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
    IPtr<vaxo::IAsystent> a = NewAsystent();
    a->SetAsystentDialogs(host.get());
    EXPECT_EQ(a->SetZestaw(set), vaxo::S_OK) << calc::LastLibraryError(lib);
    EXPECT_EQ(a->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
    return a;
  }

  void Kwota(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency value) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << "poz. " << symbol;
    EXPECT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol << calc::LastLibraryError(lib);
  }
  void Tak(vaxo::IDataTransferForm* form, std::string_view symbol) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << "poz. " << symbol;
    EXPECT_EQ(item->SetAsBool(true), vaxo::S_OK) << symbol << calc::LastLibraryError(lib);
  }
  vaxo::Currency Kwota(vaxo::IDataTransferForm* form, std::uint16_t nr) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
    EXPECT_TRUE(item) << "poz. " << nr;
    vaxo::Currency value = -1;
    if (item) {
      EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << calc::LastLibraryError(lib);
    }
    return value;
  }
  static std::string Napis(IPtr<vaxo::IDataTransferItem> item) {
    std::string text;
    if (item) item->GetAsString(&text);
    return text;
  }
  static std::string Tekst(IPtr<vaxo::IAsyText> answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
  }
  void Odpowiedz(IPtr<vaxo::IAsyText> answer, const std::string& value) {
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->SetAsVariant(value), vaxo::S_OK) << calc::LastLibraryError(lib);
  }

  vaxo::Module lib{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateAsystentFunc create_asystent = nullptr;
  CreateDataTransferSetFunc create_set = nullptr;
  IPtr<TAsyRecordingHost> host = vaxo::MakeInterfaced<TAsyRecordingHost>();
};

// The taxpayer answers who they are; the first item of the identification.
IPtr<vaxo::IDaneIdentyfikacyjne> AsyPodatnik(vaxo::IAsystent* a) {
  IPtr<vaxo::IDaneIdentyfikacyjneCol> col = a->GetDaneIdentyfikacyjne();
  IPtr<vaxo::IDaneIdentyfikacyjne> item;
  if (col) {
    EXPECT_EQ(col->Add(vaxo::kdtPod, &item), vaxo::S_OK);
  }
  return item;
}

TEST_F(AssistantRoot, IdentificationAndOnePIT11MakeAPIT37ComputedFromThem) {
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrPodatnika);
  IPtr<vaxo::IAsystent> a = AsystentNad(set.get());

  IPtr<vaxo::IDaneIdentyfikacyjne> ja = AsyPodatnik(a.get());
  ASSERT_TRUE(ja);
  EXPECT_EQ(ja->Kogo(), vaxo::kdtPod);
  Odpowiedz(ja->NrIdent(), "85010212342");
  Odpowiedz(ja->Nazwisko(), "Wiśniewska");
  Odpowiedz(ja->Imie(), "Zofia");
  Odpowiedz(ja->Miescowosc(), "Łódź");
  // The answers stand in the taxpayer list every form of the set shares.
  IPtr<vaxo::IPodatnik> osoba = set->GetPodatnik(vaxo::kogo_podatnika);
  ASSERT_TRUE(osoba);
  EXPECT_EQ(Napis(osoba->GetNazwisko()), "Wiśniewska");
  EXPECT_EQ(Napis(osoba->GetImie()), "Zofia");
  EXPECT_EQ(Napis(osoba->GetMiescowosc()), "Łódź");
  // Nothing of income yet: no return.
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  EXPECT_FALSE(pit);

  bool added = false;
  ASSERT_EQ(a->DodajPIT11("24", vaxo::kogo_podatnika, &added), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  EXPECT_TRUE(added);
  IPtr<vaxo::IDataTransferPIT11> pit11;
  ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_podatnika, 0, false, &pit11), vaxo::S_OK);
  ASSERT_TRUE(pit11);
  // One employer for the whole year: 48 000,00 revenue, the statutory
  // costs of 12 × 111,25 = 1 335,00, and 4 200,00 of advances.
  Tak(pit11.get(), "28_1");
  Kwota(pit11.get(), "29", AsyZl(48000));
  Kwota(pit11.get(), "1030", AsyZl(1335));
  Kwota(pit11.get(), "33", AsyZl(4200));
  ASSERT_EQ(a->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);

  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit) << "the PIT-11 calls for the taxpayer's scale return";
  vaxo::TDataTransfer_CzymJestem czym = vaxo::jestem_niewiem;
  ASSERT_EQ(pit->GetCzyJestem(&czym), vaxo::S_OK);
  EXPECT_EQ(czym, vaxo::jestem_PIT37);
  EXPECT_EQ(Kwota(pit.get(), 35), AsyZl(48000));
  EXPECT_EQ(Kwota(pit.get(), 36), AsyZl(1335));
  EXPECT_EQ(Kwota(pit.get(), 37), AsyZl(46665));  // 48 000,00 − 1 335,00
  EXPECT_EQ(Kwota(pit.get(), 39), AsyZl(4200));
  EXPECT_EQ(Kwota(pit.get(), 64), AsyZl(46665));   // the only source
  EXPECT_EQ(Kwota(pit.get(), 104), AsyZl(46665));  // in whole złoty
  // 46 665 × 18 % = 8 399,70; less the tax-reducing 556,02 = 7 843,68
  EXPECT_EQ(Kwota(pit.get(), 105), AsyGr(784368));
  EXPECT_EQ(Kwota(pit.get(), 111), AsyGr(784368));
  EXPECT_EQ(Kwota(pit.get(), 113), AsyZl(7844));  // 7 843,68 rounded to whole złoty
  EXPECT_EQ(Kwota(pit.get(), 114), AsyZl(3644));  // 7 844 − 4 200
  EXPECT_EQ(Kwota(pit.get(), 115), 0);
  // The identification reaches the return.
  IPtr<vaxo::IDataTransferItem> nazwisko = pit->FindItemByAnalytic(
      "PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej."
      "Nazwisko.Tekst");
  ASSERT_TRUE(nazwisko);
  EXPECT_EQ(Napis(nazwisko), "Wiśniewska");
  // An individual return asks the host nothing.
  EXPECT_TRUE(host->Calls.empty()) << host->Calls.front();

  // Without the PIT-11 the assistant's return goes again.
  pit.reset();
  pit11.reset();
  ASSERT_EQ(a->UsunPIT11(vaxo::kogo_podatnika, 0), vaxo::S_OK);
  ASSERT_EQ(a->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_podatnika, 0, false, &pit11), vaxo::S_OK);
  EXPECT_FALSE(pit11);
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  EXPECT_FALSE(pit);
}

TEST_F(AssistantRoot, AnAssistantOverTheSameReturnGivesBackTheAnswersThatMadeIt) {
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrPodatnika);
  {
    IPtr<vaxo::IAsystent> a = AsystentNad(set.get());
    IPtr<vaxo::IDaneIdentyfikacyjne> ja = AsyPodatnik(a.get());
    ASSERT_TRUE(ja);
    Odpowiedz(ja->NrIdent(), "85010212342");
    Odpowiedz(ja->Nazwisko(), "Wiśniewska");
    Odpowiedz(ja->Imie(), "Zofia");
    Odpowiedz(ja->Ulica(), "Żeromskiego");
    Odpowiedz(ja->UrzadSkarbowy(), "Urząd Skarbowy Łódź-Bałuty");
  }
  // The first assistant is gone; the return keeps what it wrote.
  IPtr<vaxo::IAsystent> b = AsystentNad(set.get());
  IPtr<vaxo::IDaneIdentyfikacyjneCol> col = b->GetDaneIdentyfikacyjne();
  ASSERT_TRUE(col);
  ASSERT_EQ(col->GetItemCount(), 1) << "the taxpayer only, no spouse";
  IPtr<vaxo::IAsyNode> node;
  ASSERT_EQ(col->GetItem(0, &node), vaxo::S_OK);
  IPtr<vaxo::IDaneIdentyfikacyjne> ja = node.As<vaxo::IDaneIdentyfikacyjne>();
  ASSERT_TRUE(ja);
  EXPECT_EQ(ja->Kogo(), vaxo::kdtPod);
  EXPECT_EQ(Tekst(ja->NrIdent()), "85010212342");
  EXPECT_EQ(Tekst(ja->Nazwisko()), "Wiśniewska");
  EXPECT_EQ(Tekst(ja->Imie()), "Zofia");
  EXPECT_EQ(Tekst(ja->Ulica()), "Żeromskiego");
  EXPECT_EQ(Tekst(ja->UrzadSkarbowy()), "Urząd Skarbowy Łódź-Bałuty");
  EXPECT_TRUE(Tekst(ja->Gmina()).empty());
}

TEST_F(AssistantRoot, TheSpousesReturnedDeductionsOnAJointReturnGoOnTheTaxpayersPITO) {
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrMalzonkowRazem);
  IPtr<vaxo::IAsystent> a = AsystentNad(set.get());
  bool added = false;
  ASSERT_EQ(a->DodajPIT40A11A(vaxo::kogo_malzonka, &added), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  ASSERT_TRUE(added);
  IPtr<vaxo::IDataTransferPIT40A11A> pit40a;
  ASSERT_EQ(set->GetPIT40A11A_19(vaxo::kogo_malzonka, 0, false, &pit40a), vaxo::S_OK);
  ASSERT_TRUE(pit40a);
  // A PIT-40A of the spouse: 30 000,00 pension, 2 400,00 advances, and
  // 1 200,00 of deductions returned (art. 34 ust. 10).
  Tak(pit40a.get(), "103_1");
  Kwota(pit40a.get(), "38", AsyZl(30000));
  Kwota(pit40a.get(), "39", AsyZl(2400));
  Kwota(pit40a.get(), "42", AsyZl(1200));
  ASSERT_EQ(a->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);

  // The joint return is the taxpayer's, and so is its PIT/O.
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferPITO> pito;
  ASSERT_EQ(pit->GetDataTransferPITO(0, false, &pito), vaxo::S_OK);
  ASSERT_TRUE(pito) << "the share on the scale return needs the PIT/O";
  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
  ASSERT_EQ(pito->KogoForm(&kogo), vaxo::S_OK);
  EXPECT_NE(kogo, vaxo::kdtMal);
  IPtr<vaxo::IDataTransferPITO> drugi;
  ASSERT_EQ(pit->GetDataTransferPITO(1, false, &drugi), vaxo::S_OK);
  EXPECT_FALSE(drugi) << "no PIT/O of the spouse";
  IPtr<vaxo::IDataTransferPITSkala> malzonka;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_malzonka, false, vaxo::rp_Default, &malzonka), vaxo::S_OK);
  EXPECT_FALSE(malzonka);
}

TEST_F(AssistantRoot, TheHostIsAskedInTheRootsOrderAndItsAnswersDecide) {
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrPodatnika);
  IPtr<vaxo::IAsystent> a = AsystentNad(set.get());
  const std::string razem =
      "2:Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO.:MR";

  // A spouse's form needs a spouses' settlement: cancelled, nothing is added.
  host->Konwersja = 2;
  bool added = true;
  ASSERT_EQ(a->DodajPIT11("24", vaxo::kogo_malzonka, &added), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  EXPECT_FALSE(added);
  IPtr<vaxo::IDataTransferPIT11> pit11;
  ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_malzonka, 0, false, &pit11), vaxo::S_OK);
  EXPECT_FALSE(pit11);
  ASSERT_EQ(host->Calls, std::vector<std::string>{razem});

  // Jointly: the return is converted and the form added.
  host->Konwersja = 0;
  ASSERT_EQ(a->DodajPIT11("24", vaxo::kogo_malzonka, &added), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  EXPECT_TRUE(added);
  IPtr<vaxo::IDataTransferSet> joint = a->GetZestaw();
  ASSERT_TRUE(joint);
  vaxo::TDataTransfer_RodzajRozliczenia kind = vaxo::rrUndefined;
  ASSERT_EQ(joint->GetRodzajRozliczenia(&kind), vaxo::S_OK);
  EXPECT_EQ(kind, vaxo::rrMalzonkowRazem);
  ASSERT_EQ(joint->GetPIT11_24(vaxo::kogo_malzonka, 0, false, &pit11), vaxo::S_OK);
  EXPECT_TRUE(pit11);
  EXPECT_EQ(host->Calls, (std::vector<std::string>{razem, razem}));

  // A second form of the spouse needs no conversion any more.
  ASSERT_EQ(a->DodajPIT8C(vaxo::kogo_malzonka, &added), vaxo::S_OK);
  EXPECT_TRUE(added);
  EXPECT_EQ(host->Calls.size(), 2u);
  // Leaving a page without a PIT-40A asks nothing.
  ASSERT_EQ(a->DoOnChangeBookmark(), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(host->Calls.size(), 2u);
}

TEST_F(AssistantRoot, FreeIndexesAreFoundAndTheAdvancesAreGeneratedFromNoIncomeModule) {
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrPodatnika);
  IPtr<vaxo::IAsystent> a = AsystentNad(set.get());
  IPtr<vaxo::IDataTransferPIT8C> pierwszy, drugi;
  ASSERT_EQ(set->GetPIT8C_9(vaxo::kogo_podatnika, 0, true, &pierwszy), vaxo::S_OK);
  ASSERT_EQ(set->GetPIT8C_9(vaxo::kogo_podatnika, 1, true, &drugi), vaxo::S_OK);
  bool added = false;
  ASSERT_EQ(a->DodajPIT8C(vaxo::kogo_podatnika, &added), vaxo::S_OK);
  EXPECT_TRUE(added);
  IPtr<vaxo::IDataTransferPIT8C> trzeci;
  ASSERT_EQ(set->GetPIT8C_9(vaxo::kogo_podatnika, 2, false, &trzeci), vaxo::S_OK);
  EXPECT_TRUE(trzeci);

  // Without income answers there is nothing to generate advances from.
  ASSERT_EQ(a->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(a->GetZaliczkiSkala()->GetItemCount(), 0);
  EXPECT_EQ(a->GetZaliczkiPIT28()->GetItemCount(), 0);
  EXPECT_EQ(a->GetZaliczkiPIT36L()->GetItemCount(), 0);
  ASSERT_EQ(a->WygenerujSkladkiZUS(), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_FALSE(a->GetPodatnicy());
}

TEST_F(AssistantRoot, APIT8CCallsForAPIT36ForArt20RevenueAndAPIT38ForCapitalIncome) {
  // A return that comes with the earlier PIT-8C, which still has the
  // art. 20 ust. 1 rows: 12 500,00.
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPIT8C> art20;
  ASSERT_EQ(set->GetPIT8C_8(vaxo::kogo_podatnika, 0, true, &art20), vaxo::S_OK);
  ASSERT_TRUE(art20);
  Kwota(art20.get(), "25", AsyZl(12500));
  IPtr<vaxo::IAsystent> a = AsystentNad(set.get());
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);
  vaxo::TDataTransfer_CzymJestem czym = vaxo::jestem_niewiem;
  ASSERT_EQ(pit->GetCzyJestem(&czym), vaxo::S_OK);
  EXPECT_EQ(czym, vaxo::jestem_PIT36);
  IPtr<vaxo::IDataTransferPIT38> pit38;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, false, &pit38), vaxo::S_OK);
  EXPECT_FALSE(pit38) << "no capital income";

  // This year's PIT-8C with revenue from selling securities: capital income.
  IPtr<vaxo::IDataTransferSet> drugi = NewSet(vaxo::rrPodatnika);
  IPtr<vaxo::IAsystent> b = AsystentNad(drugi.get());
  bool added = false;
  ASSERT_EQ(b->DodajPIT8C(vaxo::kogo_podatnika, &added), vaxo::S_OK);
  ASSERT_TRUE(added);
  IPtr<vaxo::IDataTransferPIT8C> kapital;
  ASSERT_EQ(drugi->GetPIT8C_9(vaxo::kogo_podatnika, 0, false, &kapital), vaxo::S_OK);
  ASSERT_TRUE(kapital);
  IPtr<vaxo::IDataTransferItem> przychod = kapital->FindItemByAnalytic(
      "PIT8Cwer9.PIT8C.PIT8C_ZbyciePapierWartosc.PIT8C_PrzychodZbyciePapierWartosc.Kwota");
  ASSERT_TRUE(przychod);
  ASSERT_EQ(przychod->SetAsCurr(AsyZl(7000)), vaxo::S_OK);
  ASSERT_EQ(b->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(drugi->GetPIT38(vaxo::kogo_podatnika, false, &pit38), vaxo::S_OK);
  EXPECT_TRUE(pit38);
}

TEST_F(AssistantRoot, ThePersonsIdentificationIsCheckedAndTheSeparationFollowsTheOtherPerson) {
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrMalzonkowRazem);
  IPtr<vaxo::IAsystent> a = AsystentNad(set.get());
  IPtr<vaxo::IDaneIdentyfikacyjneCol> col = a->GetDaneIdentyfikacyjne();
  IPtr<vaxo::IDaneIdentyfikacyjne> pod, mal, again;
  ASSERT_EQ(col->Add(vaxo::kdtPod, &pod), vaxo::S_OK);
  ASSERT_EQ(col->Add(vaxo::kdtMal, &mal), vaxo::S_OK);
  ASSERT_EQ(col->Add(vaxo::kdtMal, &again), vaxo::S_OK);
  EXPECT_EQ(again, mal) << "one item per person";
  EXPECT_EQ(col->GetItemCount(), 2);

  Odpowiedz(pod->NrIdent(), "85010212342");
  Odpowiedz(mal->NrIdent(), "85010212342");
  IPtr<vaxo::IUserMessagesCol> messages = mal->NrIdent()->GetUserMessages();
  ASSERT_EQ(messages->GetItemCount(), 1);
  EXPECT_EQ(messages->GetItem(0)->GetText(),
            "Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same.");
  EXPECT_EQ(messages->GetItem(0)->GetWeight(), vaxo::err_Mid);
  EXPECT_EQ(pod->NrIdent()->GetUserMessages()->GetItemCount(), 0);
  Odpowiedz(mal->NrIdent(), "87020312343");
  EXPECT_EQ(mal->NrIdent()->GetUserMessages()->GetItemCount(), 0);

  ASSERT_EQ(pod->PITD_OrzeczenieSeparacji()->SetValue(true), vaxo::S_OK);
  EXPECT_TRUE(mal->PITD_OrzeczenieSeparacji()->GetValue());
  ASSERT_EQ(mal->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków()->SetValue(true), vaxo::S_OK);
  ASSERT_EQ(pod->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków()->SetValue(true), vaxo::S_OK);
  EXPECT_FALSE(mal->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków()->GetValue())
      << "only one office is the joint return's";
}

TEST_F(AssistantRoot, APersonWithOnlyAPIT40AIsAskedOnAPageChangeAndGetsAPITOP) {
  IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrPodatnika);
  IPtr<vaxo::IAsystent> a = AsystentNad(set.get());
  bool added = false;
  ASSERT_EQ(a->DodajPIT40A11A(vaxo::kogo_podatnika, &added), vaxo::S_OK);
  ASSERT_TRUE(added);
  IPtr<vaxo::IDataTransferPIT40A11A> pit40a;
  ASSERT_EQ(set->GetPIT40A11A_19(vaxo::kogo_podatnika, 0, false, &pit40a), vaxo::S_OK);
  ASSERT_TRUE(pit40a);
  // A PIT-40A (the PIT-11A title struck out): 30 000,00 pension and
  // 2 400,00 of advances, nothing returned.
  Tak(pit40a.get(), "103_1");
  Kwota(pit40a.get(), "38", AsyZl(30000));
  Kwota(pit40a.get(), "39", AsyZl(2400));
  ASSERT_EQ(a->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit) << "the pension calls for a PIT-37";
  pit.reset();
  EXPECT_TRUE(host->Calls.empty());

  host->PIT40A = 1;
  ASSERT_EQ(a->DoOnChangeBookmark(), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(host->Calls,
            std::vector<std::string>{"8:Wykazano dochody tylko na PIT-40A dla podatnika.\r\n"
                                     "Czy utworzyć PIT-37 czy PIT-OP dla podatnika?"});
  // The answer 1: a PIT-OP instead of the PIT-37.
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  EXPECT_FALSE(pit);
  IPtr<vaxo::IDataTransferPITOP> pitop;
  ASSERT_EQ(set->GetPITOP(vaxo::kogo_podatnika, 0, false, &pitop), vaxo::S_OK);
  EXPECT_TRUE(pitop);
}

}  // namespace
