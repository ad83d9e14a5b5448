// What the user typed on a return survives its conversion to another
// settlement kind through the library's exports, whatever kind of position
// holds it: a figure typed over a worked-out position comes back, and a
// value the conversion must leave behind is named by the check before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/convert/exports/settlement_kind_exports.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/tax/tax_computation.h"
#include "calc/forms/pit_skala/tax/tax_due.h"
#include "calc/transfer/errors/library_errors.h"
#include "support/joint_conversion_support.h"

namespace calc::test::wpisane_w_konwersji {
namespace {

using konwerter_wspolny::DochodWsp;
using konwerter_wspolny::DodajWsp;
using konwerter_wspolny::KwotaPolaWsp;
using konwerter_wspolny::kZl;
using konwerter_wspolny::NoweZeznanieWsp;
using konwerter_wspolny::ZestawWsp;
using konwerter_wspolny::ZeznanieWsp;
using vaxo::IPtr;
using vaxo::rrMalzonkowOsobno;
using vaxo::rrMalzonkowRazem;
using vaxo::rrOsobySamotnieWychowujacejDziecko;
using vaxo::rrPodatnika;

// The forms a test reaches through their wrappers stay held, as the program
// holds what it shows: a form whose wrapper is let go of leaves its set.
std::vector<std::shared_ptr<void>>& Trzymane() {
  static std::vector<std::shared_ptr<void>> trzymane;
  return trzymane;
}

template <typename T>
const IPtr<T>& Trzymaj(const IPtr<T>& p) {
  if (p) Trzymane().push_back(std::make_shared<IPtr<T>>(p));
  return p;
}

class TypedValuesThroughConversions : public ::testing::Test {
 protected:
  void TearDown() override { Trzymane().clear(); }
};

// The set of the kind asked for, made by the export as the program asks for
// it, and calculated.
IPtr<vaxo::IDataTransferSet> Konwertuj(const IPtr<vaxo::IDataTransferSet>& set,
                                       vaxo::TDataTransfer_RodzajRozliczenia kind) {
  vaxo::IDataTransferSet* raw = nullptr;
  EXPECT_EQ(::TransformZestawToRodzajRozliczenia(&raw, set.get(), kind), kVaxoOk)
      << static_cast<int>(kind);
  EXPECT_NE(raw, nullptr) << static_cast<int>(kind);
  IPtr<vaxo::IDataTransferSet> wynik = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  if (wynik) {
    EXPECT_EQ(wynik->UpdateCalculations(), vaxo::S_OK);
  }
  return wynik;
}

// What the check export answers before a conversion.
struct Sprawdzenie {
  bool mozliwa = false;
  std::string tekst;
};

Sprawdzenie Sprawdz(const IPtr<vaxo::IDataTransferSet>& set,
                    vaxo::TDataTransfer_RodzajRozliczenia kind) {
  char bufor[4096] = {};
  std::size_t dlugosc = 0;
  std::uint8_t mozliwa = 2;
  EXPECT_EQ(::CheckConvertRodzajRozliczenia(set.get(), static_cast<std::uint8_t>(kind), bufor,
                                            sizeof bufor, &dlugosc, &mozliwa),
            kVaxoOk);
  return {mozliwa == 1, std::string(bufor, dlugosc)};
}

IPtr<vaxo::IDataTransferPITSkala> Zeznanie(const IPtr<vaxo::IDataTransferSet>& set,
                                           vaxo::TKogoDanePIT kogo = vaxo::kogo_podatnika) {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  EXPECT_EQ(set->GetPITSkala(kogo, false, vaxo::rp_Default, &pit), vaxo::S_OK);
  EXPECT_TRUE(pit);
  return Trzymaj(pit);
}

IPtr<vaxo::IDataTransferItem> Pozycja(vaxo::IDataTransferForm* form, std::uint16_t nr) {
  EXPECT_NE(form, nullptr);
  if (form == nullptr) return {};
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
  EXPECT_TRUE(item) << nr;
  return item;
}

// An amount of the form's position, 0 when it is empty.
Currency Kwota(vaxo::IDataTransferForm* form, std::uint16_t nr) {
  IPtr<vaxo::IDataTransferItem> item = Pozycja(form, nr);
  if (!item) return -1;
  bool pusta = true;
  EXPECT_EQ(item->GetIsEmpty(&pusta), vaxo::S_OK);
  if (pusta) return 0;
  Currency wartosc = -1;
  EXPECT_EQ(item->GetAsCurr(&wartosc), vaxo::S_OK) << nr;
  return wartosc;
}

IPtr<vaxo::IDataTransferPITO> PITO(const IPtr<vaxo::IDataTransferSet>& set, bool nowy = false) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Zeznanie(set);
  IPtr<vaxo::IDataTransferPITO> pito;
  if (pit) {
    EXPECT_EQ(pit->GetDataTransferPITO(0, nowy, &pito), vaxo::S_OK);
  }
  EXPECT_TRUE(pito);
  return Trzymaj(pito);
}

Currency DoZaplaty(const IPtr<vaxo::IDataTransferSet>& set) {
  TPITSkala* pit = ZeznanieWsp(ZestawWsp(set), kdPod);
  EXPECT_NE(pit, nullptr);
  return pit == nullptr ? -1 : KwotaPolaWsp(pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty);
}

// ---------------------------------------------------------------------------
// A figure typed over a worked-out position of an annex

// Taxpayer alone on a PIT-37: other-sources revenue 50 000 zł, social
// contributions 5 000 zł, and the internet relief typed straight into its
// row of the PIT/O (position 23): 100 zł.
//   alone          45 000 − 100 = 44 900 zł
//                  44 900 × 18 % = 8 082,00 − 556,02 = 7 525,98, due 7 526 zł
//   half the income (joint with a spouse without income, single parent)
//                  22 450 × 18 % = 4 041,00 − 556,02 = 3 484,98,
//                  × 2 = 6 969,96, due 6 970 zł
// Every way there and back, three times, 23 holds 100 zł as typed and the
// tax is the same.
TEST_F(TypedValuesThroughConversions, AnInternetReliefTypedOnItsRowComesBackFromEveryKind) {
  ZestawWsp zrodlo(rrPodatnika);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
  ASSERT_NE(pit, nullptr);
  DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
  IPtr<vaxo::IDataTransferPITO> pito = PITO(zrodlo.intf, true);
  ASSERT_TRUE(pito);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(Pozycja(pito.get(), 23)->SetAsCurr(100 * kZl), vaxo::S_OK) << calc::LastError();
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(Kwota(pito.get(), 23), 100 * kZl);
  ASSERT_EQ(DoZaplaty(zrodlo.intf), 7526 * kZl);

  const struct {
    vaxo::TDataTransfer_RodzajRozliczenia kind;
    Currency tam;
  } rodzaje[] = {
      {rrMalzonkowOsobno, 7526 * kZl},
      {rrOsobySamotnieWychowujacejDziecko, 6970 * kZl},
      {rrMalzonkowRazem, 6970 * kZl},
  };
  for (const auto& [kind, tam] : rodzaje) {
    SCOPED_TRACE("through kind " + std::to_string(static_cast<int>(kind)));
    IPtr<vaxo::IDataTransferSet> obecny = zrodlo.intf;
    for (int runda = 1; runda <= 3; ++runda) {
      SCOPED_TRACE("round " + std::to_string(runda));
      IPtr<vaxo::IDataTransferSet> drugi = Konwertuj(obecny, kind);
      ASSERT_TRUE(drugi);
      EXPECT_EQ(Kwota(PITO(drugi).get(), 23), 100 * kZl) << "there";
      EXPECT_EQ(DoZaplaty(drugi), tam) << "there";
      obecny = Konwertuj(drugi, rrPodatnika);
      ASSERT_TRUE(obecny);
      EXPECT_EQ(Kwota(PITO(obecny).get(), 23), 100 * kZl) << "back";
      EXPECT_EQ(DoZaplaty(obecny), 7526 * kZl) << "back";
    }
  }
}

// ---------------------------------------------------------------------------
// A figure typed over the common calculation of a joint return

// Spouses filing jointly on a PIT-36: the taxpayer's other-sources revenue
// 60 000 zł with social contributions 6 000 zł, the spouse's 20 000 zł and
// 2 000 zł; no advances worked out into 328.
//   income           54 000 + 18 000 = 72 000 zł, half 36 000 zł
//   tax              36 000 × 18 % = 6 480,00 − 556,02 = 5 923,98,
//                    × 2 = 11 847,96, due 11 848 zł, to pay 11 848 zł
//   328 typed        7 500 zł, to pay 11 848 − 7 500 = 4 348 zł
struct WspolneZZaliczkami {
  WspolneZZaliczkami() : zestaw(rrMalzonkowRazem) {
    pit = NoweZeznanieWsp(zestaw, kdPod, true);
    if (pit == nullptr) return;
    DochodWsp(pit, 1, 60000 * kZl, 6000 * kZl);
    DochodWsp(pit, 2, 20000 * kZl, 2000 * kZl);
    zestaw.intf->UpdateCalculations();
  }
  ZestawWsp zestaw;
  TPITSkala* pit = nullptr;
};

TEST_F(TypedValuesThroughConversions, AFigureTypedOverTheJointCalculationIsNamedAndComesBack) {
  WspolneZZaliczkami w;
  ASSERT_NE(w.pit, nullptr);
  IPtr<vaxo::IDataTransferPITSkala> pit = Zeznanie(w.zestaw.intf);
  ASSERT_EQ(Kwota(pit.get(), 328), 0);
  ASSERT_EQ(DoZaplaty(w.zestaw.intf), 11848 * kZl);
  ASSERT_EQ(Pozycja(pit.get(), 328)->SetAsCurr(7500 * kZl), vaxo::S_OK);
  ASSERT_EQ(w.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(DoZaplaty(w.zestaw.intf), 4348 * kZl);

  // Leaving joint filing, the check names the typed position before the
  // conversion, as it names a locked one.
  for (const auto kind : {rrMalzonkowOsobno, rrPodatnika, rrOsobySamotnieWychowujacejDziecko}) {
    const Sprawdzenie s = Sprawdz(w.zestaw.intf, kind);
    EXPECT_FALSE(s.mozliwa) << static_cast<int>(kind);
    EXPECT_NE(s.tekst.find("poz. 328"), std::string::npos) << s.tekst;
    EXPECT_EQ(s.tekst.find("<poz"), std::string::npos) << s.tekst;
  }
  // Split and merged back three times, the typed figure and the tax stay.
  IPtr<vaxo::IDataTransferSet> obecny = w.zestaw.intf;
  for (int runda = 1; runda <= 3; ++runda) {
    SCOPED_TRACE("round " + std::to_string(runda));
    IPtr<vaxo::IDataTransferSet> osobno = Konwertuj(obecny, rrMalzonkowOsobno);
    ASSERT_TRUE(osobno);
    // The taxpayer's return takes what was typed over the couple's figure.
    EXPECT_EQ(Kwota(Zeznanie(osobno).get(), 328), 7500 * kZl);
    obecny = Konwertuj(osobno, rrMalzonkowRazem);
    ASSERT_TRUE(obecny);
    EXPECT_EQ(Kwota(Zeznanie(obecny).get(), 328), 7500 * kZl);
    EXPECT_EQ(DoZaplaty(obecny), 4348 * kZl);
  }
}

// ---------------------------------------------------------------------------
// Locks a conversion leaves behind

// The check names the locks the conversion out of joint filing drops and
// the returns it goes to: the spouses' returns when they file separately,
// the taxpayer's own return otherwise.
TEST_F(TypedValuesThroughConversions, TheLockNoteNamesTheReturnsTheConversionMakes) {
  WspolneZZaliczkami w;
  ASSERT_NE(w.pit, nullptr);
  IPtr<vaxo::IDataTransferPITSkala> pit = Zeznanie(w.zestaw.intf);
  ASSERT_EQ(Pozycja(pit.get(), 328)->SetAsCurr(7200 * kZl), vaxo::S_OK);
  ASSERT_EQ(Pozycja(pit.get(), 328)->SetCalcLockByUser(true), vaxo::S_OK);
  ASSERT_EQ(w.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
  const struct {
    vaxo::TDataTransfer_RodzajRozliczenia kind;
    const char* cel;
    const char* inny;
  } przypadki[] = {
      {rrMalzonkowOsobno, "do zeznań małżonków", "do zeznania podatnika"},
      {rrPodatnika, "do zeznania podatnika", "do zeznań małżonków"},
      {rrOsobySamotnieWychowujacejDziecko, "do zeznania podatnika", "do zeznań małżonków"},
  };
  for (const auto& p : przypadki) {
    const Sprawdzenie s = Sprawdz(w.zestaw.intf, p.kind);
    EXPECT_FALSE(s.mozliwa) << static_cast<int>(p.kind);
    EXPECT_NE(s.tekst.find("poz. 328"), std::string::npos) << s.tekst;
    EXPECT_NE(s.tekst.find(p.cel), std::string::npos) << s.tekst;
    EXPECT_EQ(s.tekst.find(p.inny), std::string::npos) << s.tekst;
  }
}

// Taxpayer alone on a PIT-37 with other-sources revenue 50 000 zł, social
// contributions 5 000 zł, and the tax due locked at 8 534 zł (worked out
// 45 000 × 18 % = 8 100,00 − 556,02 = 7 543,98, 7 544 zł). Into joint
// filing the lock goes with the return; out of it the joint return's lock
// is the couple's and is left behind: the check before that conversion
// names the position and the taxpayer's return.
TEST_F(TypedValuesThroughConversions, AnIndividualLockLeftBehindOnTheWayBackIsNamed) {
  ZestawWsp zrodlo(rrPodatnika);
  TPITSkala* model = NoweZeznanieWsp(zrodlo, kdPod, false);
  ASSERT_NE(model, nullptr);
  DochodWsp(model, 1, 50000 * kZl, 5000 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  TPoleFormularza* nalezny = model->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  ASSERT_EQ(KwotaPolaWsp(model->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny),
            7544 * kZl);
  nalezny->SetCalcLockByUser(true);
  model->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny->SetValue(8534 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(DoZaplaty(zrodlo.intf), 8534 * kZl);
  IPtr<vaxo::IDataTransferSet> wspolne = Konwertuj(zrodlo.intf, rrMalzonkowRazem);
  ASSERT_TRUE(wspolne);
  TPITSkala* wspolny = ZeznanieWsp(ZestawWsp(wspolne), kdPod);
  ASSERT_NE(wspolny, nullptr);
  EXPECT_TRUE(
      wspolny->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny->CalcLockByUser());
  const Sprawdzenie s = Sprawdz(wspolne, rrPodatnika);
  EXPECT_FALSE(s.mozliwa);
  EXPECT_NE(s.tekst.find("Kwoty zablokowane"), std::string::npos) << s.tekst;
  EXPECT_NE(s.tekst.find("do zeznania podatnika"), std::string::npos) << s.tekst;
  EXPECT_EQ(s.tekst.find("<poz"), std::string::npos) << s.tekst;
  EXPECT_EQ(s.tekst.find("małżonków"), std::string::npos) << s.tekst;
}

// ---------------------------------------------------------------------------
// Additions to the tax: the user's rows beside worked-out ones

// Taxpayer alone on a PIT-36: other-sources revenue 50 000 zł, social
// contributions 5 000 zł, a PIT-40A refunding 100 zł of health
// contributions (a row the return works out into 203) and a row of 50 zł
// the user added to 203.
//   alone     45 000 × 18 % = 8 100,00 − 556,02 = 7 543,98
//             + 203 (100 + 50 = 150) = 7 693,98, due 7 694 zł
//   jointly with a spouse without income
//             22 500 × 18 % = 4 050,00 − 556,02 = 3 493,98, × 2 = 6 987,96
//             + 150 = 7 137,96, due 7 138 zł
// Through joint and separate filing and back, three times, 203 holds both
// rows and the tax is the same.
TEST_F(TypedValuesThroughConversions, AUserRowBesideAWorkedOutRowOfAdditionsComesBack) {
  ZestawWsp zrodlo(rrPodatnika);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
  auto* pit40a = static_cast<TPIT40A11A*>(DodajWsp(zrodlo, "TPIT40A11A", kdPod));
  ASSERT_NE(pit40a, nullptr);
  pit40a->SkresleniePIT11A->SetValue(true);  // a PIT-40A
  pit40a->ZwrotSkladkaZdrowotna->SetValue(100 * kZl);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(KwotaPolaWsp(pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku), 100 * kZl);
  // The user's row, added to the adding machine of 203 as its window adds it.
  ASSERT_NE(pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku->Sumator()->AddItem(
                std::string_view("50"), "Zwrócona ulga", 0, false),
            nullptr);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const auto naleznyIDoliczenia = [](const IPtr<vaxo::IDataTransferSet>& set) {
    TPITSkala* p = ZeznanieWsp(ZestawWsp(set), kdPod);
    EXPECT_NE(p, nullptr);
    if (p == nullptr) return std::pair<Currency, Currency>{};
    return std::pair{KwotaPolaWsp(p->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
                     KwotaPolaWsp(p->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny)};
  };
  ASSERT_EQ(naleznyIDoliczenia(zrodlo.intf), std::pair(150 * kZl, 7694 * kZl));
  const struct {
    vaxo::TDataTransfer_RodzajRozliczenia kind;
    Currency tam;
  } rodzaje[] = {{rrMalzonkowRazem, 7138 * kZl}, {rrMalzonkowOsobno, 7694 * kZl}};
  for (const auto& [kind, tam] : rodzaje) {
    SCOPED_TRACE("through kind " + std::to_string(static_cast<int>(kind)));
    IPtr<vaxo::IDataTransferSet> obecny = zrodlo.intf;
    for (int runda = 1; runda <= 3; ++runda) {
      SCOPED_TRACE("round " + std::to_string(runda));
      IPtr<vaxo::IDataTransferSet> drugi = Konwertuj(obecny, kind);
      ASSERT_TRUE(drugi);
      EXPECT_EQ(naleznyIDoliczenia(drugi), std::pair(150 * kZl, tam)) << "there";
      obecny = Konwertuj(drugi, rrPodatnika);
      ASSERT_TRUE(obecny);
      EXPECT_EQ(naleznyIDoliczenia(obecny), std::pair(150 * kZl, 7694 * kZl)) << "back";
    }
  }
}

// ---------------------------------------------------------------------------
// Payment orders through a split and a merge

// Spouses filing jointly, each named by PESEL, with one or two payment
// orders signed on the joint return: each order takes the identifier of
// its return, so the spouse's copy of an order names the spouse. Merged
// back, three times, the joint return holds each order once.
TEST_F(TypedValuesThroughConversions, PaymentOrdersOfAJointReturnAreNeitherDoubledNorLost) {
  for (int ile : {1, 2}) {
    SCOPED_TRACE(std::to_string(ile) + " orders");
    WspolneZZaliczkami w;
    ASSERT_NE(w.pit, nullptr);
    ASSERT_EQ(w.zestaw.intf->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
    ASSERT_EQ(w.zestaw.intf->SetKomunikatyDanychIdentyfikacyjnychAktywne(true), vaxo::S_OK);
    IPtr<vaxo::IPodatnik> podatnik = w.zestaw.intf->GetPodatnik(vaxo::kogo_podatnika);
    ASSERT_TRUE(podatnik);
    // 4·1+4·3+0·7+5·9+1·1+4·3+0·7+1·9+3·1+5·3 = 101, check digit 10 − 1 = 9.
    ASSERT_EQ(podatnik->GetNrIdent()->SetAsString("44051401359"), vaxo::S_OK);
    ASSERT_EQ(podatnik->GetNazwisko()->SetAsString("Żółtowski"), vaxo::S_OK);
    IPtr<vaxo::IPodatnik> malzonek = w.zestaw.intf->GetPodatnik(vaxo::kogo_malzonka);
    ASSERT_TRUE(malzonek);
    // 8·1+5·3+0·7+7·9+1·1+5·3+1·7+2·9+3·1+4·3 = 142, check digit 10 − 2 = 8.
    ASSERT_EQ(malzonek->GetNrIdent()->SetAsString("85071512348"), vaxo::S_OK);
    ASSERT_EQ(malzonek->GetNazwisko()->SetAsString("Żółtowska"), vaxo::S_OK);
    IPtr<vaxo::IDataTransferPITSkala> pit = Zeznanie(w.zestaw.intf);
    // Held as the program holds the forms it shows.
    for (int i = 0; i < ile; ++i) {
      IPtr<vaxo::IDataTransferUSPW> przelew;
      ASSERT_EQ(pit->GetDataTransferUSPW(i, true, vaxo::urpUspDefault, &przelew), vaxo::S_OK);
      ASSERT_TRUE(Trzymaj(przelew));
      ASSERT_EQ(Pozycja(przelew.get(), 15)->SetAsString("Jan Żółtowski, " + std::to_string(i)),
                vaxo::S_OK);
    }
    ASSERT_EQ(w.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    IPtr<vaxo::IDataTransferUSPW> pierwszy;
    ASSERT_EQ(pit->GetDataTransferUSPW(0, false, vaxo::urpUspDefault, &pierwszy), vaxo::S_OK);
    Trzymaj(pierwszy);
    std::string identyfikator;
    ASSERT_EQ(Pozycja(pierwszy.get(), 9)->GetAsString(&identyfikator), vaxo::S_OK);
    ASSERT_EQ(identyfikator, "44051401359");
    IPtr<vaxo::IDataTransferSet> obecny = w.zestaw.intf;
    for (int runda = 1; runda <= 3; ++runda) {
      SCOPED_TRACE("round " + std::to_string(runda));
      IPtr<vaxo::IDataTransferSet> osobno = Konwertuj(obecny, rrMalzonkowOsobno);
      ASSERT_TRUE(osobno);
      obecny = Konwertuj(osobno, rrMalzonkowRazem);
      ASSERT_TRUE(obecny);
      EXPECT_EQ(Zeznanie(obecny)->USPWCount(), ile);
    }
  }
}

// ---------------------------------------------------------------------------
// Strike-out boxes the user ticked over the ones worked out

// A box of an annex, read through the export.
bool Kratka(vaxo::IDataTransferForm* form, std::string_view symbol) {
  EXPECT_NE(form, nullptr);
  if (form == nullptr) return false;
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
  EXPECT_TRUE(item) << symbol;
  bool wartosc = false;
  if (item) {
    EXPECT_EQ(item->GetAsBool(&wartosc), vaxo::S_OK) << symbol;
  }
  return wartosc;
}

std::string Tekst(vaxo::IDataTransferForm* form, std::uint16_t nr) {
  IPtr<vaxo::IDataTransferItem> item = Pozycja(form, nr);
  std::string tekst;
  if (item) {
    EXPECT_EQ(item->GetAsString(&tekst), vaxo::S_OK) << nr;
  }
  return tekst;
}

IPtr<vaxo::IDataTransferORDZU> ORDZU(const IPtr<vaxo::IDataTransferSet>& set,
                                     vaxo::TKogoDanePIT kogo, bool nowy = false) {
  IPtr<vaxo::IDataTransferORDZU> ord;
  EXPECT_EQ(Zeznanie(set, kogo)->GetDataTransferORDZU(0, nowy, &ord), vaxo::S_OK);
  EXPECT_TRUE(ord);
  return Trzymaj(ord);
}

// What an entity of an ORD-ZU shows: the identifier and both strike-outs.
struct PodmiotORDZU {
  std::string numer;
  bool skreslNIP = false;
  bool skreslPESEL = false;
  bool operator==(const PodmiotORDZU&) const = default;
};

std::ostream& operator<<(std::ostream& os, const PodmiotORDZU& p) {
  return os << "'" << p.numer << "' NIP " << (p.skreslNIP ? "skreślony" : "-") << ", PESEL "
            << (p.skreslPESEL ? "skreślony" : "-");
}

// Entity 1 (positions 1, 101, 102) or 2 (positions 2, 201, 202).
PodmiotORDZU Podmiot(vaxo::IDataTransferForm* ord, int nr) {
  const std::string n = std::to_string(nr);
  return {Tekst(ord, static_cast<std::uint16_t>(nr)), Kratka(ord, n + "01_1"),
          Kratka(ord, n + "02_1")};
}

// Spouses filing jointly, each named by PESEL, with an ORD-ZU. Worked out
// from the PESELs, each entity has "NIP" struck out (101, 201). The user
// also strikes out "numer PESEL" of one entity, over its worked-out box,
// as the last edit (the return then reports both struck out). Split and
// merged back and split again, the entity of that person shows both boxes
// as the user left them and the identifier, on every return it goes to;
// the other entity keeps what was worked out.
TEST_F(TypedValuesThroughConversions, AStrikeOutTickedOverTheWorkedOutOneOfAnORDZUComesBack) {
  for (const int osoba : {1, 2}) {
    SCOPED_TRACE("entity " + std::to_string(osoba));
    WspolneZZaliczkami w;
    ASSERT_NE(w.pit, nullptr);
    ASSERT_EQ(w.zestaw.intf->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
    // 4·1+4·3+0·7+5·9+1·1+4·3+0·7+1·9+3·1+5·3 = 101, check digit 10 − 1 = 9.
    ASSERT_EQ(
        w.zestaw.intf->GetPodatnik(vaxo::kogo_podatnika)->GetNrIdent()->SetAsString("44051401359"),
        vaxo::S_OK);
    // 8·1+5·3+0·7+7·9+1·1+5·3+1·7+2·9+3·1+4·3 = 142, check digit 10 − 2 = 8.
    ASSERT_EQ(
        w.zestaw.intf->GetPodatnik(vaxo::kogo_malzonka)->GetNrIdent()->SetAsString("85071512348"),
        vaxo::S_OK);
    IPtr<vaxo::IDataTransferORDZU> ord = ORDZU(w.zestaw.intf, vaxo::kogo_podatnika, true);
    ASSERT_TRUE(ord);
    ASSERT_EQ(Pozycja(ord.get(), 13)->SetAsString("Pominięto przychód z umowy zlecenia Źródła"),
              vaxo::S_OK);
    ASSERT_EQ(w.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    const PodmiotORDZU podatnik{"44051401359", true, false};
    const PodmiotORDZU malzonek{"85071512348", true, false};
    ASSERT_EQ(Podmiot(ord.get(), 1), podatnik);
    ASSERT_EQ(Podmiot(ord.get(), 2), malzonek);
    ASSERT_EQ(ord->FindItem(std::to_string(osoba) + "02_1")->SetAsBool(true), vaxo::S_OK);
    ASSERT_EQ(w.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    const PodmiotORDZU oba_podatnika{podatnik.numer, true, true};
    const PodmiotORDZU oba_malzonka{malzonek.numer, true, true};
    const PodmiotORDZU& pierwszy = osoba == 1 ? oba_podatnika : podatnik;
    const PodmiotORDZU& drugi = osoba == 2 ? oba_malzonka : malzonek;
    ASSERT_EQ(Podmiot(ord.get(), 1), pierwszy);
    ASSERT_EQ(Podmiot(ord.get(), 2), drugi);

    IPtr<vaxo::IDataTransferSet> obecny = w.zestaw.intf;
    std::string lancuch = "3";
    for (const auto kind :
         {rrMalzonkowOsobno, rrMalzonkowRazem, rrMalzonkowOsobno, rrMalzonkowRazem}) {
      lancuch += kind == rrMalzonkowOsobno ? "→4" : "→3";
      SCOPED_TRACE(lancuch);
      obecny = Konwertuj(obecny, kind);
      ASSERT_TRUE(obecny);
      if (kind == rrMalzonkowOsobno) {
        // Each spouse's return names its own person as the first entity.
        EXPECT_EQ(Podmiot(ORDZU(obecny, vaxo::kogo_podatnika).get(), 1), pierwszy);
        EXPECT_EQ(Podmiot(ORDZU(obecny, vaxo::kogo_malzonka).get(), 1), drugi);
      } else {
        IPtr<vaxo::IDataTransferORDZU> wspolne = ORDZU(obecny, vaxo::kogo_podatnika);
        EXPECT_EQ(Podmiot(wspolne.get(), 1), pierwszy);
        EXPECT_EQ(Podmiot(wspolne.get(), 2), drugi);
      }
    }
  }
}

// The taxpayer's ZAP-3 names a representative by NIP (5260250274:
// 5·6+2·5+6·7+0·2+2·3+5·4+0·5+2·6+7·7 = 169 ≡ 4 mod 11), so "numer PESEL"
// of the representative is struck out (101), or by PESEL (44051401359), so
// "NIP" is (100); the user also strikes out the other word as the last
// edit. Through every kind there and back, three times, both boxes and the
// identifier stay.
TEST_F(TypedValuesThroughConversions, AStrikeOutTickedOverTheWorkedOutOneOfAZAP3ComesBack) {
  const struct {
    const char* numer;
    const char* wyliczona;
    const char* zaznaczona;
  } przypadki[] = {{"5260250274", "101_1", "100_1"}, {"44051401359", "100_1", "101_1"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.numer);
    ZestawWsp zrodlo(rrPodatnika);
    TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, false);
    ASSERT_NE(pit, nullptr);
    DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
    IPtr<vaxo::IDataTransferZAP3> zap;
    ASSERT_EQ(zrodlo.intf->GetZAP3(vaxo::kogo_podatnika, true, &zap), vaxo::S_OK);
    ASSERT_TRUE(Trzymaj(zap));
    ASSERT_EQ(Pozycja(zap.get(), 41)->SetAsString(p.numer), vaxo::S_OK);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_TRUE(Kratka(zap.get(), p.wyliczona));
    ASSERT_FALSE(Kratka(zap.get(), p.zaznaczona));
    ASSERT_EQ(zap->FindItem(p.zaznaczona)->SetAsBool(true), vaxo::S_OK);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_TRUE(Kratka(zap.get(), p.wyliczona));
    ASSERT_TRUE(Kratka(zap.get(), p.zaznaczona));
    const auto zap3 = [](const IPtr<vaxo::IDataTransferSet>& set) {
      IPtr<vaxo::IDataTransferZAP3> z;
      EXPECT_EQ(set->GetZAP3(vaxo::kogo_podatnika, false, &z), vaxo::S_OK);
      EXPECT_TRUE(z);
      return Trzymaj(z);
    };
    for (const auto kind :
         {rrMalzonkowOsobno, rrOsobySamotnieWychowujacejDziecko, rrMalzonkowRazem}) {
      SCOPED_TRACE("through kind " + std::to_string(static_cast<int>(kind)));
      IPtr<vaxo::IDataTransferSet> obecny = zrodlo.intf;
      for (int runda = 1; runda <= 3; ++runda) {
        SCOPED_TRACE("round " + std::to_string(runda));
        for (const auto cel : {kind, rrPodatnika}) {
          obecny = Konwertuj(obecny, cel);
          ASSERT_TRUE(obecny);
          IPtr<vaxo::IDataTransferZAP3> z = zap3(obecny);
          ASSERT_TRUE(z);
          EXPECT_EQ(Tekst(z.get(), 41), p.numer) << static_cast<int>(cel);
          EXPECT_TRUE(Kratka(z.get(), p.wyliczona)) << static_cast<int>(cel);
          EXPECT_TRUE(Kratka(z.get(), p.zaznaczona)) << static_cast<int>(cel);
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Payment orders with the user's values through every chain

// How the amount of an order was given: worked out from the return, typed
// over it, or typed and locked.
enum class KwotaPolecenia { Wyliczona, Wpisana, Zablokowana };
constexpr Currency kKwotaPolecenia = 123456 * kZl / 100;  // 1 234,56 zł

// What the user gave an order and what it shows of it.
struct Polecenie {
  std::string podpis, zobowiazanie;
  Currency kwota = 0;
  bool blokada = false;
  bool operator==(const Polecenie&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Polecenie& p) {
  return os << "'" << p.podpis << "', '" << p.zobowiazanie << "', " << p.kwota
            << (p.blokada ? " zablokowana" : "");
}

std::vector<Polecenie> Polecenia(const IPtr<vaxo::IDataTransferSet>& set, KwotaPolecenia kwota) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Zeznanie(set);
  std::vector<Polecenie> polecenia;
  for (int i = 0; pit && i < pit->USPWCount(); ++i) {
    IPtr<vaxo::IDataTransferUSPW> przelew;
    EXPECT_EQ(pit->GetDataTransferUSPW(i, false, vaxo::urpUspDefault, &przelew), vaxo::S_OK);
    if (!Trzymaj(przelew)) break;
    Polecenie p{Tekst(przelew.get(), 15), Tekst(przelew.get(), 13), 0, false};
    EXPECT_EQ(Pozycja(przelew.get(), 5)->GetCalcLockByUser(&p.blokada), vaxo::S_OK);
    // The amount where it is the user's: locked, or the figure typed over
    // the worked-out one (an amount worked out is the return's own).
    const Currency k = Kwota(przelew.get(), 5);
    if (p.blokada || (kwota == KwotaPolecenia::Wpisana && k == kKwotaPolecenia)) p.kwota = k;
    polecenia.push_back(p);
  }
  return polecenia;
}

// Spouses filing jointly, the taxpayer named by PESEL and the spouse by
// nothing, so that the spouse's copy of each order lacks the identifier
// (field 9) the taxpayer's shows. One, two or three orders on the joint
// return, each with the payer's signature and the identification of the
// obligation typed, the amount worked out, typed over (1 234,56 zł) or
// typed and locked (a figure typed over the worked-out amount holds as the
// last edit: the orders typed before it take their amount again). Split and
// merged back three times, split and merged twice, or taken to the
// taxpayer's own return and back: the joint return holds each order once,
// with every value the user gave it, in its place.
TEST_F(TypedValuesThroughConversions, PaymentOrdersComeBackOnceWithWhatTheUserGaveThem) {
  using K = KwotaPolecenia;
  const struct {
    const char* opis;
    std::vector<vaxo::TDataTransfer_RodzajRozliczenia> lancuch;
  } lancuchy[] = {
      {"3→4→3 three times",
       {rrMalzonkowOsobno, rrMalzonkowRazem, rrMalzonkowOsobno, rrMalzonkowRazem, rrMalzonkowOsobno,
        rrMalzonkowRazem}},
      {"3→4→3→4→3", {rrMalzonkowOsobno, rrMalzonkowRazem, rrMalzonkowOsobno, rrMalzonkowRazem}},
      {"3→1→3", {rrPodatnika, rrMalzonkowRazem}},
  };
  for (const int ile : {1, 2, 3})
    for (const K kwota : {K::Wyliczona, K::Wpisana, K::Zablokowana})
      for (const auto& l : lancuchy) {
        SCOPED_TRACE(std::to_string(ile) + " orders, amount " +
                     std::to_string(static_cast<int>(kwota)) + ", " + l.opis);
        WspolneZZaliczkami w;
        ASSERT_NE(w.pit, nullptr);
        ASSERT_EQ(w.zestaw.intf->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
        // 4·1+4·3+0·7+5·9+1·1+4·3+0·7+1·9+3·1+5·3 = 101, check digit 10 − 1 = 9.
        ASSERT_EQ(w.zestaw.intf->GetPodatnik(vaxo::kogo_podatnika)
                      ->GetNrIdent()
                      ->SetAsString("44051401359"),
                  vaxo::S_OK);
        IPtr<vaxo::IDataTransferPITSkala> pit = Zeznanie(w.zestaw.intf);
        std::vector<IPtr<vaxo::IDataTransferUSPW>> przelewy;
        for (int i = 0; i < ile; ++i) {
          IPtr<vaxo::IDataTransferUSPW> przelew;
          ASSERT_EQ(pit->GetDataTransferUSPW(i, true, vaxo::urpUspDefault, &przelew), vaxo::S_OK);
          ASSERT_TRUE(Trzymaj(przelew));
          przelewy.push_back(przelew);
        }
        ASSERT_EQ(w.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
        for (int i = 0; i < ile; ++i) {
          vaxo::IDataTransferForm* przelew = przelewy[static_cast<std::size_t>(i)].get();
          // Two orders may hold the same: each stays.
          ASSERT_EQ(
              Pozycja(przelew, 15)->SetAsString("Grzegorz Żółtowski, " + std::to_string(i / 2)),
              vaxo::S_OK);
          ASSERT_EQ(
              Pozycja(przelew, 13)->SetAsString("Dopłata za 2018, część " + std::to_string(i / 2)),
              vaxo::S_OK);
          if (kwota != K::Wyliczona) {
            ASSERT_EQ(Pozycja(przelew, 5)->SetAsCurr(kKwotaPolecenia), vaxo::S_OK);
          }
          if (kwota == K::Zablokowana) {
            ASSERT_EQ(Pozycja(przelew, 5)->SetCalcLockByUser(true), vaxo::S_OK);
          }
        }
        ASSERT_EQ(w.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
        const std::vector<Polecenie> przed = Polecenia(w.zestaw.intf, kwota);
        ASSERT_EQ(przed.size(), static_cast<std::size_t>(ile));
        ASSERT_EQ(przed.front().podpis, "Grzegorz Żółtowski, 0");
        ASSERT_EQ(przed.back().kwota, kwota == K::Wyliczona ? 0 : kKwotaPolecenia);
        std::string identyfikator;
        ASSERT_EQ(Pozycja(przelewy.front().get(), 9)->GetAsString(&identyfikator), vaxo::S_OK);
        ASSERT_EQ(identyfikator, "44051401359");

        IPtr<vaxo::IDataTransferSet> obecny = w.zestaw.intf;
        for (std::size_t k = 0; k < l.lancuch.size(); ++k) {
          SCOPED_TRACE("conversion " + std::to_string(k + 1));
          obecny = Konwertuj(obecny, l.lancuch[k]);
          ASSERT_TRUE(obecny);
          if (l.lancuch[k] == rrMalzonkowOsobno) {
            // The spouse's copy of an order names nobody.
            IPtr<vaxo::IDataTransferUSPW> kopia;
            ASSERT_EQ(Zeznanie(obecny, vaxo::kogo_malzonka)
                          ->GetDataTransferUSPW(0, false, vaxo::urpUspDefault, &kopia),
                      vaxo::S_OK);
            ASSERT_TRUE(Trzymaj(kopia));
            EXPECT_EQ(Tekst(kopia.get(), 9), "");
          }
          if (l.lancuch[k] != rrMalzonkowRazem) continue;
          EXPECT_EQ(Polecenia(obecny, kwota), przed);
        }
      }
}

}  // namespace
}  // namespace calc::test::wpisane_w_konwersji
