// The modules of PIT-36L, PIT-38, PIT-39 and PIT-CFC, registered as at
// start and bound to the calculation library through pages made of the
// forms' positions: a PIT-36L fed by its PIT/B and a PIT-38 of a PIT-8C,
// each with the tax of 19 % worked out by hand (art. 30c and art. 30b of
// the PIT act, bases and tax due in whole złoty by art. 63 of the tax
// ordinance), the PIT-36LS variant, the spouse's and the numbered copies,
// the shown texts and the answers of the modules.
#include <gtest/gtest.h>

#include "app/modules/forms/other_returns/capital_returns.h"
#include "app/modules/forms/other_returns/p36l_15.h"
#include "app/modules/forms/other_returns/pcfc_2.h"
#include "shared/data_transfer_wrappers.h"
#include "support/person_return_forms.h"

namespace app {
namespace other_returns_modules_test {

using namespace person_return_forms;

// Puts the first word of the library path before the tail, so P36L("Rok.Rok") is PIT36L.Rok.Rok.
// The tail is read as Latin-1, which suffices because the paths are plain ASCII.
QString P36L(const char* tail) { return QStringLiteral("PIT36L.") + QString::fromLatin1(tail); }
QString P38(const char* tail) { return QStringLiteral("PIT38.") + QString::fromLatin1(tail); }
QString P39(const char* tail) { return QStringLiteral("PIT39.") + QString::fromLatin1(tail); }
// The first word of the paths is PITCFC, although the module is registered as PCFC_2 and its
// family is PCFC. The three spellings are not interchangeable.
QString PCFC(const char* tail) { return QStringLiteral("PITCFC.") + QString::fromLatin1(tail); }

// A page of just the positions the PIT-36L tests type into or read. Boxes listed without a kind
// take the default of TBox and serve here as amounts. A test that needs a further position has to
// add its box before Open, as the one counting the annexes does.
std::vector<TBox> Pit36LPage() {
  return {
      {P36L("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), kText},
      {P36L("Rok.Rok"), kText},
      {P36L("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"), kText},
      {P36L("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), kText},
      {P36L("SkresleniePIT36L.Logiczny"), kChoice},
      {P36L("SkresleniePIT36LS.Logiczny"), kChoice},
      {P36L("PIT36L_PrzychDG.Kwota")},
      {P36L("PIT36L_KosztyDG.Kwota")},
      {P36L("PIT36L_DochodDG.Kwota")},
      {P36L("PIT36L_PodstawaObliczeniaPodatku.Kwota")},
      {P36L("PIT36L_ObliczonyPodatek.Kwota")},
      {P36L("PIT36L_PodatekNalezny.Kwota")},
      {P36L("PIT36L_RoznicaPomPodatkiemNalASumaZaliczek.Kwota")},
      {P36L("PIT36L_PodpisPodatnika.Tekst"), kText},
  };
}

// Serves two returns: with PIT38 it makes a page that can be worked out, with PIT39 only the
// identification, address and signature boxes. firstWord is both the start of each path and the
// switch for the amounts.
std::vector<TBox> Pit38Page(const char* firstWord = "PIT38") {
  // Captures firstWord by reference, which is sound because the lambda is used only inside this
  // function.
  const auto p = [&](const char* tail) {
    return QString::fromLatin1(firstWord) + u'.' + QString::fromLatin1(tail);
  };
  // The signature repeats the first word inside the path, giving PIT39.PIT39_PodpisPodatnika.Tekst
  // for PIT39. The temporary std::string behind c_str() lives until the end of the full
  // expression, long enough for p to copy it. Box 600 is given by its number, not by a path.
  std::vector<TBox> boxes{
      {p("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), kText},
      {p("Rok.Rok"), kText},
      {p("UrzadAdresowaniaZeznRocznPIT.Tekst"), kText},
      {p("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"), kText},
      {p("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), kText},
      {p("AdresOsobyFizycznej.Kraj.Tekst"), kText},
      {p("AdresOsobyFizycznej.KodPocztowy.Tekst"), kText},
      {p("KRSOPP.Tekst"), kText},
      {p((std::string(firstWord) + "_PodpisPodatnika.Tekst").c_str()), kText},
      {600, kText},
  };
  // The first word is compared as a std::string, since comparing the two char pointers would
  // compare addresses. These positions carry PIT38 in their own names too, so they would make no
  // sense on a PIT-39 page.
  if (std::string(firstWord) == "PIT38")
    for (const char* tail : {"PIT38_PrzychPIT8C.Kwota", "PIT38_KosztyPIT8C.Kwota",
                             "PIT38_RazemDochod.Kwota", "PIT38_PodstawaObliczeniaPodatku.Kwota",
                             "PIT38_PodatekOdDochArt30b.Kwota", "PIT38_PodatekNalezny.Kwota"})
      boxes.push_back({p(tail)});
  if (std::string(firstWord) == "PIT38")
    boxes.push_back({p("PIT38_StawkaPodatku.Procent"), kPercent});
  return boxes;
}

// Positions 4, 5 and 21 are given by number. The caption test below shows what they hold: the
// first day, the last day and the name of the company. The amounts are left out here and added by
// PitCFCAmountsPage for the tests that calculate.
std::vector<TBox> PitCFCPage() {
  return {
      {PCFC("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), kText},
      {4, kText},
      {5, kText},
      {21, kText},
      {PCFC("PITCFC_PodpisPodatnika.Tekst"), kText},
      {PCFC("PITCFC_ZagrSpolkaKontrolowana.PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow."
            "Procent"),
       kPercent},
  };
}

using OtherReturnModules = PersonReturnForms;

// --- registration and answers --------------------------------------------------------

struct TAnswerRow {
  // The symbol is UTF-16 here, unlike in the other tables of the module tests, so it is converted
  // with fromUtf16 before the lookup.
  const char16_t* symbol;
  std::uint8_t code;
  const char16_t* text;  // nil: no answer
};

// Asks the four modules without opening a form. The nil rows matter as much as the texts: P36L_15
// names an e-filing template even without a form, while the other three leave that request
// unanswered.
TEST_F(OtherReturnModules, TheRegistryKnowsEachModuleByItsAnswers) {
  // The second half of three titles, with its leading blank. Each title is the short caption
  // followed by this sentence, so a changed caption has to be changed both in the rows and in the
  // three strings below.
  const char16_t* kDeclaration =
      u" Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) w roku podatkowym";
  const QString pit36l4 = QStringLiteral("PIT-36L(15)(za 2018)") + QString::fromUtf16(kDeclaration);
  const QString pit384 = QStringLiteral("PIT-38(12)(za 2017)") + QString::fromUtf16(kDeclaration);
  const QString pit394 = QStringLiteral("PIT-39(8)(za 2017)") + QString::fromUtf16(kDeclaration);
  const TAnswerRow rows[] = {
      {u"P36L_15", ir_ProjectSymbol, u"P36L_15"},
      {u"P36L_15", ir_FileName, u"P36L_15"},
      {u"P36L_15", ir_DocGroup, u"PIT36L"},
      {u"P36L_15", ir_ShortCaption, u"PIT-36L(15)(za 2018)"},
      {u"P36L_15", ir_TopicGroup, u"01. US - Urząd skarbowy"},
      {u"P36L_15", ir_TopicSubgroup, u"Podatek dochodowy - PIT\\Deklaracje"},
      {u"P36L_15", ir_Aktualnosc, u"150"},
      {u"P36L_15", ir_QRDXName, u"P36L_15.QRDX"},
      {u"P36L_15", ir_ShortCaption2, u"PIT-36L / PIT-36LS "},
      {u"PIT38_13", ir_ProjectSymbol, u"PIT38_13"},
      {u"PIT38_13", ir_FileName, u"PIT38_13"},
      {u"PIT38_13", ir_DocGroup, u"PIT38"},
      {u"PIT38_13", ir_ShortCaption, u"PIT-38(12)(za 2017)"},
      {u"PIT38_13", ir_Aktualnosc, u"120"},
      {u"PIT38_13", ir_QRDXName, nullptr},
      {u"PIT38_13", ir_ShortCaption2, nullptr},
      {u"PIT39_9", ir_ProjectSymbol, u"PIT39_9"},
      {u"PIT39_9", ir_FileName, u"PIT39_9"},
      {u"PIT39_9", ir_DocGroup, u"PIT39"},
      {u"PIT39_9", ir_ShortCaption, u"PIT-39(8)(za 2017)"},
      {u"PIT39_9", ir_TopicSubgroup, u"Podatek dochodowy - PIT\\Deklaracje"},
      {u"PIT39_9", ir_Aktualnosc, u"80"},
      {u"PIT39_9", ir_QRDXName, nullptr},
      {u"PIT39_9", ir_ShortCaption2, u"PIT-39"},
      {u"PCFC_2", ir_ProjectSymbol, u"PCFC_2"},
      {u"PCFC_2", ir_FileName, u"Pcfc_2"},
      {u"PCFC_2", ir_DocGroup, u"PCFC"},
      {u"PCFC_2", ir_ShortCaption, u"PIT-CFC(2)(od 2016 e-dek)"},
      {u"PCFC_2", ir_DocCaption,
       u"PIT-CFC(2)(od 2016 e-dek) Zeznanie o wysokości osiągniętego dochodu z zagranicznej "
       u"spółki kontrolowanej przez podatnika podatku dochodowego od osób fizycznych "
       u"(e-deklaracje)"},
      {u"PCFC_2", ir_TopicGroup, u"01. US - Urząd skarbowy"},
      {u"PCFC_2", ir_Aktualnosc, u"20"},
      {u"PCFC_2", ir_QRDXName, nullptr},
      {u"PCFC_2", ir_ShortCaption2, u"PIT-CFC"},
      {u"PCFC_2", ir_RefreshModuleVars, nullptr},
  };
  // The symbol and the request are put into the messages, because all rows share the same two
  // assertions.
  for (const TAnswerRow& r : rows) {
    const QString symbol = QString::fromUtf16(r.symbol);
    TRPITUnitManager* module = FormulUnitManager()->GetRPIT(symbol);
    // Ends the test when a module is missing, since the next line uses the pointer.
    ASSERT_NE(module, nullptr) << symbol.toStdString();
    const TInfoAnswer answer = module->Ask(r.code);
    if (!r.text)
      EXPECT_TRUE(answer.IsNil()) << symbol.toStdString() << " " << int(r.code);
    else
      EXPECT_EQ(answer.Text(), QString::fromUtf16(r.text))
          << symbol.toStdString() << " " << int(r.code);
  }
  // The three titles are checked outside the table because they are joined at run time, while a
  // row can only point to a literal.
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("P36L_15"))->Ask(ir_DocCaption).Text(),
            pit36l4);
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("PIT38_13"))->Ask(ir_DocCaption).Text(),
            pit384);
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("PIT39_9"))->Ask(ir_DocCaption).Text(),
            pit394);
  // PIT-39 alone does not let the cursor enter the sub-fields.
  for (const char* s : {"P36L_15", "PIT38_13", "PCFC_2"})
    EXPECT_TRUE(FormulUnitManager()->GetRPIT(QLatin1String(s))->AutoWchodzenieWPodpola) << s;
  // The odd one out has to be checked as well, otherwise a module that switched the flag on
  // everywhere would pass.
  EXPECT_FALSE(FormulUnitManager()->GetRPIT(QStringLiteral("PIT39_9"))->AutoWchodzenieWPodpola);
}

// --- PIT-36L with a PIT/B ---------------------------------------------------------------

TEST_F(OtherReturnModules, APIT36LTakesItsBusinessIncomeFromThePITBAndTaxesItAt19PerCent) {
  // A set of one person, without a spouse. It has to exist before Open, since the form is bound to
  // the set.
  NewSet(vaxo::rrPodatnika);
  TOpenForm& pit = Open(QStringLiteral("P36L_15"), Pit36LPage());
  // Shows that the symbol led to the calculation class of this return; a more general class would
  // still open the form, but the checks below would then say little about this module.
  ASSERT_NE(dynamic_cast<TPolaFormulPIT36L_15*>(pit.calc.get()), nullptr);
  const vaxo::IPtr<vaxo::IDataTransferForm> form = pit.Bound()->MainForm();
  ASSERT_TRUE(form);
  // The PIT/B is reached through the interface of the PIT-36L, so the general form is first asked
  // for that interface. The result is checked because every later step uses it.
  const auto lib = form.As<vaxo::IDataTransferPIT36L>();
  ASSERT_TRUE(lib);
  vaxo::IPtr<vaxo::IDataTransferPITB> pitb;
  // Index 0 is the first PIT/B. The set is new and has none yet, so the test relies on this call
  // to supply it.
  lib->GetDataTransferPITB(0, true, &pitb);
  ASSERT_TRUE(pitb);
  // Writes straight into the library's PIT/B, past the page of the PIT-36L. The activity is
  // counted from one, so [1] is the first. The ASSERT leaves only this lambda, not the test: after
  // a wrong path the test goes on, and the amounts below fail as well.
  const auto put = [&](const char* tail, Currency value) {
    const std::string path =
        std::string("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].") + tail;
    vaxo::IPtr<vaxo::IDataTransferItem> item = pitb->FindItemByAnalytic(path);
    ASSERT_TRUE(item) << path;
    EXPECT_EQ(item->SetAsCurr(value), vaxo::S_OK) << path;
  };
  // One activity in Poland: revenue 250 000,60 zł, costs 130 000,10 zł.
  put("PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota", Gr(25000060));
  // Gr counts in grosze, so 13000010 is 130 000,10 zł. The revenue before and the costs here are
  // the only inputs of the calculation.
  put("PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota", Gr(13000010));
  // The year and the name do not enter the tax; they are typed for the caption checked at the end
  // of the test.
  pit.TypeText(P36L("Rok.Rok"), QStringLiteral("2018"));
  pit.TypeText(P36L("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"), QStringLiteral(u"Wójcik"));
  pit.TypeText(P36L("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), QStringLiteral(u"Jędrzej"));
  // The amounts were put into the annex and not typed on this page, so the return is told to
  // calculate everything; the nil field means that no single position was the one changed.
  pit.calc->CalcAll(nullptr, false, true, false, false);

  // The totals of the return have to equal the single activity of the annex, to the grosz.
  // Rounding starts only at the tax base.
  EXPECT_EQ(pit.Amount(P36L("PIT36L_PrzychDG.Kwota")), Gr(25000060));
  EXPECT_EQ(pit.Amount(P36L("PIT36L_KosztyDG.Kwota")), Gr(13000010));
  // 250 000,60 − 130 000,10 = 120 000,50 zł income.
  EXPECT_EQ(pit.Amount(P36L("PIT36L_DochodDG.Kwota")), Gr(12000050));
  // The base in whole złoty: 120 000,50 rounds up to 120 001.
  EXPECT_EQ(pit.Amount(P36L("PIT36L_PodstawaObliczeniaPodatku.Kwota")), Zl(120001));
  // 120 001 × 19 % = 22 800,19 zł.
  EXPECT_EQ(pit.Amount(P36L("PIT36L_ObliczonyPodatek.Kwota")), Gr(2280019));
  // Due in whole złoty: 22 800; no advances, so the whole of it is owed.
  EXPECT_EQ(pit.Amount(P36L("PIT36L_PodatekNalezny.Kwota")), Zl(22800));
  // The amount still to be paid is the tax due less the advances: 22 800 - 0 = 22 800.
  EXPECT_EQ(pit.Amount(P36L("PIT36L_RoznicaPomPodatkiemNalASumaZaliczek.Kwota")), Zl(22800));
  // Both sides are turned into std::string so that a failure prints readable text. The surname
  // comes before the first name in the caption.
  EXPECT_EQ(pit.calc->GetDefCaption().toStdString(),
            QStringLiteral(u"PIT-36L - 2018, Wójcik Jędrzej").toStdString());
}

TEST_F(OtherReturnModules, APIT36LCountsItsPITBAndItsPITMIT) {
  // Positions 146 (PIT/B) and 152 (PIT/MIT) of the return follow what is
  // attached to it, as the return's other counts do.
  NewSet(vaxo::rrPodatnika);
  // The two count positions are added to a copy of the common page, so the other tests keep the
  // page without them.
  std::vector<TBox> page = Pit36LPage();
  page.push_back({P36L("PIT36L_IloscPITB.Liczba"), kNumber});
  page.push_back({P36L("PIT36L_IloscPITMIT.Liczba"), kNumber});
  TOpenForm& pit = Open(QStringLiteral("P36L_15"), page);
  const auto lib = pit.Bound()->MainForm().As<vaxo::IDataTransferPIT36L>();
  ASSERT_TRUE(lib);
  // Calculated once before anything is attached, as a new return is.
  pit.calc->CalcAll(nullptr, false, false, false, false);
  // Asking for annex 0 with true is what attaches it here; no box is typed. The pointers are kept
  // to the end of the test, so the annexes are held while they are counted.
  vaxo::IPtr<vaxo::IDataTransferPITB> pitb;
  lib->GetDataTransferPITB(0, true, &pitb);
  ASSERT_TRUE(pitb);
  vaxo::IPtr<vaxo::IDataTransferPITMIT> pitmit;
  lib->GetDataTransferPITMIT(0, true, &pitmit);
  ASSERT_TRUE(pitmit);
  // The second calculation is the point of the test. The first one ran with nothing attached, so a
  // count that was worked out once and then kept would not become 1.
  pit.calc->CalcAll(nullptr, false, false, false, false);
  EXPECT_EQ(pit.F(P36L("PIT36L_IloscPITB.Liczba"))->ValueVisible(), QStringLiteral("1"));
  EXPECT_EQ(pit.F(P36L("PIT36L_IloscPITMIT.Liczba"))->ValueVisible(), QStringLiteral("1"));
}

// Ticks the box that crosses out PIT-36L and follows the three things that depend on it: the
// e-filing template, the caption and the choice of position lists. The lists are counted in three
// groups, 12 of both variants, 12 of PIT-36L and 4 of PIT-36LS, which makes the 28 seen before
// anything is crossed out.
TEST_F(OtherReturnModules, CrossingOutPIT36LMakesAPIT36LS) {
  NewSet(vaxo::rrPodatnika);
  TOpenForm& pit = Open(QStringLiteral("P36L_15"), Pit36LPage());
  // The cast to a reference throws std::bad_cast on another class, which ends the test at once, so
  // no nil check is needed.
  auto& p = dynamic_cast<TPolaFormulPIT36L_15&>(*pit.calc);
  ASSERT_TRUE(pit.Bound()->MainForm());
  // One list of each variant, named by its identifier. They are looked for by name because the
  // sizes alone would not show which lists were left out.
  const QString lOnly = QStringLiteral("F975BF77-B96B-4ced-9D7E-156C49EB2B54");
  const QString lsOnly = QStringLiteral("C1355B34-E123-4fc5-AAB1-74BC635DC154");
  // Neither box crossed out: all 28 lists.
  EXPECT_EQ(p.DoFieldsOrder().size(), 28);
  pit.Tick(P36L("SkresleniePIT36L.Logiczny"));
  // The open form is asked here, not the module. Without a form the registry's answer is
  // P36L_15.QRDX, so the different name proves that the ticked box was read.
  EXPECT_EQ(pit.Ask(ir_QRDXName).Text(), QStringLiteral("P36LS_15.QRDX"));
  // Only the beginning is compared, since the rest depends on the year and the name, which this
  // test does not type.
  EXPECT_TRUE(pit.calc->GetDefCaption().startsWith(QStringLiteral("PIT-36LS - ")));
  // Asked again after the tick, because the order is worked out from the boxes at the time of the
  // call. Of the 28 lists the 12 of PIT-36L drop out: 28 - 12 = 16.
  const QStringList ls = p.DoFieldsOrder();
  EXPECT_FALSE(ls.contains(lOnly));
  EXPECT_TRUE(ls.contains(lsOnly));
  EXPECT_EQ(ls.size(), 16);  // the 12 lists of both and the 4 of PIT-36LS
}

// The mirror image of the test before: crossing out PIT-36LS keeps the template of PIT-36L and
// drops the 4 lists of the succession variant, 28 - 4 = 24.
TEST_F(OtherReturnModules, CrossingOutPIT36LSLeavesOutTheSuccessionPositions) {
  NewSet(vaxo::rrPodatnika);
  TOpenForm& pit = Open(QStringLiteral("P36L_15"), Pit36LPage());
  auto& p = dynamic_cast<TPolaFormulPIT36L_15&>(*pit.calc);
  ASSERT_TRUE(pit.Bound()->MainForm());
  pit.Tick(P36L("SkresleniePIT36LS.Logiczny"));
  EXPECT_EQ(pit.Ask(ir_QRDXName).Text(), QStringLiteral("P36L_15.QRDX"));
  const QStringList l = p.DoFieldsOrder();
  // Names one of the lists that has to go, so that a result of the right size but with the wrong
  // lists does not pass.
  EXPECT_FALSE(l.contains(QStringLiteral("15E70E3A-552B-4368-B0A3-1A3541D42589")));
  EXPECT_EQ(l.size(), 24);  // the 12 lists of both and the 12 of PIT-36L
  // No PIT/BR annex: an empty collection.
  EXPECT_EQ(p.PITBRCollection()->Count(), 0);
}

// --- PIT-38 with a PIT-8C ---------------------------------------------------------------

TEST_F(OtherReturnModules, APIT38OfAPIT8CTaxesTheIncomeAt19PerCent) {
  NewSet(vaxo::rrPodatnika);
  TOpenForm& pit = Open(QStringLiteral("PIT38_13"), Pit38Page());
  ASSERT_NE(dynamic_cast<TPolaFormulPIT38_13*>(pit.calc.get()), nullptr);
  ASSERT_TRUE(pit.Bound()->MainForm());
  // Part D of the broker's PIT-8C: revenue 30 000,40 zł, costs 17 655,15 zł.
  pit.Type(P38("PIT38_PrzychPIT8C.Kwota"), Gr(3000040));
  // The costs are typed after the revenue, and the income is read only then: before this line it
  // could not yet be the difference of the two.
  pit.Type(P38("PIT38_KosztyPIT8C.Kwota"), Gr(1765515));
  // 30 000,40 − 17 655,15 = 12 345,25 zł income.
  EXPECT_EQ(pit.Amount(P38("PIT38_RazemDochod.Kwota")), Gr(1234525));
  // The base in whole złoty: 12 345.
  EXPECT_EQ(pit.Amount(P38("PIT38_PodstawaObliczeniaPodatku.Kwota")), Zl(12345));
  // The rate of art. 30b ust. 1, typed by the taxpayer.
  pit.TypeText(P38("PIT38_StawkaPodatku.Procent"), QStringLiteral("19"));
  // 12 345 × 19 % = 2 345,55 zł.
  EXPECT_EQ(pit.Amount(P38("PIT38_PodatekOdDochArt30b.Kwota")), Gr(234555));
  // Due in whole złoty: 2 346.
  EXPECT_EQ(pit.Amount(P38("PIT38_PodatekNalezny.Kwota")), Zl(2346));
}

// --- persons and copies ------------------------------------------------------------------

TEST_F(OtherReturnModules, TheSpousesOwnPIT39LinksItsIdentificationUnderTheSpousesGroup) {
  NewSet(vaxo::rrMalzonkowOsobno);
  // The reference is used again after the second form is opened, so Open has to keep the forms
  // opened earlier where they are.
  TOpenForm& own = Open(QStringLiteral("PIT39_9"), Pit38Page("PIT39"));
  TOpenForm& spouse =
      Open(QStringLiteral("PIT39_9"), Pit38Page("PIT39"), QStringLiteral("PIT39_9_M"));
  ASSERT_TRUE(own.Bound()->MainForm());
  ASSERT_TRUE(spouse.Bound()->MainForm());
  EXPECT_EQ(own.Bound()->KogoDanePIT(), vaxo::kogo_podatnika);
  EXPECT_EQ(spouse.Bound()->KogoDanePIT(), vaxo::kogo_malzonka);
  // The links are made explicitly before they are read, and for each form separately, since each
  // belongs to its own person.
  own.calc->CreateLinks();
  spouse.calc->CreateLinks();
  // Turns the path into the number of its box. One number serves both forms because both were
  // opened with the same page.
  const std::uint16_t id = Num(P39("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
  EXPECT_EQ(own.Link(id), QStringLiteral("1@NIP_PESEL"));
  EXPECT_EQ(spouse.Link(id), QStringLiteral("2@NIP_PESEL"));
  // The document number keeps its small letters.
  EXPECT_TRUE(spouse.F(600)->NoUpperCase());
}

// The numbering of the aliases starts at one and that of the library at zero: PCFC_2_Z1 is form
// index 0 and PCFC_2_Z2 is index 1. Both remain the taxpayer's.
TEST_F(OtherReturnModules, ASecondPITCFCIsTheLibrarysSecondCopyOfTheTaxpayer) {
  NewSet(vaxo::rrPodatnika);
  TOpenForm& first = Open(QStringLiteral("PCFC_2"), PitCFCPage(), QStringLiteral("PCFC_2_Z1"));
  TOpenForm& second = Open(QStringLiteral("PCFC_2"), PitCFCPage(), QStringLiteral("PCFC_2_Z2"));
  ASSERT_NE(dynamic_cast<TPolaFormulPITCFC_2*>(second.calc.get()), nullptr);
  const vaxo::IPtr<vaxo::IDataTransferForm> f1 = first.Bound()->MainForm();
  const vaxo::IPtr<vaxo::IDataTransferForm> f2 = second.Bound()->MainForm();
  ASSERT_TRUE(f1);
  ASSERT_TRUE(f2);
  EXPECT_EQ(f1->GetFormIndex(), 0);
  EXPECT_EQ(f2->GetFormIndex(), 1);
  EXPECT_EQ(second.Bound()->KogoDanePIT(), vaxo::kogo_podatnika);
  vaxo::IPtr<vaxo::IDataTransferPITCFC> lib;
  // Asks the set itself for the taxpayer's copy with index 1, this time with false, since the copy
  // should already be there from opening the second form.
  holder->Zestaw()->GetPITCFC(vaxo::kogo_podatnika, 1, false, &lib);
  // Compares identity, not contents: an equal but separate copy would fail. The cast brings both
  // pointers to the same interface type first, because they are declared with different ones.
  EXPECT_EQ(static_cast<vaxo::IDataTransferForm*>(lib.get()), f2.get());
}

// A PIT-CFC opened in a set of one person, whatever its alias (the form's
// own symbol when it was added from the list of forms): without a spouse it
// is the taxpayer's and is worked out. The company's income 100 000,00, the
// share 40 % (art. 30f ust. 5), no deductions:
//   36 income of the taxpayer  40 % x 100 000,00          = 40 000,00
//   41 base                    40 000,00 - 0              = 40 000
//   42 tax (art. 30f ust. 1)   19 % x 40 000              =  7 600,00
void ExpectATaxpayersPITCFCWorkedOut(TOpenForm& cfc) {
  // The page has to come from PitCFCAmountsPage; PitCFCPage has neither this income nor the three
  // results read below.
  const QString income = PCFC("PITCFC_DochodZagrSpKontrolowArt30fUst7.Kwota");
  const QString share = PCFC(
      "PITCFC_ZagrSpolkaKontrolowana.PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow.Procent");
  // An ASSERT in a helper leaves only the helper. That is enough as long as its callers do nothing
  // after the call, as is the case in the three tests below.
  ASSERT_TRUE(cfc.Bound()->MainForm());
  EXPECT_EQ(cfc.Bound()->KogoDanePIT(), vaxo::kogo_podatnika);
  cfc.TypeText(share, QStringLiteral("40"));
  cfc.Type(income, Zl(100000));
  EXPECT_EQ(cfc.F(PCFC("PITCFC_DochodPrzypadajNaPodatnika.Kwota"))->AsCurrency(), Zl(40000));
  EXPECT_EQ(cfc.F(PCFC("PITCFC_PodstawaOpodatkowania.Kwota"))->AsCurrency(), Zl(40000));
  EXPECT_EQ(cfc.F(PCFC("PITCFC_ObliczonyPodatekArt30fUst1St19Proc.Kwota"))->AsCurrency(), Zl(7600));
}

// The plain PIT-CFC page with the income and the three worked-out amounts. It is kept apart so
// that tests about copies, captions and shown texts can use the shorter page.
std::vector<TBox> PitCFCAmountsPage() {
  std::vector<TBox> page = PitCFCPage();
  for (const char* amount :
       {"PITCFC_DochodZagrSpKontrolowArt30fUst7.Kwota", "PITCFC_DochodPrzypadajNaPodatnika.Kwota",
        "PITCFC_PodstawaOpodatkowania.Kwota", "PITCFC_ObliczonyPodatekArt30fUst1St19Proc.Kwota"})
    page.push_back({PCFC(amount)});
  return page;
}

// Opened without an alias of its own, so nothing in the name tells whose form it is or which copy.
TEST_F(OtherReturnModules, APITCFCUnderItsOwnSymbolIsTheTaxpayersWithoutASpouse) {
  NewSet(vaxo::rrPodatnika);
  ExpectATaxpayersPITCFCWorkedOut(Open(QStringLiteral("PCFC_2"), PitCFCAmountsPage()));
}

// The alias is free text with Polish letters and blanks and has neither a _M nor a _Z part. The
// form still has to fall to the taxpayer, not stay without a person.
TEST_F(OtherReturnModules, APITCFCUnderAnyAliasIsTheTaxpayersWithoutASpouse) {
  NewSet(vaxo::rrPodatnika);
  ExpectATaxpayersPITCFCWorkedOut(
      Open(QStringLiteral("PCFC_2"), PitCFCAmountsPage(), QStringLiteral("PIT-CFC Spółki Łąka")));
}

// The numbered alias names the first copy explicitly and has to give the same person and the same
// amounts as the two forms above.
TEST_F(OtherReturnModules, TheWizardsFirstPITCFCIsTheTaxpayers) {
  NewSet(vaxo::rrPodatnika);
  ExpectATaxpayersPITCFCWorkedOut(
      Open(QStringLiteral("PCFC_2"), PitCFCAmountsPage(), QStringLiteral("PCFC_2_Z1")));
}

// The spouse's copy stays the spouse's.
TEST_F(OtherReturnModules, TheSpousesPITCFCIsTheSpouses) {
  // A joint set has a spouse, so here the _M in the alias counts. Together with the tests above
  // this keeps the rule for a set of one person from turning every PIT-CFC into the taxpayer's.
  NewSet(vaxo::rrMalzonkowRazem);
  TOpenForm& cfc = Open(QStringLiteral("PCFC_2"), PitCFCPage(), QStringLiteral("PCFC_2_M_Z1"));
  ASSERT_TRUE(cfc.Bound()->MainForm());
  EXPECT_EQ(cfc.Bound()->KogoDanePIT(), vaxo::kogo_malzonka);
}

// --- shown texts and field events ----------------------------------------------------------

TEST_F(OtherReturnModules, SignaturesIdentifiersAndSharesAreShownByEachFormsRules) {
  // The three returns are opened side by side in one set, so the same typing can be compared
  // between them; each has to keep its own rules for showing a value.
  NewSet(vaxo::rrPodatnika);
  TOpenForm& pit38 = Open(QStringLiteral("PIT38_13"), Pit38Page());
  TOpenForm& cfc = Open(QStringLiteral("PCFC_2"), PitCFCPage(), QStringLiteral("PCFC_2_Z1"));
  TOpenForm& pit36l = Open(QStringLiteral("P36L_15"), Pit36LPage());
  ASSERT_TRUE(pit38.Bound()->MainForm());
  ASSERT_TRUE(cfc.Bound()->MainForm());
  ASSERT_TRUE(pit36l.Bound()->MainForm());

  // The typed signature is never shown as typed. PIT-38 and PIT-36L show one blank and PIT-CFC an
  // empty string, and the comparison tells the two apart.
  pit38.TypeText(P38("PIT38_PodpisPodatnika.Tekst"), QStringLiteral(u"Jędrzej Wójcik"));
  EXPECT_EQ(pit38.F(P38("PIT38_PodpisPodatnika.Tekst"))->ValueVisible(), QStringLiteral(" "));
  cfc.TypeText(PCFC("PITCFC_PodpisPodatnika.Tekst"), QStringLiteral(u"Jędrzej Wójcik"));
  EXPECT_EQ(cfc.F(PCFC("PITCFC_PodpisPodatnika.Tekst"))->ValueVisible(), QString());
  pit36l.TypeText(P36L("PIT36L_PodpisPodatnika.Tekst"), QStringLiteral(u"Jędrzej Wójcik"));
  EXPECT_EQ(pit36l.F(P36L("PIT36L_PodpisPodatnika.Tekst"))->ValueVisible(), QStringLiteral(" "));

  // PIT-38 drops the dashes of a NIP only; PIT-36L and PIT-CFC of any
  // identifier.
  pit38.TypeText(P38("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                 QStringLiteral("123-456-32-18"));
  EXPECT_EQ(pit38.F(P38("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"))->ValueVisible(),
            QStringLiteral("1234563218"));
  // This identifier has eleven digits and one dash, the form of a PESEL and not of a NIP, so it
  // tests the wider rule of PIT-36L. The dash must go and the digits must stay in order.
  pit36l.TypeText(P36L("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                  QStringLiteral("440514-01458"));
  EXPECT_EQ(pit36l.F(P36L("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"))->ValueVisible(),
            QStringLiteral("44051401458"));
  // The document number as typed.
  TFormulField* nr = pit38.F(600);
  // Checked before use because the next line dereferences the field.
  ASSERT_NE(nr, nullptr);
  // Box 600 has no path to give to TypeText, so its two steps are done by hand: set the value,
  // then calculate with this field named as the one that changed. The small letters must survive
  // both.
  nr->SetValue(QStringLiteral("abc/12"));
  pit38.calc->CalcAll(nr, false, true, false, false);
  EXPECT_EQ(nr->ValueVisible(), QStringLiteral("abc/12"));

  const QString share = PCFC(
      "PITCFC_ZagrSpolkaKontrolowana.PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow.Procent");
  cfc.TypeText(share, QStringLiteral("40"));
  // The share is typed as a whole number and shown with two decimals after a comma.
  EXPECT_EQ(cfc.F(share)->ValueVisible(), QStringLiteral("40,00"));
}

// Checks the requests that only an open form can answer: the picker of one field, the choice lists
// of single positions and the caption that grows with what is typed.
TEST_F(OtherReturnModules, TheOPPPickerAndTheChoiceListsOfEachReturn) {
  NewSet(vaxo::rrPodatnika);
  TOpenForm& pit38 = Open(QStringLiteral("PIT38_13"), Pit38Page());
  TOpenForm& cfc = Open(QStringLiteral("PCFC_2"), PitCFCPage(), QStringLiteral("PCFC_2_Z1"));
  ASSERT_TRUE(pit38.Bound()->MainForm());
  // Requests and events take the number of a position, so the path is first turned into one.
  const std::uint16_t krs = Num(P38("KRSOPP.Tekst"));
  EXPECT_EQ(pit38.Ask(ir_FieldFunction, krs).Text(), QStringLiteral("PytanieOPP"));
  // The event answers with a pointer to text. A field with a picker gives "ok", compared by
  // content, and the next line shows that another field gives a nil pointer.
  EXPECT_STREQ(static_cast<const char*>(pit38.Event(fei_HasPicker, pit38.F(krs))), "ok");
  EXPECT_EQ(pit38.Event(fei_HasPicker, pit38.F(600)), nullptr);
  // The countries of the company by name and by code.
  EXPECT_FALSE(cfc.Ask(ir_TabWyboru, 24).IsNil());
  // Asking for ir_TabWyboru fills the list that LastTabWyboru returns, so it has to be read after
  // the request and before the next one replaces it.
  EXPECT_GT(cfc.calc->LastTabWyboru().size(), 100u);
  EXPECT_FALSE(cfc.Ask(ir_TabWyboru, 22).IsNil());
  // The order of the countries is left open: any row with the code DE will do. row.w is tested
  // first because building a QLatin1String and comparing it should not rest on a nil text.
  bool code = false;
  for (const TRTabWyboru& row : cfc.calc->LastTabWyboru())
    code = code || (row.w && QLatin1String(row.w) == QLatin1String("DE"));
  EXPECT_TRUE(code);
  EXPECT_TRUE(cfc.Ask(ir_TabWyboru, 21).IsNil());
  // The request for position 21 must also empty the list. Otherwise the countries of position 22
  // would remain and could be offered for the company's name.
  EXPECT_TRUE(cfc.calc->LastTabWyboru().empty());
  // Named by its year as the other returns are, then by what is typed: no
  // words of a period not given.
  EXPECT_EQ(cfc.calc->GetDefCaption(), QStringLiteral("PIT-CFC - 2018"));
  // The value is set without a calculation afterwards, so the caption has to be put together from
  // the fields at the moment it is asked for.
  cfc.F(4)->SetValue(QStringLiteral("01-01-2018"));
  EXPECT_EQ(cfc.calc->GetDefCaption(), QStringLiteral("PIT-CFC - 2018, od 01-01-2018"));
  // The name is typed after the first day but stands before it in the caption: the order of the
  // caption is fixed and does not follow the typing.
  cfc.F(21)->SetValue(QStringLiteral("Łąka GmbH"));
  cfc.F(5)->SetValue(QStringLiteral("31-12-2018"));
  EXPECT_EQ(cfc.calc->GetDefCaption(),
            QStringLiteral("PIT-CFC - 2018, Łąka GmbH od 01-01-2018 do 31-12-2018"));
}

}  // namespace other_returns_modules_test
}  // namespace app
