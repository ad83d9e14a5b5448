#pragma once
// What the library answers about the tax year it serves: the period in which
// its returns are filed, and the host's switch of the OPP reminder.
#include "calc/engine/format/date_time.h"

namespace calc {

struct OkresRozliczen {
  TDateTime Start = 0;
  TDateTime Stop = 0;
};

// From 1 January of the next year to 30 April, moved to 2 May when 30 April
// falls on a Saturday or a Sunday (1 May is a holiday).
OkresRozliczen OkresRozliczenZaRok(int taxYear);

// The period of the library's own tax year.
const OkresRozliczen& OkresRozliczenBiezacy();

// Whether the form models remind the user to pass 1 % to an OPP; on until the
// host switches it off. Library-wide, safe to read from any thread.
bool CzyKomunikatPrzekazanieDlaOPP();
void UstawCzyKomunikatPrzekazanieDlaOPP(bool value);

}  // namespace calc
