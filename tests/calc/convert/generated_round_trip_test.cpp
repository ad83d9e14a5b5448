// Returns generated from a seed, taken through every chain of settlement
// kinds the converter offers for them and back, three times, through the
// library's conversion export: every value the user typed (or locked, or
// typed over a worked-out position) and the tax come back, or the check
// named the value before the conversion that left it behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calc/convert/exports/settlement_kind_exports.h"
#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"
#include "calc/forms/pit_skala/tax/tax_due.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/uspw/uspw.h"
#include "calc/forms/zap3/zap3.h"
#include "calc/transfer/errors/library_errors.h"
#include "support/every_input_fill.h"
#include "support/joint_conversion_support.h"

namespace calc::test::generowane_konwersje {
namespace {

using konwerter_wspolny::DarowiznaWsp;
using konwerter_wspolny::DochodWsp;
using konwerter_wspolny::DodajWsp;
using konwerter_wspolny::DzieckoWsp;
using konwerter_wspolny::FormularzeWsp;
using konwerter_wspolny::kUstalanePrzezKonwersje;
using konwerter_wspolny::KwotaPolaWsp;
using konwerter_wspolny::kZl;
using konwerter_wspolny::NoweZeznanieWsp;
using konwerter_wspolny::OdpowiednikWsp;
using konwerter_wspolny::TeSameWejsciaWsp;
using konwerter_wspolny::ZestawWsp;
using konwerter_wspolny::ZeznanieWsp;
using vaxo::IPtr;
using vaxo::rrMalzonkowOsobno;
using vaxo::rrMalzonkowRazem;
using vaxo::rrOsobySamotnieWychowujacejDziecko;
using vaxo::rrPodatnika;
using Rodzaj = vaxo::TDataTransfer_RodzajRozliczenia;

// The returns of one case and the cases, spread over the cases so that the
// test program's shards share them: about a second a return under the
// sanitizers, six conversions each.
constexpr int kZeznanWPrzypadku = 8;
constexpr int kPrzypadkow = 12;
constexpr std::uint32_t kZiarno = 20181231;

IPtr<vaxo::IDataTransferSet> Konwertuj(const IPtr<vaxo::IDataTransferSet>& set, Rodzaj kind) {
  vaxo::IDataTransferSet* raw = nullptr;
  EXPECT_EQ(::TransformZestawToRodzajRozliczenia(&raw, set.get(), kind), kVaxoOk)
      << static_cast<int>(kind);
  IPtr<vaxo::IDataTransferSet> wynik = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  if (wynik) {
    EXPECT_EQ(wynik->UpdateCalculations(), vaxo::S_OK);
  }
  return wynik;
}

std::string Sprawdz(const IPtr<vaxo::IDataTransferSet>& set, Rodzaj kind) {
  char bufor[8192] = {};
  std::size_t dlugosc = 0;
  std::uint8_t mozliwa = 2;
  EXPECT_EQ(::CheckConvertRodzajRozliczenia(set.get(), static_cast<std::uint8_t>(kind), bufor,
                                            sizeof bufor, &dlugosc, &mozliwa),
            kVaxoOk);
  return std::string(bufor, dlugosc);
}

struct Podatek {
  Currency nalezny, doZaplaty, nadplata;
  bool operator==(const Podatek&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Podatek& p) {
  return os << "należny " << p.nalezny << ", do zapłaty " << p.doZaplaty << ", nadpłata "
            << p.nadplata;
}

Podatek PodatekZeznania(TPITSkala* pit) {
  EXPECT_NE(pit, nullptr);
  if (pit == nullptr) return {};
  return {KwotaPolaWsp(pit->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny),
          KwotaPolaWsp(pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty),
          KwotaPolaWsp(pit->KwDoZaplaty->PIT36PIT37_Nadplata)};
}

// What a conversion leaves to the new return by design, and the spouses'
// identification on the annexes too (they follow the set's persons).
const std::set<std::string, std::less<>> kPominiete = [] {
  std::set<std::string, std::less<>> pominiete = kUstalanePrzezKonwersje;
  pominiete.insert({"TPITD_DaneIdentyfikacyjneMalzonkow", "TPIT2K_DaneIdentyfikacyjneMalzonkow",
                    "TPITO_DaneIdentyfikacyjneMalzonkow"});
  return pominiete;
}();

const char* const kImiona[] = {"Zofia", "Łukasz", "Małgorzata", "Jędrzej", "Żaneta", "Ścibor"};

// One generated return and the chain it goes through.
struct Zeznanie {
  ZestawWsp zestaw;
  TPITSkala* pit = nullptr;
  bool wspolne = false;
  // A position of the joint calculation the user locked: the check out of
  // joint filing names it and the new returns work it out again.
  bool blokadaWspolna = false;
  std::string opis;
  // The return and its ORD-ZU as the program holds the forms it shows (a
  // form whose wrapper is let go of leaves its set).
  IPtr<vaxo::IDataTransferPITSkala> zeznanie;
  IPtr<vaxo::IDataTransferORDZU> ordzu;

  explicit Zeznanie(bool pWspolne) : zestaw(pWspolne ? rrMalzonkowRazem : rrPodatnika) {
    wspolne = pWspolne;
  }
};

int Losuj(std::mt19937& rng, int od, int doWl) {
  return std::uniform_int_distribution<int>(od, doWl)(rng);
}

void Generuj(Zeznanie& z, std::mt19937& rng) {
  const bool pit36 = Losuj(rng, 0, 1) == 1;
  z.opis = std::string(z.wspolne ? "joint " : "individual ") + (pit36 ? "PIT-36" : "PIT-37");
  z.pit = NoweZeznanieWsp(z.zestaw, kdPod, pit36);
  ASSERT_NE(z.pit, nullptr);
  TPITSkala* pit = z.pit;
  const int osoby = z.wspolne ? 2 : 1;
  for (int kolumna = 1; kolumna <= osoby; ++kolumna) {
    const Currency przychod = Losuj(rng, 8, 150) * 1000 * kZl + Losuj(rng, 0, 99) * 100;
    DochodWsp(pit, kolumna, przychod, przychod / 10);
    if (pit36 && Losuj(rng, 0, 1) == 1)
      pit->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(kolumna)
          ->GetKwotyWMiesiacach(Losuj(rng, 1, 12))
          ->SetValue(Losuj(rng, 1, 40) * 100 * kZl);
  }
  // PIT/O: children, the art. 27g choice, the internet relief typed on its
  // input or over its row, a donation.
  if (Losuj(rng, 0, 3) > 0) {
    auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
    ASSERT_NE(pito, nullptr);
    const int dzieci = Losuj(rng, 0, 3);
    z.opis += ", PIT/O with " + std::to_string(dzieci) + " children";
    for (int d = 0; d < dzieci; ++d)
      DzieckoWsp(*pito, d, kImiona[Losuj(rng, 0, 5)], true, z.wspolne && Losuj(rng, 0, 1) == 1);
    if (Losuj(rng, 0, 1) == 1)
      pito->PITO_ppSposobObliczeniaUlgaArt27g->UlgaArt27gObliczanaSamodzielnie->Check();
    else
      pito->PITO_ppSposobObliczeniaUlgaArt27g->UlgaArt27gObliczanaPrzezProgram->Check();
    if (Losuj(rng, 0, 2) == 0)
      DarowiznaWsp(*pito, 1, "Fundacja Źródło", Losuj(rng, 1, 9) * 100 * kZl,
                   z.wspolne ? Losuj(rng, 0, 9) * 100 * kZl : 0);
    auto* internet =
        pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->PITO_UlgaInternetowa;
    switch (Losuj(rng, 0, 2)) {
      case 1:
        internet->PITO_pp1UlgaInternetowa->SetValue(Losuj(rng, 1, 760) * kZl);
        z.opis += ", internet relief on its input";
        break;
      case 2:
        // Typed over the row after the calculation, as the last edit.
        z.zestaw.intf->UpdateCalculations();
        internet->SetValue(Losuj(rng, 1, 760) * kZl);
        z.opis += ", internet relief typed over its row";
        break;
      default:
        break;
    }
  }
  if (Losuj(rng, 0, 2) == 0) {
    ASSERT_NE(pit->VaxoD->AddPITD(), nullptr);
    if (Losuj(rng, 0, 1) == 1) {
      TFormularz* pit2k = pit->Vaxo2K->AddPIT2K();
      ASSERT_NE(pit2k, nullptr);
      int k = Losuj(rng, 0, 50);
      every_input::WypelnijPola(pit2k, k);
      z.opis += ", PIT/D and PIT-2K";
    } else {
      z.opis += ", PIT/D";
    }
  }
  if (pit36 && Losuj(rng, 0, 2) == 0) {
    TFormularz* pitb = pit->VaxoB->VaxoBOsoby(kdPod)->AddPITB();
    ASSERT_NE(pitb, nullptr);
    int k = Losuj(rng, 0, 50);
    every_input::WypelnijPola(pitb, k);
    z.opis += ", PIT/B";
  }
  const int przelewy = Losuj(rng, 0, 2);
  for (int i = 0; i < przelewy; ++i) {
    auto* przelew = static_cast<TUSPW*>(pit->USPWy->AddUSPW());
    ASSERT_NE(przelew, nullptr);
    przelew->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis->SetValue(
        std::string(kImiona[Losuj(rng, 0, 5)]) + " Wójcik " + std::to_string(i));
  }
  // An ORD-ZU; the user may strike out "NIP" (101) or "numer PESEL" (102)
  // of the taxpayer before any identifier is there, against the box the
  // calculation clears.
  int skreslenieORDZU = 0;
  if (Losuj(rng, 0, 2) == 0) {
    auto* zu = static_cast<TORDZU*>(pit->ORDZUy->AddORDZU());
    ASSERT_NE(zu, nullptr);
    zu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue("Pominięty przychód, część " +
                                                       std::to_string(Losuj(rng, 1, 9)));
    skreslenieORDZU = std::array{0, 101, 102}[Losuj(rng, 0, 2)];
  }
  std::vector<TZAP3*> zap3;
  if (Losuj(rng, 0, 2) == 0) {
    auto* nowy = static_cast<TZAP3*>(DodajWsp(z.zestaw, "TZAP3", kdPod));
    ASSERT_NE(nowy, nullptr);
    nowy->ZAP3_NumerIDOsReprezentujacej->SetValue("5260250274");
    zap3.push_back(nowy);
  }
  z.zestaw.intf->UpdateCalculations();
  for (TZAP3* nowy : zap3) nowy->ZAP3_SkresleniePESELOsReprezentujacej->SetValue(true);
  if (skreslenieORDZU != 0) {
    ASSERT_EQ(
        z.zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &z.zeznanie),
        vaxo::S_OK);
    ASSERT_EQ(z.zeznanie->GetDataTransferORDZU(0, false, &z.ordzu), vaxo::S_OK);
    ASSERT_TRUE(z.ordzu);
    // Ticked through the form, as the user ticks it.
    ASSERT_EQ(z.ordzu->FindItem(std::to_string(skreslenieORDZU) + "_1")->SetAsBool(true),
              vaxo::S_OK);
    z.zestaw.intf->UpdateCalculations();
    z.opis += ", ORD-ZU with a word struck out";
  }
  // A value locked by the user: a person's income in the person's column
  // (it moves with the person), or the joint tax due (the couple's).
  switch (Losuj(rng, 0, 3)) {
    case 1: {
      TPoleFormularza* dochod = pit->DochodyInneZrodla->GetDochody(1)->PIT36PIT37_DochodInneZrodla;
      z.zestaw.intf->UpdateCalculations();
      dochod->SetCalcLockByUser(true);
      z.opis += ", own income locked";
      break;
    }
    case 2:
      if (z.wspolne) {
        auto* nalezny = pit->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
        z.zestaw.intf->UpdateCalculations();
        nalezny->SetValue(AmountAdd(KwotaPolaWsp(nalezny), 1000 * kZl));
        nalezny->SetCalcLockByUser(true);
        z.blokadaWspolna = true;
        z.opis += ", joint tax due locked";
      }
      break;
    default:
      break;
  }
  z.zestaw.intf->UpdateCalculations();
}

// The values the user gave a form, field by field: typed, locked, or typed
// over a worked-out position (the values a new form starts with are not the
// user's), each compared with the same field of the other tree.
void PorownajWpisane(TFormNode& a, TFormNode& b, const std::string& sciezka,
                     std::vector<std::string>& roznice, int& porownane) {
  const std::string tu = sciezka + "/" + std::string(a.ClassName());
  if (kPominiete.count(a.ClassName()) > 0) return;
  const auto ca = a.Childs();
  const auto cb = b.Childs();
  if (a.ClassName() != b.ClassName()) {
    roznice.push_back(tu + ": inny kształt (" + std::string(b.ClassName()) + ")");
    return;
  }
  if (a.Is<TPoleFormularza>() && !a.Is<TEnumItem>()) {
    auto& pa = static_cast<TPoleFormularza&>(a);
    auto& pb = static_cast<TPoleFormularza&>(b);
    const bool uzytkownika = !pa.IsResultField() || pa.CalcLockByUser() ||
                             TKonwerterZestawu::WpisanaZamiastObliczonej(pa);
    if (uzytkownika && !pa.IsInitialValue()) {
      ++porownane;
      const std::string wa = konwerter_wspolny::WartoscWsp(pa);
      const std::string wb = konwerter_wspolny::WartoscWsp(pb);
      if (wa != wb) roznice.push_back(tu + ": " + wa + " -> " + wb);
      if (pa.CalcLockByUser() != pb.CalcLockByUser()) roznice.push_back(tu + ": blokada");
    }
  }
  for (std::size_t i = 0; i < std::min(ca.size(), cb.size()); ++i)
    PorownajWpisane(*ca[i], *cb[i], tu, roznice, porownane);
}

// Every value the user gave the source's forms is in the same place of the
// set after the chain.
int TeSameWejscia(const ZestawWsp& zrodlo, const ZestawWsp& wynik) {
  int porownane = 0;
  std::vector<std::string> roznice;
  for (TKogoDane kogo : {kdPod, kdMal})
    for (TFormularz* form : FormularzeWsp(zrodlo, kogo)) {
      TFormularz* odpowiednik = OdpowiednikWsp(wynik, zrodlo, form);
      EXPECT_NE(odpowiednik, nullptr) << form->ClassName();
      if (odpowiednik != nullptr) PorownajWpisane(*form, *odpowiednik, "", roznice, porownane);
    }
  std::string wszystkie;
  for (const std::string& r : roznice) wszystkie += r + "\n";
  EXPECT_TRUE(roznice.empty()) << roznice.size() << " różnic\n" << wszystkie;
  return porownane;
}

// The strike-outs of the taxpayer's entity of each ORD-ZU of the return
// ("NIP", "numer PESEL").
std::vector<bool> SkresleniaORDZU(TPITSkala* pit) {
  std::vector<bool> skreslenia;
  EXPECT_NE(pit, nullptr);
  if (pit == nullptr) return skreslenia;
  for (int i = 0; i < pit->ORDZUy->GetCountWithoutCalcInvok(); ++i) {
    auto* podmiot =
        static_cast<TORDZU*>(pit->ORDZUy->GetItem(i))->ORDZU_Podmioty->GetPodmiotByIndex(1);
    skreslenia.push_back(podmiot->ORDZU_SkreslenieNIP->Value());
    skreslenia.push_back(podmiot->ORDZU_SkresleniePESEL->Value());
  }
  return skreslenia;
}

void PrzejdzLancuch(Zeznanie& z, Rodzaj tam) {
  const Rodzaj dom = z.wspolne ? rrMalzonkowRazem : rrPodatnika;
  SCOPED_TRACE(z.opis + ", chain " + std::to_string(static_cast<int>(dom)) + "→" +
               std::to_string(static_cast<int>(tam)) + "→" + std::to_string(static_cast<int>(dom)));
  const Podatek przed = PodatekZeznania(z.pit);
  const std::vector<bool> skreslenia = SkresleniaORDZU(z.pit);
  IPtr<vaxo::IDataTransferSet> obecny = z.zestaw.intf;
  bool nazwane = false;
  for (int runda = 1; runda <= 3; ++runda) {
    SCOPED_TRACE("round " + std::to_string(runda));
    // A lock of the joint calculation is left behind on the way out: the
    // check names it first.
    if (z.blokadaWspolna && runda == 1) {
      const std::string tekst = Sprawdz(obecny, tam);
      EXPECT_NE(tekst.find("Kwoty zablokowane"), std::string::npos) << tekst;
      nazwane = true;
    }
    IPtr<vaxo::IDataTransferSet> drugi = Konwertuj(obecny, tam);
    ASSERT_TRUE(drugi);
    obecny = Konwertuj(drugi, dom);
    ASSERT_TRUE(obecny);
    if (nazwane) continue;
    const ZestawWsp teraz(obecny);
    // The strike-outs whatever their origin: a tick the user gave over the
    // calculation is the user's even where the return took it for worked
    // out.
    EXPECT_EQ(SkresleniaORDZU(ZeznanieWsp(teraz, kdPod)), skreslenia);
    // No payment order doubled, none lost.
    EXPECT_EQ(ZeznanieWsp(teraz, kdPod)->USPWy->GetCountWithoutCalcInvok(),
              z.pit->USPWy->GetCountWithoutCalcInvok());
    EXPECT_EQ(PodatekZeznania(ZeznanieWsp(teraz, kdPod)), przed);
    EXPECT_GT(TeSameWejscia(z.zestaw, teraz), 100);
  }
}

class GeneratedReturnsThroughConversions : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedReturnsThroughConversions, EveryTypedValueAndTheTaxComeBackFromEveryChain) {
  for (int i = 0; i < kZeznanWPrzypadku; ++i) {
    const int numer = GetParam() * kZeznanWPrzypadku + i;
    std::mt19937 rng(kZiarno + static_cast<std::uint32_t>(numer));
    SCOPED_TRACE("return " + std::to_string(numer));
    Zeznanie z(numer % 4 == 3);
    Generuj(z, rng);
    if (HasFatalFailure()) return;
    // Each individual return takes one of its three chains in turn; the
    // joint ones the split and merge.
    const Rodzaj lancuchy[] = {rrOsobySamotnieWychowujacejDziecko, rrMalzonkowRazem,
                               rrMalzonkowOsobno};
    PrzejdzLancuch(z, z.wspolne ? rrMalzonkowOsobno : lancuchy[(numer / 4 + numer % 4) % 3]);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedReturnsThroughConversions,
                         ::testing::Range(0, kPrzypadkow));

}  // namespace
}  // namespace calc::test::generowane_konwersje
