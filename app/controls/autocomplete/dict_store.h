#pragma once
// The dictionaries of texts typed before: one process-wide INI structure in
// memory, one section per dictionary (each remembered text an entry name
// with an empty value), "_LastUse" (dictionary = index of the text used
// last) and "KeyLock" (dictionary = "1" when switched off). It is loaded
// once from the settings store (section "Dict", key "1", the lines as one
// comma text) and written back when the program ends.
#include <QString>
#include <QStringList>

namespace app {

class TDictIni {
 public:
  QStringList Lines() const { return FLines; }
  void SetLines(const QStringList& lines) { FLines = lines; }
  // Entry names of a section, in their order.
  QStringList ReadSection(const QString& section) const;
  QString ReadString(const QString& section, const QString& name, const QString& def) const;
  void WriteString(const QString& section, const QString& name, const QString& value);
  void DeleteKey(const QString& section, const QString& name);
  void EraseSection(const QString& section);

 private:
  // Index of the section's header line, -1 when absent.
  qsizetype SectionLine(const QString& section) const;
  // Index of the entry's line within the section, -1 when absent.
  qsizetype EntryLine(const QString& section, const QString& name) const;

  QStringList FLines;
};

// The process-wide store, created empty on first use.
TDictIni& DictIni();
QString DictToCommaText();
void DictFromCommaText(const QString& text);
void DictGetStrings(QStringList& list);
void DictSetStrings(const QStringList& list);
// Reads the store from the settings once per process; later calls do
// nothing until it is saved again.
void LoadAutoCompleteDict();
void SaveAutoCompleteDict();

// The list works at all (AutoDict) and completes inline (AutoFill).
bool AutoDictEnabled();
void SetAutoDictEnabled(bool value);
bool AutoFillEnabled();
void SetAutoFillEnabled(bool value);

// The dictionary of a link symbol: names that share a dictionary map to it,
// any other symbol is its own dictionary.
QString MapDictKey(const QString& linkSymbol);
// Link symbols whose texts are never offered or remembered.
bool IsDictLocked(const QString& name);

}  // namespace app
