// The PIT-36 positions and checks that judge all of a person's PIT-11 forms
// together keep what each form contributes and read again only the form
// that changed. Whatever the user does to the PIT-11 forms (adds one,
// changes an amount or a choice, removes one, moves one to the spouse), the
// return must be the one a freshly loaded copy of it computes from scratch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"

namespace calc::test::wpisy_pit11 {
namespace {

using vaxo::IPtr;

constexpr Currency Zl(std::int64_t pZlote) { return pZlote * 10000; }

struct Zestaw {
  Zestaw() : impl(NewDataTransferSet(vaxo::rrMalzonkowRazem)), intf(impl->DataTransferSetIntf()) {
    intf->SetCheckAllErrors(true);
  }
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

TPIT11* Model(vaxo::IDataTransferForm* pWrapper) {
  TFormularz* form = ImplOf<TDataTransferForm>(pWrapper)->Formularz();
  return form != nullptr && form->Is<TPIT11>() ? static_cast<TPIT11*>(form) : nullptr;
}

TPITSkala* ModelPIT(vaxo::IDataTransferForm* pWrapper) {
  return static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(pWrapper)->Formularz());
}

// What the user sees of a return: every position of the PIT-36 with its
// messages, and the messages of the return as a whole.
std::map<std::string, std::string> Obraz(vaxo::IDataTransferSet* pSet,
                                         vaxo::IDataTransferPITSkala* pPIT) {
  std::map<std::string, std::string> obraz;
  auto bledy = [](vaxo::IDataTransfer* pObiekt) {
    std::string tekst;
    for (std::int32_t i = 0; i < pObiekt->ErrorCount(); ++i) {
      IPtr<vaxo::IDataTransferError> blad;
      pObiekt->GetError(i, &blad);
      tekst += " | " + blad->GetText();
    }
    return tekst;
  };
  for (std::int32_t i = 0; i < pPIT->ItemCount(); ++i) {
    IPtr<vaxo::IDataTransferItem> item = pPIT->GetItem(i);
    if (item->DataType() == vaxo::dtt_Bits) continue;
    // A saved box keeps only whether it is ticked: one left unticked may
    // come back empty, which the user sees the same.
    if (item->DataType() == vaxo::dtt_Bool) {
      bool zaznaczone = false;
      item->GetAsBool(&zaznaczone);
      obraz[item->GetAnalytic()] = (zaznaczone ? "tak" : "nie") + bledy(item.get());
      continue;
    }
    bool pusta = true;
    item->GetIsEmpty(&pusta);
    std::string tekst;
    item->GetAsString(&tekst);
    obraz[item->GetAnalytic()] = (pusta ? "<pusta>" : tekst) + bledy(item.get());
  }
  for (std::int32_t i = 0; i < pSet->ErrorCount(); ++i) {
    IPtr<vaxo::IDataTransferError> blad;
    pSet->GetError(i, &blad);
    obraz["zestaw:" + std::to_string(i)] = blad->GetText();
  }
  return obraz;
}

// The return saved and loaded into a new set, calculated from scratch.
void PorownajZWczytanym(Zestaw& pZrodlo, vaxo::IDataTransferPITSkala* pPIT, int pPodatnika,
                        int pMalzonka) {
  const std::string tekst = SaveToXmlText(*pZrodlo.impl->Zestaw());
  Zestaw cel;
  ASSERT_EQ(cel.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(*cel.impl->Zestaw(), tekst);
  ASSERT_EQ(cel.intf->SetLoadingData(false), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(cel.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT36, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);
  // The loaded forms are held as the program holds them.
  std::vector<IPtr<vaxo::IDataTransferPIT11>> pit11;
  for (int i = 0; i < pPodatnika + pMalzonka; ++i) {
    const bool podatnika = i < pPodatnika;
    IPtr<vaxo::IDataTransferPIT11> form;
    ASSERT_EQ(cel.intf->GetPIT11_24(podatnika ? vaxo::kogo_podatnika : vaxo::kogo_malzonka,
                                    podatnika ? i : i - pPodatnika, false, &form),
              vaxo::S_OK);
    ASSERT_TRUE(form);
    pit11.push_back(form);
  }
  ASSERT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
  const std::map<std::string, std::string> edytowany = Obraz(pZrodlo.intf.get(), pPIT);
  const std::map<std::string, std::string> wczytany = Obraz(cel.intf.get(), pit.get());
  EXPECT_EQ(edytowany.size(), wczytany.size());
  // Only the positions that differ, so that a failure names them.
  std::map<std::string, std::string> rozne;
  for (const auto& [klucz, wartosc] : edytowany) {
    const auto it = wczytany.find(klucz);
    const std::string inna = it == wczytany.end() ? "<brak>" : it->second;
    if (inna != wartosc) rozne[klucz] = wartosc + "  <>  " + inna;
  }
  EXPECT_EQ(rozne, (std::map<std::string, std::string>{}));
}

TEST(WpisyPIT11, EveryEditOfThePIT11FormsGivesTheReturnAFreshLoadComputes) {
  Zestaw z;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(z.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);
  TPITSkala* model = ModelPIT(pit.get());
  TDochodyStosunekPracy* praca_pod = model->DochodyStosunekPracy->GetDochody(kdPod);
  TDochodyStosunekPracy* praca_mal = model->DochodyStosunekPracy->GetDochody(kdMal);
  auto przychod = [](TDochodyStosunekPracy* pSekcja) {
    return pSekcja->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
  };

  auto nowy = [&](vaxo::TKogoDanePIT pKogo, int pIndeks) {
    IPtr<vaxo::IDataTransferPIT11> form;
    EXPECT_EQ(z.intf->GetPIT11_24(pKogo, pIndeks, true, &form), vaxo::S_OK);
    return form;
  };
  // An employment of Zofia Żółkiewska (the taxpayer) at "Łódzkie Zakłady".
  auto etat = [](TPIT11* pForm, std::int64_t pPrzychod, bool pJeden) {
    pForm->SPKraj->PrzychodSP->SetValue(Zl(pPrzychod));
    pForm->SPKraj->KosztUstawaSP->SetValue(Zl(1335));
    TEnumItem* ilosc = pJeden ? static_cast<TEnumItem*>(pForm->SPKraj->IloscStosPracaSP->Jeden)
                              : pForm->SPKraj->IloscStosPracaSP->WiecejNizJeden;
    ilosc->Check();
  };

  IPtr<vaxo::IDataTransferPIT11> a = nowy(vaxo::kogo_podatnika, 0);
  IPtr<vaxo::IDataTransferPIT11> b = nowy(vaxo::kogo_podatnika, 1);
  ASSERT_TRUE(a && b);
  etat(Model(a.get()), 40000, true);
  etat(Model(b.get()), 25000, true);
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  // 40 000,00 + 25 000,00
  EXPECT_EQ(przychod(praca_pod)->Value(), Zl(65000));
  // 1 335,00 + 1 335,00 = 2 670,00, one employment: at most 1 335,00
  EXPECT_EQ(praca_pod->PIT36PIT37_KosztySP->Value(), Zl(1335));
  PorownajZWczytanym(z, pit.get(), 2, 0);

  // The second payer says "more than one employment".
  Model(b.get())->SPKraj->IloscStosPracaSP->WiecejNizJeden->Check();
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  // 2 670,00, several employments: at most 2 002,05
  EXPECT_EQ(praca_pod->PIT36PIT37_KosztySP->Value(), Zl(2002) + Zl(5) / 100);
  PorownajZWczytanym(z, pit.get(), 2, 0);

  // A third form with employment under author rights and the 50 % costs.
  IPtr<vaxo::IDataTransferPIT11> c = nowy(vaxo::kogo_podatnika, 2);
  ASSERT_TRUE(c);
  TPIT11* c_model = Model(c.get());
  c_model->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zl(10000));
  c_model->SPKraj->Koszty50ProcSPKraj->SetValue(Zl(5000));
  c_model->SP->RodzajStosKosztSP->Procentowe->Check();
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  // 5 000,00 ≤ 85 528,00: taken whole
  EXPECT_EQ(praca_pod->PIT36PIT37_KosztySP50Proc->Value(), Zl(5000));
  EXPECT_EQ(przychod(praca_pod)->Value(), Zl(65000));
  PorownajZWczytanym(z, pit.get(), 3, 0);

  // An amount changed on the first form.
  Model(a.get())->SPKraj->PrzychodSP->SetValue(Zl(41000));
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  // 41 000,00 + 25 000,00
  EXPECT_EQ(przychod(praca_pod)->Value(), Zl(66000));
  PorownajZWczytanym(z, pit.get(), 3, 0);

  // The first form removed.
  ASSERT_EQ(z.intf->RemoveForm(a.get(), false), vaxo::S_OK);
  a = nullptr;
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(przychod(praca_pod)->Value(), Zl(25000));
  // 1 335,00 ≤ 2 002,05
  EXPECT_EQ(praca_pod->PIT36PIT37_KosztySP->Value(), Zl(1335));
  PorownajZWczytanym(z, pit.get(), 2, 0);

  // The second form turns out to be the spouse's: removed and typed again
  // as his.
  ASSERT_EQ(z.intf->RemoveForm(b.get(), false), vaxo::S_OK);
  b = nowy(vaxo::kogo_malzonka, 0);
  ASSERT_TRUE(b);
  etat(Model(b.get()), 25000, false);
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(przychod(praca_mal)->Value(), Zl(25000));
  EXPECT_EQ(praca_mal->PIT36PIT37_KosztySP->Value(), Zl(1335));
  EXPECT_EQ(praca_pod->PIT36PIT37_KosztySP50Proc->Value(), Zl(5000));
  PorownajZWczytanym(z, pit.get(), 1, 1);
}

TEST(WpisyPIT11, TheGatheredSumsFollowEachEditOfOneOfManyForms) {
  Zestaw z;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(z.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);
  TDochodyStosunekPracy* praca = ModelPIT(pit.get())->DochodyStosunekPracy->GetDochody(kdPod);
  TPFKwotowe* przychod = praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
  std::vector<IPtr<vaxo::IDataTransferPIT11>> formy;
  for (int i = 0; i < 5; ++i) {
    IPtr<vaxo::IDataTransferPIT11> form;
    ASSERT_EQ(z.intf->GetPIT11_24(vaxo::kogo_podatnika, i, true, &form), vaxo::S_OK);
    ASSERT_TRUE(form);
    formy.push_back(form);
  }
  auto przychod_formy = [&](int pIndeks) {
    return Model(formy[pIndeks].get())->SPKraj->PrzychodSP;
  };
  // 10 000,00, 20 000,00 ... 50 000,00
  for (int i = 0; i < 5; ++i) przychod_formy(i)->SetValue(Zl(10000 * (i + 1)));
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(przychod->Value(), Zl(150000));

  // 150 000,00 - 30 000,00 + 30 000,50
  przychod_formy(2)->SetValue(Zl(30000) + Zl(50) / 100);
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(przychod->Value(), Zl(150000) + Zl(50) / 100);
  // An update with nothing changed keeps the sum.
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(przychod->Value(), Zl(150000) + Zl(50) / 100);
  PorownajZWczytanym(z, pit.get(), 5, 0);

  // Two forms edited before one update: 150 000,50 - 10 000,00 + 1,00
  // - 50 000,00 + 0,00
  przychod_formy(0)->SetValue(Zl(1));
  przychod_formy(4)->SetValue(0);
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(przychod->Value(), Zl(90001) + Zl(50) / 100);

  // A revenue emptied on one form no longer counts: 20 000,00 + 40 000,00
  // + 1,00 + 0,00
  przychod_formy(2)->SetEmpty(true);
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(przychod->Value(), Zl(60001));
  PorownajZWczytanym(z, pit.get(), 5, 0);

  // What the forms say of the employee costs, joined over them: 1 335,00 of
  // statutory costs on each of the five, one employment on each (at most
  // 1 335,00), then more than one on the fourth (at most 2 002,05), then one
  // again.
  for (int i = 0; i < 5; ++i) {
    Model(formy[i].get())->SPKraj->KosztUstawaSP->SetValue(Zl(1335));
    Model(formy[i].get())->SPKraj->IloscStosPracaSP->Jeden->Check();
  }
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(praca->PIT36PIT37_KosztySP->Value(), Zl(1335));
  Model(formy[3].get())->SPKraj->IloscStosPracaSP->WiecejNizJeden->Check();
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(praca->PIT36PIT37_KosztySP->Value(), Zl(2002) + Zl(5) / 100);
  PorownajZWczytanym(z, pit.get(), 5, 0);
  Model(formy[3].get())->SPKraj->IloscStosPracaSP->Jeden->Check();
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(praca->PIT36PIT37_KosztySP->Value(), Zl(1335));

  // The 50 % costs of employment under author rights on the second form
  // only: 5 000,00 of 10 000,00, within the cap, taken whole; then on the
  // fifth too, 3 000,00 of 6 000,00: 8 000,00.
  TPIT11* drugi = Model(formy[1].get());
  drugi->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zl(10000));
  drugi->SPKraj->Koszty50ProcSPKraj->SetValue(Zl(5000));
  drugi->SP->RodzajStosKosztSP->Procentowe->Check();
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(praca->PIT36PIT37_KosztySP50Proc->Value(), Zl(5000));
  TPIT11* piaty = Model(formy[4].get());
  piaty->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zl(6000));
  piaty->SPKraj->Koszty50ProcSPKraj->SetValue(Zl(3000));
  piaty->SP->RodzajStosKosztSP->Procentowe->Check();
  ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(praca->PIT36PIT37_KosztySP50Proc->Value(), Zl(8000));
  PorownajZWczytanym(z, pit.get(), 5, 0);
}

// The kept sums and employee-cost facts follow each changed form by its
// difference: whatever sequence of edits the forms take, the return must
// show what adding every form anew gives.
TEST(WpisyPIT11, KeptSumsFollowSeededEditsAsAFreshLoadAddsThem) {
  constexpr int kForm = 3;
  for (const unsigned ziarno : {7u, 2018u}) {
    SCOPED_TRACE("seed " + std::to_string(ziarno));
    Zestaw z;
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(z.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit), vaxo::S_OK);
    ASSERT_TRUE(pit);
    std::vector<IPtr<vaxo::IDataTransferPIT11>> formy;
    for (int i = 0; i < kForm; ++i) {
      IPtr<vaxo::IDataTransferPIT11> form;
      ASSERT_EQ(z.intf->GetPIT11_24(vaxo::kogo_podatnika, i, true, &form), vaxo::S_OK);
      ASSERT_TRUE(form);
      formy.push_back(form);
    }
    // Amounts a user types: nothing, zero, a grosz, a negative one, everyday
    // ones and a large one.
    const std::optional<Currency> kwoty[] = {std::nullopt, Currency{0},   Zl(1) / 100,
                                             -Zl(1),       Zl(1335),      Zl(12345) + 67 * 100,
                                             Zl(84000),    Zl(1000000000)};
    // Every form starts as an employment of Łucja Wróbel at "Zakłady Żerań",
    // with the statutory costs of one employment, so that each edit of a
    // choice moves what the return takes.
    for (int i = 0; i < kForm; ++i) {
      pit11::TSPKraj* sp = Model(formy[static_cast<std::size_t>(i)].get())->SPKraj;
      sp->PrzychodSP->SetValue(Zl(10000 * (i + 1)));
      sp->KosztUstawaSP->SetValue(Zl(1335));
      sp->IloscStosPracaSP->Jeden->Check();
    }
    ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
    std::mt19937 los(ziarno);
    auto losuj = [&](int pIle) { return static_cast<int>(los() % static_cast<unsigned>(pIle)); };
    for (int krok = 0; krok < 24; ++krok) {
      for (int edycja = losuj(2); edycja >= 0; --edycja) {
        pit11::TSPKraj* sp = Model(formy[static_cast<std::size_t>(losuj(kForm))].get())->SPKraj;
        TPFKwotowe* const pola[] = {sp->PrzychodSP, sp->KosztUstawaSP, sp->KosztBiletySP};
        const int ktore = losuj(5);
        if (ktore < 3) {
          const std::optional<Currency>& kwota = kwoty[losuj(std::size(kwoty))];
          if (kwota)
            pola[ktore]->SetValue(*kwota);
          else
            pola[ktore]->SetEmpty(true);
        } else if (ktore == 3) {
          TEnumItem* const ilosci[] = {sp->IloscStosPracaSP->Jeden,
                                       sp->IloscStosPracaSP->WiecejNizJeden,
                                       sp->IloscStosPracaSP->JedenZDojazdem,
                                       sp->IloscStosPracaSP->WiecejNizJedenZDojazdem, nullptr};
          if (TEnumItem* ilosc = ilosci[losuj(5)])
            ilosc->Check();
          else
            sp->IloscStosPracaSP->SetEmpty(true);
        } else {
          TEnumItem* const dodatki[] = {sp->KosztDodatekRozlakaSP->ZDodatkiem,
                                        sp->KosztDodatekRozlakaSP->BezDodatku, nullptr};
          if (TEnumItem* dodatek = dodatki[losuj(3)])
            dodatek->Check();
          else
            sp->KosztDodatekRozlakaSP->SetEmpty(true);
        }
      }
      ASSERT_EQ(z.intf->UpdateCalculations(), vaxo::S_OK);
      SCOPED_TRACE("step " + std::to_string(krok));
      PorownajZWczytanym(z, pit.get(), kForm, 0);
    }
  }
}

// At the edge of the amount range the sum cannot follow a difference:
// adding the forms in order would leave the range before their total does,
// or their total itself leaves it. Each state the edits reach must show
// what a set given the same forms at once computes, adding them anew.
TEST(WpisyPIT11, AtTheEdgeOfTheRangeTheSumIsAddedAnew) {
  using TKwoty = std::array<std::optional<Currency>, 3>;
  struct Zwrot {
    Zestaw z;
    IPtr<vaxo::IDataTransferPITSkala> pit;
    std::vector<IPtr<vaxo::IDataTransferPIT11>> formy;
    TPFKwotowe* Przychod() {
      return ModelPIT(pit.get())
          ->DochodyStosunekPracy->GetDochody(kdPod)
          ->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
    }
    void Wpisz(const TKwoty& pKwoty) {
      for (std::size_t i = 0; i < pKwoty.size(); ++i) {
        TPFKwotowe* pole = Model(formy[i].get())->SPKraj->PrzychodSP;
        if (pKwoty[i])
          pole->SetValue(*pKwoty[i]);
        else
          pole->SetEmpty(true);
      }
    }
  };
  auto nowy = [](Zwrot& pZwrot) {
    ASSERT_EQ(pZwrot.z.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pZwrot.pit),
              vaxo::S_OK);
    ASSERT_TRUE(pZwrot.pit);
    for (int i = 0; i < 3; ++i) {
      IPtr<vaxo::IDataTransferPIT11> form;
      ASSERT_EQ(pZwrot.z.intf->GetPIT11_24(vaxo::kogo_podatnika, i, true, &form), vaxo::S_OK);
      ASSERT_TRUE(form);
      pZwrot.formy.push_back(form);
    }
  };
  // The largest amount is 922 337 203 685 477,5807 zł; in whole grosze
  // 922 337 203 685 477,58 zł.
  constexpr Currency kNajwieksza = 9'223'372'036'854'775'800;
  constexpr Currency kBezGrosza = 9'223'372'036'854'770'000;  // ... 477,00 zł
  constexpr Currency kGrosz = Zl(1) / 100;
  struct Krok {
    const char* opis;
    TKwoty kwoty;
    std::optional<Currency> suma;  // none: the total cannot be added
  };
  const Krok kroki[] = {
      // 922 337 203 685 477,00 + 0,57
      {"within the range", {kBezGrosza, 57 * kGrosz, std::nullopt}, kNajwieksza - kGrosz},
      // ... 477,00 + 0,58: the largest whole-grosz total
      {"one grosz more", {kBezGrosza, 58 * kGrosz, std::nullopt}, kNajwieksza},
      // ... 477,59 is outside the range
      {"another grosz", {kBezGrosza, 59 * kGrosz, std::nullopt}, std::nullopt},
      // ... 477,00 + 0,59 leaves the range before - 1,00 brings it back
      {"a negative third", {kBezGrosza, 59 * kGrosz, -Zl(1)}, std::nullopt},
      // ... 477,00 + 0,58 - 1,00 = ... 476,58, every partial sum within
      {"the second back", {kBezGrosza, 58 * kGrosz, -Zl(1)}, kNajwieksza - Zl(1)},
      {"the third emptied", {kBezGrosza, 58 * kGrosz, std::nullopt}, kNajwieksza},
      {"one grosz less", {kBezGrosza, 57 * kGrosz, std::nullopt}, kNajwieksza - kGrosz},
      {"two grosze more", {kBezGrosza, 59 * kGrosz, std::nullopt}, std::nullopt},
  };
  Zwrot edytowany;
  nowy(edytowany);
  for (const Krok& krok : kroki) {
    SCOPED_TRACE(krok.opis);
    edytowany.Wpisz(krok.kwoty);
    ASSERT_EQ(edytowany.z.intf->UpdateCalculations(), vaxo::S_OK);
    Zwrot od_nowa;
    nowy(od_nowa);
    od_nowa.Wpisz(krok.kwoty);
    ASSERT_EQ(od_nowa.z.intf->UpdateCalculations(), vaxo::S_OK);
    if (krok.suma) {
      EXPECT_EQ(edytowany.Przychod()->Value(), *krok.suma);
    }
    EXPECT_EQ(Obraz(edytowany.z.intf.get(), edytowany.pit.get()),
              Obraz(od_nowa.z.intf.get(), od_nowa.pit.get()));
  }
}

}  // namespace
}  // namespace calc::test::wpisy_pit11
