// Saving a set of forms and loading it back: the settlement kind, the
// forms of each person with their values and annexes, and the forms the
// loader leaves out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/set/form_set.h"
#include "shared/exception.h"
#include "support/form_set_test_models.h"

namespace calc::test::zestaw {
namespace {

class FormSetPersistenceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove(plik_, ignored);
  }
  std::string Plik() const { return plik_; }

  TestModele modele;

 private:
  std::string plik_ = (std::filesystem::temp_directory_path() /
                       ("vaxo_zestaw_" + std::to_string(::getpid()) + ".xml"))
                          .string();
};

// Fills a set of the kind with every form that kind allows, each with some
// values; spouses' forms where the kind has spouses.
void Wypelnij(Zestaw& set, TEnumRodzajRozliczenia rodzaj) {
  const bool malzonkowie = RozliczenieMalzonkow(rodzaj);
  auto* pit = set.Dodaj<TPITSkala>(kdPod);
  ASSERT_NE(pit, nullptr);
  pit->Przychod->SetValue(12345678);  // 1234.5678
  pit->Zalaczniki->Dodaj<TPITO>()->Kwota->SetValue(Zlote(50));
  pit->Zalaczniki->Dodaj<TPITD>();
  if (rodzaj == rroMalzonkowOsobno) {
    auto* pit_mal = set.Dodaj<TPITSkala>(kdMal);
    ASSERT_NE(pit_mal, nullptr);
    pit_mal->Przychod->SetValue(Zlote(7));
  }
  auto* pit11 = set.Dodaj<TPIT11>(kdPod);
  pit11->Kwota->SetValue(Zlote(1000));
  pit11->Opis->SetValue("Płatnik \"A\" & <spółka>\r\nwiersz 2");
  ASSERT_NE(set.Dodaj<TPIT11>(kdPod), nullptr);
  auto* pit28 = set.Dodaj<TTestPIT28>(kdPod);
  pit28->PIT28_PrzychNajem85->PIT28_pp1PrzychNajem85Polska->SetValue(Zlote(30000));
  // Typed over what the PIT-28/A would bring, and kept by the lock.
  pit28->PIT28_PrzychNajem85->PIT28_pp1PrzychNajem85Polska->SetCalcLockByUser(true);
  auto* pit40a = set.Dodaj<TPIT40A11A>(kdPod);
  pit40a->SkresleniePIT11A->SetValue(true);
  if (malzonkowie) {
    auto* pit11_mal = set.Dodaj<TPIT11>(kdMal);
    ASSERT_NE(pit11_mal, nullptr);
    pit11_mal->Kwota->SetValue(Zlote(2000));
    ASSERT_NE(set.Dodaj<TTestPIT28>(kdMal), nullptr);
  }
  if (rodzaj == rroPodatnika || rodzaj == rroMalzonkowOsobno) {
    ASSERT_NE(set.Dodaj<TPIT36L>(kdPod), nullptr);
  }
  set->OPP_DefaultKRS->SetValue("0000012345");
  set.Licz();
}

// Two branches of the same shape hold the same values. A yes/no box left
// unticked counts as one never written: both read as not ticked.
void ExpectSameTree(TFormNode* expected, TFormNode* actual) {
  ASSERT_EQ(actual->ClassName(), expected->ClassName());
  ASSERT_EQ(actual->ChildCount(), expected->ChildCount()) << expected->ClassPath();
  if (expected->Is<TPFLogiczne>()) {
    EXPECT_EQ(static_cast<TPFLogiczne*>(actual)->RawValue(),
              static_cast<TPFLogiczne*>(expected)->RawValue())
        << expected->ClassPath();
  } else if (expected->Is<TPoleFormularza>()) {
    auto* e = static_cast<TPoleFormularza*>(expected);
    auto* a = static_cast<TPoleFormularza*>(actual);
    EXPECT_EQ(a->GetIsEmptyWithoutCalculation(), e->GetIsEmptyWithoutCalculation())
        << expected->ClassPath();
    EXPECT_EQ(a->AsVariant().AsString(), e->AsVariant().AsString()) << expected->ClassPath();
  }
  for (int i = 0; i < expected->ChildCount(); ++i)
    ExpectSameTree(expected->GetChilds(i), actual->GetChilds(i));
}

// The forms of two sets hold the same kinds for the same persons, with the
// same values and annexes.
void ExpectSameForms(TZestawFormularzy& expected, TZestawFormularzy& actual) {
  ASSERT_EQ(actual.Count(), expected.Count());
  for (int i = 0; i < expected.Count(); ++i) {
    auto* e = static_cast<TCustomFormularzKogoData*>(expected.GetItem(i));
    auto* a = static_cast<TCustomFormularzKogoData*>(actual.GetItem(i));
    EXPECT_EQ(a->KogoDane(), e->KogoDane()) << i;
    ExpectSameTree(e, a);
  }
}

// The saved forms and annexes: each element named by class, with its
// person, in document order.
std::string SavedForms(const std::string& text) {
  pugi::xml_document document;
  ParseXmlText(text, document);
  std::string forms;
  struct Walker : pugi::xml_tree_walker {
    std::string& out;
    explicit Walker(std::string& o) : out(o) {}
    bool for_each(pugi::xml_node& node) override {
      if (node.attribute("kogodata"))
        out += std::to_string(depth()) + ":" + node.name() + "/" +
               node.attribute("kogodata").value() + " ";
      return true;
    }
  } walker(forms);
  document.traverse(walker);
  return forms;
}

TEST_F(FormSetPersistenceTest, ASetOfEachKindIsSavedAndLoadedBack) {
  for (const TEnumRodzajRozliczenia rodzaj :
       {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno}) {
    SCOPED_TRACE(int(rodzaj));
    Zestaw set(rodzaj);
    Wypelnij(set, rodzaj);
    const std::string text = SaveToXmlText(*set);

    pugi::xml_document document;
    ParseXmlText(text, document);
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "TZestawFormularzy");
    int saved_forms = 0;
    for (pugi::xml_node child : root.children())
      if (JestWczytywanymFormularzem(child.name())) ++saved_forms;
    EXPECT_EQ(saved_forms, set->Count());

    // A set made with another kind takes the saved one.
    Zestaw loaded(rroUndefined);
    LoadFromXmlText(*loaded, text);
    EXPECT_TRUE(loaded->PominieteFormularze().empty());
    EXPECT_FALSE(loaded.gs().Loading());
    EXPECT_FALSE(loaded.gs().LoadingData());
    EXPECT_EQ(loaded->_RodzajRozliczenia(), rodzaj);
    ExpectSameForms(*set, *loaded);

    auto* pit = static_cast<TPITSkala*>(loaded->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->Przychod->InputValue(), 12345678);
    ASSERT_EQ(pit->Zalaczniki->Count(), 2);
    EXPECT_EQ(pit->Zalaczniki->ItemAs<TPITO>(0)->Kwota->Value(), Zlote(50));
    EXPECT_EQ(pit->Zalaczniki->ItemAs<TPITO>(0)->KogoDane(), kdPod);
    EXPECT_NE(pit->Zalaczniki->ItemAs<TPITD>(1), nullptr);
    EXPECT_EQ(loaded->PierwszyZalacznikPITD(), pit->Zalaczniki->GetItem(1));
    auto* pit11 = static_cast<TPIT11*>(loaded->GetForm("TPIT11", kdPod));
    EXPECT_EQ(pit11->Opis->Value(), "Płatnik \"A\" & <spółka>\r\nwiersz 2");
    EXPECT_EQ(loaded->GetPIT28(kdPod)->PIT28_PrzychNajem85->PIT28_pp1PrzychNajem85Polska->Value(),
              Zlote(30000));
    EXPECT_EQ(loaded->OPP_DefaultKRS->Value(), "0000012345");

    // Calculated again, the loaded set keeps the manner of taxation in line
    // and saves the same forms and annexes.
    loaded.Licz();
    auto* original_pit =
        static_cast<TPITSkala*>(set->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
    EXPECT_EQ(pit->PIT36PIT37_SposOpodatkowania->Value(),
              original_pit->PIT36PIT37_SposOpodatkowania->Value());
    ExpectSameForms(*set, *loaded);
    EXPECT_EQ(SavedForms(SaveToXmlText(*loaded)), SavedForms(text));
    EXPECT_NE(SavedForms(text).find("4:TPITO/kdPod"), std::string::npos);
  }
}

TEST_F(FormSetPersistenceTest, RecreateLoadsTheSavedFileWithCalculationDisabled) {
  Zestaw set(rroMalzonkowRazem);
  Wypelnij(set, rroMalzonkowRazem);
  SaveToFile(*set, Plik());

  Zestaw loaded(TZestawFormularzy::Recreate(rroPodatnika, true, "", Plik()));
  EXPECT_EQ(loaded->FileName(), Plik());
  EXPECT_FALSE(loaded->CalcEnabled());
  EXPECT_FALSE(loaded->Mirror());
  EXPECT_EQ(loaded->_RodzajRozliczenia(), rroMalzonkowRazem);
  ExpectSameForms(*set, *loaded);
  // Once calculation is enabled, the loaded set works as any other.
  loaded.gs().SetCalcEnabled(true);
  loaded.Rodzaj(rroPodatnika);
  loaded.Licz();
  EXPECT_FALSE(loaded->GetForm("TPIT11", kdMal)->Enabled());
  EXPECT_TRUE(loaded->GetForm("TPIT11", kdPod)->Enabled());
}

TEST_F(FormSetPersistenceTest, RecreateWithoutTheFileGivesAnEmptySet) {
  Zestaw set(TZestawFormularzy::Recreate(rroMalzonkowOsobno, true, "", Plik()));
  EXPECT_EQ(set->Count(), 0);
  EXPECT_EQ(set->_RodzajRozliczenia(), rroMalzonkowOsobno);
  EXPECT_FALSE(set->CalcEnabled());
}

TEST_F(FormSetPersistenceTest, RecreateRefusesAFileThatIsNoSavedSet) {
  for (const char* content : {"<TZestawFormularzy><nieskonczone", "<TPIT11 kogodata=\"kdPod\"/>"}) {
    {
      std::ofstream out(Plik(), std::ios::binary | std::ios::trunc);
      out << content;
    }
    EXPECT_THROW(TZestawFormularzy::Recreate(rroPodatnika, true, "", Plik()), vaxo::Exception)
        << content;
  }
}

TEST_F(FormSetPersistenceTest, TheLoaderAddsOnlyKnownReturnsTheKindAllows) {
  Zestaw set(rroPodatnika);
  set.Dodaj<TPIT11>(kdPod);
  pugi::xml_document document;
  SaveToDocument(*set, document);
  pugi::xml_node root = document.document_element();
  ASSERT_TRUE(root.child("TPIT11"));
  // Elements added by hand: a PIT-OP (not a kind the loader reads), a
  // return without a person, one of a kind without a model, a spouse's
  // return in an individual return, an unknown element and a second PIT-28.
  for (const auto& [name, kogo] :
       std::vector<std::pair<const char*, const char*>>{{"TPITOP", "kdPod"},
                                                        {"TPIT11", nullptr},
                                                        {"TPIT11", "kdNikt"},
                                                        {"TPIT38", "kdPod"},
                                                        {"TPIT11", "kdMal"},
                                                        {"Inny", "kdPod"},
                                                        {"TPIT28", "kdPod"},
                                                        {"TPIT28", "kdPod"}}) {
    pugi::xml_node element = root.append_child(name);
    if (kogo != nullptr) element.append_attribute("kogodata").set_value(kogo);
  }
  std::ostringstream out;
  document.save(out);

  Zestaw loaded(rroUndefined);
  LoadFromXmlText(*loaded, out.str());
  ASSERT_EQ(loaded->Count(), 2);
  EXPECT_EQ(loaded->GetItem(0)->ClassName(), "TPIT11");
  EXPECT_EQ(loaded->GetItem(1)->ClassName(), "TPIT28");
  EXPECT_EQ(loaded->FormularzOsoby("TPITOP", kdPod), nullptr);

  const auto& pominiete = loaded->PominieteFormularze();
  ASSERT_EQ(pominiete.size(), 5u);
  struct Expected {
    const char* klasa;
    TKogoDane kogo;
    int blad;
  };
  const Expected expected[] = {{"TPIT11", kdUndef, 1},
                               {"TPIT11", kdUndef, 1},
                               {"TPIT38", kdPod, 4},
                               {"TPIT11", kdMal, 2},
                               {"TPIT28", kdPod, 3}};
  for (std::size_t i = 0; i < pominiete.size(); ++i) {
    EXPECT_EQ(pominiete[i].NazwaKlasy, expected[i].klasa) << i;
    EXPECT_EQ(pominiete[i].KogoDane, expected[i].kogo) << i;
    EXPECT_EQ(pominiete[i].Blad, expected[i].blad) << i;
  }
  EXPECT_EQ(pominiete[3].Komunikat, kNiedozwoloneFormularzeMalzonka);

  // The next load starts its list afresh.
  Zestaw again(rroUndefined);
  LoadFromXmlText(*again, SaveToXmlText(*loaded));
  EXPECT_TRUE(again->PominieteFormularze().empty());
  EXPECT_EQ(again->Count(), 2);
}

// A spouse's form, switched off since the return is filed alone, holds what
// the user entered on it; the file says it was off and keeps those values.
TEST_F(FormSetPersistenceTest, AFormSwitchedOffIsSavedWithWhatItHolds) {
  Zestaw set(rroMalzonkowRazem);
  auto* jana = set.Dodaj<TPIT11>(kdPod);
  jana->Kwota->SetValue(Zlote(1000));
  auto* zofii = set.Dodaj<TPIT11>(kdMal);
  zofii->Kwota->SetValue(Zlote(2500));
  zofii->Opis->SetValue("Płatnik Zofii Żółkiewskiej");
  set.Licz();
  set.Rodzaj(rroPodatnika);
  set.Licz();
  ASSERT_FALSE(zofii->Enabled());

  pugi::xml_document document;
  ParseXmlText(SaveToXmlText(*set), document);
  pugi::xml_node jana_element;
  pugi::xml_node zofii_element;
  for (pugi::xml_node element : document.document_element().children("TPIT11"))
    (std::string(element.attribute("kogodata").value()) == "kdMal" ? zofii_element : jana_element) =
        element;
  ASSERT_TRUE(jana_element);
  ASSERT_TRUE(zofii_element);
  EXPECT_FALSE(jana_element.attribute("disabled"));
  EXPECT_STREQ(zofii_element.attribute("disabled").value(), "true");
  std::vector<std::string> values;
  for (pugi::xml_node child : zofii_element.children())
    values.push_back(child.attribute("value").value());
  EXPECT_EQ(values, (std::vector<std::string>{"2500", "Płatnik Zofii Żółkiewskiej"}));
}

// Each form's place in the return: on, or kept off by the settlement kind.
std::vector<bool> Wlaczone(TZestawFormularzy& set) {
  std::vector<bool> wlaczone;
  for (int i = 0; i < set.Count(); ++i) wlaczone.push_back(set.GetItem(i)->Enabled());
  return wlaczone;
}

// A return whose settlement kind changed holds the forms the new kind keeps
// switched off, with what was entered on them. Saved and opened, it is the
// same return: the same forms, on and off alike, the same values, and the
// same text when saved again; made the kind it was, both show those forms
// switched on again with the same values.
TEST_F(FormSetPersistenceTest, AReturnOfAChangedKindOpensWithTheFormsItKeptSwitchedOff) {
  const TEnumRodzajRozliczenia rodzaje[] = {rroPodatnika, rroOsobySamotnieWychowujacejDziecko,
                                            rroMalzonkowRazem, rroMalzonkowOsobno};
  for (const TEnumRodzajRozliczenia z : rodzaje) {
    for (const TEnumRodzajRozliczenia na : rodzaje) {
      // Made joint from separate, the set keeps the spouse's PIT-36/PIT-37
      // switched on beside the taxpayer's, and a joint return is loaded with
      // one of them: not a form kept switched off, and not tried here.
      if (z == na || (z == rroMalzonkowOsobno && na == rroMalzonkowRazem)) continue;
      SCOPED_TRACE("z " + std::to_string(int(z)) + " na " + std::to_string(int(na)));
      Zestaw set(z);
      Wypelnij(set, z);
      set.Rodzaj(na);
      set.Licz();
      const std::string text = SaveToXmlText(*set);

      Zestaw loaded(rroUndefined);
      LoadFromXmlText(*loaded, text);
      loaded.Licz();
      EXPECT_TRUE(loaded->PominieteFormularze().empty());
      ExpectSameForms(*set, *loaded);
      EXPECT_EQ(Wlaczone(*loaded), Wlaczone(*set));
      EXPECT_EQ(SaveToXmlText(*loaded), text);

      set.Rodzaj(z);
      set.Licz();
      loaded.Rodzaj(z);
      loaded.Licz();
      ExpectSameForms(*set, *loaded);
      EXPECT_EQ(Wlaczone(*loaded), std::vector<bool>(set->Count(), true));
    }
  }
}

// A form saved switched off comes back so only where the saved kind keeps
// it off; every other rule of adding a form holds for it as for any.
TEST_F(FormSetPersistenceTest, AFormSavedSwitchedOffComesBackOnlyWhereTheKindKeepsItOff) {
  struct Przypadek {
    TEnumRodzajRozliczenia rodzaj;
    const char* klasa;
    const char* kogo;
    bool wczytany;
    bool wlaczony;  // once calculated
    int blad;       // of a form left out
  };
  const Przypadek przypadki[] = {
      // The spouse's forms while the return is filed alone or by a single
      // parent, and what only a person outside a union files while it is
      // joint or a single parent's: kept off.
      {rroPodatnika, "TPIT11", "kdMal", true, false, 0},
      {rroOsobySamotnieWychowujacejDziecko, "TPIT11", "kdMal", true, false, 0},
      {rroMalzonkowRazem, "TPIT36L", "kdPod", true, false, 0},
      {rroOsobySamotnieWychowujacejDziecko, "TPIT16A", "kdPod", true, false, 0},
      // A kind that allows the form switches it on.
      {rroPodatnika, "TPIT11", "kdPod", true, true, 0},
      {rroMalzonkowOsobno, "TPIT11", "kdMal", true, true, 0},
      // No person, a kind without a model, a second form of a kind one
      // person files once: refused as ever.
      {rroPodatnika, "TPIT11", "kdNikt", false, false, 1},
      {rroPodatnika, "TPIT38", "kdPod", false, false, 4},
      {rroPodatnika, "TPIT28", "kdPod", false, false, 3},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.klasa) + "/" + p.kogo + " " + std::to_string(int(p.rodzaj)));
    Zestaw set(p.rodzaj);
    set.Dodaj<TTestPIT28>(kdPod);
    pugi::xml_document document;
    SaveToDocument(*set, document);
    pugi::xml_node element = document.document_element().append_child(p.klasa);
    element.append_attribute("kogodata").set_value(p.kogo);
    element.append_attribute("disabled").set_value("true");
    std::ostringstream out;
    document.save(out);

    Zestaw loaded(rroUndefined);
    LoadFromXmlText(*loaded, out.str());
    loaded.Licz();
    ASSERT_EQ(loaded->Count(), p.wczytany ? 2 : 1);
    if (p.wczytany) {
      EXPECT_TRUE(loaded->PominieteFormularze().empty());
      EXPECT_EQ(loaded->GetItem(1)->ClassName(), p.klasa);
      EXPECT_EQ(loaded->GetItem(1)->Enabled(), p.wlaczony);
    } else {
      ASSERT_EQ(loaded->PominieteFormularze().size(), 1u);
      EXPECT_EQ(loaded->PominieteFormularze()[0].Blad, p.blad);
    }
  }
}

TEST_F(FormSetPersistenceTest, AFormIsLoadedWhileTheGlobalSettingsSayLoading) {
  Zestaw set(rroPodatnika);
  set.Dodaj<TPIT11>(kdPod);
  const std::string text = SaveToXmlText(*set);

  struct Watch {
    static bool& Seen() {
      static bool seen = false;
      return seen;
    }
  };
  class TPIT11Watch : public TPIT11 {
   public:
    using TPIT11::TPIT11;
    void InitializeChilds() override {
      TPIT11::InitializeChilds();
      Watch::Seen() = GlobalSettings().Loading();
    }
  };
  TRejestracjaRodzajuFormularza watch(FormularzKogoDataClass<TPIT11Watch>());
  Zestaw loaded(rroPodatnika);
  LoadFromXmlText(*loaded, text);
  EXPECT_TRUE(Watch::Seen());
  EXPECT_FALSE(loaded.gs().Loading());
  // Outside a load a new form does not see it.
  loaded.Dodaj<TPIT11>(kdPod);
  EXPECT_FALSE(Watch::Seen());
}

}  // namespace
}  // namespace calc::test::zestaw
