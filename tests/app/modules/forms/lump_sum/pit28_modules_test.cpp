// The modules of PIT-28 and its annexes PIT-28/A and PIT-28/B, registered
// as at start and bound to the calculation library through pages made of
// the forms' positions: a return of two lump-sum rates typed field by
// field with the amount to pay worked out by hand from art. 12 of the
// lump-sum act (ustawa o zryczałtowanym podatku dochodowym), the copy
// numbers and link groups of the annexes, the PIT-28S variant, the format
// rules and the answers of the modules.
#include <gtest/gtest.h>

#include "app/document/data/field_builder.h"
#include "app/modules/forms/lump_sum/p28_21.h"
#include "app/modules/forms/lump_sum/pit28_annexes.h"
#include "app/modules/year/opp_settings.h"
#include "support/person_return_forms.h"

namespace app {
namespace pit28_modules_test {

using namespace person_return_forms;

// Builds the full position name that serves as the key to a field: the page lists the box under
// this text, and Type, Tick, Amount, F and Num are handed the same text to find it. The tail goes
// through Latin-1, so keep it to plain ASCII as the names here are.
QString P28(const char* tail) { return QStringLiteral("PIT28.") + QString::fromLatin1(tail); }
// The same for annex A. Its prefix has no index, unlike that of annex B.
QString P28A(const char* tail) { return QStringLiteral("PIT28A.") + QString::fromLatin1(tail); }
// A position of partnership n of the PIT-28/B.
QString P28B(int n, const char* tail) {
  // The index is put in before the tail is joined, so the tail is never searched for a place
  // marker. Partnerships count from 1: n = 2 with "PIT28B_Udzial.Procent" gives
  // "PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[2].PIT28B_Udzial.Procent".
  return QStringLiteral("PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[%1].")
             .arg(n) +
         QString::fromLatin1(tail);
}

// Boxes are listed by position name alone, so a test that needs a field's number gets it from Num.
// A row that names no kind is a money box, read with Amount. The 3 on the "Nie" box of the
// exemption is the same 3 that the typed return passes to Tick, so change both together. A
// position that a new test types or reads has to be added here first.
std::vector<TBox> Pit28Page() {
  return {
      {P28("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), kText},
      {P28("Rok.Rok"), kText},
      {P28("UrzadAdresowaniaZeznRocznPIT.Tekst"), kText},
      {P28("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"), kText},
      {P28("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), kText},
      {P28("SkresleniePIT28.Logiczny"), kChoice},
      {P28("SkresleniePIT28S.Logiczny"), kChoice},
      {P28("PIT28_PrzychDG30.Kwota")},
      {P28("PIT28_PrzychSP85.Kwota")},
      {P28("PIT28_PrzychRazem30.Kwota")},
      {P28("PIT28_PrzychRazem85.Kwota")},
      {P28("PIT28_PodstawaOpodatkowania30.Kwota")},
      {P28("PIT28_PodstawaOpodatkowania85.Kwota")},
      {P28("PIT28_Ryczalt30.Kwota")},
      {P28("PIT28_Ryczalt85.Kwota")},
      {P28("PIT28_Ryczalt.Kwota")},
      {P28("PIT28_KwotaNaleznegoRyczaltu.Kwota")},
      {P28("PIT28_CzyZwolnienie.TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal.Logiczny"), kChoice},
      {P28("PIT28_CzyZwolnienie.NieKorzystZwolnieniePrzychPrzyRyczal.Logiczny"), kChoice, 3},
      {P28("PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Tak.Logiczny"),
       kChoice},
      {P28("PIT28_SumaZaliczek.Kwota")},
      {P28("PIT28_Zaliczka01.Kwota")},
      {P28("PIT28_Zaliczka02.Kwota")},
      {P28("PIT28_SumaZaliczekWplaconych.Kwota")},
      {P28("PIT28_KwotaDoZaplaty.Kwota")},
      {P28("PIT28_Nadplata.Kwota")},
      {P28("KRSOPP.Tekst"), kText},
      {P28("KRSOPP.NazwaOPP.Tekst"), kText},
      {P28("PIT28_ZalacznikPITDDolacza.Podatnik.Logiczny"), kChoice},
      {P28("PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppNumerIDMalzonka.Tekst"), kText},
      {P28("PIT28_PodpisPodatnika.Tekst"), kText},
  };
}

// Identification 1 to 5, the kind and place of the activity with the link
// symbols of their layout, the 3 % revenue.
std::vector<TBox> Pit28APage() {
  // Numbers and position names are mixed on purpose: the link test addresses boxes 1, 6 and 7 by
  // number, while amounts are typed by name. The symbols on 6 and 7 come back after the "@" of the
  // links, as in "1_DG2801@RODZAJ".
  return {
      {1, kText},
      {2, kText},
      {3, kText},
      {4, kText},
      {5, kText},
      {6, kText, QStringLiteral("RODZAJ")},
      {7, kText, QStringLiteral("MIEJSCE")},
      {P28A("PIT28A_PrzychDG30.PIT28A_pp1PrzychDG30Polska.Kwota")},
      {P28A("PIT28A_PrzychDG30.Kwota")},
  };
}

// Identification, both partnerships' name and NIP with their link symbols,
// the first partnership's share and 8.5 % revenue.
std::vector<TBox> Pit28BPage() {
  // Boxes 7 and 8 belong to the first partnership, 36 and 37 to the second. Both pairs carry the
  // same two symbols, so only the group number in front of the "@" tells the partnerships apart.
  // Box 8 can also be reached by its position name, which the test of shown texts relies on.
  return {
      {1, kText},
      {2, kText},
      {3, kText},
      {4, kText},
      {5, kText},
      {7, kText, QStringLiteral("NAZWA_SP")},
      {8, kText, QStringLiteral("NIP_SP")},
      {P28B(1, "PIT28B_Udzial.Procent"), kPercent},
      {P28B(2, "PIT28B_Udzial.Procent"), kPercent},
      {P28B(1, "PIT28B_Przych85.PIT28B_pp1Przych85Polska.Kwota")},
      {P28B(1, "PIT28B_PrzychPodatnika85.PIT28B_pp1PrzychPodatnika85Polska.Kwota")},
      {36, kText, QStringLiteral("NAZWA_SP")},
      {37, kText, QStringLiteral("NIP_SP")},
  };
}

struct Pit28Modules : PersonReturnForms {
  // Opens the return and checks that it got its library form, since the annexes attached later
  // hang under it. The check is an EXPECT because the fatal ASSERT macros can only be used in
  // functions returning void, and this one returns a reference.
  TOpenForm& OpenPit28(const QString& alias = {}) {
    // A set is made only when the test has none yet. A test that needs another kind of set, such
    // as the one for spouses taxed separately, must therefore call NewSet before this method.
    if (!holder) NewSet(vaxo::rrPodatnika);
    TOpenForm& f = Open(QStringLiteral("P28_21"), Pit28Page(), alias);
    // Bound() is tested first so that an unbound form fails the check and is not dereferenced.
    EXPECT_TRUE(f.Bound() && f.Bound()->MainForm());
    return f;
  }
};

// --- registration and answers --------------------------------------------------------

struct TAnswerRow {
  // The texts are UTF-16 literals, which keeps the Polish letters intact on their way into QString
  // whatever the narrow character set of the build.
  const char16_t* symbol;
  std::uint8_t code;
  const char16_t* text;  // nil: no answer
};

// The questions go to the registered modules themselves, with no form open, so these are the
// answers a module gives without any document state. Nil and a text are different results: a null
// in the table demands nil, and an empty string would not pass for it.
TEST_F(Pit28Modules, TheRegistryKnowsEachModuleByItsAnswers) {
  const TAnswerRow rows[] = {
      {u"P28_21", ir_ProjectSymbol, u"P28_21"},
      {u"P28_21", ir_FileName, u"P28_21"},
      {u"P28_21", ir_DocGroup, u"PIT28"},
      {u"P28_21", ir_ShortCaption, u"PIT-28/PIT-28S (za 2018)"},
      {u"P28_21", ir_DocCaption,
       u"PIT-28 / PIT-28S (za 2018) Zeznanie o wysokości uzyskanego przychodu, wysokości "
       u"dokonanych odliczeń i należnego ryczałtu od przychodów ewidencjonowanych"},
      {u"P28_21", ir_TopicGroup, u"01. US - Urząd skarbowy"},
      {u"P28_21", ir_TopicSubgroup, u"Podatek dochodowy - PIT\\Deklaracje"},
      {u"P28_21", ir_Aktualnosc, u"210"},
      {u"P28_21", ir_ShortCaption2, u"PIT-28"},
      {u"P28_21", ir_QRDXName, u"P28_21.QRDX"},
      {u"P28_21", ir_KolObl, nullptr},
      {u"P28_21", ir_RefreshModuleVars, nullptr},
      {u"P28A_18", ir_ProjectSymbol, u"P28A_18"},
      {u"P28A_18", ir_FileName, u"P28A_18"},
      {u"P28A_18", ir_DocGroup, u"PIT28A"},
      {u"P28A_18", ir_ShortCaption, u"PIT-28/A(17)(za 2017)"},
      {u"P28A_18", ir_DocCaption,
       u"PIT-28/A(17)(za 2017) Informacja o przychodach podatnika z działalności prowadzonej na "
       u"własne nazwisko oraz z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
       u"podobnym charakterze"},
      {u"P28A_18", ir_TopicGroup, u"01. US - Urząd skarbowy"},
      {u"P28A_18", ir_TopicSubgroup, u"Podatek dochodowy - PIT\\Załączniki"},
      {u"P28A_18", ir_Aktualnosc, u"170"},
      {u"P28A_18", ir_ShortCaption2, u"PIT-28/A"},
      {u"P28A_18", ir_QRDXName, nullptr},
      {u"P28A_18", ir_FieldFunction, nullptr},
      {u"P28B_15", ir_ProjectSymbol, u"P28B_15"},
      {u"P28B_15", ir_DocGroup, u"PIT28B"},
      {u"P28B_15", ir_ShortCaption, u"PIT-28/B(14)(za 2017)"},
      {u"P28B_15", ir_DocCaption,
       u"PIT-28/B(14)(za 2017) Informacja o przychodach podatnika z działalności prowadzonej w "
       u"formie spółki (spółek) osób fizycznych"},
      {u"P28B_15", ir_TopicSubgroup, u"Podatek dochodowy - PIT\\Załączniki"},
      {u"P28B_15", ir_Aktualnosc, u"141"},
      {u"P28B_15", ir_ShortCaption2, u"PIT-28/B"},
      {u"P28B_15", ir_TabWyboru, nullptr},
  };
  for (const TAnswerRow& r : rows) {
    const QString symbol = QString::fromUtf16(r.symbol);
    TRPITUnitManager* module = FormulUnitManager()->GetRPIT(symbol);
    // A symbol that is not registered ends the test here, before the null module is asked
    // anything.
    ASSERT_NE(module, nullptr) << symbol.toStdString();
    const TInfoAnswer answer = module->Ask(r.code);
    // The branches can do without braces because the gtest macros are written to be used in an
    // unbraced if and else.
    if (!r.text)
      EXPECT_TRUE(answer.IsNil()) << symbol.toStdString() << " " << int(r.code);
    else
      EXPECT_EQ(answer.Text(), QString::fromUtf16(r.text))
          << symbol.toStdString() << " " << int(r.code);
  }
  // All three let the cursor enter the sub-fields; none leaves a gap
  // before the grosze.
  for (const char* s : {"P28_21", "P28A_18", "P28B_15"}) {
    EXPECT_TRUE(FormulUnitManager()->GetRPIT(QLatin1String(s))->AutoWchodzenieWPodpola) << s;
    EXPECT_FALSE(FormulUnitManager()->GetRPIT(QLatin1String(s))->OdstepPrzedGroszami) << s;
  }
  // Field 999 of the PIT-28 is hidden by a default parameter.
  TParamsFields* params = DefFields().GetParams(QStringLiteral("P28_21"));
  ASSERT_NE(params, nullptr);
  TParamsRec* field = params->GetParamsBySymbol(QStringLiteral("999"), QString());
  ASSERT_NE(field, nullptr);
  // The field may carry several parameters, so the flag gathers over all of them: one HIDE with a
  // true value is enough, wherever it stands in the list.
  bool hidden = false;
  for (int i = 0; i < field->Count(); ++i)
    hidden = hidden || (field->GetParam(i).Name == QStringLiteral("HIDE") &&
                        field->GetParam(i).Value.toBool());
  EXPECT_TRUE(hidden);
}

// Looks at the binding from both ends. The forms must have the calculation class of their module
// and the right parent, and the library's own PIT-28 must count the annexes as its children.
TEST_F(Pit28Modules, EachOpenFormGetsTheContextOfItsModuleAndItsLibraryForm) {
  TOpenForm& pit28 = OpenPit28();
  TOpenForm& a =
      Attach(QStringLiteral("P28A_18"), Pit28APage(), pit28, QStringLiteral("PIT28A_Z1"));
  TOpenForm& b =
      Attach(QStringLiteral("P28B_15"), Pit28BPage(), pit28, QStringLiteral("PIT28B_Z1"));
  // A cast of a pointer gives null on a wrong class, so a mismatch is reported as a failed
  // assertion. The cast further down can then be dereferenced at once.
  ASSERT_NE(dynamic_cast<TPolaFormulPIT28_21*>(pit28.calc.get()), nullptr);
  ASSERT_NE(dynamic_cast<TPolaformulP28A_18*>(a.calc.get()), nullptr);
  ASSERT_NE(dynamic_cast<TPolaformulP28B_15*>(b.calc.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<TPolaFormulPIT28_21*>(pit28.calc.get())->OrgToJestPIT28());
  EXPECT_TRUE(pit28.calc->AutoWchodzenieWPodpola);
  // The annexes are the children of the taxpayer's PIT-28 in the library.
  ASSERT_TRUE(a.Bound()->MainForm());
  ASSERT_TRUE(b.Bound()->MainForm());
  // The parent is compared by identity: it has to be the very object bound to the open return, not
  // just another PIT-28.
  EXPECT_EQ(a.Bound()->ParentCalc(), pit28.Bound());
  vaxo::IPtr<vaxo::IDataTransferPIT28> lib;
  holder->Zestaw()->GetPIT28(vaxo::kogo_podatnika, false, &lib);
  ASSERT_TRUE(lib);
  // Exactly one of each: zero would mean that the annex never reached the library, two that it was
  // added twice.
  EXPECT_EQ(lib->PIT28ACount(), 1);
  EXPECT_EQ(lib->PIT28BCount(), 1);
}

TEST_F(Pit28Modules, AnAnnexOutsideAPIT28HasNoLibraryForm) {
  // The set is made by hand because this test opens a PIT-38 and so does not go through OpenPit28,
  // which would have made it.
  NewSet(vaxo::rrPodatnika);
  TOpenForm& pit38 = Open(QStringLiteral("PIT38_13"), {{QStringLiteral("PIT38.Rok.Rok"), kText}});
  // The parent itself must be bound. Otherwise the missing library form of the annex would prove
  // nothing about the kind of its parent.
  ASSERT_TRUE(pit38.Bound()->MainForm());
  TOpenForm& a =
      Attach(QStringLiteral("P28A_18"), Pit28APage(), pit38, QStringLiteral("PIT28A_Z1"));
  // The annex still has a bound object, only one with no form behind it. Code that uses MainForm()
  // on an annex has to allow for this case.
  EXPECT_FALSE(a.Bound()->MainForm());
  // The copy number is there even with no library form, so it cannot depend on the annex being a
  // child in the library.
  EXPECT_EQ(dynamic_cast<TPolaformulP28A_18&>(*a.calc).nrPIT28A(), 1);
}

// --- the return typed field by field ---------------------------------------------------

// The return's name as it is filled in: what is known of it, with no
// separator standing where a part is missing.
TEST_F(Pit28Modules, AReturnIsNamedByWhatIsTypedWithoutStraySeparators) {
  // The three checks go from nothing typed, to a first name alone, to a year alone. With no part
  // known there must be no " - " after the form's name.
  TOpenForm& pit28 = OpenPit28();
  EXPECT_EQ(pit28.calc->GetDefCaption(), QStringLiteral("PIT-28"));
  pit28.TypeText(P28("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), QStringLiteral(u"Łucja"));
  EXPECT_EQ(pit28.calc->GetDefCaption(), QStringLiteral(u"PIT-28 - Łucja"));
  pit28.TypeText(P28("Rok.Rok"), QStringLiteral("2018"));
  // Emptying the first name must take its separator away too, which leaves the year directly after
  // the form's name.
  pit28.TypeText(P28("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), QString());
  EXPECT_EQ(pit28.calc->GetDefCaption(), QStringLiteral("PIT-28 - 2018"));
}

// Follows two amounts along separate paths: annex A feeds the 3 % revenue and annex B the 8,5 %
// revenue of the return, which then works out bases, tax and the amount to pay. The two rates get
// different amounts, so a mix-up of columns shows.
TEST_F(Pit28Modules, TwoRatesAndAPartnershipGiveTheLumpSumAndTheAmountToPay) {
  TOpenForm& pit28 = OpenPit28();
  TOpenForm& a =
      Attach(QStringLiteral("P28A_18"), Pit28APage(), pit28, QStringLiteral("PIT28A_Z1"));
  TOpenForm& b =
      Attach(QStringLiteral("P28B_15"), Pit28BPage(), pit28, QStringLiteral("PIT28B_Z1"));
  pit28.TypeText(P28("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                 QStringLiteral(u"Żółkiewska"));
  pit28.TypeText(P28("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), QStringLiteral(u"Łucja"));
  // Trade in one's own name: 120 000,00 zł at 3 % (art. 12 ust. 1 pkt 6
  // lit. a).
  a.Type(P28A("PIT28A_PrzychDG30.PIT28A_pp1PrzychDG30Polska.Kwota"), Zl(120000));
  // A 25 % share in a partnership with 200 000,00 zł of services at 8,5 %
  // (art. 12 ust. 1 pkt 5 lit. a): 200 000,00 × 25 % = 50 000,00 zł.
  b.TypeText(P28B(1, "PIT28B_Udzial.Procent"), QStringLiteral("25"));
  // The whole partnership's revenue is typed, not the taxpayer's part. The annex applies the share
  // typed just before.
  b.Type(P28B(1, "PIT28B_Przych85.PIT28B_pp1Przych85Polska.Kwota"), Zl(200000));
  // Read straight after typing, before the closing recalculation of the return, so the annex must
  // have worked out the share by itself.
  EXPECT_EQ(b.Amount(P28B(1, "PIT28B_PrzychPodatnika85.PIT28B_pp1PrzychPodatnika85Polska.Kwota")),
            Zl(50000));
  // No exemption (art. 21 of the act); advances paid: January 600 zł,
  // February 650 zł, their sum taken over by the program.
  pit28.Tick(P28("PIT28_CzyZwolnienie.NieKorzystZwolnieniePrzychPrzyRyczal.Logiczny"), 3);
  pit28.Type(P28("PIT28_Zaliczka01.Kwota"), Zl(600));
  pit28.Type(P28("PIT28_Zaliczka02.Kwota"), Zl(650));
  pit28.Tick(
      P28("PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Tak.Logiczny"));
  // Runs over the return with null in place of a typed field. All the amounts of the return below
  // are read after this pass, when both annexes are filled in.
  pit28.calc->CalcAll(nullptr, false, true, false, false);

  EXPECT_EQ(pit28.Amount(P28("PIT28_PrzychDG30.Kwota")), Zl(120000));
  EXPECT_EQ(pit28.Amount(P28("PIT28_PrzychSP85.Kwota")), Zl(50000));
  // Each rate has revenue from one annex only, so its total equals that one amount: 120 000 + 0 at
  // 3 % and 0 + 50 000 at 8,5 %.
  EXPECT_EQ(pit28.Amount(P28("PIT28_PrzychRazem30.Kwota")), Zl(120000));
  EXPECT_EQ(pit28.Amount(P28("PIT28_PrzychRazem85.Kwota")), Zl(50000));
  // No deductions: each rate's base is its revenue in whole złoty.
  EXPECT_EQ(pit28.Amount(P28("PIT28_PodstawaOpodatkowania30.Kwota")), Zl(120000));
  EXPECT_EQ(pit28.Amount(P28("PIT28_PodstawaOpodatkowania85.Kwota")), Zl(50000));
  // 120 000 × 3 % = 3 600,00; 50 000 × 8,5 % = 4 250,00.
  EXPECT_EQ(pit28.Amount(P28("PIT28_Ryczalt30.Kwota")), Zl(3600));
  // Swapped rates could not pass unseen: 120 000 × 8,5 % would be 10 200 and 50 000 × 3 % would be
  // 1 500.
  EXPECT_EQ(pit28.Amount(P28("PIT28_Ryczalt85.Kwota")), Zl(4250));
  // 3 600 + 4 250 = 7 850 zł due.
  EXPECT_EQ(pit28.Amount(P28("PIT28_Ryczalt.Kwota")), Zl(7850));
  // Nothing is deducted from the tax in this return, so the amount due equals the sum of the two
  // rates.
  EXPECT_EQ(pit28.Amount(P28("PIT28_KwotaNaleznegoRyczaltu.Kwota")), Zl(7850));
  // 600 + 650 = 1 250 zł paid; 7 850 − 1 250 = 6 600 zł to pay.
  EXPECT_EQ(pit28.Amount(P28("PIT28_SumaZaliczek.Kwota")), Zl(1250));
  // This is a box of its own beside the monthly sum. It holds the 1 250 because the "Tak" box next
  // to it was ticked above.
  EXPECT_EQ(pit28.Amount(P28("PIT28_SumaZaliczekWplaconych.Kwota")), Zl(1250));
  EXPECT_EQ(pit28.Amount(P28("PIT28_KwotaDoZaplaty.Kwota")), Zl(6600));
  // The description names the taxpayer (the year box is left empty).
  EXPECT_EQ(pit28.calc->GetDefCaption(), QStringLiteral(u"PIT-28 - Żółkiewska Łucja"));
}

// --- copies of the annexes ---------------------------------------------------------------

TEST_F(Pit28Modules, AnnexCopiesNumberTheirActivityAndPartnershipLinkGroups) {
  // Two copies of each annex are needed to see the numbering run on. One copy of annex A uses one
  // link group, one copy of annex B uses two, one for each partnership.
  TOpenForm& pit28 = OpenPit28();
  TOpenForm& a1 =
      Attach(QStringLiteral("P28A_18"), Pit28APage(), pit28, QStringLiteral("PIT28A_Z1"));
  TOpenForm& a2 =
      Attach(QStringLiteral("P28A_18"), Pit28APage(), pit28, QStringLiteral("PIT28A_Z2"));
  TOpenForm& b1 =
      Attach(QStringLiteral("P28B_15"), Pit28BPage(), pit28, QStringLiteral("PIT28B_Z1"));
  TOpenForm& b2 =
      Attach(QStringLiteral("P28B_15"), Pit28BPage(), pit28, QStringLiteral("PIT28B_Z2"));
  for (TOpenForm* f : {&a1, &a2, &b1, &b2}) {
    ASSERT_TRUE(f->Bound()->MainForm());
    // Links are built only after all four copies are attached, and Link below reads what this call
    // produced.
    f->calc->CreateLinks();
  }
  // Copy numbers count from 1 and agree with the ending of the alias, _Z1 or _Z2, while the form
  // index checked below counts from 0. The second copy therefore has number 2 and index 1.
  EXPECT_EQ(dynamic_cast<TPolaformulP28A_18&>(*a1.calc).nrPIT28A(), 1);
  EXPECT_EQ(dynamic_cast<TPolaformulP28A_18&>(*a2.calc).nrPIT28A(), 2);
  EXPECT_EQ(dynamic_cast<TPolaformulP28B_15&>(*b1.calc).nrPIT28B(), 1);
  EXPECT_EQ(dynamic_cast<TPolaformulP28B_15&>(*b2.calc).nrPIT28B(), 2);
  // Each copy is its own child of the PIT-28 in the library.
  EXPECT_EQ(a2.Bound()->MainForm()->GetFormIndex(), 1);
  EXPECT_EQ(b2.Bound()->MainForm()->GetFormIndex(), 1);
  // A link reads person, group, "@" and symbol. The group of annex A ends in the copy number, so
  // copy 2 gives DG2802. Annex B has two partnerships a copy, so partnership i of copy n ends in 2
  // × (n − 1) + i: the second one of copy 2 gives 2 × 1 + 2 = 4, hence SPDG2804. Identification
  // has no group, just the person, as in "1@NIP_PESEL".
  const struct {
    TOpenForm* form;
    int field;
    const char* link;
  } rows[] = {
      {&a1, 1, "1@NIP_PESEL"},          {&a1, 6, "1_DG2801@RODZAJ"},
      {&a1, 7, "1_DG2801@MIEJSCE"},     {&a2, 6, "1_DG2802@RODZAJ"},
      {&a2, 7, "1_DG2802@MIEJSCE"},     {&b1, 1, "1@NIP_PESEL"},
      {&b1, 7, "1_SPDG2801@NAZWA_SP"},  {&b1, 8, "1_SPDG2801@NIP_SP"},
      {&b1, 36, "1_SPDG2802@NAZWA_SP"}, {&b1, 37, "1_SPDG2802@NIP_SP"},
      {&b2, 7, "1_SPDG2803@NAZWA_SP"},  {&b2, 37, "1_SPDG2804@NIP_SP"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(r.form->Link(r.field), QString::fromLatin1(r.link)) << r.field << " " << r.link;
}

TEST_F(Pit28Modules, TheSpousesAnnexesLinkUnderTheSpousesGroup) {
  // Has to come before OpenPit28, which would otherwise make a set for the taxpayer alone.
  NewSet(vaxo::rrMalzonkowOsobno);
  TOpenForm& spouse = OpenPit28(QStringLiteral("P28_21_M"));
  TOpenForm& a =
      Attach(QStringLiteral("P28A_18"), Pit28APage(), spouse, QStringLiteral("PIT28A_M_Z1"));
  ASSERT_TRUE(a.Bound()->MainForm());
  // The library must see this return as the spouse's. The leading 2 of the links checked below
  // stands for the same person.
  EXPECT_EQ(spouse.Bound()->KogoDanePIT(), vaxo::kogo_malzonka);
  spouse.calc->CreateLinks();
  a.calc->CreateLinks();
  EXPECT_EQ(spouse.Link(Num(P28("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"))),
            QStringLiteral("2@NIP_PESEL"));
  // The spouse's copies are numbered from 01 again. Only the leading 2 keeps this group apart from
  // the taxpayer's "1_DG2801".
  EXPECT_EQ(a.Link(6), QStringLiteral("2_DG2801@RODZAJ"));
}

// --- the PIT-28S variant and the movement order ----------------------------------------------

TEST_F(Pit28Modules, CrossingOutPIT28MakesAPIT28SWithoutTheSecondRevenueColumns) {
  // One tick on the return must change three movement orders, its own and those of both annexes,
  // though nothing is touched on the annexes. The orders are asked for afresh after each tick,
  // because a list taken earlier keeps the old state.
  TOpenForm& pit28 = OpenPit28();
  TOpenForm& a =
      Attach(QStringLiteral("P28A_18"), Pit28APage(), pit28, QStringLiteral("PIT28A_Z1"));
  TOpenForm& b =
      Attach(QStringLiteral("P28B_15"), Pit28BPage(), pit28, QStringLiteral("PIT28B_Z1"));
  // A cast to a reference throws std::bad_cast on a wrong class, so such a mismatch fails the test
  // at this point.
  auto& p = dynamic_cast<TPolaFormulPIT28_21&>(*pit28.calc);
  auto& pa = dynamic_cast<TPolaformulP28A_18&>(*a.calc);
  auto& pb = dynamic_cast<TPolaformulP28B_15&>(*b.calc);
  ASSERT_TRUE(a.Bound()->MainForm());
  ASSERT_TRUE(b.Bound()->MainForm());
  // These identifiers are entries of the movement orders, compared as exact text, so the mixed
  // upper and lower case must be kept.
  const QString plainOnly = QStringLiteral("C8C26B9C-40E5-4632-9D5C-8B5F95EEA26B");
  const QString annexAPlainOnly = QStringLiteral("4D6434D5-C287-4beb-B99E-67CC53F38F31");
  const QString annexBPlainOnly = QStringLiteral("492A0CF8-D054-4a54-BC9C-C94BFEE1B025");
  const QString administrator = QStringLiteral("1DF5AA81-EACD-477f-B97C-1AA079F221D0");

  EXPECT_EQ(pit28.Ask(ir_QRDXName).Text(), QStringLiteral("P28_21.QRDX"));
  // Kept as a copy from before the tick, to be compared with the order after it.
  const QStringList plain = p.DoFieldsOrder();
  EXPECT_EQ(plain.front(), QStringLiteral("32249929-BF0E-4ac8-9866-077002D74D1E"));
  EXPECT_TRUE(plain.contains(plainOnly));
  EXPECT_TRUE(plain.contains(administrator));
  EXPECT_EQ(pa.DoFieldsOrder().size(), 19);  // 9 pairs and one list
  EXPECT_TRUE(pb.DoFieldsOrder().contains(annexBPlainOnly));
  EXPECT_EQ(pb.DoFieldsOrder().size(), 61);  // 30 pairs and one list

  // With PIT-28 crossed out the form is a PIT-28S, and the layout it names changes with it.
  pit28.Tick(P28("SkresleniePIT28.Logiczny"));
  EXPECT_EQ(pit28.Ask(ir_QRDXName).Text(), QStringLiteral("P28S_21.QRDX"));
  const QStringList crossed = p.DoFieldsOrder();
  EXPECT_FALSE(crossed.contains(plainOnly));
  // Crossing out takes entries away but leaves the starting point of the cursor where it was.
  EXPECT_EQ(crossed.front(), plain.front());
  EXPECT_LT(crossed.size(), plain.size());
  EXPECT_FALSE(pa.DoFieldsOrder().contains(annexAPlainOnly));
  // Each of the 9 pairs loses one of its two entries and the list stays: 9 + 1 = 10, down from 2 ×
  // 9 + 1 = 19.
  EXPECT_EQ(pa.DoFieldsOrder().size(), 10);
  EXPECT_FALSE(pb.DoFieldsOrder().contains(annexBPlainOnly));
  // The same for the 30 pairs here: 30 + 1 = 31, down from 2 × 30 + 1 = 61.
  EXPECT_EQ(pb.DoFieldsOrder().size(), 31);

  // "PIT-28S" crossed out: no succession administrator.
  pit28.Tick(P28("SkresleniePIT28S.Logiczny"));
  // This entry was in the order before either box was ticked, so its absence now is an effect of
  // the ticks.
  EXPECT_FALSE(p.DoFieldsOrder().contains(administrator));
}

TEST_F(Pit28Modules, TheExemptionAndThePITDBoxChangeTheMovementOrder) {
  TOpenForm& pit28 = OpenPit28();
  auto& p = dynamic_cast<TPolaFormulPIT28_21&>(*pit28.calc);
  const QString advances = QStringLiteral("EBBCE36A-5DF3-4e25-88FE-D8BA64BE64C5");
  const QString noPITD = QStringLiteral("67900106-0FB3-4e9f-A33E-6B24676E6304");
  // Both entries must be present at first, or their absence after the ticks would prove nothing.
  EXPECT_TRUE(p.DoFieldsOrder().contains(advances));
  EXPECT_TRUE(p.DoFieldsOrder().contains(noPITD));
  // An exemption covering the whole revenue leaves no advances to fill in, so the cursor skips
  // them.
  pit28.Tick(P28("PIT28_CzyZwolnienie.TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal.Logiczny"));
  EXPECT_FALSE(p.DoFieldsOrder().contains(advances));
  // This tick is made with the exemption still on, and it takes out a different entry. The two
  // conditions each act on their own part of the order.
  pit28.Tick(P28("PIT28_ZalacznikPITDDolacza.Podatnik.Logiczny"));
  EXPECT_FALSE(p.DoFieldsOrder().contains(noPITD));
}

// --- shown texts -------------------------------------------------------------------------

TEST_F(Pit28Modules, IdentifiersSignatureAndSharesAreShownByTheFormsRules) {
  TOpenForm& pit28 = OpenPit28();
  TOpenForm& b =
      Attach(QStringLiteral("P28B_15"), Pit28BPage(), pit28, QStringLiteral("PIT28B_Z1"));
  ASSERT_TRUE(b.Bound()->MainForm());
  const QString id = P28("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  // A NIP has ten digits and is typed here with its usual dashes. The checks read ValueVisible,
  // the text shown on the form, and say nothing of how the value is kept.
  pit28.TypeText(id, QStringLiteral("123-456-32-18"));
  EXPECT_EQ(pit28.F(id)->ValueVisible(), QStringLiteral("1234563218"));
  // A PESEL is shown as typed.
  pit28.TypeText(id, QStringLiteral("44051401458"));
  EXPECT_EQ(pit28.F(id)->ValueVisible(), QStringLiteral("44051401458"));
  pit28.TypeText(P28("PIT28_PodpisPodatnika.Tekst"), QStringLiteral(u"Łucja Żółkiewska"));
  // The signature box shows a single space, neither the typed name nor an empty text.
  EXPECT_EQ(pit28.F(P28("PIT28_PodpisPodatnika.Tekst"))->ValueVisible(), QStringLiteral(" "));

  // The partnership's NIP loses its dashes whatever its shape.
  b.TypeText(P28B(1, "PIT28B_NIPSP.Tekst"), QStringLiteral("526-10-25-995"));
  // Typed through the position name and read through box number 8, so this also confirms that the
  // two name the same field. The dashes stood in another grouping than in the NIP above:
  // 526-10-25-995 becomes 5261025995.
  EXPECT_EQ(b.F(8)->ValueVisible(), QStringLiteral("5261025995"));
  // Shares are shown with a decimal comma and filled up to two places, so 25 becomes 25,00 and
  // 25,5 becomes 25,50, while 33,33 already has both.
  const struct {
    const char* typed;
    const char* shown;
  } shares[] = {{"25", "25,00"}, {"25,5", "25,50"}, {"33,33", "33,33"}};
  for (const auto& s : shares) {
    b.TypeText(P28B(2, "PIT28B_Udzial.Procent"), QString::fromLatin1(s.typed));
    EXPECT_EQ(b.F(P28B(2, "PIT28B_Udzial.Procent"))->ValueVisible(), QString::fromLatin1(s.shown))
        << s.typed;
  }
}

TEST_F(Pit28Modules, TheOPPPositionsAskTheOPPQuestionAndTheTaxOfficeHasItsList) {
  TOpenForm& pit28 = OpenPit28();
  // Ask takes a field's number, so the position name is turned into one first.
  const std::uint16_t krs = Num(P28("KRSOPP.Tekst"));
  EXPECT_EQ(pit28.Ask(ir_FieldFunction, krs).Text(), QStringLiteral("PytanieOPP"));
  EXPECT_EQ(pit28.Ask(ir_FieldFunction, Num(P28("KRSOPP.NazwaOPP.Tekst"))).Text(),
            QStringLiteral("PytanieOPP"));
  EXPECT_TRUE(pit28.Ask(ir_FieldFunction, Num(P28("PIT28_PrzychDG30.Kwota"))).IsNil());
  // The edition bound to one organisation asks nothing.
  OPPNaWylacznosc = true;
  // An EXPECT and not an ASSERT, so that a failure here still lets the next line put the flag
  // back.
  EXPECT_TRUE(pit28.Ask(ir_FieldFunction, krs).IsNil());
  // The flag is shared by the whole program. Left on, it would silence the question in tests that
  // run later in the same process.
  OPPNaWylacznosc = false;
  // The event answers with an untyped pointer: the C string "ok" when the field has a picker, null
  // when it has none. STREQ compares the characters, since the address of the text means nothing.
  EXPECT_STREQ(static_cast<const char*>(pit28.Event(fei_HasPicker, pit28.F(krs))), "ok");
  EXPECT_EQ(pit28.Event(fei_HasPicker, pit28.F(P28("PIT28_PodpisPodatnika.Tekst"))), nullptr);
  // Amount fields have no list; asking clears the last one.
  EXPECT_TRUE(pit28.Ask(ir_TabWyboru, Num(P28("PIT28_PrzychDG30.Kwota"))).IsNil());
}

}  // namespace pit28_modules_test
}  // namespace app
