#include "app/layout/xml/params_stand_in.h"

#include "app/layout/core/param_values.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

// --- kept parameters ------------------------------------------------------------

void TPlexo2KeptParams::Set(int code, const QString& name, const TVariants& values) {
  for (Param& p : FParams)
    if (p.Name == name) {
      p.Values = values;
      return;
    }
  FParams.push_back({code, name, values});
}

bool TPlexo2KeptParams::Get(int index, QString& aSymbol, TVariants& values, bool& isNull) const {
  if (index < 1 || index > static_cast<int>(FParams.size())) return false;
  const Param& p = FParams[static_cast<size_t>(index - 1)];
  aSymbol = p.Name;
  values = p.Values;
  isNull = false;
  return true;
}

TVariants TPlexo2KeptParams::ByCode(int code) const {
  for (const Param& p : FParams)
    if (p.Code == code) return p.Values;
  return {};
}

TVariants TPlexo2KeptParams::ByName(const QString& name) const {
  for (const Param& p : FParams)
    if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return p.Values;
  return {};
}

namespace {

// The key's shortest name, or the name as read for a key the class does
// not register.
QString StandInKeyName(const TPlexo2ClassesRegister& reg, TPlexo2BasicClass cls,
                       const QString& keyName, int& code) {
  code = reg.ValueIDByName(cls, keyName);
  return code != 0 ? reg.ValueNameByID(cls, code) : keyName.toUpper();
}

TVariants ValuesOf(const TPlexo2KeptParams& params, const TPlexo2ClassesRegister& reg,
                   TPlexo2BasicClass cls, const QString& keyName) {
  const int code = reg.ValueIDByName(cls, keyName);
  return code != 0 ? params.ByCode(code) : params.ByName(keyName);
}

}  // namespace

// --- drawing elements -----------------------------------------------------------

bool TPlexo2GraphicElementStandIn::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2GraphicElement::AddParamValues(keyName, values)) return true;
  int code = 0;
  const QString name = StandInKeyName(GraphicsKeyRegister(), &FClass, keyName, code);
  FParams.Set(code, name, values);
  return true;
}

bool TPlexo2GraphicElementStandIn::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                                  bool& isNull) {
  if (FParams.Get(index, aSymbol, values, isNull)) return true;
  return TPlexo2GraphicElement::GetParamValues(index, aSymbol, values, isNull);
}

TPlexo2BasicGraph* TPlexo2GraphicElementStandIn::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2GraphicElement::GetDuplicate(aCopy);
  if (aCopy) static_cast<TPlexo2GraphicElementStandIn*>(result)->FParams = FParams;
  return result;
}

TIntegers TPlexo2GraphicElementStandIn::GetIDUsedFigures() const {
  TIntegers ids;
  if (FClass.ClassName != u"TPlexo2Repeat" && FClass.ClassName != u"TPlexo2Draw") return ids;
  for (const QVariant& v : FParams.ByCode(1)) ids.append(v.toInt());
  return ids;
}

TVariants TPlexo2GraphicElementStandIn::ParamValues(const QString& keyName) const {
  return ValuesOf(FParams, GraphicsKeyRegister(), &FClass, keyName);
}

}  // namespace app
