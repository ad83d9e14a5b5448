/*
 * Writes linked form documents out as INI text sets and turns such text back into the program's
 * form-data blocks. On export, FindFormSets walks the links in both directions and collects the
 * forms that head a set; each set then gets its index section, followed by one section per form.
 * On import, the text is parsed by a nameless TIniFile, and the numbered entries lead from set to
 * form section to field lines. Both directions share the numbering from 1, where form 1 is the
 * set's main form, and the "p" in front of field names.
 */
#include "app/framework/ini/form_set_exchange.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <set>
#include <vector>

#include "app/framework/ini/ini_file.h"
#include "app/framework/ini/ini_text.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/text_routines.h"

namespace app {
namespace {

// Each form once: its main forms first, then, for a form without one, the
// form itself as a set's main form, then its attached forms.
void FindFormSets(const TFormulDataView* form, std::set<const TFormulDataView*>& visited,
                  std::vector<const TFormulDataView*>& sets) {
  // The visited check also ends the recursion, since main and attached forms point at each other.
  // Started from B attached to A, the walk marks B, goes up to A, records A as a set, and finds B
  // already marked when it comes down A's attached forms.
  if (!form || !visited.insert(form).second) return;
  if (form->MainDataCount() > 0) {
    for (int i = 0; i < form->MainDataCount(); ++i)
      FindFormSets(form->GetMainData(i), visited, sets);
  } else {
    sets.push_back(form);
  }
  // A form reached here that has a main form of its own is not recorded as a set. Its other main
  // forms are still followed, so a form attached to two documents brings both sets in.
  for (int i = 0; i < form->SubDataCount(); ++i) FindFormSets(form->GetSubData(i), visited, sets);
}

QString FormSectionName(int set, int form) {
  return QStringLiteral("Zest%1Form_%2").arg(set).arg(form);
}

void ExportExchangeForm(const TFormulDataView& form, const QString& section, QStringList& strings,
                        bool sysValues, bool extSymbols) {
  strings.append(QString());
  strings.append(u'[' + section + u']');
  strings.append(QStringLiteral("Symbol=") + form.ProjectSymbol());
  for (int i = 0; i < form.FieldCount(); ++i) {
    const TFormulFieldView* field = form.GetFormulField(i);
    if (!field || field->NoSave() || field->DataType() == dt_Boolean) continue;
    QString line = u'p' + (extSymbols ? field->ExtSymbol() : field->Symbol()) + u'=';
    // Emptiness is judged by the display text even when system values are written, so an empty
    // field gives a bare "pX=" whatever ValueSys returns for it.
    if (!field->ValueText().isEmpty()) line += sysValues ? field->ValueSys() : field->ValueText();
    strings.append(line);
  }
}

}  // namespace

int ExportZestawyStd(const TFormulDataView* form, QStringList* strings, bool sysValues,
                     bool extSymbols) {
  if (!form || !strings) return 0;
  try {
    std::set<const TFormulDataView*> visited;
    std::vector<const TFormulDataView*> sets;
    FindFormSets(form, visited, sets);
    strings->append(QStringLiteral("[Zestawy]"));
    strings->append(QStringLiteral("Count=%1").arg(sets.size()));
    strings->append(QString());
    for (size_t s = 0; s < sets.size(); ++s) {
      const TFormulDataView& main = *sets[s];
      // Sets and forms are numbered from 1 in the text. Form 1 is the main form, so attached form
      // j is GetSubData(j - 2): form_2 is index 0.
      const int k = static_cast<int>(s) + 1;
      strings->append(QStringLiteral("[Zest_%1]").arg(k));
      strings->append(QStringLiteral("FormCount=%1").arg(1 + main.SubDataCount()));
      strings->append(QStringLiteral("form_1=") + FormSectionName(k, 1));
      strings->append(QStringLiteral("Alias_1=") + main.AliasSymbol());
      for (int j = 2; j <= 1 + main.SubDataCount(); ++j) {
        strings->append(QStringLiteral("form_%1=").arg(j) + FormSectionName(k, j));
        strings->append(QStringLiteral("Alias_%1=").arg(j) + main.GetSubData(j - 2)->AliasSymbol());
      }
      ExportExchangeForm(main, FormSectionName(k, 1), *strings, sysValues, extSymbols);
      for (int j = 2; j <= 1 + main.SubDataCount(); ++j)
        ExportExchangeForm(*main.GetSubData(j - 2), FormSectionName(k, j), *strings, sysValues,
                           extSymbols);
    }
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

int ImportZestawyStd(const QStringList* source, QStringList* target, bool sysValues,
                     bool extSymbols) {
  if (!source || !target) return 0;
  TIniFile ini = TIniFile::CreateStrings(*source, 0);
  // A count that is missing or not a number reads as 0. A negative one passes the next test, gives
  // the loop no round and ends in 1.
  const int count = ini.ReadInteger(QStringLiteral("Zestawy"), QStringLiteral("Count"), 0);
  if (count == 0) return -1;
  // Every set has a section and every form a line of its own, so no count
  // can go past the lines of the text: a damaged count must not keep the
  // import looking for billions of missing entries.
  const int lines = static_cast<int>(std::min<qsizetype>(source->size(), INT_MAX));
  for (int k = 1; k <= std::min(count, lines); ++k) {
    const QString set = QStringLiteral("Zest_%1").arg(k);
    const int formCount = std::min(ini.ReadInteger(set, QStringLiteral("FormCount"), 0), lines);
    QString firstId;
    for (int i = 1; i <= formCount; ++i) {
      const QString section = ini.ReadString(set, QStringLiteral("form_%1").arg(i), QString());
      if (section.isEmpty()) continue;
      const QString alias = ini.ReadString(set, QStringLiteral("alias_%1").arg(i), QString());
      QStringList lines;
      ini.ReadSectionValues(section, lines);
      const QString symbol = ini.ReadString(section, QStringLiteral("Symbol"), QString());
      target->append(QStringLiteral("[BEGINDATA]"));
      target->append(QStringLiteral("[Files]"));
      target->append(QStringLiteral("ProjectSymbol=") + symbol);
      target->append(QStringLiteral("[Param]"));
      if (!alias.isEmpty()) target->append(QStringLiteral("ALIAS=") + alias);
      if (extSymbols) target->append(QStringLiteral("ExtSymbols=1"));
      if (sysValues) target->append(QStringLiteral("SysValues=1"));
      // Each block gets a fresh ID. The first form's ID is kept so that the later blocks of the
      // set can name it, which is why form 1 has to come first.
      const QString id = GetUniqueName();
      target->append(QStringLiteral("ID=") + id);
      if (i == 1)
        firstId = id;
      else
        target->append(QStringLiteral("MDID=") + firstId);
      target->append(QStringLiteral("[FormulData]"));
      for (const QString& line : lines) {
        // The prefix separates fields from the section's other lines: "pKwota=12" becomes
        // Kwota="12", while "Symbol=..." is passed over here because it has already gone out as
        // ProjectSymbol.
        const QString key = GetNamePart(line);
        if (key.startsWith(u'p') || key.startsWith(u'P'))
          target->append(key.mid(1) + QStringLiteral("=\"") + GetValuePart(line) + u'"');
      }
      target->append(QStringLiteral("[ENDDATA]"));
    }
  }
  return 1;
}

}  // namespace app
