// Rebuilding the annex lists of a PIT-36/PIT-37 from its saved element.
#include <functional>
#include <string_view>

#include "calc/engine/format/text_helpers.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// How a saved annex reaches its list: the list's typed adder, by the person
// in the element's "kogodata" for the per-person kinds.
struct TOdtworzenieZalacznika {
  std::string_view klasa;
  int przebieg;  // 1 or 2: a PIT/Z needs its PIT/B, a PIT-2K its PIT/D
  std::function<TFormularz*(TPITSkala&, TKogoDane)> dodaj;
};

const std::vector<TOdtworzenieZalacznika>& OdtworzeniaZalacznikowPITSkala() {
  static const std::vector<TOdtworzenieZalacznika> kOdtworzenia = {
      {"TPITB", 1, [](TPITSkala& p, TKogoDane k) { return p.VaxoB->VaxoBOsoby(k)->AddPITB(); }},
      {"TPITBR", 1, [](TPITSkala& p, TKogoDane k) { return p.VaxoBR->VaxoBROsoby(k)->AddPITBR(); }},
      {"TPITMIT", 1,
       [](TPITSkala& p, TKogoDane k) -> TFormularz* {
         return p.VaxoMIT != nullptr ? p.VaxoMIT->VaxoMITOsoby(k)->AddPITMIT() : nullptr;
       }},
      {"TPITD", 1, [](TPITSkala& p, TKogoDane) { return p.VaxoD->AddPITD(); }},
      {"TPITM", 1, [](TPITSkala& p, TKogoDane k) { return p.VaxoM->VaxoMOsoby(k)->AddPITM(); }},
      {"TPITO", 1, [](TPITSkala& p, TKogoDane) { return p.VaxoO->AddPITO(); }},
      {"TPITZG", 1, [](TPITSkala& p, TKogoDane k) { return p.VaxoZG->VaxoZGOsoby(k)->AddPITZG(); }},
      {"TPITDS", 1, [](TPITSkala& p, TKogoDane k) { return p.VaxoDS->VaxoDSOsoby(k)->AddPITDS(); }},
      {"TSPRMT", 1, [](TPITSkala& p, TKogoDane k) { return p.SPRMTy->SPRMTyOsoby(k)->AddSPRMT(); }},
      {"TORDZU", 1, [](TPITSkala& p, TKogoDane) { return p.ORDZUy->AddORDZU(); }},
      {"TUSPW", 1, [](TPITSkala& p, TKogoDane) { return p.USPWy->AddUSPW(); }},
      {"TSSER", 1, [](TPITSkala& p, TKogoDane k) { return p.SSERy->SSERyOsoby(k)->AddSSER(); }},
      {"TOSDP", 1,
       [](TPITSkala& p, TKogoDane k) { return p.VaxoOSDP->VaxoOSDPOsoby(k)->AddOSDP(); }},
      {"TPITTP", 1, [](TPITSkala& p, TKogoDane k) { return p.VaxoTP->VaxoTPOsoby(k)->AddPITTP(); }},
      {"TPITTPNew", 1,
       [](TPITSkala& p, TKogoDane k) -> TFormularz* {
         return p.VaxoTPNew != nullptr ? p.VaxoTPNew->VaxoTPNewOsoby(k)->AddPITTPNew() : nullptr;
       }},
      {"TPIT2K", 2, [](TPITSkala& p, TKogoDane) { return p.Vaxo2K->AddPIT2K(); }},
      {"TPITZ", 2, [](TPITSkala& p, TKogoDane k) { return p.VaxoZ->VaxoZOsoby(k)->AddPITZ(); }},
  };
  return kOdtworzenia;
}

}  // namespace

void TPITSkala::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  std::vector<pugi::xml_node> wezly;
  ZbierzWezlyZalacznikow(Node(), wezly);
  for (int przebieg = 1; przebieg <= 2; ++przebieg) {
    for (const pugi::xml_node& wezel : wezly) {
      for (const TOdtworzenieZalacznika& o : OdtworzeniaZalacznikowPITSkala()) {
        if (o.przebieg != przebieg || o.klasa != wezel.name()) continue;
        const TKogoDane kogo = StrToKogoDane(wezel.attribute("kogodata").value());
        // A refused annex is not created and its element is not loaded.
        if (TFormularz* zalacznik = o.dodaj(*this, kogo)) zalacznik->LoadFromNode(wezel, 0);
        break;
      }
    }
  }
}

}  // namespace calc
