#pragma once
// The form holders: a tree that mirrors the return's forms. The root holder
// wraps the return's set, each top-level form has a holder under it and
// each annex a holder under its form's holder. Every holder keeps one
// counted reference to its form's interface; freeing the holder gives it
// back, and a form nobody refers to any more leaves the return. Modules ask
// the holders for the n-th form of a kind for a person, creating it when it
// is missing.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/form_set_queries.h"
#include "shared/data_transfer_set.h"

namespace calc {
class TFormularz;
}

namespace calc::assistant {

// The kinds of form a holder may hold, in the order in which a form's
// interfaces are tested when its holder is chosen (the last one a form
// answers decides).
enum class THolderKind : std::uint8_t {
  PITSkala,
  PIT36L,
  PIT38,
  PIT39,
  PIT28,
  PIT16A,
  PIT19A,
  PITCFC,
  ZAP3,
  SSER,
  UPOA,
  PITO,
  PITB,
  PITDS,
  PITBR,
  PITD,
  PIT2K,
  PITZ,
  PITZG,
  PITM,
  SPRMT,
  SSERA,
  SSEA,
  ORDZU,
  USPW,
  PIT28A,
  PIT28B,
  PIT11,
  PITR,
  PIT40A11A,
  PIT8C,
  PITTP,
  PITOP,
  OSDP,
  PITTPNEW,
};

class THolder {
 public:
  THolder(const THolder&) = delete;
  THolder& operator=(const THolder&) = delete;
  // Unregisters from the parent, frees the child holders and gives back the
  // form's reference.
  virtual ~THolder();

  THolderKind Kind() const noexcept { return FKind; }
  THolder* Parent() const noexcept { return FParent; }
  std::int32_t Count() const noexcept { return static_cast<std::int32_t>(FItems.size()); }
  // Nullptr outside 0..Count-1.
  THolder* GetItem(std::int32_t pIndex) const noexcept;
  vaxo::IDataTransferForm* Formularz() const noexcept { return FFormularz.get(); }
  // The form model behind the form's interface; nullptr without one.
  TFormularz* Form() const noexcept;
  // The person the form belongs to (kdUndef for a form of nobody).
  TKogoDane KogoForm() const noexcept;
  virtual vaxo::IPtr<vaxo::IDataTransferSet> GetZestaw() const;
  TEnumRodzajRozliczenia RodzajRozliczenia() const { return GetRodzajRozliczenia(); }
  virtual TEnumRodzajRozliczenia GetRodzajRozliczenia() const;

  // Makes holders for the form's annexes that have none yet.
  virtual void Populate();
  // The pIndex-th (-1: the first) form of kind pHolderClass of pKogo (any
  // person for kdUndef) under this holder; with pCreateNew a missing one is
  // made. Nullptr when there is none, the kind is not made here, or the
  // return refuses it.
  virtual THolder* FHolder(THolderKind pHolderClass, TKogoDane pKogo, bool pCreateNew,
                           std::int32_t pIndex, vaxo::TPITSkalaRodzajPowiazan pSkalaTyp);

  // Depth first, from the last child: frees the holders of forms the
  // assistant made (never an input form).
  void ReleaseFormsCreatedByAssistant();
  // Depth first, from the last child: frees the holders of forms without
  // the user's data (never an input form; a PIT/B stays while the person's
  // PIT/BR beside it holds data).
  void ReleaseAllEmptyForms();
  // Marks every form below as not made by the assistant.
  void MarkFormsNotCreatedByAssistant();
  // Frees a child holder (its form leaves the return or its form).
  void Remove(THolder* pItem) { FreeItem(pItem); }

  static TKogoDane Convert(vaxo::TKogoDanePIT pKogo);
  static vaxo::TKogoDanePIT Convert(TKogoDane pKogo);
  static TKogoDane Convert(vaxo::TKogoDane_transfer pKogo);
  static vaxo::TKogoDane_transfer ConvertToTrans(TKogoDane pKogo);
  static vaxo::TDataTransfer_RodzajRozliczenia Convert(TEnumRodzajRozliczenia pValue);
  static TEnumRodzajRozliczenia Convert(vaxo::TDataTransfer_RodzajRozliczenia pValue);
  static TEnumRodzajRozliczenia RodzajRozliczHigher(TEnumRodzajRozliczenia pValue);
  static TEnumRodzajRozliczenia RodzajRozliczLower(TEnumRodzajRozliczenia pValue);

  // The holder kind of a form: the last of the kinds whose interface it
  // answers; false for none.
  static bool KindOfForm(vaxo::IDataTransferForm* pForm, THolderKind& pKind);

 protected:
  THolder(THolderKind pKind, THolder* pParent, vaxo::IDataTransferForm* pFormularz);

  // A new holder of pKind for pForm under this one, populated at once.
  THolder* AddHolder(THolderKind pKind, vaxo::IDataTransferForm* pForm);
  // The holder of that form among the children; nullptr when none.
  THolder* HolderOfForm(vaxo::IDataTransferForm* pForm) const;
  // Asks this holder's form (or set) for a form of pKind.
  virtual vaxo::IPtr<vaxo::IDataTransferForm> GetForm(THolderKind pKind, TKogoDane pKogo,
                                                      std::int32_t pIndex, bool pCreateNew,
                                                      vaxo::TPITSkalaRodzajPowiazan pSkalaTyp);
  // Frees the child holder.
  void FreeItem(THolder* pItem);
  void FreeItems();

 private:
  bool SearchMatches(const THolder& pItem, THolderKind pHolderClass, TKogoDane pKogo) const;

  THolderKind FKind;
  THolder* FParent;
  std::vector<std::unique_ptr<THolder>> FItems;
  vaxo::IPtr<vaxo::IDataTransferForm> FFormularz;
};

// The root holder: the return's set.
class THZestaw : public THolder {
 public:
  explicit THZestaw(vaxo::IDataTransferSet* pZestaw);
  ~THZestaw() override;

  vaxo::IPtr<vaxo::IDataTransferSet> GetZestaw() const override { return FZestaw; }
  // Lets go of the held set (and of every holder) and takes this one.
  void SetZestaw(vaxo::IDataTransferSet* Value);
  TEnumRodzajRozliczenia GetRodzajRozliczenia() const override;
  const std::set<TEnumRodzajRozliczenia>& AvaibleRodzajRozliczenia() const noexcept {
    return FAvaibleRodzajRozliczenia;
  }
  void UpdateAvaibleRodzajRozliczenia();
  // The person's first top-level PIT-36/PIT-37 holder; nullptr when none.
  THolder* PITSkala(TKogoDane pKogo) const;
  // The caption of the first node of the held return, depth first, whose
  // identifier is pId (the class name plays no part); empty when none.
  std::string Translate(std::string_view pClass, int pId) const;

  void Populate() override;
  THolder* FHolder(THolderKind pHolderClass, TKogoDane pKogo, bool pCreateNew, std::int32_t pIndex,
                   vaxo::TPITSkalaRodzajPowiazan pSkalaTyp) override;

 protected:
  vaxo::IPtr<vaxo::IDataTransferForm> GetForm(THolderKind pKind, TKogoDane pKogo,
                                              std::int32_t pIndex, bool pCreateNew,
                                              vaxo::TPITSkalaRodzajPowiazan pSkalaTyp) override;

 private:
  // Invalidates the form tree of the held return and switches its
  // assistant control off.
  void LetGoOfZestaw();
  // Frees the holders while the return keeps the forms they held.
  void FreeItemsKeepingForms();

  vaxo::IPtr<vaxo::IDataTransferSet> FZestaw;
  std::set<TEnumRodzajRozliczenia> FAvaibleRodzajRozliczenia;
};

}  // namespace calc::assistant

namespace calc::assistant {

// The holder classes by the names the modules use.
inline constexpr THolderKind THPITSkala = THolderKind::PITSkala;
inline constexpr THolderKind THPIT36L = THolderKind::PIT36L;
inline constexpr THolderKind THPIT38 = THolderKind::PIT38;
inline constexpr THolderKind THPIT39 = THolderKind::PIT39;
inline constexpr THolderKind THPIT28 = THolderKind::PIT28;
inline constexpr THolderKind THPIT16A = THolderKind::PIT16A;
inline constexpr THolderKind THPIT19A = THolderKind::PIT19A;
inline constexpr THolderKind THPITCFC = THolderKind::PITCFC;
inline constexpr THolderKind THZAP3 = THolderKind::ZAP3;
inline constexpr THolderKind THPIT11 = THolderKind::PIT11;
inline constexpr THolderKind THPITR = THolderKind::PITR;
inline constexpr THolderKind THPIT40A11A = THolderKind::PIT40A11A;
inline constexpr THolderKind THPIT8C = THolderKind::PIT8C;
inline constexpr THolderKind THPITOP = THolderKind::PITOP;
inline constexpr THolderKind THOSDP = THolderKind::OSDP;
inline constexpr THolderKind THPITTPNEW = THolderKind::PITTPNEW;
inline constexpr THolderKind THPITB = THolderKind::PITB;
inline constexpr THolderKind THPITZ = THolderKind::PITZ;
inline constexpr THolderKind THPITDS = THolderKind::PITDS;
inline constexpr THolderKind THPITBR = THolderKind::PITBR;
inline constexpr THolderKind THPITZG = THolderKind::PITZG;
inline constexpr THolderKind THPITM = THolderKind::PITM;
inline constexpr THolderKind THSPRMT = THolderKind::SPRMT;
inline constexpr THolderKind THPITTP = THolderKind::PITTP;
inline constexpr THolderKind THSSER = THolderKind::SSER;
inline constexpr THolderKind THSSERA = THolderKind::SSERA;
inline constexpr THolderKind THSSEA = THolderKind::SSEA;
inline constexpr THolderKind THPITD = THolderKind::PITD;
inline constexpr THolderKind THPIT2K = THolderKind::PIT2K;
inline constexpr THolderKind THPITO = THolderKind::PITO;
inline constexpr THolderKind THORDZU = THolderKind::ORDZU;
inline constexpr THolderKind THUPOA = THolderKind::UPOA;
inline constexpr THolderKind THUSPW = THolderKind::USPW;
inline constexpr THolderKind THPIT28A = THolderKind::PIT28A;
inline constexpr THolderKind THPIT28B = THolderKind::PIT28B;

// The form a holder holds when it is of class T; nullptr for no holder or
// another class.
template <class T>
T* HolderForm(THolder* pHolder) {
  return pHolder != nullptr ? dynamic_cast<T*>(pHolder->Form()) : nullptr;
}

}  // namespace calc::assistant
