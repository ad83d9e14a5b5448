#include "calc/engine/year/year_settings.h"

#include <atomic>

#include "calc/engine/year/tax_year.h"

namespace calc {

namespace {

std::atomic<bool> g_komunikatOPP{true};

}  // namespace

OkresRozliczen OkresRozliczenZaRok(int taxYear) {
  const int year = taxYear + 1;
  OkresRozliczen period;
  period.Start = EncodeDate(year, 1, 1);
  period.Stop = EncodeDate(year, 4, 30);
  const int weekday = DayOfWeek(period.Stop);
  if (weekday == 7 || weekday == 1) period.Stop = EncodeDate(year, 5, 2);
  return period;
}

const OkresRozliczen& OkresRozliczenBiezacy() {
  static const OkresRozliczen period = OkresRozliczenZaRok(RokPodatkowy());
  return period;
}

bool CzyKomunikatPrzekazanieDlaOPP() { return g_komunikatOPP.load(std::memory_order_relaxed); }

void UstawCzyKomunikatPrzekazanieDlaOPP(bool value) {
  g_komunikatOPP.store(value, std::memory_order_relaxed);
}

}  // namespace calc
