/*
 * Turns calls on the per-form interfaces into calls on the wrapper class given as Impl, which each
 * facade reaches through Self(). Getters run the wrapper's method inside GetResult, which yields
 * the HResult and fills the Result pointer, while counts return their number directly. Macros
 * write the annex methods that differ only by kind, and the US/PW getters are written out because
 * they take one more parameter. The facades of returns build on TPITFormFacade and so share its
 * two GetPIT methods; the others start from TDataTransferFormFacade. The macros stay defined for
 * files that include this header.
 */
#pragma once
// The facades of the per-form wrapper interfaces: each implements the own
// operations of one interface of shared/data_transfer_wrappers.h by calling
// the wrapper's implementation (the attachment getters and counts of
// TDataTransferForm_, the kind dispatch of TDataTransferPITForm, the
// PIT-36/PIT-37 and US/PW page choices).
#include <cstdint>

#include "calc/transfer/forms/form_binding.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/items/data_transfer_item_binding.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "shared/data_transfer_wrappers.h"

namespace calc {

// The getter and the count of one kind of annex, the same in every facade
// whose form has that kind: the wrapper's annex of the kind by its index
// (made when CreateNew), and how many there are. The _OSOBY forms take the
// person whose annexes they are; the parameters before the index go last in
// VAXO_FASADA_ZALACZNIKA_DLA.
#define VAXO_FASADA_ZALACZNIKA_DLA(Kind, pKogo, ...)                                 \
  vaxo::HResult GetDataTransfer##Kind(                                               \
      __VA_ARGS__ std::int32_t index, bool CreateNew,                                \
      vaxo::IPtr<vaxo::IDataTransfer##Kind>* Result) noexcept override {             \
    return item_binding_detail::GetResult(Result, [&] {                              \
      return form_binding_detail::FormAs<vaxo::IDataTransfer##Kind>(                 \
          this->Self().Zalacznik(TRodzajZalacznika::Kind, pKogo, index, CreateNew)); \
    });                                                                              \
  }
// For annexes not divided by person. The empty last argument adds no parameter before the index,
// so PITD becomes GetDataTransferPITD(index, CreateNew, Result), and the wrapper is asked with
// kdUndef.
#define VAXO_FASADA_ZALACZNIKA(Kind) VAXO_FASADA_ZALACZNIKA_DLA(Kind, kdUndef, )
// The comma after kogo belongs to the parameter text, which is set directly before the index: PITB
// becomes GetDataTransferPITB(kogo, index, CreateNew, Result). Impl::Osoba(kogo) is pasted into
// the body, so it turns the interface's person into the calculation's at the time of the call.
#define VAXO_FASADA_ZALACZNIKA_OSOBY(Kind) \
  VAXO_FASADA_ZALACZNIKA_DLA(Kind, Impl::Osoba(kogo), vaxo::TKogoDanePIT kogo, )
// The number is the return value itself, so unlike the getters there is no HResult to report an
// error with. Asks for the same person, kdUndef, as VAXO_FASADA_ZALACZNIKA, so the count and the
// index speak of the same annexes.
#define VAXO_FASADA_LICZBY_ZALACZNIKOW(Kind)                                 \
  std::int32_t Kind##Count() noexcept override {                             \
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::Kind, kdUndef); \
  }
// Counts the annexes of one person, translated by Impl::Osoba just as in the getter by person. A
// kind should use the person variant for both or for neither, so that index and count refer to the
// same annexes.
#define VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(Kind)                                     \
  std::int32_t Kind##Count(vaxo::TKogoDanePIT kogo) noexcept override {                \
    return this->Self().LiczbaZalacznikow(TRodzajZalacznika::Kind, Impl::Osoba(kogo)); \
  }

template <typename Impl, typename I>
class TPITFormFacade : public TFormKindFacade<Impl, I> {
 public:
  // Both overloads take five parameters and are told apart by type: this one has the index second
  // and RodzajPowiazan fourth, with no person.
  vaxo::HResult GetPIT(vaxo::TVaxo PIT, std::int32_t Index, bool CreateNew,
                       vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                       vaxo::IPtr<vaxo::IDataTransferForm>* Result) noexcept override {
    // The lambda captures by reference, which holds because it is run before the method returns.
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormIntfOf(
          this->Self().GetPIT(PIT, Index, CreateNew, RodzajPowiazan));
    });
  }
  // Passes the person on as the interface gives it, without Impl::Osoba; translating it is left to
  // the wrapper's GetPIT, unlike in the annex getters.
  vaxo::HResult GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo, std::int32_t Index, bool CreateNew,
                       vaxo::IPtr<vaxo::IDataTransferForm>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormIntfOf(this->Self().GetPIT(PIT, kogo, Index, CreateNew));
    });
  }

 protected:
  // Protected, so a facade can't be destroyed from outside through a pointer to it; only a class
  // derived from it can do so. The other facades here follow the same rule.
  ~TPITFormFacade() = default;
};

// The payment order has no GetPIT of its own, as it builds on the plain form facade. What it adds
// is the choice of what the order is, read and written through the wrapper.
template <typename Impl>
class TUSPWFacade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferUSPW> {
 public:
  // Uses TDataTransfer_CzyJestem, a different type from the TDataTransfer_CzymJestem of
  // TPITSkalaFacade, though the method names are the same.
  vaxo::HResult GetCzyJestem(vaxo::TDataTransfer_CzyJestem* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return this->Self().GetCzyJestem(); });
  }
  // A setter has no result to fill, so it goes through RunInterfaceCall instead of GetResult.
  vaxo::HResult SetCzyJestem(vaxo::TDataTransfer_CzyJestem Value) noexcept override {
    return RunInterfaceCall([&] { this->Self().SetCzyJestem(Value); });
  }

 protected:
  ~TUSPWFacade() = default;
};

template <typename Impl>
class TPITTPNewFacade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferPITTPNew> {
 public:
  // The form can hold annexes of its own kind, so the wrapper here and the annex it returns may
  // both be PITTPNew.
  VAXO_FASADA_ZALACZNIKA(PITTPNew)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITTPNew)
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)

 protected:
  ~TPITTPNewFacade() = default;
};

// Offers getters only: the interface part implemented here has no count for either annex kind.
template <typename Impl>
class TSSERFacade : public TPITFormFacade<Impl, vaxo::IDataTransferSSER> {
 public:
  // Every macro line expands to an override, so a kind that the interface does not declare with
  // this exact signature fails to compile.
  VAXO_FASADA_ZALACZNIKA(SSERA)
  VAXO_FASADA_ZALACZNIKA(SSEA)

 protected:
  ~TSSERFacade() = default;
};

template <typename Impl>
class TPITOPFacade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferPITOP> {
 public:
  // The kind name serves three times, in the method name, the interface name and the
  // TRodzajZalacznika member, so all three must exist under the same spelling.
  VAXO_FASADA_ZALACZNIKA(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)

 protected:
  ~TPITOPFacade() = default;
};

template <typename Impl>
class TPIT11Facade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferPIT11> {
 public:
  // UPOA has a count here but no getter, while PITR has both.
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITR)
  VAXO_FASADA_ZALACZNIKA(PITR)

 protected:
  ~TPIT11Facade() = default;
};

template <typename Impl>
class TNIP7Facade : public TDataTransferFormFacade<Impl, vaxo::IDataTransferNIP7> {
 public:
  // The order of these lines has no effect on callers, because the place of each method is fixed
  // by the interface's own declaration.
  VAXO_FASADA_ZALACZNIKA(NIP7IdZagr)
  VAXO_FASADA_ZALACZNIKA(NIP7AdrDzial)
  VAXO_FASADA_ZALACZNIKA(NIP7RachDzial)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(NIP7IdZagr)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(NIP7AdrDzial)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(NIP7RachDzial)

 protected:
  ~TNIP7Facade() = default;
};

// The widest of the facades. Most annex kinds are kept by person here, since one return may cover
// more than one, while PITD, PIT2K, PITO, ORDZU, UPOA and USPW are asked for without a person.
template <typename Impl>
class TPITSkalaFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPITSkala> {
 public:
  // Reads the choice between the forms this wrapper can stand for; the decision itself lies with
  // the wrapper, and the facade keeps no state.
  vaxo::HResult GetCzyJestem(vaxo::TDataTransfer_CzymJestem* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return this->Self().GetCzyJestem(); });
  }
  vaxo::HResult SetCzyJestem(vaxo::TDataTransfer_CzymJestem Value) noexcept override {
    return RunInterfaceCall([&] { this->Self().SetCzyJestem(Value); });
  }
  // With the person variant the index is passed along with the person: index 0 for one person and
  // index 0 for another are separate requests to the wrapper.
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITB)
  VAXO_FASADA_ZALACZNIKA(PITD)
  VAXO_FASADA_ZALACZNIKA(PIT2K)
  VAXO_FASADA_ZALACZNIKA(PITO)
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITZ)
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITZG)
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITDS)
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITBR)
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITM)
  VAXO_FASADA_ZALACZNIKA_OSOBY(SPRMT)
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  VAXO_FASADA_ZALACZNIKA_OSOBY(SSER)
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    // Written out because RodzajPowiazan stands between CreateNew and Result, where the macro has
    // no place for it, and because the wrapper answers through ZalacznikUSPW rather than
    // Zalacznik. The same body is repeated in the other facades with this getter, so a change to
    // it has to be made in each.
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  // Kinds added to the return go in pairs with the counts below, using the same variant, by person
  // or without.
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITTP)
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITTPNew)
  VAXO_FASADA_ZALACZNIKA_OSOBY(PITMIT)
  VAXO_FASADA_ZALACZNIKA_OSOBY(OSDP)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITB)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITBR)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITD)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PIT2K)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITO)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITZ)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITZG)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITDS)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITM)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(SPRMT)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(SSER)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(USPW)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITTP)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITTPNew)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(PITMIT)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(OSDP)

 protected:
  ~TPITSkalaFacade() = default;
};

// Unlike TPITSkalaFacade, the annexes here are asked for without a person, so GetDataTransferPITB
// begins with the index. OSDP is the exception and takes the person in both its getter and its
// count.
template <typename Impl>
class TPIT36LFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT36L> {
 public:
  // PITDS has a getter in this facade but no count below.
  VAXO_FASADA_ZALACZNIKA(PITB)
  VAXO_FASADA_ZALACZNIKA(PITZ)
  VAXO_FASADA_ZALACZNIKA(PITZG)
  VAXO_FASADA_ZALACZNIKA(PITDS)
  VAXO_FASADA_ZALACZNIKA(PITBR)
  VAXO_FASADA_ZALACZNIKA(SPRMT)
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    // Result is typed as the US/PW interface, so FormAs is used here, where GetPIT returns the
    // general form interface through FormIntfOf.
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  VAXO_FASADA_ZALACZNIKA(PITTP)
  VAXO_FASADA_ZALACZNIKA(PITTPNew)
  VAXO_FASADA_ZALACZNIKA(PITMIT)
  VAXO_FASADA_ZALACZNIKA_OSOBY(OSDP)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITB)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITBR)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITZ)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITZG)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(SPRMT)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(USPW)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITTP)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITTPNew)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITMIT)
  VAXO_FASADA_LICZBY_ZALACZNIKOW_OSOBY(OSDP)

 protected:
  ~TPIT36LFacade() = default;
};

template <typename Impl>
class TPIT28Facade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT28> {
 public:
  // All annex kinds of this form are asked for without a person, so every request reaches the
  // wrapper with kdUndef.
  VAXO_FASADA_ZALACZNIKA(PIT28A)
  VAXO_FASADA_ZALACZNIKA(PIT28B)
  VAXO_FASADA_ZALACZNIKA(PITD)
  VAXO_FASADA_ZALACZNIKA(PIT2K)
  VAXO_FASADA_ZALACZNIKA(PITO)
  VAXO_FASADA_ZALACZNIKA(SPRMT)
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  // Each kind with a getter above has its count here. USPW uses the common macro too, because its
  // count does not depend on RodzajPowiazan.
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PIT28A)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PIT28B)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITD)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PIT2K)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITO)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(SPRMT)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(USPW)

 protected:
  ~TPIT28Facade() = default;
};

template <typename Impl>
class TPIT38Facade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT38> {
 public:
  // Offers the same annex kinds as TPIT39Facade; the two differ only in the interface they
  // implement.
  VAXO_FASADA_ZALACZNIKA(PITZG)
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITZG)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(USPW)

 protected:
  ~TPIT38Facade() = default;
};

template <typename Impl>
class TPIT39Facade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT39> {
 public:
  // Kept apart from TPIT38Facade because each class overrides the methods of its own interface,
  // even though the lines are alike.
  VAXO_FASADA_ZALACZNIKA(PITZG)
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  VAXO_FASADA_LICZBY_ZALACZNIKOW(PITZG)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(USPW)

 protected:
  ~TPIT39Facade() = default;
};

template <typename Impl>
class TPIT16AFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT16A> {
 public:
  // No US/PW getter or count in this facade, nor in TPIT19AFacade.
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)

 protected:
  ~TPIT16AFacade() = default;
};

template <typename Impl>
class TPIT19AFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPIT19A> {
 public:
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)

 protected:
  ~TPIT19AFacade() = default;
};

template <typename Impl>
class TPITCFCFacade : public TPITFormFacade<Impl, vaxo::IDataTransferPITCFC> {
 public:
  // The US/PW getter below has no matching USPW count in this facade.
  VAXO_FASADA_ZALACZNIKA(ORDZU)
  VAXO_FASADA_ZALACZNIKA(UPOA)
  vaxo::HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan,
                                    vaxo::IPtr<vaxo::IDataTransferUSPW>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      return form_binding_detail::FormAs<vaxo::IDataTransferUSPW>(
          this->Self().ZalacznikUSPW(Index, CreateNew, RodzajPowiazan));
    });
  }
  VAXO_FASADA_LICZBY_ZALACZNIKOW(ORDZU)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)

 protected:
  ~TPITCFCFacade() = default;
};

// Its one annex kind is UPOA; access to other forms comes from the GetPIT methods of the base.
template <typename Impl>
class TZAP3Facade : public TPITFormFacade<Impl, vaxo::IDataTransferZAP3> {
 public:
  VAXO_FASADA_ZALACZNIKA(UPOA)
  VAXO_FASADA_LICZBY_ZALACZNIKOW(UPOA)

 protected:
  ~TZAP3Facade() = default;
};

}  // namespace calc
