/*
 * Checks forms, annexes and the sections inside them: whose data each holds, how each describes
 * itself, and how it is written to XML and rebuilt. A section built without a person takes it from
 * the nearest ancestor that has one, so the tests build trees under a set of forms and read the
 * answers from nodes deep inside. The kind of settlement is a plain field of the set, changed
 * between checks without a recalculation, and the answers that depend on it follow at once. The
 * saving tests go from tree to element and back, with class names, the kogodata attribute and node
 * identifiers tying the two together.
 */
#include "calc/engine/form/forms.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "shared/exception.h"
#include "support/form_model_test_nodes.h"

namespace calc::test::model {
namespace {

// ---------------------------------------------------------------------------
// Whose-data sections

TEST(WhoseDataTest, SectionsTakeThePersonOfTheirNearestWhoseDataAncestor) {
  TestZestaw set;
  auto* spouse =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdMal));
  EXPECT_EQ(spouse->KogoDane(), kdMal);
  EXPECT_EQ(spouse->GetKogoForm(), kdMal);
  EXPECT_EQ(spouse->Sekcja->KogoDane(), kdMal);
  EXPECT_TRUE(spouse->Sekcja->PodatnikOnForm());
  EXPECT_EQ(spouse->Zalaczniki->KogoDane(), kdMal);

  // On the spouse's return the own column is the spouse's.
  EXPECT_EQ(spouse->Para->GetKolumna(1)->KogoDane(), kdMal);
  EXPECT_EQ(spouse->Para->GetKolumna(2)->KogoDane(), kdPod);
  // Column 1 is the form's own person and column 2 the other one, so on a kdMal return the lookup
  // by person is crossed: kdPod gives Kolumna2. kdUndef gives Kolumna2 here as well.
  EXPECT_EQ(spouse->Para->KolumnaOsoby(kdPod), spouse->Para->Kolumna2);
  EXPECT_EQ(spouse->Para->KolumnaOsoby(kdMal), spouse->Para->Kolumna1);
  EXPECT_EQ(spouse->Para->KolumnaOsoby(kdUndef), spouse->Para->Kolumna2);
  // A section inside the other person's column speaks of the spouse.
  EXPECT_EQ(spouse->Para->Wnetrze2->KogoDane(), kdPod);
  // The words are relative to the form, not to the person: kdPod data on a kdMal return stands in
  // the other person's column, so it is captioned as the spouse's, here in the genitive.
  EXPECT_FALSE(spouse->Para->Wnetrze2->PodatnikOnForm());
  EXPECT_EQ(spouse->Para->Wnetrze2->PodatnikCaption(dekDopKogoCzego), "małżonka");

  auto* own =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  EXPECT_EQ(own->Para->GetKolumna(1)->KogoDane(), kdPod);
  EXPECT_EQ(own->Para->GetKolumna(2)->KogoDane(), kdMal);

  // The interface answers what the property says.
  const vaxo::IPtr<IKogoDane> kogo = vaxo::IPtr<TFormNode>(own->Para->Kolumna2).As<IKogoDane>();
  ASSERT_TRUE(kogo);
  EXPECT_EQ(kogo->GetKogoDane(), kdMal);
  // The context search starts above the node, so Kolumna2, itself kdMal, finds the kdPod of its
  // surroundings.
  EXPECT_EQ(own->Para->Kolumna2->GetContextInterface<IKogoDane>()->GetKogoDane(), kdPod);

  // A node's own person is only what the node itself answers: an ordinary
  // node inside the spouse's column has none of its own, though its
  // ancestor's is the spouse's.
  auto* plain = MakeNode<TFormNode>(own->Para->Kolumna2, "zwykła");
  EXPECT_EQ(KogoDaneWezla(own->Para->Kolumna2), kdMal);
  EXPECT_EQ(KogoDaneWezla(plain), kdUndef);
  EXPECT_EQ(KogoDanePrzodka(plain), kdMal);
  EXPECT_EQ(KogoDaneWezla(spouse), kdMal);
}

TEST(WhoseDataTest, OutsideAnyWhoseDataNodeTheSectionIsRefusedAndTheParentUntouched) {
  TestZestaw set;
  // The set itself names no person, so an ordinary node below it leaves the constructors nothing
  // to find while climbing.
  auto* section = MakeNode<TFormNode>(set.set.get(), "zwykła");
  const int before = set->ChildCount();
  try {
    MakeNode<TFormulKogoData>(section, "osoba");
    FAIL() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Nie odnaleziono obiektu przeznaczenie IKogoDane");
  }
  EXPECT_THROW(MakeNode<TORDZU>(section, "ORD-ZU"), vaxo::Exception);
  EXPECT_THROW(MakeNode<TTestORDZUy>(section, "lista"), vaxo::Exception);
  EXPECT_THROW(MakeNode<TTestZeznanie>(section, "zeznanie"), vaxo::Exception);
  // A constructor that throws must not leave a half-built child attached, neither to the parent
  // nor to the set above it.
  EXPECT_EQ(section->ChildCount(), 0);
  EXPECT_EQ(set->ChildCount(), before);
}

TEST(WhoseDataTest, TheOtherPersonOfASection) {
  TestZestaw set;
  struct Case {
    TKogoDane kogo;
    TKogoDane other;
  };
  for (const Case& c : {Case{kdPod, kdMal}, Case{kdMal, kdPod}, Case{kdUndef, kdPod}}) {
    // With the person given outright the section needs no whose-data ancestor and can stand
    // directly under the set. Only kdPod has kdMal as the other person; kdUndef is answered with
    // kdPod, the same as kdMal.
    auto* section = MakeNode<TFormulKogoData>(set.set.get(), c.kogo, true, "sekcja");
    EXPECT_EQ(section->Malzonek(), c.other) << int(c.kogo);
  }
}

TEST(WhoseDataTest, PersonWordsInEveryCase) {
  struct Case {
    int deklinacja;
    const char* podatnik;
    const char* malzonek;
  };
  const Case cases[] = {
      {dekMianKtoCo, "podatnik", "małżonek"},
      {dekDopKogoCzego, "podatnika", "małżonka"},
      {dekCelKomuCzemu, "podatnikowi", "małżonkowi"},
      {dekBierKogoCo, "podatnika", "małżonka"},
      {dekNarzZKimZCzym, "podatnikiem", "małżonkiem"},
      {dekMiejOKimOCzym, "podatniku", "małżonku"},
      {dekWolacz, "podatniku", "małżonku"},
      {7, "", ""},
  };
  TestZestaw set;
  // The persons are crossed with the flags: a kdMal section marked as the form's own gets the
  // taxpayer's words, and a kdPod section marked as the other's gets the spouse's. The flag
  // decides the word, the person does not.
  auto* own = MakeNode<TFormulKogoData>(set.set.get(), kdMal, true, "własna");
  auto* other = MakeNode<TFormulKogoData>(set.set.get(), kdPod, false, "druga");
  for (const Case& c : cases) {
    // The value 7 is none of the cases named in the table, and it gives an empty caption for
    // either section.
    const auto deklinacja = static_cast<TDeklinacja>(c.deklinacja);
    EXPECT_EQ(own->PodatnikCaption(deklinacja), c.podatnik) << c.deklinacja;
    EXPECT_EQ(other->PodatnikCaption(deklinacja), c.malzonek) << c.deklinacja;
  }
}

// ---------------------------------------------------------------------------
// Forms and annexes

TEST(FormsTest, FormsAnswerTheirKindAndAnnexesTheirMainForm) {
  TestZestaw set;
  // The flag counts at the moment a form is built: it is on only around AddForm, so the return
  // still answers true after it is switched off, and the annex added later answers false.
  set.gs().SetAsystentControl(true);
  auto* form =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  set.gs().SetAsystentControl(false);
  TORDZU* annex = form->Zalaczniki->AddORDZU();
  ASSERT_NE(annex, nullptr);

  EXPECT_EQ(form->NodeKind(), TNodeKind::nkFormularz);
  EXPECT_EQ(annex->NodeKind(), TNodeKind::nkZalacznik);
  EXPECT_TRUE(form->CreatedByAsystent());
  EXPECT_FALSE(annex->CreatedByAsystent());
  EXPECT_TRUE(form->HasRegisterChanges());
  EXPECT_EQ(annex->FormularzGlowny(), form);
  // Searches from Podsekcja stop at different levels: the context form is the annex, the main form
  // is the return above it. From the return's own section the main form is the return itself.
  EXPECT_EQ(annex->Podsekcja->GetContextForm(), annex);
  EXPECT_EQ(annex->Podsekcja->GetContextMainForm(), form);
  EXPECT_EQ(form->Sekcja->GetContextMainForm(), form);
  EXPECT_EQ(annex->Podsekcja->GetContextClass<TZalacznik>(), annex);

  EXPECT_EQ(form->Version(), "7");
  EXPECT_EQ(annex->Version(), "3");
  EXPECT_EQ(form->SymbolFormularza(), "TEST-1");
  EXPECT_FALSE(form->IsKorekta());
  EXPECT_EQ(annex->Caption(), "ORD-ZU");  // the annex's own caption wins
  EXPECT_EQ(annex->GetKogoForm(), kdPod);
  EXPECT_EQ(form->ClassPath(), "TTestZestaw.TTestZeznanie");

  EXPECT_TRUE(form->IsChildFormsExists());
  EXPECT_FALSE(annex->IsChildFormsExists());
  EXPECT_TRUE(form->Zalaczniki->ItemIndex(annex) == 0);

  // The set hears of every whose-data form and annex built inside it.
  ASSERT_EQ(set->dodane.size(), 2u);
  EXPECT_EQ(set->dodane[0], form);
  EXPECT_EQ(set->dodane[1], annex);

  // A plain form outside any main form: the main-form search fails clearly.
  auto* loose = MakeNode<TZalacznik>(set.set.get(), "luźny");
  EXPECT_THROW(loose->FormularzGlowny(), vaxo::Exception);
  // Whose form it is can still be asked here without an exception.
  EXPECT_EQ(loose->GetKogoForm(), kdUndef);
}

TEST(FormsTest, DescriptionNamesTheSpouseOnlyWhenSpousesSettle) {
  struct Case {
    TEnumRodzajRozliczenia rodzaj;
    const char* pod;
    const char* mal;
  };
  const Case cases[] = {
      {rroPodatnika, "TEST-1", "TEST-1"},
      {rroOsobySamotnieWychowujacejDziecko, "TEST-1", "TEST-1"},
      {rroMalzonkowRazem, "TEST-1 (podatnik: współmałżonek A)",
       "TEST-1 (podatnik: współmałżonek B)"},
      {rroMalzonkowOsobno, "TEST-1 (podatnik: współmałżonek A)",
       "TEST-1 (podatnik: współmałżonek B)"},
      {rroUndefined, "TEST-1", "TEST-1"},
  };
  TestZestaw set;
  auto* pod =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  auto* mal =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdMal));
  TPITO* annex = mal->Zalaczniki->AddPITO();
  for (const Case& c : cases) {
    // Only the field changes, with no calculation in between, so Description has to work out its
    // ending at each call.
    set->rodzaj = c.rodzaj;
    EXPECT_EQ(pod->Description(), c.pod) << int(c.rodzaj);
    EXPECT_EQ(mal->Description(), c.mal) << int(c.rodzaj);
    // Swaps the six characters of TEST-1 for the annex's name, so the annex must carry the same
    // ending as its return: under joint settlement, "PIT/O (podatnik: współmałżonek B)".
    EXPECT_EQ(annex->Description(), std::string(c.mal).replace(0, 6, "PIT/O")) << int(c.rodzaj);
  }
  // Outside a set there is nobody to ask.
  TOwned<TFormNode> root{MakeNode<TFormNode>(nullptr, "root")};
  auto* alone = MakeNode<TTestZeznanie>(root.get(), kdMal, "", true, pugi::xml_node());
  EXPECT_EQ(alone->Description(), "TEST-1");
}

TEST(FormsTest, SeparateOrNotCommonFormFollowsTheKindAndTheFormsTheSpousesShare) {
  TestZestaw set;
  auto* zeznanie =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  TFormularz* skala = set->AddForm(FormularzKogoDataClass<TPITSkala>(), kdPod);
  TFormularz* ordzu = zeznanie->Zalaczniki->AddORDZU();
  TFormularz* pito = zeznanie->Zalaczniki->AddPITO();
  auto* plain = MakeNode<TFormularz>(set.set.get(), "zwykły");
  struct Case {
    TEnumRodzajRozliczenia rodzaj;
    bool zeznanie, skala, ordzu, pito;
  };
  const Case cases[] = {
      {rroPodatnika, false, false, false, false},
      {rroOsobySamotnieWychowujacejDziecko, false, false, false, false},
      {rroMalzonkowRazem, true, false, true, false},
      {rroMalzonkowOsobno, true, true, true, true},
      {rroUndefined, false, false, false, false},
  };
  // Joint settlement is the row where the forms part: the return and the ORD-ZU answer true,
  // TPITSkala and the PIT/O false. Separate settlement makes all four true, and the plain
  // TFormularz, built without a person, stays false throughout.
  for (const Case& c : cases) {
    set->rodzaj = c.rodzaj;
    const int kind = c.rodzaj;
    EXPECT_EQ(zeznanie->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz(), c.zeznanie)
        << kind;
    EXPECT_EQ(skala->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz(), c.skala) << kind;
    EXPECT_EQ(ordzu->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz(), c.ordzu) << kind;
    EXPECT_EQ(pito->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz(), c.pito) << kind;
    EXPECT_FALSE(plain->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz()) << kind;
  }
}

TEST(FormsTest, ErrorStatusCountsTheFormAndItsSectionsButNotItsAnnexes) {
  TestZestaw set;
  auto* form =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  TORDZU* annex = form->Zalaczniki->AddORDZU();
  set.gs().PerformCalculations();
  set.gs().SetCalculation(false);  // errors are added in the check phase

  // A message of errInfo does not count, so the status stays errUndef.
  form->AddErr(errInfo, TUserMsg{"Informacja.", {}});
  EXPECT_EQ(form->ErrorStatus(), errUndef);
  // An errHigh in the annex leaves the return's status alone and makes the annex answer errLow, so
  // the status does not repeat the severity of the message.
  annex->Podsekcja->AddErr(errHigh, TUserMsg{"Błąd w załączniku.", {}});
  EXPECT_EQ(form->ErrorStatus(), errUndef);
  EXPECT_EQ(annex->ErrorStatus(), errLow);
  // Wnetrze2 lies inside the return's second column with no annex in between, so its error counts
  // for the return.
  form->Para->Wnetrze2->AddErr(errLow, TUserMsg{"Brak danych.", {}});
  EXPECT_EQ(form->ErrorStatus(), errLow);
  set.gs().SetCalculation(true);
}

// ---------------------------------------------------------------------------
// Saved forms

TEST(SavedFormsTest, WhoseDataFormsAreSavedByClassWithTheirPerson) {
  TestZestaw set;
  auto* form =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdMal));
  form->Zalaczniki->AddORDZU();
  pugi::xml_document document;
  set->SaveToNode(&document, pugi::xml_node(), true);
  const pugi::xml_node saved_form = document.document_element().child("TTestZeznanie");
  ASSERT_TRUE(saved_form);
  EXPECT_STREQ(saved_form.attribute("kogodata").value(), "kdMal");
  // A form is stored under its class name, but the list under "node" and its identifier, so the
  // path to the annex runs through the return, the list's element and TORDZU.
  const std::string list_name = "node" + std::to_string(form->Zalaczniki->ID());
  const pugi::xml_node saved_annex = saved_form.child(list_name.c_str()).child("TORDZU");
  ASSERT_TRUE(saved_annex);
  EXPECT_STREQ(saved_annex.attribute("kogodata").value(), "kdMal");

  // Without attachments the forms are left out, from the set down.
  pugi::xml_document without;
  set->SaveToNode(&without, pugi::xml_node(), false);
  EXPECT_FALSE(without.document_element().child("TTestZeznanie"));
  pugi::xml_document form_only;
  // The last argument leaves out the forms below the saved node, not the node itself: a return
  // saved directly still writes its own element, only without the annex.
  form->SaveToNode(&form_only, pugi::xml_node(), false);
  EXPECT_STREQ(form_only.document_element().name(), "TTestZeznanie");
  EXPECT_FALSE(form_only.document_element().child(list_name.c_str()).child("TORDZU"));

  EXPECT_FALSE(form->CreateNode(nullptr, pugi::xml_node()));
}

TEST(SavedFormsTest, AnnexElementsAreCollectedWithoutDescendingIntoAnnexes) {
  pugi::xml_document document;
  // Collection goes in document order and stops at an annex: TPITZG lies inside a TPITO and is not
  // listed. TPITOP is not among the names collected, and tpito shows that names are matched with
  // their case.
  document.load_string(
      "<TTestZeznanie>"
      "<node2><TPITO kogodata='kdPod'><node5><TPITZG/></node5></TPITO></node2>"
      "<node3><node4><TPITDS/><TPITBR/></node4><TORDZU/></node3>"
      "<TPITMIT/><TPITOP/><tpito/>"
      "</TTestZeznanie>");
  TestZestaw set;
  auto* form =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  TORDZU* annex = form->Zalaczniki->AddORDZU();
  auto names = [](const std::vector<pugi::xml_node>& nodes) {
    std::string text;
    for (const pugi::xml_node& node : nodes) text += std::string(node.name()) + " ";
    return text;
  };
  std::vector<pugi::xml_node> of_return;
  form->ZbierzWezlyZalacznikow(document.document_element(), of_return);
  std::vector<pugi::xml_node> of_annex;
  annex->ZbierzWezlyZalacznikow(document.document_element(), of_annex);
  // The year's settings decide what a return collects: with ZalacznikiTylkoDlaZeznan off, TPITDS,
  // TPITBR and TPITMIT are passed over even for a return, so the expectation has two branches.
  if (!ThisYear().ZalacznikiTylkoDlaZeznan) {
    EXPECT_EQ(names(of_return), "TPITO TORDZU ");
  } else {
    EXPECT_EQ(names(of_return), "TPITO TPITDS TPITBR TORDZU TPITMIT ");
  }
  // Inside an annex the annex-only kinds are searched through like sections.
  EXPECT_EQ(names(of_annex), "TPITO TORDZU ");
  std::vector<pugi::xml_node> none;
  // An empty element is accepted and adds nothing to the vector.
  form->ZbierzWezlyZalacznikow(pugi::xml_node(), none);
  EXPECT_TRUE(none.empty());
}

// A saved form nests its elements a few levels deep; a file nested far
// deeper is not followed down to the end of the stack.
TEST(SavedFormsTest, AnnexElementsAreNotSoughtBelowTheDepthOfAnySavedForm) {
  TestZestaw set;
  auto* form =
      static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  // The two depths only bracket the limit, which can move between them without failing here. Ten
  // levels have to be searched; at 200000 the search has to give up quietly, with nothing found
  // and no exception.
  for (const int depth : {10, 200000}) {
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("TTestZeznanie");
    for (int i = 0; i < depth; ++i) node = node.append_child("node2");
    node.append_child("TORDZU");
    std::vector<pugi::xml_node> found;
    form->ZbierzWezlyZalacznikow(document.document_element(), found);
    EXPECT_EQ(found.size(), depth == 10 ? 1u : 0u) << depth;
  }
}

// A return saved by an older model (identifiers 3 lower) is rebuilt with its
// annexes; the annexes take their own offset from their elements.
TEST(SavedFormsTest, AReturnBuiltFromItsSavedElementLoadsItsTreeAndRebuildsItsAnnexes) {
  TestZestaw source;
  auto* saved =
      static_cast<TTestZeznanie*>(source->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod));
  // Another form in between: the annexes' identifiers move apart from the
  // return's.
  source->AddForm(FormularzKogoDataClass<TPITSkala>(), kdMal);
  TORDZU* first = saved->Zalaczniki->AddORDZU();
  saved->Zalaczniki->AddPITO();
  TORDZU* second = saved->Zalaczniki->AddORDZU();
  // The first annex is locked at Podsekcja and the second at Sekcja, so a lock restored to the
  // wrong node or the wrong annex shows up below.
  saved->Para->Wnetrze2->SetCalcLockByUser(true);
  first->Podsekcja->SetCalcLockByUser(true);
  second->Sekcja->SetCalcLockByUser(true);
  second->SetCalcLockByUser(true);  // an annex's own lock is not read back
  pugi::xml_document document;
  saved->SaveToNode(&document, pugi::xml_node(), true);

  TestZestaw target;
  // Three plain nodes take three identifiers before the return is built, which gives the offset of
  // 3 checked below. They are not whose-data forms, so they are not among the four in dodane.
  for (int i = 0; i < 3; ++i) MakeNode<TFormNode>(target.set.get(), "przesunięcie");
  auto* rebuilt = static_cast<TTestZeznanie*>(
      target->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdPod, document.document_element()));
  EXPECT_EQ(rebuilt->ID(), saved->ID() + 3);
  EXPECT_TRUE(rebuilt->Para->Wnetrze2->CalcLockByUser());
  EXPECT_FALSE(rebuilt->Para->Kolumna2->CalcLockByUser());
  // The order of rebuilding must be the order of saving, so that indexes 0 and 2 are the two
  // TORDZU annexes again.
  EXPECT_EQ(rebuilt->odtworzone, (std::vector<std::string>{"TORDZU", "TPITO", "TORDZU"}));
  ASSERT_EQ(rebuilt->Zalaczniki->Count(), 3);
  auto* first_again = rebuilt->Zalaczniki->ItemAs<TORDZU>(0);
  auto* second_again = rebuilt->Zalaczniki->ItemAs<TORDZU>(2);
  ASSERT_NE(first_again, nullptr);
  ASSERT_NE(second_again, nullptr);
  EXPECT_NE(rebuilt->Zalaczniki->ItemAs<TPITO>(1), nullptr);
  EXPECT_TRUE(first_again->Podsekcja->CalcLockByUser());
  EXPECT_FALSE(first_again->Sekcja->CalcLockByUser());
  EXPECT_TRUE(second_again->Sekcja->CalcLockByUser());
  EXPECT_FALSE(second_again->CalcLockByUser());
  // The annexes found their elements with offsets of their own.
  EXPECT_NE(first_again->ID() - first->ID(), rebuilt->ID() - saved->ID());
  ASSERT_EQ(target->dodane.size(), 4u);  // the return and its three annexes
}

}  // namespace
}  // namespace calc::test::model
