#include "calc/forms/pit38/pit38.h"

#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace calc {

void TPIT38::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-38");
  SetVersion("12");
  InnePrzychody = MakeNode<TInnePrzychody>(this, "Inne przychody");
  InnePrzychody->VaxoZG = MakeNode<TVaxoZG>(InnePrzychody, GetKogoForm(), true, "PIT/ZG");
}

void TPIT38::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  std::vector<pugi::xml_node> wezly;
  ZbierzWezlyZalacznikow(Node(), wezly);
  TVaxoZG* lista = InnePrzychody->VaxoZG;
  for (const pugi::xml_node& wezel : wezly)
    if (std::string_view(wezel.name()) == lista->NazwaKlasyZalacznika())
      if (TFormularz* zalacznik = lista->AddPITZG()) zalacznik->LoadFromNode(wezel, 0);
}

}  // namespace calc
