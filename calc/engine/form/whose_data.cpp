#include "calc/engine/form/whose_data.h"

#include "calc/engine/form/forms.h"
#include "shared/exception.h"

namespace calc {
namespace {

vaxo::IPtr<IKogoDane> KogoDaneOf(const TFormNode* pNode) {
  void* out = nullptr;
  if (const_cast<TFormNode*>(pNode)->QueryInterface(IKogoDane::IID, &out) != vaxo::S_OK) return {};
  return vaxo::IPtr<IKogoDane>::Adopt(static_cast<IKogoDane*>(out));
}

}  // namespace

TKogoDane KogoDaneWezla(const TFormNode* pNode) {
  const vaxo::IPtr<IKogoDane> kogo = KogoDaneOf(pNode);
  return kogo ? kogo->GetKogoDane() : kdUndef;
}

TKogoDane KogoDanePrzodka(const TFormNode* pNode) {
  for (const TFormNode* n = pNode; n != nullptr; n = n->Parent())
    if (const vaxo::IPtr<IKogoDane> kogo = KogoDaneOf(n)) return kogo->GetKogoDane();
  throw vaxo::Exception("Nie odnaleziono obiektu przeznaczenie IKogoDane");
}

bool PodatnikOnFormPrzodka(const TFormNode* AParent) {
  for (const TFormNode* n = AParent; n != nullptr; n = n->Parent()) {
    const vaxo::IPtr<IKogoDane> kogo = KogoDaneOf(n);
    if (!kogo) continue;
    if (n->Is<TFormulKogoData>()) return static_cast<const TFormulKogoData*>(n)->PodatnikOnForm();
    // Directly under a form or an annex list: the person is the one on the
    // form when it is the form's own person.
    const TFormularz* form =
        n->Is<TFormularz>() ? static_cast<const TFormularz*>(n) : n->GetContextClass<TFormularz>();
    const TKogoDane owner = form != nullptr ? form->GetKogoForm() : kdUndef;
    const TKogoDane person = kogo->GetKogoDane();
    return owner == kdUndef ? person != kdMal : person == owner;
  }
  return true;
}

std::string SlowoOsoby(bool pPodatnik, TDeklinacja pDeklinacja) {
  switch (pDeklinacja) {
    case dekMianKtoCo:
      return pPodatnik ? "podatnik" : "małżonek";
    case dekDopKogoCzego:
    case dekBierKogoCo:
      return pPodatnik ? "podatnika" : "małżonka";
    case dekCelKomuCzemu:
      return pPodatnik ? "podatnikowi" : "małżonkowi";
    case dekNarzZKimZCzym:
      return pPodatnik ? "podatnikiem" : "małżonkiem";
    case dekMiejOKimOCzym:
    case dekWolacz:
      return pPodatnik ? "podatniku" : "małżonku";
  }
  return {};
}

TFormulKogoData::TFormulKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                                 const std::string& ACaption, bool AEnable)
    : TKogoDaneNode<TFormNode>(AParent, ACaption, AEnable), FPodatnikOnForm(APodatnikOnForm) {
  FKogoDane = AKogoDane;
}

// The ancestor is looked up before the node joins its parent, so a refusal
// leaves the parent untouched.
TFormulKogoData::TFormulKogoData(TFormNode* AParent, const std::string& ACaption, bool AEnabled)
    : TFormulKogoData(AParent, KogoDanePrzodka(AParent), PodatnikOnFormPrzodka(AParent), ACaption,
                      AEnabled) {}

}  // namespace calc
