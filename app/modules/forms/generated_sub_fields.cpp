/*
 * Makes the fields named in a resource list editable by giving them a false NOEDIT parameter among
 * their defaults. The table-wide overload calls the one-project overload for each module entry,
 * and that one tries two lists, one for the symbol and one for its _M variant.
 */
#include "app/modules/forms/generated_sub_fields.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "app/document/data/field_builder.h"
#include "app/modules/forms/module_registration.h"

namespace app {
namespace {

void RegisterList(const QString& symbol, TResourceFinder resources) {
  QStringList lines;
  if (resources == nullptr ||
      !LoadResourceToStringsFrom(symbol + QStringLiteral("_PODPOLA"), lines, resources, nullptr))
    return;
  for (const QString& line : lines) {
    const QString field = line.trimmed();
    if (field.isEmpty()) continue;
    // Parameters already registered are copied first and passed on with the new one, so Add
    // receives the full set. A NOEDIT found among them, whatever its value, suppresses the new
    // one.
    std::vector<TParamRec> params;
    const TParamsFields* known = DefFields().GetParams(symbol);
    if (const TParamsRec* rec = known ? known->GetParamsBySymbol(field, QString()) : nullptr)
      for (int i = 0; i < rec->Count(); ++i) params.push_back(rec->GetParam(i));
    const bool stated = std::any_of(params.begin(), params.end(), [](const TParamRec& p) {
      return p.Name == QLatin1String("NOEDIT");
    });
    if (!stated) params.push_back({QStringLiteral("NOEDIT"), false});
    DefFields().Add(symbol, field, QString(), params);
  }
}

}  // namespace

void RegisterGeneratedSubFields(const QString& ProjectSymbol, TResourceFinder Resources) {
  RegisterList(ProjectSymbol, Resources);
  RegisterList(ProjectSymbol + QStringLiteral("_M"), Resources);
}

void RegisterGeneratedSubFields(TResourceFinder Resources) {
  for (const TFormModuleEntry& entry : FormModuleTable())
    RegisterGeneratedSubFields(QString::fromUtf16(entry.Symbol), Resources);
}

}  // namespace app
