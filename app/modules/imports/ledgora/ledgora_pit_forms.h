#pragma once
// Last year's returns that the accounting program Ledgora (older edition)
// saved for a taxpayer: the list the form picker offers, and the reading
// of a chosen set into the forms that last year's import converts.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/modules/imports/import_2017.h"
#include "app/modules/imports/ledgora/ledgora_form_choice.h"

namespace app {

// A form the picker lists: the line "<year><id>=<caption>" and its symbol.
struct TLDQSavedForm {
  QString Line;
  QString Symbol;
};

// The forms of the requested symbols, in their order, saved in the
// taxpayer's year folder ("DANEFORM.FRI"). Throws vaxo::Exception for a
// damaged file.
QList<TLDQSavedForm> LDQTaxpayerForms(const QString& PodatPath, int Year,
                                      const QStringList& Symbols);
// Takes a form of a taxpayer into the choice.
void LDQTakeFormChoice(TResultWyborFormularzaLDQ& Rec, const QString& DataDir,
                       const QString& SubFolder, const TLDQSavedForm& Form);

// One form of the chosen set, ready for the conversion.
struct TLDQFormToConvert {
  QString Symbol;     // upper case
  QStringList Lines;  // "<number>=\"<value>\""
};
// The chosen form's set, every file read and checked before anything is
// converted. Throws vaxo::Exception naming a damaged file and its line.
std::vector<TLDQFormToConvert> LDQReadFormSet(const TResultWyborFormularzaLDQ& Rec,
                                              const QString& DataDir);

// The import of a set saved by Ledgora: one object per import.
class TImport2017LDQ : public TImport2017 {
 public:
  // Reads the whole set, then converts each form as the taxpayer's form of
  // its kind. False, with the reason in ErrorLDQ(), when a file is damaged
  // or a form did not convert; the caller then applies nothing.
  bool CzytajDaneLDQ(const TResultWyborFormularzaLDQ& Rec, const QString& DataDir);
  const QString& ErrorLDQ() const { return FErrorLDQ; }

 private:
  QString FErrorLDQ;
};

}  // namespace app
