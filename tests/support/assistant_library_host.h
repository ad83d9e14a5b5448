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
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_loader.h"
#include "support/assistant_host_fixture.h"
#include "support/test_paths.h"

namespace vaxo::testhost {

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
  // The choice questions and the questions about a person, with their
  // answers.
  std::vector<std::string> Wybory;
  std::uint8_t Wybor = 0;
  std::vector<std::string> PytaniaOOsobe;
  std::vector<TKogoDanePIT> OsobyPytan;
  std::vector<std::string> PytaniaTakNie;
  bool TakNie = false;

  void Zarezerwowana1() noexcept override {}
  std::uint8_t PytanieOKonwersje(std::string_view tekst, bool, bool) noexcept override {
    Konwersje.emplace_back(tekst);
    return Konwersja;
  }
  bool PytanieTakNie(std::string_view tekst) noexcept override {
    PytaniaTakNie.emplace_back(tekst);
    return TakNie;
  }
  std::uint8_t PytanieWybor(std::string_view tekst) noexcept override {
    Wybory.emplace_back(tekst);
    return Wybor;
  }
  void Komunikat(std::string_view tekst) noexcept override { Komunikaty.emplace_back(tekst); }
  std::uint8_t PytanieOOsobe(std::string_view tekst, TKogoDanePIT kogo) noexcept override {
    PytaniaOOsobe.emplace_back(tekst);
    OsobyPytan.push_back(kogo);
    return 0;
  }
  void Zarezerwowana7() noexcept override {}
  std::uint8_t Pytanie(std::string_view) noexcept override { return 0; }
};

class AssistantLibraryHost : public AssistantHostTest {
 protected:
  using AssistantHostTest::AssistantHostTest;

  // A new assistant over the set held, with the noting dialogs.
  void Attach() {
    IAsystent* raw = nullptr;
    calc::RaiseIfFailed(lib, create_asystent(&raw));
    asystent = IPtr<IAsystent>::Adopt(raw);
    asystent->SetAsystentDialogs(dialogs.get());
    ASSERT_EQ(asystent->SetZestaw(set.get()), S_OK);
    ASSERT_EQ(asystent->Update(), S_OK) << calc::LastLibraryError(lib);
  }
  // Unlike the plain host's, the assistant started here asks its questions
  // of the noting dialogs.
  void Start(TDataTransfer_RodzajRozliczenia kind) {
    NewSet(kind);
    Attach();
  }

  static void Tak(const IPtr<IAsyBoolean>& answer, bool value = true) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetValue(value), S_OK);
  }
  // The person's only domestic employment, without commuting, with its
  // revenue and costs answered.
  IPtr<IStosunekPracy> OneEmployment(TKogoDanePIT kogo, Currency przychod, Currency koszty) {
    IPtr<IStosunekPracy> praca;
    EXPECT_EQ(asystent->GetStosunekPracy()->AddPolska(kogo, &praca), S_OK)
        << calc::LastLibraryError(lib);
    if (!praca) return praca;
    Kwota(praca->GetPrzychod(), przychod);
    Kwota(praca->GetKoszty(), koszty);
    Tak(praca->GetIloscSPJeden());
    Tak(praca->GetInfoDojazdBezDojazdu());
    return praca;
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
  IPtr<IDataTransferPIT36L> PIT36L(TKogoDanePIT kogo, bool create = false) {
    IPtr<IDataTransferPIT36L> pit;
    EXPECT_EQ(set->GetPIT36L(kogo, create, &pit), S_OK);
    return pit;
  }

  IPtr<TNotingDialogs> dialogs = MakeInterfaced<TNotingDialogs>();
};

}  // namespace vaxo::testhost
