// The modules of capital gains (PIT-38), the sale of real estate (PIT-39),
// the paid disposal of things, other sources and the special branches of
// agricultural production, as a host reaches them: answers in through the
// library file's interfaces, the returns read back through their maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/assistant_library_host.h"

// Named, so that the unity batch's other tests cannot meet these names.
namespace other_sources_modules {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

class OtherSourcesModules : public vaxo::testhost::AssistantLibraryHost {
 protected:
  vaxo::IPtr<vaxo::IDataTransferPIT38> PIT38(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IDataTransferPIT38> form;
    EXPECT_EQ(set->GetPIT38(kogo, false, &form), vaxo::S_OK);
    return form;
  }
  vaxo::IPtr<vaxo::IDataTransferPIT39> PIT39(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IDataTransferPIT39> form;
    EXPECT_EQ(set->GetPIT39(kogo, false, &form), vaxo::S_OK);
    return form;
  }
  vaxo::IPtr<vaxo::IDataTransferPITDS> PITDS(vaxo::TKogoDanePIT kogo, std::int32_t index) {
    vaxo::IPtr<vaxo::IDataTransferPITDS> annex;
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    if (skala) skala->GetDataTransferPITDS(kogo, index, false, &annex);
    return annex;
  }
  vaxo::TDataTransfer_CzymJestem Rodzaj(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(kogo);
    vaxo::TDataTransfer_CzymJestem czym = vaxo::jestem_niewiem;
    if (skala) skala->GetCzyJestem(&czym);
    return czym;
  }
  void MalzonekZmarl() {
    vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
    ASSERT_TRUE(malzonek);
    ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  }
  static std::string Tekst(const vaxo::IPtr<vaxo::IAsyText>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    const auto* text = std::get_if<std::string>(&v);
    return text != nullptr ? *text : std::string();
  }
  using AssistantLibraryHost::Tekst;
  // Writes an amount into a sub-position (or, for -1, the position itself).
  static void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol, std::int32_t index,
                    vaxo::Currency value) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    if (index >= 0) item = item->GetSubField(index);
    ASSERT_TRUE(item) << symbol << " " << index;
    ASSERT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol << " " << index;
  }
  // The item at that place of a module, through its interface.
  template <typename I, typename C>
  static vaxo::IPtr<I> Element(const vaxo::IPtr<C>& col, std::int32_t index) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    EXPECT_EQ(col->GetItem(index, &node), vaxo::S_OK);
    return node ? node.As<I>() : nullptr;
  }
};

// ---- PIT-38 ----

// Shares sold through a broker (PIT-8C): revenue 50 000,00, costs
// 38 000,50; other capital revenue 2 000,00 with costs 500,00. Art. 30b
// ust. 1 and 2 of the act: income 52 000,00 − 38 500,50 = 13 499,50; the
// base rounded to full złoty (art. 63 § 1 of the tax ordinance) 13 500;
// tax 19 % = 2 565,00 once the rate (position 29) is given on the form.
TEST_F(OtherSourcesModules, SaleOfSecuritiesIsTaxedAtNineteenPercentOnPit38) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZrodloPIT38Col> col = asystent->GetZrodlaPIT38();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IZrodloPIT38_WierszPIT8C> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->GetPolska());
  Kwota(item->GetPrzychodPIT8C(), 50000 * kZl);
  Kwota(item->GetKosztyPIT8C(), 38000 * kZl + 50 * kGr);
  Kwota(item->GetPrzychod(), 2000 * kZl);
  Kwota(item->GetKoszty(), 500 * kZl);

  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38 = PIT38(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit38);
  EXPECT_EQ(Pozycja(pit38.get(), "19"), 50000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "20"), 38000 * kZl + 50 * kGr);
  EXPECT_EQ(Pozycja(pit38.get(), "21"), 2000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "22"), 500 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "23"), 52000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "24"), 38500 * kZl + 50 * kGr);
  EXPECT_EQ(Pozycja(pit38.get(), "25"), 13499 * kZl + 50 * kGr);
  EXPECT_EQ(Pozycja(pit38.get(), "28"), 13500 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika));
  EXPECT_FALSE(col->HasData(vaxo::kogo_malzonka));
  // No scale return is needed for it.
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &skala), vaxo::S_OK);
  EXPECT_FALSE(skala);
}

// Shares sold in Germany: revenue 10 000,00, costs 4 000,00, tax paid there
// 900,00, on a PIT/ZG annex of the PIT-38; with the domestic sale of
// 20 000,00 and costs 16 000,00 the income is 4 000,00 + 6 000,00 =
// 10 000,00 and the tax 19 % = 1 900,00. The tax paid abroad is deducted
// up to the tax on the foreign income (art. 30b ust. 5a), 19 % of 6 000,00
// = 1 140,00, above 900,00: due 1 900,00 − 900,00 = 1 000,00. A second
// item for the same country gets an annex of its own. The rate (position
// 29) is the user's to type on the form.
TEST_F(OtherSourcesModules, ForeignSecuritiesGoToPitZgAnnexesOfThePit38) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZrodloPIT38Col> col = asystent->GetZrodlaPIT38();
  vaxo::IPtr<vaxo::IZrodloPIT38_WierszPIT8C> kraj;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &kraj), vaxo::S_OK);
  Kwota(kraj->GetPrzychodPIT8C(), 20000 * kZl);
  Kwota(kraj->GetKosztyPIT8C(), 16000 * kZl);
  vaxo::IPtr<vaxo::IZrodloPIT38Zagranica> niemcy;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &niemcy), vaxo::S_OK);
  ASSERT_TRUE(niemcy);
  EXPECT_FALSE(niemcy->GetPolska());
  Tekst(niemcy->GetKraj(), "Niemcy");
  Kwota(niemcy->GetPrzychod(), 10000 * kZl);
  Kwota(niemcy->GetKoszty(), 4000 * kZl);
  Kwota(niemcy->GetPodatek(), 900 * kZl);

  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38 = PIT38(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit38);
  EXPECT_EQ(pit38->PITZGCount(), 1);
  EXPECT_EQ(Podpozycja(pit38.get(), "21", 1), 10000 * kZl);
  EXPECT_EQ(Podpozycja(pit38.get(), "22", 1), 4000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "25"), 10000 * kZl);
  vaxo::IPtr<vaxo::IDataTransferItem> stawka = pit38->FindItem("29");
  ASSERT_TRUE(stawka);
  ASSERT_EQ(stawka->SetAsFloat(19), vaxo::S_OK);
  EXPECT_EQ(Pozycja(pit38.get(), "30"), 1900 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "31"), 900 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "32"), 1000 * kZl);

  vaxo::IPtr<vaxo::IZrodloPIT38Zagranica> drugi;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &drugi), vaxo::S_OK);
  Tekst(drugi->GetKraj(), "Niemcy");
  Kwota(drugi->GetPrzychod(), 1000 * kZl);
  EXPECT_EQ(pit38->PITZGCount(), 2);
  // 10 000,00 + 1 000,00 of foreign revenue.
  EXPECT_EQ(Podpozycja(pit38.get(), "21", 1), 11000 * kZl);
}

// ---- PIT-39 ----

// A flat bought in 2015 and sold in 2018 for 400 000,00, within five
// years (art. 10 ust. 1 pkt 8 lit. a): costs 300 000,00 (art. 22 ust. 6c),
// income 100 000,00, tax 19 % (art. 30e ust. 1) 19 000,00. The
// module gives no answer for the art. 21 ust. 1 pkt 131 exemption, so none
// is claimed.
TEST_F(OtherSourcesModules, SaleOfAFlatWithinFiveYearsIsTaxedAtNineteenPercentOnPit39) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZrodloPIT39Col> col = asystent->GetZrodlaPIT39();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IZrodloPIT39> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  Kwota(item->GetPrzychod(), 400000 * kZl);
  Kwota(item->GetKoszty(), 300000 * kZl);

  vaxo::IPtr<vaxo::IDataTransferPIT39> pit39 = PIT39(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit39);
  EXPECT_EQ(Pozycja(pit39.get(), "20"), 400000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "21"), 300000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "23"), 100000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "25"), -1);
  EXPECT_EQ(Pozycja(pit39.get(), "26"), 100000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "27"), 19000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "29"), 19000 * kZl);

  // Depreciation written off before the sale raises the income (art. 22
  // ust. 6c): 400 000,00 − (300 000,00 − 12 000,00) = 112 000,00, tax
  // 21 280,00.
  Kwota(item->GetSumaOdpisowAmortyzacyjnych(), 12000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "22"), 12000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "23"), 112000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "27"), 21280 * kZl);
}

// A flat in Spain sold within five years for 300 000,00, costs 250 000,00,
// 5 000,00 of tax paid there: on the PIT/ZG annex of the PIT-39, income
// 50 000,00, tax 19 % (art. 30e ust. 1) 9 500,00, of which the tax paid
// abroad is deducted up to the tax on that income (art. 30e ust. 8):
// 9 500,00 − 5 000,00 = 4 500,00 due.
TEST_F(OtherSourcesModules, AFlatSoldAbroadGoesToAPitZgAnnexOfThePit39) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZrodloPIT39Zagranica> hiszpania;
  ASSERT_EQ(asystent->GetZrodlaPIT39()->AddZagranica(vaxo::kogo_podatnika, &hiszpania), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  ASSERT_TRUE(hiszpania);
  Tekst(hiszpania->GetKraj(), "Hiszpania");
  Kwota(hiszpania->GetPrzychod(), 300000 * kZl);
  Kwota(hiszpania->GetKoszty(), 250000 * kZl);
  Kwota(hiszpania->GetPodatek(), 5000 * kZl);

  vaxo::IPtr<vaxo::IDataTransferPIT39> pit39 = PIT39(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit39);
  EXPECT_EQ(pit39->PITZGCount(), 1);
  EXPECT_EQ(Podpozycja(pit39.get(), "20", 1), 300000 * kZl);
  EXPECT_EQ(Podpozycja(pit39.get(), "21", 1), 250000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "23"), 50000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "27"), 9500 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "28"), 5000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "29"), 4500 * kZl);
}

// ---- Paid disposal of things ----

// A car sold within half a year of its purchase (art. 10 ust. 1 pkt 8
// lit. d) for 12 000,00, bought for 9 500,00: income 2 500,00, shown only
// on PIT-36 with the rest of the income taxed on the scale.
TEST_F(OtherSourcesModules, PaidDisposalOfThingsGoesToTheScaleReturnAsPit36) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  EXPECT_EQ(Rodzaj(vaxo::kogo_podatnika), vaxo::jestem_PIT37);
  vaxo::IPtr<vaxo::IOdplatneZbycieRzeczyArt10Col> col = asystent->GetOdplatneZbycieRzeczyArt10();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IOdplatneZbycieRzeczyArt10> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  Kwota(item->GetPrzychod(), 12000 * kZl);
  Kwota(item->GetKoszty(), 9500 * kZl);

  EXPECT_EQ(Rodzaj(vaxo::kogo_podatnika), vaxo::jestem_PIT36);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "81"), 12000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "82"), 9500 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "83"), 2500 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika));

  // Removing it empties its row.
  ASSERT_EQ(col->DeleteAt(0), vaxo::S_OK);
  EXPECT_EQ(Pozycja(skala.get(), "81"), -1);
  EXPECT_EQ(Pozycja(skala.get(), "83"), -1);
}

// ---- Other sources ----

// Other income (art. 20 ust. 1) of 5 000,00 with costs 1 000,00 and an
// advance of 720,00 collected by the payer: income 4 000,00 on PIT-37. The
// person's statement that the amounts belong only on PIT-36 moves them
// there.
TEST_F(OtherSourcesModules, OtherSourcesGoToPit37UnlessMarkedForPit36) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IInneZrodlaCol> col = asystent->GetInneZrodla();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IInneZrodla> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  Kwota(item->GetPrzychod(), 5000 * kZl);
  Kwota(item->GetKoszty(), 1000 * kZl);
  Kwota(item->GetZaliczka(), 720 * kZl);

  EXPECT_EQ(Rodzaj(vaxo::kogo_podatnika), vaxo::jestem_PIT37);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "57"), 5000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "58"), 1000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "59"), 4000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "61"), 720 * kZl);

  Tak(item->GetKwotyTylkoNa36());
  EXPECT_EQ(Rodzaj(vaxo::kogo_podatnika), vaxo::jestem_PIT36);
  skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "89"), 5000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "90"), 1000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "91"), 4000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "93"), 720 * kZl);
}

// Other income from Germany (art. 20 ust. 1): with the proportional
// deduction (art. 27 ust. 9) its revenue 10 000,00, costs 2 000,00 and the
// 1 500,00 of tax paid there go to part B of the German PIT/ZG annex;
// switched to the exemption with progression (art. 27 ust. 8) revenue and
// costs move to part A and part B empties. A paid disposal of things in
// Germany (12 000,00 revenue, 9 500,00 costs, exemption with progression)
// fills its own rows of part A beside them.
TEST_F(OtherSourcesModules, ForeignOtherSourcesAndDisposalFillTheirRowsOfPitZg) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IInneZrodlaZagranica> inne;
  ASSERT_EQ(asystent->GetInneZrodla()->AddZagranica(vaxo::kogo_podatnika, &inne), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  ASSERT_TRUE(inne);
  Tekst(inne->GetKraj(), "Niemcy");
  ASSERT_EQ(inne->GetProporcja()->SetValue(true), vaxo::S_OK);
  Kwota(inne->GetPrzychod(), 10000 * kZl);
  Kwota(inne->GetKoszty(), 2000 * kZl);
  Kwota(inne->GetPodatek(), 1500 * kZl);

  const std::string a = "PITZG.PITZG_ADochodInneZrodlaIEmer.";
  const std::string b = "PITZG.PITZG_BDochodInneZrodlaIEmer.";
  const std::string podatek = "PITZG.PITZG_PodatekInneZrodlaIEmer.PITZG_pp3PodatekInneZrodla.Kwota";
  auto annex = [&] {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    auto found = Zalaczniki(skala.get(), "ZG");
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? vaxo::IPtr<vaxo::IDataTransferForm>() : found[0];
  };
  vaxo::IPtr<vaxo::IDataTransferForm> zg = annex();
  ASSERT_TRUE(zg);
  EXPECT_EQ(Analityczna(zg.get(), b + "PITZG_pp7BInneZrodla.Kwota"), 10000 * kZl);
  EXPECT_EQ(Analityczna(zg.get(), b + "PITZG_pp8BInneZrodla.Kwota"), 2000 * kZl);
  EXPECT_EQ(Analityczna(zg.get(), podatek), 1500 * kZl);
  EXPECT_EQ(Analityczna(zg.get(), a + "PITZG_pp6AInneZrodla.Kwota"), -1);

  ASSERT_EQ(inne->GetProgresja()->SetValue(true), vaxo::S_OK);
  zg = annex();
  ASSERT_TRUE(zg);
  EXPECT_EQ(Analityczna(zg.get(), a + "PITZG_pp6AInneZrodla.Kwota"), 10000 * kZl);
  EXPECT_EQ(Analityczna(zg.get(), a + "PITZG_pp7AInneZrodla.Kwota"), 2000 * kZl);
  EXPECT_EQ(Analityczna(zg.get(), b + "PITZG_pp7BInneZrodla.Kwota"), -1);
  EXPECT_EQ(Analityczna(zg.get(), podatek), -1);

  vaxo::IPtr<vaxo::IOdplatneZbycieRzeczyArt10Zagranica> zbycie;
  ASSERT_EQ(asystent->GetOdplatneZbycieRzeczyArt10()->AddZagranica(vaxo::kogo_podatnika, &zbycie),
            vaxo::S_OK);
  ASSERT_TRUE(zbycie);
  Tekst(zbycie->GetKraj(), "Niemcy");
  ASSERT_EQ(zbycie->GetProgresja()->SetValue(true), vaxo::S_OK);
  Kwota(zbycie->GetPrzychod(), 12000 * kZl);
  Kwota(zbycie->GetKoszty(), 9500 * kZl);
  zg = annex();
  ASSERT_TRUE(zg);
  EXPECT_EQ(Analityczna(zg.get(), a + "PITZG_pp4AInneZrodla.Kwota"), 12000 * kZl);
  EXPECT_EQ(Analityczna(zg.get(), a + "PITZG_pp5AInneZrodla.Kwota"), 9500 * kZl);
  EXPECT_EQ(Analityczna(zg.get(), a + "PITZG_pp6AInneZrodla.Kwota"), 10000 * kZl);
}

// ---- Special branches of agricultural production ----

// Special branches without books (art. 24 ust. 4): the revenue of
// 30 000,00 is written into the special-branches row of PIT-36.
TEST_F(OtherSourcesModules, SpecialBranchesWithoutBooksWriteTheRevenueRowOfPit36) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiagCol> col =
      asystent->GetDzialySpecjalneProdukcjiRolnejBezKsiag();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiag> item;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  Kwota(item->GetPrzychod(), 30000 * kZl);
  EXPECT_EQ(Rodzaj(vaxo::kogo_podatnika), vaxo::jestem_PIT36);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Podpozycja(skala.get(), "59", 0), 30000 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika));
}

// Four activities run alone and taxed on the scale fill the three
// sections of a first PIT/DS annex and the first of a second one; a
// partnership activity shares the first annex in its own part. Revenue and
// costs of one activity: 100 000,00 and 70 000,00, income 30 000,00. In the
// partnership (a share of 50 %) revenue 80 000,00 and costs 60 000,00: the
// person's part 40 000,00 and 30 000,00.
TEST_F(OtherSourcesModules, SpecialBranchActivitiesFillPitDsSectionsThreeToAnAnnex) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnejCol> col =
      asystent->GetDzialySpecjalneProdukcjiRolnej();
  ASSERT_TRUE(col);
  const std::vector<std::string> rodzaje = {"Uprawy w szklarniach", "Uprawy grzybów", "Drób rzeźny",
                                            "Pasieki"};
  for (const std::string& rodzaj : rodzaje) {
    vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej> item;
    ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(item);
    Tak(item->GetFormaOpodatSkala());
    Tak(item->GetDzialalnoscJednoosobowa());
    Tekst(item->GetMiejsceProwadzenia(), "Łódź");
    Tekst(item->GetRodzaj(), rodzaj);
    Kwota(item->GetPrzychod(), 100000 * kZl);
    Kwota(item->GetKoszty(), 70000 * kZl);
  }
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej> spolka;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &spolka), vaxo::S_OK);
  Tak(spolka->GetFormaOpodatSkala());
  Tak(spolka->GetDzialalnoscJednoosobowa());
  // The partnership clears "alone".
  Tak(spolka->GetDzialalnoscSpolka());
  EXPECT_FALSE(spolka->GetDzialalnoscJednoosobowa()->GetValue());
  Tekst(spolka->GetRodzaj(), "Hodowla ślimaków");
  ASSERT_EQ(spolka->GetUdzial()->SetAsVariant(50.0), vaxo::S_OK);
  Kwota(spolka->GetPrzychodSpolki(), 80000 * kZl);
  Kwota(spolka->GetKosztySpolki(), 60000 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika, false));
  EXPECT_FALSE(col->HasData(vaxo::kogo_podatnika, true));

  EXPECT_EQ(Rodzaj(vaxo::kogo_podatnika), vaxo::jestem_PIT36);
  vaxo::IPtr<vaxo::IDataTransferPITDS> pierwszy = PITDS(vaxo::kogo_podatnika, 0);
  vaxo::IPtr<vaxo::IDataTransferPITDS> drugi = PITDS(vaxo::kogo_podatnika, 1);
  ASSERT_TRUE(pierwszy);
  ASSERT_TRUE(drugi);
  EXPECT_EQ(TekstPozycji(pierwszy.get(), "8"), rodzaje[0]);
  EXPECT_EQ(TekstPozycji(pierwszy.get(), "18"), rodzaje[1]);
  EXPECT_EQ(TekstPozycji(pierwszy.get(), "28"), rodzaje[2]);
  EXPECT_EQ(TekstPozycji(drugi.get(), "8"), rodzaje[3]);
  EXPECT_EQ(TekstPozycji(pierwszy.get(), "7"), "Łódź");
  EXPECT_EQ(Pozycja(pierwszy.get(), "11"), 100000 * kZl);
  EXPECT_EQ(Pozycja(pierwszy.get(), "12"), 70000 * kZl);
  EXPECT_EQ(Pozycja(pierwszy.get(), "13"), 30000 * kZl);
  EXPECT_EQ(Pozycja(drugi.get(), "13"), 30000 * kZl);
  EXPECT_EQ(TekstPozycji(pierwszy.get(), "45"), "Hodowla ślimaków");
  EXPECT_EQ(Pozycja(pierwszy.get(), "49"), 80000 * kZl);
  EXPECT_EQ(Pozycja(pierwszy.get(), "51"), 60000 * kZl);
  EXPECT_EQ(Pozycja(pierwszy.get(), "50"), 40000 * kZl);
  EXPECT_EQ(Pozycja(pierwszy.get(), "52"), 30000 * kZl);
  // The answers show the part the form works out.
  EXPECT_EQ(Odczyt(spolka->GetPrzychod()), 40000 * kZl);
  EXPECT_EQ(Odczyt(spolka->GetKoszty()), 30000 * kZl);
}

// ---- Messages ----

struct TMessageCase {
  const char* nazwa;
  // Makes the item and answers what raises the message; returns the node
  // that carries it.
  vaxo::IPtr<vaxo::IAsyNode> (*Zrob)(vaxo::IAsystent&);
  bool pelneSprawdzenie;
  bool zmarly;
  const char* tekst;
};

constexpr const char* kZmarlyOdrebne =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie "
    "składa się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne "
    "zeznania.\n";
constexpr const char* kPolska =
    "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - popraw "
    "wprowadzone dane.\n";

template <typename TCol, typename TItem>
vaxo::IPtr<TItem> DodajPolska(const vaxo::IPtr<TCol>& col, vaxo::TKogoDanePIT kogo) {
  vaxo::IPtr<TItem> item;
  EXPECT_EQ(col->AddPolska(kogo, &item), vaxo::S_OK);
  return item;
}
template <typename TCol, typename TItem>
vaxo::IPtr<TItem> DodajZagranica(const vaxo::IPtr<TCol>& col, vaxo::TKogoDanePIT kogo) {
  vaxo::IPtr<TItem> item;
  EXPECT_EQ(col->AddZagranica(kogo, &item), vaxo::S_OK);
  return item;
}

const TMessageCase kMessageCases[] = {
    {"PIT-38 zmarłego małżonka",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       return DodajPolska<vaxo::IZrodloPIT38Col, vaxo::IZrodloPIT38_WierszPIT8C>(
           a.GetZrodlaPIT38(), vaxo::kogo_malzonka);
     },
     false, true, kZmarlyOdrebne},
    {"PIT-39 zmarłego małżonka, z zagranicy",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       return DodajZagranica<vaxo::IZrodloPIT39Col, vaxo::IZrodloPIT39Zagranica>(
           a.GetZrodlaPIT39(), vaxo::kogo_malzonka);
     },
     false, true, kZmarlyOdrebne},
    {"zbycie rzeczy zmarłego małżonka",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       return DodajPolska<vaxo::IOdplatneZbycieRzeczyArt10Col, vaxo::IOdplatneZbycieRzeczyArt10>(
           a.GetOdplatneZbycieRzeczyArt10(), vaxo::kogo_malzonka);
     },
     false, true, kZmarlyOdrebne},
    {"PIT-38 z Polski jako zagranica",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto item = DodajZagranica<vaxo::IZrodloPIT38Col, vaxo::IZrodloPIT38Zagranica>(
           a.GetZrodlaPIT38(), vaxo::kogo_podatnika);
       item->GetKraj()->SetAsVariant(std::string(" POLSKA "));
       return item->GetKraj();
     },
     false, false, kPolska},
    {"inne źródła bez metody",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto item = DodajZagranica<vaxo::IInneZrodlaCol, vaxo::IInneZrodlaZagranica>(
           a.GetInneZrodla(), vaxo::kogo_podatnika);
       item->GetKraj()->SetAsVariant(std::string("Czechy"));
       return item->GetProporcja();
     },
     true, false, "Nie wybrano metody unikania podwójnego opodatkowania.\n"},
    {"dział specjalny bez formy opodatkowania",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej> item;
       a.GetDzialySpecjalneProdukcjiRolnej()->Add(vaxo::kogo_podatnika, &item);
       item->GetDzialalnoscJednoosobowa()->SetValue(true);
       return item->GetFormaOpodatSkala();
     },
     true, false, "Nie wybrano formy opodatkowania.\n"},
    {"dział specjalny bez formy działalności",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej> item;
       a.GetDzialySpecjalneProdukcjiRolnej()->Add(vaxo::kogo_podatnika, &item);
       item->GetFormaOpodatSkala()->SetValue(true);
       return item->GetDzialalnoscJednoosobowa();
     },
     true, false, "Nie wybrano formy działalności gospodarczej.\n"},
    {"dział specjalny liniowo zmarłego małżonka",
     [](vaxo::IAsystent& a) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej> item;
       a.GetDzialySpecjalneProdukcjiRolnej()->Add(vaxo::kogo_malzonka, &item);
       item->GetFormaOpodatLiniowka()->SetValue(true);
       item->GetDzialalnoscJednoosobowa()->SetValue(true);
       return item->GetFormaOpodatLiniowka();
     },
     false, true,
     "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
     "zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" z zaznaczeniem "
     "\"podatek liniowy\" - za osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych "
     "zeznań. Usuń dane trafiające na odrębne zeznania lub zmień na \"skala podatkowa\".\n"},
};

TEST_F(OtherSourcesModules, EachMessageIsRaisedByItsCase) {
  for (const TMessageCase& c : kMessageCases) {
    SCOPED_TRACE(c.nazwa);
    Start(c.zmarly ? vaxo::rrMalzonkowRazem : vaxo::rrPodatnika);
    if (c.zmarly) MalzonekZmarl();
    if (c.pelneSprawdzenie) {
      ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
    }
    vaxo::IPtr<vaxo::IAsyNode> node = c.Zrob(*asystent);
    ASSERT_TRUE(node);
    EXPECT_EQ(Komunikaty(node.get()), c.tekst);
  }
}

// Without the full check, and with a living spouse, the same answers raise
// nothing.
TEST_F(OtherSourcesModules, TheSameAnswersRaiseNothingWithoutTheirCondition) {
  for (const TMessageCase& c : kMessageCases) {
    if (!c.pelneSprawdzenie && !c.zmarly) continue;
    SCOPED_TRACE(c.nazwa);
    Start(c.zmarly ? vaxo::rrMalzonkowRazem : vaxo::rrPodatnika);
    vaxo::IPtr<vaxo::IAsyNode> node = c.Zrob(*asystent);
    ASSERT_TRUE(node);
    EXPECT_EQ(Komunikaty(node.get()), "");
  }
}

// ---- Rebuilt from the forms ----

// A return the host filled in itself: the assistant attached to it gives
// the amounts back as answers of its modules. PIT-38: revenue 7 000,00 and
// costs 5 000,00 from PIT-8C; PIT-39: a flat sold for 250 000,00 with costs
// 210 000,00; PIT-36: a thing sold for 6 000,00.
TEST_F(OtherSourcesModules, ModulesRebuiltFromTheFormsGiveBackTheirAnswers) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, true, &pit38), vaxo::S_OK);
  ASSERT_TRUE(pit38);
  Wpisz(pit38.get(), "19", -1, 7000 * kZl);
  Wpisz(pit38.get(), "20", -1, 5000 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPIT39> pit39;
  ASSERT_EQ(set->GetPIT39(vaxo::kogo_podatnika, true, &pit39), vaxo::S_OK);
  ASSERT_TRUE(pit39);
  Wpisz(pit39.get(), "20", 0, 250000 * kZl);
  Wpisz(pit39.get(), "21", 0, 210000 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &skala), vaxo::S_OK);
  ASSERT_TRUE(skala);
  Wpisz(skala.get(), "81", 0, 6000 * kZl);

  Attach();
  vaxo::IPtr<vaxo::IZrodloPIT38Col> zrodla38 = asystent->GetZrodlaPIT38();
  ASSERT_EQ(zrodla38->GetItemCount(), 1);
  auto kraj = Element<vaxo::IZrodloPIT38_WierszPIT8C>(zrodla38, 0);
  ASSERT_TRUE(kraj);
  EXPECT_EQ(Odczyt(kraj->GetPrzychodPIT8C()), 7000 * kZl);
  EXPECT_EQ(Odczyt(kraj->GetKosztyPIT8C()), 5000 * kZl);

  vaxo::IPtr<vaxo::IZrodloPIT39Col> zrodla39 = asystent->GetZrodlaPIT39();
  ASSERT_EQ(zrodla39->GetItemCount(), 1);
  auto sprzedaz = Element<vaxo::IZrodloPIT39>(zrodla39, 0);
  ASSERT_TRUE(sprzedaz);
  EXPECT_EQ(Odczyt(sprzedaz->GetPrzychod()), 250000 * kZl);
  EXPECT_EQ(Odczyt(sprzedaz->GetKoszty()), 210000 * kZl);

  vaxo::IPtr<vaxo::IOdplatneZbycieRzeczyArt10Col> zbycia = asystent->GetOdplatneZbycieRzeczyArt10();
  ASSERT_EQ(zbycia->GetItemCount(), 1);
  auto zbycie = Element<vaxo::IOdplatneZbycieRzeczyArt10>(zbycia, 0);
  ASSERT_TRUE(zbycie);
  EXPECT_TRUE(zbycie->GetPolska());
  EXPECT_EQ(Odczyt(zbycie->GetPrzychod()), 6000 * kZl);
}

}  // namespace other_sources_modules
