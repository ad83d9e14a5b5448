#pragma once
// The bases of the per-form wrappers of the tax year: the wrapper that knows
// its kind and short caption (TDataTransferForm_) and holds the lists of the
// attachment wrappers it hands out, and the base of the main-return wrappers
// that dispatch attachments by kind (TDataTransferPITForm).
//
// Attachments. A holding wrapper keeps one ordered list of attachment
// wrappers per kind, and one per person where the attachment belongs to a
// person. A getter with CreateNew adds every missing attachment up to the
// index: the model's adder makes the attachment's form (model_access.h), the
// wrapper is made over it with the holder as parent, switched to initial
// values and filled by its kind's transfer map (transfer_maps.h). When the
// model refuses an attachment, creation stops and the getter answers what
// exists. Removing an attachment wrapper deletes its form from the model's
// list, unless the set keeps forms.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "shared/data_transfer_kinds.h"

namespace calc {

class TDataTransferForm_;

// The kinds of attachment wrappers.
enum class TRodzajZalacznika : std::uint8_t {
  PITB,
  PITD,
  PIT2K,
  PITO,
  PITZ,
  PITZG,
  PITDS,
  PITBR,
  PITM,
  SPRMT,
  SSER,
  ORDZU,
  UPOA,
  USPW,
  PITTP,
  PITTPNew,
  PITMIT,
  OSDP,
  PIT28A,
  PIT28B,
  SSERA,
  SSEA,
  PITR,
  NIP7IdZagr,
  NIP7AdrDzial,
  NIP7RachDzial,
};

struct TOpisZalacznika {
  // The attachment's model class; empty for an attachment without
  // calculation form (a receipt).
  std::string_view KlasaModelu;
  // Its transfer map.
  std::string_view Mapa;
  // Its name in messages.
  std::string_view Nazwa;
  // Removing the wrapper deletes the attachment's form (not for the NIP-7
  // annexes, whose forms stay in their list).
  bool UsuwaFormularz;
  // Makes the wrapper (no reference yet).
  TDataTransferForm_* (*Utworz)(TWrapperParent AParent, TFormularz* AForm, std::int32_t AIndex);
};

const TOpisZalacznika& OpisZalacznika(TRodzajZalacznika ARodzaj);

// The attachment kind that GetPIT hands out for a kind; false for the kinds
// of main returns.
bool ZalacznikRodzajuDlaGetPIT(vaxo::TVaxo AKind, TRodzajZalacznika& ARodzaj);

// The short caption of a kind ("PIT-36", "PIT/ZG", "NIP-7 cz.B.2" ...).
std::string_view KrotkiOpisRodzaju(vaxo::TVaxo ARodzaj);

class TDataTransferFormV2 : public TDataTransferForm {
 protected:
  using TDataTransferForm::TDataTransferForm;
};

class TDataTransferForm_ : public TDataTransferFormV2 {
 public:
  // The kind the wrapper shows (found once and remembered; a PIT-36/PIT-37
  // follows the return's current choice); false when it is none of them.
  bool IPIT(vaxo::TVaxo& PIT);
  // The caption of the kind; the form symbol when it has none.
  std::string GetShortCaption() override;
  // The removal of the base, then the attachment leaves its list and its
  // form the model's list (unless the set keeps forms).
  void RemoveChildForm(TDataTransferForm* AChild) override;

  // ---- Attachments ----
  // The person of a getter's argument.
  static TKogoDane Osoba(vaxo::TKogoDanePIT AKogo) {
    return AKogo == vaxo::kogo_podatnika ? kdPod : kdMal;
  }
  // The attachment at AIndex (AKogo is ignored for kinds without person);
  // with ACreateNew the missing ones up to it are added first. nullptr for
  // a kind the wrapper does not hold, a negative index or a missing one.
  TDataTransferForm_* Zalacznik(TRodzajZalacznika ARodzaj, TKogoDane AKogo, std::int32_t AIndex,
                                bool ACreateNew);
  // The US/PW page at Index: with CreateNew (after adding the missing ones)
  // its page is set to the one asked for (the first unless urpUsp2); without
  // it a page of the other kind answers nullptr (urpUspDefault takes any);
  // orders loaded with the return are found either way.
  TDataTransferForm_* ZalacznikUSPW(std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan);
  // 0 for a kind the wrapper does not hold.
  std::int32_t LiczbaZalacznikow(TRodzajZalacznika ARodzaj, TKogoDane AKogo) const;
  // The wrapper holds attachments of that kind (any person).
  bool MaZalacznik(TRodzajZalacznika ARodzaj) const;
  // Drops the attachments of a kind without person (PIT/D and PIT-2/K are
  // one per set): the list is emptied and, unless the set keeps forms, the
  // model's first such form is deleted. The dropped wrappers stay children
  // of this one, showing no form.
  void Porzuc(TRodzajZalacznika ARodzaj);

  struct TListaZalacznikow {
    TRodzajZalacznika Rodzaj;
    // kdUndef for a list without person.
    TKogoDane Kogo;
    std::vector<TDataTransferForm_*> Wrappery;  // not counted
  };
  // The list holding AWrapper; nullptr when none does.
  TListaZalacznikow* ListaZawierajaca(const TDataTransferForm* AWrapper);

 protected:
  using TDataTransferFormV2::TDataTransferFormV2;

  // Holders declare their lists in their constructors.
  void DodajListe(TRodzajZalacznika ARodzaj, bool ANaOsobe);
  // nullptr for a kind the wrapper does not hold.
  TListaZalacznikow* Lista(TRodzajZalacznika ARodzaj, TKogoDane AKogo);
  const TListaZalacznikow* Lista(TRodzajZalacznika ARodzaj, TKogoDane AKogo) const;
  // The model's list of the attachments of AList; nullptr when it has none.
  TFormulDataList* ListaModelu(const TListaZalacznikow& AList) const;
  // The PIT-36/PIT-37 choice that decides the kind; jestem_niewiem here.
  virtual vaxo::TDataTransfer_CzymJestem CzymJestemDlaRodzaju() { return vaxo::jestem_niewiem; }
  // Runs before an attachment of that kind is added (PIT/D and PIT-2/K are
  // one per set).
  virtual void PrzedDodaniemZalacznika(TRodzajZalacznika) {}
  // A PIT/D removed from this holder takes its last PIT-2/K with it when
  // more PIT-2/K than PIT/D would remain.
  virtual bool PITDUsuwaPIT2K() const { return false; }

 private:
  // Adds one attachment to AList; false when the model refused it.
  bool UtworzZalacznik(TListaZalacznikow& AList, std::int32_t AIndex,
                       vaxo::TUSPRodzajPowiazan ARodzajPowiazan);
  // Wraps the annexes loaded with the return, in their saved order, until
  // the list reaches AIndex or none is left unwrapped.
  void OpakujWczytane(TListaZalacznikow& AList, std::int32_t AIndex);
  // The first annex of the list's model that no wrapper of the list wraps
  // (one loaded from a saved tree); nullptr when there is none.
  TFormularz* NieopakowanyZalacznik(const TListaZalacznikow& AList) const;
  // The adder of the model's list; throws vaxo::Exception when the model has
  // no list of that kind.
  TFormularz* DodajFormularzZalacznika(const TListaZalacznikow& AList);
  void PrzedUsunieciem(TListaZalacznikow& AList, TDataTransferForm_* AChild);
  void PoUsunieciu(TListaZalacznikow& AList);

  vaxo::TVaxo FPIT = vaxo::PIT16A;
  bool FIsPIT = false;
  std::vector<TListaZalacznikow> FListy;
};

class TDataTransferPITForm : public TDataTransferForm_ {
 public:
  // The attachment of kind PIT of the whole form; nullptr for a kind the
  // wrapper does not serve this way.
  virtual TDataTransferForm* GetPIT(vaxo::TVaxo PIT, std::int32_t Index, bool CreateNew,
                                    vaxo::TUSPRodzajPowiazan RodzajPowiazan);
  // The attachment of kind PIT of a person; nullptr here.
  virtual TDataTransferForm* GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo, std::int32_t Index,
                                    bool CreateNew);

 protected:
  using TDataTransferForm_::TDataTransferForm_;

  // The kinds the first GetPIT serves (US/PW among them where served).
  virtual std::vector<vaxo::TVaxo> RodzajeGetPIT() const { return {}; }
};

// Keeps a new wrapper alive while it is set up: transient references taken
// and given back meanwhile do not free it. Afterwards it lives, with no
// reference, until its first holder lets go of it.
class TPodtrzymanieWrappera {
 public:
  explicit TPodtrzymanieWrappera(TDataTransferForm* AWrapper) : FWrapper(AWrapper) {
    FWrapper->SetAutoFree(false);
  }
  ~TPodtrzymanieWrappera() { Zwolnij(); }
  TPodtrzymanieWrappera(const TPodtrzymanieWrappera&) = delete;
  TPodtrzymanieWrappera& operator=(const TPodtrzymanieWrappera&) = delete;
  void Zwolnij() noexcept {
    if (FWrapper != nullptr) FWrapper->SetAutoFree(true);
    FWrapper = nullptr;
  }

 private:
  TDataTransferForm* FWrapper;
};

}  // namespace calc
