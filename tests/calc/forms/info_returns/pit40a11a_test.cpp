// PIT-40A/11A: the strike-outs that make the form a PIT-40A or a PIT-11A,
// the tax part of a PIT-40A and the checks.
#include "calc/forms/info_returns/pit40a11a.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

const std::string kZadnegoSkreslenia =
    "Nie skreślono żadnej możliwości: \"PIT-40A\" lub \"PIT-11A\".";

// With neither name struck out the form is neither a PIT-40A nor a PIT-11A, so both queries are
// false. The message is attached to the first strike-out only, although both are unticked.
TEST(Pit40A11ATest, ANewFormHasNoStrikeOutAndSaysSo) {
  Zestaw set(rroPodatnika);
  TPIT40A11A* form = set.Dodaj<TPIT40A11A>(kdPod);
  set.Licz();
  EXPECT_EQ(form->Caption(), "PIT-40A/11A");
  EXPECT_EQ(form->Version(), "18");
  EXPECT_FALSE(form->SkresleniePIT40A->Value());
  EXPECT_FALSE(form->SkresleniePIT11A->Value());
  EXPECT_FALSE(form->JestPIT40A());
  EXPECT_FALSE(form->JestPIT11A());
  EXPECT_EQ(Komunikaty(form),
            (std::vector<Komunikat>{{form->SkresleniePIT40A, errLow, kZadnegoSkreslenia}}));
}

// A strike-out removes the name it carries: ticking SkresleniePIT40A leaves a PIT-11A, and ticking
// SkresleniePIT11A leaves a PIT-40A. Keep this reversal in mind when reading the cases below.
TEST(Pit40A11ATest, TickingOneStrikeOutClearsTheOtherAndTheTitlesFollow) {
  Zestaw set(rroPodatnika);
  TPIT40A11A* form = set.Dodaj<TPIT40A11A>(kdPod);
  form->SkresleniePIT40A->SetValue(true);
  set.Licz();
  EXPECT_TRUE(form->JestPIT11A());
  EXPECT_TRUE(form->SkreslenieRoczneObliczPodatku->Value());
  EXPECT_FALSE(form->SkreslenieInforOdOrgRentowego->Value());

  // A PIT-40A without its tax is reported, so 0 is typed to keep the message list at the end
  // empty. The form is still a PIT-11A here, but no calculation runs before the switch, so the
  // entry is not cleared.
  form->PodatekNalezny->SetValue(0);
  form->SkresleniePIT11A->SetValue(true);
  set.Licz();
  EXPECT_FALSE(form->SkresleniePIT40A->Value());
  EXPECT_TRUE(form->SkresleniePIT11A->Value());
  // The first strike-out was cleared by the calculation and yet is no result field, so the user
  // can tick it again.
  EXPECT_FALSE(form->SkresleniePIT40A->IsResultField());
  EXPECT_TRUE(form->JestPIT40A());
  EXPECT_FALSE(form->SkreslenieRoczneObliczPodatku->Value());
  EXPECT_TRUE(form->SkreslenieInforOdOrgRentowego->Value());
  EXPECT_EQ(Komunikaty(form), std::vector<Komunikat>{});
}

// The base is the revenue less the return, and the tax is compared with the advance to give either
// an amount to pay or an overpayment. The advance is then raised or lowered by that difference,
// which is why the last column equals the tax in all four cases.
TEST(Pit40A11ATest, APit40AComputesItsTaxPart) {
  struct Case {
    const char* name;
    // The tax stands before the advance in each row. All columns have the same type, so swapping
    // the two would compile and turn an overpayment into an amount to pay.
    Currency przychod, zwrot, podatek, zaliczka;
    Currency podstawa, do_zaplaty, nadplata, zaliczka_skorygowana;
  };
  const Case cases[] = {
      // 30000,00 - 1000,00 = 29000; 2700 - 2500 = 200 overpaid; 2700 - 200 = 2500
      {"overpaid", Zlote(30000), Zlote(1000), Zlote(2500), Zlote(2700), Zlote(29000), 0, Zlote(200),
       Zlote(2500)},
      // 2700 - 2500 = 200 to pay; 2500 + 200 = 2700
      {"to pay", Zlote(30000), Zlote(1000), Zlote(2700), Zlote(2500), Zlote(29000), Zlote(200), 0,
       Zlote(2700)},
      // a return above the revenue gives no base
      {"return above revenue", Zlote(100), Zlote(200), Zlote(10), Zlote(10), 0, 0, 0, Zlote(10)},
      // 12345,67 is stored in whole złoty: 12346
      {"base in whole złoty", Grosze(1234567), 0, 0, 0, Zlote(12346), 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zestaw set(rroPodatnika);
    TPIT40A11A* form = set.Dodaj<TPIT40A11A>(kdPod);
    // This strike-out makes the form a PIT-40A; without it the tax part would not be computed.
    form->SkresleniePIT11A->SetValue(true);
    form->PrzychodEmerytKraj->SetValue(c.przychod);
    form->ZwrotPotracenieArt34Ust10Ust10b->SetValue(c.zwrot);
    form->ZaliczkaEmerytKraj->SetValue(c.zaliczka);
    form->PodatekNalezny->SetValue(c.podatek);
    set.Licz();
    EXPECT_EQ(form->PodstObliczPodatku->Value(), c.podstawa);
    EXPECT_EQ(form->RoznicaPodatekNalAZaliczka->Value(), c.do_zaplaty);
    EXPECT_EQ(form->RoznicaZaliczkaAPodatekNal->Value(), c.nadplata);
    EXPECT_EQ(form->ZaliczkaNaPodatekZNadplZapl->Value(), c.zaliczka_skorygowana);
    // On a PIT-40A the tax is the user's own entry, unlike the four amounts compared above, which
    // the form works out.
    EXPECT_FALSE(form->PodatekNalezny->IsResultField());
  }
}

TEST(Pit40A11ATest, APit11AHasNoTaxPart) {
  Zestaw set(rroPodatnika);
  TPIT40A11A* form = set.Dodaj<TPIT40A11A>(kdPod);
  // The form starts as a PIT-40A so that its tax part is filled first. The later emptiness is then
  // the work of the switch and not of a form that never had these amounts.
  form->SkresleniePIT11A->SetValue(true);
  form->PrzychodEmerytKraj->SetValue(Zlote(30000));
  form->ZaliczkaEmerytKraj->SetValue(Zlote(2700));
  form->PodatekNalezny->SetValue(Zlote(2500));
  set.Licz();
  EXPECT_FALSE(form->PodstObliczPodatku->Empty());

  form->SkresleniePIT40A->SetValue(true);  // now a PIT-11A
  set.Licz();
  EXPECT_TRUE(form->JestPIT11A());
  // The fields have different types, and a braced list in a range loop needs a single element
  // type, hence the casts to the common base.
  for (TPFKwotowe* pole : {static_cast<TPFKwotowe*>(form->PodstObliczPodatku),
                           static_cast<TPFKwotowe*>(form->PodatekNalezny),
                           static_cast<TPFKwotowe*>(form->RoznicaPodatekNalAZaliczka),
                           static_cast<TPFKwotowe*>(form->RoznicaZaliczkaAPodatekNal),
                           static_cast<TPFKwotowe*>(form->ZaliczkaNaPodatekZNadplZapl)})
    EXPECT_TRUE(pole->Empty()) << pole->ClassName();
  // The tax typed above is dropped and its field becomes a result, closed to entries as long as
  // the form is a PIT-11A.
  EXPECT_TRUE(form->PodatekNalezny->IsResultField());
}

// Each case is compared with the complete message list of the form, so an extra message fails it
// just as a missing one does. The expected list comes from a function because messages refer to
// fields of a form that is created only inside the loop.
TEST(Pit40A11ATest, TheChecks) {
  struct Case {
    const char* name;
    // Says whether the full check is on. The two cases with an advance but no pension revenue have
    // the same entries and differ only here: the missing revenue is reported under the full check
    // alone.
    bool pelne;
    std::function<void(TPIT40A11A*)> fill;
    std::function<std::vector<Komunikat>(TPIT40A11A*)> expected;
  };
  const std::string brak_przychodu = "Nie podano kwoty przychodu (dochodu).";
  const std::string brak_zaliczki =
      "Nie podano kwoty zaliczki pobranej i odprowadzonej przez płatnika. Jeśli płatnik nie pobrał "
      "i nie odprowadził zaliczki, wpisz 0.";
  auto zasilki = [](TPIT40A11A* f) {
    return "Niepotrzebnie podano dane w wierszu \"Zasiłki pieniężne z ubezpieczenia społecznego\" "
           "(skreślono \"PIT-11A\" w poz. " +
           f->SkresleniePIT11A->NumerPola() + " - patrz przypisy).";
  };
  const std::string podatek = "Nie podano kwoty podatku należnego.";
  const Case cases[] = {
      {"both struck out, one of them locked by the user", false,
       [](TPIT40A11A* f) {
         f->SkresleniePIT40A->SetValue(true);
         // Without this lock the calculation would clear the first strike-out as soon as the
         // second is ticked, and the state with both could not arise.
         f->SkresleniePIT40A->SetCalcLockByUser(true);
         f->SkresleniePIT11A->SetValue(true);
       },
       [](TPIT40A11A* f) {
         return std::vector<Komunikat>{
             {f->SkresleniePIT40A, errMid, "Skreślono jednocześnie: \"PIT-40A\" i \"PIT-11A\"."}};
       }},
      {"a PIT-11A replacing a PIT-40A, on a PIT-40A", false,
       [](TPIT40A11A* f) {
         f->SkresleniePIT11A->SetValue(true);
         // A tax of 0 is enough to satisfy the check of the tax, so only the message under test
         // remains. The cases with benefits on a PIT-40A do the same.
         f->PodatekNalezny->SetValue(0);
         f->ZastapieniePIT40A->SetValue(true);
       },
       [](TPIT40A11A* f) {
         return std::vector<Komunikat>{
             {f->ZastapieniePIT40A, errLow,
              "Zaznaczono \"Zastąpienie PIT-40A\" a nie skreślono \"PIT-40A\" - popraw dane."}};
       }},
      {"a PIT-40A without its tax", false,
       [](TPIT40A11A* f) { f->SkresleniePIT11A->SetValue(true); },
       [&](TPIT40A11A* f) {
         // Revenue and advance are missing here too, but with both empty neither is asked for.
         // Only the tax is required in any event.
         return std::vector<Komunikat>{{f->PodatekNalezny, errLow, podatek}};
       }},
      {"pension advance without revenue", true,
       [](TPIT40A11A* f) {
         f->SkresleniePIT40A->SetValue(true);
         f->ZaliczkaEmerytKraj->SetValue(Zlote(10));
       },
       [&](TPIT40A11A* f) {
         return std::vector<Komunikat>{{f->PrzychodEmerytKraj, errLow, brak_przychodu}};
       }},
      {"pension advance without revenue, no full check", false,
       [](TPIT40A11A* f) {
         f->SkresleniePIT40A->SetValue(true);
         f->ZaliczkaEmerytKraj->SetValue(Zlote(10));
       },
       [](TPIT40A11A*) { return std::vector<Komunikat>{}; }},
      {"pension revenue without advance", false,
       [](TPIT40A11A* f) {
         f->SkresleniePIT40A->SetValue(true);
         // The opposite direction needs no full check: revenue without an advance is reported
         // although pelne is false.
         f->PrzychodEmerytKraj->SetValue(Zlote(10));
       },
       [&](TPIT40A11A* f) {
         return std::vector<Komunikat>{{f->ZaliczkaEmerytKraj, errLow, brak_zaliczki}};
       }},
      {"benefits of a PIT-11A without advance", true,
       [](TPIT40A11A* f) {
         f->SkresleniePIT40A->SetValue(true);
         f->PrzychodZasilekPieniezny->SetValue(Zlote(10));
       },
       [&](TPIT40A11A* f) {
         return std::vector<Komunikat>{{f->ZaliczkaZasilekPieniezny, errLow, brak_zaliczki}};
       }},
      {"benefit advance of a PIT-11A without revenue", true,
       [](TPIT40A11A* f) {
         f->SkresleniePIT40A->SetValue(true);
         f->ZaliczkaZasilekPieniezny->SetValue(Zlote(1));
       },
       [&](TPIT40A11A* f) {
         return std::vector<Komunikat>{{f->PrzychodZasilekPieniezny, errLow, brak_przychodu}};
       }},
      {"benefits on a PIT-40A", true,
       [](TPIT40A11A* f) {
         f->SkresleniePIT11A->SetValue(true);
         f->PodatekNalezny->SetValue(0);
         // With both benefit amounts given on a PIT-40A the message appears once, at the revenue.
         // The next case types the advance alone, and then the same text is attached to the
         // advance.
         f->PrzychodZasilekPieniezny->SetValue(Zlote(10));
         f->ZaliczkaZasilekPieniezny->SetValue(Zlote(1));
       },
       [&](TPIT40A11A* f) {
         return std::vector<Komunikat>{{f->PrzychodZasilekPieniezny, errMid, zasilki(f)}};
       }},
      {"benefit advance alone on a PIT-40A", false,
       [](TPIT40A11A* f) {
         f->SkresleniePIT11A->SetValue(true);
         f->PodatekNalezny->SetValue(0);
         f->ZaliczkaZasilekPieniezny->SetValue(Zlote(1));
       },
       [&](TPIT40A11A* f) {
         return std::vector<Komunikat>{{f->ZaliczkaZasilekPieniezny, errMid, zasilki(f)}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zestaw set(rroPodatnika);
    set.PelneSprawdzenie(c.pelne);
    TPIT40A11A* form = set.Dodaj<TPIT40A11A>(kdPod);
    c.fill(form);
    set.Licz();
    // The order of the messages is left open, but their number, field, level and text must match.
    EXPECT_THAT(Komunikaty(form), ::testing::UnorderedElementsAreArray(c.expected(form)));
  }
}

}  // namespace
}  // namespace calc::test::wejsciowe
