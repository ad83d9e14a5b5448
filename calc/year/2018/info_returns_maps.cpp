// The information returns of 2018 come in two versions each: their maps
// (calc/maps/info_returns_maps.cpp) pick the version; the year has no maps
// of one version.
#include "calc/maps/maps.h"

namespace calc {

const TMapyInformacjiRoku* MapyInformacjiRoku() { return nullptr; }

}  // namespace calc
