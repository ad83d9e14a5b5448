#pragma once
// The program's own INI class. It holds no content of its own: every file
// is parsed once into the register of open files (ini_register.h) and shared
// by all TIniFile objects on that name, so a value written through one is
// read through another at once; the last object freed writes the file.
//
// Keys and values are not trimmed and nothing is escaped: the key of a line
// ends at its first "=".
#include <QChar>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "app/framework/ini/ini_register.h"

namespace app {

// One typed value of a record (WriteRecord, ReadRecord).
using TIniRecordValue = std::variant<int, bool, QChar, long double, QString>;

class TIniFile {
 public:
  // Every constructor loads the file through the register; the user's Cancel
  // of the wait for a locked file leaves by EAbort.
  explicit TIniFile(const QString& FileName);
  TIniFile(const QString& FileName, int AParam);
  static TIniFile CreateEx(const QString& FileName, int AParam) { return {FileName, AParam}; }
  // The nameless in-memory content, loaded from `Strings`; never written.
  static TIniFile CreateStrings(const QStringList& Strings, int AParam);
  virtual ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const QString& FileName() const { return FFileName; }
  // When true, every write of this object is followed by Flush.
  bool SaveChange = false;

  // Writes the content now when it is modified (also a scratch store).
  virtual void Flush();

  QString ReadString(const QString& Section, const QString& Ident, const QString& DefValue);
  void WriteString(const QString& Section, const QString& Ident, const QString& Value);
  int ReadInteger(const QString& Section, const QString& Ident, int DefValue);
  void WriteInteger(const QString& Section, const QString& Ident, int Value);
  long double ReadFloat(const QString& Section, const QString& Ident, long double DefValue);
  // Decimals >= 0: fixed point; < 0: exponent notation.
  void WriteFloat(const QString& Section, const QString& Ident, signed char Decimals,
                  long double Value);
  bool ReadBool(const QString& Section, const QString& Ident, bool DefValue);
  void WriteBool(const QString& Section, const QString& Ident, bool Value);

  void ReadSections(QStringList& Strings);
  void FindSections(const QString& Ident, QStringList& Strings);
  void ReadSection(const QString& Section, QStringList& Strings);
  void ReadValues(const QString& Section, QStringList& Strings);
  void ReadSectionValues(const QString& Section, QStringList& Strings);
  void WriteSectionValues(const QString& Section, const QStringList& Strings);
  void EraseSection(const QString& Section);
  void ClearSection(const QString& Section);
  void RenameSection(const QString& SectionOld, const QString& sectionNew);
  void DeleteKey(const QString& Section, const QString& Ident);
  bool SectionExists(const QString& Section);
  int SectionCount(const QString& Section);
  QString LineSection(const QString& Section, int Position);
  // Default source: this object; default source section: `Section`.
  void CopySection(const QString& Section, TIniFile* iniFileFrom = nullptr,
                   const QString& SectionFrom = QString());
  void Clear();
  void Reload();
  void GetStringList(QStringList& Strings);
  void LoadFromStrings(const QStringList& Strings);
  void SaveToStrings(QStringList& Strings);

  void WriteRecord(const QString& Section, const QString& Ident,
                   const std::vector<TIniRecordValue>& Values);
  // Each slot takes the type of its sample. Samples and slots must be
  // equally many ("Niezgodna ilość parametrów").
  void ReadRecord(const QString& Section, const QString& Ident,
                  const std::vector<TIniRecordValue>& Samples, std::vector<TIniRecordValue>& Slots);

  void SelectSubFile(const QString& ASubFileName);
  QString GetSubFileName() const;
  QString SubFileName() const { return GetSubFileName(); }
  void LoadSubFile(TIniFile& IniFile, const QString& ASubName);
  void SaveSubFile(TIniFile& IniFile, const QString& ASubName);

  bool NoKey() const { return listaIni->noKey; }
  bool NoSection() const { return listaIni->noSection; }
  bool NoFile() const { return listaIni->noFile; }

 private:
  struct TStringsTag {};
  TIniFile(TStringsTag, const QStringList& Strings, int AParam);
  // Texts reach the content as code page 1250 holds them.
  QString Full(const QString& Section) const { return AnsiLimited(FSubFileName + Section); }
  void Written();

  QString FFileName;
  tListaIni* listaIni = nullptr;  // held in the register while this object lives
  QString FSubFileName;
};

}  // namespace app
