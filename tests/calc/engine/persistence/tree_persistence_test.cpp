#include "calc/engine/persistence/tree_persistence.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/format/text_helpers.h"
#include "calc/engine/tree/global_settings.h"
#include "shared/exception.h"
#include "support/form_model_test_nodes.h"

namespace calc::test::saved {
namespace {

// Calculations run by the computed positions below (the calculation phase
// only; the check phase runs them again with their writes ignored).
int g_obliczenia = 0;

class TPITZG : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITZG, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    SetCaption("PIT/ZG");
    SetVersion("6");
    Kwota = MakeNode<TKwota2>(this, "Kwota");
    Panstwo = MakeNode<TPFTekst>(this, "Państwo");
  }
  TKwota2* Kwota = nullptr;
  TPFTekst* Panstwo = nullptr;
};

class TTestPIT;

// Like the models' rules, the adder reads a position of its return: reading
// calculates what is due, unless data is being loaded.
class TVaxoZG : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TVaxoZG, TFormulDataListKogoData)

 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  TPITZG* AddPITZG();
};

// Income: revenue less costs, empty when both are.
class TTestPIT_Dochod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TTestPIT_Dochod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The sum of the amounts of the PIT/ZG annexes; empty without annexes.
class TTestPIT_SumaZG : public TKwota2 {
  VAXO_NODE_CLASS(TTestPIT_SumaZG, TKwota2)

 public:
  using TKwota2::TKwota2;
  void DoCalculate() override;
};

// The number of PIT/ZG annexes.
class TTestPIT_IloscZG : public TPFNumeryczne {
  VAXO_NODE_CLASS(TTestPIT_IloscZG, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  void DoCalculate() override;
};

class TTestPIT_Zakres : public TPFEnum {
  VAXO_NODE_CLASS(TTestPIT_Zakres, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void DoCalculate() override {
    TPFEnum::DoCalculate();
    if (GlobalSettings().Calculation()) ++g_obliczenia;
  }
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    Uproszczony = AddEnum<TEnumItem>();
    Rozszerzony = AddEnum<TEnumItem>();
  }
  TEnumItem* Uproszczony = nullptr;
  TEnumItem* Rozszerzony = nullptr;
};

class TTestPIT : public TFormularzKogoData {
  VAXO_NODE_CLASS(TTestPIT, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    SetCaption("PIT-T");
    SetVersion("1");
    Przychod = MakeNode<TKwota2>(this, "Przychód");
    Koszty = MakeNode<TKwota2>(this, "Koszty");
    Dochod = MakeNode<TTestPIT_Dochod>(this, "Dochód");
    Sekcja = MakeNode<TFormulKogoData>(this, "Informacje");
    Zgoda = MakeNode<TPFLogiczne>(Sekcja, "Zgoda");
    Zakres = MakeNode<TTestPIT_Zakres>(Sekcja, "Zakres");
    Uwagi = MakeNode<TPFTekst>(Sekcja, "Uwagi");
    VaxoZG = MakeNode<TVaxoZG>(this, "PIT/ZG");
    IloscZG = MakeNode<TTestPIT_IloscZG>(this, "Liczba PIT/ZG");
    SumaZG = MakeNode<TTestPIT_SumaZG>(this, "Suma PIT/ZG");
  }
  std::string SymbolFormularza() override { return "PIT-T"; }
  void RecreateZalaczniki() override {
    std::vector<pugi::xml_node> nodes;
    ZbierzWezlyZalacznikow(Node(), nodes);
    for (const pugi::xml_node& node : nodes)
      if (std::string_view(node.name()) == "TPITZG")
        if (TPITZG* annex = VaxoZG->AddPITZG()) annex->LoadFromNode(node, 0);
  }

  TKwota2* Przychod = nullptr;
  TKwota2* Koszty = nullptr;
  TTestPIT_Dochod* Dochod = nullptr;
  TFormulKogoData* Sekcja = nullptr;
  TPFLogiczne* Zgoda = nullptr;
  TTestPIT_Zakres* Zakres = nullptr;
  TPFTekst* Uwagi = nullptr;
  TVaxoZG* VaxoZG = nullptr;
  TTestPIT_IloscZG* IloscZG = nullptr;
  TTestPIT_SumaZG* SumaZG = nullptr;
};

TPITZG* TVaxoZG::AddPITZG() {
  if (GetContextClass<TTestPIT>()->Zakres->Empty()) {
    SetLastError(1, "Nie określono zakresu.");
    return nullptr;
  }
  return AddTypedItem<TPITZG>("PIT/ZG", [](TEnumRodzajRozliczenia pRodzaj) {
    return pRodzaj != rroOsobySamotnieWychowujacejDziecko;
  });
}

void TTestPIT_Dochod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!GlobalSettings().Calculation()) return;
  ++g_obliczenia;
  auto* pit = GetContextClass<TTestPIT>();
  if (pit->Przychod->Empty() && pit->Koszty->Empty())
    SetEmpty(true);
  else
    SetValue(pit->Przychod->Value() - pit->Koszty->Value());
}

void TTestPIT_SumaZG::DoCalculate() {
  TKwota2::DoCalculate();
  if (!GlobalSettings().Calculation()) return;
  ++g_obliczenia;
  TVaxoZG* list = GetContextClass<TTestPIT>()->VaxoZG;
  if (list->Count() == 0) {
    SetEmpty(true);
    return;
  }
  Currency sum = 0;
  for (int i = 0; i < list->Count(); ++i) sum += list->ItemAs<TPITZG>(i)->Kwota->Value();
  SetValue(sum);
}

void TTestPIT_IloscZG::DoCalculate() {
  TPFNumeryczne::DoCalculate();
  if (!GlobalSettings().Calculation()) return;
  ++g_obliczenia;
  SetValue(GetContextClass<TTestPIT>()->VaxoZG->Count());
}

// The set of forms with the loader the library's set has: every saved
// return becomes a return of its person, built from its element.
class TZestawZapisany : public model::TTestZestaw {
  VAXO_NODE_CLASS(TZestawZapisany, model::TTestZestaw)

 public:
  using model::TTestZestaw::TTestZestaw;
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override {
    model::TTestZestaw::LoadFromNode(pNode, pOfset);
    for (pugi::xml_node child = pNode.first_child(); child; child = child.next_sibling())
      if (std::string_view(child.name()) == "TTestPIT")
        AddForm(FormularzKogoDataClass<TTestPIT>(),
                StrToKogoDane(child.attribute("kogodata").value()), child);
  }
  TTestPIT* Pit(int index) const { return ItemAs<TTestPIT>(index); }
};

using TSet = TOwned<TZestawZapisany>;

TSet NewSet() { return TSet(MakeNode<TZestawZapisany>(nullptr, "zestaw")); }

// A return with every kind of value, an itemised amount, two annexes and a
// computed count the user locked at 5.
TTestPIT* AddFilledReturn(TZestawZapisany* set) {
  auto* pit = static_cast<TTestPIT*>(set->AddForm(FormularzKogoDataClass<TTestPIT>(), kdPod));
  pit->Przychod->SetValue(Zlote(1000) + 5000);
  pit->Koszty->Sumator()->AddItem(std::string_view("150"), "koszty \"A\", biuro", 0, false);
  pit->Koszty->Sumator()->AddItem(std::string_view("50,25"), "koszty B", 0, false);
  pit->Zgoda->SetValue(true);
  pit->Zakres->SetValue(1);
  pit->Uwagi->SetValue("pierwsza linia\r\ndruga linia");
  TPITZG* first = pit->VaxoZG->AddPITZG();
  first->Kwota->SetValue(Zlote(10) + 1000);
  first->Panstwo->SetValue("Niemcy");
  TPITZG* second = pit->VaxoZG->AddPITZG();
  second->Kwota->SetValue(Zlote(5) + 2500);
  pit->IloscZG->SetValue(5);
  pit->IloscZG->SetCalcLockByUser(true);
  set->GlobalSettings().PerformCalculations();
  return pit;
}

// Reads the tree without calculating anything.
class TNoCalculation {
 public:
  explicit TNoCalculation(TFormNode* node)
      : gs_(node->GlobalSettings()), loading_(gs_.LoadingData()) {
    gs_.SetLoadingData(true);
  }
  ~TNoCalculation() { gs_.SetLoadingData(loading_); }

 private:
  TGlobalSettings& gs_;
  bool loading_;
};

std::string ValueOf(TPoleFormularza* field) {
  TNoCalculation no_calculation(field);
  const Variant value = field->AsVariant();
  return value.IsUnassigned() ? "(pusto)" : value.AsString();
}

// Two trees built by the same classes hold the same values, with the same
// origin, locks and adding-machine items, node by node. A yes/no box saves
// only whether it is ticked, so an unticked box may come back empty.
void ExpectSameTree(TFormNode* expected, TFormNode* actual, const std::string& path = "") {
  const std::string here = path + "/" + expected->ClassPath();
  ASSERT_EQ(expected->ClassName(), actual->ClassName()) << here;
  ASSERT_EQ(expected->ChildCount(), actual->ChildCount()) << here;
  EXPECT_EQ(expected->CalcLockByUser(), actual->CalcLockByUser()) << here;
  if (expected->Is<TPFLogiczne>()) {
    EXPECT_EQ(static_cast<TPFLogiczne*>(expected)->RawValue(),
              static_cast<TPFLogiczne*>(actual)->RawValue())
        << here;
  } else if (expected->Is<TPoleFormularza>()) {
    auto* e = static_cast<TPoleFormularza*>(expected);
    auto* a = static_cast<TPoleFormularza*>(actual);
    EXPECT_EQ(ValueOf(e), ValueOf(a)) << here;
    EXPECT_EQ(e->GetIsEmptyWithoutCalculation(), a->GetIsEmptyWithoutCalculation()) << here;
  }
  if (expected->Is<TPoleFormularza>()) {
    auto* e = static_cast<TPoleFormularza*>(expected);
    auto* a = static_cast<TPoleFormularza*>(actual);
    EXPECT_EQ(e->LastUpdateBy(), a->LastUpdateBy()) << here;
    EXPECT_EQ(e->Sumator()->GetValue(), a->Sumator()->GetValue()) << here;
  }
  if (expected->Is<TFormularz>()) {
    EXPECT_EQ(static_cast<TFormularz*>(expected)->GetKogoForm(),
              static_cast<TFormularz*>(actual)->GetKogoForm())
        << here;
  }
  for (int i = 0; i < expected->ChildCount(); ++i)
    ExpectSameTree(expected->GetChilds(i), actual->GetChilds(i), here);
}

class TreePersistenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pit = AddFilledReturn(source.get());
    g_obliczenia = 0;
  }

  TSet source = NewSet();
  TTestPIT* pit = nullptr;
};

TEST_F(TreePersistenceTest, ASavedSetLoadsBackValueByValueWithoutCalculating) {
  ASSERT_EQ(pit->Dochod->Value(), Zlote(800) + 2500);
  ASSERT_EQ(pit->SumaZG->Value(), Zlote(15) + 3500);
  const std::string text = SaveToXmlText(*source);
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\"", 0), 0u) << text;

  TSet target = NewSet();
  LoadFromXmlText(*target, text);
  EXPECT_EQ(g_obliczenia, 0);
  EXPECT_FALSE(target->GlobalSettings().LoadingData());
  EXPECT_TRUE(target->GlobalSettings().SynchronizationEnabled());
  EXPECT_EQ(target->GlobalSettings().ShortLockFieldCount(), 0);
  ASSERT_EQ(target->GetCountWithoutCalcInvok(), 1);
  TTestPIT* loaded = target->Pit(0);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->VaxoZG->GetCountWithoutCalcInvok(), 2);
  ExpectSameTree(source.get(), target.get());
  EXPECT_EQ(g_obliczenia, 0);

  // The origins themselves, not only their agreement.
  EXPECT_EQ(loaded->Przychod->LastUpdateBy(), lubExternal);
  EXPECT_EQ(loaded->Dochod->LastUpdateBy(), lubCalculations);
  EXPECT_EQ(loaded->SumaZG->LastUpdateBy(), lubCalculations);
  EXPECT_EQ(ValueOf(loaded->Uwagi), "pierwsza linia\r\ndruga linia");
  EXPECT_EQ(ValueOf(loaded->Dochod), "800,25");
  EXPECT_EQ(loaded->Koszty->Sumator()->Count(), 2);

  // Calculating the loaded set changes nothing the user entered or locked.
  target->GlobalSettings().PerformCalculations();
  EXPECT_GT(g_obliczenia, 0);
  EXPECT_EQ(loaded->Dochod->Value(), Zlote(800) + 2500);
  EXPECT_EQ(loaded->SumaZG->Value(), Zlote(15) + 3500);
  EXPECT_EQ(loaded->IloscZG->Value(), 5);
  EXPECT_TRUE(loaded->IloscZG->CalcLockByUser());
  // Saving what was loaded gives a text that loads back to the same text.
  const std::string again = SaveToXmlText(*target);
  TSet third = NewSet();
  LoadFromXmlText(*third, again);
  third->GlobalSettings().PerformCalculations();
  EXPECT_EQ(SaveToXmlText(*third), again);
}

// The children of every element of a saved tree in another order: reversed,
// or shuffled with the seed. The forms of a set and of a list of annexes
// are made in the order of their elements, so those keep their order, and
// a form finds the offset of its identifiers from its first child, which
// stays first.
void Reorder(pugi::xml_node element, std::mt19937* shuffle, const std::string& keep_order) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    children.push_back(child);
  for (pugi::xml_node child : children) Reorder(child, shuffle, keep_order);
  if (element.parent().type() == pugi::node_document || keep_order == element.name()) return;
  const auto from = children.begin() + (element.attribute("kogodata") && !children.empty());
  if (shuffle != nullptr)
    std::shuffle(from, children.end(), *shuffle);
  else
    std::reverse(from, children.end());
  for (pugi::xml_node child : children) element.append_move(child);
}

// A file edited by hand or by another program may list a node's children in
// any order, and may list one twice: each node still loads from its own
// element, and of two elements of one node the first counts.
TEST_F(TreePersistenceTest, ChildrenInAnyOrderLoadEachFromItsOwnElement) {
  pugi::xml_document saved;
  SaveToDocument(*source, saved);
  std::ostringstream in_order;
  saved.save(in_order);
  TSet expected = NewSet();
  LoadFromXmlText(*expected, in_order.str());
  expected->GlobalSettings().PerformCalculations();

  for (const std::uint32_t seed : {0u, 1u, 2u, 3u, 4u}) {
    pugi::xml_document document;
    document.reset(saved);
    std::mt19937 random(seed);
    Reorder(document.document_element(), seed == 0 ? nullptr : &random,
            "node" + std::to_string(pit->VaxoZG->ID()));
    std::ostringstream text;
    document.save(text);
    TSet target = NewSet();
    LoadFromXmlText(*target, text.str());
    target->GlobalSettings().PerformCalculations();
    SCOPED_TRACE(seed);
    ExpectSameTree(expected.get(), target.get());
  }

  // The revenue's element once more with another amount, after its own
  // element and then before it.
  const auto przychod_name = "node" + std::to_string(pit->Przychod->ID());
  for (const bool copy_first : {false, true}) {
    pugi::xml_document document;
    document.reset(saved);
    pugi::xml_node original =
        document.find_node([&](pugi::xml_node node) { return przychod_name == node.name(); });
    ASSERT_TRUE(original);
    pugi::xml_node copy = copy_first ? original.parent().insert_copy_before(original, original)
                                     : original.parent().insert_copy_after(original, original);
    copy.attribute("value").set_value("7,77");
    std::ostringstream text;
    document.save(text);
    TSet target = NewSet();
    LoadFromXmlText(*target, text.str());
    ASSERT_EQ(target->GetCountWithoutCalcInvok(), 1);
    EXPECT_EQ(target->Pit(0)->Przychod->InputValue(),
              copy_first ? Zlote(7) + 7700 : Zlote(1000) + 5000)
        << copy_first;
  }
}

// A field's adding machine is made when somebody first asks for it. One
// made and left without items changes nothing: a set whose every field was
// asked saves, loads and calculates as one whose fields were not.
TEST_F(TreePersistenceTest, AnAddingMachineAskedForButNeverUsedChangesNothing) {
  TSet asked = NewSet();
  TTestPIT* other = AddFilledReturn(asked.get());
  std::vector<TFormNode*> pending{asked.get()};
  int made = 0;
  while (!pending.empty()) {
    TFormNode* node = pending.back();
    pending.pop_back();
    for (int i = 0; i < node->ChildCount(); ++i) pending.push_back(node->GetChilds(i));
    if (!node->Is<TPoleFormularza>()) continue;
    auto* field = static_cast<TPoleFormularza*>(node);
    if (field->MadeSumator() == nullptr) ++made;
    ASSERT_NE(field->Sumator(), nullptr);
    EXPECT_EQ(field->MadeSumator(), field->Sumator());
  }
  EXPECT_GT(made, 0);
  const std::string text = SaveToXmlText(*source);
  EXPECT_EQ(SaveToXmlText(*asked), text);
  other->Przychod->SetValue(Zlote(2000));
  pit->Przychod->SetValue(Zlote(2000));
  source->GlobalSettings().PerformCalculations();
  asked->GlobalSettings().PerformCalculations();
  ExpectSameTree(source.get(), asked.get());
  EXPECT_EQ(SaveToXmlText(*asked), SaveToXmlText(*source));
  TSet loaded = NewSet();
  LoadFromXmlText(*loaded, SaveToXmlText(*asked));
  loaded->GlobalSettings().PerformCalculations();
  ExpectSameTree(source.get(), loaded.get());
}

// What the user emptied on purpose (an amount, a box, a text typed empty)
// stays the user's empty state: saved with its origin, loaded empty, and
// saved again to the same text.
TEST_F(TreePersistenceTest, FieldsTheUserEmptiedComeBackEmptyByTheUser) {
  pit->Przychod->SetEmpty(true);
  pit->Zgoda->SetEmpty(true);
  pit->Uwagi->SetValue("");
  source->GlobalSettings().PerformCalculations();
  const std::string text = SaveToXmlText(*source);
  const std::string emptied = "sumator=\"\" lastupdateby=\"1\" value=\"\"";
  for (TFormNode* field : std::initializer_list<TFormNode*>{pit->Przychod, pit->Zgoda, pit->Uwagi})
    EXPECT_NE(text.find("<node" + std::to_string(field->ID()) + " " + emptied), std::string::npos)
        << field->ClassPath() << "\n"
        << text;

  TSet target = NewSet();
  LoadFromXmlText(*target, text);
  target->GlobalSettings().PerformCalculations();
  TTestPIT* loaded = target->Pit(0);
  for (TPoleFormularza* field :
       std::initializer_list<TPoleFormularza*>{loaded->Przychod, loaded->Zgoda, loaded->Uwagi}) {
    EXPECT_TRUE(field->GetIsEmptyWithoutCalculation()) << field->ClassPath();
    EXPECT_EQ(field->LastUpdateBy(), lubExternal) << field->ClassPath();
  }
  EXPECT_EQ(SaveToXmlText(*target), text);
}

// Who last updated a field is what its saved element says: the reader's own
// writes do not make a field typed by the user. A box group chosen by the
// calculation stays so although its boxes are read after it, and a box
// saved without a value or an origin (nobody filled it) is read back empty
// but not as emptied by the user, so it is saved again without them.
TEST_F(TreePersistenceTest, ReadingASavedTreeKeepsWhoLastUpdatedEachField) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(SaveToXmlText(*source).c_str()));
  auto element_of = [&](TFormNode* node) {
    const std::string name = "node" + std::to_string(node->ID());
    return document.find_node([&](pugi::xml_node n) { return name == n.name(); });
  };
  pugi::xml_node zakres = element_of(pit->Zakres);
  pugi::xml_node zgoda = element_of(pit->Zgoda);
  ASSERT_TRUE(zakres && zgoda);
  zakres.attribute("lastupdateby").set_value("2");
  for (const char* name : {"sumator", "lastupdateby", "value"}) zgoda.remove_attribute(name);
  std::ostringstream saved;
  document.save(saved);

  TSet target = NewSet();
  LoadFromXmlText(*target, saved.str());
  TTestPIT* loaded = target->Pit(0);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Zakres->LastUpdateBy(), lubCalculations);
  EXPECT_EQ(loaded->Zakres->Value(), 1);
  EXPECT_TRUE(loaded->Zgoda->GetIsEmptyWithoutCalculation());
  EXPECT_NE(loaded->Zgoda->LastUpdateBy(), lubExternal);
  const std::string again = SaveToXmlText(*target);
  pugi::xml_document resaved;
  ASSERT_TRUE(resaved.load_string(again.c_str()));
  const std::string name = "node" + std::to_string(loaded->Zgoda->ID());
  const pugi::xml_node box = resaved.find_node([&](pugi::xml_node n) { return name == n.name(); });
  ASSERT_TRUE(box);
  EXPECT_FALSE(box.first_attribute()) << again;
}

TEST_F(TreePersistenceTest, MalformedOrForeignXmlIsRefusedAndTheTreeStaysAsItWas) {
  const std::string good = SaveToXmlText(*source);
  TSet target = NewSet();
  LoadFromXmlText(*target, good);
  target->GlobalSettings().PerformCalculations();
  TTestPIT* loaded = target->Pit(0);
  loaded->Przychod->SetValue(Zlote(7));
  target->GlobalSettings().PerformCalculations();
  const std::string before = SaveToXmlText(*target);
  g_obliczenia = 0;

  struct Case {
    std::string text;
    TFormNode* into;
    const char* message_start;
  };
  const std::string bad_xml = "Niepoprawne dane XML: ";
  const Case cases[] = {
      {good.substr(0, good.size() / 2), target.get(), "Niepoprawne dane XML: "},
      {good.substr(0, good.size() - 4), target.get(), "Niepoprawne dane XML: "},
      {"", target.get(), "Niepoprawne dane XML: brak elementu głównego"},
      {"to nie jest XML", target.get(), "Niepoprawne dane XML: brak elementu głównego"},
      {"<node1><node2 value=\"1\"></node1>", target.get(),
       "Niepoprawne dane XML: znacznik zamykający nie pasuje"},
      {"<node1 locked=\"true></node1>", target.get(), "Niepoprawne dane XML: błędny atrybut"},
      {"<node1/><node2/>", target.get(), "Niepoprawne dane XML: więcej niż jeden element główny"},
      {"<TTestPIT kogodata=\"kdPod\"/>", target.get(), "Dane XML nie dotyczą tego obiektu"},
      {good, loaded, "Dane XML nie dotyczą tego formularza: oczekiwano elementu \"TTestPIT\""},
      {"<TPITZG kogodata=\"kdPod\"/>", loaded, "Dane XML nie dotyczą tego formularza"},
  };
  for (const Case& c : cases) {
    try {
      LoadFromXmlText(*c.into, c.text);
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 80);
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(e.Message().rfind(c.message_start, 0), 0u) << e.Message();
      EXPECT_NE(e.Message().find("Dane nie zostały wczytane."), std::string::npos);
    }
    EXPECT_EQ(SaveToXmlText(*target), before) << c.text.substr(0, 80);
    EXPECT_FALSE(target->GlobalSettings().LoadingData());
    EXPECT_TRUE(target->GlobalSettings().SynchronizationEnabled());
  }
  EXPECT_EQ(g_obliczenia, 0);
  // The position of a fault is given in lines and characters.
  try {
    LoadFromXmlText(*target, "<node1>\n  <node2 value=\"1\"/>\n  <node3>\n</node1>");
    ADD_FAILURE();
  } catch (const vaxo::Exception& e) {
    EXPECT_NE(e.Message().find("(wiersz 4, kolumna 3)"), std::string::npos) << e.Message();
  }
}

TEST_F(TreePersistenceTest, AFormLoadsFromItsOwnElementWithTheOffsetOfItsIdentifiers) {
  pugi::xml_document document;
  SaveToDocument(*pit, document);
  // A return built after other nodes: its identifiers are higher.
  TSet target = NewSet();
  for (int i = 0; i < 4; ++i) MakeNode<TFormNode>(target.get(), "przesunięcie");
  auto* fresh = static_cast<TTestPIT*>(target->AddForm(FormularzKogoDataClass<TTestPIT>(), kdPod));
  target->GlobalSettings().PerformCalculations();
  g_obliczenia = 0;
  LoadFromElement(*fresh, document.document_element());
  EXPECT_EQ(g_obliczenia, 0);
  EXPECT_EQ(fresh->Przychod->InputValue(), Zlote(1000) + 5000);
  EXPECT_EQ(ValueOf(fresh->Uwagi), "pierwsza linia\r\ndruga linia");
  EXPECT_TRUE(fresh->IloscZG->CalcLockByUser());
  // Loading into a built return restores its own positions; its annexes are
  // rebuilt only when the return itself is built from the element.
  EXPECT_EQ(fresh->VaxoZG->GetCountWithoutCalcInvok(), 0);
  // What was loaded is recorded, for re-applying after recalculation.
  ASSERT_NE(fresh->Przychod->LoadedValues(), nullptr);
  EXPECT_TRUE(fresh->Przychod->LoadedValues()->FLoadedVarAssigned);
}

TEST_F(TreePersistenceTest, ConversionSavingKeepsWhatTheUserEntered) {
  pit->Uwagi->SetEmpty(true);  // emptied by the user: carried as empty
  source->GlobalSettings().PerformCalculations();
  pugi::xml_document document;
  SaveToNodeConvert(*pit, &document, pugi::xml_node(), false);
  const pugi::xml_node saved = document.document_element();
  ASSERT_STREQ(saved.name(), "TTestPIT");
  EXPECT_STREQ(saved.attribute("kogodata").value(), "kdPod");
  auto element = [&](TFormNode* node) {
    return saved.select_node(("//node" + std::to_string(node->ID())).c_str()).node();
  };

  const pugi::xml_node przychod = element(pit->Przychod);
  EXPECT_STREQ(przychod.attribute("value").value(), "1000,5");
  EXPECT_STREQ(przychod.attribute("lastupdateby").value(), "1");
  EXPECT_FALSE(przychod.attribute("calculated"));
  // A computed value is left out, only marked.
  const pugi::xml_node dochod = element(pit->Dochod);
  ASSERT_TRUE(dochod);
  EXPECT_STREQ(dochod.attribute("calculated").value(), "true");
  EXPECT_FALSE(dochod.attribute("value"));
  EXPECT_FALSE(dochod.attribute("lastupdateby"));
  // The user's lock keeps a computed position's value.
  const pugi::xml_node ilosc = element(pit->IloscZG);
  EXPECT_STREQ(ilosc.attribute("locked").value(), "true");
  EXPECT_STREQ(ilosc.attribute("value").value(), "5");
  // An emptied position carries its emptiness.
  const pugi::xml_node uwagi = element(pit->Uwagi);
  ASSERT_TRUE(uwagi.attribute("value"));
  EXPECT_STREQ(uwagi.attribute("value").value(), "");
  // Annexes are carried one by one, not with their return.
  EXPECT_FALSE(saved.select_node("//TPITZG"));
  EXPECT_FALSE(element(pit->Sekcja).first_attribute());

  // A converted return computes its computed positions again.
  TSet target = NewSet();
  auto* converted =
      static_cast<TTestPIT*>(target->AddForm(FormularzKogoDataClass<TTestPIT>(), kdPod));
  converted->Uwagi->SetValue("do usunięcia");
  converted->Dochod->SetValue(Zlote(1));  // typed by the user in the target
  target->GlobalSettings().PerformCalculations();
  LoadFromElement(*converted, saved);
  EXPECT_TRUE(converted->Uwagi->GetIsEmptyWithoutCalculation());
  EXPECT_EQ(converted->Dochod->LastUpdateBy(), lubCalculations);
  target->GlobalSettings().PerformCalculations();
  EXPECT_EQ(converted->Przychod->Value(), Zlote(1000) + 5000);
  EXPECT_EQ(converted->Koszty->Sumator()->Count(), 2);
  EXPECT_EQ(converted->IloscZG->Value(), 5);
  EXPECT_EQ(converted->Dochod->Value(), Zlote(800) + 2500);

  pugi::xml_document with_annexes;
  SaveToNodeConvert(*pit, &with_annexes, pugi::xml_node(), true);
  EXPECT_EQ(with_annexes.select_nodes("//TPITZG").size(), 2u);
}

TEST_F(TreePersistenceTest, FilesAreWrittenWholeAndReadBack) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vaxo_tree_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "zeznanie.xml").string();
  {
    std::ofstream old(file);
    old << "stara zawartość";
  }
  SaveToFile(*source, file);
  EXPECT_FALSE(std::filesystem::exists(file + ".~zapis"));
  TSet target = NewSet();
  LoadFromFile(*target, file);
  ExpectSameTree(source.get(), target.get());

  // A file that cannot be replaced: nothing is left behind.
  const std::string blocked = (dir / "katalog").string();
  std::filesystem::create_directories(std::filesystem::path(blocked) / "w_srodku");
  EXPECT_THROW(SaveToFile(*source, blocked), vaxo::Exception);
  EXPECT_FALSE(std::filesystem::exists(blocked + ".~zapis"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  try {
    SaveToFile(*source, (dir / "brak" / "plik.xml").string());
    ADD_FAILURE();
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message().rfind("Nie można zapisać pliku \"", 0), 0u) << e.Message();
  }
  try {
    LoadFromFile(*target, (dir / "brak.xml").string());
    ADD_FAILURE();
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message().rfind("Nie można otworzyć pliku \"", 0), 0u) << e.Message();
  }
  std::filesystem::remove_all(dir);
}

// A strict reader outside the project (libxml2's xmllint) accepts the file.
bool WellFormedForAStrictReader(const std::string& file) {
  const std::string command = "xmllint --noout '" + file + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

TEST_F(TreePersistenceTest, EveryTextAUserCanTypeSavesToAWellFormedFile) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vaxo_tree_xml_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "zeznanie.xml").string();
  // Control characters, an embedded NUL and an ill-formed byte among Polish
  // letters, in a text and in an adding-machine description.
  using namespace std::string_literals;
  pit->Uwagi->SetValue("Zażółć\x01 gęślą\x1F\x0B jaźń\0 koniec\r\nłódź\t\xFF!"s);
  pit->Przychod->Sumator()->AddItem(std::string_view("7"), "opis\x02\x1B[0m"s, 0, false);
  SaveToFile(*source, file);
  ASSERT_TRUE(WellFormedForAStrictReader(file));

  TSet target = NewSet();
  LoadFromFile(*target, file);
  // What XML cannot carry is gone, the rest is whole, NUL did not cut it.
  EXPECT_EQ(ValueOf(target->Pit(0)->Uwagi), "Zażółć gęślą jaźń koniec\r\nłódź\t\xEF\xBF\xBD!");
  EXPECT_NE(target->Pit(0)->Przychod->Sumator()->GetValue().find("opis[0m"), std::string::npos)
      << target->Pit(0)->Przychod->Sumator()->GetValue();
  // Saved again, the file is the same.
  const std::string again = (dir / "ponownie.xml").string();
  SaveToFile(*target, again);
  ASSERT_TRUE(WellFormedForAStrictReader(again));
  TSet third = NewSet();
  LoadFromFile(*third, again);
  EXPECT_EQ(SaveToXmlText(*third), SaveToXmlText(*target));

  // A file of an earlier version with a character reference XML 1.0 does
  // not allow loads as a new save would have written it.
  std::string old_text = SaveToXmlText(*target);
  const std::size_t at = old_text.find("Zażółć gęślą");
  ASSERT_NE(at, std::string::npos);
  old_text.insert(at + std::string("Zażółć").size(), "&#1;");
  TSet old = NewSet();
  LoadFromXmlText(*old, old_text);
  EXPECT_EQ(ValueOf(old->Pit(0)->Uwagi), ValueOf(target->Pit(0)->Uwagi));
  std::filesystem::remove_all(dir);
}

TEST_F(TreePersistenceTest, ASaveThroughALinkKeepsTheLinkAndThePermissions) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vaxo_tree_link_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "zwroty");
  const std::string file = (dir / "zwroty" / "zeznanie.xml").string();
  const std::string link = (dir / "zeznanie.xml").string();
  {
    std::ofstream old(file);
    old << "stara zawartość";
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  std::filesystem::create_symlink("zwroty/zeznanie.xml", link);
  SaveToFile(*source, link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
  TSet target = NewSet();
  LoadFromFile(*target, file);
  ExpectSameTree(source.get(), target.get());
  std::filesystem::remove_all(dir);
}

TEST(LoadingDataScopeTest, BracketsTheLoadOnceAndReleasesTheLoadersShortLocks) {
  TSet set = NewSet();
  auto* pit = static_cast<TTestPIT*>(set->AddForm(FormularzKogoDataClass<TTestPIT>(), kdPod));
  set->GlobalSettings().PerformCalculations();
  TGlobalSettings& gs = set->GlobalSettings();
  {
    TLoadingDataScope scope(*pit->Przychod);
    EXPECT_TRUE(gs.LoadingData());
    EXPECT_FALSE(gs.SynchronizationEnabled());
    pit->Przychod->SetValue(Zlote(3));
    EXPECT_TRUE(pit->Przychod->ShortLock());
    {
      TLoadingDataScope inner(*pit);  // the caller's bracket is kept
      EXPECT_TRUE(gs.LoadingData());
    }
    EXPECT_TRUE(gs.LoadingData());
    EXPECT_TRUE(pit->Przychod->LoadedValues()->FLoadedVarAssigned);
  }
  EXPECT_FALSE(gs.LoadingData());
  EXPECT_TRUE(gs.SynchronizationEnabled());
  EXPECT_FALSE(pit->Przychod->ShortLock());
  EXPECT_EQ(gs.ShortLockFieldCount(), 0);
  // A bracket that opens clears what an earlier load recorded.
  { TLoadingDataScope again(*pit); }
  EXPECT_FALSE(pit->Przychod->LoadedValues()->FLoadedVarAssigned);
}

}  // namespace
}  // namespace calc::test::saved
