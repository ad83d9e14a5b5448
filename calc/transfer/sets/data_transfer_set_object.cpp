// The set of a return as an interface object: IDataTransferSet over
// TDataTransferSet.
#include "calc/transfer/forms/form_binding.h"
#include "calc/transfer/items/data_transfer_item_binding.h"
#include "calc/transfer/sets/custom_set_binding.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/sets/taxpayer_view.h"
#include "calc/transfer/var_field_tree.h"
#include "calc/transfer/wrappers/holder_wrappers.h"

namespace calc {

namespace {

using item_binding_detail::GetResult;
using P = TPozycjaZestawu;

template <typename I>
vaxo::IPtr<I> WrapperAs(TDataTransferForm* AWrapper) {
  return form_binding_detail::FormAs<I>(AWrapper);
}

// Puts the IDataTransferSet calls on top of the set's own members. Impl is the set class, reached
// through S(), and the facade keeps no state of its own. All overrides are noexcept, and all but
// GetPodatnik run the set's code inside GetResult (when there is a value to hand back) or
// RunInterfaceCall (when there is none) and answer with an HResult. A new member should take the
// same path, because an exception that leaves a noexcept function ends the program.
template <typename Impl>
class TDataTransferSetFacade : public TCustomDataTransferSetFacade<Impl, vaxo::IDataTransferSet> {
  // The base class depends on Impl, so Self() has to be named through this-> or the compiler would
  // not look for it there.
  Impl& S() noexcept { return this->Self(); }

  template <typename I>
  vaxo::HResult Pojedynczy(P APozycja, vaxo::TKogoDanePIT Kogo, bool CreateNew,
                           vaxo::IPtr<I>* Result) noexcept {
    return GetResult(Result,
                     [&] { return WrapperAs<I>(S().GetPojedynczy(APozycja, Kogo, CreateNew)); });
  }
  // The counterpart of Pojedynczy for forms of which one person can have several. Index goes to
  // GetIndeksowany as it came, with no range check or shift here, so what counts as a valid index
  // is decided by the set alone.
  template <typename I>
  vaxo::HResult Indeksowany(P APozycja, vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                            vaxo::IPtr<I>* Result) noexcept {
    return GetResult(
        Result, [&] { return WrapperAs<I>(S().GetIndeksowany(APozycja, Kogo, Index, CreateNew)); });
  }

 public:
  // The plain properties from here to GetRodzajRozliczenia and its setter follow one pattern: the
  // getter writes the set's answer through Result, the setter passes Value on unchanged. Any rule
  // about accepted values belongs in the set, not here.
  vaxo::HResult GetOPP_DefaultKRS(std::string* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetOPP_DefaultKRS(); });
  }
  vaxo::HResult SetOPP_DefaultKRS(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { S().SetOPP_DefaultKRS(Value); });
  }
  vaxo::HResult GetOPP_DefaultName(std::string* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetOPP_DefaultName(); });
  }
  vaxo::HResult SetOPP_DefaultName(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { S().SetOPP_DefaultName(Value); });
  }
  vaxo::HResult SetSynchronizationEnabled(bool Value) noexcept override {
    return RunInterfaceCall([&] { S().SetSynchronizationEnabled(Value); });
  }
  vaxo::HResult GetSynchronizationEnabled(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetSynchronizationEnabled(); });
  }
  vaxo::HResult SetAutoClearShortLock(bool Value) noexcept override {
    return RunInterfaceCall([&] { S().SetAutoClearShortLock(Value); });
  }
  vaxo::HResult GetAutoClearShortLock(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetAutoClearShortLock(); });
  }
  vaxo::HResult SetLoadingData(bool Value) noexcept override {
    return RunInterfaceCall([&] { S().SetLoadingData(Value); });
  }
  vaxo::HResult GetLoadingData(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetLoadingData(); });
  }
  vaxo::HResult GetRodzajRozliczenia(
      vaxo::TDataTransfer_RodzajRozliczenia* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetRodzajRozliczenia(); });
  }
  vaxo::HResult SetRodzajRozliczenia(
      vaxo::TDataTransfer_RodzajRozliczenia Value) noexcept override {
    return RunInterfaceCall([&] { S().SetRodzajRozliczenia(Value); });
  }
  // Written out instead of using Pojedynczy because the set has a separate member for this form,
  // which also needs RodzajPowiazan. The interface takes that argument last, after CreateNew, and
  // the set's member keeps the same order.
  vaxo::HResult GetPITSkala(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                            vaxo::TPITSkalaRodzajPowiazan RodzajPowiazan,
                            vaxo::IPtr<vaxo::IDataTransferPITSkala>* Result) noexcept override {
    return GetResult(Result, [&] {
      return WrapperAs<vaxo::IDataTransferPITSkala>(
          S().GetPITSkala(Kogo, CreateNew, RodzajPowiazan));
    });
  }
  // Result fixes the interface and the first argument fixes the position, so both must be changed
  // together when a getter like this is copied for another form.
  vaxo::HResult GetPIT36L(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                          vaxo::IPtr<vaxo::IDataTransferPIT36L>* Result) noexcept override {
    return Pojedynczy(P::PIT36L, Kogo, CreateNew, Result);
  }
  vaxo::HResult GetPIT38(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                         vaxo::IPtr<vaxo::IDataTransferPIT38>* Result) noexcept override {
    return Pojedynczy(P::PIT38, Kogo, CreateNew, Result);
  }
  vaxo::HResult GetPIT39(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                         vaxo::IPtr<vaxo::IDataTransferPIT39>* Result) noexcept override {
    return Pojedynczy(P::PIT39, Kogo, CreateNew, Result);
  }
  vaxo::HResult GetPIT28(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                         vaxo::IPtr<vaxo::IDataTransferPIT28>* Result) noexcept override {
    return Pojedynczy(P::PIT28, Kogo, CreateNew, Result);
  }
  vaxo::HResult GetPIT16A(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                          vaxo::IPtr<vaxo::IDataTransferPIT16A>* Result) noexcept override {
    return Pojedynczy(P::PIT16A, Kogo, CreateNew, Result);
  }
  vaxo::HResult GetPIT19A(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                          vaxo::IPtr<vaxo::IDataTransferPIT19A>* Result) noexcept override {
    return Pojedynczy(P::PIT19A, Kogo, CreateNew, Result);
  }
  // Unlike its neighbours this form is indexed, so it goes through Indeksowany with the caller's
  // Index.
  vaxo::HResult GetPITCFC(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                          vaxo::IPtr<vaxo::IDataTransferPITCFC>* Result) noexcept override {
    return Indeksowany(P::PITCFC, Kogo, Index, CreateNew, Result);
  }
  vaxo::HResult GetZAP3(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                        vaxo::IPtr<vaxo::IDataTransferZAP3>* Result) noexcept override {
    return Pojedynczy(P::ZAP3, Kogo, CreateNew, Result);
  }
  vaxo::HResult GetNIP7(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                        vaxo::IPtr<vaxo::IDataTransferNIP7>* Result) noexcept override {
    return Pojedynczy(P::NIP7, Kogo, CreateNew, Result);
  }
  // The interface has no person argument here, so the taxpayer is filled in. GetUPOA(0, true, r)
  // becomes GetIndeksowany(P::UPOA, kogo_podatnika, 0, true), and there is no way to ask for the
  // spouse through this call. GetPITOPBIS and GetPITWZ do the same.
  vaxo::HResult GetUPOA(std::int32_t Index, bool CreateNew,
                        vaxo::IPtr<vaxo::IDataTransferUPOA>* Result) noexcept override {
    return Indeksowany(P::UPOA, vaxo::kogo_podatnika, Index, CreateNew, Result);
  }
  vaxo::HResult GetPITOP(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                         vaxo::IPtr<vaxo::IDataTransferPITOP>* Result) noexcept override {
    return Indeksowany(P::PITOP, Kogo, Index, CreateNew, Result);
  }
  vaxo::HResult GetOSDP(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                        vaxo::IPtr<vaxo::IDataTransferOSDP>* Result) noexcept override {
    return Indeksowany(P::OSDP, Kogo, Index, CreateNew, Result);
  }
  vaxo::HResult GetPITTPNew(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                            vaxo::IPtr<vaxo::IDataTransferPITTPNew>* Result) noexcept override {
    return Indeksowany(P::PITTPNew, Kogo, Index, CreateNew, Result);
  }
  // The number after the underscore is part of the position, not of the interface: GetPIT11_23 and
  // GetPIT11_24 both answer IDataTransferPIT11 and differ only in the P value. With Index 2 this
  // one asks the set for (P::PIT11_23, Kogo, 2, CreateNew). Swapping the two positions would still
  // compile, since the result types are the same.
  vaxo::HResult GetPIT11_23(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                            vaxo::IPtr<vaxo::IDataTransferPIT11>* Result) noexcept override {
    return Indeksowany(P::PIT11_23, Kogo, Index, CreateNew, Result);
  }
  // Shares IDataTransferPITR with GetPITR_19, so the position is the only thing that tells the two
  // apart.
  vaxo::HResult GetPITR_18(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                           vaxo::IPtr<vaxo::IDataTransferPITR>* Result) noexcept override {
    return Indeksowany(P::PITR_18, Kogo, Index, CreateNew, Result);
  }
  // Shares IDataTransferPIT40A11A with GetPIT40A11A_19, again told apart by the position alone.
  vaxo::HResult GetPIT40A11A_18(
      vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPIT40A11A>* Result) noexcept override {
    return Indeksowany(P::PIT40A11A_18, Kogo, Index, CreateNew, Result);
  }
  // Shares IDataTransferPIT8C with GetPIT8C_9, and the same care with the position applies.
  vaxo::HResult GetPIT8C_8(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                           vaxo::IPtr<vaxo::IDataTransferPIT8C>* Result) noexcept override {
    return Indeksowany(P::PIT8C_8, Kogo, Index, CreateNew, Result);
  }
  vaxo::HResult GetPIT11_24(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                            vaxo::IPtr<vaxo::IDataTransferPIT11>* Result) noexcept override {
    return Indeksowany(P::PIT11_24, Kogo, Index, CreateNew, Result);
  }
  vaxo::HResult GetPITR_19(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                           vaxo::IPtr<vaxo::IDataTransferPITR>* Result) noexcept override {
    return Indeksowany(P::PITR_19, Kogo, Index, CreateNew, Result);
  }
  vaxo::HResult GetPIT40A11A_19(
      vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
      vaxo::IPtr<vaxo::IDataTransferPIT40A11A>* Result) noexcept override {
    return Indeksowany(P::PIT40A11A_19, Kogo, Index, CreateNew, Result);
  }
  vaxo::HResult GetPIT8C_9(vaxo::TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                           vaxo::IPtr<vaxo::IDataTransferPIT8C>* Result) noexcept override {
    return Indeksowany(P::PIT8C_9, Kogo, Index, CreateNew, Result);
  }
  // The person is fixed to the taxpayer, so Index alone picks the form.
  vaxo::HResult GetPITOPBIS(std::int32_t Index, bool CreateNew,
                            vaxo::IPtr<vaxo::IDataTransferPITOPBIS>* Result) noexcept override {
    return Indeksowany(P::PITOPBIS, vaxo::kogo_podatnika, Index, CreateNew, Result);
  }
  vaxo::HResult GetPITWZ(std::int32_t Index, bool CreateNew,
                         vaxo::IPtr<vaxo::IDataTransferPITWZ>* Result) noexcept override {
    return Indeksowany(P::PITWZ, vaxo::kogo_podatnika, Index, CreateNew, Result);
  }
  vaxo::HResult GetBuforDanychIdentyfikacyjnychAktywny(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetBuforDanychIdentyfikacyjnychAktywny(); });
  }
  vaxo::HResult SetBuforDanychIdentyfikacyjnychAktywny(bool Value) noexcept override {
    return RunInterfaceCall([&] { S().SetBuforDanychIdentyfikacyjnychAktywny(Value); });
  }
  vaxo::HResult GetKomunikatyDanychIdentyfikacyjnychAktywne(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetKomunikatyDanychIdentyfikacyjnychAktywne(); });
  }
  vaxo::HResult SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) noexcept override {
    return RunInterfaceCall([&] { S().SetKomunikatyDanychIdentyfikacyjnychAktywne(Value); });
  }
  vaxo::HResult GetKomunikatyNaZakladcePodsumowaniaAktywne(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetKomunikatyNaZakladcePodsumowaniaAktywne(); });
  }
  vaxo::HResult SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) noexcept override {
    return RunInterfaceCall([&] { S().SetKomunikatyNaZakladcePodsumowaniaAktywne(Value); });
  }
  vaxo::HResult GetAsystentAktywny(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetAsystentAktywny(); });
  }
  vaxo::HResult SetAsystentAktywny(bool Value) noexcept override {
    return RunInterfaceCall([&] { S().SetAsystentAktywny(Value); });
  }
  // This class overrides no setter for it, so through these members the value can be read but not
  // set.
  vaxo::HResult GetRozliczPrzedsiebiorstwoWSpadku(bool* Result) noexcept override {
    return GetResult(Result, [this] { return S().GetRozliczPrzedsiebiorstwoWSpadku(); });
  }
  // The one member that answers the pointer itself instead of an HResult. It runs outside
  // GetResult, so an exception thrown by the set here would end the program. A person without a
  // view gives an empty pointer, which the caller has to test.
  vaxo::IPtr<vaxo::IPodatnik> GetPodatnik(vaxo::TKogoDanePIT Kogo) noexcept override {
    TPodatnik* view = S().GetPodatnik(Kogo);
    return view != nullptr ? vaxo::IPtr<vaxo::IPodatnik>(view->PodatnikInterface())
                           : vaxo::IPtr<vaxo::IPodatnik>();
  }
  // The tree is made over the set by a free function that takes the set's address, so it is not a
  // member of the set like the other calls.
  vaxo::HResult GetVarFieldTree(vaxo::IPtr<vaxo::IVarFieldTree>* Result) noexcept override {
    return GetResult(Result, [this] { return CreateVarFieldsTree(&S()); });
  }
  vaxo::HResult UpdateCalculations() noexcept override {
    return RunInterfaceCall([&] { S().UpdateCalculations(); });
  }
  vaxo::HResult DeepEmpty() noexcept override {
    return RunInterfaceCall([&] { S().DeepEmpty(); });
  }
  // The general way in: the form is chosen at run time by PIT instead of by the getter's name. No
  // specific interface can be deduced, so the result is the common IDataTransferForm, taken with
  // FormIntfOf rather than WrapperAs, and a caller who needs the form's own interface has to ask
  // for it.
  vaxo::HResult GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo, std::int32_t Index, bool CreateNew,
                       vaxo::IPtr<vaxo::IDataTransferForm>* Result) noexcept override {
    return GetResult(Result, [&] {
      return form_binding_detail::FormIntfOf(S().GetPIT(PIT, kogo, Index, CreateNew));
    });
  }

 protected:
  // Protected so that code outside the class family cannot delete the object through the facade
  // type.
  ~TDataTransferSetFacade() = default;
};

// The concrete class that joins the set with its interface. The facade is instantiated over
// TDataTransferSet, not over this class, so members added here are out of reach of S(). The
// constructors are inherited, so a new constructor parameter of the base needs no change here.
class TDataTransferSetObject final
    : public TSetBinding<TDataTransferSet, TDataTransferSetFacade<TDataTransferSet>> {
 public:
  using TSetBinding::TSetBinding;
  // The conversion from this to the interface works because the facade derives from
  // IDataTransferSet.
  vaxo::IDataTransferSet* DataTransferSetIntf() noexcept override { return this; }
};

}  // namespace

// TDataTransferSetObject lives in an unnamed namespace, so other source files obtain one through
// this function and see it only as a TDataTransferSet.
TDataTransferSet* NewDataTransferSet(vaxo::TDataTransfer_RodzajRozliczenia ARodzajRozliczenia) {
  return NewTransferObject<TDataTransferSetObject>(ARodzajRozliczenia);
}

}  // namespace calc
