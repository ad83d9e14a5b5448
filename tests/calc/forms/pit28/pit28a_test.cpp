// The PIT-28/A annex: its rows add up their sub-positions, it asks for the
// activity and its revenue, and on a PIT-28S it names the positions a
// PIT-28S cannot carry.
#include <gtest/gtest.h>

#include <string>

#include "support/pit28_test_support.h"

namespace calc::test::ryczalt {
namespace {

// Each test builds its own return, adds the annex with DodajPIT28A and types amounts into the
// sub-positions. Licz then works out the rows, while Sprawdz also raises the messages that Bledy
// or BledyWagi read back from a field. Nothing is shared between tests, but inside one test the
// same annex is changed step by step, so a later step starts from what the earlier ones left.
// Amounts are whole numbers with four decimal places, so Zlote(77) + 7700 means 77,77.
TEST(PIT28A, TheAnnexHasItsHeader) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Version(), "18");
  EXPECT_EQ(a->Rok->Value(), 2018);
  EXPECT_TRUE(a->DaneIdentyfikacyjne->NrIdent->NIPEnabled());
  EXPECT_TRUE(a->DaneIdentyfikacyjne->NrIdent->PESELEnabled());
  EXPECT_EQ(a->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska->Caption(),
            "Przychody z Polski z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
            "podobnym charakterze opodatkowane stawką 12,5%");
}

TEST(PIT28A, ARowIsTheSumOfItsSubPositionsAndEmptyWithoutThem) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  // Calculated before anything is typed in: a row without filled sub-positions has to stay empty
  // and not turn into 0,00.
  z.Licz();
  EXPECT_TRUE(a->PIT28A_PrzychDG30->Empty());
  EXPECT_TRUE(a->PIT28A_PrzychNajem125->Empty());
  // A typed 0 is a value, so one zero sub-position is enough to make the row a non-empty 0,00.
  a->PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Zagranica->SetValue(0);
  z.Licz();
  EXPECT_FALSE(a->PIT28A_PrzychDG30->Empty());
  EXPECT_EQ(a->PIT28A_PrzychDG30->Value(), 0);
  TPIT28A_PrzychDG85* dg85 = a->PIT28A_PrzychDG85;
  dg85->PIT28A_pp1PrzychDG85Polska->SetValue(Zlote(1200) + 1500);  // 1 200,15
  dg85->PIT28A_pp1PrzychDG85Zagranica->SetValue(Zlote(300));
  dg85->PIT28A_pp2PrzychDG85Polska->SetValue(Zlote(40) + 8500);  // 40,85
  dg85->PIT28A_pp2PrzychDG85Zagranica->SetValue(Zlote(9));
  TPIT28A_Przych85art17* art17 = a->PIT28A_Przych85art17;
  art17->PIT28A_ppPrzych85art17NajemZagranica->SetValue(Zlote(77) + 7700);  // 77,77
  a->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Zagranica->SetValue(Zlote(10));
  a->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska->SetValue(Zlote(5));
  z.Licz();
  EXPECT_EQ(dg85->Value(), Zlote(1550));  // 1 200,15 + 300,00 + 40,85 + 9,00 = 1 550,00
  // The other sub-positions of this row are empty and add nothing, so the single 77,77 passes
  // through unchanged.
  EXPECT_EQ(art17->Value(), Zlote(77) + 7700);
  EXPECT_EQ(a->PIT28A_PrzychNajem125->Value(), Zlote(15));  // 5,00 + 10,00
}

TEST(PIT28A, TheActivityAndItsRevenueAreAskedFor) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  // The annex reports missing revenue on this first position, whichever row the revenue would
  // belong to.
  TPoleFormularza* p8a = a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska;
  const TBledy brak_przychodu{
      {errLow,
       "Nie podano przychodu w odpowiedniej pozycji. Jeśli przychodu nie było, wpisz "
       "0,00."}};
  const TBledy brak_rodzaju{{errLow, "Nie podano rodzaju prowadzonej działalności."}};
  const TBledy brak_miejsca{{errLow, "Nie podano miejsca prowadzenia działalności."}};

  // The place alone, without revenue.
  a->PIT28A_MiejsceProwadzenia->SetValue("Kraków");
  z.Sprawdz();
  EXPECT_EQ(Bledy(p8a), brak_przychodu);
  // Without revenue the kind of activity is not asked for, even though a place was given.
  EXPECT_TRUE(Bledy(a->PIT28A_Rodzaj).empty());

  // Rental revenue alone: the kind is asked for, not the place (no
  // business).
  a->PIT28A_MiejsceProwadzenia->SetEmpty(true);
  // The place was cleared with SetEmpty and not with a zero, because an entered 0,00 counts as an
  // answer.
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_EQ(Bledy(a->PIT28A_Rodzaj), brak_rodzaju);
  EXPECT_TRUE(Bledy(a->PIT28A_MiejsceProwadzenia).empty());
  EXPECT_TRUE(Bledy(p8a).empty());

  // Business revenue: both are asked for.
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska->SetEmpty(true);
  // One złoty in a single foreign sub-position of a business row is enough to require both the
  // kind and the place.
  a->PIT28A_PrzychDG170->PIT28A_pp1PrzychDG170Zagranica->SetValue(Zlote(1));
  z.Sprawdz();
  EXPECT_EQ(Bledy(a->PIT28A_Rodzaj), brak_rodzaju);
  EXPECT_EQ(Bledy(a->PIT28A_MiejsceProwadzenia), brak_miejsca);

  // Revenue at 12,5 % alone does not count as revenue given.
  a->PIT28A_PrzychDG170->PIT28A_pp1PrzychDG170Zagranica->SetEmpty(true);
  a->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska->SetValue(Zlote(50));
  // With the kind filled in the annex is in use, so the revenue message can appear although 50,00
  // stands at 12,5 %.
  a->PIT28A_Rodzaj->SetValue("najem mieszkania");
  z.Sprawdz();
  EXPECT_EQ(Bledy(p8a), brak_przychodu);
  // 0,00 is revenue given.
  a->PIT28A_Przych30art17->PIT28A_ppPrzych30art17Polska->SetValue(0);
  z.Sprawdz();
  EXPECT_TRUE(Bledy(p8a).empty());
}

TEST(PIT28A, OnAPIT28SItNamesThePositionsAPIT28SCannotCarry) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  // Both positions are among those a PIT-28S cannot carry, and they lie in different rows, so the
  // test can see how the message joins them.
  TPFKwotowe* p8c = a->PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Polska;
  TPFKwotowe* p14a = a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska;
  p8c->SetValue(Zlote(10));
  const char* tekst =
      "Na zeznaniu skreślono \"PIT-28\" i wypełniono poz. %s na PIT-28/A - popraw "
      "dane.";
  // Neither title struck out: the return reports that, the annex nothing.
  z.Sprawdz();
  // Only errHigh messages are compared here, so low-weight reminders about missing data cannot
  // disturb the result.
  EXPECT_TRUE(BledyWagi(p8c, errHigh).empty());
  z.PIT28S();
  z.Sprawdz();
  EXPECT_EQ(BledyWagi(p8c, errHigh), (TBledy{{errHigh, Z(tekst, p8c->NumerPola())}}));
  p14a->SetValue(Zlote(20));
  z.Sprawdz();
  // The list also names the rental row, whose value comes from p14a. There is still one message,
  // and it stays on p8c, the first position named.
  EXPECT_EQ(BledyWagi(p8c, errHigh),
            (TBledy{{errHigh, Z(tekst, Pozycje({p8c, p14a, a->PIT28A_PrzychNajem85}))}}));
  // The second position is named in the text but gets no message of its own.
  EXPECT_TRUE(BledyWagi(p14a, errHigh).empty());
  // Back on an ordinary PIT-28 the same amounts are allowed, so the next check must drop the
  // message although nothing was cleared.
  z.ZwyklyPIT28();
  z.Sprawdz();
  EXPECT_TRUE(BledyWagi(p8c, errHigh).empty());
}

}  // namespace
}  // namespace calc::test::ryczalt
