#pragma once
// The wrappers of attachments and of single pages: one class per kind, each
// answering its own interface (shared/data_transfer_wrappers.h). Most only
// name their kind; PIT/Z keeps the PIT/B it belongs to, PIT-2/K the PIT/D,
// PIT/B does not let a PIT/Z keep it alive once another PIT/B can take its
// place, and US/PW knows which page of the payment order it is.
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "shared/data_transfer_kinds.h"

namespace calc {

#define VAXO_TRANSFER_WRAPPER(Name, Base)                                     \
  class Name : public Base {                                                  \
   public:                                                                    \
    Name(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz) \
        : Base(AParent, AIndex, AFormularz) {}                                \
    std::string_view ClassName() const noexcept override { return #Name; }    \
  };

VAXO_TRANSFER_WRAPPER(TDataTransferPITD, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITO, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITZG, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITDS, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITBR, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITM, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITTP, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITMIT, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferSPRMT, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferSSERA, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferSSEA, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferORDZU, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITOPBIS, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferOSDP, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITWZ, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPIT28A, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPIT28B, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferNIP7IdZagr, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferNIP7AdrDzial, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferNIP7RachDzial, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPITR, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPIT40A11A, TDataTransferForm_)
VAXO_TRANSFER_WRAPPER(TDataTransferPIT8C, TDataTransferForm_)

// A free receipt: no calculation form, free-standing items only.
class TDataTransferUPOA : public TDataTransferForm_ {
 public:
  TDataTransferUPOA(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz)
      : TDataTransferForm_(AParent, AIndex, AFormularz) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferUPOA"; }

  // The receipt text the wrapper keeps (it has no form to keep it in).
  const std::string& WlasneUPOData() const noexcept { return FUPOData; }
  void SetWlasneUPOData(std::string Value) { FUPOData = std::move(Value); }

  // After the owner's recalculation, fills the receipt's positions from the
  // stored receipt data: the wrapper's own item "UPOA.UpoData" when it is
  // not empty, else the data of the form holding the receipt (else the
  // wrapper's own text). A text applied whole before is not applied again;
  // while some position refuses its value (locked with another one) the
  // refill stays pending. Nothing here fails.
  void UpdateCalculations() override;
  bool UpdatesBeyondSet(const TCustomDataTransferSet*) const override { return true; }

 private:
  std::string FUPOData;
  std::string FZastosowaneUPOData;
  bool FZastosowano = false;
};

class TDataTransferPITB : public TDataTransferForm_ {
 public:
  TDataTransferPITB(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz)
      : TDataTransferForm_(AParent, AIndex, AFormularz) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferPITB"; }

 protected:
  // When the program lets go of the first of several PIT/B while a PIT/Z
  // keeps it, the PIT/Z's hold does not keep it alive: it ends, and the
  // PIT/Z is given the next PIT/B.
  void BeforeRelease() noexcept override;

 private:
  bool FLockMainRelease = false;
};

class TDataTransferPITZ : public TDataTransferForm_ {
 public:
  TDataTransferPITZ(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz)
      : TDataTransferForm_(AParent, AIndex, AFormularz) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferPITZ"; }

  // The PIT/B this PIT/Z belongs to (held); nullptr when none.
  TDataTransferPITB* PITB() const noexcept { return FPITB_DoTegoPITZ.get(); }
  void SetPITB(TDataTransferPITB* Value) {
    FPITB_DoTegoPITZ = TObjectRef<TDataTransferPITB>(Value);
  }

 protected:
  void BeforeDestruction() noexcept override;

 private:
  TObjectRef<TDataTransferPITB> FPITB_DoTegoPITZ;
};

class TDataTransferPIT2K : public TDataTransferForm_ {
 public:
  TDataTransferPIT2K(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz)
      : TDataTransferForm_(AParent, AIndex, AFormularz) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferPIT2K"; }

  // The PIT/D this PIT-2/K belongs to (held); nullptr when none.
  TDataTransferPITD* PITD() const noexcept { return FPITD_DoTegoPIT2K.get(); }
  void SetPITD(TDataTransferPITD* Value) {
    FPITD_DoTegoPIT2K = TObjectRef<TDataTransferPITD>(Value);
  }

 protected:
  void BeforeDestruction() noexcept override;

 private:
  TObjectRef<TDataTransferPITD> FPITD_DoTegoPIT2K;
};

class TDataTransferUSPW : public TDataTransferForm_ {
 public:
  TDataTransferUSPW(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz)
      : TDataTransferForm_(AParent, AIndex, AFormularz) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferUSPW"; }

  // jestem_USPW1 or jestem_USPW2 by the chosen page; jestem_niewim while
  // none is chosen or the order has no page option.
  vaxo::TDataTransfer_CzyJestem GetCzyJestem();
  // jestem_USPW1 chooses page 1, jestem_USPW2 and jestem_niewim page 2.
  // Throws vaxo::Exception when the order has no page option.
  void SetCzyJestem(vaxo::TDataTransfer_CzyJestem Value);
  // Chooses the page as the getters do; nothing when the order has no page
  // option.
  void UstawStrone(bool ADruga);
};

}  // namespace calc
