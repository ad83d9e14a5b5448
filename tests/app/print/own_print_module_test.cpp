// The program's own print module through its interfaces: registering
// print definitions, forms and fields of a set written into the layout
// engine's documents, the entry point's one main object, and a PIT-37 with
// its PIT/O printed through the print window to a PDF file whose pages and
// values pdftotext reads back.
#include "app/print/own_print_module.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <pugixml.hpp>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/print/form_print_window.h"
#include "support/test_paths.h"
#include "tests/app/layout/print/print_test_support.h"

namespace app {
namespace own_print_module_test {

using namespace print_test;

const char kTwo[] =
    "<root><FDEF SYMBOL=\"a\" VERSION=\"1\"><GRAPH><PD ID=\"1\"><R>0,0,21000,29700</R>"
    "<ML ID=\"10\"><R>2000,3000,12000,3800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<DF ID=\"101\"><S>P_D</S><GID>10</GID><F>dd-mm-yyyy</F></DF></FIELDSDEF></GRAPH></FDEF>"
    "<fdef s=\"B\" v=\"2\"><GRAPH><PD ID=\"1\"><R>0,0,21000,29700</R></PD></GRAPH></fdef></root>";

class TRecordingFeedBack : public vaxo::TInterfacedObject<IFeedBack> {
 public:
  bool LoadData(TOleVariant& id, TOleEnum type, TOleVariant& data) override {
    data = {};
    auto it = store.find({std::get<std::string>(id), type});
    if (it != store.end()) data = it->second;
    return true;
  }
  bool SaveData(TOleVariant& id, TOleEnum type, TOleVariant& data) override {
    store[{std::get<std::string>(id), type}] = data;
    return true;
  }
  vaxo::HResult DeleteData(const TOleVariant& id, TOleEnum type) override {
    store.erase({std::get<std::string>(id), type});
    return vaxo::S_OK;
  }
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1*, const TOleVariant& symbol) override {
    asked.push_back(std::get<std::string>(symbol));
    return vaxo::S_OK;
  }
  std::map<std::pair<std::string, TOleEnum>, TOleVariant> store;
  std::vector<std::string> asked;
};

vaxo::IPtr<IMain_ver1_0> Entry(IFeedBack* events) {
  IMain_ver1_0* main = nullptr;
  FormOrvexMainInterface(events, &main);
  return vaxo::IPtr<IMain_ver1_0>::Adopt(main);
}

std::string Visible(IField_ver1_0& f) {
  std::string s = "-";
  EXPECT_EQ(f.Get_VisibleText(s), vaxo::S_OK);
  return s;
}

TEST(OwnPrintModule, RegistrationCountsNewDefinitionsAndKeepsThemSorted) {
  auto events = vaxo::MakeInterfaced<TRecordingFeedBack>();
  vaxo::IPtr<IMain_ver1_0> main = Entry(events.get());
  ASSERT_TRUE(main);
  // Two elements, one of them with the short attribute names and in lower case.
  EXPECT_EQ(main->RegisterFormsDefinitionsFromData(kTwo), 2);
  EXPECT_EQ(main->FormDefinitionCount(), 2);
  const char16_t* symbol = nullptr;
  EXPECT_EQ(main->Get_FormDefinitionSymbols(0, symbol), vaxo::S_OK);
  EXPECT_EQ(std::u16string(symbol), u"A");  // registered upper-cased
  EXPECT_EQ(main->Get_FormDefinitionSymbols(1, symbol), vaxo::S_OK);
  EXPECT_EQ(std::u16string(symbol), u"B");
  for (int bad : {-1, 2}) {
    EXPECT_EQ(main->Get_FormDefinitionSymbols(bad, symbol), vaxo::S_OK);
    EXPECT_EQ(std::u16string(symbol), u"");
  }
  auto* own = static_cast<TMain_ver1_0*>(main.get());
  EXPECT_EQ(own->DefinitionKeys(), (QStringList{"A=1", "B=2"}));
  // Both entries hold the whole text.
  EXPECT_EQ(own->Definition(QStringLiteral("b=2"))->Data, QString::fromUtf8(kTwo));
  EXPECT_EQ(main->RegisterFormsDefinitionsFromData(kTwo), 0);
  EXPECT_EQ(main->RegisterFormsDefinitionsFromFile(kTwo), 0);
  EXPECT_EQ(main->FormDefinitionCount(), 2);
  // An element without a symbol does not stop the scan.
  EXPECT_EQ(main->RegisterFormsDefinitionsFromData("<FDEF><X/></FDEF><FDEF S=\"C\" V=\"1\"/>"), 1);
}

TEST(OwnPrintModule, FormsAndFieldsWriteIntoTheSetsDocuments) {
  auto events = vaxo::MakeInterfaced<TRecordingFeedBack>();
  vaxo::IPtr<IMain_ver1_0> main = Entry(events.get());
  main->RegisterFormsDefinitionsFromData(kTwo);
  vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
  auto* own = static_cast<TSetForms_ver1_0*>(set.get());
  // Unknown to the module and to the client: no form, no document.
  EXPECT_FALSE(set->NewForm("NIEMA"));
  EXPECT_EQ(events->asked, std::vector<std::string>{"NIEMA"});
  EXPECT_EQ(own->VCLFormuls().FormulDataCount(), 0);

  vaxo::IPtr<IForm_ver1_0> form = set->NewForm("a");
  ASSERT_TRUE(form);
  ASSERT_EQ(own->VCLFormuls().FormulDataCount(), 1);
  std::string text;
  EXPECT_EQ(form->Get_FormSymbol(text), vaxo::S_OK);
  EXPECT_EQ(text, "a");  // as the client wrote it
  EXPECT_EQ(form->Set_Title("Zeznanie"), vaxo::S_OK);
  EXPECT_EQ(form->Get_Title(text), vaxo::S_OK);
  EXPECT_EQ(text, "Zeznanie");
  EXPECT_EQ(own->VCLFormuls().GetFormulData(0)->Title(), QStringLiteral("Zeznanie"));

  vaxo::IPtr<IField_ver1_0> field;
  ASSERT_EQ(form->Get_Field("P_1", field), vaxo::S_OK);
  EXPECT_EQ(field->Symbol(), "P_1");
  EXPECT_EQ(field->Set_VisibleText("Kowalski"), vaxo::S_OK);
  EXPECT_EQ(Visible(*field), "Kowalski");
  EXPECT_EQ(field->Set_FontItalic(true), vaxo::S_OK);
  EXPECT_EQ(field->Set_FontName("Liberation Sans"), vaxo::S_OK);
  EXPECT_EQ(field->Set_FontBold(true), vaxo::S_OK);
  EXPECT_EQ(field->Set_Color(255), vaxo::S_OK);  // keeps the font and styles
  bool on = false;
  EXPECT_EQ(field->Get_FontItalic(on), vaxo::S_OK);
  EXPECT_TRUE(on);
  EXPECT_EQ(field->Get_FontBold(on), vaxo::S_OK);
  EXPECT_TRUE(on);
  std::string font;
  EXPECT_EQ(field->Get_FontName(font), vaxo::S_OK);
  EXPECT_EQ(font, "Liberation Sans");
  // A second field object of the same symbol sees the same field data.
  vaxo::IPtr<IField_ver1_0> again;
  ASSERT_EQ(form->Get_Field("P_1", again), vaxo::S_OK);
  EXPECT_NE(again.get(), field.get());
  EXPECT_EQ(Visible(*again), "Kowalski");
  std::int32_t color = 0;
  EXPECT_EQ(again->Get_Color(color), vaxo::S_OK);
  EXPECT_EQ(color, 255);

  // A symbol the document lacks: a field that reads its defaults.
  vaxo::IPtr<IField_ver1_0> none;
  ASSERT_EQ(form->Get_Field("XX", none), vaxo::S_OK);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Set_VisibleText("x"), vaxo::S_OK);
  EXPECT_EQ(Visible(*none), "");
  TOleVariant value = std::string("-");
  EXPECT_EQ(none->Get_FieldValue(value), vaxo::S_OK);
  EXPECT_EQ(value, TOleVariant(std::int64_t{0}));
  EXPECT_EQ(none->Get_FontBold(on), vaxo::S_OK);
  EXPECT_FALSE(on);
}

TEST(OwnPrintModule, DatesGoThroughTheFieldValueAsDayNumbers) {
  vaxo::IPtr<IMain_ver1_0> main = Entry(nullptr);
  main->RegisterFormsDefinitionsFromData(kTwo);
  vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
  vaxo::IPtr<IForm_ver1_0> form = set->NewForm("A");
  ASSERT_TRUE(form);
  vaxo::IPtr<IField_ver1_0> field;
  ASSERT_EQ(form->Get_Field("P_D", field), vaxo::S_OK);
  ASSERT_EQ(field->Symbol(), "P_D");
  EXPECT_EQ(field->Set_AsDateTime(std::string("31-12-2018")), vaxo::S_OK);
  TOleVariant value;
  EXPECT_EQ(field->Get_FieldValue(value), vaxo::S_OK);
  // 30 Dec 1899 to 31 Dec 2018: 119 years with 29 leap days = 43465 days.
  ASSERT_TRUE(std::holds_alternative<double>(value)) << value.index();
  EXPECT_DOUBLE_EQ(std::get<double>(value), 43465.0);
  EXPECT_EQ(field->Get_AsDateTime(value), vaxo::S_OK);
  EXPECT_EQ(value, TOleVariant(std::string("31-12-2018")));
  // Not a date of that format: recorded, the value stays, still success.
  EXPECT_EQ(field->Set_AsDateTime(std::string("2018/12/31")), vaxo::S_OK);
  EXPECT_EQ(static_cast<TField_ver1_0*>(field.get())->Errors(), QStringList{"1=2018/12/31"});
  // The client reads the code through IBase; the form's own list is empty.
  void* base = nullptr;
  ASSERT_EQ(field->QueryInterface(IBase::IID, &base), vaxo::S_OK);
  vaxo::IPtr<IBase> errors = vaxo::IPtr<IBase>::Adopt(static_cast<IBase*>(base));
  EXPECT_EQ(errors->ErrorCount(), 1);
  std::int32_t code = 0;
  EXPECT_EQ(errors->Get_Errors(0, &code), vaxo::S_OK);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(errors->Get_Errors(1, &code), vaxo::S_OK);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(errors->ErrorsClear(), vaxo::S_OK);
  EXPECT_EQ(errors->ErrorCount(), 0);
  EXPECT_EQ(field->Get_FieldValue(value), vaxo::S_OK);
  EXPECT_DOUBLE_EQ(std::get<double>(value), 43465.0);
}

TEST(OwnPrintModule, TheEntryPointKeepsOneMainObjectWhileItIsHeld) {
  auto first = vaxo::MakeInterfaced<TRecordingFeedBack>();
  auto second = vaxo::MakeInterfaced<TRecordingFeedBack>();
  vaxo::IPtr<IMain_ver1_0> a = Entry(first.get());
  vaxo::IPtr<IMain_ver1_0> b = Entry(second.get());
  EXPECT_EQ(a.get(), b.get());
  // The later events object replaces the earlier one.
  EXPECT_EQ(static_cast<TMain_ver1_0*>(a.get())->FeedBackIntf(), second.get());
  a->RegisterFormsDefinitionsFromData(kTwo);
  vaxo::IPtr<ISetForms_ver1_0> set = a->NewSetForms();
  vaxo::IPtr<IForm_ver1_0> form = set->NewForm("A");
  ASSERT_TRUE(form);
  // A form keeps its set and the main object alive.
  a.reset();
  b.reset();
  set.reset();
  vaxo::IPtr<IMain_ver1_0> c = Entry(nullptr);
  EXPECT_EQ(c->FormDefinitionCount(), 2);
  c.reset();
  form.reset();
  // All let go: the next call makes a new main object.
  vaxo::IPtr<IMain_ver1_0> d = Entry(nullptr);
  EXPECT_EQ(d->FormDefinitionCount(), 0);
}

TEST(OwnPrintModule, TheFooterReachesSetsMadeAfterIt) {
  vaxo::IPtr<IMain_ver1_0> main = Entry(nullptr);
  vaxo::IPtr<ISetForms_ver1_0> before = main->NewSetForms();
  vaxo::IPtr<IFormsFooter> footer;
  ASSERT_EQ(main->Get_FormsFooter(footer), vaxo::S_OK);
  vaxo::IPtr<IFormsFooter> same;
  main->Get_FormsFooter(same);
  EXPECT_EQ(footer.get(), same.get());
  EXPECT_EQ(footer->Set_Text(std::string("Wydrukowano programem")), vaxo::S_OK);
  TOleVariant text;
  EXPECT_EQ(footer->Get_Text(text), vaxo::S_OK);
  EXPECT_EQ(text, TOleVariant(std::string("Wydrukowano programem")));
  vaxo::IPtr<ISetForms_ver1_0> after = main->NewSetForms();
  (void)after;
  EXPECT_EQ(Plexo2FooterText(), QStringLiteral("Wydrukowano programem"));
}

// --- a PIT-37 with its PIT/O through the print window to a PDF file -----------------

// A text field of a generated print definition: where its value goes.
struct TextBox {
  QString symbol;
  int page = 0;                                  // from 1, within its form
  int left = 0, top = 0, right = 0, bottom = 0;  // 0.01 mm
};

QString ReadDefinition(const QString& stem) {
  QFile f(QDir(QString::fromStdString(vaxo::testpaths::FormsDir())).filePath(stem + ".PLEXO2"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return QString::fromUtf8(bytes);
}

// The pages of a definition and its text fields with their boxes, read from
// the layout text itself.
int TextBoxes(const QString& layout, std::vector<TextBox>& boxes) {
  pugi::xml_document doc;
  const QByteArray utf8 = layout.toUtf8();
  if (!doc.load_buffer(utf8.data(), utf8.size())) return 0;
  const pugi::xml_node graph = doc.child("root").child("FDEF").child("GRAPH");
  std::map<std::string, TextBox> byGraphic;
  int pages = 0;
  for (pugi::xml_node pd : graph.children("PD")) {
    ++pages;
    for (pugi::xml_node ml : pd.children("ML")) {
      const QStringList r = QString::fromUtf8(ml.child_value("R")).split(',');
      if (r.size() != 4) continue;
      byGraphic[ml.attribute("ID").value()] = {QString(),    pages,        r[0].toInt(),
                                               r[1].toInt(), r[2].toInt(), r[3].toInt()};
    }
  }
  for (pugi::xml_node sf : graph.child("FIELDSDEF").children("SF")) {
    auto it = byGraphic.find(sf.child_value("GID"));
    if (it == byGraphic.end()) continue;
    TextBox box = it->second;
    box.symbol = QString::fromUtf8(sf.child_value("S"));
    boxes.push_back(box);
  }
  return pages;
}

class PrintThroughTheModule : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    pitLayout = ReadDefinition(QStringLiteral("PIT37_25"));
    pitoLayout = ReadDefinition(QStringLiteral("PITO_23"));
    ASSERT_FALSE(pitLayout.isEmpty());
    ASSERT_FALSE(pitoLayout.isEmpty());
    pitPages = TextBoxes(pitLayout, pitBoxes);
    pitoPages = TextBoxes(pitoLayout, pitoBoxes);
    ASSERT_GT(pitPages, 1);
    ASSERT_GT(pitoPages, 1);
    ASSERT_FALSE(pitBoxes.empty());
    ASSERT_FALSE(pitoBoxes.empty());
  }

  // Fills every text field of a form with its own word ("A5" for field 5 of
  // the first form, "B5" of the second).
  void Fill(IForm_ver1_0& form, const std::vector<TextBox>& boxes, const QString& prefix) {
    for (const TextBox& b : boxes) {
      vaxo::IPtr<IField_ver1_0> field;
      ASSERT_EQ(form.Get_Field(b.symbol.toStdString(), field), vaxo::S_OK);
      ASSERT_EQ(field->Symbol(), b.symbol.toStdString());
      ASSERT_EQ(field->Set_VisibleText((prefix + b.symbol).toStdString()), vaxo::S_OK);
    }
  }

  // Prints the set through the module's print window with the pages typed;
  // the path of the PDF file, empty when none was made.
  QString PrintToPdf(const QString& pages) {
    auto events = vaxo::MakeInterfaced<TRecordingFeedBack>();
    vaxo::IPtr<IMain_ver1_0> main = Entry(events.get());
    EXPECT_EQ(main->RegisterFormsDefinitionsFromData(pitLayout.toStdString()), 1);
    EXPECT_EQ(main->RegisterFormsDefinitionsFromData(pitoLayout.toStdString()), 1);
    vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
    vaxo::IPtr<IForm_ver1_0> pit = set->NewForm("PIT37_25");
    vaxo::IPtr<IForm_ver1_0> pito = set->NewForm("PITO_23");
    if (!pit || !pito) return {};
    pit->Set_TitleShort("PIT-37");
    pit->Set_Title("Zeznanie PIT-37 za 2018");
    pito->Set_TitleShort("PIT/O");
    Fill(*pit, pitBoxes, QStringLiteral("A"));
    Fill(*pito, pitoBoxes, QStringLiteral("B"));
    vaxo::IPtr<IPrintWindow_ver1_0> window = set->NewPrintWindow();
    EXPECT_EQ(window->Set_PrintTitle("Zeznanie PIT-37 za 2018"), vaxo::S_OK);
    EXPECT_EQ(window->Set_DefaultAction(dpa_CreatePDF), vaxo::S_OK);
    auto* w = reinterpret_cast<TFormPrintWindow*>(window->WindowHandle());
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {};
    w->Frame().SetPDFDir(dir.path());
    TScopedScriptedDialogs dialogs;
    bool ran = false;
    dialogs->AnswerDialog([&](QDialog& dialog) {
      auto& frame = static_cast<TFormPrintWindow&>(dialog).Frame();
      if (!pages.isEmpty()) {
        // The profile starts every document on an odd page, which would put
        // an empty page between the two chosen ones.
        if (frame.c_DocsSeparate->isChecked()) frame.c_DocsSeparate->click();
        frame.e_Pages->setFocus();
        frame.e_Pages->clear();
        QTest::keyClicks(frame.e_Pages, pages);
        QTest::keyClick(frame.e_Pages, Qt::Key_Return);
        EXPECT_EQ(frame.e_Pages->text(), pages);
        EXPECT_EQ(frame.GetPagesToPrint().size(), 2u);
      }
      EXPECT_EQ(frame.b_Print->text(), QStringLiteral("Twórz PDF"));
      // "Oryginalny rozmiar" for every sheet: the pages keep their size.
      TPagesSetup& basic = frame.BasicPagesSetup();
      for (int i = 0; i < basic.Count(); ++i) basic.SetPageScaleMethod(i, psm_orginal);
      QTest::mouseClick(frame.b_Print, Qt::LeftButton);
      ran = !frame.IsCancel();
      return int(QDialog::Accepted);
    });
    EXPECT_EQ(window->Show(true), vaxo::S_OK);
    EXPECT_TRUE(ran);
    const QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")});
    EXPECT_EQ(files.size(), 1) << files.join(' ').toStdString();
    return files.isEmpty() ? QString() : dir.filePath(files.first());
  }

  // Every value of the boxes on the PDF page that shows form page `page`:
  // printed in the original size from the sheet's corner, each word's
  // centre lies within its own box.
  int ExpectValuesAtTheirBoxes(const std::vector<Word>& words, const std::vector<TextBox>& boxes,
                               const QString& prefix, int formPage, int pdfPage) {
    int checked = 0;
    for (const TextBox& b : boxes) {
      if (b.page != formPage) continue;
      const QString value = prefix + b.symbol;
      SCOPED_TRACE(value.toStdString());
      const Word* w = nullptr;
      for (const Word& x : words)
        if (x.text == value && x.page == pdfPage) w = &x;
      EXPECT_NE(w, nullptr) << "page " << pdfPage;
      if (w == nullptr) continue;
      const double cx = (w->xMin + w->xMax) / 2;
      const double cy = (w->yMin + w->yMax) / 2;
      EXPECT_GE(cx, Points(b.left) - 1);
      EXPECT_LE(cx, Points(b.right) + 1);
      EXPECT_GE(cy, Points(b.top) - 1);
      EXPECT_LE(cy, Points(b.bottom) + 1);
      ++checked;
    }
    return checked;
  }

  // A page of the PIT/O after its first that has text fields.
  int PitoPageWithText() const {
    for (int p = 2; p <= pitoPages; ++p)
      for (const TextBox& b : pitoBoxes)
        if (b.page == p) return p;
    return 1;
  }

  QTemporaryDir dir;
  QString pitLayout, pitoLayout;
  int pitPages = 0, pitoPages = 0;
  std::vector<TextBox> pitBoxes, pitoBoxes;
};

TEST_F(PrintThroughTheModule, EveryPageOfBothFormsWithEveryValueAtItsBox) {
  const QString file = PrintToPdf(QString());
  ASSERT_FALSE(file.isEmpty());
  // Named after the only titled document, in the host's folder.
  EXPECT_EQ(QFileInfo(file).completeBaseName(), QStringLiteral("Zeznanie PIT-37 za 2018"));
  ASSERT_EQ(PdfPageCount(file), pitPages + pitoPages);
  // The four pages of each official form: no page of empty children.
  EXPECT_EQ(PdfPageCount(file), 4 + 4);
  const std::vector<Word> words = PdfWords(file);
  int checked = 0;
  for (int p = 1; p <= pitPages; ++p)
    checked += ExpectValuesAtTheirBoxes(words, pitBoxes, "A", p, p);
  EXPECT_EQ(checked, static_cast<int>(pitBoxes.size()));
  checked = 0;
  for (int p = 1; p <= pitoPages; ++p)
    checked += ExpectValuesAtTheirBoxes(words, pitoBoxes, "B", p, pitPages + p);
  EXPECT_EQ(checked, static_cast<int>(pitoBoxes.size()));
  // Nothing of the PIT/O on the pages of the PIT-37.
  for (const Word& w : words)
    if (w.page <= pitPages) {
      EXPECT_FALSE(w.text.startsWith('B') && w.text.mid(1).toInt() > 0) << w.text.toStdString();
    }
}

TEST_F(PrintThroughTheModule, OnlyTheTypedPagesInTheTypedOrder) {
  // A later page of the PIT/O, then the PIT-37's first.
  const int pitoPage = PitoPageWithText();
  const QString typed = QStringLiteral("%1,1").arg(pitPages + pitoPage);
  const QString file = PrintToPdf(typed);
  ASSERT_FALSE(file.isEmpty());
  ASSERT_EQ(PdfPageCount(file), 2);
  const std::vector<Word> words = PdfWords(file);
  EXPECT_GT(ExpectValuesAtTheirBoxes(words, pitoBoxes, "B", pitoPage, 1), 0);
  EXPECT_GT(ExpectValuesAtTheirBoxes(words, pitBoxes, "A", 1, 2), 0);
  // Nothing else of either form.
  for (const Word& w : words) {
    if (!w.text.startsWith('A') && !w.text.startsWith('B')) continue;
    const QString symbol = w.text.mid(1);
    for (const TextBox& b : w.text.startsWith('A') ? pitBoxes : pitoBoxes)
      if (b.symbol == symbol) {
        EXPECT_EQ(b.page, w.page == 1 ? pitoPage : 1) << w.text.toStdString();
      }
  }
}

}  // namespace own_print_module_test
}  // namespace app
