#pragma once
// The form document and its fields as the in-place editor sees them: thin
// views over TFormulData and TFormulField, made on demand and kept as long
// as the document view lives.
#include <map>
#include <memory>

#include "app/controls/editing/edited_field.h"

namespace app {

class TFormulData;
class TFormulField;
class TEditedFormulData;

class TEditedFormulField : public TEditedField {
 public:
  TEditedFormulField(TEditedFormulData* ADoc, TFormulField* AField) : FDoc(ADoc), FField(AField) {}
  TFormulField* Field() const { return FField; }

  QString Symbol() const override;
  QString SubSymbol() const override;
  QString ExtSymbol() const override;
  QString Caption() const override;
  TDataType DataType() const override;
  TEditedDocument* Document() const override;
  TEditedField* MainField() const override;
  int SubFieldCount() const override;
  TEditedField* GetSubField(int index) const override;
  TEditedField* FirstBoolField() const override;
  bool HasLayout() const override;
  TEditedFieldLayout Layout() const override;
  int PageNum() const override;
  bool IsResultField() const override;
  bool Hidden() const override;
  bool NoTab() const override;
  bool NoCalc() const override;
  bool NoEdit() const override;
  QString LinkSymbols() const override;
  QString DateFormat() const override;
  QString ValueText() const override;
  void SetValue(const QVariant& value) override;
  QString Formula() const override;
  void SetFormula(const QString& formula) override;
  bool AsBoolean() const override;
  QDate AsDate() const override;
  void SetAsCurrency(std::int64_t amount) override;
  void SetAsFloat(long double value) override;
  void SetAsNumber(int value) override;
  bool Changed() const override;
  void SetChanged(bool value) override;
  bool IsValueChanged() const override;
  void ForceValueChanged() override;
  TEditedFieldError Error() const override;
  void SetError(TEditedFieldError error) override;
  void SetErrorText(const QString& text) override;
  void SetErrorSender(const void* sender) override;
  bool SevereError() const override;
  bool HasExtErrors() const override;

 private:
  TEditedFormulData* FDoc;
  TFormulField* FField;
};

class TEditedFormulData : public TEditedDocument {
 public:
  explicit TEditedFormulData(TFormulData* AData) : FData(AData) {}
  TFormulData* Data() const { return FData; }
  // The view of a field of this document; none for none.
  TEditedFormulField* Wrap(TFormulField* Field) const;
  // The field behind a view made here; none for anything else.
  static TFormulField* Unwrap(const TEditedField* Field);

  bool NoSubfields() const override;
  bool NoEdit() const override;
  bool ReadOnlyData() const override;
  QString DefDateFormat() const override;
  QChar DefDateSeparator() const override;
  TEditedField* FieldBySymbol(const QString& symbol, const QString& subSymbol) const override;
  TEditedField* FieldByExtSymbol(const QString& extSymbol) const override;
  TEditedField* GetNextField(const TEditedField* from, bool wrap,
                             const QList<const TEditedField*>& exclude, bool onlyEditable,
                             bool onlyTabStops) const override;
  TEditedField* GetPrevField(const TEditedField* from, bool wrap,
                             const QList<const TEditedField*>& exclude, bool onlyEditable,
                             bool onlyTabStops) const override;
  bool InTabsQueue(const TEditedField* field) const override;

 private:
  std::vector<TFormulField*> Excluded(const QList<const TEditedField*>& exclude) const;
  TFormulData* FData;
  mutable std::map<TFormulField*, std::unique_ptr<TEditedFormulField>> FViews;
};

}  // namespace app
