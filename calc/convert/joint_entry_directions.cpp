// One person's return into joint filing: the taxpayer's forms become the
// taxpayer's side of the joint filing and the taxpayer's return the joint
// one; the spouse's side starts empty, for the user to fill in.
#include <vector>

#include "calc/convert/joint_parts.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"

namespace calc {

using konwersja_malzonkow::WybierzPonownieArt27gKonwertera;

void TKonwerterZestawu::ConvertIndividualToJoint() {
  // A joint set refuses the PIT-36L, PIT-16A and PIT-19A: they are not
  // attempted.
  CopyPIT28(kdPod);
  CopyPIT38(kdPod);
  CopyPIT39(kdPod);
  CopyPITCFC(kdPod);
  CopyPITTPNew(kdPod);
  CopyPITOP(kdPod);
  CopyOSDP(kdPod);
  CopyZAP3(kdPod);
  CopyPIT11(kdPod);
  CopyPITR(kdPod);
  CopyPIT40A11A(kdPod);
  CopyPIT8C(kdPod);
  KopiujPITSkalaDoWspolnego(true);
}

void TKonwerterZestawu::ConvertSingleParentToJoint() {
  CopyPIT28(kdPod);
  CopyPIT38(kdPod);
  CopyPIT39(kdPod);
  CopyPITCFC(kdPod);
  CopyPITOP(kdPod);
  CopyPITTPNew(kdPod);
  CopyOSDP(kdPod);
  CopyZAP3(kdPod);
  CopyPIT11(kdPod);
  CopyPITR(kdPod);
  CopyPIT40A11A(kdPod);
  CopyPIT8C(kdPod);
  // A single parent's sum of advances paid is not the spouses' sum.
  KopiujPITSkalaDoWspolnego(false);
}

void TKonwerterZestawu::KopiujPITSkalaDoWspolnego(bool pZSumaWplaconychZaliczek) {
  TCustomFormularzKogoData* zrodlo = Zrodlo().FormularzOsoby("TPITSkala", kdPod);
  if (zrodlo == nullptr || !zrodlo->Is<TPITSkala>()) return;
  // The return whole, as the same form, with the taxpayer's annexes; no
  // receipt goes with it, the joint return is a new filing.
  TCustomFormularzKogoData* cel = KopiujFormularzZZalacznikami(*zrodlo, kdPod);
  if (cel == nullptr || !cel->Is<TPITSkala>()) return;
  auto& pitZrodla = static_cast<TPITSkala&>(*zrodlo);
  auto& pitCelu = static_cast<TPITSkala&>(*cel);
  const std::vector<TFormularz*> zrodlaPITO =
      konwersja_malzonkow::ZalacznikiListyKonwertera(pitZrodla.VaxoO);
  const std::vector<TFormularz*> celePITO =
      konwersja_malzonkow::ZalacznikiListyKonwertera(pitCelu.VaxoO);
  for (std::size_t i = 0; i < zrodlaPITO.size() && i < celePITO.size(); ++i) {
    if (!zrodlaPITO[i]->Is<pito::TPITO>() || !celePITO[i]->Is<pito::TPITO>()) continue;
    auto* z = static_cast<pito::TPITO*>(zrodlaPITO[i]);
    auto* c = static_cast<pito::TPITO*>(celePITO[i]);
    FPoWczytaniu.emplace_back([z, c] { WybierzPonownieArt27gKonwertera(*z, *c); });
  }
  TPITSkala* pit = &pitCelu;
  FPoWczytaniu.emplace_back([pit, pZSumaWplaconychZaliczek] {
    // The difference due of the extra child-relief refund is the spouses'
    // to work out again.
    if (TFormNode* roznica = pit->PIT36PIT37_ppPrzyslugKwRoznicy()) roznica->SetEmpty(true);
    if (pZSumaWplaconychZaliczek || pit->KwDoZaplaty == nullptr) return;
    TPoleFormularza* suma = pit->KwDoZaplaty->PIT36_SumaWplaconychZaliczek;
    // A sum the single parent typed goes back to the calculation.
    if (suma != nullptr && (!suma->IsResultField() || suma->CalcLockByUser())) {
      suma->SetCalcLockByUser(false);
      suma->SetEmpty(true);
      suma->ResetValue();
    }
  });
  ZgloszKopie(*zrodlo);
}

}  // namespace calc
