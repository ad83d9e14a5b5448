#pragma once
// The calculation context of every open form: the context bound to its
// form module, with the operations the modules call while they calculate,
// format and describe a form. Modules name fields by number (field 600 is
// the field whose symbol is "600").
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/modules/bridge/code_tables.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_unit_manager.h"

namespace app {

class TRPITUnitManager;
class TSelectList;
struct TRTabPodpol;

// Rounding and separator settings of the field under calculation.
struct TRObject {
  QString TxStrukPodDoch;
  long double ZaokraglenieKwot = 0;
  int DokladnoscKwot = 0;
  bool ObcinanieGroszy = false;
  QChar ZnakDziesietny = u',';
  QChar ZnakTysiecy = u' ';  // null for none
  bool bylZapisWyniku = false;
};

// A range of field numbers from p to k, downwards when k < p.
struct TParaPol {
  std::uint16_t p = 0;
  std::uint16_t k = 0;
};

enum TTworzTabKolejnosciDla { ttkd_KolPor, ttkd_KolObl };

// A program routine a module names for a field (request 27), asked with
// the field number and a question callback.
using TFieldFunction = std::function<void(
    std::uint16_t NrPola,
    const std::function<std::intptr_t(int id, const QString& pytanie)>& Pytanie)>;
// The routines the program offers to modules by name.
void RegisterFieldFunction(const QString& Name, TFieldFunction Function);

// Identifier text normalised by mode: 0 trimmed without "-", 10 upper-case
// letters and digits (past ten characters the first two and then digits
// only), 1 digits laid out 3-3-2-2, 2 digits laid out 3-2-2-3, any other
// digits only. `valid` is left alone by modes 0 and 10.
QString FormatujNumerId(const QString& text, std::uint8_t mode, bool& valid);
QString FormatujNumerId(const QString& text, std::uint8_t mode);
// Without " ", "-", "." and "/".
QString UsunSeparatory(const QString& text, bool& valid);

class TPITFormulCalc;
// The context the table builders are bound to; nil when none.
TPITFormulCalc* GlobalProcContext();

class TPITFormulCalc : public TCustomFormulCalc {
 public:
  TPITFormulCalc();
  ~TPITFormulCalc() override;

  void SetFormulData(TFormulData* Value) override;
  void CalcField(TFormulField* Field, bool ResetIsCalculated) override;
  void RefreshModuleVars() override;
  QString GetDefCaption() override;
  QString GetShortCaption() override;

  // A per-form class answers false to keep the orders from being asked for
  // when the document is attached.
  virtual bool Init() { return true; }
  virtual bool CzyJestAlias(const QString& Alias);
  virtual void ZmianaKolPoruszania();

  TRPITUnitManager* RPITUnitManager() const { return FRPITUnitManager; }

  // --- fields by number ---
  Currency GetKwota(int NrPola) { return Curr(Nr(NrPola)); }
  void SetKwota(int NrPola, Currency Value);
  Currency GetKwotaEx(const QString& Alias, int NrPola) { return CurrExt(Alias, Nr(NrPola)); }
  void SetKwotaEx(const QString& Alias, int NrPola, Currency Value);
  long double GetProcent(int NrPola) { return Float(Nr(NrPola)); }
  void SetProcent(int NrPola, long double Value) { SetFloat(Nr(NrPola), QString(), Value); }
  long double GetProcentEx(const QString& Alias, int NrPola) { return FloatExt(Alias, Nr(NrPola)); }
  QString GetTekst(int NrPola) { return Text(Nr(NrPola), QString(), false); }
  void SetTekst(int NrPola, const QString& Value) { SetText(Nr(NrPola), QString(), Value); }
  QString GetTekstEx(const QString& Alias, int NrPola) { return TextExt(Alias, Nr(NrPola)); }
  void SetTekstEx(const QString& Alias, int NrPola, const QString& Value) {
    SetTextExt(Alias, Nr(NrPola), QString(), Value);
  }
  TDateTime GetDataCzas(int NrPola) { return FormulDate(Nr(NrPola)); }
  void SetDataCzas(int NrPola, TDateTime Value) { SetDate(Nr(NrPola), QString(), Value); }
  TDateTime GetDataCzasEx(const QString& Alias, int NrPola) {
    return FormulDateExt(Alias, Nr(NrPola));
  }
  void SetDataCzasEx(const QString& Alias, int NrPola, TDateTime Value) {
    SetDateExt(Alias, Nr(NrPola), QString(), Value);
  }
  // Index 1 the year, 2 the month, 3 the day; 0 otherwise and for no date.
  std::uint16_t GetDataCzas_(int NrPola, int Index);
  std::uint16_t GetDataCzasEx_(const QString& Alias, int NrPola, int Index);
  int GetNumer(int NrPola) { return Number(Nr(NrPola)); }
  void SetNumer(int NrPola, int Value) { SetNumber(Nr(NrPola), QString(), Value); }
  int GetNumerEx(const QString& Alias, int NrPola) { return NumberExt(Alias, Nr(NrPola)); }
  void SetNumerEx(const QString& Alias, int NrPola, int Value) {
    SetNumberExt(Alias, Nr(NrPola), QString(), Value);
  }
  bool Tak_(int NrPola, const TBits& Bits) { return YesNo(Nr(NrPola), QString(), Bits); }
  bool Tak(int NrPola, std::initializer_list<int> Bity);
  // With NrPola 0: whether a form of the alias is there.
  bool TakEx(const QString& Alias, int NrPola, const TBits& Bits);
  QString WzorTekst(int NrPola) const { return FormulaText(Nr(NrPola)); }
  QString GetWzor(int NrPola) const { return Formula(Nr(NrPola)); }
  void SetWzor(int NrPola, const QString& Value) { SetFormula(Value, Nr(NrPola), QString()); }
  QString NrPolaTx(int NrPola) const { return ExtSymbol(Nr(NrPola)); }
  // Empty once leading blanks are removed.
  bool GetPuste(int NrPola);
  Currency Suma(std::initializer_list<int> Pola);
  Currency SumaEx(const QString& Alias, std::initializer_list<int> Pola);
  QString SumaTx(std::initializer_list<int> Pola);
  QString SumaTxEx(const QString& Alias, std::initializer_list<int> Pola);
  bool JestPole(int NrPola) const { return GetField(Nr(NrPola), QString()) != nullptr; }
  TFormulField* GetDajPole(int NrPola) const { return GetField(Nr(NrPola), QString()); }
  TFormulField* GetDajPrzelacznik(int NrPola, int NrP) const;
  void SynchornizujDane(int NrPola) { SynchronizeData(Nr(NrPola), QString()); }
  void SynchornizujDane(const QString& Alias, int NrPola) {
    SynchronizeData(Alias, Nr(NrPola), QString());
  }

  // --- results of the field under calculation ---
  void SetWynikKwota(Currency v);
  Currency GetWynikKwota() { return GetCurrentResult(); }
  void SetWynikKwotaNZ(Currency v);
  void SetWynikProcent(long double v);
  void SetWynikProcentNZ(long double v);
  void SetWynikData(TDateTime v);
  void SetWynikNumer(int v);
  void SetWynikTekst(const QString& v);
  void SetWynikTak(const TBits& v) { SetYesNoResult(v); }
  void SetWynikWzor(const QString& v) { SetFormulaResult(v); }
  bool BylZapisWyniku() const { return RObject.bylZapisWyniku; }

  // --- messages and switches ---
  void SetBlad0(const QString& Tx) { ModuleError(Tx, fe_UserTextError1); }
  void SetBlad1(const QString& Tx) { ModuleError(Tx, fe_UserTextError2); }
  void SetBlad2(const QString& Tx) { ModuleError(Tx, fe_UserTextError3); }
  void SetInfo0(const QString& Tx) { ModuleError(Tx, fe_UserTextError0); }
  void SetNumerPolaOstBledu(int NrPola);
  bool SprawdzanieBledow() const { return CheckAllErrors; }
  bool NieDajBleduNiezgodnosci() const { return NoErrorCompare(); }
  void SetNieDajBleduNiezgodnosci(bool v) { SetNoErrorCompare(v); }
  void SetNiePokazujBleduPola(bool v) { SetNoErrorValue(v); }
  int NrBladSys() const;
  QString BladSys() const;
  void SetBladSys(const QString& Tx);
  bool CzyTest() const { return OnlyTestErrors(); }
  bool Obliczanie() { return CalculateTime() && !FormatMode(); }
  bool OrgValue() const { return TextOryginalValue; }
  void SetOrgValue(bool v) { TextOryginalValue = v; }
  bool CalcDisable() const { return FCalcDisable; }
  void SetCalcDisable(bool v) { FCalcDisable = v; }

  // --- control of the calculation ---
  void ObliczajPola(std::initializer_list<int> Pola);
  void ObliczajPolaEx(const QString& Alias, std::initializer_list<int> Pola, bool ResetIsCalculated,
                      bool Refresh);
  void Koniec() { FKoniec = true; }
  // 1 while the manager creates a context, plus 4 while it attaches an annex.
  int DajStanFormul() const;
  bool ZawszeObliczajPodpola() const;
  void SetZawszeObliczajPodpola(bool v) { FZawszeObliczajPodpola = v; }
  // Keeps the text up to its first line break; modules answer request 11
  // with it.
  QString TworzOpis(const QString& tx);

  // --- alias queries ---
  bool CzyWlasnyAlias(const QString& Alias) const;
  bool CzyJestAliasMainForm(const QString& Alias) const;
  bool CzyJestAliasSubForm(const QString& Alias) const;

  // --- conversions and arithmetic ---
  QString KwotaNaTekst(Currency Curr) const;
  Currency TekstNaKwote(const QString& tx, int& code) const;
  QString DataNaTekst(TDateTime Data) const;
  QString BiezacaData() const;
  long double Zaokraglij(long double Value) const;
  static long double Zaokraglij(long double Value, long double zaokr, int dokl, bool obcinanieGr);
  long double OblPodDoch(Currency kwota, int rok);
  // The social-insurance contribution is not computed here: the base as it
  // stands.
  static Currency OblSkladkeZUS(Currency podstawa, int, int, int, int, int) { return podstawa; }
  // The whole tax-scale table as "name=value" lines.
  QString HStrukPodDoch();

  // --- table builders (called while a module answers a request) ---
  void TworzTabPodpol(const std::vector<TRTabPodpol>& Rows);
  void TworzTabKolejnosci(std::initializer_list<TParaPol> Ranges);
  void TworzTabKolejnosci(const std::vector<TParaPol>& Ranges);
  void TworzTabKolejnosci2(const QStringList& Symbols);
  // Copies the rows; the answer a module hands back for "a list exists".
  std::intptr_t TworzTabWyboru(const TRTabWyboru* Rows, int ileRek);
  std::intptr_t TworzTabWyboru(const std::vector<TRTabWyboru>& Rows) {
    return TworzTabWyboru(Rows.data(), static_cast<int>(Rows.size()));
  }
  const std::vector<TRTabWyboru>& LastTabWyboru() const { return FLastTabWyboru; }
  void TworzTabKolejnosci2_(const std::vector<QString>& tab, int ile);
  // Tables this program keeps no more: accepted and ignored.
  void* TworzTabPomocy() { return nullptr; }
  void* TworzTabOrientacji() { return nullptr; }
  void* TworzPoprzedniePowiazania() { return nullptr; }
  void* TworzTabAliasowSymboli() { return nullptr; }
  void* TworzTabZaleznosciPol() { return nullptr; }
  // Binds the process-wide table builders to this context; done before
  // every request a module may answer through them.
  void AssignGlobalProc();
  TTworzTabKolejnosciDla TworzTabKolejnosciDla = ttkd_KolPor;

  // --- groups of choice fields ---
  int IleWypelnionych(std::initializer_list<int> Pola);
  bool SprMozliwosciSkr(std::initializer_list<int> Pola, std::uint8_t max, const QString& tx);
  bool SprWybory(std::initializer_list<int> Pola, std::uint8_t max, const QString& tx);
  bool CzyPodpola_(int NrPola, int NrPolaZmienianego, std::initializer_list<int> Pola);
  // When exactly max of the fields are filled, the empty ones join the set
  // (as number - base, within 0..255).
  void WylaczPolaSkreslen(std::initializer_list<int> Pola, std::uint8_t max, TBits& set, int base);
  // Copies into target, from its start, the source numbers not in the set.
  static void WypelnijTabPol(std::initializer_list<int> source, std::vector<int>& target,
                             const TBits& set, int base);

  // --- links by number ---
  void AddLinks(std::initializer_list<int> Pola, const QString& prefix);
  void AddLinkEx(int NumerPola, const QString& prefix, const QString& ASymbol, bool ReplaceInField);
  void AddLinksEx(const std::vector<int>& Pola, bool ReplaceInField, const QStringList& symbols,
                  const QString& prefix);
  using TCustomFormulCalc::AddLinks;

  // --- form-level requests ---
  QString GetQRDXName();
  void InitializeCalcFromDLL();
  void CreateTabPodpol_wywolanie();
  void ZmianaPodpol() { CreateTabPodpol_wywolanie(); }
  bool GetFieldSelectList(const QString& Symbol, const QString& SubSymbol, TSelectList* SelectList);
  TFieldFunction GetFieldFunction(const QString& Symbol, const QString& SubSymbol);
  bool FieldFunctionExec(const QString& Symbol, const QString& SubSymbol);
  // The question a field routine asks the program: "WH"/"GFWH" the form's
  // window, "GPF" the context; 0 for anything else.
  std::intptr_t ProcPytanieDoProg(int id, const QString& pytanie);

  // Rounding of the field under calculation; CalcField fills it.
  TRObject RObject;
  bool AutoWchodzenieWPodpola = true;
  bool OdstepPrzedGroszami = false;
  QChar DecSeparator = u',';
  QChar ThSeparator = u' ';
  int ResultOblPodDoch = 0;
  QString FormatDatyFormul = QStringLiteral("dd-mm-yyyy");
  bool WszystkieKwotyNZ = false;
  bool WszystkieNumeryNZ = false;
  bool FirstRefreshModuleVars = false;

 protected:
  void OnStartCalculate() override;
  void AfterStartCalculate() override;
  void ResetLoopStop() override { FKoniec = false; }
  bool LoopStopRequested() const override { return FKoniec; }

 private:
  static QString Nr(int NrPola) { return QString::number(NrPola); }
  // Sends a context request; nil without a module.
  TInfoAnswer Ask(std::uint8_t Nr, std::uint16_t NrPola = 0);
  void ModuleError(const QString& Tx, TFormulError Err);
  bool ChoiceCheck(std::initializer_list<int> Pola, std::uint8_t max, const QString& none,
                   const QString& all, const QString& tooMany);

  TRPITUnitManager* FRPITUnitManager = nullptr;
  QString TworzOpisTx;
  bool FCalcDisable = false;
  bool FIsInitializeCalcFromDLL = false;
  bool FZawszeObliczajPodpola = true;
  bool FKoniec = false;
  std::vector<TRTabWyboru> FLastTabWyboru;
  std::vector<std::string> FLastTabTexts;  // storage of the copied rows' texts
  bool TrwaRefreshModuleVars = false;
};

}  // namespace app
