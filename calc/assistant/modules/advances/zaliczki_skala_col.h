#pragma once
// The module of the advances of the scale return: per person the advances
// of each income source, the paid advances with their yes / no answer and
// the monthly amounts of the PIT-36; it writes them into the person's
// PIT-36/PIT-37, reads them back, rebuilds its items from the return and
// says whether the return must be a PIT-36.
#include "calc/assistant/modules/advances/zaliczki_base.h"

namespace calc {
class TPITSkala;
}

namespace calc::assistant {

struct TZaliczkiSkalaSekcje;

// The advances of one person on the scale return, by income source.
class TZaliczkiSkala : public TZaliczki {
 public:
  TZaliczkiZrodloArt22Ust9* FStosunekPracy = nullptr;
  TZaliczkiZrodlo* FEmeryturaKraj = nullptr;
  TZaliczkiDzialGosp* FDzialGosp = nullptr;
  TZaliczkiZrodlo* FDSPR = nullptr;
  TZaliczkiZrodlo* FDzialOsob = nullptr;
  TZaliczkiZrodlo* FNajem = nullptr;
  TZaliczkiZrodloArt22Ust9* FPrawaAutor = nullptr;
  TZaliczkiZrodlo* FOdplatneZbycie = nullptr;
  TZaliczkiZrodlo* FInneZrodla = nullptr;
  TAsyCurrency* FZaliczkiWplacone = nullptr;
  TAsyBoolean* FZaliczkiWplacone_DodatkDzialan_Tak = nullptr;
  TAsyBoolean* FZaliczkiWplacone_DodatkDzialan_Nie = nullptr;
  TMiesiace FPodatekArt44ust1b{};
  TMiesiace FOdsetkiArt22eUst1{};
  TMiesiace FZaliczkiArt44ust1{};
  TMiesiace FZaliczkiArt44ust1a{};
  TMiesiace FNaleznPodatekArt30gM{};
  TMiesiace FZaplaconPodatekArt30gM{};
  TMiesiace FZaplaconZalArt44Ust1M{};
  TAsyCurrency* FZaliczkiArt44ust1Razem = nullptr;
  TAsyCurrency* FNaleznPodatekArt30gMRazem = nullptr;
  TAsyCurrency* FZaplaconPodatekArt30gMRazem = nullptr;
  TAsyCurrency* FZaplaconZalArt44Ust1MRazem = nullptr;

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  void Delete() override;
  void ClearForms() override;

  // Nothing of the item reaches a form.
  bool NothingToWrite() const;
  // The item demands a PIT-36: an advance of the business, the special
  // branches or a rental, or a monthly amount.
  bool NeedsPIT36();
  // Writes the answers into the person's part of the return.
  void WriteTo(TPITSkala& pForm);
  // Loads every answer from the person's part (column 1 or 2) of the
  // return.
  void LoadFrom(TPITSkala& pForm, int pKolumna);
  // The seven monthly tables, in the order they are made (a year without
  // the art. 30g tables leaves the last three nullptr-filled).
  std::array<TMiesiace*, 7> Tabele();
  // The four yearly totals (nullptr in a year without them).
  std::array<TAsyCurrency*, 4> Razem() const;
  // The paid advances with their yes / no.
  TWplacone Wplacone() const {
    return {FZaliczkiWplacone_DodatkDzialan_Tak, FZaliczkiWplacone_DodatkDzialan_Nie,
            FZaliczkiWplacone};
  }

 protected:
  TZaliczkiSkala(TSysNode* pParent, TKogoDane pKogo)
      : TZaliczki(pParent, "Zaliczki - skala", pKogo) {}
  void CreateChildren() override;

 private:
  // The person's domestic items in an income module.
  int DomesticItemsOf(const TAsyCollection* pModule) const;
  // The message of the refused deletion; empty when the item may go.
  std::string DeleteRefusal();
  // Hands the employment advance typed here on to the person's domestic
  // employments; false (with the user told why) when the other
  // employments already took more than it.
  bool PrzeniesZaliczkePracy(TAsystent* pRoot);
  void SetNull();
  // The rows every scale return has; pUpdate reads them back after a
  // calculation rather than rebuilding the item.
  void ReadSources(const TZaliczkiSkalaSekcje& s, bool pUpdate);
  // The rows of the PIT-36 only.
  void ReadPIT36Sources(const TZaliczkiSkalaSekcje& s, bool pUpdate);
  void ReadWplacone(TPITSkala& pForm, bool pMessages);
  void ReadRazem(const TZaliczkiSkalaSekcje& s);
  // The PIT-36 takes the advances of the business and of a rental on the
  // scale as one amount: the business's position gets their sum and the
  // rental's stays empty.
  void ZaliczkiDGINajmuWJednejPozycji(TPITSkala& pForm, const TZaliczkiSkalaSekcje& s);

  // The last writing put the two advances in one position: neither answer
  // is read back from the return until the next writing.
  bool FZaliczkiWJednejPozycji = false;
};

class TZaliczkiSkalaCol : public TZaliczkiCollection {
 public:
  static constexpr const char* kCaption = "Zaliczki (skala)";

  // A new item of the person; nullptr when the root refuses it.
  TZaliczkiSkala* Add(TKogoDane kogo) { return static_cast<TZaliczkiSkala*>(AddFor(kogo)); }
  using TAsyCollection::Add;
  // Empties the advance that pZrodlo picks in every item of the person.
  void EmptyAdvance(TKogoDane pKogo, TZaliczkiZrodlo* (*pZrodlo)(TZaliczkiSkala&));
  bool LockRequiredSkalatype() const noexcept { return FLockRequiredSkalatype; }
  void SetLockRequiredSkalatype(bool Value) noexcept { FLockRequiredSkalatype = Value; }

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  void ClearForms() override;
  void UpdateForms() override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;

 protected:
  explicit TZaliczkiSkalaCol(TSysNode* parent) : TZaliczkiCollection(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo) override;

 private:
  // What one person's item demands of the scale return.
  vaxo::TPITSkalaRodzajPowiazan Demand(TKogoDane pKogo);
  void Rebuild();
  void WriteItem(TZaliczkiSkala& pItem);

  bool FLockRequiredSkalatype = false;
};

// A new collection under parent (the root).
TZaliczkiSkalaCol* NewZaliczkiSkalaCol(TSysNode* parent);

}  // namespace calc::assistant
