#pragma once
// A host of the assistant that reaches it only through the library file:
// it makes a set of the settlement kind, hands it to a new assistant, gives
// answers through the modules' interfaces and reads the returns back
// through their maps; its dialogs write down every message the assistant
// shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "calc/assistant/exports/assistant_exports.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "calc/transfer/library_errors_client.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace vaxo::testhost {

constexpr Currency kZl = 10000;
constexpr Currency kGr = 100;

// The message on an amount bound for a deceased spouse's separate return,
// as a message list reads it.
inline constexpr const char* kZmarlyMalzonekKwota =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i podano kwotę na module \"##NazwaFormatkiAsystent##\" trafiającą na "
    "odrębne zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego "
    "jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.\n";

// Dialogs that note the messages and give the conversion answer set.
class TNotingDialogs : public TInterfacedObject<IAsystentDialogs> {
 public:
  std::vector<std::string> Komunikaty;
  std::vector<std::string> Konwersje;
  std::uint8_t Konwersja = 3;

  void Zarezerwowana1() noexcept override {}
  std::uint8_t PytanieOKonwersje(std::string_view tekst, bool, bool) noexcept override {
    Konwersje.emplace_back(tekst);
    return Konwersja;
  }
  bool PytanieTakNie(std::string_view) noexcept override { return false; }
  std::uint8_t PytanieWybor(std::string_view) noexcept override { return 0; }
  void Komunikat(std::string_view tekst) noexcept override { Komunikaty.emplace_back(tekst); }
  std::uint8_t PytanieOOsobe(std::string_view, TKogoDanePIT) noexcept override { return 0; }
  void Zarezerwowana7() noexcept override {}
  std::uint8_t Pytanie(std::string_view) noexcept override { return 0; }
};

class AssistantLibraryHost : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib.Loaded()) << lib.LastError();
    ASSERT_TRUE(lib.Bind("CreateAsystent", create_asystent));
    ASSERT_TRUE(lib.Bind("CreateDataTransferSet", create_set));
  }

  // A new empty set of the kind.
  void NewSet(TDataTransfer_RodzajRozliczenia kind) {
    IDataTransferSet* raw_set = nullptr;
    calc::RaiseIfFailed(lib, create_set(&raw_set, kind));
    set = IPtr<IDataTransferSet>::Adopt(raw_set);
  }
  // A new assistant over the set held, with the noting dialogs.
  void Attach() {
    IAsystent* raw = nullptr;
    calc::RaiseIfFailed(lib, create_asystent(&raw));
    asystent = IPtr<IAsystent>::Adopt(raw);
    asystent->SetAsystentDialogs(dialogs.get());
    ASSERT_EQ(asystent->SetZestaw(set.get()), S_OK);
    ASSERT_EQ(asystent->Update(), S_OK) << calc::LastLibraryError(lib);
  }
  void Start(TDataTransfer_RodzajRozliczenia kind) {
    NewSet(kind);
    Attach();
  }

  // An employment of the person entered with its revenue alone.
  void Praca(TKogoDanePIT kogo, Currency przychod) {
    IPtr<IStosunekPracy> item;
    ASSERT_EQ(asystent->GetStosunekPracy()->AddPolska(kogo, &item), S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(item);
    Kwota(item->GetPrzychod(), przychod);
  }

  static void Kwota(const IPtr<IAsyCurrency>& answer, Currency value) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetAsVariant(TAsyAmount{value}), S_OK);
  }
  static void Tak(const IPtr<IAsyBoolean>& answer, bool value = true) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetValue(value), S_OK);
  }
  static void Tekst(const IPtr<IAsyText>& answer, const std::string& value) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetAsVariant(value), S_OK);
  }
  // The amount of an answer; -1 for none.
  static Currency Odczyt(const IPtr<IAsyCurrency>& answer) {
    const TAsyVariant v = answer->GetAsVariant();
    if (const auto* amount = std::get_if<TAsyAmount>(&v)) return amount->Units;
    // An answer read from a typed position keeps the text as typed.
    if (const auto* text = std::get_if<std::string>(&v)) {
      std::string liczba = *text;
      std::replace(liczba.begin(), liczba.end(), ',', '.');
      std::erase(liczba, ' ');
      return static_cast<Currency>(std::llround(std::stold(liczba) * kZl));
    }
    return -1;
  }
  // The amount of a position; -1 when empty, -2 without the form.
  static Currency Pozycja(IDataTransferForm* form, std::string_view symbol) {
    if (form == nullptr) return -2;
    IPtr<IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    Currency value = -1;
    if (item) {
      bool empty = false;
      if (item->GetIsEmpty(&empty) == S_OK && empty) return -1;
      EXPECT_EQ(item->GetAsCurr(&value), S_OK) << symbol;
    }
    return value;
  }
  // The sub-position (0 for the first) of a position.
  static Currency Podpozycja(IDataTransferForm* form, std::string_view symbol, std::int32_t index) {
    if (form == nullptr) return -2;
    IPtr<IDataTransferItem> parent = form->FindItem(symbol);
    EXPECT_TRUE(parent) << symbol;
    if (!parent) return -2;
    IPtr<IDataTransferItem> item = parent->GetSubField(index);
    EXPECT_TRUE(item) << symbol << " " << index;
    Currency value = -1;
    if (item) {
      bool empty = false;
      if (item->GetIsEmpty(&empty) == S_OK && empty) return -1;
      EXPECT_EQ(item->GetAsCurr(&value), S_OK) << symbol;
    }
    return value;
  }
  static std::string TekstPozycji(IDataTransferForm* form, std::string_view symbol) {
    if (form == nullptr) return "<brak formularza>";
    IPtr<IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    std::string text;
    if (item) {
      EXPECT_EQ(item->GetAsString(&text), S_OK) << symbol;
    }
    return text;
  }
  // A field found by its analytic path ("PITO.Podatnik.…"): its amount, -1
  // when empty; its yes/no.
  static Currency Analityczna(IDataTransferForm* form, std::string_view path) {
    if (form == nullptr) return -2;
    IPtr<IDataTransferItem> item = form->FindItemByAnalytic(path);
    EXPECT_TRUE(item) << path;
    Currency value = -1;
    if (item) {
      bool empty = false;
      if (item->GetIsEmpty(&empty) == S_OK && empty) return -1;
      EXPECT_EQ(item->GetAsCurr(&value), S_OK) << path;
    }
    return value;
  }
  static bool AnalitycznaLogiczna(IDataTransferForm* form, std::string_view path) {
    if (form == nullptr) return false;
    IPtr<IDataTransferItem> item = form->FindItemByAnalytic(path);
    EXPECT_TRUE(item) << path;
    bool value = false;
    if (item) item->GetAsBool(&value);
    return value;
  }
  static std::string Komunikaty(IAsyNode* node) {
    std::string texts;
    IPtr<IUserMessagesCol> list = node->GetUserMessages();
    for (std::int32_t i = 0; list && i < list->GetItemCount(); ++i)
      texts += list->GetItem(i)->GetText() + "\n";
    return texts;
  }

  IPtr<IDataTransferPITSkala> Skala(TKogoDanePIT kogo) {
    IPtr<IDataTransferPITSkala> skala;
    EXPECT_EQ(set->GetPITSkala(kogo, false, rp_Default, &skala), S_OK);
    return skala;
  }
  IPtr<IDataTransferPIT36L> PIT36L(TKogoDanePIT kogo, bool create = false) {
    IPtr<IDataTransferPIT36L> pit;
    EXPECT_EQ(set->GetPIT36L(kogo, create, &pit), S_OK);
    return pit;
  }
  IPtr<IDataTransferPIT28> PIT28(TKogoDanePIT kogo) {
    IPtr<IDataTransferPIT28> pit28;
    EXPECT_EQ(set->GetPIT28(kogo, false, &pit28), S_OK);
    return pit28;
  }
  // The index-th annex of a return; nil when it has none.
  static IPtr<IDataTransferForm> Zalacznik(IDataTransferForm* form, std::int32_t index) {
    IPtr<IDataTransferForm> annex;
    if (form != nullptr && index < form->ChildFormCount()) {
      EXPECT_EQ(form->GetChildForm(index, &annex), S_OK);
    }
    return annex;
  }

  Module lib{testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateAsystentFunc create_asystent = nullptr;
  CreateDataTransferSetFunc create_set = nullptr;
  IPtr<TNotingDialogs> dialogs = MakeInterfaced<TNotingDialogs>();
  IPtr<IDataTransferSet> set;
  IPtr<IAsystent> asystent;
};

}  // namespace vaxo::testhost
