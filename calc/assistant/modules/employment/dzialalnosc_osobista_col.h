#pragma once
// The module of income from personal activity (art. 13 of the act): one
// item per source, domestic (the personal-activity row of the person's
// scale return) or foreign. Costs come per group of art. 13 points; for
// points 5, 7 and 9 from one or from several legal relationships.
#include "calc/assistant/modules/asy_collection.h"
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

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;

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

class TDzialalnoscOsobistaZagranica : public TDzialalnoscOsobista {
 public:
  TAsyText* FKraj = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyBoolean* FProgresja = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  TAsyForeignMethod Method() const { return {FKraj, FProporcja, FProgresja}; }
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TDzialalnoscOsobistaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TDzialalnoscOsobista(pParent, "TDzialalnoscOsobistaZagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TDzialalnoscOsobistaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Dzialalnosc osobista";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  TDzialalnoscOsobistaPolska* AddPolska(TKogoDane pKogo);
  TDzialalnoscOsobistaZagranica* AddZagranica(TKogoDane pKogo);

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TDzialalnoscOsobistaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialalnoscOsobistaCol* NewDzialalnoscOsobistaCol(TSysNode* parent);

}  // namespace calc::assistant
