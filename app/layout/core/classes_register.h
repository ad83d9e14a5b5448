#pragma once
// The register that turns XML element names and key names into classes and
// key codes. Names are stored upper-case and compared ignoring letter case.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/layout/core/plexo2_basic.h"

namespace app {

// Variant type codes of key values.
enum TPlexo2ValueType : std::uint16_t {
  vt_None = 0,
  vt_Integer = 3,
  vt_Single = 4,
  vt_Double = 5,
  vt_Currency = 6,
  vt_Date = 7,
  vt_Boolean = 11,
  vt_String = 256,
};

struct TRegisteredVal {
  QStringList ValueKeyNames;
  int ValueKeyCode = 0;
  std::uint16_t ValueType = vt_None;
};

struct TRegisteredClasses {
  QStringList KeyNames;  // long name first
  TPlexo2BasicClass BasicClass = nullptr;
  std::vector<TRegisteredVal> RegisteredValues;
  bool Duplicate = false;
};

class TPlexo2ClassesRegister {
 public:
  // Throw vaxo::Exception for a class or a name registered twice.
  void RegisterClass(TPlexo2BasicClass basicClass, const QStringList& keyNames, bool duplicate);
  // Does nothing for a class that is not registered.
  void RegisterValuesKey(TPlexo2BasicClass basicClass, int valueKeyCode, std::uint16_t valueType,
                         const QStringList& keyNames);

  TPlexo2BasicClass ClassByKeyName(const QString& keyName) const;
  // A new object with no reference yet, or null.
  TPlexo2Basic* CreateByKeyName(const QString& keyName) const;
  bool DuplicateByKeyName(const QString& keyName) const;
  QString KeyNameByClass(TPlexo2BasicClass basicClass) const;
  int ValueIDByName(TPlexo2BasicClass basicClass, const QString& valueKeyName) const;
  QString ValueNameByID(TPlexo2BasicClass basicClass, int valueKeyCode) const;
  std::uint16_t ValueTypeByName(TPlexo2BasicClass basicClass, const QString& valueKeyName) const;
  // The first of the shortest names below 100 characters.
  static QString GetShortestName(const QStringList& names);

  const std::vector<TRegisteredClasses>& RegisteredClassesList() const { return FClasses; }

 private:
  const TRegisteredClasses* EntryOf(TPlexo2BasicClass basicClass) const;
  const TRegisteredClasses* EntryByKeyName(const QString& keyName) const;
  const TRegisteredVal* ValueByName(TPlexo2BasicClass basicClass, const QString& name) const;

  std::vector<TRegisteredClasses> FClasses;
};

}  // namespace app
