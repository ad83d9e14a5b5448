/*
 * Builds the list of transfer maps as pointers to the map objects the accessor functions return.
 * MapyBiblioteki joins the 46 standing maps with whatever the year's two tables supply. MapyRoku
 * starts from that list and drops the standing maps that a year table displaces, so the year's own
 * maps stay in. Both functions build a new vector on each call, and nothing here owns the maps.
 */
#include <algorithm>

#include "calc/maps/annex_maps.h"
#include "calc/maps/maps.h"
#include "calc/maps/nip7/nip7_maps.h"
#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/maps/statements/statement_maps.h"

namespace calc {

std::vector<const TMapaTransferu*> MapyBiblioteki() {
  std::vector<const TMapaTransferu*> mapy{
      &MapaPITSkala(),  &MapaPITD(),  &MapaPIT2K(),     &MapaPITO(),      &MapaUSPW(),
      &MapaPIT11(),     &MapaPITR(),  &MapaPIT40A11A(), &MapaPIT8C(),     &MapaPITB(),
      &MapaPITB2017(),  &MapaORDZU(), &MapaPITZ(),      &MapaPITZG(),     &MapaPITZG2017(),
      &MapaPITM(),      &MapaSPRMT(), &MapaPITDS(),     &MapaPITDS2017(), &MapaPITBR(),
      &MapaPITBR2017(), &MapaOSDP(),  &MapaPITMIT()};
  for (const TMapaTransferu* mapa :
       {&MapaPIT36L(),     &MapaPIT38(),        &MapaPIT39(),        &MapaPIT16A(), &MapaPIT19A(),
        &MapaPITCFC(),     &MapaPIT28(),        &MapaPIT28A(),       &MapaPIT28B(), &MapaZAP3(),
        &MapaSSER(),       &MapaSSERA(),        &MapaSSEA(),         &MapaPITTP(),  &MapaPITTPNew(),
        &MapaUPOA(),       &MapaPITOP(),        &MapaPITOPBIS(),     &MapaPITWZ(),  &MapaNIP7(),
        &MapaNIP7IdZagr(), &MapaNIP7AdrDzial(), &MapaNIP7RachDzial()})
    mapy.push_back(mapa);
  // A null table means the year adds nothing; a null entry inside a table means it has no map of
  // its own for that form, so both are tested.
  if (const TMapyInformacjiRoku* roku = MapyInformacjiRoku())
    for (const TMapaTransferu* mapa : {roku->PIT11, roku->PITR, roku->PIT40A11A, roku->PIT8C})
      if (mapa != nullptr) mapy.push_back(mapa);
  if (const TMapyZeznanRoku* roku = MapyZeznanRoku())
    for (const TMapaTransferu* mapa : {roku->PITSkala, roku->PITO, roku->PIT28, roku->PIT28A,
                                       roku->PIT36L, roku->PIT38, roku->ZAP3, roku->ZAP3Old})
      if (mapa != nullptr) mapy.push_back(mapa);
  return mapy;
}

std::vector<const TMapaTransferu*> MapyRoku() {
  // Displacement follows the presence of the table, not its entries: with PIT28 null in the year's
  // table, the standing PIT-28 map still goes and nothing replaces it.
  std::vector<const TMapaTransferu*> zastapione;
  if (MapyInformacjiRoku() != nullptr)
    zastapione.insert(zastapione.end(),
                      {&MapaPIT11(), &MapaPITR(), &MapaPIT40A11A(), &MapaPIT8C()});
  if (MapyZeznanRoku() != nullptr)
    zastapione.insert(zastapione.end(), {&MapaPITSkala(), &MapaPITO(), &MapaPIT28(), &MapaPIT28A(),
                                         &MapaPIT36L(), &MapaPIT38(), &MapaZAP3()});
  std::vector<const TMapaTransferu*> mapy;
  // Maps are matched by address, so each accessor must return the same object on every call.
  for (const TMapaTransferu* mapa : MapyBiblioteki())
    if (std::find(zastapione.begin(), zastapione.end(), mapa) == zastapione.end())
      mapy.push_back(mapa);
  return mapy;
}

}  // namespace calc
