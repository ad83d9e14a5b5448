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
#include "support/generated_returns.h"
#include "support/joint_conversion_support.h"

namespace calc::test::generowane_konwersje {
namespace {

using konwerter_wspolny::FormularzeWsp;
using konwerter_wspolny::kUstalanePrzezKonwersje;
using konwerter_wspolny::KwotaPolaWsp;
using konwerter_wspolny::kZl;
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

// The returns are spread over the cases so that the test program's shards
// share them: about a second a return under the sanitizers, six
// conversions each.
using generowane_zeznania::Generuj;
using generowane_zeznania::kPrzypadkow;
using generowane_zeznania::kZeznanWPrzypadku;
using generowane_zeznania::kZiarno;
using generowane_zeznania::Zeznanie;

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
