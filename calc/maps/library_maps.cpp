#include "calc/maps/maps.h"

namespace calc {

std::vector<const TMapaTransferu*> MapyBiblioteki() {
  std::vector<const TMapaTransferu*> mapy{&MapaPITSkala(), &MapaPITD(),      &MapaPIT2K(),
                                          &MapaPITO(),     &MapaUSPW(),      &MapaPIT11(),
                                          &MapaPITR(),     &MapaPIT40A11A(), &MapaPIT8C()};
  return mapy;
}

}  // namespace calc
