#pragma once
// Forms and annexes: TFormularz (a form: a main return or an annex, with its
// own set of changed nodes), TZalacznik (an annex, below its main form), and
// the bases of the models, which belong to one person of the return:
// TFormularzKogoData for returns and TZalacznikKogoData for annexes.
//
// Every form model follows one pattern:
// - one class per printed position, derived from a typed field, overriding
//   only what differs (DoCalculate, DoCheckErrors, ValueNotEqualMessage,
//   ZmiennaFormularza, RoundType, Digit, the range); one class per section,
//   derived from TFormNode or, for one person's section, TFormulKogoData;
// - InitializeChilds of the root and of each section runs the inherited step,
//   sets the caption and Version, then makes every child in printed order and
//   keeps it in a named member. Creation order fixes the identifiers, and with
//   them the position placeholders and the element names of saved returns, so
//   it must not change between versions of the program;
// - a per-person part is a pair of two whose-data columns (whose_data.h);
// - an extendable group of annexes is a TFormulDataListKogoData subclass with
//   typed adders (form_lists.h);
// - DoCalculate reads other positions (reading calculates them first) and
//   writes only its own node; DoCheckErrors adds weighted messages that name
//   positions by NumerPola and persons by PodatnikCaption;
// - annexes are saved inside their return, named by class with the person in
//   "kogodata", and rebuilt by the return's RecreateZalaczniki.
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/form_node.h"

namespace calc {

class TFormularz : public TFormNode {
  VAXO_NODE_CLASS(TFormularz, TFormNode)

 public:
  TFormularz(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  TNodeKind NodeKind() const override { return TNodeKind::nkFormularz; }

  bool CreatedByAsystent() const { return FCreatedByAsystent; }
  void SetCreatedByAsystent(bool Value) { FCreatedByAsystent = Value; }
  std::string Version() { return GetVersion(); }
  void SetVersion(std::string Value) { FVersion = std::move(Value); }
  // The e-filing receipt data kept with the form.
  const std::string& UPOData() const { return FUPOData; }
  void SetUPOData(std::string Value) { FUPOData = std::move(Value); }

  // Some descendant is a form (an annex).
  bool IsChildFormsExists() const;
  // errLow when the form or a descendant outside its annexes carries an
  // error of weight errLow or above; errUndef otherwise.
  TErrorWeight ErrorStatus() const;
  // The person a whose-data form or annex belongs to; kdUndef for others.
  virtual TKogoDane GetKogoForm() const { return kdUndef; }

  // ---- Virtual operations added by the form, in slot order ----
  virtual std::string GetVersion() { return FVersion; }
  virtual std::string Description() { return Caption(); }
  // Returns that are corrections answer true.
  virtual bool IsKorekta() { return false; }
  // The spouses settle separately, or jointly but not on a common form.
  virtual bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() { return false; }

 private:
  bool FCreatedByAsystent = false;
  std::string FVersion;
  std::string FUPOData;
};

class TZalacznik : public TFormularz {
  VAXO_NODE_CLASS(TZalacznik, TFormularz)

 public:
  using TFormularz::TFormularz;

  TNodeKind NodeKind() const override { return TNodeKind::nkZalacznik; }
  // The main form the annex belongs to. Throws vaxo::Exception outside one.
  TFormularz* FormularzGlowny() const;
};

// A return of one person, optionally built from its saved element.
class TCustomFormularzKogoData : public TKogoDaneNode<TFormularz> {
  VAXO_NODE_CLASS(TCustomFormularzKogoData, TFormularz)

 public:
  // With pNode the form loads its children from the saved element once it
  // is built, then rebuilds its annexes from it (RecreateZalaczniki).
  TCustomFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane, const std::string& ACaption,
                           bool AEnable = true, pugi::xml_node pNode = {});
  // Takes the whose-data from the nearest ancestor answering IKogoDane;
  // throws vaxo::Exception when there is none.
  TCustomFormularzKogoData(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  TKogoDane GetKogoForm() const override { return FKogoDane; }
  std::string Description() override;
  bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() override;
  // Named by class, with the person in "kogodata".
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;

  // ---- Virtual operations added, in slot order ----
  // Appends the saved annex elements found below pNode.
  virtual void ZbierzWezlyZalacznikow(pugi::xml_node pNode, std::vector<pugi::xml_node>& vList);
  // The printed symbol of the return, such as "PIT-39".
  virtual std::string SymbolFormularza() { return {}; }
  // Rebuilds the annex lists from the saved element (Node()).
  virtual void RecreateZalaczniki() {}

 protected:
  void AfterConstruction() override;
  // The saved element the form is built from; empty once it has loaded.
  pugi::xml_node Node() const { return FNode; }

 private:
  pugi::xml_node FNode;
};

// An annex of one person; it takes its person from its annex list.
class TCustomZalacznikKogoData : public TKogoDaneNode<TZalacznik> {
  VAXO_NODE_CLASS(TCustomZalacznikKogoData, TZalacznik)

 public:
  // pNode is not used: an annex is loaded by LoadFromNode after it is added.
  TCustomZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane, const std::string& ACaption,
                           bool AEnable = true, pugi::xml_node pNode = {});
  // Takes the whose-data from the nearest ancestor answering IKogoDane;
  // throws vaxo::Exception when there is none.
  TCustomZalacznikKogoData(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  TKogoDane GetKogoForm() const override { return FKogoDane; }
  std::string Description() override;
  bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() override;
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;
  // Saved annexes come from other trees: the offset is taken from the
  // element itself (pOfset is ignored), and the annex's own "locked" is not
  // read. Rebuilds the annex's own annexes afterwards.
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

  // ---- Virtual operations added, in slot order ----
  virtual void ZbierzWezlyZalacznikow(pugi::xml_node pNode, std::vector<pugi::xml_node>& vList);
  virtual void RecreateZalaczniki(pugi::xml_node pNode);
};

// Base of every return model.
class TFormularzKogoData : public TCustomFormularzKogoData {
  VAXO_NODE_CLASS(TFormularzKogoData, TCustomFormularzKogoData)

 public:
  using TCustomFormularzKogoData::TCustomFormularzKogoData;

  void ZbierzWezlyZalacznikow(pugi::xml_node pNode, std::vector<pugi::xml_node>& vList) override;

 protected:
  void AfterConstruction() override;
};

// Base of every annex model.
class TZalacznikKogoData : public TCustomZalacznikKogoData {
  VAXO_NODE_CLASS(TZalacznikKogoData, TCustomZalacznikKogoData)

 public:
  using TCustomZalacznikKogoData::TCustomZalacznikKogoData;

  void ZbierzWezlyZalacznikow(pugi::xml_node pNode, std::vector<pugi::xml_node>& vList) override;

 protected:
  void AfterConstruction() override;
};

// Class names under which annexes are saved inside a return (pDlaZalacznika
// false) or inside an annex (true).
bool JestNazwaKlasyZalacznika(std::string_view pName, bool pDlaZalacznika);

// The class, or one of its ancestors, is named pName (models that the engine
// cannot include are told apart by name).
bool KlasaDziedziczyPoNazwie(const TNodeClass& pClass, std::string_view pName);

// Class reference of return models, through which the set of forms builds a
// return for a person, optionally from its saved element.
struct TFormularzKogoDataClass {
  using TCreateFn = TCustomFormularzKogoData* (*)(TFormNode* AParent, TKogoDane AKogoDane,
                                                  const std::string& ACaption, bool AEnable,
                                                  pugi::xml_node pNode);
  const TNodeClass& (*node_class)();
  TCreateFn create;

  const TNodeClass& NodeClass() const { return node_class(); }
  std::string_view ClassName() const { return node_class().name; }
  TCustomFormularzKogoData* Create(TFormNode* AParent, TKogoDane AKogoDane,
                                   const std::string& ACaption, bool AEnable,
                                   pugi::xml_node pNode) const {
    return create(AParent, AKogoDane, ACaption, AEnable, pNode);
  }
};

template <typename T>
const TFormularzKogoDataClass& FormularzKogoDataClass() {
  static const TFormularzKogoDataClass kClass{
      &T::StaticClass,
      [](TFormNode* AParent, TKogoDane AKogoDane, const std::string& ACaption, bool AEnable,
         pugi::xml_node pNode) -> TCustomFormularzKogoData* {
        return MakeNode<T>(AParent, AKogoDane, ACaption, AEnable, pNode);
      }};
  return kClass;
}

}  // namespace calc
