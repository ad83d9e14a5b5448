#pragma once
// The answer tree of the child relief: the return-wide answers, each
// person's method, income limit and extra-refund answers, and the children
// with each parent's months and amounts. The rules that keep the answers
// consistent while the user edits them live in ulga_na_dzieci_answers.cpp,
// the children's in ulga_na_dzieci_children.cpp, the form side in
// ulga_na_dzieci_col.cpp.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection.h"

namespace calc {
class TPITSkala;
}

namespace calc::pito {
class TPITO;
class TPITO_DaneIdentyfikacyjneDziecka;
class TPITO_OdliczeniePITOsoby;
}  // namespace calc::pito

namespace calc::assistant {

class TUlgaNaDzieci;
class TUlgaNaDzieciDziecko;
class TUlgaNaDzieciPodatnik;

// One parent's claim for one child.
class TUlgaNaDzieciDzieckoPodatnikInfo : public TSubNode {
 public:
  TAsyBoolean* FOdliczenieCalyRok = nullptr;
  std::array<TAsyBoolean*, 12> FOdliczenieMiesiac{};
  TAsyCurrency* FPrzyslugujacaKwota = nullptr;
  TAsyCurrency* FppPrzyslugujacaKwota = nullptr;

  // Month 1 to 12; another month is a programming error.
  TAsyBoolean* GetOdliczenieMiesiac(int pIndex) const;
  // kdPod for the child's taxpayer part, kdMal for its spouse part.
  TKogoDane KogoDane() const noexcept { return FKogoDane; }
  TUlgaNaDzieciDziecko* Dziecko() const noexcept;
  // The other parent's part of the same child.
  TUlgaNaDzieciDzieckoPodatnikInfo* MalzonekInfo() const;
  // The whole year or some month is ticked.
  bool ZaznaczonoJedenZPrzelacznikow();
  // The switches and the sub-amount empty; the amount too when the person
  // types it in a separate settlement.
  bool DeepNull() override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  // Reads back from the bound fields.
  void Upd();
  // Reads from a block's parent part while the tree is rebuilt.
  void Update(pito::TPITO_OdliczeniePITOsoby* pValue);
  using TAsyNode::Update;

 protected:
  TUlgaNaDzieciDzieckoPodatnikInfo(TSysNode* pParent, TKogoDane pKogoDane, std::string pTextId);
  void CreateChildren() override;

 private:
  TKogoDane FKogoDane;
};

// One child: the identity and the claim of each parent.
class TUlgaNaDzieciDziecko : public TSubNode {
 public:
  static constexpr const char* kImieZastepcze = "dziecko";

  TAsyText* FPesel = nullptr;
  TAsyText* FImie = nullptr;
  TAsyText* FNazwisko = nullptr;
  TAsyDate* FDataUrodzenia = nullptr;
  TUlgaNaDzieciDzieckoPodatnikInfo* FPodatnik = nullptr;
  TUlgaNaDzieciDzieckoPodatnikInfo* FMalzonek = nullptr;

  TUlgaNaDzieciDzieckoPodatnikInfo* PodatnikInfoOf(TKogoDane pPodatnik) const {
    return pPodatnik == kdPod ? FPodatnik : FMalzonek;
  }
  // The child counts as the person's (a child without any parent data is
  // the taxpayer's).
  bool IstniejaDanePodatnika_(TKogoDane pKogo);
  // PESEL, first name, surname and birth date are all empty.
  bool IdentityEmpty();
  // The first name holds the word "dziecko" in any letter case.
  bool ImieZastepcze();
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void CheckErrors() override;
  // Reads back the identity and both parts from the bound fields.
  void Upd();
  // Marks the child made from a block while the tree is rebuilt.
  void Update(pito::TPITO_DaneIdentyfikacyjneDziecka* pDziecko);
  using TAsyNode::Update;

 protected:
  explicit TUlgaNaDzieciDziecko(TSysNode* pParent) : TSubNode(pParent, "TUlgaNaDzieciDziecko") {}
  void CreateChildren() override;
};

// The children.
class TUlgaNaDzieciDzieckoCol : public TAsyCollection {
 public:
  // One new child; nullptr when the root refuses it.
  TUlgaNaDzieciDziecko* AddDziecko();
  // pCount new children with one notification.
  std::vector<TUlgaNaDzieciDziecko*> AddDzieci(std::uint8_t pCount);
  TItemFactory ItemClass() override;
  std::vector<TUlgaNaDzieciDziecko*> Dzieci() const;
  TUlgaNaDzieci* Modul() const;

  // Some child belongs to the person.
  bool IstniejaDanePodatnika_(TKogoDane pKogo);
  // Some child's part of the person holds data.
  bool IstniejaDanePodatnika(TKogoDane pKogo);
  // Children without identity, or named after a placeholder, are named
  // "dziecko n" after their place in the list.
  void RenumerujZastepcze();

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void RemoveChild(TSysNode* AObject) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void CheckErrors() override;

 protected:
  explicit TUlgaNaDzieciDzieckoCol(TSysNode* pParent)
      : TAsyCollection(pParent, "TUlgaNaDzieciDzieckoCol") {}
  void CreateChildren() override;

 private:
  // Rebuild: the children from the blocks of every PIT/O.
  void UpdateFromBlocks();
  // Writes the child's identity into the block, and its parts.
  void WriteChild(TUlgaNaDzieciDziecko* pChild, pito::TPITO_DaneIdentyfikacyjneDziecka* pBlock,
                  TKogoDane pPart1, bool pPart2);
  void WritePart(TUlgaNaDzieciDzieckoPodatnikInfo* pInfo, pito::TPITO_OdliczeniePITOsoby* pTarget);

  bool FAddMultiple = false;
};

// The parts a person's Update reads.
enum TUpdateUlgaNaDzieciPodatnikPart : std::uint8_t {
  uppPrzelaczniki,
  uppSkladkiZUS,
  uppPrzyslugKwRoznicy,
  uppRoznicaKwPrzyslOdliczAKwOdliczWZeznPod,
};
using TUpdateUlgaNaDzieciPodatnikPartSet = std::set<TUpdateUlgaNaDzieciPodatnikPart>;

// One person's answers.
class TUlgaNaDzieciPodatnik : public TSubNode {
 public:
  TAsyBoolean* FSposobObliczaniaSamodzielnie = nullptr;
  TAsyBoolean* FSposobObliczaniaPrzezProgramMiesiace = nullptr;
  TAsyBoolean* FSposobObliczaniaPrzezProgram = nullptr;
  TAsyBoolean* FDochodMalzonkowWZwiazkuPrzezCalyRok = nullptr;
  TAsyBoolean* FDochodOsSamotnieWychowujacejDziecko = nullptr;
  TAsyBoolean* FDochodOsNiePozostajacejWZwiazku = nullptr;
  TAsyCurrency* FPIT36PIT37_SkladNaUbezpSpoleczIZdrow = nullptr;
  TAsyBoolean* FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak = nullptr;
  TAsyBoolean* FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37 = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpSpoleczPIT28 = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37 = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpZdrowPIT36L = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpZdrowPIT28 = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpZdrowPIT16A = nullptr;
  TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpZdrowPIT19A = nullptr;
  TAsyCurrency* FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = nullptr;
  TAsyCurrency* FPIT36PIT37_PrzyslugKwRoznicy = nullptr;
  TAsyCurrency* FPIT36PIT37_ppPrzyslugKwRoznicy = nullptr;

  TKogoDane KogoDane() const noexcept { return FKogoDane; }
  bool PodatnikOnForm() const noexcept { return FPodatnikOnForm; }
  TUlgaNaDzieci* Modul() const;
  // The other person of the module.
  TUlgaNaDzieciPodatnik* Malzonek() const;
  // The three methods, the three limits, the eight contribution amounts.
  std::array<TAsyBoolean*, 3> Metody() const;
  std::array<TAsyBoolean*, 3> Limity() const;
  std::array<TAsyCurrency*, 8> Skladki() const;
  bool PrzyslugujeOdliczenieNaDzieci();
  // Clears each contribution amount that is a result.
  void ClearSkladkiIfResult();
  // Empties the person's amount due in every child.
  void EmptyKwoty(bool pSilently);

  bool DeepNull() override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  // Reads back the methods and the limits.
  void Upd();
  void Update(const TUpdateUlgaNaDzieciPodatnikPartSet& pParts);
  using TAsyNode::Update;
  // The contributions, the difference and the refund.
  void UpdateForms() override;
  // The methods and limits into a PIT/O.
  void UpdateForms(pito::TPITO* pPITO);

 protected:
  TUlgaNaDzieciPodatnik(TSysNode* pParent, bool pPodatnikOnForm, std::string pTextId);
  void CreateChildren() override;

 private:
  void ReadSkladki(bool pRebuilding);
  // The return whose contributions part takes the person's; nullptr when
  // none (made when pCreate).
  THolder* SkladkiSkala(bool pCreate);
  void WriteSkladki(TPITSkala* pSkala);
  void WriteRoznica();
  void WriteZwrot();

  bool FPodatnikOnForm;
  TKogoDane FKogoDane;
};

// The return-wide answers of the child relief.
class TUlgaNaDzieci : public TSubNode {
 public:
  TAsyBoolean* FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram = nullptr;
  TAsyBoolean* FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie = nullptr;
  TUlgaNaDzieciPodatnik* FPodatnik = nullptr;
  TUlgaNaDzieciPodatnik* FMalzonek = nullptr;
  TAsyBoolean* FKwotaDzielonaMiedzyMalzonkow = nullptr;
  TUlgaNaDzieciDzieckoCol* FDzieci = nullptr;

  TUlgaNaDzieciPodatnik* Osoba(TKogoDane pKogo) const {
    return pKogo == kdMal ? FMalzonek : FPodatnik;
  }
  std::vector<TUlgaNaDzieciDziecko*> Dzieci() const { return FDzieci->Dzieci(); }

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;

  // The activation of the answers after reading back.
  void Aktywacja();
  void AktywacjaPol();
  void Aktywacja_FKwotaDzielonaMiedzyMalzonkow();
  void Aktywacja_FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod();
  void Aktywacja_PIT36PIT37_ppPrzyslugKwRoznicy();
  void Aktywacja_PIT36PIT37_PrzyslugKwRoznicy();
  void AktywacjaOsoby(TUlgaNaDzieciPodatnik* pOsoba);
  // The extra-refund choice into a return.
  void WriteWyborZwrotu(TPITSkala* pSkala);

 protected:
  explicit TUlgaNaDzieci(TSysNode* pParent) : TSubNode(pParent, "TUlgaNaDzieci") {}
  void CreateChildren() override;

 private:
  // The reactions to a change of the answer pNode.
  void React(TSysNode* pNode);
  void Rebuild();
  void RebuildOsoba(TUlgaNaDzieciPodatnik* pOsoba, pito::TPITO* pPITO, int pIndex);
  void EnableLimits();
  // Joint settlement: the change of one spouse's method or limit copied to
  // the other.
  void Mirror();
};

// The entitlement of a person to the relief under a settlement kind.
class TSprawdzCzyUlgaNaDzieciPrzyslugujePodatnikowi {
 public:
  TSprawdzCzyUlgaNaDzieciPrzyslugujePodatnikowi(TEnumRodzajRozliczenia pRodzajRozliczenia,
                                                TUlgaNaDzieci* pUlgaNaDzieci);
  bool PrzyslugujeUlgaNaDzieci(TUlgaNaDzieciPodatnik* pPodatnik) const;

 private:
  // The person test for one child's part.
  static bool Test(TUlgaNaDzieciPodatnik* pPodatnik, TUlgaNaDzieciDzieckoPodatnikInfo* pInfo);

  TEnumRodzajRozliczenia FRodzajRozliczenia;
  TUlgaNaDzieci* FUlgaNaDzieci;
};

TUlgaNaDzieci* NewUlgaNaDzieci(TSysNode* pParent);
TUlgaNaDzieciPodatnik* NewUlgaNaDzieciPodatnik(TSysNode* pParent, bool pPodatnikOnForm,
                                               std::string pTextId);
TUlgaNaDzieciDzieckoCol* NewUlgaNaDzieciDzieckoCol(TSysNode* pParent);

}  // namespace calc::assistant
