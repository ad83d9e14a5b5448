#pragma once
// E-filing from the main window: the command that hands the main returns of
// the open set and their attachments to the library's e-filing sender, and
// the callbacks the e-filing component calls while its dialogue runs (each
// form's result, the receipt's print, last year's income).
#include <QString>

#include "shared/e_filing.h"

namespace app {

class TForm_PITWindow;
class TFormulData;
class TFormulField;

// The field of a form that keeps the reference number of its accepted
// e-filing: the first whose link section is "EDEKLARACJE" and whose link
// symbols name "NRREF"; none when the form has no such field.
TFormulField* EFilingReferenceField(const TFormulData& form);

// The window's answers to the component. They live with the window: their
// reference counts do not free them.
class TEFilingCallbacks final : public vaxo::TInterfacedObject<vaxo::ISendToEdeklaracje_OnSaveData,
                                                               vaxo::IEFormOrvexLibUPOPrint,
                                                               vaxo::IEFormOrvexLibGetKwotaPop> {
 public:
  explicit TEFilingCallbacks(TForm_PITWindow& Window) : FWindow(Window) {}
  ~TEFilingCallbacks() override = default;

  // Stores the form's returned text in its "eDeklaracje_Status" field and,
  // for an accepted sending, its reference number; then saves the return.
  void OnSaveData(vaxo::ICustomSendToEDeklaracje* Sender, vaxo::IDataTransferForm* Form,
                  std::string_view Data) noexcept override;
  // Prints the receipt of an accepted sending.
  void UPOPrint(vaxo::TWindowHandle ParentWindowHandle, std::string_view status,
                std::string_view XML, std::string_view UPO) noexcept override;
  // Last year's income, chosen from a return saved by last year's program.
  bool GetKwota(vaxo::TWindowHandle ParentWindowHandle, vaxo::Currency* Kwota) noexcept override;

 protected:
  void Destroy() override {}

 private:
  TForm_PITWindow& FWindow;
};

// "Zeznania do Urzędu": sends the open set's returns.
void SendReturnsToEDeklaracje(TForm_PITWindow& Window);

}  // namespace app
