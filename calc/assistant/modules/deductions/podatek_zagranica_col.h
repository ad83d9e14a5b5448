#pragma once
// The module of the tax paid abroad: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TPodatekZaplaconyZaGranicaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "";

  // An entry for every foreign business item that has none yet.
  void UtworzBrakujacePodatki();

 protected:
  explicit TPodatekZaplaconyZaGranicaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TPodatekZaplaconyZaGranicaCol* NewPodatekZaplaconyZaGranicaCol(TSysNode* parent);

}  // namespace calc::assistant
