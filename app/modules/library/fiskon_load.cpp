#include "app/modules/library/fiskon_load.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app::fiskon {
namespace {

// The module's rows are laid out as the program's choice-table rows.
static_assert(std::is_standard_layout_v<TRTabWyboru> &&
              offsetof(TRTabWyboru, flags) == 2 * sizeof(const char*));

std::unique_ptr<TGlobalRec>& Slot() {
  static std::unique_ptr<TGlobalRec> rec;
  return rec;
}

QString ModuleFileName() {
  const QString path = QCoreApplication::applicationFilePath();
  return path.isEmpty() ? QStringLiteral("Vaxo2018NG") : path;
}

}  // namespace

TGlobalRec::TGlobalRec(QString ProgramDir) : FProgramDir(std::move(ProgramDir)) {}

bool TGlobalRec::LoadLib(bool Silent, QString& ErrorText) {
  if (FTried) {
    ErrorText = FLoadError;
    return FLoaded;
  }
  FTried = true;
  // The program's folder, then the folder of the path it was started by.
  // A module is never looked for relative to the current folder, which any
  // file dialog may have changed and which may hold a planted file.
  QStringList paths{QDir(FProgramDir).filePath(QString::fromLatin1(kFiskonFileName))};
  const QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty() && QFileInfo(args.first()).isAbsolute())
    paths << QDir(QFileInfo(args.first()).absolutePath())
                 .filePath(QString::fromLatin1(kFiskonFileName));
  QStringList lines;
  for (const QString& path : paths) {
    const std::string resolved = vaxo::ResolvePathIgnoringCase(QDir::cleanPath(path).toStdString());
    if (!resolved.empty() && FModule.Load(resolved)) {
      FLoaded = true;
      FLoadError.clear();
      ErrorText.clear();
      return true;
    }
    const QString line =
        ModuleFileName() + QStringLiteral(": ") +
        (resolved.empty() ? QStringLiteral("Brak biblioteki urzędów skarbowych: ")
                          : QStringLiteral("Błąd ładowania biblioteki urzędów skarbowych: ")) +
        path;
    if (!lines.contains(line)) lines << line;
  }
  FLoadError = lines.join(QStringLiteral(",\r\n")) + u'.';
  ErrorText = FLoadError;
  if (!Silent)
    DialogService().MessageBox(nullptr, FLoadError, QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
  return false;
}

template <typename Fn>
bool TGlobalRec::BindEntry(const char* Name, Fn& Entry, bool Silent, QString& ErrorText) {
  if (Entry) return true;
  if (!LoadLib(Silent, ErrorText)) return false;
  return FModule.Bind(Name, Entry);
}

const TRTabWyboru* TGlobalRec::TabWyboru_USNazwaWS(bool Silent, QString& ErrorText) {
  return BindEntry("TabWyboru_USNazwaWS", FTabWyboru, Silent, ErrorText) ? FTabWyboru() : nullptr;
}

int TGlobalRec::ileRek_USNazwaWS(bool Silent, QString& ErrorText) {
  return BindEntry("ileRek_USNazwaWS", FIleRek, Silent, ErrorText) ? FIleRek() : 0;
}

QString TGlobalRec::CallText(const char* Name, TTextFunc& Fn, const QString& Key, bool Silent,
                             QString& ErrorText) {
  if (!BindEntry(Name, Fn, Silent, ErrorText)) return QString();
  const std::string key = Key.toStdString();
  std::vector<char> buffer(256);
  std::size_t length = 0;
  Fn(buffer.data(), buffer.size(), &length, key.c_str());
  if (length >= buffer.size()) {
    buffer.resize(length + 1);
    Fn(buffer.data(), buffer.size(), &length, key.c_str());
  }
  return QString::fromUtf8(buffer.data(), static_cast<qsizetype>(length));
}

QString TGlobalRec::DajNaczelnikaUSWgKontaWS(const QString& Konto, bool Silent,
                                             QString& ErrorText) {
  return CallText("DajNaczelnikaUSWgKontaWS", FNaczelnikWgKonta, Konto, Silent, ErrorText);
}
QString TGlobalRec::DajNaczelnikaUSWgKoduWS(const QString& Kod, bool Silent, QString& ErrorText) {
  return CallText("DajNaczelnikaUSWgKoduWS", FNaczelnikWgKodu, Kod, Silent, ErrorText);
}
QString TGlobalRec::DajKontoUSWgNazwyWS(const QString& Nazwa, bool Silent, QString& ErrorText) {
  return CallText("DajKontoUSWgNazwyWS", FKontoWgNazwy, Nazwa, Silent, ErrorText);
}
QString TGlobalRec::DajKodUSWgNazwyNaczelnikaUSWS(const QString& Naczelnik, bool Silent,
                                                  QString& ErrorText) {
  return CallText("DajKodUSWgNazwyNaczelnikaUSWS", FKodWgNaczelnika, Naczelnik, Silent, ErrorText);
}

TGlobalRec& GlobalRec() {
  if (!Slot()) Slot() = std::make_unique<TGlobalRec>(QCoreApplication::applicationDirPath());
  return *Slot();
}

void SetGlobalRec(std::unique_ptr<TGlobalRec> Rec) { Slot() = std::move(Rec); }

const TRTabWyboru* TabWyboru_USNazwaWS() {
  QString e;
  return GlobalRec().TabWyboru_USNazwaWS(false, e);
}
int ileRek_USNazwaWS() {
  QString e;
  return GlobalRec().ileRek_USNazwaWS(false, e);
}
QString DajNaczelnikaUSWgKontaWS(const QString& Konto) {
  QString e;
  return GlobalRec().DajNaczelnikaUSWgKontaWS(Konto, false, e);
}
QString DajNaczelnikaUSWgKoduWS(const QString& Kod) {
  QString e;
  return GlobalRec().DajNaczelnikaUSWgKoduWS(Kod, false, e);
}
QString DajKontoUSWgNazwyWS(const QString& Nazwa) {
  QString e;
  return GlobalRec().DajKontoUSWgNazwyWS(Nazwa, false, e);
}
QString DajKodUSWgNazwyNaczelnikaUSWS(const QString& Naczelnik) {
  QString e;
  return GlobalRec().DajKodUSWgNazwyNaczelnikaUSWS(Naczelnik, false, e);
}

}  // namespace app::fiskon
