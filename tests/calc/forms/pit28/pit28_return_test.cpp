// The PIT-28 return as the set creates it: its header, the two variants
// PIT-28 and PIT-28S with the positions each must leave empty, the
// identification of an enterprise in inheritance, the business total, the
// counts of its annexes with their explanations, the PIT/D attached to
// another return, the signature and the positions filled from the PIT/D.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/set/settlement_kind.h"
#include "support/pit28_test_support.h"
#include "support/user_entry_test_support.h"

namespace calc::test::ryczalt {
namespace {

// Drives a PIT-28 through the ZeznaniePIT28 fixture: a test sets fields or adds annexes, lets Licz
// recompute or Sprawdz check, then compares values and the reports left on single fields. A value
// typed into a position the form works out itself needs SetCalcLockByUser(true), or the next
// recalculation replaces it. Bledy compares all reports of a field, BledyWagi those of one weight,
// and MaBlad asks for a single report where others may stand beside it. Every test builds its own
// return, so no state passes between them.
TEST(PIT28Zeznanie, TheSetCreatesTheReturnWithItsHeader) {
  ZeznaniePIT28 z;
  ASSERT_NE(z.pit, nullptr);
  EXPECT_EQ(z.pit->Caption(), "PIT-28");
  EXPECT_EQ(z.pit->Version(), "21");
  EXPECT_EQ(z.pit->SymbolFormularza(), "PIT-28");
  EXPECT_EQ(z.pit->GetKogoForm(), kdPod);
  EXPECT_EQ(z.pit->PIT28_Rok->Value(), 2018);
  EXPECT_TRUE(z.pit->PIT28_Rok->Required());
  EXPECT_TRUE(z.pit->PIT28_DaneIdentyfikacyjne->NrIdent->NIPEnabled());
  EXPECT_TRUE(z.pit->PIT28_DaneIdentyfikacyjne->NrIdent->PESELEnabled());
  EXPECT_EQ(z.pit->PIT28_KodFormularzaDlaPITD->PIT28EnumItem->Caption(), "PIT-28/PIT-28S");
  EXPECT_EQ(z.pit->PIT28_KodFormularzaDlaPITD->PIT36EnumItem->Caption(), "PIT-36/PIT-36S");
  // The question of 123a names 123, 126 to 136 and the quarters' 128, 131
  // and 134.
  EXPECT_EQ(
      z.pit->PIT28_SumaZaliczekWplaconych->PIT28_SumaZaliczekWplaconych_DodatkDzialan->Caption(),
      "Czy przenieść do poz. " + z.pit->PIT28_SumaZaliczekWplaconych->NumerPola() +
          " sumę kwot ryczałtu wykazanych za miesiące od stycznia do listopada w pozycjach "
          "od " +
          z.pit->PIT28_Zaliczka01->NumerPola() + " do " + z.pit->PIT28_Zaliczka11->NumerPola() +
          " lub kwot kwartalnych wykazanych w pozycjach " + z.pit->PIT28_Zaliczka03->NumerPola() +
          ", " + z.pit->PIT28_Zaliczka06->NumerPola() + " i " +
          z.pit->PIT28_Zaliczka09->NumerPola() + "?");
  EXPECT_FALSE(z.pit->IsKorekta());
  z.pit->PIT28_CelZlozeniaFormularza->KorektaZeznania->SetValue(true);
  // The purpose of filing is read directly: the answer changes with the tick, without a
  // recalculation in between.
  EXPECT_TRUE(z.pit->IsKorekta());
  // One PIT-28 per person.
  EXPECT_EQ(z.zestaw->AddForm("TPIT28", kdPod), nullptr);
}

// The struck-out title is the one that does not apply, so striking "PIT-28" makes the return a
// PIT-28S and GetSTypeFormul true. The two ticks are tied: setting one clears the other, and
// clearing one sets the other.
TEST(PIT28Zeznanie, ExactlyOneTitleIsStruckOut) {
  ZeznaniePIT28 z;
  TPIT28_SkresleniePIT28* pit28 = z.pit->PIT28_SkresleniePIT28;
  TPIT28_SkresleniePIT28S* pit28s = z.pit->PIT28_SkresleniePIT28S;
  // A new return has neither title struck out, and that is already an error. The report stands on
  // the PIT-28 field, also when both are ticked.
  z.Sprawdz();
  EXPECT_EQ(Bledy(pit28), (TBledy{{errHigh, "Nie skreślono żadnego z \"PIT-28\" i \"PIT-28S\"."}}));
  pit28s->SetValue(true);
  z.Sprawdz();
  EXPECT_FALSE(pit28->Value());
  EXPECT_TRUE(Bledy(pit28).empty());
  EXPECT_FALSE(z.pit->GetSTypeFormul());
  pit28->SetValue(true);
  // The other tick changes at once, inside SetValue, before any Licz or Sprawdz.
  EXPECT_FALSE(pit28s->Value());
  EXPECT_TRUE(z.pit->GetSTypeFormul());
  pit28->SetValue(false);
  EXPECT_TRUE(pit28s->Value());
  // Both ticked (as a saved return may hold them).
  pit28->TPFLogiczne::SetValue(true);
  // The call qualified with the base class skips the field's own SetValue, which would have
  // cleared the other title. The PIT-28S tick set just before therefore stays, and both are on.
  z.Sprawdz();
  EXPECT_EQ(Bledy(pit28), (TBledy{{errHigh, "Skreślono jednocześnie \"PIT-28\" i \"PIT-28S\"."}}));
  // A return with both titles struck out does not count as a PIT-28S; for that "PIT-28" must be
  // the only one.
  EXPECT_FALSE(z.pit->GetSTypeFormul());
}

TEST(PIT28Zeznanie, APIT28SNamesTheFilledPositionsItMustLeaveEmpty) {
  ZeznaniePIT28 z;
  z.PIT28S();
  TAdresZKrajem* adres = z.pit->PIT28_DaneIdentyfikacyjne->AdresZamieszkania;
  adres->Wojewodztwo->SetValue("mazowieckie");
  adres->Miejscowosc->SetValue("Łódź");
  WpiszWlasne(z.pit->PIT28_OdliczMieszkOdPrzychPoLimicie, Zlote(500));
  // 156 belongs to a PIT-28S.
  z.pit->PIT28_ImieNazwPodpisZarzadcySukcesyj->SetValue("Zofia Żółkiewska");
  z.Sprawdz();
  // One report covers all the wrongly filled positions. Their numbers are expected in this order,
  // the address first and the housing deduction last.
  const std::string tekst = Z("Skreślono \"PIT-28\" i wypełniono poz. %s - popraw dane.",
                              Pozycje({adres->Wojewodztwo, adres->Miejscowosc,
                                       z.pit->PIT28_OdliczMieszkOdPrzychPoLimicie}));
  EXPECT_EQ(BledyWagi(adres->Wojewodztwo, errHigh), (TBledy{{errHigh, tekst}}));
  // The report is attached to the first filled position only; the second is named in its text but
  // carries no errHigh report itself.
  EXPECT_TRUE(BledyWagi(adres->Miejscowosc, errHigh).empty());
  EXPECT_TRUE(Bledy(z.pit->PIT28_ImieNazwPodpisZarzadcySukcesyj).empty());

  // On a PIT-28 only the administrator's signature is out of place.
  z.ZwyklyPIT28();
  z.Sprawdz();
  // The address is still filled in. Only the variant changed, and the report is gone after the new
  // check.
  EXPECT_TRUE(BledyWagi(adres->Wojewodztwo, errHigh).empty());
  TPoleFormularza* zarzadca = z.pit->PIT28_ImieNazwPodpisZarzadcySukcesyj;
  EXPECT_EQ(Bledy(zarzadca),
            (TBledy{{errHigh, Z("Skreślono \"PIT-28S\" i wypełniono poz. %s - popraw dane.",
                                zarzadca->NumerPola())}}));
}

TEST(PIT28Zeznanie, AnEnterpriseInInheritanceFilesUnderTheNIPOfTheDeceased) {
  ZeznaniePIT28 z;
  z.PIT28S();
  TNumerIdentyfikacyjny* numer =
      z.pit->PIT28_DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  // A PESEL identifies the person, while this variant wants the NIP of the deceased.
  numer->SetValue(pit_skala::kPesel);
  z.zestaw.Sprawdz(true);
  const TBledy nip_zmarlego{
      {errMid,
       "W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych załącznikach, należy "
       "wpisać identyfikator podatkowy NIP zmarłego przedsiębiorcy."}};
  // Only errMid is compared, so reports of other weights on the number do not disturb the test.
  EXPECT_EQ(BledyWagi(numer, errMid), nip_zmarlego);
  // Its address is not asked for.
  TAdresZKrajem* adres = z.pit->PIT28_DaneIdentyfikacyjne->AdresZamieszkania;
  EXPECT_TRUE(Bledy(adres->Miejscowosc).empty());
  EXPECT_TRUE(Bledy(adres->Wojewodztwo).empty());

  numer->SetValue(pit_skala::kNip);
  z.zestaw.Sprawdz(true);
  // A NIP satisfies the rule, with the return still a PIT-28S.
  EXPECT_TRUE(BledyWagi(numer, errMid).empty());
  // The plain PIT-28 under a PESEL: no such message, and the address is
  // asked for.
  z.ZwyklyPIT28();
  // The third combination shows that both conditions are needed: a PIT-28S with a PESEL is
  // reported, a PIT-28S with a NIP is not, and neither is a PIT-28 with a PESEL.
  numer->SetValue(pit_skala::kPesel);
  z.zestaw.Sprawdz(true);
  EXPECT_TRUE(BledyWagi(numer, errMid).empty());
  // The locality has been blank all along; it was accepted on the PIT-28S and is reported now.
  EXPECT_FALSE(Bledy(adres->Miejscowosc).empty());
}

TEST(PIT28Zeznanie, TheBusinessTotalAddsTheRatesThatHoldAnAmount) {
  ZeznaniePIT28 z;
  TPIT28_OgolemPrzychodDG* ogolem = z.pit->PIT28_OgolemPrzychodDG;
  z.Licz();
  // With no rate filled the total is empty, not zero, so the position would stay blank on the
  // form.
  EXPECT_TRUE(ogolem->Empty());
  // The rows are sums of their sub-positions; the user's amounts stay only
  // when locked.
  z.pit->PIT28_PrzychDG55->SetValue(0);
  z.pit->PIT28_PrzychDG55->SetCalcLockByUser(true);
  z.Licz();
  // A rate holding 0 counts as filled. This turns the total from empty into 0,00, although the sum
  // is no larger.
  EXPECT_FALSE(ogolem->Empty());
  EXPECT_EQ(ogolem->Value(), 0);
  z.pit->PIT28_PrzychDG30->SetValue(Zlote(1000));
  z.pit->PIT28_PrzychDG30->SetCalcLockByUser(true);
  z.pit->PIT28_PrzychDG200->SetValue(Zlote(250) + 5000);
  z.pit->PIT28_PrzychDG200->SetCalcLockByUser(true);
  z.Licz();
  EXPECT_EQ(ogolem->Value(), Zlote(1250) + 5000);  // 1 000,00 + 0,00 + 250,50 = 1 250,50
}

// The counts of the annexes a return lists, and the explanations of a
// count the user typed.
TEST(PIT28Zalaczniki, TheCountsFollowTheLists) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  z.Licz();
  // The braced list needs one element type, hence the casts to the common base of the count
  // fields.
  for (TABSLiczba* ilosc : {static_cast<TABSLiczba*>(pit->PIT28_IloscPITO),
                            static_cast<TABSLiczba*>(pit->PIT28_IloscPIT28A),
                            static_cast<TABSLiczba*>(pit->PIT28_IloscPIT28B),
                            static_cast<TABSLiczba*>(pit->PIT28_IloscSprOUstalaniuCeny)})
    EXPECT_TRUE(ilosc->Empty()) << ilosc->Caption();
  ASSERT_NE(pit->PIT28_VaxoO->AddPITO(), nullptr);
  // The PIT/O list accepts a second annex, which gives the test one to disable while the other
  // still counts.
  TFormularz* druga_pito = pit->PIT28_VaxoO->AddPITO();
  ASSERT_NE(druga_pito, nullptr);
  z.DodajPIT28A();
  z.DodajPIT28A();
  z.DodajPIT28A();
  z.DodajPIT28B();
  TFormularz* spr = pit->PIT28_SPRMTy->AddSPRMT();
  ASSERT_NE(spr, nullptr);
  // A disabled PIT/O is not counted; every SPR/MT is.
  druga_pito->SetEnabled(false);
  spr->SetEnabled(false);
  z.Licz();
  EXPECT_EQ(pit->PIT28_IloscPITO->Value(), 1);
  EXPECT_EQ(pit->PIT28_IloscPIT28A->Value(), 3);
  EXPECT_EQ(pit->PIT28_IloscPIT28B->Value(), 1);
  EXPECT_EQ(pit->PIT28_IloscSprOUstalaniuCeny->Value(), 1);

  pit->PIT28_IloscPIT28A->SetValue(2);
  // The lock keeps the typed 2; without it the recalculation would put back 3, the number of
  // PIT-28/A attached above, and there would be nothing to report.
  pit->PIT28_IloscPIT28A->SetCalcLockByUser(true);
  z.Sprawdz();
  EXPECT_EQ(Bledy(pit->PIT28_IloscPIT28A),
            (TBledy{{errHigh,
                     "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
                     "PIT-28/A do tego PIT-28."}}));
}

TEST(PIT28Zalaczniki, ACountTypedWithoutTheAnnexIsExplained) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  struct Przypadek {
    TABSLiczba* ilosc;
    TErrorWeight waga;
    std::string tekst;
  };
  // The weight depends on the annex: errHigh for PIT/O, PIT-28/A and PIT-28/B, errMid for PIT/D
  // and errLow for SPR/MT. The texts differ in wording too, so they are written out in full rather
  // than built from the annex's name.
  const Przypadek przypadki[] = {
      {pit->PIT28_IloscPITO, errHigh,
       "Podano liczbę załączników PIT/O, a faktycznie nie dołączono do zestawu żadnego "
       "załącznika PIT/O."},
      {pit->PIT28_IloscPIT28A, errHigh,
       "Podano liczbę załączników PIT-28/A, a faktycznie nie dołączono do zestawu żadnego "
       "załącznika PIT-28/A."},
      {pit->PIT28_IloscPIT28B, errHigh,
       "Podano liczbę załączników PIT-28/B, a faktycznie nie dołączono do zestawu żadnego "
       "załącznika PIT-28/B."},
      {pit->PIT28_IloscSprOUstalaniuCeny, errLow,
       "Podano liczbę załączników sprawozdań o realizacji uznanej metody ustalania ceny "
       "transakcyjnej, a faktycznie nie dołączono do zestawu żadnego załącznika SPR/MT."},
      {pit->PIT28_IloscPITD, errMid,
       "Podano liczbę załączników PIT/D, a faktycznie nie dołączono do zestawu załącznika "
       "PIT/D."},
  };
  // All five counts are typed before the single check, so the test also shows that the reports do
  // not hide one another.
  for (const Przypadek& p : przypadki) {
    p.ilosc->SetValue(2);
    p.ilosc->SetCalcLockByUser(true);
  }
  z.Sprawdz();
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(BledyWagi(p.ilosc, p.waga), (TBledy{{p.waga, p.tekst}})) << p.ilosc->Caption();
}

// This count is compared with the fixed number 1, not with the length of the list, and has a text
// of its own. The set holds at most one PIT/D, so 2 cannot be right.
TEST(PIT28Zalaczniki, ThePITDCountIsOneWithThePITD) {
  ZeznaniePIT28 z;
  ASSERT_NE(z.pit->PIT28_VaxoD->AddPITD(), nullptr);
  z.Licz();
  TPIT28_IloscPITD* ilosc = z.pit->PIT28_IloscPITD;
  EXPECT_EQ(ilosc->Value(), 1);
  ilosc->SetValue(2);
  ilosc->SetCalcLockByUser(true);
  z.Sprawdz();
  EXPECT_EQ(BledyWagi(ilosc, errMid),
            (TBledy{{errMid, Z("Liczba załączników PIT/D w poz. %s jest różna od 1.",
                               ilosc->NumerPola())}}));
}

TEST(PIT28Zalaczniki, APIT2KCountWantsAPITDCount) {
  ZeznaniePIT28 z;
  TPIT28_IloscPIT2K* ilosc = z.pit->PIT28_IloscPIT2K;
  ilosc->SetValue(1);
  ilosc->SetCalcLockByUser(true);
  z.Sprawdz();
  // The PIT/D count was left empty. The remark about it stands on the PIT-2K count, the field that
  // was filled.
  EXPECT_TRUE(MaBlad(ilosc, errLow,
                     "Nie podano liczby załączników PIT/D a podano liczbę załączników PIT-2K."));
}

TEST(PIT28Zalaczniki, TheListsRefuseWhatTheSetCannotHold) {
  // A partnership's revenue is not taxed by a single parent or by spouses
  // settling jointly.
  for (TEnumRodzajRozliczenia rodzaj : {rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem}) {
    ZeznaniePIT28 z(rodzaj);
    TVaxo28B* lista = z.pit->PIT28_Vaxo28B;
    // A refusal shows in four ways: a null result, error 2, a message for the user and a list that
    // has not grown.
    EXPECT_EQ(lista->AddPIT28B(), nullptr);
    EXPECT_EQ(lista->LastError(), 2);
    EXPECT_EQ(lista->LastErrorMessage(), "Niedozwolone przy danym rodzaju rozliczenia");
    EXPECT_EQ(lista->Count(), 0);
    // A PIT-28/A may still be added.
    EXPECT_NE(z.pit->PIT28_Vaxo28A->AddPIT28A(), nullptr);
  }
  // The same addition succeeds on a return of the fixture's default kind, so the refusals above
  // come from the kind of settlement and not from the list itself.
  ZeznaniePIT28 z;
  TPIT28B* pit28b = z.DodajPIT28B();
  ASSERT_NE(pit28b, nullptr);
  EXPECT_EQ(pit28b->Caption(), "PIT-28/B");
  // After a successful addition the list's error is 0.
  EXPECT_EQ(z.pit->PIT28_Vaxo28B->LastError(), 0);
  TPIT28A* pit28a = z.DodajPIT28A();
  ASSERT_NE(pit28a, nullptr);
  EXPECT_EQ(pit28a->Caption(), "PIT-28/A");
  EXPECT_EQ(pit28a->GetKogoForm(), kdPod);
  EXPECT_NE(z.pit->PIT28_ORDZUy->AddORDZU(), nullptr);
  // A return takes one ORD-ZU; the second is refused with null.
  EXPECT_EQ(z.pit->PIT28_ORDZUy->AddORDZU(), nullptr);
  EXPECT_NE(z.pit->PIT28_USPWy->AddUSPW(), nullptr);
  EXPECT_NE(z.pit->PIT28_SPRMTy->AddSPRMT(), nullptr);
}

// ---------------------------------------------------------------------------
// A PIT/D attached to another return

TEST(PIT28PITD, WhoAttachesAndToWhichReturnAreGivenTogether) {
  ZeznaniePIT28 z;
  TPIT28_ZalacznikPITDDolacza* dolacza = z.pit->PIT28_ZalacznikPITDDolacza;
  TPIT28_KodFormularzaDlaPITD* kod = z.pit->PIT28_KodFormularzaDlaPITD;
  // The same text serves both directions: the first %s is the position that was filled, the second
  // the one left open. The report stands on the open one, where the user has to act.
  const char* tekst =
      "W poz. %s zaznaczono jeden z kwadratów, a nie określono zaznaczenia w "
      "poz. %s.";
  // The tick goes into one item of the choice, while the lock is put on the choice as a whole.
  kod->PIT37EnumItem->SetValue(true);
  kod->SetCalcLockByUser(true);
  z.Sprawdz();
  EXPECT_TRUE(MaBlad(dolacza, errLow, Z(Z(tekst, kod->NumerPola()), dolacza->NumerPola())));
  // The mirrored text must be absent from the filled position, or both fields would be reported
  // for one omission.
  EXPECT_FALSE(MaBlad(kod, errLow, Z(Z(tekst, dolacza->NumerPola()), kod->NumerPola())));

  // The roles are swapped: the return's code is cleared and the attaching person is chosen, so the
  // report has to move to the code.
  kod->SetEmpty(true);
  dolacza->PodatnikEnumItem->SetValue(true);
  dolacza->SetCalcLockByUser(true);
  z.Sprawdz();
  EXPECT_TRUE(MaBlad(kod, errLow, Z(Z(tekst, dolacza->NumerPola()), kod->NumerPola())));
  EXPECT_FALSE(MaBlad(dolacza, errLow, Z(Z(tekst, kod->NumerPola()), dolacza->NumerPola())));
}

TEST(PIT28PITD, TheSpousesDataAreAskedForWhenTheSpouseAttachesThePITD) {
  ZeznaniePIT28 z(rroMalzonkowOsobno);
  TPIT28_InforOZalacznikachDaneMalzonka* malzonek = z.pit->PIT28_InforOZalacznikachDaneMalzonka;
  TPIT28_ZalacznikPITDDolacza* dolacza = z.pit->PIT28_ZalacznikPITDDolacza;
  // Choosing the spouse makes three entries required: the identifier, the name and the tax office.
  // All are blank here, and each gets its own report.
  dolacza->MalzonekEnumItem->SetValue(true);
  dolacza->SetCalcLockByUser(true);
  z.Sprawdz();
  EXPECT_EQ(Bledy(malzonek->PIT28_ppNumerIDMalzonka),
            (TBledy{{errLow, "Nie podano identyfikatora podatkowego małżonka."}}));
  EXPECT_EQ(Bledy(malzonek->PIT28_ppImieNazwiskoMalzonka),
            (TBledy{{errLow, "Nie podano nazwiska i imienia małżonka."}}));
  EXPECT_EQ(Bledy(malzonek->PIT28_ppUSMalzonka),
            (TBledy{{errLow, "Nie podano urzędu, do którego został złożony załącznik PIT/D."}}));

  // Now the opposite case: nobody is said to attach the PIT/D, so the same three entries are
  // superfluous once filled.
  dolacza->SetEmpty(true);
  // Three digits are neither a NIP, which has ten, nor a PESEL, which has eleven. This field
  // therefore gets two reports, one for being superfluous and one for not being recognised.
  malzonek->PIT28_ppNumerIDMalzonka->SetValue("123");
  malzonek->PIT28_ppNumerIDMalzonka->SetCalcLockByUser(true);
  malzonek->PIT28_ppImieNazwiskoMalzonka->SetValue("Żak Łucja");
  malzonek->PIT28_ppImieNazwiskoMalzonka->SetCalcLockByUser(true);
  malzonek->PIT28_ppUSMalzonka->SetValue("Urząd Skarbowy w Łodzi");
  malzonek->PIT28_ppUSMalzonka->SetCalcLockByUser(true);
  z.Sprawdz();
  TPoleFormularza* numer = malzonek->PIT28_ppNumerIDMalzonka;
  EXPECT_EQ(Bledy(numer),
            (TBledy{{errLow, "Niepotrzebnie podano identyfikator podatkowy małżonka."},
                    {errLow, Z("Identyfikator podatkowy wpisany w poz. %s nie został "
                               "rozpoznany jako NIP lub numer PESEL.",
                               numer->NumerPola())}}));
  EXPECT_EQ(Bledy(malzonek->PIT28_ppImieNazwiskoMalzonka),
            (TBledy{{errLow, "Niepotrzebnie podano nazwisko i imię małżonka."}}));
  EXPECT_EQ(
      Bledy(malzonek->PIT28_ppUSMalzonka),
      (TBledy{{errLow, "Niepotrzebnie podano urząd, do którego został złożony załącznik PIT/D."}}));
}

TEST(PIT28PITD, AnAmountFromThePITDIsExplainedOnlyWhereThePITDIs) {
  // Spouses settling separately may each have a PIT-28 in one set, which this test needs: the
  // taxpayer's position refers to an annex of the spouse's return.
  ZeznaniePIT28 z(rroMalzonkowOsobno);
  auto* pit28_malzonka = static_cast<TPIT28*>(z.zestaw->AddForm("TPIT28", kdMal));
  ASSERT_NE(pit28_malzonka, nullptr);
  TPIT28_UlgaOdsetkowa* ulga = z.pit->PIT28_UlgaOdsetkowa;
  TPIT28_ZalacznikPITDDolacza* dolacza = z.pit->PIT28_ZalacznikPITDDolacza;
  TPIT28_KodFormularzaDlaPITD* kod = z.pit->PIT28_KodFormularzaDlaPITD;
  // The two choices together point at one return: the spouse as the person and PIT-28 as the form.
  // The PIT/D is looked for there.
  dolacza->MalzonekEnumItem->SetValue(true);
  dolacza->SetCalcLockByUser(true);
  kod->PIT28EnumItem->SetValue(true);
  kod->SetCalcLockByUser(true);
  WpiszWlasne(ulga, Zlote(800));
  // The typed 800,00 differs from what the form would work out, yet this alone gives no
  // explanation while the return pointed at has no PIT/D to take an amount from.
  z.Licz();
  // The spouse's PIT-28 holds no PIT/D.
  EXPECT_EQ(ulga->ValueNotEqualMessage(), nullptr);

  // Nothing changes on the taxpayer's return; adding the annex to the spouse's one is enough to
  // bring up the explanation.
  ASSERT_NE(pit28_malzonka->PIT28_VaxoD->AddPITD(), nullptr);
  z.Licz();
  // The explanation is handed over as an object the caller owns, and null means there is nothing
  // to explain. The assertion keeps the reads below from using a null pointer.
  TOwned<TError> wyjasnienie = ulga->ValueNotEqualMessage();
  ASSERT_NE(wyjasnienie, nullptr);
  EXPECT_EQ(wyjasnienie->Weight(), errHigh);
  EXPECT_EQ(wyjasnienie->Text(),
            Z("Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/D. Proszę "
              "wypełnić odpowiednie pozycje w załączniku PIT/D.",
              ulga->NumerPola()));
}

TEST(PIT28Zeznanie, APaperReturnIsSignedByHand) {
  ZeznaniePIT28 z;
  z.pit->PIT28_PodpisPodatnika->SetValue("Jan Wójcik");
  // Licz alone brings up this report; no Sprawdz is called here.
  z.Licz();
  EXPECT_EQ(Bledy(z.pit->PIT28_PodpisPodatnika),
            (TBledy{{errMid,
                     "Na formularzu papierowym podatnik powinien złożyć własnoręczny "
                     "podpis."}}));
}

}  // namespace
}  // namespace calc::test::ryczalt
