#pragma once
// An annex model withdrawn from the library's registry for the life of the
// object, as in a library that does not carry it: the lists that find the
// annex by name refuse it meanwhile.
#include "calc/engine/form/form_kind_registry.h"

namespace calc::test {

class TBezModeluZalacznika {
 public:
  explicit TBezModeluZalacznika(const TNodeClass& pKlasa) : FKlasa(pKlasa) {
    TRejestrRodzajowFormularzy::Biblioteki().WycofajZalacznik(FKlasa);
  }
  ~TBezModeluZalacznika() { TRejestrRodzajowFormularzy::Biblioteki().RejestrujZalacznik(FKlasa); }
  TBezModeluZalacznika(const TBezModeluZalacznika&) = delete;
  TBezModeluZalacznika& operator=(const TBezModeluZalacznika&) = delete;

 private:
  const TNodeClass& FKlasa;
};

}  // namespace calc::test
