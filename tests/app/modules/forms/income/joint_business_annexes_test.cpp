// The business annexes of a joint PIT-36 through the modules the program
// registers, on the generated projects bound to the calculation library
// file: what is typed into a person's PIT/B, PIT/ZG, PIT/Z and PIT/BR is
// worked out on the annex and reaches that person's column of the return;
// the return and its annexes printed through the program's own print module
// into a PDF show each value on its page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/print/form_print_window.h"
#include "app/print/own_print_module.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"
#include "tests/app/layout/print/print_test_support.h"

namespace app {
namespace joint_business_annexes_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

using generated_forms::FindGenerated;
using generated_forms::FormsDir;
using generated_forms::ProjectDefinition;
using print_test::PdfPageCount;
using print_test::PdfWords;
using print_test::Word;

struct JointBusinessAnnexes : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrMalzonkowRazem);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    pit36 = Open("PIT36_26");
    // Jointly with the living spouse.
    TFormulField* joint = pit36->doc->GetField_(QStringLiteral("6"), QStringLiteral("2"));
    ASSERT_NE(joint, nullptr);
    joint->SetValue(true);
    pit36->calc->CalcAll(joint, false, true, false, false);
  }
  void TearDown() override {
    forms.clear();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }

  struct TForm {
    std::unique_ptr<TFormulData> doc;
    std::unique_ptr<TPITFormulCalc> calc;
    QString stem;
    TFormulField* F(const char* s) const {
      TFormulField* f = doc->GetField_(QString::fromLatin1(s), QString());
      EXPECT_NE(f, nullptr) << s;
      return f;
    }
    Currency Value(const char* s) const {
      TFormulField* f = F(s);
      return f != nullptr ? f->AsCurrency() : -1;
    }
    // The user types an amount into a box and leaves it.
    void Type(const char* s, Currency value) const {
      TFormulField* f = F(s);
      ASSERT_NE(f, nullptr);
      f->SetAsCurrency(value);
      calc->CalcAll(f, false, true, false, false);
    }
  };

  // A generated project opened in the window; an annex is attached to the
  // return under its alias, as the document window attaches it.
  TForm* Open(const char* stem, const char* alias = nullptr) {
    auto form = std::make_unique<TForm>();
    form->doc = std::make_unique<TFormulData>();
    const QStringList lines = ProjectDefinition(QString::fromLatin1(stem));
    EXPECT_FALSE(lines.isEmpty()) << stem;
    form->doc->LoadProject(lines, fft_QRD, 1);
    form->stem = QString::fromLatin1(stem);
    form->calc = manager.CreateFormulCalc(form->doc.get(), false);
    if (alias != nullptr)
      manager.ConnectSubDataToMainData(form->doc.get(), QString::fromLatin1(alias),
                                       pit36->doc.get(), true);
    manager.EndCalc();
    forms.push_back(std::move(form));
    return forms.back().get();
  }

  // The forms, in this order, written into a set of the program's own print
  // module as the document window writes them (every shown value as the
  // form shows it) and printed through its print window into a PDF in
  // `folder`, each form from the page after the last one's; the path of
  // the file, empty when none was made.
  QString PrintToPdf(const std::vector<const TForm*>& printed, const QString& folder) {
    IMain_ver1_0* raw = nullptr;
    FormOrvexMainInterface(nullptr, &raw);
    const auto main = vaxo::IPtr<IMain_ver1_0>::Adopt(raw);
    if (!main) return {};
    QStringList registered;
    for (const TForm* form : printed) {
      if (registered.contains(form->stem)) continue;
      registered << form->stem;
      QFile f(FormsDir().filePath(form->stem + QStringLiteral(".PLEXO2")));
      if (!f.open(QIODevice::ReadOnly)) return {};
      QByteArray layout = f.readAll();
      if (layout.startsWith("\xEF\xBB\xBF")) layout.remove(0, 3);
      EXPECT_EQ(main->RegisterFormsDefinitionsFromData(layout.toStdString()), 1);
    }
    const vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
    for (const TForm* form : printed) {
      const vaxo::IPtr<IForm_ver1_0> sheet = set->NewForm(form->stem.toStdString());
      if (!sheet) return {};
      const TFormulFieldList& fields = form->doc->FieldList();
      for (int i = 0; i < fields.Count(); ++i) {
        TFormulField* f = fields.GetFormulField(i);
        if (f == nullptr || f->Hidden() || f->DataType() == dt_Boolean || f->DataType() == dt_Bits)
          continue;
        vaxo::IPtr<IField_ver1_0> box;
        sheet->Get_Field(f->Symbol().toStdString(), box);
        if (box) box->Set_VisibleText(f->ValueVisible().toStdString());
      }
    }
    const vaxo::IPtr<IPrintWindow_ver1_0> window = set->NewPrintWindow();
    EXPECT_EQ(window->Set_DefaultAction(dpa_CreatePDF), vaxo::S_OK);
    auto* w = reinterpret_cast<TFormPrintWindow*>(window->WindowHandle());
    if (w == nullptr) return {};
    w->Frame().SetPDFDir(folder);
    bool ran = false;
    dialogs->AnswerDialog([&](QDialog& dialog) {
      auto& frame = static_cast<TFormPrintWindow&>(dialog).Frame();
      // No empty page to start a form on an odd page; every page in its own
      // size.
      if (frame.c_DocsSeparate->isChecked()) frame.c_DocsSeparate->click();
      TPagesSetup& basic = frame.BasicPagesSetup();
      for (int i = 0; i < basic.Count(); ++i) basic.SetPageScaleMethod(i, psm_orginal);
      QTest::mouseClick(frame.b_Print, Qt::LeftButton);
      ran = !frame.IsCancel();
      return int(QDialog::Accepted);
    });
    EXPECT_EQ(window->Show(true), vaxo::S_OK);
    EXPECT_TRUE(ran);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")});
    return files.size() == 1 ? QDir(folder).filePath(files.first()) : QString();
  }

  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  std::vector<std::unique_ptr<TForm>> forms;
  TForm* pit36 = nullptr;
};

TEST_F(JointBusinessAnnexes, EachSpousesPITBIsWorkedOutAndReachesThatSpousesColumn) {
  TForm* own = Open("PITB_16", "PITB_Z1");
  TForm* spouses = Open("PITB_16", "PITB_M_Z1");
  // The taxpayer's activity: revenue 150 000,00 and costs 90 000,00 at home.
  own->Type("1010", Zl(150000));
  own->Type("1011", Zl(90000));
  // The spouse's: revenue 80 000,00 and costs 30 000,50 at home.
  spouses->Type("1010", Zl(80000));
  spouses->Type("1011", Gr(3000050));
  pit36->calc->CalcAll(nullptr, false, true, false, false);
  const struct {
    const TForm* form;
    const char* nr;
    Currency value;
  } rows[] = {
      {own, "10", Zl(150000)},       // revenue, all of it at home
      {own, "11", Zl(90000)},        // costs
      {own, "12", Zl(60000)},        // 150 000,00 − 90 000,00
      {own, "52", Zl(150000)},       // the only revenue of the copy
      {own, "53", Zl(90000)},        // the only costs
      {own, "54", Zl(60000)},        // 150 000,00 − 90 000,00
      {spouses, "12", Gr(4999950)},  // 80 000,00 − 30 000,50
      {spouses, "54", Gr(4999950)},  // the same, the copy's total
      {pit36, "53", Zl(150000)},     // the taxpayer's business revenue
      {pit36, "54", Zl(90000)},      // costs
      {pit36, "55", Zl(60000)},      // 150 000,00 − 90 000,00
      {pit36, "108", Zl(80000)},     // the spouse's business revenue
      {pit36, "109", Gr(3000050)},   // costs
      {pit36, "110", Gr(4999950)},   // 80 000,00 − 30 000,50
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.nr);
    EXPECT_EQ(row.form->Value(row.nr), row.value);
  }
}

// An activity at a loss: the value keeps its sign for the sums it feeds,
// and the box shows the loss without a minus, as the form's own note says.
//   revenue 50 000,00 − costs 80 000,00 = loss of 30 000,00
TEST_F(JointBusinessAnnexes, ALossShowsWithoutItsMinusAndKeepsItsSign) {
  TForm* own = Open("PITB_16", "PITB_Z1");
  own->Type("1010", Zl(50000));
  own->Type("1011", Zl(80000));
  pit36->calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(own->Value("12"), Zl(-30000));
  const QString shown = own->F("12")->ValueVisible();
  EXPECT_FALSE(shown.contains(u'-')) << shown.toStdString();
  EXPECT_EQ(QString(shown).remove(u' ').remove(QChar(0xA0)), QStringLiteral("30000,00"));
  // An income keeps its plain figures.
  own->Type("1011", Zl(20000));
  pit36->calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(own->Value("12"), Zl(30000));  // 50 000,00 − 20 000,00
  EXPECT_EQ(QString(own->F("12")->ValueVisible()).remove(u' ').remove(QChar(0xA0)),
            QStringLiteral("30000,00"));
}

TEST_F(JointBusinessAnnexes, ACountryTypedAtAnyOfItsPlacesIsTheBlocksCountry) {
  TForm* pitb = Open("PITB_16", "PITB_Z1");
  // The activity's country typed at its costs (11c) is that of its
  // revenue (10c); the partnership's typed at the taxpayer's costs (27d) is
  // that of the partnership's revenue (24c).
  const struct {
    const char* typed;
    QString country;
    std::vector<const char*> shown;
  } rows[] = {
      {"3011", QStringLiteral("Niemcy"), {"3010", "3011"}},
      {"4027", QStringLiteral("Czechy"), {"3024", "4027"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    TFormulField* f = pitb->F(row.typed);
    ASSERT_NE(f, nullptr);
    f->SetValue(row.country);
    pitb->calc->CalcAll(f, false, true, false, false);
    pitb->calc->CalcAll(nullptr, false, true, false, false);
    for (const char* nr : row.shown) {
      SCOPED_TRACE(nr);
      ASSERT_NE(pitb->F(nr), nullptr);
      EXPECT_EQ(pitb->F(nr)->ValueText(), row.country);
    }
  }
}

// Whether a value shown as `text` stands on PDF page `page`: its words in a
// row (an amount of thousands may show as groups apart).
bool OnPage(const std::vector<Word>& words, const QString& text, int page) {
  const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
  for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
    bool all = true;
    for (qsizetype k = 0; k < parts.size() && all; ++k)
      all = words[i + k].page == page && words[i + k].text == parts[k];
    if (all) return true;
  }
  return false;
}

TEST_F(JointBusinessAnnexes, EachSpousesAnnexesReachTheReturnAndPrintOnTheirPages) {
  // The spouse uses the art. 44 ust. 7a exemption in the first year of the
  // activity (39, the spouse's box).
  TFormulField* exemption = pit36->doc->GetField_(QStringLiteral("39"), QStringLiteral("2"));
  ASSERT_NE(exemption, nullptr);
  exemption->SetValue(true);
  pit36->calc->CalcAll(exemption, false, true, false, false);
  TForm* own = Open("PITB_16", "PITB_Z1");
  TForm* spouses = Open("PITB_16", "PITB_M_Z1");
  TForm* abroad = Open("PITZG_6", "PITZG_Z1");
  TForm* exempt = Open("PITZ_7", "PITZ_M");
  TForm* research = Open("PITBR_3", "PITBR_Z1");
  // The taxpayer's activity: revenue 150 000,00, costs 90 000,00; the
  // spouse's: 80 000,00 and 30 000,50.
  own->Type("1010", Zl(150000));
  own->Type("1011", Zl(90000));
  spouses->Type("1010", Zl(80000));
  spouses->Type("1011", Gr(3000050));
  // The taxpayer's rent abroad taxed with progression (18a, 18b).
  abroad->Type("1018", Zl(20000));
  abroad->Type("2018", Zl(5000));
  // The spouse's activity split into the part outside the exemption
  // (10, 11) and the exempt part (14, 15).
  exempt->Type("10", Zl(50000));
  exempt->Type("11", Gr(2000050));
  exempt->Type("14", Zl(30000));
  exempt->Type("15", Zl(10000));
  // The taxpayer's qualified costs without the status of a research
  // centre: salaries (13) and materials (15).
  research->Type("13", Zl(8000));
  research->Type("15", Zl(4000));
  pit36->calc->CalcAll(nullptr, false, true, false, false);
  const struct {
    const TForm* form;
    const char* nr;
    Currency value;
  } rows[] = {
      {own, "12", Zl(60000)},        // 150 000,00 − 90 000,00
      {spouses, "12", Gr(4999950)},  // 80 000,00 − 30 000,50
      {abroad, "18", Zl(15000)},     // 20 000,00 − 5 000,00
      {exempt, "6", Zl(80000)},      // the spouse's PIT/B revenue
      {exempt, "7", Gr(3000050)},    // and costs
      {exempt, "12", Gr(2999950)},   // 50 000,00 − 20 000,50
      {exempt, "16", Zl(20000)},     // 30 000,00 − 10 000,00
      {exempt, "22", Zl(20000)},     // the exempt income, 16
      {research, "31", Zl(12000)},   // 8 000,00 + 4 000,00
      {research, "38", Zl(12000)},   // 100 % of 31 (art. 26e ust. 7 pkt 3)
      {research, "42", Zl(12000)},   // 38, nothing else to deduct
      {research, "43", Zl(12000)},   // 42, below the PIT/B income 60 000,00
      {pit36, "53", Zl(150000)},     // the taxpayer's business revenue
      {pit36, "55", Zl(60000)},      // and income
      {pit36, "108", Zl(80000)},     // the spouse's business revenue
      {pit36, "109", Gr(3000050)},   // and costs
      {pit36, "113", Zl(20000)},     // the spouse's exempt income, PIT/Z 22
      {pit36, "173", Zl(12000)},     // the taxpayer's PIT/BR costs, PIT/BR 43
      {pit36, "199", Zl(15000)},     // the taxpayer's income abroad, PIT/ZG 18
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.form->stem.toStdString() + " " + row.nr);
    EXPECT_EQ(row.form->Value(row.nr), row.value);
  }

  // Printed: the return, then its annexes, each from the page after the
  // last page of the form before it.
  const std::vector<const TForm*> printed{pit36, own, spouses, abroad, exempt, research};
  QTemporaryDir dir;
  const QString file = PrintToPdf(printed, dir.path());
  ASSERT_FALSE(file.isEmpty());
  int pages = 0;
  std::map<const TForm*, int> first;
  for (const TForm* form : printed) {
    first[form] = pages;
    pages += form->doc->PageCount();
  }
  EXPECT_EQ(PdfPageCount(file), pages);
  const std::vector<Word> words = PdfWords(file);
  for (const auto& row : rows) {
    TFormulField* f = row.form->F(row.nr);
    ASSERT_NE(f, nullptr);
    const int page = first[row.form] + f->PageNum();
    SCOPED_TRACE(row.form->stem.toStdString() + " " + row.nr + " on page " + std::to_string(page) +
                 ": " + f->ValueVisible().toStdString());
    EXPECT_TRUE(OnPage(words, f->ValueVisible(), page));
  }
}

}  // namespace joint_business_annexes_test
}  // namespace app
