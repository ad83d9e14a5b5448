#pragma once
// Helpers of the tests of the end of a PIT-36/PIT-37: the positions from the
// tax to the amount to pay, a person's income from employment typed as the
// payer's figures give it, the messages of a node, and a stand-in PIT/O
// carrying the persons' totals of the deductions from the tax.
#include <string>
#include <utility>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/common/person_context.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::rozliczenie {

using pit_skala::Gr;
using pit_skala::kPusta;
using pit_skala::KwotaLubPusta;

// ---------------------------------------------------------------------------
// A PIT/O numbered as asked, with each person's total of the deductions from
// the tax (part 1 the annex's own person), as the annex answers them.
class TPITO : public TZalacznikKogoData, public TZapytaniaPITO {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    RazemCzesci[0] = MakeNode<TKwota2Nieujemna>(this, "Razem odliczenia od podatku podatnika");
    RazemCzesci[1] = MakeNode<TKwota2Nieujemna>(this, "Razem odliczenia od podatku małżonka");
  }
  int NrZalacznikaPITO() override { return Numer; }
  bool NieWypelniamDanychMalzonkaNaPITO() override { return false; }
  bool CzyWykonacObliczenia(TFormNode*) override { return true; }
  bool ZawieraDaneOsoby(TKogoDane) override { return false; }
  TPFKwotowe* RazemOdliczeniaOdPodatku(TKogoDane pKogoDane) override {
    return RazemCzesci[pKogoDane == KogoDane() ? 0 : 1];
  }

  // The total of the part (1 or 2), as the annex would compute it.
  void Razem(int pCzesc, Currency pKwota) const { RazemCzesci[pCzesc - 1]->SetValue(pKwota); }

  int Numer = 1;
  TKwota2Nieujemna* RazemCzesci[2] = {nullptr, nullptr};
};

struct TestPITO {
  TRejestracjaRodzajuZalacznika pito{TPITO::StaticClass()};
};

// ---------------------------------------------------------------------------
// A return with the positions from the tax to the amount to pay.
struct Zwrot : pit_skala::Rozliczenie {
  using Rozliczenie::Rozliczenie;

  TDochodyStosunekPracy* Praca(int pKolumna) const {
    return pit->DochodyStosunekPracy->GetDochody(pKolumna);
  }
  // Employment typed as the payer's figures give it: revenue, the costs
  // after their limit, the income and the advance.
  void Zatrudnienie(int pKolumna, Currency pPrzychod, Currency pKoszty, Currency pZaliczka) const {
    TDochodyStosunekPracy* praca = Praca(pKolumna);
    praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(pPrzychod);
    praca->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(
        pKoszty);
    praca->PIT36PIT37_PrzychSP->SetValue(pPrzychod);
    praca->PIT36PIT37_KosztySP->SetValue(pKoszty);
    praca->PIT36PIT37_DochodSP->SetValue(pPrzychod - pKoszty);
    praca->PIT36PIT37_ZalSP->SetValue(pZaliczka);
  }

  TPIT36_OdliczeniaOdPodatkuOsoby* OdliczeniaOsoby(int pKolumna) const {
    return pit->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pKolumna);
  }
  TPIT36PIT37_SkladkaZdrowotna* Zdrowotna(int pKolumna) const {
    return OdliczeniaOsoby(pKolumna)->PIT36PIT37_SkladkaZdrowotna;
  }
  // The health contribution as entered.
  void ZdrowotnaWpisana(int pKolumna, Currency pKwota) const {
    Zdrowotna(pKolumna)->PIT36PIT37_ppSkladkaZdrowotna->SetValue(pKwota);
  }
  TPIT36PIT37_OdliczeniaOdPodatku* OdliczeniaPITO(int pKolumna) const {
    return OdliczeniaOsoby(pKolumna)->PIT36PIT37_OdliczeniaOdPodatku;
  }
  TPIT36PIT37_PodatekPoOdliczeniach* PoOdliczeniach() const {
    return pit->OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach;
  }
  TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat* UlgiWRoku() const {
    return pit->OdliczeniaOdPodatku->PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat;
  }
  TPIT36PIT37_PodatekNalezny* Nalezny() const {
    return pit->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  }
  TPIT36_SumaNaleznychZaliczek* ZaliczkiNalezne() const {
    return pit->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek;
  }
  TPIT36_SumaWplaconychZaliczek* ZaliczkiWplacone() const {
    return pit->KwDoZaplaty->PIT36_SumaWplaconychZaliczek;
  }
  TPIT36PIT37_KwotaDoZaplaty* DoZaplaty() const {
    return pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty;
  }
  TPIT36PIT37_Nadplata* Nadplata() const { return pit->KwDoZaplaty->PIT36PIT37_Nadplata; }
  TPIT36PIT37_RazemZal* RazemZal(int pKolumna) const {
    return Razem(pKolumna)->PIT36PIT37_RazemZal;
  }
  TPIT36_KwotaDoZaplatyOsoby* Ryczalt(int pKolumna) const {
    return pit->KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(pKolumna);
  }
  // The full check, with the identification messages off.
  void Sprawdz() const { zestaw.Sprawdz(false); }
};

// The messages of a node as (weight, text), in order.
using TBledy = std::vector<std::pair<TErrorWeight, std::string>>;
inline TBledy Bledy(TFormNode* pNode) {
  TBledy bledy;
  for (int i = 0; i < pNode->ErrorCount(); ++i) {
    const TError* error = pNode->Errors()->GetError(i);
    bledy.emplace_back(error->Weight(), error->Text());
  }
  return bledy;
}

}  // namespace calc::test::rozliczenie
