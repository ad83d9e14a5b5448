#pragma once
// The fields of a form document made from its definition's elements, and
// the registry of default field parameters that the form modules fill at
// start for each form they serve.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "shared/string_list.h"

namespace app {

class TFormulData;
class TFormulField;
class TFormulFieldList;

// One parameter: "HIDE", "NOEDIT", "NOTAB", "DATATYPE", "DECIMAL", "ROUND",
// "DATEFORMAT" or "DATEFORMATVISIBLE", with its value.
struct TParamRec {
  QString Name;
  QVariant Value;
};

class TParamsRec {
 public:
  int Count() const { return static_cast<int>(FParams.size()); }
  TParamRec GetParam(int index) const { return FParams.at(static_cast<size_t>(index)); }
  void SetParams(const std::vector<TParamRec>& Params) { FParams = Params; }

 private:
  std::vector<TParamRec> FParams;
};

// The parameters of one form's fields, by long symbol.
class TParamsFields {
 public:
  TParamsFields();
  TParamsFields(const TParamsFields&) = delete;
  TParamsFields& operator=(const TParamsFields&) = delete;

  // Replaces the field's parameters with a copy of Params.
  void Add(const QString& FieldSymbol, const QString& FieldSubSymbol,
           const std::vector<TParamRec>& Params);
  int Count() const { return RecList.Count(); }
  QString GetLongSymbol(int index) const;
  TParamsRec* GetParams(int index) const;
  TParamsRec* GetParamsBySymbol(const QString& FieldSymbol, const QString& FieldSubSymbol) const;

 private:
  vaxo::TStringList RecList;  // long symbol -> owned TParamsRec
};

class TDefFields {
 public:
  TDefFields();
  TDefFields(const TDefFields&) = delete;
  TDefFields& operator=(const TDefFields&) = delete;

  void Add(const QString& ProjectSymbol, const QString& FieldSymbol, const QString& FieldSubSymbol,
           const std::vector<TParamRec>& Params);
  // Nil for a form nobody registered.
  TParamsFields* GetParams(const QString& ProjectSymbol) const;
  int Count(const QString& ProjectSymbol) const;
  void Clear() {
    ProjectList.Clear();
    ++FVersion;
  }
  // Changes with every change of the registry.
  std::uint64_t Version() const { return FVersion; }

 private:
  vaxo::TStringList ProjectList;  // form symbol -> owned TParamsFields
  std::uint64_t FVersion = 0;
};

// The process-wide registry.
TDefFields& DefFields();

// Applies the parameters to the field and to its definition element.
void ApplyDefFieldParams(TFormulField& Field, const TParamsRec& Params);

// Sets the document's header from the definition's header element, makes
// the fields of its data fields and check boxes into List, ties check boxes
// to their bits fields, and applies default parameters, help links and
// hints.
void BuildFormulFields(TFormulData& Data, TFormulFieldList& List);

}  // namespace app
