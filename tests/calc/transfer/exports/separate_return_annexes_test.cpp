// The annexes a host attaches to the PIT-38, the PIT-39, the PIT/CFC and the
// PIT-16A and PIT-19A through the library file's interfaces: each return
// takes its PIT/ZG (the PIT/CFC and the declarations have none), its
// correction and its payment order (not the declarations), made by the
// return's own lists.
#include <gtest/gtest.h>

#include <string>

#include "calc/convert/exports/settlement_kind_exports.h"
#include "shared/data_transfer_wrappers.h"
#include "support/assistant_host_fixture.h"

namespace {

class SeparateReturnAnnexes : public vaxo::testhost::AssistantHostTest {
 protected:
  // Attaches one annex of each kind and counts them on the return.
  template <typename TReturn>
  static void AttachEachKind(TReturn& pit) {
    vaxo::IPtr<vaxo::IDataTransferPITZG> zg;
    ASSERT_EQ(pit.GetDataTransferPITZG(0, true, &zg), vaxo::S_OK);
    EXPECT_TRUE(zg);
    vaxo::IPtr<vaxo::IDataTransferORDZU> ordzu;
    ASSERT_EQ(pit.GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK);
    EXPECT_TRUE(ordzu);
    vaxo::IPtr<vaxo::IDataTransferUSPW> uspw;
    ASSERT_EQ(pit.GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &uspw), vaxo::S_OK);
    EXPECT_TRUE(uspw);
    EXPECT_EQ(pit.PITZGCount(), 1);
    EXPECT_EQ(pit.ORDZUCount(), 1);
    EXPECT_EQ(pit.USPWCount(), 1);
  }
};

TEST_F(SeparateReturnAnnexes, ThePit38TakesItsPitZgCorrectionAndPaymentOrder) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, true, &pit38), vaxo::S_OK);
  ASSERT_TRUE(pit38);
  AttachEachKind(*pit38);
}

TEST_F(SeparateReturnAnnexes, ThePit39TakesItsPitZgCorrectionAndPaymentOrder) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT39> pit39;
  ASSERT_EQ(set->GetPIT39(vaxo::kogo_podatnika, true, &pit39), vaxo::S_OK);
  ASSERT_TRUE(pit39);
  AttachEachKind(*pit39);
}

TEST_F(SeparateReturnAnnexes, ThePitCfcTakesItsCorrectionAndPaymentOrder) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITCFC> cfc;
  ASSERT_EQ(set->GetPITCFC(vaxo::kogo_podatnika, 0, true, &cfc), vaxo::S_OK);
  ASSERT_TRUE(cfc);
  vaxo::IPtr<vaxo::IDataTransferORDZU> ordzu;
  ASSERT_EQ(cfc->GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK);
  EXPECT_TRUE(ordzu);
  vaxo::IPtr<vaxo::IDataTransferUSPW> uspw;
  ASSERT_EQ(cfc->GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &uspw), vaxo::S_OK);
  EXPECT_TRUE(uspw);
  EXPECT_EQ(cfc->ORDZUCount(), 1);
}

// A declaration's correction is an ORD-ZU of its own list: the host
// writes its reasons, and the declaration carries it into separate filing.
TEST_F(SeparateReturnAnnexes, ThePit16AAndPit19ATakeTheirCorrection) {
  TransformZestawToRodzajRozliczeniaFunc transform = nullptr;
  ASSERT_TRUE(lib.Bind("TransformZestawToRodzajRozliczenia", transform));
  const std::string uzasadnienie = "Błędnie wykazana składka za grudzień.";
  // The host holds what it shows: an annex let go of leaves its return.
  const auto zKorekta = [&](auto& deklaracja, vaxo::IPtr<vaxo::IDataTransferORDZU>& ordzu) {
    ASSERT_EQ(deklaracja.GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(ordzu);
    EXPECT_EQ(deklaracja.ORDZUCount(), 1);
    ASSERT_EQ(ordzu->FindItem(std::uint16_t{13})->SetAsString(uzasadnienie), vaxo::S_OK);
  };
  const auto korekta = [&](auto& deklaracja) {
    EXPECT_EQ(deklaracja.ORDZUCount(), 1);
    vaxo::IPtr<vaxo::IDataTransferORDZU> ordzu;
    EXPECT_EQ(deklaracja.GetDataTransferORDZU(0, false, &ordzu), vaxo::S_OK);
    std::string tekst;
    if (ordzu) {
      EXPECT_EQ(ordzu->FindItem(std::uint16_t{13})->GetAsString(&tekst), vaxo::S_OK);
    }
    return tekst;
  };
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT16A> pit16a;
  vaxo::IPtr<vaxo::IDataTransferPIT19A> pit19a;
  ASSERT_EQ(set->GetPIT16A(vaxo::kogo_podatnika, true, &pit16a), vaxo::S_OK);
  ASSERT_EQ(set->GetPIT19A(vaxo::kogo_podatnika, true, &pit19a), vaxo::S_OK);
  ASSERT_TRUE(pit16a && pit19a);
  vaxo::IPtr<vaxo::IDataTransferORDZU> korekta16a, korekta19a;
  zKorekta(*pit16a, korekta16a);
  zKorekta(*pit19a, korekta19a);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib);

  vaxo::IDataTransferSet* raw = nullptr;
  calc::RaiseIfFailed(lib, transform(&raw, set.get(), vaxo::rrMalzonkowOsobno));
  ASSERT_NE(raw, nullptr);
  const vaxo::IPtr<vaxo::IDataTransferSet> osobno = vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  vaxo::IPtr<vaxo::IDataTransferPIT16A> nowa16a;
  vaxo::IPtr<vaxo::IDataTransferPIT19A> nowa19a;
  ASSERT_EQ(osobno->GetPIT16A(vaxo::kogo_podatnika, false, &nowa16a), vaxo::S_OK);
  ASSERT_EQ(osobno->GetPIT19A(vaxo::kogo_podatnika, false, &nowa19a), vaxo::S_OK);
  ASSERT_TRUE(nowa16a && nowa19a);
  EXPECT_EQ(korekta(*nowa16a), uzasadnienie);
  EXPECT_EQ(korekta(*nowa19a), uzasadnienie);
}

}  // namespace
