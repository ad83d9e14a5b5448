#pragma once
// The module of income from personal activity (art. 13 of the act): one
// item per source, domestic (the personal-activity row of the person's
// scale return) or foreign. Costs come per group of art. 13 points; for
// points 5, 7 and 9 from one or from several legal relationships.
#include "calc/assistant/modules/income/income_support.h"

namespace calc {
class TPIT36PIT37_DzialOsob;
}

namespace calc::assistant {

class TDzialalnoscOsobista : public TAsyIncomeItem {
 public:
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FKosztyArt2 = nullptr;
  TAsyCurrency* FKosztyArt5 = nullptr;
  TAsyBoolean* FKosztyArt5IloscStosunkowJeden = nullptr;
  TAsyBoolean* FKosztyArt5IloscStosunkowWiele = nullptr;
  TAsyCurrency* FKosztyArt7 = nullptr;
  TAsyBoolean* FKosztyArt7IloscStosunkowJeden = nullptr;
  TAsyBoolean* FKosztyArt7IloscStosunkowWiele = nullptr;
  TAsyCurrency* FKosztyArt9 = nullptr;
  TAsyBoolean* FKosztyArt9IloscStosunkowJeden = nullptr;
  TAsyBoolean* FKosztyArt9IloscStosunkowWiele = nullptr;

  // The answers of a part of a PIT/ZG annex's personal-activity section,
  // in the order of the item's answers.
  struct TCzescZG {
    TPoleFormularza* Przychod;
    TPoleFormularza* KosztyArt2;
    TPoleFormularza* KosztyArt5;
    TPoleFormularza* IloscArt5;
    TPoleFormularza* KosztyArt7;
    TPoleFormularza* IloscArt7;
    TPoleFormularza* KosztyArt9;
    TPoleFormularza* IloscArt9;
  };

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void WritePart(const TCzescZG& pPart);
  void ReadPart(const TCzescZG& pPart);

 protected:
  using TAsyIncomeItem::TAsyIncomeItem;
  void CreateChildren() override;
};

class TDzialalnoscOsobistaPolska : public TDzialalnoscOsobista {
 public:
  TAsyCurrency* FDochod = nullptr;
  TAsyCurrency* FStrata = nullptr;
  TAsyCurrency* FZaliczka = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteDomestic(TPIT36PIT37_DzialOsob* pRow);

 protected:
  TDzialalnoscOsobistaPolska(TSysNode* pParent, TKogoDane pKogo)
      : TDzialalnoscOsobista(pParent, "TDzialalnoscOsobistaPolska", pKogo, true) {}
  void CreateChildren() override;
};

class TDzialalnoscOsobistaZagranica : public TAsyZagranica<TDzialalnoscOsobista> {
 public:
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  bool NotWritten() override { return DeepNull(); }
  void WriteForeign(THolder* pSkala) override;

 protected:
  TDzialalnoscOsobistaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TAsyZagranica<TDzialalnoscOsobista>(pParent, "TDzialalnoscOsobistaZagranica", pKogo,
                                            false) {}
  void CreateChildren() override;
};

class TDzialalnoscOsobistaCol
    : public TAsyIncomeCol<TDzialalnoscOsobistaPolska, TDzialalnoscOsobistaZagranica> {
 public:
  static constexpr const char* kCaption = "ZP: Dzialalnosc osobista";

  void ClearForms() override;

 protected:
  explicit TDzialalnoscOsobistaCol(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override;
  void RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) override;
  void RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TDzialalnoscOsobistaCol* NewDzialalnoscOsobistaCol(TSysNode* parent);

}  // namespace calc::assistant
