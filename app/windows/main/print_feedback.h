#pragma once
// The main window's feedback object for the print module: besides what the
// document frame's feedback does, it registers a form's print definition
// from a definition container beside the program, else from a layout file
// beside the program, else from the layout resource.
#include <QString>

#include "app/print/print_module_binding.h"

namespace app {

class TVaxoFeedBack : public TFormOrvexFeedBack {
 public:
  // ProgramDir: the folder searched beside the program (empty: the
  // program's own folder).
  explicit TVaxoFeedBack(QString ProgramDir = QString());

  using TFormOrvexFeedBack::RegisterFormDefinition;
  // Registers the definition of the form symbol with the print module: 0
  // when the call ran (a missing definition is told to the user), an error
  // code when it failed.
  vaxo::HResult RegisterFormDefinition(const TOleVariant& FormSymbol);

 private:
  QString FProgramDir;
};

// Makes the print module's feedback objects of this class (done at start).
void InstallVaxoFeedBack();

}  // namespace app
