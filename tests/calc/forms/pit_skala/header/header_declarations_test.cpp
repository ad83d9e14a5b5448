// The head of the return: the title strike-outs, the declarations of an
// enterprise in inheritance and the tax office of a joint return.
#include "calc/forms/pit_skala/header/header_declarations.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/forms/set/person/person_identification.h"
#include "calc/forms/set/person/person_node.h"
#include "support/pito_test_support.h"

namespace calc::test::naglowek_zeznania {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pito_wspolne::Tekst;

// A return of a taxpayer filing individually, of the kind asked.
struct Naglowek {
  explicit Naglowek(bool pPIT36) : zestaw(rroPodatnika) {
    pit = zestaw.PIT(kdPod);
    if (pPIT36)
      pit->PITSkala_CzymJestem->JestemPIT36->Check();
    else
      pit->PITSkala_CzymJestem->JestemPIT37->Check();
    zestaw.Licz();
  }
  pit_skala::Zestaw zestaw;
  TPITSkala* pit = nullptr;
};

TEST(NaglowekZeznania, ExactlyOneTitleOfPIT36IsStruckOut) {
  Naglowek z(true);
  TPITSkala_SkresleniePIT36* pit36 = z.pit->PITSkala_SkresleniePIT36;
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(pit36), (TBledy{{errHigh, "Nie skreślono żadnego z \"PIT-36\" i \"PIT-36S\"."}}));
  z.pit->PITSkala_SkresleniePIT36S->SetValue(true);
  z.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(pit36).empty());
  // The boxes clear each other; a saved return may still hold both.
  z.pit->PITSkala_SkresleniePIT36->TPFLogiczne::SetValue(true);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(pit36), (TBledy{{errHigh, "Skreślono jednocześnie \"PIT-36\" i \"PIT-36S\"."}}));
  // A PIT-37 has no titles to strike out.
  Naglowek pit37(false);
  pit37.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(pit37.pit->PITSkala_SkresleniePIT36).empty());
}

TEST(NaglowekZeznania, TheYearOfTheDeceasedEntrepreneursExemption) {
  // The add-back runs for five years after the exemption: 2013 to 2017.
  const std::string piec_lat =
      "Zwolnienie na podstawie art. 44 ust. 7a ustawy, można doliczać przez 5 lat następujących "
      "bezpośrednio po roku, w którym korzystano ze zwolnienia.";
  struct TPrzypadek {
    int rok;
    bool blad;
  };
  for (const TPrzypadek przypadek : {TPrzypadek{2012, true}, TPrzypadek{2013, false},
                                     TPrzypadek{2017, false}, TPrzypadek{2018, true}}) {
    Naglowek z(true);
    z.pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->SetValue(true);
    z.pit->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds->SetValue(przypadek.rok);
    z.zestaw.Sprawdz();
    const TBledy oczekiwane = przypadek.blad ? TBledy{{errLow, piec_lat}} : TBledy{};
    EXPECT_EQ(Bledy(z.pit->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds), oczekiwane) << przypadek.rok;
  }
  // The box without the year, even without the full check; the year
  // without the box.
  Naglowek z(true);
  TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku* kwadrat =
      z.pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku;
  TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds* rok = z.pit->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds;
  kwadrat->SetValue(true);
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(rok),
            (TBledy{{errLow, Tekst("Nie wypełniono poz. %s albo w poz. %s niepotrzebnie "
                                   "zaznaczono kwadrat.",
                                   {rok->NumerPola(), kwadrat->NumerPola()})}}));
  kwadrat->SetValue(false);
  rok->SetValue(2015);
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(kwadrat),
            (TBledy{{errLow, Tekst("Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano "
                                   "rok w poz. %s.",
                                   {kwadrat->NumerPola(), rok->NumerPola()})}}));
}

TEST(NaglowekZeznania, AJointReturnShowsTheOfficeOfTheMarkedPerson) {
  pit_skala::Zestaw zestaw(rroMalzonkowRazem);
  TPITSkala* pit = zestaw.PIT(kdPod);
  TCalcPodatnik* podatnik = zestaw->Podatnicy->GetPodatnik(kdPod);
  TCalcPodatnik* malzonek = zestaw->Podatnicy->GetPodatnik(kdMal);
  podatnik->UrzadSkarbowy->SetValue("Urząd Skarbowy w Gnieźnie");
  malzonek->UrzadSkarbowy->SetValue("Urząd Skarbowy w Kole");
  malzonek->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków->SetValue(true);
  zestaw.Licz();
  EXPECT_EQ(pit->UrzadSkarbowy->Value(), "Urząd Skarbowy w Kole");
  // Typed on the return, the office goes to the spouse only.
  pit->UrzadSkarbowy->SetValue("Urząd Skarbowy w Turku");
  zestaw.Licz();
  EXPECT_EQ(malzonek->UrzadSkarbowy->Value(), "Urząd Skarbowy w Turku");
  EXPECT_EQ(podatnik->UrzadSkarbowy->Value(), "Urząd Skarbowy w Gnieźnie");
  // Marking the taxpayer's flag clears the spouse's: the taxpayer's office.
  podatnik->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków->SetValue(true);
  zestaw.Licz();
  EXPECT_FALSE(malzonek->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków->Value());
  EXPECT_EQ(pit->UrzadSkarbowy->Value(), "Urząd Skarbowy w Gnieźnie");
}

}  // namespace
}  // namespace calc::test::naglowek_zeznania
