// Registration of items in a form wrapper by a transfer map, and the
// lookups by number, symbol, analytic path and item identifier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/forms/form_parts.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "calc/transfer/transfer_global_lists.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "shared/data_transfer_form.h"
#include "shared/exception.h"
#include "support/transfer_test_items.h"
#include "support/transfer_test_models.h"
#include "support/transfer_test_set.h"

namespace calc::test::wrappers {
namespace {

using vaxo::IPtr;

std::string IdOf(const TFormNode* node) {
  return std::string(node->ClassName()) + "_id" + std::to_string(node->ID());
}

// The message of a registration the wrapper refuses.
template <typename F>
std::string Refusal(F&& register_it) {
  try {
    register_it();
  } catch (const vaxo::Exception& e) {
    return e.Message();
  }
  return "<accepted>";
}

// A PIT-37 filled by its map.
struct MappedReturn : ::testing::Test {
  TModeleTransferu modele;
  TMapyTestowe mapy;
  TestSet set;
  TDataTransferForm_* wrapper =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  IPtr<vaxo::IDataTransferForm> intf{wrapper->FormIntf()};
  TPITSkala* pit = static_cast<TPITSkala*>(wrapper->Form());
};

TEST_F(MappedReturn, ItemsAreFoundByNumberSymbolPathAndIdentifier) {
  TDataTransferItem* revenue = wrapper->FindItem(std::uint16_t{12});
  ASSERT_NE(revenue, nullptr);
  EXPECT_EQ(static_cast<TDataTransferItemWithPF*>(revenue)->PF(), pit->Przychod);
  EXPECT_EQ(revenue->GetnrPola(), 12);
  EXPECT_EQ(revenue->GetUserSymbol(), "12");
  EXPECT_EQ(revenue->GetAnalytic(), "PIT37.Przychod");
  EXPECT_EQ(wrapper->FindItem("12"), revenue);
  EXPECT_EQ(wrapper->FindItemByAnalytic("PIT37.Przychod"), revenue);
  // Paths and symbols are compared ignoring letter case.
  EXPECT_EQ(wrapper->FindItemByAnalytic("pit37.PRZYCHOD"), revenue);
  // The identifier of the field, the field's number alone, and the
  // identifiers of the sections above it lead to the first item inside.
  EXPECT_EQ(wrapper->FindItemByItemID(IdOf(pit->Przychod)), revenue);
  EXPECT_EQ(wrapper->FindItemByItemID(std::to_string(pit->Przychod->ID())), revenue);
  EXPECT_EQ(wrapper->FindItemByItemID(IdOf(pit)), revenue);
  EXPECT_EQ(wrapper->FindItemByItemID(IdOf(&set->Zestaw())), revenue);
  EXPECT_EQ(wrapper->FindItemByItemID(IdOf(pit->Sekcja)), wrapper->FindItem("6_1"));
  EXPECT_EQ(wrapper->FindItemByItemID(IdOf(pit->Koszty)), wrapper->FindItem(std::uint16_t{13}));

  // The same through the interface; nil for what is not there.
  IPtr<vaxo::IDataTransferItem> found = intf->FindItem(std::uint16_t{14});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetAnalytic(), "PIT37.Dochod");
  EXPECT_EQ(intf->FindItemByAnalytic("PIT37.Koszty")->GetnrPola(), 13);
  EXPECT_FALSE(intf->FindItem(std::uint16_t{99}));
  EXPECT_FALSE(intf->FindItem("6_3"));
  EXPECT_FALSE(intf->FindItemByAnalytic("PIT37.Brak"));
  // A path no item has is looked up as a symbol.
  EXPECT_EQ(intf->FindItemByAnalytic("20")->GetAnalytic(), "PIT37.Sekcja.Nazwisko");
  EXPECT_EQ(wrapper->FindItemByClassName("TKwota2"), nullptr);
  // Each path is recorded library-wide with the symbol and the wrapper's class.
  std::string symbol, className;
  ASSERT_TRUE(GlobalAnalyticAndSymbolList().FindByAnalytic("PIT37.Dochod", symbol, className));
  EXPECT_EQ(symbol, "14");
  EXPECT_EQ(className, "TDataTransferPITSkala");
}

TEST_F(MappedReturn, IndependentBoxesShareAGroupMadeForThem) {
  // 12, 13, 14; the group 6 with 6_1 and 6_2; the option group 15 with its
  // three boxes; 20 and 21.
  EXPECT_EQ(wrapper->ItemCount(), 12);
  EXPECT_EQ(intf->ItemCount(), 12);
  auto* group = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("6"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetAnalytic(), "PIT37.Sekcja.Pole6_1_parent");
  // The option field was made in the section for the group; the group's
  // identifier is the wrapper's, ending in "_parent".
  ASSERT_NE(group->PF(), nullptr);
  EXPECT_EQ(group->PF()->Parent(), pit->Sekcja);
  const std::string suffix = std::to_string(group->PF()->ID()) + "_parent";
  EXPECT_EQ(wrapper->FindItemByItemID("TDataTransferPITSkala_id" + suffix), group);
  EXPECT_EQ(wrapper->FindItemByItemID(suffix), group);

  auto* box2 = static_cast<TDataTransferBool*>(wrapper->FindItem("6_2"));
  EXPECT_EQ(box2->Bits(), group);
  EXPECT_EQ(box2->GetnrPola(), 0);
  EXPECT_EQ(group->BitsCount(), 2);
  box2->SetAsBool(true);
  EXPECT_EQ(group->GetAsString(), "001");
}

TEST_F(MappedReturn, BoxesOfAnOptionFieldJoinItsItem) {
  auto* group = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("15"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->PF(), pit->Opcje);
  EXPECT_EQ(group->GetAnalytic(), "PIT37.Opcje");
  for (int i = 0; i < 3; ++i) {
    auto* box = static_cast<TDataTransferBool*>(wrapper->FindItem("15_" + std::to_string(i + 1)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Bits(), group);
    EXPECT_EQ(box->Index(), i);
  }
  // The option field is registered once: asked again, its item answers.
  EXPECT_EQ(wrapper->Add("15", pit->Opcje, "PIT37.InnaSciezka"), group);
  EXPECT_EQ(wrapper->ItemCount(), 12);
}

TEST_F(MappedReturn, PlaceholdersBecomePrintedNumbers) {
  const std::string text = "Poz. " + pit->Przychod->NumerPola() + ", " + pit->Pole6_2->NumerPola() +
                           ", " + pit->Opcja(1)->NumerPola() + ".";
  // A box of independent boxes shows its group's number, a box of an option
  // field its group.
  EXPECT_EQ(ExpandPozPlaceholders(set.set, text, pemNumber), "Poz. 12, 6, 15.");
  EXPECT_EQ(ExpandPozPlaceholders(set.set, "W " + pit->Pole6_2->NumerPola(), pemNumberWithForm),
            "W 6_2 w PIT-37");
  // A section leads to the first item registered inside it.
  EXPECT_EQ(ExpandPozPlaceholders(set.set, "<poz_" + IdOf(pit->Sekcja) + ">", pemNumber), "6");
}

TEST_F(MappedReturn, PartsRecordTheBoxesRegisteredWhileOpen) {
  ASSERT_EQ(wrapper->FormPartCount(), 1);
  IPtr<vaxo::IDataTransferFormV2> v2 = intf.As<vaxo::IDataTransferFormV2>();
  ASSERT_TRUE(v2);
  EXPECT_EQ(v2->FormPartCount(), 1);
  IPtr<vaxo::IFormPart> part;
  ASSERT_EQ(v2->GetFormParts(0, &part), vaxo::S_OK);
  EXPECT_EQ(part->GetCaptionShort(), "A");
  EXPECT_EQ(part->GetCaptionLong(), "Dochody");
  // Only the yes/no positions, although amounts were registered too.
  ASSERT_EQ(part->AnalyticsIDCount(), 2);
  EXPECT_EQ(part->GetAnalyticsID(0), "PIT37.Sekcja.Pole6_1");
  EXPECT_EQ(part->GetAnalyticsID(1), "PIT37.Sekcja.Pole6_2");
  EXPECT_EQ(part->GetAnalyticsID(2), "");
  IPtr<vaxo::IFormPart> none;
  EXPECT_EQ(v2->GetFormParts(1, &none), vaxo::E_FAIL);
  EXPECT_EQ(LastMessage(), "Indeks listy poza zakresem (1)");
  part.reset();
  v2.reset();
}

TEST_F(MappedReturn, ADuplicateOrEmptyKeyIsRefusedByName) {
  struct Case {
    const char* name;
    std::function<void()> add;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"number", [&] { wrapper->Add(12, pit->Wolne, "PIT37.Wolne"); }, "Powtórzenie symbolu: 12"},
      {"symbol in other letter case",
       [&] {
         wrapper->Add("abc", vaxo::dtt_Text, "PIT37.Tekst1");
         wrapper->Add("ABC", vaxo::dtt_Text, "PIT37.Tekst2");
       },
       "Powtórzenie symbolu: ABC"},
      {"path", [&] { wrapper->Add(40, pit->Wolne, "PIT37.Przychod"); },
       "Powtórzenie klasy analitycznej: PIT37.Przychod"},
      {"field bound twice", [&] { wrapper->Add(41, pit->Koszty, "PIT37.KosztyRaz2"); },
       "Powtórzenie identyfikatora: " + IdOf(pit->Koszty)},
      {"empty symbol", [&] { wrapper->Add("", vaxo::dtt_Text, "PIT37.BezSymbolu"); },
       "Pusty symbol dla: PIT37.BezSymbolu"},
      {"empty path", [&] { wrapper->Add(42, pit->Wolne, ""); }, "Pusta klasa analityczna dla: 42"},
      {"alias equal to a symbol", [&] { wrapper->AA("13", wrapper->FindItem("12")); },
       "Lista nie zezwala na duplikaty: 13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t count = wrapper->ItemCount();
    EXPECT_EQ(Refusal(c.add), c.message);
    // A refused item leaves nothing behind (the case of two adds keeps the
    // first).
    EXPECT_LE(wrapper->ItemCount(), count + 1);
  }
  // The free position stays free for a correct registration.
  EXPECT_NE(wrapper->Add(40, pit->Wolne, "PIT37.Wolne"), nullptr);
  EXPECT_EQ(wrapper->FindItemByItemID(IdOf(pit->Wolne))->GetnrPola(), 40);
}

TEST_F(MappedReturn, AnAliasIsAFurtherSymbol) {
  TDataTransferItem* income = wrapper->FindItem(std::uint16_t{14});
  EXPECT_EQ(wrapper->AA("D14", income), income);
  EXPECT_EQ(wrapper->FindItem("d14"), income);
  EXPECT_EQ(income->AliasCount(), 1);
  EXPECT_EQ(income->GetAlias(0), "D14");
}

TEST_F(MappedReturn, AFieldInsideAnotherTakesItsIdentifierOver) {
  // An item for a box of the option field, registered first, holds the
  // option field's identifier as the first item inside it; the option
  // field's own item then takes it over.
  TestSet other;
  TDataTransferForm_* bare =
      UtworzFormularzZestawu(*other.set, TRodzajFormularzaZestawu::PIT38, kdPod);
  IPtr<vaxo::IDataTransferForm> hold(bare->FormIntf());
  TDataTransferItem* box = bare->Add(31, pit->Opcja(0), "X.Box");
  EXPECT_EQ(bare->FindItemByItemID(IdOf(pit->Opcje)), box);
  TDataTransferItem* option = bare->Add("30", pit->Opcje, "X.Opcje");
  EXPECT_EQ(bare->FindItemByItemID(IdOf(pit->Opcje)), option);
  EXPECT_EQ(bare->FindItemByItemID(IdOf(pit->Opcja(0))), box);
}

// ---------------------------------------------------------------------------
// Position tables and sub-fields, on a PIT-38 without a map

// Takes the place of the library's PIT-38 map: the tests bind by hand.
void MapaPustaPIT38(TFormularz*, TDataTransferForm*) {}

struct BareReturn : ::testing::Test {
  TModeleTransferu modele;
  TRejestracjaMapyTransferu bezMapy{"TransferPIT38", &MapaPustaPIT38};
  TestSet set;
  TDataTransferForm_* wrapper =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT38, kdPod);
  IPtr<vaxo::IDataTransferForm> intf{wrapper->FormIntf()};
  TPIT38* pit = static_cast<TPIT38*>(wrapper->Form());
};

TEST_F(BareReturn, AKindWithoutMapGetsNoItems) { EXPECT_EQ(wrapper->ItemCount(), 0); }

TEST_F(BareReturn, APositionTableNamesThePositions) {
  wrapper->AddTransferArray({{1047, "1047", "47a", "T.Kwota"}, {48, "48", "", "T.Opis"}});
  TDataTransferItem* amount = wrapper->Add(pit->Kwota, "T.Kwota");
  EXPECT_EQ(amount->GetSymbol(), "1047");
  EXPECT_EQ(amount->GetnrPola(), 1047);
  EXPECT_EQ(amount->GetUserSymbol(), "47a");
  TDataTransferItem* text = wrapper->Add(pit->Opis, "T.Opis");
  EXPECT_EQ(text->GetSymbol(), "48");
  EXPECT_EQ(text->GetUserSymbol(), "48");
  vaxo::TNrPola_Analytic_Record row;
  ASSERT_TRUE(wrapper->FindTransferRec("t.kwota", row));
  EXPECT_EQ(row.UserSymbol, "47a");
  EXPECT_FALSE(wrapper->FindTransferRec("T.Brak", row));
}

TEST_F(BareReturn, AFieldOfTheFormKeepsItsSymbolAndTakesItsRowsCaption) {
  // A row names a position as printed ("44c_1"), while the map binds it
  // under the symbol its group needs (3044_1): the bound symbol stays.
  wrapper->AddTransferArray({{0, "48a", "", "T.Kwota"}});
  TDataTransferItem* amount = wrapper->Add(48, pit->Kwota, "T.Kwota");
  EXPECT_EQ(amount->GetSymbol(), "48");
  EXPECT_EQ(amount->GetUserSymbol(), "48a");
}

TEST_F(BareReturn, TheFirstTableRefusesARepeatedPathAndLaterOnesKeepTheFirstRow) {
  EXPECT_EQ(Refusal([&] {
              wrapper->AddTransferArray({{1, "1", "", "T.A"}, {2, "2", "", "t.a"}});
            }),
            "Lista nie zezwala na duplikaty: t.a");
  wrapper->AddTransferArray({{1, "1", "1a", "T.A"}});
  wrapper->AddTransferArray({{2, "2", "2a", "T.A"}, {3, "3", "", "T.B"}});
  vaxo::TNrPola_Analytic_Record row;
  ASSERT_TRUE(wrapper->FindTransferRec("T.A", row));
  EXPECT_EQ(row.UserSymbol, "1a");
  ASSERT_TRUE(wrapper->FindTransferRec("T.B", row));
  EXPECT_EQ(row.nrPola, 3);
}

TEST_F(BareReturn, ASubFieldIsFoundByItsPathAndByItsParentsPath) {
  TDataTransferItem* parent = wrapper->Add(12, pit->Kwota, "P");
  TDataTransferItem* sub = parent->AddSubfield("12a", pit->Opis, "A");
  EXPECT_EQ(sub->GetSymbol(), "1012");
  EXPECT_EQ(sub->GetnrPola(), 1012);
  EXPECT_EQ(sub->GetUserSymbol(), "12a");
  EXPECT_EQ(wrapper->FindItemByAnalytic("A"), sub);
  EXPECT_EQ(wrapper->FindItemByAnalytic("P/A"), sub);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{1012}), sub);
  EXPECT_EQ(sub->ParentItem(), parent);
}

TEST_F(BareReturn, AFreeStandingItemTakesTheTablesSymbol) {
  wrapper->AddTransferArray({{7, "", "7b", "T.Wolny"}});
  TDataTransferItem* item = wrapper->Add(vaxo::dtt_Text, "T.Wolny");
  EXPECT_EQ(item->GetSymbol(), "7");
  EXPECT_EQ(item->GetnrPola(), 7);
  EXPECT_EQ(item->GetUserSymbol(), "7b");
  item->SetAsString("tekst");
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{7})->GetAsString(), "tekst");
}

TEST_F(BareReturn, SectionCountsArePublishedLibraryWide) {
  TDataTransferForm::AddSectionCountInfo(6, "cTEST.Dziecko_%N");
  std::int32_t value = 0;
  ASSERT_TRUE(GlobalIntegerValuesList().Find("ctest.dziecko_%n", value));
  EXPECT_EQ(value, 6);
}

}  // namespace
}  // namespace calc::test::wrappers
