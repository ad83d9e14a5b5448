/*
 * Turns a definition's elements into live fields, and keeps a two-level registry, form symbol to
 * long symbol to parameters, that overrides them. BuildFormulFields works in passes whose order
 * matters: header and fields first, then registered defaults, then help links, then hints, since
 * the later passes look up fields by symbol and the defaults are found by the project symbol the
 * header sets. Fields share their definition elements, so a default that differs from the element
 * goes through OwnElement, which gives the form its own copy before writing. The check boxes of
 * one symbol are gathered under one bits field that saves for them.
 */
#include "app/document/data/field_builder.h"

#include <typeinfo>
#include <utility>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/text_keys.h"
#include "app/document/source/source_element.h"

namespace app {

// The list is sorted and case-insensitive so that Find can locate a long symbol in any case. It
// owns the records, so Add hands over a raw pointer and must not delete it.
TParamsFields::TParamsFields() {
  RecList.SetCaseSensitive(false);
  RecList.SetDuplicates(vaxo::dupIgnore);
  RecList.SetSorted(true);
  RecList.SetOwnsObjectsOf<TParamsRec>();
}

// A second call for the same field replaces the whole set and merges nothing: after HIDE and then
// NOTAB, just NOTAB is left.
void TParamsFields::Add(const QString& FieldSymbol, const QString& FieldSubSymbol,
                        const std::vector<TParamRec>& Params) {
  const std::string key = KeyText(MakeLongSymbol(FieldSymbol, FieldSubSymbol));
  int i = 0;
  TParamsRec* rec = nullptr;
  if (RecList.Find(key, i)) {
    rec = RecList.ObjectAs<TParamsRec>(i);
  } else {
    rec = new TParamsRec();
    RecList.AddObject(key, rec);
  }
  rec->SetParams(Params);
}

// Returns the stored key, which BuildFormulFields passes to FieldByLongSymbol to find the field.
QString TParamsFields::GetLongSymbol(int index) const {
  return QString::fromStdString(RecList[index]);
}

TParamsRec* TParamsFields::GetParams(int index) const {
  return RecList.ObjectAs<TParamsRec>(index);
}

// Builds the key exactly as Add does, and returns null for a field without registered parameters.
// The record stays owned by the list.
TParamsRec* TParamsFields::GetParamsBySymbol(const QString& FieldSymbol,
                                             const QString& FieldSubSymbol) const {
  int i = 0;
  return RecList.Find(KeyText(MakeLongSymbol(FieldSymbol, FieldSubSymbol)), i)
             ? RecList.ObjectAs<TParamsRec>(i)
             : nullptr;
}

TDefFields::TDefFields() {
  ProjectList.SetCaseSensitive(false);
  ProjectList.SetDuplicates(vaxo::dupIgnore);
  ProjectList.SetSorted(true);
  ProjectList.SetOwnsObjectsOf<TParamsFields>();
}

void TDefFields::Add(const QString& ProjectSymbol, const QString& FieldSymbol,
                     const QString& FieldSubSymbol, const std::vector<TParamRec>& Params) {
  // The version grows on each call, even when the parameters are the same as before, so an equal
  // version means an untouched registry.
  ++FVersion;
  TParamsFields* fields = GetParams(ProjectSymbol);
  if (!fields) {
    fields = new TParamsFields();
    ProjectList.AddObject(KeyText(ProjectSymbol), fields);
  }
  fields->Add(FieldSymbol, FieldSubSymbol, Params);
}

TParamsFields* TDefFields::GetParams(const QString& ProjectSymbol) const {
  int i = 0;
  return ProjectList.Find(KeyText(ProjectSymbol), i) ? ProjectList.ObjectAs<TParamsFields>(i)
                                                     : nullptr;
}

int TDefFields::Count(const QString& ProjectSymbol) const {
  const TParamsFields* fields = GetParams(ProjectSymbol);
  return fields ? fields->Count() : 0;
}

TDefFields& DefFields() {
  // Built on the first call, so a module that registers its forms during static initialisation
  // finds it ready whatever the order of the modules.
  static TDefFields registry;
  return registry;
}

namespace {

// The field's element, to change: a shared one becomes the form's own copy,
// which every field of the form that showed the shared one shows then.
TSourceElement* OwnElement(TFormulField& Field) {
  const TSourceElement* shown = Field.Source();
  TFormulData* data = Field.FormulData();
  // Without an element or a document there is nothing to copy, and SetInElement then writes
  // nothing.
  if (!shown || !data) return nullptr;
  TSourceElement* own = data->Elements().OwnSource(shown);
  // A field the list does not hold yet follows the copy too.
  if (own && Field.Source() == shown) Field.SetSource(own);
  return own;
}

// Writes Value into the field's element where it differs: an element that
// already holds it stays shared.
template <typename T>
void SetInElement(TFormulField& Field, T TSourceElementInstance::*Member, const T& Value) {
  const TSourceElement* shown = Field.Source();
  // The comparison must come before OwnElement, which would otherwise make a copy for nothing: an
  // element with Decimal 2 that is given 2 stays shared.
  if (!shown || shown->*Member == Value) return;
  if (TSourceElement* own = OwnElement(Field)) own->*Member = Value;
}

}  // namespace

// Parameters are applied in list order, so the later of two with the same name wins, and an
// unknown name is passed over. Most branches set the field first and then copy back what the field
// reports, which keeps field and element in agreement.
void ApplyDefFieldParams(TFormulField& Field, const TParamsRec& Params) {
  for (int i = 0; i < Params.Count(); ++i) {
    const TParamRec p = Params.GetParam(i);
    if (p.Name == QLatin1String("HIDE")) {
      Field.SetHidden(p.Value.toBool());
      SetInElement(Field, &TSourceElementInstance::Hidden, Field.Hidden());
    } else if (p.Name == QLatin1String("NOEDIT")) {
      Field.SetNoEdit(p.Value.toBool());
      // Here the element takes the parameter's value itself, not what the field reports back.
      SetInElement(Field, &TSourceElementInstance::NoEdit, p.Value.toBool());
    } else if (p.Name == QLatin1String("NOTAB")) {
      Field.SetNoTab(p.Value.toBool());
      SetInElement(Field, &TSourceElementInstance::NoTab, Field.NoTab());
    } else if (p.Name == QLatin1String("DATATYPE")) {
      const int t = p.Value.toInt();
      // A number outside the enumeration must not be cast to it; the field and its element keep
      // their type and the next parameter follows.
      if (t < dt_Text || t > dt_Boolean) continue;
      Field.SetDataType(static_cast<TDataType>(t));
      SetInElement(Field, &TSourceElementInstance::FFieldType, Field.DataType());
    } else if (p.Name == QLatin1String("DECIMAL")) {
      // The value is held in eight bits, so 0 to 255 pass unchanged.
      Field.SetDecimal(static_cast<std::uint8_t>(p.Value.toInt()));
      SetInElement(Field, &TSourceElementInstance::Decimal, Field.Decimal());
    } else if (p.Name == QLatin1String("ROUND")) {
      Field.SetFloatRound(p.Value.toDouble());
      SetInElement(Field, &TSourceElementInstance::Round, Field.FloatRound());
    } else if (p.Name == QLatin1String("DATEFORMAT")) {
      Field.SetDateFormat(p.Value.toString());
      SetInElement(Field, &TSourceElementInstance::DateFormat, Field.DateFormat());
    } else if (p.Name == QLatin1String("DATEFORMATVISIBLE")) {
      Field.SetDateFormatVisible(p.Value.toString());
      SetInElement(Field, &TSourceElementInstance::DateFormatVisible, Field.DateFormatVisible());
    }
  }
}

namespace {

void SetHeader(TFormulData& Data, const TSourceElement& e) {
  // The project symbol is the key under which BuildFormulFields later looks up the registered
  // defaults.
  Data.SetProjectSymbol(e.FormulSymbol);
  Data.SetTestVersion(e.TestVersion);
  Data.SetCaption(e.FormulCaption);
  Data.ShortCaption = e.FormulShortCaption;
  Data.ShortCaption2 = e.FormulShortCaption2;
  if (!e.Aliases.Lines().isEmpty()) Data.SetAliases(&e.Aliases);
  Data.SetDefCharSet(e.CharSet);
  Data.SetHelpFileName(e.HelpFileName);
  Data.SetHelpIndexFileName(e.HelpIndexFileName);
  Data.SetHelpHomeLink(e.HelpHomeLink);
  Data.SetHelpIndex(e.HelpIndex);
  Data.SetDefDateFormat(e.DateFormat);
  Data.SetDefDateSeparator(e.DateSeparator);
  Data.SetDefTimeFormat(e.TimeFormat);
  Data.SetDefTimeSeparator(e.TimeSeparator);
  Data.SetDefThSeparator(e.ThSeparator);
  Data.SetDefDecSeparator(e.DecSeparator);
  Data.SetDefCurrformat(e.CurrFormat);
  Data.SetDefNegCurrformat(e.NegCurrFormat);
  // MakeField copies the document's strike-out setting into each field it adds, so the header
  // element has to precede the fields in the list for this to reach them.
  if (e.PustePolaPrzekreslone) Data.SetStrikeOutDoc(sof_ByNullAndChar);
  Data.SetCorrectList(&e.CorrectList);
}

void MakeField(TFormulData& Data, TFormulFieldList& List, const TSourceElement& e) {
  if (List.FieldBySymbol(e.Symbol(), e.SubSymbol, true)) return;  // the first one stays
  auto field = std::make_unique<TFormulField>();
  TFormulField& f = *field;
  f.SetSymbol(e.Symbol());
  f.SetSubSymbol(e.SubSymbol);
  // Set while the field belongs to no form yet, the external symbol is
  // indexed once, when the list takes the field, rather than indexed under
  // the plain symbol and moved.
  f.SetExtSymbol(e.ExtSymbol);
  // The document is captured by reference in the change handler below and must outlive the field.
  f.SetFormulData(&Data);
  f.SetNoNegativeCurrency(true);
  f.SetTabIndex(e.TabIndex);
  f.SetSubTabIndex(e.SubTabIndex);
  f.SetPageNum(e.PageNum);
  f.SetOnChange([&Data](TFormulField& changed) { Data.FieldChanged(changed); });
  f.SetSource(&e);
  f.SetDataType(e.FieldType());
  f.SetDataSubType(e.FieldSubType);
  f.SetDecimal(e.Decimal);
  f.SetTruncDec(e.DecTrunc);
  f.SetFloatRound(e.Round);
  f.SetNoEdit(e.NoEdit);
  f.SetDateFormat(e.DateFormat);
  f.SetDateFormatVisible(e.DateFormatVisible);
  f.SetNullVisible(e.NullVisible);
  f.SetNumNullVisible(e.NumNullVisible);
  f.SetHidden(e.Hidden);
  // The list takes ownership only when it accepts the field. On a negative result the unique_ptr
  // still holds the field and frees it on return.
  if (List.Add(&f) < 0) return;
  TFormulField* added = field.release();
  added->SetLinkSymbols(e.LinkSymbol);
  added->SetLinkSection(e.LinkSection);
  added->SetLinkType(e.LinkVariantType);
  added->SetLinkVariantId(e.LinkVariantId);
  added->SetStrikeOut(Data.StrikeOutDoc());
  added->SetStrikeOutType(Data.StrikeOutTypeDoc());
  added->SetStrikeOutChar(u'X');
  if (added->DataType() != dt_Boolean) return;
  // The bits field has the same symbol and an empty sub-symbol: boxes "P7\1" and "P7\2" share the
  // field "P7". The first box that finds none makes it below, and the next one reuses it.
  TFormulField* bits = List.FieldBySymbol(added->Symbol(), QString(), true);
  // A check box without a sub-symbol is its own field and saves itself.
  if (bits == added) return;
  if (!bits) {
    auto made = std::make_unique<TFormulField>();
    made->SetSymbol(added->Symbol());
    // As for the field itself: the external symbol known before the list
    // takes the field.
    if (const QString own = added->Symbol() + u'\\' + added->SubSymbol(); added->ExtSymbol() != own)
      made->SetExtSymbol(added->ExtSymbolOrg());
    made->SetFormulData(&Data);
    // The made field is a mere container for the boxes' bits, so it is hidden, cannot be edited
    // and is left out of the tab order.
    made->SetDataType(dt_Bits);
    made->SetNoTab(true);
    made->SetNoEdit(true);
    made->SetHidden(true);
    made->SetOnChange([&Data](TFormulField& changed) { Data.FieldChanged(changed); });
    if (List.Add(made.get()) >= 0) bits = made.release();
  }
  if (bits) added->SetBitsField(bits);
  // Its value is saved through the bits field; one whose bit another check
  // box already holds keeps saving its own.
  if (added->BitsField()) added->SetNoSave(true);
}

}  // namespace

void BuildFormulFields(TFormulData& Data, TFormulFieldList& List) {
  const TSourceElementList& elements = std::as_const(Data).Elements();
  for (int i = 0; i < elements.Count(); ++i) {
    const TSourceElement* e = elements.GetSource(i);
    if (!e) continue;
    // The kinds are final: their types name them exactly, without the
    // walk of the class hierarchy a cast takes for each of the thousands
    // of elements of every form.
    const std::type_info& kind = typeid(*e);
    // Elements are taken in list order, and a further header element would overwrite the settings
    // of the one before.
    if (kind == typeid(TSourceData)) {
      SetHeader(Data, *e);
    } else if ((kind == typeid(TSourceField) || kind == typeid(TSourceCheckBox)) &&
               !e->Symbol().isEmpty()) {
      MakeField(Data, List, *e);
    }
  }
  // Runs after the fields exist, so that registered values replace those copied from the elements.
  // A registered symbol that this form lacks is skipped.
  if (const TParamsFields* params = DefFields().GetParams(Data.ProjectSymbol())) {
    for (int i = 0; i < params->Count(); ++i) {
      if (TFormulField* f = List.FieldByLongSymbol(params->GetLongSymbol(i)))
        ApplyDefFieldParams(*f, *params->GetParams(i));
    }
  }
  for (const QString& line : Data.HelpIndex().Lines()) {
    // Splits at the first equals sign, so a link may contain more of them: "P7=a?b=c" gives the
    // symbol "P7" and the link "a?b=c".
    const int eq = line.indexOf(u'=');
    if (eq < 0) continue;
    TFormulField* f = List.FieldByLongSymbol(line.left(eq));
    if (!f) continue;
    const QString link = line.mid(eq + 1);
    f->SetHelpLink(link);
    // The boxes of a bits field inherit its link unless they already have one. A line naming a box
    // directly wins in either order: if earlier, it is kept here; if later, it overwrites the
    // inherited link.
    for (int b = 0; b < f->BoolFieldCount(); ++b)
      if (f->GetBoolField(b)->HelpLink().isEmpty()) f->GetBoolField(b)->SetHelpLink(link);
  }
  for (int i = 0; i < elements.Count(); ++i) {
    const TSourceElement* e = elements.GetSource(i);
    // Only an element with both a caption and a list of fields gives hints. Its caption goes to
    // each named field and to that field's check boxes, added whether or not they have hints
    // already.
    if (e->Caption.isEmpty() || e->Fields.isEmpty()) continue;
    for (const QString& symbol : e->Fields) {
      TFormulField* f = List.FieldByLongSymbol(symbol);
      if (!f) continue;
      f->AddHint(e->Caption, e->IdAkapitu, e->IdGR, e->IsLabelField);
      for (int b = 0; b < f->BoolFieldCount(); ++b)
        f->GetBoolField(b)->AddHint(e->Caption, e->IdAkapitu, e->IdGR, e->IsLabelField);
    }
  }
}

}  // namespace app
