/*
 * Holds the value of one form field as the text given to it and as the typed amounts, numbers,
 * dates and bits read from that text, and keeps the two in step. SetValue is the main way in: the
 * typed setters turn their argument into text and pass it there, where the text is parsed by data
 * type, changes are marked, and DoChanged runs up the chain of main fields. SetValueTime is raised
 * during a write and lowered by Notify, so a write that comes back to the same field is dropped.
 * Check boxes and their bits field write into each other through that guard. The rest keeps
 * errors, the links between fields, and hints.
 */
#include "app/document/fields/formul_field.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/number_text.h"
#include "app/document/fields/text_keys.h"
#include "app/document/source/source_element.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

// SetIsResultField compares FErrorText with this text to recognise the error that AsCurrency set,
// so both must go on using the same constant.
const QString kNegativeAmount = QStringLiteral("Kwota nie może być ujemna.");

// A test by ordinal: fe_ValueNoComp and the four user text errors must stay next to each other in
// the enum. fe_TextToLong stands after them and falls outside.
bool IsCallerError(TFormulError e) { return e >= fe_ValueNoComp && e <= fe_UserTextError3; }

// FFloat x 10000 to the nearest unit, halves to the even neighbour; a value
// beyond the range of amounts has none.
Currency FloatToCurrencyUnits(long double f) {
  const long double units = std::nearbyint(f * 10000.0L);
  // Casting a value outside the 64-bit range is undefined, so the range is tested before the cast;
  // infinities and NaN stop at isfinite.
  if (!std::isfinite(units) || units >= 9.2233720368547758e18L || units < -9.2233720368547758e18L)
    return 0;
  return static_cast<Currency>(units);
}

}  // namespace

// Booleans are spelled by hand because QVariant's own text for them is in lower case, and
// SameFieldValue compares texts with case respected. An invalid or null variant gives an empty
// text.
QString VarToText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QString();
  if (v.typeId() == QMetaType::Bool)
    return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  return v.toString();
}

// An invalid variant counts as text, so it equals an empty string. Values of one type are compared
// as they are, and mixed types by their text: true equals the text "True", and the number 5 equals
// the text "5".
bool SameFieldValue(const QVariant& a, const QVariant& b) {
  const bool aText = !a.isValid() || a.typeId() == QMetaType::QString;
  const bool bText = !b.isValid() || b.typeId() == QMetaType::QString;
  if (aText && bText) return VarToText(a) == VarToText(b);
  if (a.typeId() == b.typeId()) return a == b;
  return VarToText(a) == VarToText(b);
}

// A number is true when not 0; the texts "True" and "False" in any case.
std::optional<bool> BoolOfVar(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  // Text is left to the checks below, where the words come before the number. An invalid variant
  // fails the conversion here, becomes an empty text and ends as nullopt.
  if (v.typeId() != QMetaType::QString) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok) return d != 0;
  }
  const QString text = VarToText(v);
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double d = text.toDouble(&ok);
  if (ok) return d != 0;
  return std::nullopt;
}

// For callers that cannot go on without a yes or no: what BoolOfVar cannot read, an empty text
// included, throws.
bool VarToBool(const QVariant& v) {
  if (const std::optional<bool> b = BoolOfVar(v)) return *b;
  throw vaxo::Exception("Nie można przekształcić wariantu typu (String) na typ (Boolean)");
}

// A break of two characters becomes the single character U+02D9, which StoredToLineBreaks turns
// back. A lone \n or \r is left as it is.
QString LineBreaksToStored(const QString& text) {
  QString s = text;
  return s.replace(QLatin1String("\r\n"), QString(QChar(0x02D9)));
}

QString StoredToLineBreaks(const QString& text) {
  QString s = text;
  return s.replace(QChar(0x02D9), QLatin1String("\r\n"));
}

// ---------------------------------------------------------------------------

TFormulField::TFormulField()
    : RFF(std::make_shared<TRFF>()), FExtErrors(std::make_unique<TErrorList>()) {
  RFF->R.FValue = QString();
}

TFormulField::~TFormulField() {
  Destroyed = true;
  SetBitsField(nullptr);
  if (BoolFields) {
    for (int i = 0; i < BoolFields->Count(); ++i)
      BoolFields->ObjectAs<TFormulField>(i)->BitsFieldDestroyed();
  }
  for (TFormulField* sharing : FSharingBoolFields) sharing->BitsFieldDestroyed();
  if (FMainField) FMainField->RemoveSubField(this);
  for (TFormulField* sub : SubFields) sub->MainFieldDestroyed();
}

// A symbol that is no whole number gives 0, the same result as the symbol "0".
int TFormulField::SymbolAsInteger() const {
  bool ok = false;
  const int v = FSymbol.toInt(&ok);
  return ok ? v : 0;
}

QString TFormulField::LongSymbol() const { return MakeLongSymbol(FSymbol, FSubSymbol); }

void TFormulField::SetLongSymbol(const QString& v) { SplitLongSymbol(v, FSymbol, FSubSymbol); }

// FSymbol stands in while no external symbol is set, and the sub-symbol follows a backslash: "12"
// with sub-symbol "3" gives 12\3.
QString TFormulField::ExtSymbol() const {
  QString s = FExtSymbol.isEmpty() ? FSymbol : FExtSymbol;
  if (!FSubSymbol.isEmpty()) s += u'\\' + FSubSymbol;
  return s;
}

void TFormulField::SetExtSymbol(const QString& v) {
  if (v == FExtSymbol) return;
  // The index entry has to go under the old key before FExtSymbol changes, because ExtSymbol() is
  // computed from that member and would afterwards give the new key.
  const QString old = ExtSymbol();
  if (!old.isEmpty() && Data) Data->FieldList().RemoveExtSymbolEntry(this, old);
  FExtSymbol = v;
  const QString now = ExtSymbol();
  if (!now.isEmpty() && Data) Data->FieldList().AddExtSymbolEntry(this, now);
}

// --- value -----------------------------------------------------------------

void TFormulField::Notify(bool ChangedValue) {
  // Lowered before the call to Data, so that a handler which sets this field again is not turned
  // away by the guard.
  SetValueTime = false;
  if (Data) Data->DoJestZapisDoPola(*this, ChangedValue);
}

// Stores the value, parses it by Data1Type, then marks what changed. A call is silently ignored
// while another write of this field is running or while FDynamicLockValue is above 0. Past that
// guard, every way out goes through Notify, which reopens the field for writing.
void TFormulField::SetValue(const QVariant& AValue) {
  if (SetValueTime || FDynamicLockValue > 0) return;
  SetValueTime = true;
  bool changed = IsUpdateFormat;
  try {
    // During a format update a non-empty value is parsed again even if it is the same as before;
    // otherwise an equal value ends the call here.
    const bool reparse = IsUpdateFormat && !VarToText(AValue).isEmpty();
    if (!reparse) {
      if (SameFieldValue(AValue, Cache().R.FValue)) {
        Notify(changed);
        return;
      }
      changed = true;
    }
    // Kept so that a refused check box text can be undone and a text field can tell whether it
    // changed.
    const QVariant old = Cache().R.FValue;
    Cache().R.FValue = AValue;
    TRFF_R2& r2 = Cache().R2;
    const QString text = VarToText(AValue);
    bool typedChange = false;
    bool runStep6 = true;
    switch (Data1Type) {
      case dt_Currency: {
        // The old amount is read before r2 is reset, since it decides below whether the typed
        // value changed. The amount and the float are then filled together: 12345 units give
        // 1.2345.
        const Currency before = r2.FCurrency;
        r2 = TRFF_R2();
        r2.FCurrency = TextToCurrency(text, false);
        r2.FFloat = static_cast<long double>(r2.FCurrency) / 10000.0L;
        typedChange = r2.FCurrency != before;
        break;
      }
      case dt_Percent:
      case dt_Float: {
        const long double before = r2.FFloat;
        r2 = TRFF_R2();
        r2.FFloat = TextToFloat(text, false);
        r2.FCurrency = FloatToCurrencyUnits(r2.FFloat);
        typedChange = r2.FFloat != before;
        break;
      }
      case dt_Number: {
        const int before = r2.FNumber;
        r2 = TRFF_R2();
        r2.FNumber = TextToNumber(text);
        typedChange = r2.FNumber != before;
        break;
      }
      case dt_Date: {
        const TDateTime before = r2.FDate;
        r2 = TRFF_R2();
        if (text.isEmpty()) {
          r2.FDate = 0;
          SetError(fe_none);
        } else {
          // Spaces are dropped before parsing. The stored text is replaced by the standard
          // spelling of the date only when parsing gave a day and no error, so an unreadable text
          // stays as it was typed.
          QString compact = text;
          compact.remove(u' ');
          r2.FDate = TextToDate(compact);
          if (r2.FDate != 0 && Error() == fe_none) Cache().R.FValue = DateToText(r2.FDate);
        }
        typedChange = r2.FDate != before;
        break;
      }
      case dt_Bits: {
        const TBits before = r2.FBits;
        r2 = TRFF_R2();
        r2.FBits = TextToBits(text);
        const TBits bits = r2.FBits;
        // FBits already holds the new set and SetValueTime is raised, so when a box writes its
        // state back through ApplyBoolToBitsField, that write ends without starting another round.
        // A box whose bit is outside 0 to 255 is set to false.
        for (int i = 0; i < BoolFieldCount(); ++i) {
          TFormulField* boolField = GetBoolField(i);
          const int b = boolField->OwnBit();
          boolField->SetValue(QVariant(b >= 0 && b <= 255 && bits.test(static_cast<size_t>(b))));
        }
        // Walks a copy of the list, so a box that joins or leaves it during these calls cannot
        // invalidate the loop.
        for (TFormulField* boolField : std::vector<TFormulField*>(FSharingBoolFields)) {
          const int b = boolField->OwnBit();
          boolField->SetValue(QVariant(b >= 0 && b <= 255 && bits.test(static_cast<size_t>(b))));
        }
        typedChange = bits != before;
        break;
      }
      case dt_Boolean: {
        if (text.isEmpty()) {
          runStep6 = false;
          break;
        }
        // A text that is no yes or no is refused like any other field's
        // unreadable text, and the box keeps its state: a host's exchange
        // must not leave a check box holding a text it cannot read back.
        const std::optional<bool> checked = BoolOfVar(AValue);
        // The old value goes back and FBool and the bits field are not touched. Clearing both
        // flags skips the change marks and tells Data that nothing changed.
        if (!checked) {
          Cache().R.FValue = old;
          SetError(fe_TextNotValid);
          changed = false;
          runStep6 = false;
          break;
        }
        SetError(fe_none);
        const std::uint8_t before = r2.FBool;
        // FBool has three states: 0 is not read yet, 1 is false, 2 is true.
        r2.FBool = *checked ? 2 : 1;
        ApplyBoolToBitsField();
        typedChange = r2.FBool != before;
        break;
      }
      case dt_Text:
        typedChange = !SameFieldValue(old, AValue);
        break;
    }
    if (runStep6) {
      // A new typed value makes the formula and the separate visible text out of date, so they are
      // dropped. When just the wording differs and the parsed value is equal, they are kept and
      // the field is still marked as changed.
      if (typedChange) {
        Cache().R.FFormula.clear();
        Cache().R.FValueVisible.clear();
        IsValueVisible = false;
        FIsCalculatedFormatMode = false;
        FIsValueChanged = true;
        DoChanged();
      } else if (changed) {
        FIsValueChanged = true;
        DoChanged();
      }
    }
  } catch (...) {
    // Without this the guard would stay raised after an exception and the field would refuse later
    // writes.
    Notify(changed);
    throw;
  }
  Notify(changed);
}

// The check box's state written into its bits field.
void TFormulField::ApplyBoolToBitsField() {
  // Nothing is written for a box without a bits field, with a bit outside 0 to 255, or with state
  // 0.
  if (!FBitsField) return;
  const int b = OwnBit();
  if (b < 0 || b > 255) return;
  const std::uint8_t state = Cache().R2.FBool;
  if (state == 1) {
    TBits bits = FBitsField->AsBits();
    bits.reset(static_cast<size_t>(b));
    FBitsField->SetAsBits(bits);
  } else if (state == 2) {
    TBits bits;
    // In a dst_BoolDepend group the set starts empty, so checking one box clears the others. With
    // bits 1 and 3 set, checking the box of bit 2 gives 1, 2 and 3 in an independent group, but 2
    // alone in a dependent one.
    if (Data1SubType != dst_BoolDepend) bits = FBitsField->AsBits();
    bits.set(static_cast<size_t>(b));
    FBitsField->SetAsBits(bits);
  }
}

// The text of the value as held, without the separate visible text that ValueVisible prefers.
QString TFormulField::ValueText() const { return VarToText(Cache().R.FValue); }

namespace {

// Fixed notation of an amount of 1/10,000 units with `decimals` places.
QString FixedAmount(Currency units, int decimals) {
  const bool negative = units < 0;
  // The lowest 64-bit amount has no positive counterpart in 64 bits, so the sign is removed in a
  // wider type.
  __int128 v = units;
  if (negative) v = -v;
  QString digits;
  // Four places hold the whole amount, so nothing is rounded and further places are zeros: 12345
  // units with 10 places give 1.2345000000.
  if (decimals >= 4) {
    const __int128 whole = v / 10000;
    QString frac = QString::number(static_cast<qulonglong>(v % 10000)).rightJustified(4, u'0');
    frac += QString(decimals - 4, u'0');
    digits = QString::number(static_cast<qulonglong>(whole)) + u'.' + frac;
  } else {
    __int128 step = 1;
    // step is the number of units in the last place shown. With 2 places it is 100: 12345 units
    // give 123 with 45 left over, written 1.23, while 12350 leave 50, round up to 124 and give
    // 1.24.
    for (int i = decimals; i < 4; ++i) step *= 10;
    __int128 q = v / step;
    if ((v % step) * 2 >= step) ++q;  // halves away from zero, as text conversion does
    __int128 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    digits = QString::number(static_cast<qulonglong>(q / scale));
    if (decimals > 0)
      digits +=
          u'.' + QString::number(static_cast<qulonglong>(q % scale)).rightJustified(decimals, u'0');
  }
  // An amount that rounds to nothing loses its sign: -40 units with 2 places give 0.00, not -0.00.
  const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
  return negative && !zero ? u'-' + digits : digits;
}

}  // namespace

// Writes the value in a fixed form with a point as the decimal separator, which SetValueSys reads
// back. Numbers are taken from the typed values in R2, not from the text on display.
QString TFormulField::ValueSys() const {
  const TRFF_R2& r2 = Cache().R2;
  const int decimals = FDecimal == 10 ? 10 : FDecimal;
  // An empty number stays empty: written as 0.00 it would come back as a
  // typed zero, which the calculation reads otherwise than nothing.
  if ((Data1Type == dt_Currency || Data1Type == dt_Percent || Data1Type == dt_Float) &&
      ValueText().isEmpty())
    return QString();
  switch (Data1Type) {
    case dt_Currency:
      return FixedAmount(r2.FCurrency, decimals);
    case dt_Percent:
    case dt_Float: {
      QString s = QString::number(static_cast<double>(r2.FFloat), 'f', decimals);
      // Drops the minus of a value whose shown digits are all zero, as FixedAmount does.
      if (s.startsWith(u'-') && !s.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        s.remove(0, 1);
      return s;
    }
    case dt_Date:
      // A date is written as its day count in exponent form with 14 places, so a part of a day is
      // kept; 0, which is no date, gives an empty text.
      return r2.FDate == 0 ? QString() : QString::number(r2.FDate, 'E', 14);
    default:
      return ValueText();
  }
}

// The counterpart of ValueSys. Amounts, floats, numbers and dates are parsed here directly, then
// UpdateVisibleFormat rewrites the text through the typed setters. The other types are handed to
// SetValue.
void TFormulField::SetValueSys(const QString& AValue) {
  if (SetValueTime || FDynamicLockValue > 0) return;
  SetValueTime = true;
  if ((!IsUpdateFormat || AValue.isEmpty()) && SameFieldValue(AValue, Cache().R.FValue)) {
    Notify(false);
    return;
  }
  const QVariant old = Cache().R.FValue;
  Cache().R.FValue = AValue;
  TRFF_R2& r2 = Cache().R2;
  // Cleared first, so that a field of one type keeps no leftovers in the members used by the
  // others.
  r2.FCurrency = 0;
  r2.FFloat = 0;
  r2.FNumber = 0;
  QString text = AValue;
  // Either a comma or a point is accepted as the decimal separator; the parsers below are given a
  // point.
  text.replace(u',', u'.');
  switch (Data1Type) {
    case dt_Currency: {
      bool ok = false;
      r2.FCurrency = ParseAmountUnits(text, u'.', &ok);
      r2.FFloat = static_cast<long double>(r2.FCurrency) / 10000.0L;
      break;
    }
    case dt_Percent:
    case dt_Float: {
      bool ok = false;
      r2.FFloat = ParseDecimalReal(text, u'.', &ok);
      r2.FCurrency = FloatToCurrencyUnits(r2.FFloat);
      break;
    }
    case dt_Number:
      r2.FNumber = AValue.trimmed().toInt();
      break;
    case dt_Date:
      if (AValue.isEmpty()) {
        r2.FDate = 0;
      } else {
        bool ok = false;
        const long double days = ParseDecimalReal(text, u'.', &ok);
        // Stored text that is no day of the calendar (damaged, or "1e500")
        // reads as an empty date rather than as a day nobody typed.
        if (ok && IsCalendarDate(static_cast<TDateTime>(days))) {
          r2.FDate = static_cast<TDateTime>(days);
          Cache().R.FValue = DateToText(r2.FDate);
        } else {
          r2.FDate = 0;
          Cache().R.FValue.clear();
        }
      }
      break;
    default:
      // SetValue needs the old value back in place, or it would find the new one already there and
      // stop as if nothing had changed. The guard must be lowered too, or the call would return at
      // once.
      Cache().R.FValue = old;
      SetValueTime = false;
      SetValue(AValue);
      Notify(false);
      return;
  }
  if (!SameFieldValue(Cache().R.FValue, old)) {
    Cache().R.FFormula.clear();
    Cache().R.FValueVisible.clear();
    IsValueVisible = false;
    FIsCalculatedFormatMode = false;
    FIsValueChanged = !(FCalculate && SameFieldValue(Cache().R.FValue, OrgValue));
    DoChanged();
  }
  Notify(false);
  // Has to follow Notify: the setters it uses end in SetValue, which does nothing while
  // SetValueTime is raised.
  UpdateVisibleFormat();
}

QString TFormulField::ValueVisible() const {
  return IsValueVisible ? Cache().R.FValueVisible : ValueText();
}

// A separate visible text is kept just while it differs from the value. Setting it to the value's
// own text removes it, and DoChanged is called when the flag or the kept text really changes.
void TFormulField::SetValueVisible(const QString& v) {
  const bool differs = v != ValueText();
  const QString visible = differs ? v : QString();
  if (differs == IsValueVisible && visible == Cache().R.FValueVisible) return;
  IsValueVisible = differs;
  Cache().R.FValueVisible = visible;
  DoChanged();
}

// A field without a formula gives its plain value text.
QString TFormulField::FormulaText() const {
  return Cache().R.FFormula.isEmpty() ? ValueText() : Cache().R.FFormula;
}

// --- typed values ------------------------------------------------------------

Currency TFormulField::AsCurrency() {
  const Currency c = Cache().R2.FCurrency;
  // Reading the amount can set an error: a negative one is reported on a field that forbids it,
  // unless it is a result field. The amount is returned all the same.
  if (!FIsResultField && FNoNegativeCurrency && c < 0) {
    SetError(fe_UserTextError2);
    FErrorText = kNegativeAmount;
    FErrorSender = this;
  }
  return c;
}

void TFormulField::SetAsCurrency(Currency C) {
  // Zero does not take this shortcut, because an empty field and a typed zero both hold 0 and
  // FNullVisible decides which text is written.
  if (C == Cache().R2.FCurrency && C != 0 && !IsUpdateFormat) return;
  // Without this a format update would turn an empty field into a visible zero where FNullVisible
  // is set.
  if (IsUpdateFormat && ValueText().isEmpty()) return;
  Cache().R.FFormula.clear();
  try {
    C = RoundCurrency(C);
  } catch (const vaxo::Exception&) {
    return;  // the error stays set on the field
  }
  if (C != 0 || FNullVisible)
    SetValue(FloatToText(static_cast<long double>(C) / 10000.0L));
  else
    SetValue(QString());
}

// Follows SetAsCurrency: zero skips the shortcut, and an empty field stays empty during a format
// update.
void TFormulField::SetAsFloat(long double F) {
  if (F == Cache().R2.FFloat && F != 0 && !IsUpdateFormat) return;
  if (IsUpdateFormat && ValueText().isEmpty()) return;
  Cache().R.FFormula.clear();
  F = RoundFloat(F);
  SetValue(F != 0 || FNullVisible ? FloatToText(F) : QString());
}

int TFormulField::AsNumber() {
  TRFF_R2& r2 = Cache().R2;
  if (r2.FNumber == 0 && !ValueText().isEmpty()) {
    // TextToNumber works on the field itself and may touch its error, so the error is saved and
    // put back: a read must not alter what the user is told.
    const TFormulError error = FError;
    const QString errorText = FErrorText;
    const void* sender = FErrorSender;
    r2.FNumber = TextToNumber(ValueText());
    FError = error;
    FErrorText = errorText;
    FErrorSender = sender;
  }
  return r2.FNumber;
}

// Zero is governed here by FNumNullVisible, apart from FNullVisible, which serves amounts, floats
// and dates.
void TFormulField::SetAsNumber(int N) {
  if (N == Cache().R2.FNumber && N != 0 && !IsUpdateFormat) return;
  if (IsUpdateFormat && ValueText().isEmpty()) return;
  Cache().R.FFormula.clear();
  SetValue(N != 0 || FNumNullVisible ? NumberToText(N) : QString());
}

// Day 0 is no date: it is written as an empty text unless FNullVisible is set.
void TFormulField::SetAsDate(TDateTime D) {
  if (D == Cache().R2.FDate && D != 0 && !IsUpdateFormat) return;
  if (IsUpdateFormat && ValueText().isEmpty()) return;
  Cache().R.FFormula.clear();
  SetValue(D != 0 || FNullVisible ? DateToText(D) : QString());
}

TBits TFormulField::AsBits() {
  TRFF_R2& r2 = Cache().R2;
  // The bits are read from the text on first need; a set with no bits is parsed again at each call
  // while the text is not empty.
  if (r2.FBits.none() && !ValueText().isEmpty()) r2.FBits = TextToBits(ValueText());
  return r2.FBits;
}

void TFormulField::SetAsBits(const TBits& B) {
  // An empty set is written even when it equals the cached one, since no bits may also mean that
  // the text has not been read yet.
  if (B == Cache().R2.FBits && B.any()) return;
  Cache().R.FFormula.clear();
  SetValue(BitsToText(B));
}

void TFormulField::ParseStoredAsBool() {
  TRFF_R2& r2 = Cache().R2;
  // Reads the text once, while FBool is still 0. A text that is no yes or no throws from
  // VarToBool.
  if (r2.FBool == 0 && !ValueText().isEmpty()) r2.FBool = VarToBool(Cache().R.FValue) ? 2 : 1;
}

bool TFormulField::GetAsBoolean() {
  ParseStoredAsBool();
  return Cache().R2.FBool == 2;
}

void TFormulField::SetAsBoolean(bool V) {
  const std::uint8_t state = V ? 2 : 1;
  if (Cache().R2.FBool == state) return;
  Cache().R.FFormula.clear();
  // Since the state is set ahead of SetValue, the write there finds no typed change. That is why
  // the formula is cleared here beforehand.
  Cache().R2.FBool = state;
  SetValue(QVariant(V));
  if (FBitsField) {
    const int b = OwnBit();
    if (b < 0 || b > 255) return;
    TBits bits = FBitsField->AsBits();
    // The bit follows the value the field actually holds after SetValue.
    bits.set(static_cast<size_t>(b), VarToBool(Cache().R.FValue));
    FBitsField->SetAsBits(bits);
  }
}

// Gives an empty set when there is no separate visible text, so a caller has to check
// IsValueVisible first to tell the two cases apart.
TBits TFormulField::AsBitsVisible() {
  return IsValueVisible ? TextToBits(Cache().R.FValueVisible) : TBits();
}

bool TFormulField::AsBooleanVisible() {
  // A box shows its bit of the visible text of its bits field when there is one, and otherwise its
  // own value.
  if (FBitsField && FBitsField->IsValueVisible) {
    const int b = OwnBit();
    return b >= 0 && b <= 255 && FBitsField->AsBitsVisible().test(static_cast<size_t>(b));
  }
  return GetAsBoolean();
}

// Rewrites the text from the typed value, for instance after a change of decimals. The flag makes
// the setters go past their shortcuts for equal values, and it is lowered on an exception as well.
// Text, bits and check boxes are left alone.
void TFormulField::UpdateVisibleFormat() {
  IsUpdateFormat = true;
  try {
    const TRFF_R2 r2 = Cache().R2;
    switch (Data1Type) {
      case dt_Currency:
        SetAsCurrency(r2.FCurrency);
        break;
      case dt_Percent:
      case dt_Float:
        SetAsFloat(r2.FFloat);
        break;
      case dt_Number:
        SetAsNumber(r2.FNumber);
        break;
      case dt_Date:
        SetAsDate(r2.FDate);
        break;
      default:
        break;
    }
  } catch (...) {
    IsUpdateFormat = false;
    throw;
  }
  IsUpdateFormat = false;
}

// Works the other way round from UpdateVisibleFormat: the stored text is parsed again and the
// typed value follows from it.
void TFormulField::UpdateFormat() {
  IsUpdateFormat = true;
  try {
    SetValue(Cache().R.FValue);
  } catch (...) {
    IsUpdateFormat = false;
    throw;
  }
  IsUpdateFormat = false;
}

// --- flags -------------------------------------------------------------------

bool TFormulField::NoEdit() const { return FNoEdit || (Data && Data->NoEdit()); }

void TFormulField::SetStrikeOut(TStrikeOutField v) {
  if (v == FStrikeOut) return;
  FStrikeOut = v;
  DoChanged();
}

void TFormulField::SetStrikeOutType(TStrikeOutType v) {
  if (v == FStrikeOutType) return;
  FStrikeOutType = v;
  DoChanged();
}

// Sub-fields that have a link of their own keep it. The test for this field itself stops endless
// recursion where a field is listed among its own sub-fields.
void TFormulField::SetHelpLink(const QString& v) {
  FHelpLink = v;
  for (TFormulField* sub : SubFields)
    if (sub != this && sub->HelpLink().isEmpty()) sub->SetHelpLink(v);
}

void TFormulField::SetAddendsString(const QString& v) {
  if (v == FAddendsString) return;
  // A non-empty string holds exactly one lock: going from empty to "a" adds one, from "a" to "b"
  // takes one and adds one, and back to empty releases it. While the lock is held, SetValue and
  // SetValueSys do nothing.
  if (!FAddendsString.isEmpty()) --FDynamicLockValue;
  if (!v.isEmpty()) ++FDynamicLockValue;
  FAddendsString = v;
}

namespace {

// A check box's calculation flags are those of its bits field and of every
// check box of that field.
template <typename Setter>
void SetOnCheckBoxGroup(TFormulField& field, Setter set) {
  // Fields other than check boxes, and boxes without a bits field, have no group; for them the
  // callers set just their own flag.
  TFormulField* bits = field.DataType() == dt_Boolean ? field.BitsField() : nullptr;
  if (!bits) return;
  set(*bits);
  for (int i = 0; i < bits->BoolFieldCount(); ++i) set(*bits->GetBoolField(i));
}

}  // namespace

void TFormulField::SetIsCalculated(bool v) {
  FIsCalculated = v;
  SetOnCheckBoxGroup(*this, [v](TFormulField& f) { f.FIsCalculated = v; });
}

void TFormulField::SetIsCalculatedFormatMode(bool v) {
  FIsCalculatedFormatMode = v;
  SetOnCheckBoxGroup(*this, [v](TFormulField& f) { f.FIsCalculatedFormatMode = v; });
}

void TFormulField::SetOnlyTestErrors(bool v) {
  FOnlyTestErrors = v;
  SetOnCheckBoxGroup(*this, [v](TFormulField& f) { f.FOnlyTestErrors = v; });
}

void TFormulField::SetCalculate(bool v) {
  if (v == FCalculate) return;
  FCalculate = v;
  // The value at the moment of the switch, in either direction; SetValueSys compares later values
  // with it.
  OrgValue = Cache().R.FValue;
}

void TFormulField::SetIsResultField(bool v) {
  FIsResultField = v;
  // AsCurrency does not report negative amounts on result fields, so an error it left earlier is
  // withdrawn. Other errors stay.
  if (v && FErrorText == kNegativeAmount) {
    FError = fe_none;
    FErrorText.clear();
  }
}

bool TFormulField::IsResultFieldAll() const {
  if (!FIsResultField) return false;
  // With no sub-fields the field's own flag decides.
  return std::all_of(SubFields.begin(), SubFields.end(),
                     [](const TFormulField* sub) { return sub->IsResultField(); });
}

// --- errors --------------------------------------------------------------------

QString TFormulField::StandardErrorText(TFormulError e) {
  switch (e) {
    case fe_TextNotValid:
      return QStringLiteral(
          "Wprowadzony tekst nie jest prawidłową liczbą ani wyrażeniem matematycznym.");
    case fe_DateNotValid:
      return QStringLiteral("Wprowadzona data nie jest prawidłowa.");
    case fe_FloatNotValid:
      return QStringLiteral("Liczba jest nieprawidłowa (zbyt duża ?).");
    case fe_CurrNotValid:
      return QStringLiteral("Kwota jest nieprawidłowa (zbyt duża ?).");
    case fe_ValueNoComp:
      return QStringLiteral("Zawartość pola jest niezgodna z obliczoną wartością!");
    case fe_TextToLong:
      return QStringLiteral("Tekst jest zbyt długi.");
    default:
      return QString();
  }
}

// A field with a source shows the source's error, while SetError still writes to its own FError.
TFormulError TFormulField::Error() const { return FSourceField ? FSourceField->Error() : FError; }

void TFormulField::SetError(TFormulError v) {
  // With FNoErrorValue set, just the caller's errors get through. fe_none is dropped as well, so a
  // successful parse does not wipe out an error set by the caller.
  if (FNoErrorValue && !IsCallerError(v)) return;
  FError = v;
}

QString TFormulField::ErrorText() const {
  if (FSourceField) return FSourceField->ErrorText();
  switch (FError) {
    case fe_ValueNoComp:
    case fe_TextToLong:
      // These two codes have a standard text that FErrorText may replace; the user errors below
      // have no other text than FErrorText.
      return FErrorText.isEmpty() ? StandardErrorText(FError) : FErrorText;
    case fe_UserTextError0:
    case fe_UserTextError1:
    case fe_UserTextError2:
    case fe_UserTextError3:
      return FErrorText;
    default:
      return StandardErrorText(FError);
  }
}

const void* TFormulField::ErrorSender() const {
  return FSourceField ? FSourceField->ErrorSender() : FErrorSender;
}

void TFormulField::SetNoErrorValue(bool v) {
  FNoErrorValue = v;
  // An error that SetError would now refuse is removed at once, and a caller's error stays.
  if (v && !IsCallerError(FError)) FError = fe_none;
}

bool TFormulField::SevereError() const {
  if (Error() != fe_none) return true;
  for (int i = 0; i < FExtErrors->Count(); ++i) {
    const TFormulError e = FExtErrors->GetError(i);
    // Among the extra errors fe_UserTextError0 does not count as severe, though as the field's own
    // error it does.
    if (e != fe_none && e != fe_UserTextError0) return true;
  }
  return false;
}

bool TFormulField::GetMaxErrorWeight(TErrorMsgType& Weight, bool UseSubfields) const {
  bool result = FExtErrors->GetMaxErrorWeight(Weight);
  if (Error() != fe_none) {
    // Weight is compared before it is replaced, so the caller must pass it in with a starting
    // value.
    Weight = std::max(Weight, ErrorMsgTypeOfError(Error()));
    result = true;
  }
  // Sub-fields are asked only when the field has no error of its own. Each starts from emt_Info,
  // so Weight stays untouched until one of them reports an error.
  if (UseSubfields && !result && Weight < emt_High) {
    for (const TFormulField* sub : SubFields) {
      if (sub == this) continue;
      TErrorMsgType subWeight = emt_Info;
      if (sub->GetMaxErrorWeight(subWeight, UseSubfields)) {
        Weight = subWeight;
        return true;
      }
    }
  }
  return result;
}

// --- links ---------------------------------------------------------------------

void TFormulField::SetMainField(TFormulField* v) {
  // Both ends of the link change together: the old main field forgets this one before the new one
  // lists it.
  if (FMainField) FMainField->RemoveSubField(this);
  FMainField = v;
  if (v) v->AddSubField(this);
}

void TFormulField::AddSubField(TFormulField* SubField) {
  if (!SubField) return;
  // Removing first keeps a field from being listed twice; adding it again moves it to the end.
  RemoveSubField(SubField);
  SubFields.push_back(SubField);
}

void TFormulField::RemoveSubField(TFormulField* SubField) {
  // The destructor walks SubFields, and erasing from the list during that walk would invalidate
  // the loop.
  if (Destroyed) return;
  std::erase(SubFields, SubField);
}

// An index out of range gives null.
TFormulField* TFormulField::GetSubField(int index) const {
  if (index < 0 || index >= SubFieldCount()) return nullptr;
  return SubFields[static_cast<size_t>(index)];
}

void TFormulField::SetSubField(int index, TFormulField* Value) {
  // Just the slot changes; the main field links of the old and the new sub-field are not updated
  // here.
  if (index >= 0 && index < SubFieldCount()) SubFields[static_cast<size_t>(index)] = Value;
}

int TFormulField::SubFieldIndexOf(const TFormulField* ASubField) const {
  const auto it = std::find(SubFields.begin(), SubFields.end(), ASubField);
  return it == SubFields.end() ? -1 : static_cast<int>(it - SubFields.begin());
}

void TFormulField::SetBitsField(TFormulField* v) {
  if (v == FBitsField) return;
  if (FBitsField) FBitsField->RemoveBoolField(this);
  // Set before AddBoolField, which clears it again if the bit is already held by another box.
  FBitsField = v;
  if (v) v->AddBoolField(this);
}

void TFormulField::AddBoolField(TFormulField* Field, bool ShareHeldBit) {
  if (!Field) return;
  if (!BoolFields) {
    BoolFields = std::make_unique<vaxo::TStringList>();
    BoolFields->SetDuplicates(vaxo::dupAccept);
    BoolFields->SetSorted(true);
  }
  // Index 0 becomes 1, so numbering within the group starts from 1.
  if (Field->FSubTabIndex == 0) Field->FSubTabIndex = 1;
  // The list sorts its keys as text, and padding makes that order follow the numbers: 2 and 10
  // become 002 and 010, while unpadded "10" would come before "2".
  const std::string key = ZeroPad(QString::number(Field->FSubTabIndex), 3).toStdString();
  int i = 0;
  if (!BoolFields->Find(key, i)) {
    BoolFields->AddObject(key, Field);
    Field->FBitsField = this;
  } else if (BoolFields->ObjectAs<TFormulField>(i) == Field) {
    Field->FBitsField = this;
  } else if (ShareHeldBit) {
    // The same box made twice (a group's box made again as a sub-field):
    // both show the group's bit and neither is saved beside the group.
    if (std::find(FSharingBoolFields.begin(), FSharingBoolFields.end(), Field) ==
        FSharingBoolFields.end())
      FSharingBoolFields.push_back(Field);
    Field->FBitsField = this;
  } else if (Field->FBitsField == this) {
    // A bit already held by another check box is not given twice: that
    // field stays without a bits field and keeps its own value.
    Field->FBitsField = nullptr;
  }
}

void TFormulField::RemoveBoolField(TFormulField* Field) {
  // A box may stand in either list, so both are searched. The box's own FBitsField is left for the
  // caller to change.
  std::erase(FSharingBoolFields, Field);
  if (!BoolFields) return;
  const int i = BoolFields->IndexOfObject(Field);
  if (i >= 0) BoolFields->Delete(i);
}

TFormulField* TFormulField::GetBoolField(int index) const {
  return BoolFields ? BoolFields->ObjectAs<TFormulField>(index) : nullptr;
}

void TFormulField::SetBoolField(int index, TFormulField* Value) {
  if (BoolFields) BoolFields->SetObjects(index, Value);
}

void TFormulField::SetSourceField(TFormulField* v) {
  FSourceField = v;
  if (v) {
    // From here both fields share one RFF, so a value written through either is seen by both, and
    // this one is not saved a second time. Passing null clears just the pointer: the shared RFF
    // and FNoSave remain.
    RFF = v->RFF;
    FNoSave = true;
  }
}

// --- hints -----------------------------------------------------------------------

void TFormulField::AddHint(const QString& Tx, const QString& idAkapitu, const QString& idGR,
                           bool IsLabelField) {
  if (!HintList) HintList = std::make_unique<QStringList>();
  // The line starts with a sort key of three parts of 3 characters: idGR, idAkapitu and the
  // running number. The third hint with idGR 2 and idAkapitu 5 gets 002005002; for a label field
  // idGR is padded with spaces instead.
  const QString key = PadLeftChar(IsLabelField ? u' ' : u'0', idGR, 3) +
                      PadLeftChar(u'0', idAkapitu, 3) +
                      PadLeftChar(u'0', QString::number(HintList->size()), 3);
  const QString line = key + Tx;
  if (!HintList->contains(line)) HintList->append(line);
}

QString TFormulField::Hint() const {
  QString text;
  if (HintList && !HintList->isEmpty()) {
    // Sorting a copy leaves HintList in the order of adding.
    QStringList lines = *HintList;
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
      return vaxo::AnsiCompareText(KeyText(a.left(9)), KeyText(b.left(9))) < 0;
    });
    for (int i = 0; i < lines.size(); ++i) {
      // The 9 characters of the key are cut off before the text is shown.
      text += lines[i].mid(9);
      if (i + 1 < lines.size()) {
        text += QLatin1String("\r\n");
        // Hints with the same idAkapitu follow on the next line, and a change of it adds an empty
        // line: 002005000 and 002005001 are one break apart, 002005001 and 002006002 two.
        if (lines[i].mid(3, 3) != lines[i + 1].mid(3, 3)) text += QLatin1String("\r\n");
      }
    }
  }
  if (!FNote.isEmpty()) {
    if (!text.isEmpty()) text += QLatin1String("\n\n");
    text += QStringLiteral("Notatka:\n") + FNote;
  }
  if (!FAddendsString.isEmpty()) {
    if (!text.isEmpty()) text += QLatin1String("\n\n");
    text += QStringLiteral("To pole posiada dane w sumatorze lub oknie obliczeniowym.");
  }
  if (FNoCalc) {
    if (!text.isEmpty()) text += QLatin1String("\n\n");
    text += QStringLiteral("Użytkownik zablokował obliczanie tego pola.");
  }
  return text;
}

// Copies the settings of a field, such as type, rounding, format and the change handler, but not
// its value, its errors or its links to main, sub and bits fields.
void TFormulField::AssignParams(const TFormulField& Source) {
  Data1Type = Source.Data1Type;
  FTruncDec = Source.FTruncDec;
  FDecimal = Source.FDecimal;
  FFloatRound = Source.FFloatRound;
  IsValueVisible = Source.IsValueVisible;
  FNoEdit = Source.FNoEdit;
  FDateFormat = Source.FDateFormat;
  FSource = Source.FSource;
  FOnChange = Source.FOnChange;
  Data = Source.Data;
  Data1SubType = Source.Data1SubType;
  FTabIndex = Source.FTabIndex;
  FSubTabIndex = Source.FSubTabIndex;
  FNullVisible = Source.FNullVisible;
  FNumNullVisible = Source.FNumNullVisible;
  FStrikeOutType = Source.FStrikeOutType;
  FStrikeOut = Source.FStrikeOut;
  FStrikeOutChar = Source.FStrikeOutChar;
  FDateFormatVisible = Source.FDateFormatVisible;
  FNoTab = Source.FNoTab;
  FHidden = Source.FHidden;
  FHelpLink = Source.FHelpLink;
  SetPageNum(Source.PageNum());
}

void TFormulField::Clear() {
  Cache().R.FValue = QString();
  FAddendsString.clear();
  FLibraryAddends.clear();
  // The lock goes together with the addends string that held it; with the lock left on, the
  // emptied field could not be filled again.
  FDynamicLockValue = 0;
  Cache().R.FFormula.clear();
  Cache().R.FValueVisible.clear();
  IsValueVisible = false;
  // Value and typed values are reset directly, not through SetValue, so neither Data nor FOnChange
  // hears of it and the change marks end up lowered.
  Cache().R2 = TRFF_R2();
  FError = fe_none;
  FErrorText.clear();
  FChanged = false;
  FIsValueChanged = false;
  FOnlyTestErrors = false;
}

void TFormulField::DoChanged() {
  FChanged = true;
  if (FOnChange) FOnChange(*this);
  // The change climbs to the main field and on to its own main field; a field that is its own main
  // field stops here instead of recursing.
  if (FMainField && FMainField != this) FMainField->DoChanged();
}

}  // namespace app
