#pragma once
// Reading a return saved by last year's program: every form of the file is
// converted through last year's calculation library (which alone knows last
// year's position numbers) into identification values, amounts carried into
// this year and, when asked, this year's forms that mirror last year's set.
//
// A file is read whole before anything is converted, and the result is
// taken over only when every form converted: a damaged or foreign file
// leaves the result as it was and says why.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>

#include "app/modules/imports/import_result.h"

namespace app {

class TVaxoUtilsGlobalRec;

// One form of last year's file.
struct TForm2017 {
  QString Symbol;     // upper case
  QString Alias;      // upper case; the symbol when the file gives none
  QStringList Lines;  // the field lines, "number=value,..."
};

// The most the blocks of a file of last year's program may hold once
// inflated, in MiB: its largest files, a joint return with every annex,
// hold a few MiB; a file past this is refused as it is read.
inline constexpr std::size_t kMaxFileMB2017 = 32;

// The forms of a file of last year's program; throws vaxo::Exception with
// a Polish text naming the file when it is not such a file or is damaged.
std::vector<TForm2017> ReadForms2017(const QString& FileName);

// Every analytic path of last year's forms that the import reads, each
// once: last year's library has to number all of them.
QStringList Import2017AnalyticPaths();

// The import's number parsing: blanks dropped, "," read as the decimal
// point; throws vaxo::Exception for a text that is no number.
Currency ParseImportAmount(const QString& Text);
double ParseImportFloat(const QString& Text);

class TImport2017 {
 public:
  TImport2017();
  virtual ~TImport2017();
  TImport2017(const TImport2017&) = delete;
  TImport2017& operator=(const TImport2017&) = delete;

  // Reads the file and converts its forms. False, with the reason in
  // Error(), when nothing could be taken; the result is then unchanged.
  virtual bool CzytajDane2017(const QString& FileName);
  const QString& Error() const { return FError; }

  // Whether this year's forms are made too.
  bool NewFormul = true;

  TSetDocs& Docs() { return *FDocs; }
  const TSetDocs& Docs() const { return *FDocs; }
  TTypRozliczenia SposRozlicz() const { return FSposRozlicz; }
  const QStringList& LinkSymbolData() const { return FLinkSymbolData; }
  const TRKwoty& RKwoty() const { return FRKwoty; }
  // What the file held that was not carried, each a sentence for the user.
  const QStringList& NotCarried() const { return FNotCarried; }

 protected:
  // Converts one form; last year's library is bound for the length of the
  // call.
  virtual void KonwertujFormularz(const QStringList& Lines, const QString& Symbol,
                                  const QString& Alias);

 private:
  void KonwertujFormularz2017(TVaxoUtilsGlobalRec& Rec, const QStringList& Lines,
                              const QString& Symbol, const QString& Alias);
  void AddLink(const QString& Key, const QString& Value);

  std::unique_ptr<TSetDocs> FDocs;
  TTypRozliczenia FSposRozlicz = trPodatnika;
  QStringList FLinkSymbolData;
  TRKwoty FRKwoty;
  QStringList FNotCarried;
  QString FError;
};

// The value of a position of last year's form: the first item of its line
// among the form's lines; empty when the form has no such line or the item
// is empty.
QString LastYearFormValue(TVaxoUtilsGlobalRec& Rec, const QStringList& Lines, const QString& Path);

}  // namespace app
