// Conversions between individual, single-parent and separate filing: the
// taxpayer's forms move whole into the new kind, the spouse's stay behind
// when the new kind has no spouse.
#include <vector>

#include "calc/convert/joint_parts.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"

namespace calc {

using konwersja_malzonkow::WybierzPonownieArt27gKonwertera;

namespace {

// The PIT/O annexes of the person on the return, in their order.
std::vector<pito::TPITO*> PITOOsobyKonwertera(TPITSkala& pPIT, TKogoDane pKogoDane) {
  std::vector<pito::TPITO*> annexes;
  if (pPIT.VaxoO == nullptr) return annexes;
  for (int i = 0; i < pPIT.VaxoO->GetCountWithoutCalcInvok(); ++i) {
    TFormularz* annex = pPIT.VaxoO->GetItem(i);
    if (annex != nullptr && annex->Is<pito::TPITO>() && annex->GetKogoForm() == pKogoDane)
      annexes.push_back(static_cast<pito::TPITO*>(annex));
  }
  return annexes;
}

void OproznijKonwerter(TFormNode* pNode) {
  if (pNode != nullptr) pNode->SetEmpty(true);
}

// The other person's identification on a PIT/O the spouse has no part in
// any more.
void WyczyscDrugaOsobePITOKonwertera(pito::TPITO& pPITO) {
  if (pPITO.DaneIdentyfikacyjne == nullptr) return;
  auto* dane = pPITO.DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
  if (dane == nullptr) return;
  if (dane->NrIdent != nullptr) {
    OproznijKonwerter(dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej);
    OproznijKonwerter(dane->NrIdent->SkreslenieNIP);
    OproznijKonwerter(dane->NrIdent->SkresleniePESEL);
  }
  OproznijKonwerter(dane->DataUrodzenia);
  OproznijKonwerter(dane->Nazwisko);
  OproznijKonwerter(dane->PierwszeImie);
}

}  // namespace

void TKonwerterZestawu::ConvertSeparateToIndividual() {
  // This direction makes the stand-alone forms in an order of its own: the
  // new PIT/TP and the OSDP come last.
  CopyPIT28(kdPod);
  CopyPIT36L(kdPod);
  CopyPIT38(kdPod);
  CopyPIT39(kdPod);
  CopyPITCFC(kdPod);
  CopyPIT16A(kdPod);
  CopyPIT19A(kdPod);
  CopyPITOP(kdPod);
  CopyZAP3(kdPod);
  CopyPIT11(kdPod);
  CopyPITR(kdPod);
  CopyPIT40A11A(kdPod);
  CopyPIT8C(kdPod);
  CopyPITTPNew(kdPod);
  CopyOSDP(kdPod);
  KopiujPITSkalaPodatnika(true, TPoPITO::WyczyscDrugaOsobe);
}

void TKonwerterZestawu::ConvertSeparateToSingleParent() {
  ConvertTaxpayerForms(false, true, TPoPITO::WyczyscDrugaOsobe);
}

void TKonwerterZestawu::ConvertIndividualToSeparate() {
  ConvertTaxpayerForms(true, true, TPoPITO::WybierzPonownieArt27g);
}

void TKonwerterZestawu::ConvertIndividualToSingleParent() {
  ConvertTaxpayerForms(false, false, TPoPITO::Nic);
}

void TKonwerterZestawu::ConvertSingleParentToSeparate() {
  ConvertTaxpayerForms(true, true, TPoPITO::WybierzPonownieArt27g);
}

void TKonwerterZestawu::ConvertSingleParentToIndividual() {
  ConvertTaxpayerForms(true, false, TPoPITO::WybierzPonownieArt27g);
}

void TKonwerterZestawu::ConvertTaxpayerForms(bool pZPIT36L, bool pZPotwierdzeniem,
                                             TPoPITO pPoPITO) {
  CopyPIT28(kdPod);
  if (pZPIT36L) CopyPIT36L(kdPod);
  CopyPIT38(kdPod);
  CopyPIT39(kdPod);
  CopyPITCFC(kdPod);
  CopyPIT16A(kdPod);
  CopyPIT19A(kdPod);
  CopyPITTPNew(kdPod);
  CopyPITOP(kdPod);
  CopyOSDP(kdPod);
  CopyZAP3(kdPod);
  CopyPIT11(kdPod);
  CopyPITR(kdPod);
  CopyPIT40A11A(kdPod);
  CopyPIT8C(kdPod);
  KopiujPITSkalaPodatnika(pZPotwierdzeniem, pPoPITO);
}

void TKonwerterZestawu::KopiujPITSkalaPodatnika(bool pZPotwierdzeniem, TPoPITO pPoPITO) {
  TCustomFormularzKogoData* zrodlo = Zrodlo().FormularzOsoby("TPITSkala", kdPod);
  if (zrodlo == nullptr || !zrodlo->Is<TPITSkala>()) return;
  // The return whole, as the same form (PIT-36 or PIT-37), with the
  // taxpayer's annexes; the spouse's annexes of a separate return stay
  // behind.
  TCustomFormularzKogoData* cel = KopiujFormularzZZalacznikami(*zrodlo, kdPod);
  if (cel == nullptr || !cel->Is<TPITSkala>()) return;
  FPotwierdzenieZeznania = pZPotwierdzeniem;
  if (pZPotwierdzeniem) cel->SetUPOData(zrodlo->UPOData());
  const std::vector<pito::TPITO*> zrodlaPITO =
      PITOOsobyKonwertera(static_cast<TPITSkala&>(*zrodlo), kdPod);
  const std::vector<pito::TPITO*> celePITO =
      PITOOsobyKonwertera(static_cast<TPITSkala&>(*cel), kdPod);
  for (std::size_t i = 0; i < celePITO.size() && i < zrodlaPITO.size(); ++i) {
    pito::TPITO* z = zrodlaPITO[i];
    pito::TPITO* c = celePITO[i];
    if (pPoPITO == TPoPITO::WyczyscDrugaOsobe)
      FPoWczytaniu.emplace_back([c] { WyczyscDrugaOsobePITOKonwertera(*c); });
    else if (pPoPITO == TPoPITO::WybierzPonownieArt27g)
      FPoWczytaniu.emplace_back([z, c] { WybierzPonownieArt27gKonwertera(*z, *c); });
  }
  ZgloszKopie(*zrodlo);
}

}  // namespace calc
