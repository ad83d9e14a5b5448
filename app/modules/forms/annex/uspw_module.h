#pragma once
// The payment order to the tax office's account (USPW), printed to pay the
// tax due on a return: the library keeps a list of orders per return, each
// one of the two parts of the printed order. What both parts' modules do
// alike: find the order under the return, show the positions the way the
// printed transfer form has them and keep the payment form the library
// holds.
#include <QString>
#include <QStringList>

#include "app/modules/forms/annex/annex_module.h"

namespace app {

// The family of the payment orders.
class TPolaFormulUSPW : public TPolaFormulZalacznik {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set,
                                                  TPolaFormulVaxoCalc* Parent, int Index) override;
  // A payment order links nothing with the other forms of the set.
  void CreateLinks() override {}
  // Which part of the printed order the form is: 1 or 2.
  virtual vaxo::TUSPRodzajPowiazan Odcinek() const = 0;
  // The symbol the order's field-order lists are kept under.
  virtual QString SymbolKolejnosci() const = 0;
};

// The module of one part of the payment order.
class TUspwModule : public TAnnexModule {
 public:
  TUspwModule(TFormModuleIdentity Identity, int Odcinek);

  // On a whole pass the payment form goes to the library first (when the
  // pass came from its position), then comes back from it.
  void Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                  TPITFormulCalc* PolaFormul) const override;
  void Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                    TPITFormulCalc* polaFormul) const override;
  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override;
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override;

 private:
  int FOdcinek;
};

// The identity both parts share but for the symbol.
TFormModuleIdentity UspwIdentity(const QString& Symbol);

}  // namespace app
