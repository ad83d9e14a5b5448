/*
 * Supplies two one-person returns that share their formatting, description and identity building,
 * and differ in symbol, captions, calc class and field order. A module object answers for the form
 * version and creates its calc through NewCalc; the calc then makes its own links and finds its
 * data form in the transfer set. Whether a calc belongs to the taxpayer or the spouse is decided
 * by testing its alias against the module's symbol, and the same test picks both the link group
 * and the data form, so the two must stay in step. CreatePersonReturnLinks is also open to other
 * one-person returns.
 */
#include "app/modules/forms/other_returns/capital_returns.h"

#include <vector>

#include "app/document/fields/formul_field.h"
#include "app/modules/library/calc_library.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

namespace {

// Each alias serves as project symbol, file name and the mark of the taxpayer's own form in
// CzyWlasnyAlias, so changing it touches all three.
const QString kPit38Alias = QStringLiteral("PIT38_13");
const QString kPit39Alias = QStringLiteral("PIT39_9");

// PIT-38 and PIT-39 differ in their first word, captions and grade.
class TCapitalReturnModule : public TPersonReturnModule {
 public:
  // Head only opens the description; FirstWord goes to the base class.
  TCapitalReturnModule(TFormModuleIdentity Identity, QString FirstWord, QString Head)
      : TPersonReturnModule(std::move(Identity), std::move(FirstWord)), FHead(std::move(Head)) {}

  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    // Position 0 is no field, and without a calc there is nowhere to put the result.
    if (!polaFormul || nrPola == 0) return;
    if (nrPola == 600) {
      // The document number is shown as typed, small letters included.
      const QString text = polaFormul->GetTekst(nrPola);
      if (!text.isEmpty()) polaFormul->SetWynikTekst(text);
    } else if (PersonIsOneOf(nrPola, {Path("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")})) {
      ShowIdentifierWithoutDashes(*polaFormul, nrPola, true);
    } else if (PersonIsOneOf(nrPola, {SignaturePath()})) {
      // The signature position is given a single space, whatever it holds.
      polaFormul->SetWynikTekst(QStringLiteral(" "));
    }
  }

 protected:
  // For the year 2018 this gives "PIT-38 - ", the surname, a space, the first name and " za rok
  // 2018". Empty fields are not skipped, so their separators remain.
  QString Description(TPITFormulCalc& Calc) const override {
    return FHead + QStringLiteral(" - ") +
           Calc.GetTekst(PersonNum(Path("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"))) +
           u' ' + Calc.GetTekst(PersonNum(Path("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"))) +
           QStringLiteral(" za rok ") + Calc.GetTekst(PersonNum(Path("Rok.Rok")));
  }

 private:
  QString FHead;
};

// The char arguments are read as Latin-1, so captions with Polish letters must not come in through
// them; the long title is a UTF-16 literal for that reason. ShortCaption2 may be null, and the
// field then keeps its default.
TFormModuleIdentity CapitalIdentity(const QString& Symbol, const char* Group, const char* Caption,
                                    int Aktualnosc, const char* ShortCaption2) {
  TFormModuleIdentity id;
  id.ProjectSymbol = Symbol;
  id.FileName = Symbol;
  id.DocGroup = QString::fromLatin1(Group);
  id.ShortCaption = QString::fromLatin1(Caption);
  id.DocCaption =
      id.ShortCaption + QStringLiteral(
                            u" Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) "
                            u"w roku podatkowym");
  id.TopicGroup = TopicGroupUS();
  id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
  id.Aktualnosc = Aktualnosc;
  if (ShortCaption2) id.ShortCaption2 = QString::fromLatin1(ShortCaption2);
  return id;
}

class TPit38_13Module : public TCapitalReturnModule {
 public:
  TPit38_13Module()
      : TCapitalReturnModule(
            // PIT-38 gives no display name of its own.
            CapitalIdentity(kPit38Alias, "PIT38", "PIT-38(12)(za 2017)", 120, nullptr),
            QStringLiteral("PIT38"), QStringLiteral("PIT-38")) {}
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPIT38_13>();
  }
  // The order is a single key that does not depend on the form's contents, so the calc is ignored.
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc&) const override {
    return {QStringLiteral("20A359A3-1F02-4046-9755-E4F0EC550218")};
  }
};

class TPit39_9Module : public TCapitalReturnModule {
 public:
  TPit39_9Module()
      : TCapitalReturnModule(
            CapitalIdentity(kPit39Alias, "PIT39", "PIT-39(8)(za 2017)", 80, "PIT-39"),
            QStringLiteral("PIT39"), QStringLiteral("PIT-39")) {}
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPIT39_9>();
  }
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc&) const override {
    return {QStringLiteral("E3D256BD-6431-4387-BBE2-CF74F02A4B2A")};
  }
};

}  // namespace

void CreatePersonReturnLinks(TPITFormulCalc& Calc, const QString& FirstWord, const QString& Last,
                             bool OwnForm) {
  // Links are made once per calc: if it has any already, a repeated call adds nothing and doubles
  // nothing.
  if (Calc.FieldLinkList().Count() != 0) return;
  // The group keeps the two spouses' data apart, so a taxpayer's surname is not joined with the
  // spouse's.
  const QString g = OwnForm ? QStringLiteral("1") : QStringLiteral("2");
  const auto path = [&](const char* tail) { return FirstWord + u'.' + QString::fromLatin1(tail); };
  Calc.AddLinksEx(
      std::vector<int>{PersonNum(path("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"))}, true,
      {QStringLiteral("NIP_PESEL")}, g);
  Calc.AddLinksEx(std::vector<int>{PersonNum(path("Rok.Rok")),
                                   PersonNum(path("UrzadAdresowaniaZeznRocznPIT.Tekst"))},
                  false, {}, g);
  std::vector<int> range;
  const int last = PersonNum(Last);
  // Walks position numbers, not paths, and includes Last: with the surname at 7 and Last at 9 it
  // links 7, 8 and 9. It relies on the identification positions being numbered in one run; a Last
  // before the surname gives an empty range.
  for (int n = PersonNum(path("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")); n <= last; ++n)
    range.push_back(n);
  Calc.AddLinksEx(range, false, {}, g);
  // Keeps small letters in the document number as it is typed, which Formatowanie then shows
  // unchanged. A form may lack position 600.
  if (TFormulField* nr = Calc.GetDajPole(600)) nr->SetNoUpperCase(true);
}

// The linked range ends at the postal code here, while PIT-39 ends at the post office, because
// Last follows each form's own layout.
void TPolaFormulPIT38_13::CreateLinks() {
  CreatePersonReturnLinks(*this, QStringLiteral("PIT38"),
                          QStringLiteral("PIT38.AdresOsobyFizycznej.KodPocztowy.Tekst"),
                          CzyWlasnyAlias(kPit38Alias));
}

// The module's own alias selects the taxpayer's form, any other alias the spouse's. The parent
// calc and the copy index are ignored, as each person has one such return. The result stays empty
// unless GetPIT38 fills it, so callers must allow for null.
vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT38_13::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                     TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPIT38> pit;
  zestaw->GetPIT38(CzyWlasnyAlias(kPit38Alias) ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, true,
                   &pit);
  return pit;
}

void TPolaFormulPIT39_9::CreateLinks() {
  CreatePersonReturnLinks(*this, QStringLiteral("PIT39"),
                          QStringLiteral("PIT39.AdresOsobyFizycznej.Poczta.Tekst"),
                          CzyWlasnyAlias(kPit39Alias));
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT39_9::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                    TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPIT39> pit;
  zestaw->GetPIT39(CzyWlasnyAlias(kPit39Alias) ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, true,
                   &pit);
  return pit;
}

// Built at the first call and kept until the program ends, so the pointer may be held; each call
// returns the same object.
const TFormModule* Pit38_13Module() {
  static const TPit38_13Module module;
  return &module;
}

const TFormModule* Pit39_9Module() {
  static const TPit39_9Module module;
  return &module;
}

}  // namespace app
