// The business module keeps the entries of the tax paid abroad in step with
// its foreign items, as a host sees it through the library file: a changed
// country renames or merges the entry, a method or form left empties or
// deletes it, and the host is asked where the user must choose.
// Amounts are in units of 1/10000 zł.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

const char* const kPrzeniesc =
    "Zaktualizuj informację o podatku zapłaconym za granicą.\r\n\r\nCzy przenieść do "
    "odpowiedniego modułu?";
const char* const kDuplikat =
    "Istnieje już DG z danego kraju dla danej osoby, kontynuacja spowoduje wygenerowanie odrębnych "
    "PITZG dla każdej z nich. Kontynuować ?";

class BusinessAbroadSync : public vaxo::testhost::AssistantLibraryHost {
 protected:
  using TDG = vaxo::IPtr<vaxo::IDzialGospZasadyOgolne>;
  using TWpis = vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaItem>;

  // A foreign sole proprietorship of the taxpayer with revenue 50 000 and
  // costs 10 000, on the scale or at the flat rate, with the method given.
  TDG Zagraniczna(const std::string& kraj, bool liniowka = false, bool proporcja = true) {
    TDG dg;
    EXPECT_EQ(asystent->GetDGZasadyOgolne()->Add(vaxo::kogo_podatnika, false, &dg), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    if (!dg) return dg;
    Tak(liniowka ? dg->GetFormaOpodatLiniowka() : dg->GetFormaOpodatSkala());
    Tak(dg->GetDzialalnoscJednoosobowa());
    Tekst(dg->GetKraj(), kraj);
    Tak(proporcja ? dg->GetProporcja() : dg->GetProgresja());
    Kwota(dg->GetPrzychod(), 50000 * kZl);
    Kwota(dg->GetKoszty(), 10000 * kZl);
    return dg;
  }
  // The taxpayer's entries of the tax paid abroad, in order.
  std::vector<TWpis> Wpisy() {
    std::vector<TWpis> found;
    vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaCol> col = asystent->GetPodatekZaplaconyZaGranica();
    for (std::int32_t i = 0; col && i < col->GetItemCount(); ++i) {
      vaxo::IPtr<vaxo::IAsyNode> node;
      if (col->GetItem(i, &node) != vaxo::S_OK) continue;
      auto osoba = node.As<vaxo::IPodatekZaplaconyZaGranica>();
      if (!osoba || osoba->GetKogo() != vaxo::kogo_podatnika) continue;
      for (std::int32_t j = 0; j < osoba->GetItemCount(); ++j)
        if (osoba->GetItem(j, &node) == vaxo::S_OK)
          found.push_back(node.As<vaxo::IPodatekZaplaconyZaGranicaItem>());
    }
    return found;
  }
  static std::string Kraj(const TWpis& wpis) {
    const vaxo::TAsyVariant v = wpis->GetKraj()->GetAsVariant();
    const auto* text = std::get_if<std::string>(&v);
    return text != nullptr ? *text : std::string();
  }
  // The entry of the country; nil when there is none.
  TWpis Wpis(const std::string& kraj) {
    for (const TWpis& wpis : Wpisy())
      if (Kraj(wpis) == kraj) return wpis;
    return nullptr;
  }
  // An amount answer: its amount, -1 when empty.
  static vaxo::Currency Podatek(const vaxo::IPtr<vaxo::IAsyCurrency>& answer) {
    return answer->GetEmpty() ? -1 : Odczyt(answer);
  }
  static std::string TekstOdpowiedzi(const vaxo::IPtr<vaxo::IAsyText>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    const auto* text = std::get_if<std::string>(&v);
    return text != nullptr ? *text : std::string();
  }
};

// A country changed to one without an entry renames the entry; the tax
// stays and goes to the PIT/ZG of the new country.
//   income 50 000 − 10 000 = 40 000,00, all of it foreign (201)
//   tax: 18 % × 40 000 − 556,02 = 7 200,00 − 556,02 = 6 643,98 (202)
//   limit 6 643,98 × 40 000 / 40 000 = 6 643,98; paid 3 000,00, deducted whole (204)
TEST_F(BusinessAbroadSync, ACountryWithoutAnEntryRenamesTheEntry) {
  Start(vaxo::rrPodatnika);
  TDG dg = Zagraniczna("Czechy");
  ASSERT_TRUE(dg);
  TWpis czechy = Wpis("Czechy");
  ASSERT_TRUE(czechy);
  Kwota(czechy->GetPodatekSkala(), 3000 * kZl);

  Tekst(dg->GetKraj(), "Słowacja");
  std::vector<TWpis> wpisy = Wpisy();
  ASSERT_EQ(wpisy.size(), 1u);
  EXPECT_EQ(Kraj(wpisy[0]), "Słowacja");
  EXPECT_EQ(Podatek(wpisy[0]->GetPodatekSkala()), 3000 * kZl);
  EXPECT_TRUE(dialogs->Wybory.empty());
  EXPECT_TRUE(dialogs->PytaniaOOsobe.empty());

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  auto zg = Zalaczniki(skala.get(), "ZG");
  ASSERT_EQ(zg.size(), 1u);
  EXPECT_EQ(TekstPozycji(zg[0].get(), "6"), "Słowacja");
  EXPECT_EQ(Pozycja(zg[0].get(), "14"), 3000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "201"), 40000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "202"), 664398 * kGr);
  EXPECT_EQ(Pozycja(skala.get(), "204"), 3000 * kZl);
}

// A country changed to one whose entry has no tax of the item's form: the
// tax moves into that entry and the old one, needed by nobody, goes.
TEST_F(BusinessAbroadSync, ACountryWithAnEmptyEntryTakesTheTaxOver) {
  Start(vaxo::rrPodatnika);
  TDG czechy = Zagraniczna("Czechy");
  TDG slowacja = Zagraniczna("Słowacja");
  ASSERT_TRUE(czechy && slowacja);
  ASSERT_EQ(Wpisy().size(), 2u);
  Kwota(Wpis("Czechy")->GetPodatekSkala(), 3000 * kZl);

  Tekst(czechy->GetKraj(), "Słowacja");
  std::vector<TWpis> wpisy = Wpisy();
  ASSERT_EQ(wpisy.size(), 1u);
  EXPECT_EQ(Kraj(wpisy[0]), "Słowacja");
  EXPECT_EQ(Podatek(wpisy[0]->GetPodatekSkala()), 3000 * kZl);
  EXPECT_TRUE(dialogs->Wybory.empty());
}

// A country changed to one whose entry holds tax of the item's form too:
// the host chooses between deleting the old tax, moving it (3 000 + 1 000
// = 4 000,00) and keeping the old country.
TEST_F(BusinessAbroadSync, TwoTaxesOfOneFormAskTheHost) {
  struct TCase {
    const char* name;
    std::uint8_t answer;
    const char* kraj;  // the item's country afterwards
    std::vector<std::pair<std::string, vaxo::Currency>> wpisy;
  };
  const TCase cases[] = {
      {"delete", 0, "Słowacja", {{"Słowacja", 1000 * kZl}}},
      {"move", 1, "Słowacja", {{"Słowacja", 4000 * kZl}}},
      {"refuse", 2, "Czechy", {{"Czechy", 3000 * kZl}, {"Słowacja", 1000 * kZl}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrPodatnika);
    TDG czechy = Zagraniczna("Czechy");
    TDG slowacja = Zagraniczna("Słowacja");
    ASSERT_TRUE(czechy && slowacja);
    Kwota(Wpis("Czechy")->GetPodatekSkala(), 3000 * kZl);
    Kwota(Wpis("Słowacja")->GetPodatekSkala(), 1000 * kZl);
    dialogs->Wybory.clear();
    dialogs->Wybor = c.answer;

    czechy->GetKraj()->SetAsVariant(std::string("Słowacja"));
    ASSERT_EQ(dialogs->Wybory.size(), 1u);
    EXPECT_EQ(dialogs->Wybory[0],
              "Usunąć, czy przenieść zapłacony za granicą podatek: \r\n- PIT-36 w wysokości: 3000 "
              "zł,\r\n- PIT-36L w wysokości: 0 zł?");
    EXPECT_EQ(TekstOdpowiedzi(czechy->GetKraj()), c.kraj);
    std::vector<TWpis> wpisy = Wpisy();
    ASSERT_EQ(wpisy.size(), c.wpisy.size());
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
      EXPECT_EQ(Kraj(wpisy[i]), c.wpisy[i].first);
      EXPECT_EQ(Podatek(wpisy[i]->GetPodatekSkala()), c.wpisy[i].second);
    }
  }
}

// The proportional method left for progression: the entry goes with its
// tax when no other proportional item has the country (the module keeps a
// new, empty one for the country of a foreign item); when a flat-rate item
// of the same country still deducts proportionally, only the scale tax is
// emptied and the linear one stays.
TEST_F(BusinessAbroadSync, LeavingTheProportionalMethodEmptiesOrDeletesTheEntry) {
  for (const bool liniowa_obok : {false, true}) {
    SCOPED_TRACE(liniowa_obok ? "with a flat-rate item beside" : "alone");
    Start(vaxo::rrPodatnika);
    TDG skala = Zagraniczna("Czechy");
    ASSERT_TRUE(skala);
    TDG liniowa;
    if (liniowa_obok) {
      liniowa = Zagraniczna("Czechy", true);
      ASSERT_TRUE(liniowa);
    }
    TWpis wpis = Wpis("Czechy");
    ASSERT_TRUE(wpis);
    Kwota(wpis->GetPodatekSkala(), 3000 * kZl);
    if (liniowa_obok) Kwota(wpis->GetPodatekLiniowka(), 500 * kZl);

    Tak(skala->GetProgresja());
    EXPECT_FALSE(skala->GetProporcja()->GetValue());
    std::vector<TWpis> wpisy = Wpisy();
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(Kraj(wpisy[0]), "Czechy");
    EXPECT_EQ(wpisy[0].get() == wpis.get(), liniowa_obok);
    EXPECT_EQ(Podatek(wpisy[0]->GetPodatekSkala()), -1);
    EXPECT_EQ(Podatek(wpisy[0]->GetPodatekLiniowka()), liniowa_obok ? 500 * kZl : -1);
  }
}

// The form of taxation changed with the country kept: the tax given for
// the scale stays on its entry, and the host is asked to move it.
TEST_F(BusinessAbroadSync, AChangedFormAsksTheHostToMoveTheTax) {
  Start(vaxo::rrPodatnika);
  TDG dg = Zagraniczna("Czechy");
  ASSERT_TRUE(dg);
  Kwota(Wpis("Czechy")->GetPodatekSkala(), 3000 * kZl);

  Tak(dg->GetFormaOpodatLiniowka());
  EXPECT_FALSE(dg->GetFormaOpodatSkala()->GetValue());
  ASSERT_EQ(dialogs->PytaniaOOsobe.size(), 1u);
  EXPECT_EQ(dialogs->PytaniaOOsobe[0], kPrzeniesc);
  EXPECT_EQ(dialogs->OsobyPytan[0], vaxo::kogo_podatnika);
  TWpis wpis = Wpis("Czechy");
  ASSERT_TRUE(wpis);
  EXPECT_EQ(Podatek(wpis->GetPodatekSkala()), 3000 * kZl);
  EXPECT_EQ(Podatek(wpis->GetPodatekLiniowka()), -1);
}

// A second scale item of the same country with progression asks whether
// to go on; refused, the method stays proportional. Accepted, each item
// has its own PIT/ZG annex.
TEST_F(BusinessAbroadSync, ASecondProgressionItemOfTheCountryAsksFirst) {
  for (const bool tak : {false, true}) {
    SCOPED_TRACE(tak ? "accepted" : "refused");
    Start(vaxo::rrPodatnika);
    TDG pierwsza = Zagraniczna("Niemcy", false, false);
    TDG druga = Zagraniczna("Niemcy", false, true);
    ASSERT_TRUE(pierwsza && druga);
    dialogs->PytaniaTakNie.clear();
    dialogs->TakNie = tak;

    druga->GetProgresja()->SetValue(true);
    ASSERT_EQ(dialogs->PytaniaTakNie.size(), 1u);
    EXPECT_EQ(dialogs->PytaniaTakNie[0], kDuplikat);
    EXPECT_EQ(druga->GetProgresja()->GetValue(), tak);
    EXPECT_EQ(druga->GetProporcja()->GetValue(), !tak);
    if (!tak) continue;
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(skala);
    auto zg = Zalaczniki(skala.get(), "ZG");
    ASSERT_EQ(zg.size(), 2u);
    EXPECT_EQ(TekstPozycji(zg[0].get(), "6"), "Niemcy");
    EXPECT_EQ(TekstPozycji(zg[1].get(), "6"), "Niemcy");
    // 40 000 of each, exempt with progression.
    EXPECT_EQ(Pozycja(skala.get(), "199"), 80000 * kZl);
  }
}

}  // namespace
