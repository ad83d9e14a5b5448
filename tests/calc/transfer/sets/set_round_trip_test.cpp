// A heavy joint return with every input position of every form filled,
// saved and loaded back: as a tree of the form collection, and position by
// position through the interface as the program keeps a return. Nothing the
// user typed may change on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "support/every_input_fill.h"
#include "support/test_paths.h"

namespace calc::test::obieg {
namespace {

using vaxo::IPtr;

struct ZestawIntf {
  explicit ZestawIntf(vaxo::TDataTransfer_RodzajRozliczenia kind)
      : impl(NewDataTransferSet(kind)), intf(impl->DataTransferSetIntf()) {}
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

// The forms of the heavy joint return, as the program reaches them.
struct Formularze {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferPITO> pito;
  IPtr<vaxo::IDataTransferPITD> pitd;
  std::vector<IPtr<vaxo::IDataTransferForm>> informacje;

  std::vector<vaxo::IDataTransferForm*> Wszystkie() const {
    std::vector<vaxo::IDataTransferForm*> all{pit.get(), pito.get(), pitd.get()};
    for (const auto& f : informacje) all.push_back(f.get());
    return all;
  }
};

// The return's forms: created with CreateNew, or found without it.
Formularze Pobierz(vaxo::IDataTransferSet* set, bool create) {
  Formularze f;
  EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, create, vaxo::rp_PIT36, &f.pit), vaxo::S_OK);
  if (!f.pit) return f;
  EXPECT_EQ(f.pit->GetDataTransferPITO(0, create, &f.pito), vaxo::S_OK);
  EXPECT_EQ(f.pit->GetDataTransferPITD(0, create, &f.pitd), vaxo::S_OK);
  for (const vaxo::TKogoDanePIT kogo : {vaxo::kogo_podatnika, vaxo::kogo_malzonka}) {
    for (std::int32_t i = 0; i < (kogo == vaxo::kogo_podatnika ? 3 : 2); ++i) {
      IPtr<vaxo::IDataTransferPIT11> pit11;
      EXPECT_EQ(set->GetPIT11_24(kogo, i, create, &pit11), vaxo::S_OK);
      f.informacje.emplace_back(pit11.get());
    }
    IPtr<vaxo::IDataTransferPIT8C> pit8c;
    EXPECT_EQ(set->GetPIT8C_9(kogo, 0, create, &pit8c), vaxo::S_OK);
    f.informacje.emplace_back(pit8c.get());
    IPtr<vaxo::IDataTransferPIT40A11A> pit40a;
    EXPECT_EQ(set->GetPIT40A11A_19(kogo, 0, create, &pit40a), vaxo::S_OK);
    f.informacje.emplace_back(pit40a.get());
    IPtr<vaxo::IDataTransferPITR> pitr;
    EXPECT_EQ(set->GetPITR_19(kogo, 0, create, &pitr), vaxo::S_OK);
    f.informacje.emplace_back(pitr.get());
  }
  return f;
}

using every_input::WypelnijPola;
using every_input::WypelnijPozycje;

// What the program keeps of a return: each item's emptiness and text, by
// form and analytic path.
using Migawka = std::map<std::string, std::string>;

Migawka Zrob(const Formularze& f) {
  Migawka m;
  int n = 0;
  for (vaxo::IDataTransferForm* form : f.Wszystkie()) {
    ++n;
    if (form == nullptr) continue;
    for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
      IPtr<vaxo::IDataTransferItem> item = form->GetItem(i);
      if (item->DataType() == vaxo::dtt_Bits) continue;
      const std::string klucz = std::to_string(n) + ":" + item->GetAnalytic();
      // A saved box keeps only whether it is ticked: one left unticked may
      // come back empty, which the user sees the same.
      if (item->DataType() == vaxo::dtt_Bool) {
        bool ticked = false;
        item->GetAsBool(&ticked);
        m[klucz] = ticked ? "tak" : "nie";
        continue;
      }
      bool empty = true;
      item->GetIsEmpty(&empty);
      std::string text;
      item->GetAsString(&text);
      m[klucz] = empty ? "<pusta>" : text;
    }
  }
  return m;
}

// Every item kept before reads the same after: each one that differs is
// named with both values.
void ExpectTheSameReturn(const Migawka& przed, const Migawka& po) {
  for (const auto& [klucz, wartosc] : przed) {
    const auto it = po.find(klucz);
    const std::string inna = it == po.end() ? "<brak>" : it->second;
    if (inna != wartosc) ADD_FAILURE() << klucz << ": " << wartosc << " -> " << inna;
  }
}

// Every input position of the return's forms, then every input field of its
// forms other than the PIT itself, with different values; then calculated.
// The counts are of the positions and of the fields filled.
struct Wypelnienie {
  int pozycje = 0;
  int pola = 0;
};

Wypelnienie WypelnijCaly(ZestawIntf& zrodlo, const Formularze& f) {
  Wypelnienie w;
  int k = 0;
  for (vaxo::IDataTransferForm* form : f.Wszystkie()) {
    EXPECT_NE(form, nullptr);
    if (form != nullptr) w.pozycje += WypelnijPozycje(form, k);
  }
  TZestawFormularzy* zestaw = zrodlo.impl->Zestaw();
  for (int i = 0; i < zestaw->GetCountWithoutCalcInvok(); ++i) {
    TFormularz* form = zestaw->GetItem(i);
    if (form->ClassName() != "TPITSkala") w.pola += WypelnijPola(form, k);
  }
  EXPECT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  return w;
}

// What a person opening the return sees of each field: its errors, and
// whether a box is ticked (one not ticked looks the same empty or
// unticked); by the field's place in the tree (class names and child
// indexes). An error names positions with the identifiers of this set's
// nodes, which differ from set to set, so those are left out. Nothing is
// calculated to read it.
using StanPol = std::map<std::string, std::string>;

void ZbierzStan(TFormNode* node, const std::string& miejsce, StanPol& out) {
  std::string stan;
  if (node->Is<TEnumItem>()) {
    // A group's box shows the group's choice.
    stan = static_cast<TEnumItem*>(node)->Value() ? "tak" : "nie";
  } else if (node->Is<TPFLogiczne>()) {
    const bool ticked =
        static_cast<TPFLogiczne*>(node)->RawValue() && !node->GetIsEmptyWithoutCalculation();
    stan = ticked ? "tak" : "nie";
  }
  if (node->ErrorCount() > 0) {
    static const std::regex identyfikator("_id[0-9]+>");
    TErrors* bledy = node->Errors();
    for (int i = 0; i < bledy->Count(); ++i)
      stan += " | " + std::regex_replace(bledy->GetError(i)->Text(), identyfikator, ">");
  }
  if (!stan.empty()) out[miejsce] = stan;
  for (int i = 0; i < node->ChildCount(); ++i) {
    TFormNode* child = node->GetChilds(i);
    ZbierzStan(child,
               miejsce + "/" + std::string(child->ClassName()) + "[" + std::to_string(i) + "]",
               out);
  }
}

// The boxes the calculation answered with no: saved as an empty box is.
int OdznaczonePrzezObliczenie(TFormNode* node) {
  int n = 0;
  if (node->Is<TPFLogiczne>()) {
    auto* kratka = static_cast<TPFLogiczne*>(node);
    n += !kratka->GetIsEmptyWithoutCalculation() && !kratka->RawValue() &&
         kratka->LastUpdateBy() == lubCalculations;
  }
  for (int i = 0; i < node->ChildCount(); ++i) n += OdznaczonePrzezObliczenie(node->GetChilds(i));
  return n;
}

StanPol Stan(TFormNode& root) {
  StanPol out;
  ZbierzStan(&root, "", out);
  return out;
}

}  // namespace

TEST(SetRoundTrip, AHeavyJointReturnComesBackWholeFromItsTree) {
  ZestawIntf zrodlo(vaxo::rrMalzonkowRazem);
  const Formularze f = Pobierz(zrodlo.intf.get(), true);
  ASSERT_TRUE(f.pit && f.pito && f.pitd);
  const auto [pozycje, pola] = WypelnijCaly(zrodlo, f);
  TZestawFormularzy* zestaw = zrodlo.impl->Zestaw();
  const Migawka przed = Zrob(f);
  const std::string tekst = SaveToXmlText(*zestaw);
  // Every modelled form had its input positions filled.
  EXPECT_GT(pozycje, 700);
  EXPECT_GT(pola, 500);

  ZestawIntf cel(vaxo::rrMalzonkowRazem);
  ASSERT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(*cel.impl->Zestaw(), tekst);
  ASSERT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  // The loaded forms are the set's forms: found without CreateNew, and not
  // doubled by a getter with it.
  const Formularze g = Pobierz(cel.intf.get(), false);
  ASSERT_TRUE(g.pit && g.pito && g.pitd);
  for (const auto& form : g.informacje) EXPECT_TRUE(form);
  const Formularze h = Pobierz(cel.intf.get(), true);
  EXPECT_EQ(h.Wszystkie(), g.Wszystkie());
  EXPECT_EQ(cel.impl->Zestaw()->GetCountWithoutCalcInvok(), zestaw->GetCountWithoutCalcInvok());
  ASSERT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
  ExpectTheSameReturn(przed, Zrob(g));
}

// Opened, a saved return shows what it showed when saved: no error the
// calculation did not report then, and every box the calculation left
// unticked still unticked, though the file writes it as it writes an empty
// one (the boxes the user emptied stay empty: the box tests check that).
// Nothing is held as the user's edit in progress either. A joint PIT-36
// with three PIT-11 forms, a child on the PIT/O and the spouses' internet
// expenses, filled as a person fills it.
TEST(SetRoundTrip, AnOpenedReturnShowsTheErrorsAndBoxesItWasSavedWith) {
  ZestawIntf zrodlo(vaxo::rrMalzonkowRazem);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(zrodlo.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITO> pito_intf;
  ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito_intf), vaxo::S_OK);
  auto* pito = static_cast<pito::TPITO*>(ImplOf<TDataTransferForm>(pito_intf.get())->Formularz());
  pito->PITO_PESELDziecka(1)->SetAsVariant(Variant::FromString("10221512341"));
  pito->PITO_ImieDziecka(1)->SetAsVariant(Variant::FromString("Zuzanna"));
  pito->PITO_NazwiskoDziecka(1)->SetAsVariant(Variant::FromString("Wójcik-Łęcka"));
  pito->PITO_DataUrDziecka(1)->SetAsVariant(Variant::FromDate(40224.0));  // 15 February 2010
  pito->PitPodatnik(kdPod)->PITO_OdliczenieCalyRok(1)->SetAsVariant(Variant::FromBoolean(true));
  for (const TKogoDane kogo : {kdPod, kdMal})
    pito->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kogo)
        ->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa->SetAsVariant(
            Variant::FromCurrency(Zlote(760)));
  // Revenue, costs and the advance of each PIT-11, in złoty.
  struct Pit11 {
    vaxo::TKogoDanePIT kogo;
    std::int32_t nr;
    std::int64_t przychod, koszty, zaliczka;
  };
  for (const Pit11& p : {Pit11{vaxo::kogo_podatnika, 0, 64000, 1335, 5400},
                         Pit11{vaxo::kogo_podatnika, 1, 12000, 1335, 900},
                         Pit11{vaxo::kogo_malzonka, 0, 41000, 1668, 3100}}) {
    IPtr<vaxo::IDataTransferPIT11> intf;
    ASSERT_EQ(zrodlo.intf->GetPIT11_24(p.kogo, p.nr, true, &intf), vaxo::S_OK);
    auto* pit11 = static_cast<TPIT11*>(ImplOf<TDataTransferForm>(intf.get())->Formularz());
    pit11->SPKraj->PrzychodSP->SetAsVariant(Variant::FromCurrency(Zlote(p.przychod)));
    pit11->SPKraj->KosztUstawaSP->SetAsVariant(Variant::FromCurrency(Zlote(p.koszty)));
    pit11->SP->ZaliczkaSP->SetAsVariant(Variant::FromCurrency(Zlote(p.zaliczka)));
  }
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  TZestawFormularzy* zestaw = zrodlo.impl->Zestaw();
  const StanPol przed = Stan(*zestaw);
  const std::string tekst = SaveToXmlText(*zestaw);
  // The calculation unticked boxes on every form (the PIT-11's crossings
  // of the identifier not given among them).
  EXPECT_GT(OdznaczonePrzezObliczenie(zestaw), 10);

  ZestawIntf cel(vaxo::rrMalzonkowRazem);
  ASSERT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(*cel.impl->Zestaw(), tekst);
  ASSERT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  const StanPol po = Stan(*cel.impl->Zestaw());
  for (const auto& [miejsce, stan] : przed) {
    const auto it = po.find(miejsce);
    EXPECT_EQ(it == po.end() ? "<brak>" : it->second, stan) << miejsce;
  }
  for (const auto& [miejsce, stan] : po)
    EXPECT_TRUE(przed.contains(miejsce)) << miejsce << ": " << stan;
  EXPECT_EQ(cel.impl->Zestaw()->GlobalSettings().ShortLockFieldCount(), 0);
}

}  // namespace calc::test::obieg

namespace calc::test::obieg {
namespace {

// Each element whose attributes differ between two saved texts, by its path
// of element names, with both attribute lists.
void RoznicePolozen(pugi::xml_node a, pugi::xml_node b, const std::string& path,
                    std::vector<std::string>& out) {
  auto attrs = [](pugi::xml_node n) {
    std::string s;
    for (pugi::xml_attribute at : n.attributes())
      s += std::string(" ") + at.name() + "=\"" + at.value() + "\"";
    return s;
  };
  const std::string here = path + "/" + (a ? a.name() : b.name());
  if (!a || !b) {
    out.push_back(here + (a ? " only in first" : " only in second"));
    return;
  }
  if (attrs(a) != attrs(b)) out.push_back(here + ":" + attrs(a) + " ->" + attrs(b));
  pugi::xml_node ca = a.first_child(), cb = b.first_child();
  while (ca || cb) {
    RoznicePolozen(ca, cb, here, out);
    if (ca) ca = ca.next_sibling();
    if (cb) cb = cb.next_sibling();
  }
}

// An element's attributes but one, as text.
std::string Atrybuty(pugi::xml_node n, std::string_view bez) {
  std::string s;
  for (pugi::xml_attribute at : n.attributes())
    if (at.name() != bez) s += std::string(" ") + at.name() + "=\"" + at.value() + "\"";
  return s;
}

struct Roznica {
  std::string path;
  pugi::xml_node a;
  pugi::xml_node b;
};

// The pairs of elements whose attributes differ, by path of element names.
void RoznicePar(pugi::xml_node a, pugi::xml_node b, const std::string& path,
                std::vector<Roznica>& out) {
  const std::string here = path + "/" + (a ? a.name() : b.name());
  if (!a || !b || Atrybuty(a, {}) != Atrybuty(b, {})) out.push_back({here, a, b});
  if (!a || !b) return;
  pugi::xml_node ca = a.first_child(), cb = b.first_child();
  while (ca || cb) {
    RoznicePar(ca, cb, here, out);
    if (ca) ca = ca.next_sibling();
    if (cb) cb = cb.next_sibling();
  }
}

// The values saved on the forms (elements named by a form's class).
void WartosciFormularzy(pugi::xml_node n, std::set<std::string>& out, bool formularz = false) {
  formularz = formularz || std::string_view(n.name()).substr(0, 4) != "node";
  if (formularz && n.attribute("value")) out.insert(n.attribute("value").value());
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    WartosciFormularzy(c, out, formularz);
}

std::string ZaladujIZapisz(const std::string& tekst) {
  ZestawIntf cel(vaxo::rrMalzonkowRazem);
  EXPECT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(*cel.impl->Zestaw(), tekst);
  EXPECT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  const Formularze g = Pobierz(cel.intf.get(), false);
  EXPECT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
  return SaveToXmlText(*cel.impl->Zestaw());
}

std::vector<std::string> Roznice(const std::string& a, const std::string& b) {
  pugi::xml_document da, db;
  EXPECT_TRUE(da.load_string(a.c_str()));
  EXPECT_TRUE(db.load_string(b.c_str()));
  std::vector<std::string> out;
  RoznicePolozen(da.document_element(), db.document_element(), "", out);
  return out;
}

void ExpectSameText(const std::string& a, const std::string& b, const char* what) {
  if (a == b) return;
  const std::vector<std::string> out = Roznice(a, b);
  std::string all;
  for (const auto& line : out) all += line + "\n";
  ADD_FAILURE() << what << ": " << out.size() << " elements differ\n" << all;
}

}  // namespace

TEST(SetRoundTrip, SavingALoadedReturnGivesTheSameText) {
  ZestawIntf zrodlo(vaxo::rrMalzonkowRazem);
  const Formularze f = Pobierz(zrodlo.intf.get(), true);
  ASSERT_TRUE(f.pit && f.pito && f.pitd);
  WypelnijCaly(zrodlo, f);
  TZestawFormularzy* zestaw = zrodlo.impl->Zestaw();
  const std::string pierwszy = SaveToXmlText(*zestaw);
  const std::string drugi = ZaladujIZapisz(pierwszy);
  const std::string trzeci = ZaladujIZapisz(drugi);
  // The first save of a set filled by hand is not yet a loaded one, and may
  // differ from the second in two ways only, both by the loading rules:
  // - a box left unticked saves only that it is not ticked, and comes back
  //   empty unless the calculation unticks it again;
  // - each person's master copy of his identification data (the set's own
  //   node, not a form) is written by the forms' identification fields as
  //   they are read, so that a return saved before the copy was kept gets it
  //   from its forms. This set fills every form with a different name, so
  //   the copy ends with the last form's; with the program's buffer of
  //   identification data on, the forms and the copy are one value anyway.
  // Nothing may come back as typed by the user that was not typed so, and
  // no value may appear that was not on one of the forms.
  pugi::xml_document da;
  pugi::xml_document db;
  ASSERT_TRUE(da.load_string(pierwszy.c_str()));
  ASSERT_TRUE(db.load_string(drugi.c_str()));
  std::set<std::string> wpisane;
  for (pugi::xml_node c = da.document_element().first_child(); c; c = c.next_sibling())
    WartosciFormularzy(c, wpisane);
  const std::string kopia = "node" + std::to_string(zestaw->Podatnicy->ID());
  std::vector<Roznica> roznice;
  RoznicePar(da.document_element(), db.document_element(), "", roznice);
  for (const Roznica& r : roznice) {
    ASSERT_TRUE(r.a && r.b) << r.path;
    EXPECT_NE(r.b.attribute("lastupdateby").as_int(), 1) << r.path;
    const std::string przed = r.a.attribute("value").value();
    const std::string po = r.b.attribute("value").value();
    if (r.path.find("/" + kopia + "/") != std::string::npos) {
      if (!po.empty()) {
        EXPECT_TRUE(wpisane.contains(po)) << r.path << ": " << po;
      }
      continue;
    }
    // Elsewhere only a box saved unticked (not by the user), which comes
    // back empty and is saved as a plain element.
    EXPECT_TRUE(r.a.attribute("value") && przed.empty()) << r.path;
    EXPECT_NE(r.a.attribute("lastupdateby").as_int(), 1) << r.path;
    EXPECT_FALSE(r.b.first_attribute()) << r.path;
  }
  // From then on a loaded return saves to the same text every time.
  ExpectSameText(drugi, trzeci, "third save");
}

}  // namespace calc::test::obieg

namespace calc::test::obieg {
namespace {

struct Zapis {
  std::size_t form;
  std::string analytic;
  std::string text;
  std::string rows;
};

// An item's value through the getter of its type, as text that Wpisz
// writes back through the setter of the same type.
std::string Wartosc(vaxo::IDataTransferItem* item) {
  switch (item->DataType()) {
    case vaxo::dtt_Bool: {
      bool b = false;
      item->GetAsBool(&b);
      return b ? "1" : "0";
    }
    case vaxo::dtt_DateTime: {
      vaxo::TDateTime d = 0;
      item->GetAsDate(&d);
      return std::to_string(static_cast<std::int64_t>(d));
    }
    case vaxo::dtt_Currency: {
      vaxo::Currency c = 0;
      item->GetAsCurr(&c);
      return std::to_string(c);
    }
    default: {
      std::string text;
      item->GetAsString(&text);
      return text;
    }
  }
}

vaxo::HResult Wpisz(vaxo::IDataTransferItem* item, const std::string& text) {
  switch (item->DataType()) {
    case vaxo::dtt_Bool:
      return item->SetAsBool(text == "1");
    case vaxo::dtt_DateTime:
      return item->SetAsDate(static_cast<vaxo::TDateTime>(std::stoll(text)));
    case vaxo::dtt_Currency:
      return item->SetAsCurr(std::stoll(text));
    default:
      return item->SetAsString(text);
  }
}

}  // namespace

// A PIT/O amount that also takes a share from another form (the returned
// benefits of a PIT-40A/11A land in 21a): its value is the user's entry
// plus the share. Saved as a bare value it would come back as the user's
// entry and get the share once more; saved with its adding machine's rows
// it comes back whole.
TEST(SetRoundTrip, APITOAmountWithAShareFromAnotherFormComesBackWhole) {
  constexpr std::string_view k21a =
      "PITO.Podatnik.PITO_ZwrotSwiadczen.PITO_pp1ZwrotSwiadczen.Kwota";
  constexpr vaxo::Currency kWpisane = 1000 * 10000;  // 1 000,00 zł typed by the user
  // The taxpayer's PIT-40A/11A: after the three PIT-11 and the PIT-8C.
  constexpr std::size_t kPIT40A = 4;
  vaxo::Currency przed = 0;
  std::string rows;
  {
    ZestawIntf zrodlo(vaxo::rrMalzonkowRazem);
    const Formularze f = Pobierz(zrodlo.intf.get(), true);
    ASSERT_TRUE(f.pit && f.pito);
    int k = 0;
    ASSERT_TRUE(f.informacje.size() > kPIT40A && f.informacje[kPIT40A]);
    WypelnijPozycje(f.informacje[kPIT40A].get(), k);
    IPtr<vaxo::IDataTransferItem> item = f.pito->FindItemByAnalytic(k21a);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->SetAsCurr(kWpisane), vaxo::S_OK);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    item->GetAsCurr(&przed);
    // The share is there: more than the entry, held as a calculated row.
    ASSERT_GT(przed, kWpisane);
    ASSERT_EQ(item->GetSumatorObliczeniowki(&rows), vaxo::S_OK);
    ASSERT_NE(rows.find("true"), std::string::npos) << rows;
  }
  ZestawIntf cel(vaxo::rrMalzonkowRazem);
  ASSERT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  const Formularze g = Pobierz(cel.intf.get(), true);
  int k = 0;
  ASSERT_TRUE(g.informacje.size() > kPIT40A && g.informacje[kPIT40A]);
  WypelnijPozycje(g.informacje[kPIT40A].get(), k);
  IPtr<vaxo::IDataTransferItem> item = g.pito->FindItemByAnalytic(k21a);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->SetSumatorObliczeniowki(rows), vaxo::S_OK);
  ASSERT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  ASSERT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
  vaxo::Currency po = 0;
  item->GetAsCurr(&po);
  EXPECT_EQ(po, przed);
  // The user's own entry is still one row of 1 000,00 zł beside the share.
  IPtr<vaxo::IDataTransferSumator> sumator;
  ASSERT_EQ(item->GetDataTransferSumator(&sumator), vaxo::S_OK);
  int wlasne = 0;
  for (std::int32_t i = 0; i < sumator->Count(); ++i) {
    IPtr<vaxo::IDataTransferSumatorItem> row;
    ASSERT_EQ(sumator->GetItem(i, &row), vaxo::S_OK);
    if (!row->GetCalculated()) ++wlasne;
  }
  EXPECT_EQ(wlasne, 1);
}

TEST(SetRoundTrip, AHeavyJointReturnComesBackWholeThroughTheInterface) {
  std::vector<Zapis> zapis;
  Migawka przed;
  {
    ZestawIntf zrodlo(vaxo::rrMalzonkowRazem);
    const Formularze f = Pobierz(zrodlo.intf.get(), true);
    ASSERT_TRUE(f.pit && f.pito && f.pitd);
    int k = 0;
    for (vaxo::IDataTransferForm* form : f.Wszystkie()) WypelnijPozycje(form, k);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    przed = Zrob(f);
    const auto all = f.Wszystkie();
    for (std::size_t n = 0; n < all.size(); ++n)
      for (std::int32_t i = 0; i < all[n]->ItemCount(); ++i) {
        IPtr<vaxo::IDataTransferItem> item = all[n]->GetItem(i);
        bool result = true, empty = true;
        item->IsResultField(&result);
        item->GetIsEmpty(&empty);
        if (result || empty || item->DataType() == vaxo::dtt_Bits) continue;
        // An amount with adding-machine rows is saved as its rows: its
        // value may hold shares other forms add again after loading.
        std::string rows;
        item->GetSumatorObliczeniowki(&rows);
        zapis.push_back({n, item->GetAnalytic(), Wartosc(item.get()), rows});
      }
  }
  ZestawIntf cel(vaxo::rrMalzonkowRazem);
  ASSERT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  const Formularze g = Pobierz(cel.intf.get(), true);
  const auto all = g.Wszystkie();
  for (const Zapis& z : zapis) {
    IPtr<vaxo::IDataTransferItem> item = all[z.form]->FindItemByAnalytic(z.analytic);
    ASSERT_TRUE(item) << z.analytic;
    if (!z.rows.empty())
      EXPECT_EQ(item->SetSumatorObliczeniowki(z.rows), vaxo::S_OK) << z.analytic;
    else
      EXPECT_EQ(Wpisz(item.get(), z.text), vaxo::S_OK) << z.analytic;
  }
  ASSERT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  ASSERT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
  ExpectTheSameReturn(przed, Zrob(g));
}

}  // namespace calc::test::obieg

// ---------------------------------------------------------------------------
// The seeds of the fuzzers: returns of the library's models saved by the
// library itself. With VAXO_FUZZ_SEEDS_DIR set the test writes them there
// (fuzz/corpus of the sources is where they are kept); it always checks
// that the kept seeds are such returns and still load.

namespace calc::test::obieg {
namespace {

std::string Czytaj(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Zapisz(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The joint return of the text-form fuzzer, made in the fuzzer's order so
// that the identifiers of the seeds' lines are those of its forms.
struct ZestawTekstowy {
  ZestawTekstowy() : set(TZestawFormularzy::Create(rroMalzonkowRazem)) {
    pit = static_cast<TPITSkala*>(set->AddForm("TPITSkala", kdPod));
    pit->VaxoO->AddPITO();
    pit->VaxoD->AddPITD();
    pit11 = set->AddForm("TPIT11", kdPod);
    set->AddForm("TPIT8C", kdMal);
    pit40a = set->AddForm("TPIT40A11A", kdMal);
  }
  TOwned<TZestawFormularzy> set;
  TPITSkala* pit = nullptr;
  TFormNode* pit11 = nullptr;
  TFormNode* pit40a = nullptr;
};

// The interface fuzzer's program that opens a saved return and goes
// through its forms: read with the byte codes of data_transfer_set_fuzz.
std::string ProgramOtwarcia(const std::string& xml) {
  std::string p;
  p.push_back(3);   // spouses jointly
  p.push_back(11);  // open the saved text
  p.push_back(static_cast<char>(xml.size() >> 16 & 0xFF));
  p.push_back(static_cast<char>(xml.size() >> 8 & 0xFF));
  p.push_back(static_cast<char>(xml.size() & 0xFF));
  p += xml;
  p.push_back(3);
  // The PIT-36 found (as a PIT-36), its PIT/O and PIT/D, the first PIT-11
  // of each person: operation 0 with person, CreateNew, index and getter.
  const std::vector<std::vector<char>> getters = {
      {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 7, 0}, {0, 0, 0, 0, 7, 1}, {0, 0, 0, 0, 1}, {0, 1, 0, 0, 1}};
  for (const auto& op : getters) p.append(op.begin(), op.end());
  p.push_back(6);  // calculate
  // Writes of each type into items of the forms held: operation 3 with the
  // form, the item's place (two bytes), the type and eight bytes of value.
  for (int i = 0; i < 14; ++i) {
    p.push_back(3);
    p.push_back(static_cast<char>(i % 3));
    p.push_back(0);
    p.push_back(static_cast<char>(17 * i));
    p.push_back(static_cast<char>(i));
    for (int b = 0; b < 8; ++b) p.push_back(static_cast<char>(i * 31 + b));
  }
  p.push_back(6);
  p.push_back(10);  // save and load again
  p.push_back(3);
  return p;
}

}  // namespace

TEST(SetRoundTrip, TheFuzzCorpusHoldsSavedReturnsOfTheLibraryModels) {
  const std::filesystem::path kept =
      std::filesystem::path(vaxo::testpaths::SourceDir()) / "fuzz" / "corpus";
  if (const char* dir = std::getenv("VAXO_FUZZ_SEEDS_DIR"); dir != nullptr && *dir != '\0') {
    const std::filesystem::path out(dir);
    ZestawIntf zrodlo(vaxo::rrMalzonkowRazem);
    const Formularze f = Pobierz(zrodlo.intf.get(), true);
    ASSERT_TRUE(f.pit && f.pito && f.pitd);
    int k = 0;
    for (vaxo::IDataTransferForm* form : f.Wszystkie()) WypelnijPozycje(form, k);
    TZestawFormularzy* zestaw = zrodlo.impl->Zestaw();
    for (int i = 0; i < zestaw->GetCountWithoutCalcInvok(); ++i)
      if (zestaw->GetItem(i)->ClassName() != "TPITSkala") WypelnijPola(zestaw->GetItem(i), k);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    const std::string xml = SaveToXmlText(*zestaw);
    Zapisz(out / "form_tree_xml_fuzz" / "joint-pit36.xml", xml);
    Zapisz(out / "data_transfer_set_fuzz" / "open-joint-pit36", ProgramOtwarcia(xml));

    ZestawTekstowy t;
    int n = 0;
    for (TFormNode* form : {static_cast<TFormNode*>(t.pit), t.pit11, t.pit40a})
      WypelnijPola(form, n);
    t.set->GlobalSettings().PerformCalculations();
    const std::pair<char, TFormNode*> texts[] = {
        {0, t.set.get()}, {1, t.pit}, {2, t.pit11}, {3, t.pit40a}};
    const char* names[] = {"joint-set", "pit36", "pit11", "pit40a11a"};
    for (std::size_t i = 0; i < std::size(texts); ++i)
      Zapisz(out / "form_text_fuzz" / names[i],
             std::string(1, texts[i].first) + texts[i].second->GetAsText());
  }

  // The kept seeds of the tree loader are joint returns with every modelled
  // form, and load into a set of the library's models.
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kept / "form_tree_xml_fuzz")) {
    const std::string text = Czytaj(entry.path());
    for (const char* klasa :
         {"<TPITSkala", "<TPITO", "<TPITD", "<TPIT11", "<TPIT8C", "<TPIT40A11A", "<TPITR"})
      EXPECT_NE(text.find(klasa), std::string::npos) << entry.path() << " " << klasa;
    ZestawIntf cel(vaxo::rrMalzonkowRazem);
    ASSERT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
    ASSERT_NO_THROW(LoadFromXmlText(*cel.impl->Zestaw(), text)) << entry.path();
    ASSERT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
    const Formularze g = Pobierz(cel.intf.get(), false);
    EXPECT_TRUE(g.pit && g.pito && g.pitd) << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

}  // namespace calc::test::obieg
