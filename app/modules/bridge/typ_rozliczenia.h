#pragma once
// The settlement kind of a return as the program keeps it (the library
// knows the first four as 1..4).

namespace app {

enum TTypRozliczenia {
  trNieznany,
  trPodatnika,
  trSamotne,
  trWspolne,
  trMalzonkow,
  trSeparacja,
  trWspolneWdow,
};

}  // namespace app
