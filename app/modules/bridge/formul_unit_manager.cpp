/*
 * Keeps the form modules' procedures under their project symbols and finds them again by symbol or
 * index. The Register functions work out the symbol and file name, asking the module's information
 * procedure where there is one, and hand over to AddToRegistry. That creates the registry on first
 * use, takes the two pending flags, stores a record and puts a field-event procedure into a second
 * list. Both lookups by symbol try the exact one before the form of a spouse's variant.
 */
#include "app/modules/bridge/formul_unit_manager.h"

#include <map>

#include "app/document/fields/text_keys.h"
#include "shared/exception.h"

namespace app {
namespace {

// The static sits inside the function so that it is built on the first call, whatever order the
// program's start-up code runs in. The reference lets AddToRegistry fill the slot and
// ResetFormulUnitRegistry empty it.
std::unique_ptr<TPITUnitManager>& UnitManagerSlot() {
  static std::unique_ptr<TPITUnitManager> manager;
  return manager;
}

}  // namespace

bool PendingAutoWchodzenieWPodpola = false;
bool PendingOdstepPrzedGroszami = false;

QString TInfoAnswer::Text() const {
  if (const QString* s = std::get_if<QString>(&FValue)) return *s;
  if (const std::intptr_t* n = std::get_if<std::intptr_t>(&FValue))
    return QString::number(static_cast<qlonglong>(*n));
  return QString();
}

// Blanks around a text are ignored, and a text that is not entirely a whole number gives 0: " 12 "
// gives 12, "12a" gives 0.
std::intptr_t TInfoAnswer::AsNumber() const {
  if (const std::intptr_t* n = std::get_if<std::intptr_t>(&FValue)) return *n;
  if (const QString* s = std::get_if<QString>(&FValue)) {
    bool ok = false;
    const qlonglong v = s->trimmed().toLongLong(&ok);
    return ok ? static_cast<std::intptr_t>(v) : 0;
  }
  return 0;
}

// --- the record ------------------------------------------------------------

TRPITUnitManager::TRPITUnitManager(QString ProjectSymbol, QString FileName,
                                   TObliczeniaProc Obliczenia, TFormatowanieProc Formatowanie,
                                   TInfoProcOld Info, TFormulCalcClass CalcClass,
                                   bool AutoWchodzenie, bool OdstepPrzedGroszami_)
    : ObliczeniaProc(std::move(Obliczenia)),
      FormatowanieProc(std::move(Formatowanie)),
      InfoProcOld(std::move(Info)),
      FormulCalcClass(std::move(CalcClass)),
      AutoWchodzenieWPodpola(AutoWchodzenie),
      OdstepPrzedGroszami(OdstepPrzedGroszami_),
      FFileName(std::move(FileName)),
      FProjectSymbol(std::move(ProjectSymbol)) {}

// The module is called with a null context and field 0, so its information procedure must answer
// registry requests without using PolaFormul.
TInfoAnswer TRPITUnitManager::Ask(std::uint8_t Nr) const {
  return InfoProcOld ? InfoProcOld(Nr, nullptr, 0) : TInfoAnswer();
}

QString TRPITUnitManager::ProjectSymbol() const {
  return FProjectSymbol.isEmpty() ? Ask(ir_ProjectSymbol).Text() : FProjectSymbol;
}

// The module's own answer beats the name given at registration, even when it is an empty text; the
// project symbol then takes its place. Only nil keeps the stored name.
QString TRPITUnitManager::FileName() const {
  QString name = FFileName;
  const TInfoAnswer own = Ask(ir_FileName);
  if (!own.IsNil()) name = own.Text();
  return name.isEmpty() ? ProjectSymbol() : name;
}

// --- the registry ----------------------------------------------------------

TPITUnitManager::TPITUnitManager() {
  FList.SetCaseSensitive(false);
  FList.SetDuplicates(vaxo::dupError);
  FList.SetSorted(true);
}

TPITUnitManager::~TPITUnitManager() { Clear(); }

int TPITUnitManager::Add(const QString& ProjectSymbol, const QString& FileName,
                         TObliczeniaProc Obliczenia, TFormatowanieProc Formatowanie,
                         TInfoProcOld Info, TFormulCalcClass CalcClass,
                         bool AAutoWchodzenieWpodpola, bool AOdstepyPrzedGorszami) {
  auto record = std::make_unique<TRPITUnitManager>(
      ProjectSymbol, FileName, std::move(Obliczenia), std::move(Formatowanie), std::move(Info),
      std::move(CalcClass), AAutoWchodzenieWpodpola, AOdstepyPrzedGorszami);
  int index = 0;
  // A symbol already taken keeps its first record. The new one is freed on return, together with
  // the procedures moved into it.
  if (FList.Find(KeyText(ProjectSymbol), index)) return -1;
  index = FList.AddObject(KeyText(ProjectSymbol), record.get());
  record.release();  // owned by the list from here
  return index;
}

// Only one ending is cut, in upper or lower case: "PIT37_25_m" gives "PIT37_25". A bare "_M" names
// no form and gives an empty text.
QString FormOfSpouseVariant(const QString& ProjectSymbol) {
  if (ProjectSymbol.size() <= 2 ||
      !ProjectSymbol.endsWith(QStringLiteral("_M"), Qt::CaseInsensitive))
    return QString();
  return ProjectSymbol.chopped(2);
}

TRPITUnitManager* TPITUnitManager::GetRPIT(const QString& ProjectSymbol) const {
  int index = 0;
  if (FList.Find(KeyText(ProjectSymbol), index)) return FList.ObjectAs<TRPITUnitManager>(index);
  const QString form = FormOfSpouseVariant(ProjectSymbol);
  return !form.isEmpty() && FList.Find(KeyText(form), index)
             ? FList.ObjectAs<TRPITUnitManager>(index)
             : nullptr;
}

TRPITUnitManager* TPITUnitManager::GetRPIT(int index) const {
  return FList.ObjectAs<TRPITUnitManager>(index);
}

// Uses the lookup with the fallback, so the caption of a variant without its own module is set on
// the form's record. An unknown symbol is ignored.
void TPITUnitManager::AddUserDocCaption(const QString& ProjectSymbol, const QString& UserCaption) {
  if (TRPITUnitManager* r = GetRPIT(ProjectSymbol)) r->SetUserDocCaption(UserCaption);
}

// A later record displaces the remembered one when its grade is at least as high, but only a
// strictly higher grade takes the mark off the earlier one. Grades 1, 2 leave just the second
// marked; 2, 2 leave both.
void TPITUnitManager::RefreshActual() {
  // The remembered record of each family: the latest one of the highest
  // grade so far.
  std::map<QString, TRPITUnitManager*> families;
  for (int i = 0; i < Count(); ++i) {
    TRPITUnitManager* r = GetRPIT(i);
    const QString name = r->Name();
    auto it = families.find(name);
    if (it == families.end()) {
      // The first record of a family is marked whatever its grade, even 0.
      families.emplace(name, r);
      r->SetActual(true);
      continue;
    }
    const int a = r->Aktualnosc();
    const int b = it->second->Aktualnosc();
    if (a > b) it->second->SetActual(false);
    if (a >= b) {
      // A grade of 10000 or more displaces the remembered record without being marked itself: 3
      // followed by 10000 leaves neither marked.
      r->SetActual(a > 0 && a < 10000);
      it->second = r;
    } else {
      r->SetActual(false);
    }
  }
}

// The list holds bare pointers, so the records are deleted before the entries go. A TPITFormulCalc
// keeps the pointer GetRPIT gave it and must not use its record after this.
void TPITUnitManager::Clear() {
  for (int i = 0; i < FList.Count(); ++i) delete FList.ObjectAs<TRPITUnitManager>(i);
  FList.Clear();
}

// --- field-event procedures ------------------------------------------------

TFormulInfoProcList::TFormulInfoProcList() {
  FList.SetCaseSensitive(false);
  FList.SetDuplicates(vaxo::dupError);
  FList.SetSorted(true);
}

// FProcs owns the procedure and FList only points at it. Each one is allocated separately, so its
// address stays the same when FProcs grows.
int TFormulInfoProcList::Add(const QString& ProjectSymbol, TInfoProc InfoProc) {
  auto proc = std::make_unique<TInfoProc>(std::move(InfoProc));
  const int index = FList.AddObject(KeyText(ProjectSymbol), proc.get());
  FProcs.push_back(std::move(proc));
  return index;
}

// Returns a copy, which is empty when neither symbol has a procedure; test it before calling.
TInfoProc TFormulInfoProcList::GetProc(const QString& ProjectSymbol) const {
  int index = 0;
  if (FList.Find(KeyText(ProjectSymbol), index)) return *FList.ObjectAs<TInfoProc>(index);
  const QString form = FormOfSpouseVariant(ProjectSymbol);
  return !form.isEmpty() && FList.Find(KeyText(form), index) ? *FList.ObjectAs<TInfoProc>(index)
                                                             : TInfoProc();
}

// --- registration ----------------------------------------------------------

TPITUnitManager* FormulUnitManager() { return UnitManagerSlot().get(); }

TFormulInfoProcList& FormulInfoProcs() {
  static TFormulInfoProcList list;
  return list;
}

namespace {

void AddToRegistry(const QString& Symbol, const QString& FileName, TObliczeniaProc Obliczenia,
                   TFormatowanieProc Formatowanie, TInfoProcOld Info, TInfoProc FieldEvents,
                   TFormulCalcClass CalcClass) {
  if (!UnitManagerSlot()) UnitManagerSlot() = std::make_unique<TPITUnitManager>();
  const bool autoEnter = PendingAutoWchodzenieWPodpola;
  const bool gap = PendingOdstepPrzedGroszami;
  // The flags are for one registration only, whatever becomes of it.
  PendingAutoWchodzenieWPodpola = false;
  PendingOdstepPrzedGroszami = false;
  // The index is not looked at: a repeated symbol leaves the first record in place. Its field
  // events still go to RegisterInfoProc, which throws if the symbol has a procedure already.
  UnitManagerSlot()->Add(Symbol, FileName, std::move(Obliczenia), std::move(Formatowanie),
                         std::move(Info), std::move(CalcClass), autoEnter, gap);
  if (FieldEvents) RegisterInfoProc(Symbol, std::move(FieldEvents));
}

}  // namespace

void RegisterFormulUnit(TObliczeniaProc Obliczenia, TFormatowanieProc Formatowanie,
                        TInfoProcOld Info, TInfoProc FieldEvents, TFormulCalcClass CalcClass) {
  QString symbol;
  QString fileName;
  // Info has to be asked before it is moved into the record below; after the move its content is
  // unspecified.
  if (Info) {
    symbol = Info(ir_ProjectSymbol, nullptr, 0).Text();
    fileName = symbol;
    const TInfoAnswer own = Info(ir_FileName, nullptr, 0);
    if (!own.IsNil()) fileName = own.Text();
  }
  AddToRegistry(symbol, fileName, std::move(Obliczenia), std::move(Formatowanie), std::move(Info),
                std::move(FieldEvents), std::move(CalcClass));
}

// The module's own symbol replaces Symbol, but Symbol stays the file name unless the module
// answers one: Symbol "A" with the answers "B" and nil registers "B" with the file name "A".
void RegisterFormulUnitBySymbol(const QString& Symbol, TObliczeniaProc Obliczenia,
                                TFormatowanieProc Formatowanie, TInfoProcOld Info,
                                TInfoProc FieldEvents, TFormulCalcClass CalcClass) {
  QString symbol = Symbol;
  QString fileName = Symbol;
  if (Info) {
    symbol = Info(ir_ProjectSymbol, nullptr, 0).Text();
    const TInfoAnswer own = Info(ir_FileName, nullptr, 0);
    if (!own.IsNil()) fileName = own.Text();
  }
  AddToRegistry(symbol, fileName, std::move(Obliczenia), std::move(Formatowanie), std::move(Info),
                std::move(FieldEvents), std::move(CalcClass));
}

void RegisterFormulUnitBySymbolW(const char16_t* Symbol, TObliczeniaProc Obliczenia,
                                 TFormatowanieProc Formatowanie, TInfoProcOld Info,
                                 TInfoProc FieldEvents, TFormulCalcClass CalcClass) {
  RegisterFormulUnitBySymbol(Symbol ? QString::fromUtf16(Symbol) : QString(), std::move(Obliczenia),
                             std::move(Formatowanie), std::move(Info), std::move(FieldEvents),
                             std::move(CalcClass));
}

void RegisterFormulUnitSimple(TObliczeniaProc Obliczenia, TFormatowanieProc Formatowanie,
                              TInfoProcOld Info) {
  // Passing the module's own answer on as Symbol makes it the default file name too.
  const QString symbol = Info ? Info(ir_ProjectSymbol, nullptr, 0).Text() : QString();
  RegisterFormulUnitBySymbol(symbol, std::move(Obliczenia), std::move(Formatowanie),
                             std::move(Info), TInfoProc(), TFormulCalcClass());
}

void RegisterInfoProc(const QString& ProjectSymbol, TInfoProc InfoProc) {
  FormulInfoProcs().Add(ProjectSymbol, std::move(InfoProc));
}

// FormulUnitManager returns nil again until the next registration. Assigning a fresh list also
// frees the old procedures, which FProcs owned.
void ResetFormulUnitRegistry() {
  UnitManagerSlot().reset();
  FormulInfoProcs() = TFormulInfoProcList();
  PendingAutoWchodzenieWPodpola = false;
  PendingOdstepPrzedGroszami = false;
}

}  // namespace app
