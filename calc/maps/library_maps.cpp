#include "calc/maps/annex_maps.h"
#include "calc/maps/maps.h"

namespace calc {

std::vector<const TMapaTransferu*> MapyBiblioteki() {
  return {&MapaPITSkala(), &MapaPITD(), &MapaPIT2K(),     &MapaPITO(),  &MapaUSPW(),
          &MapaPIT11(),    &MapaPITR(), &MapaPIT40A11A(), &MapaPITB(),  &MapaPITB2017(),
          &MapaORDZU(),    &MapaPITZ(), &MapaSPRMT(),     &MapaPITDS(), &MapaPITDS2017(),
          &MapaPITBR(),    &MapaOSDP(), &MapaPITMIT()};
}

}  // namespace calc
