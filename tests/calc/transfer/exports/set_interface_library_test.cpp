// The set's interface reached through the library file as a host reaches
// it: an annex removed through the set, the printed numbers of paths that
// the exports answer, a text written into an amount, and a statement on tax
// documentation made as a form of the set.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/convert/exports/settlement_kind_exports.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc::test::set_interface_library {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }

class SetInterfaceThroughTheLibraryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module.Loaded()) << module.LastError();
    ASSERT_TRUE(module.Bind("CreateDataTransferSet", create));
    ASSERT_TRUE(module.Bind("ConvertAnalyticToFieldNumber", number));
    ASSERT_TRUE(module.Bind("TransformZestawToRodzajRozliczenia", transform));
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, create(&raw, vaxo::rrPodatnika));
    set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }
  std::string Blad() const { return ::calc::LastLibraryError(module); }
  std::string Numer(const std::string& analytic) const {
    return ::calc::ReadTextResult(module, [&](char* b, std::size_t c, std::size_t* l) {
      return number(b, c, l, analytic.c_str());
    });
  }

  vaxo::Module module{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateDataTransferSetFunc create = nullptr;
  ConvertAnalyticToFieldNumberFunc number = nullptr;
  TransformZestawToRodzajRozliczeniaFunc transform = nullptr;
  IPtr<vaxo::IDataTransferSet> set;
};

std::string Tekst(vaxo::IDataTransferForm* form, std::uint16_t nrPola) {
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(nrPola);
  if (!item) return "<brak pozycji " + std::to_string(nrPola) + ">";
  std::string text;
  EXPECT_EQ(item->GetAsString(&text), vaxo::S_OK) << nrPola;
  return text;
}

bool Kratka(vaxo::IDataTransferForm* form, std::string_view symbol) {
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
  EXPECT_TRUE(item) << symbol;
  bool value = false;
  if (item) {
    EXPECT_EQ(item->GetAsBool(&value), vaxo::S_OK) << symbol;
  }
  return value;
}

TEST_F(SetInterfaceThroughTheLibraryFile, AnAnnexRemovedThroughTheSetLeavesItsReturn) {
  IPtr<vaxo::IDataTransferPIT28> pit28;
  ASSERT_EQ(set->GetPIT28(vaxo::kogo_podatnika, true, &pit28), vaxo::S_OK) << Blad();
  ASSERT_TRUE(pit28);
  IPtr<vaxo::IDataTransferPIT28A> pierwszy;
  IPtr<vaxo::IDataTransferPIT28A> drugi;
  ASSERT_EQ(pit28->GetDataTransferPIT28A(0, true, &pierwszy), vaxo::S_OK) << Blad();
  ASSERT_EQ(pit28->GetDataTransferPIT28A(1, true, &drugi), vaxo::S_OK) << Blad();
  ASSERT_TRUE(pierwszy && drugi);
  ASSERT_EQ(pit28->PIT28ACount(), 2);
  // Revenue at 3 % on each: 50 000 on the first, 30 000 on the second.
  ASSERT_EQ(pierwszy->FindItem("1008")->SetAsCurr(Zl(50000)), vaxo::S_OK) << Blad();
  ASSERT_EQ(drugi->FindItem("1008")->SetAsCurr(Zl(30000)), vaxo::S_OK) << Blad();
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
  const std::int32_t annexes = pit28->ChildFormCount();

  EXPECT_EQ(set->RemoveForm(drugi.get(), false), vaxo::S_OK) << Blad();
  EXPECT_EQ(pit28->PIT28ACount(), 1);
  EXPECT_EQ(pit28->ChildFormCount(), annexes - 1);
  IPtr<vaxo::IDataTransferPIT28A> zostal;
  ASSERT_EQ(pit28->GetDataTransferPIT28A(0, false, &zostal), vaxo::S_OK) << Blad();
  EXPECT_EQ(zostal.get(), pierwszy.get());
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
  // Only the first annex's revenue is left in the return.
  vaxo::Currency przychod = -1;
  ASSERT_EQ(pierwszy->FindItem(std::uint16_t{8})->GetAsCurr(&przychod), vaxo::S_OK);
  EXPECT_EQ(przychod, Zl(50000));
  // The host lets go of everything, the removed wrapper last.
  pierwszy.reset();
  zostal.reset();
  pit28.reset();
  set.reset();
  drugi.reset();
}

TEST_F(SetInterfaceThroughTheLibraryFile, PathsWithoutAnItemOfTheirOwnHaveTheirNumber) {
  // The PIT/O's table names the program's computation of the child relief
  // once more under a path of no field: it is box 39a.
  EXPECT_EQ(Numer("UlgaNaDzieciObliczanaPrzezProgram"), "39a");
  // The manner of calculating the PIT-36L relief of art. 27g is the group
  // "49a"; its boxes answer the group's number, as PIT-28's 123a does.
  for (const std::string path :
       {"PIT36L.PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi."
        "UlgaAbolicyjnaObliczonaPrzezProgram.Logiczny",
        "PIT36L.PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi."
        "UlgaAbolicyjnaObliczonaSamodzielnie.Logiczny"})
    EXPECT_EQ(Numer(path), "49a") << path;
  EXPECT_EQ(Numer("PIT28.PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan."
                  "Tak.Logiczny"),
            "123a");
}

TEST_F(SetInterfaceThroughTheLibraryFile, ATextThatIsNoAmountIsRefusedAndTheAmountStays) {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
      << Blad();
  IPtr<vaxo::IDataTransferItem> przychod = pit->FindItem(std::uint16_t{35});
  ASSERT_TRUE(przychod);
  ASSERT_EQ(przychod->SetAsCurr(Zl(1234)), vaxo::S_OK) << Blad();
  for (const char* nonsense : {"abc", "12,3x", "--5"}) {
    EXPECT_NE(przychod->SetAsText(nonsense), vaxo::S_OK) << nonsense;
    EXPECT_EQ(Blad(), "\"" + std::string(nonsense) + "\" nie jest poprawną kwotą.");
    vaxo::Currency value = -1;
    ASSERT_EQ(przychod->GetAsCurr(&value), vaxo::S_OK);
    EXPECT_EQ(value, Zl(1234)) << nonsense;
  }
  // An amount written as text is taken.
  EXPECT_EQ(przychod->SetAsText("4321,5"), vaxo::S_OK) << Blad();
  vaxo::Currency value = -1;
  ASSERT_EQ(przychod->GetAsCurr(&value), vaxo::S_OK);
  EXPECT_EQ(value, Zl(4321) + 5000);
}

TEST_F(SetInterfaceThroughTheLibraryFile, AZap3TownStaysThroughRecalculations) {
  // As the program runs a return: the identification buffer on.
  ASSERT_EQ(set->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
  ASSERT_EQ(set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
      << Blad();
  IPtr<vaxo::IDataTransferZAP3> zap3;
  ASSERT_EQ(set->GetZAP3(vaxo::kogo_podatnika, true, &zap3), vaxo::S_OK) << Blad();
  ASSERT_TRUE(zap3);
  IPtr<vaxo::IDataTransferItem> miejscowosc = zap3->FindItem(std::uint16_t{18});
  ASSERT_TRUE(miejscowosc);
  ASSERT_EQ(miejscowosc->SetAsString("Łódź"), vaxo::S_OK) << Blad();
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
    std::string tekst;
    ASSERT_EQ(miejscowosc->GetAsString(&tekst), vaxo::S_OK);
    EXPECT_EQ(tekst, "Łódź") << "calculation " << i;
  }
}

// The statement on tax documentation as a form of the taxpayer's own, the
// way the program adds one beside any return: made through the set, found
// again, numbered by the exports, and carried whole into every kind of
// settlement and back.
TEST_F(SetInterfaceThroughTheLibraryFile, AStandAloneOSDPIsAFormOfTheSet) {
  IPtr<vaxo::IDataTransferOSDP> osdp;
  ASSERT_EQ(set->GetOSDP(vaxo::kogo_podatnika, 0, true, &osdp), vaxo::S_OK) << Blad();
  ASSERT_TRUE(osdp);
  IPtr<vaxo::IDataTransferOSDP> znowu;
  ASSERT_EQ(set->GetOSDP(vaxo::kogo_podatnika, 0, false, &znowu), vaxo::S_OK) << Blad();
  EXPECT_EQ(znowu.get(), osdp.get());
  IPtr<vaxo::IDataTransferOSDP> drugi;
  ASSERT_EQ(set->GetOSDP(vaxo::kogo_podatnika, 1, false, &drugi), vaxo::S_OK) << Blad();
  EXPECT_FALSE(drugi);

  const struct {
    std::uint16_t nrPola;
    const char* tekst;
  } wpisane[] = {
      {1, "Kraków"},
      {8, "12 345 67 89"},
      {31, "Zofia Wójcik"},
      {32, "Główna księgowa"},
  };
  for (const auto& w : wpisane)
    ASSERT_EQ(osdp->FindItem(w.nrPola)->SetAsString(w.tekst), vaxo::S_OK) << w.nrPola << Blad();
  ASSERT_EQ(osdp->FindItem("1003")->SetAsString("Małgorzata"), vaxo::S_OK) << Blad();
  ASSERT_EQ(osdp->FindItem("2003")->SetAsString("Żak"), vaxo::S_OK) << Blad();
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();

  // What the statement shows of itself: the year of the library, the name
  // from the identification data, "nazwa" and the corporate-tax articles
  // struck out for a person.
  const auto sprawdz = [&](vaxo::IDataTransferForm* form, const std::string& gdzie) {
    for (const auto& w : wpisane) EXPECT_EQ(Tekst(form, w.nrPola), w.tekst) << gdzie;
    EXPECT_EQ(Tekst(form, 21), "2018") << gdzie;
    EXPECT_EQ(Tekst(form, 3), "Małgorzata Żak") << gdzie;
    EXPECT_FALSE(Kratka(form, "41_1")) << gdzie;
    EXPECT_TRUE(Kratka(form, "42_1")) << gdzie;
    EXPECT_FALSE(Kratka(form, "45_1")) << gdzie;
    EXPECT_TRUE(Kratka(form, "46_1")) << gdzie;
  };
  sprawdz(osdp.get(), "the set's statement");

  // Its paths are in the exports' table, each answering what the item shows
  // as its number.
  EXPECT_EQ(Numer("OSDP.OSDP_Miejscowosc.Tekst"), "1.dane.miejscowość");
  EXPECT_EQ(Numer("OSDP.OSDP_Telefon.Tekst"), "1.dane.telefon");
  EXPECT_EQ(Numer("OSDP.RokPodatkowy.Rok"), "3.rok");
  for (const auto& w : wpisane) {
    IPtr<vaxo::IDataTransferItem> item = osdp->FindItem(w.nrPola);
    EXPECT_EQ(Numer(item->GetAnalytic()), item->GetUserSymbol()) << item->GetAnalytic();
  }

  // Into each other kind and back into individual filing.
  for (const std::uint8_t kind : {vaxo::rrMalzonkowOsobno, vaxo::rrMalzonkowRazem,
                                  vaxo::rrOsobySamotnieWychowujacejDziecko}) {
    SCOPED_TRACE(static_cast<int>(kind));
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, transform(&raw, set.get(), kind));
    ASSERT_NE(raw, nullptr);
    IPtr<vaxo::IDataTransferSet> nowy = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
    IPtr<vaxo::IDataTransferOSDP> kopia;
    ASSERT_EQ(nowy->GetOSDP(vaxo::kogo_podatnika, 0, false, &kopia), vaxo::S_OK) << Blad();
    ASSERT_TRUE(kopia);
    sprawdz(kopia.get(), "converted");
    IPtr<vaxo::IDataTransferOSDP> nadmiar;
    ASSERT_EQ(nowy->GetOSDP(vaxo::kogo_podatnika, 1, false, &nadmiar), vaxo::S_OK) << Blad();
    EXPECT_FALSE(nadmiar);

    raw = nullptr;
    ::calc::RaiseIfFailed(module, transform(&raw, nowy.get(), vaxo::rrPodatnika));
    ASSERT_NE(raw, nullptr);
    IPtr<vaxo::IDataTransferSet> zPowrotem = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
    IPtr<vaxo::IDataTransferOSDP> powrot;
    ASSERT_EQ(zPowrotem->GetOSDP(vaxo::kogo_podatnika, 0, false, &powrot), vaxo::S_OK) << Blad();
    ASSERT_TRUE(powrot);
    sprawdz(powrot.get(), "converted back");
  }
}

// A text given to a position through SetAsText that is no value of the
// position's kind is refused with the library's error, and the position
// keeps what it held; the position's own text form (GetAsText, "ID=value")
// given back gives the same value back.
struct TekstPozycji {
  const char* opis;
  vaxo::TVaxo zeznanie;  // the return the position is on
  const char* symbol;
  const char* dobry;             // a value of the position
  std::vector<const char*> zle;  // texts that are none
};

TEST_F(SetInterfaceThroughTheLibraryFile, ATextThatIsNoValueOfThePositionIsRefusedForEveryKind) {
  const TekstPozycji pozycje[] = {
      {"amount", vaxo::PIT37, "35", "50000", {"abc", "99999999999999999999", "12,3x", "1e400"}},
      {"date", vaxo::PIT37, "13", "1944-05-14", {"abc", "1944-13-45", "12345,67"}},
      {"rate", vaxo::PIT38, "29", "19", {"abc", "19%x", "1e5000"}},
      {"whole number", vaxo::PIT36L, "12", "2015", {"abc", "20,15x", "99999999999"}},
      {"free text", vaxo::PIT37, "11", "Żółć-Wąsik", {}},
  };
  for (const TekstPozycji& p : pozycje) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferForm> form;
    ASSERT_EQ(set->GetPIT(p.zeznanie, vaxo::kogo_podatnika, 0, true, &form), vaxo::S_OK) << Blad();
    ASSERT_TRUE(form);
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(std::string_view(p.symbol));
    ASSERT_TRUE(item) << p.symbol;
    ASSERT_EQ(item->SetAsText(p.dobry), vaxo::S_OK) << Blad();
    std::string przed;
    ASSERT_EQ(item->GetAsText(&przed), vaxo::S_OK) << Blad();
    std::string wartosc;
    ASSERT_EQ(item->GetAsString(&wartosc), vaxo::S_OK) << Blad();
    for (const char* zly : p.zle) {
      SCOPED_TRACE(zly);
      EXPECT_NE(item->SetAsText(zly), vaxo::S_OK);
      EXPECT_NE(Blad().find(zly), std::string::npos) << Blad();
      std::string po;
      ASSERT_EQ(item->GetAsText(&po), vaxo::S_OK) << Blad();
      EXPECT_EQ(po, przed);
      bool pusta = true;
      ASSERT_EQ(item->GetIsEmpty(&pusta), vaxo::S_OK);
      EXPECT_FALSE(pusta);
    }
    // The text form given back: the same value, no format error.
    EXPECT_EQ(item->SetAsText(przed), vaxo::S_OK) << przed << " " << Blad();
    std::string znowu;
    ASSERT_EQ(item->GetAsString(&znowu), vaxo::S_OK) << Blad();
    EXPECT_EQ(znowu, wartosc) << przed;
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
    for (std::int32_t i = 0; i < item->ErrorCount(); ++i) {
      IPtr<vaxo::IDataTransferError> error;
      ASSERT_EQ(item->GetError(i, &error), vaxo::S_OK);
      EXPECT_EQ(error->GetText().find("Niepoprawny format"), std::string::npos) << error->GetText();
    }
  }
}

// A choice of an option group: its text is a placeholder followed by a
// "0" or "1" for each option; any other text is none.
TEST_F(SetInterfaceThroughTheLibraryFile, AChoiceRefusesATextThatIsNoChoice) {
  IPtr<vaxo::IDataTransferForm> pit;
  ASSERT_EQ(set->GetPIT(vaxo::PIT37, vaxo::kogo_podatnika, 0, true, &pit), vaxo::S_OK) << Blad();
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferItem> wybor;
  for (std::int32_t i = 0; i < pit->ItemCount() && !wybor; ++i) {
    IPtr<vaxo::IDataTransferItem> item = pit->GetItem(i);
    bool wynik = true;
    if (item->DataType() == vaxo::dtt_Bits && item->IsResultField(&wynik) == vaxo::S_OK && !wynik)
      wybor = item;
  }
  ASSERT_TRUE(wybor);
  ASSERT_EQ(wybor->SetAsText("x10"), vaxo::S_OK) << Blad();
  std::string przed;
  ASSERT_EQ(wybor->GetAsText(&przed), vaxo::S_OK);
  for (const char* zly : {"abc", "x1a", "x2"}) {
    SCOPED_TRACE(zly);
    EXPECT_NE(wybor->SetAsText(zly), vaxo::S_OK);
    EXPECT_NE(Blad().find(zly), std::string::npos) << Blad();
    std::string po;
    ASSERT_EQ(wybor->GetAsText(&po), vaxo::S_OK);
    EXPECT_EQ(po, przed);
  }
  EXPECT_EQ(wybor->SetAsText(przed), vaxo::S_OK) << Blad();
  std::string znowu;
  ASSERT_EQ(wybor->GetAsText(&znowu), vaxo::S_OK);
  EXPECT_EQ(znowu, przed);
}

}  // namespace
}  // namespace calc::test::set_interface_library
