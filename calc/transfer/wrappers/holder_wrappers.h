#pragma once
// The wrappers of main returns and of the forms that hold attachments. Each
// declares the attachment lists of its kind in its constructor and the kinds
// its GetPIT serves; the PIT-36/PIT-37 and PIT-28 wrappers keep PIT/D and
// PIT-2/K one per set.
#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "shared/data_transfer_kinds.h"

namespace calc {

class TEnumItem;
class TPFEnum;

class TDataTransferPITSkala : public TDataTransferPITForm {
 public:
  TDataTransferPITSkala(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz);
  std::string_view ClassName() const noexcept override { return "TDataTransferPITSkala"; }

  // jestem_PIT36 or jestem_PIT37 by the return's choice; jestem_niewiem
  // while neither is chosen (or without the choice).
  vaxo::TDataTransfer_CzymJestem GetCzyJestem();
  // jestem_PIT37 makes the return a PIT-37, jestem_PIT36 and jestem_niewiem
  // a PIT-36; other values change nothing. Throws vaxo::Exception when the
  // return has no such choice.
  void SetCzyJestem(vaxo::TDataTransfer_CzymJestem Value);

  TDataTransferForm* GetPIT(vaxo::TVaxo PIT, std::int32_t Index, bool CreateNew,
                            vaxo::TUSPRodzajPowiazan RodzajPowiazan) override;
  // The kinds of a person; every other kind goes to the first overload.
  TDataTransferForm* GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo, std::int32_t Index,
                            bool CreateNew) override;

 protected:
  vaxo::TDataTransfer_CzymJestem CzymJestemDlaRodzaju() override { return GetCzyJestem(); }
  std::vector<vaxo::TVaxo> RodzajeGetPIT() const override;
  void PrzedDodaniemZalacznika(TRodzajZalacznika ARodzaj) override;
  bool PITDUsuwaPIT2K() const override { return true; }

 private:
  // The return's what-am-I option group; nullptr when it has none.
  TPFEnum* CzymJestem() const;
};

class TDataTransferPIT28 : public TDataTransferPITForm {
 public:
  TDataTransferPIT28(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz);
  std::string_view ClassName() const noexcept override { return "TDataTransferPIT28"; }

 protected:
  std::vector<vaxo::TVaxo> RodzajeGetPIT() const override;
  void PrzedDodaniemZalacznika(TRodzajZalacznika ARodzaj) override;
};

#define VAXO_HOLDER_WRAPPER(Name)                                              \
  class Name : public TDataTransferPITForm {                                   \
   public:                                                                     \
    Name(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz); \
    std::string_view ClassName() const noexcept override { return #Name; }     \
                                                                               \
   protected:                                                                  \
    std::vector<vaxo::TVaxo> RodzajeGetPIT() const override;                   \
  };

VAXO_HOLDER_WRAPPER(TDataTransferPIT36L)
VAXO_HOLDER_WRAPPER(TDataTransferPIT38)
VAXO_HOLDER_WRAPPER(TDataTransferPIT39)
VAXO_HOLDER_WRAPPER(TDataTransferPIT16A)
VAXO_HOLDER_WRAPPER(TDataTransferPIT19A)
VAXO_HOLDER_WRAPPER(TDataTransferPITCFC)
VAXO_HOLDER_WRAPPER(TDataTransferZAP3)
VAXO_HOLDER_WRAPPER(TDataTransferSSER)
VAXO_HOLDER_WRAPPER(TDataTransferPITOP)
VAXO_HOLDER_WRAPPER(TDataTransferPIT11)
VAXO_HOLDER_WRAPPER(TDataTransferNIP7)
#undef VAXO_HOLDER_WRAPPER

// The ZAP-3 of the edition before the year's: the same wrapper under a name
// of its own.
class TDataTransferZAP3Old : public TDataTransferZAP3 {
 public:
  using TDataTransferZAP3::TDataTransferZAP3;
  std::string_view ClassName() const noexcept override { return "TDataTransferZAP3Old"; }
};

// The new PIT/TP: its continuation pages, ORD-ZU and receipts.
class TDataTransferPITTPNew : public TDataTransferForm_ {
 public:
  TDataTransferPITTPNew(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz);
  std::string_view ClassName() const noexcept override { return "TDataTransferPITTPNew"; }
};

}  // namespace calc
