#pragma once
// TPITGlobalSettings: the global settings of a set of forms. The form models
// read every yearly amount, rate and deadline through them, and they answer
// from the library's tax-limit table.
#include <string>

#include "calc/engine/tree/global_settings.h"

namespace calc {

class TPITGlobalSettings : public TGlobalSettings {
 public:
  using TGlobalSettings::TGlobalSettings;

  // Limit pLimit of year pRok in its natural unit (złoty, a plain number or
  // a date); the largest extended value for a year without one. An
  // identifier the table does not know throws vaxo::Exception
  // ("Nierozpoznany rodzaj limitu").
  long double LimitPodatkowy(int pLimit, int pRok) override;
  // The limit as display text ("<BRAK LIMITU>" for a year without one).
  std::string LimitPodatkowyAsText(int pLimit, int pRok) override;
};

}  // namespace calc
