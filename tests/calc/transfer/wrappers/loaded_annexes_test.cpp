// A return read back from its saved tree, as the set's text is read and
// written back by a caller of the library: every annex it was saved with is
// found through the return's getters without making a new one, keeps its
// values, and survives the set's dropping of forms nobody took and the next
// save.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"

namespace calc::test::wczytane_zalaczniki {
namespace {

using vaxo::IPtr;

struct Zestaw {
  Zestaw() : impl(NewDataTransferSet(vaxo::rrPodatnika)), intf(impl->DataTransferSetIntf()) {}
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

// The annexes of the return, each the first of its kind.
struct Zalaczniki {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferPITO> pito;
  IPtr<vaxo::IDataTransferORDZU> ordzu;
  IPtr<vaxo::IDataTransferUSPW> uspw;
};

Zalaczniki Pobierz(vaxo::IDataTransferSet* set, bool create) {
  Zalaczniki z;
  EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, create, vaxo::rp_PIT37, &z.pit), vaxo::S_OK);
  if (!z.pit) return z;
  EXPECT_EQ(z.pit->GetDataTransferPITO(0, create, &z.pito), vaxo::S_OK);
  EXPECT_EQ(z.pit->GetDataTransferORDZU(0, create, &z.ordzu), vaxo::S_OK);
  EXPECT_EQ(z.pit->GetDataTransferUSPW(0, create, vaxo::urpUspDefault, &z.uspw), vaxo::S_OK);
  return z;
}

std::string Tekst(vaxo::IDataTransferForm* form, std::uint16_t nr) {
  std::string text;
  if (form == nullptr) return "<brak formularza>";
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
  if (!item) return "<brak pozycji>";
  EXPECT_EQ(item->GetAsString(&text), vaxo::S_OK) << nr;
  return text;
}

void Wpisz(vaxo::IDataTransferForm* form, std::uint16_t nr, const std::string& text) {
  ASSERT_NE(form, nullptr);
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
  ASSERT_TRUE(item) << nr;
  ASSERT_EQ(item->SetAsString(text), vaxo::S_OK) << nr;
}

// The user's texts, one per annex (and the return's own surname).
struct Wpis {
  int form;  // 0 PIT-37, 1 PIT/O, 2 ORD-ZU, 3 US/PW
  std::uint16_t nr;
  const char* text;
};
constexpr Wpis kWpisy[] = {
    {0, 11, "Żółkiewska-Ślęzak"},
    {1, 5, "ŻÓŁKIEWSKA-ŚLĘZAK"},
    {1, 6, "JADWIGA"},
    {2, 13, "Korekta: błędna kwota ulgi na dziecko, źle wpisany numer łącznie z ą i ę."},
    {3, 13, "Zaległość za 2018 — Żółkiewska"},
};

vaxo::IDataTransferForm* Formularz(const Zalaczniki& z, int form) {
  switch (form) {
    case 0:
      return z.pit.get();
    case 1:
      return z.pito.get();
    case 2:
      return z.ordzu.get();
    default:
      return z.uspw.get();
  }
}

// Every item of every form of the return, as text, by form and symbol.
std::map<std::string, std::string> Obraz(const Zalaczniki& z) {
  std::map<std::string, std::string> all;
  for (int form = 0; form < 4; ++form) {
    vaxo::IDataTransferForm* f = Formularz(z, form);
    if (f == nullptr) continue;
    for (std::int32_t i = 0; i < f->ItemCount(); ++i) {
      IPtr<vaxo::IDataTransferItem> item = f->GetItem(i);
      std::string text;
      item->GetAsString(&text);
      all[std::to_string(form) + ":" + item->GetSymbol()] = text;
    }
  }
  return all;
}

// The set's text read into a new set, its forms found as a caller finds
// them (without making any), forms nobody took dropped, calculated, and
// written again; what the forms show then is put in APicture.
std::string WczytajIZapisz(const std::string& tekst, std::map<std::string, std::string>& APicture) {
  Zestaw cel;
  EXPECT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(*cel.impl->Zestaw(), tekst);
  EXPECT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  const Zalaczniki z = Pobierz(cel.intf.get(), false);
  EXPECT_TRUE(z.pit && z.pito && z.ordzu && z.uspw);
  EXPECT_EQ(cel.intf->RemoveFormWithoutDataTransfer(), vaxo::S_OK);
  EXPECT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
  for (const Wpis& w : kWpisy)
    EXPECT_EQ(Tekst(Formularz(z, w.form), w.nr), w.text) << w.form << " poz. " << w.nr;
  APicture = Obraz(z);
  return SaveToXmlText(*cel.impl->Zestaw());
}

TEST(LoadedAnnexes, EveryAnnexOfALoadedReturnIsFoundAndSavedAgainAsItWas) {
  std::string pierwszy;
  std::map<std::string, std::string> obraz;
  {
    Zestaw zrodlo;
    const Zalaczniki z = Pobierz(zrodlo.intf.get(), true);
    ASSERT_TRUE(z.pit && z.pito && z.ordzu && z.uspw);
    for (const Wpis& w : kWpisy) Wpisz(Formularz(z, w.form), w.nr, w.text);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    obraz = Obraz(z);
    pierwszy = SaveToXmlText(*zrodlo.impl->Zestaw());
  }
  // Opened, found and saved; opened, found and saved again: every position
  // of every annex shows what it showed before the first save, and the two
  // saves of the opened return are one text.
  std::map<std::string, std::string> po_pierwszym;
  std::map<std::string, std::string> po_drugim;
  const std::string drugi = WczytajIZapisz(pierwszy, po_pierwszym);
  const std::string trzeci = WczytajIZapisz(drugi, po_drugim);
  EXPECT_EQ(po_pierwszym, obraz);
  EXPECT_EQ(po_drugim, obraz);
  EXPECT_NE(trzeci.find("Zaległość za 2018"), std::string::npos);
  EXPECT_EQ(drugi, trzeci);
}

// A US/PW asked for by its page finds a loaded order of that page only.
TEST(LoadedAnnexes, ALoadedOrderIsFoundByItsPage) {
  std::string tekst;
  {
    Zestaw zrodlo;
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(zrodlo.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit),
              vaxo::S_OK);
    ASSERT_TRUE(pit);
    IPtr<vaxo::IDataTransferUSPW> druga;
    ASSERT_EQ(pit->GetDataTransferUSPW(0, true, vaxo::urpUsp2, &druga), vaxo::S_OK);
    ASSERT_TRUE(druga);
    tekst = SaveToXmlText(*zrodlo.impl->Zestaw());
  }
  Zestaw cel;
  ASSERT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(*cel.impl->Zestaw(), tekst);
  ASSERT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(cel.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT37, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferUSPW> order;
  ASSERT_EQ(pit->GetDataTransferUSPW(0, false, vaxo::urpUsp1, &order), vaxo::S_OK);
  EXPECT_FALSE(order);
  ASSERT_EQ(pit->GetDataTransferUSPW(0, false, vaxo::urpUsp2, &order), vaxo::S_OK);
  ASSERT_TRUE(order);
  vaxo::TDataTransfer_CzyJestem page = vaxo::jestem_niewim;
  ASSERT_EQ(order->GetCzyJestem(&page), vaxo::S_OK);
  EXPECT_EQ(page, vaxo::jestem_USPW2);
  EXPECT_EQ(pit->USPWCount(), 1);
  IPtr<vaxo::IDataTransferUSPW> none;
  ASSERT_EQ(pit->GetDataTransferUSPW(1, false, vaxo::urpUspDefault, &none), vaxo::S_OK);
  EXPECT_FALSE(none);
  EXPECT_EQ(pit->USPWCount(), 1);
}

}  // namespace
}  // namespace calc::test::wczytane_zalaczniki
