// The generated projects of the returns and statements that stand beside the
// annual return (PIT/CFC, PIT-16A, PIT-19A, ZAP-3, PIT-OP), opened as the
// program opens them: with the module registered for the project's symbol,
// in a set of the calculation library. Every position of the printed form
// finds its item in the library form, and the sums the library works out
// come back into the boxes of the generated form.
#include <gtest/gtest.h>

#include <QString>

#include "app/document/fields/formul_field_list.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "shared/data_transfer_wrappers.h"
#include "support/generated_form_files.h"
#include "support/person_return_forms.h"

namespace app {
namespace generated_declarations_test {

using namespace person_return_forms;
using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

struct GeneratedDeclarations : PersonReturnForms {
  // The generated project of `stem` as the taxpayer's form under `alias`.
  TOpenForm& OpenGenerated(const QString& stem, const QString& alias) {
    forms.emplace_back();
    TOpenForm& f = forms.back();
    f.doc = std::make_unique<TFormulData>();
    const QStringList lines = ProjectDefinition(stem);
    EXPECT_FALSE(lines.isEmpty()) << stem.toStdString();
    f.doc->LoadProject(lines, fft_QRD, 1);
    f.doc->SetAliasSymbol(alias);
    f.calc = manager.CreateFormulCalc(f.doc.get(), false);
    manager.EndCalc();
    return f;
  }
};

TEST_F(GeneratedDeclarations, EveryPositionOfEachFormFindsItsItemInTheLibraryForm) {
  const struct {
    const char* stem;
    const char* alias;
    const char* root;  // the first segment of every item's analytic path
    int positions;     // the least number of numbered boxes the form has
  } forms_[] = {
      {"PCFC_2", "PCFC_2_Z1", "PITCFC.", 45},    {"PIT16A_9B", "PIT16A_9B", "PIT16A.", 31},
      {"PIT19A_8B", "PIT19A_8B", "PIT19A.", 27}, {"Zap3_5", "ZAP3", "ZAP3.", 38},
      {"PITOP_1B", "PITOP", "PITOP.", 11},
  };
  for (const auto& c : forms_) {
    SCOPED_TRACE(c.stem);
    NewSet(vaxo::rrPodatnika);
    const TOpenForm& f = OpenGenerated(QString::fromLatin1(c.stem), QString::fromLatin1(c.alias));
    ASSERT_EQ(f.doc->ProjectSymbol(), QString::fromLatin1(c.stem));
    ASSERT_NE(f.Bound(), nullptr) << "no module serves the project";
    const vaxo::IPtr<vaxo::IDataTransferForm> lib = f.Bound()->MainForm();
    ASSERT_TRUE(lib);
    int checked = 0;
    const TFormulFieldList& fields = f.doc->FieldList();
    for (int i = 0; i < fields.Count(); ++i) {
      const TFormulField* field = fields.GetFormulField(i);
      // The boxes of a check group are bits of their group; the group and
      // the plain boxes carry the position's number.
      if (!field->SubSymbol().isEmpty() || field->DataType() == dt_Bits) continue;
      bool numeric = false;
      const int nr = field->Symbol().toInt(&numeric);
      ASSERT_TRUE(numeric) << field->Symbol().toStdString();
      const vaxo::IPtr<vaxo::IDataTransferItem> item =
          lib->FindItem(static_cast<std::uint16_t>(nr));
      ASSERT_TRUE(item) << "position " << nr << " has no item in the library form";
      EXPECT_EQ(item->GetAnalytic().rfind(c.root, 0), 0u) << nr << " " << item->GetAnalytic();
      ++checked;
    }
    EXPECT_GE(checked, c.positions);
    TearDown();
    SetUp();
  }
}

TEST_F(GeneratedDeclarations, TheGeneratedPIT19AGetsItsQuarterlyTotalsFromTheLibrary) {
  NewSet(vaxo::rrPodatnika);
  const TOpenForm& f = OpenGenerated(QStringLiteral("PIT19A_8B"), QStringLiteral("PIT19A_8B"));
  const auto type = [&](int nr, Currency value) {
    TFormulField* box = f.F(nr);
    ASSERT_NE(box, nullptr) << nr;
    box->SetAsCurrency(value);
    f.calc->CalcAll(box, false, true, false, false);
  };
  // The contribution paid in each quarter and the part of it deducted.
  type(20, Gr(98765));   //   987,65
  type(21, Gr(101234));  // 1 012,34
  type(22, Gr(100000));  // 1 000,00
  type(23, Gr(100001));  // 1 000,01
  type(25, Gr(85050));   //   850,50
  type(26, Gr(87175));   //   871,75
  type(27, Gr(86111));   //   861,11
  type(28, Gr(86112));   //   861,12
  f.calc->CalcAll(nullptr, false, true, false, false);
  // 987,65 + 1 012,34 + 1 000,00 + 1 000,01 = 4 000,00
  EXPECT_EQ(f.F(24)->AsCurrency(), Gr(400000));
  // 850,50 + 871,75 + 861,11 + 861,12 = 3 444,48
  EXPECT_EQ(f.F(29)->AsCurrency(), Gr(344448));
}

TEST_F(GeneratedDeclarations, TheMovementOrderOfEachModuleReadsItsFormTopToBottom) {
  // The list each module asks for, under the key it names.
  const struct {
    const char* stem;
    const char* alias;
    const char* key;
    const char* last;  // the last position the user fills
  } forms_[] = {
      {"PCFC_2", "PCFC_2_Z1", "2A0FAB2E-9891-497f-881F-D8A46272B1A5", "51"},
      {"PIT16A_9B", "PIT16A_9B", "F767EC0A-2DF5-4f90-9285-49B3F24F1FE5", "36"},
      {"PIT19A_8B", "PIT19A_8B", "18EE18C6-82CF-446f-85BE-768274314301", "32"},
      {"Zap3_5", "ZAP3", "2D745760-0009-474e-8F10-957C7CD847B3", "44"},
  };
  TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
  for (const auto& c : forms_) {
    SCOPED_TRACE(c.stem);
    NewSet(vaxo::rrPodatnika);
    const TOpenForm& f = OpenGenerated(QString::fromLatin1(c.stem), QString::fromLatin1(c.alias));
    ASSERT_NE(f.Bound(), nullptr);
    const std::size_t before = dialogs->ShownBoxes().size();
    f.Bound()->TworzTabKolejnosci(QString::fromLatin1(c.key) + QStringLiteral("\r\n"));
    EXPECT_EQ(dialogs->ShownBoxes().size(), before) << "the list's resource was not found";
    const QStringList order = f.Bound()->LastKolPor();
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.first(), QStringLiteral("1"));
    // Each printed box is reached once, and the order never goes back up
    // the form: the numbers of the plain positions rise.
    int previous = 0;
    for (const QString& symbol : order) {
      bool plain = false;
      const int nr = symbol.toInt(&plain);
      if (!plain || nr >= 100) continue;  // a box of a group, a sub-field, a strike-out
      EXPECT_GT(nr, previous) << symbol.toStdString();
      previous = nr;
    }
    EXPECT_TRUE(order.contains(QString::fromLatin1(c.last))) << order.join(u' ').toStdString();
    TearDown();
    SetUp();
  }
  TPolaFormulVaxoCalc::SetResourceModule(nullptr);
}

}  // namespace generated_declarations_test
}  // namespace app
