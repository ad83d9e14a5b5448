// The generated form resources as the binding to the library form reads
// them, through the library file as the program loads it: the field-order
// list of a form gives a movement order that follows the printed form, and
// every box with sub-fields finds its sub-field editor under the name the
// binding looks up.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUuid>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/source_element.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/codepage1250.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/document_container.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace generated_form_binding_test {

using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

// The line of a form's field-order list as a module names it: the GUID the
// list of the form's symbol is stored under.
QString FieldOrderLine(const QString& symbol) {
  return QUuid::createUuidV5(QUuid(), QStringLiteral("FO/") + symbol)
      .toString(QUuid::WithoutBraces);
}

vaxo::TKogoDanePIT gWho = vaxo::kogo_podatnika;

// A module of a generated form: its library form is the taxpayer's or the
// spouse's PIT-37.
class TGeneratedFormCalc : public TPolaFormulVaxoCalc {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set, TPolaFormulVaxoCalc*,
                                                  int) override {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    Set->GetPITSkala(FWho, true, vaxo::rp_PIT37, &pit);
    return pit;
  }

 private:
  vaxo::TKogoDanePIT FWho = gWho;
};

QString gProjectSymbol;

struct GeneratedFormBinding : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void Open(const QString& stem, vaxo::TKogoDanePIT who) {
    // The spouse's own form is that of a return each spouse files.
    const std::uint8_t kind =
        who == vaxo::kogo_malzonka ? vaxo::rrMalzonkowOsobno : vaxo::rrPodatnika;
    gProjectSymbol = stem;
    gWho = who;
    ResetFormulUnitRegistry();
    RegisterFormulUnit(
        [](std::uint16_t nr, std::uint16_t changed, TPITFormulCalc* c) {
          if (auto* b = dynamic_cast<TPolaFormulVaxoCalc*>(c)) b->Obliczenia(nr, changed);
        },
        nullptr,
        [](std::uint8_t req, TPITFormulCalc*, std::uint16_t) -> TInfoAnswer {
          if (req == ir_ProjectSymbol) return gProjectSymbol;
          return {};
        },
        nullptr, [] { return std::unique_ptr<TPITFormulCalc>(new TGeneratedFormCalc); });
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(kind);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
    doc = std::make_unique<TFormulData>();
    const QStringList lines = ProjectDefinition(stem);
    ASSERT_FALSE(lines.isEmpty()) << stem.toStdString();
    doc->LoadProject(lines, fft_QRD, 1);
    ASSERT_EQ(doc->ProjectSymbol(), stem);
    calc = manager.CreateFormulCalc(doc.get(), false);
    manager.EndCalc();
    binding = dynamic_cast<TGeneratedFormCalc*>(calc.get());
    ASSERT_NE(binding, nullptr);
    ASSERT_TRUE(binding->MainForm());
  }
  void TearDown() override {
    calc.reset();
    doc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
  }

  // Where each printed position stands, by the symbol the library gives its
  // item ("6_1" for the first box of 6).
  struct TPlace {
    QString number;
    int page = 0;
    QRect r;
  };
  std::map<QString, TPlace> PrintedPlaces() const {
    std::map<QString, TPlace> places;
    for (int i = 0; i < doc->Elements().Count(); ++i) {
      TSourceElement* e = doc->Elements().GetSource(i);
      const bool printed =
          (dynamic_cast<TSourceField*>(e) && !e->Hidden) || dynamic_cast<TSourceCheckBox*>(e);
      if (printed)
        places[MakeLongSymbol(e->Symbol(), e->SubSymbol).replace(u'/', u'_')] = {
            e->ExtSymbol, e->PageNum, QRect(e->p1(), e->p2())};
    }
    return places;
  }

  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  std::unique_ptr<TFormulData> doc;
  std::unique_ptr<TPITFormulCalc> calc;
  TGeneratedFormCalc* binding = nullptr;
};

TEST_F(GeneratedFormBinding, ThePIT37FieldOrderFollowsThePrintedForm) {
  for (const auto& [stem, who] : {std::pair{QStringLiteral("PIT37_25"), vaxo::kogo_podatnika},
                                  std::pair{QStringLiteral("PIT37_25_M"), vaxo::kogo_malzonka}}) {
    SCOPED_TRACE(stem.toStdString());
    Open(stem, who);
    TScopedScriptedDialogs dialogs;
    binding->TworzTabKolejnosci(FieldOrderLine(stem) + QStringLiteral("\r\n"));
    EXPECT_TRUE(dialogs->ShownBoxes().empty()) << "the list's resource was not found";
    const QStringList order = binding->LastKolPor();
    const std::map<QString, TPlace> places = PrintedPlaces();
    // The order reads the form as a person does: page by page, and on a
    // page never back to a row above the one before.
    int printed = 0;
    const TPlace* last = nullptr;
    for (const QString& symbol : order) {
      const auto it = places.find(symbol);
      if (it == places.end()) continue;  // a sub-field or a kept, unprinted value
      ++printed;
      const TPlace& here = it->second;
      if (last) {
        EXPECT_GE(here.page, last->page) << here.number.toStdString();
        // Boxes of one row may stand a little higher or lower than each other.
        constexpr int kSameRow = 30;
        if (here.page == last->page) {
          EXPECT_GT(here.r.bottom() + kSameRow, last->r.top())
              << here.number.toStdString() << " above " << last->number.toStdString();
        }
      }
      last = &here;
    }
    EXPECT_GT(printed, 100);
    // The known first and last positions of a taxpayer's PIT-37, field
    // numbers as the library numbers them: 1 the NIP, 6_1 the first box of
    // the way of taxation, 124 the amount for the public-benefit organisation.
    ASSERT_FALSE(order.isEmpty());
    EXPECT_LT(order.indexOf(QStringLiteral("1")), order.indexOf(QStringLiteral("6_1")));
    EXPECT_LT(order.indexOf(QStringLiteral("6_1")), order.indexOf(QStringLiteral("124")));
    TearDown();
  }
}

// The sub-field editor a name stands for: present among the generated
// resources and made for the position.
void ExpectEditor(const QString& name, const QString& number) {
  QStringList text;
  ASSERT_TRUE(LoadResourceToStrings(name, text, &FindGenerated)) << number.toStdString();
  ASSERT_FALSE(text.isEmpty());
  EXPECT_EQ(text.first().trimmed(), QStringLiteral("object TFMXEditorScheme"));
  EXPECT_TRUE(text.join(u'\n').contains(QStringLiteral("'Podpola do poz. ") + number + "'"))
      << number.toStdString();
}

TEST_F(GeneratedFormBinding, BoxesWithSubFieldsFindTheirEditors) {
  // Through the library form: the PIT-37 positions with sub-fields, of the
  // taxpayer's and of the spouse's own form; 57 has none.
  for (const auto& [stem, who] : {std::pair{QStringLiteral("PIT37_25"), vaxo::kogo_podatnika},
                                  std::pair{QStringLiteral("PIT37_25_M"), vaxo::kogo_malzonka}}) {
    SCOPED_TRACE(stem.toStdString());
    Open(stem, who);
    for (const char* nr : {"36", "97", "107", "116"}) {
      TFormulField* field = doc->GetField_(QString::fromLatin1(nr), QString());
      ASSERT_NE(field, nullptr) << nr;
      const QString name = binding->FindFMXResource(field);
      EXPECT_EQ(
          name,
          TPolaFormulVaxoCalc::FMXResourceName(
              stem, QString::fromStdString(
                        binding->MainForm()->FindItem(field->Symbol().toUShort())->GetAnalytic())));
      ExpectEditor(name, QString::fromLatin1(nr));
    }
    EXPECT_EQ(binding->FindFMXResource(doc->GetField_(QStringLiteral("57"), QString())), QString());
    TearDown();
  }
  // The PIT/O rows of part B by the name the binding gives the form's symbol
  // and the row's path.
  const struct {
    const char* number;
    const char* path;
  } rows[] = {
      {"11", "PITO.Podatnik.PITO_DarowiznaLimitowanaPozytekPubliczny.Kwota"},
      {"12", "PITO.Malzonek.PITO_DarowiznaLimitowanaPozytekPubliczny.Kwota"},
      {"13", "PITO.Podatnik.PITO_DarowiznaLimitowanaKultReligijny.Kwota"},
      {"15", "PITO.Podatnik.PITO_DarowiznaLimitowanaKrwiodawstwo.Kwota"},
      {"17", "PITO.Podatnik.PITO_DarowiznaOdrebneUstawy.Kwota"},
      {"19", "PITO.Podatnik.PITO_Rehabilitacyjne.Kwota"},
      {"20", "PITO.Malzonek.PITO_Rehabilitacyjne.Kwota"},
  };
  for (const auto& row : rows)
    ExpectEditor(TPolaFormulVaxoCalc::FMXResourceName(QStringLiteral("PITO_23"),
                                                      QString::fromLatin1(row.path)),
                 QString::fromLatin1(row.number));
}

}  // namespace generated_form_binding_test
}  // namespace app
