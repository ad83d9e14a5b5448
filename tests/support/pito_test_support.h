#pragma once
// Helpers of the PIT/O tests: a set of forms with a person's PIT-36/PIT-37
// and its PIT/O annexes, and the positions of the return the annex reads.
//
// The tests give the return the values the annex reads (income totals,
// social contributions, tax, health contributions) by typing them into its
// positions and locking them against the return's own rules.
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/format/date_time.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pito_wspolne {

using pit_skala::Bledy;
using pit_skala::TBledy;

// The text with each "%s" replaced by the next argument.
inline std::string Tekst(std::string pTekst, std::initializer_list<std::string> pArgumenty) {
  std::size_t od = 0;
  for (const std::string& argument : pArgumenty) {
    const std::size_t at = pTekst.find("%s", od);
    if (at == std::string::npos) break;
    pTekst.replace(at, 2, argument);
    od = at + argument.size();
  }
  return pTekst;
}

// A value typed into a position of the return and held against the
// return's own rules, as a user who locks a position does.
inline void Wpisz(TPFKwotowe* pPole, Currency pKwota) {
  pPole->SetValue(pKwota);
  pPole->SetCalcLockByUser(true);
}

// The errors of a node of one weight, as texts.
inline std::vector<std::string> Komunikaty(TFormNode* pNode, TErrorWeight pWaga) {
  std::vector<std::string> teksty;
  for (const auto& [waga, tekst] : Bledy(pNode))
    if (waga == pWaga) teksty.push_back(tekst);
  return teksty;
}

// The library's PIT-28 with a helper that adds a PIT/O to its list. The
// library does not register the model as a kind the set can create until
// it is complete: a TestPIT28 registers it for its life.
class TPIT28 : public calc::TPIT28 {
 public:
  using calc::TPIT28::TPIT28;
  pito::TPITO* DodajPITO() const { return static_cast<pito::TPITO*>(PIT28_VaxoO->AddPITO()); }
};

struct TestPIT28 {
  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TPIT28>()};
};

// A taxpayer's PIT-28 with one PIT/O; the return's totals are typed into
// it as the tests give them (its model computes none of them yet).
struct PIT28ZPITO {
  PIT28ZPITO() : zestaw(rroPodatnika) {
    pit = static_cast<TPIT28*>(zestaw->AddForm("TPIT28", kdPod));
    zal = pit->DodajPITO();
  }
  // The revenue (total and under art. 17), losses and social contributions.
  void Przychod(Currency pPrzychod, Currency pArt17 = 0, Currency pStraty = 0,
                Currency pSkladki = 0) const {
    // The return's own totals, locked at these amounts.
    pit->PIT28_RazemOgolemPrzychody->SetValue(pPrzychod);
    pit->PIT28_RazemOgolemPrzychody->SetCalcLockByUser(true);
    pit->PIT28_Art17PrzychodyOgolem->SetValue(pArt17);
    pit->PIT28_Art17PrzychodyOgolem->SetCalcLockByUser(true);
    pit->PIT28_StratyZLatUbieglych->SetValue(pStraty);
    pit->PIT28_StratyZLatUbieglych->SetCalcLockByUser(true);
    pit->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS->SetValue(pSkladki);
  }
  // The flat-rate tax and the health contribution.
  void Ryczalt(Currency pRyczalt, Currency pZdrowotna) const {
    pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->SetValue(pRyczalt);
    pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->SetCalcLockByUser(true);
    pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(pZdrowotna);
  }
  pito::TOdliczeniaOdDochodu* Odliczenia(int pKolumna = 1) const {
    return zal->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pKolumna);
  }
  pito::TOdliczeniaOdPodatku* OdliczeniaPodatku(int pKolumna = 1) const {
    return zal->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pKolumna);
  }
  void Licz() const { zestaw.Licz(); }
  void Sprawdz() const { zestaw.Sprawdz(); }

  TestPIT28 model;
  pit_skala::Zestaw zestaw;
  TPIT28* pit = nullptr;
  pito::TPITO* zal = nullptr;
};

// A set of the settlement kind with the person's return (a PIT-37 unless
// asked for a PIT-36) and one PIT/O annex, calculated once. The set aligns
// the return's manner of taxation with its settlement kind: spouses
// settling jointly are taxed jointly, any other kind individually.
struct ZeznanieZPITO {
  explicit ZeznanieZPITO(TEnumRodzajRozliczenia pRodzaj = rroPodatnika, bool pPIT36 = false,
                         TKogoDane pOsoba = kdPod)
      : zestaw(pRodzaj) {
    pit = zestaw.PIT(pOsoba);
    if (pPIT36)
      pit->PITSkala_CzymJestem->JestemPIT36->Check();
    else
      pit->PITSkala_CzymJestem->JestemPIT37->Check();
    zal = DodajPITO();
    zestaw.Licz();
  }

  pito::TPITO* DodajPITO() const { return static_cast<pito::TPITO*>(pit->VaxoO->AddPITO()); }

  // The person's column of the return (kdPod, kdMal).
  TPIT36PIT37_RazemDochody* Dochody(TKogoDane pOsoba) const {
    return pit->RazemDochodyMalzonkow->DochodyOsoby(pOsoba);
  }
  TOdliczeniaOdDochoduStratOsoby* Straty(TKogoDane pOsoba) const {
    return pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(pOsoba);
  }
  // The PIT-37 income and social contributions of the person.
  void DochodPIT37(TKogoDane pOsoba, Currency pDochod, Currency pSkladki) const {
    Wpisz(Dochody(pOsoba)->PIT36PIT37_RazemDochod, pDochod);
    Wpisz(Straty(pOsoba)->PIT36PIT37_SkladkaZUS, pSkladki);
  }
  // The tax of the return and the health contributions of its columns.
  void Podatek(Currency pPodatek, Currency pZdrowotna1, Currency pZdrowotna2 = 0) const {
    Wpisz(pit->ObliczeniePodatku->PIT36_Podatek, pPodatek);
    Wpisz(pit->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PIT36PIT37_SkladkaZdrowotna,
          pZdrowotna1);
    Wpisz(pit->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2)->PIT36PIT37_SkladkaZdrowotna,
          pZdrowotna2);
  }

  // The annex's halves (column 1 the annex's own person).
  pito::TOdliczeniaOdDochodu* Odliczenia(int pKolumna, pito::TPITO* pPITO = nullptr) const {
    return (pPITO != nullptr ? pPITO : zal)
        ->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pKolumna);
  }
  pito::TOdliczeniaOdPodatku* OdliczeniaPodatku(int pKolumna, pito::TPITO* pPITO = nullptr) const {
    return (pPITO != nullptr ? pPITO : zal)
        ->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pKolumna);
  }
  pito::TPITO_KwotaDarowizny* Darowizna(int pBlok, int pKolumna,
                                        pito::TPITO* pPITO = nullptr) const {
    return (pPITO != nullptr ? pPITO : zal)
        ->InformacjaOObdarowanym(pBlok)
        ->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(pKolumna)
        ->PITO_KwotaDarowizny;
  }

  // ---- Part E ----
  pito::TPITO_DaneIdentyfikacyjneDziecka* Dziecko(int pBlok, pito::TPITO* pPITO = nullptr) const {
    return (pPITO != nullptr ? pPITO : zal)->PITO_DaneIdentyfikacyjneDziecka[pBlok - 1];
  }
  pito::TPITO_OdliczeniePITOsoby* OsobaDziecka(int pBlok, int pKolumna = 1,
                                               pito::TPITO* pPITO = nullptr) const {
    return Dziecko(pBlok, pPITO)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pKolumna);
  }
  // A child named by first name, surname and birth date (no PESEL).
  void NazwijDziecko(int pBlok, const std::string& pImie, pito::TPITO* pPITO = nullptr) const {
    Dziecko(pBlok, pPITO)->PITO_ImieDziecka->SetValue(pImie);
    Dziecko(pBlok, pPITO)->PITO_NazwiskoDziecka->SetValue("Nowak");
    Dziecko(pBlok, pPITO)->PITO_DataUrDziecka->SetValue(EncodeDate(2012, 5, 4));
  }
  // The months pOd to pDo of the child for the column: the whole-year box
  // for 1 to 12, else each month's box.
  void Miesiace(int pBlok, int pOd, int pDo, int pKolumna = 1, pito::TPITO* pPITO = nullptr) const {
    pito::TPITO_OdliczeniePITOsoby* osoba = OsobaDziecka(pBlok, pKolumna, pPITO);
    if (pOd == 1 && pDo == 12) {
      osoba->PITO_OdliczenieCalyRok->SetValue(true);
      return;
    }
    for (int miesiac = pOd; miesiac <= pDo; ++miesiac)
      osoba->PITO_OdliczenieMiesiacami->GetMiesiac(miesiac)->SetValue(true);
  }
  // The method of the allowed amounts chosen in the owner's copy: 0 by the
  // user, 1 by the program, 2 by the program with every return known.
  void SposobUlgi(std::uint8_t pOpcja) const {
    zal->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod->GetItems(pOpcja)
        ->Check();
  }
  pito::TPITO_UlgaNaDzieci* UlgaNaDzieci(int pKolumna = 1) const {
    return OdliczeniaPodatku(pKolumna)->PITO_UlgaNaDzieci;
  }
  // The person's income and social contributions as the child relief reads
  // them from the PIT-36/PIT-37.
  void DochodIUbezpieczenia(TKogoDane pOsoba, Currency pDochod, Currency pSkladki) const {
    Wpisz(Dochody(pOsoba)->PIT36PIT37_RazemDochod, pDochod);
    Wpisz(Straty(pOsoba)->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS, pSkladki);
  }

  void Licz() const { zestaw.Licz(); }
  void Sprawdz() const { zestaw.Sprawdz(); }

  pit_skala::Zestaw zestaw;
  TPITSkala* pit = nullptr;
  // The first annex.
  pito::TPITO* zal = nullptr;
};

}  // namespace calc::test::pito_wspolne
