// The module-bound calculation context: binding to the form module, the
// calculation of one field by the module, results, messages and the
// form-level requests.
#include "app/modules/bridge/pit_formul_calc.h"

#include <QDate>
#include <QRegularExpression>
#include <QVariant>
#include <map>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/text_keys.h"
#include "app/document/utils/formul_utils.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"

namespace app {
namespace {

const QString kModuleCalcSender = QStringLiteral("calc");

std::map<QString, TFieldFunction>& FieldFunctions() {
  static std::map<QString, TFieldFunction> functions;
  return functions;
}

// The field's number, 0 when its symbol is not a whole number.
std::uint16_t FieldNumber(const QString& symbol) {
  // Numbers outside 0 to 65535 give 0 as well instead of wrapping; "65537" would otherwise become
  // field 1. Callers read 0 as "no field".
  bool ok = false;
  const int n = symbol.toInt(&ok);
  return ok && n >= 0 && n <= 0xFFFF ? static_cast<std::uint16_t>(n) : 0;
}

TPITFormulCalc*& GlobalProcSlot() {
  static TPITFormulCalc* bound = nullptr;
  return bound;
}

}  // namespace

TPITFormulCalc* GlobalProcContext() { return GlobalProcSlot(); }

void TPITFormulCalc::AssignGlobalProc() { GlobalProcSlot() = this; }

// Names are kept in upper case and GetFieldFunction looks them up the same way, so case does not
// matter. A second registration under a name replaces the first.
void RegisterFieldFunction(const QString& Name, TFieldFunction Function) {
  FieldFunctions()[Name.toUpper()] = std::move(Function);
}

TPITFormulCalc::TPITFormulCalc() = default;
TPITFormulCalc::~TPITFormulCalc() {
  // Clears the binding only if it is this context's own; another context may have been bound
  // since, and its binding must survive.
  if (GlobalProcSlot() == this) GlobalProcSlot() = nullptr;
}

TInfoAnswer TPITFormulCalc::Ask(std::uint8_t Nr, std::uint16_t NrPola) {
  if (!FRPITUnitManager || !FRPITUnitManager->InfoProcOld) return TInfoAnswer();
  switch (Nr) {
    // For these requests the context is bound first, so that GlobalProcContext returns it while
    // the module answers. The other requests leave the binding as it is.
    case ir_KolObl:
    case ir_KolPor:
    case ir_TabWyboru:
    case ir_TabPodpol:
    case ir_FieldFunction:
      AssignGlobalProc();
      break;
    default:
      break;
  }
  return FRPITUnitManager->InfoProcOld(Nr, this, NrPola);
}

void TPITFormulCalc::SetFormulData(TFormulData* Value) {
  if (Value == FormulData()) return;
  TCustomFormulCalc::SetFormulData(Value);
  // Dropped before the lookup, so that data without a module, or a missing registry, does not
  // leave the context calling the previous form's module.
  FRPITUnitManager = nullptr;
  if (!Value || !FormulUnitManager()) return;
  FRPITUnitManager = FormulUnitManager()->GetRPIT(Value->ProjectSymbol());
  if (!FRPITUnitManager || !FRPITUnitManager->InfoProcOld) return;
  AssignGlobalProc();
  if (Init()) InitializeCalcFromDLL();
}

void TPITFormulCalc::InitializeCalcFromDLL() {
  if (FIsInitializeCalcFromDLL) return;
  // The mode must match the request that follows it, so each is set just before its Ask. The flag
  // goes up last: if a request throws, the next call asks for both orders again.
  TworzTabKolejnosciDla = ttkd_KolObl;
  Ask(ir_KolObl);
  TworzTabKolejnosciDla = ttkd_KolPor;
  Ask(ir_KolPor);
  FIsInitializeCalcFromDLL = true;
}

void TPITFormulCalc::ZmianaKolPoruszania() {
  TworzTabKolejnosciDla = ttkd_KolPor;
  Ask(ir_KolPor);
}

void TPITFormulCalc::CreateTabPodpol_wywolanie() { Ask(ir_TabPodpol); }

void TPITFormulCalc::RefreshModuleVars() {
  // A refresh asked for while one is running is ignored, which stops the module's code from
  // recursing here. The guard object lowers the flag on an exception too; otherwise every later
  // refresh would be skipped.
  if (TrwaRefreshModuleVars) return;
  TrwaRefreshModuleVars = true;
  struct TReset {
    bool& flag;
    ~TReset() { flag = false; }
  } reset{TrwaRefreshModuleVars};
  Ask(ir_RefreshModuleVars);
}

QString TPITFormulCalc::GetShortCaption() { return Ask(ir_ShortCaption).Text(); }
QString TPITFormulCalc::GetDefCaption() { return Ask(ir_DefCaption).Text(); }
QString TPITFormulCalc::GetQRDXName() { return Ask(ir_QRDXName).Text(); }

bool TPITFormulCalc::CzyJestAlias(const QString& Alias) {
  return !Alias.isEmpty() && GetCalcByAlias(Alias) != nullptr;
}

// --- the loop ---------------------------------------------------------------

void TPITFormulCalc::OnStartCalculate() {
  FKoniec = false;
  WszystkieKwotyNZ = false;
  WszystkieNumeryNZ = false;
}

void TPITFormulCalc::AfterStartCalculate() {
  // The flag stays up through both the refresh and CreateLinks, and the links are made after the
  // module has refreshed its variables.
  FirstRefreshModuleVars = true;
  RefreshModuleVars();
  CreateLinks();
  FirstRefreshModuleVars = false;
}

void TPITFormulCalc::CalcField(TFormulField* Field, bool ResetIsCalculated) {
  if (FCalcDisable || (NoCalc() && !FormatMode())) return;
  if (Field) {
    // In format mode a field that is already calculated must still pass once to be formatted.
    const bool pendingFormat = FormatMode() && !Field->IsCalculatedFormatMode();
    if (Field->IsCalculated() && !ResetIsCalculated && !pendingFormat) return;
    // If field 10 needs 11 and 11 asks for 10 again, the inner call returns here and 11 works with
    // the present value of 10.
    if (Field->Calculate()) return;  // under way: a cycle
  }
  // The first field asked for starts the loop, and the call without a field gives the module its
  // form-level pass, with number 0, before that field. StartCalculate must have raised
  // IsStartedCalculateLoop by then, or this call would repeat itself.
  if (!IsStartedCalculateLoop) {
    StartCalculate(false);
    CalcField(nullptr, false);
  }
  bool ownTest = false;
  TRFF_R kept;
  if (Field) {
    SetNoErrorCompare(false);
    RObject.ZaokraglenieKwot = Field->FloatRound();
    RObject.DokladnoscKwot = Field->Decimal();
    RObject.ObcinanieGroszy = Field->TruncDec();
    ownTest = Field->OnlyTestErrors();
    kept.FValue = Field->Value();
    kept.FFormula = Field->Formula();
    Field->SetCalculate(!NoCalc());
    // A Boolean field is not passed to the module. TFinally does not exist yet, so the under-way
    // mark has to be taken off by hand.
    if (Field->DataType() == dt_Boolean) {
      Field->SetCalculate(false);
      return;
    }
    // The sender field, or the bits field it belongs to, is only tested for errors in this pass.
    // Its own setting was read into ownTest above, and TFinally puts it back.
    if (!FormatMode() && SenderField && (SenderField == Field || SenderField->BitsField() == Field))
      Field->SetOnlyTestErrors(true);
  }
  TFormulField* savedActual = ActualField;
  TFormulField* savedActualErr = ActualFieldErr;
  // From here on every way out, early returns and exceptions included, restores the outer call's
  // actual fields, marks the field as done for the current mode and takes off its under-way mark.
  // CalcField calls nest, so the outer field depends on this.
  struct TFinally {
    TPITFormulCalc* c;
    TFormulField* field;
    TFormulField* savedActual;
    TFormulField* savedActualErr;
    bool ownTest;
    const TRFF_R& kept;
    ~TFinally() {
      c->ActualField = savedActual;
      c->ActualFieldErr = savedActualErr;
      if (!field) return;
      // IsValueChanged alone is not enough: the value and formula are compared with those kept at
      // the start, so writing the same result again does not mark the form as changed.
      if (field->IsValueChanged() && !c->FIsChanged)
        c->FIsChanged =
            !SameFieldValue(field->Value(), kept.FValue) || field->Formula() != kept.FFormula;
      field->SetOnlyTestErrors(ownTest);
      if (c->FormatMode())
        field->SetIsCalculatedFormatMode(true);
      else
        field->SetIsCalculated(true);
      field->SetCalculate(false);
    }
  } finally{this, Field, savedActual, savedActualErr, ownTest, kept};
  ActualField = Field;
  ActualFieldErr = Field;
  // Reset for each field, so that a mode switched on for one does not reach the next.
  WszystkieKwotyNZ = false;
  WszystkieNumeryNZ = false;
  // When another context calculated last, the module variables are refreshed for this one before
  // its code runs. Further fields of the same context then skip the refresh.
  if (CalcManager() && CalcManager()->LastFormulCalc != this) {
    RefreshModuleVars();
    CalcManager()->LastFormulCalc = this;
  }
  if (!FRPITUnitManager) return;
  std::uint16_t nr = 0;
  if (Field) {
    nr = FieldNumber(Field->Symbol());
    // A field whose symbol is no number must stop here, since 0 would reach the module as the
    // form-level pass.
    if (nr == 0) return;
  }
  std::uint16_t changedNr = 0;
  if (SenderField && SenderField->FormulData() == FormulData())
    changedNr = FieldNumber(SenderField->Symbol());
  // A value standing in a field whose sub-fields are all empty is kept: with "500" in the field
  // and no sub-field filled, the module is not called. One filled sub-field, or one that is itself
  // the sender, lets the calculation run, as does an empty field. The field itself may turn up
  // among its sub-fields and is not counted.
  if (Field && !ZawszeObliczajPodpola() && Field->SubFieldCount() > 0 &&
      !Field->ValueText().isEmpty()) {
    bool anySub = false;
    for (int i = 0; i < Field->SubFieldCount() && !anySub; ++i) {
      const TFormulField* sub = Field->GetSubField(i);
      if (!sub || sub == Field) continue;
      anySub = (SenderField && SameText(sub->Symbol(), SenderField->Symbol())) ||
               !sub->ValueText().isEmpty();
    }
    if (!anySub) return;
  }
  if (FormatMode()) {
    if (FRPITUnitManager->FormatowanieProc) FRPITUnitManager->FormatowanieProc(nr, changedNr, this);
    return;
  }
  if (Field) CalcLinkedField(Field);
  // In the form-level pass there is no field to carry a message, so ModuleError puts it on the
  // form's list.
  if (nr == 0) ActualFieldErr = nullptr;
  if (FRPITUnitManager->ObliczeniaProc) FRPITUnitManager->ObliczeniaProc(nr, changedNr, this);
  ActualFieldErr = Field;
  if (Field && OnlyTestErrors() && !Field->IsCalculated() && !Field->IsResultField())
    Field->UpdateFormat();
}

// --- results ----------------------------------------------------------------

void TPITFormulCalc::SetWynikKwota(Currency v) {
  // The setters without NZ follow the mode that holds for the field being calculated, while the NZ
  // ones pass true regardless. Percentages share the mode of the amounts; numbers have their own.
  // Each setter also records in bylZapisWyniku that a result was written.
  SetCurrResult(WszystkieKwotyNZ, v);
  RObject.bylZapisWyniku = true;
}
void TPITFormulCalc::SetWynikKwotaNZ(Currency v) {
  SetCurrResult(true, v);
  RObject.bylZapisWyniku = true;
}
void TPITFormulCalc::SetWynikProcent(long double v) {
  SetFloatResult(WszystkieKwotyNZ, v);
  RObject.bylZapisWyniku = true;
}
void TPITFormulCalc::SetWynikProcentNZ(long double v) {
  SetFloatResult(true, v);
  RObject.bylZapisWyniku = true;
}
void TPITFormulCalc::SetWynikData(TDateTime v) {
  SetDateResult(v);
  RObject.bylZapisWyniku = true;
}
void TPITFormulCalc::SetWynikNumer(int v) {
  SetNumberResult(WszystkieNumeryNZ, v);
  RObject.bylZapisWyniku = true;
}
void TPITFormulCalc::SetWynikTekst(const QString& v) {
  SetTextResult(v);
  RObject.bylZapisWyniku = true;
}

void TPITFormulCalc::SetKwota(int NrPola, Currency Value) {
  // A Currency counts ten-thousandths, so 123400 is passed on as 12.34.
  SetCurr(Nr(NrPola), QString(), static_cast<long double>(Value) / 10000.0L);
}

void TPITFormulCalc::SetKwotaEx(const QString& Alias, int NrPola, Currency Value) {
  SetCurrExt(Alias, Nr(NrPola), QString(), static_cast<long double>(Value) / 10000.0L);
}

// --- messages ---------------------------------------------------------------

void TPITFormulCalc::ModuleError(const QString& Tx, TFormulError Err) {
  if (ActualFieldErr)
    SetErr(ActualFieldErr, Tx, Err);
  else if (FormulData())
    FormulData()->Err().Add(Tx, Err, kModuleCalcSender);
}

void TPITFormulCalc::SetNumerPolaOstBledu(int NrPola) {
  if (!FormulData()) return;
  // Moves the last message to another field. The old copy is deleted before the new one is added;
  // in the other order, naming the current field would delete the message just added. Without a
  // field of that number it goes to the form's list.
  if (ActualFieldErr && ActualFieldErr == ActualField) ActualFieldErr->ExtErrors().DeleteLastErr();
  if (TFormulField* f = GetDajPole(NrPola))
    SetErr(f, LastErrTx, LastErr);
  else
    FormulData()->Err().Add(LastErrTx, LastErr, kModuleCalcSender);
}

// Reports a value mismatch on the field only while errors are being tested, or when there is no
// manager. SetBladSys applies the same condition.
int TPITFormulCalc::NrBladSys() const {
  return ActualFieldErr && ActualFieldErr->Error() == fe_ValueNoComp &&
                 (!CalcManager() || OnlyTestErrors())
             ? 1
             : 0;
}

QString TPITFormulCalc::BladSys() const {
  return NrBladSys() == 1 ? ActualFieldErr->ErrorText() : QString();
}

void TPITFormulCalc::SetBladSys(const QString& Tx) {
  if (!ActualFieldErr || (CalcManager() && !OnlyTestErrors())) return;
  ValueNoComp(ActualFieldErr, Tx, ActualFieldErr);
}

// --- control ----------------------------------------------------------------

void TPITFormulCalc::ObliczajPola(std::initializer_list<int> Pola) {
  for (int n : Pola) CalcField(GetDajPole(n), false);
}

void TPITFormulCalc::ObliczajPolaEx(const QString& Alias, std::initializer_list<int> Pola,
                                    bool ResetIsCalculated, bool Refresh) {
  // An empty alias means this form, and the two flags are then not used.
  if (Alias.isEmpty()) {
    ObliczajPola(Pola);
    return;
  }
  auto* c = dynamic_cast<TPITFormulCalc*>(GetCalcByAlias(Alias));
  if (!c) return;
  if (Refresh) {
    c->FirstRefreshModuleVars = true;
    c->RefreshModuleVars();
  }
  for (int n : Pola)
    if (TFormulField* f = c->GetDajPole(n)) c->CalcField(f, ResetIsCalculated);
}

int TPITFormulCalc::DajStanFormul() const {
  if (!CalcManager()) return 0;
  // The states add up as bits: 1, 4, or 5 when both hold.
  return (CalcManager()->HasState(fs_CreateFormul) ? 1 : 0) +
         (CalcManager()->HasState(fs_AddToMainData) ? 4 : 0);
}

bool TPITFormulCalc::ZawszeObliczajPodpola() const {
  return FZawszeObliczajPodpola && !(FormulData() && FormulData()->NoSubfields());
}

namespace {

// A description is put together from parts, any of which may still be
// empty: the blanks of an empty part and a separator with nothing after it
// ("PIT-37 - , ", "PIT-28 - 2018,") are left out, so that the edit guard's
// question, the window's title and the status bar name the return cleanly.
QString WithoutStraySeparators(const QString& tx) {
  // Runs of blanks become one and the ends are trimmed, so "PIT-37 - , " enters the loop as
  // "PIT-37 - ,", turns into "PIT-37 -" and ends as "PIT-37".
  QString s = tx.simplified();
  static const QRegularExpression dashThenComma(QStringLiteral(" -\\s*,"));
  static const QRegularExpression doubleComma(QStringLiteral(",\\s*,"));
  // A dash at the end stands for a part left empty, also when the text
  // before it has no blank ("ORD-ZU- " without the names).
  static const QRegularExpression trailing(QStringLiteral("(\\s*,|\\s*-)+$"));
  // Repeats until nothing changes, because one replacement can expose another: "A - ,, B" becomes
  // "A -, B" and only in the next round "A - B". Each replacement shortens the text, so the loop
  // ends.
  for (QString before; before != s;) {
    before = s;
    s.replace(dashThenComma, QStringLiteral(" -"));
    s.replace(doubleComma, QStringLiteral(","));
    s.remove(trailing);
  }
  return s;
}

}  // namespace

QString TPITFormulCalc::TworzOpis(const QString& tx) {
  // Only the first line is kept. With "\r\n" the cut leaves the "\r", which is then trimmed as a
  // blank.
  int cut = tx.indexOf(u'\n');
  if (cut < 0) cut = tx.indexOf(u'\r');
  TworzOpisTx = WithoutStraySeparators(cut < 0 ? tx : tx.left(cut));
  return TworzOpisTx;
}

// --- alias queries ----------------------------------------------------------

bool TPITFormulCalc::CzyWlasnyAlias(const QString& Alias) const {
  return !Alias.isEmpty() && SameText(Alias, AliasSymbol());
}

bool TPITFormulCalc::CzyJestAliasMainForm(const QString& Alias) const {
  return !Alias.isEmpty() && GetCalcByAliasMainData(Alias) != nullptr;
}

bool TPITFormulCalc::CzyJestAliasSubForm(const QString& Alias) const {
  return !Alias.isEmpty() && GetCalcByAliasSubData(Alias) != nullptr;
}

// --- form-level requests ----------------------------------------------------

bool TPITFormulCalc::GetFieldSelectList(const QString& Symbol, const QString&,
                                        TSelectList* SelectList) {
  if (!FRPITUnitManager || !FRPITUnitManager->InfoProcOld || !SelectList) return false;
  // The rows are read from FLastTabWyboru, not from the answer. A nil answer empties it, so that
  // rows left by an earlier request are not offered for this field.
  if (Ask(ir_TabWyboru, FieldNumber(Symbol)).IsNil()) FLastTabWyboru.clear();
  if (FLastTabWyboru.empty()) return false;
  QStringList lines = SelectList->List();
  for (const TRTabWyboru& row : FLastTabWyboru) {
    // A row flagged 2 sets the caption; any other becomes a line such as "Tak=1" from o "Tak" and
    // w "1", and is left out when w is empty. Lines already in the list stay in front.
    if (row.flags[0] == 2)
      SelectList->SetCaption(QString::fromUtf8(row.o ? row.o : ""));
    else if (row.w && *row.w)
      lines.append(QString::fromUtf8(row.o ? row.o : "") + u'=' + QString::fromUtf8(row.w));
  }
  SelectList->SetList(&lines);
  return true;
}

TFieldFunction TPITFormulCalc::GetFieldFunction(const QString& Symbol, const QString&) {
  if (!FRPITUnitManager || !FRPITUnitManager->InfoProcOld) return TFieldFunction();
  const TInfoAnswer a = Ask(ir_FieldFunction, FieldNumber(Symbol));
  if (a.IsNil()) return TFieldFunction();
  auto it = FieldFunctions().find(a.Text().toUpper());
  return it == FieldFunctions().end() ? TFieldFunction() : it->second;
}

bool TPITFormulCalc::FieldFunctionExec(const QString& Symbol, const QString& SubSymbol) {
  const TFieldFunction f = GetFieldFunction(Symbol, SubSymbol);
  if (!f) return false;
  // The callback holds this context, so a function that keeps it must not call it after the
  // context is gone. For a symbol without a number the function is not called, yet the result is
  // still true.
  if (const std::uint16_t nr = FieldNumber(Symbol))
    f(nr, [this](int id, const QString& pytanie) { return ProcPytanieDoProg(id, pytanie); });
  return true;
}

// Answers with pointers packed into a number, which the asker has to cast back: "GPF" gives this
// context, "WH" and "GFWH" the form's window. Case is ignored, and an unknown question gives 0.
std::intptr_t TPITFormulCalc::ProcPytanieDoProg(int, const QString& pytanie) {
  const QString q = pytanie.toUpper();
  if (q == u"WH" || q == u"GFWH")
    return CalcManager() ? reinterpret_cast<std::intptr_t>(CalcManager()->GetFormulWindow(this))
                         : 0;
  if (q == u"GPF") return reinterpret_cast<std::intptr_t>(this);
  return 0;
}

}  // namespace app
