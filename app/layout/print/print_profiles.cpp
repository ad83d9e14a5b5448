#include "app/layout/print/print_profiles.h"

#include <QRegularExpression>
#include <algorithm>

#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/encodings.h"
#include "app/framework/util/text/text_routines.h"

namespace app {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString JoinLines(const QStringList& lines) {
  QString text;
  for (const QString& l : lines) text += l + kCrLf;
  return text;
}

QStringList SplitLines(const QString& text) {
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString Bool(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Name=Value lines; the first line of a name wins.
QString Value(const QStringList& lines, const QString& name, bool* found = nullptr) {
  for (const QString& l : lines) {
    const int eq = l.indexOf(QLatin1Char('='));
    if (eq >= 0 && l.left(eq) == name) {
      if (found) *found = true;
      return l.mid(eq + 1);
    }
  }
  if (found) *found = false;
  return QString();
}

// The registered name of a printer class.
QString PrinterClassNameOf(TKELT2LIBPrinterClass cls) {
  for (const char* name : {"TKELT2LIBPrinter", "TKELT2LIBPDFPrinter"})
    if (cls != nullptr && FindPrinterClass(QLatin1String(name)) == cls) return QLatin1String(name);
  return QString();
}

bool SortedByName(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

}  // namespace

QByteArray WriteProfileText(const TProfileSettings& s, const QString& PrinterID,
                            const QString& PrinterDriverID, const QStringList& AllLayers,
                            const QByteArray& PrinterData) {
  QStringList lines{QStringLiteral("PID=") + PrinterID,
                    QStringLiteral("PDID=") + PrinterDriverID,
                    QStringLiteral("DM=") + Bool(s.DualPageMode),
                    QStringLiteral("OF=") + Bool(s.OddFirstPrint),
                    QStringLiteral("FS=") + Bool(s.FormulsSeparate),
                    QStringLiteral("SP=") + Bool(s.StopAllPages),
                    QStringLiteral("RO=") + Bool(s.EvenInReverseOrderPrint),
                    QStringLiteral("CN=") + QString::number(s.CopiesNum),
                    QStringLiteral("CC=") + Bool(s.CopiesCollate),
                    QStringLiteral("PDFAL=") + Bool(s.PDFAutoLaunch),
                    QStringLiteral("PDFOF=") + Bool(s.PDFOpenFolder)};
  if (!AllLayers.isEmpty()) {
    QStringList items;
    for (const QString& layer : AllLayers)
      items << layer + QLatin1Char('=') + Bool(!s.LayersGiven || s.VisibleLayers.contains(layer));
    lines << QStringLiteral("LS=") + ToCommaText(items);
  }
  return StrToUtf8Hex(JoinLines(lines)) + ',' + PrinterData;
}

TProfileText ReadProfileText(const QByteArray& Data) {
  TProfileText t;
  const int comma = Data.indexOf(',');
  const QByteArray hex = comma >= 0 ? Data.left(comma) : Data;
  if (comma >= 0) t.PrinterData = Data.mid(comma + 1);
  const QStringList lines = SplitLines(Utf8HexToStr(hex));
  t.HasLines = !lines.isEmpty();
  TProfileSettings& s = t.Settings;
  const auto on = [&](const char* name) { return Value(lines, QLatin1String(name)) == u"1"; };
  bool found = false;
  s.DualPageMode = on("DM");
  s.OddFirstPrint = on("OF");
  const QString fs = Value(lines, QStringLiteral("FS"), &found);
  s.FormulsSeparate = found && fs == u"1";
  s.StopAllPages = on("SP");
  s.EvenInReverseOrderPrint = on("RO");
  bool number = false;
  const int copies = Value(lines, QStringLiteral("CN")).toInt(&number);
  s.CopiesNum = number ? copies : 1;
  s.CopiesCollate = on("CC");
  s.PDFAutoLaunch = on("PDFAL");
  const QString of = Value(lines, QStringLiteral("PDFOF"), &found);
  s.PDFOpenFolder = found ? of == u"1" : true;
  const QString layers = Value(lines, QStringLiteral("LS"), &found);
  s.LayersGiven = found;
  for (const QString& item : FromCommaText(layers))
    if (GetValuePart(item) == u"1") s.VisibleLayers << GetNamePart(item);
  t.PrinterID = Value(lines, QStringLiteral("PID"));
  t.PrinterDriverID = Value(lines, QStringLiteral("PDID"));
  return t;
}

void TPrintProfileList::Add(const QString& Name, TRProfileInfo Info) {
  FNames << Name;
  FProfiles.push_back(std::move(Info));
}

void TPrintProfileList::Update(const QStringList& Printers, const QString& DefaultPrinter,
                               const QByteArray& StoredList) {
  const QString remembered = ProfileID();
  FProfiles.clear();
  FNames.clear();
  const int before = FProfileIndex;
  Add(PdfProfileName(),
      {false, PdfProfileID(), FindPrinterClass(QStringLiteral("TKELT2LIBPDFPrinter")),
       PdfProfileID(), true});
  QStringList sorted = Printers;
  std::sort(sorted.begin(), sorted.end(), SortedByName);
  for (const QString& p : sorted)
    Add(p, {false, p, FindPrinterClass(QStringLiteral("TKELT2LIBPrinter")), p, true});
  FProfileIndex = -1;
  if (!StoredList.isEmpty()) {
    SetListData(StoredList);
  } else if (before < 0 && remembered.isEmpty()) {
    for (int i = 1; i < Count(); ++i)
      if (FProfiles[i].PrinterID == DefaultPrinter && !DefaultPrinter.isEmpty()) {
        FProfileIndex = i;
        break;
      }
  }
  if (FProfileIndex < 0) {
    SetProfileID(remembered);
    if (FProfileIndex < 0 && Count() > 0) FProfileIndex = 0;
  }
}

bool TPrintProfileList::SetProfileIndex(int Value) {
  if (Value == FProfileIndex || Value < 0 || Value >= Count()) return false;
  FProfileIndex = Value;
  return true;
}

QString TPrintProfileList::ProfileID() const {
  return FProfileIndex >= 0 && FProfileIndex < Count() ? FProfiles[FProfileIndex].ID : QString();
}

void TPrintProfileList::SetProfileID(const QString& Value) {
  for (int i = 0; i < Count(); ++i)
    if (FProfiles[i].ID == Value) {
      SetProfileIndex(i);
      return;
    }
}

int TPrintProfileList::IndexOfName(const QString& Name) const {
  for (int i = 0; i < Count(); ++i)
    if (FNames[i].compare(Name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QByteArray TPrintProfileList::ListData() const {
  QStringList lines, written;
  for (int i = 0; i < Count(); ++i) {
    const TRProfileInfo& p = FProfiles[i];
    if (written.contains(p.ID, Qt::CaseInsensitive)) continue;
    written << p.ID;
    QStringList items;
    if (p.Hide) items << QStringLiteral("HD=1");
    if (!p.Simple) {
      items << QStringLiteral("NAME=") + FNames[i];
      items << QStringLiteral("CN=") + PrinterClassNameOf(p.PrinterClass);
      items << QStringLiteral("PID=") + p.PrinterID;
    }
    lines << p.ID + QLatin1Char('=') + ToCommaText(items);
  }
  lines << QStringLiteral("SelectID=") + ProfileID();
  return StrToUtf8Hex(JoinLines(lines));
}

void TPrintProfileList::SetListData(const QByteArray& Data) {
  const QStringList lines = SplitLines(Utf8HexToStr(Data));
  std::vector<std::pair<QString, TRProfileInfo>> added;
  QString select;
  for (const QString& line : lines) {
    const QString name = GetNamePart(line);
    const QStringList items = FromCommaText(GetValuePart(line));
    if (name == u"SelectID") {
      select = GetValuePart(line);
      continue;
    }
    const bool hide = Value(items, QStringLiteral("HD")) == u"1";
    auto listed = std::find_if(FProfiles.begin(), FProfiles.end(),
                               [&](const TRProfileInfo& p) { return p.ID == name; });
    if (listed != FProfiles.end()) {
      listed->Hide = hide;
      continue;
    }
    // A profile whose printer class is unknown is dropped.
    const TKELT2LIBPrinterClass cls = FindPrinterClass(Value(items, QStringLiteral("CN")));
    if (cls == nullptr) continue;
    added.push_back({Value(items, QStringLiteral("NAME")),
                     {hide, name, cls, Value(items, QStringLiteral("PID")), false}});
  }
  std::stable_sort(added.begin(), added.end(),
                   [](const auto& a, const auto& b) { return SortedByName(a.first, b.first); });
  for (auto& [n, info] : added) Add(n, std::move(info));
  if (!select.isEmpty()) SetProfileID(select);
}

QString TPrintProfileList::ProposeNewName(const QString& PrinterName) const {
  QString name = QStringLiteral("Nowy %1").arg(PrinterName);
  for (int n = 1; IndexOfName(name) >= 0; ++n)
    name = QStringLiteral("Nowy(%1) %2").arg(n).arg(PrinterName);
  return name;
}

int TPrintProfileList::AddUserProfile(const QString& Name, const QString& PrinterID,
                                      TKELT2LIBPrinterClass PrinterClass) {
  Add(Name, {false, GetUniqueNameEx(true), PrinterClass, PrinterID, false});
  FProfileIndex = Count() - 1;
  return FProfileIndex;
}

bool TPrintProfileList::DeleteProfile(int Index) {
  if (Index < 0 || Index >= Count() || FProfiles[Index].Simple) return false;
  if (Index == FProfileIndex) FProfileIndex = Index > 0 ? Index - 1 : Index + 1;
  FProfiles.erase(FProfiles.begin() + Index);
  FNames.removeAt(Index);
  if (Index < FProfileIndex) --FProfileIndex;
  return true;
}

QString FormulPrintSetupID(const QString& ProfileID, const QString& FormSymbol, bool DualPageMode) {
  return ProfileID + (DualPageMode ? QStringLiteral("#DM#") : QStringLiteral("#")) + FormSymbol;
}

}  // namespace app
