// PIT-8C: the totals of capital gains, the scholarship after its exemption,
// the taxable part of securities sold below market value, and the checks.
#include "calc/forms/info_returns/pit8c.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

// Unlike the option groups of a PIT-11, the taxability choice starts empty. Income and loss are
// also empty rather than 0, and none of this gives a message.
TEST(Pit8CTest, ANewFormHasItsVersionAndNoTaxabilityChoice) {
  Zestaw set(rroPodatnika);
  TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
  set.Licz();
  EXPECT_EQ(pit8c->Caption(), "PIT-8C");
  EXPECT_EQ(pit8c->Version(), "8");
  EXPECT_TRUE(pit8c->PIT8C_InformPrzychodPapierWartoscAOpodatk->Empty());
  EXPECT_EQ(pit8c->Rok->Value(), 2018);
  EXPECT_TRUE(pit8c->PIT8C_DochodRazemArt30bUst2->Empty());
  EXPECT_TRUE(pit8c->PIT8C_StrataRazemArt30bUst2->Empty());
  EXPECT_EQ(Komunikaty(pit8c), std::vector<Komunikat>{});
}

// The totals of revenue and costs decide which field is filled: a surplus goes to income, a
// shortfall to loss, and the other field stays empty. Equal totals put 0 in both, while a form
// without amounts leaves both empty.
TEST(Pit8CTest, CapitalGainsGiveAnIncomeOrALossButNeverBoth) {
  struct Case {
    std::optional<Currency> przychod, koszt, inny;
    std::optional<Currency> dochod, strata;  // nullopt: empty
  };
  const Case cases[] = {
      {Zlote(1000), Zlote(1200), std::nullopt, std::nullopt, Zlote(200)},  // 1200,00 - 1000,00
      {Zlote(1200), Zlote(1000), std::nullopt, Zlote(200), std::nullopt},  // 1200,00 - 1000,00
      {Zlote(1000), Zlote(1000), std::nullopt, 0, 0},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      // the other costs take no part
      {Zlote(1200), Zlote(1000), Zlote(5000), Zlote(200), std::nullopt},
      {Zlote(300), std::nullopt, std::nullopt, Zlote(300), std::nullopt},
  };
  for (const Case& c : cases) {
    Zestaw set(rroPodatnika);
    TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
    // Split over two sections, so that the totals add the sections up.
    auto rozloz = [](std::optional<Currency> kwota, TKwota2Nieujemna* a, TKwota2Nieujemna* b) {
      // No amount means that neither section is touched, so the total has to stay empty and not
      // become 0.
      if (!kwota) return;
      // The second part is what remains after the first, so the two always add up to the whole
      // amount, whatever the rounding of the quarter. For 1000,00 the parts are 250,00 and 750,00.
      a->SetValue(*kwota / 4);
      b->SetValue(*kwota - *kwota / 4);
    };
    // Each kind of amount is put into a different pair of sections, and together the pairs touch
    // five sections. A total that forgot one of them would come out too small in at least one
    // case.
    rozloz(c.przychod, pit8c->PIT8C_ZbyciePapierWartosc->Przychod,
           pit8c->PIT8C_ObjecieUdzialowSpolka->Przychod);
    rozloz(c.koszt, pit8c->PIT8C_PrawaPapierWartosc->Koszt,
           pit8c->PIT8C_ZbycieUdzialowSpolka->Koszt);
    rozloz(c.inny, pit8c->PIT8C_ZbycieInstrFin->InnyKoszt,
           pit8c->PIT8C_ZbyciePapierWartosc->InnyKoszt);
    set.Licz();
    // The comparison is made with optional amounts, so an empty field and a field holding 0 count
    // as different results.
    EXPECT_EQ(Kwota(pit8c->PIT8C_PrzychodRazemArt30bUst2), c.przychod);
    EXPECT_EQ(Kwota(pit8c->PIT8C_KosztUzyskPrzychRazemArt30bUst2), c.koszt);
    EXPECT_EQ(Kwota(pit8c->PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2), c.inny);
    EXPECT_EQ(Kwota(pit8c->PIT8C_DochodRazemArt30bUst2), c.dochod);
    EXPECT_EQ(Kwota(pit8c->PIT8C_StrataRazemArt30bUst2), c.strata);
  }
}

TEST(Pit8CTest, TheArt20TotalAndTheScholarshipAfterItsExemption) {
  Zestaw set(rroPodatnika);
  TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
  set.Licz();
  EXPECT_TRUE(pit8c->PIT8C_RazemPrzychodArt20Ust1->Empty());
  EXPECT_TRUE(pit8c->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Empty());
  // Rows 0 and 2 are filled and row 1 is left empty, so the total has to pass over a gap.
  pit8c->PIT8C_InforPrzychodArt20Ust1[0]->PIT8C_KwPrzychodArt20Ust1->SetValue(Grosze(10050));
  pit8c->PIT8C_InforPrzychodArt20Ust1[2]->PIT8C_KwPrzychodArt20Ust1->SetValue(Zlote(20));
  pit8c->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(5000));
  pit8c->PIT8C_Stypendium->PIT8C_KwWolnaStypendium->SetValue(Zlote(3800));
  set.Licz();
  EXPECT_EQ(pit8c->PIT8C_RazemPrzychodArt20Ust1->Value(), Grosze(12050));  // 100,50 + 20,00
  // 5000,00 - 3800,00 = 1200,00
  EXPECT_EQ(pit8c->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Value(), Zlote(1200));
  // 5000,00 - 6000,00 would be negative, so the result stops at 0. It is a calculated 0 and
  // replaces the former 1200,00.
  pit8c->PIT8C_Stypendium->PIT8C_KwWolnaStypendium->SetValue(Zlote(6000));
  set.Licz();
  EXPECT_EQ(pit8c->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Value(), 0);
}

// The choice decides who owns the taxable amount. Taxable in whole copies the revenue into a
// result field, taxable in part leaves the field to the user, and not taxable empties it and
// closes it again.
TEST(Pit8CTest, TheTaxablePartFollowsTheTaxabilityChoice) {
  Zestaw set(rroPodatnika);
  TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
  auto* opodatkowanie = pit8c->PIT8C_InformPrzychodPapierWartoscAOpodatk;
  auto* czesc = pit8c->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19;
  // The revenue stays at 900,00 to the end, so each later change of the taxable amount comes from
  // the choice or from the user's entry.
  pit8c->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zlote(900));
  opodatkowanie->PodlegaOpodatkCalosc->SetValue(true);
  set.Licz();
  EXPECT_EQ(czesc->Value(), Zlote(900));
  EXPECT_TRUE(czesc->IsResultField());

  // Taxable in part: the copied amount goes, the user types one that stays.
  opodatkowanie->PodlegaOpodatkCzesc->SetValue(true);
  set.Licz();
  EXPECT_TRUE(czesc->Empty());
  czesc->SetValue(Zlote(400));
  set.Licz();
  pit8c->PIT8C_KosztZbyciePapierWartoscArt19->SetValue(Zlote(1));  // another edit
  set.Licz();
  EXPECT_EQ(czesc->Value(), Zlote(400));
  EXPECT_FALSE(czesc->IsResultField());

  // The user's 400,00 has to go although it survived the earlier edit: an entry lasts only while
  // the choice is taxable in part.
  opodatkowanie->NIEPodlegaOpodatk->SetValue(true);
  set.Licz();
  EXPECT_TRUE(czesc->Empty());
  EXPECT_TRUE(czesc->IsResultField());
}

// One case of the checks: the entries to make and all the messages that the form must then give.
// The expected messages are built from the finished form, because they point to its fields and
// quote their numbers.
struct Case8C {
  const char* name;
  std::function<void(TPIT8C*)> fill;
  std::function<std::vector<Komunikat>(TPIT8C*)> expected;
};

// The full check is not set in any case. Every case has a form of its own, so each message follows
// from that case's entries alone.
TEST(Pit8CTest, TheChecksRunWhateverTheFullCheck) {
  const std::string brak_zaliczki =
      "Nie podano kwoty zaliczki pobranej przez płatnika. Jeśli płatnik nie pobrał zaliczki, wpisz "
      "0.";
  const std::string brak_wolnej =
      "Nie podano kwoty wolnej od podatku dochodowego na podstawie art. 21 ust. 1 pkt 40b ustawy. "
      "Jeśli takiej kwoty nie było, wpisz 0,00.";
  const std::string limit =
      "Kwota wolna na podstawie art. 21 ust. 1 pkt 40b ustawy przekracza roczny limit zwolnienia w "
      "wysokości 3800 zł.";
  auto wolna_ponad = [](TPIT8C* f) {
    return "Kwot wolna na podstawie art. 21 ust. 1 pkt 40b ustawy nie może przekroczyć wypłaconej "
           "kwoty stypendium z poz. " +
           f->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->NumerPola() + ".";
  };
  // Shared by the two cases where the taxable part is too high. Only the middle of the sentence,
  // passed as reszta, tells an amount above the revenue from one equal to it.
  auto w_czesci = [](TPIT8C* f, const char* reszta) {
    return "W poz. " +
           f->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCzesc->NumerPola() +
           " zaznaczono kwadrat \"podlega opodatkowaniu w części\" a kwota z poz. " +
           f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->NumerPola() + reszta +
           f->PIT8C_PrzychodZbyciePapierWartoscArt19->NumerPola() + ".";
  };
  const Case8C cases[] = {
      {"a kind of revenue without its amount",
       [](TPIT8C* f) { f->PIT8C_InforPrzychodArt20Ust1[1]->PIT8C_RodzajPrzychod->SetValue("x"); },
       [](TPIT8C* f) {
         // The message is attached to the amount that is missing, while its text quotes the number
         // of the kind given in the same row.
         return std::vector<Komunikat>{
             {f->PIT8C_InforPrzychodArt20Ust1[1]->PIT8C_KwPrzychodArt20Ust1, errLow,
              "Nie podano kwoty przychodu pomimo podania rodzaju przychodu w poz. " +
                  f->PIT8C_InforPrzychodArt20Ust1[1]->PIT8C_RodzajPrzychod->NumerPola() + "."}};
       }},
      {"only the scholarship advance",
       [](TPIT8C* f) { f->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika->SetValue(0); },
       [&](TPIT8C* f) {
         // The advance was typed as 0, and that already counts as scholarship data. The amount
         // paid and the exempt amount are then both required, each with its own message.
         return std::vector<Komunikat>{
             {f->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium, errLow,
              "Nie podano wypłaconej kwoty stypendium."},
             {f->PIT8C_Stypendium->PIT8C_KwWolnaStypendium, errLow, brak_wolnej}};
       }},
      {"the yearly exemption itself",
       [](TPIT8C* f) {
         // The limit is inclusive: exactly 3800,00 passes. The advance is filled in as well, so
         // that nothing is missing and the list is really empty.
         f->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(5000));
         f->PIT8C_Stypendium->PIT8C_KwWolnaStypendium->SetValue(Zlote(3800));
         f->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika->SetValue(Zlote(216));
       },
       [](TPIT8C*) { return std::vector<Komunikat>{}; }},
      {"one grosz above the yearly exemption",
       [](TPIT8C* f) {
         f->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(5000));
         // This is 3800,01, the smallest amount over the limit. The advance is left out here,
         // which adds the second message of the case.
         f->PIT8C_Stypendium->PIT8C_KwWolnaStypendium->SetValue(Grosze(380001));
       },
       [&](TPIT8C* f) {
         return std::vector<Komunikat>{
             {f->PIT8C_Stypendium->PIT8C_KwWolnaStypendium, errHigh, limit},
             {f->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika, errLow, brak_zaliczki}};
       }},
      {"exemption above the amount paid and the cap",
       [](TPIT8C* f) {
         f->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(5000));
         // 6000,00 is above both the 5000,00 paid and the limit of 3800,00. The two rules are
         // independent, so the same field gets two messages.
         f->PIT8C_Stypendium->PIT8C_KwWolnaStypendium->SetValue(Zlote(6000));
         f->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika->SetValue(0);
       },
       [&](TPIT8C* f) {
         return std::vector<Komunikat>{
             {f->PIT8C_Stypendium->PIT8C_KwWolnaStypendium, errHigh, wolna_ponad(f)},
             {f->PIT8C_Stypendium->PIT8C_KwWolnaStypendium, errHigh, limit}};
       }},
      {"costs of a section without its revenue",
       [](TPIT8C* f) { f->PIT8C_ZbycieInstrFin->InnyKoszt->SetValue(Zlote(5)); },
       [](TPIT8C* f) {
         // Costs need the revenue of their own section, and the other costs alone are enough to
         // require it.
         return std::vector<Komunikat>{
             {f->PIT8C_ZbycieInstrFin->Przychod, errLow, "Nie podano kwoty przychodu."}};
       }},
      {"art. 19 data without its revenue",
       [](TPIT8C* f) { f->PIT8C_KosztZbyciePapierWartoscArt19->SetValue(Zlote(5)); },
       [](TPIT8C* f) {
         // Only the revenue is asked for. The question of taxability arises once there is revenue,
         // as the next case shows.
         return std::vector<Komunikat>{
             {f->PIT8C_PrzychodZbyciePapierWartoscArt19, errLow,
              "Podano dane dot. odpłatnego zbycia papierów wartościowych w części G a nie podano "
              "kwoty przychodu w poz. " +
                  f->PIT8C_PrzychodZbyciePapierWartoscArt19->NumerPola() + "."}};
       }},
      {"art. 19 revenue without a taxability choice",
       [](TPIT8C* f) { f->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zlote(5)); },
       [](TPIT8C* f) {
         const std::string text =
             "Nie określono informacji czy przychód z odpłatnego zbycia papierów wartościowych "
             "wykazany na PIT-8C podlega opodatkowaniu.";
         auto* grupa = f->PIT8C_InformPrzychodPapierWartoscAOpodatk;
         // The same text is attached to each of the three options, so the one missing choice gives
         // three messages.
         return std::vector<Komunikat>{{grupa->PodlegaOpodatkCalosc, errLow, text},
                                       {grupa->PodlegaOpodatkCzesc, errLow, text},
                                       {grupa->NIEPodlegaOpodatk, errLow, text}};
       }},
      {"taxable in part without the taxable amount",
       [](TPIT8C* f) {
         // Revenue and choice are both given, which leaves the taxable amount as the only thing
         // missing.
         f->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zlote(5));
         f->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCzesc->SetValue(true);
       },
       [](TPIT8C* f) {
         return std::vector<Komunikat>{
             {f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19, errLow,
              "W poz. " +
                  f->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCzesc->NumerPola() +
                  " zaznaczono kwadrat \"podlega opodatkowaniu w części\" a w poz. " +
                  f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->NumerPola() +
                  " nie podano kwoty przychodu podlegającej opodatkowaniu."}};
       }},
      {"taxable in part above the revenue",
       [](TPIT8C* f) {
         f->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zlote(5));
         f->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCzesc->SetValue(true);
         // 6,00 is more than the revenue of 5,00, so the part would be larger than the whole.
         f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->SetValue(Zlote(6));
       },
       [&](TPIT8C* f) {
         return std::vector<Komunikat>{{f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19, errMid,
                                        w_czesci(f, " przekracza kwotę z poz. ")}};
       }},
      {"taxable in part equal to the revenue",
       [](TPIT8C* f) {
         f->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zlote(5));
         f->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCzesc->SetValue(true);
         // Equality is reported too, so the part must be strictly below the revenue. An amount
         // that is taxable in whole belongs to PodlegaOpodatkCalosc, where the calculation copies
         // it.
         f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->SetValue(Zlote(5));
       },
       [&](TPIT8C* f) {
         return std::vector<Komunikat>{{f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19, errMid,
                                        w_czesci(f, " jest równa kwocie z poz. ")}};
       }},
  };
  for (const Case8C& c : cases) {
    SCOPED_TRACE(c.name);
    Zestaw set(rroPodatnika);
    TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
    c.fill(pit8c);
    set.Licz();
    // The expected list is built after the calculation and compared without regard to order, which
    // matters for the cases with two or three messages.
    EXPECT_THAT(Komunikaty(pit8c), ::testing::UnorderedElementsAreArray(c.expected(pit8c)));
  }
}

}  // namespace
}  // namespace calc::test::wejsciowe
