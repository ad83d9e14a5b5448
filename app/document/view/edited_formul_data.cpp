#include "app/document/view/edited_formul_data.h"

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/source_element.h"

namespace app {

namespace {
// Days since 30 December 1899.
QDate DateOfDays(TDateTime d) {
  if (d == 0) return {};
  return QDate(1899, 12, 30).addDays(static_cast<qint64>(d));
}
}  // namespace

QString TEditedFormulField::Symbol() const { return FField->Symbol(); }
QString TEditedFormulField::SubSymbol() const { return FField->SubSymbol(); }
QString TEditedFormulField::ExtSymbol() const { return FField->ExtSymbol(); }
QString TEditedFormulField::Caption() const { return FField->Caption(); }
TDataType TEditedFormulField::DataType() const { return FField->DataType(); }
TEditedDocument* TEditedFormulField::Document() const { return FDoc; }
TEditedField* TEditedFormulField::MainField() const {
  TFormulField* m = FField->MainField();
  return m && m != FField ? FDoc->Wrap(m) : nullptr;
}
int TEditedFormulField::SubFieldCount() const { return FField->SubFieldCount(); }
TEditedField* TEditedFormulField::GetSubField(int index) const {
  return FDoc->Wrap(FField->GetSubField(index));
}
TEditedField* TEditedFormulField::FirstBoolField() const {
  return FField->BoolFieldCount() > 0 ? FDoc->Wrap(FField->GetBoolField(0)) : nullptr;
}
bool TEditedFormulField::HasLayout() const { return FField->Source() != nullptr; }
TEditedFieldLayout TEditedFormulField::Layout() const {
  TEditedFieldLayout l;
  if (const TSourceElement* s = FField->Source()) {
    l.LineCount = s->LineCount;
    l.EqualSpansChar = s->EqualSpansChar;
    // The editor counts margins in 0.01 mm; the definition in 0.1 mm.
    l.LeftMargin = s->LeftMargin * 10;
    l.RightMargin = s->RightMargin * 10;
  }
  l.DecSeparator = FField->Format().DecSeparator;
  return l;
}
int TEditedFormulField::PageNum() const { return FField->PageNum(); }
bool TEditedFormulField::IsResultField() const { return FField->IsResultField(); }
bool TEditedFormulField::Hidden() const { return FField->Hidden(); }
bool TEditedFormulField::NoTab() const { return FField->NoTab(); }
bool TEditedFormulField::NoCalc() const { return FField->NoCalc(); }
bool TEditedFormulField::NoEdit() const {
  const TFormulData* d = FField->FormulData();
  return FField->NoEdit() || (d && d->ReadOnlyData());
}
QString TEditedFormulField::LinkSymbols() const { return FField->LinkSymbols(); }
QString TEditedFormulField::DateFormat() const { return FField->DateFormat(); }
QString TEditedFormulField::ValueText() const { return FField->ValueText(); }
void TEditedFormulField::SetValue(const QVariant& value) { FField->SetValue(value); }
QString TEditedFormulField::Formula() const { return FField->Formula(); }
void TEditedFormulField::SetFormula(const QString& formula) { FField->SetFormula(formula); }
bool TEditedFormulField::AsBoolean() const { return FField->GetAsBoolean(); }
QDate TEditedFormulField::AsDate() const { return DateOfDays(FField->AsDate()); }
void TEditedFormulField::SetAsCurrency(std::int64_t amount) { FField->SetAsCurrency(amount); }
void TEditedFormulField::SetAsFloat(long double value) { FField->SetAsFloat(value); }
void TEditedFormulField::SetAsNumber(int value) { FField->SetAsNumber(value); }
bool TEditedFormulField::Changed() const { return FField->Changed(); }
void TEditedFormulField::SetChanged(bool value) { FField->SetChanged(value); }
bool TEditedFormulField::IsValueChanged() const { return FField->IsValueChanged(); }
void TEditedFormulField::ForceValueChanged() {
  FField->SetIsValueChanged(true);
  FField->DoChanged();
}
TEditedFieldError TEditedFormulField::Error() const {
  return static_cast<TEditedFieldError>(FField->Error());
}
void TEditedFormulField::SetError(TEditedFieldError error) {
  FField->SetError(static_cast<TFormulError>(error));
}
void TEditedFormulField::SetErrorText(const QString& text) { FField->SetErrorText(text); }
void TEditedFormulField::SetErrorSender(const void* sender) { FField->SetErrorSender(sender); }
bool TEditedFormulField::SevereError() const { return FField->SevereError(); }
bool TEditedFormulField::HasExtErrors() const { return FField->ExtErrors().Count() > 0; }

TEditedFormulField* TEditedFormulData::Wrap(TFormulField* Field) const {
  if (!Field) return nullptr;
  auto& view = FViews[Field];
  if (!view)
    view = std::make_unique<TEditedFormulField>(const_cast<TEditedFormulData*>(this), Field);
  return view.get();
}

TFormulField* TEditedFormulData::Unwrap(const TEditedField* Field) {
  const auto* v = dynamic_cast<const TEditedFormulField*>(Field);
  return v ? v->Field() : nullptr;
}

bool TEditedFormulData::NoSubfields() const { return FData->NoSubfields(); }
bool TEditedFormulData::NoEdit() const { return FData->NoEdit(); }
bool TEditedFormulData::ReadOnlyData() const { return FData->ReadOnlyData(); }
QString TEditedFormulData::DefDateFormat() const { return FData->DefDateFormat(); }
QChar TEditedFormulData::DefDateSeparator() const { return FData->DefDateSeparator(); }

TEditedField* TEditedFormulData::FieldBySymbol(const QString& symbol,
                                               const QString& subSymbol) const {
  return Wrap(FData->GetField_(symbol, subSymbol));
}

TEditedField* TEditedFormulData::FieldByExtSymbol(const QString& extSymbol) const {
  return Wrap(FData->FieldList().FieldByExtSymbol(extSymbol));
}

std::vector<TFormulField*> TEditedFormulData::Excluded(
    const QList<const TEditedField*>& exclude) const {
  std::vector<TFormulField*> out;
  for (const TEditedField* f : exclude)
    if (TFormulField* u = Unwrap(f)) out.push_back(u);
  return out;
}

TEditedField* TEditedFormulData::GetNextField(const TEditedField* from, bool wrap,
                                              const QList<const TEditedField*>& exclude,
                                              bool onlyEditable, bool onlyTabStops) const {
  const TFormulField* f = Unwrap(from);
  if (!f) return nullptr;
  return Wrap(FData->GetNextField(f->Symbol(), f->SubSymbol(), onlyTabStops, onlyEditable,
                                  Excluded(exclude), wrap));
}

TEditedField* TEditedFormulData::GetPrevField(const TEditedField* from, bool wrap,
                                              const QList<const TEditedField*>& exclude,
                                              bool onlyEditable, bool onlyTabStops) const {
  const TFormulField* f = Unwrap(from);
  if (!f) return nullptr;
  return Wrap(FData->GetPrevField(f->Symbol(), f->SubSymbol(), onlyTabStops, onlyEditable,
                                  Excluded(exclude), wrap));
}

bool TEditedFormulData::InTabsQueue(const TEditedField* field) const {
  const TFormulField* f = Unwrap(field);
  return f && FData->FindIndexTabsQueue(f->Symbol(), f->SubSymbol(), 0, -1) >= 0;
}

}  // namespace app
