#include "app/modules/forms/other_returns/pcfc_2.h"

#include "app/modules/formula/year_and_limit_tags.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/copy_placeholders.h"
#include "app/modules/year/country_tables.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

namespace {

QString PCFC(const char* Tail) { return QStringLiteral("PITCFC.") + QString::fromLatin1(Tail); }

class TPitCFC_2Module : public TPersonReturnModule {
 public:
  TPitCFC_2Module() : TPersonReturnModule(Own(), QStringLiteral("PITCFC")) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = QStringLiteral("PCFC_2");
    id.FileName = QStringLiteral("Pcfc_2");
    id.DocGroup = QStringLiteral("PCFC");
    id.ShortCaption = QStringLiteral("PIT-CFC(2)(od 2016 e-dek)");
    id.DocCaption = QStringLiteral(
        u"PIT-CFC(2)(od 2016 e-dek) Zeznanie o wysokości osiągniętego dochodu z zagranicznej "
        u"spółki kontrolowanej przez podatnika podatku dochodowego od osób fizycznych "
        u"(e-deklaracje)");
    id.TopicGroup = TopicGroupUS();
    id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
    id.Aktualnosc = 20;
    id.ShortCaption2 = QStringLiteral("PIT-CFC");
    // In force since 1 January 2016.
    id.DataWaznocciOd = 2016 * 65536 + 1 * 256 + 1;
    return id;
  }

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPITCFC_2>();
  }

  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    if (!polaFormul || nrPola == 0) return;
    if (nrPola == 600) {
      const QString text = polaFormul->GetTekst(nrPola);
      if (!text.isEmpty()) polaFormul->SetWynikTekst(text);
    } else if (PersonIsOneOf(nrPola, {PCFC("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")})) {
      ShowIdentifierWithoutDashes(*polaFormul, nrPola, false);
    } else if (PersonIsOneOf(nrPola, {SignaturePath()})) {
      // Unlike the other returns, the signature box stays empty.
      polaFormul->SetWynikTekst(QString());
    } else if (PersonIsOneOf(nrPola,
                             {PCFC("PITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow.Kwota"),
                              PCFC("PITCFC_ZagrSpolkaKontrolowana."
                                   "PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow.Procent")})) {
      ShowTwoDecimals(*polaFormul, nrPola);
    }
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc&) const override {
    return {QStringLiteral("2A0FAB2E-9891-497f-881F-D8A46272B1A5")};
  }

 protected:
  QString Description(TPITFormulCalc& Calc) const override {
    // The year, as the other returns of a set are named, then the company's
    // name 21 and the period from 4 to 5; a part not typed yet leaves its
    // word out too.
    QStringList parts;
    const auto part = [&Calc, &parts](const char* word, std::uint16_t nr) {
      const QString text = Calc.GetTekst(nr).trimmed();
      if (!text.isEmpty()) parts.append(QString::fromLatin1(word) + text);
    };
    part("", 21);
    part("od ", 4);
    part("do ", 5);
    const QString head = QStringLiteral("PIT-CFC - ") + QString::number(kTaxYear);
    return parts.isEmpty() ? head : head + QStringLiteral(", ") + parts.join(u' ');
  }
  bool ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola,
                  std::intptr_t& Answer) const override {
    switch (NrPola) {
      case 6:  // the tax office
        Answer = TaxOfficeList(Calc);
        return true;
      case 11:  // the taxpayer's country
      case 24:  // the company's country
        Answer = Calc.TworzTabWyboru(DajSpisPanstw(false).data(), IleSpisPanstw(false) + 1);
        return true;
      case 22:  // the country code of the company's identification number
        Answer =
            Calc.TworzTabWyboru(DajSpisKodowPanstw(false).data(), IleSpisKodowPanstw(false) + 1);
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITCFC_2::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                     TPolaFormulVaxoCalc*,
                                                                     int IndexZal) {
  if (!zestaw) return nullptr;
  // Only a copy made for the spouse is the spouse's: a PIT-CFC under any
  // other alias (the project's symbol when it was added from the list of
  // forms, say) belongs to the taxpayer, who may be the only person of the
  // set.
  const QString spouses = ReplaceNumberPlaceholder(QStringLiteral("PCFC_2_M_Z%n"), IndexZal + 1);
  vaxo::IPtr<vaxo::IDataTransferPITCFC> pit;
  zestaw->GetPITCFC(CzyWlasnyAlias(spouses) ? vaxo::kogo_malzonka : vaxo::kogo_podatnika, IndexZal,
                    true, &pit);
  return pit;
}

const TFormModule* PitCFC_2Module() {
  static const TPitCFC_2Module module;
  return &module;
}

}  // namespace app
