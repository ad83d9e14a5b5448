#pragma once
// The registry of form modules: every form version the program can open
// registers its calculation, format and information procedures under its
// project symbol while the program starts, and the calculation contexts of
// the open forms ask it for their module. Also the list of the modules'
// field-event procedures, which the document window asks while the user
// edits.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "shared/string_list.h"

class QWidget;

namespace app {

class TPITFormulCalc;
class TFormulField;
class TFormulEditManager;

// What an information procedure answers: nothing, a text, or a whole number.
class TInfoAnswer {
 public:
  TInfoAnswer() = default;
  TInfoAnswer(const QString& text) : FValue(text) {}  // NOLINT: answers are written as texts
  TInfoAnswer(const char16_t* text) : FValue(QString::fromUtf16(text)) {}  // NOLINT
  static TInfoAnswer Number(std::intptr_t n) {
    TInfoAnswer a;
    a.FValue = n;
    return a;
  }
  bool IsNil() const { return std::holds_alternative<std::monostate>(FValue); }
  // A number reads as its decimal text; nil as empty.
  QString Text() const;
  // A text reads as the whole number it spells, else 0.
  std::intptr_t AsNumber() const;

 private:
  std::variant<std::monostate, QString, std::intptr_t> FValue;
};

// Request codes of the information procedure.
enum TInfoRequest : std::uint8_t {
  ir_ProjectSymbol = 1,
  ir_DocGroup = 2,
  ir_ShortCaption = 3,
  ir_DocCaption = 4,
  ir_TopicGroup = 9,
  ir_DefCaption = 11,
  ir_TopicSubgroup = 13,
  ir_Aktualnosc = 14,
  ir_KolObl = 15,
  ir_KolPor = 18,
  ir_TabWyboru = 22,
  ir_TabPodpol = 24,
  ir_FieldFunction = 27,
  ir_DataWaznocciDo = 35,
  ir_DataWaznocciOd = 36,
  ir_RefreshModuleVars = 40,
  ir_QRDXName = 71,
  ir_FileName = 201,
  ir_ShortCaption2 = 202,
};

// Kinds of field event the document window asks a module about.
enum TFieldEventId : int {
  fei_EditorFrame = 1,
  fei_HasPicker = 22,
  fei_OpenPicker = 122,
  fei_NoEditorFrame = 222,
  fei_FieldHelp = 322,
};

using TObliczeniaProc = std::function<void(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                                           TPITFormulCalc* PolaFormul)>;
using TFormatowanieProc = std::function<void(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                                             TPITFormulCalc* polaFormul)>;
using TInfoProcOld =
    std::function<TInfoAnswer(std::uint8_t Nr, TPITFormulCalc* PolaFormul, std::uint16_t NrPola)>;
using TInfoProc = std::function<void*(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                                      TFormulEditManager* EditManager, TFormulField* Field)>;
// Makes the calculation context of a form served by a module; empty for the
// plain context.
using TFormulCalcClass = std::function<std::unique_ptr<TPITFormulCalc>()>;

// The registry record of one module.
class TRPITUnitManager {
 public:
  TRPITUnitManager(QString ProjectSymbol, QString FileName, TObliczeniaProc Obliczenia,
                   TFormatowanieProc Formatowanie, TInfoProcOld Info, TFormulCalcClass CalcClass,
                   bool AutoWchodzenie, bool OdstepPrzedGroszami);

  const QString& Alias() const { return FAlias; }
  void SetAlias(const QString& v) { FAlias = v; }
  QString ProjectSymbol() const;
  QString FileName() const;
  QString Name() const { return Ask(ir_DocGroup).Text(); }
  QString ShortCaption2() const { return Ask(ir_ShortCaption2).Text(); }
  const QString& UserDocCaption() const { return FUserCaption; }
  void SetUserDocCaption(const QString& v) { FUserCaption = v; }
  bool Actual() const { return FActual; }
  void SetActual(bool v) { FActual = v; }
  int Aktualnosc() const { return static_cast<int>(Ask(ir_Aktualnosc).AsNumber()); }
  int DataWaznocciOd() const { return static_cast<int>(Ask(ir_DataWaznocciOd).AsNumber()); }
  int DataWaznocciDo() const { return static_cast<int>(Ask(ir_DataWaznocciDo).AsNumber()); }
  // A registry request (no form, field 0); nil without an information
  // procedure.
  TInfoAnswer Ask(std::uint8_t Nr) const;

  TObliczeniaProc ObliczeniaProc;
  TFormatowanieProc FormatowanieProc;
  TInfoProcOld InfoProcOld;
  TFormulCalcClass FormulCalcClass;
  bool AutoWchodzenieWPodpola = false;
  bool OdstepPrzedGroszami = false;

 private:
  QString FAlias;
  QString FFileName;
  QString FProjectSymbol;
  QString FUserCaption;
  bool FActual = false;
};

// The registry: project symbols, sorted without regard to case, each with
// the record it owns. A symbol is registered once.
class TPITUnitManager {
 public:
  TPITUnitManager();
  ~TPITUnitManager();
  TPITUnitManager(const TPITUnitManager&) = delete;
  TPITUnitManager& operator=(const TPITUnitManager&) = delete;

  int Count() const { return FList.Count(); }
  // The record's index, or -1 (the record dropped) for a symbol already
  // registered.
  int Add(const QString& ProjectSymbol, const QString& FileName, TObliczeniaProc Obliczenia,
          TFormatowanieProc Formatowanie, TInfoProcOld Info, TFormulCalcClass CalcClass,
          bool AAutoWchodzenieWpodpola, bool AOdstepyPrzedGorszami);
  // The record of the symbol, else that of the form of a spouse's variant.
  TRPITUnitManager* GetRPIT(const QString& ProjectSymbol) const;
  TRPITUnitManager* GetRPIT(int index) const;
  QString GetDocCaption(int index) const { return GetRPIT(index)->Ask(ir_DocCaption).Text(); }
  QString GetDocGroup(int index) const { return GetRPIT(index)->Ask(ir_DocGroup).Text(); }
  QString GetTopicGroup(int index) const { return GetRPIT(index)->Ask(ir_TopicGroup).Text(); }
  QString GetTopisSubgroup(int index) const { return GetRPIT(index)->Ask(ir_TopicSubgroup).Text(); }
  QString GetUserDocCaption(int index) const { return GetRPIT(index)->UserDocCaption(); }
  void AddUserDocCaption(const QString& ProjectSymbol, const QString& UserCaption);
  // Marks, within each family of versions, the current one.
  void RefreshActual();
  void Clear();

 private:
  vaxo::TStringList FList;
};

// The field-event procedures by project symbol.
class TFormulInfoProcList {
 public:
  TFormulInfoProcList();
  // Throws vaxo::Exception for a symbol that has a procedure already.
  int Add(const QString& ProjectSymbol, TInfoProc InfoProc);
  TInfoProc GetProc(const QString& ProjectSymbol) const;
  int Count() const { return FList.Count(); }

 private:
  vaxo::TStringList FList;
  std::vector<std::unique_ptr<TInfoProc>> FProcs;
};

// The spouse's variant of a form ("PIT37_25_M", its own project with the
// spouse's caption) is served by the module of the form ("PIT37_25") when
// it has none of its own: the form whose symbol the variant extends; empty
// for any other symbol.
QString FormOfSpouseVariant(const QString& ProjectSymbol);

// The process-wide registry; nil until the first registration.
TPITUnitManager* FormulUnitManager();
// The process-wide field-event procedures, which exist from the start.
TFormulInfoProcList& FormulInfoProcs();

// Set by a module just before it registers; the next registration takes
// them and puts them back to false.
extern bool PendingAutoWchodzenieWPodpola;
extern bool PendingOdstepPrzedGroszami;

void RegisterFormulUnit(TObliczeniaProc Obliczenia, TFormatowanieProc Formatowanie,
                        TInfoProcOld Info, TInfoProc FieldEvents, TFormulCalcClass CalcClass);
void RegisterFormulUnitBySymbol(const QString& Symbol, TObliczeniaProc Obliczenia,
                                TFormatowanieProc Formatowanie, TInfoProcOld Info,
                                TInfoProc FieldEvents, TFormulCalcClass CalcClass);
void RegisterFormulUnitBySymbolW(const char16_t* Symbol, TObliczeniaProc Obliczenia,
                                 TFormatowanieProc Formatowanie, TInfoProcOld Info,
                                 TInfoProc FieldEvents, TFormulCalcClass CalcClass);
void RegisterFormulUnitSimple(TObliczeniaProc Obliczenia, TFormatowanieProc Formatowanie,
                              TInfoProcOld Info);
void RegisterInfoProc(const QString& ProjectSymbol, TInfoProc InfoProc);

// Frees the registry and empties the field-event procedures; for tests,
// which register their own modules.
void ResetFormulUnitRegistry();

}  // namespace app
