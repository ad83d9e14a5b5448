// A joint return the user makes separate, edits and makes joint again is
// the return they see after saving it and opening it again: the same
// figures, and the joint tax the statute gives for both spouses' income.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/set/form_set.h"
#include "support/joint_conversion_support.h"

namespace calc::test::rodzaj_ponownie {
namespace {

constexpr Currency kPusta = -1;

Currency Gr(std::int64_t pGrosze) { return pGrosze * (kCurrencyUnitsPerZloty / 100); }

Currency KwotaLubPusta(TPFKwotowe* pPole) { return pPole->Empty() ? kPusta : pPole->Value(); }

TPITSkala* PITSkala(TZestawFormularzy& pZestaw, TKogoDane pKogo = kdPod) {
  TCustomFormularzKogoData* form = pZestaw.FormularzOsoby("TPITSkala", pKogo);
  return form != nullptr && form->Is<TPITSkala>() ? static_cast<TPITSkala*>(form) : nullptr;
}

TPIT11* PIT11(TZestawFormularzy& pZestaw, TKogoDane pKogo) {
  TCustomFormularzKogoData* form = pZestaw.FormularzOsoby("TPIT11", pKogo);
  return form != nullptr && form->Is<TPIT11>() ? static_cast<TPIT11*>(form) : nullptr;
}

struct TPodatek {
  Currency obliczony = kPusta;
  Currency podatek = kPusta;
  bool operator==(const TPodatek&) const = default;
};

TPodatek Podatek(TZestawFormularzy& pZestaw, TKogoDane pKogo = kdPod) {
  TPodatek wynik;
  TPITSkala* pit = PITSkala(pZestaw, pKogo);
  if (pit == nullptr) return wynik;
  TObliczeniePodatku* obliczenie = pit->ObliczeniePodatku;
  wynik.obliczony = KwotaLubPusta(obliczenie->PIT36PIT37_ObliczonyPodatek);
  wynik.podatek = KwotaLubPusta(obliczenie->PIT36_Podatek);
  return wynik;
}

std::string Opis(const TPodatek& p) {
  return "obliczony " + std::to_string(p.obliczony) + ", podatek " + std::to_string(p.podatek);
}

// The person's total income on the return (the spouse's column for 2).
Currency Dochod(TZestawFormularzy& pZestaw, int pOsoba) {
  TPITSkala* pit = PITSkala(pZestaw);
  return pit != nullptr
             ? KwotaLubPusta(pit->RazemDochodyMalzonkow->GetDochody(pOsoba)->PIT36PIT37_RazemDochod)
             : kPusta;
}

void Licz(TZestawFormularzy& pZestaw) { pZestaw.GlobalSettings().PerformCalculations(); }

void Rodzaj(TZestawFormularzy& pZestaw, TEnumRodzajRozliczenia pRodzaj) {
  pZestaw.RodzajRozliczenia->SetValue(static_cast<std::uint8_t>(pRodzaj));
  Licz(pZestaw);
}

vaxo::TDataTransfer_RodzajRozliczenia RodzajProgramu(TEnumRodzajRozliczenia pRodzaj) {
  switch (pRodzaj) {
    case rroMalzonkowRazem:
      return vaxo::rrMalzonkowRazem;
    case rroMalzonkowOsobno:
      return vaxo::rrMalzonkowOsobno;
    case rroOsobySamotnieWychowujacejDziecko:
      return vaxo::rrOsobySamotnieWychowujacejDziecko;
    default:
      return vaxo::rrPodatnika;
  }
}

// Opened as the program opens a saved return, and worked out there.
struct TOtwarty {
  explicit TOtwarty(TZestawFormularzy& pZestaw)
      : tekst(SaveToXmlText(pZestaw)), zestaw(RodzajProgramu(pZestaw._RodzajRozliczenia())) {
    EXPECT_EQ(zestaw.intf->SetLoadingData(true), vaxo::S_OK);
    LoadFromXmlText(zestaw.z(), tekst);
    EXPECT_EQ(zestaw.intf->SetLoadingData(false), vaxo::S_OK);
    EXPECT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
  }
  std::string tekst;
  konwerter_wspolny::ZestawWsp zestaw;
};

// Jan Kowalski's PIT-36 filed jointly with Zofia Kowalska, a PIT-11 each.
struct TMalzonkowie {
  TMalzonkowie() : zestaw(TZestawFormularzy::Create(rroMalzonkowRazem)) {
    auto* pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
    pit->PITSkala_CzymJestem->SetValue(1);
    Licz(*zestaw);
    auto* jana = static_cast<TPIT11*>(zestaw->AddForm("TPIT11", kdPod));
    jana->SPKraj->PrzychodSP->SetValue(Gr(4800000));
    jana->SPKraj->KosztUstawaSP->SetValue(Gr(133500));
    auto* zofii = static_cast<TPIT11*>(zestaw->AddForm("TPIT11", kdMal));
    zofii->SPKraj->PrzychodSP->SetValue(Gr(3600000));
    zofii->SPKraj->KosztUstawaSP->SetValue(Gr(133500));
    Licz(*zestaw);
  }
  TOwned<TZestawFormularzy> zestaw;
};

// Tax year 2018, art. 6 ust. 2: twice the tax on half the joint income;
// art. 27 ust. 1: 18% less the reducing amount of 556,02 zł for a base
// from 13 000 to 85 528 zł.
//   Jan:   60 000,00 - 1 335,00 = 58 665,00 zł
//   Zofia: 36 000,00 - 1 335,00 = 34 665,00 zł
//   base:  58 665 + 34 665      = 93 330 zł
//   half:  93 330 / 2           = 46 665 zł
//   tax on half: 46 665 x 18% - 556,02 = 8 399,70 - 556,02 = 7 843,68 zł
//   joint tax:   2 x 7 843,68          = 15 687,36 zł
const TPodatek kPodatekWspolny{Gr(1568736), Gr(1568736)};

TEST(RodzajRozliczeniaPonownie, AReturnMadeSeparateAndJointAgainOpensAsItWasSaved) {
  TMalzonkowie malzonkowie;
  TZestawFormularzy& zestaw = *malzonkowie.zestaw;
  Rodzaj(zestaw, rroPodatnika);
  // Filed alone, Jan's return reads only his own PIT-11: 46 665 zł,
  // 46 665 x 18% - 556,02 = 8 399,70 - 556,02 = 7 843,68 zł.
  EXPECT_EQ(Podatek(zestaw), (TPodatek{Gr(784368), Gr(784368)})) << Opis(Podatek(zestaw));
  PIT11(zestaw, kdPod)->SPKraj->PrzychodSP->SetValue(Gr(6000000));
  Licz(zestaw);
  Rodzaj(zestaw, rroMalzonkowRazem);
  ASSERT_EQ(Podatek(zestaw), kPodatekWspolny) << Opis(Podatek(zestaw));

  TOtwarty otwarty(zestaw);
  EXPECT_EQ(Podatek(otwarty.zestaw.z()), kPodatekWspolny) << Opis(Podatek(otwarty.zestaw.z()));
  EXPECT_TRUE(otwarty.zestaw.z().PominieteFormularze().empty());
  for (int osoba : {1, 2}) {
    SCOPED_TRACE("osoba " + std::to_string(osoba));
    EXPECT_EQ(Dochod(otwarty.zestaw.z(), osoba), Dochod(zestaw, osoba));
  }
  EXPECT_EQ(Dochod(zestaw, 1), Gr(5866500));
  EXPECT_EQ(Dochod(zestaw, 2), Gr(3466500));
}

// Filed alone, the set keeps the spouse's forms switched off, with what the
// user entered on them; saved and opened so, they are still there, and made
// joint again the return reads both spouses' income as the live one does.
// Jan's and Zofia's return as made, jointly, art. 6 ust. 2 and art. 27 ust. 1:
//   Jan:   48 000,00 - 1 335,00 = 46 665,00 zł
//   Zofia: 36 000,00 - 1 335,00 = 34 665,00 zł
//   half of 81 330 = 40 665 zł; 40 665 x 18% - 556,02 = 7 319,70 - 556,02 = 6 763,68 zł
//   joint tax: 2 x 6 763,68 = 13 527,36 zł
const TPodatek kPodatekWspolnyKowalskich{Gr(1352736), Gr(1352736)};

TEST(RodzajRozliczeniaPonownie, ASpousesFormsSavedFiledAloneComeBackSwitchedOff) {
  TMalzonkowie malzonkowie;
  TZestawFormularzy& zestaw = *malzonkowie.zestaw;
  Rodzaj(zestaw, rroPodatnika);
  ASSERT_NE(PIT11(zestaw, kdMal), nullptr);
  ASSERT_FALSE(PIT11(zestaw, kdMal)->Enabled());

  TOtwarty otwarty(zestaw);
  TZestawFormularzy& wczytany = otwarty.zestaw.z();
  EXPECT_TRUE(wczytany.PominieteFormularze().empty());
  TPIT11* zofii = PIT11(wczytany, kdMal);
  ASSERT_NE(zofii, nullptr);
  EXPECT_FALSE(zofii->Enabled());
  // Filed alone, Jan's tax is worked out from his PIT-11 only:
  //   48 000,00 - 1 335,00 = 46 665,00 zł
  //   46 665 x 18% - 556,02 = 8 399,70 - 556,02 = 7 843,68 zł
  EXPECT_EQ(Podatek(wczytany), (TPodatek{Gr(784368), Gr(784368)})) << Opis(Podatek(wczytany));
  // Saved again untouched, the opened return is the file it came from.
  EXPECT_EQ(SaveToXmlText(wczytany), otwarty.tekst);

  Rodzaj(zestaw, rroMalzonkowRazem);
  Rodzaj(wczytany, rroMalzonkowRazem);
  EXPECT_TRUE(zofii->Enabled());
  //   Jan:   48 000,00 - 1 335,00 = 46 665,00 zł
  //   Zofia: 36 000,00 - 1 335,00 = 34 665,00 zł
  EXPECT_EQ(Dochod(wczytany, 1), Gr(4666500));
  EXPECT_EQ(Dochod(wczytany, 2), Gr(3466500));
  //   base:  46 665 + 34 665            = 81 330 zł
  //   half:  81 330 / 2                 = 40 665 zł
  //   tax on half: 40 665 x 18% - 556,02 = 7 319,70 - 556,02 = 6 763,68 zł
  //   joint tax:   2 x 6 763,68          = 13 527,36 zł
  const TPodatek wspolny{Gr(1352736), Gr(1352736)};
  EXPECT_EQ(Podatek(wczytany), wspolny) << Opis(Podatek(wczytany));
  EXPECT_EQ(Podatek(zestaw), wspolny) << Opis(Podatek(zestaw));
}

// Spouses who filed separately, each with a PIT-37 and a PIT-11, in either
// order; the return is then made the taxpayer's alone, which keeps Zofia's
// return switched off beside Jan's.
struct TOsobno {
  explicit TOsobno(bool pMalzonkaPierwsza) : zestaw(TZestawFormularzy::Create(rroMalzonkowOsobno)) {
    const std::array<TKogoDane, 2> kolejnosc =
        pMalzonkaPierwsza ? std::array{kdMal, kdPod} : std::array{kdPod, kdMal};
    for (const TKogoDane kogo : kolejnosc) {
      auto* pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kogo));
      EXPECT_NE(pit, nullptr) << zestaw->LastErrorMessage();
      if (pit != nullptr) pit->PITSkala_CzymJestem->SetValue(1);
      Licz(*zestaw);
      auto* pit11 = static_cast<TPIT11*>(zestaw->AddForm("TPIT11", kogo));
      pit11->SPKraj->PrzychodSP->SetValue(kogo == kdPod ? Gr(4800000) : Gr(3600000));
      pit11->SPKraj->KosztUstawaSP->SetValue(Gr(133500));
      Licz(*zestaw);
    }
  }
  TOwned<TZestawFormularzy> zestaw;
};

TEST(RodzajRozliczeniaPonownie, ASpousesReturnKeptOffBesideTheTaxpayersComesBackSwitchedOff) {
  // Art. 27 ust. 1, each spouse alone:
  //   Jan:   48 000,00 - 1 335,00 = 46 665,00 zł
  //          46 665 x 18% - 556,02 = 8 399,70 - 556,02 = 7 843,68 zł
  //   Zofia: 36 000,00 - 1 335,00 = 34 665,00 zł
  //          34 665 x 18% - 556,02 = 6 239,70 - 556,02 = 5 683,68 zł
  const TPodatek jana{Gr(784368), Gr(784368)};
  const TPodatek zofii{Gr(568368), Gr(568368)};
  for (const bool malzonka_pierwsza : {false, true}) {
    SCOPED_TRACE(malzonka_pierwsza ? "Zofia pierwsza" : "Jan pierwszy");
    TOsobno osobno(malzonka_pierwsza);
    TZestawFormularzy& zestaw = *osobno.zestaw;
    ASSERT_EQ(Podatek(zestaw, kdMal), zofii) << Opis(Podatek(zestaw, kdMal));
    Rodzaj(zestaw, rroPodatnika);
    ASSERT_NE(PITSkala(zestaw, kdMal), nullptr);
    ASSERT_FALSE(PITSkala(zestaw, kdMal)->Enabled());

    TOtwarty otwarty(zestaw);
    TZestawFormularzy& wczytany = otwarty.zestaw.z();
    EXPECT_TRUE(wczytany.PominieteFormularze().empty());
    ASSERT_EQ(wczytany.Count(), zestaw.Count());
    for (int i = 0; i < zestaw.Count(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(wczytany.GetItem(i)->ClassName(), zestaw.GetItem(i)->ClassName());
      EXPECT_EQ(wczytany.GetItem(i)->GetKogoForm(), zestaw.GetItem(i)->GetKogoForm());
      EXPECT_EQ(wczytany.GetItem(i)->Enabled(), zestaw.GetItem(i)->Enabled());
    }
    EXPECT_EQ(Podatek(wczytany), jana) << Opis(Podatek(wczytany));
    EXPECT_EQ(SaveToXmlText(wczytany), otwarty.tekst);

    Rodzaj(wczytany, rroMalzonkowOsobno);
    ASSERT_NE(PITSkala(wczytany, kdMal), nullptr);
    EXPECT_TRUE(PITSkala(wczytany, kdMal)->Enabled());
    EXPECT_EQ(Podatek(wczytany, kdPod), jana) << Opis(Podatek(wczytany, kdPod));
    EXPECT_EQ(Podatek(wczytany, kdMal), zofii) << Opis(Podatek(wczytany, kdMal));
  }
}

// A PIT-36L with its PIT/B, of a return then made joint: the PIT-36L stays
// in the set switched off (spouses filing jointly do not file it), and so
// it comes back after saving and opening, with its annex; made the
// taxpayer's alone again, it reads what the user entered.
TEST(RodzajRozliczeniaPonownie, APIT36LSavedInAJointReturnComesBackSwitchedOff) {
  TOwned<TZestawFormularzy> wlasny = TZestawFormularzy::Create(rroPodatnika);
  TZestawFormularzy& zestaw = *wlasny;
  auto* pit = static_cast<TPIT36L*>(zestaw.AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr) << zestaw.LastErrorMessage();
  auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
  ASSERT_NE(pitb, nullptr);
  Licz(zestaw);
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Gr(10000000));
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Gr(6000000));
  Licz(zestaw);
  // Art. 30c: 100 000,00 - 60 000,00 = 40 000,00 zł of income, 19% of it
  // = 7 600,00 zł.
  ASSERT_EQ(KwotaLubPusta(pit->PIT36L_DochodDG), Gr(4000000));
  ASSERT_EQ(KwotaLubPusta(pit->PIT36L_ObliczonyPodatek), Gr(760000));
  Rodzaj(zestaw, rroMalzonkowRazem);
  ASSERT_FALSE(pit->Enabled());

  TOtwarty otwarty(zestaw);
  TZestawFormularzy& wczytany = otwarty.zestaw.z();
  EXPECT_TRUE(wczytany.PominieteFormularze().empty());
  TCustomFormularzKogoData* form = wczytany.FormularzOsoby("TPIT36L", kdPod);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->Is<TPIT36L>());
  auto* wczytany_pit = static_cast<TPIT36L*>(form);
  EXPECT_FALSE(wczytany_pit->Enabled());
  EXPECT_EQ(SaveToXmlText(wczytany), otwarty.tekst);

  Rodzaj(wczytany, rroPodatnika);
  EXPECT_TRUE(wczytany_pit->Enabled());
  EXPECT_EQ(KwotaLubPusta(wczytany_pit->PIT36L_PrzychDG->PIT36L_ppPrzychDG), Gr(10000000));
  EXPECT_EQ(KwotaLubPusta(wczytany_pit->PIT36L_DochodDG), Gr(4000000));
  EXPECT_EQ(KwotaLubPusta(wczytany_pit->PIT36L_ObliczonyPodatek), Gr(760000));
}

// Every yes/no box and option box of the two trees (of the same shape)
// unticked, ticked or empty alike. A box the user left unticked is saved as
// one the user emptied, and opens empty: both read as not ticked, and the
// file has one text for the two; such boxes are compared by their value. A
// box switched off in a return that takes part (an option the kind rules
// out) reads as empty and is saved so.
void PorownajKwadraty(TFormNode& pZywy, TFormNode& pWczytany, std::vector<std::string>& vRoznice) {
  const bool wylaczony = (pZywy.States() & s_Enabled) == 0;
  if (wylaczony != ((pWczytany.States() & s_Enabled) == 0))
    vRoznice.push_back(pZywy.ClassPath() + " (włączenie)");
  if (pZywy.Is<TPFLogiczne>() && pWczytany.Is<TPFLogiczne>() && !wylaczony) {
    auto& zywy = static_cast<TPFLogiczne&>(pZywy);
    auto& wczytany = static_cast<TPFLogiczne&>(pWczytany);
    const bool uzytkownika = zywy.LastUpdateBy() == lubExternal;
    if ((!uzytkownika &&
         zywy.GetIsEmptyWithoutCalculation() != wczytany.GetIsEmptyWithoutCalculation()) ||
        zywy.RawValue() != wczytany.RawValue())
      vRoznice.push_back(pZywy.ClassPath());
  }
  const auto zywe = pZywy.Childs();
  const auto wczytane = pWczytany.Childs();
  if (zywe.size() != wczytane.size()) {
    vRoznice.push_back(pZywy.ClassPath() + " (inne węzły)");
    return;
  }
  for (std::size_t i = 0; i < zywe.size(); ++i) PorownajKwadraty(*zywe[i], *wczytane[i], vRoznice);
}

// A box the program unticked (the deceased spouse's, the options of a
// group beside the chosen one) is saved with an empty value and the
// program as its author, which an empty box is not: it opens unticked, and
// the opened return saved again is the file it came from. The same after
// the return was made another kind and joint again.
TEST(RodzajRozliczeniaPonownie, AReturnOpenedAndSavedAgainIsTheFileItCameFrom) {
  const std::vector<std::vector<TEnumRodzajRozliczenia>> przebiegi = {
      {},
      {rroPodatnika, rroMalzonkowRazem},
      {rroMalzonkowOsobno, rroMalzonkowRazem},
      {rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem},
  };
  for (const auto& przebieg : przebiegi) {
    SCOPED_TRACE("rodzaje po drodze: " + std::to_string(przebieg.size()));
    TMalzonkowie malzonkowie;
    TZestawFormularzy& zestaw = *malzonkowie.zestaw;
    for (const TEnumRodzajRozliczenia rodzaj : przebieg) Rodzaj(zestaw, rodzaj);
    ASSERT_EQ(Podatek(zestaw), kPodatekWspolnyKowalskich) << Opis(Podatek(zestaw));

    TOtwarty otwarty(zestaw);
    TZestawFormularzy& wczytany = otwarty.zestaw.z();
    std::vector<std::string> roznice;
    PorownajKwadraty(zestaw, wczytany, roznice);
    std::string opis;
    for (const std::string& r : roznice) opis += "\n  " + r;
    EXPECT_TRUE(roznice.empty()) << opis;
    EXPECT_EQ(SaveToXmlText(wczytany), otwarty.tekst);
    EXPECT_EQ(Podatek(wczytany), kPodatekWspolnyKowalskich) << Opis(Podatek(wczytany));
  }
}

}  // namespace
}  // namespace calc::test::rodzaj_ponownie
