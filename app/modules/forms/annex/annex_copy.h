#pragma once
// What the modules of the annexes filed in copies share beyond the common
// annex: the copy an annex context serves, whose person's list it belongs
// to, and a module whose particular answers are given as procedures.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/modules/forms/annex/annex_module.h"

namespace app {

// The copy of an annex a context serves: the index its library form was
// asked with, and whether it is the taxpayer's.
class TKopiaZalacznika : public TPomocPolaZalacznika {
 public:
  std::int32_t FIndexZal = 0;
  bool FZalPodatnika = false;
  // The copy's number, from 1.
  int NrKopii() const { return FIndexZal + 1; }
};

// The person whose annex the alias names: the taxpayer's pattern gives the
// taxpayer, the spouse's the spouse, "%n" standing for the copy number
// Index + 1; nothing for any other alias.
std::optional<vaxo::TKogoDanePIT> OsobaWgAliasu(const TPITFormulCalc& Calc,
                                                const QString& WzorPodatnika,
                                                const QString& WzorMalzonka, int Index);
QString AliasKopii(QString Wzor, int Index);

// The yes/no item of the library form of the context's main return; false
// without one.
bool LogicznyZeznania(TPolaFormulVaxoCalc& Calc, const QString& Path);

// An annex module whose particular answers are procedures: the shown text
// of a field, the description, the choice list of a field, the movement
// order and what goes before a calculation.
struct TOpisZalacznika {
  std::function<std::unique_ptr<TPITFormulCalc>()> NowyKontekst;
  std::function<void(TPITFormulCalc&, std::uint16_t, std::uint16_t)> Formatuj;
  std::function<QString(TPITFormulCalc&)> Opis;                      // none: no description
  std::function<TInfoAnswer(TPITFormulCalc&, std::uint16_t)> Lista;  // none: no list
  std::function<QStringList(TPolaFormulVaxoCalc&)> Kolejnosc;
  std::function<void(TPolaFormulVaxoCalc&, std::uint16_t)> PrzedObliczeniem;
};

class TOpisanyZalacznikModule : public TAnnexModule {
 public:
  TOpisanyZalacznikModule(TFormModuleIdentity Identity, TOpisZalacznika Opis);

  std::unique_ptr<TPITFormulCalc> NewCalc() const override;
  void Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                  TPITFormulCalc* PolaFormul) const override;
  void Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                    TPITFormulCalc* polaFormul) const override;
  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override;
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override;

 private:
  TOpisZalacznika FOpis;
};

}  // namespace app
