// Returns taken to every settlement kind the law allows and back, again and
// again, through the library's conversion export: every typed value and the
// tax come back as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/convert/exports/settlement_kind_exports.h"
#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"
#include "calc/forms/pit_skala/tax/tax_due.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/uspw/uspw.h"
#include "calc/forms/zap3/zap3.h"
#include "calc/transfer/errors/library_errors.h"
#include "support/every_input_fill.h"
#include "support/joint_conversion_support.h"

namespace calc::test::konwersje_tam_i_z_powrotem {
namespace {

using konwerter_wspolny::DochodWsp;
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

// The set of the kind asked for, made by the export as the program asks
// for it.
IPtr<vaxo::IDataTransferSet> PrzezEksport(const ZestawWsp& s,
                                          vaxo::TDataTransfer_RodzajRozliczenia kind) {
  vaxo::IDataTransferSet* raw = nullptr;
  EXPECT_EQ(::TransformZestawToRodzajRozliczenia(&raw, s.intf.get(), kind), kVaxoOk)
      << static_cast<int>(kind);
  EXPECT_NE(raw, nullptr) << static_cast<int>(kind);
  IPtr<vaxo::IDataTransferSet> set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  if (set) {
    EXPECT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  }
  return set;
}

// What the taxpayer's return owes: the tax due, the amount to pay and the
// overpayment.
struct Podatek {
  Currency nalezny, doZaplaty, nadplata;
  bool operator==(const Podatek&) const = default;
};

Podatek PodatekZeznania(TPITSkala* pit) {
  EXPECT_NE(pit, nullptr);
  if (pit == nullptr) return {};
  return {KwotaPolaWsp(pit->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny),
          KwotaPolaWsp(pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty),
          KwotaPolaWsp(pit->KwDoZaplaty->PIT36PIT37_Nadplata)};
}

std::ostream& operator<<(std::ostream& os, const Podatek& p) {
  return os << "należny " << p.nalezny << ", do zapłaty " << p.doZaplaty << ", nadpłata "
            << p.nadplata;
}

// A taxpayer alone on a PIT-36, with what a conversion has to carry besides
// the income:
//   other-sources revenue 50 000 zł, social contributions 5 000 zł;
//   advances paid himself (art. 44 ust. 1): 600 zł in March, 400 zł in June;
//   the art. 30g tax due 300 zł and paid 300 zł in March;
//   a PIT/O whose art. 27g relief the taxpayer works out himself;
//   an ORD-ZU naming him, with the reasons of the correction;
//   a ZAP-3 whose representative is named by NIP 526-025-02-74, "PESEL"
//   struck out by the user.
// The tax: income 50 000 − 5 000 = 45 000 zł;
//   alone     45 000 × 18 % − 556,02 = 8 100,00 − 556,02 = 7 543,98, due 7 544 zł;
//   on half the income, jointly with a spouse without income or as a single
//   parent: 22 500 × 18 % − 556,02 = 4 050,00 − 556,02 = 3 493,98,
//             × 2 = 6 987,96, due 6 988 zł.
struct ZeznanieZWszystkim {
  ZeznanieZWszystkim() : zestaw(vaxo::rrPodatnika) {
    pit = NoweZeznanieWsp(zestaw, kdPod, true);
    if (pit == nullptr) return;
    DochodWsp(pit, 1, 50000 * kZl, 5000 * kZl);
    TTabelaMiesieczna* zaliczki = pit->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(1);
    zaliczki->GetKwotyWMiesiacach(3)->SetValue(600 * kZl);
    zaliczki->GetKwotyWMiesiacach(6)->SetValue(400 * kZl);
    pit->PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(1)->GetKwotyWMiesiacach(3)->SetValue(300 *
                                                                                           kZl);
    pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(1)->GetKwotyWMiesiacach(3)->SetValue(300 *
                                                                                             kZl);
    auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
    if (pito != nullptr)
      pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
          ->UlgaArt27gObliczanaSamodzielnie->Check();
    if (auto* zu = static_cast<TORDZU*>(pit->ORDZUy->AddORDZU())) {
      TORDZU_Podmiot* podmiot = zu->ORDZU_Podmioty->GetPodmiotByIndex(1);
      podmiot->ORDZU_NumerID->SetValue("44051401359");
      podmiot->ORDZU_NazwaPelnaNazwisko->SetValue("Żółtowski");
      podmiot->ORDZU_NazwaSkrocPierwszeImie->SetValue("Jan");
      zu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue("Pominięty przychód z najmu.");
    }
    zap3 = static_cast<TZAP3*>(konwerter_wspolny::DodajWsp(zestaw, "TZAP3", kdPod));
    if (zap3 != nullptr) zap3->ZAP3_NumerIDOsReprezentujacej->SetValue("5260250274");
    zestaw.intf->UpdateCalculations();
    if (zap3 != nullptr) zap3->ZAP3_SkresleniePESELOsReprezentujacej->SetValue(true);
    zestaw.intf->UpdateCalculations();
  }

  ZestawWsp zestaw;
  TPITSkala* pit = nullptr;
  TZAP3* zap3 = nullptr;
};

const auto& kPominiete = kUstalanePrzezKonwersje;

TEST(ConversionRoundTrips, EveryTypedValueAndTheTaxComeBackFromEveryKind) {
  const ZeznanieZWszystkim z;
  ASSERT_NE(z.pit, nullptr);
  ASSERT_NE(z.zap3, nullptr);
  const Podatek przed = PodatekZeznania(z.pit);
  ASSERT_EQ(przed.nalezny, 7544 * kZl);
  ASSERT_TRUE(z.zap3->ZAP3_SkresleniePESELOsReprezentujacej->Value());

  const struct {
    vaxo::TDataTransfer_RodzajRozliczenia kind;
    Currency nalezny;
  } rodzaje[] = {
      {vaxo::rrOsobySamotnieWychowujacejDziecko, 6988 * kZl},
      {vaxo::rrMalzonkowRazem, 6988 * kZl},
      {vaxo::rrMalzonkowOsobno, 7544 * kZl},
  };
  for (const auto& [kind, tamNalezny] : rodzaje) {
    SCOPED_TRACE("through kind " + std::to_string(static_cast<int>(kind)));
    IPtr<vaxo::IDataTransferSet> obecny = z.zestaw.intf;
    for (int runda = 1; runda <= 3; ++runda) {
      SCOPED_TRACE("round " + std::to_string(runda));
      const ZestawWsp teraz(obecny);
      const ZestawWsp tam(PrzezEksport(teraz, kind));
      ASSERT_TRUE(tam.intf);
      EXPECT_EQ(PodatekZeznania(ZeznanieWsp(tam, kdPod)).nalezny, tamNalezny) << "there";
      const ZestawWsp zPowrotem(PrzezEksport(tam, vaxo::rrPodatnika));
      ASSERT_TRUE(zPowrotem.intf);
      EXPECT_EQ(PodatekZeznania(ZeznanieWsp(zPowrotem, kdPod)), przed);
      int porownane = 0;
      for (TFormularz* form : FormularzeWsp(z.zestaw, kdPod))
        porownane += TeSameWejsciaWsp(form, OdpowiednikWsp(zPowrotem, z.zestaw, form), kPominiete);
      EXPECT_GT(porownane, 500);
      obecny = zPowrotem.intf;
    }
  }
}

// Spouses filing jointly on a PIT-36, each with other-sources income, the
// advances paid and the art. 30g tables in their own column, a PIT-2K of
// the taxpayer, a payment order signed by each spouse, an ORD-ZU
// and a PIT/O whose art. 27g relief the spouses work out themselves, and a
// ZAP-3 each with "PESEL" of the representative struck out: split into the
// spouses' returns and merged back three times, the joint return has every
// typed value, both orders once each, and the same tax.
//   taxpayer 60 000 − 6 000 = 54 000 zł, spouse 20 000 − 2 000 = 18 000 zł;
//   together 72 000, half 36 000: 36 000 × 18 % − 556,02 = 6 480,00 −
//   556,02 = 5 923,98, × 2 = 11 847,96, due 11 848 zł.
TEST(ConversionRoundTrips, AJointReturnSplitAndMergedBackKeepsBothSpousesOrdersAndItsTax) {
  ZestawWsp zrodlo(vaxo::rrMalzonkowRazem);
  TPITSkala* pit = NoweZeznanieWsp(zrodlo, kdPod, true);
  ASSERT_NE(pit, nullptr);
  DochodWsp(pit, 1, 60000 * kZl, 6000 * kZl);
  DochodWsp(pit, 2, 20000 * kZl, 2000 * kZl);
  for (int kolumna : {1, 2}) {
    pit->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(kolumna)->GetKwotyWMiesiacach(4)->SetValue(
        (300 + 100 * kolumna) * kZl);
    pit->PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(kolumna)->GetKwotyWMiesiacach(5)->SetValue(
        50 * kolumna * kZl);
    pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(kolumna)->GetKwotyWMiesiacach(5)->SetValue(
        50 * kolumna * kZl);
  }
  // The PIT-2K, filled whole, stands beside an empty PIT/D: it informs of
  // the expenses and deducts nothing itself.
  ASSERT_NE(pit->VaxoD->AddPITD(), nullptr);
  TFormularz* pit2k = pit->Vaxo2K->AddPIT2K();
  ASSERT_NE(pit2k, nullptr);
  int k = 0;
  every_input::WypelnijPola(pit2k, k);
  for (const char* podpis : {"Jan Żółtowski", "Jadwiga Żółtowska"}) {
    auto* przelew = static_cast<TUSPW*>(pit->USPWy->AddUSPW());
    ASSERT_NE(przelew, nullptr);
    przelew->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis->SetValue(podpis);
  }
  auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  ASSERT_NE(pito, nullptr);
  pito->PITO_ppSposobObliczeniaUlgaArt27g->UlgaArt27gObliczanaSamodzielnie->Check();
  auto* zu = static_cast<TORDZU*>(pit->ORDZUy->AddORDZU());
  ASSERT_NE(zu, nullptr);
  zu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue("Pominięte odsetki małżonków.");
  std::vector<TZAP3*> zap3;
  for (TKogoDane kogo : {kdPod, kdMal}) {
    auto* z = static_cast<TZAP3*>(konwerter_wspolny::DodajWsp(zrodlo, "TZAP3", kogo));
    ASSERT_NE(z, nullptr);
    z->ZAP3_NumerIDOsReprezentujacej->SetValue("5260250274");
    zap3.push_back(z);
  }
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  for (TZAP3* z : zap3) z->ZAP3_SkresleniePESELOsReprezentujacej->SetValue(true);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const Podatek przed = PodatekZeznania(pit);
  ASSERT_EQ(przed.nalezny, 11848 * kZl);

  const auto podpisy = [](TPITSkala* p) {
    std::multiset<std::string> wynik;
    for (int i = 0; i < p->USPWy->GetCountWithoutCalcInvok(); ++i)
      wynik.insert(static_cast<TUSPW*>(p->USPWy->GetItem(i))
                       ->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis->Value());
    return wynik;
  };
  const std::multiset<std::string> oba = {"Jadwiga Żółtowska", "Jan Żółtowski"};
  IPtr<vaxo::IDataTransferSet> obecny = zrodlo.intf;
  for (int runda = 1; runda <= 3; ++runda) {
    SCOPED_TRACE("round " + std::to_string(runda));
    const ZestawWsp teraz(obecny);
    const ZestawWsp osobno(PrzezEksport(teraz, vaxo::rrMalzonkowOsobno));
    ASSERT_TRUE(osobno.intf);
    TPITSkala* podatnika = ZeznanieWsp(osobno, kdPod);
    ASSERT_NE(podatnika, nullptr);
    EXPECT_EQ(podatnika->Vaxo2K->GetCountWithoutCalcInvok(), 1);
    const ZestawWsp razem(PrzezEksport(osobno, vaxo::rrMalzonkowRazem));
    ASSERT_TRUE(razem.intf);
    TPITSkala* wspolne = ZeznanieWsp(razem, kdPod);
    ASSERT_NE(wspolne, nullptr);
    EXPECT_EQ(podpisy(wspolne), oba);
    EXPECT_EQ(wspolne->Vaxo2K->GetCountWithoutCalcInvok(), 1);
    EXPECT_EQ(PodatekZeznania(wspolne), przed);
    int porownane = 0;
    for (TKogoDane kogo : {kdPod, kdMal})
      for (TFormularz* form : FormularzeWsp(zrodlo, kogo))
        porownane += TeSameWejsciaWsp(form, OdpowiednikWsp(razem, zrodlo, form), kPominiete);
    EXPECT_GT(porownane, 500);
    obecny = razem.intf;
  }
}

}  // namespace
}  // namespace calc::test::konwersje_tam_i_z_powrotem
