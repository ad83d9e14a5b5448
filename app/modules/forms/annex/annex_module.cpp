/*
 * Holds what annex modules share: telling the kind of the parent return, turning paths and field
 * symbols into position numbers, and answering a field's editor and help events. FieldEvent first
 * needs a library-bound context and a field, then passes the request to that context. Number
 * lookups report failure as 0, which the display rule here treats as no position.
 */
#include "app/modules/forms/annex/annex_module.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/tax_scale.h"
#include "app/modules/library/calc_library.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"

namespace app {

TRodzajZeznania RodzajZeznania(TPolaFormulVaxoCalc* Parent) {
  if (!Parent) return TRodzajZeznania::Brak;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  if (!form) return TRodzajZeznania::Brak;
  // The first interface that the form serves decides. This one covers two returns, so GetCzyJestem
  // tells them apart; a failed call or an answer other than PIT37 counts as PIT36.
  if (const auto skala = form.As<vaxo::IDataTransferPITSkala>()) {
    vaxo::TDataTransfer_CzymJestem jestem{};
    if (skala->GetCzyJestem(&jestem) == vaxo::S_OK && jestem == vaxo::jestem_PIT37)
      return TRodzajZeznania::PIT37;
    return TRodzajZeznania::PIT36;
  }
  if (form.As<vaxo::IDataTransferPIT36L>()) return TRodzajZeznania::PIT36L;
  if (form.As<vaxo::IDataTransferPIT38>()) return TRodzajZeznania::PIT38;
  if (form.As<vaxo::IDataTransferPIT39>()) return TRodzajZeznania::PIT39;
  if (form.As<vaxo::IDataTransferPIT28>()) return TRodzajZeznania::PIT28;
  if (form.As<vaxo::IDataTransferPITCFC>()) return TRodzajZeznania::PITCFC;
  return TRodzajZeznania::Brak;
}

QString GrupaBlokuZalacznika(const QString& Osoba, const QString& Tag, int NrKopii,
                             int BlokowNaKopie, int NrBloku) {
  // Blocks are numbered on through the copies: copy 2 with 3 blocks per copy and block 1 gives 1 *
  // 3 + 1 = 4, written "04".
  const int nr = (NrKopii - 1) * BlokowNaKopie + NrBloku;
  return Osoba + Tag + QStringLiteral("%1").arg(nr, 2, 10, QChar(u'0'));
}

void* TPomocPolaZalacznika::ZachowajPomoc(std::shared_ptr<TRTabPomocyEx> Pomoc) {
  // Keeps the help alive behind the returned raw pointer until the next call replaces it or the
  // context goes.
  FOstatniaPomoc = std::move(Pomoc);
  return FOstatniaPomoc.get();
}

std::uint16_t NumerPozycji(const QString& Path) {
  try {
    return GetUtilsGlobalRec().FindNum(Path);
  } catch (const vaxo::Exception&) {
    return 0;
  }
}

std::uint16_t NumerPola(const TFormulField& Field) {
  bool ok = false;
  const uint n = Field.Symbol().toUInt(&ok);
  // A symbol that is not a plain number or exceeds 65535, such as 70000, gives 0 instead of a
  // truncated number.
  return ok && n <= 0xFFFF ? static_cast<std::uint16_t>(n) : 0;
}

void* TAnnexModule::FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                               TFormulEditManager* EditManager, TFormulField* Field) const {
  TPolaFormulVaxoCalc* calc = LibraryBound(FormulCalc);
  if (!calc || !Field) return nullptr;
  switch (id) {
    case fei_EditorFrame:
      // The answer 1 keeps the window from opening a sub-field editor.
      if (BezEdytoraPodpol(*calc, *Field)) return reinterpret_cast<void*>(std::intptr_t{1});
      return calc->GetEditFrame(Field, FormulWindow, nullptr, EditManager);
    case fei_FieldHelp: {
      // The caller gets a raw pointer, so help is served only by a context that can hold on to its
      // owner; others give null.
      auto* pomoc = dynamic_cast<TPomocPolaZalacznika*>(FormulCalc);
      return pomoc ? pomoc->ZachowajPomoc(calc->GetTabPomocyEx(Field)) : nullptr;
    }
    default:
      return nullptr;
  }
}

bool TAnnexModule::BezEdytoraPodpol(TPolaFormulVaxoCalc&, TFormulField&) const { return false; }

void TAnnexModule::IdentyfikatorBezKresek(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                          std::initializer_list<QString> Paths) {
  bool jest = false;
  for (const QString& path : Paths) jest = jest || (NrPola != 0 && NumerPozycji(path) == NrPola);
  if (!jest) return;
  const QString text = Calc.GetTekst(NrPola);
  // A text of another shape keeps its default display, even in a listed field.
  if (RodzajIdentyfikatora(text.toStdString()) != 2) return;
  QString shown = text.trimmed();
  shown.remove(u'-');
  Calc.SetWynikTekst(shown);
}

QString SciezkaDanychOsoby(const char* Formularz, const char* Osoba, const char* Pole) {
  // The arguments "A", "B" and "C" give "A.B.DaneIdentyfikacyjneOsobyFizycznej.C".
  return QStringLiteral("%1.%2.DaneIdentyfikacyjneOsobyFizycznej.%3")
      .arg(QLatin1String(Formularz), QLatin1String(Osoba), QLatin1String(Pole));
}

}  // namespace app
