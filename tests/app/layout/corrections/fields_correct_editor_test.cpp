#include "app/layout/corrections/fields_correct_editor.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <map>

#include "../print/print_test_support.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/encodings.h"
#include "app/layout/corrections/correct_field_rectangle.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/corrections/user_fields_corrects.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/print/print_document.h"
#include "app/layout/units/geometry.h"
#include "app/layout/views/field_editors.h"
#include "app/layout/views/page_panel.h"

namespace app {
namespace fields_correct_editor_test {

using namespace print_test;

// The print window's texts kept in memory, as the settings would keep them.
class MemoryStore : public TPrintDataStore {
 public:
  QByteArray LoadData(const QString& dataID, TDataTransferType type) override {
    return data[{type, dataID}];
  }
  void SaveData(const QString& dataID, TDataTransferType type, const QByteArray& value) override {
    data[{type, dataID}] = value;
  }
  void DeleteData(const QString& dataID, TDataTransferType type) override {
    data.erase({type, dataID});
  }
  std::map<std::pair<int, QString>, QByteArray> data;
};

// One A4 page with a field at (1234, 5678)-(2233, 5977).
const QString kOdd = QStringLiteral(
    "<FDEF SYMBOL=\"NIEPARZ\" VERSION=\"1\"><C>\"Formularz "
    "nieparzysty\"</C><SC>\"Nieparzysty\"</SC>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,21000,29700</R>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<ML ID=\"10\"><R>1234,5678,2233,5977</R><MXL>1</MXL></ML>"
    "<ML ID=\"11\"><R>3000,8000,9000,8800</R><MXL>1</MXL></ML>"
    "</PD>"
    "<FIELDSDEF>"
    "<SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<SF ID=\"101\"><S>P_2</S><GID>11</GID></SF>"
    "</FIELDSDEF></GRAPH></FDEF>");

class FieldsCorrectEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { FreeGlobalFieldsCorrectList(); }
  void TearDown() override {
    set = {};
    form.reset();
    FreeGlobalFieldsCorrectList();
  }

  // The host's part: documents, a new user set, Init, the window shown.
  void Open(const QString& layout, const QString& document) {
    form = std::make_unique<TFieldsCorrectPositionForm>();
    frame = form->FieldsCorrectFrame();
    ASSERT_TRUE(frame->Formuls()->LoadFromStrings(
        {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") + layout + document +
         QStringLiteral("</root>")}));
    TPlexo2FormulDefinition* definition = frame->Formuls()->GetFormulDef(0);
    ASSERT_NE(definition, nullptr);
    set = TPlexo2Ref<TPlexo2FieldsCorrect>(
        users.NewUserFieldsCorrect(definition->FormulDesign(), definition->ShortCaption()));
    frame->SetFieldsCorrect(set.get());
    frame->SetOnSaveCorrect([this](QObject*) { users.FieldsCorrectSaved(set.get()); });
    form->show();
    frame->Init();
    editor = frame->FieldsCorrectPositionEditor();
  }

  void ChooseField(const QString& caption) {
    QComboBox* box = frame->FieldCaptionBox();
    const int index = box->findText(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
    ASSERT_NE(editor->EditField(), nullptr);
  }

  TPlexo2CorrectFieldRectangle* OutlineOnPage(const QString& symbol) {
    TPlexo2FormulDesign* design = frame->Formuls()->GetFormulDef(0)->FormulDesign();
    TPlexo2DataFieldsDefinitions* fields = design->FieldsDefinitions();
    for (int f = 0; f < fields->Count(); ++f) {
      TPlexo2FieldDefinition* field = fields->GetFieldDefinition(f);
      if (field->Symbol() != symbol) continue;
      for (int i = 0; i < field->GraphicElementCount(); ++i)
        if (auto* r = dynamic_cast<TPlexo2CorrectFieldRectangle*>(
                design->GetElementByID(field->GetGraphicElementID(i))))
          return r;
    }
    return nullptr;
  }

  TScopedScriptedDialogs dialogs;
  MemoryStore store;
  TUserFieldsCorrects users{&store};
  TPlexo2Ref<TPlexo2FieldsCorrect> set;
  std::unique_ptr<TFieldsCorrectPositionForm> form;
  TPlexo2VCLFieldsCorrectFrame* frame = nullptr;
  TPlexo2VCLFieldsCorrectPositionEditor* editor = nullptr;
};

TEST_F(FieldsCorrectEditorTest, FieldShownInTenthsOfAMillimetreAndStoredBackInHundredths) {
  Open(kOdd, Document(QStringLiteral("D"), QStringLiteral("NIEPARZ"),
                      Value(QStringLiteral("P_1"), QStringLiteral("Ala"))));
  EXPECT_EQ(frame->FormulNameLabel()->text(),
            QStringLiteral("Korekta pól formularza:\nNieparzysty"));
  EXPECT_EQ(frame->CorrectNameEdit()->text(), QStringLiteral("Nieparzysty - korekta użytkownika."));
  EXPECT_FALSE(frame->LeftPositionEdit()->isEnabled());
  ChooseField(QStringLiteral("P_1"));
  EXPECT_TRUE(frame->LeftPositionEdit()->isEnabled());
  EXPECT_EQ(frame->LeftPositionEdit()->value(), 123);  // 1234 div 10
  EXPECT_EQ(frame->TopPositionEdit()->value(), 567);   // 5678 div 10
  EXPECT_EQ(frame->WidthEdit()->value(), 100);         // (2233 - 1234) div 10 + 1
  EXPECT_EQ(frame->HeightEdit()->value(), 30);         // (5977 - 5678) div 10 + 1
  EXPECT_EQ(set->Count(), 0);
  // Typing the shown values in again stores them in 0.01 mm.
  frame->LeftPositionEdit()->setValue(124);
  frame->LeftPositionEdit()->setValue(123);
  ASSERT_EQ(set->Count(), 1);
  const TRect stored = set->FieldCorrect(0)->RectNew();
  EXPECT_EQ(stored, (TRect{1230, 5670, 2220, 5960}));  // (123+100-1)*10, (567+30-1)*10
  EXPECT_EQ(set->FieldCorrect(0)->FieldSymbol(), QStringLiteral("P_1"));
  EXPECT_TRUE(frame->Modified());
}

TEST_F(FieldsCorrectEditorTest, ChosenFieldBlinksGreenAndACorrectedOneBlue) {
  Open(kOdd, Document(QStringLiteral("D"), QStringLiteral("NIEPARZ"),
                      Value(QStringLiteral("P_1"), QStringLiteral("Ala"))));
  ChooseField(QStringLiteral("P_1"));
  using E = TPlexo2VCLCustomFieldsCorrectPositionEditor;
  EXPECT_EQ(editor->EditorColor(), QColor(E::kLime));
  ASSERT_NE(editor->BlinkTimer(), nullptr);
  EXPECT_TRUE(editor->BlinkTimer()->isActive());
  EXPECT_EQ(editor->BlinkTimer()->interval(), 1000);
  editor->OnBlinkTimer();
  EXPECT_EQ(editor->EditorColor(), QColor(E::kGreen));
  editor->OnBlinkTimer();
  EXPECT_EQ(editor->EditorColor(), QColor(E::kLime));
  EXPECT_EQ(OutlineOnPage(QStringLiteral("P_1")), nullptr);

  frame->LeftPositionEdit()->setValue(frame->LeftPositionEdit()->value() + 50);
  EXPECT_EQ(editor->EditorColor(), QColor(E::kAqua));
  editor->OnBlinkTimer();
  EXPECT_EQ(editor->EditorColor(), QColor(E::kBlue));
  // The outline follows half a second after the last change.
  EXPECT_TRUE(frame->Timer1().isActive());
  EXPECT_EQ(frame->Timer1().interval(), 500);
  EXPECT_EQ(OutlineOnPage(QStringLiteral("P_1")), nullptr);
  frame->OnTimer1();
  EXPECT_FALSE(frame->Timer1().isActive());
  TPlexo2CorrectFieldRectangle* outline = OutlineOnPage(QStringLiteral("P_1"));
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->HasState(bgs_noSave));
  // X 173 (= 123 + 50): 1730 .. (173 + 100 - 1) * 10 = 2720.
  EXPECT_EQ(PointsBoundsRect(outline->XY()), (TRect{1730, 5670, 2720, 5960}));
  EXPECT_EQ(OutlineOnPage(QStringLiteral("P_2")), nullptr);

  // Closing the field stops the blink; the outline stays.
  frame->FieldOKButton()->click();
  EXPECT_EQ(editor->EditField(), nullptr);
  EXPECT_FALSE(editor->BlinkTimer()->isActive());
  EXPECT_FALSE(frame->LeftPositionEdit()->isEnabled());
  EXPECT_NE(OutlineOnPage(QStringLiteral("P_1")), nullptr);
  // The page shows the box tinted aqua, and nothing beside it.
  editor->SetScale(100);  // a page of its natural size, whatever the view
  editor->UpdatePanelsPosition();
  TPlexo2VCLCustomPagePanel* page = editor->GetPagePanels(0);
  ASSERT_NE(page, nullptr);
  page->RepaintPage();
  QImage image(page->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    page->PaintTo(painter);
  }
  EXPECT_EQ(QColor(image.pixel(page->LPToDP(QPoint(2600, 5800)))), QColor(0, 255, 255));
  EXPECT_EQ(QColor(image.pixel(page->LPToDP(QPoint(2600, 6500)))), QColor(Qt::white));
}

TEST_F(FieldsCorrectEditorTest, RestoreDropsTheCorrectionAndDoesNothingForAnUncorrectedField) {
  Open(kOdd, Document(QStringLiteral("D"), QStringLiteral("NIEPARZ"), QString()));
  ChooseField(QStringLiteral("P_2"));
  frame->RestoreButton()->click();
  EXPECT_EQ(set->Count(), 0);
  EXPECT_FALSE(frame->Modified());
  frame->TopPositionEdit()->setValue(900);
  frame->OnTimer1();
  ASSERT_EQ(set->Count(), 1);
  ASSERT_NE(OutlineOnPage(QStringLiteral("P_2")), nullptr);
  frame->RestoreButton()->click();
  EXPECT_EQ(set->Count(), 0);
  EXPECT_EQ(OutlineOnPage(QStringLiteral("P_2")), nullptr);
  EXPECT_EQ(frame->TopPositionEdit()->value(), 800);  // the layout's 8000 again
}

TEST_F(FieldsCorrectEditorTest, ClosingAfterAChangeAsksAndAfterSavingDoesNot) {
  Open(kOdd, Document(QStringLiteral("D"), QStringLiteral("NIEPARZ"), QString()));
  // Renaming alone is no change to lose.
  frame->CorrectNameEdit()->setText(QStringLiteral("Moja drukarka"));
  EXPECT_EQ(set->Title(), QStringLiteral("Moja drukarka"));
  EXPECT_FALSE(frame->Modified());
  ChooseField(QStringLiteral("P_1"));
  frame->WidthEdit()->setValue(120);
  ASSERT_TRUE(frame->Modified());
  dialogs->Answer(IDNO);
  frame->CancelButton()->click();
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text, QStringLiteral("Czy anulować naniesione zmiany?"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_TRUE(form->isVisible());  // "No" keeps the window
  EXPECT_TRUE(store.data.empty());

  frame->OkButton()->click();
  EXPECT_EQ(dialogs->ShownBoxes().size(), 1u);  // no second question
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_FALSE(frame->Modified());
  const QByteArray saved =
      store.data[{dtt_FormulFieldsCorrect, QStringLiteral("FieldsCorrects_NIEPARZ_1")}];
  EXPECT_FALSE(saved.isEmpty());
}

// The whole road: a correction made in the editor is stored, read back in
// the next session, chosen on one printer and moves the field in that
// printer's next print by exactly the correction, while another printer
// prints the field where the layout puts it.
TEST_F(FieldsCorrectEditorTest, CorrectionMovesTheFieldInTheNextPrintOfThatPrinterOnly) {
  const QString document = Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                                    Value(QStringLiteral("P_1"), QStringLiteral("Lewa")));
  Open(kA5, document);
  ChooseField(QStringLiteral("P_1"));
  // Layout: (1000, 2000)-(10000, 2800) shows X 100, Y 200.
  ASSERT_EQ(frame->LeftPositionEdit()->value(), 100);
  ASSERT_EQ(frame->TopPositionEdit()->value(), 200);
  // 5 mm to the right and 2 mm down.
  frame->LeftPositionEdit()->setValue(150);
  frame->TopPositionEdit()->setValue(220);
  const QString setID = set->FieldsCorrectID();
  frame->OkButton()->click();
  form.reset();
  set = {};

  // The next session: the user's sets come from the settings again.
  users.ClearLoadedUserFieldsCorrect();
  FreeGlobalFieldsCorrectList();
  auto formuls = Load(kA5 + document);
  TUserFieldsCorrects next(&store);
  next.LoadUserFieldsCorrect(formuls.get());
  ASSERT_EQ(next.Loaded().Count(), 1);
  EXPECT_EQ(next.Loaded().FieldsCorrect(0)->FieldsCorrectID(), setID);

  auto sheetFor = [](TPagesSetup& setup) {
    const int s = setup.New();
    setup.SetFormulDataID(s, QStringLiteral("L"));
    setup.SetFormulDefSymbol(s, QStringLiteral("PIETKA"));
    setup.SetFormulDefVersion(s, QStringLiteral("1"));
    setup.SetPageScaleMethod(s, psm_orginal);
    setup.SetPageDefID(s, 0, 1);
  };
  // The set is chosen for the form on the profile of printer A only.
  {
    TPagesSetup chosen;
    sheetFor(chosen);
    chosen.SetFieldCorrectID(QStringLiteral("L"), setID);
    next.SaveFormulPrintSetup(QStringLiteral("PDF-A"), chosen, QStringLiteral("L"));
  }
  QTemporaryDir dir;
  auto print = [&](const QString& profile) {
    TPagesSetup setup;
    sheetFor(setup);
    next.LoadFormulPrintSetup(profile, setup, QStringLiteral("L"));
    auto* pdf = new TKELT2LIBPDFPrinter;
    pdf->SetPDFFileName(dir.filePath(profile));
    TPlexo2VCLPrintDocument printDocument;
    printDocument.SetPrinter(pdf);
    printDocument.SetFormuls(formuls.get());
    printDocument.SetVisibleLayersSymbols(QStringLiteral("dt"));
    printDocument.SetPagesSetup(setup);
    printDocument.SetPagesToPrint({{1, 0, 0, false, false}});
    EXPECT_TRUE(printDocument.PrintPagesToPrinter());
    return pdf->LastFileName();
  };
  const QString onA = print(QStringLiteral("PDF-A"));
  const QString onB = print(QStringLiteral("PDF-B"));
  const std::vector<Word> wordsA = PdfWords(onA);
  const std::vector<Word> wordsB = PdfWords(onB);
  const Word* moved = FindWord(wordsA, QStringLiteral("Lewa"));
  const Word* kept = FindWord(wordsB, QStringLiteral("Lewa"));
  ASSERT_TRUE(moved && kept) << PdfPageText(onA, 1).toStdString();
  // Printer B: where the layout puts the field, 10 mm in and 20 mm down.
  EXPECT_NEAR(kept->xMin, Points(1000), 3);
  EXPECT_NEAR(kept->yMin, Points(2000), 6);
  // Printer A: 500 and 200 units (5 mm, 2 mm) further.
  EXPECT_NEAR(moved->xMin - kept->xMin, Points(500), 1);
  EXPECT_NEAR(moved->yMin - kept->yMin, Points(200), 1);
  next.ClearLoadedUserFieldsCorrect();
}

// The user's sets live in the settings store, section "PrinterParams_2",
// as upper-case hexadecimal of their UTF-8 lines.
TEST(UserFieldsCorrectsTest, SetsAreKeptInTheSettingsAndReadBack) {
  FreeGlobalFieldsCorrectList();
  TApliParams params;
  TApliParamsPrintDataStore store(params);
  auto formuls = Load(kOdd);
  TPlexo2FormulDesign* design = formuls->GetFormulDef(0)->FormulDesign();
  {
    TUserFieldsCorrects users(&store);
    TPlexo2Ref<TPlexo2FieldsCorrect> set(users.NewUserFieldsCorrect(design, QStringLiteral("Ń")));
    set->SetFieldsCorrectID(QStringLiteral("K1"));
    TPlexo2Ref<TPlexo2FieldCorrect> field(new TPlexo2FieldCorrect());
    field->SetFieldSymbol(QStringLiteral("P_1"));
    field->SetRectNew({1230, 5670, 2220, 5960});
    set->Add(field.get());
    users.FieldsCorrectSaved(set.get());
    // A second new set of the form gets the next free title.
    TPlexo2Ref<TPlexo2FieldsCorrect> second(
        users.NewUserFieldsCorrect(design, QStringLiteral("Ń")));
    EXPECT_EQ(second->Title(), QStringLiteral("Ń - korekta użytkownika (2)."));
  }
  const QString stored =
      params
          .GetValues(QStringLiteral("PrinterParams_2"), QStringLiteral("FieldsCorrects_NIEPARZ_1"))
          .toString();
  EXPECT_EQ(stored, stored.toUpper());
  EXPECT_EQ(Utf8HexToStr(stored.toLatin1()),
            QStringLiteral("<FSC ID=\"K1\" T=\"Ń - korekta użytkownika.\">\r\n"
                           "<FC S=\"P_1\"><XY>1230,5670,2220,5960</XY></FC>\r\n"
                           "</FSC>\r\n"));
  // The sets the frame alone held left the process-wide list with it.
  EXPECT_EQ(GetGlobalFieldsCorrectList().Count(), 0);

  TUserFieldsCorrects next(&store);
  next.LoadUserFieldsCorrect(formuls.get());
  ASSERT_EQ(next.Loaded().Count(), 1);
  TPlexo2CustomFieldsCorrect* read = design->FieldsCorrectByID(QStringLiteral("K1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Title(), QStringLiteral("Ń - korekta użytkownika."));
  ASSERT_EQ(read->Count(), 1);
  EXPECT_EQ(read->FieldCorrect(0)->RectNew(), (TRect{1230, 5670, 2220, 5960}));
  // Deleting the last set of the form stores an empty text.
  next.DeleteUserFieldsCorrect(read);
  EXPECT_TRUE(
      params
          .GetValues(QStringLiteral("PrinterParams_2"), QStringLiteral("FieldsCorrects_NIEPARZ_1"))
          .toString()
          .isEmpty());
  EXPECT_EQ(design->FieldsCorrectByID(QStringLiteral("K1")), nullptr);
  FreeGlobalFieldsCorrectList();
}

}  // namespace fields_correct_editor_test
}  // namespace app
