#include "calc/maps/maps.h"

namespace calc {

std::vector<const TMapaTransferu*> MapyBiblioteki() {
  return {&MapaPITSkala(), &MapaPITD(), &MapaUSPW()};
}

}  // namespace calc
