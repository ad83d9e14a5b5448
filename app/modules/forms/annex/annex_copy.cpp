/*
 * Finds whose copy of an annex an alias names and runs annex modules from a set of supplied
 * procedures. TOpisanyZalacznikModule keeps that set in FOpis and turns module requests into calls
 * of the matching procedure; where an optional one is unset, it gives an empty answer or does
 * nothing. Calculations and the Info requests it does not handle go on to TAnnexModule.
 */
#include "app/modules/forms/annex/annex_copy.h"

#include "app/modules/forms/annex/annex_format_rules.h"

namespace app {

QString AliasKopii(QString Wzor, int Index) {
  const QString nr = QString::number(Index + 1);
  return Wzor.replace(QStringLiteral("%n"), nr).replace(QStringLiteral("%N"), nr);
}

std::optional<vaxo::TKogoDanePIT> OsobaWgAliasu(const TPITFormulCalc& Calc,
                                                const QString& WzorPodatnika,
                                                const QString& WzorMalzonka, int Index) {
  // Both patterns get the same copy number, Index 0 giving 1, and the taxpayer's is tried first,
  // so it wins if both match.
  if (Calc.CzyWlasnyAlias(AliasKopii(WzorPodatnika, Index))) return vaxo::kogo_podatnika;
  if (Calc.CzyWlasnyAlias(AliasKopii(WzorMalzonka, Index))) return vaxo::kogo_malzonka;
  return std::nullopt;
}

bool LogicznyZeznania(TPolaFormulVaxoCalc& Calc, const QString& Path) {
  TPolaFormulVaxoCalc* owner = Calc.ParentCalc();
  if (!owner) return false;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = owner->MainForm();
  return form && TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form.get(), Path);
}

TOpisanyZalacznikModule::TOpisanyZalacznikModule(TFormModuleIdentity Identity, TOpisZalacznika Opis)
    : TAnnexModule(std::move(Identity)), FOpis(std::move(Opis)) {}

std::unique_ptr<TPITFormulCalc> TOpisanyZalacznikModule::NewCalc() const {
  // Unlike the other procedures this one is called untested, so it has to be set; calling an empty
  // std::function throws.
  return FOpis.NowyKontekst();
}

void TOpisanyZalacznikModule::Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                                         TPITFormulCalc* PolaFormul) const {
  // The procedure runs before the common calculation and only for a library-bound context; the
  // common part runs either way.
  if (FOpis.PrzedObliczeniem)
    if (TPolaFormulVaxoCalc* calc = LibraryBound(PolaFormul)) FOpis.PrzedObliczeniem(*calc, NrPola);
  TAnnexModule::Obliczenia(NrPola, NrPolaZmienianego, PolaFormul);
}

void TOpisanyZalacznikModule::Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                                           TPITFormulCalc* polaFormul) const {
  if (polaFormul && FOpis.Formatuj) FOpis.Formatuj(*polaFormul, nrPola, nrPolaZmienianego);
}

TInfoAnswer TOpisanyZalacznikModule::Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                                          std::uint16_t NrPola) const {
  switch (Nr) {
    case ir_DefCaption:
      if (!PolaFormul || !FOpis.Opis) return TInfoAnswer();
      return app::Opis(*PolaFormul, FOpis.Opis(*PolaFormul));
    case ir_TabWyboru:
      if (!PolaFormul) return TInfoAnswer();
      // Without a list procedure BezListy still runs, so that the context does not keep the list
      // of an earlier field.
      return FOpis.Lista ? FOpis.Lista(*PolaFormul, NrPola) : BezListy(*PolaFormul);
    case ir_FieldFunction:
    case ir_RefreshModuleVars:
      return TInfoAnswer();
    default:
      return TAnnexModule::Info(Nr, PolaFormul, NrPola);
  }
}

QStringList TOpisanyZalacznikModule::DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const {
  return FOpis.Kolejnosc ? FOpis.Kolejnosc(Calc) : QStringList();
}

}  // namespace app
