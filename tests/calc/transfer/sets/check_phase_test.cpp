// The check leaves out the second run of a calculation that added nothing
// when it ran. Two copies of a return, one of them checked with every
// calculation run again, take the same seeded edits as a user makes them
// (typed amounts, negative ones, one grosz, emptied positions, a value typed
// where the program computes one, a user's lock): after every update both
// trees must agree node by node, in value, marks, states and every message
// in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "support/every_input_fill.h"

namespace calc::test::sprawdzenie {
namespace {

using vaxo::IPtr;
using Rodzaj = vaxo::TDataTransfer_RodzajRozliczenia;

struct Zwrot {
  explicit Zwrot(Rodzaj kind) : impl(NewDataTransferSet(kind)), intf(impl->DataTransferSetIntf()) {}
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
  // Held as the program holds the forms it shows.
  std::vector<IPtr<vaxo::IDataTransferForm>> formularze;
};

// The forms of one case, reached through the interface as the program does.
using Budowa = std::function<void(Zwrot&)>;

void DodajPIT11(Zwrot& z, vaxo::TKogoDanePIT kogo, int ile) {
  for (std::int32_t i = 0; i < ile; ++i) {
    IPtr<vaxo::IDataTransferPIT11> pit11;
    ASSERT_EQ(z.intf->GetPIT11_24(kogo, i, true, &pit11), vaxo::S_OK);
    z.formularze.emplace_back(pit11.get());
  }
}

void PIT36ZZalacznikami(Zwrot& z) {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(z.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITO> pito;
  IPtr<vaxo::IDataTransferPITD> pitd;
  ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
  ASSERT_EQ(pit->GetDataTransferPITD(0, true, &pitd), vaxo::S_OK);
  z.formularze.emplace_back(pit.get());
  z.formularze.emplace_back(pito.get());
  z.formularze.emplace_back(pitd.get());
  DodajPIT11(z, vaxo::kogo_podatnika, 2);
  DodajPIT11(z, vaxo::kogo_malzonka, 2);
  IPtr<vaxo::IDataTransferPIT8C> pit8c;
  ASSERT_EQ(z.intf->GetPIT8C_9(vaxo::kogo_malzonka, 0, true, &pit8c), vaxo::S_OK);
  z.formularze.emplace_back(pit8c.get());
}

void PIT37(Zwrot& z) {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(z.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITO> pito;
  ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
  z.formularze.emplace_back(pit.get());
  z.formularze.emplace_back(pito.get());
  DodajPIT11(z, vaxo::kogo_podatnika, 3);
}

void PIT36L(Zwrot& z) {
  IPtr<vaxo::IDataTransferPIT36L> pit;
  ASSERT_EQ(z.intf->GetPIT36L(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK);
  z.formularze.emplace_back(pit.get());
}

void PIT28(Zwrot& z) {
  IPtr<vaxo::IDataTransferPIT28> pit;
  ASSERT_EQ(z.intf->GetPIT28(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK);
  z.formularze.emplace_back(pit.get());
}

void PIT38(Zwrot& z) {
  IPtr<vaxo::IDataTransferPIT38> pit;
  ASSERT_EQ(z.intf->GetPIT38(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK);
  z.formularze.emplace_back(pit.get());
  IPtr<vaxo::IDataTransferPIT8C> pit8c;
  ASSERT_EQ(z.intf->GetPIT8C_9(vaxo::kogo_podatnika, 0, true, &pit8c), vaxo::S_OK);
  z.formularze.emplace_back(pit8c.get());
}

// The whole tree as text, node by node: class, states, for a field its value,
// emptiness, result mark and origin, then every message with its weight.
void Opisz(TFormNode* node, std::vector<std::string>& out) {
  std::string line = std::string(node->ClassName()) + " s" + std::to_string(node->States());
  if (node->Is<TPoleFormularza>()) {
    auto* pole = static_cast<TPoleFormularza*>(node);
    line += pole->Empty() ? " <pusta>" : " =" + pole->AsVariant().AsString();
    line += pole->IsResultField() ? " wynik" : " wpis";
    line += " lub" + std::to_string(static_cast<int>(pole->GetLastUpdateBy()));
  }
  out.push_back(line);
  for (int i = 0; i < node->ErrorCount(); ++i) {
    const TError* blad = node->Errors()->GetError(i);
    out.push_back("  [" + std::to_string(static_cast<int>(blad->Weight())) + "] " + blad->Text());
  }
  for (TFormNode* child : node->Childs()) Opisz(child, out);
}

std::vector<std::string> Opis(const Zwrot& z) {
  std::vector<std::string> out;
  Opisz(z.impl->Zestaw(), out);
  return out;
}

// The first line where the two trees part, with what each has there.
void ExpectTheSameTrees(const Zwrot& a, const Zwrot& b, const std::string& po) {
  const std::vector<std::string> x = Opis(a);
  const std::vector<std::string> y = Opis(b);
  for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
    const std::string l = i < x.size() ? x[i] : "<koniec>";
    const std::string r = i < y.size() ? y[i] : "<koniec>";
    if (l != r) {
      ADD_FAILURE() << "after " << po << ", line " << i << ":\n  skipped: " << l
                    << "\n  every run: " << r;
      return;
    }
  }
}

std::vector<IPtr<vaxo::IDataTransferItem>> Pozycje(const Zwrot& z) {
  std::vector<IPtr<vaxo::IDataTransferItem>> out;
  for (const auto& form : z.formularze)
    for (std::int32_t i = 0; i < form->ItemCount(); ++i) out.push_back(form->GetItem(i));
  return out;
}

// One edit as the user makes it, drawn from the generator: mostly amounts
// (any sign, zero, one grosz, large ones), also emptying, a user's lock,
// counts, dates, boxes and texts with Polish letters.
std::string Edytuj(vaxo::IDataTransferItem* item, std::mt19937& los) {
  const int rodzaj = static_cast<int>(los() % 10);
  if (rodzaj == 0) {
    item->SetIsEmpty(true);
    return "empty";
  }
  if (rodzaj == 1) {
    bool lock = false;
    item->GetCalcLockByUser(&lock);
    item->SetCalcLockByUser(!lock);
    return "lock";
  }
  switch (item->DataType()) {
    case vaxo::dtt_Currency: {
      static constexpr std::int64_t kKwoty[] = {0, 1, -1, 100, -100, 99, 100000000};
      std::int64_t grosze = rodzaj == 2 ? kKwoty[los() % std::size(kKwoty)]
                                        : static_cast<std::int64_t>(los() % 20000000) - 2000000;
      item->SetAsCurr(grosze * 100);
      return "amount " + std::to_string(grosze);
    }
    case vaxo::dtt_Integer:
      item->SetAsInt(static_cast<std::int32_t>(los() % 12) - 1);
      return "count";
    case vaxo::dtt_DateTime:
      item->SetAsDate(43101.0 + static_cast<double>(los() % 400));
      return "date";
    case vaxo::dtt_Bool: {
      bool ticked = false;
      item->GetAsBool(&ticked);
      item->SetAsBool(!ticked);
      return "box";
    }
    case vaxo::dtt_Text:
      item->SetAsString(los() % 2 ? "Zażółć gęślą jaźń" : "");
      return "text";
    default:
      return "none";
  }
}

void PorownajPoEdycjach(Rodzaj kind, const Budowa& budowa, std::uint32_t ziarno) {
  Zwrot pominiete(kind);
  Zwrot wszystkie(kind);
  wszystkie.impl->Zestaw()->GlobalSettings().SetCheckRunsEveryCalculation(true);
  budowa(pominiete);
  budowa(wszystkie);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // Every input position filled first, as a whole return is.
  int k = 0, l = 0;
  for (const auto& form : pominiete.formularze) every_input::WypelnijPozycje(form.get(), k);
  for (const auto& form : wszystkie.formularze) every_input::WypelnijPozycje(form.get(), l);
  ASSERT_EQ(pominiete.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(wszystkie.intf->UpdateCalculations(), vaxo::S_OK);
  ExpectTheSameTrees(pominiete, wszystkie, "filling every input");
  // The comparison covers messages: a filled return has some.
  const std::vector<std::string> opis = Opis(pominiete);
  EXPECT_TRUE(std::any_of(opis.begin(), opis.end(),
                          [](const std::string& line) { return line.starts_with("  ["); }));

  const auto a = Pozycje(pominiete);
  const auto b = Pozycje(wszystkie);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  std::mt19937 los(ziarno);
  for (int runda = 0; runda < 20; ++runda) {
    std::string co;
    // One to three edits before an update, as a user tabs through a form.
    const int edycji = 1 + static_cast<int>(los() % 3);
    for (int e = 0; e < edycji; ++e) {
      const std::size_t i = los() % a.size();
      std::mt19937 kopia = los;
      co += a[i]->GetAnalytic() + " " + Edytuj(a[i].get(), los) + "; ";
      Edytuj(b[i].get(), kopia);
    }
    ASSERT_EQ(pominiete.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(wszystkie.intf->UpdateCalculations(), vaxo::S_OK);
    ExpectTheSameTrees(pominiete, wszystkie, co);
    if (testing::Test::HasFailure()) return;
  }
}

struct Przypadek {
  const char* nazwa;
  Rodzaj kind;
  Budowa budowa;
};

TEST(CheckPhase, SkippingTheSecondRunChangesNothingAfterAnyEdit) {
  const Przypadek przypadki[] = {
      {"PIT-36 joint, PIT/O, PIT/D, PIT-11, PIT-8C", vaxo::rrMalzonkowRazem, PIT36ZZalacznikami},
      {"PIT-37 single parent, PIT/O, PIT-11", vaxo::rrOsobySamotnieWychowujacejDziecko, PIT37},
      {"PIT-36L", vaxo::rrPodatnika, PIT36L},
      {"PIT-28", vaxo::rrPodatnika, PIT28},
      {"PIT-38, PIT-8C", vaxo::rrPodatnika, PIT38},
  };
  std::uint32_t ziarno = 20190430;
  for (const Przypadek& p : przypadki) {
    for (int proba = 0; proba < 4; ++proba) {
      SCOPED_TRACE(std::string(p.nazwa) + ", seed " + std::to_string(ziarno));
      PorownajPoEdycjach(p.kind, p.budowa, ziarno++);
    }
  }
}

}  // namespace
}  // namespace calc::test::sprawdzenie
