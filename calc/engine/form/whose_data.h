#pragma once
// Whose data a node holds, the taxpayer's or the spouse's, and the nodes that
// belong to one person of the return: the IKogoDane interface and the mixin
// that whose-data forms, annexes and annex lists share, the whose-data
// section TFormulKogoData, the words for the section's person, and the
// helpers of the spouses' pairs (a section with one column per person).
#include <cstdint>
#include <string>

#include "calc/engine/tree/form_node.h"
#include "shared/interface.h"

namespace calc {

// Declared ahead in form_node.h and text_helpers.h, which sit below the tree.
enum TKogoDane : std::uint8_t {
  kdUndef = 0,
  kdPod = 1,  // the taxpayer
  kdMal = 2,  // the spouse
};

// Answered by sections, forms, annexes and annex lists of one person.
class IKogoDane : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{DADCE826-0DAE-4DDD-8F8C-22B477D31783}");
  virtual TKogoDane GetKogoDane() = 0;

 protected:
  ~IKogoDane() = default;
};

// The other person: kdMal for kdPod, kdPod for anything else.
inline TKogoDane InnaOsoba(TKogoDane pKogoDane) { return pKogoDane == kdPod ? kdMal : kdPod; }

// The whose-data pNode itself answers; kdUndef when it does not answer
// IKogoDane (its data is then its parent's person's).
TKogoDane KogoDaneWezla(const TFormNode* pNode);

// The whose-data of the nearest node answering IKogoDane, from pNode upwards
// (pNode included). Throws vaxo::Exception when there is none.
TKogoDane KogoDanePrzodka(const TFormNode* pNode);

// Adds IKogoDane to a node class. The whose-data is fixed when the node is
// built and never changes.
template <typename Base>
class TKogoDaneNode : public Base, public IKogoDane {
 public:
  using Base::Base;

  TKogoDane KogoDane() const { return FKogoDane; }
  TKogoDane GetKogoDane() override { return FKogoDane; }

  vaxo::HResult QueryInterface(const vaxo::GUID& iid, void** obj) override {
    return Base::QueryInterface(iid, obj);
  }
  std::int32_t AddRef() override { return Base::AddRef(); }
  std::int32_t Release() override { return Base::Release(); }

 protected:
  void* QueryOther(const vaxo::GUID& iid) override {
    if (iid == IKogoDane::IID) return static_cast<IKogoDane*>(this);
    return Base::QueryOther(iid);
  }

  TKogoDane FKogoDane = kdUndef;
};

// Grammatical case of the person word of messages.
enum TDeklinacja : std::uint8_t {
  dekMianKtoCo = 0,
  dekDopKogoCzego = 1,
  dekCelKomuCzemu = 2,
  dekBierKogoCo = 3,
  dekNarzZKimZCzym = 4,
  dekMiejOKimOCzym = 5,
  dekWolacz = 6,
};

// "podatnik" (pPodatnik) or "małżonek" in the case asked; empty text for a
// case outside the enumeration.
std::string SlowoOsoby(bool pPodatnik, TDeklinacja pDeklinacja);

// A section of one person.
class TFormulKogoData : public TKogoDaneNode<TFormNode> {
  VAXO_NODE_CLASS(TFormulKogoData, TFormNode)

 public:
  // APodatnikOnForm: the section belongs to the person the form is about
  // (the words of its messages say "podatnik", else "małżonek").
  TFormulKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                  const std::string& ACaption, bool AEnable = true);
  // Takes the whose-data from the nearest ancestor answering IKogoDane, and
  // the person-on-form flag from the section above it (or, directly under a
  // form or list, from whether the person is the form's own). Throws
  // vaxo::Exception when no ancestor answers IKogoDane.
  TFormulKogoData(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  bool PodatnikOnForm() const { return FPodatnikOnForm; }
  TKogoDane Malzonek() const { return InnaOsoba(FKogoDane); }
  std::string PodatnikCaption(TDeklinacja pDeklinacja) const {
    return SlowoOsoby(FPodatnikOnForm, pDeklinacja);
  }

 private:
  bool FPodatnikOnForm = false;
};

// The person-on-form flag a whose-data section under AParent takes.
bool PodatnikOnFormPrzodka(const TFormNode* AParent);

// Spouses' pairs: column 1 holds the form's own person, column 2 the other.
// The whose-data of a column of a pair that belongs to pKogoDanePary.
inline TKogoDane KogoDaneKolumny(TKogoDane pKogoDanePary, int pKolumna) {
  const bool own = pKolumna == 1;
  if (pKogoDanePary == kdPod) return own ? kdPod : kdMal;
  return own ? kdMal : kdPod;
}

// The column whose whose-data is pKogoDane; the second when the first is not.
template <typename T>
T* KolumnaOsoby(T* pKolumna1, T* pKolumna2, TKogoDane pKogoDane) {
  return pKolumna1 != nullptr && pKolumna1->KogoDane() == pKogoDane ? pKolumna1 : pKolumna2;
}

}  // namespace calc
