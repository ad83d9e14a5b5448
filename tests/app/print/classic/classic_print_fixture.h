/*
 * Gives the classic print tests a known printer state, two active documents in one list, and
 * preview windows over them. SetUp installs the printer source before it refreshes the shared
 * printer and picks a printer by index, and then loads the documents. NewWindow ties a window to a
 * document by a bare pointer, so TearDown lets the windows go first, then the documents, then the
 * list.
 */
#pragma once
// The classic preview's tests: two printers of a test's own (an office one
// and a network queue), the output going to a PDF file in a scratch folder,
// and a PIT-37 with its PIT/O from the program's generated projects, held
// by a set of forms of the test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/lists/formul_data_list.h"
#include "app/print/classic/app_printer.h"
#include "app/print/classic/formul_print_frame.h"
#include "app/print/classic/print_setting_man.h"
#include "app/print/formul_print_form.h"
#include "support/controls_test_fixture.h"
#include "support/generated_form_files.h"

namespace app::classic_print_test {

inline const QString kOffice = QStringLiteral("Biuro");
inline const QString kNetwork = QStringLiteral("\\\\serwer\\kolejka");

class ClassicPrintTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(out_.isValid());
    TAppPrinter::SetPrinterSource([] { return QStringList{kOffice, kNetwork}; });
    TAppPrinter& printer = AppPrinter();
    printer.Refresh();
    printer.SetPrinterIndex(0);
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    printer.SetCopies(1);
    printer.SetOutputFileName(PdfName());
    pit_ = Load(QStringLiteral("PIT37_25"));
    pito_ = Load(QStringLiteral("PITO_23"));
  }
  void TearDown() override {
    windows_.clear();
    pit_.reset();
    pito_.reset();
    list_.reset();
    // The source and the file name are reset before the last Refresh, so that neither carries over
    // into the next test.
    TAppPrinter::SetPrinterSource(nullptr);
    AppPrinter().SetOutputFileName(QString());
    AppPrinter().Refresh();
    ControlsTest::TearDown();
  }
  // The list gets a bare pointer. The returned unique_ptr owns the document, so the caller keeps
  // it as long as a window shows it.
  std::unique_ptr<TFormulData> Load(const QString& stem) {
    auto doc = std::make_unique<TFormulData>();
    doc->LoadProject(generated_forms::ProjectDefinition(stem), fft_QRD, 1);
    doc->SetActive(true);
    list_->Add(doc.get());
    return doc;
  }
  // The window stays in windows_, so the pointer holds until TearDown. Later calls may move the
  // unique_ptrs, not the windows.
  TForm_FormulPrint* NewWindow(TFormulData* data) {
    windows_.push_back(std::make_unique<TForm_FormulPrint>());
    windows_.back()->SetFormulData(data);
    return windows_.back().get();
  }
  QString PdfName() const { return out_.filePath(QStringLiteral("wydruk.pdf")); }
  static QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  static QString RunTool(const QString& program, const QStringList& args, int* rc = nullptr) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (rc) *rc = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  QTemporaryDir out_;
  std::unique_ptr<TFormulDataList> list_ = std::make_unique<TFormulDataList>();
  std::unique_ptr<TFormulData> pit_, pito_;
  std::vector<std::unique_ptr<TForm_FormulPrint>> windows_;
};

}  // namespace app::classic_print_test
