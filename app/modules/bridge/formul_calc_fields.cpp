// Field access of a calculation context: reads and writes by symbol, the
// results of the field under calculation with the comparison that replaces
// writing in test-only mode, messages, and the lookup of the other forms of
// the set by alias.
#include <QVariant>
#include <cmath>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/text_keys.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "shared/exception.h"

namespace app {
namespace {

// User-facing texts in the language of the form, one per kind of value. ValueNoComp puts them on a
// field whose stored value differs from the calculated one.
const QString kTextNoComp =
    QStringLiteral("Zawartość pola jest niezgodna z wygenerowanym tekstem!");
const QString kCurrNoComp = QStringLiteral("Zawartość pola jest niezgodna z obliczoną kwotą!");
const QString kFloatNoComp = QStringLiteral("Zawartość pola jest niezgodna z obliczoną wartością!");
const QString kNumberNoComp = QStringLiteral("Zawartość pola jest niezgodna z obliczonym numerem!");
const QString kDateNoComp = QStringLiteral("Zawartość pola jest niezgodna z obliczoną datą!");
const QString kNoMarks = QStringLiteral("Brak zaznaczenia!");
const QString kMarksNoComp =
    QStringLiteral("Zaznaczenie jest niezgodne z obliczonym zaznaczeniem!");
const QString kNeedlessMarks = QStringLiteral("Niepotrzebne zaznaczenie!");

// The message of a differing bit set.
const QString& MarksMessage(const TBits& stored, const TBits& calculated) {
  // Callers come here only after finding the sets different, so an empty stored set means marks
  // are missing. Stored {1} against calculated {2} gives kMarksNoComp, and stored {1} against an
  // empty set gives kNeedlessMarks.
  if (stored.none()) return kNoMarks;
  return calculated.any() ? kMarksNoComp : kNeedlessMarks;
}

// Scales to 1/10,000 units and rounds to the nearest one, where a bare cast would cut the fraction
// off: 1.23456 becomes 12345.6 and then 12346. The scaled value must fit a long long.
Currency ZlotyToCurrency(long double zloty) {
  return static_cast<Currency>(std::llround(zloty * 10000.0L));
}

}  // namespace

// --- reads ------------------------------------------------------------------

TFormulField* TCustomFormulCalc::GetField(const QString& Symbol, const QString& SubSymbol) const {
  return FFormulData ? FFormulData->FieldList().FieldBySymbol(Symbol, SubSymbol, true) : nullptr;
}

// Format mode reads values as they stand and starts no calculation, even while calculate time is
// on.
void TCustomFormulCalc::CalcBeforeRead(TFormulField* Field) {
  if (Field && CalculateTime() && !FFormatMode) CalcField(Field, false);
}

// The pointer is fetched before the calculation and used after it, so calculating a field must not
// delete it. Readers that use GetField instead, such as FormulaText and ExtSymbol, never start a
// calculation.
TFormulField* TCustomFormulCalc::ReadField(const QString& Symbol, const QString& SubSymbol) {
  TFormulField* f = GetField(Symbol, SubSymbol);
  CalcBeforeRead(f);
  return f;
}

// A missing field reads as 0, the same as a stored zero. The result is in 1/10,000 units while
// SetCurr takes złoty, so 12.34 zł reads as 123400 and must be divided by 10,000 before it is
// passed to SetCurr.
Currency TCustomFormulCalc::Curr(const QString& Symbol, const QString& SubSymbol) {
  TFormulField* f = ReadField(Symbol, SubSymbol);
  return f ? f->AsCurrency() : 0;
}

long double TCustomFormulCalc::Float(const QString& Symbol, const QString& SubSymbol) {
  TFormulField* f = ReadField(Symbol, SubSymbol);
  return f ? f->AsFloat() : 0;
}

int TCustomFormulCalc::Number(const QString& Symbol, const QString& SubSymbol) {
  TFormulField* f = ReadField(Symbol, SubSymbol);
  return f ? f->AsNumber() : 0;
}

TDateTime TCustomFormulCalc::FormulDate(const QString& Symbol, const QString& SubSymbol) {
  TFormulField* f = ReadField(Symbol, SubSymbol);
  return f ? f->AsDate() : 0;
}

QString TCustomFormulCalc::Text(const QString& Symbol, const QString& SubSymbol, bool formula) {
  TFormulField* f = ReadField(Symbol, SubSymbol);
  if (!f) return QString();
  // A format pass works on the displayed text, unless TextOryginalValue asks for the stored one.
  QString text = FFormatMode && !TextOryginalValue ? f->ValueVisible() : f->ValueText();
  // The formula stands in only for an empty text, and only when the caller asked for it.
  if (formula && text.isEmpty()) text = f->Formula();
  return text;
}

// One common bit is enough: field bits {1,3} asked for {3,4} give true. An empty Bits gives false,
// as does a missing field.
bool TCustomFormulCalc::YesNo(const QString& Symbol, const QString& SubSymbol, const TBits& Bits) {
  TFormulField* f = ReadField(Symbol, SubSymbol);
  return f && (f->AsBits() & Bits).any();
}

QString TCustomFormulCalc::VisibleText(const QString& Symbol, const QString& SubSymbol) {
  TFormulField* f = ReadField(Symbol, SubSymbol);
  return f ? f->ValueVisible() : QString();
}

QString TCustomFormulCalc::FormulaText(const QString& Symbol, const QString& SubSymbol) const {
  const TFormulField* f = GetField(Symbol, SubSymbol);
  return f ? f->FormulaText() : QString();
}

QString TCustomFormulCalc::Formula(const QString& Symbol, const QString& SubSymbol) const {
  const TFormulField* f = GetField(Symbol, SubSymbol);
  return f ? f->Formula() : QString();
}

// Unlike the other readers, this one falls back to the symbol it was given and not to an empty
// string, when the field is missing.
QString TCustomFormulCalc::ExtSymbol(const QString& Symbol, const QString& SubSymbol) const {
  const TFormulField* f = GetField(Symbol, SubSymbol);
  return f ? f->ExtSymbol() : Symbol;
}

// --- writes -----------------------------------------------------------------

TFormulField* TCustomFormulCalc::WriteField(const QString& Symbol, const QString& SubSymbol,
                                            TDataType Type) {
  // Tested before the lookup, so that a pass which only compares cannot create fields. Every
  // setter that goes through here silently does nothing on nil.
  if (OnlyTestErrors() || !FFormulData) return nullptr;
  return FFormulData->GetField(Symbol, SubSymbol, 0, Type, true);
}

// Sets the error, its text and its origin together. Field must not be null. Sender is kept as an
// untyped pointer that tells who raised the error: the context for most setters by symbol, the
// field itself for SetText and the result setters.
void TCustomFormulCalc::ValueNoComp(TFormulField* Field, const QString& Message,
                                    const void* Sender) {
  Field->SetError(fe_ValueNoComp);
  Field->SetErrorText(Message);
  Field->SetErrorSender(Sender);
}

void TCustomFormulCalc::SetText(const QString& Symbol, const QString& SubSymbol,
                                const QString& Value) {
  TFormulField* f = WriteField(Symbol, SubSymbol, dt_Text);
  if (!f) return;
  // The pattern of the setters by symbol: a NoCalc field with a different value keeps it and gets
  // an error. With FNoErrorCompare set the test is skipped and the value is written, even to a
  // NoCalc field.
  if (f->NoCalc() && !FNoErrorCompare && f->ValueText() != Value) {
    ValueNoComp(f, kTextNoComp, f);
    return;
  }
  // A format pass changes only what is displayed and leaves the stored value alone.
  if (FFormatMode)
    f->SetValueVisible(Value);
  else
    f->SetValue(Value);
}

void TCustomFormulCalc::SetCurr(const QString& Symbol, const QString& SubSymbol,
                                long double Value) {
  TFormulField* f = WriteField(Symbol, SubSymbol, dt_Currency);
  if (!f) return;
  // Converted before the comparison, so that differences below one unit do not count: 10.00004
  // becomes 100000 and matches a stored 10.0000.
  const Currency c = ZlotyToCurrency(Value);
  if (f->NoCalc() && !FNoErrorCompare && f->AsCurrency() != c) {
    ValueNoComp(f, kCurrNoComp, this);
    return;
  }
  f->SetAsCurrency(c);
}

void TCustomFormulCalc::SetFloat(const QString& Symbol, const QString& SubSymbol,
                                 long double Value) {
  TFormulField* f = WriteField(Symbol, SubSymbol, dt_Percent);
  if (!f) return;
  // An exact comparison of floating-point values. SetFloatResult is more lenient, as it also
  // accepts the value rounded by the field.
  if (f->NoCalc() && !FNoErrorCompare && f->AsFloat() != Value) {
    ValueNoComp(f, kFloatNoComp, this);
    return;
  }
  f->SetAsFloat(Value);
}

void TCustomFormulCalc::SetNumber(const QString& Symbol, const QString& SubSymbol, int Value) {
  TFormulField* f = WriteField(Symbol, SubSymbol, dt_Number);
  if (!f) return;
  if (f->NoCalc() && !FNoErrorCompare && f->AsNumber() != Value) {
    ValueNoComp(f, kNumberNoComp, this);
    return;
  }
  f->SetAsNumber(Value);
}

void TCustomFormulCalc::SetDate(const QString& Symbol, const QString& SubSymbol, TDateTime Value) {
  TFormulField* f = WriteField(Symbol, SubSymbol, dt_Date);
  if (!f) return;
  if (f->NoCalc() && !FNoErrorCompare && f->AsDate() != Value) {
    ValueNoComp(f, kDateNoComp, this);
    return;
  }
  f->SetAsDate(Value);
}

void TCustomFormulCalc::SetYesNo(const QString& Symbol, const QString& SubSymbol,
                                 const TBits& Bits) {
  TFormulField* f = WriteField(Symbol, SubSymbol, dt_Bits);
  if (!f) return;
  // Read once before any write, since both the comparison and the choice of message need the old
  // marks.
  const TBits stored = f->AsBits();
  if (f->NoCalc() && !FNoErrorCompare && stored != Bits) {
    ValueNoComp(f, MarksMessage(stored, Bits), this);
    return;
  }
  f->SetAsBits(Bits);
}

void TCustomFormulCalc::SetVisibleText(const QString& Symbol, const QString& SubSymbol,
                                       const QString& Value) {
  // Writes the displayed text without the NoCalc comparison. A missing field is created as
  // dt_Currency.
  if (TFormulField* f = WriteField(Symbol, SubSymbol, dt_Currency)) f->SetValueVisible(Value);
}

void TCustomFormulCalc::SetExtSymbol(const QString& Value, const QString& Symbol,
                                     const QString& SubSymbol) {
  // Goes through GetField and not WriteField: it takes effect in test-only mode too, and a missing
  // field is skipped, not created. SetFormula works the same way. Note that the value comes first
  // in the arguments.
  if (TFormulField* f = GetField(Symbol, SubSymbol)) f->SetExtSymbol(Value);
}

void TCustomFormulCalc::SetFormula(const QString& Value, const QString& Symbol,
                                   const QString& SubSymbol) {
  if (TFormulField* f = GetField(Symbol, SubSymbol)) f->SetFormula(Value);
}

// --- other forms by alias ---------------------------------------------------

TCustomFormulCalc* TCustomFormulCalc::ExtCalc(const QString& Alias) {
  // Checked before the search, so a form being detached does not walk the set at all. The Ext
  // readers turn the nil into 0, an empty text or false, and the Ext setters drop the value.
  if (BeforeUnconnect) return nullptr;
  TCustomFormulCalc* c = GetCalcByAlias(Alias);
  return c && !c->BeforeUnconnect ? c : nullptr;
}

Currency TCustomFormulCalc::CurrExt(const QString& Alias, const QString& Symbol,
                                    const QString& SubSymbol) {
  // The read runs in the other context through its own Curr, so during a pass it can first
  // calculate the field over there. The other Ext readers do the same.
  TCustomFormulCalc* c = ExtCalc(Alias);
  return c ? c->Curr(Symbol, SubSymbol) : 0;
}

long double TCustomFormulCalc::FloatExt(const QString& Alias, const QString& Symbol,
                                        const QString& SubSymbol) {
  TCustomFormulCalc* c = ExtCalc(Alias);
  return c ? c->Float(Symbol, SubSymbol) : 0;
}

int TCustomFormulCalc::NumberExt(const QString& Alias, const QString& Symbol,
                                 const QString& SubSymbol) {
  TCustomFormulCalc* c = ExtCalc(Alias);
  return c ? c->Number(Symbol, SubSymbol) : 0;
}

TDateTime TCustomFormulCalc::FormulDateExt(const QString& Alias, const QString& Symbol,
                                           const QString& SubSymbol) {
  TCustomFormulCalc* c = ExtCalc(Alias);
  return c ? c->FormulDate(Symbol, SubSymbol) : 0;
}

QString TCustomFormulCalc::TextExt(const QString& Alias, const QString& Symbol,
                                   const QString& SubSymbol) {
  TCustomFormulCalc* c = ExtCalc(Alias);
  return c ? c->Text(Symbol, SubSymbol, false) : QString();
}

bool TCustomFormulCalc::YesNoExt(const QString& Alias, const QString& Symbol, const TBits& Bits) {
  TCustomFormulCalc* c = ExtCalc(Alias);
  // The sub-symbol is always empty here; marks under a sub-symbol need the context itself and its
  // YesNo.
  return c && c->YesNo(Symbol, QString(), Bits);
}

void TCustomFormulCalc::SetCurrExt(const QString& Alias, const QString& Symbol,
                                   const QString& SubSymbol, long double Value) {
  if (TCustomFormulCalc* c = ExtCalc(Alias)) c->SetCurr(Symbol, SubSymbol, Value);
}

void TCustomFormulCalc::SetFloatExt(const QString& Alias, const QString& Symbol,
                                    const QString& SubSymbol, long double Value) {
  if (TCustomFormulCalc* c = ExtCalc(Alias)) c->SetFloat(Symbol, SubSymbol, Value);
}

void TCustomFormulCalc::SetNumberExt(const QString& Alias, const QString& Symbol,
                                     const QString& SubSymbol, int Value) {
  if (TCustomFormulCalc* c = ExtCalc(Alias)) c->SetNumber(Symbol, SubSymbol, Value);
}

void TCustomFormulCalc::SetDateExt(const QString& Alias, const QString& Symbol,
                                   const QString& SubSymbol, TDateTime Value) {
  if (TCustomFormulCalc* c = ExtCalc(Alias)) c->SetDate(Symbol, SubSymbol, Value);
}

void TCustomFormulCalc::SetTextExt(const QString& Alias, const QString& Symbol,
                                   const QString& SubSymbol, const QString& Value) {
  if (TCustomFormulCalc* c = ExtCalc(Alias)) c->SetText(Symbol, SubSymbol, Value);
}

QString TCustomFormulCalc::SenderFieldSymbol() const {
  return SenderField ? SenderField->Symbol() : QString();
}

QString TCustomFormulCalc::SenderFieldSymbolExt(const QString& Alias) {
  // Uses the plain lookup and not ExtCalc, so BeforeUnconnect on either side does not hide the
  // sender.
  TCustomFormulCalc* c = GetCalcByAlias(Alias);
  return c ? c->SenderFieldSymbol() : QString();
}

// Starts a search with a fresh visited list and a fresh cache of linked documents, both shared by
// the whole recursion and dropped at the end. Results that outlive the call are kept in the
// manager. The cache is sorted because SearchByAlias looks keys up with Find.
TCustomFormulCalc* TCustomFormulCalc::GetCalcByAlias(const QString& Alias) {
  TTempFormulList visited;
  vaxo::TStringList linkedCache;
  linkedCache.SetCaseSensitive(false);
  linkedCache.SetDuplicates(vaxo::dupIgnore);
  linkedCache.SetSorted(true);
  TFormulSearchContext searchContext;
  return SearchByAlias(Alias, visited, linkedCache);
}

TCustomFormulCalc* TCustomFormulCalc::SearchByAlias(const QString& Alias, TTempFormulList& Visited,
                                                    vaxo::TStringList& LinkedCache) {
  // A negative index from Add ends this branch. Documents can refer to one another in circles, and
  // without the visited list the recursion through main and linked documents would not end.
  if (!FCalcManager || !FFormulData || Visited.Add(FFormulData) < 0) return nullptr;
  TCustomFormulCalc* cached = nullptr;
  // A hit may hold nil, stored below for a document that has no context. It ends the search at
  // this level just like a found context.
  if (FCalcManager->FindTemp(Alias, cached)) return cached;
  TFormulData* D = nullptr;
  TCustomFormulCalc* R = nullptr;
  // The nearest match wins: the document itself, then its sub documents, then the main documents,
  // and the linked ones last.
  if (SameText(FFormulData->AliasSymbol(), Alias))
    D = FFormulData;
  else if (FFormulData->SubDataCount() > 0)
    D = FFormulData->SubDataByAlias(Alias, true);
  if (!D) {
    for (int i = 0; i < FFormulData->MainDataCount(); ++i) {
      TFormulData* M = FFormulData->MainData(i);
      if (SameText(M->AliasSymbol(), Alias)) {
        D = M;
        break;
      }
      if (TCustomFormulCalc* mc = FormulCalcOfData(M))
        R = mc->SearchByAlias(Alias, Visited, LinkedCache);
      // Asks the main document directly when the search through its context gave nothing. This
      // also reaches a sub document when the main document has no context.
      if (!R) D = M->SubDataByAlias(Alias, false);
    }
  }
  // Linked documents are tried only when the main side gave neither a context nor a document.
  if (!R && !D) {
    for (int i = 0; i < FFormulData->LinkedDataCount(); ++i) {
      TFormulData* L = FFormulData->LinkedData(i);
      if (SameText(L->AliasSymbol(), Alias)) {
        D = L;
        break;
      }
      if (TCustomFormulCalc* lc = FormulCalcOfData(L))
        R = lc->SearchByAlias(Alias, Visited, LinkedCache);
      if (!R) {
        int k = 0;
        // Several contexts in one search may ask for the same alias, so a document found through
        // links is remembered under its key. Failed lookups are not remembered.
        if (LinkedCache.Find(KeyText(Alias), k)) {
          D = LinkedCache.ObjectAs<TFormulData>(k);
        } else {
          D = L->LinkedDataByAlias(Alias);
          if (D) LinkedCache.AddObject(KeyText(Alias), D);
        }
      }
    }
  }
  // Turns the document found at this level into its context, which is nil when none is attached.
  if (D && SameText(D->AliasSymbol(), Alias)) R = FormulCalcOfData(D);
  // When the context came from a recursive call and D is nil, nothing is stored here; the level
  // that found the document has handled it.
  if (D) {
    // SameText ignores case but the stored entry needs an exact match: a search for "ab" that
    // finds "AB" returns the context without storing it. A document without a context is stored as
    // nil.
    if (R && R->AliasSymbol() == Alias)
      FCalcManager->AddTemp(Alias, R);
    else if (!R)
      FCalcManager->AddTemp(Alias, nullptr);
  }
  return R;
}

// Looks only at the direct main documents, without recursion or cache. The first matching alias
// decides, even if its document has no context and the result is nil.
TCustomFormulCalc* TCustomFormulCalc::GetCalcByAliasMainData(const QString& Alias) const {
  if (!FFormulData) return nullptr;
  for (int i = 0; i < FFormulData->MainDataCount(); ++i)
    if (SameText(FFormulData->MainData(i)->AliasSymbol(), Alias))
      return FormulCalcOfData(FFormulData->MainData(i));
  return nullptr;
}

TCustomFormulCalc* TCustomFormulCalc::GetCalcByAliasSubData(const QString& Alias) const {
  if (!FFormulData) return nullptr;
  for (int i = 0; i < FFormulData->SubDataCount(); ++i)
    if (SameText(FFormulData->SubData(i)->AliasSymbol(), Alias))
      return FormulCalcOfData(FFormulData->SubData(i));
  return nullptr;
}

// --- results ----------------------------------------------------------------

bool TCustomFormulCalc::CompareInsteadOfWriting(const TFormulField* Field) const {
  // Three independent reasons not to write: the whole pass only tests, the field itself is set to
  // test only, or the field is excluded from calculation.
  return OnlyTestErrors() || Field->OnlyTestErrors() || Field->NoCalc();
}

// Acts on ActualField, which must be set to the field under calculation; without it the result is
// dropped. Format mode ignores it as well, since only SetTextResult produces displayed text.
void TCustomFormulCalc::SetCurrResult(bool NoNull, Currency Value) {
  TFormulField* f = ActualField;
  if (!f || FFormatMode) return;
  // Marked before the choice between comparing and writing, so that a test-only pass also shows
  // which fields receive results.
  f->SetIsResultField(true);
  if (CompareInsteadOfWriting(f)) {
    const Currency stored = f->AsCurrency();
    Currency rounded = Value;
    try {
      rounded = f->RoundCurrency(Value);
    } catch (const vaxo::Exception&) {
      // Too large to round: compared as it stands.
    }
    // Either form of the result is accepted. If the field rounds to 0.01, a calculated 1234567
    // (123.4567 zł) agrees with a stored 1234567 and with 1234600.
    if (stored != Value && stored != rounded && !FNoErrorCompare) ValueNoComp(f, kCurrNoComp, f);
    return;
  }
  // With NoNull a zero result leaves the field empty; without it the zero is written as a value.
  if (NoNull && Value == 0)
    f->SetValue(QString());
  else
    f->SetAsCurrency(Value);
}

void TCustomFormulCalc::SetFloatResult(bool NoNull, long double Value) {
  TFormulField* f = ActualField;
  if (!f || FFormatMode) return;
  f->SetIsResultField(true);
  if (CompareInsteadOfWriting(f)) {
    const long double stored = f->AsFloat();
    long double rounded = Value;
    try {
      rounded = f->RoundFloat(Value);
    } catch (const vaxo::Exception&) {
      // Not representable when rounded: compared as it stands.
    }
    // Both tests are exact, so the stored value has to equal the raw result or the field's own
    // rounding of it.
    if (stored != Value && stored != rounded && !FNoErrorCompare) ValueNoComp(f, kFloatNoComp, f);
    return;
  }
  if (NoNull && Value == 0)
    f->SetValue(QString());
  else
    f->SetAsFloat(Value);
}

void TCustomFormulCalc::SetNumberResult(bool NoNull, int Value) {
  TFormulField* f = ActualField;
  if (!f || FFormatMode) return;
  f->SetIsResultField(true);
  if (CompareInsteadOfWriting(f)) {
    if (f->AsNumber() != Value && !FNoErrorCompare) ValueNoComp(f, kNumberNoComp, f);
    return;
  }
  if (NoNull && Value == 0)
    f->SetValue(QString());
  else
    f->SetAsNumber(Value);
}

void TCustomFormulCalc::SetDateResult(TDateTime Value) {
  TFormulField* f = ActualField;
  if (!f || FFormatMode) return;
  f->SetIsResultField(true);
  if (CompareInsteadOfWriting(f)) {
    if (f->AsDate() != Value && !FNoErrorCompare) ValueNoComp(f, kDateNoComp, f);
    return;
  }
  f->SetAsDate(Value);
}

void TCustomFormulCalc::SetYesNoResult(const TBits& Bits) {
  TFormulField* f = ActualField;
  if (!f || FFormatMode) return;
  f->SetIsResultField(true);
  if (CompareInsteadOfWriting(f)) {
    // Only a field of marks can be compared with marks; for other types the comparison is skipped
    // without an error.
    if (f->DataType() == dt_Bits) {
      const TBits stored = f->AsBits();
      if (stored != Bits && !FNoErrorCompare) ValueNoComp(f, MarksMessage(stored, Bits), f);
    }
    return;
  }
  f->SetAsBits(Bits);
}

void TCustomFormulCalc::SetTextResult(const QString& Value) {
  TFormulField* f = ActualField;
  if (!f) return;
  if (!FFormatMode) f->SetIsResultField(true);
  // The one result setter that works in format mode: it changes the displayed text, leaves the
  // stored value alone and does not mark the field as a result.
  if (FFormatMode) {
    f->SetValueVisible(Value);
    return;
  }
  // A text result is neither written nor compared in this case, so no error comes from here.
  // SetFormulaResult does the same.
  if (CompareInsteadOfWriting(f)) return;
  f->SetValue(Value);
}

void TCustomFormulCalc::SetFormulaResult(const QString& Value) {
  TFormulField* f = ActualField;
  if (!f || FFormatMode) return;
  f->SetIsResultField(true);
  if (CompareInsteadOfWriting(f)) return;
  f->SetFormula(Value);
}

// Reads the field directly and not through ReadField, which could start calculating the same field
// again. When results are only compared, this is the stored value and not the calculated one.
Currency TCustomFormulCalc::GetCurrentResult() {
  return ActualField ? ActualField->AsCurrency() : 0;
}

void TCustomFormulCalc::SetErr(TFormulField* Field, const QString& ErrTx, TFormulError Err,
                               const QString& Sender) {
  // OnlyTestErrors is false without a manager, so the manager has to be tested separately. A
  // dropped message leaves LastErrTx and LastErr as they were.
  if (!Field || (FCalcManager && !OnlyTestErrors())) return;
  // Added to the field's list of extra errors, apart from the single error that ValueNoComp sets.
  // LastErrTx and LastErr keep just the latest message of this context.
  Field->ExtErrors().Add(ErrTx, Err, Sender);
  LastErrTx = ErrTx;
  LastErr = Err;
}

}  // namespace app
