#include "calc/forms/pit39/pit39.h"

#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace calc {

void TPIT39::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-39");
  SetVersion("8");
  PIT39_VaxoZG = MakeNode<TVaxoZG>(this, GetKogoForm(), true, "PIT/ZG");
}

void TPIT39::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  std::vector<pugi::xml_node> wezly;
  ZbierzWezlyZalacznikow(Node(), wezly);
  for (const pugi::xml_node& wezel : wezly)
    if (std::string_view(wezel.name()) == PIT39_VaxoZG->NazwaKlasyZalacznika())
      if (TFormularz* zalacznik = PIT39_VaxoZG->AddPITZG()) zalacznik->LoadFromNode(wezel, 0);
}

}  // namespace calc
