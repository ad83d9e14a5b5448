/*
 * Implements the two annexes of the PIT-28, one for activity in the person's own name and one for
 * partnerships. The modules share a base that guards formatting and builds the caption, and a
 * template that ties a module to its context class. Each context gets its library form from the
 * parent return, links its fields into the group of the taxpayer or the spouse by its alias, and
 * takes its movement order from pairs of keys. The second keys depend on the parent: they drop out
 * when the return above is a PIT-28S, so the annex has to be able to reach its parent's form.
 */
#include "app/modules/forms/lump_sum/pit28_annexes.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/forms/lump_sum/p28_21.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/copy_placeholders.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

namespace {

using vaxo::IPtr;

// The PIT-28 interface of the library form of the annex's return; nil
// unless the return is a PIT-28.
IPtr<vaxo::IDataTransferPIT28> Pit28OfParent(TPolaFormulVaxoCalc* Parent) {
  // The cast is to the PIT-28 family, not to one version, and it also turns a null parent into
  // null, so the line below may use Parent freely.
  if (!dynamic_cast<TPolaFormulPIT28*>(Parent)) return nullptr;
  const IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  // The form is tested before it is asked for the interface, since a return can exist without its
  // library form.
  return form ? form.As<vaxo::IDataTransferPIT28>() : nullptr;
}

// Whether the annex hangs on a plain PIT-28 (without a return it counts as
// one).
bool OwnerIsPlainPit28(TPolaFormulVaxoCalc& Annex) {
  // A missing parent and a parent without a form both end as a null form, which JestZwyklyPIT28
  // reads as plain; the annex then offers its full order.
  TPolaFormulVaxoCalc* owner = Annex.ParentCalc();
  const IPtr<vaxo::IDataTransferForm> form = owner ? owner->MainForm() : nullptr;
  return JestZwyklyPIT28(form.get());
}

// The person's group of an annex copy: "1" under its own alias (the
// taxpayer's copy of that number), else "2".
QString Pit28AnnexGroup(const TPolaFormulVaxoCalc& Annex, const char* AliasPattern, int Copy) {
  // The copy number is put into the pattern first, so copy 2 of "PIT28A_Z%n" is compared as
  // "PIT28A_Z2". The alias must match for that very number: a wrong copy number would send the
  // taxpayer's annex into group "2".
  return Annex.CzyWlasnyAlias(ReplaceNumberPlaceholder(QString::fromLatin1(AliasPattern), Copy))
             ? QStringLiteral("1")
             : QStringLiteral("2");
}

// Holds what the two annexes have in common. A derived module supplies the first word of its field
// paths, the head of its caption and its own Format.
class TPit28AnnexModule : public TFormModule {
 public:
  TPit28AnnexModule(TFormModuleIdentity Identity, QString FirstWord, QString DescriptionHead)
      : TFormModule(std::move(Identity)),
        FFirstWord(std::move(FirstWord)),
        FDescriptionHead(std::move(DescriptionHead)) {}

  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    // Overrides of Format take a reference and a real field number, and this guard is what lets
    // them go without tests of their own.
    if (!polaFormul || nrPola == 0) return;
    Format(*polaFormul, nrPola);
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    if (Nr == ir_DefCaption) {
      // The caption is made of field values, so without a context the answer stays empty. With
      // one, a PIT-28/A for 2017 reads "PIT-28/A - 2017, Surname First".
      if (!PolaFormul) return TInfoAnswer();
      // Year 2, surname 3 and first name 4 on both annexes.
      return PolaFormul->TworzOpis(
          FDescriptionHead + QStringLiteral(" - ") + QString::number(PersonYearOf(*PolaFormul, 2)) +
          QStringLiteral(", ") + PolaFormul->GetTekst(3) + u' ' + PolaFormul->GetTekst(4));
    }
    // Questions other than the caption go to the base module.
    return TFormModule::Info(Nr, PolaFormul, NrPola);
  }

  void* FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                   TFormulEditManager* EditManager, TFormulField* Field) const override {
    // No OPP on the annexes.
    return PersonFieldEvent(id, FormulWindow, FormulCalc, EditManager, Field, QString(), QString());
  }

 protected:
  // With the first word "PIT28A" the tail "Rok.Rok" becomes "PIT28A.Rok.Rok", so a derived module
  // can name the fields both annexes have by their common tail.
  QString Path(const char* Tail) const { return FFirstWord + u'.' + QString::fromLatin1(Tail); }
  // Reached through Formatowanie, after its guard. An override changes the fields it knows and
  // leaves the others as they are.
  virtual void Format(TPITFormulCalc& Calc, std::uint16_t NrPola) const = 0;

 private:
  QString FFirstWord;
  QString FDescriptionHead;
};

// An annex module whose context is of class TCalc, which gives the
// movement order itself.
template <class TCalc>
class TPit28AnnexModuleOf : public TPit28AnnexModule {
 public:
  using TPit28AnnexModule::TPit28AnnexModule;
  // TCalc is both the class created here and the class DoFieldsOrder casts to, so the two cannot
  // drift apart in a derived module.
  std::unique_ptr<TPITFormulCalc> NewCalc() const override { return std::make_unique<TCalc>(); }
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override {
    auto* calc = dynamic_cast<TCalc*>(&Calc);
    // A context of another class gives an empty order.
    return calc ? calc->DoFieldsOrder() : QStringList();
  }
};

// Fills in the parts of the identity that the annexes share; the caller still has to set the
// captions and Aktualnosc.
TFormModuleIdentity Pit28AnnexIdentity(const char* Symbol, const char* Group) {
  TFormModuleIdentity id;
  id.ProjectSymbol = QString::fromLatin1(Symbol);
  // Copied from the symbol, so the symbol must be set before this line.
  id.FileName = id.ProjectSymbol;
  id.DocGroup = QString::fromLatin1(Group);
  id.TopicGroup = TopicGroupUS();
  id.TopicSubgroup = QStringLiteral(u"Podatek dochodowy - PIT\\Załączniki");
  return id;
}

class TPit28A_18Module : public TPit28AnnexModuleOf<TPolaformulP28A_18> {
 public:
  TPit28A_18Module()
      : TPit28AnnexModuleOf(Own(), QStringLiteral("PIT28A"), QStringLiteral("PIT-28/A")) {}
  // Static, because the base constructor needs the identity before this object exists.
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id = Pit28AnnexIdentity("P28A_18", "PIT28A");
    id.ShortCaption = QStringLiteral("PIT-28/A(17)(za 2017)");
    id.DocCaption = QStringLiteral(
        u"PIT-28/A(17)(za 2017) Informacja o przychodach podatnika z działalności prowadzonej na "
        u"własne nazwisko oraz z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
        u"podobnym charakterze");
    id.Aktualnosc = 170;
    id.ShortCaption2 = QStringLiteral("PIT-28/A");
    return id;
  }

 protected:
  // The identifier is the one field of this annex with a display of its own.
  void Format(TPITFormulCalc& Calc, std::uint16_t NrPola) const override {
    if (PersonIsOneOf(NrPola, {Path("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")}))
      ShowIdentifierWithoutDashes(Calc, NrPola, true);
  }
};

class TPit28B_15Module : public TPit28AnnexModuleOf<TPolaformulP28B_15> {
 public:
  TPit28B_15Module()
      : TPit28AnnexModuleOf(Own(), QStringLiteral("PIT28B"), QStringLiteral("PIT-28/B")) {}
  // Called while the base is still to be constructed, so it must not touch members of the object.
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id = Pit28AnnexIdentity("P28B_15", "PIT28B");
    id.ShortCaption = QStringLiteral("PIT-28/B(14)(za 2017)");
    id.DocCaption = QStringLiteral(
        u"PIT-28/B(14)(za 2017) Informacja o przychodach podatnika z działalności prowadzonej w "
        u"formie spółki (spółek) osób fizycznych");
    id.Aktualnosc = 141;
    id.ShortCaption2 = QStringLiteral("PIT-28/B");
    return id;
  }

 protected:
  void Format(TPITFormulCalc& Calc, std::uint16_t NrPola) const override {
    // The %1 stands for the number of the partnership block. A call of arg returns a new string
    // and leaves the pattern whole, so it can be filled with 1 and with 2 in turn: arg(1) ends in
    // "Spolki[1].", and the field name follows it.
    const QString spolka =
        QStringLiteral("PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[%1].");
    // The NIPs of the person and of the partnerships are written without
    // dashes whatever their shape.
    if (PersonIsOneOf(NrPola, {Path("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                               spolka.arg(1) + QStringLiteral("PIT28B_NIPSP.Tekst"),
                               spolka.arg(2) + QStringLiteral("PIT28B_NIPSP.Tekst")}))
      ShowIdentifierWithoutDashes(Calc, NrPola, false);
    else if (PersonIsOneOf(NrPola, {spolka.arg(1) + QStringLiteral("PIT28B_Udzial.Procent"),
                                    spolka.arg(2) + QStringLiteral("PIT28B_Udzial.Procent")}))
      ShowTwoDecimals(Calc, NrPola);
  }
};

}  // namespace

// --- PIT-28/A ---------------------------------------------------------------------------

IPtr<vaxo::IDataTransferForm> TPolaformulP28A_18::GetMainForm(vaxo::IDataTransferSet*,
                                                              TPolaFormulVaxoCalc* ParentCalc,
                                                              int IndexZal) {
  // The index is stored after this guard, so a refused call leaves the previous FIndexZal in
  // place. A parent that is not a PIT-28 is refused later, when the index has already been taken
  // over.
  if (IndexZal < 0 || !ParentCalc) return nullptr;
  FIndexZal = IndexZal;
  const IPtr<vaxo::IDataTransferPIT28> pit28 = Pit28OfParent(ParentCalc);
  if (!pit28) return nullptr;
  IPtr<vaxo::IDataTransferPIT28A> annex;
  // The parent's own form is asked for the annex, so the annex belongs to the person of the return
  // it hangs on and no person is passed.
  pit28->GetDataTransferPIT28A(IndexZal, true, &annex);
  return annex;
}

void TPolaformulP28A_18::CreateLinks() {
  // Runs once per context. If the count check below raises, no link has been added yet, so a later
  // call passes this test and checks again.
  if (FieldLinkList().Count() != 0) return;
  // A library with another number of revenue groups than this form raises
  // here, and the annex stays without links.
  GetUtilsGlobalRec().CheckCount(QStringLiteral("PIT28A.PIT28A.Przych%N_ID"), 1);
  // The copy number serves twice: it completes the alias that tells the taxpayer's annex from the
  // spouse's, and it numbers the group of the activity further down.
  const int copy = nrPIT28A();
  const QString g = Pit28AnnexGroup(*this, "PIT28A_Z%n", copy);
  // The identifier carries the symbol NIP_PESEL and is therefore linked on its own, in the same
  // person's group as the name, birth date and year after it.
  AddLinksEx({QStringLiteral("PIT28A.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")}, true,
             {QStringLiteral("NIP_PESEL")}, g);
  AddLinks({QStringLiteral("PIT28A.Rok.Rok"),
            QStringLiteral("PIT28A.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
            QStringLiteral("PIT28A.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
            QStringLiteral("PIT28A.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data")},
           g);
  // The kind and place of the activity, joined with the same activity of
  // the other forms.
  AddLinks({QStringLiteral("PIT28A.PIT28A_Rodzaj.Tekst"),
            QStringLiteral("PIT28A.PIT28A_MiejsceProwadzenia.Tekst")},
           GrupaBlokuZalacznika(g, QStringLiteral("_DG28"), copy, 1, 1));
}

QStringList TPolaformulP28A_18::DoFieldsOrder() {
  // Ten pairs, the last without a second key: 19 keys under a plain PIT-28 and 10 under a PIT-28S.
  return KluczeKolejnosci(
      {
          {"F1B1EEEC-55B7-4a03-B298-B4E53DFEECE1", "4D6434D5-C287-4beb-B99E-67CC53F38F31"},
          {"C63F854F-9C40-4cd9-82E6-2CD66F2AC4DA", "B4D4A3E4-EB40-4559-8D01-C719369AA9B3"},
          {"64DDAB25-CC42-43fe-A1E6-3CEF6C78D9E3", "4EF92FFC-FBB3-45f5-8DC0-DFFFF2220CD5"},
          {"BA2CD4D6-53DE-4ef6-A73B-11CD7C3D4417", "558F87B9-6E54-4156-AB8F-B6D875BABFD7"},
          {"7992EC06-F658-47a4-9959-3EA9EE7FD90D", "F6AADCDD-EEC6-4bec-9DE7-381732B9E0BC"},
          {"184DA08C-A108-41f7-A24A-3CACE8E42CEB", "11C4FA7A-C522-46c7-A63C-A635B56544C1"},
          {"12E5FF71-4490-44e4-9FF8-F9B578CF2AB3", "99541B43-439B-4d02-9C1D-2C4F4ACE6501"},
          {"225BEBB0-4591-447e-AF01-8C05358FF330", "5B669561-18BB-430e-B1FD-DD4764DF8991"},
          {"43575E97-B4B3-46d8-823B-216A2579BBC1", "F65FF832-2F13-4b04-925F-7804B7EBB7D2"},
          {"757A07C3-DABE-48bf-9A1C-C5226D46C701", nullptr},
      },
      OwnerIsPlainPit28(*this));
}

// --- PIT-28/B ---------------------------------------------------------------------------

IPtr<vaxo::IDataTransferForm> TPolaformulP28B_15::GetMainForm(vaxo::IDataTransferSet*,
                                                              TPolaFormulVaxoCalc* ParentCalc,
                                                              int IndexZal) {
  // As on the PIT-28/A, a negative index or a missing parent changes nothing in the context.
  if (IndexZal < 0 || !ParentCalc) return nullptr;
  FIndexZal = IndexZal;
  const IPtr<vaxo::IDataTransferPIT28> pit28 = Pit28OfParent(ParentCalc);
  // The call below needs the PIT-28 interface, so another kind of return, or one without a library
  // form, gives no annex.
  if (!pit28) return nullptr;
  IPtr<vaxo::IDataTransferPIT28B> annex;
  pit28->GetDataTransferPIT28B(IndexZal, true, &annex);
  return annex;
}

void TPolaformulP28B_15::CreateLinks() {
  // A second call would link the same fields again, so it stops here once links exist.
  if (FieldLinkList().Count() != 0) return;
  // The two partnership blocks are linked by fixed field numbers below, so the library must have
  // exactly as many blocks. The check comes before the first link so that a mismatch leaves none
  // half made.
  GetUtilsGlobalRec().CheckCount(
      QStringLiteral("PIT28B.PIT28B.DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki%N"), 2);
  const int copy = nrPIT28B();
  // The person's data below go straight into this group, and the partnership groups are derived
  // from it, so the partnerships of the two spouses stay apart.
  const QString g = Pit28AnnexGroup(*this, "PIT28B_Z%n", copy);
  // Identifier 1, year 2, surname 3, first name 4, birth date 5; each
  // partnership's name and NIP (7 and 8, 36 and 37) are joined with the
  // same partnership of the other forms.
  AddLinksEx({1}, true, {QStringLiteral("NIP_PESEL")}, g);
  // No symbols are passed here; the identifier above is the one linked field that has one.
  AddLinksEx({2, 3, 4, 5}, false, {}, g);
  // Differs from the "_DG28" of the PIT-28/A, which keeps partnerships from being joined with
  // activities in the person's own name.
  const QString tag = QStringLiteral("_SPDG28");
  // The two calls differ in the last argument, the block within the copy: 1 for fields 7 and 8, 2
  // for fields 36 and 37. With the same number both partnerships would share one group, and the
  // name typed for one would be joined with the other.
  AddLinksEx({7, 8}, false, {}, GrupaBlokuZalacznika(g, tag, copy, 2, 1));
  AddLinksEx({36, 37}, false, {}, GrupaBlokuZalacznika(g, tag, copy, 2, 2));
}

QStringList TPolaformulP28B_15::DoFieldsOrder() {
  // Here there are 31 pairs, the last without a second key: 61 keys under a plain PIT-28 and 31
  // under a PIT-28S. The order is read from the parent when this is called and nothing is kept
  // between calls.
  return KluczeKolejnosci(
      {
          {"C4161AEC-42F8-41cf-9B8C-B09C99E70E96", "492A0CF8-D054-4a54-BC9C-C94BFEE1B025"},
          {"D32AAFC7-659A-4371-856F-865F606BE3F7", "B45D38B6-1D19-493c-9F23-4679FE83CD58"},
          {"D17A2EC8-7244-433d-9A77-9C92BD636B03", "1913FDBE-D4DB-41e7-ACD2-DADD4B040158"},
          {"415B2B39-C90F-49b2-B3AA-54623F75B4F2", "080ECA28-52B2-40ee-A4A3-C3A1720E6969"},
          {"7DBD19EF-84CA-4e8a-8D25-EA084BECDBAF", "7D50697D-8CBF-4a65-BEC9-EF8D8FBA0A5D"},
          {"FC5C170B-AA1B-4902-9D76-4E508A84C12B", "C551647E-BAC8-4b5d-89F3-486EE48F3962"},
          {"B7383E4B-0CEA-4454-B1D5-DB2CD336BEB3", "7DC64E85-0DF9-429d-A5D8-71A828231572"},
          {"84E5B433-FBE4-49ef-9504-3B0A1752DF67", "B5C7BF54-4BDC-449c-83FF-69FF9B99BD64"},
          {"46656401-C6AA-4d85-9B4A-45739C80CEBD", "F364DD58-815B-435a-80A4-36A9CD5EF26E"},
          {"B2836E91-48C4-4496-8A47-49BB378266C6", "EBBEA32D-147A-4a6d-A682-FD65E40238DB"},
          {"B4FDC927-7200-4706-BD6E-95C4B787598A", "D02F88E0-985E-474e-BA61-452850E271A2"},
          {"7D46381D-4083-469f-9BE0-DF0911F34D10", "8242ED86-D86B-4f85-B76B-72ADAB098BDE"},
          {"C4591A26-1CD0-4c7b-8D48-37A910A961CD", "60A2674C-2CC2-4d22-BE28-9A1E89AAD908"},
          {"924C3395-4E44-4492-9818-B10FE877C58B", "F1C0CF4F-1CD4-4ef4-A6D5-0732C2CBE8D2"},
          {"EBFCF23C-CF30-44f9-AB88-16E77C3DBA70", "1F5AA7D1-00B9-440f-9397-799D1C8F6F46"},
          {"C95588DF-2160-45ea-B30D-912913E11239", "712664DE-06FA-4452-899A-8F66FEDBEC7E"},
          {"225CDEFC-1170-428e-BF77-33A5A7C50E0B", "2EBCB6BA-CCB8-4d90-B0A7-B6C7115936AE"},
          {"82754AAF-420C-4141-9CCC-71881BFEBABF", "34A410C5-16E3-4486-A610-D56497D35F26"},
          {"917148AF-5AED-4b68-BD63-B44070E82DFD", "0FB4B8B5-7222-48e2-8CC2-4A1E446C1143"},
          {"9FEFB253-FBF6-411b-B618-DA95E85ABEAD", "F063CDCA-3B3C-4636-B20D-7C09CFBF7CB2"},
          {"294F2B05-E8A8-4c47-8EE7-997526C954F3", "257537E3-39ED-4363-B4F8-DD922E41F6F5"},
          {"FB7BF608-651D-492f-A27E-9DF8FC61AAE9", "BD35D5A0-DA91-4d4b-BEBF-4187861DF4A1"},
          {"001A2249-42C8-4ba9-8087-538D629EB8A6", "703542B2-270C-494a-A4A6-6C810EFB3795"},
          {"D21324F0-18DA-4a44-81FB-EBAF473083F7", "A401408B-1796-4652-BECE-19414DBB22EC"},
          {"96AE020C-67AB-4881-871B-CEC5BB6EC4D2", "0762BE11-88CD-488d-8861-98B590BF20A6"},
          {"FF25635B-272C-464a-992A-6B770507D55B", "30ACABE6-ABB4-4b11-9C5D-2824FEA9730A"},
          {"D036ED25-1287-4cce-ADA2-48FCF3E9EE4F", "BE9609A3-37FE-41db-A731-4D1F366A2788"},
          {"99D40D38-9718-42ec-84DA-2BCEB325ECB0", "473D6A73-8152-4aab-B823-DB1983C72FFE"},
          {"861E190D-2476-454c-93B7-82822178EA3F", "EC187C83-24BE-48ee-927B-D7DDD72C7C45"},
          {"9149EEF3-F93E-443d-9785-27F08A8C623C", "91B9D3F8-9E80-4cb9-8BBD-A21A82EF5228"},
          {"B70EDCE1-E22B-4202-A57C-4C8157C576F5", nullptr},
      },
      OwnerIsPlainPit28(*this));
}

const TFormModule* Pit28A_18Module() {
  // Created at the first call and never destroyed before the program ends, so the pointer may be
  // kept.
  static const TPit28A_18Module module;
  return &module;
}

const TFormModule* Pit28B_15Module() {
  // One module object serves all copies of the annex; what belongs to a copy lives in the context
  // that NewCalc makes.
  static const TPit28B_15Module module;
  return &module;
}

}  // namespace app
