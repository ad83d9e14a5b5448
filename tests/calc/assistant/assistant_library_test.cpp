// The assistant as a host reaches it: through the library file's export,
// with the return made by the same file and the host's own dialogs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/exports/assistant_exports.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace {

std::int32_t AsyHostRefs(vaxo::IInterface* intf) {
  intf->AddRef();
  return intf->Release();
}

class TAsyHostDialogs : public vaxo::TInterfacedObject<vaxo::IAsystentDialogs> {
 public:
  void Zarezerwowana1() noexcept override {}
  std::uint8_t PytanieOKonwersje(std::string_view, bool, bool) noexcept override { return 2; }
  bool PytanieTakNie(std::string_view) noexcept override { return false; }
  std::uint8_t PytanieWybor(std::string_view) noexcept override { return 0; }
  void Komunikat(std::string_view) noexcept override {}
  std::uint8_t PytanieOOsobe(std::string_view, vaxo::TKogoDanePIT) noexcept override { return 0; }
  void Zarezerwowana7() noexcept override {}
  std::uint8_t Pytanie(std::string_view) noexcept override { return 0; }
};

class AssistantLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib.Loaded()) << lib.LastError();
    ASSERT_TRUE(lib.Bind("CreateAsystent", create_asystent));
    ASSERT_TRUE(lib.Bind("CreateDataTransferSet", create_set));
  }

  vaxo::IPtr<vaxo::IAsystent> NewAsystent() {
    vaxo::IAsystent* raw = nullptr;
    calc::RaiseIfFailed(lib, create_asystent(&raw));
    return vaxo::IPtr<vaxo::IAsystent>::Adopt(raw);
  }
  vaxo::IPtr<vaxo::IDataTransferSet> NewSet(vaxo::TDataTransfer_RodzajRozliczenia kind) {
    vaxo::IDataTransferSet* raw = nullptr;
    calc::RaiseIfFailed(lib, create_set(&raw, kind));
    return vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }

  vaxo::Module lib{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateAsystentFunc create_asystent = nullptr;
  CreateDataTransferSetFunc create_set = nullptr;
};

TEST_F(AssistantLibrary, TheHostHoldsTheOnlyReferenceToANewAssistant) {
  vaxo::IPtr<vaxo::IAsystent> asystent = NewAsystent();
  EXPECT_EQ(AsyHostRefs(asystent.get()), 1);
  // Its message list, then every module, all of them empty.
  ASSERT_EQ(asystent->GetChildCount(), 41);
  EXPECT_TRUE(asystent->GetChild(0).As<vaxo::IUserMessagesCol>());
  EXPECT_TRUE(asystent->DeepEmpty());
  EXPECT_FALSE(asystent->GetZestaw());
  EXPECT_FALSE(asystent->GetPodatnicy());
  EXPECT_EQ(create_asystent(nullptr), kVaxoFailed);
}

TEST_F(AssistantLibrary, EveryModuleIsAChildOfTheRootInTheHostsOrder) {
  vaxo::IPtr<vaxo::IAsystent> a = NewAsystent();
  auto as_node = [](auto intf) { return vaxo::IPtr<vaxo::ISysNode>(intf.get()); };
  // Child 1 is the form information, which no getter hands out; the input
  // forms node stands between the other deductions and the refund of
  // benefits, and the split of amounts comes last.
  const std::vector<std::pair<int, vaxo::IPtr<vaxo::ISysNode>>> modules = {
      {2, as_node(a->GetDaneIdentyfikacyjne())},
      {3, as_node(a->GetDGZasadyOgolne())},
      {4, as_node(a->GetDGRyczalt())},
      {5, as_node(a->GetZwolnienieRyczalt())},
      {6, as_node(a->GetStosunekPracy())},
      {7, as_node(a->GetEmerytura())},
      {8, as_node(a->GetDzialalnoscOsobista())},
      {9, as_node(a->GetPrawaAutorskie())},
      {10, as_node(a->GetDzialySpecjalneProdukcjiRolnej())},
      {11, as_node(a->GetDzialySpecjalneProdukcjiRolnejBezKsiag())},
      {12, as_node(a->GetOdplatneZbycieRzeczyArt10())},
      {13, as_node(a->GetInneZrodla())},
      {14, as_node(a->GetDzialalnoscNierejestrowana())},
      {15, as_node(a->GetNajemSkala())},
      {16, as_node(a->GetNajemRyczalt())},
      {17, as_node(a->GetSprzPrzetProdRosZwierzRyczal())},
      {18, as_node(a->GetZrodlaPIT38())},
      {19, as_node(a->GetZrodlaPIT39())},
      {20, as_node(a->GetZaliczkiSkala())},
      {21, as_node(a->GetZaliczkiPIT36L())},
      {22, as_node(a->GetZaliczkiPIT38())},
      {23, as_node(a->GetZaliczkiPIT39())},
      {24, as_node(a->GetZaliczkiPIT28())},
      {25, as_node(a->GetPodatekZaplaconyZaGranica())},
      {26, as_node(a->GetSkladkiZus())},
      {27, as_node(a->GetUlgaNaDzieci())},
      {28, as_node(a->GetDarowizny())},
      {29, as_node(a->GetRehabilitacja())},
      {30, as_node(a->GetInternet())},
      {31, as_node(a->GetNoweTechnologie())},
      {32, as_node(a->GetIKZE())},
      {33, as_node(a->GetWyszkolUczniow())},
      {34, as_node(a->GetSkladkiSpolGosp())},
      {35, as_node(a->GetUlgaAbolicyjna())},
      {36, as_node(a->GetInneOdliczeniaOdDochodu())},
      {37, as_node(a->GetInneOdliczeniaOdPodatku())},
      {39, as_node(a->GetZwrotNienalezniePobranychSwiadczen())},
  };
  for (const auto& [index, module] : modules) {
    ASSERT_TRUE(module) << index;
    EXPECT_EQ(a->GetChild(index), module) << index;
    EXPECT_TRUE(module.As<vaxo::IAsyCollection>()) << index;
  }
  EXPECT_FALSE(a->GetChild(1).As<vaxo::IAsyCollection>());
  EXPECT_FALSE(a->GetChild(38).As<vaxo::IAsyCollection>());
  EXPECT_FALSE(a->GetChild(40).As<vaxo::IAsyCollection>());
}

TEST_F(AssistantLibrary, TheReturnAndItsFormsAreHeldOnceAndGivenBack) {
  vaxo::IPtr<vaxo::IDataTransferSet> set = NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &skala), vaxo::S_OK);
  vaxo::IPtr<TAsyHostDialogs> dialogs = vaxo::MakeInterfaced<TAsyHostDialogs>();
  const std::int32_t set_refs = AsyHostRefs(set.get());
  const std::int32_t skala_refs = AsyHostRefs(skala.get());

  vaxo::IPtr<vaxo::IAsystent> asystent = NewAsystent();
  asystent->SetAsystentDialogs(dialogs.get());
  EXPECT_EQ(dialogs->RefCount(), 2);
  ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
  EXPECT_EQ(asystent->GetZestaw(), set);
  EXPECT_EQ(AsyHostRefs(set.get()), set_refs + 1);
  EXPECT_EQ(AsyHostRefs(skala.get()), skala_refs + 1);
  // Without the user's data the return is let go of by the assistant, and
  // stays in the return while the host holds it.
  ASSERT_EQ(asystent->Update(), vaxo::S_OK);
  EXPECT_EQ(AsyHostRefs(skala.get()), skala_refs);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> again;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &again), vaxo::S_OK);
  EXPECT_EQ(again, skala);
  again.reset();

  ASSERT_EQ(asystent->ReleseZestaw(), vaxo::S_OK);
  EXPECT_EQ(AsyHostRefs(set.get()), set_refs);
  EXPECT_EQ(AsyHostRefs(skala.get()), skala_refs);

  ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
  asystent.reset();
  EXPECT_EQ(AsyHostRefs(set.get()), set_refs);
  EXPECT_EQ(AsyHostRefs(skala.get()), skala_refs);
  EXPECT_EQ(dialogs->RefCount(), 1);
}

}  // namespace
