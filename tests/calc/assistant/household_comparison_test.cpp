// One household answered through the assistant and the same household typed
// straight into the forms of a second set: both sets must hold the same
// value in every position of every form, and the key figures must be those
// worked out by hand from the 2018 act.
//
// The household, a married couple settling jointly (art. 6 ust. 2):
//   husband (the taxpayer): a sole proprietorship on the tax scale (PIT/B),
//     and a sale of shares shown on a PIT-8C (PIT-38): revenue 20 000,00,
//     costs 15 000,00; monthly advances on the business (art. 44 ust. 1)
//     of 400,00 in each month, due 12 × 400,00 = 4 800,00;
//     revenue 150 000,00, costs 70 000,00; social contributions 10 000,00,
//     health contributions (the deductible 7,75 %) 3 839,28;
//     a donation for public-benefit purposes, 439,00;
//   wife (the spouse): one employment without commuting, revenue 60 000,00,
//     costs 1 335,00 (art. 22 ust. 2 pkt 1), advance withheld 4 800,00;
//     social contributions 8 226,00, health 4 012,49;
//   two children the whole year (art. 27f).
//
// Hand figures of the joint PIT-36:
//   husband: income 150 000,00 − 70 000,00                 = 80 000,00
//            − social 10 000,00                            = 70 000,00
//            − donation 439,00 (below 6 % of 70 000,00)    = 69 561,00
//   wife:    income 60 000,00 − 1 335,00                   = 58 665,00
//            − social 8 226,00                             = 50 439,00
//   base 69 561,00 + 50 439,00                             = 120 000
//   tax 2 × (60 000 × 18 % − 556,02) = 2 × 10 243,98       = 20 487,96
//   − health 3 839,28 + 4 012,49 = 7 851,77                = 12 636,19
//   − child relief 2 × 12 × 92,67 = 2 224,08               = 10 412,11
//   tax due, rounded to full złoty                         = 10 412
//   − advances: the wife's 4 800,00 withheld and the husband's
//     4 800,00 on the business, 9 600,00: to pay             =    812
// Hand figures of the husband's PIT-38 (art. 30b ust. 1):
//   income 20 000,00 − 15 000,00 = 5 000,00; tax 19 % × 5 000 = 950,00
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

// A form of a set with its place: the caption, the person and the number
// of forms before it with the same caption and person.
struct TMiejsceFormularza {
  std::string Nazwa;
  int Kogo = 0;
  int Numer = 0;
  auto operator<=>(const TMiejsceFormularza&) const = default;
};

using TPozycje = std::vector<std::pair<std::string, std::string>>;
using TFormularze = std::map<TMiejsceFormularza, TPozycje>;

class HouseholdComparison : public vaxo::testhost::AssistantLibraryHost {
 protected:
  // ---- The assistant's side ----

  void OdpowiedziAsystenta() {
    Start(vaxo::rrMalzonkowRazem);

    vaxo::IPtr<vaxo::IStosunekPracy> praca =
        OneEmployment(vaxo::kogo_malzonka, 60000 * kZl, 1335 * kZl);
    ASSERT_TRUE(praca);
    Kwota(praca->GetZaliczka(), 4800 * kZl);

    vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> dg;
    ASSERT_EQ(asystent->GetDGZasadyOgolne()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(dg);
    Tak(dg->GetFormaOpodatSkala());
    Tak(dg->GetDzialalnoscJednoosobowa());
    Tekst(dg->GetRodzajDzialalnosci(), "Usługi stolarskie");
    Tekst(dg->GetMiejsceProwadzenia(), "Żyrardów");
    Kwota(dg->GetPrzychod(), 150000 * kZl);
    Kwota(dg->GetKoszty(), 70000 * kZl);

    vaxo::IPtr<vaxo::ISkladkiZusItem> skladki;
    ASSERT_EQ(asystent->GetSkladkiZus()->Add(&skladki), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(skladki);
    Kwota(skladki->GetPodatnik()->GetSkala()->GetSpoleczne(), 10000 * kZl);
    Kwota(skladki->GetPodatnik()->GetSkala()->GetZdrowotne(), 3839 * kZl + 28 * kGr);
    Kwota(skladki->GetMalzonek()->GetSkala()->GetSpoleczne(), 8226 * kZl);
    Kwota(skladki->GetMalzonek()->GetSkala()->GetZdrowotne(), 4012 * kZl + 49 * kGr);

    vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga;
    ASSERT_EQ(asystent->GetUlgaNaDzieci()->Add(&ulga), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(ulga);
    for (const auto& [imie, rok, miesiac, dzien] :
         {std::tuple{"Łucja", 2011, 3, 14}, std::tuple{"Jędrzej", 2015, 11, 2}}) {
      vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
      ASSERT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK) << calc::LastLibraryError(lib);
      ASSERT_TRUE(dziecko);
      Tekst(dziecko->GetImie(), imie);
      Tekst(dziecko->GetNazwisko(), "Szczęsny");
      ASSERT_EQ(dziecko->GetDataUrodzenia()->SetAsVariant(
                    vaxo::TAsyDateValue{calc::EncodeDate(rok, miesiac, dzien)}),
                vaxo::S_OK);
      Tak(dziecko->GetPodatnik()->GetOdliczenieCalyRok());
    }

    vaxo::IPtr<vaxo::IDarowizna> darowizna;
    ASSERT_EQ(asystent->GetDarowizny()->Add(&darowizna), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(darowizna);
    Tekst(darowizna->GetNazwaObdarowanego(), "Fundacja „Źródło”");
    Tekst(darowizna->GetKrajObdarowanego(), "Polska");
    Kwota(darowizna->GetPodatnikSkala()->GetDarowiznaLimitowanaPozytekPublicznyKw(), 439 * kZl);

    vaxo::IPtr<vaxo::IZrodloPIT38_WierszPIT8C> akcje;
    ASSERT_EQ(asystent->GetZrodlaPIT38()->AddPolska(vaxo::kogo_podatnika, &akcje), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(akcje);
    Kwota(akcje->GetPrzychodPIT8C(), 20000 * kZl);
    Kwota(akcje->GetKosztyPIT8C(), 15000 * kZl);
    // The assistant asks no rate: the user types it into the PIT-38 itself.
    vaxo::IPtr<vaxo::IDataTransferPIT38> zeznanie38;
    ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, false, &zeznanie38), vaxo::S_OK);
    ASSERT_TRUE(zeznanie38);
    WpiszStawke(zeznanie38.get());

    vaxo::IPtr<vaxo::IZaliczkiSkala> zaliczki = ZaliczkiOsoby(vaxo::kogo_podatnika);
    ASSERT_TRUE(zaliczki);
    Kwota(zaliczki->GetDzialGosp()->GetZaliczkaNalezna(), 4800 * kZl);
    for (vaxo::TMiesiac miesiac = 1; miesiac <= 12; ++miesiac)
      Kwota(zaliczki->GetZaliczkiArt44ust1(miesiac), 400 * kZl);
  }

  // The person's item of the scale advances module, added when missing.
  vaxo::IPtr<vaxo::IZaliczkiSkala> ZaliczkiOsoby(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IZaliczkiSkalaCol> col = asystent->GetZaliczkiSkala();
    EXPECT_TRUE(col);
    if (!col) return {};
    for (std::int32_t i = 0; i < col->GetItemCount(); ++i) {
      vaxo::IPtr<vaxo::IAsyNode> node;
      if (col->GetItem(i, &node) != vaxo::S_OK) continue;
      vaxo::IPtr<vaxo::IZaliczkiSkala> item = node.As<vaxo::IZaliczkiSkala>();
      if (item && item->GetKogo() == kogo) return item;
    }
    vaxo::IPtr<vaxo::IZaliczkiSkala> item;
    EXPECT_EQ(col->Add(kogo, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
    return item;
  }

  // Position 29 of PIT-38, the rate of art. 30b ust. 1: 19 %.
  static void WpiszStawke(vaxo::IDataTransferForm* form) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem("29");
    ASSERT_TRUE(item);
    ASSERT_EQ(item->SetAsFloat(19), vaxo::S_OK);
  }

  // ---- Reading a whole set ----

  static std::string Wartosc(vaxo::IDataTransferItem* item) {
    std::string text;
    if (item->GetAsString(&text) != vaxo::S_OK) return "<brak odczytu>";
    return text;
  }

  static void CzytajFormularz(vaxo::IDataTransferForm* form,
                              std::map<TMiejsceFormularza, int>& liczniki, TFormularze& wynik) {
    std::string nazwa;
    form->GetShortCaption(&nazwa);
    vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
    form->KogoForm(&kogo);
    TMiejsceFormularza miejsce{nazwa, static_cast<int>(kogo), 0};
    miejsce.Numer = liczniki[miejsce]++;
    TPozycje& pozycje = wynik[miejsce];
    for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferItem> item = form->GetItem(i);
      if (item) pozycje.emplace_back(item->GetSymbol(), Wartosc(item.get()));
    }
    for (std::int32_t i = 0; i < form->ChildFormCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferForm> child;
      if (form->GetChildForm(i, &child) == vaxo::S_OK && child)
        CzytajFormularz(child.get(), liczniki, wynik);
    }
  }

  // Every main return of both persons with its annexes, asked for by kind.
  static TFormularze CzytajZestaw(vaxo::IDataTransferSet* zestaw) {
    EXPECT_EQ(zestaw->UpdateCalculations(), vaxo::S_OK);
    TFormularze wynik;
    std::map<TMiejsceFormularza, int> liczniki;
    for (vaxo::TKogoDanePIT kogo : {vaxo::kogo_podatnika, vaxo::kogo_malzonka}) {
      vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
      vaxo::IPtr<vaxo::IDataTransferPIT36L> pit36l;
      vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
      vaxo::IPtr<vaxo::IDataTransferPIT39> pit39;
      vaxo::IPtr<vaxo::IDataTransferPIT28> pit28;
      zestaw->GetPITSkala(kogo, false, vaxo::rp_Default, &skala);
      zestaw->GetPIT36L(kogo, false, &pit36l);
      zestaw->GetPIT38(kogo, false, &pit38);
      zestaw->GetPIT39(kogo, false, &pit39);
      zestaw->GetPIT28(kogo, false, &pit28);
      for (vaxo::IDataTransferForm* form : std::initializer_list<vaxo::IDataTransferForm*>{
               skala.get(), pit36l.get(), pit38.get(), pit39.get(), pit28.get()})
        if (form != nullptr) CzytajFormularz(form, liczniki, wynik);
    }
    return wynik;
  }

  // ---- The same household typed into the forms ----

  static void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency value) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol;
  }
  static void WpiszTekst(vaxo::IDataTransferForm* form, std::string_view symbol,
                         std::string_view value) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsString(value), vaxo::S_OK) << symbol;
  }
  static void Zaznacz(vaxo::IDataTransferForm* form, std::string_view symbol) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsBool(true), vaxo::S_OK) << symbol;
  }
  static void WpiszDate(vaxo::IDataTransferForm* form, std::string_view symbol, int rok,
                        int miesiac, int dzien) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsDate(calc::EncodeDate(rok, miesiac, dzien)), vaxo::S_OK) << symbol;
  }

  void WpiszRecznie() {
    vaxo::IDataTransferSet* raw = nullptr;
    calc::RaiseIfFailed(lib, create_set(&raw, vaxo::rrMalzonkowRazem));
    wpisany = vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw);
    // A new return starts with the forms' initial marks, as the program
    // makes it.
    wpisany->SetinitializingValues(true);
    ASSERT_EQ(wpisany->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit36), vaxo::S_OK);
    ASSERT_TRUE(pit36);
    ASSERT_EQ(pit36->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &pitb), vaxo::S_OK);
    ASSERT_TRUE(pitb);
    ASSERT_EQ(pit36->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
    ASSERT_TRUE(pito);
    ASSERT_EQ(wpisany->GetPIT38(vaxo::kogo_podatnika, true, &pit38), vaxo::S_OK);
    ASSERT_TRUE(pit38);
    wpisany->SetinitializingValues(false);

    // The husband's business on PIT/B, section C.1.
    WpiszTekst(pitb.get(), "7", "Usługi stolarskie");
    WpiszTekst(pitb.get(), "9", "Żyrardów");
    Wpisz(pitb.get(), "1010", 150000 * kZl);
    Wpisz(pitb.get(), "1011", 70000 * kZl);

    // The wife's employment in the spouse's column: one employment, no
    // commuting.
    Wpisz(pit36.get(), "1098", 60000 * kZl);
    Wpisz(pit36.get(), "1099", 1335 * kZl);
    Zaznacz(pit36.get(), "3099_1");
    Zaznacz(pit36.get(), "4099_1");
    Wpisz(pit36.get(), "102", 4800 * kZl);

    // Social contributions off the income, health contributions off the tax;
    // both persons answer yes to the question of contributions paid, which
    // the child relief asks.
    Wpisz(pit36.get(), "1165", 10000 * kZl);
    Wpisz(pit36.get(), "1166", 8226 * kZl);
    Wpisz(pit36.get(), "1207", 3839 * kZl + 28 * kGr);
    Wpisz(pit36.get(), "1208", 4012 * kZl + 49 * kGr);
    Zaznacz(pit36.get(), "1323_1");
    Zaznacz(pit36.get(), "1324_1");
    Zaznacz(pit36.get(), "1325_1");
    // The title: a PIT-36, "PIT-36S" struck out.
    Zaznacz(pit36.get(), "520_1");

    // PIT/O: the donation, section D.1, and the two children, E.1 and E.2,
    // the taxpayer's whole year.
    WpiszTekst(pito.get(), "101", "Fundacja „Źródło”");
    WpiszTekst(pito.get(), "102", "Polska");
    Wpisz(pito.get(), "1104", 439 * kZl);
    WpiszTekst(pito.get(), "152", "Łucja");
    WpiszTekst(pito.get(), "153", "Szczęsny");
    WpiszDate(pito.get(), "154", 2011, 3, 14);
    Zaznacz(pito.get(), "1155");
    WpiszTekst(pito.get(), "162", "Jędrzej");
    WpiszTekst(pito.get(), "163", "Szczęsny");
    WpiszDate(pito.get(), "164", 2015, 11, 2);
    Zaznacz(pito.get(), "1165");

    // The husband's PIT-38: the PIT-8C row.
    Wpisz(pit38.get(), "19", 20000 * kZl);
    Wpisz(pit38.get(), "20", 15000 * kZl);
    WpiszStawke(pit38.get());

    // The husband's business advances: the sum due in section D and the
    // months of art. 44 ust. 1.
    Wpisz(pit36.get(), "57", 4800 * kZl);
    for (const char* miesiac :
         {"219", "220", "221", "222", "223", "224", "243", "244", "245", "246", "247", "248"})
      Wpisz(pit36.get(), miesiac, 400 * kZl);
  }

  // Every position whose value differs, and every form only one set has.
  static std::string Roznice(const TFormularze& asystent, const TFormularze& wpisane) {
    std::string roznice;
    for (const auto& [miejsce, pozycje] : asystent) {
      const std::string nazwa = miejsce.Nazwa + " (" + std::to_string(miejsce.Kogo) + "/" +
                                std::to_string(miejsce.Numer) + ")";
      auto druga = wpisane.find(miejsce);
      if (druga == wpisane.end()) {
        roznice += nazwa + ": tylko w zestawie asystenta\n";
        continue;
      }
      if (druga->second.size() != pozycje.size()) {
        roznice += nazwa + ": " + std::to_string(pozycje.size()) + " pozycji wobec " +
                   std::to_string(druga->second.size()) + "\n";
        continue;
      }
      for (std::size_t i = 0; i < pozycje.size(); ++i) {
        const auto& [symbol, wartosc] = pozycje[i];
        const auto& [symbol2, wartosc2] = druga->second[i];
        if (symbol != symbol2 || wartosc != wartosc2)
          roznice += nazwa + " " + symbol + ": asystent \"" + wartosc + "\", wpisane " + symbol2 +
                     " \"" + wartosc2 + "\"\n";
      }
    }
    for (const auto& [miejsce, pozycje] : wpisane)
      if (!asystent.contains(miejsce))
        roznice += miejsce.Nazwa + " (" + std::to_string(miejsce.Kogo) + "/" +
                   std::to_string(miejsce.Numer) + "): tylko w zestawie wpisanym\n";
    return roznice;
  }

  // The first annex of a return with that caption.
  static vaxo::IPtr<vaxo::IDataTransferForm> PierwszyZalacznik(vaxo::IDataTransferForm* form,
                                                               std::string_view nazwa) {
    for (std::int32_t i = 0; i < form->ChildFormCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferForm> child;
      std::string caption;
      if (form->GetChildForm(i, &child) == vaxo::S_OK && child &&
          child->GetShortCaption(&caption) == vaxo::S_OK && caption == nazwa)
        return child;
    }
    return {};
  }

  vaxo::IPtr<vaxo::IDataTransferSet> wpisany;
  // The typed forms, held as a host holds the forms it shows.
  vaxo::IPtr<vaxo::IDataTransferPITSkala> pit36;
  vaxo::IPtr<vaxo::IDataTransferPITB> pitb;
  vaxo::IPtr<vaxo::IDataTransferPITO> pito;
  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
};

// The household answered through the assistant and typed into the forms
// gives the same return, position by position, and the figures worked out
// by hand above.
TEST_F(HouseholdComparison, AnsweredAndTypedHouseholdsGiveTheSameForms) {
  OdpowiedziAsystenta();
  WpiszRecznie();
  const TFormularze z_asystenta = CzytajZestaw(set.get());
  const TFormularze wpisane = CzytajZestaw(wpisany.get());
  EXPECT_EQ(Roznice(z_asystenta, wpisane), "");

  vaxo::IPtr<vaxo::IDataTransferPITSkala> zeznanie = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(zeznanie);
  vaxo::TDataTransfer_CzymJestem rodzaj = vaxo::jestem_niewiem;
  ASSERT_EQ(zeznanie->GetCzyJestem(&rodzaj), vaxo::S_OK);
  EXPECT_EQ(rodzaj, vaxo::jestem_PIT36);
  EXPECT_EQ(Pozycja(zeznanie.get(), "55"), 80000 * kZl);              // 150 000 − 70 000
  EXPECT_EQ(Pozycja(zeznanie.get(), "100"), 58665 * kZl);             // 60 000 − 1 335
  EXPECT_EQ(Pozycja(zeznanie.get(), "169"), 70000 * kZl);             // 80 000 − 10 000
  EXPECT_EQ(Pozycja(zeznanie.get(), "170"), 50439 * kZl);             // 58 665 − 8 226
  EXPECT_EQ(Pozycja(zeznanie.get(), "171"), 439 * kZl);               // the donation
  EXPECT_EQ(Pozycja(zeznanie.get(), "198"), 120000 * kZl);            // 69 561 + 50 439
  EXPECT_EQ(Pozycja(zeznanie.get(), "201"), 60000 * kZl);             // half of the base
  EXPECT_EQ(Pozycja(zeznanie.get(), "202"), 20487 * kZl + 96 * kGr);  // 2 × 10 243,98
  EXPECT_EQ(Pozycja(zeznanie.get(), "211"), 2224 * kZl + 8 * kGr);    // 2 × 1 112,04
  EXPECT_EQ(Pozycja(zeznanie.get(), "213"),
            10412 * kZl + 11 * kGr);                       // 20 487,96 − 7 851,77 − 2 224,08
  EXPECT_EQ(Pozycja(zeznanie.get(), "215"), 10412 * kZl);  // rounded
  EXPECT_EQ(Pozycja(zeznanie.get(), "57"), 4800 * kZl);    // 12 × 400
  EXPECT_EQ(Pozycja(zeznanie.get(), "249"), 4800 * kZl);   // 12 × 400
  EXPECT_EQ(Pozycja(zeznanie.get(), "216"), 9600 * kZl);   // 4 800 + 4 800
  EXPECT_EQ(Pozycja(zeznanie.get(), "217"), 812 * kZl);    // 10 412 − 9 600
  vaxo::IPtr<vaxo::IDataTransferForm> zalacznik_o = PierwszyZalacznik(zeznanie.get(), "PIT/O");
  ASSERT_TRUE(zalacznik_o);
  EXPECT_EQ(Pozycja(zalacznik_o.get(), "32"), 439 * kZl);
  EXPECT_EQ(Pozycja(zalacznik_o.get(), "39"), 2224 * kZl + 8 * kGr);

  vaxo::IPtr<vaxo::IDataTransferPIT38> akcje;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, false, &akcje), vaxo::S_OK);
  ASSERT_TRUE(akcje);
  EXPECT_EQ(Pozycja(akcje.get(), "25"), 5000 * kZl);  // 20 000 − 15 000
  EXPECT_EQ(Pozycja(akcje.get(), "28"), 5000 * kZl);
  EXPECT_EQ(Pozycja(akcje.get(), "30"), 950 * kZl);  // 19 % × 5 000
  EXPECT_EQ(Pozycja(akcje.get(), "32"), 950 * kZl);
}

// A second household: the taxpayer alone, with several items of one kind
// on a PIT-36, given to the assistant again after it was built:
//   employer A: revenue 60 000,00, costs 1 335,00, advance 5 000,00
//   employer B: revenue 20 000,00, costs   667,05, advance 1 600,00
//     revenue 80 000,00 − costs 2 002,05 (art. 22 ust. 2 pkt 2, the cap of
//     several employments)                                 = 77 997,95
//   a business on the scale: 150 000,00 − 70 000,00        = 80 000,00
//     advance due 6 000,00
//   a flat let on the scale: revenue 24 000,00             = 24 000,00
//     advance 4 320,00, which the PIT-36 shows in 57 with the business's
//   income 77 997,95 + 80 000,00 + 24 000,00 = 181 997,95, base 181 998
//   tax 15 395,04 + 32 % × (181 998 − 85 528) = 15 395,04 + 30 870,40
//     = 46 265,44 (no reducing amount above 127 000), due      46 265
//   advances 6 600,00 + 6 000,00 + 4 320,00 = 16 920,00; to pay 29 345
class SeveralItemsHousehold : public HouseholdComparison {
 protected:
  void Odpowiedzi() {
    Start(vaxo::rrPodatnika);
    for (const auto& [przychod, koszty, zaliczka] :
         {std::tuple{60000 * kZl, 1335 * kZl, 5000 * kZl},
          std::tuple{20000 * kZl, 667 * kZl + 5 * kGr, 1600 * kZl}}) {
      vaxo::IPtr<vaxo::IStosunekPracy> praca;
      ASSERT_EQ(asystent->GetStosunekPracy()->AddPolska(vaxo::kogo_podatnika, &praca), vaxo::S_OK)
          << calc::LastLibraryError(lib);
      ASSERT_TRUE(praca);
      Kwota(praca->GetPrzychod(), przychod);
      Kwota(praca->GetKoszty(), koszty);
      Tak(praca->GetIloscSPWiele());
      Tak(praca->GetInfoDojazdBezDojazdu());
      Kwota(praca->GetZaliczka(), zaliczka);
    }
    vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> dg;
    ASSERT_EQ(asystent->GetDGZasadyOgolne()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(dg);
    Tak(dg->GetFormaOpodatSkala());
    Tak(dg->GetDzialalnoscJednoosobowa());
    Tekst(dg->GetRodzajDzialalnosci(), "Usługi stolarskie");
    Tekst(dg->GetMiejsceProwadzenia(), "Żyrardów");
    Kwota(dg->GetPrzychod(), 150000 * kZl);
    Kwota(dg->GetKoszty(), 70000 * kZl);
    vaxo::IPtr<vaxo::INajemSkalaPolska> najem;
    ASSERT_EQ(asystent->GetNajemSkala()->AddPolska(vaxo::kogo_podatnika, &najem), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(najem);
    Kwota(najem->GetPrzychod(), 24000 * kZl);
    Kwota(najem->GetZaliczka(), 4320 * kZl);
    vaxo::IPtr<vaxo::IZaliczkiSkala> zaliczki = ZaliczkiOsoby(vaxo::kogo_podatnika);
    ASSERT_TRUE(zaliczki);
    Kwota(zaliczki->GetDzialGosp()->GetZaliczkaNalezna(), 6000 * kZl);
  }

  void Wpisane() {
    vaxo::IDataTransferSet* raw = nullptr;
    calc::RaiseIfFailed(lib, create_set(&raw, vaxo::rrPodatnika));
    wpisany = vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw);
    wpisany->SetinitializingValues(true);
    ASSERT_EQ(wpisany->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit36), vaxo::S_OK);
    ASSERT_TRUE(pit36);
    ASSERT_EQ(pit36->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &pitb), vaxo::S_OK);
    ASSERT_TRUE(pitb);
    wpisany->SetinitializingValues(false);
    WpiszTekst(pitb.get(), "7", "Usługi stolarskie");
    WpiszTekst(pitb.get(), "9", "Żyrardów");
    Wpisz(pitb.get(), "1010", 150000 * kZl);
    Wpisz(pitb.get(), "1011", 70000 * kZl);
    // Both employments in the taxpayer's row: several, no commuting.
    Wpisz(pit36.get(), "1043", 80000 * kZl);
    Wpisz(pit36.get(), "1044", 2002 * kZl + 5 * kGr);
    Zaznacz(pit36.get(), "3044_2");
    Zaznacz(pit36.get(), "4044_1");
    Wpisz(pit36.get(), "47", 6600 * kZl);
    Wpisz(pit36.get(), "1069", 24000 * kZl);
    // The business's and the rental's advances in the one position.
    Wpisz(pit36.get(), "57", 10320 * kZl);
    Zaznacz(pit36.get(), "520_1");
  }

  void SprawdzZeznanie() {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> zeznanie = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(zeznanie);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(Pozycja(zeznanie.get(), "43"), 80000 * kZl);
    EXPECT_EQ(Pozycja(zeznanie.get(), "44"), 2002 * kZl + 5 * kGr);
    EXPECT_EQ(Pozycja(zeznanie.get(), "45"), 77997 * kZl + 95 * kGr);  // 80 000 − 2 002,05
    EXPECT_EQ(Pozycja(zeznanie.get(), "47"), 6600 * kZl);              // 5 000 + 1 600
    EXPECT_EQ(Pozycja(zeznanie.get(), "55"), 80000 * kZl);             // 150 000 − 70 000
    EXPECT_EQ(Pozycja(zeznanie.get(), "57"), 10320 * kZl);             // 6 000 + 4 320
    EXPECT_EQ(Pozycja(zeznanie.get(), "71"), 24000 * kZl);
    EXPECT_EQ(Pozycja(zeznanie.get(), "215"), 46265 * kZl);
    EXPECT_EQ(Pozycja(zeznanie.get(), "216"), 16920 * kZl);  // 6 600 + 10 320
    EXPECT_EQ(Pozycja(zeznanie.get(), "217"), 29345 * kZl);  // 46 265 − 16 920
  }

  // Each answer holds what was given for its own item.
  void SprawdzOdpowiedzi() {
    vaxo::IPtr<vaxo::IStosunekPracyCol> prace = asystent->GetStosunekPracy();
    ASSERT_EQ(prace->GetItemCount(), 2);
    const vaxo::Currency przychody[] = {60000 * kZl, 20000 * kZl};
    const vaxo::Currency koszty[] = {1335 * kZl, 667 * kZl + 5 * kGr};
    const vaxo::Currency zaliczki[] = {5000 * kZl, 1600 * kZl};
    for (std::int32_t i = 0; i < 2; ++i) {
      vaxo::IPtr<vaxo::IAsyNode> node;
      ASSERT_EQ(prace->GetItem(i, &node), vaxo::S_OK);
      vaxo::IPtr<vaxo::IStosunekPracy> praca = node.As<vaxo::IStosunekPracy>();
      ASSERT_TRUE(praca);
      EXPECT_EQ(Odczyt(praca->GetPrzychod()), przychody[i]) << i;
      EXPECT_EQ(Odczyt(praca->GetKoszty()), koszty[i]) << i;
      EXPECT_EQ(Odczyt(praca->GetZaliczka()), zaliczki[i]) << i;
    }
    vaxo::IPtr<vaxo::INajemSkalaCol> najmy = asystent->GetNajemSkala();
    ASSERT_EQ(najmy->GetItemCount(), 1);
    vaxo::IPtr<vaxo::IAsyNode> node;
    ASSERT_EQ(najmy->GetItem(0, &node), vaxo::S_OK);
    vaxo::IPtr<vaxo::INajemSkalaPolska> najem = node.As<vaxo::INajemSkalaPolska>();
    ASSERT_TRUE(najem);
    EXPECT_EQ(Odczyt(najem->GetPrzychod()), 24000 * kZl);
    EXPECT_EQ(Odczyt(najem->GetZaliczka()), 4320 * kZl);
    vaxo::IPtr<vaxo::IZaliczkiSkala> zaliczkiSkali = ZaliczkiOsoby(vaxo::kogo_podatnika);
    ASSERT_TRUE(zaliczkiSkali);
    EXPECT_EQ(Odczyt(zaliczkiSkali->GetDzialGosp()->GetZaliczkaNalezna()), 6000 * kZl);
    EXPECT_EQ(Odczyt(zaliczkiSkali->GetNajem()->GetZaliczka()), 4320 * kZl);
  }
};

TEST_F(SeveralItemsHousehold, GivenAgainTheReturnKeepsEachItemWithItsOwnAmounts) {
  Odpowiedzi();
  Wpisane();
  {
    SCOPED_TRACE("built through the assistant");
    SprawdzZeznanie();
    SprawdzOdpowiedzi();
    EXPECT_EQ(Roznice(CzytajZestaw(set.get()), CzytajZestaw(wpisany.get())), "");
  }
  for (int raz = 0; raz < 2; ++raz) {
    SCOPED_TRACE(raz == 0 ? "given again" : "given again a second time");
    ASSERT_EQ(asystent->ReleseZestaw(), vaxo::S_OK);
    Attach();
    SprawdzOdpowiedzi();
    SprawdzZeznanie();
    EXPECT_EQ(Roznice(CzytajZestaw(set.get()), CzytajZestaw(wpisany.get())), "");
  }
}

// The same household with the employment advance typed over the row on
// the form, 7 000,00 where the employers gave 5 000,00 + 1 600,00, in both
// sets: the return keeps the figure typed, the answers theirs with a word
// on each, and given again the return comes back as typed.
//   advances 7 000,00 + 6 000,00 + 4 320,00 = 17 320,00; to pay 46 265 −
//   17 320 = 28 945
TEST_F(SeveralItemsHousehold, AnAdvanceTypedOverTheRowStaysWhenTheReturnIsGivenAgain) {
  Odpowiedzi();
  Wpisane();
  vaxo::IPtr<vaxo::IDataTransferPITSkala> zeznanie = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(zeznanie);
  Wpisz(zeznanie.get(), "47", 7000 * kZl);
  Wpisz(pit36.get(), "47", 7000 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  const auto sprawdz = [&] {
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(Pozycja(zeznanie.get(), "47"), 7000 * kZl);
    EXPECT_EQ(Pozycja(zeznanie.get(), "215"), 46265 * kZl);
    EXPECT_EQ(Pozycja(zeznanie.get(), "216"), 17320 * kZl);  // 7 000 + 10 320
    EXPECT_EQ(Pozycja(zeznanie.get(), "217"), 28945 * kZl);  // 46 265 − 17 320
    EXPECT_EQ(Roznice(CzytajZestaw(set.get()), CzytajZestaw(wpisany.get())), "");
  };
  {
    SCOPED_TRACE("after the edit");
    sprawdz();
    vaxo::IPtr<vaxo::IStosunekPracyCol> prace = asystent->GetStosunekPracy();
    ASSERT_EQ(prace->GetItemCount(), 2);
    for (std::int32_t i = 0; i < 2; ++i) {
      vaxo::IPtr<vaxo::IAsyNode> node;
      ASSERT_EQ(prace->GetItem(i, &node), vaxo::S_OK);
      vaxo::IPtr<vaxo::IStosunekPracy> praca = node.As<vaxo::IStosunekPracy>();
      ASSERT_TRUE(praca);
      EXPECT_EQ(Odczyt(praca->GetZaliczka()), (i == 0 ? 5000 : 1600) * kZl);
      EXPECT_EQ(Komunikaty(praca->GetZaliczka().get()),
                "Kwota 7 000,00 zł wpisana w poz. 47 zeznania nie jest sumą kwot podanych na "
                "module \"##NazwaFormatkiAsystent##\" (6 600,00 zł). W zeznaniu pozostaje kwota "
                "wpisana - popraw odpowiedzi lub kwotę w zeznaniu.\n");
    }
  }
  ASSERT_EQ(asystent->ReleseZestaw(), vaxo::S_OK);
  Attach();
  zeznanie = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(zeznanie);
  {
    SCOPED_TRACE("given again");
    sprawdz();
    EXPECT_EQ(asystent->GetStosunekPracy()->GetItemCount(), 2);
  }
}

}  // namespace
