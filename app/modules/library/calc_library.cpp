/*
 * Loads the calculation library and its companion modules, binds their entry points by name, and
 * wraps calls to them so that a failed result becomes a vaxo::Exception and a text of unknown
 * length is read whole. A record owns its loaded modules, the pointers bound from them and the
 * cache of position numbers, so those pointers are of use only while the record lives.
 * LoadCurrentYearLibrary builds the address dictionary first, because the library is handed its
 * interface while loading, and ReleaseCurrentYearLibrary frees the record before the dictionary.
 * GetUtilsGlobalRec makes the shared record on demand when none is installed.
 */
#include "app/modules/library/calc_library.h"

#include <QDir>
#include <QFileInfo>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/resources/calc_lib_module.h"
#include "app/framework/util/system/folders.h"
#include "app/modules/library/last_year_library.h"
#include "shared/exception.h"

namespace app {
namespace {

// Counting starts at 1, so 0 never belongs to a record.
std::uint64_t NextRecordSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

// Held inside a function so that it is constructed at first use, whatever the order in which the
// program's other statics are set up.
std::unique_ptr<TVaxoUtilsGlobalRec>& GlobalRec() {
  static std::unique_ptr<TVaxoUtilsGlobalRec> rec;
  return rec;
}

std::unique_ptr<TLokariseModule>& GlobalLokarise() {
  static std::unique_ptr<TLokariseModule> module;
  return module;
}

bool FileExists(const QString& path) {
  return !vaxo::ResolvePathIgnoringCase(path.toStdString()).empty();
}

std::string Utf8(const QString& s) { return s.toStdString(); }

QString WithSlash(const QString& dir) {
  // An empty folder stays empty: adding "/" would turn "no folder" into the root and pass the
  // absolute-path checks before loading.
  if (dir.isEmpty() || dir.endsWith(u'/')) return dir;
  return dir + u'/';
}

}  // namespace

QString ModuleFileName(const QString& BaseName) { return BaseName + QStringLiteral(".so"); }

QString ProgramModuleDir() {
  const QString file = ProgramFile();
  // The empty answer is not an absolute path, so the load steps that receive it skip loading.
  if (file.isEmpty() || !QFileInfo(file).isAbsolute()) return QString();
  return WithSlash(QFileInfo(file).absolutePath());
}

// --- the address dictionary ---------------------------------------------------

TLokariseModule::TLokariseModule(const QString& Dir) : FDir(WithSlash(Dir)) { Init(); }

TLokariseModule::~TLokariseModule() {
  FAdrDictIntf.reset();  // the interface lives in the module: release it first
}

void TLokariseModule::Init() {
  if (!QDir::isAbsolutePath(FDir)) return;
  // May be called again: a module already loaded is kept and only the interface is fetched anew.
  if (!lib.Loaded() && !lib.Load(Utf8(FDir + ModuleFileName(QStringLiteral("Lokaris2019")))))
    return;
  calc_entries::GetDictionaryIntf get = nullptr;
  if (!lib.Bind("GetDictionaryIntf", get)) return;
  vaxo::IAdrDictIntf* raw = nullptr;
  get(&raw);
  // A null from the module leaves the dictionary empty, and AdrDictIntf then answers null.
  FAdrDictIntf = vaxo::IPtr<vaxo::IAdrDictIntf>::Adopt(raw);
}

// --- the library --------------------------------------------------------------

TVaxoUtilsGlobalRec::TVaxoUtilsGlobalRec(const QString& Dir, TLokariseModule* Lokarise)
    : FDir(WithSlash(Dir)), FLokarise(Lokarise), FSerial(NextRecordSerial()) {}

TVaxoUtilsGlobalRec::~TVaxoUtilsGlobalRec() {
  // Cleared only when it still points at this record. When a new record replaces this one, the new
  // one has already registered its own library, and that registration must survive.
  if (CalcLibModule() == &lib) SetCalcLibModule(nullptr);
  FAnalyticList.clear();
  FAnalyticAsAsked.clear();
  libPP.Unload();
  // The code behind interfaces the library handed out goes with it, so sets obtained from this
  // record must be released before this point.
  lib.Unload();
}

// The module passed must be the one whose function failed, since the message is asked of that
// module.
void TVaxoUtilsGlobalRec::RaiseIfFailed(const vaxo::Module& m, calc_entries::Result r) const {
  if (r == calc_entries::kOk) return;
  std::string message;
  calc_entries::VaxoGetLastError get = nullptr;
  if (m.Bind("VaxoGetLastError", get)) {
    std::vector<char> buffer(256);
    for (;;) {
      const std::size_t length = get(buffer.data(), buffer.size());
      // A length equal to the buffer size counts as cut, as one byte is kept for the closing zero.
      // A message of 300 bytes fails the first round at 256, and the second round reads it with
      // 301.
      if (length < buffer.size()) {
        message.assign(buffer.data(), length);
        break;
      }
      buffer.resize(length + 1);
    }
  }
  // Also reached when the module has no VaxoGetLastError, so that the exception never goes out
  // without a text.
  if (message.empty()) message = "Biblioteka " + m.Path() + " zgłosiła błąd bez opisu.";
  throw vaxo::Exception(std::move(message));
}

// Repeats the call with a larger buffer until the text fits, so the call must bear being run more
// than once and must capture only data that outlives the loop. The length is zeroed for each
// round; a call that succeeds without setting it yields an empty text.
template <typename Call>
QString TVaxoUtilsGlobalRec::ReadText(const vaxo::Module& m, Call&& call) const {
  std::vector<char> buffer(256);
  for (;;) {
    std::size_t length = 0;
    RaiseIfFailed(m, call(buffer.data(), buffer.size(), &length));
    if (length < buffer.size()) return QString::fromUtf8(buffer.data(), static_cast<int>(length));
    buffer.resize(length + 1);
  }
}

void TVaxoUtilsGlobalRec::LoadCalcLibrary(std::uint16_t Year) {
  // Year 0 means the current year, the same as 2018. Another year adds a suffix, so 2017 looks for
  // "VaxoCalc2018Orvex_dla2017" and, if that file is absent, "VaxoCalc2018_dla2017".
  const bool current = Year == 0 || Year == 2018;
  QString name =
      FDir + ModuleFileName(current ? QStringLiteral("VaxoCalc2018Orvex")
                                    : QStringLiteral("VaxoCalc2018Orvex_dla%1").arg(Year));
  if (!FileExists(name))
    name = FDir + ModuleFileName(current ? QStringLiteral("VaxoCalc2018")
                                         : QStringLiteral("VaxoCalc2018_dla%1").arg(Year));
  // CreateDataTransferSet marks a finished load: a second call changes nothing, even when it names
  // a different year.
  if (CreateDataTransferSet) return;
  // A folder that is not absolute would let the loader resolve the name
  // against the current folder.
  if (!lib.Loaded() && QDir::isAbsolutePath(FDir)) lib.Load(Utf8(name));
  if (lib.Loaded()) {
    // Registered before the entry points are bound; if the load fails below, the record's
    // destructor withdraws it.
    SetCalcLibModule(&lib);
    // This is the one entry point the load insists on. The others may stay null, and the wrappers
    // below test for that before calling.
    lib.Bind("CreateDataTransferSet", CreateDataTransferSet);
    lib.Bind("ConvertAnalyticToFieldNumber", ConvertAnalyticToFieldNumber);
    lib.Bind("FindIntegerValue", FindIntegerValue);
    lib.Bind("CheckConvertRodzajRozliczenia", CheckConvertRodzajRozliczenia);
    lib.Bind("TransformZestawToRodzajRozliczenia", TransformZestawToRodzajRozliczenia);
    // The entry is looked up under a name ending in "Ex", unlike the member that holds it.
    lib.Bind("GetSendToEDeklaracjeEx", GetSendToEDeklaracje);
    lib.Bind("LimitPodatkowy", LimitPodatkowy);
    lib.Bind("LimitPodatkowyAsText", LimitPodatkowyAsText);
    lib.Bind("SetCzyKomunikatPrzekazanieDlaOPP", SetCzyKomunikatPrzekazanieDlaOPP);
    if (lib.Bind("SetDateFormatSettings", SetDateFormatSettings))
      SetDateFormatSettings('-', "dd-MM-yyyy");
    lib.Bind("FindOPP", FindOPP);
    // The dictionary's interface may itself be null here, when its module did not load.
    if (lib.Bind("ExternalTables", ExternalTables) && FLokarise)
      ExternalTables(FLokarise->AdrDictIntf());
  }
  if (!CreateDataTransferSet)
    throw vaxo::Exception(
        Utf8(QStringLiteral(u"Nie znaleziono modułu obliczeń \"%1\"!").arg(name)));
}

void TVaxoUtilsGlobalRec::LoadPodstawaPrawna() {
  // The legal-basis functions come from their own module when it is there,
  // else from the calculation library as it was loaded.
  QString P = FDir + ModuleFileName(QStringLiteral("PodstawaPrawna2018"));
  const bool own = FileExists(P);
  if (!own)
    P = lib.Loaded() ? QString::fromStdString(lib.Path())
                     : FDir + ModuleFileName(QStringLiteral("VaxoCALC2018"));
  // Entered when either function is missing, so a later call can complete a half-bound pair.
  if (!GetPodstawaPrawna || !GetPlikiPomocy) {
    // Taking the functions from the library already loaded leaves libPP unloaded, which TextPage
    // relies on to find the module to ask for an error message.
    if (!own && lib.Loaded()) {
      lib.Bind("GetPodstawaPrawna", GetPodstawaPrawna);
      lib.Bind("GetPlikiPomocy", GetPlikiPomocy);
    } else {
      if (!libPP.Loaded() && QDir::isAbsolutePath(FDir)) libPP.Load(Utf8(P));
      if (libPP.Loaded()) {
        libPP.Bind("GetPodstawaPrawna", GetPodstawaPrawna);
        libPP.Bind("GetPlikiPomocy", GetPlikiPomocy);
      }
    }
  }
  // One of the two is enough; asking for a text of the missing one gives an empty string.
  if (!GetPodstawaPrawna && !GetPlikiPomocy)
    throw vaxo::Exception(Utf8(
        QStringLiteral(u"Nie znaleziono modułu podstawy prawnej i plików pomocy \"%1\"!").arg(P)));
}

// --- position numbers -----------------------------------------------------------

std::uint16_t TVaxoUtilsGlobalRec::FindNum(const QString& Analytic) {
  // Looks in three places, cheapest first: the path exactly as spelled, its lower-case form, then
  // the library. A hit on the lower-case form is stored under the asked spelling too, so the next
  // request for it skips the lowering.
  if (const auto it = FAnalyticAsAsked.constFind(Analytic); it != FAnalyticAsAsked.cend())
    return *it;
  const QString key = Analytic.toLower();
  if (const auto it = FAnalyticList.constFind(key); it != FAnalyticList.cend()) {
    FAnalyticAsAsked.insert(Analytic, *it);
    return *it;
  }
  std::int32_t value = 0;
  // Zero and negative values are not taken as position numbers and fall through to the text form.
  if (FindIntegerValueOf(Analytic, value) && value > 0) {
    const auto nr = static_cast<std::uint16_t>(value & 0xFFFF);
    FAnalyticList.insert(key, nr);
    FAnalyticAsAsked.insert(Analytic, nr);
    return nr;
  }
  QString text = ConvertAnalyticToFieldNumberText(Analytic);
  if (text.isEmpty())
    throw vaxo::Exception(Utf8(QStringLiteral(u"Nie znaleziono symbolu: ") + Analytic));
  // A number may carry a suffix after "_": "45_2" is cut to "45" and gives 45. Results of this
  // branch are not cached, so each request asks the library again.
  if (const qsizetype u = text.indexOf(u'_'); u >= 0) text.truncate(u);
  bool ok = false;
  const int n = text.toInt(&ok);
  // A path that is known but has no numeric text gives 0 instead of an exception.
  return ok ? static_cast<std::uint16_t>(n & 0xFFFF) : 0;
}

bool TVaxoUtilsGlobalRec::JestNum(std::uint16_t Nr, std::initializer_list<QString> Analytics) {
  // Stops at the first match, so an unknown path throws only if no earlier path matched.
  for (const QString& a : Analytics)
    if (FindNum(a) == Nr) return true;
  return false;
}

void TVaxoUtilsGlobalRec::CheckCount(const QString& Analytic, int Count) {
  std::int32_t value = 0;
  // A path for which the library gives no integer passes without complaint; only a differing count
  // throws.
  if (FindIntegerValueOf(Analytic, value) && value != Count) throw vaxo::Exception(Utf8(Analytic));
}

QString TVaxoUtilsGlobalRec::ConvertAnalyticToFieldNumberText(const QString& Analytic) const {
  if (!ConvertAnalyticToFieldNumber) return QString();
  // Kept in a named string because ReadText may call the lambda twice, and the pointer must stay
  // valid for both.
  const std::string path = Utf8(Analytic);
  return ReadText(lib, [&](char* b, std::size_t c, std::size_t* l) {
    return ConvertAnalyticToFieldNumber(b, c, l, path.c_str());
  });
}

bool TVaxoUtilsGlobalRec::FindIntegerValueOf(const QString& Analytic, std::int32_t& Value) const {
  if (!FindIntegerValue) return false;
  std::uint8_t found = 0;
  std::int32_t value = 0;
  RaiseIfFailed(lib, FindIntegerValue(Utf8(Analytic).c_str(), &value, &found));
  // Value is written only when the library found the path; otherwise the caller's variable keeps
  // what it held.
  if (!found) return false;
  Value = value;
  return true;
}

QString TVaxoUtilsGlobalRec::LimitPodatkowyAsTextOf(const QString& Id, int Year) const {
  if (!LimitPodatkowyAsText) return QString();
  const std::string id = Utf8(Id);
  try {
    return ReadText(lib, [&](char* b, std::size_t c, std::size_t* l) {
      return LimitPodatkowyAsText(b, c, l, id.c_str(), Year);
    });
  } catch (const vaxo::Exception&) {
    return QString();  // an identifier outside the table is no limit
  }
}

QString TVaxoUtilsGlobalRec::TextPage(calc_entries::GetPodstawaPrawna fn, const QString& ElemId,
                                      const QString& PodstawaId, vaxo::IInterface* Context) const {
  if (!fn) return QString();
  const std::string elem = Utf8(ElemId), basis = Utf8(PodstawaId);
  // Names the module that supplied the function, because a failure message has to be fetched from
  // that same module.
  const vaxo::Module& owner = libPP.Loaded() ? libPP : lib;
  return ReadText(owner, [&](char* b, std::size_t c, std::size_t* l) {
    return fn(b, c, l, elem.c_str(), basis.c_str(), Context);
  });
}

QString TVaxoUtilsGlobalRec::PodstawaPrawnaOf(const QString& ElemId, const QString& PodstawaId,
                                              vaxo::IInterface* Context) const {
  return TextPage(GetPodstawaPrawna, ElemId, PodstawaId, Context);
}

QString TVaxoUtilsGlobalRec::PlikiPomocyOf(const QString& ElemId, const QString& PodstawaId,
                                           vaxo::IInterface* Context) const {
  return TextPage(GetPlikiPomocy, ElemId, PodstawaId, Context);
}

bool TVaxoUtilsGlobalRec::FindOPPOf(const QString& KRS, QString& Nazwa,
                                    QString& Miejscowosc) const {
  if (!FindOPP) return false;
  std::vector<char> name(512), town(256);
  std::size_t nl = 0, tl = 0;
  std::uint8_t found = 0;
  const std::string krs = Utf8(KRS);
  for (;;) {
    RaiseIfFailed(lib, FindOPP(krs.c_str(), name.data(), name.size(), &nl, town.data(), town.size(),
                               &tl, &found));
    // Both texts must fit in the same round. With a name of 600 bytes and a town of 20, the
    // buffers become 601 and 21, and the next call fills both.
    if (nl < name.size() && tl < town.size()) break;
    name.resize(nl + 1);
    town.resize(tl + 1);
  }
  // When nothing is found, Nazwa and Miejscowosc are left untouched.
  if (!found) return false;
  Nazwa = QString::fromUtf8(name.data(), static_cast<int>(nl));
  Miejscowosc = QString::fromUtf8(town.data(), static_cast<int>(tl));
  return true;
}

vaxo::IPtr<vaxo::IDataTransferSet> TVaxoUtilsGlobalRec::NewDataTransferSet(
    std::uint8_t Kind) const {
  // Sets are asked for only once the library loaded.
  if (!CreateDataTransferSet)
    throw vaxo::Exception(std::string("Brak modułu obliczeń (") + __FILE__ + ":" +
                          std::to_string(__LINE__) + ")");
  vaxo::IDataTransferSet* raw = nullptr;
  // A failure throws before the raw pointer is adopted.
  RaiseIfFailed(lib, CreateDataTransferSet(&raw, Kind));
  return vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw);
}

QString TVaxoUtilsGlobalRec::ConversionObstacles(vaxo::IDataTransferSet* Set,
                                                 std::uint8_t Kind) const {
  if (!CheckConvertRodzajRozliczenia || Set == nullptr) return QString();
  // The entry point requires this flag, but it is not read afterwards: the text alone is the
  // answer.
  std::uint8_t possible = 1;
  return ReadText(lib, [&](char* b, std::size_t c, std::size_t* l) {
    return CheckConvertRodzajRozliczenia(Set, Kind, b, c, l, &possible);
  });
}

vaxo::IPtr<vaxo::IDataTransferSet> TVaxoUtilsGlobalRec::TransformZestaw(vaxo::IDataTransferSet* Old,
                                                                        std::uint8_t Kind) const {
  // Without the converter the result is a null pointer, not an exception, so callers must test it.
  if (!TransformZestawToRodzajRozliczenia) return {};
  vaxo::IDataTransferSet* raw = nullptr;
  RaiseIfFailed(lib, TransformZestawToRodzajRozliczenia(&raw, Old, Kind));
  return vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw);
}

// --- the program-wide instance ------------------------------------------------------

TVaxoUtilsGlobalRec& GetUtilsGlobalRec(std::uint16_t Year) {
  std::unique_ptr<TVaxoUtilsGlobalRec>& rec = GlobalRec();
  if (!rec) {
    // Kept only once its library is bound: an instance left behind by a
    // failed load would answer every later caller with "unknown symbol"
    // instead of the library's own message.
    auto made = std::make_unique<TVaxoUtilsGlobalRec>(ProgramModuleDir(), GlobalLokarise().get());
    // Year counts only for the call that creates the instance. The legal-basis functions are not
    // loaded here, so an instance made this way answers those texts with empty strings.
    made->LoadCalcLibrary(Year);
    rec = std::move(made);
  }
  return *rec;
}

// The previous instance is destroyed here, so references obtained earlier from GetUtilsGlobalRec
// no longer hold.
void SetUtilsGlobalRec(std::unique_ptr<TVaxoUtilsGlobalRec> Rec) { GlobalRec() = std::move(Rec); }

TVaxoUtilsGlobalRec* UtilsGlobalRecOrNull() { return GlobalRec().get(); }

TLokariseModule* LokariseModuleOrNull() { return GlobalLokarise().get(); }

void LoadCurrentYearLibrary(const QString& Dir) {
  // A dictionary from an earlier call is kept, even if Dir now names another folder.
  if (!GlobalLokarise()) GlobalLokarise() = std::make_unique<TLokariseModule>(Dir);
  // Built aside and installed only after both loads succeed, so an exception leaves the previous
  // instance in place.
  auto rec = std::make_unique<TVaxoUtilsGlobalRec>(Dir, GlobalLokarise().get());
  rec->LoadCalcLibrary(0);
  rec->LoadPodstawaPrawna();
  SetUtilsGlobalRec(std::move(rec));
  RegisterHTMLLinkHandler(&PodstawaPrawnaLinkHandler);
}

void ReleaseCurrentYearLibrary() {
  UnregisterHTMLLinkHandler(&PodstawaPrawnaLinkHandler);
  // Last year's library was handed the address dictionary too.
  FreeUtilsGlobalRec2017();
  SetUtilsGlobalRec(nullptr);
  // Goes last: the record holds a plain pointer to this module, and its library was given the
  // interface.
  GlobalLokarise().reset();
}

std::uint16_t NrPolaPIT36OpodatkowIndywidualne() {
  static std::uint16_t nr = 0;
  // Zero means not yet looked up. If FindNum throws, nr stays 0 and the next call tries again;
  // once found, the number is kept for the life of the process, even if another record is
  // installed.
  if (nr == 0)
    nr = GetUtilsGlobalRec().FindNum(QStringLiteral(
        "PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"));
  return nr;
}

std::uint16_t NrPolaPIT37OpodatkowIndywidualne() {
  static std::uint16_t nr = 0;
  // The same one-time lookup, with a static of its own for the PIT37 path.
  if (nr == 0)
    nr = GetUtilsGlobalRec().FindNum(QStringLiteral(
        "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"));
  return nr;
}

}  // namespace app
