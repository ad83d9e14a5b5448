#include "app/framework/ini/ini_file.h"

#include <QLocale>

#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {

namespace {

constexpr int kIniRecordMaxLength = 255;
constexpr int kIniValueListMaxLength = 255;
constexpr int kIniFloatMaxLength = 40;

// Accepts decimal or 0x-prefixed text: "0x1F" gives 31. Hex digits are read as unsigned and then
// converted, so "0xFFFFFFFF" gives -1. The prefix is looked for before trimming, so only the
// decimal form may have spaces around it. On failure `value` becomes 0, which ReadRecord relies
// on.
bool ParseIniInteger(const QString& text, int& value) {
  bool ok = false;
  if (text.size() >= 3 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
    value = static_cast<int>(text.mid(2).toUInt(&ok, 16));
  else
    value = text.trimmed().toInt(&ok, 10);
  return ok;
}

// Zero or more decimals give fixed notation, so 3.5 with 2 decimals is "3.50". A negative count
// gives the shortest exponent form that reads back as the same double.
QString IniFloatText(signed char decimals, long double value) {
  if (decimals >= 0) return QString::number(static_cast<double>(value), 'f', decimals);
  return QString::number(static_cast<double>(value), 'e', QLocale::FloatingPointShortest);
}

}  // namespace

TIniFile::TIniFile(const QString& FileName) : TIniFile(FileName, 0) {}

TIniFile::TIniFile(const QString& FileName, int AParam)
    : FFileName(FileName),
      listaIni(&PlikiIni().OtworzPlik(FileName, nullptr, AParam | kIniOpenedByCreate)) {}

// FFileName stays empty, and the destructor closes the entry under that same empty name. Nameless
// objects therefore share one register entry, and opening it replaces what it held.
TIniFile::TIniFile(TStringsTag, const QStringList& Strings, int AParam)
    : listaIni(&PlikiIni().OtworzPlik(QString(), &Strings, AParam | kIniClearOnOpen)) {}

TIniFile TIniFile::CreateStrings(const QStringList& Strings, int AParam) {
  // The object is built directly in the caller's place. The class can't be copied, since each
  // object stands for one opening that its destructor closes.
  return TIniFile(TStringsTag{}, Strings, AParam);
}

TIniFile::~TIniFile() {
  // The last close writes the file; its failures have been shown to the
  // user by then and must not leave a destructor.
  try {
    PlikiIni().ZamknijPlik(FFileName);
  } catch (...) {
  }
}

// Passing true writes even a content opened with kIniNeverSave. The nameless content has no disk
// name, so for it this only resets the change flag.
void TIniFile::Flush() { listaIni->Zapisz(listaIni->DiskName(), true); }

void TIniFile::Written() {
  if (SaveChange) Flush();
}

QString TIniFile::ReadString(const QString& Section, const QString& Ident,
                             const QString& DefValue) {
  listaIni->noKey = true;
  if (Ident.isEmpty()) return DefValue;
  const tDaneSekcji* section = listaIni->FindSection(Full(Section));
  listaIni->noSection = section == nullptr;
  if (!section) return DefValue;
  const int position = section->IndexOfKey(AnsiLimited(Ident));
  if (position < 0) return DefValue;
  listaIni->noKey = false;
  return GetValuePart(section->Line(position));
}

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
  tDaneSekcji& section = listaIni->SectionForWrite(Full(Section));
  const QString line = AnsiLimited(Ident + u'=' + Value);
  // The key is taken from the finished line, not from Ident, so the search uses the key that the
  // stored line will really have. An Ident of "a=b" is therefore stored and found under "a".
  const int position = section.IndexOfKey(GetNamePart(line));
  if (position >= 0) {
    // Writing a value that is already there doesn't mark a change, so it causes no save.
    if (section.Line(position) != line) {
      section.SetLine(position, line);
      listaIni->bylaZmiana = true;
    }
  } else {
    section.Add(line);
    listaIni->bylaZmiana = true;
  }
  Written();
}

int TIniFile::ReadInteger(const QString& Section, const QString& Ident, int DefValue) {
  int value = 0;
  // The default covers a missing key as well as text that is not a number, such as an empty value
  // or "abc".
  return ParseIniInteger(ReadString(Section, Ident, QString()), value) ? value : DefValue;
}

void TIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
  WriteString(Section, Ident, QString::number(Value));
}

long double TIniFile::ReadFloat(const QString& Section, const QString& Ident,
                                long double DefValue) {
  const QString raw = ReadString(Section, Ident, QString());
  // The flag tells a missing key from an empty value, which ReadString returns alike. It must be
  // tested before another read on this content changes it.
  if (listaIni->noKey) return DefValue;
  QString text = raw.left(kIniFloatMaxLength);
  // Only the first comma becomes a point, so "12,5" reads as 12.5, while text with two commas
  // fails to parse and gives the default.
  if (const qsizetype comma = text.indexOf(u','); comma >= 0) text[comma] = u'.';
  text = StripSpaces(text);
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? static_cast<long double>(value) : DefValue;
}

void TIniFile::WriteFloat(const QString& Section, const QString& Ident, signed char Decimals,
                          long double Value) {
  WriteString(Section, Ident, IniFloatText(Decimals, Value));
}

bool TIniFile::ReadBool(const QString& Section, const QString& Ident, bool DefValue) {
  // Any number other than 0 is true. A word such as "true" is not a number and gives DefValue.
  return ReadInteger(Section, Ident, DefValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value) {
  WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::ReadSections(QStringList& Strings) {
  for (const auto& [upper, section] : listaIni->Sections()) {
    const QString& header = section->Header();
    const QString name = header.mid(1, header.size() - 2);
    if (FSubFileName.isEmpty())
      Strings.append(name);
    else if (upper.startsWith(FSubFileName))
      Strings.append(name.mid(FSubFileName.size()));
  }
}

void TIniFile::FindSections(const QString& Ident, QStringList& Strings) {
  QStringList names;
  ReadSections(names);
  for (const QString& name : names)
    if (const tDaneSekcji* section = listaIni->FindSection(Full(name));
        section && section->IndexOfKey(AnsiLimited(Ident)) >= 0)
      Strings.append(name);
}

void TIniFile::ReadSection(const QString& Section, QStringList& Strings) {
  if (const tDaneSekcji* section = listaIni->FindSection(Full(Section)))
    for (int i = 0; i < section->Count(); ++i)
      if (!section->Line(i).isEmpty()) Strings.append(section->GetName(i));
}

void TIniFile::ReadValues(const QString& Section, QStringList& Strings) {
  if (const tDaneSekcji* section = listaIni->FindSection(Full(Section)))
    for (const QString& line : section->Lines())
      if (line.contains(u'=')) Strings.append(GetValuePart(line).left(kIniValueListMaxLength));
}

void TIniFile::ReadSectionValues(const QString& Section, QStringList& Strings) {
  if (const tDaneSekcji* section = listaIni->FindSection(Full(Section)))
    for (const QString& line : section->Lines())
      if (!line.isEmpty()) Strings.append(line);
}

void TIniFile::WriteSectionValues(const QString& Section, const QStringList& Strings) {
  // SaveChange is held off so that the lines cause one flush at the end instead of one each.
  const bool saveChange = SaveChange;
  SaveChange = false;
  for (const QString& line : Strings) WriteString(Section, GetNamePart(line), GetValuePart(line));
  SaveChange = saveChange;
  Written();
}

void TIniFile::EraseSection(const QString& Section) {
  listaIni->EraseSection(Full(Section));
  Written();
}

void TIniFile::ClearSection(const QString& Section) {
  listaIni->EraseSection(Full(Section));
  listaIni->SectionForWrite(Full(Section));
  // Erasing marks a change only if the section existed. A section newly created empty has to be
  // marked here.
  listaIni->bylaZmiana = true;
  Written();
}

void TIniFile::RenameSection(const QString& SectionOld, const QString& sectionNew) {
  if (SectionOld == sectionNew) return;
  const QString oldName = Full(SectionOld);
  const QString newName = Full(sectionNew);
  if (!listaIni->FindSection(newName)) {
    if (listaIni->FindSection(oldName)) listaIni->MoveSection(oldName, newName);
  } else {
    // When the new name is taken, the old lines are written over that section: "k=1" moved into
    // "k=2" and "m=3" leaves "k=1" and "m=3".
    QStringList lines;
    ReadSectionValues(SectionOld, lines);
    // WriteSectionValues flushes by itself when SaveChange is on. Holding it off keeps a state
    // with both sections from being written before the old one is erased.
    const bool saveChange = SaveChange;
    SaveChange = false;
    WriteSectionValues(sectionNew, lines);
    SaveChange = saveChange;
    listaIni->EraseSection(oldName);
    listaIni->bylaZmiana = true;
  }
  Written();
}

void TIniFile::DeleteKey(const QString& Section, const QString& Ident) {
  if (tDaneSekcji* section = listaIni->FindSection(Full(Section))) {
    const int position = section->IndexOfKey(AnsiLimited(Ident));
    if (position >= 0) {
      section->DeleteKey(position);
      listaIni->bylaZmiana = true;
    }
  }
  Written();
}

bool TIniFile::SectionExists(const QString& Section) {
  ReadString(Section, QStringLiteral("x"), QString());
  return !listaIni->noSection;
}

int TIniFile::SectionCount(const QString& Section) {
  const tDaneSekcji* section = listaIni->FindSection(Full(Section));
  return section ? section->Count() : 0;
}

QString TIniFile::LineSection(const QString& Section, int Position) {
  const tDaneSekcji* section = listaIni->FindSection(Full(Section));
  if (!section || Position < 0 || Position >= section->Count()) return QString();
  return section->Line(Position);
}

void TIniFile::CopySection(const QString& Section, TIniFile* iniFileFrom,
                           const QString& SectionFrom) {
  // The lines are gathered before any is written, so source and target may belong to the same
  // object. Keys of the target that the source lacks stay.
  QStringList lines;
  (iniFileFrom ? iniFileFrom : this)
      ->ReadSectionValues(SectionFrom.isEmpty() ? Section : SectionFrom, lines);
  WriteSectionValues(Section, lines);
}

void TIniFile::Clear() {
  if (FSubFileName.isEmpty()) {
    listaIni->ClearSections();
    return;
  }
  // The names are collected first because erasing while walking the sections would invalidate the
  // iteration. Only sections of the selected sub-file go.
  QStringList names;
  ReadSections(names);
  for (const QString& name : names) listaIni->EraseSection(Full(name));
}

// Reads the disk file again for every object that shares this content, and unsaved values are
// lost. The nameless content, having no disk file, ends up empty.
void TIniFile::Reload() { listaIni->Wczytaj(); }

void TIniFile::GetStringList(QStringList& Strings) {
  QStringList names;
  ReadSections(names);
  for (const QString& name : names) {
    if (!Strings.isEmpty()) Strings.append(QString());
    Strings.append(u'[' + name + u']');
    ReadSectionValues(name, Strings);
  }
}

void TIniFile::LoadFromStrings(const QStringList& Strings) {
  listaIni->LoadFromStrings(Strings);
  // Lines loaded into an empty content are as much a change as lines that
  // replace a full one, which the clearing already marked: both are saved.
  if (!listaIni->Sections().empty()) listaIni->bylaZmiana = true;
  Written();
}

void TIniFile::SaveToStrings(QStringList& Strings) {
  // Works on the whole content whatever sub-file is selected, with the headers as stored.
  for (const auto& [upper, section] : listaIni->Sections()) {
    Strings.append(section->Header());
    Strings.append(section->Lines());
  }
}

void TIniFile::WriteRecord(const QString& Section, const QString& Ident,
                           const std::vector<TIniRecordValue>& Values) {
  QString text;
  for (const TIniRecordValue& value : Values) {
    if (const int* i = std::get_if<int>(&value))
      text += QString::number(*i);
    else if (const bool* b = std::get_if<bool>(&value))
      text += *b ? u'1' : u'0';
    else if (const QChar* c = std::get_if<QChar>(&value))
      text += *c;
    else if (const long double* f = std::get_if<long double>(&value))
      text += IniFloatText(-1, *f);
    else
      text += std::get<QString>(value);
    // The last value gets its tab too: 5, true and "ab" give "5", "1" and "ab", each followed by a
    // tab. The whole text is then cut to 255 characters.
    text += u'\t';
  }
  WriteString(Section, Ident, text.left(kIniRecordMaxLength));
}

void TIniFile::ReadRecord(const QString& Section, const QString& Ident,
                          const std::vector<TIniRecordValue>& Samples,
                          std::vector<TIniRecordValue>& Slots) {
  if (Samples.size() != Slots.size()) throw vaxo::Exception("Niezgodna ilość parametrów");
  const QString text = ReadString(Section, Ident, QString());
  // A missing or empty record leaves the slots as they are, so the caller can fill them with
  // defaults beforehand.
  if (text.isEmpty()) return;
  qsizetype from = 0;
  for (size_t i = 0; i < Samples.size(); ++i) {
    // After the closing tab of a complete record `from` equals the text length, and further
    // samples read an empty part: 0, false, a null character or an empty string.
    const qsizetype tab = from <= text.size() ? text.indexOf(u'\t', from) : -1;
    const QString part = tab < 0 ? text.mid(from) : text.mid(from, tab - from);
    from = tab < 0 ? from : tab + 1;
    const TIniRecordValue& sample = Samples[i];
    int number = 0;
    if (std::holds_alternative<int>(sample)) {
      ParseIniInteger(part, number);
      Slots[i] = number;
    } else if (std::holds_alternative<bool>(sample)) {
      ParseIniInteger(part, number);
      // Only the low byte decides, so 256 reads as false and 257 as true.
      Slots[i] = static_cast<quint8>(number) != 0;
    } else if (std::holds_alternative<QChar>(sample)) {
      Slots[i] = part.isEmpty() ? QChar(0) : part[0];
    } else if (std::holds_alternative<long double>(sample)) {
      bool ok = false;
      const double value = QLocale::c().toDouble(part, &ok);
      Slots[i] = static_cast<long double>(ok ? value : 0.0);
    } else {
      Slots[i] = part.left(kIniRecordMaxLength);
    }
  }
}

void TIniFile::SelectSubFile(const QString& ASubFileName) {
  // The name is stored ready for use as a prefix: "abc" becomes "[ABC]", and Full turns "Dane"
  // into "[ABC]Dane". An empty name goes back to the whole content.
  FSubFileName = ASubFileName.isEmpty() ? QString() : u'[' + IniUpper(ASubFileName) + u']';
}

QString TIniFile::GetSubFileName() const {
  return FSubFileName.isEmpty() ? QString() : FSubFileName.mid(1, FSubFileName.size() - 2);
}

void TIniFile::LoadSubFile(TIniFile& IniFile, const QString& ASubName) {
  QStringList names;
  IniFile.ReadSections(names);
  for (const QString& name : names) {
    QStringList lines;
    IniFile.ReadSectionValues(name, lines);
    // Section "Dane" goes in as "[abc]Dane", the name under which it is found once
    // SelectSubFile("abc") is in force.
    WriteSectionValues(u'[' + ASubName + u']' + name, lines);
  }
}

void TIniFile::SaveSubFile(TIniFile& IniFile, const QString& ASubName) {
  const QString previous = GetSubFileName();
  // Restores the caller's selection on every way out, also when a read or write throws. `previous`
  // is declared earlier and so outlives the reference held here.
  struct TRestore {
    TIniFile& ini;
    const QString& name;
    ~TRestore() { ini.SelectSubFile(name); }
  } restore{*this, previous};
  SelectSubFile(ASubName);
  QStringList names;
  ReadSections(names);
  for (const QString& name : names) {
    QStringList lines;
    ReadSectionValues(name, lines);
    IniFile.WriteSectionValues(name, lines);
  }
}

}  // namespace app
