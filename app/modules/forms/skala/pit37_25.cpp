#include "app/modules/forms/skala/pit37_25.h"

#include "app/modules/library/calc_library.h"
#include "app/modules/year/country_tables.h"

namespace app {

namespace {

const QString kPit37Alias = QStringLiteral("PIT37_25");

const TScalePaths& Pit37Paths() {
  static const TScalePaths paths(QStringLiteral("PIT37"));
  return paths;
}

TFormModuleIdentity Pit37Identity() {
  TFormModuleIdentity id;
  id.ProjectSymbol = kPit37Alias;
  id.FileName = kPit37Alias;
  id.DocGroup = QStringLiteral("PIT37");
  id.ShortCaption = QStringLiteral("PIT-37(24)(za 2017)");
  id.DocCaption = QStringLiteral(
      u"PIT-37(24)(za 2017) Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) w "
      u"roku podatkowym");
  id.TopicGroup = TopicGroupUS();
  id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
  id.Aktualnosc = 240;
  id.ShortCaption2 = QStringLiteral("PIT-37");
  return id;
}

}  // namespace

void TPolaFormulPIT37_25::CreateLinks() {
  // The PIT-37 address ends with the postal code.
  const TScalePaths& p = Pit37Paths();
  CreateScaleLinks(*this, p,
                   {kPit37Alias, p.Surname(), p("Podatnik.AdresOsobyFizycznej.KodPocztowy.Tekst"),
                    p.SpouseSurname(), p("Malzonek.AdresOsobyFizycznej.KodPocztowy.Tekst")});
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT37_25::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                     TPolaFormulVaxoCalc*, int) {
  return ScaleMainForm(zestaw, *this, kPit37Alias, vaxo::rp_PIT37);
}

TPit37_25Module::TPit37_25Module() : TScaleReturnModule(Pit37Identity(), QStringLiteral("PIT37")) {}

std::unique_ptr<TPITFormulCalc> TPit37_25Module::NewCalc() const {
  return std::make_unique<TPolaFormulPIT37_25>();
}

QStringList TPit37_25Module::DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const {
  // The sections the movement goes through follow who files: one person or
  // both, and the spouse's parts only where the settlement has them.
  const TScalePaths& p = Pit37Paths();
  vaxo::IPtr<vaxo::IDataTransferForm> form = Calc.MainForm();
  const auto is = [&](const QString& path) {
    return TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form.get(), path);
  };
  const bool one = is(p.Individually()) || is(p.SingleParent());
  const bool deceased = is(p.WithDeceasedSpouse());
  const bool living = is(p.WithLivingSpouse());
  const bool spousePITD = is(p.SpousePITD());
  const int kind = SettlementKind(Calc);
  const bool spouses = kind == vaxo::rrMalzonkowRazem || kind == vaxo::rrMalzonkowOsobno;
  QStringList keys;
  const auto add = [&](bool when, const char* key) {
    if (when) keys.append(QString::fromLatin1(key));
  };
  add(one, "06FBC973-6BC1-4222-85E3-D0E2F31454E6");
  add(one && !spouses, "DAA9C4B2-E06E-46f8-A09E-BC998F93B9F9");
  add(one, "C975664A-08CC-4d9f-AF32-4BE6EAFEB003");
  add(!one, "608C0E18-FFD4-4a58-887A-AB630D00F8AE");
  add(!one && !spouses, "58844E97-94D8-43cf-B5BA-02CEACF03825");
  add(!one, "BDD82124-2602-4536-849D-77624173D971");
  add(!one && !deceased && kind == vaxo::rrMalzonkowRazem, "8C4F8E95-8C99-4e43-93BD-901E294C39D2");
  add(!one && !deceased, "CB2FDB84-1163-43a2-82ED-0A4E8E89DD24");
  add(true, "87533F53-B5AA-49f5-9931-C705B00BB737");
  add(one, "7DE8805A-B20F-41ec-9DC2-AD03B93040E1");
  add(!one, "0DB8CCC6-465E-4bb0-8593-CA0EAEEE1B08");
  add(!one, "B7916689-4DDA-43cd-A965-403DEC019674");
  add(true, "BA7386D3-7291-4057-A98B-90061C2C893C");
  add(one, "CAAB86AC-825F-474f-81EF-A3DF41A5C6FC");
  add(!one, "16D9B10A-96FC-4a83-BF26-92D5E1082743");
  add(true, "72F54F34-0EE3-4aad-8B17-95DEDDE82C50");
  add(spousePITD, "C6A5CE2D-9ED6-490f-9214-52820A3FCE1A");
  add(true, "1A668FBF-E6C4-400c-B9A6-43DF7B3BBA09");
  add(living, "1E209C6F-E1F6-4254-BE3C-894279B53ACE");
  add(true, "5589C2A7-0315-4964-889D-43537634F179");
  add(living, "1B0D9ABD-300F-47a6-B3A0-DAB29E7300FF");
  add(true, "C493B93F-7BA3-479b-BE8E-7F52AA8579A7");
  add(!one && !deceased, "F5AD3E4E-BB58-4911-8DC2-FAA1C9A4CA24");
  add(true, "FC4595C5-CB1E-4387-A965-A92B74D48767");
  return keys;
}

QString TPit37_25Module::DescriptionHead(TPITFormulCalc&) const { return QStringLiteral("PIT-37"); }

bool TPit37_25Module::ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                 std::intptr_t& Answer) const {
  if (TScaleReturnModule::ChoiceList(Calc, NrPola, Answer)) return true;
  if (NrPola == 0 ||
      GetUtilsGlobalRec().FindNum(Pit37Paths()("PIT37_KrajSiedzibyBankuOddz.Tekst")) != NrPola)
    return false;
  // The bank abroad: every country but Poland, after the title row.
  Answer = Calc.TworzTabWyboru(DajSpisPanstw(true).data(), IleSpisPanstw(true) + 1);
  return true;
}

const TFormModule* Pit37_25Module() {
  static const TPit37_25Module module;
  return &module;
}

}  // namespace app
