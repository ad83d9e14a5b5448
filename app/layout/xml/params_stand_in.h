#pragma once
// The objects the drawing elements of the layout XML make while those
// classes' own code is not part of the program: graphic elements that keep
// their parameters (converted to their keys' types) in the order read, draw
// nothing but their attributes, and write themselves back.
#include <QPair>
#include <vector>

#include "app/layout/core/classes_register.h"
#include "app/layout/core/plexo2_basic.h"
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

}  // namespace app
