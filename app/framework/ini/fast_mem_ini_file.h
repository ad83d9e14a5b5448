#pragma once
// The fast INI class: the parsed content of a file is shared by every object
// on that file name (a register with use counts), each object keeps its own
// pending changes as whole-section copies and a list of sections to delete,
// and merges them into the shared content only when it writes. Writing reads
// the file again first when another process changed it, so that sections
// changed elsewhere survive unless this object changed the same ones.
//
// The file is held only while it is read or written (or between Lock and
// Unlock); a file held by another process is waited for 5 seconds.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <map>
#include <memory>

#include "app/framework/ini/fast_string_list.h"
#include "app/framework/ini/locked_file.h"

namespace app {

// The fast INI's waits: an attempt every 100 ms for 5 whole seconds.
inline constexpr int kFastIniRetryPauseMs = 100;
inline constexpr int kFastIniWaitSeconds = 5;

// Text encodings of an INI file; None means "as the file was read", and
// code page 1250 for a new file.
enum class TIniEncoding { None, Ansi, Utf8, Utf16LE, Utf16BE };

// The register of parsed files: file name (letter case ignored) -> the list
// of its sections, each section's lines in the list's attached object.
class TListaStrings {
 public:
  // The parsed list of that name, created empty when missing; one use more.
  TFastStringList& GetStrings(const QString& FileName);
  // One use less; an unused list is freed.
  void DeleteStrings(const QString& FileName);
  int Count() const { return static_cast<int>(lists_.size()); }

 private:
  std::map<QString, std::unique_ptr<TFastStringList>> lists_;
};

TListaStrings& ListaStrings();

// The number, date and time formats of an object.
struct TIniFormatSettings {
  QChar DecimalSeparator = u'.';
  QString ShortDateFormat = QStringLiteral("dd-MM-yyyy");
  QString LongTimeFormat = QStringLiteral("hh:mm:ss");
};

class TFastMemIniFile {
 public:
  // An empty file name is the memory mode: nothing is read or written.
  explicit TFastMemIniFile(const QString& FileName, TIniEncoding AEncoding = TIniEncoding::None,
                           bool NoWriteBOM = false);
  // Writes the pending changes (UpdateFile); a failure is shown to the user.
  virtual ~TFastMemIniFile();
  TFastMemIniFile(const TFastMemIniFile&) = delete;
  TFastMemIniFile& operator=(const TFastMemIniFile&) = delete;

  const QString& FileName() const { return FFileName; }
  bool MemoryMode() const { return FMemoryMode; }
  TIniEncoding Encoding() const { return FInternalEncoding; }
  const TIniFormatSettings& FormatSettings() const { return FFormatSettings; }
  void SetFormatSettings(const TIniFormatSettings& settings) { FFormatSettings = settings; }

  virtual QString ReadString(const QString& Section, const QString& Ident, const QString& Default);
  QString ReadString(const QString& Section, const QString& Ident) {
    return ReadString(Section, Ident, QString());
  }
  virtual void WriteString(const QString& Section, const QString& Ident, const QString& Value);
  int ReadInteger(const QString& Section, const QString& Ident, int Default);
  bool ReadBool(const QString& Section, const QString& Ident, bool Default);
  double ReadFloat(const QString& Section, const QString& Ident, double Default);
  QDate ReadDate(const QString& Section, const QString& Ident, const QDate& Default);
  QTime ReadTime(const QString& Section, const QString& Ident, const QTime& Default);
  QDateTime ReadDateTime(const QString& Section, const QString& Ident, const QDateTime& Default);
  void WriteInteger(const QString& Section, const QString& Ident, int Value);
  void WriteBool(const QString& Section, const QString& Ident, bool Value);
  void WriteFloat(const QString& Section, const QString& Ident, double Value);
  void WriteDate(const QString& Section, const QString& Ident, const QDate& Value);
  void WriteTime(const QString& Section, const QString& Ident, const QTime& Value);
  void WriteDateTime(const QString& Section, const QString& Ident, const QDateTime& Value);

  void ReadSection(const QString& Section, QStringList& Strings);
  void ReadSections(QStringList& Strings);
  void ReadSectionValues(const QString& Section, QStringList& Strings);
  void WriteSectionValues(const QString& Section, const QStringList& Strings);
  bool SectionExists(const QString& Section);
  bool ValueExists(const QString& Section, const QString& Ident);
  void EraseSection(const QString& Section);
  void DeleteKey(const QString& Section, const QString& Ident);
  void RenameSection(const QString& OldName, const QString& NewName);

  // Frees every stored section (shared with the other objects on the file).
  void Clear();
  void ClearNew();
  void ModifiedClear() { ClearNew(); }
  bool Modified() const { return GetModified(); }
  bool GetModified() const;
  // True turns every section into a pending copy, so the next UpdateFile
  // rewrites everything; false does nothing.
  void SetModified(bool value);

  void UpdateSections();
  // When the file changed on disk: UpdateSections, true.
  bool Refresh();
  virtual void UpdateFile();

  void GetStrings(QStringList& List) const;
  void GetStringsNew(QStringList& List) const;
  void SetStrings(const QStringList& List);
  QString GetText() const;
  void SetText(const QString& text);
  void SetStringsNew(const QStringList& List, bool AClear);
  int UpdateFileNew(const QString& AFileName);
  void LoadValuesNew(const QString& AFileName);

  bool Lock();
  void Unlock();
  bool Locked() const { return LockCount > 0; }
  void Rename(const QString& ANewFileName) { FNewFileName = ANewFileName; }

 private:
  struct TFileStamp {
    qint64 time = 0;
    qint64 size = 0;
    quint64 node = 0;
    bool operator==(const TFileStamp&) const = default;
  };

  QString DiskName() const { return FNewFileName.isEmpty() ? FFileName : FNewFileName; }
  TFileStamp CurrentStamp() const;
  // The section that answers reads (pending copy, else stored unless marked
  // for deletion), or none.
  const TFastStringList* SectionForRead(const QString& Section) const;
  // This object's pending copy, made from the stored section when missing.
  TFastStringList& PendingSection(const QString& Section);
  bool MarkedForDeletion(const QString& Section) const;
  static void PutLine(TFastStringList& section, const QString& line);

  // Holding the file open: nested, closed when the last user leaves.
  bool OpenForRead();
  // Throws vaxo::Exception after the wait.
  void OpenForWrite();
  void CloseFile();

  void Load();
  void Parse(const QStringList& lines, bool intoStored);
  QByteArray EncodeText(const QString& text) const;
  QString DecodeBytes(const QByteArray& bytes);

  QString FFileName;
  QString FNewFileName;
  TFileStamp FFileStamp;
  TLockedFile FFileStream;
  bool FFileOpenForWrite = false;
  int UseCountFileStream = 0;
  int LockCount = 0;
  TFastStringList* FSections = nullptr;  // held in the register while this object lives
  TFastStringList FSectionsNew;
  TIniFormatSettings FFormatSettings;
  std::map<QString, QString> FSectionsToDelete;  // upper-cased name -> name
  bool FMemoryMode = false;
  TIniEncoding FInternalEncoding = TIniEncoding::None;
  bool FNoWriteBOM = false;
};

}  // namespace app
