#pragma once
// The module of business income on general rules (scale or flat rate): the root's collection of its
// items.
#include <string>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/business/business_support.h"

namespace calc {
class TPITB_DaneDotyczaceDzialalnosciGospodarczej;
class TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce;
class TPITZG;
}  // namespace calc

namespace calc::assistant {

// A business item as the tax-paid-abroad module reads it: whose it is,
// where the income was earned, the method of avoiding double taxation and
// the forms of taxation it goes to. An item of the module shows itself so
// by deriving from this class.
class TDGZagranicaView {
 public:
  virtual TKogoDane DGKogo() const = 0;
  virtual bool DGPolska() const = 0;
  // The country as entered.
  virtual std::string DGKraj() const = 0;
  virtual bool DGProporcja() const = 0;
  virtual bool DGFormaOpodatSkala() const = 0;
  virtual bool DGFormaOpodatLiniowka() const = 0;

 protected:
  ~TDGZagranicaView() = default;
};

// The country of a foreign activity. The module reports Poland given as
// the country itself, so the form's own error about it is not shown here.
class TDGKraj : public TAsyText {
 public:
  bool AcceptFormError(const calc::TError& pError) override;

 protected:
  TDGKraj(TSysNode* pParent, std::string pTextId) : TAsyText(pParent, std::move(pTextId)) {}
};

class TDzialGospZasadyOgolneCol;

// The host is asked to move the tax paid abroad of a foreign item to where
// the item now goes.
inline constexpr const char* kDGZaktualizuj =
    "Zaktualizuj informację o podatku zapłaconym za granicą.\r\n\r\nCzy przenieść do "
    "odpowiedniego modułu?";

// One activity of one person on general rules.
class TDzialGospZasadyOgolne : public TKogoNode, public TDGZagranicaView {
 public:
  TDGKraj* FKraj = nullptr;
  TAsyBoolean* FProgresja = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyBoolean* FFormaOpodatSkala = nullptr;
  TAsyBoolean* FFormaOpodatLiniowka = nullptr;
  TAsyBoolean* FDzialalnoscJednoosobowa = nullptr;
  TAsyBoolean* FDzialalnoscSpolka = nullptr;
  TAsyText* FRodzajDzialalnosci = nullptr;
  TAsyText* FRegon = nullptr;
  TAsyText* FMiejsceProwadzenia = nullptr;
  TAsyCurrency* FPrzychod = nullptr;
  TAsyBoolean* FIgnorujUdzialProcentPrzych = nullptr;
  TAsyCurrency* FKoszty = nullptr;
  TAsyBoolean* FIgnorujUdzialProcentKoszty = nullptr;
  TAsyCurrency* FDochodStrata = nullptr;
  TAsyText* FNazwaSpolki = nullptr;
  TAsyFloat* FUdzial = nullptr;
  TAsyText* FIdentyfikatorPodatkowy = nullptr;
  TAsyCurrency* FPrzychodSpolki = nullptr;
  TAsyCurrency* FKosztySpolki = nullptr;
  TAsyCurrency* FDochodStrataSpolki = nullptr;

  bool Polska() const noexcept { return FPolska; }
  // A domestic item's country is Poland and cannot be changed.
  void SetPolska(bool pValue);
  bool IstniejeJuzDGZagSkalaProgresjaZTakimKrajem();
  // The item goes to a return: one form of taxation is chosen.
  bool MaForme() { return FFormaOpodatSkala->Value() || FFormaOpodatLiniowka->Value(); }
  // The country differs from Poland.
  bool Zagraniczny() { return DGTrimmedLowerKraj() != "polska"; }
  std::string DGTrimmedLowerKraj() const;

  void WriteDzialalnosc(TPITB_DaneDotyczaceDzialalnosciGospodarczej* pSection);
  void WriteSpolka(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* pSection);
  // The identity of the activity equals the section's.
  bool SameDzialalnosc(TPITB_DaneDotyczaceDzialalnosciGospodarczej* pSection);
  bool SameSpolka(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* pSection);
  // A domestic item holds something for its section.
  bool DomesticHasData();

  TKogoDane DGKogo() const override { return Kogo(); }
  bool DGPolska() const override { return FPolska; }
  std::string DGKraj() const override;
  bool DGProporcja() const override { return FProporcja->Value(); }
  bool DGFormaOpodatSkala() const override { return FFormaOpodatSkala->Value(); }
  bool DGFormaOpodatLiniowka() const override { return FFormaOpodatLiniowka->Value(); }

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  void Delete() override;

 protected:
  TDzialGospZasadyOgolne(TSysNode* pParent, TKogoDane pKogo)
      : TKogoNode(pParent, "TDzialGospZasadyOgolne", pKogo) {}
  void CreateChildren() override;

 private:
  TDzialGospZasadyOgolneCol* Col() const;
  // Keeps the tax-paid-abroad module in step with a change of the
  // country, the form of taxation or the method; false refuses the change.
  bool SynchronizujPodatekZagranica(int pStaraForma, int pStaraMetoda,
                                    const std::string& pPoprzedniKraj);

  bool FPolska = true;
  // The country as it stood before the change being handled.
  std::string FKrajPoprzedni;
};

class TDzialGospZasadyOgolneCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DG (zasady ogolne)";

  // A new item of the person; nullptr when the change is refused.
  TDzialGospZasadyOgolne* Add(TKogoDane pKogo, bool pPolska);
  using TAsyCollection::Add;
  // Some item of the person holds data taxed on the scale, or at the flat
  // rate with flat; the items' form of taxation decides.
  bool HasData(TKogoDane kogo, bool liniowka);
  bool HasItem(TKogoDane pKogo) const;
  bool IstniejeJuzDGZagSkalaProgresjaZTakimKrajem(TDzialGospZasadyOgolne* pDG);
  // The child nodes that show themselves as business items, in order.
  std::vector<const TDGZagranicaView*> Views() const;

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void ClearForms() override;
  void AfterDelete() override;

 protected:
  explicit TDzialGospZasadyOgolneCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  // The items of the person, in order.
  std::vector<TDzialGospZasadyOgolne*> ItemsOf(TKogoDane pKogo) const;
  // The return the item's rows go to (nullptr when none can be had) and
  // the person whose annexes it holds.
  THolder* TargetReturn(TDzialGospZasadyOgolne* pItem, TKogoDane& pOwner);
  void WritePITB(TKogoDane pKogo);
  void CreatePITZGProporcja(TKogoDane pKogo);
  void WritePITZGProgresja(TKogoDane pKogo);
  void RebuildFromReturn(THolder* pReturn, TKogoDane pKogo, bool pLiniowka);
  void RebuildFromPITZG(THolder* pReturn, TKogoDane pKogo);
};

// A new collection under parent (the root).
TDzialGospZasadyOgolneCol* NewDzialGospZasadyOgolneCol(TSysNode* parent);

}  // namespace calc::assistant
