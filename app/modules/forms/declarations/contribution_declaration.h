#pragma once
// What the modules of the two declarations of the health contribution
// deducted from a lump sum share (PIT-16A from the tax card, PIT-19A from
// the clergy's lump sum): one person each, the spouse's copy under any
// alias but the module's own, positions named by the same numbers, and
// the same display of the document number, identifier and signature.
#include <QString>
#include <initializer_list>
#include <vector>

#include "app/modules/forms/annex/annex_module.h"

namespace app {

// The shared positions of both declarations.
inline constexpr int kDeklIdentyfikator = 1;
inline constexpr int kDeklRok = 4;
inline constexpr int kDeklUrzad = 5;
inline constexpr int kDeklNazwisko = 7;
inline constexpr int kDeklImie = 8;
inline constexpr int kDeklDataUrodzenia = 9;
inline constexpr int kDeklNrDokumentu = 600;

// The shown text of a document number: its first 16 characters, a line
// break and the rest, unless it holds its own line break.
QString NrDokumentuWDwochLiniach(const QString& Text);

// The links of a declaration: the identifier with its identifier link
// symbol and the other positions in the person's group ("1" under the own
// alias, else "2"); the document number keeps its letter case.
void LinkiDeklaracji(TPolaFormulVaxoCalc& Calc, const QString& WlasnyAlias,
                     const std::vector<int>& Pola);

class TContributionDeclarationModule : public TAnnexModule {
 public:
  // FirstWord is the first word of the form's analytic paths ("PIT16A"),
  // Head the head of its description ("PIT-16A"), Order its one
  // field-order list.
  TContributionDeclarationModule(TFormModuleIdentity Identity, QString FirstWord, QString Head,
                                 QString Order);

  void Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                    TPITFormulCalc* polaFormul) const override;
  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override;
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override;

 private:
  QString FFirstWord, FHead, FOrder;
};

}  // namespace app
