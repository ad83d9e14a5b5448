#pragma once
// The program's binding to the print module: made on the first print
// request, kept until the program ends, and tried again on the next request
// when it failed. The module gets a feedback object through which it keeps
// its printer settings in the program's settings store and asks for the
// print definitions of forms.
//
// No outside print library is loaded: the module is the program's own
// implementation, reached through its entry point.
#include <QString>
#include <functional>

#include "app/print/print_module_interfaces.h"

namespace app {

class TFormOrvexFeedBack : public vaxo::TInterfacedObject<IFeedBack> {
 public:
  TFormOrvexFeedBack() = default;

  // The settings value of section "PrinterParams_<DataType>", key DataID;
  // Data is cleared first. The result is not set (false).
  bool LoadData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) override;
  bool SaveData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) override;
  vaxo::HResult DeleteData(const TOleVariant& DataID, TOleEnum DataType) override;
  // Finds the form's print definition and hands it to the module; a form
  // without a registered module is passed over in silence.
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1* Main, const TOleVariant& FormSymbol) override;

 protected:
  virtual void DoRegisterFormDefinition(const QString& FormSymbol);
};

// Makes the feedback object of a new binding; the main window puts its own
// class in place of the base one.
using TFeedBackClass = std::function<vaxo::IPtr<TFormOrvexFeedBack>()>;
void SetFeedBackClass(TFeedBackClass FeedBackClass);

// The main interface of the print module, binding it when it is not bound;
// empty when no module could be bound.
vaxo::IPtr<IMain_ver1_0> GetPrintModuleMain();
// The binding made so far, without binding.
IMain_ver1_0* PrintModuleMain();
// The entry point a binding calls (empty: the program's own); the bound
// module is released first.
void SetPrintModuleEntry(TFormOrvexMainInterface Entry);
// Releases the module (done when the program ends).
void ReleasePrintModule();

// The folder searched for print definitions ("<symbol>.PLEXO2"); empty: the
// program's own folder.
void SetPrintDefinitionsDir(const QString& Dir);

// The text of a print definition as the module takes it: leading blank
// lines dropped, and an XML declaration in front of "<ROOT>" cut off.
QString PreparePrintDefinition(const QString& Text);

}  // namespace app
