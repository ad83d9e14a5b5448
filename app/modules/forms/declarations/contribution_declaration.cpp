/*
 * Serves contribution declarations that differ in identity, item path prefix, caption and field
 * order, all handed to the module's constructor. LinkiDeklaracji links a form's fields once, while
 * the module formats the document number, identifier and signature and answers queries for the
 * caption and the office list.
 */
#include "app/modules/forms/declarations/contribution_declaration.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/forms/annex/annex_format_rules.h"

namespace app {

QString NrDokumentuWDwochLiniach(const QString& Text) {
  // Only CR LF counts as already split, while the break added here is a bare LF, so pass the
  // stored text and not an earlier result. Twenty characters become 16 and 4.
  if (Text.contains(QStringLiteral("\r\n"))) return Text;
  return Text.left(16) + u'\n' + Text.mid(16);
}

void LinkiDeklaracji(TPolaFormulVaxoCalc& Calc, const QString& WlasnyAlias,
                     const std::vector<int>& Pola) {
  // A filled list means the links exist, so a repeated call adds no duplicates.
  if (Calc.FieldLinkList().Count() != 0) return;
  const QString g = Calc.CzyWlasnyAlias(WlasnyAlias) ? QStringLiteral("1") : QStringLiteral("2");
  Calc.AddLinksEx(std::vector<int>{kDeklIdentyfikator}, true, {QStringLiteral("NIP_PESEL")}, g);
  Calc.AddLinksEx(Pola, false, {}, g);
  if (TFormulField* nr = Calc.GetDajPole(kDeklNrDokumentu)) nr->SetNoUpperCase(true);
}

// FirstWord begins the item paths that Formatowanie looks up: with "X" the signature is
// "X.X_PodpisPodatnika.Tekst".
TContributionDeclarationModule::TContributionDeclarationModule(TFormModuleIdentity Identity,
                                                               QString FirstWord, QString Head,
                                                               QString Order)
    : TAnnexModule(std::move(Identity)),
      FFirstWord(std::move(FirstWord)),
      FHead(std::move(Head)),
      FOrder(std::move(Order)) {}

void TContributionDeclarationModule::Formatowanie(std::uint16_t nrPola, std::uint16_t,
                                                  TPITFormulCalc* polaFormul) const {
  if (!polaFormul || nrPola == 0) return;
  if (nrPola == kDeklNrDokumentu) {
    const QString text = polaFormul->GetTekst(nrPola);
    if (text.isEmpty()) return;
    // The number is read as stored, small letters included, and printed
    // on two lines of its box.
    polaFormul->SetOrgValue(true);
    const QString stored = polaFormul->GetTekst(nrPola);
    // A number already stored on two lines gets no result here and keeps its own break.
    if (!stored.contains(QStringLiteral("\r\n")))
      polaFormul->SetWynikTekst(NrDokumentuWDwochLiniach(stored));
  } else if (JestPozycja(
                 nrPola,
                 FFirstWord + QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"))) {
    PokazBezKresek(*polaFormul, nrPola);
  } else if (JestPozycja(nrPola, FFirstWord + u'.' + FFirstWord +
                                     QStringLiteral("_PodpisPodatnika.Tekst"))) {
    // Signed by hand on paper: the program shows the box empty.
    polaFormul->SetWynikTekst(QString());
  }
}

TInfoAnswer TContributionDeclarationModule::Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                                                 std::uint16_t NrPola) const {
  switch (Nr) {
    case ir_DefCaption:
      if (!PolaFormul) return TInfoAnswer();
      return Opis(*PolaFormul, FHead + QStringLiteral(" - ") + PolaFormul->GetTekst(kDeklNazwisko) +
                                   u' ' + PolaFormul->GetTekst(kDeklImie));
    case ir_TabWyboru:
      if (!PolaFormul) return TInfoAnswer();
      return NrPola == kDeklUrzad ? ListaUrzedow(*PolaFormul) : BezListy(*PolaFormul);
    // These two queries get an empty answer here and do not reach the base module.
    case ir_FieldFunction:
    case ir_RefreshModuleVars:
      return TInfoAnswer();
    default:
      return TFormModule::Info(Nr, PolaFormul, NrPola);
  }
}

// The form's content plays no part: the same single key is returned on each call.
QStringList TContributionDeclarationModule::DoFieldsOrder(TPolaFormulVaxoCalc&) const {
  return {FOrder};
}

}  // namespace app
