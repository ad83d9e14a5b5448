// The form-data text: a document's parameters and field values as lines
// "[PARAM]", "[FormulData]" and NAME=VALUE, as saved returns, undo snapshots
// and the clipboard keep them.
#include <QDateTime>
#include <algorithm>

#include "app/document/data/field_builder.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/text_keys.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/numbers.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

// Link section of the e-filing fields, which ReadFieldLine leaves alone unless the caller asks for
// them.
const QString kEDeklaracje = QStringLiteral("EDEKLARACJE");

// The reader takes exactly "1" as true and any other text as false.
QString Flag(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// The document's messages that a read-only document carries in its text.
constexpr TFormulError kStoredErrors[] = {fe_UserTextError0, fe_UserTextError1, fe_UserTextError2,
                                          fe_UserTextError3};

}  // namespace

void TFormulData::DataSave(QStringList* S, bool WithNull, bool SysValues, bool ExtSymbols,
                           bool SaveParams) const {
  // An empty symbol list means no filter, so this saves the fields of the whole document.
  DataSave(S, QStringList(), WithNull, SysValues, ExtSymbols, SaveParams);
}

void TFormulData::DataSave(QStringList* S, const QStringList& Symbols, bool WithNull,
                           bool SysValues, bool ExtSymbols, bool SaveParams) const {
  if (!S) return;
  // The parameter block comes first because the reader needs its SysValues and EXTSYMBOLS flags
  // before it meets the first field line.
  if (SaveParams) {
    S->append(QStringLiteral("[PARAM]"));
    // The ID goes before the MDID and LDID lines: on loading, a clashing ID is replaced, and the
    // references after it are translated to the new one.
    S->append(QStringLiteral("ID=") + FID);
    // Numbered from 1 in list order. The reader ignores the number and adds the references in the
    // order of the lines.
    for (int i = 0; i < MainDataCount(); ++i)
      S->append(QStringLiteral("MDID%1=").arg(i + 1) + MainData(i)->ID());
    for (int i = 0; i < LinkedDataCount(); ++i)
      S->append(QStringLiteral("LDID%1=").arg(i + 1) + LinkedData(i)->ID());
    if (AliasSymbol() != FProjectSymbol) S->append(QStringLiteral("alias=") + AliasSymbol());
    if (SysValues) S->append(QStringLiteral("SysValues=1"));
    if (ExtSymbols) S->append(QStringLiteral("EXTSYMBOLS=1"));
    S->append(QStringLiteral("UpperCase=") + Flag(FUpperCaseDoc));
    // The default is left out, and DataLoad sets sof_ByChar before reading, so a missing line
    // means that value. StrikeOutType works the same way with sot_Cross, and is also left out when
    // nothing is struck out.
    if (FStrikeOutDoc != sof_ByChar)
      S->append(QStringLiteral("StrikeOut=") + QString::number(FStrikeOutDoc));
    if (FStrikeOutDoc != sof_None && FStrikeOutTypeDoc != sot_Cross)
      S->append(QStringLiteral("StrikeOutType=") + QString::number(FStrikeOutTypeDoc));
    S->append(QStringLiteral("FontName=") + FFontNameDoc);
    S->append(QStringLiteral("FontStyle=") + QString::number(FFontStyleDoc));
    S->append(QStringLiteral("FontDef=") + Flag(FFontDocDefault));
    // Written only for a colour chosen for this document, because the mere presence of the line
    // makes the reader mark the colour as chosen.
    if (FFontColorDocSelect)
      S->append(QStringLiteral("FontColor=") + QString::number(FFontColorDoc));
    if (!FNote.isEmpty()) S->append(QStringLiteral("NOTE=") + LineBreaksToStored(FNote));
    if (FPrintedDateTime.isValid()) {
      S->append(QStringLiteral("print=") + PrintStampToText(FPrintedDateTime));
      S->append(QStringLiteral("print2=") + PrintStampToText(FPrintedDateTimeLast));
    }
    if (FNoCalc) S->append(QStringLiteral("NOCALC=1"));
    if (FNoEdit) {
      S->append(QStringLiteral("NOEDIT=1"));
      // The digit is the index in kStoredErrors, so fe_UserTextError2 is saved as "ERR2=". Two
      // messages of one kind give two lines with the same name, and the reader adds both.
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i < FErr->Count(); ++i)
          if (FErr->GetError(i) == kStoredErrors[k])
            S->append(QStringLiteral("ERR%1=").arg(k) + LineBreaksToStored(FErr->GetErrorText(i)));
    }
    if (FNoSubfields) S->append(QStringLiteral("NOSUBFIELDS=1"));
    if (FOnSaveParams) FOnSaveParams(const_cast<TFormulData&>(*this), *S);
  }
  S->append(QStringLiteral("[FormulData]"));
  for (int i = 0; i < FFieldList->Count(); ++i) {
    const TFormulField* f = FFieldList->GetFormulField(i);
    // A check box tied to a bits field is not written, since its value is saved through that
    // field.
    if (!f || f->NoSave() || (f->DataType() == dt_Boolean && f->BitsField())) continue;
    const QString key = ExtSymbols ? f->ExtSymbol() : f->LongSymbol();
    // The filter is compared with the name being written, so with ExtSymbols the caller has to
    // pass external symbols. Case does not matter.
    if (!Symbols.isEmpty() && !std::any_of(Symbols.begin(), Symbols.end(),
                                           [&](const QString& s) { return SameText(s, key); }))
      continue;
    const QString value = LineBreaksToStored(SysValues ? f->ValueSys() : f->ValueText());
    // The value is always the first item and the rest are name=value pairs, the order
    // ReadFieldLine relies on. shortItems keeps the attributes apart for the short form used for
    // empty fields.
    QStringList items{value};
    QStringList shortItems;
    if (SaveParams) {
      const TSourceElement* src = f->Source();
      const bool all = f->SaveAll();
      // Attributes are saved where they differ from the definition element, or in full with
      // SaveAll. A field without an element has nothing to compare with, so its flags are always
      // written, but its type only if it is not text, the type NewUndefinedField starts with.
      if (all || (!src && f->DataType() != dt_Text) || (src && f->DataType() != src->FieldType()))
        shortItems.append(QStringLiteral("dt=") + QString::number(f->DataType()));
      if (all || !src || f->Hidden() != src->Hidden)
        shortItems.append(QStringLiteral("hi=") + Flag(f->Hidden()));
      if (all || !src || f->NoEdit() != src->NoEdit)
        shortItems.append(QStringLiteral("ne=") + Flag(f->NoEdit()));
      if (all || !src || f->NoTab() != src->NoTab)
        shortItems.append(QStringLiteral("nt=") + Flag(f->NoTab()));
      items.append(shortItems);
    }
    const QString visible = f->ValueVisible();
    // Compared with the text value even when the system value is the one saved, since the visible
    // text stands in for the former.
    const bool hasVisible = visible != f->ValueText();
    if (hasVisible) items.append(QStringLiteral("vv=") + LineBreaksToStored(visible));
    // A formula that reads the same as the saved value is not written a second time.
    if (!f->Formula().isEmpty() && LineBreaksToStored(f->Formula()) != value)
      items.append(QStringLiteral("f=") + LineBreaksToStored(f->Formula()));
    if (!f->AddendsString().isEmpty())
      items.append(QStringLiteral("as=") + LineBreaksToStored(f->AddendsString()));
    if (!f->LibraryAddends().isEmpty())
      items.append(QStringLiteral("la=") + LineBreaksToStored(f->LibraryAddends()));
    if (f->NoCalc()) items.append(QStringLiteral("nc=1"));
    if (!f->Note().isEmpty()) items.append(QStringLiteral("no=") + LineBreaksToStored(f->Note()));
    // An empty field gets a short line. With attributes, "v=" holds the place of the value: a
    // hidden field P7 may become "P7=v=,hi=1", which the reader takes as an empty value followed
    // by hi.
    if (!WithNull && value.isEmpty() && f->Formula().isEmpty() && visible.isEmpty()) {
      if (shortItems.isEmpty())
        S->append(key + u'=');
      else
        S->append(key + QStringLiteral("=v=,") + ToCommaText(shortItems));
      continue;
    }
    // A lone value also goes through ToCommaText, because the reader splits whatever follows the
    // equals sign with FromCommaText.
    if (items.size() == 1 && value.isEmpty())
      S->append(key + u'=');
    else
      S->append(key + u'=' + ToCommaText(items));
  }
}

// Returns the number of lines used, so that a caller can go on with the next document in the same
// list: with "[ENDDATA]" at index 7 the result is 8. Without that line it is the size of the list,
// and it is 0 for a null list or a document without fields.
int TFormulData::DataLoad(const QStringList* S, bool NoDefault, bool ClearFields, bool Add,
                          bool eDekLoad) {
  if (!S) return 0;
  DisableChange();
  // The destructor pairs EnableChange with the DisableChange above on each way out, the early
  // return and exceptions included.
  struct TEnable {
    TFormulData& d;
    ~TEnable() { d.EnableChange(); }
  } enable{*this};
  if (!S->isEmpty()) DataLoadToVaxoCalc = true;
  if (!Add) FFieldList->DataClear();
  if (FFieldList->Count() == 0) return 0;
  // The defaults must be set before reading, because DataSave leaves out values equal to them;
  // otherwise the settings of the previous content would show through. With NoDefault the current
  // settings stay unless a line names them.
  if (!NoDefault) {
    SetUpperCaseDoc(true);
    SetStrikeOutDoc(sof_ByChar);
    SetStrikeOutTypeDoc(sot_Cross);
    TApliParams* settings = GetApliParams();
    FFontNameDoc = settings->GetParam(QStringLiteral("FontNameDoc")).toString();
    FFontStyleDoc = VariantToInt(settings->GetParam(QStringLiteral("FontStyleDoc")));
    FFontColorDoc =
        static_cast<TColor>(VariantToInt(settings->GetParam(QStringLiteral("FontColorDoc"))));
    FFontDocDefault = false;
    // A colour of its own is only what the text names.
    FFontColorDocSelect = false;
  }
  // Holds "old=new" for an ID replaced during this load, so that later references in the same text
  // can follow it.
  vaxo::TStringList convertIds;
  // Both flags start as false and affect just the field lines that come after them.
  bool sysValues = false, extSymbols = false;
  QString section;
  int result = S->size();
  for (int n = 0; n < S->size(); ++n) {
    const QString& line = S->at(n);
    if (line.isEmpty()) continue;
    if (line.startsWith(u'[')) {
      // Section names are compared in upper case, so "[FormulData]" as saved matches below. Lines
      // of an unknown section are passed over.
      section = line.toUpper();
      if (section == QLatin1String("[ENDDATA]")) {
        result = n + 1;
        break;
      }
      continue;
    }
    if (section == QLatin1String("[PARAM]")) {
      QString key = GetNamePart(line).toUpper();
      QString value = GetValuePart(line);
      // The handler sees each parameter before the built-in handling does, including one with an
      // empty name.
      if (FOnLoadParam) FOnLoadParam(*this, key, value);
      if (key.isEmpty()) continue;
      if (key == QLatin1String("SYSVALUES"))
        sysValues = value == QLatin1String("1");
      else if (key == QLatin1String("EXTSYMBOLS"))
        extSymbols = value == QLatin1String("1");
      else
        ReadParam(key, value, convertIds);
    } else if (section.isEmpty() || section == QLatin1String("[FORMULDATA]")) {
      // Lines before the first section header count as field lines too, so a plain list of
      // NAME=VALUE loads without headers.
      ReadFieldLine(line, extSymbols, sysValues, ClearFields, eDekLoad);
    }
  }
  // These notices are not added to a read-only document, whose messages of this kind come back
  // from its own ERR3 lines.
  if (FNoCalc && !FNoEdit)
    FErr->Add(QStringLiteral("Formularz ma wyłączone przeliczanie i kontrolę błędów."),
              fe_UserTextError3);
  if (FNoSubfields && !FNoEdit)
    FErr->Add(QStringLiteral("Formularz ma wyłączone \"podpola\"."), fe_UserTextError3);
  return result;
}

void TFormulData::ReadParam(const QString& Key, const QString& Value,
                            vaxo::TStringList& ConvertIds) {
  // An ID that was not replaced in this load is returned unchanged.
  auto converted = [&](const QString& id) {
    const int i = ConvertIds.IndexOfName(KeyText(id));
    return i >= 0 ? QString::fromStdString(ConvertIds.ValueFromIndex(i)) : id;
  };
  // A date that cannot be read clears the stamp and records an error, so the previous content's
  // print date does not remain.
  auto stamp = [&](QDateTime& target) {
    QDateTime read;
    if (TextToPrintStamp(Value, read)) {
      target = read;
    } else {
      target = QDateTime();
      FErr->Add(QStringLiteral("W odczytanych danych jest błędna data wydruku."),
                fe_UserTextError3);
    }
  };
  const bool on = Value == QLatin1String("1");
  if (Key == QLatin1String("ID")) {
    // An ID already held by another document in the list is swapped for a fresh one. If "A" is
    // taken and the new name is "B", a later "MDID1=A" is added as "B". Finding this same document
    // under the ID is no clash.
    if (Value != FID && FFormulDataList && FFormulDataList->DataByID(Value) &&
        FFormulDataList->DataByID(Value) != this) {
      const QString fresh = GetUniqueName();
      ConvertIds.Add((Value + u'=' + fresh).toStdString());
      SetID(fresh);
    } else {
      SetID(Value);
    }
  } else if (Key.startsWith(QLatin1String("MDID"))) {
    AddMainDataID(converted(Value));
  } else if (Key.startsWith(QLatin1String("LDID"))) {
    AddLinkedDataID(converted(Value));
  } else if (Key == QLatin1String("ALIAS")) {
    SetAliasSymbol(Value);
  } else if (Key == QLatin1String("UPPERCASE")) {
    SetUpperCaseDoc(on);
  } else if (Key == QLatin1String("STRIKEOUT")) {
    const int v = StrToIntVal(Value);
    // A number outside the enumeration is ignored and leaves the setting as it was; the strike-out
    // type below is guarded in the same way.
    if (v >= sof_None && v <= sof_ByNullAndChar) SetStrikeOutDoc(static_cast<TStrikeOutField>(v));
  } else if (Key == QLatin1String("STRIKEOUTTYPE")) {
    const int v = StrToIntVal(Value);
    if (v >= sot_None && v <= sot_HorzLine) SetStrikeOutTypeDoc(static_cast<TStrikeOutType>(v));
  } else if (Key == QLatin1String("FONTNAME")) {
    FFontNameDoc = Value;
  } else if (Key == QLatin1String("FONTSTYLE")) {
    FFontStyleDoc = StrToIntVal(Value);
  } else if (Key == QLatin1String("FONTDEF")) {
    FFontDocDefault = on;
  } else if (Key == QLatin1String("FONTCOLOR")) {
    FFontColorDoc = static_cast<TColor>(StrToIntVal(Value));
    // Sets the mark that DataLoad cleared, so the colour is written again at the next save.
    FFontColorDocSelect = true;
  } else if (Key == QLatin1String("NOTE")) {
    FNote = StoredToLineBreaks(Value);
  } else if (Key == QLatin1String("PRINT")) {
    stamp(FPrintedDateTime);
  } else if (Key == QLatin1String("PRINT2")) {
    stamp(FPrintedDateTimeLast);
  } else if (Key == QLatin1String("NOCALC")) {
    FNoCalc = on;
  } else if (Key == QLatin1String("NOEDIT")) {
    FNoEdit = on;
  } else if (Key.size() == 4 && Key.startsWith(QLatin1String("ERR")) && Key[3] >= u'0' &&
             Key[3] <= u'3') {
    // The condition guarantees a fourth character from '0' to '3', which keeps the index within
    // kStoredErrors: "ERR2" gives 2.
    FErr->Add(StoredToLineBreaks(Value), kStoredErrors[Key[3].unicode() - u'0']);
  } else if (Key == QLatin1String("NOSUBFIELDS")) {
    FNoSubfields = on;
  }
}

// Makes a text field for a symbol the definition does not have. The field list owns it, and the
// caller gets a plain pointer to go on filling it.
TFormulField* TFormulData::NewUndefinedField(const QString& Key, bool ExtSymbols) {
  auto f = std::make_unique<TFormulField>();
  f->SetFormulData(this);
  f->SetLongSymbol(Key);
  f->SetDataType(dt_Text);
  f->SetOnChange([this](TFormulField& changed) { FieldChanged(changed); });
  f->SetDecimal(10);
  f->SetFloatRound(0);
  f->SetTruncDec(false);
  f->SetDateFormat(QStringLiteral("dd-MM-rrrr"));
  // Called after the general settings above, so that it is the one to have the last word on them.
  ApplyDefaultParams(*f);
  FFieldList->Add(f.get());
  if (ExtSymbols) f->SetExtSymbol(Key);
  return f.release();
}

void TFormulData::ReadFieldLine(const QString& Line, bool ExtSymbols, bool SysValues,
                                bool ClearFields, bool eDekLoad) {
  // Field names are matched in upper case; a line without a name is ignored.
  const QString key = GetNamePart(Line).toUpper();
  if (key.isEmpty()) return;
  TFormulField* f = FFieldList->FieldByLongSymbol(key);
  // Repeated blocks print the same numbers in every block, so an external
  // symbol may name several fields: the position that is itself of that
  // number comes first.
  if (ExtSymbols && (f == nullptr || f->ExtSymbol().compare(key, Qt::CaseInsensitive) != 0))
    f = FFieldList->FieldByExtSymbol(key);
  bool created = false;
  // A field the document did not have is named as the line spells it: the
  // stored e-filing status is told apart by its exact spelling, which the
  // upper-cased key has lost.
  QString undefinedSymbol;
  if (!f) {
    // A document that does not take unknown fields records the error and drops the line, and
    // loading goes on with the next one.
    if (!FAcceptUndefinedField) {
      FErr->Add(QStringLiteral("W dokumencie nie odnaleziono pola: \"%1\"!").arg(key),
                de_FieldNotFound);
      return;
    }
    QString symbol, subSymbol;
    SplitLongSymbol(key, symbol, subSymbol);
    QString spelledSub;
    SplitLongSymbol(GetNamePart(Line), undefinedSymbol, spelledSub);
    const TParamsFields* params = DefFields().GetParams(FProjectSymbol);
    // True only for a new field without registered parameters. It decides whether a saved "dt="
    // counts: a type from the definition or the registry is not overridden by the text.
    created = !(params && params->GetParamsBySymbol(symbol, subSymbol));
    f = NewUndefinedField(key, ExtSymbols);
  } else if (ClearFields) {
    // A saved line names only the extras that were set, so those of the old content have to be
    // cleared first. This touches just the fields named in the text.
    f->SetAddendsString(QString());
    f->SetLibraryAddends(QString());
    f->SetNote(QString());
    f->SetValueVisible(QString());
    f->SetFormula(QString());
    f->SetNoCalc(false);
  }
  const QString& exactSymbol = undefinedSymbol.isEmpty() ? f->Symbol() : undefinedSymbol;
  // Unless eDekLoad is set, the rest of an e-filing line is not applied, so pasted or restored
  // text does not bring in another document's filing state.
  if (!eDekLoad &&
      (f->LinkSection() == kEDeklaracje || exactSymbol == QLatin1String("EDEKLARACJE_STATUS")))
    return;
  const QStringList items = FromCommaText(GetValuePart(Line));
  QString value = items.value(0);
  // "v=" is the placeholder DataSave writes for an empty value that is followed by attributes.
  if (value.compare(QLatin1String("V="), Qt::CaseInsensitive) == 0) value.clear();
  QString formula, visible;
  bool hasVisible = false, hasAddends = false;
  int lock = 0;
  for (int i = 1; i < items.size(); ++i) {
    const QString name = GetNamePart(items[i]).toUpper();
    const QString v = GetValuePart(items[i]);
    const bool on = v == QLatin1String("1");
    if (name == QLatin1String("DT")) {
      const int t = StrToIntVal(v);
      if (created && t >= dt_Text && t <= dt_Boolean) f->SetDataType(static_cast<TDataType>(t));
    } else if (name == QLatin1String("HI")) {
      f->SetHidden(on);
    } else if (name == QLatin1String("NE")) {
      f->SetNoEdit(on);
    } else if (name == QLatin1String("NT")) {
      f->SetNoTab(on);
    } else if (name == QLatin1String("VV")) {
      // Kept aside until the value and the formula are set; it is applied last.
      visible = StoredToLineBreaks(v);
      hasVisible = true;
    } else if (name == QLatin1String("F")) {
      formula = StoredToLineBreaks(v);
    } else if (name == QLatin1String("AS")) {
      f->SetAddendsString(StoredToLineBreaks(v));
      // The lock is lifted so that the value below can be set despite the addends just loaded, and
      // the saved count is put back at the end.
      lock = f->DynamicLockValue();
      f->SetDynamicLockValue(0);
      hasAddends = true;
    } else if (name == QLatin1String("LA")) {
      f->SetLibraryAddends(StoredToLineBreaks(v));
    } else if (name == QLatin1String("NC")) {
      f->SetNoCalc(on);
    } else if (name == QLatin1String("NO")) {
      f->SetNote(StoredToLineBreaks(v));
    }
  }
  try {
    // Line breaks are decoded only for text fields; for other types the flag from the parameter
    // block chooses between the system and the text form.
    if (f->DataType() == dt_Text)
      f->SetValue(StoredToLineBreaks(value));
    else if (SysValues)
      f->SetValueSys(value);
    else
      f->SetValue(value);
  } catch (const vaxo::Exception&) {
    // The field keeps the text with its parse error; reading goes on.
  }
  // Set even when the line has no "f=" item, so that an old formula does not stay on a field that
  // now holds a plain value.
  f->SetFormula(formula);
  if (hasVisible) f->SetValueVisible(visible);
  if (hasAddends) f->SetDynamicLockValue(lock);
}

// Writes one line for each link symbol of a field: symbols "A,B" with the value 5 give "A=5" and
// "B=5". Empty values are left out unless WithNull is set.
void TFormulData::LinkSymbolsDataSaveToStrings(QStringList* S, bool WithNull) const {
  if (!S) return;
  for (int i = 0; i < FFieldList->Count(); ++i) {
    const TFormulField* f = FFieldList->GetFormulField(i);
    if (f->LinkSymbols().isEmpty()) continue;
    const QString value = f->ValueText();
    if (value.isEmpty() && !WithNull) continue;
    for (const QString& entry : FromCommaText(f->LinkSymbols())) S->append(entry + u'=' + value);
  }
}

void TFormulData::LinkSymbolsDataLoadFromStrings(const QStringList* S) {
  if (!S) return;
  for (int i = 0; i < FFieldList->Count(); ++i) {
    TFormulField* f = FFieldList->GetFormulField(i);
    if (f->LinkSymbols().isEmpty()) continue;
    // The first line that matches a symbol, in any case, is used. With several symbols the last
    // one that has a line decides the value, and a field without a match keeps what it had.
    for (const QString& entry : FromCommaText(f->LinkSymbols())) {
      if (entry.isEmpty()) continue;
      for (const QString& line : *S) {
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && SameText(line.left(eq), entry)) {
          try {
            f->SetValue(line.mid(eq + 1));
          } catch (const vaxo::Exception&) {
            // Kept as text with the field's parse error.
          }
          break;
        }
      }
    }
  }
}

}  // namespace app
