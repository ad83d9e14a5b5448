// The forms and the settlement kind the input forms call for.
#include "calc/assistant/input_forms/input_forms_node.h"

#include "calc/assistant/input_forms/input_form_data.h"
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/pit8c.h"

namespace calc::assistant {
namespace {

// Some top-level PIT-8C of the person passes the test.
template <typename Test>
bool AnyPIT8COf(const THZestaw* holder, TKogoDane kogo, Test&& test) {
  // Without a holder there are no forms to look at, so the answer is false rather than an error.
  if (holder == nullptr) return false;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* item = holder->GetItem(i);
    // The kind and person are compared before the cast, so the test runs only on matching holders.
    // The cast may still give null, which the PIT-8C tests accept.
    if (item->Kind() == THPIT8C && item->KogoForm() == kogo &&
        test(dynamic_cast<TPIT8C*>(item->Form())))
      return true;
  }
  return false;
}

}  // namespace

TAstObslugatorFormularzyWejsciowych* NewObslugatorFormularzyWejsciowych(TSysNode* parent) {
  return NewNode<TNodeObject<TAstObslugatorFormularzyWejsciowych, TAsyNodeFacade<vaxo::IAsyNode>>>(
      parent);
}

// Looks only at the direct children of the root holder, and the person must match exactly: a form
// of nobody (kdUndef) counts for neither spouse. The data test goes by the form's class, so a kind
// that InputFormHasData does not know gives false.
bool TAstObslugatorFormularzyWejsciowych::IstniejaDaneNaFormularzuWejsciowym(
    THolderKind holder_class, TKogoDane kogo) const {
  const THZestaw* holder = Holder();
  if (holder == nullptr) return false;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* item = holder->GetItem(i);
    if (item->Kind() == holder_class && item->KogoForm() == kogo && InputFormHasData(item->Form()))
      return true;
  }
  return false;
}

// Covers all four input kinds, PIT-8C included, while MaDanePlacowe leaves PIT-8C out.
bool TAstObslugatorFormularzyWejsciowych::MalzonekMaDaneNaFormularzachWejsciowych() const {
  for (THolderKind kind : {THPIT11, THPITR, THPIT40A11A, THPIT8C})
    if (IstniejaDaneNaFormularzuWejsciowym(kind, kdMal)) return true;
  return false;
}

bool TAstObslugatorFormularzyWejsciowych::IstniejePrzychodArt20Ust1NaPIT8C(TKogoDane kogo) const {
  return AnyPIT8COf(Holder(), kogo, PIT8CHasPrzychodArt20Ust1);
}

bool TAstObslugatorFormularzyWejsciowych::IstniejeStypendiumNaPIT8C(TKogoDane kogo) const {
  return AnyPIT8COf(Holder(), kogo, PIT8CHasStypendium);
}

bool TAstObslugatorFormularzyWejsciowych::IstniejaDaneKapitaloweNaPIT8C(TKogoDane kogo) const {
  return AnyPIT8COf(Holder(), kogo, PIT8CHasDaneKapitalowe);
}

bool TAstObslugatorFormularzyWejsciowych::MaDanePlacowe(TKogoDane kogo) const {
  return IstniejaDaneNaFormularzuWejsciowym(THPIT11, kogo) ||
         IstniejaDaneNaFormularzuWejsciowym(THPITR, kogo) ||
         IstniejaDaneNaFormularzuWejsciowym(THPIT40A11A, kogo);
}

// Raises an individual settlement to a joint one when the spouse has input data. For example,
// rroPodatnika with a filled PIT-11 of the spouse becomes rroMalzonkowRazem, while
// rroMalzonkowOsobno comes back unchanged.
TEnumRodzajRozliczenia TAstObslugatorFormularzyWejsciowych::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia value) {
  // A spouses' settlement, joint or separate, is never changed here.
  const bool individual = value == rroPodatnika || value == rroOsobySamotnieWychowujacejDziecko ||
                          value == rroUndefined;
  if (individual && MalzonekMaDaneNaFormularzachWejsciowych()) return rroMalzonkowRazem;
  return value;
}

// The order of the tests is the precedence: Art. 20 revenue, the person's own or the spouse's
// under a joint settlement, beats any scholarship. A person with a scholarship whose jointly
// settled spouse has Art. 20 revenue therefore gets rp_PIT36. When nothing applies, the caller's
// value stands.
vaxo::TPITSkalaRodzajPowiazan TAstObslugatorFormularzyWejsciowych::RequiredSkalaType(
    TKogoDane kogo, vaxo::TPITSkalaRodzajPowiazan value) {
  TAsystent* root = Asystent();
  if (root == nullptr || Holder() == nullptr) return value;
  if (IstniejePrzychodArt20Ust1NaPIT8C(kogo)) return vaxo::rp_PIT36;
  // The demanded kind runs the demands of the whole tree: asked only when
  // the spouse's PIT-8C can make a difference.
  const bool spouse_art20 = IstniejePrzychodArt20Ust1NaPIT8C(kdMal);
  const bool spouse_stypendium = IstniejeStypendiumNaPIT8C(kdMal);
  const bool joint =
      (spouse_art20 || spouse_stypendium) && root->RequiredRodzajRozliczenia() == rroMalzonkowRazem;
  if (joint && spouse_art20) return vaxo::rp_PIT36;
  if (IstniejeStypendiumNaPIT8C(kogo)) return vaxo::rp_PIT37;
  if (joint && spouse_stypendium) return vaxo::rp_PIT37;
  return value;
}

// Here start is only a proposal: the root's RequiredSkalaType, asked for the person kind_of,
// settles the type that is passed on. Index 0 with creation allowed reuses the person's existing
// form and makes one only when it is missing.
void TAstObslugatorFormularzyWejsciowych::ZapewnijPITSkala(TKogoDane kogo, TKogoDane kind_of,
                                                           vaxo::TPITSkalaRodzajPowiazan start) {
  TAsystent* root = Asystent();
  THZestaw* holder = Holder();
  if (root == nullptr || holder == nullptr) return;
  holder->FHolder(THPITSkala, kogo, true, 0, root->RequiredSkalaType(kind_of, start));
}

void TAstObslugatorFormularzyWejsciowych::ZapewnijZaliczki(TKogoDane kogo) {
  TAsystent* root = Asystent();
  TZaliczkiSkalaCol* zaliczki = root != nullptr ? root->ZaliczkiSkala() : nullptr;
  // The Exist check keeps repeated updates from adding the person's advances again.
  if (zaliczki != nullptr && !zaliczki->Exist(kogo)) zaliczki->Add(kogo);
}

// Under a joint settlement the spouse's Art. 20 revenue leads to the taxpayer's form, otherwise to
// the spouse's own. Each person's capital income gets a separate PIT-38 either way.
void TAstObslugatorFormularzyWejsciowych::UpdateFormsPIT8C(TKogoDane kogo,
                                                           TEnumRodzajRozliczenia demanded) {
  THZestaw* holder = Holder();
  // A person without a filled PIT-8C ends here, so the taxpayer's branch below can look at the
  // spouse's income only when the taxpayer has such a form too.
  if (holder == nullptr || !IstniejaDaneNaFormularzuWejsciowym(THPIT8C, kogo)) return;
  const bool joint = demanded == rroMalzonkowRazem;
  if (kogo == kdPod) {
    if (IstniejePrzychodArt20Ust1NaPIT8C(kdPod) ||
        (joint && IstniejePrzychodArt20Ust1NaPIT8C(kdMal)))
      ZapewnijPITSkala(kdPod, kdPod, vaxo::rp_PIT36);
    else if (IstniejeStypendiumNaPIT8C(kdPod) || (joint && IstniejeStypendiumNaPIT8C(kdMal)))
      ZapewnijPITSkala(kdPod, kdPod, vaxo::rp_PIT37);
  } else if (IstniejePrzychodArt20Ust1NaPIT8C(kdMal)) {
    if (joint)
      ZapewnijPITSkala(kdPod, kdPod, vaxo::rp_PIT36);
    else
      ZapewnijPITSkala(kdMal, kdMal, vaxo::rp_PIT36);
  } else if (IstniejeStypendiumNaPIT8C(kdMal) && !joint) {
    // Under a joint settlement the spouse's scholarship reaches the
    // taxpayer's return only together with a PIT-8C of the taxpayer.
    ZapewnijPITSkala(kdMal, kdMal, vaxo::rp_PIT37);
  }
  // Stands outside the chain above, so one PIT-8C can call for both a scale form and a PIT-38.
  if (IstniejaDaneKapitaloweNaPIT8C(kogo))
    holder->FHolder(THPIT38, kogo, true, 0, vaxo::rp_Default);
}

// Handles pay data first, by the settlement kind the holder has now, then PIT-8C data, by the kind
// the whole tree demands. The two can differ within one pass, so they are not interchangeable.
void TAstObslugatorFormularzyWejsciowych::UpdateForms() {
  TSubNode::UpdateForms();
  TAsystent* root = Asystent();
  THZestaw* holder = Holder();
  if (root == nullptr || holder == nullptr || !holder->GetZestaw()) return;
  const TEnumRodzajRozliczenia kind = holder->GetRodzajRozliczenia();
  const bool pod = MaDanePlacowe(kdPod);
  const bool mal = MaDanePlacowe(kdMal);
  // A joint settlement needs one scale form, the taxpayer's, even if only the spouse has pay data;
  // the advances are still kept per person. With pay data on both sides this gives one form and
  // two entries of advances.
  if (pod || (kind == rroMalzonkowRazem && mal)) {
    ZapewnijPITSkala(kdPod, kdPod, vaxo::rp_PIT37);
    if (pod) ZapewnijZaliczki(kdPod);
    if (kind == rroMalzonkowRazem && mal) ZapewnijZaliczki(kdMal);
  }
  // In a separate settlement this runs in addition to the block above, so two spouses with pay
  // data each get their own form. Under an individual kind the spouse's pay data creates nothing
  // here.
  if (kind == rroMalzonkowOsobno && mal) {
    ZapewnijPITSkala(kdMal, kdMal, vaxo::rp_PIT37);
    ZapewnijZaliczki(kdMal);
  }
  const TEnumRodzajRozliczenia demanded = root->RequiredRodzajRozliczenia();
  // Both calls may ask for the taxpayer's scale form; the second then finds the one already there.
  UpdateFormsPIT8C(kdPod, demanded);
  UpdateFormsPIT8C(kdMal, demanded);
}

}  // namespace calc::assistant
