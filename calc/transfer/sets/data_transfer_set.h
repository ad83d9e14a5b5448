#pragma once
// TDataTransferSet: one return as the program sees it (IDataTransferSet).
// It holds the return's form collection of the engine, hands out a wrapper
// for every form the program asks for (making the form on demand), keeps the
// two person views and the named parameters, forwards the return-wide
// switches to the collection, recalculates and collects the positions each
// calculation changed, and brackets the loading of a saved return.
//
// The caches of the getters hold no references: a wrapper lives while the
// program holds it and leaves every cache when it ends or is detached
// (RemoveChildForm). Without a collection (after Clear) the getters answer
// nil.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/set/form_set_queries.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "shared/data_transfer_kinds.h"
#include "shared/data_transfer_set.h"

namespace calc {

class TCustomDataTransferParams;
class TDataTransferForm_;
class TDataTransferPITSkala;
class TPodatnik;

// The place of a form in the set's caches: one per getter.
enum class TPozycjaZestawu : std::uint8_t {
  PITSkala,
  PIT36L,
  PIT38,
  PIT39,
  PIT28,
  PIT16A,
  PIT19A,
  PITCFC,
  ZAP3,
  NIP7,
  UPOA,
  PITOP,
  OSDP,
  PITTPNew,
  PIT11_23,
  PITR_18,
  PIT40A11A_18,
  PIT8C_8,
  PIT11_24,
  PITR_19,
  PIT40A11A_19,
  PIT8C_9,
  PITOPBIS,
  PITWZ,
  ZAP3Old,
};
inline constexpr std::size_t kPozycjeZestawu = 25;

class TDataTransferSet : public TCustomDataTransferSet {
 public:
  // The object as IDataTransferSet (its binding answers).
  virtual vaxo::IDataTransferSet* DataTransferSetIntf() noexcept = 0;

  // The engine's kind of the program's one (rrUndefined and any unknown
  // value give an individual return).
  static TEnumRodzajRozliczenia RodzajRozliczeniaSilnika(
      vaxo::TDataTransfer_RodzajRozliczenia AKind);

  // ---- Return-wide data and switches ----
  // Throw vaxo::Exception without a collection.
  std::string GetOPP_DefaultKRS();
  void SetOPP_DefaultKRS(std::string_view Value);
  std::string GetOPP_DefaultName();
  void SetOPP_DefaultName(std::string_view Value);
  void SetSynchronizationEnabled(bool Value);
  bool GetSynchronizationEnabled();
  void SetAutoClearShortLock(bool Value);
  bool GetAutoClearShortLock();
  void SetLoadingData(bool Value);
  vaxo::TDataTransfer_RodzajRozliczenia GetRodzajRozliczenia();
  void SetRodzajRozliczenia(vaxo::TDataTransfer_RodzajRozliczenia Value);
  bool GetBuforDanychIdentyfikacyjnychAktywny();
  void SetBuforDanychIdentyfikacyjnychAktywny(bool Value);
  bool GetKomunikatyDanychIdentyfikacyjnychAktywne();
  void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value);
  bool GetKomunikatyNaZakladcePodsumowaniaAktywne();
  void SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value);
  bool GetAsystentAktywny();
  void SetAsystentAktywny(bool Value);
  bool GetRozliczPrzedsiebiorstwoWSpadku();
  void DeepEmpty();

  // ---- Forms ----
  TDataTransferPITSkala* GetPITSkala(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                                     vaxo::TPITSkalaRodzajPowiazan RodzajPowiazan);
  // A getter of one form per person (PIT-36L, PIT-38, PIT-39, PIT-28,
  // PIT-16A, PIT-19A, ZAP-3, NIP-7, the ZAP-3 of the older edition).
  TDataTransferForm_* GetPojedynczy(TPozycjaZestawu APozycja, vaxo::TKogoDanePIT Kogo,
                                    bool CreateNew);
  // The person's ZAP-3 of the edition before the year's (TZAP3Old, wrapped
  // as TDataTransferZAP3Old); nullptr in a library without that edition.
  TDataTransferForm_* GetZAP3Old(vaxo::TKogoDanePIT Kogo, bool CreateNew) {
    return GetPojedynczy(TPozycjaZestawu::ZAP3Old, Kogo, CreateNew);
  }
  // A getter of indexed forms, per person or of the set (the person is then
  // not read).
  TDataTransferForm_* GetIndeksowany(TPozycjaZestawu APozycja, vaxo::TKogoDanePIT Kogo,
                                     std::int32_t Index, bool CreateNew);
  TDataTransferForm* GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo, std::int32_t Index,
                            bool CreateNew);
  // The wrappers a getter has handed out, in index order.
  const std::vector<TDataTransferForm_*>& Wrappery(TPozycjaZestawu APozycja,
                                                   vaxo::TKogoDanePIT Kogo) const;

  // ---- Persons, parameters ----
  // The taxpayer's view for kogo_podatnika, the spouse's for any other.
  TPodatnik* GetPodatnik(vaxo::TKogoDanePIT Kogo) const noexcept;
  // The set's named parameters.
  vaxo::IPtr<vaxo::IDataTransferParams> Params() const;

  // ---- Overrides of the year-independent set ----
  bool GetCalcEnabled() override;
  void SetCalcEnabled(bool Value) override;
  void RemoveChildForm(TDataTransferForm* AChild) override;
  // Asks every listed wrapper to update (a UPO-A wrapper refills its
  // receipt), invalidates the return while data are being loaded, then
  // calculates and collects the changed positions. A call made while one runs
  // returns at once.
  void UpdateCalculations() override;
  std::int32_t ErrorCount() override;
  vaxo::IPtr<vaxo::IDataTransferError> GetError(std::int32_t Index) override;
  // Synchronisation is off while a saved return is being loaded.
  bool GetLoadingData() override;
  TZestawFormularzy* GetFormulDataList() override { return FZestaw.get(); }
  void RemoveForm(TDataTransferForm* AForm, bool OnlyTransfer) override;
  void RemoveFormWithoutDataTransfer() override;
  bool GetCheckAllErrors() override;
  void SetCheckAllErrors(bool Value) override;
  // Detaches every wrapper; a wrapper still listed afterwards is a
  // programming error ("Nie usunięto N formularzy"). Unless NoRemoveForms is
  // on, the form collection is freed and the set has none.
  void Clear() override;

  TZestawFormularzy* Zestaw() const noexcept { return FZestaw.get(); }

  explicit TDataTransferSet(vaxo::TDataTransfer_RodzajRozliczenia ARodzajRozliczenia);

 protected:
  ~TDataTransferSet() override;
  void BeforeDestruction() noexcept override;

 private:
  using TListaWrapperow = std::vector<TDataTransferForm_*>;

  // A new, empty collection of that kind, with the person views bound to it.
  void UtworzZestaw(vaxo::TDataTransfer_RodzajRozliczenia AKind);
  // Lets the collection go (its wrappers and items forget its nodes first).
  void ZwolnijZestaw() noexcept;
  TListaWrapperow& Lista(TPozycjaZestawu APozycja, vaxo::TKogoDanePIT Kogo);
  // The collection, or an exception naming what was asked.
  TZestawFormularzy& WymaganyZestaw() const;
  // The place of AForm in the collection's list of forms; -1 when absent.
  int MiejsceWZestawie(const TFormularz* AForm) const;
  // Runs the PIT-36/PIT-37 map again after the wrapper's return changed.
  static void PrzebudujPITSkala(TDataTransferPITSkala* AWrapper);

  TOwned<TZestawFormularzy> FZestaw;
  std::array<std::array<TListaWrapperow, 2>, kPozycjeZestawu> FWrappery;
  std::array<TPodatnik*, 2> FPodatnicy{};        // owned
  TCustomDataTransferParams* FParams = nullptr;  // one reference held
  bool FCalculateLock = false;
};

// A new set of that settlement kind (count 0: the first holder's reference
// keeps it).
TDataTransferSet* NewDataTransferSet(vaxo::TDataTransfer_RodzajRozliczenia ARodzajRozliczenia);

}  // namespace calc
