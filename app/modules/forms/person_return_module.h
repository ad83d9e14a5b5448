#pragma once
// What the modules of the one-person returns share (the lump-sum return
// with its annexes, PIT-36L, PIT-38, PIT-39 and PIT-CFC): each names its
// positions by the analytic paths under its own first word, describes the
// filled form by the taxpayer's name, offers the tax-office list and the
// OPP picker, and hands the window the sub-field editor and the help of a
// field.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "app/modules/forms/form_module.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

class TRTabPomocyEx;

// The part of a per-form class that keeps the help object it last handed
// to the window, so that the pointer a field event answers stays valid
// while the editor shows it.
class TKeptFieldHelp {
 public:
  virtual ~TKeptFieldHelp() = default;
  void* KeepFieldHelp(std::shared_ptr<TRTabPomocyEx> Help);

 private:
  std::shared_ptr<TRTabPomocyEx> FFieldHelp;
};

// The position number of a path of the library's forms.
std::uint16_t PersonNum(const QString& Analytic);
// Whether the field number is that of one of the paths.
bool PersonIsOneOf(std::uint16_t NrPola, std::initializer_list<QString> Analytics);

// The year a year box holds: a date in some layouts, the year alone in
// others; 0 when it is empty or holds no date.
int PersonYearOf(TPITFormulCalc& Calc, int NrPola);

// An identifier shown trimmed and without its dashes. With OnlyNIP the
// rule holds for a NIP-shaped text only; a PESEL keeps the default.
void ShowIdentifierWithoutDashes(TPITFormulCalc& Calc, std::uint16_t NrPola, bool OnlyNIP);

// A percentage or amount shown with two decimals: an empty text stays
// empty, a text without a comma gets ",00", one with a comma gets "0"s
// until two characters follow the comma. The shown text is set only when
// it differs from the stored one.
void ShowTwoDecimals(TPITFormulCalc& Calc, std::uint16_t NrPola);
QString TwoDecimalsText(const QString& Text);

// The field number of a field, 0 for a symbol that is no number.
std::uint16_t PersonFieldNumber(const TFormulField* Field);

// The field events of a one-person form: 1 the sub-field editor, 22 and
// 122 the OPP picker on the two OPP positions (none with empty paths), 322
// the help of the field; nil for every other event.
void* PersonFieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                       TFormulEditManager* EditManager, TFormulField* Field, const QString& OPPName,
                       const QString& OPPKRS);

// The module of a one-person main return.
class TPersonReturnModule : public TFormModule {
 public:
  TPersonReturnModule(TFormModuleIdentity Identity, QString FirstWord);

  // The form's own path: the first word, ".", the tail.
  QString Path(const char* Tail) const;
  const QString& FirstWord() const { return FFirstWord; }
  // The taxpayer's signature: "<first word>.<first word>_PodpisPodatnika.Tekst".
  QString SignaturePath() const;

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override;
  void* FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                   TFormulEditManager* EditManager, TFormulField* Field) const override;

 protected:
  // The description of the filled form (request 11), before its line
  // break is cut.
  virtual QString Description(TPITFormulCalc& Calc) const = 0;
  // The choice list of a field (request 22); false for a field without
  // one. By default the tax-office list of the return's tax office.
  virtual bool ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola, std::intptr_t& Answer) const;
  // The tax-office list of the directory as the context's choice list.
  static std::intptr_t TaxOfficeList(TPITFormulCalc& Calc);

 private:
  QString FFirstWord;
};

}  // namespace app
