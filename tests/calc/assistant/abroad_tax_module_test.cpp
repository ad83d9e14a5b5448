// The module of the tax paid abroad on foreign business income, inside the
// library: the business items it follows are stood in for by small nodes
// under the business module that show themselves as business items, as
// the business module's own items will.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/pitzg/pitzg_flat_columns.h"
#include "calc/forms/pitzg/pitzg_sources.h"
#include "calc/transfer/sets/data_transfer_set.h"

namespace calc::assistant {
namespace {

constexpr Currency kZgZl = 10000;

// A business item as the business module will show it.
class TZgTestDG : public TSubNode, public TDGZagranicaView {
 public:
  TKogoDane Kogo = kdPod;
  bool Polska = false;
  std::string Kraj;
  bool Proporcja = true;
  bool Skala = true;
  bool Liniowka = false;

  TKogoDane DGKogo() const override { return Kogo; }
  bool DGPolska() const override { return Polska; }
  std::string DGKraj() const override { return Kraj; }
  bool DGProporcja() const override { return Proporcja; }
  bool DGFormaOpodatSkala() const override { return Skala; }
  bool DGFormaOpodatLiniowka() const override { return Liniowka; }

 protected:
  explicit TZgTestDG(TSysNode* pParent) : TSubNode(pParent, "TZgTestDG") {}
};

// Dialogs that note the messages shown.
class TZgDialogs : public vaxo::TInterfacedObject<vaxo::IAsystentDialogs> {
 public:
  std::vector<std::string> Komunikaty;
  void Zarezerwowana1() noexcept override {}
  std::uint8_t PytanieOKonwersje(std::string_view, bool, bool) noexcept override { return 3; }
  bool PytanieTakNie(std::string_view) noexcept override { return false; }
  std::uint8_t PytanieWybor(std::string_view) noexcept override { return 0; }
  void Komunikat(std::string_view tekst) noexcept override { Komunikaty.emplace_back(tekst); }
  std::uint8_t PytanieOOsobe(std::string_view, vaxo::TKogoDanePIT) noexcept override { return 0; }
  void Zarezerwowana7() noexcept override {}
  std::uint8_t Pytanie(std::string_view) noexcept override { return 0; }
};

class AbroadTaxModule : public ::testing::Test {
 protected:
  void Start(vaxo::TDataTransfer_RodzajRozliczenia kind) {
    set = vaxo::IPtr<vaxo::IDataTransferSet>(NewDataTransferSet(kind)->DataTransferSetIntf());
    asystent->SetAsystentDialogs(dialogs.get());
    ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
    ASSERT_EQ(asystent->Update(), vaxo::S_OK);
  }
  TZgTestDG* DG(TKogoDane kogo, std::string kraj, bool skala = true, bool liniowka = false) {
    auto* item =
        NewNode<TNodeObject<TZgTestDG, TAsyNodeFacade<vaxo::IAsyNode>>>(root->DGZasadyOgolne());
    item->Kogo = kogo;
    item->Kraj = std::move(kraj);
    item->Skala = skala;
    item->Liniowka = liniowka;
    return item;
  }
  TPodatekZaplaconyZaGranicaCol& Module() { return *root->PodatekZaplaconyZaGranica(); }
  // The answers settle through one accepted change, as after a host's add.
  void Synchronize() {
    bool accept = true;
    Module().NotifyChange(&Module(), &Module(), accept);
    ASSERT_TRUE(accept);
  }
  TPodatekZaplaconyZaGranicaItem* Entry(TKogoDane kogo, const std::string& kraj) {
    for (TPodatekZaplaconyZaGranica* osoba : Module().CollectionsOf(kogo))
      if (TPodatekZaplaconyZaGranicaItem* entry = osoba->GetItemKraj(kraj)) return entry;
    return nullptr;
  }
  std::int32_t Entries(TKogoDane kogo) {
    std::int32_t count = 0;
    for (TPodatekZaplaconyZaGranica* osoba : Module().CollectionsOf(kogo))
      count += osoba->ItemCount();
    return count;
  }
  static void Amount(TAsyCurrency* answer, Currency value) {
    ASSERT_EQ(IntfOf<vaxo::IAsyField>(answer)->SetAsVariant(vaxo::TAsyAmount{value}), vaxo::S_OK);
  }
  // The pIndex-th PIT/ZG of pKogo under the return of kind pKind of pOwner.
  TPITZG* Annex(THolderKind kind, TKogoDane owner, TKogoDane kogo, std::int32_t index) {
    THolder* form = root->Holder()->FHolder(kind, owner, false, 0, vaxo::rp_Default);
    if (form == nullptr) return nullptr;
    THolder* annex = form->FHolder(THPITZG, kogo, false, index, vaxo::rp_Default);
    return annex != nullptr ? dynamic_cast<TPITZG*>(annex->Form()) : nullptr;
  }
  // The amount of an answer, read back as an amount or as the text typed.
  static Currency AmountOf(TAsyCurrency* answer) {
    const vaxo::TAsyVariant value = answer->GetAsVariant();
    if (const auto* amount = std::get_if<vaxo::TAsyAmount>(&value)) return amount->Units;
    if (const auto* text = std::get_if<std::string>(&value)) {
      std::string liczba = *text;
      std::replace(liczba.begin(), liczba.end(), ',', '.');
      std::erase(liczba, ' ');
      return static_cast<Currency>(std::llround(std::stold(liczba) * kZgZl));
    }
    return -1;
  }
  static Currency Value(TPoleFormularza* field) {
    return field->Empty() ? -1 : field->AsVariant().AsCurrency();
  }

  vaxo::IPtr<TZgDialogs> dialogs = vaxo::MakeInterfaced<TZgDialogs>();
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
  vaxo::IPtr<vaxo::IDataTransferSet> set;
};

TEST_F(AbroadTaxModule, TwoItemsOfOneCountryInDifferentCaseGiveOneEntry) {
  Start(vaxo::rrPodatnika);
  DG(kdPod, "Niemcy");
  DG(kdPod, "NIEMCY");
  Synchronize();
  EXPECT_EQ(Entries(kdPod), 1);
  ASSERT_NE(Entry(kdPod, "niemcy"), nullptr);
}

// 1 234,56 zł paid in Germany on business income taxed on the scale goes
// to the business row of the German PIT/ZG under the PIT-36; the country is
// written as the item gives it.
TEST_F(AbroadTaxModule, TheScaleTaxGoesToThePITZGOfTheCountryUnderThePIT36) {
  Start(vaxo::rrPodatnika);
  DG(kdPod, "Niemcy");
  Synchronize();
  TPodatekZaplaconyZaGranicaItem* entry = Entry(kdPod, "Niemcy");
  ASSERT_NE(entry, nullptr);
  Amount(entry->FPodatekSkala, 1234 * kZgZl + 5600);
  TPITZG* annex = Annex(THPITSkala, kdPod, kdPod, 0);
  ASSERT_NE(annex, nullptr);
  EXPECT_EQ(annex->Panstwo->AsVariant().AsString(), "Niemcy");
  EXPECT_EQ(Value(annex->PIT36->DG->PITZG_BPodatekDG), 1234 * kZgZl + 5600);
  EXPECT_EQ(Annex(THPITSkala, kdPod, kdPod, 1), nullptr);
  EXPECT_EQ(Module().RequiredSkalaType(kdPod, vaxo::rp_Default), vaxo::rp_PIT36);
}

// The linear tax of 500 zł paid in Czechia goes to the PIT/ZG under the
// PIT-36L; nothing goes to the scale side, whose item is not on the scale.
TEST_F(AbroadTaxModule, TheLinearTaxGoesToThePITZGUnderThePIT36L) {
  Start(vaxo::rrPodatnika);
  DG(kdPod, "Czechy", false, true);
  Synchronize();
  TPodatekZaplaconyZaGranicaItem* entry = Entry(kdPod, "Czechy");
  ASSERT_NE(entry, nullptr);
  Amount(entry->FPodatekLiniowka, 500 * kZgZl);
  TPITZG* annex = Annex(THPIT36L, kdPod, kdPod, 0);
  ASSERT_NE(annex, nullptr);
  EXPECT_EQ(Value(annex->PIT36L->PITZG_PodatekDGLin), 500 * kZgZl);
  EXPECT_EQ(Annex(THPITSkala, kdPod, kdPod, 0), nullptr);
}

TEST_F(AbroadTaxModule, AnEntryForPolandWritesNothing) {
  Start(vaxo::rrPodatnika);
  DG(kdPod, "Polska");
  Synchronize();
  TPodatekZaplaconyZaGranicaItem* entry = Entry(kdPod, "polska");
  ASSERT_NE(entry, nullptr);
  Amount(entry->FPodatekSkala, 100 * kZgZl);
  EXPECT_EQ(Annex(THPITSkala, kdPod, kdPod, 0), nullptr);
}

// An empty entry stays while a proportional item with a form of taxation
// needs its country, and goes with that item.
TEST_F(AbroadTaxModule, AnEmptyEntryLivesAsLongAsTheItemThatNeedsIt) {
  Start(vaxo::rrPodatnika);
  TZgTestDG* item = DG(kdPod, "Francja");
  Synchronize();
  EXPECT_EQ(Entries(kdPod), 1);
  item->Delete();
  Synchronize();
  EXPECT_EQ(Entries(kdPod), 0);
  EXPECT_TRUE(Module().CollectionsOf(kdPod).empty()) << "an empty person's collection goes too";
}

// A person's collection cannot go while a proportional item of the person
// needs it; the host is told why. Once the item is a domestic one it goes.
TEST_F(AbroadTaxModule, APersonsCollectionStaysWhileAProportionalItemNeedsIt) {
  Start(vaxo::rrMalzonkowRazem);
  TZgTestDG* item = DG(kdMal, "Niemcy");
  Synchronize();
  ASSERT_EQ(Module().CollectionsOf(kdMal).size(), 1u);
  vaxo::IPtr<vaxo::IAsyNode> osoba = IntfOf<vaxo::IAsyNode>(Module().CollectionsOf(kdMal)[0]);
  ASSERT_EQ(osoba->Delete(), vaxo::S_OK);
  EXPECT_EQ(Module().CollectionsOf(kdMal).size(), 1u);
  ASSERT_EQ(dialogs->Komunikaty.size(), 1u);
  EXPECT_EQ(dialogs->Komunikaty[0],
            "Nie można usunąć modułu \"Podatek zapłacony za granicą - małżonka\" - podanie tych "
            "danych jest wymagane jak istnieją moduły zagraniczne działalności gospodarczej z "
            "metodą odliczenia proporcjonalnego.");
  item->Proporcja = false;
  item->Polska = true;
  ASSERT_EQ(osoba->Delete(), vaxo::S_OK);
  osoba = nullptr;
  EXPECT_TRUE(Module().CollectionsOf(kdMal).empty());
  EXPECT_EQ(dialogs->Komunikaty.size(), 1u);
}

// Under the joint settlement the spouse's scale tax goes to a PIT/ZG of the
// spouse under the taxpayer's return.
TEST_F(AbroadTaxModule, TheSpousesScaleTaxGoesUnderTheTaxpayersJointReturn) {
  Start(vaxo::rrMalzonkowRazem);
  DG(kdMal, "Austria");
  Synchronize();
  TPodatekZaplaconyZaGranicaItem* entry = Entry(kdMal, "Austria");
  ASSERT_NE(entry, nullptr);
  Amount(entry->FPodatekSkala, 321 * kZgZl);
  TPITZG* annex = Annex(THPITSkala, kdPod, kdMal, 0);
  ASSERT_NE(annex, nullptr);
  EXPECT_EQ(Value(annex->PIT36->DG->PITZG_BPodatekDG), 321 * kZgZl);
  EXPECT_EQ(Annex(THPITSkala, kdPod, kdPod, 0), nullptr);
  EXPECT_EQ(Annex(THPITSkala, kdMal, kdMal, 0), nullptr);
}

// Two PIT/ZG annexes of one country, 300 + 450,50 = 750,50 zł, read back
// into one entry; a second assistant over the same return rebuilds it.
TEST_F(AbroadTaxModule, TwoAnnexesOfOneCountryAreSummedWhenRebuilt) {
  Start(vaxo::rrPodatnika);
  DG(kdPod, "Węgry");
  Synchronize();
  TPodatekZaplaconyZaGranicaItem* entry = Entry(kdPod, "Węgry");
  ASSERT_NE(entry, nullptr);
  Amount(entry->FPodatekSkala, 300 * kZgZl);
  TPITZG* second = nullptr;
  {
    THolder* skala = root->Holder()->FHolder(THPITSkala, kdPod, false, 0, vaxo::rp_Default);
    ASSERT_NE(skala, nullptr);
    THolder* annex = skala->FHolder(THPITZG, kdPod, true, 1, vaxo::rp_Default);
    ASSERT_NE(annex, nullptr);
    second = dynamic_cast<TPITZG*>(annex->Form());
    ASSERT_NE(second, nullptr);
    second->Panstwo->SetAsText("WĘGRY");
    second->PIT36->DG->PITZG_BPodatekDG->SetAsText("450,50");
    root->Holder()->MarkFormsNotCreatedByAssistant();
  }

  TAsystent* other = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> other_intf = IntfOf<vaxo::IAsystent>(other);
  ASSERT_EQ(other_intf->SetZestaw(set.get()), vaxo::S_OK);
  // The business items are read back before the tax abroad.
  auto* item =
      NewNode<TNodeObject<TZgTestDG, TAsyNodeFacade<vaxo::IAsyNode>>>(other->DGZasadyOgolne());
  item->Kraj = "Węgry";
  ASSERT_EQ(other_intf->Update(), vaxo::S_OK);
  std::int32_t count = 0;
  TPodatekZaplaconyZaGranicaItem* rebuilt = nullptr;
  for (TPodatekZaplaconyZaGranica* osoba :
       other->PodatekZaplaconyZaGranica()->CollectionsOf(kdPod)) {
    count += osoba->ItemCount();
    if (!rebuilt) rebuilt = osoba->GetItemKraj("węgry");
  }
  EXPECT_EQ(count, 1);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(AmountOf(rebuilt->FPodatekSkala), 750 * kZgZl + 5000);
  // Written back as one amount into the first annex of the country.
  TPITZG* first = nullptr;
  {
    THolder* skala = other->Holder()->FHolder(THPITSkala, kdPod, false, 0, vaxo::rp_Default);
    ASSERT_NE(skala, nullptr);
    THolder* annex = skala->FHolder(THPITZG, kdPod, false, 0, vaxo::rp_Default);
    ASSERT_NE(annex, nullptr);
    first = dynamic_cast<TPITZG*>(annex->Form());
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Value(first->PIT36->DG->PITZG_BPodatekDG), 750 * kZgZl + 5000);
}

// The demands of the module on the settlement kind: S, an entry of the
// spouse (its country alone makes it hold data); L, a linear amount of
// anybody.
TEST_F(AbroadTaxModule, TheSettlementDemandsFollowTheSpouseAndTheLinearTax) {
  Start(vaxo::rrMalzonkowOsobno);
  DG(kdPod, "Niemcy", true, true);
  TZgTestDG* mal_dg = DG(kdMal, "Niemcy", true, false);
  Synchronize();
  TPodatekZaplaconyZaGranicaItem* pod = Entry(kdPod, "niemcy");
  ASSERT_NE(pod, nullptr);
  ASSERT_NE(Entry(kdMal, "niemcy"), nullptr);
  TPodatekZaplaconyZaGranicaCol& m = Module();
  // S alone.
  EXPECT_EQ(m.RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
  EXPECT_EQ(m.RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
  // S with a linear amount.
  Amount(pod->FPodatekLiniowka, 20 * kZgZl);
  EXPECT_EQ(m.RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowOsobno);
  EXPECT_EQ(m.RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowOsobno);
  // The spouse's item goes, and with it the spouse's empty entry: L alone.
  mal_dg->Delete();
  Synchronize();
  EXPECT_EQ(Entry(kdMal, "niemcy"), nullptr);
  EXPECT_EQ(m.RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroPodatnika);
  EXPECT_EQ(m.RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowOsobno);
  EXPECT_EQ(m.RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
}

}  // namespace
}  // namespace calc::assistant
