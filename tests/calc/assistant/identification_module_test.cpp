// The identification module as a host meets it through the library file:
// its text answers against later changes of the return's taxpayer list,
// and the separation flag on the return's PIT/D annexes. The lock reset,
// which no interface offers, is driven on the library's core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/assistant/modules/identification/dane_identyfikacyjne.h"
#include "calc/assistant/modules/identification/dane_identyfikacyjne_col.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kZl;

class IdentificationModule : public vaxo::testhost::AssistantLibraryHost {
 protected:
  vaxo::IPtr<vaxo::IDaneIdentyfikacyjne> Osoba(vaxo::TKogoDane_transfer kogo) {
    vaxo::IPtr<vaxo::IDaneIdentyfikacyjne> item;
    EXPECT_EQ(asystent->GetDaneIdentyfikacyjne()->Add(kogo, &item), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    return item;
  }
  static std::string Odpowiedz(const vaxo::IPtr<vaxo::IAsyText>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
  }
  // The taxpayer's surname in the taxpayer list every form of the set shares.
  std::string NazwiskoNaLiscie() {
    std::string text;
    set->GetPodatnik(vaxo::kogo_podatnika)->GetNazwisko()->GetAsString(&text);
    return text;
  }
};

// The surname the user gave is the user's: a later change of the taxpayer
// list (the host typing into a form) does not replace it, and the answer
// goes back into the list on the next synchronisation.
TEST_F(IdentificationModule, AnAnsweredTextKeepsItsValueWhenTheReturnChanges) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDaneIdentyfikacyjne> ja = Osoba(vaxo::kdtPod);
  ASSERT_TRUE(ja);
  Tekst(ja->Nazwisko(), "Kowalska");
  ASSERT_EQ(NazwiskoNaLiscie(), "Kowalska");

  ASSERT_EQ(set->GetPodatnik(vaxo::kogo_podatnika)->GetNazwisko()->SetAsString("Żółkiewska"),
            vaxo::S_OK);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(Odpowiedz(ja->Nazwisko()), "Kowalska");
  EXPECT_EQ(NazwiskoNaLiscie(), "Kowalska");
}

// Three PIT/D annexes of a separate spouses' return (of the taxpayer's
// PIT-37 and PIT-28 and of the spouse's PIT-37), each holding a description of housing
// expenses so that each stays as the user's form: the separation flag the spouses answer
// goes on one of them alone.
TEST_F(IdentificationModule, TheSeparationFlagReachesOnlyOneOfThreePITD) {
  NewSet(vaxo::rrMalzonkowOsobno);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> pit, mal37;
  vaxo::IPtr<vaxo::IDataTransferPIT28> pod28;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK);
  ASSERT_EQ(set->GetPIT28(vaxo::kogo_podatnika, true, &pod28), vaxo::S_OK);
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_malzonka, true, vaxo::rp_PIT37, &mal37), vaxo::S_OK);
  ASSERT_TRUE(pit);
  ASSERT_TRUE(pod28);
  ASSERT_TRUE(mal37);
  vaxo::IDataTransferPITForm* rodzice[3] = {pit.get(), pod28.get(), mal37.get()};
  vaxo::IPtr<vaxo::IDataTransferForm> pitd[3];
  const auto annex = [&](std::int32_t i, bool create) {
    pitd[i].reset();
    EXPECT_EQ(rodzice[i]->GetPIT(vaxo::PITD, 0, create, vaxo::urpUspDefault, &pitd[i]), vaxo::S_OK)
        << i;
  };
  for (std::int32_t i = 0; i < 3; ++i) {
    annex(i, true);
    ASSERT_TRUE(pitd[i]) << i;
    vaxo::IPtr<vaxo::IDataTransferItem> opis = pitd[i]->FindItem(std::uint16_t{17});
    ASSERT_TRUE(opis) << i;
    ASSERT_EQ(opis->SetAsString("Wydatki na remont mieszkania w Łodzi"), vaxo::S_OK) << i;
  }
  Attach();
  vaxo::IPtr<vaxo::IDaneIdentyfikacyjne> pod = Osoba(vaxo::kdtPod);
  vaxo::IPtr<vaxo::IDaneIdentyfikacyjne> mal = Osoba(vaxo::kdtMal);
  ASSERT_TRUE(pod);
  ASSERT_TRUE(mal);
  Tak(pod->PITD_OrzeczenieSeparacji());
  ASSERT_EQ(asystent->GetZestaw(), set) << "the return stays the one the host made";
  EXPECT_TRUE(mal->PITD_OrzeczenieSeparacji()->GetValue()) << "the spouses answer it together";

  const auto separacja = [](vaxo::IDataTransferForm* form) {
    bool value = false;
    vaxo::IPtr<vaxo::IDataTransferItem> kratka = form->FindItem("1007");
    EXPECT_TRUE(kratka);
    if (kratka) kratka->GetAsBool(&value);
    return value;
  };
  // The annexes in the order of the return's form list.
  const auto wszystkie = [&] {
    std::vector<vaxo::IPtr<vaxo::IDataTransferForm>> found;
    for (std::int32_t i = 0; i < set->FormCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferForm> form = set->GetForms(i);
      if (form && form.As<vaxo::IDataTransferPITD>()) found.push_back(form);
    }
    return found;
  };
  std::vector<vaxo::IPtr<vaxo::IDataTransferForm>> lista = wszystkie();
  ASSERT_EQ(lista.size(), 3u) << "the user's annexes stay";
  for (std::int32_t i = 0; i < 3; ++i) pitd[i] = lista[static_cast<std::size_t>(i)];
  const auto zaznaczone = [&] {
    int count = 0;
    for (const auto& form : pitd) count += separacja(form.get()) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(zaznaczone(), 1) << "one annex carries the flag, the other two stay as they were";

  // Answered back, the flag leaves that annex again.
  Tak(mal->PITD_OrzeczenieSeparacji(), false);
  EXPECT_FALSE(pod->PITD_OrzeczenieSeparacji()->GetValue());
  EXPECT_EQ(zaznaczone(), 0);
}

// After the lock reset the taxpayer's answers follow the return again: the
// surname typed into the taxpayer list meanwhile becomes the answer (and
// stays in the list), where before the reset the answer would have kept
// its own text.
TEST(IdentificationLocks, AfterClearLocksTheAnswerFollowsTheReturnAgain) {
  using namespace calc::assistant;
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
  vaxo::IPtr<vaxo::IDataTransferSet> set(
      calc::NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf());
  root->SetZestaw(set.get());
  root->Update();
  TAsyDaneIdentyfikacyjne* ja = root->DaneIdentyfikacyjne()->Add(calc::kdPod);
  ASSERT_NE(ja, nullptr);
  ja->Nazwisko()->SetAsVariant(std::string("Kowalska"));
  ja->Imie()->SetAsVariant(std::string("Jadwiga"));
  vaxo::IPtr<vaxo::IPodatnik> osoba = set->GetPodatnik(vaxo::kogo_podatnika);
  const auto lista = [&](const vaxo::IPtr<vaxo::IDataTransferString>& item) {
    std::string text;
    item->GetAsString(&text);
    return text;
  };
  ASSERT_EQ(lista(osoba->GetNazwisko()), "Kowalska");

  ASSERT_EQ(osoba->GetNazwisko()->SetAsString("Żółkiewska"), vaxo::S_OK);
  TAsyDaneIdentyfikacyjneCol::ClearLocks(ja);
  root->Update();
  EXPECT_EQ(ja->Nazwisko()->GetAsVariant(), vaxo::TAsyVariant{std::string("Żółkiewska")});
  EXPECT_EQ(lista(osoba->GetNazwisko()), "Żółkiewska");
  EXPECT_EQ(ja->Imie()->GetAsVariant(), vaxo::TAsyVariant{std::string("Jadwiga")})
      << "an unchanged position gives the same answer back";

  // Read once more, the answer is the user's again.
  ASSERT_EQ(osoba->GetNazwisko()->SetAsString("Kowalska"), vaxo::S_OK);
  root->Update();
  EXPECT_EQ(ja->Nazwisko()->GetAsVariant(), vaxo::TAsyVariant{std::string("Żółkiewska")});
  root->ReleseZestaw();
}

}  // namespace
