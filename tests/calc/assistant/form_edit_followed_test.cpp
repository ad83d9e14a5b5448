// The user answers through the assistant, then corrects the return in the
// forms themselves: the host's next Update takes the correction into the
// answers, and the synchronisation that closes it writes the corrected
// answers back instead of the ones given before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

// The taxpayer alone, one employment without commuting, costs 1 335,00
// (art. 22 ust. 2 pkt 1), one child all year (art. 27f: 12 × 92,67 =
// 1 112,04).
//   revenue 50 000,00: income 48 665,00
//     tax 18 % × 48 665 − 556,02 = 8 759,70 − 556,02 = 8 203,68
//     − 1 112,04 = 7 091,64, due                       = 7 092
//   revenue 51 000,00 typed on the form: income 49 665,00
//     tax 18 % × 49 665 − 556,02 = 8 939,70 − 556,02 = 8 383,68
//     − 1 112,04 = 7 271,64, due                       = 7 272
class FormEditFollowed : public vaxo::testhost::AssistantLibraryHost {
 protected:
  void Odpowiedzi() {
    Start(vaxo::rrPodatnika);
    praca = OneEmployment(vaxo::kogo_podatnika, 50000 * kZl, 1335 * kZl);
    ASSERT_TRUE(praca);
    vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga;
    ASSERT_EQ(asystent->GetUlgaNaDzieci()->Add(&ulga), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(ulga);
    ASSERT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(dziecko);
    Tekst(dziecko->GetImie(), "Łucja");
    Tekst(dziecko->GetNazwisko(), "Żółkiewska");
    ASSERT_EQ(dziecko->GetDataUrodzenia()->SetAsVariant(
                  vaxo::TAsyDateValue{calc::EncodeDate(2011, 3, 14)}),
              vaxo::S_OK);
    Tak(dziecko->GetPodatnik()->GetOdliczenieCalyRok());

    // Like a host with the forms open, the test keeps the forms it edits.
    skala = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(skala);
    ASSERT_EQ(skala->GetDataTransferPITO(0, false, &pito), vaxo::S_OK);
    ASSERT_TRUE(pito);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(Pozycja(skala.get(), "35"), 50000 * kZl);
    ASSERT_EQ(Pozycja(skala.get(), "113"), 7092 * kZl);
    ASSERT_EQ(TekstPozycji(pito.get(), "152"), "Łucja");
  }

  static void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency kwota) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsCurr(kwota), vaxo::S_OK) << symbol;
  }
  static void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol,
                    std::string_view tekst) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsString(tekst), vaxo::S_OK) << symbol;
  }
  static std::string Odczyt(const vaxo::IPtr<vaxo::IAsyText>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    const auto* text = std::get_if<std::string>(&v);
    return text != nullptr ? *text : std::string("<brak tekstu>");
  }
  using AssistantLibraryHost::Odczyt;

  void SprawdzPoprawione() {
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(Pozycja(skala.get(), "35"), 51000 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "37"), 49665 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "109"), 1112 * kZl + 4 * kGr);
    EXPECT_EQ(Pozycja(skala.get(), "113"), 7272 * kZl);
    EXPECT_EQ(TekstPozycji(pito.get(), "152"), "Ludwika");
    EXPECT_EQ(Odczyt(praca->GetPrzychod()), 51000 * kZl);
    EXPECT_EQ(Odczyt(dziecko->GetImie()), "Ludwika");
  }

  vaxo::IPtr<vaxo::IStosunekPracy> praca;
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  vaxo::IPtr<vaxo::IDataTransferPITO> pito;
};

TEST_F(FormEditFollowed, UpdateTakesTheEditsAndTheClosingSynchronisationKeepsThem) {
  Odpowiedzi();
  Wpisz(skala.get(), "35", 51000 * kZl);
  Wpisz(pito.get(), "152", "Ludwika");

  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  SprawdzPoprawione();

  // The next answer synchronises again: the corrections stay.
  Tekst(dziecko->GetNazwisko(), "Żółkiewska-Nowak");
  SprawdzPoprawione();
  EXPECT_EQ(TekstPozycji(pito.get(), "153"), "Żółkiewska-Nowak");
}

// A value typed where no answer was given becomes the answer, and one
// emptied on the form is no answer any more: neither is undone by the
// synchronisation that follows.
TEST_F(FormEditFollowed, AnAdvanceTypedAndThenEmptiedOnTheFormIsFollowed) {
  Odpowiedzi();
  ASSERT_TRUE(praca->GetZaliczka()->GetEmpty());
  Wpisz(skala.get(), "39", 2000 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Odczyt(praca->GetZaliczka()), 2000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "39"), 2000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "113"), 7092 * kZl);

  vaxo::IPtr<vaxo::IDataTransferItem> zaliczka = skala->FindItem("39");
  ASSERT_TRUE(zaliczka);
  ASSERT_EQ(zaliczka->SetIsEmpty(true), vaxo::S_OK);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_TRUE(praca->GetZaliczka()->GetEmpty());
  EXPECT_EQ(Pozycja(skala.get(), "39"), -1);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 50000 * kZl);
}

}  // namespace
