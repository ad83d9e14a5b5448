#pragma once
// TPITO: the PIT/O annex (version "22"), in which a taxpayer, and on joint
// filing the spouse, claims deductions from income and from tax, names the
// donees of the deducted donations and the children of the child relief.
//
// A PIT-36/PIT-37 (list VaxoO) or a PIT-28 holds the PIT/O annexes of its
// person; the annex number is its place in the list. The annex numbered 1
// carries the deductions, their totals and the descriptions, which the
// return reads; every further annex carries only more donee blocks, more
// child blocks and the identification numbers. The annex answers the
// questions the return and the shared sections ask of a PIT/O
// (TZapytaniaPITO, person_context.h), above all which of its nodes take part
// in calculation (pito_scope.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pito/children.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/donees.h"
#include "calc/forms/pito/identification.h"
#include "calc/forms/pito/pito_base.h"

namespace calc::pito {

// One column of the annex as the program's assistant reaches it: the
// person's copies of the child-relief choices and the person's months and
// allowed amounts of the six child blocks.
class TPITOPodatnik {
 public:
  // pWlasny: the column of the annex's own person (column 1).
  TPITOPodatnik(TPITO* pPITO, bool pWlasny) : FPITO(pPITO), FKolumna(pWlasny ? 1 : 2) {}

  int Kolumna() const { return FKolumna; }
  TPITO_pp1UlgaNaDzieci_pod* PITO_pp1UlgaNaDzieci() const;
  TPITO_pp3UlgaNaDzieci_pod* PITO_pp3UlgaNaDzieci() const;
  TDochodMalzonkowWZwiazkuPrzezCalyRok* DochodMalzonkowWZwiazkuPrzezCalyRok() const;
  TDochodOsSamotnieWychowujacejDziecko* DochodOsSamotnieWychowujacejDziecko() const;
  TDochodOsNiePozostajacejWZwiazku* DochodOsNiePozostajacejWZwiazku() const;
  // Of child block pSekcja (1 to 6); nullptr for another block.
  TPITO_OdliczenieCalyRok* PITO_OdliczenieCalyRok(int pSekcja) const;
  TPITO_OdliczenieMiesiac* PITO_OdliczenieMiesiac(int pSekcja, int pMiesiac) const;
  TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* PITO_PrzyslugOdliczenieZTytUlgiNaDzieci(
      int pSekcja) const;

  // Empties the column's method copy, the items of its income-condition
  // copy, and in the six child blocks its whole-year mark, months and
  // allowed amount.
  void ClearFields();

 private:
  TPITO_OdliczeniePITOsoby* OsobaDziecka(int pSekcja) const;

  TPITO* FPITO;
  int FKolumna;
};

// What the scope question of a node has found of it and of the return
// (pito_scope.cpp).
struct TStanZakresuPITO;
struct TZakresPolaPITO;

class TPITO : public TZalacznikKogoData, public TZapytaniaPITO, public TUlgaNaDzieciPITO {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)

 public:
  static constexpr int kLiczbaObdarowanych = 5;
  static constexpr int kLiczbaDzieci = 6;

  using TZalacznikKogoData::TZalacznikKogoData;

  // ---- Overrides ----
  void InitializeChilds() override;
  // The checks over the whole annex, in the check phase.
  void DoCalculate() override;
  // The fields a PIT-36S excludes, names on further annexes, and children
  // given twice on the person's annexes (pito_checks.cpp).
  void DoCheckErrors() override;

  // ---- Questions of the return and the shared sections ----
  // The annex's place in its list, from 1; 0 outside a list.
  int NrZalacznikaPITO() override;
  bool NieWypelniamDanychMalzonkaNaPITO() override;
  bool CzyWykonacObliczenia(TFormNode* pNode) override;
  bool ZawieraDaneOsoby(TKogoDane pKogoDane) override;
  TPFKwotowe* RazemOdliczeniaOdDochodu(TKogoDane pKogoDane) override;
  TPFKwotowe* RazemOdliczeniaOdPodatku(TKogoDane pKogoDane) override;
  // The identification of the other spouse (column 2) holds data: a
  // strike-out set, or the identifier, a name or the birth date filled.
  bool DaneIdentyfikacyjneDrugiejOsobyWypelnione() override;

  // ---- Questions of the return's extra refund of the child relief ----
  Currency UlgaNaDzieciPrzyslugujaca(int pKolumna) override;
  Currency UlgaNaDzieciOdliczona(int pKolumna) override;
  bool UlgaNaDzieciZeWszystkichPITZnanych() override;

  // ---- The list ----
  // The list that holds the annex; nullptr outside one.
  TFormulDataList* Lista() const;
  // The first annex of the list (this annex outside a list).
  TPITO* PierwszyZalacznik() const;
  // Every PIT/O of the list, in order (this annex alone outside a list).
  std::vector<TPITO*> ZalacznikiListy() const;

  // ---- Columns ----
  // Column 1 for kdPod (1), column 2 for anything else.
  TPITOPodatnik* PitPodatnik(int pKogoDane) const;
  // The column of the person of the set: on the spouse's annex the
  // columns are swapped.
  TPITOPodatnik* Podatnik(int pKogoDane) const;

  // ---- Child blocks ----
  // Empties the identity of the six children and both columns' relief
  // entries (the assistant refills the relief after it).
  void ClearFields();
  // Of child block pIndex (1 to 6); nullptr for another index.
  TPITO_PESELDziecka* PITO_PESELDziecka(int pIndex) const;
  TPITO_ImieDziecka* PITO_ImieDziecka(int pIndex) const;
  TPITO_NazwiskoDziecka* PITO_NazwiskoDziecka(int pIndex) const;
  TPITO_DataUrDziecka* PITO_DataUrDziecka(int pIndex) const;
  // Block index + 1 for index 0 to 5; another index is a programming error
  // (vaxo::Exception beginning "przekroczenie zakresu w
  // GetPITO_DaneIdentyfikacyjneDziecka").
  TPITO_DaneIdentyfikacyjneDziecka* GetPITO_DaneIdentyfikacyjneDziecka(int pIndex) const;
  static constexpr int PITO_DaneIdentyfikacyjneDziecka_Max() { return kLiczbaDzieci - 1; }

  // Donee block 1 to 5; throws vaxo::Exception for another number.
  TPITO_InformacjaOObdarowanymIDarowiznie* InformacjaOObdarowanym(int pNr) const;

  // ---- Fields that must stay empty under a PIT-36S or a PIT-28S ----
  // On the annex numbered 1, and on every further annex (empty in the years
  // without those returns). References; the annex owns the fields.
  const std::vector<TFormNode*>& ListaNieWypelnianychPolZal0() const {
    return FListaNieWypelnianychPolZal0;
  }
  const std::vector<TFormNode*>& ListaNieWypelnianychPolZal1() const {
    return FListaNieWypelnianychPolZal1;
  }

  // ---- Children, in the printed order ----
  TPITO_DaneIdentyfikacyjneMalzonkow* DaneIdentyfikacyjne = nullptr;
  TPITO_NieWypelniamDanychMalzonkaNaPITO* PITO_NieWypelniamDanychMalzonkaNaPITO = nullptr;
  TPITO_Rok* Rok = nullptr;
  TPITO_NrZalacznika* PITO_NrZalacznika = nullptr;
  TOdliczeniaOdDochoduMalzonkow* PITO_OdliczeniaOdDochoduMalzonkow = nullptr;
  TPITO_InneUlgiOdDochodu_opis* PITO_InneUlgiOdDochodu_opis = nullptr;
  TOdliczeniaOdPodatkuMalzonkow* PITO_OdliczeniaOdPodatkuMalzonkow = nullptr;
  TPITO_OdliczeniaOdPodatku* PITO_OdliczeniaOdPodatku = nullptr;
  TPITO_ppSposobObliczeniaUlgaArt27g* PITO_ppSposobObliczeniaUlgaArt27g = nullptr;
  std::array<TPITO_InformacjaOObdarowanymIDarowiznie*, kLiczbaObdarowanych>
      PITO_InformacjaOObdarowanymIDarowiznie{};
  std::array<TPITO_DaneIdentyfikacyjneDziecka*, kLiczbaDzieci> PITO_DaneIdentyfikacyjneDziecka{};
  TPITO_UlgaNaDzieciObliczanaAutomatycznie* PITO_UlgaNaDzieciObliczanaAutomatycznie = nullptr;

 protected:
  void AfterConstruction() override;

 private:
  void BudujListyNieWypelnianychPol();
  // What the scope test reports about data typed where they do not belong
  // (pito_scope.cpp); the check phase only. It is given what the scope
  // question has found of the node and the return, and adds to it.
  void KomunikatyZakresu(TFormNode* pPole, TStanZakresuPITO& pStan);
  // The checks of the whole annex (pito_checks.cpp).
  void SprawdzCzescEMalzonka();
  void SprawdzCzescENaPIT28();
  void SprawdzUlgeNaDzieciNaPIT28();
  void SprawdzPolowePIT28Malzonka();
  void SprawdzPowtorzoneDzieci();

  std::unique_ptr<TPITOPodatnik> FPitPodatnik;
  std::unique_ptr<TPITOPodatnik> FPitMalznek;
  // The scope group of a node (pito_scope.cpp), found once: it follows from
  // the node's class and place, which never change, and every calculation
  // and check of the node asks for it.
  friend struct TStanZakresuPITO;
  TZakresPolaPITO ZakresWezla(TFormNode* pNode);

  std::vector<TFormNode*> FListaNieWypelnianychPolZal0;
  std::vector<TFormNode*> FListaNieWypelnianychPolZal1;
  // The groups found, by identifier counted from the annex's own: one byte
  // a node, 0 for a node not classified yet.
  std::vector<std::uint8_t> FZakresyWezlow;
};

// Every PIT/O of the PIT-36/PIT-37 and PIT-28 returns of the set the node
// lies in, each return's annexes in list order.
std::vector<TPITO*> ZalacznikiPITOZestawu(const TFormNode* pNode);

}  // namespace calc::pito
