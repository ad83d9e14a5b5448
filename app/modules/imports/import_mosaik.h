#pragma once
// This year's annual returns made from the monthly PIT-5 and PIT-5L forms
// that the tax program Fiscora/Mosaik exports for the accounting program
// Ledgora: a PIT-36 or PIT-36L of the taxpayer, for spouses one joint PIT-36
// or the returns of each, with PIT/B for business and partnership income,
// PIT/O for other deductions and PIT/D for the housing relief.
//
// Both persons' exports are read whole before anything is converted, and
// the result is taken only when both went through: a damaged export leaves
// nothing made and says which file and line.
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/modules/imports/import_result.h"
#include "app/modules/imports/mosaik_export.h"

namespace app {

// Ledgora's data folder as the program's settings give it (section
// "Folders": "LDQDataDir", else the program folder "LDQDir"), with a
// trailing "/"; empty when neither is set.
QString MosaikLedgoraDataDir();

// The returns the user asked for.
enum class TMosaikZeznania {
  kPodatnika,  // the taxpayer's own
  kWspolne,    // spouses jointly
  kOsobne,     // spouses each their own
  kSamotne,    // single parent
};

class TImportMosaik {
 public:
  TImportMosaik();
  virtual ~TImportMosaik();
  TImportMosaik(const TImportMosaik&) = delete;
  TImportMosaik& operator=(const TImportMosaik&) = delete;

  // Ledgora's data folder, with a trailing "/": the exports lie in its
  // "MOSAIK" folder, the taxpayers' data in its sub-folders.
  QString LedgoraDataDir;
  TMosaikZeznania Zeznania = TMosaikZeznania::kPodatnika;
  // The chosen export of the taxpayer [0] and the spouse [1]; empty: none.
  std::array<QString, 2> FileName;

  // Reads the chosen exports and makes the returns. False, with the reason
  // in Error(), when an export was refused; nothing is made then.
  bool CzytajDane();
  const QString& Error() const { return FError; }
  // What the import did, as HTML fragments of the import report, in order.
  const QStringList& Raport() const { return FRaport; }

  const TSetDocs& Docs() const { return *FDocs; }
  TTypRozliczenia SposRozlicz() const { return FSposRozlicz; }
  const QStringList& LinkSymbolData() const { return FLinkSymbolData; }
  const TRKwoty& RKwoty() const { return FRKwoty; }

  // The exports of the year in the folder's "MOSAIK" folder, as lines of
  // the full path, "=" and the display text. A file that cannot be read as
  // an export is left out.
  static QStringList ExportList(const QString& LedgoraDataDir);
  // Appends the export to "archiwum.txt" beside it (the "MOSAIK" folder)
  // and deletes it; false when the archive could not be written, and the
  // export then stays.
  static bool ArchiveExportFile(const QString& Path);
  // The words for taxpayer, spouse and married couple in the text, in
  // nominative, genitive and dative, turned into those of the person (0 the
  // taxpayer, 1 the spouse), keeping their capitals.
  static QString ReplacePersonWords(const QString& Text, int Person);

 protected:
  // The export of person p (0 the taxpayer, 1 the spouse), read whole; none
  // when the person has none. By default the export chosen by its name.
  virtual std::optional<TMosaikExport> TworzIniFile(int p);
  // Converts one form entry of person p (0 or 1) under its alias.
  virtual void KonwertujFormularz(const TMosaikExport& File, const TMosaikForm& Form,
                                  const QString& Alias, int p);

 private:
  struct TOsoba;
  void Clear();
  void CzytajOsobe(const TMosaikExport& File, int p);
  void CzytajIdentyfikacje(const TMosaikExport& File, int p);
  void CzytajZaliczki(const TMosaikExport& File, int p);
  void DodajLinki(const TMosaikForm& Form, int p);
  void Figury(const TMosaikExport& File, const TMosaikForm& Form, bool pit5, int p);
  void GrupaDzialalnosci(const TMosaikExport& File, const TMosaikForm& Form, int b, int p);
  TDoc* NowyDokument(const QString& Symbol, const QString& Alias);
  TDoc* PITB(int p, int copy);
  TDoc* PITO(int p);
  TDoc* PITD();
  void UstawGrupeRozliczenia(TDoc& Doc, TTypRozliczenia Kind);
  void FillReturns();
  void Najem(int p, TDoc* Doc, bool SpouseSide);
  void Zaliczki(int p, TDoc* Doc, bool SpouseSide);
  void UzupelnijPIT36(int p, TDoc* Doc, bool SpouseSide);
  void UzupelnijPIT36L(int p);
  bool WspolneBezPIT36L() const;

  std::unique_ptr<TSetDocs> FDocs;
  TTypRozliczenia FSposRozlicz = trPodatnika;
  QStringList FLinkSymbolData;
  TRKwoty FRKwoty;
  QStringList FRaport;
  QString FError;
  QStringList FKody;  // "kody" of Ledgora's "sPodat.ini"
  std::vector<std::unique_ptr<TOsoba>> FOsoby;
  TDoc* FDocPITD = nullptr;
};

}  // namespace app
