// The forms that carry the shares of the input forms' deductions.
#include "calc/assistant/state/podzial_kwot.h"

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/return_access.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_splits.h"

namespace calc::assistant {

TPodzialKwot* NewPodzialKwot(TSysNode* parent) {
  return NewNode<TNodeObject<TPodzialKwot, TAsyNodeFacade<vaxo::IAsyNode>>>(parent);
}

void TPodzialKwot::CreateChildren() {
  TSubNode::CreateChildren();
  FKwPod36 = NewAsyCurrency(this);
  FKwPod28 = NewAsyCurrency(this);
  FKwMal36 = NewAsyCurrency(this);
  FKwMal28 = NewAsyCurrency(this);
}

namespace {

// A share of the split the calculation gave.
bool UdzialObecny(TPoleFormularza* udzial) {
  // The test is for a value at all, made against a default Variant, and not for an amount above
  // some limit. A missing field counts as no share.
  return udzial != nullptr && !(udzial->AsVariant() == Variant());
}

void OproznijUdzial(TPoleFormularza* udzial) {
  if (udzial != nullptr) udzial->SetEmpty(true);
}

}  // namespace

// A PIT-11 counts for either person in every settlement, so it is looked for first. A spouse with
// only a PIT-40A/11A under rroPodatnika gets false. The holder must not be null; UpdateForms
// ensures this by checking ZestawOf first.
bool TPodzialKwot::MaFormularzeWejsciowe(TKogoDane kogo) const {
  THZestaw* holder = Holder();
  if (holder->FHolder(THPIT11, kogo, false, 0, vaxo::rp_Default) != nullptr) return true;
  const TEnumRodzajRozliczenia kind = holder->GetRodzajRozliczenia();
  // A spouse's PIT-40A/11A counts only in a spouses' settlement.
  const bool pit40a_counts =
      kogo == kdPod || kind == rroMalzonkowRazem || kind == rroMalzonkowOsobno;
  return pit40a_counts && holder->FHolder(THPIT40A11A, kogo, false, 0, vaxo::rp_Default) != nullptr;
}

// Both lookups pass true, so what is missing is requested rather than just searched for. The PIT/O
// is asked of the form found, not of the set, which places it under that return.
void TPodzialKwot::ZapewnijFormularz(THolderKind kind, TKogoDane kogo,
                                     vaxo::TPITSkalaRodzajPowiazan typ) {
  THZestaw* holder = Holder();
  THolder* form = holder->FHolder(kind, kogo, true, 0, typ);
  if (form != nullptr) form->FHolder(THPITO, kogo, true, 0, vaxo::rp_Default);
}

void TPodzialKwot::UpdateForms() {
  TSubNode::UpdateForms();
  TAsystent* root = Asystent();
  THZestaw* holder = Holder();
  TZestawFormularzy* zestaw = ZestawOf(holder);
  if (root == nullptr || zestaw == nullptr) return;
  // The shares read below are results of the calculation, so it has to run first; otherwise forms
  // would be requested from outdated shares.
  zestaw->GlobalSettings().PerformCalculations();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    TCalcPodatnik* osoba = PodatnikOf(holder, kogo);
    TPodzialOdliczOdDochPrzychRazemPITWejsc* podzial =
        osoba != nullptr ? osoba->PodzialOdliczOdDochPrzychRazemPITWejsc : nullptr;
    if (podzial == nullptr) continue;
    TPoleFormularza* na_skale = podzial->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
    TPoleFormularza* na_pit28 = podzial->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
    // Without input forms there is nothing to split. The shares are emptied so that old values do
    // not call for forms, and the person is skipped.
    if (!MaFormularzeWejsciowe(kogo)) {
      OproznijUdzial(na_skale);
      OproznijUdzial(na_pit28);
      continue;
    }
    // Both shares are read before any form is added, so adding the scale return cannot affect the
    // decision about the PIT-28.
    const bool skala = UdzialObecny(na_skale);
    const bool pit28 = UdzialObecny(na_pit28);
    if (skala) {
      // A joint settlement puts the spouse's share on the taxpayer's return.
      const TKogoDane wlasciciel =
          kogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowRazem ? kdPod : kogo;
      ZapewnijFormularz(THPITSkala, wlasciciel,
                        root->RequiredSkalaType(wlasciciel, vaxo::rp_PIT37));
    }
    // The PIT-28 stays with the person even in a joint settlement; only the scale return moves to
    // the taxpayer.
    if (pit28) ZapewnijFormularz(THPIT28, kogo, vaxo::rp_Default);
  }
}

}  // namespace calc::assistant
