#include "calc/maps/maps.h"

namespace calc {

std::vector<const TMapaTransferu*> MapyBiblioteki() {
  return {&MapaPITSkala(), &MapaPITD(),  &MapaPIT2K(), &MapaPITO(),
          &MapaUSPW(),     &MapaPIT11(), &MapaPITR(),  &MapaPIT40A11A()};
}

}  // namespace calc
