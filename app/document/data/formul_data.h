#pragma once
// The form document: one open tax form or annex with its fields, its
// definition elements and its place in the set of forms of one return.
//
// Only what its fields, its field list and the set's list read of it stands
// here so far: its identity, its field list, the field defaults of its
// definition, its read-only switch and the write notification of fields.
#include <QChar>
#include <QString>
#include <functional>
#include <memory>

namespace app {

class TFormulField;
class TFormulFieldList;
class TFormulDataList;

class TFormulData {
 public:
  // Sender, and whether the written value changed.
  using TJestZapisDoPolaEvent = std::function<void(TFormulField& Sender, bool ChangedValue)>;

  TFormulData();
  TFormulData(const TFormulData&) = delete;
  TFormulData& operator=(const TFormulData&) = delete;
  // Frees the fields.
  ~TFormulData();

  const QString& ID() const { return FID; }
  void SetID(const QString& v) { FID = v; }
  const QString& ProjectSymbol() const { return FProjectSymbol; }
  void SetProjectSymbol(const QString& v) { FProjectSymbol = v; }
  // The attachment slot this document fills; its form symbol when none was
  // given.
  QString AliasSymbol() const { return FAliasSymbol.isEmpty() ? FProjectSymbol : FAliasSymbol; }
  void SetAliasSymbol(const QString& v) { FAliasSymbol = v; }
  TFormulDataList* FormulDataList() const { return FFormulDataList; }
  void SetFormulDataList(TFormulDataList* v) { FFormulDataList = v; }
  TFormulFieldList& FieldList() const { return *FFieldList; }

  bool NoEdit() const { return FNoEdit; }
  void SetNoEdit(bool v) { FNoEdit = v; }

  // Field defaults of the definition; a zero character, a negative number
  // or an empty format leaves the choice to the regional settings.
  QChar DefDecSeparator() const { return FDefDecSeparator; }
  void SetDefDecSeparator(QChar v) { FDefDecSeparator = v; }
  QChar DefThSeparator() const { return FDefThSeparator; }
  void SetDefThSeparator(QChar v) { FDefThSeparator = v; }
  int DefCurrformat() const { return FDefCurrformat; }
  void SetDefCurrformat(int v) { FDefCurrformat = v; }
  int DefNegCurrformat() const { return FDefNegCurrformat; }
  void SetDefNegCurrformat(int v) { FDefNegCurrformat = v; }
  int DefCurrDecimal() const { return FDefCurrDecimal; }
  void SetDefCurrDecimal(int v) { FDefCurrDecimal = v; }
  QChar DefDateSeparator() const { return FDefDateSeparator; }
  void SetDefDateSeparator(QChar v) { FDefDateSeparator = v; }
  const QString& DefDateFormat() const { return FDefDateFormat; }
  void SetDefDateFormat(const QString& v) { FDefDateFormat = v; }

  void SetOnJestZapisDoPola(TJestZapisDoPolaEvent e) { FOnJestZapisDoPola = std::move(e); }
  // Every write of a field's value ends here.
  void DoJestZapisDoPola(TFormulField& Field, bool ChangedValue);

 private:
  QString FID;
  QString FProjectSymbol;
  QString FAliasSymbol;
  TFormulDataList* FFormulDataList = nullptr;
  std::unique_ptr<TFormulFieldList> FFieldList;
  bool FNoEdit = false;
  QChar FDefDecSeparator, FDefThSeparator;
  int FDefCurrformat = -1, FDefNegCurrformat = -1, FDefCurrDecimal = -1;
  QChar FDefDateSeparator;
  QString FDefDateFormat;
  TJestZapisDoPolaEvent FOnJestZapisDoPola;
};

}  // namespace app
