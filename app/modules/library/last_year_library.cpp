/*
 * Binds last year's calculation library on demand and shares one record of its entry points among
 * nested users. A TLastYearLibraryUse obtains the record, which loads the library if none is held,
 * and counts itself; the last one to end frees it. The folder, record and count are process-wide
 * statics without locking. The two position numbers outlive the record in statics of their own.
 */
#include "app/modules/library/last_year_library.h"

#include <QDir>
#include <memory>
#include <string>

#include "shared/exception.h"

namespace app {
namespace {

std::unique_ptr<TVaxoUtilsGlobalRec>& LastYearRec() {
  static std::unique_ptr<TVaxoUtilsGlobalRec> rec;
  return rec;
}

int& LastYearUseCount() {
  static int count = 0;
  return count;
}

QString& LastYearDirSetting() {
  static QString dir;
  return dir;
}

// "C:/calc" becomes "C:/calc/", while empty text stays empty because LastYearLibraryDir reads that
// as unset.
QString LastYearDirWithSlash(QString dir) {
  if (!dir.isEmpty() && !dir.endsWith(u'/')) dir += u'/';
  return dir;
}

// Zero means not looked up yet, so a lookup that yields 0 is repeated on the next call. The
// library is needed only on a miss.
std::uint16_t LastYearCachedNum(std::uint16_t& cache, const char* analytic) {
  if (cache == 0) {
    TLastYearLibraryUse use;
    cache = use.Rec().FindNum(QString::fromLatin1(analytic));
  }
  return cache;
}

}  // namespace

void SetLastYearLibraryDir(const QString& Dir) { LastYearDirSetting() = LastYearDirWithSlash(Dir); }

QString LastYearLibraryDir() {
  const QString& dir = LastYearDirSetting();
  return dir.isEmpty() ? ProgramModuleDir() : dir;
}

// Year 2018 gives the base name "VaxoCalc2017Orvex_dla2018".
QString LastYearLibraryFileName(std::uint16_t Year) {
  const QString base = Year == 0 || Year == 2017
                           ? QStringLiteral("VaxoCalc2017Orvex")
                           : QStringLiteral("VaxoCalc2017Orvex_dla%1").arg(Year);
  return LastYearLibraryDir() + ModuleFileName(base);
}

void LoadCalcLibrary2017(TVaxoUtilsGlobalRec& Rec, std::uint16_t Year) {
  const QString name = LastYearLibraryFileName(Year);
  // This one entry point marks the record as bound: when set, loading is skipped, and when still
  // unset at the end, the function throws. Results of the other binds do not decide success.
  if (!Rec.CreateDataTransferSet) {
    vaxo::Module& lib = Rec.lib;
    // A folder that is not absolute would let the loader resolve the name
    // against the current folder.
    if (!lib.Loaded() && QDir::isAbsolutePath(name)) lib.Load(name.toStdString());
    if (lib.Loaded()) {
      // Not made the resource module: the current year's library alone
      // serves the program's resources.
      lib.Bind("CreateDataTransferSet", Rec.CreateDataTransferSet);
      lib.Bind("ConvertAnalyticToFieldNumber", Rec.ConvertAnalyticToFieldNumber);
      lib.Bind("FindIntegerValue", Rec.FindIntegerValue);
      lib.Bind("CheckConvertRodzajRozliczenia", Rec.CheckConvertRodzajRozliczenia);
      lib.Bind("TransformZestawToRodzajRozliczenia", Rec.TransformZestawToRodzajRozliczenia);
      // Last year's library has no extended e-filing bridge.
      lib.Bind("GetSendToEDeklaracje", Rec.GetSendToEDeklaracje);
      lib.Bind("LimitPodatkowy", Rec.LimitPodatkowy);
      lib.Bind("LimitPodatkowyAsText", Rec.LimitPodatkowyAsText);
      lib.Bind("SetCzyKomunikatPrzekazanieDlaOPP", Rec.SetCzyKomunikatPrzekazanieDlaOPP);
      if (lib.Bind("SetDateFormatSettings", Rec.SetDateFormatSettings))
        Rec.SetDateFormatSettings('-', "dd-MM-yyyy");
      lib.Bind("FindOPP", Rec.FindOPP);
      // Bind comes first in the condition so that the entry point is bound even when there is no
      // dictionary to pass.
      if (lib.Bind("ExternalTables", Rec.ExternalTables) && Rec.FLokarise &&
          Rec.FLokarise->AdrDictIntf())
        Rec.ExternalTables(Rec.FLokarise->AdrDictIntf());
    }
  }
  if (!Rec.CreateDataTransferSet)
    throw vaxo::Exception(
        QStringLiteral(u"Nie znaleziono modułu obliczeń \"%1\"!").arg(name).toStdString());
}

// Year counts only for the call that creates the record; while it lives, a request for another
// year gets the same one.
TVaxoUtilsGlobalRec& GetUtilsGlobalRec2017(std::uint16_t Year) {
  std::unique_ptr<TVaxoUtilsGlobalRec>& rec = LastYearRec();
  if (!rec) {
    // Kept only once bound: a half-bound record would answer the next user
    // with "unknown symbol" instead of trying the library again.
    auto made = std::make_unique<TVaxoUtilsGlobalRec>(LastYearLibraryDir(), LokariseModuleOrNull());
    LoadCalcLibrary2017(*made, Year);
    rec = std::move(made);
  }
  return *rec;
}

void FreeUtilsGlobalRec2017() { LastYearRec().reset(); }

TVaxoUtilsGlobalRec* UtilsGlobalRec2017OrNull() { return LastYearRec().get(); }

// The record is fetched before the count rises, so a throw here leaves the count unchanged, and
// the destructor does not run.
TLastYearLibraryUse::TLastYearLibraryUse(std::uint16_t Year) : FRec(GetUtilsGlobalRec2017(Year)) {
  ++LastYearUseCount();
}

TLastYearLibraryUse::~TLastYearLibraryUse() {
  // With two nested uses the inner end takes the count from 2 to 1 and keeps the record; the outer
  // end reaches 0 and frees it.
  if (--LastYearUseCount() <= 0) {
    LastYearUseCount() = 0;
    FreeUtilsGlobalRec2017();
  }
}

std::uint16_t NrPolaPIT36OpodatkowIndywidualne2017() {
  static std::uint16_t nr = 0;
  return LastYearCachedNum(
      nr, "PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");
}

std::uint16_t NrPolaPIT37OpodatkowIndywidualne2017() {
  static std::uint16_t nr = 0;
  return LastYearCachedNum(
      nr, "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");
}

}  // namespace app
