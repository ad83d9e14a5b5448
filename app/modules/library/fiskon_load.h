#pragma once
// The tax-office directory, an optional outside module ("Fiskon.so"): the
// tax offices' choice list and the lookups between office code, account
// and head of office. The module is looked for once per run; each entry is
// bound on its first use. Without the module or an entry, the lists are
// nil and the texts empty.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/modules/bridge/code_tables.h"
#include "shared/module_loader.h"

namespace app::fiskon {

inline constexpr const char* kFiskonFileName = "Fiskon.so";

class TGlobalRec {
 public:
  // The program's folder, where the module is looked for first.
  explicit TGlobalRec(QString ProgramDir);

  // True when the module is loaded; tried once, later calls give the first
  // outcome. Unless Silent, a failure is shown in an error box.
  bool LoadLib(bool Silent, QString& ErrorText);

  const TRTabWyboru* TabWyboru_USNazwaWS(bool Silent, QString& ErrorText);
  int ileRek_USNazwaWS(bool Silent, QString& ErrorText);
  QString DajNaczelnikaUSWgKontaWS(const QString& Konto, bool Silent, QString& ErrorText);
  QString DajNaczelnikaUSWgKoduWS(const QString& Kod, bool Silent, QString& ErrorText);
  QString DajKontoUSWgNazwyWS(const QString& Nazwa, bool Silent, QString& ErrorText);
  QString DajKodUSWgNazwyNaczelnikaUSWS(const QString& Naczelnik, bool Silent, QString& ErrorText);

 private:
  using TTextFunc = void (*)(char* Result, std::size_t Capacity, std::size_t* Length,
                             const char* Key);
  QString CallText(const char* Name, TTextFunc& Fn, const QString& Key, bool Silent,
                   QString& ErrorText);
  template <typename Fn>
  bool BindEntry(const char* Name, Fn& Entry, bool Silent, QString& ErrorText);

  QString FProgramDir;
  bool FTried = false;
  bool FLoaded = false;
  QString FLoadError;
  vaxo::Module FModule;
  const TRTabWyboru* (*FTabWyboru)() = nullptr;
  std::int32_t (*FIleRek)() = nullptr;
  TTextFunc FNaczelnikWgKonta = nullptr, FNaczelnikWgKodu = nullptr, FKontoWgNazwy = nullptr,
            FKodWgNaczelnika = nullptr;
};

// The program-wide directory, made on first need over the program's folder.
TGlobalRec& GlobalRec();
// Replaces it (tests; nullptr: made again on next need).
void SetGlobalRec(std::unique_ptr<TGlobalRec> Rec);

// The plain forms the modules use: not silent.
const TRTabWyboru* TabWyboru_USNazwaWS();
int ileRek_USNazwaWS();
QString DajNaczelnikaUSWgKontaWS(const QString& Konto);
QString DajNaczelnikaUSWgKoduWS(const QString& Kod);
QString DajKontoUSWgNazwyWS(const QString& Nazwa);
QString DajKodUSWgNazwyNaczelnikaUSWS(const QString& Naczelnik);

}  // namespace app::fiskon
