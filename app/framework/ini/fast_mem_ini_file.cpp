/*
 * Serves an ini file from memory in two layers: the stored sections, one list per file shared by
 * the objects on that file, and this object's own pending sections and deletion marks. Reads look
 * at the pending layer first; writes copy a section into that layer and change the copy.
 * UpdateFile takes the exclusive lock, rereads a changed file unless its list is shared, merges
 * the pending layer into the stored one and writes it all out; the destructor calls it too.
 * OpenForRead and OpenForWrite are counted, and each success needs its own CloseFile.
 */
#include "app/framework/ini/fast_mem_ini_file.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include "app/framework/ini/ini_text.h"
#include "app/framework/ini/wait_clock.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {

// ---- the register ----

TFastStringList& TListaStrings::GetStrings(const QString& FileName) {
  // The list is allocated apart from the register, so the reference handed out holds while other
  // files are added; it ends with the last DeleteStrings for this name. Each call here needs one
  // DeleteStrings.
  auto& list = lists_[IniFileKey(FileName)];
  if (!list) list = std::make_unique<TFastStringList>();
  list->Use(true);
  return *list;
}

void TListaStrings::DeleteStrings(const QString& FileName) {
  const auto it = lists_.find(IniFileKey(FileName));
  if (it == lists_.end()) return;
  it->second->Use(false);
  if (!it->second->Used()) lists_.erase(it);
}

TListaStrings& ListaStrings() {
  static TListaStrings register_;
  return register_;
}

namespace {

// A CR, an LF or the pair CR LF ends a line, and a line end at the very end adds no empty line. In
// "a", CR, LF, CR, "b" the first two go together and the third closes an empty line, which gives
// "a", an empty line and "b".
QStringList SplitFastIniLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start));
  return lines;
}

QString JoinFastIniLines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

QString FastIniFileError(const QString& fileName, const QString& reason) {
  return QStringLiteral("Nie można otworzyć pliku \"") + fileName + QStringLiteral("\". ") + reason;
}

}  // namespace

// ---- life ----

TFastMemIniFile::TFastMemIniFile(const QString& FileName, TIniEncoding AEncoding, bool NoWriteBOM)
    : FFileName(FileName),
      FSections(&ListaStrings().GetStrings(FileName)),
      FMemoryMode(FileName.isEmpty()),
      FInternalEncoding(AEncoding),
      FNoWriteBOM(NoWriteBOM) {
  // Without a mark at its start the file would be detected as Ansi on the next reading, so a file
  // written that way needs a fixed encoding; this also turns detection off.
  if (FNoWriteBOM && FInternalEncoding == TIniEncoding::None)
    FInternalEncoding = TIniEncoding::Utf8;
  if (FMemoryMode) return;
  try {
    // The stamp is taken before the reading, so a change made between the two still shows as a
    // different stamp later.
    FFileStamp = CurrentStamp();
    Load();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the use taken in the initialiser
    // list is given back here.
    ListaStrings().DeleteStrings(FFileName);
    throw;
  }
}

// Changes still pending are written here, and a failure is only shown, because an exception must
// not leave a destructor.
TFastMemIniFile::~TFastMemIniFile() {
  try {
    UpdateFile();
  } catch (const vaxo::Exception& e) {
    MsgBox(QString::fromStdString(e.Message()), MB_OK | MB_ICONERROR);
  } catch (...) {
  }
  if (UseCountFileStream > 0) {
    UseCountFileStream = 1;
    CloseFile();
  }
  ListaStrings().DeleteStrings(FFileName);
}

TFastMemIniFile::TFileStamp TFastMemIniFile::CurrentStamp() const {
  struct stat st {};
  if (::stat(QFile::encodeName(DiskName()).constData(), &st) != 0) return {};
  // The inode is part of the stamp because a file replaced by renaming can keep its time and size.
  // The time is in nanoseconds: 2 s and 5 ns give 2000000005. A missing file has the empty stamp.
  return {qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size),
          quint64(st.st_ino)};
}

// ---- holding the file ----

bool TFastMemIniFile::OpenForRead() {
  // A missing file counts as opened too, with nothing open behind the count, so the caller must
  // test IsOpen before reading. An already held file is reused under its present lock.
  if (UseCountFileStream > 0 || !QFileInfo::exists(DiskName())) {
    ++UseCountFileStream;
    return true;
  }
  TWaitClock& clock = WaitClock();
  const qint64 start = clock.NowMs();
  for (;;) {
    const auto result = FFileStream.TryOpen(DiskName(), TFileLockKind::Shared, false);
    if (result == TLockedFile::Opened || result == TLockedFile::Missing) {
      FFileOpenForWrite = false;
      ++UseCountFileStream;
      return true;
    }
    if ((clock.NowMs() - start) / 1000 >= kFastIniWaitSeconds) return false;
    clock.SleepMs(kFastIniRetryPauseMs);
  }
}

void TFastMemIniFile::OpenForWrite() {
  // Only a file already held for writing is reused. One held for reading is closed below and
  // opened again with the exclusive lock, while the earlier opens stay in the count.
  if (UseCountFileStream > 0 && FFileOpenForWrite && FFileStream.IsOpen()) {
    ++UseCountFileStream;
    return;
  }
  FFileStream.Close();
  const QString path = DiskName();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (!QFileInfo::exists(absolute) && !QDir().mkpath(QFileInfo(absolute).absolutePath()))
    throw vaxo::Exception((QStringLiteral("Nie można zapisać pliku \"") + path +
                           QStringLiteral("\" ponieważ jest zablokowany!"))
                              .toStdString());
  TWaitClock& clock = WaitClock();
  const qint64 start = clock.NowMs();
  bool cursor = false;
  for (;;) {
    if (FFileStream.TryOpen(absolute, TFileLockKind::Exclusive, true) == TLockedFile::Opened) {
      // An empty file made here would otherwise differ from the remembered stamp, and the merge
      // could load it and wipe the stored sections.
      if (FFileStream.CreatedHere()) FFileStamp = CurrentStamp();
      if (cursor) EndWaitCursor();
      FFileOpenForWrite = true;
      ++UseCountFileStream;
      return;
    }
    if (!cursor) {
      BeginWaitCursor();
      cursor = true;
    }
    if ((clock.NowMs() - start) / 1000 >= kFastIniWaitSeconds) {
      EndWaitCursor();
      throw vaxo::Exception(
          FastIniFileError(path, FFileStream.Error() == EAGAIN
                                     ? QStringLiteral("Plik jest używany przez inny proces.")
                                     : FFileStream.ErrorText())
              .toStdString());
    }
    clock.SleepMs(kFastIniRetryPauseMs);
  }
}

void TFastMemIniFile::CloseFile() {
  if (UseCountFileStream == 0) return;
  if (--UseCountFileStream > 0) return;
  // A file still empty when its writer lets go is removed, for example after a Lock that wrote
  // nothing into a new file. The stamp is then the empty one, which is also what CurrentStamp
  // gives for a missing file, so the removal does not look like a foreign change.
  const bool deleteEmpty = FFileOpenForWrite && FFileStream.IsOpen() && FFileStream.Size() == 0;
  FFileStream.Close(deleteEmpty);
  if (deleteEmpty) FFileStamp = {};
  FFileOpenForWrite = false;
}

// ---- loading and parsing ----

QString TFastMemIniFile::DecodeBytes(const QByteArray& bytes) {
  TIniEncoding encoding = FInternalEncoding;
  QByteArray body = bytes;
  // Detection runs only while no encoding is set and goes by the first bytes: FF FE gives Utf16LE,
  // and no known mark gives Ansi.
  if (encoding == TIniEncoding::None) {
    encoding = TIniEncoding::Ansi;
    if (bytes.startsWith("\xEF\xBB\xBF"))
      encoding = TIniEncoding::Utf8;
    else if (bytes.startsWith("\xFF\xFE"))
      encoding = TIniEncoding::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
      encoding = TIniEncoding::Utf16BE;
    // Kept so that EncodeText writes the file back in the encoding it was read in.
    FInternalEncoding = encoding;
  }
  auto decode = [&](QStringConverter::Encoding e) {
    QStringDecoder decoder(e, QStringConverter::Flag::Stateless);
    return QString(decoder(body));
  };
  switch (encoding) {
    case TIniEncoding::Utf8:
      return decode(QStringConverter::Utf8);
    case TIniEncoding::Utf16LE:
      return decode(QStringConverter::Utf16LE);
    case TIniEncoding::Utf16BE:
      return decode(QStringConverter::Utf16BE);
    default:
      return AnsiToString(body);
  }
}

QByteArray TFastMemIniFile::EncodeText(const QString& text) const {
  switch (FInternalEncoding) {
    case TIniEncoding::Utf8:
      return (FNoWriteBOM ? QByteArray() : QByteArray("\xEF\xBB\xBF")) + text.toUtf8();
    case TIniEncoding::Utf16LE:
    case TIniEncoding::Utf16BE: {
      const bool le = FInternalEncoding == TIniEncoding::Utf16LE;
      QByteArray bytes = FNoWriteBOM ? QByteArray() : QByteArray(le ? "\xFF\xFE" : "\xFE\xFF");
      for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes.append(le ? lo : hi);
        bytes.append(le ? hi : lo);
      }
      return bytes;
    }
    default:
      return StringToAnsi(text);
  }
}

void TFastMemIniFile::Load() {
  // When another object already uses the list, its sections are taken as they are; clearing them
  // here would pull them from under that object.
  if (FMemoryMode || FSections->UseCount() > 1) return;
  if (!OpenForRead()) return;
  struct TCloser {
    TFastMemIniFile* self;
    ~TCloser() { self->CloseFile(); }
  } closer{this};
  QByteArray bytes;
  // Nothing is open when the file was missing. If it is still missing, the stored sections are
  // emptied, so a file deleted by others does not go on reading with its old content.
  if (!FFileStream.IsOpen()) {
    if (!QFileInfo::exists(DiskName())) FSections->Clear();
    return;
  }
  if (!FFileStream.ReadAll(bytes)) return;
  Parse(SplitFastIniLines(DecodeBytes(bytes)), true);
}

void TFastMemIniFile::Parse(const QStringList& lines, bool intoStored) {
  FSections->Clear();
  TFastStringList& target = intoStored ? *FSections : FSectionsNew;
  TFastStringList* current = nullptr;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      const int at = target.AddObject(line.mid(1, line.size() - 2).trimmed(),
                                      std::make_unique<TFastStringList>());
      current = target.Objects(at);
      continue;
    }
    // Lines before the first heading belong to no section and are dropped.
    if (current) current->Add(line);
  }
}

// ---- reading ----

bool TFastMemIniFile::MarkedForDeletion(const QString& Section) const {
  return FSectionsToDelete.count(IniUpper(Section)) != 0;
}

const TFastStringList* TFastMemIniFile::SectionForRead(const QString& Section) const {
  // The pending copy is complete, so it alone answers: a key deleted in it stays absent though the
  // stored section still has it.
  if (const int i = FSectionsNew.IndexOf(Section); i >= 0) return FSectionsNew.Objects(i);
  if (MarkedForDeletion(Section)) return nullptr;
  const int i = FSections->IndexOf(Section);
  return i >= 0 ? FSections->Objects(i) : nullptr;
}

QString TFastMemIniFile::ReadString(const QString& Section, const QString& Ident,
                                    const QString& Default) {
  const TFastStringList* section = SectionForRead(Section);
  if (!section) return Default;
  const int i = section->IndexOfName(Ident);
  return i < 0 ? Default : GetValuePart(section->Strings(i));
}

void TFastMemIniFile::ReadSection(const QString& Section, QStringList& Strings) {
  Strings.clear();
  if (const TFastStringList* section = SectionForRead(Section))
    for (int i = 0; i < section->Count(); ++i) Strings.append(section->GetName(i));
}

void TFastMemIniFile::ReadSections(QStringList& Strings) {
  Strings.clear();
  for (int i = 0; i < FSections->Count(); ++i)
    if (!MarkedForDeletion(FSections->Strings(i))) Strings.append(FSections->Strings(i));
  for (int i = 0; i < FSectionsNew.Count(); ++i)
    if (FSections->IndexOf(FSectionsNew.Strings(i)) < 0) Strings.append(FSectionsNew.Strings(i));
}

void TFastMemIniFile::ReadSectionValues(const QString& Section, QStringList& Strings) {
  Strings.clear();
  if (const TFastStringList* section = SectionForRead(Section)) Strings = section->AsStrings();
}

bool TFastMemIniFile::SectionExists(const QString& Section) {
  QStringList names;
  ReadSection(Section, names);
  return !names.isEmpty();
}

bool TFastMemIniFile::ValueExists(const QString& Section, const QString& Ident) {
  QStringList names;
  ReadSection(Section, names);
  const QString key = IniUpper(Ident);
  for (const QString& name : names)
    if (IniUpper(name) == key) return true;
  return false;
}

int TFastMemIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) {
  const QString text = ReadString(Section, Ident, QString());
  if (text.isEmpty()) return Default;
  bool ok = false;
  // A "$" starts a hexadecimal number, read as unsigned so that all 32 bits fit: "$1F" gives 31
  // and "$FFFFFFFF" gives -1.
  const int value =
      text.startsWith(u'$') ? static_cast<int>(text.mid(1).toUInt(&ok, 16)) : text.toInt(&ok, 10);
  return ok ? value : Default;
}

bool TFastMemIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

double TFastMemIniFile::ReadFloat(const QString& Section, const QString& Ident, double Default) {
  QString text = ReadString(Section, Ident, QString());
  if (text.isEmpty()) return Default;
  if (FFormatSettings.DecimalSeparator != u'.') {
    // With a comma as the separator "1,5" gives 1.5, but "1.5" gives Default.
    if (text.contains(u'.')) return Default;
    text.replace(FFormatSettings.DecimalSeparator, u'.');
  }
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? value : Default;
}

namespace {

QDate ParseFastIniDate(const QString& text, const QString& format) {
  QDate date = QDate::fromString(text, format);
  if (!date.isValid()) date = QDate::fromString(text, QStringLiteral("d-M-yyyy"));
  return date;
}

QTime ParseFastIniTime(const QString& text, const QString& format) {
  QTime time = QTime::fromString(text, format);
  if (!time.isValid()) time = QTime::fromString(text, QStringLiteral("h:m:s"));
  if (!time.isValid()) time = QTime::fromString(text, QStringLiteral("h:m"));
  return time;
}

}  // namespace

QDate TFastMemIniFile::ReadDate(const QString& Section, const QString& Ident,
                                const QDate& Default) {
  const QString text = ReadString(Section, Ident, QString());
  if (text.isEmpty()) return Default;
  const QDate date = ParseFastIniDate(text, FFormatSettings.ShortDateFormat);
  return date.isValid() ? date : Default;
}

QTime TFastMemIniFile::ReadTime(const QString& Section, const QString& Ident,
                                const QTime& Default) {
  const QString text = ReadString(Section, Ident, QString());
  if (text.isEmpty()) return Default;
  const QTime time = ParseFastIniTime(text, FFormatSettings.LongTimeFormat);
  return time.isValid() ? time : Default;
}

QDateTime TFastMemIniFile::ReadDateTime(const QString& Section, const QString& Ident,
                                        const QDateTime& Default) {
  const QString text = ReadString(Section, Ident, QString());
  if (text.isEmpty()) return Default;
  // The first blank parts date and time, so the date format must not contain one. A text without a
  // blank is a date at midnight, the form WriteDateTime uses for midnight.
  const qsizetype blank = text.indexOf(u' ');
  const QDate date =
      ParseFastIniDate(blank < 0 ? text : text.left(blank), FFormatSettings.ShortDateFormat);
  if (!date.isValid()) return Default;
  if (blank < 0) return QDateTime(date, QTime(0, 0));
  const QTime time = ParseFastIniTime(text.mid(blank + 1), FFormatSettings.LongTimeFormat);
  return time.isValid() ? QDateTime(date, time) : Default;
}

// ---- writing ----

void TFastMemIniFile::PutLine(TFastStringList& section, const QString& line) {
  // A line of the same name is replaced in its place, so the order of the keys holds and a name
  // put twice stays one line.
  const int i = section.IndexOfName(GetNamePart(line));
  if (i >= 0)
    section.SetStrings(i, line);
  else
    section.Add(line);
}

// UpdateSections puts a pending section in place of the stored one as a whole, so the copy must
// start with all stored lines; an empty start would lose the keys not written. A section marked
// for deletion does start empty.
TFastStringList& TFastMemIniFile::PendingSection(const QString& Section) {
  if (const int i = FSectionsNew.IndexOf(Section); i >= 0) return *FSectionsNew.Objects(i);
  auto copy = std::make_unique<TFastStringList>();
  if (!MarkedForDeletion(Section))
    if (const int i = FSections->IndexOf(Section); i >= 0) copy->Assign(*FSections->Objects(i));
  return *FSectionsNew.Objects(FSectionsNew.AddObject(Section, std::move(copy)));
}

void TFastMemIniFile::WriteString(const QString& Section, const QString& Ident,
                                  const QString& Value) {
  // The deletion must be merged first: the merge drops pending sections of a marked name too, so a
  // value written beside the mark would be lost.
  if (MarkedForDeletion(Section)) UpdateSections();
  // An unchanged value makes nothing pending and so causes no writing of the file. ValueExists is
  // needed since a missing key also reads as empty: writing an empty value to a new key must still
  // add it.
  if (ValueExists(Section, Ident) && ReadString(Section, Ident, QString()) == Value) return;
  PutLine(PendingSection(Section), Ident + u'=' + Value);
}

void TFastMemIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
  WriteString(Section, Ident, QString::number(Value));
}

void TFastMemIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value) {
  WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFastMemIniFile::WriteFloat(const QString& Section, const QString& Ident, double Value) {
  QString text = QString::number(Value, 'g', 15);
  if (FFormatSettings.DecimalSeparator != u'.')
    text.replace(u'.', FFormatSettings.DecimalSeparator);
  WriteString(Section, Ident, text);
}

void TFastMemIniFile::WriteDate(const QString& Section, const QString& Ident, const QDate& Value) {
  WriteString(Section, Ident, Value.toString(FFormatSettings.ShortDateFormat));
}

void TFastMemIniFile::WriteTime(const QString& Section, const QString& Ident, const QTime& Value) {
  WriteString(Section, Ident, Value.toString(FFormatSettings.LongTimeFormat));
}

void TFastMemIniFile::WriteDateTime(const QString& Section, const QString& Ident,
                                    const QDateTime& Value) {
  QString text = Value.date().toString(FFormatSettings.ShortDateFormat);
  if (Value.time() != QTime(0, 0))
    text += u' ' + Value.time().toString(FFormatSettings.LongTimeFormat);
  WriteString(Section, Ident, text);
}

void TFastMemIniFile::WriteSectionValues(const QString& Section, const QStringList& Strings) {
  if (MarkedForDeletion(Section)) UpdateSections();
  TFastStringList& copy = PendingSection(Section);
  // The given lines replace the whole section. Through PutLine the last value of a repeated name
  // wins in the first one's place: a=1, b=2, a=3 gives a=3, b=2.
  copy.Clear();
  for (const QString& line : Strings) PutLine(copy, line);
}

void TFastMemIniFile::EraseSection(const QString& Section) {
  if (!SectionExists(Section)) return;
  for (int i = FSectionsNew.IndexOf(Section); i >= 0; i = FSectionsNew.IndexOf(Section))
    FSectionsNew.Delete(i);
  FSectionsToDelete.emplace(IniUpper(Section), Section);
}

void TFastMemIniFile::DeleteKey(const QString& Section, const QString& Ident) {
  if (!ValueExists(Section, Ident)) return;
  TFastStringList& copy = PendingSection(Section);
  if (const int i = copy.IndexOfName(Ident); i >= 0) copy.Delete(i);
}

void TFastMemIniFile::RenameSection(const QString& OldName, const QString& NewName) {
  QStringList lines;
  // The lines are read before the old section is erased, as a marked section reads as empty. With
  // an empty NewName the section is only erased.
  ReadSectionValues(OldName, lines);
  if (!NewName.isEmpty()) WriteSectionValues(NewName, lines);
  EraseSection(OldName);
}

void TFastMemIniFile::Clear() { FSections->Clear(); }

void TFastMemIniFile::ClearNew() {
  FSectionsNew.Clear();
  FSectionsToDelete.clear();
}

bool TFastMemIniFile::GetModified() const {
  return FSectionsNew.Count() > 0 || !FSectionsToDelete.empty();
}

void TFastMemIniFile::SetModified(bool value) {
  // True copies every listed section into the pending layer, which gives UpdateFile something to
  // write without a change of value. False drops nothing; ClearNew does that.
  if (!value) return;
  QStringList names;
  ReadSections(names);
  for (const QString& name : names) {
    QStringList lines;
    ReadSectionValues(name, lines);
    WriteSectionValues(name, lines);
  }
}

// ---- merging and writing the file ----

void TFastMemIniFile::UpdateSections() {
  // A file changed by others is loaded first, so that the deletions and pending sections below go
  // on top of its new content.
  if (!FMemoryMode && CurrentStamp() != FFileStamp) Load();
  for (const auto& [upper, name] : FSectionsToDelete) {
    for (int i = FSections->IndexOf(name); i >= 0; i = FSections->IndexOf(name))
      FSections->Delete(i);
    for (int i = FSectionsNew.IndexOf(name); i >= 0; i = FSectionsNew.IndexOf(name))
      FSectionsNew.Delete(i);
  }
  FSectionsToDelete.clear();
  for (int i = 0; i < FSectionsNew.Count(); ++i) {
    const QString& name = FSectionsNew.Strings(i);
    // Of several pending sections with one name only the first is merged; a later one would
    // otherwise overwrite it.
    bool first = true;
    for (int j = 0; j < i && first; ++j)
      first = IniUpper(FSectionsNew.Strings(j)) != IniUpper(name);
    if (!first) continue;
    if (const int at = FSections->IndexOf(name); at >= 0) {
      FSections->Objects(at)->Assign(*FSectionsNew.Objects(i));
    } else {
      auto copy = std::make_unique<TFastStringList>();
      copy->Assign(*FSectionsNew.Objects(i));
      FSections->AddObject(name, std::move(copy));
    }
  }
}

bool TFastMemIniFile::Refresh() {
  if (FMemoryMode || CurrentStamp() == FFileStamp) return false;
  UpdateSections();
  return true;
}

void TFastMemIniFile::UpdateFile() {
  if (!Modified() || FMemoryMode) return;
  OpenForWrite();
  struct TCloser {
    TFastMemIniFile* self;
    ~TCloser() { self->CloseFile(); }
  } closer{this};
  // The merge runs under the exclusive lock, so no other program that respects the lock can write
  // between the rereading and the writing.
  UpdateSections();
  QStringList lines;
  GetStrings(lines);
  if (!FFileStream.Replace(EncodeText(JoinFastIniLines(lines))))
    throw vaxo::Exception((QStringLiteral("Nie można zapisać pliku \"") + DiskName() +
                           QStringLiteral("\". ") + FFileStream.ErrorText())
                              .toStdString());
  // Reached only after a successful writing: on an exception the pending sections remain for
  // another UpdateFile. The new stamp keeps this writing from looking like a foreign change.
  ClearNew();
  FFileStamp = CurrentStamp();
}

// ---- texts ----

namespace {

void AppendFastIniSections(const TFastStringList& sections, QStringList& List) {
  for (int i = 0; i < sections.Count(); ++i) {
    List.append(u'[' + sections.Strings(i) + u']');
    if (const TFastStringList* lines = sections.Objects(i)) List.append(lines->AsStrings());
    List.append(QString());
  }
}

}  // namespace

void TFastMemIniFile::GetStrings(QStringList& List) const {
  AppendFastIniSections(*FSections, List);
}

void TFastMemIniFile::GetStringsNew(QStringList& List) const {
  AppendFastIniSections(FSectionsNew, List);
}

void TFastMemIniFile::SetStrings(const QStringList& List) { Parse(List, false); }

QString TFastMemIniFile::GetText() const {
  QString text;
  for (int i = 0; i < FSections->Count(); ++i) {
    text += u'[' + FSections->Strings(i) + QStringLiteral("]\r\n");
    if (const TFastStringList* lines = FSections->Objects(i))
      text += JoinFastIniLines(lines->AsStrings());
  }
  return text;
}

void TFastMemIniFile::SetText(const QString& text) { SetStrings(SplitFastIniLines(text)); }

void TFastMemIniFile::SetStringsNew(const QStringList& List, bool AClear) {
  if (AClear) FSections->Clear();
  QString section;
  bool selected = false;
  for (const QString& line : List) {
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.mid(1, line.size() - 2).trimmed();
      selected = true;
    } else if (selected) {
      WriteString(section, GetNamePart(line), GetValuePart(line));
    }
  }
}

int TFastMemIniFile::UpdateFileNew(const QString& AFileName) {
  if (FMemoryMode) return 1;
  const QFileInfo info(AFileName);
  if (!QDir().mkpath(info.absolutePath())) return 0;
  QStringList lines;
  // Only the pending sections go to the other file, each complete with its unchanged keys. They
  // stay pending here, and the remembered stamp is untouched.
  GetStringsNew(lines);
  WriteNewFile(info.absoluteFilePath(), EncodeText(JoinFastIniLines(lines)), nullptr);
  return 1;
}

void TFastMemIniFile::LoadValuesNew(const QString& AFileName) {
  QFile file(AFileName);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  // DecodeBytes may set the encoding from the foreign file; restoring it keeps the own file's
  // encoding for the next writing.
  const TIniEncoding own = FInternalEncoding;
  const QString text = DecodeBytes(bytes);
  FInternalEncoding = own;
  SetStringsNew(SplitFastIniLines(text), false);
}

// The open is held until Unlock, so UpdateFile calls in between reuse it and no other holder of
// the lock gets in. A second Lock adds nothing, and one Unlock releases.
bool TFastMemIniFile::Lock() {
  if (LockCount > 0) return true;
  OpenForWrite();
  ++LockCount;
  return true;
}

void TFastMemIniFile::Unlock() {
  if (LockCount == 0) return;
  --LockCount;
  CloseFile();
}

}  // namespace app
