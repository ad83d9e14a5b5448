#pragma once
// The current year's calculation library as the program holds it: the
// library file loaded from the program's folder, its entry points bound by
// name, the legal-basis functions, the outside address dictionary handed to
// it, and the translation of analytic paths into position numbers with its
// cache. The program does no tax arithmetic itself; everything comes from
// here.
//
// Modules are only ever loaded by absolute path from the folder given at
// construction (the program's own folder); nothing is looked up relative to
// the current folder.
#include <QHash>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/modules/library/calc_library_entries.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"

namespace app {

// The address dictionary module, an optional outside component: loaded from
// the program's folder, its interface handed to the library. Any failure
// leaves it empty, silently.
class TLokariseModule {
 public:
  explicit TLokariseModule(const QString& Dir);
  ~TLokariseModule();
  TLokariseModule(const TLokariseModule&) = delete;
  TLokariseModule& operator=(const TLokariseModule&) = delete;
  void Init();
  vaxo::IAdrDictIntf* AdrDictIntf() const { return FAdrDictIntf.get(); }

 private:
  QString FDir;
  vaxo::Module lib;
  vaxo::IPtr<vaxo::IAdrDictIntf> FAdrDictIntf;
};

class TVaxoUtilsGlobalRec;
// Binds last year's library into a record of its own (last_year_library.h).
void LoadCalcLibrary2017(TVaxoUtilsGlobalRec& Rec, std::uint16_t Year);

class TVaxoUtilsGlobalRec {
 public:
  // Dir: the program's folder, absolute, with or without a trailing "/".
  explicit TVaxoUtilsGlobalRec(const QString& Dir, TLokariseModule* Lokarise = nullptr);
  ~TVaxoUtilsGlobalRec();
  TVaxoUtilsGlobalRec(const TVaxoUtilsGlobalRec&) = delete;
  TVaxoUtilsGlobalRec& operator=(const TVaxoUtilsGlobalRec&) = delete;

  // Throws vaxo::Exception "Nie znaleziono modułu obliczeń ..." when the
  // library cannot be used.
  void LoadCalcLibrary(std::uint16_t Year);
  // Throws vaxo::Exception when neither legal-basis function can be bound.
  void LoadPodstawaPrawna();

  // --- position numbers ---
  // Throws "Nie znaleziono symbolu: " and the path for an unknown path.
  std::uint16_t FindNum(const QString& Analytic);
  bool JestNum(std::uint16_t Nr, std::initializer_list<QString> Analytics);
  // Tells this record from every other made in the process, one made later
  // at the same address too: what is kept from its answers is kept by it.
  std::uint64_t Serial() const { return FSerial; }
  // Throws with the path as its message when the library counts otherwise.
  void CheckCount(const QString& Analytic, int Count);

  // --- calls of the entry points (texts in UTF-8 on the library's side) ---
  // Empty for an unknown path.
  QString ConvertAnalyticToFieldNumberText(const QString& Analytic) const;
  bool FindIntegerValueOf(const QString& Analytic, std::int32_t& Value) const;
  // Empty without the entry or for an unknown identifier.
  QString LimitPodatkowyAsTextOf(const QString& Id, int Year) const;
  QString PodstawaPrawnaOf(const QString& ElemId, const QString& PodstawaId,
                           vaxo::IInterface* Context) const;
  QString PlikiPomocyOf(const QString& ElemId, const QString& PodstawaId,
                        vaxo::IInterface* Context) const;
  bool FindOPPOf(const QString& KRS, QString& Nazwa, QString& Miejscowosc) const;
  // A new set of the settlement kind; throws with the library's message.
  vaxo::IPtr<vaxo::IDataTransferSet> NewDataTransferSet(std::uint8_t Kind) const;
  // The converted set, nil when the library gives none.
  // What the library's converter says stands in the way of changing the
  // set to the kind; empty when nothing does (or the library cannot tell).
  QString ConversionObstacles(vaxo::IDataTransferSet* Set, std::uint8_t Kind) const;
  vaxo::IPtr<vaxo::IDataTransferSet> TransformZestaw(vaxo::IDataTransferSet* Old,
                                                     std::uint8_t Kind) const;

  // Help and legal-basis texts of the library made displayable: GUID
  // links, position tags ("<nr_pola>" path "</nr_pola>", "<{" path ">"),
  // limit and year tags. What the library answers for a tag is escaped, so
  // it shows as text whatever it holds.
  QString ConvertAnalytics(QString Text) const;
  // Entities of the tags turned into tags, GUID links swapped, then as
  // ConvertAnalytics.
  QString ConvertPomocToHTML(QString Text) const;

  QString GetPodstawaPrawnaText(const QString& ElemId, vaxo::IInterface* Context) const {
    return PodstawaPrawnaOf(ElemId, QString(), Context);
  }
  const vaxo::Module& Lib() const { return lib; }
  const QString& Dir() const { return FDir; }

  // Entry points; nil where the library lacks them.
  calc_entries::CreateDataTransferSet CreateDataTransferSet = nullptr;
  calc_entries::ConvertAnalyticToFieldNumber ConvertAnalyticToFieldNumber = nullptr;
  calc_entries::FindIntegerValue FindIntegerValue = nullptr;
  calc_entries::CheckConvertRodzajRozliczenia CheckConvertRodzajRozliczenia = nullptr;
  calc_entries::TransformZestawToRodzajRozliczenia TransformZestawToRodzajRozliczenia = nullptr;
  calc_entries::GetSendToEDeklaracje GetSendToEDeklaracje = nullptr;
  calc_entries::LimitPodatkowy LimitPodatkowy = nullptr;
  calc_entries::LimitPodatkowyAsText LimitPodatkowyAsText = nullptr;
  calc_entries::GetPodstawaPrawna GetPodstawaPrawna = nullptr;
  calc_entries::GetPodstawaPrawna GetPlikiPomocy = nullptr;
  calc_entries::ExternalTables ExternalTables = nullptr;
  calc_entries::SetCzyKomunikatPrzekazanieDlaOPP SetCzyKomunikatPrzekazanieDlaOPP = nullptr;
  calc_entries::SetDateFormatSettings SetDateFormatSettings = nullptr;
  calc_entries::FindOPP FindOPP = nullptr;

 private:
  friend void LoadCalcLibrary2017(TVaxoUtilsGlobalRec& Rec, std::uint16_t Year);
  // Throws vaxo::Exception with the library's message on failure.
  void RaiseIfFailed(const vaxo::Module& m, calc_entries::Result r) const;
  template <typename Call>
  QString ReadText(const vaxo::Module& m, Call&& call) const;
  QString TextPage(calc_entries::GetPodstawaPrawna fn, const QString& ElemId,
                   const QString& PodstawaId, vaxo::IInterface* Context) const;

  QHash<QString, std::uint16_t> FAnalyticList;  // by lower-case path
  // The same numbers by the path as it was asked for: the forms ask for the
  // same few paths thousands of times while a return opens, and lowering
  // each path first cost more than the lookup.
  QHash<QString, std::uint16_t> FAnalyticAsAsked;
  vaxo::Module lib;
  vaxo::Module libPP;
  QString FDir;
  TLokariseModule* FLokarise;
  const std::uint64_t FSerial;
};

// A module file name of the platform: base name + ".so".
QString ModuleFileName(const QString& BaseName);

// The folder of the program's own file, with a trailing "/"; empty when the
// program file is unknown (never the current folder).
QString ProgramModuleDir();

// The program-wide instance. The first call creates it over the program's
// folder and loads the library; later calls answer the same one. When the
// library cannot be loaded the call throws and no instance is kept.
TVaxoUtilsGlobalRec& GetUtilsGlobalRec(std::uint16_t Year = 0);
// Installs an instance made elsewhere (start-up over another folder, tests);
// nil frees the current one, which releases the library.
void SetUtilsGlobalRec(std::unique_ptr<TVaxoUtilsGlobalRec> Rec);
// Nil while no library is loaded.
TVaxoUtilsGlobalRec* UtilsGlobalRecOrNull();
// The address dictionary loaded at start-up; nil without one.
TLokariseModule* LokariseModuleOrNull();

// The start-up order: address dictionary, library, legal-basis functions,
// and the help frames' provider of legal-basis pages. Throws
// vaxo::Exception with the message that stops the start.
void LoadCurrentYearLibrary(const QString& Dir);
// Program end: the provider goes, then the dictionary and the library.
void ReleaseCurrentYearLibrary();

// The help frames' provider of legal-basis pages: a name in braces (a
// GUID) is answered with that text in code page 1250, characters the code
// page lacks written as character references. Any other name is not its.
bool PodstawaPrawnaLinkHandler(const QString& Name, QIODevice& Stream, bool& Handled);
// A page text as code page 1250 bytes; a character the code page lacks
// becomes a character reference, so that the page still shows it.
std::string Cp1250WithReferences(const QString& text);

// The position numbers of the tax-scale returns' individual-taxation box,
// kept after the first lookup.
std::uint16_t NrPolaPIT36OpodatkowIndywidualne();
std::uint16_t NrPolaPIT37OpodatkowIndywidualne();

}  // namespace app
