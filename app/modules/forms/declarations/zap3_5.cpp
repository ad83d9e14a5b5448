/*
 * Runs the ZAP-3 notification: display, caption, choice lists, links and library form, for the
 * taxpayer or the spouse according to the alias. Formatting mostly changes the shown text, but for
 * the head of the tax office it also looks the office up in the directory and may write a fuller
 * text back to the library. That path therefore needs a calc bound to the library, which
 * Formatowanie checks first. Links fall into two pairs of groups, one for personal data and one
 * for the account and representative.
 */
#include "app/modules/forms/declarations/zap3_5.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/tax_scale.h"
#include "app/modules/bridge/text_helpers.h"
#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/library/fiskon_load.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

const QString kZap3Podatnika = QStringLiteral("ZAP3");
const QString kZap3Malzonka = QStringLiteral("ZAP3_MAL");
const QString kZap3Naczelnik = QStringLiteral("ZAP3.NaczelnikAdresowaniaZgloszenia.Tekst");
const QString kZap3Email = QStringLiteral("ZAP3.ZAP3_Email.Tekst");
const QString kZap3IBAN = QStringLiteral("ZAP3.ZAP3_NumerIBAN.Tekst");
const QString kZap3NumerID = QStringLiteral("ZAP3.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
const QString kZap3NIP = QStringLiteral("ZAP3.NumerIDNIP.Tekst");
const QString kZap3IDReprezentanta = QStringLiteral("ZAP3.ZAP3_NumerIDOsReprezentujacej.Tekst");
// The country of the home address and of the address for letters (any
// country) and of the bank (abroad only).
const QString kZap3KrajAdresu = QStringLiteral("ZAP3.AdresOsobyFizycznej.Kraj.Tekst");
const QString kZap3KrajKorespondencji =
    QStringLiteral("ZAP3.ZAP3_AdresDoKorespondencji.Kraj.Tekst");
const QString kZap3KrajBanku = QStringLiteral("ZAP3.ZAP3_KrajSiedzibyBanku.Tekst");

// These three are used as field numbers directly, unlike the paths above, which are resolved by
// name.
constexpr int kZap3Urzad = 4;
constexpr int kZap3Nazwisko = 5;
constexpr int kZap3Imie = 6;

// Writes straight to the field's library item, not through the calc's SetTekst. Without a main
// form, or without an item for this number, nothing is written and the caller is not told.
void ZapiszDoBiblioteki(TPolaFormulVaxoCalc& Calc, std::uint16_t NrPola, const QString& Text) {
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Calc.MainForm();
  if (!form) return;
  if (const vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(NrPola))
    item->SetAsString(Text.toStdString());
}

class TZap3_5Module : public TAnnexModule {
 public:
  TZap3_5Module() : TAnnexModule(Own()) {}
  // Built apart from the constructor because the start date has to be set before the base class
  // receives the identity. The date is packed as year * 65536 + month * 256 + day, so this one is
  // 131992577, and a later date is always a greater number.
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id =
        Tozsamosc("Zap3_5", "Zap3_5", "ZAP3", u"ZAP-3(3)",
                  u"ZAP-3(3) Zgłoszenie aktualizacyjne osoby fizycznej będącej podatnikiem",
                  u"Zgłoszenie ZAP", 30, u"ZAP-3");
    // In force since 1 December 2014.
    id.DataWaznocciOd = 2014 * 65536 + 12 * 256 + 1;
    return id;
  }

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulZap3_5>();
  }

  void Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                    TPITFormulCalc* polaFormul) const override {
    // The head's text may be written to the library, so a calc that yields no library-bound one is
    // not formatted at all.
    TPolaFormulVaxoCalc* calc = LibraryBound(polaFormul);
    if (!calc || nrPola == 0) return;
    if (JestPozycja(nrPola, kZap3Naczelnik)) {
      FormatujNaczelnikaZAP3(*calc, nrPola);
    } else if (JestPozycjaZ(nrPola, {kZap3NumerID, kZap3NIP})) {
      PokazBezKresek(*calc, nrPola);
    } else if (JestPozycja(nrPola, kZap3IDReprezentanta)) {
      PokazNIPBezKresek(*calc, nrPola);
    } else if (JestPozycja(nrPola, kZap3IBAN)) {
      // Compacted while it is typed, so the user sees the account number
      // the library checks.
      if (nrPolaZmienianego != nrPola || nrPola > 255) return;
      // Reached only when this field is itself the one being changed, so a change elsewhere does
      // not reformat the account.
      bool valid = true;
      const std::string compact = FormatujTekst(5, calc->GetTekst(nrPola).toStdString(), valid);
      calc->SetWynikTekst(QString::fromStdString(compact).toUpper());
    }
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    switch (Nr) {
      case ir_DefCaption:
        if (!PolaFormul) return TInfoAnswer();
        return Opis(*PolaFormul, QStringLiteral("ZAP-3 - ") + PolaFormul->GetTekst(kZap3Nazwisko) +
                                     u' ' + PolaFormul->GetTekst(kZap3Imie));
      case ir_TabWyboru:
        if (!PolaFormul) return TInfoAnswer();
        // The office goes by number and the countries by path. The flag of ListaPanstw separates
        // the bank's list, abroad only, from the full one of the two addresses.
        if (NrPola == kZap3Urzad) return ListaUrzedow(*PolaFormul);
        if (JestPozycjaZ(NrPola, {kZap3KrajAdresu, kZap3KrajKorespondencji}))
          return ListaPanstw(*PolaFormul, false);
        if (JestPozycja(NrPola, kZap3KrajBanku)) return ListaPanstw(*PolaFormul, true);
        return BezListy(*PolaFormul);
      case ir_FieldFunction:
      case ir_RefreshModuleVars:
        return TInfoAnswer();
      default:
        return TFormModule::Info(Nr, PolaFormul, NrPola);
    }
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc&) const override {
    return {QStringLiteral("2D745760-0009-474e-8F10-957C7CD847B3")};
  }
};

}  // namespace

// Tries three readings of the text in turn: a name with a known account, a text beginning with a
// known office code, and a bare head's name. Only the first and last write to the library. With
// "1471 - Naczelnik X" and 1471 known to the directory, characters 0 to 3 are the code, 4 to 6 the
// separator, and the name shown starts at 7.
void FormatujNaczelnikaZAP3(TPolaFormulVaxoCalc& Calc, std::uint16_t NrPola) {
  Calc.SetOrgValue(true);
  const QString t = Calc.GetTekst(NrPola);
  const QString konto = fiskon::DajKontoUSWgNazwyWS(t);
  if (konto.isEmpty()) {
    const QString kod = t.left(4);
    if (!fiskon::DajNaczelnikaUSWgKoduWS(kod).isEmpty()) {
      // "1471 - Naczelnik …": the code stays in the data, the name is shown.
      if (t.mid(4, 3) == QStringLiteral(" - ")) Calc.SetWynikTekst(t.mid(7));
      // A known code ends the search even without the separator; the text is then neither cut nor
      // written back.
      return;
    }
    // The text may be the head's name alone. If the directory has a code for it, the library
    // receives the code, " - " and the name, the form the branch above takes apart on a later
    // pass.
    const QString kodNaczelnika = fiskon::DajKodUSWgNazwyNaczelnikaUSWS(t);
    if (!kodNaczelnika.isEmpty())
      ZapiszDoBiblioteki(Calc, NrPola, kodNaczelnika + QStringLiteral(" - ") + t);
    // No result text is set on this path, whether or not a code was found.
    return;
  }
  // The name led to an account, and the account leads to the head. Without a head the field stays
  // as it is; without a code the head's name is stored alone.
  const QString naczelnik = fiskon::DajNaczelnikaUSWgKontaWS(konto);
  if (naczelnik.isEmpty()) return;
  const QString kod = fiskon::DajKodUSWgNazwyNaczelnikaUSWS(naczelnik);
  ZapiszDoBiblioteki(Calc, NrPola,
                     kod.isEmpty() ? naczelnik : kod + QStringLiteral(" - ") + naczelnik);
  Calc.SetWynikTekst(naczelnik);
}

void TPolaFormulZap3_5::CreateLinks() {
  // A second call must not add the links again, so a filled list ends it here.
  if (FieldLinkList().Count() != 0) return;
  const bool podatnika = CzyWlasnyAlias(kZap3Podatnika);
  const QString g = podatnika ? QStringLiteral("1") : QStringLiteral("2");
  AddLinks({kZap3Naczelnik}, g);
  // Completes an address path: "Kraj.Tekst" becomes "ZAP3.AdresOsobyFizycznej.Kraj.Tekst", the
  // same text as kZap3KrajAdresu.
  const auto adres = [](const char* pole) {
    return QStringLiteral("ZAP3.AdresOsobyFizycznej.") + QLatin1String(pole);
  };
  AddLinks({QStringLiteral("ZAP3.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
            QStringLiteral("ZAP3.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
            adres("Kraj.Tekst"), adres("Wojewodztwo.Tekst"), adres("Powiat.Tekst"),
            adres("Gmina.Tekst"), adres("Ulica.Tekst"), adres("NrDomu.Tekst"),
            adres("NrLokalu.Tekst"), adres("Miejscowosc.Tekst"), adres("KodPocztowy.Tekst"),
            QStringLiteral("ZAP3.ZAP3_Telefon.Tekst"), QStringLiteral("ZAP3.ZAP3_Fax.Tekst"),
            kZap3Email, QStringLiteral("ZAP3.ZAP3_AdresElektroniczny.Tekst"),
            QStringLiteral("ZAP3.ZAP3_RezygnacjaZAdresElektroniczny.Logiczny")},
           g);
  // The bank account and the representative are the same on each ZAP-3 of
  // one person, apart from the identification groups.
  AddLinks({kZap3KrajBanku, QStringLiteral("ZAP3.ZAP3_PosiadaczRachunku.Tekst"), kZap3IBAN,
            QStringLiteral("ZAP3.ZAP3_KodSWIFT.Tekst"),
            QStringLiteral("ZAP3.ZAP3_RezygnacjaZwrotNadplatyPodatku.Logiczny"),
            QStringLiteral("ZAP3.ZAP3_AdresOsReprezentujacej.Tekst"),
            QStringLiteral("ZAP3.ZAP3_ImieOsReprezentujacej.Tekst"),
            QStringLiteral("ZAP3.ZAP3_NazwiskoOsReprezentujacej.Tekst"),
            QStringLiteral("ZAP3.ZAP3_SkreslenieNIPOsReprezentujacej.Logiczny"),
            QStringLiteral("ZAP3.ZAP3_SkresleniePESELOsReprezentujacej.Logiczny"),
            kZap3IDReprezentanta, QStringLiteral("ZAP3.ZAP3_DataWypZgloszenia.Data"),
            QStringLiteral("ZAP3.ZAP3_SkresleniePodpisSkladajacego.Logiczny"),
            QStringLiteral("ZAP3.ZAP3_SkresleniePodpisOsReprezentujSklad.Logiczny"),
            QStringLiteral("ZAP3.ZAP3_Podpis.Tekst")},
           podatnika ? QStringLiteral("3") : QStringLiteral("4"));
  // Case is kept for the e-mail address, which would otherwise be subject to the field's
  // upper-casing.
  if (TFormulField* email = GetDajPole(NumerPozycji(kZap3Email))) email->SetNoUpperCase(true);
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulZap3_5::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                   TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::TKogoDanePIT kto;
  // Both aliases are tested by name, so a copy under a third one gets no form instead of the
  // spouse's data.
  if (CzyWlasnyAlias(kZap3Podatnika))
    kto = vaxo::kogo_podatnika;
  else if (CzyWlasnyAlias(kZap3Malzonka))
    kto = vaxo::kogo_malzonka;
  else
    return nullptr;
  vaxo::IPtr<vaxo::IDataTransferZAP3> zap3;
  zestaw->GetZAP3(kto, true, &zap3);
  return zap3;
}

const TFormModule* Zap3_5Module() {
  static const TZap3_5Module module;
  return &module;
}

}  // namespace app
