#include "app/layout/core/classes_register.h"

#include "shared/exception.h"

namespace app {

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool AnyNameIn(const QStringList& names, const QStringList& existing, QString& clash) {
  for (const QString& name : names)
    for (const QString& other : existing)
      if (SameName(name, other)) {
        clash = name;
        return true;
      }
  return false;
}

[[noreturn]] void ThrowRepeated(const QString& name) {
  throw vaxo::Exception((QStringLiteral("Classes Register: Wartość klucza '") + name +
                         QStringLiteral("' powtarza się!"))
                            .toStdString());
}

QStringList Upper(const QStringList& names) {
  QStringList result;
  for (const QString& n : names) result.append(n.toUpper());
  return result;
}

}  // namespace

void TPlexo2ClassesRegister::RegisterClass(TPlexo2BasicClass basicClass,
                                           const QStringList& keyNames, bool duplicate) {
  for (const TRegisteredClasses& entry : FClasses) {
    if (entry.BasicClass == basicClass)
      throw vaxo::Exception("Classes Register: Ta klasa jest już zarejestrowana!");
    QString clash;
    if (AnyNameIn(keyNames, entry.KeyNames, clash)) ThrowRepeated(clash);
  }
  FClasses.push_back({Upper(keyNames), basicClass, {}, duplicate});
}

void TPlexo2ClassesRegister::RegisterValuesKey(TPlexo2BasicClass basicClass, int valueKeyCode,
                                               std::uint16_t valueType,
                                               const QStringList& keyNames) {
  for (TRegisteredClasses& entry : FClasses) {
    if (entry.BasicClass != basicClass) continue;
    for (const TRegisteredVal& value : entry.RegisteredValues) {
      QString clash;
      if (AnyNameIn(keyNames, value.ValueKeyNames, clash)) ThrowRepeated(clash);
    }
    entry.RegisteredValues.push_back({Upper(keyNames), valueKeyCode, valueType});
    return;
  }
}

const TRegisteredClasses* TPlexo2ClassesRegister::EntryOf(TPlexo2BasicClass basicClass) const {
  for (const TRegisteredClasses& entry : FClasses)
    if (entry.BasicClass == basicClass) return &entry;
  return nullptr;
}

const TRegisteredClasses* TPlexo2ClassesRegister::EntryByKeyName(const QString& keyName) const {
  for (const TRegisteredClasses& entry : FClasses)
    for (const QString& name : entry.KeyNames)
      if (SameName(name, keyName)) return &entry;
  return nullptr;
}

TPlexo2BasicClass TPlexo2ClassesRegister::ClassByKeyName(const QString& keyName) const {
  const TRegisteredClasses* entry = EntryByKeyName(keyName);
  return entry ? entry->BasicClass : nullptr;
}

TPlexo2Basic* TPlexo2ClassesRegister::CreateByKeyName(const QString& keyName) const {
  const TPlexo2BasicClass cls = ClassByKeyName(keyName);
  return cls ? cls->Create(*cls) : nullptr;
}

bool TPlexo2ClassesRegister::DuplicateByKeyName(const QString& keyName) const {
  const TRegisteredClasses* entry = EntryByKeyName(keyName);
  return entry && entry->Duplicate;
}

QString TPlexo2ClassesRegister::KeyNameByClass(TPlexo2BasicClass basicClass) const {
  const TRegisteredClasses* entry = EntryOf(basicClass);
  return entry ? GetShortestName(entry->KeyNames) : QString();
}

const TRegisteredVal* TPlexo2ClassesRegister::ValueByName(TPlexo2BasicClass basicClass,
                                                          const QString& name) const {
  const TRegisteredClasses* entry = EntryOf(basicClass);
  if (!entry) return nullptr;
  for (const TRegisteredVal& value : entry->RegisteredValues)
    for (const QString& n : value.ValueKeyNames)
      if (SameName(n, name)) return &value;
  return nullptr;
}

int TPlexo2ClassesRegister::ValueIDByName(TPlexo2BasicClass basicClass,
                                          const QString& valueKeyName) const {
  const TRegisteredVal* value = ValueByName(basicClass, valueKeyName);
  return value ? value->ValueKeyCode : 0;
}

std::uint16_t TPlexo2ClassesRegister::ValueTypeByName(TPlexo2BasicClass basicClass,
                                                      const QString& valueKeyName) const {
  const TRegisteredVal* value = ValueByName(basicClass, valueKeyName);
  return value ? value->ValueType : static_cast<std::uint16_t>(vt_None);
}

QString TPlexo2ClassesRegister::ValueNameByID(TPlexo2BasicClass basicClass,
                                              int valueKeyCode) const {
  const TRegisteredClasses* entry = EntryOf(basicClass);
  if (!entry) return {};
  for (const TRegisteredVal& value : entry->RegisteredValues)
    if (value.ValueKeyCode == valueKeyCode) return GetShortestName(value.ValueKeyNames);
  return {};
}

QString TPlexo2ClassesRegister::GetShortestName(const QStringList& names) {
  QString result;
  qsizetype bound = 100;
  for (const QString& name : names)
    if (name.size() < bound) {
      result = name;
      bound = name.size();
    }
  return result;
}

}  // namespace app
