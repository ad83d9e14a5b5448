#pragma once
// The facades of the per-form wrapper interfaces: each implements the own
// operations of one interface of shared/data_transfer_wrappers.h by calling
// the wrapper's implementation (the attachment getters and counts of
// TDataTransferForm_, the kind dispatch of TDataTransferPITForm, the
// PIT-36/PIT-37 and US/PW page choices).
#include <cstdint>

#include "calc/transfer/data_transfer_item_binding.h"
#include "calc/transfer/forms/form_binding.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "shared/data_transfer_wrappers.h"

namespace calc {

template <typename Impl, typename I>
class TPITFormFacade : public TFormKindFacade<Impl, I> {
 public:
  vaxo::HResult GetPIT(vaxo::TVaxo PIT, std::int32_t Index, bool CreateNew,
                       vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                       vaxo::IPtr<vaxo::IDataTransferForm>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormIntfOf(
          this->Self().GetPIT(PIT, Index, CreateNew, RodzajPowiazan));
    });
  }
  vaxo::HResult GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo, std::int32_t Index, bool CreateNew,
                       vaxo::IPtr<vaxo::IDataTransferForm>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormIntfOf(this->Self().GetPIT(PIT, kogo, Index, CreateNew));
    });
  }

 protected:
  ~TPITFormFacade() = default;
};

template <typename Impl>
class TUSPWFacade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferUSPW> {
 public:
  vaxo::HResult GetCzyJestem(vaxo::TDataTransfer_CzyJestem* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return this->Self().GetCzyJestem(); });
  }
  vaxo::HResult SetCzyJestem(vaxo::TDataTransfer_CzyJestem Value) noexcept override {
    return RunInterfaceCall([&] { this->Self().SetCzyJestem(Value); });
  }

 protected:
  ~TUSPWFacade() = default;
};

template <typename Impl>
class TPITTPNewFacade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferPITTPNew> {
 public:
  vaxo::HResult GetDataTransferPITTPNew(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITTPNew>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITTPNew>(
          this->Self().Zalacznik(TRodzajZalacznika::PITTPNew, kdUndef, index, CreateNew));
    });
  }
  std::int32_t PITTPNewCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITTPNew, kdUndef);
  }
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }

 protected:
  ~TPITTPNewFacade() = default;
};

template <typename Impl>
class TSSERFacade : public TPITFormFacade<Impl, vaxo::IDataTransferSSER> {
 public:
  vaxo::HResult GetDataTransferSSERA(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferSSERA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferSSERA>(
          this->Self().Zalacznik(TRodzajZalacznika::SSERA, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferSSEA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferSSEA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferSSEA>(
          this->Self().Zalacznik(TRodzajZalacznika::SSEA, kdUndef, index, CreateNew));
    });
  }

 protected:
  ~TSSERFacade() = default;
};

template <typename Impl>
class TPITOPFacade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferPITOP> {
 public:
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }

 protected:
  ~TPITOPFacade() = default;
};

template <typename Impl>
class TPIT11Facade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferPIT11> {
 public:
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }
  std::int32_t PITRCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITR, kdUndef);
  }
  vaxo::HResult GetDataTransferPITR(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITR>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITR>(
          this->Self().Zalacznik(TRodzajZalacznika::PITR, kdUndef, index, CreateNew));
    });
  }

 protected:
  ~TPIT11Facade() = default;
};

template <typename Impl>
class TNIP7Facade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferNIP7> {
 public:
  vaxo::HResult GetDataTransferNIP7IdZagr(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferNIP7IdZagr>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferNIP7IdZagr>(
          this->Self().Zalacznik(TRodzajZalacznika::NIP7IdZagr, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferNIP7AdrDzial(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferNIP7AdrDzial>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferNIP7AdrDzial>(
          this->Self().Zalacznik(TRodzajZalacznika::NIP7AdrDzial, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferNIP7RachDzial(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferNIP7RachDzial>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferNIP7RachDzial>(
          this->Self().Zalacznik(TRodzajZalacznika::NIP7RachDzial, kdUndef, index, CreateNew));
    });
  }
  std::int32_t NIP7IdZagrCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::NIP7IdZagr, kdUndef);
  }
  std::int32_t NIP7AdrDzialCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::NIP7AdrDzial, kdUndef);
  }
  std::int32_t NIP7RachDzialCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::NIP7RachDzial, kdUndef);
  }

 protected:
  ~TNIP7Facade() = default;
};

template <typename Impl>
class TPITSkalaFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPITSkala> {
 public:
  vaxo::HResult GetCzyJestem(vaxo::TDataTransfer_CzymJestem* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return this->Self().GetCzyJestem(); });
  }
  vaxo::HResult SetCzyJestem(vaxo::TDataTransfer_CzymJestem Value) noexcept override {
    return RunInterfaceCall([&] { this->Self().SetCzyJestem(Value); });
  }
  vaxo::HResult GetDataTransferPITB(vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITB>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITB>(
          this->Self().Zalacznik(TRodzajZalacznika::PITB, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITD(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITD>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITD>(
          this->Self().Zalacznik(TRodzajZalacznika::PITD, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPIT2K(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPIT2K>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPIT2K>(
          this->Self().Zalacznik(TRodzajZalacznika::PIT2K, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITO(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITO>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITO>(
          this->Self().Zalacznik(TRodzajZalacznika::PITO, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITZ(vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITZ>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITZ>(
          this->Self().Zalacznik(TRodzajZalacznika::PITZ, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITZG(
      vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITZG>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITZG>(
          this->Self().Zalacznik(TRodzajZalacznika::PITZG, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITDS(
      vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITDS>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITDS>(
          this->Self().Zalacznik(TRodzajZalacznika::PITDS, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITBR(
      vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITBR>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITBR>(
          this->Self().Zalacznik(TRodzajZalacznika::PITBR, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITM(vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITM>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITM>(
          this->Self().Zalacznik(TRodzajZalacznika::PITM, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferSPRMT(
      vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferSPRMT>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferSPRMT>(
          this->Self().Zalacznik(TRodzajZalacznika::SPRMT, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferSSER(vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferSSER>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferSSER>(
          this->Self().Zalacznik(TRodzajZalacznika::SSER, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  vaxo::HResult GetDataTransferPITTP(
      vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITTP>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITTP>(
          this->Self().Zalacznik(TRodzajZalacznika::PITTP, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITTPNew(
      vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITTPNew>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITTPNew>(
          this->Self().Zalacznik(TRodzajZalacznika::PITTPNew, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITMIT(
      vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITMIT>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITMIT>(
          this->Self().Zalacznik(TRodzajZalacznika::PITMIT, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferOSDP(vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferOSDP>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferOSDP>(
          this->Self().Zalacznik(TRodzajZalacznika::OSDP, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  std::int32_t PITBCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITB, Impl::Osoba(kogo));
  }
  std::int32_t PITBRCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITBR, Impl::Osoba(kogo));
  }
  std::int32_t PITDCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITD, kdUndef);
  }
  std::int32_t PIT2KCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PIT2K, kdUndef);
  }
  std::int32_t PITOCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITO, kdUndef);
  }
  std::int32_t PITZCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITZ, Impl::Osoba(kogo));
  }
  std::int32_t PITZGCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITZG, Impl::Osoba(kogo));
  }
  std::int32_t PITDSCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITDS, Impl::Osoba(kogo));
  }
  std::int32_t PITMCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITM, Impl::Osoba(kogo));
  }
  std::int32_t SPRMTCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::SPRMT, Impl::Osoba(kogo));
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }
  std::int32_t SSERCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::SSER, Impl::Osoba(kogo));
  }
  std::int32_t USPWCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::USPW, kdUndef);
  }
  std::int32_t PITTPCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITTP, Impl::Osoba(kogo));
  }
  std::int32_t PITTPNewCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITTPNew, Impl::Osoba(kogo));
  }
  std::int32_t PITMITCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITMIT, Impl::Osoba(kogo));
  }
  std::int32_t OSDPCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::OSDP, Impl::Osoba(kogo));
  }

 protected:
  ~TPITSkalaFacade() = default;
};

template <typename Impl>
class TPIT36LFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT36L> {
 public:
  vaxo::HResult GetDataTransferPITB(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITB>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITB>(
          this->Self().Zalacznik(TRodzajZalacznika::PITB, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITZ(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITZ>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITZ>(
          this->Self().Zalacznik(TRodzajZalacznika::PITZ, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITZG(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITZG>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITZG>(
          this->Self().Zalacznik(TRodzajZalacznika::PITZG, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITDS(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITDS>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITDS>(
          this->Self().Zalacznik(TRodzajZalacznika::PITDS, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITBR(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITBR>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITBR>(
          this->Self().Zalacznik(TRodzajZalacznika::PITBR, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferSPRMT(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferSPRMT>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferSPRMT>(
          this->Self().Zalacznik(TRodzajZalacznika::SPRMT, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  vaxo::HResult GetDataTransferPITTP(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITTP>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITTP>(
          this->Self().Zalacznik(TRodzajZalacznika::PITTP, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITTPNew(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITTPNew>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITTPNew>(
          this->Self().Zalacznik(TRodzajZalacznika::PITTPNew, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITMIT(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITMIT>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITMIT>(
          this->Self().Zalacznik(TRodzajZalacznika::PITMIT, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferOSDP(vaxo::TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferOSDP>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferOSDP>(
          this->Self().Zalacznik(TRodzajZalacznika::OSDP, Impl::Osoba(kogo), index, CreateNew));
    });
  }
  std::int32_t PITBCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITB, kdUndef);
  }
  std::int32_t PITBRCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITBR, kdUndef);
  }
  std::int32_t PITZCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITZ, kdUndef);
  }
  std::int32_t PITZGCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITZG, kdUndef);
  }
  std::int32_t SPRMTCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::SPRMT, kdUndef);
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }
  std::int32_t USPWCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::USPW, kdUndef);
  }
  std::int32_t PITTPCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITTP, kdUndef);
  }
  std::int32_t PITTPNewCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITTPNew, kdUndef);
  }
  std::int32_t PITMITCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITMIT, kdUndef);
  }
  std::int32_t OSDPCount(vaxo::TKogoDanePIT kogo) noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::OSDP, Impl::Osoba(kogo));
  }

 protected:
  ~TPIT36LFacade() = default;
};

template <typename Impl>
class TPIT28Facade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT28> {
 public:
  vaxo::HResult GetDataTransferPIT28A(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPIT28A>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPIT28A>(
          this->Self().Zalacznik(TRodzajZalacznika::PIT28A, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPIT28B(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPIT28B>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPIT28B>(
          this->Self().Zalacznik(TRodzajZalacznika::PIT28B, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITD(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITD>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITD>(
          this->Self().Zalacznik(TRodzajZalacznika::PITD, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPIT2K(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPIT2K>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPIT2K>(
          this->Self().Zalacznik(TRodzajZalacznika::PIT2K, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferPITO(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferPITO>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITO>(
          this->Self().Zalacznik(TRodzajZalacznika::PITO, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferSPRMT(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferSPRMT>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferSPRMT>(
          this->Self().Zalacznik(TRodzajZalacznika::SPRMT, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  std::int32_t PIT28ACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PIT28A, kdUndef);
  }
  std::int32_t PIT28BCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PIT28B, kdUndef);
  }
  std::int32_t PITDCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITD, kdUndef);
  }
  std::int32_t PIT2KCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PIT2K, kdUndef);
  }
  std::int32_t PITOCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITO, kdUndef);
  }
  std::int32_t SPRMTCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::SPRMT, kdUndef);
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }
  std::int32_t USPWCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::USPW, kdUndef);
  }

 protected:
  ~TPIT28Facade() = default;
};

template <typename Impl>
class TPIT38Facade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT38> {
 public:
  vaxo::HResult GetDataTransferPITZG(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITZG>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITZG>(
          this->Self().Zalacznik(TRodzajZalacznika::PITZG, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  std::int32_t PITZGCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITZG, kdUndef);
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }
  std::int32_t USPWCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::USPW, kdUndef);
  }

 protected:
  ~TPIT38Facade() = default;
};

template <typename Impl>
class TPIT39Facade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT39> {
 public:
  vaxo::HResult GetDataTransferPITZG(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPITZG>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferPITZG>(
          this->Self().Zalacznik(TRodzajZalacznika::PITZG, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  std::int32_t PITZGCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::PITZG, kdUndef);
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }
  std::int32_t USPWCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::USPW, kdUndef);
  }

 protected:
  ~TPIT39Facade() = default;
};

template <typename Impl>
class TPIT16AFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT16A> {
 public:
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }

 protected:
  ~TPIT16AFacade() = default;
};

template <typename Impl>
class TPIT19AFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT19A> {
 public:
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }

 protected:
  ~TPIT19AFacade() = default;
};

template <typename Impl>
class TPITCFCFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPITCFC> {
 public:
  vaxo::HResult GetDataTransferORDZU(
      std::int32_t index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferORDZU>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferORDZU>(
          this->Self().Zalacznik(TRodzajZalacznika::ORDZU, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  std::int32_t ORDZUCount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::ORDZU, kdUndef);
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }

 protected:
  ~TPITCFCFacade() = default;
};

template <typename Impl>
class TZAP3Facade : public TPITFormFacade<Impl, vaxo::IDataTransferZAP3> {
 public:
  vaxo::HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                    vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUPOA>(
          this->Self().Zalacznik(TRodzajZalacznika::UPOA, kdUndef, index, CreateNew));
    });
  }
  std::int32_t UPOACount() noexcept override {
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::UPOA, kdUndef);
  }

 protected:
  ~TZAP3Facade() = default;
};

}  // namespace calc
