// Every empty position of two forms of one set given a value through the
// library file, as the program gives each field the first of a few typed
// texts that the field keeps, and the set calculated: whatever two forms
// hold, the calculation ends. Fields kept equal across forms (the
// identification, its NIP/PESEL strike-outs) must take each other's value
// once, never again and again until the stack runs out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/module_loader.h"
#include "support/library_file_2018.h"
#include "support/test_paths.h"

namespace calc::test::field_fill_library {
namespace {

using vaxo::IPtr;

// The texts the program tries, in its order.
constexpr const char* kTeksty[] = {"12345,67", "Żółć 7", "14-05-1944", "1", "001"};

using Biblioteka = vaxo::testsupport::TLibraryFile2018;

bool Pusta(vaxo::IDataTransferItem* item) {
  bool empty = false;
  return item->GetIsEmpty(&empty) == vaxo::S_OK && empty;
}

// The first text of kTeksty the item keeps, by its kind: an amount or a
// decimal takes 12345,67, a whole number and a box 1, a date 14-05-1944,
// a text the first text it holds as given.
bool Wpisz(vaxo::IDataTransferItem* item) {
  switch (item->DataType()) {
    case vaxo::dtt_Currency:
      return item->SetAsCurr(123456700) == vaxo::S_OK;
    case vaxo::dtt_Float:
      return item->SetAsFloat(12345.67L) == vaxo::S_OK;
    case vaxo::dtt_Integer:
      return item->SetAsInt(1) == vaxo::S_OK;
    case vaxo::dtt_DateTime:
      return item->SetAsString("14-05-1944") == vaxo::S_OK;
    case vaxo::dtt_Bool:
      return item->SetAsBool(true) == vaxo::S_OK;
    case vaxo::dtt_Text:
      for (const char* tekst : kTeksty) {
        if (item->SetAsString(tekst) != vaxo::S_OK) continue;
        std::string held;
        if (item->GetAsString(&held) == vaxo::S_OK && held == tekst) return true;
      }
      return false;
    default:
      return false;
  }
}

// Every empty position of the form, in the form's order; the indexes of
// those that took a value.
std::vector<std::int32_t> WypelnijPuste(vaxo::IDataTransferForm* form,
                                        const std::vector<std::int32_t>* tylko = nullptr) {
  std::vector<std::int32_t> wpisane;
  auto wypelnij = [&](std::int32_t i) {
    IPtr<vaxo::IDataTransferItem> item = form->GetItem(i);
    if (!item || !Pusta(item.get())) return;
    if (Wpisz(item.get())) wpisane.push_back(i);
  };
  if (tylko != nullptr) {
    for (std::int32_t i : *tylko) wypelnij(i);
  } else {
    for (std::int32_t i = 0; i < form->ItemCount(); ++i) wypelnij(i);
  }
  return wpisane;
}

std::string Symbole(vaxo::IDataTransferForm* form, const std::vector<std::int32_t>& indeksy) {
  std::string tekst;
  for (std::int32_t i : indeksy) tekst += form->GetItem(i)->GetSymbol() + " ";
  return tekst;
}

// The main returns the program makes, and the kinds of form that may hang
// under a return.
constexpr vaxo::TVaxo kZeznania[] = {vaxo::PIT37,  vaxo::PIT36,  vaxo::PIT36L,
                                     vaxo::PIT38,  vaxo::PIT39,  vaxo::PIT28,
                                     vaxo::PIT16A, vaxo::PIT19A, vaxo::PITCFC};

IPtr<vaxo::IDataTransferForm> Zeznanie(const Biblioteka& lib, vaxo::IDataTransferSet* set,
                                       vaxo::TVaxo rodzaj) {
  IPtr<vaxo::IDataTransferForm> form;
  EXPECT_EQ(set->GetPIT(rodzaj, vaxo::kogo_podatnika, 0, true, &form), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  return form;
}

// The annex of kind pRodzaj of the form, made; nil when the form takes
// none of that kind.
IPtr<vaxo::IDataTransferForm> Zalacznik(vaxo::IDataTransferForm* form, vaxo::TVaxo rodzaj) {
  IPtr<vaxo::IDataTransferPITForm> zalaczniki =
      IPtr<vaxo::IDataTransferForm>(form).As<vaxo::IDataTransferPITForm>();
  if (!zalaczniki) return nullptr;
  IPtr<vaxo::IDataTransferForm> zalacznik;
  if (zalaczniki->GetPIT(rodzaj, vaxo::kogo_podatnika, 0, true, &zalacznik) != vaxo::S_OK)
    return nullptr;
  return zalacznik;
}

TEST(FieldFillThroughTheLibraryFile, APit37AndItsPitOFilledFieldByFieldAreCalculated) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  IPtr<vaxo::IDataTransferSet> set = lib.NewSet();
  IPtr<vaxo::IDataTransferForm> pit = Zeznanie(lib, set.get(), vaxo::PIT37);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferForm> pito = Zalacznik(pit.get(), vaxo::PITO);
  ASSERT_TRUE(pito);
  const std::vector<std::int32_t> naPIT = WypelnijPuste(pit.get());
  const std::vector<std::int32_t> naPITO = WypelnijPuste(pito.get());
  EXPECT_GT(naPIT.size(), 50u);
  EXPECT_GT(naPITO.size(), 100u);
  EXPECT_EQ(set->UpdateCalculations(), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module) << "\nPIT-37: " << Symbole(pit.get(), naPIT)
      << "\nPIT/O: " << Symbole(pito.get(), naPITO);
  EXPECT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
}

// The fill of every pair of forms the program puts in one set: each
// return with each kind of annex it takes, and each two annexes of one
// return.
TEST(FieldFillThroughTheLibraryFile, EveryPairOfFormsFilledFieldByFieldIsCalculated) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  int pary = 0;
  for (vaxo::TVaxo zeznanie : kZeznania) {
    // The kinds of annex this return takes.
    std::vector<vaxo::TVaxo> rodzaje;
    {
      IPtr<vaxo::IDataTransferSet> set = lib.NewSet();
      IPtr<vaxo::IDataTransferForm> pit = Zeznanie(lib, set.get(), zeznanie);
      ASSERT_TRUE(pit) << static_cast<int>(zeznanie);
      for (int k = 0; k < vaxo::kTVaxoCount; ++k) {
        const auto rodzaj = static_cast<vaxo::TVaxo>(k);
        if (Zalacznik(pit.get(), rodzaj)) rodzaje.push_back(rodzaj);
      }
    }
    auto wypelnij = [&](int pierwszy, int drugi) {
      SCOPED_TRACE(std::to_string(static_cast<int>(zeznanie)) + ": " + std::to_string(pierwszy) +
                   " + " + std::to_string(drugi));
      IPtr<vaxo::IDataTransferSet> set = lib.NewSet();
      IPtr<vaxo::IDataTransferForm> pit = Zeznanie(lib, set.get(), zeznanie);
      ASSERT_TRUE(pit);
      std::vector<IPtr<vaxo::IDataTransferForm>> formy;
      for (int rodzaj : {pierwszy, drugi}) {
        IPtr<vaxo::IDataTransferForm> form =
            rodzaj < 0 ? pit : Zalacznik(pit.get(), static_cast<vaxo::TVaxo>(rodzaj));
        ASSERT_TRUE(form);
        formy.push_back(form);
      }
      for (const IPtr<vaxo::IDataTransferForm>& form : formy) WypelnijPuste(form.get());
      EXPECT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
      ++pary;
    };
    for (std::size_t i = 0; i < rodzaje.size(); ++i) {
      wypelnij(-1, rodzaje[i]);
      for (std::size_t j = i + 1; j < rodzaje.size(); ++j) wypelnij(rodzaje[i], rodzaje[j]);
    }
  }
  EXPECT_GT(pary, 100);
}

}  // namespace
}  // namespace calc::test::field_fill_library
