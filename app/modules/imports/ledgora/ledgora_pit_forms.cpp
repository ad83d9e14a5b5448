/*
 * Lists a taxpayer's saved forms and reads a chosen one, with the rest of its set, into lines for
 * the conversion. LDQTaxpayerForms joins year and identifier into one name, which
 * LDQTakeFormChoice splits again to fill the choice. LDQReadFormSet needs that filled choice: it
 * finds the set's members, then each member's year, folder and values file. CzytajDaneLDQ converts
 * the forms after the whole set has been read, and turns an exception into an error text.
 */
#include "app/modules/imports/ledgora/ledgora_pit_forms.h"

#include "app/framework/ini/ini_text.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/modules/imports/ledgora/ledgora_files.h"
#include "app/modules/library/last_year_library.h"
#include "shared/exception.h"

namespace app {
namespace {

QString LdqYearFolder(const QString& podatPath, const QString& year) {
  return LDQWithDelimiter(podatPath) + QStringLiteral("ROK") + year + u'/';
}

// Quotes inside the value are doubled before the outer ones are added: a"b becomes "a""b".
QString LdqQuoted(QString value) {
  value.replace(u'"', QStringLiteral("\"\""));
  return u'"' + value + u'"';
}

}  // namespace

QList<TLDQSavedForm> LDQTaxpayerForms(const QString& PodatPath, int Year,
                                      const QStringList& Symbols) {
  const QString year = QString::number(Year);
  const TLedgoraIni dane(LDQFileIn(LdqYearFolder(PodatPath, year), QStringLiteral("DANEFORM.FRI")));
  QList<TLDQSavedForm> forms;
  for (const QString& symbol : Symbols)
    for (const QString& line : dane.SectionLines(symbol))
      forms.append({year + GetNamePart(line) + u'=' + GetValuePart(line), symbol});
  return forms;
}

void LDQTakeFormChoice(TResultWyborFormularzaLDQ& Rec, const QString& DataDir,
                       const QString& SubFolder, const TLDQSavedForm& Form) {
  Rec.SubFolder = SubFolder;
  Rec.PodatPath = LDQWithDelimiter(DataDir) + SubFolder + u'/';
  Rec.DataList.clear();
  const QString name = GetNamePart(Form.Line);
  Rec.FormulPath = LdqYearFolder(Rec.PodatPath, name.left(4));
  Rec.IdFormul = name.mid(4);
  Rec.SymbolFormul = Form.Symbol;
  Rec.FormulCaption = GetValuePart(Form.Line);
}

std::vector<TLDQFormToConvert> LDQReadFormSet(const TResultWyborFormularzaLDQ& Rec,
                                              const QString& DataDir) {
  std::vector<TLDQFormToConvert> forms;
  if (Rec.IdFormul.isEmpty()) return forms;
  const TLedgoraIni zestaw(LDQFileIn(Rec.FormulPath, QStringLiteral("ZESTFORM.DTA")));
  const TLedgoraIni dane(LDQFileIn(Rec.FormulPath, QStringLiteral("DANEFORM.FRI")));
  const QStringList taxpayers = TLedgoraIni(LDQFileIn(DataDir, QStringLiteral("sPodat.ini")))
                                    .SectionKeys(QStringLiteral("nazwy"));

  const QStringList section = zestaw.SectionLines(QStringLiteral("zestaw_") + Rec.IdFormul);
  const bool fromSet = !section.isEmpty();
  QList<std::pair<QString, QString>> members;  // identifier, symbol
  // Without a "zestaw_" section the chosen form stands alone, with its own symbol and taxpayer
  // folder, and the year falls to the default "2017".
  if (!fromSet) members.append({Rec.IdFormul, Rec.SymbolFormul});
  // Lines beginning with "!" are the set's options, read by the lambda below, and not members.
  for (const QString& line : section)
    if (!line.startsWith(u'!')) members.append({GetNamePart(line), GetValuePart(line)});
  const auto option = [&section](const QString& name, const QString& def) {
    for (const QString& line : section)
      if (IniUpper(GetNamePart(line)) == IniUpper(name)) return GetValuePart(line);
    return def;
  };

  for (const auto& [id, rawSymbol] : members) {
    TLDQFormToConvert form;
    form.Symbol = rawSymbol.trimmed().toUpper();
    const QString year = option(QStringLiteral("!rok_") + id, QStringLiteral("2017")).trimmed();
    QString folder = Rec.SubFolder;
    if (fromSet) {
      // A missing option means taxpayer 1, while text that is no number gives 0 and keeps the
      // chosen taxpayer's folder.
      const int n = option(QStringLiteral("!podat_") + id, QStringLiteral("1")).trimmed().toInt();
      if (n >= 1) {
        // Number 12 gives "DANE0012.OBS"; the loop then prefers the spelling in the taxpayer list,
        // in case its letter case differs.
        folder = QStringLiteral("DANE%1.OBS").arg(n, 4, 10, QLatin1Char('0'));
        for (const QString& t : taxpayers)
          if (t.contains(folder, Qt::CaseInsensitive)) {
            folder = t;
            break;
          }
      }
    }
    // The "spis" section maps a symbol to the file of its values. A symbol without one still
    // yields a form, with no lines.
    const QString valuesFile = dane.ReadString(QStringLiteral("spis"), form.Symbol, QString());
    if (!valuesFile.trimmed().isEmpty()) {
      const TLedgoraIni values(
          LDQFileIn(LdqYearFolder(LDQWithDelimiter(DataDir) + folder, year), valuesFile.trimmed()));
      // The leading letter is dropped and the value quoted: "P12=abc" becomes 12="abc". Lines with
      // other names are left out.
      for (const QString& line : values.SectionLines(id))
        if (line.startsWith(u'P') || line.startsWith(u'p'))
          form.Lines.append(GetNamePart(line).mid(1) + u'=' + LdqQuoted(GetValuePart(line)));
    }
    forms.push_back(std::move(form));
  }
  return forms;
}

bool TImport2017LDQ::CzytajDaneLDQ(const TResultWyborFormularzaLDQ& Rec, const QString& DataDir) {
  FErrorLDQ.clear();
  // Here false comes with an empty ErrorLDQ, as nothing was chosen and nothing failed.
  if (Rec.IdFormul.isEmpty()) return false;
  try {
    const std::vector<TLDQFormToConvert> forms = LDQReadFormSet(Rec, DataDir);
    // Last year's library loaded once for the whole set, not per form.
    TLastYearLibraryUse library(2018);
    // A throw ends the loop with earlier forms already converted into this object, so its contents
    // are not to be used after false.
    for (const TLDQFormToConvert& form : forms)
      KonwertujFormularz(form.Lines, form.Symbol, form.Symbol);
    return true;
  } catch (const vaxo::Exception& e) {
    FErrorLDQ = QString::fromStdString(e.Message());
  }
  return false;
}

}  // namespace app
