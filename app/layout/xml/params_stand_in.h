#pragma once
// The object an element class of the layout XML makes while that class's
// own code is not part of the program: it keeps the element's attributes,
// its parameters (converted to their keys' types) and its child objects in
// the order read, reports what it cannot place, and writes itself back.
#include <QPair>
#include <vector>

#include "app/layout/core/classes_register.h"
#include "app/layout/core/plexo2_basic.h"

namespace app {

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
  struct Param {
    int Code = 0;  // 0: a text list that is not a key (the attribute IDs of an element)
    QString Name;
    TVariants Values;
  };
  void WriteInto(pugi::xml_node parent);

  const TPlexo2ClassInfo& FClass;
  const TPlexo2ClassesRegister& FOwnRegister;
  const TPlexo2ClassesRegister* FChildRegister;      // null: every child is a parameter
  TPlexo2ParamsStandIn* FParent = nullptr;           // observed
  std::vector<QPair<QString, QString>> FAttributes;  // other than "ID"
  std::vector<Param> FParams;
  std::vector<TPlexo2Ref<TPlexo2Basic>> FChildren;
};

}  // namespace app
