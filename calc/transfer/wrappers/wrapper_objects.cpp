/*
 * Builds the concrete objects behind the form wrappers. Each maker picks one wrapper class, joins
 * it through TFormBinding with the facades for the interfaces it has to answer, and hands the
 * finished type to NewTransferObject. The makers differ only in class and facades: a long first
 * group goes through TPlainWrapperObject, a few wrappers name their own facade next to a shared
 * one, and the last group names a single facade. The result goes out as the base pointer
 * TDataTransferForm_*, so the bound types stay inside this source. The makers share no state of
 * their own.
 */
#include "calc/transfer/wrappers/wrapper_objects.h"

#include "calc/transfer/forms/form_binding.h"
#include "calc/transfer/wrappers/annex_wrappers.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/wrapper_facades.h"
#include "shared/data_transfer_wrappers.h"

namespace calc {

namespace {

// A wrapper without operations of its own: its interface, and the kind of
// every wrapper of the tax year.
template <typename Impl, typename I>
using TPlainWrapperObject = TFormBinding<Impl, TDataTransferFormFacade<Impl, I>,
                                         TFormKindFacade<Impl, vaxo::IDataTransferForm_>>;

}  // namespace

// The maker takes the form before the index, but NewTransferObject is given the index before the
// form: a call with (parent, form, 2) goes on as (parent, 2, form). Every maker below makes the
// same exchange, so a new one has to keep it as well.
TDataTransferForm_* NewDataTransferPITD(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITD, vaxo::IDataTransferPITD>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITO(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  // The alias needs two names that belong together, the wrapper class and its own interface in
  // vaxo. A plain maker copied from this one has to change both of them along with the function's
  // name.
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITO, vaxo::IDataTransferPITO>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITZG(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITZG, vaxo::IDataTransferPITZG>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITDS(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  // A change to TPlainWrapperObject reaches this wrapper and all the other plain ones at once. A
  // wrapper that gains operations of its own has to leave the alias and name its own facade, as
  // USPW does further down.
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITDS, vaxo::IDataTransferPITDS>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITBR(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITBR, vaxo::IDataTransferPITBR>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITM(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITM, vaxo::IDataTransferPITM>>(
      AParent, AIndex, AForm);
}

// PITTP is a plain wrapper, while PITTPNew below is a separate class with a facade of its own.
// Nothing here chooses between the two, so the caller has to know which one it needs.
TDataTransferForm_* NewDataTransferPITTP(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITTP, vaxo::IDataTransferPITTP>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITMIT(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITMIT, vaxo::IDataTransferPITMIT>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferSPRMT(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferSPRMT, vaxo::IDataTransferSPRMT>>(
      AParent, AIndex, AForm);
}

// SSERA and SSEA are both plain and differ by one letter, and SSER at the end of the list is a
// third class, bound to TSSERFacade. Each has its own interface or facade, so the names cannot
// stand in for one another.
TDataTransferForm_* NewDataTransferSSERA(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferSSERA, vaxo::IDataTransferSSERA>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferSSEA(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferSSEA, vaxo::IDataTransferSSEA>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferORDZU(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferORDZU, vaxo::IDataTransferORDZU>>(
      AParent, AIndex, AForm);
}

// PITOPBIS gets the general kind interface IDataTransferForm_ through the alias, whereas PITOP
// below is bound to IDataTransferPITForm. The likeness of the names does not carry over to the
// interfaces bound here.
TDataTransferForm_* NewDataTransferPITOPBIS(TWrapperParent AParent, TFormularz* AForm,
                                            std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITOPBIS, vaxo::IDataTransferPITOPBIS>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferOSDP(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferOSDP, vaxo::IDataTransferOSDP>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITWZ(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITWZ, vaxo::IDataTransferPITWZ>>(
      AParent, AIndex, AForm);
}

// PIT28A and PIT28B are plain, unlike PIT28 itself, which has TPIT28Facade. This maker sets up no
// link to a PIT28 wrapper; the one relation it passes on is the parent it is given.
TDataTransferForm_* NewDataTransferPIT28A(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPIT28A, vaxo::IDataTransferPIT28A>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPIT28B(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPIT28B, vaxo::IDataTransferPIT28B>>(
      AParent, AIndex, AForm);
}

// The three NIP7 parts, this one and the two after it, are plain wrappers with one interface each.
// The maker of NIP7 does not call these makers, so whoever needs a part asks for it separately.
TDataTransferForm_* NewDataTransferNIP7IdZagr(TWrapperParent AParent, TFormularz* AForm,
                                              std::int32_t AIndex) {
  return NewTransferObject<
      TPlainWrapperObject<TDataTransferNIP7IdZagr, vaxo::IDataTransferNIP7IdZagr>>(AParent, AIndex,
                                                                                   AForm);
}

TDataTransferForm_* NewDataTransferNIP7AdrDzial(TWrapperParent AParent, TFormularz* AForm,
                                                std::int32_t AIndex) {
  return NewTransferObject<
      TPlainWrapperObject<TDataTransferNIP7AdrDzial, vaxo::IDataTransferNIP7AdrDzial>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferNIP7RachDzial(TWrapperParent AParent, TFormularz* AForm,
                                                 std::int32_t AIndex) {
  return NewTransferObject<
      TPlainWrapperObject<TDataTransferNIP7RachDzial, vaxo::IDataTransferNIP7RachDzial>>(
      AParent, AIndex, AForm);
}

// PITR, PIT40A11A and PIT8C are plain, although PIT11, whose map stands beside theirs in the 2017
// library, has a facade of its own. Sharing a group of maps therefore says nothing about how a
// wrapper is bound.
TDataTransferForm_* NewDataTransferPITR(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITR, vaxo::IDataTransferPITR>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPIT40A11A(TWrapperParent AParent, TFormularz* AForm,
                                             std::int32_t AIndex) {
  return NewTransferObject<
      TPlainWrapperObject<TDataTransferPIT40A11A, vaxo::IDataTransferPIT40A11A>>(AParent, AIndex,
                                                                                 AForm);
}

TDataTransferForm_* NewDataTransferPIT8C(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPIT8C, vaxo::IDataTransferPIT8C>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferUPOA(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  // The arguments go on exactly as they came. What a null form or an unusual index means is
  // settled by the wrapper class and NewTransferObject, not by the maker.
  return NewTransferObject<TPlainWrapperObject<TDataTransferUPOA, vaxo::IDataTransferUPOA>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITB(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITB, vaxo::IDataTransferPITB>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITZ(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPITZ, vaxo::IDataTransferPITZ>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPIT2K(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TPlainWrapperObject<TDataTransferPIT2K, vaxo::IDataTransferPIT2K>>(
      AParent, AIndex, AForm);
}

// From here on the alias no longer fits, because the wrapper's own facade takes the place of
// TDataTransferFormFacade. The kind facade stays the one that the plain wrappers have. The wrapper
// class is named three times, in the binding and in both facades, and has to be the same each
// time.
TDataTransferForm_* NewDataTransferUSPW(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  using TObject = TFormBinding<TDataTransferUSPW, TUSPWFacade<TDataTransferUSPW>,
                               TFormKindFacade<TDataTransferUSPW, vaxo::IDataTransferForm_>>;
  return NewTransferObject<TObject>(AParent, AIndex, AForm);
}

// Bound in the same pattern as USPW: its own facade first, then the general kind facade. It shares
// no bound type with PITTP, so a change to TPITTPNewFacade leaves that wrapper as it is.
TDataTransferForm_* NewDataTransferPITTPNew(TWrapperParent AParent, TFormularz* AForm,
                                            std::int32_t AIndex) {
  using TObject = TFormBinding<TDataTransferPITTPNew, TPITTPNewFacade<TDataTransferPITTPNew>,
                               TFormKindFacade<TDataTransferPITTPNew, vaxo::IDataTransferForm_>>;
  return NewTransferObject<TObject>(AParent, AIndex, AForm);
}

// Here the second facade changes too: TPITFormFacade over IDataTransferPITForm replaces
// TFormKindFacade over IDataTransferForm_. PITOP, PIT11 and NIP7 are the wrappers bound this way,
// so a change to TPITFormFacade has to suit all three.
TDataTransferForm_* NewDataTransferPITOP(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  using TObject = TFormBinding<TDataTransferPITOP, TPITOPFacade<TDataTransferPITOP>,
                               TPITFormFacade<TDataTransferPITOP, vaxo::IDataTransferPITForm>>;
  return NewTransferObject<TObject>(AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPIT11(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  using TObject = TFormBinding<TDataTransferPIT11, TPIT11Facade<TDataTransferPIT11>,
                               TPITFormFacade<TDataTransferPIT11, vaxo::IDataTransferPITForm>>;
  return NewTransferObject<TObject>(AParent, AIndex, AForm);
}

// NIP7 takes the same second facade as PITOP and PIT11, though its three parts above are plain.
// The choice follows the interface to be answered and not the family of names.
TDataTransferForm_* NewDataTransferNIP7(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  using TObject = TFormBinding<TDataTransferNIP7, TNIP7Facade<TDataTransferNIP7>,
                               TPITFormFacade<TDataTransferNIP7, vaxo::IDataTransferPITForm>>;
  return NewTransferObject<TObject>(AParent, AIndex, AForm);
}

// From here to the end the binding gets a single facade, the wrapper's own, and no second one is
// named. Before adding a kind facade by analogy with the makers above, look at what the wrapper's
// own facade already brings.
TDataTransferForm_* NewDataTransferPITSkala(TWrapperParent AParent, TFormularz* AForm,
                                            std::int32_t AIndex) {
  return NewTransferObject<
      TFormBinding<TDataTransferPITSkala, TPITSkalaFacade<TDataTransferPITSkala>>>(AParent, AIndex,
                                                                                   AForm);
}

TDataTransferForm_* NewDataTransferPIT36L(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferPIT36L, TPIT36LFacade<TDataTransferPIT36L>>>(
      AParent, AIndex, AForm);
}

// PIT28 follows the single-facade pattern, while PIT28A and PIT28B go through the plain alias.
// Moving it to that alias would drop TPIT28Facade from the bound type.
TDataTransferForm_* NewDataTransferPIT28(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferPIT28, TPIT28Facade<TDataTransferPIT28>>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPIT38(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferPIT38, TPIT38Facade<TDataTransferPIT38>>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPIT39(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferPIT39, TPIT39Facade<TDataTransferPIT39>>>(
      AParent, AIndex, AForm);
}

// PIT16A and PIT19A each have a facade template used by no other maker here, so a change to one of
// those templates touches one wrapper in this source.
TDataTransferForm_* NewDataTransferPIT16A(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferPIT16A, TPIT16AFacade<TDataTransferPIT16A>>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPIT19A(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferPIT19A, TPIT19AFacade<TDataTransferPIT19A>>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferPITCFC(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferPITCFC, TPITCFCFacade<TDataTransferPITCFC>>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferZAP3(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferZAP3, TZAP3Facade<TDataTransferZAP3>>>(
      AParent, AIndex, AForm);
}

// ZAP3Old reuses TZAP3Facade, instantiated over its own class, so the two wrappers are different
// types behind one facade template. A change to that template reaches both, and whatever it calls
// on the wrapper class has to exist in TDataTransferZAP3 and in TDataTransferZAP3Old.
TDataTransferForm_* NewDataTransferZAP3Old(TWrapperParent AParent, TFormularz* AForm,
                                           std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferZAP3Old, TZAP3Facade<TDataTransferZAP3Old>>>(
      AParent, AIndex, AForm);
}

TDataTransferForm_* NewDataTransferSSER(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex) {
  return NewTransferObject<TFormBinding<TDataTransferSSER, TSSERFacade<TDataTransferSSER>>>(
      AParent, AIndex, AForm);
}

}  // namespace calc
