#pragma once
// The objects the element classes of the layout XML make while those
// classes' own code is not part of the program: they keep the element's
// attributes, their parameters (converted to their keys' types) and their
// child objects in the order read, report what they cannot place, and
// write themselves back. Form definitions, documents and field data stand
// in as managers; drawing elements as graphic elements that draw nothing
// but their attributes; typed field definitions as field definitions that
// take the symbol, caption and element list of the common keys.
#include <QPair>
#include <vector>

#include "app/layout/core/classes_register.h"
#include "app/layout/core/plexo2_basic.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

// Parameters by key in the order first read; a later read of a key
// replaces its values.
class TPlexo2KeptParams {
 public:
  void Set(int code, const QString& name, const TVariants& values);
  bool Get(int index, QString& aSymbol, TVariants& values, bool& isNull) const;
  TVariants ByCode(int code) const;
  TVariants ByName(const QString& name) const;
  void Clear() { FParams.clear(); }

 private:
  struct Param {
    int Code = 0;
    QString Name;
    TVariants Values;
  };
  std::vector<Param> FParams;
};

class TPlexo2ParamsStandIn : public TPlexo2BasicManager {
 public:
  TPlexo2ParamsStandIn(const TPlexo2ClassInfo& cls, const TPlexo2ClassesRegister& ownRegister,
                       const TPlexo2ClassesRegister* childRegister);

  TPlexo2BasicClass ClassType() const override { return &FClass; }
  // Errors go to the outermost object, which keeps them in ErrorsList.
  void AddErr(const QString& aErrText) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  bool LoadFromStrings(const QStringList& aStrings) override;
  // One line with the element and everything it holds.
  void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData) override;
  void Clear() override;

  // The values of a key by any of its names (empty when it was not read).
  TVariants ParamValues(const QString& keyName) const;
  int ChildCount() const { return static_cast<int>(FChildren.size()); }
  TPlexo2Basic* Child(int index) const { return FChildren.at(index).get(); }

 private:
  void WriteInto(pugi::xml_node parent);

  const TPlexo2ClassInfo& FClass;
  const TPlexo2ClassesRegister& FOwnRegister;
  const TPlexo2ClassesRegister* FChildRegister;      // null: every child is a parameter
  TPlexo2ParamsStandIn* FParent = nullptr;           // observed
  std::vector<QPair<QString, QString>> FAttributes;  // other than "ID"
  TPlexo2KeptParams FParams;
  std::vector<TPlexo2Ref<TPlexo2Basic>> FChildren;
};

class TPlexo2GraphicElementStandIn : public TPlexo2GraphicElement {
 public:
  explicit TPlexo2GraphicElementStandIn(const TPlexo2ClassInfo& cls) : FClass(cls) {}

  TPlexo2BasicClass ClassType() const override { return &FClass; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  // A repeat or a draw names the figures it draws in its first key, so
  // that the design writer keeps them.
  TIntegers GetIDUsedFigures() const override;
  TVariants ParamValues(const QString& keyName) const;

 private:
  const TPlexo2ClassInfo& FClass;
  TPlexo2KeptParams FParams;
};

class TPlexo2FieldDefinitionStandIn : public TPlexo2FieldDefinition {
 public:
  explicit TPlexo2FieldDefinitionStandIn(const TPlexo2ClassInfo& cls) : FClass(cls) {}

  TPlexo2BasicClass ClassType() const override { return &FClass; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TVariants ParamValues(const QString& keyName) const;

 private:
  const TPlexo2ClassInfo& FClass;
  TPlexo2KeptParams FParams;
};

}  // namespace app
