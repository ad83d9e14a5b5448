#pragma once
// Forms that an import is about to create, described in memory: the project
// symbol, the alias in the set, the identifier and the links to the other
// forms of the set, and the field values by position number. A set of them
// is written as one form-data text, which the document window opens as a
// new set of forms; no import writes a saved-return file itself.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

namespace app {

using Currency = std::int64_t;  // units of 1/10,000

// A yes/no group: element i set when its box i is ticked.
using TTakSet = std::bitset<256>;

// The program-wide default of TDoc::NZ.
bool DocDefaultNZ();
void SetDocDefaultNZ(bool value);

// A new identifier, unique within the run.
QString NewDocId();

class TDoc {
 public:
  TDoc();

  // --- values by position number; an empty value removes the line ---
  void SetKwota(std::uint16_t nrPola, Currency value);
  void SetNumer(std::uint16_t nrPola, int value);
  void SetTekst(std::uint16_t nrPola, const QString& value);
  void SetTak(std::uint16_t nrPola, const TTakSet& value);
  void SetFloat(std::uint16_t nrPola, long double value);
  void SetData(std::uint16_t nrPola, const QString& value);
  void SetAsDateTime(std::uint16_t nrPola, const QDateTime& value);
  Currency GetKwota(std::uint16_t nrPola) const;
  int GetNumer(std::uint16_t nrPola) const;
  QString GetTekst(std::uint16_t nrPola) const;
  TTakSet GetTak(std::uint16_t nrPola) const;
  long double GetFloat(std::uint16_t nrPola) const;
  QString GetData(std::uint16_t nrPola) const;
  QDateTime GetAsDateTime(std::uint16_t nrPola) const;
  void SetSumator(std::uint16_t nrPola, const QString& rows);
  QString GetSumator(std::uint16_t nrPola) const;

  // --- links to the other forms of the set; empty and repeated ids are
  // ignored ---
  void AddMDID(const QString& id);
  void AddLDID(const QString& id);
  const QStringList& MDID() const { return FMDID; }
  const QStringList& LDID() const { return FLDID; }

  const QString& Alias() const { return FAlias; }
  void SetAlias(const QString& v) { FAlias = v; }
  const QString& Id() const { return FId; }
  void SetId(const QString& v) { FId = v; }
  const QString& Symbol() const { return FSymbol; }
  void SetSymbol(const QString& v) { FSymbol = v; }
  const QString& ProjectFileName() const { return FProjectFileName; }
  void SetProjectFileName(const QString& v) { FProjectFileName = v; }
  bool SysValues() const { return FSysValues; }
  void SetSysValues(bool v) { FSysValues = v; }
  // The field lines, "number=value", in the order first set.
  const QStringList& Lines() const { return FLines; }

  // Appends the document's block of form-data text.
  void SaveToStrings(QStringList& S);
  QString Text();

  // A zero amount or number is stored as no value.
  bool NZ;

 private:
  void Put(std::uint16_t nrPola, const QString& value);
  qsizetype LineOf(std::uint16_t nrPola) const;

  QStringList FLines;
  QString FAlias;
  QString FId;
  QStringList FMDID;
  QStringList FLDID;
  QString FSymbol;
  bool FSysValues = true;
  QString FProjectFileName;
  QStringList FSumatorList;
};

class TSetDocs {
 public:
  TDoc* Add(std::unique_ptr<TDoc> doc);
  int Count() const { return static_cast<int>(FDocs.size()); }
  TDoc* GetDoc(int index) const { return FDocs.at(static_cast<std::size_t>(index)).get(); }
  void SetDoc(int index, std::unique_ptr<TDoc> doc);
  void SaveToStrings(QStringList& S) const;
  QString Text() const;
  // Written in code page 1250; false when the file could not be written.
  bool SaveToFile(const QString& FileName) const;
  void FreeDocs() { FDocs.clear(); }

 private:
  std::vector<std::unique_ptr<TDoc>> FDocs;
};

}  // namespace app
