// The exports of the host's kind and of the outside address dictionary: the
// library's table of tax offices copied from the dictionary, and both exports
// as each library file answers them.
#include "calc/transfer/exports/reference_exports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/set/application_type.h"
#include "calc/forms/common/tax_office_table.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "shared/address_dictionary.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc::test::urzedy {
namespace {

// One office of a test dictionary, its fields in the order of the record.
struct UrzadTestowy {
  std::string Nazwa, Naczelnik, Adres, Miasto, KodPoczt, Ulica, RachPit, RachPitStd, RachCit,
      RachVat, RachVatUe, RachViuVin, RachDoch1, RachInD, RachDoch;
};

// A dictionary table over a list of offices. It may report another count
// than it yields, and may fail reading an office.
class TabelaTestowa : public vaxo::TInterfacedObject<vaxo::IAdrDictTable> {
 public:
  std::vector<UrzadTestowy> Urzedy;
  std::int32_t Liczba = -1;            // -1: the number of offices
  std::size_t AwariaNaUrzedzie = 999;  // reading this office's name fails

  std::int32_t RecordCount() noexcept override {
    return Liczba >= 0 ? Liczba : static_cast<std::int32_t>(Urzedy.size());
  }
  bool Eof() noexcept override { return FBiezacy >= Urzedy.size(); }
  vaxo::HResult First() noexcept override {
    FBiezacy = 0;
    return vaxo::S_OK;
  }
  vaxo::HResult Next() noexcept override {
    ++FBiezacy;
    return vaxo::S_OK;
  }
  vaxo::HResult Adres(std::string* r) noexcept override { return Daj(&UrzadTestowy::Adres, r); }
  vaxo::HResult Nazwa(std::string* r) noexcept override {
    if (FBiezacy == AwariaNaUrzedzie) return vaxo::E_FAIL;
    return Daj(&UrzadTestowy::Nazwa, r);
  }
  vaxo::HResult Naczelnik(std::string* r) noexcept override {
    return Daj(&UrzadTestowy::Naczelnik, r);
  }
  vaxo::HResult Ulica(std::string* r) noexcept override { return Daj(&UrzadTestowy::Ulica, r); }
  vaxo::HResult KodPoczt(std::string* r) noexcept override {
    return Daj(&UrzadTestowy::KodPoczt, r);
  }
  vaxo::HResult Miasto(std::string* r) noexcept override { return Daj(&UrzadTestowy::Miasto, r); }
  vaxo::HResult RachDoch(std::string* r) noexcept override {
    return Daj(&UrzadTestowy::RachDoch, r);
  }
  vaxo::HResult RachPit(std::string* r) noexcept override { return Daj(&UrzadTestowy::RachPit, r); }
  vaxo::HResult RachPitStd(std::string* r) noexcept override {
    return Daj(&UrzadTestowy::RachPitStd, r);
  }
  vaxo::HResult RachCit(std::string* r) noexcept override { return Daj(&UrzadTestowy::RachCit, r); }
  vaxo::HResult RachVat(std::string* r) noexcept override { return Daj(&UrzadTestowy::RachVat, r); }
  vaxo::HResult RachVatUe(std::string* r) noexcept override {
    return Daj(&UrzadTestowy::RachVatUe, r);
  }
  vaxo::HResult RachViuVin(std::string* r) noexcept override {
    return Daj(&UrzadTestowy::RachViuVin, r);
  }
  vaxo::HResult RachDoch1(std::string* r) noexcept override {
    return Daj(&UrzadTestowy::RachDoch1, r);
  }
  vaxo::HResult RachInD(std::string* r) noexcept override { return Daj(&UrzadTestowy::RachInD, r); }

 private:
  vaxo::HResult Daj(std::string UrzadTestowy::*pPole, std::string* pWynik) {
    if (FBiezacy >= Urzedy.size()) return vaxo::E_FAIL;
    *pWynik = Urzedy[FBiezacy].*pPole;
    return vaxo::S_OK;
  }
  std::size_t FBiezacy = 0;
};

// A dictionary that answers its table for the tax offices' kind only, or
// fails every call.
class SlownikTestowy : public vaxo::TInterfacedObject<vaxo::IAdrDictIntf> {
 public:
  vaxo::IPtr<TabelaTestowa> Tabela;
  bool Awaria = false;
  int Wywolania = 0;

  vaxo::HResult GetTable(std::uint8_t Kind, std::int32_t, std::int32_t, std::int32_t,
                         vaxo::IPtr<vaxo::IAdrDictTable>* Result) noexcept override {
    ++Wywolania;
    if (Awaria) return vaxo::E_FAIL;
    *Result = Kind == 1 ? vaxo::IPtr<vaxo::IAdrDictTable>(Tabela) : nullptr;
    return vaxo::S_OK;
  }
};

UrzadTestowy Radom() {
  UrzadTestowy u;
  u.Nazwa = "Urząd Skarbowy w Radomiu";
  u.Naczelnik = "Naczelnik Pierwszego Urzędu Skarbowego w Radomiu";
  u.Adres = "Pierwszy Urząd Skarbowy w Radomiu";
  u.Miasto = "Radom";
  u.KodPoczt = "26-600";
  u.Ulica = "Wernera 7";
  // Only the base account, with a blank around it, and an explicit VAT.
  u.RachDoch = " 10100071222 ";
  u.RachVat = "99999999999999999999999999";
  return u;
}

UrzadTestowy Opole() {
  UrzadTestowy u;
  u.Nazwa = "Urząd Skarbowy w Opolu";
  u.Miasto = "Opole";
  u.RachPit = "11111111111111111111111111";
  return u;
}

vaxo::IPtr<SlownikTestowy> Slownik(std::vector<UrzadTestowy> pUrzedy) {
  auto slownik = vaxo::MakeInterfaced<SlownikTestowy>();
  slownik->Tabela = vaxo::MakeInterfaced<TabelaTestowa>();
  slownik->Tabela->Urzedy = std::move(pUrzedy);
  return slownik;
}

// The library's table is shared by the whole test program: every test
// starts and ends without a dictionary.
struct TabelaUrzedow : ::testing::Test {
  void SetUp() override { WczytajUrzedySkarbowe(nullptr); }
  void TearDown() override { WczytajUrzedySkarbowe(nullptr); }
};

TEST_F(TabelaUrzedow, TheDictionarysOfficesAreCopiedWithTheirAccountsCompleted) {
  vaxo::IPtr<SlownikTestowy> slownik = Slownik({Radom(), Opole()});
  WczytajUrzedySkarbowe(slownik.get());
  const std::vector<TUrzadSkarbowyRecord>& tabela = TabUrzedowSkarbowych();
  ASSERT_EQ(tabela.size(), 2u);
  const TUrzadSkarbowyRecord& radom = tabela[0];
  EXPECT_EQ(radom.Nazwa, "Urząd Skarbowy w Radomiu");
  EXPECT_EQ(radom.Naczelnik, "Naczelnik Pierwszego Urzędu Skarbowego w Radomiu");
  EXPECT_EQ(radom.Adres, "Pierwszy Urząd Skarbowy w Radomiu");
  EXPECT_EQ(radom.Miasto, "Radom");
  EXPECT_EQ(radom.KodPoczt, "26-600");
  EXPECT_EQ(radom.Ulica, "Wernera 7");
  // Built from the base: PL check digits, the base, the class code of the
  // tax (checked as IBAN "PL" + digits, mod 97 = 1, by hand).
  EXPECT_EQ(radom.RachCit, "69101000712221000000");
  EXPECT_EQ(radom.RachPit, "66101000712223000000");
  EXPECT_EQ(radom.RachInD, "60101000712227000000");
  // An explicit account stays; the accounts no class is built for stay
  // empty.
  EXPECT_EQ(radom.RachVat, "99999999999999999999999999");
  EXPECT_EQ(radom.RachPitStd, "");
  EXPECT_EQ(radom.RachVatUe, "");
  EXPECT_EQ(radom.RachDoch, " 10100071222 ");
  // Without a base nothing is built.
  EXPECT_EQ(tabela[1].RachPit, "11111111111111111111111111");
  EXPECT_EQ(tabela[1].RachCit, "");
  // The dictionary's table is kept for look-ups.
  EXPECT_EQ(SlownikUrzedowSkarbowych().get(), slownik->Tabela.get());
  EXPECT_EQ(slownik->Wywolania, 2);
}

TEST_F(TabelaUrzedow, WithoutADictionaryTheOfficesStayAndTheKeptTableGoes) {
  vaxo::IPtr<SlownikTestowy> slownik = Slownik({Radom()});
  WczytajUrzedySkarbowe(slownik.get());
  EXPECT_EQ(slownik->Tabela->RefCount(), 2);
  WczytajUrzedySkarbowe(nullptr);
  EXPECT_EQ(SlownikUrzedowSkarbowych().get(), nullptr);
  EXPECT_EQ(slownik->Tabela->RefCount(), 1);
  ASSERT_EQ(TabUrzedowSkarbowych().size(), 1u);
  EXPECT_EQ(TabUrzedowSkarbowych()[0].Miasto, "Radom");

  // A dictionary without the offices' table leaves the offices as well.
  auto bez_tabeli = vaxo::MakeInterfaced<SlownikTestowy>();
  WczytajUrzedySkarbowe(bez_tabeli.get());
  ASSERT_EQ(TabUrzedowSkarbowych().size(), 1u);
  EXPECT_EQ(TabUrzedowSkarbowych()[0].Miasto, "Radom");
  EXPECT_EQ(SlownikUrzedowSkarbowych().get(), nullptr);
}

TEST_F(TabelaUrzedow, ATableYieldingMoreOfficesThanItCountsKeepsThemAll) {
  vaxo::IPtr<SlownikTestowy> slownik = Slownik({Radom(), Opole()});
  slownik->Tabela->Liczba = 1;
  WczytajUrzedySkarbowe(slownik.get());
  ASSERT_EQ(TabUrzedowSkarbowych().size(), 2u);
  EXPECT_EQ(TabUrzedowSkarbowych()[1].Miasto, "Opole");
}

TEST_F(TabelaUrzedow, TheExportSwallowsAFailingDictionary) {
  vaxo::IPtr<SlownikTestowy> slownik = Slownik({Radom(), Opole()});
  slownik->Tabela->AwariaNaUrzedzie = 1;
  EXPECT_THROW(WczytajUrzedySkarbowe(slownik.get()), vaxo::Exception);
  // As far as it got: the first office read, the second not.
  ASSERT_EQ(TabUrzedowSkarbowych().size(), 2u);
  EXPECT_EQ(TabUrzedowSkarbowych()[0].Miasto, "Radom");
  EXPECT_EQ(TabUrzedowSkarbowych()[1].Miasto, "");
  ::ExternalTables(slownik.get());
  slownik->Awaria = true;
  ::ExternalTables(slownik.get());
  ::ExternalTables(nullptr);
  EXPECT_EQ(SlownikUrzedowSkarbowych().get(), nullptr);
}

TEST(ApplicationTypeRefusal, AValueOfNoKindIsRefusedAndChangesNothing) {
  ASSERT_EQ(::SetApplicationType(1), kVaxoOk);
  for (std::uint8_t wartosc : {2, 7, 255}) {
    EXPECT_EQ(::SetApplicationType(wartosc), kVaxoFailed) << int(wartosc);
    EXPECT_EQ(ApplicationType(), atAsystent);
  }
  EXPECT_EQ(::SetApplicationType(0), kVaxoOk);
  EXPECT_EQ(ApplicationType(), atPIT);
}

// Both library files, loaded by name as the program loads them.
class ReferenceExportsOfLibraryFile : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library.Load(vaxo::testpaths::BinDir() + "/" + GetParam())) << library.LastError();
    ASSERT_TRUE(library.Bind("ExternalTables", externalTables));
    ASSERT_TRUE(library.Bind("SetApplicationType", setApplicationType));
  }
  vaxo::Module library;
  ExternalTablesFunc externalTables = nullptr;
  SetApplicationTypeFunc setApplicationType = nullptr;
};

TEST_P(ReferenceExportsOfLibraryFile, ExternalTablesTakesTheDictionaryOrNone) {
  // The program's call without a dictionary.
  externalTables(nullptr);
  vaxo::IPtr<SlownikTestowy> slownik = Slownik({Radom(), Opole()});
  externalTables(slownik.get());
  // Asked for the offices' table twice; one reference to it is kept.
  EXPECT_EQ(slownik->Wywolania, 2);
  EXPECT_EQ(slownik->Tabela->RefCount(), 2);
  externalTables(nullptr);
  EXPECT_EQ(slownik->Tabela->RefCount(), 1);
  // Failures inside the dictionary never reach the host.
  slownik->Tabela->AwariaNaUrzedzie = 0;
  externalTables(slownik.get());
  slownik->Awaria = true;
  externalTables(slownik.get());
  externalTables(nullptr);
  EXPECT_EQ(slownik->Tabela->RefCount(), 1);
}

TEST_P(ReferenceExportsOfLibraryFile, SetApplicationTypeRefusesAValueOfNoKind) {
  EXPECT_EQ(setApplicationType(1), kVaxoOk);
  EXPECT_EQ(LastLibraryError(library), "");
  EXPECT_EQ(setApplicationType(2), kVaxoFailed);
  EXPECT_EQ(LastLibraryError(library), "Nierozpoznany rodzaj aplikacji.");
  EXPECT_EQ(setApplicationType(0), kVaxoOk);
  EXPECT_EQ(LastLibraryError(library), "");
}

INSTANTIATE_TEST_SUITE_P(BothYears, ReferenceExportsOfLibraryFile,
                         ::testing::Values("VaxoCalc2018Orvex.so", "VaxoCalc2017Orvex_dla2018.so"));

}  // namespace
}  // namespace calc::test::urzedy
