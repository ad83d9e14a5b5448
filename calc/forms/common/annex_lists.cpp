#include "calc/forms/common/annex_lists.h"

#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"

namespace calc {
namespace {

// Annexes that only one return takes, by the symbol its main form answers
// (a PIT-36/PIT-37 answers "PIT-36" only when it is switched to PIT-36).
struct TZalacznikJednegoZeznania {
  std::string_view klasa;
  std::string_view symbol;
};
constexpr TZalacznikJednegoZeznania kZalacznikiJednegoZeznania[] = {
    {"TSSER", "PIT-36"},
};

// The main form of the list takes its annex; any other is refused without a
// word.
bool ZeznanieGlowneDopuszczaZalacznik(TListaZalacznikow& pLista) {
  for (const TZalacznikJednegoZeznania& z : kZalacznikiJednegoZeznania) {
    if (z.klasa != pLista.NazwaKlasyZalacznika()) continue;
    auto* glowny = dynamic_cast<TCustomFormularzKogoData*>(pLista.GetContextMainForm());
    return glowny != nullptr && glowny->SymbolFormularza() == z.symbol;
  }
  return true;
}

}  // namespace

TFormularz* TListaZalacznikow::DodajZalacznik() {
  SetLastError(0, {});
  TFormSetQueries* set = FormSetOf(this);
  if (set == nullptr) return nullptr;
  if (!ZeznanieGlowneDopuszczaZalacznik(*this)) return nullptr;
  if (!ZalacznikDozwolony(set->_RodzajRozliczenia())) {
    SetLastError(2, kNiedozwoloneRodzajRozliczenia);
    return nullptr;
  }
  const TRejestrRodzajowFormularzy& rejestr = TRejestrRodzajowFormularzy::Biblioteki();
  const TNodeClass* klasa = rejestr.ZnajdzZalacznik(NazwaKlasyZalacznika());
  // A kind of the set that a return or another form may also hold (the new
  // PIT/TP report).
  if (klasa == nullptr)
    if (const TFormularzKogoDataClass* formularz = rejestr.Znajdz(NazwaKlasyZalacznika()))
      klasa = &formularz->NodeClass();
  if (klasa == nullptr) {
    SetLastError(kOdmowaBrakModeluZalacznika, "Ten rodzaj załącznika (" +
                                                  std::string(SymbolZalacznika()) +
                                                  ") nie jest dostępny w tej wersji programu");
    return nullptr;
  }
  return CreateItemOfClass(*klasa, std::string(SymbolZalacznika()));
}

bool TVaxoO::RemoveItem(int Index) {
  const bool usunieto = TListaZalacznikow::RemoveItem(Index);
  if (TFormNode* zestaw = GetContextKind(TNodeKind::nkZestawFormularzy))
    zestaw->SetToCalculate(true);
  return usunieto;
}

void OdtworzZalaczniki(TCustomFormularzKogoData& pForm, pugi::xml_node pNode,
                       std::initializer_list<TListaZalacznikow*> pListy) {
  std::vector<pugi::xml_node> wezly;
  pForm.ZbierzWezlyZalacznikow(pNode, wezly);
  for (const pugi::xml_node& wezel : wezly) {
    const std::string_view klasa = wezel.name();
    for (TListaZalacznikow* lista : pListy) {
      if (lista == nullptr || lista->NazwaKlasyZalacznika() != klasa) continue;
      if (TFormularz* zalacznik = lista->DodajOdtwarzany()) zalacznik->LoadFromNode(wezel, 0);
      break;
    }
  }
}

}  // namespace calc
