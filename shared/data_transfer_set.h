#pragma once
// The data-transfer set of a return: the part that does not depend on the
// tax year (the forms the program can reach, the switches that govern how
// they are filled and kept, searches across all of them), the set of a
// return that extends it (its forms by kind, the return-wide switches, the
// calculation), and the view of one person of the return. The rules of
// data_transfer_types.h apply.
//
// Both library files answer the same layout. What the library of last
// year's returns does not have answers nil or false there (the NIP-7, the
// new PIT/TP, the settlement of an enterprise in inheritance, the
// "amounts only on PIT-36" switch of a person).
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/data_transfer_form.h"
#include "shared/data_transfer_interfaces.h"
#include "shared/data_transfer_kinds.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/var_field_tree.h"

namespace vaxo {

class ICustomDataTransferSet : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{9F0DEE25-5BE4-4CB9-AAA7-07041FB29C09}");

  // Lets go of every form; forms the program still holds live on detached.
  virtual HResult Clear() noexcept = 0;
  // The full check of every form.
  virtual HResult GetCheckAllErrors(bool* Result) noexcept = 0;
  virtual HResult SetCheckAllErrors(bool Value) noexcept = 0;
  // The forms the program can reach: main forms and their direct
  // attachments.
  virtual std::int32_t FormCount() noexcept = 0;
  // Nil for an index out of range.
  virtual IPtr<IDataTransferForm> GetForms(std::int32_t Index) noexcept = 0;
  // Detaches AForm and its attachments; with OnlyTransfer their calculation
  // forms stay in the return.
  virtual HResult RemoveForm(IDataTransferForm* AForm, bool OnlyTransfer) noexcept = 0;
  // Errors of the return as a whole.
  virtual std::int32_t ErrorCount() noexcept = 0;
  // Nil for an index out of range.
  virtual HResult GetError(std::int32_t Index, IPtr<IDataTransferError>* Result) noexcept = 0;
  // While on, transfer maps may propose initial values for empty positions.
  virtual void SetinitializingValues(bool Value) noexcept = 0;
  virtual bool GetinitializingValues() noexcept = 0;
  // While on, a form that the program lets go of stays in the return.
  virtual void SetNoRemoveForms(bool Value) noexcept = 0;
  virtual bool GetNoRemoveForms() noexcept = 0;
  // Frees every form (and attachment) the program no longer holds.
  virtual HResult RemoveFormWithoutDataTransfer() noexcept = 0;
  // The first hit over the forms in list order; nil when none.
  virtual IPtr<IDataTransferItem> FindItemByItemID(std::string_view ItemID) noexcept = 0;
  virtual IPtr<IDataTransferItem> FindItemByAnalytic(std::string_view Analytic) noexcept = 0;
  // One hit per form at most, in list order; true when there is any.
  virtual bool FindAllItemsByAnalytic(std::string_view Analytic,
                                      TDataTransferItems* FoundItems) noexcept = 0;
  // Any analytic path ever registered in the loaded library, with its
  // symbol and the class of the form that registered it.
  virtual bool FindByAnalytic(std::string_view Analytic, std::string* FieldSymbol,
                              std::string* FormClassName) noexcept = 0;

 protected:
  ~ICustomDataTransferSet() = default;
};

// One person of a return (the taxpayer or the spouse): the identification
// data, the tax office and the return-wide switches kept once per person,
// and the split of the deductions and contributions taken over from the
// input forms. Each getter answers the item bound to that field of the
// person (the same item every time); the values live in the return, so they
// are always current. The view lives as long as its set: releasing it does
// not free it.
class IPodatnik : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{9B2372FD-8FC4-4C7E-BC0A-0C57B9525CCD}");

  virtual IPtr<IDataTransferString> GetNrIdent() noexcept = 0;
  virtual IPtr<IDataTransferString> GetNazwisko() noexcept = 0;
  virtual IPtr<IDataTransferString> GetImie() noexcept = 0;
  virtual IPtr<IDataTransferDate> GetDataUrodzenia() noexcept = 0;
  virtual IPtr<IDataTransferString> GetKraj() noexcept = 0;
  virtual IPtr<IDataTransferString> GetWojewodztwo() noexcept = 0;
  virtual IPtr<IDataTransferString> GetPowiat() noexcept = 0;
  virtual IPtr<IDataTransferString> GetGmina() noexcept = 0;
  virtual IPtr<IDataTransferString> GetUlica() noexcept = 0;
  virtual IPtr<IDataTransferString> GetNrDomu() noexcept = 0;
  virtual IPtr<IDataTransferString> GetNrLokalu() noexcept = 0;
  virtual IPtr<IDataTransferString> GetMiescowosc() noexcept = 0;
  virtual IPtr<IDataTransferString> GetKodPocztowy() noexcept = 0;
  virtual IPtr<IDataTransferString> GetPoczta() noexcept = 0;
  // The person's tax office (kept outside the identification data).
  virtual IPtr<IDataTransferString> GetUrzadSkarbowy() noexcept = 0;
  // This person's tax office is the one shown on the spouses' joint return.
  virtual IPtr<IDataTransferBool>
  GetTen_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków() noexcept = 0;
  virtual IPtr<IDataTransferBool> GetPodatnikBezMalzonka() noexcept = 0;
  virtual IPtr<IDataTransferBool> GetMalzonekZmarl() noexcept = 0;
  virtual IPtr<IDataTransferBool> GetBrakWspolnMajatkow() noexcept = 0;
  // Nil in the library of last year's returns.
  virtual IPtr<IDataTransferBool> GetKwotyTylkoNa36() noexcept = 0;
  // Deductions from income taken over from the input forms: the total, the
  // parts deducted on PIT-36/PIT-37 and on PIT-28, and whether the split is
  // made automatically.
  virtual IPtr<IDataTransferCurr> GetRazemKwOdliczenOdDochPrzychPITWejsc() noexcept = 0;
  virtual IPtr<IDataTransferCurr>
  GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37() noexcept = 0;
  virtual IPtr<IDataTransferCurr>
  GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28() noexcept = 0;
  virtual IPtr<IDataTransferBool> GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() noexcept = 0;
  // Social-insurance contributions of the input forms, split likewise.
  virtual IPtr<IDataTransferCurr> GetRazemKwSkladekZUSPITWejsc() noexcept = 0;
  virtual IPtr<IDataTransferCurr> GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37() noexcept = 0;
  virtual IPtr<IDataTransferCurr> GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28() noexcept = 0;
  virtual IPtr<IDataTransferBool> GetPodzialKwSkladekZUSPITWejscObliczAuto() noexcept = 0;
  // Health contributions of the input forms, split also to PIT-36L.
  virtual IPtr<IDataTransferCurr> GetRazemKwSkladekZdrowotnychPITWejsc() noexcept = 0;
  virtual IPtr<IDataTransferCurr>
  GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37() noexcept = 0;
  virtual IPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L() noexcept = 0;
  virtual IPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28() noexcept = 0;
  virtual IPtr<IDataTransferBool> GetPodzialKwSkladekZdrowotnychPITWejscObliczAuto() noexcept = 0;

 protected:
  ~IPodatnik() = default;
};

// One return as the program sees it: its forms, made on demand by the
// getters, the return-wide switches and the calculation.
//
// Getters. A getter with CreateNew adds the form to the return (with every
// missing one up to Index for the indexed getters) and answers its wrapper;
// the return may refuse a form (a spouse's form in an individual return, a
// second form of a kind that is one per person ...), which fails with the
// reason. Without CreateNew a getter never creates anything and answers nil
// for a missing form. A negative Index answers nil. A wrapper lives while
// the program holds it; when its last reference goes, its form leaves the
// return unless NoRemoveForms is on, so the program keeps the wrappers of
// the forms it shows.
//
// After Clear the set has no return: getters answer nil, the settlement kind
// is rrUndefined, and SetRodzajRozliczenia starts a new empty return.
class IDataTransferSet : public ICustomDataTransferSet {
 public:
  static constexpr GUID IID = MakeGUID("{E89CFFDE-7995-4D7E-AFEE-02E6092152B6}");
  using BaseInterface = ICustomDataTransferSet;

  // The organisation chosen by default for 1 % of the tax: register number
  // and name. A text of blanks empties it; any other is kept as given.
  virtual HResult GetOPP_DefaultKRS(std::string* Result) noexcept = 0;
  virtual HResult SetOPP_DefaultKRS(std::string_view Value) noexcept = 0;
  virtual HResult GetOPP_DefaultName(std::string* Result) noexcept = 0;
  virtual HResult SetOPP_DefaultName(std::string_view Value) noexcept = 0;
  // The synchronisation of data shared between forms.
  virtual HResult SetSynchronizationEnabled(bool Value) noexcept = 0;
  virtual HResult GetSynchronizationEnabled(bool* Result) noexcept = 0;
  // Releasing the user's short locks when another field is edited.
  virtual HResult SetAutoClearShortLock(bool Value) noexcept = 0;
  virtual HResult GetAutoClearShortLock(bool* Result) noexcept = 0;
  // True before a saved return is written into the set, false after: the
  // second call applies the loaded values, recalculates and collects the
  // changed positions.
  virtual HResult SetLoadingData(bool Value) noexcept = 0;
  virtual HResult GetLoadingData(bool* Result) noexcept = 0;
  virtual HResult GetRodzajRozliczenia(TDataTransfer_RodzajRozliczenia* Result) noexcept = 0;
  // Another kind starts the set over, empty.
  virtual HResult SetRodzajRozliczenia(TDataTransfer_RodzajRozliczenia Value) noexcept = 0;
  // The person's PIT-36/PIT-37. With CreateNew, RodzajPowiazan rp_PIT36 or
  // rp_PIT37 makes it that return (an existing one is switched and its items
  // made again); without CreateNew a return of the other kind answers nil.
  virtual HResult GetPITSkala(TKogoDanePIT Kogo, bool CreateNew,
                              TPITSkalaRodzajPowiazan RodzajPowiazan,
                              IPtr<IDataTransferPITSkala>* Result) noexcept = 0;
  virtual HResult GetPIT36L(TKogoDanePIT Kogo, bool CreateNew,
                            IPtr<IDataTransferPIT36L>* Result) noexcept = 0;
  virtual HResult GetPIT38(TKogoDanePIT Kogo, bool CreateNew,
                           IPtr<IDataTransferPIT38>* Result) noexcept = 0;
  virtual HResult GetPIT39(TKogoDanePIT Kogo, bool CreateNew,
                           IPtr<IDataTransferPIT39>* Result) noexcept = 0;
  virtual HResult GetPIT28(TKogoDanePIT Kogo, bool CreateNew,
                           IPtr<IDataTransferPIT28>* Result) noexcept = 0;
  virtual HResult GetPIT16A(TKogoDanePIT Kogo, bool CreateNew,
                            IPtr<IDataTransferPIT16A>* Result) noexcept = 0;
  virtual HResult GetPIT19A(TKogoDanePIT Kogo, bool CreateNew,
                            IPtr<IDataTransferPIT19A>* Result) noexcept = 0;
  virtual HResult GetPITCFC(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                            IPtr<IDataTransferPITCFC>* Result) noexcept = 0;
  virtual HResult GetZAP3(TKogoDanePIT Kogo, bool CreateNew,
                          IPtr<IDataTransferZAP3>* Result) noexcept = 0;
  virtual HResult GetNIP7(TKogoDanePIT Kogo, bool CreateNew,
                          IPtr<IDataTransferNIP7>* Result) noexcept = 0;
  virtual HResult GetUPOA(std::int32_t Index, bool CreateNew,
                          IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual HResult GetPITOP(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                           IPtr<IDataTransferPITOP>* Result) noexcept = 0;
  virtual HResult GetOSDP(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                          IPtr<IDataTransferOSDP>* Result) noexcept = 0;
  virtual HResult GetPITTPNew(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                              IPtr<IDataTransferPITTPNew>* Result) noexcept = 0;
  // The information returns by form version.
  virtual HResult GetPIT11_23(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                              IPtr<IDataTransferPIT11>* Result) noexcept = 0;
  virtual HResult GetPITR_18(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                             IPtr<IDataTransferPITR>* Result) noexcept = 0;
  virtual HResult GetPIT40A11A_18(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                                  IPtr<IDataTransferPIT40A11A>* Result) noexcept = 0;
  virtual HResult GetPIT8C_8(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                             IPtr<IDataTransferPIT8C>* Result) noexcept = 0;
  virtual HResult GetPIT11_24(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                              IPtr<IDataTransferPIT11>* Result) noexcept = 0;
  virtual HResult GetPITR_19(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                             IPtr<IDataTransferPITR>* Result) noexcept = 0;
  virtual HResult GetPIT40A11A_19(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                                  IPtr<IDataTransferPIT40A11A>* Result) noexcept = 0;
  virtual HResult GetPIT8C_9(TKogoDanePIT Kogo, std::int32_t Index, bool CreateNew,
                             IPtr<IDataTransferPIT8C>* Result) noexcept = 0;
  virtual HResult GetPITOPBIS(std::int32_t Index, bool CreateNew,
                              IPtr<IDataTransferPITOPBIS>* Result) noexcept = 0;
  virtual HResult GetPITWZ(std::int32_t Index, bool CreateNew,
                           IPtr<IDataTransferPITWZ>* Result) noexcept = 0;
  // Return-wide switches: the buffer of identification data shared by the
  // persons' forms, the messages on identification data, the messages of the
  // summary tab, the assistant.
  virtual HResult GetBuforDanychIdentyfikacyjnychAktywny(bool* Result) noexcept = 0;
  virtual HResult SetBuforDanychIdentyfikacyjnychAktywny(bool Value) noexcept = 0;
  virtual HResult GetKomunikatyDanychIdentyfikacyjnychAktywne(bool* Result) noexcept = 0;
  virtual HResult SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) noexcept = 0;
  virtual HResult GetKomunikatyNaZakladcePodsumowaniaAktywne(bool* Result) noexcept = 0;
  virtual HResult SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) noexcept = 0;
  virtual HResult GetAsystentAktywny(bool* Result) noexcept = 0;
  virtual HResult SetAsystentAktywny(bool Value) noexcept = 0;
  // The return settles an enterprise in inheritance.
  virtual HResult GetRozliczPrzedsiebiorstwoWSpadku(bool* Result) noexcept = 0;
  // The taxpayer's view for kogo_podatnika, the spouse's otherwise.
  virtual IPtr<IPodatnik> GetPodatnik(TKogoDanePIT Kogo) noexcept = 0;
  // A new tree of the return's form variables.
  virtual HResult GetVarFieldTree(IPtr<IVarFieldTree>* Result) noexcept = 0;
  // Recalculates the return and collects the positions each form's last
  // calculation changed (IDataTransferForm::GetCalcNrPolList). A call made
  // while one runs returns at once.
  virtual HResult UpdateCalculations() noexcept = 0;
  // Empties every field of every form.
  virtual HResult DeepEmpty() noexcept = 0;
  // A main return by kind: PIT-16A, PIT-19A, PIT-28, PIT-36L, PIT-38, PIT-39
  // (Index 0 only), PIT-36 and PIT-37 (the taxpayer's on a joint return;
  // Index 0 only) and PIT-CFC; nil for any other kind.
  virtual HResult GetPIT(TVaxo PIT, TKogoDanePIT kogo, std::int32_t Index, bool CreateNew,
                         IPtr<IDataTransferForm>* Result) noexcept = 0;

 protected:
  ~IDataTransferSet() = default;
};

}  // namespace vaxo
