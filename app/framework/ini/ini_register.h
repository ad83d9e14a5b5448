#pragma once
// The register of the program's open INI files: every file is parsed once
// into memory and shared by all TIniFile objects opened on its name; the
// last one to close it writes it back.
//
// All text passes through code page 1250, the code page of the program's
// 8-bit files.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "app/framework/ini/ini_text.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

// Open options (bits of AParam).
inline constexpr int kIniClearOnOpen = 2;  // an open file loses its content on this open
inline constexpr int kIniOpenedByCreate = 4;
inline constexpr int kIniNeverSave = 8;  // a scratch store: only Flush writes it

// How long the waits for a file held by another process last.
inline constexpr int kIniReadWaitMs = 30000;
inline constexpr int kIniWriteWaitMs = 10000;
// The pause between two attempts of a wait, so that it does not spin.
inline constexpr int kIniRetryPauseMs = 10;

// One section: its header as read, its line slots in file order (a deleted
// key leaves an empty slot, so that positions never move) and the index of
// its keys (upper-cased key -> position).
class tDaneSekcji {
 public:
  explicit tDaneSekcji(QString header) : header_(std::move(header)) {}

  const QString& Header() const { return header_; }
  void SetHeader(QString header) { header_ = std::move(header); }
  int Count() const { return static_cast<int>(lines_.size()); }
  const QString& Line(int position) const { return lines_.at(position); }
  const QStringList& Lines() const { return lines_; }
  // The key of the line at `position`.
  QString GetName(int position) const { return GetNamePart(lines_.at(position)); }

  // Appends the line, or, when its key is held already, puts its text in
  // the line of that key. Answers the position holding the text.
  int Add(const QString& line);
  // Position of the key's line, -1 when absent.
  int IndexOfKey(const QString& key) const;
  // Replaces the text of a line whose key stays the same.
  void SetLine(int position, const QString& line) { lines_[position] = line; }
  // The key leaves the index and its slot becomes empty.
  void DeleteKey(int position);

 private:
  QString header_;
  QStringList lines_;
  std::map<QString, int> klucze_;
};

// The in-memory content of one file.
class tListaIni {
 public:
  using TSections = std::map<QString, std::unique_ptr<tDaneSekcji>, TIniNameLess>;

  // `diskName`: where the file is read and written.
  tListaIni(QString name, QString diskName, int aParam);

  const QString& Name() const { return nazwa_; }
  const QString& DiskName() const { return diskName_; }
  int AParam() const { return aParam_; }
  void SetAParam(int aParam) { aParam_ = aParam; }
  int ileOtwarc = 0;
  bool bylaZmiana = false;
  bool noFile = false;
  bool noSection = false;
  bool noKey = false;

  const TSections& Sections() const { return sekcje_; }
  tDaneSekcji* FindSection(const QString& name) const;
  // The section, created with the header "[" + name + "]" when missing.
  tDaneSekcji& SectionForWrite(const QString& name);
  bool EraseSection(const QString& name);
  // Frees every section; a content that held any becomes modified.
  void ClearSections();
  // Renames a section in place (the register order follows).
  void MoveSection(const QString& oldName, const QString& newName);

  // Loads the file from disk with the read wait; the user's Cancel of the
  // wait leaves by EAbort.
  void Wczytaj();
  // Loads INI text that never was a file.
  void LoadFromStrings(const QStringList& strings);
  // Writes the content to `fileName` when it is modified (with `evenNeverSave`
  // also a content opened with kIniNeverSave); afterwards it counts as not
  // modified, also when the save failed.
  void Zapisz(const QString& fileName, bool evenNeverSave);
  // The file's bytes: per section its header, its non-empty lines and an
  // empty line, each ended by CR LF, in code page 1250.
  QByteArray SavedBytes() const;

 private:
  // Puts one loaded line in place; `current` follows the sections.
  void TakeLine(const QString& line, bool header, tDaneSekcji*& current, bool& dropping);

  QString nazwa_;
  QString diskName_;
  int aParam_;
  TSections sekcje_;
};

// The register: file name (IniFileKey) -> content.
class tPlikiIni {
 public:
  // Opens a content (loaded from `strings` when given, else from the file)
  // or counts one more opener of a registered one.
  tListaIni& OtworzPlik(const QString& nPl, const QStringList* strings, int aParam);
  // The last close saves and frees the content; false when not registered.
  bool ZamknijPlik(const QString& nPl);
  void Zapisz(const QString& nPl);
  void Flush(const QString& nPl);
  tListaIni* ListaIni(const QString& nPl) const;
  int Count() const { return static_cast<int>(pliki_.size()); }
  // At program end: every content is closed (modified ones saved).
  void CloseAll();

 private:
  std::map<QString, std::unique_ptr<tListaIni>> pliki_;
};

// The program's one register.
tPlikiIni& PlikiIni();

// Reads a file with the read wait: false when it does not exist or cannot
// be read. Throws EAbort when the user cancels the wait.
bool ReadIniFileBytesWaiting(const QString& fileName, QByteArray& bytes);
// Writes a file with the write wait, the temporary file and the messages;
// false when the file was not written.
bool WriteIniFileBytesWaiting(const QString& fileName, const QByteArray& bytes);

}  // namespace app
