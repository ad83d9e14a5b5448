#include "calc/forms/common/annex_lists.h"

#include "calc/engine/form/form_kind_registry.h"

namespace calc {

TFormularz* TListaZalacznikow::DodajZalacznik() {
  SetLastError(0, {});
  TFormSetQueries* set = FormSetOf(this);
  if (set == nullptr) return nullptr;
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

}  // namespace calc
