#pragma once
// What an import hands to the main window: the forms to create, the
// settlement kind of the imported return, the identification values to
// carry over, the amounts the law carries into later years, and the user's
// options. The main window reads it through TImportDialog.
#include <QString>
#include <QStringList>

#include "app/modules/bridge/typ_rozliczenia.h"
#include "app/modules/imports/form_data_docs.h"

namespace app {

// The box of the settlement method a made PIT-36 or PIT-37 ticks for the
// kind (none for a kind the form has no box for).
inline TTakSet SettlementMethodBox(TTypRozliczenia Kind) {
  TTakSet box;
  switch (Kind) {
    case trPodatnika:
    case trMalzonkow:
      box.set(1);
      break;
    case trSamotne:
      box.set(4);
      break;
    case trWspolne:
      box.set(2);
      break;
    case trWspolneWdow:
      box.set(3);
      break;
    default:
      break;
  }
  return box;
}

// Amounts carried into later years, in units of 1/10,000; "_M" are the
// spouse's. Suma is the total of every amount stored.
struct TRKwoty {
  Currency P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych = 0;
  Currency P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych = 0;
  Currency P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M = 0;
  Currency P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M = 0;
  Currency P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych = 0;
  Currency P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych = 0;
  Currency P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M = 0;
  Currency P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M = 0;
  Currency P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych = 0;
  Currency P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych = 0;
  Currency P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M = 0;
  Currency P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M = 0;
  Currency P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8 = 0;
  Currency P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M = 0;
  Currency P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8 = 0;
  Currency P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M = 0;
  Currency Suma = 0;
};

// The import window as the main window drives it.
class TImportDialog {
 public:
  virtual ~TImportDialog() = default;
  // The settlement kind of the set open in the main window.
  virtual void SetTypRozliczenia(TTypRozliczenia Kind) = 0;
  // "Twórz nowy, analogiczny zestaw formularzy ": its tick and whether the
  // user may change it.
  virtual void SetNewFormul(bool Checked, bool Enabled) = 0;
  // The whole dialogue; true when the result is to be applied.
  virtual bool ImportujZVaxo2017() = 0;

  // --- the result ---
  virtual const TSetDocs& Docs() const = 0;
  virtual TTypRozliczenia SposRozlicz() const = 0;
  virtual const QStringList& LinkSymbolData() const = 0;
  virtual const TRKwoty& RKwoty() const = 0;
  virtual bool DaneZony() const = 0;
  virtual bool ZamienDane() const = 0;
  virtual bool ZDanychMal() const = 0;
  virtual bool NewFormul() const = 0;
  // What the file held that the import did not carry, each a sentence for
  // the user: nothing of a file may go without a word.
  virtual QStringList NotCarried() const { return {}; }
};

}  // namespace app
