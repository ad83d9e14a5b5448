/*
 * Opens a second settings object on last year's program, reads one value from it and stores it in
 * the running program's settings before the dictionary is loaded.
 */
#include "app/modules/imports/last_year_dict.h"

#include <QString>

#include "app/controls/autocomplete/dict_store.h"
#include "app/framework/settings/apli_params.h"

namespace app {

namespace {

// Last year's program keeps its settings under its own product name.
constexpr char kLastYearProductName[] = "VAXO2017NG";

}  // namespace

void ImportDictFromLastYear() {
  const QString section = QStringLiteral("Dict");
  const QString key = QStringLiteral("1");
  TApliParams* params = GetApliParams();
  if (params == nullptr) return;
  if (params->GetValues(section, key).toString().isEmpty()) {
    TApliParams lastYear;
    lastYear.SetKeyName(QStringLiteral("Software\\OrvexPI\\"));
    lastYear.SetProductName(QString::fromLatin1(kLastYearProductName));
    lastYear.SetSectionType(section, st_CurrentUser);
    lastYear.Load();
    const QString dict = lastYear.GetValues(section, key).toString();
    // An empty value is not stored, so this year's entry stays empty and the next call looks in
    // last year's settings again.
    if (!dict.isEmpty()) {
      params->SetSectionType(section, st_CurrentUser);
      params->SetValues(section, key, dict);
    }
  }
  LoadAutoCompleteDict();
}

}  // namespace app
